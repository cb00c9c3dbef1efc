#include "Features.h"

#include "kit/popups/Plate.h"
#include "kit/presenter_slot/Screens.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_SV {
namespace {

using Presenter::Card;

const std::array<const char*, 3> pigTitles{"BLUE PIGGY", "YELLOW PIGGY", "RED PIGGY"};
const std::array<const char*, 3> pigPopupNames{"BluePopup", "YellowPopup", "RedPopup"};
const std::array<Color, 3> pigColors{Color(0.25f, 0.55f, 1), Color(1, 0.8f, 0.2f), Color(0.95f, 0.3f, 0.3f)};

Button& MainButton(Node& parent, const std::string& name, Vec2 at, const std::string& text) {
    return TextButton(parent, name,
                      {.at = at,
                       .size = {340, 110},
                       .text = text,
                       .style = ButtonStyle::Main(Assets::GetColor("button")),
                       .fontSize = 54});
}

/// At most `congratsMaxDecimals` decimals, trailing zeros dropped, grouped by thousands: "12.5", "1,234.5".
std::string Total(double amount, int maxDecimals) {
    return FormatNumber(amount, maxDecimals > 0 ? "#,0." + std::string(std::size_t(maxDecimals), '#') : "#,0");
}

/// Exactly so many decimals, grouped by thousands.
std::string Fixed(double amount, int decimals) {
    return FormatNumber(amount, decimals > 0 ? "#,0." + std::string(std::size_t(decimals), '0') : "#,0");
}

} // namespace

FreeSpinPresenter::FreeSpinPresenter(const Slot::Client& client, SlotView& reels, PigMeterController& pigMeters)
    : client(client), reels(reels), pigMeters(pigMeters) {
    const Color accent = Assets::GetColor("accent");
    popup = Backdrop(*client.celebrations, "FreeSpinsPopup");
    Node& card = Card(*popup, "Card", {900, 640}, accent);
    Title(card, "Title", {.at = {0, 220}, .size = {800, 100}, .text = "FREE SPINS", .fontSize = 96});
    spinsText = Title(card, "Spins", {.at = {0, 90}, .size = {400, 150}, .text = "0", .fontSize = 150});
    for (int index = 0; index < 3; ++index) {
        Node& ribbon = Panel(card, fmt::format("Ribbon{}", index),
                             {.at = {0, -20 - 70.0f * float(index)},
                              .size = {560, 60},
                              .fill = Gradient::Vertical(Lighter(pigColors[std::size_t(index)], 0.2f),
                                                         Darker(pigColors[std::size_t(index)], 0.35f)),
                              .radius = 14});
        Title(ribbon, "Text",
              {.size = {520, 50}, .text = pigTitles[std::size_t(index)], .fontSize = 40, .color = Color::White});
        ribbons[std::size_t(index)] = ribbon;
    }
    okButton = MainButton(card, "Ok", {0, -250}, "OK");
    okButton->onClick.Add(this, [this] { pressed = true; });
    popup->SetActive(false);

    for (int index = 0; index < 3; ++index) {
        // Over the turning reels, leaving the stop button free to press.
        Node& pigPopup = client.celebrations->AddChild(pigPopupNames[std::size_t(index)]);
        Node& plate = Card(pigPopup, "Card", {700, 460}, pigColors[std::size_t(index)]);
        Picture(plate, "Pig",
                {.at = {0, 110},
                 .size = {200, 200},
                 .sprite = fmt::format("pig/{}", std::array{"blue", "yellow", "red"}[std::size_t(index)])})
            .SetColor(Lighter(pigColors[std::size_t(index)], 0.35f));
        Title(plate, "Title",
              {.at = {0, -40}, .size = {620, 70}, .text = pigTitles[std::size_t(index)], .fontSize = 60});
        pigPopupValues[std::size_t(index)] =
            Title(plate, "Value", {.at = {0, -140}, .size = {600, 110}, .text = "", .fontSize = 100});
        pigPopup.SetActive(false);
        pigPopups[std::size_t(index)] = pigPopup;
    }

    // The red popup's glow behind its card, and its waves behind every popup at their own size.
    Node& red = *pigPopups[2];
    red.Add<CanvasGroup>();
    wildBgGlow = Picture(red, "Glow", {.size = {1100, 900}, .sprite = "fx/glow", .color = pigColors[2]}).GetNode();
    wildBgGlow->SetSiblingIndex(0);
    wildBgGlow->Add<CanvasGroup>().alpha = 0;
    Image& waves = Picture(*client.celebrations, "WildWaves",
                           {.size = {1400, 1400}, .sprite = "fx/ring", .color = pigColors[2].WithAlpha(0.7f)});
    waves.GetNode().SetSiblingIndex(0);
    wildWaves = waves.GetNode();
    wildWavesAnim = ImageAnimation::On(waves, Frames::Named("waves"), false);
    wildWavesAnim->onLoopComplete.Add(this, [this](int) { wildWaves->SetActive(false); });
    wildWaves->SetActive(false);

    congratulations = Backdrop(*client.celebrations, "Congratulations");
    Node& end = Card(*congratulations, "Card", {960, 620}, accent);
    Title(end, "Title", {.at = {0, 200}, .size = {880, 100}, .text = "CONGRATULATIONS", .fontSize = 88});
    Title(end, "Caption",
          {.at = {0, 90}, .size = {700, 60}, .text = "YOU HAVE WON", .fontSize = 52, .color = Color::White});
    totalText = Title(end, "Total", {.at = {0, -30}, .size = {800, 150}, .text = "0.00", .fontSize = 140});
    shower = CoinShower(*congratulations, *client.layout, showerInDuration, showerOutDuration);
    congratulations->SetActive(false);

    motarPiggyObject = client.layout->Arrange(client.celebrations->AddChild("MotarPiggy"),
                                              {.at = {0, landscapeMotarPiggyY}}, {.at = {0, portraitMotarPiggyY}});
    motorboat = motarPiggyObject->AddChild("Motorboat");
    Picture(*motorboat, "Boat", {.size = {420, 420}, .sprite = "motorboat"});
    Picture(*motorboat, "Piggy", {.at = {-20, 150}, .size = {190, 190}, .sprite = "pig/yellow"});
    motorboat->SetActive(false);

    Node& logoParent = *client.logo->Parent();
    counter = client.layout->Arrange(logoParent.AddChild("FreeSpinCounter"), Slot::LayoutOptions().landscapeLogo,
                                     Slot::LayoutOptions().portraitLogo);
    Panel(*counter, "Plate",
          {.size = {700, 140}, .fill = Assets::GetColor("dark"), .radius = 48, .border = accent, .borderWidth = 6});
    Title(*counter, "Caption", {.at = {-130, 0}, .size = {380, 80}, .text = "FREE SPINS", .fontSize = 60});
    counterText = Title(*counter, "Count", {.at = {200, 0}, .size = {260, 100}, .text = "0 / 0", .fontSize = 80});
    counter->SetActive(false);
}

