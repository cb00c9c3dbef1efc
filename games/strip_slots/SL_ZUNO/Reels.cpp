/*
 * Adds to the strip reels a cover over the last two reels, blurred symbols during a spin, the
 * server's neighbour cells and the one-row nudge. The fullBoard flag decides what counts as
 * visible, and the cover, the resting cells, the win lines and the bonus cue all follow it. A
 * landing reads above and below, so SetNeighbours has to come before the reels stop. After a
 * nudge, AnimateReelNudge leaves the strip a row off its place until SnapNudgedReel or
 * ResetReelPosition puts it at rest.
 */
#include "Reels.h"

namespace Platform::Games::SL_ZUNO {

/// The reels under the cover in the base game.
constexpr int FirstCoveredReel = 3;

namespace {

// This runs before the Reels object is constructed, so it may only keep the reference; the
// callback itself needs finished reels and at least one line.
StripOptions WithTotalCell(StripOptions options, const Reels& reels) {
    options.wins.totalCell = [&reels](const std::vector<WinLine>& lines) { return reels.WinTextCell(lines.front()); };
    return options;
}

} // namespace

Reels::Reels(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, WithTotalCell(options, *this)), area(area) {}

// A position is row * reelCount + column. With five reels in the base game, positions 5, 6, 7 and
// 8 are the middle row of reels 0 to 3, and the answer is 7, the rightmost on an uncovered reel.
int Reels::WinTextCell(const WinLine& line) const {
    const int reels = setup.reelCount;
    const auto isShown = [&](int position) {
        return fullBoard || position / reels == MiddleRow() || position % reels < FirstCoveredReel;
    };
    // Within one reel the smaller row number wins, as row 0 is the top: of 2 and 7, both on reel
    // 2, it prefers 2.
    const auto isRightOf = [reels](int a, int b) {
        return a % reels > b % reels || (a % reels == b % reels && a / reels < b / reels);
    };
    for (const bool onCoveredReels : {false, true}) {
        int best = -1;
        for (const int position : line.positions)
            if (position >= 0 && isShown(position) && (position % reels >= FirstCoveredReel) == onCoveredReels &&
                (best < 0 || isRightOf(position, best)))
                best = position;
        if (best >= 0) return best;
    }
    // Reached when no cell of the line shows; a line without positions gives -1.
    return line.positions.empty() ? -1 : line.positions.back();
}

void Reels::Awake() {
    StripReels::Awake();
    // The total of the first phase is written in the digit pictures.
    const auto digits = Assets::GetGlyphSheet("digits");
    for (const Ref<Label>& label : GetNode().GetAllInChildren<Label>(Search::All))
        if (label->GetNode().Parent()->Name() == "Phase1TotalWin") label->SetGlyphSheet(digits);
    BuildCover();
}

// Can run again after a resize: the old cover is destroyed first, and the new one takes its state
// from fullBoard. The area must already hold the WinAmounts node, whose place among its siblings
// the cover takes.
void Reels::BuildCover() {
    if (cover) cover->Destroy();
    // Over the symbols and their win frames, under the amounts.
    cover = Group(*area, "Cover");
    cover->SetSiblingIndex(area->Find("WinAmounts")->SiblingIndex());
    const Vec2 cell = CellSize();
    for (int column = FirstCoveredReel; column < setup.reelCount; ++column)
        for (int row = 0; row < setup.rowCount; ++row)
            if (row != MiddleRow())
                Picture(*cover, fmt::format("Cover{}_{}", column, row),
                        {.at = PositionOf(column, row), .size = cell + Vec2(2, 2), .sprite = "reel-cover"});
    // The midpoint between the first and last covered reels; with five reels it falls between
    // reels 3 and 4.
    const Vec2 middle =
        (PositionOf(FirstCoveredReel, MiddleRow()) + PositionOf(setup.reelCount - 1, MiddleRow())) * 0.5f;
    nudgeBox = Picture(*cover, "NudgeBox",
                       {.at = middle,
                        .size = Vec2(cell.x * float(setup.reelCount - FirstCoveredReel) + 24, cell.y + 24),
                        .sprite = "nudge-box",
                        .fit = Fit::Stretch})
                   .GetNode();
    cover->SetActive(!fullBoard);
    ApplyRestingVisibility();
}

void Reels::Configure(const ReelSetup& newSetup) {
    // Compared before the base call, while setup still holds the old size; BuildCover then
    // measures with the new one.
    const bool isResized = newSetup.rowCount != setup.rowCount || newSetup.reelCount != setup.reelCount;
    StripReels::Configure(newSetup);
    if (isResized) BuildCover();
}

// The upper bound of Range is exclusive, so without a config the filler is 0 to 3 and stays below
// BonusSymbolId.
int Reels::RandomFiller() const {
    if (!gameConfig || gameConfig->symbols.empty()) return Random::Range(0, 4);
    // Any ordinary symbol of the table; bonus symbols land only where the server puts them.
    std::vector<int> ordinary;
    for (const Slot::SymbolInfo& symbol : gameConfig->symbols)
        if (!symbol.isScatter && Assets::HasSprite(fmt::format("symbol/{}", symbol.id))) ordinary.push_back(symbol.id);
    if (ordinary.empty()) return 0;
    return ordinary[Random::Range(0, int(ordinary.size()))];
}

// Tries the blurred picture while the column's flag is set, then the sharp one, then the base
// class's choice. A changed flag shows only once the strip is drawn again.
Sprite Reels::GetSymbolSprite(int column, int id) const {
    if (column >= 0 && column < int(blurring.size()) && blurring[column])
        if (Sprite blurred = Assets::FindSprite(fmt::format("symbol-blur/{}", id))) return blurred;
    if (Sprite sprite = Assets::FindSprite(fmt::format("symbol/{}", id))) return sprite;
    return StripReels::GetSymbolSprite(column, id);
}

void Reels::SetNeighbours(std::vector<int> newAbove, std::vector<int> newBelow) {
    above = std::move(newAbove);
    below = std::move(newBelow);
}

// Rows -1 and rowCount lie just outside the window. Empty neighbour lists leave what the base
// class put there.
void Reels::SetReelSymbols(int column) {
    StripReels::SetReelSymbols(column);
    if (column < int(above.size())) StripAt(column).SetSymbol(-1, above[column]);
    if (column < int(below.size())) StripAt(column).SetSymbol(setup.rowCount, below[column]);
}

void Reels::StartSpin() {
    if (IsSpinning()) return;
    bonusLandings = 0;
    // The flags are set before the strips are redrawn, or the redraw would still pick sharp
    // pictures.
    blurring.assign(blurring.size(), true);
    StripReels::StartSpin();
    for (int column = 0; column < setup.reelCount; ++column) StripAt(column).Redraw();
    // While they turn, the covered reels show all their cells under the cover.
    for (int column = 0; column < setup.reelCount; ++column)
        for (int row = 0; row < setup.rowCount; ++row) StripAt(column).ImageAt(row).SetEnabled(true);
}

// The neighbours belong to an earlier landing, so they are dropped before a new board is drawn.
void Reels::SetInitialMatrix(const Matrix& matrix) {
    above.clear();
    below.clear();
    blurring.assign(blurring.size(), false);
    StripReels::SetInitialMatrix(matrix);
    ApplyRestingVisibility();
}

void Reels::ResetSpinVisuals() {
    StopSpinSound();
    blurring.assign(blurring.size(), false);
    // Works on a copy of the board, and calls the base version because this class's own
    // SetInitialMatrix would clear the neighbours.
    const Matrix shown = DisplayMatrix();
    StripReels::SetInitialMatrix(shown);
    ApplyRestingVisibility();
}

Routine Reels::StopSingleReel(int column, Landing landing) {
    // Cleared before the base class lands the reel, so that its final symbols are drawn sharp.
    if (column < int(blurring.size())) blurring[column] = false;
    co_await StripReels::StopSingleReel(column, landing);
    if (!IsSpinning() || column == setup.reelCount - 1) ApplyRestingVisibility();
}

void Reels::OnReelStopping(int column) {
    StripReels::OnReelStopping(column);
    if (!LandsBonus(DisplayMatrix().at(column))) return;
    // The count goes up after its use: the first three bonus reels of a spin sound at 1.0, 1.1 and
    // 1.2, and later ones stay at 1.2.
    audio->Source("bonus-landing").pitch = BonusLandingPitch(bonusLandings++);
    audio->Play("bonus-landing");
}

// The size check also guards the search over the first three rows.
bool Reels::LandsBonus(const std::vector<int>& landed) const {
    if (landed.size() <= 2) return false;
    // The base game plays the middle row of every reel; free spins play the three rows of each.
    if (!fullBoard) return landed[MiddleRow()] == BonusSymbolId;
    return std::ranges::find(landed.begin(), landed.begin() + 3, BonusSymbolId) != landed.begin() + 3;
}

// While IsSpinning holds nothing is hidden, so this has to run again once the reels rest.
void Reels::ApplyRestingVisibility() {
    for (int column = 0; column < setup.reelCount; ++column)
        for (int row = 0; row < setup.rowCount; ++row) {
            const bool hidden = !fullBoard && column >= FirstCoveredReel && row != MiddleRow() && !IsSpinning();
            StripAt(column).ImageAt(row).SetEnabled(!hidden);
        }
}

Routine Reels::ShowWins(std::vector<WinLine> lines, WinShow show) {
    return StripReels::ShowWins(Uncovered(std::move(lines)), show);
}

void Reels::ShowTriggerWin(std::vector<WinLine> lines, bool isUnattended) {
    Wins().ShowCellsOnce(Uncovered(std::move(lines)), isUnattended);
}

// With five reels, position 8 (row 1, reel 3) stays and 13 (row 2, reel 3) goes. A line may end up
// with no positions, but it is kept in the list.
std::vector<WinLine> Reels::Uncovered(std::vector<WinLine> lines) const {
    if (!fullBoard)
        for (WinLine& line : lines)
            std::erase_if(line.positions, [this](int position) {
                return position % setup.reelCount >= FirstCoveredReel && position / setup.reelCount != MiddleRow();
            });
    return lines;
}

void Reels::ShowFullBoard(bool full, bool animate) {
    fullBoard = full;
    // A fade still running from the opposite switch would otherwise go on changing the cover's
    // alpha.
    Tweens::Kill(*cover);
    nudgeBox->SetActive(!full);
    ApplyRestingVisibility();
    CanvasGroup& group = cover->GetOrAdd<CanvasGroup>();
    if (!full) {
        cover->SetActive(true);
        group.alpha = animate ? 0 : 1;
        if (animate) Tweens::Fade(*cover, 1, coverFadeDuration).SetOwner(*cover);
        return;
    }
    if (!animate) return cover->SetActive(false);
    // The cells are already enabled beneath the cover, so the fade uncovers them. On completion
    // the flag is read again, in case the base board has come back meanwhile.
    Tweens::Fade(*cover, 0, coverFadeDuration).SetOwner(*cover).OnComplete([this] {
        if (fullBoard) cover->SetActive(false);
    });
}

Routine Reels::AnimateReelNudge(int column, std::string direction) {
    if (column < 0 || column >= setup.reelCount) co_return;
    // Any direction that does not contain "lower" counts as a raise.
    const float sign = Contains(ToLower(direction), "lower") ? -1.0f : 1.0f;
    // With an overshoot of 0.08 a raise slides to 1.08 rows and settles back to 1; a lower does
    // the same with negative values.
    co_await StripAt(column).SlideTo(sign * (1 + nudgeOvershoot), nudgeSlideDuration);
    co_await StripAt(column).SlideTo(sign, nudgeSettleDuration, Ease::OutSine);
    audio->Play("nudge-slide");
}

// A column whose length differs from rowCount is ignored. The symbols are written before Rest
// removes the slide's offset, so the reel rests on the nudged column, and the neighbours go
// because they belonged to the position before the nudge.
void Reels::SnapNudgedReel(int column, const std::vector<int>& symbols) {
    if (column < 0 || column >= setup.reelCount || int(symbols.size()) != setup.rowCount) return;
    currentDisplayMatrix[column] = symbols;
    above.clear();
    below.clear();
    StripReels::SetReelSymbols(column);
    StripAt(column).Rest();
    ApplyRestingVisibility();
}

// Changes the stored board alone and draws nothing; a matrix with another number of reels is
// ignored.
void Reels::UpdateMatrixAfterNudge(const Matrix& matrix) {
    if (int(matrix.size()) == setup.reelCount) currentDisplayMatrix = matrix;
}

void Reels::ResetReelPosition(int column) {
    if (column >= 0 && column < setup.reelCount) StripAt(column).Rest();
}

} // namespace Platform::Games::SL_ZUNO
