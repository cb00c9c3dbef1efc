#include "Scene.h"

#include "SunSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_MUFR {
namespace {

const std::vector<Color> lineColors = {Rgb(0xfacc15), Rgb(0x38bdf8), Rgb(0xf472b6), Rgb(0x4ade80), Rgb(0xfb923c)};

SlotOptions Rules() {
    // Reel by reel: 8 1 7, 10 8 7, 10 7 10, 10 8 7, 8 10 7.
    return {.Lines = 20,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .initialMatrix = {{8, 10, 10, 10, 8}, {1, 8, 7, 8, 10}, {7, 7, 10, 7, 7}},
            .payload = SpinPayload::SentDeta,
            // The win sound takes over from the spin, or the spin stops as the wins would show.
            .spinSound = SpinSound::AtWins,
            // Back in front, a win's or a loss's sound left from a round that has shown its wins ends; a round without
            // a win keeps the guard of its spin.
            .winSoundOnReturn = WinSoundOnReturn::StopsOnFocus,
            .winSoundGuard = WinSoundGuard::UntilWinningLines,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Turbo waits 0.1 s and stops all reels at once.
            .hold = {.hurried = 0.1f, .hurriesStops = true},
            .tiers = {10, 15, 20}};
}

bool IsLowBalance(std::string_view message) {
    return ContainsIgnoreCase(message, "balance") && ContainsIgnoreCase(message, "low");
}

Theme Dusk() {
    return FramedTheme({.accent = Rgb(0xf59e0b),
                        .dark = Rgb(0x2a1620),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0x9a3412),
                        .roundTop = Rgb(0x7c2d12),
                        .roundBottom = Rgb(0x3b1410),
                        .titleBottom = Rgb(0xfbbf24),
                        .caption = Rgb(0xfed7aa),
                        .panelRadius = 16,
                        .buttonRadius = 20,
                        .roundRadius = 20,
                        .titleTop = Rgb(0xfffbeb)});
}

std::vector<Cue> Cues() {
    std::vector<Cue> cues{{"megawin", {"big-win"}, Cue::Kind::Cut, "wl"}};
    // The graves' music and sounds play on with the player's music and sound switched off.
    std::ranges::copy(BonusCuesBesideSwitches(), std::back_inserter(cues));
    return cues;
}

CabinetOptions Sunfall() {
    return {
        .theme = Dusk(),
        .bareBackdrop = "bare-backdrop", // The headstone and the urn stand at the backdrop's edges.
        // ExitUser closes the link; the pings that follow go unanswered, until the link counts as lost.
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        .session = {.trimsNameSpace = false,
                    .entering = Entering::ByGame,
                    .exitUser = ExitUser::DropLink,
                    .failedStartLosesLink = true,
                    // A low balance stops play; the link stays.
                    .takesError = IsLowBalance,
                    // Focus back after the limit closes the link again, though the check already did while
                    // away, and so does each later time-out: the disconnection popup opens again each time.
                    .background = {.source = FocusSource::Application, .clock = TimeBase::Real, .toldAgain = true},
                    .exitClock = TimeBase::Real,
                    // The link is set up, left in the background and closed without a word; a pushed
                    // balance and a false socket state are not logged. A socket error is heard twice, as the
                    // error and as its text. The link given up is told by a plain line.
                    .log = QuietLinkLog({.errorAsText = "Error: {0}",
                                         .gaveUpLevel = Log::Level::Info,
                                         .everyInit = "----------Init----------",
                                         .expiredAsDisconnect = true,
                                         .handOff = handOffLine,
                                         .socketStateTrue = "my state is True"})},
        .orientation = {.transitionDuration = 0.5f,
                        .waitForRotation = 1,
                        // Each size read as it applies, and each match that the scaler moves to.
                        .receivedLog = receivedSizeLog,
                        .matchLog = "matchWidthOrHeight set to: {0}",
                        .animatesFirstLayout = true},
        .cues = Cues(),
        // A switch turned while the game is away sets its sounds at once, heard through the silence, and the return
        // keeps it.
        .switchesHeardUnderMute = true,
        // A login elsewhere is not heard: the server refuses what follows.
        // The host's focus message, the window's focus and its pause together decide whether the game is in front.
        // Popups open over each other; only a win popup puts the paytable and the settings away.
        .interface = {
            .conflicts = PopupConflicts::WinOnly,
            // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among
            // them.
            .reopeningClicks = true,
            .combinesFocus = true,
            .showsAnotherDevice = false,
            .winPopup = {
                .countSeconds = 5, .closeSeconds = 6, .closeHidesBackdrop = true, .shower = "fx/coin", .skipLog = {}}}};
}

// The column right of the line buttons, narrow enough to stay on a square screen.
constexpr float column = 834;
constexpr float columnWidth = 176;

// Auto spin for a chosen count: minus, the count, plus, over the auto-spin button.
void AutoCount(Node& game, CryptControls& crypt) {
    Node& panel = Panel(game, "AutoCount",
                        {.at = {column, 300}, .size = {columnWidth, 150}, .fill = Rgb(0, 0.45f), .radius = 18});
    Text(panel, "Caption", {.at = {0, 44}, .size = {160, 40}, .text = "AUTO SPINS", .fontSize = 24});
    crypt.AutoSpin_Text = Title(panel, "Count", {.at = {0, -24}, .size = {72, 64}, .text = "0", .fontSize = 46});
    crypt.AutoStartMinus_Button = RoundButton(panel, "Minus", {.at = {-58, -24}, .size = {52, 52}, .icon = "minus"});
    crypt.AutoStartPlus_Button = RoundButton(panel, "Plus", {.at = {58, -24}, .size = {52, 52}, .icon = "plus"});
}

