import { describe } from "node:test";
import {
  jackpotLogScenario,
  isLinked,
  lastPayload,
  near,
  noticeScenario,
  open,
  played,
  spin,
  spins,
  untilPlayed,
  windowFocusScenario,
} from "../../../kit/slot_manager/scenarios.mjs";
import { LANDSCAPE, PORTRAIT, assert, test, WIDE_WINDOWS, launch } from "../../../tests/support/game.mjs";
import { startAutoPlay } from "../../../kit/slot_manager/player.mjs";
import { apart } from "../../../kit/widgets/testing.mjs";
import {
  checkSoundPanelClosesThrough,
  checkPagesOfDesignHeight,
  musicVolume,
  slideLevelsToEnds,
} from "../../../kit/slot_client/player.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";

const spriteAt = async (game, row, col) => (await game.node(`Reel${col}/Symbol${row}`)).sprite;
const isHidden = (game, selector) => async () => !(await game.visible(selector));

test("the reels stop on the old symbols, which explode into wilds before the celebration and the lines", async (t) => {
  const game = await open(t, "SL_FUVI");
  await spin(game, "all-wild line");
  await game.untilVisible("Win11/Rig");
  assert.deepEqual([await spriteAt(game, 0, 0), await spriteAt(game, 1, 1)], ["symbol/2", "symbol/0"]);
  assert.equal(await game.visible("Win00/Rig"), false);
  near(await untilPlayed(game, "wildExplosion"), 0.8);
  await game.frames(2);
  for (const shown of ["Blast11/Rig", "Blast13/Rig", "Win00/Rig", "Win24/Rig"]) assert.ok(await game.visible(shown));
  near(await game.timeUntil(() => game.visible("FiveOfAKind")), 1.1);
  near(await game.timeUntil(() => game.visible("BigAmount")), 2.2);
  assert.deepEqual([played(game, "wildExplosion"), played(game, "wildWin")], [1, 1]);
  assert.deepEqual([await game.visible("Frame11"), await game.visible("Frame13")], [false, true]);
  await game.rest();
  await game.checkBalance();
});

test("a win frame steps its frames at one pace, showing its first frame at the start and again at the first step", async (t) => {
  const game = await open(t, "SL_FUVI");
  await spin(game, "all-wild line");
  await game.until(async () => (await game.node("Frame13")).visible, { every: 0 });
  const changes = [];
  for (let last = null, step = 0; changes.length < 14 && step < 120; step++, await game.frames(1)) {
    const { frame } = await game.node("Frame13");
    if (frame !== last) changes.push({ frame, at: game.time });
    last = frame;
  }
  assert.deepEqual(
    changes.map(({ frame }) => frame),
    Array.from({ length: 14 }, (_, index) => index),
  );
  const pace = (changes[13].at - changes[1].at) / 12;
  near(changes[1].at - changes[0].at, 2 * pace, 1.5 / 60);
  await game.rest();
});

test("a fountain coin flips at one pace, as every frame animation does: its first face at the start and again at the first step", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("CoinFountainPool", "StartFountain");
  await game.until(async () => (await game.nodes("CoinFountain/Coin")).some(({ visible }) => visible), { every: 0 });
  const coin = async () => (await game.nodes("CoinFountain/Coin")).find(({ visible }) => visible);
  const { path } = await coin();
  const changes = [];
  for (let last = null, step = 0; changes.length < 6 && step < 120; step++, await game.frames(1)) {
    const { frame } = await game.node(path);
    if (frame !== last) changes.push({ frame, at: game.time });
    last = frame;
  }
  assert.deepEqual(
    changes.map(({ frame }) => frame),
    [0, 1, 2, 3, 4, 5],
  );
  const pace = (changes[5].at - changes[1].at) / 4;
  near(changes[1].at - changes[0].at, 2 * pace, 1.5 / 60);
  await game.member("CoinFountainPool", "ClearAll");
});

test("auto spins follow each other by the speed: the last reel lands, then 0.3, 0.2 or 0.05 s", async (t) => {
  // From the last reel's stop sound: what is left of its landing (0.05 s at normal speed, where the sound comes after
  // the reel's pause, and 0.25 s in turbo and quick spin, where it comes as the reel lands), then the pause.
  for (const [taps, expected] of [
    [[], 0.05 + 0.3],
    [["NormalSpeed"], 0.25 + 0.2],
    [["NormalSpeed", "TurboSpeed"], 0.25 + 0.05],
  ]) {
    const game = await open(t, "SL_FUVI");
    await game.tapThrough(...taps);
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    for (let round = 0; round < 2; round++) {
      const stops = played(game, "reelStop");
      await game.timeUntil(() => played(game, "reelStop") >= stops + 5, { within: 10 });
      const sent = spins(game);
      near(await game.timeUntil(() => spins(game) > sent, { within: 5 }), expected, 0.04);
    }
    await game.tap("AutoStop");
    await game.rest();
  }
});

test("cells outside a win are dimmed, a line sounds like its symbol, and a cell turned wild tells of the wild", async (t) => {
  const game = await open(t, "SL_FUVI");
  await spin(game, "five of a kind");
  await game.untilVisible("BigAmount", { within: 20 });
  const shown = await Promise.all(
    ["Dim00", "Dim10", "WinLines/Line0", "WinLines/Line1"].map((each) => game.visible(each)),
  );
  assert.deepEqual(shown, [true, false, true, false]);
  assert.equal(played(game, "dogWin"), 1);
  await game.rest();

  await game.play("invalid trigger");
  assert.deepEqual([played(game, "wildExplosion"), await game.visible("Win04/Rig")], [0, false]);
  await game.play("explosion without a win");
  assert.deepEqual([await game.visible("Win14/Rig"), await game.visible("Dim00")], [true, false]);
  await game.tap("Reel4/Cell0");
  assert.equal(
    await game.text("SymbolInfoCard/Text"),
    '"Virus" explodes and transforms itself and all surrounding symbols into Wilds.',
  );
  // The gun under the wild at reel 4, row 1 pays 30, 12 and 4 times the bet per line; the wild 300, 80 and 20.
  await game.tap("Reel4/Cell1");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 30\nx4 8\nx3 2");
  await game.tap("Reel4/Cell1");
  // The next round's explosion lies elsewhere, and leaves a gun there.
  await game.play("virus");
  await game.tap("Reel4/Cell1");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 3\nx4 1.2\nx3 0.4");
});

test("a tap on a symbol that the rules leave out opens the card empty, for its time", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.play("loss");
  const lines = Array.from({ length: 10 }, () => [1, 1, 1, 1, 1]);
  const symbols = [{ id: 2, multiplier: [] }];
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [0.1], lines },
    uiData: { paylines: { symbols } },
  });
  await game.frames(2);
  await game.tap("Reel2/Cell1");
  assert.deepEqual([await game.visible("SymbolInfoCard"), await game.text("SymbolInfoCard/Text")], [true, ""]);
  near(await game.timeUntil(isHidden(game, "SymbolInfoCard")), 1.5);
});

