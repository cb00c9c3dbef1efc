import { amountReadouts, popupAmountOf } from "../../../kit/line_slot/player.mjs";
import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const paying =
  (win) =>
  ({ payload }) => {
    payload.winAmount = win;
  };

test("amounts far from play's: balance and wins with three decimals, bets in their shortest form", async (t) => {
  const game = await launch(t, "SL_QOJE", { before: (server) => (server.balance = 100) });
  await checkAmounts(
    game,
    {
      readouts: {
        ...amountReadouts,
        bet: ["LineBet/Value", "TotalBet/Value", "LineMarkers/0/Bet"],
      },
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
        [0.01, "0.01", "0.15", "0.01"],
        [1000, "1000", "15000", "1000"],
      ],
      outcome: "one line",
      paying,
      wins: [
        [0.001, "0.001"],
        [0.5, "0.500"],
        [250000, "250000.000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`qoje-${name}.png`)),
  );
  assert.equal(await popupAmountOf(game, 250000, { outcome: "one line", paying }), "250000.000");
  assert.equal(await game.text("BottomBar"), "YOU WON: 250000.000");
});
