/*
 * Shows one bonus position's result by dropping a prize picture into place while the card flashes.
 * The resting place is read once, at construction, so the prize must then lie where it is to end
 * up.
 */
#include "BonusDollar.h"

namespace Platform::Games::SL_CK2 {

BonusDollar::BonusDollar(const BonusTile& tile)
    : Highlight(tile.Highlight), SemiHighlight(tile.SemiHighlight), BonusResult(tile.BonusResult),
      ResultSprite(Assets::GetSprites("prize")), restingPosition(tile.BonusResult->GetNode().Position()) {}

Routine BonusDollar::Flash() {
    SemiHighlight->SetActive(true);
    co_await Wait(0.2);
    SemiHighlight->SetActive(false);
}

void BonusDollar::ShowResult(int index) {
    // The flash comes before the index check, so an index without a face still flashes the card.
    StartRoutine(Flash());
    if (index < 0 || index >= int(ResultSprite.size())) {
        Log::Warning("BonusDollar: index {0} out of range for ResultSprite (count {1})", index, ResultSprite.size());
        return;
    }
    Node& prize = BonusResult->GetNode();
    BonusResult->SetSprite(ResultSprite[index]);
    // A slide still running would go on moving the prize away from its new start.
    slideTween.Kill();
    prize.SetPosition(restingPosition + Vec2(0, slideDistance));
    prize.SetActive(true);
    slideTween = Tweens::Move(prize, restingPosition, slideDuration).SetEase(slideEase);
}

// Leaves the prize hidden at the start of its slide, 150 units off its resting place by default.
void BonusDollar::ResetResult() {
    slideTween.Kill();
    BonusResult->GetNode().SetPosition(restingPosition + Vec2(0, slideDistance));
    BonusResult->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_CK2
