// How a player plays any line slot, and what its scenarios look at.
import assert from "node:assert/strict";
import { EDGE_WINDOWS, LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../tests/support/Client.mjs";
import { checkClearOf, inside } from "../widgets/testing.mjs";

export { pictureFeatures } from "../slot_client/player.mjs";

/** A panel opened from the menu, which is closed after it unless the panel's opening `closesMenu` already. */
export const fromMenu = (item, popup, { closesMenu = false } = {}) => ({
  open: ["MenuOpen", `Menu/${item}`],
  close: closesMenu ? [`${popup}/Close`] : [`${popup}/Close`, "MenuClose"],
});

/** A panel opened by a button of its own, where the game has no menu. */
export const fromButton = (button, popup) => ({ open: [button], close: [`${popup}/Close`] });

export const lineSlotPlayer = {
  balance: "Balance/Value",
  decimals: 3,
  prompts: ["WheelSpin", "LowBalancePopup/Ok"],
  playRound: (game) => game.tap("Spin"),
  isAtRest: (game) => game.member("SlotBehaviour", "IsAtRest"),
  isSettling: (game) => game.member("SlotBehaviour", "IsSettling"),
  soak: {
    startAutoPlay: async (game) => ((await game.visible("AutoSpin")) ? game.tap("AutoSpin") : game.hold("Spin", 2.2)),
    stopAutoPlay: "AutoSpinStop",
    stop: ["Stop"],
    speed: ["Turbo"],
    bet: ["BetPlus", "BetMinus", "MaxBet"],
  },
  panels: { paytable: fromMenu("Paytable", "PaytablePopup"), settings: fromMenu("Settings", "SettingsPopup") },
};

/** A won round offers its gamble ("Gamble"), and the next spin takes the offer back as its reels start. */
export async function checkGambleTakenBack(game, { win = "one line", loss = "loss" } = {}) {
  await spin(game, win);
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  await spin(game, loss);
  await game.frames(2);
  assert.equal(await game.tappable("Gamble"), false, "offered while the reels turn");
  await game.rest();
  assert.equal(await game.tappable("Gamble"), false);
}

/** A won round's win ("Win/Value") swells to `scale` and back within 2.2 s, and the next spin sets it back to 1. */
export async function checkWinSwell(game, scale, { win = "one line", loss = "loss" } = {}) {
  await spin(game, win);
  await game.rest();
  let highest = 1;
  for (let step = 0; step < 44; step++, await game.step(0.05))
    highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
  near(highest, scale, 0.01);
  await spin(game, loss);
  await game.frames(2);
  assert.equal((await game.node("Win/Value")).scale.x, 1);
  await game.rest();
}

/** The window's focus, lost and found, is logged line by line as the host's focus message is, and nothing else. */
export async function checkFocusLog(game) {
  const from = game.log.length;
  await game.focus(false);
  await game.focus(true);
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    ["OnFocusChanged: 0 (focused: False)", "OnFocusChanged: 1 (focused: True)"],
  );
}

/** Starts a round with that outcome, and returns at once. */
export async function spin(game, outcome, rig) {
  game.server.force(outcome, rig);
  await game.tap("Spin");
}

/** Spins a loss that the server answers as a win of `winAmount` on no line; returns when its win popup first shows. */
export async function openWinPopup(game, winAmount) {
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount, wins: [] }), times: 1 });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  return game.time;
}

/** Auto spin asks again by itself once the free spins' board has gone, and its stop then ends it. */
export async function autoSpinGoesOnAfterFreeSpins(game) {
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  const after = spins();
  await game.until(() => spins() > after, { within: 5 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
}

/**
 * Free spins won in auto spin: auto spin stops for the run and resumes after it. Once the player has stopped it, a
 * later run ends without it. The outcome must take a `spins` rig.
 */
export async function checkAutoSpinAcrossFreeSpins(game, outcome = "free spins") {
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  const runOfTwo = async () => {
    await game.untilVisible("FreeSpinBoard", { within: 10 });
    await game.untilHidden("FreeSpinBoard", { within: 30 });
  };
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() >= 1, { within: 5 });
  game.server.force(outcome, { spins: 2 });
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  await autoSpinGoesOnAfterFreeSpins(game);

  await spin(game, outcome, { spins: 2 });
  await runOfTwo();
  await game.rest();
  const done = spins();
  await game.step(3);
  assert.equal(spins(), done);
  assert.equal(await game.visible("AutoSpin"), true);
  await game.checkBalance();
}

/**
 * Auto spin, started by `begin`, clicks once as free spins are awarded (the awarding round's own sounds aside), and
 * once as its stop button ends it after the run.
 */
export async function checkAutoSpinEndClicks(game, begin) {
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  const clicks = (clips) => clips.filter((clip) => clip === "click").length;
  game.server.force("loss");
  await begin();
  await game.until(() => spins() === 1, { within: 5 });
  game.server.force("free spins", { spins: 1 });
  await game.until(() => spins() === 2, { within: 5 });
  assert.equal(clicks(await clipsOf(game, () => game.untilVisible("FreeSpinPopup", { within: 10 }))), 1);
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.untilTappable("AutoSpinStop", { within: 5 });
  assert.equal(clicks(await clipsOf(game, () => game.tap("AutoSpinStop"))), 1);
  await game.rest();
  await game.checkBalance();
}

/**
 * The paytable's arrows, tapped in the order of `turns`, change its page without a sound and come back to `first`.
 * `open` are the taps that open the paytable.
 */
export async function checkSilentPageTurns(
  game,
  {
    first,
    turns = ["PaytablePopup/Next", "PaytablePopup/Previous"],
    open = fromMenu("Paytable", "PaytablePopup").open,
  },
) {
  await game.tapThrough(...open);
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(await clipsOf(game, () => game.tapThrough(...turns)), []);
  assert.equal(await game.visible(first), true);
}

/** Auto spin's stop button ends it without a sound of its own; the round under way ends as it would, and no other follows. */
export async function checkSilentAutoStop(game) {
  const spins = () => sentOf(game, "SPIN").length;
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1, { within: 5 });
  assert.deepEqual(await clipsOf(game, () => game.tap("AutoSpinStop")), []);
  await game.rest();
  assert.equal(await game.visible("AutoSpin"), true);
  assert.equal(spins(), 1);
  await game.checkBalance();
}

/**
 * Plays a round of each won amount, with no line, and checks its popup: `[amount, tier]` opens the picture of that
 * tier ("big", "huge", "mega"), whose amount counts up for `countSeconds` and which closes `closeSeconds` after it
 * opened; a tier of null opens none. Then a tap on a popup of `skipped` closes it at once, and the round goes on.
 */
