/*
 * Builds a slot machine's buttons and number readouts under one parent node and gathers references
 * to them in a `Controls`, whose methods then switch them between locked, auto-spin and turbo
 * states. `BuildControls` makes the numbers first, then the buttons, then the turbo animation, and
 * only then calls the state methods, which rely on those references and on the flags copied from
 * the layout. The lock state is not stored apart: `ShowAutoSpin` reads it from the spin button,
 * where `ToggleButtonGrp` wrote it.
 */
#include "kit/line_slot/Controls.h"

namespace Kit::LineSlot {
namespace {

/// A disc without an icon shows the first word of the text.
struct Face {
    std::string icon, text;
};

// The shape follows from the place: a square or upright one gives a disc, a wider one a text
// button. "MAX BET" on 84 by 84 becomes a disc reading "MAX" at size 23.5, while on 200 by 84 it
// keeps both words.
Button& BuildButton(Node& parent, std::string name, const Place& place, const Face& face, const ButtonStyle& style) {
    ButtonOptions options{.anchor = place.anchor, .at = place.at, .size = place.size, .style = style};
    if (place.size.x <= place.size.y) {
        options.icon = face.icon;
        if (face.icon.empty()) {
            options.text = Split(face.text, " ").front();
            options.fontSize = place.size.y * 0.28f;
        }
        return RoundButton(parent, std::move(name), options);
    }
    options.text = face.text;
    // Texts of more than five characters get the smaller type: at a height of 100, "STOP AUTO" is
    // set at 34 and "TURBO" at 40.
    options.fontSize = place.size.y * (face.text.size() > 5 ? 0.34f : 0.4f);
    // The turbo button needs its icon in either shape, since the flicker and `ShowTurbo` work on
    // it; other wide buttons show text alone.
    if (face.icon == "zap") options.icon = face.icon;
    return TextButton(parent, std::move(name), options);
}

// The label returned is a child of the readout, so callers reach the whole readout, caption and
// plate included, through the label's parent.
Label& BuildNumber(Node& parent, std::string name, const Place& place, std::string caption,
                   const std::optional<Shape>& plate, const std::optional<TextStyle>& style = {}) {
    return Readout(parent, std::move(name),
                   {.anchor = place.anchor,
                    .at = place.at,
                    .size = place.size,
                    .caption = std::move(caption),
                    .style = style,
                    .plate = plate});
}

ImageAnimation& AddFlicker(Image& icon) {
    constexpr int frameCount = 12;
    std::vector<Sprite> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        // Half a sine wave: frame 0 is at rest, frame 6 peaks at scale 1.2 and flash 0.5, and
        // frame 11 is nearly back, so a repeat runs on without a doubled rest frame.
        const float swell = std::sin(glm::radians(180.0f * float(frame) / frameCount));
        const SpritePose pose{.scale = Vec2(1 + 0.2f * swell), .tint = Rgb(0xffd43b), .flash = 0.5f * swell};
        frames.push_back(Assets::GetSprite("icon/zap-filled").WithPose(pose));
    }
    ImageAnimation& animation = icon.GetNode().Add<ImageAnimation>(std::move(frames));
    animation.AnimationSpeed = 10;
    return animation;
}

void BuildLines(Node& parent, const ControlLayout& layout, Controls& controls) {
    Label& count = BuildNumber(parent, "LineCount", layout.lines, layout.linesCaption, layout.plate);
    Node& readout = *count.GetNode().Parent();
    // The picture stands left of the number, which moves over to make room for it.
    const Vec2 picture{layout.lines.size.y * 0.6f, layout.lines.size.y * 0.46f};
    const float margin = 12;
    // For a readout 200 by 100 the picture is 60 wide: the number moves 42 to the right and the
    // picture's centre goes to -58, which leaves the margin of 12 at the left edge.
    count.GetNode().SetX(picture.x * 0.5f + margin);
    controls.Lines_text = count;
    controls.Lines_Image =
        Picture(readout, "Picture",
                {.at = {(picture.x - layout.lines.size.x) * 0.5f + margin, count.GetNode().Position().y},
                 .size = picture,
                 .fit = Fit::Contain});
}

void BuildNumbers(Node& parent, const ControlLayout& layout, Controls& controls) {
    const Theme& theme = ThemeOf(parent);
    TextStyle gold = theme.title;
    gold.size = 50;
    controls.Balance_text = BuildNumber(parent, "Balance", layout.balance, "BALANCE", layout.plate);
    controls.LineBet_text = BuildNumber(parent, "LineBet", layout.lineBet, layout.lineBetCaption, layout.plate);
    // Hides the readout as a whole but keeps `LineBet_text` set, so code that writes the line bet
    // needs no check.
    if (!layout.showsLineBet) controls.LineBet_text->GetNode().Parent()->SetActive(false);
    controls.TotalBet_text = BuildNumber(parent, "TotalBet", layout.totalBet, "TOTAL BET", layout.plate);
    controls.TotalWin_text = BuildNumber(parent, "Win", layout.win, "WIN", layout.plate, gold);
    // A layout whose `lines` has no width gets no line count, and `Lines_text` and `Lines_Image`
    // are not set here.
    if (layout.lines.size.x > 0) BuildLines(parent, layout, controls);

    // The win readout already has its own copy of the style at 50, so this changes the free-spin
    // board alone.
    gold.size = 72;
    // A count written out in words, wrapped on a narrow board, shrinks further than half size before it would spill
    // over the caption.
    gold.minSize = 28;
    controls.FSnum_text =
        BuildNumber(parent, "FreeSpinBoard", layout.freeSpins, layout.freeSpinsCaption, theme.panel, gold);
    controls.FSBoard_Object = parent["FreeSpinBoard"];
    controls.FSBoard_Object->SetActive(false);

    // The bet buttons are children of the total bet's readout, so they move and hide with it; it
    // must be built before this lookup.
    Node& bet = parent["TotalBet"];
    const Vec2 size{72, 72};
    controls.TBetMinus_Button =
        RoundButton(bet, "BetMinus", {.anchor = Anchor::Left, .at = {-80, 0}, .size = size, .icon = "minus"});
    controls.TBetPlus_Button =
        RoundButton(bet, "BetPlus", {.anchor = Anchor::Right, .at = {80, 0}, .size = size, .icon = "plus"});
}

// The hint is as wide as its words: what keeps it off the window's edge and clear of its neighbours is where the
// words reach.
void AddHint(Button& button, std::string text) {
    TextStyle hint{.font = Font::Bold, .size = 22, .outline = {0.16f}, .letterSpacing = 0.08f};
    Text(button.GetNode(), "Hint",
         {.anchor = Anchor::Bottom, .at = {0, -36}, .size = {0, 32}, .text = std::move(text), .style = hint});
}

} // namespace

