#include "Scene.h"

#include "AudioController.h"
#include "ReefSlot.h"
#include "kit/line_slot/LogLines.h"
#include "kit/line_slot/PaytablePages.h"

namespace Platform::Games::SL_QOZU {
namespace {

enum SymbolId { flag = 6, whale };

SlotOptions Rules() {
    return {.Lines = 0,
            // Max bet leaves the paytable's amounts at the bet before, until the next bet button.
            .maxBetRefreshesPays = false,
            .initialMatrix = {{0, 0, 7, 0, 0}, {2, 7, 7, 7, 2}, {1, 1, 7, 1, 1}},
            .payload = SpinPayload::SentDeta,
            .spinSound = SpinSound::None,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // The balance shown at the landing is the round's answer's; the spin pressed after it is checked against
            // the player's balance of the last message, of whatever id, which need not show.
            .settlesOnAnswerBalance = true,
            // A round that fails has no answer of its own: it ends on the player's balance of the last message.
            .failedRoundTakesServerBalance = true,
            .pressTakesServerBalance = true,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            .hold = {.steps = 5, .step = 0.35f, .hurried = 0, .hurriesStops = true, .lateTurboStops = true},
            .restSeconds = 0.1f,
            .tiers = {5, 10, 15},
            .pauseAfterWin = 1.2f,
            .pauseAfterLoss = 0.2f,
            // Auto spin's pause is chosen as the reels stop, before the chests can change the round's win.
            .pauseFollowsSpinWin = true};
}

Theme Lagoon() {
    return FramedTheme({.accent = Rgb(0xf59e0b),
                        .dark = Rgb(0x0b2d4a),
                        .rimTop = Rgb(0xfde68a),
                        .rimBottom = Rgb(0x0e7490),
                        .roundTop = Rgb(0x1d6fa5),
                        .roundBottom = Rgb(0x0a2a45),
                        .titleBottom = Rgb(0xfcd34d),
                        .caption = Rgb(0xbae6fd),
                        .panelRadius = 20,
                        .buttonRadius = 16});
}

// The music slider sets the music; the sound slider the buttons and reels, then the results.
void ToggleMusic(AudioController& sound, float level) { ToggleMute(sound, level, "bg"); }

void ToggleSound(AudioController& sound, float level) {
    ToggleMute(sound, level, "button");
    ToggleMute(sound, level, "wl");
}

CabinetOptions Reef() {
    // Made with the cabinet, and heard through the sliders from then on.
    auto sound = std::make_shared<Ref<AudioController>>();
    return {.theme = Lagoon(),
            .bareBackdrop = "bare-backdrop", // The squid and the crab stand at the backdrop's edges.
            // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
            .session = {.trimsNameSpace = false,
                        .auth = Json::Object().Set("gameId", "SL-QOZU"),
                        .entering = Entering::ByGame,
                        // Every message that carries the player's record keeps it, whatever its id.
                        .unaskedTellsBalance = true,
                        .log = {.balanceSync = "",
                                .received = "Received some_event with data: {0}",
                                .firstInit = "{0}",
                                // An expired session is handled as the disconnect, and told with its warning too.
                                .expiredAsDisconnect = true,
                                .handOff = handOffLine,
                                .waitingToClose = "Waiting for socket to close",
                                .closed = "Socket Closed",
                                .socketStateTrue = "my state is True"}},
            // A reported size is logged and turns the reef a second later, over half a second.
            .orientation = {.transitionDuration = 0.5f,
                            .waitForRotation = 1,
                            .receivedLog = receivedSizeLog,
                            .matchLog = "matchWidthOrHeight set to: {0}",
                            .animatesFirstLayout = true},
            // The types of `ToggleMute`.
            .sources = {{"bg", {Sources::bg_adudio}},
                        {"button", {Sources::audioPlayer_button, Sources::audioPlayer_Spin}},
                        {"wl", {Sources::audioPlayer_wl}}},
            // A popup that opens by itself opens over whatever is up and puts nothing away.
            .interface = {.conflicts = PopupConflicts::None,
                          .volumeSliders = true,
                          .musicLevel = musicLevel,
                          .musicSlider = [sound](float level) { ToggleMusic(**sound, level); },
                          .soundSlider = [sound](float level) { ToggleSound(**sound, level); },
                          .winPopup = {.closeHidesBackdrop = true, .timedCloseAmount = ""}},
            .audio = OwnAudio(sound, ReefSound())};
}

Button& BuildHud(Cabinet& cabinet) {
    Node& game = *cabinet.game;
    // The number of lines reads first along the row of bets.
    BuildPanelControls(cabinet, {.spin = Rgb(0x0284c7),
                                 .layout = {.lineBet = ControlLayout::Below(-670, {150, 108}),
                                            .lines = ControlLayout::Below(-845, {170, 108})},
                                 // The side menu's entries slide out to the left, the farther ones for longer.
                                 .menuStep = {-130, 0}})
        .staggers = true;
    return TextButton(game, "Gamble", {.at = {832, -352}, .size = {180, 84}, .text = "GAMBLE", .color = Rgb(0xd97706)});
}

void BuildPaytable(Cabinet& cabinet) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.amountSuffix = "x";
    // A later init that sends fewer symbols, or fewer pays of one, leaves the cards it does not fill as they were.
    paytable.keepsUnsentPays = true;
    // The arrows turn the pages without a click of their own.
    PaytablePages& pages = PaytablePages::Build(*cabinet.ui, *cabinet.audio,
                                                {.count = 3, .pageButtons = true, .wraps = true, .turnsClick = false});
    paytable.AddPays(pages.Page(0), 0, flag, {.cell = {480, 230}, .columns = 3, .spacing = {24, 24}});
    Node& specials = Column(pages.Page(1), "Specials", {.spacing = 30});
    paytable.AddSpecials(specials, {{"BONUS", flag}, {"WILD", whale}}, {1200, 230});
    Prose(pages.Page(2), "CHESTS AND CARDS",
          "Three or more flags anywhere open the chests. Open one at a time: each prize adds to the bonus win, until "
          "a chest holds Game Over. After a manual win, GAMBLE stakes it on a card higher than the dealer's. A "
          "malfunction voids all pays and plays.",
          "chest");
}

} // namespace

