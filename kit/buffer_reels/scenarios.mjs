// What the scenarios of the games on the buffer-row reels share.
import { assert, launch, ODD_WINDOWS, PORTRAIT, prepare, WIDE_WINDOWS } from "../../tests/support/game.mjs";
import { checkMalformedSizes as checkSizeTexts, startAutoPlay } from "../slot_client/player.mjs";
import { apart, landscapeSpotBox } from "../widgets/testing.mjs";

/**
 * A hand-off that does not read and one without an address each log one warning of the authentication, under the
 * game's `tag`.
 */
export async function checkRefusedHandOffLog(game, tag) {
  const from = game.log.length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "{not a hand-off");
  await game.handOffAgain({ socketURL: "" });
  await game.step(0.2);
  const [unread, missing, ...more] = game.log.slice(from).filter(({ text }) => /auth/i.test(text));
  assert.equal(unread?.level, "warning");
  assert.ok(unread.text.startsWith(`[${tag}] Invalid authentication payload: `), unread.text);
  assert.deepEqual([missing?.level, missing?.text], ["warning", `[${tag}] Missing platform authentication.`]);
  assert.deepEqual(more, []);
}

/**
 * An address that is not absolute passes the check, which only refuses a blank one: at the launch the link cannot be
 * made and the start-up watch's popup says so at once; handed over again while the game runs, it closes the link in
 * use, and the server error popup tells of the link that cannot be made.
 */
export async function checkRelativeAddressTaken(t, code) {
  const tag = code.replace("_", "-");
  const launched = await prepare(t, code);
  await launched.send("launch", { code, url: "game-server/", token: await launched.server.launchToken(code) });
  await launched.untilVisible("ErrorPopup", { within: 2 });
  assert.deepEqual(await launched.texts("ErrorPopup"), ["Connection Error", "Game failed to initialize.", "Exit Game"]);
  const missing = ({ text }) => text === `[${tag}] Missing platform authentication.`;
  assert.ok(!launched.log.some(missing));
  assert.ok(launched.log.some(({ text }) => text === "[SocketIO] Error: Invalid server address"));

  const game = await launch(t, code);
  assert.equal(game.server.world.host.sessions.size, 1);
  const from = game.log.length;
  await game.handOffAgain({ socketURL: "/game" });
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.deepEqual(await game.texts("ErrorPopup"), ["Server Error", "Invalid server address", "Exit Game"]);
  assert.equal(game.server.world.host.sessions.size, 0, "the link in use is closed");
  assert.ok(!game.log.slice(from).some(missing));
  await game.untilTappable("ErrorPopup/Ok", { within: 2 });
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
}

/** A hand-off given as one JSON text without a namespace hands on an empty one: the root namespace, not "playground". */
export async function checkRecordWithoutNameSpace(game) {
  const { server } = game;
  const [roots, playgrounds] = [server.received("connect /").length, server.received("connect /playground").length];
  await game.handOffAgain();
  await game.step(1);
  assert.deepEqual(
    [server.received("connect /").length, server.received("connect /playground").length],
    [roots + 1, playgrounds],
  );
  await game.checkBalance();
}

/** As `checkMalformedSizes` of kit/slot_client, with the buffer row's warning, which gives the text itself. */
export const checkMalformedSizes = (game, options) =>
  checkSizeTexts(game, { ...options, warning: (text) => `[OrientationChange] Invalid dimensions: ${text}` });

/** Plays a run of autoplay to its end, and gives how many of its tenths of a second showed a line's amount. */
export async function amountsShownInAutoPlay(game, rounds = 10) {
  await startAutoPlay(game, rounds);
  let shown = 0;
  while (await game.visible("AutoStop")) {
    for (const row of [0, 1, 2])
      if (await game.visible(`WinAmounts/Amount${row}`)) {
        shown++;
        break;
      }
    await game.step(0.1);
  }
  return shown;
}

/** From now on every round lands on a board of `fill` with the wins that `wins(payload)` writes, `amount` in all. */
export function winEveryRound(game, { fill, amount, wins }) {
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ matrix, payload, player }) => {
      for (const row of matrix) row.fill(fill);
      wins(payload);
      payload.winAmount = payload.grandTotalWin = amount;
      player.balance += amount;
    },
  });
}

/**
 * With `winEveryRound` set: autoplay that the player stops in the first phase walks that round's wins, showing
 * `amount` on the middle reel's row `row`; a run played to its last round shows no amount until it is over, and then
 * walks the last wins.
 */
