// Double or nothing on the last win: the player calls the coin, the server tosses it.

#include "GameManager.h"

namespace Platform::Games::SL_YOTR {

// Lost half-stake tosses that a gamble allows before the rest is collected by itself.
constexpr int halfStakeLosses = 3;

// The list of bets, MAX BET and DOUBLE go on the board and stay in view during play; the coin's
// card goes on the layer, hidden until OnInitGamble shows it. The references are returned by
// value, while the nodes belong to the scene.
GamblePanel GamblePanel::Build(Node& layer, Node& board) {
    GamblePanel panel;
    // The column stays within the game's 1920 wide stage, which every window shape shows whole.
    Text(board, "BetListCaption", {.at = {850, 28}, .size = {180, 40}, .text = "TOTAL BET", .fontSize = 28});
    panel.betPerLineDropDown = DropdownBox(board, "BetList", {.at = {850, -36}, .size = {180, 70}});
    panel.Maxbet_button =
        TextButton(board, "MaxBet", {.at = {850, -150}, .size = {180, 70}, .text = "MAX BET", .color = Rgb(0x7f1d1d)});
    panel.Double_Button =
        TextButton(board, "Double", {.at = {850, -250}, .size = {180, 86}, .text = "DOUBLE", .color = Rgb(0x9f1239)});
    Node& node = layer.AddChild("Gamble", {.anchor = Anchor::Fill});
    panel.gambleObject = node;
    Panel(node, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x07010a, 0.7f)});
    ButtonArea(node, "Guard");
    Node& card = Panel(node, "Card", {.at = {0, 40}, .size = {1100, 640}, .style = PlateShape(34)});
    Title(card, "Heading", {.at = {0, 262}, .size = {800, 80}, .text = "DOUBLE OR NOTHING", .fontSize = 62});
    panel.coin = Picture(card, "Coin", {.at = {0, 60}, .size = {250, 250}, .sprite = "coin-head"});
    panel.coinAnim = ImageAnimation::On(*panel.coin, Frames::Named("coin"));
    // It comes to rest on its first frame, the face that the server drew.
    panel.coinAnim->restPicture = {};
    const auto readout = [&](std::string name, std::string caption, float x) {
        return Ref(
            Readout(card, std::move(name), {.at = {x, -140}, .size = {280, 100}, .caption = std::move(caption)}));
    };
    panel.bank = readout("Bank", "BANK", -330);
    panel.bet = readout("Stake", "STAKE", 0);
    panel.potentialWin = readout("Potential", "POTENTIAL WIN", 330);
    const auto button = [&](std::string name, std::string text, Vec2 at, Color color) {
        return Ref(
            TextButton(card, std::move(name), {.at = at, .size = {220, 80}, .text = std::move(text), .color = color}));
    };
    panel.Head_option = button("Head", "HEAD", {-380, 90}, Rgb(0xb45309));
    panel.Tail_Option = button("Tail", "TAIL", {380, 90}, Rgb(0x4c1d95));
    panel.allGambleButton = button("All", "ALL", {-260, -250}, Rgb(0x3f3f46));
    panel.halfGambleButton = button("Half", "HALF", {0, -250}, Rgb(0x3f3f46));
    panel.Collect_Option = button("Collect", "COLLECT", {300, -250}, Rgb(0x15803d));
    for (const Ref<Button>& stake : {panel.allGambleButton, panel.halfGambleButton}) {
        // The marker stands out 8 units around the 220 by 80 button. ChangeGambleType looks it up
        // by the name "Selected", so the two must agree.
        Node& marker =
            Picture(stake->GetNode(), "Selected", {.size = {236, 96}, .sprite = "win-box", .fit = Fit::Stretch})
                .GetNode();
        marker.SetActive(false);
    }
    node.SetActive(false);
    return panel;
}

