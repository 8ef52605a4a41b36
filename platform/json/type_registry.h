#pragma once
// The classes that saved data may name in "$type". Device data is not trusted: a
// "$type" is only honoured when it names a class registered here that is the
// declared type of the member or derives from it.
//
// Register each class once, in its layer's type registration (a .cpp, so only that file
// instantiates the class's reader and writer; see README.md):
//   TypeRegistry::Default().Register<CoinsCurrency, ICurrency>(
//       "Modules.Core.Modules.Scripts.Model.User.Items.CoinsCurrency", "Core.Modules");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::json {

class Writer;
class Reader;

struct TypeEntry {
    struct Base {
        std::type_index Type;
        // Turns a pointer to the registered class into a pointer to this base.
        void* (*Upcast)(void*);
    };

    std::string FullName;
    std::string Library;
    std::type_index Type = typeid(void);
    // The listed (direct or indirect) bases the class may be stored through.
    std::vector<Base> Bases;
    // A new default object; the pointer points at the registered class itself.
    std::function<std::shared_ptr<void>()> Create;
    // Members of an object of exactly this class, into/from a JSON object.
    std::function<void(const void* object, nlohmann::json& out, Writer& writer)> WriteMembers;
    std::function<void(const nlohmann::json& in, void* object, Reader& reader)> ReadMembers;

    // "Full.Name, Library", the written form of "$type".
    std::string QualifiedName() const { return FullName + ", " + Library; }
};

class TypeRegistry {
public:
    // The one the game registers into and ToJson/FromJson use unless given another.
    static TypeRegistry& Default();

    // T needs Visit, a default constructor, and every base through which it is
    // stored listed in `Bases` (a base's own registered bases are followed too).
    // Defined in serializer.h. False (and logged) if the name or class is taken.
    template <class T, class... Bases>
    bool Register(std::string fullName, std::string library);
    bool Add(TypeEntry entry);

    const TypeEntry* Find(std::type_index type) const;
    // Accepts "Full.Name, Library" (extra ", Version=..." parts are ignored) and a
    // bare "Full.Name"; a library that is given must match.
    const TypeEntry* FindByName(std::string_view typeName) const;

    // Whether `entry`'s class is `type` or derives from it through listed bases.
    bool IsA(const TypeEntry& entry, std::type_index type) const;
    // `object` (of `entry`'s class) as a pointer to its `type` part; null if not IsA.
    void* Upcast(const TypeEntry& entry, std::type_index type, void* object) const;

    // For messages: the registered full name, else the C++ name.
    std::string NameOf(std::type_index type) const;
    size_t Count() const { return m_entries.size(); }

private:
    std::vector<TypeEntry> m_entries;
    std::map<std::string, size_t, std::less<>> m_byName;
    std::map<std::type_index, size_t> m_byType;
};

// The readable C++ name of a type, for messages.
std::string CppTypeName(std::type_index type);

// Registers T in the default registry when constructed (a test's own class, one line
// next to it).
template <class T, class... Bases>
struct TypeRegistration {
    TypeRegistration(std::string fullName, std::string library) {
        TypeRegistry::Default().Register<T, Bases...>(std::move(fullName), std::move(library));
    }
};

}  // namespace platform::json

// Register's body needs the reader and writer.
#include "platform/json/serializer.h"
