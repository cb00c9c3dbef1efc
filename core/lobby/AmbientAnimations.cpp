/*
 * Plays the lobby's idle motion with three routines, held in passes, list and scrollMonitor.
 * PlayPasses runs the decorations in turn and, at the second one, sets off PlayList for the
 * announcement and the visible tiles. If the strip is scrolling at that moment, or starts to while
 * the list plays, PlayListOnceAtRest takes over and plays the list from its beginning once the
 * strip rests. A new pass is started after StopSequentialAnimations, so that two passes cannot
 * overlap.
 */
#include "core/lobby/AmbientAnimations.h"

#include "core/lobby/strip/VirtualizedGameScrollController.h"
#include "core/ui/BaseCanvasView.h"
#include "core/ui/ThemeController.h"
#include "core/ui/theme/AnimationsSwitch.h"

namespace Platform::Core {

bool AmbientAnimations::IsSequentialAnimationActive() {
    return AnimationsSwitch::AreAnimationsEnabled() && ThemeController::CurrentTheme() == ThemeType::Neon;
}

AmbientAnimations::AmbientAnimations(BaseCanvasView& lobby, VirtualizedGameScrollController& grid,
                                     std::vector<Ref<Flourish>> decorations, Flourish& announcement)
    : lobby(lobby), grid(grid), sequentialAnimationObjects(std::move(decorations)), announcement(announcement) {}

void AmbientAnimations::OnEnable() {
    AnimationsSwitch::OnAnimationsToggled().Add(this, [this] { ApplySettings(); });
    ThemeController::OnThemeChanged().Add(this, [this] { ApplySettings(); });
    grid->OnScrollStateChanged.Add(this, [this](bool isScrolling) {
        if (isScrolling) HandleScrollViewScrollStarted();
    });
}

void AmbientAnimations::OnDisable() {
    AnimationsSwitch::OnAnimationsToggled().RemoveAll(this);
    ThemeController::OnThemeChanged().RemoveAll(this);
    if (grid) grid->OnScrollStateChanged.RemoveAll(this);
}

// Starts without a delay, so visibility is tested here: a toggle can arrive while the lobby is
// hidden.
void AmbientAnimations::ApplySettings() {
    StopSequentialAnimations();
    if (IsSequentialAnimationActive() && lobby->IsFullyVisible() && !isPausedForModal)
        passes = StartRoutine(PlayPasses(0));
}

void AmbientAnimations::StartSequentialAnimationsDeferred() {
    StopSequentialAnimations();
    if (IsSequentialAnimationActive() && !isPausedForModal) passes = StartRoutine(PlayPasses(startDelayAfterVisible));
}

void AmbientAnimations::StopSequentialAnimations() {
    passes.Stop();
    list.Stop();
    scrollMonitor.Stop();
    for (const Ref<Flourish>& decoration : sequentialAnimationObjects) decoration->Freeze();
    FreezeScrollViewAnimationObjects();
}

void AmbientAnimations::FreezeScrollViewAnimationObjects() {
    announcement->Freeze();
    grid->FreezeAllCards();
}

Routine AmbientAnimations::PlayPasses(float delay) {
    co_await Wait(delay);
    if (!lobby->IsFullyVisible()) co_return;
    for (;;) {
        for (std::size_t i = 0; i < sequentialAnimationObjects.size(); ++i) {
            if (i == scrollViewTriggerIndex) TriggerScrollViewAnimation();
            const bool isLast = i + 1 == sequentialAnimationObjects.size();
            // Three decorations of 2 seconds start at 0, 1 and 2, and the loop ends at 4, as the
            // last is waited for in full. One that cannot be seen returns 0, and the next follows
            // at once.
            co_await Wait(sequentialAnimationObjects[i]->Play() * (isLast ? 1 : stepOverlapRatio));
        }
        // A list that scrolling has stopped is not running, so the pass does not wait for its
        // replay.
        co_await WaitWhile([this] { return list.IsRunning(); });
        co_await Wait(sequenceHoldDelay);
    }
}

void AmbientAnimations::TriggerScrollViewAnimation() {
    if (grid->IsScrolling()) RestartRoutine(scrollMonitor, PlayListOnceAtRest());
    else RestartRoutine(list, PlayList());
}

Routine AmbientAnimations::PlayList() {
    if (grid->IsAnnouncementInView()) co_await Wait(announcement->Play() * stepOverlapRatio);
    const std::vector<Ref<GameTileItem>> cards = grid->GetActiveVisibleCardsSorted();
    // With no card in view the body does not run, so back() is not called on an empty vector.
    for (const Ref<GameTileItem>& card : cards)
        co_await Wait(card->PlaySingleAnimationLoop() * (card == cards.back() ? 1 : stepOverlapRatio));
}

void AmbientAnimations::HandleScrollViewScrollStarted() {
    // With no list under way there is nothing to replay; a monitor that is already waiting goes on
    // by itself.
    if (!list.IsRunning()) return;
    list.Stop();
    FreezeScrollViewAnimationObjects();
    RestartRoutine(scrollMonitor, PlayListOnceAtRest());
}

Routine AmbientAnimations::PlayListOnceAtRest() {
    const auto isScrolling = [this] { return grid->IsScrolling(); };
    co_await WaitWhile(isScrolling);
    co_await Wait(restAfterScrolling);
    // Scrolling can begin again during the rest.
    co_await WaitWhile(isScrolling);
    RestartRoutine(list, PlayList());
}

} // namespace Platform::Core
