/*
 * Runs two features on screens that are built once, hidden, and shown again for each round: the
 * free games, with their card, counter and end screen, and a pick of gifts whose prizes come from
 * the server. Both are routines that wait on flags which the button callbacks set. For the free
 * games, Announce runs before the first game, ShowCount during them and Conclude after the last.
 * For the gifts, Play opens the table and then waits while each tap sends a request through Pick
 * and shows its answer through RevealGift, until isOver lets Play go on to the total. Both cancel
 * methods hide the screens and bring back the logo and the main music.
 */
#include "Features.h"

#include "kit/presenter_slot/Screens.h"

namespace Platform::Games::SL_JOZA {

using Presenter::Card, Presenter::MainButton;
namespace {

// No grouping here: 1234.5 reads 1234.50.
std::string Fixed(double amount) { return FormatNumber(amount, "0.00"); }
/// The gift pick's amounts have their thousands grouped: its prizes and its win with up to two decimals, its total
/// with two.
std::string GiftAmount(double amount) { return FormatNumber(amount, "#,##0.##"); }
// 1234.5 reads 1,234.50 here and 1,234.5 in GiftAmount.
std::string GiftTotal(double amount) { return FormatNumber(amount, "#,##0.00"); }

// The font takes nine tenths of the height given, so a height of 170 gives a size of 153.
SpriteDigits Digits(Node& parent, const std::string& name, Vec2 at, float height) {
    return SpriteDigits(Title(parent, name, {.at = at, .size = {760, height}, .fontSize = height * 0.9f}), "digits");
}

} // namespace

// Builds the card, the Start buttons, the end screen and the counter once. The buttons' callbacks
// do no more than set a flag; WaitForButton picks it up.
FreeSpinPresenter::FreeSpinPresenter(const Slot::Client& client, Presenter::SlotView& reels)
    : Presenter::FreeSpinPresenter(client, reels) {
    card = Backdrop(*client.celebrations, "FreeGamesCard");
    Node& plate = Card(*card, "Card", {960, 620});
    // Its lines stand in the middle of the card.
    Title(plate, "Title", {.at = {0, 170}, .size = {860, 110}, .text = "FREE GAMES", .fontSize = 100});
    gamesText = Digits(plate, "FreeGamesCount", {0, 30}, 170);
    Title(plate, "Caption",
          {.at = {0, -80}, .size = {700, 60}, .text = "WINS PAY", .fontSize = 52, .color = Color::White});
    multiplierText = Digits(plate, "MultiplierCount", {-40, -170}, 120);
    Title(plate, "Times", {.at = {45, -170}, .size = {120, 110}, .text = "X", .fontSize = 100});
    card->SetActive(false);
    // Start stands over the spin button of each layout, which is blocked while the card is up.
    for (const Ref<Button>& spin : client.ui->hud.spinButton) {
        // The button's parent is used so that Start gets the spin button's place and size in that
        // layout. Each layout has its own Start, and all of them set the same flag.
        Node& place = *spin->GetNode().Parent();
        Button& start = RoundButton(place, "Start",
                                    {.size = spin->GetNode().Size(),
                                     .text = "START",
                                     .style = ButtonStyle::Main(Assets::GetColor("button")),
                                     .fontSize = 50});
        start.onClick.Add(this, [this] { dismissRequested = true; });
        start.GetNode().SetActive(false);
        startButtons.Add(start);
    }

    endScreen = Backdrop(*client.celebrations, "FreeGamesEnd");
    Node& end = Card(*endScreen, "Card", {980, 700});
    Title(end, "Title", {.at = {0, 260}, .size = {880, 100}, .text = "FREE GAMES OVER", .fontSize = 92});
    // Puts a caption on the left and its amount on the right at one height, and returns the digits
    // to be filled in by Conclude.
    const auto row = [&](const std::string& name, const std::string& caption, float y) {
        Title(end, name + "Caption",
              {.at = {-220, y}, .size = {420, 70}, .text = caption, .fontSize = 50, .color = Color::White});
        return SpriteDigits(Title(end, name, {.at = {200, y}, .size = {460, 100}, .fontSize = 90}), "digits");
    };
    gameWinText = row("GameWin", "TRIGGER WIN", 120);
    featureWinText = row("FeatureWin", "FREE GAMES WIN", 0);
    totalWinText = row("TotalWin", "TOTAL WIN", -130);
    Button& take = MainButton(*endScreen, "Take", {0, -265}, "TAKE");
    take.onClick.Add(this, [this] { takeRequested = true; });
    takeButtons.Add(take);
    endScreen->SetActive(false);

    // In the logo's place, while free games last.
    counter = Presenter::BuildGameCounter(client, "FreeGamesCounter", "FREE GAMES");
}

// The flag is cleared before the buttons show, so a tap left from an earlier round cannot end this
// wait. Buttons and flag are held by reference across the wait, so they must outlive it; the
// callers pass members. Afterwards the buttons are unusable but still visible, and hiding them is
// up to the caller.
Routine FreeSpinPresenter::WaitForButton(const Twin<Button>& buttons, bool& requested) {
    requested = false;
    buttons.SetActive(true);
    buttons.SetInteractable(true);
    co_await WaitUntil([&requested] { return requested; });
    buttons.SetInteractable(false);
}

// While the reels spin, a count with an unchanged total is put aside in heldCount, where a later
// one replaces it. With a shown total of 10, a call with 4 of 10 during a spin waits, while 4 of
// 15 shows at once.
void FreeSpinPresenter::ShowCount(int played, int total) {
    // Games won again show as soon as their answer is in; the count of a game played waits for its landing.
    if (game && game->turns.State() == Slot::GameState::Spinning && total == shownTotal) {
        heldCount = {played, total};
        return;
    }
    // A count shown now outdates one put aside, which would otherwise come back later and
    // overwrite it.
    heldCount.reset();
    shownTotal = total;
    Presenter::FreeSpinPresenter::ShowCount(played, total);
}

// The held count is taken out before ShowCount is called, since ShowCount may put it aside again
// if the reels are still spinning. With nothing held, nothing happens.
void FreeSpinPresenter::ShowHeldCount() {
    if (const auto held = std::exchange(heldCount, std::nullopt)) ShowCount(held->first, held->second);
}

// The held count is dropped in any case, but the rest runs only if some part of the feature is on
// show. Otherwise a cancel outside the free games would start the main music and touch the logo
// for nothing.
void FreeSpinPresenter::CancelImmediate() {
    heldCount.reset();
    const bool shown = card->IsActiveSelf() || endScreen->IsActiveSelf() || counter.root->IsActiveSelf();
    bool waiting = false;
    for (const Ref<Button>& button : startButtons) waiting = waiting || button->GetNode().IsActiveSelf();
    if (!shown && !waiting) return;
    for (const Ref<Node>& node : {card, endScreen}) {
        // A fade still running is killed before its node is hidden, so that it does not go on into
        // the next round.
        Tweens::Kill(*node);
        node->SetActive(false);
    }
    startButtons.SetActive(false);
    takeButtons.SetActive(false);
    counter.root->SetActive(false);
    if (background) background->ApplyBackgroundVisibility(false);
    client.logo->SetActive(true);
    sound.PlayMainBg();
}

// Plays the trigger, shows the card, and returns once the player has pressed Start, so the caller
// can begin the first game right after it.
Routine FreeSpinPresenter::Announce(int spins) {
    const float trigger = game && game->turns.Speed() != Slot::SpinSpeed::Normal ? 1.5f : 2.0f;
    // The title stays away from the trigger until the end screen closes.
    client.logo->SetActive(false);
    reels->StopWin();
    sound.PlayScatterTrigger();
    if (game) co_await game->PlayTrigger(game->scatterSymbolId);
    else co_await Wait(trigger);

    // A count of zero or less reads 10 on the card. The multiplier reads at least 1, or 3 when
    // there is no game to ask.
    gamesText.SetText(std::to_string(spins > 0 ? spins : 10));
    multiplierText.SetText(std::to_string(game ? std::max(game->FreeGames().multiplier, 1) : 3));
    Tweens::Kill(*card);
    card->SetActive(true);
    // A fade of no length sets the starting alpha. It comes after the kill, so no older fade can
    // work against it.
    Tweens::Fade(*card, 0, 0);
    co_await Tweens::Fade(*card, 1, loadingFadeDuration);
    // Music, background and counter change once the card has faded in fully, and before it fades
    // out again.
    sound.PlayFreeSpinBg();
    if (background) background->SwitchBackground(true);
    ShowCount(0, spins);
    counter.root->SetActive(true);
    co_await Wait(loadingHoldDuration);
    co_await Tweens::Fade(*card, 0, loadingFadeDuration);
    card->SetActive(false);
    // No time limit: the player starts the free games.
    co_await WaitForButton(startButtons, dismissRequested);
    sound.PlayButton();
    startButtons.SetActive(false);
}

// Progress is taken from the clock and not from a count of frames, so the length is the same at
// any frame rate: a target of 50 reads 25.00 halfway. A target of zero or less returns at once and
// leaves the text as it was, so the caller has to write the zero.
Routine FreeSpinPresenter::CountUpText(SpriteDigits text, double target) {
    if (target <= 0) co_return;
    const double start = Clock::Time();
    for (double elapsed = 0; elapsed < textCountUpDuration; elapsed = Clock::Time() - start) {
        text.SetText(Fixed(target * std::clamp(elapsed / textCountUpDuration, 0.0, 1.0)));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the full time, so the exact target is written
    // here.
    text.SetText(Fixed(target));
}

// Shows the three wins one after the other, then waits for Take before the balance is updated and
// the logo comes back. The round's figures are copied once, after the first second, so all three
// rows come from the same state. Without a game they are those of an empty round.
Routine FreeSpinPresenter::Conclude(double totalWin, int) {
    co_await Wait(1);
    const Presenter::FreeGameRound round = game ? game->FreeGames() : Presenter::FreeGameRound();
    // Take may still be visible from the last round, since WaitForButton leaves it so; it stays
    // away until the counting is done.
    takeButtons.SetActive(false);
    Tweens::Kill(*endScreen);
    endScreen->SetActive(true);
    Tweens::Fade(*endScreen, 0, 0);
    sound.PlayTotalWin();
    co_await Tweens::Fade(*endScreen, 1, endScreenFadeDuration);
    if (background) background->SwitchBackground(false);
    counter.root->SetActive(false);
    sound.PlayMainBg();
    // The round's own accumulated win is tried first; the total passed in stands in when that is
    // not positive.
    const double total = Slot::FirstPositive({round.accumulatedWin, totalWin});
    // All three start at zero, because they count in turn and CountUpText leaves a row without a
    // win untouched.
    for (const SpriteDigits& text : {gameWinText, featureWinText, totalWinText}) text.SetText(Fixed(0));
    co_await CountUpText(gameWinText, round.triggerWin);
    co_await CountUpText(featureWinText, round.featureWins);
    co_await CountUpText(totalWinText, total);
    co_await WaitForButton(takeButtons, takeRequested);
    sound.PlayTakeButton();
    reels->StopWin();
    if (game) client.ui->UpdateBalanceDisplay(game->DisplayBalance(), true);
    client.logo->SetActive(true);
    co_await Tweens::Fade(*endScreen, 0, endScreenFadeDuration);
    endScreen->SetActive(false);
}

// The gift pick

namespace {
// Shared by the ground and the overlay that dims it, so the two cover the same area.
const Vec2 groundSize = {1310, 800};
}

// Builds the table with all eight gifts, the invitation and the total once; Play decides how many
// gifts are used and what shows. Nearly all of it hangs under one table node, so a single pose per
// layout moves it together.
BonusManager::BonusManager(const Slot::Client& client, Presenter::SlotView& reels)
    : client(client), sound(Presenter::AudioManager::Of(*client.audio)), reels(reels) {
    screen = Backdrop(*client.celebrations, "GiftPick");
    // Over the reels' frame in each layout, whose window is smaller in portrait and lower.
    const Pose landscape = {.at = {0, 0}}, portrait = {.at = {0, -68}, .scale = 0.81f};
    Node& table = client.layout->Arrange(screen->AddChild("Table"), landscape, portrait);
    // The gifts stand on a ground of their own, which hides the reels and their frame whole.
    Panel(table, "Ground",
          {.size = groundSize,
           .fill = Assets::GetColor("dark"),
           .radius = 40,
           .border = Assets::GetColor("accent"),
           .borderWidth = 5});
    Title(table, "Title", {.at = {0, 338}, .size = {1100, 100}, .text = "GIFT PICK", .fontSize = 90});
    // What the player is asked: the gifts' arrival, then a pick, more picks and the last, with the picks left beside.
    prompt = table.AddChild("Prompt", {.at = {0, 255}});
    // The lines all stand at the same spot, left of the middle to leave room for the count of
    // picks, so no two of them should show at once.
    const auto line = [&](const std::string& name, const std::string& text) {
        Node& node = Title(*prompt, name,
                           {.at = {-60, 0}, .size = {820, 70}, .text = text, .fontSize = 56, .color = Color::White})
                         .GetNode();
        node.SetActive(false);
        return Ref<Node>(node);
    };
    giftsArrived = line("GiftsArrived", "YOUR GIFTS HAVE ARRIVED!");
    pickGift = line("PickGift", "PICK YOUR GIFTS");
    pickMoreGift = line("PickMoreGift", "PICK MORE GIFTS");
    pickLastGift = line("PickLastGift", "PICK YOUR LAST GIFT");
    remainingText = line("Remaining", "THE GIFTS YOU LEFT");
    // Back in the middle, as the count of picks beside it is hidden by the time this line shows.
    remainingText->SetX(0);
    picksLeft = prompt->AddChild("PicksLeft", {.at = {330, -4}});
    Panel(*picksLeft, "Plate",
          {.size = {100, 76}, .fill = Assets::GetColor("dark"), .radius = 26, .border = Assets::GetColor("accent")});
    picksLeftText = SpriteDigits(Title(*picksLeft, "Count", {.size = {90, 66}, .fontSize = 58}), "digits");
    winPlate = table.AddChild("BonusWin", {.at = {-210, -330}});
    Panel(*winPlate, "Plate",
          {.size = {560, 120}, .fill = Assets::GetColor("dark"), .radius = 40, .border = Assets::GetColor("accent")});
    Title(*winPlate, "Caption", {.at = {-150, 0}, .size = {200, 70}, .text = "WIN", .fontSize = 56});
    winText = SpriteDigits(Title(*winPlate, "Amount", {.at = {80, 0}, .size = {340, 90}, .fontSize = 80}), "digits");
    for (int index = 0; index < 8; ++index) {
        // Two rows of four, 300 apart: gift 5 is the second of the lower row, at x = 1 * 300 - 450
        // = -150 and y = -135.
        const Vec2 at{float(index % 4) * 300 - 450, index < 4 ? 100.0f : -135.0f};
        Gift& gift = gifts.emplace_back();
        // Each gift has three nodes at one place: the button to pick, the opened prize, and the
        // faded gift left over. A button that is still active marks a gift not yet opened, and
        // several methods rely on this.
        gift.prize = table.AddChild(fmt::format("Prize{}", index), {.at = at});
        Picture(*gift.prize, "Open", {.size = {220, 220}, .sprite = "gift-open"});
        gift.prizeText =
            SpriteDigits(Title(*gift.prize, "Amount", {.at = {0, -10}, .size = {260, 90}, .fontSize = 76}), "digits");
        gift.leftOver = table.AddChild(fmt::format("LeftOver{}", index), {.at = at});
        Picture(*gift.leftOver, "Gift", {.size = {200, 200}, .sprite = "gift", .color = Color::White.WithAlpha(0.45f)});
        gift.button = ButtonArea(table, fmt::format("Gift{}", index), {.at = at, .size = {240, 240}});
        Picture(gift.button->GetNode(), "Gift", {.size = {230, 230}, .sprite = "gift"});
        // The index is captured by value, as the loop's variable is gone when the tap comes.
        gift.button->onClick.Add(this, [this, index] { OnGiftButtonClicked(index); });
    }
    // Dims the ground until the player starts; Start stays, unusable, until the total has counted.
    overlay = Panel(table, "Overlay", {.size = groundSize, .fill = Color::Black.WithAlpha(0.5f), .radius = 40});
    // Over the dimmed ground, what Start opens.
    invitation = table.AddChild("Invitation", {.at = {0, 20}});
    Picture(*invitation, "Gift", {.at = {0, 60}, .size = {280, 280}, .sprite = "gift"});
    invitationText =
        Title(*invitation, "Text", {.at = {0, -150}, .size = {1000, 80}, .fontSize = 64, .color = Color::White});
    startButton = MainButton(table, "Start", {300, -330}, "START");
    // Play waits for this flag. The button is made unusable here and usable again by the next
    // Play.
    startButton->onClick.Add(this, [this] {
        started = true;
        startButton->SetInteractable(false);
    });
    // Below the prompt's line, which names the gifts left while the total shows.
    const auto below = [](Pose pose) {
        // The shift follows the layout's scale: landscape goes from 0 to -25, and portrait, at
        // 0.81, from -68 to -88.25.
        pose.at.y -= 25 * pose.scale;
        return pose;
    };
    totalScreen = client.layout->Arrange(screen->AddChild("TotalWin"), below(landscape), below(portrait));
    Node& total = Card(*totalScreen, "Card", {900, 480});
    Title(total, "Title", {.at = {0, 150}, .size = {800, 100}, .text = "BONUS WIN", .fontSize = 92});
    totalText = SpriteDigits(Title(total, "Amount", {.at = {0, 15}, .size = {800, 150}, .fontSize = 132}), "digits");
    takeButton = MainButton(*totalScreen, "Take", {0, -150}, "TAKE");
    takeButton->onClick.Add(this, [this] { takeRequested = true; });
    screen->SetActive(false);
}

// Stops the arrival of the gifts and a pick still waiting for its answer. A stopped pick can no
// longer clear waitingForResult, so it is cleared here. If the screen is not open, the logo and
// the music are left alone.
void BonusManager::Cancel() {
    StopAllRoutines();
    waitingForResult = false;
    if (!screen->IsActiveSelf()) return;
    screen->SetActive(false);
    client.logo->SetActive(true);
    sound.PlayMainBg();
}

// Opened gifts are hidden and are passed over.
void BonusManager::SetAllGiftButtonsInteractable(bool pickable) {
    for (const Gift& gift : gifts)
        if (gift.button->GetNode().IsActiveSelf()) gift.button->SetInteractable(pickable);
}

// Brings the prompt in line with pickCount, picksMade and isOver, so those must be set before the
// call. With 3 picks given, one made asks for more, two made ask for the last, and three made ask
// for nothing and hide the count. It is not to be called while the arrival's line shows, which has
// the same place.
void BonusManager::UpdatePickPrompt() {
    const int left = std::max(pickCount - picksMade, 0);
    if (picksMade > 0) {
        pickGift->SetActive(false);
        winPlate->SetActive(true);
    }
    picksLeftText.SetText(std::to_string(left));
    // A gift pick that the server ends asks for no more, whatever picks the result gave.
    pickMoreGift->SetActive(left > 1 && !isOver);
    pickLastGift->SetActive(left == 1 && !isOver);
    if (left < 1 || isOver) picksLeft->SetActive(false);
}

// Runs a whole gift pick, from the invitation to Take. It sends no request itself: the taps do
// that through OnGiftButtonClicked, and this routine waits for the flags they change.
Routine BonusManager::Play(int picks, int prizes, bool inFreeGames) {
    const int buttons = int(gifts.size());
    // A number of prizes from 1 to 7 uses that many gifts, counted from the first; any other
    // number, such as 0 or 12, uses all eight.
    inPlay = prizes >= 1 && prizes < buttons ? prizes : buttons;
    pickCount = picks;
    picksMade = 0;
    totalWin = 0;
    lastBalance.reset();
    isOver = waitingForResult = started = takeRequested = hasRevealedRemaining = false;
    // All eight are reset, not just those in play, since the last round may have used more.
    for (Gift& gift : gifts) {
        gift.button->GetNode().SetActive(false);
        gift.button->SetInteractable(true);
        gift.prize->SetActive(false);
        gift.leftOver->SetActive(false);
    }
    for (const Ref<Node>& line :
         {giftsArrived, pickGift, pickMoreGift, pickLastGift, remainingText, picksLeft, winPlate})
        line->SetActive(false);
    winText.SetText("0");
    totalScreen->SetActive(false);
    overlay->SetActive(true);
    // The invitation asks for at least one pick, even when pickCount is 0.
    invitationText->SetText(fmt::format("PICK {} OF {} GIFTS", std::max(pickCount, 1), inPlay));
    invitation->SetActive(true);
    startButton->GetNode().SetActive(true);
    startButton->SetInteractable(true);
    screen->SetActive(true);
    // The title stays away while the gifts are open; in free games their counter keeps its place.
    client.logo->SetActive(false);
    sound.PlayBonusBg();

    co_await WaitUntil([this] { return started; });
    overlay->SetActive(false);
    invitation->SetActive(false);
    giftsArrived->SetActive(true);
    // Started on its own, so that this routine can wait for the end of the picks while gifts are
    // still arriving and being picked.
    StartRoutine(BringGifts());
    // The last answer may come while the gifts are still coming out: the rest are revealed from it all the same.
    co_await WaitUntil([this] { return isOver && !waitingForResult; });

    co_await Wait(remainingDelay);
    // The gifts not picked show before the total opens, with a pause on each side.
    RevealRemainingGifts();
    co_await Wait(totalDelay);
    totalScreen->SetActive(true);
    // Take stays hidden until the amount has counted up, so the player cannot leave before seeing
    // it whole.
    takeButton->GetNode().SetActive(false);
    Tweens::Fade(*totalScreen, 0, 0);
    Tweens::Fade(*totalScreen, 1, totalWinFadeDuration);
    sound.PlayTotalWin();
    const double start = Clock::Time();
    for (double elapsed = 0; elapsed < countUpDuration; elapsed = Clock::Time() - start) {
        totalText.SetText(GiftTotal(totalWin * elapsed / countUpDuration));
        co_await NextFrame();
    }
    // Writes the exact total, which the last step of the loop does not reach.
    totalText.SetText(GiftTotal(totalWin));
    startButton->GetNode().SetActive(false);
    takeButton->GetNode().SetActive(true);
    takeButton->SetInteractable(true);
    co_await WaitUntil([this] { return takeRequested; });
    sound.PlayTakeButton();
    // The reels' win display is stopped before the table that hides them closes.
    reels->StopWin();
    screen->SetActive(false);
    if (!inFreeGames) client.logo->SetActive(true);
    // The music of the game that the gift pick came from, which goes on.
    if (inFreeGames) sound.PlayFreeSpinBg();
    else sound.PlayMainBg();
}

/// A gift may be picked as soon as it shows.
Routine BonusManager::BringGifts() {
    for (int index = 0; index < inPlay; ++index) {
        Gift& gift = gifts[index];
        gift.button->GetNode().SetActive(true);
        // A gift that arrives while an answer is awaited comes unusable, as the others are then;
        // the handling of that answer frees it.
        gift.button->SetInteractable(!waitingForResult && !isOver);
        PopIn(gift.button->GetNode(), 1, 0.2f);
        co_await Wait(giftInterval);
    }
    giftsArrived->SetActive(false);
    // Shown before UpdatePickPrompt, which hides it again when no picks are left or the pick is
    // over.
    picksLeft->SetActive(true);
    if (picksMade == 0) {
        pickGift->SetActive(true);
        picksLeftText.SetText(std::to_string(pickCount));
    } else {
        // Picks made during the arrival left the prompt alone, so it catches up here.
        UpdatePickPrompt();
    }
}

// Swaps each gift still on show for its faded picture. A second call in the same round does
// nothing.
void BonusManager::RevealRemainingGifts() {
    if (std::exchange(hasRevealedRemaining, true)) return;
    picksLeft->SetActive(false);
    bool revealed = false;
    for (int index = 0; index < inPlay; ++index) {
        Gift& gift = gifts[index];
        if (!gift.button->GetNode().IsActiveSelf()) continue;
        gift.button->SetInteractable(false);
        gift.button->GetNode().SetActive(false);
        gift.leftOver->SetActive(true);
        gift.leftOver->SetScale(0);
        Tweens::Scale(*gift.leftOver, 1, revealDuration);
        revealed = true;
    }
    // With every gift in play opened there is nothing left to show, so neither the sound nor the
    // line comes.
    if (!revealed) return;
    sound.PlayRemainingGifts();
    // Revealed while the gifts still come out, it takes the arrival's line, where the two would overlap.
    giftsArrived->SetActive(false);
    remainingText->SetActive(true);
    remainingText->SetScale(0);
    Tweens::Scale(*remainingText, 1, revealDuration);
}

// Lets one request run at a time: the flag and the buttons are set before Pick starts, so a second
// tap is turned down until the answer or a failure. Pick throws its failures, and the handler here
// decides whether the pick counts.
void BonusManager::OnGiftButtonClicked(int index) {
    if (isOver || waitingForResult || index < 0 || index >= inPlay) return;
    if (!gifts[index].button->GetNode().IsActiveSelf()) return;
    SetAllGiftButtonsInteractable(false);
    waitingForResult = true;
    sound.PlayGiftOpen();
    StartRoutine(GuardRound(Pick(index), [this, index](const RoundFailure& failure) {
        Log::Error("[BonusManager] Bonus pick failed: {}", failure.what());
        // Pick clears this flag only when it succeeds, so a failure has to clear it here;
        // otherwise no gift could be picked again and Play would wait on.
        waitingForResult = false;
        if (failure.kind == RoundFailure::Kind::Unusable) {
            TakeUnreadPick(index);
            Presenter::TellFeatureUnread(client, failure);
            return;
        }
        // The pick did not count: the gifts on show may be picked again.
        SetAllGiftButtonsInteractable(true);
    }));
}

// Stands in for RevealGift when there is an answer that cannot be read: the gift is removed
// without a prize, and the total stays as it was.
void BonusManager::TakeUnreadPick(int index) {
    // The server answered, so it opened the gift and counted the pick; only what the gift held cannot be told. Offered
    // again, the gift would only be refused.
    Gift& gift = gifts[index];
    gift.button->SetInteractable(false);
    gift.button->GetNode().SetActive(false);
    // Counted here, as there is no readable answer to take the number from.
    ++picksMade;
    bool anyLeft = false;
    for (int left = 0; left < inPlay; ++left) anyLeft = anyLeft || gifts[left].button->GetNode().IsActiveSelf();
    // The end is worked out here as well. With 3 picks given, the third ends it; with pickCount at
    // 0, it ends when no gift is left on show.
    isOver = (pickCount > 0 && picksMade >= pickCount) || !anyLeft;
    if (!giftsArrived->IsActiveSelf()) UpdatePickPrompt();
    if (!isOver) SetAllGiftButtonsInteractable(true);
}

// Sends the index of the tapped gift and waits for the answer, then passes on the balance and
// opens the gift. Failures are logged here and thrown on, because the recovery belongs to
// OnGiftButtonClicked.
Routine BonusManager::Pick(int index) {
    Answer<Json> asked =
        client.session->Request<Json>("BONUS", {{"Event", "tap"}, {"index", index}},
                                      {.ids = {"bonusResult"}, .sentLine = "[SocketIO] Bonus request sent: {0}"});
    bool told = false;
    // The flag keeps the answer from being logged twice when reading it throws after the first
    // log. Secrets are masked before the text reaches the log.
    const auto tell = [&] {
        if (!std::exchange(told, true) && !asked.Text().empty())
            Log::Info("[SocketIO] Bonus result received: {}", MaskSecrets(asked.Text()));
    };
    std::optional<BonusResponse> answer;
    try {
        const Json message = co_await asked;
        tell();
        // An answer that reports no success leaves `answer` empty, which the first Expect below
        // then turns down.
        if (message["success"].AsBool(true)) answer = ReadMessage<BonusResponse>(message);
    } catch (const RoundFailure& failure) {
        tell();
        if (failure.kind == RoundFailure::Kind::Unusable)
            Log::Error("[SocketIO] Bonus result parse failed: {}", failure.what());
        // An answer that says it failed.
        else if (failure.kind == RoundFailure::Kind::Refused && told)
            Log::Error("[SocketIO] Bonus result failed or null");
        throw;
    }
    if (!answer || !answer->payload) Log::Error("[SocketIO] Bonus result failed or null");
    Expect(answer.has_value(), "a successful pick");
    Expect(answer->payload.has_value(), "a payload");
    // A balance below zero or not a number is no balance: the last good one stands.
    if (answer->player && answer->player->balance && Presenter::IsValidBalance(*answer->player->balance)) {
        // Kept until the next Play clears it, and passed on before the gift opens.
        lastBalance = answer->player->balance;
        if (onBalance) onBalance(*lastBalance);
    }
    // Play needs this cleared as well as isOver set, so both change here without a wait in
    // between.
    waitingForResult = false;
    RevealGift(*answer->payload);
}

// The server's answer sets isOver and picksMade outright, while the total is added up here: prizes
// of 5 and 2.5 make 7.5. These come first because UpdatePickPrompt reads them.
void BonusManager::RevealGift(const BonusResultData& answer) {
    isOver = answer.isOver;
    picksMade = answer.picksMade;
    totalWin += answer.prizeWin;
    // An index outside the gifts opens none, but its prize has still been added to the total.
    if (answer.giftIndex >= 0 && answer.giftIndex < int(gifts.size())) {
        Gift& gift = gifts[answer.giftIndex];
        gift.button->SetInteractable(false);
        gift.button->GetNode().SetActive(false);
        gift.prizeText.SetText(GiftAmount(answer.prizeWin));
        gift.prize->SetActive(true);
        gift.prize->SetScale(0);
        Tweens::Scale(*gift.prize, 1, revealDuration);
    }
    // Before the gifts have all come out, the prompt waits for them.
    if (!giftsArrived->IsActiveSelf()) UpdatePickPrompt();
    winText.SetText(GiftAmount(totalWin));
    // Once the pick is over, the gifts stay unusable, as the tap left them, until
    // RevealRemainingGifts swaps them.
    if (!isOver) ReenableUnselectedButtons(answer.selectedIndexes);
}

// Frees the gifts after a pick, except those the server lists as selected: with 0 and 3 listed,
// these stay unusable even if they still show. Without a list, every gift on show is freed.
void BonusManager::ReenableUnselectedButtons(const std::optional<std::vector<int>>& selected) {
    for (int index = 0; index < inPlay; ++index) {
        const Gift& gift = gifts[index];
        if (!gift.button->GetNode().IsActiveSelf()) continue;
        gift.button->SetInteractable(!selected || std::ranges::find(*selected, index) == selected->end());
    }
}

} // namespace Platform::Games::SL_JOZA
