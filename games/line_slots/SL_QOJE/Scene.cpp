#include "Scene.h"

#include "VaultSlot.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_QOJE {
namespace {

/// A lost link bars the quit popup, as leaving does: the disconnection popup's button is the way out. A link made anew
/// by a new hand-off, which closes that popup, gives the back key its quit popup again. The music and sound switches
/// click as they turn.
class VaultPopups final : public LineSlot::ClickingSwitchesUIManager {
public:
    VaultPopups(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options)
        : ClickingSwitchesUIManager(holder, session, audio, options), link(session) {}

protected:
    bool BarsQuit() const override { return link->IsLost() || ClickingSwitchesUIManager::BarsQuit(); }

private:
    Ref<Session> link;
};

SlotOptions Rules() {
    return {.Lines = 15,
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            .payload = SpinPayload::Data,
            .debitSeconds = 0.5f,
            .debitsAtPress = true,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Turbo, and a press of stop, land the reels a frame apart as soon as the result is in.
            .hold = {.hurried = 0, .hurriesStops = true, .freeSpinsHurry = false},
            // Unhurried, each reel finishes its pass before it lands, 0.2 s after the one before.
            .finishesPass = true,
            .tiers = {5, 10, 15},
            // The stop of auto spin clicks whether auto spin was on or not, so a spin refused for the balance does.
            .refusalStopClicks = true};
}

// Midnight velvet and brass.
Theme Velvet() {
    return FramedTheme({.accent = Rgb(0xf5c542),
                        .dark = Rgb(0x140a24),
                        .rimTop = Rgb(0xfbe7a1),
                        .rimBottom = Rgb(0x9a6a1e),
                        .roundTop = Rgb(0x7a2a8c),
                        .roundBottom = Rgb(0x34104a),
                        .titleBottom = Rgb(0xe0a43a),
                        .caption = Rgb(0xe9c7ff),
                        .panelRadius = 14,
                        .buttonRadius = 14,
                        .rimWidth = 4});
}

CabinetOptions VaultCabinet() {
    using enum Cue::Kind;
    return {.theme = Velvet(),
            .bareBackdrop = "bare-backdrop", // The vault door stands at the backdrop's edge.
            .session = {.entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        .background = {.clock = TimeBase::Real},
                        .exitClock = TimeBase::Real,
                        // Each socket state is told by its value, the link given up, the minute away, an expired
                        // session and the socket's disconnect by plain lines; a pushed balance and the way out are
                        // not logged.
                        .log = {.disconnectedLevel = Log::Level::Info,
                                .gaveUpLevel = Log::Level::Info,
                                .backgroundTimeout = "[Socket] Background timeout - closing connection",
                                .backgroundTimeoutLevel = Log::Level::Info,
                                .balanceSync = "",
                                .closing = "",
                                .sessionExpiredLevel = Log::Level::Info,
                                .expiredAsDisconnect = true,
                                .authReceived = "[Socket] Authentication received.",
                                .socketNamespace = "Namespace used :{0}",
                                .socketStateTrue = "my state is True",
                                .socketStateFalse = "my state is False"}},
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            .cues = {{"megaWin", {"big-win"}, Cut, "wl"}, {"diamond", {"diamond"}, Cut, "diamond"}},
            .interface = {.conflicts = PopupConflicts::None,
                          // Every popup opened again while it shows clicks as its first opening did.
                          .reopeningClicks = true,
                          // The sound switch clicks before it turns: unheard as it silences, heard as the sound comes
                          // back.
                          .soundOnClickHeard = true,
                          // Once the player leaves, or the link is lost, the back key asks no more.
                          .quitGuardedAfterExit = true,
                          // The window's focus and pause mute the game and count towards the background limit.
                          .combinesFocus = true,
                          // It grows in over 0.5 s; closed by its time or a tap, it shrinks away in silence over
                          // 0.5 s before the round goes on.
                          .winPopup = {.countSeconds = 1.5f,
                                       .closeSeconds = 2,
                                       .timedCloseClicks = false,
                                       .skipClicks = false,
                                       .shower = "fx/spark",
                                       .skipLog = {},
                                       .popSeconds = 0.5f,
                                       .cue = "megaWin",
                                       .shrinkSeconds = 0.5f,
                                       .skipShrinkSeconds = 0.5f,
                                       .waitsForShrink = true},
                          .freeSpinPopup = {.seconds = 2, .openSeconds = 0.5f, .closeSeconds = 0.5f},
                          .make = InterfaceOf<VaultPopups>()}};
}

constexpr Vec2 reelsAt{-60, 14};
constexpr Vec2 cellSize{232, 206};

const std::vector<Color> lineColors = {Rgb(0xffd23f), Rgb(0x3ee8ff), Rgb(0xff5ea8), Rgb(0x8dff6a), Rgb(0xffa03a),
                                       Rgb(0xb28dff), Rgb(0xff6b6b), Rgb(0x5dffc8), Rgb(0xf7f06d), Rgb(0x6aa8ff),
                                       Rgb(0xff8af0), Rgb(0xc6ff4a), Rgb(0xffc7a0), Rgb(0x7df0ff), Rgb(0xe6b3ff)};

// The spin at the right with auto spin over it and turbo under it; the amounts along the foot. There is no menu: the
// paytable, the music and the sound have buttons of their own in the top left corner, and no settings.
void BuildHud(Cabinet& cabinet) {
    const auto corner = [](float x) { return Place{Anchor::TopLeft, {x, -32}, {92, 92}}; };
    const auto foot = [](float x, Vec2 size) { return Place{Anchor::Center, {x, -462}, size}; };
    BuildPanelControls(cabinet,
                       {.spin = Rgb(0xb8357a),
                        .layout = {.balance = foot(-600, {320, 100}),
                                   .lineBet = foot(-250, {170, 100}),
                                   .totalBet = foot(80, {190, 100}),
                                   .win = foot(470, {320, 100}),
                                   .spin = {Anchor::Center, {810, -40}, {200, 200}},
                                   .autoSpin = {Anchor::Center, {810, 170}, {200, 84}},
                                   .maxBet = foot(-880, {84, 84}),
                                   .turbo = {Anchor::Center, {810, -236}, {200, 84}},
                                   // Under the way out, clear of it.
                                   .freeSpins = {Anchor::Center, {810, 318}, {220, 150}},
                                   .tintsTurbo = false},
                        .slabRim = {},
                        .exit = {Anchor::TopRight, {-40, -32}, {92, 92}}},
                       {.paytableAt = corner(40),
                        .settings = "",
                        .music = "Music_Button",
                        .musicAt = corner(150),
                        .sound = "Sound_Button",
                        .soundAt = corner(260)});
    // There is no max bet in the vault.
    cabinet.controls.MaxBet_Button->GetNode().SetActive(false);
}

// Over each cell: the veil that dims it and the block that marks it in a win, both clear until a win shows.
void BuildCellLayers(Reels& reels, VaultBoards& boards) {
    Node& layer = Group(reels.GetNode(), "Cells");
    for (int reel = 0; reel < reels.Options().reels; ++reel)
        for (int row = 0; row < reels.Options().rows; ++row) {
            const Vec2 at = reels.CentreOf({row, reel});
            Image& shade =
                Picture(layer, fmt::format("Shade{}_{}", reel, row),
                        {.at = at, .size = cellSize, .sprite = "fx/soft", .color = Color::Black.WithAlpha(0)});
            Image& block =
                Picture(layer, fmt::format("Block{}_{}", reel, row),
                        {.at = at, .size = cellSize, .sprite = "win-box", .color = Color::White.WithAlpha(0)});
            boards.cellShades.emplace_back(shade);
            boards.cellBlocks.emplace_back(block);
        }
}

// Over the title during free spins: the diamonds collected and the multiplier; beside the reels, the run's total.
void BuildFreeSpinBoards(Node& game, VaultBoards& boards) {
    Node& bar = Panel(game, "FSTopBar", {.at = {reelsAt.x, 462}, .size = {800, 116}});
    constexpr int icons = 10;
    for (int index = 0; index < icons; ++index) {
        const float x = -330 + float(index) * 62;
        Picture(bar, fmt::format("Slot{}", index), {.at = {x, 0}, .size = {56, 56}, .sprite = "gem-dark"});
        Node& lit =
            Picture(bar, fmt::format("Diamond{}", index), {.at = {x, 0}, .size = {60, 60}, .sprite = "gem"}).GetNode();
        boards.TopDiamondImages.emplace_back(lit);
    }
    Text(bar, "Times",
         {.at = {296, -4}, .size = {40, 60}, .text = "x", .fontSize = 44, .font = Font::Bold, .align = Align::Right});
    boards.multiplierNo_Text =
        Title(bar, "Multiplier", {.at = {366, 0}, .size = {90, 80}, .text = "1", .fontSize = 60, .align = Align::Left});
    boards.DummyDiamondDestination_Transform = bar.AddChild("Destination", {.at = {-330, 0}});
    bar.SetActive(false);
    boards.FSTopBar = bar;

    Node& total = Panel(game, "FSWinningsBoard", {.at = {-838, 330}, .size = {196, 140}});
    Text(total, "Caption", {.at = {0, 36}, .size = {180, 36}, .text = "FREE WINS", .fontSize = 26, .font = Font::Bold});
    boards.FSTotalWinnnings_Text =
        Title(total, "Value", {.at = {0, -18}, .size = {180, 64}, .text = "0", .fontSize = 44});
    total.SetActive(false);
    boards.FSWinningsBoard = total;

    Node& flying =
        Picture(game, "FlyingDiamond", {.at = {reelsAt.x, 140}, .size = {150, 150}, .sprite = "gem"}).GetNode();
    flying.Add<ImageAnimation>().textureArray = Assets::FindSequence("gem-spin");
    flying.SetScale(0);
    flying.SetActive(false);
    boards.DiamondImageAnimation = flying;
}

// Two pages: the seven paying symbols, then the gold bar, the key and the diamond table.
void BuildPaytable(Cabinet& cabinet, VaultBoards& boards) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.matchesExactly = true;
    paytable.exactTakesLast = true;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true});
    paytable.AddPays(pages.Page(0), 0, goldBar, {.cell = {360, 210}, .columns = 4, .spacing = {24, 30}});

    Node& specials = pages.Page(1);
    paytable.AddSpecials(specials, {.at = {0, 230}, .cell = {760, 200}, .columns = 2, .spacing = {30, 20}},
                         {{"Scatter", goldBar}, {"FreeSpin", key}});
    Node& table = Panel(specials, "DiamondTable", {.at = {0, -150}, .size = {1200, 380}});
    Picture(table, "Diamond", {.at = {-480, 0}, .size = {200, 200}, .sprite = SymbolSprite(diamond)});
    Text(
        table, "Heading",
        {.at = {90, 150}, .size = {900, 50}, .text = "DIAMONDS DURING FREE SPINS", .fontSize = 34, .font = Font::Bold});
    const auto column = [&](std::string name, float x, Align align) {
        return Ref(Text(
            table, std::move(name),
            {.at = {x, -30}, .size = {220, 280}, .fontSize = 30, .align = align, .verticalAlign = VerticalAlign::Top}));
    };
    boards.numberOfDiamonds_Text = column("Diamonds", -180, Align::Right);
    boards.multiplier_Text = column("Multipliers", 60, Align::Left);
    boards.numberOfDiamonds2_Text = column("Diamonds2", 240, Align::Right);
    boards.multiplier2_Text = column("Multipliers2", 480, Align::Left);
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = VaultCabinet();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    options.interface.lostAgainClicks = true;
    // A switch turned while the game is away sets its sounds at once, heard through the silence; the return gives
    // every sound back as it stood when focus went, the switch's face notwithstanding.
    options.switchesHeardUnderMute = true;
    options.muteRestoresSwitches = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.reels = Reels::Build(*cabinet.game, {.at = reelsAt, .cell = cellSize, .randomSymbols = key + 1});
    VaultBoards boards;
    BuildCellLayers(*cabinet.reels, boards);
    PayLineManager& paylines = PayLineManager::Build(*cabinet.reels, lineColors);
    cabinet.PayCalculator = paylines;
    AddTitle(*cabinet.game, {reelsAt.x, 462}, {600, 120});
    BuildHud(cabinet);
    boards.bottomBar =
        Text(*cabinet.game, "BottomBar",
             {.at = {reelsAt.x, -376}, .size = {900, 44}, .fontSize = 32, .font = Font::Bold, .color = Rgb(0xfbe7a1)});
    BuildFreeSpinBoards(*cabinet.game, boards);
    BuildPaytable(cabinet, boards);
    root.Add<VaultSlot>(cabinet, Rules(), paylines, std::move(boards));
    // A press gives a button only a slight dip; the pointer passing over it leaves it as it is.
    cabinet.AnimateButtons({.pressed = 0.95f});
}

} // namespace Platform::Games::SL_QOJE
