#include "Scene.h"

#include "GameManager.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_LOFA {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .session = BufferRowLineSession("[SOCKET] Background timeout — closing connection"),
        .audio = Slot::StandardAudio({{"anticipation", {"tension"}, Cue::Kind::Cut, "anticipation"},
                                      {"trigger-land", {"scatter"}},
                                      // The reels land without a sound of their own.
                                      {"reel-stop", {}},
                                      {"congratulations", {"fanfare"}},
                                      {"mystery-respin", {"bonus"}, Cue::Kind::Cut},
                                      {"total-win", {"count"}, Cue::Kind::Cut},
                                      {"transition", {"whoosh"}},
                                      {"reveal", {"reveal", "pop"}},
                                      {"free-spins-music", {}, Cue::Kind::Music}}),
        .layout = layout,
        .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
               .captionsLineCount = true,
               .readsFullscreen = true,
               // The rules and the guide open again where they were left.
               .pagesRewind = false,
               // The stop and the autoplay stop are the spin button in its other modes: a press held for its
               // hold is no press.
               .stopHeldIsNoPress = true,
               .soundPanelPeak = 1.5f,
               .sounds = BufferRowSounds()},
        .popups = {.disconnected = "Game disconnected due to network error. Please relaunch the game."},
        .card = {.xSpacing = 290, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    // The music falls silent over a quarter second of real time before the next piece rises over another.
    options.audio.musicCrossfade = 0.25f;
    options.audio.musicFadesOutFirst = true;
    // The first piece, with none before it, starts at its level at once.
    options.audio.musicStartsAtOnce = true;
    // The background is known only from a host message that never comes.
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    options.session.trimsNameSpace = false;
    options.session.background.source = FocusSource::HostMessage;
    // The time away is counted on the game's clock, which stands still while the machine sleeps.
    options.session.background.clock = TimeBase::Game;
    // Each stay away runs a check of its own, which tells of the time-out again; a return looks at nothing, and a word
    // of lost focus while away starts the minute over.
    options.session.background.toldAtEveryCheck = true;
    options.session.background.repeatedLossRestarts = true;
    // A malformed size is warned of with its text; an empty one changes nothing, and leaves one still waiting.
    options.orientation.invalidFormatWarning = "[OrientationChange] Invalid dimensions: {}";
    options.orientation.emptyTextKeepsPending = true;
    // A size applied is not logged. A window no wider than tall gets the portrait layout on any device, and the
    // platform's device code is not heard.
    options.orientation.modeLog = "";
    options.orientation.tallWindow = TallWindow::Portrait;
    options.orientation.hearsDevice = false;
    // A change of layout is applied at once; only a size within one layout glides.
    options.orientation.snapsLayoutChange = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

BufferReelOptions ReelOptions() {
    BufferReelOptions options;
    options.symbols.symbolCount = 10;
    options.symbols.normalSymbolSize = {225, 225};
    // A held reel glows, with the tension, from the moment the reel before it begins to land.
    options.anticipatesAsLandingBegins = true;
    // Each held reel starts the tension again once the last has played out.
    options.anticipationReplays = true;
    options.wins.winBoxSequence = "win-box";
    options.wins.showsTotal = true;
    options.wins.totalBurstSequence = "total-burst";
    options.wins.paylineColor = Assets::GetColor("accent");
    // The respun reel glows orange.
    options.respinGlowColor = Color{1, 0.55f, 0.1f, 0.9f};
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = BuildBufferRowClient(root, options);
    client.layout->transitionDuration = 0;
    // Upright, the jackpots hang over the logo, between it and the line count.
    if (const std::vector<Ref<Node>> rows = client.ui->hud.JackpotRows(); rows.size() > 1)
        rows.back()->SetPosition({0, 770});
    // The buoy, the ship and the seal stand at the backdrop's edges in a window as wide as 1548x720; a narrower one,
    // whose frame would meet the buoy, shows the harbour without them.
    EdgeScenery::OnStage(client.orientation->Stage(), 2.15f);

    const BufferReelOptions look = ReelOptions();
    Node& slot = client.board->AddChild("Slot");
    Picture(slot, "Frame", {.size = look.WindowSize() + Vec2(72, 64), .sprite = "frame"});
    SlotView& reels = BufferReels::Build<SlotView>(slot, *client.audio, look);

    const FeatureViews views{.popups = root.Add<FeaturePopupView>(client),
                             .bells = root.Add<SandbellPickView>(reels),
                             .balls = root.Add<BallGalePickView>(client, slot, *client.audio),
                             .freeSpins = root.Add<FreeGameView>(client)};
    GameManager& game = root.Add<GameManager>(client, reels, root.Add<NoBigWin>(), views, BuildPaytable(*client.rules));
    game.freeSpinPresenter = root.Add<BufferRowFreeGames>(game);
}

} // namespace Platform::Games::SL_LOFA
