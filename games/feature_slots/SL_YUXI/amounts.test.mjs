import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { farBalances, launch, test } from "../../../tests/support/game.mjs";

// Every amount has at most three decimals, without trailing zeros or grouping; the pools are the server's own texts
// behind a "$".
test("the readouts write at most three decimals and no grouping, from a cent to a hundred million", async (t) => {
  /** Coin bets, of the total stakes 0.01 and 1000 at the divisor of 25. */
  const bets = [
    [0.0004, "0.01"],
    [40, "1000"],
  ];
  const game = await launch(t, "SL_YUXI", {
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
      // A tier the sync leaves out reads nothing, as an empty one does.
      jackpots: {
        values: { grandJackpot: "9999999.99", miniJackpot: "" },
        texts: ["$9999999.99", "$0.00", "$0.00", "$0.00"],
      },
      bets,
      betsAtLaunch: true,
      outcome: "ways win",
      paying:
        (win) =>
        ({ payload }) =>
          Object.assign(payload, { winAmount: win, totalWin: win }),
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`wide-${name}.png`)),
  );
});
