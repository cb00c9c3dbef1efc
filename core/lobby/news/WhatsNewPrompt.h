#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// The card that tells of unread changelog entries. Once dismissed it stays away until a newer one is published.
class WhatsNewPrompt final : public Component {
public:
    struct Parts {
        Ref<Node> prompt;
        Ref<Button> closeButton, viewAllButton;
    };

    WhatsNewPrompt(BaseCanvasView& lobby, Parts parts) : lobby(lobby), parts(std::move(parts)) {}

    /// It does not come up while the player looks at something else than the lobby.
    void TryShowWhatsNewPrompt();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DismissWhatsNewPrompt();

    Ref<BaseCanvasView> lobby;
    Parts parts;
};

} // namespace Platform::Core
