/*
 * Builds a reel cell with all its overlays once, then only shows, hides and fills those parts
 * while symbols pass through it. Build leaves the cell bare; the setters each switch one part on,
 * and ClearValues takes the cell back to a plain symbol before the next one is drawn. The count
 * picture is the exception to the fixed layout: it can move to another container, so its home
 * parent, position and scale are remembered and restored from here.
 */
#include "SlotSymbolView.h"

namespace Platform::Games::SL_DUMO {

namespace {
// Starts hidden; the setters switch the label on when a value arrives. Without the glyph sheet the
// label keeps its ordinary font, at 80% of the box height.
Label& ValueLabel(Node& cell, std::string name, Vec2 at, Vec2 size, std::string_view sheet) {
    Label& label = Text(cell, std::move(name), {.at = at, .size = size, .fontSize = size.y * 0.8f});
    if (const auto glyphs = Assets::GetGlyphSheet(sheet)) label.SetGlyphSheet(glyphs);
    label.GetNode().SetActive(false);
    return label;
}
} // namespace

SlotSymbolView& SlotSymbolView::Build(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Image& main = Picture(parent, std::move(name), {.at = at, .size = size});
    Node& cell = main.GetNode();
    SlotSymbolView& view = cell.Add<SlotSymbolView>();
    view.mainImage = main;
    view.canvasGroup = cell.Add<CanvasGroup>();
    view.specialSymbolLayer = Picture(cell, "SpecialLayer", {.size = size});
    view.hatObject = Picture(cell, "Hat", {.at = {0, size.y * 0.36f}, .size = size * 0.42f, .sprite = "hat"});
    view.backTint = Picture(cell, "BackTint", {.size = size, .sprite = "tint", .color = Rgb(0x0b0604)});
    const Vec2 valueSize{size.x * 0.72f, size.y * 0.3f};
    view.goldCoinValueText = ValueLabel(cell, "GoldValue", {0, -size.y * 0.02f}, valueSize, "coin-value-digits");
    view.cantinaValueText = ValueLabel(cell, "CantinaValue", {0, -size.y * 0.02f}, valueSize, "spin-digits");
    view.multiplierValueText =
        Title(cell, "MultiplierValue", {.at = {0, -size.y * 0.02f}, .size = valueSize, .fontSize = size.y * 0.2f});
    view.multiplierValueText->GetNode().SetActive(false);
    Node& jackpot = Group(cell, "Jackpot", {.size = size});
    view.jackpotObject = jackpot;
    Node& strip = Group(jackpot, "Strip", {.at = {0, size.y * 0.08f}, .size = {size.x * 0.8f, size.y * 0.6f}});
    view.jackpotStripParent = strip;
    // Badges stack downwards from the top: in a cell 100 high they sit at y = 20, 0 and -20, each
    // 19 high, which leaves a gap of 1.
    for (int badge = 0; badge < 3; ++badge)
        Picture(strip, fmt::format("Badge{}", badge),
                {.at = {0, (1 - badge) * size.y * 0.2f}, .size = {size.x * 0.78f, size.y * 0.19f}});
    view.jackpotResultText =
        Title(jackpot, "Result",
              {.at = {0, -size.y * 0.33f}, .size = {size.x * 0.9f, size.y * 0.2f}, .fontSize = size.y * 0.16f});
    jackpot.SetActive(false);
    view.countImage = Picture(cell, "Count", {.at = {size.x * 0.34f, size.y * 0.3f}, .size = size * 0.32f});
    view.countSprites = Assets::GetSprites("count");
    view.cashCollectAboveObject =
        Picture(cell, "CollectAbove",
                {.at = {0, size.y * 0.43f}, .size = {size.x * 0.3f, size.y * 0.13f}, .sprite = "collect-mark"})
            .GetNode();
    Image& below =
        Picture(cell, "CollectBelow",
                {.at = {0, -size.y * 0.43f}, .size = {size.x * 0.3f, size.y * 0.13f}, .sprite = "collect-mark"});
    below.GetNode().SetRotation(180);
    view.cashCollectBelowObject = below.GetNode();
    view.SetBackTintActive(false, 0.85f);
    view.ClearValues();
    return view;
}

// Leaves the symbol picture, shownId and the back tint as they are, so callers set those
// themselves. The main picture is switched on again and made opaque, because an earlier
// presentation may have hidden or faded it.
void SlotSymbolView::ClearValues() {
    for (const Ref<Label>& label : {cantinaValueText, goldCoinValueText, multiplierValueText}) {
        if (!label) continue;
        label->SetText("");
        label->GetNode().SetActive(false);
    }
    if (specialSymbolLayer) specialSymbolLayer->GetNode().SetActive(false);
    if (hatObject) hatObject->GetNode().SetActive(false);
    if (jackpotObject) jackpotObject->SetActive(false);
    if (jackpotResultText) {
        jackpotResultText->SetText("");
        jackpotResultText->GetNode().SetActive(false);
    }
    if (mainImage) {
        mainImage->SetEnabled(true);
        mainImage->SetAlpha(1);
    }
    if (canvasGroup) canvasGroup->alpha = 1;
    // The count picture goes home before it is hidden, since it may still stand in another
    // container.
    RestoreCountImageParent();
    if (countImage) countImage->GetNode().SetActive(false);
    SetCashCollectMarks(false, false);
}

// The alpha is applied only when the tint is switched on; when hiding, it has no effect.
void SlotSymbolView::SetBackTintActive(bool active, float alpha) {
    if (!backTint) return;
    backTint->GetNode().SetActive(active);
    if (active) backTint->SetAlpha(alpha);
}

// Expects the finished amount: the reels multiply the coin's value by the total bet before
// calling.
void SlotSymbolView::SetGoldCoinValue(double value) {
    if (!goldCoinValueText) return;
    goldCoinValueText->SetText(CoinAmountText(value));
    goldCoinValueText->GetNode().SetActive(true);
}

// Shows the bare factor. The amount it is worth appears only through PlayMultiplierConversion.
void SlotSymbolView::SetMultiplierCoinValue(double multiplierValue, double) {
    if (!multiplierValueText) return;
    multiplierValueText->SetText(MultiplierText(multiplierValue));
    multiplierValueText->GetNode().SetActive(true);
}

void SlotSymbolView::SetCantinaValue(int value) {
    if (!cantinaValueText) return;
    cantinaValueText->SetText(CantinaText(value));
    cantinaValueText->GetNode().SetActive(true);
}

// Shows the factor for half a second, shrinks it to nothing, swaps the text while it cannot be
// seen, and grows it back as an amount. A factor of 2.5 on a total bet of 2 ends as "5".
Routine SlotSymbolView::PlayMultiplierConversion(double multiplierValue, double totalBet) {
    if (multiplierValueText) {
        multiplierValueText->SetText(MultiplierText(multiplierValue));
        multiplierValueText->GetNode().SetActive(true);
        // A conversion cut short may have left the label shrunk.
        multiplierValueText->GetNode().SetScale(1);
    }
    if (goldCoinValueText) goldCoinValueText->GetNode().SetActive(false);
    co_await Wait(0.5);
    if (!multiplierValueText) co_return;
    Node& text = multiplierValueText->GetNode();
    co_await Scale(text, 0, 0.25f).SetEase(Ease::InBack);
    multiplierValueText->SetText(FormatNumber(multiplierValue * totalBet, "0.###"));
    co_await Scale(text, 1, 0.3f).SetEase(Ease::OutBack);
}

// Counts from 1 to the number of sprites use the sprite at count - 1, so 3 takes index 2. Zero,
// negative or larger counts send the picture home and hide it.
void SlotSymbolView::SetCountValue(int count, Node* parentRect) {
    if (!countImage) return;
    Node& picture = countImage->GetNode();
    // Home is recorded once, before the first move. Later calls may find the picture in another
    // container, and recording again would make that its home.
    if (!originalCountImageParent) {
        originalCountImageParent = *picture.Parent();
        originalLocalPosition = picture.Position();
        originalLocalScale = picture.Scale().x;
    }
    if (count >= 1 && count <= int(countSprites.size())) {
        countImage->SetSprite(countSprites[count - 1]);
        picture.SetActive(true);
        if (parentRect) {
            picture.SetParent(*parentRect, Keep::World);
            picture.SetAsLastSibling();
        }
        return;
    }
    RestoreCountImageParent();
    picture.SetActive(false);
}

// Does nothing before SetCountValue has recorded a home, or when the picture is already there.
// Only the x scale was saved, so the scale is restored as uniform.
void SlotSymbolView::RestoreCountImageParent() {
    if (!countImage || !originalCountImageParent) return;
    Node& picture = countImage->GetNode();
    if (picture.Parent() == &*originalCountImageParent) return;
    picture.SetParent(*originalCountImageParent, Keep::Local);
    picture.SetPosition(originalLocalPosition);
    picture.SetScale(originalLocalScale);
}

void SlotSymbolView::SetCashCollectMarks(bool above, bool below) {
    if (cashCollectAboveObject) cashCollectAboveObject->SetActive(above);
    if (cashCollectBelowObject) cashCollectBelowObject->SetActive(below);
}

void SlotSymbolView::SetSprite(const Sprite& sprite) {
    if (mainImage) mainImage->SetSprite(sprite);
}

// Reads from the same part that SetOpacity writes to: the canvas group if there is one, else the
// main picture. With neither, the cell counts as opaque.
float SlotSymbolView::Opacity() const { return canvasGroup ? canvasGroup->alpha : mainImage ? mainImage->Alpha() : 1; }

void SlotSymbolView::SetOpacity(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
    else if (mainImage) mainImage->SetAlpha(alpha);
}

// Without a canvas group the main picture is faded, so one of the two must exist.
Tween SlotSymbolView::FadeTo(float alpha, float seconds) {
    if (canvasGroup) return Fade(*canvasGroup, alpha, seconds);
    return Fade(*mainImage, alpha, seconds);
}

void SlotSymbolView::OnDestroy() {
    // A count picture that stands in the sticky layer's container would stay behind there.
    if (countImage && originalCountImageParent && countImage->GetNode().Parent() != &*originalCountImageParent)
        countImage->GetNode().Destroy();
}

} // namespace Platform::Games::SL_DUMO
