/*
 * Checks how the popups replace one another, what their buttons do and how long they stay, by
 * raising clicks directly and stepping the scene with `Seconds`. The waits are set around the
 * default times: 0.3 to open, 0.3 to close and at least 0.8 for the loading popup. Where a test
 * builds a second manager, it looks dialogs up from that manager's own node, as both use the same
 * names.
 */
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

    // Initialised through `Build`, so the assets are mounted before any dialog is made, and before
    // each test body starts.
    PopupManager& popups = Build();
};

TEST_F(PopupManagerTest, TheLoadingPopupStaysForItsLeastTimeAndReportsToEveryCallerOnce) {
    int reports = 0;
    const auto report = [&] { ++reports; };
    popups.ShowLoadingPopup(0);
    Seconds(0.3);
    popups.CloseLoadingPopup(report);
    popups.CloseLoadingPopup(report);
    // This is 1.05 seconds after opening: the close began at 0.8 and ends at 1.1, so nothing is
    // reported yet. The next 0.1 passes that end.
    Seconds(0.75);
    EXPECT_EQ(reports, 0);
    Seconds(0.1);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(popups.IsAnyPopupActive());
    // With no popup up, there is nothing to wait for and the report comes within the call.
    popups.CloseLoadingPopup(report);
    EXPECT_EQ(reports, 3);

    popups.ShowLoadingPopup();
    // The default 5 seconds and the closing 0.3 put the end at 5.3, between the two checks.
    Seconds(5.2);
    EXPECT_TRUE(popups.IsLoadingPopupActive());
    Seconds(0.2);
    EXPECT_FALSE(popups.IsLoadingPopupActive());
}

TEST_F(PopupManagerTest, LeavingShowsTheLoadingPopupUntilTheLobbyTakesOverButLeavesOneThatShowsAlready) {
    Session& session = root.Add<Session>();
    popups.ShowLoadingOnExit(session);
    session.OnGameExited.Raise();
    // Well past the default duration of 5, which shows that leaving sets no automatic close.
    Seconds(10);
    EXPECT_TRUE(popups.IsLoadingPopupActive());

    popups.CloseLoadingPopup();
    Seconds(1);
    popups.ShowLoadingPopup(1);
    session.OnGameExited.Raise();
    // The popup's own 1 second and its close end at 1.3. Had leaving opened it anew, without a
    // duration, it would still be up.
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
    // Once the reconnection popup is hidden, the question below it becomes current again.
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
    // Comes before any time has passed since "Yes": hiding the question runs its waiting action at
    // once, so the leave is counted without a further step.
    popups.ShowDisconnectionPopup("Lost");
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(popups.currentActivePopup.Get(), &root["DisconnectPopup"]);

    // A popup shown again before its close has ended is no longer closing.
    popups.ShowExitGamePopup();
    Seconds(0.5);
    yes.onClick.Raise();
    // Reopening drops the leave queued by the second "Yes", so the error that then hides the
    // question finds nothing to run and the count stays at 1.
    popups.ShowExitGamePopup();
    popups.ShowInsufficientFundsError();
    Seconds(1);
    EXPECT_EQ(leaves, 1);
}

