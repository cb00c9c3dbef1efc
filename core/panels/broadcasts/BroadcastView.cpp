/*
 * Plays the active broadcasts one slide at a time and reports what the player does with them. A
 * list from the show argument or the realtime feed goes through RebuildCarousel, which sorts it,
 * makes a slide and a dot for each entry and activates the first. ActivateSlide starts the slide's
 * dot, and the full dot calls Turn, which activates the next slide: that loop is the autoplay.
 * Slides, dots and the sorted list share their indices, and currentIndex points into all three.
 */
#include "core/panels/broadcasts/BroadcastView.h"

#include "core/panels/broadcasts/BroadcastBanners.h"
#include "core/panels/shared/PanelTexts.h"

#include <map>
#include <set>

namespace Platform::Core {

namespace {

const ViewEntry<BroadcastView> entry{"BroadcastView"};

/// Unread first, then by priority, then the newest.
bool CompareBroadcasts(const ActiveBroadcastData& a, const ActiveBroadcastData& b) {
    // Compares with "greater" to put high values first: an unread broadcast of priority 1 comes
    // before a read one of priority 9.
    return std::tie(a.isUnread, a.priority, a.updatedAt) > std::tie(b.isUnread, b.priority, b.updatedAt);
}

float ResolveSlideDuration(const ActiveBroadcastData& broadcast) {
    constexpr float defaultSlideDurationSec = 5;
    // A broadcast without delivery data counts as 0, and 0 or less gives the default of 5 seconds.
    const int interval = broadcast.delivery ? broadcast.delivery->intervalSec : 0;
    return interval > 0 ? float(interval) : defaultSlideDurationSec;
}

// Goes by the realtime link whenever it is connected, and by REST as well, except for a repeated
// "seen". Clicks and dismissals are sent both ways each time.
void SendBroadcastImpression(const std::string& id, const std::string& action) {
    // A first sight goes by REST once in the process for each player: the read marks are the player's own.
    static std::map<std::string, std::set<std::string>, std::less<>> sessionHttpSeenSent;
    if (id.empty()) return;
    const Ref<PlatformSocketIOManager> link = PlatformSocketIOManager::Instance();
    if (link->IsConnected()) link->Emit("broadcast-action", BroadcastActionPayload{id, action});
    const Ref<UserSession> session = UserSession::Instance();
    const std::string player = session ? session->UserId() : std::string();
    // The order matters: only "seen" reaches the insert, so a click does not mark the broadcast as
    // seen. Without a session the marks are kept under an empty player id.
    if (action == "seen" && !sessionHttpSeenSent[player].insert(id).second) return;
    const auto failed = [id, action](const ApiError& error) {
        PlatformLogger::LogWarning(
            "BroadcastView", fmt::format("Broadcast impression '{}' failed for '{}': {}", action, id, error.ForLog()));
    };
    ApiManager::Instance()->SendRequest(BroadcastImpressionRequest(id, action)).Then(Forever(), nullptr, failed);
}

void HandleSlideClicked(const ActiveBroadcastData& broadcast) {
    SendBroadcastImpression(broadcast._id, "click");
    if (IsWebAddress(Trim(broadcast.targetUrl))) Browser::Open(broadcast.targetUrl);
}

} // namespace

void BroadcastView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Announcements", .icon = "megaphone", .size = {1800, 980}});
    slideViewport = Group(body, "Slides");
    // Keeps 104 free for the timeline, which is 88 high.
    slideViewport->Stretch(0, 0, 0, 104);
    // Clips the slides while they glide in and out past the edges.
    slideViewport->Add<RectMask>();
    slides = {*slideViewport, "Slide_{}"};
    timelines = {Row(body, "Timeline", {.anchor = Anchor::Bottom, .size = {560, 88}, .spacing = 14, .fill = true}),
                 "Dot_{}"};
    // At 370 from the middle the arrows lie outside the timeline, whose half width is 280.
    prevButton = Ui::IconButton(body, "Previous", {.anchor = Anchor::Bottom, .at = {-370, 0}, .icon = "chevron-left"});
    nextButton = Ui::IconButton(body, "Next", {.anchor = Anchor::Bottom, .at = {370, 0}, .icon = "chevron-right"});
    emptyStateObject = Ui::EmptyState(body, "Empty", "No announcements right now.", "megaphone");
}

void BroadcastView::Init() {
    closeButton->onClick.Add(this, &BroadcastView::OnCloseClicked);
    for (const auto& [button, direction] : {std::pair(prevButton, -1), std::pair(nextButton, 1)}) {
        button->onClick.Add(this, [this, direction] {
            // Presses during a glide are ignored, so a slide is not turned away while it is still
            // coming in.
            if (!incomingTween) Turn(direction);
        });
    }
}