void GameManager::BindGamble() {
    // Max bet writes the bet's texts alone: the paytable and the list of bets keep the bet before.
    SetButton(*gamble.Maxbet_button, [this] { bets->Select(int(init.gameData.bets.size()) - 1, false); });
    // A choice from the list is silent, as a list is no button; it writes only the line bet: the total bet's readout
    // and the paytable stay as they were.
    gamble.betPerLineDropDown->onValueChanged.Add(this, [this](int index) {
        // Taking the index comes first, as the text below reads the line bet now in force.
        bets->Take(index);
        hud.LineBet_Text->SetText(bets->Format(bets->LineBet()));
        autoSpins->ShowChoice();
    });
    SetButton(*gamble.Double_Button, [this] { OnInitGamble(); });
    // The steps that wait for an answer run inside RoundOrFail, so a failure closes the panel
    // instead of leaving its buttons locked.
    SetButton(*gamble.Head_option, [this] { StartRoutine(RoundOrFail(OnSelectGamble("HEAD"))); });
    SetButton(*gamble.Tail_Option, [this] { StartRoutine(RoundOrFail(OnSelectGamble("TAIL"))); });
    SetButton(*gamble.Collect_Option, [this] { StartRoutine(RoundOrFail(OnGambleCollect())); });
    SetButton(*gamble.allGambleButton, [this] { ChangeGambleType(false); });
    SetButton(*gamble.halfGambleButton, [this] { ChangeGambleType(true); });
    // The offer stays hidden until AfterSpin finds a win to gamble with.
    OfferGamble(false);
}

void GameManager::OfferGamble(bool offered) {
    // OnInitGamble tests this flag, so it has to follow the button's visibility.
    gamble.Double_Button->SetInteractable(offered);
    gamble.Double_Button->GetNode().SetActive(offered);
}

void GameManager::OnInitGamble() {
    // A press counts only between rounds and while the offer stands. The offer is withdrawn below,
    // so a second press does not open the gamble again.
    if (!IsIdle() || !gamble.Double_Button->IsInteractable()) return;
    StopLineShow();
    OfferGamble(false);
    ToggleButtonGrp(false);
    // Sent without waiting for an answer: the panel opens at once with the win of the last result.
    session->Send("GAMBLE", Json(SentDeta{.Event = "init"}));
    ChangeGambleType(false);
    bankAmount = result.payload.winAmount;
    // ChangeGambleType above has just written the amounts from the bank of an earlier gamble, so
    // they are written again from the new one.
    UpdategambleInfo(bankAmount, false);
    // The coin keeps the face that the last draw left it on.
    gamble.gambleObject->SetActive(true);
    gambleChance = halfStakeLosses;
    LockGamble(false);
}

void GameManager::ChangeGambleType(bool half) {
    gamble.allGambleButton->GetNode()["Selected"].SetActive(!half);
    gamble.halfGambleButton->GetNode()["Selected"].SetActive(half);
    gambleOption = half ? "HALF" : "ALL";
    // The bank stays as it is; only the stake and the potential win follow the choice.
    UpdategambleInfo(bankAmount, half);
}

// The potential win is twice the stake. A bank of 8 shows a stake of 8 and a potential win of 16
// on ALL, and 4 and 8 on HALF.
void GameManager::UpdategambleInfo(double amount, bool half) const {
    gamble.bank->SetText(FormatFixed(amount, 4));
    gamble.bet->SetText(half ? FormatNumber(amount * 0.5) : FormatFixed(amount, 4));
    gamble.potentialWin->SetText(half ? FormatNumber(amount) : FormatFixed(2 * amount, 4));
}

void GameManager::LockGamble(bool locked) const {
    for (const Ref<Button>& button : {gamble.Head_option, gamble.Tail_Option, gamble.Collect_Option,
                                      gamble.allGambleButton, gamble.halfGambleButton})
        button->SetInteractable(!locked);
}