test("a tall phone gets the portrait controls, a smaller board and floating jackpots", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(1080, 1920);
  await game.step(0.3);
  const heightOf = async () => (await game.node("Jackpots/grand")).position.y;
  const low = await heightOf();
  await game.step(1.1);
  near((await heightOf()) - low, 9, 1);
  assert.deepEqual([await game.visible("PortraitPanel"), await game.visible("LandscapePanel")], [true, false]);
  near((await game.node("Board")).scale.x, 0.73, 0.001);
});

test("the back key toggles the quit popup, and 60 s without focus close the link", async (t) => {
  const game = await open(t, "SL_FUVI");
  for (const isOpen of [true, false]) {
    await game.back();
    await game.step(0.8);
    assert.equal(await game.visible("QuitPopup"), isOpen);
  }
  await game.focus(false);
  near(await game.timeUntil(() => !isLinked(game), { within: 70, every: 0.5 }), 60.5, 1);
  assert.ok(await game.visible("DisconnectPopup"));
});

test("what no round opens works when called: the big-win popup, the fountain and the free-spin controls", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("UniversalWinPopup", "Celebrate", 12.5, 0.5, true);
  await game.member("CoinFountainPool", "StartFountain");
  await game.step(1);
  assert.equal((await game.node("UniversalWinPopup/Title")).sprite, "huge-win");
  near(await game.timeUntil(() => game.tappable("Take")), 0.5);
  assert.equal(await game.text("UniversalWinPopup/Amount"), "12.5");
  near(await game.timeUntil(isHidden(game, "UniversalWinPopup")), 3);
  assert.ok((await game.nodes("CoinFountain/Coin")).length <= 72, "the coins are not reused");
  await game.member("CoinFountainPool", "ClearAll");
  assert.equal(await game.visible("CoinFountain/Coin"), false);

  await game.member("FreeSpinControls", "OnFreeSpinsTriggered", 7);
  await game.tapThrough("SpinControls/Start");
  assert.deepEqual([await game.text("FreeSpinCounter/Remaining"), await game.balanceText()], ["7", "100.00"]);
  assert.deepEqual([await game.text("Won/Win"), await game.visible("Logo")], ["0.00", false]);
  await game.rest();
  await game.member("FreeSpinControls", "OnFreeSpinsEnded");
  assert.deepEqual([await game.visible("FreeSpinCounter"), await game.visible("Logo")], [false, true]);
});

noticeScenario("SL_FUVI", {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "Socket Error Message: broken"],
  balance: [],
});

// The counts are marked up red, which leaves them out of a label's plain text.
test("the rules write each pay as its count in red, two blanks and the multiplier in at most two decimals", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols.find(({ id }) => id === 3).multiplier = [2.5, 0, 12.375];
    symbols.find(({ id }) => id === 4).multiplier = [0, 0, 0];
  };
  const game = await open(t, "SL_FUVI", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  assert.deepEqual(await Promise.all([2, 3, 4].map(async (id) => (await game.node(`Pays${id}/Pays`)).text)), [
    "5  300\n4  80\n3  20",
    "5  12.38\n3  2.5",
    "",
  ]);
  await game.tap("SettingsOpen");
  await game.tap("Rules");
  await game.untilVisible("RulesPanel");
  await game.step(0.5);
  assert.deepEqual(await game.overflows("RulesPanel"), []);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_FUVI", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

describe("details of the interface", () => {
  test("the win popup's tier is strictly above 7, 15 and 30 bets", async (t) => {
    const game = await open(t, "SL_FUVI");
    // Whole numbers would reach the client as integers: a bet of 0.01 keeps every amount a fraction.
    for (const [win, title] of [
      [0.07, null],
      [0.0701, "big-win"],
      [0.15, "big-win"],
      [0.155, "huge-win"],
      [0.3, "huge-win"],
      [0.3001, "mega-win"],
    ]) {
      await game.member("UniversalWinPopup", "Celebrate", win, 0.01, false);
      await game.step(0.1);
      const shown = (await game.visible("UniversalWinPopup"))
        ? (await game.node("UniversalWinPopup/Title")).sprite
        : null;
      assert.equal(shown, title, `${win}`);
      if (shown) {
        await game.untilTappable("Take");
        await game.tap("Take");
        await game.step(0.1);
      }
    }
  });

  test("the win popup counts in the win's own decimals, two at least, and its take button clicks twice", async (t) => {
    const game = await open(t, "SL_FUVI");
    for (const [win, text] of [
      [12.000000000000002, "12.00"],
      [0.125, "0.125"],
      [30.5, "30.5"],
    ]) {
      await game.member("UniversalWinPopup", "Celebrate", win, 0.01, false);
      await game.step(0.1);
      assert.equal(await game.tappable("Take"), false);
      await game.untilTappable("Take", { within: 2 });
      assert.equal(await game.text("UniversalWinPopup/Amount"), text);
      const clicks = played(game, "uiButton");
      await game.tap("Take");
      await game.step(0.1);
      assert.deepEqual([played(game, "uiButton") - clicks, await game.visible("UniversalWinPopup")], [2, false]);
    }
  });

  test("the bet is written with up to three decimals", async (t) => {
    const edit = (init) => (init.gameData.bets = [0.0125, 0.33333]);
    const game = await open(t, "SL_FUVI", { before: (server) => server.fault("game:init", { edit }) });
    assert.equal(await game.text("Bet/Value"), "0.125");
    await game.tap("BetPlus");
    assert.equal(await game.text("Bet/Value"), "3.333");
  });

  test("a spin press of 3 s opens autoplay and spins nothing, one of 2.9 s spins", async (t) => {
    const game = await open(t, "SL_FUVI");
    await game.hold("Spin", 2.9);
    await game.step(0.3);
    assert.deepEqual([spins(game), await game.visible("AutoPlayPanel")], [1, false]);
    await game.rest();
    await game.hold("Spin", 3.05);
    await game.step(0.3);
    assert.deepEqual([spins(game), await game.visible("AutoPlayPanel")], [1, true]);
  });

  test("the symbol card stands right of the first two reels and left of the others, and a tap elsewhere moves it", async (t) => {
    const game = await open(t, "SL_FUVI");
    await game.play("loss");
    const side = async (reel) => {
      const cell = (await game.node(`Reel${reel}/Cell1`)).box;
      const card = (await game.node("SymbolInfoCard")).box;
      return card.x + card.width / 2 > cell.x + cell.width / 2 ? "right" : "left";
    };
    const sides = [];
    for (const reel of [0, 1, 2, 4]) {
      await game.tap(`Reel${reel}/Cell1`);
      await game.step(0.1);
      sides.push(await side(reel));
    }
    assert.deepEqual(sides, ["right", "right", "left", "left"]);
    await game.step(1);
    await game.tap("Reel3/Cell1");
    near(await game.timeUntil(isHidden(game, "SymbolInfoCard")), 1.5);
  });
});

test("the zombie and the virus beside the reels stand whole in the window and clear of the frame in every wide window", async (t) => {
  const game = await open(t, "SL_FUVI");
  const faults = [];
  for (const [width, height] of [...WIDE_WINDOWS, [1920, 1080]]) {
    await game.resize(width, height);
    await game.step(1);
    const frame = (await game.node("Frame")).box;
    for (const { box, sprite } of await game.nodes("Lurker")) {
      if (box.x < 0 || box.y < 0 || box.x + box.width > width || box.y + box.height > height)
        faults.push(`${width}x${height}: ${sprite} runs past the window's edge`);
      if (!apart(box, frame)) faults.push(`${width}x${height}: ${sprite} stands behind the frame`);
    }
  }
  assert.deepEqual(faults, []);
});

describe("the explosions", () => {
  test("a virus and a medical kit in one round blast together with one sound, each turning its own neighbours", async (t) => {
    const game = await open(t, "SL_FUVI");
    await spin(game, "both explosions");
    await untilPlayed(game, "wildExplosion");
    await game.frames(2);
    assert.deepEqual([await game.visible("Blast00/Rig"), await game.visible("Blast24/Rig")], [true, true]);
    const wild = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++)
        if ((await game.nodes(`Win${row}${reel}/Rig`)).some(({ animation }) => animation === "wild"))
          wild.push(`${row}${reel}`);
    // The virus and the kit turn wild themselves, with their neighbours.
    assert.deepEqual(wild, ["00", "01", "10", "11", "13", "14", "23", "24"]);
    await game.rest();
    assert.equal(played(game, "wildExplosion"), 1);
  });

  test("the lines take turns every 2.4 s after the 3 s of all of them, each amount over the middle reel's row", async (t) => {
    const game = await open(t, "SL_FUVI");
    await spin(game, "two lines");
    await game.untilVisible("BigAmount", { within: 20 });
    assert.equal(await game.text("BigAmount/Amount"), "5.00");
    near(await game.timeUntil(() => game.visible("LineAmount1")), 3);
    const shown = async () => [await game.visible("LineAmount0"), await game.visible("LineAmount1")];
    assert.deepEqual([await game.visible("BigAmount"), ...(await shown())], [false, false, true]);
    assert.match(await game.text("LineAmount1/Amount"), /^\d+\.\d\d$/);
    near(await game.timeUntil(() => game.visible("LineAmount0")), 2.4);
    assert.deepEqual(await shown(), [true, false]);
    assert.match(await game.text("LineAmount0/Amount"), /^\d+\.\d\d$/);
    near(await game.timeUntil(() => game.visible("LineAmount1")), 2.4);
  });
});

