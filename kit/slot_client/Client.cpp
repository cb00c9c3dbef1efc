#include "kit/slot_client/Client.h"
#include "kit/audio/SlotAudio.h"
#include "kit/widgets/EdgeScenery.h"

#include <array>
#include <tuple>

namespace Kit::Slot {

SessionOptions StandardSession() {
    return {
        .checksHandOff = true,
        .connectTimeout = 10,
        .initMark = InitMark::Event,
        .rawIdFilter = true,
        .exitUser = ExitUser::OrdinaryMessage,
        .errors = SocketErrors::Report,
        .logsNotices = false,
        .heartbeat = {.countsBeforeInit = false, .warnAtMiss = 2, .repeatsWarning = true, .steadyAtPong = true},
        .background = {.source = FocusSource::Application, .clock = TimeBase::Real},
        .exitClock = TimeBase::Real,
        .log = {.connected = "[SocketIO] Connected",
                .disconnected = "[SocketIO] Disconnected",
                .disconnectedLevel = Log::Level::Info,
                .error = "[SocketIO] Error: {0}",
                .missedPong = "",
                .gaveUp = "[SocketIO] Max pongs missed - disconnecting",
                .backgroundTimeout = "[SOCKET] Background timeout - closing connection",
                .anotherDevice = "[SocketIO] Another device login",
                .sent = "",
                .init = "[SocketIO] Init received: {0}",
                .result = "[SocketIO] Result received: {0}",
                .closing = ""},
    };
}

SessionOptions BetHistorySession() {
    SessionOptions session = StandardSession();
    session.checksHandOff = false;
    session.connectTimeout = 3;
    session.heartbeat = {
        .warnAtMiss = 1, .lostAtMiss = 5, .repeatsWarning = true, .steadyAtPong = true, .pongTimeout = 5};
    session.log.balanceSync = "";
    session.log.authReceived = "[SocketIO] Auth received";
    return session;
}

OrientationOptions BetHistoryOrientation() {
    return {.tallWindow = TallWindow::Turned, .watchesWindow = false, .modeLog = ""};
}

InterfaceOptions BetHistoryInterface() {
    return {.balanceText = "{0}",
            .portraitBetText = "{0}",
            .portraitWinText = "{0}",
            .captionsReadouts = true,
            .lineCountText = "{0} LINES",
            .showsJackpots = false,
            // Nothing tells of the link's latency.
            .showsLatency = false,
            // The bar has no speed control; every spin turns at the one speed.
            .showsSpeedButton = false,
            .soundPanel = false,
            // The menu holds no guide.
            .guidePanel = false};
}

AudioOptions StandardAudio(std::vector<Cue> own) {
    const std::vector<Cue> client = {
        {"big-win", {"big-win", "fanfare"}},
        {"spin-loop", {"spin-loop"}, Cue::Kind::Loop},
        {"wild", {"wild", "scatter"}},
        {"win", {"win", "fanfare"}},
        {"win-popup", {"win-loop", "big-win"}, Cue::Kind::Loop},
    };
    own.insert(own.end(), client.begin(), client.end());
    // A game with switches in place of the sound panel sets no level, so that it changes nothing there.
    AudioOptions options = SlotAudio(std::move(own));
    // The sound of this template follows each focus and pause report by its own value: back from a minimized window,
    // a game is heard again though focus is still away.
    options.eachReportSetsMute = true;
    return options;
}

bool TakesPortraitLayout(const OrientationOptions& orientation) {
    const bool tallWindowKeepsLandscape =
        orientation.tallWindow == TallWindow::Turned || orientation.tallWindow == TallWindow::Fitted;
    return orientation.alwaysPortrait || orientation.portraitWhenTall || !tallWindowKeepsLandscape;
}

void DressStage(Node& stage, OCController& layout, const std::string& bareBackdrop, bool portrait) {
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    const auto backdrop = [&](LayoutKind kind, const char* sprite) -> Image& {
        Image& picture = Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover});
        layout.ShowIn(kind, picture.GetNode());
        return picture;
    };
    Image& landscape = backdrop(LayoutKind::Landscape, "backdrop");
    if (!bareBackdrop.empty()) EdgeScenery::Build(landscape, bareBackdrop);
    if (portrait) backdrop(LayoutKind::Portrait, "backdrop-portrait");
}

