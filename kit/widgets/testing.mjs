// What the scenarios of games on these widgets check alike.
import assert from "node:assert/strict";
import { high as usualHigh } from "../../content/draw/landscapes.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../tests/support/Client.mjs";

/** The plain 16:9 windows, as wide as the backdrops: the smallest desktop's, a laptop's and a full-HD screen's. */
const PLAIN_WINDOWS = [
  [1280, 720],
  [1600, 900],
  [1920, 1080],
];

/**
 * Each window of `windows` in turn, once the backdrop `selector` of an `EdgeScenery` has settled in it: the window's
 * `width` and `height`, the `backdrop` node, whether it shows its pictures (`shows`: its sprite is `full`), and where a
 * spot of its picture stands in the window, in the landscape view (`landscape`, as `landscapeSpotBox` takes a spot) and
 * in the portrait one (`portrait`, as `portraitSpotBox` does). The walk under every check of a backdrop's pieces.
 */
export async function* edgeViews(game, windows, { selector = "Background", full = "backdrop" } = {}) {
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(1.6);
    const backdrop = await game.node(selector);
    yield {
      width,
      height,
      backdrop,
      shows: backdrop.sprite === full,
      landscape: (spot) => landscapeSpotBox(backdrop.box, spot),
      portrait: (spot) => portraitSpotBox(backdrop.box, spot),
    };
  }
}

/**
 * In each window at least as wide as it is tall, the plain 16:9 ones among them, the backdrop `selector` of an
 * `EdgeScenery` shows its pictures where the window is as wide as the backdrop, and its bare sprite where a narrower one
 * would cut them. Ends on the usual landscape window. `full` and `bare` name a backdrop's two sprites, for one that is
 * not the picture "backdrop"; `aspect` the narrowest window, width over height, that shows the pictures, for a game that
 * asks a wider one. A game without a portrait layout, whose backdrop stands in upright windows too, names how it
 * shows there: `upright` "turned" (the wide view turned a quarter, its width the window's height) or "fitted" (the
 * wide view upright).
 */
export async function checkEdgeScenery(
  game,
  { selector = "Background", full = "backdrop", bare = "bare-backdrop", aspect = 16 / 9, upright } = {},
) {
  const windows = [LANDSCAPE, ...PLAIN_WINDOWS, ...Object.values(ODD_WINDOWS)].filter(([w, h]) => upright || w >= h);
  for await (const { width, height, backdrop } of edgeViews(game, windows, { selector })) {
    const turned = upright === "turned" && width <= height;
    const wide = (turned ? height / width : width / height) >= aspect - 0.01;
    assert.equal(backdrop.sprite, wide ? full : bare, `${width}x${height}`);
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
}

/**
 * In every shape of window, the turning rays `selector` (a `WithinWindow` picture) end before the window's edges, and
 * still stand larger than `least` pixels across. Ends on the usual landscape window.
 */
export async function checkRaysWithinWindow(game, selector, { least = 400 } = {}) {
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.frames(2);
    const { box, rotation } = await game.node(selector);
    // The box holds the square turned by its rotation; its side is what the round picture spans.
    const turn = (rotation * Math.PI) / 180;
    const side = box.width / (Math.abs(Math.cos(turn)) + Math.abs(Math.sin(turn)));
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    const reach = Math.min(x, width - x, y, height - y);
    assert.ok(
      side / 2 <= reach + 0.5,
      `${width}x${height}: rays of ${side.toFixed(0)} reach past an edge ${reach.toFixed(0)} away`,
    );
    assert.ok(side >= least, `${width}x${height}: rays of ${side.toFixed(0)} are lost behind the popup`);
  }
  await game.resize(...LANDSCAPE);
  await game.frames(2);
}

/**
 * In every shape of window, the soft picture `selector` (a `WithinWindow` one of two sides, such as a glow) ends inside
 * the window on all four sides. Ends on the usual landscape window.
 */
