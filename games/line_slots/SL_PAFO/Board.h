#pragma once

#include "Messages.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_PAFO {

/// One place of the board that the player reads: it hides as a spin starts and shows its symbol as the reveal reaches
/// it, over the turning strips.
struct BoardCell {
    static BoardCell Build(Node& board, Cell cell, Vec2 at, Vec2 size);

    Ref<Node> node;
    /// A ring around the symbol; the mystery hides it while it turns.
    Ref<Node> decoration;
    /// A shine that plays once whenever the cell shows.
    Ref<ImageAnimation> shine;
    /// The symbol, its frames, and its node, which the jackpot symbols double.
    Ref<Image> symbol;
    Ref<ImageAnimation> frames;
    /// The lotus's count of spins still to stay.
    Ref<Node> badge;
    Ref<Label> badgeText;
    /// A prize in multiples of the bet: "5x".
    Ref<Label> prize;
};

/// A held cell and the spins it still stays; a frozen one counts its prize and never counts down.
struct Sticky {
    Cell m_Transform;
    int m_Count = 0;
};

/// The board by column, then row, as the reveal walks it.
using BoardCells = std::array<std::array<BoardCell, boardRows>, boardReels>;

/// The frames that a winning symbol plays, and those that a bonus symbol plays; empty for an id without them.
std::string_view WinFramesOf(int id);
std::string_view BonusFramesOf(int id);
/// Both loaders empty the frames first; the bonus one then plays them at their number less ten.
void PopulateAnimationSprites(ImageAnimation& animation, int id);
void PopulateBonusAnimationSprites(ImageAnimation& animation, int id);

/// The symbol drops in from a little above its place.
void InitializeShowTweening(Node& symbol);

} // namespace Platform::Games::SL_PAFO
