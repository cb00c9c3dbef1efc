#pragma once

#include "SlotController.h"

namespace Platform::Games::SL_KOZU {

class GameManager;

/// What a mode adds to one of its spins: calls once the result is in while the reels still turn, and after they land
/// (or, with `playBeforeEnd`, before), each followed by its pause.
struct SpinHooks {
    std::function<void()> OnSpinAnimStart, OnSpinAnimStop;
    bool playBeforeStart = false;
    bool playBeforeEnd = false;
    float delay = 0;
    float delay1 = 0;
};

/// The hold-and-spin: a grid over the reels keeps the coins, each spin drops new ones in, every new coin brings the
/// spins back to the full count, and at the end the coins fly into one total.
class ThunderFreeSpins {
public:
    ThunderFreeSpins(GameManager& game, Node& board);

    /// With the triggering result's coins, count and grid, which the reels show again at the end.
    Routine StartFP(std::vector<FrozenIndex> froxenIndeces, int count, Matrix ResultReel);

private:
    struct ThunderSpinIconView {
        Ref<Node> cell;
        Ref<Image> image;
        Ref<Label> coinText;
        Ref<ImageAnimation> anim;
        bool hasValue = false;
        double value = 0;
    };

    ThunderSpinIconView* CellAt(const std::vector<int>& position);
    void Initiate(const std::vector<FrozenIndex>& frozen);
    void CloseIcon();
    Routine closeSlotIcon();
    void ResetIcon(bool hard);
    static void StartAnim(ThunderSpinIconView& view);
    static void StopAnim(ThunderSpinIconView& view);

    GameManager& game;
    Ref<Node> thunderSpinLayer, horizontalbar, thundeSpinInfo_object;
    Ref<Label> thundeSpinInfo_Text, totalWinning_value;
    std::array<std::array<ThunderSpinIconView, rowCount>, reelCount> SpinMatrix;
    double currentTotalWinning = 0;
    float totalDelay = 2.1f;
};

/// Corvin's free spins, opened by his blade: it cuts the low symbols of a second grid over the reels, the rest drop,
/// new ones fall in, and the reels take that grid.
class CorvinFreeSpins {
public:
    CorvinFreeSpins(GameManager& game, Node& board);
    Routine StartFP(int count, bool initiate);

private:
    Routine InitiateFreeSpins();
    Routine PlayCutAnimation();
    Routine RearrangeMatrix();
    void PopulateAnimation(ImageAnimation& animation, int id) const;
    void SetIcon(int reel, int index, int id);

    struct Icon {
        Ref<Node> node;
        Ref<Image> image;
        Ref<ImageAnimation> animation;
        int id = -1;
    };
    GameManager& game;
    Ref<Node> psudoReel, blade;
    std::array<std::vector<Icon>, reelCount> slotMatrix;
};

/// Fennick's free spins: a colossal symbol three reels wide spins over the block of three matching reels and lands on
/// it.
class FennickFreeSpins {
public:
    FennickFreeSpins(GameManager& game, Node& board);
    Routine StartFP(int count);

private:
    void StartColossalSpin();
    void StopTweening();
    void PopulateSpriteNAnim(int symbol);

    GameManager& game;
    Ref<Node> layer, colossalSlot;
    Ref<ImageAnimation> colossalIcon;
    Tween alltweens;
    int colIndex = -1;
    int id = -1;
};

/// Maeve's free spins: a border and the reels' own light frame the block of three matching reels while they land.
class MaeveFreeSpins {
public:
    MaeveFreeSpins(GameManager& game, Node& board);
    Routine StartFP(int count);

private:
    void SetBorder();
    void ReSetBorder();

    GameManager& game;
    Ref<Node> layer, border;
    std::array<Ref<ImageAnimation>, reelCount> slotAnim;
    static constexpr int noOfColumns = 3;
};

} // namespace Platform::Games::SL_KOZU
