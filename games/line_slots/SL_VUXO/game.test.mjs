import {
  checkLinkLog,
  checkNoticesLog,
  checkTurnTimes,
  clipsOf,
  handOffLine,
  heardNow,
  heardSpinLoop,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { closesAMinuteAway, focusWhilePausedIsNoReturn, lostAgainOnReturn } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import { assert, launch, test, FRAME } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkEdgeSpotsClear, checkHighOrbClear } from "../../../kit/widgets/testing.mjs";
import { highOverReadouts } from "../../../content/draw/backdrops.mjs";
import { regattaPlaces } from "./art.mjs";
import rules from "./server.mjs";

const start = (t, options = {}) =>
  launch(t, "SL_VUXO", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
/** A turning reel loops at least three cells above its place; a landing one falls from two. */
const isTurning = async (game, reel, deck = "MainSlot") => (await game.node(`${deck}/Reel${reel}`)).position.y > 450;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
/** Lines whose first row is the middle one are drawn from the second template. */
const linesIn = async (game, container) =>
  (await game.nodes(`${container}/Line`)).length + (await game.nodes(`${container}/Line2`)).length;
const brightLines = (game) => linesIn(game, "LineContainerEnable");
const dimLines = (game) => linesIn(game, "LineContainerDisable");
const green = "#5ee26aff";
const purple = "#c77dffff";
/** The one bright line that is lit, by its colour. */
const timeToLight = (game, color) =>
  game.timeUntil(async () => {
    const lit = [...(await game.nodes("LineContainerEnable/Line")), ...(await game.nodes("LineContainerEnable/Line2"))];
    return lit.length === 1 && lit[0].color === color;
  });
const fillOf = async (game, bar) => (await game.node(`LineMeter/${bar}Bar`)).fill;

/** A win of 0.05 on the first line, each reel standing on one symbol. */
const firstLineWin = (answer) => {
  answer.matrix = [
    ["2", "2", "2"],
    ["0", "0", "0"],
    ["5", "5", "5"],
    ["1", "1", "1"],
    ["3", "3", "3"],
    ["4", "4", "4"],
  ];
  answer.payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], payout: 0.05 }];
  answer.payload.winAmount = 0.05;
};

test("the bar shows the bet formula, and a spin stakes the multiplier times the base bet with every key of its request", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("Balance/Value"), "1000.000");
  assert.equal(await game.text("Info_text"), "0.1 BASE BET x 1 BET MULTIPLIER = 0.100 TOTAL BET");
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("Info_text"), "0.1 BASE BET x 5 BET MULTIPLIER = 0.500 TOTAL BET");
  assert.equal(await game.text("TotalBet/Value"), "0.500");
  await game.tap("Info");
  await game.step(0.6);
  assert.equal(await game.text("Pays3/Text"), "3\n1.25\n0.5\n0.15", "the amounts follow the bet");
  await game.tap("PaytablePopup/Close");
  await game.untilTappable("Spin", { within: 1 });

  await spin(game, "loss");
  await game.step(0.1);
  assert.equal(spins(game).length, 0, "the request waits for the sixth reel");
  await game.until(() => spins(game).length === 1, { within: 0.6 });
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);
  assert.equal(await game.text("Balance/Value"), "999.500");
  await game.checkBalance();
});

test("a later init whose bet at the chosen place stakes otherwise shows that stake, which the next spin takes", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  const later = rules.init({ player: { balance: 1000 } });
  later.gameData.bets = later.gameData.bets.map((bet) => bet * 2);
  game.server.push("game:init", later);
  await game.frames(3);
  assert.deepEqual(
    [await game.text("TotalBet/Value"), await game.text("Info_text")],
    ["0.400", "0.1 BASE BET x 4 BET MULTIPLIER = 0.400 TOTAL BET"],
  );
  await spin(game, "loss");
  await game.step(0.5);
  assert.equal(await game.text("Balance/Value"), "999.600");
  await game.rest();
});

