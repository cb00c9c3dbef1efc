/*
 * Lays an input-blocking panel over the cards and runs its bar from coroutines. Showing refills
 * the bar; draining ends by hiding the cover, while filling leaves it up for the caller to hide.
 * Both loops step by frame time, so their length in seconds does not hang on the frame rate.
 */
#include "kit/card_gamble/LoadingCover.h"

namespace Kit::CardGamble {

LoadingCover& LoadingCover::Build(Node& parent, const LoadingCoverOptions& options) {
    Node& cover = Panel(parent, "Loading",
                        {.anchor = options.place.anchor,
                         .at = options.place.at,
                         .size = options.place.size,
                         .fill = options.fill,
                         .radius = 18,
                         .blocksInput = true});
    LoadingCover& loading = cover.Add<LoadingCover>();
    loading.caption =
        Text(cover, "Caption", {.at = {0, 40}, .size = {600, 50}, .text = options.caption, .fontSize = 36});
    loading.bar = ProgressBar(cover, "Bar", {.at = {0, -30}, .size = options.bar, .value = 1});
    return loading;
}

void LoadingCover::Show() {
    bar->SetFillAmount(1);
    GetNode().SetActive(true);
}

void LoadingCover::Hide() { GetNode().SetActive(false); }

bool LoadingCover::IsShowing() const { return GetNode().IsActive(); }

Routine LoadingCover::Drain(std::function<bool()> ready, float restSeconds, bool drainsFirst) {
    float fill = 1;
    bar->SetFillAmount(fill);
    if (!drainsFirst) co_await WaitUntil(ready);
    // The last step can overshoot on a slow frame, hence the clamp: from 0.15, a frame of 0.2 s
    // gives -0.05, shown as 0.
    while (fill > 0.1f) {
        fill -= Clock::DeltaTime();
        bar->SetFillAmount(std::max(fill, 0.0f));
        co_await NextFrame();
    }
    // Until the round is ready the bar stands at its last low value, not yet empty.
    if (drainsFirst) co_await WaitUntil(ready);
    bar->SetFillAmount(0);
    if (restSeconds > 0) co_await Wait(restSeconds);
    Hide();
}

Routine LoadingCover::Fill() {
    float fill = 0;
    bar->SetFillAmount(fill);
    while (fill < 0.9f) {
        fill += Clock::DeltaTime();
        bar->SetFillAmount(std::min(fill, 1.0f));
        co_await NextFrame();
    }
}

} // namespace Kit::CardGamble
