import { asTexts, money, range, sum } from "../../../server/rules/index.mjs";

const [BONUS, WILD, RED_SEVEN, BLUE_SEVEN, TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR, BLANK] = range(8);
const BARS = [TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR];
const names = "Bonus Wild RedSeven BlueSeven TripleBar DoubleBar SingleBar Blank";
const groups = ["bonus", "wild", "sevens", "sevens", "bars", "bars", "bars", "blank"];
const bets = [0.1, 0.2, 0.5, 1, 2, 5];
/** Three of a kind on a way, as multiples of the bet; any three bars pay `ANY_BARS`. */
const pays = { [RED_SEVEN]: 25, [BLUE_SEVEN]: 15, [TRIPLE_BAR]: 10, [DOUBLE_BAR]: 5, [SINGLE_BAR]: 3 };
const ANY_BARS = 2;
const weights = [1.6, 1.4, 2, 3, 4, 6, 9, 20];
const boxes = [
  { id: "box-ruby", prob: 0.4, spins: 5, multipliers: [1, 2] },
  { id: "box-emerald", prob: 0.3, spins: 8, multipliers: [1, 2, 3] },
  { id: "box-sapphire", prob: 0.2, spins: 10, multipliers: [2, 3] },
  { id: "box-diamond", prob: 0.1, spins: 15, multipliers: [2, 3, 5] },
];

/** The way with that index takes row index / 9, index / 3 and index of the visible rows, in base 3. */
const wayRows = (index) => [Math.floor(index / 9) % 3, Math.floor(index / 3) % 3, index % 3];

/** What one way pays as a multiple of the bet. */
function wayPays(symbols) {
  const others = symbols.filter((symbol) => symbol !== WILD);
  if (symbols.some((symbol) => symbol === BLANK || symbol === BONUS)) return 0;
  const wilds = symbols.length - others.length;
  const multiplier = 2 ** wilds;
  if (others.length === 0) return pays[RED_SEVEN] * multiplier;
  if (others.every((symbol) => symbol === others[0])) return pays[others[0]] * multiplier;
  if (others.every((symbol) => BARS.includes(symbol))) return ANY_BARS * multiplier;
  return 0;
}

/** Five rows of three: a buffer row, the three that show, a buffer row. */
function deal(random, bet, multiplier, { visible, box }) {
  const drawn = () => random.weighted(weights);
  const shown = visible ?? range(3).map(() => range(3).map(drawn));
  const rows = [range(3).map(drawn), ...shown, range(3).map(drawn)];
  const ways = [];
  for (let index = 0; index < 27; index++) {
    const cells = wayRows(index).map((row, col) => ({ row, col }));
    const times = wayPays(cells.map(({ row, col }) => shown[row][col]));
    if (times > 0)
      ways.push({
        lineIndex: index,
        positions: cells.map(({ row, col }) => [row + 1, col]),
        payout: money(times * bet * multiplier),
      });
  }
  const bonusCount = shown.flat().filter((symbol) => symbol === BONUS).length;
  const chosen = () => boxes.find(({ id }) => id === box) ?? boxes[random.weighted(boxes.map(({ prob }) => prob))];
  const award = bonusCount >= 3 ? chosen() : null;
  return { rows, ways, win: sum(ways, ({ payout }) => payout), bonusCount, award };
}

