#pragma once

#include "BonusGame.h"

namespace Platform::Games::SL_BUXA {

/// The juice bar's round: after the stop come the lines (or the losing sound for a win without lines), the jellies'
/// scatter win, a mega win from 15 total bets, and the Juice Ring when three cocktails open it. Auto spin waits out the
/// ring and goes on 2 s after it. The total bet shows twenty lines; the stake that the balance and the wins are
/// measured by is that total until the player steps the bet, and from then on the line bet on each of the server's
/// lines.
class FruitSlot : public SlotBehaviour {
public:
    FruitSlot(const Cabinet& cabinet, SlotOptions options, UIManager& ui, GameManager& manager, BonusGame& bonus,
              AudioController& sounds, const LineSteppers& lineButtons);

    enum SymbolId { wild = 8, cocktail, coconut, jelly, ringSymbol = 18 };
    static constexpr double megaWinTimes = 15;
    static constexpr float scatterWait = 2.3f;

private:
    void Awake() override;

    struct Bets : BetsOf<FruitSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void RefreshPays() override;
        /// The ring's pays beside its fruits.
        void ShowFirstTexts() override;
        void ChangeBet(bool IncDec) override;
        void MaxBet() override;
        /// The stake that the balance and the wins are measured by.
        double TotalBet() const override;
        /// Twenty lines of the line bet, in three decimals.
        std::string ShownTotalBet() const override { return FormatNumber(slot.Stake(), slot.options.moneyFormat); }
    };

    /// What the balance counts down by: the total bet as shown.
    double Stake() const override { return bets->SlotBets::TotalBet(); }
    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<FruitSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
    };

    Routine Tail() override;

    struct Lines : LinesOf<FruitSlot> {
        using LinesOf::LinesOf;
        void CheckPayoutLineBackend() override;
    };

    float PauseAfterRound(bool failed) const override;
    /// The ring, when the result opens it: its start panel at once, its sound after 1 s, and its play after 2 s or at
    /// the panel's button. Ends with the ring.
    Routine CheckBonusGame();

    /// A new auto spin waits for an answer before its stop button stops it.
    struct Runs : RunsOf<FruitSlot> {
        using RunsOf::RunsOf;
        void AutoSpin() override;
    };

    Ref<UIManager> uiManager;
    Ref<GameManager> m_GameManager;
    Ref<BonusGame> bonusManager;
    Ref<AudioController> sounds;
    /// They step the same bet as the total's buttons.
    Ref<Button> LinePlus_Button, LineMinus_Button;
    std::vector<PaySymbol> paySymbols;
    RingBonus ringBonus;
    /// A spin of the running auto spin has had its result: only then does its stop button stop it.
    bool autoRunAnswered = false;
    /// The player has stepped the bet, or taken the maximum.
    bool betStepped = false;
};

} // namespace Platform::Games::SL_BUXA
