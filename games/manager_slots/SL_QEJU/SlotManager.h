#pragma once

#include "BonusManager.h"
#include "RocketManager.h"
#include "kit/slot_manager/SlotManager.h"

namespace Platform::Games::SL_QEJU {

/// The winning cells, which play as long as the next spin lets them; coins go on with their own landing.
class CoinWins : public Managed::WinLines {
public:
    CoinWins(Node& board, Managed::Reels& reels, GameAudio& audio)
        : WinLines(board.AddChild("Amounts"), reels, audio) {}

    void Animate(const std::vector<Cell>& cells);
    void PlayWinSound(const Managed::Outcome&) override {}
    /// Its frames stopped, back on the symbol's own picture.
    void StopSymbol(Cell cell);

private:
    void PlayWinSymbolAnimation(Cell cell, int symbolId) override;
    void ResetCell(Cell cell) override;
};

/// A stake of the bet itself; five reels a tenth of a second apart; the win by the bet value's tiers; the balance
/// counted in a second; the rockets and crackers of the coins; and the coloured bonus when one was triggered.
class SlotManager : public Managed::SlotManager {
public:
    SlotManager(const Managed::Client& client, Managed::Reels& reels, CoinWins& wins, RocketManager& rockets,
                BonusManager& bonus, WinPopup& popup);

    double BetValue() const;
    /// A jackpot's prize: the multiplier in single precision, times the bet.
    double JackpotValue(const std::string& tier) const;
    Task<Payload> Respin();

private:
    const std::vector<double>* Multipliers(const std::string& tier) const;
    void OnInit(const Json& message) override;
    Managed::SymbolGrid ReadGrid(const Json& message) override;
    Managed::Wins ReadPayload(const Json& message) override;
    void OnRoundStart() override;
    Routine StartSpin() override;
    void OnResultLaid() override;
    Routine PresentWins() override;
    /// The low-balance popup opens at once, and the refused round ends `refusalWait` later.
    Routine TellRefusal() override;
    void LateUpdate() override;
    Routine CountBalance(double to);
    /// The win field writes the answer's win, a win of 0 too.
    bool ShowsWinCaption(double) const override { return true; }

    Ref<CoinWins> wins;
    Ref<RocketManager> rocketManager;
    Ref<BonusManager> bonusManager;
    Ref<WinPopup> popup;
    Payload payload;
    JackpotMultipliers jackpots;
    std::vector<BonusSymbolData> coins;
    int shownBet = -1;
};

} // namespace Platform::Games::SL_QEJU
