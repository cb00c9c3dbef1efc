#pragma once

#include "kit/Kit.h"

namespace Kit {

/// A dark sheet over the whole window, behind which one screen is changed for another. It takes every press meanwhile.
class TransitionFilm : public Component {
public:
    /// Returns it hidden; an emblem can be built in its node.
    static TransitionFilm& Build(Node& parent, Color color = Color::Black, std::string name = "TransitionBackFilm");

    /// Covers the screen, and then holds for `pause` (none at 0).
    Routine FadeIn(float pause = 0.5f);
    Routine FadeOut();

    float fadeDuration = 0.5f;
    Ease fadeEase = Ease::OutQuad;
};

} // namespace Kit
