// How a player plays any game on the slot-client template. A game's own player.mjs adds its prompts.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { FRAME, LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../tests/support/Client.mjs";
import { apart, edgeViews, inside, uprightSpotsInWideViews } from "../widgets/testing.mjs";

const fromMenu = (entry, close) => ({ open: ["SettingsOpen", `SettingsPanel/${entry}`], close });

/** A page, at its top and its end. */
const page = (entry, panel) => async (game, shot) => {
  await game.tapThrough("SettingsOpen", `SettingsPanel/${entry}`);
  await shot();
  await game.wheel(`${panel}/Scroll`, -60);
  await shot("end");
  await game.tap(`${panel}/Back`);
};

/** Rules in pages: each page, and the way round to the first. */
export const pagedRules = (count) => async (game, shot) => {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  for (let page = 0; page < count; page++) {
    await shot(page ? `page ${page + 1}` : undefined);
    await game.tap("RulesPanel/NextPage");
    await game.step(0.4);
  }
  await game.tap("RulesPanel/Back");
};

/**
 * The rules panel as it opens from the menu, for `openSeconds`, and as its back button, pressed twice at once, closes
 * it, until it hides: `read` of the panel each frame, with the seconds since the press that moved it (its own frame
 * is the first of the move, so it counts). For a panel that `waits` after the press, the move is counted from the
 * frame after the one that shows it, and `shownAfter` is the seconds from the press to that frame. Also the seconds from the back press to the hide, and the closing
 * clips that the second press added. The presses are known by their clips: `opensWith` and `closesWith`, by default "click".
 */
export async function rulesPanelMotion(
  game,
  read,
  openSeconds,
  { waits = false, opensWith = "click", closesWith = "click" } = {},
) {
  const frame = 1 / 60;
  const panel = () => game.node("RulesPanel");
  const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip);
  const track = async (from, until) => {
    const samples = [];
    while (!(await until())) {
      samples.push([game.time - from + frame, read(await panel())]);
      await game.frames(1);
    }
    return samples;
  };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const pressed = heard(opensWith).at(-1).time;
  let shownAfter = 0;
  if (waits) {
    // The move starts in the frame after the one that shows the panel.
    while (!(await panel()).active && game.time - pressed < 1) await game.frames(1);
    shownAfter = game.time - pressed;
  }
  const opened = waits ? pressed + shownAfter + frame : pressed;
  const opening = await track(opened, async () => game.time - opened + frame >= openSeconds);
  await game.tap("RulesPanel/Back");
  const closed = heard(closesWith).at(-1).time;
  const closes = heard(closesWith).length;
  await game.tap("RulesPanel/Back");
  const closing = await track(closed, async () => !(await panel()).active);
  return {
    opening,
    closing,
    hiddenAfter: game.time - closed + frame,
    secondPressClicks: heard(closesWith).length - closes,
    shownAfter,
  };
}

/** Slides the sound panel's music to the top and its effects to nothing; gives what the game then has stored. */
export async function slideLevelsToEnds(game) {
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.drag("SoundPanel/Effects", { x: -400 });
  return JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
}

/** Opens the menu and lets it fade in. */
export async function openMenu(game) {
  await game.tap("SettingsOpen");
  await game.step(0.5);
}

/** The clips heard as `act` runs and for a fifth of a second after. */
export async function heardWhile(game, act) {
  const mark = game.sounds.length;
  await act();
  await game.step(0.2);
  return game.sounds.slice(mark).map(({ clip }) => clip);
}

/** The music's volume as heard now; none while no music plays. */
export const musicVolume = async (game) => (await game.playing()).find(({ clip }) => clip === "music")?.volume;

/** Whether the menu's music and effects toggles (`AddSoundToggles`) are on, in that order. */
export const soundToggles = async (game) => [
  (await game.node("SettingsPanel/Music")).on,
  (await game.node("SettingsPanel/Effects")).on,
];

export async function openAutoPlay(game) {
  // A game with a button of its own for autoplay holds nothing.
  if (await game.visible("AutoPlayOpen")) await game.tap("AutoPlayOpen");
  else await game.hold("Spin", 3.1);
  await game.step(0.4);
}

/**
 * In every shape of window, opens the autoplay panel with `open` and taps the bet and speed buttons beside it: each
 * tap reaches its button, and the panel stays open. Ends on the usual landscape window.
 */
