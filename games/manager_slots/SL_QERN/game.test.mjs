import { describe } from "node:test";
import {
  checkHoverSwell,
  jackpotLogScenario,
  isLinked,
  near,
  open,
  played,
  spin,
  spins,
  stopGaps,
  untilPlayed,
} from "../../../kit/slot_manager/scenarios.mjs";
import { startAutoPlay } from "../../../kit/slot_manager/player.mjs";
import {
  checkSoundPanelClosesThrough,
  checkUprightCaptionsReadable,
  winReadout,
} from "../../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, WIDE_WINDOWS } from "../../../tests/support/Client.mjs";
import {
  apart,
  checkClearOf,
  checkEdgeScenery,
  checkRaysWithinWindow,
  edgeViews,
  uprightSpotsInWideViews,
} from "../../../kit/widgets/testing.mjs";
import { unreadPickAnswer } from "../../../kit/popups/scenarios.mjs";
import { seaFloor } from "./art.mjs";
import { recase } from "../../../tests/support/recase.mjs";

const START = "SpinControls/Start";
const untilStart = (game) => game.untilTappable(START, { within: 30, every: 0.1 });
const untilShown = (game, selector) => game.untilVisible(selector, { within: 40, every: 0.1 });
const angleOf = async (game, disc) => (((await game.node(disc)).rotation % 360) + 360) % 360;

/** Up to the end of the first wheel's turn. */
async function turnWheel(game, outcome) {
  await spin(game, outcome);
  await untilStart(game);
  await game.tap(START);
  await game.step(7);
}

test("a fountain started again while it throws keeps to one batch every 0.35 s", async (t) => {
  const game = await open(t, "SL_QERN");
  const coins = async () => (await game.nodes("LeftFountain/Coin")).filter(({ visible }) => visible).length;
  await spin(game, "instant win");
  await untilStart(game);
  await game.tap("TouchToSpin");
  await game.until(async () => (await coins()) > 0, { within: 15, every: 0 });
  // Just after a batch, the next one is a whole interval away.
  let before = await coins();
  await game.until(
    async () => {
      const [now, then] = [await coins(), before];
      before = now;
      return now > then;
    },
    { every: 0, within: 1 },
  );
  const thrown = await coins();
  await game.member("CoinFountainPool", "StartFountain");
  await game.frames(2);
  assert.ok((await coins()) <= thrown, `${await coins()} coins after ${thrown}`);
  await game.rest();
});

test("two bonus symbols hold the last reel, except at quick speed", async (t) => {
  const game = await open(t, "SL_QERN");
  for (const [hold, slack, nextSpeed] of [
    [1.85, 0.16, "NormalSpeed"],
    [1.6, 0.05, "TurboSpeed"],
    [0.017, 0.005, "QuickSpeed"],
  ]) {
    await spin(game, "anticipation");
    near((await stopGaps(game, 3))[1], hold, slack);
    await game.rest();
    await game.tap(nextSpeed);
  }
});

test("the wheel waits for its tap, overshoots its slice, and pays an instant prize", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "instant win");
  await untilPlayed(game, "bonusTrigger");
  near(await game.timeUntil(() => game.visible("BonusWheel")), 3);
  await untilStart(game);
  await game.step(5);
  assert.equal(await game.text("Slice3/Value"), "25");
  await game.tap("TouchToSpin");
  await game.step(6.5);
  near(await angleOf(game, "Wheel/Disc"), 82, 0.3);
  near(await untilPlayed(game, "wheelStop"), 0.4);
  near(await angleOf(game, "Wheel/Disc"), 90, 0.01);

  await game.step(1.5);
  assert.equal(await game.text("InstantWin/Amount"), "25.00");
  for (const side of ["Left", "Right"]) assert.ok(await game.visible(`${side}Fountain/Coin[0]`));
  assert.equal(await game.balanceText(), "99.00");
  await game.rest();
  assert.deepEqual([await game.text("Won/Win"), await game.balanceText()], ["25.00", "124.00"]);
  assert.ok(await game.visible("Logo"));
});

test("the progressive wheel shows its tiers, waits for another tap, and names the prize", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "gold");
  await untilStart(game);
  assert.deepEqual(await game.texts("ProgressiveWheel/Prize/Value"), ["40.00", "100.00", "400.00"]);
  await game.tap(START);
  near(await untilPlayed(game, "wheelStop"), 8.5);
  near(await angleOf(game, "ProgressiveDisc"), 2 * 30 + 180, 0.01);
  await untilShown(game, "ProgressiveResult");
  assert.equal((await game.node("ProgressiveResult/Title")).sprite, "tier-title/gold");
  assert.equal(await game.text("ProgressiveResult/Value"), "100.00");
  await game.rest();
  assert.equal(await game.balanceText(), "199.00");
});

test("a tier that a later progressive wheel leaves out keeps the amount its panel showed, and an unknown prize is silver's", async (t) => {
  const game = await open(t, "SL_QERN");
  const playTiers = async (edit) => {
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => edit(payload.prizeWheelResult.progressivePrizeWheel),
    });
    await turnWheel(game, "gold");
    await untilStart(game);
    const amounts = await Promise.all(
      ["silver", "gold", "diamond"].map((tier) => game.text(`ProgressiveWheel/${tier}/Prize/Value`)),
    );
    await game.tap(START);
    await untilShown(game, "ProgressiveResult");
    const title = (await game.node("ProgressiveResult/Title")).sprite;
    await game.rest();
    return [amounts, title];
  };
  assert.deepEqual(await playTiers((wheel) => (wheel.prizes.gold = 123)), [
    ["40.00", "123.00", "400.00"],
    "tier-title/gold",
  ]);
  assert.deepEqual(
    await playTiers((wheel) => {
      delete wheel.prizes.gold;
      wheel.prizeName = "platinum";
    }),
    [["40.00", "123.00", "400.00"], "tier-title/silver"],
  );
});

test("fishing waits for the cast, and its prize reaches the balance through the total popup", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "fishing");
  await untilShown(game, "FishingLogo");
  assert.equal(await game.visible("BonusWheel"), false);
  await untilStart(game);
  await game.step(5);
  await game.tap("Hook");
  near(await untilPlayed(game, "fishCaught"), 1.1);
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  const prize = (game.server.balance - 99).toFixed(2);
  assert.deepEqual([await game.text("TotalWinPopup/Amount"), await game.text("Won/Win")], [prize, prize]);
  assert.equal(await game.balanceText(), "99.00");
  await game.tapThrough("Take");
  near(await game.timeUntil(async () => !(await game.visible("TotalWinPopup"))), 0.4);
  await game.rest();
  await game.checkBalance();
});

test("free games are picked, played without a stake, and paid at their end", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  assert.deepEqual(await game.texts("SelectPanel/SpinCount"), ["12", "8", "5"]);
  assert.deepEqual(await game.texts("SelectPanel/Multiplier"), ["1.00", "2.00", "5.00"]);
  await game.tap("Card1");
  await untilStart(game);
  await game.step(3);
  assert.deepEqual(game.server.requests.at(-1), { type: "BONUS", payload: { choiceIndex: 1 } });
  assert.equal(await game.text("FreeSpinCounter/Remaining"), "8");
  // The beach of the free games is drawn over the sea life of the base game, which would swim in its sky.
  const [{ children: scenery }] = await game.tree("Scenery");
  const shown = scenery.filter(({ visible }) => visible).map(({ name }) => name);
  assert.equal(shown.at(-1), "FreeGamesBackground", `the scenery drawn last: ${shown}`);

  for (let round = 0; round < 7; round++) game.server.force("loss");
  await game.tap(START);
  await game.untilVisible("BigAmount");
  near(await game.timeUntil(() => spins(game) === 3), 3.83);
  assert.ok(Number(await game.text("Won/Win")) >= 4);
  await untilShown(game, "TotalWinPopup");
  assert.deepEqual([spins(game), await game.balanceText()], [9, "99.00"]);
  near(await game.timeUntil(async () => !(await game.visible("Take"))), 3.85, 0.1);
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.visible("FreeSpinCounter"), false);
});

test("the free games' counter and beach stay for 1 s after their total popup has faded", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card2");
  await untilStart(game);
  await game.step(3);
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.tap(START);
  await untilShown(game, "TotalWinPopup");
  await game.tapThrough("Take");
  near(await game.timeUntil(async () => !(await game.visible("TotalWinPopup"))), 0.4);
  assert.ok(await game.visible("FreeSpinCounter"));
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinCounter"))), 1);
  assert.equal(await game.visible("FreeGamesBackground"), false);
});

test("details: at normal speed each free game puts the placeholder away for a stop that can be pressed while its reels turn", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card2");
  await untilStart(game);
  await game.step(3);
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.tap(START);
  await game.until(() => spins(game) === 2, { within: 10, every: 0 });
  // Between the first and the second game the start button stands in their place, unpressable.
  await game.until(async () => (await game.visible(START)) && !(await game.visible("SpinControls/Stop")), {
    within: 10,
    every: 0,
  });
  assert.equal(await game.tappable(START), false);
  await game.until(() => spins(game) === 3, { within: 10, every: 0 });
  await game.frames(2);
  assert.equal(await game.visible(START), false);
  assert.ok(await game.tappable("SpinControls/Stop"), "no stop to press while the second free game's reels turn");
});

test("in auto play free games start without a tap; missing options have no card, and none no pick", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  await game.play("no options");
  assert.equal(game.server.requests.length, 1);

  game.server.force("two options");
  await game.tap("AutoSpin");
  await untilStart(game);
  await game.tap(START);
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  assert.equal(await game.visible("Card2"), false);
  await game.tap("Card0");
  await game.until(() => spins(game) === 3, { within: 3 });
});

