/*
 * Checks that FollowFullscreen calls back once at the start, then on each report, and no more once
 * its owner is destroyed.
 */
#include "kit/widgets/FollowFullscreen.h"

#include "core/api/GameLauncherManager.h"
#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

using FollowFullscreenTest = SceneTest;
using Platform::Api::GameLauncherManager;

TEST_F(FollowFullscreenTest, ShowsTheStateNowAndEachReportWhileItsOwnerLives) {
    Screen::SetFullscreen(true);
    for (const auto& [readsNow, first] : {std::pair{true, true}, {false, false}}) {
        Node& owner = root.AddChild("Owner");
        std::vector<bool> shown;
        FollowFullscreen(&owner, [&shown](bool fullscreen) { shown.push_back(fullscreen); }, readsNow);
        GameLauncherManager::OnFullscreenStateChanged.Raise(false);
        GameLauncherManager::OnFullscreenStateChanged.Raise(true);
        owner.Destroy();
        Frames();
        GameLauncherManager::OnFullscreenStateChanged.Raise(false);
        // With the window full screen, a true readsNow gives {true, false, true} and a false one
        // {false, false, true}; the report after the destruction adds nothing.
        EXPECT_EQ(shown, (std::vector<bool>{first, false, true})) << readsNow;
    }
    Screen::SetFullscreen(false);
}

} // namespace
} // namespace Kit
