#pragma once
// Calling an optional callback without checking it at every call site.

#include <type_traits>
#include <utility>

namespace core {

class ActionExtension {
public:
    // Calls fn(args...) when fn is set (a non-empty std::function, a non-null function
    // pointer); callables that cannot be empty, such as lambdas, are always called.
    template <class Fn, class... Args>
    static void SafeInvoke(const Fn& fn, Args&&... args) {
        if constexpr (std::is_constructible_v<bool, const Fn&>) {
            if (!static_cast<bool>(fn)) return;
        }
        fn(std::forward<Args>(args)...);
    }
};

}  // namespace core
