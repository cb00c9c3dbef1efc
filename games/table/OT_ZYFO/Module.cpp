#include "UIManager.h"

namespace Platform::Games::OT_ZYFO {

namespace {

/// A popup replaces the one before it, and nothing replaces the disconnection popup.
class OnePopupAtATime : public Component {
public:
    explicit OnePopupAtATime(PlainPopups& popups) : popups(popups) {
        popups.onOpened.Add(this, [this](const Ref<Node>& opened) { KeepOnly(*opened); });
    }

private:
    void KeepOnly(Node& opened) {
        const Ref<Node> earlier = std::exchange(shown, opened);
        if (!earlier || earlier == shown || !earlier->IsActiveSelf()) return;
        if (earlier != popups->DisconnectPopup_Object) return popups->ClosePopup(*earlier);
        shown = earlier;
        popups->ClosePopup(opened);
    }

    Ref<PlainPopups> popups;
    Ref<Node> shown;
};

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
    TableRoom& room = TableRoom::Build(root, {.session = session});
    root.Add<OnePopupAtATime>(*room.popups);
    BuildMenu(room);
    root.Add<UIManager>(room);
}

const SceneBuilder scene{"OT_ZYFO", BuildScene};

} // namespace

} // namespace Platform::Games::OT_ZYFO
