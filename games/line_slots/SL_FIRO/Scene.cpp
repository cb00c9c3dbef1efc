#include "Scene.h"

#include "LodestarSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_FIRO {
namespace {

using Id = LodestarSlot::SymbolId;

SlotOptions Rules() {
    return {.Lines = 20,
            .openingBalanceFormat = "F2",
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            .handOffSetsUpAgain = true,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .payload = SpinPayload::SentDeta,
            // Every spin clicks before its spin sound.
            .spinPressClicks = true,
            // A balance pushed while the stake counts down is written over by the count until it ends, and the round
            // settles on its answer's balance.
            .syncStopsDebit = false,
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's latest balance.
            .failedRoundTakesServerBalance = true,
            // A spin refused for the balance gives the buttons back at once, in auto spin too.
            .refusalLock = 0,
            // Turbo stops the reels a frame apart, a tenth of a second after the answer.
            .hold = {.hurried = 0.1f, .hurriesStops = true, .freeSpinsHurry = false},
            // A result that leaves out its wins has none: its win shows without lines.
            .absentWins = AbsentWins::AsNone,
            .featureSymbols = {.bonus = Id::bonus, .bonusOnTrigger = true},
            .tiers = {10, 15, 20},
            // Auto spin that was on clicks as it ends, by its stop button or by its count running out.
            .autoStopClicks = false,
            .autoSpinEndClicks = true,
            // Each spin logs its bet index before the request.
            .spinLog = "{}"};
}

// Night over the iron hills: navy steel, the red of a horseshoe magnet and a rim of polished silver.
Theme Steel() {
    return FramedTheme({.accent = Rgb(0xf87171),
                        .dark = Rgb(0x0b1530),
                        .rimTop = Rgb(0xf1f5f9),
                        .rimBottom = Rgb(0x64748b),
                        .roundTop = Rgb(0x1e3a8a),
                        .roundBottom = Rgb(0x0b1530),
                        .titleBottom = Rgb(0xfca5a5),
                        .caption = Rgb(0xbfdbfe),
                        .panelRadius = 14,
                        .buttonRadius = 16,
                        .titleTop = Rgb(0xfffbeb)});
}

CabinetOptions Lodestar() {
    using enum Kit::Cue::Kind;
    return {.theme = Steel(),
            .bareBackdrop = "bare-backdrop", // The magnet, the compass and the lightning stand at the backdrop's edges.
            // "ExitUser" closes the link; the pings that follow go unanswered, until the link counts as lost.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .messageEvents = {"game:init", "result", "bonus:result"},
                        .exitUser = ExitUser::DropLink,
                        .background = {.clock = TimeBase::Real},
                        .exitClock = TimeBase::Real,
                        .log = {.backgroundTimeout = "[SocketIO] Background timeout - closing connection",
                                .balanceSync = "",
                                .received = "Received some_event with data: {0}",
                                .receivedAnswer = "",
                                .closing = "",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .authReceived = "[SocketIO] Auth received",
                                .socketStateTrue = "my state is True",
                                .onEvent = {{"bonus:result", "Bonus Result: {0}"}}}},
            // The first size, applied at once as the game starts, turns and fits the stage over the same time as every
            // later one.
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 1,
                            .emptyTextKeepsPending = true,
                            .animatesFirstLayout = true},
            .cues = {{"chest", {"tension"}, Cut, "bonus"}},
            // A switch turned while the game is away sets its sounds at once, heard through the silence, and the
            // return keeps it.
            .switchesHeardUnderMute = true,
            // The window's focus and its pause together decide whether the game is in front; the host's focus message
            // is taken by its own word and leaves the window's two as they were.
            // Popups open over each other, but a win popup takes the place of the paytable and the settings.
            .interface = {.conflicts = PopupConflicts::WinOnly,
                          .combinesFocus = true,
                          // Each report of the window is logged as what the interface makes of it, and the host's
                          // message as it reads.
                          .logsCombinedFocus = true,
                          .logsHostFocus = true,
                          .hostFocusLeavesWindow = true,
                          .logsWake = true,
                          .about = "Twenty lines across the iron hills, all of them staked on every spin. Three "
                                   "lodestones open the vault of five strongboxes, and AUTO plays up to fifty spins.",
                          // The win popup hides without the click of a closing popup, at its time and at a tap, and
                          // puts the paytable and the settings away in silence too.
                          .winPopup = {.timedCloseClicks = false,
                                       .skipClicks = false,
                                       .putAwayClicks = false,
                                       .closeHidesBackdrop = true,
                                       .skipLog = {},
                                       .plainEnds = true,
                                       .skipKeepsTimedClose = true}}};
}

