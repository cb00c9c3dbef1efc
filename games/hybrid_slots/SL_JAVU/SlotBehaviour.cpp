/*
 * Runs the reels of a round on top of StripReels: it turns symbol ids into pictures, spins and
 * stops each strip, and lays the suspense, moon, Santa and win-amount effects over them. StartSpin
 * clears the effects of the last round, Land notes how the stop was asked for, and each column
 * then stops through StopSingleReel. The steps share `currentDisplayMatrix`, indexed by column and
 * then row, while the effects take flat positions, column + row * reelCount. Running suspense,
 * settles and moon runs are kept in members, so that a change of speed, a hurried stop or a new
 * spin can still reach them.
 */
#include "SlotBehaviour.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_JAVU {
namespace {

// The first frame of Santa's endless loop; the frames before it play only in the intro. PlaySanta
// clamps it to the frames that exist.
constexpr int loopFrom = 33;
constexpr float framesPerSecond = 30;
constexpr float anticipationSeconds = 1.5f;
// Suspense needs exactly this many moons on the columns before, not at least this many; see
// AnticipationOf.
constexpr int ScatterCountForAnticipation = 2;
constexpr float scatterAnticipationSpeedMultiplier = 1.15f, scatterAnticipationSoundFadeDuration = 0.4f;
/// A stop at the normal speed, in pixels and seconds; the faster ones take these times their timing scale.
constexpr float stopAnticipationDistance = 20, stopOvershootDistance = 118, stopOvershootDuration = 0.2f,
                stopSettleDuration = 0.3f;
constexpr float moonOneShotDuration = 1.5f;

Landing LandingOf(Slot::SpinSpeed speed) {
    if (speed == Slot::SpinSpeed::QuickSpin) return Landing::Quick;
    return speed == Slot::SpinSpeed::Turbo ? Landing::Turbo : Landing::Normal;
}

} // namespace

SlotBehaviour::SlotBehaviour(Node& area, GameAudio& audio, const StripOptions& options)
    : StripReels(area, audio, options) {}

void SlotBehaviour::MapSymbols(const JavuConfig& config) {
    sprites.clear();
    casts.clear();
    fillers.clear();
    // Emptied with the map, so that an id still unknown after a new init is logged again.
    reportedUnknownSymbolIds.clear();
    moonId = config.common.scatterSymbolId;
    isLegacy = config.sprites.empty();
    if (isLegacy) {
        // Without names from the server, an id is the place of its picture in the cast.
        Log::Warning("[SlotBehaviour] Init did not provide any symbols; using the legacy sprite order.");
        for (int id = 0; id <= int(Cast::Socks); ++id) {
            sprites[id] = Assets::GetSprite(PictureOf(Cast(id)));
            casts[id] = Cast(id);
            if (id != santaId && id != moonId) fillers.push_back(id);
        }
    }
    for (const auto& [id, cast] : config.sprites) {
        sprites[id] = Assets::GetSprite(PictureOf(cast));
        casts[id] = cast;
        // Santa, the gift and the scatter stay out of the fillers, so that RandomFiller never puts
        // a feature symbol on a reel by chance.
        const bool isFeature = id == santaId || id == config.giftSymbolId || id == config.common.scatterSymbolId;
        if (!isFeature) fillers.push_back(id);
    }
    // An id that the init did not map is drawn as the first symbol that it listed.
    const auto first =
        config.mappedServerSymbolIds.empty() ? sprites.begin() : sprites.find(config.mappedServerSymbolIds.front());
    // With nothing mapped, or with a first id that has no picture, the fallback is an empty
    // sprite.
    fallback = first == sprites.end() ? Sprite() : first->second;
}

Sprite SlotBehaviour::GetSymbolSprite(int, int id) const {
    if (const auto found = sprites.find(id); found != sprites.end()) return found->second;
    // Until an init has mapped the server's ids, as while the reels dress the screen before it, an id is the place
    // of its picture in the cast.
    if (!isLegacy && sprites.empty() && id >= 0 && id <= int(Cast::Socks))
        return Assets::GetSprite(PictureOf(Cast(id)));
    // The legacy order warns at every lookup, while a mapped game reports each unknown id once,
    // since a strip may ask for the same id again and again.
    if (isLegacy || sprites.empty()) Log::Warning("[SlotBehaviour] Invalid or unassigned symbol id {0}.", id);
    else if (reportedUnknownSymbolIds.insert(id).second)
        Log::Error("[SlotBehaviour] Result contains symbol id {0}, but init did not map that id to a sprite.", id);
    return fallback;
}

