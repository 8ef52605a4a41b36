#pragma once

#include <string>
#include <vector>

namespace core {

// A part of a document that could not be read and was left out of a record that was
// read all the same.
struct LeftOutPart {
    std::string What;  // where it was and why it was left out ("Items[1]: refused ...")
    std::string Text;  // its JSON text, to keep aside
};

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
    // record as it was and returns false with the message. A record may leave out parts
    // it can do without (listed in `leftOut`) and still be read.
    virtual bool ReadDocument(const std::string& text, std::string& error, std::vector<LeftOutPart>& leftOut) = 0;
};

struct IPersistenceExtensions {
    static std::string GetDefaultSaveKey(const IPersistence& persistence) { return persistence.FullName(); }
};

}  // namespace core
