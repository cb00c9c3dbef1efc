#include "Scene.h"

#include "SummitSlot.h"
#include "kit/line_slot/LogLines.h"

namespace Platform::Games::SL_MIVA {
namespace {

// An alpine morning: glacier blue, pine green and the brass of the cowbells.
Theme Alpine() {
    return FramedTheme({.accent = Rgb(0xf59e0b),
                        .dark = Rgb(0x0c2a3a),
                        .rimTop = Rgb(0xfef3c7),
                        .rimBottom = Rgb(0xb45309),
                        .roundTop = Rgb(0x1f6f5c),
                        .roundBottom = Rgb(0x0b3b35),
                        .titleBottom = Rgb(0xfcd34d),
                        .caption = Rgb(0xd1fae5),
                        .panelRadius = 18,
                        .buttonRadius = 18});
}

CabinetOptions Summit() {
    return {.theme = Alpine(),
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .logsNotices = false,
                        .hearsAnotherDevice = false,
                        .background = {.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real},
                        // The way out waits its half second on the real clock.
                        .exitClock = TimeBase::Real,
                        // Only the namespace of the link is told; the background's limit and the way out go
                        // without a word.
                        .log = QuietLinkLog({.expiredAsDisconnect = true,
                                             .authReceived = "[SocketIOManager] Received authentication data.",
                                             .socketNamespace = "nameSpace: {0}"})},
            // The layout turns a fifth of a second after the host's size, over as long, and into the window at the
            // start over as long with no wait; an empty size is passed over.
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .ignoresEmptyText = true,
                            .animatesFirstLayout = true},
            // The coins ring out under a win for a second. A jackpot's fanfare takes the win's source as a win's
            // fanfare does: each cuts the reel stop before it, and a return to the game stops it.
            .cues = {{"coins", {"coins"}, Cue::Kind::Cut, "coins"}, {"megaWin", {"megaWin"}, Cue::Kind::Cut, "wl"}},
            // A music or sound switch turned while the game is away from the window is heard at once, and the return
            // gives every source back the mute it had as the game went away.
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true,
            // One popup at a time: each that opens takes the place of whichever is up, but for the disconnection
            // popup, which stays.
            .interface = {.conflicts = PopupConflicts::Current,
                          // The popup opened last closes again, with its click, before each later one opens.
                          .openingClosesLast = true,
                          // The win and free-spin popups too: each is the current popup in its turn, and its close at
                          // its time closes whichever popup is current then.
                          .awardsTakeTurns = true,
                          // While the disconnection popup shows nothing closes: it and what came over it stay, a
                          // win popup too, and each close held back still clicks.
                          .lostHoldsPopups = true,
                          .heldCloseClicks = true,
                          // The switch that brings the sound back is heard to click.
                          .soundOnClickHeard = true,
                          // A pause and a resume of the window are logged as the host's focus message is; a change of
                          // its focus is not.
                          .logsWindowPause = true,
                          // The way out logs each press on its way.
                          .logsWayOut = true,
                          // The amount counts up in 3 s; the popup closes 6 s after it opened.
                          .winPopup = {.countSeconds = 3, .closeSeconds = 6},
                          .about = "Three reels under the peaks, and each of the three rows is a line. Three alike pay "
                                   "their own amount, a pair from the left or a goat, eagle or ox in the middle pays "
                                   "the mixed amount. Three cowbells on a row award free spins under the night sky; "
                                   "three cable cars win the jackpot. Hold SPIN for two seconds to start auto spin.",
                          // The music and sound switches click as they turn, so that switching the sound off still
                          // clicks.
                          .make = InterfaceOf<ClickingSwitchesUIManager>()}};
}

// Of a sequence of 24 frames: most symbols play a frame every 1.5 / 24 s, the goat every 1 / 24 s, and the mixed
// rows' picture its whole sequence in 0.1 s.
float SymbolSpeed(int id) {
    constexpr float frames = 24;
    if (id == goat) return frames;
    if (id == mixed) return 10;
    return frames / 1.5f;
}

Label& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    // The readouts stand in a column at the reels' left, clear of their frame. The spin stands between the frame's
    // foot and the window's, with its hint as far in from the foot as the bar keeps from the sides.
    cabinet.controls = BuildControls(game, {.balance = {Anchor::Center, {-795, 300}, {270, 108}},
                                            .lineBet = ControlLayout::Below(-760, {180, 108}),
                                            .totalBet = ControlLayout::Below(-460, {200, 108}),
                                            .win = {Anchor::Center, {-795, 140}, {270, 108}},
                                            .spin = {Anchor::Center, {-90, -400}, {150, 150}},
                                            .autoSpin = ControlLayout::Below(150, {210, 92}),
                                            .turbo = ControlLayout::Below(400, {220, 92}),
                                            .freeSpins = {Anchor::Center, {-795, -60}, {260, 170}},
                                            .plate = slab,
                                            .spinStyle = ButtonStyle::Main(Rgb(0x1f6f5c)),
                                            .holdsForAutoSpin = true});
    if (Node* maxBet = game.Find("MaxBet")) maxBet->SetActive(false);
    UIManager& ui = *cabinet.ui;
    ui.AddPopupButtons(game);
    ui.AddExitButton(game);
    // One popup at a time: the back key's quit popup takes the place of the pay table or the settings, so that no
    // goes back to the reels.
    ui.onQuitOpening.Add(&ui, [&ui] {
        ui.ClosePopup(*ui.PaytablePopup_Object);
        ui.ClosePopup(*ui.SettingsPopup_Object);
    });
    // The about popup, opened from the settings, takes their place as every other popup does, so that its close goes
    // back to the reels.
    ui.onOpened.Add(&ui, [&ui, about = Ref(ui.Holder()["AboutPopup"])](const Ref<Node>& popup) {
        if (popup == about) ui.PutAway({ui.SettingsPopup_Object});
    });
    return Readout(game, "Rows", {.at = {-795, -250}, .size = {200, 108}, .caption = "ROWS", .plate = slab});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Summit();
    // Each focus and pause report sets the mute by its own value: a window restored with focus still away is heard.
    options.eachReportSetsMute = true;
    Cabinet cabinet = BuildCabinet(root, options);
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {-250, 40},
                                                 .reels = 3,
                                                 .randomSymbols = cableCar + 1,
                                                 .symbols = {.speedOf = SymbolSpeed},
                                                 .motion = {.loopCells = 3,
                                                            .loopSeconds = 0.45f,
                                                            .landingCells = 200.0f / 222,
                                                            .landingSeconds = 0.3f,
                                                            .landingEase = Ease::OutQuint}});
    AddTitle(*cabinet.game, {-250, 470}, {700, 130});
    Label& rows = BuildHud(cabinet);
    PayTable& table = root.Add<PayTable>(cabinet);
    // Night falls on the summit as a run of free spins begins.
    Image& nightfall =
        Picture(*cabinet.game, "FP_startObject", {.at = {-250, 40}, .size = {732, 666}, .sprite = "nightfall"});
    nightfall.GetNode().SetActive(false);
    root.Add<SummitSlot>(cabinet, table, rows, nightfall.GetNode());
    cabinet.AnimateButtons({});
}

} // namespace Platform::Games::SL_MIVA
