#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/classic_slot/Interface.h"
#include "kit/widgets/StarFountain.h"

namespace Platform::Games::SL_DUKI {

using namespace Kit;
using namespace Kit::Classic;

/// A win of many stakes: the amount counts up on a card that keeps growing, until the spin button takes it or five
/// seconds pass. The round waits while it is up.
class BigWinPopup : public Component {
public:
    static BigWinPopup& Build(Node& layer, Interface& ui, GameAudio& audio);
    BigWinPopup(Node& popup, Interface& ui, GameAudio& audio);

    /// `closed` runs once the card has gone.
    void Show(double amount, std::function<void()> closed);
    /// The spin button's press: the whole amount at once, and away.
    void Take();

private:
    void Close();
    void SetAmount(double amount) const;

    Ref<Interface> ui;
    Ref<GameAudio> audio;
    Ref<Node> popup, rect;
    Ref<Label> amountLabel;
    Ref<StarFountain> stars;
    Tween countUp;
    Timer autoClose;
    std::function<void()> callback;
    double target = 0;
};

} // namespace Platform::Games::SL_DUKI
