/*
 * Builds what the mini games' screens have in common. BuildStage lays down the backdrop, motes,
 * title, back button, tier badge and hint, taking its pictures from the game's own art folder;
 * BuildPlayButton adds a round button with a pulsing glow. The back button and the hint are kept
 * in fields for later use.
 */
#include "core/launch/minigames/BaseMiniGameView.h"
#include "core/launch/minigames/Glitter.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {

void BaseMiniGameView::BuildStage(Node& content, const StageOptions& options) {
    // The backdrop takes touches as well, so a press beside the buttons does not reach what lies
    // behind the stage.
    Picture(content, "Backdrop", {.anchor = Anchor::Fill, .sprite = options.art + "/backdrop", .fit = Fit::Cover})
        .raycastTarget = true;
    Glitter::Motes(content);
    Image& title = Picture(content, "Title", {.at = options.titleAt, .sprite = options.art + "/title"});
    title.material.shine = {.strength = 0.5f, .period = 4};

    backButton = Ui::IconButton(content, "Back",
                                {.anchor = Anchor::TopLeft, .at = {48, -40}, .size = {108, 108}, .icon = "arrow-left"});

    // Read once, while the screen is built, so the tier has to be chosen before that. The value
    // "daily" gives the sprite "mini/tier/daily" and the words "DAILY BONUS".
    const std::string spinType = MiniGameUtils::GetSpinType();
    Node& tier =
        Ui::Box(content, "Tier", Surface::Pill, {.anchor = Anchor::TopRight, .at = {-48, -48}, .size = {420, 92}});
    Picture(tier, "Emblem",
            {.anchor = Anchor::Left, .at = {4, 4}, .size = {126, 96}, .sprite = "mini/tier/" + spinType});
    Text(tier, "Name",
         {.at = {48, 0}, .size = {270, 60}, .text = ToUpper(spinType) + " BONUS", .style = Glitter::Lettering(38)});

    hint = Text(content, "Hint",
                {.at = options.hintPlace.at,
                 .size = options.hintPlace.size,
                 .text = options.hint,
                 .wrap = true,
                 .style = Glitter::Lettering(48, Glitter::Ivory)});
}

Button& BaseMiniGameView::BuildPlayButton(Node& content, std::string name, std::string text, Vec2 at) {
    // The glow pulses between 0.9 and 1.1 of its size, from 468 to 572, so even at its smallest it
    // shows around the 280 wide button.
    Glitter::Glow(content, Rgb(0x7dffa6).WithAlpha(0.45f), {.at = at, .size = {520, 520}})
        .GetNode()
        .Add<Glitter::Drift>(Glitter::Drift::Motion{.pulse = 0.1f, .period = 1.6f});
    ButtonStyle style = ButtonStyle::Main();
    style.text = Glitter::Lettering(84, Glitter::Ivory);
    style.shape.borderWidth = 12;
    return RoundButton(content, std::move(name),
                       {.at = at, .size = {280, 280}, .text = std::move(text), .style = style, .fontSize = 84});
}

} // namespace Platform::Core
