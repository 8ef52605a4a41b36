#pragma once
// Writes the remote values onto one remote config: every marked field (base class first)
// takes its key's remote text when it parses; else the last value of this run that parsed
// for that key (reported as an issue); else it keeps its value.

namespace core {
class RemoteConfig;
}

namespace services {

class FirebaseManager;

struct ConfigMapper {
    // How many fields took their key's remote text.
    static int SetRemappedData(core::RemoteConfig& config, FirebaseManager& manager);
};

}  // namespace services
