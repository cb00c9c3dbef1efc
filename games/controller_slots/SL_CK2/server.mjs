import { lockedRespinSpin } from "../../../kit/row_slot/rules.mjs";
import { money, Refusal } from "../../../server/rules/index.mjs";

const [BLANK, KITE, OFFER_KITE, LOCK, GEM] = [0, 1, 6, 7, 8];
const names = ["Blank", "Kite", "Gear", "Bell", "Balloon", "Anchor", "Offer", "Lock", "Gem", "Key", "Compass", "Crown"];
// Three of a kind, in bets; any three kites pay the mix.
const payouts = [0, 10, 8, 6, 5, 4, 20, 3, 30, 2, 2, 15];
const anyKites = 2;
const weights = [26, 9, 10, 10, 10, 10, 4, 6, 2, 8, 8, 3];
const bets = [1, 2, 5, 10, 20, 50];
// Card prizes by face; faces 3, 4 and 5 are the major, mini and minor jackpots.
const multiplierValues = [2, 3, 5, 50, 10, 20];
const cardValues = { values: [1, 2, 3, 5, 10], weights: [50, 25, 14, 8, 3] };
const [MAJOR, MINI, MINOR] = [3, 4, 5];
const positions = 5;
const maxOffers = 5;

/** The base pay of a line, in bets. */
function judge(line) {
  if (line.every((id) => id === line[0]) && line[0] !== BLANK) return payouts[line[0]];
  if (line.every((id) => id === KITE || id === OFFER_KITE)) return anyKites;
  return 0;
}

/** One offer: a reward on most positions; from the second on, rewards that the player saw may stay, locked. */
function makeOffer(random, previous, { faces, extra, locked }) {
  const rewards = [];
  for (let position = 0; position < positions; position++) {
    const kept = previous?.find((reward) => reward.position === position && reward.type !== "extraoffer");
    if (kept && (locked ?? random.chance(0.25))) {
      rewards.push({ ...kept, isLocked: true });
      continue;
    }
    const face = faces?.[position];
    if (face === null || (face === undefined && random.chance(0.2))) continue;
    if (extra === position || (face === undefined && extra === undefined && random.chance(0.08))) {
      rewards.push({ type: "extraoffer", multiplierIndex: 0, position, isLocked: false });
      continue;
    }
    const index = face ?? random.weighted([40, 30, 20, 1, 3, 2]);
    rewards.push({ type: "multiplier", multiplierIndex: index, position, isLocked: false });
  }
  return rewards;
}

/** What an offer pays when it is taken, for a bet. */
function valueOf(rewards, bet) {
  const faces = rewards.filter((reward) => reward.type !== "extraoffer").map((reward) => reward.multiplierIndex);
  const count = (index) => faces.filter((face) => face === index).length;
  const majors = count(MAJOR);
  const majorWin = majors > 0 ? multiplierValues[MAJOR] * bet : 0;
  const megaWin = majors > 1 ? multiplierValues[MAJOR] * bet * 2 : 0;
  const minorWin = count(MINOR) > 0 ? multiplierValues[MINOR] * bet : 0;
  const plain = faces.filter((face) => face !== MAJOR && face !== MINOR);
  const winAmount = money(
    plain.reduce((all, face) => all + multiplierValues[face] * bet, 0) + majorWin + megaWin + minorWin,
  );
  return { winAmount, majorWin, minorWin, megaWin };
}

/**
 * `line` sets the symbols; `multiple` the win, in bets; `card` the multiplier; `lock` whether the lock closes;
 * `offers` the bonus's offers, each `{faces, extra, locked}`.
 */
function deal(random, bet, { line, multiple, card, lock, offers }, { locked }) {
  line ??= [0, 1, 2].map(() => random.weighted(weights));
  if (locked) line[2] = LOCK;
  const base = judge(line);
  const applied = card ?? cardValues.values[random.weighted(cardValues.weights)];
  const win = money(multiple !== undefined ? multiple * bet : base * applied * bet);
  const lockActive = lock ?? (line[2] === LOCK && random.chance(locked ? 0.3 : 0.5));
  const bonus = line.every((id) => id === OFFER_KITE);
  const plan = bonus ? (offers ?? [{}]).map((offer) => ({ ...offer })) : null;
  return { line, win, applied, lockActive, isJackpot: line.every((id) => id === GEM) && win > 0, plan };
}

