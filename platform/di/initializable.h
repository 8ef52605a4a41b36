#pragma once
// Something the container starts once its object graph is built.

namespace platform::di {

// Container::Build() calls Initialize on every IInitializable it made, sorted by
// execution order, then binding order; one made after Build() is started right away.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace platform::di
