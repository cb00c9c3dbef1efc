/*
 * Speaks the Socket.IO protocol for a set of namespaces that share one WebSocket. `UpdateAll`
 * drives it: each session reads what has come, checks its deadlines and asks the server for the
 * namespaces that are wanted. A link goes from `Dial` to the server's opening packet, which lets
 * `AskForWanted` send the requests, and an accepted namespace then sends what was queued for it.
 * `Lose` ends a link for a reason and may plan a retry, while `HangUp` only clears the link's
 * state. Handlers run inside these steps and may call back into the session.
 */
#include "engine/net/SocketSession.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

using Type = Packet::Type;

constexpr char timedOut[] = "Connection timed out";

// Never freed, so no session is destroyed among other statics at exit. The list also keeps a
// session alive when a handler drops the last outside pointer during its update.
std::vector<std::shared_ptr<SocketSession>>& Sessions() {
    static auto& sessions = *new std::vector<std::shared_ptr<SocketSession>>;
    return sessions;
}

/// The address's own path, if it has one, is where the server is mounted.
std::optional<Url> EndpointOf(std::string_view address) {
    std::optional<Url> url = Url::Parse(address);
    if (!url || !(url->IsSecure() || url->scheme == "http" || url->scheme == "ws")) return std::nullopt;
    if (!url->path.ends_with('/')) url->path += '/';
    // So "/" becomes "/socket.io/", "/game" becomes "/game/socket.io/", and a path that already
    // ends in "/socket.io" is not doubled.
    if (!url->path.ends_with("/socket.io/")) url->path += "socket.io/";
    if (!url->query.empty()) url->query += '&';
    url->query += "EIO=4&transport=websocket";
    return url;
}

Json FirstValue(const std::vector<std::string>& values) {
    return values.empty() ? Json() : Json::Parse(values.front()).ValueOr({});
}

SocketError ErrorOf(const std::vector<std::string>& values) {
    const Json value = FirstValue(values);
    if (value["message"].IsString()) return {value["message"].AsString()};
    return {SocketMessage{values}.Text(), value.IsString()};
}

} // namespace

void SocketChannel::Unbind() {
    connected.Clear();
    disconnected.Clear();
    failed.Clear();
    // The entries themselves stay, since one of these events may be raising the very handler that
    // led here.
    for (auto& [event, handlers] : events) handlers.Clear();
    acks.clear();
}

void SocketChannel::Reset() {
    isOpen = false;
    unsent.clear();
    acks.clear();
}

std::shared_ptr<SocketSession> SocketSession::Create(Owner owner, std::string url, SocketOptions options) {
    const auto session = std::make_shared<SocketSession>();
    session->owner = std::move(owner);
    session->url = EndpointOf(url);
    session->options = std::move(options);
    Sessions().push_back(session);
    return session;
}

void SocketSession::UpdateAll() {
    auto& sessions = Sessions();
    // A handler may create a session and so reallocate the list, hence the index. The count is
    // taken first, so new sessions wait for the next call, and closed ones are erased only after
    // the loop.
    for (std::size_t i = 0, count = sessions.size(); i < count; ++i) sessions[i]->Update();
    std::erase_if(sessions, [](const auto& session) { return session->isClosed; });
}

int SocketSession::LiveCount() {
    return int(std::ranges::count_if(Sessions(), [](const auto& session) { return !session->isClosed; }));
}

SocketSession::Channel SocketSession::Find(std::string name) {
    if (isClosed) return nullptr;
    if (!name.starts_with('/')) name.insert(0, "/");
    if (const auto known = std::ranges::find(channels, name, &SocketChannel::name); known != channels.end())
        return *known;

    const auto channel = std::make_shared<SocketChannel>();
    channel->session = this;
    channel->name = std::move(name);
    channels.push_back(channel);
    if (isOpened) {
        Want(*channel);
        // While a retry is pending the new namespace waits for it, rather than cutting the
        // back-off short.
        if (!isDialled && !retryAt) Dial();
    }
    return channel;
}

void SocketSession::Open() {
    if (isClosed) return;
    isOpened = true;
    failedAttempts = 0;
    for (const Channel& channel : channels) Want(*channel);
    if (!isDialled && !channels.empty()) Dial();
}

void SocketSession::Close() {
    if (std::exchange(isClosed, true)) return;
    // The local list keeps the channels alive through both loops. The farewells go out before
    // `HangUp` drops the link, and handlers are unbound without being raised.
    const std::vector<Channel> closed = std::exchange(channels, {});
    for (const Channel& channel : closed) {
        if (channel->isOpen) Send({.type = Type::Disconnect, .space = channel->name});
        channel->session = nullptr;
    }
    HangUp();
    options.auth = nullptr;
    for (const Channel& channel : closed) {
        channel->Reset();
        channel->Unbind();
    }
}

