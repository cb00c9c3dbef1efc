/*
 * Builds a catcher on the board, sizes and colours it for the number of rows, labels it with its
 * multiplier and plays a short dip. Build makes the parts that the other methods use, so it comes
 * first. Only the child panel and its label move in the dip; the node with the trigger collider
 * stays in place.
 */
#include "BallCatcher.h"

#include "MultiplierService.h"

namespace Platform::Games::OT_DRUMY {
namespace {

constexpr float dipAmount = 12;
constexpr float impactDuration = 0.1f;
constexpr float settleDuration = 0.16f;
constexpr float reversePopScale = 0.92f;
// Longer than the dip and the return together, 0.1 + 0.16 = 0.26 s, so one run ends before the
// next can start on the same panel.
constexpr double animationCooldown = 0.3;

} // namespace

// From 1000 up the value is divided first: 1500 gives 1.5 and `thousandsUnit`, while 999 stays 999
// with `unit`.
std::string FormatMultiplierExact(double multiplier, std::string_view unit, std::string_view thousandsUnit) {
    const bool thousands = multiplier >= 1000;
    return FormatNumber(thousands ? multiplier / 1000 : multiplier, "0.##").append(thousands ? thousandsUnit : unit);
}

Shape ShapeForDistance(int distanceFromCenter) {
    constexpr std::array colors{Rgb(0x38d6f0), Rgb(0x4ae3b0), Rgb(0xa5e84a), Rgb(0xffdc3d),
                                Rgb(0xffa53a), Rgb(0xff7352), Rgb(0xff5c93)};
    // Distances past the last colour share it: 8 is clamped to 6.
    const Color color = colors[std::size_t(std::clamp(distanceFromCenter, 0, int(colors.size()) - 1))];
    return {.radius = 16,
            .fill = Gradient::Vertical(Lighter(color, 0.3f), Darker(color, 0.1f)),
            .shadow = {Darker(color, 0.55f), 1, {0, -7}}};
}

BallCatcher& BallCatcher::Build(Node& board, int index) {
    Node& node = Group(board, fmt::format("Catcher{}", index), {});
    BallCatcher& catcher = node.Add<BallCatcher>();
    catcher.index = index;
    node.Add<Image>(Color::Clear);
    node.Add<PointerEvents>();
    node.Add<Collider>(ColliderOptions{.size = {70, 40}, .isTrigger = true});
    catcher.look = Panel(node, "Look", {.anchor = Anchor::Fill});
    catcher.multiplierText =
        Text(*catcher.look, "Multiplier",
             {.anchor = Anchor::Fill, .size = {-8, 0}, .font = Font::Display, .color = Rgb(0x08243f)});
    return catcher;
}

void BallCatcher::Fit(int rows) {
    // Goes from 0 at the fewest rows to 1 at the most; halfway, the catcher is 73 high with a font
    // size of 41.
    const float crowding = InverseLerp(PegDropRow::fewest, PegDropRow::most, float(rows));
    GetNode().SetSize({92, Lerp(62.0f, 84.0f, crowding)});
    multiplierText->SetFontSize(Lerp(36.0f, 46.0f, crowding));
    look->Require<Image>().shape = ShapeForDistance(DistanceFromCenter(index, rows));
}

void BallCatcher::SetMultiplier(double value) {
    // The label keeps the multiplier in single precision, which is what it rounds.
    const float kept = float(value);
    const bool thousands = kept >= 1000;
    multiplierText->SetText(FormatNumber(thousands ? kept / 1000 : kept, "0.##").append(thousands ? "K" : ""));
}

void BallCatcher::Swallow() {
    // A call within the cooldown is dropped, not queued.
    if (Clock::Time() - lastAnimationTime < animationCooldown) return;
    lastAnimationTime = Clock::Time();
    Tweens::Sequence(*look)
        .Append(Tweens::MoveY(*look, -dipAmount, impactDuration))
        .Join(Tweens::Scale(*look, reversePopScale, impactDuration))
        .Append(Tweens::MoveY(*look, 0, settleDuration))
        .Join(Tweens::Scale(*look, 1.0f, settleDuration));
}

} // namespace Platform::Games::OT_DRUMY
