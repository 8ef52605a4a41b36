#pragma once
// Adds the ads installer to the project (after the analytics, whose ad-revenue loggers the
// adapter reports to).

#include <functional>
#include <optional>
#include <string>

namespace core {
class ProjectContext;
}

namespace services {

void RegisterAds(core::ProjectContext& project,
                 const std::function<std::optional<std::string>(const std::string&)>& readResource,
                 const std::string& network);

}  // namespace services
