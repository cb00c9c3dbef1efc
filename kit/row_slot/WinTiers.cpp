/*
 * Shows the balance and the win as they change, and stages the popup of a large win. A stake is
 * first counted off the balance label ahead of the server's word, with `isStakeShown` marking it
 * as unsettled. `UpdateWinnings` or `UpdateBalance` clears that mark, and `SettleShownStake` falls
 * back to the server's balance if no result came. The label itself is the stored figure that later
 * counts start from.
 */
#include "kit/row_slot/WinTiers.h"

#include "engine/base/Multiples.h"
#include "kit/row_slot/SlotController.h"

namespace Kit::Row {
namespace {

struct TierTiming {
    float startWait, scaleUp, shown, scaleDown;
};
// Seconds, indexed by the same `which` as `cabinet.winPopups`, so another popup needs another row.
// The first row runs 0.5 + 0.3 + 1.5 + 0.2 = 2.5 seconds.
constexpr std::array<TierTiming, 5> tierTimings{{
    {0.5f, 0.3f, 1.5f, 0.2f},
    {2.5f, 0.5f, 2, 0.2f},
    {0.5f, 0.3f, 1.7f, 0.2f},
    {0.5f, 0.3f, 2, 0.2f},
    {0.5f, 0.3f, 2, 0.2f},
}};

// The balance and the win as the player reads them: a half cent rounds up.
std::string TwoDecimals(double value) { return FormatNumber(value, "F2"); }

} // namespace

// Waits in short steps so that a skip takes effect at the next step rather than after the whole
// stand. A skip made before the stand begins is forgotten.
Routine TierPopups::Stand(int steps, float step) {
    skipped = false;
    for (int done = 0; done < steps && !skipped; done++) co_await WaitRealtime(step);
}

// Reads the label back, so its text must stay a plain number; an empty label, as shown in doubt,
// reads as 0. During a count this is the figure of that moment.
double WinTiers::ShownBalance() const { return std::strtod(ui.hud.playerBalance->GetText().c_str(), nullptr); }

// A balance in doubt shows no figure of the client's own.
void WinTiers::UpdateBalance(double balance) {
    isStakeShown = false;
    // A count left running would write over the new text on its next step.
    balanceTween.Kill();
    ui.hud.playerBalance->SetText(ui.cabinet.doubt->IsInDoubt() ? std::string() : TwoDecimals(balance));
}

void WinTiers::UpdateTweenBalance(double bet) {
    // The 0 is never seen: in doubt `UpdateBalance` blanks the label whatever it is given.
    if (ui.cabinet.doubt->IsInDoubt()) return UpdateBalance(0);
    const double from = ShownBalance();
    isStakeShown = true;
    balanceTween.Kill();
    Label& label = *ui.hud.playerBalance;
    // With 100.00 shown and a bet of 2.5, the label runs down to 97.50 in one second.
    balanceTween = Tweens::Number(label, from, from - bet, 1, [&label](double value) {
                       label.SetText(TwoDecimals(value));
                   }).SetEase(Ease::OutQuad);
}

void WinTiers::SettleShownStake() {
    if (isStakeShown) UpdateBalance(ui.session->ServerBalance());
}

Routine WinTiers::UpdateWinnings(double balance, double winning, int which) {
    const Hud& hud = ui.hud;
    const double from = ShownBalance();
    // Shared by this routine and the tween's callback, so the flag outlives whichever finishes
    // first.
    const auto counted = std::make_shared<bool>(false);
    ui.UpdateMessageText("Pays " + FormatNumber(winning));
    isStakeShown = false;
    balanceTween.Kill();
    if (ui.cabinet.doubt->IsInDoubt()) UpdateBalance(balance);
    else
        balanceTween = Tweens::Number(*hud.playerBalance, from, balance, 0.2f,
                                      [&hud](double value) { hud.playerBalance->SetText(TwoDecimals(value)); });
    winTween.Kill();
    winTween = Tweens::Number(*hud.playerCurrentWinning, 0, winning, 0.2f, [&hud](double value) {
                   hud.playerCurrentWinning->SetText(TwoDecimals(value));
               }).OnComplete([&hud, winning, counted] {
        hud.playerCurrentWinning->SetText(TwoDecimals(winning));
        *counted = true;
    });
    const InterfaceOptions& options = ui.options;
    // The bar is five times the bet: at a bet of 2, a win of 12 gets a popup and one of 9 does
    // not, unless the bonus tier is set to show regardless.
    const bool shows =
        (which == BonusWin && options.bonusTierAlwaysShows) || ReachesMultiple(winning, 5, ui.slotManager->CurrentBet);
    if (shows) {
        // Opened and closed through `ui`, not this class's own method, so that a game's override
        // takes part.
        ui.ToggleWinPopup(true, winning, which);
        ui.audio->PlayWLAudio(options.winSound);
        co_await popups->Stand(20, options.winPopupStep);
        ui.ToggleWinPopup(false, 0, 0);
    }
    // A popup may be skipped, or not shown at all, before the win has finished counting.
    co_await WaitUntil([counted] { return *counted; });
    co_await Wait(0.5);
}

// Closing hides the container and each popup in it, and ignores `amount` and `which`; that is why
// callers pass zeros.
void WinTiers::ToggleWinPopup(bool isActive, double amount, int which) {
    const Cabinet& cabinet = ui.cabinet;
    Node& container = *cabinet.NiceWinPopup;
    if (!isActive) {
        container.SetActive(false);
        for (const WinPopup& popup : cabinet.winPopups) popup.node->SetActive(false);
        if (ui.options.closingScalesFrame) ui.bonus.ScaleToNormal(*cabinet.MainSlotParent, 0.3f);
        return;
    }
    if (which < 0 || which >= int(cabinet.winPopups.size())) return;
    const WinPopup& popup = cabinet.winPopups[which];
    container.SetActive(true);
    ui.StackWinPopups();
    // One popup at a time: a tier that follows another takes its place.
    for (const WinPopup& other : cabinet.winPopups) other.node->SetActive(&other == &popup);
    // The amount starts at once, while `AnimateWinText` keeps its parent at scale 0 for
    // `startWait`.
    ui.ShowPopupAmount(*popup.amount, amount);
    const TierTiming& timing = tierTimings[which];
    AnimateWinText(*popup.amount->GetNode().Parent(), timing.startWait, timing.scaleUp, timing.shown, timing.scaleDown);
}

void WinTiers::AnimateWinText(Node& target, float startWait, float scaleUpDuration, float showDuration,
                              float scaleDownDuration) {
    // A sequence left from an earlier opening would otherwise fight the new one over the same
    // scale.
    Tweens::Kill(target);
    target.SetScale(0);
    Tweens::Sequence(target)
        .AppendInterval(startWait)
        .Append(Tweens::Scale(target, 1.0f, scaleUpDuration).SetEase(Ease::OutBack))
        .AppendInterval(showDuration)
        .Append(Tweens::Scale(target, 0.0f, scaleDownDuration).SetEase(Ease::InBack));
}

void WinTiers::ResetWinText() {
    ui.hud.playerCurrentWinning->SetText("0.00");
    ui.UpdateMessageText("");
}

void WinTiers::AddWinColor(int reel) {
    // A game may have no veil for a reel, so an empty reference is passed over like an index
    // outside 0 to 2.
    if (reel < 0 || reel >= 3 || !ui.Slots_image[reel]) return;
    ui.Slots_image[reel]->GetNode().SetActive(false);
}

void WinTiers::resetWinColor() {
    for (const Ref<Image>& veil : ui.Slots_image)
        if (veil) veil->GetNode().SetActive(true);
}

} // namespace Kit::Row