export async function checkWinTiers(
  game,
  cases,
  { countSeconds = 5, closeSeconds = 6, skipped = 12, counted = (amount) => amount.toFixed(3) } = {},
) {
  const won = (amount) =>
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: amount, wins: [] }),
      times: 1,
    });
  const amountText = () => game.text("WinPopup/Card/Plate/Amount");
  for (const [amount, tier] of cases) {
    won(amount);
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      assert.equal(await game.text("Win/Value"), amount.toFixed(3));
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, `tier/${tier}`);
    await game.step(countSeconds / 2);
    assert.ok(Number(await amountText()) < amount);
    await game.step(countSeconds / 2 + 0.2);
    assert.equal(await amountText(), counted(amount));
    near(await timeToHide(game, "WinPopup"), closeSeconds - countSeconds - 0.2, 0.15);
    await game.rest();
  }
  won(skipped);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1);
  await game.tap("WinPopup");
  assert.equal(await game.visible("WinPopup"), false);
  await game.untilTappable("Spin", { within: 0.5 });
  assert.equal(await game.text("Win/Value"), skipped.toFixed(3));
}

/** The cells that show as part of a win, as "row,reel". */
export async function litCells(game, { rows = 3, reels = 5, inside = "Window" } = {}) {
  const lit = [];
  for (let reel = 0; reel < reels; reel++) {
    for (let row = 0; row < rows; row++) {
      if (await game.visible(`${inside}/Reel${reel}/Cell${row}/WinBox`)) lit.push(`${row},${reel}`);
    }
  }
  return lit;
}

/** The server sends its init once more, as after a second hand-off, first changed by `edit`. */
export async function pushInitAgain(game, edit) {
  // A copy, so that an edit leaves the rules' own tables, which later games of the same file deal from, as they are.
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  edit(init);
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
}

/**
 * A later init from `rules`, with a balance of 5 and changed by `edit`, and the paytable opened on it by the taps of
 * `open`; it enters nothing. Gives the init.
 */
export async function paytableOfLaterInit(
  game,
  rules,
  edit,
  { open = fromMenu("Paytable", "PaytablePopup").open } = {},
) {
  const init = rules.init({ player: { balance: 5 } });
  edit(init);
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  assert.equal(game.entered.length, 1);
  await game.tapThrough(...open);
  await game.untilVisible("PaytablePopup");
  return init;
}

/** The request texts that the client has sent, as the server received them, each with its keys in the client's order. */
export const sentTexts = (game) => game.server.requests.map((request) => JSON.stringify(request));

/** The request texts of one "type" that the client has sent. */
export const sentOf = (game, type) => sentTexts(game).filter((text) => text.includes(`"type":"${type}"`));

/** The next answer to a pick carries `payload` in place of the server's; `more` are the fault's other options. */
export const answerPick = (game, payload, more = {}) =>
  game.server.fault("BONUS", { edit: (answer) => (answer.payload = payload), times: 1, ...more });

/** The next answer to a pick has `fields` laid over the server's payload. */
export const editPick = (game, fields, more = {}) =>
  game.server.fault("BONUS", { edit: (answer) => Object.assign(answer.payload, fields), times: 1, ...more });

export const near = (actual, expected, slack = 0.07) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

/**
 * The settings' music slider, dragged to each level of `levels` (`[level, heard]`, each reached within `slack`): the
 * music is silent where `heard` is false and otherwise plays at the level's share of the one it had at the slider's
 * first level.
 */
export async function checkMusicSlider(game, levels, { slack = 0.02 } = {}) {
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const slide = async (x) => {
    await game.drag("MusicSlider", { x });
    return (await game.node("MusicSlider")).value;
  };
  const full = await music();
  await game.tapThrough("MenuOpen", "Menu/Settings");
  const level = (await game.node("MusicSlider")).value;
  assert.ok(full > 0 && level > 0);
  // A drag ends at its distance from the slider's middle.
  const middle = await slide(0);
  const perPixel = ((await slide(100)) - middle) / 100;
  for (const [wanted, heard] of levels) {
    const value = await slide((wanted - middle) / perPixel);
    near(value, wanted, slack);
    if (!heard) assert.equal(await music(), 0, `the music at ${value}`);
    else near(await music(), (full * value) / level, 0.01);
  }
}

/**
 * With turbo on and no stop button, spins a loss and checks that the first reel lands `first` seconds after the
 * answer and the last one four frames after it.
 */
/** A spin refused for the balance gives the buttons back at once, from the spin button and from auto spin, and sends
 * nothing. `beforeAuto` readies auto spin (a count to choose) before its press. */
export async function checkRefusalGivesButtonsBack(game, { beforeAuto = async () => {} } = {}) {
  const backIn = async () => game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 });
  for (const press of ["Spin", "AutoSpin"]) {
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    if (press === "AutoSpin") await beforeAuto();
    await game.tap(press);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    near(await backIn(), 0, 0.05);
    assert.equal(await game.visible("AutoSpinStop"), false);
  }
  assert.equal(sentOf(game, "SPIN").length, 0);
}

/**
 * A spin of a loss, then one stopped two frames after its answer: without the stop the first reel has come to rest
 * `firstAtRest` seconds after the answer and each next one `apart` seconds later; with it, a frame apart.
 */
export async function checkLandings(game, { firstAtRest, apart }) {
  for (const stops of [false, true]) {
    const asked = game.server.requests.length;
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > asked, { every: 0 });
    if (stops) {
      await game.frames(2);
      await game.tap("Stop");
    }
    const heights = [[], [], [], [], []];
    for (let frame = 0; frame < 150; frame++, await game.frames(1))
      for (let reel = 0; reel < 5; reel++) heights[reel].push((await game.node(`Window/Reel${reel}`)).position.y);
    const atRest = heights.map((ys) => {
      let last = ys.length - 1;
      while (last > 0 && Math.abs(ys[last - 1] - ys.at(-1)) < 0.01) last--;
      return last / 60;
    });
    if (!stops) near(atRest[0], firstAtRest, 0.05);
    for (let reel = 1; reel < 5; reel++) near(atRest[reel] - atRest[reel - 1], stops ? 1 / 60 : apart, 0.01);
    await game.rest();
  }
}

/**
 * A spin of a loss, watched frame by frame from its answer: the reels' loop `clip` ends after the last reel
 * (`reels` of them) has come to rest with `afterLanding`, else while it is still landing. The round is then played out.
 */
