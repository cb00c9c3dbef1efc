#pragma once

#include "core/panels/records/RecordReports.h"
#include "core/panels/shared/PanelView.h"

namespace Platform::Core {

class RecordTable;

/// The player's history in four tabs. A report is asked for once in each show of the panel: its first page when the
/// tab is first opened, and the others in the background for as long as the tab stays open. Until its first page
/// comes again, a tab shows what it had.
class RecordView final : public PanelView {
public:
    static constexpr int pageSize = 20;
    static constexpr int maxPagesToAutoFetch = 50;

    void SwitchTab(RecordTabType tab);

private:
    static constexpr std::string_view logTag = "RecordView";

    struct Report {
        /// Its first page was answered, well or not.
        bool isLoaded = false;
        /// Its first page was answered in this show of the panel.
        bool isCurrent = false;
        std::vector<RecordCells> rows;
    };

    void BuildScreen(Node& content) override;
    void Init() override;
    void OnBeforeShow() override;

    Report& CurrentReport() { return reports[std::size_t(currentTab)]; }
    void StartPage1Fetch();
    void OnPage1Success(const RecordPage& page);
    void GiveUpReport(const std::string& warning);
    Routine LoadRemainingPagesRoutine(int totalPages);
    void AppendItems(const RecordPage& page);
    void DisplayCachedData();

    RecordTabType currentTab = RecordTabType::Session;
    /// Grows with every switch of tab; an answer to an earlier one is dropped.
    int requestVersion = 0;
    RoutineHandle pageFetchRoutine;
    std::array<Report, 4> reports;

    Ref<RecordTable> table;
    Ref<Node> noRecordYetObject;
};

} // namespace Platform::Core
