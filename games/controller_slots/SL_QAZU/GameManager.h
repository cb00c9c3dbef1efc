#pragma once

#include "Interface.h"
#include "Reel_Controller.h"
#include "kit/slot_controller/GameManager.h"

namespace Platform::Games::SL_QAZU {

/// The pay lines over the reels, each in a colour of its own.
class Payline_controller : public Component {
public:
    static Payline_controller& Build(Node& board, const std::vector<std::vector<int>>& lines);
    void SetLines(const std::vector<std::vector<int>>& lines);
    /// Shows the line and gives its colour.
    Color GeneratePayline(int index);
    void DestroyPayline(int index);

private:
    Ref<Node> layer;
    std::vector<Ref<Node>> paylines;
};

/// The spin of falling symbols: each result is played as its cascades, with saucers that shoot the winning symbols,
/// a lamp for each cascade, the win popups by size and the free plays that the server awards.
class Slot_Manager : public Controller::GameManager {
public:
    Slot_Manager(const Cabinet& cabinet, Reel_Controller& reels, UFO_controller& saucers, Payline_controller& paylines,
                 Interface& face);

private:
    void Start() override;
    void BindSpinButtons() override;
    void InitGame(const Json& features) override;
    /// The info line between rounds: the lines, the bet on each and the total bet.
    void ShowLinesAndBet() const;
    Json SpinPayload() const override { return LineSlot::WriteSentDeta({.betIndex = bets->Index()}); }
    ResultData ReadResult(const Json& answer) override;
    void ReadPayload(const Json&) override {}
    void ResetWinAnimation() override;
    Routine LandReels() override;
    Routine OnSpinEnd() override { return OnSpinEnd2(); }
    /// The result's cascades, the total and its popup.
    Routine OnSpinEnd2();
    Routine AfterSpin() override;
    bool IsCelebrating() const override { return face->IsWinPopupOpen(); }

    Routine PlayCascade(const Cascade& cascade, int index);
    Routine ShowWinPopup(const Payload& payload);
    void ResetWin() const { hud.playerCurrentWinning->GetNode().SetScale(1); }
    /// The win swells and shrinks while the cascades play.
    Tween HighLightWin() const;
    Routine FreeSpinRoutine();
    std::vector<Place> SeparateSymbols(const std::vector<Place>& places, bool wild) const;
    void ShowAllLinesAtOnce(const std::vector<Winning>& winnings);
    void RemoveAllLine(const std::vector<Winning>& winnings);
    void UpdatePlayerInfo(double win);
    const std::vector<int>* LineOf(int lineIndex) const;

    Ref<Reel_Controller> reel_Controller;
    Ref<UFO_controller> uFO_Controller;
    Ref<Payline_controller> payline_Controller;
    Ref<Interface> face;
    InitFeatures features;
    SpinAnswer result;
    int freeSpinCount = 0;
    bool wasAutoSpinOn = false;
    Tween winHighlight;

    /// The paytable, the line count and the line of the bet follow the bet.
    struct Bets : Controller::BetsOf<Slot_Manager> {
        using BetsOf::BetsOf;
        void Show() override;
    };
};

} // namespace Platform::Games::SL_QAZU