test("in turbo the reels land 0.08 s apart, in quick spin a frame apart", async (t) => {
  const game = await open(t, "SL_QERN");
  for (const [tap, gap] of [
    ["NormalSpeed", 0.08],
    ["TurboSpeed", 0],
  ]) {
    await game.tap(tap);
    await spin(game, "loss");
    for (const seen of await stopGaps(game, 3)) near(seen, gap, 0.035);
    await game.rest();
  }
});

test("a tapped symbol has its card for 1.5 s", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.fault("SPIN", { edit: ({ matrix }) => (matrix[0] = ["12", "0", "9"]) });
  await game.play("loss");
  await game.tap("Reel2/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x3 18");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "Scatter Symbol");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("the back key only opens the quit popup, and only the host's message starts the background limit", async (t) => {
  const game = await open(t, "SL_QERN");
  for (let press = 0; press < 2; press++) {
    await game.back();
    await game.step(0.8);
    assert.ok(await game.visible("QuitPopup"));
  }
  await game.tap("QuitPopup/Close");
  await game.focus(false);
  await game.step(62);
  assert.ok(isLinked(game));
  await game.member("UIManager", "OnFocusChanged", "0");
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.5 }), 60.5, 1);
});

test("a spin press held 3 s opens the auto-play panel and spins nothing; a shorter one spins", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.force("loss");
  await game.hold("Spin", 1);
  await game.step(0.5);
  assert.equal(spins(game), 1);
  await game.rest();
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.hold("Spin", 3.2);
  await game.step(0.5);
  assert.deepEqual([spins(game), await game.visible("AutoPlayPanel")], [1, true]);
});

test("the music slid to 0 mutes it, and it stays muted through a lost focus; a pause silences all until the resume", async (t) => {
  const game = await open(t, "SL_QERN");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.equal(await music(), 0.5);
  await game.drag("SoundPanel/Music", { x: -600 });
  await game.step(0.2);
  assert.equal(await music(), 0);
  await game.focus(false);
  await game.frames(2);
  await game.focus(true);
  await game.frames(2);
  assert.equal(await music(), 0, "the player's mute is what the focus gives back");
  await game.drag("SoundPanel/Music", { x: 600 });
  await game.step(0.2);
  assert.equal(await music(), 1);
  await game.minimize(true);
  await game.frames(2);
  assert.equal(await music(), 0);
  await game.minimize(false);
  await game.frames(2);
  assert.equal(await music(), 1);
});

test("the link names its namespace as it opens, and the server's ExitUser disposes of it before the way out", async (t) => {
  const game = await open(t, "SL_QERN");
  const texts = () => game.log.map(({ text }) => text);
  assert.equal(texts().filter((text) => text === "Namespace used :playground").length, 1);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.frames(2);
  assert.equal(texts().filter((text) => text === "Dispose my Socket").length, 1);
  await game.untilLeft();
});

test("the game is entered once, on its first init: a later init enters it no more", async (t) => {
  const game = await open(t, "SL_QERN");
  assert.equal(game.entered.length, 1);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, 1);
  await game.play("loss");
});

test("a pushed balance shows at once without a word", async (t) => {
  const game = await open(t, "SL_QERN");
  const before = game.log.length;
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.1);
  assert.deepEqual(
    game.log.slice(before).map(({ text }) => text),
    [],
  );
  assert.equal(await game.shownBalance(), 1234.5);
});

test("a balance pushed after a spin's result, before the reels land, stays once the round is over", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "one line");
  await game.until(() => spins(game) === 1);
  // The stand-in answers at once; the reels land a while later.
  await game.step(0.2);
  assert.ok(!game.sounds.some(({ clip }) => clip === "reelStop"), "the reels still turn");
  game.server.syncBalance(500);
  await game.rest();
  await game.checkBalance();
});

test("a balance pushed between free games is the one that their end counts on from, not their total again", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game);
  for (let round = 0; round < 7; round++) game.server.force("loss");
  await game.tap(START);
  // The first free game wins; the push comes after its result, before the next.
  await game.until(() => spins(game) === 3, { within: 20 });
  game.server.syncBalance(game.server.balance + 50);
  await untilShown(game, "TotalWinPopup");
  await game.rest();
  await game.checkBalance();
});

test("the sound panel pops in to where it stands in 0.3 s, and closes a tenth past it in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t, "SL_QERN");
  await checkSoundPanelClosesThrough(game, 1.54);
});

test("in every shape of window the captions of the bar and the jackpot plates draw 11 px tall at least, over their amounts, the spin button's hint as tall under its icon and the auto-stop button's STOP under its count", async (t) => {
  await checkUprightCaptionsReadable(await open(t, "SL_QERN"), { hint: true, autoStop: true });
});

test("both wheels stand clear of the jackpot plates above them and of the win below, in every shape of window", async (t) => {
  const game = await open(t, "SL_QERN");
  const windows = [LANDSCAPE, [1280, 720], [1600, 900], PORTRAIT, ...Object.values(ODD_WINDOWS)];
  const around = ["grand", "major", "minor", "mini"].map((tier) => `Jackpots/${tier}`);
  around.push("WinReadout/GoodLuck", "Won/Caption", "Won/Win");
  await spin(game, "gold");
  await untilStart(game);
  await checkClearOf(game, ["Wheel/Border", "Wheel/Pointer"], around, windows, { gap: 4 });
  await untilStart(game);
  await game.tap(START);
  await game.step(7);
  await untilStart(game);
  await checkClearOf(game, ["ProgressiveDisc/Face", "ProgressiveWheel/Body/Pointer"], around, windows, { gap: 4 });
  await untilStart(game);
  await game.tap(START);
  await game.rest();
});

test("in every shape of window the reels' frame stands clear of the win's caption under it", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "one line");
  await untilShown(game, "WinReadout/Won");
  const crossed = [];
  const windows = new Set([PORTRAIT, [1080, 1920], ...Object.values(ODD_WINDOWS), ...WIDE_WINDOWS].map(String));
  for (const [width, height] of [...windows].map((size) => size.split(",").map(Number))) {
    await game.resize(width, height);
    await game.step(1.6);
    const frame = (await game.node("Board/Frame")).box;
    const caption = (await game.node("WinReadout/Won/Caption")).box;
    if (!apart(frame, caption)) crossed.push(`${width}x${height}`);
  }
  assert.equal(await game.visible("WinReadout/Won/Caption"), true);
  assert.deepEqual(crossed, []);
});

test("the coral and the shell stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await open(t, "SL_QERN"));
});

test("the sea life beside the board swims only in windows that hold it whole", async (t) => {
  const game = await open(t, "SL_QERN");
  const windows = { "16:9": [1280, 720], "4:3": ODD_WINDOWS.tablet, "5:4": [1280, 1024], usual: LANDSCAPE };
  const large = {};
  for (const [shape, [width, height]] of Object.entries(windows)) {
    await game.resize(width, height);
    await game.step(0.5);
    const [{ children }] = await game.tree("Scenery");
    const shown = children.filter(({ name, visible }) => visible && ["Whale", "Dolphin", "Fish"].includes(name));
    for (const { name, box } of shown)
      assert.ok(box.x >= 0 && box.x + box.width <= width, `${name} is cut in ${shape}: ${JSON.stringify(box)}`);
    large[shape] = shown.map(({ name }) => name).filter((name) => name !== "Fish");
    if (shape === "usual") assert.equal(shown.length, 5, "the widest window shows all the sea life");
  }
  assert.deepEqual(large, { "16:9": ["Whale", "Dolphin"], "4:3": [], "5:4": [], usual: ["Whale", "Dolphin"] });
});

test("the pick's water and the free games' beach drop their side pictures in narrow windows", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  await checkEdgeScenery(game, { selector: "SelectPanel/Water", full: "deep", bare: "bare-deep" });
  await game.tap("Card1");
  await untilStart(game);
  await checkEdgeScenery(game, { selector: "FreeGamesBackground", full: "sunset", bare: "bare-sunset" });
});

test("the fishing's water drops its side pictures in narrow windows", async (t) => {
  const fishing = await open(t, "SL_QERN");
  await turnWheel(fishing, "fishing");
  await untilShown(fishing, "FishingLogo");
  await untilStart(fishing);
  await checkEdgeScenery(fishing, { selector: "FishingScene/Water", full: "deep", bare: "bare-deep" });
});

/**
 * The deep water's two corals (`selector`, its backdrop): in every upright window whole and clear of the jackpots and
 * the buttons, and in the wide windows that show the pieces at its sides not shown at all. Ends on the usual window.
 */
async function checkSeaFloorClear(game, selector) {
  const faults = [];
  const pieces = [
    ["first coral", seaFloor[0]],
    ["second coral", seaFloor[1]],
  ];
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  for await (const { width, height, portrait } of edgeViews(game, windows, { selector })) {
    const boxes = [];
    for (const name of ["SettingsOpen", "BetMinus", "BetPlus", "NormalSpeed", "AutoSpin", START])
      boxes.push([name, (await game.node(`PortraitPanel/${name}`)).box]);
    for (const tier of ["grand", "major", "minor", "mini"])
      boxes.push([tier, (await game.node(`PortraitPanel/Jackpots/${tier}`)).box]);
    for (const [piece, { size, spots }] of pieces) {
      const square = portrait({ size, ...spots[1] });
      const shape = `${width}x${height}: the ${piece}`;
      if (square.x < 0 || square.y < 0 || square.x + square.width > width || square.y + square.height > height)
        faults.push(`${shape} runs past the window's edge`);
      for (const [name, box] of boxes) if (!apart(square, box)) faults.push(`${shape} stands behind ${name}`);
    }
  }
  const names = pieces.map(([piece]) => `the ${piece}`);
  faults.push(...(await uprightSpotsInWideViews(game, seaFloor, names, { selector })));
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
  assert.deepEqual(faults, []);
}

test("the deep water's corals stand whole and clear of the buttons upright, and only there, in the fishing and the pick", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "fishing");
  await untilShown(game, "FishingLogo");
  await untilStart(game);
  await checkSeaFloorClear(game, "FishingScene/Water");
  const pick = await open(t, "SL_QERN");
  await turnWheel(pick, "free games");
  await untilShown(pick, "SelectPanel");
  await checkSeaFloorClear(pick, "SelectPanel/Water");
});