test("a tall window of a desktop turns the interface by -90 degrees in its landscape layout; a phone's takes the portrait one", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(1080, 1920);
  await game.step(0.5);
  assert.deepEqual(
    [(await game.node("OC/Stage")).rotation, await game.visible("LandscapePanel"), await game.visible("PortraitPanel")],
    [-90, true, false],
  );
  await game.member("OrientationChange", "DeviceCheck", "some-MB-phone");
  await game.step(0.5);
  assert.deepEqual(
    [(await game.node("OC/Stage")).rotation, await game.visible("LandscapePanel"), await game.visible("PortraitPanel")],
    [0, false, true],
  );
});

test("the win popup fades in over 0.5 s, its title and stars swell by turns every 0.6 s, and it counts for 1.5 s", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("UniversalWinPopup", "Celebrate", 1.5, 0.01, false);
  const scales = async () => [
    (await game.node("UniversalWinPopup/Title")).scale.x,
    (await game.node("UniversalWinPopup/Stars")).scale.x,
  ];
  assert.deepEqual(await scales(), [1.1, 1]);
  await game.step(0.25);
  const alpha = (await game.node("UniversalWinPopup")).alpha;
  assert.ok(alpha > 0.5 && alpha < 1, `${alpha} half way into the fade`);
  await game.step(0.35);
  assert.deepEqual(
    (await scales()).map((scale) => Number(scale.toFixed(2))),
    [1, 1.1],
  );
  assert.equal((await game.node("UniversalWinPopup")).alpha, 1);
  await game.step(0.6);
  assert.deepEqual(
    (await scales()).map((scale) => Number(scale.toFixed(2))),
    [1.1, 1],
  );
  assert.equal(await game.tappable("Take"), false);
  await game.untilTappable("Take", { within: 0.35 });
  assert.equal(await game.text("UniversalWinPopup/Amount"), "1.5");
});

test("the settings fade in over 0.35 s; the sound panel pops in over 0.3 s and closes a tenth past its size before it shrinks away", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.tap("SettingsOpen");
  await game.step(0.17);
  const alpha = (await game.node("SettingsPanel")).alpha;
  assert.ok(alpha > 0.5 && alpha < 0.95, `${alpha} half way`);
  await game.step(0.2);
  assert.equal((await game.node("SettingsPanel")).alpha, 1);
  await game.tap("SettingsClose");
  await game.step(0.4);
  await checkSoundPanelClosesThrough(game, 1.54);
});

test("the full-screen pair shows the platform's word, any text but 1 as not full screen, and takes no tap", async (t) => {
  const game = await open(t, "SL_FUVI");
  const shown = async () => [
    await game.visible("Expand"),
    await game.visible("Shrink"),
    await game.tappable("Expand"),
    await game.tappable("Shrink"),
  ];
  assert.deepEqual(await shown(), [true, false, false, false]);
  for (const [word, expanded] of [
    ["1", true],
    ["true", false],
    ["1", true],
    ["0", false],
  ]) {
    await game.member("UIManager", "OnFullscreenChanged", word);
    await game.frames(2);
    assert.deepEqual(await shown(), [!expanded, expanded, false, false], word);
  }
});

test("in auto play a win's lines show together only, but auto play stopped while they show lets them take turns", async (t) => {
  const game = await open(t, "SL_FUVI");
  const lineShown = async () => (await game.visible("LineAmount0")) || (await game.visible("LineAmount1"));
  game.server.force("two lines");
  game.server.force("two lines");
  await startAutoPlay(game, 10);
  await game.untilVisible("BigAmount", { within: 20 });
  for (let waited = 0; spins(game) < 2; waited += 0.25) {
    assert.ok(waited < 30, "auto play goes on");
    assert.equal(await lineShown(), false, "no line after line in auto play");
    await game.step(0.25);
  }
  await game.untilVisible("BigAmount", { within: 20 });
  await game.step(1);
  await game.tap("AutoStop");
  await game.untilVisible("LineAmount1", { within: 3 });
  near(await game.timeUntil(() => game.visible("LineAmount0")), 2.4);
});

