#pragma once
// A standing spot in front of a picture, under a room's VisitorsController.

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace meta::gallery {

enum class VisitorPointState { Empty = 0, Reserved = 1, HasVisitor = 2, PrepareToBeEmpty = 3 };

// Free points: nobody walks to them or stands at them.
bool CanBeReserved(VisitorPointState state);

// What the visitors need of a picture slot: its id in the colouring sequence and where
// it hangs. The gallery's picture slot implements it.
class IVisitorPicture {
public:
    virtual ~IVisitorPicture() = default;
    virtual int VisitorPictureId() const = 0;
    virtual glm::vec3 VisitorPicturePosition() const = 0;
};

class VisitorPoint : public platform::Component {
public:
    // The picture component (an IVisitorPicture) this point faces.
    void SetPicture(platform::Component* picture) { m_picture = platform::Ref<platform::Component>(picture); }
    // Null when unset, gone, or not a picture.
    IVisitorPicture* Picture() const;
    platform::Component* PictureComponent() const { return m_picture.Get(); }
    const std::string& Name() const;

    VisitorPointState State = VisitorPointState::Empty;

private:
    platform::Ref<platform::Component> m_picture;
};

}  // namespace meta::gallery