const column = (top, middle, bottom) => [top, middle, bottom];
/** Visible rows from three columns. */
const visibleOf = (...columns) => range(3).map((row) => columns.map((col) => col[row]));
const twoWays = visibleOf(
  column(RED_SEVEN, BLANK, BLANK),
  column(RED_SEVEN, RED_SEVEN, BLANK),
  column(RED_SEVEN, BLANK, SINGLE_BAR),
);
export default {
  jackpots: true,
  state: { bet: 0, free: null },

  outcomes: {
    loss: ({ win, bonusCount }) => win === 0 && bonusCount < 2,
    "two ways": { rig: { visible: twoWays } },
    "overlapping ways": {
      rig: {
        visible: visibleOf(
          column(RED_SEVEN, RED_SEVEN, BLANK),
          column(RED_SEVEN, RED_SEVEN, BLANK),
          column(RED_SEVEN, BLANK, BLANK),
        ),
      },
    },
    "wild win": {
      rig: {
        visible: visibleOf(
          column(BLANK, DOUBLE_BAR, BLANK),
          column(BLANK, WILD, TRIPLE_BAR),
          column(SINGLE_BAR, DOUBLE_BAR, BLANK),
        ),
      },
    },
    "tease on reel 2": {
      rig: {
        visible: visibleOf(column(BONUS, BLANK, SINGLE_BAR), column(BLANK, BONUS, BLANK), column(BLANK, BLANK, BLANK)),
      },
    },
    "free games with a win": {
      rig: {
        visible: visibleOf(
          column(BONUS, RED_SEVEN, BONUS),
          column(RED_SEVEN, BONUS, BLANK),
          column(RED_SEVEN, BLANK, BLANK),
        ),
        box: "box-ruby",
      },
    },
    "full house": { rig: { visible: visibleOf(...range(3).map(() => column(RED_SEVEN, RED_SEVEN, RED_SEVEN))) } },
    "free games": {
      rig: {
        visible: visibleOf(column(BONUS, BLANK, BONUS), column(BLANK, BONUS, BLANK), column(RED_SEVEN, BLANK, BLANK)),
        box: "box-sapphire",
      },
    },
  },
  quirks: {
    "lines without positions": {
      rig: { visible: twoWays },
      edit: ({ payload }) => payload.winningLines.forEach((line) => delete line.positions),
    },
    "free games with eight": {
      rig: {
        visible: visibleOf(column(BONUS, BONUS, BLANK), column(BLANK, BLANK, BLANK), column(BONUS, BLANK, BLANK)),
        box: "box-emerald",
      },
    },
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: range(27).map(wayRows), bets, totalLines: 27, activeLine: 1 },
    features: {
      scatter: { payout: 0, enabled: true, minTriggerCount: 3, scatterSymbolId: BONUS },
      freeGames: { boxes, enabled: true },
      anyBarsPayout: { payout: ANY_BARS, enabled: true, groupName: "bars" },
      wildSubstitution: { enabled: true, wildSymbolId: WILD, substituteAllExcept: [BONUS, BLANK] },
    },
    uiData: {
      paylines: {
        symbols: names.split(" ").map((name, id) => ({
          id,
          name,
          multiplier: [],
          payout: pays[id] ?? 0,
          description: "",
          minMatch: 3,
          group: groups[id],
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex, isFreeSpin }) {
      const { state } = session;
      const free = isFreeSpin && state.free ? state.free : null;
      // Free games are dealt at the bet of the spin that won them.
      const bet = free ? free.bet : session.choose(bets, betIndex);
      session.stake(free ? 0 : bet);
      state.bet = bet;
      const multiplier = free ? free.multiplier : 1;
      const round = session.draw((rig) => deal(session.random, bet, multiplier, rig));
      session.pay(round.win);
      const features = {
        bonus: { triggered: round.bonusCount >= 3, bonusCount: round.bonusCount, award: 0 },
        freeGamesTriggered: false,
      };
      if (round.award) {
        Object.assign(features, { freeGamesTriggered: true, awardedSpins: round.award.spins, boxId: round.award.id });
        if (free) free.remaining += round.award.spins;
        else
          state.free = {
            remaining: round.award.spins,
            bet,
            multiplier: 1,
            totalWin: 0,
            multipliers: round.award.multipliers,
          };
      }
      const payload = {
        reels: asTexts(round.rows),
        winningLines: round.ways,
        totalWin: round.win,
        isFreeSpin: Boolean(free),
        features,
      };
      if (free) {
        free.remaining -= 1;
        free.totalWin = money(free.totalWin + round.win);
        Object.assign(payload, { freeSpinsRemaining: free.remaining, freeSpinsMultiplier: free.multiplier });
        features.freeSpinTotalWin = free.totalWin;
        free.multiplier = session.random.pick(free.multipliers);
        if (free.remaining <= 0) state.free = null;
      } else {
        payload.freeSpinsRemaining = state.free?.remaining ?? 0;
        payload.freeSpinsMultiplier = null;
      }
      return { id: "ResultData", success: true, player: session.player, payload };
    },
  },
};
