import { asTexts, cellsOf, lineWins, range, spinReels, sum, withoutParts } from "../../../server/rules/index.mjs";

const VIRUS = 0;
const MEDICAL_KIT = 1;
/** What each exploding symbol turns its neighbours into. It stays itself, and is wild too. */
const wildOf = { [VIRUS]: 9, [MEDICAL_KIT]: 10 };
const wilds = [VIRUS, MEDICAL_KIT, ...Object.values(wildOf)];
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
const lines = "11111 00000 22222 01210 21012 10001 12221 00122 22100 12101"
  .split(" ")
  .map((rows) => [...rows].map(Number));
const weights = [0.16, 0.16, 7, 9, 11, 14, 17, 20, 22];
const wildPays = [20, 80, 300];
const multipliers = [
  wildPays,
  wildPays,
  [20, 80, 300],
  [16, 60, 200],
  [12, 40, 140],
  [8, 24, 80],
  [6, 20, 60],
  [4, 16, 40],
  [4, 12, 30],
  wildPays,
  wildPays,
];
const pays = Object.fromEntries(multipliers.map(([three, four, five], id) => [id, { 3: three, 4: four, 5: five }]));

/** Turns the cells around each exploding symbol into wilds, in place. */
function explode(grid) {
  const ordinary = range(7, 2);
  return cellsOf(grid, VIRUS, MEDICAL_KIT).map((trigger, index) => {
    const symbolId = grid[trigger.row][trigger.col];
    const explodedPositions = cellsOf(grid, ...ordinary)
      .filter(({ row, col }) => Math.abs(row - trigger.row) <= 1 && Math.abs(col - trigger.col) <= 1)
      .map((cell) => ({ ...cell, originalSymbolId: grid[cell.row][cell.col] }));
    for (const { row, col } of explodedPositions) grid[row][col] = wildOf[symbolId];
    return { index, triggerPosition: { ...trigger, symbolId }, explodedPositions };
  });
}

function deal(random, bet, rig) {
  const grid = structuredClone(rig.grid) ?? spinReels(random, { rows: 3, cols: 5, weights });
  const explosions = explode(grid);
  const wins = lineWins(grid, { lines, pays, wilds, bet });
  return { grid, explosions, wins, win: sum(wins, ({ win }) => win) };
}

const gridOf = (text) => ({ rig: { grid: text.split(" ").map((row) => [...row].map(Number)) } });
const twoLines = gridOf("44478 22286 35637");
const edited = (edit) => ({ ...twoLines, edit });
const lonelyVirus = gridOf("23450 45678 67823");

export default {
  jackpots: true,

  outcomes: {
    loss: ({ win, explosions }) => win === 0 && explosions.length === 0,
    "one line": ({ wins, explosions }) => wins.length === 1 && wins[0].count < 5 && explosions.length === 0,
    "lines sharing cells": gridOf("33378 56382 72465"),
    virus: gridOf("23456 45078 67823"),
    "medical kit": gridOf("23456 45678 61823"),
    "both explosions": gridOf("03456 45678 67821"),
    "explosion without a win": lonelyVirus,
    "all-wild line": gridOf("23456 40618 67823"),
    "five of a kind": gridOf("23678 44444 67823"),
  },
  quirks: {
    "two lines": edited(({ payload }) => (payload.winAmount = 5)),
    "invalid trigger": {
      ...lonelyVirus,
      edit: ({ payload }) => (payload.wildExplosions.explosions[0].triggerPosition.symbolId = 2),
    },
    "non-numeric cell": edited(({ matrix }) => (matrix[0][1] = "brain")),
    "out of range": edited(({ matrix, payload }) => {
      matrix[2] = ["99", "-1", "5", "3", "4", "4"];
      payload.lineWins[0].lineIndex = 10;
      payload.lineWins[1].matchedPositions.push({ row: 7, col: -1 }, { row: 2, col: 0 });
      const explosions = [{ triggerPosition: { row: 3, col: 0 }, explodedPositions: [{ row: 0, col: 9 }] }, {}];
      payload.wildExplosions = { triggered: true, explosions };
    }),
    ...withoutParts(twoLines),
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: { wildExplosion: { enabled: true, symbols: [VIRUS, MEDICAL_KIT] } },
    uiData: { paylines: { symbols: multipliers.map((multiplier, id) => ({ id, multiplier })) } },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet * lines.length);
      const { grid, explosions, wins, win } = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(win);
      const payload = {
        winAmount: win,
        lineWins: wins.map((each) => ({ lineIndex: each.line, matchedPositions: each.cells, winInCash: each.win })),
        wildExplosions: { triggered: explosions.length > 0, explosions },
        fiveOfAKind: wins.some(({ count }) => count === 5),
      };
      return { id: "ResultData", success: true, matrix: asTexts(grid), payload, player: session.player };
    },
  },
};
