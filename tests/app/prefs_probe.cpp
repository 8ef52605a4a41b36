// Prints what a prefs.json holds, for the game's end-to-end scripts.
//   prefs_probe <prefs.json> <key>              the value under the key (a string as it is)
//   prefs_probe <prefs.json> <key> <pointer>    the key's string read as a JSON document,
//                                               the value at the JSON pointer ("/Items/0/Value")
// Exit 1 (with a message) when the file, the key or the pointer is not there.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

int Fail(const std::string& why) {
    std::cerr << "prefs_probe: " << why << "\n";
    return 1;
}

void Print(const nlohmann::json& value) {
    if (value.is_string()) std::cout << value.get<std::string>() << "\n";
    else std::cout << value.dump() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return Fail("usage: prefs_probe <prefs.json> <key> [<json pointer>]");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return Fail(std::string("cannot open ") + argv[1]);
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json prefs = nlohmann::json::parse(text.str(), nullptr, false);
    if (!prefs.is_object()) return Fail(std::string(argv[1]) + " is not a JSON object");
    const auto it = prefs.find(argv[2]);
    if (it == prefs.end()) return Fail(std::string("no key ") + argv[2]);
    if (argc == 3) {
        Print(*it);
        return 0;
    }
    if (!it->is_string()) return Fail(std::string(argv[2]) + " does not hold a string");
    const nlohmann::json document = nlohmann::json::parse(it->get<std::string>(), nullptr, false);
    if (document.is_discarded()) return Fail(std::string(argv[2]) + " does not hold a JSON document");
    try {
        const nlohmann::json::json_pointer pointer(argv[3]);
        if (!document.contains(pointer)) return Fail(std::string("no ") + argv[3] + " in " + argv[2]);
        Print(document.at(pointer));
    } catch (const nlohmann::json::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
