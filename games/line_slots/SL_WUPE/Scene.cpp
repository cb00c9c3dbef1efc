#include "Scene.h"

#include "GemSlot.h"
#include "kit/cards/PlayingCard.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_WUPE {
namespace {

/// A popup opens in silence and closes with the button's sound. The low balance and the link's popups put the
/// paytable and the settings away, in silence, and leave the rest open under them: a low balance stays under the
/// link's popups.
class MinePopups final : public LineSlot::UIManager {
public:
    MinePopups(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options)
        : UIManager(holder, session, audio, options) {
        onOpened.Add(this, [this](const Ref<Node>& opened) {
            if (opened == LBPopup_Object || opened == DisconnectPopup_Object || opened == ReconnectPopup_Object)
                PutAway({PaytablePopup_Object, SettingsPopup_Object});
        });
    }

protected:
    void PlayOpeningClick(const Ref<Node>&) override {}
};

enum SymbolId { bonus = 9, wild };

SlotOptions Rules() {
    return {.Lines = 9,
            // The press zeroes the win before the balance is checked: a refused spin clears it too.
            .winAtPress = WinAtPress::Zeroed,
            // A later init's line table gives the cells that a win lights; its lines stay as the first gave them.
            .laterInitLines = LaterInitLines::WinCells,
            .payload = SpinPayload::SentDeta,
            .sentDetaKeys = {"betIndex", "Event", "index", "option"},
            .debitSeconds = 0.5f,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // The balance shown at the landing is the round's answer's; the spin pressed after it is checked against
            // the player's balance of the last message, of whatever id, which need not show.
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's balance of the last message.
            .failedRoundTakesServerBalance = true,
            .pressTakesServerBalance = true,
            // The stake counts down from the player's balance that the press took, whatever the bar shows.
            .debitsFromCheckedBalance = true,
            // Turbo stops the reels a frame apart, without the wait.
            .hold = {.hurried = 0, .hurriesStops = true},
            .tiers = {5, 10, 15},
            // Auto spin's pause is chosen as the reels stop, before the gems can change the round's win.
            .pauseFollowsSpinWin = true};
}

Theme Grotto() {
    return FramedTheme({.accent = Rgb(0x22d3ee),
                        .dark = Rgb(0x10162e),
                        .rimTop = Rgb(0xa5f3fc),
                        .rimBottom = Rgb(0x6d28d9),
                        .roundTop = Rgb(0x4338ca),
                        .roundBottom = Rgb(0x1e1b4b),
                        .titleBottom = Rgb(0x67e8f9),
                        .caption = Rgb(0xc7d2fe),
                        .panelRadius = 18,
                        .buttonRadius = 22,
                        .roundRadius = 22,
                        .titleTop = Rgb(0xecfeff)});
}

CabinetOptions Mine() {
    return {.theme = Grotto(),
            .bareBackdrop = "bare-backdrop", // The gem stands at the backdrop's edges.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .failedStartLosesLink = true,
                        // Every message that carries the player's record keeps it, whatever its id.
                        .unaskedTellsBalance = true,
                        // Focus back after the limit closes the link again, though the check already did while
                        // away, and so does each later time-out: the disconnection popup, already up, opens again
                        // in silence.
                        .background = {.source = FocusSource::Application, .clock = TimeBase::Real, .toldAgain = true},
                        .exitClock = TimeBase::Real,
                        // The way out, the background's limit and a hand-off text that holds no record are silent
                        // in the log.
                        // The server's "ExitUser" closes the link without a word.
                        .log = QuietLinkLog({.disposeSocket = "",
                                             .expiredAsDisconnect = true,
                                             .handOff = handOffLine,
                                             .invalidAuth = "",
                                             .socketNamespace = "nameSpace: {0}",
                                             .socketStateTrue = "my state is True"})},
            .orientation = {.transitionDuration = 0.2f, .waitForRotation = 0.2f, .animatesFirstLayout = true},
            // Sliders for music and sound; only a level of nothing silences its group. A win popup closes by its time
            // in silence, and by a tap with the button's click.
            .interface = {.conflicts = PopupConflicts::None,
                          .putAwayClicks = false,
                          .volumeSliders = true,
                          .sliderMutesBelow = 0,
                          .musicLevel = 0.3f,
                          .quitGuardedAfterExit = true,
                          // The window's focus and pause join the host's message, which is taken without a log line.
                          .combinesFocus = true,
                          .winPopup = {.countSeconds = 5,
                                       .closeSeconds = 6,
                                       .timedCloseClicks = false,
                                       .shower = "fx/star",
                                       .skipLog = {},
                                       .timedCloseAmount = "0"},
                          .make = InterfaceOf<MinePopups>()}};
}

