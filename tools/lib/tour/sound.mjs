// A game against a sound server: every named outcome, every panel, both orientations, and the way out.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { assert, LANDSCAPE, ODD_WINDOWS, PORTRAIT, prepare, Scenario } from "../../../tests/support/game.mjs";
import { Album } from "./Album.mjs";
import { checkDrawnSizes, DrawnSizes, isReferenceWindow } from "./drawn.mjs";
import { checkGrowth } from "./growth.mjs";
import { checkSecrets, loggingFor } from "./secrets.mjs";
import { checkOverflows, checkReach, checkReachWhileStill, Watcher } from "./Watcher.mjs";

const TURN_SECONDS = 2;
const TURN_LOOKS = 20;
/** The longest that a game holds its layout after the platform's word of a new window, and then takes to turn. */
const TURN_WAIT_SECONDS = 1.5;

/** So that no run of losses ends the tour. */
export const deepPockets = (server) => (server.balance = 10_000);

export function checkLog(game) {
  const failures = game.log.filter(({ text }) => /^\[Round\] Failed|^\[SocketIO\] .* parse failed/.test(text));
  assert.deepEqual([...failures.map(({ text }) => text), ...game.takeFaults()], [], "the client logged errors");
  assert.deepEqual(game.server.errors, [], "the server's rules threw");
}

async function playChecked(game, outcome) {
  try {
    await game.play(outcome);
    // An outcome may be meant for a later step than the round that was just played.
    for (let tries = 0; game.server.forced.length > 0; tries++) {
      assert.ok(tries < 3, "the outcome was never drawn");
      await game.play();
    }
    checkLog(game);
    await game.checkBalance();
  } catch (error) {
    throw new Error(`${outcome ?? "a round"}: ${error.message}`, { cause: error });
  }
}

async function showPanels(game, prefix) {
  for (const [name, panel] of Object.entries(game.player.panels)) {
    const shot = async (detail) => {
      await game.step(0.6);
      await game.shot(`${prefix}${name}${detail ? ` ${detail}` : ""}`);
    };
    if (typeof panel === "function") {
      await panel(game, shot);
    } else {
      await game.tapThrough(...[panel.open].flat());
      await shot();
      await game.tapThrough(...[panel.close].flat());
    }
    await game.step(0.6);
  }
}

/**
 * A game follows the window on the platform's word, after a wait of its own, and then leaves no control out of reach
 * while it changes.
 */
async function turnTo(game, size) {
  await game.resize(...size);
  let cut;
  for (let look = 1; look <= TURN_LOOKS; look++) {
    await game.step(TURN_SECONDS / TURN_LOOKS);
    if ((look * TURN_SECONDS) / TURN_LOOKS < TURN_WAIT_SECONDS) continue;
    // A live table slides its bet controls away while the bets are closed.
    const during = `while it changes to ${size.join("x")}`;
    cut = (await game.player.isAtRest(game)) ? await checkReachWhileStill(game, cut, during) : undefined;
  }
}

async function showQuitPopup(game) {
  if (!game.player.quit || game.player.leave) return;
  await game.back();
  await game.step(0.8);
  await game.shot("quit");
}

/** Without a lobby, whose own doings would blur the counts, whatever a game leaves behind shows exactly. */
async function probe(t, report, { build, seed }) {
  const game = await prepare(t, report.game, { build, seed, before: deepPockets });
  const left = async () => {
    const { nodes, routines, tweens, sockets } = await game.statistics();
    return { nodes, routines, tweens, sockets };
  };
  const visit = async () => {
    await game.enter();
    await game.play();
    await game.leave();
    await game.step(3);
    return left();
  };
  // The first return also makes what the platform keeps for all later ones.
  const first = await visit();
  report.loadMs = game.loadMs;
  assert.equal(first.sockets, 0, "the game left a socket open");
  assert.deepEqual(await visit(), first, "the game left something behind");
}

