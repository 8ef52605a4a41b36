/*
 * Turns the gallery's JSON text into a GalleryDesc and derives the UiIds of its slots.
 * ReadGalleryDesc parses the text, reads the settings through Members and passes each entry of
 * "rooms" to ReadRoom, which reads that room's frames and decorations in the same way. Messages
 * from every level gather in one list and are logged together at the end, so a bad setting, slot
 * or room does not cost the rest of the document.
 */
#include "meta/gallery/gallery_desc.h"

#include <nlohmann/json.hpp>

#include "platform/json/members.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace meta::gallery {

namespace {

using platform::json::Members;

// Fills a local array first, so out is untouched when any element fails. n must not exceed 3, the
// size of that array.
bool ReadVec(const nlohmann::json& j, float* out, size_t n, float min, float max) {
    if (!j.is_array() || j.size() != n) return false;
    float values[3] = {};
    for (size_t i = 0; i < n; ++i)
        if (!platform::json::ReadFloat(j[i], values[i], min, max)) return false;
    for (size_t i = 0; i < n; ++i) out[i] = values[i];
    return true;
}

// A member that is not found keeps its default without a message. One that is found must be
// complete: "size": [12, 5] has two elements where a vec3 needs three, so it is refused and the
// old value stays. Writing through &out[0] relies on the vector's floats lying side by side.
template <class V>
void Vec(Members& m, const char* name, V& out, float min, float max) {
    if (const nlohmann::json* j = m.Find(name); j && !ReadVec(*j, &out[0], V::length(), min, max))
        m.Refuse(name, platform::Str("must be a list of ", V::length(), " numbers from ", min, " to ", max));
}

void ReadIncome(const nlohmann::json& j, PassiveIncomeConfig& config, std::vector<std::string>& errors) {
    Members m(j, errors, "passive_income_config: ");
    m.Int("defaultValue", config.defaultValue, 0, 1000000);
    m.Int("valueStep", config.valueStep, 0, 1000000);
    m.Int("defaultLimit", config.defaultLimit, 0, 100000000);
    m.Int("limitStep", config.limitStep, 0, 100000000);
    m.Int("timeStepMinutes", config.timeStepMinutes, -1000000, 1000000);
}

// index is the entry's place in the document and serves only the messages. After a skipped entry
// it differs from the place in Rooms: in [5, {}] the object is reported as room 1 but becomes
// Rooms[0].
std::optional<GalleryRoomDesc> ReadRoom(const nlohmann::json& j, int index, std::vector<std::string>& errors) {
    const std::string prefix = platform::Str("room ", index, ": ");
    Members m(j, errors, prefix);
    if (!m.IsObject()) {
        errors.push_back(prefix + "must be an object");
        return std::nullopt;
    }
    GalleryRoomDesc room;
    Vec(m, "size", room.Size, 1.0f, GalleryLimits::MaxExtent);
    Vec(m, "wall", room.Wall, 0.0f, 1.0f);
    m.Float("cameraDistance", room.CameraDistance, 0.5f, GalleryLimits::MaxExtent);
    m.Float("fieldOfView", room.FieldOfView, 10.0f, 120.0f);
    m.Bool("visitors", room.Visitors);
    if (const nlohmann::json* frames = m.Find("frames"); frames && frames->is_array()) {
        // The limit counts accepted frames, so a refused entry does not use up one of the 64
        // places.
        for (size_t i = 0; i < frames->size() && room.Frames.size() < GalleryLimits::MaxSlots; ++i) {
            // Each frame collects its messages in its own list, because an empty list is what
            // admits it. One bad member therefore drops the whole frame, while a bad member of the
            // room itself only keeps its default. The messages join the shared list either way.
            std::vector<std::string> refused;
            Members f((*frames)[i], refused, platform::Str(prefix, "frame ", i, ": "));
            GalleryFrameDesc frame;
            if (f.Require("picture")) f.Int("picture", frame.Picture, 0, GalleryLimits::MaxPictureId);
            Vec(f, "at", frame.At, -GalleryLimits::MaxExtent, GalleryLimits::MaxExtent);
            f.Float("size", frame.Size, 0.2f, 20.0f);
            if (!f.IsObject()) refused.push_back(platform::Str(prefix, "frame ", i, ": must be an object"));
            if (refused.empty()) room.Frames.push_back(frame);
            errors.insert(errors.end(), refused.begin(), refused.end());
        }
    } else if (frames) {
        m.Refuse("frames", "must be a list");
    }
    if (const nlohmann::json* decorations = m.Find("decorations"); decorations && decorations->is_array()) {
        for (size_t i = 0; i < decorations->size() && room.Decorations.size() < GalleryLimits::MaxSlots; ++i) {
            std::vector<std::string> refused;
            Members d((*decorations)[i], refused, platform::Str(prefix, "decoration ", i, ": "));
            GalleryDecorDesc decor;
            d.String("type", decor.Type);
            // The check runs on the value after reading, so a decoration that leaves out its type
            // passes with the default "Decor".
            if (decor.Type != "Decor" && decor.Type != "Column") d.Refuse("type", "must be \"Decor\" or \"Column\"");
            Vec(d, "at", decor.At, -GalleryLimits::MaxExtent, GalleryLimits::MaxExtent);
            if (!d.IsObject()) refused.push_back(platform::Str(prefix, "decoration ", i, ": must be an object"));
            if (refused.empty()) room.Decorations.push_back(decor);
            errors.insert(errors.end(), refused.begin(), refused.end());
        }
    } else if (decorations) {
        m.Refuse("decorations", "must be a list");
    }
    return room;
}

}  // namespace

