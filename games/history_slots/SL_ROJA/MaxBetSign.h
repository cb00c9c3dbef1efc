#pragma once

#include "GameManager.h"

namespace Platform::Games::SL_ROJA {

/// "MAX BET" over the bet for a second when the highest bet is chosen, however it was chosen; it plays "max-bet" as it
/// shows.
class MaxBetSign : public Component {
public:
    MaxBetSign(const Slot::Client& client, GameManager& game);

private:
    void Awake() override;
    void OnBetChanged();
    Routine Show();

    Ref<GameManager> game;
    Ref<GameAudio> audio;
    std::vector<Ref<Node>> signs;
    RoutineHandle showing;
};

} // namespace Platform::Games::SL_ROJA