test("the paytable slides up on its first screen, wraps its screens and reads its amounts and awards from the init", async (t) => {
  const game = await start(t, {
    before: (server) =>
      server.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 10, 5, 0]) }),
  });
  const shown = async () => {
    for (let screen = 0; screen < 4; screen++) if (await game.visible(`Screen${screen}`)) return screen;
  };
  await game.tap("Info");
  await game.step(0.6);
  assert.equal(await shown(), 0);
  assert.equal((await game.node("Pays0/Text")).text, "\n10\n5", "a leading 0 leaves a leading break");
  await game.tap("PaytablePopup/Left");
  assert.equal(await shown(), 3);
  await game.tapThrough("PaytablePopup/Right", "PaytablePopup/Right", "PaytablePopup/Right");
  assert.equal(await shown(), 2);
  assert.equal(
    await game.text("FreeSpinAwards"),
    "5 = 15 Free Spins + 3x Bet Per Line\n4 = 10 Free Spins + 2x Bet Per Line\n3 = 5 Free Spins",
  );
  assert.match((await game.node("FreeSpinAwards")).markup, /^5 = <color=yellow>15 Free Spins/);
  await game.tap("PaytablePopup/Right");
  assert.equal(await game.text("PayLines"), "20\nLines");
  // It slides away before it closes, and opens on the first screen again.
  await game.tap("PaytablePopup/Close");
  await game.step(0.25);
  assert.ok((await game.node("PaytablePopup")).position.y < -300, "on its way down");
  await game.untilTappable("Info", { within: 0.5 });
  await game.tap("Info");
  await game.step(0.6);
  assert.equal(await shown(), 0);
  await game.tap("PaytablePopup/Close");
  await game.untilTappable("Settings", { within: 1 });

  // The music switch silences the music alone.
  await game.tap("Settings");
  await game.tap("SettingsPopup/Music");
  assert.equal(await game.visible("SettingsPopup/Music/Off"), true);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.tap("SettingsPopup/Music");
  await game.step(0.2);
  assert.ok((await heardNow(game)).music > 0);
});

test("six reels start 0.1 s apart and stop 0.2 s apart after a 1 s window; turbo cuts it to 0.2 s and a frame apart", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  for (let reel = 1; reel < 6; reel++) {
    assert.equal(await isTurning(game, reel), false, `reel ${reel} waits its turn`);
    near(await game.timeUntil(() => isTurning(game, reel)), 0.1, 0.04);
  }
  // The answer comes as the sixth reel starts, and the window is 1 s.
  near(await timeToStop(game, 0), 0.1 + 1.0, 0.07);
  for (let reel = 1; reel < 6; reel++) near(await timeToStop(game, reel), 0.2, 0.04);
  await game.rest();

  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 2, { within: 1 });
  near(await timeToStop(game, 0), 0.2, 0.06);
  near(await timeToStop(game, 5), 5 / 60, 0.05);
  await game.rest();
});

test("lines of three and five of a kind: labels and bars by their share of 20 lines, then 0.3 s a line, then 1 s a line", async (t) => {
  const game = await start(t);
  await spin(game, "lines of three and five");
  await game.untilVisible("GreenSlotLines", { within: 5 });
  assert.equal(await game.text("GreenSlotLines"), "1\n3\nof\na\nkind");
  assert.equal(await game.visible("SlotLines"), false);
  // Each line shows dim, and its bright copy 0.1 s later.
  assert.equal(await dimLines(game), 1);
  near(await game.timeUntil(async () => (await brightLines(game)) === 1), 0.1, 0.04);
  await game.untilVisible("PurpleSlotLines", { within: 1 });
  assert.equal(await game.visible("GreenSlotLines"), false);
  await game.step(0.25);
  near(await fillOf(game, "Green"), 0.05, 0.001);
  near(await fillOf(game, "Purple"), 0.1, 0.001);
  assert.equal(await fillOf(game, "Yellow"), 0, "a group without lines is skipped");
  // A spin of the player's own does not pause after the reveal: the bright lines go with the last one's.
  assert.equal(await dimLines(game), 2);
  assert.equal(await brightLines(game), 0);
  // The reveal ended 0.1 s after the purple label; 1 s later each line lights alone for 0.3 s, once.
  near(await timeToLight(game, green), 1.1 - 0.25, 0.05);
  assert.equal(await game.visible("GreenSlotLines"), true);
  assert.ok(await game.tappable("Spin"), "the controls come back while the lines go on");
  near(await timeToLight(game, purple), 0.3, 0.04);
  assert.equal(await game.visible("PurpleSlotLines"), true);
  // From then on 1 s a line, without end, the dim copies gone.
  near(await timeToLight(game, green), 0.3, 0.04);
  assert.equal(await dimLines(game), 0);
  near(await timeToLight(game, purple), 1, 0.05);
  near(await timeToLight(game, green), 1, 0.05);
  await game.step(6);
  assert.equal(await brightLines(game), 1, "still going round");

  // The next spin takes them away.
  await spin(game, "loss");
  assert.equal(await brightLines(game), 0);
  assert.equal(await game.visible("SlotLines"), true);
  assert.equal(await fillOf(game, "Purple"), 0);
  await game.rest();
});

