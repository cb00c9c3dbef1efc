/*
 * Runs the records panel, keeping one cached report for each tab. SwitchTab cancels the work of
 * the tab before, shows the cached rows and, if the report is out of date, fetches page 1; its
 * answer starts a routine that appends the further pages one at a time. New rows and failures of
 * page 1 both end in DisplayCachedData, which redraws from the cache.
 */
#include "core/panels/records/RecordView.h"

#include "core/panels/profile/ProfileView.h"
#include "core/panels/records/RecordTable.h"

namespace Platform::Core {
namespace {

// Both arrays are indexed by RecordTabType, so their order must follow the enum's.
constexpr std::array recordTabNames{"Session", "Spin", "Transaction", "Bonus"};
constexpr std::array recordScriptKeys{"SESSION_RECORD", "SPIN_RECORD", "TRANSACTION", "BONUS_RECORD"};
constexpr float pauseBetweenPages = 0.05f;

const ViewEntry<RecordView> recordEntry{"RecordView"};

} // namespace

void RecordView::BuildScreen(Node& content) {
    Node& body = BuildFrame(content, {.title = "Records", .icon = "scroll-text", .size = {1780, 980}, .mascot = true});
    BuildTabs(
        body,
        {{"SessionTab", "Sessions"}, {"SpinTab", "Spins"}, {"TransactionsTab", "Transactions"}, {"BonusTab", "Bonus"}});
    Node& well = Ui::Box(BuildPage(body, "Page"), "Table", Surface::Well);
    table = well.Add<RecordTable>();
    table->Build();
    noRecordYetObject = Ui::EmptyState(well, "Empty", "No records yet.", "scroll-text");
    noRecordYetObject->SetY(-40);
}

void RecordView::Init() {
    closeButton->onClick.Add(this, &RecordView::CloseToLobby);
    OnTabPressed(this, &RecordView::SwitchTab);
}

void RecordView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    if (const auto profile = ProfileView::Instance(); profile && profile->IsShowing()) profile->Hide();
    // Games played since the last show have added to the reports.
    for (Report& report : reports) report.isCurrent = false;
    SwitchTab(currentTab);
}

void RecordView::SwitchTab(RecordTabType tab) {
    currentTab = tab;
    // Two things can still be under way: a page 1 request, whose answer the new version makes
    // stale, and the page routine, which is stopped. Either could otherwise put rows into the
    // wrong tab, as both write to CurrentReport.
    requestVersion++;
    pageFetchRoutine.Stop();
    SetDialogueScriptKey(recordScriptKeys[std::size_t(tab)]);
    MarkTab(tab);
    // Comes before the rows are shown, since they take their column positions from the headers.
    table->UpdateCategoryHeaders(tab);
    DisplayCachedData();
    ResetScrollToTop(table->List());
    if (!CurrentReport().isCurrent) StartPage1Fetch();
}

void RecordView::StartPage1Fetch() {
    const char* name = recordTabNames[std::size_t(currentTab)];
    PlatformLogger::Log(logTag, fmt::format("Fetching Page 1 for tab: {}", name));
    if (!UserSession::Instance()->IsAuthenticated())
        return GiveUpReport(fmt::format("Cannot fetch records for {}: User is offline or not authenticated.", name));

    const int version = requestVersion;
    FetchRecordPage(currentTab, 1, pageSize)
        .Then(
            this,
            [this, version](const RecordPage& page) {
                if (version == requestVersion) OnPage1Success(page);
            },
            [this, version, name](const ApiError& error) {
                if (version != requestVersion) return;
                GiveUpReport(fmt::format("Page 1 fetch failed for {}: {}", name, error.ForLog()));
            });
}

void RecordView::OnPage1Success(const RecordPage& page) {
    Report& report = CurrentReport();
    report.isLoaded = report.isCurrent = true;
    // Rows from an earlier show stay on view until this point, then give way so that they are not
    // listed twice.
    report.rows.clear();
    AppendItems(page);
    // A report of 80 pages is cut to 50, which at 20 rows a page makes 1000 rows.
    RestartRoutine(pageFetchRoutine, LoadRemainingPagesRoutine(std::min(page.pages, maxPagesToAutoFetch)));
}

// Counts a failure as an answer: the loading sign goes, rows from an earlier show stay, and page 1
// is not asked for again until the panel is next shown.
void RecordView::GiveUpReport(const std::string& warning) {
    PlatformLogger::LogWarning(logTag, warning);
    CurrentReport().isLoaded = CurrentReport().isCurrent = true;
    DisplayCachedData();
}

// Page 1 is already in, so a report of one page ends at once. currentTab cannot change between two
// pages, because SwitchTab stops this routine whenever it sets the tab.
Routine RecordView::LoadRemainingPagesRoutine(int totalPages) {
    for (int number = 2; number <= totalPages; number++) {
        const auto page = co_await FetchRecordPage(currentTab, number, pageSize);
        // A page that fails is left out, and the loop goes on to the next.
        if (page) AppendItems(page.data);
        co_await Wait(pauseBetweenPages);
    }
}

void RecordView::AppendItems(const RecordPage& page) {
    std::ranges::copy(page.rows, std::back_inserter(CurrentReport().rows));
    DisplayCachedData();
}

void RecordView::DisplayCachedData() {
    const Report& report = CurrentReport();
    SetLoadingActive(!report.isLoaded);
    noRecordYetObject->SetActive(report.isLoaded && report.rows.empty());
    table->ShowRows(report.rows);
}

} // namespace Platform::Core
