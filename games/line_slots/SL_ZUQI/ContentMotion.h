#pragma once

#include "Messages.h"

namespace Platform::Games::SL_ZUQI {

/// The reels and their frame as one panel, which the intro pops in, the scatters punch and zoom, and a free-spin
/// total's celebration draws back from. Every move starts from the panel's own scale.
class ContentMotion : public Component {
public:
    explicit ContentMotion(Node& content);

    /// 1.2 times over so long, linearly, while a column spins on for the third scatter.
    void StartAnticipationZoom(float seconds);
    /// 1.05, then 1.1; a third punch in the same spin does nothing.
    void ScatterAnticipationPunch();
    void ResetAnticipationZoom();
    /// From 0.6 through five swings to the panel's scale: 2.3 s.
    Routine PlayContentPop();
    /// To 0.7 of its scale over 0.5 s, after a delay.
    void DrawBack(float delay);
    /// Back to its scale over so long; 0 at once.
    void Restore(float seconds);

private:
    Ref<Node> GameContent;
    Vec2 unitScale;
    int punchStep = 0;
};

} // namespace Platform::Games::SL_ZUQI
