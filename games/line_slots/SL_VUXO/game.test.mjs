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

test("at rest in the landscape window, the oversized symbols stand whole in the reel window and the spin button clear of the edge", async (t) => {
  const game = await start(t);
  await game.resize(1560, 720);
  // Tall kites and wilds and a wide scatter on the top and bottom rows and at both ends, each reel top row first.
  const matrix = [
    ["11", "3", "10"],
    ["10", "3", "0"],
    ["3", "10", "3"],
    ["0", "4", "10"],
    ["4", "5", "6"],
    ["10", "3", "11"],
  ];
  shape(game, (answer) => Object.assign(answer, { matrix }));
  await spin(game, "loss");
  await game.rest();
  const window = (await game.node("MainSlot/Reels/Window")).box;
  for (const [reel, rows] of matrix.entries())
    for (const [row, id] of rows.entries()) {
      const { x, y, width, height } = (await game.node(`MainSlot/Reel${reel}/Cell${row}/Symbol`)).box;
      const where = `symbol ${id} on reel ${reel}, row ${row}`;
      assert.ok(x >= window.x - 0.5 && x + width <= window.x + window.width + 0.5, `${where} across`);
      assert.ok(y >= window.y - 0.5 && y + height <= window.y + window.height + 0.5, `${where} down`);
    }
  const button = (await game.node("Spin")).box;
  assert.ok(
    button.y + button.height <= 720 - 8,
    `the spin button ends ${720 - button.y - button.height} px above the edge`,
  );
  assert.deepEqual(await game.offscreen(), []);
});

test("the paytable and settings buttons stay on the deck's right panel as it steps back for a big win and an award", async (t) => {
  const game = await start(t);
  const onDeck = async (moment) => {
    const deck = (await game.node("Deck")).box;
    for (const button of ["Info", "Settings"]) {
      const { x, width } = (await game.node(button)).box;
      // The panel keeps its buttons an eighth of their width inside the deck's rim.
      assert.ok(
        x + width <= deck.x + deck.width - width / 8,
        `${button} ends at ${x + width} of ${deck.x + deck.width}, ${moment}`,
      );
    }
  };
  await onDeck("at rest");
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.5, lineWins: [] }));
  await spin(game, "loss");
  await game.untilVisible("BigWinPopup", { within: 5 });
  await game.step(0.4);
  await onDeck("under the big win");
  await game.tap("SkipWinAnimation");
  await game.rest();
  await spin(game, "free spins");
  await game.untilVisible("FSPanel", { within: 12 });
  await game.step(0.5);
  await onDeck("under the award");
});

test("the pictures at the edges of the backdrop and of the storm's stand there only in windows wide enough to show them whole", async (t) => {
  const game = await launch(t, "SL_VUXO");
  await checkEdgeScenery(game, { selector: "Scenery", aspect: 2.17 });
  await checkEdgeScenery(game, {
    selector: "StormScenery",
    full: "backdrop-storm",
    bare: "bare-backdrop-storm",
    aspect: 2.17,
  });
});

test("the aeroplane, the helicopter, the dove and the cloud show at rest only where they stand whole and under nothing", async (t) => {
  const names = ["aeroplane", "helicopter", "dove", "cloud"];
  const pieces = Object.fromEntries(
    regattaPlaces.map(({ size, spots }, index) => [names[index], { size, ...spots[0] }]),
  );
  const windows = [
    [1280, 720],
    [1360, 720],
    [1440, 720],
    [1500, 720],
    [1556, 720],
    [1560, 720],
    [2400, 1080],
  ];
  await checkEdgeSpotsClear(await start(t), pieces, windows, { selector: "Scenery", except: ["Clouds"] });
});

test("in windows narrower than 16:9, from 16:10 to square, the bare backdrop's moon stands whole above the readouts", async (t) => {
  await checkHighOrbClear(await launch(t, "SL_VUXO"), { high: highOverReadouts });
});

describe("the reels' symbols, at their rules' edges", () => {
  test("no feature symbol before the first spin; an empty text keeps its cell's symbol; the coin alone has its glow", async (t) => {
    const game = await start(t);
    const cell = (reel, row) => `MainSlot/Reel${reel}/Cell${row}`;
    const sprites = async () => {
      const shown = [];
      for (let reel = 0; reel < 6; reel++)
        for (let row = 0; row < 3; row++) shown.push((await game.node(`${cell(reel, row)}/Symbol`)).sprite);
      return shown;
    };
    const first = [
      ["11", "5", "10"],
      ["5", "3", "0"],
      ["3", "10", "3"],
      ["0", "4", "5"],
      ["4", "5", "6"],
      ["10", "3", "11"],
    ];
    shape(game, (answer) => Object.assign(answer, { matrix: first }));
    const before = await sprites();
    await spin(game, "loss");
    await game.rest();
    const feature = (await game.node(`${cell(0, 0)}/Symbol`)).sprite;
    assert.ok(!before.includes(feature), `a random ${feature} before the first spin`);
    for (const [reel, rows] of first.entries())
      for (const [row, id] of rows.entries())
        assert.equal(await game.visible(`${cell(reel, row)}/Backing`), id === "5", `glow on ${reel}, ${row}`);
    const placed = await sprites();
    // Every cell left empty keeps the symbol it had.
    shape(game, (answer) => Object.assign(answer, { matrix: first.map((rows) => rows.map(() => "")) }));
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(await sprites(), placed);
    await game.checkBalance();
  });

  test("the storm deck's readouts: its bet as it is, the run's win in three decimals, the end popup's sum as it is", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetPlus", "BetPlus");
    const totalBet = Number(await game.text("TotalBet/Value"));
    await spin(game, "free spins");
    await game.untilVisible("MainFlip", { within: 15 });
    await game.untilVisible("FSTotalBet", { within: 2 });
    assert.equal(await game.text("FSTotalBet/Value"), String(totalBet));
    assert.equal((await game.node("FSInfo")).text, "5 Free spins remaining");
    const first = spins(game).length;
    for (let played = 1; played <= 5; played++) {
      if (played === 2) shape(game, (answer) => (answer.payload.winAmount = 2.5));
      game.server.force("loss");
      await game.until(() => spins(game).length === first + played, { within: 20 });
      if (played === 3) assert.equal(await game.text("FSTotalWin/Value"), "2.500");
    }
    await game.untilVisible("FSWinPopup", { within: 30 });
    assert.equal(await game.text("FSWinPopup/Amount"), "2.5");
    await game.untilHidden("FSWinPopup", { within: 5 });
    await game.rest({ within: 20 });
  });
});

