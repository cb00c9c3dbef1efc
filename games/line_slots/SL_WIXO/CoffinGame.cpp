/*
 * Runs the coffin bonus from the opening of its panel to its closing. StartBonus shows the panel
 * and waits; each tap goes through OpenCase to Open, which asks the server and shows the result.
 * An empty coffin, a failed answer or a sixth paying coffin leads to Finish, whose GameOver resets
 * the panel and lets StartBonus return. The coffins share the controller's isOpening and
 * isFinished, so one tap at a time is served.
 */
#include "CoffinGame.h"

#include "kit/line_slot/Records.h"

namespace Platform::Games::SL_WIXO {

CoffinGame::CoffinGame(BonusController& host, Session& session, AudioController& audio, int index)
    : _bonusManager(host), SocketManager(session), audioController(audio), index(index) {}

void CoffinGame::Wire() {
    // Clearing first keeps a repeated call from adding a second handler. The button must already
    // be set.
    Coffin->onClick.Clear();
    Coffin->onClick.Add(this, &CoffinGame::OpenCase);
}

void CoffinGame::OpenCase() {
    // isOpening refuses taps while another coffin is being answered, isFinished during the pause
    // before the panel closes.
    if (_bonusManager->isOpening || _bonusManager->isFinished) return;
    // The button stays locked until ResetCase, so an opened coffin cannot be picked again in the
    // same bonus.
    Coffin->SetInteractable(false);
    // An answer that cannot be used ends the bonus; the spin keeps its win.
    StartRoutine(GuardRound(Open(), [this](const RoundFailure&) {
        // Open did not get to clear this flag, and GameOver does not touch it; left true, it would
        // refuse every tap of the next bonus.
        _bonusManager->isOpening = false;
        StartRoutine(_bonusManager->Finish(std::nullopt));
    }));
}

Routine CoffinGame::Open() {
    _bonusManager->isOpening = true;
    audioController->PlaySpinBonusAudio("bonus");
    auto answer = SocketManager->Request<Json>(
        "BONUS", LineSlot::WriteSentDeta({.betIndex = _bonusManager->BetIndex(), .Event = "tap", .index = index}),
        {.ids = {"bonusResult"}});
    Node& coffin = imageAnimation->GetNode();
    // The endless shake moves the node, so its place is kept here and put back once the shake is
    // killed.
    const Vec2 rest = coffin.LocalPosition();
    Tween shake = Tweens::ShakePosition(coffin, {15, 0}, 1, {.vibrato = 30, .randomness = 90, .fadeOut = true})
                      .SetLoops(Tween::endless, Loop::Restart);
    const Json message = co_await std::move(answer);
    shake.Kill();
    coffin.SetLocalPosition(rest);
    imageAnimation->StartAnimation();
    // Opened, it sinks into the dark under its result.
    imageAnimation->GetNode().Require<Image>().SetColor(Rgb(0x4a3d5c));
    co_await Wait(0.3f);

    const Json& payload = message["payload"];
    // Both numbers are checked before anything is shown or added to the total.
    Expect(payload["payout"].IsNumber() && payload["winAmount"].IsNumber(), "the coffin's payout");
    const double winAmount = payload["winAmount"].AsDouble();
    // The payout only decides whether the coffin pays; the amount comes from winAmount. A payout
    // of 2 with 5 shows 5.00 and adds 5 to the total; a payout of 0 with 12.5 shows "Game Over"
    // and makes 12.5 the spin's win.
    const bool pays = payload["payout"].AsDouble() > 0;
    if (pays) {
        audioController->PlayWLAudio("bonuswin", 1);
        text->SetText("You Won \n\n" + FormatNumber(winAmount, "F2"));
        _bonusManager->setTotalWin(winAmount);
    } else {
        text->SetText("Game Over");
        audioController->PlayWLAudio("bonuslose", 1);
    }
    text->GetNode().SetActive(true);
    text->SetColor(text_color);
    _bonusManager->isOpening = false;
    ++_bonusManager->opened;
    if (!pays) {
        Skeliton->SetActive(true);
        co_await _bonusManager->Finish(winAmount);
    } else if (_bonusManager->opened == BonusController::coffins) {
        // Every coffin paid: the bonus ends as after an empty one, and the spin keeps its own win.
        co_await _bonusManager->Finish(std::nullopt);
    }
}

void CoffinGame::ResetCase() {
    text->GetNode().SetActive(false);
    Skeliton->SetActive(false);
    imageAnimation->StopAnimation();
    // White takes off the dark tint that Open laid on the picture.
    imageAnimation->GetNode().Require<Image>().SetColor(Color::White);
    imageAnimation->GetNode().SetActive(true);
    Coffin->SetInteractable(true);
}

BonusController::BonusController(Session& session, AudioController& audio) : session(session), _audioManager(audio) {}

BonusController& BonusController::Build(Node& parent, Session& session, AudioController& audio) {
    Node& holder = Group(parent, "CoffinBonus");
    BonusController& bonus = holder.Add<BonusController>(session, audio);
    // The controller sits on the holder and only this inner panel is switched on and off, so its
    // own node stays active while the bonus is hidden.
    Node& panel = Group(holder, "BonusGame");
    bonus.Bonus_Object = panel;
    Backdrop(panel, "Shade");
    Node& crypt = Panel(panel, "Crypt", {.size = {1500, 800}, .blocksInput = true});
    Title(crypt, "Heading", {.at = {0, 330}, .size = {1000, 80}, .text = "OPEN THE COFFINS", .fontSize = 60});
    Text(crypt, "Hint",
         {.at = {0, 268},
          .size = {1200, 44},
          .text = "Each coffin may hold a prize, until one holds none",
          .fontSize = 30});
    const std::array<Color, 3> glows{Rgb(0xd9f99d), Rgb(0xf5d0fe), Rgb(0xfed7aa)};
    for (int index = 0; index < coffins; ++index) {
        // Three columns and two rows: index 4 gives x = (1 - 1) * 420 = 0 and y = -160.
        const Vec2 at{float(index % 3 - 1) * 420, index < 3 ? 110.0f : -160.0f};
        Node& place = Group(crypt, fmt::format("Coffin{}", index), {Anchor::Center, at, {260, 260}});
        Image& closed = Picture(place, "Closed", {.size = {230, 230}, .sprite = "coffin"});
        ImageAnimation& opening = ImageAnimation::On(closed, Frames::Named("coffin"), false);
        CoffinGame& coffin = place.Add<CoffinGame>(bonus, session, audio, index);
        coffin.imageAnimation = opening;
        coffin.Skeliton = Picture(place, "Skeleton", {.size = {170, 170}, .sprite = "skeleton"}).GetNode();
        coffin.text = Title(place, "Text", {.at = {0, 20}, .size = {300, 180}, .fontSize = 42});
        coffin.text_color = glows.at(index % 3);
        coffin.Coffin = ButtonArea(place, "Pick");
        // Comes after the button is assigned, since Wire uses it.
        coffin.Wire();
        bonus.BonusCases.emplace_back(coffin);
    }
    Node& total = Panel(crypt, "Total", {.at = {0, -345}, .size = {520, 100}, .fill = Rgb(0, 0.45f), .radius = 20});
    Text(total, "Caption", {.at = {0, 26}, .size = {400, 34}, .text = "BONUS WIN", .fontSize = 24});
    bonus.TotalWin_text = Title(total, "Amount", {.at = {0, -16}, .size = {460, 60}, .text = "0.000", .fontSize = 48});
    // Hides the skeletons and texts just built, so the first bonus starts from the same state as
    // later ones.
    for (const Ref<CoffinGame>& coffin : bonus.BonusCases) coffin->ResetCase();
    panel.SetActive(false);
    return bonus;
}

Routine BonusController::StartBonus(int bet, double& result) {
    betIndex = bet;
    // Only the address is kept, so the caller's variable must live until this routine ends.
    win = &result;
    opened = 0;
    _audioManager->playBgAudio("bonus");
    Bonus_Object->SetActive(true);
    isOpen = true;
    co_await WaitUntil([this] { return !isOpen; });
}

void BonusController::setTotalWin(double amount) {
    // Adds to the total despite its name: 2.5 and then 4 show 6.500. The sum is for display and is
    // not written to the spin's win.
    totalWin += amount;
    TotalWin_text->SetText(FormatNumber(totalWin, "F3"));
}

Routine BonusController::Finish(std::optional<double> spinWin) {
    if (isFinished) co_return;
    isFinished = true;
    // The value replaces the spin's win. Zero is a value and sets it to 0; only an empty optional
    // leaves it as it was.
    if (spinWin) *win = *spinWin;
    // Leaves the last result in view for a second, with isFinished already refusing taps.
    co_await Wait(1);
    GameOver();
}

void BonusController::GameOver() {
    // Ends the wait in StartBonus. Nothing below waits, so the reset runs through in one go.
    isOpen = false;
    _audioManager->playBgAudio("normal");
    for (const Ref<CoffinGame>& coffin : BonusCases) coffin->ResetCase();
    isFinished = false;
    TotalWin_text->SetText("0.000");
    totalWin = 0;
    Bonus_Object->SetActive(false);
}

} // namespace Platform::Games::SL_WIXO
