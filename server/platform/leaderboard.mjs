import { DAY, iso } from "../base/clock.mjs";
import { prepend } from "../base/Store.mjs";
import { cents } from "../rules/money.mjs";
import { requireOwnId } from "./accounts.mjs";

const REWARDS = { 1: "2000", 2: "1000", 3: "500", 4: "250", 5: "100" };
const PLACES_SHOWN = 10;

const ranked = (players) => players.filter(({ won }) => won > 0).sort((a, b) => b.won - a.won);

/** 0 for a player who is not on the board. */
const rankOf = (account, board) => board.findIndex(({ id }) => id === account.id) + 1;

/** The day's players by their total winnings; the first five are rewarded at midnight. */
export function leaderboard(world) {
  const { rest, events, days, rivals, wallet, store } = world;
  const history = (account) => (account.leaderboardHistory ??= []);

  function noteReward(account, rank, time) {
    const entry = { id: store.nextId(), rewardValue: Number(REWARDS[rank]), date: iso(time), rewardType: "coins" };
    return prepend(history(account), entry, 60);
  }

  rest.route("GET /features/leaderboardRank/:userId", ({ account, params }) => {
    requireOwnId({ account, params });
    const board = ranked(rivals.today());
    // The client takes an entry after the tenth for the player's own.
    const shown = board.filter(({ id }, index) => index < PLACES_SHOWN || id === account.id);
    return {
      userRank: rankOf(account, board),
      ranking: shown.map(({ username, won }) => ({ value: username, score: cents(won) })),
      rewards: REWARDS,
      nextLeaderboardResult: iso(days.end()),
    };
  });

  rest.route("GET /features/leaderboard/history", ({ account }) => history(account));

  events.on("dayEnded", (account, tally) => {
    const rank = rankOf(account, ranked(rivals.against(account, tally)));
    if (!REWARDS[rank]) return;
    const amount = noteReward(account, rank, tally.day + DAY).rewardValue;
    wallet.award(account, "leaderboard", amount);
    const message = `You finished in place ${rank} and won ${amount} coins.`;
    world.notifications.send(account, { type: "leaderboard-update", title: "Leaderboard", message, amount });
  });

  events.on("accountCreated", (account) => {
    if (!account.isDemo) return;
    noteReward(account, 5, days.end() - 4 * DAY);
    noteReward(account, 3, days.end() - 2 * DAY);
  });

  world.arrangement("own rank", (account, rank) => {
    const others = ranked(rivals.today()).filter(({ id }) => id !== account.id);
    const above = others[rank - 2]?.won ?? others[0].won * 1.5;
    const won = rank === 0 ? 0 : cents((above + (others[rank - 1]?.won ?? 0)) / 2);
    Object.assign(days.today(account), { won, rounds: 1 });
  });
  world.arrangement("no leaderboard history", (account) => (account.leaderboardHistory = []));
}
