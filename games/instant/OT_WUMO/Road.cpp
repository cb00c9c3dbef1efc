/*
 * Animates a crossing whose outcome is decided elsewhere, in steps of one lane width. After the
 * first hop the road moves left under a character who stays in place; once the finish enters the
 * stop trigger, a flag makes the character move instead. ActivatePaytable lays out the lanes, and
 * the routines for a jump, a crash and a win play one result each. They share currentRoad, which
 * JumpHopper alone advances, and Reset must run before another round.
 */
#include "Road.h"

#include "kit/arcade/Widgets.h"

namespace Platform::Games::OT_WUMO {
namespace {

constexpr float roadStart = -1170;
/// Along the road, where the first lane begins.
constexpr float kerbEnd = 580;
constexpr float roadHeight = 1800;
constexpr float lawnWidth = 1400;
// The middle of the first lane while the road is at rest: -1170 + 580 + 125 = -465. The waiting
// position is one lane to the left, at -715.
constexpr Vec2 jumpPosHopper{roadStart + kerbEnd + RoadSection::width / 2, 96};
constexpr Vec2 startPosHopper = jumpPosHopper - Vec2(RoadSection::width, 0);
/// From the beginning of the finish section.
constexpr float winPosHopper = 290;
/// The road stops once the finish has come this far left.
constexpr float stopTriggerEdge = 450;
constexpr std::size_t maxLanes = 200;

// The parts extend to the right of the edge, and a side of -1 mirrors them to its left.
void BuildVerge(Node& parent, float edge, float side) {
    Node& verge = Group(parent, "Verge", {.at = {edge, 0}});
    verge.SetScale({side, 1});
    Panel(verge, "Lawn",
          {.at = {lawnWidth, 0}, .size = {2 * lawnWidth, roadHeight}, .fill = Assets::GetColor("grass")});
    Picture(verge, "Pavement", {.at = {400, 0}, .size = {800, roadHeight}, .sprite = "verge", .fit = Fit::Stretch});
}

} // namespace

Road& Road::Build(Node& parent, GameAudio& audio) {
    Node& node = Group(parent, "Road", {.at = {0, 30}});
    node.Add<PhysicsWorld>();
    Road& road = node.Add<Road>();
    road.audio = audio;
    road.MovableRoad = Group(node, "MovableRoad", {.at = {roadStart, 0}});
    BuildVerge(*road.MovableRoad, kerbEnd, -1);
    road.BuildFinish();

    // The area spans -1550 to 450, and the finish's collider begins at its section's left edge, so
    // contact comes when that edge reaches 450. With 20 lanes the edge passes from 660 to 410
    // during the sixteenth road move; that move still completes, and the remaining lanes are
    // walked.
    Node& trigger = Group(node, "StopTrigger", {.at = {stopTriggerEdge - 1000, 0}, .size = {2000, 100}});
    trigger.Add<Collider>(ColliderOptions{.isTrigger = true}).onTriggerEnter.Add(&road, [&road] {
        Log::Info("Triggered ****************");
        road.roadMoveLimit = true;
    });

    road.hopper = Group(node, "Hopper", {.at = startPosHopper, .size = Vec2(200)});
    road.hopperAnimator = road.hopper->Add<RigGraphic>(Assets::GetRig("hopper"), "idle");
    // The return to idle and the start of the ribbon hang on events in the rig's animations, so
    // these names must match the rig's.
    road.hopperAnimator->onEvent.Add(&road, [&road](const std::string& event) {
        if (event == "JumpAnimationComplete") road.hopperAnimator->Play("idle", true);
        if (event == "ribbonAnimation") road.ribbon->StartAnimation();
    });
    road.sparks = BuildSparks(*road.hopper, {}, {120, 120});
    road.feathers = road.hopper->AddChild("Feathers")
                        .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("feather")},
                                                        .burst = 16,
                                                        .life = {1.2f, 2.2f},
                                                        .speed = {250, 700},
                                                        .drag = 2.5f,
                                                        .size = {36, 60},
                                                        .rotation = {0, 360},
                                                        .spin = {-140, 140},
                                                        .playOnEnable = false});
    road.car = Picture(node, "HittingCar", {.sprite = "car/0"});
    road.car->GetNode().SetActive(false);
    return road;
}

void Road::BuildFinish() {
    RoadEndSection = Group(*MovableRoad, "Finish", {.at = {kerbEnd + 2500, 0}});
    RoadEndSection->Add<Collider>(ColliderOptions{.size = {20, 20}, .offset = {10, 0}});
    BuildVerge(*RoadEndSection, 0, 1);
    Picture(*RoadEndSection, "Line", {.at = {50, 0}, .size = {60, roadHeight}, .sprite = "chequers", .fit = Fit::Tile});
    Picture(*RoadEndSection, "Trophy", {.at = {winPosHopper + 20, -110}, .sprite = "trophy"});
    Image& tape = Picture(*RoadEndSection, "Ribbon", {.at = {190, 70}, .sprite = "ribbon/0"});
    ribbon = tape.GetNode().Add<ImageAnimation>();
    ribbon->SetSequence("ribbon");
    ribbon->doLoopAnimation = false;
}

