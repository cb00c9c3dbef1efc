/*
 * Shows one symbol and the animations that take its place. Sequences play on a separate layer
 * while the icon is disabled, and StartLayer and StopLayer make that swap in pairs. Playing over
 * the board also lifts the cell to the shared overlay. A routine may be stopped halfway, so
 * Quieten undoes every one of these states, and both resets go through it.
 */
#include "SlotIconView.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_FOXI {

constexpr float IconImageDefaultSize = 350;
constexpr float WildWinSizeBump = 250;
constexpr float goldSizeBump = 24;
/// Brings the pictures to the size of the board's cells.
constexpr float pictureScale = 0.6f;
/// How long a win lasts on a symbol that has no frames.
constexpr float plainWinSeconds = 2;

static Vec2 SizeFor(int id) {
    const float bump = id == WildId ? WildWinSizeBump : id == GoldAId || id == GoldBId ? goldSizeBump : 0;
    return Vec2(IconImageDefaultSize + bump);
}

SlotIconView& SlotIconView::Build(Node& node, Node& overlay) {
    Image& border = Picture(node, "Border", {.size = node.Size() + Vec2(24), .sprite = "win-box"});
    Node& pictures = node.AddChild("Pictures");
    pictures.SetScale(pictureScale);
    SlotIconView& view = node.Add<SlotIconView>(Picture(pictures, "Icon", {.size = SizeFor(-1)}), overlay);
    view.borderAnimation = ImageAnimation::On(border, Frames::Named("border"));
    view.AnimLayerIA = ImageAnimation::On(Picture(pictures, "AnimLayer", {.size = SizeFor(-1)}));
    view.amountBox = Panel(node, "AmountBox", {.at = {0, -84}, .size = {230, 76}, .style = PlateShape(38)});
    view.WinAmountText = SpriteText(*view.amountBox, "Amount", {.size = {200, 72}, .fontSize = 58});
    // Comes last because it uses the border, layer and amount box assigned above, and hides all
    // three until a win.
    view.Reset();
    return view;
}

void SlotIconView::SetIcon(int symbolId) {
    // The base call goes first, as the size is then taken from id.
    WinCell::SetIcon(symbolId);
    iconImage->GetNode().SetSize(SizeFor(id));
}

// Also runs on a cell that was never lifted or animated, as in Build.
void SlotIconView::Quieten() {
    Drop();
    StopPulse();
    StopLayer();
    borderAnimation->GetNode().SetActive(false);
    amountBox->SetActive(false);
}

void SlotIconView::Reset() {
    Quieten();
    // At the base size until the strip sets its next symbol, a wild's bump included.
    iconImage->GetNode().SetSize(SizeFor(-1));
}

// Unlike Reset, this keeps the size of the symbol that is still on show, so a wild stays large
// between passes.
void SlotIconView::ResetLineAnim() {
    Quieten();
    iconImage->GetNode().SetSize(SizeFor(id));
}

// Leaves the cell lifted, with its border and amount showing; a reset has to follow to put it
// back.
Routine SlotIconView::PlayWinIteration(std::optional<double> winAmount, bool isSyncedPass) {
    Lift(*overlay);
    if (winAmount) {
        WinAmountText->SetText(TextFormatter::FormatSpriteAmount(*winAmount, 0));
        amountBox->SetActive(true);
    }
    borderAnimation->GetNode().SetActive(true);
    borderAnimation->StartAnimation();

    const Frames syncedSprites = Frames::Named(fmt::format("win/{}", id));
    const Frames loopSprites = Frames::Named(fmt::format("win-loop/{}", id));
    // The order matters: a symbol without win frames just holds its border for two seconds, even
    // if it has loop frames. The loop frames serve the later passes, with a pulse where there are
    // none.
    if (syncedSprites.IsEmpty()) co_await WaitRealtime(plainWinSeconds);
    else if (isSyncedPass) co_await PlayOverlaySequence(syncedSprites);
    else if (loopSprites.IsEmpty()) co_await PlayPulse();
    else co_await PlayOverlaySequence(loopSprites);
}

void SlotIconView::StartLayer(const Frames& frames, bool loop, float sizeBump) {
    iconImage->SetEnabled(false);
    // The bump is added to the symbol's own size: 100 on a 350 symbol gives 450.
    AnimLayerIA->GetNode().SetSize(SizeFor(id) + Vec2(sizeBump));
    AnimLayerIA->GetNode().SetActive(true);
    AnimLayerIA->PlaySequence(frames, loop);
}

void SlotIconView::StopLayer() {
    AnimLayerIA->GetNode().SetActive(false);
    iconImage->SetEnabled(true);
}

Routine SlotIconView::PlayOverlaySequence(Frames frames) {
    StartLayer(frames, false, 0);
    co_await AnimLayerIA->UntilDone();
    StopLayer();
}

// The layer is stopped and the cell dropped only if the sequence runs to its end; when the routine
// is stopped earlier, a reset does both.
Routine SlotIconView::PlayLifted(Frames frames, float sizeBump) {
    Lift(*overlay);
    StartLayer(frames, false, sizeBump);
    co_await AnimLayerIA->UntilDone();
    StopLayer();
    Drop();
}

void SlotIconView::LoopLifted(const Frames& frames, float sizeBump) {
    Lift(*overlay);
    StartLayer(frames, true, sizeBump);
}

} // namespace Platform::Games::SL_FOXI
