#pragma once

#include "kit/Kit.h"

namespace Kit {

/// The look and places of a `TabPages`.
struct TabPagesOptions {
    /// Of the row of tabs, "Tabs".
    LineOptions row = {};
    /// Of each page, named with its index in place of "{}".
    Place page = {};
    std::string pageName = "Page{}";
    /// Names of the pages' own, in order, in place of `pageName`; a page beyond them takes `pageName`.
    std::vector<std::string> pageNames = {};
    /// Makes the tab of a page in the row, and gives the button that opens it.
    std::function<Button&(Node& row, int page)> tab;
    /// Shows a tab as the open page's, or not.
    std::function<void(Button& tab, bool open)> mark;
};

/// Pages under a row of tabs: a tab opens its page, and only the open page shows, its tab marked. The first is open
/// at first.
class TabPages : public Component {
public:
    /// The row in `rowParent`, the pages in `pageParent`.
    static TabPages& Build(Node& rowParent, Node& pageParent, int count, TabPagesOptions options);
    explicit TabPages(TabPagesOptions options) : options(std::move(options)) {}

    Node& Page(int index) const { return *pages.at(std::size_t(index)); }
    /// Outside the pages, nothing changes.
    void OpenPage(int index);
    int OpenedPage() const { return opened; }

private:
    TabPagesOptions options;
    std::vector<Ref<Node>> pages;
    std::vector<Ref<Button>> tabs;
    int opened = 0;
};

} // namespace Kit
