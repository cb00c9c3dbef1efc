#pragma once

#include "MoonPhases.h"
#include "ReelCells.h"
#include "kit/slot_manager/Client.h"

namespace Platform::Games::SL_ZEXA {

/// Where the counters beside the grid stand, the boost's and the hold and win's lamps and collect, all 330 wide, and
/// how large the counters' glowing frames are: clear of the grid's frame, and in a window as wide as the design as far
/// in from its edge as the bar.
constexpr float sideCounterX = 740;
constexpr float sideCounterFrameWidth = 370;
constexpr float sideCounterFrameHeight = 230;

/// The glowing trails that carry a value from a cell: to the moon meter, which blasts; to the boost counter; to the
/// collect counter of the hold and win. Each flight is its own picture, gone when it has arrived.
class TrailObject : public Component {
public:
    explicit TrailObject(Node& layer) : layer(layer) {}

    /// Flies from a world position to another along a curve, and ends on arrival; the trail fades there for `linger`.
    Routine Fly(Vec2 from, Vec2 to, float seconds, Color color, float linger);
    /// Takes every trail off the screen, also those in flight.
    void ResetTrail();

private:
    Ref<Node> layer;
    std::vector<Ref<Node>> flying;
};

/// The boost of the base game and of the hold and win, the wolf, the moon meter's blasts, and the counters that the
/// trails add into: the boost counter over the reels and the hold and win's collect counter, one label that both the
/// collect and the bonus's boost count in.
class AnimationManager : public Component {
public:
    AnimationManager(Node& layer, const Managed::Client& client, ReelCells& cells, MoonPhases& moon,
                     TrailObject& trails);

    /// Marks each boost cell in turn, then shows the counter at 0.
    Routine BoostAnimation(const std::vector<BoostPosition>& positions);
    /// Counts the amount into the boost counter over 0.2 s.
    Routine BoostBlastAnimation(double amount);
    void ResetBoostAnimation();

    /// A moon's flight to the meter: 0.5 s, the flight, 0.5 s, the blast and 1.5 s more.
    Routine StartLogoAnimation(Cell cell);
    /// A yellow moon's flight to the boost counter, which it adds its value to.
    Routine StartBoostAnimation(Cell cell, double amount);
    /// A held value's flight to the collect counter, at twice the speed.
    Routine StartMultiplierAnimation(Node& from, double amount);
    /// Adds into the collect counter over 0.4 s, or at once for nothing.
    Routine MultiplierAnimation(double amount);

    Routine BonusWolfAnimation();
    /// The collect counter, which the hold and win gives.
    Ref<Label> multiplierText;
    Ref<Node> multiplierPanel;

    Ref<Node> boostMultiplierObject;
    Ref<Label> boostMultiplierText;
    /// Played at every collect step, on the collect counter.
    Ref<Image> bonusBoostAnimationObject;

    /// A burst over a counter, hidden until it plays.
    static Image& CounterBlast(Node& counter, std::string name);

private:
    void PlayBlast(const Ref<Image>& blast);

    Managed::Client client;
    Ref<ReelCells> cells;
    Ref<MoonPhases> moonPhases;
    Ref<TrailObject> trails;
    Ref<Image> wolfAnimationObject;
    Ref<Image> boostCounterFrames;
    Ref<Image> boostAnimationObject;
    Tween multiplierTextTween;
};

} // namespace Platform::Games::SL_ZEXA
