#pragma once

#include "Pigs.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_SV {

/// What lies on one cell of the grid: a locker that covers it during a mystery reveal and opens frame by frame, and the
/// coin stamped on it, which spins its frames and can leave the cell to fly.
class SlotSymbolView : public Component {
public:
    /// Builds the locker over the coin in `place`, at the cell's size.
    SlotSymbolView(Node& place, Vec2 cellSize);

    bool IsLockerVisible() const { return lockerImage->GetNode().IsActiveSelf(); }
    /// Covers the cell with the closed locker.
    void ShowLocker(const Sprite& closedSprite);
    /// Readies the opening; false without frames, and the cell is then to be uncovered as it is.
    bool StageLockerReveal(const Frames& frames, std::function<void()> onFinished);
    void StartStagedLocker();
    void HideLocker();

    Node& CoinRect() const { return coinImage->GetNode(); }
    /// At home, on its first frame.
    void ShowCoin(const Frames& frames);
    void StartCoinAnimation(const Frames& frames);
    /// Stopped on the first frame of those it played.
    void StopCoinAnimation();
    /// Under the layer, keeping its place on the screen, so that it can fly from the cell.
    void DetachCoin(Node& layer);
    /// Back in its place, stopped and hidden.
    void ReturnCoinHome();
    /// The locker hidden and the coin home.
    void ResetVisualState();

private:
    Ref<Image> lockerImage, coinImage;
    Ref<ImageAnimation> lockerAnimation, coinAnimation;
    Ref<Node> coinHomeParent;
    Frames coinFrames;
    bool lockerStaged = false;
};

} // namespace Platform::Games::SL_SV
