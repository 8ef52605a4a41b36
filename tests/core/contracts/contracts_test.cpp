/*
 * Checks the small shared contracts: sorting by an optional order, analytics events and their
 * typed parameters, consent status, destination flags, sub-loader progress and the analytics
 * service that discards events. Most tests build a value and compare its text or contents
 * directly. Where an interface is under test, the calls go through a reference to it or through a
 * minimal implementation defined here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contracts/analytics_event.h"
#include "core/contracts/analytics_status.h"
#include "core/contracts/i_order.h"

namespace core {
namespace {

// The virtual destructor makes the type polymorphic, which a run-time cast from Thing to the
// unrelated IOrder needs.
struct Thing {
    virtual ~Thing() = default;
    std::string Name;
};
struct Ordered : Thing, IOrder {
    explicit Ordered(int order) : m_order(order) {}
    int32_t Order() const override { return m_order; }
    int32_t m_order;
};

TEST(OrderExtension, ObjectsWithoutOrderCountAsZero) {
    std::vector<std::shared_ptr<Thing>> items{std::make_shared<Ordered>(5), std::make_shared<Ordered>(-100),
                                              std::make_shared<Thing>()};
    // Names mark the objects so that their places can be checked after the sort. The sort keys are
    // 5, -100 and 0 for the plain one, which must therefore land in the middle.
    items[0]->Name = "5";
    items[1]->Name = "-100";
    items[2]->Name = "plain";
    OrderExtension::Sort(items);
    EXPECT_EQ(items[0]->Name, "-100");
    EXPECT_EQ(items[1]->Name, "plain");
    EXPECT_EQ(items[2]->Name, "5");
}

TEST(AnalyticsEvent, TextForm) {
    EXPECT_EQ(AnalyticsEvent("level").ToString(), "level ()");
    AnalyticsEvent e("level");
    e.AddParameter("a", 1).AddParameter("b", "x");
    // Values are quoted whatever their kind, and parameters appear in the order they were added.
    EXPECT_EQ(e.ToString(), "level (\"a\": \"1\", \"b\": \"x\")");
}

// Each value keeps its own kind: a double or a bool must not turn into an integer.
TEST(AnalyticsEvent, ParametersKeepTheKindOfTheirValue) {
    struct Case {
        const char* Name;
        AnalyticsValue Expected;
        const char* Text;
    };
    AnalyticsEvent e("level");
    // Integers of every width are stored as int64_t, and 1 << 40 would be lost in 32 bits. A float
    // widens to double; 0.25 is exact in binary, so the comparison below can be exact too.
    e.AddParameter("int", 7)
        .AddParameter("long", int64_t{1} << 40)
        .AddParameter("unsigned", 3u)
        .AddParameter("double", 1.5)
        .AddParameter("float", 0.25f)
        .AddParameter("true", true)
        .AddParameter("false", false)
        .AddParameter("text", "x")
        .AddParameter("string", std::string("y"));
    const Case cases[] = {
        {"int", int64_t{7}, "7"},
        {"long", int64_t{1} << 40, "1099511627776"},
        {"unsigned", int64_t{3}, "3"},
        {"double", 1.5, "1.5"},
        {"float", 0.25, "0.25"},
        {"true", true, "True"},
        {"false", false, "False"},
        {"text", std::string("x"), "x"},
        {"string", std::string("y"), "y"},
    };
    ASSERT_EQ(e.Parameters().size(), std::size(cases));
    for (const Case& c : cases) {
        const AnalyticsValue* value = e.Find(c.Name);
        ASSERT_NE(value, nullptr) << c.Name;
        // Comparing variants already fails on different kinds; checking the index first makes a
        // failure show that the kind was wrong and not the value.
        EXPECT_EQ(value->index(), c.Expected.index()) << c.Name;
        EXPECT_EQ(*value, c.Expected) << c.Name;
        EXPECT_EQ(ToText(*value), c.Text) << c.Name;
    }
}

TEST(AnalyticsEvent, AddingANameTwiceIsAnError) {
    AnalyticsEvent e("level");
    e.AddParameter("a", 1);
    // A repeated name is refused with an exception; it does not replace the first value.
    EXPECT_THROW(e.AddParameter("a", 2), std::invalid_argument);
}

TEST(AnalyticsStatus, AwaitingCountsAsEnabled) {
    EXPECT_TRUE(AnalyticsStatusExtension::IsEnabled(AnalyticsStatus::Enabled));
    EXPECT_TRUE(AnalyticsStatusExtension::IsEnabled(AnalyticsStatus::Awaiting));
    EXPECT_FALSE(AnalyticsStatusExtension::IsEnabled(AnalyticsStatus::Disabled));
}

}  // namespace
}  // namespace core

#include "core/contracts/i_app_sub_loader.h"
#include "core/contracts/i_level_complete_listener.h"

namespace core {
namespace {

// The least a sub-loader can be: a fixed order, a progress value the test can set, and no loader
// command. The progress is returned by reference, so subscribers follow the member itself.
class FixedSubLoader : public IAppSubLoader {
public:
    int32_t Order() const override { return 3; }
    platform::rx::IReadOnlyReactiveProperty<float>& LoadingProgress() override { return m_progress; }
    std::shared_ptr<AbstractCommand> GetLoader() override { return nullptr; }
    platform::rx::ReactiveProperty<float> m_progress{0.5f};
};

TEST(IAppSubLoader, ProgressIsObservableAndOrderSortsSubLoaders) {
    FixedSubLoader loader;
    // Lies outside the progress range, so the 0.5 seen right after subscribing must have been
    // delivered by Subscribe itself, before any change.
    float seen = -1;
    auto sub = loader.LoadingProgress().Subscribe([&](float p) { seen = p; });
    EXPECT_FLOAT_EQ(seen, 0.5f);
    loader.m_progress.SetValue(1.0f);
    EXPECT_FLOAT_EQ(seen, 1.0f);
    sub->Dispose();
    EXPECT_EQ(OrderExtension::OrderOf(&loader), 3);
}

}  // namespace
}  // namespace core

#include "core/contracts/i_analytics.h"
#include "platform/log/log.h"

namespace core {
namespace {

TEST(ZantorAnalitycsDummy, DropsEventsAndLogsConsentChanges) {
    platform::ScopedLogCapture capture;
    ZantorAnalitycsDummy dummy;
    IAnalytics& analytics = dummy;
    analytics.CustomEvent(AnalyticsEvent("level_start").AddParameter("level", 1));
    // The overload taking a name and a parameter collection is called with null, which must be
    // dropped as quietly as a full event.
    analytics.CustomEvent("x", nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    // The consent change is the one call here that leaves a log line. Awaiting is reported with
    // IsEnabled=True, in keeping with the status rule tested above.
    analytics.OnShareAnalyticsDataValueSet(AnalyticsStatus::Awaiting);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].Text,
              "core::ZantorAnalitycsDummy. OnShareAnalyticsDataValueSet: Awaiting (IsEnabled=True)");
    EXPECT_TRUE(analytics.ParametersFiller().empty());
}

TEST(AnalyticsType, CombinedFlagsMatchTheirParts) {
    EXPECT_EQ(AnalyticsType::Firebase | AnalyticsType::Appsflyer, AnalyticsType::UA);
    EXPECT_EQ(AnalyticsType::UA | AnalyticsType::Amplitude, AnalyticsType::All);
    // All covers only the three destinations combined above, so an event routed to All does not
    // carry the Facebook flag.
    EXPECT_FALSE(HasFlag(AnalyticsType::All, AnalyticsType::Facebook));
}

}  // namespace
}  // namespace core