export async function walksWhenAutoPlayStops(game, { row, amount }) {
  const label = `WinAmounts/Amount${row}`;
  await startAutoPlay(game, 10);
  await game.untilVisible("WinAnimations", { every: 0.05 });
  await game.tap("AutoStop");
  await game.untilVisible(label, { within: 10 });
  assert.equal(await game.text(label), amount);
  assert.equal(await amountsShownInAutoPlay(game), 0, "an amount showed while autoplay ran");
  await game.untilVisible(label, { within: 10 });
  assert.equal(await game.text(label), amount);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 11);
}

/**
 * A feature played through `steps`, each a [moment, step]: the menu's open button stays shut after every step, and
 * opens again within 2 s once `end` has played.
 */
export async function checkMenuShutThrough(game, steps, end) {
  const menu = () => game.tappable("SettingsOpen");
  for (const [moment, step] of steps) {
    await step();
    assert.equal(await menu(), false, `the menu opens ${moment}`);
  }
  await end();
  await game.until(menu, { within: 2 });
}

/** What stands in the spin button's place: whether the spin button shows, whether it takes a press, whether a stop shows. */
export const spinPlace = async (game) =>
  [await game.visible("Spin"), await game.tappable("Spin"), await game.visible("Stop")].join();

/** The next `spins` free spins keep the spin button in its place, unusable, while their reels turn and between them. */
export async function checkSpinButtonKeptThrough(game, spins) {
  const asked = game.server.requests.length;
  const seen = new Set();
  while (game.server.requests.length < asked + spins) {
    await game.step(0.1);
    seen.add(await spinPlace(game));
  }
  assert.deepEqual([...seen], ["true,false,false"]);
}

/**
 * Free games that a link lost in them ends early leave the server's balance on the readout behind the popup that
 * follows, not the one held for their end (a refused free game ends nothing: the series waits to play it again).
 * `open` gives a new game at rest, `offer` plays up to the press that starts the free games, and `start` is that press.
 */
export async function checkBalanceWhenFreeGamesBreak(open, { offer, start }) {
  for (const [fault, popup] of [[{ drop: true }, "DisconnectPopup"]]) {
    const game = await open();
    await offer(game);
    const held = await game.text("Balance");
    const asked = game.server.requests.length;
    await start(game);
    await game.until(() => game.server.requests.length > asked + 1, { within: 60 });
    game.server.fault("SPIN", { ...fault, times: 1 });
    await game.untilVisible(popup, { within: 30 });
    // The free games played so far have paid into the server's balance.
    assert.notEqual(held, `BALANCE : ${game.server.balance.toFixed(2)}`);
    await game.checkBalance();
    game.takeFaults();
  }
}

/** The figures that stand over the reels now: a line's amount on any row, the total, the big win's card. */
async function figuresShown(game) {
  const shown = [];
  for (const row of [0, 1, 2]) if (await game.visible(`WinAmounts/Amount${row}`)) shown.push(`amount on row ${row}`);
  if (await game.visible("WinTotal/Sum")) shown.push("total");
  if (await game.visible("BigWin")) shown.push("big win");
  return shown;
}

/**
 * A big win that `land` brings in manual play: while its popup is up no other figure shows over the reels beside it,
 * and once the popup has closed the walk shows the line's `amount` on the middle reel's row `row`.
 */
export async function checkWalkHeldUnderBigWin(game, land, { row, amount }) {
  await land();
  const together = new Set();
  let opened = false;
  for (let tenths = 0; tenths < 300; ++tenths) {
    const shown = await figuresShown(game);
    if (shown.includes("big win")) opened = true;
    else if (opened) break;
    if (shown.length > 1) together.add(shown.join(" + "));
    await game.step(0.1);
  }
  assert.ok(opened, "the big win never opened");
  assert.deepEqual([...together], [], "figures showed together with the big win");
  await game.untilVisible(`WinAmounts/Amount${row}`, { within: 10 });
  assert.equal(await game.text(`WinAmounts/Amount${row}`), amount);
}

/**
 * Upright, in the usual, a short and a tall window, the plate that stands in for the logo stays a margin below the
 * line count, the ping and the screen-mode button at the top, and above the jackpots under it.
 */
