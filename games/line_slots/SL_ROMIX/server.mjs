import { asTexts, range, spinReels } from "../../../server/rules/grid.mjs";
import { money, sum } from "../../../server/rules/money.mjs";
import { lineWins } from "../../../server/rules/wins.mjs";

const bets = [0.1, 0.2, 0.5, 1, 2];
/** The total bet is the line bet times this. */
const baseCoinValue = 3;
/** Rows of the three middle rows, one for each reel. */
const lines = [
  [1, 1, 1],
  [0, 0, 0],
  [2, 2, 2],
  [0, 1, 2],
  [2, 1, 0],
];
const ids = { blank: 0, pinball: 11 };
const startShots = 5;

const symbols = [
  { name: "Blank", weight: 10 },
  { name: "Red Seven", weight: 5, payout: 60 },
  { name: "Blue Seven", weight: 5, payout: 45 },
  { name: "Yellow Seven", weight: 6, payout: 30 },
  { name: "Five Bar", weight: 6, payout: 18 },
  { name: "Bar", weight: 8, payout: 9 },
  { name: "Double Seven", weight: 3, payout: 2000 },
  { name: "Cherry", weight: 9, payout: 3 },
  { name: "Bell", weight: 9, payout: 6 },
  { name: "Star", weight: 8, payout: 12 },
  { name: "Rocket", weight: 7, payout: 15 },
  { name: "Pinball", weight: 3 },
];
/** Pays are in line bets, which the paytable shows as thirds of the total bet. Any three sevens, any three bars, and a mix of both, in line bets. */
const anyPayouts = { sevens: 25, bars: 6, defaults: 3 };
const sevens = [1, 2, 3, 6];
const bars = [4, 5];

const pinball = {
  enabled: true,
  jackpot: 0,
  prizes: [2, 3, 5, 8, 10, 15, 25],
  chutePrizes: [1, 2, 3, 5, 10],
  specialPrizes: [
    { prize: 50, extraShots: 1 },
    { prize: 20, extraShots: 1 },
  ],
};

function mixedWins(played, bet) {
  return lines.flatMap((rows, line) => {
    const shown = rows.map((row, col) => played[row][col]);
    if (new Set(shown).size === 1) return [];
    const all = (group) => shown.every((id) => group.includes(id));
    const key = all(sevens) ? "sevens" : all(bars) ? "bars" : all([...sevens, ...bars]) ? "defaults" : undefined;
    return key ? [{ line, count: 3, win: money(anyPayouts[key] * bet) }] : [];
  });
}

/**
 * Five rows: the edge above, the three rows that pay, the edge below. The rig: `grid` (the three middle rows),
 * `trigger` (pinballs on the middle line), `bareTrigger` (the flag without a line of pinballs), `shots`, `plan` (the
 * targets of the first shots).
 */
function deal(random, bet, rig) {
  const weights = symbols.map(({ weight }) => weight);
  const grid = rig.grid ?? spinReels(random, { rows: 3, cols: 3, weights });
  if (rig.trigger) grid[1] = [ids.pinball, ids.pinball, ids.pinball];
  if (rig.bareTrigger) grid[1] = [ids.pinball, ids.blank, ids.pinball];
  const edges = spinReels(random, { rows: 2, cols: 3, weights });
  const pays = Object.fromEntries(symbols.flatMap(({ payout }, id) => (payout ? [[id, { 3: payout }]] : [])));
  const wins = [...lineWins(grid, { lines, pays, bet }), ...mixedWins(grid, bet)].sort((a, b) =>
    rig.reversed ? b.line - a.line : a.line - b.line,
  );
  const onLine = lines.some((rows) => rows.every((row, col) => grid[row][col] === ids.pinball));
  const triggered = onLine || Boolean(rig.bareTrigger);
  return {
    reels: [edges[0], ...grid, edges[1]],
    wins,
    win: sum(wins.map((each) => each.win)),
    triggered,
    shots: triggered ? (rig.shots ?? startShots) : 0,
    plan: rig.plan ?? [],
  };
}

