#pragma once

#include "kit/session/Answer.h"
#include "kit/session/SessionOptions.h"

namespace Kit {

/// How the session reads what the server sends: its keys matched as `SessionOptions::keys` says, the events that
/// carry the init and the answers, and a record read for a handler, or logged and dropped when it does not read.
class MessageReader {
public:
    explicit MessageReader(const SessionOptions& options) : options(options) {}

    Result<Json> Parse(std::string_view text) const;
    std::optional<Json> ParseOrLog(std::string_view name, std::string_view text) const;
    /// One of the `messageEvents`.
    bool IsMessageEvent(const std::string& event) const;
    bool IsInit(const std::string& event, const Result<Json>& message) const;

    /// A handler of `Record`s as one of messages.
    template <class Record, class Handler> static auto Reading(std::string name, Handler handler) {
        return [name = std::move(name), handler = std::move(handler)](const Json& message) mutable {
            HandleOrLog(name, [&] { handler(ReadMessage<Record>(message)); });
        };
    }

private:
    static void HandleOrLog(std::string_view name, const std::function<void()>& handle);

    const SessionOptions& options;
};

} // namespace Kit
