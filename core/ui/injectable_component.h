#pragma once
// Components of templates that the UI instantiates through a container. Templates are
// built in code and components are default-constructed, so a component that needs
// services implements IInjectableComponent and takes them in Construct, which runs on
// the finished object before any Awake (see injected_template.h for the instantiation).

namespace platform::di {
class Container;
}  // namespace platform::di

namespace core {

class IInjectableComponent {
public:
    virtual ~IInjectableComponent() = default;
    virtual void Construct(platform::di::Container& container) = 0;
};

}  // namespace core
