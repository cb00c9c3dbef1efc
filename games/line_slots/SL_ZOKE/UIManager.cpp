/*
 * Builds and drives the bet panel, the free spin award and the win banner. A chosen bet and the
 * start of free spins go out through host, which the SlotBehaviour fills. The banner runs as a
 * routine: TriggerWinBanner picks the tier, Banner counts the amount up and fires the tier's cues,
 * and TearDown fades everything out. SnapResetWinBanner cuts that short from outside. Both endings
 * clear isWinAnimating, which the spin flow waits on.
 */
#include "UIManager.h"

#include "engine/base/Multiples.h"

namespace Platform::Games::SL_ZOKE {
namespace {

const Color sand = Rgb(0xffe3a8);

/// The plaque under the count: it shows for the banner's whole time and stands where the count stands and at its size,
/// so that it grows, moves and goes with the amount it carries.
class UnderAmount : public Component {
public:
    UnderAmount(Node& plaque, Node& amount, UIManager& banner) : plaque(plaque), amount(amount), banner(banner) {}

    // Copies the count's place and size each frame, so the tweens only have to move the count and
    // the plaque needs none of its own.
    void LateUpdate() override {
        if (!amount || !plaque || !banner) return;
        plaque->SetActive(banner->isWinAnimating);
        plaque->SetPosition(amount->Position());
        plaque->SetScale(amount->Scale());
    }

private:
    Ref<Node> plaque;
    Ref<Node> amount;
    Ref<UIManager> banner;
};

} // namespace

// Builds the nodes and fills the fields that the other methods use. Siblings created later are
// drawn in front, so the order of the calls below is also the order of the layers.
UIManager& UIManager::Build(Node& game, LineSlot::UIManager& ui, AudioController& audio, std::vector<WinTierSpec> tiers,
                            TossOptions coins) {
    UIManager& built = game.Add<UIManager>(ui, audio, std::move(tiers));

    // The bet panel over the bar: a button for each bet, and a close.
    Node& panel =
        Panel(ui.Awards(), "BetPanel", {.size = {1100, 420}, .glow = Rgb(0x2fc8c0, 0.4f), .blocksInput = true});
    Title(panel, "Title", {.at = {0, 150}, .size = {900, 80}, .text = "CHOOSE YOUR BET", .fontSize = 60});
    for (int button = 0; button < 8; ++button) {
        // Two rows of four. Button 5 falls in column 1 of row 1, at x = -390 + 260 = -130 and y =
        // 30 - 130 = -100.
        const Vec2 at{-390 + 260.f * float(button % 4), 30 - 130.f * float(button / 4)};
        Button& bet = TextButton(panel, fmt::format("Bet{}", button), {.at = at, .size = {230, 100}, .fontSize = 40});
        built.m_BetButtons.push_back(bet);
    }
    built.m_ExitBetPanel =
        RoundButton(panel, "Close", {.anchor = Anchor::TopRight, .at = {-20, -20}, .size = {80, 80}, .icon = "x"});
    panel.SetActive(false);
    built.m_BetPanel = panel;

    Node& popup = Group(ui.Awards(), "FreeSpinPopup");
    Backdrop(popup, "Shade", {.color = Rgb(0x1a0a04, 0.7f)});
    Node& card = Panel(popup, "Card", {.size = {980, 520}, .glow = Rgb(0xffb347, 0.55f), .blocksInput = true});
    Picture(card, "Buffalo", {.at = {0, 150}, .size = {220, 220}, .sprite = "symbol/12"});
    Title(card, "Title", {.at = {0, 0}, .size = {860, 100}, .text = "FREE SPINS", .fontSize = 86});
    built.Free_Text = Text(card, "Free_Text", {.at = {0, -100}, .size = {860, 70}, .fontSize = 50, .color = sand});
    built.FreeSpin_Button =
        TextButton(card, "FreeSpin_Button", {.at = {0, -200}, .size = {320, 90}, .text = "START", .fontSize = 46});
    popup.SetActive(false);
    built.FreeSpinPopup_Object = popup;

    // The banner: the count in a fading panel over the reels, the tier's pictures above it and coins behind.
    Node& banner = Group(ui.Awards(), "WinBanner");
    built.WinPopup_CG = banner.Add<CanvasGroup>();
    // Light enough that the lit ways still show through; the count reads on its plaque.
    Backdrop(banner, "Shade", {.color = Rgb(0x1a0a04, 0.5f)});
    // Made after the shade and before the pictures, the plaque and the count, which keeps the
    // coins behind them.
    built.coinPool = CoinFountainPool::Build(banner, "Coins", std::move(coins));
    // Reads built.winTiers because tiers was moved from above. Cues that name the same image share
    // one picture, and ShowCue later finds it by that name.
    for (const WinTierSpec& tier : built.winTiers)
        for (const BannerCue& cue : tier.cues)
            if (!cue.image.empty() && !built.bannerImages.contains(cue.image))
                built.bannerImages[cue.image] = Picture(banner, Replace(cue.image, "/", "-"),
                                                        {.at = {0, 165}, .size = {640, 320}, .sprite = cue.image});
    // A wooden sign with a turquoise rim, like the reels' frame, under the count.
    Node& plaque = Panel(banner, "Plaque",
                         {.at = {0, -20},
                          .size = {820, 200},
                          .fill = Gradient::Vertical(Rgb(0x6a3210, 0.96f), Rgb(0x2a1206, 0.97f)),
                          .radius = 36,
                          .border = Gradient::Vertical(Rgb(0x7ff0e8), Rgb(0x1e8a86)),
                          .borderWidth = 6,
                          .glow = Rgb(0xffb347, 0.5f)});
    built.Win_Text = Title(banner, "Win_Text", {.at = {0, -20}, .size = {740, 160}, .fontSize = 140});
    // Sits on the banner and not on the plaque, because it switches the plaque off and has to be
    // able to switch it on again.
    banner.Add<UnderAmount>(plaque, built.Win_Text->GetNode(), built);
    built.WinBanner = banner;
    return built;
}

UIManager::UIManager(LineSlot::UIManager& ui, AudioController& audio, std::vector<WinTierSpec> tiers)
    : ui(ui), audio(audio), winTiers(std::move(tiers)) {
    // The low balance puts the paytable and the settings away, in silence; the link's popups open over whatever is up.
    ui.onOpened.Add(this, [popups = Ref(ui)](const Ref<Node>& opened) {
        if (opened == popups->LBPopup_Object)
            popups->PutAway({popups->PaytablePopup_Object, popups->SettingsPopup_Object});
    });
}

// Relies on the fields that Build fills. The start height has to be read before HideAtOnce, which
// moves the count to it.
void UIManager::Awake() {
    winTextStartY = Win_Text->GetNode().Position().y;
    m_ExitBetPanel->onClick.Add(this, [this] { m_BetPanel->SetActive(false); });
    // FreeSpins is read at the click, so the button starts the count of the latest award.
    FreeSpin_Button->onClick.Add(this, [this] { StartFreeSpins(FreeSpins); });
    HideAtOnce();
}

// Each button shows its bet with three decimals, or all of them for a finer bet, and passes on the bet that it
// stakes: one rounded to its third decimal would show the player a stake that is not taken.
void UIManager::AssignBetButtons(const std::vector<double>& bets) {
    // Buttons beyond the list are hidden, and bets beyond the last button are not offered. With
    // five bets, buttons 5 to 7 disappear.
    for (std::size_t button = 0; button < m_BetButtons.size(); ++button) {
        Button& bet = *m_BetButtons[button];
        bet.GetNode().SetActive(button < bets.size());
        if (button >= bets.size()) continue;
        const double value = bets[button];
        bet.GetNode().GetInChildren<Label>(Search::All)->SetText(FormatNumber(value, "0.000############"));
        // The list can be assigned more than once; without this, old handlers would stay and one
        // click would place several bets.
        bet.onClick.RemoveAll(this);
        // The value is captured by copy, since the handler outlives the list passed in. The
        // button's number doubles as the bet's index for the host.
        bet.onClick.Add(this, [this, button, value] {
            m_BetPanel->SetActive(false);
            host.OnBetClicked(int(button), value);
        });
    }
}

void UIManager::PopulateSymbolsPayout(const std::vector<LineSlot::Symbol>& symbols, const InitFeatures& features) {
    constexpr std::array<std::string_view, 4> heads = {"<color=yellow>5x - </color> ", "<color=yellow>\n4x - </color> ",
                                                       "<color=yellow>\n3x - </color> ",
                                                       "<color=yellow>\n2x - </color> "};
    // Texts and symbols are paired by position, and the shorter of the two lists ends the loop.
    for (std::size_t index = 0; index < SymbolsText.size() && index < symbols.size(); ++index)
        SymbolsText[index]->SetText(LineSlot::PayText(symbols[index].multiplier, heads));
    // A list that is too short gives 0 in place of a read past its end.
    const auto counts = [](const std::vector<int>& list, std::size_t index) {
        return index < list.size() ? list[index] : 0;
    };
    for (const LineSlot::Symbol& symbol : symbols) {
        if (ToUpper(symbol.name) != "FREESPIN") continue;
        const std::vector<int>& base = features.freeSpin.counts;
        const std::vector<int>& run = features.freeSpin.countsDuringFreeSpin;
        if (FreeSpin_Text)
            FreeSpin_Text->SetText(
                fmt::format("Main Game:\n3x {0} FREE SPINS \n4x {1} FREE SPINS \n5x {2} FREE SPINS \n6x {3} FREE SPINS",
                            counts(base, 3), counts(base, 2), counts(base, 1), counts(base, 0)));
        if (FreeSpin_Text2)
            FreeSpin_Text2->SetText(
                fmt::format("Free Game:\n3x {0} FREE SPINS \n4x {1} FREE SPINS \n5x {2} FREE SPINS \n6x {3} FREE SPINS",
                            counts(run, 3), counts(run, 2), counts(run, 1), counts(run, 0)));
    }
}

// The argument is the new number of spins left, not the number added. The popup shows the
// difference, so it has to be taken before FreeSpins is overwritten: with 7 left and 15 passed in,
// it says 8.
void UIManager::FreeSpinProcess(int spins) {
    const int awarded = spins - FreeSpins;
    FreeSpins = spins;
    Log::Info("{}", awarded);
    Free_Text->SetText(fmt::format("{} Free spins awarded.", awarded));
    FreeSpinPopup_Object->SetActive(true);
    ui->RaiseAwards();
    // A timer from an earlier award would start the series with its old count. The new one starts
    // the spins after two seconds if the button is not pressed.
    freeSpinTimer.Cancel();
    freeSpinTimer = After(this, 2, [this, spins] { StartFreeSpins(spins); }, TimeBase::Real);
}

// Reached from both the button and the timer, which a click does not cancel. On the second call
// the popup is already closed, so the backdrop is not taken twice, and the host ignores a start
// while a series runs.
void UIManager::StartFreeSpins(int spins) {
    // The award takes the backdrop with it, whatever is still up.
    if (FreeSpinPopup_Object->IsActiveSelf()) ui->TakeBackdrop();
    FreeSpinPopup_Object->SetActive(false);
    host.FreeSpin(spins);
}

// Sets the resting state directly. Tweens still running would write over it, so TearDown and
// SnapResetWinBanner kill theirs first.
void UIManager::HideAtOnce() {
    WinPopup_CG->alpha = 0;
    WinPopup_CG->interactable = false;
    // The banner's node stays active while invisible, so it must not catch clicks meant for what
    // lies below.
    WinPopup_CG->blocksRaycasts = false;
    Node& text = Win_Text->GetNode();
    text.SetScale(0);
    text.SetPosition({text.Position().x, winTextStartY});
    for (auto& [name, image] : bannerImages) {
        image->GetNode().SetScale(0);
        image->GetNode().SetActive(false);
    }
    // Forgotten so that the next banner's first cue does not try to shrink a picture from this
    // one.
    currentImage = nullptr;
    coinPool->ClearAll();
}

// The highest tier that the win reaches; below them all only the win sound.
void UIManager::TriggerWinBanner(double winAmount, double betAmount) {
    if (winAmount <= 0) return SnapResetWinBanner();
    int tier = -1;
    // The last tier reached is taken, which is the highest only while winTiers is sorted by rising
    // multiplier. With tiers at 5, 10 and 20 times the bet, a win of 25 on a bet of 2 is 12.5
    // times and takes the second.
    for (int index = 0; index < int(winTiers.size()); ++index)
        if (ReachesMultiple(winAmount, winTiers[index].betMultiplier, betAmount)) tier = index;
    // Comes before any new sound, because the reset stops the audio.
    SnapResetWinBanner();
    if (tier < 0) return audio->PlayWLAudio("win");
    bannerRoutine = StartRoutine(Banner(winAmount, winTiers[tier]));
}

// The tier is held by reference across the waits, so winTiers must not change while a banner runs.
Routine UIManager::Banner(double win, const WinTierSpec& tier) {
    // The plaque and the slot's WaitForWins follow this flag.
    isWinAnimating = true;
    ui->RaiseAwards();
    // Taken from the final amount, so that the number of decimals does not jump during the count:
    // a third of 12.5 would otherwise bring a long tail.
    const int decimals = GetSignificantDecimals(win, 0);
    bannerTweens.push_back(Tweens::Fade(*WinPopup_CG, 1, panelFadeInDuration));
    Win_Text->SetText(SignificantText(0, decimals));
    bannerTweens.push_back(Tweens::Scale(Win_Text->GetNode(), 1, textScaleUpDuration).SetEase(Ease::OutBack));
    if (!tier.openSound.empty()) audio->PlayWLAudio(tier.openSound);
    float elapsed = 0;
    std::size_t next = 0;
    // The share is held at 1 on the last frame, so a cue with threshold 1 still fires. A duration
    // of zero skips the loop, and with it the cues and the division; the full amount is then set
    // below.
    while (elapsed < tier.lerpDuration) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        const float share = std::clamp(elapsed / tier.lerpDuration, 0.f, 1.f);
        Win_Text->SetText(SignificantText(win * share, decimals));
        // One slow frame can pass several thresholds, and their cues then fire in order.
        // Thresholds have to rise, since a cue waits for the ones before it. With a duration of 4
        // seconds, a threshold of 0.5 is met at the first frame from 2 seconds on.
        for (; next < tier.cues.size() && share >= tier.cues[next].threshold; ++next) {
            // The first cue also moves the count to make room for the picture and starts the
            // coins, so a tier without cues has neither.
            if (next == 0) {
                Node& text = Win_Text->GetNode();
                bannerTweens.push_back(
                    Tweens::Move(text, {text.Position().x, winTextTargetY}, textMoveDuration).SetEase(Ease::Linear));
                coinPool->StartFountain();
            }
            ShowCue(tier.cues[next]);
        }
    }
    Win_Text->SetText(SignificantText(win, decimals));
    co_await Wait(postLerpHoldDuration);
    co_await TearDown();
}

