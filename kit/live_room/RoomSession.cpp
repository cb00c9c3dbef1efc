/*
 * Opens the link to a live room and sends requests over it. Both hand-offs of the platform end in
 * the three-text `ReceiveAuthToken`, which saves the address and token that `Reconnect` later
 * opens with again. The namespace opened is the constant below; the one requested is only logged.
 */
#include "kit/live_room/RoomSession.h"

namespace Kit::Live {
namespace {

constexpr const char* MultiplayerNamespace = "playground-multiplayer";

// Both hand-offs are registered under one name and differ by their parameters, three texts or one.
const auto roomSessionInfo = Reflect<RoomSession, Session>("Kit::Live", "SocketIOManager")
                                 .Method("ReceiveAuthToken", &RoomSession::ReceiveAuthToken)
                                 .Method("ReceiveAuthToken", &RoomSession::ReceiveAuthData)
                                 .Method("Reconnect", &RoomSession::Reconnect);

} // namespace

SessionOptions StandardSession() {
    return {
        .nameSpace = MultiplayerNamespace,
        .forcesNameSpace = true,
        .messageEvents = {"game:init"},
        .initMark = InitMark::Event,
        .entering = Entering::EveryInit,
        .heartbeat = {.warnAtMiss = 3, .lostAtMiss = 15},
        .background = {.source = FocusSource::Application},
        .log = {.connected = "[CONNECT] Socket connected to server.",
                .disconnected = "[DISCONNECT] Socket disconnected from server.",
                .missedPong = "",
                .gaveUp = "",
                .anotherDevice = "[BROADCAST] AnotherDevice : {0}",
                .balanceSync = "",
                .sent = "",
                .init = "[BROADCAST] game:init : {0}",
                .closing = "[CONNECT] Closing socket...",
                // An expired session is the socket's disconnect, told with its warning.
                .expiredAsDisconnect = true},
    };
}

// A null payload becomes an empty object, so type "x" without one gives {"type": "x", "payload":
// {}}.
std::string RoomSession::RequestText(std::string_view type, const Json& payload) {
    return Json{{"type", type}, {"payload", payload.IsNull() ? Json::Object() : payload}}.Dump();
}

bool RoomSession::AskText(const std::string& type, const Json& payload, Owner owner,
                          std::function<void(const std::string&)> handler) {
    if (!GameSocket().IsOpen()) {
        if (logsUnsentRequests) Log::Warning("[EMIT] Failed — socket not connected.");
        return false;
    }
    // An answer may come long after its request, so it is dropped, unlogged, once the session is
    // exiting or being destroyed or the owner is gone. The type and handler are held by value, as
    // the caller's are gone by then.
    const auto answered = [this, type, owner, handler = std::move(handler)](const std::string& answer) {
        if (isExiting || isBeingDestroyed || !owner) return;
        if (!answerLine.empty()) Log::Info(fmt::runtime(answerLine), type, answer);
        handler(answer);
    };
    const std::string text = RequestText(type, payload);
    // The line's wording is set at run time, hence `fmt::runtime`; {0} is the type and {1} the
    // text.
    if (!sentLine.empty()) Log::Info(fmt::runtime(sentLine), type, text);
    GameSocket().EmitWithAck("request", text, this, answered);
    // True says only that the request was handed to the socket, not that an answer came.
    return true;
}

void RoomSession::ReceiveAuthToken(std::string url, std::string token, std::string socketNamespace) {
    Log::Info("[AUTH] Multiplayer namespace selected: {} (requested: {})", MultiplayerNamespace, socketNamespace);
    // Copied before the moves below, which leave both parameters unusable.
    savedUrl = url;
    savedToken = token;
    // Raised before the base opens the link, so handlers run ahead of the new connection.
    onOpening.Raise();
    if (logsNameSpace) Log::Info("nameSpace: {}", MultiplayerNamespace);
    Session::ReceiveAuthToken(std::move(url), std::move(token), MultiplayerNamespace);
}

void RoomSession::ReceiveAuthData(std::string jsonData) {
    const Result<Json> data = Json::Parse(jsonData);
    // A hand-off that yields no record is passed over without a word, and the link in use stays.
    if (!data || !data->IsObject()) return;
    const std::string url = (*data)["socketURL"].AsString();
    const std::string requested = (*data)["nameSpace"].AsString();
    if (!textHandOffClosesLink) {
        Log::Info("[JS] Received socketURL: {}", url);
        Log::Info("[JS] Received nameSpace: {}", requested);
        // The current connection moves into `earlierLinks` before the next one opens, which keeps
        // the earlier link open. Before the first link there may be no manager.
        if (manager) earlierLinks.push_back(std::move(manager->connection));
    }
    ReceiveAuthToken(url, (*data)["cookie"].AsString(), requested);
}

void RoomSession::Reconnect() {
    Log::Info("[CONNECT] Reconnecting with saved token...");
    Session::ReceiveAuthToken(savedUrl, savedToken, MultiplayerNamespace);
}

} // namespace Kit::Live