test("in turbo the reels land 0.08 s apart, in quick spin a frame apart", async (t) => {
  const game = await open(t, "SL_FUVI");
  for (const [tap, gap] of [
    ["NormalSpeed", 0.08],
    ["TurboSpeed", 0],
  ]) {
    await game.tap(tap);
    await spin(game, "loss");
    await untilPlayed(game, "reelStop");
    for (let reel = 1; reel < 5; reel++) near(await untilPlayed(game, "reelStop"), gap, 0.035);
    await game.rest();
  }
});

const JACKPOT_TIERS = ["grand", "major", "minor", "mini"];
const jackpotHeights = (game) =>
  Promise.all(JACKPOT_TIERS.map(async (tier) => (await game.node(`Jackpots/${tier}`)).position.y));

/** From a second on, the jackpot plates float 10 up and back, grand first and each next 0.15 s later. */
async function checkJackpotsFloat(game) {
  await game.step(1);
  const seen = [];
  for (let frame = 0; frame < 150; frame++, await game.frames(1))
    seen.push({ at: game.time, heights: await jackpotHeights(game) });
  const peaks = JACKPOT_TIERS.map((_, tier) =>
    seen.reduce((best, row) => (row.heights[tier] > best.heights[tier] ? row : best)),
  );
  for (let tier = 0; tier < JACKPOT_TIERS.length; tier++) {
    const low = Math.min(...seen.map((row) => row.heights[tier]));
    near(peaks[tier].heights[tier] - low, 10, 0.05);
    if (tier > 0) near(peaks[tier].at - peaks[tier - 1].at, 0.15, 0.02);
  }
}

test("in a tall phone the jackpots float 10 up in 1.4 s and back, grand first and each next 0.15 s later; turned wide, each rests again", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("OrientationChange", "DeviceCheck", "MB");
  const wide = await jackpotHeights(game);
  await game.resize(1080, 1920);
  await checkJackpotsFloat(game);
  await game.resize(1920, 1080);
  await game.step(0.5);
  assert.deepEqual(await jackpotHeights(game), wide);
});

test("the autoplay panel slides up from 600 below in 0.35 s, easing out, and the settings opened over it shut it at once", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.hold("Spin", 3.1);
  // The hold opened it at 3 s, a tenth before its release.
  const opened = game.time - 0.1;
  const seen = [];
  for (let frame = 0; frame < 20; frame++, await game.frames(1))
    seen.push({ at: game.time - opened, y: (await game.node("AutoPlayPanel")).position.y });
  for (const { at, y } of seen) near(y, at >= 0.35 ? 0 : -600 * (1 - at / 0.35) ** 3, 0.5);
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoPlayPanel"), await game.visible("SettingsPanel")], [false, true]);
});

describe("a fresh look: the jackpot values as they come, the combined win and the popup's own close", () => {
  test("a jackpot value is shown as it comes with a $ before it, unless it has one; an empty one reads $0.00", async (t) => {
    const values = { grandJackpot: "1250.5", majorJackpot: "$300", minorJackpot: "", miniJackpot: "7" };
    const game = await open(t, "SL_FUVI", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.jackpotData = { values }) });
      },
    });
    const shown = [];
    for (const tier of ["grand", "major", "minor", "mini"]) shown.push(await game.text(`Jackpots/${tier}/Pool/Value`));
    assert.deepEqual(shown, ["$1250.5", "$300", "$0.00", "$7"]);
    game.server.push("jackpot:sync", JSON.stringify({ values: { ...values, grandJackpot: "$9" } }));
    await game.step(0.2);
    assert.equal(await game.text("Jackpots/grand/Pool/Value"), "$9");
  });

  test("the speed button cycles normal, turbo, quick and back: turbo's sound into the fast two, a click back to normal", async (t) => {
    const game = await open(t, "SL_FUVI");
    const speeds = ["NormalSpeed", "TurboSpeed", "QuickSpeed"];
    const seen = [];
    for (const press of [0, 1, 2]) {
      const before = [played(game, "turboActivate"), played(game, "uiButton")];
      await game.tap(speeds[press]);
      await game.frames(1);
      const shown = [];
      for (const speed of speeds) if (await game.visible(speed)) shown.push(speed);
      seen.push([shown, played(game, "turboActivate") - before[0], played(game, "uiButton") - before[1]]);
    }
    assert.deepEqual(seen, [
      [["TurboSpeed"], 1, 0],
      [["QuickSpeed"], 1, 0],
      [["NormalSpeed"], 0, 1],
    ]);
  });
});

test("a line sounds the win of its symbol's family, and a symbol of no family sounds none", async (t) => {
  const game = await open(t, "SL_FUVI");
  const wins = ["gunWin", "manWin", "dogWin", "zombieWin", "wildWin"];
  for (const [symbol, clip] of [
    [0, "gunWin"],
    [1, "gunWin"],
    [2, "manWin"],
    [3, "manWin"],
    [5, "zombieWin"],
    [6, "zombieWin"],
    [7, "zombieWin"],
    [8, "gunWin"],
    [9, undefined],
  ]) {
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ matrix }) => matrix[1].forEach((_, reel) => (matrix[1][reel] = String(symbol))),
    });
    const from = game.sounds.length;
    await game.play("five of a kind");
    const heard = game.sounds.slice(from).filter(({ clip }) => wins.includes(clip));
    assert.equal(heard[0]?.clip, clip, `a line of symbol ${symbol}`);
  }
});

test("music slid to nothing stays silent after the focus goes and comes back twice, and the effects sound again", async (t) => {
  const game = await open(t, "SL_FUVI");
  const heard = async () => Object.fromEntries((await game.playing()).map(({ clip, volume }) => [clip, volume]));
  assert.ok((await heard()).music > 0, JSON.stringify(await heard()));
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.tap("SoundPanel/Close");
  await game.untilHidden("SoundPanel", { within: 2 });
  await game.tap("SettingsClose");
  await game.rest();
  await game.focus(false);
  await game.step(0.5);
  await game.focus(false);
  await game.step(0.5);
  await game.focus(true);
  await game.step(0.5);
  assert.equal((await heard()).music, 0);
  await spin(game, "loss");
  await game.step(0.3);
  assert.ok((await heard()).reelSpinning > 0, JSON.stringify(await heard()));
  await game.rest();
});

