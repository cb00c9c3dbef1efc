#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/buffer_reels/BigWinPopup.h"
#include "kit/classic_slot/Interface.h"
#include "kit/popups/WinCelebration.h"
#include "kit/widgets/StarFountain.h"

namespace Platform::Games::SL_DUKI {

using namespace Kit;
using namespace Kit::Classic;

/// A win of many stakes: the amount counts up on a card that keeps growing, until the spin button takes it or five
/// seconds pass. The round waits while it is up.
class BigWinPopup : public WinCelebration {
public:
    static BigWinPopup& Build(Node& layer, Interface& ui, GameAudio& audio);
    BigWinPopup(Node& popup, Interface& ui, GameAudio& audio);

    /// Ends once the card has gone; the spin button's press shows the whole amount at once, and takes it away.
    Routine Play(double amount);

private:
    Ref<Interface> ui;
    Ref<GameAudio> audio;
    Ref<WinCard> card;
    Ref<StarFountain> stars;
};

} // namespace Platform::Games::SL_DUKI
