#pragma once
// Records to and from JSON without reflection. A record lists its members once:
//
//   struct Progress {
//       std::vector<std::shared_ptr<IItem>> Items;
//       int CurrentLevelIndex = 0;
//       template <class V> void Visit(V& v) { v("Items", Items); v("CurrentLevelIndex", CurrentLevelIndex); }
//   };
//
// The same Visit serves reading and writing: the writer hands each member over as a
// const reference, so writing a const record through a non-const Visit never changes
// it. (A record may also declare `Visit(V&) const` for writing.)
//
// Rules: members whose value is null (empty optional or pointer) are left out when
// writing; members missing from a document, or null there, keep their current
// (default) value; unknown members are ignored. Containers that are present replace
// what the member held. Enums are written as their integer.
//
// Bad data never throws: a member that cannot be read (wrong kind, out of range,
// refused "$type") keeps its value and adds an error to the Result; the rest of the
// document is still read. An element of a vector or map that cannot be read is left
// out. So a Result that is not Ok means "some of it was refused", and the caller
// decides whether the partly read object is good enough.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/json_adapter.h"
#include "platform/json/type_registry.h"
#include "platform/log/log.h"
#include "platform/rx/reactive_property.h"

namespace platform::json {

namespace detail {

struct ProbeVisitor {
    template <class X>
    void operator()(std::string_view, X&) {}
};

template <class T> struct IsVector : std::false_type {};
template <class X, class A> struct IsVector<std::vector<X, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class X, class C, class A> struct IsMap<std::map<K, X, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class X> struct IsOptional<std::optional<X>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class X> struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};
template <class T> struct IsProperty : std::false_type {};
template <class X> struct IsProperty<rx::ReactiveProperty<X>> : std::true_type {};

template <class T> inline constexpr bool kAlwaysFalse = false;

template <class T, class B>
void* UpcastTo(void* object) {
    return static_cast<B*>(static_cast<T*>(object));
}

}  // namespace detail

template <class T>
concept Record = requires(T& t, detail::ProbeVisitor& v) { t.Visit(v); };

template <class T>
concept HasJsonAdapter = requires(const T& c, T& m, const nlohmann::json& j, std::string& e) {
    { JsonAdapter<T>::Write(c) } -> std::convertible_to<nlohmann::json>;
    { JsonAdapter<T>::Read(j, m, e) } -> std::convertible_to<bool>;
};

class Result {
public:
    bool Ok() const { return m_errors.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::vector<std::string>& Errors() const { return m_errors; }
    // Every error, joined by "; " (empty when Ok).
    std::string Message() const;
    // Keeps the first few dozen; a corrupt file should not build a huge message.
    void AddError(std::string error);

private:
    std::vector<std::string> m_errors;
    size_t m_dropped = 0;
};

struct TextResult : Result {
    std::string Text;
};

namespace detail {

// Where in the document the reader or writer is, for messages ("Items[2].Amount").
class Path {
public:
    void Push(std::string segment) { m_segments.push_back(std::move(segment)); }
    void Pop() { m_segments.pop_back(); }
    std::string Text() const;

    class Scope {
    public:
        Scope(Path& path, std::string segment) : m_path(path) { m_path.Push(std::move(segment)); }
        ~Scope() { m_path.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Path& m_path;
    };
    static std::string Member(std::string_view name) { return "." + std::string(name); }
    static std::string Index(size_t i) { return "[" + std::to_string(i) + "]"; }
    static std::string Key(std::string_view key) { return "[\"" + std::string(key) + "\"]"; }

private:
    std::vector<std::string> m_segments;
};

// Floats are written through their shortest decimal form, so 0.1f is saved as 0.1
// rather than as the double nearest to the float.
nlohmann::json FloatToJson(float value);
std::string KindOf(const nlohmann::json& value);

template <class I>
bool InRange(int64_t v) {
    if constexpr (std::is_signed_v<I>)
        return v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
               v <= static_cast<int64_t>(std::numeric_limits<I>::max());
    else
        return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<I>::max());
}
template <class I>
bool InRange(uint64_t v) {
    return v <= static_cast<uint64_t>(std::numeric_limits<I>::max());
}

template <class K>
std::string KeyToString(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>)
        return std::to_string(key);
    else
        static_assert(kAlwaysFalse<K>, "json: map keys must be strings or integers");
}

template <class K>
bool KeyFromString(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, key);
        return ec == std::errc() && ptr == end;
    }
}

