/*
 * Holds the data behind the consent windows as plain structs. Each Visit pairs a key with a field,
 * and the JSON reader fills the fields by these keys, so a changed key no longer finds its value
 * in the resource. The installer loads GdprLinksSettings and OfflineCountryLimitations; the other
 * structs are entries of their lists.
 */
#pragma once
// The consent texts and links, and the offline age words (resource "GdprInstaller").

#include <string>
#include <vector>

namespace services {

struct LinkContainer {
    std::string Name;
    std::string Url;
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Url", Url);
    }
};

struct GdprLinksSettings {
    std::string TermsOfUseURL;
    std::string PrivacyPolicyURL;
    std::string TermsOfUseURLCorvane;
    std::string PrivacyPolicyURLCorvane;
    bool CorvaneURLs = false;
    // Each entry becomes one clickable line in the settings window, in this order.
    std::vector<LinkContainer> AdvertisementPartnersURLs;
    std::vector<LinkContainer> AnalyticsAndSupportPartnersURLs;
    std::string ExplanationText;
    std::string PrivacyPolicyDescription;

    // CorvaneURLs switches both links together; the other set is not a fallback, so an empty
    // chosen link stays empty.
    const std::string& TermsOfUseLink() const { return CorvaneURLs ? TermsOfUseURLCorvane : TermsOfUseURL; }
    const std::string& PrivacyPolicyLink() const { return CorvaneURLs ? PrivacyPolicyURLCorvane : PrivacyPolicyURL; }

    template <class V>
    void Visit(V& v) {
        v("TermsOfUseURL", TermsOfUseURL);
        v("PrivacyPolicyURL", PrivacyPolicyURL);
        v("TermsOfUseURLCorvane", TermsOfUseURLCorvane);
        v("PrivacyPolicyURLCorvane", PrivacyPolicyURLCorvane);
        v("CorvaneURLs", CorvaneURLs);
        v("AdvertisementPartnersURLs", AdvertisementPartnersURLs);
        v("AnalyticsAndSupportPartnersURLs", AnalyticsAndSupportPartnersURLs);
        v("ExplanationText", ExplanationText);
        v("PrivacyPolicyDescription", PrivacyPolicyDescription);
    }
};

struct CountryAge {
    std::string CountryCode;
    int MinAge = 0;
    template <class V>
    void Visit(V& v) {
        v("CountryCode", CountryCode);
        v("MinAge", MinAge);
    }
};

struct AgeWord {
    int Age = 0;
    std::string Word;
    template <class V>
    void Visit(V& v) {
        v("Age", Age);
        v("Word", Word);
    }
};

struct OfflineCountryLimitations {
    std::vector<CountryAge> CountyLimitations;
    // The first entry doubles as the fallback, so its place in the list matters.
    std::vector<AgeWord> AgeWords;

    // The word of the first entry with that age; else (or when it is empty) the first word.
    std::string GetWordFromAge(int age) const;
    // The first entry with that code decides; an unlisted code gives 0.
    int GetMinAgeByRegion(const std::string& code) const;

    template <class V>
    void Visit(V& v) {
        v("CountyLimitations", CountyLimitations);
        v("AgeWords", AgeWords);
    }
};

}  // namespace services
