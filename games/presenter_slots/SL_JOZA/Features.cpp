#include "Features.h"

#include "kit/presenter_slot/Screens.h"

namespace Platform::Games::SL_JOZA {

using Presenter::Card, Presenter::MainButton;
namespace {

std::string Fixed(double amount) { return FormatNumber(amount, "0.00"); }

SpriteDigits Digits(Node& parent, const std::string& name, Vec2 at, float height) {
    return SpriteDigits(Title(parent, name, {.at = at, .size = {760, height}, .fontSize = height * 0.9f}), "digits");
}

} // namespace

FreeSpinPresenter::FreeSpinPresenter(const Slot::Client& client, Presenter::SlotView& reels)
    : client(client), sound(Presenter::AudioManager::Of(*client.audio)), reels(reels) {
    card = Backdrop(*client.celebrations, "FreeGamesCard");
    Node& plate = Card(*card, "Card", {960, 620});
    Title(plate, "Title", {.at = {0, 210}, .size = {860, 110}, .text = "FREE GAMES", .fontSize = 100});
    gamesText = Digits(plate, "FreeGamesCount", {0, 70}, 170);
    Title(plate, "Caption",
          {.at = {0, -40}, .size = {700, 60}, .text = "WINS PAY", .fontSize = 52, .color = Color::White});
    multiplierText = Digits(plate, "MultiplierCount", {-40, -130}, 120);
    Title(plate, "Times", {.at = {45, -130}, .size = {120, 110}, .text = "X", .fontSize = 100});
    startButton = MainButton(*card, "Start", {0, -250}, "START");
    startButton->onClick.Add(this, [this] { pressed = true; });
    card->SetActive(false);

    endScreen = Backdrop(*client.celebrations, "FreeGamesEnd");
    Node& end = Card(*endScreen, "Card", {980, 700});
    Title(end, "Title", {.at = {0, 260}, .size = {880, 100}, .text = "FREE GAMES OVER", .fontSize = 92});
    const auto row = [&](const std::string& name, const std::string& caption, float y) {
        Title(end, name + "Caption",
              {.at = {-220, y}, .size = {420, 70}, .text = caption, .fontSize = 50, .color = Color::White});
        return SpriteDigits(Title(end, name, {.at = {200, y}, .size = {460, 100}, .fontSize = 90}), "digits");
    };
    gameWinText = row("GameWin", "TRIGGER WIN", 120);
    featureWinText = row("FeatureWin", "FREE GAMES WIN", 0);
    totalWinText = row("TotalWin", "TOTAL WIN", -130);
    takeButton = MainButton(*endScreen, "Take", {0, -290}, "TAKE");
    takeButton->onClick.Add(this, [this] { pressed = true; });
    endScreen->SetActive(false);

    // In the logo's place, while free games last.
    counter = Presenter::BuildGameCounter(client, "FreeGamesCounter", "FREE GAMES");
}

Routine FreeSpinPresenter::WaitForButton(Button& button) {
    pressed = false;
    button.GetNode().SetActive(true);
    button.SetInteractable(true);
    co_await WaitUntil([this] { return pressed; });
    button.SetInteractable(false);
    sound.PlayButton();
}

Routine FreeSpinPresenter::Announce(int spins) {
    const float trigger = game && game->Speed() != Slot::SpinSpeed::Normal ? 1.5f : 2.0f;
    if (game) reels->Wins().BoxAll(game->scatterSymbolId);
    reels->StopWin();
    sound.PlayScatterTrigger();
    co_await Wait(trigger);

    gamesText.SetText(std::to_string(spins > 0 ? spins : 10));
    multiplierText.SetText(std::to_string(game ? std::max(game->FreeGames().multiplier, 1) : 3));
    startButton->GetNode().SetActive(false);
    Tweens::Kill(*card);
    card->SetActive(true);
    Tweens::Fade(*card, 0, 0);
    sound.PlayFreeSpinRewarded();
    co_await Tweens::Fade(*card, 1, loadingFadeDuration);
    sound.PlayFreeSpinBg();
    if (background) background->SwitchBackground(true);
    ShowCount(0, spins);
    counter.root->SetActive(true);
    client.logo->SetActive(false);
    co_await Wait(loadingHoldDuration);
    co_await WaitForButton(*startButton);
    co_await Tweens::Fade(*card, 0, loadingFadeDuration);
    card->SetActive(false);
}

void FreeSpinPresenter::ShowCount(int played, int total) { counter.Show(played, total); }

Routine FreeSpinPresenter::CountUp(SpriteDigits text, double target) {
    if (target <= 0) co_return;
    const double start = Clock::Time();
    for (double elapsed = 0; elapsed < textCountUpDuration; elapsed = Clock::Time() - start) {
        text.SetText(Fixed(target * std::clamp(elapsed / textCountUpDuration, 0.0, 1.0)));
        co_await NextFrame();
    }
    text.SetText(Fixed(target));
}

Routine FreeSpinPresenter::Conclude(double totalWin, int) {
    co_await Wait(1);
    const Presenter::FreeGameRound round = game ? game->FreeGames() : Presenter::FreeGameRound();
    takeButton->GetNode().SetActive(false);
    Tweens::Kill(*endScreen);
    endScreen->SetActive(true);
    Tweens::Fade(*endScreen, 0, 0);
    sound.PlayTotalWin();
    co_await Tweens::Fade(*endScreen, 1, endScreenFadeDuration);
    if (background) background->SwitchBackground(false);
    counter.root->SetActive(false);
    client.logo->SetActive(true);
    sound.PlayMainBg();
    const double total = Slot::FirstPositive({round.accumulatedWin, totalWin});
    for (const SpriteDigits& text : {gameWinText, featureWinText, totalWinText}) text.SetText(Fixed(0));
    co_await CountUp(gameWinText, round.triggerWin);
    co_await CountUp(featureWinText, round.featureWins);
    co_await CountUp(totalWinText, total);
    co_await WaitForButton(*takeButton);
    reels->StopWin();
    co_await Tweens::Fade(*endScreen, 0, endScreenFadeDuration);
    endScreen->SetActive(false);
}

// The gift pick

BonusManager::BonusManager(const Slot::Client& client, Presenter::SlotView& reels)
    : client(client), sound(Presenter::AudioManager::Of(*client.audio)), reels(reels) {
    screen = Backdrop(*client.celebrations, "GiftPick");
    Node& table = client.layout->Arrange(screen->AddChild("Table"), {.at = {0, 0}}, {.at = {0, 40}, .scale = 0.78f});
    // The gifts stand on a ground of their own, over the reels.
    Panel(table, "Ground",
          {.at = {0, -52},
           .size = {1240, 704},
           .fill = Assets::GetColor("dark").WithAlpha(0.92f),
           .radius = 40,
           .border = Assets::GetColor("accent"),
           .borderWidth = 5});
    Title(table, "Title", {.at = {0, 350}, .size = {1100, 110}, .text = "GIFT PICK", .fontSize = 96});
    prompt = table.AddChild("Prompt", {.at = {0, 262}});
    promptText = Title(*prompt, "Text", {.size = {1100, 70}, .fontSize = 56, .color = Color::White});
    winPlate = table.AddChild("BonusWin", {.at = {0, -330}});
    Panel(*winPlate, "Plate",
          {.size = {640, 120}, .fill = Assets::GetColor("dark"), .radius = 40, .border = Assets::GetColor("accent")});
    Title(*winPlate, "Caption", {.at = {-170, 0}, .size = {240, 70}, .text = "WIN", .fontSize = 56});
    winText = SpriteDigits(Title(*winPlate, "Amount", {.at = {90, 0}, .size = {380, 90}, .fontSize = 80}), "digits");
    for (int index = 0; index < 8; ++index) {
        const Vec2 at{float(index % 4) * 300 - 450, index < 4 ? 110.0f : -150.0f};
        Gift& gift = gifts.emplace_back();
        gift.prize = table.AddChild(fmt::format("Prize{}", index), {.at = at});
        Picture(*gift.prize, "Open", {.size = {220, 220}, .sprite = "gift-open"});
        gift.prizeText =
            SpriteDigits(Title(*gift.prize, "Amount", {.at = {0, -10}, .size = {260, 90}, .fontSize = 76}), "digits");
        gift.leftOver = table.AddChild(fmt::format("LeftOver{}", index), {.at = at});
        Picture(*gift.leftOver, "Gift", {.size = {200, 200}, .sprite = "gift", .color = Color::White.WithAlpha(0.45f)});
        gift.button = ButtonArea(table, fmt::format("Gift{}", index), {.at = at, .size = {240, 240}});
        Picture(gift.button->GetNode(), "Gift", {.size = {230, 230}, .sprite = "gift"});
        gift.button->onClick.Add(this, [this, index] { OnGiftClicked(index); });
    }
    startButton = MainButton(table, "Start", {0, -330}, "START");
    startButton->onClick.Add(this, [this] { started = true; });
    totalScreen = screen->AddChild("TotalWin");
    Node& total = Card(*totalScreen, "Card", {900, 520});
    Title(total, "Title", {.at = {0, 160}, .size = {800, 100}, .text = "BONUS WIN", .fontSize = 92});
    totalText = SpriteDigits(Title(total, "Amount", {.at = {0, 0}, .size = {800, 160}, .fontSize = 140}), "digits");
    takeButton = MainButton(*totalScreen, "Take", {0, -180}, "TAKE");
    takeButton->onClick.Add(this, [this] { taken = true; });
    screen->SetActive(false);
}

void BonusManager::SetGiftsPickable(bool pickable) {
    for (const Gift& gift : gifts)
        if (gift.button->GetNode().IsActiveSelf()) gift.button->SetInteractable(pickable);
}

void BonusManager::UpdatePrompt() {
    const int left = std::max(pickCount - picksMade, 0);
    prompt->SetActive(left > 0 && !isOver);
    promptText->SetText(left == 1 ? "PICK YOUR LAST GIFT" : fmt::format("PICK {} GIFTS", left));
}

Routine BonusManager::Play(int picks, int prizes, bool) {
    inPlay = std::clamp(prizes, 0, int(gifts.size()));
    pickCount = picks;
    picksMade = 0;
    totalWinAmount = 0;
    lastBalance.reset();
    isOver = waiting = started = taken = false;
    for (Gift& gift : gifts) {
        gift.button->GetNode().SetActive(false);
        gift.button->SetInteractable(false);
        gift.prize->SetActive(false);
        gift.leftOver->SetActive(false);
    }
    prompt->SetActive(false);
    winPlate->SetActive(false);
    winText.SetText("0");
    totalScreen->SetActive(false);
    startButton->GetNode().SetActive(true);
    startButton->SetInteractable(true);
    screen->SetActive(true);
    sound.PlayBonusBg();

    co_await WaitUntil([this] { return started; });
    startButton->GetNode().SetActive(false);
    for (int index = 0; index < inPlay; ++index) {
        gifts[index].button->GetNode().SetActive(true);
        gifts[index].button->SetInteractable(!waiting && !isOver);
        PopIn(gifts[index].button->GetNode(), 1, 0.2f);
        co_await Wait(giftInterval);
    }
    UpdatePrompt();
    co_await WaitUntil([this] { return isOver && !waiting; });

    co_await Wait(remainingDelay);
    bool revealed = false;
    for (int index = 0; index < inPlay; ++index) {
        Gift& gift = gifts[index];
        if (!gift.button->GetNode().IsActiveSelf()) continue;
        gift.button->GetNode().SetActive(false);
        gift.leftOver->SetActive(true);
        PopIn(*gift.leftOver, 1, revealDuration);
        revealed = true;
    }
    if (revealed) sound.PlayRemainingGifts();
    co_await Wait(totalDelay);
    totalScreen->SetActive(true);
    takeButton->GetNode().SetActive(false);
    Tweens::Fade(*totalScreen, 0, 0);
    Tweens::Fade(*totalScreen, 1, totalWinFadeDuration);
    sound.PlayTotalWin();
    const double start = Clock::Time();
    for (double elapsed = 0; elapsed < countUpDuration; elapsed = Clock::Time() - start) {
        totalText.SetText(Fixed(totalWinAmount * elapsed / countUpDuration));
        co_await NextFrame();
    }
    totalText.SetText(Fixed(totalWinAmount));
    takeButton->GetNode().SetActive(true);
    takeButton->SetInteractable(true);
    co_await WaitUntil([this] { return taken; });
    sound.PlayTakeButton();
    reels->StopWin();
    screen->SetActive(false);
    sound.PlayMainBg();
}

void BonusManager::OnGiftClicked(int index) {
    if (isOver || waiting || index < 0 || index >= inPlay) return;
    if (!gifts[index].button->GetNode().IsActiveSelf()) return;
    SetGiftsPickable(false);
    waiting = true;
    sound.PlayGiftOpen();
    StartRoutine(GuardRound(Pick(index), [this](const RoundFailure& failure) {
        // The pick did not count: the gifts on show may be picked again.
        Log::Error("[BonusManager] Bonus pick failed: {}", failure.what());
        waiting = false;
        SetGiftsPickable(true);
    }));
}

Routine BonusManager::Pick(int index) {
    const Json message =
        co_await client.session->Request<Json>("BONUS", {{"Event", "tap"}, {"index", index}}, {.ids = {"bonusResult"}});
    Expect(message["success"].AsBool(true), "a successful pick");
    const BonusResponse answer = ReadMessage<BonusResponse>(message);
    Expect(answer.payload.has_value(), "a payload");
    if (answer.player && answer.player->balance) lastBalance = answer.player->balance;
    waiting = false;
    Reveal(*answer.payload);
}

void BonusManager::Reveal(const BonusResultData& answer) {
    isOver = answer.isOver;
    picksMade = answer.picksMade;
    totalWinAmount += answer.prizeWin;
    if (answer.giftIndex >= 0 && answer.giftIndex < int(gifts.size())) {
        Gift& gift = gifts[answer.giftIndex];
        gift.button->SetInteractable(false);
        gift.button->GetNode().SetActive(false);
        gift.prizeText.SetText(FormatNumber(answer.prizeWin, "0.##"));
        gift.prize->SetActive(true);
        gift.prize->SetScale(0);
        Tweens::Scale(*gift.prize, 1, revealDuration);
    }
    UpdatePrompt();
    winPlate->SetActive(picksMade > 0);
    winText.SetText(FormatNumber(totalWinAmount, "0.##"));
    if (!isOver) ReenableUnselected(answer.selectedIndexes);
}

void BonusManager::ReenableUnselected(const std::optional<std::vector<int>>& selected) {
    for (int index = 0; index < inPlay; ++index) {
        const Gift& gift = gifts[index];
        if (!gift.button->GetNode().IsActiveSelf()) continue;
        gift.button->SetInteractable(!selected || std::ranges::find(*selected, index) == selected->end());
    }
}

} // namespace Platform::Games::SL_JOZA
