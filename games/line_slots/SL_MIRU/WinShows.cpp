/*
 * Shows what a spin has won, from jackpot values beside the reels to full celebrations. The
 * constructor of WinShows builds its panels once, and the two celebrations stay hidden between
 * runs. Their routines reset the texts, raise onOpening, show the panel, count the amount up and
 * hide the panel again. Both write their amounts with three decimals, while JackpotBoard uses two.
 */
#include "WinShows.h"

#include "engine/base/Multiples.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_MIRU {
namespace {

std::string Money(double amount) { return FormatNumber(amount, "F3"); }

/// The popups count on single-precision numbers, in the bar's three decimals.
Tween CountUp(Owner owner, Label& text, double to, float seconds) {
    return CountInSinglePrecision(owner, text, to, seconds, "F3");
}

Node& Celebration(Node& awards, std::string name) {
    Node& panel = Backdrop(awards, std::move(name));
    panel.SetActive(false);
    CelebrationRays(panel, {.size = 1200, .color = Rgb(0xffd23f, 0.5f), .degreesPerSecond = 0});
    return panel;
}

} // namespace

std::optional<std::string_view> GetBonusWinTier(double win, double bet) {
    if (bet <= 0) return std::nullopt;
    // Six bets of 0.1 are a mega win, however the quotient of 0.6 and 0.1 rounds.
    const auto reaches = [&](double times) { return ReachesMultiple(win, times, bet); };
    // The highest tier is tested first, because a win of 12 bets reaches 6 and 2 as well. A win of
    // 3 at a bet of 0.5 is 6 bets, so "mega". The names also complete the sprite paths under
    // "tier/".
    if (reaches(10)) return "super";
    if (reaches(6)) return "mega";
    if (reaches(2)) return "big";
    return std::nullopt;
}

JackpotBoard& JackpotBoard::Build(Node& parent, const Place& place) {
    Node& node = parent.AddChild("JackpotBoard", place);
    return node.Add<JackpotBoard>(node);
}

JackpotBoard::JackpotBoard(Node& node) {
    static constexpr std::array<const char*, 5> names = {"Mini", "Minor", "Major", "Mega", "Grand"};
    static constexpr std::array<const char*, 5> captions = {"MINI", "MINOR", "MAJOR", "MEGA", "GRAND"};
    // A node 700 high gives steps of 140 and plates 126 high, centred at -280, -140, 0, 140 and
    // 280.
    const float step = node.Size().y / 5;
    for (int tier = 0; tier < 5; ++tier) {
        // Grand on top.
        Node& plate =
            Panel(node, names.at(tier), {.at = {0, (float(tier) - 2) * step}, .size = {node.Size().x, step - 14}});
        // On a plate 300 wide the badge is centred at -98, 10 units in from the rim. The texts
        // then run from -52 to 140: 192 wide, centred at 44.
        const float badge = -node.Size().x / 2 + 52;
        Picture(plate, "Badge",
                {.at = {badge, 0}, .size = {84, 84}, .sprite = fmt::format("jackpot/{}", jackpotOrder.at(tier))});
        // The texts stand between the badge and the plate's rim, and a wide value shrinks to fit there.
        const float left = badge + 42 + 4;
        const float right = node.Size().x / 2 - 10;
        const float middle = (left + right) / 2;
        Text(plate, "Caption",
             {.at = {middle, 24}, .size = {right - left, 30}, .text = captions.at(tier), .fontSize = 24});
        values.at(tier) =
            Title(plate, "Value", {.at = {middle, -14}, .size = {right - left, 52}, .text = "0.00", .fontSize = 46});
    }
}

// Must run again after SetMultipliers or Mirror, since those only store what they are given. Until
// multipliers are set, each value is the bet times zero. Empty labels in a mirror are skipped.
void JackpotBoard::UpdateBetDisplay(double bet) {
    for (int tier = 0; tier < 5; ++tier) {
        const std::string value = FormatNumber(ValueOf(tier, bet), "F2");
        values.at(tier)->SetText(value);
        for (const auto& mirror : mirrors)
            if (mirror.at(tier)) mirror.at(tier)->SetText(value);
    }
}

WinShows& WinShows::Build(Node& awards, Label& winField, GameAudio& audio) {
    return awards.Add<WinShows>(awards, winField, audio);
}

