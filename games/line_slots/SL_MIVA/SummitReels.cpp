/*
 * Moves each reel by its column node, which carries a strip of extra pictures above the cells. The
 * constructor builds the strips, InitializeTweening loops a column, and StopTweening swaps that
 * loop for a landing. Both keep their tween in the reel's one slot and kill what was there first,
 * so a column has one motion at a time.
 */
#include "SummitReels.h"

namespace Platform::Games::SL_MIVA {
namespace {

/// The pictures above the cells: two drawn at random, then the copies of the three cells.
constexpr int randomRows = 2;
constexpr int stripRows = randomRows + 3;

} // namespace

SummitReels& SummitReels::Build(Reels& reels) { return reels.GetNode().Add<SummitReels>(reels); }

SummitReels::SummitReels(Reels& reels)
    : tweenHeight(reels.Options().cell.y * float(stripRows)), reels(reels),
      alltweens(std::size_t(reels.Options().reels)), turning(std::size_t(reels.Options().reels), false) {
    const ReelOptions& shape = reels.Options();
    const std::vector<Sprite> pictures = Assets::GetSprites("symbol");
    for (int reel = 0; reel < shape.reels; ++reel) {
        Node& column = reels.ColumnOf(reel);
        Slot_Transform.emplace_back(column);
        Strip strip;
        for (int row = 0; row < stripRows; ++row) {
            const float y = reels.CentreOf({-1 - row, reel}).y;
            strip.pictures.emplace_back(Picture(column, "Strip", {.at = {0, y}, .size = SymbolSize(shape.cell)}));
        }
        strips.push_back(std::move(strip));
        Refresh(reel);
    }
}

// The copies follow the cells, and the rest is drawn anew: out of sight, as a loop starts over.
void SummitReels::Refresh(int reel) {
    Strip& strip = strips.at(std::size_t(reel));
    const int symbols = std::max(reels->Options().randomSymbols, 1);
    for (int row = 0; row < stripRows; ++row) {
        // Strip rows 2, 3 and 4 copy cell rows 2, 1 and 0, so the topmost picture is the top
        // cell's. Five cells further down they lie where the cells rested, and the jump back does
        // not show.
        const int cellRow = 2 - (row - randomRows);
        const int id = row < randomRows ? Random::Range(0, symbols) : reels->At({cellRow, reel}).Id();
        strip.pictures[std::size_t(row)]->SetSprite(SymbolSprite(id));
    }
}

void SummitReels::InitializeTweening(int reel) {
    Refresh(reel);
    turning.at(std::size_t(reel)) = true;
    Node& strip = *Slot_Transform.at(std::size_t(reel));
    alltweens.at(std::size_t(reel)).Kill();
    alltweens.at(std::size_t(reel)) = Tweens::MoveY(strip, -tweenHeight, loopSeconds)
                                          .SetEase(Ease::Linear)
                                          .SetLoops(Tween::endless)
                                          .SetOwner(this)
                                          .OnLoop([this, reel] { Refresh(reel); });
}

Tween SummitReels::StopTweening(int reel) {
    turning.at(std::size_t(reel)) = false;
    Tween& tween = alltweens.at(std::size_t(reel));
    // The endless loop has to end before the strip is placed, or it would go on moving it against
    // the landing.
    tween.Kill();
    Node& strip = *Slot_Transform.at(std::size_t(reel));
    strip.SetY(tweenStopPos + dropHeight);
    tween = Tweens::MoveY(strip, tweenStopPos, landingSeconds).SetEase(Ease::OutQuint).SetOwner(this);
    return tween;
}

void SummitReels::KillAllTweens() {
    // The turning flags stay as they are; StopTweening alone clears them.
    for (Tween& tween : alltweens) tween.Kill();
}

} // namespace Platform::Games::SL_MIVA
