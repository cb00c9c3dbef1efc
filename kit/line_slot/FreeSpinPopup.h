#pragma once

#include "kit/Kit.h"

namespace Kit::LineSlot {

struct FreeSpinPopupOptions {
    float seconds = 2;
    /// The card grows in (OutBack) for this long.
    float openSeconds = 0.3f;
    /// After its time the card shrinks away (InBack) for this long before the spins start; with 0 it goes at once.
    float closeSeconds = 0;
    bool hasBackdrop = true;
    /// It opens and closes with the buttons' click, as the popups of the menu do.
    bool clicks = false;
    /// Its close takes the shared backdrop of the popups still up away, as each of their closes does with
    /// `PlainPopups::closingHidesBackdrop`.
    bool closeHidesBackdrop = false;
    /// With it, also from under the disconnection popup and another device's notice, where the closes of the game's
    /// other popups leave it there.
    bool closeHidesBackdropUnderNotices = false;
    /// A button that starts the spins at once.
    bool hasStartButton = false;
    /// Otherwise a result that adds no spins only takes the time.
    bool showsNoneAdded = true;
    /// The line under the heading; "{}" is the number of spins won.
    std::string awardText = "{} Free spins awarded.";
    /// For a single spin, when it differs.
    std::string singleText = {};
    /// For spins won during a run, when it differs; "{}" is the number of spins added.
    std::string retriggerText = {};
    /// The look of a game's own: the backdrop's colour (the theme's by default) and the rays behind the card; the
    /// card's size (940 by 520, or 660 high with a start button) and corners; where the heading and the line stand on
    /// the card, and the line's name and font size.
    std::optional<Color> backdropColor = {};
    bool rays = true;
    std::optional<Vec2> cardSize = {};
    std::optional<float> cardRadius = {};
    Place heading = {Anchor::Top, {0, -30}, {640, 320}};
    Place message = {Anchor::Top, {0, -370}, {840, 90}};
    std::string messageName = "Message";
    std::optional<float> messageFontSize = {};
};

/// Tells how many free spins were won, under the picture "tier/free-spins".
class FreeSpinPopup : public Component {
public:
    FreeSpinPopup(Node& parent, const FreeSpinPopupOptions& options);

    /// Ends when the spins are to start. `retriggered`: the spins add to a run under way.
    Routine Announce(int extra, bool retriggered = false);
    /// The spins start at their time all the same.
    void Hide();

    const FreeSpinPopupOptions& Options() const { return options; }
    Node& Popup() const { return *FreeSpinPopup_Object; }

    Event<> onOpening;
    /// As it goes, when it was up.
    Event<> onClosed;
    /// As the time of a popup that opened comes, just before it goes, whether it still shows or not.
    Event<> onTimeUp;

private:
    FreeSpinPopupOptions options;
    Ref<Node> FreeSpinPopup_Object, card;
    Ref<Image> heading;
    Ref<Label> Free_Text;
    bool started = false;
};

} // namespace Kit::LineSlot
