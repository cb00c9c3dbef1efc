/*
 * Hands the program's settings and arguments to the engine's runner.
 */
#include "engine/host/Host.h"

int main(int argc, char** argv) {
    return Engine::RunProgram(
        {.title = "Velquora", .identifier = "casino.velquora", .version = VERSION, .firstScene = "LoginScene"}, argc,
        argv);
}
