import { checkAmounts } from "../../../kit/slot_client/player.mjs";
import { farBalances, launch, test } from "../../../tests/support/game.mjs";

// Every amount of the readouts is cut, never rounded, to three decimals, without grouping or trailing zeros; the
// pools alone are money, rounded to the cent and grouped.
test("the readouts cut each amount to three decimals without grouping, at the widths a purse can reach", async (t) => {
  const bets = [
    [0.01, "TOTAL PAY 0.3"],
    [1000, "TOTAL PAY 30000"],
  ];
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 1000000;
      server.fault("game:init", { edit: (init) => (init.bets = bets.map(([bet]) => bet)) });
    },
  });
  await checkAmounts(
    game,
    {
      readouts: { balancePrefix: "BALANCE:  ", win: "WinReadout/Won/Win", portraitWin: "", bet: "Bet" },
      balances: [
        ...farBalances.plain,
        // Past ten million a thousandth is finer than a double's step once the amount is scaled for the cut; the
        // widest last, to stand in the pictures.
        [34196181.488, "34196181.488"],
        [68107305.578, "68107305.578"],
      ],
      jackpots: {
        gameId: "SL-VUNO",
        values: { grandJackpot: "9999999.99" },
        readout: "Jackpots/grand/Pool/Value",
        texts: ["$9,999,999.99"],
      },
      bets,
      betsAtLaunch: true,
      outcome: "one line",
      // One line's win of this much, the whole of the round's.
      paying:
        (amount) =>
        ({ payload }) => {
          payload.lineWins.splice(1);
          payload.lineWins[0].winAmount = amount;
          payload.lineWins[0].wildMultiplier = 1;
          delete payload.lineWins[0].wildDetails;
          payload.winAmount = payload.totalWin = amount;
        },
      wins: [
        [0.001, "0.001"],
        [0.5, "0.5"],
        [250000, "250000"],
      ],
    },
    (game, name) => game.screenshot(t.shot(`wide-${name}.png`)),
  );
});
