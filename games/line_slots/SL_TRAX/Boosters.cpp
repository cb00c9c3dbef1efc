// The level-up and multiplier wheels, in the base game and in free spins.

#include "TraxSlot.h"

namespace Platform::Games::SL_TRAX {
std::vector<Sprite> TraxSlot::ClimbFrames(int symbol, int level) {
    std::vector<Sprite> frames;
    for (int step = symbol; step <= level; ++step) {
        const std::vector<Sprite> own = Assets::FindSequence(fmt::format("climb/{}", step));
        frames.insert(frames.end(), own.begin(), own.end());
    }
    return frames;
}

BackgroundType TraxSlot::GameScenery() const {
    if (!inFreeSpins) return BackgroundType::Base;
    return Contains(freeSpinType, "BLUE") ? BackgroundType::GoldenFR : BackgroundType::PurpleFR;
}

// The banner's halves slide in to meet at their holders' middles, hold a second and leave to either side.
Routine TraxSlot::BoosterActivatedAnimation() {
    audio->Play("bonusMusic");
    Node& left = *parts.BoosterImage;
    Node& right = *parts.ActivatedImage;
    const Vec2 leftAt = left.Position();
    const Vec2 rightAt = right.Position();
    left.SetActive(true);
    right.SetActive(true);
    Tweens::MoveX(left, 0, 0.5f).SetEase(Ease::OutExpo);
    Tweens::MoveX(right, 0, 0.5f).SetEase(Ease::OutExpo);
    co_await NextFrame();
    audio->Play("booster");
    co_await Wait(1);
    Tweens::MoveX(left, 2173, 0.5f);
    const Ref<Node> leftNode = left;
    const Ref<Node> rightNode = right;
    Tweens::MoveX(right, -2173, 0.5f).OnComplete([leftNode, rightNode, leftAt, rightAt] {
        leftNode->SetPosition(leftAt);
        rightNode->SetPosition(rightAt);
        leftNode->SetActive(false);
        rightNode->SetActive(false);
    });
    co_await NextFrame();
}

// A copy of the picked slot, of its size and text, drops from the rim into the result's window, and the slot fades.
Routine TraxSlot::FlyOut(Node& slot) {
    Label& copy = *parts.MovementImage;
    Node& flier = copy.GetNode();
    const Label& prize = parts.scenery->LabelOf(slot);
    copy.SetText(prize.GetText());
    copy.SetFontSize(prize.FontSize());
    flier.SetSize(prize.GetNode().Size());
    flier.SetWorldPosition(prize.GetNode().WorldPosition());
    const Vec2 home = flier.Position();
    Tweens::Fade(slot.GetOrAdd<CanvasGroup>(), 0, 0.1f);
    flier.SetActive(true);
    co_await Tweens::MoveY(flier, 106, 0.5f).SetEase(Ease::InBack, 2.5f);
    flier.SetActive(false);
    flier.SetPosition(home);
}

Routine TraxSlot::StartLevelBoosterWheelGame(int symbol, LevelUpResponse levelUp, BoosterResponse booster, bool FS) {
    const int level = levelUp.level;
    co_await parts.scenery->SpinTo(std::to_string(level - symbol), 2, 3);
    co_await Wait(2);
    parts.scenery->ShowPointer(false, 0.2f);
    co_await FlyOut(parts.scenery->Picked());
    parts.scenery->Empty(parts.scenery->Picked());
    // The result climbs through the climb frames of every symbol from its own up to the level's, each frame for
    // 1/24 s, and then stands as the level's symbol.
    audio->Play("levelUp");
    co_await reels->At({0, 0}).PlayOnce(ClimbFrames(symbol, level));
    ShowResult(level);
    co_await Wait(2);
    const double payout = SymbolPay(level);
    if (booster.type != "NONE") {
        // The level's win shows but is not credited: the booster multiplies it.
        TotalWinningsAnimation(payout, false);
        co_await Wait(2);
        CloseSlotWinningsUI(false);
        parts.scenery->SwitchBG(BackgroundType::OrangeFR, booster.multipliers, "MULTIPLIER");
        co_await Wait(0.2);
        co_await BoosterActivatedAnimation();
        WinningsTextAnimation(0);
        co_await StartMultiplierWheelGame(payout, booster, FS);
        co_return;
    }
    parts.scenery->SwitchBG(GameScenery());
    audio->Play(FS ? "freeSpinMusic" : "music");
    co_await PlayWinningsAnimation(payout);
    if (FS) FreeSpinWinningsTextAnimation(payout);
    else BalanceAddition(payout);
    TotalWinningsAnimation(payout, true);
    co_await Wait(2);
    if (!FS) EndFeature();
}

// Each multiplier of the list in turn, and with "EXHAUSTIVE" one more spin onto an empty slot: every multiplier adds
// the base win times itself. The round closes after the list's last place, whatever the values.
Routine TraxSlot::StartMultiplierWheelGame(double basePayout, BoosterResponse booster, bool FS) {
    multiplierWinnings = 0;
    const bool exhaustive = booster.type == "EXHAUSTIVE";
    const int spins = exhaustive ? int(booster.multipliers.size()) : std::min<int>(1, int(booster.multipliers.size()));
    for (int index = 0; index < spins; ++index) {
        TotalWinningsAnimation(basePayout, false);
        co_await parts.scenery->SpinTo(std::to_string(booster.multipliers.at(index)), 2, 3);
        co_await Wait(2);
        Node& slot = parts.scenery->Picked();
        parts.scenery->ShowPointer(false, 0.2f);
        const int multiplier = ParseInt(slot.Name()).value_or(0);
        co_await FlyOut(slot);
        // The window's amount clears, and the multiplier bursts in the window with a pop.
        Label& text = *parts.SlotWinnings_Text;
        Node& amount = text.GetNode();
        amount.GetOrAdd<CanvasGroup>().alpha = 0;
        co_await Blast();
        parts.scenery->Empty(slot);
        const double win = basePayout * multiplier;
        multiplierWinnings += win;
        text.SetText(Money(Cents(win)));
        amount.SetScale(1);
        Tweens::Fade(amount.GetOrAdd<CanvasGroup>(), 1, 0.3f);
        co_await Wait(2);
        // The amount drops to -367; once it is below 299 it shrinks away and the bar's win counts on by it.
        const Vec2 home = amount.Position();
        const double total = Cents(multiplierWinnings);
        co_await Tweens::MoveY(amount, -367, 0.5f).OnUpdate([this, &amount, total, passed = false]() mutable {
            if (passed || amount.Position().y >= 299) return;
            passed = true;
            CloseSlotWinningsUI(true);
            WinningsTextAnimation(total);
        });
        amount.SetPosition(home);
        co_await Wait(0.5);
        if (exhaustive) co_await Wait(1);
    }
    if (exhaustive) {
        co_await parts.scenery->SpinTo("-1", 2, 3);
        co_await Wait(2);
        parts.scenery->ShowPointer(false, 0.2f);
        controls.TotalWin_text->SetText("0");
        parts.scenery->FadeOutChildren();
        co_await Wait(1.5);
    }
    co_await CloseBoosterRound(multiplierWinnings, FS);
}

WaitUntil TraxSlot::Blast() {
    ImageAnimation& blast = *parts.BlastImageAnimation;
    blast.GetNode().SetActive(true);
    blast.StartAnimation();
    audio->Play("pop");
    const int last = int(blast.textureArray.size()) - 1;
    return WaitUntil([shown = Ref<ImageAnimation>(blast), last] {
        if (shown && shown->CurrentFrame() != last) return false;
        if (shown) {
            shown->StopAnimation();
            shown->GetNode().SetActive(false);
        }
        return true;
    });
}

Routine TraxSlot::CloseBoosterRound(double won, bool FS) {
    parts.scenery->SwitchBG(GameScenery());
    co_await PlayWinningsAnimation(won);
    if (FS) FreeSpinWinningsTextAnimation(won);
    else BalanceAddition(won);
    // The credit counts on as the round closes: the top panel and the music come back a frame after it starts.
    TotalWinningsAnimation(won, true);
    co_await NextFrame();
    audio->Play(FS ? "freeSpinMusic" : "music");
    if (!FS) EndFeature();
}

} // namespace Platform::Games::SL_TRAX
