import {
  Refusal,
  asTexts,
  lineWins,
  money,
  payLines,
  place,
  range,
  sprinkle,
  sum,
} from "../../../server/rules/index.mjs";
import { dealBoard, lineWinsMessage, paysOf, refusal, symbolTable } from "../../../kit/presenter_slot/rules.mjs";

const WILD = 0;
const CAT = 1;
const MAP = 2;
/** A map on each of the second, third and fourth reels opens the board bonus. */
const mapReels = [1, 2, 3];
/** By id: the wild, the golden cat, the map and the nine that pay on lines. */
const names = "Paw GoldenCat Map Kitty Fish Yarn Cake Ace King Queen Jack Ten".split(" ");
const bets = [0.05, 0.1, 0.25, 0.5, 1];
const creditDivisor = 20;
const lines = payLines(20, { rows: 3, cols: 5 });
const initialChances = 3;
/** Seven tiles that the loop runs through twice: coins, boosts and the wheel. */
const side = [["COIN", 3], ["COIN", 5], ["SPEED_BOOST", 2], ["COIN", 2], ["WHEEL"], ["COIN", 8], ["SPEED_BOOST", 5]];
/** The board, from the start round the loop; a boost carries the marker on by its steps. */
const mapTiles = [["START"], ...side, ...side, ["COIN", 3]].map(([type, value = 0]) => ({ type, value }));
/** The wheel's slices: coins in bets, or one more throw of the die. */
const wheelPrizes = [
  { prize: "COIN", coins: 5 },
  { prize: "COIN", coins: 10 },
  { prize: "COIN", coins: 25 },
  { prize: "DICE", throws: 1 },
  { prize: "CHANCE", throws: 1 },
];

/** In bets per line, for three, four and five of a kind, of the wild and of symbols 3 to 11. */
const paying = [WILD, 3, 4, 5, 6, 7, 8, 9, 10, 11];
const payouts = [
  [5, 25, 100],
  [2, 10, 50],
  [2, 8, 40],
  [1.5, 5, 20],
  [1, 4, 15],
  [0.5, 2, 8],
  [0.5, 1.5, 6],
  [0.25, 1, 5],
  [0.25, 1, 4],
  [0.25, 0.75, 3],
];
const pays = paysOf(payouts, paying);
/** By id. */
const weights = [3, 2, 2, 7, 8, 9, 10, 14, 15, 16, 17, 18];

function deal(random, { bet }, { cats, maps, wildRows, chances = initialChances }) {
  const { grid } = dealBoard(random, { weights, specials: [CAT, MAP] }, { [CAT]: cats });
  if (maps) sprinkle(random, grid, MAP, mapReels.length, mapReels);
  // Rows of wilds, from the middle one up.
  for (const row of [1, 0, 2].slice(0, wildRows ?? 0))
    place(
      grid,
      WILD,
      range(5).map((col) => ({ row, col })),
    );
  const wins = lineWins(grid, { lines, pays, wilds: [WILD], bet });
  return {
    grid,
    bet,
    wins,
    win: sum(wins, (win) => win.win),
    catCount: grid.flat().filter((id) => id === CAT).length,
    huntOpens: mapReels.every((col) => grid.some((row) => row[col] === MAP)),
    chances,
  };
}

/** Notes what is left open of free spins and the board bonus, for the next entry. */
const keep = (session, answer) => {
  session.saved.round = structuredClone(session.state);
  return answer;
};

const plain = (holds) => (round) => round.catCount < 3 && !round.huntOpens && holds(round);
const stakeOf = (bet) => money(bet * creditDivisor);

function roll(session) {
  const { state, random } = session;
  const hunt = state.hunt;
  const dice = random.int(1, 6);
  const previousPosition = hunt.position;
  const currentPosition = (previousPosition + dice) % mapTiles.length;
  const tile = mapTiles[currentPosition];
  const boostSteps = tile.type === "SPEED_BOOST" ? tile.value : 0;
  const finalPosition = (currentPosition + boostSteps) % mapTiles.length;
  const landed = mapTiles[finalPosition];
  const wheel = tile.type === "WHEEL" || landed.type === "WHEEL" ? random.pick(wheelPrizes) : null;
  const coins = wheel ? (wheel.coins ?? 0) : landed.type === "COIN" ? landed.value : 0;
  const coinWin = money(coins * hunt.bet);
  const diceThrows = wheel?.throws ?? 0;
  hunt.position = finalPosition;
  hunt.chances += diceThrows - 1;
  hunt.total = sum([hunt.total, coinWin]);
  session.pay(coinWin);
  const isOver = hunt.chances <= 0;
  if (isOver) state.hunt = null;
  return {
    dice,
    previousPosition,
    currentPosition,
    finalPosition,
    tileType: tile.type,
    ...(boostSteps > 0 && { boostedTileType: landed.type }),
    wheelPrize: wheel?.prize ?? "",
    diceThrows,
    coinWin,
    chancesRemaining: Math.max(hunt.chances, 0),
    totalBonusWin: hunt.total,
    isOver,
    boostSteps,
  };
}