test("the total popup's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "fishing");
  await untilStart(game);
  await game.step(5);
  await game.tap("Hook");
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  await checkRaysWithinWindow(game, "TotalWinPopup/Rays");
});

test("a reported size that is not a width and a height is warned of in the game's own words", async (t) => {
  const game = await open(t, "SL_QERN");
  const from = game.log.length;
  for (const text of ["1920x1080", "1920,1080,1", "0,1080", "wide,1080"]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
  }
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    Array(4).fill("Vorlit: Invalid format received in SwitchDisplay"),
  );
});

test("the cards pay at the bet in play and take no tap before they have come in; the counter reckons from its counts", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.tap("BetPlus");
  game.server.fault("BONUS", {
    times: 1,
    edit: ({ payload }) =>
      Object.assign(payload.freeGames, { spinsRemaining: 0, totalFreeGamesCount: 10, completedFreeGamesCount: 7 }),
  });
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  // The first card is in place, the last still on its way.
  await game.step(2.1);
  await game.tap("Card0");
  await game.step(0.6);
  assert.deepEqual(await game.texts("SelectPanel/Multiplier"), ["2.00", "4.00", "10.00"]);
  await game.tap("Card1");
  await untilStart(game);
  await game.step(3);
  assert.deepEqual(game.server.requests.at(-1), { type: "BONUS", payload: { choiceIndex: 1 } });
  assert.deepEqual(
    [await game.text("FreeSpinCounter/Remaining"), await game.text("FreeSpinCounter/Total")],
    ["3", "8"],
  );
});

test("a fishing prize in free games stays in the win until their end, and the balance takes it with their total", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "wheel and fishing in free games");
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card2");
  await untilStart(game);
  for (let round = 0; round < 7; round++) game.server.force("loss");
  await game.tap(START);
  // The first free game turns the wheel for cash, the second for fishing.
  while (!(await game.visible("Hook"))) {
    if (await game.tappable(START)) await game.tap(START);
    await game.step(0.5);
  }
  await game.untilTappable("Hook", { within: 20 });
  const shown = await game.balanceText();
  await game.tap("Hook");
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  const [cash, fishing] = ["15.00", await game.text("TotalWinPopup/Amount")];
  assert.equal(await game.text("Won/Win"), (Number(cash) + Number(fishing)).toFixed(2));
  await game.tapThrough("Take");
  await game.step(0.5);
  assert.equal(await game.balanceText(), shown);
  await game.rest({ within: 120 });
  await game.checkBalance();
});

test("a pick of free games that the server books but whose answer cannot be read is told, and the next spin shows the server's balance", async (t) => {
  await unreadPickAnswer(await open(t, "SL_QERN"), {
    enter: async (game) => {
      await turnWheel(game, "free games");
      await untilShown(game, "SelectPanel");
      await game.step(2.7);
    },
    pick: (game) => game.tap("Card1"),
    paid: false,
  });
});

test("a pushed balance of just the bet opens no low-balance popup, a cent less does, and a spin then refused opens it 0.2 s after the press", async (t) => {
  const game = await open(t, "SL_QERN");
  const bet = Number(await game.text("Bet/Value"));
  game.server.syncBalance(bet);
  await game.frames(3);
  assert.equal(await game.visible("LowBalancePopup"), false);
  game.server.syncBalance(bet - 0.01);
  await game.frames(3);
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  await game.step(0.5);
  await game.tap("Spin");
  near(await game.timeUntil(() => game.visible("LowBalancePopup")), 0.2, 0.05);
  assert.equal(spins(game), 0);
});

test("an instant prize grows in 0.3 s, counts for 1 s and flies off 0.3 s later; 2.8 s on the wheel shrinks away in 0.9 s", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "instant win");
  await untilStart(game);
  await game.tap("TouchToSpin");
  await untilPlayed(game, "wheelStop");
  const prize = async () => (await game.node("InstantWin")).scale.x;
  await game.step(0.15);
  assert.ok((await prize()) > 0.5 && (await game.text("InstantWin/Amount")) === "0.00", "it grows before it counts");
  await game.step(0.15);
  near(await prize(), 1, 0.01);
  await game.step(0.5);
  const counting = Number(await game.text("InstantWin/Amount"));
  assert.ok(counting > 0 && counting < 25, `${counting} half way through the count`);
  await game.step(0.55);
  assert.deepEqual([await game.text("InstantWin/Amount"), await prize()], ["25.00", 1]);
  await game.step(0.3);
  assert.ok((await prize()) < 1, "it flies off");
  await game.untilHidden("InstantWin", { within: 0.65 });
  const wheel = async () => (await game.node("WheelRoot")).scale.x;
  await game.step(2.75);
  assert.equal(await wheel(), 1, "the wheel holds");
  await game.step(0.35);
  const [shrinking, dim] = [await wheel(), (await game.node("BonusWheel/Dim")).color];
  assert.ok(shrinking < 0.95 && shrinking > 0.6, `${shrinking} a third of the way`);
  assert.equal(dim, "#000000b3", "the dark layer waits for the wheel's last half second");
  await game.untilHidden("BonusWheel", { within: 0.7 });
  await game.rest();
});

test("an instant prize's slice is written with up to two decimals; other slices keep their own text", async (t) => {
  const game = await open(t, "SL_QERN", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          const { slices } = init.features.prizeWheel;
          Object.assign(slices[1], { value: 2.5 });
          Object.assign(slices[3], { value: 0.125 });
          Object.assign(slices[5], { value: 7.999 });
          Object.assign(slices[2], { value: 4.5 });
        },
      });
    },
  });
  assert.deepEqual(
    [
      (await game.node("Slice1/Value")).text,
      (await game.node("Slice3/Value")).text,
      (await game.node("Slice5/Value")).text,
    ],
    ["2.5", "0.13", "8"],
  );
  assert.notEqual((await game.node("Slice2/Value")).text, "4.5", "the fishing slice keeps its text");
});

test("the symbol card opens right of the first two reels and left of the third", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.play("loss");
  const centre = ({ x, width }) => x + width / 2;
  const offsets = [];
  for (let reel = 0; reel < 3; reel++) {
    await game.tap(`Reel${reel}/Cell1`);
    const [card, cell] = [await game.node("SymbolInfoCard"), await game.node(`Reel${reel}/Cell1`)];
    offsets.push(Math.round(centre(card.box) - centre(cell.box)));
    await game.step(2);
  }
  const side = Math.abs(offsets[0]);
  assert.ok(side > 0);
  assert.deepEqual(offsets, [side, side, -side]);
});

test("after a counted auto play has run out, the auto-spin button spins without end", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  for (let round = 0; round < 14; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.rest();
  assert.equal(spins(game), 10);
  await game.tap("AutoSpin");
  await game.until(() => spins(game) >= 13, { within: 60 });
  assert.equal(await game.text("AutoStop/Remaining"), "∞");
  await game.tap("AutoStop");
  await game.rest();
});

test("the quit popup's NO closes it with its backdrop; once the link is lost NO and close no longer do, and YES leaves", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.back();
  await game.step(0.5);
  await game.tap("QuitPopup/No");
  await game.step(0.5);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Backdrop")], [false, false]);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 3 });
  await game.back();
  await game.step(0.5);
  for (const decline of ["QuitPopup/No", "QuitPopup/Close"]) {
    await game.tap(decline);
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true, decline);
  }
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("the pick's titles: won in 0.4 s, held 0.6 s, gone in 0.35 s, then pick in 0.4 s; the cards come in 0.3 s apart from 1.6 s; the free games' look 0.7 s into the transition", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  const from = game.time - 1 / 60;
  const seen = [];
  for (let frame = 0; frame < 170; frame++, await game.frames(1)) {
    const cards = [];
    for (const card of [0, 1, 2]) cards.push((await game.node(`Card${card}`)).position.x);
    seen.push({
      at: game.time - from,
      won: (await game.node("WonTitle")).scale.x,
      pick: (await game.node("PickTitle")).scale.x,
      cards,
    });
  }
  const first = (test) => seen.find(test).at;
  assert.ok(Math.max(...seen.filter(({ at }) => at < 0.4).map(({ won }) => won)) > 1.05, "out-back, past its size");
  near(
    first(({ won, at }) => at > 0.2 && Math.abs(won - 1) < 1e-3),
    0.4,
    0.02,
  );
  near(
    first(({ won, at }) => at > 0.5 && won > 1.001),
    1.0 + 1 / 60,
    0.02,
  );
  near(
    first(({ won, at }) => at > 1 && won === 0),
    1.35,
    0.02,
  );
  near(
    first(({ pick, at }) => at > 1.5 && Math.abs(pick - 1) < 1e-3),
    1.75,
    0.02,
  );
  for (const card of [0, 1, 2]) {
    const rest = seen.at(-1).cards[card];
    near(
      first(({ cards }) => cards[card] !== seen[0].cards[card]),
      1.6 + 0.3 * card + 1 / 60,
      0.02,
    );
    near(
      first(({ cards }) => cards[card] === rest),
      1.6 + 0.3 * card + 0.35,
      0.02,
    );
  }
  await game.tap("Card0");
  const tapped = game.time;
  await game.until(async () => !(await game.visible("SelectPanel")), { within: 5, every: 1 / 60 });
  near(game.time - tapped, 0.3 + 0.7, 0.03);
  assert.deepEqual([await game.visible("FreeGamesBackground"), await game.visible("Transition")], [true, true]);
  await game.rest({ within: 200 });
});

