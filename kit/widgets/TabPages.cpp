/*
 * Builds a row of tabs and a page for each, then switches between them by index. `tabs` and
 * `pages` grow together, so one index serves both.
 */
#include "kit/widgets/TabPages.h"

namespace Kit {

TabPages& TabPages::Build(Node& rowParent, Node& pageParent, int count, TabPagesOptions options) {
    Node& row = Row(rowParent, "Tabs", options.row);
    // The options have moved into the component, so the rest reads them from `built`.
    TabPages& built = row.Add<TabPages>(std::move(options));
    for (int index = 0; index < count; ++index) {
        Button& tab = built.options.tab(row, index);
        tab.onClick.Add(&built, [&built, index] { built.OpenPage(index); });
        built.tabs.emplace_back(tab);
        const std::vector<std::string>& names = built.options.pageNames;
        const std::string name = std::size_t(index) < names.size()
                                     ? names[std::size_t(index)]
                                     : fmt::format(fmt::runtime(built.options.pageName), index);
        built.pages.emplace_back(Group(pageParent, name, built.options.page));
    }
    // Opening comes after the loop because it marks all tabs; with a count of 0 it does nothing.
    built.OpenPage(0);
    return built;
}

void TabPages::OpenPage(int index) {
    if (index < 0 || index >= int(pages.size())) return;
    opened = index;
    // Goes through all pages, so opening one also hides and unmarks the previous one.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        pages[page]->SetActive(int(page) == index);
        options.mark(*tabs[page], int(page) == index);
    }
}

} // namespace Kit
