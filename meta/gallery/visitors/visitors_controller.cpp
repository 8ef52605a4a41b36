/*
 * Groups a room's standing points by picture, fills the room with visitors and picks the point a
 * visitor goes to next. Initialize builds the point map once, empties the points and creates the
 * crowd, whose size grows with the revealed pictures; DeInitialize destroys the crowd but keeps
 * the map for the next Initialize. Progress is read through m_gameData at each query, so the
 * answers follow the game's current data. Visitors, points and pictures are held by Ref, and the
 * loops skip those that are gone.
 */
#include "meta/gallery/visitors/visitors_controller.h"

#include <algorithm>

#include "game/progress/game_data_model.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitor.h"
#include "meta/gallery/visitors/visitor_point.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace meta::gallery {

// Without a model in the container, a source given earlier through SetGameData stays in place. The
// lambda holds a raw pointer, so the model must outlive this controller's queries.
void VisitorsController::Construct(platform::di::Container& container) {
    if (game::GameDataModel* model = container.TryResolve<game::GameDataModel>())
        m_gameData = [model]() -> const game::GameData* { return &model->Data(); };
}

void VisitorsController::BuildPointMap() {
    m_picturePoints.clear();
    for (VisitorPoint* point : GetGameObject().GetComponentsInChildren<VisitorPoint>(false)) {
        PictureItem* picture = point->Picture();
        if (!picture) {
            platform::Log::Error("visitor point " + point->Name() + " has no picture, it is skipped");
            continue;
        }
        // A linear search keeps the pictures in the order met; insert returns the new entry, so
        // the point is added through a valid iterator.
        auto it = std::find_if(m_picturePoints.begin(), m_picturePoints.end(),
                               [&](const PicturePoints& e) { return e.Picture.Get() == picture; });
        if (it == m_picturePoints.end()) it = m_picturePoints.insert(m_picturePoints.end(), PicturePoints{picture, {}});
        it->Points.emplace_back(point);
    }
    m_pointsBuilt = true;
}

void VisitorsController::Initialize(IVisitorsScene& scene) {
    m_sceneController = &scene;
    if (!m_pointsBuilt) BuildPointMap();
    // The points outlive the crowd, so states left by an earlier one are cleared before new points
    // are chosen.
    for (PicturePoints& entry : m_picturePoints)
        for (auto& point : entry.Points)
            if (point) point->State = VisitorPointState::Empty;
    // CreateVisitors draws a random index into this list, so it must not get there empty.
    if (m_desc.VisitorPrefabs.empty()) {
        platform::Log::Error("there are no visitor templates in room " + GetGameObject().Name());
        return;
    }
    if (m_picturePoints.empty()) {
        platform::Log::Error("there are no visitors points in room " + GetGameObject().Name());
        return;
    }
    CreateVisitors();
}

void VisitorsController::DeInitialize() {
    for (auto& visitor : m_visitors) {
        if (!visitor) continue;
        visitor->DeInit();
        GetEngine().Destroy(visitor->GetGameObject());
    }
    m_visitors.clear();
    m_sceneController = nullptr;
}

void VisitorsController::PictureUnlocked(const PictureItem& picture) {
    for (auto& visitor : m_visitors)
        if (visitor) visitor->PictureUnlocked(picture);
}

VisitorReactionsController* VisitorsController::ReactionsController() const {
    return m_sceneController ? m_sceneController->VisitorReactions() : nullptr;
}

std::vector<Visitor*> VisitorsController::Visitors() const {
    std::vector<Visitor*> out;
    for (const auto& visitor : m_visitors)
        if (Visitor* v = visitor.Get()) out.push_back(v);
    return out;
}

std::vector<VisitorPoint*> VisitorsController::PointsOf(const PictureItem& picture) const {
    std::vector<VisitorPoint*> out;
    for (const PicturePoints& entry : m_picturePoints) {
        if (entry.Picture.Get() != &picture) continue;
        for (const auto& point : entry.Points)
            if (point) out.push_back(point.Get());
    }
    return out;
}

