#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/orientation/Orientation.h"
#include "kit/popups/PlainPopups.h"
#include "kit/session/Session.h"

namespace Kit {

/// The lines of a table game's link: its namespace, each message as it came, the server's notices in the table's words,
/// and the link closed on the way out; no pushed balance.
SessionLog TableLog();

struct TableOptions {
    /// The tables hear no jackpot.
    SessionOptions session = {.hearsJackpotSync = false, .log = TableLog()};
    AudioOptions audio = {};
    /// The design turned a quarter in a tall window; a game may log what it applies.
    OrientationOptions orientation = {};
};

/// What a game for one player at a table starts from: its session and sound, the cloth (the bundle's "backdrop"), a
/// menu with the way home, and the system popups. The game builds into the three layers.
class TableRoom : public Component {
public:
    static TableRoom& Build(Node& root, const TableOptions& options);
    TableRoom(Node& root, const TableOptions& options);

    Button& AddMenuButton(std::string name, std::string icon);
    /// A titled popup, and the menu button that opens it.
    Node& AddMenuPopup(const std::string& name, std::string icon, std::string title, Vec2 size);
    /// For a failed round: an answer that came but could not be read is told in a message, and the balance is in doubt
    /// until the server gives one again. Whether it is.
    bool TellUnread(const RoundFailure& failure) { return popups->TellUnread(*doubt, failure); }
    /// The host's message: "1" for focus.
    void OnFocusChanged(std::string value);

    Ref<Session> session;
    Ref<GameAudio> audio;
    Ref<PlainPopups> popups;
    /// Whether the balance is known: an answer that could not be read may have been booked all the same.
    Ref<BalanceDoubt> doubt;
    /// The design's rectangle in the middle of the window; then two layers that fill the window.
    Ref<Node> table, hud, overlay;

private:
    Ref<Node> menu;
};

} // namespace Kit
