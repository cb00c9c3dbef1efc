/*
 * Registers a gallery page that shows labels and text fields in many styles. The page's function
 * adds a backdrop and then calls four builders in turn, each adding its nodes straight to the same
 * canvas: display lettering at the top, then markup and unusual characters, then boxed labels,
 * then input fields. Places are hand-set canvas coordinates with y growing upwards, and only those
 * numbers keep one sample off another.
 */
#include "engine/render/Image.h"
#include "engine/testing/Gallery.h"
#include "engine/text/Label.h"
#include "engine/ui/TextInput.h"

namespace Engine {
namespace {

constexpr TextOutline cocoa{0.11f, Rgb(0x2a0d06)};
constexpr const char* rules = "Wins pay from left to right on adjacent reels, and only the highest win on each line is "
                              "paid. Malfunction voids all pays and plays.";

Label& Put(Node& canvas, Vec2 at, Vec2 size, std::string text, const TextStyle& style) {
    return canvas.AddChild("Label", {.at = at, .size = size}).Add<Label>(std::move(text), style);
}

Label& Boxed(Node& canvas, Vec2 at, Vec2 size, std::string text, const TextStyle& style) {
    canvas.AddChild("Box", {.at = at, .size = size + 20.0f}).Add<Image>(Shape{.radius = 14, .fill = Rgb(0, 0.35f)});
    return Put(canvas, at, size, std::move(text), style);
}

Sprite Disc(Color color) {
    Bitmap bitmap(64, 64);
    // Pixel indices run from 0 to 63, so 31.5 is the middle. Alpha is 28 less the distance,
    // clamped: full up to 27 pixels out, none from 28, and a soft edge between.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) bitmap.Set(x, y, color.WithAlpha(Clamp01(28 - glm::length(Vec2(x, y) - 31.5f))));
    return Sprite::FromBitmap(std::move(bitmap));
}

void DisplayType(Node& canvas) {
    const TextStyle gold{
        .font = Font::Display, .size = 104, .gradient = GoldGradient, .outline = cocoa, .shadow = {Rgb(0, 0.6f)}};
    Put(canvas, {-560, 450}, {720, 130}, "CHILLI FIESTA", gold);
    TextStyle huge = gold;
    huge.size = 300;
    Put(canvas, {560, 370}, {720, 300}, "WIN", huge);
    Put(canvas, {-740, 320}, {360, 100}, "Free Spins",
        {.font = Font::Display, .size = 72, .shadow = {Rgb(0x38d6ff), {0, 0}, 0.22f}});
    Put(canvas, {-350, 320}, {360, 100}, "Corners",
        {.font = Font::Display,
         .size = 84,
         .gradient = TextGradient{Rgb(0xff5050), Rgb(0xffe040), Rgb(0x5080ff), Rgb(0x50ff90)},
         .outline = {0.04f, Color::White}});
    Put(canvas, {0, 480}, {300, 30}, "BALANCE",
        {.font = Font::Bold, .size = 20, .color = Rgb(0xffd166), .letterSpacing = 0.15f});
    Put(canvas, {0, 432}, {300, 60}, "10,142.50", {.font = Font::Bold, .size = 48});
    Put(canvas, {0, 320}, {260, 100}, "45.10", gold).GetNode().SetRotation(12);
}

void Tags(Node& canvas) {
    const TextStyle style{.size = 34, .align = Align::Left, .markup = true};
    // The second disc is white since a tinted sprite is multiplied by its span's colour, and only
    // white takes that colour on unchanged. EscapeMarkup makes the last tags show as text.
    Put(canvas, {0, 200}, {1800, 50},
        "<b>bold</b> <i>italic</i> <u>under lined</u> <size=50>large</size> <size=65%>small</size> "
        "<color=yellow>yellow</color> <color=#4ade80>green</color> <alpha=#60>faint<alpha=#FF> "
        "<link=\"help\"><u>link</u></link> <sprite=0><sprite index=1><color=orange><sprite=1 tint=1></color> " +
            EscapeMarkup("<b>escaped</b> 漢"),
        style)
        .SetSprites({Disc(Rgb(0xef4444)), Disc(Color::White)});
    Put(canvas, {0, 135}, {1800, 50},
        "∞ × ← → ♠ ♥ ♦ ♣ ✓ € ₹ — Zażółć Привет Việt 🎰 🍒 ❤️ 👍🏽 "
        "👨‍👩‍👧 "
        "🇧🇷 "
        "1️⃣ "
        "⭐",
        style);
    float x = -900;
    for (const float size : {12.0f, 16.0f, 20.0f, 26.0f}) {
        // An empty size sets no limit either way, so these are not shrunk and keep exactly the
        // sizes listed. The step follows the size: x goes -900, -696, -424, -84.
        Put(canvas, {x, 80}, {}, "Small print stays legible 0123", {.size = size, .align = Align::Left});
        x += size * 17;
    }
}

void Boxes(Node& canvas) {
    float x = -690;
    for (const Align align : {Align::Left, Align::Center, Align::Right, Align::Justified}) {
        const bool last = align == Align::Justified;
        Boxed(canvas, {x, -50}, {420, 140}, rules, {.size = last ? 40.0f : 22.0f, .align = align, .wrap = true});
        x += 460;
    }
    Boxed(canvas, {-800, -200}, {200, 60}, "SPIN", {.font = Font::Display, .size = 48});
    Boxed(canvas, {-570, -200}, {180, 60}, "Shrinks to fit its box", {.font = Font::Bold});
    Boxed(canvas, {-230, -200}, {420, 60}, rules, {.ellipsis = true});
    // Without auto-size the 24 stays and lines are dropped instead: at 1.2 em each, two lines less
    // their outer air need 50.4 of the 60, while three would need 79.2.
    Boxed(canvas, {230, -200}, {420, 60}, rules, {.size = 24, .wrap = true, .autoSize = false, .ellipsis = true});
    // Only the painting stops after 13 characters; the layout is still that of the whole text, so
    // the letters stand where they will in the full line.
    Boxed(canvas, {690, -200}, {420, 60}, "Typed out letter by letter", {}).SetVisibleCharacters(13);
}

void Inputs(Node& canvas) {
    TextInput(canvas, "Name", {.at = {-650, -330}, .placeholder = "Username"});
    TextInput(canvas, "Password", {.at = {-650, -430}, .text = "hunter22", .password = true});
    TextInput(canvas, "Amount",
              {.at = {-80, -330}, .text = "12.50", .content = InputContent::Decimal, .align = Align::Right});
    TextInput(canvas, "Off", {.at = {-80, -430}, .text = rules}).SetInteractable(false);
    InputField& chat = TextInput(canvas, "Chat", {.at = {570, -380}, .size = {680, 176}, .lines = InputLines::Multi});
    chat.SetText(std::string("Hello 👋\n") + rules);
    chat.SelectAll();
    // The lambda refers to the field itself, not to the local reference, so it may run after this
    // function returns but not after the field is gone.
    After(chat, 0, [&chat] { chat.Focus(); });
}

const GalleryPage page("text", [](Node& canvas) {
    canvas.AddChild("Backdrop", {Anchor::Fill})
        .Add<Image>(Shape{.fill = Gradient::Vertical(Rgb(0x6b1410), Rgb(0x1c1030))});
    DisplayType(canvas);
    Tags(canvas);
    Boxes(canvas);
    Inputs(canvas);
});

} // namespace
} // namespace Engine
