/*
 * Builds the node trees of the scratch game: one card, then the screen that holds four of them. A
 * card is a button whose node also carries the ScratchCardItem, and its parts are added from back
 * to front: shadow, face, cover, shavings. The references stored here are what the card and the
 * view later animate, so both builders must run before any game logic.
 */
#include "core/launch/minigames/Glitter.h"
#include "core/launch/minigames/scratch/ScratchCardView.h"

namespace Platform::Core {

ScratchCardItem& ScratchCardItem::Build(Node& parent) {
    Button& button = ButtonArea(parent, "Card", {.size = {300, 450}});
    Node& root = button.GetNode();
    ScratchCardItem& card = root.Add<ScratchCardItem>();
    card.cardButton = button;
    card.cardAlphaGroup = root.Add<CanvasGroup>();
    Panel(root, "Shadow",
          {.anchor = Anchor::Fill,
           .size = {-6, -6},
           .style = Shape{.radius = 24, .fill = Color::Clear, .shadow = {Color::Black.WithAlpha(0.6f), 22, {0, -8}}}});

    // The face is off until it has an amount, or it would show through the cards that fade.
    Node& face = Picture(root, "Face", {.anchor = Anchor::Fill, .sprite = "mini/scratch/face"}).GetNode();
    card.winAmountText =
        Text(face, "WinTxt",
             {.at = {0, 26}, .size = {250, 140}, .style = Glitter::Lettering(120, {Rgb(0xff8a80), Rgb(0xe11d48)})});
    face.SetActive(false);

    card.darkCardImage = Picture(root, "DarkCard", {.anchor = Anchor::Fill, .sprite = "mini/scratch/cover"});
    // The negative start holds the gleam back by 0.06 for each place in the row: the cards begin
    // at 0, -0.06, -0.12 and -0.18, so it crosses them one after another.
    card.darkCardImage->material.shine = {
        .strength = 0.25f, .progress = -0.06f * float(root.SiblingIndex()), .period = 3};
    card.shavings = root.AddChild("Shavings")
                        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/confetti")},
                                                        .life = {0.4f, 0.8f},
                                                        .area = {50, 50},
                                                        .speed = {40, 200},
                                                        .gravity = {0, -900},
                                                        .size = {5, 12},
                                                        .rotation = {0, 360},
                                                        .tumble = {300, 800},
                                                        .colors = {Rgb(0x4338ca), Rgb(0xa5b4fc), Rgb(0xffd45e)},
                                                        .playOnEnable = false});
    return card;
}

void ScratchCardView::BuildScreen(Node& content) {
    BuildStage(content, {.art = "mini/scratch", .hint = "Pick your lucky card!"});
    Glitter::Rays(content, Rgb(0x9cc4ff).WithAlpha(0.3f), {.at = {0, -40}, .size = {1600, 1600}});
    Node& cardHolder = Group(content, "Cards", {.at = {0, -36}});
    cardHolder.SetScale(1.55f);
    // The count is tied to petalAngles and petalYOffsets in the view, which hold four entries each
    // and are read with at(): a fifth card would throw there. The order of building is also the
    // order from left to right.
    for (int count = 0; count < 4; ++count) cards.emplace_back(ScratchCardItem::Build(cardHolder));
    burst = Glitter::Burst(content);
}

} // namespace Platform::Core
