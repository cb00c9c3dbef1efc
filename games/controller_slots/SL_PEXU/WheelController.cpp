/*
 * Keeps each of three wheels twice, as a small copy that turns beside the reels and as a large one
 * on a hidden panel. PopulateWheelValues writes the same values to both copies, and must run
 * before PlayWheel, which finds the prize segment by its value. PlayWheel walks the chain of wheel
 * names, bringing up, stopping and highlighting one wheel after another, then closes the panel.
 * The small copy of the wheel in play fades out meanwhile, and comes back when the next wheel or
 * the end is reached.
 */
#include "WheelController.h"

#include "kit/slot_controller/PrizePanel.h"
#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_PEXU {

constexpr float wheelFadeSeconds = 0.5f;

WheelController::WheelController(const Cabinet& cabinet) : audio(cabinet.audio), gameTitle(cabinet.title) {
    struct Plan {
        std::string name, nodeName, firstSegment;
        float screenY, screenScale, bonusScale;
    };
    const std::array<Plan, 3> plans{{{"small", "SmallWheel", "levelUp", -278, 0.27f, 0.92f},
                                     {"medium", "MediumWheel", "levelUp", -22, 0.33f, 1},
                                     {"large", "LargeWheel", "wild", 290, 0.39f, 1.06f}}};

    panel = Group(*cabinet.panels, "WheelPanel");
    panel->Add<CanvasGroup>(0.0f);
    panel->SetActive(false);
    Backdrop(*panel, "Shade");
    Node& centre = panel->AddChild("Centre", {.at = {0, -80}});
    TurningRays(centre, 1700, Rgb(0xffd76a, 0.5f));
    InARowImage = Picture(*panel, "Heading", {.at = {0, 462}, .size = {700, 130}});

    for (const Plan& plan : plans) {
        // Eight segments of 45 degrees each. The small and medium wheels hold one level-up, four
        // free spins and three wilds; the large one has a fourth wild in place of the level-up, so
        // a chain can only end there.
        const std::vector<std::string> kinds{plan.firstSegment, "freeSpin", "wild",    "freeSpin", "wild",
                                             "freeSpin",        "wild",     "freeSpin"};
        const std::string sprite = "wheel/" + plan.name;
        WheelView& screenWheel = WheelView::Build(*cabinet.board, "UI" + plan.nodeName, sprite, kinds);
        screenWheel.GetNode().SetPosition({-772, plan.screenY});
        screenWheel.GetNode().SetScale(plan.screenScale);
        // Dividing by the scale gives all three rims the same speed on screen: about 22 degrees a
        // second at scale 0.27, and about 15 at 0.39.
        screenWheel.SpinTheWheel(6 / plan.screenScale);

        WheelView& wheel = WheelView::Build(centre, plan.nodeName, sprite, kinds);
        wheel.GetNode().SetScale(plan.bonusScale);
        wheel.GetNode().SetActive(false);
        wheel.onTick.Add(this, [this] {
            // Ticks are heard only from the moment PlayWheel brings a wheel up until it has
            // stopped.
            if (canPlayAudio) audio->Play("Wheel");
        });
        levels.push_back({plan.name, screenWheel, wheel});
    }
    Image& shine = Picture(centre, "CenterShine", {.size = {700, 700}, .blend = Blend::Additive});
    shine.GetNode().SetActive(false);
    centerShine = ImageAnimation::On(shine, Frames::Named("center-shine"), false);
    centerShine->deactivatesWhenDone = true;
}

void WheelController::PopulateWheelValues(const Bonus& bonus) {
    // The order must match that of the plans in the constructor, since both lists are read by the
    // same index.
    const std::array features{&bonus.smallWheelFeature, &bonus.mediumWheelFeature, &bonus.largeWheelFeature};
    for (std::size_t index = 0; index < levels.size(); ++index)
        for (const Ref<WheelView>& wheel : {levels[index].screenWheel, levels[index].wheel})
            wheel->PopulateValues(features.at(index)->featureValues);
}

