/*
 * Supplies the shared pieces of the game's interface: a scale jolt, choice buttons, a speed row
 * and popups. A choice button carries a hidden rim that ShowChosen finds by name, and the speed
 * row lights its buttons from the speed event, not from the click itself. Popups are assembled
 * hidden, and their close handlers hold copies whose references lead to the same nodes.
 */
#include "Widgets.h"

#include "kit/popups/Dialog.h"
#include "kit/popups/Sheet.h"

namespace Platform::Games::KN_MUVO {

void Punch(Node& node, float strength, float seconds, int vibrato, float elasticity) {
    Tweens::Kill(node, true);
    // Back to full size first, or a jolt that interrupts another would take a half-swollen scale
    // as its rest. Nodes given here must therefore rest at scale 1.
    node.SetScale(1);
    Tweens::PunchScale(node, strength, seconds, vibrato, elasticity).SetRealTime();
}

Button& ChoiceButton(Node& parent, std::string name, ButtonOptions options) {
    // Style and radius given by the caller are overwritten here.
    options.style = ButtonStyle::Solid(Darker(lapis, 0.35f));
    options.radius = 16;
    // The shape follows the proportions: 230 by 88 gives a text button, while 88 by 88 gives a
    // round one, since equal sides do not count as wide.
    Button& button = options.size.x > options.size.y ? TextButton(parent, std::move(name), options)
                                                     : RoundButton(parent, std::move(name), options);
    Panel(button.GetNode(), "Selected",
          {.anchor = Anchor::Fill, .fill = Color::Clear, .radius = 16, .border = chosenYellow, .borderWidth = 5})
        .SetActive(false);
    return button;
}

void ShowChosen(Button& button, bool chosen) {
    const Color color = chosen ? chosenYellow : Color::White;
    button.GetNode()["Selected"].SetActive(chosen);
    if (button.label) button.label->SetColor(color);
    if (button.icon) button.icon->SetColor(color);
}

Node& SpeedButtons(Node& parent, const Game& game, Vec2 at) {
    struct Speed {
        SpeedMode mode;
        std::string name, icon;
    };
    Node& row = Row(parent, "Speeds", {.at = at});
    for (const Speed& speed : {Speed{SpeedMode::Normal, "Normal", "turtle"}, Speed{SpeedMode::Turbo, "Turbo", "rabbit"},
                               Speed{SpeedMode::Instant, "Instant", "zap"}}) {
        const Ref<Button> button =
            ChoiceButton(row, speed.name, {.size = {230, 88}, .text = speed.name, .icon = speed.icon});
        ShowChosen(*button, speed.mode == SpeedMode::Normal);
        // The click only raises the event. On Turbo, each button compares the mode with its own,
        // so Turbo lights and the other two go dark, in any other row as well.
        button->onClick.Add(row, [game, speed] {
            game.audio->Play("speed/" + speed.name);
            game.events->OnSpeedModeChanged.Raise(speed.mode);
        });
        game.events->OnSpeedModeChanged.Add(
            row, [button, own = speed.mode](SpeedMode mode) { ShowChosen(*button, mode == own); });
    }
    return row;
}

Popup Popup::Blank(Node& parent, std::string name) {
    Node& panel = Group(parent, std::move(name));
    panel.SetActive(false);
    Backdrop(panel, "Backdrop");
    Popup popup;
    popup.panel = panel;
    popup.completesRunning = true;
    return popup;
}

Popup Popup::Card(Node& parent, const Game& game, std::string name, const std::string& title, Vec2 size) {
    Popup popup = Blank(parent, std::move(name));
    const Sheet card = BuildSheet(*popup.panel, "Box", title, {.size = size}, {.titleTop = 30, .closeInset = {28, 32}});
    popup.box = card.node;
    popup.closeButton = card.close;
    // Box and close button are set before this capture, since the handler closes its own copy of
    // the popup.
    popup.closeButton->onClick.Add(parent, [game, popup] {
        game.audio->PlayButtonClick();
        popup.Close();
    });
    return popup;
}

} // namespace Platform::Games::KN_MUVO
