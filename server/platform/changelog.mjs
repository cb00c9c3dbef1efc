import { DAY, iso } from "../base/clock.mjs";
import { dayOf } from "./days.mjs";

/** Newest first; `age` is in days before the server was first started. */
const ENTRIES = [
  {
    slug: "daily-jackpots",
    age: 1,
    version: "1.4.0",
    category: "new",
    title: "Four daily jackpots",
    summary: "Every bet you place now feeds the Mini, Minor, Major and Grand pools.",
    content: "## How it works\n- The pools grow **all day**\n- The top twenty share them at *midnight UTC*",
  },
  {
    slug: "bonus-games",
    age: 6,
    version: "1.3.0",
    category: "new",
    title: "Pick your bonus game",
    summary: "Claim your hourly, daily and weekly coins the way you like.",
    content: "Choose between:\n- the **wheel**\n- the **dice**\n- three **treasure chests**\n- a **scratch card**",
  },
  {
    slug: "faster-downloads",
    age: 12,
    version: "1.2.1",
    category: "improved",
    title: "Games start faster",
    summary: "The games you played last stay on your device and open at once.",
    content: "A game is downloaded again only when it has **changed**.",
  },
  {
    slug: "chat-pictures",
    age: 19,
    version: "1.2.0",
    category: "update",
    title: "Pictures in the support chat",
    summary: "Attach a screenshot, and show us instead of telling us.",
    content: "Messages can also **disappear after 24 hours**: look for the timer above the chat.",
  },
  {
    slug: "steady-link",
    age: 27,
    version: "1.1.2",
    category: "fixed",
    title: "A steadier connection",
    summary: "The lobby now finds its way back by itself after a short loss of signal.",
    content: "",
  },
];

/** The entries of the what's-new panel, and how far each player has read. */
export function changelog(world) {
  const { rest, clock, store, options } = world;
  const firstDay = (store.state.firstDay ??= dayOf(clock.now()));
  const entries = ENTRIES.map(({ age, ...entry }) => ({ ...entry, publishedAt: firstDay - age * DAY }));
  const readAt = (account) => account.changelogReadAt ?? (options.news ? firstDay - 7 * DAY : firstDay);

  rest.route("GET /changelog", ({ query }) => {
    const wanted = entries.filter(({ category }) => !query.category || category === query.category);
    const rows = wanted.slice(0, Number(query.limit) || 30).map(({ publishedAt, ...entry }) => ({
      id: entry.slug,
      tags: [entry.category],
      image_url: world.cdn(`changelog/qx/dev/${entry.slug}.png`),
      published_at: iso(publishedAt),
      ...entry,
    }));
    return { entries: rows };
  });

  rest.route("GET /changelog/unread-count", ({ account }) => ({
    unreadCount: entries.filter(({ publishedAt }) => publishedAt > readAt(account)).length,
    latestVersion: entries[0].version,
    latestPublishedAt: iso(entries[0].publishedAt),
  }));

  rest.route("POST /changelog/mark-read", ({ account }) => {
    account.changelogReadAt = clock.now();
    return {};
  });

  world.arrangement("unread changelog", (account, count = 2) => {
    account.changelogReadAt = entries[count]?.publishedAt ?? 0;
  });
}
