#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Takes the timing out of the network, for a client under the driver. Frames then neither send nor receive: what
/// they send waits in one queue, and between frames the driver lets it out a piece at a time, comparing counts with
/// the server after each until nothing is in flight. What came in meanwhile is delivered by the next frame.
/// The other half is tests/support/lockstep.mjs.
namespace Engine::Lockstep {

/// Every request and WebSocket names itself to the server in this header.
inline constexpr char header[] = "X-Lockstep";

/// A request or WebSocket that has been let out and has not ended.
struct Exchange {
    std::string tag;
    /// All bytes of a WebSocket; of a request only those of the answer's body.
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    bool isSending = false;
};

/// For the rest of the process. `name` tells this client from others of the same server. Only this machine can be
/// reached from here on.
void Begin(std::string name);
bool IsOn();

/// How much waits to go out.
int Queued();
void ReleaseNext();
/// Takes in what has arrived, without delivering it.
std::vector<Exchange> Poll();

// For the transports.
/// Runs `action` now, or in lockstep when its turn comes.
void Outgoing(std::function<void()> action);
std::string Tag(char kind, std::uint64_t id);

} // namespace Engine::Lockstep
