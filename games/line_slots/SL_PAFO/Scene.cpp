#include "Scene.h"

#include "SlotBehaviour.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"
#include "kit/widgets/TweenUIManager.h"

namespace Platform::Games::SL_PAFO {
namespace {

using namespace Kit::LineSlot;

constexpr float cell = SlotBehaviour::cellSize;
/// The strips and the board stand at this scale beside the jackpots.
constexpr float boardScale = 0.76f;

SlotOptions Rules() {
    return {
        .Lines = 1,
        .hasPayLines = false,
        .openingBalanceFormat = "F3",
        .clearedWinFormat = "F3",
        .payload = SpinPayload::BetIndex,
        .spinSound = SpinSound::AtLastStop,
        .startGap = 0,
        // A balance pushed while the stake counts down is written over by the count until it ends.
        .syncStopsDebit = false,
        // A spin that the balance refuses gives the controls back at once.
        .refusalLock = 0,
        // The strips land a frame apart without a sound of their own; the spinning sound ends as the last one stops.
        .stopGap = 0,
        .pauseAfterWin = 0,
        .pauseAfterLoss = 0,
        // The auto-spin stop sounds as the spin button does, in the slot's own binding.
        .autoStopClicks = false};
}

// Moonlit violet and silver over a night garden.
Theme MoonGarden() {
    return FramedTheme({.accent = Rgb(0xb9a4ff),
                        .dark = Rgb(0x0e0624),
                        .rimTop = Rgb(0xf4f1ff),
                        .rimBottom = Rgb(0x6a4fc8),
                        .roundTop = Rgb(0x8f6bff),
                        .roundBottom = Rgb(0x2a1466),
                        .titleBottom = Rgb(0xc9b8ff),
                        .caption = Rgb(0xd8ccff),
                        .panelRadius = 24,
                        .buttonRadius = 22,
                        .rimWidth = 4});
}

CabinetOptions MoonCabinet() {
    using enum Cue::Kind;
    return {.theme = MoonGarden(),
            // The lotus, the full moon and the cherry blossom stand at the backdrop's edges.
            .bareBackdrop = "bare-backdrop",
            .session = {.entering = Entering::ByGame,
                        .exitUser = ExitUser::DropLink,
                        .failedStartLosesLink = true,
                        .heartbeat = {.warnAtMiss = 3, .lostAtMiss = 5},
                        // Focus back after the limit gives the link up again, though the check already did while
                        // away, and so does each later time-out: the disconnection popup opens again each time.
                        .background = {.source = FocusSource::Application, .clock = TimeBase::Real, .toldAgain = true},
                        .everyInitLiftsBlocker = true,
                        .exitClock = TimeBase::Real,
                        // Neither the connect, nor the disconnect, nor missed pongs, nor the give-up, nor a pushed
                        // balance, nor the background's limit, nor the way out, nor a request sent is logged. The
                        // server's "ExitUser" drops the link without a word.
                        .log = QuietLinkLog({.connected = "",
                                             .disconnected = "",
                                             .missedPong = "",
                                             .gaveUp = "",
                                             .sent = "",
                                             .disposeSocket = ""})},
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1, .animatesFirstLayout = true},
            .cues = {{"gold", {"coins"}, Cut, "wl"},
                     {"bigWin", {"big-win"}, Cut, "wl"},
                     {"megaWin", {"fanfare"}, Cut, "wl"}},
            // The one sound switch sets every source at once, also while focus is away: what it turns on is heard
            // at once, and focus back leaves the sound as the switch last stood.
            .switchesHeardUnderMute = true,
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface = {.conflicts = PopupConflicts::None,
                          // Every popup opened again while it shows clicks as its first opening did, the disconnection
                          // popup among them.
                          .reopeningClicks = true,
                          // The window's focus and pause reach the sound first, and then the link.
                          .combinesFocus = true,
                          .about =
                              "Four reels of four under the moon, revealed row by row, with lotus, freeze and moon "
                              "mystery features.",
                          .winPopup = {.countSeconds = 0.5f,
                                       .closeSeconds = 1.2f,
                                       .shower = "fx/coin",
                                       .skipLog = {},
                                       .amountFormat = "F3",
                                       .clock = TimeBase::Real},
                          .make = InterfaceOf<OwnSwitchesUIManager>()}};
}

MoonParts BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    // The bar stands along the window's foot, and the readouts, the bets and the menu's opener on it.
    Panel(game, "Bar",
          {.anchor = Anchor::BottomEdge,
           .at = {0, -4},
           .size = {8, 150},
           .fill = Gradient::Vertical(Rgb(0x2a1760, 0.94f), Rgb(0x0a0418, 0.97f)),
           .border = Rgb(0xb9a4ff)});
    // A long balance shrinks to stand clear of the menu's opener and the bet's minus.
    cabinet.controls = BuildControls(game, {.balance = OnBar(-695, {210, 108}),
                                            .lineBet = {Anchor::Center, {-655, -320}, {240, 80}},
                                            .totalBet = OnBar(-395, {170, 108}),
                                            .win = OnBar(500, {260, 108}),
                                            .spin = {Anchor::Center, {760, -80}, {210, 210}},
                                            .autoSpin = {Anchor::Center, {760, -270}, {200, 84}},
                                            .maxBet = {Anchor::Center, {760, 110}, {120, 84}},
                                            .turbo = OnBar(560, {92, 92}),
                                            .freeSpins = {Anchor::Center, {760, 300}, {250, 160}},
                                            .spinStyle = ButtonStyle::Main(Rgb(0x8f6bff)),
                                            .lineBetCaption = "BET"});
    Menu& menu = cabinet.ui->AddEmptyMenu(
        game, {{.min = {0, 0}, .max = {0, 0}, .pivot = {0, 0.5f}}, {40, 88}, {92, 92}}, {0, 125});
    menu.AddItem("Paytable", "info");
    cabinet.ui->Opens(menu.AddItem("Settings", "settings"), *cabinet.ui->SettingsPopup_Object);
    cabinet.ui->AddExitButton(game, {Anchor::TopRight, {-28, -28}, {92, 92}});

