import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { amountReadouts, popupAmountOf } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const paying =
  (win) =>
  ({ payload }) => {
    payload.totalWin = payload.totalPayout = win;
  };

test("amounts far from play's: balance and wins with three decimals, wins cut to whole cents, bets in their shortest form", async (t) => {
  const game = await launch(t, "SL_TRAX", { before: (server) => (server.balance = 100) });
  await checkAmounts(
    game,
    {
      readouts: { ...amountReadouts, bet: "TotalBet/Value" },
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
        [0.01, "0.01"],
        [1000, "1000"],
      ],
      outcome: "plain win",
      paying,
      wins: [
        // Cut down to whole cents first.
        [0.001, "0.000"],
        [0.5, "0.500"],
        [250000, "250000.000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`TRAX-${name}.png`)),
  );
  assert.equal(await popupAmountOf(game, 250000, { outcome: "plain win", paying }), "250000.000");
});