export async function checkAutoPlayPanelSparesBetAndSpeed(game, open) {
  const speeds = ["NormalSpeed", "TurboSpeed", "QuickSpeed"];
  const shownSpeed = async () => {
    for (const speed of speeds) if (await game.visible(speed)) return speed;
  };
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    const shape = `${width}x${height}`;
    await game.resize(width, height);
    await game.step(1.5);
    await open();
    assert.equal(await game.visible("AutoPlayPanel"), true, shape);
    const bet = await game.text("Bet");
    await game.tap((await game.tappable("BetPlus")) ? "BetPlus" : "BetMinus");
    await game.step(0.2);
    assert.notEqual(await game.text("Bet"), bet, `${shape}: the bet changes`);
    const speed = await shownSpeed();
    await game.tap(speed);
    await game.step(0.2);
    assert.notEqual(await shownSpeed(), speed, `${shape}: the speed changes`);
    await game.step(1);
    assert.equal(await game.visible("AutoPlayPanel"), true, `${shape}: the panel stays open`);
    await game.tap("AutoPlayPanel/Close");
    await game.untilHidden("AutoPlayPanel");
    // Back to the speed it had.
    while ((await shownSpeed()) !== speeds[0]) await game.tap(await shownSpeed());
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.5);
}

/**
 * In each upright window, `part` of the board (its frame) stands whole between the jackpots above and the win readout
 * below, touching neither. Ends on the usual landscape window.
 */
export async function checkBoardBetweenJackpotsAndWin(game, part) {
  const box = async (selector) => (await game.node(selector)).box;
  for (const [width, height] of [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]]) {
    await game.resize(width, height);
    await game.step(1.5);
    const [board, jackpots, win] = await Promise.all([box(part), box("Jackpots/minor"), box("GoodLuck")]);
    const shape = `${width}x${height}: ${JSON.stringify({ board, jackpots, win })}`;
    assert.ok(board.y >= jackpots.y + jackpots.height, `${shape}: the board runs into the jackpots`);
    assert.ok(board.y + board.height <= win.y, `${shape}: the board runs into the win readout`);
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.5);
}

/**
 * A design that never takes the portrait layout (its tall windows fit or turn the landscape one): in a wide, a tall and
 * a square window the landscape controls show, and no portrait panel or menus are built, nor, with `backdrop`, a
 * portrait backdrop. Ends on the usual landscape window.
 */
export async function checkNoPortraitLayout(game, { backdrop = true } = {}) {
  for (const size of [LANDSCAPE, PORTRAIT, [1000, 1000], LANDSCAPE]) {
    await game.resize(...size);
    await game.rest();
    assert.equal(await game.visible("LandscapePanel"), true, `${size}`);
    for (const name of ["PortraitPanel", "PortraitMenus"])
      await assert.rejects(game.node(name), /there is no/, `${name} in ${size}`);
  }
  if (!backdrop) return;
  const sprites = [];
  const walk = (nodes) => nodes.forEach(({ sprite, children = [] }) => (sprites.push(sprite), walk(children)));
  walk(await game.tree("", { inactive: true }));
  assert.deepEqual(
    sprites.filter((sprite) => sprite?.endsWith("backdrop-portrait")),
    [],
  );
  assert.ok(sprites.includes("backdrop"));
}

/**
 * The rules' and the guide's scroll areas stand as tall as the layout's design on a phone, 1080 in landscape and 1920
 * upright, whatever the window, and glide between the two in 0.2 s, easing out as a cubic does; their lists start
 * under the title and end above the window's foot, in both layouts, and the close button stays in reach. Ends on the
 * usual landscape window.
 */
export async function checkPagesOfDesignHeight(game) {
  const outCubic = (t) => 1 - (1 - Math.min(1, t)) ** 3;
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(...LANDSCAPE);
  await game.rest();
  for (const [entry, panel] of [
    ["Rules", "RulesPanel"],
    ["Guide", "GuidePanel"],
  ]) {
    await game.tapThrough("SettingsOpen", `SettingsPanel/${entry}`);
    await game.step(0.5);
    const size = async () => (await game.node(`${panel}/Scroll`)).size;
    for (const [shape, from, to] of [
      [PORTRAIT, 1080, 1920],
      [LANDSCAPE, 1920, 1080],
    ]) {
      assert.equal((await size()).y, from, `${panel} before ${shape.join("x")}`);
      await checkListClear(game, panel, from);
      await game.resize(...shape);
      const heights = [];
      while (heights.length < 12 || heights.at(-1) !== to) {
        await game.frames(1);
        const { y } = await size();
        if (y !== from || heights.length) heights.push(y);
        assert.ok(heights.length < 40, `${panel} still at ${y} towards ${to}`);
      }
      // The first height seen moved is a frame or two into the glide, which ends 0.2 s after it began.
      const along = (lead) => (height, frame) =>
        Math.abs(height - (from + (to - from) * outCubic(((frame + lead) * FRAME) / 0.2))) < 2;
      assert.ok(
        [1, 2].some((lead) => heights.every(along(lead))),
        `${panel} towards ${to}: ${heights.map(Math.round)}`,
      );
      await game.step(0.5);
      await checkListClear(game, panel, to);
    }
    await game.tap(`${panel}/Back`);
    await game.step(0.5);
    assert.equal(await game.visible(panel), false);
  }
}

