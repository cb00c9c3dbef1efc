#pragma once

#include "kit/Kit.h"

namespace Kit::Keno {

/// A pay table's headings and rows, each a number of hits and an amount, laid out down a panel. The panel owns the
/// labels; this is a set of handles.
class PayRows {
public:
    struct Line {
        Ref<Label> hits, amount;
    };

    PayRows() = default;
    PayRows(Node& panel, int count, float fontSize);

    int Count() const { return int(lines.size()); }
    /// Null when there is no such row.
    const Line* Find(int row) const { return row >= 0 && row < Count() ? &lines[std::size_t(row)] : nullptr; }
    /// The middle of a row in the panel; row -1 is the headings.
    Vec2 PlaceOf(int row) const { return {0, top - pitch * float(row)}; }
    /// Skips a row that is not there.
    void Show(int row, int hits, std::string_view amount) const;
    void Clear() const;

private:
    std::vector<Line> lines;
    float top = 0;
    float pitch = 0;
};

} // namespace Kit::Keno
