#include "Scene.h"

#include "CoconutSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_NUXO {
namespace {

enum SymbolId { coconut = 7, drum, wild };

SlotOptions Rules() {
    return {.Lines = 9,
            .initialMatrix = {{7, 7, 9, 5, 5}, {7, 9, 7, 9, 7}, {5, 5, 9, 5, 5}},
            .payload = SpinPayload::SentDeta,
            .sentDetaKeys = CoconutSlot::keys,
            .spinSound = SpinSound::AtWins,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // The balance shown at the landing is the round's answer's; the spin pressed after it is checked against
            // the player's balance of the last message, of whatever id, which need not show.
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's balance of the last message.
            .failedRoundTakesServerBalance = true,
            .pressTakesServerBalance = true,
            .hold = {.steps = 5, .step = 0.1f, .hurried = 0.1f},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.2f,
            // The pause is chosen as the reels stand: what the grove leaves decides only the gamble's offer.
            .pauseFollowsSpinWin = true,
            // Auto spin's stop button makes no sound of its own.
            .autoStopClicks = false};
}

Theme Canopy() {
    return FramedTheme({.accent = Rgb(0xf59e0b),
                        .dark = Rgb(0x12301c),
                        .rimTop = Rgb(0xfef3c7),
                        .rimBottom = Rgb(0x8a5a2b),
                        .roundTop = Rgb(0x3f7d3a),
                        .roundBottom = Rgb(0x173a1c),
                        .titleBottom = Rgb(0xfde047),
                        .caption = Rgb(0xd9f99d),
                        .panelRadius = 24,
                        .buttonRadius = 18});
}

CabinetOptions Grove() {
    return {.theme = Canopy(),
            .bareBackdrop = "bare-backdrop", // The palm and the coconut stand at the backdrop's edges.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::LeaveGame,
                        // Every message that carries the player's record keeps it, whatever its id.
                        .unaskedTellsBalance = true,
                        .background = {.source = FocusSource::Application, .limit = 60, .clock = TimeBase::Real},
                        .exitClock = TimeBase::Real,
                        // The hand-off is logged, never the text that carries the token; the connect, the exit,
                        // the background's limit, a pushed balance, a false socket state and a hand-off text that
                        // holds no record are not.
                        // An expired session is handled as the disconnect, and told with its warning too.
                        .log = QuietLinkLog({.connected = "",
                                             // The server's "ExitUser" is told as it reads, as every message.
                                             .exitUser = "{0}",
                                             .expiredAsDisconnect = true,
                                             .handOff = handOffLine,
                                             .authReceived = "[SocketIOManager] Received authentication data.",
                                             .invalidAuth = "",
                                             .socketStateTrue = "my state is True"})},
            // An empty size is no request at all: a size still waiting turns the screen as ever.
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 1,
                            .emptyTextKeepsPending = true,
                            .animatesFirstLayout = true},
            // Levels for sound and music; only a level of nothing silences its group.
            .interface = {// Every popup opened again while it shows clicks as its first opening did, the disconnection
                          // popup among them.
                          .reopeningClicks = true,
                          .volumeSliders = true,
                          .sliderMutesBelow = 0,
                          .quitGuardedAfterExit = true,
                          // The window's focus alone mutes the game; the host sends it no focus message.
                          .takesHostFocus = false}};
}

Button& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    // No menu panel: the paytable and the settings each open from a button of their own, side by side where the menu
    // would stand, clear of the offered gamble above them.
    BuildPanelControls(cabinet, {.spin = Rgb(0x16a34a), .layout = {.tintsTurbo = false}},
                       {.paytable = "Info_button",
                        .paytableAt = UIManager::menuCorner,
                        .settings = "Setting_button",
                        .settingsAt = {Anchor::BottomRight, UIManager::menuCorner.at - Vec2{110, 0}, {92, 92}}});
    return TextButton(game, "Gamble", {.at = {790, -340}, .size = {200, 84}, .text = "GAMBLE", .color = Rgb(0xea580c)});
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    paytable.namesCount = false;
    // The arrows turn round at either end, silently.
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio,
                                                {.count = 4, .pageButtons = true, .wraps = true, .turnsClick = false});
    const Vec2 card{480, 230};
    paytable.AddPays(pages.Page(0), 0, 6, {.cell = card, .spacing = {24, 24}, .columns = 3});
    paytable.AddPays(pages.Page(1), 6, drum, {.cell = card, .spacing = {24, 24}, .columns = 2});
    Node& specials = Column(pages.Page(2), "Specials", {.spacing = 30});
    paytable.AddSpecials(specials, {{"BONUS", drum}, {"WILD", wild}}, {1200, 230});
    Prose(pages.Page(3), "COCONUT GROVE",
          "Three or more drums anywhere open the coconut grove. Crack one coconut at a time: each prize adds to the "
          "bonus win, until a coconut holds nothing. After a manual win, GAMBLE stakes it on a card higher than the "
          "dealer's. A malfunction voids all pays and plays.",
          "coconut");
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, Grove());
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Leaves", {.at = {0, 760}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("leaf")},
                                        .rate = 4,
                                        .life = 16,
                                        .area = {2400, 0},
                                        .direction = {250, 290},
                                        .speed = {50, 100},
                                        .size = {24, 44},
                                        .spin = {-60, 60},
                                        .prewarm = true});
    // Loading a symbol's frames leaves the cell's animator at the speed it was built with.
    cabinet.reels = Reels::Build(
        *cabinet.game, {.symbols = {.speedOf = [](int) { return 5.f; }}, .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xfde047), Rgb(0x86efac), Rgb(0xfdba74)}},
                                 {.count = 9, .size = {64, 52}, .radius = 14});
    AddTitle(*cabinet.game);
    Button& offer = BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<CoconutSlot>(cabinet, Rules(), offer);
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_NUXO
