/*
 * Listens to the session's answer events, apart from `game:init`, and keeps one flag that each new
 * text overwrites.
 */
#include "kit/popups/UnreadAnswers.h"

namespace Kit {

UnreadAnswers::UnreadAnswers(Session& session) {
    for (const std::string& event : session.Options().messageEvents) {
        if (event == "game:init") continue;
        session.TextEvent(event).Add(this, [this](const std::string& text) {
            const Result<Json> message = Json::Parse(text);
            // A text such as `[1]` parses but still counts as unread; `{}` clears the flag.
            isUnread = !message || !message->IsObject();
        });
    }
}

} // namespace Kit
