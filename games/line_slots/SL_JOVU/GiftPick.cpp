/*
 * Runs a pick round in which each opened gift costs one server request and the answer decides
 * whether play goes on. A pick raises the blocker, sends the gift's index and shakes the picture
 * until the answer comes; the prize text's rise then either lowers the blocker or leads to the
 * close. The classes meet in BonusController: isGameOver tells the text which way to go, and
 * isOpen holds StartBonus until GameOver clears it.
 */
#include "GiftPick.h"

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_JOVU {

PlayTextAnimation::PlayTextAnimation(BonusController& host, Label& text)
    : _bonusManager(host), this_Text(text), Text_transform(text.GetNode()) {}

void PlayTextAnimation::SetText(std::string text) {
    this_Text->SetText(std::move(text));
    AnimateText();
}

void PlayTextAnimation::AnimateText() {
    // DisplayBonusResult sets isGameOver after SetText; this delay lets the callback read the flag
    // once it is settled.
    After(
        this, 0.2f,
        [this] {
            Node& text = *Text_transform;
            Tweens::MoveLocal(text, {text.LocalPosition().x, restY}, 0.5f);
            Tweens::Scale(text, 1, 0.5f);
            // After a prize the blocker goes as the rise starts, so the next gift can be picked
            // while this text still moves. After an empty gift it stays up, and the close comes 1
            // s later, 1.2 s after the text was set.
            if (!_bonusManager->isGameOver) return _bonusManager->enableRayCastPanel(false);
            After(this, 1, [this] { _bonusManager->GameOver(); }, TimeBase::Real);
        },
        TimeBase::Real);
}

// ResetGift leaves the text alone, so this readies it for the next bonus, at the same low place
// and zero scale that Build gives it.
void PlayTextAnimation::OnDisable() {
    Node& text = *Text_transform;
    text.SetLocalPosition({text.LocalPosition().x, -restY});
    text.SetScale(0);
}

SelectBonusGift::SelectBonusGift(BonusController& host, Session& session, Button& button, Node& closed, Node& opened,
                                 PlayTextAnimation& text)
    : _bonusManager(host), _socketManager(session), this_Button(button), this_SceneObject(closed),
      selected_SceneObject(opened), text_AnimScript(text) {}

void SelectBonusGift::Awake() {
    this_Button->onClick.Clear();
    this_Button->onClick.Add(this, &SelectBonusGift::SelectGift);
}

void SelectBonusGift::ResetGift(int ind) {
    index = ind;
    selected_SceneObject->SetActive(false);
    this_SceneObject->SetActive(true);
    this_Button->SetInteractable(true);
}

void SelectBonusGift::SelectGift() {
    _bonusManager->enableRayCastPanel(true);
    // An opened gift holds nothing more.
    this_Button->SetInteractable(false);
    // An answer that cannot be used ends the bonus; the round goes on with what it had.
    StartRoutine(GuardRound(DisplayBonusResult(index), [this](const RoundFailure&) {
        // When the request itself fails, nothing else sets this flag, and the shake would loop on.
        answered = true;
        _bonusManager->GameOver();
    }));
}

Routine SelectBonusGift::DisplayBonusResult(int giftIndex) {
    // Must come before the shake starts: its loop tests the flag at once, and an earlier pick of
    // this gift left it true.
    answered = false;
    auto answer = _socketManager->Request<Json>(
        "BONUS", LineSlot::WriteSentDeta({.betIndex = _bonusManager->BetIndex(), .Event = "tap", .index = giftIndex}),
        {.ids = {"bonusResult"}});
    StartRoutine(PlayShakeAnimation(*this_SceneObject));
    const Json message = co_await std::move(answer);
    answered = true;
    const Json& payload = message["payload"];
    // Checked before TakeAnswer, so an unusable answer leaves lastWinAmount at the previous
    // answer's value, or at 0 on the first pick.
    Expect(payload["payout"].IsNumber() && payload["winAmount"].IsNumber(), "the gift's payout");
    const double winAmount = payload["winAmount"].AsDouble();
    _bonusManager->TakeAnswer(winAmount);
    // The payout only chooses the branch; the sum shown and added is winAmount, so 2.5 reads
    // "+2.500".
    if (payload["payout"].AsDouble() == 0) {
        _bonusManager->PlayWinLooseSound(false);
        text_AnimScript->SetText("No Bonus");
        Open();
        _bonusManager->isGameOver = true;
        co_await Wait(2);
        _bonusManager->GameOver();
        co_return;
    }
    _bonusManager->PlayWinLooseSound(true);
    text_AnimScript->SetText("+" + FormatNumber(winAmount, "F3"));
    _bonusManager->UpdateTotalText(winAmount);
    Open();
}

// Round its place, five units out, about eight times a second, until the answer has come.
Routine SelectBonusGift::PlayShakeAnimation(Node& object) {
    const Vec2 rest = object.LocalPosition();
    Ref<Node> shaken(object);
    while (!answered) {
        const auto t = float(Clock::Time());
        shaken->SetLocalPosition(rest + Vec2{5 * std::sin(50 * t), 5 * std::cos(50 * t)});
        co_await NextFrame();
    }
    // The loop can stop anywhere on the circle; without this the offset would become the centre of
    // the next shake.
    shaken->SetLocalPosition(rest);
}

void SelectBonusGift::Open() {
    this_SceneObject->SetActive(false);
    selected_SceneObject->SetActive(true);
    _bonusManager->enableRayCastPanel(true);
}

BonusController::BonusController(Session& session, LineSlot::AudioController& audio)
    : session(session), _audioManager(audio) {}

BonusController& BonusController::Build(Node& parent, Session& session, LineSlot::AudioController& audio) {
    Node& holder = Group(parent, "GiftBonus");
    BonusController& bonus = holder.Add<BonusController>(session, audio);
    Node& panel = Group(holder, "BonusGame");
    bonus.Bonus_Object = panel;
    Backdrop(panel, "Shade");
    Node& hall = Panel(panel, "Hall", {.size = {1500, 760}, .blocksInput = true});
    Title(hall, "Heading", {.at = {0, 310}, .size = {1000, 80}, .text = "PICK A GIFT", .fontSize = 60});
    Text(hall, "Hint", {.at = {0, 248}, .size = {1200, 44}, .text = "Open gifts until one is empty", .fontSize = 30});
    Node& total = Panel(hall, "Total", {.at = {0, -300}, .size = {520, 110}, .fill = Rgb(0, 0.45f), .radius = 20});
    Text(total, "Caption", {.at = {0, 30}, .size = {400, 36}, .text = "BONUS WIN", .fontSize = 26});
    bonus.mainamount_Text = Title(total, "Amount", {.at = {0, -18}, .size = {460, 64}, .text = "0", .fontSize = 52});

    for (int index = 0; index < gifts; ++index) {
        // Integer division centres the row: for 5 gifts the factors run from -2 to 2, so x goes
        // from -540 to 540.
        const Vec2 at{float(index - gifts / 2) * 270, -40};
        Node& place = Group(hall, fmt::format("Gift{}", index), {Anchor::Center, at, {240, 240}});
        Node& closed = Picture(place, "Closed", {.size = {210, 210}, .sprite = "gift"}).GetNode();
        Node& opened = Picture(place, "Opened", {.size = {190, 190}, .sprite = "gift-open"}).GetNode();
        opened.SetActive(false);
        Label& text = Title(place, "Text", {.at = {0, -PlayTextAnimation::restY}, .size = {300, 64}, .fontSize = 44});
        text.GetNode().SetScale(0);
        PlayTextAnimation& rise = text.GetNode().Add<PlayTextAnimation>(bonus, text);
        Button& pick = ButtonArea(place, "Pick");
        bonus.BonusCases.emplace_back(place.Add<SelectBonusGift>(bonus, session, pick, closed, opened, rise));
    }
    bonus.raycastPanel = Panel(hall, "Blocker", {.anchor = Anchor::Fill, .fill = Rgb(0, 0.0f), .blocksInput = true});
    bonus.raycastPanel->SetActive(false);
    panel.SetActive(false);
    return bonus;
}

Routine BonusController::StartBonus(int bet) {
    betIndex = bet;
    amount = 0;
    lastWinAmount = 0;
    isGameOver = false;
    mainamount_Text->SetText("0");
    for (int index = 0; index < int(BonusCases.size()); ++index) BonusCases[index]->ResetGift(index);
    // An empty gift leaves the blocker up as its bonus closes, so the next bonus has to lower it.
    enableRayCastPanel(false);
    StartBonusGame();
    // StartBonusGame must have set isOpen by now, or this wait would end at once.
    co_await WaitUntil([this] { return !isOpen; });
}

void BonusController::StartBonusGame() {
    _audioManager->SwitchBGSound(true);
    Bonus_Object->SetActive(true);
    isOpen = true;
}

void BonusController::GameOver() {
    // Clearing the flag first means that a second request for the same close, from the text's
    // timer or from DisplayBonusResult, returns here without raising the event again.
    if (!std::exchange(isOpen, false)) return;
    _audioManager->SwitchBGSound(false);
    // Listeners get the last answer's winAmount, not the running total on screen.
    onGameOver.Raise(lastWinAmount);
    Bonus_Object->SetActive(false);
}

void BonusController::UpdateTotalText(double amt) {
    amount += amt;
    mainamount_Text->SetText(FormatNumber(amount, "F3"));
}

void BonusController::PlayWinLooseSound(bool isWin) { _audioManager->PlayBonusAudio(isWin ? "win" : "lose"); }

void BonusController::enableRayCastPanel(bool choice) { raycastPanel->SetActive(choice); }

} // namespace Platform::Games::SL_JOVU
