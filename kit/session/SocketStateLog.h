#pragma once

#include "kit/session/Session.h"

namespace Kit {

/// The words of a game that tells the server's "socketState" by its value, as "my state is True": `ofTrue` for a state
/// of true, `ofFalse` for one of false, and nothing for an empty one. The session's own `SessionLog::socketState`,
/// which writes the text as it came, is then left empty.
struct SocketStateLog {
    std::string ofTrue;
    std::string ofFalse = {};
};

void LogSocketState(Session& session, SocketStateLog words);

} // namespace Kit
