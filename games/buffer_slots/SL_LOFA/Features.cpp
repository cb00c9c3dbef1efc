/*
 * Builds the game's feature screens once, hidden, and then shows, animates and resets them:
 * announcements, a bell pick, a gem pick and the free-spin counter. GameManager awaits their
 * routines one after another. In both picks the tap only chooses a place: the view keeps it in
 * `tapped`, the caller reads it through `Picked` and hands it back together with the server's
 * values to be revealed. Running tweens are kept in members, so that a reset can kill them before
 * it puts positions and alphas back.
 */
#include "Features.h"

#include "kit/popups/Dialog.h"
#include "kit/popups/Plate.h"
#include "kit/widgets/GroupAlpha.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_LOFA {
namespace {

std::string Money(double amount) { return FormatNumber(amount, "0.00"); }
// Decimals appear only where needed: 2.5 reads "x2.5" and 3 reads "x3".
std::string Times(double multiplier) { return "x" + FormatNumber(multiplier, "0.##"); }

const auto ballPickInfo = Reflect<BallGalePickView>("Platform.Games.SL_LOFA", "BallGalePickView")
                              .Field("GlaringGems", &BallGalePickView::GlaringGems);

const PlateRim plateRim{.radius = 44, .width = 6};

} // namespace

// Both panels are built here and reused for every message. Open, Close and FadeOut rely on two
// things that each must have: a CanvasGroup of its own and a child named "Rays".
FeaturePopupView::FeaturePopupView(const Slot::Client& client, FeaturePopupOptions chosen)
    : options(chosen), audio(client.audio) {
    const Color light = Assets::GetColor("accent");
    const auto rays = [&](Node& panel) {
        // The rays get no speed of their own, because Open turns them with a tween timed by
        // `rotationPeriod`.
        CelebrationRays(panel, {.size = 1400, .color = light.WithAlpha(0.4f), .degreesPerSecond = 0});
    };
    // Neither blocks the spin button's place, whose buttons answer them.
    popup =
        Panel(*client.celebrations, "FeaturePopup", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.45f)});
    popup->Add<CanvasGroup>();
    rays(*popup);
    card = Panel(*popup, "Card", FeaturePlateLook({900, 460}, plateRim));
    title = Title(*card, "Title", {.at = {0, 120}, .size = {820, 110}, .fontSize = 92});
    count = SpriteDigits(Title(*card, "Count", {.at = {0, -20}, .size = {400, 170}, .fontSize = 160}), "digits");
    subtitle = Title(*card, "Subtitle", {.at = {0, -150}, .size = {820, 70}, .fontSize = 56, .color = Color::White});
    popup->SetActive(false);

    total = Panel(*client.celebrations, "TotalWin", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.45f)});
    total->Add<CanvasGroup>();
    rays(*total);
    totalCard = Panel(*total, "Card", FeaturePlateLook({820, 360}, plateRim));
    Title(*totalCard, "Caption", {.at = {0, 90}, .size = {700, 90}, .text = "TOTAL WIN", .fontSize = 80});
    totalAmount =
        SpriteDigits(Title(*totalCard, "Amount", {.at = {0, -40}, .size = {700, 160}, .fontSize = 150}), "digits");
    total->SetActive(false);
}

// `fade` holds a message's hold time as well as its fade-out, so these two kills cover whatever
// either panel is running.
void FeaturePopupView::KillTweens() {
    fade.Kill();
    countUp.Kill();
}

// Closes both panels first, so that at most one of them shows, whichever was open before.
void FeaturePopupView::Open(Node& panel) {
    KillTweens();
    for (Node* shown : {popup.Get(), total.Get()}) Close(*shown);
    panel.Require<CanvasGroup>().alpha = 1;
    panel.SetActive(true);
    Node& rays = *panel.Find("Rays");
    rays.SetRotation(0);
    // One turn takes `rotationPeriod`, by default 8 seconds or 45 degrees a second. The loop has
    // no end of its own, so Close has to kill it.
    Tweens::RotateBy(rays, 360, options.rotationPeriod).SetEase(Ease::Linear).SetLoops(Tween::endless);
}

