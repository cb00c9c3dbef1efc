#include "kit/widgets/SoundToggles.h"

namespace Kit {
namespace {

constexpr float iconSide = 44;

Toggle& Row(Node& list, const std::string& name, const std::string& text, Vec2 size, bool on, const std::string& icon) {
    Toggle& toggle = Switch(list, name, {.size = size, .text = text, .on = on});
    Node& row = toggle.GetNode();
    Node& shade = Panel(row, "Off", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.35f), .radius = 16});
    shade.SetSiblingIndex(0);
    toggle.offLook = shade;
    Icon(row, "Icon", {.anchor = Anchor::Left, .at = {8, 0}, .size = Vec2(iconSide), .icon = icon});
    row["Label"].Stretch(iconSide + 24, 0, row["Track"].Size().x + 16, 0);
    return toggle;
}

void ShowIcon(const Twin<Toggle>& copies, bool on, const std::string& icon, const std::string& offIcon) {
    for (const Ref<Toggle>& copy : copies)
        copy->GetNode()["Icon"].Require<Image>().SetSprite("icon/" + (on ? icon : offIcon));
}

void Bind(Twin<Toggle>& copies, const SoundTogglesOptions& options, const std::string& icon, const std::string& offIcon,
          const std::function<void(bool)>& tell) {
    for (const Ref<Toggle>& copy : copies)
        copy->onValueChanged.Add(copy.Get(), [copies, options, icon, offIcon, tell](bool on) {
            for (const Ref<Toggle>& each : copies) each->SetOnWithoutNotify(on);
            ShowIcon(copies, on, icon, offIcon);
            if (options.click) options.click();
            if (tell) tell(on);
        });
}

} // namespace

SoundToggles BuildSoundToggles(std::span<const Ref<Node>> lists, const SoundTogglesOptions& options) {
    SoundToggles toggles;
    for (const Ref<Node>& list : lists) {
        Toggle& music = toggles.music.Add(Row(*list, "Music", options.musicText, options.size, options.musicOn,
                                              options.musicOn ? options.musicIcon : options.musicOffIcon));
        Toggle& effects =
            toggles.effects.Add(Row(*list, "Effects", options.effectsText, options.size, options.effectsOn,
                                    options.effectsOn ? options.effectsIcon : options.effectsOffIcon));
        music.GetNode().SetSiblingIndex(options.siblingIndex);
        effects.GetNode().SetSiblingIndex(options.siblingIndex + 1);
    }
    if (lists.empty()) return toggles;
    Bind(toggles.music, options, options.musicIcon, options.musicOffIcon, options.onMusic);
    Bind(toggles.effects, options, options.effectsIcon, options.effectsOffIcon, options.onEffects);
    return toggles;
}

} // namespace Kit
