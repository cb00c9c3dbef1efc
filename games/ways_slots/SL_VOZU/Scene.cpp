#include "Scene.h"

#include "GameManager.h"
#include "kit/slot_client/FreeSpinCounter.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_VOZU {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"trigger-loop", {"tension"}, Cue::Kind::Loop},
                                      {"feature-music", {}, Cue::Kind::Music},
                                      {"free-spins-music", {}, Cue::Kind::Music}}),
        .layout = {.portraitBoard = {.at = {0, -70}, .scale = 0.8f}},
        .ui = {.linesCaption = "WAYS",
               .readsFullscreen = true,
               // The host's full-screen messages are logged; the platform's reports set the buttons unlogged.
               .logsFullscreenMessages = true,
               .pagesRewind = false,
               .pagesOfDesignHeight = true,
               // The spin, stop and speed buttons stay usable over the open settings, the spin's hold included.
               .settingsBackdropUnderControls = true,
               .sounds = {.speed = "button",
                          .quit = "button",
                          .soundPanelOpen = "button",
                          .pageOpen = "",
                          .pageClose = "popup"}},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.session.checksHandOff = false;
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    options.session.connectTimeout = 3;
    options.session.entering = Entering::EveryInit;
    options.session.exitWait = 0;
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    // The gold ingot and the coin stand at the backdrop's edges, in a window as wide as 1368x720; a narrower one, a
    // plain 16:9 among them, whose reels' frame would cover the ingot, shows the river without them.
    EdgeScenery::OnStage(client.orientation->Stage(), 1.9f);
    Node& ways = *client.ui->hud.totalLineCountText->GetNode().Parent();
    Title(ways, "Caption", {.at = {0, -34}, .size = {180, 32}, .text = "WAYS", .fontSize = 26, .color = Color::White});
    Slot::StandardGuide(*client.guide);

    Picture(*client.board, "Frame", {.size = {1320, 788}, .sprite = "frame"});
    StripReels& reels = StripReels::Build(
        *client.board, *client.audio,
        {.leastQuickStop = 0.5f, .wildsPlayAsTheyLand = true, .wins = {.winSymbolPace = {.speed = 5}}});

    const FeatureScreens screens{.popup = Slot::UniversalWinPopup::Build(*client.celebrations, *client.audio),
                                 .film = TransitionFilm::Build(*client.celebrations, Assets::GetColor("panel")),
                                 .wheel = root.Add<WheelSpinController>(client),
                                 .bags = root.Add<MoneyBagController>(client)};
    Picture(screens.film->GetNode(), "Emblem", {.size = {420, 420}, .sprite = "emblem"});

    GameManager& game = root.Add<GameManager>(client, reels, screens, Paytable(*client.rules));
    game.freeSpinPresenter = root.Add<Slot::FreeSpinCounter>(client, *screens.popup, *screens.film, options.layout);
}

} // namespace Platform::Games::SL_VOZU
