import { closesHeldUnderLostLink } from "../../../kit/line_slot/scenarios.mjs";
import {
  checkLinkLog,
  clipsOf,
  checkNoticesLog,
  checkPopupButtons,
  checkTurnTimes,
  checkWayOutLog,
  isPlaying,
  litCells,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  tripAway,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, EDGE_WINDOWS, launch, test } from "../../../tests/support/game.mjs";
import { LANDSCAPE, PORTRAIT } from "../../../tests/support/Client.mjs";
import { checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";

const start = (t) => launch(t, "SL_MIVA", { before: (server) => (server.balance = 1000) });

/** The entries of the pay table that are lit. */
async function litEntries(game) {
  const lit = [];
  for (let entry = 0; entry < 13; entry++) if (await game.visible(`PayTable/Rows/Entry${entry}/Light`)) lit.push(entry);
  return lit;
}

test("a spin sends every key of its payload; each winning row lights the entries of its combination", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  for (const [outcome, lit] of [
    ["three alike", [4]],
    ["a pair", [10, 11, 12]],
    ["an animal in the middle", [10, 11, 12]],
    ["loss", []],
    ["two rows", [4, 10, 11, 12]],
  ]) {
    await spin(game, outcome);
    await game.rest();
    assert.deepEqual(await litEntries(game), lit, outcome);
  }
  assert.equal(sentTexts(game)[0], '{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}');
  await game.checkBalance();
});

test("the pay table shows each pay at the bet, the mixed rows' amount in the last of their entries alone", async (t) => {
  const game = await start(t);
  // Entries 10 to 12 are the mixed rows: a pair, an animal in the middle, any mix.
  const pays = async () =>
    [0, 4, 9, 10, 11, 12].map(async (entry) => game.text(`PayTable/Rows/Entry${entry}/Pay/Value`));
  assert.deepEqual(await Promise.all(await pays()), ["0.500", "1.200", "25.000", "", "", "0.200"]);
  await game.tap("BetPlus");
  assert.deepEqual(await Promise.all(await pays()), ["1.000", "2.400", "50.000", "", "", "0.400"]);

  // A later init refreshes the paytable popup alone; the table beside the reels shows its pays at the next bet change.
  await pushInitAgain(game, (init) => {
    for (const symbol of init.uiData.paylines.symbols) symbol.payout *= 2;
    init.features.anyPayout *= 2;
  });
  assert.deepEqual(await Promise.all(await pays()), ["1.000", "2.400", "50.000", "", "", "0.400"]);
  await game.tap("Paytable_Button");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays0/Text"), "10x");
  await game.tap("PaytablePopup/Close");
  await game.tap("BetMinus");
  assert.deepEqual(await Promise.all(await pays()), ["1.000", "2.400", "50.000", "", "", "0.400"]);
  await game.tap("BetPlus");
  assert.deepEqual(await Promise.all(await pays()), ["2.000", "4.800", "100.000", "", "", "0.800"]);
});

/** The height of a reel's strip: 0 at rest. */
const stripAt = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y;
/** Seconds until the reel jumps above its rest to land. */
const untilLanding = (game, reel) => game.timeUntil(async () => (await stripAt(game, reel)) > 0);

test("the reels turn together, and each lands from 200 above in 0.3 s, 0.2 s apart", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("loss");
  await game.tap("Spin");
  await game.until(() => server.requests.length === 1);
  const asked = game.time;
  await game.frames(3);
  const heights = [await stripAt(game, 0), await stripAt(game, 1), await stripAt(game, 2)];
  assert.ok(heights[0] < 0, "the first reel turns");
  assert.ok(await game.visible("spinButtonAnim"), "the ring turns while the controls are locked");
  for (const height of heights) near(height, heights[0], 1);
  await untilLanding(game, 0);
  near(game.time - asked, 0.5, 0.05);
  const jump = await stripAt(game, 0);
  assert.ok(jump > 150 && jump <= 200, `the landing starts at ${jump}`);
  near(await game.timeUntil(async () => (await stripAt(game, 0)) === 0), 0.3, 0.03);
  near(await untilLanding(game, 2), 0.1, 0.03);
  assert.ok((await stripAt(game, 1)) > 0, "the middle reel is still landing");
  await game.rest();
  assert.deepEqual([await stripAt(game, 0), await stripAt(game, 1), await stripAt(game, 2)], [0, 0, 0]);
  await game.frames(1);
  assert.equal(await game.visible("spinButtonAnim"), false);

  // Stop before the answer: 0.1 s after it the reels land a frame apart. Turbo: 0.1 s after it, 0.2 s apart.
  server.force("loss");
  server.fault("SPIN", { delay: 400, times: 1 });
  await game.tap("Spin");
  await game.tap("Stop");
  await game.until(() => server.requests.length === 2);
  near(await untilLanding(game, 0), 0.5, 0.05);
  near(await untilLanding(game, 2), 2 / 60, 0.02);
  await game.rest();
  await game.tap("Turbo");
  server.force("loss");
  await game.tap("Spin");
  await game.until(() => server.requests.length === 3);
  assert.equal(await game.visible("Stop"), false);
  near(await untilLanding(game, 0), 0.1, 0.04);
  near(await untilLanding(game, 1), 0.2, 0.04);
  await game.rest();
  await game.checkBalance();
});