class MemberWriter;
class MemberReader;

}  // namespace detail

class Writer {
public:
    Writer(const TypeRegistry& registry, Result& result) : m_registry(registry), m_result(result) {}

    template <class X>
    nlohmann::json Write(const X& value);
    // The members of a record into `out` (an object).
    template <class R>
    void WriteMembers(const R& record, nlohmann::json& out);
    template <class X>
    void WriteMember(std::string_view name, const X& member, nlohmann::json& out);

    void Fail(std::string_view message);
    const TypeRegistry& Registry() const { return m_registry; }

private:
    template <class B>
    nlohmann::json WritePointer(const std::shared_ptr<B>& pointer);

    const TypeRegistry& m_registry;
    Result& m_result;
    detail::Path m_path;
};

class Reader {
public:
    // Deeper documents are refused (self-nesting records via pointers could
    // otherwise run the stack out on hostile data).
    static constexpr int kMaxDepth = 128;

    Reader(const TypeRegistry& registry, Result& result) : m_registry(registry), m_result(result) {}

    // False when `in` could not be read; `value` then is as it was.
    template <class X>
    bool Read(const nlohmann::json& in, X& value);
    // The members of a record from `in` (an object).
    template <class R>
    void ReadMembers(const nlohmann::json& in, R& record);
    template <class X>
    void ReadMember(std::string_view name, const nlohmann::json& in, X& member);

    void Fail(std::string_view message);
    const TypeRegistry& Registry() const { return m_registry; }

private:
    template <class B>
    bool ReadPointer(const nlohmann::json& in, std::shared_ptr<B>& pointer);
    template <class I>
    bool ReadInteger(const nlohmann::json& in, I& value);
    template <class I>
    static std::string RangeText() {
        // Unary + prints 8-bit types as numbers.
        return Str("an integer from ", +std::numeric_limits<I>::min(), " to ", +std::numeric_limits<I>::max());
    }
    bool Mismatch(std::string_view expected, const nlohmann::json& in);
    // Counts nesting for the depth limit.
    class Depth {
    public:
        explicit Depth(Reader& reader) : m_reader(reader) { ++m_reader.m_depth; }
        ~Depth() { --m_reader.m_depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        bool TooDeep() const { return m_reader.m_depth > kMaxDepth; }

    private:
        Reader& m_reader;
    };

