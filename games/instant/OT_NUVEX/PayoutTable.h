#pragma once

#include "Messages.h"

namespace Platform::Games::OT_NUVEX {

/// What each number of like cubes pays at the current risk and bet.
class PayoutTable : public Component {
public:
    static PayoutTable& Build(Node& parent, const Place& place);

    /// One row for each multiplier, as far as there are rows.
    void Show(int firstCount, const std::vector<double>& multipliers, double bet);
    /// Nothing happens for a count without a row.
    void Highlight(int count);
    void ClearHighlights();

private:
    struct PayoutRow {
        Ref<Node> node, highlight;
        Ref<Label> label;
    };
    std::vector<PayoutRow> rows;
    int firstCount = 0;
};

} // namespace Platform::Games::OT_NUVEX
