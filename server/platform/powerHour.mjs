import { DAY, HOUR, iso, MINUTE, SECOND } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { BONUS_EXPIRY_DAYS } from "./wallet.mjs";

const MULTIPLIER = 1.5;
const WITHDRAW_THRESHOLD = 3;
const DURATION = HOUR;
/** Play money cannot be bought, so the first opt-in of a window makes the deposit that the bonus is paid on. */
const DEPOSIT = 100;

/** One hour a day in which a deposit earns a bonus. */
export function powerHour(world) {
  const { rest, clock, wallet, store, options } = world;
  // A newcomer finds it running: it recurs at the time of day at which the server was first started.
  const firstStart = options.news ? Math.floor(clock.now() / (15 * MINUTE)) * 15 * MINUTE : 20 * HOUR;
  store.state.powerHourStart ??= firstStart;

  const latestStart = () => clock.now() - ((clock.now() - store.state.powerHourStart + DAY) % DAY);
  const isRunning = () => clock.now() < latestStart() + DURATION;

  function entry(account) {
    if (!isRunning()) throw new Refusal("No power hour is running.");
    const start = latestStart();
    if (account.powerHour?.start !== start) account.powerHour = { start, optedIn: false, deposit: 0 };
    return account.powerHour;
  }

  function active(account) {
    const { start, optedIn, deposit } = entry(account);
    return {
      activationId: `power-hour-${start}`,
      multiplier: MULTIPLIER,
      optedIn,
      hasParticipated: deposit > 0,
      totalDeposit: deposit,
      totalBonus: deposit * MULTIPLIER,
      requiredWithdrawBalance: deposit > 0 ? deposit * MULTIPLIER * WITHDRAW_THRESHOLD : null,
      withdrawThreshold: WITHDRAW_THRESHOLD,
      windowStart: iso(start),
      windowEnd: iso(start + DURATION),
    };
  }

  const schedule = () => ({
    id: "daily",
    name: "Daily Power Hour",
    multiplier: MULTIPLIER.toFixed(2),
    withdrawThreshold: WITHDRAW_THRESHOLD.toFixed(2),
    durationMins: DURATION / MINUTE,
    startTime: iso(latestStart()).slice(11, 19),
    timezone: "UTC",
    daysOfWeek: [0, 1, 2, 3, 4, 5, 6],
    isActive: true,
    createdAt: iso(Date.UTC(2026, 0, 1)),
  });

  rest.route("GET /power-hour/current", ({ account, query }) => ({
    active: isRunning() ? active(account) : null,
    schedules: query.includeSchedules === "true" ? [schedule()] : [],
    bonusExpiryDays: BONUS_EXPIRY_DAYS,
  }));

  rest.route("POST /power-hour/optin", ({ account }) => {
    const own = entry(account);
    own.optedIn = true;
    if (own.deposit === 0) {
      own.deposit = DEPOSIT;
      wallet.credit(account, "deposit", DEPOSIT, MULTIPLIER);
      wallet.award(account, "power_hour", DEPOSIT * (MULTIPLIER - 1));
    }
    return {};
  });

  rest.route("POST /power-hour/optout", ({ account }) => {
    entry(account).optedIn = false;
    return {};
  });

  const startsIn = (ms) => (store.state.powerHourStart = clock.now() + ms);
  world.arrangement("power hour running", () => startsIn(-10 * MINUTE));
  world.arrangement("power hour resting", (account, ms = 3 * HOUR) => startsIn(ms));
  world.arrangement("power hour ending", (account, ms = 10 * SECOND) => startsIn(ms - DURATION));
}
