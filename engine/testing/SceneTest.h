#pragma once

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {

/// A fresh scene on a 1280 by 720 screen, and a clock that moves only when the test says so.
/// The test fails on any logged fault that it has not taken.
class SceneTest : public testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    SceneTest();
    ~SceneTest() override;

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    /// Every line logged, of any level.
    std::vector<std::string> logLines;
    Node& root;

private:
    std::vector<std::string> faults;
};

} // namespace Engine
