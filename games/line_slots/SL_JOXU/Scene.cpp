#include "Scene.h"

#include "AlleySlot.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_JOXU {
namespace {

using Id = AlleySlot::SymbolId;

SlotOptions Rules() {
    return {.Lines = 0,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .maxBetChecksBalance = true,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A spin refused for the balance gives the buttons back at once.
            .refusalLock = 0,
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.2f};
}

// A back alley at night: wet green brick, amber street light and the brass of the bank's vault.
Theme Alley() {
    return FramedTheme({.accent = Rgb(0xf59e0b),
                        .dark = Rgb(0x0b1a12),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0x3f6212),
                        .roundTop = Rgb(0x1f4d33),
                        .roundBottom = Rgb(0x0b2416),
                        .titleBottom = Rgb(0xfbbf24),
                        .caption = Rgb(0xbbf7d0),
                        .panelRadius = 16,
                        .buttonRadius = 20,
                        .rimWidth = 5});
}

CabinetOptions AlleyCabinet() {
    using enum Kit::Cue::Kind;
    return {
        .theme = Alley(),
        // Neither the connect nor a pushed balance is logged, nor a socket state of false; the server's "ExitUser" is
        // told as a disconnect.
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        .session = {.trimsNameSpace = false,
                    .entering = Entering::ByGame,
                    .log = {.connected = "",
                            // A sign-in elsewhere only opens its popup.
                            .anotherDevice = "",
                            .balanceSync = "",
                            .exitUserAsDisconnect = true,
                            .expiredAsDisconnect = true,
                            .socketStateTrue = "my state is {0}"}},
        // The first layout, at the start, turns and fits over the same 0.2 s as every later one.
        .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
        .cues = {{"megaWin", {"big-win"}, Cut, "wl"},
                 {"bonus/trash", {"trash"}, Cut, "bonus"},
                 {"bonus/vault", {"vault"}, Cut, "bonus"}},
        // Any other key plays the spin's clip once.
        .wlOtherwise = "spin/once",
        // A music or sound switch turned while the game is away from the window is heard at once, and the return
        // gives every source back the mute it had as the game went away.
        .muteRestoresSwitches = true,
        .switchesHeardUnderMute = true,
        .interface = {
            .conflicts = PopupConflicts::None,
            .quitGuardedAfterExit = true,
            // The window's focus and pause mute the game and count towards the background limit.
            .combinesFocus = true,
            // Each report of the window's focus or pause stands by its own value: a resume brings the game to the front
            // while focus is still away.
            .eachReportApplies = true,
            // A skip logs nothing.
            .winPopup = {
                .countSeconds = 4, .closeSeconds = 5, .closeHidesBackdrop = true, .skipLog = {}, .cue = "megaWin"}}};
}

constexpr Vec2 reelsAt{0, 10};
constexpr Vec2 cell{214, 172};

/// The frame rate of each symbol's win, on the alley's reels and on the vault's; a symbol of neither set takes 25.
/// Each sequence has as many frames as its rate, so that every win plays at 24 frames a second (art.mjs).
constexpr std::array<float, 13> alleyRates{25, 25, 25, 25, 25, 80, 80, 140, 30, 40, 35, 45, 10};
constexpr std::array<float, 13> vaultRates{25, 25, 25, 25, 25, 20, 20, 30, 30, 95, 90, 45, 10};

ReelOptions ReelSet(bool vault) {
    return {.at = reelsAt,
            .rows = cellsPerReel,
            .cell = cell,
            // The keys and the bins never turn up by chance.
            .randomSymbols = Id::keys,
            .symbols = {.speedOf =
                            [vault](int id) {
                                const std::array<float, 13>& rates = vault ? vaultRates : alleyRates;
                                return id >= 0 && id < int(rates.size()) ? rates[std::size_t(id)] : 25.0f;
                            },
                        .pulseScale = 1.15f,
                        .pictures = vault ? "vault" : "symbol",
                        .frames = vault ? "vault-win" : "win"}};
}

