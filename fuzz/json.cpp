// The platform JSON layer: malformed text, deep nesting, records of every member kind,
// "$type" names chosen by the input. What reads cleanly must write and read back the same.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/json/json.h"

namespace {

// The values leave a gap, so a number such as 3 lies between the enumerators yet names none of
// them.
enum class Kind { A = 0, B = 1, C = 7 };

struct Leaf {
    int Number = 0;
    float Ratio = 0.5f;
    std::string Name;
    template <class V>
    void Visit(V& v) {
        v("Number", Number);
        v("Ratio", Ratio);
        v("Name", Name);
    }
};

// Visit is a template and so cannot be virtual: through a Shape pointer it would reach only Id.
// The members of a derived type are reached by way of its entry in Registry().
struct Shape {
    virtual ~Shape() = default;
    std::string Id;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }
};
struct Circle : Shape {
    double Radius = 1.0;
    template <class V>
    void Visit(V& v) {
        // This Visit hides the base one, so Id has to be passed on here. Without the call Id would
        // be missing from both written texts alike, and the comparison at the end would not
        // notice.
        Shape::Visit(v);
        v("Radius", Radius);
    }
};
struct Square : Shape {
    std::vector<Leaf> Corners;
    template <class V>
    void Visit(V& v) {
        Shape::Visit(v);
        v("Corners", Corners);
    }
};

// A new member must also be named in Visit. One left out is neither read nor written, and the
// round trip still passes.
struct Document {
    bool Flag = false;
    int8_t Small = 0;
    uint16_t Unsigned = 0;
    int64_t Big = 0;
    uint64_t Huge = 0;
    double Real = 0.0;
    Kind Choice = Kind::A;
    std::string Text;
    std::vector<int> Numbers;
    std::vector<std::vector<std::string>> Nested;
    std::map<std::string, Leaf> ByName;
    std::map<int, float> ById;
    std::optional<Leaf> Maybe;
    platform::rx::ReactiveProperty<int> Reactive{0};
    std::shared_ptr<Shape> One;
    std::vector<std::shared_ptr<Shape>> Many;
    template <class V>
    void Visit(V& v) {
        v("Flag", Flag);
        v("Small", Small);
        v("Unsigned", Unsigned);
        v("Big", Big);
        v("Huge", Huge);
        v("Real", Real);
        v("Choice", Choice);
        v("Text", Text);
        v("Numbers", Numbers);
        v("Nested", Nested);
        v("ByName", ByName);
        v("ById", ById);
        v("Maybe", Maybe);
        v("Reactive", Reactive);
        v("One", One);
        v("Many", Many);
    }
};

// Built once, on the first call, and handed to each read and write below, so both directions know
// the same names. Circle and Square are registered with Shape as their base, the type that One and
// Many point to.
platform::json::TypeRegistry& Registry() {
    static platform::json::TypeRegistry registry = [] {
        platform::json::TypeRegistry r;
        r.Register<Shape>("Fuzz.Shape", "Fuzz");
        r.Register<Circle, Shape>("Fuzz.Circle", "Fuzz");
        r.Register<Square, Shape>("Fuzz.Square", "Fuzz");
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    nlohmann::json parsed;
    platform::json::Result parseResult;
    // This result does not decide whether the typed read below runs; the generic parser and writer
    // simply get the same input first.
    if (platform::json::Parse(text, parsed, parseResult)) (void)platform::json::Dump(parsed, 2);

    Document document;
    // Input that is refused ends the run here quietly; only a clean read carries the promise to
    // write and read back.
    if (!platform::json::FromText(text, document, Registry()).Ok()) return 0;
    const platform::json::TextResult written = platform::json::ToText(document, -1, Registry());
    if (!written.Ok()) fuzz::Fail("a document that read cleanly cannot be written: " + written.Message());
    Document again;
    const platform::json::Result reread = platform::json::FromText(written.Text, again, Registry());
    if (!reread.Ok()) fuzz::Fail("a written document does not read back: " + reread.Message());
    // The two written texts are compared, not the input, whose spacing or member order may differ
    // from the writer's. Both writes pass the same -1, so layout cannot cause a mismatch.
    if (platform::json::ToText(again, -1, Registry()).Text != written.Text)
        fuzz::Fail("a document changes when it is written and read again");
    return 0;
}
