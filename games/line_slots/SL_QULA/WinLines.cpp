// How the nova shows a result: the middle reel's stack, the flare's wild reels, the curved lines with their flying
// amounts, the count, the tiers and the combos.

#include "NovaSlot.h"

#include "kit/line_slot/WinPopup.h"

namespace Platform::Games::SL_QULA {
namespace {

constexpr int curveSteps = 8;
constexpr float lineSeconds = 0.8f;
constexpr float lineHold = 0.3f;
constexpr float amountSpeed = 800;
constexpr float countSeconds = 0.8f;
constexpr float comboStep = 0.2f;
/// The longest wait, on the real clock, for the last winning effect to show its last frame.
constexpr float AnimationWaitTimeout = 3;
constexpr std::array<double, 3> tiers = {5, 10, 15};

float Length(Vec2 a, Vec2 b) { return glm::distance(a, b); }

} // namespace

Color GetPayoutLineColor(int symbol) {
    static const std::array<Color, 8> colors = {Rgb(0xbe4bff), Rgb(0x23aaff), Rgb(0xff5f2d), Rgb(0x41dc69),
                                                Rgb(0xffdc2d), Rgb(0xff4646), Rgb(0xffb928), Rgb(0xff50dc)};
    return symbol >= 0 && symbol < int(colors.size()) ? colors[std::size_t(symbol)] : Color::White;
}

double AmountPerCell(double amount, int cells) {
    if (cells < 1) return 0;
    return CutDecimals(amount / cells, 3);
}

// Sevens or Bars on all three cells of the middle reel, as this result shows them.
bool NovaSlot::HasMiddleStack() const {
    const SymbolGrid& grid = shown.matrix;
    if (grid.size() < 3) return false;
    const int top = grid[0].at(2);
    return (top == seven || top == bar) && grid[1].at(2) == top && grid[2].at(2) == top;
}

std::vector<Cell> NovaSlot::GetWinCoordinates(const NovaWin& win) const {
    std::vector<int> positions = win.positions;
    if (win.direction == "RTL") std::ranges::sort(positions, std::greater{});
    else std::ranges::sort(positions);
    std::vector<Cell> cells;
    for (const int reel : positions)
        cells.push_back({.row = initialData.gameData.lines.at(win.line).at(reel), .reel = reel});
    return cells;
}

// Every winning cell once, in the order of the wins.
std::vector<Cell> NovaSlot::WinningCells() const {
    std::vector<Cell> cells;
    for (const NovaWin& win : shown.payload.wins)
        for (const int reel : win.positions) {
            const Cell cell{.row = initialData.gameData.lines.at(win.line).at(reel), .reel = reel};
            if (std::ranges::none_of(cells, [&](Cell seen) { return seen.row == cell.row && seen.reel == cell.reel; }))
                cells.push_back(cell);
        }
    return cells;
}

void NovaSlot::FadeOutImages() const {
    for (const Ref<Node>& dim : parts.dims->Children()) dim->SetActive(true);
}

void NovaSlot::LightCell(Cell cell) const {
    if (Node* dim = parts.dims->Find(fmt::format("Cell{}_{}", cell.reel, cell.row))) dim->SetActive(false);
}

Routine NovaSlot::PresentBoard(Board board) {
    const std::vector<NovaWin>& wins = board.payload.wins;
    if (wins.empty() && !isNovaFlare) {
        audio->StopWLAaudio();
        co_return;
    }
    if (!isNovaFlare && HasMiddleStack()) {
        for (int row = 2; row >= 0; --row) {
            parts.stack[std::size_t(row)]->SetActive(true);
            co_await Wait(1);
        }
    }
    if (isNovaFlare) co_await ExpandWilds();

    const std::vector<Cell> cells = WinningCells();
    int animated = 0;
    if (!wins.empty()) FadeOutImages();
    for (const Cell cell : cells) {
        LightCell(cell);
        if (reels->At(cell).Id() != wild) ++animated;
    }
    if (!wins.empty()) {
        for (const NovaWin& win : wins) co_await PlayPayoutLine(win);
        PayCalculator->ResetLines();
        FadeOutImages();
        for (const Cell cell : cells) LightCell(cell);
    }

    const double amount = board.payload.winAmount;
    const bool small = !TierOf(amount, TotalBet(), tiers);
    if (amount > 0) WinningsTextAnimation(amount);
    if (small) {
        audio->PlayWLAudio("win");
    } else {
        parts.show->PlayBigWinStart();
        parts.show->BigWinAnimating = true;
        TriggerHugeWinAnimation(amount);
    }
    for (int k = 0; k < animated; ++k) {
        co_await Wait(comboStep);
        if (!small) continue;
        const std::size_t lines = wins.size();
        const int combo = k == 2 && lines >= 2 ? 0 : k == 5 && lines >= 3 ? 1 : k == 8 && lines >= 4 ? 2 : -1;
        if (combo < 0) continue;
        co_await WaitWhile([this] { return parts.show->isComboSpritesAnimating; });
        parts.show->PlayComboSprite(combo);
    }
    co_await WaitWhile([this] { return parts.show->BigWinAnimating; });
    if (lastEffect >= 0) {
        const double deadline = Clock::RealTime() + AnimationWaitTimeout;
        co_await WaitWhile([this, deadline] { return !lastEffectShown && Clock::RealTime() < deadline; });
        ResetWinningEffects();
    }
}

// Gems have a winning effect, and the wild in the flare; a winning Seven or Bar has none and stands still, lit in its
// box, and the presentation waits for no effect of its own.
bool NovaSlot::HasWinningEffect(int symbol) const {
    return (symbol >= 0 && symbol <= 4) || (symbol == wild && isNovaFlare);
}

void NovaSlot::Lines::StartGameAnimation(Cell cell) {
    SymbolCell& symbol = slot.reels->At(cell);
    if (!slot.HasWinningEffect(symbol.Id())) return symbol.ShowBox(true);
    if (!symbol.HasFrames()) return symbol.StartAnimation();
    const int index = cell.row * slot.reels->Options().reels + cell.reel;
    slot.WinningEffects.resize(std::size_t(slot.reels->Options().rows * slot.reels->Options().reels));
    slot.lastEffect = index;
    slot.lastEffectShown = false;
    slot.RestartRoutine(slot.WinningEffects.at(std::size_t(index)), slot.WinningEffect(cell, index));
}

// Once through the symbol's frames, each for 1/24 s; after the last the symbol stands again in its box. Another line
// that reaches the cell starts it over.
Routine NovaSlot::WinningEffect(Cell cell, int index) {
    SymbolCell& symbol = reels->At(cell);
    WaitUntil pass = symbol.PlayOnce(Assets::FindSequence(fmt::format("win/{}", symbol.Id())));
    symbol.ShowBox(true);
    co_await pass;
    if (lastEffect == index) lastEffectShown = true;
    co_await Wait(1.f / 24);
    symbol.StopAnimation();
    symbol.ShowBox(true);
}

void NovaSlot::ResetWinningEffects() {
    for (RoutineHandle& effect : WinningEffects) effect.Stop();
    lastEffect = -1;
    lastEffectShown = false;
    reels->StopAnimations();
}

// The flare: a wild on reels 1 to 3 turns its reel wild, which stays so for the rest of the spins.
Routine NovaSlot::ExpandWilds() {
    std::vector<int> fresh;
    // Every row of a held reel is read too, so a text that is no whole number is logged there as well.
    for (int reel = 1; reel <= reels->Options().reels - 2; ++reel)
        for (int row = 0; row < std::ssize(shown.matrix); ++row) {
            const int id = shown.matrix[row].at(reel);
            if (id == keptCell) {
                const auto unread = std::ranges::find_if(
                    shown.unread, [&](const auto& each) { return each.first.row == row && each.first.reel == reel; });
                Log::Error("Failed to parse result number at position [{}, {}]: {}", row, reel, unread->second);
            } else if (id == wild && !IsHeld(reel)) {
                Log::Info("Detected 7 in the result matrix");
                NovaFlareColumns.push_back(reel);
                fresh.push_back(reel);
                break;
            }
        }
    for (const int reel : fresh) {
        audio->PlayWLAudio("Star");
        Image& rainbow = *parts.rainbows.at(std::size_t(reel - 1));
        Tweens::Kill(rainbow);
        rainbow.GetNode().SetActive(true);
        Tweens::Fade(rainbow, 1, 1);
        for (int row = 0; row < reels->Options().rows; ++row) {
            RainbowRotationRoutines.push_back(StartRoutine(TurnWild({.row = row, .reel = reel})));
            co_await Wait(0.5f);
        }
    }
    if (!fresh.empty()) co_await Wait(2);
}

// The cell turns edge on under the rainbow and comes back as the wild.
Routine NovaSlot::TurnWild(Cell cell) {
    SymbolCell& symbol = reels->At(cell);
    Node& node = symbol.GetNode();
    co_await Tweens::ScaleX(node, 0, 0.2f).SetEase(Ease::InCubic);
    symbol.SetSymbol(wild);
    co_await Tweens::ScaleX(node, 1, 0.35f).SetEase(Ease::OutBack);
    symbol.StartAnimation(false);
}

Routine NovaSlot::PlayPayoutLine(const NovaWin& win) {
    const std::vector<Cell> cells = GetWinCoordinates(win);
    if (cells.size() <= 1) co_return;
    PayCalculator->ResetLines();
    FadeOutImages();
    const Color color = GetPayoutLineColor(reels->At(cells.front()).Id());
    std::vector<Vec2> points;
    for (const Cell cell : cells) points.push_back(reels->CentreOf(cell));
    const std::vector<Vec2> curve = Tweens::Smoothed(points, curveSteps);
    StartRoutine(PlayWinAmounts(win.amount, int(cells.size()), curve, color));

    Polyline& line = PayCalculator->AddLine(fmt::format("Line{}", win.line + 1), color);
    const auto reach = [&](std::size_t index) {
        const Cell cell = cells[index];
        LightCell(cell);
        if (reels->At(cell).Id() != wild) winLines->StartGameAnimation(cell);
    };
    const int last = int(curve.size()) - 1;
    std::size_t reached = 0;
    reach(0);
    for (float elapsed = 0; elapsed < lineSeconds;) {
        elapsed += Clock::DeltaTime();
        const float p = std::clamp(elapsed / lineSeconds, 0.f, 1.f) * float(last);
        const int i = std::min(int(p), last - 1);
        line.points.assign(curve.begin(), curve.begin() + i + 1);
        line.points.push_back(curve[std::size_t(i)] +
                              (curve[std::size_t(i) + 1] - curve[std::size_t(i)]) * std::clamp(p - float(i), 0.f, 1.f));
        const std::size_t target = std::min(cells.size() - 1, std::size_t(p / curveSteps));
        while (reached < target) reach(++reached);
        co_await NextFrame();
    }
    line.points = curve;
    while (reached + 1 < cells.size()) reach(++reached);
    co_await Wait(lineHold);
    line.GetNode().Destroy();
    co_await NextFrame();
}

// One amount for each cell, a cell apart.
Routine NovaSlot::PlayWinAmounts(double amount, int repeatCount, std::vector<Vec2> path, Color color) {
    const std::string text = FormatNumber(AmountPerCell(amount, repeatCount), "F3");
    float stagger = 0;
    for (std::size_t s = 1; s < path.size() && s <= curveSteps; ++s) stagger += Length(path[s - 1], path[s]);
    stagger /= amountSpeed;
    for (int i = 0; i < repeatCount; ++i) {
        StartRoutine(AnimateWinAmount(text, path, color));
        if (i + 1 < repeatCount) co_await Wait(stagger);
    }
}

// Along the whole line at a steady speed, fading over the last 40 %.
Routine NovaSlot::AnimateWinAmount(std::string text, std::vector<Vec2> path, Color color) {
    if (path.size() < 2) co_return;
    Label& label = Title(*parts.amounts, "Win Amount",
                         {.at = path[0], .size = {240, 70}, .text = std::move(text), .fontSize = 44, .color = color});
    Node& node = label.GetNode();
    float total = 0;
    for (std::size_t s = 1; s < path.size(); ++s) total += Length(path[s - 1], path[s]);
    float travelled = 0;
    for (std::size_t s = 1; s < path.size(); ++s) {
        const float length = Length(path[s - 1], path[s]);
        if (length <= 0) continue;
        const float duration = length / amountSpeed;
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Clock::DeltaTime();
            const float t = std::clamp(elapsed / duration, 0.f, 1.f);
            node.SetPosition(path[s - 1] + (path[s] - path[s - 1]) * t);
            const float progress = total > 0 ? (travelled + t * length) / total : 1;
            label.SetAlpha(1 - std::clamp((progress - 0.6f) / 0.4f, 0.f, 1.f));
            co_await NextFrame();
        }
        travelled += length;
    }
    node.Destroy();
}

