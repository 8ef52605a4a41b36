/*
 * Keeps the player's record usable after it is read and changes it on request. OnDataSet repairs
 * level ranges, brings the reactive amounts in line and links the coins item to the coin total
 * that outside code watches, so it has to run before coin calls have an item to work on. Item
 * calls go through the owned list first, then the equipped list, and raise their events after the
 * lists have changed. The migration at the end fills the same record from an older save.
 */
#include "core/modules/user/user.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/storage/data_model_io.h"
#include "core/utils/saved_counts.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace core {

template class TypedDataModel<UserModel>;

double User::CoinsCount() {
    auto coins = GetItem<CoinsCurrency>();
    return coins ? coins->Value() : 0.0;
}

// Does nothing when the record holds no coins item; OnDataSet creates one.
void User::SetCoinsCount(double value) {
    if (auto coins = GetItem<CoinsCurrency>()) coins->SetValue(value);
}

void User::OnDataSet() {
    // Dropped before amounts are pushed below, so a coins item from an earlier record cannot feed
    // the total meanwhile.
    m_coinsSubscription.Reset();
    UserModel& record = Data();
    record.Levels.EnsureDefaults();
    // Read numbers in ranges the level flow can add to.
    constexpr int kMax = SavedCounts::Max;
    for (auto& [bundle, progress] : record.Levels.BundlesProgress) {
        const std::string where = " of level bundle '" + bundle + "'";
        progress.CurrentLevelIndex.SetValue(
            SavedCounts::Clamp(progress.CurrentLevelIndex.Value(), 0, kMax, "CurrentLevelIndex" + where));
        // The number counts from 1 where the index counts from 0, so its range is the index range
        // moved up by one.
        progress.CurrentLevelNumber =
            SavedCounts::Clamp(progress.CurrentLevelNumber, 1, kMax + 1, "CurrentLevelNumber" + where);
        progress.CurrentSubLevel.SetValue(
            SavedCounts::Clamp(progress.CurrentSubLevel.Value(), 0, kMax, "CurrentSubLevel" + where));
        // Here -1 stays legal: it matches no level index, so the next attempt starts a new count.
        progress.AttemptsLevelIndex = SavedCounts::Clamp(progress.AttemptsLevelIndex, -1, kMax, "AttemptsLevelIndex" + where);
        progress.AttemptsCount = SavedCounts::Clamp(progress.AttemptsCount, 0, kMax, "AttemptsCount" + where);
    }
    // Amounts read from a document: the reactive value follows the stored amount.
    for (auto& item : record.Items)
        if (item) item->SetValue(item->Value());
    // Runs after the loop above, so coins read from the document are found and kept; only a record
    // without them gets a new item at 0.
    auto coins = GetOrCreateItem<CoinsCurrency>();
    m_coinsSubscription = coins->ReactiveValue().Subscribe([this](double value) { m_coinsCountReactive.SetValue(value); });
    // The stored active flag may be out of date by now; this works it out again from the end time.
    record.RefreshBonusTime();
}

void User::LeaveOutUnreadableParts(nlohmann::json& document, std::vector<LeftOutPart>& leftOut) {
    for (const char* list : {"Items", "EquippedItems"}) {
        auto it = document.find(list);
        if (it == document.end() || !it->is_array()) continue;
        // Each element gets a trial read. Readable ones are kept as their original JSON, not as
        // the object read, and the rest go to leftOut with a label such as Items[2], the reason
        // and their text.
        nlohmann::json kept = nlohmann::json::array();
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& element = (*it)[i];
            std::shared_ptr<IItem> item;
            const platform::json::Result result = platform::json::FromJson(element, item);
            if (result.Ok()) {
                kept.push_back(element);
                continue;
            }
            std::string why = result.Message();
            // Drops the 8 characters of the root marker, since the label already says which
            // element failed.
            if (why.starts_with("(root): ")) why.erase(0, 8);
            leftOut.push_back({platform::Str(list, "[", i, "] (", why, ")"), element.dump(2)});
        }
        *it = std::move(kept);
    }
}

std::shared_ptr<IItem> User::GetItem(const std::string& itemId) {
    for (auto& item : Data().Items)
        if (item && item->Id() == itemId) return item;
    return nullptr;
}

void User::AddItem(const std::shared_ptr<IItem>& item, bool autoEquip, bool autoUnequip) {
    if (!item) return;
    // An item without an id cannot be matched, so it is appended. With a match the owned object
    // stays and only its amount grows: owning 50 and adding 20 gives 70, and EventItemAdded is not
    // raised.
    std::shared_ptr<IItem> owned = item->Id() ? GetItem(*item->Id()) : nullptr;
    if (owned) {
        owned->SetValue(owned->Value() + item->Value());
    } else {
        // Appended before the event, so a handler that looks the item up finds it.
        Data().Items.push_back(item);
        owned = item;
        EventItemAdded.Raise(*item);
    }
    if (autoEquip && owned->IsEquipable()) EquipItem(owned, autoUnequip);
}

