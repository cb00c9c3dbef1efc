#pragma once

#include "Messages.h"

namespace Platform::Games::SL_CK {

inline constexpr std::string_view gameTitle = "CRIMSON MARKET";
/// The frame's scale in the bonus view.
inline constexpr float bonusScale = 1.15f;

/// The interface of this game: its intro, lantern by lantern.
class UIManager : public Row::UIManager {
public:
    UIManager(Node& holder, const Cabinet& cabinet, const CabinetOptions& build);

    /// Each card's prize: `multipliers[k]` times the bet.
    void SetCardPrizes(const std::vector<double>& multipliers, double betamount);

    Ref<ImageAnimation> IntroAnimations;

private:
    Routine PlayintroAnimation() override;
    void Decide(bool accept) override;
    /// Written at once.
    void ShowPopupAmount(SpriteNumberText& amount, double value) override { amount.SetNumber(value); }
};

/// The reels, the lantern lock and the bonus whose offers light their cards at once.
class SlotController : public Row::SlotController {
public:
    SlotController(Cabinet& cabinet, UIManager& ui);

    /// The symbols' animations, by the symbol that each belongs to (see `PopulateAnimationSprites`).
    std::vector<Sprite> Symbol1, Symbol2, Symbol3, Symbol4, Symbol5;

private:
    /// A sync below the bet only shows.
    void UpdateBalanceDisplay(double balance) override { ui->wins.UpdateBalance(balance); }
    SpinOutcome ReadResult(const Json& message) override;
    void ShowJackpotValues() override;
    void ResetForSpin() override;
    void PlayLock() override { ui->PlayLockedAnimation(true); }
    void PopulateAnimationSprites(int reel, int value) override;
    void StartborderAnimation() override;
    void OpenBonus() override;
    void MarkOffer(bool isBonus) override;
    Routine BonusEnd() override;

    Ref<UIManager> game;
    Payload payload;
    /// The cards' prizes and then the mini, minor and major jackpots, in bets, from the last init that gave them.
    std::vector<double> bonusMultipliers;
};

void BuildScene(Node& root);

} // namespace Platform::Games::SL_CK
