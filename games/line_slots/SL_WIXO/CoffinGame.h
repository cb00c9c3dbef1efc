#pragma once

#include "AudioController.h"
#include "kit/session/Session.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_WIXO {

using namespace Kit;

class BonusController;

/// One coffin: its tap, the request, the shake while the server answers, the opening frames and the result over it.
class CoffinGame : public Component {
public:
    CoffinGame(BonusController& host, Session& session, AudioController& audio, int index);

    void OpenCase();
    /// Closed again: no text, no skeleton, and it takes taps.
    void ResetCase();

    Ref<Button> Coffin;
    Ref<Label> text;
    Color text_color;
    Ref<ImageAnimation> imageAnimation;
    Ref<Node> Skeliton;

    /// Once its parts are in place.
    void Wire();

private:
    Routine Open();

    Ref<BonusController> _bonusManager;
    Ref<Session> SocketManager;
    Ref<AudioController> audioController;
    int index;
};

/// The coffin pick: the player opens coffins one at a time, each paying coffin adds to the bonus total, and the one
/// that pays nothing ends the bonus with its amount as the spin's win. The server decides every coffin.
class BonusController : public Component {
public:
    static constexpr int coffins = 6;

    BonusController(Session& session, AudioController& audio);
    static BonusController& Build(Node& parent, Session& session, AudioController& audio);

    /// Ends when the panel has closed. `win` becomes the amount of the answer that ended the bonus.
    Routine StartBonus(int betIndex, double& win);
    void setTotalWin(double amount);
    /// A coffin's answer that ends the bonus, with the spin's new win, or none to keep it.
    Routine Finish(std::optional<double> spinWin);

    int BetIndex() const { return betIndex; }
    bool isOpening = false;
    bool isFinished = false;
    int opened = 0;

private:
    void GameOver();

    Ref<Session> session;
    Ref<AudioController> _audioManager;
    Ref<Node> Bonus_Object;
    Ref<Label> TotalWin_text;
    std::vector<Ref<CoffinGame>> BonusCases;
    double totalWin = 0;
    double* win = nullptr;
    int betIndex = 0;
    bool isOpen = false;
};

} // namespace Platform::Games::SL_WIXO
