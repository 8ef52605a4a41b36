#pragma once
// A room's crowd: the standing points under this object grouped by the picture they
// face, the visitors made from the room's templates, and the choice of the next point.
// Nothing is saved; Initialize rebuilds the crowd from the game's progress.

#include <functional>
#include <string>
#include <vector>

#include "core/ui/injectable_component.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace game {
struct GameData;
}

namespace meta {
class PictureItem;
}

namespace meta::gallery {

class Visitor;
class VisitorPoint;
class VisitorReactionsController;

// What a room's visitors take from the gallery that opens it.
class IVisitorsScene {
public:
    virtual ~IVisitorsScene() = default;
    // The gallery's one reactions controller (may be null: visitors then show none).
    virtual VisitorReactionsController* VisitorReactions() = 0;
};

struct VisitorsControllerDesc {
    int DefaultVisitorsCount = 3;
    std::vector<std::string> VisitorPrefabs;  // template keys of the visitors
};

class VisitorsController : public platform::Component, public core::IInjectableComponent {
public:
    explicit VisitorsController(VisitorsControllerDesc desc = {}) : m_desc(std::move(desc)) {}
    const VisitorsControllerDesc& Desc() const { return m_desc; }

    // Takes the game's GameDataModel.
    void Construct(platform::di::Container& container) override;
    // Where the progress is read from (Construct sets it from the model).
    void SetGameData(std::function<const game::GameData*()> source) { m_gameData = std::move(source); }

    void Initialize(IVisitorsScene& scene);
    void DeInitialize();
    void PictureUnlocked(const PictureItem& picture);

    // A free point other than the current one: of the preferred picture when given, else of
    // a revealed picture other than the current one; of any picture when none of those is
    // free; null (logged) when no point is free.
    VisitorPoint* GetNextPoint(VisitorPoint* currentPoint, const PictureItem* preferredPicture);
    // The same with the preferred picture given by its id (-1: none).
    VisitorPoint* NextPoint(VisitorPoint* currentPoint, int preferredPictureId);
    bool IsPictureUnlocked(int pictureId) const;
    bool IsPicturePreferred(int pictureId, int currentPictureId, int preferredPictureId) const;
    void RecalculateMaxVisitorsCount();
    void CreateVisitors();

    VisitorReactionsController* ReactionsController() const;
    int MaxVisitorsCount() const { return m_maxVisitorsCount; }
    std::vector<Visitor*> Visitors() const;
    // The points of each picture in the order met (built by the first Initialize).
    std::vector<VisitorPoint*> PointsOf(const PictureItem& picture) const;

private:
    struct PicturePoints {
        platform::Ref<PictureItem> Picture;
        std::vector<platform::Ref<VisitorPoint>> Points;
    };
    void BuildPointMap();

    VisitorsControllerDesc m_desc;
    std::function<const game::GameData*()> m_gameData;
    std::vector<platform::Ref<Visitor>> m_visitors;
    std::vector<PicturePoints> m_picturePoints;
    bool m_pointsBuilt = false;
    int m_maxVisitorsCount = 0;
    IVisitorsScene* m_sceneController = nullptr;
};

}  // namespace meta::gallery