export async function checkSpinLoopEnd(game, { afterLanding, clip = "spin-loop", reels = 5 }) {
  const asked = game.server.requests.length;
  await spin(game, "loss");
  await game.until(() => game.server.requests.length > asked, { every: 0 });
  const heights = [];
  const heard = [];
  for (let frame = 0; frame < 240; frame++, await game.frames(1)) {
    heights.push((await game.node(`Window/Reel${reels - 1}`)).position.y);
    heard.push(await isPlaying(game, clip));
  }
  let atRest = heights.length - 1;
  while (atRest > 0 && Math.abs(heights[atRest - 1] - heights.at(-1)) < 0.01) atRest--;
  const ended = heard.lastIndexOf(true) + 1;
  assert.ok(ended > 0 && ended < heard.length, `the loop ends within the watch (${ended})`);
  if (afterLanding) assert.ok(ended >= atRest, `the loop ends at frame ${ended}, the last reel rests at ${atRest}`);
  else assert.ok(ended < atRest, `the loop ends at frame ${ended}, the last reel rests at ${atRest}`);
  await game.rest();
}

/**
 * A press shrinks `button` to 0.8 in 0.2 s and its release gives it back; the pointer over it, or a press while it is
 * locked by a spin, changes nothing.
 */
export async function checkPressShrinkOnly(game, button = "BetPlus") {
  const scale = async () => (await game.node(button)).scale.x;
  const point = await game.aim(button);
  await game.hover(button);
  await game.step(0.25);
  assert.equal(await scale(), 1);
  await game.pointer("down", point);
  await game.step(0.1);
  const halfway = await scale();
  assert.ok(halfway > 0.8 && halfway < 0.9, `${halfway}`);
  await game.step(0.15);
  near(await scale(), 0.8, 0.001);
  await game.pointer("up", point);
  await game.step(0.25);
  near(await scale(), 1, 0.001);
  await spin(game, "loss");
  await game.step(0.3);
  await game.pointer("down", point);
  await game.step(0.25);
  assert.equal(await scale(), 1);
  await game.pointer("up", point);
  await game.rest();
}

export async function checkTurboStops(game, { first }) {
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  const asked = game.server.requests.length;
  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => game.server.requests.length > asked);
  assert.ok(!(await game.visible("Stop")));
  near(await game.timeUntil(async () => !(await isTurning(0))), first, 0.03);
  near(await game.timeUntil(async () => !(await isTurning(4))), 4 / 60, 0.02);
}

/**
 * Unanswered pings, one every 2 s: the reconnection popup at the third miss, the disconnection popup at the fifth,
 * then no more pings, and its button leaves the game.
 */
export async function checkSilentServer(game) {
  const pings = () => game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true });
  const sent = pings();
  await game.timeUntil(() => pings() > sent);
  near(await timeToShow(game, "ReconnectPopup"), 6, 0.1);
  near(await timeToShow(game, "DisconnectPopup"), 4, 0.1);
  const given = pings();
  await game.step(5);
  assert.equal(pings(), given, "the pings stop");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/** The text of a label of the paytable, opened from the menu and closed again: "Pays0/Text". */
export async function paytableText(game, label) {
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const text = await game.text(label);
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  return text;
}

/**
 * The paytable's previous arrow turns from the first page round to the last, and the paytable opens again at the page
 * last shown, the first one included; `first` and `last` name a node on each of the two pages.
 */
export async function checkPageKept(game, { first, last, previous = "Previous" }) {
  const shown = async () => [await game.visible(first), await game.visible(last)];
  const reopen = () => game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
  await game.tapThrough("MenuOpen", "Menu/Paytable", previous);
  assert.deepEqual(await shown(), [false, true]);
  await reopen();
  assert.deepEqual(await shown(), [false, true], "it opens at the last page");
  await game.tap(previous);
  await reopen();
  assert.deepEqual(await shown(), [true, false], "it opens at the first page");
}

/** Each press on the way out logs its line: the exit button, then the quit popup's no, cross and yes, which leaves. */
export async function checkWayOutLog(game) {
  const quitLog = () => game.log.map(({ text }) => text).filter((text) => /^quit event: /i.test(text));
  for (const press of ["QuitPopup/No", "QuitPopup/Close", "QuitPopup/Yes"]) {
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    await game.tap(press);
  }
  await game.untilLeft();
  assert.deepEqual(quitLog(), [
    "Quit event: pressed Big_X button",
    "quit event: pressed NO Button ",
    "Quit event: pressed Big_X button",
    "quit event: pressed Small_X Button ",
    "Quit event: pressed Big_X button",
    "quit event: pressed YES Button ",
  ]);
}

/** 61 s minimized close the link with the game's `warning`, and the disconnection popup's button leaves. */
export async function checkLongAbsence(game, warning) {
  await game.minimize(true);
  await game.step(61);
  await game.minimize(false);
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.ok(
    game.log.some(({ text }) => text === warning),
    `no "${warning}"`,
  );
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/** A tap on the win popup that shows, `after` seconds into it, closes it at once and without a sound. */
export async function checkSilentSkip(game, { after = 1 } = {}) {
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(after);
  const before = game.sounds.length;
  await game.tap("WinPopup/Skip");
  assert.equal(await game.visible("WinPopup"), false);
  await game.step(0.2);
  assert.deepEqual(
    game.sounds.slice(before).map(({ clip }) => clip),
    [],
  );
}

/** Switches the music and the sound off in the settings, and goes back to the game. */
export const switchOffMusicAndSound = (game) =>
  game.tapThrough(
    "MenuOpen",
    "Menu/Settings",
    "SettingsPopup/Sound",
    "SettingsPopup/Music",
    "SettingsPopup/Close",
    "MenuClose",
  );

/**
 * The way in, a minute and more in the background and the way out through the disconnection popup: the lines `told`
 * stand in the log in that order, and no line holds any of `untold`. "{url}" in a line is the server's address, and
 * "{init}" the text of the first init. `away` sends the game to the background and back, minimized by default.
 */
export async function checkLinkLog(game, { told, untold = [], away = (hidden) => game.minimize(hidden) }) {
  await away(true);
  await game.step(61);
  await away(false);
  await game.step(0.2);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  const lines = game.log.map(({ text }) => text);
  checkInOrder(
    lines,
    told.map((line) => line.replace("{url}", game.server.url).replace("{init}", firstInit(lines))),
  );
  for (const part of untold) assert.ok(!lines.some((text) => text.includes(part)), `"${part}" was logged`);
}

/** The `away` of `checkLinkLog` for a game that hears of the background only from its host's focus message to `to`. */
export const awayByHost =
  (game, to = "UIManager") =>
  (hidden) =>
    game.member(to, "OnFocusChanged", hidden ? "0" : "1");

/**
 * A link that logs the notices `told` of `checkNoticesLog` and the `lines` of `checkLinkLog` (the init as it reads it),
 * and neither its set-up nor its namespace, a pushed balance, the background's limit, a step of the way out or any
 * of `untold`.
 */
export async function checkQuietLinkLog(game, { told, lines = ["{init}"], untold = [], away }) {
  await checkNoticesLog(game, told);
  await checkLinkLog(game, {
    told: lines,
    untold: [
      "Setup socket manager",
      "nameSpace:",
      "Balance Sync",
      "Background timeout",
      "Closing Socket",
      "Waiting for socket to close",
      "Socket Closed",
      ...untold,
    ],
    away,
  });
}

/** The lines with which the template's session sets the link up, and those of each step of its way out. */
export const handOffLine = "[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground";
export const setUpLines = ["Setup socket manager", "nameSpace: playground"];
/** An init that is logged as it came, before it is read, and as it is read. */
export const echoedInitLines = ["Received some_event with data: {init}", "{init}"];
export const wayOutLines = ["Closing Socket", "Waiting for socket to close", "Socket Closed"];

/**
 * Spins a loss: the first two lines that hold its answer are `came` and `read`, each with "{0}" for the answer's
 * text, as it came and as it was read, and with `again` the third is that line.
 */
export async function checkAnswerLog(game, { came, read = "{0}", again }) {
  const from = game.log.length;
  await spin(game, "loss");
  await game.rest();
  const lines = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => text.includes('"ResultData"'));
  const text = lines[0]?.slice(lines[0].indexOf("{")) ?? "no answer";
  const expected = again === undefined ? [came, read] : [came, read, again];
  assert.deepEqual(
    lines.slice(0, expected.length),
    expected.map((line) => line.replace("{0}", text)),
  );
}

