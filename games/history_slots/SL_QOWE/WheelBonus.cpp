/*
 * Plays the wheel bonus from its intro to the shown award. The constructor builds both wheels, the
 * texts and the swipe area once; each Play then calls Setup to fill in the values, waits for the
 * swipe, and turns the main wheel to a segment that matches the server's result. A multiplier
 * result goes on to the mini wheel. The server settles the outcome, and the code here only picks
 * which of several equal segments to stop at. The pointer handlers and Play meet in spinTriggered,
 * which Setup clears and a swipe sets.
 */
#include "WheelBonus.h"

namespace Platform::Games::SL_QOWE {
namespace {

using Kind = WheelBonus::Kind;

/// The main wheel's twelve segments, clockwise from the top.
const std::vector<WheelBonus::Segment>& Layout() {
    // The place in this list is the slice's index on the wheel and the index of its label, so the
    // order here decides where a result stops.
    static const std::vector<WheelBonus::Segment> layout = {
        {Kind::Credits}, {Kind::MultiplierWheel}, {Kind::Credits}, {Kind::FreeGames, "drumOn"},
        {Kind::Credits}, {Kind::MultiplierWheel}, {Kind::Credits}, {Kind::FreeGames, "velvetRogue"},
        {Kind::Credits}, {Kind::MultiplierWheel}, {Kind::Credits}, {Kind::Credits},
    };
    return layout;
}

constexpr int miniSegments = 8;

// Credits show their value, so the text is right only after Setup has assigned it.
std::string SegmentText(const WheelBonus::Segment& segment) {
    switch (segment.kind) {
    case Kind::FreeGames: return segment.featureName == "drumOn" ? "DRUM\nON" : "VELVET\nROGUE";
    case Kind::MultiplierWheel: return "MINI\nWHEEL";
    default: return FormatNumber(segment.assignedValue);
    }
}

} // namespace

WheelBonus::WheelBonus(const Slot::Client& client) : client(client) {
    // The intro lies under the panel, which covers it as it shows.
    Image& intro = Picture(*client.celebrations, "WheelStart", {.size = {640, 640}, .sprite = "emblem"});
    intro.raycastTarget = false;
    intro.GetNode().SetActive(false);
    wheelStartAnimation = ImageAnimation::On(intro, Frames::Named("wheel-start"), false);
    wheelBonusPanel = Group(*client.celebrations, "WheelBonusPanel");
    Backdrop(*wheelBonusPanel, "Shade", {.color = Color::Black.WithAlpha(0.75f)});
    Node& stand = client.layout->Arrange(wheelBonusPanel->AddChild("Stand", {.size = {1000, 1000}}), {.scale = 0.95f},
                                         {.scale = 1});
    title = Picture(stand, "Title", {.at = {0, 470}, .size = {760, 140}, .sprite = "wheel-title"}).GetNode();

    // The slice count comes from the layout itself, so wheel, labels and segments agree in number.
    const WheelOptions main{
        .sliceCount = int(Layout().size()), .spinDuration = 5, .extraSpins = 4, .keepsTargetBehind = true};
    const WheelFace face = BuildWheelFace(stand, {0, -20}, main, {.diameter = 820, .labelSize = {170, 100}});
    mainWheel = face.wheel->Add<AngleWheel>(main);
    labels = face.labels;

    const WheelOptions mini{.sliceCount = miniSegments, .spinDuration = 5, .extraSpins = 4, .keepsTargetBehind = true};
    miniWheelNode = stand.AddChild("MiniWheel", {.at = {0, -20}});
    const WheelFace inner = BuildWheelFace(*miniWheelNode, {}, mini,
                                           {.picture = "mini-wheel",
                                            .diameter = 380,
                                            .labelRadius = 128,
                                            .labelSize = {80, 56},
                                            .style = {.font = Font::Display, .size = 40, .outline = {0.1f}},
                                            .pointerSize = {60, 70}});
    miniWheel = inner.wheel->Add<AngleWheel>(mini);
    for (int index = 0; index < miniSegments; ++index) inner.labels[index]->SetText("");
    // Eight zeros, so the mini wheel's target search can read every slot whatever the
    // configuration gives.
    miniValues.assign(miniSegments, 0);
    miniWheelArrow = inner.pointer;
    // Play requires this group to set the mini wheel transparent and fade it in.
    miniWheelNode->Add<CanvasGroup>();
    // The mini wheel's labels follow the main wheel's twelve in one list, so mini slot 3 is
    // labels[12 + 3]. Setup relies on that order.
    labels.insert(labels.end(), inner.labels.begin(), inner.labels.end());
    // Makes a hidden picture with an animation on it. It borrows the stand by reference and is
    // used only within this constructor.
    const auto once = [&stand](std::string name, std::string sprite, Vec2 size, std::string_view frames) {
        Image& picture = Picture(stand, name, {.at = {0, -20}, .size = size, .sprite = sprite});
        picture.raycastTarget = false;
        picture.GetNode().SetActive(false);
        return Ref<ImageAnimation>(ImageAnimation::On(picture, Frames::Named(frames), false));
    };
    sparkleAnimObj = once("Sparkle", "fireworks", {1000, 640}, "wheel-sparkle");
    miniWheelStartAnim = once("MiniWheelStart", "mini-wheel-title", {640, 160}, "mini-wheel-start");

    // Beside the wheel, which reaches down to the controls.
    constexpr Vec2 amountAt{700, -20};
    // Both texts share one place. Setup blanks the two, and a result fills at most one.
    winAmountText = Title(stand, "WinAmount", {.at = amountAt, .size = {380, 110}, .fontSize = 96});
    freeSpinCountText = Title(stand, "FreeSpinCount", {.at = amountAt, .size = {380, 110}, .fontSize = 96});

    // The hint stands where the amount will once the wheel has stopped, so that it reads over none of the bar's
    // figures.
    instruction = Text(stand, "Instruction",
                       {.at = amountAt,
                        .size = {380, 180},
                        .text = "SWIPE DOWN TO SPIN THE WHEEL",
                        .fontSize = 44,
                        .font = Font::Display,
                        .wrap = true})
                      .GetNode();
    swipeArea = ButtonArea(*wheelBonusPanel, "SwipeArea").GetNode();
    // The handlers only record the swipe; the spin itself is started by Play, which watches the
    // flag.
    PointerEvents& pointer = swipeArea->Add<PointerEvents>();
    pointer.onBeginDrag.Add(this, [this](const PointerEvent&) {
        Log::Info("[SwipeHandler] Drag started");
        swipeDetected = false;
    });
    pointer.onDrag.Add(this, [this](const PointerEvent& event) {
        // In a tall window the interface is turned a quarter clockwise, and its down runs to the screen's left.
        const bool turned = this->client.orientation->CurrentMode() == OrientationMode::DesktopPortrait;
        // Press minus current position grows as the pointer moves down or left: from y 500 to y
        // 380 gives 120, which is then held against minSwipeDistance.
        const Vec2 moved = event.pressPosition - event.position;
        // One drag counts once, however many move events follow after the distance has been
        // passed.
        if (swipeDetected || (turned ? moved.x : moved.y) <= minSwipeDistance) return;
        swipeDetected = true;
        Log::Info("[SwipeHandler] Swipe down detected");
        // The first swipe takes away the area and the hint, so the wheel is set off once for each
        // Setup.
        if (!spinTriggered) {
            spinTriggered = true;
            swipeArea->SetActive(false);
            instruction->SetActive(false);
        }
    });
    pointer.onEndDrag.Add(this, [this](const PointerEvent&) { swipeDetected = false; });
    wheelBonusPanel->SetActive(false);
}

/// Credit and multiplier segments take the configuration's values in turn; free-game segments their count.
void WheelBonus::Setup(const WheelBonusConfig& config) {
    // A fresh copy of the layout, so no values of an earlier bonus remain in the segments.
    segments = Layout();
    std::vector<double> credits, multipliers;
    for (const WheelSegment& entry : config.wheelSegments) {
        if (entry.type == "credits") credits.push_back(entry.value);
        if (entry.type == "multiplierWheel") multipliers.push_back(entry.value);
    }
    std::size_t credit = 0, multiplier = 0;
    // The remainder starts a short list over again: with credits 5, 10 and 20, the seven credit
    // segments get 5, 10, 20, 5, 10, 20, 5. An empty list is tested first, as a remainder by zero
    // is undefined.
    for (Segment& segment : segments) {
        if (segment.kind == Kind::Credits && !credits.empty())
            segment.assignedValue = credits[credit++ % credits.size()];
        if (segment.kind == Kind::MultiplierWheel && !multipliers.empty())
            segment.assignedValue = multipliers[multiplier++ % multipliers.size()];
        if (segment.kind == Kind::FreeGames)
            for (const WheelSegment& entry : config.wheelSegments)
                if (entry.type == "freeGames" && entry.feature == segment.featureName) {
                    // The first entry of the same feature decides, and one without a count gives
                    // 0.
                    segment.assignedValue = entry.count.value_or(0);
                    break;
                }
    }
    for (std::size_t index = 0; index < segments.size(); ++index) labels[index]->SetText(SegmentText(segments[index]));
    // Configured multipliers beyond the eighth have no slot and are passed over.
    for (int index = 0; index < miniSegments; ++index)
        if (index < int(config.multiplierWheelSegments.size())) {
            miniValues[index] = config.multiplierWheelSegments[index];
            labels[segments.size() + index]->SetText(fmt::format("x{}", config.multiplierWheelSegments[index]));
        }
    winAmountText->SetText("");
    freeSpinCountText->SetText("");
    miniWheelNode->SetActive(false);
    miniWheelStartAnim->GetNode().SetActive(false);
    sparkleAnimObj->GetNode().SetActive(false);
    // Must be cleared before Play waits on it, or the swipe of the last bonus would spin this one.
    spinTriggered = false;
    swipeArea->SetActive(true);
    instruction->SetActive(true);
}

// Collects every segment of the result's kind that fits and picks one at random. With the credits
// 5, 10, 20 taken in turn, a result of 5 fits segments 0, 6 and 11. Any type other than the two
// named ones is looked for among the credits.
int WheelBonus::FindMainWheelTargetIndex(const WheelBonusResultDetail& result) const {
    const Kind kind = result.type == "freeGames"         ? Kind::FreeGames
                      : result.type == "multiplierWheel" ? Kind::MultiplierWheel
                                                         : Kind::Credits;
    std::vector<int> candidates;
    for (int index = 0; index < int(segments.size()); ++index) {
        const Segment& segment = segments[index];
        if (segment.kind != kind) continue;
        // Values are doubles, so they match within 0.01 and not by strict equality. Free games
        // match by feature, whatever their count.
        const bool matches = kind == Kind::FreeGames ? segment.featureName == result.feature
                                                     : std::abs(segment.assignedValue - result.value) < 0.01;
        if (matches) candidates.push_back(index);
    }
    // The caller must test for -1 before it uses the index.
    if (candidates.empty()) {
        Log::Error("[WheelBonusPanel] No segment found matching type {0} value {1}", result.type, result.value);
        return -1;
    }
    return candidates[Random::Range(0, int(candidates.size()))];
}

// Equal multipliers share the chance as on the main wheel. Without a multiplier, or without a
// match, slot 0 is the target, so the result is a valid index in every case.
int WheelBonus::FindMiniWheelTargetIndex(std::optional<int> multiplier) const {
    if (!multiplier) return 0;
    std::vector<int> candidates;
    for (int index = 0; index < miniSegments; ++index)
        if (std::abs(miniValues[index] - *multiplier) < 0.01) candidates.push_back(index);
    return candidates.empty() ? 0 : candidates[Random::Range(0, int(candidates.size()))];
}

// Logs the wheel's angle before and after the turn, with the parent's scale and rotation. A wheel
// without a parent is logged with scale 1 and rotation 0.
Routine WheelBonus::SpinAndTell(AngleWheel& wheel, int slice) {
    const Node& node = wheel.GetNode();
    const Node* parent = node.Parent();
    Log::Info("[WheelBonusPanel] Spin of {0} to {1}: landscape {2}, parent scale {3:.2f} rotation {4:.1f}, wheel at "
              "{5:.1f}",
              node.Name(), slice, client.orientation->CurrentMode() == OrientationMode::Landscape,
              parent ? parent->Scale().x : 1, parent ? parent->Rotation() : 0, node.Rotation());
    co_await wheel.SpinToIndex(slice);
    Log::Info("[WheelBonusPanel] {0} reached {1:.1f}", node.Name(), node.Rotation());
}

// Both arguments are references that are read again after long waits, so the caller must keep them
// alive until the routine ends.
Routine WheelBonus::Play(const WheelBonusConfig& config, const ServerWheelBonusResult& outcome) {
    Setup(config);
    // A copy of the reference, which the wait below holds for itself and can test if the animation
    // goes away meanwhile.
    const Ref<ImageAnimation> intro = wheelStartAnimation;
    intro->GetNode().SetActive(true);
    client.audio->Play("wheel-start");
    intro->StartAnimation();
    co_await Wait(1.5f);
    // The panel comes up 1.5 seconds into the intro, while that may still be playing beneath it.
    wheelBonusPanel->SetActive(true);
    // The wheel's title takes the logo's place: the logo would show through the title and its shade.
    client.logo->SetActive(false);
    PopIn(*title);
    co_await WaitUntil([intro] { return !intro || !intro->IsPlaying(); }, 6);
    if (intro) intro->GetNode().SetActive(false);
    co_await Wait(0.5f);
    client.audio->Play("wheel-music");
    // There is no time limit here: the player has to swipe. A swipe made since the panel appeared
    // already counts, and the wait then ends at once.
    co_await WaitUntil([this] { return spinTriggered; });

    const int target = FindMainWheelTargetIndex(outcome.result);
    if (target < 0) {
        Log::Error("Could not find matching segment on main wheel!");
        co_return;
    }
    co_await SpinAndTell(*mainWheel, target);
    co_await Wait(0.5f);
    // Takes its reference by value and captures nothing, so the routine owns all it needs while it
    // waits. It leaves the picture showing: the title is hidden just after, the sparkle by the
    // next Setup.
    const auto playOnce = [](Ref<ImageAnimation> animation) -> Routine {
        animation->GetNode().SetActive(true);
        animation->StartAnimation();
        co_await WaitUntil([animation] { return !animation || !animation->IsPlaying(); });
    };
    if (outcome.result.type == "multiplierWheel") {
        // The multiplier is announced before the mini wheel fades in; its pointer comes once it stands.
        client.audio->Play("multiplier");
        co_await playOnce(miniWheelStartAnim);
        miniWheelStartAnim->GetNode().SetActive(false);
        co_await Wait(0.5f);
        Node& mini = *miniWheelNode;
        // Made transparent before it is activated, or the wheel would be seen in full before the
        // fade.
        mini.Require<CanvasGroup>().alpha = 0;
        miniWheelArrow->SetActive(false);
        mini.SetActive(true);
        co_await Tweens::Fade(mini, 1, 1).SetEase(Ease::InOutSine);
        miniWheelArrow->SetActive(true);
        co_await Wait(1);
        client.audio->Play("inner-wheel");
        co_await SpinAndTell(*miniWheel, FindMiniWheelTargetIndex(outcome.multiplierResult));
        client.audio->Play("sparkle");
        co_await Wait(0.5f);
    } else {
        client.audio->Play("sparkle");
        co_await playOnce(sparkleAnimObj);
    }
    // The free games' count and the credit award exclude each other. A multiplier result shows the
    // final award and not the multiplier, and a missing count leaves the text blank.
    if (outcome.result.type == "freeGames")
        freeSpinCountText->SetText(outcome.result.count ? fmt::format("{0} ", *outcome.result.count) : " ");
    else if (outcome.result.type == "credits" || outcome.result.type == "multiplierWheel")
        winAmountText->SetText(FormatNumber(outcome.creditAward));
    co_await Wait(1.5f);
}

} // namespace Platform::Games::SL_QOWE
