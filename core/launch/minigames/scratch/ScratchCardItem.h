#pragma once

#include "core/launch/minigames/scratch/ScratchCoverage.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// One card of the fan: its poses, and the cover that a finger scratches off.
class ScratchCardItem final : public Component {
public:
    static ScratchCardItem& Build(Node& parent);

    void SetupRestingState(Vec2 position, float degrees);
    /// The card stays untappable.
    void AnimateToRestingState(float duration);
    void AnimateAsSelected(float duration);
    void AnimateAsDeselected(float duration, float targetX);
    void SetRewardAndEnableScratch(double amount);

    Event<> OnCardClicked;
    /// A finger has uncovered more of it.
    Event<> OnScratched;
    /// The cover is gone.
    Event<> OnScratchFinished;

private:
    /// In the cover's own units.
    static constexpr float brushRadius = 45;

    void Awake() override;

    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void Paint(Vec2 world);
    void Reveal();

    Ref<Button> cardButton;
    Ref<CanvasGroup> cardAlphaGroup;
    Ref<Image> darkCardImage;
    Ref<Label> winAmountText;
    Ref<Particles> shavings;

    Vec2 restingPosition;
    float restingAngleZ = 0;
    /// There from the moment the amount is known until the card is revealed.
    std::optional<PaintedMask> mask;
    ScratchCoverage coverage;
    std::optional<int> activePointerId;
    std::optional<Vec2> lastPointerPosition;
};

} // namespace Platform::Core
