#include "kit/slot_controller/AutoSpinPopup.h"

#include "kit/slot_controller/GameManager.h"

namespace Kit::Controller {

AutoSpinPopup AutoSpinPopup::Build(Node& popups, AutoSpinPopupOptions options) {
    const AutoSpinPopupLook& look = options.look;
    AutoSpinPopup popup;
    Node& node = popups.AddChild("AutoSpinPopup", {.size = look.size});
    Picture(node, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    TextOptions heading = look.heading;
    heading.text = "AUTO SPIN";
    Title(node, "Heading", heading);

    const int columns = std::max(1, look.columns);
    for (int index = 0; index < std::ssize(options.presets); ++index) {
        const int count = options.presets[index];
        const int inRow = std::min(columns, int(options.presets.size()) - index / columns * columns);
        ButtonOptions preset = look.preset;
        preset.at = {(float(index % columns) - float(inRow - 1) / 2) * look.presetPitch.x,
                     look.presetsTop - float(index / columns) * look.presetPitch.y};
        preset.text = std::to_string(count);
        popup.presets.emplace_back(count, TextButton(node, fmt::format("Preset{}", count), preset));
    }

    ButtonOptions down = look.down, up = look.up;
    down.icon = "minus";
    up.icon = "plus";
    popup.down = RoundButton(node, "Down", down);
    popup.countText = Title(node, "Count", look.count);
    popup.up = RoundButton(node, "Up", up);
    if (options.showsCost) {
        TextOptions caption = look.costCaption;
        caption.text = "COST";
        Text(node, "CostCaption", caption);
        popup.costText = look.costAsTitle ? Title(node, "Cost", look.cost) : Text(node, "Cost", look.cost);
    }
    ButtonOptions start = look.start, close = look.close;
    start.text = "START";
    close.text = "CLOSE";
    popup.start = TextButton(node, "Start", start);
    popup.close = TextButton(node, "Close", close);
    node.SetActive(false);
    popup.node = node;
    popup.count = options.count;
    popup.options = std::move(options);
    popup.countText->SetText(std::to_string(popup.count));
    return popup;
}

void AutoSpinPopup::Step(bool up) { count = StepAutoSpinCount(count, up, options.max); }

void AutoSpinPopup::Choose(int chosen) {
    if (chosen > 0) count = chosen;
}

void AutoSpinPopup::Show(std::optional<double> stake) const {
    countText->SetText(std::to_string(count));
    if (costText && stake) costText->SetText(FormatNumber(*stake * count));
}

int StepAutoSpinCount(int count, bool up, int max) {
    if (up) return count >= max ? 1 : count + 1;
    return count <= 1 ? max : count - 1;
}

void GameManager::BindAutoSpinPopup(AutoSpinPopup& popup) {
    const auto show = [this, &popup] {
        popup.Show(init.gameData.bets.empty() ? std::nullopt : std::optional(CurrentTotalBet()));
    };
    // A count below 1 starts nothing, and the popup stays; otherwise it closes, and auto spin starts if the game is
    // idle.
    const auto start = [this, &popup](int count) {
        if (count < 1) return;
        ui->ClosePopup(*popup.node);
        StartAutoSpin(count);
    };
    const auto open = [this, &popup, show] {
        show();
        ui->OpenPopup(*popup.node);
    };
    if (hud.AutoSpin_Button) SetButton(*hud.AutoSpin_Button, open);
    for (const Ref<Button>& opener : popup.openers) SetButton(*opener, open);
    SetButton(*popup.close, [this, &popup] { ui->ClosePopup(*popup.node); });
    for (const bool up : {false, true})
        SetButton(up ? *popup.up : *popup.down, [&popup, show, up] {
            popup.Step(up);
            show();
        });
    SetButton(*popup.start, [&popup, start] { start(popup.count); }, popup.options.startSound);
    for (const auto& [count, button] : popup.presets) {
        if (popup.options.presetPress == PresetPress::Starts)
            SetButton(*button, [start, count] { start(count); }, popup.options.startSound);
        else
            SetButton(*button, [&popup, show, count] {
                popup.Choose(count);
                show();
            });
    }
    // START, and what opens the popup, are off whenever the bar's auto-spin button is.
    autoSpinControls = popup.openers;
    autoSpinControls.push_back(popup.start);
    show();
}

} // namespace Kit::Controller
