// The free-spin symbol on the reels: its landing chain, the teaser for a third one, and the flight of a trigger.

#include "SlotController.h"

namespace Platform::Games::SL_FOXI {

constexpr float extraColumnScaleBump = 0.05f;
constexpr float extraColumnFadeDuration = 0.35f;
constexpr float extraColumnReelHoldSeconds = 1;
constexpr float extraColumnInterTeaserDelay = 0.4f;
constexpr float freeSpinCenterMoveDuration = 0.7f;

// The last match in slotImages wins when a reel holds several, and the result is null when it
// holds none, which callers have to check.
SlotIconView* SlotController::FreeSpinIconOf(const Strip& strip) {
    SlotCell* lowest = nullptr;
    for (const Ref<SlotCell>& cell : strip.slotImages)
        if (cell->id == FreeSpinSymbolId) lowest = cell.Get();
    return static_cast<SlotIconView*>(lowest);
}

// Goes through the reels in order, waiting for each to land and for its symbol's animation to end
// before looking at the next. The first reel without the symbol ends the chain, so a symbol on a
// later reel is not played here.
Routine SlotController::FreeSpinSymbolChain() {
    for (const Ref<Strip>& strip : strips) {
        co_await WaitUntil([strip] { return strip->HasLanded(); });
        SlotIconView* symbol = FreeSpinIconOf(*strip);
        if (!symbol) break;
        co_await symbol->PlayOverlaySequence(Frames::Named("free-spin-landing"));
    }
}

Routine SlotController::PlayExtraColumnTeaser() {
    const Ref<Strip> last = strips.back();
    // Gives the extra reel the same icons as the real last reel, so both show the same result when
    // they stop. It needs at least as many images as the last reel.
    for (std::size_t index = 0; index < last->allImages.size(); ++index)
        extraColumnReel->allImages[index]->SetIcon(last->allImages[index]->id);

    // On a quick stop the extra column is removed and only the real reel is stopped, without the
    // landing sound or the symbol animation.
    if (!co_await ShowExtraColumn()) {
        HideExtraColumn();
        co_await last->StopTweening();
        co_return;
    }
    // Not awaited: the real reel stops while the extra one does, and the routine waits for the
    // latter.
    last->StopTweening();
    audio->Play(options.landingSound);
    co_await extraColumnReel->StopTweening();
    if (SlotIconView* third = FreeSpinIconOf(*extraColumnReel))
        co_await third->PlayLifted(Frames::Named("free-spin-landing"));
    // Lets the landing chain of the reels finish before the extra column fades away.
    co_await scatterChain;
    co_await FadeExtraColumn(false);
    HideExtraColumn();
    if (state->isAutoSpin || state->isFreeSpin) co_await WaitRealtime(extraColumnInterTeaserDelay);
}

/// False when a quick stop cancels it.
Task<bool> SlotController::ShowExtraColumn() {
    // The teaser waits for the first two reels to land, unless a quick stop comes first.
    co_await WaitUntil([this] { return state->immediateStop || (strips[0]->HasLanded() && strips[1]->HasLanded()); });
    if (state->immediateStop) co_return false;
    SetDarkOverlay(true);
    extraColumn->SetActive(true);
    extraColumnReel->Loop();
    FadeExtraColumn(true);
    // The wait reports whether the stop came before the time ran out, so the result is negated. It
    // lasts 0.35 + 1 = 1.35 s, because the fade started above is not awaited and runs inside it.
    co_return !co_await WaitUntil([this] { return state->immediateStop; },
                                  extraColumnFadeDuration + extraColumnReelHoldSeconds, TimeBase::Real);
}

Tween SlotController::FadeExtraColumn(bool shown) {
    Tweens::Scale(*extraColumn, shown ? 1 + extraColumnScaleBump : 1, extraColumnFadeDuration);
    return Tweens::Fade(*extraColumn, shown ? 1 : 0, extraColumnFadeDuration);
}

void SlotController::HideExtraColumn() {
    // Running tweens are killed first, or they would overwrite the values set below. This lets the
    // method be called at any point of the fade, as the cancelled teaser does.
    Tweens::KillInside(*extraColumn);
    extraColumn->GetOrAdd<CanvasGroup>().alpha = 0;
    extraColumn->SetScale(1);
    extraColumn->SetActive(false);
    SetDarkOverlay(false);
}

Routine SlotController::PlayTriggered(Ref<SlotIconView> cell, int times) {
    for (int time = 0; time < times; ++time) co_await cell->PlayOverlaySequence(Frames::Named("free-spin-triggered"));
}

// Lifts one symbol from each reel that has one, plays it twice while all fly to the centre and
// back, then plays it a third time at home. The callback fires as the third play starts, which
// lets the caller open its panel over that play.
Routine SlotController::PlayFreeSpinTriggeredSequence(std::function<void()> onThirdPlayStart) {
    struct Flier {
        Ref<SlotIconView> cell;
        Vec2 home;
        RoutineHandle playing;
    };
    audio->Play("freespinhit");
    std::vector<Flier> fliers;
    for (const Ref<Strip>& strip : strips) {
        SlotIconView* cell = FreeSpinIconOf(*strip);
        if (!cell) continue;
        cell->Lift(*animationOverlayParent);
        // The home position is read after Lift and used for the return flight, so both belong to
        // the symbol's place on the overlay.
        fliers.push_back({cell, cell->GetNode().Position(), StartRoutine(PlayTriggered(cell, 2))});
    }

    Tween flight;
    // Each pass overwrites the handle, so only the last flight is awaited; that is enough because
    // all start together and last 0.7 s.
    for (const Flier& flier : fliers)
        flight = Tweens::Move(flier.cell->GetNode(), {0, 0}, freeSpinCenterMoveDuration).SetEase(Ease::OutCubic);
    co_await flight;
    // The two plays may outlast the flight, so the symbols stay in the centre until every one has
    // finished.
    for (const Flier& flier : fliers) co_await flier.playing;
    for (const Flier& flier : fliers)
        flight = Tweens::Move(flier.cell->GetNode(), flier.home, freeSpinCenterMoveDuration).SetEase(Ease::InOutCubic);
    co_await flight;

    onThirdPlayStart();
    for (Flier& flier : fliers) flier.playing = StartRoutine(PlayTriggered(flier.cell, 1));
    for (const Flier& flier : fliers) co_await flier.playing;
    // The symbols go back to their reels only after all third plays have ended.
    for (const Flier& flier : fliers) flier.cell->Drop();
}

} // namespace Platform::Games::SL_FOXI
