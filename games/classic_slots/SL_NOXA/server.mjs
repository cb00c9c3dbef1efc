import { asTexts, money, range } from "../../../server/rules/index.mjs";

const [BLANK, RED_SEVEN, PURPLE_SEVEN, BLUE_SEVEN, BAR_SEVEN, TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR, WILD_2X] = range(9);
const SEVENS = [RED_SEVEN, PURPLE_SEVEN, BLUE_SEVEN, BAR_SEVEN];
const BARS = [TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR];
const names = "Blank RedSeven PurpleSeven BlueSeven BarSeven TripleBar DoubleBar SingleBar Wild2X Wild3X Wild4X Wild5X";
const bets = [0.25, 0.5, 1, 2, 5, 10];
/** Three of a kind, as multiples of the bet. */
const threeOfAKind = {
  [RED_SEVEN]: 50,
  [PURPLE_SEVEN]: 40,
  [BLUE_SEVEN]: 30,
  [BAR_SEVEN]: 20,
  [TRIPLE_BAR]: 15,
  [DOUBLE_BAR]: 10,
};
const features = {
  mixedSevens: { enabled: true, payout: 12, symbols: SEVENS.map(String) },
  barWhite7: { enabled: true, payout: 8, symbols: [BAR_SEVEN, ...BARS].map(String) },
  anyBars: { enabled: true, payout: 5, symbols: BARS.map(String) },
};
const weights = [30, 2, 3, 4, 4, 6, 8, 12, 1.2, 0.8, 0.5, 0.3];

const isWild = (symbol) => symbol >= WILD_2X;
const multiplierOf = (symbol) => symbol - WILD_2X + 2;

/** What the line pays as a multiple of the bet: the best combination that the wilds complete, times the wilds. */
function evaluate(line) {
  const wilds = line.filter(isWild);
  const others = line.filter((symbol) => !isWild(symbol));
  const multiplier = wilds.reduce((product, symbol) => product * multiplierOf(symbol), 1);
  if (others.includes(BLANK)) return wilds.length >= 2 ? multiplier : 0;
  if (others.length === 0) return threeOfAKind[RED_SEVEN] * multiplier;
  const same = others.every((symbol) => symbol === others[0]) && threeOfAKind[others[0]];
  const within = (group) => others.every((symbol) => group.includes(symbol));
  const group =
    same ||
    (within(SEVENS) && features.mixedSevens.payout) ||
    (within([BAR_SEVEN, ...BARS]) && others.includes(BAR_SEVEN) && features.barWhite7.payout) ||
    (within(BARS) && features.anyBars.payout) ||
    0;
  return group * multiplier;
}

function deal(random, bet, { line }) {
  const drawn = () => random.weighted(weights);
  const payLine = line ?? range(3).map(drawn);
  // The rows below the line are for the eye: the client draws its own there.
  const rows = [payLine, range(3).map(drawn), range(3).map(drawn)];
  const times = evaluate(payLine);
  return { rows, line: payLine, times, win: money(times * bet) };
}

const lineWin = ({ line, win }) => ({
  lineIndex: 0,
  symbolId: line.find((symbol) => !isWild(symbol)) ?? line[0],
  positions: range(3).map((col) => [0, col]),
  payout: win,
});

const smallWin = { line: [DOUBLE_BAR, DOUBLE_BAR, DOUBLE_BAR] };
const edited = (edit, rig = smallWin) => ({ rig, edit });

export default {
  jackpots: true,

  outcomes: {
    loss: ({ win, line }) => win === 0 && !line.includes(BLANK),
    "blank line": { rig: { line: [RED_SEVEN, BLANK, TRIPLE_BAR] } },
    "line win": { rig: smallWin },
    "mixed sevens": { rig: { line: [RED_SEVEN, BLUE_SEVEN, PURPLE_SEVEN] } },
    "multiplier wild": { rig: { line: [TRIPLE_BAR, WILD_2X + 1, TRIPLE_BAR] } },
    tease: { rig: { line: [WILD_2X, WILD_2X + 2, BLUE_SEVEN] } },
    "two wilds": { rig: { line: [WILD_2X, WILD_2X + 1, BLANK] } },
    "ways only": edited(({ payload }) => {
      payload.waysWins = [
        {
          symbolId: DOUBLE_BAR,
          matchedPositions: range(3).map((col) => ({ row: 0, col })),
          winInCash: payload.winAmount,
        },
      ];
      payload.winningLines = [];
    }),
  },
  quirks: {
    "payload reels only": edited((answer) => {
      answer.payload.reels = answer.matrix;
      delete answer.matrix;
    }),
    "no matrix": edited((answer) => delete answer.matrix),
    "two reels": edited((answer) => (answer.matrix = answer.matrix.map((row) => row.slice(0, 2)))),
    "id spinResult": edited((answer) => (answer.id = "spinResult")),
    "another id": edited((answer) => (answer.id = "SpinData")),
    "no balance": edited((answer) => (answer.player.balance = null)),
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [[0, 0, 0]], bets, creditDivisor: 1, totalLines: 1 },
    features: { ...features, multiplierWild: { enabled: true } },
    uiData: {
      paylines: {
        symbols: names.split(" ").map((name, id) => ({
          id,
          name,
          group: isWild(id) ? "wild" : id === BLANK ? "blank" : "regular",
          multiplier: isWild(id) ? [multiplierOf(id)] : [],
          payout: threeOfAKind[id] ?? 0,
          description: isWild(id) ? `Wild for every symbol; multiplies the line's win by ${multiplierOf(id)}.` : "",
          minMatch: 3,
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.stake(session.choose(bets, betIndex));
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.rows),
        player: session.player,
        payload: {
          totalWin: round.win,
          winAmount: round.win,
          grandTotalWin: round.win,
          winningLines: round.win > 0 ? [lineWin(round)] : [],
          isRoundOver: true,
        },
      };
    },
  },
};