// An empty name means that the cell has no win frames: Santa covers its column, or the id has no
// cast. With five reels, position 7 is column 7 % 5 = 2. A gift plays its landing frames instead
// of its usual ones while the extra gift wilds count for this result, provided that those frames
// exist.
std::string SlotBehaviour::WinFramesOf(int position, int id) const {
    if (IsSantaShown(position % setup.reelCount)) return {};
    std::optional<Cast> cast;
    if (const auto found = casts.find(id); found != casts.end()) cast = found->second;
    // Before an init, as for the pictures.
    else if (!isLegacy && casts.empty() && id >= 0 && id <= int(Cast::Socks)) cast = Cast(id);
    if (!cast) return {};
    if (*cast == Cast::Gift && extraGiftWildTriggeredForCurrentResult && Assets::SequenceRate(giftLandingFrames) > 0)
        return std::string(giftLandingFrames);
    return fmt::format("symbol-win/{}", int(*cast));
}

int SlotBehaviour::RandomFiller() const {
    // Without fillers, as before the first MapSymbols, the id after Santa's stands in, so that the
    // range below is never empty.
    if (fillers.empty()) return santaId + 1;
    return fillers[Random::Range(0, int(fillers.size()))];
}

// Gives the seconds of suspense before this column stops, counting every moon on the columns to
// its left, two in one column included. With moons on columns 0 and 1 alone, columns 2, 3 and 4
// all get it; if column 3 brings a third moon, column 4 counts three and gets none. A quick
// landing has no suspense.
float SlotBehaviour::AnticipationOf(int column, Landing landing) const {
    if (landing == Landing::Quick || column >= int(currentDisplayMatrix.size())) return 0;
    int moons = 0;
    for (int before = 0; before < column; ++before)
        moons += int(std::ranges::count(currentDisplayMatrix[before], moonId));
    if (moons != ScatterCountForAnticipation) return 0;
    return anticipationSeconds * SpeedScaledStops::TimingScale(landing);
}

// Adds the suspense of the columns before to the plain stagger, so that a reel never stops ahead
// of one still in suspense. With moons on columns 0 and 1 alone, column 3 waits one suspense
// longer and column 4 two. The column's own suspense is left out, because StopSingleReel plays it
// after this delay.
float SlotBehaviour::StopDelay(int column, Landing landing) const {
    float delay = StripReels::StopDelay(column, landing);
    for (int reel = 0; reel < column; ++reel) delay += AnticipationOf(reel, landing);
    return delay;
}

Routine SlotBehaviour::StopSingleReel(int column, Landing landing) {
    co_await WaitStopDelay(column, landing);
    if (const float suspense = AnticipationOf(column, landing); suspense > 0)
        co_await Anticipate(column, suspense, landing);
    // The result goes onto the strip before the drop, so that the symbols that fall into view are
    // already the final ones.
    SetReelSymbols(column);
    co_await DropStrip(column, landing);
    // A reel is heard once its strip has settled, once whatever it holds; its moons then play without holding it.
    audio->Play("reel-stop");
    if (moonId >= 0 && std::ranges::count(currentDisplayMatrix.at(column), moonId) > 0) {
        audio->Play("moon-land");
        // The handle is kept because nothing awaits the run here: Land waits for it through the
        // count of active landings, and StopMoonAnimations stops it through the handle.
        moonLandings.push_back(StartRoutine(PlayMoonLandingAnimations(column)));
    }
    PlayStopAnimationsForColumn(column);
}

Routine SlotBehaviour::WaitStopDelay(int column, Landing landing) {
    const SpeedScaledStops stops{.normalInterval = options.reelStopStagger,
                                 .turboInterval = options.turboStopStagger.value_or(0),
                                 .quickInterval = options.quickStopStagger};
    // The stop is passed as a function and not as a value, so that the wait can follow a hurry or
    // a change of speed that comes after it began.
    co_await WaitSpeedScaledDelay(StopDelay(column, landing), landing, stops, [this] { return EffectiveStop(); });
}