test("a fishing prize of 0 still plays the whole scene, and the total popup reads 0.00", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.prizeWheelResult.winCash = 0), times: 1 });
  await turnWheel(game, "fishing");
  await untilShown(game, "FishingLogo");
  await untilStart(game);
  await game.tap("Hook");
  near(await untilPlayed(game, "fishCaught"), 1.1);
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  assert.deepEqual(
    [await game.text("TotalWinPopup/Amount"), await game.visible("WinReadout/GoodLuck")],
    ["0.00", true],
  );
  await game.tapThrough("Take");
  await game.rest();
  assert.equal(await game.visible("TotalWinPopup"), false);
});

test("after the cast the fish swarm while the water whitens over a second, then the buoy turns 1.1 s before the prize is paid", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "fishing");
  await untilShown(game, "FishingLogo");
  await untilStart(game);
  await game.tap("Hook");
  const cast = game.time;
  await game.untilVisible("Loading", { within: 5, every: 0 });
  // The glow's 1.1 s, then the swarm and the white wash that starts 0.1 s into it and lasts 0.9 s.
  near(game.time - cast, 1.1 + 1, 0.05);
  near((await game.node("WhiteWash")).alpha, 1, 0.01);
  const loading = game.time;
  await game.untilHidden("Loading", { within: 3, every: 0 });
  // The buoy's 1.1 s, the prize in the win, 0.2 s, then the doors are shut at once for the logo.
  near(game.time - loading, 1.1 + 0.2, 0.05);
  await untilShown(game, "TotalWinPopup");
  await game.tapThrough("Take");
  await game.rest();
  await game.checkBalance();
});

test("the fishing's doors shut over 0.3 s and its logo sweeps 1.4 s after it starts; on the way out they open, and the total comes a second later", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "fishing");
  await untilStart(game);
  await game.tap(START);
  const x = async () => ((await game.nodes("LeftDoor")).length ? (await game.node("LeftDoor")).position.x : null);
  let [last, began, ended] = [await x(), null, null];
  const path = [];
  for (let frames = 0; frames < 60 * 15 && ended === null; frames++) {
    await game.frames(1);
    const now = await x();
    if (began === null && now !== last && (await game.visible("LeftDoor"))) {
      began = game.time - 1 / 60;
      path.push(last);
    } else if (began !== null && now === last) ended = game.time - 1 / 60;
    if (began !== null && ended === null) path.push(now);
    last = now;
  }
  assert.ok(began !== null && ended !== null);
  near(ended - began, 0.3, 0.04);
  // They come in open, with no frame of them shut before, and swing to at an even pace: halfway at half the time,
  // where an out-quad pace would be three quarters of the way.
  const shown = path.filter((at) => at !== null);
  assert.equal(Math.min(...shown), shown[0], `the doors first seen at ${shown[0]}`);
  near((shown[Math.floor(shown.length / 2)] - shown[0]) / (shown.at(-1) - shown[0]), 0.5, 0.08);
  await game.untilVisible("FishingLogo", { within: 3, every: 0 });
  const logo = game.time;
  await game.untilVisible("Sweep", { within: 3, every: 0 });
  await game.until(async () => (await game.node("Sweep")).frame > 0, { within: 3, every: 0 });
  near(game.time - logo, 1.4, 0.05);
  await game.untilTappable("Hook", { within: 30 });
  await game.tap("Hook");
  // On the way out the doors open over 0.3 s, and the total popup comes a second after.
  await game.untilVisible("Loading", { within: 10, every: 0 });
  await game.untilHidden("Loading", { within: 10, every: 0 });
  await game.untilVisible("FishingLogo", { within: 3, every: 0 });
  const shut = await x();
  await game.until(async () => (await x()) !== shut, { within: 5, every: 0 });
  const opening = game.time - 1 / 60;
  await game.untilVisible("TotalWinPopup", { within: 3, every: 0 });
  near(game.time - opening, 0.3 + 1, 0.05);
  await game.tapThrough("Take");
  await game.rest();
});

test("the picked card punches to 1.1; the total popup pops in past its size, a take ends its hold at once, it fades 0.4 s and the counter goes 1 s on", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card2");
  // The picked card punches a tenth past its size in 0.3 s.
  let punched = 0;
  for (let frame = 0; frame < 18; frame++, await game.frames(1))
    punched = Math.max(punched, (await game.node("Card2")).scale.x);
  near(punched, 1.1, 0.01);
  await untilStart(game);
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.tap(START);
  await game.untilVisible("TotalWinPopup/Panel", { within: 120, every: 1 / 60 });
  let most = 0;
  for (let frame = 0; frame < 24; frame++, await game.frames(1))
    most = Math.max(most, (await game.node("TotalWinPopup/Panel")).scale.x);
  assert.ok(most > 1.02, `${most}`);
  assert.equal((await game.node("TotalWinPopup/Title")).scale.x, 1);
  await game.untilTappable("Take", { within: 2 });
  await game.tap("Take");
  near(
    await game.timeUntil(async () => !(await game.visible("TotalWinPopup")), { within: 2, every: 1 / 60 }),
    0.4,
    0.05,
  );
  near(
    await game.timeUntil(async () => !(await game.visible("FreeSpinCounter")), { within: 3, every: 1 / 60 }),
    1,
    0.05,
  );
  await game.rest();
  await game.checkBalance();
});

test("a tap shrinks the wheel's badge away in 0.4 s with the spin's sound; at the stop its ring glows in and out, 0.5 s a way", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "instant win");
  await untilStart(game);
  const spun = played(game, "wheelSpinning");
  await game.tap("TouchToSpin");
  await game.frames(1);
  assert.equal(played(game, "wheelSpinning"), spun + 1);
  await game.step(0.4);
  assert.equal(await game.visible("TouchToSpin"), false);
  await untilPlayed(game, "wheelStop");
  // Its picture's own colour fades, not its node.
  const glow = async () => parseInt((await game.node("RingGlow")).color.slice(7), 16) / 255;
  await game.step(0.25);
  near(await glow(), 0.5, 0.08);
  await game.step(0.25);
  near(await glow(), 1, 0.03);
  await game.step(0.5);
  near(await glow(), 0, 0.03);
  await game.rest();
});

describe("the wheels' taps and holds", () => {
  test("a tap on the wheel before its intro has ended turns nothing; the tap once it waits does", async (t) => {
    const game = await open(t, "SL_QERN");
    await spin(game, "instant win");
    await game.untilVisible("BonusWheel", { within: 20 });
    await game.untilVisible("TouchToSpin", { within: 5 });
    await game.tap("TouchToSpin");
    await untilStart(game);
    await game.step(2);
    assert.equal(played(game, "wheelSpinning"), 0, "an early tap turned the wheel");
    await game.tap("TouchToSpin");
    await game.frames(2);
    assert.equal(played(game, "wheelSpinning"), 1);
    await game.rest();
  });

  test("the progressive wheel comes 2.9 s after the first wheel stops, and a tap while its tiers slide in is ignored", async (t) => {
    const game = await open(t, "SL_QERN");
    await spin(game, "gold");
    await untilStart(game);
    await game.tap(START);
    await untilPlayed(game, "wheelStop");
    near(await game.timeUntil(() => game.visible("ProgressiveWheel"), { within: 6 }), 2.9, 0.1);
    await game.step(0.5);
    const turns = played(game, "wheelSpinning");
    await game.tap(START);
    await untilStart(game);
    await game.step(1);
    assert.equal(played(game, "wheelSpinning"), turns, "a tap before the tiers had come turned the wheel");
    await game.tap(START);
    await game.frames(2);
    assert.equal(played(game, "wheelSpinning"), turns + 1);
    await game.rest();
  });

  test("a wheel that lands on the fishing pays nothing of its own, and closes 2.8 s and 0.9 s after its stop", async (t) => {
    const game = await open(t, "SL_QERN");
    await spin(game, "fishing");
    await untilStart(game);
    const [win, balance] = [await game.text("Won/Win"), await game.balanceText()];
    await game.tap(START);
    await untilPlayed(game, "wheelStop");
    near(await game.timeUntil(async () => !(await game.visible("BonusWheel")), { within: 8 }), 3.7, 0.1);
    assert.deepEqual([await game.text("Won/Win"), await game.balanceText()], [win, balance]);
    await untilShown(game, "FishingLogo");
    await game.rest({ within: 60 });
  });
});

describe("the stop button by the speed, the win readout's count cut short, and the rules over the menu", () => {
  test("at normal speed the stop stands in the spin button's place until the last reel stops; in turbo it never shows", async (t) => {
    const game = await open(t, "SL_QERN");
    const shows = async (outcome) => {
      await spin(game, outcome);
      const seen = [];
      for (let frame = 0; frame < 600 && played(game, "reelStop") < stopsBefore + 3; frame++) {
        seen.push(await game.visible("SpinControls/Stop"));
        await game.frames(1);
      }
      assert.equal(played(game, "reelStop"), stopsBefore + 3, "the three reels stopped");
      return seen;
    };
    let stopsBefore = played(game, "reelStop");
    const normal = await shows("loss");
    assert.ok(normal.length > 0 && normal.every(Boolean), "the stop button left before the last reel stopped");
    await game.rest();
    await game.tapThrough("NormalSpeed");
    stopsBefore = played(game, "reelStop");
    const turbo = await shows("loss");
    assert.ok(turbo.length > 0 && !turbo.some(Boolean), "a turbo spin showed the stop button");
    await game.rest();
  });

  test("a spin pressed while a win still counts cuts the count to 0.00 at once, and wishes luck", async (t) => {
    const game = await open(t, "SL_QERN");
    await spin(game, "one line");
    await game.until(async () => Number((await winReadout(game))[1]) > 0, { within: 15, every: 1 / 60 });
    await game.untilTappable("Spin", { within: 5 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.deepEqual(await winReadout(game), [false, "0.00", true]);
    await game.rest();
  });

  test("the rules opened from the menu close the menu at once, without its fade", async (t) => {
    const game = await open(t, "SL_QERN");
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.tap("SettingsPanel/Rules");
    await game.frames(1);
    assert.equal(await game.visible("SettingsPanel"), false);
  });
});

jackpotLogScenario("SL_QERN");

test("a line's amount stands on the row where its line crosses the middle reel", async (t) => {
  const game = await open(t, "SL_QERN");
  const rows = [];
  for (const index of [0, 1, 2, 3, 4, 6]) {
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.lineWins[0].lineIndex = index) });
    await spin(game, "one line");
    await game.frames(2);
    const shown = async () => {
      const lit = [];
      for (const row of [0, 1, 2]) if (await game.visible(`LineAmount${row}`)) lit.push(row);
      return lit;
    };
    await game.until(async () => (await shown()).length > 0, { within: 20 });
    rows.push(...(await shown()));
    await game.rest();
  }
  assert.deepEqual(rows, [1, 0, 2, 2, 0, 2]);
});

