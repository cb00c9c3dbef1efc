#include "TycoonWins.h"

namespace Platform::Games::SL_BUVI {
namespace {

/// The row at which each of the 40 lines crosses the middle reel.
constexpr std::array middleColumnRowByLine{0, 1, 2, 3, 0, 3, 1, 2, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 2, 1,
                                           1, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 0, 3, 2, 1, 1, 2};
constexpr std::array animationScales{1.925f, 1.15f, 1.3f,  1.06f, 1.1f,  1.0f, 1.21f,
                                     0.91f,  1.0f,  1.08f, 1.08f, 1.75f, 1.0f};
/// The red tycoon's win animation is drawn at the size of the plain one's.
constexpr float TycoonRedScale = 1.28f;

} // namespace

std::string MultiplierName(int multiplier) {
    const bool drawn = multiplier == 2 || multiplier == 4 || multiplier == 6 || multiplier == 8;
    return fmt::format("multiplier/{}", drawn ? multiplier : 1);
}

float TycoonWins::AnimationScale(int symbolId) {
    return symbolId >= 0 && symbolId < std::ssize(animationScales) ? animationScales[symbolId] : 1;
}

TycoonWins::TycoonWins(Node& board, Managed::Reels& reels, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio), cells(board, reels, Color::Black.WithAlpha(0.62f)) {
    // The amounts lie over everything that a win shows.
    board["Amounts"].SetAsLastSibling();
}

void TycoonWins::SetResult(const Payload& payload, std::set<std::pair<int, int>> red) {
    dice = payload.magicDiceMultipliers;
    redTycoons = std::move(red);
    linesWinAmount = payload.linesWinAmount;
}

void TycoonWins::SetOverlaysVisible(bool visible) { cells.SetAllDimmed(visible); }

void TycoonWins::PlaySymbol(Cell cell, int symbolId) {
    cells.Play(cell, Assets::GetSprite(fmt::format("symbol/{}", symbolId)), AnimationScale(symbolId),
               fmt::format("win/{}", symbolId));
    reels->SetResultImageVisible(cell, false);
}

void TycoonWins::StopSymbol(Cell cell) {
    cells.Stop(cell);
    reels->SetResultImageVisible(cell, true);
}

void TycoonWins::PlayWinSymbolAnimation(Cell cell, int symbolId) {
    if (symbolId != TycoonSymbolId) cells.SetFramed(cell, true);
    if (symbolId == MultiplierSymbolId) {
        const auto die = std::ranges::find_if(
            dice, [&](const MagicDiceMultiplier& entry) { return entry.col == cell.col && entry.row == cell.row; });
        const std::string name = MultiplierName(die == dice.end() ? 1 : die->multiplier);
        cells.Play(cell, Assets::GetSprite(name), 1, name + "-win");
    } else if (symbolId == TycoonSymbolId && redTycoons.contains({cell.col, cell.row})) {
        audio->Play("tycoonWinReveal");
        cells.Play(cell, Assets::GetSprite("tycoon-red"), TycoonRedScale, "tycoon-red-win");
    } else {
        cells.Play(cell, Assets::GetSprite(fmt::format("symbol/{}", symbolId)), AnimationScale(symbolId),
                   fmt::format("win/{}", symbolId));
    }
    reels->SetResultImageVisible(cell, false);
}

void TycoonWins::SetAside(Cell cell) {
    ResetCell(cell);
    cells.SetDimmed(cell, true);
}

void TycoonWins::ResetCell(Cell cell) {
    cells.Reset(cell);
    reels->SetResultImageVisible(cell, true);
}

void TycoonWins::CarryOver(Cell cell) { cells.RestartFrame(cell); }

void TycoonWins::ResetOverlays() {
    WinLines::ResetOverlays();
    for (const Cell cell : reels->Cells()) ResetCell(cell);
}

std::optional<int> TycoonWins::LineRow(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= std::ssize(middleColumnRowByLine)) return std::nullopt;
    return middleColumnRowByLine[lineIndex];
}

} // namespace Platform::Games::SL_BUVI
