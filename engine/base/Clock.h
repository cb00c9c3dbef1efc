#pragma once

#include "engine/base/Object.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

/// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

} // namespace Engine

/// The one source of time. Game and real time move only between frames.
namespace Engine::Clock {

inline constexpr float fixedStep = 0.02f;

double Time();
double RealTime();
double Time(TimeBase base);
/// Seconds since the frame before; `fixedStep` during a fixed step.
float DeltaTime();
float RealDeltaTime();
float DeltaTime(TimeBase base);
std::uint64_t FrameCount();

float TimeScale();
/// Holds for as long as `owner` lives.
void SetTimeScale(Owner owner, float scale);
/// The most game time that one frame counts for, so that waits do not all come due at once after a stall. Holds for
/// as long as `owner` lives.
float LongestStep();
void SetLongestStep(Owner owner, float seconds);

/// Wall time, and the IANA name of the local zone.
TimePoint Now();
std::string Zone();

/// Detaches wall time from the system's: it starts at `now` and moves with real time from here on.
void Replace(TimePoint now, std::string zone);
bool IsReplaced();

/// For the frame loop.
void Advance(double realSeconds);
void SetInFixedStep(bool inside);

} // namespace Engine::Clock
