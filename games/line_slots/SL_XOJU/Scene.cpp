#include "Scene.h"

#include "BonusController.h"
#include "WinGrowth.h"
#include "XojuSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_XOJU {
namespace {

constexpr Vec2 cell{230, 210};
// Far enough in from the left that the line numbers keep off the telephone, at full size in a 16:9 window.
constexpr Vec2 reelsAt{-250, 24};
constexpr Vec2 wheelAt{540, 96};
constexpr int symbolCount = 12;

static_assert(winGrowth.size() == symbolCount);
float WinScale(int id) { return id >= 0 && id < symbolCount ? winGrowth[std::size_t(id)] : 1; }

SlotOptions Rules() {
    return {.Lines = 5,
            .moneyFormat = "F2",
            .clearedWinFormat = "F2",
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // Max bet leaves the payout table as the bet before left it.
            .maxBetRefreshesPays = false,
            .payload = SpinPayload::Data,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // Up to five frames after the answer; turbo and respins stop the reels at once.
            .hold = {.steps = 5, .step = 0, .hurried = 0, .hurriesStops = true},
            .tiers = {5, 10, 15},
            .autoStopClicks = false,
            // However it is stopped, by its button, a low balance or respins, auto spin stops with a click.
            .autoSpinEndClicks = true,
            // The stop of auto spin clicks whether auto spin was on or not, so a spin refused for the balance does.
            .refusalStopClicks = true};
}

// Neon over a dark switchboard: magenta and teal tubes, chrome rims.
Theme Switchboard() {
    return FramedTheme({.accent = Rgb(0xff3fa4),
                        .dark = Rgb(0x160a26),
                        .rimTop = Rgb(0xf4f1ff),
                        .rimBottom = Rgb(0x6c5a9e),
                        .roundTop = Rgb(0x3a2160),
                        .roundBottom = Rgb(0x1a0c30),
                        .titleBottom = Rgb(0x35e0d0),
                        .caption = Rgb(0x8ff5ea),
                        .panelRadius = 16,
                        .buttonRadius = 14,
                        .rimWidth = 4});
}

std::vector<Cue> Cues() {
    return {{"lose", {"lose"}, Cue::Kind::Cut, "wl"},
            {"phone", {"phone"}, Cue::Kind::Cut, "wl"},
            {"megaWin", {"big-win"}, Cue::Kind::Cut, "wl"}};
}

CabinetOptions HotlineCabinet() {
    return {.theme = Switchboard(),
            .bareBackdrop = "bare-backdrop", // The telephone and the fax machine stand at the backdrop's edges.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .emptyTokenTakesSetting = false,
                        .keys = JsonKeys::AnyCase,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::OrdinaryMessage,
                        .background = {.clock = TimeBase::Real},
                        .exitClock = TimeBase::Real,
                        // The connect, missed pongs and the give-up pass without a word, and the way out closes the
                        // link without one.
                        .log = {.connected = "",
                                .missedPong = "",
                                .gaveUp = "",
                                .backgroundTimeout = "[SOCKET] Background timeout - closing connection",
                                .balanceSync = "",
                                .closing = "",
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .socketStateTrue = "my state is True"}},
            // The first layout, at the start, turns and fits over the same 0.2 s as every later one.
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            // The window's focus and pause join the host's focus message, which alone is logged; the sound takes each
            // report by its own value.
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface =
                {.conflicts = PopupConflicts::None,
                 // Every popup opened again while it shows clicks as its first opening did.
                 .reopeningClicks = true,
                 .combinesFocus = true,
                 .soundTakesEachReport = true,
                 .logsHostFocus = true,
                 // The host's word brings the link to the front as it reads, a pause of the window notwithstanding.
                 .hostFocusLeavesWindow = true,
                 .about = "Five lines across three reels on the night switchboard. Jackpot symbols leading the "
                          "top row light the lamps, and a ringing line can win respins, which play free."},
            // The switchboard hums no tune of its own: music is the bonus's alone, which the music switch mutes. A
            // switch turned while the host still has the game muted is heard at once for its own sounds and stands
            // after the return; the other sounds stay silent until then.
            .audio = [](Node& root) -> AudioController& {
                return root.Add<AudioController>(AudioTable{.cues = Cues(),
                                                            .wlOtherwise = "spin/once",
                                                            .mutesWithoutFocus = false,
                                                            .switchesHeardUnderMute = true,
                                                            .startsMusic = false});
            }};
}

