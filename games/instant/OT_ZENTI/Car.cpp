/*
 * Builds the car with its particles and moves it by tweens on its own node: it trembles on the
 * start line, settles back, then shrinks away toward the horizon. A round calls these steps in
 * that order and ends with ResetCar, which also puts the car back after a failure. The tremble is
 * endless, so StopAccelerateAnimation or ResetCar has to kill it. The exhausts burn on through the
 * drive, since only ResetCar stops them.
 */
#include "Car.h"

namespace Platform::Games::OT_ZENTI {

Car& Car::Build(Node& parent) {
    // The track is scaled so that the drive ends on the backdrop's horizon.
    Node& track = Group(parent, "Track", {.at = {0, 14}});
    // The positions below are in the track's own space: startPos.y of -138 lies at 14 - 138 * 1.5
    // = -193 outside it, and endPos.y of -10 at -1.
    track.SetScale(1.5f);
    auto& streaks = track.AddChild("Streaks").Add<Particles>(ParticleOptions{.rate = 70,
                                                                             .life = 1.1f,
                                                                             .area = {120, 20},
                                                                             .speed = {420, 900},
                                                                             .size = {3, 7},
                                                                             .endScale = 4,
                                                                             .colors = {Rgb(0x7df9ff), Rgb(0xff8ad8)},
                                                                             .fadeIn = 0.3f,
                                                                             .blend = Blend::Additive,
                                                                             .playOnEnable = false});
    Node& node = Picture(track, "Car", {.at = startPos, .size = {310, 0}, .sprite = "car"}).GetNode();
    Car& car = node.Add<Car>();
    car.streaks = streaks;
    // One exhaust on each side of the middle. They are children of the car, so they tilt, move and
    // shrink with it, while the streaks belong to the track and stay.
    for (const float x : {-52.0f, 52.0f})
        car.exhausts.emplace_back(node.AddChild("Exhaust", {.at = {x, -48}})
                                      .Add<Particles>(ParticleOptions{.rate = 60,
                                                                      .life = {0.2f, 0.4f},
                                                                      .direction = {245, 295},
                                                                      .speed = {50, 130},
                                                                      .size = {22, 34},
                                                                      .endScale = 1.8f,
                                                                      .colors = {Rgb(0x5ad7ff), Rgb(0xffa23a)},
                                                                      .blend = Blend::Additive,
                                                                      .playOnEnable = false}));
    return car;
}

void Car::StartAccelerateAnimation(float tilt) {
    ResetCar();
    // Each swing between 0 and the tilt takes 0.001 s, far less than a frame, so it shows as a
    // tremble and not as a sway.
    Tweens::Rotate(GetNode(), tilt, 0.001f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    Tweens::MoveY(GetNode(), startPos.y - 3, 0.2f).SetEase(Ease::OutSine);
    for (const Ref<Particles>& exhaust : exhausts) exhaust->Play();
    streaks->Play();
}

Routine Car::StopAccelerateAnimation() {
    // Without this the endless rotation would go on beside the sequence below and fight its turn
    // back to 0.
    Tweens::Kill(GetNode());
    streaks->Stop();
    co_await Tweens::Sequence(GetNode())
        .Append(Tweens::Move(GetNode(), startPos, 0.3f).SetEase(Ease::OutSine))
        .Join(Tweens::Rotate(GetNode(), 0, 0.2f).SetEase(Ease::OutSine));
}

// Leaves the car at endPos and almost without size; ResetCar brings it back for the next round.
Routine Car::MoveCarAnim() {
    co_await Tweens::Sequence(GetNode())
        .Append(Tweens::Move(GetNode(), endPos, 1.5f).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(GetNode(), 0.001f, 1.5f).SetEase(Ease::OutCubic));
}

void Car::ResetCar() {
    // Comes before the values are set, because a tween still running would overwrite them on its
    // next update.
    Tweens::Kill(GetNode());
    GetNode().SetPosition(startPos);
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    streaks->Stop();
    for (const Ref<Particles>& exhaust : exhausts) {
        exhaust->Stop();
        exhaust->Clear();
    }
}

} // namespace Platform::Games::OT_ZENTI
