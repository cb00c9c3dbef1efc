import { DAY, iso, SECOND } from "../base/clock.mjs";
import { range } from "../rules/grid.mjs";
import { cents, sum } from "../rules/money.mjs";
import { dayKey } from "./days.mjs";

/** Each pool starts the day at its `base` and takes its `share` of every stake. */
const TIERS = {
  grand: { base: 10_000, share: 0.02 },
  major: { base: 2500, share: 0.012 },
  minor: { base: 500, share: 0.008 },
  mini: { base: 100, share: 0.005 },
};
const PRIZE_SHARES = [0.4, 0.25, 0.15, 0.12, 0.08];
const DAYS_OF_HISTORY = 7;
const UPDATE_INTERVAL = 5 * SECOND;

function poolsOf(players) {
  const staked = sum(players, (player) => player.staked);
  return Object.fromEntries(
    Object.entries(TIERS).map(([tier, pool]) => [tier, cents(pool.base + staked * pool.share)]),
  );
}

/** The five biggest bettors share the grand pool, the next five the major, and so on. */
function winnersOf(players) {
  const pools = poolsOf(players);
  const ranked = [...players].sort((a, b) => b.staked - a.staked);
  return Object.keys(TIERS).flatMap((tier, tierIndex) =>
    PRIZE_SHARES.map((share, index) => {
      const { id, username, staked, won, rounds } = ranked[tierIndex * PRIZE_SHARES.length + index];
      return {
        user_id: id,
        username,
        tier,
        rank: index + 1,
        prize_amount: cents(pools[tier] * share),
        prize_pct: share * 100,
        composite_score: staked,
        raw_metrics: { user_id: id, username, betAmount: staked, ggr: cents(staked - won), totalSpins: rounds },
      };
    }),
  );
}

/** Four daily pools that grow with everybody's stakes and are shared out at midnight. */
export function jackpots(world) {
  const { features, events, clock, rivals, days, wallet, store } = world;
  const emptyTiers = new Set();
  let form = "wrapped";

  const today = () => days.end() - DAY;
  const isShown = ({ tier }) => !emptyTiers.has(tier);
  const answer = (data) => (form === "wrapped" ? { success: true, data } : data);
  /** The winners of the finished days on which a real player won; other days are worked out again. */
  const results = () => (store.state.jackpotResults ??= {});

  function pool() {
    const details = { periodKey: dayKey(today()), enabled: true, platformId: "velquora", timestamp: clock.now() };
    return { ...poolsOf(rivals.today()), ...details };
  }

  function pastWinners(day) {
    return (results()[day] ?? winnersOf(rivals.on(day))).map((winner) => ({
      ...winner,
      id: `${dayKey(day)}-${winner.tier}-${winner.rank}`,
      credit_status: "credited",
      period_key: dayKey(day),
      created_at: iso(day + DAY),
    }));
  }

  features.on("get-jackpot", () => answer(pool()));

  features.on("get-jackpot-preview", () => {
    const players = rivals.today();
    return answer({
      pool_id: `pool-${dayKey(today())}`,
      period_key: dayKey(today()),
      status: "open",
      final_pool: poolsOf(players),
      eligible_player_count: players.length,
      projected_winners: winnersOf(players).filter(isShown),
    });
  });

  features.on("get-jackpot-winners", ({ payload: { tier = "grand", limit = 10 } }) => {
    const all = range(DAYS_OF_HISTORY, 1).flatMap((age) => pastWinners(today() - age * DAY));
    return answer(all.filter((winner) => winner.tier === tier && isShown(winner)).slice(0, limit));
  });

  clock.every(UPDATE_INTERVAL, () => {
    if (features.sockets().length > 0) features.pushToAll("jackpot_pool_update", pool());
    events.emit("jackpotsGrew");
  });
  events.on("connected", (account) => features.push(account, "game:jackpot_status", { enabled: true }));

  events.on("dayEnded", (account, tally) => {
    const winners = winnersOf(rivals.against(account, tally));
    const prize = winners.find((winner) => winner.user_id === account.id);
    if (!prize) return;
    results()[tally.day] = winners;
    const { id, amount } = wallet.credit(account, "jackpot", prize.prize_amount);
    const message = `You won ${amount.toFixed(2)} from the ${prize.tier} jackpot.`;
    world.notifications.send(account, {
      type: "transaction-update",
      title: "Jackpot!",
      message,
      amount,
      transactionId: id,
    });
  });

  world.arrangement("empty jackpot tier", (account, tier) => emptyTiers.add(tier));
  world.arrangement("bare jackpot answers", () => (form = "bare"));

  return {
    /** The pools as games show them. */
    gameValues() {
      const pools = Object.entries(poolsOf(rivals.today()));
      return Object.fromEntries(pools.map(([tier, amount]) => [`${tier}Jackpot`, amount.toFixed(2)]));
    },

    /** A jackpot button in a game opens the lobby's panel. */
    openPanel: (account, tier) => features.push(account, "jackpot:open", { tier }),
  };
}
