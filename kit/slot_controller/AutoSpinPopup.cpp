/*
 * Builds the auto-spin popup under a holder node, hidden, and keeps the count that it offers.
 * Setting the count and writing it are separate: after `Choose`, a caller still has to call
 * `ShowCount` and, for the cost, `UpdateAutoSpinCost`. The buttons are only created and stored
 * here, without any action.
 */
#include "kit/slot_controller/AutoSpinPopup.h"

namespace Kit::Controller {

AutoSpinPopup& AutoSpinPopup::Build(Node& popups, AutoSpinPopupOptions options) {
    // Copied because `options` is moved into the component below, while the look is read to the
    // end.
    const AutoSpinPopupLook look = options.look;
    Node& node = popups.AddChild("AutoSpinPopup", {.size = look.size});
    AutoSpinPopup& popup = node.Add<AutoSpinPopup>(std::move(options));
    Picture(node, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    TextOptions heading = look.heading;
    heading.text = "AUTO SPIN";
    Title(node, "Heading", heading);

    const std::vector<int>& counts = popup.options.autoOptions;
    // At least 1, since the row and column of each preset come from dividing by it.
    const int columns = std::max(1, look.columns);
    for (int index = 0; index < std::ssize(counts); ++index) {
        // The number of buttons in this row: with 5 counts in 3 columns, index 3 gives min(3, 5 -
        // 3) = 2.
        const int inRow = std::min(columns, int(counts.size()) - index / columns * columns);
        ButtonOptions preset = look.preset;
        // Columns are measured from the row's middle: three stand at -1, 0 and 1 pitches, two at
        // -0.5 and 0.5.
        preset.at = {(float(index % columns) - float(inRow - 1) / 2) * look.presetPitch.x,
                     look.presetsTop - float(index / columns) * look.presetPitch.y};
        preset.text = std::to_string(counts[index]);
        popup.AutoSpinOptions_Button.emplace_back(TextButton(node, fmt::format("Preset{}", counts[index]), preset));
    }

    ButtonOptions down = look.down, up = look.up;
    down.icon = "minus";
    up.icon = "plus";
    popup.autoSpinDown = RoundButton(node, "Down", down);
    popup.autoSpinShowText = Title(node, "Count", look.count);
    popup.autoSpinUp = RoundButton(node, "Up", up);
    if (popup.options.showsCost) {
        TextOptions caption = look.costCaption;
        caption.text = "COST";
        Text(node, "CostCaption", caption);
        popup.autoSpinCost = look.costAsTitle ? Title(node, "Cost", look.cost) : Text(node, "Cost", look.cost);
    }
    ButtonOptions start = look.start, close = look.close;
    start.text = "START";
    close.text = "CLOSE";
    popup.AutoSpin_Button = TextButton(node, "Start", start);
    popup.AutoSpinPopUpClose = TextButton(node, "Close", close);
    popup.ShowCount();
    node.SetActive(false);
    return popup;
}

AutoSpinPopup::AutoSpinPopup(AutoSpinPopupOptions options)
    : options(std::move(options)), autoSpinCounter(this->options.autoSpinCounter) {}

void AutoSpinPopup::Choose(int count) {
    if (count > 0) autoSpinCounter = count;
}

void AutoSpinPopup::ShowCount() const { autoSpinShowText->SetText(std::to_string(autoSpinCounter)); }

void AutoSpinPopup::UpdateAutoSpinCost(double cost) const {
    // The label exists only when the popup was built with `showsCost`.
    if (autoSpinCost) autoSpinCost->SetText(FormatNumber(cost));
}

// The comparisons also catch a count outside the range: with a `max` of 1000, 1200 steps up to 1
// and 0 steps down to 1000.
int StepAutoSpinCount(int count, bool up, int max) {
    if (up) return count >= max ? 1 : count + 1;
    return count <= 1 ? max : count - 1;
}

} // namespace Kit::Controller
