#pragma once

#include "Messages.h"
#include "kit/presenter_slot/AudioManager.h"
#include "kit/widgets/SpriteDigits.h"
#include "kit/widgets/Twin.h"

namespace Platform::Games::SL_ZOWI {

/// The board's total and its rolls left, each a small caption over its number in a box of its own, side by side; they
/// make way for the wheel.
class BoardReadouts final : public Object {
public:
    explicit BoardReadouts(Presenter::AudioManager& sound) : sound(sound) {}

    /// Into `table`, in the places of each layout.
    void Build(Node& table, OCController& layout);
    void SetActive(bool shown) const { readouts.SetActive(shown); }
    void ShowChances(int count);
    /// The rolls left swell, for extra ones.
    void PunchChances();
    void ShowTotal(double amount, int decimals);
    /// The total in the board's form of an amount, at once.
    void ShowTotal(double amount);
    /// The count-up of the total, with the decimals of the amount that it reaches.
    Routine AnimateTotalWin(double fromAmount, double toAmount, float duration);
    void StopCount() { winCountTween.Kill(); }
    /// Where the total's digits stand, in the middle of its box.
    Vec2 TotalPosition() const { return totalText.GetLabel().GetNode().WorldPosition(); }

private:
    /// A caption at the top of a box, over the number that the readout writes below it.
    static void ReadoutBox(Node& readout, Vec2 size, std::string_view caption);

    Presenter::AudioManager& sound;
    Twin<Node> readouts;
    SpriteDigits totalText;
    Ref<Label> chancesText;
    Tween winCountTween;
};

} // namespace Platform::Games::SL_ZOWI
