/*
 * Takes window sizes as text, waits, and turns and scales a game's stage to suit them.
 * SwitchDisplay parses and delays a size, the derived form's ApplyMatch decides on turn and match,
 * and TweenTo carries both out. The stage's size is not tweened: CoverWindow recomputes it from
 * the canvas after each TweenTo and in each LateUpdate.
 */
#include "kit/orientation/Orientation.h"

namespace Kit {
namespace {

const auto info = Reflect<Orientation>("Kit", "OrientationChange")
                      .Method("SwitchDisplay", &Orientation::SwitchDisplay)
                      .Field("IsLandscapeOnly", &Orientation::IsLandscapeOnly)
                      .Field("IsPortraitOnly", &Orientation::IsPortraitOnly)
                      .Field("IsBothSupported", &Orientation::IsBothSupported);

} // namespace

std::optional<glm::ivec2> ParseSizeText(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    if (parts.size() != 2) return std::nullopt;
    // A part that is no number becomes 0 and fails the check below, so "abc,10" is rejected just
    // as "0,10" is.
    const glm::ivec2 size{ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Orientation::Orientation(Node& canvas, const OrientationOptions& options)
    : options(options), scaler(canvas.Require<CanvasScaler>()),
      UIWrapper(canvas.AddChild("Stage", {.size = options.reference})) {
    scaler->SetReferenceResolution(options.reference);
}

void Orientation::SwitchDisplay(std::string dimensions) {
    // This return comes before the cancel, so a waiting size survives an empty text. With
    // ignoresEmptyText alone the text is dropped only inside the delayed call, after it has
    // already cancelled the waiting size.
    if (dimensions.empty() && options.emptyTextKeepsPending) return;
    pendingSwitch.Cancel();
    const auto apply = [this, dimensions, size = ParseSizeText(dimensions)] {
        if (dimensions.empty() && options.ignoresEmptyText) return;
        if (!size) return WarnOfInvalidSize(dimensions);
        if (!options.receivedLog.empty())
            Log::Write(Log::Level::Info, fmt::format(fmt::runtime(options.receivedLog), size->x, size->y));
        ApplyMatch(size->x, size->y);
    };
    pendingSwitch = After(this, options.waitForRotation, apply, options.waitClock);
}

void Orientation::WarnOfInvalidSize(const std::string& dimensions) const {
    if (options.invalidFormatWarning.empty()) return;
    // The finished text goes in as an argument, not as the format, so braces in what was received
    // stay literal.
    Log::Warning("{}", fmt::format(fmt::runtime(options.invalidFormatWarning), dimensions));
}

void Orientation::TweenTo(bool turned, float match, bool instant) {
    isTurned = turned;
    rotationTween.Kill();
    matchTween.Kill();
    const float seconds = options.transitionDuration;
    // The match starts from the scaler's present value, so a glide that replaces an unfinished one
    // goes on from where that stood.
    const auto setMatch = [this](double value) { scaler->SetMatch(float(value)); };
    rotationTween = Tweens::Rotate(*UIWrapper, turned ? -90 : 0, seconds).SetEase(Ease::OutCubic);
    matchTween = Tweens::Number(this, scaler->Match(), match, seconds, setMatch).SetEase(Ease::InOutQuad);
    if (!options.matchLog.empty()) Log::Write(Log::Level::Info, fmt::format(fmt::runtime(options.matchLog), match));
    // The exchange stands first so that it runs on every call and marks the first application even
    // when that one is animated.
    if ((!std::exchange(hasApplied, true) && !options.animatesFirstLayout) || instant) {
        rotationTween.Kill(true);
        matchTween.Kill(true);
    }
    CoverWindow();
}

void Orientation::LogApplied(int width, int height, float match) const {
    if (options.appliedLog.empty()) return;
    Log::Warning(fmt::runtime(options.appliedLog), width, height, width > height, match,
                 width > height ? "True" : "False");
}

void Orientation::LateUpdate() { CoverWindow(); }

void Orientation::CoverWindow() {
    const Vec2 window = GetNode().Size();
    // The canvas size is in the stage's upright axes only after swapping: a turned stage on a
    // 1080x2340 canvas becomes 2340x1080.
    const Vec2 upright = isTurned ? Vec2(window.y, window.x) : window;
    // Between a change of the window and its late application the stage must not squeeze what is anchored in it.
    const Vec2 size = glm::max(upright, scaler->ReferenceResolution());
    if (size != UIWrapper->Size()) UIWrapper->SetSize(size);
}

void Orientation::OnDisable() {
    // A size still in its wait is dropped too, so its delayed ApplyMatch does not run after the
    // disable.
    pendingSwitch.Cancel();
    rotationTween.Kill();
    matchTween.Kill();
}

} // namespace Kit