/** The list of an open page begins under its title and close button, and its end, scrolled to, shows whole. */
async function checkListClear(game, panel, height) {
  const box = async (selector) => (await game.node(selector)).box;
  const [area, title, back] = [await box(`${panel}/Scroll`), await box(`${panel}/Title`), await box(`${panel}/Back`)];
  const window = (await box("OC")).height;
  assert.ok(area.y >= -1 && area.y + area.height <= window + 1, `${panel} ${height} tall: ${JSON.stringify(area)}`);
  const rows = async () => (await game.tree(`${panel}/Scroll/Viewport/Content`))[0].children.map(({ box }) => box);
  await game.wheel(`${panel}/Scroll`, 60);
  await game.step(1);
  const first = (await rows())[0];
  assert.ok(first.y >= Math.max(title.y + title.height, back.y + back.height), `${panel}: ${JSON.stringify(first)}`);
  await game.wheel(`${panel}/Scroll`, -60);
  await game.step(1);
  const last = (await rows()).at(-1);
  assert.ok(last.y + last.height <= Math.min(window, area.y + area.height), `${panel}: ${JSON.stringify(last)}`);
  assert.equal(await game.tappable(`${panel}/Back`), true);
}

/**
 * In every upright shape of window, every piece that the backdrop's `places` give the upright view (as a game's art
 * passes them to `art.backdrop`), one for each of `names`, which name the pieces that its scenery draws, in order,
 * stands whole inside the window and clear of the `board` (a selector), the jackpots and the buttons that the portrait
 * panel shows, and the game's `others` (selectors of what it shows there besides); nor does it show in the wide
 * windows that show the backdrop's pieces at its sides. Ends on the usual landscape window.
 */
export async function checkUprightSceneryClear(game, places, { board, others: own = [], names }) {
  assert.ok(names.length <= places.length, `${names.length} pieces named, ${places.length} placed`);
  const drawn = places.slice(0, names.length);
  const faults = [];
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  for await (const { width, height, backdrop, portrait } of edgeViews(game, windows)) {
    assert.equal(backdrop.sprite, "backdrop-portrait", `${width}x${height}`);
    // A piece with a spot in the landscape view alone is not in the upright one.
    const pieces = drawn.flatMap(({ size, spots: [, spot] }, index) =>
      spot ? [[names[index], portrait({ size, ...spot })]] : [],
    );
    const others = [["the board", (await game.node(board)).box]];
    for (const selector of own) others.push([selector, (await game.node(selector)).box]);
    for (const button of ["SettingsOpen", "Spin"])
      others.push([button, (await game.node(`PortraitPanel/${button}`)).box]);
    // The jackpots, the bet buttons, the speed and the autoplay toggle stand only in a game that has them.
    const shown = ["grand", "major", "minor", "mini"].map((plate) => [plate, `Jackpots/${plate}`]);
    for (const button of ["BetMinus", "BetPlus", "NormalSpeed"]) shown.push([button, button]);
    shown.push(["the autoplay toggle", "AutoPlayToggle/AutoPlay"]);
    for (const [name, selector] of shown)
      for (const { box } of await game.nodes(`PortraitPanel/${selector}`)) others.push([name, box]);
    for (const [piece, area] of pieces) {
      if (area.x < 0 || area.y < 0 || area.x + area.width > width || area.y + area.height > height)
        faults.push(`${width}x${height}: ${piece} runs past the window's edge`);
      for (const [other, otherArea] of others)
        if (!apart(area, otherArea)) faults.push(`${width}x${height}: ${piece} stands behind ${other}`);
    }
  }
  faults.push(...(await uprightSpotsInWideViews(game, drawn, names)));
  assert.deepEqual(faults, []);
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
}

