#pragma once

#include "Messages.h"
#include "PanelClipPlayback.h"
#include "kit/free_games/GameCount.h"
#include "kit/free_games/PlatePlace.h"
#include "kit/slot_client/Client.h"
#include "kit/widgets/SpriteDigits.h"

namespace Platform::Games::SL_ZEKU {

struct FreeGameViewOptions {
    float panelScaleUpDuration = 0.35f;
    /// The panel's clip starts this many frames before its scale-up ends.
    int clipEarlyStartFrames = 2;
    /// The titles pop this many frames before the clip's opening ends.
    int titleLeadFrames = 9;
    float titlesPulseHold = 2;
    float titleStagger = 0.1f;
    float titlePopDuration = 0.35f;
    float titlePulseScale = 1.06f;
    float titlePulseDuration = 0.6f;
    float panelScaleDownDuration = 0.8f;
};

/// The free games that the wheel awards: a counter of the games left and of all of them in the logo's place, and the
/// congratulations panel that announces them: it scales up with its clip, whose opening cues the titles to pop in and
/// pulse, and it shrinks away while the opening plays backwards. It plays "congratulations" and "congrats-close".
class FreeGameView : public Component {
public:
    FreeGameView(const Slot::Client& client, FreeGameViewOptions options = {});

    /// Ends when the panel has closed.
    Routine ShowCongratulations(int awarded);
    void ShowCounter(int remaining, int total);
    void WriteCounter(int remaining, int total);
    void UpdateCounter(int remaining, int total) { WriteCounter(remaining, total); }
    void HideCounter();

private:
    void StopCongratulationsAnimations();
    void PopAndPulse(Node& title, float delay);

    FreeGameViewOptions options;
    Slot::Client client;
    Ref<Node> counterPanel, congratulationsPanel, card, congratulationsTitle, freeGamesAwardedTitle;
    GameCount games;
    SpriteDigits awardedSpinsText;
    Vec2 congratulationsTitleHome, freeGamesAwardedTitleHome;
    std::vector<Tween> titleTweens;
    PanelClipPlayback congratulationsClip;
};

} // namespace Platform::Games::SL_ZEKU
