/*
 * Builds the prize wheel's screen and wraps the kit's wheel, which does the turning and the
 * stopping. Build puts both components on one holder node and gives the outer a reference to the
 * inner. StartBonus waits for the inner wheel's routine and then runs `done`, which is how control
 * returns to the slot.
 */
#include "BonusWheel.h"

namespace Platform::Games::SL_FAXU {
namespace {

const auto wheelInfo = Reflect<BonusController>("Platform.Games.SL_FAXU", "BonusController")
                           .Method("StartBonus", &BonusController::StartBonus)
                           .Field("SegmentAtPointer", &BonusController::SegmentAtPointer);

} // namespace

BonusController::BonusController(LineSlot::BonusController& wheel, Node& face, std::function<void()> done)
    : wheel(wheel), Wheel_Transform(face), done(std::move(done)) {}

BonusController& BonusController::Build(Node& parent, AudioController& audio, std::function<void()> done) {
    Node& holder = Group(parent, "WheelBonus");
    Node& screen = Group(holder, "BonusPanel");
    Backdrop(screen, "Shade").Add<PointerEvents>();
    Title(screen, "Heading", {.at = {0, 440}, .size = {1100, 100}, .text = "THE ALCHEMIST'S WHEEL", .fontSize = 72});
    // Upright prizes in the title's type, and the pointer 10 beyond the rim at the top.
    TextStyle prize = ThemeOf(screen).title;
    // `prize` is a copy, so the smaller size leaves the theme's own title style as it was.
    prize.size = 40;
    WheelScreen parts{.screen = screen,
                      .face = BuildWheelFace(screen, {0, -20}, {.sliceCount = segments},
                                             {.diameter = 720,
                                              .labelRadius = 240,
                                              .labelSize = {180, 90},
                                              .labelTurn = 0,
                                              .style = prize,
                                              .pointerSize = {110, 110},
                                              .pointerOverlap = -10}),
                      .reach = 310};
    parts.spin = TextButton(screen, "WheelSpin", {.at = {0, -440}, .size = {320, 100}, .text = "SPIN"});

    Node& panel = Group(screen, "PopupPanel");
    parts.outcome = panel;
    parts.win = Picture(panel, "Win", {.size = {640, 320}, .sprite = "sign/win"}).GetNode();
    parts.lose = Picture(panel, "Lose", {.size = {640, 320}, .sprite = "sign/lose"}).GetNode();
    // Taken before `parts` is moved into the kit's wheel below; the outer controller needs this
    // node to read the turn.
    Node& face = *parts.face.wheel;
    // A turn from 359 degrees to 0 in each second.
    LineSlot::BonusController& wheel = holder.Add<LineSlot::BonusController>(
        audio, std::move(parts), BonusWheelOptions{.slices = segments, .degreesPerSecond = 359, .leastTurn = 2});
    // One value for each of the 8 segments, so a change to `segments` needs a change to this list.
    wheel.PopulateWheel({-1, 5, 10, 25, -1, 50, 15, 100}, 1);
    return holder.Add<BonusController>(wheel, face, std::move(done));
}

void BonusController::StartBonus(int stop) {
    // A start during an earlier one drops the old routine, so `done` isn't run for both.
    playing.Stop();
    playing = StartRoutine(AsRoutine([this, stop]() -> Routine {
        co_await wheel->StartBonus(stop, 0, false);
        if (done) done();
    }));
}

// Worked out from the face's present rotation at each call, so it also gives an answer while the
// wheel is still turning.
int BonusController::SegmentAtPointer() const { return SliceUnderPointer(Wheel_Transform->Rotation(), segments); }

} // namespace Platform::Games::SL_FAXU
