import { asTexts, cellsOf, lineWins, money, payLines, spinReels, sum } from "../../../server/rules/index.mjs";

const [WILD, MOON, DIAMOND] = [5, 6, 8];
const names = ["Crown", "Bell", "Melon", "Grapes", "Cherries", "Wild", "FreeSpin", "Lemon", "Diamond"];
const payouts = [100, 50, 25, 15, 10, 250, 0, 8, 0];
const weights = [5, 7, 11, 14, 17, 4, 5, 19, 4];
const pays = Object.fromEntries(payouts.map((payout, id) => [id, { 3: payout }]).filter(([id]) => payouts[id] > 0));
const diamondPayout = { 2: 1, 3: 4, 4: 15, 5: 50, 6: 150, 7: 400, 8: 1000, 9: 2500 };
const lines = payLines(20, { cols: 3 });
const bets = [0.05, 0.1, 0.2, 0.5, 1, 2.5, 5];
const [AWARD, RETRIGGER] = [10, 5];

const positions = (cells) => cells.map(({ row, col }) => `${row},${col}`);

/** `multiple` sets the win, in total bets; `trigger` awards free spins whatever the reels show. */
function deal(random, bet, { grid, multiple, trigger }) {
  grid ??= spinReels(random, { rows: 3, cols: 3, weights, oncePerReel: [MOON] });
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  if (multiple) for (const line of wins) line.win = money((multiple * bet * lines.length) / wins.length);
  const [diamonds, moons] = [cellsOf(grid, DIAMOND), cellsOf(grid, MOON)];
  const diamondWin = money((diamondPayout[diamonds.length] ?? 0) * bet * lines.length);
  const win = money(sum(wins, (line) => line.win) + diamondWin);
  return { grid, wins, diamonds, diamondWin, moons, win, triggers: trigger ?? moons.length === 3 };
}

/** An outcome with these rows, as in "234 777 012". */
const showing = (rows, rig) => ({ rig: { grid: rows.split(" ").map((row) => [...row].map(Number)), ...rig } });

export default {
  outcomes: {
    loss: (round) => round.win === 0 && round.moons.length === 0,
    "one line": showing("234 777 012"),
    "lines sharing a cell": showing("242 322 707"),
    "wild in the middle": showing("217 353 074"),
    // In total bets: 5, 12.5 and 40, each in its tier (big from 5, mega from 10, booming from 15).
    "big win": showing("234 000 712"),
    "mega win": showing("000 170 211"),
    "booming win": showing("000 000 234"),
    "one diamond": showing("234 781 012"),
    "two diamonds": showing("834 781 012"),
    "three diamonds": showing("834 781 018"),
    "moons apart": showing("634 701 126"),
    teaser: showing("634 761 012"),
    // During free spins this is the retrigger.
    "free spins": showing("634 761 016"),
  },
  quirks: { "trigger without symbols": showing("234 701 012", { trigger: true }) },
  state: { remaining: 0, total: 0 },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    features: { freeSpins: { spins: AWARD, retrigger: true, triggerCount: 3 }, diamondPayout },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, payout: payouts[id], multiplier: [] })) } },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const { state } = session;
      const isFree = state.remaining > 0;
      const bet = isFree ? state.bet : session.choose(bets, betIndex);
      session.stake(isFree ? 0 : money(bet * lines.length));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);

      const awarded = round.triggers ? (isFree ? RETRIGGER : AWARD) : 0;
      state.bet = bet;
      state.remaining += awarded - (isFree ? 1 : 0);
      state.total = (isFree ? state.total : 0) + awarded;
      const { remaining, total } = state;
      const payload = {
        winAmount: round.win,
        lineWins: round.wins.map(({ line, symbol, cells, win }) => ({
          lineIndex: line,
          symbolName: names[symbol],
          payout: payouts[symbol],
          winAmount: win,
          positions: positions(cells),
        })),
        featureWins: {
          diamondWin: round.diamondWin,
          diamondCount: round.diamonds.length,
          diamondPositions: positions(round.diamonds),
        },
        triggeredFeatures: round.triggers ? ["FREE_SPINS"] : [],
        freeSpins: { awarded, total, active: remaining > 0, remaining, scatterPositions: positions(round.moons) },
      };
      return { id: "ResultData", success: true, matrix: asTexts(round.grid), payload, player: session.player };
    },
  },
};