void PlateReadout(Label& number, const Shape& plate) {
    // Those of a readout built with its plate.
    constexpr float sideMargins = 32;
    Node& readout = *number.GetNode().Parent();
    readout.Add<Image>(plate);
    for (Node* text : {&number.GetNode(), readout.Find("Caption")})
        if (text) text->SetSizeDelta({-sideMargins, text->SizeDelta().y});
}

Controls BuildControls(Node& parent, const ControlLayout& layout) {
    Controls controls;
    BuildNumbers(parent, layout, controls);

    const ButtonStyle plain = ThemeOf(parent).roundButton;
    const Color red = Rgb(0xe03131);
    ButtonStyle stop = ButtonStyle::Main(red);
    ButtonStyle stopAuto = ButtonStyle::Solid(red);
    // Stop stands in the spin button's place, so it takes that button's corners and the outline
    // stays the same when they swap.
    stop.shape.radius = layout.spinStyle.shape.radius;
    stopAuto.shape.radius = plain.shape.radius;

    controls.MaxBet_Button = BuildButton(parent, "MaxBet", layout.maxBet, {"", "MAX BET"}, plain);
    controls.Turbo_Button = BuildButton(parent, "Turbo", layout.turbo, {"zap", "TURBO"}, plain);
    controls.SlotStart_Button = BuildButton(parent, "Spin", layout.spin, {"rotate-cw", "SPIN"}, layout.spinStyle);
    controls.StopSpin_Button = BuildButton(parent, "Stop", layout.spin, {"square-filled", "STOP"}, stop);
    // Without a place of its own, the auto-spin stop takes over the spin button's place and the
    // look of the stop button.
    const bool takesSpin = controls.autoStopTakesSpin = layout.autoStopTakesSpin;
    controls.hidesLocked = layout.hidesLocked;
    controls.tintsTurbo = layout.tintsTurbo;
    controls.AutoSpinStop_Button = BuildButton(parent, "AutoSpinStop", takesSpin ? layout.spin : layout.autoSpin,
                                               {"square-filled", "STOP AUTO"}, takesSpin ? stop : stopAuto);
    if (takesSpin) AddHint(*controls.AutoSpinStop_Button, "AUTO SPIN");
    // With the hold hint there is no separate auto-spin button and `AutoSpin_Button` stays empty,
    // which the methods below check for.
    if (layout.holdsForAutoSpin) AddHint(*controls.SlotStart_Button, "HOLD FOR AUTO");
    else controls.AutoSpin_Button = BuildButton(parent, "AutoSpin", layout.autoSpin, {"repeat", "AUTO"}, plain);

    controls.turboAnimation = AddFlicker(*controls.Turbo_Button->icon);
    controls.StopSpin_Button->GetNode().SetActive(false);
    // Needs `hidesLocked` and `autoStopTakesSpin` set above, as it decides by them which buttons
    // show at the start.
    controls.ShowAutoSpin(false);
    controls.ShowTurbo(false);
    return controls;
}

