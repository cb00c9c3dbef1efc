// What the panels' scenarios share.
import { signIn } from "../../../tests/support/player.mjs";

export * from "../../../tests/support/scenario.mjs";

export const HOUR = 3_600_000;

/** A client in the lobby, whose start-up requests are over. `prepare` gets the server first. */
export async function inLobby(t, prepare = () => {}, options = {}) {
  const server = await t.startServer();
  prepare(server);
  const client = await signIn(t, { server, ...options });
  await client.step(2.5);
  return client;
}

/** Taps, and lets the answer come and the animation end. */
export async function press(client, selector) {
  await client.tap(selector);
  await client.step(0.5);
}

/** The names of what the client sends during `action`, without its pings. */
export async function sentDuring(client, action) {
  const before = client.server.record.length;
  await action();
  return client.server.record
    .slice(before)
    .map(({ name }) => name)
    .filter((name) => !name.includes("ping"));
}
