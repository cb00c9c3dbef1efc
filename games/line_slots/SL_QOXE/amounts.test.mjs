import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { amountReadouts, popupAmountOf } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const paying =
  (win) =>
  ({ payload }) => {
    payload.winAmount = win;
  };

test("amounts far from play's: balance and wins with three decimals, bets in their shortest form", async (t) => {
  const game = await launch(t, "SL_QOXE", { before: (server) => (server.balance = 100) });
  await checkAmounts(
    game,
    {
      readouts: { ...amountReadouts, bet: ["LineBet/Value", "TotalBet/Value"] },
      balances: [
        [0, "0.000"],
        [0.01, "0.010"],
        [0.005, "0.005"],
        [999.995, "999.995"],
        [1000, "1000.000"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.890"],
        [100000000, "100000000.000"],
      ],
      bets: [
        [0.01, "0.01", "0.2"],
        [1000, "1000", "20000"],
      ],
      outcome: "one line",
      paying,
      wins: [
        [0.001, "0.001"],
        [0.5, "0.500"],
        [250000, "250000.000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`qoxe-${name}.png`)),
  );
  assert.equal(await popupAmountOf(game, 250000, { outcome: "one line", paying }), "250000.000");
});
