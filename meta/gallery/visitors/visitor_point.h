#pragma once
// A standing spot in front of a picture, under a room's VisitorsController.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace meta {
class PictureItem;
}

namespace meta::gallery {

enum class VisitorPointState { Empty = 0, Reserved = 1, HasVisitor = 2, PrepareToBeEmpty = 3 };

// Free points: nobody walks to them or stands at them.
bool CanBeReserved(VisitorPointState state);

class VisitorPoint : public platform::Component {
public:
    // The picture slot this point faces.
    void SetPicture(PictureItem* picture);
    // Null when unset or gone.
    PictureItem* Picture() const;
    const std::string& Name() const;

    VisitorPointState State = VisitorPointState::Empty;

private:
    platform::Ref<PictureItem> m_picture;
};

}  // namespace meta::gallery