// Lanes are kept and reused: a shorter table hides the surplus, a longer one adds what is lacking,
// up to 200. With 20 multipliers the finish goes to 580 + 20 * 250 = 5580.
void Road::ActivatePaytable(const std::vector<double>& multipliers) {
    const std::size_t count = std::min(multipliers.size(), maxLanes);
    const auto leftEdge = [](std::size_t lane) { return kerbEnd + float(lane) * RoadSection::width; };
    while (RoadSectionList.size() < count)
        RoadSectionList.emplace_back(
            RoadSection::Build(*MovableRoad, leftEdge(RoadSectionList.size()) + RoadSection::width / 2));
    for (std::size_t index = 0; index < RoadSectionList.size(); ++index) {
        RoadSectionList[index]->GetNode().SetActive(index < count);
        if (index < count) RoadSectionList[index]->SetMultiplyerData(multipliers[index]);
    }
    RoadEndSection->SetX(leftEdge(count));
    RoadEndSection->SetAsLastSibling();
}

RoadSection* Road::Lane(int index) const {
    return index >= 0 && index < int(RoadSectionList.size()) ? RoadSectionList[std::size_t(index)].Get() : nullptr;
}

void Road::MoveRoad() {
    // Completing a move still under way keeps positions at whole lane widths; otherwise the
    // relative move would start from a point between lanes.
    roadTween.Kill(true);
    hopperTween.Kill(true);
    if (roadMoveLimit) hopperTween = Tweens::MoveBy(*hopper, {RoadSection::width, 0}, 0.3f);
    else roadTween = Tweens::MoveBy(*MovableRoad, {-RoadSection::width, 0}, 0.3f);
}

void Road::GildLaneBehind() {
    // JumpHopper has already counted the new lane, so after the step onto lane 3 currentRoad is 4
    // and lane 2 is gilded. Early steps give a negative index, for which Lane returns null.
    if (RoadSection* lane = Lane(currentRoad - 2)) lane->ShowGoldenCover();
}

Routine Road::JumpHopper() {
    Log::Info("jump hopper");
    if (currentRoad == 0) Log::Info("first jump");
    audio->Play("go");
    hopperAnimator->Play("jump");
    if (RoadSection* lane = Lane(currentRoad)) lane->StopAnimation();
    if (currentRoad++ == 0) hopperTween = Tweens::Move(*hopper, jumpPosHopper, 0.35f);
    else MoveRoad();
    GildLaneBehind();
    co_await Wait(0.45);
}

// The barrier stays up so that the car can come through. On a first step the road moves too: lane
// 0 slides from -465 to -715, where the character waits.
Routine Road::Die() {
    if (RoadSection* lane = Lane(currentRoad)) lane->StopAnimationDie();
    hopperAnimator->Play("jump");
    MoveRoad();
    GildLaneBehind();
    co_await Wait(0.5);

    audio->Play("crash");
    hopperAnimator->Play("die");
    feathers->Play();
    PickCarLook(*car);
    Node& hitting = car->GetNode();
    // Read after the wait, when the move of 0.3 seconds has ended, so the car comes down in the
    // character's column.
    hitting.SetPosition({hopper->Position().x, RoadSection::carStart});
    hitting.SetActive(true);
    Tweens::MoveY(hitting, -RoadSection::carStart, 0.25f).SetEase(Ease::Linear).OnComplete([&hitting] {
        hitting.SetActive(false);
    });
    co_await Wait(4);
}

Routine Road::Win() {
    hopperAnimator->Play("jump");
    MoveRoad();
    GildLaneBehind();
    co_await Wait(1);

    audio->Play("cashout");
    hopperAnimator->Play("win");
    sparks->Play();
    GildLaneBehind();
    // The character is not a child of the moving road, so the two offsets are added. The wait
    // above lets the road settle first.
    const float finish = MovableRoad->Position().x + RoadEndSection->Position().x;
    hopperTween = Tweens::MoveX(*hopper, finish + winPosHopper, 0.5f).SetEase(Ease::OutBack);
    co_await Wait(4);
}

void Road::Reset() {
    // The moves need no completing here, as the positions are set outright. The flag is cleared
    // below because the trigger only sets it.
    roadTween.Kill();
    hopperTween.Kill();
    MovableRoad->SetX(roadStart);
    hopper->SetPosition(startPosHopper);
    hopperAnimator->Play("idle", true);
    ribbon->StopAnimation();
    ribbon->RevertToInitialState();
    for (const Ref<RoadSection>& lane : RoadSectionList) lane->Reset();
    currentRoad = 0;
    roadMoveLimit = false;
}

} // namespace Platform::Games::OT_WUMO
