/*
 * Builds what tabbed panels have in common: a modal frame, a row of tabs and the page under them.
 * BuildFrame() has to come first, since the body it returns is what the other two build in; it
 * also fills in the close button that a panel connects afterwards.
 */
#include "core/panels/shared/PanelView.h"

namespace Platform::Core {

namespace {

constexpr float tabHeight = 72;
// Leaves 40 units free between the tabs, which are 72 high, and the page.
constexpr float pageTop = 112;

} // namespace

PanelView::PanelView() {
    hideOnWake = true;
    inAnimation = ViewInAnimationType::ScaleFade;
    outAnimation = ViewOutAnimationType::ScaleFade;
}

Node& PanelView::BuildFrame(Node& content, const Ui::ModalOptions& options) {
    const Ui::Modal modal = Ui::ModalPanel(content, options);
    animationTarget = modal.frame;
    closeButton = modal.close;
    loadingObject = Ui::Spinner(*modal.frame, "LoadingImg", {.at = {0, -80}, .size = {110, 110}});
    return *modal.body;
}

void PanelView::BuildTabs(Node& body, std::vector<std::pair<std::string, std::string>> namesAndTexts, float tabWidth) {
    tabs = Ui::Tabs(body, "Tabs", {.tabs = std::move(namesAndTexts), .tabSize = {tabWidth, tabHeight}});
}

Node& PanelView::BuildPage(Node& body, std::string name) {
    Node& page = Group(body, std::move(name));
    page.Stretch(0, pageTop, 0, 0);
    return page;
}

} // namespace Platform::Core
