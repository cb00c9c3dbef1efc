#pragma once

#include "kit/line_slot/PayoutCalculation.h"

namespace Platform::Games::SL_ZOKY {

using namespace Kit;
using namespace Kit::LineSlot;

/// The lounge's pay lines: one drawn object per line of the table, made once and then only switched on and off. A
/// win shows its lines; the line buttons up to `currrentLineIndex` show theirs while pointed at.
class SceneLines : public Component {
public:
    static SceneLines& Build(Reels& reels, std::vector<Color> colors);
    SceneLines(Reels& reels, std::vector<Color> colors);

    /// Draws the objects, in the order of the table, and lets the buttons show them.
    void DrawLines(const std::vector<PayLine>& lines);
    /// A line without an object shows nothing.
    void GeneratePayoutLinesBackend(int line);
    void ResetLines();

    /// The buttons numbered up to this one, from 1, show their line while pointed at.
    int currrentLineIndex = 9;

private:
    Ref<Reels> reels;
    std::vector<Color> colors;
    std::vector<Ref<Node>> Lines_Object;
};

/// On a line button: while it is pointed at, its line shows, if the button is among the first `currrentLineIndex`.
class ManageLineButtons : public Component {
public:
    ManageLineButtons(SceneLines& payManager, int num) : payManager(payManager), num(num) {}

private:
    void Awake() override;

    Ref<SceneLines> payManager;
    /// Of its line, from 1.
    int num;
    bool isEnabled = false;
};

/// Over each cell, a glow that plays beside the symbol's own animation for the symbols from the camera on.
class CompanionOverlays : public Component {
public:
    static CompanionOverlays& Build(Reels& reels);
    explicit CompanionOverlays(Reels& reels);

    /// Shows that cell's glow when its symbol has one.
    void Show(Cell cell);
    void HideAll();

    /// The ids from which a symbol has its glow.
    static constexpr int firstGlowing = 4;

private:
    Ref<Reels> reels;
    /// By reel, then row.
    std::vector<std::vector<Ref<Node>>> overlays;
};

} // namespace Platform::Games::SL_ZOKY
