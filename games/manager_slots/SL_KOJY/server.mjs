import {
  asTexts,
  cellsOf,
  lineWins,
  linesThroughMiddle,
  money,
  positionedWins,
  range,
  spinReels,
  sum,
  withoutParts,
} from "../../../server/rules/index.mjs";

const WILD = 8;
const HEAT = 9;
const SCATTER = 10;
const DIAL = 11;
const ROWS = 3;
const REELS = 5;
const FREE_SPINS = 10;
const bets = [0.1, 0.2, 0.5];

/** The row of the middle reel of each line, as the client draws each line's amount. */
const middleRows = [1, 0, 2, 2, 0, 0, 2, 1, 1, 1, 1, 1, 1, 0, 2, 0, 2, 2, 0, 2, 0, 1, 1, 1, 1];
const lines = linesThroughMiddle(middleRows, ROWS);

const multipliers = [
  [0, 0, 20, 80, 250],
  [0, 0, 15, 50, 150],
  [0, 0, 10, 40, 100],
  [0, 0, 8, 25, 80],
  [0, 0, 5, 12, 40],
  [0, 0, 4, 10, 30],
  [0, 0, 3, 8, 25],
  [0, 0, 2, 6, 20],
  [0, 0, 0, 0, 0],
  [0, 1, 2, 5, 10, 25, 50],
  [0, 0, 0, 0, 0],
  [0, 0, 0, 0, 0],
];
const heatValues = multipliers[HEAT];
const pays = Object.fromEntries(
  multipliers.slice(0, 8).map((list, id) => [id, { 3: list[2], 4: list[3], 5: list[4] }]),
);
const weights = [3, 4, 5, 6, 8, 9, 10, 11, 1.4, 1.1, 0.7, 0];

const segment = (multiplier) => ({ multiplier, isPowerUp: false });
const powerUp = { multiplier: 0, isPowerUp: true };
const megaDial = {
  inner: [2, 3, powerUp, 2, 5, 3, powerUp, 2, 4, 3, 2, powerUp].map((face) => (face.isPowerUp ? face : segment(face))),
  middle: [5, 8, powerUp, 6, 10, 5, 8, powerUp, 6, 12, 5, 8].map((face) => (face.isPowerUp ? face : segment(face))),
  outer: [15, 25, 20, 50, 15, 10, 30, 20, 100, 15, 25, 40].map(segment),
};
const rings = ["inner", "middle", "outer"];

/** Turns from the inner ring out until a stop that is no power-up. `stops` fixes them. */
function playDial(random, totalBet, stops = []) {
  const spins = [];
  for (const [index, ring] of rings.entries()) {
    const faces = megaDial[ring];
    const stopIndex = stops[index] ?? random.int(0, faces.length - 1);
    const { multiplier, isPowerUp } = faces[stopIndex];
    spins.push({ ring, stopIndex, multiplier, isPowerUp, awardValue: money(multiplier * totalBet) });
    if (!isPowerUp) break;
  }
  const final = spins.at(-1);
  return { isTriggered: true, spins, totalAwardValue: final.isPowerUp ? 0 : final.awardValue };
}

function deal(random, bet, free, rig) {
  const rows = rig.rows ? structuredClone(rig.rows) : spinReels(random, { rows: ROWS, cols: REELS, weights });
  if (!rig.rows) {
    range(rig.heat ?? 0).forEach((index) => (rows[index % ROWS][Math.floor(index / ROWS) % REELS] = HEAT));
    if (rig.scatters) [0, 2, 4].forEach((col) => (rows[random.int(0, ROWS - 1)][col] = SCATTER));
    if (rig.dial ?? (!free && random.chance(0.04))) rows[random.int(0, ROWS - 1)][REELS - 1] = DIAL;
  }
  const totalBet = money(bet * lines.length);
  const wins = lineWins(rows, { lines, pays, wilds: [WILD], bet });
  const heat = cellsOf(rows, HEAT).length;
  const heatEmUpWin = heat >= 2 ? money((heatValues[heat - 1] ?? heatValues.at(-1)) * totalBet) : 0;
  const wheel = cellsOf(rows, DIAL).some(({ col }) => col === REELS - 1);
  let dial = wheel && rig.dialShape !== "missing" ? playDial(random, totalBet, rig.stops) : undefined;
  if (dial && rig.dialShape === "power-ups")
    dial = { ...dial, spins: dial.spins.filter((spin) => spin.isPowerUp), totalAwardValue: 0 };
  const scatters = cellsOf(rows, SCATTER).length;
  const win = sum(wins, ({ win }) => win);
  return { rows, wins, win, heat, heatEmUpWin, wheel, dial, freeSpins: scatters >= 3 ? FREE_SPINS : 0 };
}

