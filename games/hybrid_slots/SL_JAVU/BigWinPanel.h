#pragma once

#include "StarFountain.h"
#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"

namespace Platform::Games::SL_JAVU {

using namespace Kit;

/// The panel of a base-game win of five times the total bet ("BIG WIN") or ten ("SUPER BIG WIN"): it grows in, counts
/// the amount up over a shower of coins, holds and shrinks away. Nothing cuts it short.
class BigWinPanel : public Slot::WinPopup {
public:
    static constexpr double bigWinRatio = 5, superBigWinRatio = 10;

    static BigWinPanel& Build(Node& parent, GameAudio& audio);
    BigWinPanel(Node& panel, GameAudio& audio);

    Routine ShowBigWin(double win, double ratio) override;
    bool IsOpen() const { return panel->IsActiveSelf(); }
    /// The digits after the point that the next win counts in, as its server wrote it: two where that is not known,
    /// 28 at the most.
    void SetDecimalPlaces(int places) { decimalPlaces = places < 0 ? 2 : std::min(places, 28); }

private:
    Ref<Node> panel, card, bigTitle, superTitle;
    Ref<Label> amount;
    Ref<StarFountain> coins;
    Ref<GameAudio> audio;
    int decimalPlaces = 2;
};

} // namespace Platform::Games::SL_JAVU
