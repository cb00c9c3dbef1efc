/*
 * Draws the wins over the reels: it picks picture, scale, frames and speed for each winning cell
 * and dims the others. SetResult must hand over the dice, the red tycoons and the lines' amount
 * before a presentation, since PlayWinSymbolAnimation looks cells up in them. While a cell plays,
 * its result picture is hidden, and StopSymbol or ResetCell brings it back.
 */
#include "TycoonWins.h"

namespace Platform::Games::SL_BUVI {
namespace {

/// The row at which each of the 40 lines crosses the middle reel.
constexpr std::array middleColumnRowByLine{0, 1, 2, 3, 0, 3, 1, 2, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 2, 1,
                                           1, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 0, 3, 2, 1, 1, 2};
// Indexed by symbol id, 0 to 12. A new symbol needs an entry both here and in animationSpeeds, or
// it plays with the fallback values.
constexpr std::array animationScales{1.925f, 1.15f, 1.3f,  1.06f, 1.1f,  1.0f, 1.21f,
                                     0.91f,  1.0f,  1.08f, 1.08f, 1.75f, 1.0f};
/// The speeds of the symbols' win frames, by id; any other id, and the dice, play at 31, the red tycoon at 86.
constexpr std::array animationSpeeds{86.0f, 39.0f, 39.0f, 47.0f, 47.0f, 39.0f, 35.0f,
                                     39.0f, 69.0f, 47.0f, 69.0f, 61.0f, 31.0f};
constexpr float otherSpeed = 31;
constexpr float TycoonRedSpeed = 86;
/// The red tycoon's win animation is drawn at the size of the plain one's.
constexpr float TycoonRedScale = 1.28f;

} // namespace

std::string MultiplierName(int multiplier) {
    const bool drawn = multiplier == 2 || multiplier == 4 || multiplier == 6 || multiplier == 8;
    return fmt::format("multiplier/{}", drawn ? multiplier : 1);
}

// An id outside the table gives 1, so 13 or -1 plays at its own size.
float TycoonWins::AnimationScale(int symbolId) {
    return symbolId >= 0 && symbolId < std::ssize(animationScales) ? animationScales[symbolId] : 1;
}

float TycoonWins::AnimationSpeed(int symbolId) {
    return symbolId >= 0 && symbolId < std::ssize(animationSpeeds) ? animationSpeeds[symbolId] : otherSpeed;
}

// The base is built first and so adds the Amounts node before cells exists, which is why the node
// has to be moved to the end afterwards.
TycoonWins::TycoonWins(Node& board, Managed::Reels& reels, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio), cells(board, reels, Color::Black.WithAlpha(0.62f)) {
    // The amounts lie over everything that a win shows.
    board["Amounts"].SetAsLastSibling();
}

// The values are copied and stay until the next call, so a looping presentation doesn't depend on
// the payload it came from.
void TycoonWins::SetResult(const Payload& payload, std::set<std::pair<int, int>> red) {
    dice = payload.magicDiceMultipliers;
    redTycoons = std::move(red);
    linesWinAmount = payload.linesWinAmount;
}

void TycoonWins::SetOverlaysVisible(bool visible) { cells.SetAllDimmed(visible); }

// Plays a symbol without a frame, for use outside the line wins. Pair it with StopSymbol, or the
// result picture stays hidden.
void TycoonWins::PlaySymbol(Cell cell, int symbolId) {
    cells.Play(cell, Assets::GetSprite(fmt::format("symbol/{}", symbolId)), AnimationScale(symbolId),
               fmt::format("win/{}", symbolId), true, AnimationSpeed(symbolId));
    reels->SetResultImageVisible(cell, false);
}

void TycoonWins::StopSymbol(Cell cell) {
    cells.Stop(cell);
    reels->SetResultImageVisible(cell, true);
}

void TycoonWins::PlayWinSymbolAnimation(Cell cell, int symbolId) {
    // Tycoons, plain or red, play without a frame.
    if (symbolId != TycoonSymbolId) cells.SetFramed(cell, true);
    if (symbolId == MultiplierSymbolId) {
        // The die is matched by both column and row. A multiplier symbol without one plays as 1; a
        // die of 4 gives the picture "multiplier/4" and the frames "multiplier/4-win".
        const auto die = std::ranges::find_if(
            dice, [&](const MagicDiceMultiplier& entry) { return entry.col == cell.col && entry.row == cell.row; });
        const std::string name = MultiplierName(die == dice.end() ? 1 : die->multiplier);
        cells.Play(cell, Assets::GetSprite(name), 1, name + "-win", true, otherSpeed);
    } else if (symbolId == TycoonSymbolId && redTycoons.contains({cell.col, cell.row})) {
        audio->Play("tycoonWinReveal");
        cells.Play(cell, Assets::GetSprite("tycoon-red"), TycoonRedScale, "tycoon-red-win", true, TycoonRedSpeed);
    } else {
        cells.Play(cell, Assets::GetSprite(fmt::format("symbol/{}", symbolId)), AnimationScale(symbolId),
                   fmt::format("win/{}", symbolId), true, AnimationSpeed(symbolId));
    }
    reels->SetResultImageVisible(cell, false);
}

// The reset comes first, as it ends the animation and restores the picture; done after the
// dimming, it could take that away again.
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
    // Goes through every cell, not just the winning ones, since the dimmed cells and those started
    // by PlaySymbol need clearing too.
    for (const Cell cell : reels->Cells()) ResetCell(cell);
}

std::optional<int> TycoonWins::LineRow(int lineIndex) const {
    // An index outside the 40 lines has no row. Inside, index 5 gives row 3, for example.
    if (lineIndex < 0 || lineIndex >= std::ssize(middleColumnRowByLine)) return std::nullopt;
    return middleColumnRowByLine[lineIndex];
}

} // namespace Platform::Games::SL_BUVI
