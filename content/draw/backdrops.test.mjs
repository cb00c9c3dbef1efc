import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { gameFolders, playableGames, root } from "../../tools/lib/repository.mjs";
import { pixelSize, rasterize } from "../pipeline/raster.mjs";
import { makeTheme } from "../theme.mjs";
import { backdrop, besideSlotWinReadout, clearOfSlotButtons, sceneryPlaces } from "./backdrops.mjs";
import { join } from "./pen.mjs";
import * as scenery from "./scenery.mjs";

/** A backdrop painted at a quarter of its size, read back as the colour at a point of the full painting. */
async function paintedAt(style, options, theme) {
  const scale = 0.25;
  const picture = { ...backdrop(style, options).make(theme), scale };
  const [width] = pixelSize(picture);
  const pixels = await rasterize(picture);
  return ([x, y]) => {
    const at = (Math.round(y * scale) * width + Math.round(x * scale)) * 4;
    return [...pixels.subarray(at, at + 3)];
  };
}

/** The largest difference of one channel between two colours. */
const apart = (one, other) => Math.max(...one.map((value, index) => Math.abs(value - other[index])));

test("scenery stands beside the play area in both views, or with one spot in the landscape view alone", () => {
  const theme = makeTheme({ title: "Test", palette: { primary: "#1e1b4b", secondary: "#b45309" } });
  const placed = (options) => {
    const { svg, views } = backdrop("city", options).make(theme);
    const [left, , width] = views["-portrait"];
    // Where each crown stands, and whether that is inside the portrait view's columns.
    const spots = [...svg.matchAll(/translate\(([\d.]+)[ ,]([\d.]+)\)[^>]*>\s*<image href="emoji:crown@/g)];
    assert.ok(spots.length > 0, "the crown is drawn");
    return spots.map(([, x]) => Number(x) >= left && Number(x) <= left + width);
  };
  assert.deepEqual(placed({ scenery: ["crown"] }), [false, true]);
  const landscapeOnly = [{ size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] }];
  assert.deepEqual(placed({ scenery: ["crown"], places: landscapeOnly }), [false]);
});

test("a bare backdrop leaves out the pieces that a 5:4 or 4:3 window would cut, lifts its sun or moon, keeps the rest", async () => {
  const theme = makeTheme({ title: "Test", palette: { primary: "#1e1b4b", secondary: "#b45309", accent: "#fbbf24" } });
  const pixelsOf = (style, bare) => paintedAt(style, { bare }, theme);
  // Where each style's full painting has a piece across the columns that such a window shows (285 to 1635 of 1920).
  const cut = {
    orient: { lanterns: [250, 570], "mirrored lanterns": [1670, 570], moon: [1660, 800], pagoda: [1680, 1250] },
    volcano: { "left volcano": [285, 994], "right volcano": [1635, 914] },
    haunted: { tree: [120, 1300], castle: [1630, 1200], moon: [1690, 740] },
    desert: { sun: [1700, 900] },
    pyramids: { moon: [230, 690] },
    mountains: { moon: [1690, 640] },
    beach: { sun: [1640, 1020] },
    space: { "ringed planet": [1770, 620] },
    meadow: { sun: [250, 620] },
  };
  // Spots that such a window gives its reels and readouts, beside the play area: a piece moved in there would stand
  // half behind them, so the bare form is no brighter there than the full one's sky or ground.
  const crowded = {
    orient: [
      [1360, 800],
      [1450, 1200],
    ],
    haunted: [
      [1380, 740],
      [1400, 1150],
      [420, 1300],
    ],
    desert: [[1500, 900]],
    pyramids: [[420, 690]],
    mountains: [[1530, 640]],
    beach: [
      [1480, 1060],
      [1440, 1160],
    ],
    meadow: [[420, 620]],
  };
  // Where the sun or the moon stands instead: high over a top corner, clear of the corner's buttons.
  const high = { orient: 1420, haunted: 1420, desert: 1420, pyramids: 500, mountains: 1420, beach: 1420, meadow: 500 };
  const light = (pixel) => pixel[0] + pixel[1] + pixel[2];
  // The ground along the bottom of the landscape view, which neither form changes.
  const ground = Array.from({ length: 23 }, (_, index) => [300 + index * 60, 1480]);
  for (const [style, pieces] of Object.entries(cut)) {
    const [full, bare] = await Promise.all([pixelsOf(style, false), pixelsOf(style, true)]);
    for (const [piece, spot] of Object.entries(pieces)) {
      assert.ok(apart(full(spot), bare(spot)) > 24, `${style}: the ${piece} stays at the edge of a bare backdrop`);
    }
    for (const spot of ground) assert.ok(apart(full(spot), bare(spot)) <= 4, `${style}: the ground at ${spot} differs`);
    for (const spot of crowded[style] ?? [])
      assert.ok(light(bare(spot)) - light(full(spot)) <= 8, `${style}: something stands at ${spot} in a bare backdrop`);
    if (style in high) {
      const spot = [high[style], 490];
      assert.ok(light(bare(spot)) - light(full(spot)) > 150, `${style}: no sun or moon at ${spot} in a bare backdrop`);
    }
  }
});

test("the space style's ringed planet stands where a game places it, and the rest of the painting stays", async () => {
  const theme = makeTheme({ title: "Test", palette: { primary: "#1e1b4b", secondary: "#b45309", accent: "#fbbf24" } });
  const pixelsOf = (options) => paintedAt("space", options, theme);
  const [usual, moved] = await Promise.all([pixelsOf({}), pixelsOf({ planet: { x: 1720, y: 840 } })]);
  assert.ok(apart(usual([1770, 620]), moved([1770, 620])) > 24, "the planet stays at its usual spot");
  assert.ok(apart(usual([1720, 840]), moved([1720, 840])) > 24, "no planet at the spot given");
  // The planet's own ball at either spot is drawn alike.
  assert.ok(apart(usual([1770, 620]), moved([1720, 840])) <= 24, "the planet moved is another");
  for (const spot of [
    [90, 1300],
    [1150, 170],
    [600, 900],
  ])
    assert.ok(apart(usual(spot), moved(spot)) <= 4, `the painting at ${spot} differs`);
});

test("the upright spots of the shared places stand below the landscape view's rows and whole in every upright one", async () => {
  const theme = makeTheme({ title: "Test", palette: { primary: "#1e1b4b", secondary: "#b45309", accent: "#fbbf24" } });
  const scenery = ["mushroom", "owl"];
  const landscapeAlone = (places) => places.map((place) => ({ ...place, spots: place.spots.slice(0, 1) }));
  const shared = {
    "beside the win readout": besideSlotWinReadout(),
    "beside the win readout, clear of the buttons": besideSlotWinReadout(clearOfSlotButtons),
    "beside the win readout, the right corner taken": besideSlotWinReadout(clearOfSlotButtons, {
      rightCornerTaken: true,
    }),
  };
  // The landscape sprite is rows 420 to 1500 of the square; at 9:20 the portrait one shows columns 528 to 1392 of it.
  const faults = [];
  for (const [name, places] of Object.entries(shared))
    for (const [index, { size, rotate, spots }] of places.slice(0, 2).entries()) {
      if (!spots[1]) continue;
      // A turned square stands wider and taller than its side.
      const turn = (rotate * Math.PI) / 180;
      const { x, y, size: square = size } = spots[1];
      const side = square * (Math.abs(Math.cos(turn)) + Math.abs(Math.sin(turn)));
      if (y - side / 2 < 1500) faults.push(`${name}: piece ${index} reaches row ${y - side / 2}`);
      if (y + side / 2 > 1920) faults.push(`${name}: piece ${index} runs off the bottom`);
      if (x - side / 2 < 528 || x + side / 2 > 1392) faults.push(`${name}: piece ${index} is cut in a 9:20 window`);
    }
  // Painted, nothing of the upright pieces shows in the landscape view: not their own pictures nor their glow.
  const landscapeRows = async (options) => {
    const scale = 0.25;
    const picture = { ...backdrop("city", { scenery, ...options }).make(theme), scale };
    const [width] = pixelSize(picture);
    const pixels = await rasterize(picture);
    return pixels.subarray(105 * width * 4, 374 * width * 4);
  };
  const painted = {
    ...Object.fromEntries(Object.entries(shared).map(([name, places]) => [name, [{ places }, landscapeAlone(places)]])),
    "raised in portrait": [{ raisedInPortrait: true }, landscapeAlone(sceneryPlaces)],
  };
  for (const [name, [options, alone]] of Object.entries(painted)) {
    const [both, landscapeOnly] = await Promise.all([landscapeRows(options), landscapeRows({ places: alone })]);
    let most = 0;
    for (let at = 0; at < both.length; at += 1) most = Math.max(most, Math.abs(both[at] - landscapeOnly[at]));
    if (most > 16) faults.push(`${name}: the upright pieces show in the landscape view, by ${most}`);
  }
  assert.deepEqual(faults, []);
});

test("a prop that wanders from scene to scene stands in the backdrops of one game at most", async () => {
  // The big blue diamond, the storm cloud and the rest that stood beside the reels of several games.
  const props = [
    ...["kite", "cloud-with-lightning", "magnet", "cactus", "lotus", "candle", "gem-stone", "spiral-shell", "coral"],
    ...["four-leaf-clover", "wrapped-gift", "balloon", "maracas", "high-voltage", "parachute", "pick", "glowing-star"],
    ...["palm-tree", "rocket", "crescent-moon", "red-paper-lantern"],
    ...["amphora", "candy", "lollipop", "fire", "money-bag", "owl", "sparkles"],
  ];
  const folders = gameFolders();
  const standsIn = new Map(props.map((name) => [name, []]));
  for (const code of playableGames()) {
    const { default: game } = await import(path.join(root, folders.get(code), "art.mjs"));
    const theme = makeTheme(game);
    const drawn = new Set();
    // Every painting with a landscape and a portrait view is a backdrop, whatever its name ("sunset", "broken-glass").
    for (const picture of Object.values(game.pictures ?? {})) {
      const painted = picture?.make?.(theme);
      if (!painted?.views?.["-portrait"]) continue;
      for (const [, emoji] of painted.svg.matchAll(/"emoji:([\w-]+)@/g)) drawn.add(emoji);
    }
    for (const [prop, games] of standsIn) if (drawn.has(prop)) games.push(code);
  }
  const shared = [...standsIn]
    .filter(([, games]) => games.length > 1)
    .map(([prop, games]) => `${prop}: ${games.join(" ")}`);
  assert.deepEqual(shared, []);
});

// A scene's outline: the shapes that its painter draws, with chance held at the middle of every range so that the same
// code draws them at the same places, and without their colours, so that a copy in another palette outlines the same.
const steady = Object.assign((low = 0, high = 1) => (low + high) / 2, { pick: (list) => list[0] });
const outlineTheme = makeTheme({ title: "Outline", palette: { primary: "#1e1b4b", secondary: "#b45309" } });
const paints = /^(fill|stroke|color|stop-color|(fill-|stroke-|stop-)?opacity)$/;

function outline(picture) {
  const shapes = new Set();
  const drawn = join(picture.scene(outlineTheme, steady));
  for (const [, tag, attributes] of drawn.matchAll(/<(path|polygon|polyline|line|rect|circle|ellipse)\b([^>]*)>/g)) {
    const geometry = [...attributes.matchAll(/([\w-]+)="([^"]*)"/g)]
      .filter(([, name]) => !paints.test(name))
      .map(([, name, value]) => `${name}=${value.replace(/-?\d*\.?\d+(e-?\d+)?/g, (number) => Math.round(number))}`);
    shapes.add(`${tag} ${geometry.join(" ")}`);
  }
  return shapes;
}

/** How much of the smaller of two outlines the other has too, from 0 to 1. */
function overlap(one, other) {
  const [small, large] = one.size <= other.size ? [one, other] : [other, one];
  return [...small].filter((shape) => large.has(shape)).length / small.size;
}

// Half or more of one scene's shapes, at the same places, in another game's: a scene that the two share.
const sameScene = 0.5;

test("a scene copied in other colours, under another name, reads as the same scene; another scene does not", () => {
  const pen = scenery;
  const lake = ({ main, second }, random) => [
    pen.sky(main, second, "#fff"),
    pen.hills(random, 1200, 40, main, second),
    pen.cloud(random(300, 500), 400, 1.2, "#fff", 0.6),
    pen.pine(1500, 1300, 400, second),
  ];
  const pond = (colors, random) => lake({ ...colors, main: "#0f766e", second: "#facc15" }, random);
  const dunes = ({ main, second }, random) => [
    pen.sky(second, main, "#fde68a"),
    pen.hills(random, 1320, 70, second, main),
    pen.orb(1600, 600, 90, "#fbbf24"),
  ];
  const copy = overlap(outline(backdrop(lake)), outline(backdrop(pond, { color: "secondary", dim: 0.4 })));
  assert.ok(copy >= sameScene, `a copy in new colours shares ${copy} of its shapes`);
  const apart = overlap(outline(backdrop(lake)), outline(backdrop(dunes)));
  assert.ok(apart < sameScene, `two scenes share ${apart} of their shapes`);
});

test("no two games share a backdrop's scene", async () => {
  const folders = gameFolders();
  const scenes = [];
  for (const code of playableGames()) {
    const { default: game } = await import(path.join(root, folders.get(code), "art.mjs"));
    const theme = makeTheme(game);
    for (const [name, picture] of Object.entries(game.pictures ?? {})) {
      if (!picture?.make?.(theme)?.views?.["-portrait"]) continue;
      assert.ok(picture.scene, `${code}'s ${name} is a backdrop that tells no scene`);
      scenes.push({ code, name, shapes: outline(picture) });
    }
  }
  const shared = [];
  for (const [index, one] of scenes.entries())
    for (const other of scenes.slice(index + 1)) {
      if (one.code === other.code) continue;
      const share = overlap(one.shapes, other.shapes);
      if (share >= sameScene)
        shared.push(`${one.code} ${one.name} and ${other.code} ${other.name}: ${Math.round(share * 100)}%`);
    }
  assert.deepEqual(shared, []);
});
