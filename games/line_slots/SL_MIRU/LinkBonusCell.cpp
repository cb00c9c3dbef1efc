/*
 * Shows one cell of the link bonus through its spins: `Initialize` empties it, `StartSpin` loops
 * the strip, `StopAt` lands a symbol and perhaps a prize, and `Freeze` locks it. Once `isLocked`
 * is set, spins, stops and new pink glows pass the cell by until `Initialize` or `ResetCell`
 * clears it. The first symbol carries what lands and its animation; the second only fills the
 * strip while it moves.
 */
#include "LinkBonusCell.h"

namespace Platform::Games::SL_MIRU {

LinkBonusCell& LinkBonusCell::Build(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name), place);
    return node.Add<LinkBonusCell>(node);
}

LinkBonusCell::LinkBonusCell(Node& node) {
    const Vec2 size = node.Size();
    box = Picture(node, "Box", {.size = size, .sprite = "link-cell"});
    zone = Picture(node, "Zone", {.size = size, .sprite = "link-zone"});
    pinkGlow =
        Picture(node, "PinkGlow",
                {.size = size + Vec2{30, 30}, .sprite = "fx/halo", .color = Rgb(0xff5fc8), .blend = Blend::Additive})
            .GetNode();
    Node& clip = Panel(node, "Window", {.size = size - Vec2{10, 10}, .fill = Color::Clear, .clips = true});
    strip = clip.AddChild("Strip", {.size = size});
    side = std::min(size.x, size.y) * 0.8f;
    // The second symbol stands one `cellHeight` above the first, so when the strip has dropped by
    // 170 it is where the first one was, and the loop can begin again.
    for (int index = 0; index < 2; ++index)
        symbols.emplace_back(Picture(*strip, fmt::format("Symbol{}", index),
                                     {.at = {0, float(index) * cellHeight}, .size = Vec2(side)}));
    multiplierText =
        Title(node, "Multiplier", {.at = {-size.x / 2 + 40, size.y / 2 - 26}, .size = {70, 44}, .fontSize = 36});
    prizeText = Title(node, "Prize", {.at = {0, -size.y / 2 + 22}, .size = {size.x - 20, 44}, .fontSize = 40});
    cellAnim = ImageAnimation::Of(*symbols.front());
    // Last, as it touches the pictures, the texts and the animation made above.
    ResetCell();
}

void LinkBonusCell::StopStrip() {
    spinTween.Kill();
    strip->SetPosition({0, 0});
}

// A symbol with a prize stands smaller and higher, so that the prize sits under a jackpot's ribbon, not over it.
void LinkBonusCell::MakeRoomForPrize(bool room) {
    // The top edge stays where it was: with a `side` of 100 the symbol shrinks to 80 and rises by
    // 10, so it spans -30 to 50 instead of -50 to 50.
    Node& symbol = symbols.front()->GetNode();
    symbol.SetSize(Vec2(room ? side * 0.8f : side));
    symbol.SetPosition({0, room ? side * 0.1f : 0});
}

void LinkBonusCell::Initialize(const Sprite& empty) {
    isLocked = false;
    StopStrip();
    for (const Ref<Image>& symbol : symbols) {
        symbol->SetSprite(empty);
        symbol->SetColor(Color::White);
    }
    MakeRoomForPrize(false);
    box->SetAlpha(1);
    pinkGlow->SetActive(false);
    zone->GetNode().SetActive(true);
    // Transparent but active, so that the later fades of the zone can be seen.
    zone->SetColor(Color(1, 1, 1, 0));
    multiplierText->GetNode().SetActive(false);
    prizeText->GetNode().SetActive(false);
}

void LinkBonusCell::StartSpin() {
    if (isLocked) return;
    StopStrip();
    // A prize on the last stop may have shrunk the symbol.
    MakeRoomForPrize(false);
    spinTween = Tweens::MoveY(*strip, -cellHeight, spinSpeed).SetEase(Ease::Linear).SetLoops(-1);
}

// Goes before a `StopAt` that animates, which starts whatever frames are set here.
void LinkBonusCell::PopulateAnimation(int id) {
    cellAnim->StopAnimation();
    cellAnim->textureArray = Assets::FindSequence(fmt::format("win/{}", id));
    cellAnim->AnimationSpeed = symbolFrameSpeed;
}

void LinkBonusCell::StopAt(const Sprite& sprite, std::optional<double> prize, bool animates) {
    if (isLocked) return;
    StopStrip();
    // What played on the last stop gives way to what lands now.
    if (!animates) cellAnim->StopAnimation();
    // An empty sprite leaves the symbol that was there.
    if (sprite) symbols.front()->SetSprite(sprite);
    if (prize && *prize > 0) {
        prizeText->SetText(FormatNumber(*prize, "F2"));
        prizeText->GetNode().SetActive(true);
        MakeRoomForPrize(true);
    }
    if (animates) cellAnim->StartAnimation();
}

void LinkBonusCell::Freeze() {
    // From here on `StopAt` does nothing, so the symbol must have landed before the lock.
    isLocked = true;
    StopStrip();
}

void LinkBonusCell::ShowZoneMultiplier(int multiplier) {
    Tweens::Fade(*zone, 1, 0.2f);
    multiplierText->SetText(fmt::format("{}x", multiplier));
    multiplierText->GetNode().SetActive(true);
}

void LinkBonusCell::ShowPreSpinGlow() {
    if (!isLocked) pinkGlow->SetActive(true);
}

// No check of the lock, so a glow lit before the cell was locked still goes out.
void LinkBonusCell::HidePreSpinGlow() { pinkGlow->SetActive(false); }

void LinkBonusCell::ShowFlickerZone() { Tweens::Fade(*zone, 1, flickerFadeDuration); }

void LinkBonusCell::HideFlickerZone() {
    if (!isLocked) Tweens::Fade(*zone, 0, flickerFadeDuration);
}

void LinkBonusCell::TriggerFlashPinkGlow() {
    if (!isLocked) StartRoutine(FlashPinkGlow());
}

Routine LinkBonusCell::FlashPinkGlow() {
    pinkGlow->SetActive(true);
    co_await Wait(0.2);
    pinkGlow->SetActive(false);
}

void LinkBonusCell::DimCell() {
    for (const Ref<Image>& symbol : symbols) Tweens::Fade(*symbol, 0.4f, 0.3f);
    Tweens::Fade(*box, 0.4f, 0.3f);
}

void LinkBonusCell::ResetCell() {
    isLocked = false;
    StopStrip();
    cellAnim->StopAnimation();
    pinkGlow->SetActive(false);
    zone->SetColor(Color(1, 1, 1, 0));
    multiplierText->GetNode().SetActive(false);
    prizeText->GetNode().SetActive(false);
    for (const Ref<Image>& symbol : symbols) symbol->SetColor(Color::White);
    MakeRoomForPrize(false);
    box->SetAlpha(1);
}

} // namespace Platform::Games::SL_MIRU
