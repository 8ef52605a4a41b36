#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace platform {

Component::Component() : m_gameObject(detail::ComponentConstruction::Current()) {
    // Components are made by GameObject::AddComponent only.
    m_engine = m_gameObject ? &m_gameObject->GetEngine() : nullptr;
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
const Time& Component::GetTime() const { return m_engine->GetTime(); }
Input& Component::GetInput() const { return m_engine->GetInput(); }

// The base versions run once per component: the engine then leaves it out of that list.
void Component::Update() {
    m_noUpdate = true;
    if (m_engine) m_engine->m_componentsDirty = true;
}
void Component::LateUpdate() {
    m_noLateUpdate = true;
    if (m_engine) m_engine->m_componentsDirty = true;
}

void Component::SetEnabled(bool enabled) { m_engine->SetComponentEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) { return m_engine->StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { m_engine->StopRoutine(handle); }
void Component::StopAllRoutines() { m_engine->StopAllRoutines(*this); }

}  // namespace platform
