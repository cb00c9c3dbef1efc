#pragma once

#include "Reels.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_ZUNO {

/// One reel moved by one row.
struct NudgeMove {
    int reel = 0;
    std::string direction;
    bool operator==(const NudgeMove&) const = default;
};

/// The six nudge buttons: a raise below and a lower above each of the first three reels. The moves that the server
/// offers pulse; without an offer, those that would line up three of a kind in the middle row. Every button can be
/// pressed. It plays "nudge-show" and "nudge-tap".
class NudgeController : public Component {
public:
    NudgeController(Reels& reels, GameAudio& audio);

    void EnableNudgeMode(const std::vector<ServerNudgeOption>& options);
    void DisableAllButtons();
    /// The first move that pulses; reel 0 lowered when there is none.
    NudgeMove FirstValidNudge() const;
    const std::vector<NudgeMove>& ValidNudges() const { return validNudges; }

    /// The moves that make the middle row's first three symbols equal, in the order reel 1 raise, reel 1 lower, ...
    static std::vector<NudgeMove> EvaluateValidMovesForMatrix(const Matrix& matrix);
    static bool CheckCenterRowWin(const std::vector<int>& row);

    /// A button was pressed; the buttons are gone already.
    Event<NudgeMove> onNudge;

    float pulseScale = 1.5f;
    float pulseHalfDuration = 0.3f;

    static constexpr int NudgeReels = 3;

private:
    void ApplyButtonStates();

    Ref<Reels> reels;
    Ref<GameAudio> audio;
    Ref<Node> container;
    std::vector<Ref<Button>> raiseButtons, lowerButtons;
    std::vector<NudgeMove> validNudges;
};

} // namespace Platform::Games::SL_ZUNO
