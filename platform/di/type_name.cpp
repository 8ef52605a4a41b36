/*
 * Turns a mangled type name into readable text, or returns it unchanged when demangling fails.
 */
#include "platform/di/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::di {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace platform::di
