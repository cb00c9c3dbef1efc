import {
  linkScenarios,
  countedWinScenario,
  lossBalanceScenario,
  roundScenarios,
} from "../../../kit/slot_manager/scenarios.mjs";

roundScenarios("SL_FUVI", {
  reelCount: 5,
  lineAmounts: ["2.00", "1.20"],
  winningCell: (row, col) => `Frame${row}${col}`,
});
linkScenarios("SL_FUVI");
countedWinScenario("SL_FUVI", { win: "one line" });
lossBalanceScenario("SL_FUVI", { leavesStake: true });
