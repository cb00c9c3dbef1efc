#pragma once

#include "kit/slot_client/Client.h"

namespace Kit::Slot {

struct FloatOptions {
    float height = 10;
    /// One way up or down.
    float duration = 1.4f;
    /// Between one jackpot's start and the next one's.
    float stagger = 0.15f;
    /// Each plate instead swings from where it rests up by `height`, down through its rest to as far below and back
    /// up to its rest, each leg eased in and out: one swing each twice `duration`, all four together, in real time.
    bool swings = false;
    /// Follows the layout's kind instead of every orientation event: it floats while the portrait layout shows, and
    /// goes on undisturbed when the window changes but the layout stays.
    bool followsLayoutKind = false;
    /// Floats from the component's start whatever the window's shape, following neither the orientation nor the
    /// layout: the plates go on through every turn as they were, and stop only as the component is disabled.
    bool floatsFromStart = false;
};

/// Lets the portrait layout's four jackpots float up and down, one after another, while the window stands upright.
class JackpotFloat : public Component {
public:
    JackpotFloat(const Client& client, FloatOptions options = {});

protected:
    /// Sets the plates floating from where they rest, each tween kept in `tweens`: by default staggered, or swinging
    /// with `swings`.
    virtual void FloatPlates();

    const FloatOptions options;
    /// Grand, major, minor and mini, each with where it rests.
    std::vector<std::pair<Ref<Node>, Vec2>> labels;
    std::vector<Tween> tweens;

private:
    void Start() override;
    void OnDisable() override { StopFloating(); }
    void Follow(OrientationMode mode);
    void StartFloating();
    void StopFloating();

    Ref<OrientationChange> orientation;
    Ref<OCController> layout;
};

} // namespace Kit::Slot
