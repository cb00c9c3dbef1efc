/*
 * Plays the wheel bonus of a round: the slot slides down out of view, two wheels come in, the
 * player starts them, and a popup shows the bet, the multipliers and the win. Play is one long
 * coroutine that awaits its stages in turn; the button handlers answer it through the flags
 * wheelSpinTriggered and taken, which the waiting stages test. isWheelBonusActive spans the whole
 * bonus, and slotAway the part in which LateUpdate keeps the slot below the window. SetupTwinDials
 * has to lay the values on the wheels before a stop can be found by value.
 */
#include "TwinDials.h"

#include "kit/widgets/ImageAnimation.h"

namespace Platform::Games::SL_TIKO {
namespace {

// The number of segments that each wheel is built with and that its values are later laid on.
constexpr int redSegments = 8;
constexpr int greenSegments = 12;
// Durations are in seconds. On the way back Play awaits a wheel's move but not the slot's, so the
// slot's 0.5 has to stay within the wheels' 0.6.
constexpr float slotBgMoveDuration = 0.5f;
constexpr float wheelMoveDuration = 0.6f;
constexpr float phase2MoveDuration = 0.6f;
constexpr float wheelPopupOpenDuration = 0.4f;
constexpr float wheelPopupCloseDuration = 0.3f;
constexpr float wheelResultPopupDelay = 2;

// In landscape the wheels change sides: red rests on the right at 770 and plays on the left at
// -390, green the other way round. The final places then bring them closer together, from 390 to
// 310 off the centre.
const WheelPlaces landscape{.redRest = {770, 70},
                            .greenRest = {-770, 70},
                            .restScale = 0.42f,
                            .redFirst = {-390, 30},
                            .greenFirst = {390, 120},
                            .firstScale = 0.8f,
                            .redFinal = {-310, 30},
                            .greenFinal = {310, 120},
                            .targetScale = 0.95f,
                            .popScale = 1.1f,
                            .slotTargetY = -1000};
// In portrait the wheels wait out of sight, and play side by side between the jackpots and the controls.
const WheelPlaces portrait{.redRest = {-900, 0},
                           .greenRest = {900, 0},
                           .restScale = 0.42f,
                           .redFirst = {-262, -40},
                           .greenFirst = {262, -40},
                           .firstScale = 0.75f,
                           .redFinal = {-262, -70},
                           .greenFinal = {262, -70},
                           .targetScale = 0.9f,
                           .popScale = 0.97f,
                           .slotTargetY = -1500};

/// What the server's text asks for: "red", "green", or both for "both", "double" or the two colours together.
struct WheelChoice {
    // Matches parts of the trimmed, lower-case text, so "Red+Green" sets all three flags, while
    // "double" sets just `both`. A text with none of the words leaves all three false, and Play
    // then runs the green wheel.
    explicit WheelChoice(std::string_view type) {
        const std::string text = ToLower(Trim(type));
        red = Contains(text, "red");
        green = Contains(text, "green");
        both = Contains(text, "both") || Contains(text, "double") || (red && green);
    }
    bool red = false, green = false, both = false;
};

} // namespace

// Builds everything once and leaves it hidden or at rest; Play later shows and moves these same
// nodes. The wheels must exist before their centre buttons are wired and before
// SetSpinButtonsInteractable and PlaceAtRest, which use both.
TwinDials::TwinDials(const Slot::Client& client, CylinderReels& reels, Node& slot)
    : client(client), reels(reels), slotObject(slot) {
    Node& layer = *client.features;
    // Over the reels that they cross and the logo, under the controls: the menu opens over the wheels at rest.
    wheelLayer = Group(*layer.Parent(), "TwinDials");
    wheelLayer->SetSiblingIndex(client.logo->SiblingIndex() + 1);
    // Behind the reels, which slide away from it.
    wheelBackground = Picture(*client.scenery, "WheelBackdrop",
                              {.anchor = Anchor::Fill, .sprite = "bonus-backdrop", .fit = Fit::Cover})
                          .GetNode();
    wheelBackground->SetActive(false);
    BuildWheels(*wheelLayer);
    BuildTitles(*wheelLayer);
    BuildResultPopup(layer);

    const auto build = [](Node& parent, Vec2 size) -> Button& {
        return RoundButton(parent, "WheelSpin",
                           {.size = size,
                            .text = "SPIN",
                            .style = ButtonStyle::Main(Assets::GetColor("button")),
                            .fontSize = size.x * 0.26f});
    };
    // One SPIN button for each of the controls' own spin buttons, under the same parent and of the
    // same size, so that it appears with the layout that its model belongs to.
    for (const Ref<Button>& spin : client.ui->hud.spinButton)
        wheelSpinButton.Add(build(*spin->GetNode().Parent(), spin->GetNode().Size()));
    wheelSpinButton.SetActive(false);
    wheelSpinButton.OnClick(this, [this] { OnWheelSpinClicked(); });
    // The buttons in the wheels' centres lead to the same handler as the ones above, so whichever
    // is pressed first starts the spin.
    for (WheelSpinController* wheel : {redWheel.Get(), greenWheel.Get()})
        wheel->CenterSpinButton().onClick.Add(this, [this] { OnWheelSpinClicked(); });
    SetSpinButtonsInteractable(false);

    PlaceAtRest();
    // During a bonus Play owns the wheels' places, and putting them at rest would pull them out of
    // its tweens.
    client.orientation->OnOrientationChanged.Add(this, [this](OrientationMode, int, int) {
        if (!isWheelBonusActive) PlaceAtRest();
    });
}

void TwinDials::BuildWheels(Node& layer) {
    // Both wheels share one parent, which lets Play put one behind the other by sibling order.
    greenWheel = WheelSpinController::Build(layer, "GreenWheel", greenSegments, *client.audio);
    redWheel = WheelSpinController::Build(layer, "RedWheel", redSegments, *client.audio);
}

// Each title is an image with an animation of its own, whose frames are found under "title/" and
// the sprite's name. PlayTitle relies on that component being there.
void TwinDials::BuildTitles(Node& layer) {
    const auto title = [&](std::string name, const std::string& sprite) {
        Image& image = Picture(layer, std::move(name), {.size = {980, 330}, .sprite = sprite});
        ImageAnimation::On(image, Frames::Named("title/" + sprite), false);
        image.GetNode().SetActive(false);
        return Ref<Node>(image.GetNode());
    };
    redWheelTitleObject = title("RedTitle", "red-title");
    greenWheelTitleObject = title("GreenTitle", "green-title");
    twinDialTitleObject = title("TwinTitle", "twin-title");
}

void TwinDials::BuildResultPopup(Node& layer) {
    const Color light = Assets::GetColor("accent");
    wheelResultPopup = Panel(layer, "ResultBG",
                             {.at = {0, 63},
                              .size = {1000, 600},
                              .fill = Gradient::Vertical(Assets::GetColor("panel"), Assets::GetColor("dark")),
                              .radius = 40,
                              .border = light,
                              .borderWidth = 8,
                              .glow = light.WithAlpha(0.5f),
                              .blocksInput = true});
    Node& popup = *wheelResultPopup;
    Title(popup, "Caption", {.at = {0, 220}, .size = {800, 90}, .text = "TWIN DIALS WIN", .fontSize = 72});
    // Its direct children form the sum: bet, ×, red, ×, green. ShowWheelResultPopup lays them out
    // in the order in which they are added here, so that order matters.
    wheelResultAreaPanel = popup.AddChild("ResultArea", {.at = {0, 40}, .size = {920, 170}});
    Node& area = *wheelResultAreaPanel;
    const auto digits = [](Node& parent, std::string name, Vec2 at, float size) {
        Label& label = Title(parent, std::move(name), {.at = at, .size = {300, size * 1.2f}, .fontSize = size});
        return SpriteDigits(label, "digits");
    };
    const auto times = [&](std::string name) -> Node& {
        return Title(area, std::move(name), {.size = {80, 100}, .text = "×", .fontSize = 90}).GetNode();
    };
    Node& bet = area.AddChild("BetRow", {.size = {240, 170}});
    Text(bet, "Caption", {.at = {0, 60}, .size = {220, 40}, .text = "BET", .fontSize = 32, .color = light});
    wheelResultBetText = digits(bet, "BetValue", {0, -20}, 96);
    times("FirstX");
    wheelResultRedRowObject = area.AddChild("RedRow", {.size = {220, 170}});
    wheelResultRedDummy =
        Picture(*wheelResultRedRowObject, "RedDummy", {.at = {-70, 0}, .size = {110, 110}, .sprite = "red-wheel"})
            .GetNode();
    wheelResultRedMultiplierText = digits(*wheelResultRedRowObject, "RedValue", {55, 0}, 96);
    wheelResultSecondXObject = times("SecondX");
    wheelResultGreenRowObject = area.AddChild("GreenRow", {.size = {220, 170}});
    wheelResultGreenDummy =
        Picture(*wheelResultGreenRowObject, "GreenDummy", {.at = {-70, 0}, .size = {110, 110}, .sprite = "green-wheel"})
            .GetNode();
    wheelResultGreenMultiplierText = digits(*wheelResultGreenRowObject, "GreenValue", {55, 0}, 96);
    wheelResultWinAmountText = digits(popup, "FeatureWinText", {0, -110}, 130);
    // The helper makes labels 300 wide, enough for a multiplier; the win gets 800.
    wheelResultWinAmountText.GetLabel().GetNode().SetSize({800, 160});
    uwpTakeButton = TextButton(popup, "Take",
                               {.at = {0, -230},
                                .size = {320, 96},
                                .text = "TAKE",
                                .style = ButtonStyle::Main(Assets::GetColor("button")),
                                .fontSize = 44});
    // Only sets the flag. ShowWheelResultPopup waits for it and does the closing.
    uwpTakeButton->onClick.Add(this, [this] {
        client.audio->Play("spin-button");
        taken = true;
    });
    // The popup's fades need this group, and ShowWheelResultPopup sets its alpha to 0 before it
    // opens.
    popup.Add<CanvasGroup>();
    popup.SetActive(false);
}

void TwinDials::SetupTwinDials(const TwinDialsFeature& feature) {
    redWheel->SetupWheelWithValues(feature.redWheelValues, redSegments);
    greenWheel->SetupWheelWithValues(feature.greenWheelValues, greenSegments);
}

// Read afresh at each use, so the answer follows the window. Every mode but MobilePortrait gets
// the landscape places.
const WheelPlaces& TwinDials::Places() const {
    return client.orientation->CurrentMode() == OrientationMode::MobilePortrait ? portrait : landscape;
}

void TwinDials::PlaceAtRest() {
    const WheelPlaces& places = Places();
    redWheel->Root().SetPosition(places.redRest);
    greenWheel->Root().SetPosition(places.greenRest);
    // A big win's pulse goes on through a turn of the window, from the scale it has reached.
    if (redWheelPulseTween || greenWheelPulseTween) return;
    redWheel->Root().SetScale(places.restScale);
    greenWheel->Root().SetScale(places.restScale);
}

// The height at which the slot is out of view, in its parent's units. With a parent scale of 1, a
// stage bottom at -540 and the frame's top at 420 while the slot is at 0, the top has to reach
// -548: that gives -968, and the landscape place of -1000 is lower and wins. The slot's own
// position cancels out, so the result is the same when it has already moved.
float TwinDials::SlotAwayY() const {
    const Node& slot = *slotObject;
    const Node* parent = slot.Parent();
    const Node* frame = slot.Find("Frame");
    const float placed = Places().slotTargetY;
    if (!parent || !frame) return placed;
    // A little below the window's edge, so that no row of pixels of the frame is left.
    const float margin = 8 * parent->WorldScale().y;
    const float below = client.orientation->Stage().WorldBounds().min.y - margin;
    const float rise = below - frame->WorldBounds().max.y;
    return std::min(placed, slot.Position().y + rise / parent->WorldScale().y);
}

// The edge can drop when the window changes shape during the bonus. The slot is then pushed
// further down, but never raised.
void TwinDials::LateUpdate() {
    if (!slotAway) return;
    if (const float away = SlotAwayY(); away < slotObject->Position().y) slotObject->SetY(away);
}

void TwinDials::OnWheelSpinClicked() {
    client.audio->Play("spin-button");
    // The exchange lets just the first press through: a second one finds the flag already set and
    // returns. Outside the bonus a press does no more than sound.
    if (!isWheelBonusActive || std::exchange(wheelSpinTriggered, true)) return;
    SetSpinButtonsInteractable(false);
    // The buttons follow the window's shape only until the player has pressed one: the copy of the layout not shown
    // now stays hidden, so that a turn under the spinning wheels brings up none.
    for (const Ref<Button>& copy : wheelSpinButton)
        if (!copy->GetNode().IsActive()) copy->GetNode().SetActive(false);
}

void TwinDials::SetSpinButtonsInteractable(bool on) {
    wheelSpinButton.SetInteractable(on);
    redWheel->SetCenterSpinButtonInteractable(on);
    greenWheel->SetCenterSpinButtonInteractable(on);
}

// Shows a title until its animation has run through once. The wait is bounded, at 2 seconds with
// frames and 1.5 without, so a loop that is never reported cannot hold up the bonus.
Routine TwinDials::PlayTitle(Node& title) {
    title.SetActive(true);
    ImageAnimation& animation = title.Require<ImageAnimation>();
    // Shared with the handler, which may outlive this routine when the round drops it.
    const auto looped = std::make_shared<bool>(false);
    animation.onLoopComplete.Add(this, [looped](int loops) { *looped |= loops > 0; });
    animation.StartAnimation();
    constexpr float longest = 2;
    co_await WaitUntil([looped] { return *looped; }, animation.textureArray.empty() ? 1.5f : longest);
    // The title's animation is used again in later bonuses, so the handler is taken off rather
    // than left to pile up.
    animation.onLoopComplete.RemoveAll(this);
    title.SetActive(false);
}

// Ends with the result lit and a pause of half a second, which also separates the red wheel's stop
// from the green wheel's start.
Routine TwinDials::SpinWheel(WheelSpinController& wheel, int index) {
    co_await wheel.SpinToIndex(index);
    wheel.SetResultShine(true);
    wheel.SetHalfDisable(true);
    co_await Wait(0.5f);
}

// Runs the whole bonus and returns when the scene is back as it was. `credit` is called after the
// player has taken the win and before the slot returns; `largeWin` is awaited once the wheels are
// home, so it can rely on the amount being paid. Either may be empty.
Routine TwinDials::Play(TwinDialsBonusData bonus, double bet, std::function<void()> credit,
                        std::function<Routine()> largeWin) {
    const WheelChoice choice(bonus.wheelType);
    const bool both = choice.both;
    const bool red = !both && choice.red;
    Node& slot = *slotObject;
    Node& redNode = redWheel->Root();
    Node& greenNode = greenWheel->Root();

    // PlayTitle hides its title at the end, which it does not reach if the round drops it midway,
    // so all three start hidden here.
    for (const Ref<Node>& title : {redWheelTitleObject, greenWheelTitleObject, twinDialTitleObject})
        title->SetActive(false);
    redWheel->ResetWheelEffects();
    greenWheel->ResetWheelEffects();
    const WheelPlaces& places = Places();
    // Taken before anything moves, since these are the places and scales that the end of the bonus
    // returns to.
    const Vec2 slotHome = slot.Position();
    const Vec2 redHome = redNode.Position(), greenHome = greenNode.Position();
    const Vec2 redScale = redNode.Scale(), greenScale = greenNode.Scale();

    // The flag comes up before the buttons do, because OnWheelSpinClicked ignores presses without
    // it. The other two still hold the last bonus's answers and would end this one's waits at
    // once.
    isWheelBonusActive = true;
    wheelSpinTriggered = false;
    taken = false;
    client.audio->Play("feature-music");
    wheelSpinButton.SetActive(true);
    // The buttons are already visible but stay dead until the wheels stand in their final places.
    SetSpinButtonsInteractable(false);
    reels->DisableAllOverlays();
    SetTopBarsVisible(false);
    rainbowPanel->SetActive(false);
    co_await Tweens::MoveY(slot, SlotAwayY(), slotBgMoveDuration).SetEase(Ease::InOutCubic);
    // Set after the slide, not before it: LateUpdate would otherwise drop the slot to its end at
    // once.
    slotAway = true;

    // The wheels come in.
    wheelBackground->SetActive(true);
    // Ends whatever still moves or scales the wheels, which would work against the tweens that
    // follow.
    Tweens::Kill(redNode);
    Tweens::Kill(greenNode);
    Tweens::Scale(greenNode, places.firstScale, wheelMoveDuration).SetEase(Ease::OutCubic);
    Tweens::Move(greenNode, places.greenFirst, wheelMoveDuration).SetEase(Ease::OutCubic);
    Tweens::Scale(redNode, places.firstScale, wheelMoveDuration).SetEase(Ease::OutCubic);
    // All four tweens last 0.6 seconds, so awaiting this one covers them.
    co_await Tweens::Move(redNode, places.redFirst, wheelMoveDuration).SetEase(Ease::OutCubic);

    co_await PlayTitle(both ? *twinDialTitleObject : red ? *redWheelTitleObject : *greenWheelTitleObject);

    // The wheels that play come forward; one that does not is greyed out.
    const auto focus = [&](Node& wheel, Vec2 place, bool plays) {
        Tweens::Move(wheel, place, phase2MoveDuration).SetEase(Ease::OutCubic);
        if (!plays) return Tweens::Scale(wheel, places.targetScale, phase2MoveDuration).SetEase(Ease::OutCubic);
        return Tweens::Sequence(wheel)
            .Append(Tweens::Scale(wheel, places.popScale, phase2MoveDuration / 2).SetEase(Ease::OutCubic))
            .Append(Tweens::Scale(wheel, places.targetScale, phase2MoveDuration / 2).SetEase(Ease::InOutCubic));
    };
    // Green is the fallback: without `both` or `red` it is the one that plays, so at least one
    // wheel always does.
    const bool redPlays = both || red;
    const bool greenPlays = both || !red;
    redWheel->SetFullDisable(!redPlays);
    greenWheel->SetFullDisable(!greenPlays);
    (redPlays ? greenNode : redNode).SetAsFirstSibling();
    for (const Ref<Node>& title : {redWheelTitleObject, greenWheelTitleObject, twinDialTitleObject})
        title->SetAsLastSibling();
    focus(greenNode, places.greenFinal, greenPlays);
    co_await focus(redNode, places.redFinal, redPlays);

    // The player starts the spin, with no time limit, in autoplay too.
    SetSpinButtonsInteractable(true);
    co_await WaitUntil([this] { return wheelSpinTriggered; });
    // A stop index of 0 or more is used as it is, and a negative one is replaced by the segment
    // that carries the value. Both are worked out here, but an idle wheel's index goes unused.
    const int redIndex = bonus.redWheelStopIndex >= 0 ? bonus.redWheelStopIndex
                                                      : redWheel->FindSegmentIndexForValue(bonus.redWheelValue);
    const int greenIndex = bonus.greenWheelStopIndex >= 0 ? bonus.greenWheelStopIndex
                                                          : greenWheel->FindSegmentIndexForValue(bonus.greenWheelValue);
    // One after the other, red first, so the green wheel's result comes as the second half of the
    // sum.
    if (redPlays) co_await SpinWheel(*redWheel, redIndex);
    if (greenPlays) co_await SpinWheel(*greenWheel, greenIndex);
    co_await Wait(wheelResultPopupDelay);

    // The popup takes the three cases as exclusive flags: with both wheels, `red` and `green` are
    // false and `both` is true.
    co_await ShowWheelResultPopup(bonus, bet, redPlays && !both, greenPlays && !both, both);
    // The popup has returned, so the player has pressed TAKE. The held-back win may now enter the
    // balance.
    if (credit) credit();

    wheelBackground->SetActive(false);
    redWheel->ResetWheelEffects();
    greenWheel->ResetWheelEffects();
    SetTopBarsVisible(true);
    reels->DisableAllOverlays();
    // Cleared before the slot starts home, or LateUpdate would push it back down on its way up.
    slotAway = false;
    for (Node* node : {&slot, &redNode, &greenNode}) Tweens::Kill(*node);
    Tweens::Move(slot, slotHome, slotBgMoveDuration).SetEase(Ease::InOutCubic);
    Tweens::Move(greenNode, greenHome, wheelMoveDuration).SetEase(Ease::OutCubic);
    Tweens::Scale(greenNode, greenScale, wheelMoveDuration).SetEase(Ease::OutCubic);
    Tweens::Move(redNode, redHome, wheelMoveDuration).SetEase(Ease::OutCubic);
    // The wheels, which take longest, are back at rest before a big win's popup makes them pulse.
    co_await Tweens::Scale(redNode, redScale, wheelMoveDuration).SetEase(Ease::OutCubic);
    // A large win's popup still belongs to the bonus: it plays over the bonus's tune.
    if (largeWin) co_await largeWin();

    // Kept up through the large win, so a turn of the window leaves the wheels alone until here.
    isWheelBonusActive = false;
    wheelSpinButton.SetActive(false);
    client.audio->Play("music");
}

void TwinDials::SetTopBarsVisible(bool visible) {
    // The jackpot bars of both layouts, so that a turn of the window during the bonus brings neither back.
    for (const Ref<Node>& bar : client.ui->hud.JackpotRows()) bar->SetActive(visible);
}

// Opens the popup, fills in the sum piece by piece, waits for TAKE and closes it again.
Routine TwinDials::ShowWheelResultPopup(const TwinDialsBonusData& bonus, double bet, bool red, bool green, bool both) {
    Node& popup = *wheelResultPopup;
    uwpTakeButton->SetInteractable(false);
    wheelResultRedRowObject->SetActive(both || red);
    wheelResultGreenRowObject->SetActive(both || green);
    wheelResultSecondXObject->SetActive(both);
    // The shown pieces stand side by side, centred.
    std::vector<Node*> row;
    for (const Ref<Node>& child : wheelResultAreaPanel->Children())
        if (child->IsActiveSelf()) row.push_back(child.Get());
    // Sums the widths and places each piece by its centre. For both wheels 240 + 80 + 220 + 80 +
    // 220 is 840, so x starts at -420 and the centres fall at -300, -140, 10, 160 and 310. One
    // wheel leaves 540, starting at -270.
    float width = 0;
    for (Node* piece : row) width += piece->Size().x;
    float x = -width / 2;
    for (Node* piece : row) {
        piece->SetPosition({x + piece->Size().x / 2, 0});
        x += piece->Size().x;
    }
    wheelResultBetText.SetText(FormatNumber(bet > 0 ? bet : 0.01, "F2"));
    // Emptied so that the last bonus's figures do not show while the popup opens.
    wheelResultRedMultiplierText.SetText("");
    wheelResultGreenMultiplierText.SetText("");
    wheelResultWinAmountText.SetText("");

    // The popup is reused, so tweens left inside it are ended before its start values are set;
    // they could otherwise overwrite them.
    Tweens::KillInside(popup);
    popup.Require<CanvasGroup>().alpha = 0;
    popup.SetPosition({0, 0});
    popup.SetScale(0);
    // The dummies and the row grow from 0 in popIn. A hidden row's dummy is scaled as well, which
    // nobody sees.
    for (Node* part : {&*wheelResultRedDummy, &*wheelResultGreenDummy, &*wheelResultAreaPanel}) part->SetScale(0);
    popup.SetActive(true);
    client.audio->Play("result-popup");
    Tweens::Fade(popup, 1, 0.25f).SetEase(Ease::OutQuad);
    Tweens::Move(popup, {0, 63}, wheelPopupOpenDuration).SetEase(Ease::OutBack);
    // The red dummy wheel pops in, the green one after it, and the sum's row a little later.
    const auto popIn = [](Node& part, float after) {
        Tweens::Scale(part, 1, 0.35f).SetEase(Ease::OutBack).SetDelay(after);
    };
    popIn(*wheelResultRedDummy, 0.08f);
    popIn(*wheelResultGreenDummy, 0.16f);
    // For one wheel the row is full size after 0.18 + 0.35 = 0.53 seconds, just before the
    // multiplier appears at 0.4 + 0.15 = 0.55.
    popIn(*wheelResultAreaPanel, both ? 0.24f : 0.18f);
    co_await Tweens::Scale(popup, 1, wheelPopupOpenDuration).SetEase(Ease::OutBack);

    co_await Wait(0.15f);
    // Each multiplier reads as its wheel's label does, so that a wheel of 2.5 is not shown as 3.
    if (both) {
        wheelResultRedMultiplierText.SetText(FormatNumber(bonus.redWheelValue));
        co_await Wait(0.25f);
        wheelResultGreenMultiplierText.SetText(FormatNumber(bonus.greenWheelValue));
    } else if (red) wheelResultRedMultiplierText.SetText(FormatNumber(bonus.redWheelValue));
    else wheelResultGreenMultiplierText.SetText(FormatNumber(bonus.greenWheelValue));
    co_await Wait(0.15f);

    const double total = bonus.totalWinAmount;
    // With nothing won there is nothing to count up, and the line below the block writes the zero
    // directly.
    if (total > 0) {
        wheelResultWinAmountText.SetText("0.00");
        co_await Tweens::Number(this, 0, total, 1, [this](double shown) {
            wheelResultWinAmountText.SetText(FormatNumber(float(shown), "N2"));
        });
    }
    // Writes the exact total over the counted one, which went through a float: near 1234567.89 a
    // float moves in steps of 0.125 and holds 1234567.875.
    wheelResultWinAmountText.SetText(FormatNumber(total, "N2"));

    // Cleared right before the button comes alive, so that just a press made from now on counts.
    // The wait has no time limit.
    taken = false;
    uwpTakeButton->SetInteractable(true);
    co_await WaitUntil([this] { return taken; });
    uwpTakeButton->SetInteractable(false);
    client.audio->Play("popup");
    Tweens::Fade(popup, 0, wheelPopupCloseDuration).SetEase(Ease::InQuad);
    Tweens::Move(popup, {0, 0}, wheelPopupCloseDuration).SetEase(Ease::InBack);
    // The fade and the move last the same 0.3 seconds, so the popup is hidden after all three have
    // ended.
    co_await Tweens::Scale(popup, 0, wheelPopupCloseDuration).SetEase(Ease::InBack);
    popup.SetActive(false);
}

void TwinDials::StartWinTypeWheelPulse() {
    StopWinTypeWheelPulse();
    const float rest = Places().restScale;
    Node& red = redWheel->Root();
    Node& green = greenWheel->Root();
    red.SetScale(rest);
    green.SetScale(rest * 1.2f);
    redWheelPulseTween =
        Tweens::Scale(red, rest * 1.2f, 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
    greenWheelPulseTween =
        Tweens::Scale(green, rest, 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::endless, Loop::Yoyo);
}

// Without a pulse it does nothing, so a popup that closes without one leaves the wheels' other
// tweens alone.
void TwinDials::StopWinTypeWheelPulse() {
    if (!redWheelPulseTween && !greenWheelPulseTween) return;
    redWheelPulseTween.Kill();
    greenWheelPulseTween.Kill();
    // The pulse may stop at any size, so the wheels ease back to the resting scale from where they
    // are, instead of jumping.
    const float rest = Places().restScale;
    for (Node* wheel : {&redWheel->Root(), &greenWheel->Root()}) {
        Tweens::Kill(*wheel);
        Tweens::Scale(*wheel, rest, 0.3f).SetEase(Ease::OutQuad);
    }
}

} // namespace Platform::Games::SL_TIKO
