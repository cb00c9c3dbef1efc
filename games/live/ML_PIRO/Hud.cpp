/*
 * Builds and updates the player's plate, the room's plate, the round timer, the rising win amount
 * and the sliding message. The timer is four discs of which one is shown: SetPhase picks it when
 * the phase changes, and UpdateTimer changes it again as the betting seconds run down. The win
 * amount and the message each keep their own tween, so a new one can break off the one before it.
 */
#include "Hud.h"
#include "LeaderBoardController.h"
#include "Look.h"

namespace Platform::Games::ML_PIRO {

// Stops a punch that is still running and restores the scale first. Otherwise a new punch would
// start from a half-changed size and the node could keep it.
static void Punch(Node& node, float punch, float seconds) {
    Tweens::Kill(&node);
    node.SetScale(1);
    Tweens::PunchScale(node, punch, seconds, 0, 1);
}

Hud::Hud(Node& page, Node& front, Table& parts) : table(parts) {
    BuildTimer(page.AddChild("Timer", {.at = {-205, 435}}));

    Node& player = Panel(page, "Player", {.at = {-620, -465}, .size = {620, 104}, .style = Plate()});
    profileIcon = Picture(player, "UserIcon", {.at = {-250, 0}, .size = {88, 88}, .sprite = "avatar/0"}).GetNode();
    UserName_Text = Cell(player, "UserName", {-90, 0}, {210, 44});
    Balance_Text = Readout(player, "Balance", {.at = {160, 0}, .size = {270, 90}, .caption = "BALANCE", .text = "0"});
    totalBetLabel =
        Readout(page, "TotalBet",
                {.at = {808, -420}, .size = {230, 104}, .caption = "TOTAL BET", .text = "0", .plate = Plate()});

    Node& room = Panel(page, "Room", {.at = {-205, -465}, .size = {190, 104}, .style = Plate()});
    defaultOtherPlayerIcon =
        Icon(room, "Others", {.at = {-34, 18}, .size = {40, 40}, .icon = "users", .color = Gold}).GetNode();
    LobbyCount_Text = Cell(room, "LobbyCount", {32, 18}, {84, 48});
    RoomId_Text = Cell(room, "RoomId", {0, -26}, {170, 30}, "", Gold);

    // Where the bet controls are while the bets are open.
    Node& result = front.AddChild("NetResult", {.at = {270, -510}});
    winText = Title(result, "WinText", {.fontSize = 84});
    // Invisible until ShowCashoutUI fades it in.
    winText->GetNode().Add<CanvasGroup>(0.f);
    GeneralPopup = Panel(front, "GeneralPopup", {.size = {900, 120}, .style = Plate(60)});
    messageText = Cell(*GeneralPopup, "Message", {}, {820, 58});
    GeneralPopup->SetActive(false);
}

void Hud::BuildTimer(Node& timer) {
    const auto look = [&timer](const char* name, Color color, const char* caption) -> Node& {
        Node& disc = Panel(timer, name,
                           {.size = {156, 156},
                            .fill = Gradient::Radial(color, Darker(color, 0.5f)),
                            .radius = Shape::round,
                            .border = Gold,
                            .borderWidth = 5});
        Cell(disc, "Caption", {0, -40}, {104, 24}, caption);
        return disc;
    };
    HighTimer_Object = look("HighTimer", Green, "BET NOW");
    LowTimer_Object = look("LowTimer", Rgb(0xe0293e), "LAST BETS");
    LockedTimer_Object = look("LockedTimer", Rgb(0x4a4260), "LOCKED");
    NextRoundTimer_Object = look("NextRoundTimer", Rgb(0x2f63d1), "NEXT IN");
    Icon(*LockedTimer_Object, "Lock", {.at = {0, 14}, .size = {62, 62}, .icon = "lock"});
    // One label serves all four discs. It hangs on the timer itself, since inside one disc it
    // would vanish whenever another is shown.
    Timer_Text = Cell(timer, "Seconds", {0, 12}, {120, 96});
    // Matches the Waiting phase in which the GameManager starts.
    ShowLook(NextRoundTimer_Object);
}

void Hud::ShowLook(const Ref<Node>& look) {
    for (const Ref<Node>& each : {HighTimer_Object, LowTimer_Object, LockedTimer_Object, NextRoundTimer_Object}) {
        // Compares the nodes themselves, so the given disc goes on and the other three go off.
        each->SetActive(each.Get() == look.Get());
    }
}

void Hud::SetPhase(GamePhase phase) {
    // The last phase's seconds must not stand on the new disc; it stays blank until the next tick.
    Timer_Text->SetText("");
    if (phase == GamePhase::Waiting) return ShowLook(NextRoundTimer_Object);
    // Bonus, CardReveal and Cashout share the locked disc. It punches only for Bonus, when the
    // lock first appears.
    ShowLook(phase == GamePhase::Betting ? HighTimer_Object : LockedTimer_Object);
    if (phase == GamePhase::Bonus) Punch(*LockedTimer_Object, 1.05f, 0.3f);
    if (phase != GamePhase::Betting) return;
    Punch(*HighTimer_Object, 1.05f, 0.3f);
    Punch(Timer_Text->GetNode(), 1.03f, 0.4f);
}

void Hud::UpdateTimer(int seconds, GamePhase phase) {
    Timer_Text->SetText(std::to_string(seconds));
    // Outside betting a tick changes the number alone and leaves the disc that SetPhase chose.
    if (phase != GamePhase::Betting) return;
    // At 6 seconds the disc is still HighTimer, from 5 to 1 it is LowTimer, and at 0 LockedTimer.
    ShowLook(seconds > 5 ? HighTimer_Object : seconds > 0 ? LowTimer_Object : LockedTimer_Object);
    // The disc punches once, as it comes in at 5; the number punches on each tick from there.
    if (seconds == 5) Punch(*LowTimer_Object, 1.05f, 0.3f);
    if (seconds <= 5) Punch(Timer_Text->GetNode(), 1.03f, 0.4f);
    // Removes the 0 written above, so the lock picture stands alone.
    if (seconds <= 0) Timer_Text->SetText("");
}

void Hud::SetPlayer(const Player& player) {
    UserName_Text->SetText(player.username);
    // The init writes the balance as the number it is; broadcasts and the cash-out with two decimals.
    Balance_Text->SetText(FormatNumber(player.balance));
    table.leaderBoardController->ShowAvatar(profileIcon->Require<Image>(), player.username);
}

void Hud::SetRoom(const Payload& room) {
    RoomId_Text->SetText(room.roomId);
    OnLobbyCount(room.playerCount);
}

void Hud::ShowCashoutUI(double amount) {
    // The earlier run has to end before the new text is written, because its completion empties
    // the label.
    rising.Kill(true);
    // A win of 12.5 gets a plus in front; a negative amount brings its own minus. Zero writes no
    // text, and the movement runs with the label as it stands.
    if (amount != 0) winText->SetText((amount > 0 ? "+" : "") + FormatNumber(amount, "0.##"));
    Node& text = winText->GetNode();
    text.SetY(-40);
    text.SetScale(0);
    text.Require<CanvasGroup>().alpha = 0;
    // Lasts 1.9 seconds: 0.8 to rise from -40 to 40, with the fade and the growth in the first
    // 0.3, then 0.8 up to 170 and 0.3 to fade out.
    rising = Tweens::Sequence(this)
                 .Append(Tweens::MoveY(text, 40, 0.8f).SetEase(Ease::OutCubic))
                 .Join(Tweens::Fade(text, 1, 0.3f))
                 .Join(Tweens::Scale(text, 1.f, 0.3f).SetEase(Ease::OutBack))
                 .Append(Tweens::MoveY(text, 170, 0.8f).SetEase(Ease::OutCubic))
                 .Append(Tweens::Fade(text, 0, 0.3f))
                 .OnComplete([this, &text] {
                     winText->SetText("");
                     text.SetScale(0);
                     text.Require<CanvasGroup>().alpha = 0;
                 });
}

void Hud::ShowPopupMessage(const std::string& message) {
    // Without this, the completion of an earlier message would hide the panel in the middle of the
    // new one.
    sliding.Kill();
    messageText->SetText(message);
    GeneralPopup->SetActive(true);
    // Each message starts from the left edge again, wherever the last one was broken off.
    GeneralPopup->SetX(-1080);
    // Takes 3.3 seconds: 0.8 in, 1.7 at rest in the middle, 0.8 out to the right.
    sliding = Tweens::Sequence(this)
                  .Append(Tweens::MoveX(*GeneralPopup, 0, 0.8f).SetEase(Ease::OutCubic))
                  .AppendInterval(1.7f)
                  .Append(Tweens::MoveX(*GeneralPopup, 1080, 0.8f).SetEase(Ease::InCubic))
                  .OnComplete([this] { GeneralPopup->SetActive(false); });
}

} // namespace Platform::Games::ML_PIRO
