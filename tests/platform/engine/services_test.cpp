/*
 * Tests the small engine services that need no running engine: the layer name table, the screen
 * state with its change signal, and the choice of data folder from the environment. Each test
 * builds its own object and checks both accepted and refused or repeated calls, counting logged
 * errors or raised signals. The environment test changes process-wide variables, so guards put
 * them back when it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {
namespace {

TEST(Layers, DefaultsLookupsAndAdding) {
    ScopedLogCapture cap;
    LayerTable layers;
    struct Case {
        const char* Name;
        int Index;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                          Case{"UI", 5}, Case{"Pencil", -1}, Case{"", -1}}) {
        EXPECT_EQ(layers.NameToLayer(c.Name), c.Index) << c.Name;
        // Unknown names give -1, which has no slot to look up in the other direction.
        if (c.Index >= 0) {
            EXPECT_EQ(layers.LayerToName(c.Index), c.Name);
        }
    }
    EXPECT_EQ(layers.LayerToName(3), "");
    EXPECT_EQ(layers.LayerToName(40), "");

    EXPECT_TRUE(layers.AddLayer(8, "Pencil"));
    EXPECT_EQ(layers.NameToLayer("Pencil"), 8);
    EXPECT_FALSE(layers.AddLayer(5, "Taken"));    // built-in slot
    EXPECT_FALSE(layers.AddLayer(9, "Pencil"));   // name in use
    EXPECT_FALSE(layers.AddLayer(32, "Beyond"));  // out of range
    // Three refusals, three errors. The failed lookups further up went into the same capture and
    // added none.
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error), 3u);
    // The unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(layers.GetMask({"Default", "Pencil", "Nope"}), (1u << 0) | (1u << 8));
}

TEST(Screen, ChangesRaiseSignalOnlyWhenSomethingChanged) {
    Screen screen;
    int changes = 0;
    screen.Changed += [&] { ++changes; };
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, float(screen.Width()), float(screen.Height())}));
    screen.SetSize(1920, 1080);
    screen.SetSize(1920, 1080);
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    // Four calls but two signals: repeating the same size or orientation raises nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(screen.IsLandscape());
    EXPECT_EQ(screen.SafeArea().Width, 1920.0f);  // follows the size until set

    screen.SetSafeArea({88, 0, 1744, 1080});
    EXPECT_EQ(changes, 3);
    screen.SetSize(2400, 1080);
    // An area that was set explicitly survives a change of size, until it is cleared and follows
    // the size again.
    EXPECT_EQ(screen.SafeArea(), (Rect{88, 0, 1744, 1080}));
    screen.ClearSafeArea();
    EXPECT_EQ(screen.SafeArea().Width, 2400.0f);
    screen.SetDpi(480.0f);
    EXPECT_EQ(screen.Dpi(), 480.0f);
    // Two more signals since the count of 3, although three setters ran in between.
    EXPECT_EQ(changes, 5);
}

// Restores an environment variable after the test.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : m_name(name) {
        const char* v = std::getenv(name);
        // Kept apart from the value, so that a variable that was set but empty is not confused
        // with one that was not set at all.
        m_had = v != nullptr;
        if (v) m_value = v;
    }
    ~EnvGuard() {
        if (m_had) setenv(m_name, m_value.c_str(), 1);
        else unsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    std::string m_value;
};

TEST(Application, DataPathFromEnvironment) {
    // The guards must exist before the first setenv, since they save the values found at
    // construction. Removing the variables one by one below then shows their order of precedence.
    EnvGuard dataDir("PS_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");
    setenv("PS_DATA_DIR", "/tmp/ps-data", 1);
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    setenv("HOME", "/home/tester", 1);
    EXPECT_EQ(Application::DefaultDataPath(), "/tmp/ps-data");
    unsetenv("PS_DATA_DIR");
    EXPECT_EQ(Application::DefaultDataPath(), "/tmp/xdg/pencil-squad");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Application::DefaultDataPath(), "/home/tester/.local/share/pencil-squad");

    Application app;
    EXPECT_EQ(app.TargetFrameRate(), -1);
    app.SetDataPath("/tmp/elsewhere");
    EXPECT_EQ(app.DataPath(), "/tmp/elsewhere");
}

}  // namespace
}  // namespace platform
