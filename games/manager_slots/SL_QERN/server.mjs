import {
  asTexts,
  cellsOf,
  lineWins,
  money,
  place,
  range,
  Refusal,
  spinReels,
  sum,
  withoutParts,
} from "../../../server/rules/index.mjs";
import { prizeSlices, tierSlices } from "./wheels.mjs";

const WILD = 10;
const BONUS = 11;
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
const lines = ["111", "000", "222", "121", "101", "001", "221", "012", "210", "010"].map((rows) =>
  [...rows].map(Number),
);
const weights = [16, 15, 13, 11, 10, 8, 7, 5, 4, 3, 4, 12];
const payouts = [12, 14, 18, 24, 30, 36, 48, 72, 120, 180, 300];
const pays = Object.fromEntries(payouts.map((payout, id) => [id, { 3: payout }]));
/** A symbol's pays by match length, from three of a kind to five, as the games of this family list them. */
const multipliersOf = (id) => (id in pays ? [payouts[id], 0, 0] : []);
const tierTimes = { silver: 40, gold: 100, diamond: 400 };
const fishingTimes = [15, 25, 40, 60];
const options = [
  { spins: 12, scatterWeight: 16, scatterSymbolId: 12, scatterValueMultiplier: 1 },
  { spins: 8, scatterWeight: 14, scatterSymbolId: 13, scatterValueMultiplier: 2 },
  { spins: 5, scatterWeight: 9, scatterSymbolId: 14, scatterValueMultiplier: 5 },
];
const FREE_GAMES = prizeSlices.findIndex(({ type }) => type === "free_games");

const slicesAt = (stake) =>
  prizeSlices.map(({ type, times = 0, weight }) => ({ type, value: money(times * stake), weight }));

function spinTierWheel(random, stake, tier) {
  const sliceIndex = tier ? tierSlices.indexOf(tier) : random.int(0, tierSlices.length - 1);
  const prizeName = tierSlices[sliceIndex];
  const prizes = Object.fromEntries(Object.entries(tierTimes).map(([name, times]) => [name, money(times * stake)]));
  const slices = tierSlices.map((name) => ({ name, type: "prize", value: prizes[name], multiplier: tierTimes[name] }));
  return { triggered: true, sliceIndex, prizeName, winCash: prizes[prizeName], prizes, slices };
}

function spinWheel(random, stake, { slice, tier }) {
  const sliceIndex = slice ?? random.weighted(prizeSlices.map(({ weight }) => weight));
  const { type, value } = slicesAt(stake)[sliceIndex];
  const result = { sliceIndex, type, value, winCash: value };
  if (type === "fishing_bonus") result.winCash = money(random.pick(fishingTimes) * stake);
  if (type === "progressive") {
    result.progressivePrizeWheel = spinTierWheel(random, stake, tier);
    result.winCash = result.progressivePrizeWheel.winCash;
  }
  return result;
}

/** One spin; `option` is that of the free games under way. The rig names a `grid`, a `slice` or a count of `bonus`. */
function deal(random, bet, option, rig) {
  const stake = bet * lines.length;
  const inPlay = range(15).map((id) => weights[id] ?? (id === option?.scatterSymbolId ? option.scatterWeight : 0));
  const grid =
    structuredClone(rig.grid) ?? spinReels(random, { rows: 3, cols: 3, weights: inPlay, oncePerReel: [BONUS] });
  const bonus = rig.slice === undefined ? rig.bonus : 3;
  if (bonus !== undefined) {
    place(grid, 0, cellsOf(grid, BONUS));
    place(
      grid,
      BONUS,
      range(bonus).map((col) => ({ row: 1, col })),
    );
  }
  if (rig.scatters)
    place(
      grid,
      option.scatterSymbolId,
      range(rig.scatters).map((col) => ({ row: 0, col })),
    );

  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const isTriggered = lines.some((rows) => rows.every((row, col) => grid[row][col] === BONUS));
  // The client adds a wheel's prize to its displays by itself, so that never meets a line win.
  if (wins.length > 0 && (isTriggered || rig.scatters)) return deal(random, bet, option, rig);
  const scatterPay = option ? cellsOf(grid, option.scatterSymbolId).length * option.scatterValueMultiplier * stake : 0;
  const win = money(sum(wins, ({ win }) => win) + scatterPay);
  return { grid, wins, win, wheel: isTriggered ? spinWheel(random, stake, rig) : undefined, later: rig.later };
}

const freeGamesOf = ({ option, totalSpins, played, totalWinCash }) => ({
  active: played < totalSpins,
  spinsRemaining: totalSpins - played,
  totalSpins,
  totalFreeGamesCount: totalSpins,
  completedFreeGamesCount: played,
  totalWinCash,
  optionChosen: { choiceIndex: options.indexOf(option), spins: option.spins, scatterSymbolId: option.scatterSymbolId },
});