function bonusResult(session, rewards, active, value = { winAmount: 0, majorWin: 0, minorWin: 0, megaWin: 0 }) {
  const bonusData = {
    isActive: active,
    currentOfferIndex: session.state.bonus?.offer ?? 0,
    totalOffers: maxOffers,
    rewards,
  };
  return {
    id: "BonusResult",
    success: true,
    payload: { isBonusFeatureActive: active, bonusData, ...value },
    player: session.player,
  };
}

export default {
  outcomes: {
    loss: (round) => round.win === 0 && !round.lockActive && !round.plan,
    "blank in the middle": { rig: { line: [3, 0, 5] } },
    "small win": { rig: { line: [2, 2, 2], card: 1, multiple: 4.99 } },
    "win of five bets": { rig: { line: [3, 3, 3], card: 2, multiple: 5 } },
    "card value without a face": { rig: { line: [4, 4, 4], card: 4 } },
    "jackpot with a win": { rig: { line: [GEM, GEM, GEM], card: 1 } },
    "lock chain": { rig: { line: [9, 10, LOCK], lock: true } },
    "bonus of one offer": { rig: { line: [6, 6, 6], card: 1, offers: [{ faces: [0, 1, 2, null, 0] }] } },
    "bonus with an extra offer and a locked reward": {
      rig: { line: [6, 6, 6], card: 1, offers: [{ faces: [0, 1, 2, 0, 1], extra: 4 }, { locked: true }] },
    },
    "bonus of five offers": { rig: { line: [6, 6, 6], card: 1, offers: [{}, {}, {}, {}, {}] } },
    "bonus with major and mega": {
      rig: { line: [6, 6, 6], card: 1, offers: [{ faces: [MAJOR, MAJOR, 0, 1, null] }] },
    },
    "bonus with every jackpot": {
      rig: { line: [6, 6, 6], card: 1, offers: [{ faces: [MAJOR, MINI, MINOR, 2, 0] }] },
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    features: {
      bonusFeature: { initialOffers: 1, triggerSymbol: "Offer", autoAcceptLast: true, multiplierValues },
      multiplierLockingFeature: { enabled: true, lockReelIndex: 2, allowedSymbols: ["Lock"] },
    },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, payout: payouts[id], multiplier: [] })) } },
    player,
  }),
  requests: {
    SPIN(session, request) {
      return lockedRespinSpin(session, request, bets, {
        deal,
        locks: (round) => round.lockActive,
        firstOffer: (random, plan) => makeOffer(random, null, plan),
        payload: (round, rewards) => ({
          winAmount: round.win,
          appliedMultiplier: round.win > 0 ? round.applied : 1,
          isJackpot: round.isJackpot,
          lockActive: round.lockActive,
          isBonusFeatureActive: Boolean(round.plan),
          bonusData: rewards
            ? { isActive: true, currentOfferIndex: 1, totalOffers: maxOffers, rewards }
            : { rewards: [] },
        }),
      });
    },
    BONUS_DECISION(session, { decision }) {
      const bonus = session.state.bonus;
      if (!bonus) throw new Refusal("No offer is open");
      if (decision === "REJECT" && bonus.offer < maxOffers) {
        bonus.offer += 1;
        bonus.rewards = makeOffer(session.random, bonus.rewards, bonus.plan[bonus.offer - 1] ?? {});
        return bonusResult(session, bonus.rewards, true);
      }
      if (decision !== "ACCEPT" && decision !== "REJECT") throw new Refusal("Unknown decision");
      const value = valueOf(bonus.rewards, bonus.bet);
      session.stake(0);
      session.pay(value.winAmount);
      session.state.bonus = null;
      return bonusResult(session, bonus.rewards, false, value);
    },
  },
};
