import { asTexts } from "../../../server/rules/index.mjs";

const [EMPTY, COMET] = [0, 2];
const names = ["Empty", "Planet", "Comet", "Rocket", "Star", "Moon", "Saucer"];
const weights = [16, 12, 9, 12, 13, 14, 16];
// Every reel in play alike pays so many stakes, by the number of reels in play.
const pays = {
  1: [0, 2, 3, 1, 1, 1, 0],
  2: [0, 8, 12, 5, 4, 3, 2],
  3: [0, 40, 60, 25, 15, 10, 8],
};
const bets = [1, 2, 5];
const levels = [1, 2, 3];

const judge = (line, reels) => {
  const shown = line.slice(0, reels);
  return shown[0] !== EMPTY && shown.every((symbol) => symbol === shown[0]) ? pays[reels][shown[0]] : 0;
};

/** The reels that hold a comet, among those in play. */
const comets = (line, reels) => line.slice(0, reels).flatMap((symbol, reel) => (symbol === COMET ? [reel] : []));

/**
 * One result. `line` sets the symbols (three, whatever the level); `win` the pay, in stakes; `zero` and `red` the
 * respins that follow, `frozen` the reels that stay; `then` the results of those respins, in order.
 */
function deal(random, { reels, frozen, previous }, rig = {}) {
  const line = rig.line
    ? [...rig.line]
    : [0, 1, 2].map((reel) => (frozen.has(reel) ? previous[reel] : random.weighted(weights)));
  for (let reel = reels; reel < 3; reel++) line[reel] = EMPTY;
  const multiple = rig.win ?? judge(line, reels);
  const kept = new Set(frozen);
  let zero = false;
  let red = false;
  if (rig.zero !== undefined || rig.red !== undefined) {
    zero = Boolean(rig.zero);
    red = Boolean(rig.red);
    for (const reel of rig.frozen ?? []) kept.add(reel);
  } else if (!previous) {
    // A first spin: an empty reel beside others may bring the green respin, a comet the red one.
    const shown = line.slice(0, reels);
    const landed = comets(line, reels);
    if (multiple === 0 && reels > 1 && landed.length > 0 && landed.length < reels && random.chance(0.6)) {
      red = true;
      for (const reel of landed) kept.add(reel);
    } else if (
      multiple === 0 &&
      reels > 1 &&
      shown.includes(EMPTY) &&
      shown.some((s) => s !== EMPTY) &&
      random.chance(0.5)
    ) {
      zero = true;
      shown.forEach((symbol, reel) => symbol !== EMPTY && kept.add(reel));
    }
  } else {
    // A red respin goes on while new comets land and reels are left to turn.
    const fresh = comets(line, reels).filter((reel) => !frozen.has(reel));
    for (const reel of fresh) kept.add(reel);
    red = fresh.length > 0 && kept.size < reels;
  }
  return { line, multiple, zero, red, frozen: kept, then: rig.then ?? [] };
}

function answer(session, round, stake) {
  const payload = {
    currentWinning: round.multiple * stake,
    isZeroRespin: round.zero,
    isRedRespin: round.red,
    frozenIndices: [...round.frozen].sort().map((reel) => ({ position: [0, reel], symbol: String(round.line[reel]) })),
  };
  return { id: "ResultData", success: true, matrix: asTexts([round.line]), payload, player: session.player };
}

export default {
  outcomes: {
    loss: (round) => round.multiple === 0 && !round.zero && !round.red,
    "empty reel": { rig: { line: [4, 0, 5], win: 0 } },
    "win of five stakes": { rig: { line: [5, 5, 5], win: 5 } },
    "three planets": { rig: { line: [1, 1, 1] } },
    "zero respin with frozen reels": {
      rig: { line: [3, 0, 3], zero: true, frozen: [0, 2], then: [{ line: [3, 3, 3] }] },
    },
    "green then red": {
      rig: {
        line: [2, 0, 4],
        zero: true,
        frozen: [0, 2],
        then: [
          { line: [2, 2, 4], red: true, frozen: [0, 1] },
          { line: [2, 2, 6], red: false },
        ],
      },
    },
    "red chain of three": {
      rig: {
        line: [0, 2, 0],
        red: true,
        frozen: [1],
        then: [
          { line: [4, 2, 0], red: true },
          { line: [4, 2, 5], red: true },
          { line: [4, 2, 4], red: false },
        ],
      },
    },
    "all reels frozen": {
      rig: { line: [2, 2, 1], red: true, frozen: [0, 1, 2], then: [{ line: [2, 2, 1], red: false }] },
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    features: { levels },
    uiData: {
      paylines: {
        symbols: [
          ...names.map((name, id) => ({ id, name, payout: pays[3][id], multiplier: [], description: "" })),
          {
            id: 7,
            name: "ZERORESPIN",
            description:
              "An empty reel beside others can bring a green respin: the reels that did not stay spin again.",
          },
          {
            id: 8,
            name: "REDRESPIN",
            description:
              "A comet can turn the reels red: they spin again while new comets land, and every comet stays to the end.",
          },
          {
            id: 9,
            name: "REELACTIVATION",
            description: "The level decides how many reels play: one, two or all three.",
          },
        ],
      },
    },
    player,
  }),
  requests: {
    SPIN(session, { betIndex, levelIndex }) {
      const respin = session.state.respin;
      if (respin) {
        // A respin of the round under way: it costs nothing, and the server knows which it is.
        session.stake(0);
        const step = respin.then.shift();
        const round = deal(session.random, respin, step);
        round.then = respin.then;
        session.pay(round.multiple * respin.stake);
        session.state.respin = round.zero || round.red ? { ...respin, ...round, previous: round.line } : null;
        return answer(session, round, respin.stake);
      }
      const bet = session.choose(bets, betIndex);
      const level = session.choose(levels, levelIndex);
      const stake = bet * level;
      const reels = levelIndex + 1;
      session.stake(stake);
      const round = session.draw((rig) => deal(session.random, { reels, frozen: new Set() }, rig));
      session.pay(round.multiple * stake);
      session.state.respin =
        round.zero || round.red
          ? { reels, stake, frozen: round.frozen, previous: round.line, then: [...round.then] }
          : null;
      return answer(session, round, stake);
    },
  },
};