void UIManager::ShowCue(const BannerCue& cue) {
    // Played before the picture is looked up, so a cue can be sound alone.
    if (!cue.sound.empty()) audio->PlayWLAudio(cue.sound);
    const auto found = bannerImages.find(cue.image);
    if (found == bannerImages.end()) return;
    // The earlier picture's pop and pulse have to end first, or they would work against its
    // shrinking below.
    popTween.Kill();
    pulseTween.Kill();
    if (currentImage && currentImage != found->second) {
        Node& old = currentImage->GetNode();
        bannerTweens.push_back(
            Tweens::Scale(old, 0, bannerSwapOutDuration).SetEase(Ease::InBack).OnComplete([gone = Ref(&old)] {
                if (gone) gone->SetActive(false);
            }));
    }
    currentImage = found->second;
    Node& image = currentImage->GetNode();
    image.SetActive(true);
    image.SetScale(0);
    // The pop overshoots to the peak and settles at bannerPulseMin, the low end of the pulse, so
    // that the endless pulse starts without a jump.
    popTween = Tweens::Sequence(this)
                   .Append(Tweens::Scale(image, bannerPeakScale, bannerScaleUpDuration).SetEase(Ease::OutBack))
                   .Append(Tweens::Scale(image, bannerPulseMin, bannerSettleDuration).SetEase(Ease::InOutSine))
                   .OnComplete([this, shown = Ref(&image)] {
                       if (!shown) return;
                       // This tween never ends by itself and is not in bannerTweens, so each path
                       // that ends the banner kills it separately.
                       pulseTween = Tweens::Scale(*shown, bannerPulseMax, bannerPulseDuration)
                                        .SetEase(Ease::InOutSine)
                                        .SetLoops(Tween::endless, Loop::Yoyo);
                   });
}