export async function checkGlowWithinWindow(game, selector) {
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.frames(2);
    const { box, visible } = await game.node(selector);
    assert.ok(visible, `${width}x${height}: ${selector} has closed before it was measured`);
    const inside =
      box.x >= -0.5 && box.y >= -0.5 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5;
    assert.ok(inside, `${width}x${height}: ${selector} ${JSON.stringify(box)} runs past an edge`);
  }
  await game.resize(...LANDSCAPE);
  await game.frames(2);
}

/** Whether two window boxes share no point inside both, and stand at least `gap` pixels apart. */
export function apart(one, other, gap = 0) {
  return (
    one.x + one.width + gap <= other.x ||
    other.x + other.width + gap <= one.x ||
    one.y + one.height + gap <= other.y ||
    other.y + other.height + gap <= one.y
  );
}

/** The box that holds both boxes. */
const union = (one, other) => {
  const x = Math.min(one.x, other.x);
  const y = Math.min(one.y, other.y);
  const right = Math.max(one.x + one.width, other.x + other.width);
  const bottom = Math.max(one.y + one.height, other.y + other.height);
  return { x, y, width: right - x, height: bottom - y };
};

/**
 * In each window of `windows`, the middle of each of the nodes `names` stands within the height of the strip `strip`:
 * a row of controls that a window of any shape keeps on its bar.
 */
export async function checkOnStrip(game, strip, names, windows) {
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(0.5);
    const bar = (await game.node(strip)).box;
    for (const name of names) {
      const { y, height: tall } = (await game.node(name)).box;
      const middle = y + tall / 2;
      assert.ok(middle > bar.y && middle < bar.y + bar.height, `${name} stands off the ${strip} at ${width}x${height}`);
    }
  }
}

/**
 * In each window of `windows`, each node of `names` lies inside the window and shares no point with any shown match of
 * `others`, nor comes within `gap` pixels of one: a plate or a button beside the reels that a window of another shape
 * could push over its neighbours. A node that swells and sinks is watched for `watch` seconds, all the room it takes
 * in that time. Ends on the usual landscape window.
 */
export async function checkClearOf(game, names, others, windows, { gap = 0, watch = 0 } = {}) {
  const over = [];
  const shown = ({ x, y, width, height }) => [x, y, width, height].map(Math.round).join(", ");
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(3);
    const boxes = new Map();
    for (let time = 0; time <= watch; time += 0.1) {
      for (const name of names) {
        const { box } = await game.node(name);
        boxes.set(name, boxes.has(name) ? union(boxes.get(name), box) : box);
      }
      if (watch > 0) await game.step(0.1);
    }
    for (const name of names) {
      const box = boxes.get(name);
      if (!inside(box, { x: 0, y: 0, width, height }))
        over.push(`${name} (${shown(box)}) runs past ${width}x${height}`);
      for (const other of others)
        for (const { path, box: near } of await game.nodes(other))
          if (!apart(box, near, gap))
            over.push(`${name} (${shown(box)}) over ${path} (${shown(near)}) in ${width}x${height}`);
    }
  }
  await game.resize(...LANDSCAPE);
  await game.frames(2);
  assert.deepEqual(over, []);
}

/** Whether the window box `box` lies within `room`, at least `margin` pixels from each of its sides. */
export function inside(box, room, margin = 0) {
  return (
    box.x >= room.x + margin &&
    box.y >= room.y + margin &&
    box.x + box.width <= room.x + room.width - margin &&
    box.y + box.height <= room.y + room.height - margin
  );
}

/**
 * The window box of a backdrop's portrait spot (`x`, `y` about the 1920-square picture's middle, `size` its side),
 * given the backdrop's own box: the portrait view, its columns 420 to 1500 and all of its 1920 rows, covers the box
 * about its middle.
 */
export function portraitSpotBox(backdrop, spot) {
  return viewSpotBox(backdrop, spot, 1080, 1920);
}