describe("the bet formula, the launch's switches, a low balance and the way out", () => {
  test("the bet formula writes the base bet and the multiplier as they read back, every digit kept", async (t) => {
    const game = await start(t, {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", {
          edit: (init) => Object.assign(init.gameData, { baseBet: 0.123456789, bets: [1.5, 12.25] }),
        });
      },
    });
    assert.equal(await game.text("Info_text"), "0.123456789 BASE BET x 1.5 BET MULTIPLIER = 0.185 TOTAL BET");
    await game.tap("BetPlus");
    assert.equal(await game.text("Info_text"), "0.123456789 BASE BET x 12.25 BET MULTIPLIER = 1.512 TOTAL BET");
    assert.equal(await game.text("TotalBet/Value"), "1.512");
  });

  test("music and sound are on at every launch, whatever the last one left", async (t) => {
    const dataDir = t.temporaryFolder();
    const game = await start(t, { dataDir });
    await game.tap("Settings");
    await game.step(0.5);
    await game.tapThrough("SettingsPopup/Sound", "SettingsPopup/Music");
    assert.equal(await game.visible("SettingsPopup/Music/Off"), true);
    await game.close();
    const again = await start(t, { dataDir });
    await again.tap("Settings");
    await again.step(0.5);
    assert.deepEqual(
      [await again.visible("SettingsPopup/Music/Off"), await again.visible("SettingsPopup/Sound/Off")],
      [false, false],
    );
    assert.ok((await heardNow(again)).music > 0);
  });

  test("auto spin on a balance that does not cover the bet sends nothing, stops, and leaves the buttons to the player", async (t) => {
    const game = await start(t, { balance: 0.05 });
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.step(0.3);
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.tap("LowBalancePopup/Ok");
    assert.equal(await game.visible("AutoSpinStop"), false);
    // Stopping auto spin gives the buttons back as the refused spin ends.
    assert.equal(await game.tappable("Spin"), true);
    await game.step(3);
    assert.equal(await game.visible("LowBalancePopup"), false, "auto spin tries no more");
    assert.equal(spins(game).length, 0);
  });

  test("the stake comes off the balance in 0.2 s, and a pushed balance is written in three decimals", async (t) => {
    const game = await start(t);
    game.server.push("balance:sync", JSON.stringify({ balance: 12345.5 }));
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), "12345.500");
    await spin(game, "loss");
    await game.step(0.1);
    const counting = Number(await game.text("Balance/Value"));
    assert.ok(counting < 12345.5 && counting > 12345.4, `${counting} on its way`);
    await game.step(0.15);
    assert.equal(await game.text("Balance/Value"), "12345.400");
    await game.rest();
  });

  test("after a spin by hand with a line the buttons come back 1 s after the win is written, the lines still going", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { every: 0, within: 5 });
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 1, 0.05);
    await game.rest();
  });

  test("in auto spin a line's win holds the next request for the reveal, 2 s more, the 1.2 s pause and the reels' start", async (t) => {
    const game = await start(t);
    game.server.force("one line");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(async () => (await brightLines(game)) === 1, { every: 0, within: 5 });
    assert.equal(spins(game).length, 1);
    near(await game.timeUntil(() => spins(game).length === 2, { every: 0 }), 2 + 1.2 + 0.6, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("once Yes has been pressed, the back key opens no quit popup", async (t) => {
    const game = await start(t, { road: "lobby" });
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    await game.back();
    await game.frames(2);
    assert.equal(await game.tappable("QuitPopup/No"), false);
    await game.untilLeft();
  });
});

describe("the big win's step back and the slot's flip", () => {
  test("a big win flashes up in 0.3 s and away in 0.3 s while the deck steps back to 0.8, and the deck comes back in 0.3 s once it closes", async (t) => {
    const game = await start(t);
    const scales = async () => [(await game.node("Deck")).scale.x, (await game.node("Slot")).scale.x];
    const flash = async () => parseInt((await game.node("BigWinPopup/Flash")).color.slice(7), 16) / 255;
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.5, lineWins: [] }));
    await spin(game, "loss");
    await game.untilVisible("BigWinPopup", { within: 5, every: FRAME });
    await game.step(0.3);
    near(await flash(), 1, 0.06);
    for (const scale of await scales()) near(scale, 0.8, 0.01);
    await game.step(0.3);
    near(await flash(), 0, 0.06);
    await game.untilHidden("BigWinPopup", { within: 5 });
    await game.step(0.15);
    for (const scale of await scales()) assert.ok(scale > 0.8 && scale < 1, `${scale} on its way back`);
    await game.step(0.16);
    for (const scale of await scales()) near(scale, 1, 0.01);
    await game.rest();
  });

  test("into the storm the slot turns edge-on in 0.3 s, round in 0.5 s and grows back, its reels over 0.3 s evenly; the sky fades out in 1 s", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSPanel", { within: 12 });
    await game.untilHidden("FSPanel", { within: 3, every: FRAME });
    const flipped = game.time;
    // Edge-on at 0.3 s, the storm's face showing from then.
    await game.step(0.28);
    assert.equal(await game.visible("MainSlot"), true);
    await game.step(0.04);
    assert.equal(await game.visible("MainFlip"), true);
    // Round by 0.8 s; the reels' side grows from 0.8 to 1 over the next 0.3 s at an even pace.
    await game.step(0.8 + 0.15 - (game.time - flipped));
    near((await game.node("Slot")).scale.x, 0.9, 0.02);
    const sky = parseInt((await game.node("Scenery")).color.slice(7), 16) / 255;
    assert.ok(sky < 0.2, `the sky at ${sky}`);
    await game.step(0.2);
    assert.equal(await game.visible("Scenery"), false);
    await game.rest({ within: 90 });
  });
});

test("a portrait size from the platform turns the game 1 s later, over 0.5 s, and back", async (t) =>
  checkTurnTimes(await start(t), { wait: 1, seconds: 0.5 }));

test("the turn into portrait eases out-cubic over its 0.5 s, and the way back from where it stands", async (t) => {
  const game = await start(t);
  const turned = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const outCubic = (x) => 1 - (1 - Math.min(1, Math.max(0, x))) ** 3;
  const follows = async (from, to) => {
    // Within two frames of the start either way, as the wait ends on a frame.
    const samples = [];
    for (let i = 0; i < 5; i++) {
      samples.push({ at: i * 0.1, value: await turned() });
      await game.step(0.1);
    }
    const fits = [-2, -1, 0, 1, 2].some((frames) =>
      samples.every(
        ({ at, value }) => Math.abs(value - (from + (to - from) * outCubic((at + frames * FRAME) / 0.5))) < 1.5,
      ),
    );
    assert.ok(fits, JSON.stringify(samples));
  };
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1);
  await follows(0, 90);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(1);
  await follows(90, 0);
});

describe("the clicks of the paytable, the big win and the bar", () => {
  const clicksSince = (game, from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;

  test("the paytable clicks twice as it opens on its first screen, once at each arrow, and as it closes only once it has slid away", async (t) => {
    const game = await start(t);
    let from = game.sounds.length;
    await game.tap("Info");
    assert.equal(clicksSince(game, from), 2, "the turn to the first screen and the opening");
    await game.step(0.6);
    from = game.sounds.length;
    await game.tapThrough("PaytablePopup/Right", "PaytablePopup/Left");
    assert.equal(clicksSince(game, from), 2, "the arrows");
    from = game.sounds.length;
    await game.tap("PaytablePopup/Close");
    await game.step(0.4);
    assert.equal(clicksSince(game, from), 0, "still sliding");
    assert.equal(await game.visible("Backdrop"), true);
    await game.step(0.2);
    assert.equal(clicksSince(game, from), 1, "closed");
    assert.equal(await game.visible("Backdrop"), false);
  });

  test("a skipped big win closes without a click", async (t) => {
    const game = await start(t);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.6, lineWins: [] }));
    await spin(game, "loss");
    await game.untilVisible("BigWinPopup", { within: 5 });
    await game.step(1);
    const from = game.sounds.length;
    await game.tap("SkipWinAnimation");
    await game.step(0.1);
    assert.equal(clicksSince(game, from), 0);
    await game.rest();
  });

  test("turbo clicks once a tap, and the auto spin's stop not at all", async (t) => {
    const game = await start(t);
    let from = game.sounds.length;
    await game.tap("Turbo");
    await game.tap("Turbo");
    assert.equal(clicksSince(game, from), 2);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("AutoSpinStop", { within: 1 });
    from = game.sounds.length;
    await game.tap("AutoSpinStop");
    await game.step(0.1);
    assert.equal(clicksSince(game, from), 0);
    await game.rest({ within: 20 });
  });

  test("free-spin awards without multipliers show their counts alone", async (t) => {
    const game = await start(t, {
      before: (server) => server.fault("game:init", { edit: (init) => (init.features.freeSpin.mults = [0, 0, 0]) }),
    });
    assert.equal((await game.node("FreeSpinAwards")).text, "5 = 15 Free Spins\n4 = 10 Free Spins\n3 = 5 Free Spins");
  });
});

