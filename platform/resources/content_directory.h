#pragma once
// Where the game's shipped content lives (catalogue, resources, audio ...).
// Order: a directory set with SetContentDirectory; else $PS_CONTENT_DIR; else
// <folder of the executable>/../../content when that exists (a program in the build
// tree, build/<preset>/x); else ./content.

#include <string>

namespace platform::resources {

std::string ContentDirectory();
// Overrides the search (tests, tools); an empty string goes back to it.
void SetContentDirectory(std::string directory);

}  // namespace platform::resources