// Compares ids, not pointers, because the equipped list may hold copies of the owned items.
bool User::IsEquippedItem(const IItem& item) {
    return std::any_of(Data().EquippedItems.begin(), Data().EquippedItems.end(),
                       [&](const auto& equipped) { return equipped && equipped->Id() == item.Id(); });
}

std::shared_ptr<IItem> User::GetEquippedItem(const std::type_info& type) {
    for (auto& item : Data().EquippedItems)
        if (item && typeid(*item) == type) return item;
    return nullptr;
}

void User::EquipItem(const std::string& itemId, bool unequipSameType) {
    // An empty id passes this test too, so blank ids end here.
    if (std::all_of(itemId.begin(), itemId.end(), [](unsigned char c) { return std::isspace(c); })) return;
    EquipItem(GetItem(itemId), unequipSameType);
}

void User::EquipItem(const std::shared_ptr<IItem>& item, bool unequipSameType) {
    if (!item) return;
    // Holds the replaced item alive after UnequipItem erases it from the list, so the change event
    // can still pass it. Handlers see the unequip first, then the equip, then the change.
    std::shared_ptr<IItem> previous;
    if (unequipSameType) {
        previous = GetEquippedItem(typeid(*item));
        if (previous) UnequipItem(previous);
    }
    Data().EquippedItems.push_back(item);
    EventItemEquiped.Raise(*item);
    if (previous) EventEquipedItemChanged.Raise(*previous, *item);
}

void User::UnequipItem(const std::shared_ptr<IItem>& item) {
    if (!item || !item->Id()) return;
    UnequipItem(*item->Id());
}

void User::UnequipItem(const std::string& itemId) {
    auto& equipped = Data().EquippedItems;
    equipped.erase(std::remove_if(equipped.begin(), equipped.end(),
                                  [&](const auto& item) { return item && item->Id() == itemId; }),
                   equipped.end());
    // Raised even if nothing was removed. The argument is the owned item, or null when the player
    // owns none with that id, so handlers must accept null.
    if (EventItemUnequiped.HasSubscribers()) EventItemUnequiped.Raise(GetItem(itemId).get());
}

void User::IncAttemptsCount() {
    UserModel& record = Data();
    // Attempts belong to one level index. With attempts stored for level 4, another try at 4 adds
    // one, while a try at 5 stores 5 and starts again at 1.
    if (record.AttemptsLevel() == record.CurrentLevelIndex().Value()) {
        record.SetAttemptsCount(SavedCounts::Increment(record.AttemptsCount()));
    } else {
        record.SetAttemptsLevel(record.CurrentLevelIndex().Value());
        record.SetAttemptsCount(1);
    }
    Save();
}

void UserModelMigration::Execute(User& user) {
    if (m_preferences.GetInt(MigratedKey, 0) != 0) return;
    const std::string text = m_preferences.GetString(user.FullName());
    if (!text.empty()) {
        // Text that does not parse becomes a JSON null, which the two readers below answer with
        // their fallbacks.
        const nlohmann::json old = platform::json::ParseText(text).value_or(nlohmann::json());
        auto intOf = [&](const char* name, int fallback) {
            auto it = old.is_object() ? old.find(name) : old.end();
            return it != old.end() && it->is_number_integer() ? it->get<int>() : fallback;
        };
        // The older save wraps these values in an object: a member holding {"Value": 4} gives 4,
        // and a missing or differently shaped one gives 0.
        auto reactiveOf = [&](const char* name) {
            auto it = old.is_object() ? old.find(name) : old.end();
            if (it == old.end() || !it->is_object()) return 0;
            auto value = it->find("Value");
            return value != it->end() && value->is_number_integer() ? value->get<int>() : 0;
        };
        const int number = intOf("CurrentLevelNumber", -1);
        // Without an integer level number there is no flat progress to move, so the record is left
        // alone and only the flag is set.
        if (number != -1) {
            // Loaded first, so that the save below writes the moved progress together with the
            // rest of the record.
            user.Load();
            UserModel& record = user.Data();
            constexpr int kMax = SavedCounts::Max;
            record.SetCurrentLevelNumber(SavedCounts::Clamp(number, 1, kMax + 1, "CurrentLevelNumber"));
            record.CurrentLevelIndex().SetValue(SavedCounts::Clamp(reactiveOf("CurrentLevelIndex"), 0, kMax, "CurrentLevelIndex"));
            record.CurrentSubLevel().SetValue(SavedCounts::Clamp(reactiveOf("CurrentSubLevel"), 0, kMax, "CurrentSubLevel"));
            record.SetAttemptsLevel(SavedCounts::Clamp(intOf("AttemptsLevel", -1), -1, kMax, "AttemptsLevel"));
            record.SetAttemptsCount(SavedCounts::Clamp(intOf("AttemptsCount", 0), 0, kMax, "AttemptsCount"));
            user.Save();
        }
    }
    // Set last: a start that is cut short before this line tries the move again next time.
    m_preferences.SetInt(MigratedKey, 1);
}

}  // namespace core
