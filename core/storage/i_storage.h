#pragma once

#include <string>

#include "core/storage/i_persistence.h"
#include "platform/rx/observable.h"

namespace core {

// Player data in the preference store, one document per key. Every observable here
// gives its value at once, on the caller's stack.
class IStorage {
public:
    virtual ~IStorage() = default;
    // True when the store holds a non-empty string under the key.
    virtual platform::rx::Stream<bool> HasProperty(const std::string& propertyName) = 0;
    virtual platform::rx::Stream<bool> Load(IPersistence& loadingObject, const std::string& keyName) = 0;
    virtual void Save(const IPersistence& savingObject, const std::string& keyName) = 0;
};

}  // namespace core