// Also runs on a panel that is already hidden, as Open and HideImmediate close both. Alpha goes
// back to 1 only after the panel is off, so a faded panel does not flash up again.
void FeaturePopupView::Close(Node& panel) {
    Node& rays = *panel.Find("Rays");
    Tweens::Kill(rays);
    rays.SetRotation(0);
    panel.SetActive(false);
    panel.Require<CanvasGroup>().alpha = 1;
}

Routine FeaturePopupView::FadeOut(Node& panel) {
    fade = Tweens::Fade(panel.Require<CanvasGroup>(), 0, options.fadeOutDuration).SetEase(Ease::Linear);
    co_await fade;
    Close(panel);
}

// The shared path of all messages but the total: set the texts, open, hold, fade out. Without a
// value in `shown` the digits are switched off, since they would otherwise keep the count of an
// earlier message.
Routine FeaturePopupView::Announce(std::string_view heading, std::string_view words, std::optional<std::string> shown,
                                   float hold, std::string_view cue) {
    title->SetText(std::string(heading));
    subtitle->SetText(std::string(words));
    count.GetLabel().GetNode().SetActive(shown.has_value());
    if (shown) count.SetText(*shown);
    // Without a count the two lines close up about the middle.
    title->GetNode().SetY(shown ? 120 : 60);
    subtitle->GetNode().SetY(shown ? -150 : -70);
    Open(*popup);
    audio->Play(cue);
    // The hold is a tween in `fade` rather than a plain wait, so that KillTweens reaches it too.
    fade = Tweens::Delay(this, hold);
    co_await fade;
    co_await FadeOut(*popup);
}

Routine FeaturePopupView::ShowMysteryRespin() {
    // Its own sound, which the round cuts off once the message has gone.
    return Announce("MYSTERY RESPIN", "One reel spins again", std::nullopt, options.respinMessageHold,
                    "mystery-respin");
}

Routine FeaturePopupView::ShowSandbellPickAwarded() {
    return Announce("BELL BONUS", "Pick a bell to reveal your prize", std::nullopt, options.awardedHold);
}

Routine FeaturePopupView::ShowBallGalePickAwarded() {
    return Announce("GEM BONUS", "Pick gems until the prize is complete", std::nullopt, options.awardedHold);
}

Routine FeaturePopupView::ShowFreeSpinsAwarded(int spins) {
    return Announce("CONGRATULATIONS", "FREE SPINS", std::to_string(spins), options.awardedHold);
}

// Counts from 0.00 up to the amount and leaves the panel standing; the caller ends it with
// HideTotalWin. The exact amount is written once more after the count, so the final text does not
// hang on the tween's last step.
Routine FeaturePopupView::ShowTotalWin(double amount) {
    Open(*total);
    totalAmount.SetText(Money(0));
    audio->Play("total-win");
    countUp = Tweens::Number(this, 0, amount, options.totalCountUpDuration, [this](double shown) {
                  totalAmount.SetText(Money(shown));
              }).SetEase(Ease::Linear);
    co_await countUp;
    // Its sound plays on until the total is hidden.
    totalAmount.SetText(Money(amount));
}

// The sound is stopped even if the panel is already hidden; only the fade is skipped then. Killing
// the tweens keeps a count still under way from writing to the amount while it fades.
Routine FeaturePopupView::HideTotalWin() {
    audio->Stop("total-win");
    if (!total->IsActiveSelf()) co_return;
    KillTweens();
    co_await FadeOut(*total);
}

void FeaturePopupView::HideImmediate() {
    KillTweens();
    for (Node* shown : {popup.Get(), total.Get()}) Close(*shown);
}

// The layer hangs under the reels' own node, as the bells are placed in it at the positions that
// the reels give for their cells.
SandbellPickView::SandbellPickView(BufferReels& reels) : reels(reels) {
    layer = Group(reels.GetNode(), "BellPick");
    layer->SetActive(false);
}

