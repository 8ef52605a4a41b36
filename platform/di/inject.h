#pragma once
// How a class names what it needs. No reflection: the class lists its
// dependencies once, in constructor order, after any run-time arguments.
//
//   class Hud {
//   public:
//       using Inject = di::Inject<IScore, di::Optional<IAds>, di::All<IWidget>, di::Id<IFont, "Title">>;
//       Hud(IScore& score, IAds* ads, std::vector<IWidget*> widgets, IFont& title);
//   };
//
// A class without an Inject alias is default-constructed (after run-time arguments).

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::di {

class Container;

// A string usable as a template argument: di::Id<IFont, "Title">.
template <size_t N>
struct FixedString {
    char Value[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, Value); }
    constexpr std::string_view View() const { return {Value, N - 1}; }
};

// Dependency list of a class, in constructor order.
template <class... Deps>
struct Inject {};

// The contracts BindInterfacesTo<T>() binds for T.
template <class... Contracts>
struct Interfaces {};

// T* , null when nothing is bound.
template <class D>
struct Optional {};

// std::vector<T*> of every binding (own container first, then the parents').
template <class D>
struct All {};

// T& bound WithId(Name). Also inside Optional<> and All<>.
template <class T, FixedString Name>
struct Id {};

namespace detail {

// Contract type and id named by a dependency entry.
template <class D>
struct Key {
    using Type = D;
    static constexpr std::string_view Name{};
};
template <class T, FixedString N>
struct Key<Id<T, N>> {
    using Type = T;
    static constexpr std::string_view Name = N.View();
};

// What a dependency entry turns into as a constructor argument.
template <class D>
struct Arg {
    using Type = typename Key<D>::Type&;
};
template <class D>
struct Arg<Optional<D>> {
    using Type = typename Key<D>::Type*;
};
template <class D>
struct Arg<All<D>> {
    using Type = std::vector<typename Key<D>::Type*>;
};

template <class T>
concept HasInject = requires { typename T::Inject; };

template <class T>
concept HasInterfaces = requires { typename T::Interfaces; };

template <class List>
struct InjectArgs;
template <class... Deps>
struct InjectArgs<Inject<Deps...>> {
    template <class T, class... Runtime>
    static constexpr bool Constructible = std::is_constructible_v<T, Runtime..., typename Arg<Deps>::Type...>;
};

// True when the container can build T from these run-time arguments.
template <class T, class... Runtime>
constexpr bool IsInjectConstructible() {
    if constexpr (std::is_abstract_v<T>) {
        return false;
    } else if constexpr (HasInject<T>) {
        return InjectArgs<typename T::Inject>::template Constructible<T, Runtime...>;
    } else {
        return std::is_constructible_v<T, Runtime...>;
    }
}

}  // namespace detail
}  // namespace platform::di