void BroadcastView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    // Removed first, so that showing the view twice does not rebuild the carousel twice for each
    // list.
    NotificationFeed::OnActiveBroadcastsReceived.RemoveAll(this);
    NotificationFeed::OnActiveBroadcastsReceived.Add(this, &BroadcastView::RebuildCarousel);
    const auto& latest = PlatformSocketIOManager::Instance()->CurrentActiveBroadcasts();
    // With no argument and nothing received yet the list is empty, and the empty state shows.
    RebuildCarousel(GetArg(0, latest.value_or(std::vector<ActiveBroadcastData>{})));
    BroadcastBanners::PreloadAll(sortedBroadcasts);
}

void BroadcastView::OnBeforeHide() {
    NotificationFeed::OnActiveBroadcastsReceived.RemoveAll(this);
    KillSlideTweens();
    // A dot left filling would turn the hidden carousel and report slides as seen that nobody saw.
    for (const auto& dot : timelines.Rows()) dot->KillAnimation();
    PanelView::OnBeforeHide();
}

// Also runs while the view is open, when a new list arrives, and then starts over from the first
// slide. The tweens are killed first because they move the old slides.
void BroadcastView::RebuildCarousel(const std::vector<ActiveBroadcastData>& broadcasts) {
    KillSlideTweens();
    sortedBroadcasts = broadcasts;
    std::ranges::sort(sortedBroadcasts, CompareBroadcasts);
    emptyStateObject->SetActive(Count() == 0);
    prevButton->GetNode().SetActive(Count() > 1);
    nextButton->GetNode().SetActive(Count() > 1);

    // Slides are not reused, since Setup would add a second click handler to them. The dots hold
    // no such state and are reused.
    slides.Truncate(0);
    slides.Reserve(sortedBroadcasts.size());
    for (std::size_t index = 0; const ActiveBroadcastData& broadcast : sortedBroadcasts) {
        // The action has its own copy of the broadcast, as the list is replaced by the next
        // rebuild.
        slides.Rows()[index++]->Setup(broadcast, [broadcast] { HandleSlideClicked(broadcast); });
    }
    timelines.Show(sortedBroadcasts, [](BroadcastTimelineDotView& dot, const ActiveBroadcastData&) { dot.SetFill(0); });
    timelines.Truncate(sortedBroadcasts.size());
    if (Count() > 0) ActivateSlide(0);
}

void BroadcastView::Turn(int direction) {
    if (Count() < 2) return;
    // Count is added because % keeps the sign in C++. With three slides, back from the first gives
    // (0 - 1 + 3) % 3 = 2, and on from the last gives (2 + 1 + 3) % 3 = 0.
    const int target = (currentIndex + direction + Count()) % Count();
    // Comes before ActivateSlide, which changes currentIndex and turns the new slide on; by then
    // it is already placed outside the viewport.
    AnimateSlideTransition(Slide(currentIndex), Slide(target), direction);
    ActivateSlide(target);
}

void BroadcastView::ActivateSlide(int index) {
    // Set first, since the duration and the report below are read from Current().
    currentIndex = index;
    Slide(index).SetActive(true);
    StartTimelineForIndex(index);
    SendBroadcastImpression(Current()._id, "seen");
}

// With the second of three active, the dots are full, filling and empty. Setting each dot stops
// its earlier fill, so one timer is left even if the player turned early. A single slide fills
// once and stays, as Turn then returns.
void BroadcastView::StartTimelineForIndex(int active) {
    for (int index = 0; index < Count(); index++) {
        BroadcastTimelineDotView& dot = *timelines.Rows().at(std::size_t(index));
        if (index == active) dot.AnimateFill(ResolveSlideDuration(Current()), [this] { Turn(1); });
        else dot.SetFill(index < active ? 1 : 0);
    }
}

void BroadcastView::AnimateSlideTransition(Node& outgoing, Node& incoming, int direction) {
    KillSlideTweens();
    // With 1 the new slide enters from the right and the old leaves to the left; with -1 the sides
    // swap.
    const float offset = float(direction) * slideViewport->Size().x;
    const auto glide = [](Node& slide, float x) {
        return Tweens::MoveX(slide, x, slideAnimDuration).SetEase(Ease::OutCubic).SetRealTime();
    };
    incoming.SetX(offset);
    // The old slide is turned off only when it is out of view, and with that lets go of its
    // picture.
    outgoingTween = glide(outgoing, -offset).OnComplete([&outgoing] { outgoing.SetActive(false); });
    incomingTween = glide(incoming, 0);
}

void BroadcastView::KillSlideTweens() {
    outgoingTween.Kill();
    incomingTween.Kill();
}

void BroadcastView::OnCloseClicked() {
    // Only the slide on show is reported. The check is needed because Current() throws on an empty
    // list.
    if (Count() > 0) SendBroadcastImpression(Current()._id, "dismiss");
    Hide();
}

} // namespace Platform::Core
