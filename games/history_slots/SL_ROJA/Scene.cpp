#include "Scene.h"

#include "BuyPanel.h"
#include "ExitQuestion.h"
#include "GameManager.h"
#include "HistoryController.h"
#include "LoadingScreen.h"
#include "MaxBetSign.h"
#include "Panels.h"
#include "kit/session/HostFocus.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_ROJA {
namespace {

/// A bet step always sounds as one; a step onto the highest bet brings up its sign, which sounds as it shows.
class ControlSounds final : public Slot::ControlSounds {
public:
    using Slot::ControlSounds::ControlSounds;
    void PlayMaxBetReached() override { PlayBetPlusMinus(); }
};

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .audio = Slot::StandardAudio({{"three-scatters", {"scatters", "scatter"}},
                                      {"scatter-hit", {"scatter"}},
                                      {"wild-hit", {"wild"}},
                                      {"anticipation", {"tension"}},
                                      {"win-line", {"win-line"}, Cue::Kind::Loop, "lines"},
                                      {"win-normal", {"win"}},
                                      {"win-jingle", {"fanfare", "big-win"}},
                                      {"win-popup-loop", {"win-loop"}, Cue::Kind::Loop, "celebration"},
                                      {"free-spin-popup", {"open"}},
                                      {"free-spin-intro", {"whoosh"}},
                                      {"free-spin-total", {"fanfare"}},
                                      {"free-spins-music", {}, Cue::Kind::Music},
                                      {"buy-open", {"open", "click"}},
                                      {"buy-close", {"click"}},
                                      {"buy-bet", {"bet", "click"}},
                                      {"page-swipe", {"whoosh", "click"}},
                                      {"popup-close", {"click"}},
                                      {"game-start", {"fanfare"}}}),
        .layout = {.landscapeBoard = {.at = {0, 20}}},
        .ui = Slot::BetHistoryInterface(),
        // The quit question goes at once, so that the back key can bring it straight back. The popups open and close
        // without a sound: the game has none for them.
        .popups = {.exitQuestionClosesAtOnce = true, .openingSounds = false, .closingSounds = false}};
    Slot::InterfaceOptions& ui = options.ui;
    ui.formatAmount = [](double amount) { return FormatNumber(amount, "F2"); };
    ui.autoPlayRounds = {10, 25, 50, 100, 250, 500};
    // A press of the spin button spins however long it is held; the autoplay panel has a button of its own.
    ui.autoPlayOpenButton = true;
    // The host's full-screen messages are logged; the platform's reports, and the window's state at the start, set
    // the indicators unlogged.
    ui.logsFullscreenMessages = true;
    ui.readsFullscreen = true;
    // Open, the panel stands over the bar, so that the balance stays in view while the rounds are chosen.
    ui.autoPlayPanelClearsControls = true;
    // The autoplay panel and the pages' back buttons close as a popup closes.
    ui.sounds = {.popup = "popup-close", .pageClose = "popup-close"};
    options.interface = Slot::InterfaceOf<Interface>();
    options.panels = Slot::PanelsOf<Panels>();
    options.controlSounds = [](Node& root, GameAudio& audio,
                               const Slot::InterfaceSounds& cues) -> Slot::ControlSounds& {
        return root.Add<ControlSounds>(audio, cues);
    };
    // The music and effects switches are kept as 1 or 0; each is on only at 1.
    options.audio.switchOnOnlyAtOne = true;
    // Its settings have no sliders: it plays at levels of its own, whatever another game left in the shared levels.
    options.audio.keepsLevels = false;
    // Its interface mutes it while the window has no focus or is paused: back from a minimized window, only focus
    // brings it back.
    options.audio.eachReportSetsMute = false;
    options.orientation = Slot::BetHistoryOrientation();
    options.orientation.invalidFormatWarning = "[OrientationChange] Invalid dimensions: {}";
    SessionOptions& session = options.session = Slot::BetHistorySession();
    // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
    session.trimsNameSpace = false;
    session.entering = Entering::EveryInit;
    session.exitWait = 0;
    session.log.backgroundTimeout = "[Socket] Background timeout - closing connection";
    // The fifth missed pong ends the link the way the socket's disconnect does, and is told so.
    session.log.gaveUpAsDisconnect = true;
    // The close for background time is skipped only on the way out: focus back after the limit shows the
    // disconnection popup again, also where it has already shown while away.
    session.background.toldAgain = true;
    // The window's focus and pause reach the interface, which silences or sounds the game before it tells the session.
    session.background.source = FocusSource::ApplicationViaGame;
    session.log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    return options;
}

