/*
 * Turns a tap on a resting reel into a card that goes away by itself. The tap handler checks the
 * cell against the displayed matrix and asks `describe` for the words; Show then styles and places
 * the card and starts the Hide routine. The handle of that routine is kept, so that a further tap
 * or HideImmediate can end it. Alpha and active state are set together, so a hidden card is both
 * transparent and inactive.
 */
#include "SlotSymbolInfoController.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr Vec2 panelSize{440, 270};
/// The share of the panel that its tip takes, on the side of the symbol.
constexpr float tipWidth = 34;

} // namespace

SlotSymbolInfoController::SlotSymbolInfoController(Node& layer, SlotView& reels, GameAudio& sounds)
    : slotView(reels), audio(sounds) {
    slotInfoRoot = layer.AddChild("SlotInfoRoot", {.size = panelSize});
    // The card never takes a tap from the reels under it.
    slotInfoAlphaGroup = slotInfoRoot->GetOrAdd<CanvasGroup>();
    slotInfoAlphaGroup->interactable = false;
    slotInfoAlphaGroup->blocksRaycasts = false;
    panelShownOnRightSprite = Assets::GetSprite("info-panel-right");
    panelShownOnLeftSprite = Assets::GetSprite("info-panel-left");
    panelImage = Picture(*slotInfoRoot, "SlotInfoPanel", {.anchor = Anchor::Fill, .sprite = "info-panel-right"});
    infoText = Text(*slotInfoRoot, "InfoText",
                    {.size = {panelSize.x - tipWidth - 56, panelSize.y - 44},
                     .fontSize = authoredInfoFontSize,
                     .font = Font::Bold,
                     .markup = true});
    reels.onSymbolTapped.Add(this, &SlotSymbolInfoController::OnSymbolTapped);
    // Comes last because it needs the group and the root made above.
    HideImmediate();
}

void SlotSymbolInfoController::OnSymbolTapped(const SymbolTap& tap) {
    // An ignored tap leaves a card that is already up as it is, while a symbol without words takes
    // it away.
    if (!IsActiveAndEnabled() || slotView->IsSpinning()) return;
    const Matrix& matrix = slotView->DisplayMatrix();
    if (tap.column < 0 || tap.column >= int(matrix.size()) || tap.row < 0 || tap.row >= int(matrix[tap.column].size()))
        return;
    const Slot::CardContent content = describe ? describe(tap.symbolId) : Slot::CardContent{};
    if (content.text.empty()) {
        Log::Warning("[SlotSymbolInfo] Init data contains no display information for symbol ID {0}.", tap.symbolId);
        return HideImmediate();
    }
    Show(tap, content);
}

void SlotSymbolInfoController::Show(const SymbolTap& tap, const Slot::CardContent& content) {
    const bool onRight = tap.column < 2;
    panelImage->SetSprite(onRight ? panelShownOnRightSprite : panelShownOnLeftSprite);
    // Pays spread to both edges at their size; words wrap, and shrink as far as they must.
    TextStyle style = infoText->GetStyle();
    // With the default size of 36, pays are set at 50.4; prose starts at 36 and may shrink from
    // there.
    style.size = content.isProse ? authoredInfoFontSize : authoredInfoFontSize * 1.4f;
    style.align = content.isProse ? Align::Center : Align::Flush;
    style.wrap = content.isProse;
    style.autoSize = content.isProse;
    // The minimum is at least 1 but never above the authored size, from which the shrinking
    // starts.
    style.minSize = std::min(std::max(descriptionMinimumFontSize, 1.0f), authoredInfoFontSize);
    style.lineSpacing = (content.isProse ? descriptionLineSpacing : payoutLineSpacing) / 100;
    infoText->SetStyle(style);
    infoText->SetText(content.text);
    // The text sits in the body, clear of the tip.
    infoText->GetNode().SetX((onRight ? 1 : -1) * tipWidth / 2);
    audio->Play("info-arrow");

    // An earlier card's routine has to end first, or it would go on lowering the alpha and switch
    // the new card off.
    hideRoutine.Stop();
    slotInfoAlphaGroup->alpha = 1;
    slotInfoRoot->SetActive(true);
    // Beside the symbol's edge, overlapping it by the gap.
    const Rect symbol = tap.cell->WorldBounds();
    const Vec2 edge{onRight ? symbol.max.x : symbol.min.x, (symbol.min.y + symbol.max.y) / 2};
    Node& parent = *slotInfoRoot->Parent();
    const Vec2 anchor = parent.ToLocal(edge);
    const float side = onRight ? 1 : -1;
    // With the default gap of -75 the card's centre lies 220 - 75 = 145 from the symbol's edge, so
    // the panel reaches 75 back over the symbol.
    slotInfoRoot->SetLocalPosition(anchor + Vec2(side * (horizontalGap + panelSize.x / 2), 0));
    hideRoutine = StartRoutine(Hide());
}

Routine SlotSymbolInfoController::Hide() {
    co_await WaitRealtime(std::max(visibleDuration, 0.01f));
    const float fade = std::max(fadeOutDuration, 0.0f);
    if (fade > 0) {
        const float from = slotInfoAlphaGroup->alpha;
        for (const double start = Clock::RealTime();;) {
            // Linear in real time: with a fade of 0.25, a frame 0.1 after the start has u = 0.4
            // and leaves 60 percent of the alpha. The clamp makes the last frame land on exactly
            // 0.
            const float u = std::min(1.0f, float(Clock::RealTime() - start) / fade);
            slotInfoAlphaGroup->alpha = from * (1 - u);
            if (u >= 1) break;
            co_await NextFrame();
        }
    }
    slotInfoAlphaGroup->alpha = 0;
    slotInfoRoot->SetActive(false);
}

void SlotSymbolInfoController::HideImmediate() {
    hideRoutine.Stop();
    slotInfoAlphaGroup->alpha = 0;
    slotInfoRoot->SetActive(false);
}

} // namespace Platform::Games::SL_VUNO