test("a tap spins once, a hold of 2 s starts auto spin, and the tap after it spins again", async (t) => {
  const game = await start(t);
  const { server } = game;
  await game.hold("Spin", 1.9);
  await game.rest();
  assert.equal(server.requests.length, 1);
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.hold("Spin", 2);
  await game.until(() => server.requests.length === 3, { within: 20 });
  assert.ok(await game.visible("AutoSpinStop"));
  await game.tap("AutoSpinStop");
  await game.rest();
  const asked = server.requests.length;
  await game.tap("Spin");
  await game.rest();
  assert.equal(server.requests.length, asked + 1);
});

test("auto spin asks again 2.4 s after a loss's request and 4.2 s after a win's", async (t) => {
  const game = await start(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("loss");
  await game.hold("Spin", 2);
  await game.until(() => spins() === 1, { within: 5 });
  // The hold of 0.5 s, three stops 0.2 s apart and the last landing in 0.3 s, then the pause of 1.2 s after a loss;
  // a win's rows sparkle 0.8 s first, and its pause is 2.2 s.
  game.server.force("a pair");
  near(await game.timeUntil(() => spins() === 2, { within: 10 }), 2.4, 0.05);
  game.server.force("loss");
  near(await game.timeUntil(() => spins() === 3, { within: 10 }), 4.2, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
  await game.checkBalance();
});

test("stopping auto spin clicks once, and so does a spin refused for the balance with auto spin off", async (t) => {
  const game = await launch(t, "SL_MIVA", { before: (server) => (server.balance = 0) });
  const clicks = async (play) => {
    const before = game.sounds.length;
    await play();
    await game.step(1.5);
    return game.sounds.slice(before).filter(({ clip }) => clip === "click").length;
  };
  await game.tap("LowBalancePopup/Ok");
  await game.rest();
  // The low-balance popup opens again with the click of its close and its own, and auto spin clicks as it is stopped,
  // though it was off.
  assert.equal(await clicks(() => game.tap("Spin")), 3, "the refused spin");
  assert.equal(game.server.requests.length, 0);
  await game.tap("LowBalancePopup/Ok");
  game.server.balance = 1000;
  game.server.syncBalance(1000);
  await game.rest();
  await game.hold("Spin", 2);
  await game.untilVisible("AutoSpinStop", { within: 5 });
  assert.equal(await clicks(() => game.tap("AutoSpinStop")), 1, "the stop button");
  await game.rest();
});

test("no menu: the pay table and the settings open from their own buttons, the first with one click", async (t) => {
  const game = await start(t);
  await checkPopupButtons(game, [["Paytable_Button", "PaytablePopup"]]);
  // The pay table, opened last, closes again with its click as the settings open.
  assert.deepEqual(await clipsOf(game, () => game.tap("Settings_Button")), ["click", "click"]);
  assert.equal(await game.visible("SettingsPopup"), true);
});

test("every opening after the first is heard twice, as the popup opened last closes again before the click of its own", async (t) => {
  const game = await start(t);
  const clicks = async (play) => (await clipsOf(game, play)).filter((clip) => clip === "click").length;
  assert.equal(await clicks(() => game.tap("Paytable_Button")), 1, "the first opening");
  assert.equal(await clicks(() => game.tap("PaytablePopup/Close")), 1, "its close");
  assert.equal(await clicks(() => game.tap("Settings_Button")), 2, "an opening with nothing up");
  assert.equal(await clicks(() => game.tap("SettingsPopup/About")), 2, "an opening over another");
  await game.tap("AboutPopup/Close");
  game.server.syncBalance(0.01);
  assert.equal(await clicks(() => game.untilVisible("LowBalancePopup", { within: 1 })), 2, "the low balance");
  game.server.syncBalance(0.005);
  assert.equal(await clicks(() => game.step(0.3)), 2, "the low balance opened again while it shows");
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("the pay table turns over two pages, round at either end, and opens again at the page last shown", async (t) => {
  const game = await start(t);
  const shown = async () => [await game.visible("PaytablePopup/Pays"), await game.visible("PaytablePopup/Rules")];
  await game.tap("Paytable_Button");
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(await shown(), [true, false], "the multipliers first");
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Next"), { audible: true }), ["click"]);
  assert.deepEqual(await shown(), [false, true], "then the cowbell's and the cable car's rules");
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await shown(), [true, false], "round from the last page to the first");
  await game.tap("PaytablePopup/Previous");
  assert.deepEqual(await shown(), [false, true], "and from the first to the last");
  await game.tap("PaytablePopup/Close");
  await game.untilHidden("PaytablePopup");
  await game.tap("Paytable_Button");
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(await shown(), [false, true], "it opens at the page last shown");
});

test("the pay table's rules page tells the cowbell's and the cable car's descriptions, the pays their multipliers", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols[9].description = "ninth entry's words";
    symbols[10].description = "tenth entry's words";
    symbols[3].payout = 37;
  });
  await game.tap("Paytable_Button");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Pays3/Text"), "37x");
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(
    [
      await game.text("PaytablePopup/Rules/AboutCowbell/Text"),
      await game.text("PaytablePopup/Rules/AboutCableCar/Text"),
    ],
    ["ninth entry's words", "tenth entry's words"],
  );
});

