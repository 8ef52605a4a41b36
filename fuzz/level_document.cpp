// A level document made into a level template: the document reader, then the level
// builder's whole object tree (track pieces along the curve, items, finish, colouring
// and pencil case), built under an inactive root so no component starts, then destroyed.
#include <memory>
#include <string>

#include "fuzz_project.h"
#include "fuzz_support.h"
#include "game/level/level_builder.h"
#include "game/level/level_desc.h"
#include "game/pencil/pencil_layers.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RegisterLayerTypes();
    (void)fuzz::GameEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::LevelDescResult result = game::ParseLevelDescText(fuzz::Text(data, size));
    if (!result.Level) return 0;
    (void)result.Level->ExpandedItems();
    platform::Engine& engine = fuzz::GameEngine();
    platform::GameObject& root = engine.CreateGameObject("level");
    root.SetActive(false);
    game::BuildLevel(root, *result.Level);
    engine.DestroyImmediate(root);
    return 0;
}
