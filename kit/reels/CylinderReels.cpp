/*
 * Turns, lands and bends the picture strips of a three-row reel window and lays the wins over
 * them. A spin runs the strips in passes until `Land` stores the answer, plans the stops and
 * starts a small routine for each reel, which redraws its strip around the answer's ids and drops
 * it to rest. `Land` waits for the planned time, not for the motions, and then places the strips
 * itself. Taps, win boxes and a cancelled spin read the stored matrix. A win hides its cell and
 * plays in a box above it; clearing the wins brings the cell back.
 */
#include "kit/reels/CylinderReels.h"

namespace Kit {
namespace {

constexpr int rowCount = 3;
/// The images that show the three rows; the middle one sits on the pay line.
constexpr int topImage = 6;
// With 14 images `Space` puts number 7 half a pitch below the strip's origin, (6.5 - 7) * 250 =
// -125, so a strip raised by `case1StopY` = 125 has it on the line. Another image count shifts
// that place, and the rests no longer match it.
constexpr int middleImage = 7;

} // namespace

CylinderReels::CylinderReels(Node&, GameAudio& audio, const CylinderOptions& options)
    : options(options), case1StopY((options.symbolPitch > 0 ? options.symbolPitch : options.symbolHeight) / 2),
      audio(audio) {}

// The reels come before the overlays because the win boxes take their x from the finished windows.
void CylinderReels::Assemble(Node& area) {
    area.Add<RectMask>();
    for (int column = 0; column < options.reelCount; ++column) BuildReel(area, column);
    BuildOverlays(area);
}

void CylinderReels::BuildOverlays(Node& area) {
    ShadeDrums(area, Rgb(0x0c0614, 0.78f), options.reelSize.y * 0.3f);
    Panel(area, "Payline", {.anchor = Anchor::Across, .size = {0, 6}, .fill = Rgb(0xffc83d, 0.7f)});

    // The centre of the last reel: with three reels of 330 and gaps of 22 it lies 1 * 352 to the
    // right of the middle.
    const Vec2 last{(float(options.reelCount - 1) / 2) * (options.reelSize.x + options.reelGap), 0};
    tensionFrame = Panel(area, "TensionFrame",
                         {.at = last,
                          .size = options.reelSize - Vec2(6),
                          .fill = Rgb(0xff3d6e, 0.12f),
                          .radius = 14,
                          .border = Rgb(0xffd24a),
                          .borderWidth = 10,
                          .glow = Rgb(0xff3d6e)});
    tensionFrame->SetActive(false);

    BuildWinBoxes(area);
    // On a plate of its own, so that it reads over the symbols of the bottom row.
    totalWin = Panel(area, "TotalWin",
                     {.at = {0, -options.symbolHeight * 0.9f},
                      .size = {440, 150},
                      .fill = Rgb(0x0c0614, 0.88f),
                      .radius = 80,
                      .border = Rgb(0xffc83d, 0.8f),
                      .borderWidth = 4});
    Label& amount = Title(*totalWin, "Amount", {.size = {360, 140}, .fontSize = 200});
    // A win of six figures and more keeps inside the plate, clear of its round ends.
    TextStyle style = amount.GetStyle();
    style.minSize = 40;
    amount.SetStyle(style);
    phase1TotalWinText = SpriteDigits(amount, "digits");
    totalWin->SetActive(false);
}

Node& CylinderReels::BuildWindow(Node& area, int column, Vec2 at) {
    return Panel(area, fmt::format("Reel{}", column),
                 {.at = at,
                  .size = options.reelSize,
                  .fill = Rgb(0xf4efe6),
                  .radius = 14,
                  .border = Rgb(0x8f7a5a),
                  .borderWidth = 4});
}

// Column 0 of three stands at -352 and column 2 at 352. The reel joins `reels` before it is
// filled, as `Fill` looks it up there; the tap handler keeps the column number and not the reel,
// which is moved into the vector.
void CylinderReels::BuildReel(Node& area, int column) {
    const float fromMiddle = float(column) - float(options.reelCount - 1) / 2;
    Node& window = BuildWindow(area, column, {fromMiddle * (options.reelSize.x + options.reelGap), 0});
    const float pitch = options.symbolPitch > 0 ? options.symbolPitch : options.symbolHeight;
    Reel reel{
        CylinderStrip::Build(window, options.imageCount, options.imageSize.value_or(Vec2(options.symbolSize)), pitch)};
    // Column 0 is tested first, so a single reel gets side 1.
    reel.side = column == 0 ? 1 : column == options.reelCount - 1 ? -1 : 0;
    reel.TakeTaps(this, reel.LineImage() - 1, rowCount, [this, column](int row) { OnSymbolClicked(column, row); });
    reels.push_back(std::move(reel));
    Fill(column, {}, FillTime::Built);
}

void CylinderReels::BuildWinBoxes(Node& area) {
    winAnimationParent = Group(area, "WinBoxes");
    const int perColumn = options.winBoxes == WinBoxLayout::TopAndBottom ? 2 : rowCount;
    // A still copy rests at `staticSymbolBoxScale` of its box, which is as large as the symbol.
    const float stillSize = options.symbolSize / options.staticSymbolBoxScale;
    for (int column = 0; column < options.reelCount; ++column) {
        // Loop handlers and pulses keep pointers to the boxes in these vectors, so once built they
        // must not grow or be rebuilt while a win may play.
        std::vector<WinBox>& boxes = winBoxes.emplace_back();
        const float x = reels[column].strip->Parent()->Position().x;
        for (int box = 0; box < perColumn; ++box) {
            // Two boxes stand for rows 0 and 2, three for rows 0, 1 and 2; the homes of those rows
            // lie at 250, 0 and -250.
            const int row = perColumn == 2 ? box * 2 : box;
            const Vec2 home{x, float(1 - row) * options.symbolHeight};
            // At the defaults a box is 210 / 0.7 = 300 wide, so a still scaled to 0.7 covers
            // exactly the 210 of its symbol.
            Node& node = winAnimationParent->AddChild("WinBox", {.at = home, .size = Vec2(stillSize)});
            Image& frames = Picture(node, "Frames", {.size = Vec2(options.symbolSize * 1.08f)});
            Image& still = Picture(node, "Still", {.anchor = Anchor::Fill});
            node.SetActive(false);
            boxes.push_back(
                {.node = node, .frames = frames.GetNode().Add<ImageAnimation>(), .still = still, .home = home});
        }
    }
    winAnimationParent->SetActive(false);
}

// Asks for one column per reel with exactly three ids in it; an empty matrix fails as soon as
// there are reels.
bool CylinderReels::IsWhole(const Matrix& matrix) const {
    return matrix.size() == reels.size() &&
           std::ranges::all_of(matrix, [](const std::vector<int>& column) { return column.size() == rowCount; });
}

// False for a blank on the line, and also for a column too short to reach it. With 0 as the blank,
// {5, 0, 7} rests on its gap and {5, 3, 7} on its 3.
bool CylinderReels::ShowsMiddle(const std::vector<int>& column) const {
    const auto line = std::size_t(options.lineRow);
    return column.size() > line && column[line] != options.fill.straddledBlank;
}

float CylinderReels::GetTargetYForResult(const std::vector<int>& column) const {
    return ShowsMiddle(column) ? case1StopY : case2StopY;
}

// The image remembers the id it was given, not the one whose picture it borrows: with 12 drawn as
// 3 it shows "symbol/3" and still counts as 12 for taps and wins. Blanks are looked up by their
// own id too.
void CylinderReels::SetImageSymbol(Reel& reel, int image, int id) {
    const auto drawn = options.fill.drawnAs.find(id);
    const int shown = drawn == options.fill.drawnAs.end() ? id : drawn->second;
    reel.Draw(image, id,
              options.fill.blanks.contains(id) ? Sprite() : Assets::FindSprite(fmt::format("symbol/{}", shown)));
}

void CylinderReels::ShowIfDrawn(Image& picture) {
    // A cell without a picture, a blank's or one for an id that the game does not draw, shows nothing: an image
    // without a sprite would draw a flat square.
    picture.SetAlpha(picture.GetSprite() ? 1 : 0);
}

// The spacing depends on whether the line shows a symbol or a gap, so it changes along with the
// ids. A bend made before this call would be measured from the old spacing.
void CylinderReels::SetReelSymbols(int column, const std::vector<int>& ids, FillTime when) {
    UpdateReelSpacing(reels.at(column), ids);
    Fill(column, ids, when);
}

// Does nothing unless a gap pitch is set. Twice `case1StopY` is the symbols' own pitch again, 250
// at the defaults.
void CylinderReels::UpdateReelSpacing(Reel& reel, const std::vector<int>& ids) const {
    if (options.gapPitch > 0) reel.Space(ShowsMiddle(ids) ? case1StopY * 2 : options.gapPitch);
}

// Puts the ids on the images at the line and fills the rest of the strip from a shuffled pool.
// While the reel is being built there is no answer yet, so the first filler stands in all three
// rows, or id 0 if there are no fillers.
void CylinderReels::Fill(int column, const std::vector<int>& shown, FillTime when) {
    Reel& reel = reels.at(column);
    const int first = options.fill.fillers.empty() ? 0 : options.fill.fillers.front();
    const std::vector<int> ids = when == FillTime::Built ? std::vector<int>{first, first, first} : shown;
    std::vector<int> pool = options.fill.fillers;
    // From fillers 1 to 9 with {3, 3, 5} shown, 3 and 5 go and seven stay; the second 3 finds
    // nothing. The last filler is never taken, so the pool is empty below only where the option
    // itself is.
    if (options.fill.fillerSkipsShown)
        for (const int id : ids)
            if (const auto found = std::ranges::find(pool, id); found != pool.end() && pool.size() > 1)
                pool.erase(found);
    if (pool.empty()) pool = {ids.at(1)};
    Random::Shuffle(pool);
    const auto randomFiller = [&] { return pool[Random::Range(0, int(pool.size()))]; };

    std::set<int> placed;
    // For {5, 0, 7} with 0 as the blank, image 6 gets the 5 and image 7 the 7; the 0 is not drawn
    // on either.
    if (!ShowsMiddle(ids)) {
        // The blank is the gap between the two on either side of the line.
        SetImageSymbol(reel, topImage, ids.at(0));
        SetImageSymbol(reel, middleImage, ids.at(2));
        placed = {topImage, middleImage};
    } else {
        for (int row = 0; row < rowCount; ++row) {
            const bool isFiller = options.fill.onlyPaylineShown && row != 1;
            SetImageSymbol(reel, topImage + row, isFiller ? randomFiller() : ids.at(row));
            // A filler beside the line counts as placed too, or the loop at the end would draw
            // over it.
            placed.insert(topImage + row);
        }
    }
    // Takes the shuffled pool in turn: 11 free images and 9 fillers use each filler once and the
    // first two again.
    for (int image = 0, used = 0; image < options.imageCount; ++image)
        if (!placed.contains(image)) SetImageSymbol(reel, image, pool[used++ % pool.size()]);
}

// Shows a matrix at rest without a spin. One that does not give three rows to each reel is
// ignored, and what stood there stays.
void CylinderReels::SetInitialMatrix(const Matrix& matrix) {
    if (!IsWhole(matrix)) return;
    KillWinTweens();
    currentDisplayMatrix = matrix;
    for (std::size_t column = 0; column < reels.size(); ++column) {
        Reel& reel = reels[column];
        // A motion left running would carry the strip off the height set below.
        reel.motion.Kill();
        reel.settle.Kill();
        reel.curve = options.curve.atRestOnly || ShowsMiddle(matrix[column]) ? 1 : 0;
        SetReelSymbols(int(column), matrix[column], FillTime::First);
        reel.strip->SetY(GetTargetYForResult(matrix[column]));
        // Forced, as `Bend` otherwise compares only height and curve and would miss a new spacing
        // at the same two.
        Bend(reel, true);
    }
}

// A second call during a spin does nothing. The overlays are cleared first because that also stops
// "spin-loop", which would cut off a loop already started.
void CylinderReels::StartSpin() {
    if (std::exchange(isSpinning, true)) return;
    DisableAllOverlays();
    audio->Play("spin-loop");
    for (int column = 0; column < int(reels.size()); ++column) {
        Reel& reel = reels[column];
        // Bent again from the next frame on, also a strip that waits its turn to start.
        reel.bentAt.reset();
        // A stop routine left from an earlier landing must not fire into the new spin.
        reel.landing.Stop();
        reel.settle.Kill();
        reel.motion.Kill();
        // At the defaults three reels start at 0, 0.08 and 0.16 s.
        reel.TurnAfter(this, options.reelStartStagger * float(column), [this, column] { StartReelCycle(column); });
    }
}

void CylinderReels::StartReelCycle(int column) {
    // Covers a delayed start that comes due once the spin is over.
    if (!isSpinning) return;
    Reel& reel = reels.at(column);
    reel.settle.Kill();
    reel.curve = 1;
    // Three images fill the window, so a pass covers at most the other 11 of 14, which is 11 * 250
    // = 2750 units. A larger `spinBufferCount` is cut to that.
    const int all = options.imageCount - 3;
    const int pass = options.spinBufferCount > 0 ? std::min(options.spinBufferCount, all) : all;
    reel.Turn(float(pass) * options.symbolHeight, SpinSpeed());
}

// At the defaults reels stop 0.12 s apart and take 0.5 s to land; turbo halves that to 0.06 and
// 0.25, and a quick landing has 0.06 and 0.2 with or without turbo. Under tension the last of
// three reels is marked at 0.12 s and held for 0.12 + 2 = 2.12 s more, so it stops at 2.24 s.
CylinderLanding CylinderReels::PlanLanding(int count, bool quick, bool turbo, bool tension) const {
    const float stagger = quick ? options.quickStopStagger : options.reelStopStagger * (turbo ? 0.5f : 1);
    const float motion = options.stop.Seconds(quick) * (turbo && !quick ? 0.5f : 1);
    CylinderLanding plan{.count = count, .stagger = stagger, .settle = motion};
    // A hurried landing keeps the last reel's tension too; its frame shows as the reel before begins to stop.
    if (tension)
        plan.tension = CylinderTension{.at = stagger * float(std::max(count - 2, 0)),
                                       .hold = (count > 1 ? stagger : 0) + options.tensionSpinExtraDuration};
    return plan;
}

// Brings the reels to rest on the matrix. It is stored before any stop starts, since
// `StopSingleReel` reads its column from there. A hurry noted before the landing is forgotten, and
// a pending tension is used up by this one landing.
Routine CylinderReels::Land(Matrix matrix, Landing landing) {
    if (!Fits(matrix)) throw std::invalid_argument("the matrix does not fit the reels");
    currentDisplayMatrix = matrix;
    isHurried = false;
    const bool tension = std::exchange(pendingTension, false);
    const int count = std::min(int(matrix.size()), int(reels.size()));
    // Without a spin the answer is drawn at its rest straight away, with no stops and no sound.
    if (!isSpinning) {
        for (int column = 0; column < count; ++column) {
            reels[column].motion.Kill();
            SetReelSymbols(column, matrix[column], FillTime::Landing);
            reels[column].strip->SetY(GetTargetYForResult(matrix[column]));
        }
        co_return;
    }

    // Starts all stops afresh and returns how long they take. The callbacks handed on hold `this`
    // and a copied flag, not the locals of this routine, which they could outlive.
    const auto start = [&](bool quick, bool turbo) {
        const CylinderLanding plan = PlanLanding(count, quick, turbo, tension);
        CancelActiveStopSequence(plan.tension.has_value());
        return LandInTurn(
            *this, plan, [this](int column) -> CylinderStrip& { return reels.at(column); },
            [this, quickMotion = quick || turbo](int column) { StopSingleReel(column, quickMotion); },
            [this](bool shown) { shown ? ShowTension() : HideTension(); });
    };

    const bool quick = landing == Landing::Quick;
    const bool turbo = landing == Landing::Turbo;
    // Only a normal landing lets the reels finish their 3 passes first. A hurry ends this wait as
    // well, and the stops then start as quick ones.
    if (!quick && !turbo) {
        const auto hasTurned = [this](const Reel& reel) { return reel.cycles >= options.minSpinCyclesBeforeStop; };
        co_await WaitUntil([&] { return isHurried || std::all_of(reels.begin(), reels.begin() + count, hasTurned); });
    }
    audio->Stop("spin-loop");
    // The stops keep their own time; the sequence waits for it rather than for their motions.
    co_await WaitUntil([this] { return isHurried; }, start(quick || isHurried, turbo));
    // Each hurry starts the quick landing again, and every reel, landed or not, falls once more.
    while (std::exchange(isHurried, false)) co_await WaitUntil([this] { return isHurried; }, start(true, false));

    HideTension();
    isSpinning = false;
    // The planned time can run out with a drop or a flattening still under way, so both are ended
    // here and the strips put exactly at rest. Reels beyond the matrix are halted and bent where
    // they stand.
    for (Reel& reel : reels) {
        reel.landing.Stop();
        reel.Halt();
    }
    for (int column = 0; column < int(reels.size()); ++column) {
        Reel& reel = reels[column];
        if (column < count) reel.strip->SetY(GetTargetYForResult(matrix[column]));
        if (column < count && !ShowsMiddle(matrix[column]) && !options.curve.atRestOnly) {
            reel.settle.Kill();
            reel.curve = 0;
        }
        // With `atRestOnly` the strips are skipped by `LateUpdate`, so this forced call is what
        // bends them after a spin.
        Bend(reel, true);
    }
}

// Ends a spin at once, with each strip at the rest of its column in `currentDisplayMatrix`. Before
// a first matrix that has no columns, and the strips keep their height.
Routine CylinderReels::Cancel(Matrix /*resting*/) {
    // The strips were not drawn again while they turned: placed back, they show the last stop as it was.
    isSpinning = false;
    isHurried = pendingTension = false;
    DisableAllOverlays();
    const int count = std::min(int(currentDisplayMatrix.size()), int(reels.size()));
    for (int column = 0; column < int(reels.size()); ++column) {
        Reel& reel = reels[column];
        reel.landing.Stop();
        reel.settle.Kill();
        // Comes before the height is set, or the running motion would carry the strip away from it
        // again.
        reel.Halt();
        if (column < count) reel.strip->SetY(GetTargetYForResult(currentDisplayMatrix[column]));
        Bend(reel, true);
    }
    co_return;
}

// A stopped routine may have left its strip at the tension's speed, so a running motion goes back
// to speed 1. The strips go on moving until their new stops come.
void CylinderReels::CancelActiveStopSequence(bool keepsTension) {
    for (const Reel& reel : reels) {
        reel.landing.Stop();
        if (reel.motion.IsActive()) reel.motion.SetSpeed(1);
    }
    if (!keepsTension) HideTension();
}

// Halts the turn, redraws the strip around its ids and drops it to its rest. The halt has to come
// first, since the turn moves the same strip that the drop is about to drive.
void CylinderReels::StopSingleReel(int column, bool quickMotion) {
    Reel& reel = reels.at(column);
    const std::vector<int> ids = currentDisplayMatrix.at(column);
    reel.Halt();
    const float target = GetTargetYForResult(ids);
    SetReelSymbols(column, ids, FillTime::Landing);
    reel.settle.Kill();
    if (options.curve.atRestOnly || ShowsMiddle(ids)) reel.curve = 1;
    else {
        // The curve flattens over as long as the drop's way back takes, counted from the drop's
        // start: 0.2 * 0.7 = 0.14 s for a quick one, 0.3 s for a normal one.
        const float seconds = quickMotion ? options.stop.quickStopDuration * 0.7f : options.stop.stopSettleDuration;
        reel.settle = Tweens::Number(this, reel.curve, 0, seconds,
                                     [this, column](double strength) { reels.at(column).curve = float(strength); });
    }

    audio->Play("reel-stop");
    if (std::ranges::any_of(ids, [this](int id) { return IsWild(id); })) audio->Play("reel-stop");
    reel.Land(*this, target, options.symbolHeight, options.stop, quickMotion);
}

void CylinderReels::ShowTension() {
    tensionFrame->SetActive(true);
    audio->Play("tension");
}

void CylinderReels::HideTension() {
    tensionFrame->SetActive(false);
    audio->Stop("tension");
}

// Follows the strips frame by frame as they move.
void CylinderReels::LateUpdate() {
    if (options.curve.atRestOnly) return;
    for (Reel& reel : reels) Bend(reel, false);
}

// Skips a strip whose height and curve are those of its last bend. A reset `bentAt` equals no
// height, which is how `StartSpin` gets a strip bent again; other changes to the images need
// `force`.
void CylinderReels::Bend(Reel& reel, bool force) {
    const CylinderCurve& curve = options.curve;
    if (!curve.enabled) return;
    const float height = reel.strip->Position().y;
    if (!force && reel.bentAt == height && reel.bentCurve == reel.curve) return;
    reel.bentAt = height;
    reel.bentCurve = reel.curve;
    // A symbol on the line rests the strip half a pitch up, its line image on the line.
    reel.CylinderStrip::Bend(curve, case1StopY);
}

void CylinderCurve::Bend(const std::vector<Ref<Image>>& images, float lineOffset, float strength, float side) const {
    // At least 1, so that a window height of zero is not divided by.
    const float inside = std::max(visibleHalfHeight, 1.0f);
    for (const Ref<Image>& image : images) {
        Node& node = image->GetNode();
        // How far the image is from the pay line.
        const float distance = std::abs(lineOffset + node.Position().y);
        // The boost fades toward the window's edge: 1.2 on the line is 1.1 at 180 of 360, and 1
        // from 360 on.
        const float boost = middleRowBoost + Clamp01(distance / inside) * (1 - middleRowBoost);
        // The x is overwritten, not added to, so an image cannot keep a sideways offset of its
        // own.
        node.SetX(side * ShiftAt(distance, strength));
        node.SetScale(ScaleAt(distance, strength) * boost);
    }
}

// Strips

CylinderStrip CylinderStrip::Build(Node& window, int count, Vec2 size, float pitch) {
    CylinderStrip made{.strip = window.AddChild("Strip")};
    for (int index = 0; index < count; ++index) {
        made.images.emplace_back(Picture(*made.strip, fmt::format("Cell{}", index), {.size = size}));
        // Marks an image with nothing drawn yet; `Cover` turns such a cell down.
        made.ids.push_back(-1);
    }
    made.Space(pitch);
    return made;
}

void CylinderStrip::Draw(int image, int id, Sprite sprite) {
    Image& picture = *images.at(image);
    ids.at(image) = id;
    // The sprite is tested here because the next step moves it away.
    picture.SetAlpha(sprite ? 1 : 0);
    picture.SetSprite(std::move(sprite));
}

// Centres the images on the strip with the first on top: 14 of them at a pitch of 250 run from
// 1625 down to -1625.
void CylinderStrip::Space(float pitch) {
    const float middle = float(images.size() - 1) / 2;
    for (std::size_t index = 0; index < images.size(); ++index)
        images[index]->GetNode().SetY((middle - float(index)) * pitch);
}

// The handler holds `this`, so a strip must stay at its place in memory once it turns. A normal
// landing waits on the cycles counted here.
void CylinderStrip::Turn(float travel, float speed) {
    motion = TurnStrip(*strip, travel, speed, [this] { ++cycles; });
}

// The delay is kept in `motion` too, so halting a strip also drops a start still to come. Without
// a delay `turn` runs inside this call.
void CylinderStrip::TurnAfter(Owner owner, float delay, std::function<void()> turn) {
    cycles = 0;
    if (delay <= 0) return turn();
    motion = Tweens::Delay(std::move(owner), delay).OnComplete(std::move(turn));
}

// The handlers report the row counted from 0, not the image. `first` and the rows after it must be
// images of the strip, or `at` throws.
void CylinderStrip::TakeTaps(Owner owner, int first, int rows, const std::function<void(int row)>& onTap) const {
    for (int row = 0; row < rows; ++row)
        images.at(first + row)->GetNode().Add<PointerEvents>().onClick.Add(owner, [onTap, row] { onTap(row); });
}

SymbolTap CylinderStrip::TapOf(int column, int row, int image, bool offsetsRows) const {
    // Rows 0, 1 and 2 give -10, 0 and 10 when rows are offset.
    const float offset = offsetsRows ? float(row - 1) * 10 : 0;
    return {.column = column,
            .row = row,
            .symbolId = ids.at(image),
            .cell = images.at(image)->GetNode(),
            .cardOffset = offset};
}

// Leaves the strip at whatever height it had; a caller that wants it at rest has to place it.
void CylinderStrip::Halt() {
    motion.Kill();
    Tweens::Kill(strip);
}

// At the defaults a normal drop starts 500 above the rest, runs 125 past it in 0.2 s and returns
// in 0.3 s. A quick one runs 50 past it in 0.06 s and returns in 0.14 s.
void CylinderStrip::Land(Component& owner, float rest, float pitch, const CylinderStop& stop, bool quick) {
    const float overshoot = quick ? stop.quickStopOvershoot : stop.stopOvershootDistance;
    const float down = quick ? stop.quickStopDuration * 0.3f : stop.stopOvershootDuration;
    const float back = quick ? stop.quickStopDuration * 0.7f : stop.stopSettleDuration;
    motion = DropStrip(owner, *strip, rest, 2 * pitch, overshoot, down, back);
}

void CylinderStrip::Bend(const CylinderCurve& shape, float rest) const {
    // With the line image at -125 and a rest of 125, a strip at 125 gives an offset of 125 and so
    // distance 0 for that image. A strip at 0 gives offset 0, which puts that image and the one
    // above it each 125 from the line.
    const float line = images.at(LineImage())->GetNode().Position().y;
    shape.Bend(images, strip->Position().y - rest - line, curve, side);
}

// Landings in turn

namespace {

// The callbacks and the tension are taken by value because the routine runs on after `LandInTurn`
// has returned. The strip is a reference and has to outlive the routine.
Routine StopInTurn(CylinderStrip& strip, int column, float delay, std::optional<CylinderTension> tension,
                   std::function<void(int)> stop, std::function<void(bool)> showTension) {
    if (tension) {
        if (tension->at > 0) co_await Wait(tension->at);
        showTension(true);
        if (strip.motion.IsActive()) strip.motion.SetSpeed(std::max(tension->speed, 0.0f));
        // The hold replaces the column's own delay: the held reel waits `at` and then `hold`, with
        // no stagger on top.
        delay = tension->hold;
    }
    if (delay > 0) co_await Wait(delay);
    if (tension) {
        if (strip.motion.IsActive()) strip.motion.SetSpeed(1);
        // If the tension does not end here, its frame stays up until the caller hides it.
        if (tension->endsAtStop) showTension(false);
    }
    stop(column);
    // Read only after `stop`, so that it is the drop that is waited for and not the turn it
    // replaced.
    co_await strip.motion;
}

} // namespace

float CylinderLanding::Seconds() const {
    if (tension) return tension->at + tension->hold + settle;
    return stagger * float(std::max(count - 1, 0)) + settle;
}

// Gives each column a routine, kept in its strip so that a new landing replaces it, and hands the
// tension to the last column only. It returns at once with the time the whole will take; waiting
// is up to the caller.
float LandInTurn(Component& owner, const CylinderLanding& plan, const std::function<CylinderStrip&(int)>& strip,
                 const std::function<void(int column)>& stop, const std::function<void(bool shown)>& showTension) {
    for (int column = 0; column < plan.count; ++column) {
        const bool held = plan.tension && column == plan.count - 1;
        CylinderStrip& turning = strip(column);
        owner.RestartRoutine(turning.landing, StopInTurn(turning, column, plan.stagger * float(column),
                                                         held ? plan.tension : std::nullopt, stop, showTension));
    }
    return plan.Seconds();
}

// Within the window a cell bends with the square of its distance; beyond it, on to the outer band's scale.

float CylinderCurve::ScaleAt(float distance, float strength) const {
    // At the defaults and full strength a cell is at 0.985 at 180 from the line, 0.94 at 360, 0.92
    // at 450 and 0.9 from 540 on.
    const float inside = std::max(visibleHalfHeight, 1.0f);
    // The outer band is at least half as deep as `inside`: an `outerHalfHeight` of 400 against 360
    // counts as 540. This also keeps the divisor below above zero.
    const float outer = std::max(std::max(outerHalfHeight, 1.5f * inside) - inside, 1.0f);
    if (distance <= inside) return 1 + Clamp01(strength * (distance / inside) * (distance / inside)) * (edgeScale - 1);
    const float u = Clamp01((distance - inside) / outer);
    return 1 + Clamp01(strength) * (edgeScale + u * (outerScale - edgeScale) - 1);
}

// Follows the same two zones as the scale. At the defaults and full strength the pull is 5.5 units
// at 180 from the line, 22 at 360, 28 at 450 and 34 from 540 on.
float CylinderCurve::ShiftAt(float distance, float strength) const {
    const float inside = std::max(visibleHalfHeight, 1.0f);
    const float outer = std::max(std::max(outerHalfHeight, 1.5f * inside) - inside, 1.0f);
    if (distance <= inside) return Clamp01(strength * (distance / inside) * (distance / inside)) * reelEdgeX;
    const float u = Clamp01((distance - inside) / outer);
    return strength * (reelEdgeX + u * (reelOuterX - reelEdgeX));
}

void CylinderReels::OnSymbolClicked(int column, int row) {
    // The cells are passing by, so a tap during a spin names its place and no symbol.
    if (isSpinning) return onSymbolTapped.Raise({.column = column, .row = row});
    const bool middle = ShowsMiddle(currentDisplayMatrix.empty() ? std::vector<int>{} : currentDisplayMatrix[column]);
    SymbolTap tap = reels.at(column).TapOf(column, row, topImage + row, middle);
    // The tap is still raised, with -1 for its symbol.
    if (!options.fill.blanksTapped && options.fill.blanks.contains(tap.symbolId)) tap.symbolId = -1;
    onSymbolTapped.Raise(tap);
}

// Wins

CylinderReels::WinBox* CylinderReels::BoxFor(int column, int row) {
    // Null also where no boxes were built, so callers have to test the result.
    if (column < 0 || column >= int(winBoxes.size()) || row < 0 || row >= rowCount) return nullptr;
    std::vector<WinBox>& boxes = winBoxes[column];
    if (options.winBoxes == WinBoxLayout::OnePerRow) return &boxes.at(row);
    // Two boxes for three rows: the top one stands in for the middle row, lifted onto the line.
    WinBox& box = boxes.at(row == 2 ? 1 : 0);
    box.node->SetPosition(row == 1 ? Vec2(box.home.x, 0) : box.home);
    return &box;
}

// Hides the reel's cell and plays its win in the box over it. True means that an animation runs,
// and that a given `onLoop` is called when the box is uncovered. False means that `onLoop` was
// dropped, so a caller may count only the true ones or it would wait forever.
bool CylinderReels::Cover(int column, int row, bool looping, std::function<void()> onLoop, int loops) {
    if (column >= int(currentDisplayMatrix.size()) || row >= int(currentDisplayMatrix[column].size())) return false;
    // The cell as the reel shows it: a reel that straddles a blank holds rows 0 and 2 on images 6 and 7.
    const bool middle = ShowsMiddle(currentDisplayMatrix[column]);
    if (!middle && row == 1) return false;
    const int image = ImageOf(column, row);
    // Read from the image and not from the matrix, so a filler beside the line plays its own win.
    const int id = reels.at(column).ids.at(image);
    if (id < 0) return false;
    // A blank has no frames: it shows as the game shows a winning symbol without them, by default as it stands.
    if (options.fill.blanks.contains(id)) {
        ShowFramelessWin(column, row, looping);
        return false;
    }
    WinBox* box = BoxFor(column, row);
    if (!box) return false;
    // A box that two rows share plays the later one.
    Uncover(*box);

    Image& cell = *reels.at(column).images.at(image);
    const auto drawn = options.fill.drawnAs.find(id);
    const std::vector<Sprite> frames =
        Assets::FindSequence(fmt::format("win/{}", drawn == options.fill.drawnAs.end() ? id : drawn->second));
    if (frames.empty()) {
        ShowFramelessWin(column, row, looping);
        return false;
    }
    Node& node = *box->node;
    node.SetScale(BoxScale(cell));
    // The strip's height plus the cell's, for example 125 - 125 = 0 on the line, so the box also
    // fits the symbols on either side of a gap.
    node.SetY(cell.GetNode().Parent()->Position().y + cell.GetNode().Position().y);
    node.SetActive(true);
    winAnimationParent->SetActive(true);
    box->still->GetNode().SetActive(false);
    // Remembered so that `Uncover` can show the cell again.
    box->covered = cell;
    cell.SetAlpha(0);

    ImageAnimation& animation = *box->frames;
    animation.GetNode().SetActive(true);
    animation.onLoopComplete.Clear();
    animation.textureArray = frames;
    animation.delayBetweenLoop = 0;
    animation.animationMode = AnimationMode::SINGLE_PHASE;
    animation.doLoopAnimation = true;
    animation.useDynamicFramerate = true;
    animation.dynamicLoopDuration = options.winSymbolLoopDuration;
    // The animation loops on by itself; after `loops` rounds the handler ends it through
    // `Uncover`, which calls `onDone`. Without a callback it plays until the box is uncovered from
    // elsewhere.
    if (onLoop) {
        box->onDone = std::move(onLoop);
        animation.onLoopComplete.Add(this, [this, box, loops](int done) {
            if (done >= loops) Uncover(*box);
        });
    }
    animation.StartAnimation();
    return looping || box->onDone;
}

// With a gap on the line, the integer division takes rows 0 and 2 to images 6 and 7. Row 1 would
// give 6 as well, so `Cover` has to turn it down first.
int CylinderReels::ImageOf(int column, int row) const {
    return ShowsMiddle(currentDisplayMatrix.at(column)) ? topImage + row : topImage + row / 2;
}

void CylinderReels::PulseStill(int column, int row, bool looping) {
    if (WinBox* box = BoxFor(column, row)) PulseStill(*box, *reels.at(column).images.at(ImageOf(column, row)), looping);
}

// Shows a copy of the cell's picture that swells from 0.7 to 0.756 and back, 0.5 s each way at the
// defaults. Unless it loops, it uncovers the box after that one second, through a reference to it.
void CylinderReels::PulseStill(WinBox& box, Image& cell, bool looping) {
    Node& node = *box.node;
    Tweens::Kill(node);
    node.SetY(cell.GetNode().Parent()->Position().y + cell.GetNode().Position().y);
    node.SetScale(options.staticSymbolBoxScale);
    node.SetActive(true);
    winAnimationParent->SetActive(true);
    box.frames->StopAnimation();
    box.frames->GetNode().SetActive(false);
    box.still->GetNode().SetActive(true);
    box.still->SetSprite(cell.GetSprite());
    ShowIfDrawn(*box.still);
    box.covered = cell;
    cell.SetAlpha(0);
    const float peak = options.staticSymbolBoxScale * options.staticPulseAmount;
    Tween pulse = Tweens::Scale(node, peak, options.staticPulseLegDuration)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(looping ? Tween::endless : 2, Loop::Yoyo);
    if (!looping) pulse.OnComplete([this, &box] { Uncover(box); });
}

void CylinderReels::Uncover(WinBox& box) {
    // Taken out before the call, so that it runs once. It also runs when a win is cut short, so a
    // routine that counts it is not left waiting.
    if (std::function<void()> done = std::exchange(box.onDone, {})) done();
    Tweens::Kill(*box.node);
    box.frames->onLoopComplete.Clear();
    box.frames->StopAnimation();
    box.node->SetActive(false);
    box.node->SetPosition(box.home);
    box.node->SetScale(1);
    if (box.covered) ShowIfDrawn(*std::exchange(box.covered, nullptr));
}

void CylinderReels::KillWinTweens() {
    for (std::vector<WinBox>& boxes : winBoxes)
        for (WinBox& box : boxes) Uncover(box);
    // A total still shrinking from the last win would otherwise hide the next one.
    hidingTotal.Stop();
    // Reels with wins of their own look have neither.
    if (winAnimationParent) winAnimationParent->SetActive(false);
    if (totalWin) {
        Tweens::Kill(*totalWin);
        totalWin->SetScale(1);
        totalWin->SetActive(false);
    }
    for (Reel& reel : reels)
        for (const Ref<Image>& image : reel.images) {
            if (options.winsUnbend) {
                Tweens::Kill(image->GetNode());
                // The bend remembered stands: the strip is not bent again until it moves or its curve changes.
                image->GetNode().SetScale(1);
            }
            // Done for each image, so a cell that no box remembers gets its picture back too.
            ShowIfDrawn(*image);
        }
}

void CylinderReels::DisableAllOverlays() {
    KillWinTweens();
    HideTension();
    audio->Stop("spin-loop");
}

// Grows from 0 to 1.2 in 0.15 s and settles at 1 in 0.1 s. Earlier tweens are killed first, or
// they would work against the new scale.
void CylinderReels::ShowTotal(double total) {
    Node& text = *totalWin;
    phase1TotalWinText.SetText(options.formatTotal(total));
    Tweens::Kill(text);
    text.SetScale(0);
    text.SetActive(true);
    Tweens::Sequence(text)
        .Append(Tweens::Scale(text, 1.2f, 0.15f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(text, 1, 0.1f).SetEase(Ease::InQuad));
}

// Shrinks the plate if it shows, then resets its scale while it is hidden. As a routine of its own
// it can be stopped by `KillWinTweens`.
Routine CylinderReels::HideTotal() {
    Node& text = *totalWin;
    Tweens::Kill(text);
    if (text.IsActiveSelf()) co_await Tweens::Scale(text, 0, 0.15f).SetEase(Ease::InQuad);
    text.SetActive(false);
    text.SetScale(1);
}

// Positions count along the rows: with three reels, 4 is column 1 in row 1 and 5 is column 2 in
// row 1. A cell in two lines is covered once, while the amounts of both are added.
Routine CylinderReels::ShowWins(std::vector<WinLine> lines, WinShow show) {
    std::set<int> positions;
    double total = 0;
    for (const WinLine& line : lines) {
        positions.insert(line.positions.begin(), line.positions.end());
        total += line.winAmount;
    }
    const int reelCount = setup.reelCount > 0 ? setup.reelCount : 3;
    // Three reels keep positions 0 to 8. If none is left, the routine ends before it clears the
    // wins on show or puts up a total.
    std::erase_if(positions, [&](int position) { return position < 0 || position >= reelCount * rowCount; });
    if (positions.empty()) co_return;

    KillWinTweens();
    ShowTotal(total);
    audio->Play("win");
    // Attended wins loop until something clears them, and the routine returns at once.
    if (!show.isUnattended) {
        for (const int position : positions) Cover(position % reelCount, position / reelCount, true, {}, 0);
        co_return;
    }
    // Shared with the loop handlers, which may outlive this routine when the round drops it.
    const auto pending = std::make_shared<int>(0);
    // Covering a box that two rows share ends its earlier win, which lowers the count from 1 to 0
    // inside the call. The right side is evaluated before the count is read, so adding 1 makes it
    // 1 again.
    for (const int position : positions)
        *pending += Cover(position % reelCount, position / reelCount, false, [pending] { --*pending; }, 1) ? 1 : 0;
    // With no animation to count, the win still stands for the length of one loop, 1.2 s at the
    // defaults.
    if (*pending == 0) co_await Wait(options.winSymbolLoopDuration);
    else co_await WaitUntil([pending] { return *pending <= 0; });
    // The total shrinks away as the round goes on.
    RestartRoutine(hidingTotal, HideTotal());
    // As long as `HideTotal` takes to shrink the plate.
    co_await Wait(0.15f);
}

Routine CylinderReels::AnimateAll(std::set<int> ids, int loops) {
    KillWinTweens();
    const auto pending = std::make_shared<int>(0);
    // The answer's cells, not what the reels show: a filler beside the line may draw one of the ids as well.
    for (int column = 0; column < int(currentDisplayMatrix.size()); ++column)
        for (int row = 0; row < int(currentDisplayMatrix[column].size()); ++row)
            if (ids.contains(currentDisplayMatrix[column][row]))
                *pending += Cover(column, row, false, [pending] { --*pending; }, loops) ? 1 : 0;
    // Cells without frames are not counted. If no others match, the count is 0, nothing holds the
    // wait and the overlays are cleared without a pause.
    co_await WaitUntil([pending] { return *pending <= 0; });
    DisableAllOverlays();
}

} // namespace Kit
