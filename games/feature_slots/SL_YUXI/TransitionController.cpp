/*
 * Builds and plays the screens between the base game, the free games and the respins: the start
 * panel, the two result panels, the train crossings, the respin intro and the counters that
 * replace the title. The constructor builds everything hidden, and the routines then show, animate
 * and hide these nodes again. Start and retrigger share one presentation, and both result panels
 * share another. Panels wait for the player through one awaited button and one pressed flag, which
 * the click listeners set. Other flags tell that a presentation is running, that the start press
 * is due and which counters are in use.
 */
#include "TransitionController.h"

#include "kit/widgets/SpriteNumberFormatter.h"

#include "kit/slot_client/UniversalWinPopup.h"
#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_YUXI {
namespace {

const Color gold = Color::Parse("#ffd25a").value();

/// A shaded sheet over the screen with a panel in its middle, which carries what is put on the sheet's "Panel". With
/// a rig, the panel plays its frames.
Node& Sheet(Node& screen, const std::string& name, SpriteOrName sprite, Vec2 size, std::string rig = {}) {
    // The sheet is returned hidden, and its CanvasGroup lets the closing fade take the shade and
    // the panel together.
    Node& backdrop = Backdrop(screen, name, {.color = Color(0, 0, 0, 0.55f)});
    backdrop.Add<CanvasGroup>();
    Image& panel = Picture(backdrop, "Panel", {.size = size, .sprite = std::move(sprite)});
    if (!rig.empty()) panel.GetNode().Add<SkeletalGraphic>(panel).SetAsset(std::move(rig));
    backdrop.SetActive(false);
    return backdrop;
}

Label& Heading(Node& parent, const std::string& name, Vec2 at, const std::string& text, float size) {
    return Title(parent, name, {.at = at, .size = {760, size * 1.3f}, .text = text, .fontSize = size, .color = gold});
}

/// The label draws its amounts in the digit sheet's pictures.
Label& DigitPictures(Label& label) {
    // Without a "digits" sheet the label is left as it was and draws its amounts as plain text.
    if (const auto sheet = Assets::GetGlyphSheet("digits")) label.SetGlyphSheet(sheet);
    return label;
}

/// A result panel's amount: two decimals, never below 0, in the pictures of the digit sheet; 12.5 is 1, 2, point, 5, 0.
std::string PanelAmount(double value) { return SpriteNumberFormatter::FormatFixed(std::max(value, 0.0), 2, false); }

} // namespace

std::string FormatCount(double value, double target) {
    // The decimals come from the target and not from the running value, so the number keeps one
    // width while it counts.
    const int decimals = Slot::GetDecimalPlaces(std::max(target, 0.0), 6);
    // A step reached stays shown, and no step past the target shows before it.
    const double step = std::pow(10.0, -decimals);
    // The small addition makes up for binary division: 0.3 / 0.1 comes out just under 3 and would
    // floor to 2, showing 0.2 for a step already reached. With a step of 0.1, a value of 3.47
    // shows as 3.4.
    const double reached = RoundHalfEven(step * std::floor(std::max(value, 0.0) / step + 0.0000001), decimals);
    return fmt::format("{:.{}f}", reached, decimals);
}

TransitionController::TransitionController(const Slot::Client& client, const Slot::LayoutOptions& poses)
    : screen(*client.features), audio(*client.audio), ui(*client.ui), logo(*client.logo) {
    Node& scenery = *client.scenery;
    OCController& layout = *client.layout;
    layoutController = layout;
    darkBackground =
        Panel(scenery, "FeatureDarkBackground", {.anchor = Anchor::Fill, .fill = Color(0.02f, 0, 0.05f, 0.7f)});
    darkBackground->Add<CanvasGroup>();
    darkBackground->SetActive(false);
    // Both builders must run before the listeners below are added, since these use the journey and
    // the three buttons.
    BuildFreeGamePanels(layout, poses);
    BuildJourney();
    // The journey's actors take their places in a layout that comes while they show; as they sink out they go on.
    layout.onChanged.Add(this, [this](LayoutKind kind) {
        if (!journey->IsActiveSelf()) return;
        // One actor in motion is enough to leave both where they are.
        for (const Ref<SkeletalGraphic>& actor : trainJourneyActors)
            if (actor && Tweens::IsTweening(actor->GetNode())) return;
        ApplyTrainJourneyActorLayout(kind == LayoutKind::Portrait);
    });
    // A click counts only for the button being waited for, so clicks on another button, or before
    // the wait, leave the flag alone.
    for (const Ref<Button>& button : {startButton, endButton, collectButton})
        button->onClick.Add(this, [this, pressed = button] {
            if (awaited.Get() == pressed.Get()) isPressed = true;
        });
}

