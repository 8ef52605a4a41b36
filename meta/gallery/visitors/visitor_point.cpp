/*
 * Links a standing point to the picture it faces and tells which point states leave room for a new
 * visitor.
 */
#include "meta/gallery/visitors/visitor_point.h"

#include "meta/gallery/slots/picture_item.h"
#include "platform/engine/game_object.h"

namespace meta::gallery {

// PrepareToBeEmpty counts as free too.
bool CanBeReserved(VisitorPointState state) {
    return state == VisitorPointState::Empty || state == VisitorPointState::PrepareToBeEmpty;
}

void VisitorPoint::SetPicture(PictureItem* picture) { m_picture = platform::Ref<PictureItem>(picture); }

PictureItem* VisitorPoint::Picture() const { return m_picture.Get(); }

const std::string& VisitorPoint::Name() const { return GetGameObject().Name(); }

}  // namespace meta::gallery
