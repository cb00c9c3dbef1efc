/*
 * Slides a panel of spin counts out over the auto-spin button and reports the one that is chosen.
 * A mouse opens it by hovering and closes it by leaving both the button and the panel; other
 * pointers toggle it by tapping. Both ways end in Slide, which owns the single tween and the
 * isOpen flag, and a running slide blocks a new opening. The count buttons work only while the
 * panel stands fully open.
 */
#include "AutoSpinPanelController.h"

namespace Platform::Games::SL_PEXU {

constexpr std::array spinCounts{5, 10, 20, 50, 100, -1};
constexpr float visibleLocalY = -15.05f;
// Places the 320 high panel with its top at -155.8, just under the window's lower edge at -150, so
// the window's mask hides it completely.
constexpr float hiddenLocalY = -315.8f;
constexpr float animDuration = 0.2f;
constexpr Color textHover = Rgb(0xffeb04);
constexpr Color textDisabled = Rgb(0x808080);

static void Paint(Button& button, Color color) {
    if (button.label) button.label->SetColor(color);
    if (button.icon) button.icon->SetColor(color);
}

AutoSpinPanelController::AutoSpinPanelController(const Hud& hud) : autoSpinButton(hud.AutoSpin_Button) {
    // The window touches the button, so that the pointer can cross from one to the other.
    Node& button = autoSpinButton->GetNode();
    Node& window =
        hud.centre->AddChild("AutoSpinPanel", {.at = button.Position() + Vec2(-60, 190), .size = {250, 300}});
    window.Add<RectMask>();
    panelRoot = Panel(window, "Panel",
                      {.at = {0, hiddenLocalY}, .size = {244, 320}, .style = PlateShape(22), .blocksInput = true});
    // Two columns, filled row by row: index 3, the count 50, lands at x 56 and y 12.
    for (int index = 0; index < std::ssize(spinCounts); ++index)
        AddCountButton(spinCounts[index], Vec2(index % 2 * 112 - 56, 104 - index / 2 * 92));
    SetButtonsInteractable(false);

    WatchHover(button, hoverOnButton);
    WatchHover(*panelRoot, hoverOnPanel);
    // A tap toggles the panel, but not while it slides either way.
    button.Require<PointerEvents>().onClick.Add(this, [this](const PointerEvent& event) {
        // The mouse is left to the hover handlers; otherwise a click would close the panel that
        // hovering has just opened.
        if (event.pointerId == mousePointer || !autoSpinButton->IsInteractable() || slideTween) return;
        if (isOpen) CloseIfOpen();
        else TryOpen();
    });

    Node& stop = hud.AutoSpinStop_Button->GetNode();
    hud.AutoSpinStop_Button->icon->GetNode().SetActive(false);
    stopCountText = Text(stop, "Count", {.size = {70, 50}, .fontSize = 36, .font = Font::Bold});
    stopInfinityMark = Icon(stop, "Infinity", {.size = {52, 52}, .icon = "infinity"}).GetNode();
}

void AutoSpinPanelController::AddCountButton(int count, Vec2 at) {
    Button& button = TextButton(*panelRoot, count < 0 ? "AutoUntilFeature" : fmt::format("Auto{}", count),
                                {.at = at,
                                 .size = {102, 82},
                                 .text = count < 0 ? "" : std::to_string(count),
                                 .icon = count < 0 ? "infinity" : "",
                                 .style = ButtonStyle::Glass(),
                                 .fontSize = 34,
                                 .radius = 16});
    spinCountButtons.emplace_back(button);
    PointerEvents& pointer = button.GetNode().Add<PointerEvents>();
    // The colours change only while the button is interactable, so the grey of a disabled button
    // survives a pointer passing over it.
    for (const auto& [event, color] :
         {std::pair{&pointer.onEnter, textHover}, {&pointer.onExit, Color::White}, {&pointer.onDown, Color::White}})
        event->Add(this, [button = Ref(button), color] {
            if (button->IsInteractable()) Paint(*button, color);
        });
    button.onClick.Add(this, [this, count] {
        // Listeners hear of the choice at the press, but get the count only when the slide has
        // finished.
        onChoosing.Raise();
        Slide(false).OnComplete([this, count] { onClosedWith.Raise(count); });
    });
}

void AutoSpinPanelController::WatchHover(Node& node, bool& flag) {
    PointerEvents& pointer = node.GetOrAdd<PointerEvents>();
    pointer.onEnter.Add(this, [this, &flag](const PointerEvent& event) {
        if (event.pointerId != mousePointer || !autoSpinButton->IsInteractable()) return;
        flag = true;
        TryOpen();
    });
    pointer.onExit.Add(this, [this, &flag](const PointerEvent& event) {
        // Unlike entering, leaving is noted even while the auto-spin button is disabled, so a
        // hover flag cannot stay set after the mouse has gone.
        if (event.pointerId != mousePointer) return;
        flag = false;
        RestartRoutine(deferredCloseRoutine, DeferredCloseCheck());
    });
}

// Two frames give the mouse time to enter the neighbour, whose flag then keeps the panel open. An
// opening slide is allowed to finish before the hover is checked again.
Routine AutoSpinPanelController::DeferredCloseCheck() {
    co_await WaitFrames(2);
    co_await slideTween;
    if (!IsHovered()) CloseIfOpen();
}

void AutoSpinPanelController::TryOpen() {
    if (!isOpen && !slideTween) Slide(true).OnComplete([this] { SetButtonsInteractable(true); });
}

void AutoSpinPanelController::CloseIfOpen() {
    if (isOpen) Slide(false);
}

Tween AutoSpinPanelController::Slide(bool opens) {
    // Set as the slide starts, so it tells where the panel is heading, not whether it has arrived.
    isOpen = opens;
    // Off for both directions; only TryOpen switches the buttons on again, once the panel is out.
    // This keeps a second count from being pressed during the closing slide.
    SetButtonsInteractable(false);
    slideTween.Kill();
    return slideTween = Tweens::MoveY(*panelRoot, opens ? visibleLocalY : hiddenLocalY, animDuration)
                            .SetEase(opens ? Ease::OutCubic : Ease::InCubic)
                            .SetOwner(this);
}

void AutoSpinPanelController::SetButtonsInteractable(bool on) {
    for (const Ref<Button>& button : spinCountButtons) {
        button->SetInteractable(on);
        Paint(*button, on ? Color::White : textDisabled);
    }
}

// Zero still shows as a number; the infinity mark takes its place only below zero.
void AutoSpinPanelController::UpdateStopCount(int remaining) {
    stopCountText->SetText(std::to_string(remaining));
    stopCountText->GetNode().SetActive(remaining >= 0);
    stopInfinityMark->SetActive(remaining < 0);
}

} // namespace Platform::Games::SL_PEXU
