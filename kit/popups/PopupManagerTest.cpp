#include "kit/popups/PopupManager.h"

#include "engine/testing/SceneTest.h"
#include "kit/session/Session.h"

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

TEST_F(PopupManagerTest, LeavingShowsTheLoadingPopupUntilTheLobbyTakesOverButLeavesOneThatShowsAlready) {
    Session& session = root.Add<Session>();
    popups.ShowLoadingOnExit(session);
    session.OnGameExited.Raise();
    Seconds(10);
    EXPECT_TRUE(popups.IsLoadingPopupActive());

    popups.CloseLoadingPopup();
    Seconds(1);
    popups.ShowLoadingPopup(1);
    session.OnGameExited.Raise();
    Seconds(1.6);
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

TEST_F(PopupManagerTest, WhatAClosingPopupWasToDoHappensEvenWhenAnotherPushesItAside) {
    int leaves = 0;
    popups.onLeave.Add(&popups, [&] { ++leaves; });
    Button& yes = root["QuitPopup"]["Yes"].Require<Button>();
    popups.ShowExitGamePopup();
    Seconds(0.5);
    yes.onClick.Raise();
    popups.ShowDisconnectionPopup("Lost");
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(popups.currentActivePopup.Get(), &root["DisconnectPopup"]);

    // A popup shown again before its close has ended is no longer closing.
    popups.ShowExitGamePopup();
    Seconds(0.5);
    yes.onClick.Raise();
    popups.ShowExitGamePopup();
    popups.ShowInsufficientFundsError();
    Seconds(1);
    EXPECT_EQ(leaves, 1);
}

} // namespace
} // namespace Kit
