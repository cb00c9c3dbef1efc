/*
 * Keeps a frame, a burst effect, an orb and a prize amount for each reel cell and plays them as
 * routines. `ShowFrames` and `ApplyChanges` both turn their input into pairs of cell and level for
 * `SetFrames`. Prizes go through `RevealOrb`, which opens an orb that is already showing:
 * `RevealHits` puts one up itself, while for the end prizes `PopInOrbs` has to run first. Tweens
 * and animations from an earlier step are stopped before their parts are used again.
 */
#include "FramesView.h"

namespace Platform::Games::SL_KOMZ {

FramesView::FramesView(BufferReels& reels, GameAudio& audio)
    : reels(reels), audio(audio), layer(Group(*reels.GetNode().Parent(), "Frames")) {
    // Over the reels and their wins.
    layer->SetParent(reels.GetNode());
    const BufferReelOptions& look = reels.Options();
    const Vec2 size(look.columnWidth, look.symbolHeight);
    for (int row = 0; row < look.rowCount; ++row)
        for (int column = 0; column < look.reelCount; ++column) {
            // Cells are numbered row by row, and the loops push them in that order, so a cell's
            // number is also its index in `cells`. With 5 reels, row 1 and column 2 make cell 7.
            Node& spot = layer->AddChild(fmt::format("Cell{}", row * look.reelCount + column),
                                         {.at = reels.PositionOf(column, row), .size = size});
            FrameCell cell;
            cell.frame = Picture(spot, "Frame", {.size = size, .sprite = "cell-frame/0", .fit = Fit::Stretch});
            cell.effect = Picture(spot, "Effect", {.size = size * 1.3f, .fit = Fit::Stretch});
            cell.effectAnimation = ImageAnimation::On(*cell.effect, Frames::Named("frame-effect"), false);
            cell.orb = Picture(spot, "Orb", {.size = {210, 210}, .sprite = "orb/0"});
            // Starts without frames; `RevealOrb` fills in those of the prize's level.
            cell.orbAnimation = ImageAnimation::On(*cell.orb, {}, false);
            cell.prize = SpriteDigits(Title(spot, "Prize", {.size = {size.x - 10, 90}, .fontSize = 80}), "digits");
            cells.push_back(std::move(cell));
        }
    ResetAll();
}

// Null for a number off the board, which callers must check. The pointer stays good across waits
// because `cells` does not grow after the constructor.
FramesView::FrameCell* FramesView::GetCell(int position) {
    if (position < 0 || position >= int(cells.size())) return nullptr;
    return &cells[position];
}

int FramesView::LevelAt(int cell) const { return cell >= 0 && cell < int(cells.size()) ? cells[cell].level : 0; }

void FramesView::ResetAll() {
    // A reveal under way is dropped with its end.
    StopAllRoutines();
    for (FrameCell& cell : cells) {
        Tweens::Kill(cell.prize.GetLabel().GetNode());
        SetFrame(cell, 0);
        cell.effectAnimation->StopAnimation();
        cell.effect->GetNode().SetActive(false);
        HideOrb(cell);
        cell.prize.GetLabel().GetNode().SetActive(false);
    }
}

// Levels 1 to 3 pick sprites 0 to 2, and 0 hides the frame. A higher level keeps the sprite that
// was there and still shows it.
void FramesView::SetFrame(FrameCell& cell, int level) {
    cell.level = level;
    if (level >= 1 && level <= 3) cell.frame->SetSprite(fmt::format("cell-frame/{}", level - 1));
    cell.frame->GetNode().SetActive(level > 0);
}

void FramesView::HideOrb(FrameCell& cell) {
    // The pop runs on the node and the fade on the image, so each is killed on its own target. A
    // killed or finished tween leaves its last value behind, so alpha and scale go back to 1 for
    // the next use.
    Tweens::Kill(cell.orb->GetNode());
    Tweens::Kill(*cell.orb);
    cell.orbAnimation->StopAnimation();
    cell.orb->SetAlpha(1);
    cell.orb->GetNode().SetScale(1);
    cell.orb->GetNode().SetActive(false);
}

// The matrix is indexed by reel and then row, the other way round from the cell numbers: with 5
// reels, `levels[2][1]` is cell 7. Cells at 0 are skipped, so a frame already showing there stays.
Routine FramesView::ShowFrames(Matrix levels) {
    std::vector<std::pair<int, int>> listed;
    for (int column = 0; column < int(levels.size()); ++column)
        for (int row = 0; row < int(levels[column].size()); ++row)
            if (levels[column][row] > 0) listed.emplace_back(row * reels->ReelCount() + column, levels[column][row]);
    co_await SetFrames(std::move(listed));
}

Routine FramesView::ApplyChanges(std::vector<FrameChange> changes) {
    std::vector<std::pair<int, int>> listed;
    for (const FrameChange& change : changes)
        if (!change.IsOrangeHit()) listed.emplace_back(change.cell, change.toLevel);
    co_await SetFrames(std::move(listed));
}

Routine FramesView::SetFrames(std::vector<std::pair<int, int>> levels) {
    std::vector<Ref<ImageAnimation>> effects;
    for (const auto& [position, level] : levels) {
        FrameCell* cell = GetCell(position);
        if (!cell) continue;
        SetFrame(*cell, level);
        // Without effect frames the frame still appears, but there is nothing to wait for.
        if (cell->effectAnimation->textureArray.empty()) continue;
        cell->effect->GetNode().SetActive(true);
        // A looping effect would never stop playing, and the wait below would not end.
        cell->effectAnimation->doLoopAnimation = false;
        cell->effectAnimation->PlayAgain();
        effects.push_back(cell->effectAnimation);
    }
    if (!levels.empty()) PlayOncePerFrame("frame-effect");
    // With no effects the condition holds from the start, so an empty list ends at once.
    co_await WaitUntil([&] {
        return std::ranges::none_of(effects, [](const Ref<ImageAnimation>& effect) { return effect->IsPlaying(); });
    });
    for (const Ref<ImageAnimation>& effect : effects) effect->GetNode().SetActive(false);
}

Routine FramesView::RevealHits(std::vector<FrameChange> changes) {
    std::vector<RoutineHandle> reveals;
    for (const FrameChange& change : changes) {
        if (!change.IsOrangeHit() || !GetCell(change.cell)) continue;
        FrameCell& cell = *GetCell(change.cell);
        cell.prize.GetLabel().GetNode().SetActive(false);
        HideOrb(cell);
        cell.orb->SetSprite("orb/0");
        cell.orb->GetNode().SetActive(true);
        // Each reveal is started before the first is awaited, so they run side by side and the
        // routine lasts as long as the longest.
        reveals.push_back(StartRoutine(RevealOrb({change.cell, 1, change.orangeHitCash})));
    }
    for (const RoutineHandle& reveal : reveals) co_await reveal;
}

// Unlike `ResetAll`, this stops no routine; a reveal still under way would go on to show its
// amount.
void FramesView::HideHitAmounts() {
    for (FrameCell& cell : cells) {
        HideOrb(cell);
        Tweens::Kill(cell.prize.GetLabel().GetNode());
        cell.prize.GetLabel().GetNode().SetActive(false);
    }
}

Routine FramesView::PopInOrbs(std::vector<EndPrize> prizes) {
    bool popped = false;
    for (const EndPrize& prize : prizes) {
        FrameCell* cell = GetCell(prize.cell);
        if (!cell) continue;
        cell->prize.GetLabel().GetNode().SetActive(false);
        // Has to come before the scale is set to 0, because it puts the scale back to 1.
        HideOrb(*cell);
        if (prize.level >= 1 && prize.level <= 3) cell->orb->SetSprite(fmt::format("orb/{}", prize.level - 1));
        Node& orb = cell->orb->GetNode();
        orb.SetScale(0);
        orb.SetActive(true);
        Tweens::Scale(orb, 1, orbPopDuration).SetEase(Ease::OutBack, orbPopOvershoot);
        popped = true;
    }
    // The pops start together, so one wait covers them.
    if (popped && orbPopDuration > 0) co_await Wait(orbPopDuration);
}

Routine FramesView::RevealOrb(EndPrize prize, std::function<void()> shown) {
    FrameCell* found = GetCell(prize.cell);
    if (!found) {
        // A prize off the board shows nothing, but the caller's callback still runs, so its
        // running totals are not held up.
        if (shown) shown();
        co_return;
    }
    FrameCell& cell = *found;
    PlayOncePerFrame("orb-reveal");
    // A level without an orb of its own has no opening: its orb shows as it stands for the fallback time.
    const bool hasOrb = prize.level >= 1 && prize.level <= 3;
    const Frames opening = hasOrb ? Frames::Named(fmt::format("orb-open/{}", prize.level - 1)) : Frames{};
    if (!opening.IsEmpty()) {
        cell.orbAnimation->textureArray = opening.textureArray;
        cell.orbAnimation->AnimationSpeed = opening.AnimationSpeed;
        cell.orbAnimation->doLoopAnimation = false;
        cell.orbAnimation->PlayAgain();
        co_await WaitWhile([&] { return cell.orbAnimation->IsPlaying(); });
    } else {
        // Also taken when a level from 1 to 3 has no opening frames.
        co_await Wait(orbRevealFallback);
    }
    if (orbFadeDuration > 0) co_await Tweens::Fade(*cell.orb, 0, orbFadeDuration).SetEase(Ease::InQuad);
    // The fade left the alpha at 0; this restores it and switches the orb off.
    HideOrb(cell);
    Node& amount = cell.prize.GetLabel().GetNode();
    cell.prize.SetText(FormatNumber(prize.cash, "0.00"));
    Tweens::Kill(amount);
    amount.SetScale(0);
    amount.SetActive(true);
    Tweens::Scale(amount, 1, prizeScaleInDuration).SetEase(Ease::OutBack);
    PlayOncePerFrame("orb-prize");
    // Runs before the hold, so a count started in the callback can fill the time the amount
    // stands.
    if (shown) shown();
    co_await Wait(PrizeHold());
}

void FramesView::PlayOncePerFrame(const std::string& cue) {
    const std::uint64_t frame = Clock::FrameCount();
    // `try_emplace` stores the frame only for a cue not heard before and otherwise hands back the
    // old entry. If three orbs open in frame 900, the first plays the cue and the other two
    // return; in frame 901 it may play again.
    const auto [heard, isFirst] = heardAtFrame.try_emplace(cue, frame);
    if (!isFirst && heard->second == frame) return;
    heard->second = frame;
    audio->Play(cue);
}

} // namespace Platform::Games::SL_KOMZ
