/*
 * Puts the whole scene together and fills the Table through which its parts reach each other.
 * BuildScene creates the table first, then the managers, then the layers of the stage from back to
 * front. The order matters twice: a layer added later lies above the earlier ones, and a
 * constructor can use just those parts of the table that are already set.
 */
#include "AnimationManager.h"
#include "BackgroundRunManager.h"
#include "ChipSelector.h"
#include "GameManager.h"
#include "Hud.h"
#include "InGamePopupManager.h"
#include "LeaderBoardController.h"
#include "Settlement.h"
#include "SocketIOManager.h"
#include "UIManager.h"
#include "WinHistoryController.h"
#include "kit/live_room/FittedOrientation.h"
#include "kit/live_room/Widgets.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Platform::Games::ML_PIRO {

/// Game sounds cut each other off; the card voices have a source of their own.
static AudioOptions Sounds() {
    // The focus and the pause reports each set the mute by their own value.
    AudioOptions options{.eachReportSetsMute = true};
    for (const char* name : {"ChipSound", "PlaceBetNow", "Chips", "Timer", "UiButton", "RoundClosed"}) {
        options.cues.push_back({.name = name, .kind = Cue::Kind::Cut, .source = "game"});
    }
    options.cues.push_back({.name = "WheelSpin", .kind = Cue::Kind::Loop, .source = "game"});
    // Plays the wheel's clip under a second name, as a sound that is cut off instead of a loop.
    options.cues.push_back({.name = "Bonus", .clips = {"WheelSpin"}, .kind = Cue::Kind::Cut, .source = "game"});
    for (const std::string& rank : Ranks) {
        for (const std::string& suit : Suits) {
            // The name is put together as rank, underscore and suit, so whoever plays a voice has
            // to build it the same way.
            options.cues.push_back({.name = "voice/" + rank + "_" + suit, .kind = Cue::Kind::Cut, .source = "card"});
        }
    }
    return options;
}

// Used for the stage and again for the loading screen, which thereby hides the game behind it.
static void BuildBackdrop(Node& parent) {
    Picture(parent, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
}

static Node& BuildLoadingScreen(Node& stage) {
    Node& screen = Group(stage, "LoadingScreen");
    InputBlocker(screen);
    BuildBackdrop(screen);
    Picture(screen, "Logo", {.at = {0, 240}, .size = {760, 140}, .sprite = "title"});
    // Effect returns its node hidden, so the wheel has to be shown here. It then plays whenever
    // the screen itself is visible.
    Effect(screen, "Wheel", {0, -50}, {340, 340}, "loading", 70).GetNode().SetActive(true);
    Cell(screen, "Caption", {0, -290}, {600, 54}, "Finding your table...");
    return screen;
}

/// Gives the layer of the menu's buttons, which an opened statistics panel covers.
static Node& BuildGameScreen(Node& page, Table& table) {
    Node& wheels = page.AddChild("Wheels", {.at = {-555, 170}});
    table.animationManager = wheels.Add<AnimationManager>(wheels, table);
    Node& lists = page.AddChild("Leaderboards", {.at = {-620, -290}});
    table.leaderBoardController = lists.Add<LeaderBoardController>(lists);
    // The HUD is split over two layers: these readouts lie below the bets and chips, while its
    // notices are added last and lie above them.
    Node& readouts = Group(page, "Readouts");
    table.betManager = page.Add<BetManager>(page, table);
    Node& selector = page.AddChild("ChipSelector", {.at = {-205, -280}});
    table.chipSelector = selector.Add<ChipSelector>(selector, table);
    // Added after the board and the chip selector, so that chips in flight pass over both.
    table.settlement = Group(page, "FlyingChips").Add<Settlement>(table);
    Node& buttons = Group(page, "MenuButtons");
    Node& history = page.AddChild("WinHistory", {.at = {410, 505}});
    table.winHistoryController = history.Add<WinHistoryController>(history);
    table.hud = page.Add<Hud>(readouts, Group(page, "Notices"), table);
    return buttons;
}

void BuildScene(Node& root) {
    Table& table = root.Add<Table>();
    root.Add<BackgroundRunManager>();
    table.audioManager = root.Add<GameAudio>(Sounds());
    // Both managers are built before the board, so their constructors cannot yet use the parts
    // that are set further down.
    table.socketManager = root.Add<SocketIOManager>(table);
    table.gameManager = root.Add<GameManager>(table);

    Node& stage = BuildStage<Live::FittedOrientation>(root).Stage();
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    BuildBackdrop(stage);
    Node& buttons = BuildGameScreen(Group(stage, "GameScreen"), table);

    // The layers for menus and levels are made before the loading screen so that it covers them,
    // although their contents are built later.
    Node& menus = Group(stage, "Menus");
    Node& levels = Group(stage, "Levels");
    table.LoadingScreen_Object = BuildLoadingScreen(stage);
    table.socketManager->RaycastBlocker = InputBlocker(stage);
    // The group for system popups is created after the loading screen and the input blocker, which
    // keeps its messages visible and within reach above both.
    table.uiManager = root.Add<UIManager>(buttons, menus, Group(stage, "SystemPopups"), table);
    table.inGamePopupManager = root.Add<InGamePopupManager>(levels, table);
    // Runs after the board and the menus are built, because it reaches just the buttons that exist
    // by then.
    for (const char* place : {"Controls", "MenuButtons"}) {
        for (const Ref<Button>& button : stage[place].GetAllInChildren<Button>(Search::All))
            button->GetNode().Add<ButtonAnimator>();
    }
    // The last layer, so that ripples show above everything else on the stage.
    Group(stage, "Ripples")
        .Add<Live::ClickRippleEffect>(Live::RippleOptions{.endSize = 150, .fadeEase = Ease::OutQuad});
}

} // namespace Platform::Games::ML_PIRO