/**
 * For a game that shows its upright layout in every window: in each shape of window, wide and upright, the captions of
 * its bar and jackpot plates, and with `lines` the count of lines', draw 11 px tall at least, over their amounts inside
 * the bar, the plates and the window; with `hint`, the spin button's hint draws as tall, inside the button and under
 * its icon; with `autoStop`, the auto-stop button's caption as tall, inside the button and under the count of rounds
 * left. Ends on the usual landscape window.
 */
export async function checkUprightCaptionsReadable(game, { lines = false, hint = false, autoStop = false } = {}) {
  const windows = [LANDSCAPE, [1280, 720], [1600, 900], PORTRAIT, ...Object.values(ODD_WINDOWS)];
  const readouts = [
    ["Purse/Balance", "Bar"],
    ["Stake/Bet", "Bar"],
    ...["grand", "major", "minor", "mini"].map((tier) => [`Jackpots/${tier}/Pool`, `Jackpots/${tier}`]),
    ...(lines ? [["Lines/Count"]] : []),
  ];
  // Its letters as drawn: the fitted size in its own units, in pixels.
  const drawn = (label) => (label.fittedFontSize * label.box.height) / label.size.y;
  const faults = [];
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(1);
    const screen = { x: 0, y: 0, width, height };
    for (const [readout, holder] of readouts) {
      const caption = await game.node(`PortraitPanel/${readout}/Caption`);
      const value = await game.node(`PortraitPanel/${readout}/Value`);
      const room = holder ? (await game.node(`PortraitPanel/${holder}`)).box : screen;
      const shape = `${width}x${height}: ${readout}`;
      if (drawn(caption) < 11) faults.push(`${shape}'s caption draws ${drawn(caption).toFixed(1)} px tall`);
      if (!inside(caption.box, room) || !inside(value.box, room))
        faults.push(`${shape} leaves ${holder ?? "the window"}`);
      if (caption.box.y + caption.box.height > value.box.y + 0.5) faults.push(`${shape}'s caption is not over it`);
    }
    if (hint) {
      const text = await game.node("PortraitPanel/SpinControls/Spin/Hint");
      const button = (await game.node("PortraitPanel/SpinControls/Spin")).box;
      const icon = (await game.node("PortraitPanel/SpinControls/Spin/Icon")).box;
      const shape = `${width}x${height}: the spin button's hint`;
      if (drawn(text) < 11) faults.push(`${shape} draws ${drawn(text).toFixed(1)} px tall`);
      if (!inside(text.box, button)) faults.push(`${shape} leaves the button`);
      if (text.box.y < icon.y + icon.height - 0.5) faults.push(`${shape} is not under its icon`);
    }
    if (autoStop) {
      const text = await game.node("PortraitPanel/SpinControls/AutoStop/Hint");
      const button = (await game.node("PortraitPanel/SpinControls/AutoStop")).box;
      const count = (await game.node("PortraitPanel/SpinControls/AutoStop/Remaining")).box;
      const shape = `${width}x${height}: the auto-stop button's "${text.text}"`;
      if (drawn(text) < 11) faults.push(`${shape} draws ${drawn(text).toFixed(1)} px tall`);
      if (!inside(text.box, button)) faults.push(`${shape} leaves the button`);
      if (text.box.y < count.y + count.height - 0.5) faults.push(`${shape} is not under the rounds left`);
    }
    for (const { path: label, text } of await game.overflows())
      if (label.includes("PortraitPanel/") && /\/(Caption|Hint)$/.test(label))
        faults.push(`${width}x${height}: "${text}" runs past its box`);
  }
  assert.deepEqual(faults, []);
  await game.resize(...LANDSCAPE);
  await game.step(1);
}

/**
 * Opens the sound panel from the menu: it pops in to 1.4 in 0.3 s, and its close swells it to `peak` in 0.1 s before
 * it shrinks away in 0.2 s.
 */
export async function checkSoundPanelClosesThrough(game, peak) {
  const near = (actual, expected, slack) =>
    assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
  const card = async () => (await game.node("SoundPanel/Card")).scale.x;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.35);
  near(await card(), 1.4, 0.001);
  await game.tap("SoundPanel/Close");
  await game.step(0.1);
  near(await card(), peak, 0.03);
  assert.equal(await game.visible("SoundPanel"), true);
  near(await game.timeUntil(async () => !(await game.visible("SoundPanel"))), 0.2, 0.04);
}