/// The button takes a press once its popup stands whole.
Routine FreeSpinPresenter::WaitForButton(Button& button) {
    button.SetInteractable(true);
    co_await WaitUntil([this] { return pressed; });
    button.SetInteractable(false);
    client.audio->Play("button");
}

Routine FreeSpinPresenter::WaitOrStop(float seconds) {
    const double start = Clock::Time();
    while (!introStopRequested && Clock::Time() - start < seconds) co_await NextFrame();
}

Routine FreeSpinPresenter::ScalePopup(Node& shown, float hold) {
    shown.SetActive(true);
    shown.SetScale(0);
    co_await Tweens::Scale(shown, 1.0f, popupScaleUpDuration).SetEase(Ease::OutBack);
    co_await WaitOrStop(hold);
    co_await Tweens::Scale(shown, 0.0f, popupScaleDownDuration).SetEase(Ease::InBack);
    shown.SetActive(false);
}

Routine FreeSpinPresenter::PlayRedPopup(int wilds) {
    Node& shown = *pigPopups[2];
    pigPopupValues[2]->SetText(std::to_string(wilds));
    Tweens::Kill(*wildBgGlow);
    wildBgGlow->Require<CanvasGroup>().alpha = 0;
    shown.Require<CanvasGroup>().alpha = 1;
    shown.SetActive(true);
    shown.SetScale(0);
    const Tween scaleUp = Tweens::Scale(shown, 1.0f, popupScaleUpDuration).SetEase(Ease::OutBack);
    if (popupScaleUpDuration > 0) {
        co_await Wait(popupScaleUpDuration * wavesTriggerFraction);
        // Behind every popup, at their own size.
        wildWaves->SetActive(true);
        wildWavesAnim->PlayAgain();
    }
    co_await scaleUp;
    co_await Tweens::Fade(*wildBgGlow, 1, wildGlowFadeInDuration).SetEase(Ease::OutQuad);
    co_await WaitOrStop(wildGlowHoldDuration);
    co_await Tweens::Fade(*wildBgGlow, 0, wildGlowFadeOutDuration).SetEase(Ease::InQuad);
    co_await Tweens::Fade(shown, 0, wildFadeOutDuration).SetEase(Ease::InQuad);
    shown.SetActive(false);
}

