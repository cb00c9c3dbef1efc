/*
 * Hides a change of screen behind a sheet whose CanvasGroup alpha is tweened up and down. The
 * caller awaits FadeIn, makes its change, and then awaits FadeOut.
 */
#include "kit/widgets/TransitionFilm.h"

namespace Kit {

TransitionFilm& TransitionFilm::Build(Node& parent, Color color, std::string name) {
    Node& film = Backdrop(parent, std::move(name), {.color = color});
    film.SetActive(false);
    film.Add<CanvasGroup>();
    return film.Add<TransitionFilm>();
}

Routine TransitionFilm::FadeIn(float pause) {
    // Cleared before the node is switched on, so that the film does not show at a former opacity.
    GetNode().Require<CanvasGroup>().alpha = 0;
    GetNode().SetActive(true);
    co_await Tweens::Fade(GetNode(), 1, fadeDuration).SetEase(fadeEase);
    if (pause > 0) co_await Wait(pause);
}

Routine TransitionFilm::FadeOut() {
    co_await Tweens::Fade(GetNode(), 0, fadeDuration).SetEase(fadeEase);
    // Waits for the fade to end, since switching off earlier would cut it short.
    GetNode().SetActive(false);
}

} // namespace Kit
