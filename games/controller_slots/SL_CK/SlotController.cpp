/*
 * Fits the kit's row slot to this game's messages and bonus board. ReadResult keeps a spin's
 * payload in a member, and BonusEnd later adds that payload's win to the bonus's own. Offers and
 * the bonus result are parsed into locals, so they leave the spin's payload as it was. The prizes
 * come from the init message instead and are shown for the current bet.
 */
#include "Game.h"

namespace Platform::Games::SL_CK {

SlotController::SlotController(Cabinet& cabinet, UIManager& ui)
    : Row::SlotController(cabinet, ui,
                          {// The stop stands four cells up the strip.
                           .pitch = 327,
                           .stopTarget = 1308,
                           .columns = {-290, 0, 290}},
                          {.popupWait = 1}),
      game(ui) {
    // One pay line, without its glow.
    Redline2->GetNode().SetActive(false);
    // The node has to be hidden first, since this drops the reference to it.
    Redline2 = nullptr;
}

void SlotController::ResetForSpin() { ui->Scene().Locked->SetActive(false); }

SpinOutcome SlotController::ReadResult(const Json& message) {
    SpinOutcome read = ReadSpin(message, payload);
    // The lock travels under this game's own field name, so it is copied into the outcome by hand.
    read.locked = payload.isMultiplierLocked;
    return read;
}

void SlotController::ShowJackpotValues() {
    // A later init without the settings keeps the multipliers of the last that had them: the prizes on the board are
    // still those of the bet that the bar shows.
    if (const Result<Features> features = InitialData["features"].As<Features>();
        features && features->bonusSettings.multipliers.size() >= 11)
        bonusMultipliers = features->bonusSettings.multipliers;
    // Until an init has brought at least eleven multipliers, the board is left as it is.
    if (bonusMultipliers.size() < 11) return;
    // All but the last three are the cards' prizes; the last three the jackpots.
    game->SetCardPrizes({bonusMultipliers.begin(), bonusMultipliers.end() - 3}, CurrentBet);
    // Of eleven values, 0 to 7 are the cards' prizes, 8 the mini, 9 the minor and 10 the major;
    // the call takes the major first.
    ui->bonus.SetBonusInit(bonusMultipliers[10], bonusMultipliers[8], bonusMultipliers[9], CurrentBet);
}

void SlotController::PopulateAnimationSprites(int reel, int value) {
    ImageAnimation& animation = *reels.at(reel).stopAnim;
    animation.textureArray.clear();
    animation.AnimationSpeed = 8;
    // The lists stand one place round from the values: 1 picks Symbol2, 4 picks Symbol5 and 5
    // picks Symbol1.
    const std::array<const std::vector<Sprite>*, 5> lists{&Symbol2, &Symbol3, &Symbol4, &Symbol5, &Symbol1};
    if (value >= 1 && value <= 5)
        animation.textureArray.insert(animation.textureArray.end(), lists[value - 1]->begin(), lists[value - 1]->end());
    animation.AnimationSpeed = float(animation.textureArray.size()) - 5;
    if (value >= 0 && value < int(Slot_Sprites.size())) reels.at(reel).stop->SetSprite(Slot_Sprites[value]);
}

void SlotController::StartborderAnimation() {
    for (int index = 0; index < int(reels.size()); index++) {
        // A blank, value 0, gets no border: the values 3, 0, 3 light the first and third reels.
        if (outcome.values[index] == 0) continue;
        reels[index].border->GetNode().SetActive(true);
        reels[index].border->StartAnimation();
    }
}

void SlotController::OpenBonus() {
    ui->bonus.MoveToBonus();
    count = 0;
    ui->bonus.BonusButtonToggle(true);
}

void SlotController::MarkOffer(bool isBonus) {
    // An offer shown during the bonus is read from BonusData, one that came with the spin from
    // ResultData.
    const Payload offer = BonusPayloadOf<Payload>(isBonus ? BonusData : ResultData);
    const Cabinet& scene = ui->Scene();
    if (!offer.bonusData.offers.empty()) {
        for (const Reward& reward : offer.bonusData.offers.front().rewards) {
            const std::string type = ToLower(reward.type);
            if (type == "regular") {
                // An index without a card on the board is passed over.
                if (reward.multiplierIndex >= 0 && reward.multiplierIndex < int(scene.bonusTiles.size()))
                    scene.bonusTiles[reward.multiplierIndex].Highlight->SetActive(true);
                continue;
            }
            // The order must match that of MajorMini, as the place found here is the index there:
            // "mini" gives 1. An unknown type gives 3 and lights nothing.
            const std::array<std::string_view, 3> jackpots{"major", "mini", "minor"};
            const auto jackpot = std::ranges::find(jackpots, type);
            const auto mark = size_t(jackpot - jackpots.begin());
            if (jackpot != jackpots.end() && mark < scene.MajorMini.size()) scene.MajorMini[mark]->SetActive(true);
        }
    }
    // Called even when the message held no offer or nothing was lit.
    OfferShown();
}

Routine SlotController::BonusEnd() {
    const Payload bonus = BonusPayloadOf<Payload>(BonusData);
    // The bonus is marked done and the board sent back only after this routine has finished.
    co_await ui->wins.UpdateWinnings(session->ServerBalance(), bonus.winAmount, BonusWin);
    isBonusdone = true;
    // The label tells the whole round: a spin that won 5 and a bonus that won 20 show 25.
    ui->Scene().hud.playerCurrentWinning->SetText(Kit::Row::Plain(payload.winAmount + bonus.winAmount));
    ui->bonus.MoveToSlot();
    // The offer's count ends with the offers.
    ui->Scene().BonusCenterText->SetText(std::string(gameTitle));
}

} // namespace Platform::Games::SL_CK
