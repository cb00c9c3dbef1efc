#include "Scene.h"

#include "TracedSlot.h"
#include "kit/line_slot/AutoSpinManager.h"
#include "kit/line_slot/InitialShuffle.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_NAVO {
namespace {

/// Every popup that opens says so in the log, whatever it is.
class NeonPopups final : public ClickingSwitchesUIManager {
public:
    using ClickingSwitchesUIManager::ClickingSwitchesUIManager;

protected:
    void PlayOpeningClick(const Ref<Node>& popup) override {
        Log::Info("mainExitPressed");
        ClickingSwitchesUIManager::PlayOpeningClick(popup);
    }

public:
    /// Once the player has chosen to leave, the back key leaves the quit popup up.
    void CloseQuitPopup(Node& popup) override {
        if (&popup == QuitPopup_Object.Get() && BarsQuit()) return;
        ClickingSwitchesUIManager::CloseQuitPopup(popup);
    }
};

Theme Neon() {
    Theme theme(Rgb(0xf03fb4), Rgb(0x1c0b3d));
    theme.panel.borderWidth = 4;
    theme.panel.border = Gradient::Vertical(Rgb(0xff7ad9), Rgb(0x7a5cff));
    theme.panel.shadow = {Rgb(0xf03fb4, 0.45f), 30};
    theme.roundButton.shape.fill = Gradient::Vertical(Rgb(0x4a2596), Rgb(0x1c0b3d));
    theme.roundButton.shape.border = Rgb(0xc9a6ff);
    theme.value.font = Font::Display;
    theme.value.color = Rgb(0x7df3ff);
    theme.caption.color = Rgb(0xffb3ea);
    return theme;
}

void BuildConsole(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    Panel(game, "Console", {.at = {0, -428}, .size = {1800, 184}});
    const Shape meter{.radius = 14, .fill = Rgb(0x07020f), .borderWidth = 2, .border = Rgb(0x7a5cff)};
    ButtonStyle spin = ButtonStyle::Main(Rgb(0xff8a1e));
    spin.shape.radius = 30;
    const auto onConsole = [](float x, Vec2 size) { return Place{.at = {x, -428}, .size = size}; };
    cabinet.controls = BuildControls(game, {.balance = {.at = {-690, -40}, .size = {380, 130}},
                                            .lineBet = onConsole(-760, {200, 116}),
                                            .totalBet = onConsole(-450, {220, 116}),
                                            .win = {.at = {-690, -200}, .size = {380, 130}},
                                            .spin = {.at = {690, -416}, .size = {340, 116}},
                                            .autoSpin = onConsole(380, {220, 96}),
                                            .maxBet = onConsole(-100, {220, 96}),
                                            .turbo = onConsole(140, {220, 96}),
                                            .plate = meter,
                                            .spinStyle = spin,
                                            .holdsForAutoSpin = true});
}

void BuildMenu(const Cabinet& cabinet) {
    Node& game = *cabinet.game;
    UIManager& ui = *cabinet.ui;
    Menu& menu = ui.AddEmptyMenu(game, {Anchor::TopLeft, {20, -20}, {84, 84}}, {0, -125});
    Button& exit = menu.AddItem("Exit", "log-out");
    ui.Opens(exit, *ui.QuitPopup_Object);
    exit.onClick.Add(&ui, [] { Log::Info("Quit event: pressed Big_X button"); });
    ui.Opens(menu.AddItem("Settings", "settings"), *ui.SettingsPopup_Object);
    ui.Opens(
        RoundButton(game, "Paytable", {.anchor = Anchor::TopRight, .at = {-20, -20}, .size = {84, 84}, .icon = "info"}),
        *ui.PaytablePopup_Object);
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet =
        BuildCabinet(root, {.theme = Neon(),
                            // A JSON hand-off without a namespace hands on an empty one, which keeps the
                            // namespace in use; one that does not read is dropped with no word beyond its receipt.
                            .session = {.recordLacksNameSpaceAsEmpty = true,
                                        .keys = JsonKeys::AnyCase,
                                        .entering = Entering::ByGame,
                                        // Each stay away runs the check anew, and tells of the
                                        // time-out each time, its popup opened with its click.
                                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                                        .log = {.balanceSync = "",
                                                .init = "Received some_event with data: {0}",
                                                .expiredAsDisconnect = true,
                                                .handOff = handOffLine,
                                                .authReceived = handOffRecordLine,
                                                .invalidAuth = "",
                                                .setup = "Setup socket manager",
                                                .socketNamespace = "Namespace used :{0}",
                                                .waitingToClose = "Waiting for socket to close",
                                                .closed = "Socket Closed",
                                                .socketStateTrue = "my state is True"}},
                            .orientation = {.transitionDuration = TurningOrientation::standard.transitionDuration,
                                            .waitForRotation = TurningOrientation::standard.waitForRotation,
                                            .animatesFirstLayout = true},
                            // Any other key of the win source plays the spin's clip once.
                            .wlOtherwise = "spin/once",
                            // A switch turned while the game is away from the window is heard at
                            // once, and kept.
                            .switchesHeardUnderMute = true,
                            // Each focus and pause report of the window sets the silence by its own value: a resume is
                            // heard while focus is still away.
                            .eachReportSetsMute = true,
                            .interface = {.conflicts = PopupConflicts::None,
                                          // Every popup opened again while it shows clicks as its first opening did.
                                          .reopeningClicks = true,
                                          // The quit popup's yes says so as the game is left; its no
                                          // and its cross say nothing.
                                          .logsQuitYes = true,
                                          // Each switch clicks, also the one that brings the sound
                                          // back.
                                          .soundOnClickHeard = true,
                                          .about = "Three reels, nine lines, sevens and bars: the "
                                                   "boulevard's classic machine.",
                                          .winPopup = {.closeHidesBackdrop = true},
                                          .make = InterfaceOf<NeonPopups>()}});
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {0, 100},
                                                 .reels = 3,
                                                 .cell = {244, 236},
                                                 .symbols = {.speedOf = [](int) { return 24; }},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    // The third reel opens on pictures drawn from all the symbols' but the last.
    editorRunOnly(*cabinet.reels, 2, cabinet.reels->Shape().symbols - 1);
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {.width = 8}, {.count = 9, .previews = false});
    Picture(*cabinet.game, "Title", {.at = {-690, 130}, .size = {400, 200}, .sprite = "title"});
    BuildConsole(cabinet);
    PayBoard& board = root.Add<PayBoard>(cabinet);
    BuildMenu(cabinet);

    TracedSlot& slot = root.Add<TracedSlot>(cabinet, board);
    cabinet.controls.SlotStart_Button->GetNode().Add<AutoSpinManager>(slot, AutoSpinManager::DuringRound::IgnoresPress);
    cabinet.AnimateButtons({});
}

} // namespace Platform::Games::SL_NAVO
