#pragma once

#include "FallingParticles.h"
#include "kit/slot_controller/AudioController.h"

namespace Platform::Games::SL_FOXI {

/// Presents a spin's win by its size: a sound, an amount, or a count under titles that escalate, in a rain of coins and
/// diamonds.
class WinAnimController : public Component {
public:
    enum class Tier { None, TextOnly, Big, Mega, Booming };

    static WinAnimController& Build(Node& parent, AudioController& audio);
    static Tier ResolveTier(double win, double bet);

    void Trigger(double winAmount, double totalBet);
    /// Shows the whole amount and closes.
    void Skip();
    bool IsPlaying() const { return runRoutine.IsRunning(); }
    RoutineHandle WaitUntilDone() const { return runRoutine; }

private:
    Routine Run(double win, double bet, Tier tier);
    Routine CountUp(double win, double bet, Tier tier);
    Routine SwapToNextTitle();
    Routine RainLoop(int perBurst);
    Routine Outro(Tier tier);
    WaitUntil WaitOrSkip(float seconds);
    void ShowAmount(double amount);
    Tween ShowTitle(Tier tier, float seconds);
    void SnapHideAll();

    Ref<AudioController> audio;
    Ref<Node> panel, bigStage, plate;
    Ref<Label> winText;
    std::map<Tier, Ref<Node>> titles;
    Ref<FallingParticlePool> coinPool, diamondPool;
    RoutineHandle runRoutine, rainRoutine;
    /// Which title shows.
    Tier activeAnim = Tier::None;
    std::string activeAudioKey;
    int decimals = 0;
    bool skip = false;
};

} // namespace Platform::Games::SL_FOXI
