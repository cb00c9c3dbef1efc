#pragma once

#include "core/launch/minigames/BaseMiniGameView.h"
#include "core/launch/minigames/wheel/WheelMath.h"

namespace Platform::Core {

/// A wheel of the tier's prizes, which comes to rest with the amount won at the top.
class SpinWheelView final : public BaseMiniGameView {
public:
    MiniGameType GameType() const override { return MiniGameType::SpinWheel; }
    bool IsActionInProgress() const override { return isSpinning; }

private:
    /// A turning picture, blurred by two faint copies that lead and trail it.
    struct Ring {
        static Ring Build(Node& parent, const std::string& name, std::string_view sprite);
        void Turn(float degrees, float speed) const;

        Ref<Node> node;
        std::array<Ref<Image>, 2> ghosts;
    };

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnSetupGame() override { StartRoutine(LoadValues()); }

    Routine LoadValues();
    void OnSpinButtonClicked();
    Routine Play();
    int PickWedge() const;
    Routine SpinTo(int wedge);
    /// `speed` is a share of the full speed.
    void ApplyAngle(float covered, float speed);
    void FlickPointer(float speed);

    Ring innerWheel;
    Ring outerWheel;
    std::vector<Ref<Label>> labels;
    Ref<Node> pointer;
    Ref<Particles> burst;
    Ref<Button> spinButton;

    /// Empty until the tier's prizes are known.
    std::vector<Wedge> wedges;
    bool isSpinning = false;
};

} // namespace Platform::Core
