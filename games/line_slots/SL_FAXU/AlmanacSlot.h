#pragma once

#include "BonusWheel.h"
#include "GambleController.h"
#include "Messages.h"
#include "kit/line_slot/Overlays.h"
#include "kit/line_slot/PickBonus.h"
#include "kit/line_slot/SlotBehaviour.h"

namespace Platform::Games::SL_FAXU {

/// The almanac's free spins: the book that announces them and draws the symbol that expands, and the overlays that
/// fill a reel with it.
struct FreeSpinScene {
    Ref<Node> FSBook_Object, InsideBook;
    Ref<ImageAnimation> BookAnimation;
    Ref<Label> FSBookText_text;
    Ref<Image> CardImage;
    Ref<Node> SplashParent;
    CellPictures FreespinFill;
};

/// Ten lines, where two almanacs make the reels after them wait, three open the book of free spins, and each free
/// spin fills the reels that show the book's symbol often enough before its wins show. Each win of a manual spin may be
/// gambled on a colour or a suit.
class AlmanacSlot : public SlotBehaviour {
public:
    static constexpr int almanac = 9;

    AlmanacSlot(const Cabinet& cabinet, SlotOptions options, Button& offer, Label& betText);

    /// Opens the pick bonus on the last spin's win. Nothing in this game's rounds does.
    void StartBonus();

private:
    void Awake() override;

    struct Bets : BetsOf<AlmanacSlot> {
        using BetsOf::BetsOf;
        void RefreshPays() override;
        /// The line bet reads the ten lines, whatever the bet.
        std::string ShownLineBet() const override { return "10"; }
        /// The bar shows the bet on the ten lines; a press measures it on the server's lines, and so do the checks and
        /// the win's tier after it, until the bet is set again.
        void TakePress() override { pressed = slot.LineBet() * double(slot.initialData.gameData.lines.size()); }
        double CheckedTotalBet() const override { return pressed.value_or(TotalBet()); }

        std::optional<double> pressed;
    };

    SpinResult ReadResult(const Json& message) override;

    struct ReelSteps : ReelsOf<AlmanacSlot> {
        using ReelsOf::ReelsOf;
        void PlaceResult() override;
        Routine StopReel(int reel) override;
    };

    Routine Tail() override;

    /// The book opens on each award, once the round that won it has ended.
    struct Runs : RunsOf<AlmanacSlot> {
        using RunsOf::RunsOf;
        Routine AnnounceFreeSpins(int spins, int extra, bool retriggered) override;
        /// Each free spin's result names the spins left, and the run goes on from there.
        int FreeSpinsLeftAfterResult(int) const override { return std::max(slot.result.freeSpin.count, 0); }
        /// The gamble button is usable again once the run is over, whatever the run won, and without its pulse.
        void EndFreeSpinRun() override {
            RunsOf::EndFreeSpinRun();
            slot.offerButton->SetInteractable(true);
        }
    };

    void BuildFreeSpinScene();
    Routine PreFreeSpinSequence(int spins, int symbol);
    Routine SymbolSwapAnim();
    Routine FreeSpinFillAnim();

    Ref<Button> offerButton;
    Ref<Label> Bet_text;
    Ref<GambleController> gamble;
    Ref<PickBonus> tomes;
    Ref<BonusController> wheel;
    /// Over each reel while it waits to stop.
    Ref<ReelOverlays> threeBythree;
    FreeSpinScene scene;

    int expandingSymbol = 0;
    /// The first reel that waits before it stops, or -1.
    int anticipationReel = -1;
};

} // namespace Platform::Games::SL_FAXU