    MoonParts parts;
    Reels& reels = *cabinet.reels;
    Node& board = Group(reels.GetNode(), "Board", {.size = {cell * boardReels, cell * boardRows}});
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row)
            parts.m_ShowTempImages[reel][row] =
                BoardCell::Build(board, {row, reel}, reels.CentreOf({row, reel}), {cell, cell});
    parts.m_AnimationController = AnimationController::Build(reels.GetNode(), {cell, cell});
    return parts;
}

// The way in: the moon rises over the garden; the way out: the moon's glow under the run's total.
PassageParts BuildPassages(Cabinet& cabinet) {
    LineSlot::UIManager& ui = *cabinet.ui;
    PassageParts passage;
    Node& intro = Group(ui.Awards(), "FreeSpinIntro");
    Backdrop(intro, "Shade", {.color = Rgb(0x07031a, 0.6f)});
    Image& rise = Picture(intro, "Moonrise", {.size = {900, 900}, .sprite = "moonrise"});
    passage.m_FreeSpinInitAnimation = ImageAnimation::On(rise, Frames::Named("moonrise"), false);
    Title(intro, "Title", {.at = {0, -380}, .size = {1200, 120}, .text = "MOON BONUS", .fontSize = 100});
    passage.FreeSpinIntro = intro;

    Node& exit = Group(ui.Awards(), "FreeSpinExit");
    Backdrop(exit, "Shade", {.color = Rgb(0x07031a, 0.65f)});
    Image& glow = Picture(exit, "MoonGlow", {.size = {1300, 1300}, .sprite = "moonrise"});
    passage.m_FreeSpinExitAnimation = ImageAnimation::On(glow, Frames::Named("moonrise"), true);
    Node& panel = Panel(exit, "ExitPanel", {.size = {1000, 520}, .glow = Rgb(0xb9a4ff, 0.6f), .blocksInput = true});
    passage.ExitGroup = panel.Add<CanvasGroup>();
    passage.ExitTitle = Text(
        panel, "Title", {.at = {0, 110}, .size = {900, 200}, .fontSize = 76, .color = Rgb(0xf4f1ff), .markup = true});
    passage.ExitAmount =
        Text(panel, "Amount",
             {.at = {0, -130}, .size = {860, 140}, .fontSize = 120, .font = Font::Bold, .color = Rgb(0xffe08a)});
    passage.FreeSpinExit = exit;
    passage.ExitPanel = panel;
    return passage;
}

