#pragma once

// The player's four reports, read into the texts of a table.

#include "core/services/api/ApiCall.h"

namespace Platform::Core {

enum class RecordTabType { Session, Spin, Transaction, Bonus };

/// A record's texts from left to right: five for a spin, and four for the others.
using RecordCells = std::vector<std::string>;

struct RecordPage {
    std::vector<RecordCells> rows;
    /// Of the whole report.
    int pages = 1;
};

/// Pages count from 1. A failure shows no popup.
ApiCall<RecordPage> FetchRecordPage(RecordTabType tab, int page, int limit);

} // namespace Platform::Core
