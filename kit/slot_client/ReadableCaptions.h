#pragma once

#include "kit/Kit.h"

namespace Kit::Slot {

/// In a window wider than tall an upright design that stands at the window's height leaves a readout's caption, or a
/// button's hint, a few pixels tall. There each kept caption is written `wideScale` times as large, and the caption and
/// its amount stack about the middle of the bar or plate that holds them; a hint is written `hintScale` times as large,
/// as tall as it draws in an upright phone's window, and wraps to the button's width under its icon, which takes the
/// smaller, higher place of a round button's icon over a label. In an upright window all stand as built. It sits on the
/// stage, whose shape is the window's.
class ReadableCaptions : public Component {
public:
    static constexpr float wideScale = 1.6f;
    static constexpr float hintScale = 1.8f;

    /// A readout of a "Caption" over a "Value", inside `holder`.
    void Keep(Node& readout, Node& holder);
    /// A line of text on a round `button`, under its `icon`, or under what stands in an icon's place.
    void KeepHint(Label& hint, Node& icon, Node& button);

private:
    struct Kept {
        Ref<Node> readout, holder, caption, value;
        Vec2 captionAt, valueAt, captionSize;
        float fontSize;
    };
    struct Hint {
        Ref<Label> label;
        Ref<Node> icon;
        Vec2 at, size, iconAt, iconSize;
        float fontSize, side;
    };

    void LateUpdate() override;
    void Stack(const Kept& kept) const;
    static void Grow(const Hint& hint);

    std::vector<Kept> kept;
    std::vector<Hint> hints;
    std::optional<bool> wide;
};

/// The captions of a slot's upright layout (`Hud::portrait`, built by `BuildHud`) kept readable on `stage` in wide
/// windows: the bar's balance and total pay, the jackpot plates' tiers, the count of lines, the spin button's hint and
/// the auto-stop button's caption under its count of rounds, each where the layout has it. For a game that shows that
/// layout in every shape of window.
ReadableCaptions& KeepUprightCaptionsReadable(Node& stage);

} // namespace Kit::Slot
