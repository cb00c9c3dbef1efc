#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/popups/PlainPopups.h"
#include "kit/popups/Sheet.h"
#include "kit/session/Session.h"

namespace Kit {

struct GamePopupOptions {
    /// Played as the player opens or closes a sheet, and presses a button of the system popups. Empty for a game that
    /// plays its own.
    std::string cue = "click";
    bool showsAnotherDevice = true;
    /// Writes each focus report to the log.
    bool logsFocus = false;
};

/// The plain system popups, followed to the session, with room for sheets of the game's own. The host reports the
/// focus here: it mutes the sound and tells the session.
class GamePopups : public PlainPopups {
public:
    GamePopups(Node& holder, Session& session, GameAudio& audio, GamePopupOptions options = {});

    /// A hidden card with a title, whose corner button closes it.
    Node& AddSheet(std::string name, const std::string& title, Vec2 size);
    /// The button opens the popup.
    void OpenOnClick(Button& button, Node& popup);
    /// "1" means focused.
    void OnFocusChanged(std::string value);

protected:
    Ref<Session> session;
    Ref<GameAudio> audio;

private:
    void PlayCue() const;

    GamePopupOptions options;
};

} // namespace Kit