test("a namespace handed over between slashes is used without them, and an empty one takes the server's root", async (t) => {
  const game = await open(t, "SL_FUVI");
  const connects = () =>
    game.server.record.filter(({ name }) => String(name).startsWith("connect")).map(({ name }) => name);
  for (const [nameSpace, link] of [
    ["/playground/", "connect /playground"],
    ["", "connect /"],
  ]) {
    const before = connects().length;
    await game.handOffAgain({ nameSpace });
    await game.step(1);
    assert.deepEqual(connects().slice(before), [link], `"${nameSpace}"`);
  }
});

test("each plus of the bet clicks, the one onto the top bet plays the top bet's sound, and the plus past it clicks back to the first", async (t) => {
  const game = await open(t, "SL_FUVI");
  const heard = [];
  const first = await game.text("Bet/Value");
  const values = [];
  for (let press = 0; press < 6; press++) {
    const from = game.sounds.length;
    await game.tap("BetPlus");
    await game.frames(1);
    heard.push(
      game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .filter((clip) => clip === "uiButton" || clip === "maxBet"),
    );
    values.push(await game.text("Bet/Value"));
  }
  // Six bets from the first: five presses reach the top, the sixth wraps round.
  assert.deepEqual(heard, [["uiButton"], ["uiButton"], ["uiButton"], ["uiButton"], ["maxBet"], ["uiButton"]]);
  assert.deepEqual([values[5], new Set(values).size], [first, 6]);
});

jackpotLogScenario("SL_FUVI");

test("a square window counts as a tall one: a phone's takes the portrait layout, a desktop's turns by -90 degrees", async (t) => {
  const game = await open(t, "SL_FUVI");
  const layout = async () => [
    (await game.node("OC/Stage")).rotation,
    await game.visible("LandscapePanel"),
    await game.visible("PortraitPanel"),
  ];
  await game.resize(1200, 1200);
  await game.step(0.5);
  assert.deepEqual(await layout(), [0, false, true]);
  assert.ok(
    game.log.some(
      ({ text }) =>
        text === "[OrientationChange] Dimensions: 1200x1200, Mode: MobilePortrait, isLandscape: false, isMobile: true",
    ),
  );
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.step(0.5);
  assert.deepEqual(await layout(), [-90, true, false]);
});

test("a press of the spin button that the window's turn hides ends there: no autoplay panel after 3 s, no spin at the release", async (t) => {
  const game = await open(t, "SL_FUVI");
  const panelOpen = async () => (await game.texts()).includes("AUTOPLAY");
  const at = await game.send("aim", { selector: "Spin" });
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("down", at);
  await game.resize(...PORTRAIT);
  await game.step(3.5);
  assert.equal(await panelOpen(), false);
  await game.resize(...LANDSCAPE);
  await game.frames(3);
  await game.pointer("up", at);
  await game.frames(5);
  assert.deepEqual([spins(game), await panelOpen()], [0, false]);
  // Held as long without the turn, the press opens the panel.
  await game.hold("Spin", 3.2);
  assert.deepEqual([spins(game), await panelOpen()], [0, true]);
});

test("on a tall phone the portrait controls' own settings, sound, rules and autoplay buttons work as the wide ones", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(1080, 1920);
  await game.step(1.5);
  const settings = "PortraitPanel/Menu/SettingsPanel";
  for (const [button, panel] of [
    ["PortraitPanel/Menu/SettingsOpen", settings],
    [`${settings}/Entries/Sound`, "SoundPanel"],
    ["SoundPanel/Close", settings],
    [`${settings}/Entries/Rules`, "RulesPanel"],
  ]) {
    await game.tap(button);
    await game.step(1);
    assert.equal(await game.visible(panel), true, button);
  }
  await game.tap("RulesPanel/Back");
  await game.step(1);

  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.hold("PortraitPanel/SpinControls/Spin", 3.1);
  await game.untilVisible("PortraitPanel/AutoPlayPanel");
  const before = game.sounds.length;
  await game.tap("PortraitPanel/AutoPlayPanel/Choices/Auto10");
  assert.deepEqual(
    game.sounds.slice(before).map(({ clip }) => clip),
    ["autoplaySelect", "uiButton"],
  );
  await game.rest({ within: 120 });
  assert.deepEqual([spins(game), await game.visible("PortraitPanel/AutoPlayPanel")], [10, false]);
});

test("a bet button grows to 1.1 under the pointer in 0.2 s, overshooting, and shrinks back as the pointer leaves", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.step(1);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  /** The scales over the next 0.4 s, a frame at a time. */
  const track = async () => {
    const seen = [];
    for (let frame = 0; frame < 12; frame++, await game.step(1 / 30)) seen.push(await scale());
    return seen;
  };
  await game.hover("BetPlus");
  const grows = await track();
  near(grows[6], 1.1, 0.002);
  assert.ok(Math.max(...grows) > 1.102, "it overshoots");
  await game.pointer("move", { x: 5, y: 5 });
  const shrinks = await track();
  near(shrinks.at(-1), 1, 0.002);
  assert.ok(Math.min(...shrinks) < 0.998, "it overshoots");
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_FUVI");
  await checkPagesOfDesignHeight(game);
});

windowFocusScenario("SL_FUVI");

test("the volumes are kept as audio_music_volume and audio_sfx_volume, and the next visit plays at them", async (t) => {
  const game = await open(t, "SL_FUVI");
  const levels = await slideLevelsToEnds(game);
  assert.deepEqual([levels.audio_music_volume, levels.audio_sfx_volume], [1, 0]);
  await game.leave();
  await game.enter();
  assert.equal(await musicVolume(game), 1);
  const from = game.sounds.length;
  await game.play("loss");
  assert.deepEqual(
    game.sounds.slice(from).filter(({ clip, volume }) => clip !== "music" && volume > 0),
    [],
    "the effects stay silent",
  );
});

test("the fountain started twice throws one batch of 12 coins at once and another every 0.35 s", async (t) => {
  const game = await open(t, "SL_FUVI");
  const flying = async () => (await game.nodes("CoinFountain/Coin")).length;
  await game.member("CoinFountainPool", "StartFountain");
  await game.member("CoinFountainPool", "StartFountain");
  const counts = [];
  // No coin's flight is over before 0.95 s.
  for (let at = 0, next = 0; next < 5; next++) {
    const then = [0.05, 0.3, 0.4, 0.65, 0.75][next];
    await game.step(then - at);
    at = then;
    counts.push(await flying());
  }
  assert.deepEqual(counts, [12, 12, 24, 24, 36]);
  await game.member("CoinFountainPool", "ClearAll");
});

