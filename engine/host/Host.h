#pragma once

#include <string>

namespace Engine {

struct Program {
    std::string title;
    std::string identifier;
    std::string version;
    /// The scene to open unless the command line names another.
    std::string firstScene;
};

/// Reads the command line, starts the engine, and runs the program in a window or under the driver until it quits.
/// Returns the exit status.
int RunProgram(const Program& program, int argc, char** argv);

} // namespace Engine
