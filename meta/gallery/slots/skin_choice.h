#pragma once
// What the frame and decoration slots share: the skin a slot shows, the default skin's
// grant, and building a skin's model from its template.

#include "meta/shop/shop_types.h"
#include "platform/engine/ref.h"

namespace platform {
class Engine;
class GameObject;
class Transform;
namespace di {
class Container;
}  // namespace di
}  // namespace platform

namespace core {
class RewardsResourcesManager;
class User;
}  // namespace core

namespace meta {

class ShopConfig;
class ShopItemConfig;

// The first id of the shop's list, in list order, that names a skin of this category and
// whose owned item (id, "_", extId) the user has equipped; null when none. Ids that name
// no skin, or a skin of another category, are passed over.
const ShopItemConfig* FindEquippedSkin(core::User& user, const ShopConfig& shop, const core::RewardsResourcesManager& rewards,
                                       ShopItemType type, int extId);

// The default skin owned for the slot: added when the user does not own it, equipped
// beside the others when it is not equipped, and the user saved when either happened.
// A skin both owned and equipped changes nothing, so opening the gallery again does not
// grow the saved record.
void GrantDefaultSkin(core::User& user, const ShopItemConfig& config, int extId);

// The skin's template instantiated under `parent` through `container` (null container:
// without injection). Null handle, logged, for a skin without a known template.
platform::Handle<platform::GameObject> InstantiateSkin(platform::di::Container* container, platform::Engine& engine,
                                                       const ShopItemConfig& config, platform::Transform* parent);

}  // namespace meta
