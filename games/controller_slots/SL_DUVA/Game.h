#pragma once

#include "Messages.h"

namespace Platform::Games::SL_DUVA {

inline constexpr std::string_view gameTitle = "COMET TRIO";

/// The interface of this game: the auto-spin button that starts and stops a run, and its one big-win popup.
class UIManager : public Row::UIManager {
public:
    UIManager(Node& holder, const Cabinet& cabinet, const CabinetOptions& build);

    /// Starts a run of `SpinCount` spins, or stops the one under way.
    void StoppingAutoSpin();
    void StartAutoSpin();
    void StopAutoSpin() override;
    void ToggleWinPopup(bool isActive, double amount, int which) override;
    void EnableDisconect() { DisconnectionPopup(); }
    /// The green respin: "Respin" on the message line, and the respin heading in place of the game's.
    void GreenRespin(bool isActive);
    /// The red respin's sign blinks and stays; without it, the sign goes at once.
    void RedRespin(bool isActive);
    Routine RedRespinRoutine();

    Ref<Node> DUVAHeading_object, RespinHeading_object, RedSpinSetup;
    /// A win tints the reel's picture in `Win_Color`.
    void AddWinColor(int reel) override;
    /// The reels in play back to white: the others keep the colour of their absence.
    void resetWinColor() override;

private:
    void Initialisation() override;
    /// The start button's face: a play sign, or a stop sign while a run is under way.
    void ShowAutoFace(bool running);
    /// This game has no intro.
    Routine PlayintroAnimation() override { co_return; }

    Ref<Node> WinPopup;
};

/// Three one-symbol reels, each with a red twin in its place, and the green and red respins that the server asks for.
class SlotController : public Row::SlotController {
public:
    SlotController(Cabinet& cabinet, UIManager& ui);

    /// Whether the reel of `column` stays through the respins; the row is not looked at.
    bool IsFrozen(int row, int column) const;
    void UpdateUI(double balance) override { ui->wins.UpdateBalance(balance); }

    /// The frames of the six symbols on each set (see `Fill`), and the red set's still pictures.
    std::array<std::vector<Sprite>, 6> Symbols, RedSymbols;
    std::vector<Sprite> RedSlot_Sprites;
    Ref<Node> RedSet;
    std::vector<FrozenIndex> FrozenList;
    /// The picture, 7 to 9, that an empty position of each reel shows.
    std::array<int, 3> RandomEmptyIndex{7, 7, 7};

private:
    SpinOutcome ReadResult(const Json& message) override;
    /// Every init shows its balance and bets.
    bool UpdatesOnEveryInit() const override { return true; }
    void ReadInit(const Json& init) override;
    void ShowJackpotValues() override {}
    void MarkOffer(bool) override {}
    Routine BonusEnd() override { co_return; }
    Routine TweenRoutine() override;
    Routine GreenRespinLogic();
    Routine RedSpinLogic();

    /// Sends the spin of the chosen denomination and level, and keeps its result.
    Routine AccumulateResult();
    int NumberOf(int reel) const { return numbers.at(reel); }
    std::vector<int> ActiveReels(bool skipFrozen) const;
    void InitializeTweening(int index, bool red);
    Routine StopTweening(int index, bool red, int winning);
    void PopulateNormalSpin();
    void PopulateRedSpin(bool skipFrozen);
    void Fill(Reel& reel, int number, bool red);
    /// The win on the normal or the red set: each reel's frames, and the win colour on those not empty.
    void StartAnimation(bool red);
    void ResetAnims(std::vector<Reel>& set);
    void KillTweens(std::vector<Reel>& set);
    /// A respin's win, or its absence.
    Routine PresentWin(bool red);
    void AfterFailedRound() override;

    Ref<UIManager> game;
    Json result;
    Payload payload;
    std::array<int, 3> numbers{};
    bool SetInit = false;
};

void BuildScene(Node& root);

} // namespace Platform::Games::SL_DUVA
