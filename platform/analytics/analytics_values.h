#pragma once
// Event parameters as the analytics SDKs take them: a name with a text, an integer, a
// floating-point number or a flag, in the order they were added.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::analytics {

using Value = std::variant<std::string, int64_t, double, bool>;
using Values = std::vector<std::pair<std::string, Value>>;

// Numbers in the invariant form ("1.5", never "1,5"), flags as "True"/"False".
std::string ToText(const Value& value);

}  // namespace platform::analytics
