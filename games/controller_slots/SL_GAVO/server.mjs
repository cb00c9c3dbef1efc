import { asTexts, cents, money, range } from "../../../server/rules/index.mjs";

const [BLANK, STAR, FIRST_MULTIPLIER] = [0, 7, 8];
const names = ["Blank", "SingleBar", "DoubleBar", "TripleBar", "Bell", "BlueSeven", "RedSeven", "StarSeven"];
const payouts = [0, 5, 10, 15, 20, 30, 50, 200];
const weights = [24, 17, 12, 9, 7, 6, 4, 3];
const anyPayouts = { anyBars: 2, anyMixed: 0.5, anySevens: 10, oneStarSeven: 1, twoStarSevens: 7 };
const winMultiplier = { values: [1, 2, 5, 10], weights: [68, 23, 7, 2], enabled: true, reelIndex: 3 };
const bets = [1, 2, 5, 10, 25, 50, 100];

// The tournament: rounds of five minutes and pauses of thirty seconds, counted from the epoch, so that every player
// meets the same clock. Its rivals play at a pace of their own, in points a second.
const [ROUND_MS, PAUSE_MS] = [300_000, 30_000];
const rivals = [
  ["Marisol", 0.19],
  ["Brannock", 0.16],
  ["Kestrel77", 0.12],
  ["Ottoline", 0.09],
  ["Dev_Rao", 0.07],
  ["Quillon", 0.05],
  ["Saffi", 0.04],
  ["Tamsin.B", 0.03],
].map(([name, pace], index) => ({ id: `rival-${index + 1}`, name, pace }));

/** The round under way or last ended at `now`, with the player's wins in it counted in `entry`. */
function tournament(session, now = session.clock.now()) {
  const cycle = ROUND_MS + PAUSE_MS;
  const index = Math.floor(now / cycle);
  const startTime = index * cycle;
  const endTime = startTime + ROUND_MS;
  const isActive = now < endTime;
  const entry = session.state.tournament;
  const won = entry.round === index ? entry.win : 0;
  const elapsed = (Math.min(now, endTime) - startTime) / 1000;
  const standings = [
    ...rivals.map(({ id, name, pace }) => ({ id, name, score: cents(pace * elapsed) })),
    { id: "player", name: session.username ?? "", score: won },
  ].sort((a, b) => b.score - a.score || (a.id === "player" ? -1 : b.id === "player" ? 1 : 0));
  const startPool = 200 + (index % 5) * 25;
  return {
    tournamentId: `round-${index}`,
    isActive,
    startTime,
    currentTime: now,
    endTime,
    serverTime: now,
    durationSeconds: ROUND_MS / 1000,
    startPool,
    targetPool: startPool + 15,
    topPlayers: standings.slice(0, 5),
    playerRank: standings.findIndex(({ id }) => id === "player") + 1,
    playerScore: won,
    playerWinAmount: won,
  };
}

/** Adds a win to the player's tally in the round under way; a win in the pause counts for nothing. */
function enter(session, win) {
  const now = session.clock.now();
  const index = Math.floor(now / (ROUND_MS + PAUSE_MS));
  const entry = session.state.tournament;
  if (entry.round !== index) Object.assign(entry, { round: index, win: 0 });
  if (now - index * (ROUND_MS + PAUSE_MS) < ROUND_MS) entry.win = money(entry.win + win);
}

/** The best thing that the three symbols of the line make, as `[type, payout]`. */
function judge(line) {
  const all = (...ids) => line.every((id) => ids.includes(id));
  const stars = line.filter((id) => id === STAR).length;
  const mixes = {
    anySevens: all(5, 6, STAR),
    twoStarSevens: stars === 2,
    anyBars: all(1, 2, 3),
    oneStarSeven: stars === 1,
    anyMixed: !line.includes(BLANK),
  };
  if (all(line[0]) && line[0] !== BLANK) return ["threeOfAKind", payouts[line[0]]];
  const type = Object.keys(mixes).find((name) => mixes[name]);
  return type ? [type, anyPayouts[type]] : ["none", 0];
}

/** `multiple` sets the win, in bets. */
function deal(random, bet, { line, step, multiple }) {
  line ??= range(3).map(() => random.weighted(weights));
  step ??= random.weighted(winMultiplier.weights);
  // Symbols and blanks take turns on a reel.
  const beside = () => [
    ...line.map((id) => (id === BLANK ? random.int(1, STAR) : BLANK)),
    FIRST_MULTIPLIER + random.int(0, 3),
  ];
  const [type, payout] = judge(line);
  const [baseWin, multiplier] = [money(payout * bet), winMultiplier.values[step]];
  const win = money(multiple ? multiple * bet : baseWin * multiplier);
  const grid = [beside(), [...line, FIRST_MULTIPLIER + step], beside()];
  return { grid, win, details: { type, symbolId: line[0], multiplier, baseWin } };
}

export default {
  outcomes: {
    loss: (round) => round.win === 0,
    blanks: { rig: { line: [0, 3, 0], step: 1 } },
    "small win": { rig: { line: [1, 3, 2], step: 1 } },
    "win of seven bets": { rig: { line: [7, 0, 7], step: 0 } },
    "multiplied sevens": { rig: { line: [6, 6, 6], step: 2 } },
  },
  state: { tournament: { round: -1, win: 0 } },
  init: (session) => ({
    id: "initData",
    gameData: { bets },
    features: { winMultiplier, anyPayouts },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, payout: payouts[id], multiplier: [] })) } },
    player: session.player,
    ...(session.state && { tournament: tournament(session) }),
  }),
  requests: {
    SPIN(session, { betIndex }) {
      const bet = session.choose(bets, betIndex);
      session.stake(bet);
      const round = session.draw((rig) => deal(session.random, bet, rig));
      session.pay(round.win);
      enter(session, round.win);
      const payload = { currentWinning: round.win, win: round.details };
      return {
        id: "ResultData",
        success: true,
        matrix: asTexts(round.grid),
        payload,
        player: session.player,
        tournament: tournament(session),
      };
    },
  },
};
