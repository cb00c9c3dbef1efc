#include "Scene.h"

#include "BigWinPresentation.h"
#include "GameManager.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/InfoPage.h"
#include "kit/slot_client/JackpotFloat.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_YUXI {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"tension", {"tension"}, Cue::Kind::Loop},
                                      {"count", {"count"}, Cue::Kind::Loop},
                                      {"train", {"whoosh"}},
                                      {"barrel", {"pop"}},
                                      {"blast", {"explosion"}},
                                      {"scatter", {"scatter"}},
                                      {"train-landing", {"whoosh"}},
                                      // The free games' train, start panel and track take turns on one
                                      // source: each cuts off the one before.
                                      {"train-trigger", {"scatter"}, Cue::Kind::Cut, "presentation"},
                                      {"start-panel", {"bonus", "fanfare"}, Cue::Kind::Cut, "presentation"},
                                      {"track", {"whoosh"}, Cue::Kind::Cut, "presentation"},
                                      {"journey-depart", {"whoosh"}},
                                      {"journey-gold", {"coin"}},
                                      {"sparkle", {"reveal"}},
                                      {"respin-trigger", {"reveal", "bonus"}},
                                      // A round's win sound has a source of its own, which the next spin
                                      // silences and each new win sound takes over.
                                      {"win-wild", {"wild", "win"}, Cue::Kind::Cut, "win"},
                                      {"win-donkey", {"jump", "win"}, Cue::Kind::Cut, "win"},
                                      {"win-boots", {"bounce", "win"}, Cue::Kind::Cut, "win"},
                                      {"win", {"win", "fanfare"}, Cue::Kind::Cut, "win"},
                                      {"big-win", {"big-win", "fanfare"}, Cue::Kind::Cut, "win"},
                                      {"free-spins-music", {}, Cue::Kind::Music},
                                      {"respin-music", {}, Cue::Kind::Music}}),
        .layout = {.landscapeBoard = {.at = {0, 10}}, .portraitBoard = {.at = {0, -20}, .scale = 1}},
        // The speed button, the sound panel's entry and the lobby entry click; the pages open silently and close to
        // the popups' cue.
        // The server's count of lines is told in the rules alone.
        .ui = {.showsLineCount = false,
               .readsFullscreen = true,
               .logsFullscreen = true,
               .pagesOfDesignHeight = true,
               .sounds = {.speed = "button",
                          .quit = "button",
                          .soundPanelOpen = "button",
                          .pageOpen = {},
                          .pageClose = "popup"}},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 280, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.session.connectTimeout = 3;
    options.session.heartbeat.lostAtMiss = 5;
    // A disconnect and the background limit go unsaid.
    options.session.log.disconnected = options.session.log.backgroundTimeout = "";
    // The close for background time is skipped only on the way out: focus back after the limit shows the
    // disconnection popup again, also where it has already shown while away.
    options.session.background.toldAgain = true;
    // The window's focus and pause reach the interface, which silences or sounds the game before it tells the session.
    options.session.background.source = FocusSource::ApplicationViaGame;
    // A namespace from the platform loses only its slashes at either end: one of blanks is joined as it stands.
    options.session.checkedNameSpace = CheckedNameSpace::SlashesTrimmed;
    // The first layout turns and fits over 0.2 s, as every later one does.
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
    FocusThrough(*client.session, *client.ui);
    // The ore wagon and the mine railway stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    Slot::StandardGuide(*client.guide);
    // The portrait jackpots swing gently about where they rest, from the start and through every turn.
    root.Add<Slot::JackpotFloat>(
        client, Slot::FloatOptions{.height = 4, .duration = 2.8f, .swings = true, .floatsFromStart = true});

    Node& area = client.board->AddChild("SlotView");
    SlotView& view = area.Add<SlotView>(area, *client.audio, *client.layout);
    PrizeTrailController& trail = client.celebrations->Add<PrizeTrailController>(*client.celebrations);
    SlotFeatureController& board = client.features->Add<SlotFeatureController>(client, options.layout, view, trail);
    view.SetFeatureBoard(board);
    BigWinPresentation& popup = BigWinPresentation::Build(*client.celebrations, *client.audio, *client.layout);

    GameManager& game = root.Add<GameManager>(client, view, board, popup, Paytable(*client.rules));
    game.freeSpinPresenter = board;
}

} // namespace Platform::Games::SL_YUXI