/** The text of the first init, as the first line that holds it gives it. */
/**
 * A second hand-off's init is told in one line less than the first's, which the game, set up once, wrote once more as
 * it set itself up.
 */
export async function checkLaterInitEchoedOnceLess(game) {
  const times = (lines) => {
    const init = firstInit(lines);
    return lines.filter((text) => text.endsWith(init)).length;
  };
  const first = times(game.log.map(({ text }) => text));
  const from = game.log.length;
  await game.handOffAgain({ nameSpace: "playground" });
  await game.until(() => game.log.slice(from).some(({ text }) => text.includes('"initData"')), { within: 5 });
  await game.step(0.2);
  assert.ok(first >= 2, `the first init was written ${first} times`);
  assert.equal(times(game.log.slice(from).map(({ text }) => text)), first - 1, "the later init");
}

function firstInit(lines) {
  const line = lines.find((text) => text.includes('"initData"'));
  return line ? line.slice(line.indexOf("{")) : "no init";
}

/** The bar's readouts and buttons, by the names the kit gives them. */
export const BAR_CONTROLS = [
  "Balance",
  "LineBet",
  "TotalBet",
  "Win",
  "LineCount",
  "MaxBet",
  "BetMinus",
  "BetPlus",
  "AutoSpin",
  "Turbo",
  "Spin",
  "LineMinus",
  "LinePlus",
];

/**
 * How far in the bar's controls keep from the window's edges, in pixels: 27 of the game's units, of which the window
 * shows 1920 by 1080, turned in an upright window.
 */
export function barMargin(width, height) {
  return 27 * Math.min(Math.max(width, height) / 1920, Math.min(width, height) / 1080);
}

/**
 * Resizes the window to each of `windows` and tells, of the nodes named, each that stands nearer one of its edges than
 * the bar's margin, with its gap: an empty list when all keep it.
 */
export async function nearEdges(game, names, windows, { settle = 2 } = {}) {
  const near = [];
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(settle);
    for (const name of [names].flat()) {
      const { x, y, width: w, height: h } = (await game.node(name)).box;
      const gap = Math.min(x, y, width - x - w, height - y - h);
      if (gap < barMargin(width, height)) near.push(`${name} in ${width}x${height}: ${Math.round(gap)} px`);
    }
  }
  return near;
}

/**
 * Plays into free spins and checks that their board keeps the bar's margin from the window's sides in a wide window,
 * at 16:9 and in the edge shapes, each new size given `settle` s to be fitted; then the round rests on the server's
 * balance.
 */
export async function checkFreeSpinBoardInWindow(game, { settle = 1 } = {}) {
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  const windows = [[1920, 1080], [1280, 720], ...EDGE_WINDOWS];
  assert.deepEqual(await nearEdges(game, "FreeSpinBoard", windows, { settle }), []);
  await game.rest({ within: 200 });
  await game.checkBalance();
}

/**
 * A reported portrait size turns the game `wait` s later, over `seconds`, and back again; each turn logs the scaler's
 * new match as "matchWidthOrHeight set to: …" when `logsMatch`, and otherwise nothing of it; and the size as
 * "Received Dimensions - Width: …, Height: …" once its wait is over when `logsSize`, and otherwise not at all.
 */
export async function checkTurnTimes(game, { wait, seconds, logsMatch = false, logsSize = false }) {
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const matches = () => game.log.filter(({ text }) => text.startsWith("matchWidthOrHeight set to: ")).length;
  const sizes = () =>
    game.log.filter(({ text }) => text.startsWith("Received Dimensions")).map(({ text, level }) => `${level} ${text}`);
  const before = matches();
  const sizesBefore = sizes().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(wait - 0.05);
  assert.equal(await rotation(), 0, "turned before its wait");
  assert.equal(sizes().length, sizesBefore, "a size logged before its wait");
  await game.step(0.05 + seconds / 2);
  const halfway = await rotation();
  assert.ok(halfway > 10 && halfway < 89, `${halfway} degrees half way through the turn`);
  await game.step(seconds / 2 + 0.05);
  near(await rotation(), 90, 0.5);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(wait + seconds + 0.05);
  near(await rotation(), 0, 0.5);
  assert.equal(matches() - before, logsMatch ? 2 : 0);
  const logged = logsSize
    ? ["info Received Dimensions - Width: 1080, Height: 1920", "info Received Dimensions - Width: 1920, Height: 1080"]
    : [];
  assert.deepEqual(sizes().slice(sizesBefore), logged);
}

/**
 * A reported portrait size is logged as "Received Dimensions - Width: …, Height: …" once the 0.2 s wait is over, and
 * the scaler's new match as "matchWidthOrHeight set to: …" as it starts to move, after the first of 1; a malformed
 * size logs neither. `match(value)` checks the portrait's match; `warns` that the malformed size is warned of.
 */