/** The win readout as a player sees it: whether the amount stands under its caption, the amount, and whether the wish
 * of good luck stands in its place. */
export async function winReadout(game) {
  return [
    await game.visible("WinReadout/Won"),
    (await game.node("WinReadout/Won/Win")).text,
    await game.visible("WinReadout/GoodLuck"),
  ];
}

/** The win readout before a spin and after the loss that the server is made to give. */
export async function winReadoutOverALoss(game) {
  const before = await winReadout(game);
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  await game.untilTappable("Spin");
  return [before, await winReadout(game)];
}

/** The win readout after the win that the server is made to give, in the usual window and then turned upright. Ends
 * on the usual window. */
export async function winReadoutTurned(game, outcome) {
  game.server.force(outcome);
  await game.tap("Spin");
  await game.rest();
  const wide = await winReadout(game);
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  const upright = await winReadout(game);
  await game.resize(...LANDSCAPE);
  await game.step(1.5);
  return [wide, upright];
}

export async function startAutoPlay(game, rounds) {
  await openAutoPlay(game);
  await game.tap(`Auto${rounds}`);
  // Where a choice only marks the rounds, the start button starts them.
  if (await game.visible("AutoPlayStart")) await game.tap("AutoPlayStart");
}

/**
 * A player's `assist` that pictures a feature for the contact sheet each time it plays: `moments` maps a name to
 * `[isShowing(game), seconds]`, pictured once it has shown for so long, and again only after it has gone.
 */
export function pictureFeatures(moments) {
  const since = new Map();
  const pictured = new Set();
  return async (game) => {
    for (const [moment, [isShowing, after]] of Object.entries(moments)) {
      if (!(await isShowing(game))) {
        since.delete(moment);
        pictured.delete(moment);
        continue;
      }
      if (!since.has(moment)) since.set(moment, game.time);
      if (pictured.has(moment) || game.time - since.get(moment) < after) continue;
      pictured.add(moment);
      await game.atHeight();
    }
  };
}

/**
 * A player's `assist` that pictures a moment each time `count(game)`, a count of things heard or logged, goes up while
 * `holds(game)`, `after` seconds later. The last such picture of a round is the one kept.
 */
export function pictureEach(count, holds, after = 0.6) {
  const seen = new WeakMap();
  return async (game) => {
    const now = count(game);
    if (now <= (seen.get(game) ?? 0)) return;
    seen.set(game, now);
    if (!(await holds(game))) return;
    await game.step(after);
    await game.atHeight();
  };
}

/**
 * Pictures free games in play, not at the total that ends them: at each win that the reels start to show while
 * `inFreeGames(game)` holds. `shown` tells of the wins: the start of a log line (by default that of reels showing their
 * wins in two phases), or `(game) => count` of the wins shown so far.
 */
export function pictureFreeGameWins(inFreeGames, shown = "[PlayTwoPhaseWinLines] Phase 1") {
  const wins =
    typeof shown === "function" ? shown : (game) => game.log.filter(({ text }) => text.startsWith(shown)).length;
  return pictureEach(wins, inFreeGames);
}

/**
 * Pictures a feature as its reels land, not at the card that starts it or the total that ends it: `after` seconds past
 * each sound of a reel's stop while `inFeature(game)` holds, so that the last reel of its last round is the one kept.
 */
export function pictureReelStops(inFeature, after = 0.6, stop = "reel-stop") {
  return pictureEach((game) => game.sounds.filter(({ clip }) => clip === stop).length, inFeature, after);
}

/** Plays a loss, and gives the lines logged from the press to the rest that tell of a spin's request. */
export async function spinRequestLines(game, loss = "loss") {
  const from = game.log.length;
  await game.play(loss);
  return game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => text.includes("SPIN") || text.includes("Spin request"));
}

/**
 * Hands the game a fresh session in the one-text form and gives the lines logged from there to the connect, with
 * "{url}" for the server's address.
 */
export async function handOffLines(game) {
  const from = game.log.length;
  await game.handOffAgain({ nameSpace: "playground" });
  await game.step(0.5);
  const lines = game.log.slice(from).map(({ text }) => text);
  return lines
    .slice(0, lines.indexOf("[SocketIO] Connected") + 1)
    .map((line) => line.replace(game.server.url, "{url}"));
}

