import { lockedRespinSpin } from "../../../kit/row_slot/rules.mjs";
import { money, Refusal } from "../../../server/rules/index.mjs";

const [BLANK, LANTERN, OFFER, LOCK, COIN] = [0, 1, 6, 7, 8];
const names = [
  "Blank",
  "Lantern",
  "Dragon",
  "Lotus",
  "Fan",
  "Moon Cake",
  "Red Dragon",
  "Jade Lock",
  "Coin",
  "Teapot",
  "Drum",
  "Firecracker",
];
// Three of a kind, in bets; any three lanterns or dragons pay the mix.
const payouts = [0, 40, 12, 8, 6, 5, 15, 3, 25, 2, 2, 10];
const anyLights = 2;
const weights = [24, 8, 9, 10, 10, 10, 4, 7, 2, 9, 9, 4];
const bets = [1, 2, 5, 10, 25];
// The cards' prizes (the first eight; the board shows five cards), then the mini, minor and major jackpots.
const multipliers = [1, 2, 3, 5, 8, 12, 15, 20, 10, 25, 100];
const cards = 5;
const [MINI, MINOR, MAJOR] = [8, 9, 10];
const jackpotOf = { mini: MINI, minor: MINOR, major: MAJOR };
const maxOffers = 5;

/** The base pay of a line, in bets. */
function judge(line) {
  if (line.every((id) => id === line[0]) && line[0] !== BLANK) return payouts[line[0]];
  if (line.every((id) => id === LANTERN || id === OFFER)) return anyLights;
  return 0;
}

/** One offer: two to four prizes, a card each, now and then a jackpot among them; `plan` may name them. */
function makeOffer(random, plan) {
  if (plan?.rewards) return plan.rewards.map((reward) => ({ value: 0, multiplier: 0, multiplierIndex: 0, ...reward }));
  const rewards = [];
  const count = random.int(2, 4);
  const free = [...Array(cards).keys()];
  for (let step = 0; step < count; step++) {
    if (step === 0 && random.chance(0.15)) {
      const type = ["mini", "minor", "major"][random.weighted([6, 3, 1])];
      rewards.push({ type, multiplierIndex: jackpotOf[type], multiplier: multipliers[jackpotOf[type]], value: 0 });
      continue;
    }
    const index = free.splice(random.int(0, free.length - 1), 1)[0];
    rewards.push({ type: "regular", multiplierIndex: index, multiplier: multipliers[index], value: 0 });
  }
  return rewards;
}

/** What an offer pays when it is taken, for a bet. */
function valueOf(rewards, bet) {
  const multiple = rewards.reduce((all, reward) => {
    const type = reward.type.toLowerCase();
    if (type === "regular") return all + (multipliers[reward.multiplierIndex] ?? 0);
    return all + (multipliers[jackpotOf[type]] ?? 0);
  }, 0);
  return money(multiple * bet);
}

/** `line` sets the symbols; `multiple` the win, in bets; `lock` whether the lock closes; `offers` the bonus's offers. */
function deal(random, bet, { line, multiple, lock, offers }, { locked }) {
  line ??= [0, 1, 2].map(() => random.weighted(weights));
  if (locked) line[2] = LOCK;
  const win = money(multiple !== undefined ? multiple * bet : judge(line) * bet);
  const isMultiplierLocked = lock ?? (line[2] === LOCK && random.chance(locked ? 0.3 : 0.5));
  const bonus = line.every((id) => id === OFFER);
  const plan = bonus ? (offers ?? [{}]).map((offer) => ({ ...offer })) : null;
  return { line, win, isMultiplierLocked, isJackpot: line.every((id) => id === COIN) && win > 0, plan };
}

function bonusData(session, rewards, active) {
  const bonus = session.state.bonus;
  return {
    isActive: active,
    triggerSymbol: "Red Dragon",
    rewardsPerOffer: rewards.length,
    currentOfferIndex: bonus?.offer ?? 0,
    accumulatedWin: 0,
    bet: bonus?.bet ?? 0,
    offers: [{ rewards }],
  };
}