void BuildScene(Node& root) {
    CabinetOptions options = Reef();
    // Each stay away runs the check anew: a second minute away tells of the time-out again and opens the
    // disconnection popup again, with its click as every opening has; focus back looks at nothing.
    options.session.background.toldAtEveryCheck = true;
    // A word of lost focus while away starts the minute over.
    options.session.background.repeatedLossRestarts = true;
    // Every popup opened again while it shows clicks as its first opening did, the disconnection popup among them.
    options.interface.reopeningClicks = true;
    Cabinet cabinet = BuildCabinet(root, options);
    // Every popup that closes takes the backdrop with it, whatever still shows, unless the game is lost.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.game->AddChild("Bubbles", {.at = {0, -760}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("bubble")},
                                        .rate = 5,
                                        .life = 14,
                                        .area = {2400, 0},
                                        .direction = {80, 100},
                                        .speed = {40, 90},
                                        .size = {16, 40},
                                        .prewarm = true});
    cabinet.reels = Reels::Build(*cabinet.game, {.symbols = {.speedOf = [](int id) { return id == whale ? 18 : 30; }},
                                                 .motion = {.loopEase = Ease::OutQuad}});
    cabinet.PayCalculator =
        PayoutCalculation::Build(*cabinet.reels, {.colors = {Rgb(0xfcd34d), Rgb(0x67e8f9), Rgb(0xf9a8d4)}},
                                 {.count = 20, .size = {64, 52}, .radius = 12});
    AddTitle(*cabinet.game);
    Button& offer = BuildHud(cabinet);
    BuildPaytable(cabinet);
    root.Add<ReefSlot>(cabinet, Rules(), offer, *root.Get<AudioController>());
    cabinet.AnimateButtons({.hovered = 1.1f});
}

} // namespace Platform::Games::SL_QOZU
