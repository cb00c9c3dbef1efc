#include "Scene.h"

#include "GameManager.h"
#include "kit/session/HostFocus.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_QOWE {
namespace {

/// The bet buttons click as every other button of the interface.
class ControlSounds final : public Slot::ControlSounds {
public:
    using Slot::ControlSounds::ControlSounds;
    void PlayBetPlusMinus() override { PlayButton(); }
    void PlayMaxBetReached() override { PlayButton(); }
};

Slot::ClientOptions Options() {
    Slot::ClientOptions options{.audio = Slot::StandardAudio({{"snap", {"pop"}},
                                                              {"stack-wild", {"wild"}},
                                                              {"bonus-pop", {"scatter"}},
                                                              {"win-line", {"win"}},
                                                              {"colossal-win", {"big-win", "fanfare"}},
                                                              {"wheel-start", {"bonus"}},
                                                              {"wheel-music", {"feature-music"}, Cue::Kind::Music},
                                                              {"multiplier", {"bonus"}},
                                                              {"inner-wheel", {"spin"}},
                                                              {"sparkle", {"coins"}},
                                                              {"free-games-start", {"fanfare"}},
                                                              {"drumon-music", {}, Cue::Kind::Music},
                                                              {"velvet-music", {}, Cue::Kind::Music}}),
                                .layout = {.landscapeBoard = {.at = {0, 20}}},
                                .ui = Slot::BetHistoryInterface()};
    Slot::InterfaceOptions& ui = options.ui;
    ui.formatAmount = [](double amount) { return FormatNumber(RoundHalfEven(amount, 3), "F3"); };
    // The stake in the general number format: 2.5 and 10.
    ui.formatBet = [](double amount) { return FormatNumber(amount); };
    // Nothing tells of full screen.
    ui.showsFullscreen = false;
    ui.autoPlayToggle = true;
    // The spin button is heard as it is pressed, also when the round is refused.
    ui.spinHeardAtPress = true;
    // Every stop press that the button takes counts: it is unusable once pressed until the next spin.
    ui.rapidStopCooldown = 0;
    // The menu's quit entry clicks as every button of the interface does; the rules open and close unheard.
    ui.sounds.quit = "button";
    ui.sounds.pageOpen = ui.sounds.pageClose = "";
    // The quit panel is the interface's own, over the notices that stand, and shrinks straight away, without the
    // other popups' swell.
    options.quitQuestion = Slot::QuitQuestion::OfInterface;
    options.popups.exitQuestionClose = PopupClose{.peak = 0, .duration = 0.25f};
    // The game's popups come and go without a sound.
    options.popups.openingSounds = options.popups.closingSounds = false;
    options.interface = Slot::InterfaceOf<Slot::WinMeterUIManager>();
    options.controlSounds = [](Node& root, GameAudio& audio,
                               const Slot::InterfaceSounds& cues) -> Slot::ControlSounds& {
        return root.Add<ControlSounds>(audio, cues);
    };
    // The game's effects take turns on one source: each cuts off the one that plays.
    for (Cue& cue : options.audio.cues)
        if (cue.kind == Cue::Kind::Effect) cue.kind = Cue::Kind::Cut;
    // The player's sound choices last for the session alone.
    options.audio.storesLevels = false;
    // A toggle turned while focus is away is heard at once, and given back as it stood once focus returns.
    options.audio.switchesHeardUnderMute = true;
    options.audio.muteRestoresSwitches = true;
    // Its interface mutes it while the window has no focus or is paused: back from a minimized window, only focus
    // brings it back.
    options.audio.eachReportSetsMute = false;
    options.orientation = Slot::BetHistoryOrientation();
    options.orientation.appliedLog = "[OrientationChange] Dimensions {0}x{1}, landscape {2}, match {3:.4f}";
    SessionOptions& session = options.session = Slot::BetHistorySession();
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    session.trimsNameSpace = false;
    session.entering = Entering::EveryInit;
    session.exitWait = 0;
    // The link is given up at the fifteenth missed pong.
    session.heartbeat.lostAtMiss = 15;
    session.log.backgroundTimeout = "[Socket] Background timeout - closing connection";
    // The close for background time is skipped only on the way out: focus back after the limit shows the
    // disconnection popup again, also where it has already shown while away.
    session.background.toldAgain = true;
    session.log.sessionExpired = "[SocketIO] Session expired detected";
    // A pushed balance is taken without a word, and one that does not read is let go the same way.
    session.log.balanceSyncFailed = "";
    // The window's focus and pause reach the interface, which logs them and silences or sounds the game before it
    // tells the session.
    session.background.source = FocusSource::ApplicationViaGame;
    return options;
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    FocusThrough(*client.session, *client.ui);
    // The dancers and the mirror ball stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    // The music and effects toggles stand where the menu's SOUND entry would, after the paytable, both on at every
    // start.
    Slot::AddSoundToggles(client.ui->hud, *client.audio, options.ui.sounds, 1);
    // The effects switch clicks before the sound goes, which silences its click; turned back on, its click is heard as
    // the sound returns.
    for (const Ref<Node>& panel : client.ui->hud.settingsPanel) {
        Toggle& effects = (*panel)["Entries"]["Effects"].Require<Toggle>();
        effects.onValueChanged.Add(client.audio, [audio = client.audio](bool on) {
            if (on) audio->Play("button");
        });
    }
    // The quit panel's answers click; the buttons of the notices are silent.
    for (const Ref<Button>& answer : {client.quitPanel->dialog.confirm, client.quitPanel->dialog.cancel})
        answer->onClick.Add(client.quitPanel, [audio = client.audio] { audio->Play("button"); });

    Picture(*client.board, "Frame", {.size = {1330, 770}, .sprite = "frame"});
    FeatureVideos& videos = client.celebrations->Add<FeatureVideos>(*client.celebrations);
    Node& area = client.board->AddChild("Reels", {.size = SlotView::Options().size});
    OrlanMoves& moves = area.Add<OrlanMoves>(area, videos);
    SlotView& reels = area.Add<SlotView>(area, *client.audio, SlotView::Options(), moves);
    moves.Arrange([&reels](int row, int column) { return reels.PositionOf(column, row); }, reels.CellSize(),
                  SlotView::Options().reelCount, SlotView::Options().rowCount);
    Celebration& celebration = client.celebrations->Add<Celebration>(*client.celebrations, *client.audio);
    WheelBonus& wheel = root.Add<WheelBonus>(client);
    FreeGames& freeGames = root.Add<FreeGames>(client, videos, celebration);
    Slot::RulePages& rules = Slot::RulePages::Build(client, Paytable::pageCount, Paytable::motion);
    GameManager& game = root.Add<GameManager>(client, reels, celebration, wheel, freeGames, videos, Paytable(rules));
    freeGames.remaining = [game = Ref(game)] { return game->runs.FreeSpinCounts().remaining; };
    celebration.isQuiet = [game = Ref(game)] { return game->runs.IsInFreeSpins(); };
    celebration.onCount = [ui = client.ui](double amount) { ui->UpdateWinDisplay(amount); };
}

} // namespace Platform::Games::SL_QOWE
