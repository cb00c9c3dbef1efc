/*
 * Turns the four kinds of report from the API into rows of ready texts. FetchRecordPage picks the
 * request by tab, AsRecordPage maps the typed response, and the CellsOf overload for the item type
 * lays out each row. The order of the cells must agree with the header cells in RecordTable.cpp,
 * as the two are matched by position alone.
 */
#include "core/panels/records/RecordReports.h"

#include "core/panels/shared/PanelTexts.h"
#include "core/services/Services.h"

namespace Platform::Core {
namespace {

using PlatformDateUtils::FormatIsoDate;

// An item without a name shows a dash, so that the first column is not blank.
std::string NameCell(std::string_view name) { return FirstNotEmpty({name, "-"}); }
std::string AmountCell(std::string_view amount) { return FirstNotEmpty({amount, "0.00"}); }

RecordCells CellsOf(const SessionRecordItem& session) {
    return {NameCell(session.gameName), AmountCell(session.inBalance), AmountCell(session.outBalance),
            session.DisplayCount()};
}

RecordCells CellsOf(const SpinRecordItem& spin) {
    return {NameCell(spin.gameName), AmountCell(spin.betAmount), AmountCell(spin.inBalance), spin.EffectiveOutBalance(),
            AmountCell(spin.totalWin)};
}

RecordCells CellsOf(const TransactionRecordItem& transaction) {
    return {NameCell(TitleCasedType(transaction.type)), transaction.FormattedAmount(),
            transaction.FormattedMultiplier(), FormatIsoDate(transaction.createdAt)};
}

RecordCells CellsOf(const BonusRecordItem& bonus) {
    return {NameCell(TitleCasedType(bonus.type)), bonus.FormattedAmount(), FormatIsoDate(bonus.expiresAt),
            FormatIsoDate(bonus.createdAt)};
}

template <class Item> ApiCall<RecordPage> AsRecordPage(const ApiCall<ApiPaginatedResponse<Item>>& call) {
    return call.Map([](const ApiPaginatedResponse<Item>& response) {
        RecordPage page;
        for (const Item& item : response.data) page.rows.push_back(CellsOf(item));
        // Without meta the count stays at its default of 1, and RecordView then asks for no
        // further page.
        if (response.meta) page.pages = response.meta->pages;
        return page;
    });
}

} // namespace

ApiCall<RecordPage> FetchRecordPage(RecordTabType tab, int page, int limit) {
    IApiManager& api = *ApiManager::Instance();
    switch (tab) {
    case RecordTabType::Session: return AsRecordPage(api.GetUserSessionsReport(page, limit));
    case RecordTabType::Spin: return AsRecordPage(api.GetUserSpinsReport(page, limit));
    case RecordTabType::Transaction: return AsRecordPage(api.GetUserTransactions(page, limit));
    // Bonus leaves the switch for the last return, so a value outside the four named ones gets a
    // call too.
    case RecordTabType::Bonus: break;
    }
    return AsRecordPage(api.GetUserBonusTransactions(page, limit));
}

} // namespace Platform::Core
