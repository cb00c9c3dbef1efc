/*
 * Lays mystery gates, held orbs and prize labels over the reel grid and drives them through a
 * spin. One flat cell number, row times reel count plus column, indexes the gates, their
 * animations and the orbs alike. SetPending stores a result before the reels stop; OnCellWritten
 * then disguises the mystery cells, OnReelLanded shows the prizes of the others, and
 * PlayMysteryReveal uncovers the rest. OnSpinStart clears what is shown but keeps the pending
 * prizes, which SetPending or ApplyOrbLayer replaces.
 */
#include "MixoReels.h"

#include <algorithm>

namespace Platform::Games::SL_MIXO {
namespace {

/// The speed of each symbol's win frames, by id; an id beyond them plays at 20.
constexpr std::array winSpeeds{25.0f, 64.0f, 30.0f, 35.0f, 33.0f, 86.0f, 30.0f,
                               86.0f, 10.0f, 20.0f, 15.0f, 20.0f, 13.0f};
constexpr float otherWinSpeed = 20;

} // namespace

// The three layers are made in the order in which the class declares them, whatever the order
// written here.
MixoReels::MixoReels(Node& area, GameAudio& audio, const BufferReelOptions& options)
    : BufferReels(area, audio, options), mysteryLayer(Group(area, "Mysteries")), cellLayer(Group(area, "HoldCells")),
      orbLayer(Group(area, "Orbs")) {
    for (int row = 0; row < options.rowCount; ++row)
        for (int column = 0; column < options.reelCount; ++column) {
            // With 5 reels, row 1 and column 2 give cell 7; back again, 7 % 5 is column 2 and 7 /
            // 5 is row 1. Looping row by row makes each push land at the index equal to its cell.
            const int cell = row * options.reelCount + column;
            Image& door = Picture(*mysteryLayer, fmt::format("Mystery{}", cell),
                                  {.at = PositionOf(column, row), .size = options.symbols.normalSymbolSize});
            door.GetNode().SetActive(false);
            mysteryDoors.emplace_back(door);
            mysteryAnimations.emplace_back(ImageAnimation::On(door, Frames::Named("mystery-open"), false));
            Image& orb =
                Picture(*orbLayer, fmt::format("HeldOrb{}", cell),
                        {.at = PositionOf(column, row), .size = options.symbols.SizeOf(2), .sprite = "symbol/2"});
            orb.GetNode().SetActive(false);
            Label& prize = Title(*orbLayer, fmt::format("Orb{}", cell),
                                 {.at = PositionOf(column, row) + Vec2(0, -options.symbolHeight * 0.3f),
                                  .size = {options.columnWidth - 16, 64},
                                  .fontSize = 56});
            prize.GetNode().SetActive(false);
            orbs.push_back({orb, SpriteDigits(prize, "digits"), std::nullopt, {}, ImageAnimation::On(orb, {}, false)});
        }
}

void MixoReels::SetRoles(const Roles& newRoles) {
    roles = newRoles;
    // Two scatters so far hold each later reel, until a third lands.
    SetAnticipation({.symbolId = roles.scatter, .minTrigger = 3});
    // The first init's orb and mystery make the list, which stays for the life of the reels.
    if (!fillers.empty()) return;
    // With 13 symbols, orb 2 and mystery 3, the list is 0, 1 and 4 to 12. A role of -1 takes
    // nothing out.
    for (int id = 0; id < options.symbols.symbolCount; ++id)
        if (id != roles.orb && id != roles.mystery) fillers.push_back(id);
}

const std::vector<int>& MixoReels::FillerIds(int column) {
    // Until SetRoles has built the list, the base class's own fillers serve.
    if (fillers.empty()) return BufferReels::FillerIds(column);
    return fillers;
}

std::vector<int> MixoReels::GetHoldAndSpinFillerIds() const {
    std::vector<int> ids = fillers;
    // SetRoles left the first init's orb out of the list, but a later init may name another one
    // that is still in it; the search keeps that orb from being added twice.
    if (roles.orb >= 0 && std::ranges::find(ids, roles.orb) == ids.end()) ids.push_back(roles.orb);
    return ids;
}

// Draws nothing: the prizes wait here until their reel lands or their gate opens. The set drops a
// position given twice.
void MixoReels::SetPending(std::vector<int> mysteryPositions, std::map<int, double> orbPrizes) {
    mysteryCells = {mysteryPositions.begin(), mysteryPositions.end()};
    pendingOrbPrizes = std::move(orbPrizes);
}

void MixoReels::OnSpinStart() {
    for (const Ref<Image>& door : mysteryDoors) door->GetNode().SetActive(false);
    // Stopping the collect also ends its waiting routine, which would otherwise start the loop and
    // the swing again on a hidden orb.
    for (int cell = 0; cell < int(orbs.size()); ++cell) {
        StopOrbPulse(cell);
        StopOrbCollect(cell);
    }
    for (OrbCell& orb : orbs) {
        orb.shown.reset();
        orb.orb->GetNode().SetActive(false);
        orb.prize.GetLabel().GetNode().SetActive(false);
    }
}

void MixoReels::HoldOrb(int cell, double prize) {
    if (cell < 0 || cell >= int(orbs.size())) return;
    // DrawOrb takes its prize from this map alone, so the held prize has to be entered first.
    pendingOrbPrizes[cell] = prize;
    DrawOrb(cell);
    // A held orb loops its frames without the swing, whole from the frame it lands.
    StopOrbPulse(cell);
    StopOrbCollect(cell);
    Node& orb = orbs[cell].orb->GetNode();
    Tweens::Kill(orb);
    orb.SetScale(1);
    orb.SetActive(true);
    LoopOrbFrames(cell);
}

void MixoReels::LoopOrbFrames(int cell) {
    ImageAnimation& animation = *orbs[cell].animation;
    animation.textureArray = WinFrames(0, 0, roles.orb).textureArray;
    animation.AnimationSpeed = WinSpeed(roles.orb);
    animation.doLoopAnimation = true;
    animation.PlayAgain();
}

void MixoReels::PlayOrbCollectTransition(int cell) {
    if (cell < 0 || cell >= int(orbs.size()) || !orbs[cell].orb->GetNode().IsActiveSelf()) return;
    StopOrbPulse(cell);
    // A collect still under way is dropped here, so a second call starts afresh and only one
    // routine waits on the cell.
    StopOrbCollect(cell);
    ImageAnimation& collect = *orbs[cell].animation;
    // One pass of the collect frames at the orb's own speed.
    const Frames frames = Frames::Paced("orb-collect", WinSpeed(roles.orb));
    // Without collect frames there is no pass to wait for, so the orb goes straight to the state
    // in which the routine would leave it.
    if (frames.IsEmpty()) {
        LoopOrbFrames(cell);
        PulseHeldOrb(cell);
        return;
    }
    collect.textureArray = frames.textureArray;
    collect.AnimationSpeed = frames.AnimationSpeed;
    collect.doLoopAnimation = false;
    collect.PlayAgain();
    orbs[cell].afterCollect = StartRoutine([this, cell]() -> Routine {
        co_await WaitWhile([this, cell] { return orbs[cell].animation->IsPlaying(); });
        // The last collect frame stands for one frame before the orb's own frames and its swing take over.
        co_await NextFrame();
        LoopOrbFrames(cell);
        PulseHeldOrb(cell);
    });
}

void MixoReels::ApplyOrbLayer(const std::map<int, double>& prizes) {
    // Borrowed as a full clearing: gates, held orbs and the prizes of cells that are not in the
    // new map all go.
    OnSpinStart();
    pendingOrbPrizes = prizes;
    for (const auto& [cell, prize] : prizes) {
        DrawOrb(cell);
        PulseOrb(cell);
    }
}

std::optional<Rect> MixoReels::GetOrbSlotRect(int cell) const {
    if (cell < 0 || cell >= int(orbs.size())) return std::nullopt;
    const Vec2 centre = PositionOf(cell % ReelCount(), cell / ReelCount());
    const Vec2 half = options.symbols.SizeOf(2) / 2.0f;
    const Vec2 a = orbLayer->ToWorld(centre - half);
    const Vec2 b = orbLayer->ToWorld(centre + half);
    // The smaller and larger corners are sorted out again after the transform, since a mirrored
    // layer would swap them.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

void MixoReels::OnCellWritten(int column, int row, Image& image, int id) {
    // A symbol written over a landed orb ends the orb's frames and swing, which would draw over it.
    if (const ImageAnimation* frames = image.GetNode().Get<ImageAnimation>(); frames && frames->IsPlaying()) {
        StopOrbPulse(row * ReelCount() + column);
        // Applied once more after the stop, so that the new symbol is the last picture set on the
        // image.
        ApplySymbol(image, id);
    }
    // Only the picture is disguised; DisplayMatrix keeps the result's id, which PlayMysteryReveal
    // reads to uncover the cell.
    if (roles.mystery >= 0 && mysteryCells.contains(row * ReelCount() + column) && IsSpinning())
        ApplySymbol(image, roles.mystery);
}

void MixoReels::OnReelStopping(int column) {
    audio->Play("reel-stop");
    const std::vector<int>& ids = DisplayMatrix().at(column);
    // A cue plays once for the reel, so two scatters in one column sound once.
    if (roles.scatter >= 0 && std::ranges::count(ids, roles.scatter) > 0) audio->Play("scatter-land");
    if (roles.orb >= 0 && std::ranges::count(ids, roles.orb) > 0) audio->Play("orb-land");
}

void MixoReels::OnReelLanded(int column) {
    for (int row = 0; row < RowCount(); ++row) {
        const int cell = row * ReelCount() + column;
        // A prize shown now would give away the orb behind the gate; PlayMysteryReveal draws it
        // instead.
        if (mysteryCells.contains(cell)) continue;
        DrawOrb(cell);
        PulseOrb(cell);
    }
}

// Shows only the prize label and records it in shown, which PulseOrb requires. A cell without a
// pending prize is passed over, so callers may pass any cell.
void MixoReels::DrawOrb(int cell) {
    const auto prize = pendingOrbPrizes.find(cell);
    if (prize == pendingOrbPrizes.end() || cell < 0 || cell >= int(orbs.size())) return;
    OrbCell& orb = orbs[cell];
    orb.shown = prize->second;
    orb.prize.SetText(MoneyText(prize->second));
    Node& label = orb.prize.GetLabel().GetNode();
    Tweens::Kill(label);
    label.SetScale(1);
    label.SetActive(true);
}

void MixoReels::PulseOrb(int cell) {
    if (cell < 0 || cell >= int(orbs.size()) || !orbs[cell].shown) return;
    // Puts the image back to white first, so the swing runs from white to the tint and not from a
    // shade halfway.
    StopOrbPulse(cell);
    Image& image = DisplayImage(cell % ReelCount(), cell / ReelCount());
    const float alpha = image.GetColor().a;
    // Each way takes 0.6 seconds, 1.2 there and back, without end; it runs until StopOrbPulse
    // kills it.
    orbs[cell].pulse = Tweens::Colorize(image, orbPulseTint.WithAlpha(alpha), orbPulseDuration)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(-1, Loop::Yoyo);
    // It loops its own frames as it swings.
    ImageAnimation& frames = ImageAnimation::Of(image);
    frames.textureArray = WinFrames(0, 0, roles.orb).textureArray;
    frames.AnimationSpeed = WinSpeed(roles.orb);
    frames.doLoopAnimation = true;
    frames.PlayAgain();
}

// Swings the held picture, not the reel's image, but keeps the tween in the same handle as
// PulseOrb. Call StopOrbPulse before it, or the earlier tween can no longer be reached.
void MixoReels::PulseHeldOrb(int cell) {
    Image& image = *orbs[cell].orb;
    orbs[cell].pulse = Tweens::Colorize(image, orbPulseTint.WithAlpha(image.GetColor().a), orbPulseDuration)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(-1, Loop::Yoyo);
}

void MixoReels::StopOrbPulse(int cell) {
    if (cell < 0 || cell >= int(orbs.size())) return;
    orbs[cell].pulse.Kill();
    Image& landed = DisplayImage(cell % ReelCount(), cell / ReelCount());
    if (ImageAnimation* frames = landed.GetNode().Get<ImageAnimation>()) frames->StopAnimation();
    // The handle does not tell which picture was swinging, so both go back to white, each with its
    // own alpha.
    for (Image* image : {&landed, &*orbs[cell].orb}) image->SetColor(Color::White.WithAlpha(image->GetColor().a));
}

// Does not check the range: the caller must pass a cell on the board.
void MixoReels::StopOrbCollect(int cell) {
    orbs[cell].afterCollect.Stop();
    orbs[cell].animation->StopAnimation();
}

std::optional<double> MixoReels::ShownPrize(int cell) const {
    return cell >= 0 && cell < int(orbs.size()) ? orbs[cell].shown : std::nullopt;
}

Routine MixoReels::PlayMysteryReveal() {
    std::vector<int> cells;
    // Positions off the board are dropped here because the steps below index the gates unchecked.
    for (const int cell : mysteryCells)
        if (cell >= 0 && cell < ReelCount() * RowCount()) cells.push_back(cell);
    // With nothing to open, the routine ends without a sound, a dim or the closing delay.
    if (cells.empty() || roles.mystery < 0) co_return;
    audio->Play("door");
    for (const int cell : cells) {
        Image& door = *mysteryDoors[cell];
        ApplySymbol(door, roles.mystery);
        // The gate opens onto the symbol it hid; the cell beneath keeps its tap, which tells that symbol.
        const int column = cell % ReelCount();
        const int row = cell / ReelCount();
        ApplySymbol(DisplayImage(column, row), DisplayMatrix().at(column).at(row));
        door.GetNode().SetActive(true);
        // One pass of the gate's frames at the mystery symbol's own speed.
        mysteryAnimations[cell]->AnimationSpeed = WinSpeed(roles.mystery);
        mysteryAnimations[cell]->doLoopAnimation = false;
        mysteryAnimations[cell]->PlayAgain();
    }
    // The gates open under the wins' dim, held for the wins that follow.
    Wins().HoldDim();
    // The orbs that the gates hid come out with their prizes as the gates start to open.
    mysteryCells.clear();
    // DrawOrb comes first because PulseOrb does nothing for a cell whose prize is not yet shown.
    for (const int cell : cells) {
        DrawOrb(cell);
        PulseOrb(cell);
    }
    // All gates start together, so the wait lasts as long as the slowest of them.
    co_await WaitWhile(
        [&] { return std::ranges::any_of(cells, [&](int cell) { return mysteryAnimations[cell]->IsPlaying(); }); });
    for (const int cell : cells) {
        const int column = cell % ReelCount();
        const int row = cell / ReelCount();
        Image& shown = DisplayImage(column, row);
        ApplySymbol(shown, DisplayMatrix().at(column).at(row));
        shown.GetNode().SetActive(true);
        mysteryDoors[cell]->GetNode().SetActive(false);
    }
    if (mysteryToWinAnimationDelay > 0) co_await Wait(mysteryToWinAnimationDelay);
}

float MixoReels::WinSpeed(int id) {
    // The 13 entries serve ids 0 to 12; id 13 and a missing role's -1 both get 20.
    return id >= 0 && id < std::ssize(winSpeeds) ? winSpeeds[std::size_t(id)] : otherWinSpeed;
}

// The place on the board plays no part: id 4 reads the sequence named 4, at speed 33.
Frames MixoReels::WinFrames(int, int, int id) const {
    return Frames::Paced(fmt::format("{}/{}", options.winSequences, id), WinSpeed(id));
}

// The height picks the sequence and the id only the speed: a stack of 3 with id 0 reads sequence 3
// at speed 25.
Frames MixoReels::StackFrames(int, int height, int id) const {
    return Frames::Paced(fmt::format("{}/{}", options.wins.stackSequences, height), WinSpeed(id));
}

} // namespace Platform::Games::SL_MIXO
