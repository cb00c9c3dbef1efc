/*
 * Supplies the building blocks that the game's panels, popups and effects share, and the ways in
 * which amounts are written. The builders add a node to the given parent and return a part of it,
 * leaving it to the caller to attach handlers and to show whatever starts hidden or at scale 0.
 */
#include "Look.h"

namespace Platform::Games::ML_PIRO {

Shape Plate(float radius) {
    return {.radius = radius,
            .fill = Gradient::Vertical(Rgb(0x2a1146, 0.94f), Rgb(0x140822, 0.94f)),
            .borderWidth = 2,
            .border = Gold.WithAlpha(0.55f)};
}

Node& Sheet(Node& parent, std::string name, const std::string& heading, Vec2 size) {
    Node& sheet = Panel(parent, std::move(name),
                        {.size = size,
                         .fill = Gradient::Vertical(Rgb(0x381860), Rgb(0x160926)),
                         .radius = 34,
                         .border = Gold,
                         .blocksInput = true});
    // The heading is 260 narrower than the sheet, which leaves the corner to the close button. On
    // a sheet of 1000 by 960 it spans 740, and the button sits at 438, 418.
    Title(sheet, "Heading", {.at = {0, size.y / 2 - 66}, .size = {size.x - 260, 80}, .text = heading, .fontSize = 56});
    RoundButton(sheet, "Close", {.at = size / 2.f - Vec2(62), .size = {76, 76}, .icon = "x"});
    sheet.SetActive(false);
    return sheet;
}

Label& Cell(Node& parent, std::string name, Vec2 at, Vec2 size, std::string text, Color color) {
    const TextStyle style{.font = Font::Bold,
                          .size = size.y * 0.7f,
                          .color = color,
                          .minSize = 11,
                          .ellipsis = true,
                          .outsideText = true};
    return Text(parent, std::move(name), {.at = at, .size = size, .text = std::move(text), .style = style});
}

ImageAnimation& Effect(Node& parent, std::string name, Vec2 at, Vec2 size, std::string_view sequence, float speed) {
    const std::vector<Sprite> frames = Assets::GetSequence(sequence);
    // The sequence needs at least one frame, since the first serves as the still picture. The node
    // is hidden before the animation is added, so StartonShow is set by the time the caller shows
    // it.
    Node& node = Picture(parent, std::move(name), {.at = at, .size = size, .sprite = frames.at(0)}).GetNode();
    node.SetActive(false);
    ImageAnimation& animation = node.Add<ImageAnimation>(frames);
    animation.AnimationSpeed = speed;
    animation.StartonShow = true;
    return animation;
}

Image& Mark(Node& parent, const std::string& rankOrSuit, Vec2 at, float size, Color color) {
    // An unknown name is not looked up among the sprites. The caller still gets an image, without
    // a sprite and fully transparent.
    const bool isKnown = IsAmong(Ranks, rankOrSuit) || IsAmong(Suits, rankOrSuit);
    const Sprite sprite = isKnown ? Assets::GetSprite("mark/" + rankOrSuit) : Sprite();
    return Picture(parent, "Mark",
                   {.at = at, .size = Vec2(size), .sprite = sprite, .color = isKnown ? color : Color::Clear});
}

Image& Card(Node& parent, std::string name, Vec2 at, const StatEntry& card, Color paper, Color ink) {
    Image& face =
        Picture(parent, std::move(name), {.at = at, .size = {46, 68}, .sprite = "small-card", .color = paper});
    Mark(face.GetNode(), card.resultCard, {0, 15}, 32, ink);
    Mark(face.GetNode(), card.resultSuit, {0, -16}, 27, ink);
    return face;
}

Node& ChipNode(Node& parent, std::string name, const std::string& sprite, std::string text, float size) {
    Node& chip = Picture(parent, std::move(name), {.size = Vec2(size), .sprite = sprite}).GetNode();
    Cell(chip, "Value", {}, {size * 0.66f, size * 0.44f}, std::move(text)).SetOutline({0.14f});
    chip.SetScale(0);
    return chip;
}

void ShrinkAway(const Ref<Node>& chip, float seconds) {
    if (!chip) return;
    // Stops a tween still running on the chip, which would work against the shrinking. The
    // completion handler holds its own reference to the chip and destroys it at the end.
    Tweens::Kill(chip);
    Tweens::Scale(*chip, 0.f, seconds).SetEase(Ease::InBack).OnComplete([chip] { chip->Destroy(); });
}

// Shortens from 10000 on, so 9999 is still written out.
std::string FormatAmount(double amount) {
    return amount >= 10000 ? FormatNumber(amount / 1000, "0.##") + "K" : FormatNumber(amount, "0.##");
}

// Shortens earlier than FormatAmount, from 1000 on, and keeps one decimal to fit the narrow rows.
std::string FormatListAmount(double amount) {
    return amount >= 1000 ? FormatNumber(amount / 1000, "0.#") + "K" : FormatNumber(amount, "0.##");
}

// The caller decides on shortening because the rule differs by place: by level on the cards, by
// amount in the table of limits.
std::string FormatLimit(double amount, bool shortened) {
    return shortened ? FormatNumber(amount / 1000) + "k" : FormatNumber(amount);
}

} // namespace Platform::Games::ML_PIRO
