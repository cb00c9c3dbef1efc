// A long sitting at a slot: runs of autoplay and single spins, with a restless player and answers that come late.
import { Random } from "../../../server/rules/Random.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, Scenario } from "../../../tests/support/game.mjs";
import { checkLog } from "./sound.mjs";

const WINDOWS = [LANDSCAPE, PORTRAIT, [1280, 720], ...Object.values(ODD_WINDOWS)];
const ANSWER_DELAYS_MS = [0, 0, 50, 300, 1500];
/** No reels start, land and start again in less. */
const SHORTEST_ROUND_MS = 250;
/** Seconds without a request after which a game that is not at rest counts as stuck. */
const LONGEST_ROUND = 120;

class Soak {
  /** Every spin that the server has played: `{at, isPaid}`. */
  spins = [];
  inputs = 0;
  rests = 0;
  /** The latest inputs, for the report of a failure. */
  trail = [];

  constructor(game, seed) {
    this.game = game;
    this.controls = game.player.soak;
    this.random = new Random(`soak ${seed}`);
    const { session, clock } = game.server;
    const stake = session.stake.bind(session);
    session.stake = (amount) => {
      this.spins.push({ at: clock.now(), isPaid: amount > 0 });
      return stake(amount);
    };
  }

  #note(input) {
    this.inputs++;
    this.trail = [...this.trail.slice(-11), `${this.game.time.toFixed(2)} ${input}`];
  }

  /** Taps the first that can be tapped, and tells whether there was one. */
  async #tapAny(selectors) {
    for (const selector of selectors) {
      if (!(await this.game.tappable(selector))) continue;
      this.#note(selector);
      await this.game.tap(selector);
      return true;
    }
    return false;
  }

  async #poke() {
    const { game, random, controls } = this;
    const kind = random.pick(["stop", "stop", "speed", "speed", "bet", "bet", "back", "resize"]);
    if (kind === "back") {
      this.#note(kind);
      await game.back();
    } else if (kind === "resize") {
      const size = random.pick(WINDOWS);
      this.#note(size.join("x"));
      await game.resize(...size);
    } else {
      await this.#tapAny(random.shuffle(controls[kind]));
    }
  }

  /** At rest, and still after the soak's `restsFor`, as between two rounds of autoplay a game may not be. */
  async #isAtRest() {
    const { game, controls } = this;
    const hold = controls.restsFor ?? game.player.restsFor;
    if (!(await game.player.isAtRest(game))) return false;
    if (!hold) return true;
    await game.step(hold);
    return game.player.isAtRest(game);
  }

  /**
   * Steps with random input until the game rests, and stops autoplay once the server has played `lastSpin`. A single
   * spin passes none: where the stop is the autoplay toggle, a tap on it would start a run that nobody asked for.
   */
  async #fidget(lastSpin) {
    const { game, random, controls, spins } = this;
    let progress = { count: spins.length, time: game.time };
    while (!(await this.#isAtRest())) {
      if (spins.length > progress.count) progress = { count: spins.length, time: game.time };
      const longest = controls.longestRound ?? LONGEST_ROUND;
      assert.ok(game.time - progress.time < longest, "the game neither plays on nor comes to rest");
      if (spins.length >= lastSpin) await this.#tapAny([controls.stopAutoPlay]);
      if (random.chance(0.4)) await this.#poke();
      else if (!(await this.#tapAny(["QuitPopup/No"]))) await game.assist();
      await game.step(random.between(0.02, 0.9));
    }
  }

  /** Lets a turn of the window or a popup end, so that the next start is not lost on it. */
  async #settle() {
    const { game, spins } = this;
    await game.rest();
    // A stage that is turning may have its balance outside the window.
    if (await game.balanceText()) await game.checkBalance();
    const played = spins.length;
    await this.#poke();
    await game.step(2);
    if (await this.#tapAny(["QuitPopup/No"])) await game.step(1);
    assert.equal(spins.length, played, "a request was sent at rest");
    await game.checkBalance();
    this.rests++;
  }

  #checkRequests(first, paidAtMost) {
    const run = this.spins.slice(first);
    const paid = run.filter(({ isPaid }) => isPaid).length;
    assert.ok(paid >= 1 && paid <= paidAtMost, `${paid} paid requests for at most ${paidAtMost} rounds`);
    const gaps = run.slice(1).map(({ at }, index) => at - run[index].at);
    assert.ok(Math.min(...gaps) >= SHORTEST_ROUND_MS, `two requests within ${Math.min(...gaps)} ms`);
    const { rounds = ["SPIN"] } = this.controls;
    const sent = this.game.server.requests.filter(({ type }) => rounds.includes(type)).length;
    assert.equal(sent, this.spins.length, "a request was not played");
  }

  /** One single spin or one run of autoplay, from rest to rest. */
  async playRun(roundsLeft) {
    const { game, random, spins } = this;
    const first = spins.length;
    const liftDelay = game.server.fault("SPIN", { delay: random.pick(ANSWER_DELAYS_MS) });
    const isSingle = random.chance(0.25);
    const { startAutoPlay, stopAutoPlay, autoPlayRounds = Infinity, close = [] } = this.controls;
    // A player shuts a panel that their last poke left open over the controls before they play.
    if (await this.#tapAny(close)) await game.step(1);
    this.#note(isSingle ? "spin" : "autoplay");
    await (isSingle ? game.player.playRound(game) : startAutoPlay(game));
    await game.frames(2);
    if (!isSingle) await game.untilVisible(stopAutoPlay, { within: 1 });
    const lastSpin = first + random.int(1, Math.min(roundsLeft, 20));
    await this.#fidget(isSingle ? Infinity : lastSpin);
    await this.#settle();
    liftDelay();
    this.#checkRequests(first, isSingle ? 1 : autoPlayRounds);
    checkLog(game);
  }
}

export async function soakTour(report, { build, seed, road, both }, rounds) {
  await new Scenario(`soak ${report.game}`).run(async (t) => {
    const before = (server) => (server.balance = 500_000);
    const game = await launch(t, report.game, { build, seed, road: both ? "direct" : road, before });
    assert.ok(game.player.soak, "its player.mjs has no `soak`");
    const soak = new Soak(game, seed);
    try {
      while (soak.spins.length < rounds) await soak.playRun(rounds - soak.spins.length);
    } catch (error) {
      throw new Error(`round ${soak.spins.length}: ${error.message}\nafter ${soak.trail.join(", ")}`, { cause: error });
    } finally {
      report.soak = { rounds: soak.spins.length, inputs: soak.inputs, rests: soak.rests };
    }
    await game.leave();
  });
}
