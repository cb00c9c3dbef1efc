#pragma once

#include "UniversalPopup.h"
#include "kit/slot_manager/Client.h"

namespace Platform::Games::SL_KOJY {

/// A rocket that rises to a random height in its area and bursts there.
class RocketItem : public Component {
public:
    RocketItem(Image& picture, ImageAnimation& burst) : picture(picture), anim(burst) {}

    void Launch(Node& area, float riseSpeed, Ease riseEase, std::function<void()> onFinished);

private:
    Routine Rise(Vec2 from, float toY, float seconds, Ease ease, std::function<void()> onFinished);

    Ref<Image> picture;
    Ref<ImageAnimation> anim;
    RoutineHandle flight;
};

/// One ring of the dial: the face that turns, the veil over a ring not yet spun, and the glow of its stop.
struct WheelRig {
    Ref<Node> container, wheelTransform, WiningOverlay, FullWheelOverlay;
    std::vector<Ref<Label>> segmentTexts;
    std::vector<Ref<Node>> segmentIcons;
};

/// The MEGA DIAL: three rings that turn one after another, each stop stepping out to the next ring or paying its
/// multiplier, all from the result that triggered it; one press of the start button plays them all. Rockets rise
/// behind it meanwhile.
class BonusManager : public Component {
public:
    BonusManager(const Managed::Client& client, UniversalPopup& popup, Node& layer);

    /// Writes the faces of the init onto the rings.
    void IntializeBonusWheelValue(const MegaDialConfig& config);
    /// Starts the dial when the result has one.
    void BonusWheel(const std::optional<MegaDialBonus>& bonus);
    void RequestWheelStart();

    /// No dial runs.
    bool isBonusFinished = true;

    int fullRotations = 4;
    float spinTime = 4;
    float stepUpDelay = 1.5f;
    float fadeDuration = 0.5f;
    int maxConcurrentRockets = 2;
    Vec2 spawnIntervalRange{1.5f, 3};
    float riseSpeed = 300;
    Ease riseEase = Ease::Linear;

    static int RingToWheelIndex(std::string_view ring);

private:
    WheelRig BuildRig(Node& dial, int index, float radius, float band);
    Routine RunBonusSequence(MegaDialBonus bonus);
    Routine RotateWheels(WheelRig& rig, int stopIndex);
    void ResetWheels();
    void StartRocketAnimation();
    void StopRocketAnimation();
    Routine SpawnLoop();
    Routine Fade(Node& node, float alpha);

    Managed::Client client;
    Ref<UniversalPopup> popup;
    Ref<Node> bonusWheelPanel, rocketAnimationObject;
    std::array<WheelRig, 3> wheelRigs;
    std::vector<Ref<RocketItem>> activeRockets;
    RoutineHandle rocketSpawnLoop;
    bool wheelStartRequested = false;
    bool isAwardTaken = false;
};

} // namespace Platform::Games::SL_KOJY
