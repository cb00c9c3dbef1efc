/*
 * Compares the median time of an acknowledged echo through `Socket` with that of a JavaScript
 * client on the same server. A figure below 1 means that `Socket` is faster.
 */
#include "engine/net/Network.h"
#include "engine/net/SocketIO.h"
#include "engine/testing/Bench.h"
#include "engine/testing/NodePeer.h"

namespace Engine {
namespace {

constexpr int warmUp = 3000;
constexpr int runs = 3000;

double OurRoundTrip(const std::string& address) {
    const SocketConnection connection(Forever(), address);
    const Socket socket = connection.Of("/game");
    // Only logs. The answer then never comes, and the deadline in `roundTrip` ends the benchmark.
    const auto fail = [](const std::string& reason) { Log::Error("The benchmark's link failed: {}", reason); };
    socket.OnError(Forever(), fail);
    socket.OnDisconnect(Forever(), fail);
    connection.Open();

    // The first call emits while the link is still being made, so connecting counts towards the
    // warm-up. The time includes parsing the answer.
    const auto roundTrip = [&] {
        const auto answer = socket.Ask("echo", {{"type", "SPIN"}, {"payload", {{"betIndex", 2}}}}, Forever());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!answer.IsSet()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("No acknowledgement came");
            // Pumps without sleeping, so that no frame's wait enters the figure.
            Network::Pump();
        }
        (void)Json::Parse(answer.Value().Text());
    };
    MedianSeconds(warmUp, roundTrip);
    return MedianSeconds(runs, roundTrip);
}

const BenchFigure ackVsJsClient("ackVsJsClient", 1.0, [] {
    const NodePeer server("engine/net/peer.mjs");
    // Warms the server for both clients alike.
    OurRoundTrip(server.Address());
    NodePeer reference("engine/net/referenceClient.mjs",
                       {server.Address(), std::to_string(warmUp), std::to_string(runs)});
    // Our measured run starts only after this line has come.
    const double theirs = std::stod(reference.ReadLine());
    return OurRoundTrip(server.Address()) / theirs;
});

} // namespace
} // namespace Engine