test("the sound panel opens on the levels as they stand", async (t) => {
  const game = await open(t, "SL_QERN");
  const levels = async () => [
    (await game.node("SoundPanel/Music")).value,
    (await game.node("SoundPanel/Effects")).value,
  ];
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: -100 });
  await game.drag("SoundPanel/Effects", { x: -60 });
  const set = await levels();
  assert.ok(set[0] < 1 && set[1] < 1 && set[0] !== set[1], `${set}`);
  await game.tap("SoundPanel/Close");
  await game.step(1);
  if (!(await game.visible("SettingsPanel/Sound"))) await game.tap("SettingsOpen");
  await game.tap("SettingsPanel/Sound");
  await game.step(0.5);
  assert.deepEqual(await levels(), set);
});

test("the stop lands every reel at once, and the next spin lands at its own pace again", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "loss");
  const own = await stopGaps(game, 3);
  await game.rest();
  await spin(game, "loss");
  await game.untilTappable("SpinControls/Stop", { within: 5, every: 0 });
  await game.tap("SpinControls/Stop");
  for (const gap of await stopGaps(game, 3)) near(gap, 0, 0.035);
  await game.rest();
  await spin(game, "loss");
  for (const [index, gap] of (await stopGaps(game, 3)).entries()) near(gap, own[index], 0.035);
  await game.rest();
});

test("details: in free games the chosen scatter shows its win without a line win, and a board with neither shows none", async (t) => {
  const game = await open(t, "SL_QERN");
  await turnWheel(game, "free games");
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card0");
  await untilStart(game);
  await game.step(3);
  // The first option's scatter is symbol 12.
  const boards = [true, false, true];
  let answered = 0;
  for (let round = 0; round < 12; round++) game.server.force("loss");
  game.server.fault("SPIN", {
    times: boards.length,
    edit: (answer) => {
      answer.payload.lineWins = [];
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "12" ? "0" : id)));
      if (boards[answered++]) answer.matrix[1][2] = "12";
    },
  });
  const first = spins(game);
  await game.tap(START);
  const shown = boards.map(() => false);
  await game.until(
    async () => {
      const index = spins(game) - first - 1;
      if (index >= 0 && index < boards.length && (await game.visible("BigAmount"))) shown[index] = true;
      return spins(game) - first > boards.length;
    },
    { within: 60, every: 0.05 },
  );
  assert.deepEqual(shown, boards);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("details: the link's handshake carries the token alone, and a spin and a choice are written type first, then payload", async (t) => {
  const game = await open(t, "SL_QERN");
  assert.deepEqual(
    game.server.received("connect /playground").map(({ auth }) => Object.keys(auth)),
    [["token"]],
  );
  await intoFreeGames(game);
  const texts = game.server.requests.map((request) => JSON.stringify(request));
  assert.deepEqual(texts, ['{"type":"SPIN","payload":{"betIndex":0}}', '{"type":"BONUS","payload":{"choiceIndex":1}}']);
  await game.rest();
});

test("a later init too short for the chosen bet shows and stakes a bet that it offers", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [1, 2, 3], lines: [[1], [0]] },
    player: { balance: 70 },
  });
  await game.frames(2);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.equal(await game.text("Bet/Value"), "6");
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [1, 2], lines: [[1], [0]] },
    player: { balance: 70 },
  });
  await game.frames(2);
  const shown = await game.text("Bet/Value");
  assert.ok(["2", "4"].includes(shown), shown);
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 1, { within: 3 });
  assert.equal(game.server.requests[0].payload.betIndex, [2, 4].indexOf(Number(shown)));
  assert.deepEqual(game.takeFaults(), []);
  await game.rest();
});

test("with three bets the bet steps up round through the first, the top one alone heard as the highest", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [1, 2, 3], lines: [[1], [0]] },
    player: { balance: 70 },
  });
  await game.frames(2);
  assert.equal(await game.text("Bet/Value"), "2");
  const steps = [];
  for (let tap = 0; tap < 4; tap++) {
    const from = game.sounds.length;
    await game.tap("BetPlus");
    steps.push([
      await game.text("Bet/Value"),
      game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .join(),
    ]);
  }
  const from = game.sounds.length;
  await game.tapThrough("BetMinus", "BetMinus");
  steps.push([
    await game.text("Bet/Value"),
    game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .join(),
  ]);
  assert.deepEqual(steps, [
    ["4", "uiButton"],
    ["6", "maxBet"],
    ["2", "uiButton"],
    ["4", "uiButton"],
    ["6", "uiButton,maxBet"],
  ]);
});

test("the upright design fits each window by its own measure, and a size from the platform gives way to the window's at the next frame", async (t) => {
  const game = await open(t, "SL_QERN");
  const width = async () => (await game.node("Logo")).box.width;
  await game.resize(1080, 1920);
  await game.step(0.5);
  const whole = await width();
  // 1080 x 2400 fits the width, 1440 x 2560 both at once, and a wide 2400 x 1080 the height.
  for (const [size, scale] of [
    [[1080, 2400], 1],
    [[1440, 2560], 4 / 3],
    [[2400, 1080], 0.5625],
  ]) {
    await game.resize(...size);
    await game.step(0.5);
    near(await width(), whole * scale, 0.5);
  }
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  const applied = () =>
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange] Dimensions"))
      .map(({ text }) => text);
  await game.until(() => applied().length > 0, { within: 1, every: 0 });
  await game.frames(1);
  assert.deepEqual(applied(), [
    "[OrientationChange] Dimensions: 1920x1080, Mode: MobilePortrait, isLandscape: true, isMobile: true",
    "[OrientationChange] Dimensions: 2400x1080, Mode: MobilePortrait, isLandscape: true, isMobile: true",
  ]);
  near(await width(), whole * 0.5625, 0.5);
});

test("after a way out and back in, the launcher's full-screen report turns the indicator of the game on screen", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.leave();
  await game.enter();
  assert.deepEqual([await game.visible("Expand"), await game.visible("Shrink")], [true, false]);
  await game.member("GameLauncherManager", "OnFullscreenChanged", "1");
  await game.frames(2);
  assert.deepEqual([await game.visible("Expand"), await game.visible("Shrink")], [false, true]);
});

test("the rules' and the guide's scroll areas stand 1920 tall, the design's height of its one upright layout, in every window", async (t) => {
  const game = await launch(t, "SL_QERN");
  await game.member("OrientationChange", "DeviceCheck", "MB");
  for (const shape of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...shape);
    await game.rest();
    for (const [entry, panel] of [
      ["Rules", "RulesPanel"],
      ["Guide", "GuidePanel"],
    ]) {
      await game.tapThrough("SettingsOpen", `SettingsPanel/${entry}`);
      await game.step(0.5);
      assert.equal((await game.node(`${panel}/Scroll`)).size.y, 1920, `${panel} in ${shape.join("x")}`);
      await game.tap(`${panel}/Back`);
      await game.step(0.5);
    }
  }
});

test("details: a hand-off with an empty token and an empty namespace connects with the settings' token, to /playground", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const token = await server.launchToken("SL_QERN");
  const game = await launch(t, "SL_QERN", { server, settings: { games: { testToken: token } } });
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, "", "");
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
  await game.untilTappable("Spin", { within: 5 });
});

test("details: the reconnection popup that a pong closes takes its backdrop along, so the game is free to play again", async (t) => {
  const game = await open(t, "SL_QERN");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20 });
  const shown = [await game.visible("Backdrop")];
  lift();
  await game.untilHidden("ReconnectPopup", { within: 6 });
  shown.push(await game.visible("Backdrop"));
  assert.deepEqual(shown, [true, false]);
  await game.play("loss");
});

test("the win popup's tier is strictly above 7, 15 and 30 total bets", async (t) => {
  const game = await open(t, "SL_QERN");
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

test("a fishing prize of 0 still plays the whole catch and shows 0.00 in the total popup", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.grandTotalWin = Number(payload.grandTotalWin) - Number(payload.prizeWheelResult.winCash);
      payload.prizeWheelResult.winCash = 0;
    },
    times: 1,
  });
  await turnWheel(game, "fishing");
  await untilShown(game, "FishingLogo");
  await untilStart(game);
  await game.step(1);
  await game.tap("Hook");
  await untilPlayed(game, "fishCaught");
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  assert.equal(await game.text("TotalWinPopup/Amount"), "0.00");
  await game.tapThrough("Take");
  await game.rest();
});

test("a button under the pointer grows to 1.1 of its size in 0.2 s past it and back, and shrinks back as the pointer leaves", async (t) => {
  const game = await open(t, "SL_QERN");
  await checkHoverSwell(game, ["BetPlus"]);
});

test("a width and a height joined by a comma are applied 0.2 s after they come", async (t) => {
  const game = await open(t, "SL_QERN");
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  const applied = () =>
    game.log.slice(from).some(({ text }) => text.startsWith("[OrientationChange] Dimensions: 1920x1080"));
  await game.step(0.18);
  assert.equal(applied(), false, "before the wait is over");
  await game.step(0.04);
  assert.equal(applied(), true, "once it is over");
});

