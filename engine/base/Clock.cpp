/*
 * Keeps game and real time as running totals that change only in Advance, so readings within a
 * frame agree. Wall time comes from the system clock until Replace ties it to the real-time total.
 */
#include "engine/base/Clock.h"

#include "engine/base/Override.h"

namespace Engine::Clock {
namespace {

double gameTime = 0;
double realTime = 0;
float gameDelta = 0;
float realDelta = 0;
std::uint64_t frameCount = 0;
bool inFixedStep = false;
Override<float> timeScale{1};
// After a stall the game goes on from where it was, instead of jumping ahead.
Override<float> longestStep{1.0f / 3};

struct Replacement {
    TimePoint start;
    double realTimeAtStart;
    std::string zone;
};
std::optional<Replacement> replacement;

std::string SystemZone() {
    // Adding the comparison steps over a leading colon, so ":Europe/Paris" gives "Europe/Paris".
    if (const char* zone = std::getenv("TZ"); zone && *zone) return zone + (*zone == ':');
    std::error_code error;
    // On an error the target is empty, the folder is not found and the zone falls back to UTC.
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error);
    constexpr std::string_view folder = "zoneinfo/";
    const std::size_t at = target.find(folder);
    return at == std::string::npos ? "UTC" : target.substr(at + folder.size());
}

} // namespace

double Time() { return gameTime; }
double RealTime() { return realTime; }
double Time(TimeBase base) { return base == TimeBase::Game ? gameTime : realTime; }
float DeltaTime() { return inFixedStep ? fixedStep : gameDelta; }
float RealDeltaTime() { return realDelta; }
float DeltaTime(TimeBase base) { return base == TimeBase::Game ? DeltaTime() : realDelta; }
std::uint64_t FrameCount() { return frameCount; }

float TimeScale() { return timeScale.Get(); }
// A negative scale becomes zero, so game time can stand still but never run backwards.
void SetTimeScale(Owner owner, float scale) { timeScale.Set(std::move(owner), std::max(scale, 0.0f)); }
float LongestStep() { return longestStep.Get(); }
void SetLongestStep(Owner owner, float seconds) { longestStep.Set(std::move(owner), std::max(seconds, 0.001f)); }

TimePoint Now() {
    using namespace std::chrono;
    if (!replacement) return floor<milliseconds>(system_clock::now());
    // Counts from the real time at the replacement, so it moves only when Advance does.
    return replacement->start + round<milliseconds>(duration<double>(realTime - replacement->realTimeAtStart));
}

std::string Zone() { return replacement ? replacement->zone : SystemZone(); }

void Replace(TimePoint now, std::string zone) { replacement = Replacement{now, realTime, std::move(zone)}; }
bool IsReplaced() { return replacement.has_value(); }

void Advance(double realSeconds) {
    // The cap comes before the scale: a stall of 2 s with a longest step of 1/3 and a scale of 0.5
    // adds 1/6 s of game time, but the full 2 s of real time.
    const double gameSeconds = std::min(realSeconds, double(LongestStep())) * TimeScale();
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDelta = float(realSeconds);
    gameDelta = float(gameSeconds);
    ++frameCount;
}

void SetInFixedStep(bool inside) { inFixedStep = inside; }

} // namespace Engine::Clock