// The server may have booked a step whose answer came but could not be read: the balance is in doubt until it says.
Routine GameManager::RoundOrFail(Routine step) {
    // An answer that cannot be used ends the gamble with the balance that the server gave last, or none in doubt.
    co_await GuardRound(std::move(step), [this](const RoundFailure&) {
        // The failure can come in the middle of a toss, with the coin turning and its sound
        // playing, so both are stopped here. Stopping them after a failed collect does no harm.
        audio->Stop("gamblespin");
        gamble.coinAnim->StopAnimation();
        gamble.gambleObject->SetActive(false);
        // The next gamble finds its buttons usable, as the failed step had locked them.
        LockGamble(false);
        shownBalance.ShowServerBalance();
        ToggleButtonGrp(true);
    });
}

// Both steps go out as "GAMBLE", so the id tells which answer the request waits for. The watch
// lets the balance count as in doubt while the answer is open.
BalanceDoubt::Watched GameManager::AskGamble(const SentDeta& payload, std::string id) {
    return doubt->Watch(session->Request<Json>("GAMBLE", Json(payload), {.ids = {std::move(id)}}));
}

// Runs one toss: locks the buttons, spins the coin until the server's draw is in, shows the drawn
// face, then either unlocks for another toss or collects. The server decides the outcome; nothing
// is drawn here.
Routine GameManager::OnSelectGamble(std::string side) {
    LockGamble(true);
    gamble.coinAnim->StartAnimation();
    audio->Play("gamblespin");
    const bool half = gambleOption == "HALF";
    const Json drawn = co_await AskGamble(SentDeta{.Event = "draw",
                                                   .lastWinning = result.payload.winAmount,
                                                   .selectedSide = side,
                                                   .gambleOption = gambleOption},
                                          "gambleDraw");
    // Read before the pause, so an unusable answer fails at once and not after more spinning.
    const GambleAnswer answer = doubt->Reading(drawn, ReadMessage<GambleAnswer>);
    co_await Wait(state->turboMode ? 0.5 : 1);

    const std::string& coin = answer.payload.coin;
    std::vector<Sprite>& frames = gamble.coinAnim->textureArray;
    // The coin rests on frame 0, so the drawn face must be put there before StopAnimation. A side
    // that is neither HEAD nor TAIL leaves the earlier face.
    if ((coin == "HEAD" || coin == "TAIL") && !frames.empty())
        frames[0] = Assets::GetSprite(coin == "HEAD" ? "coin-head" : "coin-tail");
    gamble.coinAnim->StopAnimation();
    audio->Stop("gamblespin");
    if (answer.payload.playerWon) audio->Play("gamblewin");
    co_await Wait(0.5);

    bankAmount = answer.payload.currentWinning;
    UpdategambleInfo(bankAmount, half);
    // The count goes down only when a half stake is lost and something is left in the bank, as the
    // tests before it must hold first. It runs 3, 2, 1, 0, so the third such loss collects.
    if (half && !answer.payload.playerWon && bankAmount > 0 && --gambleChance <= 0) {
        co_await Wait(1);
        // Awaited within this step, so a failing collect reaches the same RoundOrFail.
        co_await OnGambleCollect();
        co_return;
    }
    // An empty bank is collected too: that closes the round with the server and hands the controls
    // back.
    if (bankAmount <= 0) {
        co_await Wait(1);
        co_await OnGambleCollect();
        co_return;
    }
    LockGamble(false);
    audio->Stop("gamblewin");
}

// Ends the gamble with the server's final amount, which replaces the spin's win in the result. The
// buttons stay locked until the panel is hidden, so no toss can start while the collect is open.
Routine GameManager::OnGambleCollect() {
    LockGamble(true);
    const Json collected = co_await AskGamble(SentDeta{.Event = "collect"}, "gambleCollect");
    const GambleAnswer answer = doubt->Reading(collected, ReadMessage<GambleAnswer>);
    result.payload.winAmount = answer.payload.winAmount;
    gambleChance = 0;
    OfferGamble(false);
    // Writes the balance as well as the win.
    UpdatePlayerInfo(answer.payload.winAmount);
    SetGameState(fmt::format("you Won: {} ", FormatFixed(answer.payload.winAmount, 3)));
    gamble.gambleObject->SetActive(false);
    LockGamble(false);
    ToggleButtonGrp(true);
}

} // namespace Platform::Games::SL_YOTR
