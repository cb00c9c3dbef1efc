#pragma once

#include "kit/line_slot/AudioController.h"
#include "kit/session/Session.h"

namespace Platform::Games::SL_JOVU {

using namespace Kit;

class BonusController;

/// A gift's prize text. Written, it waits 0.2 s of real time, then rises from under the gift to its place as it grows
/// to full size; hidden, it goes back under the gift at no size.
class PlayTextAnimation : public Component {
public:
    static constexpr float restY = 171;

    PlayTextAnimation(BonusController& host, Label& text);

    void SetText(std::string text);

private:
    void AnimateText();
    void OnDisable() override;

    Ref<BonusController> _bonusManager;
    Ref<Label> this_Text;
    Ref<Node> Text_transform;
};

/// One gift: its pick, the request, the circle that it shakes on while the server answers, and the reveal.
class SelectBonusGift : public Component {
public:
    SelectBonusGift(BonusController& host, Session& session, Button& button, Node& closed, Node& opened,
                    PlayTextAnimation& text);

    /// Closed again, with its place in the row as its index.
    void ResetGift(int ind);

private:
    void Awake() override;
    void SelectGift();
    Routine DisplayBonusResult(int giftIndex);
    Routine PlayShakeAnimation(Node& object);
    void Open();

    Ref<BonusController> _bonusManager;
    Ref<Session> _socketManager;
    Ref<Button> this_Button;
    Ref<Node> this_SceneObject, selected_SceneObject;
    Ref<PlayTextAnimation> text_AnimScript;
    int index = 0;
    bool answered = false;
};

/// The gift pick: a row of closed gifts that the player opens one at a time. The server decides what each holds; a
/// prize adds to the bonus total, an empty gift ends the bonus.
class BonusController : public Component {
public:
    static constexpr int gifts = 5;

    BonusController(Session& session, LineSlot::AudioController& audio);
    static BonusController& Build(Node& parent, Session& session, LineSlot::AudioController& audio);

    /// Ends when the bonus has closed.
    Routine StartBonus(int betIndex);
    /// Once for each bonus, however many ask for it.
    void GameOver();

    void UpdateTotalText(double amt);
    void PlayWinLooseSound(bool isWin);
    void enableRayCastPanel(bool choice);

    int BetIndex() const { return betIndex; }
    void TakeAnswer(double winAmount) { lastWinAmount = winAmount; }

    bool isGameOver = false;
    /// As the bonus ends, with the win that its last answer names.
    Event<double> onGameOver;

private:
    void StartBonusGame();

    Ref<Session> session;
    Ref<LineSlot::AudioController> _audioManager;
    Ref<Node> Bonus_Object, raycastPanel;
    Ref<Label> mainamount_Text;
    std::vector<Ref<SelectBonusGift>> BonusCases;
    double amount = 0;
    double lastWinAmount = 0;
    int betIndex = 0;
    bool isOpen = false;
};

} // namespace Platform::Games::SL_JOVU
