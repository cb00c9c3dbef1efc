#pragma once

#include "kit/line_slot/AudioController.h"
#include "kit/line_slot/Records.h"
#include "kit/session/Session.h"
#include "kit/widgets/ImageAnimation.h"

namespace Kit::LineSlot {

/// The look of a pick bonus: its texts, and the pictures "<item>" for a closed item, the sequences "<prize>/0" to
/// "<prize>/3" for the prizes and "<over>" for the item that ends it.
struct BonusGameOptions {
    /// Of the node that holds it, under which "BonusGame/Yard/<itemName>N/Pick" are the items.
    std::string name = "GraveBonus";
    std::string heading = "OPEN THE GRAVES";
    std::string hint = "Each grave may hold a prize, until one holds none";
    std::string itemName = "Grave";
    std::string item = "grave";
    std::string prize = "prize";
    std::string over = "over/0";
    SentDetaKeys keys = standardSentDeta;
};

/// Six items that open one at a time until one holds nothing. The server decides every item; the prize pictures are
/// drawn here, each shown once before any shows again.
class BonusGame : public Component {
public:
    static constexpr int items = 6;
    static constexpr int prizeAnimations = 4;

    BonusGame(Session& session, AudioController& audio, BonusGameOptions options);
    static BonusGame& Build(Node& parent, Session& session, AudioController& audio, BonusGameOptions options = {});

    /// Ends when the panel has closed, with the spin's win: the losing answer's, or `spinWin` when every item paid.
    Routine StartBonusGame(int betIndex, double spinWin, double& win);

private:
    struct Item {
        Ref<Button> btn;
        Ref<ImageAnimation> image;
        Ref<Label> text;
    };

    void Wire();
    Routine OnSelect(int itemNo);
    void PopulateAnimationSprites(ImageAnimation& animScript, int val) const;
    void RiseText(Label& text, std::string shown);
    void resetgame();

    BonusGameOptions options;
    Ref<Session> SocketManager;
    Ref<AudioController> audioManager;
    Ref<Node> bonusGame, RayCast_Panel;
    std::vector<Item> item;
    std::vector<int> randomIndex;
    int betIndex = 0;
    int opened = 0;
    double spinWin = 0;
    double* win = nullptr;
    bool isOpen = false;
};

} // namespace Kit::LineSlot