/// Lives with the scene, and so does what reads it.
struct SkipSwitch : Component {
    bool isOn = false;
};

/// The history and the skip switch join the menu.
void AddMenuEntries(const Slot::Client& client, HistoryController& history, SkipSwitch& skipSwitch) {
    for (const Ref<Node>& panel : client.ui->hud.settingsPanel) {
        panel->SetHeight(panel->Size().y + 212);
        Node& list = (*panel)["Entries"];
        Button& open = TextButton(
            list, "History", {.size = {324, 90}, .text = "HISTORY", .icon = "history", .style = ButtonStyle::Glass()});
        // After the paytable.
        const int afterRules = list["Rules"].SiblingIndex() + 1;
        open.GetNode().SetSiblingIndex(afterRules);
        open.onClick.Add(&history, [&history, client] {
            client.audio->Play("button");
            client.ui->panels->CloseSettingsPanel();
            history.OpenHistoryPanel();
        });
        Button& skip = TextButton(
            list, "SkipScreens",
            {.size = {324, 90}, .text = "SKIP SCREENS: OFF", .icon = "fast-forward", .style = ButtonStyle::Glass()});
        skip.GetNode().SetSiblingIndex(afterRules + 1);
        skip.onClick.Add(&skipSwitch, [skipSwitch = Ref(skipSwitch), client] {
            client.audio->Play("button");
            const bool skipMode = skipSwitch->isOn = !skipSwitch->isOn;
            for (const Ref<Node>& each : client.ui->hud.settingsPanel)
                (*each)["SkipScreens"].Require<Button>().label->SetText(skipMode ? "SKIP SCREENS: ON"
                                                                                 : "SKIP SCREENS: OFF");
        });
    }
}

/// Turbo and quick spin, each a toggle in the autoplay panel and again in the menu: the two exclude each other, the
/// copies mirror each other, and with both off the reels turn at normal speed.
struct SpeedToggles : Component {
    std::vector<Ref<Toggle>> turbo, quickSpin;
};