// Cells are numbered row by row: with 5 columns, cell 7 is column 2 of row 1, both counted from 0.
// The list is taken by value because it is sorted here. An earlier tap is cleared first, or the
// wait at the end would be over at once.
Routine SandbellPickView::ShowPick(std::vector<int> cells) {
    HideImmediate();
    layer->SetActive(true);
    tapped.reset();
    const int columns = reels->ReelCount();
    // In reading order, so that "Bell[i]" is the i-th bell of the board.
    std::ranges::sort(cells);
    for (const int cell : cells) {
        const Vec2 at = reels->PositionOf(cell % columns, cell / columns);
        Button& bell = ButtonArea(*layer, "Bell", {.at = at, .size = {230, 220}});
        Picture(bell.GetNode(), "Glow", {.size = {260, 260}, .sprite = "fx/glow", .color = Assets::GetColor("accent")});
        bell.GetNode().Add<Pulse>().StartPulse(PickMePulseScale, PickMePulseDuration);
        // The first tap counts and later ones are ignored. What is kept is the cell number, not
        // the bell's place in the sorted list.
        bell.onClick.Add(this, [this, cell] {
            if (!tapped) tapped = cell;
        });
    }
    // With no bell to tap the wait would never end, so -1 is stored as the answer.
    if (cells.empty()) {
        Log::Warning("[SandbellPickView] No pick cells are wired for these Sandbells — picking the first one.");
        tapped = -1;
    }
    // The bells pulse on until they are revealed.
    co_await WaitUntil([this] { return tapped.has_value(); });
}

// Replaces the pulsing bells with values. The picked cell gets `winValue` whichever bell it is,
// and the others take `missedValues` in the order of `data.cells`. With cells 3, 7, 11, pick 7,
// win 10 and missed values 2 and 5, cell 7 shows x10, cell 3 shows x2 and cell 11 shows x5.
void SandbellPickView::Reveal(int picked, const SandbellPickData& data) {
    layer->DestroyChildren();
    layer->SetActive(true);
    const int columns = reels->ReelCount();
    // A pick of -1 names no bell: each bell then takes a missed value, and none explodes.
    std::vector<std::pair<int, double>> shown;
    if (picked >= 0) shown.emplace_back(picked, data.winValue);
    std::size_t missed = 0;
    // `missed` moves on only when a value is used, so skipping the picked cell loses none. Cells
    // left over once the values run out show nothing.
    for (const int cell : data.cells)
        if (cell != picked && missed < data.missedValues.size()) shown.emplace_back(cell, data.missedValues[missed++]);
    for (const auto& [cell, multiplier] : shown) {
        const bool isPicked = cell == picked;
        Node& spot =
            layer->AddChild(fmt::format("Revealed{}", cell), {.at = reels->PositionOf(cell % columns, cell / columns)});
        if (isPicked) {
            // The explosion plays once and goes.
            Image& burst = Picture(spot, "Explosion",
                                   {.size = {420, 420}, .sprite = "fx/ring", .color = Assets::GetColor("accent")});
            ImageAnimation& explosion = ImageAnimation::On(burst, Frames::Named("bell-explosion"), false);
            explosion.deactivatesWhenDone = true;
            explosion.AnimationSpeed = float(explosion.textureArray.size());
            explosion.StartAnimation();
            // With no frames to play, the burst is hidden at once instead of staying as a still
            // ring behind the value.
            if (explosion.textureArray.empty()) burst.GetNode().SetActive(false);
        }
        Label& value = Title(spot, "Value",
                             {.size = {220, 120},
                              .text = Times(multiplier),
                              .fontSize = 96,
                              .color = isPicked ? Assets::GetColor("accent") : Color::White});
        value.GetNode().SetScale(isPicked ? PickedValueScale : 1);
    }
}

// Removes the bells or the revealed values, whichever are there. `tapped` is kept, so `Picked`
// still answers until the next ShowPick.
void SandbellPickView::HideImmediate() {
    layer->DestroyChildren();
    layer->SetActive(false);
}

