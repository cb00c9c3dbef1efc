/*
 * Lays out the game picker from a table of offers. Each offer supplies its texts, colour and a
 * drawing function, and the loop in BuildScreen turns it into a poster card with a play button.
 * The buttons are stored with their game type in items, which is what the view later uses to
 * launch the right game. Adding a card therefore means adding a row to the table and a function
 * that draws its art.
 */
#include "core/launch/minigames/hub/FreeGameView.h"
#include "core/launch/minigames/hub/Poster.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

void DrawDice(Node& art) {
    Picture(art, "Die", {.at = {70, 76}, .size = {260, 260}, .sprite = "mini/dice/tumble/1"});
    Picture(art, "Die", {.at = {-40, -40}, .size = {330, 330}, .sprite = "mini/dice/face/4"}).GetNode().SetRotation(12);
}

// Just the wedges get the spin. The ring, hub and pointer are their siblings, not children, so
// they stand still over them.
void DrawWheel(Node& art) {
    Picture(art, "Wedges", {.size = {282, 282}, .sprite = "mini/wheel/wedges"})
        .GetNode()
        .Add<Glitter::Drift>(Glitter::Drift::Motion{.spin = -24});
    Picture(art, "Ring", {.size = {330, 330}, .sprite = "mini/wheel/ring"});
    Picture(art, "Hub", {.size = {84, 84}, .sprite = "mini/wheel/hub"});
    Picture(art, "Pointer", {.at = {0, 154}, .size = {54, 72}, .sprite = "mini/wheel/pointer"});
}

void DrawChest(Node& art) {
    // Scales the whole group, offsets included: the lid at 100 ends up 72 above the centre.
    art.SetScale(0.72f);
    Picture(art, "Lid", {.at = {0, 100}, .sprite = "mini/chests/lid-open"});
    Picture(art, "Gold", {.at = {0, 55}, .sprite = "mini/chests/gold"});
    Picture(art, "Base", {.at = {0, -95}, .sprite = "mini/chests/base"});
}

void DrawCards(Node& art) {
    // Draws the revealed card at x -56 turned by 11, then the covered one at 56 turned by -11. The
    // cards are 200 wide with centres 112 apart, so the second overlaps the first.
    for (const float side : {-1.0f, 1.0f}) {
        const char* sprite = side < 0 ? "mini/scratch/face" : "mini/scratch/cover";
        Picture(art, "Card", {.at = {side * 56, 0}, .size = {200, 300}, .sprite = sprite})
            .GetNode()
            .SetRotation(side * -11);
    }
}

// Plain pointers, including one to a function, let the table below be constexpr.
struct Offer {
    MiniGameType type;
    const char* title;
    const char* line;
    Color color;
    void (*draw)(Node&);
};

// The order here is the order of the cards in the row.
constexpr std::array offers{
    Offer{MiniGameType::DiceRoll, "LUCKY DICE", "One roll, six prizes", Rgb(0x10b981), DrawDice},
    Offer{MiniGameType::SpinWheel, "LUCKY WHEEL", "Give it a big spin", Rgb(0xc026d3), DrawWheel},
    Offer{MiniGameType::TreasureBox, "TREASURE HUNT", "Open a chest of gold", Rgb(0x0ea5e9), DrawChest},
    Offer{MiniGameType::ScratchCard, "LUCKY SCRATCH", "Scratch to see your win", Rgb(0xf97316), DrawCards},
};

} // namespace

void FreeGameView::BuildScreen(Node& content) {
    const Ui::Modal modal =
        Ui::ModalPanel(content, {.title = "Choose Your Game", .icon = "dices", .size = {1960, 940}});
    closeButton = modal.close;
    const Node& close = closeButton->GetNode();
    // Placed under the close button's own parent with the same anchor and size, so that 112 to the
    // left of it is measured in the same coordinates.
    backButton = Ui::IconButton(*close.Parent(), "Back",
                                {.anchor = close.GetAnchor(),
                                 .at = close.Position() - Vec2(112, 0),
                                 .size = close.Size(),
                                 .icon = "arrow-left"});

    constexpr Vec2 artAt{0, 130};
    // Four cards of 436 with three gaps of 32 take 1840 of the panel's 1960.
    Node& row = Row(*modal.body, "Games", {.anchor = Anchor::Fill, .spacing = 32});
    for (const Offer& offer : offers) {
        Node& card = Poster(row, std::string(NameOf(offer.type)), {436, 740}, offer.color, artAt);
        Glitter::Rays(card, Color::White.WithAlpha(0.4f), {.at = artAt, .size = {430, 430}});
        // The art has a node of its own so that a drawing function can scale it, and the drift can
        // move it, without touching the card's texts and button.
        Node& art = Group(card, "Art", {.at = artAt});
        // The phase follows the value of the game type, which keeps the cards from bobbing in
        // step.
        art.Add<Glitter::Drift>(Glitter::Drift::Motion{.bob = 7, .phase = 0.25f * float(offer.type)});
        offer.draw(art);
        Text(card, "Name", {.at = {0, -120}, .size = {390, 70}, .text = offer.title, .style = Glitter::Lettering(52)});
        Ui::Body(card, "Line", {.at = {0, -186}, .size = {390, 44}, .text = offer.line, .fontSize = 30});
        items.push_back(
            {offer.type, Ui::PrimaryButton(card, "Play", {.at = {0, -292}, .size = {356, 96}, .text = "Play"})});
    }
}

} // namespace Platform::Core
