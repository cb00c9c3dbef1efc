#pragma once

#include "Amounts.h"

namespace Platform::Games::SL_DUMO {

/// How dark a cell that takes no part in a presentation is.
constexpr float BackTintAlpha = 0.85f;

/// What is drawn on a cell over its symbol: the special overlay, the wild's hat, the back tint that dims it, the
/// values of the coins, a jackpot result, the count of a held cash collect and the marks of a cash collect next to it.
/// The reels, the sticky layer and the bonus grid all draw through one.
class SlotSymbolView : public Component {
public:
    /// A cell with every part, centred in `parent`. Its own node carries the symbol picture.
    static SlotSymbolView& Build(Node& parent, std::string name, Vec2 at, Vec2 size);

    void ClearValues();
    void SetBackTintActive(bool active, float alpha);
    void SetGoldCoinValue(double value);
    void SetMultiplierCoinValue(double multiplierValue, double totalBet);
    void SetCantinaValue(int value);
    Routine PlayMultiplierConversion(double multiplierValue, double totalBet);
    /// Shows the count picture for 1 or more; with a parent the picture moves there, keeping its place on screen.
    void SetCountValue(int count, Node* parentRect = nullptr);
    void RestoreCountImageParent();
    void SetCashCollectMarks(bool above, bool below);
    /// The face and the opacity of the whole cell.
    void SetSprite(const Sprite& sprite);
    float Opacity() const;
    void SetOpacity(float alpha);
    Tween FadeTo(float alpha, float seconds);

    /// The symbol that the cell shows, -1 for none.
    int shownId = -1;
    Ref<Image> mainImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backTint, specialSymbolLayer, hatObject;
    Ref<Label> cantinaValueText, goldCoinValueText, multiplierValueText;
    Ref<Node> jackpotObject, jackpotStripParent;
    Ref<Label> jackpotResultText;
    Ref<Image> countImage;
    std::vector<Sprite> countSprites;
    Ref<Node> cashCollectAboveObject, cashCollectBelowObject;

private:
    void OnDestroy() override;

    Ref<Node> originalCountImageParent;
    Vec2 originalLocalPosition{};
    float originalLocalScale = 1;
};

} // namespace Platform::Games::SL_DUMO
