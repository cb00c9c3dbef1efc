#include "UIManager.h"

namespace Platform::Games::OT_ZYFO {

namespace {

/// One popup at a time over the one dark background, which also keeps the table from presses. The menu lies over that
/// background, under the popup, so that a menu button replaces the popup that shows; nothing replaces the
/// disconnection popup, and a press that it refuses is not heard. Each popup that opens or closes clicks once.
class OnePopupAtATime : public Component {
public:
    OnePopupAtATime(PlainPopups& popups, GameAudio& audio) : popups(popups), audio(audio) {
        Node& wayOut = *popups.Holder().Parent();
        menu = wayOut["Menu"];
        menu->SetParent(popups.Holder(), Keep::Local);
        popups.onOpened.Add(this, [this](const Ref<Node>& opened) { KeepOnly(*opened); });
        popups.onClosed.Add(this, [this](const Ref<Node>&) {
            if (!replacing) this->audio->Play("click");
        });
        popups.onRestacked.Add(this, [this] { RaiseMenu(); });
    }

private:
    void KeepOnly(Node& opened) {
        const Ref<Node> earlier = std::exchange(shown, opened);
        const bool earlierShows = earlier && earlier != shown && earlier->IsActiveSelf();
        const bool refused = earlierShows && earlier == popups->DisconnectPopup_Object;
        if (refused) shown = earlier;
        if (earlierShows) {
            replacing = true;
            popups->ClosePopup(refused ? opened : *earlier);
            replacing = false;
        }
        if (!refused) audio->Play("click");
    }

    void RaiseMenu() {
        const std::vector<Ref<Node>>& open = popups->OpenPopups();
        if (open.empty()) return;
        menu->SetAsLastSibling();
        open.back()->SetAsLastSibling();
    }

    Ref<PlainPopups> popups;
    Ref<GameAudio> audio;
    Ref<Node> menu, shown;
    bool replacing = false;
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
        // Each stay away runs a check of its own, which tells of the time-out again; a word of lost focus while away
        // starts the minute over.
        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
        .log = TableLog(),
    };
    // An expired session is handled as the socket's disconnect, and told with its warning too.
    session.log.expiredAsDisconnect = true;
    // The ping that gives a silent link up is told as an error.
    session.log.gaveUpLevel = Log::Level::Error;
    session.log.sent = "JSON data sent: request :{0}";
    // The focus and the pause reports each set the mute by their own value, and while muted no effect starts. The
    // first layout, at the start, turns in over the transition as every later one does.
    TableRoom& room = TableRoom::Build(root, {.session = session,
                                              .audio = {.eachReportSetsMute = true, .startsNothingMuted = true},
                                              .orientation = {.animatesFirstLayout = true}});
    // A lost link puts the disconnection popup in the reconnection popup's place, with the one click of its opening.
    room.popups->lostClosesReconnection = false;
    root.Add<OnePopupAtATime>(*room.popups, *room.audio);
    BuildMenu(room);
    root.Add<UIManager>(room);
}

const SceneBuilder scene{"OT_ZYFO", BuildScene};

} // namespace

} // namespace Platform::Games::OT_ZYFO
