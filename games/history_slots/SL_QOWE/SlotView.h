#pragma once

#include "InitDataConverter.h"
#include "OrlanMoves.h"
#include "kit/reels/StripReels.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_QOWE {

/// Five reels of three rows on strips of eighteen images. Over them it plays what the server gives before the stop
/// (stacked wild columns after nine flashes, Driftstep wilds sliding in from the right under a reveal each), the
/// sticky wilds of free games, the wait of the reels after two bonus symbols, and the wins: all cells at once, then
/// each line with its amount. It plays "reel-stop", "snap", "stack-wild", "driftstep", "anticipation", "bonus-pop" and
/// "win-line".
class SlotView final : public StripReels {
public:
    SlotView(Node& area, GameAudio& audio, const StripOptions& options, OrlanMoves& moves);

    static StripOptions Options();

    void SetBonusSymbol(int id) { bonusSymbolId = id; }
    /// For the landing that comes next.
    void PrepareLanding(const Outcome& outcome) { next = outcome; }
    /// Both end when their show has; what they put over the reels stays until the reels have landed.
    Routine ShowStackedWilds(std::vector<int> stackedReels, Matrix matrix);
    Routine ShowDriftStepWilds(std::vector<std::vector<int>> positions, Matrix matrix);
    void HideAllStackWildAndDriftStepWildUI();
    /// At the end of free games.
    void ClearStickyWilds();

    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    /// In autoplay and free games all cells once; otherwise, with two lines or more, all cells, and then each line
    /// with its amount until the next spin. It ends after the first pass.
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    /// Winning cells pop; otherwise each is framed by a flashing win box, and a special symbol plays its frames too.
    void SetFallbackPopAnimation(bool pops) { useFallbackPopAnimation = pops; }

    bool IsWild(int id) const;
    bool IsBonus(int id) const {
        return id == bonusSymbolId || id == driftstepWildId + bonusVariant || id == stackedWildId + bonusVariant;
    }

    static constexpr std::array<int, 9> stackedAnimationSequence{0, 4, 2, 3, 1, 4, 0, 3, 2};

private:
    Sprite GetSymbolSprite(int column, int id) const override;
    Routine StopSingleReel(int column, Landing landing) override;
    void PlayStopAnimationsForColumn(int column) override;
    /// A reel lands without a sound of its own.
    void OnReelStopping(int) override {}
    void SetReelSymbols(int column) override;
    void Awake() override;

    struct ElevatedBonusIcon {
        int column, row;
        /// Where it was drawn among its strip's images before it was raised.
        int originalSiblingIndex;
    };
    void BringVisibleBonusIconToFront(int column, int row);
    void RestoreElevatedBonusIcons();
    /// A raised bonus's frames stand a little larger than a cell's.
    void ScaleFrames(int column, int row, float scale);
    Routine RevealStickyWilds();
    Routine Flash(int reel);
    void ShowSticky(const std::set<std::string>& keys);
    Routine PlayAllOnceThenLoopOneByOne(std::vector<WinLine> lines, bool isUnattended);
    /// In the form that the scene chose.
    /// `presentation` names the routine in a warning of a cell off the board.
    void Highlight(int position, std::string_view presentation);
    void Pop(int position);
    Routine EnableWinBox(int position);
    void AnimateWinSymbol(int position, int loops);
    /// The wins' presentation stopped, and all that it and the landings show cleared.
    void KillWinTweens();
    /// All that the wins and the landings show cleared, a raised bonus kept raised.
    void ClearWins();
    int BonusesBefore(int column) const;

    Ref<Node> area;
    Ref<OrlanMoves> moves;
    int bonusSymbolId = 12;
    std::map<int, Sprite> symbolSpritesMap;
    /// By flat position.
    std::vector<Ref<Image>> stickyWildCells, driftstepCells;
    /// The effect that plays over each Driftstep wild as it slides in, by flat position.
    std::vector<Ref<ImageAnimation>> driftstepReveals;
    std::vector<Ref<ImageAnimation>> winBoxes;
    std::vector<Tween> winTweens;
    std::vector<Ref<Node>> stackedWildReels, reelFlashes, slotBgs;
    std::array<Ref<Node>, 3> linePaysObject;
    Ref<Node> stackedWildZeph, driftStepCharacter;
    std::set<std::string> currentStickyWilds;
    std::vector<ElevatedBonusIcon> elevatedBonusIcons;
    int velvetRogueSpinIndex = 0;
    std::optional<Outcome> next;
    RoutineHandle winAnimationRoutine;
    bool winsReported = false;
    bool useFallbackPopAnimation = true;
};

} // namespace Platform::Games::SL_QOWE