const rules = {
  // Free spins won beside the board bonus wait for it, and then for one more paid spin.
  state: { free: null, hunt: null, waiting: null },

  outcomes: {
    loss: plain(({ win }) => win === 0),
    lines: plain(({ wins }) => wins.length >= 3),
    "big win": { rig: { wildRows: 2 }, when: plain(({ win, bet }) => win >= 20 * stakeOf(bet)) },
    "free spins": { rig: { cats: 3 }, when: ({ catCount, huntOpens }) => catCount === 3 && !huntOpens },
    "free spins 4": { rig: { cats: 4 }, when: ({ catCount, huntOpens }) => catCount === 4 && !huntOpens },
    "board bonus": { rig: { maps: true }, when: ({ catCount, huntOpens }) => huntOpens && catCount < 3 },
    "board bonus with free spins": {
      rig: { cats: 3, maps: true },
      when: ({ catCount, huntOpens }) => huntOpens && catCount === 3,
    },
  },
  quirks: {
    "no balance": { when: plain(({ win }) => win > 0), edit: (answer) => delete answer.player },
  },

  refusal,

  init: ({ player, jackpotData, state }) => ({
    id: "initData",
    gameData: { lines, bets, creditDivisor },
    uiData: {
      paylines: {
        symbols: symbolTable({
          names,
          payouts,
          ids: paying,
          specials: [CAT, MAP],
          descriptions: {
            [WILD]: "Stands in for every symbol but the golden cat and the map.",
            [CAT]: "Three, four or five give 7, 9 or 11 free spins.",
            [MAP]: "One on each of reels 2, 3 and 4 opens the board bonus.",
          },
        }),
      },
    },
    player,
    jackpotData,
    features: {
      scatter: { scatterSymbolId: CAT },
      wildSubstitution: { wildSymbolIds: [WILD] },
      treasureHunt: { mapTiles, initialChances, bonusSymbolId: MAP, disabledDuringFreeGames: true },
      treasureHuntActive: Boolean(state.hunt),
      freeSpinsRemaining: state.free?.remaining ?? 0,
    },
  }),

  requests: {
    SPIN(session, request) {
      const { state, random } = session;
      if (state.hunt) throw new Refusal("The board bonus is on");
      const free = state.free;
      const betIndex = free ? free.betIndex : request.betIndex;
      const bet = session.choose(bets, betIndex);
      session.stake(free ? 0 : stakeOf(bet));
      const round = session.draw((rig) => deal(random, { bet }, rig));
      session.pay(round.win);
      const awarded = !free && round.catCount >= 3 ? [0, 0, 0, 7, 9, 11][Math.min(round.catCount, 5)] : 0;
      const starts = !free && state.waiting;
      const hunt = !free && !starts && round.huntOpens;
      let freeSpinsRemaining;
      if (starts) {
        // They were won at the bet of the spin that opened the board bonus, whatever bet this one asks for.
        state.free = { betIndex: state.waiting.betIndex, remaining: state.waiting.remaining, won: round.win };
        freeSpinsRemaining = state.waiting.remaining;
        state.waiting = null;
      } else if (hunt && awarded) {
        state.waiting = { betIndex, remaining: awarded };
      } else if (free) {
        free.remaining -= 1;
        free.won = sum([free.won, round.win]);
        freeSpinsRemaining = free.remaining;
        if (free.remaining <= 0) state.free = null;
      } else if (awarded) {
        state.free = { betIndex, remaining: awarded, won: round.win };
        freeSpinsRemaining = awarded;
      }
      if (hunt) state.hunt = { bet, position: 0, chances: round.chances, total: 0 };
      const payload = {
        matrix: asTexts(round.grid),
        winAmount: round.win,
        totalWin: free ? free.won : round.win,
        grandTotalWin: free ? free.won : round.win,
        lineWins: lineWinsMessage(round.wins),
        ...(freeSpinsRemaining !== undefined && { freeSpinsRemaining }),
        scatter: { freeGamesTriggered: awarded > 0, spinsAwarded: awarded },
        treasureHuntActive: hunt,
        triggeredFeatures: hunt ? ["treasureHunt"] : [],
      };
      return keep(session, { id: "ResultData", success: true, player: session.player, payload });
    },

    BONUS(session) {
      if (!session.state.hunt) throw new Refusal("No board bonus");
      const payload = roll(session);
      return keep(session, { id: "bonusResult", success: true, player: session.player, payload });
    },
  },
};

// A player who leaves in the middle of free spins or the board bonus finds them where they stood on coming back.
const { init } = rules;
rules.init = (session) => {
  Object.assign(session.state, session.saved.round);
  return init(session);
};

export default rules;