TEST_F(PopupManagerTest, NoToTheExitQuestionBringsBackTheNoticeThatEndsTheGame) {
    // The second manager covers the path where "No" hides the question without an animation.
    PopupManager& atOnce = PopupManager::Build(root, {.exitQuestionClosesAtOnce = true});
    struct Case {
        const char* name;
        PopupManager* popups;
        std::function<void(PopupManager&)> show;
        const char* notice; // what stands after the No, or nullptr
        std::function<void(PopupManager&)> meanwhile = {};
    };
    const auto lost = [](PopupManager& at) { at.ShowDisconnectionPopup("Lost"); };
    const auto server = [](PopupManager& at) { at.ShowServerError("Broken"); };
    const std::vector<Case> cases = {
        {"a lost link", &popups, lost, "DisconnectPopup"},
        {"a lost link, at once", &atOnce, lost, "DisconnectPopup"},
        {"a server's error", &popups, server, "ErrorPopup"},
        {"another device", &atOnce, [](PopupManager& at) { at.ShowAnotherDeviceError(); }, "ErrorPopup"},
        {"too little balance", &popups, [](PopupManager& at) { at.ShowInsufficientFundsError(); }, nullptr},
        {"the question asked twice", &popups, lost, "DisconnectPopup",
         [](PopupManager& at) { at.ShowExitGamePopup(); }},
        {"a new error meanwhile", &popups, lost, "ErrorPopup",
         [](PopupManager& at) {
             // The error replaces the question and clears the remembered lost link; asking again
             // then remembers the error instead.
             at.ShowServerError("Broken");
             at.ShowExitGamePopup();
         }},
        {"the loading popup meanwhile", &popups, lost, nullptr,
         [](PopupManager& at) {
             // The loading popup is no notice, yet showing it also clears the remembered one, so
             // "No" leaves nothing up.
             at.ShowLoadingPopup(0.5f);
             at.ShowExitGamePopup();
         }},
    };
    std::map<PopupManager*, int> leaves;
    for (PopupManager* at : {&popups, &atOnce}) at->onLeave.Add(at, [&leaves, at] { ++leaves[at]; });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PopupManager& at = *test.popups;
        Node& holder = at.GetNode();
        test.show(at);
        Seconds(0.5);
        at.ShowExitGamePopup();
        Seconds(0.5);
        if (test.meanwhile) test.meanwhile(at);
        Seconds(1);
        // The question has taken the notice's place, whichever case is running.
        EXPECT_FALSE(holder["DisconnectPopup"].IsActiveSelf());
        EXPECT_FALSE(holder["ErrorPopup"].IsActiveSelf());
        holder["QuitPopup"]["No"].Require<Button>().onClick.Raise();
        // Enough for the question to close and the notice to open again, 0.6 in all, so its scale
        // must be back at 1.
        Seconds(1);
        EXPECT_FALSE(at.exitGamePopup->IsActiveSelf());
        if (test.notice) {
            EXPECT_EQ(at.currentActivePopup.Get(), &holder[test.notice]);
            EXPECT_TRUE(holder[test.notice].Require<CanvasGroup>().interactable);
            EXPECT_EQ(holder[test.notice].Scale().x, 1);
        } else EXPECT_FALSE(at.IsErrorPopupActive() || holder["DisconnectPopup"].IsActiveSelf());
        // The notice's own button still leaves.
        if (!test.notice) continue;
        // The managers and their counts are shared between cases, so only the difference matters.
        // The press also clears the notice away for the next case.
        const int before = leaves[&at];
        holder[test.notice]["Ok"].Require<Button>().onClick.Raise();
        Seconds(1);
        EXPECT_EQ(leaves[&at], before + 1);
        EXPECT_FALSE(at.IsAnyPopupActive());
    }
}

TEST_F(PopupManagerTest, YesToTheExitQuestionOverALostLinkLeavesWithoutTheNotice) {
    int leaves = 0;
    popups.onLeave.Add(&popups, [&] { ++leaves; });
    popups.ShowDisconnectionPopup("Lost");
    Seconds(0.5);
    popups.ShowExitGamePopup();
    Seconds(0.5);
    // "Yes" queues only the leave, so the remembered notice is not opened again.
    root["QuitPopup"]["Yes"].Require<Button>().onClick.Raise();
    Seconds(1);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(popups.IsAnyPopupActive());
}

TEST_F(PopupManagerTest, TheExitQuestionMayCloseAtAPaceOfItsOwnWhileTheOthersKeepTheirs) {
    // With a peak of 0 there is no swell, and the close takes the 0.25 alone.
    PopupManager& own = PopupManager::Build(root, {.exitQuestionClose = PopupClose{.peak = 0, .duration = 0.25f}});
    // How long each popup stays up after its button.
    const auto close = [this](Node& popup, Button& button) {
        Seconds(0.5);
        button.onClick.Raise();
        double shown = 0;
        // Counts whole frames until the popup is hidden; the limit of 2 seconds ends the loop if
        // it never is.
        for (; popup.IsActiveSelf() && shown < 2; shown += frameSeconds) Seconds(frameSeconds);
        return shown;
    };
    struct Case {
        const char* name;
        PopupManager* popups;
        std::function<void(PopupManager&)> show;
        const char* popup;
        const char* button;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"the exit question of its own", &own, [](PopupManager& at) { at.ShowExitGamePopup(); }, "QuitPopup", "No",
         0.25},
        {"a notice beside it", &own, [](PopupManager& at) { at.ShowInsufficientFundsError(); }, "ErrorPopup", "Ok",
         0.3},
        {"the usual exit question", &popups, [](PopupManager& at) { at.ShowExitGamePopup(); }, "QuitPopup", "No", 0.3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& holder = test.popups->GetNode();
        test.show(*test.popups);
        // The tolerance of 0.02 allows for time counted in whole frames, and still tells 0.25 from
        // 0.3.
        EXPECT_NEAR(close(holder[test.popup], holder[test.popup][test.button].Require<Button>()), test.seconds, 0.02);
        EXPECT_EQ(holder[test.popup].Scale().x, 1);
    }
}

} // namespace
} // namespace Kit