CryptControls BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    // No menu: the paytable and the settings each open from a button of their own, where the menu would stand.
    // Turbo's picture and motion alone tell whether it is on: it is never greyed.
    BuildPanelControls(cabinet, {.spin = Rgb(0xea580c), .layout = {.tintsTurbo = false}},
                       {.paytable = "Info_Button",
                        .paytableAt = UIManager::menuCorner,
                        .settings = "SoundButton",
                        .settingsAt = {Anchor::BottomRight, UIManager::menuCorner.at + Vec2{0, 125}, {92, 92}}});
    CryptControls crypt{.lineColors = lineColors};
    AutoCount(game, crypt);
    crypt.BetOne_button =
        TextButton(game, "BetOne", {.at = {column, 130}, .size = {columnWidth, 84}, .text = "BET ONE"});
    // The column stands over the urn at the backdrop's edge, clear of it.
    crypt.Gamble_Button = TextButton(
        game, "Gamble",
        {.at = {column, 20}, .size = {columnWidth, 84}, .text = "DOUBLE", .color = Rgb(0xb91c1c), .radius = 20});
    Image& sun = Picture(game, "Sun", {.at = {-820, 90}, .size = {250, 250}, .sprite = "sun"});
    crypt.Sun_Anim = ImageAnimation::On(sun, Frames::Named("sun"));
    return crypt;
}

void Prose(Node& page, std::string heading, std::string text) {
    Title(page, "Heading", {.at = {0, 300}, .size = {1200, 80}, .text = std::move(heading), .fontSize = 56});
    Text(page, "Text", {.at = {0, 40}, .size = {1300, 420}, .text = std::move(text), .fontSize = 36, .wrap = true});
}

void Heading(Node& page, std::string text) {
    Title(page, "Heading", {.at = {0, 320}, .size = {1200, 80}, .text = std::move(text), .fontSize = 52});
}

void BuildPaytable(Cabinet& cabinet, CryptControls& crypt) {
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 4, .counter = true, .keepsPage = true});
    // A stroke in the counter's gap, so that "1  4" reads as the page of the count.
    if (Node* counter = cabinet.ui->PaytablePopup_Object->Find("Pagination_Text"))
        Panel(*counter, "Slash", {.size = {4, 34}, .fill = Color::White, .radius = 2.0f}).SetRotation(-20);
    const Vec2 card{520, 250};
    Heading(pages.Page(0), "COINS AND BONES");
    Node& low = Grid(pages.Page(0), "Pays", {.at = {0, -30}, .cell = card, .columns = 2, .spacing = {40, 30}});
    for (int id = 0; id < 2; ++id)
        crypt.SymbolsText.emplace_back(PayCard(low, fmt::format("Symbol{}", id), SymbolSprite(id), card));
    Heading(pages.Page(1), "TREASURES OF THE TOMB");
    Node& high = Grid(pages.Page(1), "Pays", {.at = {0, -40}, .cell = card, .columns = 2, .spacing = {40, 24}});
    for (int id = 2; id < 6; ++id)
        crypt.SymbolsText.emplace_back(PayCard(high, fmt::format("Symbol{}", id), SymbolSprite(id), card));

    Heading(pages.Page(2), "CROWN, HEADSTONE AND GENIE");
    Node& specials = Column(pages.Page(2), "Specials", {.at = {0, -50}, .spacing = 24});
    const Vec2 wide{1300, 170};
    crypt.SymbolsText.emplace_back(PayCard(specials, "Jackpot", SymbolSprite(SunSlot::jackpotSymbol), wide, true));
    crypt.BonusDesc_text = PayCard(specials, "Bonus", SymbolSprite(SunSlot::bonusSymbol), wide, true);
    PayCard(specials, "Wild", SymbolSprite(11), wide, true)
        .SetText("The genie stands in for every symbol but the crown and the headstone. Cactus, rock and camel are "
                 "only sand: they pay nothing.");

    Prose(pages.Page(3), "DOUBLE AT DUSK",
          "After a win of a manual spin, DOUBLE stakes it on a card. Pick one of four: a card higher than the dealer's "
          "doubles the win, to double again or collect; a lower one loses it. Twenty lines pay from the leftmost reel, "
          "and the graves' prizes join the spin's win. A malfunction voids all pays and plays.");
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Sunfall());
    // Each popup that closes takes the backdrop, though another still shows, unless the disconnection popup does.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Sand", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.rate = 5,
                                        .life = 12,
                                        .area = {2400, 0},
                                        .direction = {70, 110},
                                        .speed = {20, 50},
                                        .size = {6, 14},
                                        .prewarm = true});
    // Loading a symbol's frames leaves the cell's animator at the speed it was built with.
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOf = [](int) { return 5.f; }}, .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = lineColors}, {.count = 20, .size = {64, 52}, .radius = 10});
    AddTitle(*cabinet.game);
    CryptControls crypt = BuildHud(cabinet);
    BuildPaytable(cabinet, crypt);
    root.Add<SunSlot>(cabinet, Rules(), std::move(crypt));
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_MUFR
