#include "kit/line_slot/BonusController.h"

#include "kit/line_slot/WinPopup.h"

namespace Kit::LineSlot {
namespace {

constexpr std::string_view noPrize = "NO \nBONUS";
/// The wheel settles up to this many degrees from where it touched the pointer.
constexpr float elasticIntensity = 5;
constexpr Vec2 centre{0, -70};

/// The template's own look: a wheel under rays, with the spin button at its middle and a card for each outcome.
WheelScreen BuildScreen(Node& parent, const BonusWheelOptions& options) {
    WheelScreen parts;
    Node& panel = Group(parent, "BonusPanel");
    parts.screen = panel;
    Backdrop(panel, "Backdrop", {.color = ThemeOf(parent).backdrop.WithAlpha(0.9f)});
    AddRays(panel, centre, 1700, Assets::GetColor("secondary").WithAlpha(0.6f));
    parts.title =
        Title(panel, "Title", {.at = {0, 466}, .size = {1000, 110}, .text = "BONUS WHEEL", .fontSize = 92}).GetNode();
    parts.face = BuildWheelFace(panel, centre, Kit::WheelOptions{.sliceCount = options.slices});
    parts.reach = FaceOptions().diameter / 2 - 50;
    parts.spin =
        RoundButton(panel, "WheelSpin",
                    {.at = centre, .size = {210, 210}, .text = "SPIN", .style = ButtonStyle::Main(), .fontSize = 60});

    parts.outcome = Group(panel, "Outcome");
    Backdrop(*parts.outcome, "Shade", {.color = Rgb(0, 0.25f)});
    const auto build = [&parts](std::string name, std::string text, float height) -> Node& {
        Node& card = Panel(*parts.outcome, std::move(name), {.at = {0, -190}, .size = {820, height}});
        Title(card, "Title",
              {.anchor = Anchor::Top, .at = {0, -40}, .size = {740, 120}, .text = std::move(text), .fontSize = 96});
        return card;
    };
    parts.win = build("WheelWin", "YOU WIN!", options.showsAmount ? 320 : 200);
    parts.lose = build("WheelLose", "NO BONUS", 200);
    parts.amount =
        Text(*parts.win, "Amount",
             {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {740, 110}, .fontSize = 92, .font = Font::Display});
    return parts;
}

} // namespace

BonusController::BonusController(Node& parent, AudioController& audio, const BonusWheelOptions& options)
    : BonusController(audio, BuildScreen(parent, options), options) {}

BonusController::BonusController(AudioController& audio, WheelScreen screen, const BonusWheelOptions& options)
    : options(options), audio(audio), Bonus_Object(screen.screen), PopupPanel(screen.outcome),
      Win_Transform(screen.win), Loose_Transform(screen.lose), amountText(screen.amount), Spin_Button(screen.spin),
      title(screen.title), face(std::move(screen.face)) {
    Bonus_Object->SetActive(false);
    Spin_Button->onClick.Add(this, [this] { tapped = true; });
    BuildColliders(screen.reach);
}

void BonusController::BuildColliders(float reach) {
    for (const Ref<Node>& spoke : face.spokes) {
        Node& point = spoke->AddChild("Point", {.at = {0, reach}, .size = {12, 80}});
        Collider& collider = point.Add<Collider>(ColliderOptions{.isTrigger = true});
        collider.SetEnabled(false);
        point_colliders.emplace_back(collider);
    }
    // It reaches a little early, since the wheel runs on for a step before the contact is heard, and back past the
    // pointer, so that a slice that stands at the pointer as its collider is switched on is in contact at once. Any
    // contact stops the wheel: one that begins, goes on or ends.
    constexpr float lead = 5, trail = 2;
    const float span = reach * glm::radians(lead + trail) + 12;
    Node& stopper = Bonus_Object->AddChild(
        "Stopper", {.at = face.wheel->Position() + Rotated({0, reach}, (lead - trail) / 2), .size = {span, 80}});
    Collider& pointer = stopper.Add<Collider>(ColliderOptions{.isTrigger = true});
    for (Event<Collider&>* contact : {&pointer.onTriggerEnter, &pointer.onTriggerStay, &pointer.onTriggerExit})
        contact->Add(this, [this] { isCollision = true; });
}

void BonusController::PopulateWheel(const std::vector<int>& values, double lineBet) {
    for (std::size_t slice = 0; slice < std::min(values.size(), face.labels.size()); ++slice) {
        const int value = values[slice];
        const bool isEmpty = value == -1 || (value == 0 && options.zeroIsNoPrize);
        face.labels[slice]->SetText(isEmpty ? std::string(noPrize) : FormatNumber(value * lineBet));
    }
}

Routine BonusController::StartBonus(int stop, double amount, bool isUnattended) {
    if (stop < 0 || stop >= options.slices || face.labels[stop]->GetText().empty()) {
        Log::Warning("The wheel has no slice {}", stop);
        co_return;
    }
    const bool asks = options.waitsForTap && !isUnattended;
    tapped = false;
    // A wheel that starts by itself shows no spin button; one that waits keeps it in sight from the tap on, locked.
    Spin_Button->GetNode().SetActive(asks);
    Spin_Button->SetInteractable(asks);
    PopupPanel->SetActive(false);
    Bonus_Object->SetActive(true);
    const bool logoAside = HideLogoUnderTitle();
    audio->SwitchBGSound(true);
    if (asks) co_await WaitUntil([this] { return tapped; });
    else co_await WaitRealtime(1);

    Spin_Button->SetInteractable(false);
    co_await TurnTo(stop);
    ShowOutcome(face.labels[stop]->GetText() != noPrize, amount);
    co_await WaitRealtime(options.closeSeconds);
    audio->SwitchBGSound(false);
    Bonus_Object->SetActive(false);
    if (logoAside && logo) logo->SetActive(true);
    if (options.afterSeconds > 0) co_await WaitRealtime(options.afterSeconds);
}

Routine BonusController::TurnTo(int slice) {
    Node& wheel = *face.wheel;
    Tweens::Kill(wheel);
    wheel.SetRotation(359);
    const Tween turning =
        Tweens::RotateBy(wheel, -options.degreesPerSecond, 1).SetEase(Ease::Linear).SetLoops(Tween::endless);
    audio->PlayBonusAudio("cycleSpin");
    co_await WaitRealtime(options.leastTurn);

    isCollision = false;
    TurnCollider(slice);
    co_await WaitUntil([this] { return isCollision; });
    if (!options.stopLog.empty()) Log::Info("{}", options.stopLog);
    ResetColliders();
    turning.Kill();

    // After a long frame the wheel is past the place of the contact.
    const float exact = 360.0f * float(slice) / float(options.slices);
    Tweens::Rotate(wheel, exact + Random::Range(-elasticIntensity, elasticIntensity), 1).SetEase(Ease::OutElastic);
}

bool BonusController::HideLogoUnderTitle() {
    if (!logo || !title || !logo->IsActiveSelf()) return false;
    if (logo->WorldBounds().Intersection(title->WorldBounds()).IsEmpty()) return false;
    logo->SetActive(false);
    return true;
}

void BonusController::TurnCollider(int slice) { point_colliders.at(slice)->SetEnabled(true); }

void BonusController::ResetColliders() {
    for (const Ref<Collider>& collider : point_colliders) collider->SetEnabled(false);
}

void BonusController::ShowOutcome(bool isWin, double amount) {
    if (options.showsAmount && amountText) amountText->SetText(FormatNumber(amount, "F3"));
    Win_Transform->SetActive(isWin);
    Loose_Transform->SetActive(!isWin);
    PopupPanel->SetActive(true);
    Node& card = isWin ? *Win_Transform : *Loose_Transform;
    card.SetScale(0);
    Tweens::Scale(card, 1.0f, 1);
    audio->PlayBonusAudio(isWin ? "win" : "lose");
}

} // namespace Kit::LineSlot
