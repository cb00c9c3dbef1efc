#pragma once

#include "AudioController.h"
#include "kit/line_slot/UIManager.h"

namespace Platform::Games::SL_BUXA {

/// The stack of the panels that the player opens over the popup backdrop (paytable, rules, settings, the exit button's
/// quit confirmation) and of the ring bonus's start panel. A close button of a panel closes the panel on top; the
/// backdrop goes with the last one, where every other popup's close takes it whatever is still open. The
/// panels close in silence, and the start panel, which has a shade of its own, opens in silence too: what opens or
/// closes one clicks for itself.
class GameManager : public Component {
public:
    GameManager(LineSlot::UIManager& popups, AudioController& audio);

    /// Shows the panel on top of the others.
    void m_PushObject(Node& panel);
    /// Hides the panel on top; nothing with none open.
    void m_PopObject();
    /// Takes the panel off the stack wherever it lies in it, and hides it; nothing when it is not open.
    void m_RemoveObject(Node& panel);
    bool IsOpen(const Node& panel) const;
    /// A panel's close button: its earlier listeners go, and a press clicks and closes the panel on top.
    void ExitButton(Button& button);
    /// The button opens the panel over the others, with a click.
    void Opens(Button& button, Node& panel, std::function<void()> then = {});

    Ref<AudioController> m_AudioController;
    Ref<Node> m_Bonus_Start_Object;
    /// On the start panel: what each kind of the ring pays, from the init.
    std::vector<Ref<Label>> m_BonusPayText;

private:
    /// A panel of the awards' layer, with a shade of its own, rather than a popup over the backdrop.
    bool IsAward(const Node& panel) const;
    /// In silence: a popup is put away, a panel of the awards' layer hidden.
    void Hide(Node& panel);

    Ref<LineSlot::UIManager> popups;
    std::vector<Ref<Node>> m_ObjectStackOpen;
};

} // namespace Platform::Games::SL_BUXA
