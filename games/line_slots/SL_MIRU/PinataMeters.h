#pragma once

#include "Messages.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_MIRU {

enum class Colour { green, red, blue };
/// 8 is green, 9 red, and any other id blue.
Colour ColourOf(int symbolId);
std::string_view NameOf(Colour colour);

/// 0 below a third of the threshold, 1 from a third, 2 from two thirds, in whole numbers: with a threshold of 50 the
/// stages begin at 16 and 33. A threshold below 1 keeps the pinata at 0.
int GetMeterStage(int meter, int threshold);

/// The three pinatas over the reels and their meters, which the server fills. A pinata grows a stage as its meter
/// passes a third and two thirds of its threshold, and only the end of its feature takes it back to the first.
class PinataMeters : public Component {
public:
    static PinataMeters& Build(Node& parent);
    explicit PinataMeters(Node& node);

    void SetMeterThresholds(const Meters& thresholds);
    void UpdateMeters(const Meters& counts);
    /// A pinata symbol has reached it.
    void PopPinata(int symbolId);
    /// Where a pinata symbol of that id flies to, in world units.
    Vec2 TargetOf(int symbolId) const;
    void ResetPinataStage(Colour colour);
    /// The pinata bursts, over and over until its stage is reset.
    void PlayBustedPinataOnce(Colour colour);
    int StageOf(Colour colour) const { return pinatas.at(int(colour)).stage; }

    /// They hang this far below their place until the opening or the end of a feature raises them into view.
    static constexpr float pinataScrollAmount = 250;
    /// The red pinata rises this long after the other two.
    static constexpr float pinataRedDelay = 0.3f;
    /// Back below their place.
    void LowerPinatas();
    /// The green and the blue pinata rise, then the red one.
    Routine RaisePinatas();
    /// At their place at once.
    void ShowRaised();
    /// The red pinata in the middle, its own picture giving way to the burst one; and back.
    void EnterJackpotPick();
    void LeaveJackpotPick();
    /// The blue pinata alone in the middle, burst, with the small frame of the spins left beside it; and back.
    void EnterLinkBonus();
    void LeaveLinkBonus();
    void UpdateLinkBonusSpinsRemaining(int count);
    /// The small frame of the spins left, which gives way as the link bonus's total is counted.
    Node& SpinsLeftArea() const { return *smallReelFrame; }

private:
    struct Pinata {
        Ref<Node> node;
        /// Below its place.
        Vec2 origin;
        Ref<Image> picture;
        /// It plays the frames of its stage, or its burst.
        Ref<ImageAnimation> animation;
        Ref<Label> count;
        int threshold = 0;
        int stage = 0;
    };
    void ShowStage(Colour colour);
    void SwapPinataAnimation(Pinata& pinata, const Frames& frames);
    void Pop(Pinata& pinata);

    std::array<Pinata, 3> pinatas;
    /// Stands in for the red pinata's picture through the jackpot pick.
    Ref<Node> bustedRedPinata;
    /// Hangs with the pinatas, below its place until they rise.
    Ref<Node> smallReelFrame;
    Vec2 smallReelFrameOrigin;
    Ref<Label> spinsRemaining;
};

} // namespace Platform::Games::SL_MIRU