test("the music and sound switches click as they turn; with the sound off the music's clicks unheard", async (t) => {
  const game = await start(t);
  await game.tap("Settings_Button");
  await game.untilVisible("SettingsPopup");
  const heard = (play) => clipsOf(game, play, { audible: true });
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Music")), ["click"], "music off");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Music")), ["click"], "music on");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Sound")), ["click"], "sound off");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Music")), [], "music with the sound off");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Sound")), ["click"], "sound on");
});

test("the about popup takes the settings' place as it opens, and its close goes back to the reels", async (t) => {
  const game = await start(t);
  await game.tap("Settings_Button");
  await game.untilVisible("SettingsPopup");
  // The settings close with their click and the about popup opens with its own.
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/About")), ["click", "click"]);
  assert.deepEqual(
    [await game.visible("AboutPopup"), await game.visible("SettingsPopup"), await game.visible("Popups/Backdrop")],
    [true, false, true],
  );
  await game.tap("AboutPopup/Close");
  assert.deepEqual(
    [await game.visible("AboutPopup"), await game.visible("SettingsPopup"), await game.visible("Popups/Backdrop")],
    [false, false, false],
  );
  assert.ok(await game.tappable("Spin"));
});

test("turbo flickers while on, and rests on its picture when off", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await game.step(0.3);
  assert.ok((await game.node("Turbo/Icon")).frame >= 0, "the turbo animation plays");
  await game.tap("Turbo");
  const icon = await game.node("Turbo/Icon");
  assert.equal(icon.frame, -1);
  assert.equal(icon.sprite, "icon/zap");
});

test("a winning goat plays a frame every 1/24 s, and the other symbols every 1.5/24 s", async (t) => {
  const game = await start(t);
  const frame = (reel, row) => game.node(`Window/Reel${reel}/Cell${row}/Symbol`).then(({ frame }) => frame);
  for (const [row, frames] of [
    [4, 8],
    [6, 12],
  ]) {
    game.server.force("three alike", {
      grid: [
        [0, 1, 2],
        [row, row, row],
        [2, 0, 1],
      ],
    });
    await game.tap("Spin");
    await game.untilVisible("Sparkle1", { within: 10 });
    await game.until(async () => (await frame(0, 1)) > 0, { within: 10 });
    const from = await frame(0, 1);
    await game.step(0.5);
    near(((await frame(0, 1)) - from + 24) % 24, frames, 1);
    await game.rest();
  }
});

test("a row sparkles for 0.8 s before its entry lights; the next spin puts out the light and the win's glow", async (t) => {
  const game = await start(t);
  await spin(game, "three alike");
  await game.untilVisible("Sparkle1");
  assert.deepEqual(await litEntries(game), []);
  near(await timeToHide(game, "Sparkle1"), 0.8, 0.1);
  assert.deepEqual(await litEntries(game), [4]);
  await game.frames(2);
  assert.ok(await game.visible("TotalWinAnim"), "the win glows");
  await game.rest();
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.visible("TotalWinAnim"), false);
  assert.deepEqual(await litEntries(game), [], "the last win's entries go out as the next spin starts");
});

test("free spins: the night falls, and an award of ten with three left tells of seven for 2 s", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("free spins");
  for (let spin = 0; spin < 6; spin++) server.force("loss");
  server.force("ten free spins in all");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "10 Free spins awarded.");
  assert.ok(await game.visible("FP_startObject"), "the run's start picture shows with its first award");
  near(await timeToHide(game, "FP_startObject"), 2, 0.1);
  await game.until(() => server.requests.length === 2, { within: 10 });
  assert.equal((await game.node("Scenery")).sprite, "backdrop-night");
  await game.until(() => server.requests.length === 8, { within: 60 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Card/Message"), "7 Free spins awarded.");
  assert.equal(await game.visible("FP_startObject"), false);
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.1);
  const counts = game.log.map(({ text }) => text).filter((text) => /^(ExtraSpins|Total Spins): /.test(text));
  assert.deepEqual(counts, ["ExtraSpins: 10", "Total Spins: 10", "ExtraSpins: 7", "Total Spins: 10"]);
  await game.rest({ within: 200 });
  assert.equal(server.requests.length, 18);
  assert.equal((await game.node("Scenery")).sprite, "backdrop");
  await game.checkBalance();
});

test("wins from 5, 10 and 15 total bets open their tiers, count up in 3 s and close at 6 s", async (t) => {
  const game = await start(t);
  const amountText = () => game.text("WinPopup/Card/Plate/Amount");
  // The total bet is 0.1 on each of the three rows.
  for (const [amount, tier] of [
    [1.497, null],
    [1.5, "big"],
    [3, "huge"],
    [4.5, "mega"],
  ]) {
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { currentWinning: amount, winnings: [] }),
      times: 1,
    });
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, `tier/${tier}`);
    await game.step(1.5);
    assert.ok(Number(await amountText()) < amount);
    await game.step(1.6);
    assert.equal(await amountText(), amount.toFixed(3));
    near(await timeToHide(game, "WinPopup"), 2.9, 0.15);
    await game.rest();
  }
});

test("65 s suspended without focus: on return the link is gone", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.minimize(true);
  await game.step(65);
  await game.minimize(false);
  await game.focus(true);
  await game.untilVisible("DisconnectPopup", { within: 2 });
});