describe("the regatta's rounds and its storm, step by step", () => {
  test("a big win is heard as a win and then its fanfare, over the server's balance", async (t) => {
    const game = await start(t);
    let balance;
    shape(game, (answer) => {
      Object.assign(answer.payload, { winAmount: 0.5, lineWins: [] });
      balance = answer.player.balance;
    });
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.untilVisible("BigWinPopup", { within: 5 });
    });
    assert.deepEqual(
      clips.filter((clip) => clip === "win" || clip === "fanfare"),
      ["win", "fanfare"],
    );
    assert.equal(await game.text("Balance/Value"), balance.toFixed(3));
    await game.rest();
  });

  test("while the reels turn the paytable's button is locked with the bar, and the settings stay open to the player", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    assert.equal((await game.node("Info")).interactable, false);
    assert.equal(await game.tappable("Settings"), true);
    await game.rest();
  });

  test("a bet change rewrites the pays by the bet's own value and leaves the free-spin awards", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await game.tap("Info");
    await game.step(0.6);
    assert.equal((await game.node("Pays0/Text")).text, "1\n0.4\n0.16\n0.04");
    await game.tapThrough("PaytablePopup/Right", "PaytablePopup/Right");
    assert.equal(
      await game.text("FreeSpinAwards"),
      "5 = 15 Free Spins + 3x Bet Per Line\n4 = 10 Free Spins + 2x Bet Per Line\n3 = 5 Free Spins",
    );
  });

  test("an award that comes with a line waits for its reveal and 2 s more, and 1 s after the lines go the panel shows as the deck steps back in 0.4 s", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], payout: 0.1 }];
      answer.payload.winAmount = 0.1;
    });
    await spin(game, "free spins");
    await game.until(async () => (await brightLines(game)) > 0, { within: 20 });
    const gone = await game.timeUntil(async () => (await dimLines(game)) + (await brightLines(game)) === 0, {
      within: 10,
    });
    near(gone, 2, 0.05);
    near(await game.timeUntil(() => game.visible("FSPanel"), { within: 5, every: FRAME }), 1, 0.05);
    const scales = async () => [(await game.node("Deck")).scale.x, (await game.node("Slot")).scale.x];
    await game.step(0.2);
    for (const scale of await scales()) assert.ok(scale > 0.81 && scale < 0.99, `${scale} on its way`);
    await game.step(0.22);
    for (const scale of await scales()) near(scale, 0.8, 0.01);
  });

  test("a free spin's reels hold 1 s for the stop button that it does not show, then stop 0.2 s apart", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSPanel", { within: 12 });
    const paid = spins(game).length;
    game.server.force("loss");
    await game.until(() => spins(game).length === paid + 1, { within: 10, every: FRAME });
    near(await game.timeUntil(async () => !(await isTurning(game, 0, "MainFlip")), { every: FRAME }), 1.0, 0.07);
    for (let reel = 1; reel < 6; reel++)
      near(await game.timeUntil(async () => !(await isTurning(game, reel, "MainFlip"))), 0.2, 0.04);
  });

  test("on the way back the deck steps back in 0.3 s and shows its base reels 0.3 s later", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSWinPopup", { within: 90 });
    await game.untilHidden("FSWinPopup", { within: 4, every: FRAME });
    const scales = async () => [(await game.node("Deck")).scale.x, (await game.node("Slot")).scale.x];
    await game.step(0.3);
    for (const scale of await scales()) near(scale, 0.8, 0.01);
    await game.step(0.25);
    assert.equal(await game.visible("MainSlot"), false);
    await game.step(0.07);
    assert.equal(await game.visible("MainSlot"), true);
    await game.rest({ within: 30 });
  });
});

test("focus back after the link was closed away closes it once more: the disconnection popup opens again with its click", async (t) => {
  const game = await launch(t, "SL_VUXO");
  await lostAgainOnReturn(game, { again: 1 });
});

test("an award inside a run that is not marked as added only sets the spins left: no popup, and the run plays that many", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FSInfo", { within: 15 });
  const paid = spins(game).length;
  await game.until(() => spins(game).length === paid + 1, { within: 10 });
  shape(game, ({ features }) =>
    Object.assign(features.freeSpin, { isTriggered: true, isAdded: false, freeSpinCount: 2 }),
  );
  await game.until(() => spins(game).length === paid + 2, { within: 15 });
  const popups = new Set();
  const remaining = new Set();
  for (let step = 0; step < 300 && !(await game.visible("FSWinPopup")); step++) {
    for (const popup of ["ExtraFSPanel", "FSPanel"]) if (await game.visible(popup)) popups.add(popup);
    remaining.add(await game.text("FSInfo"));
    await game.step(0.2);
  }
  assert.deepEqual(
    [await game.visible("FSWinPopup"), [...popups], [...remaining], spins(game).length - paid],
    [true, [], ["3 Free spins remaining", "1 Free spins remaining", "0 Free spins remaining"], 4],
  );
  await game.rest({ within: 30 });
});

test("in free spins a line's win holds the next free spin for the reveal, 2 s more, the 1.2 s pause, 0.5 s and the reels' start", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FSInfo", { within: 15 });
  const paid = spins(game).length;
  game.server.force("one line");
  await game.until(() => spins(game).length === paid + 1, { within: 10 });
  await game.until(async () => (await brightLines(game)) === 1, { every: 0, within: 8 });
  near(await game.timeUntil(() => spins(game).length === paid + 2, { every: 0 }), 2 + 1.2 + 0.5 + 0.6, 0.1);
  await game.rest({ within: 60 });
});

