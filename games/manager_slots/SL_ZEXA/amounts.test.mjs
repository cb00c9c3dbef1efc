import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

test("the balance, the bet and the win read with two decimals, none grouped, inside their plates", async (t) => {
  const game = await launch(t, "SL_ZEXA", { before: (server) => (server.balance = 100) });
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
      // Twenty lines of each bet; the jackpots are so many bets.
      bets: [
        [0.01, "0.20"],
        [1000, "20000.00"],
      ],
      outcome: "line win",
      paying:
        (win) =>
        ({ payload }) => {
          payload.winAmount = win;
          for (const line of payload.lineWins) line.amount = win / payload.lineWins.length;
        },
      wins: [
        [0.001, "0.00"],
        [0.5, "0.50"],
        [250000, "250000.00"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`zexa-${name}.png`)),
  );
});
