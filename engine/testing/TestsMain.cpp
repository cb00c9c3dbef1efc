/*
 * Runs the unit tests on SDL's offscreen video driver, so no display is needed.
 */
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
