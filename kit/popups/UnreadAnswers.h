#pragma once

#include "kit/session/Session.h"

namespace Kit {

/// Watches the texts on a session's answer events for one that does not read as a record at all: the answer to a
/// round that the server may have booked, with no balance in it that the client could take. An answer that reads, and
/// fails the round for what it holds, is no such answer.
class UnreadAnswers : public Component {
public:
    explicit UnreadAnswers(Session& session);

    /// Whether the latest answer could not be read, once: the next call tells of the one after it.
    bool Take() { return std::exchange(isUnread, false); }

private:
    bool isUnread = false;
};

} // namespace Kit
