#pragma once
// The root of a level on screen. The level loader instantiates a level template under
// the level root and calls Initialize; when it hides the level it calls DeInitialize
// and destroys the instance. A level given as a LevelConfig asset initialises a fixed
// level object of the module instead.
//
// The gameplay derives its level root from LevelInfo (or LevelInfo<TConfig> for a
// typed config) and overrides Initialize / DeInitialize, calling the base.

#include <memory>
#include <stdexcept>

#include "platform/engine/component.h"

namespace gamecore {

// The base of per-level data assets.
// Config levels are read from their asset's JSON by "$type"; register each class in its
// layer's type function (e.g. game::RegisterGameTypes):
//   types.Register<MyLevelConfig, LevelConfig>("MyLevelConfig", "Game");
class LevelConfig {
public:
    virtual ~LevelConfig() = default;
    template <class V>
    void Visit(V&) {}
};

class LevelInfo : public platform::Component {
public:
    const std::shared_ptr<LevelConfig>& BaseLevelConfig() const { return m_baseLevelConfig; }

    virtual void Initialize(std::shared_ptr<LevelConfig> config) { m_baseLevelConfig = std::move(config); }
    virtual void DeInitialize() { m_baseLevelConfig.reset(); }
    virtual void Tick() {}

private:
    std::shared_ptr<LevelConfig> m_baseLevelConfig;
};

// A level root with a config of type T: another config type is a configuration error.
template <class T>
class TypedLevelInfo : public LevelInfo {
public:
    const std::shared_ptr<T>& TypedLevelConfig() const { return m_levelConfig; }

    void Initialize(std::shared_ptr<LevelConfig> config) override {
        auto typed = std::dynamic_pointer_cast<T>(config);
        if (config && !typed) throw std::invalid_argument("The level config is not of the level's config type");
        LevelInfo::Initialize(std::move(config));
        m_levelConfig = std::move(typed);
    }
    void DeInitialize() override {
        m_levelConfig.reset();
        LevelInfo::DeInitialize();
    }

private:
    std::shared_ptr<T> m_levelConfig;
};

}  // namespace gamecore
