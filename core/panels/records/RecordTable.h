#pragma once

#include "core/panels/records/RecordReports.h"
#include "core/panels/shared/RowPool.h"
#include "engine/Engine.h"

namespace Platform::Core {

/// One line of the table: a first and a last column at its ends, and two or three between them.
class RecordRowItemView final : public Component {
public:
    void Build();
    /// `middleColumns` has the x of each cell but the first and the last.
    void Bind(const RecordCells& cells, const std::vector<float>& middleColumns, bool isStriped);

private:
    Ref<Label> first, last;
    std::array<Ref<Label>, 3> middle;
    Ref<Image> stripe;
};

/// The records' header row over their scrolling rows, whose columns it keeps under the header cells.
class RecordTable final : public Component {
public:
    static constexpr std::size_t initialPoolSize = 200;

    void Build();
    void UpdateCategoryHeaders(RecordTabType tab);
    void ShowRows(const std::vector<RecordCells>& records);
    ScrollView& List() const { return *scrollView; }

private:
    Ref<Node> header;
    Ref<ScrollView> scrollView;
    RowPool<RecordRowItemView> rowPool;
    std::vector<float> middleColumns;
};

} // namespace Platform::Core
