#pragma once

#include "kit/line_slot/AudioController.h"
#include "kit/line_slot/Reels.h"

namespace Platform::Games::SL_DOXU {

using namespace Kit;
using namespace Kit::LineSlot;

/// The golden frame that every result moves to a reel, the reel under it that can turn wild as a whole, and the single
/// symbols that turn wild in free spins.
class ReelWilds : public Component {
public:
    static ReelWilds& Build(Reels& reels, AudioController& audio, int wild);
    ReelWilds(Node& node, Reels& reels, AudioController& audio, int wild);

    void MoveGoldenReel(int column);
    /// "wildwin", the rise of the wild banner over the framed reel to its end, then the banner stays; 0.75 s later it
    /// ends.
    Routine ShowFullReelWild();
    /// As a spin starts: the banner goes and the frame's badge shows again.
    void HideFullReelWild();
    /// Each cell [row, reel] turns, 0.4 s apart, and 3 s are left to see them; they stay until the next reset.
    Routine RotatedWildEffect(std::vector<std::vector<int>> positions);
    void ResetrotatedWildEffect();

    bool IsGoldenFrameAt(int column) const;

private:
    /// The badge gives way while the banner shows.
    void SetFullTolviWildAnim();

    Ref<Reels> reels;
    Ref<AudioController> audio;
    Ref<Node> GoldenFrame, FullTolviAnim, FullTolviLastAnim, RotateTolviParent;
    Ref<Image> FullTolviImg;
    Ref<ImageAnimation> fullTolviFrames;
    /// By reel, then row.
    std::vector<std::vector<Ref<Node>>> WildTextAnimationimages;
    int goldenColumn = 2;
};

} // namespace Platform::Games::SL_DOXU