// The least number of symbol steps before a strip may stop; a fast or hurried stop asks for none.
// With one buffer above and one below, the loop counts as 3 and not 2, so a minimum of two cycles
// gives 6.
int SlotBehaviour::LeastCycles(int) const {
    if (landingUnderWay != Landing::Normal || IsHurried()) return 0;
    // A loop of the strip passes all its images but the visible rows, and at least three.
    const int loop = std::max(3, options.buffersAbove + options.buffersBelow);
    return options.minSpinCyclesBeforeStop * loop;
}

// The speed at which stops should run now, which may differ from the one they were scheduled with.
// A hurry or a quick landing wins over the chosen spin speed; otherwise a switch to turbo during a
// normal landing counts at once.
Landing SlotBehaviour::EffectiveStop() const {
    if (IsHurried() || landingUnderWay == Landing::Quick) return Landing::Quick;
    return LandingOf(spinSpeed);
}

// Lets the strip fall from above its rest, run past it and come back up. With cells 200 high it
// starts 400 above the rest, or 150 for a quick landing, and never less than
// `stopAnticipationDistance`.
Routine SlotBehaviour::DropStrip(int column, Landing landing) {
    const bool quick = landing == Landing::Quick;
    const float scale = SpeedScaledStops::TimingScale(landing);
    Strip& strip = StripAt(column);
    // Must come before the height is read, since that height is where the strip settles in the
    // end.
    strip.Rest();
    Node& moving = strip.Column();
    const float rest = moving.Position().y;
    moving.SetY(rest + std::max(stopAnticipationDistance, CellSize().y * (quick ? 0.75f : 2.0f)));
    const Tween settle =
        Tweens::Sequence(this)
            .Append(Tweens::MoveY(moving, rest - stopOvershootDistance * scale, stopOvershootDuration * scale)
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::MoveY(moving, rest, stopSettleDuration * scale).SetEase(Ease::InOutQuad))
            .SetRealTime()
            .SetSpeed(SpeedScaledStops::Pace(landing, EffectiveStop()));
    // Stored with the landing it was timed for, so that ApplySpinSpeed can work out a new pace
    // while the strip still moves.
    stopTweens[column] = {settle, landing};
    co_await settle;
    stopTweens.erase(column);
    moving.SetY(rest);
}

Routine SlotBehaviour::PlayMoonLandingAnimations(int column) {
    std::vector<int> positions;
    for (int row = 0; row < int(currentDisplayMatrix.at(column).size()); ++row)
        if (currentDisplayMatrix[column][row] == moonId) positions.push_back(column + row * setup.reelCount);
    co_await PlayMoonAnimationsOnce(std::move(positions), true);
}

// Plays the given moons once, or every moon on the reels when no positions are given. The win
// tweens are stopped before, so that they do not play on the same cells, and again after. This run
// is not counted as a landing, so Land does not wait for it.
Routine SlotBehaviour::PlayFreeGameMoonTriggerAnimation(std::vector<int> positions) {
    Wins().KillWinTweens();
    if (positions.empty())
        for (int column = 0; column < int(currentDisplayMatrix.size()); ++column)
            for (int row = 0; row < int(currentDisplayMatrix[column].size()); ++row)
                if (IsMoonSymbolAt(column, row)) positions.push_back(column + row * setup.reelCount);
    co_await PlayMoonAnimationsOnce(std::move(positions), false);
    Wins().KillWinTweens();
}

Routine SlotBehaviour::PlayMoonAnimationsOnce(std::vector<int> positions, bool isLandingAnimation) {
    const std::string frames = isLandingAnimation ? "moon-landing" : "moon";
    if (positions.empty() || Assets::SequenceRate(frames) <= 0) co_return;
    // std::unique drops only equal neighbours, so the sort is what makes each cell start once.
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // One pass over the frames lasts the one-shot's time.
    const float count = float(Assets::GetSequence(frames).size());
    // The speed grows with the square of the frame count: 24 frames give 24 * 1 / 1.5 = 16, and 48
    // give 48 * 2 / 1.5 = 64.
    const float speed = count * (count / 24) / std::max(moonOneShotDuration, 0.1f);
    std::vector<int> started;
    for (const int position : positions) {
        const int column = position % setup.reelCount, row = position / setup.reelCount;
        // A position is passed over when its symbol is no longer a moon or when Santa stands over
        // its column.
        if (position < 0 || !IsMoonSymbolAt(column, row) || IsSantaShown(column)) continue;
        StripCell& cell = Wins().CellAt(position);
        if (!cell.StageFrameAnimation(frames, speed, {}, false)) continue;
        cell.StartStagedAnimation();
        started.push_back(position);
    }
    if (started.empty()) co_return;
    // Raised only once a cell has really started, so that the early returns above cannot leave
    // Land waiting on a count that nobody lowers.
    if (isLandingAnimation) ++activeMoonLandingAnimations;
    co_await WaitRealtime(std::max(moonOneShotDuration, 0.1f));
    // Only the cells started here are stopped; the others may be playing something else.
    for (const int position : started) Wins().CellAt(position).StopWinAnimation(0);
    // Kept from going below zero, since StopMoonAnimations may have reset the count in the
    // meantime.
    if (isLandingAnimation) activeMoonLandingAnimations = std::max(0, activeMoonLandingAnimations - 1);
}

