#pragma once
// Where the player is, as the geo lookup answered at start-up: the country, the consent
// dialog that applies there and its minimum age. Shared in the project container; it keeps
// its defaults when there was no answer (IsInited false).

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

class GeoData {
public:
    std::string Country = "none";
    std::string DialogType = "gdpr";
    int MinAge = 16;
    bool IsInited = false;

    // The 28 country codes counted as the EU for consent (GB included).
    bool InEu() const;
    bool InCn() const { return Country == "CN"; }
    bool InCalifornia() const { return DialogType == "ccpa"; }

    // Takes "country", "dialogType" and "minAge" from an answer object; members that are
    // missing or of another kind leave their value as it is. False when `answer` is not an
    // object (nothing is taken).
    bool ReadAnswer(const nlohmann::json& answer);

    // "[PrivacyPoliceGeoData IsInited=.. InEu=.. InCn=.. Country=.. InCalifornia=..
    // DialogType=.. MinAge=..]"
    std::string ToString() const;
};

}  // namespace core
