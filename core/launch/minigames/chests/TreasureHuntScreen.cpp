/*
 * Builds the screen of the chest game: the common stage, then four chests on it. Chest::Build
 * returns the parts that change during play, with the dark chest and the coin switched off and the
 * burst waiting for Play.
 */
#include "core/launch/minigames/Glitter.h"
#include "core/launch/minigames/chests/TreasureHuntView.h"

namespace Platform::Core {

TreasureHuntView::Chest TreasureHuntView::Chest::Build(Node& parent, Vec2 at) {
    // The plinth hangs on the parent and not on the button, so it stays apart from whatever the
    // button's node does.
    Picture(parent, "Plinth", {.at = at + Vec2(0, -222), .sprite = "mini/chests/plinth"});
    Chest chest;
    chest.button = ButtonArea(parent, "Chest", {.at = at, .size = {440, 420}});
    // The chosen chest stays bright, though it can no longer be pressed.
    chest.button->feedback.disabled = Color::White;
    Node& root = chest.button->GetNode();
    Panel(root, "Shadow",
          {.at = {0, -192},
           .size = {430, 60},
           .style = Shape{.radius = Shape::round, .fill = Color::Black.WithAlpha(0.6f), .softness = 24}});

    Node& skeleton = root.AddChild("Skeleton");
    skeleton.Add<RigGraphic>(Assets::GetRig("mini/chest"));
    chest.skeletalAnim = skeleton.Add<SkeletalAnimController>();

    // A still picture of the chest in two tinted parts, grouped under one node so that a single
    // switch shows or hides both.
    chest.disabledObj = root.AddChild("Dark");
    const Color dark = Rgb(0x4a5068);
    Picture(*chest.disabledObj, "Base", {.at = {0, -95}, .sprite = "mini/chests/base", .color = dark});
    Picture(*chest.disabledObj, "Lid", {.at = {0, 80}, .sprite = "mini/chests/lid", .color = dark});
    chest.disabledObj->SetActive(false);

    chest.burst = Glitter::Burst(root, {0, 60});
    chest.coin = Picture(root, "Coin", {.at = {0, 270}, .size = {300, 300}, .sprite = "mini/coin"}).GetNode();
    // The amount is a child of the coin, so it appears and moves with it.
    chest.coinText = Text(*chest.coin, "Amount", {.size = {210, 120}, .style = Glitter::Lettering(92, Glitter::Ivory)});
    chest.coin->SetActive(false);
    return chest;
}

void TreasureHuntView::BuildScreen(Node& content) {
    // The stage comes first, so that the chests are added after its backdrop.
    BuildStage(content, {.art = "mini/chests", .hint = "Pick a chest to find your treasure!"});
    // Centres are 560 apart and the chests 440 wide, which leaves gaps of 120. The outer pair
    // stands 60 lower, forming a shallow arc.
    for (const Vec2 at : {Vec2{-840, -140}, Vec2{-280, -80}, Vec2{280, -80}, Vec2{840, -140}})
        chests.push_back(Chest::Build(content, at));
}

} // namespace Platform::Core
