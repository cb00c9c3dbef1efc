#pragma once

#include "Messages.h"
#include "kit/arcade/Cabinet.h"

namespace Platform::Games::OT_WUMO {

/// The player's picture at the top of the screen, and the popup in which it is chosen. The choice is stored.
class AvatarPicker : public Component {
public:
    explicit AvatarPicker(const Cabinet& cabinet);

private:
    void SetAvatarList();
    void OnAvatarClicked(int index);

    std::vector<Sprite> spriteAvatar = Assets::GetSprites("photo");
    Ref<Image> currentAvatar;
    std::vector<Ref<Node>> highlights;
    int selectedAvatar = 0;
};

} // namespace Platform::Games::OT_WUMO
