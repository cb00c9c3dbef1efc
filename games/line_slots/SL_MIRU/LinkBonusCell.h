#pragma once

#include "Messages.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_MIRU {

/// One cell of the link bonus: a strip that loops while it spins and lands one symbol, a prize under it, and the zone
/// that marks it. A locked cell keeps what it shows until it is reset.
class LinkBonusCell : public Component {
public:
    static LinkBonusCell& Build(Node& parent, std::string name, const Place& place);
    explicit LinkBonusCell(Node& node);

    void Initialize(const Sprite& empty);
    void StartSpin();
    /// With a prize above 0 its value shows; `animates` starts the cell's animation, whose frames are those given by
    /// `PopulateAnimation`.
    void StopAt(const Sprite& sprite, std::optional<double> prize, bool animates);
    /// The frames that the cell's animation plays: the symbol's own, as the reels play them.
    void PopulateAnimation(int id);
    void Freeze();
    void ShowZoneMultiplier(int multiplier);
    void ShowPreSpinGlow();
    void HidePreSpinGlow();
    void ShowFlickerZone();
    void HideFlickerZone();
    void TriggerFlashPinkGlow();
    void DimCell();
    void ResetCell();

    bool IsLocked() const { return isLocked; }
    Node& CellRect() const { return GetNode(); }
    Image& FirstStripSymbol() const { return *symbols.front(); }
    ImageAnimation& CellAnim() const { return *cellAnim; }

    static constexpr float cellHeight = 170;
    static constexpr float spinSpeed = 0.15f;
    static constexpr float flickerFadeDuration = 0.08f;

private:
    Routine FlashPinkGlow();
    void StopStrip();
    void MakeRoomForPrize(bool room);

    Ref<Node> strip, pinkGlow;
    std::vector<Ref<Image>> symbols;
    Ref<Image> box, zone;
    Ref<Label> multiplierText, prizeText;
    Ref<ImageAnimation> cellAnim;
    Tween spinTween;
    float side = 0;
    bool isLocked = false;
};

} // namespace Platform::Games::SL_MIRU
