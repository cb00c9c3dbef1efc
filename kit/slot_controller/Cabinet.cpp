#include "kit/slot_controller/Cabinet.h"

#include "kit/orientation/TurningOrientation.h"

namespace Kit::Controller {

SessionOptions StandardSession() {
    return {.keepsEmptyNameSpace = true,
            .exitUser = ExitUser::OrdinaryMessage,
            .errors = SocketErrors::LoseLink,
            .logsNotices = false,
            // A pushed jackpot sync is not listened to: these games show no jackpots kept in step with the server.
            .hearsJackpotSync = false,
            .background = {.source = FocusSource::Application, .clock = TimeBase::Real},
            // A lost link lifts the blocker, so that the disconnection popup is the one way on even before the init.
            .freesInputOnLoss = true,
            .exitClock = TimeBase::Real,
            // Neither a pushed balance nor a sign-in elsewhere is told, nor the background's limit or the way out. A
            // socket error is a warning, and handled as the socket's disconnect, with its warning after it.
            .log = {.error = "[SocketIO] Connection error: {0}",
                    .errorLevel = Log::Level::Warning,
                    .errorAsDisconnect = true,
                    .backgroundTimeout = "",
                    .anotherDevice = "",
                    .balanceSync = "",
                    .closing = ""}};
}

Image& Scenery(Node& parent, std::string name, std::string_view sprite) {
    return Picture(parent, std::move(name), {.anchor = Anchor::Fill, .sprite = sprite, .fit = Fit::Cover});
}

Cabinet BuildCabinet(Node& root, const CabinetOptions& options) {
    Cabinet cabinet;
    cabinet.session = root.Add<Session>(options.session);
    cabinet.doubt = cabinet.session->Doubt();
    cabinet.audio = root.Add<AudioController>(options.sound);
    cabinet.state = root.Add<SpinState>();

    Node& stage = BuildStage<TurningOrientation>(root, options.orientation).Stage();
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    cabinet.backdrop = Scenery(stage, "Background", "backdrop");
    cabinet.scenery = Group(stage, "Scenery");
    cabinet.board = stage.AddChild("Board", {.at = {0, 14}});
    cabinet.title = Picture(*cabinet.board, "Title", {.at = {0, 460}, .size = {700, 128}, .sprite = "title"});
    cabinet.celebrations = Group(stage, "Celebrations");
    cabinet.hud = Hud::Build(stage, options.interface.hud);
    cabinet.panels = Group(stage, "Panels");
    if (options.blocksUntilInit) cabinet.session->RaycastBlocker = InputBlocker(stage);

    Node& holder = Group(stage, "Popups");
    cabinet.ui = holder.Add<UIManager>(holder, *cabinet.session, *cabinet.audio, cabinet.hud, options.interface);
    return cabinet;
}

} // namespace Kit::Controller
