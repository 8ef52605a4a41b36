#pragma once
// An owned pencil skin of one colour: an item of the user model, saved with its
// "$type" and its colour as a number.

#include <memory>

#include "core/modules/user/items.h"
#include "game/configs/color_type.h"

namespace game {

class PencilItem final : public core::Item {
public:
    PencilItem() : Item(true) {}
    PencilItem(std::string id, double value, game::ColorType colorType) : Item(true), m_colorType(colorType) {
        SetId(std::move(id));
        SetValue(value);
    }

    game::ColorType ColorType() const { return m_colorType; }
    void SetColorType(game::ColorType colorType) { m_colorType = colorType; }

    std::shared_ptr<core::IItem> Clone() const override { return std::make_shared<PencilItem>(*this); }

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("ColorType", m_colorType);
    }

private:
    game::ColorType m_colorType = game::ColorType::None;
};

// The game's own item class in saved user documents.
inline constexpr const char* kGameCodeModule = "Quelmo";

}  // namespace game
