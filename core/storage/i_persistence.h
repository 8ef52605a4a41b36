#pragma once

#include <string>

namespace core {

// A persistent object: a record that can be written to and read from one document.
// Its storage key is the full name of its class as the saved data knows it.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    virtual bool JustCreate() const = 0;
    virtual void SetJustCreate(bool value) = 0;

    // The class's full name ("Modules.Core.Modules.Scripts.Model.User.User").
    virtual std::string FullName() const = 0;

    // The record as its document text (indented JSON without null members).
    virtual std::string WriteDocument() const = 0;
    // Replaces the record by the one read from the text; on any error leaves the
    // record as it was and returns false with the message.
    virtual bool ReadDocument(const std::string& text, std::string& error) = 0;
};

struct IPersistenceExtensions {
    static std::string GetDefaultSaveKey(const IPersistence& persistence) { return persistence.FullName(); }
};

}  // namespace core
