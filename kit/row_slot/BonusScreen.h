#pragma once

#include "kit/row_slot/Cabinet.h"

namespace Kit::Row {

class UIManager;

/// The reel frame's moves between the slot and the bonus view and its scale effects, the jackpot labels, the cards'
/// highlights and the two decisions.
class BonusScreen : public Object {
public:
    explicit BonusScreen(UIManager& ui) : ui(ui) {}

    void MoveToBonus();
    void MoveToSlot();
    void SetBonusInit(double major, double mini, double minor, double betamount);
    void setallBonusfalse();
    void BonusButtonToggle(bool toggle);
    /// Opens the decision buttons to one tap, for the offer now on show.
    void AllowDecision() { decisionTaken = false; }
    /// A decision tap is taken once for each offer, until `AllowDecision`; then the interface's `Decide` sends it.
    void OnTakeoutClicked();
    void OnTryagainClicked();
    /// Both play "tryagain" and disable the buttons until the next offer; taking the offer also scales the frame.
    void Decide(bool accept);
    /// The accept punch: down to 0.85 of the frame's scale and back with a bounce.
    void ScaleEffect();
    void ScaleToNormal(Node& target, float duration, std::function<void()> onComplete = {});

    float MoveDuration = 1.5f, ScaleDuration = 1;
    /// The frame's running move and scale: a new one of either kind takes the place of the last.
    Tween moveTween, scaleTween;

private:
    UIManager& ui;
    bool decisionTaken = false;
};

} // namespace Kit::Row
