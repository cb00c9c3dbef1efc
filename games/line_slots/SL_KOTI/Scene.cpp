#include "Scene.h"

#include "ForgeSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_KOTI {
namespace {

using Id = ForgeSlot::SymbolId;

/// The popups that the game opens and closes itself, at a broadcast, a balance short of the stake or a change of the
/// link, come and go in silence, and so does the quit popup that the back key opens and closes: only the buttons
/// click.
class ForgePopups final : public UIManager {
public:
    ForgePopups(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options)
        : UIManager(holder, session, audio, options) {
        onQuitOpening.Add(this, [this] { byBackKey = true; });
    }

    void CloseQuitPopup(Node& popup) override {
        byBackKey = true;
        UIManager::CloseQuitPopup(popup);
        byBackKey = false;
    }

protected:
    void PlayOpeningClick(const Ref<Node>& popup) override {
        if (!IsBackKeys(popup)) UIManager::PlayOpeningClick(popup);
    }
    void PlayClosingClick(const Ref<Node>& popup) override {
        if (IsBackKeys(popup) || IsLinkPopup(popup)) return;
        UIManager::PlayClosingClick(popup);
    }

private:
    bool IsLinkPopup(const Ref<Node>& popup) const {
        return popup == ReconnectPopup_Object || popup == DisconnectPopup_Object;
    }
    /// The quit popup as the back key opens or closes it; the flag goes with that one popup.
    bool IsBackKeys(const Ref<Node>& popup) { return popup == QuitPopup_Object && std::exchange(byBackKey, false); }

    bool byBackKey = false;
};

SlotOptions Rules() {
    // The texts stake every line of the init.
    return {.Lines = 0,
            .moneyFormat = "F2",
            // The first balance and the bets read as the numbers need.
            .openingBalanceFormat = "0.##########",
            .clearedWinFormat = "F2",
            // An init without bets cuts the first display short with a line of its own and still enters the game.
            .initWithoutBets = "Something Went Wrong in SetInitialUI ",
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{2, 10, 9, 10, 5}, {10, 9, 9, 9, 10}, {5, 9, 9, 9, 2}, {5, 10, 9, 10, 5}},
            .payload = SpinPayload::SentDeta,
            // The reels' loop has a source of its own beside the win sound, and stops once the reels rest.
            .spinSound = SpinSound::AtWins,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            .hold = {.steps = 5, .step = 0.3f, .hurried = 0},
            .featureSymbols = {.jackpot = Id::jackpot, .freeSpin = Id::freeSpin},
            .tiers = {10, 15, 20}};
}

// Obsidian and embers: a forge under the mountain, rims of hammered brass.
Theme Forge() {
    return FramedTheme({.accent = Rgb(0xff7a1a),
                        .dark = Rgb(0x160d0a),
                        .rimTop = Rgb(0xffd9a0),
                        .rimBottom = Rgb(0x8a4b1c),
                        .roundTop = Rgb(0x4a2c22),
                        .roundBottom = Rgb(0x1c110d),
                        .titleBottom = Rgb(0xffa53d),
                        .caption = Rgb(0xffc98a),
                        .panelRadius = 6,
                        .buttonRadius = 8,
                        .roundRadius = 10,
                        .rimWidth = 6});
}

