/*
 * Moves and scales the reel frame between slot and bonus view, fills the jackpot labels and takes
 * the player's decision on an offer. A tap goes through `decisionTaken` to the interface's
 * `Decide`, and `AllowDecision` has to reopen it for each offer. The scale effects share
 * `scaleTween`, so a new one ends the last.
 */
#include "kit/row_slot/BonusScreen.h"

#include "kit/row_slot/SlotController.h"

namespace Kit::Row {

void BonusScreen::MoveToBonus() {
    ui.audio->PlayWLAudio("bonus");
    Node& frame = *ui.cabinet.MainSlotParent;
    // Both old tweens are stopped first, or they would pull the frame against the new ones.
    moveTween.Kill();
    scaleTween.Kill();
    moveTween = Tweens::Move(frame, ui.cabinet.Bonusposition, MoveDuration).SetEase(Ease::OutQuart);
    scaleTween = Tweens::Scale(frame, ui.options.bonusScale, ScaleDuration).SetEase(Ease::OutQuad);
    ui.cabinet.bonusBlocker->SetActive(false);
}

void BonusScreen::MoveToSlot() {
    Node& frame = *ui.cabinet.MainSlotParent;
    moveTween.Kill();
    scaleTween.Kill();
    moveTween = Tweens::Move(frame, ui.cabinet.Slotposition, MoveDuration).SetEase(Ease::OutQuart);
    scaleTween = Tweens::Scale(frame, 1.0f, ScaleDuration).SetEase(Ease::OutQuad);
    ui.cabinet.bonusBlocker->SetActive(true);
}

// The second argument is the mini and the third the minor. Each is a multiple of the bet: a major
// of 50 at a bet of 2 shows 100.
void BonusScreen::SetBonusInit(double major, double mini, double minor, double betamount) {
    ui.cabinet.Major->SetNumber(major * betamount);
    ui.cabinet.Minor->SetNumber(minor * betamount);
    ui.cabinet.Mini->SetNumber(mini * betamount);
}

void BonusScreen::setallBonusfalse() {
    for (const BonusTile& tile : ui.cabinet.bonusTiles) tile.Highlight->SetActive(false);
    for (const Ref<Node>& mark : ui.cabinet.MajorMini) mark->SetActive(false);
}

void BonusScreen::BonusButtonToggle(bool toggle) {
    ui.cabinet.TakeOut->SetInteractable(toggle);
    ui.cabinet.Tryagain->SetInteractable(toggle);
}

void BonusScreen::OnTakeoutClicked() {
    // `exchange` returns the former value, so the first tap passes and a second one, on either
    // button, is dropped.
    if (!std::exchange(decisionTaken, true)) ui.Decide(true);
}

void BonusScreen::OnTryagainClicked() {
    if (!std::exchange(decisionTaken, true)) ui.Decide(false);
}

void BonusScreen::Decide(bool accept) {
    if (!accept) ui.audio->PlayWLAudio("tryagain");
    ui.slotManager->AccumulateBonus(accept ? "ACCEPT" : "REJECT");
    if (accept) ScaleEffect();
    BonusButtonToggle(false);
    if (accept) ui.audio->PlayWLAudio("tryagain");
}

void BonusScreen::ScaleEffect() {
    Node& frame = *ui.cabinet.MainSlotParent;
    scaleTween.Kill();
    // The scale at this moment is the one the punch returns to: from 1.2 it dips to 1.02 and comes
    // back to 1.2.
    const float scale = frame.Scale().x;
    scaleTween = Tweens::Sequence(frame)
                     .Append(Tweens::Scale(frame, 0.85f * scale, 0.08f).SetEase(Ease::InQuad))
                     .Append(Tweens::Scale(frame, scale, 0.5f).SetEase(Ease::OutBounce));
}

// Uses the frame's `scaleTween` whatever the target is, so it also ends a scale running on the
// frame.
void BonusScreen::ScaleToNormal(Node& target, float duration, std::function<void()> onComplete) {
    scaleTween.Kill();
    scaleTween = Tweens::Scale(target, 1.0f, duration).SetEase(Ease::OutQuad).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

} // namespace Kit::Row
