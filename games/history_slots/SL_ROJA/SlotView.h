#pragma once

#include "InitDataConverter.h"
#include "kit/reels/StripReels.h"

namespace Platform::Games::SL_ROJA {

/// Five reels of four rows on a conveyor of sixteen images. Beyond the common strips it shows the sticky wilds of free
/// spins over the turning reels, the star badges, the anticipation of the last reel, and the win lines one after
/// another. It needs the pictures "sticky-frame", "star-badge" and "anticipation", and plays the cues "reel-stop",
/// "scatter-hit", "wild-hit", "anticipation" and "win-line".
class SlotView final : public StripReels {
public:
    SlotView(Node& area, GameAudio& audio, const StripOptions& options);

    static StripOptions Options();

    /// For the landing that comes next: its badges, and the sticky wilds that it leaves for the spins after it.
    void PrepareLanding(const Outcome& outcome);
    /// At the end of free spins.
    void ClearStickyWilds();
    /// Every scatter plays its frames so many times.
    void AnimateAllScatters(int loops);
    /// Short presentations: each line a moment, its symbols only popping.
    std::function<bool()> isSkipMode = [] { return false; };

    void StartSpin() override;
    Routine Land(Matrix matrix, Landing landing) override;
    Routine ShowWins(std::vector<WinLine> lines, WinShow show) override;

    const std::map<std::string, int>& StickyWilds() const { return currentStickyWilds; }

private:
    int RandomFiller() const override;
    int LeastCycles(int column) const override;
    void SetReelSymbols(int column) override;
    void OnReelStopping(int column) override;
    void PlayStopAnimationsForColumn(int column) override;
    void Awake() override;

    void BuildOverlays();
    void HideOverlays();
    void ApplyStickyWilds();
    void ShowStarBadges();
    Routine PlayWinLinesSequentially(std::vector<WinLine> lines, WinShow show);
    void ClearCells(const std::vector<int>& positions);
    bool HasScatter(int column) const;

    static constexpr float anticipationExtraSpins = 3;
    static constexpr float anticipationSpeedMultiplier = 1.5f;

    Ref<Node> area;
    /// By flat position, row * 5 + column.
    std::vector<Ref<Image>> stickyWildCells;
    std::vector<Ref<Node>> starBadges;
    Ref<Node> anticipationFrame;
    RoutineHandle winLines;
    std::map<std::string, int> currentStickyWilds;
    std::optional<std::map<std::string, int>> nextStickyWilds;
    std::vector<std::vector<int>> nextStars;
    bool scatterAnticipationActive = false;
    /// Buffers written at a landing show regular symbols only; those that pass by while turning, any.
    bool isWritingResult = false;
};

} // namespace Platform::Games::SL_ROJA
