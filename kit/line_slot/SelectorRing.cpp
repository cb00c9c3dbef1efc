#include "kit/line_slot/SelectorRing.h"

namespace Kit::LineSlot {

void SelectorRing::Reset() {
    for (const RingItem& item : items) item.light->SetActive(false);
    at = 0;
    lit = false;
}

void SelectorRing::Step(bool backwards, const RingRunOptions& options) {
    if (items.empty()) return;
    const int count = int(items.size());
    items.at(std::size_t(at)).light->SetActive(false);
    at = (at + (backwards ? count - 1 : 1)) % count;
    const RingItem& item = items.at(std::size_t(at));
    item.light->SetActive(true);
    lit = true;
    if (options.stepped) options.stepped(item);
}

Routine SelectorRing::Spin(RingRunOptions options, std::function<bool()> ready) {
    for (int step = 0; step < options.laps * int(items.size()); ++step) {
        Step(options.backwards, options);
        co_await Wait(options.stepSeconds, options.clock);
    }
    while (ready && !ready()) {
        Step(options.backwards, options);
        co_await Wait(options.stepSeconds, options.clock);
    }
}

Routine SelectorRing::Land(RingRunOptions options, std::function<bool(const RingItem& item)> lands) {
    const int count = int(items.size());
    for (int step = 0; step < count; ++step) {
        Step(options.backwards, options);
        if (lands(items.at(std::size_t(at)))) {
            if (options.holdSeconds > 0) co_await Wait(options.holdSeconds, options.clock);
            co_return;
        }
        if (step + 1 < count || options.missGoesOut) co_await Wait(options.landingSeconds, options.clock);
    }
    if (!options.missGoesOut || items.empty()) co_return;
    items.at(std::size_t(at)).light->SetActive(false);
    lit = false;
    co_await Wait(options.missSeconds, options.clock);
}

void SelectorRing::Keep(int count) {
    if (count < 1 || count >= int(items.size())) return;
    for (std::size_t item = std::size_t(count); item < items.size(); ++item) items[item].node->SetActive(false);
    items.resize(std::size_t(count));
    if (at >= count) Reset();
}

} // namespace Kit::LineSlot