CabinetOptions ForgeCabinet() {
    return {
        .theme = Forge(),
        // The hammer and the pick, the axe, the military helmet and the chains stand at the backdrop's edges.
        .bareBackdrop = "bare-backdrop",
        .clearsScenery = std::nullopt, // Its reels stand clear of them in every window.
        // A true socket state is logged; missed pongs, the give-up, a pushed balance, the background's limit and
        // the way out are not.
        .session = {.messageEvents = {"game:init", "result", "message"},
                    .entering = Entering::ByGame,
                    .exitUser = ExitUser::CloseLink,
                    // Each stay away runs a check of its own, which opens the disconnection popup again.
                    .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                    // The server's "ExitUser" closes the link without a word.
                    .log = QuietLinkLog(
                        {.missedPong = "", .gaveUp = "", .disposeSocket = "", .socketStateTrue = "my state is True"})},
        // Each size reported is logged as it is read, and each match of the scaler as it starts to move.
        .orientation = sizeLoggedQuickTurnFromStart,
        .cues = {{"spin", {"spin-loop"}, Cue::Kind::Loop, "spin", 0.7f}},
        .interface = {.conflicts = PopupConflicts::None,
                      // The popups that open by themselves come in silence.
                      .selfOpeningClicks = false,
                      // The way out is taken in silence.
                      .exitClicks = false,
                      .volumeSliders = true,
                      .sliderMutesBelow = 0.1f,
                      // The window's focus and pause mute the game and count towards the background limit;
                      // each change is logged.
                      .combinesFocus = true,
                      // Each report of the window's focus or pause stands by its own value: a resume brings the game to
                      // the front while focus is still away.
                      .eachReportApplies = true,
                      .logsCombinedFocus = true,
                      // The wake button's listener logs as the interface wakes.
                      .logsWakeClick = true,
                      // The win popup closes in silence, by its time or by a tap.
                      .winPopup = {.countSeconds = 3,
                                   .closeSeconds = 4,
                                   .timedCloseClicks = false,
                                   .skipClicks = false,
                                   .shower = "ember",
                                   // A skip logs nothing.
                                   .skipLog = {}},
                      .freeSpinPopup = {.seconds = 2, .hasStartButton = true},
                      .make = InterfaceOf<ForgePopups>()}};
}

constexpr Vec2 linesAt{730, -452};

void BuildHud(Cabinet& cabinet) {
    BuildPanelControls(cabinet,
                       {.spin = Rgb(0xe2570f),
                        // The spin button is raised off the window's foot.
                        .layout = {.spin = {Anchor::Center, {0, -418}, {180, 180}},
                                   .autoSpin = ControlLayout::Below(270, {190, 92}),
                                   .maxBet = ControlLayout::Below(-164, {84, 84}),
                                   .turbo = ControlLayout::Below(450, {92, 92}),
                                   // Within the game's 1920 width, which a 16:9 or a 4:3 window
                                   // shows whole, and clear of the line buttons.
                                   .freeSpins = {Anchor::Center, {-785, 40}, {260, 210}},
                                   .lines = {Anchor::Center, linesAt, {150, 108}},
                                   // Turbo's picture and motion alone tell whether it is on: it is never greyed.
                                   .tintsTurbo = false},
                        .menu = {Anchor::TopRight, {-40, -32}, {92, 92}},
                        // The menu folds down from its corner, 150 apart, each item in a tenth of a second
                        // more than the one above.
                        .menuStep = {0, -150}})
        .staggers = true;
    cabinet.controls.Lines_Image->SetSprite("lines");
}

void BuildPaytable(Paytable& paytable) {
    paytable.showsAmounts = false;
    paytable.multiplierSuffix = "X";
    const Vec2 card{500, 160};
    paytable.AddPays(paytable.GetNode(), 0, Id::wild, {.anchor = Anchor::Top, .cell = card, .columns = 3});
    paytable.AddSpecials(paytable.GetNode(), {.anchor = Anchor::Bottom, .cell = card, .columns = 3}, Id::wild,
                         {"WILD", "JACKPOT", "FREESPIN"});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, ForgeCabinet());
    cabinet.game->AddChild("Embers", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/bokeh")},
                                        .rate = 6,
                                        .life = 8,
                                        .area = {2200, 0},
                                        .direction = {80, 100},
                                        .speed = {40, 90},
                                        .size = {6, 16},
                                        .colors = {Rgb(0xffb347, 0.7f), Rgb(0xff5a1f, 0.6f)},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {0, 4},
                                                 .rows = 4,
                                                 .cell = {214, 172},
                                                 .symbols = {.speedOf = [](int id) { return id < Id::wild ? 14 : 26; },
                                                             .pulseScale = 1.15f,
                                                             .pulseSeconds = 0.5f},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(
        *cabinet.reels, {.colors = {Rgb(0xffb347), Rgb(0xff6b3d), Rgb(0xffe29a), Rgb(0xf97316)}},
        {.count = 20, .size = {56, 40}, .radius = 6});
    // The title glows with the forge, slowly.
    AddTitle(*cabinet.game, {0, 474}, {640, 118}).GetNode().Add<Pulse>().StartPulse(1.1f, 1);
    BuildHud(cabinet);
    BuildPaytable(*cabinet.ui->paytable);
    LineCounter& lines = LineCounter::Build(cabinet, *cabinet.audio, linesAt);
    root.Add<ForgeSlot>(cabinet, Rules(), lines);
}

} // namespace Platform::Games::SL_KOTI
