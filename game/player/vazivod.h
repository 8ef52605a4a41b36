#pragma once
// The squad's pencils grouped by colour, each colour's list made when its first pencil
// joins; colours keep the order in which they first joined. "Vazivod" is only a name:
// read it as "the squad's pencils by colour".

#include <algorithm>
#include <utility>
#include <vector>

#include "game/configs/color_type.h"
#include "platform/engine/ref.h"

namespace game::pencil {
class Pencil;
}

namespace game::player {

class Vazivod {
public:
    using PencilList = std::vector<platform::Ref<pencil::Pencil>>;
    using Entry = std::pair<ColorType, PencilList>;

    // The list of the colour, made when missing.
    PencilList& operator[](ColorType color) {
        for (Entry& e : m_entries)
            if (e.first == color) return e.second;
        return m_entries.emplace_back(color, PencilList{}).second;
    }
    const PencilList* Find(ColorType color) const {
        for (const Entry& e : m_entries)
            if (e.first == color) return &e.second;
        return nullptr;
    }
    // Takes the pencil out of its colour's list (the list itself stays).
    bool Remove(ColorType color, const platform::Ref<pencil::Pencil>& pencil) {
        for (Entry& e : m_entries) {
            if (e.first != color) continue;
            auto it = std::find(e.second.begin(), e.second.end(), pencil);
            if (it == e.second.end()) return false;
            e.second.erase(it);
            return true;
        }
        return false;
    }
    size_t TotalCount() const {
        size_t n = 0;
        for (const Entry& e : m_entries) n += e.second.size();
        return n;
    }

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace game::player