/// Ten colours, one for each line's index modulo ten.
LineLook Lines() {
    return {.colors = {Rgb(0xfbbf24), Rgb(0x4ade80), Rgb(0x38bdf8), Rgb(0xf472b6), Rgb(0xa78bfa), Rgb(0xfb923c),
                       Rgb(0x2dd4bf), Rgb(0xfacc15), Rgb(0xf87171), Rgb(0xe2e8f0)}};
}

struct Hud {
    Layouts layouts;
    Ref<Node> titles;
    ReelSets sets;
};

Hud BuildStage(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    Hud hud;
    Layouts& layouts = hud.layouts;
    layouts.SlotBgSetupKTR_Object =
        Picture(game, "SlotBgSetupKTR", {.anchor = Anchor::Fill, .sprite = "backdrop-vault", .fit = Fit::Cover})
            .GetNode();
    layouts.SlotBGSetup_Object = Group(game, "SlotBGSetup");
    layouts.SlotBGSetup_Object->AddChild("Drizzle", {.at = {0, 600}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                        .rate = 14,
                                        .life = 3,
                                        .area = {2200, 0},
                                        .direction = {-100, -96},
                                        .speed = {420, 560},
                                        .size = {6, 12},
                                        .colors = {Rgb(0xbbf7d0, 0.35f), Rgb(0xfde68a, 0.25f)},
                                        .prewarm = true});

    layouts.SlotMain_Object = Group(game, "SlotMain");
    layouts.SlotMainKTR_Object = Group(game, "SlotMainKTR");
    ReelSets& sets = hud.sets;
    sets.windows = {RowWindow::Build(*layouts.SlotMain_Object, ReelSet(false), "frame"),
                    RowWindow::Build(*layouts.SlotMainKTR_Object, ReelSet(true), "frame-vault")};
    sets.base = sets.windows[0].reels;
    sets.vault = sets.windows[1].reels;
    const LineButtonOptions noButtons{.count = 0};
    sets.baseLines = PayoutCalculation::Build(*sets.base, Lines(), noButtons);
    sets.vaultLines = PayoutCalculation::Build(*sets.vault, Lines(), noButtons);

    hud.titles = Group(game, "Titles");
    layouts.FGSetup_Object = AddTitle(*hud.titles, {0, 474}, {640, 118}).GetNode();
    layouts.FGSetupKTR_Object =
        Picture(*hud.titles, "FGSetupKTR", {.at = {0, 474}, .size = {640, 118}, .sprite = "title-vault"}).GetNode();

    layouts.SquirrelStanding_Object =
        Picture(game, "SquirrelStanding", {.at = {-745, -10}, .size = {300, 300}, .sprite = "raccoon"}).GetNode();
    layouts.SquirrelCoins_Object =
        Picture(game, "SquirrelCoins", {.at = {-745, -10}, .size = {300, 300}, .sprite = "raccoon-coins"}).GetNode();
    Picture(game, "Sign", {.at = {745, 40}, .size = {280, 280}, .sprite = "sign"});
    return hud;
}

