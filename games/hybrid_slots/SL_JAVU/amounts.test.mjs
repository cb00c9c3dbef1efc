import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { launch, test } from "../../../tests/support/game.mjs";

// The balance and the stake have two to four decimals and no grouping; the win the digits that the server wrote it
// with; the pools are money with grouping.
test("the readouts keep their decimals and grouping from a cent to a hundred million", async (t) => {
  /** Line bets, of the total stakes 0.01 and 1000 at the divisor of 25. */
  const bets = [
    [0.0004, "TOTAL PAY 0.01"],
    [40, "TOTAL PAY 1000.00"],
  ];
  const game = await launch(t, "SL_JAVU", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = bets.map(([bet]) => bet)), times: 1 });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: { balancePrefix: "BALANCE:  ", win: "Won/Win", portraitWin: "", bet: "BetControls/Bet" },
      balances: [
        [0, "0.00"],
        [0.01, "0.01"],
        [0.005, "0.005"],
        [999.995, "999.995"],
        [1000, "1000.00"],
        [12345.678, "12345.678"],
        [1234567.89, "1234567.89"],
        [100000000, "100000000.00"],
      ],
      jackpots: {
        gameId: "SL-JAVU",
        values: { grandJackpot: "9999999.99" },
        readout: "Jackpots/grand/Pool",
        texts: ["GRAND", "$9,999,999.99"],
      },
      bets,
      betsAtLaunch: true,
      outcome: "lines",
      paying:
        (win) =>
        ({ payload }) =>
          Object.assign(payload, { spinWin: win, totalWin: win, grandTotalWin: 0 }),
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`wide-${name}.png`)),
  );
});
