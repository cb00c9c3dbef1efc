import { asTexts, spinReels } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins } from "../../../server/rules/wins.mjs";

const bets = [0.1, 0.2, 0.5, 1, 2];
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
const lineCount = lines.length;
const ids = { wild: 0, bar: 2, doubleBar: 3, tripleBar: 4, cherry: 5, wheel: 8 };
const bars = [ids.bar, ids.doubleBar, ids.tripleBar];
const anyBarPays = 5;
// The last segment is "NO \nBONUS", which the server's list leaves out.
const multipliers = [2, 3, 5, 10, 25, 8, 15];
const noBonus = multipliers.length;
const wheelWeights = [20, 16, 12, 8, 3, 10, 6, 25];

// Line pays in line bets, for three, two and one of a kind from the left (cherries pay from one).
const symbols = [
  { name: "Wild", weight: 4, multiplier: [0, 0, 0], description: "The mask stands in for every symbol but the wheel." },
  { name: "Bell", weight: 8, multiplier: [20, 0, 0] },
  { name: "Bar", weight: 14, multiplier: [10, 0, 0] },
  { name: "Double Bar", weight: 11, multiplier: [15, 0, 0] },
  { name: "Triple Bar", weight: 9, multiplier: [25, 0, 0] },
  { name: "Cherry", weight: 14, multiplier: [12, 4, 1] },
  { name: "Red Seven", weight: 5, multiplier: [60, 0, 0] },
  { name: "Blue Seven", weight: 6, multiplier: [40, 0, 0] },
  { name: "Wheel", weight: 5, multiplier: [0, 0, 0], description: "On the third reel it can start the prize wheel." },
];
const weights = symbols.map(({ weight }) => weight);
const pays = Object.fromEntries(
  symbols.map(({ multiplier: [three, two, one] }, id) => [
    id,
    Object.fromEntries(
      [
        [3, three],
        [2, two],
        [1, one],
      ].filter(([, pay]) => pay > 0),
    ),
  ]),
);

/** A line of three bars of mixed kinds pays `anyBarPays` line bets, where it pays nothing else. */
function anyBarWins(grid, bet, paid) {
  return lines.flatMap((rows, line) => {
    const shown = rows.map((row, col) => grid[row][col]);
    if (paid.has(line) || !shown.every((id) => bars.includes(id))) return [];
    return [{ line, symbol: ids.bar, count: 3, win: money(anyBarPays * bet) }];
  });
}

/**
 * The rig: `grid`, `line` ([line, id]: that line shows three of id), `times` (an exact win in total bets, on line 1 of
 * bells), `wheel` (the segment the wheel stops at, which starts it), `prize` (the wheel's amount in its place).
 */
function deal(random, bet, rig) {
  const grid = rig.grid ? rig.grid.map((row) => [...row]) : spinReels(random, { rows: 3, cols: 3, weights });
  if (rig.times !== undefined) rig = { ...rig, line: [0, 1] };
  if (rig.line) lines[rig.line[0]].forEach((row, col) => (grid[row][col] = rig.line[1]));
  if (rig.wheel !== undefined) grid[2][2] = ids.wheel;
  else if (rig.wheel === undefined && rig.noWheel) for (const row of grid) if (row[2] === ids.wheel) row[2] = ids.bar;
  const lineWon = lineWins(grid, { lines, pays, wilds: [ids.wild], bet });
  const wins = [...lineWon, ...anyBarWins(grid, bet, new Set(lineWon.map(({ line }) => line)))];
  const totalBet = bet * lineCount;
  const win = rig.times !== undefined ? money(rig.times * totalBet) : sum(wins, ({ win }) => win);
  const onThird = grid.some((row) => row[2] === ids.wheel);
  const triggered = rig.wheel !== undefined || (onThird && random.chance(1 / 3));
  const wheelIndex = triggered ? (rig.wheel ?? random.weighted(wheelWeights)) : null;
  const prize = !triggered
    ? 0
    : (rig.prize ?? (wheelIndex === noBonus ? 0 : money(multipliers[wheelIndex] * totalBet)));
  return { grid, wins, win, triggered, wheelIndex, prize, times: win / totalBet };
}

const plain = (round) => !round.triggered;
const exactly = (times) => ({ rig: { times, noWheel: true }, when: plain });

export default {
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.times < 2,
    "any bars": {
      rig: {
        grid: [
          [5, 6, 7],
          [2, 3, 4],
          [6, 7, 6],
        ],
        noWheel: true,
      },
      when: plain,
    },
    "just under tier one": exactly(1.99),
    "tier one": exactly(2),
    "tier two": exactly(5),
    "tier three": exactly(10),
    "wheel prize": { rig: { wheel: 4, prize: 12.5 }, when: (round) => round.triggered },
    "no bonus": { rig: { wheel: noBonus }, when: (round) => round.triggered },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    features: {
      wheelBonus: {
        isEnabled: true,
        triggerReel: 3,
        triggerSymbolId: ids.wheel,
        triggerSymbolName: "Wheel",
        spinsAwarded: 1,
        description: "The wheel on the third reel may start the prize wheel.",
        multipliers,
        multiplierProbs: wheelWeights.slice(0, multipliers.length).map((weight) => weight / 100),
      },
      wildMultiplier: { isEnabled: false, rules: [] },
      specialWins: {
        anyBar: { description: "Any three bars on a line", pay: anyBarPays },
        cherry: { description: "Cherries from the left", multiplier: symbols[ids.cherry].multiplier },
        wildCherry: { description: "A wild beside cherries counts as one" },
      },
    },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, multiplier, description = "" }, id) => ({ id, name, multiplier, description })),
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(money(bet * lineCount));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(money(round.win + round.prize));
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          wins: round.wins.map(({ line, symbol, count, win }) => ({
            line,
            symbols: Array(count).fill(symbols[symbol].name),
            winAmount: win,
          })),
          bonusResult: {
            isBonusTriggered: round.triggered,
            bonusPositions: [],
            wheelIndex: round.wheelIndex,
            bonuseWinAmount: round.prize,
          },
        },
        player: session.player,
      };
    },
  },
};
