import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

test("the balance and win read with two decimals, the bet with up to three, none grouped, inside their plates", async (t) => {
  const game = await launch(t, "SL_KOJY", { before: (server) => (server.balance = 100) });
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
      jackpots: {
        values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
        texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
      },
      // Twenty-five lines of each bet.
      bets: [
        [0.01, "0.25"],
        [1000, "25000"],
      ],
      outcome: "one line",
      paying:
        (win) =>
        ({ payload }) => {
          payload.winAmount = payload.grandTotalWin = win;
          for (const line of payload.lineWins) line.winInCash = line.payout = win / payload.lineWins.length;
        },
      wins: [
        [0.001, "0.00"],
        [0.5, "0.50"],
        [250000, "250000.00"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`kojy-${name}.png`)),
  );
});
