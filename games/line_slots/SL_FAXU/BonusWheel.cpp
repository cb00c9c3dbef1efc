#include "BonusWheel.h"

namespace Platform::Games::SL_FAXU {
namespace {

const auto wheelInfo = Reflect<BonusController>("Platform.Games.SL_FAXU", "BonusController")
                           .Method("StartBonus", &BonusController::StartBonus)
                           .Method("Spinbutton", &BonusController::Spinbutton)
                           .Field("SegmentAtPointer", &BonusController::SegmentAtPointer);

constexpr float slice = 360.0f / BonusController::segments;

} // namespace

void Stopper::Update() {
    if (_controller && _controller->IsArmedUnderPointer()) _controller->StopWheel();
}

BonusController::BonusController(AudioController& audio, std::function<void()> done)
    : _audioManager(audio), done(std::move(done)) {}

BonusController& BonusController::Build(Node& parent, AudioController& audio, std::function<void()> done) {
    Node& holder = Group(parent, "WheelBonus");
    BonusController& wheel = holder.Add<BonusController>(audio, std::move(done));
    Node& screen = Group(holder, "BonusPanel");
    wheel.Bonus_Object = screen;
    Backdrop(screen, "Shade").Add<PointerEvents>();
    Title(screen, "Heading", {.at = {0, 440}, .size = {1100, 100}, .text = "THE ALCHEMIST'S WHEEL", .fontSize = 72});
    Image& face = Picture(screen, "Wheel", {.at = {0, -20}, .size = {720, 720}, .sprite = "wheel"});
    wheel.Wheel_Transform = face.GetNode();
    for (int index = 0; index < segments; ++index) {
        Node& arm = wheel.Wheel_Transform->AddChild(fmt::format("Slice{}", index));
        arm.SetRotation(-slice * float(index));
        wheel.Bonus_Text.emplace_back(Title(arm, "Prize", {.at = {0, 240}, .size = {180, 90}, .fontSize = 40}));
    }
    Picture(screen, "Pointer", {.at = {0, 350}, .size = {110, 110}, .sprite = "pointer"}).GetNode().Add<Stopper>(wheel);
    wheel.Spin_Button = TextButton(screen, "WheelSpin", {.at = {0, -440}, .size = {320, 100}, .text = "SPIN"});

    Node& panel = Group(screen, "PopupPanel");
    wheel.PopupPanel = panel;
    wheel.Win_Transform = Picture(panel, "Win", {.size = {640, 320}, .sprite = "sign/win"}).GetNode();
    wheel.Loose_Transform = Picture(panel, "Lose", {.size = {640, 320}, .sprite = "sign/lose"}).GetNode();
    wheel.PopulateWheel({"-1", "5", "10", "25", "-1", "50", "15", "100"});
    wheel.Wire();
    screen.SetActive(false);
    return wheel;
}

void BonusController::Wire() {
    Spin_Button->onClick.Clear();
    Spin_Button->onClick.Add(this, &BonusController::Spinbutton);
}

void BonusController::PopulateWheel(const std::vector<std::string>& values) {
    for (size_t index = 0; index < values.size() && index < Bonus_Text.size(); ++index)
        Bonus_Text[index]->SetText(values[index] == "-1" ? std::string(noBonus) : values[index]);
}

void BonusController::StartBonus(int stop) {
    ResetColliders();
    PopupPanel->SetActive(false);
    Win_Transform->SetActive(false);
    Loose_Transform->SetActive(false);
    _audioManager->SwitchBGSound(true);
    Spin_Button->SetInteractable(true);
    stopIndex = stop;
    Bonus_Object->SetActive(true);
}

void BonusController::Spinbutton() {
    isCollision = false;
    Spin_Button->SetInteractable(false);
    RotateWheel();
    arming = After(this, 2, [this] { TurnCollider(stopIndex); }, TimeBase::Real);
}

void BonusController::RotateWheel() {
    Wheel_Transform->SetRotation(359);
    wheelRoutine = Tweens::RotateFull(*Wheel_Transform, 0, 1).SetEase(Ease::Linear).SetLoops(Tween::endless);
    _audioManager->PlayBonusAudio("cycleSpin");
}

int BonusController::SegmentAtPointer() const {
    const int index = int(std::lround(Wheel_Transform->Rotation() / slice)) % segments;
    return (index + segments) % segments;
}

bool BonusController::IsArmedUnderPointer() const {
    return !isCollision && armed >= 0 && wheelRoutine.IsActive() && SegmentAtPointer() == armed;
}

void BonusController::StopWheel() {
    if (std::exchange(isCollision, true)) return;
    wheelRoutine.Kill();
    const float rest = Wheel_Transform->Rotation() + Random::Range(-elasticIntensity, elasticIntensity);
    Tweens::Rotate(*Wheel_Transform, rest, 1).SetEase(Ease::OutElastic);

    const bool won = Bonus_Text.at(stopIndex)->GetText() != noBonus;
    Node& sign = won ? *Win_Transform : *Loose_Transform;
    sign.SetActive(true);
    sign.SetScale(0);
    PopupPanel->SetActive(true);
    Tweens::Scale(sign, 1, 1);
    PlayWinLooseSound(won);
    closing = After(
        this, 3,
        [this] {
            ResetColliders();
            _audioManager->SwitchBGSound(false);
            Bonus_Object->SetActive(false);
            if (done) done();
        },
        TimeBase::Real);
}

void BonusController::PlayWinLooseSound(bool won) { _audioManager->PlayBonusAudio(won ? "win" : "lose"); }

} // namespace Platform::Games::SL_FAXU
