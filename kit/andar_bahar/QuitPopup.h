#pragma once

#include "kit/andar_bahar/Look.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::AndarBahar {

/// Asks whether to leave the table, or the game. An answer sparkles for a second, and the popup folds away in another.
class QuitPopup : public Component {
public:
    explicit QuitPopup(Node& layer);

    void Open(bool leavesTable);
    /// Starts the two seconds; nothing while they run.
    void OnCliqQuitBtn(bool yes);
    void Hide();

    Ref<Node> node;
    Ref<Button> YesQuit_Button, NoQuit_Button, CrossQuit_Button;
    /// With true when it is only the table that is left.
    Event<bool> onConfirmed;

private:
    Routine QuitSequence(bool yes);
    void SetQuitPopupAnimation(bool opening);
    void SetButtonsUsable(bool usable);

    Ref<ImageAnimation> QuitpopupAnim;
    Ref<Node> content;
    Ref<Label> question;
    Ref<Particles> sparks;
    RoutineHandle sequence;
    bool homepopup = false;
};

} // namespace Kit::AndarBahar
