/*
 * Build makes three hidden lamps, Tease lights them from the left by a count such as
 * CheckHackRowMatches returns, and ResetJackpotAnim stops and hides them all again.
 */
#include "JackpotTeaser.h"

namespace Platform::Games::SL_XOJU {

JackpotTeaser& JackpotTeaser::Build(Node& parent, Vec2 at) {
    Node& row = parent.AddChild("JackpotLamps", {.at = at, .size = {420, 120}});
    JackpotTeaser& teaser = row.Add<JackpotTeaser>();
    for (int lamp = 0; lamp < 3; ++lamp) {
        Image& picture = Picture(row, fmt::format("Lamp{}", lamp),
                                 {.at = {float(lamp - 1) * 140, 0}, .size = {120, 120}, .sprite = "lamp"});
        picture.GetNode().SetActive(false);
        // Kept in order from the left, since Light takes its lamp number as the index here.
        teaser.jackpotAnim.emplace_back(ImageAnimation::On(picture, Frames::Named("lamp")));
    }
    return teaser;
}

int JackpotTeaser::CheckHackRowMatches(const std::vector<int>& topRow) {
    int matches = 0;
    for (const int id : topRow) {
        // The first other id ends the count: 1, 4, 7 gives 2, but 7, 1, 4 gives 0.
        if (std::ranges::find(HackSymbols, id) == HackSymbols.end()) break;
        ++matches;
    }
    return matches;
}

Routine JackpotTeaser::Tease(int matches) {
    if (matches < 2) co_return;
    Light(0);
    Light(1);
    // Two matches wait this second as well, though the third lamp then stays dark.
    co_await Wait(1);
    if (matches == 3) Light(2);
}

void JackpotTeaser::Light(int lamp) {
    ImageAnimation& animation = *jackpotAnim.at(lamp);
    animation.GetNode().SetActive(true);
    animation.StartAnimation();
}

void JackpotTeaser::ResetJackpotAnim() {
    for (const Ref<ImageAnimation>& animation : jackpotAnim) {
        animation->StopAnimation();
        animation->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_XOJU