test("the win's sound stops when the game comes back to the front, not while a spin has yet to show its rows", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
  const trip = async () => (
    await game.focus(false),
    await game.frames(1),
    await game.focus(true),
    await game.frames(1)
  );
  await spin(game, "three alike");
  await game.until(() => heard("win"), { within: 5 });
  await game.step(0.2);
  assert.ok(await heard("win"), "the win's sound lasts");
  await trip();
  assert.equal(await heard("win"), false);
  await game.rest();

  // Away while the reels land, the landing sounds on.
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => heard("stop"), { within: 5 });
  await trip();
  assert.ok(await heard("stop"));
  await game.rest();
});

test("a return from a pause stops the win's sound too; a trip that the focus and the pause both report ends once", async (t) => {
  const game = await start(t);
  await spin(game, "three alike");
  await game.until(() => isPlaying(game, "win"), { within: 5 });
  await tripAway(game, "pause");
  assert.equal(await isPlaying(game, "win"), false, "after the pause");
  await game.rest();

  // Away both ways while the reels turn: the pause's end is the return, and the focus that comes back after the rows
  // have shown belongs to the same trip.
  await spin(game, "three alike");
  await game.focus(false);
  await game.minimize(true);
  await game.frames(1);
  await game.minimize(false);
  await game.until(() => isPlaying(game, "win"), { within: 5 });
  await game.focus(true);
  await game.frames(1);
  assert.ok(await isPlaying(game, "win"), "after the focus");
  await game.rest();
});

test("the way out logs each press: the exit, then the quit popup's no, cross and yes", async (t) => {
  await checkWayOutLog(await start(t));
});

test("a sign-in elsewhere goes unheard", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.step(2);
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  assert.ok(await game.isInGame());
});

test("a low balance while the pay table is open takes its place", async (t) => {
  const game = await start(t);
  await game.tap("Paytable_Button");
  await game.untilVisible("PaytablePopup");
  game.server.syncBalance(0.1);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.equal(await game.visible("PaytablePopup"), false);
});

test("the back key's quit popup takes the place of the pay table or the settings, and no goes back to the game", async (t) => {
  const game = await start(t);
  for (const [opener, popup] of [
    ["Paytable_Button", "PaytablePopup"],
    ["Settings_Button", "SettingsPopup"],
  ]) {
    await game.tap(opener);
    await game.untilVisible(popup);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.equal(await game.visible(popup), false, `${popup} under the quit popup`);
    await game.tap("QuitPopup/No");
    await game.untilHidden("QuitPopup", { within: 2 });
    assert.equal(await game.visible(popup), false, `${popup} after no`);
    assert.ok(await game.tappable("Spin"), "the game is in reach");
    await game.step(0.5);
  }
});

test("a big win in auto spin takes the pay table's place, which stays closed after it", async (t) => {
  const game = await start(t);
  game.server.force("big win");
  await game.hold("Spin", 2.1);
  await game.tap("Paytable_Button");
  await game.untilVisible("WinPopup", { within: 20 });
  assert.equal(await game.visible("PaytablePopup"), false);
  await game.tap("WinPopup/Skip");
  await game.untilTappable("AutoSpinStop", { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.visible("PaytablePopup"), false);
});

test("a jackpot row animates all nine cells and opens the jackpot's popup alone", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  assert.equal((await litCells(game, { reels: 3 })).length, 9);
  await game.untilHidden("WinPopup", { within: 8 });
  await game.step(0.5);
  assert.equal(await game.visible("WinPopup"), false);
});

