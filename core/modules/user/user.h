#pragma once
// The player's data model. Coins are the "Coins" item; item operations change the
// record in memory only, and callers save.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/modules/user/user_model.h"
#include "core/storage/data_model.h"
#include "platform/common/subscription.h"
#include "platform/di/initializable.h"
#include "platform/prefs/i_preferences.h"
#include "platform/signal/signal.h"

namespace core {

extern template class TypedDataModel<UserModel>;

class User final : public TypedDataModel<UserModel> {
public:
    using TypedDataModel::TypedDataModel;

    std::string FullName() const override { return "Modules.Core.Modules.Scripts.Model.User.User"; }

    double CoinsCount();
    void SetCoinsCount(double value);
    platform::rx::IReadOnlyReactiveProperty<double>& CoinsCountReactive() { return m_coinsCountReactive; }

    // Exact class match: a subclass does not count.
    template <class T>
    std::shared_ptr<T> GetItem() {
        for (auto& item : Data().Items)
            if (item && typeid(*item) == typeid(T)) return std::static_pointer_cast<T>(item);
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetItems() {
        std::vector<std::shared_ptr<T>> items;
        for (auto& item : Data().Items)
            if (item && typeid(*item) == typeid(T)) items.push_back(std::static_pointer_cast<T>(item));
        return items;
    }
    template <class T>
    std::shared_ptr<T> GetOrCreateItem() {
        if (auto item = GetItem<T>()) return item;
        auto item = std::make_shared<T>();
        item->SetValue(0.0);
        AddItem(item, true, true);
        return item;
    }
    std::shared_ptr<IItem> GetItem(const std::string& itemId);

    // Merges into an owned item of the same id, else appends; then equips when asked and
    // the item is equipable.
    void AddItem(const std::shared_ptr<IItem>& item, bool autoEquip = true, bool autoUnequip = true);
    template <class T>
    void DecreaseItem(const T& item) {
        for (auto& owned : Data().Items)
            if (owned && typeid(*owned) == typeid(T) && owned->Id() == item.Id()) {
                owned->SetValue(owned->Value() - item.Value());
                return;
            }
    }

    bool IsEquippedItem(const IItem& item);
    std::shared_ptr<IItem> GetEquippedItem(const std::type_info& type);
    void EquipItem(const std::string& itemId, bool unequipSameType = false);
    void EquipItem(const std::shared_ptr<IItem>& item, bool unequipSameType = true);
    void UnequipItem(const std::shared_ptr<IItem>& item);
    void UnequipItem(const std::string& itemId);

    // Counts an attempt on the current level and saves.
    void IncAttemptsCount();

    platform::Signal<IItem&> EventItemAdded;
    platform::Signal<IItem&> EventItemEquiped;
    platform::Signal<IItem*> EventItemUnequiped;
    platform::Signal<IItem&, IItem&> EventEquipedItemChanged;

protected:
    void OnDataSet() override;
    // An owned or equipped item that cannot be read (an unknown "$type", a bad member) is
    // left out; the rest of the record, level progress included, is read.
    void LeaveOutUnreadableParts(nlohmann::json& document, std::vector<LeftOutPart>& leftOut) override;

private:
    platform::rx::ReactiveProperty<double> m_coinsCountReactive{0.0};
    platform::Subscription m_coinsSubscription;
};

// Moves the level progress of an older flat save into the current bundle, once per
// install ("UserProgressMigrated").
class UserModelMigration final : public platform::di::IInitializable {
public:
    static constexpr const char* MigratedKey = "UserProgressMigrated";
    using Inject = platform::di::Inject<User, platform::prefs::IPreferences>;

    UserModelMigration(User& user, platform::prefs::IPreferences& preferences) : m_user(user), m_preferences(preferences) {}
    void Initialize() override { Execute(m_user); }
    void Execute(User& user);

private:
    User& m_user;
    platform::prefs::IPreferences& m_preferences;
};

}  // namespace core
