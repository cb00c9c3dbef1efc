/*
 * Makes music and effects switches in two forms: toggles copied across several lists, and a single
 * button with a look of its own. `Bind` keeps copies level by setting them all from the one that
 * changed, while a `SoundSwitch` holds its state and hands it to its look. In both, the click
 * comes before the new state is told, except when a switch that clicks late is turned on.
 */
#include "kit/widgets/SoundToggles.h"

namespace Kit {
namespace {

constexpr float iconSide = 44;

Toggle& Row(Node& list, const std::string& name, const std::string& text, Vec2 size, bool on, const std::string& icon) {
    Toggle& toggle = Switch(list, name, {.size = size, .text = text, .on = on});
    Node& row = toggle.GetNode();
    Node& shade = Panel(row, "Off", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.35f), .radius = 16});
    // First among the row's children, so it is drawn beneath the label, icon and track.
    shade.SetSiblingIndex(0);
    toggle.offLook = shade;
    Icon(row, "Icon", {.anchor = Anchor::Left, .at = {8, 0}, .size = Vec2(iconSide), .icon = icon});
    // Insets of 44 + 24 = 68 for the icon, and of the track's width plus 16, keep the label clear
    // of both.
    row["Label"].Stretch(iconSide + 24, 0, row["Track"].Size().x + 16, 0);
    return toggle;
}

void ShowIcon(const Twin<Toggle>& copies, bool on, const std::string& icon, const std::string& offIcon) {
    // `BindSoundToggles` passes empty names, so its toggles need no "Icon" child.
    if (icon.empty()) return;
    for (const Ref<Toggle>& copy : copies)
        copy->GetNode()["Icon"].Require<Image>().SetSprite("icon/" + (on ? icon : offIcon));
}

void Bind(const Twin<Toggle>& copies, const std::function<void()>& click, bool clicksOnceOn, const std::string& icon,
          const std::string& offIcon, const std::function<void(bool)>& tell) {
    for (const Ref<Toggle>& copy : copies)
        copy->onValueChanged.Add(copy.Get(), [copies, click, clicksOnceOn, icon, offIcon, tell](bool on) {
            const bool clicksAfter = on && clicksOnceOn;
            // Without notifying, or each copy set here would run its own handler and click and
            // tell again.
            for (const Ref<Toggle>& each : copies) each->SetOnWithoutNotify(on);
            ShowIcon(copies, on, icon, offIcon);
            if (click && !clicksAfter) click();
            if (tell) tell(on);
            if (click && clicksAfter) click();
        });
}

} // namespace

SwitchLook OnOffLook(Button& button, Ref<Node> on, Ref<Node> off) {
    return {button, [on, off](bool isOn) {
                on->SetActive(isOn);
                off->SetActive(!isOn);
            }};
}

SoundSwitch& SoundSwitch::Build(SwitchLook look, Options options) {
    Button& button = *look.button;
    SoundSwitch& sound = button.GetNode().Add<SoundSwitch>(std::move(look), std::move(options));
    button.onClick.Add(&sound, [&sound] { sound.Flip(); });
    return sound;
}

// `on` reads `this->options` because the parameter has been moved from by then; this relies on
// `options` being declared before `on`.
SoundSwitch::SoundSwitch(SwitchLook look, Options options)
    : look(std::move(look)), options(std::move(options)), on(this->options.on) {
    this->look.show(on);
}

void SoundSwitch::Flip() {
    on = !on;
    const bool clicksAfter = on && options.clicksOnceOn;
    if (!clicksAfter && options.click) options.click();
    look.show(on);
    if (options.tell) options.tell(on);
    if (clicksAfter && options.click) options.click();
}

void SoundSwitch::Show(bool isOn) {
    on = isOn;
    look.show(on);
}

SoundToggles BuildSoundToggles(std::span<const Ref<Node>> lists, const SoundTogglesOptions& options) {
    SoundToggles toggles;
    for (const Ref<Node>& list : lists) {
        // The starting icon is chosen here, since `Bind` changes icons only at a flip.
        Toggle& music = toggles.music.Add(Row(*list, "Music", options.musicText, options.size, options.musicOn,
                                              options.musicOn ? options.musicIcon : options.musicOffIcon));
        Toggle& effects =
            toggles.effects.Add(Row(*list, "Effects", options.effectsText, options.size, options.effectsOn,
                                    options.effectsOn ? options.effectsIcon : options.effectsOffIcon));
        music.GetNode().SetSiblingIndex(options.siblingIndex);
        // Placed after music has moved, so a `siblingIndex` of 1 puts the rows at 1 and 2.
        effects.GetNode().SetSiblingIndex(options.siblingIndex + 1);
    }
    if (lists.empty()) return toggles;
    Bind(toggles.music, options.click, false, options.musicIcon, options.musicOffIcon, options.onMusic);
    Bind(toggles.effects, options.click, options.effectsClickOnceOn, options.effectsIcon, options.effectsOffIcon,
         options.onEffects);
    return toggles;
}

void BindSoundToggles(const SoundToggles& toggles, const SoundTogglesOptions& options) {
    Bind(toggles.music, options.click, false, {}, {}, options.onMusic);
    Bind(toggles.effects, options.click, options.effectsClickOnceOn, {}, {}, options.onEffects);
}

} // namespace Kit
