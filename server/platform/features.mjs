import { Channel } from "../base/Channel.mjs";

export const PUSHED_EVENTS = [
  "balancesync",
  "ANOTHER_DEVICE_CONNECTED",
  "get-notification-counts",
  "notification-counts",
  "notifications",
  "active-broadcasts",
  "jackpot_pool_update",
  "jackpotpoolupdate",
  "game:jackpot_status",
  "jackpot:open",
  "level-up",
  "levelUp-rewards-data",
  "daily-tasks-update",
];

/** The lobby's realtime namespace. Other areas add their events to the channel that this returns. */
export function features(world) {
  const channel = new Channel(world, "/features");

  function evict(socket) {
    socket.emit("ANOTHER_DEVICE_CONNECTED", { message: "You have been logged out because another device connected." });
    socket.disconnect();
  }

  // One device at a time: a fresh sign-in takes the account over, and a device that only resumes gives way.
  channel.onConnect((socket) => {
    const { account, deviceId, intent } = socket.data;
    const others = channel.sockets(account).filter((other) => other.data.deviceId !== deviceId);
    if (others.length > 0 && intent === "resume") return evict(socket);
    if (others.length > 0) world.host.evict(account);
    others.forEach(evict);
    world.events.emit("connected", account);
  });

  channel.on("ping", ({ socket }) => void socket.emit("pong", ""));
  world.events.on("credited", (account) => channel.push(account, "balancesync", ""));

  return Object.assign(channel, { evict });
}