const rigged = (rig, when) => ({ rig, when });
const plain = ({ heatEmUpWin, dial, freeSpins }) => heatEmUpWin === 0 && !dial && !freeSpins;
const twoLines = [
  [4, 4, 4, 1, 2],
  [7, 7, 7, 3, 5],
  [2, 6, 5, 0, 3],
];
const heatAndLines = [
  [4, 4, 4, 1, 2],
  [7, 7, 7, 3, 5],
  [HEAT, HEAT, 5, 0, 3],
];
const heatUp = (count) => rigged({ heat: count, dial: false }, (round) => round.heat === count && !round.freeSpins);

export default {
  jackpots: true,
  state: { free: null },

  outcomes: {
    loss: (round) => plain(round) && round.win === 0,
    "one line": (round) => plain(round) && round.wins.length === 1,
    "two lines": rigged({ rows: twoLines }),
    "heat-up 2": heatUp(2),
    "heat-up 3": heatUp(3),
    "heat-up 4": heatUp(4),
    "heat-up 5": heatUp(5),
    "heat-up 6": heatUp(6),
    "heat-up 7": heatUp(7),
    dial: rigged({ dial: true, stops: [0] }, (round) => !round.freeSpins && round.heat < 2),
    "dial chain": rigged({ dial: true, stops: [2, 2, 5] }, (round) => !round.freeSpins && round.heat < 2),
    "heat-up + lines": rigged({ rows: heatAndLines }, (round) => round.heat === 2 && round.wins.length > 0),
    "heat-up + dial": rigged({ heat: 2, dial: true, stops: [0] }, (round) => round.heat === 2 && !round.freeSpins),
    "free spins": rigged({ scatters: true, dial: false }, (round) => round.heat < 2),
  },
  quirks: {
    "dial power-ups only": rigged(
      { dial: true, stops: [2, 2, 5], dialShape: "power-ups" },
      (round) => !round.freeSpins && round.heat < 2,
    ),
    "wheel without a dial": rigged({ dial: true, dialShape: "missing" }, (round) => !round.freeSpins && round.heat < 2),
    "scatter in view": rigged({
      rows: [
        [4, 4, 4, 10, 2],
        [7, 8, 7, 3, 5],
        [2, 6, 5, 0, 3],
      ],
      dial: false,
    }),
    "free spins with lines": rigged({
      rows: [
        [4, 4, 4, 10, 2],
        [10, 7, 1, 3, 10],
        [2, 6, 5, 0, 3],
      ],
      dial: false,
    }),
    "non-numeric cell": { ...rigged({ rows: twoLines }), edit: ({ matrix }) => (matrix[0][1] = "ember") },
    "out of range": {
      ...rigged({ rows: twoLines }),
      edit: ({ matrix, payload }) => {
        matrix[2] = ["99", "-1", "5", "3", "4", "4"];
        payload.lineWins[0].lineIndex = 60;
        payload.lineWins[1].positions.push({ position: [7, -1] }, { position: [1] });
      },
    },
    ...withoutParts(rigged({ rows: twoLines })),
  },

  init: ({ player, jackpotData }) => ({
    id: "initData",
    gameId: "SL_KOJY",
    gameData: { lines, bets, totalLines: lines.length, megaDial },
    features: {},
    uiData: {
      paylines: {
        symbols: multipliers.map((multiplier, id) => ({
          id,
          name: `symbol ${id}`,
          multiplier,
          description: id === SCATTER ? "Three scatters anywhere award 10 free spins." : "",
        })),
      },
    },
    player,
    jackpotData,
  }),

  requests: {
    SPIN(session, { betIndex }) {
      const { state, random } = session;
      const free = state.free;
      const bet = free ? free.bet : session.choose(bets, betIndex);
      session.stake(free ? 0 : bet * lines.length);
      const round = session.draw((rig) => deal(random, bet, free, rig));
      session.pay(money(round.win + round.heatEmUpWin + (round.dial?.totalAwardValue ?? 0)));

      const payload = {
        winAmount: round.win,
        lineWins: positionedWins(round.wins),
        heatEmUpWin: round.heatEmUpWin,
        activeLines: lines.length,
        freeSpinsRemaining: 0,
        isFreeSpinActive: false,
        isFreeSpinsTriggered: false,
        isWheelTriggered: round.wheel,
        ...(!round.wheel && { megaDialBonus: { isTriggered: false, spins: [], totalAwardValue: 0 } }),
        ...(round.dial && { megaDialBonus: round.dial }),
        freeSpinsAdded: 0,
      };
      if (free) {
        free.remaining -= 1;
        payload.freeSpinsRemaining = free.remaining;
        payload.isFreeSpinActive = free.remaining > 0;
        if (!payload.isFreeSpinActive) state.free = null;
      } else if (round.freeSpins) {
        state.free = { bet, remaining: round.freeSpins };
        Object.assign(payload, {
          isFreeSpinsTriggered: true,
          isFreeSpinActive: true,
          freeSpinsRemaining: round.freeSpins,
          freeSpinsAdded: round.freeSpins,
        });
      }
      return { id: "ResultData", success: true, matrix: asTexts(round.rows), payload, player: session.player };
    },
  },
};
