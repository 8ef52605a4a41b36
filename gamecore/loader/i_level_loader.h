#pragma once

#include <functional>
#include <string>

namespace gamecore {

// Loads and shows the current sub-level. Callbacks get whether the level asset could
// be loaded (and shown): a missing or broken level reports false instead of never
// calling back, so the flow can go on.
class ILevelLoader {
public:
    using Callback = std::function<void(bool ok)>;

    virtual ~ILevelLoader() = default;
    // The id of the level shown last (kept after a hide).
    virtual const std::string& CurrentLevelId() const = 0;
    virtual bool IsLevelShowed() const = 0;
    // Makes sure the asset of the target sub-level (or of levelId) is loaded.
    virtual void Load(Callback callback) = 0;
    virtual void Load(const std::string& levelId, Callback callback) = 0;
    // Loads and shows the target sub-level (or levelId). Without reshow, the level
    // shown already under that id is kept as it is.
    virtual void Show(Callback callback, bool reshow = false) = 0;
    virtual void Show(const std::string& levelId, Callback callback, bool reshow = false) = 0;
    // False when nothing was shown.
    virtual bool TryHideCurrentLevel() = 0;
};

}  // namespace gamecore
