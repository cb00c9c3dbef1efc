/*
 * Carries one scratch card from being picked to being fully revealed. The Animate methods move it
 * between its resting, chosen and passed-over looks, and SetRewardAndEnableScratch then puts the
 * prize under the cover and starts listening for touches. Press and Drag turn pointer movement
 * into dabs, and Paint rubs each into the mask and counts it in coverage. Once coverage is
 * complete, Reveal fades the rest of the cover and raises OnScratchFinished.
 */
#include "core/launch/minigames/scratch/ScratchCardItem.h"

#include "core/launch/minigames/MiniGameUtils.h"
#include "core/services/PlatformLogger.h"

namespace Platform::Core {
namespace {

constexpr int maskSize = 256;
/// A drag is painted as dabs this many pixels apart, up to a limit.
constexpr float dabSpacing = 6;
// Up to 180 pixels the dabs are at most 6 apart. Beyond that they spread out: a jump of 600 pixels
// puts them 20 apart.
constexpr int mostDabs = 30;

} // namespace

void ScratchCardItem::Awake() {
    cardButton->onClick.Add(this, [this] { OnCardClicked.Raise(); });
}

void ScratchCardItem::SetupRestingState(Vec2 position, float degrees) {
    restingPosition = position;
    restingAngleZ = degrees;
    GetNode().SetPosition(position);
    GetNode().SetRotation(degrees);
}

void ScratchCardItem::AnimateToRestingState(float duration) {
    Node& card = GetNode();
    // Running tweens are ended first, or they would pull against the new ones. Scale and alpha are
    // restored too, because AnimateAsDeselected changes them.
    Tweens::KillInside(card);
    Tweens::Move(card, restingPosition, duration).SetEase(Ease::OutCubic);
    Tweens::Rotate(card, restingAngleZ, duration).SetEase(Ease::OutCubic);
    Tweens::Scale(card, 1, duration).SetEase(Ease::OutCubic);
    Tweens::Fade(*cardAlphaGroup, 1, duration);
}

void ScratchCardItem::AnimateAsSelected(float duration) {
    Node& card = GetNode();
    cardButton->SetEnabled(false);
    // Brings the card in front of its siblings before it moves to the middle across them.
    card.SetAsLastSibling();
    Tweens::Move(card, {0, 0}, duration).SetEase(Ease::OutBack);
    Tweens::Rotate(card, 0, duration).SetEase(Ease::OutCubic);
}

void ScratchCardItem::AnimateAsDeselected(float duration, float targetX) {
    cardButton->SetEnabled(false);
    Tweens::MoveX(GetNode(), targetX, duration).SetEase(Ease::OutCubic);
    Tweens::Scale(GetNode(), 0.8f, duration).SetEase(Ease::OutCubic);
    Tweens::Fade(*cardAlphaGroup, 0.65f, duration);
}

void ScratchCardItem::SetRewardAndEnableScratch(double amount) {
    winAmountText->SetText(MiniGameUtils::FormatAmount(amount));
    winAmountText->GetNode().Parent()->SetActive(true);
    // The mask exists from here until Reveal, and Paint ignores touches while there is none.
    darkCardImage->material.paintedMask = mask.emplace(maskSize, maskSize).GetTexture();

    PointerEvents& touches = darkCardImage->GetNode().Add<PointerEvents>();
    touches.onDown.Add(this, &ScratchCardItem::Press);
    touches.onDrag.Add(this, &ScratchCardItem::Drag);
    touches.onUp.Add(this, &ScratchCardItem::Release);
    touches.onEndDrag.Add(this, &ScratchCardItem::Release);
}

void ScratchCardItem::Press(const PointerEvent& event) {
    activePointerId = event.pointerId;
    lastPointerPosition = event.position;
    Paint(event.position);
}

void ScratchCardItem::Drag(const PointerEvent& event) {
    // While one finger is down, drags by another are ignored. With no active pointer, any drag is
    // accepted.
    if (activePointerId.value_or(event.pointerId) != event.pointerId) return;
    const Vec2 from = std::exchange(lastPointerPosition, event.position).value_or(event.position);
    // A move of 20 pixels gives 4 dabs, 5 apart. A move of zero still gives one.
    const int dabs = std::clamp(int(std::ceil(glm::distance(from, event.position) / dabSpacing)), 1, mostDabs);
    // Starts at 1 because the `from` end was painted by the previous event; the last dab falls
    // exactly on the new position.
    for (int dab = 1; dab <= dabs; ++dab) Paint(glm::mix(from, event.position, float(dab) / float(dabs)));
}

void ScratchCardItem::Release(const PointerEvent& event) {
    // Both the up and the end-drag event lead here. The second finds no active pointer, which
    // never equals an id, and returns.
    if (activePointerId != event.pointerId) return;
    activePointerId.reset();
    lastPointerPosition.reset();
}

void ScratchCardItem::Paint(Vec2 world) {
    const Node& cover = darkCardImage->GetNode();
    const Vec2 local = cover.ToLocal(world);
    if (!mask || !cover.LocalRect().Contains(local)) return;
    const Vec2 at = (local - cover.LocalRect().min) / cover.Size();
    // Divided by each side separately, so the brush stays round on a cover that is not square. A
    // brush of 30 on a cover of 300 by 450 gives 0.1 by 0.067.
    const Vec2 radius = brushRadius / cover.Size();
    mask->Paint(at, radius);

    const int before = coverage.CellCount();
    coverage.Add(at, radius);
    // Rubbing over cells that are already counted yields no shavings and no event.
    if (coverage.CellCount() == before) return;
    shavings->Emit(2, local);
    OnScratched.Raise();
    if (coverage.IsComplete()) Reveal();
}

void ScratchCardItem::Reveal() {
    PlatformLogger::Log(
        "ScratchCardItem",
        fmt::format("Scratch completed: {:.1f}% scratched (threshold {}%). Auto-revealing whole card...",
                    coverage.Percent(), ScratchCoverage::completionPercent));
    // Dropping the mask makes Paint return early, so the dabs left in the same drag cannot start a
    // second reveal.
    mask.reset();
    Tweens::Fade(*darkCardImage, 0, 0.35f).OnComplete([this] {
        darkCardImage->GetNode().SetActive(false);
        OnScratchFinished.Raise();
    });
}

} // namespace Platform::Core