test("a cell of the answer that is not a number leaves the picture it would replace; the others land as sent", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.play("loss");
  const before = (await game.node("Reel1/Cell0")).sprite;
  await spin(game, "non-numeric cell");
  await game.rest();
  assert.equal((await game.node("Reel1/Cell0")).sprite, before);
  await game.checkBalance();
});

test("details: upright, the jackpot plates float 10 up and back, 1.4 s each way, each 0.15 s behind the one before", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.resize(...PORTRAIT);
  await game.step(1);
  const tiers = ["grand", "major", "minor", "mini"];
  const heights = Object.fromEntries(tiers.map((tier) => [tier, []]));
  for (let sample = 0; sample < 180; sample++, await game.step(1 / 30))
    for (const tier of tiers) heights[tier].push((await game.node(`PortraitPanel/Jackpots/${tier}`)).position.y);
  const highest = (list) => list.indexOf(Math.max(...list));
  for (const tier of tiers) {
    const list = heights[tier];
    assert.ok(Math.abs(Math.max(...list) - Math.min(...list) - 10) < 0.3, `${tier}: ${list}`);
  }
  // The tops come 0.15 s apart, a tier lower in the list later.
  const tops = tiers.map((tier) => highest(heights[tier]) / 30);
  for (let k = 1; k < tops.length; k++) assert.ok(Math.abs(tops[k] - tops[k - 1] - 0.15) < 0.05, `${tops}`);
  // From a top to the next bottom takes 1.4 s.
  const list = heights.grand;
  const top = highest(list);
  const bottom = top + list.slice(top).indexOf(Math.min(...list.slice(top)));
  assert.ok(Math.abs((bottom - top) / 30 - 1.4) < 0.05, `${(bottom - top) / 30}`);
  await game.resize(...LANDSCAPE);
});

test("details: no picture turns while the reels spin; the answer's pictures are in place before the first reel stops", async (t) => {
  const game = await open(t, "SL_QERN");
  const answers = [];
  game.server.fault("SPIN", { delay: 1500, times: 1, edit: (answer) => answers.push(structuredClone(answer)) });
  game.server.force("loss");
  const pictures = async () =>
    Promise.all([0, 1, 2].map(async (reel) => (await game.nodes(`Reel${reel}/*`)).map((image) => image.sprite)));
  const before = await pictures();
  await game.tap("Spin");
  for (let look = 0; look < 5; look++) {
    await game.step(0.2);
    assert.deepEqual(await pictures(), before, "a picture turned while the answer was away");
  }
  await game.until(() => answers.length > 0, { within: 5, every: 1 / 60 });
  await game.frames(2);
  const { matrix } = answers[0];
  const y = async () => (await game.node("Reel0")).position.y;
  const first = await y();
  await game.frames(1);
  assert.notEqual(await y(), first, "the first reel already stands");
  for (let reel = 0; reel < 3; reel++)
    for (let row = 0; row < 3; row++)
      assert.equal((await game.node(`Reel${reel}/Symbol${row}`)).sprite, `symbol/${matrix[row][reel]}`);
  await game.rest();
});

test("details: a win counts up in the win readout over 1.5 s, in two decimals, its caption in luck's place from the start", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "two lines");
  await game.until(() => game.visible("WinReadout/Won"), { within: 20, every: 0 });
  const [, first, luck] = await winReadout(game);
  assert.ok(Number(first) < 0.2 && !luck, `${first} with luck ${luck}`);
  const seen = new Set();
  const seconds = await game.timeUntil(async () => {
    const text = (await winReadout(game))[1];
    seen.add(text);
    return text === "5.00";
  });
  near(seconds, 1.5, 0.05);
  assert.ok([...seen].every((text) => /^\d+\.\d\d$/.test(text)) && seen.size > 20, [...seen].join(" "));
  await game.rest();
});

test("a symbol that the init's table lacks opens an empty card, one without pays a card of empty columns", async (t) => {
  const game = await open(t, "SL_QERN", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          const symbols = init.uiData.paylines.symbols;
          delete symbols.find(({ id }) => id === 9).multiplier;
          symbols.splice(
            symbols.findIndex(({ id }) => id === 0),
            1,
          );
        },
      });
    },
  });
  game.server.fault("SPIN", { edit: ({ matrix }) => (matrix[0] = ["12", "0", "9"]) });
  await game.play("loss");
  for (const cell of ["Reel1/Cell0", "Reel2/Cell0"]) {
    await game.tap(cell);
    assert.equal(await game.visible("SymbolInfoCard"), true, cell);
    assert.equal(await game.text("SymbolInfoCard/Text"), "", cell);
  }
});

test("details: a second tap on a symbol closes its card at once, and a tap after it opens it again for 1.5 s", async (t) => {
  const game = await open(t, "SL_QERN");
  game.server.fault("SPIN", { edit: ({ matrix }) => (matrix[0] = ["12", "0", "9"]) });
  await game.play("loss");
  await game.tap("Reel2/Cell0");
  await game.step(0.5);
  await game.tap("Reel2/Cell0");
  await game.frames(1);
  assert.equal(await game.visible("SymbolInfoCard"), false);
  await game.tap("Reel2/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x3 18");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("details: a second wheel enters as the first did, from out of sight below, its border unseen at -180 and the words 900 apart", async (t) => {
  const game = await open(t, "SL_QERN");
  for (const size of [null, PORTRAIT]) {
    if (size) await game.resize(...size);
    await spin(game, "instant win");
    await untilPlayed(game, "bonusTrigger");
    await game.untilVisible("BonusWheel", { within: 10, every: 0 });
    const at = async (selector) => {
      const { position, rotation, scale } = await game.node(selector);
      return [Math.round(position.x), Math.round(rotation), Math.round(scale.x * 100) / 100];
    };
    assert.deepEqual(
      {
        disc: (await at("Wheel/Disc"))[1],
        border: (await at("Wheel/Border")).slice(1),
        badge: (await at("TouchToSpin"))[2],
        touch: (await at("TouchToSpin/Touch"))[0],
        toSpin: (await at("TouchToSpin/ToSpin"))[0],
      },
      { disc: 0, border: [-180, 0], badge: 1, touch: -900, toSpin: 900 },
      `${size ?? "wide"}`,
    );
    const { y } = (await game.node("Wheel/Disc")).box;
    assert.ok(y >= (size ?? LANDSCAPE)[1] - 1, `${size ?? "wide"}: the wheel's top at ${y} is in sight`);
    await untilStart(game);
    await game.step(5);
    await game.tap("TouchToSpin");
    await game.rest();
  }
});

test("details: a result is read by its keys exactly as written: one whose keys but its id come in another letter case shows no win", async (t) => {
  const game = await launch(t, "SL_QERN", { before: (server) => (server.balance = 1000) });
  const wins = [];
  const played = (edit = () => {}) =>
    game.server.fault("SPIN", { edit: (answer) => wins.push(answer.payload.winAmount) && edit(answer), times: 1 });
  const shown = async () => ((await game.visible("Won/Win")) ? game.text("Won/Win") : null);
  played();
  await game.play("one line");
  assert.equal(await shown(), wins[0].toFixed(2));
  played((answer) => recase(answer, { keeping: ["id"] }));
  await game.play("one line");
  assert.ok(wins[1] > 0);
  assert.equal(await shown(), null);
  await game.checkBalance();
});

test("a stop pressed during the last reel's anticipation stops it at once", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "anticipation");
  await untilPlayed(game, "reelStop");
  await untilPlayed(game, "reelStop");
  await game.step(0.5);
  assert.equal(await game.visible("Anticipation2"), true);
  await game.tap("Stop");
  const left = await untilPlayed(game, "reelStop");
  assert.ok(left < 0.05, `the held reel stopped ${left} s after the stop`);
  await game.rest();
});

test("details: the music slid up from 0 while the game is out of focus is heard at once, and kept as focus returns", async (t) => {
  const game = await open(t, "SL_QERN");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: -600 });
  await game.step(0.2);
  await game.focus(false);
  await game.frames(2);
  await game.drag("SoundPanel/Music", { x: 600 });
  await game.step(0.2);
  assert.equal(await music(), 1, "the slider unmutes the music source, out of focus too");
  await game.focus(true);
  await game.frames(2);
  assert.equal(await music(), 1, "the mute set away is the state that focus gives back");
});

/** Into free games picked with a card (the second unless told), up to the tap that starts them. */
async function intoFreeGames(game, outcome = "free games", card = "Card1") {
  await turnWheel(game, outcome);
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap(card);
  await untilStart(game);
}

/** The next free game is the run's last, a loss that ends it on the given total. */
function lastFreeGameEndsOn(game, total) {
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload.freeGames, { spinsRemaining: 0, totalWinCash: total }),
  });
}

test("details: between free games the start button stands disabled where the spin was; in turbo the disabled spin button stays", async (t) => {
  for (const isTurbo of [false, true]) {
    const game = await open(t, "SL_QERN");
    if (isTurbo) await game.tap("NormalSpeed");
    await intoFreeGames(game);
    for (let round = 0; round < 9; round++) game.server.force("loss");
    await game.tap(START);
    await game.until(() => spins(game) === 2, { within: 10, every: 0 });
    const stops = played(game, "reelStop");
    await game.until(() => played(game, "reelStop") === stops + 3, { within: 10, every: 0 });
    const seen = new Set();
    while (spins(game) === 2) {
      seen.add([await game.visible("Spin"), await game.tappable("Spin"), await game.visible(START)].join(" "));
      await game.step(1 / 30);
    }
    // The stop button gives way as the last reel settles.
    const gap = isTurbo ? [...seen] : [...seen].filter((state) => state !== "false false false");
    assert.deepEqual(gap, isTurbo ? ["true false false"] : ["true false false", "false false true"]);
    assert.equal(await game.tappable(START), false);
    await game.leave();
  }
});