async function visitAll(game, report, watcher, home, drawn) {
  await game.send("measure");
  await game.step(1);
  await game.shot("rest", { atRest: true });
  await game.checkBalance();
  for (const outcome of await game.server.outcomes(game.code)) {
    await watcher.follow(outcome, () => playChecked(game, outcome));
    report.outcomes.push(outcome);
  }
  // What the lobby credits meanwhile shows at once, or, in a game that hears no pushed balance, with its next answer.
  game.server.syncBalance(game.server.balance + 25);
  await game.step(1);
  if (game.player.hearsBalanceSync === false) await playChecked(game);
  await game.checkBalance();
  await showPanels(game, "");

  // Pictures are made for a landscape window of the reference size.
  await drawn?.pause();
  await turnTo(game, PORTRAIT);
  await watcher.follow("portrait", () => playChecked(game));
  await showPanels(game, "portrait ");
  await game.shot("portrait rest", { atRest: true });
  for (const [name, size] of Object.entries(ODD_WINDOWS)) {
    await turnTo(game, size);
    await game.shot(name, { atRest: true });
  }
  await turnTo(game, home);
  await drawn?.start();

  const { frameMsP99, drawCallsMax, rssMb } = await game.statistics();
  Object.assign(report, { frameMsP99, drawCallsMax, rssMb });
  await game.send("measure", { on: false });
  await showQuitPopup(game);
  await drawn?.pause();
}

export async function soundTour(report, options) {
  const { build, seed, road, repeat, size = LANDSCAPE } = options;
  const album = new Album(options.shots, report.game);
  report.outcomes = [];
  try {
    await new Scenario(`tour ${report.game}`).run(async (t) => {
      const game = await prepare(t, report.game, {
        build,
        seed,
        road,
        size,
        settings: loggingFor(build),
        before: deepPockets,
      });
      // A live table slides its bet controls away while the bets are closed, so only a game at rest has them all in
      // their places.
      game.shot = async (name, { atRest = false } = {}) => {
        await album.shoot(game, name);
        await checkOverflows(game);
        if (atRest) await checkReach(game);
      };
      // What it draws of each picture is measured from the launch on; the drawn sizes are those of the reference
      // window.
      const drawn = new DrawnSizes(game, report.game);
      await drawn.start();
      await game.enter();
      const { runFrames } = game;
      await visitAll(game, report, new Watcher(game, album), size, drawn);
      game.runFrames = runFrames;
      await game.leave();

      const afterLaunch = [];
      for (let launches = 1; launches < repeat; launches++) {
        await game.enter();
        await playChecked(game);
        await game.leave();
        afterLaunch[launches + 1] = await game.statistics();
      }
      if (repeat > 3) report.rssGrowth = checkGrowth(afterLaunch[3], afterLaunch[repeat], report);
      // Beside the contact sheet, the clips that the tour heard, in their order.
      if (options.shots) {
        const heard = game.sounds.map(({ clip, volume, loop, time }) => ({ clip, volume, loop, time }));
        writeFileSync(path.join(options.shots, `${report.game}.sounds.json`), `${JSON.stringify(heard, null, 1)}\n`);
      }
      const { sizes, ...found } = await drawn.result(size);
      report.drawn = { ...found, entries: Object.keys(sizes).length };
      if (isReferenceWindow(size)) {
        if (options.drawn) {
          mkdirSync(options.drawn, { recursive: true });
          writeFileSync(path.join(options.drawn, `${report.game}.json`), `${JSON.stringify(sizes, null, 1)}\n`);
        }
        checkDrawnSizes(found);
      }
      checkSecrets(game);
      checkLog(game);
      assert.equal(game.server.world.host.sessions.size, 0, "the game's link is still open");
    });
  } finally {
    await album.writeContactSheet();
  }
  await new Scenario(`tour ${report.game} probe`).run((t) => probe(t, report, options));
}
