/*
 * Sorts its own copy of the list by Order(), then runs it: orders 0, -10, 0 install second, first,
 * third.
 */
#include "platform/di/installer.h"

#include <algorithm>

namespace platform::di {

void InstallAll(Container& container, std::vector<Installer*> installers) {
    std::stable_sort(installers.begin(), installers.end(),
                     [](const Installer* a, const Installer* b) { return a->Order() < b->Order(); });
    for (Installer* installer : installers) installer->InstallBindings(container);
}

}  // namespace platform::di