describe("the reels' landing and the winning cells' motion", () => {
  test("a turning strip slides about 3014 in each pass of 0.4 s", async (t) => {
    const game = await start(t);
    game.server.fault("request", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(1);
    const ys = [];
    for (let frame = 0; frame < 48; frame++, await game.frames(1))
      ys.push((await game.node("MainSlot/Reel0")).position.y);
    await game.rest();
    // Down at one speed, and back up to the top at each restart.
    const steps = ys.slice(1).map((y, index) => ys[index] - y);
    const sliding = steps.filter((step) => step > 0);
    assert.ok(steps.length - sliding.length >= 1, `no restart in ${ys.map(Math.round)}`);
    const speed = sliding.reduce((sum, step) => sum + step, 0) / sliding.length / FRAME;
    near(speed, 3014 / 0.4, 0.03 * (3014 / 0.4));
    near(Math.max(...ys) - Math.min(...ys) + speed * FRAME, 3014, 0.03 * 3014);
  });

  test("a reel lands in 0.5 s, easing out without passing its place", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("MainSlot/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    await game.until(() => isTurning(game, 0), { within: 1 });
    await game.until(async () => !(await isTurning(game, 0)), { within: 5, every: 0 });
    const landing = [];
    const from = game.time;
    while ((await y()) !== rest && game.time - from < 1) {
      landing.push(await y());
      await game.frames(1);
    }
    near(game.time - from, 0.5, 1 / 30);
    assert.ok(
      landing.every((at) => at >= rest),
      `${landing}`,
    );
    const steps = landing.slice(1).map((at, index) => landing[index] - at);
    assert.ok(
      steps.every((step, index) => index === 0 || step <= steps[index - 1] + 1e-3) && steps.at(-1) < steps[0] / 3,
      `it eases out: ${steps}`,
    );
    await game.rest();
  });

  test("a stopped strip glides the last 274 units into its place", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("MainSlot/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    await game.until(() => isTurning(game, 0), { within: 1 });
    await game.until(async () => !(await isTurning(game, 0)), { within: 5, every: 0 });
    near((await y()) - rest, 274, 0.5);
    await game.rest();
    assert.equal(await y(), rest);
  });

  test("of a winning line only the cells of symbols with frames move; the others stand still at their size", async (t) => {
    const game = await start(t);
    shape(game, firstLineWin);
    await spin(game, "loss");
    const cells = async (reel) =>
      Promise.all([0, 1, 2].map((row) => game.node(`MainSlot/Reel${reel}/Cell${row}/Symbol`)));
    await game.until(async () => (await cells(0)).some(({ frame }) => frame >= 0), { within: 6, every: 1 / 60 });
    await game.step(0.3);
    assert.ok(
      (await cells(2)).some(({ frame }) => frame >= 0),
      "the coin moves",
    );
    for (const cell of await cells(1)) {
      assert.equal(cell.frame, -1);
      near(cell.scale.x, 1, 0.001);
    }
    await game.rest();
  });
});

describe("a lost spin's end", () => {
  test("after a lost spin by hand the buttons come back 1 s after the last reel has come to rest and the wilds' tenth", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1, { within: 2 });
    await game.until(async () => !(await isTurning(game, 5)), { within: 5, every: 0 });
    // The last reel lands in 0.5 s, the wild reels take 0.1 s, and then the game waits 1 s.
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.5 + 0.1 + 1, 0.05);
    await game.rest();
  });

  test("in auto spin a lost spin's next request follows its end by the 0.2 s pause and the reels' start", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 1, { within: 2 });
    await game.until(async () => !(await isTurning(game, 5)), { within: 5, every: 0 });
    // The last reel lands in 0.5 s, the wild reels take 0.1 s, the end waits 1 s; then the pause and 0.6 s of reels.
    near(await game.timeUntil(() => spins(game).length === 2, { every: 0 }), 0.5 + 0.1 + 1 + 0.2 + 0.6, 0.08);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

describe("silenced twice over", () => {
  test("focus lost and then the window minimised and back: on focus's return the music and the reels are heard again", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    assert.ok((await music()) > 0);
    await game.focus(false);
    await game.step(0.2);
    assert.equal(await music(), 0);
    await game.minimize(true);
    await game.step(0.2);
    await game.minimize(false);
    await game.step(0.2);
    assert.equal(await music(), 0, "still out of focus");
    await game.focus(true);
    await game.step(0.2);
    assert.ok((await music()) > 0, "the music is back");
    assert.ok((await heardSpinLoop(game)) > 0, "and the reels");
  });
});

describe("the big win's stars", () => {
  test("the big win's stars come out as its banner has dropped, 0.3 s after it opened, and the count starts with them", async (t) => {
    const game = await start(t);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.5, lineWins: [] }));
    await spin(game, "loss");
    await game.untilVisible("BigWinPopup", { within: 5, every: 0 });
    assert.equal(await game.visible("BigWinPopup/Stars"), false);
    near(await timeToShow(game, "BigWinPopup/Stars"), 0.3, 1 / 30);
    assert.ok(Number(await game.text("BigWinPopup/Amount")) < 0.05, await game.text("BigWinPopup/Amount"));
    await game.rest();
  });
});

describe("the turbo and the bets", () => {
  test("turbo on shows its frames in white; off, its first picture in grey", async (t) => {
    const game = await start(t);
    const icon = () => game.node("Turbo/Icon");
    assert.equal((await icon()).color, "#dbdbdbff");
    await game.tap("Turbo");
    await game.step(0.3);
    assert.equal((await icon()).color, "#ffffffff");
    assert.ok((await icon()).frame >= 0, "its frames play");
    await game.tap("Turbo");
    assert.equal((await icon()).color, "#dbdbdbff");
    assert.equal((await icon()).frame, -1);
  });

  test("the bet goes round at both ends, and the bet formula follows", async (t) => {
    const game = await start(t);
    const bets = rules.init({ player: { balance: 1000 } }).gameData.bets;
    await game.tap("BetMinus");
    const last = bets.at(-1);
    assert.equal(
      await game.text("Info_text"),
      `0.1 BASE BET x ${last} BET MULTIPLIER = ${(last * 0.1).toFixed(3)} TOTAL BET`,
    );
    await game.tap("BetPlus");
    assert.equal(await game.text("Info_text"), `0.1 BASE BET x ${bets[0]} BET MULTIPLIER = 0.100 TOTAL BET`);
  });
});

describe("the storm deck", () => {
  test("a free spin's wild reels cover the storm deck's reels, not the base deck's", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("MainFlip", { within: 12 });
    game.server.fault("SPIN", { edit: (answer) => (answer.features.wildCols = [2]), times: 1 });
    await game.untilVisible("MainFlip/WildReel2", { within: 12 });
    assert.equal(await game.visible("MainFlip/WildBorder2"), true);
    assert.equal(await game.node("MainSlot/WildReel2").then(({ active }) => active), false);
    await game.rest({ within: 120 });
    await game.checkBalance();
  });

  test("into the storm the backdrop fades out over 1 s and goes, as the storm's title fades in", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FSPanel", { within: 12 });
    await game.untilHidden("FSPanel", { within: 2, every: 0 });
    await game.step(0.5);
    const alpha = async (path) => parseInt((await game.node(path)).color.slice(7), 16) / 255;
    const half = await alpha("StormTitle");
    assert.ok(half > 0.2 && half < 0.95, `${half}`);
    await game.step(0.55);
    near(await alpha("StormTitle"), 1, 0.01);
    assert.equal(await game.visible("Scenery"), false);
    await game.rest({ within: 120 });
  });
});

describe("the line routine's log", () => {
  test("a spin without lines logs Here; one with lines logs Called as its first showing ends", async (t) => {
    const game = await start(t);
    const said = (from) =>
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => ["Here", "Called"].includes(text));
    let from = game.log.length;
    await game.play("loss");
    assert.deepEqual(said(from), ["Here"]);
    from = game.log.length;
    await spin(game, "lines of three and five");
    await game.untilVisible("GreenSlotLines", { within: 6 });
    assert.deepEqual(said(from), []);
    await game.until(() => said(from).length > 0, { within: 6 });
    assert.deepEqual(said(from), ["Called"]);
    await game.rest();
  });
});