void AddSpeedToggles(const Slot::Client& client, GameManager& game) {
    SpeedToggles& toggles = client.ui->GetNode().Add<SpeedToggles>();
    const auto add = [&](Node& parent, const std::string& name, const ToggleOptions& turbo, ToggleOptions quick) {
        toggles.turbo.emplace_back(Switch(parent, name + "Turbo", turbo));
        toggles.quickSpin.emplace_back(Switch(parent, name + "QuickSpin", quick));
    };
    for (const Ref<Node>& panel : client.ui->hud.autoPlayPanel) {
        // Either side of the start button.
        const float x = panel->Size().x > 1200 ? 490 : 390, width = panel->Size().x > 1200 ? 300 : 200;
        const ToggleOptions turbo{.anchor = Anchor::Bottom, .at = {-x, 85}, .size = {width, 70}, .text = "TURBO"};
        add(*panel, "AutoPlay", turbo,
            {.anchor = Anchor::Bottom,
             .at = {x, 85},
             .size = {width, 70},
             .text = width > 250 ? "QUICK SPIN" : "QUICK"});
    }
    for (const Ref<Node>& panel : client.ui->hud.settingsPanel) {
        panel->SetHeight(panel->Size().y + 160);
        Node& list = (*panel)["Entries"];
        add(list, "Settings", {.size = {324, 70}, .text = "TURBO"}, {.size = {324, 70}, .text = "QUICK SPIN"});
        list["SettingsTurbo"].SetSiblingIndex(0);
        list["SettingsQuickSpin"].SetSiblingIndex(1);
    }
    const auto apply = [&toggles, &game, audio = client.audio](Slot::SpinSpeed speed) {
        audio->Play("button");
        for (const Ref<Toggle>& each : toggles.turbo) each->SetOnWithoutNotify(speed == Slot::SpinSpeed::Turbo);
        for (const Ref<Toggle>& each : toggles.quickSpin) each->SetOnWithoutNotify(speed == Slot::SpinSpeed::QuickSpin);
        game.turns.SetSpinSpeed(speed);
    };
    for (const Ref<Toggle>& each : toggles.turbo)
        each->onValueChanged.Add(&toggles,
                                 [apply](bool on) { apply(on ? Slot::SpinSpeed::Turbo : Slot::SpinSpeed::Normal); });
    for (const Ref<Toggle>& each : toggles.quickSpin)
        each->onValueChanged.Add(
            &toggles, [apply](bool on) { apply(on ? Slot::SpinSpeed::QuickSpin : Slot::SpinSpeed::Normal); });
}

/// The menu and its entries grow wider by as much as the skip switch's longer state needs to be drawn at the size of
/// the other entries' words.
void WidenMenu(const Slot::Client& client) {
    constexpr float wider = 84;
    for (const Ref<Node>& panel : client.ui->hud.settingsPanel) {
        panel->SetWidth(panel->Size().x + wider);
        for (const Ref<Node>& entry : (*panel)["Entries"].Children()) entry->SetWidth(entry->Size().x + wider);
    }
}

} // namespace

void BuildScene(Node& root) {
    const Slot::ClientOptions options = Options();
    const Slot::Client client = Slot::BuildClient(root, options);
    FocusThrough(*client.session, *client.ui);
    // The cactus and the horse stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    BuildExitQuestion(*client.popups);
    SkipSwitch& skip = root.Add<SkipSwitch>();

    Picture(*client.board, "Frame", {.size = {1270, 790}, .sprite = "frame"});
    SlotView& reels = StripReels::Build<SlotView>(*client.board, *client.audio, SlotView::Options());
    reels.isSkipMode = [skip = Ref(skip)] { return skip->isOn; };
    Node& display = client.board->AddChild("Display", {.at = {0, -392}});
    BigWinPopup& bigWins = client.celebrations->Add<BigWinPopup>(*client.celebrations, display, *client.audio);
    bigWins.IsSkipMode = [skip = Ref(skip)] { return skip->isOn; };
    FreeSpinPopups& freeSpins = root.Add<FreeSpinPopups>(client, *client.scenery);

    const Slot::RulePages& rules = Slot::RulePages::Build(client, Paytable::pageCount, Paytable::motion);
    GameManager& game = root.Add<GameManager>(client, reels, bigWins, freeSpins, Paytable(rules));
    freeSpins.remaining = [game = Ref(game)] { return game->runs.FreeSpinCounts().remaining; };
    bigWins.onCount = [ui = client.ui](double amount) { ui->UpdateWinDisplay(amount); };
    root.Add<BuyPanel>(client, game);
    root.Add<MaxBetSign>(client, game);
    root.Add<LoadingScreen>(client, game, static_cast<Interface&>(*client.ui));
    HistoryController& history = root.Add<HistoryController>(client, *client.features);
    AddMenuEntries(client, history, skip);
    AddSpeedToggles(client, game);
    // The music and effects toggles join the speed toggles, showing the kept switches.
    Slot::AddSoundToggles(client.ui->hud, *client.audio, options.ui.sounds, 2);
    WidenMenu(client);
}

} // namespace Platform::Games::SL_ROJA
