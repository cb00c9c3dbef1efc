/*
 * Plays two bonus features on panels that the constructor builds once and leaves hidden: the
 * choice of a dragon before free spins, and a coin game. Each feature is a routine that shows its
 * panel and then waits on a flag, which the button handlers set: a pick ends the wait of the free
 * spins, a finished or failed game that of the coins. Both can end in the same win popup. The
 * option list must have been given before a dragon is picked, because the pick looks its spins up
 * there.
 */
#include "BonusController.h"

#include "kit/popups/UnreadRound.h"

namespace Platform::Games::SL_GOKI {
namespace {

// The position here is the option's number everywhere: it picks the colour, the "wild/" picture,
// the entry of the server's option list and the number sent back. Reordering one of these alone
// would show one dragon and play another.
const std::array<std::string, optionCount> optionNames = {"Gray", "Red", "Orange", "Purple", "SkyBlue", "Yellow"};
const std::array<Color, optionCount> optionColors = {Rgb(0x9aa3ad), Rgb(0xe0343a), Rgb(0xf08a24),
                                                     Rgb(0x9b4fd8), Rgb(0x39a7e6), Rgb(0xf2c523)};

// The separator goes in front of each value except the first, so three values get two separators
// and an empty list gives an empty text.
std::string Joined(const std::vector<double>& values, std::string_view separator) {
    std::string text;
    for (const double value : values) text += (text.empty() ? "" : std::string(separator)) + FormatNumber(value);
    return text;
}

// Whatever is neither "GRAND" nor "MAJOR", an empty face included, turns up as the minor coin, so
// there is a sequence name for every answer.
std::string CoinFrames(std::string_view face) {
    return face == "GRAND" ? "coin-grand" : face == "MAJOR" ? "coin-major" : "coin-minor";
}

} // namespace

BonusController& BonusController::Build(Node& features, UIManager& ui, AudioController& audio, Session& session) {
    return features.Add<BonusController>(features, ui, audio, session);
}

// The flags are built with parentheses, as 3 x 4 = 12 times false; braces would be read as a list
// of elements. In the body, `ui` and `audio` name the parameters, which is why the click handlers
// reach the member through `this->audio`.
BonusController::BonusController(Node& features, UIManager& ui, AudioController& audio, Session& session)
    : ui(ui), audio(audio), session(session), IsCoinClicked(coinRows * coinColumns, false) {
    // Both pictures are looked up just once, here, so they have to stand in the scene already. One
    // that is missing is left unset, and SetLook passes over it.
    if (Node* scenery = features.Parent()->Find("Scenery")) Bg_ThemeImage = scenery->Get<Image>();
    if (Node* frame = features.Parent()->Find("Reels/Frame")) Reels_BgImage = frame->Get<Image>();

    // The dragons' board: four over three, the mystery last.
    Node& board = Group(features, "FreeSpinOpening");
    Backdrop(board, "Shade", {.color = Rgb(0x07040a, 0.8f)});
    Node& card = Panel(board, "Card", {.size = {1720, 900}, .glow = Rgb(0xf2c523, 0.4f), .blocksInput = true});
    Title(card, "Title", {.at = {0, 380}, .size = {1400, 100}, .text = "CHOOSE YOUR DRAGON", .fontSize = 78});
    // Slots 0 to 3 run from x = -612 to 612 in steps of 408; slots 4 to 6 stand below at -408, 0
    // and 408. The mystery takes slot 6: -408 + 408 * 2 = 408.
    const auto place = [](int slot) {
        return slot < 4 ? Vec2{-612 + 408.f * slot, 130} : Vec2{-408 + 408.f * (slot - 4), -240};
    };
    for (int index = 0; index < optionCount; ++index) {
        const std::string name = optionNames[index];
        Button& button = TextButton(card, name + "Wild_Button",
                                    {.at = place(index),
                                     .size = {370, 330},
                                     .style = ButtonStyle::Solid(optionColors[index].WithAlpha(0.28f)),
                                     .radius = 28});
        Picture(button.GetNode(), "Wild", {.at = {0, 62}, .size = {190, 190}, .sprite = fmt::format("wild/{}", index)});
        // The count alone, with the words beside it.
        spinCounts.push_back(
            Text(button.GetNode(), "SpinCount",
                 {.at = {-131, -70}, .size = {110, 60}, .fontSize = 50, .font = Font::Bold, .align = Align::Right}));
        Text(button.GetNode(), "SpinCaption",
             {.at = {36, -70},
              .size = {200, 60},
              .text = "FREE SPINS",
              .fontSize = 40,
              .font = Font::Bold,
              .align = Align::Left});
        multipliers.push_back(Text(button.GetNode(), "Multiplier",
                                   {.at = {0, -128}, .size = {330, 44}, .fontSize = 34, .color = optionColors[index]}));
        // The buttons stay enabled while the mystery rolls and the dragon flies, so `picking`
        // alone keeps a second press from sending another option.
        button.onClick.Add(this, [this, index] {
            if (!picking) return;
            this->audio->PlayButtonAudio();
            SelectWildOnFreeSpins(index);
        });
        optionButtons.push_back(button);
    }
    Button& mystery = TextButton(
        card, "GreenWild_Button",
        {.at = place(6), .size = {370, 330}, .style = ButtonStyle::Solid(Rgb(0x2fbf71, 0.3f)), .radius = 28});
    Image& roll = Picture(mystery.GetNode(), "Rolling", {.at = {0, 62}, .size = {190, 190}, .sprite = "mystery"});
    ImageAnimation::On(roll, Frames::Named("mystery-roll"), true, true);
    // The node is kept so that the rolling picture can be hidden as a whole: the drawn number is
    // written at the same place.
    MysrtryNumberAnimation = roll.GetNode();
    MysrtryNumber_Text =
        Text(mystery.GetNode(), "Number", {.at = {0, 62}, .size = {190, 120}, .fontSize = 96, .font = Font::Bold});
    MystryChoice_Text =
        Text(mystery.GetNode(), "Choice", {.at = {0, -70}, .size = {330, 60}, .fontSize = 46, .font = Font::Bold});
    MysrtryMultiplier_Text = Text(mystery.GetNode(), "MysteryMultiplier",
                                  {.at = {0, -128}, .size = {330, 44}, .fontSize = 34, .color = Rgb(0x7dffb0)});
    mystery.onClick.Add(this, [this] {
        if (!picking) return;
        this->audio->PlayButtonAudio();
        StartRoutine(OnMystryWildClicked());
    });
    GreenWild_Button = mystery;
    ui.AddBonusExit(board);
    board.SetActive(false);
    FreeSpinOpeningUI = board;

    // The dragon's flight once the pick is made.
    Node& flight = Group(features, "BigBullAnimation");
    Backdrop(flight, "Shade", {.color = Rgb(0x07040a, 0.55f)});
    ImageAnimation::On(Picture(flight, "Dragon", {.size = {900, 900}, .sprite = "dragon"}),
                       Frames::Named("dragon-flight"), true, true);
    flight.SetActive(false);
    BigBullAnimationPanel = flight;

    // Twelve coins face down, three rows of four.
    Node& coinsPanel = Group(features, "MiniBonus_Game");
    Backdrop(coinsPanel, "Shade", {.color = Rgb(0x07040a, 0.8f)});
    Node& table = Panel(coinsPanel, "Card", {.size = {1240, 900}, .glow = Rgb(0xf2c523, 0.45f), .blocksInput = true});
    Title(table, "Title", {.at = {0, 385}, .size = {1000, 90}, .text = "TEMPLE COINS", .fontSize = 74});
    MiniGame_LeftSpins_Text =
        Text(table, "Chances",
             {.at = {0, 310}, .size = {900, 60}, .fontSize = 46, .font = Font::Bold, .color = Rgb(0xffe08a)});
    // Coins are stored row by row, so the coin at row 2, column 3 has index 2 * 4 + 3 = 11.
    // PickCoin computes its indices the same way, and the two must change together. The node names
    // count from 1, which makes that coin "Row3Column4_Button".
    for (int row = 0; row < coinRows; ++row)
        for (int column = 0; column < coinColumns; ++column) {
            Button& coin = ButtonArea(table, fmt::format("Row{}Column{}_Button", row + 1, column + 1),
                                      {.at = {-405 + 270.f * column, 150 - 225.f * row}, .size = {210, 210}});
            Image& face = Picture(coin.GetNode(), "Coin", {.size = {210, 210}, .sprite = "coin-back"});
            ImageAnimation& turn = face.GetNode().Add<ImageAnimation>();
            turn.doLoopAnimation = false;
            coins.push_back(turn);
            // An answer that cannot be used ends the game with nothing won; the balance stays the server's last.
            coin.onClick.Add(this, [this, row, column] {
                // A failure leaves PickCoin before its own ending, with the coins switched off.
                // Setting `gameOver` here is what lets PlayCoinGame stop waiting and close the
                // board.
                StartRoutine(GuardRound(PickCoin(row, column), [this](const RoundFailure&) {
                    prize = 0;
                    gameOver = true;
                }));
            });
            MinigameCoinBtns.push_back(coin);
        }
    ui.AddBonusExit(coinsPanel);
    coinsPanel.SetActive(false);
    MiniBonus_Game_Panel = coinsPanel;

    // The bonus's win, above the paytable and the settings and below the system popups.
    Node& popup = Group(ui.Awards(), "BonusWinPopup");
    Backdrop(popup, "Shade");
    Node& plate = Panel(popup, "Card", {.size = {1000, 520}, .glow = Rgb(0xf2c523, 0.6f), .blocksInput = true});
    Title(plate, "Title", {.at = {0, 150}, .size = {860, 110}, .text = "BONUS WIN", .fontSize = 96});
    BonusWinAmount_Text =
        Text(plate, "Amount",
             {.at = {0, -10}, .size = {860, 130}, .fontSize = 110, .font = Font::Bold, .color = Rgb(0xffe08a)});
    BonusWinFreeSpinCoun_Text = Text(plate, "Spins", {.at = {0, -150}, .size = {860, 60}, .fontSize = 46});
    popup.SetActive(false);
    BonusWinPopup_Object = popup;
}

// The list needs at least six entries, since `at` throws on a shorter one; entries beyond the
// sixth are kept but not shown. It is stored whole because a later pick reads its spin count and
// multipliers from it.
void BonusController::SetWildFreeSpinData(const std::vector<FreespinOption>& given) {
    options = given;
    for (int index = 0; index < optionCount; ++index) {
        const FreespinOption& option = options.at(index);
        spinCounts[index]->SetText(fmt::format("{}", option.count));
        multipliers[index]->SetText(Joined(option.multiplier, ", "));
    }
}

void BonusController::SetLook(bool freeSpins) {
    if (Bg_ThemeImage) Bg_ThemeImage->SetSprite(freeSpins ? "backdrop-free" : "backdrop");
    if (Reels_BgImage) Reels_BgImage->SetSprite(freeSpins ? "frame-free" : "frame");
}

Routine BonusController::StartFreeSpin() {
    FreeSpinOpeningUI->SetActive(true);
    SetLook(true);
    FreeSpinCounts = 0;
    FreeSpinTotalWin = 0;
    audio->SwitchBGSound(true);
    MystryChoice_Text->SetText("Mystry Choice");
    MysrtryMultiplier_Text->SetText("Mystry Multiplier");
    MysrtryNumber_Text->SetText("");
    MysrtryNumberAnimation->SetActive(true);
    // Cleared before the wait below: still true from the last run, it would start the flight with
    // no dragon chosen.
    IsWildSelected = false;
    picking = true;
    co_await WaitUntil([this] { return IsWildSelected; });
    audio->PlayWLAudio("bull");
    BigBullAnimationPanel->SetActive(true);
    co_await Wait(flightSeconds);
    // Called without a test, so whoever replaces the empty default must put in a function that can
    // be called.
    StopGameAnimation();
    FreeSpinOpeningUI->SetActive(false);
    BigBullAnimationPanel->SetActive(false);
    co_await Wait(afterFlightSeconds);
}

// The pick is only told: the server plays the run's spins with it, and nothing is awaited.
void BonusController::SelectWildOnFreeSpins(int index) {
    // Closed first, so that one board sends one option. `IsWildSelected` comes last, as it
    // releases StartFreeSpin, and by then the spin count and the chosen dragon must be in place.
    picking = false;
    session->Send("FREESPIN", JsonCodec<Data>::Write({.Event = "FREESPINOPTION", .option = index}));
    selectedOption = index;
    FreeSpinCounts = options.at(index).count;
    IsWildSelected = true;
}

// The client draws one of the six; the server hears only which.
Routine BonusController::OnMystryWildClicked() {
    // The draw takes 1.5 s before SelectWildOnFreeSpins is reached, so picking has to be closed
    // here already; otherwise a coloured dragon could be pressed meanwhile and two options would
    // go out.
    picking = false;
    MystryChoice_Text->SetText("");
    MysrtryMultiplier_Text->SetText("");
    MysrtryNumberAnimation->SetActive(true);
    const int drawn = Random::Range(0, optionCount);
    co_await Wait(mysterySeconds);
    MysrtryNumberAnimation->SetActive(false);
    const FreespinOption& option = options.at(drawn);
    MystryChoice_Text->SetText("FREE SPINS");
    MysrtryNumber_Text->SetText(std::to_string(option.count));
    MysrtryMultiplier_Text->SetText(Joined(option.multiplier, ", "));
    SelectWildOnFreeSpins(drawn);
}

Routine BonusController::BonusGameEndRoutine(bool IsfreeSpin, double WinAmount) {
    // For free spins `WinAmount` is ignored and the total kept in the member counts. An amount of
    // 0 shows no popup, yet the pause and the change of music below still take place.
    const double amount = IsfreeSpin ? FreeSpinTotalWin : WinAmount;
    if (amount > 0) {
        // The run's total puts away whatever the player opened meanwhile; the coin game's leaves it.
        if (IsfreeSpin)
            ui->PutAway({ui->LBPopup_Object, ui->SettingsPopup_Object, ui->PaytablePopup_Object, ui->QuitPopup_Object});
        BonusWinPopup_Object->SetActive(true);
        ui->RaiseAwards();
        // The count starts on screen as the popup opens, not one frame on, over what the last popup counted to.
        const auto show = [this](double value) { BonusWinAmount_Text->SetText(FormatNumber(value, "F3")); };
        show(0);
        // Both counts end within the 3 s pause below: the full amount stands for about 1.7 s after
        // free spins and 1.3 s after the coin game.
        countTween = Tweens::Number(this, 0, amount, IsfreeSpin ? 1.3f : 1.7f, show);
        BonusWinFreeSpinCoun_Text->SetText(IsfreeSpin ? fmt::format("In {} Spins ", FreeSpinCounts) : "");
    }
    // Only the free spins changed the backdrop and the frame, so the coin game has nothing to put
    // back.
    if (IsfreeSpin) SetLook(false);
    co_await Wait(3);
    countTween.Kill(true);
    BonusWinPopup_Object->SetActive(false);
    audio->SwitchBGSound(false);
    co_await NextFrame();
}

Routine BonusController::PlayCoinGame() {
    prize = 0;
    gameOver = false;
    // The marks of the last game go before the board opens; a coin still marked would be switched
    // off again after the first flip.
    std::fill(IsCoinClicked.begin(), IsCoinClicked.end(), false);
    SetMiniGameButtonsInteractable(true);
    MiniBonus_Game_Panel->SetActive(true);
    MiniGame_LeftSpinsCount = chances;
    ShowChances();
    co_await WaitUntil([this] { return gameOver; });
    co_await Wait(1);
    // `prize` is set before `gameOver`, so it is final here. A game that won nothing skips the
    // popup and closes after 1.5 s in all. The value stays readable until the next game starts.
    if (prize > 0) co_await BonusGameEndRoutine(false, prize);
    co_await Wait(0.5f);
    MiniBonus_Game_Panel->SetActive(false);
}

void BonusController::ShowChances() {
    MiniGame_LeftSpins_Text->SetText(fmt::format("{} Chances Left", MiniGame_LeftSpinsCount));
}

// The two directions differ: switching on also turns each coin face down and drops its frames,
// while switching off leaves the faces alone. It therefore suits the start of a game, not the time
// between flips.
void BonusController::SetMiniGameButtonsInteractable(bool interactable) {
    for (std::size_t index = 0; index < MinigameCoinBtns.size(); ++index) {
        MinigameCoinBtns[index]->SetInteractable(interactable);
        if (!interactable) continue;
        ImageAnimation& coin = *coins[index];
        coin.StopAnimation();
        coin.textureArray.clear();
        coin.GetNode().Get<Image>()->SetSprite("coin-back");
    }
}

// Gives the coins back between flips without touching their faces, leaving out those already
// pressed.
void BonusController::ResetMiniGamesbtns() {
    for (std::size_t index = 0; index < MinigameCoinBtns.size(); ++index)
        MinigameCoinBtns[index]->SetInteractable(!IsCoinClicked[index]);
}

// The coin that turns is the one the answer names; the one pressed stays off for the rest of the game.
Routine BonusController::PickCoin(int row, int column) {
    // A press that arrives after the last chance or the end of the game sends no request.
    if (MiniGame_LeftSpinsCount < 1 || gameOver) co_return;
    const std::size_t pressed = std::size_t(row * coinColumns + column);
    IsCoinClicked[pressed] = true;
    // All coins are off while the answer is awaited, so one flip is under way at a time and each
    // answer is matched by one chance.
    for (const Ref<Button>& coin : MinigameCoinBtns) coin->SetInteractable(false);
    audio->PlayWLAudio("coin");
    // The server may have booked a coin whose answer came but could not be read: the slot tells of it.
    const Json message = co_await BalanceDoubt::Of(*session)->Watch(
        session->Request<Json>("BONUS", JsonCodec<Data>::Write({.Event = "BONUSCOINFLIP", .index = {row, column}}),
                               {.ids = {"BonusResult", "ResultData"}}));
    const CoinAnswer answer = Required<CoinAnswer>(message, "payload");
    // Checked before the numbers serve as an index: row 3, column 0 would give 3 * 4 + 0 = 12, one
    // past the last coin. It also comes before the chance is taken off, so an answer refused here
    // costs none.
    Expect(answer.selectedIndex.size() == 2 && answer.selectedIndex[0] >= 0 && answer.selectedIndex[0] < coinRows &&
               answer.selectedIndex[1] >= 0 && answer.selectedIndex[1] < coinColumns,
           "a coin of the board");
    --MiniGame_LeftSpinsCount;
    ShowChances();
    const std::size_t turned = std::size_t(answer.selectedIndex[0] * coinColumns + answer.selectedIndex[1]);
    ImageAnimation& coin = *coins[turned];
    coin.textureArray = Assets::FindSequence(CoinFrames(answer.jackpotType));
    coin.AnimationSpeed = 6;
    // Nothing rules out that the server names the same coin twice, so a turn that may still be
    // running is stopped before the new one starts.
    coin.StopAnimation();
    coin.StartAnimation();
    ResetMiniGamesbtns();
    // With no chance left the game is over, whatever the answer says, so that the board always closes.
    if (!answer.isOver && MiniGame_LeftSpinsCount > 0) co_return;
    for (const Ref<Button>& each : MinigameCoinBtns) each->SetInteractable(false);
    // The win is the amount of this last answer, not a sum over the flips. It has to be written
    // before `gameOver`, which sends PlayCoinGame on to read it.
    prize = answer.winAmount;
    gameOver = true;
}

} // namespace Platform::Games::SL_GOKI