test("a winning coin's 24 frames at its speed of 25 last 0.04 s each", async (t) => {
  const game = await start(t);
  shape(game, firstLineWin);
  await spin(game, "loss");
  const cell = "MainSlot/Reel2/Cell1/Symbol";
  await game.until(async () => (await game.node(cell)).frame >= 0, { within: 6, every: 1 / 60 });
  const changes = [];
  let last = (await game.node(cell)).frame;
  for (let frame = 0; frame < 60; frame++) {
    await game.frames(1);
    const now = (await game.node(cell)).frame;
    if (now !== last) changes.push(game.time);
    last = now;
  }
  // A frame lasts 1/24 of a second times the 24 frames over the speed.
  near((changes.at(-1) - changes[0]) / (changes.length - 1), 0.04, 0.003);
  await game.rest();
});

test("the paytable's count of lines is the init's numberOfLines, and a later init's once it comes", async (t) => {
  const game = await start(t, {
    before: (server) => server.fault("game:init", { edit: (init) => (init.features.numberOfLines = 15) }),
  });
  const counts = async () => [(await game.node("PayLines")).text, (await game.node("Count/Value")).text];
  assert.deepEqual(await counts(), ["15\nLines", "15"]);
  await pushInitAgain(game, (init) => (init.features.numberOfLines = 12));
  assert.deepEqual(await counts(), ["12\nLines", "12"]);
});

test("details: a machine asleep through the big win's two seconds on display wakes to the popup closed; asleep in the count, it counts on", async (t) => {
  const game = await start(t);
  const bigWin = () => shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.5, lineWins: [] }));
  bigWin();
  await spin(game, "loss");
  await game.untilVisible("BigWinPopup", { within: 5 });
  await game.until(async () => (await game.text("BigWinPopup/Amount")) === "0.500", { within: 4, every: 0 });
  await game.step(0.2);
  await game.suspend(2.5);
  assert.equal(await game.visible("BigWinPopup"), false);
  await game.rest();

  bigWin();
  await spin(game, "loss");
  await game.untilVisible("BigWinPopup", { within: 5 });
  await game.step(0.4);
  await game.suspend(3);
  assert.notEqual(await game.text("BigWinPopup/Amount"), "0.500", "the count runs on the game's time");
  assert.equal(await game.visible("BigWinPopup"), true);
  await game.rest();
});

test("each focus report logs one line of the window's focus and pause as one, silent until both are back; the host's word as it reads", async (t) => {
  const game = await start(t);
  await game.rest();
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const from = game.log.length;
  const heard = [];
  for (const report of [
    () => game.focus(false),
    () => game.minimize(true),
    () => game.focus(true),
    () => game.minimize(false),
    () => game.member("UIManager", "OnFocusChanged", "yes"),
    () => game.member("UIManager", "OnFocusChanged", "1"),
  ]) {
    await report();
    await game.step(0.2);
    heard.push((await music()) > 0);
  }
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    [
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
      "OnFocusChanged: yes (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
    ],
  );
  assert.deepEqual(heard, [false, false, false, true, false, true]);
});

test("focus lost again while minimised, and found while still minimised, keeps the count from the minimise: a minute closes the link", async (t) => {
  await focusWhilePausedIsNoReturn(await start(t));
});

test("details: a game left for the lobby closes its link and sends no ping after it", async (t) => {
  const game = await start(t, { road: "lobby" });
  const pings = () => game.server.received("ping").filter(({ namespace }) => namespace !== "/features").length;
  await game.step(5);
  assert.ok(pings() > 0);
  await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
  await game.untilLeft();
  const sent = pings();
  await game.step(10);
  assert.equal(game.server.world.host.sessions.size, 0);
  assert.equal(pings(), sent);
});

test("details: a result with five reels, or a cell of no symbol, ends its round at the server's balance, and the next one plays", async (t) => {
  const game = await start(t);
  const rows = (id) => [id, id, id];
  const grids = {
    "five reels": ["2", "0", "5", "1", "3"].map(rows),
    "symbol 12": ["2", "0", "5", "1", "3", "12"].map(rows),
    "a word": ["2", "0", "x", "1", "3", "4"].map(rows),
  };
  for (const [name, matrix] of Object.entries(grids)) {
    shape(game, (answer) => Object.assign(answer, { matrix }));
    await spin(game, "loss");
    await game.step(8);
    assert.equal(await game.tappable("Spin"), true, `${name}: the spin button is given back`);
    assert.equal(await game.shownBalance(), game.server.balance, `${name}: the balance shown`);
    game.takeFaults();
  }
  await game.play("loss");
  await game.checkBalance();
});

test("details: away from focus every sound falls silent, and the return gives each back as the player left it", async (t) => {
  const game = await start(t);
  await game.tap("Settings");
  await game.tap("SettingsPopup/Music");
  await game.tap("SettingsPopup/Close");
  await game.step(0.3);
  await game.focus(false);
  await game.frames(2);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip),
    [],
    "nothing is heard away",
  );
  await game.focus(true);
  await game.frames(2);
  assert.equal((await heardNow(game)).music ?? 0, 0, "the music the player switched off stays off");
  const mark = game.sounds.length;
  await spin(game, "loss");
  await game.rest();
  assert.ok(
    game.sounds.slice(mark).some(({ volume }) => volume > 0),
    "the effects are heard again",
  );
});

test("a music switch made away from focus ends the silence: the music turned back on is heard before focus returns", async (t) => {
  const game = await start(t);
  await game.step(0.5);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  await game.focus(false);
  await game.frames(2);
  assert.equal(await music(), 0);
  await game.tap("Settings");
  await game.tap("SettingsPopup/Music");
  await game.frames(2);
  assert.equal(await music(), 0, "switched off");
  await game.tap("SettingsPopup/Music");
  await game.frames(2);
  assert.ok((await music()) > 0, "switched on again, and heard though the window has no focus");
});

