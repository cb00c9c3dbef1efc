import { DAY, iso } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { prepend } from "../base/Store.mjs";
import { cents } from "../rules/money.mjs";

/** A day's stakes earn `reward` for every DIVISOR staked. */
const DIVISOR = 100;
const TIERS = [
  { min: 0, max: 1000, reward: 0.5 },
  { min: 1000, max: 5000, reward: 1 },
  { min: 5000, max: 20_000, reward: 1.5 },
  { min: 20_000, max: 100_000, reward: 2 },
  { min: 100_000, max: null, reward: 3 },
];
const DEMO_STAKES = [640, 5320, 2480];

/** A share of each finished day's stakes, waiting to be claimed. */
export function cashback(world) {
  const { rest, events, days, wallet, store } = world;
  const records = (account) => (account.cashback ??= []);

  function earn(account, day, bets) {
    const rewardValue = cents((bets / DIVISOR) * TIERS.findLast(({ min }) => bets >= min).reward);
    if (rewardValue === 0) return undefined;
    const record = { feature_id: store.nextId(), date: iso(day + DAY), bets, rewardValue };
    return prepend(records(account), { ...record, status: "PENDING", reward_type: "coins" }, 60);
  }

  events.on("dayEnded", (account, { day, staked }) => {
    const amount = earn(account, day, staked)?.rewardValue;
    if (!amount) return;
    const message = `${amount.toFixed(2)} of cashback is ready to claim.`;
    world.notifications.send(account, { type: "cashback-update", title: "Cashback", message, amount });
  });

  events.on("accountCreated", (account) => {
    if (!account.isDemo) return;
    DEMO_STAKES.forEach((bets, index) => earn(account, days.end() - (DEMO_STAKES.length + 1 - index) * DAY, bets));
    records(account).at(-1).status = "CLAIMED";
  });

  rest.route("GET /features/cashback/me", ({ account }) => records(account));

  rest.route("GET /features/cashback/rules", () => {
    return { status: "active", nextCashbackAt: iso(days.end()), divisor: DIVISOR, tiers: TIERS };
  });

  rest.route("POST /features/cashback/claim/:id", ({ account, params }) => {
    const record = records(account).find((candidate) => candidate.feature_id === params.id);
    if (!record) throw new Refusal("Cashback not found.", 404);
    if (record.status !== "PENDING") throw new Refusal("Cashback already claimed.", 409);
    record.status = "CLAIMED";
    wallet.credit(account, "cashback", record.rewardValue);
    return { success: true, amount: record.rewardValue, message: "Cashback claimed successfully" };
  });

  world.arrangement("no cashback", (account) => (account.cashback = []));
}
