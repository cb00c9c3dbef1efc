/*
 * Plays the joker bonus as a chain of up to three wheels and then pays out. Play fills in the
 * prizes, runs Wheel for each stage and stops at the first that yields fewer than three jokers,
 * then hands over to OpenJokerGameEndingUI. The constructor builds each panel hidden, and the
 * routines fade them in and out as they go. A screen that one step raises is often taken down by
 * the next, so the order of the calls matters. The host's callbacks link the feature to the slot,
 * and end() closes it on either outcome.
 */
#include "BonusController.h"

namespace Platform::Games::SL_TRAX {
namespace {

constexpr int joker = 11;
// The tables from here to headlines share one index, the wheel's or tier's: 0 is blue and Minor, 1
// green and Major, 2 red and Grand, whose scenery is the orange one. Keep their order in step.
constexpr std::array wheelSceneries{BackgroundType::BlueFR, BackgroundType::GreenFR, BackgroundType::OrangeFR};
constexpr std::array<const char*, 3> wheelKinds{"JOKER1", "JOKER2", "JOKER3"};
constexpr std::array<const char*, 3> jokerNames{"Blue", "Green", "Red"};
constexpr std::array<const char*, 3> tierNames{"MINOR", "MAJOR", "GRAND"};
constexpr std::array<const char*, 3> headlines{"YOU HAVE WON THE MINOR PRIZE", "YOU HAVE WON THE MAJOR PRIZE",
                                               "YOU HAVE WON THE GRAND PRIZE"};

std::string Collected(int count) { return fmt::format("{} OF 3 JOKERS COLLECTED", count); }

// Returns the screen, not its card; callers reach the card by the name "Card" to add their own
// texts.
Node& Screen(Node& parent, std::string name, std::string heading, Vec2 size) {
    Node& screen = Group(parent, std::move(name));
    Backdrop(screen, "Shade", {.color = Rgb(0x050a1c, 0.7f)});
    Node& card = Panel(screen, "Card",
                       {.size = size,
                        .fill = Gradient::Vertical(Rgb(0x2a1466, 0.97f), Rgb(0x0d0826, 0.97f)),
                        .radius = 36,
                        .border = Rgb(0xffd54a),
                        .borderWidth = 5});
    Title(card, "Heading",
          {.at = {0, size.y / 2 - 80}, .size = {size.x - 80, 100}, .text = std::move(heading), .fontSize = 76});
    // Transparent as well as inactive, so that the first FadePanel has a fade to show.
    screen.GetOrAdd<CanvasGroup>().alpha = 0;
    screen.SetActive(false);
    return screen;
}

} // namespace

BonusController& BonusController::Build(Node& features, BackgroundController& scenery, GameAudio& audio,
                                        JokerHost host) {
    return features.Add<BonusController>(features, scenery, audio, std::move(host));
}

// In the body, scenery, audio and host name the parameters, not the fields, and host has been
// moved from by then.
BonusController::BonusController(Node& features, BackgroundController& scenery, GameAudio& audio, JokerHost host)
    : scenery(scenery), audio(audio), host(std::move(host)) {
    // The panel over the wheel: the count, and the three tiers that light as each is secured.
    JokerUI = Group(features, "JokerUI");
    JokerCountText =
        Title(*JokerUI, "Count", {.at = {0, 470}, .size = {900, 70}, .text = Collected(0), .fontSize = 54});
    for (int tier = 0; tier < 3; ++tier) {
        // The badges stack downwards, Minor first, at y 180, 0 and -180.
        Node& badge = Panel(*JokerUI, fmt::format("{}Tier", tierNames.at(tier)),
                            {.at = {-760, 180 - float(tier) * 180},
                             .size = {280, 140},
                             .fill = Rgb(0x0d0826, 0.9f),
                             .radius = 30,
                             .border = Rgb(0x7fe8ff)});
        Title(badge, "Name", {.size = {240, 70}, .text = tierNames.at(tier), .fontSize = 56});
        // The glow has a CanvasGroup of its own, so a tier lights without a change to its badge.
        glows.at(tier) = Panel(badge, "Glow",
                               {.size = {300, 160}, .fill = Rgb(0xffd54a, 0.35f), .radius = 36, .glow = Rgb(0xffd54a)});
        glows.at(tier)->GetOrAdd<CanvasGroup>().alpha = 0;
    }
    JokerUI->GetOrAdd<CanvasGroup>().alpha = 0;
    JokerUI->SetActive(false);

    Joker_Start_UI = Screen(features, "JokerStart", "JOKER BONUS", {1100, 620});
    Node& start = (*Joker_Start_UI)["Card"];
    Text(start, "Rule",
         {.at = {0, 110},
          .size = {960, 60},
          .text = "Collect three jokers on a wheel to win its prize.",
          .fontSize = 34});
    for (int tier = 0; tier < 3; ++tier) {
        Node& plate = Panel(
            start, tierNames.at(tier),
            {.at = {-330 + float(tier) * 330, -90}, .size = {290, 200}, .fill = Rgb(0x050a1c, 0.8f), .radius = 24});
        // The sprite's path takes the joker's name in lower case, such as "joker/blue" for tier 0.
        Picture(plate, "Joker",
                {.at = {0, 40}, .size = {100, 100}, .sprite = fmt::format("joker/{}", ToLower(jokerNames.at(tier)))});
        startPrizes.at(tier) = Title(plate, "Amount", {.at = {0, -60}, .size = {250, 60}, .fontSize = 48});
    }
    Minor_UI = Screen(features, "MinorWon", "MINOR SECURED", {900, 360});
    Text((*Minor_UI)["Card"], "Next",
         {.at = {0, -40}, .size = {760, 60}, .text = "On to the green wheel", .fontSize = 38});
    Major_UI = Screen(features, "MajorWon", "MAJOR SECURED", {900, 360});
    Text((*Major_UI)["Card"], "Next",
         {.at = {0, -40}, .size = {760, 60}, .text = "On to the red wheel", .fontSize = 38});
    Joker_End_UI = Screen(features, "JokerEnd", "JOKER BONUS", {1200, 560});
    EndHeadline = Title((*Joker_End_UI)["Card"], "Headline", {.at = {0, 40}, .size = {1080, 80}, .fontSize = 58});
    EndAmount = Title((*Joker_End_UI)["Card"], "Amount", {.at = {0, -110}, .size = {900, 140}, .fontSize = 120});
}

// The panel comes in with no tier lit and no joker counted, and fades out with the count as it stands. The top
// paytable gives way to it and comes back as it goes.
void BonusController::JokerUIToggle(bool shown) {
    host.topUIToggle(!shown);
    if (shown) {
        // Tiers lit in an earlier feature are put out here, as the fade out leaves them lit.
        for (const Ref<Node>& glow : glows) glow->GetOrAdd<CanvasGroup>().alpha = 0;
        JokerCountText->SetText(Collected(0));
    }
    FadePanel(*JokerUI, shown, 0.5f);
}

// The response is taken by value: it lives in this routine's frame, and the routines awaited below
// hold references to it.
Routine BonusController::Play(JokerResponse response, double totalWin, std::vector<double> prizes, double bet) {
    // With fewer than three prizes, the labels left over keep their text. A prize of 20 at a bet
    // of 0.5 shows as 10.
    for (int tier = 0; tier < 3 && tier < int(prizes.size()); ++tier)
        startPrizes.at(tier)->SetText(FormatNumber(prizes.at(tier) * bet));
    FadePanel(*Joker_Start_UI, true, 0.5f);
    co_await WaitRealtime(2);
    for (int wheel = 0; wheel < 3; ++wheel) {
        // Clamped just as in Wheel, so both agree on whether the wheel was full; a count of 5 is
        // played as 3.
        const int rounds = std::clamp(wheel == 0   ? response.blueRound
                                      : wheel == 1 ? response.greenRound
                                                   : response.redRound,
                                      0, 3);
        co_await Wheel(wheel, response);
        // Blue 3 and green 1, for example, play two wheels and end here with the Minor lit.
        if (rounds < 3) break;
        // Three jokers secure the tier, and the next wheel follows.
        co_await Tweens::Fade(glows.at(wheel)->GetOrAdd<CanvasGroup>(), 1, 0.3f);
        co_await Wait(1);
        // After the red wheel no "secured" screen follows; the end screen takes its place.
        if (wheel == 2) break;
        Node& secured = wheel == 0 ? *Minor_UI : *Major_UI;
        // Left up on purpose: the next call of Wheel fades it out.
        FadePanel(secured, true, 0.5f);
        co_await WaitRealtime(2);
    }
    co_await OpenJokerGameEndingUI(response, totalWin);
}

Routine BonusController::Wheel(int wheel, const JokerResponse& response) {
    // Each wheel takes down the screen left before it. The counting panel comes in with the first
    // and stays, so later wheels reset just its count.
    if (wheel == 0) {
        audio->Play("bonusMusic");
        FadePanel(*Joker_Start_UI, false, 0.5f);
        JokerUIToggle(true);
    } else {
        FadePanel(wheel == 1 ? *Minor_UI : *Major_UI, false, 0.5f);
        JokerCountText->SetText(Collected(0));
    }
    host.showResult(joker);
    scenery->SwitchBG(wheelSceneries.at(wheel), {}, wheelKinds.at(wheel));
    scenery->ShowPointer(true, 0.2f);
    co_await Wait(2);
    const int rounds = std::clamp(wheel == 0   ? response.blueRound
                                  : wheel == 1 ? response.greenRound
                                               : response.redRound,
                                  0, 3);
    // A count of 0 skips the loop and goes straight to the empty stop.
    for (int collected = 1; collected <= rounds; ++collected) {
        // The pointer comes back before each turn and stands a second while the wheel waits.
        scenery->ShowPointer(true, 0.2f);
        co_await Wait(0.2f + 1);
        co_await scenery->SpinTo(jokerNames.at(wheel), 0, 3);
        co_await Wait(2);
        // Read after the spin has ended, since it is the slot that this spin picked.
        Node& slot = scenery->Picked();
        scenery->ShowPointer(false, 0.2f);
        audio->Play("pop");
        co_await Tweens::PunchScale(slot, 0.5f, 0.6f);
        JokerCountText->SetText(Collected(collected));
        scenery->Empty(slot);
        co_await Wait(1);
    }
    // A full wheel has no losing stop; Play lights its tier next.
    if (rounds == 3) co_return;
    // One more stop, on an empty slot, ends the feature.
    scenery->ShowPointer(true, 0.2f);
    co_await Wait(0.2f + 1);
    co_await scenery->SpinTo("Empty", 0, 3);
    co_await Wait(2);
    scenery->ShowPointer(false, 0.2f);
}

Routine BonusController::OpenJokerGameEndingUI(const JokerResponse& response, double totalWin) {
    JokerUIToggle(false);
    scenery->SwitchBG(BackgroundType::Base);
    // The first entry alone decides: an empty list, or a first entry of 0, goes back without an
    // end screen.
    const bool won = !response.payout.empty() && response.payout.front() != 0;
    if (!won) {
        FadePanel(*Joker_Start_UI, false, 0.3f);
        host.end();
        co_return;
    }
    double sum = 0;
    for (const double prize : response.payout) sum += prize;
    // Cut down to whole cents, not rounded: a sum of 12.349 gives 12.34.
    EndAmount->SetText(Money(Cents(sum)));
    // The highest tier whose wheel gave three jokers, or the Minor when none did.
    const int secured = response.blueRound < 3 ? 0 : response.greenRound < 3 ? 0 : response.redRound < 3 ? 1 : 2;
    // Counts of 3, 3 and 1 give index 1, the Major's line.
    EndHeadline->SetText(headlines.at(secured));
    FadePanel(*Joker_End_UI, true, 0.5f);
    co_await WaitRealtime(2);
    audio->Play("music");
    // Awaited here, which FadePanel doesn't allow, so the screen is gone before the win popup
    // opens; hiding the node is then done by hand.
    co_await Tweens::Fade(Joker_End_UI->GetOrAdd<CanvasGroup>(), 0, 0.3f);
    Joker_End_UI->SetActive(false);
    // The popup takes the caller's totalWin, while the end screen showed the sum of the wheels'
    // payout.
    co_await host.winPopup(totalWin);
    host.end();
}

} // namespace Platform::Games::SL_TRAX
