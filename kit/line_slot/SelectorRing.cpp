/*
 * Moves one light round a ring by switching selector nodes, and runs it in two stages. `Spin` and
 * `Land` both advance through `Next`, sharing `currentIndex` and `lit`, so a landing goes on from
 * where the spin stopped.
 */
#include "kit/line_slot/SelectorRing.h"

namespace Kit::LineSlot {

void SelectorRing::Reset() {
    for (const RingItem& item : items) item.selector->SetActive(false);
    currentIndex = 0;
    lit = false;
}

void SelectorRing::Step(bool backwards) {
    if (items.empty()) return;
    const int count = int(items.size());
    items.at(std::size_t(currentIndex)).selector->SetActive(false);
    // Backwards adds `count - 1`, because the remainder of a negative number would be negative:
    // from 0 of 6, 5 % 6 = 5.
    currentIndex = (currentIndex + (backwards ? count - 1 : 1)) % count;
    items.at(std::size_t(currentIndex)).selector->SetActive(true);
    lit = true;
}

void SelectorRing::Next(const RingRunOptions& options) {
    if (options.step) options.step();
    else Step(options.backwards);
}

Routine SelectorRing::Spin(RingRunOptions options, std::function<bool()> ready) {
    for (int step = 0; step < options.laps * int(items.size()); ++step) {
        Next(options);
        co_await Wait(options.stepSeconds, options.clock);
    }
    while (ready && !ready()) {
        Next(options);
        co_await Wait(options.stepSeconds, options.clock);
    }
}

Routine SelectorRing::Land(RingRunOptions options, std::function<bool(const RingItem& item)> lands) {
    const int count = int(items.size());
    for (int step = 0; step < count; ++step) {
        Next(options);
        // The game's own step may have lit nothing, hence `lit`.
        if (lit && lands(items.at(std::size_t(currentIndex)))) {
            if (options.holdSeconds > 0) co_await Wait(options.holdSeconds, options.clock);
            co_return;
        }
        // The last step of a miss waits only if the light then goes out.
        if (step + 1 < count || options.missGoesOut) co_await Wait(options.landingSeconds, options.clock);
    }
    if (!options.missGoesOut || items.empty()) co_return;
    items.at(std::size_t(currentIndex)).selector->SetActive(false);
    lit = false;
    co_await Wait(options.missSeconds, options.clock);
}

void SelectorRing::Keep(int count) {
    if (count < 1 || count >= int(items.size())) return;
    for (std::size_t item = std::size_t(count); item < items.size(); ++item) items[item].node->SetActive(false);
    items.resize(std::size_t(count));
    // Keeps the index within the shorter ring.
    if (currentIndex >= count) Reset();
}

} // namespace Kit::LineSlot
