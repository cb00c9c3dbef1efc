/*
 * Runs a Node script as a child process, finds its address in what it prints, and kills it again.
 * The constructor and Restart share Start, which returns once a line holds an address. Stop sets
 * the process number to 0, so calling it twice does no harm.
 */
#include "engine/testing/NodePeer.h"

#include "engine/base/Paths.h"
#include "engine/scene/Frame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds patience = 60s;

std::string AddressIn(const std::string& line) {
    const std::size_t host = line.find("://127.0.0.1:");
    if (host == line.npos) return {};
    const std::size_t start = line.rfind("http", host);
    return line.substr(start, line.find_first_not_of("0123456789.:/", host) - start);
}

} // namespace

NodePeer::NodePeer(std::string path, std::vector<std::string> given)
    : script(Paths::Repository() / path), arguments(std::move(given)) {
    Start({});
}

void NodePeer::Start(std::vector<std::string> extraArguments) {
    std::string node = "node";
    std::vector<char*> command{node.data(), script.data()};
    for (std::string& argument : arguments) command.push_back(argument.data());
    for (std::string& argument : extraArguments) command.push_back(argument.data());
    command.push_back(nullptr);

    int ends[2];
    // Both ends close when the child becomes Node; only the copy on its standard output stays
    // open, so the pipe ends with the script.
    if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("Cannot start " + script);
    if (process == 0) {
        // Kills the script even when the test program dies without running destructors. The
        // setting survives execvp.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execvp(command[0], command.data());
        // Reached only when execvp fails; the pipe then closes and ReadLine throws in the parent.
        _exit(127);
    }
    close(ends[1]);
    output = ends[0];
    do address = TrimEnd(AddressIn(ReadLine()), "./:");
    while (address.empty());
}

std::string NodePeer::ReadLine() {
    std::string line;
    pollfd readable{.fd = output, .events = POLLIN};
    // Reading single bytes leaves whatever follows the newline for the next call. The patience
    // applies to each byte, not to the line.
    for (char c = 0; poll(&readable, 1, int(patience.count())) == 1 && read(output, &c, 1) == 1; line += c)
        if (c == '\n') return line;
    Stop();
    throw std::runtime_error(script + " ended or fell silent");
}

void NodePeer::Stop() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
    close(output);
}

void NodePeer::Restart() {
    Stop();
    // Port is read from the old address before Start replaces it.
    Start({"--port", Port()});
}

bool PeerTest::Until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
        RunFrame(0);
    }
    return true;
}

} // namespace Engine
