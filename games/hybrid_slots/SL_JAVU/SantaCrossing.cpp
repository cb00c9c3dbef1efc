#include "SantaCrossing.h"

namespace Platform::Games::SL_JAVU {
namespace {

constexpr float fromX = -1500, toX = 1500, skyY = 380;
constexpr Vec2 giftSize{150, 150};

} // namespace

SantaCrossing& SantaCrossing::Build(Node& layer, GameAudio& audio) {
    Image& sleigh = Picture(layer, "Sleigh", {.at = {fromX, skyY}, .size = {560, 280}, .sprite = "sleigh"});
    sleigh.GetNode().SetActive(false);
    return layer.Add<SantaCrossing>(sleigh.GetNode(), audio);
}

SantaCrossing::SantaCrossing(Node& sleigh, GameAudio& audio) : sleigh(sleigh), audio(audio) {}

Routine SantaCrossing::Deliver(std::vector<GiftDrop> drops) {
    if (drops.empty()) co_return;
    // Pairs, and a single one last when the count is odd.
    const int groups = (int(drops.size()) + 1) / 2;
    const float between = crossingSeconds / float(groups + 1);
    // The sleigh stays on until the last gift has landed.
    const float crossing = std::max(crossingSeconds, between * groups + flightSeconds + landingSeconds);

    sleigh->SetActive(true);
    sleigh->SetX(fromX);
    Tweens::MoveX(*sleigh, toX, crossing);
    audio->Play("gift");
    const double start = Clock::Time();
    for (int group = 0; group < groups; ++group) {
        const float at = between * float(group + 1);
        co_await WaitUntil([&] { return Clock::Time() - start >= at; });
        for (int index = group * 2; index < std::min<int>(group * 2 + 2, drops.size()); ++index)
            StartRoutine(Throw(drops[index]));
    }
    co_await WaitUntil([this, &start, crossing] { return inFlight == 0 && Clock::Time() - start >= crossing; });
    sleigh->SetActive(false);
}

Routine SantaCrossing::Throw(GiftDrop drop) {
    if (!drop.cell) co_return;
    ++inFlight;
    Node& layer = GetNode();
    Image& gift = Picture(layer, "Gift", {.size = giftSize, .sprite = "gift"});
    Node& flier = gift.GetNode();
    flier.SetWorldPosition(sleigh->WorldPosition());
    const Vec2 from = flier.WorldPosition(), to = drop.cell->WorldPosition();
    const Vec2 top = Lerp(from, to, 0.5f) + Vec2(0, arcHeight);
    Tweens::RotateBy(flier, -360, flightSeconds);
    co_await Tweens::MoveAlongWorld(flier, {top, to}, flightSeconds);
    co_await Tweens::PunchScale(flier, 0.3f, landingSeconds, 6);
    flier.Destroy();
    --inFlight;
    if (drop.landed) drop.landed();
}

} // namespace Platform::Games::SL_JAVU