/** The line of a hand-off that sets the link up anew. */
export const renewedLinkLine =
  "[SocketIO] New or updated auth token received. Cleaning up old socket and re-initializing.";

/**
 * A fresh hand-off logs the lines `handOff` and then connects ("{url}" in a line is the server's address), and a spin
 * into `loss` logs its request as `spin`.
 */
export async function checkHandOffAndSpinLog(game, { handOff, spin, loss = "loss" }) {
  assert.deepEqual(await handOffLines(game), [...handOff, "[SocketIO] Connected"]);
  assert.deepEqual(await spinRequestLines(game, loss), [spin]);
}

/**
 * A link closed after a minute in the background (`away` sends the game there and back) and, in a new visit, a link
 * that the server drops each show the disconnection popup, and neither writes a line of its own.
 */
export async function checkUnloggedLosses(game, { away = (hidden) => game.minimize(hidden) } = {}) {
  await away(true);
  await game.step(61);
  await away(false);
  await game.step(0.5);
  assert.equal(await game.visible("DisconnectPopup"), true, "the link outlived the background");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  await game.enter();
  game.server.drop();
  await game.step(0.5);
  assert.equal(await game.visible("DisconnectPopup"), true, "the lost link was not shown");
  const lines = game.log.map(({ text }) => text);
  for (const part of ["[SocketIO] Disconnected", "Background timeout"])
    assert.ok(!lines.some((text) => text.includes(part)), `"${part}" was logged`);
}

export const slotClientPlayer = {
  balance: "Balance",
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("UIManager", "IsAtRest"),
  soak: {
    startAutoPlay: (game) => startAutoPlay(game, 10),
    autoPlayRounds: 10,
    stopAutoPlay: "AutoStop",
    stop: ["SpinControls/Stop"],
    speed: ["NormalSpeed", "TurboSpeed", "QuickSpeed"],
    bet: ["BetPlus", "BetMinus"],
  },
  panels: {
    settings: { open: "SettingsOpen", close: "SettingsClose" },
    rules: page("Rules", "RulesPanel"),
    guide: page("Guide", "GuidePanel"),
    sound: fromMenu("Sound", ["SoundPanel/Close", "SettingsClose"]),
    // The menu's way to the lobby asks first; the tour stays.
    lobby: fromMenu("gameQuitButton", ["QuitPopup/No", "SettingsClose"]),
    async autoplay(game, shot) {
      await openAutoPlay(game);
      await shot();
      await game.tap("AutoPlayPanel/Close");
    },
  },
};

/**
 * A round to its rest, and the win readout's count after it; no label may run out of its box on the way, the
 * celebrations of a big win included.
 */
export async function settleWin(game) {
  for (let step = 0; step < 100 && !(await game.player.isAtRest(game)); step++) {
    assert.deepEqual(await game.overflows(), [], `at ${game.time.toFixed(1)} s`);
    await game.step(0.2);
  }
  await game.rest();
  await game.step(1);
}

/**
 * The readouts at amounts far from a tour's: each `[balance, text]` of `balances` after a pushed balance, the jackpot
 * plates' texts `jackpots.texts` after a pushed sync of the four tiers' `values` (with the `gameId` where the game
 * asks for one), as the labels `jackpots.readout` read them ("Jackpots/Value" unless said), the total bet of an init whose bets are `bets` (each
 * `[bet, text]`, stepped through with the plus button from the one at `betIndex`; with `betsAtLaunch` the game was launched with them, for a game that keeps its first init), and the win readout after each `[win, text]` of `wins`, dealt
 * as `outcome` and edited to that win by `paying(win)`, which `settle(game, win)` waits out (a rest and the readout's count by default). No
 * label may run out of its box meanwhile. `readouts` names the balance and win readouts and what stands before their
 * amounts, the win's in the upright window, and the bet's readout, or a list of them that each `bets` entry gives a
 * text for after the bet. `shots` names the pictures of the widest figures, landscape and portrait.
 */
