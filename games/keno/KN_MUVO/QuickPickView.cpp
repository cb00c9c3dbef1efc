/*
 * Builds a strip of count buttons with scroll arrows and a shuffle button, and turns a press into
 * random numbers sent out through OnQuickPickSelected. Pick then reads the model to see what was
 * accepted, so the event's handlers must update it before Raise returns. Update applies the draw
 * lock to the buttons and plays a sound when scrolling changes how many counts are in view.
 */
#include "QuickPickView.h"

#include "kit/keno/Board.h"

namespace Platform::Games::KN_MUVO {

QuickPickView::QuickPickView(Node& node, Game given) : game(std::move(given)) {
    Title(node, "Caption", {.at = {-635, 0}, .size = {230, 60}, .text = "QUICK PICK", .fontSize = 38});
    scrollStrip = ScrollList(node, "Strip",
                             {.at = {70, 0},
                              .size = {950, 96},
                              .direction = Horizontal,
                              .spacing = 18,
                              .padding = {6, 8},
                              .scrollbar = false});
    for (int count = 1; count <= GameConfig::MAX_NUMBERS; ++count) {
        const Ref<Button> button = ChoiceButton(scrollStrip->Content(), fmt::format("Count{}", count),
                                                {.size = {78, 78}, .text = std::to_string(count), .fontSize = 36});
        button->onClick.Add(this, [this, count, button] { Pick(count, *button); });
        quickPickButtons.push_back(button);
    }
    scrollLeftButton = RoundButton(node, "ScrollLeft", {.at = {-456, 0}, .icon = "chevron-left"});
    scrollRightButton = RoundButton(node, "ScrollRight", {.at = {596, 0}, .icon = "chevron-right"});
    shuffleButton = ChoiceButton(node, "Shuffle", {.at = {706, 0}, .size = {78, 78}, .icon = "shuffle"});
    scrollLeftButton->onClick.Add(this, [this] { ScrollTo(0); });
    scrollRightButton->onClick.Add(this, [this] { ScrollTo(1); });
    // The shuffle button passes itself as the pressed one, which is how Pick tells a random count
    // from a chosen one.
    shuffleButton->onClick.Add(this, [this] { Pick(Random::Range(1, GameConfig::MAX_NUMBERS + 1), *shuffleButton); });

    // Locked while a draw runs, and dimmed so that it shows.
    game.events->OnGameStarted.Add(this, [this] { isLocked = true; });
    game.events->OnGameEnded.Add(this, [this] { isLocked = false; });
}

// The lit count follows the model, not the request: if 12 are asked for and 10 accepted, button 10
// lights up. After a shuffle, both the shuffle button and the button of the accepted count are
// lit.
void QuickPickView::Pick(int count, Button& pressed) {
    game.events->OnQuickPickSelected.Raise(Keno::GenerateRandomNumbers(count, 1, GameConfig::TOTAL_NUMBERS + 1));
    // The server may allow fewer than were asked for.
    for (int each = 1; const Ref<Button>& button : quickPickButtons)
        ShowChosen(*button, each++ == game.model->PickCount());
    ShowChosen(*shuffleButton, &pressed == shuffleButton.Get());
    Punch(pressed.GetNode(), 0.15f, 0.2f, 5);
    game.audio->PlayButtonClick();
}

void QuickPickView::ScrollTo(float position) {
    game.audio->Play("scroll-button");
    // Stops a scroll still under way, or two tweens would pull the strip to different positions.
    Tweens::Kill(scrollStrip);
    Tweens::Number(scrollStrip, scrollStrip->HorizontalPosition(), position, 0.3f,
                   [this](double reached) { scrollStrip->SetHorizontalPosition(float(reached)); })
        .SetEase(Ease::OutQuad)
        .SetRealTime();
}

Routine QuickPickView::CountAtStart() {
    co_await NextFrame();
    lastVisibleButtonCount = CountVisibleButtons();
}

int QuickPickView::CountVisibleButtons() const {
    const Node& viewport = scrollStrip->Viewport();
    return int(std::ranges::count_if(quickPickButtons, [&](const Ref<Button>& button) {
        // A button counts as visible when its centre lies in the viewport, so one cut off by less
        // than half still counts. The centre is taken into the viewport's own space to match
        // LocalRect.
        return viewport.LocalRect().Contains(viewport.ToLocal(button->GetNode().WorldBounds().Center()));
    }));
}

void QuickPickView::Update() {
    const float position = scrollStrip->HorizontalPosition();
    for (const Ref<Button>& button : quickPickButtons) button->SetInteractable(!isLocked);
    shuffleButton->SetInteractable(!isLocked);
    // Positions run from 0 at the left to 1 at the right. The margin of 0.05 turns an arrow off
    // just before its end, so a strip resting at 0.03 has no left arrow to press.
    scrollLeftButton->SetInteractable(!isLocked && position > 0.05f);
    scrollRightButton->SetInteractable(!isLocked && position < 0.95f);
    // The stored position moves only past this threshold, so slow drags add up: from 0.50, a frame
    // at 0.51 does nothing, but one at 0.53 is weighed against 0.50.
    if (std::abs(position - lastScrollPosition) <= 0.02f) return;
    lastScrollPosition = position;
    const int visible = CountVisibleButtons();
    // Stores the new count and compares the old one in one step, so a change sounds once.
    if (std::exchange(lastVisibleButtonCount, visible) != visible) game.audio->Play("scroll-drag");
}

} // namespace Platform::Games::KN_MUVO