test("free spins in auto spin: auto spin resumes after the run; stopped, a later run ends without it", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).length;
  game.server.force("loss");
  await game.hold("Spin", 2);
  await game.until(() => spins() >= 1, { within: 5 });
  game.server.force("free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  const balance = await game.balanceText();
  await game.step(3);
  assert.equal(await game.balanceText(), balance, "free spins debit nothing");
  await game.untilHidden("FreeSpinBoard", { within: 120 });
  const after = spins();
  await game.until(() => spins() > after, { within: 5 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  await game.untilHidden("FreeSpinBoard", { within: 120 });
  await game.rest();
  const done = spins();
  await game.step(4);
  assert.equal(spins(), done);
  await game.checkBalance();
});

test("a size from the host turns the layout 0.2 s later, in 0.2 s; an empty one passes unheard, a bad one is warned of", async (t) => {
  const game = await start(t);
  await checkTurnTimes(game, { wait: 0.2, seconds: 0.2 });
  const warnings = () => game.log.filter(({ text }) => text.includes("Invalid format")).length;
  for (const [text, warned] of [
    ["", 0],
    ["1080,0", 1],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    assert.deepEqual([warnings(), (await game.node("OC/Stage")).rotation], [warned, 0], `after "${text}"`);
  }
  // A size that comes while another waits takes its place: the upright one never turns the layout.
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  for (let frame = 0; frame < 30; frame++) {
    assert.equal((await game.node("OC/Stage")).rotation, 0, `frame ${frame}`);
    await game.frames(1);
  }
});

test("a hand-off in its JSON form is logged without its text", async (t) => {
  const game = await start(t);
  const handOff = { cookie: await game.server.launchToken("SL_MIVA"), socketURL: game.server.url };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(1);
  assert.ok(game.log.some(({ text }) => text === "[SocketIOManager] Received authentication data."));
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
});

test("the link logs its namespace and each message once as read; no notice, sync, timeout or step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, []);
  await checkLinkLog(game, {
    told: ["nameSpace: playground", "{init}"],
    untold: [
      "ReceiveAuthToken called",
      "Setup socket manager",
      "Received some_event",
      "Balance Sync",
      "Background timeout",
      "Closing Socket",
      "Waiting for socket to close",
      "Socket Closed",
    ],
  });
});

test("each row of the pays keeps its pictures clear of its figure, in a landscape and a portrait window", async (t) => {
  const game = await start(t);
  const crowded = [];
  for (const [width, height] of [[1280, 720], LANDSCAPE, PORTRAIT]) {
    await game.resize(width, height);
    await game.step(2);
    for (let entry = 0; entry < 13; entry++) {
      const row = `PayTable/Rows/Entry${entry}`;
      const figure = (await game.node(`${row}/Pay/Value`)).box;
      const pictures = await game.nodes(`${row}/Symbol`);
      // Turned a quarter in portrait: the row then runs down the window.
      const across = width > height ? ["x", "width"] : ["y", "height"];
      const [at, length] = across;
      const last = Math.max(...pictures.map(({ box }) => box[at] + box[length]));
      const gap = figure[at] - last;
      if (gap < (4 * Math.min(width, height)) / 720) crowded.push(`${row} in ${width}x${height}: ${gap.toFixed(1)} px`);
    }
  }
  assert.deepEqual(crowded, []);
});

test("the buttons of the top corners and the turbo stand clear of the pays, the title and the readouts", async (t) => {
  const game = await start(t);
  const BUTTONS = ["GameExit_Button", "Settings_Button", "Paytable_Button", "Turbo"];
  const BESIDE = ["PayTable", "Title", "Balance", "Win", "Rows"];
  const meet = (a, b) =>
    Math.min(a.x + a.width, b.x + b.width) > Math.max(a.x, b.x) &&
    Math.min(a.y + a.height, b.y + b.height) > Math.max(a.y, b.y);
  const faults = [];
  for (const [width, height] of [[1280, 720], [1280, 800], ...EDGE_WINDOWS, [1080, 2400]]) {
    await game.resize(width, height);
    await game.step(2);
    for (const button of BUTTONS) {
      const { box } = await game.node(button);
      for (const name of BESIDE)
        for (const other of await game.nodes(name))
          if (meet(box, other.box)) faults.push(`${button} on ${other.path} in ${width}x${height}`);
    }
  }
  assert.deepEqual(faults, []);
});

test("the win and free-spin popups open and close as the others do: after the first opening each is heard twice", async (t) => {
  const game = await start(t);
  const clicksUntil = async (condition) => {
    const from = game.sounds.length;
    await game.until(condition, { within: 10 });
    return game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  };
  const clicks = async (play) => (await clipsOf(game, play)).filter((clip) => clip === "click").length;
  game.server.force("big win");
  await game.tap("Spin");
  assert.equal(await clicksUntil(() => game.visible("WinPopup")), 1, "the win popup, the first popup opened");
  assert.equal(await clicksUntil(async () => !(await game.visible("WinPopup"))), 1, "its timed close");
  await game.rest();
  game.server.force("free spins");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await clicksUntil(() => game.visible("FreeSpinPopup")), 2, "the free-spin popup after the win popup");
  assert.equal(await clicksUntil(async () => !(await game.visible("FreeSpinPopup"))), 1, "its close");
  await game.rest({ within: 200 });
  assert.equal(await clicks(() => game.tap("Paytable_Button")), 2, "the pay table after the free-spin popup");
  await game.tap("PaytablePopup/Close");
  await game.step(0.5);
  game.server.force("big win");
  await game.tap("Spin");
  assert.equal(await clicksUntil(() => game.visible("WinPopup")), 2, "the win popup after the pay table");
  await game.rest();
  await game.checkBalance();
});

describe("a popup opened over a win or free-spin popup takes its place", () => {
  test("the quit popup hides the win popup, and the win's close at its time takes the quit popup away", async (t) => {
    const game = await start(t);
    game.server.force("big win");
    await game.tap("Spin");
    await game.untilVisible("WinPopup", { within: 10 });
    const opened = game.time;
    await game.step(1);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.equal(await game.visible("WinPopup"), false, "the win popup under the quit popup");
    const before = game.sounds.length;
    const due = opened + 6 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("QuitPopup")), { within: 6 }), due, 0.1);
    assert.equal(game.sounds.slice(before).filter(({ clip }) => clip === "click").length, 1, "one close, heard once");
    assert.equal(await game.visible("WinPopup"), false);
    await game.rest();
    assert.ok(await game.tappable("Spin"), "the round has gone on");
  });

  test("a no in the quit popup over the win popup goes back to the reels; the win's time still clicks", async (t) => {
    const game = await start(t);
    game.server.force("big win");
    await game.tap("Spin");
    await game.untilVisible("WinPopup", { within: 10 });
    const opened = game.time;
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    await game.tap("QuitPopup/No");
    await game.step(0.5);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("WinPopup")], [false, false]);
    const before = game.sounds.length;
    await game.step(opened + 6.2 - game.time);
    assert.equal(game.sounds.slice(before).filter(({ clip }) => clip === "click").length, 1, "the close at 6 s");
    await game.rest();
    assert.ok(await game.tappable("Spin"));
  });

  test("the quit popup hides the free-spin popup, whose close at 2 s takes it away as the run starts", async (t) => {
    const game = await start(t);
    game.server.force("free spins");
    for (let round = 0; round < 10; round++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    const opened = game.time;
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.equal(await game.visible("FreeSpinPopup"), false, "the free-spin popup under the quit popup");
    const due = opened + 2 - game.time;
    near(await game.timeUntil(async () => !(await game.visible("QuitPopup")), { within: 3 }), due, 0.1);
    await game.until(() => game.server.requests.length === 2, { within: 5 });
    await game.rest({ within: 200 });
    await game.checkBalance();
  });
});

