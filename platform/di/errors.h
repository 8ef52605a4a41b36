#pragma once
// Exceptions of the di layer. Both stand for configuration faults (a binding or a
// signal declaration is missing or wrong), never for run-time conditions.

#include <stdexcept>
#include <string>

namespace platform::di {

// Missing or ambiguous binding, dependency cycle, resolving from a disposed container.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Firing or subscribing to a signal nobody declared, or declaring one twice.
class SignalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::di
