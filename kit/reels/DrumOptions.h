#pragma once

#include "kit/Kit.h"

namespace Kit {

/// How a reel comes to rest: it falls from `run` above its place to `dip` below it, and settles back.
struct DrumLanding {
    float run = 820;
    float dip = 28;
    /// The fall's time; 0 is the time that `spinSpeed` takes, held within `fallRange`.
    float fallSeconds = 0;
    Vec2 fallRange{0.14f, 0.22f};
    Ease fallEase = Ease::OutQuad;
    float settleSeconds = 0.16f;
    Ease settleEase = Ease::OutBack;
    float settleStrength = 1.15f;
    /// Before the fall, the turning strip runs on to its middle at `spinSpeed`.
    bool runsToMiddle = true;
};

/// Lengths are design units and times seconds. Symbol N is the sprite "symbol/N"; its win is the rig "win/N", or
/// failing that the sequence of that name.
struct DrumOptions {
    int reelCount = 3;
    /// One reel's window, and the gap between two.
    Vec2 reelSize{356, 716};
    float reelGap = 20;
    float symbolSize = 256;
    /// From one cell to the next. A reel with a gap on the payline rests half of it lower.
    float symbolHeight = 290;
    int cellCount = 11;
    /// The symbols are `symbolCount` ids from `firstSymbolId` on. `blankId` stands for the gap between two, so that a
    /// reel with it in the middle row rests between two symbols; one that is no id leaves every reel on three.
    int firstSymbolId = 0;
    int symbolCount = 9;
    int blankId = 9;
    /// An id that leaves its cell empty, as the blank does. A tap on either tells no symbol; one on any other id that
    /// is none of the symbols tells that id, and what it stands for is the game's to say.
    int emptyId = 99;
    /// What passes by while a reel turns, drawn at random; empty for every symbol alike. An id may stand more than
    /// once, to come up more often.
    std::vector<int> fillers = {};

    float spinSpeed = 2600;
    float reelStartStagger = 0.08f;
    /// Half of it in turbo.
    float reelStopStagger = 0.25f;
    float quickStopStagger = 0.06f;
    int minSpinCyclesBeforeStop = 3;
    DrumLanding landing = {};
    /// For a stop that is hurried, and in turbo.
    DrumLanding quickLanding = {.dip = 14, .fallRange = {0.10f, 0.14f}, .settleSeconds = 0.10f, .runsToMiddle = false};

    float maxTiltAngle = 26;
    /// How far the outer reels' cells shift sideways at the window's edge, and well beyond it; mirrored on the left.
    float reelEdgeX = -16;
    float reelOuterX = -32;
    /// The cells' size at the window's edge and well beyond it, and that of the middle row, against 1 elsewhere.
    float edgeScale = 1;
    float outerScale = 1;
    float middleRowBoost = 1;

    float winSymbolLoopDuration = 1.2f;
};

} // namespace Kit
