#include "kit/line_slot/BonusController.h"

#include "kit/line_slot/WinPopup.h"

namespace Kit::LineSlot {
namespace {

constexpr std::string_view noPrize = "NO \nBONUS";
/// The wheel settles up to this many degrees from where it touched the pointer.
constexpr float elasticIntensity = 5;
constexpr Vec2 centre{0, -70};

} // namespace

BonusController::BonusController(Node& parent, AudioController& audio, const BonusWheelOptions& options)
    : options(options), audio(audio), Bonus_Object(Group(parent, "BonusPanel")) {
    Node& panel = *Bonus_Object;
    panel.SetActive(false);
    Backdrop(panel, "Backdrop", {.color = ThemeOf(parent).backdrop.WithAlpha(0.9f)});
    AddRays(panel, centre, 1700, Assets::GetColor("secondary").WithAlpha(0.6f));
    Title(panel, "Title", {.at = {0, 466}, .size = {1000, 110}, .text = "BONUS WHEEL", .fontSize = 92});
    face = BuildWheelFace(panel, centre, Kit::WheelOptions{.sliceCount = options.slices});
    Spin_Button =
        RoundButton(panel, "WheelSpin",
                    {.at = centre, .size = {210, 210}, .text = "SPIN", .style = ButtonStyle::Main(), .fontSize = 60});
    Spin_Button->onClick.Add(this, [this] { tapped = true; });
    BuildColliders();
    BuildOutcomes(panel);
}

void BonusController::BuildColliders() {
    const float reach = FaceOptions().diameter / 2 - 50;
    for (const Ref<Node>& spoke : face.spokes) {
        Node& point = spoke->AddChild("Point", {.at = {0, reach}, .size = {12, 80}});
        Collider& collider = point.Add<Collider>(ColliderOptions{.isTrigger = true});
        collider.SetEnabled(false);
        point_colliders.emplace_back(collider);
    }
    // It stands a little early, since the wheel runs on for a step before the contact is heard.
    Node& stopper = Bonus_Object->AddChild("Stopper", {.at = centre + Rotated({0, reach}, 5), .size = {12, 80}});
    stopper.Add<Collider>(ColliderOptions{.isTrigger = true}).onTriggerEnter.Add(this, [this] { isCollision = true; });
}

void BonusController::BuildOutcomes(Node& parent) {
    PopupPanel = Group(parent, "Outcome");
    Backdrop(*PopupPanel, "Shade", {.color = Rgb(0, 0.25f)});
    const auto build = [this](std::string name, std::string text, float height) -> Node& {
        Node& card = Panel(*PopupPanel, std::move(name), {.at = {0, -190}, .size = {820, height}});
        Title(card, "Title",
              {.anchor = Anchor::Top, .at = {0, -40}, .size = {740, 120}, .text = std::move(text), .fontSize = 96});
        return card;
    };
    Win_Transform = build("WheelWin", "YOU WIN!", options.showsAmount ? 320 : 200);
    Loose_Transform = build("WheelLose", "NO BONUS", 200);
    amountText =
        Text(*Win_Transform, "Amount",
             {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {740, 110}, .fontSize = 92, .font = Font::Display});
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
    Spin_Button->GetNode().SetActive(asks);
    PopupPanel->SetActive(false);
    Bonus_Object->SetActive(true);
    audio->SwitchBGSound(true);
    if (asks) co_await WaitUntil([this] { return tapped; });
    else co_await WaitRealtime(1);

    Spin_Button->GetNode().SetActive(false);
    co_await TurnTo(stop);
    ShowOutcome(face.labels[stop]->GetText() != noPrize, amount);
    co_await WaitRealtime(options.closeSeconds);
    audio->SwitchBGSound(false);
    Bonus_Object->SetActive(false);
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
    point_colliders[slice]->SetEnabled(true);
    co_await WaitUntil([this] { return isCollision; });
    point_colliders[slice]->SetEnabled(false);
    turning.Kill();

    // After a long frame the wheel is past the place of the contact.
    const float exact = 360.0f * float(slice) / float(options.slices);
    Tweens::Rotate(wheel, exact + Random::Range(-elasticIntensity, elasticIntensity), 1).SetEase(Ease::OutElastic);
}

void BonusController::ShowOutcome(bool isWin, double amount) {
    if (options.showsAmount) amountText->SetText(FormatNumber(amount, "F3"));
    Win_Transform->SetActive(isWin);
    Loose_Transform->SetActive(!isWin);
    PopupPanel->SetActive(true);
    Node& card = isWin ? *Win_Transform : *Loose_Transform;
    card.SetScale(0);
    Tweens::Scale(card, 1.0f, 1);
    audio->PlayBonusAudio(isWin ? "win" : "lose");
}

} // namespace Kit::LineSlot
