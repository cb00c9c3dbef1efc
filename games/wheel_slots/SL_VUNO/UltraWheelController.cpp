/*
 * Plays the ultra round's boards one after another on a dark screen over the game. The expected
 * order is Open, SpinSlot, ShowWheels, SpinWheels and ReturnToMain, each awaited before the next;
 * SetWheelValues belongs before ShowWheels, whose awards overwrite its labels. The slot board and
 * the wheel panel share one stand and so slide in the same units, while the main reels move in
 * their own. Wheel numbers run from 1 to 3 and the arrays from 0, so wheel n is at n - 1. Close
 * ends the routines and hides the screen.
 */
#include "UltraWheelController.h"

#include "ServerAmountFormatter.h"
#include "SlotView.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr int ultraSegmentCount = CloverHoardDefinition::UltraWheelValueCount;
constexpr float wheelSpin = 6;
const WheelOptions ultraSlices{
    .sliceCount = ultraSegmentCount, .spinDuration = wheelSpin, .extraSpins = 3, .ease = Ease::OutQuint, .quiet = true};
/// In portrait three wheels side by side take nearly the whole width of the window.
constexpr float portraitWheelScale = 1.45f;
// A face of 420 at scale 1.45 is 609 wide, so a spacing of 625 leaves 16 between neighbours.
constexpr float portraitWheelSpacing = 625;
// In the order of the wheel numbers, which is not the order in which they stand on screen.
constexpr std::array<const char*, 3> wheelPictures = {"ultra-wheel-green", "ultra-wheel-blue", "ultra-wheel-red"};

} // namespace

UltraWheelController::UltraWheelController(Node& layer, Kit::OCController& layout, GameAudio& sounds)
    : audio(sounds), layout(layout) {
    screen = Panel(layer, "UltraScreen", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.7f)});
    screen->SetActive(false);
    Node& stand = layout.Arrange(screen->AddChild("Stand"), {.at = {0, 20}}, {.at = {0, -40}, .scale = 0.56f});
    board = Group(stand, "UltraWheelSlot", {});
    // The three reels alone are narrower than the wheels that follow them, so in portrait they stand larger.
    Node& slotHolder = layout.Arrange(board->AddChild("UltraSlotHolder"), {}, {.scale = 1.45f});
    title = Title(slotHolder, "Title", {.at = {0, 372}, .size = {1200, 70}, .text = "ULTRA SLOT", .fontSize = 64});
    slot = slotHolder.Add<UltraSlotView>(slotHolder);
    wheelPanel = Group(stand, "UltraWheel Panel", {});
    // One set of options serves all three faces; only the picture changes from wheel to wheel.
    FaceOptions look{.diameter = 420, .labelRadius = 170, .labelSize = {70, 40}, .pointerSize = {56, 74}};
    look.style = {.font = Font::Display, .size = 26, .outline = {0.12f}};
    for (int i = 0; i < 3; ++i) {
        Node& holder = wheelPanel->AddChild(fmt::format("UltraWheel{}", i + 1));
        look.picture = wheelPictures[i];
        const WheelFace face = BuildWheelFace(holder, {}, ultraSlices, look);
        wheels[i] = face.wheel->Add<AngleWheel>(ultraSlices);
        labels[i] = face.labels;
        wheelHolders[i] = holder;
    }
    // Green left, blue right and red in the middle, over the room that the reward takes below them. In portrait
    // the row fills the window's width, and stands higher, clear of the reward.
    for (int i = 0; i < 3; ++i) {
        const float side = float(std::array{-1, 1, 0}[i]);
        layout.Arrange(*wheelHolders[i], {.at = {side * 560, 100}},
                       {.at = {side * portraitWheelSpacing, 180}, .scale = portraitWheelScale});
    }
    // Wheels 2 and 3 keep their flourish images at 0 and 1, hence the index wheel - 2 here and in
    // SpinWheels.
    for (int wheel = 2; wheel <= 3; ++wheel) {
        Image& flourish = Picture(*wheelHolders[wheel - 1], "StopResult", {.size = {520, 520}});
        flourish.GetNode().SetActive(false);
        stopResultImages[wheel - 2] = flourish;
    }
}

void UltraWheelController::Open(const Matrix&) {
    slot->ShowInitialResult();
    // ShowWheels leaves the board dropped out of sight and inactive, so a new round has to kill
    // its tweens, put it back and show it again.
    Tweens::Kill(board);
    board->SetActive(true);
    board->SetPosition({0, 0});
    board->SetScale(1);
    title->GetNode().SetActive(true);
    wheelPanel->SetActive(false);
    screen->SetActive(true);
}

