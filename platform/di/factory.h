#pragma once
// Factories for objects made at run time: run-time arguments first, the rest of
// the constructor's arguments resolved from the container that bound the factory.
//
//   class Bullet {
//   public:
//       using Inject = di::Inject<IPhysics>;
//       using Factory = di::Factory<Bullet, Vec3, float>;
//       Bullet(Vec3 at, float speed, IPhysics& physics);
//   };
//   c.BindFactory<Bullet::Factory>();                 // in an installer
//   std::shared_ptr<Bullet> b = m_bullets.Create(at, 3.0f);   // Bullet::Factory& m_bullets
//
// A class may also derive its own factory type (struct Factory : di::Factory<IEnemy, int> {};)
// so it can be forward-declared; BindFactory<F>().To<Concrete>() picks the product class.

#include <functional>
#include <memory>
#include <utility>

#include "platform/di/errors.h"
#include "platform/di/type_name.h"

namespace platform::di {

namespace detail {
struct FactoryAccess;
}

template <class T, class... Args>
class Factory {
public:
    using Product = T;
    using Creator = std::function<std::shared_ptr<T>(Args...)>;

    // The caller owns the product. The container still disposes it on its own
    // Dispose() if it is an IDisposable and alive by then.
    std::shared_ptr<T> Create(Args... args) const {
        if (!m_create)
            throw ResolveError("di: factory of " + TypeName<T>() + " was not made by a container (BindFactory)");
        return m_create(std::forward<Args>(args)...);
    }

private:
    friend struct detail::FactoryAccess;
    Creator m_create;
};

namespace detail {

struct FactoryAccess {
    template <class T, class... Args>
    static void Set(Factory<T, Args...>& factory, typename Factory<T, Args...>::Creator create) {
        factory.m_create = std::move(create);
    }
};

template <class T, class... Args>
Factory<T, Args...>* FactoryBase(Factory<T, Args...>*);

// The di::Factory<T, Args...> a factory type is or derives from.
template <class F>
using FactoryBaseOf = std::remove_pointer_t<decltype(FactoryBase(static_cast<F*>(nullptr)))>;

}  // namespace detail
}  // namespace platform::di