test("details: auto play stopped while a win is shown whole still lets its lines take turns after", async (t) => {
  const game = await open(t, "SL_QERN");
  for (let round = 0; round < 3; round++) game.server.force("two lines");
  await game.tap("AutoSpin");
  await game.untilVisible("BigAmount", { within: 10, every: 0 });
  await game.step(0.5);
  await game.tap("AutoStop");
  await game.untilVisible("LineAmount1", { within: 3, every: 0 });
  near(await game.timeUntil(() => game.visible("LineAmount0")), 2.4);
  assert.equal(spins(game), 1);
});

test("details: effects slid to 0 out of focus stay silent once it returns; a second word of lost focus gives the music back still", async (t) => {
  const game = await open(t, "SL_QERN");
  const volume = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.focus(false);
  await game.frames(2);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.drag("SoundPanel/Effects", { x: -600 });
  await game.step(0.2);
  await game.focus(true);
  await game.frames(2);
  assert.equal(await volume("music"), 0.5);
  await game.tapThrough("SoundPanel/Close", "SettingsClose");
  await game.step(0.5);
  await game.tap("Spin");
  await game.frames(3);
  assert.equal(await volume("reelSpinning"), 0);
});

test("details: of two lines that share cells, the shared ones animate on through the turn and the new one starts afresh", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "lines sharing cells");
  await game.untilVisible("LineAmount0", { within: 10, every: 0 });
  const frames = async () => {
    const seen = [];
    for (const cell of ["00", "01", "02", "12"])
      seen.push((await game.visible(`Win${cell}`)) ? (await game.node(`Win${cell}/Symbol`)).frame : null);
    return seen;
  };
  // The second line takes the first one's two top cells and the middle row's last.
  const before = await frames();
  await game.until(async () => !(await game.visible("Win02")), { within: 3, every: 0 });
  const after = await frames();
  assert.deepEqual([before[2] === null, before[3]], [false, null]);
  assert.ok(after[0] >= before[0] && after[1] >= before[1], `${before} then ${after}`);
  assert.deepEqual([after[2], after[3] <= 1], [null, true]);
});

test("details: a pick within free games adds its games, waits for the start, and their end has one total", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game, "second pick");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  const stops = played(game, "reelStop");
  await game.tap(START);
  await game.until(() => spins(game) === 2, { within: 5, every: 0 });
  // The answer's count shows before the reels land.
  await game.until(async () => (await game.text("FreeSpinCounter/Remaining")) === "7", { within: 0.5, every: 0 });
  assert.equal(played(game, "reelStop"), stops);
  await untilStart(game);
  await game.tap(START);
  await game.step(7);
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card2");
  await untilStart(game);
  assert.deepEqual(
    [await game.text("FreeSpinCounter/Remaining"), await game.text("FreeSpinCounter/Total")],
    ["12", "13"],
  );
  const before = spins(game);
  await game.step(3);
  assert.equal(spins(game), before);
  await game.tap(START);
  let totals = 0;
  while (!(await game.tappable("Spin"))) {
    if (await game.visible("TotalWinPopup")) {
      totals++;
      await game.untilHidden("TotalWinPopup", { within: 10 });
    }
    await game.step(0.1);
  }
  assert.deepEqual([totals, spins(game)], [1, 14]);
  await game.checkBalance();
});

test("details: a win is heard as it is shown, each of its lines 3 s on and then 2.4 s apart; a reel that lands a bonus, with it", async (t) => {
  const game = await open(t, "SL_QERN");
  const heard = (clip, from) => game.sounds.slice(from).filter((sound) => sound.clip === clip);
  let from = game.sounds.length;
  await spin(game, "two lines");
  await game.step(11);
  const [win] = heard("normalWin", from);
  const lines = heard("paylineHighlight", from).map(({ time }) => time - win.time);
  near(lines[0], 3);
  for (const [index, time] of lines.slice(1).entries()) near(time - lines[index], 2.4);
  assert.ok(lines.length >= 3, lines.join(" "));

  from = game.sounds.length;
  await spin(game, "anticipation");
  await game.rest();
  const landed = game.sounds.slice(from).filter(({ clip }) => clip === "reelStop" || clip === "bonusIcon");
  assert.deepEqual(
    landed.map(({ clip }) => clip),
    ["reelStop", "bonusIcon", "reelStop", "bonusIcon", "reelStop"],
  );
});

test("at its start, before any device code, a desktop counts as no mobile device; the launcher's code MB then makes it one", async (t) => {
  const game = await launch(t, "SL_QERN");
  await game.rest();
  const lines = game.log.map(({ text }) => text).filter((text) => text.startsWith("[OrientationChange]"));
  assert.deepEqual(lines.slice(0, 3), [
    "[OrientationChange] Dimensions: 1560x720, Mode: MobilePortrait, isLandscape: true, isMobile: false",
    "[OrientationChange] Device detected: MB",
    "[OrientationChange] Dimensions: 1560x720, Mode: MobilePortrait, isLandscape: true, isMobile: true",
  ]);
});

test("details: a second hand-off closes the first link before the new one opens, and its connect closes the reconnection popup", async (t) => {
  const game = await open(t, "SL_QERN");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20 });
  lift();
  const links = () => [...game.server.io.of("/playground").sockets.keys()];
  const [first] = links();
  const before = game.server.received("connect /playground").length;
  const token = await game.server.launchToken("SL_QERN");
  await game.member("SocketIOManager", "ReceiveAuthToken", game.server.url, token, "playground");
  await game.until(() => game.server.received("connect /playground").length === before + 1, { within: 5 });
  await game.step(0.3);
  assert.equal(links().length, 1);
  assert.notEqual(links()[0], first);
  assert.equal(await game.visible("ReconnectPopup"), false);
});

test("details: a free game whose answer leaves no spin ends the free games there, and their end shows the total it names", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game);
  const before = spins(game);
  lastFreeGameEndsOn(game, 12.34);
  await game.tap(START);
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  assert.equal(await game.text("TotalWinPopup/Amount"), "12.34");
  await game.step(5);
  assert.equal(spins(game), before + 1);
});

test("a window of the portrait design's own shape leaves the canvas at a match of 0.5, from which the next size eases", async (t) => {
  const game = await launch(t, "SL_QERN");
  // At the reference's own aspect every match gives one scale, so the match left there shows in the next window: its
  // stage, at least the design's width, starts from the scale of that match.
  const width = async () => (await game.node("OC/Stage")).box.width;
  await game.resize(1440, 2560);
  await game.step(1);
  await game.resize(1080, 2400);
  await game.step(0.02);
  const halfway = 1080 * Math.sqrt(2400 / 1920);
  assert.ok(Math.abs((await width()) - halfway) < 25, `${await width()}, not about ${halfway}`);
  await game.step(1);
  assert.ok(Math.abs((await width()) - 1080) < 2, "a taller window fits the width");
});

test("details: a winning cell's animation takes its symbol's size, 1.42 for the first symbol", async (t) => {
  const game = await open(t, "SL_QERN");
  for (const [grid, cell, scale] of [
    [
      [
        [5, 6, 7],
        [0, 0, 0],
        [8, 9, 1],
      ],
      "Win11",
      1.42,
    ],
    [
      [
        [3, 3, 3],
        [6, 1, 5],
        [2, 7, 5],
      ],
      "Win01",
      1.45,
    ],
  ]) {
    game.server.force({ grid });
    await game.tap("Spin");
    await game.untilVisible(cell, { within: 10, every: 0 });
    near((await game.node(`${cell}/Symbol`)).scale.x, scale, 0.001);
    await game.rest();
  }
});

test("details: the wheel is heard 3.15 s after the bonus symbols, and its tap prompt 2.7 s after that", async (t) => {
  const game = await open(t, "SL_QERN");
  await spin(game, "instant win");
  await untilPlayed(game, "bonusTrigger");
  near(await untilPlayed(game, "wheelAppear"), 3.15, 0.05);
  near(await untilPlayed(game, "touchToSpin"), 2.7, 0.05);
});

test("details: the speed button goes round normal, turbo, quick spin, each faster one with its sound", async (t) => {
  const game = await open(t, "SL_QERN");
  const from = game.sounds.length;
  const shown = [];
  for (const button of ["NormalSpeed", "TurboSpeed", "QuickSpeed"]) {
    await game.tap(button);
    await game.frames(2);
    shown.push(await Promise.all(["NormalSpeed", "TurboSpeed", "QuickSpeed"].map((name) => game.visible(name))));
  }
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["turboActivate", "turboActivate", "uiButton"],
  );
  assert.deepEqual(shown, [
    [false, true, false],
    [false, false, true],
    [true, false, false],
  ]);
});

test("details: the auto-play panel opens with its sound, rises from below in 0.35 s, and a count is heard and counts down", async (t) => {
  const game = await open(t, "SL_QERN");
  let from = game.sounds.length;
  await game.hold("Spin", 3.1);
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["uiButton", "autoplayOpen"],
  );
  assert.ok((await game.node("AutoPlayPanel")).position.y < -100);
  await game.step(0.36);
  assert.equal((await game.node("AutoPlayPanel")).position.y, 0);
  from = game.sounds.length;
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("Auto10");
  await game.frames(1);
  assert.equal(game.sounds[from].clip, "autoplaySelect");
  assert.equal(await game.text("AutoStop/Remaining"), "10");
  await game.until(() => spins(game) >= 2, { within: 20 });
  assert.equal(await game.text("AutoStop/Remaining"), "9");
  await game.tap("AutoStop");
  await game.rest();
});

/** A free game's answer with a win of `amount` on the middle line, which their running total takes too. */
const middleLineOf = (amount) => (answer) => {
  answer.matrix[1] = ["3", "3", "3"];
  answer.payload.lineWins = [
    { lineIndex: 0, positions: [0, 1, 2].map((col) => ({ position: [1, col] })), winInCash: amount },
  ];
  answer.payload.winAmount = amount;
  answer.payload.freeGames.totalWinCash = Number((answer.payload.freeGames.totalWinCash + amount).toFixed(2));
};

