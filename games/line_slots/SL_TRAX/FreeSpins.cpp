// Free spins: the diamond wheel names the colour, and the run plays from the trigger's lists, with no request.

#include "TraxSlot.h"

#include <cmath>

namespace Platform::Games::SL_TRAX {
namespace {

constexpr int blueSpins = 5;
constexpr int purpleSpins = 10;
/// How far across from the counter the flying "+n" starts to shrink into it.
constexpr float flightShrinkReach = 150;

} // namespace

Routine TraxSlot::FreeSpinRun() {
    co_await RoundEnd();
    co_await FreeSpinRound();
}

Routine TraxSlot::FreeSpinRound() {
    freeSpinType = payload.freeSpinType;
    const bool blue = Contains(freeSpinType, "BLUE");
    FreeSpinData = blue ? payload.scatterBlueResponse : payload.scatterPurpleResponse;
    TopUIToggle(false);
    parts.scenery->SwitchBG(BackgroundType::FreeSpin);
    // The diamond's pointer comes and goes over half a second.
    co_await parts.scenery->SpinTo(blue ? "BLUE" : "PURPLE", 2, 3, 0.5f);
    co_await Wait(1);
    parts.scenery->ShowPointer(false, 0.5f);
    co_await Wait(1);

    const int awarded = blue ? blueSpins : purpleSpins;
    parts.FreeSpinPopupCountText->SetText(std::to_string(awarded));
    FadePanel(*parts.FreeSpinStart, true, 0.5f);
    ui->RaiseAwards();
    audio->Play("freeSpins");
    co_await Wait(2);
    FadePanel(*parts.FreeSpinStart, false, 0.5f);
    co_await Wait(0.5);

    inFreeSpins = true;
    freeSpinCount = awarded;
    parts.FSCount_Text->SetText(std::to_string(freeSpinCount));
    parts.TWCount_Text->SetText("0");
    FadePanel(*parts.FreeSpinsUI, true, 0.5f);
    audio->Play("freeSpinMusic");
    if (blue) {
        parts.scenery->SwitchBG(BackgroundType::GoldenFR);
    } else {
        parts.scenery->SwitchBG(BackgroundType::PurpleFR);
        if (!FreeSpinData.topSymbols.empty()) PopulateTopSymbolUI(FreeSpinData.topSymbols.front());
        FadePanel(*parts.TopPurpleUI, true, 0.5f);
    }
    co_await Wait(1);
    // The whole run came with the spin that won it; behind the disconnection popup it still stands where it is, on
    // the server's balance, which holds the run's payout.
    for (int index = 0; index < int(FreeSpinData.symbols.size()); ++index) {
        if (session->IsLost()) ShowBalance(session->ServerBalance());
        co_await runs->StandWhileLost();
        co_await FSTweenRoutine(index);
        co_await Wait(FreeSpinData.payout > 0 ? 1.2 : 0.2);
    }
    if (FreeSpinData.payout > 0) {
        // What the run's end credits, which is the panel's word ("credited to the balance"); the result's own
        // total may tell the triggering spin apart.
        parts.FreeSpinEndAmount->SetText(Money(Cents(FreeSpinData.payout)));
        FadePanel(*parts.FreeSpinEnd, true, 0.5f);
        ui->RaiseAwards();
        co_await Wait(2);
    } else {
        co_await Wait(1);
    }
    co_await EndFreeSpin();
}

Routine TraxSlot::FSTweenRoutine(int index) {
    controls.TotalWin_text->SetText(Money(0));
    CloseSlotWinningsUI(false);
    parts.FSCount_Text->SetText(std::to_string(--freeSpinCount));
    const int id = FreeSpinData.symbols.at(index);
    co_await SpinStripTo(id, IsTurboOn ? 0.1f : 0.5f);

    if (!Contains(freeSpinType, "BLUE")) {
        // Every symbol of the row that the result shows is collected; a row collected in full may be refilled.
        for (int cell = 0; cell < int(topRow.size()); ++cell) {
            if (id == blank || topRow.at(cell) != id) continue;
            Image& image = *parts.TopPurpleTransforms.at(cell);
            co_await Tweens::Scale(image.GetNode(), 0.0f, 1);
            topRow.at(cell) = blank;
            image.SetSprite(SymbolSprite(blank));
            image.GetNode().SetScale(1);
        }
        const bool cleared = std::ranges::all_of(topRow, [](int cell) { return cell == blank; });
        if (cleared && index < int(FreeSpinData.reTriggered.size()) && FreeSpinData.reTriggered.at(index) == 1 &&
            index + 1 < int(FreeSpinData.topSymbols.size()))
            PopulateTopSymbolUI(FreeSpinData.topSymbols.at(index + 1));
    }
    co_await Wait(1);

    // More spins than the counter shows: "+n" flies to it.
    if (const int count = FreeSpinData.count.at(index); freeSpinCount < count) {
        const int added = count - freeSpinCount;
        Label& flight = *parts.FreeSpinAnim_Text;
        Node& node = flight.GetNode();
        flight.SetText(fmt::format("+{}", added));
        co_await Tweens::Fade(node.GetOrAdd<CanvasGroup>(), 1, 1);
        co_await Wait(1);
        const Vec2 from = node.Position();
        audio->Play("pop");
        // Once within reach of the counter it shrinks into it.
        const Vec2 counter = parts.FSCount_Text->GetNode().WorldPosition();
        co_await Tweens::MoveWorld(node, counter, 0.5f).OnUpdate([&node, counter, shrinking = false]() mutable {
            if (shrinking || std::abs(node.WorldPosition().x - counter.x) > flightShrinkReach) return;
            shrinking = true;
            Tweens::Scale(node, 0.0f, 0.2f);
        });
        node.GetOrAdd<CanvasGroup>().alpha = 0;
        Tweens::Kill(node);
        node.SetPosition(from);
        node.SetScale(1);
        freeSpinCount += added;
        parts.FSCount_Text->SetText(std::to_string(freeSpinCount));
        co_await Tweens::PunchScale(parts.FSCount_Text->GetNode(), 0.3f, 0.4f);
        co_await Wait(0.6);
    }

    const LevelUpResponse& levelUp = FreeSpinData.levelUp.at(index);
    const BoosterResponse& booster = FreeSpinData.booster.at(index);
    if (levelUp.isLevelUp) {
        parts.scenery->SwitchBG(BackgroundType::GreenFR, {levelUp.level - id}, "LEVEL");
        co_await Wait(0.2);
        co_await BoosterActivatedAnimation();
        co_await StartLevelBoosterWheelGame(id, levelUp, booster, true);
        co_await Wait(1.5);
    } else if (booster.type != "NONE") {
        parts.scenery->SwitchBG(BackgroundType::OrangeFR, booster.multipliers, "MULTIPLIER");
        co_await Wait(0.2);
        co_await BoosterActivatedAnimation();
        co_await StartMultiplierWheelGame(SymbolPay(id), booster, true);
        co_await Wait(1.5);
    } else if (id != blank) {
        const double win = SymbolPay(id);
        FreeSpinWinningsTextAnimation(win);
        TotalWinningsAnimation(win, true);
        co_await Wait(1.5);
    }
}

void TraxSlot::PopulateTopSymbolUI(const std::vector<int>& symbols) {
    topRow.assign(parts.TopPurpleTransforms.size(), blank);
    for (int index = 0; index < int(topRow.size()); ++index) {
        const int id = index < int(symbols.size()) ? symbols.at(index) : blank;
        topRow.at(index) = id >= 0 && id < reels->Shape().symbols ? id : blank;
        parts.TopPurpleTransforms.at(index)->SetSprite(SymbolSprite(topRow.at(index)));
    }
}

Routine TraxSlot::EndFreeSpin() {
    inFreeSpins = false;
    controls.TotalWin_text->SetText("0");
    FadePanel(*parts.FreeSpinEnd, false, 0.5f);
    FadePanel(*parts.FreeSpinsUI, false, 0.5f);
    FadePanel(*parts.TopPurpleUI, false, 0.5f);
    parts.scenery->SwitchBG(BackgroundType::Base);
    audio->Play("music");
    const double amount = FreeSpinData.payout;
    RoutineHandle popup;
    if (amount > 0) {
        BalanceAddition(amount);
        TotalWinningsAnimation(amount, true);
        // The run's popup plays on its own, over the controls that come back.
        popup = StartRoutine(PlayWinningsAnimation(amount));
    }
    TopUIToggle(true);
    // The controls come back at once; auto spin goes on only once the credit has been counted.
    const bool resumes = runs->ResumesAutoSpin();
    creditCounting = true;
    if (!resumes) runs->EndFreeSpinRun();
    // The count of the credit runs out before the server's balance stands.
    co_await Wait(amount > 0 ? 1.5 : 0.5);
    if (std::exchange(creditCounting, false)) Settle(false);
    if (!resumes) co_return;
    // Nor under the popup: the next round's own popup would close at this one's time, and the popup covers the stop.
    co_await popup;
    runs->EndFreeSpinRun();
}

} // namespace Platform::Games::SL_TRAX
