#pragma once
// Base of scene objects that must exist once and survive scene changes (the service
// managers). The first one becomes Instance; a later copy destroys its object.

#include <string>

#include "platform/common/type_name.h"
#include "platform/engine/engine.h"

namespace core {

template <class T>
class RootSingletonManager : public platform::Component {
public:
    static T* Instance() { return s_instance.Get(); }

protected:
    void Awake() override {
        if (T* existing = s_instance.Get(); existing && existing != static_cast<T*>(this)) {
            GetEngine().DestroyImmediate(GetGameObject());
            return;
        }
        GetGameObject().SetName(ShortName());
        GetTransform().SetParent(nullptr);
        GetEngine().DontDestroyOnLoad(GetGameObject());
        s_instance = platform::Ref<T>(static_cast<T*>(this));
    }

private:
    static std::string ShortName() {
        std::string name = platform::TypeName<T>();
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    // A handle, so a destroyed instance (or one from an engine that is gone) reads null.
    static inline platform::Ref<T> s_instance;
};

}  // namespace core
