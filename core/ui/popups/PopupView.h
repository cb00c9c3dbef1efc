#pragma once

#include "core/ui/look/Ui.h"

namespace Platform::Core {

/// What the standard popups share: a small modal panel that pops in, and whose close button acts as the back key.
class PopupView : public BaseCanvasView {
protected:
    PopupView();

    Node& BuildFrame(Node& content, const Ui::ModalOptions& options);
    /// A badge with an icon over the "Message", leaving the bottom of the body to the buttons.
    static Label& BuildMessage(Node& body, const std::string& icon, std::string text);
    /// A button's place in the bottom line.
    static ButtonOptions ButtonAt(float x, std::string text, std::string icon = {});

    Ref<Label> titleText;
    Ref<Button> closeButton;
};

} // namespace Platform::Core
