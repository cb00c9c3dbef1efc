// Checks that the row-slot games' scenarios share.
import { apart, checkEdgeScenery, edgeViews } from "../widgets/testing.mjs";
import { drawOrder } from "../../tests/support/drawOrder.mjs";
import { spin } from "../slot_controller/scenarios.mjs";
import { WIDE_WINDOWS } from "../../tests/support/Client.mjs";

/**
 * Plays the bonus `offer` to its take-out and asserts that, frame by frame, wherever the sliding board's jackpots or
 * buttons meet the heading on their way in and out, the heading is drawn before them.
 */
export async function checkHeadingUnderBonusBoard(game, { assert, offer }) {
  const heading = (await game.node("Heading")).path;
  const met = [];
  const watch = async (until) => {
    for (let frame = 0; frame < 150 && !(await until()); frame++) {
      const order = drawOrder(await game.tree()).map(({ path }) => path);
      const { box } = await game.node("Heading");
      for (const plate of ["Jackpot0", "Jackpot1", "Jackpot2", "TakeOut", "TryAgain"]) {
        const { path, box: its } = await game.node(plate);
        if (apart(its, box) || !order.includes(path)) continue;
        met.push(plate);
        assert.ok(order.indexOf(heading) < order.indexOf(path), `${await game.text("Heading")} over ${plate}`);
      }
      await game.frames(1);
    }
  };
  await spin(game, offer);
  await game.until(async () => (await game.text("Heading")) === "1 OF 5 OFFER", { within: 30 });
  await watch(() => game.tappable("TakeOut"));
  await game.tap("TakeOut");
  await game.until(async () => (await game.text("Heading")) !== "1 OF 5 OFFER", { within: 30 });
  const gone = async () => {
    const { y, height } = (await game.node("BonusBoard")).box;
    return y + height < 0;
  };
  await watch(gone);
  assert.ok(met.length > 0, "the board passes the heading on its way");
  await game.rest();
  await game.checkBalance();
}

/**
 * The backdrop's two ground pieces show only in a window at least `aspect` wide for its height: a plain 16:9 window,
 * whose scrolls at the reels' sides would cover them, shows the bare backdrop. With `places`, as the game's art gives
 * their landscape spots, the pieces' squares stand clear of the scrolls wherever they show. Ends on the usual landscape
 * window.
 */
export async function checkSceneryBesideScrolls(game, { assert, aspect, places = [] }) {
  await checkEdgeScenery(game, { aspect });
  const faults = [];
  for await (const { width, height, backdrop, landscape } of edgeViews(game, [...WIDE_WINDOWS, [1920, 1080]])) {
    const wide = width / height >= aspect - 0.01;
    assert.equal(backdrop.sprite, wide ? "backdrop" : "bare-backdrop", `${width}x${height}`);
    if (!wide) continue;
    for (const [index, { size, spots }] of places.slice(0, 2).entries()) {
      const piece = landscape({ size, ...spots[0] });
      for (const scroll of ["InfoLeft1", "InfoLeft2", "InfoRight1", "InfoRight2"])
        if (!apart((await game.node(scroll)).box, piece))
          faults.push(`${width}x${height}: ${scroll} over the ground piece ${index + 1}`);
    }
  }
  assert.deepEqual(faults, []);
  await game.resize(...WIDE_WINDOWS[0]);
  await game.step(1.6);
}

/** How far a tap on TAKE OUT punches the machine down, as the least of its scale over the next 12 frames to its scale before. */
export async function takeOutPunch(game) {
  const scale = async () => (await game.node("Machine")).scale.x;
  const before = await scale();
  await game.tap("TakeOut");
  let least = before;
  for (let frame = 0; frame < 12; frame++) {
    least = Math.min(least, await scale());
    await game.frames(1);
  }
  return least / before;
}

/**
 * From the interface's start (its intro's "start" sound) the first pages stand 4 s; the first cross-fade then moves the
 * pages from the frame on which that wait ends, each frame by its own time, and stands whole 1 s later. The game is
 * launched without waiting for it to be ready, so that the start is seen.
 */
export async function checkFirstInfoFade(game, { assert }) {
  const started = () => game.sounds.find(({ clip }) => clip === "start")?.time;
  await game.until(() => started() !== undefined, { every: 0 });
  const start = started();
  const alphaOf = async (name) => parseInt((await game.node(name)).color.slice(-2), 16) / 255;
  await game.step(start + 3.9 - game.time);
  const frame = 1 / 60;
  const off = [];
  while (game.time < start + 5.1) {
    const since = game.time - start;
    const expected = Math.min(1, Math.max(0, since - 4 + frame));
    const [first, second] = [await alphaOf("InfoLeft1"), await alphaOf("InfoLeft2")];
    if (Math.abs(second - expected) > 0.006 || Math.abs(first - (1 - expected)) > 0.006)
      off.push(`${since.toFixed(3)} s: ${first.toFixed(3)} and ${second.toFixed(3)}, not ${expected.toFixed(3)}`);
    await game.frames(1);
  }
  assert.deepEqual(off, []);
}

/**
 * Turbo switched on plays the frames of the lit turbo button's bolt; switched off, the bolt stands on its own picture
 * again.
 */
export async function checkTurboButtonPlays(game, { assert }) {
  const shownFace = async () => ((await game.visible("TurboOn")) ? "TurboOn" : "TurboOff");
  const resting = await game.node(`${await shownFace()}/Icon`);
  await game.tap("TurboOff");
  const lit = await shownFace();
  const frames = new Set();
  for (let frame = 0; frame < 30; frame++) {
    frames.add((await game.node(`${lit}/Icon`)).frame);
    await game.frames(1);
  }
  assert.ok(frames.size > 2 && !frames.has(-1), `the bolt plays its frames in turbo: ${[...frames]}`);
  await game.tap("TurboOn");
  assert.equal((await game.node(`${await shownFace()}/Icon`)).sprite, resting.sprite);
  // The lit face, put away, stands on its own picture again.
  const after = (await game.nodes(`${lit}/Icon`)).at(0) ?? (await game.node(`${lit}/Icon`));
  assert.equal(after.frame, -1);
}
