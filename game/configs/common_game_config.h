#pragma once
// The remotely tunable constants of the pencil game. Every field but
// pencilsInCaseCount is overwritten from remote configuration by its key.
//
// JSON ("$type": "CommonGameConfig"): the field names below, e.g.
//   {"maxKeyParts": 3, "playerForwardSpeed": 5, "coloringPictures": [0, 1, 2]}

#include <vector>

#include "core/remote/remote_config.h"

namespace game {

class CommonGameConfig : public core::RemoteConfig {
public:
    void RegisterRemoteFields(core::RemoteFields& f) override {
        f.Int("max_key_parts", maxKeyParts);
        f.Float("player_forward_speed", playerForwardSpeed);
        f.Float("player_side_speed", playerSideSpeed);
        f.Float("coloring_chance", coloringChance);
        f.IntList("coloring_pictures", coloringPictures);
        f.Bool("pencil_gun_enabled", pencilGunEnabled);
        f.Bool("gadsme_enabled", gadsmeEnabled);
    }

    // The picture id played at a colouring index: the index-th listed id, the last one
    // past the list. A negative index counts as 0; with no list at all the index is
    // its own id (the pictures in their authored order).
    int GetColoringPictureId(int index) const;

    int maxKeyParts = 3;
    float playerForwardSpeed = 5.0f;  // units per second
    float playerSideSpeed = 5.0f;
    float coloringChance = 0.5f;  // read by nothing
    std::vector<int> coloringPictures;
    bool pencilGunEnabled = false;
    bool gadsmeEnabled = false;
    int pencilsInCaseCount = 20;  // not remote

    template <class V>
    void Visit(V& v) {
        v("maxKeyParts", maxKeyParts);
        v("playerForwardSpeed", playerForwardSpeed);
        v("playerSideSpeed", playerSideSpeed);
        v("coloringChance", coloringChance);
        v("coloringPictures", coloringPictures);
        v("pencilGunEnabled", pencilGunEnabled);
        v("gadsmeEnabled", gadsmeEnabled);
        v("pencilsInCaseCount", pencilsInCaseCount);
    }
};

}  // namespace game
