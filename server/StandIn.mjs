import { dropLink } from "./base/Channel.mjs";
import { matches } from "./base/Faults.mjs";
import { PlatformVandal } from "./base/PlatformVandal.mjs";
import { PUSHED_EVENTS } from "./platform/features.mjs";

/** A running stand-in server as its owner sees it: where it listens, and the handles that tests pull. */
export class StandIn {
  #connections = new Set();

  constructor(world, httpServer) {
    this.world = world;
    this.httpServer = httpServer;
    this.url = world.url;
    this.io = world.io;
    this.clock = world.clock;
    this.record = world.record;
    this.errors = world.errors;
    this.demo = world.accounts.demo;
    httpServer.on("connection", (connection) => {
      this.#connections.add(connection);
      connection.once("close", () => this.#connections.delete(connection));
    });
  }

  /** The settings that point a client at this server. */
  get clientConfig() {
    const addresses = {
      baseUrl: `${this.url}/api`,
      forwardedHost: new URL(this.url).host,
      realtimeUrl: `${this.url}/`,
      cdnUrl: this.world.cdn(""),
    };
    return { environment: "Development", environments: { Development: addresses } };
  }

  async close() {
    const closed = this.io.close();
    for (const connection of this.#connections) connection.destroy();
    await closed;
    this.clock.stop();
    this.world.store.save();
  }

  /** Resolves when no game's rules are being loaded, the one thing the server does in real time. */
  settled() {
    return this.world.host.library.settled();
  }

  /** The HTTP responses that a fault holds back: they end when the clock moves, or never. */
  get heldResponses() {
    return this.world.rest.held;
  }

  // The player

  /** The account that signed in last; the demo account before that. */
  get account() {
    return this.world.accounts.current;
  }

  /** Cash and bonus money together, as the lobby and the games show it. Setting it tells no client. */
  get balance() {
    return this.world.wallet.total(this.account);
  }

  set balance(amount) {
    this.world.wallet.set(this.account, amount);
  }

  /** Sets the balance and tells the lobby and the running game. */
  syncBalance(amount = this.balance) {
    this.balance = amount;
    this.world.events.emit("credited", this.account);
  }

  /** Puts the player into one of the platform's named situations. */
  arrange(name, ...details) {
    const { arrangements } = this.world;
    if (!arrangements.has(name)) throw new Error(`No "${name}" among: ${[...arrangements.keys()].join(", ")}`);
    return arrangements.get(name)(this.account, ...details);
  }

  // What the client sent

  /** The entries of the record with this name: "POST /auth/login", "mark-read", "connect /features". */
  received(name) {
    return this.record.filter((entry) => matches(name, String(entry.name)));
  }

  /** The game requests, each as `{type, payload}`. */
  get requests() {
    return this.world.host.requests;
  }

  // Games

  /** The newest game session. */
  get session() {
    return this.world.host.latestSession;
  }

  /** The token that the launch answer would give the player for that game. */
  launchToken(code) {
    return this.world.host.launchToken(this.account, code);
  }

  /** The names of a game's outcomes. */
  async outcomes(code) {
    return Object.keys((await this.world.host.library.load(code))?.outcomes ?? {});
  }

  /** Queues an outcome for the next round that is drawn: a name, a name with more rigging, or rigging alone. */
  force(outcome, rig) {
    this.world.host.force(outcome, rig);
  }

  /** The outcomes that were forced and are not yet played. */
  get forced() {
    return this.world.host.forced.map(({ name }) => name);
  }

  /** From now on damages outgoing game messages, the same way for the same seed. */
  hostile(seed, options) {
    this.world.host.turnHostile(seed, options);
  }

  /** Sends the latest game message of each event but the answers once more, under the same damage. */
  hostileAgain() {
    this.world.host.vandal?.again();
  }

  /** The same for the platform's answers and events, until `calmPlatform`. Gives the `PlatformVandal`. */
  hostilePlatform(seed, options) {
    return (this.world.vandal = new PlatformVandal(this.clock, seed, options));
  }

  calmPlatform() {
    this.world.vandal = undefined;
  }

  /** One `{event, kind, path}` for each message that was damaged. */
  get damaged() {
    return this.world.host.vandal?.done ?? [];
  }

  // Faults and pushes

  /** Sets a fault on a route, an event, a game request or a connect; returns the function that lifts it. */
  fault(target, effect) {
    return this.world.faults.add(target, effect);
  }

  clearFaults() {
    this.world.faults.clear();
  }

  /** Sends an event on the namespace it belongs to: the lobby's, the support chat's, or else the game's. */
  push(event, ...args) {
    const { features, supportChat, host } = this.world;
    if (PUSHED_EVENTS.includes(event)) features.pushToAll(event, ...args);
    else if (event.startsWith("internal:")) supportChat.pushToAll(event, ...args);
    else host.sessions.forEach((session) => session.send(event, ...args));
  }

  /** Cuts the transport under a link: "game", "features" or "support-chat" (the last two share one). */
  drop(link = "game") {
    this.#sockets(link).forEach(dropLink);
  }

  /** Ends a namespace in good order; a client does not reconnect after that. */
  disconnect(link = "game") {
    this.#sockets(link).forEach((socket) => socket.disconnect());
  }

  /** Sends an error packet, such as "Session expired", on an open link. */
  socketError(message, link = "game") {
    // Socket.IO has no public call for an error packet after the handshake.
    this.#sockets(link).forEach((socket) => socket._error({ message }));
  }

  /** The account signs in elsewhere. */
  anotherDevice(link = "game") {
    if (link === "game") this.world.host.evict(this.account);
    else this.#sockets(link).forEach(this.world.features.evict);
  }

  #sockets(link) {
    if (link === "game") return [...this.world.host.sessions].map((session) => session.socket);
    return [...this.io.of(`/${link}`).sockets.values()];
  }
}
