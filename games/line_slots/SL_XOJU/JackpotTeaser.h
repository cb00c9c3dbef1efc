#pragma once

#include "kit/Kit.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_XOJU {

using namespace Kit;

/// Three lamps over the reels that light up one after the other when the top row begins with jackpot symbols: two
/// once two of them lead it and the second reel stands, the third a second later when all three do.
class JackpotTeaser : public Component {
public:
    static JackpotTeaser& Build(Node& parent, Vec2 at);

    /// The ids that count, on the top row from the left.
    static inline const std::vector<int> HackSymbols = {1, 2, 3, 4};
    static int CheckHackRowMatches(const std::vector<int>& topRow);

    /// After the second reel's stop; ends when the third may stop.
    Routine Tease(int matches);
    void ResetJackpotAnim();

private:
    void Light(int lamp);

    std::vector<Ref<ImageAnimation>> jackpotAnim;
};

} // namespace Platform::Games::SL_XOJU
