/*
 * Implements the handles through which a program uses a session and its channels. A `Socket`
 * refers to its channel weakly and looks it up anew on each call, so one that outlives its
 * connection is harmless to call. A `SocketConnection` shares ownership of the session and closes
 * it when it is closed, destroyed or assigned to.
 */
#include "engine/net/SocketIO.h"

#include "engine/net/SocketSession.h"

namespace Engine {
namespace {

using Detail::SocketChannel;

/// The channel, unless its connection is closed.
std::shared_ptr<SocketChannel> Live(const std::weak_ptr<SocketChannel>& handle) {
    const auto channel = handle.lock();
    // Somebody may still hold a channel whose connection is gone, so being alive is not enough: it
    // must have a session too.
    return channel && channel->session ? channel : nullptr;
}

/// Where handlers are bound. Those of a closed socket go to a channel that nothing ever raises.
SocketChannel& ForBinding(const std::weak_ptr<SocketChannel>& handle) {
    if (const auto channel = Live(handle)) return *channel;
    static SocketChannel& nowhere = *new SocketChannel;
    // Emptied on each use, or handlers bound to closed sockets would pile up for the rest of the
    // process.
    nowhere.Unbind();
    return nowhere;
}

} // namespace

std::string SocketMessage::Text(std::size_t index) const {
    if (index >= raw.size() || raw[index] == "null") return {};
    // Only strings are parsed, to undo their quotes and escapes; 1.50 or an object is returned as
    // it came. A string that does not parse comes back raw.
    if (!raw[index].starts_with('"')) return raw[index];
    const Result<Json> text = Json::Parse(raw[index]);
    return text ? text->AsString() : raw[index];
}

Socket::operator bool() const { return Live(channel) != nullptr; }

bool Socket::IsOpen() const {
    const auto live = Live(channel);
    return live && live->isOpen;
}

Event<>& Socket::Connected() const { return ForBinding(channel).connected; }
Event<std::string>& Socket::Disconnected() const { return ForBinding(channel).disconnected; }
Event<SocketError>& Socket::Failed() const { return ForBinding(channel).failed; }

Event<SocketMessage>& Socket::Received(std::string_view event) const {
    return ForBinding(channel).events[std::string(event)];
}

void Socket::Off(std::string_view event) const { Received(event).Clear(); }

void Socket::Off() const {
    if (const auto live = Live(channel)) live->Unbind();
}

void Socket::Emit(std::string_view event) const { Send(event, nullptr, {}, {}); }
void Socket::Emit(std::string_view event, const Json& argument) const { Send(event, &argument, {}, {}); }

Future<SocketMessage> Socket::Ask(std::string_view event, const Json& argument, Owner owner) const {
    Future<SocketMessage> answer;
    // If the link is lost first this never runs, and the future stays unset.
    Send(event, &argument, std::move(owner), [answer](const SocketMessage& message) { answer.Set(message); });
    return answer;
}

void Socket::Send(std::string_view event, const Json* argument, Owner owner, Answer answer) const {
    const auto live = Live(channel);
    if (!live) return;
    // The event's name is the first value and the argument the second: "bet" with 5 is written as
    // `42["bet",5]` in the root namespace, or `427["bet",5]` with the number 7.
    Detail::Packet packet{.type = Detail::Packet::Type::Event, .values = {Json(event).Dump()}};
    if (argument) packet.values.push_back(argument->Dump());
    live->session->Emit(*live, std::move(packet), {std::move(owner), std::move(answer)});
}

void Socket::Disconnect() const {
    if (const auto live = Live(channel)) live->session->Leave(*live);
}

SocketConnection::SocketConnection(Owner owner, std::string url, SocketOptions options)
    : session(Detail::SocketSession::Create(std::move(owner), std::move(url), std::move(options))) {}

SocketConnection& SocketConnection::operator=(SocketConnection&& other) noexcept {
    // Without this check, assigning a connection to itself would close it.
    if (this == &other) return *this;
    // Has to come before the move, which would otherwise let go of the old session without closing
    // it.
    Close();
    session = std::move(other.session);
    return *this;
}

SocketConnection::~SocketConnection() { Close(); }

SocketConnection::operator bool() const { return session && !session->IsClosed(); }

Socket SocketConnection::Of(std::string_view name) const {
    return session ? Socket(session->Find(std::string(name))) : Socket();
}

void SocketConnection::Open() const {
    if (session) session->Open();
}

void SocketConnection::Close() {
    // The member is emptied first, so a second `Close` from within this one finds nothing to do,
    // while the local pointer keeps the session alive until the call returns.
    if (const auto closing = std::exchange(session, nullptr)) closing->Close();
}

} // namespace Engine
