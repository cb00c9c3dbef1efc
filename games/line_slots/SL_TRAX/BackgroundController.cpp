#include "BackgroundController.h"

namespace Platform::Games::SL_TRAX {
namespace {

constexpr float diameter = 920;
/// The picture of a slot that holds nothing.
constexpr const char* emptySlot = "slot-empty";

Color SceneryColor(BackgroundType type) {
    switch (type) {
    case BackgroundType::BlueFR: return Rgb(0x1f6bff);
    case BackgroundType::GreenFR: return Rgb(0x2fd16a);
    case BackgroundType::GoldenFR: return Rgb(0xffc933);
    case BackgroundType::OrangeFR: return Rgb(0xff7a1f);
    case BackgroundType::PurpleFR: return Rgb(0xb04dff);
    default: return Rgb(0x7fe8ff);
    }
}

} // namespace

BackgroundController& BackgroundController::Build(Node& layer, GameAudio& audio) {
    return layer.Add<BackgroundController>(layer, audio);
}

BackgroundController::BackgroundController(Node& parent, GameAudio& audio)
    : audio(audio), layer(Group(parent, "Scenery")), wheelOptions{.sliceCount = slots} {
    Node& root = *layer;
    scenery = Group(root, "Lights");
    glow = Picture(*scenery, "Glow", {.at = wheelAt, .size = {1700, 1700}, .sprite = "fx/rays"});
    glowLeaving = Picture(*scenery, "GlowLeaving", {.at = wheelAt, .size = {1700, 1700}, .sprite = "fx/rays"});
    glowLeaving->GetNode().SetActive(false);
    for (int pulse = 0; pulse < int(pulses.size()); ++pulse) {
        Image& light = Picture(*scenery, fmt::format("Pulse{}", pulse + 1),
                               {.at = wheelAt, .size = {1000, 1000}, .sprite = "fx/glow"});
        light.GetNode().SetActive(false);
        pulses.at(pulse) = light;
    }
    const FaceOptions look{.picture = "wheel",
                           .diameter = diameter,
                           .labelRadius = 370,
                           .labelSize = {130, 80},
                           .labelTurn = 0,
                           .pointerSize = {100, 120},
                           .pointerOverlap = 40};
    // The wheel of the scenery left behind, which fades out under the new one as that fades in.
    fading = BuildWheelFace(root, wheelAt, wheelOptions, look);
    fading.wheel->SetName("WheelLeaving");
    fading.pointer->Destroy();
    fading.pointer = nullptr;
    for (const Ref<Node>& spoke : fading.spokes)
        Picture(*spoke, "Icon", {.at = {0, 370}, .size = {116, 116}}).GetNode().SetActive(false);
    fading.wheel->GetOrAdd<CanvasGroup>().alpha = 0;
    fading.wheel->SetActive(false);
    face = BuildWheelFace(root, wheelAt, wheelOptions, look);
    for (const Ref<Node>& spoke : face.spokes) {
        Picture(*spoke, "Icon", {.at = {0, 370}, .size = {116, 116}}).GetNode().SetActive(false);
        // A slot is matched a frame or so after it first touches the pointer, and the wheel rests where it was
        // matched: at this width the pointer then stands on that slot, near its middle, at 60 frames a second and up.
        Node& point = spoke->AddChild("Point", {.at = {0, 400}, .size = {150, 60}});
        point.Add<Collider>(ColliderOptions{.isTrigger = true});
    }
    Node& box = face.pointer->AddChild("Box", {.size = {40, 60}});
    pointerBox = box.Add<Collider>(ColliderOptions{.isTrigger = true});
    pointerBox->SetEnabled(false);
    pointerBox->onTriggerEnter.Add(this, &BackgroundController::OnContact);
    face.pointer->GetOrAdd<CanvasGroup>().alpha = 0;
    glow->SetColor(SceneryColor(BackgroundType::Base).WithAlpha(0.35f));
    sceneryTurn = Tweens::RotateBy(glow->GetNode(), -360, 30).SetEase(Ease::Linear).SetLoops(Tween::endless);
    ResetSlots();
}

void BackgroundController::SwitchBG(BackgroundType type, const std::vector<int>& values, std::string_view kind) {
    if (type == BackgroundType::BlueFR || type == BackgroundType::GoldenFR || type == BackgroundType::PurpleFR)
        audio->Play("bgChange");
    const BackgroundType previous = std::exchange(currentBG, type);
    if (previous != type) CrossFadeWheels();
    if (previous != BackgroundType::Base && previous != type) ResetSlots();
    // The lights take the scenery's colour over a second and turn fast while a feature plays.
    fade.Kill();
    sceneryTurn.Kill();
    const bool calm = IsCalm(type);
    // The base game and its free spins share one backdrop; any other change fades the one left behind out as the
    // new one fades in.
    if (previous != type && !(IsCalm(previous) && calm)) {
        LeaveGlow(IsCalm(previous));
        glow->SetColor(SceneryColor(type).WithAlpha(0));
    }
    fade = Tweens::Colorize(*glow, SceneryColor(type).WithAlpha(calm ? 0.35f : 0.6f), 1);
    sceneryTurn =
        Tweens::RotateBy(glow->GetNode(), -360, calm ? 30.0f : 5.0f).SetEase(Ease::Linear).SetLoops(Tween::endless);
    Pulse(calm ? std::nullopt : std::optional(SceneryColor(type)));
    if (previous != type) {
        wheelRoutine.Kill();
        face.wheel->SetRotation(0);
    }
    if (type == BackgroundType::Base) return;
    if (type == BackgroundType::FreeSpin) {
        // One slot of 0, 9, 10 and 11 is the purple award, one of the others the blue one.
        const std::array purpleSlots{0, 9, 10, 11};
        const int purple = purpleSlots.at(Random::Range(0, 4));
        std::vector<int> others;
        for (int slot = 0; slot < slots; ++slot)
            if (std::ranges::find(purpleSlots, slot) == purpleSlots.end()) others.push_back(slot);
        const int blue = others.at(Random::Range(0, int(others.size())));
        for (int slot = 0; slot < slots; ++slot) {
            Node& node = *face.spokes.at(slot);
            if (slot == purple) SetSlot(node, "PURPLE", "", "diamond-purple");
            else if (slot == blue) SetSlot(node, "BLUE", "", "diamond-blue");
            else SetSlot(node, "EMPTY", "", emptySlot);
        }
        return;
    }
    if (!values.empty() || kind.starts_with("JOKER")) PopulateWheel(values, kind);
}

bool BackgroundController::IsCalm(BackgroundType type) {
    return type == BackgroundType::Base || type == BackgroundType::FreeSpin;
}

// The rays left behind keep turning at their scenery's pace while they fade out over a second, and stop then.
void BackgroundController::LeaveGlow(bool wasCalm) {
    Node& leaving = glowLeaving->GetNode();
    leavingTurn.Kill();
    leavingFade.Kill();
    leaving.SetActive(true);
    leaving.SetRotation(glow->GetNode().Rotation());
    glowLeaving->SetColor(glow->GetColor());
    leavingTurn =
        Tweens::RotateBy(leaving, -360, wasCalm ? 30.0f : 5.0f).SetEase(Ease::Linear).SetLoops(Tween::endless);
    leavingFade = Tweens::Fade(*glowLeaving, 0, 1).OnComplete([this] {
        leavingTurn.Kill();
        glowLeaving->GetNode().SetActive(false);
    });
}

// A lit scenery's two lights grow from 0.1 to 1.8 over a second, evenly, and start again, the second half a second
// after the first. At a change of scenery they stop where they are and fade out with the scenery they lit.
void BackgroundController::Pulse(std::optional<Color> color) {
    for (const Ref<Image>& light : pulses) {
        Node& node = light->GetNode();
        Tweens::Kill(node);
        Tweens::Kill(*light);
        if (node.IsActiveSelf()) Tweens::Fade(*light, 0, 1).OnComplete([&node] { node.SetActive(false); });
    }
    if (!color) return;
    for (int pulse = 0; pulse < int(pulses.size()); ++pulse) {
        Image& light = *pulses.at(pulse);
        Node& node = light.GetNode();
        Tweens::Kill(light);
        light.SetColor(color->WithAlpha(0.4f));
        node.SetActive(true);
        node.SetScale(0.1f);
        Tweens::Scale(node, 1.8f, 1).SetEase(Ease::Linear).SetLoops(Tween::endless).SetDelay(0.5f * float(pulse));
    }
}

// Each scenery has a wheel of its own: the one left behind keeps its slots and its angle as it fades out over a second,
// while the new one, upright, fades in over the same second.
void BackgroundController::CrossFadeWheels() {
    Node& leaving = *fading.wheel;
    leaving.SetRotation(face.wheel->Rotation());
    for (int slot = 0; slot < int(face.spokes.size()); ++slot) {
        Node& from = *face.spokes.at(slot);
        Node& to = *fading.spokes.at(slot);
        const Label& text = LabelOf(from);
        LabelOf(to).SetText(text.GetText());
        LabelOf(to).SetFontSize(text.FontSize());
        const Image& icon = IconOf(from);
        Image& copy = IconOf(to);
        copy.GetNode().SetActive(icon.GetNode().IsActiveSelf());
        copy.SetSprite(icon.GetSprite());
        copy.SetColor(icon.GetColor());
        to.GetOrAdd<CanvasGroup>().alpha = from.GetOrAdd<CanvasGroup>().alpha;
    }
    CanvasGroup& before = leaving.GetOrAdd<CanvasGroup>();
    Tweens::Kill(before);
    before.alpha = 1;
    leaving.SetActive(true);
    Tweens::Fade(before, 0, 1).OnComplete([this] { fading.wheel->SetActive(false); });
    CanvasGroup& after = face.wheel->GetOrAdd<CanvasGroup>();
    Tweens::Kill(after);
    after.alpha = 0;
    Tweens::Fade(after, 1, 1);
}

void BackgroundController::SetSlot(Node& slot, std::string name, std::string text, std::string icon) {
    slot.SetName(std::move(name));
    LabelOf(slot).SetText(text);
    Image& picture = IconOf(slot);
    picture.GetNode().SetActive(!icon.empty());
    if (!icon.empty()) picture.SetSprite(icon);
    slot.GetOrAdd<CanvasGroup>().alpha = 1;
}

void BackgroundController::Empty(Node& slot) { SetSlot(slot, "Empty", "", emptySlot); }

void BackgroundController::ResetSlots() {
    for (int slot = 0; slot < int(face.spokes.size()); ++slot)
        SetSlot(*face.spokes.at(slot), fmt::format("Image({})", slot), "", emptySlot);
}

void BackgroundController::PopulateWheel(const std::vector<int>& values, std::string_view kind) {
    std::vector<int> free(slots);
    std::iota(free.begin(), free.end(), 0);
    if (kind.starts_with("JOKER")) {
        const int wheel = kind.back() - '1';
        static constexpr std::array names{"Blue", "Green", "Red"};
        static constexpr std::array icons{"joker/blue", "joker/green", "joker/red"};
        const int jokers = 5 - wheel;
        std::vector<int> candidates;
        for (int slot = Random::Range(0, 2); slot < slots; slot += 2) candidates.push_back(slot);
        for (int joker = 0; joker < jokers && !candidates.empty(); ++joker) {
            const int pick = Random::Range(0, int(candidates.size()));
            const int slot = candidates.at(pick);
            candidates.erase(candidates.begin() + pick);
            SetSlot(*face.spokes.at(slot), names.at(wheel), "", icons.at(wheel));
            std::erase(free, slot);
        }
        for (const int slot : free) Empty(*face.spokes.at(slot));
        return;
    }
    const bool levels = kind == "LEVEL";
    const auto text = [levels](int value) { return levels ? fmt::format("+{}", value) : fmt::format("x{}", value); };
    for (const int value : values) {
        if (free.empty()) break;
        const int pick = Random::Range(0, int(free.size()));
        SetSlot(*face.spokes.at(free.at(pick)), std::to_string(value), text(value), "");
        free.erase(free.begin() + pick);
    }
    // The rest from the same kind of pictures, so that a value may show more than once.
    static constexpr std::array levelFill{1, 2, 3, 4, 5, 6};
    static constexpr std::array multiplierFill{2, 3, 5, 10, 15, 20, 25, 50};
    for (const int slot : free) {
        const int value = levels ? levelFill.at(Random::Range(0, int(levelFill.size())))
                                 : multiplierFill.at(Random::Range(0, int(multiplierFill.size())));
        SetSlot(*face.spokes.at(slot), std::to_string(value), text(value), "");
    }
}

void BackgroundController::ShowPointer(bool shown, float seconds) {
    Tweens::Fade(face.pointer->GetOrAdd<CanvasGroup>(), shown ? 1.0f : 0.0f, seconds);
}

Routine BackgroundController::SpinTo(std::string name, float leadSeconds, float armAfter, float pointerFade) {
    ShowPointer(true, pointerFade);
    co_await Wait(leadSeconds);
    RotateWheel();
    co_await Wait(armAfter);
    ImageTransform = nullptr;
    stopAT = std::move(name);
    stop = true;
    pointerBox->SetEnabled(true);
    co_await WaitUntil([this] { return !stop && ImageTransform; });
    co_await wheelRoutine;
}

void BackgroundController::RotateWheel() {
    Node& wheel = *face.wheel;
    wheelRoutine.Kill();
    audio->Play("spinButton");
    wheelRoutine = Tweens::RotateBy(wheel, -360, 1).SetEase(Ease::InBack, 2.5f).OnComplete([this] {
        wheelRoutine = Tweens::RotateBy(*face.wheel, -360, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::endless);
    });
}

void BackgroundController::OnContact(Collider& other) {
    if (!stop) return;
    Node* slot = other.GetNode().Parent();
    if (!slot) return;
    const std::string wanted = stopAT == "-1" ? "Empty" : stopAT;
    if (slot->Name() != wanted) return;
    pointerBox->SetEnabled(false);
    stop = false;
    ImageTransform = *slot;
    StopWheel();
}

// One last turn from where the slot touched the pointer, coming to rest at that same angle.
void BackgroundController::StopWheel() {
    wheelRoutine.Kill();
    wheelRoutine = Tweens::RotateBy(*face.wheel, -360, 0.8f).SetEase(Ease::OutCubic);
}

void BackgroundController::FadeOutChildren() {
    for (const Ref<Node>& spoke : face.spokes) Tweens::Fade(spoke->GetOrAdd<CanvasGroup>(), 0, 0.4f);
}

} // namespace Platform::Games::SL_TRAX
