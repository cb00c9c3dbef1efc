#include "Game.h"

namespace Platform::Games::SL_CK2 {

SlotController::SlotController(Cabinet& cabinet, UIManager& ui) : Row::SlotController(cabinet, ui), game(ui) {
    forthslot = FlipCardMultiplier::Build(*cabinet.reelArea, {440, 0}, {1, 2, 3, 5, 10});
    for (const BonusTile& tile : cabinet.bonusTiles) bonusTiles.push_back(tile.node->Add<BonusDollar>(tile));
    // The reels at rest are lit windows: only the light veil, which a winning reel lifts, lies over the symbols.
    for (Reel& reel : reels) (*reel.window)["Shade"].SetActive(false);
}

void SlotController::ResetForSpin() {
    forthslot->SetNormal();
    // The lock shows for as long as it holds the third reel.
    if (!isThirdRowLocked) ui->Scene().Locked->SetActive(false);
}

SpinOutcome SlotController::ReadResult(const Json& message) {
    SpinOutcome read = ReadSpin(message, payload);
    read.locked = payload.lockActive;
    return read;
}

void SlotController::ShowJackpotValues() {
    // A later init without the features keeps the multipliers of the last that had them: the jackpots are still those
    // of the bet that the bar shows.
    const Json& given = InitialData["features"];
    if (const Result<Features> features = given.As<Features>();
        features && features->bonusFeature.multiplierValues.size() >= 6)
        jackpotMultipliers = features->bonusFeature.multiplierValues;
    else if (!given.IsNull())
        Log::Warning("[SlotController] The init's jackpot multipliers do not read: {}",
                     features ? "fewer than six" : features.Error());
    if (jackpotMultipliers.size() >= 6)
        ui->bonus.SetBonusInit(jackpotMultipliers[3], jackpotMultipliers[4], jackpotMultipliers[5], CurrentBet);
}

Routine SlotController::PresentWinFrame() {
    audio->PlayWLAudio("yellow");
    FullSlotAnim->GetNode().SetActive(true);
    FullSlotAnim->StartAnimation();
    game->SlowScaleStop(*ui->Scene().MainSlotParent, 1.2f, 2);
    co_await Wait(1);
    audio->PlayWLAudio("cards");
    FullSlotAnim->StopAnimation();
    FullSlotAnim->GetNode().SetActive(false);
    forthslot->PlayFlip(payload.appliedMultiplier, [audio = audio] { audio->StopWLAaudio(); });
    co_await Wait(3);
}

void SlotController::MarkOffer(bool isBonus) {
    const Payload offer = BonusPayloadOf<Payload>(isBonus ? BonusData : ResultData);
    reveal.Stop();
    reveal = StartRoutine(RevealBonusTiles(offer.bonusData.rewards, 0.2f));
}

Routine SlotController::RevealBonusTiles(std::vector<Reward> offers, float delayBetween) {
    for (int position = 0; position < int(bonusTiles.size()); position++) {
        BonusDollar& tile = *bonusTiles[position];
        const auto reward = std::ranges::find(offers, position, &Reward::position);
        if (reward == offers.end()) {
            tile.ShowResult(7);
            tile.Highlight->SetActive(false);
        } else if (reward->isLocked) {
            tile.Highlight->SetActive(true);
        } else {
            tile.ShowResult(reward->type == "extraoffer" ? 6 : reward->multiplierIndex);
            audio->PlayWLAudio("yellowbonus");
            tile.Highlight->SetActive(true);
        }
        if (position + 1 < int(bonusTiles.size())) co_await Wait(delayBetween);
    }
    OfferShown();
}

Routine SlotController::BonusEnd() {
    const Payload bonus = BonusPayloadOf<Payload>(BonusData);
    if (bonus.majorWin != 0 || bonus.megaWin != 0 || bonus.minorWin != 0) co_await bonusWinAnimation(bonus);
    else co_await ui->wins.UpdateWinnings(session->ServerBalance(), bonus.winAmount, BonusWin);
    // The jackpots count no balance of their own: the label shows the server's.
    ui->wins.UpdateBalance(session->ServerBalance());
    isBonusdone = true;
    // The win label tells the round's sum; the message line keeps the last pays it told.
    ui->Scene().hud.playerCurrentWinning->SetText(Kit::Row::Plain(payload.winAmount + bonus.winAmount));
    ui->bonus.MoveToSlot();
    ui->Scene().BonusCenterText->SetText(std::string(gameTitle));
}

Routine SlotController::bonusWinAnimation(const Payload& bonus) {
    for (const auto& [type, amount] :
         {std::pair{"major", bonus.majorWin}, {"minor", bonus.minorWin}, {"mega", bonus.megaWin}}) {
        if (amount == 0) continue;
        game->playJackpotAnimation(type, amount);
        co_await Wait(8);
    }
    ui->ToggleWinPopup(false, 0, 0);
}

} // namespace Platform::Games::SL_CK2