void TransitionController::BuildFreeGamePanels(OCController& layout, const Slot::LayoutOptions& poses) {
    startPanel = Sheet(*screen, "FreeGamesStart", "panel-free-games", {900, 620}, "Panel_FreeGames");
    // The presentations look this node up again under the same name, "Panel", to reach its rig and
    // the content on it.
    Node& start = (*startPanel)["Panel"];
    Heading(start, "Title", {0, 170}, "FREE GAMES", 84);
    startCount = Title(start, "Count",
                       {.at = {0, 30}, .size = {600, 150}, .text = "10", .fontSize = 150, .color = Color::White});
    Text(start, "Caption",
         {.at = {0, -70}, .size = {700, 50}, .text = "ALL ABOARD FOR THE GOLD TRAIN", .fontSize = 34, .color = gold});
    startButton =
        TextButton(start, "Start",
                   {.at = {0, -190}, .size = {320, 96}, .text = "START", .color = Color::Parse("#1f9d55").value()});

    // Uses the picture and rig of the start panel. The two differ in the animation played:
    // "Symbol_3" for the start, "Symbol_4" for a result.
    endPanel = Sheet(*screen, "FreeGamesEnd", "panel-free-games", {900, 620}, "Panel_FreeGames");
    Node& end = (*endPanel)["Panel"];
    Heading(end, "Title", {0, 170}, "FREE GAMES WON", 76);
    endAmount = DigitPictures(
        Title(end, "Amount", {.at = {0, 20}, .size = {700, 150}, .text = "0", .fontSize = 130, .color = Color::White}));
    endButton =
        TextButton(end, "Collect",
                   {.at = {0, -190}, .size = {340, 96}, .text = "COLLECT", .color = Color::Parse("#1f9d55").value()});

    collectPanel = Sheet(*screen, "RespinCollect", "panel-collect", {900, 620}, "Panel_Collect");
    Node& collect = (*collectPanel)["Panel"];
    Heading(collect, "Title", {0, 170}, "ZAZU VUDOR WIN", 76);
    collectAmount = DigitPictures(Title(
        collect, "Amount", {.at = {0, 20}, .size = {700, 150}, .text = "0", .fontSize = 130, .color = Color::White}));
    collectButton =
        TextButton(collect, "Collect",
                   {.at = {0, -190}, .size = {340, 96}, .text = "COLLECT", .color = Color::Parse("#1f9d55").value()});

    track = Picture(*screen, "Track", {.size = {2600, 300}, .sprite = "track"}).GetNode();
    track->SetActive(false);
    trolley = Picture(*screen, "Trolley", {.size = {420, 360}, .sprite = "trolley"}).GetNode();
    trolley->SetActive(false);
    introTitle = Picture(*screen, "RespinIntro", {.size = {1140, 210}, .sprite = "title-cold"}).GetNode();
    introTitle->SetActive(false);

    // The counters stand in the title's place, plates in the look of the jackpots.
    const auto plate = [&](const std::string& name, float width) -> Node& {
        // Made under the title's own parent, so that the title's landscape and portrait poses put
        // the plate in the same spot.
        Node& node = Panel(*logo->Parent(), name,
                           {.size = {width, 104},
                            .fill = Color(0.1f, 0.03f, 0, 0.88f),
                            .radius = 52,
                            .border = gold,
                            .borderWidth = 5});
        node.SetActive(false);
        layout.Arrange(node, poses.landscapeLogo, poses.portraitLogo);
        return node;
    };
    freeGameCounter = plate("FreeGameCounter", 700);
    freeGameCount = Title(*freeGameCounter, "Text",
                          {.size = {640, 76}, .text = "FREE GAMES LEFT 10", .fontSize = 58, .color = gold});
    respinCounter = plate("RespinCounter", 560);
    Title(*respinCounter, "Caption",
          {.at = {-70, 0}, .size = {320, 70}, .text = "RESPINS", .fontSize = 56, .color = gold});
    respinCount = Title(*respinCounter, "Count",
                        {.at = {170, 0}, .size = {120, 76}, .text = "3", .fontSize = 68, .color = Color::White});
}

