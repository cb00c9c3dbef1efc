#pragma once

#include "kit/slot_manager/Reels.h"
#include "kit/widgets/FramePictures.h"

namespace Kit::Managed {

/// Over each cell of the reels, from back to front: an overlay that dims it, a frame that plays the sequence
/// "win-frame", and a picture that plays a symbol's frames in place of the cell's own. All start hidden.
class WinCells {
public:
    /// In the layers "Dims", "WinFrames" and "Wins" of the board.
    WinCells(Node& board, Reels& reels, Color dim);

    void SetDimmed(Cell cell, bool dimmed) const;
    void SetAllDimmed(bool dimmed) const;
    void SetFramed(Cell cell, bool framed) const;
    /// The frame plays from its start again, when it is shown.
    void RestartFrame(Cell cell) const;
    /// Shows `sprite`, at that scale of its size on the reels, playing `sequence` over the cell: at the rate that it
    /// was drawn for, or with an `animationSpeed`, at that speed (each frame lasts frames / 24 / speed seconds).
    void Play(Cell cell, const Sprite& sprite, float scale, std::string_view sequence, bool loop = true,
              std::optional<float> animationSpeed = {}) const;
    void Stop(Cell cell) const;
    /// All three hidden.
    void Reset(Cell cell) const;

    /// The frame over a cell, for a game that plays it at a pace or a size of its own.
    ImageAnimation& Frame(Cell cell) const { return *frames.at(reels->IndexOf(cell)); }
    Image& Picture(Cell cell) const { return animations.at(reels->IndexOf(cell))->GetNode().Require<Image>(); }
    ImageAnimation& Animation(Cell cell) const { return *animations.at(reels->IndexOf(cell)); }

private:
    Ref<Reels> reels;
    std::vector<Ref<Node>> overlays;
    std::vector<Ref<ImageAnimation>> frames, animations;
};

} // namespace Kit::Managed
