import { openNamespace } from "../base/Channel.mjs";
import { HOUR } from "../base/clock.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { draw, MOST_DEALS_AGAIN, UnlikelyOutcome } from "./draw.mjs";
import { GameLibrary } from "./GameLibrary.mjs";
import { GameLink } from "./GameLink.mjs";
import { Vandal } from "../base/Vandal.mjs";

// The launch token says which game is played, so every namespace serves every game: the root, and any other that
// nothing else serves, whatever a launch hands over. A test's own `io.of(name)` still gets a namespace of its own.
const NAMESPACES = ["/", (name, auth, accept) => accept(null, true)];
const LAUNCH_TOKEN_LIFETIME = 12 * HOUR;

/** The game servers: admits the holders of launch tokens and gives each a session with its game's rules. */
export class GameHost {
  sessions = new Set();
  latestSession;
  requests = [];
  forced = [];
  vandal;
  #world;
  #games = new Map();

  constructor(world) {
    this.#world = world;
    this.library = new GameLibrary(world.options.gamesDir);
    for (const name of NAMESPACES) {
      const namespace = openNamespace(world, name, ({ token }) => this.#authenticate(token));
      namespace.on("connection", (socket) => this.#seat(socket));
    }
    world.events.on("credited", (account) => this.#sessionsOf(account).forEach((session) => session.syncBalance()));
    world.events.on("jackpotsGrew", () => {
      for (const session of this.sessions) {
        if (session.game.rules.jackpots) session.send("jackpot:sync", { gameId: session.code, ...session.jackpotData });
      }
    });
  }

  /** Loads the game, so that its session can start without waiting, and gives the token that opens one. */
  async launchToken(account, code) {
    await this.library.load(code);
    return this.#world.tokens.sign("launch", { sub: account.id, code }, LAUNCH_TOKEN_LIFETIME);
  }

  /** Queues a round. One forced for a game (`code`, as a person at the client does) is dropped if another plays first. */
  force(outcome, rig, code) {
    const forced = typeof outcome === "string" ? { name: outcome, rig } : { rig: outcome };
    if (code !== undefined) forced.code = code;
    const [playing] = this.sessions;
    // A misspelt name should fail the line of the test that wrote it.
    if (playing && code === undefined) outcomeOf(playing.game, forced);
    this.forced.push(forced);
  }

  /** The forced rounds that the game will deal, in order. */
  forcedFor({ code }) {
    return this.forced.filter((forced) => forced.code === undefined || forced.code === code);
  }

  /**
   * Deals a round with `deal(rig)`: the next forced outcome's, or by chance. An outcome that this round cannot have
   * (a base-game one asked for in the middle of free spins, say) waits for a round that can, and this one is left to
   * chance; the rounds after it try it with fewer deals, so that a run of free spins stays quick. Gives
   * `{round, outcome}`, the outcome being the one dealt, if any.
   */
  dealForced(game, deal) {
    this.#dropForcedOfOthers(game);
    const [forced] = this.forced;
    if (!forced) return { round: draw(undefined, deal) };
    const outcome = outcomeOf(game, forced);
    try {
      const round = draw(outcome, deal, forced.waiting ? MOST_DEALS_AGAIN : undefined);
      this.forced.splice(this.forced.indexOf(forced), 1);
      return { round, outcome };
    } catch (error) {
      if (!(error instanceof UnlikelyOutcome)) throw error;
      forced.waiting = true;
      return { round: draw(undefined, deal) };
    }
  }

  /** The rigging of the next forced outcome, left in the queue; nothing when the round is left to chance. */
  peekForced(game) {
    this.#dropForcedOfOthers(game);
    return this.forced[0] && outcomeOf(game, this.forced[0]).rig;
  }

  #dropForcedOfOthers({ code }) {
    while (this.forced[0]?.code !== undefined && this.forced[0].code !== code) this.forced.shift();
  }

  turnHostile(seed, options) {
    this.vandal = new Vandal(seed, options);
  }

  /** Tells an account's games that it has signed in elsewhere, and serves them no more. */
  evict(account) {
    for (const session of this.#sessionsOf(account)) {
      const { event = "AnotherDevice", message = "Your account has been logged in from another device." } =
        session.game.rules.evicted ?? {};
      session.send(event, message);
      session.isEvicted = true;
    }
  }

  #sessionsOf(account) {
    return [...this.sessions].filter((session) => session.account === account);
  }

  #authenticate(token) {
    const { sub, code } = this.#world.tokens.verify("launch", token, "Session expired");
    if (!this.library.get(code)) throw new Refusal(`No game server runs ${code}`);
    return { account: this.#world.accounts.byId(sub), game: this.#game(code) };
  }

  /** What all sessions of one game share. */
  #game(code) {
    if (!this.#games.has(code)) {
      const { clock } = this.#world;
      const rules = this.library.get(code);
      const random = this.#world.random(code);
      const game = { code, rules, random };
      game.draw = (deal) => this.dealForced(game, deal).round;
      const peek = () => this.peekForced(game);
      game.shared = rules.open?.({ clock, random, draw: game.draw, peek });
      this.#games.set(code, game);
    }
    return this.#games.get(code);
  }

  #seat(socket) {
    const link = new GameLink(this.#world, socket);
    this.sessions.add(link.session);
    this.latestSession = link.session;
    socket.on("disconnect", () => this.sessions.delete(link.session));
    link.start();
  }
}

function outcomeOf({ code, rules }, { name, rig }) {
  const known = { ...rules.outcomes, ...rules.quirks };
  if (name !== undefined && !Object.hasOwn(known, name)) {
    throw new Error(`${code} has no outcome "${name}"; it has ${Object.keys(known).join(", ")}`);
  }
  const outcome = typeof known[name] === "function" ? { when: known[name] } : known[name];
  return { ...outcome, name, rig: { ...outcome?.rig, ...rig } };
}