namespace {

/// Moves what the player opens from the controls, the menu and the autoplay panel, into a layer of each layout over
/// the features, so that no feature at rest covers them. The menu's buttons stay with the controls, and the menu keeps
/// a place of the same name where theirs is.
void RaiseOverFeatures(Node& stage, OCController& layout, const Hud& hud) {
    const std::array layers{std::tuple{LayoutKind::Landscape, hud.landscape, "LandscapeMenus"},
                            std::tuple{LayoutKind::Portrait, hud.portrait, "PortraitMenus"}};
    for (const auto& [kind, controls, name] : layers) {
        if (!controls) continue;
        Node& over = layout.ShowIn(kind, Group(stage, name));
        for (const Ref<Node>& menu : hud.settingsPanel)
            if (Node& spot = *menu->Parent(); spot.IsInside(*controls))
                menu->SetParent(over.AddChild(spot.Name(), {.anchor = spot.GetAnchor(), .at = spot.Position()}),
                                Keep::Local);
        for (const Ref<Node>& panel : hud.autoPlayPanel)
            if (panel->IsInside(*controls)) {
                // A panel that stands in a place of its own goes with its place.
                Node& moved = panel->Parent() == controls.Get() ? *panel : *panel->Parent();
                moved.SetParent(over, Keep::Local);
            }
    }
}

/// The popups as the platform's back key sees them where it finds the way out through the interface: the popup that is
/// up, and no exit question of their own.
class UnaskingPopups final : public PopupManager {
public:
    using PopupManager::PopupManager;
};

const auto unaskingInfo = Reflect<UnaskingPopups>("Kit.Slot", "PopupManager")
                              .Field("currentActivePopup", &UnaskingPopups::currentActivePopup);

PopupManager& BuildUnaskingPopups(Node& stage, const PopupOptions& options) {
    Node& holder = Group(stage, "Popups");
    return holder.Add<UnaskingPopups>(holder, options);
}

} // namespace

Client BuildClient(Node& root, const ClientOptions& options) {
    Client client;
    // The round learns of a balance in doubt from the session itself: every answer that does not read puts it there,
    // and the init's balance ends it before the game's handler runs.
    SessionOptions session = options.session;
    session.doubt.everyUnreadAnswer = session.doubt.initEndsIt = true;
    client.session = root.Add<Session>(std::move(session));
    client.audio = root.Add<GameAudio>(options.audio);
    client.sounds = options.controlSounds ? options.controlSounds(root, *client.audio, options.ui.sounds)
                                          : root.Add<ControlSounds>(*client.audio, options.ui.sounds);
    client.orientation = BuildStage<OrientationChange>(root, options.orientation);
    Node& stage = client.orientation->Stage();
    OCController& layout = stage.Add<OCController>(*client.orientation);
    client.layout = layout;
    const bool portrait = TakesPortraitLayout(options.orientation);
    DressStage(stage, layout, {}, portrait);
    client.scenery = Group(stage, "Scenery");
    client.board = layout.Arrange(stage.AddChild("Board"), options.layout.landscapeBoard, options.layout.portraitBoard);
    client.logo = layout.Arrange(Picture(stage, "Logo", {.size = {760, 140}, .sprite = "title"}).GetNode(),
                                 options.layout.landscapeLogo, options.layout.portraitLogo);
    client.card = SymbolInfoCard::Build(stage, options.card);

    const Hud hud = BuildHud(stage, layout, options.ui, portrait);
    client.features = Group(stage, "Features");
    RaiseOverFeatures(stage, layout, hud);
    Node& panelLayer = Group(stage, "Panels");
    Panels& panels = options.panels
                         ? options.panels(panelLayer, hud, *client.audio, *client.sounds, layout, options.ui)
                         : panelLayer.Add<Panels>(panelLayer, hud, *client.audio, *client.sounds, layout, options.ui);
    client.rules = panels.rules.scroll->Content();
    if (panels.guide.scroll) client.guide = panels.guide.scroll->Content();
    client.ui = options.interface ? options.interface(stage, hud, panels, options.ui)
                                  : stage.Add<UIManager>(hud, panels, options.ui);
    client.celebrations = Group(stage, "Celebrations");

    client.session->RaycastBlocker = InputBlocker(stage);
    client.popups = options.quitQuestion == QuitQuestion::OfPopups ? PopupManager::Build(stage, options.popups)
                                                                   : BuildUnaskingPopups(stage, options.popups);
    client.popups->Follow(*client.session);
    if (options.quitQuestion == QuitQuestion::OfPopupsThroughInterface)
        client.interfaceQuitPopup = client.popups->exitGamePopup;
    if (options.quitQuestion == QuitQuestion::OfInterface) {
        client.quitPanel = QuitPanel::Build(stage, options.popups);
        client.quitPanel->onLeave.Add(client.popups, [popups = client.popups] { popups->onLeave.Raise(); });
        client.interfaceQuitPopup = client.quitPanel->GetNode();
    }
    panels.SpareFromPressElsewhere(client.popups->GetNode());
    if (client.quitPanel) panels.SpareFromPressElsewhere(client.quitPanel->GetNode());
    client.popups->onAnimation.Add(client.sounds, [sounds = client.sounds] { sounds->PlayPopupOpenClose(); });
    return client;
}

Node& InLogoPlace(const Client& client, const std::string& name, const LayoutOptions& layout) {
    Node& place =
        client.layout->Arrange(client.logo->Parent()->AddChild(name), layout.landscapeLogo, layout.portraitLogo);
    place.SetSiblingIndex(client.logo->SiblingIndex() + 1);
    return place;
}

} // namespace Kit::Slot
