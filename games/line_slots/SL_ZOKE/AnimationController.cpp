/*
 * Shows wins on a layer of overlay cells, one for each reel cell, which stand in for the reels'
 * own symbols while lit. StartAnimation clears the last show, keeps the new symbol grid and starts
 * a routine that lights all winning cells together, then loops over the combinations unless the
 * spin was continued automatically. LightCell and ResetCell are a pair: whatever the first hides,
 * moves or scales, the second puts back. Build must have filled the overlay cells before anything
 * else is called.
 */
#include "AnimationController.h"

namespace Platform::Games::SL_ZOKE {
namespace {

/// Lit cells of these symbols sit lower, so that the creature stands on its cell.
float YOffsetOf(int id) { return id == wolf ? -23 : id == bear ? -5 : 0; }

// Reel comes first here, while a Cell is written row first; both maps of this class use this
// order.
std::pair<int, int> Key(Cell cell) { return {cell.reel, cell.row}; }

/// How far a lit cell's glow reaches past its picture.
constexpr float glowMargin = 12;

} // namespace

AnimationController& AnimationController::Build(Node& over, LineSlot::Reels& reels, AudioController& audio) {
    // The controller stays awake on its own node while the cells' holder comes and goes.
    Node& home = Group(over, "WinAnimation", {.size = reels.Options().cell * Vec2(boardReels, boardRows)});
    AnimationController& built = home.Add<AnimationController>(reels, audio);
    Node& layer = Group(home, "WinOverlay", {.size = reels.Options().cell * Vec2(boardReels, boardRows)});
    // The holder is a child of the controller's node, so switching it off hides the cells without
    // touching the node that runs the routine.
    built.m_ParentSlotsHolder = layer;
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) {
            Node& node = Group(layer, fmt::format("Lit{}_{}", row, reel),
                               {.at = reels.CentreOf({row, reel}), .size = reels.Options().cell});
            // A lit cell stands in the glow of a win box, so that the winning ways read even under the banner.
            Picture(node, "Glow", {.size = reels.Options().cell + glowMargin, .sprite = "win-box"});
            Label& label =
                Title(node, "Label", {.at = multiplierAt, .size = {220, 56}, .fontSize = 44, .color = Rgb(0xfff0c2)});
            Image& symbol = Picture(node, "Symbol", {.size = reels.Options().cell, .sprite = "symbol/0"});
            ImageAnimation& frames = ImageAnimation::On(symbol, {}, false);
            // The label was made before the symbol, so it is moved behind it in the order of
            // siblings to read over the picture.
            label.GetNode().SetAsLastSibling();
            label.GetNode().SetActive(false);
            node.SetActive(false);
            built.m_AnimatedSlots[reel][row] = {node, symbol, frames, label};
        }
    layer.SetActive(false);
    return built;
}

AnimationController::AnimationController(LineSlot::Reels& reels, AudioController& audio) : reels(reels), audio(audio) {}

void AnimationController::StartAnimation(std::vector<WinningCombination> combinations, bool autoContinued,
                                         LineSlot::SymbolGrid shown) {
    // The old show ends before the grid is replaced, and this happens for a spin without wins too.
    StopAnimation();
    matrix = std::move(shown);
    // The routine's endless loop waits only inside its walk over the combinations, so an empty
    // list would spin there without ever yielding.
    if (combinations.empty()) return;
    m_WinRoutine = StartRoutine(AnimateLineWins(std::move(combinations), autoContinued));
}

void AnimationController::StopAnimation() {
    // The routine stops first so that it cannot light a cell again after the reset. A stopped
    // routine does not reach its own clearing of the flag, hence the line below.
    m_WinRoutine.Stop();
    isWinPassPlaying = false;
    ResetAnimatedView();
}

int AnimationController::GetSymbolId(Cell cell) const {
    // The grid is indexed by row, then reel. Before the first StartAnimation it is empty and the
    // answer is -1, an id that has neither a call nor an offset.
    if (cell.row >= int(matrix.size()) || cell.reel >= int(matrix[cell.row].size())) return -1;
    return matrix[cell.row][cell.reel];
}