test("a win outside three to six of a kind draws no line, and the display ends instead of going round", async (t) => {
  const game = await start(t);
  shape(game, (answer) =>
    Object.assign(answer.payload, { winAmount: 0.01, lineWins: [{ lineIndex: 0, positions: [0, 1] }] }),
  );
  await spin(game, "loss");
  await game.rest();
  await game.step(3);
  assert.equal(await brightLines(game), 0);
  assert.equal(await dimLines(game), 0);
  // The game still runs: a spin goes out and comes to rest.
  await spin(game, "one line");
  await game.rest();
  assert.equal(spins(game).length, 2);
});

test("a win of five total bets plays megaWin and counts up for 2 s under a banner that drops in; a tap ends it for good", async (t) => {
  const game = await start(t);
  const won = (amount) => shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, lineWins: [] }));
  // The total bet is 0.1.
  won(0.49);
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("BigWinPopup"), false);

  won(0.5);
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    // It comes up over the settings that the player opened while the reels turned.
    await game.tap("Settings");
    await game.untilVisible("BigWinPopup", { within: 5 });
    assert.ok(await game.tappable("SkipWinAnimation"), "over the settings");
    await game.step(0.3 + 1);
    const counting = Number(await game.text("BigWinPopup/Amount"));
    assert.ok(counting > 0.1 && counting < 0.5, `${counting} counts up`);
    await game.untilVisible("BigWinPopup/Stars", { within: 1 });
    near(await game.timeUntil(async () => (await game.text("BigWinPopup/Amount")) === "0.500"), 1, 0.12);
    near(await timeToHide(game, "BigWinPopup"), 2, 0.08);
  });
  assert.ok(clips.includes("fanfare"));
  await game.tap("SettingsPopup/Close");
  await game.rest();

  // A tap while the banner still drops closes it; that drop never starts a count that cuts the next one short.
  won(0.6);
  await spin(game, "loss");
  await game.untilVisible("BigWinPopup", { within: 5 });
  await game.tap("SkipWinAnimation");
  assert.equal(await game.visible("BigWinPopup"), false);
  await game.rest();
  won(0.7);
  await spin(game, "loss");
  await game.untilVisible("BigWinPopup", { within: 5 });
  await game.step(4.1);
  assert.equal(await game.text("BigWinPopup/Amount"), "0.700");
  near(await timeToHide(game, "BigWinPopup"), 0.2, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("free spins: the award, the flip 1.2 s later, spins that count down on the storm deck, extra spins with their card pulsing to 1.3 in 0.5 s, and the way back", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length >= 1, { within: 5 });
  game.server.force("free spins");
  await game.untilVisible("FSPanel", { within: 12 });
  assert.equal(await game.text("FSPanel/Text"), "5\nfree spins awarded");
  assert.equal(await game.visible("AutoSpinStop"), false, "auto spin stops for the award");
  const balance = await game.text("Balance/Value");
  const paid = spins(game).length;
  const flip = await clipsOf(game, async () => {
    near(await timeToHide(game, "FSPanel"), 1.2, 0.05);
    await game.step(0.1);
  });
  assert.ok(flip.includes("flip"));
  game.server.force("loss");
  // The first free spin starts 2 s after the flip, on the storm deck.
  near(await game.timeUntil(() => isTurning(game, 0, "MainFlip")), 1.9, 0.1);
  assert.equal(await game.visible("MainSlot"), false);
  assert.equal(await game.text("FSInfo"), "4 Free spins remaining");

  // The second free spin wins five more: three were left, so eight.
  game.server.force("free spins");
  await game.untilVisible("ExtraFSPanel", { within: 12 });
  assert.equal(
    await game.text("ExtraFSPanel/Text"),
    "you have been awarded with extra free spins. total free spins left 8.",
  );
  assert.match((await game.node("ExtraFSPanel/Text")).markup, /<color=yellow>8<\/color>/);
  assert.equal(await game.text("FSRemaining/Value"), "8");
  // The card swells fast and slows as it nears 1.3, sinks back the same way, and rests at its size once it hides.
  const card = async () => (await game.node("ExtraFSPanel/Card")).scale.x;
  await game.step(0.25);
  near(await card(), 1.225, 0.02);
  await game.step(0.25);
  near(await card(), 1.3, 0.02);
  await game.step(0.5);
  near(await card(), 1, 0.02);
  near(await timeToHide(game, "ExtraFSPanel"), 1, 0.06);
  assert.equal((await game.node("ExtraFSPanel/Card")).scale.x, 1);

  await game.untilVisible("FSWinPopup", { within: 90 });
  const won = Number(await game.text("FSWinPopup/Amount"));
  assert.equal(spins(game).length, paid + 10);
  near(await timeToHide(game, "FSWinPopup"), 3, 0.06);
  await game.untilVisible("MainSlot", { within: 1.5 });
  assert.equal(await game.text("FSTotalWin/Value"), "0.000");
  await game.untilVisible("Balance/Value", { within: 1 });
  near(Number(await game.text("Balance/Value")), Number(balance) + won, 0.0005, "nothing was staked");
  // Auto spin comes back 6 s after the run has found no spin left, about 7 s after the end popup opened.
  const after = spins(game).length;
  await game.step(2);
  assert.equal(spins(game).length, after);
  await game.until(() => spins(game).length > after, { within: 4 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("the award's button flips at once, and only once", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FSPanel", { within: 12 });
  await game.step(0.5);
  const flips = await clipsOf(game, async () => {
    await game.tap("FS_Button");
    assert.equal(await game.visible("FSPanel"), false);
    await game.step(1.5);
  });
  assert.equal(flips.filter((clip) => clip === "flip").length, 1);
});

test("wild reels cover reels 1 and 4 once they have stopped, and the next spin clears them", async (t) => {
  const game = await start(t);
  await spin(game, "wild reels");
  await game.until(() => isTurning(game, 5), { within: 1 });
  await game.until(async () => !(await isTurning(game, 5)), { within: 5 });
  assert.equal(await game.visible("MainSlot/WildReel1"), false);
  await game.untilVisible("MainSlot/WildReel1", { within: 1 });
  assert.equal(await game.visible("MainSlot/WildReel4"), true);
  assert.equal(await game.visible("MainSlot/WildBorder4"), true);
  assert.equal(await game.visible("MainSlot/WildReel2"), false);
  await game.rest();
  await spin(game, "loss");
  assert.equal(await game.visible("MainSlot/WildReel1"), false);
  await game.rest();
});

test("the switches click on the spin button's source, the sound switch once the sound is back on", async (t) => {
  const game = await start(t);
  await game.tap("Settings");
  await game.step(0.5);
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Sound")), ["spin"], "turning the sound off");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Music")), [], "the sound is off");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Sound")), ["spin"], "turning the sound on");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Music")), ["spin"]);
});