export async function checkPlateClearsTheTop(game, plate) {
  const margin = 8;
  const apartBelow = (upper, lower) => lower.y - (upper.y + upper.height);
  const crowded = [];
  for (const [width, height] of [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]]) {
    await game.resize(width, height);
    await game.step(1);
    const box = (await game.node(plate)).box;
    for (const name of ["Lines/Count", "Latency/Ping", "ScreenMode/Expand"]) {
      const gap = apartBelow((await game.node(name)).box, box);
      if (gap < margin) crowded.push(`${name} in ${width}x${height}: ${gap.toFixed(1)} px over ${plate}`);
    }
    for (const jackpot of await game.nodes("Jackpots/grand")) {
      const gap = apartBelow(box, jackpot.box);
      if (gap < margin) crowded.push(`the jackpots in ${width}x${height}: ${gap.toFixed(1)} px under ${plate}`);
    }
  }
  assert.deepEqual(crowded, []);
}

/**
 * A spin's start is heard as the reels' own loop alone, not as the spin button's sound, which a stop press plays once
 * the stop is usable.
 */
export async function checkSpinStartHeardAsItsLoop(game) {
  const heardSince = (mark) => game.sounds.slice(mark).map(({ clip }) => clip);
  game.server.force("loss");
  const mark = game.sounds.length;
  await game.tap("Spin");
  await game.step(0.3);
  const started = heardSince(mark);
  assert.ok(started.includes("spin-loop") && !started.includes("spin"), `the spin started to ${started}`);
  await game.untilTappable("Stop", { within: 2 });
  await game.step(1);
  const stopped = game.sounds.length;
  await game.tap("Stop");
  await game.frames(2);
  assert.deepEqual(heardSince(stopped).slice(0, 1), ["spin"], "the stop press sounds as the spin button's action");
  await game.rest();
}

/** What is heard in the frames after a press on `target`, once it can be pressed. */
export async function heardAtPress(game, target, { within = 10 } = {}) {
  await game.untilTappable(target, { within });
  const mark = game.sounds.length;
  await game.tap(target);
  await game.frames(2);
  return game.sounds.slice(mark).map(({ clip }) => clip);
}

/**
 * The backdrop's pictures show only in a window at least `aspect` wide for its height, where its two ground pieces
 * (`places`, as the game's art gives them) stand clear of the reels' frame; a plain 16:9 window, whose frame would
 * cover their inner edges, shows the bare backdrop. `selector`, `full` and `bare` name another backdrop and its two
 * sprites. Ends on the first of the wide windows.
 */
export async function checkSceneryClearOfFrame(
  game,
  { aspect, places, selector = "Background", full = "backdrop", bare = "bare-backdrop" },
) {
  const faults = [];
  for (const [width, height] of [...WIDE_WINDOWS, [1920, 1080]]) {
    await game.resize(width, height);
    await game.step(1.6);
    const backdrop = await game.node(selector);
    const wide = width / height >= aspect - 0.01;
    assert.equal(backdrop.sprite, wide ? full : bare, `${width}x${height}`);
    if (!wide) continue;
    const frame = (await game.node("Frame")).box;
    for (const [index, { size, spots }] of places.slice(0, 2).entries())
      if (!apart(frame, landscapeSpotBox(backdrop.box, { size, ...spots[0] })))
        faults.push(`${width}x${height}: the frame over the ground piece ${index + 1}`);
  }
  assert.deepEqual(faults, []);
  await game.resize(...WIDE_WINDOWS[0]);
  await game.step(1.6);
}

/**
 * A window no wider than tall, a square one too, gets the portrait layout at once, whatever device code the platform
 * sends, which nothing hears: the panels swap, the interface does not turn, the board takes its place and its scale at
 * once. Within one layout the fit glides: from matching the height to matching the width, the board's frame (`frame`)
 * shrinks over the next half second.
 */