std::string FrameUiId(int pictureId) { return platform::Str("Picture_", pictureId); }
std::string DecorUiId(const std::string& type, int room, int index) { return platform::Str(type, "_", room, "_", index); }

// Decorations and columns of a room share one count: a Decor followed by a Column in the first
// room gives "Decor_0_0" and "Column_0_1". The numbers are places among the accepted entries.
// Frame ids hold only the picture, so a picture hung twice gives the same id twice.
std::vector<std::string> GalleryDesc::SlotIds() const {
    std::vector<std::string> ids;
    for (size_t r = 0; r < Rooms.size(); ++r) {
        for (const GalleryFrameDesc& frame : Rooms[r].Frames) ids.push_back(FrameUiId(frame.Picture));
        for (size_t d = 0; d < Rooms[r].Decorations.size(); ++d)
            ids.push_back(DecorUiId(Rooms[r].Decorations[d].Type, static_cast<int>(r), static_cast<int>(d)));
    }
    return ids;
}

std::optional<GalleryDesc> ReadGalleryDesc(std::string_view text, std::string_view source) {
    std::string problem;
    const std::optional<nlohmann::json> document = platform::json::ParseText(std::string(text), &problem);
    // contains must come before the lookup, since operator[] on a const JSON object may not be
    // given a missing key. The pointer leads into document, which has to stay alive while the
    // rooms are read.
    const nlohmann::json* rooms = document && document->is_object() && document->contains("rooms")
                                      ? &(*document)["rooms"]
                                      : nullptr;
    if (!rooms || !rooms->is_array()) {
        // problem is empty when the text parsed but has the wrong shape; the message then ends
        // without a parser detail.
        platform::Log::Error(platform::Str("The gallery '", source, "' needs an object with a \"rooms\" list",
                                           problem.empty() ? "" : ": ", problem));
        return std::nullopt;
    }
    std::vector<std::string> errors;
    GalleryDesc desc;
    Members m(*document, errors);
    Vec(m, "origin", desc.Origin, -100000.0f, 100000.0f);
    m.Float("blendTime", desc.BlendTime, 0.0f, 10.0f);
    m.String("defaultFrame", desc.DefaultFrame);
    m.String("defaultDecor", desc.DefaultDecor);
    m.String("defaultColumn", desc.DefaultColumn);
    if (const nlohmann::json* income = m.Find("passive_income_config")) ReadIncome(*income, desc.PassiveIncome, errors);
    for (size_t i = 0; i < rooms->size() && desc.Rooms.size() < GalleryLimits::MaxRooms; ++i)
        if (auto room = ReadRoom((*rooms)[i], static_cast<int>(i), errors)) desc.Rooms.push_back(std::move(*room));
    for (const std::string& error : errors) platform::Log::Error(platform::Str("The gallery '", source, "': ", error));
    return desc;
}

}  // namespace meta::gallery