// Stop, auto-spin stop and turbo are not part of the group and stay as they are. Entries of
// `lockedWithGroup` are used unchecked, so none may be empty.
void Controls::ToggleButtonGrp(bool toggle) const {
    for (const Ref<Button>& button :
         {SlotStart_Button, MaxBet_Button, AutoSpin_Button, TBetMinus_Button, TBetPlus_Button})
        if (button) button->SetInteractable(toggle);
    for (const Ref<Button>& button : lockedWithGroup) button->SetInteractable(toggle);
    if (!hidesLocked) return;
    SlotStart_Button->GetNode().SetActive(toggle);
    // While the auto-spin stop shows, `ShowAutoSpin` alone decides about the auto-spin button. If
    // auto spin ends under a lock, the button stays hidden there and comes back here on the
    // unlock.
    if (AutoSpin_Button && !AutoSpinStop_Button->GetNode().IsActiveSelf()) AutoSpin_Button->GetNode().SetActive(toggle);
}

void Controls::ShowAutoSpin(bool running) const {
    AutoSpinStop_Button->GetNode().SetActive(running);
    // A stop button that was disabled during an earlier run can be pressed again in the next.
    if (running) AutoSpinStop_Button->SetInteractable(true);
    // A locked group keeps its auto-spin button hidden until the group is free again.
    if (AutoSpin_Button)
        AutoSpin_Button->GetNode().SetActive(!running && (!hidesLocked || SlotStart_Button->IsInteractable()));
    // Both buttons stand in the same place, so this leaves just one of the two active.
    if (autoStopTakesSpin) SlotStart_Button->GetNode().SetActive(!running);
}

void Controls::ShowTurbo(bool on) const {
    Image& icon = *Turbo_Button->icon;
    if (tintsTurbo) icon.SetColor(on ? Color::White : Color{0.86f, 0.86f, 0.86f, 1});
    if (on) return turboAnimation->StartAnimation();
    // The animation has to stop before the plain sprite is set, or a later frame could replace it.
    turboAnimation->StopAnimation();
    icon.SetSprite("icon/zap");
}

} // namespace Kit::LineSlot