BallGalePickView::BallGalePickView(const Slot::Client& client, Node& slotArea, GameAudio& audio)
    : slotArea(slotArea), audio(audio) {
    board = Panel(*client.board, "GemBoard", FeaturePlateLook({1260, 760}, plateRim));
    Image& light =
        Picture(*board, "Glow", {.size = {1500, 1000}, .sprite = "fx/glow", .color = Assets::GetColor("accent")});
    glow = ImageAnimation::On(light, Frames::Named("board-glow"));
    light.GetNode().SetActive(false);
    Title(*board, "Caption", {.at = {-250, 325}, .size = {640, 70}, .text = "PICK A GEM", .fontSize = 60});
    total = Title(*board, "Total",
                  {.at = {330, 325}, .size = {400, 80}, .fontSize = 64, .color = Assets::GetColor("accent")});
    glareFrames = Frames::Named("gem-glare");
    breakFrames = Frames::Named("gem-break");
    for (int index = 0; index < GemCount; ++index) {
        // Four gems to a row, 310 apart, with rows 205 apart: index 6 is column 2 of row 1 and
        // stands at (155, -40).
        const Vec2 at{-465 + 310.0f * float(index % 4), 165 - 205.0f * float(index / 4)};
        Button& button = ButtonArea(*board, "Gem", {.at = at, .size = {200, 180}});
        Image& image = Picture(button.GetNode(), "Picture", {.size = {180, 180}, .sprite = "gem"});
        Node& collect = Picture(button.GetNode(), "Collect", {.size = {190, 190}, .sprite = "collect"}).GetNode();
        collect.SetActive(false);
        Label& value = Title(button.GetNode(), "Value", {.size = {200, 90}, .fontSize = 72});
        value.GetNode().SetActive(false);
        // Taps count only while OpenPicking waits, and only the first of them. The handlers
        // capture the index, not the gem, because `gems` may move its elements while it still
        // grows.
        button.onClick.Add(this, [this, index] {
            if (!isPicking || tapped) return;
            tapped = index;
        });
        ImageAnimation& animation = ImageAnimation::On(image);
        // A glare that has played through stops, and leaves the gem on its first frame.
        animation.onLoopComplete.Add(this, [this, index](int) {
            // A picked gem is left out because its break runs on the same animation, which
            // RevealGem waits for and stops itself.
            if (!gems[index].isPicked) gems[index].animation->StopAnimation();
        });
        gems.push_back({button, image, animation, value, collect});
    }
    board->SetActive(false);
}

void BallGalePickView::StopGlow() {
    glow->StopAnimation();
    glow->GetNode().SetActive(false);
}

// Brings everything back from any stage of the bonus. The slide is killed first, or it would go on
// moving the reels or the board after they are put back. A faded header gets its alpha back once
// and is then forgotten, so a second reset leaves it alone.
void BallGalePickView::ResetToBaseGame() {
    slide.Kill();
    StopGlare();
    StopGlow();
    // Whether it shows is the free-spin view's to say.
    if (const Ref<Node> header = std::exchange(fadedHeader, {})) SetGroupAlpha(*header, 1);
    board->SetActive(false);
    slotArea->SetY(0);
    slotArea->SetActive(true);
    total->SetText("");
    for (Gem& gem : gems) {
        gem.isPicked = false;
        // StopGlare has passed over the picked gems, so each animation is stopped here, whatever
        // the gem's state was.
        gem.animation->StopAnimation();
        gem.image->GetNode().SetActive(true);
        gem.value->GetNode().SetActive(false);
        gem.collect->SetActive(false);
        gem.button->SetInteractable(false);
    }
}

Routine BallGalePickView::EnterBonus(Node& header) {
    ResetToBaseGame();
    audio->Play("transition");
    slide = Tweens::MoveY(*slotArea, -1100, 0.6f).SetEase(Ease::InCubic);
    co_await slide;
    slotArea->SetActive(false);
    // Remembered before the fade starts, so that a reset halfway through can still restore the
    // header's alpha.
    fadedHeader = header;
    slide = Tweens::Fade(header.GetOrAdd<CanvasGroup>(), 0, LogoFadeDuration).SetEase(Ease::Linear);
    co_await slide;
    header.SetActive(false);
    board->SetActive(true);
    board->SetY(-1100);
    slide = Tweens::MoveY(*board, 0, 0.6f).SetEase(Ease::OutCubic);
    co_await slide;
    // Started beside this routine rather than awaited, because GlareLoop never returns; StopGlare
    // ends it through the handle.
    if (!glareFrames.IsEmpty()) glare = StartRoutine(GlareLoop());
}

