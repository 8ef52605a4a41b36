#pragma once
// A room of pictures along one wall, each with standing points in front of it, a floor
// before the wall, one fixed-timed visitor template and the game's progress to set.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/progress/game_data.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitor.h"
#include "meta/gallery/visitors/visitor_point.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/engine/engine.h"

namespace meta::gallery::test {

struct FakeScene : IVisitorsScene {
    VisitorReactionsController* Reactions = nullptr;
    VisitorReactionsController* VisitorReactions() override { return Reactions; }
};

class VisitorsFixture : public ::testing::Test {
protected:
    static constexpr const char* kTemplate = "TestVisitor";
    static constexpr float kDt = 1.0f / 30.0f;

    VisitorsFixture();

    // Pictures 0..count-1 at x = 4i on the wall z = 10; point j of picture i at (4i + j, 0, 8).
    VisitorsController& Build(int pictures, int pointsPerPicture, int defaultCount = 3);
    // Completed pictures and the one waiting for its reveal (-1 none).
    void SetProgress(int completed, int waiting);
    void Seconds(float seconds);
    // A visitor outside the crowd, standing at `point` as a new visitor is placed.
    Visitor& Spawn(VisitorPoint& point, const std::string& name = "Guest");

    VisitorPoint& Point(int picture, int index) const;
    // Every point of the room back to Empty (after a crowd was taken away).
    void ClearPoints();
    int PictureOf(const VisitorPoint* point) const;
    std::vector<Visitor*> Crowd() const { return m_controller->Visitors(); }

    platform::Engine m_engine;
    game::GameData m_data;
    FakeScene m_scene;
    VisitorDesc m_visitorDesc;
    platform::GameObject* m_room = nullptr;
    platform::GameObject* m_controllerObject = nullptr;
    VisitorsController* m_controller = nullptr;
    std::vector<PictureItem*> m_pictures;
};

}  // namespace meta::gallery::test