LineSteppers BuildHud(Cabinet& cabinet, Hud& hud) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    // The balance and the win stand a little narrower than usual, leaving the corner buttons room in a 16:9 window.
    cabinet.controls = BuildControls(game, {.balance = {Anchor::Center, {-545, 456}, {290, 108}},
                                            .lineBet = ControlLayout::Below(-720, {280, 108}),
                                            .totalBet = ControlLayout::Below(-340, {200, 108}),
                                            .win = {Anchor::Center, {545, 456}, {290, 108}},
                                            .maxBet = ControlLayout::Below(775, {170, 92}),
                                            .plate = slab,
                                            .spinStyle = PanelSpin(game, Rgb(0xd97706))});
    Layouts& layouts = hud.layouts;
    // What free spins put their board in place of.
    Node& setup = Group(game, "ButtonSetup");
    for (const char* name : {"LineBet", "TotalBet", "MaxBet"}) game[name].SetParent(setup, Keep::Local);
    layouts.ButtonSetup_Object = setup;
    Node& lineBetReadout = setup["LineBet"];
    const auto stepper = [&](std::string name, Anchor anchor, float x, const char* icon) -> Button& {
        Button& button = RoundButton(lineBetReadout, std::move(name),
                                     {.anchor = anchor, .at = {x, -12}, .size = {52, 52}, .icon = icon});
        cabinet.controls.lockedWithGroup.push_back(button);
        return button;
    };
    const LineSteppers steppers{stepper("LineMinus", Anchor::Left, 32, "minus"),
                                stepper("LinePlus", Anchor::Right, -32, "plus")};

    Node& board = Panel(game, "ButtonSetupKTR",
                        {.at = {-480, -452}, .size = {720, 120}, .style = slab, .fill = Rgb(0x1c1403, 0.92f)});
    const auto readout = [&](std::string name, float x, std::string caption) -> Ref<Label> {
        return Readout(board, std::move(name), {.at = {x, 0}, .size = {220, 108}, .caption = std::move(caption)});
    };
    layouts.FreeSpinKTR_Text = readout("FreeSpinKTR", -235, "FREE SPINS");
    layouts.TotalBetKTR_Text = readout("TotalBetKTR", 0, "TOTAL BET");
    layouts.BonusWinKTR_Text = readout("BonusWinKTR", 235, "SPIN WIN");
    layouts.ButtonSetupKTR_Object = board;

    Node& locker = Group(*cabinet.features, "LockerMain", {.at = reelsAt, .size = cell * Vec2(5, usualRows)});
    layouts.LockerMain_Object = locker;
    layouts.LockerOpen_Object = Picture(locker, "LockerOpen", {.size = {660, 660}, .sprite = "vault-door"}).GetNode();
    layouts.LockerClose_Object = Picture(locker, "LockerClose", {.size = {660, 660}, .sprite = "vault-door"}).GetNode();
    locker.SetActive(false);
    for (const Ref<Node>& vault : {layouts.SlotMainKTR_Object, layouts.FGSetupKTR_Object, layouts.ButtonSetupKTR_Object,
                                   layouts.SlotBgSetupKTR_Object})
        vault->SetActive(false);

    Kit::LineSlot::UIManager& ui = *cabinet.ui;
    ui.AddExitButton(game);
    const PopupOpeners openers = ui.AddPopupButtons(game, {.paytable = "Info_button"});
    // The settings wait for the round with the bets; the paytable does not.
    cabinet.controls.lockedWithGroup.push_back(openers.settings);
    return steppers;
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.countSeparator = " = ";
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true});
    paytable.AddPays(pages.Page(0), 0, Id::wild, {.cell = {500, 200}, .columns = 3, .spacing = {24, 24}});
    paytable.AddSpecials(pages.Page(1), {.cell = {760, 300}, .columns = 2, .spacing = {30, 30}}, Id::wild,
                         {"WILD", "SCATTER", "FREESPIN", "BONUS"});
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = AlleyCabinet();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Once the server's "ExitUser" has closed the link, no stay away times out.
    options.session.exitUserEndsBackground = true;
    // A spin's request goes out without a word.
    options.session.log.sent = "";
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    Hud hud = BuildStage(cabinet);
    cabinet.reels = hud.sets.base;
    cabinet.PayCalculator = hud.sets.baseLines;
    const LineSteppers steppers = BuildHud(cabinet, hud);
    BuildPaytable(cabinet);
    UIManager& ui = UIManager::Build(cabinet, hud.layouts);
    BonusController& bonus = BonusController::Build(cabinet, {.reels = hud.sets.base, .MainGame_Title = hud.titles});
    root.Add<AlleySlot>(cabinet, Rules(), hud.sets, ui, bonus, steppers);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_JOXU
