import { DAY, iso } from "../base/clock.mjs";
import { dayOf } from "./days.mjs";

const ANNOUNCEMENTS = [
  { _id: "jackpots", title: "Four Daily Jackpots", message: "Every bet feeds the pools. The top players share them." },
  {
    _id: "power-hour",
    title: "Power Hour",
    message: "Opt in while it runs and your top-up is worth half as much again.",
  },
  { _id: "bonus-spins", title: "Free Bonus Spins", message: "Wheel, dice, chests or scratch cards: free every hour." },
];

/** The banners of the broadcast panel, and which of them each player has seen. */
export function broadcasts(world) {
  const { features, rest, events, clock, options } = world;
  let running = ANNOUNCEMENTS;
  const seen = (account) => (account.seenBroadcasts ??= options.news ? [] : ANNOUNCEMENTS.map(({ _id }) => _id));

  function active(account) {
    const today = dayOf(clock.now());
    return running.map((broadcast, index) => ({
      imageUrl: world.cdn(`banners/${broadcast._id}.png`),
      targetUrl: "",
      priority: running.length - index,
      isUnread: !seen(account).includes(broadcast._id),
      // Revised at the start of each day's run, so that they read as news.
      updatedAt: today,
      windowStart: iso(today),
      windowEnd: iso(today + 7 * DAY),
      delivery: { type: "carousel", maxShows: 3, minGapSec: 3600, intervalSec: 6 },
      ...broadcast,
    }));
  }

  function markRead(account, id) {
    if (running.some(({ _id }) => _id === id) && !seen(account).includes(id)) seen(account).push(id);
  }

  // The list is not pushed again after an impression: a new list restarts the carousel that the player is watching.
  function noteImpression(account, id) {
    markRead(account, id);
    world.notifications.pushCounts(account);
    return {};
  }

  const push = (account) => features.push(account, "active-broadcasts", active(account));

  events.on("connected", push);
  features.on("broadcast-action", ({ account, payload }) => noteImpression(account, payload.id));
  rest.route("POST /features/broadcasts/impression", ({ account, body }) => noteImpression(account, body.broadcastId));

  function run(account, list = ANNOUNCEMENTS) {
    running = list.map((fields, index) => ({ ...ANNOUNCEMENTS[index % ANNOUNCEMENTS.length], ...fields }));
    account.seenBroadcasts = [];
    push(account);
  }
  world.arrangement("broadcasts", run);
  world.arrangement("broken banner", (account) => run(account, [{ imageUrl: world.cdn("banners/missing.png") }]));
  world.arrangement("video banner", (account) => run(account, [{ imageUrl: world.cdn("banners/film.mp4") }]));

  return { active, markRead };
}
