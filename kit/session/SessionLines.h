#pragma once

#include "kit/session/Answer.h"
#include "kit/session/SessionOptions.h"

namespace Kit {

/// The session's lines in the game's own words (`SessionLog`): each is written only where the game gives one, and
/// what the server sent is masked, since a message may carry a secret in any field, of any shape.
class SessionLines {
public:
    SessionLines(const SessionLog& log, const bool& showsDebugLines) : log(log), showsDebugLines(showsDebugLines) {}

    static void WriteLine(Log::Level level, const std::string& line, std::string_view first = {}, int second = 0);
    /// One of the log's lines; one of `SessionLog::debugLines` only while they are shown.
    void Write(Log::Level level, const std::string& line, std::string_view first = {}, int second = 0) const;
    /// An answer's `result` lines, for the ids of `resultIds`.
    void WriteAnswer(const std::string& text, const Json& message) const;
    /// The line of a request as it is sent: its own, or `SessionLog::sent` with its text.
    void WriteSent(const RequestOptions& how, const std::string& text) const;
    /// A message that does not read, told by its event and why, never by its text.
    void WriteUnreadable(std::string_view event, std::string_view why) const;

private:
    const SessionLog& log;
    const bool& showsDebugLines;
};

} // namespace Kit
