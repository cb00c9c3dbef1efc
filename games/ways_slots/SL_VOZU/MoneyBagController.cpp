/*
 * Builds and runs a bonus in which the player picks one of three bags. StartMoneyBagBonus resets
 * and shows the screen, a click stores the index in picked, and Pick, which waits for that index,
 * opens the chosen bag and then the others. The prize is settled before the click: the chosen bag
 * shows the result's cash and the others show amounts made up around it. Pick leaves the screen
 * open, so the caller has to close it.
 */
#include "MoneyBagController.h"

#include "BonusScreen.h"

namespace Platform::Games::SL_VOZU {
namespace {

constexpr float popDuration = 0.5f;
constexpr float textMoveDuration = 1;
constexpr Vec2 winTextTargetPos{0, -100};
/// The bags stand above the place to which the won amount flies.
constexpr float bagHeight = 200;

/// One or two credits off the win, and at least one credit.
double MadeUpAmount(const MoneyBagResultData& result) {
    const double credits = result.creditsAwarded;
    // The test avoids dividing by zero credits. A win of 5 for 10 credits makes a unit of 0.5, so
    // a difference of -2 shows 4.
    const double unit = credits >= 1 ? result.winInCash / credits : 0.01;
    const int difference = Random::Range(1, 3) * (Random::Value() > 0.5f ? -1 : 1);
    return unit * std::max(credits + difference, 1.0);
}

} // namespace

MoneyBagController::MoneyBagController(const Slot::Client& client)
    : audio(client.audio), screen(BuildBonusScreen(client, "MoneyBagScreen")) {
    BuildBonusTitle(client, *screen, "Title", "bag-title");
    Node& table =
        client.layout->Arrange(screen->AddChild("Table"), {.at = {0, -130}}, {.at = {0, -190}, .scale = 0.76f});
    const Color gold = Assets::GetColor("accent");
    Panel(table, "Plaque",
          {.at = winTextTargetPos,
           .size = {720, 160},
           .radius = Shape::round,
           .border = gold,
           .borderWidth = 6,
           .glow = gold.WithAlpha(0.45f)});
    // The prompt sits on the same spot that the won amount flies to, so it must be hidden by then;
    // the click does that.
    prompt = Title(table, "Prompt", {.at = winTextTargetPos, .size = {620, 110}, .text = "PICK A BAG", .fontSize = 88})
                 .GetNode();
    congratulationObject =
        Picture(table, "Congratulations", {.at = {0, 460}, .size = {820, 150}, .sprite = "congratulations"}).GetNode();
    for (int index = 0; index < 3; ++index) BuildBag(table, index);
}

void MoneyBagController::BuildBag(Node& table, int index) {
    // Indexes 0, 1 and 2 stand at x = -450, 0 and 450.
    const Vec2 at{float(index - 1) * 450, bagHeight};
    const auto named = [index](const char* kind) { return fmt::format("{}{}", kind, index); };
    Picture(table, "Glow",
            {.at = at, .size = {620, 620}, .sprite = "fx/glow", .color = Assets::GetColor("accent").WithAlpha(0.55f)});
    // This reference holds only until the next bag is added, since growing the vector may move its
    // elements. The click handler therefore captures the index.
    Bag& bag = bags.emplace_back(Bag{.at = at});
    bag.coinPile = Picture(table, named("CoinPile"), {.at = at, .size = {400, 400}, .sprite = "coin-pile"}).GetNode();
    bag.button = ButtonArea(table, named("Bag"), {.at = at, .size = {400, 400}});
    // The picture is a child of the button, so its endless rocking stays apart from the button's
    // scaling when the bag opens.
    Node& picture = Picture(bag.button->GetNode(), "Picture", {.size = {400, 400}, .sprite = "bag"}).GetNode();
    bag.button->onClick.Add(this, [this, index] { OnMoneyBagClicked(index); });
    picture.SetRotation(-3);
    // Half a swing takes 0.8, 0.9 or 1 second depending on the bag, so the three drift out of
    // step.
    Tweens::Rotate(picture, 3, 0.8f + 0.1f * float(index))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, Loop::Yoyo);
    bag.coinFountain = table.AddChild("CoinFountain", {.at = at})
                           .Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("coin")},
                                                           .burst = 26,
                                                           .life = {0.7f, 1},
                                                           .direction = {55, 125},
                                                           .speed = {600, 1150},
                                                           .gravity = {0, -2200},
                                                           .size = {50, 80},
                                                           .tumble = {300, 700},
                                                           .playOnEnable = false});
    bag.rewardText = Title(table, named("Reward"), {.size = {400, 140}, .fontSize = 120});
}

void MoneyBagController::StartMoneyBagBonus() {
    // Everything from here to the loop's end undoes what an earlier bonus left behind: the pick,
    // the shrunken and hidden button, the open coin piles and the reward text that had flown away.
    // The screen is shown after that, so no old state appears.
    picked.reset();
    prompt->SetActive(true);
    congratulationObject->SetActive(false);
    for (const Bag& bag : bags) {
        bag.button->SetEnabled(true);
        bag.button->GetNode().SetActive(true);
        bag.button->GetNode().SetScale(1);
        bag.coinPile->SetActive(false);
        bag.rewardText->GetNode().SetActive(false);
        bag.rewardText->GetNode().SetPosition(bag.at + Vec2(0, 110));
    }
    screen->SetActive(true);
    audio->Play("feature-music");
}

void MoneyBagController::OnMoneyBagClicked(int index) {
    picked = index;
    prompt->SetActive(false);
    congratulationObject->SetActive(true);
    // All the buttons are disabled, so the first pick stands until the next start.
    for (const Bag& bag : bags) bag.button->SetEnabled(false);
    audio->Play("button");
}

Routine MoneyBagController::Pick(MoneyBagResultData result) {
    // StartMoneyBagBonus has to run before this, or a pick left from the previous bonus would end
    // the wait at once.
    co_await WaitUntil([this] { return picked.has_value(); });
    const Bag chosen = bags.at(*picked);
    co_await OpenBag(chosen, result.winInCash);
    Tweens::Move(chosen.rewardText->GetNode(), winTextTargetPos, textMoveDuration).SetEase(Ease::InOutQuad);
    // The text arrives after 1 second and rests for another half before the other bags open.
    co_await Wait(textMoveDuration + 0.5f);
    for (int index = 0; index < int(bags.size()); ++index)
        if (index != *picked) StartRoutine(OpenBag(bags[index], MadeUpAmount(result)));
    // The other bags open side by side without being awaited. These 2 seconds cover their
    // half-second opening and leave time to read the amounts.
    co_await Wait(popDuration + 1.5f);
    audio->Play("music");
}

// The bag is taken by value so that the routine keeps its own copy across its waits.
Routine MoneyBagController::OpenBag(Bag bag, double amount) {
    bag.coinFountain->Play();
    // The opening is split in two: the bag shrinks for 0.25 seconds, then the coins and the amount
    // pop in over the other 0.25.
    Tweens::Scale(bag.button->GetNode(), 0, popDuration / 2).SetEase(Ease::InBack);
    co_await Wait(popDuration / 2);
    // Hidden only after the shrinking has had its time; otherwise the bag would vanish at once.
    bag.button->GetNode().SetActive(false);
    bag.rewardText->SetText(FormatNumber(amount, "0.###"));
    for (Node* node : {bag.coinPile.Get(), &bag.rewardText->GetNode()}) {
        node->SetActive(true);
        PopIn(*node, 1, popDuration / 2);
    }
}

} // namespace Platform::Games::SL_VOZU