void TransitionController::SetRespinCount(int left) {
    // A negative number ends the respins and hides their counter, while 0 still counts and shows
    // "0".
    isCountingRespins = left >= 0;
    respinCount->SetText(std::to_string(std::max(left, 0)));
    ShowCounters();
}

void TransitionController::ShowCounters() {
    // The counters stand in the title's place; the respins' count goes over that of free games.
    respinCounter->SetActive(isCountingRespins);
    // The free games' flag stays set during respins, so their counter comes back by itself once
    // the respins are over.
    freeGameCounter->SetActive(isCountingFreeGames && !isCountingRespins);
    // One of the three shows at a time: respins first, then free games, and the title when neither
    // is counting.
    logo->SetActive(!isCountingRespins && !isCountingFreeGames);
}

// Waits

void TransitionController::Arm(Button& button) {
    awaited = button;
    // Drops a press left over from an earlier wait, which would otherwise end the new one at once.
    isPressed = false;
}

Routine TransitionController::WaitForPress(Button& button, const std::string& cue) {
    // A button that is already armed is not armed again, so a press made between Arm and this call
    // still counts.
    if (awaited.Get() != &button) Arm(button);
    co_await WaitUntil([this] { return isPressed; });
    // From here on further clicks are ignored, until a button is armed again.
    awaited = {};
    audio->Play(cue);
}

Routine TransitionController::CountLabel(Label& label, double from, double to, float seconds) {
    // The tween's callback holds a reference it can test, as it may run when the label has gone.
    Ref<Label> target = label;
    // At an even pace to the total.
    co_await Tweens::Number(this, from, to, seconds,
                            [target](double value) {
                                if (target) target->SetText(PanelAmount(value));
                            })
        .SetEase(Ease::Linear)
        .SetRealTime();
    // Writes the exact total, whatever the last step of the tween has shown.
    label.SetText(PanelAmount(to));
}

// Free games

Routine TransitionController::Announce(int spins) { co_await PlayStartPresentation(std::to_string(spins), {}); }

Routine TransitionController::PlayRetrigger(int extra, std::function<void()> onStartRequested) {
    // The plus sign marks games added to those running: 5 more show as "+5", where Announce shows
    // the bare number.
    co_await PlayStartPresentation(fmt::format("+{}", extra), std::move(onStartRequested));
}

// The count and the callback are taken by value, because the routine outlives the call that made
// them.
Routine TransitionController::PlayStartPresentation(std::string count, std::function<void()> onStartRequested) {
    isPresenting = true;
    startCount->SetText(count);
    audio->Play("start-panel");
    // The panel plays its way in while the start button pops up; it loops until the press, and dissolves then.
    Node& face = (*startPanel)["Panel"];
    // A panel may have no rig. Each animation then counts as 0 s long, and the button's own times
    // set the pace.
    SkeletalGraphic* rig = face.Get<SkeletalGraphic>();
    // Until the panel has come, the button takes no press.
    Node& button = startButton->GetNode();
    awaited = {};
    startButton->SetInteractable(false);
    button.SetScale(0);
    // The last dissolve left the alpha at 0, so it must be restored or the panel would stay
    // unseen.
    startPanel->Require<CanvasGroup>().alpha = 1;
    startPanel->SetActive(true);
    // The panel's button stands for the bar's: spin, stop and autoplay-stop leave until the press.
    isAwaitingStart = true;
    const float intro = rig && rig->Play("Symbol_3", false) ? rig->Duration("Symbol_3") : 0;
    const float popup = std::max(freeGamesStartButtonPopupDuration, 0.01f);
    Tweens::Scale(button, 1, popup).SetEase(Ease::OutBack).SetRealTime();
    // Waits for the longest of the three: with no intro and a popup of 0.2 s it is still 0.35 s
    // before the button can be pressed.
    co_await WaitRealtime(std::max(intro, std::max(popup, 0.35f)));
    if (rig) rig->Play("Symbol_3_Loop", true);
    startButton->SetInteractable(true);
    co_await WaitForPress(*startButton, "button");
    awaited = {};
    // Cleared before the callback runs, so that the code called there finds the start no longer
    // pending.
    isAwaitingStart = false;
    if (onStartRequested) onStartRequested();
    const float dissolve = rig && rig->Play("dissolved", false) ? rig->Duration("dissolved") : 0;
    // Ends a popup tween that may still be on the button, which would work against the shrinking
    // below.
    Tweens::Kill(button);
    co_await Tweens::Sequence(this)
        .SetRealTime()
        .Append(Tweens::Scale(button, 0, popup).SetEase(Ease::InBack))
        .Join(Tweens::Fade(startPanel->Require<CanvasGroup>(), 0, std::max(dissolve, popup)));
    startPanel->SetActive(false);
    // Brings the rig back from the end of its dissolve, ready for the next showing.
    if (rig) rig->SetToSetupPose();
    // The train runs across on its track as the board turns into the free games.
    co_await PlayTrack();
    audio->Play("free-spins-music");
    isPresenting = false;
}