WinShows::WinShows(Node& awards, Label& winField, GameAudio& audio) : audio(audio) {
    Node& splash = CoinSplash(awards, {0, 40}, Assets::GetSprite("symbol/2"));
    Node& panel = Panel(awards, "SpinWin", {.at = {0, 40}, .size = {560, 190}});
    Text(panel, "Caption", {.at = {0, 50}, .size = {400, 40}, .text = "WIN", .fontSize = 34});
    Label& amount = Title(panel, "Amount", {.at = {0, -20}, .size = {480, 90}, .fontSize = 80});
    spinWin = panel.Add<SpinWinCountUp>(
        panel, amount, winField, audio,
        SpinWinCountUpOptions{
            .seconds = 1, .glyphFormat = "F3", .loopCue = "", .stopCue = "", .growTo = 1.2f, .splash = splash});

    bonusWin = Celebration(awards, "BonusWin");
    bonusTier = Picture(*bonusWin, "Tier", {.at = {0, 150}, .size = {640, 320}, .sprite = "tier/big"});
    bonusWinText = Title(*bonusWin, "Amount", {.at = {0, -120}, .size = {900, 140}, .fontSize = 120});

    jackpotWin = Celebration(awards, "JackpotWin");
    jackpotTier = Picture(*jackpotWin, "Tier", {.at = {0, 170}, .size = {360, 360}, .sprite = "jackpot/mini"});
    Picture(*jackpotWin, "Heading", {.at = {0, -40}, .size = {760, 140}, .sprite = "tier/jackpot"});
    jackpotWinText = Title(*jackpotWin, "Amount", {.at = {0, -200}, .size = {900, 130}, .fontSize = 110});
}

Routine WinShows::ShowSpinWin(double win) {
    if (win <= 0) co_return;
    onOpening.Raise();
    co_await spinWin->Play(win);
}

Routine WinShows::ShowBonusWinSequence(double win, double bet) {
    const std::optional<std::string_view> tier = GetBonusWinTier(win, bet);
    if (!tier) co_return;
    onOpening.Raise();
    bonusTier->SetSprite(fmt::format("tier/{}", *tier));
    bonusWinText->SetText(Money(0));
    // The last run left the amount at full scale, so it shrinks to nothing before the panel shows.
    bonusWinText->GetNode().SetScale(0);
    bonusWin->SetActive(true);
    Tweens::PunchScale(bonusTier->GetNode(), 0.15f, 0.6f);
    audio->Play("bigWin");
    co_await Wait(0.5625);
    // This tween isn't awaited; the wait below has its length, so the amount is full size before
    // it counts. The waits and the count add up to 0.5625 + 0.5625 + 1.5 + 1.275 = 3.9 s.
    Tweens::Scale(bonusWinText->GetNode(), 1, 0.5625f).SetEase(Ease::OutBack);
    co_await Wait(0.5625);
    co_await CountUp(this, *bonusWinText, win, 1.5f);
    co_await Wait(1.275);
    bonusWin->SetActive(false);
}

// The tier is taken by value because the routine reads it again after suspending, when a caller's
// string could be gone.
Routine WinShows::ShowJackpotWinSequence(std::string tier, double amount) {
    const int index = TierIndex(tier);
    if (index >= 0) jackpotTier->SetSprite(fmt::format("jackpot/{}", tier));
    // A tier with a negative index still gets its amount counted, but without picture or sound.
    // Setting the state both ways brings the picture back for the next known tier.
    jackpotTier->GetNode().SetActive(index >= 0);
    onOpening.Raise();
    // The amount starts from nothing before the panel shows, so that no frame shows the jackpot before.
    jackpotWinText->GetNode().SetScale(0);
    jackpotWinText->SetText(Money(0));
    jackpotWin->SetActive(true);
    co_await NextFrame();
    if (index >= 0) audio->Play(fmt::format("jackpot/{}", tier));
    Tweens::PunchScale(jackpotTier->GetNode(), 0.2f, 0.8f);
    co_await Wait(1.8639);
    // Here the growth overlaps the first 0.4236 s of the count. After the one frame, the time is
    // 1.8639 + 1.5 + 0.1361 = 3.5 s.
    Tweens::Scale(jackpotWinText->GetNode(), 1, 0.4236f).SetEase(Ease::OutBack);
    co_await CountUp(this, *jackpotWinText, amount, 1.5f);
    co_await Wait(0.1361);
    jackpotWin->SetActive(false);
    // The list is kept, so every later jackpot hides these nodes again.
    for (const Ref<Node>& node : hiddenAtJackpotEnd) node->SetActive(false);
}

} // namespace Platform::Games::SL_MIRU