    const TypeRegistry& m_registry;
    Result& m_result;
    detail::Path m_path;
    int m_depth = 0;
};

namespace detail {

class MemberWriter {
public:
    MemberWriter(Writer& writer, nlohmann::json& out) : m_writer(writer), m_out(out) {}
    template <class X>
    void operator()(std::string_view name, const X& member) {
        m_writer.WriteMember(name, member, m_out);
    }

private:
    Writer& m_writer;
    nlohmann::json& m_out;
};

class MemberReader {
public:
    MemberReader(Reader& reader, const nlohmann::json& in) : m_reader(reader), m_in(in) {}
    template <class X>
    void operator()(std::string_view name, X& member) {
        m_reader.ReadMember(name, m_in, member);
    }

private:
    Reader& m_reader;
    const nlohmann::json& m_in;
};

}  // namespace detail

// ---- Writer ----------------------------------------------------------------

template <class R>
void Writer::WriteMembers(const R& record, nlohmann::json& out) {
    detail::MemberWriter visitor(*this, out);
    if constexpr (requires { record.Visit(visitor); })
        record.Visit(visitor);
    else
        const_cast<R&>(record).Visit(visitor);  // MemberWriter only reads what it is given
}

template <class X>
void Writer::WriteMember(std::string_view name, const X& member, nlohmann::json& out) {
    detail::Path::Scope scope(m_path, detail::Path::Member(name));
    nlohmann::json value = Write(member);
    if (!value.is_null()) out[std::string(name)] = std::move(value);
}

template <class X>
nlohmann::json Writer::Write(const X& value) {
    if constexpr (HasJsonAdapter<X>) {
        return JsonAdapter<X>::Write(value);
    } else if constexpr (std::is_same_v<X, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<X>) {
        return static_cast<std::underlying_type_t<X>>(value);
    } else if constexpr (std::is_integral_v<X>) {
        return value;
    } else if constexpr (std::is_same_v<X, float>) {
        return detail::FloatToJson(value);
    } else if constexpr (std::is_floating_point_v<X>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<X, std::string>) {
        return value;
    } else if constexpr (detail::IsOptional<X>::value) {
        return value ? Write(*value) : nlohmann::json();
    } else if constexpr (detail::IsProperty<X>::value) {
        nlohmann::json out = nlohmann::json::object();
        {
            detail::Path::Scope scope(m_path, ".Value");
            out["Value"] = Write(value.Value());
        }
        out["HasValue"] = true;
        return out;
    } else if constexpr (detail::IsSharedPtr<X>::value) {
        return WritePointer(value);
    } else if constexpr (detail::IsVector<X>::value) {
        nlohmann::json out = nlohmann::json::array();
        size_t i = 0;
        for (const auto& element : value) {
            detail::Path::Scope scope(m_path, detail::Path::Index(i++));
            out.push_back(Write(static_cast<const typename X::value_type&>(element)));
        }
        return out;
    } else if constexpr (detail::IsMap<X>::value) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, element] : value) {
            std::string text = detail::KeyToString(key);
            detail::Path::Scope scope(m_path, detail::Path::Key(text));
            out[text] = Write(element);
        }
        return out;
    } else if constexpr (Record<X>) {
        nlohmann::json out = nlohmann::json::object();
        WriteMembers(value, out);
        return out;
    } else {
        static_assert(detail::kAlwaysFalse<X>, "json: this member type has no JSON form (add Visit or a JsonAdapter)");
    }
}

template <class B>
nlohmann::json Writer::WritePointer(const std::shared_ptr<B>& pointer) {
    if (!pointer) return nullptr;
    if constexpr (!std::is_polymorphic_v<B>) {
        return Write(*pointer);
    } else {
        const std::type_info& actual = typeid(*pointer);
        if constexpr (!std::is_abstract_v<B>) {
            if (actual == typeid(B)) return Write(*pointer);
        }
        const TypeEntry* entry = m_registry.Find(actual);
        if (!entry) {
            Fail(Str("class ", CppTypeName(actual), " is not registered, so it cannot be written as a ",
                     m_registry.NameOf(typeid(B)), " (left out)"));
            return nullptr;
        }
        nlohmann::json out = nlohmann::json::object();
        out["$type"] = entry->QualifiedName();
        entry->WriteMembers(dynamic_cast<const void*>(pointer.get()), out, *this);
        return out;
    }
}

// ---- Reader ----------------------------------------------------------------

template <class R>
void Reader::ReadMembers(const nlohmann::json& in, R& record) {
    detail::MemberReader visitor(*this, in);
    record.Visit(visitor);
}

template <class X>
void Reader::ReadMember(std::string_view name, const nlohmann::json& in, X& member) {
    auto it = in.find(name);
    if (it == in.end()) return;
    detail::Path::Scope scope(m_path, detail::Path::Member(name));
    Read(*it, member);
}

