/*
 * PlayFreeSpinTriggerSequence stages an award of free spins, fresh or retriggered, won on the
 * reels or in the bonus slot. It works out the counter before and after the award, has
 * MakeFlyingTexts copy the coins' value texts, and passes them to FlyFreeSpinTexts, which updates
 * the counter when the sum lands. A fresh award then waits for the start popup to be pressed.
 * IsFeatureTransitioning is still raised when the sequence returns.
 */
#include "BonusManager.h"
#include "UIManager.h"

// The free spins won: the coins' spins lift off as flying texts, gather, merge into their sum, and fly to the counter.

namespace Platform::Games::SL_DUMO {

namespace {
/// An effect that flares up where it stands and fades away.
void Flare(const Ref<Node>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (Image* image = effect->Get<Image>()) {
        // An earlier fade still running would pull the alpha down again after the reset.
        Kill(*image);
        image->SetAlpha(1);
        Fade(*image, 0, 0.9f).SetEase(Ease::InQuad);
    }
}

/// Flies `node` to where `target` stands, read again at each step: the window may change its shape on the way.
Tween FlyTo(Node& node, Ref<Node> target, float seconds) {
    // The outer function takes the starting point and returns the step: halfway from (0, 0) to
    // (100, 40) is (50, 20). At t == 1 the target itself is used, so no rounding remains. Without
    // a parent or target the node stays where it is.
    return Custom(node, seconds, [&node, target] {
        const Vec2 from = node.LocalPosition();
        return [&node, target, from](double t) {
            const Node* space = node.Parent();
            if (!space || !target) return;
            const Vec2 to = space->ToLocal(target->WorldPosition());
            node.SetLocalPosition(t == 1 ? to : Lerp(from, to, float(t)));
        };
    });
}

// Listed coins take precedence over freeSpinCount: coins of 3, 5 and 2 give 10. Each value is cut
// to a whole number before it is added.
int SpinsOf(const FreeSpinResult& award) {
    if (award.triggerCoins.empty()) return award.freeSpinCount;
    int spins = 0;
    for (const TriggerCoin& coin : award.triggerCoins) spins += int(coin.coinValue);
    return spins;
}
} // namespace

std::vector<Ref<Node>> UIManager::MakeFlyingTexts(const std::optional<FreeSpinResult>& award, bool fromBonusSlot,
                                                  const std::optional<ServerSpinResponse>& source) {
    auto viewAt = [this, fromBonusSlot](int row, int col) -> SlotSymbolView* {
        if (fromBonusSlot) return bonusManager->ViewAt(row, col);
        if (row < 0 || row >= Rows || col < 0 || col >= Columns) return nullptr;
        return &slotManager->GetResultMatrixImage(row, col);
    };
    std::vector<SlotSymbolView*> sources;
    auto take = [&sources](SlotSymbolView* view) {
        // Only a visible value text is taken, so one that an earlier call has lifted off and
        // hidden does not fly twice.
        if (view && view->cantinaValueText && view->cantinaValueText->GetNode().IsActive()) sources.push_back(view);
    };
    // The award's own coins are used if it lists any; otherwise the matrix is searched for cells
    // holding "17".
    if (award && !award->triggerCoins.empty()) {
        for (const TriggerCoin& coin : award->triggerCoins)
            if (coin.position.size() == 2) take(viewAt(coin.position[0], coin.position[1]));
    } else if (source) {
        const auto& matrix = source->matrix;
        for (int row = 0; row < int(matrix.size()); ++row)
            for (int col = 0; col < int(matrix[row].size()); ++col)
                if (matrix[row][col] == "17") take(viewAt(row, col));
    }
    std::vector<Ref<Node>> texts;
    for (SlotSymbolView* view : sources) {
        Node& text = hud.cantinaTextTemplate->Clone(*hud.flyingTextParent);
        text.SetWorldPosition(view->cantinaValueText->GetNode().WorldPosition());
        if (Label* label = text.Get<Label>()) label->SetText(view->cantinaValueText->GetText());
        view->cantinaValueText->GetNode().SetActive(false);
        text.SetActive(true);
        texts.emplace_back(text);
    }
    return texts;
}

Routine UIManager::FlyFreeSpinTexts(std::vector<Ref<Node>> texts, int spins, int played, int total) {
    co_await Wait(0.2);
    // The flights are not awaited one by one, so they run together, and the wait below lasts as
    // long as they do.
    for (const Ref<Node>& text : texts) FlyTo(*text, hud.flyingTextParent, 0.8f).SetEase(Ease::OutQuad);
    co_await Wait(0.8);
    Flare(hud.midSumAnimObj);
    Sound("flyingTextSpark");
    if (texts.empty() || !texts[0]) {
        ShowSpinCounter(played, total);
        co_return;
    }
    // The first text becomes the sum; the others, by now gathered at the same spot, are destroyed.
    Node& sum = *texts[0];
    for (std::size_t index = 1; index < texts.size(); ++index)
        if (texts[index]) texts[index]->Destroy();
    if (Label* label = sum.Get<Label>()) label->SetText(CantinaText(spins));
    // The sizes are relative to the text's own scale: 0.5 grows to 0.9 and settles at 0.7.
    const float scale = sum.Scale().x;
    co_await Scale(sum, 1.8f * scale, 0.4f).SetEase(Ease::OutBack);
    co_await Scale(sum, 1.4f * scale, 0.3f).SetEase(Ease::InQuad);
    co_await Wait(0.5);
    const Ref<Node> destination = hud.spinCountSnapParent ? hud.spinCountSnapParent
                                  : hud.spinCounterPanel  ? hud.spinCounterPanel
                                                          : hud.flyingTextParent;
    co_await FlyTo(sum, destination, 0.8f).SetEase(Ease::InOutQuad);
    Flare(hud.dissolveAnimObj);
    Sound("flyingTextSpark");
    ShowSpinCounter(played, total);
    sum.Destroy();
    // Longer than the 0.9 of Flare's fade, so the effect has faded out before it is hidden.
    co_await Wait(1);
    Show(hud.dissolveAnimObj, false);
}

Routine UIManager::PlayFreeSpinTriggerSequence(std::optional<FreeSpinResult> fsResult, bool isRetrigger,
                                               bool fromBonusSlot) {
    slotManager->IsFeatureTransitioning = true;
    UpdateButtonsState();
    Show(hud.midSumAnimObj, false);
    Show(hud.dissolveAnimObj, false);
    // A copy, so that triggerPayload, which points into it, stays valid through the awaits below.
    const std::optional<ServerSpinResponse> trigger = slotManager->OriginalFeatureTriggerResult;
    const ServerPayload* triggerPayload = trigger && trigger->payload ? &*trigger->payload : nullptr;
    // One result triggered both a link and free spins, and its free spins are shown only now, in a
    // second flight after the bonus coins. With 8 from the trigger and 5 from the bonus, 13 in
    // total and none played, the counter gets 0 played of 5 and then 0 of 13.
    const bool conflict =
        fromBonusSlot && triggerPayload && triggerPayload->isLinkTriggered && triggerPayload->isFreeSpinTriggered;
    const int firstAward = conflict && triggerPayload->freeSpinResult ? SpinsOf(*triggerPayload->freeSpinResult) : 0;
    const int spins = fsResult ? SpinsOf(*fsResult) : slotManager->FreeSpinsCount();
    int remainingBefore = slotManager->FreeSpinsCount(), totalBefore = totalFreeSpins;
    if (fsResult) {
        // The award's figures already include the new spins, so these are taken off for the
        // counter before the flight. With 5 won, 9 remaining and 15 in total, it starts at 6
        // played of 10 and ends at 6 of 15.
        remainingBefore = fsResult->freeSpinsRemaining - spins;
        totalBefore = fsResult->totalFreeSpins >= 1 ? fsResult->totalFreeSpins - spins : totalFreeSpins;
    }
    if (isRetrigger) {
        Show(hud.spinCounterPanel, true);
        Show(hud.featureWinPanel, true);
        ShowSpinCounter(totalBefore - remainingBefore, totalBefore);
        SetFeatureWinText(accumulatedFreeSpinWin);
        hud.featureWinText->GetNode().SetActive(true);
    } else {
        const auto& last = slotManager->ResultData;
        accumulatedFreeSpinWin = fromBonusSlot && last && last->features ? last->features->featureWin : 0;
        audio->Play("bonusMusic");
        Fade(*hud.normalBgAlphaGroup, 0, 1);
        Fade(*hud.freeSpinBgAlphaGroup, 1, 1);
        Show(hud.spinCounterPanel, true);
        Show(hud.featureWinPanel, true);
        hud.spinCounterText->GetNode().SetActive(false);
        hud.featureWinText->GetNode().SetActive(false);
    }
    co_await Wait(0.5);
    const ServerPayload* lastPayload = slotManager->Payload();
    // The award's total comes first, then the last payload's. Without either it is reckoned here:
    // a retrigger adds to the old total, and a fresh award starts from its own spins.
    if (fsResult && fsResult->totalFreeSpins >= 1) totalFreeSpins = fsResult->totalFreeSpins;
    else if (lastPayload && lastPayload->totalFreeSpins >= 1) totalFreeSpins = lastPayload->totalFreeSpins;
    else totalFreeSpins = isRetrigger ? totalFreeSpins + spins : spins;
    const int remainingAfter = fsResult ? fsResult->freeSpinsRemaining : slotManager->FreeSpinsCount();
    const std::optional<ServerSpinResponse> scan = fromBonusSlot ? slotManager->ResultData
                                                   : trigger     ? trigger
                                                                 : slotManager->ResultData;
    co_await FlyFreeSpinTexts(MakeFlyingTexts(fsResult, fromBonusSlot, scan), spins, totalFreeSpins - remainingAfter,
                              totalFreeSpins - firstAward);
    // The bonus slot is left only after its texts have been lifted, since they start from its
    // cells; a second flight then starts from the reels.
    if (fromBonusSlot) co_await bonusManager->TransitionFromBonusToNormalSlot();
    if (conflict) {
        co_await FlyFreeSpinTexts(MakeFlyingTexts(triggerPayload->freeSpinResult, false, trigger), firstAward,
                                  totalFreeSpins - remainingAfter, totalFreeSpins);
    }
    if (isRetrigger) co_return;
    co_await Wait(0.5);
    if (dialogues) co_await dialogues->PlayVideoScenario(VideoScenario::FreeSpinStart);
    const auto clicked = std::make_shared<bool>(false);
    OpenFeaturePopup([clicked] { *clicked = true; });
    co_await WaitUntil([clicked] { return *clicked; });
    SetFeatureWinText(fromBonusSlot && accumulatedFreeSpinWin > 0 ? accumulatedFreeSpinWin : 0);
    hud.featureWinText->GetNode().SetActive(true);
}

} // namespace Platform::Games::SL_DUMO
