#pragma once
// Subscriptions grouped under a key and released by key or all together. Panels and
// modules use their SubscriptionStage as the key, so what was subscribed while shown
// is released at hide and the rest at de-initialisation.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/common/disposable.h"

namespace core {

enum class SubscriptionStage { None = 0, Inactive = 1, Show = 2 };

class SubscribersContainer {
public:
    // A key compares by type and value, so two equal enum values are one key.
    struct Key {
        std::type_index Type;
        int64_t Value;
        bool operator==(const Key&) const = default;
    };

    template <class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    static Key MakeKey(K key) {
        return Key{std::type_index(typeid(K)), static_cast<int64_t>(key)};
    }

    // Subscribes the callback to the source and keeps the handle under the key
    // (none: the container's own default key).
    template <class Source, class Callback>
    void Subscribe(Source& source, Callback&& callback, std::optional<Key> subscriptionKey = std::nullopt) {
        Add(source.Subscribe(std::forward<Callback>(callback)), subscriptionKey);
    }
    template <class Source, class Callback, class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    void Subscribe(Source& source, Callback&& callback, K subscriptionKey) {
        Subscribe(source, std::forward<Callback>(callback), std::optional<Key>(MakeKey(subscriptionKey)));
    }

    // Keeps an existing subscription handle under the key.
    void Add(platform::DisposablePtr subscription, std::optional<Key> subscriptionKey = std::nullopt);

    // Disposes the key's handles in the order they were added; the key stays, empty.
    void FreeSubscribers(std::optional<Key> subscriptionKey = std::nullopt);
    template <class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    void FreeSubscribers(K subscriptionKey) {
        FreeSubscribers(std::optional<Key>(MakeKey(subscriptionKey)));
    }

    void FreeAllSubscribers();
    bool IsEmpty() const;
    size_t KeyCount() const { return m_entries.size(); }

private:
    struct Entry {
        std::optional<Key> K;
        std::vector<platform::DisposablePtr> Handles;
    };
    Entry* Find(const std::optional<Key>& key);
    static void DisposeAll(std::vector<platform::DisposablePtr>& handles);

    std::vector<Entry> m_entries;
};

}  // namespace core
