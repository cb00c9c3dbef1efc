#include "Scene.h"

#include "SlotBehaviour.h"

namespace Platform::Games::SL_ZOKE {
namespace {

using namespace Kit::LineSlot;

constexpr Vec2 cell = SlotBehaviour::defaultCell;

SlotOptions Rules() {
    return {.Lines = 1,
            .hasPayLines = false,
            .payload = SpinPayload::Data,
            .spinSound = SpinSound::None,
            .startGap = 0,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            .stopGap = 0.4f,
            .pauseAfterWin = 0,
            .pauseAfterLoss = 0};
}

// Canyon dusk: burnt orange over turquoise.
Theme Canyon() {
    return FramedTheme({.accent = Rgb(0xffb347),
                        .dark = Rgb(0x1c0c06),
                        .rimTop = Rgb(0xfff0c2),
                        .rimBottom = Rgb(0x9a4a14),
                        .roundTop = Rgb(0x2fc8c0),
                        .roundBottom = Rgb(0x0e5a58),
                        .titleBottom = Rgb(0xff8a3c),
                        .caption = Rgb(0xffe3a8),
                        .panelRadius = 18,
                        .buttonRadius = 18,
                        .rimWidth = 4});
}

CabinetOptions CanyonCabinet() {
    using enum Cue::Kind;
    return {
        .theme = Canyon(),
        .bareBackdrop = "bare-backdrop", // The horse, the bison and the eagle stand at the backdrop's edges.
        .session =
            {.entering = Entering::ByGame,
             .exitUser = ExitUser::OrdinaryMessage,
             .failedStartLosesLink = true,
             .heartbeat = {.startsWithInit = true, .warnAtMiss = 3, .lostAtMiss = 5},
             // Each stay away runs a check of its own, which tells of the time-out again; the popup, once shown, stays.
             .background = {.source = FocusSource::HostMessage, .toldAtEveryCheck = true, .repeatedLossRestarts = true},
             // The blocker stands from the start until the game is entered; a later hand-off leaves the game in play at
             // hand.
             .handOffShowsBlocker = false,
             .log = {.disconnected = "Disconnected from server.",
                     .missedPong = "Pong missed #{0}/{1}",
                     .gaveUp = "Unable to connect to server — {0} consecutive pongs missed.",
                     .backgroundTimeout = "⚠️ Backgrounded for {0}s — force-closing socket.",
                     .balanceSync = "",
                     .expiredAsDisconnect = true,
                     .socketNamespace = "nameSpace: {0}",
                     .waitingToClose = "Waiting for socket to close",
                     .closed = "Socket Closed",
                     .socketStateTrue = "my state is True",
                     .socketStateFalse = "my state is False"}},
        // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
        .orientation = {.transitionDuration = 0.2f,
                        .waitForRotation = 0.2f,
                        .appliedLog = "Dimensions {0}x{1}, isLandscape: {4}, targetMatch calculated: {3}",
                        .animatesFirstLayout = true},
        .cues = {{"bull", {"roll"}, Cut, "wl"},
                 // The win sounds have a source of their own, which a new spin fades out.
                 {"win", {"win"}, Cut, "wins"},
                 {"bigWin", {"big-win"}, Cut, "wins"},
                 {"hugeWin", {"fanfare"}, Cut, "wins"},
                 {"megaWin", {"fanfare"}, Cut, "wins"},
                 {"call6", {"pop"}, Cut, "calls"},
                 {"call7", {"whoosh"}, Cut, "calls"},
                 {"call8", {"bounce"}, Cut, "calls"},
                 {"call9", {"tension"}, Cut, "calls"},
                 {"call10", {"jump"}, Cut, "calls"}},
        // A switch turned while the game is away is heard at once; the return sets each group by its switch.
        .switchesHeardUnderMute = true,
        // Each focus and pause report of the window sets the silence by its own value: a resume is heard while focus is
        // still away.
        .eachReportSetsMute = true,
        // What gives way to the popups that open by themselves is the canyon's own (`UIManager`).
        // The host's focus message is taken without a log line. A popup opened again clicks as its first opening
        // did, but for the disconnection popup: once it has shown, the player is on the way out.
        .interface = {.conflicts = PopupConflicts::None,
                      .putAwayClicks = false,
                      .reopeningClicks = true,
                      .reopeningSparesLost = true,
                      .logsFocus = false}};
}

std::vector<WinTierSpec> Tiers() {
    return {{.tier = WinTier::Text, .betMultiplier = 1, .lerpDuration = 1.2f, .openSound = "win"},
            {.tier = WinTier::Big,
             .betMultiplier = 10,
             .lerpDuration = 3,
             .openSound = "bigWin",
             .cues = {{"tier/big", 0, "bigWin"}}},
            {.tier = WinTier::Huge,
             .betMultiplier = 25,
             .lerpDuration = 4,
             .openSound = "bigWin",
             .cues = {{"tier/big", 0, "bigWin"}, {"tier/huge", 0.5f, "hugeWin"}}},
            {.tier = WinTier::Mega,
             .betMultiplier = 50,
             .lerpDuration = 5,
             .openSound = "bigWin",
             .cues = {{"tier/big", 0, "bigWin"}, {"tier/huge", 0.35f, "hugeWin"}, {"tier/mega", 0.7f, "megaWin"}}}};
}

// Twelve coins every 0.35 s from under the count, high and wide over the reels, none made before the first banner.
TossOptions Coins() {
    return {.spawnOrigin = {0, -260},
            .aim = ThrowByRanges({380, 620}, {160, 560}),
            .coinSize = 90,
            .InitialCount = 0,
            .fallToY = -700};
}

// One card: the pays four to a row under the heading, and the free spins by number of buffalo beside them.
void BuildPaytable(Cabinet& cabinet, UIManager& canyon) {
    Node& card = cabinet.ui->paytable->GetNode();
    Title(card, "Title", {.at = {-140, 355}, .size = {1200, 70}, .text = "WAYS PAYS", .fontSize = 52});
    constexpr int paying = 11;
    for (int id = 0; id < paying; ++id) {
        const Vec2 at{-635 + 330.f * float(id % 4), 205 - 230.f * float(id / 4)};
        Picture(card, fmt::format("Symbol{}", id),
                {.at = at + Vec2{-90, 0}, .size = {130, 130}, .sprite = fmt::format("symbol/{}", id)});
        canyon.SymbolsText.push_back(
            Text(card, fmt::format("SymbolsText{}", id),
                 {.at = at + Vec2{75, 0}, .size = {190, 200}, .fontSize = 36, .markup = true}));
    }
    Picture(card, "FreeSpinSymbol",
            {.at = {670, 230}, .size = {130, 130}, .sprite = fmt::format("symbol/{}", int(goldBuffalo))});
    canyon.FreeSpin_Text = Text(card, "FreeSpin_Text", {.at = {670, 40}, .size = {270, 190}, .fontSize = 26});
    canyon.FreeSpin_Text2 = Text(card, "FreeSpin_Text2", {.at = {670, -190}, .size = {270, 190}, .fontSize = 26});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, CanyonCabinet());
    // Each popup that closes takes the backdrop, though another still shows, unless the disconnection popup does.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {0, 40},
                                                 .rows = boardRows,
                                                 .reels = boardReels,
                                                 .cell = cell,
                                                 .randomSymbols = symbolCount - 7,
                                                 .motion = {.loopCells = 6,
                                                            .leadSeconds = 0.3f,
                                                            .leadEase = Ease::InBack,
                                                            .landingCells = 1,
                                                            .landingEase = Ease::OutBack,
                                                            .landingStrength = 1.2f,
                                                            .unitsPerSecond = 2857}});
    cabinet.reels->GetNode().SetScale(0.92f);
    Reels& reels = *cabinet.reels;
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row)
            Title(reels.At({row, reel}).GetNode(), "Multiplier",
                  {.at = multiplierAt, .size = {200, 56}, .fontSize = 44, .color = Rgb(0xfff0c2)})
                .GetNode()
                .SetActive(false);
    AddTitle(*cabinet.game, {0, 490}, {620, 96});
    Node& game = *cabinet.game;
    const auto below = ControlLayout::Below;
    // The bar and the menu's opener stand on the row of the controls, which a screen taller than the game leaves
    // above its foot.
    const float row = below(0, {}).at.y;
    Menu& menu = BuildControlBar(cabinet, {.top = Rgb(0x5a2a0c, 0.94f),
                                           .bottom = Rgb(0x1c0c06, 0.97f),
                                           .rim = Rgb(0xffb347),
                                           .anchor = Anchor::Across,
                                           .y = row - 17,
                                           .layout = {.balance = below(-620, {300, 108}),
                                                      .totalBet = below(-250, {200, 108}),
                                                      // A long message shrinks clear of the auto and turbo
                                                      // buttons, and the spin button stands clear of the frame.
                                                      .win = below(425, {260, 108}),
                                                      .spin = {Anchor::Center, {0, -422}, {176, 176}},
                                                      .autoSpin = below(180, {170, 84}),
                                                      .turbo = below(680, {150, 84}),
                                                      .freeSpins = {Anchor::Center, {-825, 300}, {200, 150}},
                                                      .spinStyle = ButtonStyle::Main(Rgb(0xe0601a)),
                                                      .lineBetCaption = "BET",
                                                      .showsLineBet = false},
                                           .maxBet = false,
                                           .menu = {Anchor::Left, {40, row}, {92, 92}},
                                           .menuStep = {0, 125},
                                           .exit = {Anchor::TopRight, {-28, -28}, {92, 92}}});
    for (const Ref<Button>& hidden : {cabinet.controls.TBetPlus_Button, cabinet.controls.TBetMinus_Button})
        hidden->GetNode().SetActive(false);

    // The menu's farthest item, over the paytable and the settings: how the canyon plays.
    Node& info = cabinet.ui->AddPopup("InfoPopup", "Info", {1200, 660});
    Text(info, "Text",
         {.at = {0, -50},
          .size = {1020, 440},
          .text = "Six reels of four rows pay on ways.\n\nA wild may carry a multiplier, written on it.\n\nThree or "
                  "more scatters award free spins, as many as the paytable gives for their number, in the main "
                  "game and during free spins.",
          .fontSize = 36,
          .wrap = true});
    Button& infoItem = menu.AddItem("Info", "circle-help");
    cabinet.ui->Opens(infoItem, info);

    UIManager& canyon = UIManager::Build(game, *cabinet.ui, *cabinet.audio, Tiers(), Coins());
    canyon.m_BetButton = RoundButton(game, "BetButton", {.at = {-420, -452}, .size = {92, 92}, .icon = "coins"});
    cabinet.controls.lockedWithGroup.push_back(canyon.m_BetButton);
    // A spin, auto spin or the bet panel puts an open menu away, and so do the info, the paytable, the settings and
    // the way out as their popup opens; a closed menu stays as it is, without a click.
    for (const Ref<Button>& closes :
         {cabinet.controls.SlotStart_Button, cabinet.controls.AutoSpin_Button, canyon.m_BetButton, Ref(infoItem),
          Ref(menu.GetNode()["Paytable"].Require<Button>()), Ref(menu.GetNode()["Settings"].Require<Button>()),
          Ref(game["GameExit_Button"].Require<Button>())})
        closes->onClick.Add(&menu, &Menu::CloseMenu);
    BuildPaytable(cabinet, canyon);

    CanyonParts parts{.m_AnimationController = AnimationController::Build(reels.GetNode(), reels, *cabinet.audio),
                      .uiManager = canyon};
    Node& stampede = Group(cabinet.ui->Awards(), "Stampede");
    Image& herd = Picture(stampede, "Herd", {.size = {1920, 700}, .sprite = "herd"});
    parts.stampedeFrames = ImageAnimation::On(herd, Frames::Named("herd"), true);
    parts.m_Stampede = stampede;
    root.Add<SlotBehaviour>(cabinet, Rules(), std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.08f});
}

} // namespace Platform::Games::SL_ZOKE
