/*
 * Logs one of two fixed lines when the session's "socketState" text, once trimmed, is exactly true
 * or false; other text logs nothing.
 */
#include "kit/session/SocketStateLog.h"

namespace Kit {

void LogSocketState(Session& session, SocketStateLog words) {
    session.TextEvent("socketState").Add(&session, [words = std::move(words)](const std::string& text) {
        const std::string state = Trim(text);
        const std::string& line = state == "true" ? words.ofTrue : state == "false" ? words.ofFalse : std::string();
        if (!line.empty()) Log::Info("{}", line);
    });
}

} // namespace Kit
