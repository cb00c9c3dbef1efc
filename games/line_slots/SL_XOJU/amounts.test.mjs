import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { amountReadouts } from "../../../kit/line_slot/player.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

const paying =
  (win) =>
  ({ payload }) => {
    payload.winAmount = win;
  };

test("amounts far from play's: the balance with two decimals, wins counted up to at most two and bets in their shortest form", async (t) => {
  const game = await launch(t, "SL_XOJU", { before: (server) => (server.balance = 100) });
  await checkAmounts(
    game,
    {
      readouts: { ...amountReadouts, bet: ["LineBet/Value", "TotalBet/Value"] },
      balances: [
        [0, "0.00"],
        [0.01, "0.01"],
        [0.005, "0.01"],
        [999.995, "1000.00"],
        [1000, "1000.00"],
        [12345.678, "12345.68"],
        [1234567.89, "1234567.89"],
        [100000000, "100000000.00"],
      ],
      bets: [
        [0.01, "0.01", "0.05"],
        [1000, "1000", "5000"],
      ],
      outcome: "one line",
      paying,
      wins: [
        [0.001, "0"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`XOJU-${name}.png`)),
  );
});
