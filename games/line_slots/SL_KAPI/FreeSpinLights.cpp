/*
 * Hangs four lamps on the free-spin board and swaps which diagonal pair is lit while the component
 * is enabled. Enabling also puts the reels in the free-spin frame; disabling stops the swapping
 * and brings the ordinary frame back.
 */
#include "FreeSpinLights.h"

namespace Platform::Games::SL_KAPI {

FreeSpinLights& FreeSpinLights::Build(Node& board, Reels& reels) {
    // Lamps centre 10 inside each edge: a 290 by 112 board gives (135, 46), which the signs below
    // mirror into the four corners.
    const Vec2 corner = board.Size() * 0.5f - 10.0f;
    std::array<Ref<Node>, 2> pairs;
    for (int pair = 0; pair < 2; ++pair) {
        Node& lamps = board.AddChild(fmt::format("Lights{}", pair));
        for (const Vec2 sign : pair == 0 ? std::array{Vec2{-1, 1}, Vec2{1, -1}} : std::array{Vec2{1, 1}, Vec2{-1, -1}})
            Picture(lamps, fmt::format("Lamp{}{}", sign.x > 0 ? "R" : "L", sign.y > 0 ? "T" : "B"),
                    {.at = corner * sign, .size = {54, 54}, .sprite = "lamp"});
        // Just one pair starts lit, and the swap relies on that: it reads pair 0 alone and gives
        // pair 1 the opposite state.
        lamps.SetActive(pair == 0);
        pairs.at(std::size_t(pair)) = lamps;
    }
    return board.Add<FreeSpinLights>(reels.GetNode()["Frame"].Require<Image>(), pairs);
}

FreeSpinLights::FreeSpinLights(Image& reelBG, std::array<Ref<Node>, 2> freeSpinBlinkObj)
    : reelBG(reelBG), freeSpinBlinkObj(std::move(freeSpinBlinkObj)) {}

void FreeSpinLights::FreeSpinBlinkAnim() {
    const bool first = freeSpinBlinkObj[0]->IsActiveSelf();
    freeSpinBlinkObj[0]->SetActive(!first);
    freeSpinBlinkObj[1]->SetActive(first);
}

void FreeSpinLights::OnEnable() {
    reelBG->SetSprite("frame-free");
    blinking = Every(this, firstBlink, blinkStep, [this] { FreeSpinBlinkAnim(); });
}

void FreeSpinLights::OnDisable() {
    blinking.Cancel();
    reelBG->SetSprite("frame");
}

} // namespace Platform::Games::SL_KAPI
