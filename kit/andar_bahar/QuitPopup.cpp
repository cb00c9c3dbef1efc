/*
 * A question popup that stays hidden until Open picks its wording and folds it in. An answer goes
 * through OnCliqQuitBtn to the QuitSequence routine, which sparkles, folds the popup away, hides
 * it and, after a yes, raises onConfirmed. The routine handle is the shared lock: while it is set,
 * neither a new Open nor a second answer gets through.
 */
#include "kit/andar_bahar/QuitPopup.h"

namespace Kit::AndarBahar {

QuitPopup::QuitPopup(Node& layer) : node(Backdrop(layer, "QuitPopup")) {
    // Hidden from the start, with the content's alpha at 0, so the first Open has something to
    // fade in from.
    node->SetActive(false);
    QuitpopupAnim = Picture(*node, "Card", {.sprite = "quit-card"})
                        .GetNode()
                        .Add<ImageAnimation>(std::vector<Sprite>{}, ImageAnimation::Restart::OnlyWhenStopped);
    QuitpopupAnim->doLoopAnimation = false;
    content = node->AddChild("Content");
    content->Add<CanvasGroup>(0.0f);
    question = Title(*content, "Question", {.at = {0, 10}, .size = {740, 90}});
    NoQuit_Button = TextButton(
        *content, "No",
        {.at = {-180, -150}, .size = {320, 104}, .text = "No", .style = ButtonStyle::Glass(), .fontSize = 40});
    YesQuit_Button =
        TextButton(*content, "Yes", {.at = {180, -150}, .size = {320, 104}, .text = "Yes", .fontSize = 40});
    CrossQuit_Button = RoundButton(*content, "Close", {.at = {370, 130}, .icon = "x"});
    sparks = node->AddChild("Sparks").Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/spark")},
                                                                     .life = {0.6f, 1},
                                                                     .area = {280, 70},
                                                                     .size = {24, 64},
                                                                     .colors = {Gold, Color::White}});
}

// homepopup is stored here because the sequence needs it about two seconds later, when it tells
// listeners what is being left.
void QuitPopup::Open(bool leavesTable) {
    if (sequence) return;
    homepopup = leavesTable;
    question->SetText(homepopup ? "Leave this table?" : "Exit the game?");
    node->SetActive(true);
    SetQuitPopupAnimation(true);
}

// Plays the card's folding pictures and fades the content in the same call; any fade still running
// is killed first so that two do not pull at one alpha.
void QuitPopup::SetQuitPopupAnimation(bool opening) {
    // Stepped frame by frame at the rate it was drawn for: the first picture stands for two steps.
    QuitpopupAnim->Load(opening ? "quit-start" : "quit-end", std::nullopt, false);
    Tweens::Kill(*content);
    Tweens::Fade(*content, opening ? 1 : 0, 0.1f);
    SetButtonsUsable(opening);
}

void QuitPopup::SetButtonsUsable(bool usable) {
    YesQuit_Button->SetInteractable(usable);
    NoQuit_Button->SetInteractable(usable);
}

void QuitPopup::OnCliqQuitBtn(bool yes) {
    if (!sequence) sequence = StartRoutine(QuitSequence(yes));
}

Routine QuitPopup::QuitSequence(bool yes) {
    // The sparks start at the button that was chosen, so its position is read while the popup is
    // still showing.
    sparks->Emit(40, (yes ? YesQuit_Button : NoQuit_Button)->GetNode().Position());
    SetButtonsUsable(false);
    co_await Wait(1);
    SetQuitPopupAnimation(false);
    co_await Wait(1);
    Hide();
    // Raised after Hide, so listeners find the popup already closed; a no ends here without any
    // event.
    if (yes) onConfirmed.Raise(homepopup);
}

void QuitPopup::Hide() {
    node->SetActive(false);
    // The next opening fades from this value, whichever way the popup was closed.
    content->Require<CanvasGroup>().alpha = 0;
}

} // namespace Kit::AndarBahar