export async function checkSizeLog(game, { match, warns = false }) {
  const logged = (prefix) =>
    game.log.filter(({ text }) => text.startsWith(prefix)).map(({ text, level }) => [text, level]);
  assert.deepEqual(logged("matchWidthOrHeight set to: "), [["matchWidthOrHeight set to: 1", "info"]]);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.15);
  assert.deepEqual(logged("Received Dimensions"), []);
  await game.step(0.1);
  assert.deepEqual(logged("Received Dimensions"), [["Received Dimensions - Width: 1080, Height: 1920", "info"]]);
  const [line, level] = logged("matchWidthOrHeight set to: ").at(-1);
  assert.equal(level, "info");
  match(Number(line.split(": ")[1]), line);
  await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
  await game.step(0.5);
  assert.equal(logged("Received Dimensions").length, 1);
  assert.equal(logged("matchWidthOrHeight set to: ").length, 2);
  if (warns) assert.ok(game.log.some(({ level, text }) => level === "warning" && /invalid format/i.test(text)));
}

/**
 * Spins a loss at the second bet, and gives the log lines from the press to the rest that are a number alone or tell of
 * a request sent.
 */
export async function numbersAndRequestsLogged(game) {
  await game.tap("BetPlus");
  const from = game.log.length;
  await spin(game, "loss");
  await game.rest();
  return game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => /^(\d+|JSON data sent: .*)$/.test(text));
}

/**
 * A "socketState" of true, then one of false, then a pushed balance log the `lines` of the game's words and nothing
 * else; the balance shows all the same.
 */
/**
 * Pushes each of the server's notices once, "socketState" both ways, an "alert" of "hello", an "internalError" of "oops"
 * and a balance of 1234.5, and lets the game hear them.
 */
export async function pushNotices(game) {
  game.server.push("socketState", true);
  game.server.push("socketState", false);
  game.server.push("alert", "hello");
  game.server.push("internalError", "oops");
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.5);
}

export async function checkNoticesLog(game, lines) {
  const from = game.log.length;
  game.server.push("socketState", true);
  game.server.push("socketState", false);
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.1);
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    lines,
  );
  assert.equal(await game.shownBalance(), 1234.5);
}

export const timeToShow = (game, selector) => game.timeUntil(() => game.visible(selector));
export const timeToHide = (game, selector) => game.timeUntil(async () => !(await game.visible(selector)));

/** The symbol ids in the top row. */
export async function topRow(game, reels = 5) {
  const ids = [];
  for (let reel = 0; reel < reels; reel++) ids.push((await game.node(`Window/Reel${reel}/Cell0/Symbol`)).sprite);
  return ids;
}

/**
 * A slot without a menu: nothing named as the menu's parts stands anywhere in it, and each of `buttons`, a
 * `[button, popup]` pair, opens its popup with one click and no other sound; the popup's close button puts it away.
 */
export async function checkPopupButtons(game, buttons) {
  const names = (nodes) => nodes.flatMap(({ name, children = [] }) => [name, ...names(children)]);
  const all = names(await game.tree("", { inactive: true }));
  for (const part of ["Menu", "MenuOpen", "MenuClose"]) assert.equal(all.includes(part), false, `a "${part}"`);
  for (const [button, popup] of buttons) {
    assert.equal(await game.visible(popup), false);
    assert.deepEqual(await clipsOf(game, () => game.tap(button)), ["click"], button);
    assert.equal(await game.visible(popup), true, `${button} opens ${popup}`);
    await game.tap(`${popup}/Close`);
    assert.equal(await game.visible(popup), false);
  }
}

/**
 * The clips that the game started while `play` ran, in order; with `audible`, those started at a volume above 0 only,
 * and with `frames`, those started that many frames after too.
 */
export async function clipsOf(game, play, { audible = false, frames = 0 } = {}) {
  const before = game.sounds.length;
  await play();
  if (frames > 0) await game.frames(frames);
  return game.sounds
    .slice(before)
    .filter(({ volume }) => !audible || volume > 0)
    .map(({ clip }) => clip);
}

/** The text of the wheel's slice that stands under the pointer. */
export async function sliceAtPointer(game, slices) {
  const { rotation } = await game.node("BonusPanel/Wheel");
  const slice = ((Math.round(rotation / (360 / slices)) % slices) + slices) % slices;
  return { slice, text: await game.text(`BonusPanel/Slice${slice}/Prize`) };
}

/** The volume at which each clip under way is heard now, by clip. */
export async function heardNow(game) {
  return Object.fromEntries((await game.playing()).map(({ clip, volume }) => [clip, volume]));
}

/** How loud the reels' spin loop is heard in a spin that loses, 0.3 s after the press; the round is then played out. */
export async function heardSpinLoop(game) {
  await spin(game, "loss");
  await game.step(0.3);
  const heard = (await heardNow(game))["spin-loop"] ?? 0;
  await game.rest();
  return heard;
}

/** Whether `clip` is playing, heard or not. */
export const isPlaying = async (game, clip) => (await game.playing()).some((sound) => sound.clip === clip);

/** A trip away from the game and back, a frame each way: to another window ("focus") or paused ("pause"). */
export async function tripAway(game, way = "focus") {
  const away = way === "focus" ? (hidden) => game.focus(!hidden) : (hidden) => game.minimize(hidden);
  await away(true);
  await game.frames(1);
  await away(false);
  await game.frames(1);
}

/**
 * For each way away of `stops` ("focus", "pause"), spins `outcome` and makes that trip once `clip` plays: after the
 * return it has stopped where `stops` says so, else it plays on.
 */
export async function checkClipAfterReturns(game, { outcome, clip, stops }) {
  for (const [way, stopped] of Object.entries(stops)) {
    const before = game.sounds.length;
    await spin(game, outcome);
    // The last round's may still be playing as this one starts.
    await game.until(() => game.sounds.slice(before).some((sound) => sound.clip === clip), { within: 8 });
    await tripAway(game, way);
    assert.equal(await isPlaying(game, clip), !stopped, `${clip} after a return (${way})`);
    await game.rest();
  }
}

/**
 * A return to the game from another window keeps a spin's loop going, but silences the win sound once the win lines
 * of `win` have shown ("Gamble" is offered); nothing is heard while the game is away. A return from a pause does the
 * same with `resumes`; without it, the win sound plays on after it.
 */
export async function checkWinSoundOnReturn(game, { resumes, win = "one line" }) {
  const ways = [
    { name: "focus", away: (hidden) => game.focus(!hidden), silences: true },
    { name: "pause", away: (hidden) => game.minimize(hidden), silences: resumes },
  ];
  for (const { name, away, silences } of ways) {
    const back = async () => {
      await away(true);
      await game.step(0.1);
      assert.deepEqual(
        Object.values(await heardNow(game)).filter((volume) => volume > 0),
        [],
        `heard while away (${name})`,
      );
      await away(false);
      await game.step(0.1);
      return heardNow(game);
    };
    await game.rest();
    game.server.force(win);
    await game.tap("Spin");
    await game.step(0.3);
    assert.ok((await back())["spin-loop"] > 0, `the reels are still heard (${name})`);
    await game.until(() => game.tappable("Gamble"), { within: 10 });
    assert.ok((await heardNow(game)).win > 0);
    const after = await back();
    assert.equal((after.win ?? 0) > 0, !silences, `the win sound after the return (${name})`);
    assert.ok(after.music > 0);
  }
}

