#pragma once

#include "GameConfig.h"

namespace Platform::Games::SL_TOKRA {

/// A cell in the client's coordinates: column 0 at the left, row 0 at the bottom.
struct GridPosition {
    int Column = 0;
    int Row = 0;
    bool Matches(const GridPosition& other) const { return *this == other; }
    bool operator==(const GridPosition&) const = default;
};

/// One winning group of a tumble step.
struct SymbolWin {
    SymbolType Symbol = SymbolType::Banana;
    int Count = 0;
    double Multiplier = 0;
    double WinAmount = 0;
    std::vector<GridPosition> Positions;
};

struct BombMultiplierInfo {
    GridPosition Position;
    int MultiplierValue = 0;
};

/// A survivor that moves down in a tumble.
struct SymbolFallInfo {
    int Column = 0;
    int FromRow = 0;
    int ToRow = 0;
    SymbolType Symbol = SymbolType::Banana;
};

/// A new symbol that enters a column from above and rests at `TargetRow`.
struct NewSpawnInfo {
    int Column = 0;
    int TargetRow = 0;
    SymbolType Symbol = SymbolType::Banana;
};

/// One explode, fall and refill.
struct TumbleStep {
    Grid MatrixBefore{};
    std::vector<SymbolWin> Wins;
    double StepWinAmount = 0;
    std::vector<GridPosition> ExplodedPositions;
    /// By column, then by rising source row.
    std::vector<SymbolFallInfo> FallingSymbols;
    /// By column, then by rising target row.
    std::vector<NewSpawnInfo> NewSpawns;
    Grid MatrixAfter{};
};

/// One played round as the client presents it; the converter fills it, and nobody changes it afterwards.
struct RoundResult {
    Grid InitialMatrix{};
    std::vector<TumbleStep> TumbleSteps;
    /// Tumble wins and scatter win, before the bombs.
    double TotalBaseWin = 0;
    std::vector<BombMultiplierInfo> MultiplierBombs;
    int TotalMultiplier = 1;
    /// After the bombs and any cap.
    double FinalWinAmount = 0;
    /// 0 when the server sent none.
    double PlayerBalance = 0;
    int ScatterCount = 0;
    bool TriggeredFreeSpins = false;
    int FreeSpinsAwarded = 0;
    bool IsFreeSpin = false;
    int RemainingFreeSpins = 0;
};

} // namespace Platform::Games::SL_TOKRA
