#include "kit/slot_manager/Client.h"

#include "kit/orientation/TurningOrientation.h"
#include "kit/slot_client/Client.h"
#include "kit/slot_manager/UIManager.h"
#include "kit/widgets/EdgeScenery.h"

#include <utility>

namespace Kit::Managed {
namespace {

/// Goes by the stage's shape and not by the layout, which may be the portrait one in a wide window; in a window at
/// least as wide as tall the backdrop's `EdgeScenery`, where it has a bare sprite, shows the wide one or that.
class ShapedBackground : public Component {
public:
    ShapedBackground(Image& backdrop, const std::string& wide, const std::string& tall, EdgeScenery* edges)
        : backdrop(backdrop), wide(Assets::GetSprite(wide)), tall(Assets::GetSprite(tall)), edges(edges) {}

private:
    void LateUpdate() override {
        const Vec2 size = GetNode().Size();
        // A square window is narrower than the wide sprite, and takes its bare one where there is one.
        const bool wideShape = size.x > size.y || (edges && size.x == size.y);
        if (!wideShape) {
            backdrop->SetSprite(tall);
            showsWide = false;
            return;
        }
        if (!std::exchange(showsWide, true)) backdrop->SetSprite(wide);
        if (edges) edges->Refit();
    }

    Ref<Image> backdrop;
    Sprite wide, tall;
    Ref<EdgeScenery> edges;
    bool showsWide = false;
};

AudioOptions AudioOf(const ClientOptions& options) {
    // A cue of the game's own comes first, so that it stands in for the template's of that name.
    std::vector<Cue> cues = options.cues;
    cues.insert(cues.end(), {{"reelSpinning", {}, Cue::Kind::Loop, "game"}, {"reelStop", {}, Cue::Kind::Cut, "game"}});
    for (const std::string& name : options.gameSounds) cues.push_back({name, {}, Cue::Kind::Cut, "game"});
    // Switches are kept for the one launch alone; a game with sliders keeps its two levels and reads no switch, which
    // another game with switches could have left off for good.
    return {.cues = std::move(cues),
            .storesLevels = !options.ui.soundSwitches,
            .keepsSwitches = false,
            .eachReportSetsMute = options.eachReportSetsMute,
            .muteRestoresSwitches = options.muteRestoresSwitches,
            .mutesEachSource = options.slidersMuteSources,
            .levelMutesSources = options.slidersMuteSources,
            .pauseSilencesMaster = options.pauseSilencesAll};
}

void LogNotices(Session& session, bool socketStateAsTrueFalse) {
    session.TextEvent("socketState").Add(&session, [socketStateAsTrueFalse](const std::string& text) {
        const std::string state = Trim(text);
        const bool isFlag = state == "true" || state == "false";
        Log::Info("Socket State: {}", socketStateAsTrueFalse && isFlag ? (state == "true" ? "True" : "False") : text);
    });
    for (const auto& [event, prefix] : {std::pair{"internalError", "Socket Error!: "}, {"alert", "Socket Alert!: "}})
        session.TextEvent(event).Add(&session, [prefix](const std::string& text) { Log::Info("{}{}", prefix, text); });
}

Slot::InterfaceOptions ControlOptions(const InterfaceOptions& ui, bool hasGuide) {
    Slot::InterfaceOptions options;
    options.guidePanel = hasGuide;
    options.showsJackpots = ui.showsJackpots;
    options.showsLatency = ui.showsLatency;
    options.showsFullscreen = ui.showsFullscreen;
    options.showsSpeedButton = ui.showsSpeedButton;
    options.pagesOfDesignHeight = ui.pagesOfDesignHeight;
    options.captionsReadouts = true;
    // A count of lines stands on the rules page alone, where a game has one (`PaytableOptions::showsLineCount`).
    options.showsLineCount = false;
    options.soundPanel = !ui.soundSwitches;
    // The menu fades in from nothing each time it opens, also when it opens again on its way out.
    options.settingsFadeFromClear = true;
    // The sound panel swells a tenth past where it stands as it closes.
    options.soundPanelPeak = 1.1f * Slot::soundPanelRest;
    options.musicLevel = ui.musicLevel;
    options.soundLevel = ui.soundLevel;
    Slot::InterfaceSounds& sounds = options.sounds;
    sounds.button = sounds.popup = sounds.soundPanelOpen = sounds.pageOpen = sounds.pageClose = "uiButton";
    sounds.autoPlayOpen = "autoplayOpen";
    sounds.autoPlaySelect = "autoplaySelect";
    return options;
}

/// The auto-spin button's endless run, beside the hold of the spin button for a number of rounds.
void BuildGuide(Node& page) {
    Slot::ControlHelp(page, "refresh-cw", "Start or end <b>auto spin</b> without a limit.");
    Slot::StandardGuide(page);
}

// The menu's music and effects switches, where the SOUND entry stands otherwise, after the paytable and the guide.
void AddSwitches(const Slot::Hud& hud, GameAudio& audio, Slot::InterfaceSounds sounds, const ClientOptions& options) {
    const std::string click = std::exchange(sounds.button, "");
    Slot::AddSoundToggles(hud, audio, sounds, options.hasGuide ? 2 : 1, options.ui.effectsSwitchLine);
    if (!options.ui.switchClicks) return;
    // After the switch has told its sound, so that the effects turned on are heard clicking, and turned off are not.
    for (const Ref<Node>& panel : hud.settingsPanel)
        for (const bool effects : {false, true}) {
            Toggle& toggle = (*panel)["Entries"][effects ? "Effects" : "Music"].Require<Toggle>();
            toggle.onValueChanged.Add(&audio, [sound = Ref(&audio), click, effects](bool on) {
                if (on || !effects) sound->Play(click);
            });
        }
}

} // namespace

SessionOptions LenientSession() {
    SessionOptions options;
    options.entering = Entering::ByGame;
    options.exitUser = ExitUser::LeaveGame;
    options.logsNotices = false;
    options.heartbeat = {.warnAtMiss = 6, .lostAtMiss = 10};
    options.log.error = "Socket Error Message: {0}";
    return options;
}

SessionOptions StrictSession() {
    SessionOptions options = LenientSession();
    options.checksHandOff = true;
    options.entering = Entering::Once;
    options.background = {.source = FocusSource::Application, .clock = TimeBase::Real};
    options.exitClock = TimeBase::Real;
    return options;
}

Node& BuildBackground(Node& parent, std::string name, const std::string& sprite, const std::string& bare,
                      bool bareWhenTall) {
    Image& backdrop = Picture(parent, std::move(name), {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover});
    Node& node = backdrop.GetNode();
    EdgeScenery* edges = bare.empty() ? nullptr : &node.Add<EdgeScenery>(backdrop, sprite, bare);
    const std::string tall = (edges && bareWhenTall ? bare : sprite) + "-portrait";
    node.Add<ShapedBackground>(backdrop, sprite, tall, edges);
    return node;
}

Client BuildClient(Node& root, const ClientOptions& options) {
    Session& session =
        options.addSession ? options.addSession(root, options.session) : root.Add<Session>(options.session);
    LogNotices(session, options.socketStateAsTrueFalse);
    GameAudio& audio = root.Add<GameAudio>(AudioOf(options));
    // A turned design keeps its landscape layout, which no orientation of two layouts switches.
    OrientationChange* changing =
        options.turnsDesign ? nullptr : &BuildStage<OrientationChange>(root, options.orientation);
    Node& stage = changing ? changing->Stage() : BuildStage<TurningOrientation>(root, options.orientation).Stage();
    OCController& layout = changing ? stage.Add<OCController>(*changing) : stage.Add<OCController>();
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    Client client{.session = session, .audio = audio, .layout = layout};
    client.doubt = session.Doubt();

    BuildBackground(stage, "Background", "backdrop", options.bareBackdrop, options.bareWhenTall);
    client.scenery = Group(stage, "Scenery");
    const LayoutOptions& poses = options.layout;
    client.board = layout.Arrange(stage.AddChild("Board"), poses.landscapeBoard, poses.portraitBoard);
    Image& logo = Picture(stage, "Logo", {.size = {760, 140}, .sprite = "title"});
    client.gameLogoObject = layout.Arrange(logo.GetNode(), poses.landscapeLogo, poses.portraitLogo);
    if (options.hasCard) client.card = Slot::SymbolInfoCard::Build(stage, options.card);
    client.features = Group(stage, "Features");

    const Slot::InterfaceOptions controlOptions = ControlOptions(options.ui, options.hasGuide);
    // A turned design, or one whose tall windows keep the landscape layout, builds no portrait controls.
    const bool portrait = !options.turnsDesign && Slot::TakesPortraitLayout(options.orientation);
    const Slot::Hud hud = Slot::BuildHud(stage, layout, controlOptions, portrait);
    client.overlays = Group(stage, "Overlays");
    Node& celebrations = Group(stage, "Celebrations");
    client.winPopup = celebrations.Add<UniversalWinPopup>(celebrations, audio, options.winPopup);
    Node& panelLayer = Group(stage, "Panels");
    Slot::Panels& panels = panelLayer.Add<Slot::Panels>(panelLayer, hud, audio, layout, controlOptions);
    client.rules = panels.rules.scroll->Content();
    if (options.rulePages > 0) {
        client.rulePages = Slot::RulePages::Build(panels, audio, layout, options.rulePages, {}, options.pageTurns);
        client.rules = client.rulePages->Page(0);
    }
    if (options.ui.soundSwitches) AddSwitches(hud, audio, controlOptions.sounds, options);
    if (options.hasGuide) BuildGuide(panels.guide.scroll->Content());
    client.controls = stage.Add<SpinControls>(hud, panels, audio,
                                              SpinControlOptions{.rapidStopCooldown = options.ui.rapidStopCooldown,
                                                                 .hoverOnly = options.ui.hoverOnly,
                                                                 .buttonScaling = options.ui.buttonScaling,
                                                                 .autoPlayPanel = options.ui.autoPlayPanel});
    client.winPopups = Group(stage, "WinPopups");

    session.RaycastBlocker = InputBlocker(stage);
    Node& popupLayer = Group(stage, "Popups");
    client.popups = popupLayer.Add<SystemPopups>(popupLayer, session, audio);
    JackpotDisplay& jackpots = stage.Add<JackpotDisplay>(hud, session, changing, options.levitation);
    client.jackpots = jackpots;
    client.ui = stage.Add<UIManager>(client, hud, jackpots, options);
    return client;
}

} // namespace Kit::Managed
