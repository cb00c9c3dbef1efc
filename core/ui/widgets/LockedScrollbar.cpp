/*
 * Ties a scroll view and a scrollbar together in both directions and fades the bar by activity.
 * Awake takes the bar away from the scroll view and listens to both; changes of the list reach the
 * bar without a notification, so the two do not call each other in a circle. LateUpdate then turns
 * movement, presses and idle time into the bar's alpha.
 */
#include "core/ui/widgets/LockedScrollbar.h"

namespace Platform::Core {
namespace {

constexpr float movingSpeed = 10;
constexpr float fadeInRate = 10;

} // namespace

void LockedScrollbar::Awake() {
    scrollbar = GetNode().Require<Scrollbar>();
    group = GetNode().GetOrAdd<CanvasGroup>();
    // A scroll view that still held this bar would drive it too and compete over the handle's
    // size.
    for (Ref<Scrollbar>* driven : {&scrollRect->verticalScrollbar, &scrollRect->horizontalScrollbar})
        if (*driven == scrollbar) *driven = nullptr;
    scrollRect->onValueChanged.Add(this, [this] {
        NotifyActivity();
        SyncFromScrollRect();
    });
    scrollbar->onValueChanged.Add(this, [this](float value) {
        NotifyActivity();
        scrollRect->SetNormalizedPosition(scrollbar->GetAxis(), value);
    });
}

void LockedScrollbar::OnEnable() {
    SyncFromScrollRect();
    lastCanScroll = CanScroll();
    idleTimer = lastCanScroll ? idleHideDelay : 0;
    SetAlphaInstant(lastCanScroll ? 1 : 0);
}

bool LockedScrollbar::CanScroll() const {
    const Axis axis = scrollbar->GetAxis();
    // One unit of tolerance against rounding: with a viewport of 500, content of 501 fits and
    // content of 502 scrolls.
    return scrollRect->Content().Size()[axis] > std::max(scrollRect->Viewport().Size()[axis] + 1, 0.0f);
}

void LockedScrollbar::SyncFromScrollRect() {
    const Axis axis = scrollbar->GetAxis();
    // Where a list begins: 1 is the top of a vertical one, 0 the left of a horizontal one.
    const float start = axis == Vertical ? 1 : 0;
    scrollbar->SetHandleSize(std::clamp(handleSize, 0.01f, 1.0f));
    scrollbar->SetValueWithoutNotify(CanScroll() ? Clamp01(scrollRect->NormalizedPosition()[axis]) : start);
}

void LockedScrollbar::LateUpdate() {
    const float seconds = Clock::RealDeltaTime();
    const bool canScroll = CanScroll();
    // True just in the frame in which the content outgrows the viewport, so that the bar shows
    // itself once without being touched.
    const bool grew = !std::exchange(lastCanScroll, canScroll) && canScroll;
    const bool moving = canScroll && std::abs(scrollRect->velocity[scrollbar->GetAxis()]) > movingSpeed;
    if (grew || moving || scrollbar->IsPressed()) NotifyActivity();
    else idleTimer = std::max(idleTimer - seconds, 0.0f);

    const bool wanted = (canScroll || !autoHideWhenContentFits) && (idleHideDelay <= 0 || idleTimer > 0);
    // A fade lasts fadeDuration, and a tiny or zero one hides the bar in a single frame instead of
    // dividing by it. Fading in takes about 0.1 s.
    const float fadeOut = fadeDuration <= 0.01f ? 1 : seconds / fadeDuration;
    SetAlphaInstant(Clamp01(group->alpha + (wanted ? fadeInRate * seconds : -fadeOut)));
}

void LockedScrollbar::SetAlphaInstant(float alpha) {
    group->alpha = alpha;
    // A bar too faint to see lets presses through to what lies under it.
    group->blocksRaycasts = alpha > 0.05f;
    group->interactable = group->blocksRaycasts;
}

} // namespace Platform::Core
