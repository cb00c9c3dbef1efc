#include "kit/popups/PopupManager.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct PopupManagerTest : SceneTest {
    PopupManager& Build() {
        EXPECT_TRUE(Assets::MountBuiltIn());
        return PopupManager::Build(root);
    }

    PopupManager& popups = Build();
};

TEST_F(PopupManagerTest, TheLoadingPopupStaysForItsLeastTimeAndReportsToEveryCallerOnce) {
    int reports = 0;
    const auto report = [&] { ++reports; };
    popups.ShowLoadingPopup(0);
    Seconds(0.3);
    popups.CloseLoadingPopup(report);
    popups.CloseLoadingPopup(report);
    Seconds(0.75);
    EXPECT_EQ(reports, 0);
    Seconds(0.1);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(popups.IsAnyPopupActive());
    popups.CloseLoadingPopup(report);
    EXPECT_EQ(reports, 3);

    popups.ShowLoadingPopup();
    Seconds(5.2);
    EXPECT_TRUE(popups.IsLoadingPopupActive());
    Seconds(0.2);
    EXPECT_FALSE(popups.IsLoadingPopupActive());
}

TEST_F(PopupManagerTest, OnlyTheReconnectionPopupStandsOverAnother) {
    popups.ShowInsufficientFundsError();
    popups.ShowExitGamePopup();
    EXPECT_FALSE(root["ErrorPopup"].IsActive());
    popups.ShowReconnectionPopup(2, 5);
    EXPECT_TRUE(popups.exitGamePopup->IsActive());
    popups.CloseReconnectionPopup();
    Seconds(0.4);
    EXPECT_EQ(popups.currentActivePopup, popups.exitGamePopup);
}

} // namespace
} // namespace Kit
