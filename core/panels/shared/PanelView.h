#pragma once

#include "core/services/Services.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewRegistryTable.h"
#include "core/ui/look/Ui.h"

namespace Platform::Core {

/// A titled window over the lobby, with or without tabs. It is hidden until it is shown, and the back key closes it.
class PanelView : public BaseCanvasView {
protected:
    PanelView();

    /// Builds the frame with its close button and spinner, and returns its body.
    Node& BuildFrame(Node& content, const Ui::ModalOptions& options);
    /// Along the top of the body, in the order of the panel's own enumeration of its tabs.
    void BuildTabs(Node& body, std::vector<std::pair<std::string, std::string>> namesAndTexts, float tabWidth = 340);
    /// The body under the tabs.
    static Node& BuildPage(Node& body, std::string name);

    template <class Tab> Button& TabButton(Tab tab) const { return *tabs.buttons.at(std::size_t(tab)); }
    template <class Tab> void MarkTab(Tab tab) { UpdateTabVisuals(*tabs.indicator, TabButton(tab)); }
    /// `select` is called with the tab whose button was pressed.
    template <class View, class Tab> void OnTabPressed(View* view, void (View::*select)(Tab)) {
        for (std::size_t index = 0; index < tabs.buttons.size(); index++) {
            TabButton(index).onClick.Add(view, [=] { (view->*select)(Tab(index)); });
        }
    }

    Ref<Button> closeButton;

private:
    Ui::TabBar tabs;
};

} // namespace Platform::Core
