/*
 * Hands the arguments after the program name to RunMaskTool and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/masktool/cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tools::masktool::RunMaskTool(args, std::cout, std::cerr);
}
