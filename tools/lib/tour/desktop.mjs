// The client in a real window, on a screen of its own with the machine's own graphics driver, as a player runs it: what
// it holds at each step, what a screen at rest costs, and how long the player waits for a game to show and to go.
import path from "node:path";
import { assert, chooseGame, FRAME, prepare, Scenario } from "../../../tests/support/game.mjs";
import { revealTile } from "../../../tests/support/lobby.mjs";
import { Screen } from "../../../tests/support/screen.mjs";
import { playableGames, root } from "../repository.mjs";
import { visitEach } from "./circuit.mjs";
import { memoryMap } from "./memoryMap.mjs";
import { deepPockets } from "./sound.mjs";

const SCREEN = [1600, 900];
/** A game of each kind, and one whose backdrop glows at every frame at rest, for a visit to eleven. */
export const DESKTOP_GAMES = [
  "SL_JEZU",
  "KN_MUVO",
  "SL_ZEKU",
  "SL_NUXO",
  "SL_QERN",
  "OT_SOVIK",
  "SL_JOZA",
  "OT_DRUMY",
  "ML_JEVO",
  "SL_SV",
  "SL_CK2",
];
/**
 * Of real time, for the figures of a screen at rest; the first second lets what the arrival started die down. The
 * network waits for the stepped frames between them, and a rest shorter than two of the link's pings misses no pong.
 */
const SETTLE_SECONDS = 1;
const REST_SECONDS = 2.5;

/** Of real time at most, between two stepped frames: the link's pings are answered within two seconds. */
const LONGEST_REST = 0.5;

/**
 * Runs the client on the real clock, in runs short enough that no ping goes unanswered, and the server lives through
 * them too, so that the link keeps its time. Tells what the runs cost together.
 */
async function restFor(client, seconds) {
  const total = { cpuMs: 0, mainThreadMs: 0, seconds: 0, frames: 0, shown: 0, windowsDrawn: 0, clockSeconds: 0 };
  for (let left = seconds; left > 1e-6; left -= LONGEST_REST) {
    const spell = await client.send("rest", { seconds: Math.min(left, LONGEST_REST) });
    client.server?.clock.advance(Math.round(spell.clockSeconds * 1000));
    for (const key of Object.keys(total)) total[key] += spell[key];
    if (left > LONGEST_REST) await client.frames(1);
  }
  return total;
}

/** Memory now, and the share of one core that a resting screen takes, main thread and driver together. */
async function atRest(client) {
  await restFor(client, SETTLE_SECONDS);
  await client.frames(6);
  const { cpuMs, mainThreadMs, seconds, frames, shown, windowsDrawn } = await restFor(client, REST_SECONDS);
  await client.frames(6);
  const { rssMb, texturesMb } = await client.statistics();
  const where = memoryMap(client.pid, path.join(root, "build"));
  return {
    rssMb,
    texturesMb,
    where,
    cores: cpuMs / 1000 / seconds,
    mainCores: mainThreadMs / 1000 / seconds,
    frames,
    shown,
    // Of the frames shown, the share of the window's pixels drawn, on the mean.
    drawnShare: shown ? windowsDrawn / shown : 0,
  };
}

/**
 * As a player changes the window: smaller, full screen, out of it, and back to the size it opened at, the client alive
 * after each. Of the first frame after each, the share of the window that showed otherwise than the frame drawn; the
 * worst of them, which must be nothing.
 */
async function changeWindow(t, client, screen, name) {
  const window = screen.windowOf(client);
  const changes = {
    smaller: () => window.resize(1280, 720),
    "full screen": () => window.switchFullscreen(),
    "out of full screen": () => window.switchFullscreen(),
    "as it opened": () => window.resize(...SCREEN),
  };
  let worst = 0;
  for (const [change, act] of Object.entries(changes)) {
    act();
    await window.untilDrawnAtItsSize();
    const wrong = await window.wrongShare(t.shot(`${name}-${change.replaceAll(" ", "-")}`));
    assert.ok(wrong < 0.01, `${name}, ${change}: ${wrong} of the window's first frame shows otherwise than drawn`);
    worst = Math.max(worst, wrong);
    await restFor(client, 0.2);
    await client.frames(1);
  }
  assert.deepEqual(Object.values(window.geometry()), [0, 0, ...SCREEN], `${name}: the window did not come back`);
  return worst;
}

/** The first tap on a game that is not on disk downloads it. */
async function download(game) {
  const tile = `Tile_${game.code}`;
  await game.tap(await revealTile(game, game.code));
  await game.frames(2);
  assert.equal(await game.send("launching"), false, "a game not on disk was launched");
  await game.until(
    async () => !(await game.visible(`${tile}/Download`)) && !(await game.visible(`${tile}/NotDownloaded`)),
    {
      within: 60,
      every: 0.25,
    },
  );
}

/** Of real time, run between the looks that find where a launch stands: shorter than two of the link's pings. */
const REAL_STEP = 0.05;

