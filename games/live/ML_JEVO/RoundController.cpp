/*
 * Builds the shaker, its dice and the result panel, then moves them through a round on calls from
 * outside and callbacks from the dice box. `currentDiceResult` ties the steps together:
 * `StoreDiceResult` fills it, the dice, their sounds and the panel stay away while it is empty,
 * and `ClearRoundDisplay` empties it again. A result must therefore be stored before
 * `EnableAndSetupDice` or `OnResultShouldShow` can have an effect. Hooks to the table and timer
 * may be unset and are tested before use.
 */
#include "RoundController.h"
#include "AudioManager.h"

namespace Platform::Games::ML_JEVO {

namespace {
// Base and lid share this square, so that their pictures line up as one box.
constexpr float boxSide = 460;

Image& Die(Node& parent, std::string name, const Sprite& face) {
    return Picture(parent, std::move(name), {.size = {58, 58}, .sprite = face});
}
} // namespace

RoundController::RoundController(Node& box, Node& panel) {
    // Face n lies at index n - 1, which `EnableAndSetupDice` relies on.
    for (int face = 1; face <= 6; ++face) DiceSprites.push_back(Assets::GetSprite(fmt::format("dice/{}", face)));

    Image& glow = Picture(box, "DiscoLight",
                          {.at = {0, -40},
                           .size = {boxSide * 1.4f, boxSide * 1.1f},
                           .sprite = "fx/glow",
                           .color = {1, 0.2f, 0.2f, 0.7f},
                           .blend = Blend::Additive});
    glow.GetNode().Add<DiscoLightController>().light = glow;
    Image& base = Picture(box, "Base", {.size = {boxSide, boxSide}, .sprite = "box/closed"});
    // Created between base and lid, so the dice are drawn over the one and covered by the other.
    DiceContainer = Group(box, "Dice", {.at = {0, -boxSide * 0.19f}, .size = {240, 120}});
    for (std::size_t die = 0; die < 3; ++die)
        diceImages[die] = Die(*DiceContainer, fmt::format("Die{}", die + 1), DiceSprites[die]);
    Node& lid = Group(box, "Lid", {.size = {boxSide, boxSide}});
    Image& top = Picture(lid, "Dome", {.anchor = Anchor::Fill, .sprite = "box/dome"});
    // Places are relative to the centre of `DiceContainer`; a small random shift and turn are
    // added when one is used.
    dicePositionSets = {{{-54, 6}, {50, 2}, {0, -22}},
                        {{-44, -16}, {0, 16}, {48, -10}},
                        {{-60, -4}, {-4, -24}, {58, 10}},
                        {{-26, 14}, {36, 18}, {6, -26}}};

    diceBoxAnimController = box.Add<DiceBoxAnimationController>();
    DiceBoxAnimationController& diceBox = *diceBoxAnimController;
    diceBox.baseImage = base;
    diceBox.topImage = top;
    diceBox.topLayerContainer = lid;
    diceBox.diceContainer = DiceContainer;
    diceBox.shakeSequence = Assets::FindSequence("box/shake");
    diceBox.idleSequence = Assets::FindSequence("box/idle");
    diceBox.zoomInSequence = Assets::FindSequence("box/zoom");
    diceBox.openCloseBaseSequence = Assets::FindSequence("box/open-base");
    diceBox.openCloseTopSequence = Assets::FindSequence("box/open-top");
    diceBox.boxOpenSoundFrame = 2;
    diceBox.boxCloseSoundFrame = 70;
    // The callbacks capture `this`, so this controller must live for as long as the dice box can
    // call them.
    diceBox.SetDiceShowCallback([this] { OnAnimationShowDice(); });
    diceBox.SetDiceHideCallback([this] { OnAnimationHideDice(); });
    diceBox.SetAnimationCycleCompleteCallback([this] { OnAnimationCycleComplete(); });

    // On the timer's banner, which it covers whole.
    ResultPanel = Panel(panel, "ResultPanel",
                        {.at = {0, -185},
                         .size = {460, 96},
                         .fill = Rgb(0x1e0b0e),
                         .radius = 48,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 3});
    // A radius of half the side makes the plate a circle, and the sum is centred on the same
    // point.
    Panel(*ResultPanel, "SumPlate", {.at = {-150, 0}, .size = {84, 84}, .fill = Rgb(0xf4f1ea), .radius = 42});
    Sum_Text = Title(*ResultPanel, "Sum", {.at = {-150, 0}, .size = {72, 60}, .fontSize = 54});
    // Small and big share one place, as do odd and even further right, so at most one of each pair
    // may be active.
    SmallImage =
        Picture(*ResultPanel, "Small", {.at = {-10, 0}, .size = {150, 64}, .sprite = "result/small"}).GetNode();
    BigImage = Picture(*ResultPanel, "Big", {.at = {-10, 0}, .size = {150, 64}, .sprite = "result/big"}).GetNode();
    OddImage = Picture(*ResultPanel, "Odd", {.at = {135, 0}, .size = {120, 56}, .sprite = "result/odd"}).GetNode();
    EvenImage = Picture(*ResultPanel, "Even", {.at = {135, 0}, .size = {120, 56}, .sprite = "result/even"}).GetNode();
    // The group's alpha fades the panel together with its plate, sum and badges.
    ResultPanelAlphaGroup = ResultPanel->GetOrAdd<CanvasGroup>();

    DiceContainer->SetActive(false);
    ResultPanelAlphaGroup->alpha = 0;
    ResultPanel->SetActive(false);
}

void RoundController::StartRound(const RoundStartData& round) {
    // Runs first, so that the last round's dice, panel and highlights are gone before the new
    // cycle and countdown start.
    JoinActiveRound(round.roundId, round.bettingEndTime);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayRoundStart();
    if (diceBoxAnimController)
        diceBoxAnimController->StartAnimationCycleWithServerSync(round.startedAt, round.bettingEndTime,
                                                                 round.serverTime);
    if (updateBettingTimerFromServer) updateBettingTimerFromServer(round.bettingEndTime, round.serverTime);
}

void RoundController::JoinActiveRound(const std::string& roundId, std::int64_t) {
    currentRoundId = roundId;
    // Stays set until the dice box reports the end of its cycle; `UpdateTimer` drops ticks outside
    // that span.
    isRoundActive = true;
    currentDiceResult.reset();
    ClearRoundDisplay();
    if (clearAllWinHighlights) clearAllWinHighlights();
}

void RoundController::SyncAnimationToPhase(const std::string& phase, std::int64_t timeToNextRound,
                                           std::int64_t serverTime) {
    if (diceBoxAnimController) diceBoxAnimController->SyncToPhaseOnJoin(phase, timeToNextRound, serverTime);
}

void RoundController::ClearRoundDisplay() {
    // A fade still running would go on writing alpha over the zero set below.
    resultPanelFadeTween.Kill();
    DiceContainer->SetActive(false);
    ResultPanelAlphaGroup->alpha = 0;
    ResultPanel->SetActive(false);
    for (const Ref<Node>& badge : {SmallImage, BigImage, OddImage, EvenImage}) badge->SetActive(false);
    // With the result gone, a late call to show the dice or the panel does nothing until the next
    // one is stored.
    currentDiceResult.reset();
}

void RoundController::OnBettingLockedByServer() {
    if (disableBetting) disableBetting();
    if (diceBoxAnimController) diceBoxAnimController->OnBettingLocked();
}

void RoundController::StoreDiceResult(const DiceResultData& result) {
    // Stored before the reveal, so that the box's show callback finds it.
    currentDiceResult = result;
    // Closes betting here as well, so a result that arrives without an earlier lock still ends the
    // bets.
    if (disableBetting) disableBetting();
    if (diceBoxAnimController) diceBoxAnimController->RevealDiceResult();
}

void RoundController::UpdateTimer(int seconds) {
    if (isRoundActive && updateBettingTimer) updateBettingTimer(seconds);
}

void RoundController::EnableAndSetupDice() {
    if (!currentDiceResult) return;
    // Also opens the way for `OnAnimationShowDice`, which ignores the box's callback while the
    // container is inactive.
    DiceContainer->SetActive(true);
    if (DiceSprites.size() >= 6) {
        const std::array faces{currentDiceResult->dice1, currentDiceResult->dice2, currentDiceResult->dice3};
        // A face outside the sprite list leaves that die with its previous picture.
        for (std::size_t die = 0; die < 3; ++die)
            if (diceImages[die] && faces[die] >= 1 && faces[die] <= int(DiceSprites.size()))
                diceImages[die]->SetSprite(DiceSprites[std::size_t(faces[die] - 1)]);
    }
    ApplyRandomPresetPosition();
    PlayDiceSounds();
}

void RoundController::ApplyRandomPresetPosition() {
    if (dicePositionSets.empty()) {
        Log::Warning("No Dice Position Sets Assigned!");
        return;
    }
    const DicePositionSet& set = Random::Pick(dicePositionSets);
    const std::array places{set.dice1, set.dice2, set.dice3};
    for (std::size_t die = 0; die < 3; ++die) {
        if (!diceImages[die]) continue;
        Node& node = diceImages[die]->GetNode();
        // Computed from the preset and not from the present place, so repeated calls do not drift:
        // with a jitter of 5, a die at (-54, 6) lands between -59 and -49 across and between 1 and
        // 11 up.
        node.SetPosition(places[die] + Vec2{Random::Range(-maxPositionJitter, maxPositionJitter),
                                            Random::Range(-maxPositionJitter, maxPositionJitter)});
        node.SetRotation(Random::Range(-maxRotationOffset, maxRotationOffset));
    }
}

// Reads the result without a test, so callers must check that one is stored, as both do.
void RoundController::PlayDiceSounds() const {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayDiceResultSequence(currentDiceResult->dice1, currentDiceResult->dice2, currentDiceResult->dice3,
                                      diceResultSoundDelay);
}

void RoundController::OnAnimationShowDice() {
    // The box may ask for the dice before there is a result or before they were set up; both cases
    // are ignored.
    if (!currentDiceResult || !DiceContainer->IsActiveSelf()) return;
    ApplyRandomPresetPosition();
    PlayDiceSounds();
}

// Show callbacks after this have no effect until `EnableAndSetupDice` activates the container
// again.
void RoundController::OnAnimationHideDice() { DiceContainer->SetActive(false); }

void RoundController::OnResultShouldShow() {
    if (!currentDiceResult) return;
    const DiceResultData& result = *currentDiceResult;
    // The triple is judged by the dice themselves, whatever `matchSide` says.
    ShowResultPanel(result.sum, result.matchSide, result.dice1 == result.dice2 && result.dice2 == result.dice3);
}

void RoundController::ShowResultPanel(int sum, const std::string& matchSide, bool isTriple) {
    Sum_Text->SetText(std::to_string(sum));
    Sum_Text->SetColor(sum % 2 != 0 ? oddSumColor : evenSumColor);
    // Clears the previous badges; for a triple the side badges then stay off, while parity still
    // shows: 5-5-5 gives 15 and the odd badge alone.
    for (const Ref<Node>& badge : {SmallImage, BigImage, OddImage, EvenImage}) badge->SetActive(false);
    if (!isTriple) {
        // A named side decides before the total does. Without one, 9 shows small and 11 shows big.
        if (!matchSide.empty()) {
            const std::string side = ToLower(matchSide);
            SmallImage->SetActive(side == "small");
            BigImage->SetActive(side == "big");
        } else {
            SmallImage->SetActive(sum >= 4 && sum <= 10);
            BigImage->SetActive(sum >= 11 && sum <= 17);
        }
    }
    (sum % 2 != 0 ? OddImage : EvenImage)->SetActive(true);

    // Set to zero before the panel is activated, so that it does not flash at full strength before
    // the fade.
    ResultPanelAlphaGroup->alpha = 0;
    ResultPanel->SetActive(true);
    resultPanelFadeTween.Kill();
    resultPanelFadeTween =
        Tweens::Fade(*ResultPanelAlphaGroup, 1, resultPanelFadeDuration).SetEase(resultPanelFadeEase).SetRealTime();
    // The wait starts together with the fade in, so with the defaults 0.6 of the 3 seconds go to
    // fading in.
    StartRoutine(HideResultPanelAfter(resultshowtime));
}

Routine RoundController::HideResultPanelAfter(float seconds) {
    co_await Wait(seconds);
    // Ends the fade in if it still runs, so that two fades do not pull the same alpha in opposite
    // directions.
    resultPanelFadeTween.Kill();
    // The panel stays active while it fades and is switched off at the end. The callback uses
    // `this`, which is why `OnDestroy` kills the tween.
    resultPanelFadeTween = Tweens::Fade(*ResultPanelAlphaGroup, 0, resultPanelFadeDuration)
                               .SetEase(resultPanelFadeEase)
                               .SetRealTime()
                               .OnComplete([this] { ResultPanel->SetActive(false); });
}

} // namespace Platform::Games::ML_JEVO
