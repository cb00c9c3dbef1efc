#include "kit/classic_slot/Cabinet.h"

#include "kit/slot_client/Client.h"
#include "kit/slot_client/InfoPage.h"

namespace Kit::Classic {

SessionLog StandardLog() {
    return {.connected = "[SocketIO] Connected",
            .disconnected = "[SocketIO] Disconnected",
            .disconnectedLevel = Log::Level::Info,
            .error = "[SocketIO] Error: {0}",
            .missedPong = "",
            .gaveUp = "[SocketIO] Max pongs missed - disconnecting",
            .anotherDevice = "[SocketIO] Another device login",
            .init = "[SocketIO] Init received: {0}",
            .result = "[SocketIO] Result received: {0}",
            .closing = ""};
}

SessionOptions CheckedSession() {
    // A lost link, and one closed after long in the background, are only shown.
    SessionLog log = StandardLog();
    log.disconnected = "";
    log.backgroundTimeout = "";
    log.unsupported = "[SocketIO] Ignoring an unsupported result payload.";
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
        // The close for background time is skipped only on the way out: each time-out, focus back after the limit
        // too, shows the disconnection popup again.
        .background = {.source = FocusSource::HostMessage, .clock = TimeBase::Real, .toldAgain = true},
        .exitWait = 0.5,
        .exitClock = TimeBase::Real,
        .log = std::move(log),
    };
}

SessionOptions PlainSession() {
    return {
        .connectTimeout = 3,
        .initMark = InitMark::Event,
        .rawIdFilter = true,
        .entering = Entering::EveryInit,
        .errors = SocketErrors::Report,
        .logsNotices = false,
        .heartbeat = {.countsBeforeInit = false, .repeatsWarning = true, .steadyAtPong = true},
        .exitWait = 0,
        .log = StandardLog(),
    };
}

Cabinet BuildCabinet(Node& root, CabinetOptions options) {
    Cabinet cabinet;
    // The round learns of a balance in doubt from the session itself: every answer that does not read puts it there,
    // and the init's balance ends it before the game's handler runs.
    options.session.doubt.everyUnreadAnswer = options.session.doubt.initEndsIt = true;
    cabinet.session = root.Add<Session>(std::move(options.session));
    cabinet.audio = root.Add<GameAudio>(std::move(options.audio));
    OrientationChange& orientation = BuildStage<OrientationChange>(root, options.orientation);
    Node& stage = orientation.Stage();
    cabinet.stage = stage;
    OCController& layout = stage.Add<OCController>(orientation);
    cabinet.layout = layout;
    Slot::DressStage(stage, layout);
    cabinet.board = layout.Arrange(stage.AddChild("Board"), options.landscapeBoard, options.portraitBoard);
    cabinet.logo = layout.Arrange(Picture(stage, "Logo", {.size = {640, 124}, .sprite = "title"}).GetNode(),
                                  options.landscapeLogo, options.portraitLogo);
    cabinet.card = Slot::SymbolInfoCard::Build(stage, options.card);
    cabinet.features = Group(stage, "Features");
    cabinet.ui = Interface::Build(stage, layout, *cabinet.audio, std::move(options.ui));
    cabinet.ui->jackpots.FollowOrientation(orientation);

    cabinet.session->RaycastBlocker = InputBlocker(stage);
    PopupManager& popups = PopupManager::Build(stage, std::move(options.popups));
    popups.Follow(*cabinet.session);
    popups.onAnimation.Add(cabinet.audio, [audio = cabinet.audio] { audio->Play("popup"); });
    cabinet.popups = popups;
    return cabinet;
}

void WriteGuide(Node& page, std::initializer_list<const char*> paragraphs) {
    Slot::Heading(page, "HOW TO PLAY");
    for (const char* text : paragraphs) Slot::Paragraph(page, text);
}

} // namespace Kit::Classic