test("the spin button's sound goes with its tap alone: auto spin's and the free spins' rounds play none", async (t) => {
  const game = await start(t);
  const spinSounds = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "spin").length;
  const asked = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  let from = game.sounds.length;
  game.server.force("free spins");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.rest({ within: 200 });
  assert.equal(asked(), 11);
  assert.equal(spinSounds(from), 1);
  from = game.sounds.length;
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Spin", 2.1);
  await game.until(() => asked() === 14, { within: 20 });
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(spinSounds(from), 0);
});

test("the moon stands whole and under nothing in every window", async (t) => {
  const game = await launch(t, "SL_MIVA");
  const windows = [[1280, 720], LANDSCAPE, [2400, 1080], [1024, 768], [1200, 1000]];
  await checkLandscapeSpotClear(game, { x: 1180, y: 580, size: 92 }, windows, { selector: "Scenery", piece: "moon" });
});

test("a low balance or the link's popup takes the place of the quit popup; the disconnection popup stays", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  game.server.syncBalance(0.1);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.equal(await game.visible("QuitPopup"), false, "the low balance opens over the quit popup");
  await game.tap("LowBalancePopup/Ok");
  await game.step(0.5);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.visible("QuitPopup"), false, "the reconnection popup opens over the quit popup");
  await game.untilVisible("DisconnectPopup", { within: 16 });
  await game.step(1);
  assert.ok(await game.visible("DisconnectPopup"));
});

test("free spins: the award waits 1 s, each spin of the run asks 2 s after a loss's request, and counts down from one less", async (t) => {
  const game = await start(t);
  const { server } = game;
  const spins = () => server.requests.filter(({ type }) => type === "SPIN").length;
  // An award on a board that pays nothing.
  server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { currentWinning: 0, winnings: [] }),
    times: 1,
  });
  server.force("free spins");
  await game.tap("Spin");
  await game.until(() => spins() === 1, { every: 0 });
  // The hold of 0.5 s, two stops 0.2 s apart and the last landing in 0.3 s, then a second before the award.
  near(await game.timeUntil(() => game.visible("FreeSpinPopup"), { within: 10 }), 0.5 + 0.7 + 1, 0.05);
  server.force("loss");
  await game.until(() => spins() === 2, { within: 10, every: 0 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "9", "the spin under way is off the count of ten");
  server.force("loss");
  // No hold in free spins: 0.1 s, then the stops and the last landing, then the pause of 1.2 s after a loss.
  near(await game.timeUntil(() => spins() === 3, { within: 10 }), 0.1 + 0.7 + 1.2, 0.05);
});

test("a bet stepped above the balance opens no low-balance popup", async (t) => {
  const game = await launch(t, "SL_MIVA", { before: (server) => (server.balance = 2) });
  await game.rest();
  for (let step = 0; step < 6; step++) {
    await game.tap("BetPlus");
    assert.equal(await game.visible("LowBalancePopup"), false, `step ${step}`);
  }
});

test("the free spins play their own music, and the usual music comes back after the run", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  const before = await music();
  assert.equal(before.length, 1, `${before}`);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  for (let spin = 0; spin < 12; spin++) game.server.force("loss");
  await game.step(0.5);
  const during = await music();
  assert.equal(during.length, 1, `${during}`);
  assert.notEqual(during[0], before[0]);
  await game.untilHidden("FreeSpinBoard", { within: 120 });
  await game.rest();
  assert.deepEqual(await music(), before);
});

