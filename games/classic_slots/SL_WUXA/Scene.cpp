#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Interface.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_WUXA {
namespace {

SessionOptions Link() {
    return {
        .checksHandOff = true,
        .connectTimeout = 3,
        .initMark = InitMark::Event,
        .rawIdFilter = false,
        .idsInAnyCase = true,
        .entering = Entering::Once,
        .errors = SocketErrors::Report,
        .logsNotices = false,
        .heartbeat = {.countsBeforeInit = false, .warnAtMiss = 2, .repeatsWarning = true, .steadyAtPong = true},
        .background = {.source = FocusSource::HostMessage, .clock = TimeBase::Real},
        .exitWait = 0.5,
        .exitClock = TimeBase::Real,
        .log = {.connected = "[SocketIO] Connected",
                .disconnected = "[SocketIO] Disconnected",
                .error = "[SocketIO] Error: {0}",
                .missedPong = "",
                .gaveUp = "[SocketIO] Max pongs missed - disconnecting",
                .backgroundTimeout = "[SOCKET] Background timeout - closing connection",
                .anotherDevice = "[SocketIO] Another device login",
                .sent = "[SocketIO] Spin request: {0}",
                .init = "[SocketIO] Init received: {0}",
                .result = "[SocketIO] Result received: {0}",
                .closing = "",
                .unsupported = "[SocketIO] Ignoring an unsupported result payload."},
    };
}

AudioOptions Sounds() {
    return Classic::StandardAudio({
        {"spin-start", {"spin-loop"}, Cue::Kind::Loop, "spin-loop"},
        {"scatter-land", {"scatter"}},
        {"win-normal", {"win"}},
        {"win-line", {"tick"}},
        {"count", {"count"}, Cue::Kind::Loop, "count"},
        {"free-games-music", {"free-music", "music"}, Cue::Kind::Music},
        {"free-games-awarded", {"fanfare"}},
    });
}

void Guide(Node& page) {
    Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = "HOW TO PLAY", .fontSize = 48});
    for (const char* text :
         {"Choose the bet with the minus and plus buttons; the total pay is the bet times the 40 lines. Press the spin "
          "button, and again to stop the reels early.",
          "Hold the spin button for three seconds to choose a number of rounds that play by themselves.",
          "The lightning button changes the speed: normal, turbo and quick.",
          "Tap a symbol on a standing reel to see what it pays at your bet."})
        Text(page, "Paragraph", {.anchor = Anchor::Across, .text = text, .fontSize = 34, .wrap = true});
}

} // namespace

void BuildScene(Node& root) {
    Session& session = root.Add<Session>(Link());
    GameAudio& audio = root.Add<GameAudio>(Sounds());
    OrientationChange& orientation = BuildStage<OrientationChange>(root);
    Node& stage = orientation.Stage();
    OCController& layout = stage.Add<OCController>(orientation);
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));

    for (const auto [kind, sprite] :
         {std::pair{LayoutKind::Landscape, "backdrop"}, std::pair{LayoutKind::Portrait, "backdrop-portrait"}})
        layout.ShowIn(
            kind,
            Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover}).GetNode());
    Node& board =
        layout.Arrange(stage.AddChild("Board"), {.at = {0, 14}, .scale = 0.8f}, {.at = {0, 40}, .scale = 0.76f});
    Picture(board, "Frame", {.size = {1330, 890}, .sprite = "frame"});
    Node& logo = layout.Arrange(Picture(stage, "Logo", {.size = {640, 124}, .sprite = "title"}).GetNode(),
                                {.at = {0, 474}}, {.at = {0, 590}, .scale = 1.2f});
    Slot::SymbolInfoCard& card = Slot::SymbolInfoCard::Build(stage, {.xSpacing = 200, .autoCloseDuration = 1.5f});
    SlotView& view = SlotView::Build(board, audio, card);

    Node& features = Group(stage, "Features");
    Interface& ui = Interface::Build(
        stage, layout, audio,
        {.formatAmount = [](double amount) { return FormatNumber(amount, "0.00"); }, .showsLineCount = true});
    ui.gameLogoObject = logo;
    Guide(*ui.guideContent);
    FreeGamesPanels& panels = FreeGamesPanels::Build(features, layout, ui, audio);

    session.RaycastBlocker = InputBlocker(stage);
    PopupManager& popups = PopupManager::Build(stage, {.disconnected = "Please restart the game."});
    popups.Follow(session);
    popups.onAnimation.Add(&audio, [&audio] { audio.Play("popup"); });
    GameManager& game = root.Add<GameManager>(RoundParts{session, ui, popups, audio, view}, view, card, panels);
    game.rules = ui.rulesContent;
}

} // namespace Platform::Games::SL_WUXA
