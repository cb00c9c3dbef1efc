#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// The actions beside a chat bubble: a small button while the pointer is on the message, which opens copy and delete.
/// At most one message shows either, and a press elsewhere puts it away.
class ChatMessageMenu final : public Component {
public:
    /// `side` is the edge of the bubble's row that the message keeps to; the menu grows away from it.
    void Build(Node& messageBubble, const Anchor& side);
    void SetActions(bool copy, bool remove);

    void ShowOpenButton();
    void HideOpenButton();

    Event<> onCopy, onDelete;

private:
    static constexpr float actionFadeDuration = 0.08f;

    void Awake() override;
    void OnDisable() override { CloseAllMenus(false); }
    void BecomeActive();
    void OpenMenuPanel();
    void CloseAllMenus(bool animated);
    void OnAnyPress(const PointerEvent& press);

    static inline Ref<ChatMessageMenu> activeMenuItem;

    bool hasActions = false;
    bool isMenuOpen = false;
    Ref<Node> bubble;
    Ref<Button> menuOpenButton, copyButton, deleteButton;
    Ref<CanvasGroup> menuPanel;
};

} // namespace Platform::Core