/**
 * Two presses of each switch of the settings, sound and then music, slide its knob `travel` to the left, off, and back
 * to the right, on. `open` and `close` are the taps that open and close the settings.
 */
export async function checkSwitchTravel(game, travel, taps = {}) {
  const { open, close } = { ...fromMenu("Settings", "SettingsPopup"), ...taps };
  await game.tapThrough(...open);
  for (const name of ["Sound", "Music"]) {
    const knob = `SettingsPopup/${name}/Knob`;
    // In the stage's units: the box is on the screen.
    const at = async () => {
      const { box, size } = await game.node(knob);
      return (box.x * size.x) / box.width;
    };
    const on = await at();
    await game.tap(`SettingsPopup/${name}`);
    await game.step(0.4);
    const off = await at();
    await game.tap(`SettingsPopup/${name}`);
    await game.step(0.4);
    assert.ok(Math.abs(on - off - travel) < 0.5, `${name}: ${on - off}, not ${travel}`);
    assert.ok(Math.abs((await at()) - on) < 0.5, `${name}: back at ${await at()}, not ${on}`);
  }
  await game.tapThrough(...close);
}

/**
 * Plays a round of the settings' level sliders: the music, a spin's loop and the clicks are each heard at the level of
 * their group and change with it alone, and a group at nothing is heard no more. `open` and `close` are the taps
 * that open and close the settings; `levels` are the music's and the sound's at the start. With `liftsMute` a level
 * set while the game is in the background is heard at once; without it, once the game is in front again.
 */
export async function checkLevelSliders(game, { levels, liftsMute = false, ...taps }) {
  const { open, close } = { ...fromMenu("Settings", "SettingsPopup"), ...taps };
  const slide = async (slider, x) => {
    await game.drag(slider, { x });
    return (await game.node(slider)).value;
  };
  // A click on a muted source plays unheard: only heard ones count.
  const clicks = (from) => game.sounds.slice(from).filter(({ clip, volume }) => clip === "click" && volume > 0);
  const spinLoop = () => heardSpinLoop(game);
  const same = (actual, expected, what) =>
    assert.ok(Math.abs(actual - expected) < 0.01, `${what} is heard at ${actual}, not ${expected}`);

  const [music, sound] = levels;
  const fullMusic = (await heardNow(game)).music;
  const fullLoop = await spinLoop();
  assert.ok(fullMusic > 0 && fullLoop > 0, `music ${fullMusic}, spin loop ${fullLoop}`);
  let from = game.sounds.length;
  await game.tapThrough(...open);
  const [fullClick] = clicks(from);
  assert.ok(fullClick?.volume > 0, "opening the settings clicks");
  assert.deepEqual([(await game.node("MusicSlider")).value, (await game.node("SoundSlider")).value], levels);

  // Each slider moves its own group, in proportion.
  const someMusic = await slide("MusicSlider", -20);
  same((await heardNow(game)).music, (fullMusic * someMusic) / music, "the music");
  const someSound = await slide("SoundSlider", -40);
  assert.ok(someMusic > 0 && someMusic !== music && someSound > 0 && someSound < sound, `${someMusic}, ${someSound}`);
  same((await heardNow(game)).music, (fullMusic * someMusic) / music, "the music after the sound's slider");
  from = game.sounds.length;
  await game.tapThrough(...close);
  same(clicks(from)[0]?.volume ?? 0, (fullClick.volume * someSound) / sound, "a click");
  same(await spinLoop(), (fullLoop * someSound) / sound, "the spin loop");

  // At nothing a group is silent, and the other is not.
  await game.tapThrough(...open);
  assert.equal(await slide("SoundSlider", -600), 0);
  from = game.sounds.length;
  await game.tapThrough(...close);
  assert.deepEqual(clicks(from), []);
  assert.equal(await spinLoop(), 0);
  same((await heardNow(game)).music, (fullMusic * someMusic) / music, "the music with the sound at nothing");
  await game.tapThrough(...open);
  assert.equal(await slide("MusicSlider", -600), 0);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await slide("SoundSlider", 30);
  from = game.sounds.length;
  await game.tapThrough(...close);
  assert.ok(clicks(from)[0]?.volume > 0, "the sound is back");
  assert.equal((await heardNow(game)).music ?? 0, 0);

  await game.focus(false);
  await game.tapThrough(...open);
  const level = await slide("MusicSlider", 20);
  same((await heardNow(game)).music ?? 0, liftsMute ? (fullMusic * level) / music : 0, "the music in the background");
  await game.focus(true);
  same((await heardNow(game)).music, (fullMusic * level) / music, "the music in front again");
}

/**
 * Plays into a feature that covers the slot's own exit (`offer` taps into it once the outcome lands), and checks that
 * it has a way out of its own: it asks first, "No" goes back to the feature and "Yes" leaves the game.
 */
export async function checkFeatureExit(game, { outcome, offer, screen, exit, slotExit = "GameExit_Button" }) {
  await spin(game, outcome);
  if (offer) {
    await game.untilTappable(offer, { within: 15 });
    await game.tap(offer);
  }
  await game.untilVisible(screen, { within: 15 });
  assert.equal(await game.tappable(slotExit), false, "the feature covers the slot's exit");
  await game.tap(`${screen}/${exit}`);
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/No");
  assert.equal(await game.visible(screen), true);
  await game.tap(`${screen}/${exit}`);
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
}

/** Fails unless each of the `logged` lines stands in `lines` after the one before it. */
export function checkInOrder(lines, logged) {
  let at = -1;
  for (const line of logged) {
    const next = lines.indexOf(line, at + 1);
    assert.ok(next > at, `no "${line}" after line ${at}`);
    at = next;
  }
}

/**
 * Leaves the game through `exit` and its quit popup, and checks the log of the way out: the `logged` lines in their
 * order, and none of the `unlogged` ones.
 */
export async function checkExitLog(game, { exit = "GameExit_Button", logged = [], unlogged = [] }) {
  await game.tapThrough(exit, "QuitPopup/Yes");
  await game.untilLeft();
  const lines = game.log.map(({ text }) => text);
  checkInOrder(lines, logged);
  for (const line of unlogged) assert.equal(lines.includes(line), false, line);
}