bool VisitorsController::IsPictureUnlocked(int pictureId) const {
    const game::GameData* data = m_gameData ? m_gameData() : nullptr;
    if (!data || !data->Progress) return false;
    // The picture unlocked last is held back although its id is below the progress: with
    // Progress->Id 4 and LastUnlockPictureId 3, ids 0 to 2 pass and 3 does not.
    return pictureId < data->Progress->Id && pictureId != data->LastUnlockPictureId;
}

bool VisitorsController::IsPicturePreferred(int pictureId, int currentPictureId, int preferredPictureId) const {
    // A given id is preferred even if that picture is locked or is the current one; a negative id
    // falls through to the revealed pictures.
    if (preferredPictureId >= 0) return pictureId == preferredPictureId;
    return IsPictureUnlocked(pictureId) && pictureId != currentPictureId;
}

void VisitorsController::RecalculateMaxVisitorsCount() {
    int revealed = 0;
    for (const PicturePoints& entry : m_picturePoints)
        if (const PictureItem* picture = entry.Picture.Get(); picture && IsPictureUnlocked(picture->PictureId()))
            ++revealed;
    // The first revealed picture adds nobody: with a default of 3, zero or one revealed gives 3,
    // and three revealed give 5.
    m_maxVisitorsCount = revealed > 0 ? m_desc.DefaultVisitorsCount + revealed - 1 : m_desc.DefaultVisitorsCount;
}

void VisitorsController::CreateVisitors() {
    RecalculateMaxVisitorsCount();
    platform::Engine& engine = GetEngine();
    // Counting from the living visitors makes a repeated call only top the crowd up. A template
    // that makes no Visitor uses up its turn, so this call then ends with a smaller crowd.
    for (int i = static_cast<int>(Visitors().size()); i < m_maxVisitorsCount; ++i) {
        VisitorPoint* point = GetNextPoint(nullptr, nullptr);
        if (!point) return;  // logged; a room with too few points keeps the crowd it has
        const int pick = engine.GetRandom().Range(0, static_cast<int>(m_desc.VisitorPrefabs.size()));
        const std::string& key = m_desc.VisitorPrefabs[static_cast<size_t>(pick)];
        platform::GameObject* made = engine.GetTemplates().Instantiate(key, &GetTransform()).Get();
        Visitor* visitor = made ? made->GetComponent<Visitor>() : nullptr;
        if (!visitor) {
            platform::Log::Error("VisitorsController: template " + key + " makes no Visitor");
            if (made) engine.Destroy(*made);
            continue;
        }
        visitor->Init(*this);
        visitor->SetPoint(point);
        m_visitors.emplace_back(visitor);
    }
}

VisitorPoint* VisitorsController::GetNextPoint(VisitorPoint* currentPoint, const PictureItem* preferredPicture) {
    return NextPoint(currentPoint, preferredPicture ? preferredPicture->PictureId() : -1);
}

VisitorPoint* VisitorsController::NextPoint(VisitorPoint* currentPoint, int preferredId) {
    const PictureItem* current = currentPoint ? currentPoint->Picture() : nullptr;
    const int currentPictureId = current ? current->PictureId() : -1;
    std::vector<VisitorPoint*> preferred;
    std::vector<VisitorPoint*> other;
    for (const PicturePoints& entry : m_picturePoints) {
        const PictureItem* picture = entry.Picture.Get();
        if (!picture) continue;
        const bool isPreferred = IsPicturePreferred(picture->PictureId(), currentPictureId, preferredId);
        for (const auto& ref : entry.Points) {
            VisitorPoint* point = ref.Get();
            if (!point || point == currentPoint || !CanBeReserved(point->State)) continue;
            (isPreferred ? preferred : other).push_back(point);
        }
    }
    // With Progress->Id 4, LastUnlockPictureId 3, a visitor at picture 1 and no preferred id, the
    // free points of 0 and 2 are drawn from first; those of 1 and 3 serve only when 0 and 2 have
    // none. The point's state is only read here, not changed.
    std::vector<VisitorPoint*>& from = preferred.empty() ? other : preferred;
    if (from.empty()) {
        platform::Log::Error("its impossible, we cant find a point, check room settings");
        return nullptr;
    }
    return from[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(from.size())))];
}

}  // namespace meta::gallery