void FreeSpinPresenter::ResetIntroPopups() {
    for (const Ref<Node>& shown : pigPopups) {
        Tweens::Kill(*shown);
        shown->SetActive(false);
    }
    pigPopups[2]->Require<CanvasGroup>().alpha = 1;
    Tweens::Kill(*wildBgGlow);
    wildBgGlow->Require<CanvasGroup>().alpha = 0;
    wildWavesAnim->StopAnimation();
    wildWaves->SetActive(false);
}

void FreeSpinPresenter::ApplyRibbons(int contributors) {
    std::vector<Ref<Node>> shown;
    for (int index = 0; index < 3; ++index) {
        const bool contributes = PigFeatures::Has(contributors, PigFeatures::All[std::size_t(index)]);
        ribbons[std::size_t(index)]->SetActive(contributes);
        if (contributes) shown.push_back(ribbons[std::size_t(index)]);
    }
    const float gap = shown.size() >= 3 ? ribbonSpacingThree : shown.size() == 2 ? ribbonSpacingTwo : ribbonSpacingOne;
    const float step = 60 + gap;
    const float top = -90 + step * float(shown.size() - 1) / 2;
    for (std::size_t index = 0; index < shown.size(); ++index) shown[index]->SetY(top - step * float(index));
}

Routine FreeSpinPresenter::Announce(int spins) {
    const int contributors = game ? game->PigRound().contributors : 0;
    spinsText->SetText(std::to_string(game ? game->PigRound().totalSpins : spins));
    reels->SettleSymbolsForFeature();
    ApplyRibbons(contributors);
    popup->SetActive(true);
    popup->SetScale(0);
    pressed = false;
    okButton->SetInteractable(false);
    client.audio->Play("free-spins-rewarded");
    co_await Tweens::Scale(*popup, 1.0f, popupScaleUpDuration).SetEase(Ease::OutBack);
    // No time limit: the round waits for OK.
    co_await WaitForButton(*okButton);
    co_await Tweens::Scale(*popup, 0.0f, popupScaleDownDuration).SetEase(Ease::InBack);
    popup->SetActive(false);
    pigMeters->StopWinnerLoop();

    if (freeBackdrop) {
        freeBackdrop->GetNode().SetActive(true);
        freeBackdrop->SetAlpha(0);
        co_await Tweens::Fade(*freeBackdrop, 1, backdropFadeDuration);
    }
    client.audio->Play("free-spins-music");
    ShowCount(0, spins);
    counter->SetActive(true);
    client.logo->SetActive(false);
    introPending = true;
}

Routine FreeSpinPresenter::PlayIntroPopups() {
    if (!std::exchange(introPending, false)) co_return;
    introStopRequested = false;
    const FreeSpinRound round = game ? game->PigRound() : FreeSpinRound();
    const auto contributes = [&](int index) {
        return PigFeatures::Has(round.contributors, PigFeatures::All[std::size_t(index)]);
    };
    // A stop press does not shorten this wait: it only keeps the popups from opening once it is over.
    co_await Wait(beforePopupsWait);
    bool first = true;
    bool panelsShown = false;
    // Yellow, blue and red, those of the round alone.
    for (const int index : {1, 0, 2}) {
        if (!contributes(index)) continue;
        if (introStopRequested) break;
        if (!std::exchange(first, false)) {
            co_await WaitOrStop(interPopupDelay);
            if (introStopRequested) break;
        }
        if (index == 1) {
            // The jackpot panels fade in with the yellow popup.
            StartRoutine(pigMeters->ShowHolePanels(true));
            panelsShown = true;
            pigPopupValues[1]->SetText("JACKPOTS");
            co_await ScalePopup(*pigPopups[1], yellowHoldDuration);
        } else if (index == 0) {
            pigPopupValues[0]->SetText(std::to_string(round.blueAward));
            co_await ScalePopup(*pigPopups[0], blueHoldDuration);
        } else {
            co_await PlayRedPopup(round.redWildCount);
        }
    }
    ResetIntroPopups();
    // The jackpot panels stand even when a stop cut the yellow popup short.
    if (contributes(1) && !panelsShown) co_await pigMeters->ShowHolePanels(true);
    co_await reels->FadeOutOverlay(overlayFadeDuration);
}

