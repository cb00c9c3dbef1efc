/*
 * Shows a card beside a tapped symbol and hides it again on a second tap, after a delay, or when
 * the symbol has no known description. `active` holds the tap being shown and is empty while the
 * card is hidden; ShowCard sets it, then Place positions the card and RefreshCard fills it and
 * restarts the timer.
 */
#include "kit/slot_client/SymbolInfoCard.h"

namespace Kit::Slot {

SymbolInfoCard& SymbolInfoCard::Build(Node& parent, const CardOptions& options) {
    Node& card = parent.AddChild("SymbolInfoCard", {.size = options.size});
    card.SetActive(false);
    return card.Add<SymbolInfoCard>(card, options);
}

SymbolInfoCard::SymbolInfoCard(Node& card, const CardOptions& options) : options(options) {
    const Color gold = Rgb(0xffc700);
    pointer = Panel(card, "Pointer", {.size = {40, 40}, .fill = gold, .radius = 6});
    pointer->SetRotation(45);
    Panel(card, "Face", {.anchor = Anchor::Fill, .radius = 24, .border = gold, .borderWidth = 4});
    infoText = Text(card, "Text",
                    {.anchor = Anchor::Fill, .size = {-56, -32}, .fontSize = 40, .font = Font::Bold, .markup = true});
}

void SymbolInfoCard::ShowCard(const SymbolTap& tap) {
    if (active && active->column == tap.column && active->row == tap.row) return HideCard();
    active = tap;
    // Kept in the frame's coordinates, so the card follows the frame when it moves, not the cell
    // inside it.
    if (frame) openedAt = frame->ToLocal(tap.cell->WorldPosition());
    Place(tap);
    // Activated before RefreshCard, which may hide the card again for an unknown symbol.
    GetNode().SetActive(true);
    RefreshCard();
}

void SymbolInfoCard::Place(const SymbolTap& tap) {
    Node& card = GetNode();
    // With `rightOfColumnsBelow` at 3, columns 0 to 2 get the card on their right and later ones
    // on their left.
    const float side = tap.column < options.rightOfColumnsBelow ? 1 : -1;
    const Vec2 symbol = card.Parent()->ToLocal(frame ? frame->ToWorld(openedAt) : tap.cell->WorldPosition());
    card.SetLocalPosition(symbol + Vec2(side * std::abs(options.xSpacing), options.yOffset + tap.cardOffset));
    // The pointer sits on the edge facing the symbol, its centre 4 inside; turned by 45 degrees,
    // its 40-wide square reaches about 28 from the centre, so the tip stands out about 24.
    pointer->SetX(-side * (options.size.x / 2 - 4));
}

void SymbolInfoCard::LateUpdate() {
    // It stays beside its symbol while the window changes shape and the layout moves the reels.
    if (active && active->cell) Place(*active);
}

void SymbolInfoCard::RefreshCard() {
    if (!active) return;
    const CardContent content = describe(active->symbolId);
    if (content.isUnknown) return HideCard();
    infoText->SetAlign(content.isProse ? Align::Center : Align::Flush);
    infoText->SetFontSize(content.isProse ? 40 : 58);
    infoText->SetWrap(content.isProse);
    infoText->SetText(content.text);
    // Dropping the earlier timer gives the new content its full time instead of what was left of
    // the old.
    autoClose.Cancel();
    autoClose = After(this, options.autoCloseDuration, [this] { HideCard(); }, options.closesOn);
}

void SymbolInfoCard::HideCard() {
    autoClose.Cancel();
    active.reset();
    GetNode().SetActive(false);
}

} // namespace Kit::Slot
