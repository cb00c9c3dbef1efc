/*
 * Shows the wins on the reels: symbol animations, exploding wilds, payline graphics and their
 * sounds, built on WinLines. Each board cell has a CellLook with a dimming overlay, a win frame, a
 * symbol rig and a blast rig. PlayWildExplosions turns cells wild by storing a rig in wildLook,
 * and highlighting, setting aside and the choice of sound all branch on that mark until ResetCell
 * clears it. SetPayLines must run before ShowLines, which can only show graphics already built.
 */
#include "ExplodingWins.h"

namespace Platform::Games::SL_FUVI {
namespace {

constexpr Color wildNormalColor = Color::White;
constexpr Color wildOverlayColor{0.4f, 0.4f, 0.4f, 1};

// The row number is the symbol id, 0 to 10, so rows must not be reordered; SwapInSymbolRig uses
// the default layout for higher ids.
constexpr AnimLayout symbolLayouts[] = {
    {0.473f},
    {0.509f},
    {0.68f, 0, -1.74f},
    {0.657f, 1.32f, -0.9f},
    {0.747f, 0, -2.08f},
    {0.5122f, 0.15f, 0.78f},
    {0.5133f, 0.69f, -0.75f},
    {0.712f, -0.54f, 2.27f},
    {0.595f, 0.29f, -0.26f},
    {1.08f},
    {1.08f},
};

// Colours repeat after five lines: line index 5 takes the first one again.
constexpr Color lineColors[] = {Rgb(0xa3ff3c), Rgb(0xffd23c), Rgb(0x3ce0ff), Rgb(0xff6b5e), Rgb(0xe07bff)};

void Apply(const AnimLayout& layout, SkeletalAnimController& animation) {
    animation.GetNode().SetScale(layout.scale);
    // The layout measures downwards from the top while node positions grow upwards, hence the
    // minus sign; both offsets are halved. A left of 1.32 and a top of -0.9 become (0.66, 0.45).
    animation.GetNode().SetPosition(Vec2(layout.left, -layout.top) / 2.0f);
}

void Tint(SkeletalAnimController& animation, Color color) { animation.GetNode().Require<RigGraphic>().SetColor(color); }

/// Gives its duration.
float StartAnimationOnce(SkeletalAnimController& animation) {
    animation.Restart(false);
    return animation.GetAnimationDuration();
}

SkeletalAnimController& BuildRig(Node& layer, std::string name, Vec2 at) {
    // Two nodes are nested on purpose: the outer one stays at the cell's centre, while Apply moves
    // and scales only the inner one, relative to that centre.
    Node& node = layer.AddChild(std::move(name), {.at = at}).AddChild("Rig");
    node.SetActive(false);
    return node.Add<SkeletalAnimController>(node.Add<RigGraphic>(), 1.0f, StopLeaves::EndPose);
}

const char* SymbolWinSound(int symbolId) {
    constexpr std::array bySymbol{"gunWin",    "gunWin",    "manWin",    "manWin", "dogWin",
                                  "zombieWin", "zombieWin", "zombieWin", "gunWin"};
    // Ids 0 to 8 have a sound, so 4 gives "dogWin". Any other id gives an empty name, including
    // the -1 that OnLineHighlighted passes when the grid has no symbol there.
    return symbolId >= 0 && symbolId < std::ssize(bySymbol) ? bySymbol[symbolId] : "";
}

} // namespace

WinLayers::WinLayers(Node& board)
    : overlays(board.AddChild("Dims")), symbols(board.AddChild("Wins")), frames(board.AddChild("WinFrames")),
      lines(board.AddChild("WinLines")), blasts(board.AddChild("Blasts")), amounts(board.AddChild("Amounts")) {}

ExplodingWins::ExplodingWins(const WinLayers& layers, Managed::Reels& reels, GameAudio& audio)
    : WinLines(*layers.amounts, reels, audio), lineLayer(layers.lines) {
    const Vec2 size = reels.Options().cell;
    for (const Cell cell : reels.Cells()) {
        const std::string place = fmt::format("{}{}", cell.row, cell.col);
        const Vec2 at = reels.CentreOf(cell);
        Node& overlay = layers.overlays->AddChild("Dim" + place, {.at = at, .size = size});
        overlay.Add<Image>(Color::Black.WithAlpha(0.6f));
        overlay.SetActive(false);
        Node& frame =
            Picture(*layers.frames, "Frame" + place, {.at = at, .size = size, .sprite = "win-frame"}).GetNode();
        frame.SetActive(false);
        ImageAnimation& flicker = ImageAnimation::Stepped(frame, "win-frame");
        // The symbol and blast rigs share a position but sit in different layers, so a blast can
        // play while the wild below it is being swapped in.
        cells.push_back({overlay, flicker, BuildRig(*layers.symbols, "Win" + place, at),
                         BuildRig(*layers.blasts, "Blast" + place, at)});
    }
}

void ExplodingWins::SetPayLines(const std::vector<std::vector<int>>& lines) {
    lineLayer->DestroyChildren();
    // Cleared along with the nodes, since the old entries refer to graphics that have just been
    // destroyed.
    winLines.clear();
    // Half a cell, added at both ends so that a line runs to the outer edges and not just between
    // centres: with cells 200 wide, a first centre at x = 100 makes the line start at 0.
    const Vec2 reach{reels->Options().cell.x / 2, 0};
    for (int index = 0; index < std::ssize(lines) && Managed::GetPerLineWinIndex(index); ++index) {
        std::vector<Vec2> points;
        for (int reel = 0; reel < std::ssize(lines[index]); ++reel)
            if (const Cell cell{lines[index][reel], reel}; reels->Has(cell)) points.push_back(reels->CentreOf(cell));
        // A line with no cell on the board still gets a node below, because ShowLines uses the
        // line index as the position in winLines.
        if (!points.empty()) {
            points.insert(points.begin(), points.front() - reach);
            points.push_back(points.back() + reach);
        }
        Node& node = lineLayer->AddChild(fmt::format("Line{}", index));
        node.SetActive(false);
        winLines.emplace_back(node.Add<Polyline>(points, 6.0f, lineColors[index % std::size(lineColors)]))->glow = 16;
    }
}

Routine ExplodingWins::PlayWildExplosions(std::vector<Explosion> explosions) {
    // Drops explosions without a trigger, with one off the board, or with a trigger symbol other
    // than the two that explode. The loops below rely on this when they dereference the trigger
    // unchecked.
    std::erase_if(explosions, [this](const Explosion& explosion) {
        const auto& trigger = explosion.triggerPosition;
        return !trigger || !reels->Has(*trigger) ||
               (trigger->symbolId != SyringeSymbolId && trigger->symbolId != MedKitWildSymbolId);
    });
    if (explosions.empty()) co_return;

    float longest = 0;
    for (const auto& [trigger, exploded] : explosions)
        longest = std::max(longest, StartAnimationOnce(SwapInSymbolRig(*trigger, trigger->symbolId)));
    // The triggers play together, so the wait is for the longest: 0.8 s and 1.2 s make 1.2 s.
    co_await Wait(longest);

    // Measured afresh, so that the second wait depends on the blasts alone.
    longest = 0;
    audio->Play("wildExplosion");
    for (const auto& [trigger, exploded] : explosions) {
        SkeletalAnimController& blast = *LookOf(*trigger).blast;
        blast.SetBoneData(Assets::GetRig(fmt::format("blast/{}", trigger->symbolId)));
        longest = std::max(longest, StartAnimationOnce(blast));
    }
    // The wilds appear under the blasts, which play on.
    co_await NextFrame();

    for (const auto& [trigger, exploded] : explosions) {
        const Rig look = Assets::GetRig(fmt::format("wild/{}", trigger->symbolId));
        SetWildCell(*trigger, look);
        // If two explosions share a cell, the later one in the list decides its look.
        for (const Cell cell : exploded) SetWildCell(cell, look);
    }
    co_await Wait(longest);
    HideBlastAnimations();
}

void ExplodingWins::SetWildCell(Cell cell, const Rig& look) {
    if (!reels->Has(cell)) return;
    LookOf(cell).wildLook = look;
    SkeletalAnimController& animation = *LookOf(cell).animation;
    // A trigger cell still has the scale and offset from SwapInSymbolRig; the default layout
    // removes them before the wild rig is shown.
    Apply({}, animation);
    reels->SetResultImageVisible(cell, true);
    animation.SetBoneData(look);
    animation.Restart(true);
    Tint(animation, wildNormalColor);
    // Started and paused at once, so the wild stands still until PlayWinSymbolAnimation resumes
    // it.
    animation.Pause();
}

SkeletalAnimController& ExplodingWins::SwapInSymbolRig(Cell cell, int symbolId) {
    SkeletalAnimController& animation = *LookOf(cell).animation;
    Apply(symbolId < std::ssize(symbolLayouts) ? symbolLayouts[symbolId] : AnimLayout{}, animation);
    // The reel's own picture is hidden so that it does not show behind the rig. Starting the
    // animation is left to the caller, which plays it once for an explosion or restarts it with
    // true for a win.
    reels->SetResultImageVisible(cell, false);
    animation.SetBoneData(Assets::GetRig(fmt::format("win/{}", symbolId)));
    return animation;
}

void ExplodingWins::PlayWinSymbolAnimation(Cell cell, int symbolId) {
    const CellLook& look = LookOf(cell);
    look.overlay->SetActive(false);
    if (symbolId != SyringeSymbolId) {
        look.winFrame->GetNode().SetActive(true);
        look.winFrame->StartAnimation();
    }
    Tint(*look.animation, wildNormalColor);
    // A wild already has its rig loaded, so it only resumes; swapping in the symbol's rig would
    // replace the wild with the symbol the reel landed on.
    if (look.wildLook) look.animation->Resume();
    else SwapInSymbolRig(cell, symbolId).Restart(true);
}

void ExplodingWins::SetAside(Cell cell) {
    const CellLook& look = LookOf(cell);
    // A wild is greyed and paused in place, because ResetCell would clear its mark and bring back
    // the landed symbol.
    if (look.wildLook) {
        look.winFrame->GetNode().SetActive(false);
        Tint(*look.animation, wildOverlayColor);
        look.animation->Pause();
    } else {
        ResetCell(cell);
    }
    // Must come last, since ResetCell hides the overlay.
    look.overlay->SetActive(true);
}

void ExplodingWins::ResetCell(Cell cell) {
    CellLook& look = LookOf(cell);
    look.overlay->SetActive(false);
    look.winFrame->GetNode().SetActive(false);
    look.animation->Stop();
    look.animation->GetNode().SetActive(false);
    Tint(*look.animation, wildNormalColor);
    // From here on the cell counts as an ordinary symbol again.
    look.wildLook = {};
    reels->SetResultImageVisible(cell, true);
}

void ExplodingWins::ResetOverlays() {
    WinLines::ResetOverlays();
    // ResetCell leaves the blast rigs alone, so they are put away here.
    HideBlastAnimations();
}

void ExplodingWins::HideBlastAnimations() {
    for (const CellLook& look : cells) {
        look.blast->Stop();
        look.blast->GetNode().SetActive(false);
    }
}

void ExplodingWins::ShowLines(std::span<const Managed::LineWin> lines) {
    for (const Ref<Polyline>& graphic : winLines) {
        // An earlier tween would otherwise go on driving progress after the line is shown again.
        // Since all lines are hidden first, an empty span simply clears the board of them.
        Tweens::Kill(graphic);
        graphic->GetNode().SetActive(false);
    }
    for (const Managed::LineWin& line : lines) {
        // A win may name a line for which SetPayLines built no graphic; it is passed over.
        if (line.lineIndex < 0 || line.lineIndex >= std::ssize(winLines)) continue;
        Polyline& graphic = *winLines[line.lineIndex];
        graphic.GetNode().SetActive(true);
        graphic.progress = 0;
        Tweens::To(&graphic, graphic.progress, 1, 0.45f);
    }
}

void ExplodingWins::PlayWinSound(const Managed::Outcome& outcome) {
    // Needs at least one line win, as at(0) throws on an empty list; only the first line is heard.
    OnLineHighlighted(outcome.wins.lineWins.at(0), outcome.grid);
}

void ExplodingWins::OnLineHighlighted(const Managed::LineWin& line, const Managed::SymbolGrid& grid) {
    const std::vector<Cell>& matched = line.matchedPositions;
    const auto isWild = [this](Cell cell) { return reels->Has(cell) && LookOf(cell).wildLook; };
    // One wild anywhere in the line outranks the symbol sound. Otherwise the first matched cell
    // chooses it, and a line without matched cells stays silent.
    if (std::ranges::any_of(matched, isWild)) audio->Play("wildWin");
    else if (!matched.empty()) audio->Play(SymbolWinSound(grid.At(matched.front()).value_or(-1)));
}

} // namespace Platform::Games::SL_FUVI
