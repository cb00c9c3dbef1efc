#pragma once

#include "Messages.h"
#include "kit/widgets/AngleWheel.h"

namespace Platform::Games::SL_MIRU {

/// The wheel of the green pinata: it turns once for every entry of the server's list and lands on a segment of that
/// name, showing a boost after each "boost" and the award after any other. The disc turns clockwise; segment i lies
/// under the pointer when the disc's angle is i segments, half a segment past the layout's offset of minus half a one.
class BonusController : public Component {
public:
    static BonusController& Build(Node& parent, GameAudio& audio);
    BonusController(Node& layer, GameAudio& audio);

    /// The wheel's whole show, from its entrance to its close.
    Routine StartWheelBonus(std::vector<std::string> spins, double award);
    /// The segments whose name is that, for the pick of the landing.
    std::vector<int> SegmentsNamed(std::string_view name) const;
    /// The tier values beside the wheel, for the jackpot board to write.
    std::array<Ref<Label>, 5> TierTexts() const { return tierTexts; }

    static inline const std::vector<std::string> segments = {"mini",  "boost", "minor", "mini",  "major", "boost",
                                                             "minor", "mega",  "mini",  "boost", "major", "grand"};
    bool isBonusDone = true;

private:
    Routine Entrance();
    Routine SpinSequence(std::vector<std::string> spins);
    void StartSpinUp();

    /// From the start of a spin to the start of its stop.
    static constexpr float spinDuration = 3;
    static constexpr FreeTurnOptions turning{
        .spinUpDuration = 1.5f, .loopDuration = 1, .stopExtraTurns = 2, .stopDuration = 2.5f};
    Ref<GameAudio> audio;
    Ref<AngleWheel> turner;
    Ref<Node> layer, wheel, disc, popupPanel, winPopup, boostPopup, pinataOnWheel, tierPanel;
    Ref<Label> winAmountText;
    std::array<Ref<Label>, 5> tierTexts;
};

} // namespace Platform::Games::SL_MIRU
