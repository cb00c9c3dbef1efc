#pragma once

#include "BackgroundController.h"

namespace Platform::Games::SL_TRAX {

/// What the joker wheels ask of the slot.
struct JokerHost {
    /// The window shows that symbol.
    std::function<void(int id)> showResult;
    std::function<Routine(double amount)> winPopup;
    /// The top paytable fades in or out.
    std::function<void(bool shown)> topUIToggle;
    /// Base music, the top panel, and the controls or auto spin back.
    std::function<void()> end;
};

/// The joker feature: the blue, green and red wheels in a row, for the Minor, Major and Grand. Each collects the jokers
/// that the server gives it, up to three; three lead on to the next wheel, fewer end after one more stop on an empty
/// slot.
class BonusController : public Component {
public:
    static BonusController& Build(Node& features, BackgroundController& scenery, GameAudio& audio, JokerHost host);
    BonusController(Node& features, BackgroundController& scenery, GameAudio& audio, JokerHost host);

    /// From the start screen to the return to the base game.
    Routine Play(JokerResponse response, double totalWin, std::vector<double> prizes, double bet);
    /// The start screen's prizes, Minor first.
    std::array<Ref<Label>, 3> PrizeLabels() const { return startPrizes; }

private:
    Routine Wheel(int wheel, const JokerResponse& response);
    Routine OpenJokerGameEndingUI(const JokerResponse& response, double totalWin);
    void JokerUIToggle(bool shown);

    Ref<BackgroundController> scenery;
    Ref<GameAudio> audio;
    JokerHost host;
    Ref<Node> Joker_Start_UI, JokerUI, Minor_UI, Major_UI, Joker_End_UI;
    Ref<Label> JokerCountText, EndHeadline, EndAmount;
    std::array<Ref<Node>, 3> glows;
    std::array<Ref<Label>, 3> startPrizes;
};

} // namespace Platform::Games::SL_TRAX
