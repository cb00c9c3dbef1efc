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

/// At the pace that the sequence was drawn for.
void Play(ImageAnimation& frames, std::string_view sequence, bool loop) {
    frames.StopAnimation();
    frames.SetSequence(sequence);
    frames.doLoopAnimation = loop;
    frames.GetNode().SetActive(true);
    frames.StartAnimation();
}

} // namespace

std::string MultiplierName(int multiplier) {
    const bool drawn = multiplier == 2 || multiplier == 4 || multiplier == 6 || multiplier == 8;
    return fmt::format("multiplier/{}", drawn ? multiplier : 1);
}

float TycoonWins::AnimationScale(int symbolId) {
    return symbolId >= 0 && symbolId < std::ssize(animationScales) ? animationScales[symbolId] : 1;
}

TycoonWins::TycoonWins(Node& board, Managed::Reels& reels, GameAudio& audio)
    : WinLines(board.AddChild("Amounts"), reels, audio) {
    Node& dims = board.AddChild("Dims");
    Node& frames = board.AddChild("WinFrames");
    Node& symbols = board.AddChild("Wins");
    const Vec2 size = reels.Options().cell;
    for (const Cell cell : reels.Cells()) {
        const std::string place = fmt::format("{}{}", cell.row, cell.col);
        const Vec2 at = reels.CentreOf(cell);
        Node& overlay = Panel(dims, "Dim" + place, {.at = at, .size = size, .fill = Color::Black.WithAlpha(0.62f)});
        overlay.SetActive(false);
        SlotOverlays.emplace_back(overlay);
        ImageAnimation& frame =
            BuildFrames(frames, "Frame" + place, {.at = at, .size = size, .sprite = "win-frame"}, true);
        WinFrames.emplace_back(frame);
        Image& image = Picture(symbols, "Win" + place, {.at = at, .sprite = "symbol/0"});
        image.GetNode().SetActive(false);
        ImageAnimation& animation = image.GetNode().Add<ImageAnimation>();
        animation.rendererDelegate = image;
        winAnimationImages.emplace_back(animation);
    }
    // The amounts lie over everything that a win shows.
    board["Amounts"].SetAsLastSibling();
}

void TycoonWins::SetResult(const Payload& payload, std::set<std::pair<int, int>> red) {
    dice = payload.magicDiceMultipliers;
    redTycoons = std::move(red);
    linesWinAmount = payload.linesWinAmount;
}

void TycoonWins::SetOverlaysVisible(bool visible) {
    for (const Ref<Node>& overlay : SlotOverlays) overlay->SetActive(visible);
}

void TycoonWins::PlaySymbol(Cell cell, int symbolId) {
    ImageAnimation& frames = WinAnimation(cell);
    Image& image = WinImage(cell);
    image.SetSprite(Assets::GetSprite(fmt::format("symbol/{}", symbolId)));
    image.GetNode().SetSize(image.GetSprite().Size() * reels->Options().artScale);
    image.GetNode().SetScale(AnimationScale(symbolId));
    Play(frames, fmt::format("win/{}", symbolId), true);
    reels->SetResultImageVisible(cell, false);
}

void TycoonWins::StopSymbol(Cell cell) {
    WinAnimation(cell).StopAnimation();
    WinAnimation(cell).GetNode().SetActive(false);
    reels->SetResultImageVisible(cell, true);
}

void TycoonWins::PlayWinSymbolAnimation(Cell cell, int symbolId) {
    if (symbolId != TycoonSymbolId) ShowFrame(cell, true);
    ImageAnimation& frames = WinAnimation(cell);
    Image& image = WinImage(cell);
    const float artScale = reels->Options().artScale;
    if (symbolId == MultiplierSymbolId) {
        const auto die = std::ranges::find_if(
            dice, [&](const MagicDiceMultiplier& entry) { return entry.col == cell.col && entry.row == cell.row; });
        const std::string name = MultiplierName(die == dice.end() ? 1 : die->multiplier);
        image.SetSprite(Assets::GetSprite(name));
        image.GetNode().SetSize(image.GetSprite().Size() * artScale);
        image.GetNode().SetScale(1);
        Play(frames, name + "-win", true);
    } else if (symbolId == TycoonSymbolId && redTycoons.contains({cell.col, cell.row})) {
        audio->Play("tycoonWinReveal");
        image.SetSprite(Assets::GetSprite("tycoon-red"));
        image.GetNode().SetSize(image.GetSprite().Size() * artScale);
        image.GetNode().SetScale(TycoonRedScale);
        Play(frames, "tycoon-red-win", true);
    } else {
        PlaySymbol(cell, symbolId);
        return;
    }
    reels->SetResultImageVisible(cell, false);
}

void TycoonWins::ShowFrame(Cell cell, bool visible) {
    ImageAnimation& frame = *WinFrames.at(reels->IndexOf(cell));
    if (visible) PlayFrames(frame);
    else {
        frame.StopAnimation();
        frame.GetNode().SetActive(false);
    }
}

void TycoonWins::SetAside(Cell cell) {
    ResetCell(cell);
    SlotOverlays.at(reels->IndexOf(cell))->SetActive(true);
}

void TycoonWins::ResetCell(Cell cell) {
    SlotOverlays.at(reels->IndexOf(cell))->SetActive(false);
    ShowFrame(cell, false);
    StopSymbol(cell);
}

void TycoonWins::CarryOver(Cell cell) {
    if (WinFrames.at(reels->IndexOf(cell))->GetNode().IsActiveSelf()) WinFrames.at(reels->IndexOf(cell))->PlayAgain();
}

void TycoonWins::ResetOverlays() {
    WinLines::ResetOverlays();
    for (const Cell cell : reels->Cells()) ResetCell(cell);
}

std::optional<int> TycoonWins::LineRow(int lineIndex) const {
    if (lineIndex < 0 || lineIndex >= std::ssize(middleColumnRowByLine)) return std::nullopt;
    return middleColumnRowByLine[lineIndex];
}

} // namespace Platform::Games::SL_BUVI