float AnimationController::ComputeGroupDuration(const std::vector<Cell>& cells) {
    float longest = 0;
    bool framed = false;
    for (const Cell& cell : cells)
        if (const OverlayCell& lit = At(cell); !lit.frames->textureArray.empty()) {
            framed = true;
            longest = std::max(longest, lit.frames->GetSequenceDuration());
        }
    return framed ? longest : m_NoAnimLineDuration;
}

// The creatures from the puma to the buffalo call once in a pass, however many of their cells win.
void AnimationController::TryPlaySymbolAudio(Cell cell, std::set<int>& played) {
    const int id = GetSymbolId(cell);
    // The insert fails for an id already in the set, which is what keeps the second wolf of a pass
    // silent.
    if (id < puma || id > buffalo || !played.insert(id).second) return;
    audio->PlayWLAudio(fmt::format("call{}", id));
}

void AnimationController::LightCell(Cell cell, std::optional<double> payout, float length) {
    m_ParentSlotsHolder->SetActive(true);
    OverlayCell& lit = At(cell);
    const int id = GetSymbolId(cell);
    lit.node->SetActive(true);
    lit.node->SetAsLastSibling();
    // As tall as this symbol stands, and no wider than its reel.
    const Vec2 cellSize = reels->Options().cell;
    (*lit.node)["Glow"].SetSize(Vec2{cellSize.x, std::max(cellSize.y, lit.symbol->GetNode().Size().y)} + glowMargin);
    // The reel's own picture is hidden so that it does not show behind the moving overlay;
    // ResetCell must follow to bring it back.
    reels->At(cell).GetNode()["Symbol"].SetActive(false);
    if (!m_OffsetCells.contains(Key(cell)))
        if (const float offset = YOffsetOf(id); offset != 0) {
            lit.symbol->GetNode().SetPosition({0, offset});
            m_OffsetCells[Key(cell)] = offset;
        }
    if (!lit.frames->textureArray.empty()) {
        // Stopping first makes a cell that is already playing start over with the rest of its
        // group.
        lit.frames->StopAnimation();
        lit.frames->StartAnimation();
    } else {
        Node& symbol = lit.symbol->GetNode();
        // A pulse still running would fight the new one over the scale, and might leave the symbol
        // enlarged, so it is killed and the scale set to 1.
        if (auto pulse = m_SlotsAnim.find(Key(cell)); pulse != m_SlotsAnim.end()) pulse->second.Kill();
        symbol.SetScale(1);
        // Half the group's time up to 1.15 and half back: 1 s each way for a 2 s group. It runs in
        // real time, as the routine's waits do, so both end together.
        m_SlotsAnim[Key(cell)] = Tweens::Sequence(this)
                                     .Append(Tweens::Scale(symbol, m_PulseScale, length / 2).SetEase(Ease::OutSine))
                                     .Append(Tweens::Scale(symbol, 1, length / 2).SetEase(Ease::InSine))
                                     .SetRealTime();
    }
    if (payout) {
        lit.label->SetText(SignificantText(*payout));
        lit.label->GetNode().SetActive(true);
    }
}

// Undoes LightCell and may also run on a cell that was never lit, which lets ResetAnimatedView
// sweep the entire board.
void AnimationController::ResetCell(Cell cell) {
    OverlayCell& lit = At(cell);
    lit.node->SetActive(false);
    reels->At(cell).GetNode()["Symbol"].SetActive(true);
    lit.symbol->GetNode().SetPosition({0, 0});
    m_OffsetCells.erase(Key(cell));
    if (!lit.frames->textureArray.empty()) lit.frames->StopAnimation();
    else lit.symbol->GetNode().SetScale(1);
    if (auto pulse = m_SlotsAnim.find(Key(cell)); pulse != m_SlotsAnim.end()) {
        pulse->second.Kill();
        m_SlotsAnim.erase(pulse);
    }
    lit.label->GetNode().SetActive(false);
}

