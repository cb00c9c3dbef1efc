import { randomInt } from "node:crypto";
import { once } from "node:events";
import http from "node:http";
import https from "node:https";
import { fileURLToPath } from "node:url";
import { Server } from "socket.io";
import { SECOND } from "./base/clock.mjs";
import { GameHost } from "./host/GameHost.mjs";
import { serveHandForcing } from "./host/handForcing.mjs";
import { areas } from "./platform/areas.mjs";
import { StandIn } from "./StandIn.mjs";
import { World } from "./World.mjs";

const inRepository = (path) => fileURLToPath(new URL(`../${path}`, import.meta.url));

/** Days of real time: no test lasts that long, and two of them still fit a 32-bit timer. */
const NEVER = 1e9;

/** Starts the stand-in server on the loopback address. The README describes the options and the result. */
export async function startServer(given = {}) {
  const defaults = {
    port: 0,
    stepped: false,
    seed: given.stepped ? 1 : randomInt(2 ** 31),
    startTime: Date.UTC(2026, 0, 14, 12),
    contentDir: inRepository("build/content"),
    gamesDir: inRepository("games"),
    news: !given.stepped,
    recording: true,
    demoPassword: "comet123",
    onError: console.error,
  };
  const chosen = Object.entries(given).filter(([, value]) => value !== undefined);
  const options = { ...defaults, ...Object.fromEntries(chosen) };
  const world = new World(options);

  const httpServer = options.tls ? https.createServer(options.tls, world.rest.app) : http.createServer(world.rest.app);
  if (options.stepped) Object.assign(httpServer, { keepAliveTimeout: 0, headersTimeout: 0, requestTimeout: 0 });
  await once(httpServer.listen(options.port, "127.0.0.1"), "listening");

  world.url = `${options.tls ? "https" : "http"}://127.0.0.1:${httpServer.address().port}`;
  world.io = new Server(httpServer, {
    transports: ["websocket"],
    serveClient: false,
    maxHttpBufferSize: 8e6,
    ...(options.stepped && { pingInterval: NEVER, pingTimeout: NEVER, connectTimeout: NEVER }),
  });
  for (const [name, install] of Object.entries(areas)) world[name] = install(world);
  world.host = new GameHost(world);
  if (options.handForcing) serveHandForcing(world);
  world.accounts.openDemoAccounts();
  world.events.emit("started");
  if (options.dataDir) world.clock.every(2 * SECOND, () => world.store.save());

  return new StandIn(world, httpServer);
}