// A spot of the 1920-square picture in the window, for a view of `width` by `height` about its middle that covers the
// backdrop's box.
function viewSpotBox(backdrop, { x, y, size }, width, height) {
  const scale = Math.max(backdrop.width / width, backdrop.height / height);
  return {
    x: backdrop.x + backdrop.width / 2 + (x - 960 - size / 2) * scale,
    y: backdrop.y + backdrop.height / 2 + (y - 960 - size / 2) * scale,
    width: size * scale,
    height: size * scale,
  };
}

/**
 * The paths of the pictures and labels drawn over the window box `box`, leaving out those that cover most of the
 * window (a backdrop, a shade) and those under `except`.
 */
export async function drawnOver(game, box, { except = [] } = {}) {
  const roots = await game.tree();
  const room = Math.max(...roots.map(({ box: { width, height } }) => width * height));
  const found = [];
  const walk = (nodes) => {
    for (const node of nodes) {
      if (!node.visible || node.alpha <= 0 || except.some((path) => node.path.startsWith(path))) continue;
      const drawn = (node.sprite !== undefined || node.text) && node.box.width * node.box.height < room / 2;
      if (drawn && !apart(node.box, box)) found.push(node.path);
      walk(node.children ?? []);
    }
  };
  walk(roots);
  return found;
}

/**
 * In each portrait window of `windows`, the backdrop `selector`'s portrait spot (as `portraitSpotBox` takes it) stands
 * whole across the window and under nothing drawn: a piece of its picture that the layout would hide or cut.
 */
export const checkPortraitSpotClear = (game, spot, windows, options) =>
  checkSpotClear(game, portraitSpotBox, spot, windows, options);

/** The same for a landscape spot (as `landscapeSpotBox` takes it), in windows at least as wide as tall. */
export const checkLandscapeSpotClear = (game, spot, windows, options) =>
  checkSpotClear(game, landscapeSpotBox, spot, windows, options);

/**
 * In each window of `windows` that shows the backdrop `selector` with its pictures (its sprite `full`), each of its
 * `pieces` (the spots of its picture, by name, as `landscapeSpotBox` takes them) stands whole across the window and
 * under nothing drawn but what `except` names: a picture at a backdrop's edge that a window only shows where it is wide
 * enough. A `round` piece is measured by its disc, not by the corners of its square. With `clearOf`, the pieces stand
 * `gap` pixels clear of those nodes alone, for a piece whose square is larger than what it draws. At least one of the
 * windows is to show the pictures. Ends on the usual landscape window.
 */
