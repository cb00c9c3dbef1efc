/*
 * Runs a screen where the player picks one of five pinatas and a jackpot tier is revealed.
 * ShowPickJackpotScreen resets the screen and starts the countdown; a click or the countdown's end
 * leads to OnPinataSelected, which stores the index and raises PickJackpotSelected. RevealJackpot
 * must come after that, as it needs the stored index. The pick does not decide the tier: the
 * caller's goal is put under whichever pinata was chosen, and the others get the remaining tiers.
 * Close ends the screen and undoes what the reveal moved and faded.
 */
#include "JackpotPick.h"

namespace Platform::Games::SL_MIRU {

JackpotPick& JackpotPick::Build(Node& parent, GameAudio& audio) {
    Node& screen = Group(parent, "PickJackpot");
    return screen.Add<JackpotPick>(screen, audio);
}

JackpotPick::JackpotPick(Node& node, GameAudio& audio) : audio(audio), screen(node) {
    // Over the slot and its way out; the screen has one of its own.
    Backdrop(node, "Shade", {.color = Rgb(0x12031f, 0.6f)});
    // The panel alone grows in, under a shade and a way out that stand still over the slot's.
    Node& panel = Panel(node, "Panel", {.at = {0, 20}, .size = {1500, 760}, .blocksInput = true});
    card = panel;
    picking = Title(panel, "Picking", {.at = {0, 300}, .size = {1100, 90}, .text = "PICK A PINATA!", .fontSize = 76})
                  .GetNode();
    picked =
        Title(panel, "Picked", {.at = {0, 300}, .size = {1100, 90}, .text = "YOUR JACKPOT!", .fontSize = 70}).GetNode();
    Node& clock = panel.AddChild("Timer", {.at = {0, -300}, .size = {220, 90}});
    this->clock = Icon(clock, "Clock", {.at = {-50, 0}, .size = {70, 70}, .icon = "alarm-clock"});
    timerText = Title(clock, "Seconds", {.at = {40, 0}, .size = {100, 80}, .text = "10", .fontSize = 70});
    for (int index = 0; index < 5; ++index) {
        // The pinatas stand 270 apart around the middle, at x = -540, -270, 0, 270 and 540. Each
        // reveal shares its pinata's place and index, and the later loops rely on both lists
        // running in step.
        const Vec2 at{float(index - 2) * 270, 10};
        Button& pinata = ButtonArea(panel, fmt::format("Pinata{}", index), {.at = at, .size = {240, 300}});
        Picture(pinata.GetNode(), "Picture", {.size = {230, 230}, .sprite = "pinata/red/1"});
        pinata.onClick.Add(this, [this, index] { OnPinataSelected(index); });
        pinatas.emplace_back(pinata);
        Image& reveal = Picture(panel, fmt::format("Reveal{}", index), {.at = at, .size = {220, 220}});
        reveal.GetNode().SetActive(false);
        reveals.emplace_back(reveal);
    }
    freeSpinsUntil =
        Picture(panel, "FreeSpinsUntil", {.at = {0, -300}, .size = {760, 110}, .sprite = "tier/free-spins-until"});
    // The token hangs beside the screen, not in it, so it keeps its own path while the screen
    // flies off and stays visible once the screen is hidden.
    token = Picture(*node.Parent(), "FallingJackpot", {.size = {170, 170}});
    token->GetNode().SetActive(false);
    screen->SetActive(false);
}

void JackpotPick::ShowPickJackpotScreen() {
    PickJackpotSelected = false;
    selected = -1;
    screen->SetActive(true);
    screen->SetPosition({0, 0});
    Tweens::Kill(*card);
    card->SetScale(0.9f);
    Tweens::Scale(*card, 1, 1).SetEase(Ease::OutQuad);
    // The caption fades in as the panel grows.
    picking->SetActive(true);
    Tweens::Kill(*picking);
    picking->GetOrAdd<CanvasGroup>().alpha = 0;
    Tweens::Fade(*picking, 1, 1);
    picked->SetActive(false);
    freeSpinsUntil->GetNode().SetActive(false);
    for (int index = 0; index < int(pinatas.size()); ++index) {
        Node& reveal = reveals[index]->GetNode();
        reveal.SetActive(false);
        reveal.SetScale(1);
        reveals[index]->SetColor(Color::White);
        pinatas[index]->GetNode().SetActive(true);
        pinatas[index]->SetInteractable(true);
        // The wobble repeats without end, each pinata starting 0.1 seconds after the one before;
        // OnPinataSelected kills it.
        Tweens::PunchRotation(pinatas[index]->GetNode(), 6, 1.5f).SetLoops(-1).SetDelay(0.1f * float(index));
    }
    timerText->GetNode().Parent()->SetActive(true);
    Tweens::Kill(*clock);
    // Brings back the opacity that OnPinataSelected fades away.
    clock->SetColor(Color::White);
    audio->Play("insideJackpot");
    // An earlier countdown is stopped first, so that two can never run at once and pick twice.
    timer.Stop();
    timer = StartRoutine(PickTimer());
}

Routine JackpotPick::PickTimer() {
    double remaining = pickJackpotTimerDuration;
    while (true) {
        // Checked before the text is written, so the clock never shows 0: with 0.2 seconds left it
        // reads 1, then a random pinata is picked for the player.
        if (remaining <= 0) {
            OnPinataSelected(Random::Range(0, int(pinatas.size())));
            co_return;
        }
        timerText->SetText(std::to_string(int(std::ceil(remaining))));
        co_await NextFrame();
        remaining -= Clock::DeltaTime();
    }
}

void JackpotPick::OnPinataSelected(int index) {
    // The first pick wins; a click and the countdown cannot both count.
    if (PickJackpotSelected) return;
    selected = index;
    timer.Stop();
    for (const Ref<Button>& pinata : pinatas) {
        pinata->SetInteractable(false);
        Tweens::Kill(pinata->GetNode());
        // A wobble killed midway leaves the pinata tilted, so it is set upright.
        pinata->GetNode().SetRotation(0);
    }
    Tweens::PunchScale(pinatas.at(index)->GetNode(), 0.2f, 0.4f);
    Tweens::Fade(*clock, 0, 0.3f);
    audio->Play("choosedJackpot");
    // Raised last, when the index is stored and the buttons are off, so whoever sees it can go on
    // to the reveal.
    PickJackpotSelected = true;
}

// Expects a pick to have been made: with the index still at -1, the lookup of the chosen reveal
// would throw. Without a goal, or with a goal that is no tier, the chosen pinata shows nothing and
// no token flies.
Routine JackpotPick::RevealJackpot(std::optional<std::string> goal, std::function<void()> launched) {
    std::vector<std::string_view> others(jackpotOrder.begin(), jackpotOrder.end());
    // The goal is taken out so that it cannot also appear under another pinata. Of five tiers four
    // remain, one for each pinata not chosen.
    if (goal)
        if (const auto found = std::ranges::find(others, *goal); found != others.end()) others.erase(found);
    // Shuffles in place from the end: with four tiers, the last swaps with any of the four, then
    // the third with any of the first three, and so on. It relies on Range leaving out its upper
    // bound.
    for (int n = int(others.size()); n >= 2; --n) std::swap(others[n - 1], others[Random::Range(0, n)]);
    std::size_t next = 0;
    for (int index = 0; index < int(reveals.size()); ++index) {
        // Only pinatas not chosen advance the counter: with index 2 chosen, indices 0, 1, 3 and 4
        // take tiers 0 to 3 of the shuffled list. The remainder keeps the lookup inside the list
        // if it is shorter.
        const std::string tier = index == selected ? goal.value_or("") : std::string(others.at(next++ % others.size()));
        Image& reveal = *reveals[index];
        if (TierIndex(tier) >= 0) reveal.SetSprite(fmt::format("jackpot/{}", tier));
        reveal.GetNode().SetActive(index != selected || TierIndex(tier) >= 0);
        reveal.SetColor(Color(1, 1, 1, 0));
        Tweens::Fade(*pinatas[index]->GetNode().Find("Picture")->Get<Image>(), 0, 0.5f);
    }
    Tween last;
    for (int index = 0; index < int(reveals.size()); ++index)
        last = Tweens::Fade(*reveals[index], index == selected ? 1 : 0.4f, 0.5f);
    // The fades all start together and last 0.5 seconds, so waiting for the last one covers them
    // all.
    co_await last;
    for (const Ref<Button>& pinata : pinatas) pinata->GetNode().SetActive(false);
    Node& chosen = reveals.at(selected)->GetNode();
    co_await Tweens::Scale(chosen, 1.3f, 0.3f).SetEase(Ease::OutBack);
    co_await Wait(1);
    const bool isTier = goal && TierIndex(*goal) >= 0;
    if (isTier) token->SetSprite(fmt::format("jackpot/{}", *goal));
    for (int index = 0; index < int(reveals.size()); ++index)
        if (index != selected) Tweens::Fade(*reveals[index], 0, 0.5f);
    co_await Tweens::Move(chosen, {0, -90}, 0.5f).SetEase(Ease::InOutCubic);
    for (int index = 0; index < int(reveals.size()); ++index)
        if (index != selected) reveals[index]->GetNode().SetActive(false);
    // The captions cross-fade, and the free spins' words take the place of the timer.
    timerText->GetNode().Parent()->SetActive(false);
    freeSpinsUntil->GetNode().SetActive(true);
    Tweens::Fade(*picking, 0, jackpotTextFadeDuration);
    picked->SetActive(true);
    picked->GetOrAdd<CanvasGroup>().alpha = 0;
    Tweens::Fade(*picked, 1, jackpotTextFadeDuration);
    co_await Wait(2);
    // The token takes the place of the picked tier, which leaves with the screen.
    Node& flying = token->GetNode();
    flying.SetActive(isTier);
    flying.SetPosition({0, 0});
    flying.SetRotation(0);
    // Not awaited: the screen is gone after 0.4 seconds, within the token's first 0.6, and the
    // branch without a token waits just as long.
    Tweens::MoveBy(*screen, {0, offscreenOffset}, 0.4f).SetEase(Ease::InBack);
    if (isTier) {
        Tweens::RotateBy(flying, -180, 0.6f);
        // The flight has two legs. This one ends at the landing's x, so the second is purely
        // vertical; it slows towards the turn and the second speeds up away from it. The two half
        // turns add up to a full one, so the token lands upright.
        co_await Tweens::Move(flying, {jackpotLanding.x, jackpotLaunchHeight}, 0.6f).SetEase(Ease::OutQuad);
    } else {
        co_await Wait(0.4);
    }
    // Called between the two legs, and also when no token flies, so the caller can count on it
    // either way. An empty function is skipped.
    if (launched) launched();
    if (isTier) {
        Tweens::RotateBy(flying, -180, 0.5f);
        co_await Tweens::Move(flying, jackpotLanding, 0.5f).SetEase(Ease::InQuad);
    }
    Close();
}

void JackpotPick::Close() {
    timer.Stop();
    Tweens::Kill(*screen);
    screen->SetActive(false);
    screen->SetPosition({0, 0});
    for (int index = 0; index < int(reveals.size()); ++index) {
        // The chosen reveal was moved to the middle, so it goes back over its own pinata. Its
        // scale and colour are left for ShowPickJackpotScreen to reset.
        reveals[index]->GetNode().SetPosition(pinatas[index]->GetNode().Position());
        pinatas[index]->GetNode().Find("Picture")->Get<Image>()->SetAlpha(1);
    }
}

} // namespace Platform::Games::SL_MIRU