Button& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    BuildPanelControls(cabinet, {.spin = Rgb(0x0891b2),
                                 // The total bet is all there is to read.
                                 .layout = {.totalBet = ControlLayout::Below(-420, {220, 108}), .showsLineBet = false},
                                 // The menu's entries slide out sideways, to the right, under the way out.
                                 .menu = {Anchor::TopLeft, {40, -150}, {92, 92}},
                                 .menuStep = {150, 0}});
    return TextButton(game, "Gamble",
                      {.at = {826, -270}, .size = {176, 84}, .text = "DOUBLE", .color = Rgb(0x7c3aed), .radius = 22});
}

void Heading(Node& page, std::string text) {
    Title(page, "Heading", {.at = {0, 320}, .size = {1200, 80}, .text = std::move(text), .fontSize = 52});
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.matchesExactly = false;
    paytable.showsAmounts = false;
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio, {.count = 3, .wraps = true});
    const Vec2 card{480, 230};
    // Ten to king over the ace, each row centred.
    Heading(pages.Page(0), "FROM TEN TO ACE");
    Node& letters = Column(pages.Page(0), "Pays", {.at = {0, -40}, .spacing = 24});
    Node& low = Row(letters, "Low", {.spacing = 24});
    Node& high = Row(letters, "High", {.spacing = 24});
    for (int id = 0; id < 5; ++id) paytable.AddSymbol(id < 3 ? low : high, id, card);
    Heading(pages.Page(1), "CRYSTALS OF THE HOLLOW");
    paytable.AddPays(pages.Page(1), 5, bonus, {.at = {0, -40}, .cell = card, .columns = 2, .spacing = {24, 24}});
    Heading(pages.Page(2), "PICK, LAMP AND DOUBLE UP");
    Node& specials = Column(pages.Page(2), "Specials", {.at = {0, -50}, .spacing = 24});
    const Vec2 wide{1200, 180};
    paytable.AddSpecial(specials, "WILD", SymbolSprite(wild), wide);
    paytable.AddSpecial(specials, "BONUS", SymbolSprite(bonus), wide);
    PayCard(specials, "DoubleUp", CardSet::Face("Spades", 0), wide, true)
        .SetText("After a win of a manual spin, DOUBLE stakes it on a card: beat the dealer's card to double the win, "
                 "then double again or collect. Nine lines pay from the leftmost reel.");
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Mine());
    cabinet.game->AddChild("Sparkle", {.at = {0, -560}})
        .Add<Particles>(ParticleOptions{.rate = 5,
                                        .life = 12,
                                        .area = {2400, 0},
                                        .direction = {80, 100},
                                        .speed = {15, 35},
                                        .size = {6, 16},
                                        .prewarm = true});
    // Loading a symbol's frames leaves the cell's animator at the speed it was built with.
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOf = [](int) { return 5.f; }}, .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0x67e8f9), Rgb(0xc4b5fd), Rgb(0xf0abfc)}},
                                 {.count = 9, .size = {64, 52}, .radius = 10});
    AddTitle(*cabinet.game);
    Button& offer = BuildHud(cabinet);
    BuildPaytable(cabinet);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    root.Add<GemSlot>(cabinet, Rules(), offer);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_WUPE