describe("a win's label and coins, and the music switch in free spins", () => {
  test("a win shows its label, which swells to 1.5 in 1 s and back, and its coins ring 1 s; the next spin clears both", async (t) => {
    const game = await start(t);
    const coins = async () => (await game.playing()).some(({ clip }) => clip === "coins");
    await spin(game, "three alike");
    await game.until(coins, { within: 10 });
    const rang = game.time;
    assert.equal(await game.visible("TotalWinAnim"), true);
    const swell = [];
    let silent = null;
    for (let step = 0; step <= 20; step++, await game.step(0.1)) {
      swell.push((await game.node("Win/Value")).scale.x);
      if (silent === null && !(await coins())) silent = game.time;
    }
    near(silent - rang, 1, 0.12);
    near(Math.max(...swell), 1.5, 0.01);
    near(swell.indexOf(Math.max(...swell)) * 0.1, 1, 0.15);
    assert.ok(swell.at(-1) < 1.1, `back down to ${swell.at(-1)}`);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.deepEqual(
      [await game.text("Win/Value"), await game.visible("TotalWinAnim"), (await game.node("Win/Value")).scale.x],
      ["0.000", false, 1],
    );
    await game.rest();
  });

  test("the music switched off silences the free spins' music too", async (t) => {
    const game = await start(t);
    await game.tapThrough("Settings_Button", "SettingsPopup/Music", "SettingsPopup/Close");
    game.server.force("free spins");
    for (let spin = 0; spin < 12; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinBoard", { within: 20 });
    await game.step(0.5);
    const music = (await game.playing()).filter(({ loop }) => loop);
    assert.deepEqual(
      music.map(({ clip, volume }) => [clip, volume]),
      [["bonus-music", 0]],
    );
    await game.untilHidden("FreeSpinBoard", { within: 120 });
    await game.rest();
  });
});

describe("the round's show, its sounds and its popups", () => {
  test("skipping a win's popup closes it at once on the count reached, and the round goes on", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    const shown = Number(await game.text("WinPopup/Card/Plate/Amount"));
    await game.tap("WinPopup/Skip");
    assert.equal(await game.visible("WinPopup"), false);
    assert.ok(shown > 0 && shown < 2.5, `the count stood at ${shown}`);
    assert.ok(game.log.some(({ text }) => text === "Skip win called"));
    await game.rest();
    assert.ok(await game.tappable("Spin"));
  });

  test("two winning rows sparkle together; their entries and cells stay lit until the next spin starts", async (t) => {
    const game = await start(t);
    const sparkles = async () => [
      await game.visible("Sparkle0"),
      await game.visible("Sparkle1"),
      await game.visible("Sparkle2"),
    ];
    await spin(game, "two rows");
    await game.untilVisible("Sparkle0", { within: 5 });
    assert.deepEqual(await sparkles(), [true, true, false]);
    await game.rest();
    assert.deepEqual(await sparkles(), [false, false, false]);
    assert.deepEqual(await litEntries(game), [4, 10, 11, 12]);
    assert.equal((await litCells(game, { reels: 3 })).length, 6);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual(await litEntries(game), []);
    assert.equal((await litCells(game, { reels: 3 })).length, 0);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
    assert.equal(await game.visible("TotalWinAnim"), false, "a loss shows no win");
  });

  test("each reel sounds as it lands; a win then rings its fanfare, a jackpot its own, and the coins twice", async (t) => {
    const game = await start(t);
    const heard = async (outcome) =>
      (await clipsOf(game, async () => (await spin(game, outcome), await game.step(3)))).filter((c) => c !== "click");
    assert.deepEqual(await heard("loss"), ["spin", "stop", "stop", "stop"]);
    assert.deepEqual(await heard("three alike"), ["spin", "stop", "stop", "stop", "win", "coins", "coins"]);
    await game.rest();
    assert.deepEqual(await heard("jackpot"), ["spin", "stop", "stop", "stop", "megaWin", "coins", "coins"]);
    await game.rest({ within: 20 });
  });

  test("the stop button shows while a tapped spin turns and goes before the reels land; auto spin shows none", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.ok(await game.visible("Stop"));
    await untilLanding(game, 0);
    assert.equal(await game.visible("Stop"), false);
    await game.rest();
    server.force("loss");
    await game.hold("Spin", 2);
    await game.until(() => server.requests.length === 2, { within: 5 });
    await game.frames(2);
    assert.equal(await game.visible("Stop"), false);
    await game.tap("AutoSpinStop");
    await game.rest({ within: 20 });
  });

  test("the bet steps round from the first to the last, and a pressed bet button shrinks to 0.8 in 0.2 s and back", async (t) => {
    const game = await start(t);
    const bet = async () => [
      await game.text("LineBet/Value"),
      await game.text("TotalBet/Value"),
      await game.text("PayTable/Rows/Entry0/Pay/Value"),
    ];
    await game.tap("BetMinus");
    assert.deepEqual(await bet(), ["2", "6", "10.000"]);
    await game.tap("BetPlus");
    assert.deepEqual(await bet(), ["0.1", "0.3", "0.500"]);
    await game.hold("BetPlus", 0.3);
    near((await game.node("BetPlus")).scale.x, 0.8, 0.04);
    await game.step(0.1);
    const back = (await game.node("BetPlus")).scale.x;
    assert.ok(back > 0.82 && back < 0.98, `half way back at ${back}`);
    await game.step(0.15);
    near((await game.node("BetPlus")).scale.x, 1, 0.01);
  });

  test("free spins play on with the balance below the bet; the spin after them is refused", async (t) => {
    const game = await start(t);
    const { server } = game;
    server.force("free spins");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    server.balance = 0.05;
    server.syncBalance(0.05);
    // The low balance takes the award's place, and the award's close at its time takes it away.
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.visible("FreeSpinPopup"), false);
    for (let spin = 0; spin < 10; spin++) server.force("loss");
    await game.untilHidden("LowBalancePopup", { within: 2 });
    await game.until(() => server.requests.length === 11, { within: 60 });
    await game.rest({ within: 30 });
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.step(2);
    assert.equal(server.requests.length, 11);
  });
});