Routine UltraWheelController::SpinSlot(const UltraBonus& bonus, float seconds) {
    slot->StartSpin(SpinSpeed::Normal);
    co_await Wait(seconds);
    co_await slot->StopSpin(bonus);
    // Sounds after StopSpin returns, when all three reels have landed.
    audio->Play("three-number-icon");
}

Tween UltraWheelController::Shake(Node& node, float seconds, float strength) {
    Tween shake = Tweens::Sequence(node);
    // The empty sequence can still be appended by the callers, so they need no case for a shake
    // that is switched off.
    if (seconds <= 0 || strength <= 0) return shake;
    const float quarter = std::max(0.01f, seconds * 0.25f);
    // The rest position is read when the shake is built, not when it plays, so the node must
    // already stand in its place. With 0.35 s and a strength of 12 it goes to 12, -12, 6 and 0, in
    // 0.0875 s each.
    const Vec2 rest = node.Position();
    for (const float x : {strength, -strength, strength / 2, 0.0f})
        shake.Append(Tweens::Move(node, rest + Vec2(x, 0), quarter).SetEase(Ease::Linear));
    return shake;
}

// The stand's scale would shorten the slide on screen, so it is divided out: at the portrait scale
// of 0.56 the distance becomes 1700 / 0.56, about 3036. A scale near zero counts as 1.
float UltraWheelController::LocalSlideDistance() const {
    const float scale = wheelPanel->Parent()->Scale().y;
    return slideDistance / (scale > 0.01f ? scale : 1);
}

bool UltraWheelController::SetWheelValues(const std::array<std::vector<int>, 3>& tables) {
    bool allWhole = true;
    for (int i = 0; i < 3; ++i) {
        // A table counts only if it has a value for every label; a failed one blanks its own wheel
        // and the others are still filled.
        const bool whole = tables[i].size() == labels[i].size();
        allWhole = allWhole && whole;
        for (std::size_t at = 0; at < labels[i].size(); ++at)
            labels[i][at]->SetText(whole ? ServerAmountFormatter::Format(tables[i][at]) : "");
    }
    return allWhole;
}

Routine UltraWheelController::ShowWheels(const UltraBonus& bonus) {
    for (const UltraActiveWheel& active : bonus.activeWheels) {
        const int i = active.wheelIndex - 1;
        // Stops at the shorter of the two lists; labels beyond the awards keep the text they had.
        for (std::size_t at = 0; at < active.awards.size() && at < labels[i].size(); ++at)
            labels[i][at]->SetText(ServerAmountFormatter::Format(active.awards[at]));
    }
    for (int i = 0; i < 3; ++i) wheelHolders[i]->SetActive(true);
    Tweens::Kill(board);
    board->SetPosition({0, 0});
    wheelPanel->SetActive(true);
    wheelPanel->SetPosition({0, 0});
    const float slide = std::max(0.01f, ultraSlotTransitionDuration);
    const float distance = LocalSlideDistance();
    // Each wheel rises to where the layout puts it as it arrives: the window may turn while they come.
    std::array<std::function<void(double)>, 3> rise;
    for (int i = 0; i < 3; ++i) {
        // The holder's position is captured before the first call below moves it, and serves when
        // the layout has no place for the holder.
        rise[i] = [this, holder = wheelHolders[i], fixed = wheelHolders[i]->Position()](double below) {
            if (holder) holder->SetPosition(layout->PlaceOf(*holder).value_or(fixed) - Vec2(0, float(below)));
        };
        // Sends the wheel below at once, since its panel is already active and it would otherwise
        // show in its place before the board has left.
        rise[i](distance);
    }
    // The board shakes and drops out; a second later the wheels rise in, one just after another.
    const Tween shake = Shake(*board, ultraSlotExitShakeDuration, ultraSlotExitShakeStrength);
    // Taken from the tween itself, so that the wheels' start follows the shake that really plays.
    const float shaken = shake.Duration();
    const Tween sequence = Tweens::Sequence(*wheelPanel)
                               .Append(shake)
                               .Append(Tweens::MoveY(*board, -distance, slide).SetEase(Ease::InCubic))
                               .AppendCallback([board = board] { board->SetActive(false); });
    // With the defaults the board is gone after 0.35 + 1.2 = 1.55 s, the wheels start at 2.55,
    // 2.61 and 2.67 s, and the last one arrives at 3.87 s.
    const float first = slide + shaken + std::max(0.0f, ultraFirstWheelRevealDelay);
    const float stagger = std::max(0.0f, ultraWheelRevealStagger);
    for (int i = 0; i < 3; ++i)
        sequence.Insert(first + float(i) * stagger,
                        Tweens::Number(this, distance, 0, slide, rise[i]).SetEase(Ease::OutCubic));
    co_await sequence.SetRealTime();
    // Sets each wheel exactly on the place that the layout gives it now.
    for (int i = 0; i < 3; ++i) rise[i](0);
}