const lineWinOf = ({ line, cells, win }) => ({
  lineIndex: line,
  positions: cells.map(({ row, col }) => ({ position: [row, col] })),
  winInCash: win,
});

const isPlain = ({ wheel }) => !wheel;
const gridOf = (...rows) => ({ rig: { grid: rows } });
const twoLines = gridOf([4, 4, 4], [1, 1, 1], [2, 7, 5]);
const edited = (edit) => ({ ...twoLines, edit });
/** Free games whose first spins are dealt with these rigs. */
const freeGames = (...later) => ({ rig: { slice: FREE_GAMES, later } });

export default {
  jackpots: true,
  state: { free: null, isChoosing: false, script: [] },

  outcomes: {
    loss: (round) => round.win === 0 && isPlain(round) && cellsOf(round.grid, BONUS).length < 2,
    "one line": (round) => round.wins.length === 1 && isPlain(round),
    "lines sharing cells": gridOf([3, 3, 3], [6, 1, WILD], [2, 7, 5]),
    anticipation: { rig: { bonus: 2 }, when: (round) => round.win === 0 },
    "instant win": { rig: { slice: 3 } },
    silver: { rig: { slice: 0, tier: "silver" } },
    gold: { rig: { slice: 6, tier: "gold" } },
    diamond: { rig: { slice: 0, tier: "diamond" } },
    fishing: { rig: { slice: 2 } },
    "free games": freeGames({ scatters: 2, bonus: 0 }),
    "wheel and fishing in free games": freeGames({ slice: 1 }, { slice: 8 }),
    "second pick": freeGames({ slice: FREE_GAMES }),
  },
  quirks: {
    "two lines": edited(({ payload }) => (payload.winAmount = 5)),
    "non-numeric cell": edited(({ matrix }) => (matrix[0][1] = "fish")),
    "out of range": edited(({ matrix, payload }) => {
      matrix[2] = ["99", "-1", "5", "3"];
      payload.lineWins[0].lineIndex = 10;
      payload.lineWins[1].positions.push({ position: [7, -1] }, { position: [2, 0] }, { position: [] });
    }),
    ...withoutParts(twoLines),
    "two options": { ...freeGames(), edit: ({ payload }) => (payload.freeGamesOptions = options.slice(0, 2)) },
    "no options": { ...freeGames(), edit: ({ payload }) => delete payload.freeGamesOptions },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines, bets, totalLines: lines.length },
    features: { prizeWheel: { slices: slicesAt(bets[0] * lines.length) }, freeGames: { options } },
    uiData: { paylines: { symbols: range(15).map((id) => ({ id, multiplier: multipliersOf(id) })) } },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      const free = state.free?.played < state.free?.totalSpins ? state.free : null;
      const bet = free?.bet ?? session.choose(bets, betIndex);
      session.stake(free ? 0 : bet * lines.length);
      const dealWith = (rig) => deal(random, bet, free?.option, rig);
      const round = free && state.script.length > 0 ? dealWith(state.script.shift()) : session.draw(dealWith);
      const { grid, wins, win, wheel } = round;
      const grandTotalWin = money(win + (wheel?.winCash ?? 0));
      session.pay(grandTotalWin);

      state.isChoosing = wheel?.type === "free_games";
      if (free)
        Object.assign(free, { played: free.played + 1, totalWinCash: money(free.totalWinCash + grandTotalWin) });
      else state.free = { bet, totalSpins: 0, played: 0, totalWinCash: 0 };
      if (!free) state.script = [...(round.later ?? [])];
      const payload = {
        winAmount: win,
        grandTotalWin,
        lineWins: wins.map(lineWinOf),
        prizeWheelTriggered: Boolean(wheel),
        ...(wheel && { prizeWheelResult: wheel, prizeWheelSlices: slicesAt(bet * lines.length) }),
        pendingFreeGamesChoice: state.isChoosing,
        ...(state.isChoosing && { freeGamesOptions: options }),
        ...(free && { freeGames: freeGamesOf(free) }),
      };
      return { id: "ResultData", success: true, matrix: asTexts(grid), payload, player: session.player };
    },

    BONUS(session, { choiceIndex }) {
      const { state } = session;
      if (!state.isChoosing) throw new Refusal("There is nothing to choose");
      const option = session.choose(options, choiceIndex);
      state.isChoosing = false;
      Object.assign(state.free, { option, totalSpins: state.free.totalSpins + option.spins });
      const payload = { freeGames: freeGamesOf(state.free) };
      return { id: "BonusResultData", success: true, payload, player: session.player };
    },
  },
};
