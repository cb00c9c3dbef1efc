#include "kit/slot_controller/AutoSpinPopup.h"

#include "kit/slot_controller/GameManager.h"

namespace Kit::Controller {

AutoSpinPopup& AutoSpinPopup::Build(Node& popups, AutoSpinPopupOptions options) {
    const AutoSpinPopupLook look = options.look;
    Node& node = popups.AddChild("AutoSpinPopup", {.size = look.size});
    AutoSpinPopup& popup = node.Add<AutoSpinPopup>(std::move(options));
    Picture(node, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    TextOptions heading = look.heading;
    heading.text = "AUTO SPIN";
    Title(node, "Heading", heading);

    const std::vector<int>& counts = popup.options.autoOptions;
    const int columns = std::max(1, look.columns);
    for (int index = 0; index < std::ssize(counts); ++index) {
        const int inRow = std::min(columns, int(counts.size()) - index / columns * columns);
        ButtonOptions preset = look.preset;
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
    if (autoSpinCost) autoSpinCost->SetText(FormatNumber(cost));
}

int StepAutoSpinCount(int count, bool up, int max) {
    if (up) return count >= max ? 1 : count + 1;
    return count <= 1 ? max : count - 1;
}

void GameManager::BindAutoSpinPopup(AutoSpinPopup& popup) {
    autoSpinPopupObject = popup;
    const auto open = [this] {
        ShowAutoSpinChoice();
        ui->OpenPopup(autoSpinPopupObject->GetNode());
    };
    if (hud.AutoSpin_Button) SetButton(*hud.AutoSpin_Button, open);
    for (const Ref<Button>& opener : popup.openers) SetButton(*opener, open);
    SetButton(*popup.AutoSpinPopUpClose, [this] { ui->ClosePopup(autoSpinPopupObject->GetNode()); });
    SetButton(*popup.autoSpinUp, [this] { OnAutoSpinChange(true); });
    SetButton(*popup.autoSpinDown, [this] { OnAutoSpinChange(false); });
    SetButton(*popup.AutoSpin_Button, [this] { ExecuteAutoSpin(0); }, popup.options.startSound);
    for (int index = 0; index < std::ssize(popup.AutoSpinOptions_Button); ++index) {
        const int count = popup.options.autoOptions[index];
        if (popup.options.presetPress == PresetPress::Starts)
            SetButton(
                *popup.AutoSpinOptions_Button[index], [this, count] { ExecuteAutoSpin(count); },
                popup.options.startSound);
        else
            SetButton(*popup.AutoSpinOptions_Button[index], [this, count] {
                autoSpinPopupObject->Choose(count);
                ShowAutoSpinChoice();
            });
    }
    ShowAutoSpinChoice();
}

void GameManager::ShowAutoSpinChoice() const {
    if (!autoSpinPopupObject) return;
    autoSpinPopupObject->ShowCount();
    if (!init.gameData.bets.empty())
        autoSpinPopupObject->UpdateAutoSpinCost(CurrentTotalBet() * autoSpinPopupObject->autoSpinCounter);
}

void GameManager::OnAutoSpinChange(bool increase) {
    autoSpinPopupObject->autoSpinCounter = StepAutoSpinCount(autoSpinPopupObject->autoSpinCounter, increase,
                                                             autoSpinPopupObject->options.maxAutoSpinValue);
    ShowAutoSpinChoice();
}

// A count below 1 starts nothing, and the popup stays; otherwise it closes, and auto spin starts if the game is idle.
void GameManager::ExecuteAutoSpin(int count) {
    if (count < 1) count = autoSpinPopupObject->autoSpinCounter;
    if (count < 1) return;
    ui->ClosePopup(autoSpinPopupObject->GetNode());
    StartAutoSpin(count);
}

} // namespace Kit::Controller