void FreeSpinPresenter::ShowCount(int played, int total) {
    // Written as the round opens; afterwards only as each free spin starts, never on an answer's count.
    if (played == 0) WriteCount(0, total);
}

void FreeSpinPresenter::CountSpinStarted() {
    if (game) WriteCount(game->PigRound().spinsUsed, shownTotal);
}

void FreeSpinPresenter::WriteCount(int spinsUsed, int total) {
    // The round keeps the total that its trigger gave: a count of spins left above it plays on without raising it.
    const int awarded = game ? game->PigRound().totalSpins : 0;
    shownTotal = awarded > 0 ? awarded : total;
    // The spin under way, from 1.
    counterText->SetText(fmt::format("{0} / {1}", std::clamp(spinsUsed + 1, 1, std::max(shownTotal, 1)), shownTotal));
}

Routine FreeSpinPresenter::Conclude(double totalWin, int) {
    reels->SettleSymbolsForFeature();
    // The pigs leave their free-spin look, and the jackpot panels fade out under the congratulations.
    pigMeters->ResetPigs();
    StartRoutine(pigMeters->ShowHolePanels(false));
    const FreeSpinRound round = game ? game->PigRound() : FreeSpinRound();
    // The last spin's coins left the meters to the round's end.
    if (round.finalMeters) pigMeters->ResyncTo(round.finalMeters);
    const double total = std::max(totalWin, round.accumulatedWin);
    totalText->SetText(Total(total, congratsMaxDecimals));
    // The coin shower starts with them.
    shower->StartFountain();
    congratulations->SetActive(true);
    congratulations->SetScale(0);
    client.audio->Play("congratulations");
    co_await Tweens::Scale(*congratulations, 1.0f, popupScaleUpDuration).SetEase(Ease::OutBack);
    // No button: they hold, and scale away.
    co_await Wait(congratsHoldDuration);
    shower->StopFountain();
    co_await Tweens::Scale(*congratulations, 0.0f, popupScaleDownDuration).SetEase(Ease::InBack);
    congratulations->SetActive(false);

    motorboat->SetActive(true);
    motorboat->SetPosition({-1200, 0});
    Tweens::MoveX(*motorboat, 1200, motorboatDuration).SetEase(Ease::Linear);
    co_await Wait(motorboatDuration * backdropReturnAt);
    // The base backdrop fades back under the rest of the pass; the counter stays until both have ended.
    const Tween backdrop = background ? background->SwitchBackground(false) : Tween();
    client.audio->Play("music");
    co_await Wait(motorboatDuration * (1 - backdropReturnAt));
    motorboat->SetActive(false);
    if (backdrop.IsActive()) co_await backdrop;
    counter->SetActive(false);
    client.logo->SetActive(true);
    co_await reels->FadeOutOverlay(overlayFadeDuration);
    // The round's total stays on the readout, now as a base game's win.
    client.ui->UpdateWinDisplay(total);
}

// The win popup

WinPopupController::WinPopupController(const Slot::Client& client, Node& parent) : client(client) {
    // Its backdrop dims the grid and the line amounts beneath it until it has faded out.
    root = Backdrop(parent, "WinPopup");
    root->Add<CanvasGroup>();
    Image& rays = CelebrationRays(*root, {.name = "Background",
                                          .size = 1500,
                                          .color = Assets::GetColor("accent").WithAlpha(0.55f),
                                          .degreesPerSecond = 0});
    bgAnim = ImageAnimation::On(rays);
    rays.GetNode().SetActive(false);
    coinFountain = CoinShower(*root, *client.layout, 0.25f, 0.35f);
    diamondFountain = DiamondShower(*root, *client.layout);
    panel = root->AddChild("WinPanel");
    Panel(*panel, "Plate", FeaturePlateLook({880, 420}, {.radius = 56, .width = 8}));
    title = Title(*panel, "Title", {.at = {0, 110}, .size = {760, 120}, .text = "WIN", .fontSize = 110});
    amount = Title(*panel, "Amount", {.at = {0, -60}, .size = {760, 150}, .text = "0.00", .fontSize = 140});
    // Apart from the panel, so that presses reach it.
    skip = &TextButton(*root, "Skip",
                       {.at = {0, -300},
                        .size = {260, 90},
                        .text = "SKIP",
                        .style = ButtonStyle::Main(Assets::GetColor("button")),
                        .fontSize = 46});
    // A skip closes the popup, and sounds as a popup's close does.
    skip->onClick.Add(this, [this] {
        if (this->client.sounds) this->client.sounds->PlayPopupClose();
        skipped = true;
    });
    pulseGroup = root->Add<Presenter::PopupPulseGroup>(std::vector<Presenter::PulseTarget>{
        {.target = title->GetNode()}, {.target = amount->GetNode(), .startDelay = 0.04f, .startAtMax = true}});
    root->SetActive(false);
}

