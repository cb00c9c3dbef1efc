import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

test("amounts at rest read with every decimal they have, none grouped, inside their plates", async (t) => {
  const game = await launch(t, "SL_QEJU", { before: (server) => (server.balance = 100) });
  await checkAmounts(
    game,
    {
      readouts: { balance: "Balance/Value", balancePrefix: "", win: "Won/Win", portraitWin: "" },
      balances: [
        [0, "0"],
        [0.01, "0.01"],
        [0.005, "0.005"],
        [999.995, "999.995"],
        [1000, "1000"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.89"],
        [100000000, "100000000"],
      ],
      // The bet is the whole stake, and an init leaves the second of the bets in place.
      betIndex: 1,
      bets: [
        [1000, "1000"],
        [0.01, "0.01"],
      ],
      outcome: "small line",
      paying:
        (win) =>
        ({ payload }) => {
          payload.win = payload.totalWin = win;
          for (const line of payload.winningCombinations) line.payout = win / payload.winningCombinations.length;
        },
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`qeju-${name}.png`)),
  );
});
