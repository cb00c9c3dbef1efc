import { checkAmounts } from "../../kit/slot_client/player.mjs";
import { farBalances, launch, test } from "../../tests/support/game.mjs";

const drumPaying =
  (win) =>
  ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.grandTotalWin = win;
    for (const line of payload.winningLines) line.payout = win;
  };
const acrossTheLine =
  (win) =>
  ({ payload }) => {
    payload.winAmount = win;
    for (const line of payload.lineWins) line.payout = win / payload.lineWins.length;
  };
/**
 * The round that each game's win is forced on, how its answer carries that win, and its stake at the least and the
 * most bet (the bet itself where it has one line).
 */
const ROUNDS = {
  SL_KIRO: { outcome: "lines", paying: drumPaying },
  SL_TIKO: { outcome: "lines", paying: drumPaying },
  SL_QADO: {
    outcome: "line win",
    paying:
      (win) =>
      ({ payload }) => {
        payload.winAmount = payload.grandTotalWin = win;
        for (const line of payload.lineWins) line.totalWin = win;
      },
  },
  SL_NOXA: {
    outcome: "line win",
    paying:
      (win) =>
      ({ payload }) => {
        payload.totalWin = payload.winAmount = payload.grandTotalWin = win;
        for (const line of payload.winningLines) line.winAmount = line.payout = win;
      },
  },
  // The five-reel classics of one line win paid across the line's cells: the stake of forty and fifteen lines.
  SL_WUXA: { outcome: "one line", paying: acrossTheLine, bets: ["0.4", "40000"] },
  SL_YEBU: { outcome: "one line", paying: acrossTheLine, bets: ["0.15", "15000"] },
};

for (const [code, { outcome, paying, bets: [least, most] = ["0.01", "1000"] }] of Object.entries(ROUNDS)) {
  test(`${code}: amounts far from the tours' read with up to three decimals, no grouping, inside their plates`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkAmounts(
      game,
      {
        balances: farBalances.plain,
        jackpots: {
          values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
          texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
        },
        bets: [
          [0.01, least],
          [1000, most],
        ],
        outcome,
        paying,
        wins: [
          [0.001, "0.001"],
          [0.5, "0.5"],
          [250000, "250000"],
        ],
      },
      (game, name) => game.screenshot(t.shot(`${code}-${name}.png`)),
    );
  });
}
