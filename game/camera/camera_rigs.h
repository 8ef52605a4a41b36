#pragma once
// The camera rigs of one engine that are enabled with their cameras in place, each with
// the scope it belongs to: the container of the scene or module that made it (none for
// a rig put together by hand). A level asks for the rig of its own scope, so a rig that
// another scene brings never stands in for the level's.

#include <vector>

#include "platform/di/container.h"
#include "platform/engine/engine.h"

namespace game {

class CameraManager;

class CameraRigs {
public:
    explicit CameraRigs(platform::Engine&) {}
    CameraRigs(const CameraRigs&) = delete;
    CameraRigs& operator=(const CameraRigs&) = delete;

    // The engine's rigs, made on first use.
    static CameraRigs& Of(platform::Engine& engine) { return engine.GetExtension<CameraRigs>(); }

    // (Re)enters the rig as the latest of its scope.
    void Add(CameraManager& rig);
    void Remove(const CameraManager& rig);
    // The rig entered last among those of that scope; null when there is none.
    CameraManager* Find(const platform::di::Container* scope) const;

    // The scope that CameraManager::Instance() answers for: the scene in play, set by
    // what takes the screen (a level when it starts). None at first, which is the scope
    // of rigs made by hand. Only compared, never used to reach the container.
    void SetCurrentScope(const platform::di::Container* scope) { m_currentScope = scope; }
    const platform::di::Container* CurrentScope() const { return m_currentScope; }

private:
    std::vector<CameraManager*> m_rigs;  // the latest last
    const platform::di::Container* m_currentScope = nullptr;
};

}  // namespace game
