/*
 * Drives the network once a frame: the transports take in data first, then the exchanges and
 * sessions are updated with it.
 */
#include "engine/net/Network.h"

#include "engine/net/HttpExchange.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/Lockstep.h"
#include "engine/net/SocketSession.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/Frame.h"

namespace Engine::Network {
namespace {

const FrameHook hook{Phase::Network, Pump};

std::string& TrustedFile() {
    static std::string file;
    return file;
}

} // namespace

void Pump() {
    // In lockstep `Lockstep::Poll` does this between frames; polling here too would let data
    // arrive in the middle of a frame.
    if (!Lockstep::IsOn()) {
        Detail::HttpWorker::Poll();
        Detail::WebSocket::PollAll();
    }
    Detail::HttpExchange::UpdateAll();
    Detail::SocketSession::UpdateAll();
}

int LiveRequestCount() { return Detail::HttpExchange::LiveCount(); }
int LiveSocketCount() { return Detail::SocketSession::LiveCount(); }

void SetTrustedCertificates(std::string pemFile) { TrustedFile() = std::move(pemFile); }
const std::string& TrustedCertificates() { return TrustedFile(); }

} // namespace Engine::Network
