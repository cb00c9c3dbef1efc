#pragma once

#include "Messages.h"
#include "kit/slot_controller/SlotCell.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PEXU {

inline constexpr Vec2 cellSize{175, 150};
/// Of gold and of the dark layer.
inline constexpr float cellFadeSeconds = 0.5f;
/// How long gold stays on a cell after the next spin has started.
inline constexpr float goldLingerSeconds = 0.7f;

/// A symbol that can turn golden and be dimmed. The lady and the wild have frames of their own when they win.
class SlotIconView : public WinCell {
public:
    /// `overlay` is where it is lifted to while it plays.
    static SlotIconView& Build(Node& node, Node& overlay);
    SlotIconView(Image& icon, Node& overlay) : WinCell(icon), overlay(overlay) {}

    void SetIcon(int symbolId) override;
    void SetGoldIcon(const Sprite& sprite);
    /// Leaves the golden background.
    void HideGoldIcon() { Tweens::Fade(*goldenIconImage, 0, cellFadeSeconds); }
    void AnimateDarkImage(bool show);
    bool IsGold() const { return isGold; }

    void Reset() override;
    void ResetLineAnim() override;
    Routine PlayWinIteration(std::optional<double> winAmount, bool isSyncedPass) override;

private:
    void StopAnim();
    void ShowGold(bool shown);

    Ref<Node> overlay, goldenBgImage, WinAmountBox;
    Ref<Image> goldenIconImage, Dark;
    Ref<ImageAnimation> bgImage, borderAnimation, specialAnim;
    Ref<Label> WinAmountText;
    Timer goldEnd;
    bool isGold = false;
};

} // namespace Platform::Games::SL_PEXU
