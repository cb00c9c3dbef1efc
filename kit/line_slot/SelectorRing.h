#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

/// An item of a `SelectorRing`: the prize or kind it stands for, its node, and the selector's light over it.
struct RingItem {
    int id = 0;
    Ref<Node> node;
    Ref<Node> selector;
};

/// How the light runs round the ring and how it lands.
struct RingRunOptions {
    /// Between one step and the next while it runs.
    double stepSeconds = 0.05;
    /// The whole laps it runs before it may land.
    int laps = 2;
    /// From the last item to the first, in place of the first to the last.
    bool backwards = false;
    /// Between one step and the next as it lands, which it does within one lap.
    double landingSeconds = 0.05;
    /// How long the light holds on the item it has landed on before the run ends.
    double holdSeconds = 0;
    /// A landing lap that finds no item: the light goes out a step after the last item and the run ends
    /// `missSeconds` later. Otherwise it stays, at once, on the item it came to.
    bool missGoesOut = false;
    double missSeconds = 0;
    TimeBase clock = TimeBase::Game;
    /// Each step, running or landing, in place of `SelectorRing::Step`: one of the game's own that moves the light with
    /// it, such as one that plays a sound as well.
    std::function<void()> step = {};
};

/// A light that runs round a ring of items, one item at a time, and lands on one that the round names, such as the
/// prize that a bonus's answer gives or an item of the kind that it drew. The game lays the items out.
///
///     ring.Reset();
///     co_await ring.Spin(options, [this] { return answered; });   // its laps, then on until the answer has come
///     co_await ring.Land(options, [&](const RingItem& item) { return item.id == prize; });
class SelectorRing {
public:
    explicit SelectorRing(std::vector<RingItem> items = {}) : items(std::move(items)) {}

    void Add(RingItem item) { items.push_back(std::move(item)); }
    /// Every light out; the next step lights the second item, or the last one backwards, as from the first.
    void Reset();
    /// The light moves on to the next item.
    void Step(bool backwards = false);
    /// Its laps, then on at the same pace until `ready`; the light stays on the item it has come to.
    Routine Spin(RingRunOptions options, std::function<bool()> ready = {});
    /// Step by step, within one lap, to the first item that `lands` takes.
    Routine Land(RingRunOptions options, std::function<bool(const RingItem& item)> lands);
    /// Only the first `count` stay in the ring, in their order; the others are hidden. Outside the ring's size,
    /// nothing changes.
    void Keep(int count);

    const std::vector<RingItem>& Items() const { return items; }
    /// The item that the light is on, or none.
    const RingItem* Lit() const { return lit ? &items.at(std::size_t(currentIndex)) : nullptr; }

private:
    void Next(const RingRunOptions& options);

    std::vector<RingItem> items;
    /// The item that the light is on, or that the next step leaves.
    int currentIndex = 0;
    bool lit = false;
};

} // namespace Kit::LineSlot
