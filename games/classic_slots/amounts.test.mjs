import { checkAmounts } from "../../kit/slot_client/player.mjs";
import { launch, test } from "../../tests/support/game.mjs";

/** The round that each game's win is forced on, and how its answer carries that win. */
const drumPaying =
  (win) =>
  ({ payload }) => {
    payload.winAmount = payload.totalWin = payload.grandTotalWin = win;
    for (const line of payload.winningLines) line.payout = win;
  };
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
};

for (const [code, { outcome, paying }] of Object.entries(ROUNDS)) {
  test(`${code}: amounts far from the tours' read with up to three decimals, no grouping, inside their plates`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkAmounts(
      game,
      {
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
        jackpots: {
          values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
          texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
        },
        bets: [
          [0.01, "0.01"],
          [1000, "1000"],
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

// The five-reel classics of one line win paid across the line's cells: forty and fifteen lines.
for (const { code, bets } of [
  {
    code: "SL_WUXA",
    bets: [
      [0.01, "0.4"],
      [1000, "40000"],
    ],
  },
  {
    code: "SL_YEBU",
    bets: [
      [0.01, "0.15"],
      [1000, "15000"],
    ],
  },
]) {
  test(`${code}: amounts far from the tours' read with up to three decimals, no grouping, inside their plates`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await checkAmounts(
      game,
      {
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
        jackpots: {
          values: { grandJackpot: "9999999.99", majorJackpot: "", minorJackpot: "$1000", miniJackpot: "0.01" },
          texts: ["$9999999.99", "$0.00", "$1000", "$0.01"],
        },
        // The stake of all the lines at each bet.
        bets,
        outcome: "one line",
        paying:
          (win) =>
          ({ payload }) => {
            payload.winAmount = win;
            for (const line of payload.lineWins) line.payout = win / payload.lineWins.length;
          },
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
