/*
 * Builds the dice table, the row of prize slots and the roll button that the game logic then
 * drives. The face sprites are loaded first, because the slots and the resting die are both made
 * from them. A slot's place in rewardSlots equals the index of its face in diceFaces, and the roll
 * relies on that match to light the right prize.
 */
#include "core/launch/minigames/Glitter.h"
#include "core/launch/minigames/dice/DiceGameView.h"

namespace Platform::Core {
namespace {

constexpr Gradient goldRim = Gradient::Vertical(Rgb(0xfff0b0), Rgb(0xc9840f));

// The felt is 80 smaller than the rail both ways, which leaves a wooden rim of 40 all round. The
// soft dark patch lies low on the felt, under the spot where the die is added later.
void BuildTray(Node& parent) {
    Node& rail = Panel(parent, "Tray",
                       {.size = {1040, 500},
                        .style = Shape{.radius = Shape::round,
                                       .fill = Gradient::Vertical(Rgb(0x8a4420), Rgb(0x40190a)),
                                       .borderWidth = 5,
                                       .border = goldRim,
                                       .shadow = {Color::Black.WithAlpha(0.6f), 44, {0, -18}}}});
    Panel(rail, "Felt",
          {.size = {960, 420},
           .style = Shape{.radius = Shape::round,
                          .fill = Gradient::Radial(Rgb(0x22b573), Rgb(0x075c3a)),
                          .borderWidth = 6,
                          .border = goldRim}});
    Panel(rail, "Shadow",
          {.at = {14, -130},
           .size = {330, 70},
           .style = Shape{.radius = Shape::round, .fill = Color::Black.WithAlpha(0.4f), .softness = 26}});
}

} // namespace

DiceGameView::RewardSlot DiceGameView::RewardSlot::Build(Node& parent, const Sprite& face) {
    const Shape plate{.radius = 28,
                      .fill = Gradient::Vertical(Rgb(0x0b3d33), Rgb(0x03191a)),
                      .borderWidth = 4,
                      .border = goldRim,
                      .shadow = {Color::Black.WithAlpha(0.5f), 18, {0, -8}}};
    // Starts as a copy of the plate, so the highlight keeps the same corners and border and covers
    // the slot exactly; just the fill and shadow differ.
    Shape lit = plate;
    lit.fill = Gradient::Vertical(Rgb(0xffd45e), Rgb(0xd9660a));
    lit.shadow = {Rgb(0xffd45e), 40};

    Node& root = Panel(parent, "RewardSlot", {.size = {310, 140}, .style = plate});
    // Added before the face and the value so that it lies behind them when it is switched on.
    Node& highlight = Panel(root, "Highlight", {.anchor = Anchor::Fill, .style = lit});
    highlight.SetActive(false);
    Picture(root, "Face", {.at = {-88, 0}, .size = {140, 140}, .sprite = face});
    Label& value =
        Text(root, "Value", {.at = {56, 0}, .size = {168, 90}, .text = "?", .style = Glitter::Lettering(64)});
    // The order must follow the fields of RewardSlot: root, valueText, highlight. Two of them are
    // nodes, so a swap would still compile.
    return {root, value, highlight};
}

void DiceGameView::BuildScreen(Node& content) {
    BuildStage(content, {.art = "mini/dice", .hint = "Roll the die and win the prize on its face!"});
    diceFaces = Assets::GetSprites("mini/dice/face");

    // Six slots of 310 with five gaps of 40 take 2060 of the 2100 available.
    Node& slots = Row(content, "RewardSlots", {.at = {0, -330}, .size = {2100, 140}, .spacing = 40});
    for (const Sprite& face : diceFaces) rewardSlots.push_back(RewardSlot::Build(slots, face));

    Node& table = Group(content, "Table", {.at = {0, 56}});
    BuildTray(table);
    burst = Glitter::Burst(table);
    // The die rests on the fifth sprite until it is rolled. at() throws if fewer than five faces
    // were loaded.
    Node& die = Picture(table, "Die", {.at = {0, 20}, .size = {460, 460}, .sprite = diceFaces.at(4)}).GetNode();
    diceAnimation = die.Add<ImageAnimation>(Assets::GetSequence("mini/dice/roll"));
    diceAnimation->AnimationSpeed = Assets::SequenceRate("mini/dice/roll");
    // RollTo waits until the animation stops playing, so a looping one would never let the roll
    // end.
    diceAnimation->doLoopAnimation = false;

    rollButton = BuildPlayButton(content, "Roll", "ROLL", {820, 56});
}

} // namespace Platform::Core
