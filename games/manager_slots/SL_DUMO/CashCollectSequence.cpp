/*
 * A cash collect runs here as one awaited routine, strictly one coin after another. When cash
 * coins are present, it fades the jackpot panel out and the coin-win display in, and at the end it
 * swaps them back. In between, each collector position takes each cash coin in turn, adds its
 * worth to a running total and waits for the display to catch up. The total lives only in this
 * routine; the balance and the win texts are left alone.
 */
#include "UIManager.h"

// The cash collect: every coin's value flies along a trail into the coin-win display.

namespace Platform::Games::SL_DUMO {

// The result is taken by value, so the routine keeps its own copy across the waits.
Routine UIManager::PlayCashCollectSequence(CashCollectResult result) {
    if (!result.triggered) co_return;
    auto isCash = [](const CollectedCoin& coin) {
        return coin.symbolId == 13 || coin.symbolId == 15 || coin.symbolId == 16;
    };
    const bool cash = std::ranges::any_of(result.collectedCoins, isCash);
    if (cash) {
        Kill(*hud.jackpotPanelAlphaGroup);
        Fade(*hud.jackpotPanelAlphaGroup, 0, 0.5f);
        CanvasGroup& display = *hud.coinWinDisplayPanelAlphaGroup;
        // A fade left over from an earlier collect would pull at the same alpha, so it is killed
        // before the display is set up.
        Kill(display);
        display.GetNode().SetActive(true);
        display.alpha = 0;
        Fade(display, 1, 0.5f);
        hud.coinWinDisplayText->SetText("00.00");
        co_await Wait(0.5);
    }
    const std::vector<std::pair<int, int>> collectors = ReadPositions(result.positions);
    double accumulated = 0;
    const double totalBet = slotManager->TotalBet();
    std::vector<CollectedCoin> coins = result.collectedCoins;
    std::vector<CollectedCoin> ordered;
    // Two passes put the diamonds first and keep the server's order within both groups: coin,
    // diamond, coin becomes diamond, coin, coin.
    for (const bool diamonds : {true, false})
        for (const CollectedCoin& coin : coins)
            if ((coin.symbolId == SymbolId::Diamond) == diamonds) ordered.push_back(coin);
    coins = std::move(ordered);
    if (!coins.empty())
        for (const auto& [row, col] : collectors)
            for (const CollectedCoin& coin : coins) {
                // Coins are taken once per collector, so two collectors and three cash coins make
                // six flights. Without cash coins nothing gets past this line, and the closed
                // display is not touched.
                if (!isCash(coin) || coin.position.size() != 2) continue;
                SlotSymbolView* view = slotManager->GetSymbolView(coin.position[0], coin.position[1]);
                if (!view) continue;
                const float punch =
                    slotManager->animationManager ? slotManager->animationManager->winSymbolLoopDuration * 0.5f : 0.75f;
                PunchScale(view->GetNode(), 0.2f, punch, 1, 0.5f);
                if (slotManager->animationManager) slotManager->animationManager->PlaySpecialAnimationForCell(row, col);
                const double amount = coin.coinValue * totalBet;
                // With no trail to fly, the amount goes straight into the display: a coin value of
                // 2 at a total bet of 0.5 adds 1.
                if (!hud.trailRendererTemplate) {
                    accumulated += amount;
                    hud.coinWinDisplayText->SetText(FormatStaticValue(accumulated));
                    co_await Wait(delayBetweenTrails);
                    continue;
                }
                Sound("trailStart");
                Node& trail = hud.trailRendererTemplate->Clone(*hud.flyingTextParent);
                trail.SetScale(1);
                trail.SetWorldPosition(view->GetNode().WorldPosition());
                trail.SetActive(true);
                if (Label* label = trail.GetInChildren<Label>(Search::All)) label->SetText(FormatStaticValue(amount));
                const double target = accumulated + amount;
                accumulated = target;
                const Vec2 destination = hud.coinWinDisplayText->GetNode().WorldPosition();
                // The flag is shared because the tween callbacks may outlive this pass of the
                // loop. It turns true only when the count after the flight is done.
                const auto completed = std::make_shared<bool>(false);
                MoveWorld(trail, destination, trailMoveDuration)
                    .SetEase(Ease::OutQuad)
                    .OnComplete([this, trail = Ref<Node>(trail), target, completed] {
                        if (trail) trail->Destroy();
                        Label& shown = *hud.coinWinDisplayText;
                        Number(&shown, ParseShown(hud.coinWinDisplayText), target, 0.3f,
                               [&shown, target](double value) { shown.SetText(CountText(value, target)); })
                            .OnComplete([&shown, target, completed] {
                                shown.SetText(FormatStaticValue(target));
                                *completed = true;
                            });
                    });
                // The next flight starts only after this count has settled, as the count reads its
                // starting value back from the shown text.
                co_await WaitUntil([completed] { return *completed; });
                co_await Wait(delayBetweenTrails);
            }
    co_await Wait(1);
    if (slotManager->animationManager)
        for (const auto& [row, col] : collectors) slotManager->animationManager->StopSymbolAnimationLoop(row, col);
    // The panels were swapped only for cash coins, so without them there is nothing to swap back.
    if (!cash) co_return;
    CanvasGroup& display = *hud.coinWinDisplayPanelAlphaGroup;
    Kill(display);
    Fade(display, 0, 0.5f).OnComplete([node = Ref<Node>(display.GetNode())] {
        if (node) node->SetActive(false);
    });
    Kill(*hud.jackpotPanelAlphaGroup);
    Fade(*hud.jackpotPanelAlphaGroup, 1, 0.5f);
    co_await Wait(0.5);
}

} // namespace Platform::Games::SL_DUMO