// The endless pulse is stopped first, as it would keep scaling the picture while it shrinks. After
// the longer of the two fades, leftover tweens are killed and the resting state is set. The flag
// is cleared last, so whoever waits on it goes on only once the banner is hidden.
Routine UIManager::TearDown() {
    popTween.Kill();
    pulseTween.Kill();
    coinPool->FadeOutAllActive(panelFadeOutDuration);
    if (Win_Text->GetNode().Scale().x > 0)
        bannerTweens.push_back(Tweens::Scale(Win_Text->GetNode(), 0, textScaleOutDuration).SetEase(Ease::InBack));
    if (currentImage && currentImage->GetNode().Scale().x > 0)
        bannerTweens.push_back(Tweens::Scale(currentImage->GetNode(), 0, textScaleOutDuration).SetEase(Ease::InBack));
    bannerTweens.push_back(Tweens::Fade(*WinPopup_CG, 0, panelFadeOutDuration));
    co_await Wait(std::max(panelFadeOutDuration, textScaleOutDuration));
    for (const Tween& tween : std::exchange(bannerTweens, {})) tween.Kill();
    HideAtOnce();
    isWinAnimating = false;
}

// Can be called at any time, with or without a banner showing.
void UIManager::SnapResetWinBanner() {
    audio->StopWLAaudio();
    audio->FadeOutSource("wins", winAudioFadeOutDuration);
    // Stopped before the tweens are killed, so that the routine cannot add new ones afterwards.
    bannerRoutine.Stop();
    popTween.Kill();
    pulseTween.Kill();
    for (const Tween& tween : std::exchange(bannerTweens, {})) tween.Kill();
    HideAtOnce();
    // A stopped routine never reaches the end of TearDown, so without this line WaitForWins would
    // go on waiting.
    isWinAnimating = false;
}

} // namespace Platform::Games::SL_ZOKE
