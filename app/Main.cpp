#include "engine/host/Host.h"

int main(int argc, char** argv) {
    return Engine::RunProgram(
        {.title = "Velvet Comet", .identifier = "casino.velvetcomet", .version = VERSION, .firstScene = "LoginScene"},
        argc, argv);
}
