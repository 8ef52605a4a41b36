#pragma once
// A settings asset (content JSON "$type" "LoadingLogoConfig", registered with core's types).

namespace core {

// Whether start-up shows the maker's splash, logo and game name.
struct LoadingLogoConfig {
    bool m_useVelbrookLoadings = false;

    bool UseVelbrookLoadings() const { return m_useVelbrookLoadings; }
    void SetUseVelbrookLoadings(bool value) { m_useVelbrookLoadings = value; }

    template <class V>
    void Visit(V& v) {
        v("m_useVelbrookLoadings", m_useVelbrookLoadings);
    }
};

}  // namespace core
