#include "meta/gallery/visitors/visitor_point.h"

#include "platform/engine/game_object.h"

namespace meta::gallery {

bool CanBeReserved(VisitorPointState state) {
    return state == VisitorPointState::Empty || state == VisitorPointState::PrepareToBeEmpty;
}

IVisitorPicture* VisitorPoint::Picture() const { return dynamic_cast<IVisitorPicture*>(m_picture.Get()); }

const std::string& VisitorPoint::Name() const { return GetGameObject().Name(); }

}  // namespace meta::gallery
