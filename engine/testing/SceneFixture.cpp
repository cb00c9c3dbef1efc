/*
 * Gives each scene test the same starting state and records what is logged. Frames lets the
 * workers finish before every frame, so results do not hang on their speed.
 */
#include "engine/testing/SceneTest.h"

#include "engine/scene/Frame.h"

namespace Engine {

SceneTest::SceneTest() : root(Scene::Create("Test").Root()) {
    Screen::SetSize(1280, 720);
    Random::Seed(1);
    Log::SetSink([this](Log::Level level, std::string_view text) {
        logLines.emplace_back(text);
        if (level == Log::Level::Fault) faults.emplace_back(text);
    });
}

SceneTest::~SceneTest() {
    Scene::UnloadAll();
    Frames();
    // The sink captures this test, so it must go before the members are destroyed, but after the
    // last frame, whose faults still count.
    Log::SetSink({});
    EXPECT_THAT(faults, testing::IsEmpty());
}

void SceneTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Workers::WaitUntilIdle();
        RunFrame(frameSeconds);
    }
}

void SceneTest::Seconds(double seconds) { Frames(int(std::lround(seconds / frameSeconds))); }

} // namespace Engine
