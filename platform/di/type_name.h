#pragma once
// Readable type names for error messages and log lines.

#include <string>
#include <typeinfo>

namespace platform::di {

std::string Demangle(const char* mangled);

// Computed once per type; the reference stays valid for the program's life.
template <class T>
const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

}  // namespace platform::di
