#pragma once
// A reward: a config asset that knows the item it grants. Its id is the asset's name,
// which is also the id (or the stem of the id) of the item it grants.

#include <map>
#include <memory>
#include <string>

#include "core/contracts/analytics_event.h"
#include "core/modules/user/items.h"

namespace core {

class RewardConfig {
public:
    virtual ~RewardConfig() = default;

    // The asset's name.
    const std::string& Id() const { return m_name; }
    void SetId(std::string id) { m_name = std::move(id); }

    // "[<class>: <the config's JSON>]", for logs. A class without a registered "$type"
    // shows the members every reward has.
    virtual std::string ToString() const;
    // A new item for one grant.
    virtual std::shared_ptr<IItem> GetRewardItem() const = 0;
    // "gift_id" = the asset's name; subclasses may add to it.
    virtual std::map<std::string, AnalyticsValue> GetAnalyticsParams() const { return {{"gift_id", m_name}}; }

    template <class V>
    void Visit(V& v) {
        v("m_name", m_name);
    }

protected:
    RewardConfig() = default;

private:
    std::string m_name;
};

}  // namespace core