Routine TransitionController::PlayTrack() {
    track->SetActive(true);
    // The picture is 2600 wide, so at -2600 it covers -3900 to -1300, and the run ends the same
    // distance off on the right.
    track->SetPosition({-2600, -260});
    audio->Play("track");
    co_await Tweens::MoveX(*track, 2600, trackDuration).SetRealTime().SetEase(Ease::InOutSine);
    // The cue is cut when the run ends, so its own length need not match trackDuration.
    audio->Stop("track");
    track->SetActive(false);
}

// Conclude and PlayCollectPanel both come through here. The sheet, label and button are held by
// reference and have to live until the routine ends.
Routine TransitionController::PlayResultPanel(Node& sheet, Label& amount, Button& collect, double total,
                                              std::function<void()> onCollect) {
    // The amount and the button pop in as the panel plays its way in and the amount counts up; then the amount
    // beats with the panel's loop until the player collects, and the panel dissolves.
    Node& face = sheet["Panel"];
    SkeletalGraphic* rig = face.Get<SkeletalGraphic>();
    Node& box = amount.GetNode();
    Node& button = collect.GetNode();
    const double target = std::max(total, 0.0);
    amount.SetText(PanelAmount(0));
    // No button is awaited until the count is over, so an early click can't collect.
    awaited = {};
    box.SetScale(0);
    button.SetScale(0);
    collect.SetInteractable(false);
    sheet.Require<CanvasGroup>().alpha = 1;
    sheet.SetActive(true);
    const float popup = std::max(zazuVudorResultPopupDuration, 0.01f);
    Tweens::Sequence(this)
        .SetRealTime()
        .Append(Tweens::Scale(box, 1, popup).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(button, 1, popup).SetEase(Ease::OutBack));
    const float intro = rig && rig->Play("Symbol_4", false) ? rig->Duration("Symbol_4") : 0;
    audio->Play("count");
    // Nothing won shows its "0.00" at once, without a count.
    RoutineHandle counting;
    // Runs beside the intro and the heartbeat; the waits below add up to its duration.
    if (target > 0) counting = StartRoutine(CountLabel(amount, 0, target, panelCountDuration));
    // The loop starts when the intro ends or when the count does, whichever comes first. An intro
    // of 1.2 s with a count of 2 s waits 1.2 s here and 0.8 s below; an intro of 3 s is cut at 2
    // s.
    co_await WaitRealtime(std::min(intro, panelCountDuration));
    Tween heartbeat;
    if (rig && rig->Play("Symbol_4_Loop", true))
        if (const float beat = rig->Duration("Symbol_4_Loop"); beat > 0)
            heartbeat =
                Tweens::Sequence(box)
                    .SetRealTime()
                    .Append(Tweens::Scale(box, zazuVudorResultHeartbeatScale, beat / 2).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(box, 1, beat / 2).SetEase(Ease::InOutSine))
                    .SetLoops(-1);
    if (const float rest = panelCountDuration - std::min(intro, panelCountDuration); rest > 0)
        co_await WaitRealtime(rest);
    // The count is stopped before the total is written, or a last step of it could put a smaller
    // number over the total.
    counting.Stop();
    amount.SetText(PanelAmount(target));
    audio->Stop("count");
    collect.SetInteractable(true);
    // Collecting is taking the win, heard as the spin button is.
    co_await WaitForPress(collect, "spin-button");
    awaited = {};
    // The caller hears of the collection at the press, while the panel is still in view, and not
    // after the dissolve.
    if (onCollect) onCollect();
    // The heartbeat repeats without end, so it has to be killed here, or it would go on scaling
    // the amount against the shrinking below.
    heartbeat.Kill();
    box.SetScale(1);
    const float dissolve = rig && rig->Play("dissolved", false) ? rig->Duration("dissolved") : 0;
    // The amount and button must be gone by the end of the dissolve: a popup time of 0.4 s with a
    // dissolve of 0.25 s shrinks in 0.25 s. Without a dissolve the popup time is used.
    const float shrink = dissolve > 0 ? std::min(popup, dissolve) : popup;
    co_await Tweens::Sequence(this)
        .SetRealTime()
        .Append(Tweens::Scale(box, 0, shrink).SetEase(Ease::InBack))
        .Join(Tweens::Scale(button, 0, shrink).SetEase(Ease::InBack))
        .Join(Tweens::Fade(sheet.Require<CanvasGroup>(), 0, std::max(dissolve, shrink)));
    sheet.SetActive(false);
    box.SetScale(1);
    button.SetScale(1);
    if (rig) rig->SetToSetupPose();
}

