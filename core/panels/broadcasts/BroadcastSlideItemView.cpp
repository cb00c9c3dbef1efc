/*
 * Builds and fills one slide of the carousel, and the bar that times it. Build must come first,
 * then Setup, which decides the picture's address; enabling the slide starts the load, and
 * disabling it gives the picture up. The slide goes from placeholder to spinner to banner, or back
 * to the placeholder if the load fails. The bar knows nothing of slides: it fills and then calls
 * the action it was given.
 */
#include "core/panels/broadcasts/BroadcastSlideItemView.h"

#include "core/launch/media/GameThumbnailManager.h"
#include "core/panels/broadcasts/BroadcastBanners.h"

namespace Platform::Core {

void BroadcastSlideItemView::Build() {
    Node& slide = GetNode();
    slide.Stretch();
    Node& frame = Ui::Box(slide, "Picture", Surface::Well, {Anchor::Left, {}, {1088, 612}});
    placeholder = Showpiece(frame, "Megaphone", "panels/megaphone", {.size = {300, 300}}, Look::Current().gold);
    loadingIndicator = Ui::Spinner(frame, "BannerLoading");
    bannerImage = Picture(frame, "Banner", {.anchor = Anchor::Fill, .fit = Fit::Contain});
    bannerImage->GetNode().SetActive(false);

    Node& words = Group(slide, "Words");
    // The words start at 1140, which leaves 52 beside the picture's frame of 1088.
    words.Stretch(1140, 0, 10, 0);
    // The title ends 210 below the top (40 + 170) and is aligned to its bottom, so even a single
    // line sits close above the divider at 230.
    titleText = FromOutside(Ui::Heading(words, "Title",
                                        {.anchor = Anchor::TopEdge,
                                         .at = {0, -40},
                                         .size = {0, 170},
                                         .fontSize = 64,
                                         .align = Align::Left,
                                         .verticalAlign = VerticalAlign::Bottom,
                                         .wrap = true,
                                         .ellipsis = true}));
    Ui::Divider(words, {Anchor::TopEdge, {0, -230}, {0, 2}});
    messageText = FromOutside(Ui::Body(words, "Message",
                                       {.anchor = Anchor::TopEdge,
                                        .at = {0, -256},
                                        .size = {0, 270},
                                        .fontSize = 38,
                                        .align = Align::Left,
                                        .verticalAlign = VerticalAlign::Top,
                                        .wrap = true,
                                        .ellipsis = true}));
    slideActionButton = Ui::PrimaryButton(
        words, "Action", {.anchor = Anchor::Bottom, .at = {0, 44}, .size = {440, 96}, .text = "LEARN MORE"});
}

// Adds a click handler and removes none, so it is meant to run once for each slide, and before the
// slide is enabled.
void BroadcastSlideItemView::Setup(const ActiveBroadcastData& broadcast, Action onSlideClicked) {
    titleText->SetText(broadcast.title);
    messageText->SetText(broadcast.message);
    slideActionButton->GetNode().SetActive(!broadcast.targetUrl.empty());
    slideActionButton->onClick.Add(this, std::move(onSlideClicked));
    const std::string address = BroadcastBanners::ResolveMediaUrl(broadcast);
    // For a video the address is left empty, so nothing is loaded and the placeholder stays.
    pendingUrl = BroadcastBanners::IsVideoUrl(address) ? "" : address;
}

void BroadcastSlideItemView::OnEnable() {
    // Also covers a slide enabled before Setup, whose address is still empty.
    if (!pendingUrl.empty()) StartRoutine(LoadTextureRoutine());
}

// The sprite is this slide's hold on the texture; once no one else has one, the pixels are freed.
// OnEnable loads it again.
void BroadcastSlideItemView::OnDisable() {
    // No screen shows the slide meanwhile; its picture is decoded again, without a download, when it is shown again.
    bannerImage->SetSprite(Sprite());
    bannerImage->GetNode().SetActive(false);
}

Routine BroadcastSlideItemView::LoadTextureRoutine() {
    placeholder->SetActive(false);
    loadingIndicator->SetActive(true);
    // Whatever follows runs once the download has ended, at once if the picture is cached. A
    // failure arrives as an empty sprite, not as an error.
    const Sprite banner = co_await BroadcastBanners::Load(pendingUrl);
    GameThumbnailManager::DecodeAhead(banner);
    loadingIndicator->SetActive(false);
    // An empty sprite brings the placeholder back and keeps the banner hidden.
    placeholder->SetActive(!banner);
    bannerImage->SetSprite(banner);
    bannerImage->GetNode().SetActive(bool(banner));
}

void BroadcastTimelineDotView::Build() {
    GetNode().SetPlace({.anchor = Anchor::Across, .size = {0, 16}});
    fillImage = Ui::Progress(GetNode(), "Bar", {.anchor = Anchor::Fill});
}

void BroadcastTimelineDotView::SetFill(float amount) {
    // A fill still running would overwrite the amount and later call its action.
    KillAnimation();
    fillImage->SetFillAmount(amount);
}

void BroadcastTimelineDotView::AnimateFill(float seconds, Action onFull) {
    constexpr float shortest = 0.5f;
    SetFill(0);
    // Very short times are raised to half a second: 0.2 becomes 0.5. The action runs when the bar
    // is full, and not if the fill was replaced before.
    fillTween = Tweens::FillTo(*fillImage, 1, std::max(seconds, shortest))
                    .SetEase(Ease::Linear)
                    .SetRealTime()
                    .OnComplete(std::move(onFull));
}

} // namespace Platform::Core