export async function checkAmounts(
  game,
  {
    balances,
    jackpots,
    bets,
    wins,
    outcome,
    paying,
    settle = settleWin,
    betIndex = 0,
    betsAtLaunch = false,
    lowBalancePopup = "LowBalancePopup",
    readouts: {
      balance = "Balance",
      balancePrefix = "BALANCE : ",
      win: winReadout = "Win",
      portraitWin = "WIN ",
      bet: betReadouts = "Bet/Value",
    } = {},
  },
  shots,
) {
  const { server } = game;
  const fits = async (what) => assert.deepEqual(await game.overflows(), [], `${what} runs out of its box`);
  for (const [amount, text] of balances) {
    server.syncBalance(amount);
    await game.frames(2);
    assert.equal(await game.text(balance), balancePrefix + text, `a balance of ${amount}`);
    await fits(`a balance of ${amount}`);
  }
  // A balance short of the bet may have asked for more, in `lowBalancePopup`; so may a bet past it.
  const dismissLowBalance = async () => {
    while (await game.visible(lowBalancePopup)) {
      await game.tap(`${lowBalancePopup}/Ok`);
      await game.step(0.5);
    }
  };
  server.syncBalance(100);
  await game.frames(2);
  await dismissLowBalance();
  if (jackpots) {
    const { gameId, values, readout = "Jackpots/Value" } = jackpots;
    server.push("jackpot:sync", { ...(gameId && { gameId }), values });
    await game.frames(2);
    assert.deepEqual(await game.texts(readout), jackpots.texts);
    await fits("a jackpot");
    await shots?.(game, "jackpots");
  }
  if (!betsAtLaunch) {
    const init = structuredClone(server.session.game.rules.init(server.session));
    init.gameData.bets = bets.map(([bet]) => bet);
    server.push("game:init", JSON.stringify(init));
    await game.step(0.2);
  }
  for (const [bet, ...texts] of bets.map((_, index) => bets[(index + betIndex) % bets.length])) {
    for (const [index, readout] of [betReadouts].flat().entries())
      assert.equal(await game.text(readout), texts[index], `a bet of ${bet}, in ${readout}`);
    await fits(`a bet of ${bet}`);
    await game.tap("BetPlus");
    await dismissLowBalance();
  }
  for (const [amount, text] of wins) {
    server.fault("SPIN", { edit: paying(amount), times: 1 });
    server.force(outcome);
    await game.tap("Spin");
    await settle(game, amount);
    assert.equal(await game.text(winReadout), text, `a win of ${amount}`);
    await fits(`a win of ${amount}`);
  }
  await shots?.(game, "wins");
  server.syncBalance(balances.at(-1)[0]);
  // A game turns or takes its other layout once the platform has passed the size on, after its own wait and tween:
  // 1.5 s at the longest.
  await game.resize(...PORTRAIT);
  await game.step(1.6);
  assert.equal(await game.text(winReadout), portraitWin + wins.at(-1)[1]);
  await fits("in portrait, a win");
  await shots?.(game, "portrait");
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
}

/**
 * Each size from the platform that is not two whole numbers above 0, joined by a comma, is warned of once the wait is
 * over, with the line that `warning` gives for the text, and changes nothing; with `wait`, the game's wait before it
 * reads a size, the warning comes no sooner than that. An empty text, sent while a portrait size still waits to come,
 * is as `empty` says: "warned" of in the same way and that size dropped; "dropped" with that size, unlogged; or
 * "ignored" as it comes, unlogged, and that size applied; or "unlogged" alone, for a game whose one design follows the
 * window's own size again within the frame that applied the platform's, so that no application shows.
 */
export async function checkMalformedSizes(
  game,
  { empty, wait, warning = () => "[OrientationChange] Invalid format received in SwitchDisplay" },
) {
  const warned = (from) =>
    game.log
      .slice(from)
      .filter(
        ({ level, text }) =>
          level === "warning" && (text.startsWith("[OrientationChange]") || text.includes("SwitchDisplay")),
      )
      .map(({ text }) => text);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const turned = await rotation();
  // A game that logs no size shows the one applied by its turn, or by a change of its layout, for as little as the
  // frame before it follows the window again.
  const upright = await game.visible("PortraitPanel");
  let layoutChanged = false;
  const applied = async (from) =>
    game.log.slice(from).some(({ text }) => text.includes("1080x2340")) ||
    (await rotation()) !== turned ||
    layoutChanged;
  const malformed = [
    "1920",
    "1920x1080",
    "1920;1080",
    "1920,",
    ",1080",
    "abc,1080",
    "1080,abc",
    "0,1080",
    "1920,-5",
    "1920,1080,1",
  ];
  for (const text of malformed) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    if (wait !== undefined) {
      await game.step(wait - 0.05);
      assert.deepEqual(warned(from), [], `${text} warned before its wait`);
      await game.step(0.1);
    } else await game.step(0.3);
    assert.deepEqual(warned(from), [warning(text)], text);
    assert.equal(await rotation(), turned, text);
  }
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "");
  for (let frame = Math.round(((wait ?? 0.2) + 0.3) * 60); frame > 0; frame--) {
    await game.frames(1);
    layoutChanged ||= (await game.visible("PortraitPanel")) !== upright;
  }
  assert.deepEqual(warned(from), empty === "warned" ? [warning("")] : []);
  if (empty !== "unlogged")
    assert.equal(await applied(from), empty === "ignored", `the size still waiting, with an empty text ${empty}`);
  if (empty !== "ignored") assert.equal(await rotation(), turned);
}

