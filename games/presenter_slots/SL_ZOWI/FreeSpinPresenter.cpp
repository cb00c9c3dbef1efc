#include "FreeSpinPresenter.h"
#include "Flourishes.h"

#include "kit/presenter_slot/Screens.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_ZOWI {

using Presenter::Card, Presenter::MainButton;

FreeSpinPresenter::FreeSpinPresenter(const Slot::Client& client, Presenter::SlotView& reels)
    : Presenter::FreeSpinPresenter(client, reels) {
    popup = Backdrop(*client.celebrations, "FreeSpinsPopup");
    Node& card = Card(*popup, "Card", {900, 560});
    Title(card, "Title", {.at = {0, 180}, .size = {800, 110}, .text = "FREE SPINS", .fontSize = 100});
    countText = SpriteDigits(Title(card, "Count", {.at = {0, 20}, .size = {600, 190}, .fontSize = 170}), "digits");
    triggeredSkeletal = Mascot(card, 330);
    startButton = MainButton(card, "Start", {0, -190}, "START");
    startButton->onClick.Add(this, [this] { pressed = true; });
    popup->SetActive(false);

    congratulations = Backdrop(*client.celebrations, "Congratulations");
    Node& end = Card(*congratulations, "Card", {940, 560});
    Title(end, "Title", {.at = {0, 190}, .size = {860, 110}, .text = "CONGRATULATIONS", .fontSize = 92});
    Title(end, "Caption",
          {.at = {0, 90}, .size = {700, 70}, .text = "TOTAL WIN", .fontSize = 56, .color = Color::White});
    totalText = SpriteDigits(Title(end, "Amount", {.at = {0, -30}, .size = {820, 170}, .fontSize = 150}), "digits");
    congratsSkeletal = Mascot(end, 320);
    collectButton = MainButton(end, "Collect", {0, -200}, "COLLECT");
    collectButton->onClick.Add(this, [this] { OnCollectPressed(); });
    // A tap on the amount collects it too, while Collect would.
    totalText.GetLabel().raycastTarget = true;
    totalText.GetLabel().GetNode().Add<PointerEvents>().onClick.Add(this, [this] { OnCollectPressed(); });
    congratulations->SetActive(false);

    // Each black screen takes every press while it shows.
    catTransitionBlackScreen = Group(*client.celebrations, "CatTransitionBlackScreen");
    Panel(*catTransitionBlackScreen, "Black", {.anchor = Anchor::Fill, .fill = Color::Black, .blocksInput = true});
    transitionSkeletal = Paws(*catTransitionBlackScreen);
    catTransitionBlackScreen->SetActive(false);

    catCarTransitionBlackScreen = Group(*client.celebrations, "CatCarTransitionBlackScreen");
    Panel(*catCarTransitionBlackScreen, "Black", {.anchor = Anchor::Fill, .fill = Color::Black, .blocksInput = true});
    catCarRoot = catCarTransitionBlackScreen->AddChild("CatCar", {.size = {620, 620}});
    catCar = catCarRoot->Add<RigGraphic>(Assets::FindRig("cat-car"));
    catCarRoot->SetActive(false);
    catCarTransitionBlackScreen->SetActive(false);

    counter = Presenter::BuildGameCounter(client, "FreeSpinsCounter", "FREE SPINS");
}

void FreeSpinPresenter::OnCollectPressed() {
    if (pressed || !collectButton->IsInteractable()) return;
    Log::Info("[FreeSpins] OnCollectPressed called!");
    pressed = true;
}

void FreeSpinPresenter::CancelImmediate() {
    StopAllRoutines();
    for (const Ref<Node>& node :
         {popup, congratulations, catTransitionBlackScreen, catCarTransitionBlackScreen, catCarRoot}) {
        Tweens::Kill(*node);
        node->SetActive(false);
    }
    counter.root->SetActive(false);
    client.logo->SetActive(true);
    if (freeBackdrop) freeBackdrop->SetActive(false);
    for (const Ref<RigGraphic>& rig : {transitionSkeletal, triggeredSkeletal, congratsSkeletal, catCar}) {
        rig->ClearTracks();
        rig->SetToSetupPose();
    }
}

Routine FreeSpinPresenter::WaitForButton(Button& button) {
    pressed = false;
    button.SetInteractable(true);
    co_await WaitUntil([this] { return pressed; });
    button.SetInteractable(false);
    sound.PlayButton();
}

void FreeSpinPresenter::SwitchLook(bool toFree) {
    if (freeBackdrop) freeBackdrop->SetActive(toFree);
    counter.root->SetActive(toFree);
    client.logo->SetActive(!toFree);
    toFree ? sound.PlayFreeSpinBg() : sound.PlayMainBg();
}

