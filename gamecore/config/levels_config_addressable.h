#pragma once
// The level asset table: sub-level ids to addressable assets, two lists kept in
// parallel. Sub-level ids come from remote data, so they are only ever looked up
// here by name, never used as asset keys or paths themselves.

#include <string>
#include <vector>

#include "core/addressables/assets_provider.h"

namespace gamecore {

struct LevelInfoRecord {
    std::string Name;             // the sub-level id
    bool NeedInstantiate = false;  // read by nothing
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("NeedInstantiate", NeedInstantiate);
    }
};

class LevelsConfigAddressable {
public:
    std::vector<std::string> Levels;  // catalogue keys, one per LevelInfos entry
    std::vector<LevelInfoRecord> LevelInfos;

    // The first entry of that name; null when there is none.
    const LevelInfoRecord* GetLevelInfo(const std::string& id) const;
    // The asset key at that entry's position; empty when the id is not in the table or
    // the two lists do not line up there (logged).
    std::string GetLevel(const std::string& id) const;

    template <class V>
    void Visit(V& v) {
        v("Levels", Levels);
        v("LevelInfos", LevelInfos);
    }
};

}  // namespace gamecore
