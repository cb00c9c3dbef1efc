#pragma once

#include "engine/base/Object.h"
#include "engine/json/Json.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {

/// Runs the program from outside, with no display and on a clock that moves only when told. Each line of standard
/// input is one request, `{"command": "step", ...}`; each gets one line in answer, with `result` or `error`, and with
/// what was logged, played and opened since the last. `tests/support/Client.mjs` is the other end.
class Driver : public Object {
public:
    Driver();
    ~Driver() override;

    /// Returns when the input ends or the program quits.
    void Serve();

    /// One frame on the stepped clock, measured when the statistics are on.
    static void StepFrame(double seconds);

    /// Goes out with the next answer, under the list's name. From any thread.
    void Record(std::string_view list, Json entry);

private:
    Json Answer(const std::string& line);

    std::FILE* output;
    std::mutex mutex;
    std::map<std::string, Json, std::less<>> records;
};

} // namespace Engine