/** Opening the link logs `lines` one right after the other; each init's text is logged behind `init`. */
export function checkOpeningLog(game, { lines, init }) {
  const texts = game.log.map(({ text }) => text);
  const at = texts.indexOf(lines[0]);
  assert.deepEqual(texts.slice(at, at + lines.length), lines, `at ${at}`);
  const inits = texts.filter((text) => text.includes('"initData"'));
  assert.ok(inits.length > 0 && inits.every((text) => text.startsWith(`${init}{`)), inits.join("\n"));
}

/** A pick bonus and the card gamble each have a way out of their own, checked on a fresh game each. */
export async function checkBonusAndGambleExits(start, { outcome, screen }) {
  await checkFeatureExit(await start(), { outcome, screen, exit: "GameExitBonus_Button" });
  await checkFeatureExit(await start(), {
    outcome: "gamble won",
    offer: "Gamble",
    screen: "CardGamble/GambleGame",
    exit: "GameExitGamble_Button",
  });
}

/**
 * Opens the paytable while auto spin plays into a big win: the win shows over the paytable, and the quit popup, which
 * the back key opened first, stays over both; once the win is gone the paytable is still open.
 */
export async function checkWinOverPaytable(
  game,
  {
    startAutoSpin = () => game.tap("AutoSpin"),
    openPaytable = ["MenuOpen", "Menu/Paytable"],
    skip = "WinPopup/Skip",
    closePaytable = "PaytablePopup/Close",
  } = {},
) {
  game.server.force("big win");
  await startAutoSpin();
  await game.tapThrough(...openPaytable);
  await game.back();
  assert.equal(await game.tappable("QuitPopup/No"), true);
  await game.untilVisible(skip, { within: 20 });
  assert.equal(await game.tappable("QuitPopup/No"), true, "the quit popup stays on top");
  await game.tap("QuitPopup/No");
  assert.equal(await game.tappable(skip), true, "the win shows over the paytable");
  await game.tap(skip);
  assert.equal(await game.tappable(closePaytable), true, "the paytable is still open under it");
  await game.tap(closePaytable);
  await game.untilTappable("AutoSpinStop", { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();
}

/**
 * A player's `assist` that marks each moment's height once, for the contact sheet: `moments` maps a name to
 * `[isShowing(game), seconds]`, the moment pictured once it has shown for so long.
 */
export function pictureMoments(moments) {
  const pictured = new Set();
  const seen = new Map();
  return async (game) => {
    for (const [moment, [isShowing, after]] of Object.entries(moments)) {
      if (pictured.has(moment) || !(await isShowing(game))) continue;
      if (!seen.has(moment)) seen.set(moment, game.time);
      if (game.time - seen.get(moment) < after) continue;
      pictured.add(moment);
      await game.atHeight();
    }
  };
}

/**
 * Whether a run of free spins is in play: the free-spin `board` shows, and neither the award, a win popup nor any of
 * `covers` stands over the reels. A moment for a player's `assist`.
 */
export function freeSpinsInPlay({ board = "FreeSpinBoard", covers = [] } = {}) {
  const over = ["FreeSpinPopup", "WinPopup", ...covers];
  return async (game) => {
    if (!(await game.visible(board))) return false;
    for (const cover of over) if (await game.visible(cover)) return false;
    return true;
  };
}

/**
 * A player's `playRound` that takes the win of a gamble's outcome to the gamble: it opens the `table` at the `offer`,
 * makes the `pick`, marks the height once the `revealed` node shows (a label once its text `tells` the outcome, by
 * default once it has one), and collects a won stake, until the table has closed. Where the collect leaves the balance
 * as it stood (`settles` off), the player spins once more to see it. Other rounds are plain spins.
 */
export function gamblingRound({
  outcomes = ["gamble won", "gamble lost"],
  offer = "Gamble",
  table = "GambleGame/Table",
  pick = "Cards/Player/Card1/Pick",
  revealed = "Outcome",
  tells = (text) => text !== "",
  collect = "GambleEnd/Collect",
  settles = true,
} = {}) {
  const isRevealed = async (game) =>
    (await game.visible(`${table}/${revealed}`)) && tells((await game.node(`${table}/${revealed}`)).text);
  return async (game, outcome) => {
    await lineSlotPlayer.playRound(game);
    if (!outcomes.includes(outcome)) return;
    await game.rest();
    await game.untilTappable(offer, { within: 15 });
    await game.tap(offer);
    await game.tapThrough(`${table}/${pick}`);
    await game.until(() => isRevealed(game), { within: 10 });
    await game.step(1);
    await game.atHeight();
    const collecting = `${table}/${collect}`;
    await game.until(async () => !(await game.visible(table)) || (await game.tappable(collecting)), { within: 10 });
    if (await game.tappable(collecting)) await game.tap(collecting);
    await game.untilHidden(table, { within: 10 });
    if (settles) await game.until(async () => (await game.shownBalance()) === game.server.balance, { within: 10 });
    else await game.play();
  };
}

/**
 * A player's `assist` that picks the items of a pick bonus in turn (`places`, each with its `Pick`) and pictures the
 * bonus in play, for the contact sheet: after each pick it marks the bonus at its height as the answer shows, and
 * again once it has shown for `seconds`, before the next pick, while the bonus's closing `panel` is not up. The last
 * mark, the nearest to the end of the bonus, is the one kept. Items that stay closed keep their tap areas, so the
 * picks are no `prompts`.
 */
export function picturePicks(places, panel, seconds = 1) {
  const marks = [0.3, seconds];
  let shown = 0;
  let since = 0;
  let marked = marks.length;
  return async (game) => {
    let answers = 0;
    for (const place of places) if (await game.visible(`${place}/Text`)) answers++;
    // An answer that has been put away only lowers the count.
    if (answers > shown) [since, marked] = [game.time, 0];
    shown = answers;
    while (marked < marks.length && game.time - since >= marks[marked]) {
      marked++;
      if (!(await game.visible(panel))) await game.atHeight();
    }
    if (marked < marks.length) return;
    for (const place of places) if (await game.tappable(`${place}/Pick`)) return game.tap(`${place}/Pick`);
  };
}

/** Taps the middle of each button, each of which must show live, and fails unless the open gamble still stands. */
export async function tapBesideGamble(game, buttons, phase) {
  for (const button of buttons) {
    assert.equal((await game.node(button)).interactable, true, `${button} shows live while ${phase}`);
    const { x, y, width, height } = (await game.node(button)).box;
    await game.tap({ x: x + width / 2, y: y + height / 2 });
    assert.equal(await game.visible("GambleGame"), true, `${button} while ${phase}`);
  }
}

/**
 * A pick bonus whose first pick has paid, on the server's balance, and whose second pick's request cuts the link: behind
 * the disconnection popup the balance is the server's, with the paid pick in it, and its button leaves the game.
 * `pick(index)` taps the item of that index once it can be taken, and waits until it has opened when `opens`.
 */
export async function checkLostInPick(game, pick) {
  await pick(0, { opens: true });
  const held = game.server.balance;
  game.server.fault("BONUS", { drop: true, times: 1 });
  await pick(1, { opens: false });
  await game.untilVisible("DisconnectPopup", { within: 40 });
  await game.step(1);
  near(await game.shownBalance(), held, 0.0005);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/** The readouts of the slot amounts check (`checkAmounts` of kit/slot_client) on a line slot's controls. */
export const amountReadouts = { balance: "Balance/Value", balancePrefix: "", win: "Win/Value", portraitWin: "" };

/**
 * The last figure that the win popup's `amount` shows for a round of `outcome` that `paying(win)` edits to that win,
 * to the popup's close; no label may run out of its box meanwhile.
 */
export async function popupAmountOf(game, win, { outcome, paying, amount = "WinPopup/Amount" }) {
  game.server.fault("SPIN", { edit: paying(win), times: 1 });
  await spin(game, outcome);
  await game.untilVisible(amount, { within: 20, every: 0.1 });
  let shown;
  while (await game.visible(amount)) {
    shown = await game.text(amount);
    assert.deepEqual(await game.overflows(), [], `a popup's ${shown}`);
    await game.step(0.1);
  }
  await game.rest();
  return shown;
}

/**
 * After a win of `round`, the offered gamble button swells and sinks; at its widest it keeps a little room from every
 * line button and from the bar's buttons, in each window on its side of the screen.
 */
export async function checkSwellingGambleClear(game, round = "one line") {
  await game.play(round);
  const [buttons] = await game.tree("LineButtons");
  const lineButtons = buttons.children.map(({ name }) => name);
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(game, ["Gamble"], [...lineButtons, "MenuOpen", "Turbo", "AutoSpin", "Spin"], windows, {
    gap: 2,
    watch: 2.1,
  });
}

/** The card gamble's table, opened after a win of `round`, hides the whole reel frame beneath it. */
export async function checkGambleTableOverFrame(game, round = "one line") {
  await game.play(round);
  await game.tap("Gamble");
  await game.untilVisible("GambleGame/Table", { within: 5 });
  await game.step(1);
  const { box: table } = await game.node("GambleGame/Table");
  const { box: frame } = await game.node("Reels/Frame");
  assert.ok(inside(frame, table), `the frame ${JSON.stringify(frame)} shows past the table ${JSON.stringify(table)}`);
}

/**
 * Popups that open by themselves and put nothing away: the link's popups open over the open paytable (or the `panel`
 * that `open` opens), and the disconnection popup over the low balance that `short`, a game started short of the
 * bet, shows at a spin.
 */
export async function checkNothingGivesWay(
  game,
  short,
  { open = ["MenuOpen", "Menu/Paytable"], panel = "PaytablePopup", lostWithin = 16 } = {},
) {
  await game.tapThrough(...open);
  await game.untilVisible(panel);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.ok(await game.visible(panel), "the reconnection popup puts the panel away");
  await game.untilVisible("DisconnectPopup", { within: lostWithin });
  assert.ok(await game.visible(panel), "the disconnection popup puts the panel away");

  if (!(await short.visible("LowBalancePopup"))) await short.tap("Spin");
  await short.untilVisible("LowBalancePopup", { within: 2 });
  short.server.drop();
  await short.untilVisible("DisconnectPopup", { within: 5 });
  assert.ok(await short.visible("LowBalancePopup"), "the disconnection popup puts the low balance away");
}

/** A slot without a menu: in every shape of window no menu shows, nothing stands off the screen, and each of its own
 * `buttons` can be tapped. */
export async function checkButtonsInPlaceOfMenu(game, buttons) {
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(0.5);
    assert.equal(await game.visible("MenuOpen"), false, `${width}x${height}: a menu`);
    assert.deepEqual(await game.offscreen(), [], `${width}x${height}`);
    for (const button of buttons) assert.equal(await game.tappable(button), true, `${width}x${height}: ${button}`);
  }
}

/**
 * The server's ExitUser on a game that only drops its link: "Dispose my Socket", no popup and the spin still at hand;
 * then the pings go unanswered, the reconnection popup warns and the disconnection popup comes within `lostWithin`
 * seconds of it, and its OK leaves.
 */
export async function checkExitUserDropsLink(game, { lostWithin }) {
  const from = game.log.length;
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(1);
  assert.ok(game.log.slice(from).some(({ text }) => text === "Dispose my Socket"));
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.tappable("Spin"), true);
  await game.untilVisible("ReconnectPopup", { within: 8 });
  await game.untilVisible("DisconnectPopup", { within: lostWithin });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  game.takeFaults();
}

/**
 * The server's notices logged word for word ("internalError", "alert", "AnotherDevice"), another device's popup shown,
 * and a socket error of "Session expired" logged, then handled and logged as the disconnect, losing the link.
 */
export async function checkNoticesAndExpiredSession(game) {
  const said = (from) => game.log.slice(from).map(({ level, text }) => `${level}:${text}`);
  let from = game.log.length;
  game.server.push("internalError", "boom");
  game.server.push("alert", "careful");
  game.server.push("AnotherDevice", "elsewhere");
  await game.step(0.2);
  assert.deepEqual(said(from), [
    "info:Received error with data: boom",
    "info:Received alert with data: careful",
    "info:Received Device Error with data: elsewhere",
  ]);
  assert.equal(await game.visible("AnotherDevicePopup"), true);

  from = game.log.length;
  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup");
  assert.deepEqual(said(from), [
    "error:[ERROR] Socket error: Session expired",
    "warning:Session expired detected",
    "warning:⚠️ Disconnected from server.",
  ]);
  game.takeFaults();
}

/** Reels stopped together by turbo each land to their own stop sound, `reels` of them. */
export async function checkStopSoundEveryReel(game, { reels = 5 } = {}) {
  await game.tap("Turbo");
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.rest();
  });
  assert.equal(clips.filter((clip) => clip === "stop").length, reels);
}

/** A big win opens over the popups' dark backdrop, which dims the game behind its card. */
export async function checkBigWinDimsBehind(game) {
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { winAmount: 25, wins: [] }),
    times: 1,
  });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  const { color } = await game.node("WinPopup/Skip");
  assert.ok((await game.visible("WinPopup/Skip")) && parseInt(color.slice(7, 9), 16) > 80, color);
  await game.rest();
}