// False for anything outside the matrix, so callers may ask before they have checked the column
// and row.
bool SlotBehaviour::IsMoonSymbolAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= int(currentDisplayMatrix.size()) ||
        row >= int(currentDisplayMatrix[column].size()))
        return false;
    return currentDisplayMatrix[column][row] == moonId;
}

void SlotBehaviour::StopMoonAnimations() {
    for (RoutineHandle& run : moonLandings) run.Stop();
    moonLandings.clear();
    // A stopped run never reaches the line that lowers the count, so it is reset by hand;
    // otherwise the wait at the end of Land would not end.
    activeMoonLandingAnimations = 0;
}

// Holds one reel in suspense: it spins faster, its frame pulses and the sound loops until the time
// runs out or the stop is hurried. The first column is refused, as no moons can come before it.
Routine SlotBehaviour::Anticipate(int column, float seconds, Landing scheduled) {
    if (column < 1 || column >= setup.reelCount || IsHurried()) co_return;
    // The column joins the set before the speeds are applied, because ApplyReelMotionSpeed reads
    // the set to find the reels to speed up.
    anticipating.insert(column);
    ApplyReelMotionSpeed();
    audio->Play("anticipation");
    ShowAnticipationFrame(column, true);
    // The fade begins when this much time remains, so that the sound ends with the suspense: at an
    // even pace, 1.5 s of suspense starts fading after 1.1 s.
    const float fade = std::min(scatterAnticipationSoundFadeDuration, seconds);
    bool fading = false;
    // It runs down faster as the stop speeds up, and ends at once when a stop is asked for.
    for (float remaining = seconds; remaining > 0 && !IsHurried(); co_await NextFrame()) {
        if (!fading && fade > 0 && remaining <= fade) {
            audio->FadeOut("anticipation", fade);
            fading = true;
        }
        remaining -= Clock::RealDeltaTime() * SpeedScaledStops::Pace(scheduled, EffectiveStop());
    }
    // Reached when the loop ended before its fade began, as after a hurried stop; the sound would
    // otherwise go on looping.
    if (!fading) {
        if (fade > 0) audio->FadeOut("anticipation", fade);
        else audio->Stop("anticipation");
    }
    ShowAnticipationFrame(column, false);
    anticipating.erase(column);
    ApplyReelMotionSpeed();
}

// A column's frame is made the first time it is shown and then reused; hiding one that was never
// made does nothing.
void SlotBehaviour::ShowAnticipationFrame(int column, bool shown) {
    if (anticipationFrames.size() < std::size_t(setup.reelCount)) anticipationFrames.resize(setup.reelCount);
    Ref<Node>& frame = anticipationFrames.at(column);
    if (!frame && !shown) return;
    if (!frame) {
        const Vec2 cell = CellSize();
        Image& picture = Picture(GetNode(), fmt::format("Anticipation{}", column),
                                 {.at = {PositionOf(column, 0).x, 0},
                                  .size = {cell.x, cell.y * float(setup.rowCount)},
                                  .sprite = "win-box",
                                  .color = Assets::GetColor("accent"),
                                  .fit = Fit::Stretch});
        // Over the symbols, under the wins' frames and amounts.
        if (const Node* window = GetNode().Find("Window"))
            picture.GetNode().SetSiblingIndex(window->SiblingIndex() + 1);
        frame = picture.GetNode();
    }
    Image& picture = *frame->Get<Image>();
    // The old pulse is ended and the picture made opaque again, so that pulses do not pile up and
    // a new one starts from full.
    Tweens::Kill(picture);
    picture.SetAlpha(1);
    frame->SetActive(shown);
    // The frame pulses while the reel is in suspense.
    if (shown)
        Tweens::Fade(picture, 0.35f, 0.25f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo).SetRealTime();
}

