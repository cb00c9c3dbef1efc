#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

/// The pull-out menu: a button from behind which its items slide out in a line. Its items stand inside the window and
/// clear of the screen's buttons, readouts and reels: the line runs along `step` where they do, and otherwise the way
/// of the four (along, back, across either way) in which they do; an item that would stand on something steps on past
/// it, and of those ways the one that leaves the fewest places empty between them wins, the earlier on a tie. Where
/// none has room, along `step`, one after the other, and a warning says so once. Whichever way, the open menu lies over
/// the rest of the screen.
class Menu : public Component {
public:
    /// `step` leads from one item to the next.
    static Menu& Build(Node& parent, const Place& place, Vec2 step);
    Menu(Node& node, Vec2 step);

    Button& AddItem(std::string name, std::string icon);
    /// The opener stays in its place while the menu is open, and the close button comes out `besideAt` from it rather
    /// than over it; it turns as the items do.
    void KeepOpener(Vec2 besideAt);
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
    /// Where the items slide back to behind the button as the menu closes, along the way they came out.
    float restsAt = 0;

private:
    void Update() override;
    void Show(bool open);
    /// The way and the places in it in which the items stand clear, for the window as it is.
    void ChooseWay();
    /// Where the item stands when it is out at `at`.
    static Rect Measure(Node& node, Vec2 at);
    /// Turned as `way` turns the step.
    Vec2 Turned(Vec2 along) const { return TurnedBy(way, along); }
    static Vec2 TurnedBy(int way, Vec2 along);
    /// From behind the button (0) to out (1); `atOnce` places the items there without a slide.
    void Slide(float reach, bool atOnce = false);
    float SlideSeconds(int index) const;

    Vec2 step;
    /// Along the step (0), back (1) or across, one way or the other (2, 3).
    int way = 0;
    /// For each item, how many steps out it stands.
    std::vector<int> places;
    Vec2 closeAt = {};
    /// The window's size when the way was chosen, so that a new shape of window chooses again.
    Vec2 chosenFor = {};
    Ref<Node> items;
    Ref<Button> Menu_Button, Exit_Button;
    Timer closing;
    bool isOpen = false;
    bool keepsOpener = false;
    /// Whether it has told that no way about the button has room for its items.
    bool warnedCrowded = false;
    /// Its place among its siblings while it is open over them.
    std::optional<int> restingIndex;
};

} // namespace Kit::LineSlot
