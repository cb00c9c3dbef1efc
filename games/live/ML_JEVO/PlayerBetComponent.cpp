/*
 * Keeps a stack of bets and draws each as a chip, with their sum on a plate. The bet list and the
 * chip list run in parallel: the bet at index i shows on the chip at index i, so adding and
 * removing work only at the end. Initialize must come before the first bet, because it fills in
 * the sprites, the chip list and the resting places. The node switches itself on with the first
 * chip and off when the last bet goes.
 */
#include "PlayerBetComponent.h"
#include "GameUtilities.h"

namespace Platform::Games::ML_JEVO {

namespace {
// These chips are reused from round to round; a seventh bet gets a chip of its own, named
// "ExtraChip6".
constexpr int InitialChipCount = 6;
}

PlayerBetComponent& PlayerBetComponent::Build(Node& parent, std::string name, const StakeLook& look) {
    const float chipSize = look.chipSize;
    Node& node = parent.AddChild(std::move(name), {.size = {chipSize, chipSize}});
    PlayerBetComponent& stack = node.Add<PlayerBetComponent>();
    stack.chipSize = chipSize;
    stack.randomOffsetRange = look.scatter;
    // A little tower: each initial chip rests a few units above the one before.
    for (int i = 0; i < InitialChipCount; ++i) {
        Chip& chip = Chip::Build(node, "Chip" + std::to_string(i), chipSize, true);
        // At a chip size of 64 the step is 5.12 units, so the sixth chip rests at 25.6. Initialize
        // reads these positions back as the landing places.
        chip.GetNode().SetPosition({0, float(i) * chipSize * 0.08f});
        stack.initialChips.push_back(chip);
    }
    Node& plate = Panel(node, "Plate",
                        {.at = look.plateAt,
                         .size = look.plateSize,
                         .fill = Gradient(Rgb(0x1b1826, 0.9f)),
                         .radius = look.plateSize.y / 2,
                         .border = Gradient(Rgb(0xf5cf6b)),
                         .borderWidth = 2});
    stack.betAmountBackground = plate;
    stack.totalBetAmountText =
        Text(plate, "Total",
             {.anchor = Anchor::Fill,
              .size = {-10, -4},
              .style = TextStyle{.font = Font::Bold, .size = look.textSize, .color = Rgb(0xffe9a8)}});
    node.SetActive(false);
    return stack;
}

// The plate's scale is kept as the base for every later swell and pop. Without a plate at this
// moment the flag stays false: SwellPlate then does nothing and the pop works from a scale of 1.
void PlayerBetComponent::Awake() {
    if (betAmountBackground) {
        originalBackgroundScale = betAmountBackground->Scale();
        hasStoredOriginalScale = true;
    }
}

void PlayerBetComponent::OnEnable() {
    // The flag is used up here, so it silences one activation only: the one AddChip causes when it
    // shows a hidden stack.
    if (std::exchange(suppressNextPop, false)) return;
    if (betAmountBackground) popLater = After(this, 0, [this] { TriggerPopAnimation(); }, TimeBase::Real);
}

// The tweens' callbacks hold `this` and the chips' nodes, so they must not outlive the component.
void PlayerBetComponent::OnDestroy() {
    countingTween.Kill();
    scaleTween.Kill();
    popSequence.Kill();
    for (const Ref<Chip>& chip : allChips) {
        if (chip) Tweens::Kill(chip->GetNode());
    }
}

void PlayerBetComponent::Initialize(std::vector<std::string> sprites, const std::vector<double>* chipValues) {
    chipSprites = std::move(sprites);
    UpdateChipValues(chipValues);
    allChips.clear();
    initialChipFinalPositions.clear();
    for (const Ref<Chip>& chip : initialChips) {
        // Skipping a null chip in both lists at once keeps their indices aligned. The positions
        // come from the nodes, so the chips must be at rest when this runs.
        if (!chip) continue;
        allChips.push_back(chip);
        initialChipFinalPositions.push_back(chip->GetNode().Position());
    }
    Clear();
}

void PlayerBetComponent::UpdateChipValues(const std::vector<double>* chipValues) {
    // Null keeps the values from before; AddBetFromServer breaks its amounts down with them.
    if (chipValues) availableChipValues = *chipValues;
}

void PlayerBetComponent::Clear() {
    countingTween.Kill();
    scaleTween.Kill();
    popSequence.Kill();
    isAnimatingWin = false;
    bets.clear();
    totalBetAmount = 0;
    for (std::size_t i = 0; i < allChips.size(); ++i) {
        if (!allChips[i]) continue;
        Tweens::Kill(allChips[i]->GetNode());
        // Chips past the recorded resting places are the extra ones. After eight bets on six
        // initial chips, those at 6 and 7 are destroyed and the list shrinks back to six.
        if (i >= initialChipFinalPositions.size()) allChips[i]->GetNode().Destroy();
    }
    if (allChips.size() > initialChipFinalPositions.size()) allChips.resize(initialChipFinalPositions.size());
    for (const Ref<Chip>& chip : allChips) {
        if (!chip) continue;
        // A tween killed halfway leaves its chip at an odd scale, which the next bet would
        // otherwise inherit.
        chip->GetNode().SetScale(1);
        chip->SetActive(false);
    }
    HideEmpty();
}

void PlayerBetComponent::HideEmpty() {
    if (hasStoredOriginalScale && betAmountBackground) {
        Tweens::Kill(*betAmountBackground);
        betAmountBackground->SetScale(originalBackgroundScale);
    }
    // If a parent was inactive, OnEnable may not have used the flag up; left set, it would swallow
    // a later pop.
    suppressNextPop = false;
    if (totalBetAmountText) totalBetAmountText->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void PlayerBetComponent::AddBet(double amount, int chipIndex) { AddChip(amount, chipIndex, false); }

void PlayerBetComponent::AddBetFromServer(double amount) {
    if (amount <= 0) return;
    // Each item of the combination becomes a bet of its own, so one confirmed amount can take
    // several RemoveLastBet calls to undo. RemoveLastAmount does that in one go.
    for (const ChipCombinationItem& item : GameUtilities::FindChipCombination(amount, availableChipValues))
        AddChip(item.amount, item.chipIndex, false);
}

void PlayerBetComponent::AddChip(double amount, int chipIndex, bool skipRefresh) {
    // An index without a sprite adds neither a bet nor an amount, so the total always matches the
    // recorded bets.
    if (chipIndex < 0 || chipIndex >= int(chipSprites.size())) return;
    bets.push_back({amount, chipIndex});
    totalBetAmount += amount;
    const std::size_t i = bets.size() - 1;
    Ref<Chip> chip;
    // Extra chips stay in the list, hidden, after RemoveLastBet, so this also finds them again
    // before a new one is built.
    if (i < allChips.size()) {
        chip = allChips[i];
    } else {
        chip = Chip::Build(GetNode(), "ExtraChip" + std::to_string(i), chipSize, true);
        allChips.push_back(chip);
        // Extra chips lie below the plate.
        if (betAmountBackground) betAmountBackground->SetAsLastSibling();
    }
    if (chip) {
        Vec2 target{};
        if (i < initialChipFinalPositions.size()) {
            target = initialChipFinalPositions[i];
        } else {
            // An extra chip lands near a randomly picked initial one, by default up to 10 units to
            // the side and 13 up or down.
            if (!initialChipFinalPositions.empty()) target = Random::Pick(initialChipFinalPositions);
            target += Vec2(Random::Range(-randomOffsetRange.x, randomOffsetRange.x),
                           Random::Range(-randomOffsetRange.y, randomOffsetRange.y));
        }
        chip->SetSprite(chipSprites[std::size_t(chipIndex)]);
        chip->SetAmount(GameUtilities::FormatCurrency(amount));
        chip->SetActive(true);
        Node& node = chip->GetNode();
        node.SetPosition({target.x, dropStartY});
        // A reused chip may still be moving from an earlier bet; its old tweens must end before
        // the new ones start.
        Tweens::Kill(node);
        // By default the chip swells to 1.15 within 0.15 s, keeps that size until it lands at 0.4
        // s and is back to 1 at 0.55 s.
        Tweens::Move(node, target, dropDuration).SetEase(Ease::OutBounce).OnComplete([&node, this] {
            Tweens::Scale(node, 1.f, popDuration).SetEase(Ease::InBack);
        });
        Tweens::Scale(node, popScale, popDuration).SetEase(Ease::OutBack);
    }
    // This has to be checked before SetActive, which may run OnEnable and read the flag.
    if (!GetNode().IsActiveSelf()) suppressNextPop = true;
    GetNode().SetActive(true);
    if (totalBetAmountText) totalBetAmountText->GetNode().SetActive(true);
    if (!skipRefresh) RefreshTotal();
}

void PlayerBetComponent::RefreshTotal() {
    // During a win count the label belongs to the tween, and a refresh would make the number jump
    // back to the stake.
    if (!isAnimatingWin && totalBetAmountText && !bets.empty())
        totalBetAmountText->SetText(GameUtilities::FormatCurrency(totalBetAmount));
}

void PlayerBetComponent::RemoveLastBet() {
    if (bets.empty()) return;
    totalBetAmount -= bets.back().amount;
    bets.pop_back();
    // After the pop, the size is the index of the bet just removed, and so of its chip.
    const std::size_t i = bets.size();
    if (i < allChips.size() && allChips[i]) {
        Tweens::Kill(allChips[i]->GetNode());
        allChips[i]->GetNode().SetScale(1);
        allChips[i]->SetActive(false);
    }
    RefreshTotal();
    if (bets.empty()) HideEmpty();
}

void PlayerBetComponent::RemoveLastAmount(double amount) {
    double removed = 0;
    // The 0.01 absorbs rounding in sums of doubles. For 15 with 10 and then 5 on top, the 5 goes,
    // then the 10, and 15 ends the loop. Chips go whole, never in part.
    while (!bets.empty() && removed < amount - 0.01) {
        removed += bets.back().amount;
        RemoveLastBet();
    }
}

void PlayerBetComponent::AnimateWinWithRatio(double ratio) {
    if (!totalBetAmountText || ratio <= 0 || totalBetAmount <= 0) return;
    // Only the label changes: a stake of 100 at ratio 2 counts from 100 to 300, while GetTotalBet
    // still returns 100.
    CountUp(totalBetAmount, totalBetAmount + totalBetAmount * ratio);
}

void PlayerBetComponent::CountUp(double from, double to) {
    countingTween.Kill();
    isAnimatingWin = true;
    totalBetAmountText->SetText(GameUtilities::FormatCurrency(from));
    // The tolerance grows with the target, about 0.0003 at 300. Nearly equal ends skip the count
    // but still swell the plate.
    if (std::abs(float(from) - float(to)) <= 1e-6f * std::max(1.f, std::abs(float(to)))) {
        totalBetAmountText->SetText(GameUtilities::FormatCurrency(to));
        SwellPlate();
        isAnimatingWin = false;
        return;
    }
    // Whole numbers run up to the rounded-down target, and the exact one is written at the end:
    // for 29.5 the count stops at 29, then shows 29.5.
    countingTween = Tweens::Number(this, float(from), std::floor(float(to)), countingDuration,
                                   [this](double value) {
                                       totalBetAmountText->SetText(GameUtilities::FormatCurrency(std::floor(value)));
                                   })
                        .SetEase(countingEase)
                        .SetRealTime()
                        .OnComplete([this, to] {
                            totalBetAmountText->SetText(GameUtilities::FormatCurrency(to));
                            isAnimatingWin = false;
                        });
    SwellPlate();
}

void PlayerBetComponent::SwellPlate() {
    if (!betAmountBackground || !hasStoredOriginalScale) return;
    scaleTween.Kill();
    Node& plate = *betAmountBackground;
    // Starting from the stored scale keeps an interrupted swell from adding to the next. The three
    // parts share the counting time: of 1.5 s, 0.9 s grow, 0.15 s hold and 0.45 s shrink.
    plate.SetScale(originalBackgroundScale);
    scaleTween =
        Tweens::Sequence(plate)
            .Append(Tweens::Scale(plate, originalBackgroundScale * maxBackgroundScale, 0.6f * countingDuration)
                        .SetEase(Ease::OutQuad))
            .AppendInterval(0.1f * countingDuration)
            .Append(Tweens::Scale(plate, originalBackgroundScale, 0.3f * countingDuration).SetEase(Ease::InQuad));
}

void PlayerBetComponent::TriggerPopAnimation() {
    if (!betAmountBackground) return;
    popSequence.Kill();
    Node& plate = *betAmountBackground;
    // With the defaults the plate reaches 1.2 times its base in 0.3 s and returns in 0.21 s.
    const Vec2 base = hasStoredOriginalScale ? originalBackgroundScale : Vec2(1);
    plate.SetScale(base);
    popSequence = Tweens::Sequence(plate)
                      .Append(Tweens::Scale(plate, base * popInScale, popInDuration).SetEase(popEase))
                      .Append(Tweens::Scale(plate, base, 0.7f * popInDuration).SetEase(Ease::InBack));
}

} // namespace Platform::Games::ML_JEVO