template <class I>
bool Reader::ReadInteger(const nlohmann::json& in, I& value) {
    if (in.is_number_unsigned()) {
        const auto v = in.get<uint64_t>();
        if (!detail::InRange<I>(v)) return Mismatch(RangeText<I>(), in);
        value = static_cast<I>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<int64_t>();
        if (!detail::InRange<I>(v)) return Mismatch(RangeText<I>(), in);
        value = static_cast<I>(v);
        return true;
    }
    if (in.is_number_float()) {
        // 3.0 is an integer that went through a float somewhere; 3.5 is not.
        const double d = in.get<double>();
        const double low = static_cast<double>(std::numeric_limits<I>::min());
        const double high = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
        if (!std::isfinite(d) || std::trunc(d) != d || d < low || d >= high) return Mismatch("an integer", in);
        value = static_cast<I>(d);
        return true;
    }
    return Mismatch("an integer", in);
}

template <class X>
bool Reader::Read(const nlohmann::json& in, X& value) {
    if (in.is_null()) {
        if constexpr (detail::IsOptional<X>::value || detail::IsSharedPtr<X>::value) value.reset();
        return true;
    }
    if constexpr (HasJsonAdapter<X>) {
        X parsed = value;
        std::string error;
        if (!JsonAdapter<X>::Read(in, parsed, error)) {
            Fail(error.empty() ? "cannot be read" : error);
            return false;
        }
        value = std::move(parsed);
        return true;
    } else if constexpr (std::is_same_v<X, bool>) {
        if (!in.is_boolean()) return Mismatch("a boolean", in);
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<X>) {
        std::underlying_type_t<X> raw{};
        if (!ReadInteger(in, raw)) return false;
        value = static_cast<X>(raw);
        return true;
    } else if constexpr (std::is_integral_v<X>) {
        return ReadInteger(in, value);
    } else if constexpr (std::is_floating_point_v<X>) {
        if (!in.is_number()) return Mismatch("a number", in);
        const double d = in.get<double>();
        if constexpr (std::is_same_v<X, float>) {
            // Beyond this a float would hold infinity, which has no JSON form to write back.
            // The shortest text of the largest float reads a little above it; anything below
            // the midpoint to the next power of two still rounds to it.
            constexpr double kRoundsToFloatMax = 0x1.ffffffp127;
            constexpr double kFloatMax = std::numeric_limits<float>::max();
            if (!std::isfinite(d) || std::fabs(d) >= kRoundsToFloatMax) return Mismatch("a number within float range", in);
            value = static_cast<float>(std::clamp(d, -kFloatMax, kFloatMax));
        } else {
            if (!std::isfinite(d)) return Mismatch("a finite number", in);
            value = static_cast<X>(d);
        }
        return true;
    } else if constexpr (std::is_same_v<X, std::string>) {
        if (!in.is_string()) return Mismatch("a string", in);
        value = in.get_ref<const std::string&>();
        return true;
    } else if constexpr (detail::IsOptional<X>::value) {
        typename X::value_type parsed = value ? *value : typename X::value_type{};
        if (!Read(in, parsed)) return false;
        value = std::move(parsed);
        return true;
    } else if constexpr (detail::IsProperty<X>::value) {
        if (!in.is_object()) return Mismatch("an object with \"Value\"", in);
        auto it = in.find("Value");
        if (it == in.end()) return true;
        detail::Path::Scope scope(m_path, ".Value");
        std::remove_cvref_t<decltype(value.Value())> parsed = value.Value();
        if (!Read(*it, parsed)) return false;
        value.SetValue(std::move(parsed));
        return true;
    } else if constexpr (detail::IsSharedPtr<X>::value) {
        return ReadPointer(in, value);
    } else if constexpr (detail::IsVector<X>::value) {
        if (!in.is_array()) return Mismatch("an array", in);
        Depth depth(*this);
        if (depth.TooDeep()) return Fail("nested too deeply"), false;
        X parsed;
        parsed.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            detail::Path::Scope scope(m_path, detail::Path::Index(i));
            typename X::value_type element{};
            if (Read(in[i], element)) parsed.push_back(std::move(element));
        }
        value = std::move(parsed);
        return true;
    } else if constexpr (detail::IsMap<X>::value) {
        if (!in.is_object()) return Mismatch("an object", in);
        Depth depth(*this);
        if (depth.TooDeep()) return Fail("nested too deeply"), false;
        X parsed;
        for (const auto& [text, element] : in.items()) {
            detail::Path::Scope scope(m_path, detail::Path::Key(text));
            typename X::key_type key{};
            if (!detail::KeyFromString(text, key)) {
                Fail("key is not an integer");
                continue;
            }
            typename X::mapped_type item{};
            if (Read(element, item)) parsed.emplace(std::move(key), std::move(item));
        }
        value = std::move(parsed);
        return true;
    } else if constexpr (Record<X>) {
        if (!in.is_object()) return Mismatch("an object", in);
        Depth depth(*this);
        if (depth.TooDeep()) return Fail("nested too deeply"), false;
        ReadMembers(in, value);
        return true;
    } else {
        static_assert(detail::kAlwaysFalse<X>, "json: this member type has no JSON form (add Visit or a JsonAdapter)");
    }
}

