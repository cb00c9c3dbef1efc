import { DAY, HOUR, iso } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { requireOwnId } from "./accounts.mjs";

// Six prizes a tier, because one of the mini games is a die.
const TIERS = {
  hourly: { wait: HOUR, coins: [10, 20, 30, 50, 80, 150] },
  daily: { wait: DAY, coins: [50, 100, 150, 250, 400, 750] },
  weekly: { wait: 7 * DAY, coins: [250, 500, 750, 1000, 2000, 5000] },
};
const PRIZE_WEIGHTS = [28, 26, 20, 14, 8, 4];

/** The free prize draws behind the lobby's mini games. */
export function bonusSpins(world) {
  const { rest, clock, wallet } = world;
  const random = world.random("bonus spins");
  const forcedIndices = [];
  const nextAt = (account) => (account.nextBonusSpinAt ??= {});

  function status(account, type) {
    const at = Math.max(nextAt(account)[type] ?? 0, clock.now());
    return { status: at > clock.now() ? "cooldown" : "available", available_at: iso(at), coins: TIERS[type].coins };
  }

  rest.route("GET /features/bonusSpin/:userId", ({ account, params }) => {
    requireOwnId({ account, params });
    return Object.fromEntries(Object.keys(TIERS).map((type) => [type, status(account, type)]));
  });

  rest.route("POST /features/bonusSpin/:userId", ({ account, params, body: { type } }) => {
    requireOwnId({ account, params });
    if (!Object.keys(TIERS).includes(type)) throw new Refusal("Unknown bonus spin type.");
    if (status(account, type).status !== "available") throw new Refusal(`Your ${type} bonus is not ready yet.`);

    const winningIndex = forcedIndices.shift() ?? random.weighted(PRIZE_WEIGHTS);
    const reward = TIERS[type].coins[winningIndex];
    nextAt(account)[type] = clock.now() + TIERS[type].wait;
    wallet.award(account, `${type}_spin`, reward);
    return {
      success: true,
      message: `You won ${reward} coins!`,
      spun_at: iso(clock.now()),
      reward,
      rewardValue: reward,
      winningIndex,
      rewardType: "coins",
    };
  });

  world.arrangement("bonus prize", (account, index) => forcedIndices.push(index));
  world.arrangement("bonus wait", (account, type, ms) => (nextAt(account)[type] = clock.now() + ms));
}