void SlotBehaviour::StopAnticipation() {
    if (!anticipating.empty()) audio->Stop("anticipation");
    for (const int column : anticipating) ShowAnticipationFrame(column, false);
    anticipating.clear();
}

// Ends only when the reels have stopped and their moons have played out, although no reel waits
// for its own moons. The landing is stored before the reels begin to stop, because EffectiveStop
// and LeastCycles read it.
Routine SlotBehaviour::Land(Matrix matrix, Landing landing) {
    if (landing == Landing::Quick) StopAnticipation();
    landingUnderWay = landing;
    co_await StripReels::Land(std::move(matrix), landing);
    co_await WaitUntil([this] { return activeMoonLandingAnimations < 1; }, 1e30, TimeBase::Real);
}

void SlotBehaviour::SetInitialMatrix(const Matrix& matrix) {
    // A settle still running would go on moving its strip under the new matrix, so the settles are
    // ended before it is set.
    for (auto& [column, stop] : stopTweens) stop.first.Kill();
    stopTweens.clear();
    StopMoonAnimations();
    StopAnticipation();
    StripReels::SetInitialMatrix(matrix);
}

void SlotBehaviour::Hurry() { HurryLanding(); }

void SlotBehaviour::ApplySpinSpeed(Slot::SpinSpeed speed) {
    // Once a stop is asked for, a change of speed waits for the next spin.
    if (IsSpinning() && EffectiveStop() == Landing::Quick && spinSpeed != speed &&
        (IsHurried() || landingUnderWay == Landing::Quick))
        return;
    if (std::exchange(spinSpeed, speed) == speed) return;
    ApplyReelMotionSpeed();
    // Strips already settling are paced anew, each from the landing that its tween was timed for.
    for (const auto& [column, stop] : stopTweens)
        stop.first.SetSpeed(SpeedScaledStops::Pace(stop.second, EffectiveStop()));
}

// Works out every strip's factor afresh from the spin speed and the suspense, so repeated calls do
// not add up. A reel in suspense at normal speed runs at 1 * 1.15.
void SlotBehaviour::ApplyReelMotionSpeed() {
    const float pace = spinSpeed == Slot::SpinSpeed::Normal ? 1 : fastReelSpeed / normalReelSpeed;
    for (int column = 0; column < setup.reelCount; ++column)
        StripAt(column).SetSpeedFactor(pace * (anticipating.contains(column) ? scatterAnticipationSpeedMultiplier : 1));
}

Matrix SlotBehaviour::RandomMatrix() const {
    Matrix matrix(std::max(setup.reelCount, 1), std::vector<int>(std::max(setup.rowCount, 1)));
    for (std::vector<int>& column : matrix)
        for (int& id : column) id = RandomFiller();
    return matrix;
}

// Works on a copy and returns it. A column sent as Santa, Santa, Santa comes back as two random
// fillers with Santa at the bottom; columns outside the matrix are passed over.
Matrix SlotBehaviour::WithSantaColumns(Matrix matrix, const std::vector<int>& columns) const {
    for (const int column : columns) {
        if (column < 0 || column >= int(matrix.size())) continue;
        // Only a reel that Santa fills from the top stops with him at its foot; another keeps what it was sent, and
        // Santa grows over it all the same.
        const std::vector<int>& cells = matrix[column];
        if (cells.size() < 3 || !std::all_of(cells.begin(), cells.begin() + 3, [](int id) { return id == santaId; }))
            continue;
        for (int& id : matrix[column]) id = RandomFiller();
        if (!matrix[column].empty()) matrix[column].back() = santaId;
    }
    return matrix;
}

void SlotBehaviour::StartSpin() {
    if (IsSpinning()) return;
    HideSantas();
    HideReelWinAmounts();
    StopAnticipation();
    StopMoonAnimations();
    // Left at Quick from the last landing, this would make EffectiveStop answer Quick during the
    // new spin, and ApplySpinSpeed would refuse a change of speed.
    landingUnderWay = Landing::Normal;
    StripReels::StartSpin();
    // Only the normal speed starts the reels one after another; the faster ones start them all at once.
    if (spinSpeed != Slot::SpinSpeed::Normal)
        for (int column = 0; column < setup.reelCount; ++column) StripAt(column).StartCycle(0);
    ApplyReelMotionSpeed();
}