template <class B>
bool Reader::ReadPointer(const nlohmann::json& in, std::shared_ptr<B>& pointer) {
    static_assert(!std::is_const_v<B>, "json: cannot read into a pointer to const");
    if (!in.is_object()) {
        if constexpr (!std::is_polymorphic_v<B> && !Record<B>) {
            // A plain value behind a pointer (shared_ptr<int>).
            auto parsed = std::make_shared<B>();
            if (!Read(in, *parsed)) return false;
            pointer = std::move(parsed);
            return true;
        }
        return Mismatch("an object", in);
    }
    auto typeIt = in.find("$type");
    if (typeIt == in.end()) {
        if constexpr (std::is_abstract_v<B>) {
            Fail(Str("has no \"$type\", and ", m_registry.NameOf(typeid(B)), " cannot be created itself"));
            return false;
        } else {
            Depth depth(*this);
            if (depth.TooDeep()) return Fail("nested too deeply"), false;
            auto parsed = std::make_shared<B>();
            if (!Read(in, *parsed)) return false;
            pointer = std::move(parsed);
            return true;
        }
    }
    if (!typeIt->is_string()) return Fail("\"$type\" must be a string"), false;
    const std::string& name = typeIt->get_ref<const std::string&>();
    const TypeEntry* entry = m_registry.FindByName(name);
    if (!entry) {
        Fail(Str("refused unknown \"$type\" '", name, "'"));
        return false;
    }
    if (!m_registry.IsA(*entry, typeid(B))) {
        Fail(Str("refused \"$type\" '", name, "': it is not a ", m_registry.NameOf(typeid(B))));
        return false;
    }
    Depth depth(*this);
    if (depth.TooDeep()) return Fail("nested too deeply"), false;
    std::shared_ptr<void> object = entry->Create();
    entry->ReadMembers(in, object.get(), *this);
    void* asBase = m_registry.Upcast(*entry, typeid(B), object.get());
    // Shares ownership with the created object, so it is destroyed as what it is.
    pointer = std::shared_ptr<B>(std::move(object), static_cast<B*>(asBase));
    return true;
}

// The members most records have are read and written once, in serializer.cpp, instead of
// in every file that reads or writes a record.
#define PS_JSON_FOR_EACH_COMMON_MEMBER(M) \
    M(bool) M(int) M(int64_t) M(float) M(double) M(std::string) M(std::optional<std::string>) \
    M(std::vector<int>) M(std::vector<std::string>)
