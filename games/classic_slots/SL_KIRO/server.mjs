import { asTexts, money, range, transpose } from "../../../server/rules/index.mjs";

const [PIG, WILD, RED_SEVEN, BLUE_SEVEN, TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR, BLANK] = range(8);
const BARS = [TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR];
const SEVENS = [RED_SEVEN, BLUE_SEVEN];
const names = "Pig Wild RedSeven BlueSeven TripleBar DoubleBar SingleBar Blank".split(" ");
const groups = ["scatter", "wild", "seven", "seven", "bar", "bar", "bar", "blank"];
const bets = [0.5, 1, 2, 5];
/** Three of a kind on the line, as multiples of the bet; wilds stand in for all but the pig. */
const payouts = { [WILD]: 50, [RED_SEVEN]: 25, [BLUE_SEVEN]: 15, [TRIPLE_BAR]: 10, [DOUBLE_BAR]: 5, [SINGLE_BAR]: 3 };
const anySevens = 8;
const anyBars = 2;
/** By the number of pigs anywhere. */
const pigPays = { 3: 2, 4: 6, 5: 20 };
const weights = [1.6, 1.2, 3, 4, 6, 8, 10, 26];

function evaluate(line) {
  if (line.includes(PIG) || line.includes(BLANK)) return 0;
  const others = line.filter((symbol) => symbol !== WILD);
  if (others.length === 0) return payouts[WILD];
  if (others.every((symbol) => symbol === others[0])) return payouts[others[0]];
  if (others.every((symbol) => SEVENS.includes(symbol))) return anySevens;
  if (others.every((symbol) => BARS.includes(symbol))) return anyBars;
  return 0;
}

/** Columns of three, top first; the middle row is the line. */
function deal(random, bet, { line, pigs, times: paid }) {
  const any = () => random.weighted(weights);
  const columns = range(3).map((col) => [any(), line?.[col] ?? any(), any()]);
  if (pigs !== undefined) {
    for (const column of columns) for (let row = 0; row < 3; row++) if (column[row] === PIG) column[row] = BLANK;
    const cells = random.sample(range(9), pigs);
    for (const cell of cells) columns[cell % 3][Math.floor(cell / 3)] = PIG;
  }
  const middle = columns.map((column) => column[1]);
  const times = paid ?? evaluate(middle);
  const pigCells = range(9).filter((cell) => columns[cell % 3][Math.floor(cell / 3)] === PIG);
  const pigTimes = pigPays[Math.min(pigCells.length, 5)] ?? 0;
  return { columns, middle, lineWin: money(times * bet), pigCells, award: money(pigTimes * bet) };
}

const rigged = (line, pigs) => ({ rig: { line, pigs: pigs ?? 0 } });

export default {
  jackpots: true,

  outcomes: {
    loss: ({ lineWin, award }) => lineWin === 0 && award === 0,
    lines: rigged([TRIPLE_BAR, SINGLE_BAR, DOUBLE_BAR]),
    big: rigged([DOUBLE_BAR, WILD, DOUBLE_BAR]),
    mega: rigged([TRIPLE_BAR, TRIPLE_BAR, TRIPLE_BAR]),
    legendary: rigged([RED_SEVEN, RED_SEVEN, WILD]),
    scatter: { rig: { line: [BLANK, DOUBLE_BAR, TRIPLE_BAR], pigs: 3 } },
    "frameless win": rigged([SINGLE_BAR, SINGLE_BAR, SINGLE_BAR]),
  },
  quirks: {
    "blank middle": rigged([BLANK, BLANK, BLANK]),
    // A server whose rules pay a line across a blank: the blank is one of the line's matched cells.
    "line over a blank": { rig: { line: [TRIPLE_BAR, BLANK, TRIPLE_BAR], times: 2 } },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [[1, 1, 1]], bets, totalLines: 1 },
    features: {
      baseCoinValue: 1,
      scatter: { enabled: true, anyCountPayouts: { 3: 2, 4: 6, 5: 20 }, scatterSymbolId: PIG },
      anyBarsPayout: { payout: anyBars, enabled: true, groupName: "bar" },
      anySevensGroup: { enabled: true, groupName: "seven", redBlue7Payout: anySevens },
      wildSubstitution: { enabled: true, wildSymbolId: WILD, substituteAllExcept: [PIG] },
    },
    uiData: {
      paylines: {
        symbols: names.map((name, id) => ({ id, name, group: groups[id], payout: payouts[id] ?? 0, minMatch: 3 })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      const { columns, middle, lineWin, pigCells, award } = round;
      const winAmount = money(lineWin + award);
      session.pay(winAmount);
      const winningLines =
        lineWin > 0
          ? [
              {
                lineIndex: 0,
                symbolId: middle.find((symbol) => symbol !== WILD) ?? WILD,
                matchedPositions: range(3).map((col) => ({ row: 1, col })),
                payout: lineWin,
              },
            ]
          : [];
      const scatter = {
        triggered: award > 0,
        scatterCount: pigCells.length,
        positions: award > 0 ? pigCells.map((cell) => [Math.floor(cell / 3), cell % 3]) : [],
        award,
      };
      return {
        id: "spinResult",
        success: true,
        matrix: asTexts(transpose(columns)),
        player: session.player,
        payload: { winAmount, totalWin: winAmount, grandTotalWin: winAmount, winningLines, features: { scatter } },
      };
    },
  },
};