Routine BallGalePickView::GlareLoop() {
    for (;;) {
        co_await Wait(1.5f);
        PlayGlareGroup();
    }
}

// Glares 3 to 5 gems, as the upper bound of the range is excluded, or fewer if fewer are unpicked
// and still. Each step swaps a random remaining candidate to the front, so no gem is chosen twice.
// With no candidates nothing plays.
void BallGalePickView::PlayGlareGroup() {
    std::vector<int> candidates;
    for (int index = 0; index < int(gems.size()); ++index)
        if (!gems[index].isPicked && !gems[index].animation->IsPlaying()) candidates.push_back(index);
    const int count = std::min(int(candidates.size()), Random::Range(3, 6));
    for (int index = 0; index < count; ++index) {
        std::swap(candidates[index], candidates[Random::Range(index, int(candidates.size()))]);
        gems[candidates[index]].animation->PlaySequence(glareFrames, false);
    }
}

int BallGalePickView::GlaringGems() const {
    return int(std::ranges::count_if(gems, [](const Gem& gem) { return !gem.isPicked && gem.animation->IsPlaying(); }));
}

void BallGalePickView::StopGlare() {
    glare.Stop();
    // Picked gems are passed over, as what plays on them is the break and not a glare.
    for (const Gem& gem : gems)
        if (!gem.isPicked) gem.animation->StopAnimation();
}

// Called once for each pick. The last tap is cleared before the wait, so `Picked` holds the new
// one from the end of this routine until the next call.
Routine BallGalePickView::OpenPicking() {
    tapped.reset();
    isPicking = true;
    bool offered = false;
    for (const Gem& gem : gems) {
        gem.button->SetInteractable(!gem.isPicked);
        offered |= !gem.isPicked;
    }
    // With all gems broken nothing could end the wait. The -1 makes RevealGem leave the gems alone
    // but still write the total, as for a thirteenth pick on a board of twelve.
    if (!offered) {
        Log::Warning("[BallGalePickView] No unpicked gem is wired to click — revealing the pick without one.");
        tapped = -1;
    }
    co_await WaitUntil([this] { return tapped.has_value(); });
    isPicking = false;
    for (const Gem& gem : gems) gem.button->SetInteractable(false);
}

// `pick` is a reference used after the waits, so the caller must keep it alive until this ends.
// `runningTotal` already includes this pick: after picks of 2 and 3 and then a collect, the board
// reads x2, x5 and still x5.
Routine BallGalePickView::RevealGem(int index, const ServerBallPick& pick, double runningTotal) {
    if (index >= 0 && index < int(gems.size())) {
        Gem& gem = gems[index];
        // Set before the break plays, because the glare code leaves a gem's animation alone only
        // once it is marked as picked.
        gem.isPicked = true;
        audio->Play("reveal");
        // Without the collect sprite, the word COLLECT is written in the value's place.
        if (pick.isCollect && Assets::HasSprite("collect")) {
            gem.collect->SetActive(true);
        } else {
            gem.value->SetText(pick.isCollect ? "COLLECT" : Times(pick.multiplier));
            gem.value->GetNode().SetActive(true);
        }
        // The gem breaks away from under what it held.
        if (!breakFrames.IsEmpty()) {
            gem.animation->PlaySequence(breakFrames, false);
            // The reference to the gem stays valid across this wait, since `gems` is filled in the
            // constructor and not resized afterwards.
            co_await WaitUntil([&gem] { return !gem.animation->IsPlaying(); });
            gem.animation->StopAnimation();
        }
        gem.image->GetNode().SetActive(false);
    }
    if (!pick.isCollect) total->SetText(Times(runningTotal));
    co_await WaitRealtime(0.3);
}

// Comes after the last reveal. Without glow frames the light stays off; otherwise it loops until
// ExitBonus or ResetToBaseGame stops it.
void BallGalePickView::EndPicking() {
    isPicking = false;
    StopGlare();
    for (const Gem& gem : gems) gem.button->SetInteractable(false);
    if (glow->textureArray.empty()) return;
    glow->doLoopAnimation = true;
    glow->AnimationSpeed = float(glow->textureArray.size());
    glow->GetNode().SetActive(true);
    glow->StartAnimation();
}

