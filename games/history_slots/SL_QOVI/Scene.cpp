#include "Scene.h"

#include "GameManager.h"
#include "kit/session/HostFocus.h"
#include "kit/widgets/EdgeScenery.h"
#include "kit/widgets/MuteButtons.h"

namespace Platform::Games::SL_QOVI {
namespace {

/// A win meter whose autoplay toggle's icon stops where it stands when the run ends, instead of turning back upright.
class Interface final : public Slot::WinMeterUIManager {
public:
    using WinMeterUIManager::WinMeterUIManager;

protected:
    float AutoPlayIconTurnAtRest(float turn) const override { return turn; }
};

constexpr std::string_view unreachable = "Unable to connect to the game server.";

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"win-line", {"win"}},
                                      {"big-win-loop", {"win-loop"}, Cue::Kind::Loop},
                                      // The rules turn their pages with the button's click.
                                      {"page-swipe", {"click"}},
                                      // A bet step clicks as any button does, the highest bet too.
                                      {"bet", {"click"}},
                                      {"max-bet", {"click"}}}),
        .layout = {.landscapeBoard = {.at = {0, 20}}},
        .ui = Slot::BetHistoryInterface(),
        // A popup sounds as it opens; its buttons click, and it closes without a sound of its own.
        .popups = {.exitQuestion = "Do you want to leave the game?",
                   .insufficientFundsCloseAfter = 3.5f,
                   .closingSounds = false},
        // The back key finds the quit popup through the interface.
        .quitQuestion = Slot::QuitQuestion::OfPopupsThroughInterface};
    // Closed by the back key, the quit popup is answered as by its No, which clicks.
    options.popups.exitQuestionClosedAsNo = true;
    Slot::InterfaceOptions& ui = options.ui;
    ui.formatAmount = [](double amount) { return FormatNumber(amount, "F2"); };
    // Nothing tells of full screen.
    ui.showsFullscreen = false;
    ui.autoPlayToggle = true;
    // The stop button stands in a run too, and stops its spin as any stop press does; between spins it does nothing.
    ui.stopEndsAutoPlayAtOnce = false;
    // The start waits for its init without a limit; only an init that fails is told.
    ui.initializationTimeout = 1e9f;
    // The spin button is heard as it is pressed, also when the round is refused.
    ui.spinHeardAtPress = true;
    // The pages open with the info page's sound and close with the way back to the game's; the way to the lobby clicks
    // before its popup opens.
    ui.sounds = {.quit = "button", .pageOpen = "info-page", .pageClose = "back-to-game"};
    options.interface = Slot::InterfaceOf<Interface>();
    // The sound switch is kept as 1 or 0; it is on only at 1.
    options.audio.switchOnOnlyAtOne = true;
    // Its settings have no sliders: it plays at levels of its own, whatever another game left in the shared levels.
    options.audio.keepsLevels = false;
    // Its interface mutes it while the window has no focus or is paused: back from a minimized window, only focus
    // brings it back.
    options.audio.eachReportSetsMute = false;
    // An empty size from the platform does nothing once its wait is over.
    options.orientation = Slot::BetHistoryOrientation();
    options.orientation.ignoresEmptyText = true;
    // The first layout turns and fits over 0.2 s, as every later one does.
    options.orientation.animatesFirstLayout = true;
    SessionOptions& session = options.session = Slot::BetHistorySession();
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace, and an empty one
    // is.
    session.keepsEmptyNameSpace = true;
    session.trimsNameSpace = false;
    session.reportedError = std::string(unreachable);
    // Every socket error is told as the server's error of the link, one that says "Session expired" too.
    session.takesError = [](std::string_view message) { return Contains(message, "Session expired"); };
    // Neither a disconnect, a pushed balance nor the background limit is told.
    session.log.disconnected = session.log.backgroundTimeout = "";
    session.log.error = "[SocketIO] Connection error: {0}";
    session.log.errorLevel = Log::Level::Warning;
    session.log.balanceSyncFailed = "[SocketIO] Balance sync parse failed: {0}";
    // The window's focus and pause reach the interface too, which logs them and silences or sounds the game as it
    // tells the session.
    session.background.source = FocusSource::ApplicationViaGame;
    return options;
}

/// The menu's sound switch, where its SOUND entry would stand: the button of the sound as it is, which turns music and
/// effects off, or the muted one, which turns them on again. A press clicks with the setting as it was, and the choice
/// is kept for the next start.
void AddSoundSwitch(const Slot::Client& client) {
    const Ref<GameAudio> audio = client.audio;
    const auto pairs = std::make_shared<std::vector<MuteButtonPair>>();
    const auto mute = [audio, pairs](bool muted) {
        audio->Play("button");
        audio->SetMusicEnabled(!muted);
        audio->SetSfxEnabled(!muted);
        for (const MuteButtonPair& pair : *pairs) pair.Show(!audio->SfxEnabled());
    };
    for (const Ref<Node>& panel : client.ui->hud.settingsPanel) {
        panel->SetHeight(panel->Size().y + 106);
        // A plate like the menu's entries, with the switch at its right end.
        const ButtonStyle glass = ButtonStyle::Glass();
        Node& row = Panel((*panel)["Entries"], "SoundSwitch", {.size = {324, 90}, .style = glass.shape});
        // After the paytable.
        row.SetSiblingIndex((*panel)["Entries"]["Rules"].SiblingIndex() + 1);
        Text(row, "Caption", {.anchor = Anchor::Fill, .text = "SOUND", .align = Align::Left, .style = glass.text})
            .GetNode()
            .Stretch(32, 0, 100, 0);
        pairs->push_back(
            MuteButtons(row,
                        {.name = "soundOnButton",
                         .mutedName = "soundOffButton",
                         .look = {.anchor = Anchor::Right, .at = {-47, 0}, .size = {70, 70}, .icon = "volume-2"},
                         .muted = !audio->SfxEnabled()},
                        mute));
    }
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    FocusThrough(*client.session, *client.ui);
    // The slot machine and the die stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    AddSoundSwitch(client);
    // The way out waits half a second under the loading popup.
    client.popups->onLeave.Add(client.popups, [popups = client.popups] { popups->ShowLoadingPopup(0); });
    client.popups->onButton.Add(client.popups, [audio = client.audio] { audio->Play("button"); });
    client.session->onTakenError.Add(client.popups, [session = client.session](const std::string&) {
        session->onError.Raise(std::string(unreachable));
    });

    Picture(*client.board, "Frame", {.size = {900, 720}, .sprite = "frame"});
    SlotView& reels = StripReels::Build<SlotView>(*client.board, *client.audio, SlotView::Options());
    BigWinPopup& bigWins = client.celebrations->Add<BigWinPopup>(*client.celebrations, *client.audio);
    const Slot::RulePages& rules = Slot::RulePages::Build(client, Paytable::pageCount, Paytable::motion);
    root.Add<GameManager>(client, reels, bigWins, Paytable(rules));
    bigWins.onCount = [ui = client.ui](double amount) { ui->UpdateWinDisplay(amount); };
}

} // namespace Platform::Games::SL_QOVI