/**
 * From the tap on a tile of a game on disk until the game takes a spin, as a player waits for it: the frames run on the
 * real clock, a stepped frame between each short run delivers what the network brought. Each step of the way is told
 * by when it was reached, in seconds after the tap: the overlay `shown`, the game's scene `loaded`, the launch `ready`
 * (the game slides in), the overlay gone (`revealed`) and the game at rest (`playable`). The launch's first frames are
 * also run stepped, as before, for the time until the overlay shows and the longest frame on the way.
 */
async function tapToPlayable(game) {
  const tile = await revealTile(game, game.code);
  let longestMs = 0;
  let real = 0;
  const at = {};
  const mark = (name) => (at[name] ??= Number(real.toFixed(3)));
  const start = game.time;
  await game.tap(tile);
  for (;;) {
    const shown = (await game.visible("LoadingCanvas")) || (await game.isInGame());
    if (shown) break;
    assert.ok(game.time - start < 10, "the tap never launched the game");
    const before = performance.now();
    await game.frames(1);
    longestMs = Math.max(longestMs, performance.now() - before);
  }
  const launch = { seconds: game.time - start, longestFrameMs: longestMs };
  real = game.time - start;
  mark("shown");
  // The client's own clock: the time between the runs, spent on the looks, is no part of the player's wait.
  const runFor = async (seconds) => {
    real += (await restFor(game, seconds)).clockSeconds;
    await game.frames(1);
    real += FRAME;
  };
  for (;;) {
    assert.ok(real < 60, "the game never came in");
    if (!at.loaded && (await game.isInGame())) mark("loaded");
    if (at.loaded && !at.ready && !(await game.send("launching"))) mark("ready");
    if (at.ready && !(await game.visible("LoadingCanvas"))) break;
    await runFor(REAL_STEP);
  }
  mark("revealed");
  await game.player.enter?.(game);
  while (!(await game.player.isAtRest(game))) {
    assert.ok(real < 60, "the game never came to rest");
    await runFor(REAL_STEP);
  }
  mark("playable");
  return { launch, playable: { seconds: at.playable, at } };
}

/** A frame that a player sees as a black window: its pixels' mean, out of 255, is below this. */
const BLACK = 2;

/**
 * From the back key until the lobby stands again: how long, and the frames in which the window is black, each looked
 * at as drawn.
 */
async function exitGame(game) {
  const start = game.time;
  const { runFrames } = game;
  let blackFrames = 0;
  game.runFrames = async (frames) => {
    for (let left = frames; left > 0; left--) {
      await runFrames(1);
      if ((await game.send("brightness")) < BLACK) blackFrames++;
    }
  };
  try {
    await game.leave();
  } finally {
    game.runFrames = runFrames;
  }
  return { seconds: game.time - start, blackFrames, blackSeconds: blackFrames * FRAME };
}

/**
 * One client in the window visits every game in turn, as the driverless `tools/tour circuit` does: the lobby's memory
 * before and after, with where it lies, and after each game without a rest.
 */
async function desktopCircuit(report, t, options) {
  const codes = playableGames();
  const game = await prepare(t, codes[0], { ...options, road: "lobby" });
  report.lobby = await atRest(game);
  report.lobbyAfter = [];
  // A long run: each visit is told as it ends, too.
  await visitEach(game, codes, {
    after: async (code) => {
      const { rssMb } = await game.statistics();
      report.lobbyAfter.push({ code, rssMb });
      console.error(
        `desktop circuit: ${report.lobbyAfter.length}/${codes.length} ${code}, the lobby then ${rssMb.toFixed(1)} MB`,
      );
    },
  });
  report.visits = codes.length;
  report.afterCircuit = await atRest(game);
  report.lobbyGrowth = report.afterCircuit.rssMb / report.lobby.rssMb;
}

export async function desktopTour(report, { build, seed, names }) {
  const codes = names.length ? names : DESKTOP_GAMES;
  const screen = await Screen.start(SCREEN);
  try {
    await new Scenario("desktop").run(async (t) => {
      const options = { build, seed, size: SCREEN, args: ["--on-screen"], env: screen.env };
      // The login screen is measured as the client comes up, before it signs in.
      const scenario = Object.assign(Object.create(t), {
        startClient: async (settings) => {
          const client = await t.startClient(settings);
          await client.untilTappable("LoginButton");
          report.login = await atRest(client);
          return client;
        },
      });
      if (names[0] === "circuit") return desktopCircuit(report, scenario, options);
      const game = await prepare(scenario, codes[0], { ...options, road: "lobby" });
      report.lobby = await atRest(game);
      report.lobby.windowWrong = await changeWindow(t, game, screen, "lobby");
      report.games = [];
      for (const code of codes) {
        await chooseGame(game, code);
        deepPockets(game.server);
        await download(game);
        const { launch, playable } = await tapToPlayable(game);
        await game.rest();
        const inGame = await atRest(game);
        inGame.windowWrong = await changeWindow(t, game, screen, code);
        await game.play();
        const exit = await exitGame(game);
        const lobby = await atRest(game);
        report.games.push({ code, launch, playable, inGame, exit, lobby });
        assert.deepEqual(game.takeFaults(), []);
      }
      const last = report.games.at(-1).lobby.rssMb;
      report.lobbyGrowth = last / report.lobby.rssMb;
    });
  } finally {
    screen.close();
  }
}
