// What the base view does for the panels: the mascot's script, tab labels, scroll resets and the spinner.

#include "core/ui/BaseCanvasView.h"
#include "core/ui/widgets/LoadingSpinner.h"

namespace Platform::Core {
namespace {

// A normalized position is relative to the content's size, so the layout is rebuilt before it is
// applied, and leftover velocity is stopped so that it cannot carry the list away again. Content
// without extent, or a NaN position, leaves the list where it is.
void PlaceScroll(ScrollView& scroll, float position, Axis axis) {
    RebuildLayout(scroll.Content());
    scroll.StopMovement();
    if (scroll.Content().Size()[axis] > 0 && !std::isnan(position)) scroll.SetNormalizedPosition(axis, position);
}

// Places the list a second time, for content whose size settles a frame late. The reference is
// tested after the wait because the scroll view may be gone by then.
Routine ConfirmScroll(Ref<ScrollView> scroll, float position, Axis axis) {
    co_await NextFrame();
    if (scroll) PlaceScroll(*scroll, position, axis);
}

} // namespace

// A key that differs only in case counts as the same and does not restart the loop. On an inactive
// view the new key is just stored, for a later StartDialogue.
void BaseCanvasView::SetDialogueScriptKey(std::string_view key) {
    if (EqualsIgnoreCase(key, dialogueScriptKey)) return;
    dialogueScriptKey = key;
    StartDialogue();
}

void BaseCanvasView::StartDialogue() {
    if (bubble && GetNode().IsActive()) bubble->StartGirlDialogueLoop(dialogueScriptKey);
}

void BaseCanvasView::StopDialogue() {
    if (bubble) bubble->StopGirlDialogueLoop();
}

// The idle gradient is the given one, else the label's own, else the golden default. A second
// registration is ignored: if the tab were selected by then, its gradient would already be cleared
// and the default would be recorded in its place.
void BaseCanvasView::RegisterTabButton(Button& button, std::optional<TextGradient> gradient) {
    Label* label = button.GetNode().GetInChildren<Label>(Search::All);
    if (!label || std::ranges::count(tabBindings, Ref(button), &TabButtonLabelBinding::button) > 0) return;
    tabBindings.push_back(
        {button, label, gradient.value_or(label->GetStyle().gradient.value_or(DefaultGoldenGradient))});
}

void BaseCanvasView::RegisterTabButtons(const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons) RegisterTabButton(*button);
}

// Tabs are told apart by the button's address, and a label that has since been destroyed is passed
// over. Buttons that were not registered keep their colours.
void BaseCanvasView::UpdateTabButtonColors(const Button& selected) {
    for (const TabButtonLabelBinding& tab : tabBindings) {
        if (!tab.label) continue;
        const bool isSelected = tab.button.Get() == &selected;
        tab.label->SetColor(isSelected ? Color::Black : Color::White);
        tab.label->SetGradient(isSelected ? std::nullopt : std::optional(tab.idleGradient));
    }
}

// The button's x is local to its parent, so the indicator has to live in the same space. The old
// tween is killed even for a jump, or it would pull the indicator back. Until the view is fully
// visible the indicator jumps.
void BaseCanvasView::MoveSelectedIndicator(Node& indicator, const Button& selected, float duration, Ease ease,
                                           bool immediate) {
    const float x = selected.GetNode().Position().x;
    Tweens::Kill(indicator);
    if (duration <= 0 || immediate || !isFullyVisible) indicator.SetX(x);
    else Tweens::MoveX(indicator, x, duration).SetEase(ease);
}

void BaseCanvasView::UpdateTabVisuals(Node& indicator, const Button& selected, float duration, Ease ease,
                                      bool immediate) {
    MoveSelectedIndicator(indicator, selected, duration, ease, immediate);
    UpdateTabButtonColors(selected);
}

// Places the list at once and again a frame later. Pending routines are kept per scroll view, so a
// new reset replaces the one for the same list and leaves other lists alone.
void BaseCanvasView::ResetScrollPosition(ScrollView& scroll, float position, bool vertical) {
    const Axis axis = vertical ? Vertical : Horizontal;
    PlaceScroll(scroll, position, axis);
    RestartRoutine(scrollResetRoutines[&scroll], ConfirmScroll(scroll, position, axis));
}

float BaseCanvasView::GetSafeVerticalScrollPosition(const ScrollView& scroll, bool isListEmpty, float fallback) {
    return isListEmpty ? fallback : scroll.VerticalPosition();
}

float BaseCanvasView::GetSafeHorizontalScrollPosition(const ScrollView& scroll, bool isListEmpty, float fallback) {
    return isListEmpty ? fallback : scroll.HorizontalPosition();
}

// The map is emptied before the first routine is stopped, so the loop walks over a detached copy.
void BaseCanvasView::StopAllScrollRoutines() {
    for (const auto& [scroll, routine] : std::exchange(scrollResetRoutines, {})) routine.Stop();
}

// The spinner is looked up once and then remembered. The search covers inactive nodes too, since a
// hidden spinner is what has to be found here; a view without one ignores the call.
void BaseCanvasView::SetLoadingActive(bool active) {
    if (!loadingObject) FindLoadingObject();
    if (loadingObject) loadingObject->SetActive(active);
}

void BaseCanvasView::FindLoadingObject() {
    if (const auto* spinner = GetNode().GetInChildren<LoadingSpinner>(Search::All)) loadingObject = spinner->GetNode();
}

} // namespace Platform::Core
