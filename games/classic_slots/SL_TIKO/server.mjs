import { asTexts, money, range, transpose } from "../../../server/rules/index.mjs";

const BLANK = 0;
const [RED3X, BLUE2X, BLUE_SEVEN, WHITE_SEVEN, WHITE_SEVEN_BAR, RED_SEVEN, TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR] = range(
  9,
  1,
);
const [SPIN, GREEN_WHEEL, PAIRED_DIAL, RED_WHEEL] = range(4, 10);
const WILDS = { [RED3X]: 3, [BLUE2X]: 2 };
const SEVENS = [BLUE_SEVEN, WHITE_SEVEN, WHITE_SEVEN_BAR, RED_SEVEN];
const BARS = [TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR, WHITE_SEVEN_BAR];
const names =
  "Blank Red3X Blue2X Blue7 White7 White7Bar Red7 TripleBar DoubleBar SingleBar Spin GreenWheel PairedDial RedWheel";
const bets = [0.5, 1, 2, 5];
/** Three of a kind on the line, as multiples of the bet. */
const payouts = [0, 400, 200, 80, 50, 40, 100, 25, 10, 5, 0, 0, 0, 0];
const anyPayouts = { any7: 15, anyBar: 5, wilds2x: 2, wilds3x: 3, anyOneRed3X: 3, anyWilds: 60, anyOneBlue2X: 2 };
const redWheelValues = [2, 3, 5, 2, 10, 3, 2, 5];
const greenWheelValues = [2, 5, 3, 8, 2, 4, 20, 3, 2, 5, 3, 10];
const weights = [38, 1.2, 1.6, 3, 3, 3, 3, 6, 8, 10, 2, 1, 1, 1];

/** What the line pays as a multiple of the bet. */
function evaluate(line) {
  if (line.some((symbol) => symbol >= SPIN)) return 0;
  const wilds = line.filter((symbol) => symbol in WILDS);
  const multiplier = wilds.reduce((product, symbol) => product * WILDS[symbol], 1);
  const others = line.filter((symbol) => !(symbol in WILDS));
  if (others.length === 0) return anyPayouts.anyWilds;
  if (others.includes(BLANK)) {
    if (wilds.length !== 1 || others.some((symbol) => symbol !== BLANK)) return 0;
    return wilds[0] === RED3X ? anyPayouts.anyOneRed3X : anyPayouts.anyOneBlue2X;
  }
  if (others.every((symbol) => symbol === others[0])) return payouts[others[0]] * multiplier;
  if (others.every((symbol) => SEVENS.includes(symbol))) return anyPayouts.any7 * multiplier;
  if (others.every((symbol) => BARS.includes(symbol))) return anyPayouts.anyBar * multiplier;
  return 0;
}

/** Two spin symbols and a wheel symbol on the line: which wheels play. */
function wheelsOf(line) {
  const wheel = line.find((symbol) => symbol > SPIN);
  if (line.filter((symbol) => symbol === SPIN).length !== 2 || wheel === undefined) return undefined;
  return { [GREEN_WHEEL]: "green", [RED_WHEEL]: "red", [PAIRED_DIAL]: "both" }[wheel];
}

function deal(random, bet, { line, type, byValue }) {
  const any = () => random.weighted(weights);
  const middle = line ?? [any(), any(), any()];
  const columns = middle.map((symbol) => [any(), symbol, any()]);
  const lineWin = money(evaluate(middle) * bet);
  const wheels = type !== undefined ? type : wheelsOf(middle);
  let bonus;
  if (wheels !== undefined) {
    const redIndex = random.int(0, redWheelValues.length - 1);
    const greenIndex = random.int(0, greenWheelValues.length - 1);
    const red = redWheelValues[redIndex];
    const green = greenWheelValues[greenIndex];
    const kind = wheels.toLowerCase();
    const times = kind.includes("both") ? red * green : kind.includes("red") ? red : green;
    bonus = {
      isTriggered: true,
      type: wheels,
      totalWinAmount: money(times * bet),
      redWheelValue: red,
      greenWheelValue: green,
      redWheelStopIndex: byValue ? -1 : redIndex,
      greenWheelStopIndex: byValue ? -1 : greenIndex,
    };
  }
  return { columns, middle, lineWin, bonus };
}

const rigged = (line) => ({ rig: { line } });
const dials = (type, wheel, extra = {}) => ({ rig: { line: [SPIN, wheel, SPIN], type, ...extra } });

export default {
  jackpots: true,

  outcomes: {
    loss: ({ lineWin, bonus }) => lineWin === 0 && !bonus,
    lines: rigged([BLANK, BLUE2X, BLANK]),
    big: rigged([TRIPLE_BAR, DOUBLE_BAR, SINGLE_BAR]),
    mega: rigged([DOUBLE_BAR, DOUBLE_BAR, DOUBLE_BAR]),
    legendary: rigged([TRIPLE_BAR, TRIPLE_BAR, TRIPLE_BAR]),
    "blank middle": rigged([BLANK, BLANK, BLANK]),
    "twin dials": dials(" Both ", PAIRED_DIAL),
    "red dial": dials("RED", RED_WHEEL),
    "green dial": dials("green", GREEN_WHEEL),
    "dials by value": dials("double", PAIRED_DIAL, { byValue: true }),
  },
  quirks: {
    "untyped dial": dials("", GREEN_WHEEL),
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameData: { lines: [[1, 1, 1]], bets, totalLines: 1 },
    features: {
      baseCoinValue: 1,
      twinDials: { enabled: true, redWheelValues, greenWheelValues },
      anyPayouts,
    },
    uiData: {
      paylines: {
        symbols: names.split(" ").map((name, id) => ({ id, name, group: "", payout: payouts[id], minMatch: 3 })),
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
      const { columns, middle, lineWin, bonus } = round;
      const winAmount = money(lineWin + (bonus?.totalWinAmount ?? 0));
      session.pay(winAmount);
      const cells = range(3).filter((col) => !(lineWin > 0 && middle[col] === BLANK));
      const winningLines =
        lineWin > 0
          ? [
              {
                lineIndex: 0,
                symbolId: middle.find((symbol) => symbol !== BLANK && !(symbol in WILDS)) ?? middle[1],
                matchedPositions: cells.map((col) => ({ row: 1, col })),
                payout: lineWin,
              },
            ]
          : [];
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(transpose(columns)),
        player: session.player,
        payload: {
          winAmount,
          totalWin: winAmount,
          grandTotalWin: winAmount,
          winningLines,
          twinDialsBonus: bonus ?? { isTriggered: false },
        },
      };
    },
  },
};
