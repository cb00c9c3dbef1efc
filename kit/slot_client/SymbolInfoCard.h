#pragma once

#include "kit/reels/ReelView.h"

namespace Kit::Slot {

struct CardOptions {
    float xSpacing = 220;
    float yOffset = 0;
    float autoCloseDuration = 2;
    /// The clock of that time: real time counts all of a stall of the machine, where game time counts a step of it.
    TimeBase closesOn = TimeBase::Game;
    Vec2 size{300, 200};
    /// The columns before this one open the card to their right, the others to their left.
    int rightOfColumnsBelow = 2;
};

struct CardContent {
    /// In markup.
    std::string text;
    /// Centred and wrapped, for a sentence; otherwise each line is spread to both sides, for payouts.
    bool isProse = false;
    /// No card at all: a symbol that the game does not know. One of which `describe` gives no text opens empty.
    bool isUnknown = false;
};

/// The card that opens beside a tapped symbol and says what it pays: to the right of the left reels (the two left ones
/// unless `CardOptions` says otherwise), else to the left.
class SymbolInfoCard : public Component {
public:
    static SymbolInfoCard& Build(Node& parent, const CardOptions& options);
    SymbolInfoCard(Node& card, const CardOptions& options);

    /// A second tap on the same cell closes it; a symbol of which `describe` gives no text opens the card empty, for
    /// its time.
    void ShowCard(const SymbolTap& tap);
    void HideCard();
    /// After a change of bet; an open card also gets its full time again.
    void RefreshCard();

    std::function<CardContent(int symbolId)> describe;
    /// Set, the card keeps the place it opened at within this node (the reels' window) while its cell moves on inside
    /// it, as a strip scrolling through a spin; unset, it follows its cell. Either way it goes with the layout.
    Ref<Node> frame;

protected:
    void LateUpdate() override;

private:
    void Place(const SymbolTap& tap);

    CardOptions options;
    Ref<Label> infoText;
    Ref<Node> pointer;
    std::optional<SymbolTap> active;
    /// Where the cell stood in `frame` as the card opened.
    Vec2 openedAt;
    Timer autoClose;
};

} // namespace Kit::Slot
