/*
 * Draws five reels as strips of 17 cells that slide behind a masked window, where the level sets
 * how many rows fit. StartSpin loops the strips one after another and StopSpin lands them in the
 * same order; `alltweens` holds one tween a reel, and while it has entries the strips count as
 * turning. PopulateSlotMatrix writes a result against the bottom of the seven result cells.
 * ResizeSlotMatrix changes the level and glides from the old layout to the new through Relayout
 * and ApplyLayout. StartIconAnimation finds its cells by `level`, so the level must match the
 * matrix before it is called.
 */
#include "SlotController.h"

namespace Platform::Games::SL_JOQE {

// Cells of a strip above the seven, which copy them so that a loop shows no seam, and below them, which a landing
// drops past.
constexpr int cellsAbove = 8;
constexpr int cellsBelow = 2;
constexpr int stripCells = cellsAbove + MaxRows + cellsBelow;
constexpr float landingLift = 265;
// GameManager waits 1.5 seconds after a level change and 1 second when free spins end; a longer
// relayout would still be moving when play goes on.
constexpr float relayoutSeconds = 1;
constexpr float barThickness = 40;
constexpr float tubeOutset = 130;
constexpr float rimStretch = 1.5f;

// Derives each measure from the window's height. For a height of 600 at level 0, c is 200, f is
// 250, initialPos is 6.5 * 200 - 300 = 1000, tweenHeight is 1600 and sideBarX is 535. At level 2,
// c is 120, f is 150 and sideBarX is 300 - 20 = 280. Levels 1 to 3 keep the bar width passed in,
// which ResizeSlotMatrix takes from the current layout.
LevelLayout LevelLayout::For(int level, float height, float barWidth) {
    LevelLayout layout;
    layout.level = level;
    layout.c = height / float(level + 3);
    layout.f = 1.25f * layout.c;
    // The bottom cell rests on the window's floor; a loop carries the strip down by the copies above.
    layout.initialPos = (float(stripCells) / 2 - float(cellsBelow)) * layout.c - height / 2;
    layout.tweenHeight = float(cellsAbove) * layout.c;
    // The frame's bars have sizes of their own, which do not follow the reels' width.
    layout.barWidth = barWidth;
    if (level == MaxLevel) {
        layout.barWidth = 820;
        layout.sideBarX = 210;
    } else if (level > 0) {
        layout.sideBarX = 2 * layout.f - float(20 * level - 20);
    } else {
        layout.barWidth = 890;
        layout.sideBarX = 2 * layout.f + 35;
    }
    return layout;
}

static LevelLayout Mix(const LevelLayout& from, const LevelLayout& to, float t) {
    // Starting from the target gives `level` and `barWidth` their new values at the first step;
    // only the five measures below glide.
    LevelLayout mixed = to;
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    mixed.c = lerp(from.c, to.c);
    mixed.f = lerp(from.f, to.f);
    mixed.initialPos = lerp(from.initialPos, to.initialPos);
    mixed.tweenHeight = lerp(from.tweenHeight, to.tweenHeight);
    mixed.sideBarX = lerp(from.sideBarX, to.sideBarX);
    return mixed;
}

SlotController& SlotController::Build(const Cabinet& cabinet) {
    Node& board = cabinet.board->AddChild("Reels", {.at = {0, 6}});
    SlotController& reels = board.Add<SlotController>(
        *cabinet.state, *cabinet.audio, Controller::ReelOptions{.startSound = "", .landingSound = "reelstop"});
    reels.bg_mask_transform = Picture(board, "WindowBack", {.sprite = "window", .fit = Fit::Stretch}).GetNode();
    Node& window = board.AddChild("Window");
    window.Add<RectMask>();
    reels.mask_transform = window;
    for (int reel = 0; reel < reelCount; ++reel) {
        SlotImage& column = reels.slotMatrix.emplace_back();
        column.background =
            Picture(window, fmt::format("Back{}", reel), {.sprite = "reel-back", .fit = Fit::Stretch}).GetNode();
        column.strip = window.AddChild(fmt::format("Reel{}", reel));
        column.slotImages.reserve(10);
        for (int index = 0; index < stripCells; ++index) {
            const int cell = index - cellsAbove;
            const bool result = cell >= 0 && cell < MaxRows;
            Node& node = column.strip->AddChild(result ? fmt::format("Reel{}Row{}", reel, cell) : "Cell");
            SlotIconView& view = SlotIconView::Build(node);
            // For a result cell this reads as reel and cell: reel 2, cell 3 gives 23.
            view.pos = reel * 10 + cell;
            column.allImages.emplace_back(view);
            if (result) column.slotImages.emplace_back(view);
        }
    }
    reels.disableIconsPanel = Panel(window, "Dimmer", {.anchor = Anchor::Fill, .fill = Rgb(0x0b0420, 0.6f)});
    reels.disableIconsPanel->SetActive(false);

    // The rims are drawn wider than their own length, so that at the smallest grid they reach the side bars.
    Node& rims = board.AddChild("Rims");
    rims.SetScale(Vec2(rimStretch, 1));
    for (int side = 0; side < 2; ++side) {
        Node& bar = board.AddChild(side == 0 ? "SideBarRight" : "SideBarLeft");
        // Each side bar's tube stands at its outer edge, clear of the reels at every level.
        Image& tube = Picture(
            bar, "Tube", {.at = {side == 0 ? tubeOutset : -tubeOutset, 0}, .sprite = "sidebar", .fit = Fit::Stretch});
        reels.sideBars[side] = bar;
        reels.sideBarTubes[side] = tube.GetNode();
        reels.sideBarsAnim[side] = ImageAnimation::On(tube, Frames::Named("sidebar"));
        Image& rim = Picture(rims, side == 0 ? "BarTop" : "BarBottom", {.sprite = "rim", .fit = Fit::Stretch});
        reels.horizontalBars[side] = rim.GetNode();
    }

    Node& meter = Panel(board, "Meter", {.at = {-820, 40}, .size = {230, 430}, .style = PlateShape(26)});
    Image& watch = Picture(meter, "Watch", {.at = {0, 120}, .size = {150, 150}, .sprite = "watch"});
    reels.watchAnimation = ImageAnimation::On(watch, Frames::Named("watch"));
    reels.watchAnimation->restPicture = watch.GetSprite();
    reels.noOfWays = Title(meter, "Ways", {.at = {0, -20}, .size = {210, 110}, .text = WaysText(0), .fontSize = 40});
    // The lamp of level n stands at index n - 1, and level 0 has none. The lamps start inactive
    // and transparent, so that ResizeSlotMatrix can fade one in.
    for (int index = 0; index < MaxLevel; ++index) {
        Image& lamp = Picture(meter, fmt::format("Level{}", index + 1),
                              {.at = {-72 + float(index) * 48, -130}, .size = {42, 42}, .sprite = "lamp"});
        lamp.SetColor(Color(1, 1, 1, 0));
        lamp.GetNode().SetActive(false);
        reels.levelIndicator.emplace_back(lamp);
    }
    Text(meter, "Caption", {.at = {0, -180}, .size = {210, 36}, .text = "GRID LEVEL", .fontSize = 24});

    reels.wildAnimSprite = Frames::Named("wild").textureArray;
    reels.chronoPod1Sprite = Frames::Named("pod-1").textureArray;
    reels.chronoPod2Sprite = Frames::Named("pod-2").textureArray;
    reels.circleAnimSprite = Frames::Named("circle").textureArray;
    reels.squareAnimSprite = Frames::Named("square").textureArray;
    // Comes last because it sizes the nodes gathered above. No strip turns yet, so each also takes
    // its resting height.
    reels.ApplyLayout(reels.layout);
    return reels;
}

// Works from the layout passed in and not from the member, because Relayout calls it with blends
// of two layouts.
void SlotController::ApplyLayout(const LevelLayout& shown) {
    const float height = windowHeight;
    const float width = float(reelCount) * shown.f;
    mask_transform->SetSize({width, height});
    bg_mask_transform->SetSize({width + 24, height + 24});
    for (int reel = 0; reel < reelCount; ++reel) {
        SlotImage& column = slotMatrix[reel];
        column.background->SetSize({shown.f - 6, height});
        column.background->SetPosition({shown.ReelX(reel), 0});
        column.strip->SetSize({shown.f, float(stripCells) * shown.c});
        // A turning strip keeps its own height.
        if (alltweens.empty()) column.strip->SetPosition({shown.ReelX(reel), shown.initialPos});
        else column.strip->SetX(shown.ReelX(reel));
        for (int index = 0; index < stripCells; ++index) {
            Node& cell = column.allImages[index]->GetNode();
            cell.SetSize({shown.f, shown.c});
            // Index 0 is the top cell. Index 14, the last result cell, lies 6 cells under the
            // strip's centre, which initialPos lifts to 6.5 cells above the floor, so its own
            // centre rests half a cell above it.
            cell.SetPosition({0, (float(stripCells) / 2 - float(index) - 0.5f) * shown.c});
        }
    }
    for (int side = 0; side < 2; ++side) {
        // Reaches 150 to each side, which just holds the tube: its centre is 130 out and half its
        // thickness is 20.
        sideBars[side]->SetSize({2 * tubeOutset + barThickness, height + 2 * barThickness});
        sideBarTubes[side]->SetSize({barThickness, height + 2 * barThickness});
        sideBars[side]->SetPosition({side == 0 ? shown.sideBarX : -shown.sideBarX, 0});
        horizontalBars[side]->SetSize({shown.barWidth, barThickness});
        horizontalBars[side]->SetPosition({0, (side == 0 ? 1 : -1) * (height / 2 + barThickness / 2 + 4)});
    }
}

// A level of n shows n + 3 rows, counted up from the bottom cell, so level 1 brings cell 3 into
// sight. After a result of three rows firstFilled is 4 and that cell is dressed here; after one of
// four rows firstFilled is 3 and the result's own symbols stay.
void SlotController::ResizeSlotMatrix(int levelCount) {
    // The row that comes into sight is dressed, unless the last result already filled it.
    if (levelCount >= 1 && levelCount <= 3 && MaxRows - 3 - levelCount < firstFilled)
        for (int reel = 0; reel < reelCount; ++reel)
            CellAt(reel, MaxRows - 3 - levelCount).ShowSprite(reel == 0 ? Random::Range(0, 5) : Random::Range(5, 9));
    watchAnimation->StopAnimation();
    level = levelCount;
    if (levelCount >= 0 && levelCount <= MaxLevel) {
        noOfWays->SetText(WaysText(levelCount));
        if (levelCount == 0) {
            for (const Ref<Image>& lamp : levelIndicator) {
                // A fade still running would bring the lamp's colour back after the reset.
                Tweens::Kill(*lamp);
                lamp->SetColor(Color(1, 1, 1, 0));
                lamp->GetNode().SetActive(false);
            }
        } else {
            // Only the new level's lamp is lit; the lamps of lower levels stay as earlier calls
            // left them.
            Image& lamp = *levelIndicator[levelCount - 1];
            lamp.GetNode().SetActive(true);
            Tweens::Colorize(lamp, Color(1, 1, 1, 1), relayoutSeconds);
        }
    }
    const LevelLayout target = LevelLayout::For(std::clamp(levelCount, 0, MaxLevel), windowHeight, layout.barWidth);
    if (levelCount > 0) watchAnimation->StartAnimation();
    for (const Ref<ImageAnimation>& bar : sideBarsAnim) {
        bar->StopAnimation();
        if (levelCount > 0) bar->StartAnimation();
    }
    // Two relayouts at once would both write the same sizes and positions.
    relayout.Stop();
    relayout = StartRoutine(Relayout(layout, target));
}

Routine SlotController::Relayout(LevelLayout from, LevelLayout to) {
    // Set before the first wait, so a spin that starts or lands during the glide already uses the
    // new resting height. `from` is a copy, which this assignment leaves alone.
    layout = to;
    co_await Tweens::Number(this, 0, 1, relayoutSeconds, [this, from, to](double t) {
        ApplyLayout(Mix(from, to, float(t)));
    }).SetEase(Ease::InOutSine);
    ApplyLayout(to);
}

void SlotController::shuffleInitialMatrix() {
    for (int reel = 0; reel < reelCount; ++reel)
        for (int index = 0; index < stripCells; ++index) {
            SlotIconView& view = *slotMatrix[reel].allImages[index];
            // Every symbol but the last.
            view.SetIcon(Random::Range(0, symbolCount - 1));
            view.pos = reel * 10 + index - cellsAbove;
        }
}

// PopulateSlotMatrix bounds rows and columns itself but passes ids on as they come, so the range
// of ids is held here.
void SlotController::Check(const Matrix& matrix) const {
    // A level-up's matrix already has the rows of the grid that it grows to.
    Expect(matrix.size() >= 3 && matrix.size() <= std::size_t(MaxRows), "a matrix of three to seven rows");
    for (const std::vector<int>& row : matrix) {
        Expect(row.size() == std::size_t(reelCount), "a symbol for each reel");
        for (const int id : row) Expect(id >= 0 && id < symbolCount, "known symbols");
    }
}

// Fills from the bottom up: of four rows, the last goes to cell 6 and the first to cell 3, and
// firstFilled becomes 3. Cells above that keep their old symbols.
void SlotController::PopulateSlotMatrix(const Matrix& matrix) {
    const int rows = int(matrix.size());
    firstFilled = MaxRows - std::min(rows, MaxRows);
    for (int k = 0; k < std::min(rows, MaxRows); ++k)
        for (int reel = 0; reel < std::min<int>(reelCount, int(matrix[rows - 1 - k].size())); ++reel)
            CellAt(reel, MaxRows - 1 - k).SetIcon(matrix[rows - 1 - k][reel]);
}

// Appends its tween, so reels must be started in order from 0 on an empty list; StopTweening finds
// a reel's tween by that index.
Tween SlotController::InitializeTweening(int reel) {
    SlotImage& column = slotMatrix[reel];
    // The copies above show what the seven show, so that each loop starts where the last ended.
    for (int index = 0; index < cellsAbove; ++index) {
        // Indexes 0 to 6 copy 8 to 14. Index 7 would copy 15, which is no result cell, and takes a
        // random symbol: at the loop's end it lies just under the floor.
        const int source = index + cellsAbove;
        column.allImages[index]->SetIcon(source < cellsAbove + MaxRows ? column.allImages[source]->id
                                                                       : Random::Range(0, symbolCount - 1));
    }
    // Seconds for one loop of eight cells. Cells at level 3 are half as high as at level 0, so
    // half the time gives the same speed.
    const float seconds = level == MaxLevel || state->turboMode ? 0.15f : level == 3 ? 0.25f : 0.5f;
    Node& strip = *column.strip;
    const float rest = layout.initialPos;
    Tween loop =
        Tweens::Number(this, rest, rest - layout.tweenHeight, seconds, [&strip](double y) { strip.SetY(float(y)); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::endless);
    alltweens.push_back(loop);
    return loop;
}

Routine SlotController::StartSpin() {
    KillAllTweens();
    // The watch runs from the spin's start until its end.
    watchAnimation->StartAnimation();
    for (int reel = 0; reel < reelCount; ++reel) {
        for (const Ref<SlotIconView>& view : slotMatrix[reel].allImages) view->Reset();
        InitializeTweening(reel);
        // Read anew for each reel: a stop pressed midway starts the remaining reels without the
        // stagger.
        if (!state->immediateStop) co_await Wait(0.1);
    }
}

void SlotController::StopTweening(int reel) {
    // A reel that never started has no tween to replace.
    if (reel >= std::ssize(alltweens)) return;
    alltweens[reel].Kill();
    Node& strip = *slotMatrix[reel].strip;
    const float rest = layout.initialPos;
    // Raising the strip bares the cells below the result, and there are two, so the lift may not
    // pass two cells: with c at 100 it is 200, with c at 200 it is 265.
    const float from = rest + std::min(landingLift, float(cellsBelow) * layout.c);
    strip.SetY(from);
    const float seconds = state->immediateStop ? 0 : state->turboMode ? 0.1f : 0.2f;
    // Takes the loop's place in the list, so that KillAllTweens ends the landing too and
    // ApplyLayout still leaves the strip's height alone.
    alltweens[reel] = Tweens::Number(this, from, rest, seconds, [&strip](double y) {
                          strip.SetY(float(y));
                      }).SetEase(Ease::OutElastic);
}

// A killed tween leaves its strip wherever it was, so each strip is put back to rest. The emptied
// list lets ApplyLayout set heights again.
void SlotController::KillAllTweens() {
    for (Tween& tween : alltweens) tween.Kill();
    alltweens.clear();
    for (const SlotImage& column : slotMatrix) column.strip->SetY(layout.initialPos);
}

// Each wait lasts as long as that reel's landing, so the last one is down before KillAllTweens.
// Once an immediate stop is set, the reels left land together, with one sound and one wait for all
// of them.
Routine SlotController::StopSpin() {
    for (int reel = 0; reel < reelCount; ++reel) {
        StopTweening(reel);
        if (state->immediateStop) continue;
        audio->Play(options.landingSound);
        co_await Wait(state->turboMode ? 0.1 : 0.2);
    }
    if (state->immediateStop) {
        audio->Play(options.landingSound);
        co_await Wait(0.2);
    }
    KillAllTweens();
}

void SlotController::StartIconAnimation(const std::vector<std::string>& positions) {
    for (const std::string& text : positions) {
        const std::optional<Cell> cell = TryParsePosition(text);
        if (!cell) continue;
        // The text is "reel,row".
        const int reel = cell->row;
        const int row = cell->col;
        if (reel < 0 || reel >= reelCount) {
            Log::Warning("Invalid column index {0} for position {1}. Skipping animation.", reel, text);
            continue;
        }
        // Turns a matrix row into a cell. A matrix of level + 3 rows begins at cell 7 - (level +
        // 3), so row 0 at level 2 is cell 2, and row 2 at level 0 is cell 6. GameManager therefore
        // changes the level before it starts the icons.
        const int index = row - level + 4;
        if (index < 0 || index >= MaxRows) {
            Log::Warning("Invalid row index {0} (calculated from level={1}, pos[1]={2}) for position {3}. Skipping "
                         "animation.",
                         index, level, row, text);
            continue;
        }
        SlotIconView& view = CellAt(reel, index);
        const int id = view.id;
        // The circle and square frames play on images of their own, while ids 8, 9 and 10 play on
        // the icon's image itself.
        if ((id >= 0 && id <= 5) || id == -1 || id == BonusId) view.StartAnim(circleAnimSprite, *view.circleImage);
        else if (id == 6 || id == 7) view.StartAnim(squareAnimSprite, *view.borderImage);
        else if (id == 8) view.StartAnim(chronoPod1Sprite, view.IconImage());
        else if (id == 9) view.StartAnim(chronoPod2Sprite, view.IconImage());
        else if (id == WildId) view.StartAnim(wildAnimSprite, view.IconImage());
        animatingIcons.emplace_back(view);
    }
}

// Clearing the list makes a second call harmless: GameManager calls this at a spin's end and again
// when it resets the wins.
void SlotController::StopIconAnimation() {
    for (const Ref<SlotIconView>& view : animatingIcons)
        if (view) view->StopAnim();
    animatingIcons.clear();
}

} // namespace Platform::Games::SL_JOQE