void AnimationController::ResetLine(const WinningCombination& combination) {
    StopAllSymbolWinSounds();
    for (const std::vector<int>& position : combination.positions)
        if (const std::optional<Cell> cell = TryCell(position)) ResetCell(*cell);
}

void AnimationController::StopAllSymbolWinSounds() { audio->StopSource("calls"); }

void AnimationController::ResetAnimatedView() {
    StopAllSymbolWinSounds();
    for (int reel = 0; reel < boardReels; ++reel)
        for (int row = 0; row < boardRows; ++row) ResetCell({row, reel});
    for (auto& [cell, pulse] : m_SlotsAnim) pulse.Kill();
    m_SlotsAnim.clear();
    m_OffsetCells.clear();
    m_ParentSlotsHolder->SetActive(false);
}

// Every winning cell once, in the order first met; a payout only where a single combination ends.
float AnimationController::PlaySyncedPass(const std::vector<WinningCombination>& combinations, bool showPayouts) {
    // Keyed by the last cell of a combination. A later combination that ends on the same cell
    // would overwrite the earlier payout, but the routine asks for payouts only when there is one
    // combination.
    std::map<std::pair<int, int>, double> payouts;
    if (showPayouts)
        for (const WinningCombination& combination : combinations)
            if (!combination.positions.empty())
                if (const std::optional<Cell> last = TryCell(combination.positions.back()))
                    payouts[Key(*last)] = combination.payout;
    std::vector<Cell> group;
    for (const WinningCombination& combination : combinations)
        for (const std::vector<int>& position : combination.positions)
            if (const std::optional<Cell> cell = TryCell(position))
                if (std::ranges::none_of(group, [&](Cell seen) { return Key(seen) == Key(*cell); }))
                    group.push_back(*cell);
    // Measured before any cell is lit, because each pulse needs the length of the whole group.
    const float length = ComputeGroupDuration(group);
    std::set<int> played;
    for (const Cell& cell : group) {
        TryPlaySymbolAudio(cell, played);
        // Looked up with find, since indexing would insert a payout of 0 and the cell would show
        // it.
        const auto payout = payouts.find(Key(cell));
        LightCell(cell, payout == payouts.end() ? std::nullopt : std::optional(payout->second), length);
    }
    return length;
}

float AnimationController::PlayLine(const WinningCombination& combination, bool showPayouts) {
    std::vector<Cell> cells;
    for (const std::vector<int>& position : combination.positions)
        if (const std::optional<Cell> cell = TryCell(position)) cells.push_back(*cell);
    const float length = ComputeGroupDuration(cells);
    std::set<int> played;
    // Walks the raw positions, not the filtered cells, so if the last position is off the board no
    // payout is shown.
    for (std::size_t index = 0; index < combination.positions.size(); ++index) {
        const std::optional<Cell> cell = TryCell(combination.positions[index]);
        if (!cell) continue;
        TryPlaySymbolAudio(*cell, played);
        const bool last = index + 1 == combination.positions.size();
        LightCell(*cell, showPayouts && last ? std::optional(combination.payout) : std::nullopt, length);
    }
    return length;
}

// The combinations are taken by value: the coroutine outlives the call that starts it and reads
// them after each wait.
Routine AnimationController::AnimateLineWins(std::vector<WinningCombination> combinations, bool autoContinued) {
    m_ParentSlotsHolder->SetActive(true);
    isWinPassPlaying = true;
    co_await WaitRealtime(PlaySyncedPass(combinations, combinations.size() == 1 && !autoContinued));
    isWinPassPlaying = false;
    // An automatically continued spin gets the synced pass alone, and the layer is cleared at its
    // end.
    if (autoContinued) co_return ResetAnimatedView();
    for (const WinningCombination& combination : combinations) ResetLine(combination);
    // Runs until StopAnimation. Each line is reset before the next is lit, as two combinations may
    // share cells and a payout label would otherwise stay on.
    while (true)
        for (const WinningCombination& combination : combinations) {
            co_await WaitRealtime(m_BetweenLineDelay);
            co_await WaitRealtime(PlayLine(combination, true));
            ResetLine(combination);
        }
}

} // namespace Platform::Games::SL_ZOKE
