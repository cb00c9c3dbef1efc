#include "core/launch/IGameLauncherManager.h"
#include "core/ui/ViewsTest.h"
#include "core/ui/popups/ConfirmPopupView.h"
#include "core/ui/popups/ErrorPopupView.h"
#include "core/ui/popups/ToastView.h"

namespace Platform::Core {
namespace {

using Manager = ViewsTest;

std::string TextAt(const BaseCanvasView& view, std::string_view path) {
    return view.GetNode()[path].Require<Label>().GetText();
}

TEST_F(Manager, ThePathForgetsViewsThatStayOnScreen) {
    auto& first = Open<BareView<1>>("A");
    auto& lobby = Open<BareLobby>("Lobby");
    auto& second = Open<BareView<2>>("B");
    // The lobby goes to the bottom of the path although A opened first.
    EXPECT_EQ(Path(), (Texts{"Lobby", "A", "B"}));
    EXPECT_TRUE(lobby.paused);
    // Reporting A again cuts B from the path, yet B stays on screen.
    views->OnViewOpened(first);
    EXPECT_EQ(Path(), (Texts{"Lobby", "A"}));
    Back();
    EXPECT_FALSE(first.IsShowing());
    EXPECT_TRUE(second.IsShowing());
    EXPECT_EQ(views->CurrentOpenedViewName(), "Lobby");
    // The lobby is current again, so its animations resume even with B still showing.
    EXPECT_FALSE(lobby.paused);

    // B is off the path, so CloseToLobby can reach it only through the loaded views. With no hide
    // animation it is destroyed at once, in the middle of that walk.
    second.destroyOnHide = true;
    second.outAnimation = ViewOutAnimationType::None;
    lobby.HideImmediate();
    views->CloseToLobby();
    EXPECT_FALSE(views->HasView<BareView<2>>());
    EXPECT_TRUE(lobby.IsShowing());
}

TEST_F(Manager, BackClosesOneViewAPressAndAsksAtTheLobby) {
    Open<BareLobby>("Lobby");
    Open<BareView<1>>("A");
    Open<BareView<2>>("B");
    Back();
    // 0.3 is inside the cooldown, so the next press is dropped and only B has closed.
    Seconds(0.3);
    Back();
    EXPECT_EQ(Path(), (Texts{"Lobby", "A"}));
    // The presses close A, then open the exit question over the lobby, then close that question.
    for (const Texts& expected : {Texts{"Lobby"}, Texts{"Lobby", "ConfirmationCanvas"}, Texts{"Lobby"}}) {
        Seconds(0.4);
        Back();
        EXPECT_EQ(Path(), expected);
    }
}

TEST_F(Manager, BackDropsOnlyAnOverlayThatNobodyOwns) {
    using enum LoadingSourceType;
    Open<BareLobby>("Lobby");
    // The back key is ignored for Login, and does nothing to the overlay for GameExiting and
    // Logout. None comes last, as the one case in which the overlay goes away.
    for (const LoadingSourceType owner : {Login, GameExiting, Logout, None}) {
        views->SetLoadingSource(owner);
        // Passes no source, so the owner set above stays in force.
        views->SetLoading(true);
        Seconds(0.4);
        Back();
        EXPECT_EQ(views->IsLoading(), owner != None) << int(owner);
        EXPECT_FALSE(views->IsViewShowing<ConfirmPopupView>());
    }
}

TEST_F(Manager, ATimedOverlayEndsUnlessSomeoneTakesItOver) {
    views->ShowLoadingForDuration(0.5f);
    Seconds(0.6);
    EXPECT_FALSE(views->IsLoading());
    views->ShowLoadingForDuration(0.5f);
    // Taking over stops the timer, which would otherwise hide the overlay 0.5 seconds after it
    // began, within the 0.6 waited here.
    views->SetLoading(true, "", "", LoadingSourceType::GameLaunching);
    Seconds(0.6);
    EXPECT_TRUE(views->IsLoading());
}

TEST_F(Manager, ViewsAreMadeBesideTheLobbyAndGoWithItsScene) {
    auto& lobby = Open<BareLobby>("Lobby");
    // A sibling after the lobby tells a popup placed right behind the lobby from one merely added
    // at the end.
    root.AddChild("Later");
    // The template alone answers HasView; the popup is made only by GetView below.
    EXPECT_TRUE(views->HasView<ErrorPopupView>());
    EXPECT_FALSE(views->TryGetExistingLiveView<ErrorPopupView>());
    const Ref popup = views->GetView<ErrorPopupView>();
    EXPECT_EQ(popup->GetNode().SiblingIndex(), lobby.GetNode().SiblingIndex() + 1);
    EXPECT_FALSE(popup->IsActive());
    // This type has neither a live view nor a template, so all three ways of finding it fail.
    views->ShowView<BareView<9>>();
    EXPECT_THAT(logLines.back(), testing::HasSubstr("is not registered and could not be loaded"));

    views->ShowError("Before");
    // Takes the lobby and the popup away together. The next ShowError must make a new popup, now
    // under the scene root for want of a lobby.
    root.DestroyChildren();
    EXPECT_TRUE(Path().empty());
    views->ShowError("After");
    EXPECT_EQ(TextAt(*ErrorPopupView::Instance(), "Message"), "After");
}

TEST_F(Manager, ASecondErrorPopupLeavesTheFirstInCharge) {
    const Ref popup = views->GetView<ErrorPopupView>();
    (*ViewRegistryTable::GetTemplate(typeid(ErrorPopupView)))(root);
    // The template was called directly, past the manager, yet the alert has to reach the first
    // popup and the second must be gone.
    views->ShowAlert("", "Still here", nullptr, "");
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(FindComponents<ErrorPopupView>(Search::All).size(), 1u);
    EXPECT_EQ(TextAt(*popup, "Title") + TextAt(*popup, "Message") + TextAt(*popup, "Confirm/Label"),
              "ErrorStill hereOK");
}

TEST_F(Manager, BackOverAnErrorThatCannotBeClosedAsksToLeaveAboveIt) {
    // Claims that a game is running and counts the back keys it receives, to show that none gets
    // through beneath the notice.
    struct InGame final : Object, IGameLauncherManager {
        bool IsInGame() const override { return true; }
        bool IsLaunchingGame() const override { return false; }
        void LaunchGameBySlug(const std::string&, const std::string&, const std::string&, const std::string&) override {
        }
        void LaunchGame(const LaunchRequest&) override {}
        void CancelGameLaunch() override {}
        void ReturnToLobby() override {}
        void ForceExitGameToLogin() override {}
        void HandleInGameBackKey() override { ++gameHandled; }
        void TerminateActiveGameSockets() override {}
        int gameHandled = 0;
    } launcher;
    PlatformContainer::RegisterService<IGameLauncherManager>(launcher);
    Open<BareLobby>("Lobby");
    // Three states: empty while the action has not run, then whether the popup was still showing
    // when it did.
    std::optional<bool> showingInAction;
    views->ShowError("Logged Out", "Bye", [&] { showingInAction = views->IsViewShowing<ErrorView>(); }, "OK", false);
    const Ref popup = ErrorPopupView::Instance();
    Seconds(0.4);
    Back();
    Seconds(0.4);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FALSE(popup->GetNode()["Close"].IsActive());
    const Ref confirmation = views->GetView<ConfirmPopupView>();
    ASSERT_TRUE(confirmation->IsShowing());
    // The question has to be drawn above the notice, or the player could not answer it.
    EXPECT_GT(confirmation->ViewCanvas().SortingOrder(), popup->ViewCanvas().SortingOrder());
    EXPECT_EQ(launcher.gameHandled, 0);
    Tap(confirmation->GetNode()["Cancel"]);
    Seconds(0.4);
    // Tests for an empty optional: neither the back key nor Cancel ran the notice's action.
    EXPECT_FALSE(showingInAction);
    EXPECT_TRUE(popup->IsShowing());

    Tap(popup->GetNode()["Confirm"]);
    // The notice's action runs while the popup is still showing, unlike a confirmation's, which
    // runs after hiding.
    EXPECT_EQ(showingInAction, true);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(Manager, AConfirmationRunsOneActionAfterHidingAndKeepsItsTexts) {
    Texts heard;
    const auto note = [&](std::string what) {
        // Marks an action that runs while the confirmation is still showing, so a wrong order
        // appears in the list.
        return [&, what] { heard.push_back(what + (views->IsViewShowing<ConfirmPopupView>() ? " too early" : "")); };
    };
    views->ShowConfirm("Sure?", "Really?", nullptr);
    const Ref popup = views->GetView<ConfirmPopupView>();
    for (const char* button : {"Confirm", "Cancel", "Close"}) {
        // This overload gives no texts, so those from the first call have to remain.
        views->ShowConfirm(note("yes"), note("no"));
        Seconds(0.4);
        Tap(popup->GetNode()[button]);
        // A back press after the tap must not run a second action: three rounds leave exactly
        // three entries, with Close counted as a no.
        popup->OnBack();
    }
    EXPECT_EQ(heard, (Texts{"yes", "no", "no"}));
    EXPECT_EQ(TextAt(*popup, "Title"), "Sure?");
}

TEST_F(Manager, ASecondToastGetsItsFullTime) {
    // With the time scale at zero, the toasts can end only if they count real time.
    Clock::SetTimeScale(root, 0);
    views->ShowView<ToastView>({"First", 1});
    Seconds(0.5);
    views->ShowView<ToastView>({"Second"});
    // The first toast's timer would have ended 0.5 seconds into the second. The second is still up
    // after 2.4 seconds and gone after 2.6.
    Seconds(2.4);
    EXPECT_TRUE(views->IsViewShowing<ToastView>());
    Seconds(0.2);
    EXPECT_FALSE(views->IsViewShowing<ToastView>());
}

} // namespace
} // namespace Platform::Core
