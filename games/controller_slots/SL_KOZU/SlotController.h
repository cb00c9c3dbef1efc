#pragma once

#include "SlotIconView.h"
#include "kit/slot_controller/Cabinet.h"
#include "kit/slot_controller/SlotController.h"

namespace Platform::Games::SL_KOZU {

inline constexpr Vec2 cellSize{250, 212};
inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;

inline float ReelX(int reel) { return (float(reel) - 2) * cellSize.x; }
inline float RowY(int row) { return (1 - float(row)) * cellSize.y; }

/// Flags that the spin, the reels and the modes read as they go.
struct KozuFlags : Component {
    /// Thunder spins run: the reels land without their sounds and without a mask over the specials.
    bool thunderFreeSpins = false;
};

/// Five reels of three rows: the server's grid with its coin labels, the frame on the next reel when a coin lands, the
/// special symbols over the reel window, and the layer that winning symbols are lifted onto.
class SlotController : public Controller::SlotController {
public:
    static SlotController& Build(const Cabinet& cabinet, KozuFlags& flags);
    SlotController(SpinState& state, AudioController& audio, KozuFlags& flags);

    /// Random symbols from 0 to 7.
    void shuffleInitialMatrix() { ShuffleMatrix(false); }
    /// The grid, with the frozen coins' labels on the cells that still show a coin.
    void PopulateSLotMatrix(const Matrix& matrix, const std::vector<FrozenIndex>& frozen);
    void PopulateSLotcoin(const std::vector<CoinsValue>& coins);
    void CLearAllCoins();
    /// The grid comes at the landing: the spin lays it with `PopulateSLotMatrix`.
    void PopulateSlotMatrix(const Matrix&) override {}
    void SetResult(Matrix matrix) { result = std::move(matrix); }

    Routine StartSpin() override;
    /// Lands the reels one after another; with `mask` the special symbols then lie over the reel window.
    Routine StopSpin(bool mask);
    Routine StopSpin() override { return StopSpin(true); }

    void RespectMask(int reel);
    void IgnoreMask(int reel);

    /// The cells' frames play, and they are lifted onto the win layer.
    void StartIconAnimation(const std::vector<Cell>& cells);
    void StopIconAnimation();
    void PlaySymbolAnim(const std::vector<Cell>& cells);
    void StopSymbolAnim(const std::vector<Cell>& cells);
    void ResetAllSymbols();
    void ShowWinLayer(bool shown) { paylineSymbolAnimPanel->SetActive(shown); }

    SlotIconView* ViewAt(Cell cell) const { return At<SlotIconView>(cell); }
    Node& Reels() const { return *originalReel; }
    /// The pictures of a symbol's win animation.
    static Frames FramesOf(int id);

private:
    int RandomId(int reel) const override;

    Ref<KozuFlags> flags;
    Ref<Node> originalReel, overWindow, paylineSymbolAnimPanel;
    std::array<Ref<Image>, reelCount> border;
    std::vector<Ref<SlotIconView>> animatingIcons;
    Matrix result;
};

} // namespace Platform::Games::SL_KOZU
