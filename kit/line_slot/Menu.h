#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

/// The pull-out menu: a button from behind which its items slide out in a line.
class Menu : public Component {
public:
    /// `step` leads from one item to the next.
    static Menu& Build(Node& parent, const Place& place, Vec2 step);
    Menu(Node& node, Vec2 step);

    Button& AddItem(std::string name, std::string icon);
    /// The opener stays in its place while the menu is open, and the close button comes out `closeAt` from it rather
    /// than over it.
    void KeepOpener(Vec2 closeAt);
    void OpenMenu();
    void CloseMenu();
    /// From the open to the close.
    bool IsOpen() const { return isOpen; }

    Event<> onToggled;
    /// How long an item slides, out or back.
    float slideSeconds = 0.1f;
    /// Item i slides over (i + 1) times the slide time, so that the farther ones travel as fast as the nearest.
    bool staggers = false;
    /// With one, the items stand in their line already and slide out together, as one strip, by this much; they slide
    /// back by as much as the menu closes. Otherwise each comes out from behind the button.
    Vec2 strip = {};
    /// Of the slides; unset is the tween's usual.
    std::optional<Ease> slideEase = {};
    /// Whether the close clicks as the open does.
    bool closeClicks = true;

private:
    void Show(bool open);
    /// From behind the button (0) to out (1); `atOnce` places the items there without a slide.
    void Slide(float reach, bool atOnce = false);
    float SlideSeconds(int index) const;

    Vec2 step;
    Ref<Node> items;
    Ref<Button> Menu_Button, Exit_Button;
    Timer closing;
    bool isOpen = false;
    bool keepsOpener = false;
    /// Its place among its siblings while it is open over them.
    std::optional<int> restingIndex;
};

} // namespace Kit::LineSlot
