#include "kit/widgets/MuteButtons.h"

namespace Kit {

void MuteButtons(Node& parent, const MuteButtonsOptions& options, std::function<void(bool muted)> mute) {
    const Ref<Button> on = RoundButton(parent, options.name, options.look);
    const Ref<Button> off = RoundButton(parent, options.mutedName, options.look);
    off->icon->SetSprite("icon/" + options.mutedIcon);
    if (options.mutedTint) off->icon->SetColor(*options.mutedTint);
    off->GetNode().SetActive(false);
    const auto set = [on, off, mute = std::move(mute)](bool muted) {
        on->GetNode().SetActive(!muted);
        off->GetNode().SetActive(muted);
        mute(muted);
    };
    on->onClick.Add(parent, [set] { set(true); });
    off->onClick.Add(parent, [set] { set(false); });
}

} // namespace Kit