/** Auto play of 10 whose first round picks free games with the third card; the first free game is asked for. */
async function autoPlayIntoFreeGames(game) {
  await game.hold("Spin", 3.1);
  await game.step(0.5);
  game.server.force("free games");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  await game.tap("Auto10");
  await untilStart(game);
  await game.tap(START);
  await game.step(7);
  await untilShown(game, "SelectPanel");
  await game.step(2.7);
  await game.tap("Card2");
  await game.until(() => spins(game) === 3, { within: 20, every: 0 });
}

test("details: a free game's win counts on from their running total, the big amount is its own, and no line takes turns", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game);
  for (let round = 0; round < 12; round++) game.server.force("loss");
  const highlights = played(game, "paylineHighlight");
  await game.tap(START);
  await game.until(() => spins(game) === 2, { within: 10, every: 0 });
  await game.untilVisible("BigAmount", { within: 10, every: 0 });
  await game.step(2);
  const first = Number(await game.text("Won/Win"));
  game.server.fault("SPIN", { times: 1, edit: middleLineOf(1.5) });
  await game.until(() => spins(game) === 3, { within: 10, every: 0 });
  await game.untilVisible("BigAmount", { within: 10, every: 0 });
  const seen = new Set();
  for (let step = 0; step < 40; step++) {
    seen.add(await game.text("Won/Win"));
    await game.step(0.05);
  }
  assert.equal(await game.text("BigAmount/Amount"), "1.50");
  assert.ok(seen.size > 10 && [...seen].every((text) => Number(text) >= first), [...seen].join(" "));
  assert.equal(await game.text("Won/Win"), (first + 1.5).toFixed(2));
  await untilShown(game, "TotalWinPopup");
  await game.rest({ within: 60 });
  assert.equal(played(game, "paylineHighlight"), highlights);
});

test("details: the free games' total reads in two decimals without grouping on the pick's panel, and its end zeroes the win as the balance counts", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game, "free games", "Card2");
  lastFreeGameEndsOn(game, 1234.5);
  const before = Number(await game.balanceText());
  await game.tap(START);
  await untilShown(game, "TotalWinPopup");
  await game.step(0.5);
  assert.equal(await game.text("TotalWinPopup/Amount"), "1234.50");
  assert.equal((await game.node("TotalWinPopup/Panel")).sprite, "total-panel/2");
  await game.tap("Take");
  await game.frames(1);
  assert.deepEqual(await winReadout(game), [false, "0.00", true]);
  const counted = [];
  for (let step = 0; step < 14; step++) {
    counted.push(Number(await game.balanceText()));
    await game.step(0.1);
  }
  assert.ok(
    counted.every((value, index) => value > before && value < before + 1234.5 && value >= (counted[index - 1] ?? 0)),
    counted.join(" "),
  );
});

test("details: a free games' total that the server's balance did not rise by stays counted onto the balance until the next stake, which takes the server's", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game, "free games", "Card2");
  lastFreeGameEndsOn(game, 1234.5);
  const before = Number(await game.balanceText());
  await game.tap(START);
  await untilShown(game, "TotalWinPopup");
  await game.tap("Take");
  await game.rest();
  await game.step(2);
  const counted = (before + 1234.5).toFixed(2);
  assert.notEqual(game.server.balance.toFixed(2), counted);
  assert.equal(await game.balanceText(), counted);
  // The next stake comes off the server's balance.
  const [held, bet] = [game.server.balance, Number(await game.text("Bet/Value"))];
  await spin(game, "loss");
  await game.frames(2);
  near(await game.shownBalance(), held - bet, 0.005);
});

test("details: a balance pushed below the stake between free games opens the low-balance popup, and they play on unstaked", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game);
  for (let round = 0; round < 12; round++) game.server.force("loss");
  await game.tap(START);
  await game.until(() => spins(game) === 3, { within: 20 });
  game.server.syncBalance(0.5);
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  const pushedAt = spins(game);
  await game.step(8);
  assert.ok(spins(game) > pushedAt);
  assert.equal(await game.balanceText(), "0.50");
});

test("details: auto play plays free games through, their total closing by itself, and counts them in the one round", async (t) => {
  const game = await open(t, "SL_QERN");
  await autoPlayIntoFreeGames(game);
  await untilShown(game, "TotalWinPopup");
  await game.untilHidden("TotalWinPopup", { within: 10 });
  // The trigger, then its five free games; the next is the run's second round.
  await game.until(() => spins(game) === 7, { within: 15 });
  assert.equal(await game.text("AutoStop/Remaining"), "9");
  await game.tap("AutoStop");
  await game.rest();
});

test("details: auto play stopped in free games lets them end, and then spins no more", async (t) => {
  const game = await open(t, "SL_QERN");
  await autoPlayIntoFreeGames(game);
  await game.tap("AutoStop");
  await untilShown(game, "TotalWinPopup");
  await game.rest({ within: 60 });
  assert.equal(spins(game), 6);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a stop pressed in a free game of auto play lands the reels and leaves auto play on", async (t) => {
  const game = await open(t, "SL_QERN");
  await autoPlayIntoFreeGames(game);
  await game.untilTappable("Stop", { within: 2, every: 0 });
  await game.tap("Stop");
  await untilShown(game, "TotalWinPopup");
  await game.untilHidden("TotalWinPopup", { within: 10 });
  await game.until(() => spins(game) === 7, { within: 15 });
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a pick within free games leaves the win readout on their running total", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game, "second pick");
  for (let round = 0; round < 30; round++) game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ matrix, payload }) => {
      // The second card's scatter, so that the total of 3 shows before the wheel.
      matrix[0][0] = "13";
      payload.freeGames.totalWinCash = 3;
    },
  });
  await game.tap(START);
  await untilStart(game);
  await game.tap(START);
  await game.step(7);
  await untilShown(game, "SelectPanel");
  const atPick = await winReadout(game);
  await game.step(2.7);
  await game.tap("Card2");
  await untilStart(game);
  assert.deepEqual(
    [atPick, await winReadout(game)],
    [
      [true, "3.00", false],
      [true, "3.00", false],
    ],
  );
});

test("details: the last free game's win is shown whole for 3 s before their total", async (t) => {
  const game = await open(t, "SL_QERN");
  await intoFreeGames(game);
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      middleLineOf(1.5)(answer);
      answer.payload.freeGames.spinsRemaining = 0;
    },
  });
  await game.tap(START);
  await game.untilVisible("BigAmount", { within: 20, every: 0 });
  near(await game.timeUntil(() => game.visible("TotalWinPopup"), { within: 10, every: 0 }), 3, 0.1);
});

test("details: the idle strips show symbols 0 to 10 alone, and a result's pictures take the scale of their id", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.rest();
  const ids = [];
  for (const reel of (await game.tree("Reels"))[0].children)
    for (const { sprite } of reel.children) if (sprite) ids.push(Number(sprite.split("/")[1]));
  assert.ok(ids.length > 30 && ids.every((id) => id >= 0 && id <= 10), ids.join(" "));
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ matrix }) => {
      matrix[0] = ["11", "0", "12"];
      matrix[1][0] = "14";
    },
  });
  await game.tap("Spin");
  await game.rest();
  const scale = async (reel, row) => (await game.node(`Reel${reel}/Symbol${row}`)).scale.x;
  assert.deepEqual([await scale(0, 0), await scale(1, 0), await scale(2, 0), await scale(0, 1)], [1.9, 1.4, 1.6, 1.48]);
});

test("details: a pushed balance that does not read changes nothing", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.rest();
  const seen = [];
  for (const text of ["not json", "null", "[]", '"5"']) {
    game.server.push("balance:sync", text);
    await game.step(0.2);
    seen.push(await game.balanceText());
  }
  game.server.push("balance:sync", JSON.stringify({ balance: 55.5 }));
  await game.step(0.2);
  seen.push(await game.balanceText());
  assert.deepEqual(seen, ["100.00", "100.00", "100.00", "100.00", "55.50"]);
  assert.equal(await game.visible("LowBalancePopup"), false);
});

test("details: a device code counts as mobile by its keywords, in any letter case, desktop never", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.rest();
  const seen = [];
  for (const [name, code] of [
    ["DeviceCheck", "desktop-MB"],
    ["DeviceCheck", "xip9"],
    ["DiviceCheck", "mb-2"],
    ["DeviceCheck", "tablet"],
    ["DeviceCheck", "SomeMobile"],
    ["DiviceCheck", "DESKTOP mobile"],
  ]) {
    const from = game.log.length;
    await game.member("OrientationChange", name, code);
    await game.step(0.1);
    const line = game.log
      .slice(from)
      .map(({ text }) => text)
      .find((text) => text.includes("isMobile"));
    seen.push(line?.split("isMobile: ")[1]);
  }
  assert.deepEqual(seen, ["false", "true", "true", "false", "true", "false"]);
});

test("details: in auto play the disabled spin button stands through a win's highlight, and the stop between rounds", async (t) => {
  const game = await open(t, "SL_QERN");
  await game.hold("Spin", 3.1);
  await game.step(0.5);
  for (let round = 0; round < 12; round++) game.server.force("one line");
  await game.tap("Auto10");
  await game.until(() => spins(game) === 2, { within: 20, every: 0 });
  const shown = [];
  let tappableBetween = false;
  while (spins(game) === 2) {
    const button = (await game.visible("Stop")) ? "Stop" : "Spin";
    if (shown.at(-1)?.button !== button) shown.push({ button, time: game.time });
    if (button === "Stop" && shown.length === 3) tappableBetween ||= await game.tappable("Stop");
    await game.frames(1);
  }
  assert.deepEqual(
    shown.map(({ button }) => button),
    ["Stop", "Spin", "Stop"],
  );
  near(shown[2].time - shown[1].time, 3, 0.1);
  assert.ok(tappableBetween);
  await game.tap("Stop");
  await game.rest();
  assert.equal(spins(game), 3);
});