void BuildBar(Cabinet& cabinet) {
    ControlBar bar = ControlBar::AlongBar(Rgb(0x2a1048, 0.94f), Rgb(0x0e0519, 0.96f), Rgb(0x35e0d0));
    // Tall enough for its caption and count with the plate's own margins, midway between the wheel and the bar.
    bar.layout.freeSpins = {Anchor::Center, {540, -308}, {330, 140}};
    bar.layout.spinStyle = ButtonStyle::Main(Rgb(0xe0207f));
    bar.layout.freeSpinsCaption = "RESPINS";
    BuildControlBar(cabinet, bar);
}

// The pays on the first page, the special symbols and the respins on the second.
std::vector<Ref<Label>> BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    // A special takes the description of the first symbol of exactly its name, and none when no symbol has that name.
    paytable.matchesExactly = true;
    paytable.keepsUnnamed = false;
    // The pages turn round at either end, and the paytable opens again at the page last shown.
    PaytablePages& pages =
        PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 2, .wraps = true, .keepsPage = true});
    std::vector<Ref<Label>> texts;
    const Vec2 card{380, 170};
    Node& pays = Grid(pages.Page(0), "Pays", {.anchor = Anchor::Top, .cell = card, .columns = 4});
    for (int id = 0; id < symbolCount; ++id) {
        Label& text = PayCard(pays, fmt::format("Pay{}", id), SymbolSprite(id), card);
        text.SetText("BET x -");
        texts.emplace_back(text);
    }
    const Vec2 wide{1200, 170};
    Node& specials = Grid(pages.Page(1), "Specials", {.anchor = Anchor::Top, .cell = wide, .columns = 1});
    paytable.AddSpecial(specials, "Golden Phone", SymbolSprite(1), wide);
    PayCard(specials, "AboutLamps", Assets::GetSprite("lamp"), wide, true)
        .SetText("When a phone, a bell, a seven or a diamond lead the top row, the jackpot lamps light up.");
    PayCard(specials, "AboutRespins", SymbolSprite(3), wide, true)
        .SetText("Three of a kind on any of the 5 lines pays its multiple of the line bet. A spin may win respins, "
                 "which play free.");
    return texts;
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, HotlineCabinet());
    Node& game = *cabinet.game;
    cabinet.reels =
        Reels::Build(game, {.at = reelsAt,
                            .rows = 3,
                            .reels = 3,
                            .cell = cell,
                            // Each symbol's frames run faster the more of them it has.
                            .symbols = {.speedOfFrames = [](int frames) { return float(std::max(frames - 5, 5)); },
                                        .scaleOf = WinScale,
                                        .pulseScale = 1.18f},
                            // Each pass of a turning strip sets off fast and slows into its end.
                            .motion = {.loopEase = Ease::OutQuad}});
    XojuParts parts{.lines = SceneLines::Build(*cabinet.reels)};
    AddTitle(game, {reelsAt.x, 456}, {700, 128});
    BonusController::Build(game, wheelAt, 560);
    parts.teaser = JackpotTeaser::Build(game, {540, 440});
    BuildBar(cabinet);
    parts.SymbolsText = BuildPaytable(cabinet);
    // Over the reels, as the round's celebration; the bar keeps its counting win.
    parts.bigWin = BigWinPopup::Build(*cabinet.ui, *cabinet.audio, reelsAt);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<XojuSlot>(cabinet, Rules(), std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.1f, .hoversOnlyWhenInteractable = true});
}

} // namespace Platform::Games::SL_XOJU
