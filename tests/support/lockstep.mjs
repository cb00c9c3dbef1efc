// One stepped clock for clients and their server, and a network in which nothing is ever left in flight.
//
// A client's frames neither send nor receive (engine/net/Lockstep.h). After a frame that wanted to send, or in which a
// server timer fell due, the server's clock catches up, and the client's messages and requests go out one at a time,
// each after everything before it has had its full effect. The next frame delivers what came back. So an answer takes
// exactly one frame, and neither the machine's load nor the size of the steps changes what happens.
import { setTimeout as sleep } from "node:timers/promises";
import { backgroundWork, turn } from "./backgroundWork.mjs";
import { Traffic } from "./traffic.mjs";

const FRAMES_PER_SECOND = 60;

/** Real time, only ever to report a hang. */
const PATIENCE_MS = 120_000;
/** A wait this long is for a large transfer or a starved process, and spinning would only take the CPU from it. */
const SPIN_MS = 20;

const millisecondsAt = (frame) => Math.floor((frame * 1000) / FRAMES_PER_SECOND);
const locksteps = new WeakMap();

/**
 * A server is a stepped stand-in, or anything with its `httpServer`, `clock` and `settled()` that uses no real timers.
 * A client is a `Client`. A request to a local server that is not watched must be answered or refused.
 */
export class Lockstep {
  /** How many frames have been run. */
  frame = 0;
  #servers = [];
  #traffic = new Traffic();
  /** Each client's latest report, `{queued, exchanges}`, in the order of joining. */
  #reports = new Map();
  #lastTask = Promise.resolve();

  /** The one lockstep that all clients of this server share. */
  static of(server) {
    return locksteps.get(server) ?? new Lockstep().watch(server);
  }

  /** Adds a server, such as one started on the port of a stopped one. */
  watch(server) {
    locksteps.set(server, this);
    this.#servers.push(server);
    this.#traffic.watch(server.httpServer);
    return this;
  }

  /** From now on the client's frames are everybody's frames. It takes part until it quits or is closed. */
  join(client) {
    client.runFrames = (frames) => (client.isRunning ? this.step(frames) : client.send("step"));
    client.runSuspension = (seconds) => (client.isRunning ? this.suspend(seconds) : client.send("step"));
    client.settle = () => this.settle();
    this.#reports.set(client, { queued: 0, exchanges: [] });
  }

  /** Lets out all that the clients want to send and waits for its effects, without running a frame. */
  settle() {
    return this.#inTurn(() => this.#settle());
  }

  /** Runs that many frames on every client, and returns with nothing in flight. */
  step(frames = 1) {
    return this.#inTurn(async () => {
      const end = this.frame + frames;
      // A lone client says so itself when a command has left it something to send.
      if (this.#clients.length !== 1 || (await this.#inFlight())) await this.#settle();
      while (this.frame < end) await this.#stride(end - this.frame);
    });
  }

  /**
   * The machine sleeps for that long: the servers live through it, timer by timer, while the clients hear nothing, and
   * then every client wakes to one frame that long.
   */
  suspend(seconds) {
    return this.#inTurn(async () => {
      await this.#settle();
      const ms = Math.round(seconds * 1000);
      for (const { clock } of this.#servers) {
        const end = clock.now() + ms;
        // Each timer that falls due meanwhile has had its full effect before the next.
        while (clock.nextDue() <= end) {
          clock.advance(Math.max(0, clock.nextDue() - clock.now()));
          await this.#settle();
        }
        clock.advance(end - clock.now());
      }
      const runs = await Promise.all(this.#clients.map((client) => client.send("net.run", { frames: 1, seconds })));
      this.frame += 1;
      if (runs.some(({ queued, quit }) => queued > 0 || quit)) await this.#settle();
    });
  }

  get #clients() {
    for (const client of this.#reports.keys()) if (!client.isRunning) this.#reports.delete(client);
    return [...this.#reports.keys()];
  }

  #inTurn(task) {
    const result = this.#lastTask.then(task);
    this.#lastTask = result.catch(() => {});
    return result;
  }

  /** Runs frames up to the next thing that happens between the two sides. */
  async #stride(most) {
    const untilTimer = this.#framesUntilTimer();
    // What one client sends may reach another in the very next frame, so none may run ahead.
    const frames = this.#clients.length > 1 ? 1 : Math.min(most, untilTimer);
    const runs = await Promise.all(this.#clients.map((client) => client.send("net.run", { frames })));
    const ran = runs.length === 1 ? runs[0].frames : frames;

    const elapsed = millisecondsAt(this.frame + ran) - millisecondsAt(this.frame);
    this.frame += ran;
    if (ran > 0) for (const { clock } of this.#servers) clock.advance(elapsed);
    if (ran >= untilTimer || runs.some(({ queued, quit }) => queued > 0 || quit)) await this.#settle();
  }

  #framesUntilTimer() {
    const wait = Math.min(...this.#servers.map(({ clock }) => clock.nextDue() - clock.now()));
    const due = millisecondsAt(this.frame) + Math.ceil(wait);
    return Math.max(1, Math.ceil((due * FRAMES_PER_SECOND) / 1000) - this.frame);
  }

  async #settle() {
    await this.#untilQuiet();
    for (const client of this.#clients) {
      while (this.#reports.get(client)?.queued > 0) await this.#untilQuiet(client);
    }
  }

  /** `sender` first lets out the next thing in its queue. */
  async #untilQuiet(sender) {
    const started = performance.now();
    for (let releasing = sender; ; releasing = undefined) {
      await Promise.all(this.#clients.map((client) => this.#poll(client, client === releasing)));
      const reason = await this.#inFlight();
      if (!reason) return;
      const waited = performance.now() - started;
      if (waited > PATIENCE_MS) throw new Error(`The network never came to rest. ${reason}`);
      if (waited > SPIN_MS) await sleep(1);
    }
  }

  async #poll(client, release) {
    this.#reports.set(client, await client.send("net.poll", { release }));
  }

  /** Compares the servers as they are now with the clients' latest reports; a client changes only when it is polled. */
  async #inFlight() {
    for (const server of this.#servers) await server.settled();
    await turn();
    const work = backgroundWork();
    if (work.length > 0) return `Node is still busy: ${work}`;
    return this.#traffic.inFlight(this.#clients.flatMap((client) => this.#reports.get(client).exchanges));
  }
}
