#include "Scene.h"

#include "GameManager.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_ZUNO {
namespace {

/// The spin sound is heard as the player starts a round; autoplay's rounds and free spins start to the reels' loop
/// alone.
class Interface final : public Slot::PlainCaptionUIManager {
public:
    using PlainCaptionUIManager::PlainCaptionUIManager;

protected:
    bool HearsSpinStart() const override { return !Game().runs.IsAutoPlaying() && !Game().runs.IsInFreeSpins(); }
    /// The game opens on the base game's board, set as the free spins' end sets it: to the board's closing sound.
    void StartMusic() override {
        Game().client.audio->Play("grid-close");
        PlainCaptionUIManager::StartMusic();
    }
};

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"bonus-landing", {"scatter"}, Cue::Kind::Cut, "bonus-landing"},
                                      {"nudge-show", {"open"}},
                                      {"nudge-tap", {"click"}},
                                      {"nudge-slide", {"whoosh"}},
                                      {"win-big", {"big-win", "fanfare"}},
                                      {"win-object", {"big-win", "fanfare"}},
                                      {"free-games-trigger", {"bonus", "scatter"}},
                                      {"free-games-award", {"fanfare", "big-win"}},
                                      {"outcome-open", {"notify", "big-win"}},
                                      {"retrigger", {"bonus", "fanfare"}},
                                      {"count", {"count"}, Cue::Kind::Loop},
                                      {"count-end", {"coin"}},
                                      {"take", {"take", "click"}},
                                      {"start-button", {"select", "click"}},
                                      {"grid-open", {"open"}},
                                      {"grid-close", {"close", "whoosh"}},
                                      {"free-spin-tick", {"tick"}},
                                      {"jackpot", {"fanfare"}},
                                      {"big-win", {"big-win"}},
                                      {"free-spins-music", {}, Cue::Kind::Music}}),
        .layout = {.landscapeBoard = {.at = {0, 14}}, .portraitBoard = {.at = {0, -70}, .scale = 0.76f}},
        .ui = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
               .linesCaption = "WAYS",
               .captionsLineCount = true,
               // The indicator shows the window's state, at the start and after every frame.
               .readsFullscreen = true,
               .followsWindowFullscreen = true,
               .pagesOfDesignHeight = true,
               // Each speed button clicks as any other button does.
               .sounds = {.speed = "button"}},
        // A server's error, a connection error's included, only closes: play goes on under it.
        .popups = {.disconnected = "Please restart the game.", .serverErrorLeaves = false},
        .card = {.xSpacing = 260, .autoCloseDuration = 1.5f, .size = {340, 240}}};
    options.interface = Slot::InterfaceOf<Interface>();
    options.audio.storesLevels = true;
    options.audio.keyPrefix = "SL_ZUNO.";
    options.audio.minClipInterval = 0.03f;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    // Out of focus or paused, the reels' and the count's loops stop, and wait for their next start.
    options.audio.muteStopsLoops = true;
    // It stays silent while it has no focus or is paused: back from a minimized window, only focus brings it back.
    options.audio.eachReportSetsMute = false;
    // An empty size from the platform changes nothing, and leaves one still waiting to come.
    options.orientation.emptyTextKeepsPending = true;
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    SessionOptions& session = options.session;
    session.keepsEmptyNameSpace = true;
    session.recordKeepsNameSpace = true;
    // A namespace from the platform is taken as it stands: only an empty one is the root namespace.
    session.checkedNameSpace = CheckedNameSpace::AsHanded;
    session.connectTimeout = 3;
    session.repeatIgnoredOnlyConnected = true;
    session.entering = Entering::EveryInit;
    session.exitWait = 0;
    session.log.result = "[SocketIO] Result received ({1}): {0}";
    session.log.backgroundTimeout = "[SL-ZUNO] Background timeout — closing connection";
    session.log.missingAuth = "[SL-ZUNO] Missing or invalid platform authentication.";
    session.log.emptyAuth = "[SL-ZUNO] Missing platform authentication data.";
    return options;
}

StripOptions ReelLook() {
    return {.rowCount = 3,
            .size = {1250, 700},
            .symbolShare = 0.9f,
            .stopSettleEase = Ease::OutBack,
            .turboStopStagger = 0.0f,
            .wins = {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); },
                     // The lines in turn show their cells alone.
                     .amountCell = AmountCell::None,
                     .phaseOneCue = "win",
                     .totalShowTime = 2,
                     .totalPops = false,
                     .pulsesWithoutFrames = true,
                     .limitsWinAnimation = true}};
}

} // namespace

void BuildScene(Node& root) {
    Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    Slot::StandardGuide(*client.guide);
    // The aeroplane and the parachute stand at the backdrop's edges, in a window as wide as 1368x720; a narrower one,
    // a plain 16:9 among them, whose reels' frame would cover the aeroplane's wing, shows the airfield without them.
    EdgeScenery::OnStage(client.orientation->Stage(), 1.9f);

    const StripOptions look = ReelLook();
    Picture(*client.board, "Frame", {.size = look.size + Vec2(80, 120), .sprite = "frame"});
    Reels& reels = StripReels::Build<Reels>(*client.board, *client.audio, look);
    NudgeController& nudges = root.Add<NudgeController>(reels, *client.audio);
    WinPopups& popups = root.Add<WinPopups>(client);
    GameManager& game = root.Add<GameManager>(client, reels, nudges, popups, BuildPaytable(*client.rules));
    game.freeSpinPresenter = root.Add<FreeSpinScreens>(game, *client.board);
}

} // namespace Platform::Games::SL_ZUNO
