/*
 * Linear lookups in the offline age lists, where the first matching entry decides.
 */
#include "services/consent/gdpr_settings.h"

namespace services {

std::string OfflineCountryLimitations::GetWordFromAge(int age) const {
    for (const AgeWord& entry : AgeWords)
        if (entry.Age == age) {
            // A match with an empty word ends the search; later entries of that age are not tried.
            if (!entry.Word.empty()) return entry.Word;
            break;
        }
    return AgeWords.empty() ? std::string() : AgeWords.front().Word;
}

int OfflineCountryLimitations::GetMinAgeByRegion(const std::string& code) const {
    for (const CountryAge& entry : CountyLimitations)
        if (entry.CountryCode == code) return entry.MinAge;
    return 0;
}

}  // namespace services
