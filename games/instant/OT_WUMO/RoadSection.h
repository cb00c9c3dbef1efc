#pragma once

#include "Messages.h"

namespace Platform::Games::OT_WUMO {

/// One lane: its multiplier on a manhole cover, its random traffic, and the barrier that closes it.
class RoadSection : public Component {
public:
    static constexpr float width = 250;
    /// Cars drive from this height down to its negative, out of sight at both ends.
    static constexpr float carStart = 920;

    /// It starts hidden.
    static RoadSection& Build(Node& road, float x);

    void SetMultiplyerData(double multiplier);
    /// Closes the lane, as the character steps onto it.
    void StopAnimation();
    /// Ends the traffic and leaves the lane open.
    void StopAnimationDie();
    void ShowGoldenCover();
    void Reset();

private:
    void OnEnable() override { ScheduleCar(); }
    void OnDisable() override;
    void ScheduleCar();
    void StartCar();
    void DriveOff(float seconds);

    Ref<Label> multiplyerTxt;
    Ref<Node> manholeCover, GoldenmanholeCover, barricading;
    Ref<Image> randomCar;
    bool canSpawn = true;
    Timer nextCar;
    Tween carTween;
};

/// Gives a car one of the bundle's looks.
void PickCarLook(Image& car);

} // namespace Platform::Games::OT_WUMO
