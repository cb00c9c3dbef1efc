#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ZEXA {

/// The moon beside the reels, which waxes through seven phases with the server's progress and never wanes, except
/// that after the full moon it starts over, and a trail that reaches it makes it blast.
class MoonPhases : public Component {
public:
    explicit MoonPhases(Node& holder);

    static constexpr int phaseCount = 7;
    /// The phase, from 1, whose threshold the progress reaches.
    static int GetPhaseFromProgress(double progress);

    /// Waits 0.5 s, then steps up a phase at a time to that of the progress.
    Routine SetMoonPhase(LevelProgress progress);
    void ResetMoon();
    Routine BlastAnimation();

    int CurrentPhase() const { return currentPhase; }
    Node& Moon() const { return moonAnimationImage->GetNode(); }

private:
    static float PhaseScale(int phase) { return 1 + 0.05f * float(phase - 1); }
    void ShowPhase(int phase);

    Ref<Image> moonAnimationImage;
    Ref<Node> moonBlastParent;
    int currentPhase = 1;
};

} // namespace Platform::Games::SL_ZEXA