/** A shot's target: a marble of the chute, a special UFO or a normal one; `selectedIndex` is its prize's index. */
function aim(random, { plan }) {
  if (plan.length > 0) return plan.shift();
  const roll = random.next();
  if (roll < 0.2) return { isChute: true, selectedIndex: random.int(0, pinball.chutePrizes.length - 1) };
  if (roll < 0.35) return { isSpecial: true, selectedIndex: random.int(0, pinball.specialPrizes.length - 1) };
  return { selectedIndex: random.int(0, pinball.prizes.length - 1) };
}

function prizeOf({ isChute, isSpecial, selectedIndex }) {
  if (isChute) return pinball.chutePrizes[selectedIndex] ?? 0;
  if (isSpecial) return pinball.specialPrizes[selectedIndex]?.prize ?? 0;
  return pinball.prizes[selectedIndex] ?? 0;
}

const plain = (round) => !round.triggered;
const linesOf = (round) => round.wins.length;

export default {
  state: { bonus: null },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && linesOf(round) === 1,
    "two lines": (round) => plain(round) && linesOf(round) === 2,
    "lines 4 and 1": {
      rig: {
        grid: [
          [3, 3, 3],
          [8, 3, 9],
          [3, 7, 9],
        ],
        reversed: true,
      },
    },
    "pinball bonus": { rig: { trigger: true }, when: (round) => round.triggered },
    "pinball bonus without a line of pinballs": { rig: { bareTrigger: true } },
    "pinball bonus to the chute": {
      rig: {
        trigger: true,
        shots: 2,
        plan: [
          { isChute: true, selectedIndex: 0 },
          { isChute: true, selectedIndex: 4 },
        ],
      },
    },
    "pinball bonus on special and unwired targets": {
      rig: { trigger: true, shots: 2, plan: [{ isSpecial: true, selectedIndex: 0 }, { selectedIndex: 40 }] },
    },
    "pinball bonus of no shots": { rig: { trigger: true, shots: 0 } },
  },
  quirks: {
    /** A trigger whose shots run out without the bonus being over. */
    "pinball bonus that stalls": { rig: { trigger: true, shots: 1, plan: [{ selectedIndex: 0, stalls: true }] } },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: {
      paylines: {
        symbols: symbols.map(({ name, payout = 0 }, id) => ({ id, name, payout: money(payout / baseCoinValue) })),
      },
    },
    features: { baseCoinValue, pinball, anyPayouts },
    player,
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(money(bet * baseCoinValue));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      session.state.bonus = round.triggered
        ? { betIndex, shots: round.shots, total: 0, plan: [...round.plan], over: round.shots === 0 }
        : null;
      return {
        id: "ResultData",
        success: true,
        payload: {
          reels: asTexts(round.reels),
          winningLines: round.wins.map(({ line, count, win }) => ({
            lineIndex: line,
            payout: win,
            positions: range(count).map((col) => [lines[line][col], col]),
          })),
          totalWin: round.win,
          features: { pinball: { triggered: round.triggered, shotsRemaining: round.shots } },
        },
        player: session.player,
      };
    },
    BONUS(session) {
      const bonus = session.state.bonus;
      if (!bonus || bonus.shots <= 0) return { id: "ResultData", success: false, player: session.player };
      const bet = bets[bonus.betIndex];
      const target = aim(session.random, bonus);
      const extra = target.isSpecial ? (pinball.specialPrizes[target.selectedIndex]?.extraShots ?? 0) : 0;
      const win = money(prizeOf(target) * bet);
      session.pay(win);
      bonus.shots += extra - 1;
      bonus.total = money(bonus.total + win);
      const isOver = bonus.shots <= 0 && !target.stalls;
      if (isOver) session.state.bonus = null;
      return {
        id: "ResultData",
        success: true,
        payload: {
          isChute: Boolean(target.isChute),
          isSpecial: Boolean(target.isSpecial),
          selectedIndex: target.selectedIndex,
          isOver,
          bonusWin: win,
          bonusState: { shotsRemaining: bonus.shots, totalBonusWin: bonus.total, extraShots: extra, chuteHits: 0 },
        },
        player: session.player,
      };
    },
  },
};
