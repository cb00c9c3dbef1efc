#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <optional>

/// Work off the main thread. The work may touch only what it captured by value, and no `Ref`.
namespace Engine::Workers {

/// Runs `work` on a pool thread, then `done` on the main thread unless `owner` is gone or the work threw.
void Post(Owner owner, std::function<void()> work, std::function<void()> done = {});

/// The same, handing the work's result to `done`.
template <class Work, class Done> void Run(Owner owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<decltype(work())>>();
    Post(
        std::move(owner), [result, work = std::move(work)]() mutable { result->emplace(work()); },
        [result, done = std::move(done)]() mutable { done(std::move(**result)); });
}

/// Calls `done` for all finished work; the frame loop does so once a frame.
void Deliver();
/// Blocks until no work is queued or running: on a stepped clock, work takes no time.
void WaitUntilIdle();

} // namespace Engine::Workers