test("the mist loops its frames at one pace: after its last frame the first comes back for one step only", async (t) => {
  const game = await open(t, "SL_FUVI");
  const changes = [];
  for (let last = null, step = 0; step < 1000 && changes.filter(({ frame }) => frame === 0).length < 3; step++) {
    const { frame } = await game.node("Mist");
    if (frame !== last) changes.push({ frame, at: game.time });
    last = frame;
    await game.frames(1);
  }
  const wraps = changes.flatMap(({ frame }, index) =>
    index > 0 && index + 1 < changes.length && frame === 0 ? [index] : [],
  );
  assert.ok(wraps.length >= 2, `${changes.map(({ frame }) => frame)}`);
  const [first, second] = wraps;
  const frames = second - first;
  assert.deepEqual(
    changes.slice(first, second).map(({ frame }) => frame),
    Array.from({ length: frames }, (_, index) => index),
  );
  const pace = (changes[second].at - changes[first].at) / frames;
  near(changes[first + 1].at - changes[first].at, pace, 1.1 / 60);
});

test("a spin in turbo or quick spin shows no stop button; at normal speed it does", async (t) => {
  const game = await open(t, "SL_FUVI");
  const seen = [];
  for (const [press, speed] of [
    [null, "normal"],
    ["NormalSpeed", "turbo"],
    ["TurboSpeed", "quick"],
  ]) {
    if (press) await game.tap(press);
    await spin(game, "loss");
    let stop = false;
    for (let frame = 0; frame < 30; frame++) {
      await game.frames(1);
      stop ||= await game.visible("Stop");
    }
    seen.push([speed, stop]);
    await game.rest();
  }
  assert.deepEqual(seen, [
    ["normal", true],
    ["turbo", false],
    ["quick", false],
  ]);
});

test("a balance push or an init that cannot be read changes nothing: the balance, the bets and play go on", async (t) => {
  const game = await open(t, "SL_FUVI");
  const before = [await game.shownBalance(), await game.text("Bet/Value")];
  game.server.push("balance:sync", '{"balance": 12');
  game.server.push("game:init", '{"id":"initData","gameData":');
  await game.step(0.5);
  assert.deepEqual([await game.shownBalance(), await game.text("Bet/Value")], before);
  await game.play("loss");
  await game.checkBalance();
});

test("explosions triggered without their list blast nothing, and the round ends on the answer's balance", async (t) => {
  const game = await open(t, "SL_FUVI");
  game.server.fault("SPIN", { edit: ({ payload }) => delete payload.wildExplosions.explosions, times: 1 });
  await spin(game, "both explosions");
  await game.rest();
  assert.equal(played(game, "wildExplosion"), 0);
  assert.equal(await game.visible("Blast00/Rig"), false);
  await game.checkBalance();
});

test("a win sent with no lines ends the round unpresented, its stake left on the balance over the answer's", async (t) => {
  const game = await open(t, "SL_FUVI");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins = [];
      answer.player.balance = 123.45;
    },
    times: 1,
  });
  await spin(game, "one line");
  await game.rest();
  const shown = [];
  for (const each of ["BigAmount", "Dim00", "WinLines/Line0", "LineAmount0"]) shown.push(await game.visible(each));
  assert.deepEqual(shown, [false, false, false, false]);
  assert.equal(await game.shownBalance(), 99);
  // The next stake comes off the answer's balance.
  await spin(game, "loss");
  await game.until(async () => (await game.shownBalance()) === 122.45, { within: 5 });
});

test("details: a press of the spin button that slides off it raises nothing: no autoplay after 3 s, no spin at the release", async (t) => {
  const game = await open(t, "SL_FUVI");
  const panelOpen = async () => (await game.texts()).includes("AUTOPLAY");
  const at = await game.send("aim", { selector: "Spin" });
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("down", at);
  await game.step(0.5);
  const off = { ...at, x: at.x, y: at.y - 200 };
  await game.send("pointer", { action: "move", ...off });
  await game.step(3);
  assert.equal(await panelOpen(), false);
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("up", at);
  await game.frames(5);
  assert.deepEqual([spins(game), await panelOpen()], [0, false]);
});

test("the guide opened from the menu shuts the menu at once and clicks; its back button clicks and closes it", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.tap("SettingsOpen");
  await game.step(0.5);
  const clicks = played(game, "uiButton");
  await game.tap("SettingsPanel/Guide");
  await game.frames(1);
  assert.deepEqual(
    [await game.visible("SettingsPanel"), await game.visible("GuidePanel"), await game.visible("SettingsOpen")],
    [false, true, true],
  );
  assert.equal(played(game, "uiButton") - clicks, 1);
  await game.tap("GuidePanel/Back");
  await game.frames(1);
  assert.deepEqual([await game.visible("GuidePanel"), played(game, "uiButton") - clicks], [false, 2]);
});

test("a first visit plays the music at half its level and the effects at their full one", async (t) => {
  const game = await open(t, "SL_FUVI");
  assert.equal(await musicVolume(game), 0.5);
  const from = game.sounds.length;
  await game.play("loss");
  const effects = game.sounds.slice(from).filter(({ clip }) => clip !== "music");
  assert.ok(effects.length > 0);
  assert.deepEqual([...new Set(effects.map(({ volume }) => volume))], [1]);
});

test("details: a size from the platform of zero width, of one number or of other words changes nothing; desktop and MB reads as a desktop", async (t) => {
  const game = await open(t, "SL_FUVI");
  const layout = async () => [
    (await game.node("OC/Stage")).rotation,
    await game.visible("LandscapePanel"),
    await game.visible("PortraitPanel"),
  ];
  await game.member("OrientationChange", "DeviceCheck", "desktop-MB");
  await game.resize(1080, 1920);
  await game.step(0.5);
  assert.deepEqual(await layout(), [-90, true, false], "a desktop turns its landscape layout");
  for (const size of ["0,1920", "1920", "wide,tall"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(1);
    assert.deepEqual(await layout(), [-90, true, false], size);
  }
});

test("each missed pong is logged with its count out of ten, the reconnection popup coming with the sixth", async (t) => {
  const game = await open(t, "SL_FUVI");
  const from = game.log.length;
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20, every: 0.25 });
  const missed = game.log.slice(from).filter(({ text }) => text.includes("Pong missed"));
  assert.deepEqual(
    missed.map(({ text }) => text),
    [1, 2, 3, 4, 5, 6].map((count) => `⚠️ Pong missed #${count}/10`),
  );
});

