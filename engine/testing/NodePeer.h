#pragma once

#include "engine/testing/SceneTest.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// A Node script that runs for as long as this object lives, and never outlives the test program.
/// The script listens on a free port and prints its address; the constructor waits for that, and throws without it.
///
///     NodePeer server{"server/main.mjs", {"--port", "0", "--data", folder}};
class NodePeer {
public:
    /// `script` is relative to the repository.
    explicit NodePeer(std::string script, std::vector<std::string> arguments = {});
    NodePeer(const NodePeer&) = delete;
    ~NodePeer() { Stop(); }

    /// The first address that it printed, as "http://127.0.0.1:41234".
    const std::string& Address() const { return address; }
    std::string Port() const { return address.substr(address.rfind(':') + 1); }
    std::string ReadLine();

    /// Kills it, as a crash would.
    void Stop();
    /// Starts it again with "--port" and the port that it had.
    void Restart();

private:
    void Start(std::vector<std::string> extraArguments);

    std::string script;
    std::vector<std::string> arguments;
    std::string address;
    int process = 0;
    int output = -1;
};

/// A `SceneTest` that talks to a `NodePeer`.
class PeerTest : public SceneTest {
protected:
    /// Runs frames until the condition holds; false after a long wait. The clock stands still meanwhile, so that a
    /// slow machine trips no time-out: `Seconds` moves it.
    [[nodiscard]] bool Until(const std::function<bool()>& condition);
};

} // namespace Engine
