#include "Scene.h"

#include "DuwaSlot.h"
#include "WinGrowth.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_DUWA {
namespace {

constexpr Vec2 cell{220, 200};
// Between the title and the spin button, which stands below the frame's lower left corner.
constexpr Vec2 reelsAt{300, 35};

float WinScale(int id) { return id >= 0 && id < std::ssize(winGrowth) ? winGrowth[std::size_t(id)] : 1; }

SlotOptions Rules() {
    return {.Lines = 5,
            .moneyFormat = "F3",
            .clearedWinFormat = "F3",
            // The press writes the win's 0 before the balance is looked at, a refused spin's too.
            .winAtPress = WinAtPress::Zeroed,
            // Max bet leaves the payout table's amounts at the bet before, until the next bet button.
            .maxBetRefreshesPays = false,
            .payload = SpinPayload::Data,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Up to nine tenths of a second of real time after the answer; turbo stops the reels at once. The stop
            // button stays through the stops.
            .hold = {.steps = 9,
                     .step = 0.1f,
                     .hurried = 0,
                     .hurriesStops = true,
                     .clock = TimeBase::Real,
                     .afterStop = 0.1f,
                     .stopStaysUntilRest = true},
            .stopGap = 0.6f,
            .tiers = {2, 5, 10},
            // Auto spin's pause follows the spin's own win: a wheel's prize alone makes no winning round of it.
            .pauseFollowsSpinWin = true,
            .autoStopClicks = true,
            // The stop of auto spin clicks whether auto spin was on or not, so a spin refused for the balance does.
            .refusalStopClicks = true};
}

// A samba night: emerald and gold under stage lights.
Theme Carnival() {
    return FramedTheme({.accent = Rgb(0xffc52e),
                        .dark = Rgb(0x06251c),
                        .rimTop = Rgb(0xfff0a8),
                        .rimBottom = Rgb(0xb8781a),
                        .roundTop = Rgb(0x0f7a4f),
                        .roundBottom = Rgb(0x053d28),
                        .titleBottom = Rgb(0xffb21e),
                        .caption = Rgb(0xffe08a),
                        .panelRadius = 28,
                        .buttonRadius = 24,
                        .rimWidth = 5});
}

CabinetOptions CarnivalCabinet() {
    return {.theme = Carnival(),
            .bareBackdrop = "bare-backdrop", // The parrot and the maracas stand at the backdrop's edges.
            // The wheel stands over the parrot in a window narrower than this.
            .sceneryAspect = 2.05f,
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .background = {.clock = TimeBase::Real},
                        // The blocker stands from the start until the game is entered; a later hand-off leaves the
                        // game in play at hand.
                        .handOffShowsBlocker = false,
                        .exitClock = TimeBase::Real,
                        // The connect, missed pongs and the give-up pass without a word, and the background limit
                        // and the way out close the link without one.
                        .log = QuietLinkLog({.connected = "",
                                             .missedPong = "",
                                             .gaveUp = "",
                                             .expiredAsDisconnect = true,
                                             .handOff = handOffLine,
                                             .authReceived = "[SocketIOManager] Received authentication data.",
                                             .socketStateTrue = "my state is True"})},
            // An empty size from the platform does nothing once its wait is over; the first layout, at the start,
            // turns and fits over the same 0.2 s as every later one.
            .orientation = {.transitionDuration = 0.2f,
                            .waitForRotation = 0.2f,
                            .ignoresEmptyText = true,
                            .animatesFirstLayout = true},
            .cues = {{"lose", {"lose"}, Cue::Kind::Cut, "wl"},
                     {"phone", {"bonus"}, Cue::Kind::Cut, "wl"},
                     {"bigWin", {"big-win"}, Cue::Kind::Cut, "wl"},
                     // The mega win's fanfare sounds over the big win's tune.
                     {"megaWin", {"fanfare"}, Cue::Kind::Effect, "wl"}},
            // Any other key plays the spin's clip once.
            .wlOtherwise = "spin/once",
            // A switch turned while the game is away is heard at once; the return sets each group by its switch.
            .switchesHeardUnderMute = true,
            // A popup opens over whatever is up, and closes none of them. The game is in front while the window is
            // focused and not minimized: the sound and the background limit follow that alone.
            .interface = {.conflicts = PopupConflicts::None,
                          // Every popup opened again while it shows clicks as its first opening did.
                          .reopeningClicks = true,
                          .combinesFocus = true,
                          .quitGuardedAfterExit = true,
                          .about = "Five lines across three reels at the carnival. Any three bars pay, and the "
                                   "wheel symbol on the third reel can spin the fortune wheel for a prize."}};
}

std::array<TierSettings, 3> Celebrations() {
    return {
        TierSettings{.lerpDuration = 0.8f, .holdDuration = 1.5f, .audioKey = "win"},
        TierSettings{.lerpDuration = 2, .holdDuration = 2, .showBigWin = true, .bigWinAt = 0.4f, .audioKey = "bigWin"},
        TierSettings{.lerpDuration = 3,
                     .holdDuration = 2.5f,
                     .showBigWin = true,
                     .bigWinAt = 0.3f,
                     .showMegaWin = true,
                     .megaWinAt = 0.55f,
                     .audioKey = "bigWin",
                     .megaWinAudioKey = "megaWin"}};
}

