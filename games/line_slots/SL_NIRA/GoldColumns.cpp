/*
 * Puts a hidden gold beam and a hidden coin emitter over each reel when the scene is built, then
 * plays them by switching nodes on and off between timed waits. Both lists are filled in reel
 * order, so a column number from the round's result indexes them directly. The all-of-a-kind
 * celebration works alike, with one hidden group and a fixed wait. The round awaits both routines,
 * so their waits add to its length.
 */
#include "GoldColumns.h"

#include "kit/line_slot/WinPopup.h"
#include "kit/popups/Dialog.h"
#include "kit/widgets/Pulse.h"

namespace Platform::Games::SL_NIRA {

GoldColumns& GoldColumns::Build(Reels& reels, int wild) {
    Node& node = Group(reels.GetNode(), "GoldColumns");
    return node.Add<GoldColumns>(node, reels, wild);
}

GoldColumns::GoldColumns(Node& node, Reels& reels, int wild) : reels(reels), wild(wild) {
    const ReelOptions& grid = reels.Options();
    const Vec2 column{grid.cell.x, grid.cell.y * float(grid.rows)};
    for (int reel = 0; reel < grid.reels; ++reel) {
        // Row 0 serves only for the reel's x: the beam stands at y 0 and the coins start half a
        // column higher. Three rows of cells 180 high, for instance, put the emitter at y 270.
        const Vec2 at{reels.CentreOf({0, reel}).x, 0};
        Node& beam = Picture(node, fmt::format("GoldWild{}", reel),
                             {.at = at, .size = column + Vec2{20, 40}, .sprite = "gold-beam", .blend = Blend::Additive})
                         .GetNode();
        beam.Add<Pulse>().StartPulse(1.04f, 0.3f);
        beam.SetActive(false);
        GoldWildEffect.emplace_back(beam);
        Node& coins = node.AddChild(fmt::format("GoldCoins{}", reel), {.at = at + Vec2{0, column.y / 2}});
        coins.Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("coin")},
                                             .rate = 14,
                                             .life = {1.2f, 1.6f},
                                             .area = {column.x * 0.7f, 0},
                                             .direction = {260, 280},
                                             .speed = {300, 520},
                                             .gravity = {0, -500},
                                             .size = {34, 52},
                                             .spin = {-180, 180}});
        coins.SetActive(false);
        GoldCoinSpawningParticals.emplace_back(coins);
    }
}

// The columns must lie on the reels, since at() throws for others; ParadeSlot::ReadResult checks
// them as the answer is read. A column listed twice just switches the same nodes on again.
Routine GoldColumns::CheckForGoldWildColumn(std::vector<int> columns) {
    if (columns.empty()) co_return;
    for (const int column : columns) GoldWildEffect.at(column)->SetActive(true);
    co_await Wait(1.8f);
    for (const int column : columns) GoldCoinSpawningParticals.at(column)->SetActive(true);
    co_await Wait(3);
    for (const Ref<Node>& coins : GoldCoinSpawningParticals) coins->SetActive(false);
    for (const Ref<Node>& beam : GoldWildEffect) beam->SetActive(false);
    co_await Wait(0.2f);
    for (const int column : columns) SetGoldWildColumn(column);
    co_await Wait(1.2f);
}

void GoldColumns::SetGoldWildColumn(int column) {
    for (int row = 0; row < reels->Options().rows; ++row) reels->At({row, column}).SetSymbol(wild);
}

AllOfAKind& AllOfAKind::Build(Node& parent) {
    Node& holder = Group(parent, "AllOfAKind");
    AllOfAKind& celebration = holder.Add<AllOfAKind>();
    celebration.AllOfKindAnimParent = holder;
    AddRays(holder, {0, 0}, 1400, Assets::GetColor("accent").WithAlpha(0.55f));
    Picture(holder, "Banner", {.at = {0, 30}, .size = {900, 450}, .sprite = "all-of-a-kind"});
    holder.SetActive(false);
    return celebration;
}

Routine AllOfAKind::CheckForAllOfKind() {
    AllOfKindAnimParent->SetActive(true);
    // The picture is found by the name that Build gave it, so both strings must change together.
    PopIn((*AllOfKindAnimParent)["Banner"]);
    co_await Wait(4.5f);
    AllOfKindAnimParent->SetActive(false);
}

} // namespace Platform::Games::SL_NIRA
