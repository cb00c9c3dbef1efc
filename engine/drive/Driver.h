#pragma once

#include "engine/base/Object.h"
#include "engine/json/Json.h"

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace Engine {

/// Runs the program from outside, with no display and on a clock that moves only when told. Each line of standard
/// input is one request, `{"command": "step", ...}`; each gets one line in answer, with `result` or `error`, and with
/// what was logged, played and opened since the last. `tests/support/Client.mjs` is the other end.
class Driver : public Object {
public:
    /// A window in which the stepped frames are shown, as a player's screen would show them.
    struct Window {
        /// Puts the frame just run on the screen.
        std::function<void()> present;
        /// Runs the window on the real clock for that many seconds, as it runs for a player, and tells what it cost.
        std::function<Json(double seconds)> rest;
    };

    /// Without a window, the program needs no display.
    explicit Driver(std::optional<Window> window = std::nullopt);
    ~Driver() override;

    /// Returns when the input ends or the program quits.
    void Serve();

    /// How long each frame of a stepping request lasts in real time: its `seconds`, a sixtieth by default. A longer one
    /// is a process that was stopped and woke up; the game clock counts it only up to `Clock::LongestStep()`.
    static double FrameSeconds(const Json& request);

    /// One frame on the stepped clock, measured when the statistics are on.
    static void StepFrame(double seconds);

    /// The window that shows the frames, if any.
    static const std::optional<Window>& ShownIn();

    /// Goes out with the next answer, under the list's name. From any thread.
    void Record(std::string_view list, Json entry);

private:
    Json Answer(const std::string& line);

    std::FILE* output;
    std::optional<Window> window;
    std::mutex mutex;
    std::map<std::string, Json, std::less<>> records;
};

} // namespace Engine
