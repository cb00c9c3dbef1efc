import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

test("the balance and win read with two decimals, the bet as it is, none grouped, inside their plates", async (t) => {
  const game = await launch(t, "SL_WERN", { before: (server) => (server.balance = 100) });
  await checkAmounts(
    game,
    {
      readouts: { balance: "Balance/Value", balancePrefix: "", win: "Won/Win", portraitWin: "" },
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
      // Ten lines of each bet.
      bets: [
        [0.01, "0.1"],
        [1000, "10000"],
      ],
      outcome: "one line",
      paying:
        (win) =>
        ({ payload }) => {
          payload.totalWin = win;
          for (const line of payload.winningLines) line.payout = win / payload.winningLines.length;
        },
      wins: [
        [0.001, "0.00"],
        [0.5, "0.50"],
        [250000, "250000.00"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`wern-${name}.png`)),
  );
});
