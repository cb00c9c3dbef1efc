import {
  linkScenarios,
  countedWinScenario,
  lossBalanceScenario,
  roundScenarios,
} from "../../../kit/slot_manager/scenarios.mjs";

roundScenarios("SL_QERN", {
  reelCount: 3,
  lineAmounts: ["1.40", "3.00"],
  winningCell: (row, col) => `Win${row}${col}`,
  sent: null,
});
linkScenarios("SL_QERN");
countedWinScenario("SL_QERN", { win: "one line" });
lossBalanceScenario("SL_QERN", { leavesStake: true });
