// Getting into a game and playing it. docs/adding-a-game.md tells what a game's `player.mjs` holds.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { gameFolders, root } from "../../tools/lib/repository.mjs";
import { assert } from "./scenario.mjs";
import { roads } from "./roads.mjs";

export * from "./scenario.mjs";

const SCALES = { K: 1e3, M: 1e6, B: 1e9 };

/** The last amount in a text, and the worth of its last digit: "BALANCE : 1,250.50", "$12.5K". */
export function readAmount(text) {
  const match = [...text.matchAll(/(-?\d[\d,]*)(?:\.(\d+))?(?: ?([KMB])\b)?/gi)].at(-1);
  assert.ok(match, `no amount in "${text}"`);
  const [, whole, fraction = "", suffix] = match;
  const scale = SCALES[suffix?.toUpperCase()] ?? 1;
  const amount = Number(`${whole.replaceAll(",", "")}.${fraction}0`) * scale;
  return { amount, unit: scale / 10 ** fraction.length, isCompact: scale > 1 };
}

/** Balances far from play, from nothing to a hundred million, each with its text in the forms that games share. */
export const farBalances = {
  /** In two decimals, grouped by the thousand. */
  grouped: [
    [0, "0.00"],
    [0.01, "0.01"],
    [0.005, "0.01"],
    [999.995, "1,000.00"],
    [1000, "1,000.00"],
    [12345.678, "12,345.68"],
    [1234567.89, "1,234,567.89"],
    [100000000, "100,000,000.00"],
  ],
  /** In two decimals. */
  twoDecimals: [
    [0, "0.00"],
    [0.01, "0.01"],
    [0.005, "0.01"],
    [999.995, "1000.00"],
    [1000, "1000.00"],
    [12345.678, "12345.68"],
    [1234567.89, "1234567.89"],
    [100000000, "100000000.00"],
  ],
  /** As the numbers they are. */
  plain: [
    [0, "0"],
    [0.01, "0.01"],
    [0.005, "0.005"],
    [999.995, "999.995"],
    [1000, "1000"],
    [12345.678, "12345.678"],
    [1234567.89, "1234567.89"],
    [100000000, "100000000"],
  ],
};

export async function playerOf(code) {
  const folder = gameFolders().get(code);
  assert.ok(folder, `there is no game ${code}`);
  const { default: player } = await import(pathToFileURL(path.join(root, folder, "player.mjs")));
  return { quit: "QuitPopup/Yes", decimals: 2, prompts: [], panels: {}, ...player };
}

