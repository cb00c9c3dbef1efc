import { iso } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { range } from "../rules/grid.mjs";

const TIERS = ["Bronze", "Silver", "Gold", "Platinum", "Diamond"];
const LEVELS_PER_TIER = 5;
const REWARDS_AHEAD = 8;
const XP_PER_ROUND = 5;
const DEMO_XP = 520;

const xpToLeave = (level) => 100 + 100 * level;
const rewardFor = (level) => 25 * level;

/** Experience from play, the levels it buys, and a reward to claim for each. */
export function levels(world) {
  const { features, events, wallet, clock } = world;
  const notes = (account) => (account.levels ??= { xp: account.isDemo ? DEMO_XP : 0, claimedAt: {} });

  function progress(account) {
    let level = 1;
    let currentXp = Math.floor(notes(account).xp);
    for (; currentXp >= xpToLeave(level); level++) currentXp -= xpToLeave(level);
    const tier = TIERS[Math.min(Math.floor((level - 1) / LEVELS_PER_TIER), TIERS.length - 1)];
    return { level, tier, currentXp, xpToNextLevel: xpToLeave(level) - currentXp };
  }

  function rewards(account) {
    const reached = progress(account).level;
    return range(reached - 1 + REWARDS_AHEAD, 2).map((level) => {
      const claimedAt = notes(account).claimedAt[level] ?? null;
      const isAvailable = level <= reached && !claimedAt;
      return {
        id: `level-${level}`,
        level: String(level),
        status: claimedAt ? "claimed" : isAvailable ? "available" : "locked",
        description: `Reach level ${level}`,
        rewardType: "coins",
        rewardValue: String(rewardFor(level)),
        nextLevelXp: xpToLeave(level),
        isAvailable,
        isClaimed: Boolean(claimedAt),
        claimedAt,
      };
    });
  }

  const pushProgress = (account) => features.push(account, "level-up", progress(account));
  const pushRewards = (account) => features.push(account, "levelUp-rewards-data", rewards(account));

  function addXp(account, xp) {
    const before = progress(account).level;
    notes(account).xp += xp;
    const { level, tier } = progress(account);
    if (level <= before) return;
    pushProgress(account);
    pushRewards(account);
    const message = `You reached level ${level}. ${rewardFor(level)} coins are waiting for you.`;
    world.notifications.send(account, { type: "level-up", title: "Level up!", message, level, tier });
  }

  events.on("staked", ({ account, amount, isNewRound }) => {
    // Big stakes count for more, but not so much that one bet buys ten levels.
    if (isNewRound && amount > 0) addXp(account, XP_PER_ROUND + Math.sqrt(amount));
  });

  features.on("get-level-up", ({ account }) => pushProgress(account));
  features.on("get-levelUp-rewards", ({ account }) => pushRewards(account));

  features.on("claim-levelUp-reward", ({ account, payload }) => {
    const reward = rewards(account).find(({ id }) => id === payload.rewardId);
    if (reward?.isClaimed) throw new Refusal("Reward already claimed");
    if (!reward?.isAvailable) throw new Refusal("Reward is not available yet");
    notes(account).claimedAt[reward.level] = iso(clock.now());
    wallet.award(account, "level_up_reward", Number(reward.rewardValue));
    pushRewards(account);
    return { success: true, data: { rewardId: reward.id, amount: Number(reward.rewardValue) } };
  });

  world.arrangement("xp", addXp);
  world.arrangement("reward states", (account) => {
    account.levels = { xp: DEMO_XP, claimedAt: { 2: iso(clock.now()) } };
  });

  return { progress, addXp };
}
