/*
 * Sets up the room in which the visitor tests run. The constructor registers one visitor template,
 * Build adds pictures, points, a floor and the controller, and the remaining helpers set progress,
 * pass time and reach into the room. Build leaves Initialize to the test, which can still change
 * progress or add points first. Spawn, Point and ClearPoints need Build to have run, since the
 * controller pointers are null before it.
 */
#include "tests/meta/gallery/visitors/visitors_fixture.h"

#include "meta/gallery/visitors/visitor_templates.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_surface.h"

namespace meta::gallery::test {

VisitorsFixture::VisitorsFixture() {
    // Equal ends turn each random range into a fixed time, so tests can count on a 3 s idle round.
    m_visitorDesc.IdleTimeBeforeBubble = {1.0f, 1.0f};
    m_visitorDesc.BubbleLifetime = {1.0f, 1.0f};
    m_visitorDesc.IdleTimeAfterBubble = {1.0f, 1.0f};
    m_visitorDesc.PictureUnlockedAnimationTime = {0.5f, 0.5f};
    m_visitorDesc.WalkTimeout = 5.0f;
    // The factory runs at each Instantiate and reads m_visitorDesc through this, so a test may
    // change the description up to the moment a visitor is made.
    m_engine.GetTemplates().Register(kTemplate, [this](platform::GameObject& root) {
        auto& agent = root.AddComponent<platform::nav::NavAgent>(platform::nav::NavAgentDesc{4.0f, 720.0f, true});
        auto& animator = root.AddComponent<platform::anim::Animator>(VisitorAnimatorController());
        platform::GameObject& head = root.GetEngine().CreateGameObject("HeadTag", &root.GetTransform());
        head.GetTransform().SetLocalPosition({0, 2, 0});
        root.AddComponent<Visitor>(m_visitorDesc).SetParts(&animator, &agent, &head);
    });
    m_room = &m_engine.CreateGameObject("Room");
}

VisitorsController& VisitorsFixture::Build(int pictures, int pointsPerPicture, int defaultCount) {
    std::vector<VisitorPointPlacement> placements;
    for (int i = 0; i < pictures; ++i) {
        platform::GameObject& object = m_engine.CreateGameObject("Picture" + std::to_string(i), &m_room->GetTransform());
        object.GetTransform().SetLocalPosition({4.0f * i, 1.5f, 10.0f});
        auto& picture = object.AddComponent<PictureItem>(PictureItemDesc{"frame", i, {}});
        m_pictures.push_back(&picture);
        VisitorPointPlacement placement{&picture, {}};
        // Points stand 1 apart and pictures 4 apart, so beyond four points a picture's would fall
        // on those of its neighbour.
        for (int j = 0; j < pointsPerPicture; ++j) placement.Points.push_back({4.0f * i + j, 0.0f, 8.0f});
        placements.push_back(placement);
    }
    // Two pictures give a right edge of 10. The floor reaches z = 9, past the points at 8 but
    // short of the wall at 10.
    const float right = 4.0f * pictures + 2.0f;
    VisitorsControllerDesc desc;
    desc.DefaultVisitorsCount = defaultCount;
    desc.VisitorPrefabs = {kTemplate};
    m_controller = &BuildVisitorsController(*m_room, {{-2, -2}, {right, -2}, {right, 9}, {-2, 9}}, placements, desc);
    // Hands out the address of m_data, so later calls of SetProgress reach the controller without
    // setting this again.
    m_controller->SetGameData([this] { return &m_data; });
    m_controllerObject = &m_controller->GetGameObject();
    return *m_controller;
}
void VisitorsFixture::SetProgress(int completed, int waiting) {
    m_data.Progress = game::GameData::ColoringProgress{completed, {}};
    m_data.LastUnlockPictureId = waiting;
}

void VisitorsFixture::Seconds(float seconds) {
    // Rounds to the nearest frame, so a product just under a whole number does not lose one: 3.5 s
    // is 105 frames.
    const int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int i = 0; i < frames; ++i) m_engine.Step(kDt);
}

Visitor& VisitorsFixture::Spawn(VisitorPoint& point, const std::string& name) {
    platform::GameObject& object = *m_engine.GetTemplates().Instantiate(kTemplate, &m_controllerObject->GetTransform()).Get();
    object.SetName(name);
    Visitor& visitor = *object.GetComponent<Visitor>();
    // The visitor gets its controller before its first point.
    visitor.Init(*m_controller);
    visitor.SetPoint(&point);
    return visitor;
}

VisitorPoint& VisitorsFixture::Point(int picture, int index) const {
    // A wrong picture or index throws here instead of reading past the end.
    return *m_controller->PointsOf(*m_pictures.at(static_cast<size_t>(picture))).at(static_cast<size_t>(index));
}

void VisitorsFixture::ClearPoints() {
    for (VisitorPoint* point : m_controllerObject->GetComponentsInChildren<VisitorPoint>(true)) point->State = VisitorPointState::Empty;
}

int VisitorsFixture::PictureOf(const VisitorPoint* point) const {
    const PictureItem* picture = point ? point->Picture() : nullptr;
    // A null point and a point without a picture both give -1, so a failed choice shows up in a
    // test's set of ids.
    return picture ? picture->PictureId() : -1;
}

}  // namespace meta::gallery::test