// The ten pays on the first page, the wheel and the wilds on the second.
std::vector<Ref<Label>> BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    // A special takes the description of the first symbol of exactly its name, and none when no symbol has that name.
    paytable.matchesExactly = true;
    paytable.keepsUnnamed = false;
    // The pages turn round at either end, and the paytable opens again at the page last shown.
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true, .keepsPage = true});
    struct Card {
        int symbol;
        const char* caption;
    };
    static constexpr std::array<Card, 10> cards{{{6, "3 RED SEVENS"},
                                                 {7, "3 BLUE SEVENS"},
                                                 {1, "3 BELLS"},
                                                 {4, "3 TRIPLE BARS"},
                                                 {3, "3 DOUBLE BARS"},
                                                 {5, "3 CHERRIES"},
                                                 {2, "3 BARS"},
                                                 {2, "ANY 3 BARS, IN BETS"},
                                                 {5, "2 CHERRIES"},
                                                 {5, "1 CHERRY"}}};
    std::vector<Ref<Label>> texts;
    const Vec2 size{500, 140};
    Node& pays = Grid(pages.Page(0), "Pays", {.anchor = Anchor::Top, .cell = size, .columns = 3});
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Label& text = PayCard(pays, fmt::format("Pay{}", index), SymbolSprite(cards[index].symbol), size);
        // A small caption over the pay, both starting beside the picture.
        Text(text.GetNode(), "Caption",
             {.size = {300, 32}, .text = cards[index].caption, .fontSize = 24, .align = Align::Left})
            .GetNode()
            .Stretch(0, 14, 0, 74);
        texts.emplace_back(text);
    }
    const Vec2 wide{1200, 170};
    Node& specials = Grid(pages.Page(1), "Specials", {.anchor = Anchor::Top, .cell = wide, .columns = 1});
    PayCard(specials, "AboutWheel", SymbolSprite(DuwaSlot::bonusSymbol), wide, true)
        .SetText("The wheel symbol on the third reel can start the prize wheel: its multiplier of the total bet is "
                 "the round's win.");
    paytable.AddSpecial(specials, "Wild", SymbolSprite(0), wide);
    PayCard(specials, "AboutLines", Assets::GetSprite("plate/1"), wide, true)
        .SetText("5 lines pay from the left, in line bets; cherries pay from one.");
    return texts;
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, CarnivalCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    Node& game = *cabinet.game;
    cabinet.reels = Reels::Build(
        game,
        {.at = reelsAt,
         .rows = 3,
         .reels = 3,
         .cell = cell,
         .randomSymbols = 9,
         // Each symbol's frames run faster the more of them it has.
         .symbols = {.speedOfFrames = [](int frames) { return float(std::max(frames - 5, 5)); }, .scaleOf = WinScale},
         // Every move at one speed: 6100 units a second.
         .motion = {.loopCells = 5,
                    .loopSeconds = 5 * cell.y / 6100,
                    .landingCells = 3,
                    .landingSeconds = 3 * cell.y / 6100 + 0.15f,
                    .landingEase = Ease::OutBack}});
    Image& border = Picture(cabinet.reels->GetNode(), "SlotBorder",
                            {.size = {3 * cell.x + 120, 3 * cell.y + 120}, .sprite = "slot-border"});
    // The rest's blink loops at a speed of 30, and the chase of a spin plays once at 20 and holds its last picture.
    DuwaParts parts{.lines = SceneLines::Build(*cabinet.reels),
                    .SlotBorder = BorderLights::On(border, {.one = Assets::FindSequence("slot-border/idle"),
                                                            .two = Assets::FindSequence("slot-border/spin"),
                                                            .speeds = std::array{30.0f, 20.0f},
                                                            .looping = BorderLooping::FirstOnly})};
    // The numbers stand on the carnival's emerald plates, so that they read clear of the bunting and the houses.
    cabinet.controls = BuildControls(game, {.plate = PanelSlab(game), .spinStyle = ButtonStyle::Main(Rgb(0x12a15f))});
    cabinet.ui->AddMenu(game);
    cabinet.ui->AddExitButton(game);
    Node& title = AddTitle(game, {0, 462}, {620, 112}).GetNode();
    parts.bonusManager = BonusController::Build(
        game, {.SlotReel = cabinet.reels->GetNode(), .audio = cabinet.audio, .title = title}, {-520, 20}, 560);
    parts.SymbolsText = BuildPaytable(cabinet);
    parts.winCelebration =
        WinCelebrationController::Build(*cabinet.ui, *cabinet.audio, Celebrations(), reelsAt, border.GetNode().Size());
    root.Add<DuwaSlot>(cabinet, Rules(), std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.1f, .hoversOnlyWhenInteractable = true});
}

} // namespace Platform::Games::SL_DUWA