export async function checkPortraitLayoutAtOnce(game, { frame, landscapeBoard, portraitBoard }) {
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes("Device detected")),
    [],
    "a device check heard",
  );
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  const frameWidth = async () => (await game.node(frame)).box.width;
  for (const [width, height, portrait] of [
    [1080, 1920, true],
    [1920, 1080, false],
    [1080, 1080, true],
    [2400, 1080, false],
    [720, 1560, true],
  ]) {
    await game.resize(width, height);
    await game.frames(2);
    const shape = `${width}x${height}`;
    assert.deepEqual(
      [await game.visible("LandscapePanel"), await game.visible("PortraitPanel")],
      [!portrait, portrait],
      shape,
    );
    assert.ok(Math.abs((await game.node("OC/Stage")).rotation) < 0.5, `${shape}: the interface turns`);
    assert.deepEqual(
      (await game.node("Board")).position,
      portrait ? portraitBoard : landscapeBoard,
      `${shape}: the board's place`,
    );
    const now = await frameWidth();
    await game.step(0.5);
    assert.ok(Math.abs((await frameWidth()) - now) < 0.5, `${shape}: the board's scale, set at once`);
  }
  await game.resize(2400, 1080);
  await game.step(0.5);
  await game.resize(1920, 1200);
  await game.frames(2);
  const between = await frameWidth();
  await game.step(0.5);
  assert.ok(between > (await frameWidth()) + 1, "a fit within one layout glides");
}

/**
 * The size 1080,1920 from the platform on a landscape layout turns it upright after the rotation's wait: the frame the
 * portrait panel first shows, its time and the board's place and scale, as `[seconds, x, y, scale]`.
 */
export async function boardAfterUprightSize(game) {
  await game.step(1);
  const from = game.time;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  for (let frame = 1; frame <= 20; frame++) {
    await game.frames(1);
    if (await game.visible("PortraitPanel")) {
      const board = await game.node("Board");
      return [Math.round((game.time - from) * 100) / 100, board.position.x, board.position.y, board.scale.x];
    }
  }
  return undefined;
}

/**
 * The music changes as `outcome`'s feature opens: the base music falls silent over a quarter second, alone, and the
 * feature's `next` rises over the next quarter, alone, to its level.
 */
export async function checkMusicFallsBeforeTheNextRises(game, { outcome, next, within }) {
  const music = async () =>
    (await game.playing())
      .filter(({ loop, clip }) => loop && /music/.test(clip))
      .map(({ clip, volume }) => [clip, volume]);
  const about = (actual, expected) => assert.ok(Math.abs(actual - expected) <= 0.07, `${actual} is not ${expected}`);
  await game.step(1);
  assert.deepEqual(await music(), [["music", 0.5]]);
  game.server.force(outcome);
  await game.tap("Spin");
  await game.until(async () => (await music()).some(([clip, volume]) => clip !== "music" || volume < 0.5), {
    within,
    every: 0,
  });
  const heard = [];
  for (let frame = 0; frame < 40; frame++) {
    heard.push([game.time, await music()]);
    await game.frames(1);
  }
  const start = heard[0][0];
  const at = (seconds) => heard.find(([time]) => time - start >= seconds - 1e-6)[1];
  // Half way down, alone; silent; half way up, alone; whole.
  const [[clip, volume], ...others] = at(0.125);
  assert.deepEqual([clip, others], ["music", []]);
  about(volume, 0.25);
  assert.ok(
    at(0.24).every(([, level]) => level < 0.08),
    JSON.stringify(at(0.24)),
  );
  const [[rising, risen], ...more] = at(0.375);
  assert.deepEqual([rising, more], [next, []]);
  about(risen, 0.25);
  assert.deepEqual(at(0.55), [[next, 0.5]]);
}

/**
 * A speed chosen 0.3 s into a losing spin (`taps` in turn, `shown` the speed button then in view) leaves the spin the
 * least time of the speed it started at: its first reel stops no sooner than `least` seconds after the press.
 */
export async function checkLeastTimeKept(game, { taps, shown, least }) {
  game.server.force("loss");
  await game.tap("Spin");
  const [from, start] = [game.sounds.length, game.time];
  await game.step(0.3);
  for (const speed of taps) await game.tap(speed);
  assert.equal(await game.visible(shown), true);
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "stop"), { every: 0 });
  const landed = game.sounds.slice(from).find(({ clip }) => clip === "stop").time - start;
  assert.ok(landed >= least, `the first reel landed after ${landed} s`);
  await game.rest();
  await game.checkBalance();
}

/**
 * An init that never comes ends in the connection error after 20 s, whose button leaves.
 */
export async function checkInitNeverComes(game) {
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  const message = "ErrorPopup/text=Initialization timed out. Please check your connection.";
  const seconds = await game.timeUntil(() => game.visible(message), { every: 0.1 });
  assert.ok(Math.abs(seconds - 19.4) <= 0.7, `the error after ${seconds} s`);
  assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
  assert.equal(await game.text("ErrorPopup/Ok"), "Exit Game");
  await game.step(0.4);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
}