// Undoes EnterBonus in reverse: the board goes down, the header fades in, the reels slide up from
// where they were left. The gems keep their picked state until ResetToBaseGame, with which the
// next EnterBonus begins.
Routine BallGalePickView::ExitBonus() {
    StopGlare();
    StopGlow();
    audio->Play("transition");
    slide = Tweens::MoveY(*board, -1100, 0.6f).SetEase(Ease::InCubic);
    co_await slide;
    board->SetActive(false);
    board->SetY(0);
    if (const Ref<Node> header = std::exchange(fadedHeader, {})) {
        // Set to 0 before the header is switched on, so that it does not show at full strength for
        // a moment.
        SetGroupAlpha(*header, 0);
        header->SetActive(true);
        slide = Tweens::Fade(header->GetOrAdd<CanvasGroup>(), 1, LogoFadeDuration).SetEase(Ease::Linear);
        co_await slide;
    }
    slotArea->SetActive(true);
    slide = Tweens::MoveY(*slotArea, 0, 0.6f).SetEase(Ease::OutCubic);
    co_await slide;
}

FreeGameView::FreeGameView(const Slot::Client& client) : client(client) {
    Node& place = PlateInLogoPlace(client, "FreeSpinsCounter", layout);
    counter = Panel(place, "Counter", FeaturePlateLook({760, 130}, plateRim));
    spins = BuildGameCount(
        *counter,
        {.caption = {.at = {-170, 0}, .size = {380, 70}, .text = "FREE SPINS", .fontSize = 54, .color = Color::White},
         .countName = "Played",
         .count = {.at = {80, 0}, .size = {120, 96}, .fontSize = 84},
         .between = {.at = {180, -4}, .size = {70, 60}, .text = "OF", .fontSize = 40, .color = Color::White},
         .total = {.at = {280, 0}, .size = {120, 96}, .fontSize = 84}});
    counter->SetActive(false);
    film = TransitionFilm::Build(*client.celebrations, Color::Black, "Film");
    film->fadeEase = Ease::Linear;
}

void FreeGameView::WriteCounter(int shownPlayed, int shownTotal) {
    // Negative counts are written as 0.
    spins.Write(std::max(shownPlayed, 0), std::max(shownTotal, 0));
}

// The counter, the logo and the music change while the film covers the screen, and `covered` runs
// before it lifts. `covered` may be empty, and is tested because calling an empty std::function
// throws.
Routine FreeGameView::EnterRound(int shownPlayed, int shownTotal, std::function<void()> covered) {
    co_await film->FadeIn(0);
    WriteCounter(shownPlayed, shownTotal);
    counter->SetActive(true);
    client.logo->SetActive(false);
    client.audio->Play("free-spins-music");
    if (covered) covered();
    co_await Wait(0.2f);
    co_await film->FadeOut();
}

Routine FreeGameView::ExitRound() {
    fade.Kill();
    CanvasGroup& logo = client.logo->GetOrAdd<CanvasGroup>();
    logo.alpha = 0;
    client.logo->SetActive(true);
    // Both fades are joined, so the logo comes in as the counter goes out, and a single kill of
    // `fade` stops the two together.
    fade =
        Tweens::Sequence(this)
            .Join(Tweens::Fade(logo, 1, PanelLogoCrossfadeDuration).SetEase(Ease::Linear))
            .Join(Tweens::Fade(counter->GetOrAdd<CanvasGroup>(), 0, PanelLogoCrossfadeDuration).SetEase(Ease::Linear));
    co_await fade;
    // The crossfade leaves the counter active at alpha 0; this switches it off and makes it opaque
    // again.
    ResetToBaseGame();
}

// Both alphas are restored as well as the visibility, because EnterRound only switches the counter
// on and would otherwise show it still faded out.
void FreeGameView::ResetToBaseGame() {
    fade.Kill();
    SetGroupAlpha(*counter, 1);
    counter->SetActive(false);
    SetGroupAlpha(*client.logo, 1);
    client.logo->SetActive(true);
}

} // namespace Platform::Games::SL_LOFA