describe("the stop, the lines' groups and a round's edges", () => {
  const clicks = (clips) => clips.filter((clip) => clip === "click").length;
  /** The answer to the press comes a frame after its request. */
  const untilAnswered = async (game, count) => {
    await game.until(() => spins(game).length === count, { within: 10, every: FRAME });
    await game.frames(1);
  };

  test("the stop button ends the hold at its next tenth, with a click, and the reels then stop a frame apart", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    assert.equal(await game.visible("Stop"), true);
    await untilAnswered(game, 1);
    await game.step(0.33);
    const clips = await clipsOf(game, () => game.tap("Stop"));
    assert.equal(clicks(clips), 1);
    assert.equal(await game.visible("Stop"), false);
    near(await timeToStop(game, 0), 0.07, 0.05);
    for (let reel = 1; reel < 6; reel++) near(await timeToStop(game, reel), FRAME, 0.02);
    await game.rest();
  });

  test("lines of four and six of a kind: yellow and red labels, bars to the running share, from their templates", async (t) => {
    const game = await start(t);
    shape(game, (answer) =>
      Object.assign(answer.payload, {
        winAmount: 0.05,
        lineWins: [
          { lineIndex: 1, positions: [0, 1, 2, 3], payout: 0.02 },
          { lineIndex: 0, positions: [0, 1, 2, 3, 4, 5], payout: 0.03 },
        ],
      }),
    );
    await spin(game, "loss");
    await game.untilVisible("YellowSlotLines", { within: 6 });
    assert.equal(await game.text("YellowSlotLines"), "1\n4\nof\na\nkind");
    assert.equal(await game.visible("GreenSlotLines"), false);
    await game.untilVisible("RedSlotLines", { within: 1 });
    assert.equal(await game.text("RedSlotLines"), "1\n6\nof\na\nkind");
    assert.equal(await game.visible("YellowSlotLines"), false);
    await game.step(0.25);
    near(await fillOf(game, "Yellow"), 0.05, 0.001);
    near(await fillOf(game, "Red"), 0.1, 0.001);
    assert.equal(await fillOf(game, "Green"), 0);
    // The line on the middle row from the second template, the top one from the first.
    assert.deepEqual(
      [(await game.nodes("LineContainerDisable/Line2")).length, (await game.nodes("LineContainerDisable/Line")).length],
      [1, 1],
    );
    assert.equal((await game.nodes("LineContainerDisable/Line2"))[0].color.slice(0, 7), "#ff4d4d");
    assert.equal((await game.nodes("LineContainerDisable/Line"))[0].color.slice(0, 7), "#ffd43b");
    await game.rest();
  });

  test("a line of three of a kind is drawn through all six reels' rows and 120 beyond the sixth", async (t) => {
    const game = await start(t);
    shape(game, (answer) =>
      Object.assign(answer.payload, { winAmount: 0.05, lineWins: [{ lineIndex: 3, positions: [0, 1, 2] }] }),
    );
    await spin(game, "loss");
    await game.until(async () => (await dimLines(game)) === 1, { within: 6 });
    const [line] = await game.nodes("LineContainerDisable/Line");
    const { points } = line;
    assert.equal(points.length, 7, JSON.stringify(points));
    const xs = points.map(({ x }) => x);
    for (let reel = 1; reel < 6; reel++) near(xs[reel] - xs[reel - 1], xs[1] - xs[0], 0.01);
    near(xs[6] - xs[5], 120, 0.01);
    near(points[6].y, points[5].y, 0.01);
    // Rows 0, 1, 2, 2, 1, 0: a step down a row each, then back up.
    const row = points[0].y - points[1].y;
    assert.ok(Math.abs(row) > 100, JSON.stringify(points));
    const rows = points.slice(0, 6).map(({ y }) => Math.round((points[0].y - y) / row));
    assert.deepEqual(rows, [0, 1, 2, 2, 1, 0]);
    await game.rest();
  });

  test("the winning cells are the lines' rows on their reels, each once, also where two lines meet", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.matrix = Array.from({ length: 6 }, () => ["2", "2", "2"]);
      Object.assign(answer.payload, {
        winAmount: 0.05,
        lineWins: [
          { lineIndex: 3, positions: [0, 1, 2] },
          { lineIndex: 1, positions: [0, 1, 2] },
        ],
      });
    });
    await spin(game, "loss");
    await game.until(async () => (await game.node("MainSlot/Reel0/Cell0/Symbol")).frame >= 0, { within: 6 });
    await game.step(0.2);
    const moving = [];
    for (let reel = 0; reel < 6; reel++)
      for (let row = 0; row < 3; row++)
        if ((await game.node(`MainSlot/Reel${reel}/Cell${row}/Symbol`)).frame >= 0) moving.push(`${reel},${row}`);
    assert.deepEqual(moving.sort(), ["0,0", "1,0", "1,1", "2,0", "2,2"]);
    await game.rest();
  });

  test("the total win swells toward 1.5 over 1 s and back, and the next spin sets it to its size", async (t) => {
    const game = await start(t);
    shape(game, firstLineWin);
    await spin(game, "loss");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { every: FRAME, within: 5 });
    const scale = async () => (await game.node("Win/Value")).scale.x;
    await game.step(1);
    near(await scale(), 1.5, 0.03);
    await game.step(1);
    near(await scale(), 1, 0.03);
    await game.step(0.5);
    assert.ok((await scale()) > 1.05);
    await spin(game, "loss");
    assert.equal(await scale(), 1);
    await game.rest();
  });

  test("under the first total bet a launch opens the low-balance popup; on just the bet a spin goes, and a round that leaves less opens nothing until the next press", async (t) => {
    assert.equal(await (await start(t, { balance: 0.05 })).visible("LowBalancePopup"), true);
    const game = await start(t, { balance: 0.1 });
    assert.equal(await game.visible("LowBalancePopup"), false);
    await spin(game, "loss");
    await game.rest();
    assert.equal(spins(game).length, 1);
    assert.equal(await game.text("Balance/Value"), "0.000");
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(spins(game).length, 1);
  });

  test("in auto spin a win on no line holds the next request 1 s, the 1.2 s pause and the reels' start", async (t) => {
    const game = await start(t);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.05, lineWins: [] }));
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 1, { within: 2 });
    await game.until(async () => !(await isTurning(game, 5)), { within: 5, every: 0 });
    near(await game.timeUntil(() => spins(game).length === 2, { every: 0 }), 0.5 + 0.1 + 1 + 1.2 + 0.6, 0.08);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("auto spin stopped during a spin: its button back at once, the round ends and the controls come back, no more spins", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 1, { within: 2 });
    await game.tap("AutoSpinStop");
    assert.equal(await game.visible("AutoSpin"), true);
    assert.equal(await game.tappable("Spin"), false);
    await game.until(async () => !(await isTurning(game, 5)), { within: 5, every: 0 });
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.5 + 0.1 + 1, 0.05);
    await game.step(3);
    assert.equal(spins(game).length, 1);
  });

  test("turbo in free spins holds the reels 0.2 s and stops them a frame apart", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    await spin(game, "free spins");
    await game.untilVisible("FSPanel", { within: 12 });
    const paid = spins(game).length;
    game.server.force("loss");
    await untilAnswered(game, paid + 1);
    near(await game.timeUntil(async () => !(await isTurning(game, 0, "MainFlip")), { every: FRAME }), 0.2, 0.06);
    near(await game.timeUntil(async () => !(await isTurning(game, 5, "MainFlip"))), 5 / 60, 0.05);
    await game.rest({ within: 120 });
  });
  test("every round starts with the spin button's click: by hand, in auto spin and in free spins", async (t) => {
    const game = await start(t);
    const clicked = (clips) => clips.filter((clip) => clip === "spin").length;
    assert.equal(clicked(await clipsOf(game, () => spin(game, "loss"))), 1, "by hand");
    await game.rest();
    for (let round = 0; round < 2; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 2, { within: 10 });
    let from = game.sounds.length;
    await game.until(() => spins(game).length === 3, { within: 15 });
    assert.equal(clicked(game.sounds.slice(from).map(({ clip }) => clip)), 1, "in auto spin");
    await game.tap("AutoSpinStop");
    await game.rest();
    await spin(game, "free spins");
    await game.untilVisible("FSPanel", { within: 12 });
    const paid = spins(game).length;
    game.server.force("loss");
    from = game.sounds.length;
    await game.until(() => spins(game).length === paid + 1, { within: 10 });
    assert.equal(clicked(game.sounds.slice(from).map(({ clip }) => clip)), 1, "a free spin");
    await game.rest({ within: 120 });
  });

  test("the reels' loop is heard until 0.2 s after the sixth reel begins to stop", async (t) => {
    const game = await start(t);
    const looping = async () => ((await heardNow(game))["spin-loop"] ?? 0) > 0;
    await spin(game, "loss");
    await untilAnswered(game, 1);
    await game.until(async () => !(await isTurning(game, 5)), { within: 5, every: 0 });
    assert.equal(await looping(), true);
    near(await game.timeUntil(async () => !(await looping()), { every: 0 }), 0.2, 0.04);
    await game.rest();
  });
  test("a second tap on the paytable's close as it slides away: it closes as the first slide ends, and each slide's end clicks", async (t) => {
    const game = await start(t);
    await game.tap("Info");
    await game.step(0.6);
    const from = game.sounds.length;
    const first = game.time;
    await game.tap("PaytablePopup/Close");
    await game.step(0.1);
    await game.tap("PaytablePopup/Close");
    await game.until(async () => !(await game.node("PaytablePopup")).active, { every: 0, within: 1 });
    near(game.time - first, 0.5, 1.5 * FRAME);
    assert.equal(clicks(game.sounds.slice(from).map(({ clip }) => clip)), 1, "the first slide's end");
    await game.step(0.2);
    assert.equal(clicks(game.sounds.slice(from).map(({ clip }) => clip)), 2);
    assert.equal(await game.visible("Backdrop"), false);
  });

  test("the sound switch away from focus ends the silence: the music is heard, the effects stay off", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    await game.tap("Settings");
    await game.step(0.3);
    await game.focus(false);
    await game.frames(2);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    await game.tap("SettingsPopup/Sound");
    await game.frames(2);
    assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music is back before focus is");
    assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Music"), { audible: true }), []);
  });
});

