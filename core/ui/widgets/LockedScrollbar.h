#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// Drives the scrollbar on its node in the scroll view's place: the handle keeps one size, and the bar fades out while
/// the list rests or fits.
class LockedScrollbar : public Component {
public:
    static constexpr bool copyable = true;

    explicit LockedScrollbar(ScrollView& list) : scrollRect(list) {}

    bool CanScroll() const;
    void NotifyActivity() { idleTimer = idleHideDelay; }

    /// A fraction of the track.
    float handleSize = 0.2f;
    bool autoHideWhenContentFits = true;
    /// With 0 it never fades for idleness.
    float idleHideDelay = 1.5f;
    float fadeDuration = 0.25f;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void SyncFromScrollRect();
    void SetAlphaInstant(float alpha);

    Ref<ScrollView> scrollRect;
    Ref<Scrollbar> scrollbar;
    Ref<CanvasGroup> group;
    bool lastCanScroll = false;
    float idleTimer = 0;
};

} // namespace Platform::Core
