// Starting and ending a scenario: the stand-in server, the client, and what a failure leaves behind.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test as nodeTest } from "node:test";
import { startServer } from "../../server/index.mjs";
import { root } from "../../tools/lib/repository.mjs";
import { Client, LANDSCAPE } from "./Client.mjs";
import { Lockstep } from "./lockstep.mjs";

export { assert };
export { EDGE_WINDOWS, FRAME, LANDSCAPE, ODD_WINDOWS, PORTRAIT, WIDE_WINDOWS } from "./Client.mjs";

let runPictures;

/** Where $SHOTS keeps pictures: the folder that it names, or for a mere switch ("SHOTS=1") one in the temporary folder. */
export function picturesFolder(shots) {
  return /^(1|true|yes|on)$/i.test(shots) ? path.join(tmpdir(), "shots") : path.resolve(shots);
}

/**
 * A new folder under $SHOTS for the pictures of this run, named after the file it runs, so that runs side by side keep
 * theirs apart. It is told once, and kept.
 */
function picturesOfThisRun() {
  if (!runPictures) {
    const file = process.argv[1] ?? "scenario";
    const name = `${path.basename(path.dirname(file))}-${path.basename(file).replace(/(\.test)?\.mjs$/, "")}`;
    const folder = picturesFolder(process.env.SHOTS);
    mkdirSync(folder, { recursive: true });
    runPictures = mkdtempSync(path.join(folder, `${name}-`));
    console.log(`Pictures in ${runPictures}`);
  }
  return runPictures;
}

/** What one test or tour has started, so that all of it ends together. */
export class Scenario {
  clients = [];
  servers = [];
  #folders = [];
  #pictures;

  constructor(name) {
    this.name = name;
  }

  temporaryFolder() {
    const folder = mkdtempSync(path.join(tmpdir(), "velquora-"));
    this.#folders.push(folder);
    return folder;
  }

  /**
   * Where a picture to be looked at goes: with $SHOTS set, in a folder of this run's own that stays; otherwise in a
   * temporary folder of the scenario's, which goes with it.
   */
  shot(file) {
    if (process.env.SHOTS) return path.join(picturesOfThisRun(), file);
    this.#pictures ??= this.temporaryFolder();
    return path.join(this.#pictures, file);
  }

  /** With the `port` of an earlier server it is that server restarted: time goes on, and its clients can come back. */
  async startServer(options = {}) {
    const earlier = this.servers.findLast(({ url }) => new URL(url).port === String(options.port));
    const server = await startServer({ stepped: true, startTime: earlier?.clock.now(), ...options });
    if (earlier) Lockstep.of(earlier).watch(server);
    this.servers.push(server);
    return server;
  }

  /**
   * A client on `server`, a new one by default, or none when it is null. `dataDir` is its saved state: pass that of
   * a closed client to restart it. `settings` are added to the server's configuration.
   */
  async startClient({
    server,
    dataDir,
    settings,
    size = LANDSCAPE,
    seed = 1,
    zone = "UTC",
    args = [],
    ...options
  } = {}) {
    if (server === undefined) server = await this.startServer({ seed });
    dataDir ??= this.temporaryFolder();
    const config = path.join(this.temporaryFolder(), "settings.json");
    writeFileSync(config, JSON.stringify({ ...server?.clientConfig, ...settings }));
    const now = Math.round(server?.clock.now() ?? Date.UTC(2026, 0, 14, 12));
    const named = { config, data: dataDir, size: size.join("x"), seed, now, zone };
    const standard = Object.entries(named).flatMap(([name, value]) => [`--${name}`, value]);
    const client = Object.assign(new Client({ ...options, args: [...standard, ...args] }), { server, dataDir });
    this.clients.push(client);
    (server ? Lockstep.of(server) : new Lockstep()).join(client);
    await client.frames();
    return client;
  }

  /** Runs `body`, then ends everything. A crash, a leak or a fault that nobody took fails it too. */
  async run(body) {
    try {
      const result = await body(this);
      for (const client of this.clients) assert.deepEqual(client.takeFaults(), [], "the client logged faults");
      for (const client of this.clients) await client.close();
      for (const client of this.clients) assert.deepEqual(client.takeFaults(), [], "faults during the shutdown");
      return result;
    } catch (error) {
      const faults = this.clients.flatMap((client) => client.takeFaults());
      console.error([`Evidence in ${await this.#leaveEvidence()}`, ...faults.slice(0, 5)].join("\n  fault: "));
      throw error;
    } finally {
      await Promise.allSettled(this.clients.map((client) => client.close()));
      await Promise.allSettled(this.servers.map((server) => server.close()));
      for (const folder of this.#folders) rmSync(folder, { recursive: true, force: true });
    }
  }

  async #leaveEvidence() {
    const folder = path.join(root, "build/failures", this.name.replace(/\W+/g, "-").slice(0, 80));
    mkdirSync(folder, { recursive: true });
    for (const [index, client] of this.clients.entries()) {
      const lines = client.log.map(({ time, level, text }) => `${time.toFixed(2)} ${level} ${text}\n`);
      writeFileSync(path.join(folder, `client${index}.log`), lines.join(""));
      if (client.isRunning) await client.screenshot(path.join(folder, `client${index}.png`)).catch(() => {});
    }
    const messages = this.servers.flatMap((server) => server.record.slice(-40));
    writeFileSync(path.join(folder, "messages.log"), messages.map((entry) => `${JSON.stringify(entry)}\n`).join(""));
    return folder;
  }
}

/** A node:test whose body gets a `Scenario`. */
export function test(name, body) {
  return nodeTest(name, () => new Scenario(name).run(body));
}
