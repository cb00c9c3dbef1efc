/*
 * Lays out a strip of pictures inside a masked window and moves it by tweening its height.
 * Turning, landing and resting share one tween, and whichever starts kills the one before, so two
 * motions never pull at the strip together. A counter of finished passes lets a routine wait for
 * the loop to come round.
 */
#include "kit/slot_manager/StripWindow.h"

namespace Kit::Managed {

StripWindow& StripWindow::Build(Node& parent, std::string name, Vec2 at, StripWindowOptions options) {
    Node& window = Group(parent, std::move(name), {.at = at, .size = options.size});
    window.Add<RectMask>();
    return window.Add<StripWindow>(window, std::move(options));
}

StripWindow::StripWindow(Node& window, StripWindowOptions chosen) : options(std::move(chosen)) {
    strip = window.AddChild("Strip", {.at = {0, options.rest}});
    // At rest the results stand around the window's centre, the fillers beyond them on either side.
    const float top = -options.rest + float(options.results - 1) / 2 * options.pitch;
    const auto place = [this](std::string name, float y) -> Image& {
        return Picture(*strip, std::move(name), {.at = {0, y}, .size = options.picture, .sprite = options.sprite});
    };
    // Three results at a pitch of 150 with rest at -250 put top at 400, so the first shows at 400
    // - 250 = 150 in the window, the others at 0 and -150.
    for (int index = 0; index < options.results; ++index)
        results.emplace_back(place(options.resultName(index), top - float(index) * options.pitch));
    for (int index = 0; index < options.fillersAbove; ++index)
        fillers.emplace_back(place(options.fillerName(index), top + float(index + 1) * options.pitch));
    const float bottom = top - float(options.results - 1) * options.pitch;
    for (int index = 0; index < options.fillersBelow; ++index)
        fillers.emplace_back(
            place(options.fillerName(options.fillersAbove + index), bottom - float(index + 1) * options.pitch));
}

void StripWindow::Turn() {
    motion.Kill();
    strip->SetY(options.loopFrom);
    motion = Tweens::MoveY(*strip, options.loopTo, options.loopDuration)
                 .SetEase(options.loopEase)
                 .SetLoops(Tween::endless, Loop::Restart)
                 .OnLoop([this] { ++passes; });
}

Routine StripWindow::EndPass() const {
    if (!motion.IsActive()) co_return;
    // The count is taken as the wait begins. A landing counts no pass, so if one replaces the loop
    // meanwhile, the wait lasts until it has settled.
    co_await WaitUntil([this, before = passes] { return passes != before || !motion.IsActive(); });
}

void StripWindow::Land() {
    motion.Kill();
    strip->SetY(options.settleFrom);
    motion = Tweens::MoveY(*strip, options.rest, options.settleDuration).SetEase(options.settleEase);
}

void StripWindow::Rest() {
    motion.Kill();
    strip->SetY(options.rest);
}

} // namespace Kit::Managed
