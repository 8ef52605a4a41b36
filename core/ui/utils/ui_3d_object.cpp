/*
 * Shows one 3D model inside a bordered area of the UI. Setup takes a template or an existing
 * object, SetupInstance an object with item settings; both clear the other children, pose the
 * model under the host and let Fit scale and centre it. A model becomes the target only after Fit
 * succeeds.
 */
#include "core/ui/utils/ui_3d_object.h"

#include <glm/gtc/quaternion.hpp>

#include "core/modules/user/item_view.h"
#include "core/utils/transform_tools.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace core {

namespace {

glm::quat FromEulerDegrees(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }

}  // namespace

platform::Transform* UI3DObject::Previous() const {
    platform::GameObject* model = m_TargetTransform.Get();
    return model ? &model->GetTransform() : nullptr;
}

void UI3DObject::ClearModel() { TransformTools::RemoveAllChildren(GetTransform()); }

void UI3DObject::ClearModelBut(const platform::GameObject& keep) {
    platform::Transform& host = GetTransform();
    // Counts down so that a child leaving the list does not shift the indices still to visit.
    for (size_t i = host.ChildCount(); i-- > 0;) {
        platform::GameObject& child = host.GetChild(i)->GetGameObject();
        if (&child == &keep) continue;
        child.SetActive(false);
        GetEngine().Destroy(child);
    }
}

platform::Transform* UI3DObject::Setup(platform::GameObject* source, bool instantiate) {
    // An object placed as it is may already hang here (made under the host): the clearing
    // spares it.
    if (source && !instantiate) ClearModelBut(*source);
    else ClearModel();
    if (!source) return Previous();
    platform::Transform& host = GetTransform();
    platform::GameObject* model = nullptr;
    if (instantiate) {
        model = GetEngine().Instantiate(*source, &host).Get();
        if (!model) return Previous();
        model->GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        model = source;
        model->GetTransform().SetParent(&host, true);
    }
    platform::Transform& t = model->GetTransform();
    // For a clone this restores the template's scale. For an object placed as it is, source and
    // model are the same, so its scale stays as reparenting left it.
    t.SetLocalScale(source->GetTransform().LocalScale());
    t.SetLocalPosition(glm::vec3(0.0f));
    // Must come before Fit, because turning the model changes the bounds measured there.
    t.SetLocalRotation(FromEulerDegrees(m_EulerAngles));
    m_LastEulerAngles = m_EulerAngles;
    if (!Fit(*model, 1.0f, false)) return Previous();
    m_TargetTransform = model->GetHandle();
    return &t;
}

platform::Transform* UI3DObject::SetupInstance(platform::GameObject& object, const IItemView& itemView) {
    ClearModelBut(object);
    platform::Transform& t = object.GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(FromEulerDegrees(m_EulerAngles));
    m_LastEulerAngles = m_EulerAngles;
    if (!Fit(object, itemView.MultipleScale(), true)) return Previous();
    // Applied after Fit, so scale and position are those worked out for m_EulerAngles.
    if (itemView.NeedOverrideRotation()) t.SetLocalRotation(FromEulerDegrees(itemView.OverrideRotation()));
    m_TargetTransform = object.GetHandle();
    return &t;
}

// Expects the model under the host at local position zero. On failure it destroys the model, even
// one the caller passed in, so the caller must not use it afterwards.
bool UI3DObject::Fit(platform::GameObject& model, float extraScale, bool logMissingRenderer) {
    m_NewObjectBounds = TransformTools::GetBounds(model);
    // Only a size of zero on all three axes counts as nothing to show; a flat model still passes.
    if (m_NewObjectBounds.Size() == glm::vec3(0.0f)) {
        if (logMissingRenderer)
            platform::Log::Error(platform::Str("Not found any renderer on ", model.Name(), " - so just remove it"));
        model.SetActive(false);
        GetEngine().Destroy(model);
        return false;
    }
    const platform::Transform& host = GetTransform();
    platform::Bounds border;
    border.Center = host.TransformPoint(m_BorderBounds.Center);
    border.Extents = host.TransformVector(m_BorderBounds.Size()) * 0.5f;
    // The extra factor is part of the scale used for centring below, so an enlarged item stays
    // centred.
    const float scale = TransformTools::Calculate3DObjectScale(m_NewObjectBounds, border) * extraScale;
    platform::Transform& t = model.GetTransform();
    t.SetLocalScale(t.LocalScale() * scale);
    // Scaling about the host's origin also moves the model's centre, so the offset is taken from
    // the scaled centre. On one axis, with origin 10, model centre 12, scale 0.5 and border centre
    // 14, the centre lands on 11 and the offset is 14 - 10 - 0.5 * 2 = 3, which brings it to 14.
    const glm::vec3 origin = host.Position();
    t.SetLocalPosition(
        host.InverseTransformVector(border.Center - origin - scale * (m_NewObjectBounds.Center - origin)));
    return true;
}

// Copies the settings only; the copy has no target until its own setup runs.
bool UI3DObject::CloneInto(platform::GameObject& target) const {
    auto& copy = target.AddComponent<UI3DObject>();
    copy.m_BorderBounds = m_BorderBounds;
    copy.m_EulerAngles = m_EulerAngles;
    return true;
}

}  // namespace core
