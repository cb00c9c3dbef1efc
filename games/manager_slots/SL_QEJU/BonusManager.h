#pragma once

#include "WinPopup.h"

#include "kit/slot_manager/StripWindow.h"

namespace Platform::Games::SL_QEJU {

/// One board of coin cells: five columns whose strips turn behind their windows, a coin over each cell once one lands
/// there, the spin lights and the payout panel.
struct BonusBoard {
    struct CoinCell {
        /// The landed picture, on its column's strip.
        Ref<Image> tile;
        Ref<Image> coin;
        Ref<Label> value;
        Ref<Image> light;
        Ref<Image> label;
        Ref<Label> addedText;
    };

    Ref<Node> root;
    /// What the board shows, under its root: in a wide window it stands larger and elsewhere than the root's place.
    Ref<Node> body;
    /// Over the board, or none.
    Ref<Label> title;
    /// One a column, stopped in this order.
    std::vector<Ref<Managed::StripWindow>> strips;
    std::vector<CoinCell> cells;
    std::vector<Ref<Image>> lights;
    Ref<Node> payoutPanel;
    Ref<Label> totalText;
    /// Plays at each coin that the payout counts.
    Ref<Image> countEffect;
    Vec2 initialPos;

    CoinCell* At(const std::vector<int>& position);
};

/// The coloured bonus spins: a door for each colour that the spin triggered, opened by its start button, then that
/// colour's board of respins. Green and blue play one board; blue's bird adds to coins; red plays an upper and a lower
/// board on one request a round. Several colours play one after another, green, blue, red.
class BonusManager : public Component {
public:
    struct Parts {
        Managed::Client client;
        Ref<WinPopup> popup;
        /// Sends a bonus spin and gives its answer.
        std::function<Task<Payload>()> respin;
        std::function<double()> betValue;
        std::function<double(const std::string& tier)> jackpotValue;
    };
    BonusManager(Node& layer, Parts parts);
    void Bind(std::function<Task<Payload>()> respin, std::function<double()> betValue,
              std::function<double(const std::string&)> jackpotValue) {
        parts.respin = std::move(respin);
        parts.betValue = std::move(betValue);
        parts.jackpotValue = std::move(jackpotValue);
    }

    /// Plays every colour that the result's flags name; gives the last answer, or the trigger when nothing played.
    Task<Payload> BonusStarted(Payload trigger);

    bool isBonusComplete = true;
    /// The stop button's wish, for the green and blue columns.
    bool stopSpinToggle = false;

private:
    struct Door {
        Ref<Node> panel;
        Ref<Image> door;
        Ref<Image> symbol;
        Ref<Button> startButton;
        Ref<Node> info;
        bool pressed = false;
        /// In the names of its frames.
        std::string colour;
    };

    struct BoardLook {
        int lights = 3;
        Color tint;
        /// The top and the bottom of the board's ground.
        Color top, bottom;
        std::string title = {};
    };
    BonusBoard BuildBoard(Node& parent, std::string name, const BoardLook& look);
    Door BuildDoor(Node& parent, Colour colour);
    void Reset(BonusBoard& board);
    void SlotAnimation(BonusBoard& board, float positionY);
    void InitializeBonusSlots(BonusBoard& board, const Payload& trigger, Colour colour);
    void ShowStrips(BonusBoard& board);
    void InitializeTweening(BonusBoard& board, int column);
    Routine StopTweening(BonusBoard& board, int column, bool isStop);
    void KillAllTweens(BonusBoard& board);
    void LandCells(BonusBoard& board, const std::vector<std::vector<std::string>>& reels);
    Routine LightsUp(BonusBoard& board);
    void LightOut(BonusBoard& board, int index);
    void TurnLight(Image& light);
    Routine Relight(BonusBoard& board, int& count, int remaining);
    void ShowHeldCoins(BonusBoard& board, const std::vector<BonusSymbol>& coins, bool leavesAdded);
    /// `logs` writes a line before each cell is looked at and one after each that is added.
    void Collect(BonusBoard& board, const std::vector<BonusSymbol>& coins, bool logs = false);
    void LightsOff(BonusBoard& board);
    Routine BirdStep(BonusBoard& board, const std::vector<BonusSymbol>& coins);
    Routine MultiplierAnimation(BonusBoard& board);
    /// The payout and the popup of the bonus's win; the last colour's completes the bonus.
    Routine EndOfBonus(BonusBoard& board, const Payload& last, bool isLast);
    /// A second on, the colour's panel hides, and with the last colour the overlay; its boards close.
    Routine CloseColour(Door& door, std::vector<BonusBoard*> boards, bool isLast);
    /// Closes the colour: behind the round's back for the last colour, which the round no longer waits for.
    Routine Close(Door& door, std::vector<BonusBoard*> boards, bool isLast);
    Routine DoorAnimation(Door& door);
    Routine OpenDoor(Door& door);

    Task<Payload> ColourSpin(Colour colour, Payload trigger, bool isLast);
    Task<Payload> RedSpin(Payload trigger, bool isLast);
    Routine RedReelLoop(BonusBoard& board, bool isTop);

    Parts parts;
    Ref<Node> bonusPanel;
    Ref<Image> birdObject;
    std::array<Door, 3> doors;
    BonusBoard greenBoard, blueBoard, redTopBoard, redBottomBoard;
    std::vector<BonusBoard::CoinCell*> multiplierObjects;
    std::vector<std::string> tiles;
    Payload current;
    /// The red boards meet once a round: each answer counts one up, and each board waits for the next.
    int redRound = 0;
    bool redTopRoundDone = false, redBottomRoundDone = false;
};

} // namespace Platform::Games::SL_QEJU
