#pragma once

#include "kit/Kit.h"
#include "kit/orientation/OrientationChange.h"
#include "kit/session/Jackpots.h"
#include "kit/widgets/Twin.h"

namespace Kit::Classic {

class Interface;

/// The jackpot plates "grand", "major", "minor" and "mini" of both layouts, their pools, their film and the float of
/// the portrait layout's plates.
class JackpotRow {
public:
    explicit JackpotRow(Interface& ui) : ui(ui) {}

    /// The plates of a layout, at its places and of its size.
    void BuildJackpots(Node& root, bool isPortrait, const std::array<Vec2, 4>& places, Vec2 size);
    void UpdateJackpotDisplay(const JackpotValues& values);
    void DimJackpots(bool dimmed);
    void FollowOrientation(OrientationChange& orientation);
    /// Floats the portrait layout's plates as the game's rule says, from the first frame on.
    void Start();
    void LevitateJackpots(bool on);

private:
    /// An orientation event: the plates float, or rest, as `jackpotFloatRule` says.
    void ApplyJackpotFloat(OrientationMode mode);

    Interface& ui;
    Twin<Label> grandJackpotText, majorJackpotText, minorJackpotText, miniJackpotText;
    std::vector<Ref<Node>> portraitJackpots;
    /// Each layout's plates.
    std::vector<Ref<Node>> jackpotHolders;
    std::vector<Tween> jackpotTweens;
    bool jackpotsFloating = false;
    Ref<OrientationChange> orientation;
};

} // namespace Kit::Classic
