#pragma once
// Readable class names for logs ("core::SequenceCommand").

#include <string>
#include <typeinfo>

namespace platform {

std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace platform