#define PS_JSON_COMMON_MEMBER(X)                                                            \
    extern template nlohmann::json Writer::Write<X>(const X&);                              \
    extern template void Writer::WriteMember<X>(std::string_view, const X&, nlohmann::json&); \
    extern template bool Reader::Read<X>(const nlohmann::json&, X&);                         \
    extern template void Reader::ReadMember<X>(std::string_view, const nlohmann::json&, X&);
PS_JSON_FOR_EACH_COMMON_MEMBER(PS_JSON_COMMON_MEMBER)
#undef PS_JSON_COMMON_MEMBER
extern template bool Reader::ReadInteger<int>(const nlohmann::json&, int&);

// ---- Entry points ----------------------------------------------------------

// Errors (an unregistered class behind a pointer) go into `result`.
template <class T>
nlohmann::json ToJson(const T& value, Result& result, const TypeRegistry& registry = TypeRegistry::Default()) {
    Writer writer(registry, result);
    return writer.Write(value);
}

void LogWriteErrors(const Result& result);

// Errors are logged.
template <class T>
nlohmann::json ToJson(const T& value, const TypeRegistry& registry = TypeRegistry::Default()) {
    Result result;
    nlohmann::json out = ToJson(value, result, registry);
    LogWriteErrors(result);
    return out;
}

// Reads `in` into `value` (see the rules at the top). Never throws on bad data.
template <class T>
Result FromJson(const nlohmann::json& in, T& value, const TypeRegistry& registry = TypeRegistry::Default()) {
    Result result;
    try {
        Reader reader(registry, result);
        reader.Read(in, value);
    } catch (const std::exception& e) {
        result.AddError(Str("unexpected failure while reading: ", e.what()));
    }
    return result;
}

// `indent` < 0 writes one compact line. Invalid UTF-8 in strings is replaced.
std::string Dump(const nlohmann::json& value, int indent);

// Documents nested deeper than this are refused when parsed: printing, comparing or
// reading one would recurse once per level and could run the stack out.
inline constexpr int kMaxDocumentDepth = Reader::kMaxDepth;

// The one way the game turns JSON text into a document (content, configs, remote
// values): none, with the reason in `why`, when the text is malformed or nested deeper
// than kMaxDocumentDepth. Never throws.
std::optional<nlohmann::json> ParseText(std::string_view text, std::string* why = nullptr);
// The same for record reading: false with the reason added to `result`.
bool Parse(std::string_view text, nlohmann::json& out, Result& result);

template <class T>
TextResult ToText(const T& value, int indent = -1, const TypeRegistry& registry = TypeRegistry::Default()) {
    TextResult result;
    result.Text = Dump(ToJson(value, result, registry), indent);
    return result;
}

// Malformed text leaves `value` untouched.
template <class T>
Result FromText(std::string_view text, T& value, const TypeRegistry& registry = TypeRegistry::Default()) {
    Result result;
    nlohmann::json parsed;
    if (!Parse(text, parsed, result)) return result;
    return FromJson(parsed, value, registry);
}

// ---- Registration ----------------------------------------------------------

template <class T, class... Bases>
bool TypeRegistry::Register(std::string fullName, std::string library) {
    static_assert(Record<T>, "json: a registered class needs Visit");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "json: a registered class must be creatable with its default constructor");
    static_assert((std::is_base_of_v<Bases, T> && ...), "json: every listed base must be a base of the class");
    TypeEntry entry;
    entry.FullName = std::move(fullName);
    entry.Library = std::move(library);
    entry.Type = typeid(T);
    (entry.Bases.push_back(TypeEntry::Base{std::type_index(typeid(Bases)), &detail::UpcastTo<T, Bases>}), ...);
    entry.Create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    entry.WriteMembers = [](const void* object, nlohmann::json& out, Writer& writer) {
        writer.WriteMembers(*static_cast<const T*>(object), out);
    };
    entry.ReadMembers = [](const nlohmann::json& in, void* object, Reader& reader) {
        reader.ReadMembers(in, *static_cast<T*>(object));
    };
    return Add(std::move(entry));
}

}  // namespace platform::json