describe("the storm run's lines, readouts and requests", () => {
  const logged = (game, from, text) => game.log.slice(from).some((line) => line.text === text);
  const lineOnFirstReels = (answer) => {
    answer.payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2], payout: 0.05 }];
    answer.payload.winAmount = 0.05;
  };
  /** Into the storm run by hand, as its first free spin is about to be asked. */
  const intoStorm = async (game) => {
    await spin(game, "free spins");
    await game.untilVisible("FSInfo", { within: 15 });
    return spins(game).length;
  };

  test("a free spin's winning symbols move on the base deck's cells; the storm deck's stand still", async (t) => {
    const game = await start(t);
    const paid = await intoStorm(game);
    shape(game, firstLineWin);
    game.server.force("loss");
    await game.until(() => spins(game).length === paid + 1, { within: 10 });
    await game.until(async () => (await brightLines(game)) === 1, { every: 0, within: 8 });
    await game.step(0.3);
    for (const reel of [0, 1, 2])
      for (const row of [0, 1, 2])
        assert.equal((await game.node(`MainFlip/Reel${reel}/Cell${row}/Symbol`)).frame, -1, `reel ${reel} row ${row}`);
    await game.rest({ within: 60 });
  });

  test("auto spin stopped as a line is revealed: no pause after the reveal, and the controls come back with its end", async (t) => {
    const game = await start(t);
    game.server.force("one line");
    game.server.force("loss");
    await game.tap("AutoSpin");
    // Stopped between the line's dim copy and its bright one, 0.1 s later.
    await game.until(async () => (await dimLines(game)) === 1, { every: 0, within: 5 });
    const from = game.log.length;
    await game.tap("AutoSpinStop");
    near(await game.timeUntil(() => logged(game, from, "Called"), { every: 0, within: 3 }), 0.1, 0.04);
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0, within: 3 }), 0, 0.04);
    assert.equal(spins(game).length, 1);
    await game.rest();
  });

  test("the last free spin's line has no pause after its reveal, the run being over", async (t) => {
    const game = await start(t);
    const paid = await intoStorm(game);
    for (let left = 5; left > 1; left--) game.server.force("loss");
    await game.until(() => spins(game).length === paid + 4, { within: 40 });
    shape(game, lineOnFirstReels);
    game.server.force("loss");
    await game.until(() => spins(game).length === paid + 5, { within: 10 });
    await game.until(async () => (await dimLines(game)) === 1, { every: 0, within: 8 });
    const from = game.log.length;
    // Its bright copy shows 0.1 s later, and goes at once.
    near(await game.timeUntil(() => logged(game, from, "Called"), { every: 0, within: 3 }), 0.1, 0.04);
    await game.rest({ within: 30 });
  });

  test("a second big win's amount starts from 0.000 as its banner drops, not at the first one's", async (t) => {
    const game = await start(t);
    const won = (amount) => shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, lineWins: [] }));
    won(0.7);
    await spin(game, "loss");
    await game.rest();
    won(0.5);
    await spin(game, "loss");
    await game.untilVisible("BigWinPopup", { within: 5, every: 0 });
    assert.equal((await game.node("BigWinPopup/Amount")).text, "0.000");
    await game.rest();
  });

  test("a big win in a free spin holds the next one until it closes, and the run's total takes it", async (t) => {
    const game = await start(t);
    const paid = await intoStorm(game);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0.5, lineWins: [] }));
    game.server.force("loss");
    await game.untilVisible("BigWinPopup", { within: 10 });
    game.server.force("loss");
    await game.untilHidden("BigWinPopup", { within: 6 });
    assert.equal(spins(game).length, paid + 1);
    assert.equal(await game.text("FSTotalWin/Value"), "0.500");
    await game.until(() => spins(game).length === paid + 2, { within: 5 });
    await game.rest({ within: 60 });
  });

  test("each bet button clicks as it changes the bet", async (t) => {
    const game = await start(t);
    for (const button of ["BetPlus", "BetMinus"]) {
      const from = game.sounds.length;
      await game.tap(button);
      assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "click").length, 1, button);
    }
  });

  test("a spin request goes without a line of its bet index", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetPlus", "BetPlus");
    const from = game.log.length;
    await game.play("loss");
    assert.ok(spins(game).at(-1).includes('"betIndex":2'), "the index of the third bet is sent");
    assert.ok(!game.log.slice(from).some((line) => line.text.startsWith("current bet is")), "and not logged");
  });

  test("a run that won nothing ends on a sum of 0, its readout at 0.000 throughout", async (t) => {
    const game = await start(t);
    await intoStorm(game);
    for (let left = 5; left > 0; left--) game.server.force("loss");
    await game.untilVisible("FSWinPopup", { within: 60 });
    assert.equal(await game.text("FSTotalWin/Value"), "0.000");
    assert.equal(await game.text("FSWinPopup/Amount"), "0");
    await game.rest({ within: 30 });
  });

  test("turbo turned on while the reels turn shortens that spin's window to 0.2 s and stops the reels a frame apart", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.2);
    await game.tap("Turbo");
    await game.until(() => spins(game).length === 1, { within: 1, every: FRAME });
    await game.frames(1);
    near(await timeToStop(game, 0), 0.2, 0.06);
    near(await timeToStop(game, 5), 5 / 60, 0.05);
    await game.rest();
  });

  test("spins added with a line: the extra spins' popup waits for the reveal and 2 s more", async (t) => {
    const game = await start(t);
    const paid = await intoStorm(game);
    shape(game, lineOnFirstReels);
    game.server.force("free spins");
    await game.until(() => spins(game).length === paid + 1, { within: 10 });
    await game.until(async () => (await brightLines(game)) === 1, { every: 0, within: 8 });
    assert.equal(await game.visible("ExtraFSPanel"), false);
    near(await game.timeUntil(() => game.visible("ExtraFSPanel"), { every: 0, within: 4 }), 2, 0.05);
    assert.equal((await dimLines(game)) + (await brightLines(game)), 0);
    await game.rest({ within: 120 });
  });

  test("free spins play on a balance below the bet: no low-balance popup, every spin asked", async (t) => {
    const game = await start(t, { balance: 0.15 });
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0, lineWins: [] }));
    const paid = await intoStorm(game);
    assert.ok(Number(await game.text("Balance/Value")) < 0.1);
    for (let left = 5; left > 0; left--) game.server.force("loss");
    await game.untilVisible("FSWinPopup", { within: 60 });
    assert.equal(spins(game).length, paid + 5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.rest({ within: 30 });
  });
});

