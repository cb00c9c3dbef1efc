import { asTexts, cellsOf, lineWins, money, payLines, spinReels, sprinkle, sum } from "../../../server/rules/index.mjs";
import { paytableOf, tierOutcomes } from "../../../server/rules/lineSlot.mjs";

const WILD = 8;
const SCATTER = 9;
const BONUS = 10;
const JACKPOT = 11;
const FREESPIN = 12;
const LINES = 30;
const FREE_SPINS = 10;
const PULLS = 3;
const JACKPOT_SEED = 2500;
const bets = [0.05, 0.1, 0.2, 0.5, 1];
const lines = payLines(LINES);
const tiers = [5, 10, 15];
const symbols = [
  { name: "Ticket", weight: 16, pays: [40, 12, 5] },
  { name: "Popcorn", weight: 15, pays: [50, 15, 5] },
  { name: "Lollipop", weight: 14, pays: [60, 18, 6] },
  { name: "Balloon", weight: 12, pays: [80, 25, 8] },
  { name: "Teddy", weight: 10, pays: [120, 35, 10] },
  { name: "Carousel", weight: 8, pays: [200, 50, 15] },
  { name: "FerrisWheel", weight: 6, pays: [300, 80, 20] },
  { name: "Tent", weight: 5, pays: [500, 120, 30] },
  { name: "WILD", weight: 4, description: "The clown stands in for every paying symbol." },
  { name: "SCATTER", weight: 3, description: "3, 4 or 5 stars anywhere pay 2, 10 or 50 times the total bet." },
  {
    name: "BONUS",
    weight: 2.5,
    description:
      "3 or more joysticks anywhere start the lever bonus: pull the lever, and the light lands on a prize of the ring. The prizes are in line bets, shown for the bet you play.",
  },
  {
    name: "JACKPOT",
    weight: 1.5,
    description: "3 or more money bags anywhere win the whole jackpot, which grows with every paid spin.",
  },
  { name: "FREESPIN", weight: 2.5, description: "3 or more admission tickets anywhere give 10 free spins." },
];
const SCATTER_PAYS = { 3: 2, 4: 10, 5: 50 };
// The lever's prizes in line bets, by the ring's item; sent out of order, as the client sorts them.
const PRIZES = [
  { symbol: 5, multiplier: 100 },
  { symbol: 2, multiplier: 25 },
  { symbol: 0, multiplier: 10 },
  { symbol: 4, multiplier: 60 },
  { symbol: 1, multiplier: 15 },
  { symbol: 3, multiplier: 40 },
];

const pays = Object.fromEntries(
  symbols.flatMap(({ pays: list }, id) => (list ? [[id, { 5: list[0], 4: list[1], 3: list[2] }]] : [])),
);

/** The rig: `grid`; `show`, how many reels must show each id; `wilds`, a factor on the wild's weight. */
function deal(random, bet, rig, jackpot) {
  const weights = symbols.map(({ weight }, id) => (id === WILD ? weight * (rig.wilds ?? 1) : weight));
  const grid =
    rig.grid ?? spinReels(random, { rows: 3, cols: 5, weights, oncePerReel: [SCATTER, BONUS, JACKPOT, FREESPIN] });
  for (const [id, count] of Object.entries(rig.show ?? {})) sprinkle(random, grid, Number(id), count);
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  const shown = (id) => cellsOf(grid, id).length;
  const scatter = money((SCATTER_PAYS[shown(SCATTER)] ?? 0) * bet * LINES);
  const jackpotHit = shown(JACKPOT) >= 3;
  const win = rig.total ?? sum([...wins.map((each) => each.win), scatter, jackpotHit ? jackpot : 0]);
  return {
    grid,
    wins,
    scatter,
    jackpotHit,
    bonus: shown(BONUS) >= 3,
    freeSpins: shown(FREESPIN) >= 3,
    win,
    times: win / (bet * LINES),
    rig,
  };
}

const plain = (round) => !round.bonus && !round.freeSpins && !round.jackpotHit && !round.scatter;

/** One pull of the lever: the prize the light lands on, by chance or as the trigger's rig named it. */
function pull(session) {
  const { saved, random } = session;
  const bonus = saved.bonus;
  session.stake(0);
  const symbol = bonus.hits.shift() ?? random.pick(PRIZES).symbol;
  const prize = PRIZES.find((entry) => entry.symbol === symbol);
  const win = money((prize?.multiplier ?? 0) * bonus.bet);
  bonus.total = money(bonus.total + win);
  bonus.left -= 1;
  session.pay(win);
  const isLastSpin = bonus.left <= 0;
  const onResult = bonus.onResult;
  if (isLastSpin) saved.bonus = null;
  const answer = {
    id: "bonusResult",
    success: true,
    payload: {
      payout: prize?.multiplier ?? 0,
      winAmount: win,
      hitDetails: { symbol, multiplier: prize?.multiplier ?? 0, win },
      state: {
        mode: isLastSpin ? "base" : "bonus",
        freeSpinsLeft: session.saved.freeSpins ?? 0,
        bonusSpinsLeft: bonus.left,
      },
      totalBonusWin: bonus.total.toFixed(2),
      spinsLeft: bonus.left,
      isLastSpin,
    },
    player: session.player,
  };
  // The lever's answers come on an event of their own, unless the rig asks for the usual one.
  if (onResult) return answer;
  session.send("bonus:result", answer);
  return undefined;
}