void SocketSession::Leave(SocketChannel& channel) {
    if (channel.isOpen) Send({.type = Type::Disconnect, .space = channel.name});
    Dismiss(channel);
}

void SocketSession::Emit(SocketChannel& channel, Packet event, SocketChannel::AwaitedAck ack) {
    // During a back-off nothing is dialled, so the event is dropped; between dialling and
    // acceptance it is queued below.
    if (!channel.isWanted || !isDialled) return;
    event.space = channel.name;
    if (ack.answer) {
        // Entries whose owner is gone are cleared here, or answers that never come would pile up.
        std::erase_if(channel.acks, [](const auto& entry) { return !entry.second.owner; });
        event.id = channel.nextAckId++;
        channel.acks[*event.id] = std::move(ack);
    }
    if (channel.isOpen) Send(event);
    else channel.unsent.push_back(event.Write());
}

void SocketSession::Update() {
    // Packets are handled before deadlines, so one that has already come can still save the link.
    // The condition is tested anew each time because handling may close the session or drop the
    // link.
    while (IsLive() && link) {
        const std::optional<std::string> text = link->Receive();
        if (!text) break;
        // Whatever arrives counts as a sign of life, even a packet that cannot be read.
        silenceDeadline = Clock::RealTime() + silenceLimit;
        if (Result<Packet> packet = Packet::Read(*text)) Handle(std::move(*packet));
        else Log::Warning("[Socket.IO] Dropped a packet: {}", packet.Error());
    }
    if (IsLive()) MindDeadlines();
    if (IsLive()) AskForWanted();
    if (!owner) Close();
}

void SocketSession::MindDeadlines() {
    const double now = Clock::RealTime();
    if (!isDialled) {
        if (retryAt && now >= *retryAt) Dial();
        return;
    }
    // Dialled without a link means that the address was unusable, which is reported here rather
    // than from within `Open`.
    if (!link) return Lose("Invalid server address");
    if (const auto reason = link->EndReason()) return Lose(isGreeted ? "transport close" : *reason);
    if (isGreeted && now >= silenceDeadline) return Lose("ping timeout");

    const auto late = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel->isWanted && !channel->isOpen && now >= channel->connectDeadline;
    });
    if (late == channels.end()) return;
    // A namespace that is never let in is a failed attempt: with reconnection the link is made anew for all of them,
    // since the server may still be holding the request, and a fresh link is the only sure way to drop it.
    if (options.reconnection || std::ranges::none_of(channels, &SocketChannel::isOpen)) return Lose(timedOut);
    const Channel channel = *late;
    Dismiss(*channel);
    channel->failed.Raise({timedOut});
}

void SocketSession::Dial() {
    retryAt.reset();
    isDialled = true;
    if (url) link.emplace(*url);
    for (const Channel& channel : channels) channel->connectDeadline = Clock::RealTime() + options.connectTimeout;
}

void SocketSession::Want(SocketChannel& channel) {
    if (std::exchange(channel.isWanted, true)) return;
    channel.connectDeadline = Clock::RealTime() + options.connectTimeout;
}

void SocketSession::AskForWanted() {
    for (std::size_t i = 0; isGreeted && i < channels.size(); ++i) {
        const Channel channel = channels[i];
        if (!channel->isWanted || channel->isAsked || channel->isOpen) continue;
        Packet request{.type = Type::Connect, .space = channel->name};
        // `auth` may add channels or close the session, hence the index above and the second look
        // at `isGreeted`, which `HangUp` clears. The copy keeps the function alive if `Close`
        // clears `options.auth` while it runs.
        Guarded("Socket.IO authentication", [&, auth = options.auth] {
            if (const Json object = auth ? auth() : Json(); object.IsObject()) request.values = {object.Dump()};
        });
        if (!isGreeted) return;
        channel->isAsked = true;
        Send(request);
    }
}

// Leaves `isOpen` alone, because `Lose` still has to tell a lost namespace from a failed attempt.
void SocketSession::HangUp() {
    link.reset();
    retryAt.reset();
    isDialled = false;
    isGreeted = false;
    for (const Channel& channel : channels) channel->isAsked = false;
}

void SocketSession::HangUpIfUnwanted() {
    if (std::ranges::none_of(channels, &SocketChannel::isWanted)) HangUp();
}

void SocketSession::Dismiss(SocketChannel& channel) {
    channel.isWanted = false;
    channel.Reset();
    HangUpIfUnwanted();
}

