/*
 * One popup node serves several faces by switching its parts on and off, and each opening also
 * hides parts that another face may have left showing. The start and win faces go through
 * OfferFeatureButton, which runs the caller's callback on a press and, in autoplay, presses the
 * button by itself. The stash face has no button: its own routine counts the prize up and closes
 * the popup. A pending routine is kept in autoClick or stashClose so that it can be stopped.
 */
#include "UIManager.h"

// The shared feature popup and its three faces: a feature's start, its win, and the stash's grand prize.

namespace Platform::Games::SL_DUMO {

Routine UIManager::AutoClickFeatureStart(float delay) {
    co_await Wait(delay);
    Button& button = *hud.featureStartButton;
    // The player may have pressed during the delay, or another face may have hidden the button, so
    // its state is read after the wait. Raising onClick runs the same handler as a real press.
    if (button.GetNode().IsActive() && button.IsInteractable()) button.onClick.Raise();
}

void UIManager::OfferFeatureButton(const std::string& text, std::function<void()> onPressed) {
    Show(hud.featureStartButton, true);
    if (hud.featureStartButton->label) hud.featureStartButton->label->SetText(text);
    // The popup is hidden before the callback runs, so a callback that opens it again is not
    // undone by the hide.
    Wire(*hud.featureStartButton, [this, onPressed = std::move(onPressed)] {
        Sound("normalBtn");
        autoClick.Stop();
        Show(hud.featurePopup, false);
        if (onPressed) onPressed();
    });
    UpdateButtonsState();
    // In autoplay the popup answers itself.
    if (slotManager->IsAutoSpin || slotManager->WasAutoSpinOn) {
        autoClick.Stop();
        autoClick = StartRoutine(AutoClickFeatureStart(2));
    }
}

void UIManager::OpenUntitledPopup(bool showsWin) {
    Show(hud.autoplayCounterObject, false);
    Show(hud.featureSpinButton, false);
    Show(hud.featurePopup, true);
    Show(hud.featureTitleObject, false);
    Show(hud.freeSpinPopupTitleObject, false);
    Show(hud.featureWinObject, showsWin);
}

void UIManager::OpenFeaturePopup(std::function<void()> onStartClicked) {
    for (const Ref<Button>& button :
         {hud.slotStartButton, hud.turboButton, hud.autoSpinButton, hud.autoSpinStopButton, hud.featureSpinButton})
        Show(button, false);
    Show(hud.autoplayCounterObject, false);
    Show(hud.featurePopup, true);
    const SlotManager& slots = *slotManager;
    const ServerPayload* trigger = slots.TriggerPayload();
    const bool freeSpins =
        (trigger && trigger->isFreeSpinTriggered) || (slots.Payload() && slots.Payload()->isFreeSpinTriggered);
    // The bonus outranks the free spins: with IsBonus set the feature title shows even if the
    // payload also triggered free spins. Without it, a trigger or running free spins select the
    // free-spin title.
    const bool featureFace = slots.IsBonus || (!freeSpins && !slots.IsFreeSpin);
    Show(hud.featureTitleObject, featureFace);
    Show(hud.freeSpinPopupTitleObject, !featureFace);
    hud.freeSpinPopupSpinsText->SetText(std::to_string(totalFreeSpins));
    Show(hud.featureWinObject, false);
    Show(hud.osgoodStashPopup, false);
    OfferFeatureButton("START", std::move(onStartClicked));
}

void UIManager::OpenFeatureWinPopup(double winAmount, std::function<void()> onCloseClicked) {
    OpenUntitledPopup(true);
    Show(hud.osgoodStashPopup, false);
    hud.featureWinAmountText->SetText(FormatStaticValue(winAmount));
    OfferFeatureButton("COLLECT", std::move(onCloseClicked));
}

void UIManager::OpenOsgoodStashPopup(double amount, std::function<void()> onComplete) {
    OpenUntitledPopup(false);
    Show(hud.featureStartButton, false);
    Label& text = *hud.osgoodStashAmountText;
    text.GetNode().SetActive(false);
    text.SetText(FormatStaticValue(0));
    Kill(text);
    // Every copy of the lambda below shares this one callback, and the exchange empties it before
    // the call, so it runs at most once.
    const auto completion = std::make_shared<std::function<void()>>(std::move(onComplete));
    auto once = [completion] {
        if (auto call = std::exchange(*completion, {})) call();
    };
    Show(hud.osgoodStashPopup, true);
    // A routine left from an earlier stash could otherwise close this popup in the middle of its
    // count.
    stashClose.Stop();
    stashClose = StartRoutine([this, amount, once]() -> Routine {
        // The amount counts up once the reveal's frames reach the prize; a reveal that never gets there closes.
        const double start = Clock::Time();
        co_await WaitUntil([this, start] {
            return (hud.stashAnimation && hud.stashAnimation->CurrentFrame() >= 34) || Clock::Time() - start >= 4;
        });
        // The wait ends on either condition, so the frame is read again to tell which. On a
        // timeout the count is skipped, but the completion still runs.
        if (!hud.stashAnimation || hud.stashAnimation->CurrentFrame() < 34) {
            Log::Warning("[UIManager] Osgood Stash text animation did not start in time. Triggering fallback close.");
            co_await CloseOsgoodStashAfterDelay(0, once);
            co_return;
        }
        Label& shown = *hud.osgoodStashAmountText;
        shown.GetNode().SetActive(true);
        co_await Number(&shown, 0, amount, 0.75f, [&shown, amount](double value) {
            shown.SetText(CountText(value, amount));
        }).SetEase(Ease::Linear);
        shown.SetText(FormatStaticValue(amount));
        co_await CloseOsgoodStashAfterDelay(2, once);
    });
}

Routine UIManager::CloseOsgoodStashAfterDelay(float delay, std::function<void()> completion) {
    co_await Wait(delay);
    Kill(*hud.osgoodStashAmountText);
    Show(hud.osgoodStashPopup, false);
    Show(hud.featurePopup, false);
    if (completion) completion();
}

} // namespace Platform::Games::SL_DUMO
