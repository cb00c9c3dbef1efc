/*
 * Serves random numbers from one process-wide generator, so reseeding affects every caller.
 */
#include "engine/base/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }
// Keeps 24 bits, which a float holds exactly, so 1 is never returned.
float Value() { return float(Generator()() >> 40) / float(1 << 24); }
float Range(float min, float max) { return Lerp(min, max, Value()); }

int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator()); }

Vec2 InsideUnitCircle() {
    // The root spreads points evenly by area.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

} // namespace Engine::Random