const WheelController::Level* WheelController::ResolveWheel(const std::string& name) const {
    // The stored names are lower case, so "Medium" finds "medium".
    const auto level = std::ranges::find(levels, ToLower(name), &Level::name);
    return level == levels.end() ? nullptr : &*level;
}

Routine WheelController::PlayWheel(WheelBonus bonus) {
    // Without a chain, the single wheel type serves as a chain of one. If that is empty too, no
    // wheel resolves and the panel never opens.
    const std::vector<std::string> chain =
        bonus.wheelTypeChain.empty() ? std::vector{bonus.wheelType} : bonus.wheelTypeChain;
    if (!bonus.wheelType.empty() && !EqualsIgnoreCase(bonus.wheelType, chain.back()))
        Log::Warning("[WheelController] wheelType='{}' disagrees with last chain entry '{}'; trusting chain.",
                     bonus.wheelType, chain.back());

    const Level* previous = nullptr;
    for (const std::string& name : chain) {
        const Level* level = ResolveWheel(name);
        if (!level) {
            Log::Error("Invalid wheel type in chain: {}", name);
            break;
        }
        // Compares addresses, not text, so a name that occurs twice counts as last only at its
        // final place. This needs `name` to stay a reference into the chain.
        const bool isLast = &name == &chain.back();
        WheelView& wheel = *level->wheel;
        canPlayAudio = true;
        // After the exchange, `previous` holds the wheel now on show. It is therefore null after
        // the loop only if none was brought up, and an unknown name later in the chain still
        // closes the panel.
        co_await BringUp(level, std::exchange(previous, level));
        const int target = isLast ? wheel.FindTargetIndex(bonus) : wheel.FindLevelUpIndex();
        co_await wheel.StopWheel(target);
        canPlayAudio = false;

        audio->Play("wheel_win");
        centerShine->GetNode().SetActive(true);
        centerShine->StartAnimation();
        co_await wheel.PlayWinHighlight(target);
        co_await centerShine->UntilDone();
        co_await Wait(isLast ? 2 : 0.5f);
    }
    if (previous) co_await ResetWheelsPanel();
}

Routine WheelController::BringUp(const Level* level, const Level* previous) {
    Node& node = level->wheel->GetNode();
    // The first wheel starts opaque because the whole panel fades in around it. Later ones fade in
    // over the wheel before them, which is hidden only once it is covered.
    SetGroupAlpha(node, previous ? 0 : 1);
    node.SetActive(true);
    level->wheel->ResetRotation();
    level->wheel->SpinTheWheel();
    for (const Level& any : levels) Tweens::Fade(any.screenWheel->GetNode(), &any == level ? 0 : 1, wheelFadeSeconds);
    if (previous) {
        co_await Tweens::Fade(node, 1, wheelFadeSeconds);
        // When the chain names the same wheel twice in a row, hiding the previous one would hide
        // the wheel about to be played.
        if (previous != level) previous->wheel->GetNode().SetActive(false);
    } else {
        panel->SetActive(true);
        Tweens::Fade(*panel, 1, wheelFadeSeconds);
        Tweens::Fade(*gameTitle, 0, wheelFadeSeconds);
    }
    InARowImage->SetSprite("wheel-heading/" + level->name);
}

Routine WheelController::ResetWheelsPanel() {
    for (const Level& level : levels) Tweens::Fade(level.screenWheel->GetNode(), 1, wheelFadeSeconds);
    Tweens::Fade(*gameTitle, 1, wheelFadeSeconds);
    co_await Tweens::Fade(*panel, 0, wheelFadeSeconds);
    // The wheels are put back only after the fade, so their jump to the start position is not
    // seen.
    panel->SetActive(false);
    for (const Level& level : levels) {
        level.wheel->ResetRotation();
        level.wheel->GetNode().SetActive(false);
    }
}

} // namespace Platform::Games::SL_PEXU
