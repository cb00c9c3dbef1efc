#include "Scene.h"

#include "GameManager.h"
#include "kit/buffer_reels/BufferRowGame.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_KOMZ {
namespace {

Slot::ClientOptions Options() {
    Slot::ClientOptions options = BufferRowClientOptions("SL-KOMZ");
    // Its server may write its keys in another letter case than the records name them.
    options.session.keys = JsonKeys::AnyCase;
    // A namespace from the platform is taken as it stands: only an empty one is the root namespace.
    options.session.checkedNameSpace = CheckedNameSpace::AsHanded;
    // Only a blank address is refused: another one is taken, closing the link in use, and the link made for it reports
    // that it cannot be made.
    options.session.refusesRelativeAddress = false;
    // The tension plays once through, and each held reel starts it again from its beginning.
    options.audio = Slot::StandardAudio({{"anticipation", {"tension"}, Cue::Kind::Cut, "anticipation"},
                                         {"trigger-land", {"scatter"}},
                                         {"big-win-loop", {"win-loop", "big-win"}, Cue::Kind::Loop},
                                         {"congratulations", {"fanfare"}},
                                         {"total-win", {"count"}, Cue::Kind::Loop},
                                         {"transition", {"whoosh"}},
                                         {"frame-effect", {"reveal"}},
                                         {"orb-reveal", {"pop"}},
                                         {"orb-prize", {"coin"}},
                                         {"free-spins-music", {}, Cue::Kind::Music}});
    // Between the base and the free games the music falls silent over a quarter second, and the next rises over one.
    options.audio.musicCrossfade = 0.25f;
    options.audio.musicFadesOutFirst = true;
    // The first piece, with none before it, starts at its level at once.
    options.audio.musicStartsAtOnce = true;
    // The interface silences the game while the window has no focus or is paused: a window given focus while still
    // minimized, or restored while focus is elsewhere, stays silent until the game is in front again.
    options.audio.eachReportSetsMute = false;
    options.layout = {.landscapeBoard = {.at = {0, 12}}, .portraitBoard = {.at = {0, -60}, .scale = 0.78f}};
    // A window no wider than tall, a square one too, gets the portrait layout on any device, which the platform's
    // device code does not change; a change of layout is applied at once.
    options.orientation.tallWindow = TallWindow::Portrait;
    // Each full-screen report, the platform's or the host's, is logged; the window's state at the start is shown
    // unlogged.
    options.ui.logsFullscreen = true;
    options.ui.readsFullscreen = true;
    // The rules and the guide open again where they were left.
    options.ui.pagesRewind = false;
    // The stop and the autoplay stop are the spin button in its other modes: a press held for its hold is no press.
    options.ui.stopHeldIsNoPress = true;
    options.orientation.hearsDevice = false;
    options.orientation.snapsLayoutChange = true;
    options.card = {.xSpacing = 290, .autoCloseDuration = 1.5f, .size = {340, 240}};
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

BufferReelOptions ReelOptions() {
    BufferReelOptions options;
    options.symbols.sizes = {{0, {270, 270}},  {1, {255, 255}},  {2, {280, 280}}, {3, {210, 210}}, {4, {225, 225}},
                             {5, {180, 180}},  {6, {175, 175}},  {7, {235, 235}}, {8, {180, 180}}, {9, {255, 255}},
                             {10, {200, 200}}, {11, {255, 255}}, {12, {255, 255}}};
    return options;
}

/// The buffer-row reels, every winning symbol's frames at 20.
class GladeReels final : public BufferReels {
public:
    using BufferReels::BufferReels;

    Frames WinFrames(int, int, int id) const override {
        return Frames::Paced(fmt::format("{}/{}", options.winSequences, id), 20);
    }

protected:
    void PlayAnticipation() override { audio->Play("anticipation"); }
};

} // namespace

/// The narrowest window, width over height, that shows the backdrops' pictures.
constexpr float sceneryAspect = 2.15f;

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = BuildBufferRowClient(root, options);
    client.layout->transitionDuration = 0;
    // The mushroom and the owl stand at the backdrop's edges, the dandelion and its seeds at the free games', in a
    // window as wide as 1548x720; a narrower one, whose frame would cover their inner edges, shows the glade without
    // them.
    EdgeScenery::OnStage(client.orientation->Stage(), sceneryAspect);

    const BufferReelOptions look = ReelOptions();
    Picture(*client.board, "Frame", {.size = look.WindowSize() + Vec2(72, 64), .sprite = "frame"});
    BufferReels& reels = BufferReels::Build<GladeReels>(*client.board, *client.audio, look);

    const FeatureViews views{
        .bigWin = root.Add<BigWinPopup>(client),
        .freeGames = root.Add<FreeGameView>(client, FreeGameViewOptions{.portraitTransitionSize = Vec2{3413, 1920}}),
        .popups = root.Add<FeaturePopupView>(client),
        .frames = root.Add<FramesView>(reels, *client.audio)};
    Image& freeBackdrop = (*client.scenery)["FreeGamesBackdrop/Background"].Require<Image>();
    freeBackdrop.GetNode().Add<EdgeScenery>(freeBackdrop, "free-backdrop", "bare-free-backdrop", sceneryAspect);
    GameManager& game = root.Add<GameManager>(client, reels, views, BuildPaytable(*client.rules));
    game.freeSpinPresenter = root.Add<BufferRowFreeGames>(game);
}

} // namespace Platform::Games::SL_KOMZ