test("details: a pushed balance under the total bet of 0.1 shows in three decimals and opens the low-balance popup", async (t) => {
  const game = await start(t);
  await game.server.syncBalance(0.05);
  await game.step(0.1);
  assert.equal(await game.text("Balance/Value"), "0.050");
  assert.equal(await game.visible("LowBalancePopup"), true);
});

describe("odd answers, a count of lines, the paytable's rest and the readouts", () => {
  test("a result without its payload plays as a round that won nothing, and auto spin goes on; one without its features shows its lines", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    shape(game, (answer) => delete answer.payload);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 2, { within: 6 });
    await game.tap("AutoSpinStop");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.000");
    assert.ok(game.log.slice(from).some(({ text }) => text === "Here"));
    await game.checkBalance();

    shape(game, (answer) => {
      firstLineWin(answer);
      delete answer.features;
    });
    await spin(game, "loss");
    await game.until(async () => (await dimLines(game)) === 1, { within: 6 });
    assert.equal(await game.text("Win/Value"), "0.050");
    for (let reel = 0; reel < 6; reel++) assert.equal(await game.visible(`MainSlot/WildReel${reel}`), false);
    await game.rest();
    await game.checkBalance();
  });

  test("a result's keys are read whatever their letter case", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      firstLineWin(answer);
      const { winAmount, lineWins } = answer.payload;
      delete answer.payload;
      answer.Payload = {
        WinAmount: winAmount,
        LINEWINS: lineWins.map(({ lineIndex, positions }) => ({ LineIndex: lineIndex, Positions: positions })),
      };
      answer.Features = { WildCols: [1], FreeSpin: answer.features.freeSpin };
      delete answer.features;
    });
    await spin(game, "loss");
    await game.until(async () => (await dimLines(game)) === 1, { within: 6 });
    assert.equal(await game.text("Win/Value"), "0.050");
    assert.equal(await game.visible("MainSlot/WildReel1"), true);
    await game.rest();
  });

  test("two lines of three of a kind: the green label counts 2 and its bar fills to 2 of 20 lines", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      firstLineWin(answer);
      answer.payload.lineWins.push({ lineIndex: 1, positions: [0, 1, 2], payout: 0.05 });
      answer.payload.winAmount = 0.1;
    });
    await spin(game, "loss");
    await game.untilVisible("GreenSlotLines", { within: 6 });
    assert.equal(await game.text("GreenSlotLines"), "2\n3\nof\na\nkind");
    await game.step(0.3);
    near(await fillOf(game, "Green"), 0.1, 0.001);
    assert.equal(await dimLines(game), 2);
    await game.rest();
  });

  test("a later init's free-spin awards replace the paytable's, and a bet change keeps the later ones", async (t) => {
    const game = await start(t);
    await pushInitAgain(game, (init) => (init.features.freeSpin = { counts: [20, 12, 6], mults: [4, 0, 0] }));
    const later = "5 = 20 Free Spins + 4x Bet Per Line\n4 = 12 Free Spins\n3 = 6 Free Spins";
    assert.equal((await game.node("FreeSpinAwards")).text, later);
    await game.tap("BetPlus");
    assert.equal((await game.node("FreeSpinAwards")).text, later);
  });

  test("the paytable starts at -1085 and rests at -21 after its 0.5 s slide; the scatter's card shows no amount", async (t) => {
    const game = await start(t);
    await game.tap("Info");
    assert.ok((await game.node("PaytablePopup")).position.y < -900, "from below");
    await game.step(0.6);
    assert.equal((await game.node("PaytablePopup")).position.y, -21);
    assert.equal((await game.node("Pays11/Text")).text, "");
  });

  test("the win readout writes a line's win in three decimals and 0.000 at the next press", async (t) => {
    const game = await start(t);
    shape(game, firstLineWin);
    await spin(game, "loss");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 6 });
    assert.equal(await game.text("Win/Value"), "0.050");
    await game.untilTappable("Spin", { within: 3 });
    await spin(game, "loss");
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
  });

  test("the way back from free spins turns the slot without the flip's jingle", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("MainFlip", { within: 15 });
    for (let spin = 0; spin < 5; spin++) game.server.force("loss");
    await game.untilVisible("FSWinPopup", { within: 60 });
    const clips = await clipsOf(game, async () => {
      await game.untilVisible("MainSlot", { within: 5 });
      await game.step(1.5);
    });
    assert.equal(clips.includes("flip"), false, clips.join());
    await game.rest({ within: 20 });
  });

  test("in auto spin the stop button stays hidden, and the first reel stops 1 s after the answer", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 1, { within: 2, every: 0 });
    assert.equal(await game.visible("Stop"), false);
    near(await timeToStop(game, 0), 1.0, 0.07);
    assert.equal(await game.visible("Stop"), false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

test("details: a later init's line table leaves a win's line drawn along the rows of the first", async (t) => {
  const game = await start(t);
  const rowsOfLine = async () => {
    await game.until(async () => (await dimLines(game)) === 1, { within: 6 });
    const [{ points }] = await game.nodes("LineContainerDisable/Line");
    const row = points[0].y - points[1].y;
    return points.slice(0, 6).map(({ y }) => Math.round((points[0].y - y) / row));
  };
  const win = () =>
    shape(game, (answer) =>
      Object.assign(answer.payload, { winAmount: 0.05, lineWins: [{ lineIndex: 3, positions: [0, 1, 2] }] }),
    );
  win();
  await spin(game, "loss");
  const first = await rowsOfLine();
  await game.rest();
  await pushInitAgain(game, (init) => (init.gameData.lines[3] = init.gameData.lines[3].map(() => 0)));
  win();
  await spin(game, "loss");
  assert.deepEqual(await rowsOfLine(), first);
  await game.rest();
});

test("details: the quit popup closed by the back key under the disconnection popup leaves the backdrop behind it", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  assert.equal(await game.visible("QuitPopup"), true, "the quit popup under the disconnection popup");
  await game.step(1);
  await game.back();
  await game.step(0.5);
  assert.equal(await game.visible("QuitPopup"), false);
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.equal(await game.visible("Backdrop"), true);
});
