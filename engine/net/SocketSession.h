#pragma once

#include "engine/net/Packet.h"
#include "engine/net/SocketIO.h"
#include "engine/net/WebSocket.h"

#include <map>

namespace Engine::Detail {

/// One namespace of a session: what a `Socket` points at.
struct SocketChannel {
    struct AwaitedAck {
        Owner owner;
        Socket::Answer answer;
    };

    void Unbind();
    /// Forgets what belonged to the link: being accepted, unsent events and awaited acknowledgements.
    void Reset();

    /// Null once the session is closed.
    SocketSession* session = nullptr;
    std::string name;
    /// To be connected, now or by a later attempt.
    bool isWanted = false;
    /// The server has been asked on this link and has not answered.
    bool isAsked = false;
    bool isOpen = false;
    double connectDeadline = 0;

    std::vector<std::string> unsent;
    std::map<std::uint64_t, AwaitedAck> acks;
    std::uint64_t nextAckId = 0;

    Event<> connected;
    Event<std::string> disconnected;
    Event<SocketError> failed;
    std::map<std::string, Event<SocketMessage>, std::less<>> events;
};

/// The Socket.IO protocol over one WebSocket after another: what a `SocketConnection` points at.
/// Any handler may close, reopen or drop the session, so state is settled before a handler runs and read anew after.
class SocketSession {
public:
    using Channel = std::shared_ptr<SocketChannel>;

    static std::shared_ptr<SocketSession> Create(Owner owner, std::string url, SocketOptions options);
    /// Delivers what has come and minds the deadlines, in the order in which the sessions were made.
    static void UpdateAll();
    static int LiveCount();

    bool IsClosed() const { return isClosed; }
    Channel Find(std::string name);
    void Open();
    void Close();
    void Leave(SocketChannel& channel);
    void Emit(SocketChannel& channel, Packet event, SocketChannel::AwaitedAck ack);

private:
    bool IsLive() const { return !isClosed && owner; }
    void Update();
    void MindDeadlines();

    void Dial();
    void Want(SocketChannel& channel);
    void AskForWanted();
    void HangUp();
    void HangUpIfUnwanted();
    void Lose(const std::string& reason);
    double NextDelay();

    void Handle(Packet packet);
    void HandleOpen(const Packet& packet);
    void HandleConnect(SocketChannel& channel);
    void HandleEvent(SocketChannel& channel, Packet packet);
    void HandleAck(SocketChannel& channel, Packet packet);
    void Dismiss(SocketChannel& channel);
    void Send(const Packet& packet);

    Owner owner;
    std::optional<Url> url;
    SocketOptions options;
    std::vector<Channel> channels;
    bool isOpened = false;
    bool isClosed = false;

    std::optional<WebSocket> link;
    /// From `Dial` until `HangUp`; with an unusable address there is no link meanwhile.
    bool isDialled = false;
    /// The server has sent its opening packet.
    bool isGreeted = false;
    double silenceLimit = 0;
    double silenceDeadline = 0;
    int failedAttempts = 0;
    std::optional<double> retryAt;
};

} // namespace Engine::Detail
