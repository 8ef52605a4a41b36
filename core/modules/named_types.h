#pragma once
// Settings assets that content JSON names by class: show validators and module
// installers. Each class is registered once, in its layer's type registration, under
// the name the documents use in "$type" (core/modules/named_types_register.h):
//   NamedTypes<ScriptableModuleInstaller>::Register<GiftsInstaller>("GiftsInstaller");
// A class with a Visit member also reads its fields from the document. This header
// only looks classes up, so its includers do not compile the JSON library.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/common/type_name.h"

namespace core {

namespace detail {
// The class a document names: the document itself when it is a string, else its
// "$type"; empty when it names none.
std::string NamedTypeOf(const nlohmann::json& document);
void LogUnknownNamedType(const std::string& base, const std::string& name);
}  // namespace detail

template <class Base>
class NamedTypes {
public:
    using Maker = std::shared_ptr<Base> (*)(const nlohmann::json& document);

    static std::map<std::string, Maker>& All() {
        static std::map<std::string, Maker> makers;
        return makers;
    }

    // Defined in named_types_register.h.
    template <class T>
    static void Register(const std::string& typeName);
    // Registers when constructed (a test's own class, one line next to it).
    template <class T>
    struct Registration {
        explicit Registration(const std::string& typeName) { Register<T>(typeName); }
    };

    // A document is {"$type": name, ...fields} or just the name. None (logged) for an
    // unknown name or a document that cannot be read.
    static std::shared_ptr<Base> Create(const nlohmann::json& document) {
        const std::string name = detail::NamedTypeOf(document);
        auto it = All().find(name);
        if (name.empty() || it == All().end()) {
            detail::LogUnknownNamedType(platform::TypeName<Base>(), name);
            return nullptr;
        }
        return it->second(document);
    }

private:
    template <class T>
    static std::shared_ptr<Base> Make(const nlohmann::json& document);
};

}  // namespace core