void TransitionController::ShowCount(int played, int total) {
    isCountingFreeGames = true;
    ShowCounters();
    // Shows what is left: 3 played of 10 gives 7. It stays at 0 if more were played than the total
    // says.
    freeGameCount->SetText(fmt::format("FREE GAMES LEFT {}", std::max(total - played, 0)));
}

Routine TransitionController::Conclude(double totalWin, int) {
    isPresenting = true;
    audio->Stop("free-spins-music");
    co_await PlayResultPanel(*endPanel, *endAmount, *endButton, totalWin, {});
    // The train takes the board back to the base game, whose balance shows then.
    co_await PlayTrack();
    // Called when the crossing is over and before the counter goes, so what the callback changes
    // shows on the board the train has just cleared.
    if (onFreeGamesCollected) onFreeGamesCollected();
    isCountingFreeGames = false;
    ShowCounters();
    audio->Play("music");
    isPresenting = false;
}

// Respins

void TransitionController::SetDarkBackground(bool shown) { darkBackground->SetActive(shown); }

void TransitionController::WishGoodLuck() const {
    ui->UpdateWinDisplay(0);
    ui->hud.ShowWinCaption(false);
}

Routine TransitionController::PlayZazuVudorIntro(ZazuVudorTier tier) {
    static constexpr std::array intros = {"intro-cold", "intro-mega", "intro-ultimate"};
    // The list must follow the order of ZazuVudorTier, as the tier is its index. A tier without an
    // entry makes at() throw.
    const Frames frames = Frames::Named(intros.at(std::size_t(tier)));
    introTitle->SetActive(true);
    // Added the first time and reused afterwards, so its settings are written anew on each call.
    ImageAnimation& animation = introTitle->GetOrAdd<ImageAnimation>();
    // Without frames the intro only flashes for a frame.
    if (frames.IsEmpty()) {
        co_await NextFrame();
        introTitle->SetActive(false);
        co_return;
    }
    animation.textureArray = frames.textureArray;
    animation.doLoopAnimation = false;
    animation.holdAtLastFrame = true;
    animation.useDynamicFramerate = true;
    // The length follows from the number of frames: 48 frames at 24 a second last 2 s. A rate
    // under 1 counts as 1, which keeps the division defined.
    animation.dynamicLoopDuration =
        std::max(float(frames.textureArray.size()) / std::max(introFramesPerSecond, 1.0f), 0.0f);
    // Shared with the listener, so the flag stays alive for it even if this routine is stopped
    // before the listener is removed.
    const auto done = std::make_shared<bool>(false);
    const Subscription listening = animation.onLoopComplete.Add(this, [done](int) { *done = true; });
    animation.StartAnimation();
    const double limit = animation.dynamicLoopDuration + 0.5;
    const double start = Clock::RealTime();
    // Ends when the loop completes, half a second after it should have, or when something else
    // hides the title, so a missed signal can't block the game.
    co_await WaitUntil([&] { return *done || Clock::RealTime() - start >= limit || !introTitle->IsActive(); });
    // The animation is kept between intros, so a listener left on it would pile up with each call.
    animation.onLoopComplete.Remove(listening);
    animation.StopAnimation();
    introTitle->SetActive(false);
}

Routine TransitionController::PlayTrolley() {
    trolley->SetActive(true);
    trolley->SetPosition({-1300, -120});
    audio->Play("train");
    // Awaited to the end of the crossing, so the caller goes on only when the trolley has passed
    // and is hidden.
    co_await Tweens::MoveX(*trolley, 1300, trolleyDuration).SetEase(Ease::InOutSine).SetRealTime();
    trolley->SetActive(false);
}

Routine TransitionController::PlayCollectPanel(double total, std::function<void()> onCollect) {
    co_await PlayResultPanel(*collectPanel, *collectAmount, *collectButton, total, std::move(onCollect));
}

} // namespace Platform::Games::SL_YUXI
