#pragma once

#include "kit/live_room/Records.h"
#include "kit/session/Session.h"

namespace Kit::Live {

/// The forced namespace, a ping every 2 s with a warning at the third miss, and the log lines of a live room.
/// Change what differs: `options.heartbeat.lostAtMiss = 20`.
SessionOptions StandardSession();

/// The link to a live room: the server broadcasts the rounds, and acknowledges each request. Broadcasts and answers
/// reach their handlers at once and in the order in which they came, so that a table never sees them swapped.
class RoomSession : public Session {
public:
    explicit RoomSession(SessionOptions options = StandardSession()) : Session(std::move(options)) {}

    /// A broadcast that does not read as its record is logged and dropped.
    /// A broadcast that does not read is told as "[BROADCAST] event parse error. reason", or by `unreadLine` where the
    /// game gives its own words.
    template <class Record, class Handler>
    void OnBroadcast(const std::string& event, Owner owner, Handler handler, std::string unreadLine = "") {
        TextEvent(event).Add(std::move(owner), [this, event, handler, unreadLine](const std::string& text) mutable {
            if (logsBroadcasts) Log::Info("[BROADCAST] {} : {}", event, text);
            const Result<Record> message = ParseRecord<Record>(text);
            if (message) handler(*message);
            else if (!unreadLine.empty()) Log::Error("{}", unreadLine);
            else Log::Error("[BROADCAST] {} parse error. {}", event, message.Error());
        });
    }

    /// Sends "request" with the text {"type": type, "payload": payload}. There is no time limit, and without a link
    /// nothing is sent. An answer that does not read is handed over as the record's defaults, so as a refusal.
    template <class Record, class Handler>
    void Ask(const std::string& type, const Json& payload, Owner owner, Handler handler) {
        AskText(type, payload, std::move(owner), [type, handler](const std::string& text) mutable {
            const Result<Record> answer = ParseRecord<Record>(text);
            if (!answer) Log::Error("[ACK] {} parse error: {}", type, answer.Error());
            handler(answer ? *answer : Record{});
        });
    }
    /// The same with the answer as it came. False when there was no link to send it on.
    bool AskText(const std::string& type, const Json& payload, Owner owner,
                 std::function<void(const std::string&)> handler);
    static std::string RequestText(std::string_view type, const Json& payload);

    // The platform's two hand-offs
    void ReceiveAuthToken(std::string url, std::string token, std::string socketNamespace);
    /// One JSON text {cookie, socketURL, nameSpace}; a text that yields no record changes nothing.
    void ReceiveAuthData(std::string jsonData);
    /// Opens a new link with the last address and token.
    void Reconnect();

    /// Whenever a link is opened.
    Event<> onOpening;
    /// False leaves an earlier link open when the hand-off comes as one text.
    bool textHandOffClosesLink = true;
    /// Each hand-off tells the namespace that it opens, "nameSpace: playground-multiplayer", before the link opens.
    bool logsNameSpace = true;
    /// Each broadcast that `OnBroadcast` hears is logged as it came: "[BROADCAST] event : text".
    bool logsBroadcasts = true;
    /// A request that finds no link is told as "[EMIT] Failed — socket not connected."; off, it is dropped silently.
    bool logsUnsentRequests = true;
    /// Each request as it is sent, with its type and its text ("[EMIT] {0} {1}"); empty for none.
    std::string sentLine;
    /// Each answer as it comes, with the request's type and the answer.
    std::string answerLine = "[ACK] {0} : {1}";

private:
    std::string savedUrl, savedToken;
    std::vector<SocketConnection> earlierLinks;
};

} // namespace Kit::Live
