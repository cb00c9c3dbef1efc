#pragma once

#include "InfoPage.h"
#include "SlotView.h"

namespace Platform::Games::SL_VUNO {

class GameManager;

/// The card beside a tapped symbol of the main reels while they stand still: a paying symbol's pays for five, four and
/// three at the bet, or a special symbol's words. It stands to the right of the first two reels and to the left of the
/// others, overlapping the symbol a little, and fades away after a moment, or at once when the reels start.
class SlotSymbolInfoController : public Component {
public:
    /// The card goes into `layer`, over the reels.
    SlotSymbolInfoController(Node& layer, SlotView& reels, GameAudio& audio);

    /// What it says comes from the init and the bet.
    std::function<Slot::CardContent(int symbolId)> describe;
    void HideImmediate();

    float horizontalGap = -75;
    float visibleDuration = 1.5f;
    float fadeOutDuration = 0.25f;
    float payoutLineSpacing = 10;
    float descriptionLineSpacing = 0;
    float descriptionMinimumFontSize = 10;
    float authoredInfoFontSize = 36;

private:
    void OnSymbolTapped(const SymbolTap& tap);
    void Show(const SymbolTap& tap, const Slot::CardContent& content);
    Routine Hide();

    Ref<SlotView> slotView;
    Ref<GameAudio> audio;
    Ref<Node> slotInfoRoot;
    Ref<CanvasGroup> slotInfoAlphaGroup;
    Ref<Image> panelImage;
    Ref<Label> infoText;
    Sprite panelShownOnRightSprite, panelShownOnLeftSprite;
    RoutineHandle hideRoutine;
};

} // namespace Platform::Games::SL_VUNO
