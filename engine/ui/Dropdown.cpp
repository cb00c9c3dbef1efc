/*
 * Opening the dropdown builds its list as a separate node under the scene root, and `list` refers
 * to that node for as long as it is open. A press on a row closes the list and then sets the
 * value, while a press beside the card, the back key, a resized window or a dropdown that stops
 * accepting input just destroys the node. Value changes go through one clamping setter, which also
 * rewrites the caption.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Build.h"

namespace Engine {
namespace {

constexpr int listSortingOrder = 30000;
constexpr float visibleRows = 6.5f;
constexpr float margin = 8;

/// Closes the list on the back key, so that the screen behind it stays open.
class BackKeyCatcher : public Component, public KeyHandler {
    bool WantsTextEntry() const override { return false; }
    bool OnKey(const KeyEvent& event) override {
        if (event.key != Key::Escape) return false;
        GetNode().Destroy();
        return true;
    }
};

/// Where a list of this height goes: below the box if it fits there, else on the roomier side, cut to the window.
Rect CardBox(const Node& box, float height) {
    // Converted to the box's own space, either window corner may come out lower, hence the min and
    // max. With a box 60 high, the window ending 300 below and 500 above its centre, and a height
    // of 484, there is 254 below and 454 above, so the list goes above and is cut to 454.
    const float corner = box.ToLocal({0, 0}).y;
    const float opposite = box.ToLocal(Screen::Size()).y;
    const Vec2 half = box.Size() / 2.0f + Vec2(0, margin);
    const float below = -std::min(corner, opposite) - half.y - margin;
    const float above = std::max(corner, opposite) - half.y - margin;
    if (below >= height || below >= above) return {{-half.x, -half.y - std::min(height, below)}, {half.x, -half.y}};
    return {{-half.x, half.y}, {half.x, half.y + std::min(height, above)}};
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound is still 0, which keeps the clamp's range valid;
    // `SelectedText` checks for that case before it indexes.
    value = std::clamp(index, 0, std::max(int(options.size()) - 1, 0));
    if (caption) caption->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares the clamped result: asking for 9 among three options while 2 is chosen raises
    // nothing.
    if (value != before) onValueChanged.Raise(int(value));
}

void Dropdown::Open() {
    if (list || options.empty() || !IsActiveAndEnabled()) return;
    Node& node = GetNode();
    // Outside the dropdown's own tree, so that no scroll view around it hears the list's drags.
    list = node.GetScene().Root().AddChild("DropdownList", {.size = node.Size()});
    // The root does not pass on the dropdown's transform, so it is copied here; `CardBox` then
    // measures in the same units as the box.
    list->SetScale(node.WorldScale());
    list->SetRotation(node.WorldRotation());
    list->SetWorldPosition(node.ToWorld(node.LocalRect().Center()));
    list->Add<Canvas>(listSortingOrder);
    // Must come before `BuildList`, which reads the theme back from this node.
    SetTheme(*list, ThemeOf(node));
    BuildList(*list);
    Input::SetFocus(list->Add<BackKeyCatcher>());
    // The card is placed once, for the window size at opening, so a resize drops the list instead
    // of moving it.
    Screen::OnResized().Add(list, [opened = list] { opened->Destroy(); });
    onOpened.Raise();
}

void Dropdown::BuildList(Node& root) {
    const Theme& theme = ThemeOf(root);
    // Added before the card and so behind it, this catches presses that miss the card.
    Node& outside = Panel(root, "Outside", {.size = Vec2(20000), .fill = Color::Clear});
    outside.Add<PointerEvents>().onClick.Add(this, &Dropdown::Close);

    const float rowHeight = std::min(root.Size().y, 72.0f);
    const float count = float(options.size());
    // Ten rows of 60 give 60 * 6.5 + 16 = 406; the row cut in half shows that the list goes on.
    const Rect box = CardBox(root, rowHeight * std::min(count, visibleRows) + 2 * margin);
    Node& card = Panel(root, "Card", {.at = box.Center(), .size = box.Size(), .style = theme.menu});
    const bool scrolls = box.Height() + 1 < rowHeight * count + 2 * margin;
    ScrollView& view = ScrollList(card, "Options",
                                  {.anchor = Anchor::Fill,
                                   .size = {0, -2 * margin},
                                   .spacing = 0,
                                   .padding = {margin, 0, scrolls ? 2.5f * margin : margin, 0}});

    for (int index = 0; index < int(options.size()); ++index) {
        ButtonStyle style{.shape = {.radius = theme.menu.radius - margin, .fill = Color::Clear},
                          .text = theme.field.text};
        const Shape highlight{.radius = style.shape.radius, .fill = Color::White.WithAlpha(0.1f)};
        if (index == value) style.shape.fill = theme.accent.from.WithAlpha(0.35f);
        Button& row = TextButton(
            view.Content(), "Option" + std::to_string(index),
            {.anchor = Anchor::TopEdge, .size = {0, rowHeight}, .text = options[std::size_t(index)], .style = style});
        row.feedback.swell = 0;
        Node& hover = Panel(row.GetNode(), "Hover", {.anchor = Anchor::Fill, .style = highlight});
        hover.SetActive(false);
        PointerEvents& pointer = row.GetNode().Add<PointerEvents>();
        pointer.onEnter.Add(hover, [&hover] { hover.SetActive(true); });
        pointer.onExit.Add(hover, [&hover] { hover.SetActive(false); });
        // The close comes first, so handlers of `onValueChanged` run after it.
        row.onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    // Puts the chosen row near the middle. With ten rows, 6.5 shown and value 5, row 5 - 3 = 2
    // should be topmost: 2 / 3.5 is 0.57 from the top, so the position is 0.43.
    const float shownRows = (box.Height() - 2 * margin) / rowHeight;
    view.SetVerticalPosition(1 - InverseLerp(0, count - shownRows, float(value) - std::floor(shownRows / 2)));
}

void Dropdown::Close() {
    if (list) list->Destroy();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list hangs from the root, so it would outlive a disabled dropdown on screen.
    Close();
}

void Dropdown::LateUpdate() {
    if (list && !AcceptsInput()) Close();
    Control::LateUpdate();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) Open();
}

} // namespace Engine
