#pragma once

#include "core/services/Common.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace Platform::Core {

/// The rows of a list, reused from one answer to the next. `Row` is a component with a `Build()` that makes its look
/// in its own node; the container owns the rows.
///
///     rows = {list.Content(), "RecordRow_{}"};
///     rows.Show(records, [](RecordRow& row, const Record& record) { row.Bind(record); });
template <class Row> class RowPool {
public:
    RowPool() = default;
    /// `nameFormat` takes each row's number, which counts from `firstNumber`.
    RowPool(Node& container, std::string nameFormat, int firstNumber = 1)
        : container(container), nameFormat(std::move(nameFormat)), firstNumber(firstNumber) {}

    /// Makes hidden rows until there are `count`.
    void Reserve(std::size_t count) {
        while (rows.size() < count) {
            const std::string name = fmt::format(fmt::runtime(nameFormat), firstNumber + int(rows.size()));
            Node& node = container->Build(name, [](Node& row) { row.Add<Row>().Build(); }, false);
            rows.emplace_back(node.Require<Row>());
        }
    }

    /// Shows one row for each item and hides the rest. `bind` takes the row, the item and, if it likes, the index.
    template <class Items, class Bind> void Show(Items&& items, Bind bind) {
        Reserve(items.size());
        for (std::size_t index = 0; index < rows.size(); index++) {
            Row& row = *rows[index];
            row.GetNode().SetActive(index < items.size());
            if (index >= items.size()) continue;
            if constexpr (requires { bind(row, items[index], 0); }) bind(row, items[index], int(index));
            else bind(row, items[index]);
        }
    }

    /// Destroys the rows beyond the first `count`.
    void Truncate(std::size_t count) {
        for (; rows.size() > count; rows.pop_back()) rows.back()->GetNode().Destroy();
    }

    /// All of them, hidden ones too.
    const std::vector<Ref<Row>>& Rows() const { return rows; }

private:
    Ref<Node> container;
    std::string nameFormat;
    int firstNumber = 1;
    std::vector<Ref<Row>> rows;
};

} // namespace Platform::Core
