import { EventEmitter } from "node:events";
import { RealClock, SteppedClock } from "./base/clock.mjs";
import { Faults } from "./base/Faults.mjs";
import { Rest } from "./base/Rest.mjs";
import { Store } from "./base/Store.mjs";
import { Tokens } from "./base/Tokens.mjs";
import { Random } from "./rules/Random.mjs";

/**
 * What the areas of the server share. Each area is a function that takes the world, adds its routes and events, and
 * may return a service, which then stands on the world under the area's name (see platform/areas.mjs).
 *
 * Areas hear of each other through `events`: "accountCreated" (account), "connected" (account), "staked" and "won"
 * ({account, game, amount, isNewRound, isFirstWin}), "played" and "credited" (account), "dayEnded" (account, tally),
 * "jackpotsGrew" and "started".
 */
export class World {
  events = new EventEmitter().setMaxListeners(0);
  /** What clients sent, oldest first. */
  record = [];
  /** Exceptions that left a handler: each is a bug in the server or in a game's rules. */
  errors = [];
  /** Situations that a test can ask for by name: `(account, ...arguments) => void`. */
  arrangements = new Map();
  /** Set while the platform's messages are damaged. */
  vandal;
  /** Set once the server listens. */
  url;
  io;

  constructor(options) {
    const report = (error) => this.report(error);
    this.options = options;
    this.clock = options.stepped ? new SteppedClock(options.startTime, report) : new RealClock(report);
    this.store = new Store(options.dataDir);
    this.tokens = new Tokens(this.store, this.clock);
    this.faults = new Faults(this.clock);
    this.rest = new Rest(this);
  }

  /** A stream of its own for each label, so that what one area draws never shifts another's numbers. */
  random(label) {
    return new Random(`${this.options.seed} ${label}`);
  }

  /** The address of a file of the content delivery network. */
  cdn(file) {
    return `${this.url}/cdn/${file}`;
  }

  arrangement(name, arrange) {
    this.arrangements.set(name, arrange);
  }

  note(entry) {
    if (this.options.recording) this.record.push({ at: this.clock.now(), ...entry });
  }

  report(error) {
    if (this.options.recording) this.errors.push(error);
    this.options.onError(error);
  }
}
