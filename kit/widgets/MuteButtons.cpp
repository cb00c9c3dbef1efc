/*
 * Makes two buttons act as one mute switch: a press on either runs one shared handler, which swaps
 * the visible button and then calls `mute`.
 */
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
    // Goes through `Show`, before any press is wired, so the starting state is not reported to
    // `mute`.
    pair.Show(options.muted);
    MuteButtons(pair, parent, std::move(mute));
    return pair;
}

void MuteButtons(const MuteButtonPair& pair, Owner owner, std::function<void(bool muted)> mute) {
    const auto set = [pair, mute = std::move(mute)](bool muted) {
        pair.Show(muted);
        mute(muted);
    };
    pair.sound->onClick.Add(owner, [set] { set(true); });
    // Only this last use may move the owner; the line above still needs it.
    pair.muted->onClick.Add(std::move(owner), [set] { set(false); });
}

} // namespace Kit
