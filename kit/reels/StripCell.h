#pragma once

#include "kit/widgets/ImageAnimation.h"

namespace Kit {

/// What one visible cell of `StripReels` can show of a win: a box behind its symbol, frames in the symbol's place, and
/// an amount over it.
class StripCell : public Component {
public:
    /// Each layer's node is placed as the cell is.
    struct Layers {
        Node &box, &frames, &amount;
    };

    StripCell(const Layers& layers, Image& symbol);

    /// In `look` when it is given.
    void EnableWinBox(const Sprite& look = {});
    void DisableWinBox() { winBox->SetActive(false); }
    /// Lets the symbol breathe, for one that has no frames.
    void Swell();
    /// Swells and dips the symbol `loops` times, 0.5 s each; `IsPulsing` until done.
    void Pulse(int loops);
    bool IsPulsing() const { return pulsing; }
    void Dim(Color tint) { symbol->tint = tint; }
    void ShowWinLineText(const std::string& text);

    /// Fades the symbol out under the first frame of the sequence "win/ID"; false when the bundle has none.
    bool Cover(int symbolId);
    /// Plays a covered cell's frames so many times, or for so long, and then gives the symbol back.
    void PlayLoops(int loops);
    void PlayFor(float seconds);
    bool IsCovered() const { return animation->GetNode().IsActiveSelf(); }

    /// Back to the bare symbol, at once.
    void Clear();

private:
    void Uncover();
    void FadeSymbol(float alpha);

    Ref<Image> symbol;
    Ref<Node> winBox;
    Ref<ImageAnimation> animation;
    Ref<Label> winLineText;
    std::optional<int> loopTarget;
    Timer timeBox;
    bool pulsing = false;
};

/// Shows a label with a pop from nothing.
void AnimateTextScaleAppear(Node& label);

} // namespace Kit
