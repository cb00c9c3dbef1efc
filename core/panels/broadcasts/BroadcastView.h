#pragma once

#include "core/panels/broadcasts/BroadcastSlideItemView.h"
#include "core/panels/shared/PanelView.h"
#include "core/panels/shared/RowPool.h"

namespace Platform::Core {

struct BroadcastActionPayload {
    std::string id;
    /// "seen", "click" or "dismiss".
    std::string action;
};
RECORD(BroadcastActionPayload, id, action)

/// The active broadcasts as a carousel that turns by itself, and tells the server what the player saw, opened and
/// closed. A show argument is the list to play; without one it is the realtime link's.
class BroadcastView final : public PanelView {
private:
    static constexpr float slideAnimDuration = 0.35f;

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    int Count() const { return int(sortedBroadcasts.size()); }
    const ActiveBroadcastData& Current() const { return sortedBroadcasts.at(std::size_t(currentIndex)); }
    Node& Slide(int index) const { return slides.Rows().at(std::size_t(index))->GetNode(); }
    void RebuildCarousel(const std::vector<ActiveBroadcastData>& broadcasts);
    /// To the next slide with 1, and to the one before with -1.
    void Turn(int direction);
    void ActivateSlide(int index);
    void StartTimelineForIndex(int active);
    void AnimateSlideTransition(Node& outgoing, Node& incoming, int direction);
    void KillSlideTweens();
    void OnCloseClicked();

    Ref<Node> slideViewport, emptyStateObject;
    Ref<Button> prevButton, nextButton;
    RowPool<BroadcastSlideItemView> slides;
    RowPool<BroadcastTimelineDotView> timelines;

    std::vector<ActiveBroadcastData> sortedBroadcasts;
    int currentIndex = 0;
    Tween outgoingTween, incomingTween;
};

} // namespace Platform::Core
