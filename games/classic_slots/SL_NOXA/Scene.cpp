#include "Scene.h"

#include "GameManager.h"
#include "kit/classic_slot/Audio.h"
#include "kit/classic_slot/Interface.h"
#include "kit/orientation/OCController.h"

namespace Platform::Games::SL_NOXA {
namespace {

SessionOptions Link() {
    return {
        .connectTimeout = 3,
        .initMark = InitMark::Event,
        .rawIdFilter = true,
        .entering = Entering::EveryInit,
        .errors = SocketErrors::Report,
        .logsNotices = false,
        .heartbeat = {.countsBeforeInit = false, .warnAtMiss = 2, .repeatsWarning = true, .steadyAtPong = true},
        .background = {.source = FocusSource::Application, .clock = TimeBase::Real},
        .exitWait = 0,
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
                .closing = ""},
    };
}

void Guide(Node& page) {
    const auto paragraph = [&](const std::string& text) {
        Text(page, "Paragraph", {.anchor = Anchor::Across, .text = text, .fontSize = 34, .wrap = true});
    };
    Title(page, "Heading", {.anchor = Anchor::Across, .size = {0, 84}, .text = "HOW TO PLAY", .fontSize = 48});
    paragraph("Choose the total pay with the minus and plus buttons, then press the spin button. The reels stop one "
              "after the other, and a winning line lights up.");
    paragraph("Hold the spin button for three seconds to play 10 to 500 rounds by themselves, or without end. The "
              "button with the count stops them.");
    paragraph("The lightning button changes the speed: normal, turbo, which lands faster, and quick, which stops at "
              "once. The square button stops a spin early.");
    paragraph("Tap a symbol on a standing reel to see what it pays at your bet.");
}

} // namespace

void BuildScene(Node& root) {
    Session& session = root.Add<Session>(Link());
    GameAudio& audio = root.Add<GameAudio>(Classic::StandardAudio());
    OrientationChange& orientation = BuildStage<OrientationChange>(root);
    Node& stage = orientation.Stage();
    OCController& layout = stage.Add<OCController>(orientation);
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));

    for (const auto [kind, sprite] :
         {std::pair{LayoutKind::Landscape, "backdrop"}, std::pair{LayoutKind::Portrait, "backdrop-portrait"}})
        layout.ShowIn(
            kind,
            Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover}).GetNode());
    Node& board = layout.Arrange(stage.AddChild("Board"), {.at = {0, 6}}, {.at = {0, -30}, .scale = 0.72f});
    Picture(board, "Frame", {.size = {1420, 830}, .sprite = "frame"});
    layout.Arrange(Picture(stage, "Logo", {.size = {640, 124}, .sprite = "title"}).GetNode(), {.at = {0, 474}},
                   {.at = {0, 540}, .scale = 1.2f});
    Slot::SymbolInfoCard& card = Slot::SymbolInfoCard::Build(stage, {.xSpacing = 330, .autoCloseDuration = 1.5f});
    SlotView& view = SlotView::Build(board, audio, card);

    Interface& ui = Interface::Build(stage, layout, audio);
    Paytable paytable = Paytable::Build(*ui.rulesContent);
    Guide(*ui.guideContent);

    session.RaycastBlocker = InputBlocker(stage);
    PopupManager& popups = PopupManager::Build(
        stage, {.disconnected = "Game disconnected due to network error. Please relaunch the game."});
    popups.Follow(session);
    popups.onAnimation.Add(&audio, [&audio] { audio.Play("popup"); });
    root.Add<GameManager>(RoundParts{session, ui, popups, audio, view}, view, card, std::move(paytable));
}

} // namespace Platform::Games::SL_NOXA
