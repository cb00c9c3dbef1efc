/*
 * Builds the nodes of the win popup: a dim layer, a prize group with rays, frame, amount and
 * button, and two particle showers. BuildScreen leaves references in the fields that the rest of
 * the class works with, so it has to run before Init hooks the button and before ShowReward writes
 * the amount. Both showers are built idle and start only when ShowReward plays them.
 */
#include "core/launch/minigames/CongratulationPopupView.h"
#include "core/launch/minigames/Glitter.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {
namespace {

// Directions are in degrees with 90 pointing up, so coins leave within 50 degrees of vertical and
// gravity pulls them back. One thrown straight up at 900 turns after 0.6 seconds, 270 units up;
// one at 1500 turns after a second, at 750.
Particles& CoinFountain(Node& parent) {
    return parent.AddChild("Coins", {.at = {0, -100}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/coin")},
                                        .burst = 40,
                                        .rate = 14,
                                        .life = 2.6f,
                                        .area = {300, 0},
                                        .direction = {40, 140},
                                        .speed = {900, 1500},
                                        .gravity = {0, -1500},
                                        .size = {60, 104},
                                        .rotation = {0, 360},
                                        .tumble = {240, 600},
                                        .playOnEnable = false});
}

// Falls from the top edge, since 250 to 290 degrees centres on straight down. No gravity is given:
// the speed and the 4.5 seconds of life set the drop, from 720 units for the slowest piece to 2070
// for the fastest.
Particles& Confetti(Node& parent) {
    return parent.AddChild("Confetti", {.anchor = Anchor::Top, .at = {0, 30}})
        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("fx/confetti")},
                                        .burst = 50,
                                        .rate = 26,
                                        .life = 4.5f,
                                        .area = {2340, 0},
                                        .direction = {250, 290},
                                        .speed = {160, 460},
                                        .size = {20, 36},
                                        .rotation = {0, 360},
                                        .spin = {-200, 200},
                                        .tumble = {200, 600},
                                        .colors = {Rgb(0xff5d8f), Rgb(0xffd45e), Rgb(0x4ade80), Rgb(0x46d7ff)},
                                        .playOnEnable = false});
}

} // namespace

void CongratulationPopupView::BuildScreen(Node& content) {
    Backdrop(content, "Dim", {.color = Rgb(0x08030f).WithAlpha(0.8f)});
    Node& prize = Group(content, "Prize");
    // Only the prize group is the animation's target; the dim layer and the confetti hang on
    // content, outside it.
    animationTarget = prize;
    Glitter::Rays(prize, Rgb(0xffc83d).WithAlpha(0.55f), {.size = {1900, 1900}});
    showers = {CoinFountain(prize), Confetti(content)};

    Node& frame = Ui::Box(prize, "Frame", Surface::Panel, {.at = {0, -20}, .size = {1000, 600}});
    Glitter::Glow(frame, Rgb(0xffb02e).WithAlpha(0.45f), {.size = {960, 480}});
    // The frame is 600 high, so 310 puts the title's middle just above its top edge.
    Image& title = Picture(frame, "Title", {.at = {0, 310}, .sprite = "mini/congratulations"});
    title.material.shine = {.strength = 0.6f, .period = 2.5f};
    Text(frame, "Caption", {.at = {0, 160}, .text = "YOU WON", .style = Glitter::Lettering(56, Glitter::Ivory)});
    // A long amount has room to shrink, as Lettering sets the smallest size to a quarter: 55 here.
    winAmountText = Text(frame, "WinTxt", {.at = {0, 0}, .size = {860, 240}, .style = Glitter::Lettering(220)});
    // Swells between 0.97 and 1.03. It sets the scale of the text's own node, so it does not
    // disturb a scale put on the prize group.
    winAmountText->GetNode().Add<Glitter::Drift>(Glitter::Drift::Motion{.pulse = 0.03f, .period = 1.2f});
    collectButton = Ui::PrimaryButton(frame, "CollectBtn",
                                      {.at = {0, -196}, .size = {460, 120}, .text = "COLLECT", .fontSize = 54});
}

} // namespace Platform::Core