// Finds the layer or makes it, and moves it to the end of the children, so that it is drawn over
// the rest.
Node& SlotBehaviour::Overlay(std::string_view name) {
    Node& overlay = GetNode().Find(name) ? *GetNode().Find(name) : GetNode().AddChild(std::string(name));
    overlay.SetSiblingIndex(GetNode().ChildCount() - 1);
    return overlay;
}

void SlotBehaviour::ReportMissingWinLineVisual(int lineId) {
    if (reportedMissingWinLineIds.insert(lineId).second)
        Log::Warning("[SlotBehaviour] Result line ID {0} has no assigned win-line visual.", lineId);
}

// Shows a line's win in the middle column, on the row of the line's symbol nearest to it; of two
// equally near, the first listed wins. Positions 0, 6 and 12 lie on columns 0, 1 and 2, so 12 is
// chosen, and 12 / 5 = 2 is the bottom row. The grid is taken as five by three.
void SlotBehaviour::ShowReelLineWinAmount(const WinLine& line, int decimals) {
    constexpr int centre = 2;
    constexpr float overshoot = 1.18f, growSeconds = 0.18f, slamSeconds = 0.08f;
    int chosen = -1;
    for (const int position : line.positions) {
        if (position < 0 || position >= 15) continue;
        if (chosen < 0 || std::abs(position % 5 - centre) < std::abs(chosen % 5 - centre)) chosen = position;
    }
    HideReelWinAmounts();
    if (chosen < 0) return;
    if (!reelWinAmountRoot) {
        reelWinAmountRoot = Overlay("ReelWinAmounts");
        // The order matters: `reelWinTexts` is indexed by row, so the top must be added first and
        // the bottom last.
        for (const auto& [row, name] : {std::pair(0, "TopWin"), {1, "MiddleWin"}, {2, "BottomWin"}}) {
            Node& place = reelWinAmountRoot->AddChild(name, {.at = PositionOf(centre, row)});
            Picture(
                place, "Shade",
                {.size = {520, 260}, .sprite = "fx/glow", .color = Color::Black.WithAlpha(0.95f), .fit = Fit::Stretch});
            Label& text = Title(place, "Amount", {.size = {600, 170}, .fontSize = 150});
            reelWinTexts.emplace_back(text, "digits");
            place.SetActive(false);
        }
    }
    reelWinAmountRoot->SetActive(true);
    reelWinAmountRoot->SetSiblingIndex(GetNode().ChildCount() - 1);
    const double amount = std::max(0.0, line.winAmount);
    // The amount gets as many decimals as it needs, even beyond those asked for: with two asked
    // for and three in use, three are shown.
    const int places =
        std::clamp(std::max(decimals, SpriteNumberFormatter::DecimalsUsed(amount, mostAmountDecimals)), 0, 28);
    const SpriteDigits& text = reelWinTexts.at(chosen / 5);
    text.SetText(FormatGrouped(amount, places));
    // The parent holds both the shade and the digits, so the two appear and grow together.
    Node& shown = *text.GetLabel().GetNode().Parent();
    shown.SetActive(true);
    SettleIn(
        shown, 1,
        {.overshoot = overshoot, .growSeconds = growSeconds, .settleSeconds = slamSeconds, .settleEase = Ease::InQuad})
        .SetRealTime();
}

void SlotBehaviour::HideReelWinAmounts() {
    for (const SpriteDigits& text : reelWinTexts) {
        Node& node = *text.GetLabel().GetNode().Parent();
        // An amount hidden while still growing would otherwise keep its tween and its odd scale
        // for the next showing.
        Tweens::Kill(node);
        node.SetScale(1);
        node.SetActive(false);
    }
}

void SlotBehaviour::ShowSantaWinBoxes(const std::set<int>& positions) {
    if (!santaBoxes) santaBoxes = Overlay("SantaWinBoxes");
    santaBoxes->SetSiblingIndex(GetNode().ChildCount() - 1);
    santaBoxes->SetActive(true);
    for (const int position : positions) {
        const int column = position % setup.reelCount, row = position / setup.reelCount;
        if (position < 0 || column >= setup.reelCount || row >= setup.rowCount) continue;
        // Santa's picture hides the cell and its own box, so a box is drawn above him instead;
        // elsewhere the cell shows its box and loops its win frames, if it has them.
        if (IsSantaShown(column)) {
            Picture(*santaBoxes, "SantaBox", {.at = PositionOf(column, row), .size = CellSize(), .sprite = "win-box"});
        } else {
            StripCell& cell = Wins().CellAt(position);
            cell.EnableWinBox();
            const FramePace pace{.passSeconds = winSymbolLoopDuration};
            if (cell.Cover(WinFramesOf(position, currentDisplayMatrix[column][row]), pace)) cell.PlayLoops(1000);
        }
    }
}

