#pragma once

#include "kit/Kit.h"

namespace Kit {

/// How a column of the cylinder reels is filled around the server's ids. Symbol N is the sprite "symbol/N" and its
/// win the sequence "win/N".
struct CylinderFill {
    /// What passes by a turning reel and stands beyond the window, drawn shuffled; an id may stand several times.
    std::vector<int> fillers = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    /// The ids of the column are taken out of the fillers first, once each, so that they stand out.
    bool fillerSkipsShown = false;
    /// A blank in the middle row rests the reel between the symbols above and below it, on the pay line; one that is
    /// no id leaves every reel resting on its three rows.
    int straddledBlank = -1;
    /// With a symbol on the pay line, the cells above and below it show fillers rather than the server's ids.
    bool onlyPaylineShown = false;
    /// Ids drawn with the pictures of another.
    std::map<int, int> drawnAs = {};
    /// Ids that show nothing: the reel's face shows through.
    std::set<int> blanks = {};
    /// A tap on a blank opens its card as on any symbol; otherwise a blank is no symbol to tap.
    bool blanksTapped = false;
};

/// The curve of a cylinder: cells shrink toward the window's edges, and the outer reels' cells are pulled inward.
struct CylinderCurve {
    bool enabled = true;
    /// Half the window's height, and that of the band beyond it in which the curve goes on.
    float visibleHalfHeight = 360;
    float outerHalfHeight = 540;
    /// Of the left reel; mirrored on the right.
    float reelEdgeX = 22;
    float reelOuterX = 34;
    float edgeScale = 0.94f;
    float outerScale = 0.9f;
    /// The middle row's size against the rest's.
    float middleRowBoost = 1;
    /// Bent only where the reels come to rest, always whole: neither while they turn nor flattened by a straddled
    /// blank.
    bool atRestOnly = false;

    /// A cell's scale so far from the pay line, on a reel bent so hard (0 flat, 1 whole), before `middleRowBoost`.
    float ScaleAt(float distance, float strength) const;
    /// How far toward the middle a cell of an outer reel is pulled there.
    float ShiftAt(float distance, float strength) const;
    /// Bends a strip's images by their distance from the pay line, which lies `lineOffset` below the strip's origin;
    /// `side` is 1 for the left reel, -1 for the right one and 0 for a reel that is not pulled in.
    void Bend(const std::vector<Ref<Image>>& images, float lineOffset, float strength, float side) const;
};

/// How a strip of a cylinder lands: from two pitches above its rest, past it and back. Lengths are design units and
/// times seconds.
struct CylinderStop {
    float stopOvershootDistance = 125;
    float stopOvershootDuration = 0.2f;
    float stopSettleDuration = 0.3f;
    float quickStopOvershoot = 50;
    /// Of a whole quick landing: 30 % of it past the rest, the rest of it back.
    float quickStopDuration = 0.2f;

    /// From the drop's start to the strip at rest, with the quick landing or the normal one.
    float Seconds(bool quick) const { return quick ? quickStopDuration : stopOvershootDuration + stopSettleDuration; }
};

/// Where a reel's win boxes stand, each column having its own.
enum class WinBoxLayout {
    /// One for each row.
    OnePerRow,
    /// One for the top and one for the bottom row; the top one is lifted to the middle row when that wins.
    TopAndBottom,
};

/// Lengths are design units and times seconds.
struct CylinderOptions {
    int reelCount = 3;
    Vec2 reelSize{330, 750};
    float reelGap = 22;
    float symbolSize = 210;
    /// Of an image of a strip where it is not a square of `symbolSize`.
    std::optional<Vec2> imageSize = {};
    /// What a pass and a landing's drop are counted in, and from one image of a strip to the next.
    float symbolHeight = 250;
    /// From one image to the next where that is not `symbolHeight`: while the pay line shows a symbol, and while it
    /// shows the gap of a straddled blank. A symbol rests half its pitch up, a gap at the middle.
    float symbolPitch = 0, gapPitch = 0;
    int imageCount = 14;
    /// The row of a column that rests on the pay line.
    int lineRow = 1;

    float spinSpeed = 5000;
    /// A pass of a turning strip, in images; 0 is all but three.
    int spinBufferCount = 0;
    float reelStartStagger = 0.08f;
    float reelStopStagger = 0.12f;
    float quickStopStagger = 0.06f;
    CylinderStop stop = {};
    int minSpinCyclesBeforeStop = 3;
    /// How much later the last reel stops under its tension frame, when a game asks for it.
    float tensionSpinExtraDuration = 2;

    CylinderFill fill = {};
    CylinderCurve curve = {};

    float winSymbolLoopDuration = 1.2f;
    /// Clearing the wins, as a presentation begins and ends, stands every image of the strips at scale 1, its pull
    /// inward kept, until the strip moves, its curve changes or a spin begins; otherwise the images keep their bend.
    bool winsUnbend = false;
    WinBoxLayout winBoxes = WinBoxLayout::OnePerRow;
    /// A still copy of a winning symbol without frames (`CylinderReels::PulseStill`): its box's scale against the
    /// box's own, and how far and how long one way it swells.
    float staticSymbolBoxScale = 0.7f;
    float staticPulseAmount = 1.08f;
    float staticPulseLegDuration = 0.5f;
    /// The total of a win in the glyphs of the bundle's sheet "digits"; characters outside it stay text.
    std::function<std::string(double)> formatTotal = [](double amount) { return FormatNumber(amount, "0.###"); };
};

} // namespace Kit