const lever = (rig = {}) => ({
  rig: { show: { [BONUS]: 3 }, ...rig },
  when: (round) => round.bonus && !round.freeSpins,
});

export default {
  state: { jackpot: JACKPOT_SEED },
  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1 && round.times < tiers[0],
    "several lines": (round) => plain(round) && round.wins.length > 2 && round.times < tiers[0],
    ...tierOutcomes(tiers, (round) => plain(round)),
    scatter: {
      rig: { show: { [SCATTER]: 3 } },
      when: (round) => round.scatter > 0 && !round.bonus && !round.jackpotHit,
    },
    "free spins": {
      rig: { show: { [FREESPIN]: 3 } },
      when: (round) => round.freeSpins && !round.bonus && !round.jackpotHit,
    },
    "lever bonus": lever(),
    "lever hits": lever({ hits: [5, 0, 3] }),
    "jackpot hit": {
      rig: { show: { [JACKPOT]: 3 }, wilds: 3 },
      when: (round) => round.jackpotHit && round.wins.length > 0 && !round.bonus && !round.freeSpins,
    },
  },
  quirks: {
    // For an exact win: `{ total }`.
    "line win": (round) => plain(round) && round.wins.length > 0,
    "lever bonus on result": lever({ onResult: true }),
    "lever hit nowhere": lever({ hits: [99, 99, 99] }),
    "jackpot hit without lines": {
      rig: { show: { [JACKPOT]: 3 } },
      when: (round) => round.jackpotHit && round.wins.length === 0 && !round.bonus && !round.freeSpins,
    },
  },
  init: ({ player, state }) => ({
    id: "initData",
    gameData: { lines, bets },
    uiData: paytableOf(symbols),
    features: {
      jackpot: { isTriggered: false, amount: state.jackpot },
      bonus: { type: "lever", times: PULLS, paytable: PRIZES },
    },
    player,
  }),
  requests: {
    /**
     * The free spins and the lever bonus are kept with the player, not the session: a player who leaves in them finds
     * them again. The next spin is the next of the free spins, its state telling the spins still held; a bonus left
     * with pulls to go is started again by the next spin's answer, played as ever, with the pulls still held and its
     * own bet, so that no prize won is lost.
     */
    SPIN(session, { betIndex }) {
      const { state, saved, random } = session;
      if (saved.bonus && state.toldBonus) return pull(session);
      saved.freeSpins ??= 0;
      const isFree = saved.freeSpins > 0;
      // Free spins are dealt at the bet of the spin that won them.
      const asked = session.choose(bets, betIndex);
      const bet = isFree ? (saved.freeSpinBet ?? asked) : asked;
      const stake = isFree ? 0 : money(bet * LINES);
      session.stake(stake);
      state.jackpot = money(state.jackpot + stake * 0.02);
      const round = session.draw((rig) => deal(random, bet, rig, state.jackpot));
      if (isFree) saved.freeSpins -= 1;
      if (round.freeSpins) saved.freeSpins += FREE_SPINS;
      saved.freeSpinBet = saved.freeSpins > 0 ? bet : null;
      const jackpotWin = round.jackpotHit ? state.jackpot : 0;
      if (round.jackpotHit) state.jackpot = JACKPOT_SEED;
      const kept = saved.bonus;
      const pulls = round.rig.pulls ?? PULLS;
      // A bonus won while one is held adds its pulls to it.
      if (round.bonus && kept) kept.left += pulls;
      else if (round.bonus)
        saved.bonus = {
          left: pulls,
          total: 0,
          bet,
          hits: [...(round.rig.hits ?? [])],
          onResult: Boolean(round.rig.onResult),
        };
      state.toldBonus = Boolean(saved.bonus);
      session.pay(round.win);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload: {
          winAmount: round.win,
          lineWins: round.wins.map(({ line, symbol, count, cells, win }) => ({
            amount: win,
            line: line + 1,
            occurrences: count,
            positions: cells.map(({ row, col }) => [row, col]),
            symbol,
            type: "line",
          })),
          state: {
            mode: isFree ? "freespin" : "base",
            freeSpinsLeft: saved.freeSpins,
            jackpotTotal: state.jackpot,
            jackpotWin,
            jackpotHit: round.jackpotHit,
            bonusTriggered: Boolean(saved.bonus),
            bonusSpinsLeft: saved.bonus?.left ?? 0,
          },
        },
        player: session.player,
      };
    },
  },
};
