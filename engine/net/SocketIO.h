#pragma once

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/json/Json.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace Detail {
class SocketSession;
struct SocketChannel;
} // namespace Detail

/// The arguments of an event or of an acknowledgement. One that is absent reads as empty.
struct SocketMessage {
    /// Each argument as the JSON text that came over the wire.
    std::vector<std::string> raw;

    /// A string's content, or the JSON text of anything else (null is empty). So a record reads the same whether the
    /// server sent it as an object or as text.
    std::string Text(std::size_t index = 0) const;
};

/// What a socket reports as an error.
struct SocketError {
    /// The error's message: its "message" when that is a string, else the text that it is; failing both, the JSON text
    /// of what came, as `SocketMessage::Text` gives it (empty for nothing or null).
    std::string text;
    /// Whether the error came with a message of its own, though it be empty: a refusal of `{}` or of nothing has none.
    bool hasMessage = true;
};

struct SocketOptions {
    /// Asked each time a namespace connects or reconnects.
    std::function<Json()> auth;
    /// Seconds of real time, like the delays below, until the server must have accepted a namespace. With reconnection
    /// a namespace that is late fails the attempt, and the link is made anew; without, only that namespace gives up.
    double connectTimeout = 20;
    /// Whether a lost link or a failed attempt is tried again. A namespace that the server refused or sent away is not.
    bool reconnection = false;
    int reconnectionAttempts = std::numeric_limits<int>::max();
    /// Doubles with every failed attempt, up to `reconnectionDelayMax`.
    double reconnectionDelay = 1;
    double reconnectionDelayMax = 5;
    double randomizationFactor = 0.5;
};

/// A handle to one namespace of a `SocketConnection`; copies are the same socket. Every call on an empty handle, or
/// after the connection is closed, does nothing. Handlers run on the main thread and are dropped with their owner.
/// A handler takes its argument or nothing, or is a member function: `socket.On("result", this, &Session::OnResult)`.
class Socket {
public:
    using Answer = std::function<void(const SocketMessage&)>;

    Socket() = default;
    explicit Socket(std::weak_ptr<Detail::SocketChannel> opened) : channel(std::move(opened)) {}

    /// Whether it belongs to a connection that has not been closed.
    explicit operator bool() const;
    /// Whether the server has accepted the namespace, and the link has held since.
    bool IsOpen() const;

    template <class Handler> void OnConnect(const Owner& owner, Handler handler) const {
        Connected().Add(owner, std::move(handler));
    }
    /// With the reason. Only a loss is reported, never `Disconnect` or `Close`.
    template <class Handler> void OnDisconnect(const Owner& owner, Handler handler) const {
        Disconnected().Add(owner, std::move(handler));
    }
    /// With the message of a refusal, of a failed attempt to connect, or of an error sent on the open link: the
    /// handler takes the `SocketError`, or its `text` as a `std::string`, or nothing.
    template <class Handler> void OnError(const Owner& owner, Handler handler) const {
        Failed().Add(owner, [handler = std::move(handler)]([[maybe_unused]] const SocketError& error) mutable {
            if constexpr (std::is_invocable_v<Handler&, const SocketError&>) handler(error);
            else if constexpr (std::is_invocable_v<Handler&, std::string>) handler(error.text);
            else handler();
        });
    }
    /// The handler takes the `SocketMessage`, or its first argument's `Text()` as a `std::string`, or nothing.
    template <class Handler> void On(std::string_view event, const Owner& owner, Handler handler) const {
        Received(event).Add(owner, Adapt(std::move(handler)));
    }

    template <class T, class Base, class... Params> void OnConnect(T* owner, void (Base::*method)(Params...)) const {
        OnConnect(owner, Bind(owner, method));
    }
    template <class T, class Base, class... Params> void OnDisconnect(T* owner, void (Base::*method)(Params...)) const {
        OnDisconnect(owner, Bind(owner, method));
    }
    template <class T, class Base, class... Params> void OnError(T* owner, void (Base::*method)(Params...)) const {
        OnError(owner, Bind(owner, method));
    }
    template <class T, class Base, class... Params>
    void On(std::string_view event, T* owner, void (Base::*method)(Params...)) const {
        On(event, owner, Bind(owner, method));
    }

    /// Unbinds the handlers of one event.
    void Off(std::string_view event) const;
    /// Unbinds every handler, and forgets the acknowledgements still awaited.
    void Off() const;

    /// A `Json` that holds a string goes out as a text argument. What is emitted while an attempt to connect is under
    /// way waits for it; at any other time without a link it is dropped, so that no stale bet is ever placed.
    void Emit(std::string_view event) const;
    void Emit(std::string_view event, const Json& argument) const;

    /// Emits and asks for an acknowledgement. When the link is lost first, `answer` never runs.
    template <class Handler> void EmitWithAck(std::string_view event, Owner owner, Handler answer) const {
        Send(event, nullptr, std::move(owner), Adapt(std::move(answer)));
    }
    template <class Handler>
    void EmitWithAck(std::string_view event, const Json& argument, Owner owner, Handler answer) const {
        Send(event, &argument, std::move(owner), Adapt(std::move(answer)));
    }
    /// The same for a routine: `const SocketMessage answer = co_await socket.Ask("request", text, this);`
    Future<SocketMessage> Ask(std::string_view event, const Json& argument, Owner owner) const;

    /// Leaves the namespace; the link ends with its last namespace.
    void Disconnect() const;

private:
    Event<>& Connected() const;
    Event<std::string>& Disconnected() const;
    Event<SocketError>& Failed() const;
    Event<SocketMessage>& Received(std::string_view event) const;
    void Send(std::string_view event, const Json* argument, Owner owner, Answer answer) const;

    template <class T, class Base, class... Params> static auto Bind(T* owner, void (Base::*method)(Params...)) {
        return [owner, method](Params... params) { (owner->*method)(params...); };
    }
    template <class Handler> static Answer Adapt(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const SocketMessage& message) mutable {
            if constexpr (std::is_invocable_v<Handler&, const SocketMessage&>) handler(message);
            else if constexpr (std::is_invocable_v<Handler&, std::string>) handler(message.Text());
            else handler();
        };
    }

    std::weak_ptr<Detail::SocketChannel> channel;
};

/// One Socket.IO link over WebSocket, shared by its namespaces. It ends with `Close`, with this object or with its
/// owner, at any moment and also inside a handler: nothing blocks, and nothing is called afterwards.
///
///     connection = SocketConnection(this, url, {.auth = [this] { return AuthObject(); }, .connectTimeout = 10});
///     socket = connection.Of("/playground");
///     socket.On("result", this, &Session::OnResult);
///     connection.Open();
class SocketConnection {
public:
    SocketConnection() = default;
    /// `url` is http, https, ws or wss. One that is not is reported by `OnError` after `Open`.
    SocketConnection(Owner owner, std::string url, SocketOptions options = {});
    SocketConnection(SocketConnection&&) noexcept = default;
    SocketConnection& operator=(SocketConnection&& other) noexcept;
    ~SocketConnection();

    /// False when empty or closed.
    explicit operator bool() const;

    /// The socket of a namespace; a missing leading "/" is added, so an empty name is the root namespace. A new one
    /// joins at once when the connection has been opened.
    Socket Of(std::string_view name) const;
    /// Connects every namespace that is not connected.
    void Open() const;
    /// For good. What was emitted before is still sent.
    void Close();

private:
    std::shared_ptr<Detail::SocketSession> session;
};

} // namespace Engine
