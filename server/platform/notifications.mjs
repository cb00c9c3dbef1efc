import { iso } from "../base/clock.mjs";
import { prepend } from "../base/Store.mjs";

const MOST_KEPT = 50;

/** Each player's notifications. The client replaces its list with every push, so a push carries all of them. */
export function notifications(world) {
  const { features, rest, events, store, clock, options } = world;
  const listOf = (account) => (account.notifications ??= []);

  function counts(account) {
    const items = listOf(account);
    const broadcasts = world.broadcasts.active(account);
    const unread = items.filter((item) => !item.is_read).length + broadcasts.filter((item) => item.isUnread).length;
    return { unread, total: items.length + broadcasts.length };
  }

  const pushCounts = (account) => features.push(account, "notification-counts", counts(account));

  /** Only items that are news may float up as banners; the others are marked as history. */
  function pushList(account, isNews = () => false) {
    const items = listOf(account).map((item) => ({ isHistory: !isNews(item), ...item }));
    features.push(account, "notifications", items);
  }

  function send(account, fields) {
    const item = { id: store.nextId(), timestamp: iso(clock.now()), is_read: false, ...fields };
    prepend(listOf(account), item, MOST_KEPT);
    pushList(account, (other) => other === item);
    pushCounts(account);
    return item;
  }

  function markRead(account, isMeant) {
    for (const item of listOf(account).filter(isMeant)) item.is_read = true;
    pushCounts(account);
  }

  events.on("accountCreated", (account) => {
    send(account, {
      type: "scheduled-global",
      title: "Welcome to Velquora",
      message: "Your free bonus spins are ready. Come back every hour for more!",
      metadata: { campaignId: "welcome", targetPosition: "notification" },
      is_read: !options.news,
    });
  });
  events.on("connected", (account) => pushList(account, (item) => item.type === "scheduled-global" && !item.is_read));

  features.on("get-notifications", ({ account }) => pushList(account));
  features.on("get-notification-counts", ({ account }) => {
    features.push(account, "get-notification-counts", counts(account));
  });
  features.on("mark-read", ({ account, payload }) => {
    world.broadcasts.markRead(account, payload.id);
    markRead(account, ({ id }) => id === payload.id);
  });
  features.on("mark-all-read", ({ account }) => {
    for (const { _id } of world.broadcasts.active(account)) world.broadcasts.markRead(account, _id);
    markRead(account, () => true);
  });

  rest.route("POST /notifications/global/schedule/:campaignId/impression", ({ account, params, body }) => {
    if (body.action === "dismiss") markRead(account, (item) => item.metadata?.campaignId === params.campaignId);
    return {};
  });

  world.arrangement("notification", send);
  world.arrangement("no notifications", (account) => (account.notifications = []));

  return { send, markRead, pushCounts };
}