// The win counts up from 0, and the balance rises with it.
void NovaSlot::WinningsTextAnimation(double amount) {
    WinCount.Kill();
    WinCount = Tweens::Number(this, 0, amount, countSeconds, [this](double value) { ShowWin(value); });
    CountBalanceTo(currentBalance + amount, countSeconds);
    currentBalance += amount;
}

// The lowest tier sounds as "megaWin", the two above it as "bigwin".
void NovaSlot::TriggerHugeWinAnimation(double amount) {
    const std::optional<WinTier> tier = TierOf(amount, TotalBet(), tiers);
    if (!tier) return;
    audio->PlayWLAudio(*tier == WinTier::Big ? "megaWin" : "bigwin");
    const std::string_view title = *tier == WinTier::Mega ? "mega" : *tier == WinTier::Huge ? "huge" : "big";
    parts.show->PlayWinAnimation(Assets::GetSprite(fmt::format("tier/{}", title)),
                                 FormatNumber(amount, options.moneyFormat));
}

void NovaSlot::ForceResetReelVisuals() {
    for (RoutineHandle& turning : RainbowRotationRoutines) turning.Stop();
    RainbowRotationRoutines.clear();
    ResetWinningEffects();
    for (const Ref<Image>& rainbow : parts.rainbows) {
        Tweens::Kill(rainbow);
        rainbow->SetAlpha(0);
        rainbow->GetNode().SetActive(false);
    }
    for (int reel = 0; reel < reels->Options().reels; ++reel)
        for (int row = 0; row < reels->Options().rows; ++row) reels->At({row, reel}).GetNode().SetScale(1);
    controls.StopSpin_Button->GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_QULA
