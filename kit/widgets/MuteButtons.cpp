#include "kit/widgets/MuteButtons.h"

namespace Kit {

void MuteButtonPair::Show(bool isMuted) const {
    sound->GetNode().SetActive(!isMuted);
    muted->GetNode().SetActive(isMuted);
}

MuteButtonPair MuteButtons(Node& parent, const MuteButtonsOptions& options, std::function<void(bool muted)> mute) {
    const MuteButtonPair pair{RoundButton(parent, options.name, options.look),
                              RoundButton(parent, options.mutedName, options.look)};
    pair.muted->icon->SetSprite("icon/" + options.mutedIcon);
    if (options.mutedTint) pair.muted->icon->SetColor(*options.mutedTint);
    pair.Show(options.muted);
    const auto set = [pair, mute = std::move(mute)](bool muted) {
        pair.Show(muted);
        mute(muted);
    };
    pair.sound->onClick.Add(parent, [set] { set(true); });
    pair.muted->onClick.Add(parent, [set] { set(false); });
    return pair;
}

} // namespace Kit