/**
 * The host's message of full screen twice and the launcher's report of a window again, each logged as the callback
 * of full screen with its state written "True" or "False", and the changes they make; `earlier` the lines of the
 * kind logged before (as the game started). The indicator ends showing the window.
 */
export async function checkFullscreenReportsLogged(game, earlier = []) {
  const lines = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("[UI] "));
  assert.deepEqual(lines(), earlier);
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.member("UIManager", "OnFullscreenChanged", "1");
  await game.member("GameLauncherManager", "OnFullscreenChanged", "0");
  await game.frames(1);
  assert.deepEqual(lines().slice(earlier.length), [
    "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
    "[UI] Button states synced to fullscreen: EXPANDED",
    "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
    "[UI] OnFullscreenChanged callback: isFullscreen=0, newState=False",
    "[UI] Button states synced to fullscreen: SHRINK",
  ]);
  assert.deepEqual([await game.visible("Expand"), await game.visible("Shrink")], [true, false]);
}

/**
 * A game launched in a window that fills the screen, or with `reads` false in one that the game takes as not full
 * screen: its full-screen indicator shows that from the start. Each report of the platform's then turns it, or with
 * `followsWindow` stands a frame at most against the window's own state, which the indicator shows again.
 */
export async function checkFullscreenAtStart(game, reads, { followsWindow = false } = {}) {
  const shown = async () => [await game.visible("Expand"), await game.visible("Shrink")];
  assert.deepEqual(await shown(), [!reads, reads], reads ? "the window's state from the start" : "not full screen");
  for (const [value, reported] of [
    ["0", false],
    ["1", true],
  ]) {
    await game.member("GameLauncherManager", "OnFullscreenChanged", value);
    await game.frames(2);
    const expanded = followsWindow ? reads : reported;
    assert.deepEqual(await shown(), [!expanded, expanded], `after the platform's ${value}`);
  }
}

/** The rules, opened from the menu and left scrolled down, open at their top again; they are left closed. */
export const checkRulesOpenAtTop = (game) => checkRulesOpenedAgain(game, { atTop: true });

/**
 * The rules and the guide, each opened from the menu and left scrolled down, open again at their top, or without
 * `atTop` where they were left; they are left closed.
 */
export async function checkRulesOpenedAgain(game, { atTop, pages = ["Rules"] }) {
  const near = (actual, expected) => assert.ok(Math.abs(actual - expected) <= 1, `${actual} is not about ${expected}`);
  for (const page of pages) {
    const panel = `${page}Panel`;
    const top = async () => (await game.tree(`${panel}/Scroll`))[0].children[0].children[0].box.y;
    await game.tapThrough("SettingsOpen", `SettingsPanel/${page}`);
    await game.step(0.5);
    const first = await top();
    await game.wheel(`${panel}/Scroll`, -10);
    await game.step(1);
    const scrolled = await top();
    assert.notEqual(scrolled, first, `the ${page.toLowerCase()} did not scroll`);
    await game.tap(`${panel}/Back`);
    await game.step(0.5);
    await game.tapThrough("SettingsOpen", `SettingsPanel/${page}`);
    await game.step(0.5);
    near(await top(), atTop ? first : scrolled);
    await game.tap(`${panel}/Back`);
    await game.step(0.5);
  }
}

/** A press of 2.9 s on the spin button spins once; one of 3 s opens the autoplay `panel` and sends nothing. */
export async function checkSpinHold(game, panel) {
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("loss");
  await game.hold("Spin", 2.9);
  await game.until(() => spins() === 1, { within: 2 });
  assert.equal(await game.visible(panel), false, "a press short of 3 s opens no autoplay");
  await game.rest();
  await game.hold("Spin", 3.05);
  await game.step(0.4);
  assert.deepEqual([await game.visible(panel), spins()], [true, 1]);
}
