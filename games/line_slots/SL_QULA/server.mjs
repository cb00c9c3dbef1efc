import { asTexts, range, spinReels, sprinkle } from "../../../server/rules/grid.mjs";
import { answerGambleOffer, paytableOf, tierOutcomes } from "../../../server/rules/lineSlot.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins, payLines } from "../../../server/rules/wins.mjs";

const lineCount = 10;
const bets = [0.1, 0.2, 0.5, 1, 2];
const tiers = [5, 10, 15];
const ids = { seven: 5, bar: 6, wild: 7 };
const lines = payLines(lineCount);
/** The boards of a flare: the one that starts it and the special spins after it. */
const flareBoards = 4;
/** The reels that a wild holds in a flare. */
const holdingReels = [1, 2, 3];

const symbols = [
  { name: "Amethyst", weight: 16, pays: [40, 10, 4] },
  { name: "Sapphire", weight: 15, pays: [50, 12, 5] },
  { name: "Topaz", weight: 14, pays: [60, 15, 6] },
  { name: "Emerald", weight: 12, pays: [80, 20, 8] },
  { name: "Citrine", weight: 11, pays: [100, 25, 10] },
  { name: "Seven", weight: 7, pays: [250, 60, 20] },
  { name: "Bar", weight: 8, pays: [150, 40, 12] },
  {
    name: "Wild",
    weight: 3,
    description: "The star stands in for every symbol. In the flare it turns reels 2, 3 and 4 wild to the end.",
  },
];
const pays = Object.fromEntries(
  symbols.flatMap(({ pays: list }, id) => (list ? [[id, { 5: list[0], 4: list[1], 3: list[2] }]] : [])),
);
const wilds = [ids.wild];
const mirroredLines = lines.map((line) => [...line].reverse());

/** The wins of a grid, both ways: a run from the right that is not the whole line reads "RTL". */
function winsOf(grid, bet, held) {
  const played = grid.map((row) => row.map((id, col) => (held.includes(col) ? ids.wild : id)));
  const fromLeft = lineWins(played, { lines, pays, wilds, bet }).map(({ line, count, win }) => ({
    line,
    positions: range(count),
    amount: win,
    direction: "LTR",
  }));
  const mirrored = played.map((row) => [...row].reverse());
  const fromRight = lineWins(mirrored, { lines: mirroredLines, pays, wilds, bet })
    .filter(({ count }) => count < 5)
    .map(({ line, count, win }) => ({
      line,
      positions: range(count).map((at) => 4 - at),
      amount: win,
      direction: "RTL",
    }));
  return [...fromLeft, ...fromRight];
}

function boardOf(grid, bet, held) {
  const wins = winsOf(grid, bet, held);
  return { grid, wins, win: money(sum(wins.map(({ amount }) => amount))) };
}

const weightsOf = (factor) => symbols.map(({ weight }, id) => (id === ids.wild ? weight * factor : weight));

/**
 * The rig: `grid`; `show`, how many reels must show each id; `wilds`, a factor on the wild's weight; `stack`, the
 * symbol of all three middle cells; `flare`, to start one; `flareWild`, a reel that a wild lands on in its first
 * special spin. Sevens on reels 1, 3 and 5 start a flare too.
 */
function deal(random, bet, rig) {
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights: weightsOf(rig.wilds ?? 1) });
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);
  if (rig.stack !== undefined) grid.forEach((row) => (row[2] = rig.stack));
  if (rig.flare) for (const col of [0, 2, 4]) grid[random.int(0, 2)][col] = ids.seven;
  const totalBet = money(bet * lineCount);
  const flare = [0, 2, 4].every((col) => grid.some((row) => row[col] === ids.seven));
  if (!flare) {
    const board = boardOf(grid, bet, []);
    return { ...board, boards: [], times: board.win / totalBet, stack: rig.stack };
  }
  const boards = [];
  let held = [];
  for (let index = 0; index < flareBoards; index++) {
    const shown = index === 0 ? grid : spinReels(random, { rows: 3, cols: 5, weights: weightsOf(3) });
    if (index === 1 && rig.flareWild !== undefined) shown[random.int(0, 2)][rig.flareWild] = ids.wild;
    held = [
      ...held,
      ...holdingReels.filter((col) => !held.includes(col) && shown.some((row) => row[col] === ids.wild)),
    ];
    boards.push(boardOf(shown, bet, held));
  }
  const win = money(sum(boards.map((board) => board.win)));
  return { ...boards[0], boards, win, times: win / totalBet };
}

const plain = (round) => round.boards.length === 0;
const small = (round) => plain(round) && round.times < tiers[0];
const withFate = (fate) => ({ rig: { fate }, when: (round) => small(round) && round.wins.length === 1 });
const payloadOf = ({ win, wins }) => ({ winAmount: win, wins });

export default {
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => small(round) && round.wins.length === 1 && round.wins[0].direction === "LTR",
    "two lines": (round) => small(round) && round.wins.length === 2,
    "four lines": { rig: { wilds: 3 }, when: (round) => small(round) && round.wins.length >= 4 },
    "right to left": (round) => small(round) && round.wins.some(({ direction }) => direction === "RTL"),
    ...tierOutcomes(tiers, plain),
    "middle stack": { rig: { stack: ids.seven }, when: (round) => small(round) && round.win > 0 },
    "middle stack of bars": { rig: { stack: ids.bar }, when: (round) => small(round) && round.win > 0 },
    flare: { rig: { flare: true }, when: (round) => round.boards.length > 0 },
    "flare with a wild reel": { rig: { flare: true, flareWild: 2 }, when: (round) => round.boards.length > 0 },
    "gamble won": withFate("won"),
    "gamble lost": withFate("lost"),
    "gamble refused": withFate("refused"),
  },
  quirks: {
    // A win of one cell: nothing is drawn for it, but the cell lights.
    "one-cell win": {
      when: (round) => plain(round) && round.win === 0,
      edit(answer) {
        answer.payload.wins = [{ line: 0, positions: [2], amount: 0, direction: "LTR" }];
      },
    },
  },
  init: ({ player }) => ({ id: "initData", gameData: { lines, bets }, uiData: paytableOf(symbols), player }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(money(bet * lineCount));
      const round = session.draw((rig) => ({ ...deal(session.random, bet, rig), rig }));
      session.pay(round.win);
      const flare = round.boards.length > 0;
      Object.assign(session.state, { lastWin: flare ? 0 : round.win, fate: round.rig.fate });
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: payloadOf(round.boards[0] ?? round),
        features: {
          freeSpin: { isFreeSpin: flare },
          novaFlareFreeSpins: round.boards.map((board) => ({ matrix: asTexts(board.grid), payload: payloadOf(board) })),
        },
        player: session.player,
      };
    },
    // The client offers a manual win unasked: most are kept, the rest doubled or lost at even odds.
    GAMBLE_OFFER: (session, payload) =>
      answerGambleOffer(session, payload, {
        weights: { kept: 8, won: 1, lost: 1 },
        factors: { kept: 1, won: 2, lost: 0 },
      }),
  },
  answerEvents: { GAMBLE_OFFER: "gamble:result" },
};
