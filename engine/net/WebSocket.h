#pragma once

#include "engine/net/Lockstep.h"
#include "engine/net/Url.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::Detail {

class WebSocketLink;

/// A WebSocket client for text messages. It lives on the main thread, never blocks and never calls back: `PollAll`
/// moves the bytes, and its user asks for what came. Only name look-ups and reading the trusted certificates happen
/// on other threads.
class WebSocket {
public:
    /// Starts to connect.
    explicit WebSocket(Url url);
    WebSocket(const WebSocket&) = delete;
    /// What was sent still goes out, and the closing handshake goes on by itself.
    ~WebSocket();

    void Send(std::string text);
    /// Holds back what is sent from now on until the server has read all that was sent before.
    void Barrier();
    std::optional<std::string> Receive();
    /// Why it ended, once it has and every message has been received.
    std::optional<std::string> EndReason() const;

    static void PollAll();
    static void ListAll(std::vector<Lockstep::Exchange>& exchanges);

private:
    std::shared_ptr<WebSocketLink> link;
};

} // namespace Engine::Detail
