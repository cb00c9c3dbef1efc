#pragma once

#include "Records.h"
#include "kit/slot_client/UniversalWinPopup.h"

namespace Platform::Games::SL_YUXI {

/// The miner and his donkey, who jump in beside the big-win popup while it shows and leave as it closes.
///
/// From the bundle: "actor-miner" and "actor-donkey".
class BigWinActors : public Component {
public:
    BigWinActors(Node& popup, Slot::UniversalWinPopup& source);

    float entryDuration = 0.45f;
    float hopHeight = 40;
    float hopDuration = 0.5f;

private:
    void Update() override;
    void Show();
    void Hide();

    Ref<Slot::UniversalWinPopup> source;
    Ref<Node> miner, donkey;
    std::vector<Tween> moves;
    bool isShown = false;
};

} // namespace Platform::Games::SL_YUXI
