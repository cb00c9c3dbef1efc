import { createHash, createHmac } from "node:crypto";
import { cents, range, Refusal } from "../../../server/rules/index.mjs";

const bets = [0.5, 1, 2, 5, 10, 25, 50, 100];
const RETURN = 0.97;
const HISTORY_LIMIT = 20;
/** The number of lanes, and the chance of surviving each. */
const levels = { easy: [20, 0.92], medium: [15, 0.84], hard: [12, 0.72], hardcore: [10, 0.55] };
const paytable = Object.fromEntries(
  Object.entries(levels).map(([name, [lanes, survival]]) => [
    name,
    range(lanes).map((lane) => cents(RETURN / survival ** (lane + 1))),
  ]),
);

const newSeed = (random) =>
  range(8)
    .map(() => random.int(0, 0xffff).toString(16).padStart(4, "0"))
    .join("");
const commitment = ({ serverSeed, clientSeed }) => ({
  clientSeed,
  nextServerSeedHash: createHash("sha256").update(serverSeed).digest("hex"),
});

/** The step on which a car comes follows from the two seeds. It may lie beyond the last lane. */
function prove({ serverSeed, clientSeed }, difficulty) {
  const hmac = createHmac("sha256", serverSeed).update(clientSeed).digest("hex");
  const hex = hmac.slice(0, 13);
  const hInt = parseInt(hex, 16);
  const crashPoint = 1 + Math.floor(Math.log(1 - hInt / 2 ** 52) / Math.log(levels[difficulty][1]));
  return { crashPoint, hmac, hex, hInt, serverSeed, clientSeed };
}

function openRound(session) {
  if (!session.state.round) throw new Refusal("No round is open");
  return session.state.round;
}

const multiplierOf = ({ difficulty, step }) => paytable[difficulty][step - 1] ?? 0;

/** Pays the round at that multiplier, and writes it into the history. */
function close(session, multiplier) {
  const { bet, difficulty, step, proof } = session.state.round;
  const winAmount = cents(bet * multiplier);
  session.pay(winAmount);
  session.state.round = null;
  const ending = multiplier > 0 ? { cashedOutAtStep: step } : { crashedAtStep: step };
  const entry = {
    bet_amount: bet.toFixed(2),
    total_win: winAmount.toFixed(2),
    timestamp: new Date(session.clock.now()).toISOString(),
    details: { difficulty, winMultiplier: multiplier, ...ending, provablyFair: { ...proof, multiplier } },
  };
  session.saved.history = [entry, ...(session.saved.history ?? [])].slice(0, HISTORY_LIMIT);
  return winAmount;
}

const answer = (session, id, payload) => ({ id, success: true, payload, player: session.player });
const answerIds = { PLAY: "Play", GO: "Go", CASHOUT: "Cashout", HISTORY: "History" };

export default {
  outcomes: {
    "crash on the first lane": { rig: { crashPoint: 1 } },
    crash: { rig: { crashPoint: 3 } },
    "cash out": { rig: { crashPoint: 9 } },
    finish: { rig: { crashPoint: 99 } },
  },
  init(session) {
    const seeds = (session.state.seeds ??= {
      serverSeed: newSeed(session.random),
      clientSeed: newSeed(session.random),
    });
    const gameData = { bets, paytable, historyLimit: HISTORY_LIMIT, provablyFair: commitment(seeds) };
    return { id: "initData", gameData, player: session.player };
  },
  refusal: (session, message, request) => ({
    ...answer(session, answerIds[request?.type], { message }),
    success: false,
  }),
  /** A player who leaves on a safe lane collects. */
  leave(session) {
    if (session.state.round) close(session, multiplierOf(session.state.round));
  },
  requests: {
    PLAY(session, { betIndex, difficulty }) {
      if (!Object.hasOwn(levels, difficulty)) throw new Refusal("Invalid difficulty");
      if (session.state.round) close(session, multiplierOf(session.state.round));
      const bet = session.stake(session.choose(bets, betIndex));
      const { seeds } = session.state;
      const proof = session.draw((rig) => ({ ...prove(seeds, difficulty), ...rig }));
      session.state.round = { bet, difficulty, step: 0, proof };
      seeds.serverSeed = newSeed(session.random);
      const maxSteps = paytable[difficulty].length;
      return answer(session, "Play", { difficulty, maxSteps, currentStep: 0, provablyFair: commitment(seeds) });
    },
    GO(session) {
      const round = openRound(session);
      const currentStep = ++round.step;
      const isCrash = currentStep === round.proof.crashPoint;
      const completedAllSteps = !isCrash && currentStep === paytable[round.difficulty].length;
      const multiplier = isCrash ? 0 : multiplierOf(round);
      if (isCrash || completedAllSteps) close(session, multiplier);
      return answer(session, "Go", {
        currentStep,
        currentWinAmount: cents(round.bet * multiplier),
        isCrash,
        completedAllSteps,
      });
    },
    CASHOUT(session) {
      const round = openRound(session);
      if (round.step === 0) throw new Refusal("Nothing to collect");
      return answer(session, "Cashout", { winAmount: close(session, multiplierOf(round)) });
    },
    HISTORY(session) {
      const history = session.saved.history ?? [];
      return answer(session, "History", {
        history,
        meta: { total: history.length, page: 1, limit: HISTORY_LIMIT, pages: 1 },
      });
    },
  },
};