test("ExitUser and another device change nothing", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  game.server.anotherDevice();
  await game.step(1.5);
  assert.ok(await game.isInGame());
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  assert.equal(
    game.log.some(({ text }) => text.startsWith("Received Device Error")),
    false,
  );
  await spin(game, "loss");
  await game.rest();

  // A hand-off in its JSON form is logged as it comes, without its token, and sets the link up anew.
  const handOff = await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  assert.ok(game.log.some(({ text }) => text === "[Socket] Authentication received."));
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  await game.rest();

  // The pings are the template's link's, with the same limits as the parade's, whose scenario covers their silence.
  await game.checkBalance();
});

test("a minute away closes the link, and the way back shows it at once", async (t) => {
  const game = await start(t);
  await closesAMinuteAway(game);
  assert.ok(game.log.some(({ text }) => text === "[Socket] Background timeout - closing connection"));
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the link logs its hand-off, namespace and each message once; no notice, pushed balance or step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, []);
  await checkLinkLog(game, {
    told: [handOffLine, "nameSpace: playground", "{init}", "[Socket] Background timeout - closing connection"],
    untold: [
      "Setup socket manager",
      "Received some_event",
      "my state is",
      "Balance Sync",
      "Closing Socket",
      "Waiting for socket to close",
      "Socket Closed",
    ],
  });
});

test("after free spins played by hand the controls are on as the last one ends, and the player's as the bar comes back", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FSWinPopup", { within: 90 });
  // The end popup stays 3 s; the buttons, on already, can be pressed once the slot's turn back brings their bar in.
  const back = await game.timeUntil(() => game.tappable("Spin"), { every: 1 / 60 });
  // 0.3 s of shrinking and 0.3 s of turning; the slot goes on turning and growing till 4.5 s.
  near(back, 3 + 0.6, 0.1);
  // The rest of the bar slides in over 0.5 s.
  await game.untilTappable("BetPlus", { within: 0.6 });
  await game.untilTappable("Info", { within: 0.6 });
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.play("loss");
  await game.checkBalance();
});