// Santa's runs loop without end, so stopping them here is what ends them. The boxes are destroyed,
// while the pictures are only hidden, for ShowSanta to use again.
void SlotBehaviour::HideSantas() {
    for (RoutineHandle& run : santaRuns) run.Stop();
    santaRuns.clear();
    if (santaBoxes) santaBoxes->DestroyChildren();
    for (const Ref<Node>& santa : santas)
        if (santa) santa->SetActive(false);
}

void SlotBehaviour::ShowSanta(int column) {
    if (column < 0 || column >= setup.reelCount) return;
    if (santas.size() < std::size_t(setup.reelCount)) santas.resize(setup.reelCount);
    if (!santas[column]) {
        const Vec2 cell = CellSize();
        // Centred on the middle row and three cells tall, so that it covers rows 0 to 2 of the
        // column.
        Image& picture = Picture(GetNode(), fmt::format("Santa{}", column),
                                 {.at = PositionOf(column, 1), .size = {cell.x, cell.y * 3}, .sprite = "santa-tall"});
        ImageAnimation::On(picture, {}, false);
        // Over the symbols, under the wins' frames and amounts.
        if (const Node* window = GetNode().Find("Window"))
            picture.GetNode().SetSiblingIndex(window->SiblingIndex() + 1);
        santas[column] = picture.GetNode();
    }
    santaRuns.push_back(StartRoutine(PlaySanta(column)));
}

// The picture's own active switch is the record of which columns Santa fills; the win frames, the
// moons and the boxes all go by it.
bool SlotBehaviour::IsSantaShown(int column) const {
    return column >= 0 && column < int(santas.size()) && santas[column] && santas[column]->IsActiveSelf();
}

Routine SlotBehaviour::PlaySanta(int column) {
    Node& santa = *santas.at(column);
    santa.SetActive(true);
    ImageAnimation& frames = *santa.Get<ImageAnimation>();
    const Frames intro = Frames::Named("santa");
    // Without frames, the still picture stays up, and the column still counts as filled.
    if (intro.IsEmpty()) co_return;
    // Each frame is written in turn and stands a thirtieth of a second: the whole intro once, then its frames from
    // the loop's start over and over, until the next spin.
    frames.textureArray = intro.textureArray;
    frames.BeginSynchronizedPlayback();
    const int count = int(intro.textureArray.size());
    // The half aims at the middle of a frame's share of the time, so that rounding cannot land on
    // its neighbour: index 10 of 50 is set as 10.5 out of 50.
    const auto show = [&frames, count](int index) { frames.SetSynchronizedTime(index + 0.5, float(count)); };
    const float frameDelay = 1 / framesPerSecond;
    for (int index = 0; index < count; ++index) {
        show(index);
        co_await Wait(frameDelay);
    }
    // With 60 frames, the loop runs over 33 to 59, 27 frames or 0.9 s. With 20, it starts at 19
    // and holds the last frame; it always has one frame to wait on.
    const int loopStart = std::clamp(loopFrom, 0, count - 1);
    while (true) {
        for (int index = loopStart; index < count; ++index) {
            show(index);
            co_await Wait(frameDelay);
        }
    }
}

// Changes the matrix and the strip together, so that checks such as IsMoonSymbolAt agree with what
// is seen. Positions count from 0, and those past the matrix are ignored.
void SlotBehaviour::SetCell(int position, int id) {
    const int column = position % setup.reelCount, row = position / setup.reelCount;
    if (column >= int(currentDisplayMatrix.size()) || row >= int(currentDisplayMatrix[column].size())) return;
    currentDisplayMatrix[column][row] = id;
    StripAt(column).SetSymbol(row, id);
}

// The strip's own image node for a position, which must lie on the reels.
Node& SlotBehaviour::CellNode(int position) const {
    return StripAt(position % setup.reelCount).ImageAt(position / setup.reelCount).GetNode();
}

} // namespace Platform::Games::SL_JAVU
