#pragma once
// The reading and writing of TypedDataModel<T>'s record, for the .cpp that instantiates a
// model (`template class core::TypedDataModel<Record>;`); the model's header declares it
// `extern template`, so the record's JSON reader and writer are compiled there only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/storage/data_model.h"
#include "platform/json/serializer.h"

namespace core {

template <class T>
std::string TypedDataModel<T>::WriteDocument() const {
    auto text = platform::json::ToText(*m_data, 2);
    return text.Text;
}

template <class T>
bool TypedDataModel<T>::ReadDocument(const std::string& text, std::string& error, std::vector<LeftOutPart>& leftOut) {
    auto loaded = ReadRecord(text, error, leftOut);
    if (!loaded) {
        if (!m_setUp) SetUp();
        return false;
    }
    m_data = std::move(loaded);
    SetUp();
    return true;
}

template <class T>
std::shared_ptr<T> TypedDataModel<T>::ReadRecord(const std::string& text, std::string& error,
                                                 std::vector<LeftOutPart>& leftOut) {
    std::string why;
    std::optional<nlohmann::json> parsed = platform::json::ParseText(text, &why);
    if (!parsed) {
        error = text.empty() ? "the document is empty" : "the document is not JSON (" + why + ")";
        return nullptr;
    }
    nlohmann::json& document = *parsed;
    // A stored null or a bare value holds no record: a failure, not an empty model.
    if (!document.is_object()) {
        error = document.is_null() ? "the document is null" : "the document is not an object";
        return nullptr;
    }
    std::vector<LeftOutPart> parts;
    LeaveOutUnreadableParts(document, parts);
    auto loaded = std::make_shared<T>();
    const auto result = platform::json::FromJson(document, *loaded);
    if (!result.Ok()) {
        error = result.Message();
        return nullptr;  // the whole text is kept aside, the parts with it
    }
    leftOut.insert(leftOut.end(), parts.begin(), parts.end());
    return loaded;
}

}  // namespace core