test("details: a round that wins forty total bets opens no win popup and brings up no free-spin controls", async (t) => {
  const game = await open(t, "SL_FUVI");
  game.server.fault("SPIN", {
    edit: ({ payload }) => (payload.winAmount = payload.lineWins[0].winInCash = 40),
    times: 1,
  });
  await spin(game, "one line");
  const seen = new Set();
  for (let step = 0; step < 80; step++) {
    for (const name of ["UniversalWinPopup", "FreeSpinCounter", "SpinControls/Start"])
      if (await game.visible(name)) seen.add(name);
    await game.step(0.1);
  }
  assert.deepEqual([...seen], []);
  await game.rest();
  assert.ok(await game.tappable("Spin"));
});

test("a second tap on the symbol whose card is open closes it, and a third opens it again for its full time", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.play("loss");
  await game.tap("Reel2/Cell1");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.5);
  await game.tap("Reel2/Cell1");
  await game.frames(1);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.step(0.5);
  await game.tap("Reel2/Cell1");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  near(await game.timeUntil(isHidden(game, "SymbolInfoCard")), 1.5);
});

test("details: launched in a tall window, the jackpots float from the start, grand first and each next 0.15 s later", async (t) => {
  await checkJackpotsFloat(await open(t, "SL_FUVI", { size: PORTRAIT }));
});

test("details: a spin press begun while the spin button is disabled raises nothing, though the button wakes before its release", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.tap("NormalSpeed");
  const panelOpen = async () => (await game.texts()).includes("AUTOPLAY");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await spin(game, "loss");
  await game.frames(3);
  assert.equal((await game.node("Spin")).interactable, false);
  const at = await game.send("aim", { selector: "Spin" });
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("down", at);
  await game.until(async () => (await game.node("Spin")).interactable, { within: 10 });
  await game.step(4);
  assert.equal(await panelOpen(), false);
  await game.pointer("up", at);
  await game.frames(5);
  assert.deepEqual([spins(game), await panelOpen()], [1, false]);
});

test("details: in quick spin a late answer stops the first reel at once, and the others a frame apart", async (t) => {
  const game = await open(t, "SL_FUVI");
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  await game.until(() => spins(game) > 0);
  // The answer comes 2 s after the request.
  near(await untilPlayed(game, "reelStop"), 2, 0.05);
  for (let reel = 1; reel < 5; reel++) near(await untilPlayed(game, "reelStop"), 0, 0.035);
  await game.rest();
});

test("details: an init, a balance push or a result that cannot be read changes nothing, and the next spin plays", async (t) => {
  const game = await launch(t, "SL_FUVI", { before: (server) => (server.balance = 100) });
  const pushes = [
    ["game:init", '{"id":"initData","player":{"balance":5'],
    ["balance:sync", '{"balance":7'],
    ["result", '{"id":"ResultData","player":{"balance":9'],
  ];
  for (const [event, text] of pushes) {
    game.server.push(event, text);
    await game.step(0.5);
    assert.equal(await game.balanceText(), "100.00", event);
  }
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
});

test("details: each panel's own buttons click once with the interface's click as they open and close it", async (t) => {
  const game = await open(t, "SL_FUVI");
  const clicks = [];
  for (const [button, panel, shown] of [
    ["SettingsOpen", "SettingsPanel", true],
    ["SettingsPanel/Sound", "SoundPanel", true],
    ["SoundPanel/Close", "SoundPanel", false],
    ["SettingsClose", "SettingsPanel", false],
    ["SettingsOpen", "SettingsPanel", true],
    ["Rules", "RulesPanel", true],
    ["RulesPanel/Back", "RulesPanel", false],
  ]) {
    const before = played(game, "uiButton");
    await game.tap(button);
    await game.step(1);
    assert.equal(await game.visible(panel), shown, button);
    clicks.push(played(game, "uiButton") - before);
  }
  assert.deepEqual(clicks, [1, 1, 1, 1, 1, 1, 1]);
});

test("a window of the design's own shape leaves the canvas at a match of 0.5, from which the next size eases", async (t) => {
  const game = await open(t, "SL_FUVI");
  // At the reference's own aspect every match gives one scale, so the match left there shows in the next window: its
  // stage, at least the design's size, starts from the scale of that match.
  const boxAt = ([width, height], match) => {
    const scale = (width / 1920) ** (1 - match) * (height / 1080) ** match;
    return [Math.max(width, 1920 * scale), Math.max(height, 1080 * scale)];
  };
  for (const [from, next] of [
    [
      [1920, 1080],
      [2400, 1080],
    ],
    [
      [3840, 2160],
      [1920, 1200],
    ],
  ]) {
    await game.resize(...from);
    await game.step(1);
    await game.resize(...next);
    await game.step(0.02);
    const { box } = await game.node("OC/Stage");
    const [width, height] = boxAt(next, 0.5);
    assert.ok(
      Math.abs(box.width - width) < 25 && Math.abs(box.height - height) < 25,
      `${from} then ${next}: ${box.width} x ${box.height}, not about ${width} x ${height}`,
    );
  }
  // A desktop's tall window of another shape still shows the turned design whole.
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(1080, 2400);
  await game.step(1);
  const { box } = await game.node("OC/Stage");
  assert.deepEqual([Math.round(box.width), Math.round(box.height)], [1080, 2400]);
});

test("details: at the start the seventh picture of no strip shows the second symbol", async (t) => {
  // The opening strips are drawn at random: a handful of draws makes a stray second symbol there all but certain.
  for (const seed of [1, 2, 3, 4, 5, 6]) {
    const game = await open(t, "SL_FUVI", { seed });
    for (let col = 0; col < 5; col++)
      assert.notEqual(await spriteAt(game, 2, col), "symbol/2", `seed ${seed}, reel ${col}`);
    await game.close();
  }
});