Routine FreeSpinPresenter::FadeOut(Node& blackScreen) {
    co_await Tweens::Fade(blackScreen, 0, blackScreenFadeOutDuration);
    blackScreen.SetActive(false);
}

/// Paws sweep over a black screen; the free look is there when it lifts.
Routine FreeSpinPresenter::Transition() {
    Node& black = *catTransitionBlackScreen;
    Tweens::Kill(black);
    black.SetActive(true);
    Tweens::Fade(black, 1, 0);
    client.audio->Play("transition");
    PlayFromStart(*transitionSkeletal, "animation");
    co_await Wait(LengthOf(*transitionSkeletal, "animation", transitionSeconds));
    reels->StopWins();
    SwitchLook(true);
    co_await FadeOut(black);
}

/// The cat's taxi drives across a black screen, behind which the base look comes back part of the way through.
Routine FreeSpinPresenter::PlayCatCar() {
    Node& black = *catCarTransitionBlackScreen;
    Tweens::Kill(black);
    black.SetActive(true);
    Tweens::Fade(black, 1, 0);
    // The round is over: its counter goes with it.
    counter.root->SetActive(false);
    Node& car = *catCarRoot;
    car.SetActive(true);
    PlayFromStart(*catCar, "animation");
    client.audio->Play("cat-car");
    // The crossing lasts as long as the taxi's animation; the base look comes back at the set share of the set
    // duration, whatever the animation's own length, and never after the taxi has gone.
    const float crossing = LengthOf(*catCar, "animation", catCarDuration);
    const float switchAt = std::min(std::max(catCarDuration * catCarBackgroundSwitchAt, 0.0f), crossing);
    if (switchAt > 0) co_await Wait(switchAt);
    SwitchLook(false);
    co_await Wait(crossing - switchAt);
    car.SetActive(false);
    co_await FadeOut(black);
}

Routine FreeSpinPresenter::Announce(int spins) {
    // The golden cats that won them play once first, and stay lit over the dark grid until the free look comes.
    if (game) co_await reels->PlayTriggerAnimation(game->scatterSymbolId, "scatter-trigger", true);
    countText.SetText(std::to_string(spins));
    popup->SetActive(true);
    Log::Info("[FreeSpins] ShowTriggeredPopup activated! popup.activeInHierarchy={0}", popup->IsActive());
    PlayFromStart(*triggeredSkeletal, "Pop_Up");
    PopIn(*popup, 1, 0.3f);
    co_await WaitForButton(*startButton);
    sound.PlayFreeSpinRewarded();
    // The cat bows out before the popup goes.
    PlayFromStart(*triggeredSkeletal, "End");
    co_await Wait(LengthOf(*triggeredSkeletal, "End", 0));
    popup->SetActive(false);
    ShowCount(0, spins);
    co_await Transition();
}

Routine FreeSpinPresenter::Conclude(double totalWin, int) {
    // A small total counts with more decimals, so that it is seen to move.
    int decimals = SpriteNumberFormatter::DecimalsUsed(totalWin, congratsMaxDecimals);
    while (decimals < congratsMaxDecimals && totalWin * std::pow(10, decimals) < 30) ++decimals;
    Node& amount = totalText.GetLabel().GetNode();
    Tweens::Kill(amount);
    amount.SetScale(1);
    totalText.SetText(FormatFixed(0, decimals));
    congratulations->SetActive(true);
    PlayFromStart(*congratsSkeletal, "Pop_Up", "Loop");
    PopIn(*congratulations, 1, 0.3f);
    sound.PlayCongratulations();
    // The total counts up for 3 s; a collect on the way shows it whole at once.
    pressed = false;
    collectButton->SetInteractable(true);
    const double start = Clock::Time();
    while (!pressed) {
        const double share = std::min((Clock::Time() - start) / congratulationsCount, 1.0);
        totalText.SetText(FormatFixed(totalWin * share, decimals));
        co_await NextFrame();
    }
    collectButton->SetInteractable(false);
    sound.PlayButton();
    reels->StopWin();
    totalText.SetText(FormatFixed(totalWin, decimals));
    // The cat bows out as the total shrinks away.
    PlayFromStart(*congratsSkeletal, "End");
    co_await Tweens::Scale(amount, 0, LengthOf(*congratsSkeletal, "End", congratsEndDuration)).SetEase(Ease::InBack);
    congratulations->SetActive(false);
    co_await PlayCatCar();
}

} // namespace Platform::Games::SL_ZOWI
