/*
 * Plays a win's coin shower with one fixed set of coins, made hidden at construction and used
 * again by each shower. Shower runs the steps in order: Launch sends the coins up, the amount
 * starts counting, Collect sends them to the end point, and Close hides the rest after a pause.
 * Stopping only hides the nodes and resets the coins' scale; it ends no routine.
 */
#include "CoinAnimator.h"

namespace Platform::Games::SL_ZIPA {
namespace {

constexpr int coinCount = 16;

Vec2 Scattered(Vec2 centre, int reachX, int reachY) {
    return centre + Vec2(Random::Range(-reachX, reachX), Random::Range(-reachY, reachY));
}

} // namespace

CoinAnimator::CoinAnimator(Node& parent, const Path& path) : path(path), container(Group(parent, "CoinShower")) {
    for (int index = 0; index < coinCount; ++index)
        CoinList.emplace_back(Picture(*container, "Coin", {.size = {120, 120}, .sprite = "coin"}).GetNode());
    CoinAddTxt =
        Title(*container, "Amount", {.at = path.CoinMiddlePos + Vec2(0, 150), .size = {900, 170}, .fontSize = 140});
    StopCoinAnimation();
}

void CoinAnimator::StartCoinAnimation(double WinAmount) { StartRoutine(Shower(WinAmount)); }

/// A shower under way plays on with its remaining steps, out of sight.
void CoinAnimator::StopCoinAnimation() {
    for (const Ref<Node>& coin : CoinList) {
        coin->SetActive(false);
        // Collect leaves the coins at 0.7, so without this the next shower would start with
        // shrunken ones.
        coin->SetScale(1);
    }
    CoinAddTxt->GetNode().SetActive(false);
    container->SetActive(false);
}

Routine CoinAnimator::Shower(double amount) {
    container->SetActive(true);
    co_await Launch();
    const auto show = [label = CoinAddTxt](double counted) { label->SetText("+" + FormatNumber(counted, "F3")); };
    // Written before the label shows, so the previous win's amount doesn't flash up.
    show(0);
    CoinAddTxt->GetNode().SetActive(true);
    Tweens::Number(CoinAddTxt, 0, amount, 0.5f, show);
    co_await Collect();
    for (const Ref<Node>& coin : CoinList) coin->SetActive(false);
    StartRoutine(Close());
}

Routine CoinAnimator::Close() {
    co_await Wait(1.2);
    CoinAddTxt->GetNode().SetActive(false);
    container->SetActive(false);
}

Routine CoinAnimator::Launch() {
    for (const Ref<Node>& coin : CoinList) {
        coin->SetPosition(Scattered(path.CoinStartPos, 100, 10));
        coin->SetActive(true);
        co_await Wait(0.02);
        Tweens::Move(*coin, Scattered(path.CoinMiddlePos, 50, 25), Random::Range(0.25f, 0.5f)).SetEase(Ease::Linear);
        co_await NextFrame();
    }
}

Routine CoinAnimator::Collect() {
    for (const Ref<Node>& coin : CoinList) {
        // A launch move lasts up to 0.5 s and may still be running; left alive, it would pull
        // against the move to the end point.
        Tweens::Kill(*coin);
        Tweens::Move(*coin, path.CoinEndPos, Random::Range(0.1f, 0.2f)).SetEase(Ease::Linear);
        Tweens::Scale(*coin, 0.7f, 0.05f);
        // Staggers the coins: 16 of them take about 0.8 s, so the 0.5 s count ends first.
        co_await Wait(0.05);
    }
}

} // namespace Platform::Games::SL_ZIPA
