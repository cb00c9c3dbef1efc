#pragma once

#include "kit/line_slot/AudioController.h"
#include "kit/session/Session.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_BIRQ {

using namespace Kit;

/// The graves that open one at a time until one holds nothing. The server decides every grave.
class BonusGame : public Component {
public:
    static constexpr int graves = 6;
    static constexpr int prizeAnimations = 4;

    BonusGame(Session& session, LineSlot::AudioController& audio);
    static BonusGame& Build(Node& parent, Session& session, LineSlot::AudioController& audio);

    /// Ends when the panel has closed, with the spin's win: the losing answer's, or `spinWin` when every grave paid.
    Routine StartBonusGame(int betIndex, double spinWin, double& win);

private:
    struct Grave {
        Ref<Button> btn;
        Ref<ImageAnimation> image;
        Ref<Label> text;
    };

    void Wire();
    Routine OnSelectGrave(int graveNo);
    void PopulateAnimationSprites(ImageAnimation& animScript, int val) const;
    void RiseText(Label& text, std::string shown);
    void resetgame();

    Ref<Session> SocketManager;
    Ref<LineSlot::AudioController> audioManager;
    Ref<Node> bonusGame, RayCast_Panel;
    std::vector<Grave> grave;
    std::vector<int> randomIndex;
    int betIndex = 0;
    int opened = 0;
    double spinWin = 0;
    double* win = nullptr;
    bool isOpen = false;
};

} // namespace Platform::Games::SL_BIRQ
