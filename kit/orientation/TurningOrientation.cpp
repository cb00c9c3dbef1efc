/*
 * Works out how far the stage scales by width or by height for a window, and hands that match and
 * the quarter turn to the base class to tween.
 */
#include "kit/orientation/TurningOrientation.h"

namespace Kit {

float TurningOrientation::MatchFor(Vec2 window, Vec2 reference) {
    const Vec2 fits = window / reference;
    // Equal fits give log(1) = 0 as the divisor below, and every match then yields the same scale.
    if (std::abs(fits.y - fits.x) < 0.0001f) return 0.5f;
    const Vec2 wanted = window.x > window.y ? fits : Vec2(window.y, window.x) / reference;
    // The scale is fits.x^(1-m) * fits.y^m, solved for m: a 1000x2000 window on a 2000x1000 design
    // has fits 0.5 and 2, wants 1, and gives log 2 / log 4 = 0.5.
    return Clamp01(std::log(std::min(wanted.x, wanted.y) / fits.x) / std::log(fits.y / fits.x));
}

void TurningOrientation::ApplyMatch(int width, int height) {
    if (!options.applyingLog.empty())
        Log::Write(Log::Level::Info, fmt::format(fmt::runtime(options.applyingLog), width, height));
    const bool turned = width <= height && !(options.firstLayoutKeepsTurn && !HasApplied());
    // Upright in a window no wider than tall, the wide design fits whole by its width.
    const float match = turned || width > height ? MatchFor(Vec2(width, height), options.reference) : 0.0f;
    TweenTo(turned, match);
    LogApplied(width, height, match);
    if (tabletScale == 1) return;
    // The window's own shape decides, whatever size was given.
    const Vec2 window = Screen::Size();
    const float ratio = std::max(window.x / window.y, window.y / window.x);
    // 1024x768 is 1.33, so `tabletScale`; 1920x1080 is 1.78, so the stage goes back to 1.
    const float scale = ratio >= 1.3f && ratio <= 1.6f ? tabletScale : 1;
    scaleTween.Kill();
    scaleTween = Tweens::Scale(Stage(), scale, options.transitionDuration).SetEase(Ease::OutCubic);
    if (!options.scaleLog.empty())
        Log::Write(Log::Level::Info, fmt::format(fmt::runtime(options.scaleLog), match, scale));
}

} // namespace Kit
