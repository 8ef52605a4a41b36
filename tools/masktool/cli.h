#pragma once
// The masktool command line, callable from tests: arguments without the program name,
// messages to `out` and `err`. Returns the exit code (0 done, 1 failed, 2 bad usage).

#include <ostream>
#include <string>
#include <vector>

namespace tools::masktool {

// What `masktool --help` prints.
std::string HelpText();

int RunMaskTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools::masktool
