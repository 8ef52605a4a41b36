/*
 * Fills a geo record from a JSON answer and derives region facts from it. ReadAnswer takes over
 * just the fields that are present with the expected type, InEu looks the country up in a fixed
 * table, and ToString prints stored and derived values together.
 */
#include "core/geo/geo_data.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/text/format.h"

namespace core {

namespace {

// The size must equal the number of codes: a spare slot would be an empty string and match an
// empty Country. The comparison is case-sensitive, so "de" is not found.
constexpr std::array<std::string_view, 28> kEuCountries = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                           "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                           "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

bool GeoData::InEu() const { return std::find(kEuCountries.begin(), kEuCountries.end(), Country) != kEuCountries.end(); }

bool GeoData::ReadAnswer(const nlohmann::json& answer) {
    // An array, a null or a bare value is refused with the fields untouched.
    if (!answer.is_object()) return false;
    if (auto it = answer.find("country"); it != answer.end() && it->is_string()) Country = it->get<std::string>();
    if (auto it = answer.find("dialogType"); it != answer.end() && it->is_string()) DialogType = it->get<std::string>();
    if (auto it = answer.find("minAge"); it != answer.end() && it->is_number_integer()) {
        // Read wide and range-checked before narrowing; otherwise 4294967314 would turn into 18.
        const auto age = it->get<long long>();
        if (age >= std::numeric_limits<int>::min() && age <= std::numeric_limits<int>::max()) MinAge = static_cast<int>(age);
    }
    // An object with none of the fields still counts as read, and the earlier values stay.
    return true;
}

std::string GeoData::ToString() const {
    return platform::text::Format(
        "[PrivacyPoliceGeoData IsInited={0} InEu={1} InCn={2} Country={3} InCalifornia={4} DialogType={5} MinAge={6}]",
        Bool(IsInited), Bool(InEu()), Bool(InCn()), Country, Bool(InCalifornia()), DialogType, MinAge);
}

}  // namespace core
