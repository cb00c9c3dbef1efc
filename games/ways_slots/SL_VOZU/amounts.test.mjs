import { checkAmounts, settleWin } from "../../../kit/slot_client/player.mjs";
import { assert, farBalances, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";

// Every amount has at most three decimals, without trailing zeros or grouping; the pools are the server's own texts
// behind a "$".
test("the readouts write at most three decimals and no grouping, from a cent to a hundred million", async (t) => {
  /** Coin bets, of the total stakes 0.01 and 1000 at the divisor of 25. */
  const bets = [
    [0.0004, "0.01"],
    [40, "1000"],
  ];
  const game = await launch(t, "SL_VOZU", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = bets.map(([bet]) => bet)), times: 1 });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: { win: "WinReadout/Win" },
      balances: farBalances.plain,
      jackpots: {
        values: { grandJackpot: "9999999.99", majorJackpot: "$12.50", miniJackpot: "" },
        texts: ["$9999999.99", "$12.50", "$0.00", "$0.00"],
      },
      bets,
      betsAtLaunch: true,
      outcome: "one way",
      paying:
        (win) =>
        ({ payload }) =>
          Object.assign(payload, { winAmount: win, grandTotalWin: win }),
      // The big win's popup ends its count on the amount in the same form.
      settle: async (game, win) => {
        if (win === 250000)
          await game.until(async () => (await game.text("UniversalWinPopup/Amount")) === "250000", {
            within: 15,
            every: 0.1,
          });
        await settleWin(game);
      },
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`wide-${name}.png`)),
  );
  // The portrait bar names the win and the stake in their lines.
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.deepEqual(
    [await game.text("WinReadout/Win"), await game.text("Bet"), await game.text("Balance")],
    ["WIN 250000", "TOTAL PAY : 0.01", "BALANCE : 100000000"],
  );
});
