// Commands that make the gallery use the network and log what it meets, for tests/lockstep.test.mjs.

#include "engine/drive/DriveCommand.h"

namespace Engine {
namespace {

struct Probe : Object {
    HttpTransfer transfer;
    SocketConnection connection;
    Socket socket;
};

// Callbacks keep references to a probe, which a map leaves valid while others are added or erased.
// The map is never destroyed, so no probe is torn down at exit.
std::map<std::string, Probe>& Probes() {
    static auto& probes = *new std::map<std::string, Probe>;
    return probes;
}

Json Request(const Json& order) {
    const std::string name = order["name"].AsString();
    // Makes the probe on first use; a request and a connection under one name share it.
    Probe& probe = Probes()[name];
    HttpRequest request{.method = order["method"].AsString("GET"),
                        .url = order["url"].AsString(),
                        .body = std::string(order["size"].AsInt(), 'x'),
                        .timeout = order["timeout"].AsDouble()};
    // The name is captured by copy, because the answer comes after this function has returned.
    probe.transfer = Http::Send(probe, std::move(request), [name](const HttpResponse& response) {
        const std::string& body = response.body;
        // A body of 39 bytes is logged as it is, one of 40 as "40 bytes".
        Log::Info("{} {} {}", name, response.status, body.size() < 40 ? body : fmt::format("{} bytes", body.size()));
    });
    // Silent until the first progress above zero, and again once the transfer is done.
    Every(probe, 0, 0.25, [name, &probe] {
        if (!probe.transfer.IsDone() && probe.transfer.DownloadProgress() > 0)
            Log::Info("{} at {:.1f}", name, probe.transfer.DownloadProgress());
    });
    return {};
}

Json Connect(const Json& order) {
    const std::string name = order["name"].AsString();
    Probe& probe = Probes()[name];
    // Assigning closes the connection that this probe held before, so a repeated command replaces
    // the link.
    probe.connection = SocketConnection(probe, order["url"].AsString(),
                                        {.auth = [name] { return Json{{"name", name}}; }, .reconnection = true});
    const Socket socket = probe.socket = probe.connection.Of("/probe");
    socket.OnConnect(probe, [name] { Log::Info("{} connected", name); });
    socket.OnDisconnect(probe, [name](const std::string& reason) { Log::Info("{} lost: {}", name, reason); });
    socket.OnError(probe, [name](const std::string& message) { Log::Info("{} failed: {}", name, message); });
    socket.On("news", probe, [name](const std::string& text) { Log::Info("{} heard {}", name, text.substr(0, 40)); });
    // Opened after the handlers are bound, so that they also hear of the first attempt, including
    // a url that is refused.
    probe.connection.Open();

    // An interval of zero connects without ever drawing.
    const double interval = order["drawsEvery"].AsDouble();
    if (interval == 0) return {};
    Every(probe, interval, interval, [name, socket, &probe] {
        // While the link is down a draw is dropped, unless an attempt to connect is under way, for
        // which it waits.
        socket.EmitWithAck("draw", probe, [name](const std::string& text) { Log::Info("{} drew {}", name, text); });
    });
    return {};
}

Json Drop(const Json& order) {
    // Destroys the probe and with it its connection, which closes. An unknown name changes
    // nothing.
    Probes().erase(order["name"].AsString());
    return {};
}

const DriveCommand request{"probe.request", Request};
const DriveCommand connect{"probe.connect", Connect};
const DriveCommand drop{"probe.drop", Drop};

} // namespace
} // namespace Engine