void SocketSession::Lose(const std::string& reason) {
    HangUp();
    const bool triesAgain = url && options.reconnection && failedAttempts < options.reconnectionAttempts;
    if (triesAgain) retryAt = Clock::RealTime() + NextDelay();

    // Every channel is settled before the first handler runs, and the pointers gathered here stay
    // good whatever that handler does to `channels`.
    std::vector<std::pair<Channel, bool>> affected;
    for (const Channel& channel : channels) {
        if (!channel->isWanted) continue;
        affected.emplace_back(channel, channel->isOpen);
        channel->isWanted = triesAgain;
        channel->Reset();
    }
    for (const auto& [channel, wasOpen] : affected) {
        if (!IsLive()) break;
        if (wasOpen) channel->disconnected.Raise(reason);
        else channel->failed.Raise({reason});
    }
}

double SocketSession::NextDelay() {
    // Doubles with each failure: a delay of 2 and a maximum of 5 give 2, 4, 5, 5 without spread.
    // The exponent stops at 30, and the maximum is applied after the spread, so the spread cannot
    // exceed it.
    const double doubled = std::ldexp(options.reconnectionDelay, std::min(failedAttempts++, 30));
    const double spread = 1 + options.randomizationFactor * Random::Range(-1.0f, 1.0f);
    return std::min(doubled * spread, options.reconnectionDelayMax);
}

void SocketSession::Handle(Packet packet) {
    if (packet.type == Type::Open) return HandleOpen(packet);
    if (packet.type == Type::Close) return Lose("transport close");
    if (packet.type == Type::Ping) return Send({.type = Type::Pong});

    const auto found = std::ranges::find(channels, packet.space, &SocketChannel::name);
    if (found == channels.end()) return;
    const Channel channel = *found;
    if (packet.type == Type::Connect && channel->isAsked) {
        HandleConnect(*channel);
    } else if (packet.type == Type::ConnectError && channel->isAsked) {
        channel->isAsked = false;
        if (!channel->isWanted) return;
        Dismiss(*channel);
        channel->failed.Raise(ErrorOf(packet.values));
    } else if (packet.type == Type::ConnectError && channel->isOpen) {
        channel->failed.Raise(ErrorOf(packet.values));
    } else if (packet.type == Type::Disconnect && channel->isOpen) {
        // Dismissed first, so the handler may call `Open` to come back. A disconnect by the server
        // is not retried by itself, even with `reconnection` on.
        Dismiss(*channel);
        channel->disconnected.Raise("io server disconnect");
    } else if (packet.type == Type::Event && channel->isOpen) {
        HandleEvent(*channel, std::move(packet));
    } else if (packet.type == Type::Ack) {
        HandleAck(*channel, std::move(packet));
    }
}

void SocketSession::HandleOpen(const Packet& packet) {
    const Json settings = FirstValue(packet.values);
    // Milliseconds into seconds: the fallbacks give (25000 + 20000) / 1000 = 45.
    silenceLimit = (settings["pingInterval"].AsDouble(25'000) + settings["pingTimeout"].AsDouble(20'000)) / 1000;
    silenceDeadline = Clock::RealTime() + silenceLimit;
    isGreeted = true;
}

void SocketSession::HandleConnect(SocketChannel& channel) {
    channel.isAsked = false;
    // The namespace was left while the request was under way, so the acceptance is answered with a
    // farewell.
    if (!channel.isWanted) return Send({.type = Type::Disconnect, .space = channel.name});
    channel.isOpen = true;
    failedAttempts = 0;
    // Queued events go out first, ahead of anything that a `connected` handler emits.
    for (std::string& text : std::exchange(channel.unsent, {})) link->Send(std::move(text));
    channel.connected.Raise();
}

void SocketSession::HandleEvent(SocketChannel& channel, Packet packet) {
    const std::string name = FirstValue(packet.values).AsString();
    packet.values.erase(packet.values.begin());
    if (name == "error") channel.failed.Raise(ErrorOf(packet.values));
    if (const auto handlers = channel.events.find(name); handlers != channel.events.end())
        handlers->second.Raise({std::move(packet.values)});
}

void SocketSession::HandleAck(SocketChannel& channel, Packet packet) {
    // Taken out of the map before it runs, so an answer is given at most once and outlives a
    // `Reset` that it causes itself.
    const auto awaited = channel.acks.extract(*packet.id);
    if (!awaited || !awaited.mapped().owner) return;
    Guarded("Socket.IO acknowledgement", [&] { awaited.mapped().answer({std::move(packet.values)}); });
}

void SocketSession::Send(const Packet& packet) {
    if (!link) return;
    // The server ignores an event that it reads in one piece with the namespace's end.
    if (packet.type == Type::Disconnect) link->Barrier();
    link->Send(packet.Write());
}

} // namespace Engine::Detail
