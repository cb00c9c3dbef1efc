#include "UIManager.h"

namespace Platform::Games::OT_ZYFO {

namespace {

void BuildScene(Node& root) {
    SessionOptions session{
        .initMark = InitMark::IdInAnyCase,
        .entering = Entering::EveryInit,
        .exitUser = ExitUser::OrdinaryMessage,
        .logsNotices = false,
        // The table hears no sign-in elsewhere.
        .hearsAnotherDevice = false,
        // Nor any jackpot.
        .hearsJackpotSync = false,
        .heartbeat = {.startsWithInit = true},
        .log = TableLog(),
    };
    session.log.sent = "JSON data sent: request :{0}";
    TableRoom& room = TableRoom::Build(root, {.session = session, .onePopupAtATime = true});
    BuildMenu(room);
    root.Add<UIManager>(room);
}

const SceneBuilder scene{"OT_ZYFO", BuildScene};

} // namespace

} // namespace Platform::Games::OT_ZYFO
