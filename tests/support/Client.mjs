// The other end of the client's --drive mode: a player's hands and eyes. tests/README.md describes the calls.
import { spawn } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { createInterface } from "node:readline";
import { root, sanitizerEnvironment } from "../../tools/lib/repository.mjs";
import { buildForDirectRun } from "./built.mjs";

export const FRAME = 1 / 60;
export const LANDSCAPE = [1560, 720];
export const PORTRAIT = [720, 1560];
/** The other shapes of window that a player brings: wide phones, 4:3 tablets, square-ish desktops, tall phones. */
export const ODD_WINDOWS = {
  "wide phone": [2400, 1080],
  tablet: [1024, 768],
  square: [1200, 1000],
  "short portrait": [720, 1280],
  "tall portrait": [1080, 2400],
};
/** The wide shapes in which a scene's pieces are checked against what stands over them: the usual, plain 16:9, a wide
 * phone, a 4:3 tablet and a square-ish desktop. */
export const WIDE_WINDOWS = [LANDSCAPE, [1280, 720], ODD_WINDOWS["wide phone"], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
/** The four shapes in which controls are checked against the window's edges: the usual, a 4:3, a square-ish, a short upright. */
export const EDGE_WINDOWS = [LANDSCAPE, ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["short portrait"]];

/** Real time. Only a client that is stuck takes that long over one command. */
const FROZEN_AFTER_MS = 120_000;

export class Client {
  /** Everything logged, played and opened in the browser so far, and each time a game said it was entered. */
  log = [];
  sounds = [];
  opened = [];
  entered = [];
  /** Seconds on the stepped clock. */
  time = 0;
  /** Whether the program ended by itself. */
  hasQuit = false;

  #process;
  #pending = [];
  #errorOutput = "";
  #exit;
  #isRunning = true;
  #wasKilled = false;
  /** The faults not yet taken, gathered as they come, so that a test that trims `log` cannot hide one. */
  #faults = [];

  constructor({ program = "casino", args = [], build = process.env.BUILD ?? "check", env = {} } = {}) {
    buildForDirectRun(program, build);
    const file = path.join(root, "build", build, "bin", program);
    this.#process = spawn(file, ["--drive", ...args.map(String)], { env: { ...sanitizerEnvironment, ...env } });
    this.#process.stdin.on("error", () => {}); // The exit tells why.
    this.#process.stderr.setEncoding("utf8").on("data", (text) => (this.#errorOutput += text));
    createInterface({ input: this.#process.stdout }).on("line", (line) => this.#receive(JSON.parse(line)));
    this.#exit = new Promise((resolve) => {
      this.#process.on("error", (error) => resolve(error.message));
      this.#process.on("close", (status, signal) => resolve(status ?? signal));
    }).then((status) => {
      this.#isRunning = false;
      for (const request of this.#pending.splice(0)) request.settle({ error: this.#epitaph(status) });
      return status;
    });
  }

  #epitaph = (status) => `the client ended (${status})\n${this.#errorOutput}`;

  #receive(answer) {
    for (const list of ["log", "sounds", "opened", "entered"])
      for (const entry of answer[list] ?? []) this[list].push(entry);
    for (const line of answer.log ?? []) if (line.level === "fault") this.#faults.push(line.text);
    this.time = answer.time ?? this.time;
    if (!answer.ended) this.#pending.shift().settle(answer);
  }

  get isRunning() {
    return this.#isRunning && !this.hasQuit;
  }

  async send(command, fields = {}) {
    if (!this.#isRunning) throw new Error(this.#epitaph(await this.#exit));
    const watchdog = setTimeout(() => this.#process.kill("SIGABRT"), FROZEN_AFTER_MS);
    const answer = await new Promise((settle) => {
      this.#pending.push({ settle });
      this.#process.stdin.write(`${JSON.stringify({ command, ...fields })}\n`);
    });
    clearTimeout(watchdog);
    if (answer.error !== undefined) throw new Error(`${command}: ${answer.error}`);
    if (answer.result?.quit) this.hasQuit = true;
    return answer.result;
  }

  get pid() {
    return this.#process.pid;
  }

  /** Ends the program as a power cut would. */
  async kill() {
    this.#wasKilled = true;
    this.#process.kill("SIGKILL");
    await this.#exit;
  }

  /** Ends the program, and throws when it crashed or leaked. */
  async close() {
    this.#process.stdin.end();
    const watchdog = setTimeout(() => this.#process.kill("SIGABRT"), FROZEN_AFTER_MS);
    const status = await this.#exit;
    clearTimeout(watchdog);
    if (status !== 0 && !this.#wasKilled) throw new Error(this.#epitaph(status));
  }

  // Time

  /** Runs frames. With a server, the lockstep takes this over. */
  runFrames = (frames) => this.send("step", { frames });

  /** Runs one frame that lasts that many seconds. With a server, the lockstep takes this over. */
  runSuspension = (seconds) => this.send("step", { frames: 1, seconds });

  /**
   * The process is stopped for that long and wakes up to one frame as long, as after the machine slept: real time
   * moves by all of it, game time only by the engine's longest step. The server lives through it.
   */
  async suspend(seconds) {
    if (!this.hasQuit) await this.runSuspension(seconds);
  }

  async frames(count = 1) {
    if (!this.hasQuit) await this.runFrames(count);
  }

  step(seconds) {
    return this.frames(Math.max(1, Math.round(seconds / FRAME)));
  }

  /** Steps until `condition` gives something truthy, and returns that. */
  async until(condition, { within = 30, every = 3 * FRAME } = {}) {
    const deadline = this.time + within;
    for (;;) {
      const value = await condition();
      if (value) return value;
      if (this.time >= deadline || this.hasQuit)
        throw new Error(`not within ${within} s: ${condition.about ?? condition}`);
      await this.step(every);
    }
  }

  untilVisible(selector, options) {
    return this.until(
      described(`${selector} shows`, () => this.visible(selector)),
      options,
    );
  }

  untilHidden(selector, options) {
    return this.until(
      described(`${selector} hides`, async () => !(await this.visible(selector))),
      options,
    );
  }

  untilTappable(selector, options) {
    return this.until(
      described(`${selector} can be tapped`, () => this.tappable(selector)),
      options,
    );
  }

  /** The seconds until `condition` holds, to the frame. */
  async timeUntil(condition, options) {
    const start = this.time;
    await this.until(condition, { every: FRAME, ...options });
    return this.time - start;
  }

  // Hands. A target is a selector, or a point {x, y} as in a screenshot.

  aim(target) {
    return typeof target === "string" ? this.send("aim", { selector: target }) : target;
  }

  async pointer(action, point, fields = {}) {
    await this.send("pointer", { action, ...point, ...fields });
    await this.frames();
  }

  async hover(target) {
    await this.pointer("move", await this.aim(target));
  }

  tap(target) {
    return this.hold(target, 0);
  }

  async hold(target, seconds) {
    const point = await this.aim(target);
    await this.send("pointer", { action: "move", ...point });
    await this.pointer("down", point);
    if (seconds > FRAME) await this.step(seconds - FRAME);
    await this.pointer("up", point);
  }

  async drag(target, { x = 0, y = 0, seconds = 0.2 }) {
    const from = await this.aim(target);
    const frames = Math.max(2, Math.round(seconds / FRAME));
    const at = (frame) => ({ x: from.x + (x * frame) / frames, y: from.y + (y * frame) / frames });
    await this.pointer("move", from);
    await this.pointer("down", from);
    for (let frame = 1; frame <= frames; frame++) await this.pointer("move", at(frame));
    await this.pointer("up", at(frames));
  }

  /** Positive notches scroll towards the start. */
  async wheel(target, notches) {
    await this.pointer("wheel", await this.aim(target), { notches });
  }

  async press(key, modifiers = {}) {
    await this.send("key", { key, down: true, ...modifiers });
    await this.send("key", { key, down: false });
    await this.frames();
  }

  back() {
    return this.press("Escape");
  }

  async type(text) {
    await this.send("type", { text });
    await this.frames();
  }

  /** Replaces what an input field holds. */
  async fill(target, text) {
    await this.tap(target);
    await this.press("a", { control: true });
    await (text ? this.type(text) : this.press("Backspace"));
  }

  clipboard(text) {
    return this.send("clipboard", { text });
  }

  async #window(fields) {
    await this.send("window", fields);
    await this.frames();
  }

  resize = (width, height) => this.#window({ width, height });
  focus = (focused) => this.#window({ focused });
  minimize = (minimized) => this.#window({ minimized });

  // Eyes

  scenes = () => this.send("scenes");
  node = (selector) => this.send("node", { selector });
  /** Every visible match. */
  nodes = (selector) => this.send("visible", { selector });
  tree = (selector = "", { inactive = false } = {}) => this.send("tree", { selector, inactive });
  texts = (selector = "") => this.send("texts", { selector });
  overflows = (selector = "") => this.send("overflows", { selector });
  /** The usable controls that the window's edge cuts off. */
  offscreen = () => this.send("offscreen");
  statistics = () => this.send("statistics");
  /** The clips under way, each `{clip, volume, loop, path}` at the volume heard now. */
  playing = () => this.send("playing");
  /** A field, or a call of a method, that a class has registered by name. */
  member = (className, name, ...args) => this.send("member", { class: className, name, arguments: args });

  async visible(selector) {
    return (await this.nodes(selector)).length > 0;
  }

  /**
   * All that can be read in it, joined by spaces: a hidden label reads as "", whatever it holds. Whether it shows is
   * `visible`; what a label holds, shown or not, is `node(selector).text`.
   */
  async text(selector) {
    await this.node(selector);
    return (await this.texts(selector)).join(" ");
  }

  /** Whether it is visible, enabled and not covered. */
  async tappable(selector) {
    const nodes = await this.nodes(selector);
    if (!nodes.some((node) => node.interactable)) return false;
    return this.aim(selector).then(Boolean, () => false);
  }

  async screenshot(file) {
    mkdirSync(path.dirname(file), { recursive: true });
    await this.send("screenshot", { file: path.resolve(file) });
  }

  /** The faults logged since the last call. One that is never taken fails the test. */
  takeFaults() {
    return this.#faults.splice(0);
  }
}

function described(about, condition) {
  return Object.assign(condition, { about });
}