/** What a client can do once it knows its game, beside the calls of tests/README.md. */
const gameCalls = {
  /** Taps each in turn, waiting until it can be tapped. */
  async tapThrough(...selectors) {
    for (const selector of selectors) {
      await this.untilTappable(selector, { within: 10 });
      await this.tap(selector);
    }
  },

  /** What a player does while waiting: takes a prize, picks a chest. */
  async assist() {
    for (const prompt of this.player.prompts) if (await this.tappable(prompt)) return this.tap(prompt);
    await this.player.assist?.(this);
  },

  /**
   * Steps, answering the game's prompts, until it is at rest, and its figures are settled: a count that outlasts the
   * controls' return, or that an answer starts after it, has written its last value.
   */
  async rest({ within = 300 } = {}) {
    const deadline = this.time + within;
    for (let since; ; await this.step(0.1)) {
      if (await this.player.isAtRest(this)) {
        since ??= this.time;
        if (this.time - since >= (this.player.restsFor ?? 0) && !(await this.player.isSettling?.(this))) return;
        assert.ok(this.time < deadline, `the game did not settle within ${within} s`);
      } else {
        since = undefined;
        assert.ok(this.time < deadline, `the game did not come to rest within ${within} s`);
        await this.assist();
      }
    }
  },

  /** Plays one round to rest, with that named outcome if one is given. */
  async play(outcome, options) {
    if (outcome) this.server.force(outcome);
    await this.player.playRound(this, outcome);
    await this.rest(options);
  },

  async balanceText() {
    const { balance } = this.player;
    return typeof balance === "string" ? this.text(balance) : String(await balance(this));
  },

  async shownBalance() {
    return readAmount(await this.balanceText()).amount;
  },

  /**
   * Pushes each of `balances`, [amount, text], and reads the balance shown `after` seconds on; a low-balance popup that
   * one opens is closed, and with `rest` the game comes to rest before the next.
   */
  async checkPushedBalances(balances, { after = 0.1, rest = false } = {}) {
    for (const [balance, text] of balances) {
      this.server.syncBalance(balance);
      await this.step(after);
      assert.equal(await this.balanceText(), text, `a balance of ${balance}`);
      if (await this.visible("LowBalancePopup")) await this.tapThrough("LowBalancePopup/Ok");
      if (rest) await this.rest();
    }
  },

  /** Fails unless the balance shown is the server's, to the digits shown. */
  async checkBalance() {
    const { amount, unit, isCompact } = readAmount(await this.balanceText());
    const tolerance = isCompact ? unit : Math.min(unit, 10 ** -this.player.decimals);
    const { balance } = this.server;
    assert.ok(Math.abs(amount - balance) < tolerance * 0.999, `the game shows ${amount}, the server has ${balance}`);
  },

  async isInGame() {
    return (await this.scenes()).includes(this.code);
  },

  /**
   * Hands the game a session of its own again, in the platform's one-text form ({cookie, socketURL} and `fields`), on
   * its component `to`; returns what it handed over.
   */
  async handOffAgain({ to = "SocketIOManager", ...fields } = {}) {
    const handOff = { cookie: await this.server.launchToken(this.code), socketURL: this.server.url, ...fields };
    await this.member(to, "ReceiveAuthToken", JSON.stringify(handOff));
    return handOff;
  },

  /** Waits until the game is gone, and the lobby is back if it came from there. */
  async untilLeft() {
    await this.until(async () => !(await this.isInGame()), { every: 0.1 });
    await this.road.back(this);
  },

  /** Leaves by the back key and the game's confirmation. */
  async leave() {
    if (this.player.leave) {
      await this.player.leave(this);
    } else if (this.player.quit) {
      // A first press may only close something, and presses that follow closely are ignored.
      for (let presses = 0; presses < 4 && !(await this.tappable(this.player.quit)); presses++) {
        await this.back();
        await this.step(0.8);
      }
      const { quit, quitWhenLost } = this.player;
      await this.tap(quitWhenLost && !(await this.tappable(quit)) ? quitWhenLost : quit);
    } else {
      await this.back();
    }
    await this.untilLeft();
  },

  /** Launches the game, also again after `leave`. */
  async enter({ ready = true } = {}) {
    await this.road.launch(this, { ready });
    if (!ready) return;
    await this.player.enter?.(this);
    await this.rest();
  },

  /** A picture for the tour's contact sheet; nothing in a test. */
  async shot() {},

  /** Marks the height of the round being played, for the tour's picture of it; nothing in a test. */
  async atHeight() {},
};

/** Makes another game the one that the client enters and plays. */
export async function chooseGame(client, code) {
  return Object.assign(client, { code, player: await playerOf(code) });
}

/** A client that is ready to `enter` a game. */
export async function prepare(t, code, { road = "direct", before, nameSpace, ...options } = {}) {
  const server = options.server ?? (await t.startServer({ seed: options.seed ?? 1 }));
  await before?.(server);
  const client = await roads[road].start(t, { ...options, server });
  return chooseGame(Object.assign(client, gameCalls, { road: roads[road], nameSpace }), code);
}

/**
 * A client that rests in the game.
 *
 *     const game = await launch(t, "SL_QADO", { before: (server) => (server.balance = 100) });
 *
 * `road` is "direct" (the launcher alone: quick) or "lobby" (sign-in, tile, download and overlay). `before(server)` sets
 * balances and faults. `nameSpace` is what the direct road hands the game in place of "playground". With `ready: false`
 * it returns as soon as the game has been handed its session, for a start that goes wrong. Everything else is for
 * `startClient`.
 */
export async function launch(t, code, { ready, ...options } = {}) {
  const game = await prepare(t, code, options);
  await game.enter({ ready });
  return game;
}