// Two pages of pays beside their symbols, then the features and the jackpots in words.
void BuildPaytable(Cabinet& cabinet, UIManager& moon) {
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 3, .pageButtons = true, .wraps = true});
    moon.UsePaytable(pages, (*cabinet.game)["Menu/Paytable"].Require<Button>());
    constexpr int paying = 9;
    for (int id = 0; id < paying; ++id) {
        Node& page = pages.Page(id / 5);
        if (id % 5 == 0)
            Title(page, "Title", {.at = {0, 330}, .size = {1200, 70}, .text = "PAYS ON 6 OR MORE", .fontSize = 52});
        const float x = -560 + 280.f * float(id % 5);
        Picture(page, fmt::format("Symbol{}", id),
                {.at = {x, 190}, .size = {150, 150}, .sprite = fmt::format("symbol/{}", id)});
        moon.SymbolsText.push_back(Text(page, fmt::format("SymbolsText{}", id),
                                        {.at = {x, -120},
                                         .size = {270, 420},
                                         .fontSize = 30,
                                         .verticalAlign = VerticalAlign::Top,
                                         .markup = true}));
    }
    Node& rules = pages.Page(2);
    Title(rules, "Title", {.at = {0, 330}, .size = {1200, 70}, .text = "FEATURES", .fontSize = 52});
    const auto feature = [&rules](std::string name, int id, Vec2 at) -> Label& {
        Picture(rules, name + "Symbol",
                {.at = at + Vec2{-250, 0}, .size = {110, 110}, .sprite = fmt::format("symbol/{}", id)});
        return Text(rules, name,
                    {.at = at + Vec2{40, 0}, .size = {440, 130}, .fontSize = 22, .align = Align::Left, .wrap = true});
    };
    moon.Wild_Text = feature("Wild_Text", wild, {-330, 210});
    moon.Bonus_Text = feature("Bonus_Text", pearl, {-330, 60});
    moon.StickyBonus_Text = feature("StickyBonus_Text", lotus, {-330, -90});
    moon.Mystery_Text = feature("Mystery_Text", moonMystery, {330, 210});
    moon.Mini_Text = feature("Mini_Text", mini, {330, 60});
    const auto value = [&rules](std::string name, Vec2 at) -> Label& {
        return Text(rules, name,
                    {.at = at, .size = {160, 50}, .fontSize = 34, .font = Font::Bold, .color = Rgb(0xffe08a)});
    };
    moon.m_Paytable_Mini_Value = value("MiniValue", {170, -70});
    moon.m_Paytable_Minor_Value = value("MinorValue", {330, -70});
    moon.m_Paytable_Major_Value = value("MajorValue", {490, -70});
    moon.m_Paytable_P5_D1 = Text(rules, "P5_D1", {.at = {0, -190}, .size = {1300, 70}, .fontSize = 24, .wrap = true});
    moon.m_Paytable_P5_D2 = Text(rules, "P5_D2", {.at = {0, -280}, .size = {1300, 90}, .fontSize = 24, .wrap = true});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, MoonCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<TweenUIManager>();
    cabinet.reels = Reels::Build(*cabinet.game, {.at = {0, 40},
                                                 .rows = boardRows,
                                                 .reels = boardReels,
                                                 .cell = {cell, cell},
                                                 // The idle cells draw from every symbol, the jackpots' too.
                                                 .motion = {.loopCells = 6,
                                                            .loopSeconds = 0.4f,
                                                            .landingCells = 0.4f,
                                                            .landingSeconds = 0.5f,
                                                            .landingEase = Ease::OutQuad}});
    cabinet.reels->GetNode().SetScale(boardScale);
    AddTitle(*cabinet.game, {0, 488}, {600, 96});
    MoonParts parts = BuildHud(cabinet);
    parts.uiManager = UIManager::Build(*cabinet.game, *cabinet.ui, *cabinet.audio);
    parts.m_Deactivated_BetPanel = *cabinet.game->Find("Deactivated_BetPanel");
    parts.passage = BuildPassages(cabinet);
    BuildPaytable(cabinet, *parts.uiManager);
    root.Add<SlotBehaviour>(cabinet, Rules(), std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.08f});
}

} // namespace Platform::Games::SL_PAFO
