/*
 * Runs one cell's locker and coin as two frame animations whose nodes are switched on and off. An
 * opening takes two calls: StageLockerReveal loads the frames and the callback, and
 * StartStagedLocker plays them. The coin may leave for another layer, and ReturnCoinHome undoes
 * that from any state.
 */
#include "SlotSymbolView.h"

namespace Platform::Games::SL_SV {

SlotSymbolView::SlotSymbolView(Node& place, Vec2 cellSize) : coinHomeParent(place) {
    // The coin sits under the locker, so that a coin on a mystery cell stays hidden until it opens.
    coinImage = Picture(place, "Coin", {.size = cellSize * 0.7f, .sprite = "coin/12"});
    coinAnimation = ImageAnimation::On(*coinImage);
    // In a cell 200 wide the locker is 184 and the coin 140, so the locker's box covers the
    // coin's.
    lockerImage = Picture(place, "Locker", {.size = cellSize * 0.92f, .sprite = "locker"});
    lockerAnimation = ImageAnimation::On(*lockerImage, {}, false);
    // The node stays active after the opening, so IsLockerVisible remains true until HideLocker.
    lockerAnimation->holdAtLastFrame = true;
    // A closed locker takes the tap, so that its cell opens no card.
    lockerImage->GetNode().Add<PointerEvents>();
    lockerImage->GetNode().SetActive(false);
    coinImage->GetNode().SetActive(false);
}

void SlotSymbolView::ShowLocker(const Sprite& closedSprite) {
    lockerAnimation->onLoopComplete.Clear();
    lockerAnimation->StopAnimation();
    lockerAnimation->doLoopAnimation = false;
    lockerImage->SetSprite(closedSprite);
    lockerImage->SetAlpha(1);
    lockerImage->GetNode().SetScale(1);
    lockerImage->GetNode().SetActive(true);
    lockerStaged = false;
}

bool SlotSymbolView::StageLockerReveal(const Frames& frames, std::function<void()> onFinished) {
    // Nothing is changed here and onFinished is not kept, so the caller must go on by itself.
    if (frames.IsEmpty()) return false;
    lockerAnimation->StopAnimation();
    lockerAnimation->textureArray = frames.textureArray;
    lockerAnimation->AnimationSpeed = frames.AnimationSpeed;
    lockerAnimation->doLoopAnimation = false;
    lockerAnimation->onLoopComplete.Clear();
    lockerAnimation->onLoopComplete.Add(this, [done = std::move(onFinished)](int) {
        if (done) done();
    });
    lockerImage->GetNode().SetActive(true);
    lockerStaged = true;
    return true;
}

void SlotSymbolView::StartStagedLocker() {
    // The flag is spent by the first call; a repeat, or a call after HideLocker, starts nothing.
    if (!std::exchange(lockerStaged, false)) return;
    lockerAnimation->StartAnimation();
}

void SlotSymbolView::HideLocker() {
    lockerStaged = false;
    // Drops the staged callback too: whoever waits for onFinished is not told of an opening cut
    // short.
    lockerAnimation->onLoopComplete.Clear();
    lockerAnimation->StopAnimation();
    lockerImage->GetNode().SetActive(false);
}

void SlotSymbolView::ShowCoin(const Frames& frames) {
    // Must come before the coin is shown, since it also hides it.
    ReturnCoinHome();
    Node& coin = CoinRect();
    coin.SetActive(true);
    if (frames.IsEmpty()) {
        Log::Error("[SlotSymbolView] A coin was revealed with no frames; check the coin's image and its frames.");
        return;
    }
    coinAnimation->StopAnimation();
    coinImage->SetSprite(frames.textureArray.front());
}

void SlotSymbolView::StartCoinAnimation(const Frames& frames) {
    if (frames.IsEmpty()) return;
    // Kept for StopCoinAnimation, which needs the first frame again.
    coinFrames = frames;
    coinAnimation->PlaySequence(frames, true);
}

void SlotSymbolView::StopCoinAnimation() {
    coinAnimation->StopAnimation();
    if (!coinFrames.IsEmpty()) coinImage->SetSprite(coinFrames.textureArray.front());
}

void SlotSymbolView::DetachCoin(Node& layer) {
    Node& coin = CoinRect();
    if (coin.Parent() != &layer) coin.SetParent(layer, Keep::World);
}

void SlotSymbolView::ReturnCoinHome() {
    Node& coin = CoinRect();
    // A flight still running would move the coin again after the reset below.
    Tweens::Kill(coin);
    coinAnimation->StopAnimation();
    if (coin.Parent() != coinHomeParent.Get()) {
        coin.SetParent(*coinHomeParent, Keep::Local);
        // Under the locker again.
        coin.SetSiblingIndex(0);
    }
    // Reset even when the coin never left, as a tween may have moved or scaled it at home.
    coin.SetPosition({0, 0});
    coin.SetScale(1);
    coin.SetActive(false);
}

void SlotSymbolView::ResetVisualState() {
    HideLocker();
    ReturnCoinHome();
}

} // namespace Platform::Games::SL_SV
