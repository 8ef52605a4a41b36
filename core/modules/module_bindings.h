#pragma once

namespace platform::di {
class Container;
}

namespace core {

// The modules framework's scene loader, load commands, show and hide operations and
// their signals, bound into the project container (MetaCoreInstaller calls it).
void BindModuleOperations(platform::di::Container& c);

}  // namespace core
