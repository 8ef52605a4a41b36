#pragma once
// A record's document with its members in the order its Visit lists them (the
// serializer's own documents are alphabetical). Leaves go through the serializer, so
// adapters and enums read back exactly as written; reactive values are written as
// {"Value", "HasValue"}. Null members are left out, as everywhere.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/serializer.h"

namespace game {

namespace ordered_json_detail {

template <class T> struct IsVector : std::false_type {};
template <class X, class A> struct IsVector<std::vector<X, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class X> struct IsOptional<std::optional<X>> : std::true_type {};
template <class T> struct IsProperty : std::false_type {};
template <class X> struct IsProperty<platform::rx::ReactiveProperty<X>> : std::true_type {};

template <class X>
nlohmann::ordered_json OrderedValue(const X& value);

struct OrderedMembers {
    nlohmann::ordered_json& Out;
    template <class X>
    void operator()(std::string_view name, const X& member) {
        nlohmann::ordered_json value = OrderedValue(member);
        if (!value.is_null()) Out[std::string(name)] = std::move(value);
    }
};

template <class X>
nlohmann::ordered_json OrderedValue(const X& value) {
    if constexpr (platform::json::HasJsonAdapter<X>) {
        return nlohmann::ordered_json::parse(platform::json::ToJson(value).dump());
    } else if constexpr (IsOptional<X>::value) {
        return value ? OrderedValue(*value) : nlohmann::ordered_json();
    } else if constexpr (IsProperty<X>::value) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        out["Value"] = OrderedValue(value.Value());
        out["HasValue"] = true;
        return out;
    } else if constexpr (IsVector<X>::value) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& element : value) out.push_back(OrderedValue(static_cast<const typename X::value_type&>(element)));
        return out;
    } else if constexpr (platform::json::Record<X>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        OrderedMembers visitor{out};
        const_cast<X&>(value).Visit(visitor);  // the visitor only reads
        return out;
    } else {
        return nlohmann::ordered_json::parse(platform::json::ToJson(value).dump());
    }
}

}  // namespace ordered_json_detail

template <class R>
nlohmann::ordered_json ToOrderedJson(const R& record) {
    return ordered_json_detail::OrderedValue(record);
}

// Indented by two blanks, one member per line; invalid UTF-8 is replaced.
template <class R>
std::string ToOrderedText(const R& record) {
    return ToOrderedJson(record).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game