export async function checkEdgeSpotsClear(
  game,
  pieces,
  windows,
  { selector = "Background", full = "backdrop", except = [], round = false, clearOf, gap = 0 } = {},
) {
  const faults = [];
  let shown = 0;
  for await (const { width, height, backdrop, shows, landscape } of edgeViews(game, windows, { selector, full })) {
    if (!shows) continue;
    shown += 1;
    for (const [piece, spot] of Object.entries(pieces)) {
      const square = landscape(spot);
      const over = [];
      if (clearOf) {
        for (const name of clearOf) if (!apart(square, (await game.node(name)).box, gap)) over.push(name);
      } else {
        for (const path of await drawnOver(game, square, { except: [backdrop.path, ...except] }))
          if (!round || reachesDisc((await game.node(path)).box, square)) over.push(path);
      }
      if (square.x < 0 || square.x + square.width > width || over.length)
        faults.push(`${width}x${height}: the ${piece} under ${over.join(", ") || "the window's edge"}`);
    }
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
  assert.ok(shown > 0, `none of the windows shows the ${selector}'s pictures`);
  assert.deepEqual(faults, []);
}

// Whether the window box `box` reaches into the disc that fills the square `square`, more than a hair's breadth.
function reachesDisc(box, square) {
  const [x, y, radius] = [square.x + square.width / 2, square.y + square.height / 2, square.width / 2];
  const near = Math.hypot(
    Math.max(box.x - x, 0, x - box.x - box.width),
    Math.max(box.y - y, 0, y - box.y - box.height),
  );
  return near < radius - 2;
}

/**
 * In windows narrower than 16:9, from 16:10 to square, the sun or moon that a bare backdrop `selector` lifts over its
 * `side` ("left" or "right") stands whole and under nothing drawn: at the painter's usual spot, or at the game's `high`.
 */
export async function checkHighOrbClear(
  game,
  { side = "right", high = {}, selector = "Scenery", piece = "moon" } = {},
) {
  const { [side]: x, y, radius } = { ...usualHigh, [side]: high.x ?? usualHigh[side], ...high };
  const windows = [[1280, 800], [1440, 960], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
  await checkLandscapeSpotClear(game, { x, y, size: radius * 2 }, windows, { selector, piece });
}

async function checkSpotClear(game, boxOf, spot, windows, { selector = "Background", piece = "piece" } = {}) {
  for await (const { width, height, backdrop } of edgeViews(game, windows, { selector })) {
    const square = boxOf(backdrop.box, spot);
    const shape = `${width}x${height}: the ${piece} ${JSON.stringify(square)}`;
    assert.ok(square.x >= 0 && square.y >= 0 && square.x + square.width <= width, `${shape} is cut`);
    assert.deepEqual(await drawnOver(game, square, { except: [backdrop.path] }), [], `${shape} is hidden`);
  }
}

/**
 * The faults of the upright spots of `places`' first pieces (named by `names`) that would show in the wide windows
 * that show a backdrop `selector`'s pieces at its sides: the square's middle is in both views, so an upright spot that
 * reaches the landscape rows stands there too, behind a translucent bar as well. A bare backdrop has none.
 */
export async function uprightSpotsInWideViews(game, places, names, { selector = "Background" } = {}) {
  const faults = [];
  const windows = [LANDSCAPE, [1920, 1080], ODD_WINDOWS["wide phone"]];
  for await (const { width, height, backdrop, landscape } of edgeViews(game, windows, { selector })) {
    if (backdrop.sprite.startsWith("bare")) continue;
    for (const [index, piece] of names.entries()) {
      const { size, spots } = places[index];
      if (!spots[1]) continue;
      const { x, y, width: side } = landscape({ size, ...spots[1] });
      if (x < width && y < height && x + side > 0 && y + side > 0)
        faults.push(`${width}x${height}: ${piece} of the upright view shows in the wide one`);
    }
  }
  return faults;
}

/**
 * The window box of a backdrop's landscape spot (`x`, `y` in the 1920-square picture, `size` its side), given the
 * backdrop's own box: the landscape view, all of its 1920 columns and its rows 420 to 1500, covers the box about its
 * middle.
 */
export function landscapeSpotBox(backdrop, spot) {
  return viewSpotBox(backdrop, spot, 1920, 1080);
}

/**
 * Flips the switch at `path` (its knob at `path`/Knob, on a screen already open) and follows the knob frame by frame:
 * it must cover `travel` in `seconds` on an out-quad ease (three quarters of the way half way through) and then stand.
 */
export async function checkKnobSlide(game, path, { travel, seconds }) {
  const frame = 1 / 60;
  const at = async () => {
    const { box, size } = await game.node(`${path}/Knob`);
    return (box.x * size.x) / box.width;
  };
  const start = await at();
  await game.tap(path);
  const moved = [];
  for (let each = 0; each < Math.ceil((2.5 * seconds) / frame); each++) {
    moved.push(Math.abs(start - (await at())));
    await game.frames(1);
  }
  const shown = moved.map((each) => each.toFixed(1)).join(" ");
  const first = moved.findIndex((each) => each > 0.01);
  const arrived = moved.findIndex((each) => Math.abs(each - travel) < 0.01);
  assert.ok(first >= 0 && arrived > first, `the knob went ${shown}`);
  // The first frame that shows it moving has run one frame of the slide.
  const took = (arrived - first + 1) * frame;
  assert.ok(Math.abs(took - seconds) <= frame / 2 + 1e-6, `it took ${took} s, not ${seconds}: ${shown}`);
  const half = first - 1 + Math.round(seconds / 2 / frame);
  assert.ok(Math.abs(moved[half] - 0.75 * travel) <= 1, `half way it had gone ${moved[half]}: ${shown}`);
  assert.ok(
    moved.slice(arrived).every((each) => Math.abs(each - travel) < 0.01),
    `it stands after: ${shown}`,
  );
}

/**
 * A `Ticker` pass that has just started, in the strip `selector`: its message comes in at once from just beyond the
 * right edge, crosses at an even pace and has just left by the left edge as the pass of `seconds` ends. The ink is
 * read off the screen: the lit pixels inside the strip, brighter than its fill.
 */
export async function checkTickerPass(game, { selector = "Ticker", seconds = 3 } = {}) {
  const { default: sharp } = await import("sharp");
  const { tmpdir } = await import("node:os");
  const { join } = await import("node:path");
  const strip = (await game.node(selector)).box;
  const file = join(tmpdir(), `ticker-${process.pid}.png`);
  /** The leftmost and rightmost lit column inside the strip, as parts of its width; none when nothing is lit. */
  const ink = async () => {
    await game.screenshot(file);
    const { data, info } = await sharp(file).raw().toBuffer({ resolveWithObject: true });
    let [left, right] = [Infinity, -Infinity];
    for (let y = Math.ceil(strip.y + 2); y < strip.y + strip.height - 2; y++)
      for (let x = Math.ceil(strip.x + 1); x < strip.x + strip.width - 1; x++) {
        const at = (y * info.width + x) * info.channels;
        if (data[at] + data[at + 1] + data[at + 2] < 450) continue;
        [left, right] = [Math.min(left, x), Math.max(right, x)];
      }
    return right < left ? null : { left: (left - strip.x) / strip.width, right: (right - strip.x) / strip.width };
  };
  const started = game.time;
  await game.step(0.15);
  const entering = await ink();
  assert.ok(entering && entering.left > 0.8, `0.15 s into the pass the message shows ${JSON.stringify(entering)}`);
  await game.step(seconds / 2 - (game.time - started));
  const halfway = await ink();
  assert.ok(
    halfway && Math.abs((halfway.left + halfway.right) / 2 - 0.5) < 0.06,
    `half-way: ${JSON.stringify(halfway)}`,
  );
  await game.step(seconds - 0.15 - (game.time - started));
  const leaving = await ink();
  assert.ok(leaving && leaving.right < 0.2, `0.15 s before the end the message shows ${JSON.stringify(leaving)}`);
  await game.step(0.3);
  assert.equal(await ink(), null, "the message has left the strip");
}

/**
 * The stars of the burst `selector` that set out from its middle keep their whole size for six tenths of their way,
 * then shrink to 0.4 of it by the edge, as a tween left without an ease runs (easing out); read while some of them
 * are in the middle of that shrink.
 */
export async function checkBurstShrink(game, selector) {
  const { sizes } = await game.node(selector);
  const shrinking = sizes.filter(([progress]) => progress > 0.7 && progress < 0.9);
  assert.ok(shrinking.length >= 3, `${shrinking.length} of ${sizes.length} stars in the middle of their shrink`);
  for (const [progress, share] of sizes) {
    const through = Math.min(Math.max((progress - 0.6) / 0.4, 0), 1);
    const expected = 1 - 0.6 * through * (2 - through);
    assert.ok(
      Math.abs(share - expected) < 0.002,
      `at ${progress.toFixed(3)} of its way a star keeps ${share}, not ${expected}`,
    );
  }
}