// The main board must stand at its resting place when this is called, as that position is the
// fallback, and must outlive the routine, which moves it again after the wait. By default the
// wheels are gone after 1.55 s and the reels are home after 2.75 s.
Routine UltraWheelController::ReturnToMain(Node& mainBoard) {
    // The reels rise to where the layout puts them as they arrive: the window may turn while the wheels leave.
    const auto home = [this, main = Ref(mainBoard), fixed = mainBoard.Position()] {
        return layout->PlaceOf(*main).value_or(fixed);
    };
    const auto rise = [main = Ref(mainBoard), home](double below) { main->SetPosition(home() - Vec2(0, below)); };
    const float slide = std::max(0.01f, ultraRewardExitDuration);
    const Tween sequence = Tweens::Sequence(mainBoard)
                               .Append(Shake(*wheelPanel, ultraRewardShakeDuration, ultraRewardShakeStrength))
                               .Append(Tweens::MoveY(*wheelPanel, -LocalSlideDistance(), slide).SetEase(Ease::InCubic))
                               .AppendCallback([this, main = Ref(mainBoard), rise] {
                                   screen->SetActive(false);
                                   main->SetActive(true);
                                   // Runs in the same callback that shows the main board, so the
                                   // board starts its rise from below and does not flash up in
                                   // place.
                                   rise(slideDistance);
                               })
                               .Append(Tweens::Number(this, slideDistance, 0, slide, rise).SetEase(Ease::OutCubic));
    co_await sequence.SetRealTime();
    mainBoard.SetPosition(home());
    // Left to the end, because it stops all routines of this component.
    Close();
}

Routine UltraWheelController::SpinWheels(const UltraBonus& bonus) {
    // Counts the spins really started, as entries with a number outside 1 to 3 are skipped. With
    // none started the wait at the end is over at once.
    int started = 0;
    wheelsStopped = 0;
    // The spins belong to this component, so that closing it ends them.
    for (const UltraActiveWheel& active : bonus.activeWheels) {
        if (active.wheelIndex < 1 || active.wheelIndex > 3) continue;
        ++started;
        // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
        // parameters in its own frame, while captures would die with the lambda object at the end
        // of this statement.
        StartRoutine([](Routine spin, Ref<UltraWheelController> self, int wheel) -> Routine {
            co_await std::move(spin);
            // The reels' spinning sound ends as the last wheel comes to rest, before any flourish.
            if (std::ranges::none_of(self->wheels,
                                     [](const Ref<AngleWheel>& turning) { return turning->IsSpinning(); }))
                self->audio->StopSource("bonus");
            // The blue and the red wheel end with a flourish of their own.
            const Future<bool> shown;
            // Waits only if the manager reports that the animation started. Without a manager, for
            // wheel 1, or when it declines, the callback is not counted on and the wheel is done
            // at once.
            if (self->symbolAnimationManager && (wheel == 2 || wheel == 3) &&
                self->symbolAnimationManager->PlayUltraWheelStopResultAnimation(
                    wheel, *self->stopResultImages[wheel - 2], [shown] { shown.Set(true); }))
                co_await shown;
            // Added after the flourish, so SpinWheels does not return while one is still playing.
            ++self->wheelsStopped;
        }(wheels[active.wheelIndex - 1]->SpinToIndex(active.stopIndex), Ref(this), active.wheelIndex));
    }
    co_await WaitUntil([this, started] { return wheelsStopped >= started; });
}

void UltraWheelController::Close() {
    // The routines go first, so that none of them reacts to the flourishes and tweens being ended
    // below.
    StopAllRoutines();
    if (symbolAnimationManager) symbolAnimationManager->StopUltraWheelStopResultAnimations();
    Tweens::KillInside(*screen);
    screen->SetActive(false);
}

} // namespace Platform::Games::SL_VUNO