void WinPopupController::CancelImmediate() {
    Tweens::Kill(*root);
    ResetPresentation();
}

Routine WinPopupController::ShowBigWin(double win, double ratio) {
    if (win <= 0) co_return;
    // The highest tier that the win reaches; the later one on a tie.
    const Tier* chosen = nullptr;
    for (const Tier& tier : tiers)
        if (ratio >= tier.threshold && (!chosen || tier.threshold >= chosen->threshold)) chosen = &tier;
    if (!chosen) co_return;
    title->SetText(chosen->title);
    const int decimals = CountUpDecimals(win);
    amount->SetText(Fixed(0, decimals));
    skipped = false;
    Tweens::Kill(*root);
    root->Require<CanvasGroup>().alpha = 0;
    root->SetActive(true);
    root->SetScale(1);
    skip->GetNode().SetActive(false);
    pulseGroup->Play();
    if (const Frames frames = Frames::Named(chosen->bgFrames); !frames.IsEmpty()) {
        bgAnim->GetNode().SetActive(true);
        bgAnim->PlaySequence(frames, true);
    }
    if (chosen->throwsCoins) coinFountain->StartFountain();
    if (chosen->throwsDiamonds) diamondFountain->StartFountain();
    // The sound by the lowest tier: the normal-win sound for a Normal win.
    client.audio->Play(chosen == &tiers.front() ? tiers.front().cue : chosen->cue);
    // The plaque comes up as its parts pop in, so that it never stands whole without its amount; Skip follows.
    co_await Tweens::Fade(*root, 1, fadeInDuration).SetEase(Ease::OutQuad);
    skip->GetNode().SetActive(true);
    skip->SetInteractable(true);
    Tween count = Tweens::Number(this, 0, win, countDuration, [this, decimals](double value) {
                      amount->SetText(Fixed(value, decimals));
                  }).SetEase(Ease::Linear);
    co_await WaitUntil([&] { return skipped || !count.IsActive(); });
    count.Kill();
    amount->SetText(Fixed(win, decimals));
    // Skip stays of use while the whole amount stands: a press then cuts the stand short.
    if (!std::exchange(skipped, false)) co_await WaitUntil([this] { return skipped; }, holdDuration);
    // Skip leaves with the hold, before the plaque fades.
    skip->GetNode().SetActive(false);
    if (coinFountain->IsRunning()) coinFountain->StopFountain();
    if (diamondFountain->IsRunning()) diamondFountain->StopFountain();
    co_await Tweens::Fade(*root, 0, fadeDuration).SetEase(Ease::InQuad);
    ResetPresentation();
}

int WinPopupController::CountUpDecimals(double win) const {
    // Small wins count in finer steps, so that a count passes through at least `countUpMinSteps` values.
    int decimals = SpriteNumberFormatter::DecimalsUsed(win, maxDecimals);
    while (win > 0 && countUpMinSteps >= 1 && decimals < maxDecimals &&
           win * std::pow(10.0, decimals) < countUpMinSteps)
        ++decimals;
    return decimals;
}

void WinPopupController::ResetPresentation() {
    for (const Tier& tier : tiers) client.audio->FadeOut(tier.cue, soundFadeOut);
    bgAnim->StopAnimation();
    bgAnim->GetNode().SetActive(false);
    pulseGroup->Stop();
    coinFountain->ClearAll();
    diamondFountain->ClearAll();
    root->SetActive(false);
}

} // namespace Platform::Games::SL_SV