describe("away from the game", () => {
  test("with the sound off, a trip away and back keeps the clicks, the spin, the win and the coins silent", async (t) => {
    const game = await start(t);
    const bigWin = async () => {
      await spin(game, "big win");
      await game.rest();
    };
    const played = await clipsOf(game, bigWin, { audible: true });
    for (const clip of ["spin", "stop", "win", "coins"]) assert.ok(played.includes(clip), `${clip} is heard`);
    await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
    await game.focus(false);
    await game.step(0.3);
    await game.focus(true);
    await game.step(0.3);
    assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus"), { audible: true }), []);
    assert.deepEqual(await clipsOf(game, bigWin, { audible: true }), []);
  });

  test("59 s out of focus leaves the link up; 60 s ends it", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.focus(false);
    await game.step(60.2);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
});

test("under the disconnection popup a close clicks and closes nothing; the big win's popup gives way to it", async (t) => {
  const game = await start(t);
  await closesHeldUnderLostLink(game, { amount: "2.500", winGoes: true });
});

test("turbo whitens its button while on and greys it to 0.86 when off", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await game.step(0.2);
  assert.equal((await game.node("Turbo/Icon")).color, "#ffffffff");
  await game.tap("Turbo");
  assert.equal((await game.node("Turbo/Icon")).color, "#dbdbdbff");
});

test("free spins won in auto spin: its stop button goes a second after the landing, and the award 0.1 s later", async (t) => {
  const game = await start(t);
  const { server } = game;
  const spins = () => server.requests.filter(({ type }) => type === "SPIN").length;
  server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { currentWinning: 0, winnings: [] }),
    times: 1,
  });
  server.force("free spins");
  await game.hold("Spin", 2);
  await game.until(() => spins() === 1, { every: 0, within: 5 });
  // The hold of 0.5 s, two stops 0.2 s apart and the last landing in 0.3 s, then a second.
  near(await game.timeUntil(async () => !(await game.visible("AutoSpinStop")), { within: 10 }), 0.5 + 0.7 + 1, 0.05);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  near(await game.timeUntil(() => game.visible("FreeSpinPopup"), { within: 1 }), 0.1, 0.03);
  for (let spin = 0; spin < 12; spin++) server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  await game.untilHidden("FreeSpinBoard", { within: 120 });
  // Auto spin comes back after the run.
  await game.until(() => game.visible("AutoSpinStop"), { within: 5 });
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("a hold on the spin button while a spin turns starts no auto spin", async (t) => {
  const game = await start(t);
  const { server } = game;
  server.force("loss");
  server.fault("SPIN", { delay: 3000, times: 1 });
  // With turbo on no stop button stands over it.
  await game.tap("Turbo");
  await game.tap("Spin");
  await game.frames(2);
  await game.hold("Spin", 2.5);
  await game.rest({ within: 20 });
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(server.requests.filter(({ type }) => type === "SPIN").length, 1);
});

test("with the sound off a win's coins and fanfare go unheard, and so do the reels' stops", async (t) => {
  const game = await start(t);
  await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
  const clips = await clipsOf(
    game,
    async () => {
      await spin(game, "three alike");
      await game.rest();
    },
    { audible: true },
  );
  assert.deepEqual(
    clips.filter((clip) => ["win", "coins", "stop"].includes(clip)),
    [],
  );
});

test("details: a pause inside a loss of focus logs its own 0 and 1, and the focus coming back is heard though paused", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.step(0.5);
  const from = game.log.length;
  for (const [report, heard] of [
    [() => game.focus(false), false],
    [() => game.minimize(true), false],
    [() => game.focus(true), true],
    [() => game.minimize(false), true],
    [() => game.minimize(true), false],
  ]) {
    await report();
    await game.step(0.3);
    assert.equal(await music(), heard);
  }
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("OnFocusChanged")),
    ["0", "1", "0"].map((value) => `OnFocusChanged: ${value} (focused: ${value === "1" ? "True" : "False"})`),
  );
});

test("second look: a jackpot's fanfare rings on the win's own source, so a return of focus stops it as it stops a win's", async (t) => {
  const game = await start(t);
  const sounding = async (clip) => (await game.playing()).find((sound) => sound.clip === clip);
  await spin(game, "jackpot");
  await game.until(() => sounding("megaWin"), { within: 5 });
  await game.step(0.2);
  assert.ok(await sounding("megaWin"), "the fanfare lasts");
  await game.focus(false);
  await game.frames(1);
  await game.focus(true);
  await game.frames(1);
  assert.equal(await sounding("megaWin"), undefined, "the fanfare rings on after the return");
  await game.rest({ within: 20 });
});

test("a size from the host that is not two positive whole numbers split by a comma is warned of and turns nothing", async (t) => {
  const game = await start(t);
  await game.step(1);
  const warnings = () => game.log.filter(({ text }) => text.includes("Invalid format")).length;
  const texts = ["1080", "1080,1920,1", "a,1920", "-1080,1920", "1080.5,1920", "1080,", ",1920", "1080;1920"];
  for (const [index, text] of texts.entries()) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.6);
    assert.deepEqual([warnings(), (await game.node("OC/Stage")).rotation], [index + 1, 0], `after "${text}"`);
  }
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.6);
  assert.notEqual((await game.node("OC/Stage")).rotation, 0, "a sound upright size turns it");
});
