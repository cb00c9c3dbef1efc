#pragma once

#include "GameManager.h"
#include "kit/line_slot/SlotBehaviour.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_TOVU {

/// The scene's pieces of a win: the pay line, plain and lit; for each face of the symbol reels the pay-glass row of its
/// three of a kind; for each face of the bonus reel the overlay that plays over it.
struct WinParts {
    Ref<Node> Normal_Win_Line, Animated_Win_Line;
    std::map<int, Ref<Node>> combos, overlays;
};

/// Drives the three symbol reels and the bonus reel on their one line. Only the centre row pays. A blank on the line is
/// shown by a reel that rests half a face off it. A spin whose result starts respins is replayed that many times with
/// no request and no stake, the bonus reel standing still, and its win is paid out in equal shares.
class BonusReelSlot : public SlotBehaviour {
public:
    BonusReelSlot(const Cabinet& cabinet, SlotOptions options, GameManager& manager, WinParts parts);

    /// A bet button's choice.
    void ChooseBet(int index);
    void StopSpin();
    const std::vector<double>& Bets() const { return initialData.gameData.bets; }
    double CurrentBet() const { return LineBet(); }
    const Features& ServerFeatures() const { return features; }
    const std::vector<PaySymbol>& PaySymbols() const { return paySymbols; }

    /// Between a spin and the next of auto spin or a respin run.
    static constexpr float runPause = 2;
    /// A pass of a turning reel under turbo.
    static constexpr float turboLoopSeconds = 0.5f;
    /// How far above the line a reel rests to show a blank there, in faces.
    static constexpr float StopPos_Plus = 0.5f;

private:
    void Awake() override;

    struct BetSteps : BetsOf<BonusReelSlot> {
        using BetsOf::BetsOf;
        void ReadFeatures(const Json& init) override;
        void RefreshPays() override;
        void ShowFirstTexts() override;
        void OfferBets() override;
        void CompareBalance() override;
    };

    Routine Round() override;

    struct ReelSteps : ReelsOf<BonusReelSlot> {
        using ReelsOf::ReelsOf;
        Routine StartReels() override;
        void PlaceResult() override;
        Routine StopReel(int reel) override;
        /// After a stop (the button's, turbo's or a respin's) each reel still finishes its pass, and then stands on its
        /// rest at once, with no landing.
        Routine ReachLanding(int reel, bool /*hurried*/) override { co_await slot.reels->PassEnd(reel); }
        Tween LandReel(int reel, bool hurried) override {
            const Tween landing = ReelsOf::LandReel(reel, hurried);
            if (hurried) landing.Kill(true);
            return landing;
        }
        float RestOffset(int reel) const override;
    };

    SpinResult ReadResult(const Json& message) override;
    Routine Tail() override;

    struct Lines : LinesOf<BonusReelSlot> {
        using LinesOf::LinesOf;
        void ClearWins() override;
    };

    float PauseAfterRound(bool failed) const override;

    struct Awards : AwardsOf<BonusReelSlot> {
        using AwardsOf::AwardsOf;
        std::optional<WinTier> WinTierOfResult() const override { return std::nullopt; }
    };

    // The wins of the centre row
    void CheckWin();
    void QueueSymbols(bool withBonusReel, std::string_view cue);
    void QueueBonusFace(int id);
    void StartSlotAnimations();
    void Light(Node& node);

    Routine FreeSpinSequence(int count);

    /// Respins are the game's free-spin run (`FreeSpinSequence`), won outside one.
    struct Runs : RunsOf<BonusReelSlot> {
        using RunsOf::RunsOf;
        void AwardFreeSpins() override;
    };

    Ref<GameManager> manager;
    WinParts parts;
    Features features;
    std::vector<PaySymbol> paySymbols;
    SL_TOVU::Payload payload;
    /// The centre row of the latest result, one id per reel.
    std::vector<int> simulatedResultReel;
    std::vector<Ref<Node>> m_SlotAnimations;
    Ref<Node> m_FreeSpinAnimation;
    std::string m_TempAudioPlayBack;
    bool m_Bonus_Found = false;
    bool WinLine = false;
    /// One share of a respin sequence's win, and the balance shown as the shares are paid.
    double SingleRespinWin = 0;
    double respinBalance = 0;
    /// What the run's shares have yet to pay.
    double respinUnpaid = 0;
};

} // namespace Platform::Games::SL_TOVU
