/*
 * Lets outgoing network actions run at once or, in lockstep, holds them in a queue that is emptied
 * one action at a time. One process-wide state carries the switch, the client's name and the
 * queue.
 */
#include "engine/net/Lockstep.h"

#include "engine/net/HttpWorker.h"
#include "engine/net/WebSocket.h"

#include <fmt/core.h>

#include <deque>

namespace Engine::Lockstep {
namespace {

struct State {
    bool isOn = false;
    std::string name;
    std::deque<std::function<void()>> queue;
};

State& TheState() {
    static State& state = *new State;
    return state;
}

} // namespace

void Begin(std::string name) {
    TheState().isOn = true;
    TheState().name = std::move(name);
}

bool IsOn() { return TheState().isOn; }

int Queued() { return int(TheState().queue.size()); }

void ReleaseNext() {
    auto& queue = TheState().queue;
    if (queue.empty()) return;
    // Taken out of the queue before it runs, so an action that calls `Outgoing` itself merely adds
    // to the end.
    const std::function<void()> action = std::move(queue.front());
    queue.pop_front();
    action();
}

std::vector<Exchange> Poll() {
    Detail::WebSocket::PollAll();
    Detail::HttpWorker::Poll();
    std::vector<Exchange> exchanges;
    Detail::WebSocket::ListAll(exchanges);
    Detail::HttpWorker::ListAll(exchanges);
    return exchanges;
}

void Outgoing(std::function<void()> action) {
    if (IsOn()) TheState().queue.push_back(std::move(action));
    else action();
}

// With the name "a", kind 'r' and id 7 give "a/r7".
std::string Tag(char kind, std::uint64_t id) { return fmt::format("{}/{}{}", TheState().name, kind, id); }

} // namespace Engine::Lockstep