export default {
  outcomes: {
    loss: (round) => round.win === 0 && !round.isMultiplierLocked && !round.plan,
    "blank on the first reel": { rig: { line: [0, 4, 9] } },
    "blank in the middle": { rig: { line: [3, 0, 5] } },
    "blank on the last reel": { rig: { line: [10, 2, 0] } },
    "small win": { rig: { line: [9, 9, 9], multiple: 4.99 } },
    "win of five bets": { rig: { line: [3, 3, 3], multiple: 5 } },
    "lantern win": { rig: { line: [LANTERN, LANTERN, LANTERN] } },
    "jackpot with a win": { rig: { line: [COIN, COIN, COIN] } },
    "lock chain": { rig: { line: [10, 11, LOCK], lock: true } },
    "bonus of one offer": {
      rig: {
        line: [6, 6, 6],
        offers: [
          {
            rewards: [
              { type: "regular", multiplierIndex: 2 },
              { type: "MINI", multiplierIndex: MINI },
            ],
          },
        ],
      },
    },
    "bonus of three offers": { rig: { line: [6, 6, 6], offers: [{}, {}, {}] } },
    "bonus of five offers": { rig: { line: [6, 6, 6], offers: [{}, {}, {}, {}, {}] } },
    "bonus with the major": {
      rig: { line: [6, 6, 6], offers: [{ rewards: [{ type: "Major", multiplierIndex: MAJOR }] }] },
    },
    "bonus with the minor and a card": {
      rig: {
        line: [6, 6, 6],
        offers: [
          {
            rewards: [
              { type: "minor", multiplierIndex: MINOR },
              { type: "regular", multiplierIndex: 0 },
            ],
          },
        ],
      },
    },
    "bonus with every jackpot": {
      rig: {
        line: [6, 6, 6],
        offers: [
          {
            rewards: [
              { type: "major", multiplierIndex: MAJOR },
              { type: "mini", multiplierIndex: MINI },
              { type: "minor", multiplierIndex: MINOR },
              { type: "regular", multiplierIndex: 4 },
            ],
          },
        ],
      },
    },
  },
  init: ({ player }) => ({
    id: "initData",
    gameData: { bets },
    features: {
      bonusFeature: {
        enabled: true,
        description: "Three red dragons open the offers",
        totalOffers: maxOffers,
        triggerSymbols: ["Red Dragon"],
        rewardsPerOfferMapping: { Bonus_2Picks: 2, Bonus_3Picks: 3, Bonus_4Picks: 4 },
      },
      bonusSettings: { offerCount: maxOffers, multipliers, weights: multipliers.map(() => 1) },
      multiplierLockingFeature: { enabled: true, lockReelIndex: 2, allowedSymbols: ["Jade Lock"] },
    },
    uiData: { paylines: { symbols: names.map((name, id) => ({ id, name, payout: payouts[id], multiplier: [] })) } },
    player,
  }),
  requests: {
    SPIN(session, request) {
      return lockedRespinSpin(session, request, bets, {
        deal,
        locks: (round) => round.isMultiplierLocked,
        firstOffer: makeOffer,
        payload: (round, rewards) => ({
          winAmount: round.win,
          isJackpot: round.isJackpot,
          isMultiplierLocked: round.isMultiplierLocked,
          isBonusFeatureActive: Boolean(round.plan),
          bonusData: rewards ? bonusData(session, rewards, true) : { offers: [] },
        }),
      });
    },
    BONUS_DECISION(session, { decision }) {
      const bonus = session.state.bonus;
      if (!bonus) throw new Refusal("No offer is open");
      if (decision !== "ACCEPT" && decision !== "REJECT") throw new Refusal("Unknown decision");
      if (decision === "REJECT" && bonus.offer < maxOffers) {
        bonus.offer += 1;
        bonus.rewards = makeOffer(session.random, bonus.plan[bonus.offer - 1]);
        const payload = {
          winAmount: 0,
          isBonusFeatureActive: true,
          bonusData: bonusData(session, bonus.rewards, true),
        };
        return { id: "BonusResult", success: true, payload, player: session.player };
      }
      const winAmount = valueOf(bonus.rewards, bonus.bet);
      session.stake(0);
      session.pay(winAmount);
      const payload = { winAmount, isBonusFeatureActive: false, bonusData: bonusData(session, bonus.rewards, false) };
      session.state.bonus = null;
      return { id: "BonusResult", success: true, payload, player: session.player };
    },
  },
};