// The count of auto spins, between its minus and plus, right of the auto-spin button.
LodestarControls BuildAutoCount(Node& game) {
    const Shape slab = PanelSlab(game);
    Node& panel = Panel(game, "AutoCount", {.at = {485, -452}, .size = {230, 108}, .style = slab});
    Text(panel, "Caption", {.at = {0, 32}, .size = {200, 30}, .text = "AUTO SPINS", .fontSize = 22});
    LodestarControls extra;
    extra.SpinCounter_text = Title(panel, "Count", {.at = {0, -14}, .size = {80, 56}, .text = "0", .fontSize = 44});
    extra.BetMinus_Button = RoundButton(panel, "Minus", {.at = {-76, -10}, .size = {58, 58}, .icon = "minus"});
    extra.BetPlus_Button = RoundButton(panel, "Plus", {.at = {76, -10}, .size = {58, 58}, .icon = "plus"});
    return extra;
}

LodestarControls BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    const Shape slab = PanelSlab(game);
    cabinet.controls = BuildControls(game, {.lineBet = ControlLayout::Below(-735, {190, 108}),
                                            .totalBet = ControlLayout::Below(-430, {200, 108}),
                                            .autoSpin = ControlLayout::Below(255, {180, 92}),
                                            .maxBet = ControlLayout::Below(-145, {84, 84}),
                                            .turbo = ControlLayout::Below(755, {200, 92}),
                                            .plate = slab,
                                            .spinStyle = PanelSpin(game, Rgb(0xdc2626)),
                                            .tintsTurbo = false,
                                            .lineBetCaption = "BET"});
    LodestarControls extra = BuildAutoCount(game);
    // A tap on the bet steps it up, round to the first.
    Node& lineBet = game["LineBet"];
    extra.BetPerLine_Button = ButtonArea(lineBet, "BetStep");
    Icon(lineBet, "StepIcon", {.anchor = Anchor::TopRight, .at = {-14, -12}, .size = {28, 28}, .icon = "chevrons-up"});
    cabinet.ui->AddMenu(game, {Anchor::TopRight, {-40, -32}, {92, 92}}, {0, -125});
    cabinet.ui->AddExitButton(game);
    return extra;
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    // Multipliers of the line bet, as "5x - 50x".
    paytable.showsAmounts = false;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .pageButtons = true});
    // Whatever popup closes, the paytable put away for a win popup too, the paytable turns back to its first page.
    cabinet.ui->onClosed.Add(&pages, [&pages](const Ref<Node>&) { pages.GoToPage(0); });
    paytable.AddPays(pages.Page(0), 0, Id::bonus, {.cell = {360, 200}, .columns = 4, .spacing = {24, 22}});
    paytable.AddSpecials(pages.Page(1), {.cell = {1200, 190}, .columns = 1, .spacing = {0, 26}}, Id::bonus,
                         {"BONUS", "WILD", "SCATTER"});
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Lodestar());
    // Every popup that closes takes the backdrop with it, whatever still shows, the disconnection popup too.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.ui->disconnectionKeepsBackdrop = false;
    cabinet.game->AddChild("Sparks", {.at = {0, -120}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                        .rate = 5,
                                        .life = 7,
                                        .area = {2200, 900},
                                        .direction = {70, 110},
                                        .speed = {14, 40},
                                        .size = {10, 26},
                                        .colors = {Rgb(0xbfdbfe, 0.55f), Rgb(0xfca5a5, 0.45f)},
                                        .prewarm = true});
    // A symbol's speed is the number of its frames, 3 fewer for the picture symbols from id 7 on: each frame of a
    // card shows for 1/24 s, and the pictures play theirs a little slower.
    cabinet.reels = Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int id) {
                                                     const auto frames =
                                                         float(Assets::FindSequence(fmt::format("win/{}", id)).size());
                                                     return id <= 6 ? frames : frames - 3;
                                                 }}});
    const std::vector<Color> colors{Rgb(0xf87171), Rgb(0x93c5fd), Rgb(0xfde68a), Rgb(0xc4b5fd), Rgb(0x86efac)};
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels, {.colors = colors},
                                                     {.count = 20, .size = {56, 48}, .radius = 12, .previews = false});
    PayLines& payLines = PayLines::Build(*cabinet.reels, *cabinet.PayCalculator, colors);
    AddTitle(*cabinet.game);
    LodestarControls extra = BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<LodestarSlot>(cabinet, Rules(), std::move(extra), payLines);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_FIRO
