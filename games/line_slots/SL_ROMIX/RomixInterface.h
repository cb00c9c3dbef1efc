#pragma once

#include "PaytableTexts.h"
#include "kit/line_slot/Cabinet.h"
#include "kit/line_slot/SpinWinCountUp.h"
#include "kit/widgets/Ticker.h"
#include "kit/widgets/TossFountain.h"

namespace Platform::Games::SL_ROMIX {

/// The game's own screens around the template's popups and menu: the info slides, whose paytable follows the total
/// bet; the ticker over the reels; a spin's win counting up; and the bonus-win sequence once the pinball board has
/// gone, with coins raining and a fountain of them under the total. A spin's win never shows over the bonus's.
class RomixInterface : public Component {
public:
    static RomixInterface& Build(Cabinet& cabinet, Node& content);
    RomixInterface(UIManager& ui, GameAudio& audio);

    /// The pays of the init, which `SetBet` writes out.
    void InitialiseUI(std::vector<PaySymbol> symbols, RomixFeatures features);
    void SetBet(double totalBet);

    /// Nothing while the bonus's win shows; a new one stops the one that runs.
    void PlaySpinWin(double winAmount);
    void PlayBonusWinSequence(double totalWin);
    /// Ends both wins at once.
    void SkipWinSequences();
    bool IsWinSequenceActive() const { return spinWin->IsActive() || bonusWinActive; }
    bool IsBonusWinActive() const { return bonusWinActive; }

    /// One pass of the next message.
    void ShowTicker() { ticker->ShowTicker(); }

    /// Every opening starts at the first slide, and the arrows turn past either end.
    static constexpr int slideCount = 3;
    static constexpr float bonusWinShowDelay = 1;
    static constexpr float bonusWinCountDuration = 1.5f;
    static constexpr float bonusWinHoldDuration = 2;

private:
    void BuildBonusWin(Node& awards);
    Routine BonusWinRoutine(double totalWin);

    Ref<UIManager> ui;
    Ref<GameAudio> audio;
    Ref<PaytableTexts> paytable;
    Ref<Ticker> ticker;
    Ref<SpinWinCountUp> spinWin;
    std::vector<PaySymbol> symbols;
    RomixFeatures features;

    /// Beside the reels: the most that the pinball bonus and three double sevens pay at the bet.
    Ref<Label> PinballPayoutText, SevenSevenSevenPayoutText;
    Ref<Node> BonusWinSequencePanel;
    SpriteDigits BonusWinAmountText;
    Ref<TossFountain> coinFountain;
    Ref<Particles> BonusWinCoinFalling;
    bool bonusWinActive = false;
    RoutineHandle spinWinRoutine, bonusWinRoutine;
};

} // namespace Platform::Games::SL_ROMIX
