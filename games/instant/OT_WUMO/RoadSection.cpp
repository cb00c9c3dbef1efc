/*
 * Runs one lane's scenery: a timer starts a car, the car drives from top to bottom, and its
 * arrival sets the next timer. Stopping the traffic cancels the timer and hurries away a car
 * already on the road; closing the lane also lowers the barrier. Showing or resetting the lane
 * starts the cycle again, and hiding it ends the cycle.
 */
#include "RoadSection.h"

namespace Platform::Games::OT_WUMO {
namespace {

constexpr std::array carSpeeds{900, 1200, 1500, 1900};
constexpr float barricadingStop = 290;
constexpr Vec2 coverAt{0, -50};

} // namespace

void PickCarLook(Image& car) {
    const std::vector<Sprite> looks = Assets::GetSprites("car");
    car.SetSprite(Random::Pick(looks));
}

RoadSection& RoadSection::Build(Node& road, float x) {
    Node& node = Group(road, "Lane", {.at = {x, 0}, .size = {width, 0}});
    // Hidden before the component is added, so that traffic waits until the lane is shown and its
    // parts exist.
    node.SetActive(false);
    RoadSection& lane = node.Add<RoadSection>();
    Picture(node, "Asphalt", {.size = {width + 1, 1800}, .sprite = "lane", .fit = Fit::Stretch});
    lane.manholeCover = Picture(node, "Cover", {.at = coverAt, .sprite = "cover"}).GetNode();
    lane.multiplyerTxt =
        Text(*lane.manholeCover, "Multiplier",
             {.size = {140, 64},
              .style = TextStyle{.font = Font::Display, .size = 52, .minSize = 20, .outline = {0.08f, Rgb(0x15171f)}}});
    lane.GoldenmanholeCover = Picture(node, "GoldenCover", {.at = coverAt, .sprite = "golden-cover"}).GetNode();
    lane.GoldenmanholeCover->SetActive(false);
    lane.randomCar = Picture(node, "Car", {.sprite = "car/0"});
    lane.randomCar->GetNode().SetActive(false);
    lane.barricading = Picture(node, "Barrier", {.at = {0, carStart}, .sprite = "barrier"}).GetNode();
    return lane;
}

void RoadSection::SetMultiplyerData(double multiplier) { multiplyerTxt->SetText(FormatNumber(multiplier)); }

void RoadSection::OnDisable() {
    nextCar.Cancel();
    carTween.Kill();
    // A killed tween does not reach its completion step, so the car is hidden here.
    if (randomCar) randomCar->GetNode().SetActive(false);
}

void RoadSection::ScheduleCar() {
    canSpawn = true;
    nextCar.Cancel();
    nextCar = After(this, Random::Range(3.0f, 8.0f), [this] { StartCar(); }, TimeBase::Real);
}

void RoadSection::StartCar() {
    if (carTween) return;
    PickCarLook(*randomCar);
    randomCar->GetNode().SetY(carStart);
    randomCar->GetNode().SetActive(true);
    // The distance is 1840, so a trip takes from about 0.97 seconds at speed 1900 to 2.04 at 900.
    DriveOff(2 * carStart / float(Random::Pick(carSpeeds)));
}

void RoadSection::DriveOff(float seconds) {
    carTween.Kill();
    carTween = Tweens::MoveY(randomCar->GetNode(), -carStart, seconds).SetEase(Ease::Linear).OnComplete([this] {
        randomCar->GetNode().SetActive(false);
        if (canSpawn) ScheduleCar();
    });
}

void RoadSection::StopAnimation() {
    StopAnimationDie();
    Tweens::MoveY(*barricading, barricadingStop, 0.5f).SetEase(Ease::OutQuad);
}

void RoadSection::StopAnimationDie() {
    nextCar.Cancel();
    canSpawn = false;
    // A car under way covers what remains of the road in a quarter of a second; with canSpawn off,
    // its arrival schedules no other.
    if (carTween) DriveOff(0.25f);
}

void RoadSection::ShowGoldenCover() {
    manholeCover->SetActive(false);
    GoldenmanholeCover->SetActive(true);
    // Turned edge-on first, so that the cover swings into view.
    GoldenmanholeCover->SetTilt({0, 90});
    Tweens::Tilt(*GoldenmanholeCover, {0, 0}, 0.4f).SetEase(Ease::OutBack);
}

void RoadSection::Reset() {
    // A barrier still coming down would otherwise overwrite the position set next.
    Tweens::Kill(*barricading);
    barricading->SetY(carStart);
    GoldenmanholeCover->SetActive(false);
    manholeCover->SetActive(true);
    // Hidden lanes get their timer from OnEnable instead, once they are shown.
    if (GetNode().IsActive()) ScheduleCar();
}

} // namespace Platform::Games::OT_WUMO