describe("a second look: the match of tall windows, auto play's controls, the wilds, the plates and the link's popups", () => {
  test("a tall window of the design's shape, turned on a desktop or upright on a phone, leaves the match at 0.5", async (t) => {
    // From 1080 x 1920 to 1080 x 2400 the stage's first frame still shows the match it left: 0.5 gives about 1207
    // across, 0 or 1 some 130 less or more.
    for (const [device, [width, height]] of [
      ["desktop", [1207, 2400]],
      ["MB", [1207, 2400]],
    ]) {
      const game = await open(t, "SL_FUVI");
      await game.member("OrientationChange", "DeviceCheck", device);
      await game.resize(1080, 1920);
      await game.step(1);
      await game.resize(1080, 2400);
      await game.step(0.02);
      const { box } = await game.node("OC/Stage");
      assert.ok(
        Math.abs(box.width - width) < 25 && Math.abs(box.height - height) < 25,
        `${device}: ${box.width} x ${box.height}, not about ${width} x ${height}`,
      );
      await game.close();
    }
  });

  test("in auto play the landed reels leave the spin button shown and off until the round ends, and the stop then returns", async (t) => {
    const game = await open(t, "SL_FUVI");
    game.server.force("two lines");
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => played(game, "reelStop") >= 5, { within: 10 });
    await game.step(0.5);
    const controls = async () => [
      await game.visible("SpinControls/Stop"),
      await game.visible("Spin"),
      await game.tappable("Spin"),
      await game.visible("AutoStop"),
    ];
    assert.deepEqual(await controls(), [false, true, false, true], "through the win's 3 s");
    await game.until(() => spins(game) > 1, { within: 5 });
    assert.deepEqual(await controls(), [true, false, false, true], "between the rounds");
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a stop press in auto play ends it with its round, the auto-spin stop taking no press meanwhile", async (t) => {
    const game = await open(t, "SL_FUVI");
    for (let round = 0; round < 4; round++) game.server.force("loss");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("AutoSpin");
    await game.step(0.3);
    await game.tap("SpinControls/Stop");
    await game.frames(2);
    assert.deepEqual([await game.tappable("AutoStop"), await game.tappable("SpinControls/Stop")], [false, false]);
    await game.step(5);
    assert.deepEqual(
      [spins(game), await game.visible("AutoStop"), await game.tappable("Spin"), await game.tappable("AutoSpin")],
      [1, false, true, true],
    );
  });

  test("a single winning line comes back every 2.4 s, its amount kept and its win frames started over", async (t) => {
    const game = await open(t, "SL_FUVI");
    await spin(game, "one line");
    await game.untilVisible("BigAmount", { within: 20 });
    const amount = await game.until(
      async () => {
        for (const row of [0, 1, 2]) if (await game.visible(`LineAmount${row}`)) return `LineAmount${row}`;
        return false;
      },
      { within: 4, every: 0 },
    );
    // The middle cell of a line of three or four of the stand-in's ordinary symbols, which all take a frame.
    const { row, col } = lastPayload(game).lineWins[0].matchedPositions[1];
    const start = game.time;
    const seen = [];
    for (; game.time - start < 2.6; await game.frames(1))
      seen.push({
        at: game.time - start,
        frame: (await game.node(`Frame${row}${col}`)).frame,
        shown: await game.visible(amount),
      });
    assert.deepEqual(
      seen.filter(({ shown }) => !shown),
      [],
    );
    const [before, after] = [seen.findLast(({ at }) => at < 2.39), seen.find(({ at }) => at >= 2.4)];
    assert.ok(before.frame > 1 && after.frame === 0, JSON.stringify([before, after]));
  });

  test("wilds outside the winning lines are dimmed while the lines show, those inside them are not", async (t) => {
    const game = await open(t, "SL_FUVI");
    // Of the virus's lines, one alone is paid: the other wilds stand outside every win.
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.lineWins = payload.lineWins.slice(0, 1)), times: 1 });
    await spin(game, "virus");
    await game.untilVisible("BigAmount", { within: 20 });
    await game.step(0.5);
    const matched = new Set(lastPayload(game).lineWins[0].matchedPositions.map(({ row, col }) => `${row}${col}`));
    const tints = { inside: new Set(), outside: new Set() };
    for (let row = 0; row < 3; row++)
      for (let col = 0; col < 5; col++) {
        const wild = (await game.nodes(`Win${row}${col}/Rig`)).find(({ animation }) => animation === "wild");
        if (wild) tints[matched.has(`${row}${col}`) ? "inside" : "outside"].add(wild.color);
      }
    assert.deepEqual(
      { inside: [...tints.inside], outside: [...tints.outside] },
      { inside: ["#ffffffff"], outside: ["#666666ff"] },
    );
  });

  test("a jackpot sync that leaves a value out shows that one as $0.00", async (t) => {
    const game = await open(t, "SL_FUVI");
    const values = { grandJackpot: "1", majorJackpot: "2", minorJackpot: "3", miniJackpot: "4" };
    game.server.push("jackpot:sync", JSON.stringify({ values }));
    await game.step(0.2);
    game.server.push("jackpot:sync", JSON.stringify({ values: { grandJackpot: "5" } }));
    await game.step(0.2);
    const shown = [];
    for (const tier of ["grand", "major", "minor", "mini"]) shown.push(await game.text(`Jackpots/${tier}/Pool/Value`));
    assert.deepEqual(shown, ["$5", "$0.00", "$0.00", "$0.00"]);
  });

  test("each popup of the link and the balance clicks as it opens; a push below the stake opens one at once, which only closes", async (t) => {
    const game = await open(t, "SL_FUVI");
    const clicks = [];
    const count = async (happen) => {
      const before = played(game, "uiButton");
      await happen();
      clicks.push(played(game, "uiButton") - before);
    };
    await count(async () => {
      game.server.syncBalance(0.5);
      await game.frames(3);
      assert.deepEqual([await game.visible("LowBalancePopup"), await game.balanceText()], [true, "0.50"]);
    });
    await count(async () => {
      await game.tap("LowBalancePopup/Ok");
      await game.step(0.5);
      assert.deepEqual([await game.visible("LowBalancePopup"), await game.tappable("Spin")], [false, true]);
    });
    await count(async () => {
      game.server.fault("game:ping", { silence: true });
      await game.untilVisible("ReconnectPopup", { within: 20, every: 0.25 });
    });
    await count(async () => {
      game.server.anotherDevice();
      await game.untilVisible("AnotherDevicePopup", { within: 1 });
    });
    assert.deepEqual(clicks, [1, 1, 1, 1]);
    assert.ok(isLinked(game), "the link stays open under the popups");
  });

  test("the reconnection popup stands through the pong and goes at the ping round after it", async (t) => {
    const game = await open(t, "SL_FUVI");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    await game.step(0.5);
    lift();
    // The ping sent with the sixth miss goes unanswered too: the next one, 2 s on, is answered, and the round after.
    near(
      await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 10, every: 0 }),
      3.5,
      0.05,
    );
    assert.equal(game.log.findLast(({ text }) => text.includes("Pong missed")).text, "⚠️ Pong missed #7/10");
  });

  test("a hand-off without a token or with an address that does not read is refused, and the running session goes on", async (t) => {
    const game = await open(t, "SL_FUVI");
    const connects = () => game.server.record.filter(({ name }) => String(name).startsWith("connect")).length;
    const linked = connects();
    for (const fields of [{ cookie: "" }, { socketURL: "nowhere" }]) {
      const from = game.log.length;
      await game.handOffAgain(fields);
      await game.step(1);
      assert.deepEqual(
        game.log
          .slice(from)
          .filter(({ text }) => text.includes("[SocketIO]"))
          .map(({ text }) => text),
        ["[SocketIO] Missing or invalid platform authentication."],
        JSON.stringify(fields),
      );
    }
    assert.deepEqual([connects(), isLinked(game)], [linked, true]);
    await game.play("loss");
    await game.checkBalance();
  });
});
