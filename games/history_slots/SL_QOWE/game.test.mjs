import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import {
  heardWhile,
  musicVolume,
  openMenu,
  soundToggles,
  winReadoutOverALoss,
  winReadoutTurned,
  checkNoPortraitLayout,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  checkNoGuide,
  checkNoSpeedButton,
  freeSpinsLeft,
  goesOnAfterARefusedFreeSpin,
  heardAtEveryPress,
  roundsUnheardWithoutAPress,
  winReadoutCountsUp,
  winReadoutCountsWithTheCard,
} from "../../../kit/slot_client/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { checkClearOf, checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

/** A swipe down the interface: in a tall window it is turned a quarter clockwise, and its down is the screen's left. */
const swipeDown = ([width, height]) => (width > height ? { y: 200 } : { x: -200 });

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0, within: 30 });
const played = (game, clip, since = 0) => game.sounds.slice(since).filter((sound) => sound.clip === clip).length;
/** The drawn opacity of a node, its colour's with its own. */
const alphaOf = (node) => node.alpha * (node.color ? parseInt(node.color.slice(-2), 16) / 255 : 1);
/** The frames that play in a cell's place, by its flat position. */
const framesOf = (game, position) => game.node(`Reels/WinAnimations/Cell${position}/WinAnimation`);
const open = (t, balance = 100) => launch(t, "SL_QOWE", { before: (server) => (server.balance = balance) });

/** Forces an outcome, lets `change` edit its answer, and spins. */
async function spin(game, outcome, change) {
  if (outcome) game.server.force(outcome);
  if (change) game.server.fault("SPIN", { edit: change, times: 1 });
  await game.tap("Spin");
  await game.frames(2);
}

/** Spins an outcome of the wheel bonus, and swipes the wheel down. */
async function swipeWheel(game, outcome) {
  await spin(game, outcome);
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
}

test("a balance pushed during a spin shows at once; the reels land counting from the push to the answer's", async (t) => {
  const game = await open(t);
  await answerOverPushes(game, { outcome: "one line", fromStake: false });
});

test("a spin asks for a hundred spins; stacked and Driftstep wilds play before the stop, bonuses hold the reels", async (t) => {
  const game = await open(t);
  await spin(game, "stacked wilds");
  assert.equal(
    JSON.stringify(game.server.requests.find(({ type }) => type === "SPIN")),
    '{"type":"SPIN","payload":{"betIndex":0,"spins":100}}',
  );
  const since = game.sounds.length;
  await game.step(3.3);
  assert.equal(await game.visible("Stop"), true, "the reels turn for 3.5 s at least");
  await game.untilVisible("StackedWild1", { within: 15 });
  // Nine flashes, then the flash of reel 1 that brings its column.
  assert.equal(played(game, "wild", since), 10);
  await game.untilVisible("StackedWild3", { within: 3 });
  await untilLanded(game);
  await game.rest();

  await spin(game, "driftstep");
  await game.step(3.4);
  await game.untilVisible("DriftstepCharacter", { within: 3 });
  near(await game.timeUntil(() => game.visible("Driftstep4"), { every: 0.05 }), 2.7, 0.1);
  near(await game.timeUntil(() => game.visible("Driftstep10"), { every: 0.05 }), 1.6, 0.1);
  await untilLanded(game);
  await game.rest();

  await spin(game, "two bonus");
  await game.untilVisible("SlotBg2", { within: 10 });
  near(await game.timeUntil(async () => !(await game.visible("SlotBg2")), { every: 0.05 }), 1.5, 0.1);
  await game.untilVisible("SlotBg3", { within: 1 });
  await game.rest();
  const strip = async () => (await game.tree("Reels/Window/Reel0/Strip"))[0].children;
  const raised = (await strip()).at(-1);
  assert.deepEqual([raised.sprite, raised.scale.x], ["symbol/12", 1.4], "the bonus is raised over its strip");
  await spin(game, "loss");
  assert.ok(
    (await strip()).every(({ scale }) => scale.x === 1),
    "and goes back at the next spin",
  );
  await untilLanded(game);
  await game.rest();
});

test("wins pop together, then take turns with their amounts; the stake leaves the balance at once", async (t) => {
  const game = await open(t, 12);
  await game.tapThrough("BetPlus", "BetPlus");
  await spin(game, "three lines", ({ payload }) => payload.lineWins.forEach((line) => (line.win = 12.5)));
  assert.equal(await game.text("Purse/Balance/Value"), "10.750");
  await untilLanded(game);
  await game.step(0.55);
  const cells = await Promise.all([0, 1, 2, 3, 4].map((reel) => game.nodes(`Reels/Window/Reel${reel}/Strip/Row1`)));
  assert.ok(
    cells.flat().some(({ scale }) => scale.x > 1.01),
    "the winning cells pop after half a second",
  );
  const label = async () => {
    for (const row of [0, 1, 2]) if (await game.visible(`LinePays${row}/text=12.500`)) return row;
    return -1;
  };
  near(await game.timeUntil(async () => (await label()) >= 0, { every: 0.05 }), 0.95, 0.1);
  await game.step(1.25);
  assert.ok((await label()) >= 0, "the next line shows its amount");
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();

  // The scene may frame the cells instead: a flashing box each, and for a special symbol its frames as well.
  await game.member("SlotView", "SetFallbackPopAnimation", false);
  await spin(game, "three lines", ({ payload }) => payload.lineWins.forEach((line) => (line.win = 0.5)));
  await untilLanded(game);
  await game.untilVisible("WinBox", { every: 0, within: 1 });
  const boxes = await game.nodes("Overlays/WinBox");
  assert.ok(boxes.length >= 3 && boxes.every(({ frame }) => frame >= 0), "each winning cell is framed and flashing");
  const still = await Promise.all([0, 1, 2, 3, 4].map((reel) => game.nodes(`Reels/Window/Reel${reel}/Strip/Row1`)));
  assert.ok(
    still.flat().every(({ scale }) => scale.x <= 1.01 || scale.x >= 1.39),
    "nothing pops",
  );
  await game.rest();
});

test("a win of thirty stakes is celebrated and settled; above fifty the colossal title plays and the controls come back", async (t) => {
  const game = await open(t);
  for (const [ratio, title] of [
    [30, "BigTitle"],
    [60, "ColossalTitle"],
  ]) {
    await spin(game, "one line", ({ payload }) => {
      payload.currentWinning = ratio * 0.25;
    });
    await untilLanded(game);
    await game.untilVisible(`WinPopup/${title}`, { within: 6 });
    // The statue climbs from below the screen to stand whole in it; coins rain from the fifth second, until the
    // closing fireworks.
    const statue = (await game.node("WinPopup/Statue")).position.y;
    assert.ok(statue < -1000, `the statue starts below the screen, at ${statue}`);
    near(await game.timeUntil(() => game.visible("WinPopup/Coins"), { every: 0.1 }), 5, 0.2);
    const { box } = await game.node("WinPopup/Statue");
    const logo = (await game.node("Logo")).box;
    const { height } = await game.send("window", {});
    assert.ok(
      box.y >= logo.y + logo.height * 0.8 && box.y + box.height <= height,
      "the statue stands whole under the logo",
    );
    assert.ok((await game.node("WinPopup/Coins")).stars > 5);
    await game.untilVisible("SecondFireworks", { within: 5 });
    await game.untilHidden("WinPopup", { within: 2 });
    await game.untilHidden("SecondFireworks", { within: 6 });
    await game.rest();
    assert.equal(await game.text("WinReadout/Won/Win"), (ratio * 0.25).toFixed(3));
    await game.checkBalance();
    assert.equal(await game.tappable("Spin"), true);
  }
});

test("a big win without lines to show opens its celebration as the reels land, and is settled", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => {
    payload.currentWinning = 10;
    payload.lineWins = [];
  });
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible("FirstFireworks"), { every: 0 }), 0, 0.1);
  await game.untilVisible("WinPopup/BigTitle", { within: 6 });
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), "10.000");
  await game.checkBalance();
});

test("the wheel's amount and free-game count stand clear of the controls, in a wide window and in a tall one", async (t) => {
  const game = await open(t);
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const clear = async (text, [width, height]) => {
    const { box } = await game.node(text);
    const window = { x: 0, y: 0, width, height };
    const inside = box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height;
    const covered = [];
    for (const control of ["Bar", "BetPlus", "BetMinus", "Spin"])
      if ((await game.visible(control)) && overlaps(box, (await game.node(control)).box)) covered.push(control);
    return { inside: inside && overlaps(box, window), covered };
  };
  for (const [outcome, text] of [
    ["wheel credits", "WinAmount"],
    ["drum on", "FreeSpinCount"],
  ])
    for (const window of [LANDSCAPE, PORTRAIT]) {
      await game.resize(...window);
      await game.step(1.5);
      await spin(game, outcome);
      await game.untilVisible("SwipeArea", { within: 15 });
      await game.drag("SwipeArea", swipeDown(window));
      await game.until(async () => (await game.text(text)) !== "", { within: 8 });
      assert.deepEqual(await clear(text, window), { inside: true, covered: [] }, `${text} in ${window.join("x")}`);
      await game.rest();
    }
  await game.resize(...LANDSCAPE);
});

test("the wheel's swipe hint stands where its amount will, clear of the bar and its readouts in every shape of window", async (t) => {
  const game = await open(t);
  await spin(game, "wheel credits");
  await game.untilVisible("SwipeArea", { within: 15 });
  assert.equal(await game.text("Instruction"), "SWIPE DOWN TO SPIN THE WHEEL");
  const windows = [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)];
  await checkClearOf(
    game,
    ["Instruction"],
    ["Bar", "BetPlus", "BetMinus", "Spin", "WinReadout", "Balance", "Bet"],
    windows,
  );
  await game.drag("SwipeArea", { y: 200 });
  await game.frames(2);
  assert.equal(await game.visible("Instruction"), false);
  await game.rest();
});

test("the wheel's title stands alone at the top: the game's logo shows through neither it nor its shade, and is back after", async (t) => {
  const game = await open(t);
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  for (const window of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...window);
    await game.step(1.5);
    await spin(game, "wheel credits");
    await game.untilVisible("SwipeArea", { within: 15 });
    const title = (await game.node("WheelBonusPanel/Title")).box;
    if (await game.visible("Logo"))
      assert.ok(!overlaps((await game.node("Logo")).box, title), `the logo behind the wheel's title in ${window}`);
    await game.drag("SwipeArea", swipeDown(window));
    await game.untilHidden("WheelBonusPanel", { within: 20 });
    await game.rest();
    assert.equal(await game.visible("Logo"), true, `the logo is back in ${window}`);
  }
  await game.resize(...LANDSCAPE);
});

test("in free games the mode's heading keeps the logo's margin from the top of a 16:9 window, over its count", async (t) => {
  const game = await open(t);
  await game.resize(1920, 1080);
  await game.step(1.5);
  const logo = (await game.node("Logo")).box;
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  await game.tap("FreeGamesStart");
  await game.untilVisible("FreeGamesCount/Mode", { within: 10 });
  const heading = (await game.node("FreeGamesCount/Mode")).box;
  const count = (await game.node("FreeGamesCount/Count")).box;
  assert.ok(heading.y >= logo.y - 0.5, `the heading's top at ${heading.y}, the logo's at ${logo.y}`);
  assert.ok(heading.y + heading.height / 2 < count.y, "the heading's middle stands above its count");
  await game.resize(...LANDSCAPE);
  await game.rest();
});

test("each size applied is warned of with its orientation and the match that fits the design", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange] Dimensions"))
      .map(({ level, text }) => ({ level, text })),
    [{ level: "warning", text: "[OrientationChange] Dimensions 720x1560, landscape false, match 0.4267" }],
  );
});

test("upright, the wheel turns on a swipe down its turned interface, to the screen's left, and on no other", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  await spin(game, "wheel credits");
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.step(0.5);
  for (const move of [{ y: 200 }, { y: -200 }, { x: 200 }, { x: -40 }]) await game.drag("SwipeArea", move);
  await game.step(1);
  assert.equal(await game.visible("SwipeArea"), true, "a swipe across the interface or a short one started it");
  await game.drag("SwipeArea", { x: -200 });
  await game.untilHidden("SwipeArea", { within: 1 });
  await game.until(async () => (await game.text("WinAmount")) !== "", { within: 8 });
  await game.rest();
  await game.resize(...LANDSCAPE);
});

test("the wheel turns on a swipe down to a segment of the outcome, and pays, multiplies or gives free games", async (t) => {
  const game = await open(t);
  await spin(game, "wheel credits");
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.step(0.5);
  await game.drag("SwipeArea", { y: -200 });
  await game.drag("SwipeArea", { y: 40 });
  await game.step(1);
  assert.equal(await game.visible("SwipeArea"), true, "neither an upward swipe nor a short one starts it");
  const swiped = game.time + 1 / 60;
  await game.drag("SwipeArea", { y: 200, seconds: 0.05 });
  // Half a second after the wheel stops it sparkles, and the amount comes once the sparkle has played through.
  await game.untilVisible("Stand/Sparkle", { within: 8, every: 0 });
  near(game.time - swiped, 5 + 0.5, 0.05);
  assert.equal(await game.text("WinAmount"), "");
  const shown = await game.timeUntil(async () => (await game.text("WinAmount")) !== "", { within: 3, every: 0 });
  near(shown, 0.75, 0.05);
  const rotation = (await game.node("Stand/Wheel")).rotation;
  near(((rotation % 30) + 30) % 30, 0, 0.5);
  // The spin is told as it starts, and the angle that it reached as it ends.
  const told = game.log.map(({ text }) => text).filter((text) => text.startsWith("[WheelBonusPanel] "));
  assert.ok(
    told.some((text) => /^\[WheelBonusPanel\] Spin of Wheel to \d+: landscape true, /.test(text)),
    `${told}`,
  );
  assert.ok(told.includes(`[WheelBonusPanel] Wheel reached ${rotation.toFixed(1)}`), `${told}`);
  await game.untilVisible("WinPopup/ColossalTitle", { within: 10 });
  await game.rest();
  await game.checkBalance();

  await spin(game, "wheel multiplier");
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.untilVisible("MiniWheel", { within: 8 });
  const fading = (await game.node("MiniWheel")).alpha;
  assert.ok(fading < 1, "the mini wheel fades in");
  await game.rest();

  await swipeWheel(game, "drum on");
  await game.untilVisible("WheelBonusPanel/text=8 ", { within: 8 });
});

test("free games start from their panel with their film, cost nothing, and count down", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const balance = game.server.balance;
  const requests = game.server.requests.length;
  const pressed = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.untilVisible("FeatureVideo/Video0", { within: 2 });
  assert.equal(played(game, "click", pressed), 0, "the start button is silent");
  await game.untilHidden("FeatureVideo", { within: 5 });
  const lines = game.log.map(({ text }) => text);
  const ready = lines.indexOf("[VideoManager] Preloaded and ready: DrumOn");
  const started = lines.indexOf("Video started playing");
  assert.ok(ready >= 0 && lines.includes("[VideoManager] Preloaded and ready: VelvetRogue"), "every film is prepared");
  assert.ok(
    started > ready && lines.indexOf("Video finished playing") > started,
    "the film's start and end are logged",
  );
  near(await game.timeUntil(() => game.server.requests.length > requests), 0.5, 0.1);
  assert.equal(game.server.balance, balance);
  await game.untilVisible("FreeGamesCount/text=7", { within: 5 });
  // Two new sticky wilds: the film of the move, then a move of two halves for each, the cell revealed in the second.
  await game.untilVisible("FeatureVideo/Video1", { within: 10 });
  await game.untilVisible("Dancer", { within: 5 });
  near(await game.timeUntil(() => game.visible("Reveal7"), { every: 0.05 }), 1.13, 0.1);
  assert.equal(await game.visible("Reveal3"), false, "one cell's move after the other");
  near(await game.timeUntil(() => game.visible("Reveal3"), { every: 0.05 }), 2.33, 0.12);
  assert.ok(await game.visible("Reveal7"), "a revealed cell stays until the moves end");
  await game.untilHidden("DancerStage", { within: 3 });
  assert.equal(await game.visible("Reveal7"), false);
  await game.untilVisible("StickyWild7", { within: 5 });
  await game.rest({ within: 200 });
  await game.checkBalance();

  await swipeWheel(game, "velvet rogue");
  await game.tapThrough("FreeGamesStart");
  await game.untilVisible("FeatureVideo/Video2", { within: 2 });
  const before = played(game, "velvet-music");
  assert.equal(before, 0, "its music waits for the film");
  await game.untilHidden("FeatureVideo", { within: 5 });
  await game.step(0.1);
  assert.ok(played(game, "velvet-music") > 0);
  // The first spin's move, then the reel that turned wild.
  await game.untilVisible("VelvetDancer", { within: 30 });
  near(await game.timeUntil(() => game.visible("ReelReveal2"), { every: 0.05 }), 1.33, 0.12);
  assert.equal(await game.visible("VelvetDancer"), false);
  // The reel's overlay goes as its reveal ends, with its frames.
  await game.untilHidden("ReelReveal2", { within: 2 });
  await game.rest({ within: 200 });
});

test("the wheel's free games end a run of autoplay and its music: the intro and the films wait in quiet", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  const iconTurn = async () => (await game.node("AutoPlay/Icon")).rotation;
  game.server.force("drum on");
  await game.tap("AutoPlay");
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const resting = await iconTurn();
  await game.step(0.5);
  assert.equal(await iconTurn(), resting, "the run is over: its icon no longer turns");
  assert.deepEqual(await music(), [], "the wheel's music has stopped");
  await game.tap("FreeGamesStart");
  await game.untilVisible("FeatureVideo/Video0", { within: 2 });
  assert.deepEqual(await music(), ["drumon-music"]);
  await game.rest({ within: 300 });
  assert.equal(await game.tappable("Spin"), true, "no paid round follows the free games");

  await swipeWheel(game, "velvet rogue");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  assert.deepEqual(await music(), []);
  await game.tap("FreeGamesStart");
  await game.untilVisible("FeatureVideo/Video2", { within: 2 });
  assert.deepEqual(await music(), [], "its film plays without the wheel's music");
  await game.untilHidden("FeatureVideo", { within: 5 });
  await game.step(0.1);
  assert.deepEqual(await music(), ["velvet-music"]);
  await game.rest({ within: 300 });
});

test("details: with the music switched off the films play without their music, and their free games stay quiet", async (t) => {
  const game = await open(t);
  const heard = async () =>
    (await game.playing()).filter(({ loop, volume }) => loop && volume > 0).map(({ clip }) => clip);
  await openMenu(game);
  await game.tap("SettingsPanel/Music");
  await game.tap("SettingsClose");
  await game.step(0.5);
  assert.deepEqual(await heard(), []);
  for (const [outcome, film] of [
    ["drum on", "FeatureVideo/Video0"],
    ["velvet rogue", "FeatureVideo/Video2"],
  ]) {
    await swipeWheel(game, outcome);
    await game.untilTappable("FreeGamesStart", { within: 15 });
    await game.tap("FreeGamesStart");
    await game.untilVisible(film, { within: 2 });
    await game.step(0.5);
    assert.deepEqual(await heard(), [], outcome);
    await game.untilHidden("FeatureVideo", { within: 5 });
    await game.step(0.1);
    assert.deepEqual(await heard(), [], `${outcome}: after the film`);
    await game.rest({ within: 300 });
  }
});

test("free games of a kind the game has no film for start without a film or music, a second after the start press", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { times: 1, edit: ({ features }) => (features.wheelBonus.result.feature = "mystery") });
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const asked = game.server.requests.length;
  await game.tap("FreeGamesStart");
  let filmed = false;
  // The intro fades away over 0.5 s, and the first free game follows 0.5 s later.
  const waited = await game.timeUntil(
    async () => {
      filmed ||= await game.visible("FeatureVideo");
      return game.server.requests.length > asked;
    },
    { every: 0 },
  );
  near(waited, 1, 0.05);
  assert.equal(filmed, false);
  assert.deepEqual(
    (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip),
    [],
  );
  await game.rest({ within: 300 });
});

test("a free game that the server refuses leaves the free games open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    enter: async () => {
      await swipeWheel(game, "drum on");
      await game.untilTappable("FreeGamesStart", { within: 15 });
    },
    start: () => game.tap("FreeGamesStart"),
    finish: () => game.rest({ within: 200 }),
  });
});

test("the free games' total stays on the win meter after their celebration, until the next spin", async (t) => {
  const game = await open(t);
  const meter = () => game.text("WinReadout/Won/Win");
  // A round of eight free games that win 0.5 each, then one of eight that win nothing.
  for (const win of [0.5, 0]) {
    await swipeWheel(game, "drum on");
    await game.untilTappable("FreeGamesStart", { within: 15 });
    let total;
    game.server.fault("SPIN", {
      edit: ({ payload, features }) => {
        payload.currentWinning = win;
        if (win === 0) payload.lineWins = [];
        total = features.freeGame.totalRoundWin = win * features.freeGame.currentGameIndex;
      },
      times: 8,
    });
    await game.tap("FreeGamesStart");
    await game.untilVisible("FreeGamesCount/text=7", { within: 10 });
    await game.rest({ within: 300 });
    assert.equal(total, win * 8);
    assert.equal(await meter(), total.toFixed(3));
  }
  await spin(game, "loss");
  await untilLanded(game);
  await game.rest();
  assert.equal(await meter(), "0.000");
});

test("a big win in free games is not celebrated on its own", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  // A hundred and twenty stakes.
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.currentWinning = 30), times: 1 });
  const requests = game.server.requests.length;
  await game.tap("FreeGamesStart");
  await game.until(() => game.server.requests.length > requests, { within: 10 });
  // The spin, the dancer's reveal and the landing, and the time in which a celebration would have begun.
  for (let step = 0; step < 120; step++) {
    assert.equal(await game.visible("WinPopup"), false);
    await game.step(0.1);
  }
  assert.ok(
    game.log.some(({ text }) => text.includes('"currentWinning":30')),
    "the big win was played",
  );
});

test("the autoplay button runs rounds without end, its icon turning, until it is pressed again", async (t) => {
  const game = await open(t);
  await game.hold("Spin", 3.5);
  assert.equal(await game.visible("AutoPlayPanel"), false, "holding the spin button opens no panel");
  await game.rest();
  game.server.force("loss");
  await game.tap("AutoPlay");
  await game.until(() => game.server.requests.length >= 3, { within: 30 });
  assert.equal(await game.visible("Spin"), false);
  assert.equal(await game.tappable("Stop"), false, "the run is ended by its own button");
  const turned = (await game.node("AutoPlay/Icon")).rotation;
  await game.step(0.5);
  const turn = ((((await game.node("AutoPlay/Icon")).rotation - turned) % 360) + 360) % 360;
  near(turn, 270, 2, "a quarter turn clockwise in half a second");
  await game.tap("AutoPlay");
  const sent = game.server.requests.length;
  await game.rest();
  assert.ok(game.server.requests.length <= sent + 1, "the round under way ends the run");
  assert.equal(await game.tappable("Spin"), true);
  assert.equal((await game.node("AutoPlay/Icon")).rotation, 0);
});

test("the paytable reads the server's multipliers from five of a kind down, and a long swipe turns its page", async (t) => {
  const game = await launch(t, "SL_QOWE", {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ uiData }) => {
          const [, glove, hat] = uiData.paylines.symbols;
          Object.assign(glove, { multiplier: [0, 10, 2] });
          Object.assign(hat, { multiplier: [100, 25, 5], scatterMultiplier: [0, 40, 2.5] });
        },
      }),
  });
  assert.equal(await game.text("Lines/Count"), "25 LINES");
  assert.equal(await game.text("Bet/Value"), "0.25");
  await game.tap("BetPlus");
  assert.equal(await game.text("Bet/Value"), "0.5");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.equal(await game.text("RuleSymbol0"), "5  1000x\n4  250x\n3  50x", "the wild's pays lead the list");
  assert.equal(await game.text("RuleSymbol1"), "4  10x\n3  2x");
  assert.equal(await game.text("RuleSymbol2"), "4  40x\n3  2.5x");
  assert.equal(await game.text("RuleSymbol5"), "5  60x\n4  15x\n3  5x");
  const { box: shown } = (await game.nodes("RulesPanel/Pages/Scroll"))[0];
  const { box: paging } = await game.node("RulesPanel/Paging");
  assert.ok(shown.y + shown.height <= paging.y, "the page ends above its paging arrows");

  const page = async () => {
    for (const index of [0, 1, 2, 3]) if (await game.visible(`RulesPanel/Dot${index}/Lit`)) return index;
  };
  for (const [x, turned] of [
    [-100, 0],
    [-101, 1],
    [101, 0],
    [101, 3],
  ]) {
    await game.drag("RulesPanel/Pages", { x });
    await game.step(0.5);
    assert.equal(await page(), turned, `a swipe of ${x}`);
  }
  // The mark moves on only once the slide has ended.
  await game.drag("RulesPanel/Pages", { x: -101 });
  await game.step(0.2);
  assert.equal(await page(), 3, "halfway through the slide");
  await game.step(0.3);
  assert.equal(await page(), 0);
});

test("a swipe during a page's slide is ignored, and the rules open again on their first page", async (t) => {
  const game = await open(t);
  const page = async () => {
    for (const index of [0, 1, 2, 3]) if (await game.visible(`RulesPanel/Dot${index}/Lit`)) return index;
  };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  await game.drag("RulesPanel/Pages", { x: -150, seconds: 0.05 });
  await game.step(0.05);
  await game.drag("RulesPanel/Pages", { x: -150, seconds: 0.05 });
  await game.step(0.6);
  assert.equal(await page(), 1, "one page on, for the swipe made while the slide ran came to nothing");
  await game.tap("RulesPanel/Back");
  await game.step(0.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.equal(await page(), 0);
});

test("a result without a balance takes its win on the balance shown, from which the stake is gone", async (t) => {
  const game = await open(t);
  game.server.force("no balance");
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
});

test("the win meter shows its 0 at the start and after a loss, with no wish of good luck", async (t) => {
  const game = await open(t);
  const meter = [true, "0.000", false];
  assert.deepEqual(await winReadoutOverALoss(game), [meter, meter]);
});

test("turned upright, the win stands bare under its caption, as in the wide window", async (t) => {
  const game = await open(t);
  const meter = [true, "0.030", false];
  assert.deepEqual(await winReadoutTurned(game, "one line"), [meter, meter]);
});

test("the win meter counts up to a win evenly in a quarter of a second", async (t) =>
  // Half the way at half the time, a frame after the count began.
  winReadoutCountsUp(await open(t), {
    win: 3.2,
    setWin: ({ payload }, win) => (payload.currentWinning = win),
    atEighth: 1.8,
    shown: "3.200",
  }));

test("the balance counts to the server's over a second, slowing as out of a square", async (t) => {
  const game = await open(t);
  await spin(game, "one line", (answer) => {
    answer.payload.currentWinning = 4;
    answer.player.balance = 103.75;
  });
  await game.until(async () => (await game.shownBalance()) > 99.75, { every: 0, within: 10 });
  // A frame into the count.
  const start = game.time - 1 / 60;
  await game.step(0.5 - 1 / 60);
  near((await game.shownBalance()) - 99.75, 4 * 0.75, 0.12);
  near(await game.timeUntil(async () => (await game.shownBalance()) === 103.75, { every: 0 }), 0.5, 0.05);
  near(game.time - start, 1, 0.05);
});

test("a game left while its balance counts ends the count with it, and opens again on the server's balance", async (t) => {
  const game = await open(t);
  await spin(game, "one line", (answer) => {
    answer.payload.currentWinning = 4;
    answer.player.balance = 103.75;
  });
  await game.until(async () => (await game.shownBalance()) > 99.75, { every: 0, within: 10 });
  await game.step(0.3);
  assert.ok((await game.shownBalance()) < 103.75, "the count is under way");
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  await game.step(1);
  await game.enter();
  await game.checkBalance();
  await game.step(1.5);
  await game.checkBalance();
});

test("the last free game shows its sign in place of the count, and none left shows neither", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "velvet rogue");
  await game.tapThrough("FreeGamesStart");
  const counter = async () =>
    JSON.stringify([
      await game.visible("FreeGamesCount/Count"),
      await game.visible("FreeGamesCount/LastFreeGame"),
      await game.text("FreeGamesCount/Count"),
    ]);
  const seen = [];
  while (!(await game.player.isAtRest(game))) {
    if ((await game.visible("FreeGamesCount")) && seen.at(-1) !== (await counter())) seen.push(await counter());
    await game.assist();
    await game.step(0.25);
    assert.ok(seen.length < 20, "the free games end");
  }
  assert.deepEqual(
    seen.slice(-3).map((each) => JSON.parse(each).slice(0, 2)),
    [
      [true, false],
      [false, true],
      [false, false],
    ],
  );
  assert.equal(JSON.parse(seen.at(-3))[2], "2", "the count is the number alone");
});

test("the balance and the win meter write three decimals, a half rounding to even", async (t) => {
  const game = await open(t, 100.0625);
  assert.match(await game.text("Balance"), / 100\.062$/);
  await spin(game, "one line", ({ payload }) => (payload.currentWinning = 0.3125));
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), "0.312");
});

test("a focus message other than 1, an empty one too, mutes the game, and each is logged with what it made of it", async (t) => {
  const game = await open(t);
  const music = () => musicVolume(game);
  const heard = await music();
  assert.ok(heard > 0);
  for (const [value, volume] of [
    ["", 0],
    ["1", heard],
    ["true", 0],
  ]) {
    const logged = game.log.length;
    await game.member("UIManager", "OnFocusChanged", value);
    await game.step(0.2);
    assert.equal(await music(), volume, JSON.stringify(value));
    const line = `[UIManager] Focus changed: ${value} (focused: ${value === "1"})`;
    assert.ok(
      game.log.slice(logged).some(({ text }) => text === line),
      line,
    );
  }
});

test("the menu's music and effects toggles each mute their own after a click, and every start has both on", async (t) => {
  const dataDir = t.temporaryFolder();
  const preferences = path.join(dataDir, "preferences.json");
  // Switches that another game kept do not reach this one.
  writeFileSync(preferences, JSON.stringify({ audio_music_enabled: 0, audio_sfx_enabled: 0 }));
  const start = () => launch(t, "SL_QOWE", { dataDir, before: (server) => (server.balance = 100) });
  const flip = (game, toggle) => heardWhile(game, () => game.tap(`SettingsPanel/${toggle}`));
  const spinHeard = async (game) => {
    await game.tap("SettingsClose");
    await game.step(0.5);
    return heardWhile(game, () => spin(game, "one line").then(() => game.rest()));
  };

  const game = await start();
  assert.ok((await musicVolume(game)) > 0);
  await openMenu(game);
  assert.deepEqual(await soundToggles(game), [true, true]);
  assert.deepEqual(await flip(game, "Effects"), ["click"], "the click comes before the mute");
  assert.equal((await game.node("SettingsPanel/Effects/Icon")).sprite, "icon/volume-x");
  assert.ok((await musicVolume(game)) > 0, "the music plays on");
  assert.deepEqual(await flip(game, "Music"), []);
  assert.equal(await musicVolume(game), 0);
  assert.deepEqual(await soundToggles(game), [false, false]);
  assert.deepEqual(await spinHeard(game), [], "no effect sounds");
  await openMenu(game);
  await flip(game, "Music");
  assert.ok((await musicVolume(game)) > 0);
  const { audio_music_enabled, audio_sfx_enabled } = JSON.parse(readFileSync(preferences, "utf8"));
  assert.deepEqual([audio_music_enabled, audio_sfx_enabled], [0, 0], "nothing is kept: these are as they were");
  await game.close();

  const again = await start();
  assert.ok((await musicVolume(again)) > 0);
  await openMenu(again);
  assert.deepEqual(await soundToggles(again), [true, true]);
  assert.ok((await spinHeard(again)).length > 0);
});

test("a music toggle turned on while focus is away is heard at once, and given back as it stood once focus returns", async (t) => {
  const game = await open(t);
  await openMenu(game);
  await game.tap("SettingsPanel/Music");
  await game.step(0.5);
  assert.equal(await musicVolume(game), 0);
  await game.focus(false);
  await game.step(0.5);
  await game.tap("SettingsPanel/Music");
  await game.step(0.5);
  assert.ok((await musicVolume(game)) > 0, "switched on while away");
  await game.focus(true);
  await game.step(0.5);
  assert.equal(await musicVolume(game), 0, "focus back");
});

test("the menu offers no guide, and the sound switches follow the paytable", async (t) =>
  checkNoGuide(await open(t), ["Rules", "Music", "Effects", "gameQuitButton"]));

test("the bar has no speed button, in either window and in autoplay", async (t) =>
  checkNoSpeedButton(await open(t), (game) => game.tap("AutoPlay")));

test("a colossal win reaches the win meter only through its celebration's count, frame by frame, and stays there", async (t) => {
  const game = await open(t);
  // Sixty stakes of 0.25.
  await spin(game, "one line", ({ payload }) => (payload.currentWinning = 15));
  await untilLanded(game);
  await winReadoutCountsWithTheCard(game, {
    card: "WinPopup",
    readout: async () => Number(await game.text("WinReadout/Won/Win")),
    amount: async () => Number(await game.text("WinPopup/Amount")),
    win: 15,
  });
});

test("a celebration's amount comes to rest at the win in two decimals, the win meter after it at the win itself", async (t) => {
  // Halves go to the even digit: 10.125 is a half exactly.
  for (const [win, shown, meter] of [
    [7.507, "7.51", "7.507"],
    [10.125, "10.12", "10.125"],
  ]) {
    const game = await open(t);
    await spin(game, "one line", ({ payload }) => (payload.currentWinning = win));
    await game.untilVisible("WinPopup/BigTitle", { within: 15 });
    // Its count takes 2 s.
    await game.until(async () => (await game.text("WinPopup/Amount")) !== "0", { within: 1 });
    await game.step(2.1);
    assert.equal(await game.text("WinPopup/Amount"), shown, `the win of ${win} in two decimals`);
    // The meter follows the count in two decimals, and then shows the server's win to the third.
    assert.equal(await game.text("WinReadout/Won/Win"), meter);
    await game.rest();
    assert.equal(await game.text("WinReadout/Won/Win"), meter, "the meter keeps the win");
    assert.equal(await game.tappable("Spin"), true);
    await game.close();
  }
});

test("free games of either mode open with their one start sound as the wheel hands them over, of another mode silent", async (t) => {
  for (const [outcome, feature, starts] of [
    ["drum on", undefined, 1],
    ["velvet rogue", undefined, 1],
    ["drum on", "goldRush", 0],
  ]) {
    const game = await open(t);
    if (feature)
      game.server.fault("SPIN", { edit: ({ features }) => (features.wheelBonus.result.feature = feature), times: 1 });
    await swipeWheel(game, outcome);
    const mark = game.sounds.length;
    await game.untilTappable("FreeGamesStart", { within: 15 });
    const heard = game.sounds.slice(mark).map(({ clip }) => clip);
    assert.equal(
      heard.filter((clip) => clip === "fanfare").length,
      starts,
      `${feature ?? outcome}: ${JSON.stringify(heard)}`,
    );
    await game.tap("FreeGamesStart");
    await game.rest({ within: 200 });
    await game.close();
  }
});

test("a stop press ends the spin at once, and the win follows half a second after the quick stop", async (t) => {
  const game = await open(t);
  await spin(game, "one line");
  await game.step(0.3);
  await game.tap("Stop");
  // The reels land silently at the press; the win comes half a second after it.
  near(await game.timeUntil(async () => (await game.text("WinReadout")) !== "WIN 0.000", { every: 0 }), 0.5);
  await game.rest();
  await game.checkBalance();
});

test("the rules panel pops in over 0.3 s, and its back button shrinks it away over 0.25 s before it hides", async (t) => {
  const game = await open(t);
  const scale = async () => (await game.node("RulesPanel")).scale.x;
  await game.tap("SettingsOpen");
  await game.step(0.5);
  await game.tap("SettingsPanel/Rules");
  const sizes = [];
  for (let step = 0; step < 7; step++) {
    sizes.push(await scale());
    await game.step(0.05);
  }
  assert.ok(sizes[0] < 0.5, `it starts small, at ${sizes[0]}`);
  assert.ok(Math.max(...sizes) > 1.05, "and grows a little past its size");
  near(sizes.at(-1), 1, 1e-3);
  await game.tap("RulesPanel/Back");
  await game.step(0.15);
  assert.ok((await game.node("RulesPanel")).active && (await scale()) < 1, "it shrinks before it goes");
  near(await game.timeUntil(async () => !(await game.node("RulesPanel")).active, { every: 0 }), 0.1, 0.05);
  near(await scale(), 1, 1e-3);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.4);
  assert.equal(await game.tappable("RulesPanel/Back"), true);
});

test("the quit panel shrinks away over 0.25 s, while a notice keeps the popups' 0.3 s", async (t) => {
  const game = await open(t, 0.1);
  const closing = async (popup, button) => {
    await game.step(0.5);
    await game.tap(`${popup}/${button}`);
    return game.timeUntil(async () => !(await game.node(popup)).active, { every: 0 });
  };
  await game.tapThrough("SettingsOpen", "gameQuitButton");
  near(await closing("QuitPanel", "No"), 0.25, 0.03);
  near((await game.node("QuitCard")).scale.x, 1, 1e-3);
  await game.tapThrough("SettingsClose", "Spin");
  await game.untilVisible("ErrorPopup");
  near(await closing("ErrorPopup", "Ok"), 0.3, 0.03);
});

test("the spin button is heard at every press, one that the balance does not pay for too", async (t) => {
  await heardAtEveryPress(await open(t, 0.1));
});

test("neither autoplay's rounds nor free games start to the press's sound", async (t) => {
  const game = await open(t);
  await roundsUnheardWithoutAPress(game, { start: () => game.tap("AutoPlay") });
  await game.tap("AutoPlay");
  await game.rest();
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  await roundsUnheardWithoutAPress(game, {
    start: () => game.tap("FreeGamesStart"),
    losses: freeSpinsLeft(game),
  });
  await game.rest({ within: 200 });
});

test("popups come and go unheard; the bet buttons, the way to the quit panel and its answers click", async (t) => {
  const game = await open(t, 0.1);
  const heard = (act) =>
    heardWhile(game, async () => {
      await act();
      await game.step(0.5);
    });
  assert.deepEqual(await heard(() => game.tap("BetMinus")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("BetPlus")), ["click"]);
  const refused = await heard(() => game.tap("Spin"));
  assert.ok(!refused.includes("open"), `the notice of the balance opens unheard: ${refused}`);
  assert.equal(await game.visible("ErrorPopup/text=Insufficient balance. Please add funds to continue."), true);
  assert.deepEqual(await heard(() => game.tap("ErrorPopup/Ok")), [], "and closes unheard on its button");
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  assert.deepEqual(await heard(() => game.tap("gameQuitButton")), ["click"]);
  assert.deepEqual(await heard(() => game.tap("QuitPanel/No")), ["click"]);
  assert.equal(await game.visible("QuitPanel"), false);
  game.server.drop();
  assert.deepEqual(await heard(() => game.frames(2)), [], "the lost link's popup opens unheard");
  assert.deepEqual(await heard(() => game.tap("DisconnectPopup/Ok")), []);
  await game.untilLeft();
  await game.enter();
  await game.tapThrough("SettingsOpen", "gameQuitButton");
  await game.step(0.5);
  assert.deepEqual(await heard(() => game.tap("QuitPanel/Yes")), ["click"]);
  await game.untilLeft();
});

test("the multiplier segment is announced, and the mini wheel fades in a second after the main wheel stops, its pointer after it", async (t) => {
  const game = await open(t);
  await spin(game, "wheel multiplier");
  await game.untilVisible("SwipeArea", { within: 15 });
  // The wheel takes a swipe once its intro is over and its music plays.
  await game.until(() => game.sounds.some(({ clip }) => clip === "feature-music"), { within: 5, every: 0 });
  const heard = game.sounds.length;
  // A quick swipe, seen on its first step.
  const swiped = game.time + 1 / 60;
  await game.drag("SwipeArea", { y: 200, seconds: 0.05 });
  const since = (clip) => game.sounds.slice(heard).find((sound) => sound.clip === clip)?.time - swiped;
  // The main wheel turns for 5 s; half a second later the multiplier's sting with its announcement, which plays
  // through once and goes; half a second after it the fade.
  await game.untilVisible("MiniWheelStart", { within: 10, every: 0 });
  near(game.time - swiped, 5.5, 0.05);
  near(since("bonus"), 5.5, 0.05);
  const announced = game.time;
  await game.until(async () => !(await game.visible("MiniWheelStart")), { within: 3, every: 0 });
  near(game.time - announced, 0.75, 0.05);
  assert.equal(await game.visible("MiniWheel"), false);
  near(await game.timeUntil(() => game.visible("MiniWheel"), { every: 0 }), 0.5, 0.05);
  const faded = game.time - swiped;
  assert.equal(await game.visible("MiniWheel/Pointer"), false, "the pointer waits for the fade");
  near(await game.timeUntil(() => game.visible("MiniWheel/Pointer"), { every: 0.05 }), 1, 0.1);
  await game.until(async () => since("spin") > 0, { within: 3 });
  near(since("spin"), faded + 2, 0.1);
  // The sparkle sounds as the mini wheel stops, and the amount follows half a second later.
  await game.until(async () => since("coins") > 0, { within: 7, every: 0 });
  near(since("coins"), since("spin") + 5, 0.1);
  assert.equal(await game.text("WinAmount"), "");
  near(await game.timeUntil(async () => (await game.text("WinAmount")) !== "", { every: 0 }), 0.5, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("the dancers and the mirror ball stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QOWE"), { upright: "turned" });
});

test("the game sounds only its own effects: reel stops, anticipation, the Driftstep move, coins and the win panel are silent", async (t) => {
  const game = await open(t, 10000);
  const heardIn = async (outcome) => {
    const since = game.sounds.length;
    if (outcome.startsWith("wheel")) await swipeWheel(game, outcome);
    else await spin(game, outcome);
    await game.rest();
    return game.sounds.slice(since).map(({ clip }) => clip);
  };
  // "stop" and "tension" are the reels' landing and anticipation, "whoosh" the dancer's move and the win panel.
  for (const outcome of ["loss", "driftstep", "two bonus", "big win", "wheel credits"]) {
    const heard = await heardIn(outcome);
    for (const clip of ["stop", "tension", "whoosh"])
      assert.ok(!heard.includes(clip), `${clip} in ${outcome}: ${heard}`);
    // The wheel's sparkle is its one "coins"; the celebration's coin shower is silent.
    const coins = heard.filter((clip) => clip === "coins").length;
    assert.equal(coins, outcome === "wheel credits" ? 1 : 0, `${outcome}: ${heard}`);
  }
});

test("a second wheel opens clean: no amount, no mini wheel or its pointer, and the swipe area and its hint shown", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "wheel multiplier");
  await game.until(async () => (await game.text("WinAmount")) !== "", { within: 20 });
  await game.rest();
  await spin(game, "wheel credits");
  await game.untilVisible("SwipeArea", { within: 15 });
  assert.deepEqual(
    [
      await game.text("WinAmount"),
      await game.visible("MiniWheel"),
      await game.visible("MiniWheel/Pointer"),
      await game.visible("Instruction"),
    ],
    ["", false, false, true],
  );
  await game.drag("SwipeArea", { y: 200 });
  await game.rest();
});

test("the wheel comes in behind its intro: the panel after 1.5 s, its music half a second after the intro ends", async (t) => {
  const game = await open(t);
  await spin(game, "wheel credits");
  await game.untilVisible("WheelStart", { within: 15, every: 0 });
  const start = game.time;
  const heard = game.sounds.length;
  assert.ok(
    game.sounds.slice(heard - 2).some(({ clip }) => clip === "bonus"),
    "the intro's sound with it",
  );
  assert.equal(await game.visible("WheelBonusPanel"), false);
  near(await game.timeUntil(() => game.visible("WheelBonusPanel"), { every: 0 }), 1.5, 0.05);
  assert.equal(await game.visible("WheelStart"), true, "the intro plays on behind the panel");
  const ended = (await game.timeUntil(async () => !(await game.visible("WheelStart")), { every: 0, within: 6 })) + 1.5;
  near(ended, 2, 0.1);
  await game.until(() => game.sounds.slice(heard).some(({ clip }) => clip === "feature-music"), {
    within: 2,
    every: 0,
  });
  near(game.sounds.slice(heard).find(({ clip }) => clip === "feature-music").time - start, ended + 0.5, 0.1);
  await game.drag("SwipeArea", { y: 200 });
  await game.rest();
  await game.checkBalance();
});

test("the wheel's credits reach the balance only once the wheel has paid them", async (t) => {
  const game = await open(t);
  let answer;
  await spin(game, "wheel credits", (sent) => (answer = sent));
  const award = answer.features.wheelBonus.creditAward;
  const final = answer.player.balance;
  assert.ok(award > 0);
  const shown = async () => Number((await game.text("Purse/Balance/Value")).replaceAll(",", ""));
  await game.untilVisible("SwipeArea", { within: 15 });
  near(await shown(), final - award, 0.0005);
  await game.drag("SwipeArea", { y: 200 });
  await game.step(3);
  near(await shown(), final - award, 0.0005);
  await game.rest();
  near(await shown(), final, 0.0005);
  await game.checkBalance();
});

test("the wheel starts as the reels stop, before any win: its lines never play, and the readouts wait for the wheel", async (t) => {
  const game = await open(t);
  const balance = async () => Number((await game.text("Purse/Balance/Value")).replaceAll(",", ""));
  const meter = async () => await game.text("WinReadout/Won/Win");
  const before = await balance();
  let answer;
  await spin(game, "wheel credits and a line", (sent) => (answer = sent));
  const since = game.sounds.length;
  const stake = 0.25;
  const lineWin = answer.payload.currentWinning;
  const award = answer.features.wheelBonus.creditAward;
  assert.ok(lineWin > 0 && award > 0);
  await untilLanded(game);
  near(await game.timeUntil(() => game.visible("WheelStart"), { every: 0, within: 5 }), 0, 0.05);
  await game.untilVisible("SwipeArea", { within: 15 });
  near(await balance(), before - stake, 0.0005);
  assert.equal(await meter(), "0.000", "the line win waits for the wheel");
  await game.drag("SwipeArea", { y: 200 });
  await game.rest();
  assert.equal(played(game, "win-line", since), 0, "the wheel's spin plays no win lines");
  near(await balance(), answer.player.balance, 0.0005);
  assert.equal(await meter(), (lineWin + award).toFixed(3));
  await game.checkBalance();
});

test("in autoplay the round after a wheel's credits starts half a second after their celebration ends", async (t) => {
  const game = await open(t);
  game.server.force("wheel credits");
  await game.tap("AutoPlay");
  await game.untilVisible("SwipeArea", { within: 15 });
  const spins = game.server.requests.filter(({ type }) => type === "SPIN").length;
  const next = () => game.server.requests.filter(({ type }) => type === "SPIN").length > spins;
  await game.drag("SwipeArea", { y: 200 });
  await game.untilVisible("SecondFireworks", { within: 30 });
  await game.untilHidden("SecondFireworks", { within: 10, every: 0 });
  near(await game.timeUntil(next, { every: 0, within: 3 }), 0.5, 0.05);
  await game.tap("AutoPlay");
  await game.rest();
});

test("the meter counts a wheel's credits up from 0 with their celebration and ends on them with the line win, never dropping", async (t) => {
  const game = await open(t);
  let answer;
  await spin(game, "wheel credits and a line", (sent) => (answer = sent));
  const award = answer.features.wheelBonus.creditAward;
  const lineWin = answer.payload.currentWinning;
  assert.ok(award > 0 && lineWin > 0);
  const meter = async () => Number(await game.text("WinReadout/Won/Win"));
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  const seen = [];
  for (const end = game.time + 25; game.time < end && !(await game.tappable("Spin"));) {
    await game.frames(3);
    seen.push(await meter());
  }
  // The meter counts on to the spin's whole win in a quarter of a second as the wheel's celebration ends.
  for (let frame = 0; frame < 20; frame++) {
    await game.frames(1);
    seen.push(await meter());
  }
  const drops = seen.flatMap((value, at) =>
    at > 0 && value < seen[at - 1] - 0.0005 ? [`${seen[at - 1]} to ${value}`] : [],
  );
  assert.deepEqual(drops, [], "the meter went down");
  assert.equal(await game.text("WinReadout/Won/Win"), (lineWin + award).toFixed(3));
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), (lineWin + award).toFixed(3));
  await game.checkBalance();
});

test("the free games' drum and dancer stand at their backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  await game.tap("FreeGamesStart");
  await game.untilVisible("FreeBackground", { within: 5 });
  await checkEdgeScenery(game, {
    selector: "FreeBackground",
    full: "free-backdrop",
    bare: "bare-free-backdrop",
    upright: "turned",
  });
});

test("a landing bonus plays its frames a little larger than a cell, and its cell is never empty on the way back", async (t) => {
  const game = await open(t);
  await spin(game, "two bonus");
  const seen = { frames: 0, empty: [], scales: new Set() };
  // The reels land in about 4 s, and the bonuses' frames play for 1.5 s after.
  for (const end = game.time + 7; game.time < end;) {
    await game.frames(1);
    for (let column = 0; column < 5; column++)
      for (let row = 0; row < 3; row++) {
        const symbol = await game.node(`Reels/Window/Reel${column}/Strip/Row${row}`);
        if (symbol.sprite !== "symbol/12" || alphaOf(symbol) > 0.9) continue;
        const frames = await game.node(`Reels/WinAnimations/Cell${row * 5 + column}/WinAnimation`);
        if (!frames.visible || alphaOf(frames) < 0.5) seen.empty.push(`${column}:${row} at ${game.time.toFixed(2)}`);
        else {
          seen.frames++;
          seen.scales.add((await game.node(`Reels/WinAnimations/Cell${row * 5 + column}`)).scale.x.toFixed(2));
        }
      }
  }
  assert.deepEqual(seen.empty, []);
  assert.deepEqual([...seen.scales], ["1.09"]);
  assert.ok(seen.frames > 0, "the bonuses play their frames as they land");
  await game.rest();
});

test("details: a win just short of thirty stakes is not celebrated", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => {
    payload.currentWinning = 7.49;
  });
  await untilLanded(game);
  for (let step = 0; step < 30; step++) {
    assert.equal(await game.visible("WinPopup"), false);
    await game.step(0.2);
  }
  await game.rest();
  assert.equal(await game.text("WinReadout/Won/Win"), "7.490");
  await game.checkBalance();
});

test("details: the bet wraps from the first to the last and back, and a second init starts again from the first", async (t) => {
  const game = await open(t);
  const bet = () => game.text("Bet/Value");
  assert.equal(await bet(), "0.25");
  await game.tap("BetMinus");
  await game.frames(2);
  assert.equal(await bet(), "12.5");
  await game.tap("BetPlus");
  await game.frames(2);
  assert.equal(await bet(), "0.25");
  await game.tap("BetPlus");
  await game.frames(2);
  assert.equal(await bet(), "0.5");
  const entered = game.entered.length;
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  assert.equal(await bet(), "0.25");
  assert.equal(game.entered.length, entered + 1);
});

test("details: effects switched off stay off through a loss of focus and its return, and the music comes back", async (t) => {
  const game = await open(t);
  await openMenu(game);
  await game.tap("SettingsPanel/Effects");
  await game.tap("SettingsClose");
  await game.step(0.5);
  const heard = await musicVolume(game);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.2);
  assert.equal(await musicVolume(game), 0);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.2);
  assert.equal(await musicVolume(game), heard);
  assert.deepEqual(await heardWhile(game, () => spin(game, "one line").then(() => game.rest())), []);
});

test("details: a wheel's credits within a hundredth of a segment's land on it; further off, the wheel says so, stands still and still pays", async (t) => {
  for (const [value, matches] of [
    [50.004, true],
    [50.02, false],
  ]) {
    const game = await open(t);
    game.server.force("unmatched wheel");
    game.server.fault("SPIN", { edit: ({ features }) => (features.wheelBonus.result.value = value), times: 1 });
    await game.tap("Spin");
    await game.untilVisible("SwipeArea", { within: 15 });
    const before = (await game.node("Stand/Wheel")).rotation;
    await game.drag("SwipeArea", { y: 200 });
    await game.step(2);
    const turned = (await game.node("Stand/Wheel")).rotation !== before;
    const told = game.log.some(({ text }) => text === "Could not find matching segment on main wheel!");
    assert.deepEqual([turned, told], [matches, !matches], `${value}`);
    await game.takeFaults();
    await game.rest();
    await game.checkBalance();
  }
});

test("a tall window turns the landscape design, and no portrait controls or backdrop are built", async (t) => {
  const game = await launch(t, "SL_QOWE");
  await checkNoPortraitLayout(game);
});

test("every init shows a start board of the plain symbols 1 to 10 alone", async (t) => {
  const game = await open(t);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  const shown = new Set();
  for (let round = 0; round < 4; round++) {
    if (round > 0) game.server.push("game:init", JSON.stringify(init));
    await game.step(0.2);
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) shown.add((await game.node(`Reels/Window/Reel${reel}/Strip/Row${row}`)).sprite);
  }
  const plain = Array.from({ length: 10 }, (_, index) => `symbol/${index + 1}`);
  assert.deepEqual(
    [...shown].filter((sprite) => !plain.includes(sprite)),
    [],
  );
});

test("a wild that is also a bonus holds the later reels; one that is also a jackpot does not", async (t) => {
  for (const [token, holds] of [
    ["driftwildjackpot", false],
    ["driftwildbonus", true],
  ]) {
    const game = await open(t);
    await spin(game, "loss", (answer) => {
      answer.matrix[1][0] = answer.matrix[1][1] = token;
      answer.features.driftstepWilds = { positions: [], hasDriftstepWild: false };
    });
    let held = false;
    while (await game.visible("Stop")) {
      held ||= await game.visible("SlotBg2");
      await game.frames(1);
    }
    assert.equal(held, holds, token);
    await game.rest();
    await game.close();
  }
});

test("free games that win nothing, and a wheel that pays nothing, end without the win panel or a celebration", async (t) => {
  const game = await open(t);
  const covered = async () => {
    let seen = false;
    for (let step = 0; step < 600 && !(await game.tappable("Spin")); step++) {
      seen ||= (await game.visible("WinPanel")) || (await game.visible("WinPopup"));
      await game.step(0.1);
    }
    return seen;
  };
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  game.server.fault("SPIN", {
    edit: ({ payload, features }) => {
      payload.currentWinning = 0;
      payload.lineWins = [];
      features.freeGame.totalRoundWin = 0;
    },
    times: 8,
  });
  await game.tap("FreeGamesStart");
  assert.equal(await covered(), false, "after the free games");
  assert.equal(await game.visible("FreeBackground"), false);

  await spin(game, "wheel credits", ({ features }) => (features.wheelBonus.creditAward = 0));
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  assert.equal(await covered(), false, "after the wheel");
  assert.equal(await game.visible("WheelBonusPanel"), false);
});

test("free games whose total is 0.5 end on the colossal celebration", async (t) => {
  const game = await open(t);
  await spin(game, "drum on");
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.untilTappable("FreeGamesStart", { within: 15 });
  game.server.fault("SPIN", {
    edit: ({ payload, features }) => {
      payload.currentWinning = 0;
      payload.lineWins = [];
      features.freeGame.totalRoundWin = 0.5;
    },
    times: 8,
  });
  await game.tap("FreeGamesStart");
  const titles = new Set();
  await game.until(
    async () => {
      for (const title of ["BigTitle", "ColossalTitle"]) if (await game.visible(`WinPopup/${title}`)) titles.add(title);
      return await game.tappable("Spin");
    },
    { within: 300, every: 0.1 },
  );
  assert.deepEqual([...titles], ["ColossalTitle"]);
  await game.rest();
});

test("autoplay plays the one stake that the balance still covers, then stops and says so", async (t) => {
  const game = await open(t, 0.5);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoPlay");
  await game.untilVisible("ErrorPopup", { within: 30 });
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, 2);
  assert.equal(await game.text("Purse/Balance/Value"), "0.000");
});

test("the rules open and close without a sound of their own", async (t) => {
  const game = await open(t);
  await openMenu(game);
  const heard = (act) =>
    heardWhile(game, async () => {
      await act();
      await game.step(0.5);
    });
  assert.deepEqual(await heard(() => game.tap("SettingsPanel/Rules")), []);
  assert.deepEqual(await heard(() => game.tap("RulesPanel/Back")), []);
});

test("a single winning line shows its amount half a second after the landing, with no pass over all cells first", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.lineWins[0].win = 0.03));
  await untilLanded(game);
  // Line 8 runs through row 1 on the first reel, where the amount stands.
  near(await game.timeUntil(() => game.visible("LinePays1/text=0.030"), { every: 0 }), 0.5, 0.05);
});

test("a winning symbol pops to 1.2 in 0.4 s, slowing, and back in 0.4 s", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.lineWins[0].win = 0.03));
  await untilLanded(game);
  // Line 8 runs through row 1 on the first reel; its line shows half a second after the landing.
  await game.until(() => game.visible("LinePays1/text=0.030"), { within: 1, every: 0 });
  const scale = async () =>
    Math.max(...(await game.nodes("Reels/Window/Reel0/Strip/Row1")).map(({ scale }) => scale.x));
  const shown = [];
  for (const wait of [0.2, 0.2, 0.4]) {
    await game.step(wait);
    shown.push(await scale());
  }
  // Out of a square at its half: three quarters of the way.
  near(shown[0], 1.15, 0.02);
  near(shown[1], 1.2, 0.01);
  near(shown[2], 1, 0.01);
});

test("autoplay ended during a spin locks its button and the stop until the round ends", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.5);
  assert.deepEqual([await game.tappable("AutoPlay"), await game.tappable("Stop")], [false, true], "a manual spin");
  await game.rest();
  game.server.force("loss");
  await game.tap("AutoPlay");
  await game.step(0.5);
  await game.tap("AutoPlay");
  await game.frames(2);
  assert.deepEqual(
    [
      await game.tappable("AutoPlay"),
      await game.visible("Stop"),
      await game.tappable("Stop"),
      await game.visible("Spin"),
    ],
    [false, true, false, false],
  );
  await game.rest();
  assert.deepEqual([await game.tappable("Spin"), await game.tappable("AutoPlay")], [true, true]);
});

test("the back key opens the interface's quit panel over a notice that stands, and closes it alone", async (t) => {
  const game = await open(t);
  game.server.syncBalance(0.1);
  await game.untilVisible("ErrorPopup/text=Information");
  await game.back();
  await game.step(0.5);
  assert.ok(game.log.some(({ text }) => text.includes("Triggering game quit popup via game UIManager method.")));
  assert.equal(await game.visible("QuitPanel"), true);
  assert.equal(await game.visible("ErrorPopup"), true, "the notice stands under the quit panel");
  await game.tap("QuitPanel/No");
  await game.step(0.5);
  assert.equal(await game.visible("QuitPanel"), false);
  assert.equal(await game.visible("ErrorPopup/text=Information"), true, "and is still there once it has gone");
  await game.back();
  await game.step(0.5);
  await game.back();
  near(await game.timeUntil(async () => !(await game.visible("QuitPanel")), { every: 0 }), 0.25, 0.03);
  assert.equal(await game.visible("ErrorPopup"), true);
});

test("details: a missed pong opens the reconnection popup at 1 / 15, growing in over 0.3 s, its ring turning clockwise once a second", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.until(() => game.visible("ReconnectPopup"), { within: 15, every: 0 });
  const opened = game.time - 1 / 60;
  assert.equal(await game.visible("ReconnectPopup/text=1 / 15"), true);
  await game.step(opened + 0.21 - game.time);
  // Seven tenths of the way, an out-back ease stands 8 % past the size that it comes back to.
  near((await game.node("ReconnectPopup")).scale.x, 1.08, 0.03);
  const turned = async () => (await game.node("ReconnectPopup/Icon")).rotation;
  const from = await turned();
  await game.step(0.25);
  const to = await turned();
  // Clockwise is a falling angle; a quarter second turns it a quarter.
  near((((from - to) % 360) + 360) % 360, 90, 3);
});

test("details: a celebration's amount counts from 0 over 2 s, slowing as out of a square, and rests at 7.5 written as it stands", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => (payload.currentWinning = 7.5));
  await game.until(async () => (await game.text("WinPopup/Amount")) === "0", { within: 15, every: 0 });
  const counting = game.time;
  await game.until(async () => (await game.text("WinPopup/Amount")) !== "0", { within: 1, every: 0 });
  await game.step(counting + 1 - game.time);
  // Half the time, three quarters of the way.
  near(Number(await game.text("WinPopup/Amount")), 7.5 * 0.75, 0.15);
  near(Number(await game.text("WinReadout/Won/Win")), 7.5 * 0.75, 0.15);
  assert.match(await game.text("WinReadout/Won/Win"), /^\d+\.\d{3}$/);
  await game.step(1.1);
  assert.equal(await game.text("WinPopup/Amount"), "7.5");
  await game.rest();
});

test("details: in a run the round after a big win goes as its celebration ends, the pause having passed under it", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.currentWinning = 10), times: 1 });
  game.server.force("loss");
  await game.tap("AutoPlay");
  await game.untilVisible("WinPopup", { within: 40 });
  const sent = game.server.requests.length;
  // The celebration ends as its second fireworks go, after the popup.
  await game.untilVisible("SecondFireworks", { within: 30, every: 0 });
  await game.until(
    async () => {
      const shows = (await game.visible("WinPopup")) || (await game.visible("SecondFireworks"));
      if (shows) assert.equal(game.server.requests.length, sent, "nothing goes out under the celebration");
      return !shows;
    },
    { within: 60, every: 0 },
  );
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0, within: 5 }), 0, 0.05);
  await game.tap("AutoPlay");
  await game.rest();
});

test("details: the wheel starts on a swipe down of more than 50 pixels, never on one up or a shorter one", async (t) => {
  const game = await open(t);
  await spin(game, "wheel credits");
  await game.untilVisible("SwipeArea", { within: 15 });
  for (const y of [-200, 45]) {
    await game.drag("SwipeArea", { y });
    await game.step(0.5);
    assert.equal(await game.visible("SwipeArea"), true, `a swipe of ${y} starts nothing`);
  }
  await game.drag("SwipeArea", { y: 56 });
  await game.frames(2);
  assert.equal(await game.visible("SwipeArea"), false, "a swipe down of 56 starts the wheel");
  await game.rest();
  await game.checkBalance();
});

test("details: the wheel's music gives way to the base game's as its win panel covers the screen; a wheel that pays nothing keeps it on", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  await swipeWheel(game, "wheel credits");
  await game.untilVisible("WinPanel", { within: 15, every: 0 });
  assert.deepEqual(await music(), ["feature-music"]);
  await game.step(0.45);
  assert.deepEqual(await music(), ["feature-music"], "before the panel is opaque");
  await game.step(0.1);
  assert.deepEqual(await music(), ["music"], "once the panel is opaque");
  await game.rest();
  assert.deepEqual(await music(), ["music"]);

  await spin(game, "wheel credits", ({ features }) => (features.wheelBonus.creditAward = 0));
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.rest();
  assert.deepEqual(await music(), ["feature-music"]);
});

test("details: a single line in manual play goes without the pass of every win: its amount shows half a second after the landing", async (t) => {
  const game = await open(t);
  await spin(game, "one line", ({ payload }) => payload.lineWins.forEach((line) => (line.win = 12.5)));
  await untilLanded(game);
  const label = async () => {
    for (const row of [0, 1, 2]) if (await game.visible(`LinePays${row}/text=12.500`)) return row;
    return -1;
  };
  near(await game.timeUntil(async () => (await label()) >= 0, { every: 0 }), 0.5, 0.03);
});

test("the screen takes no input while the link is being set up, and is free once the init has come", async (t) => {
  const game = await launch(t, "SL_QOWE", {
    ready: false,
    before: (server) => server.fault("game:init", { delay: 3000, times: 1 }),
  });
  assert.equal(await game.visible("RaycastBlocker"), true);
  const entered = game.time;
  await game.untilHidden("RaycastBlocker", { within: 10 });
  // The init is held 3 s from the moment it is asked for, a little after the hand-off.
  assert.ok(game.time - entered > 2.5, `free after ${game.time - entered} s`);
  assert.equal(game.entered.length, 1);
});

test("details: an answer of two rows lands on zeros; a cell's metadata stands for its text; a token in capitals is no token", async (t) => {
  const game = await open(t, 1000);
  const shown = async (reel, row) => (await game.node(`Reels/Window/Reel${reel}/Strip/Row${row}`)).sprite;
  const errors = (mark) =>
    game.log
      .slice(mark)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text);

  let mark = game.log.length;
  await spin(game, "loss", (answer) => answer.matrix.pop());
  await game.rest();
  assert.deepEqual(errors(mark), ["Invalid server matrix: expected 3 rows, got 2"]);
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) assert.equal(await shown(reel, row), "symbol/0");

  mark = game.log.length;
  await spin(game, "loss", (answer) => (answer.cellMetadata = { "1:2": "stwild", "0:4": "7" }));
  await game.rest();
  assert.deepEqual([await shown(2, 1), await shown(4, 0)], ["symbol/14", "symbol/7"]);
  assert.deepEqual(errors(mark), []);

  mark = game.log.length;
  await spin(game, "loss", (answer) => (answer.matrix[2][3] = "STWILD"));
  await game.rest();
  assert.equal(await shown(3, 2), "symbol/0");
  assert.deepEqual(errors(mark), ["Failed to parse symbol: STWILD"]);
  game.takeFaults();
});

test("the effects take turns on one source: a second bonus's pop cuts the first, a press cuts the line's sound", async (t) => {
  const game = await open(t);
  const effects = async () => (await game.playing()).filter(({ loop }) => !loop).map(({ clip }) => clip);
  game.server.force("two bonus");
  await game.tap("Spin");
  let most = 0;
  while (game.sounds.filter(({ clip }) => clip === "scatter").length < 2) {
    most = Math.max(most, (await effects()).length);
    await game.frames(1);
  }
  assert.deepEqual([most, await effects()], [1, ["scatter"]]);
  await game.rest();

  await spin(game, "one line");
  await game.until(async () => (await effects()).includes("win"), { within: 20, every: 0 });
  await game.tap("BetPlus");
  await game.frames(1);
  assert.deepEqual(await effects(), ["click"]);
});

test("details: a winning cell off the board is warned of by the presentation that meets it: the one of all at once in autoplay", async (t) => {
  // A pay line of the init that leaves the board on its first reel.
  const edit = (init) => init.gameData.lines.push([7, 1, 1, 1, 1]);
  const game = await launch(t, "SL_QOWE", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
  });
  const offBoard = (answer) => {
    answer.payload.lineWins = [{ lineIndex: 25, positions: [0, 1, 2], win: 0.1 }];
    answer.payload.currentWinning = 0.1;
  };
  const warned = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => text.includes("Invalid position!"))
      .map(({ level, text }) => [level, text]);
  let from = game.log.length;
  await spin(game, "loss", offBoard);
  await untilLanded(game);
  await game.step(1);
  assert.deepEqual(warned(from), [["warning", "[PlayAllOnceThenLoopOneByOne] Invalid position! col: 0, row: 7"]]);
  await game.rest();

  from = game.log.length;
  game.server.force("loss");
  game.server.fault("SPIN", { edit: offBoard, times: 1 });
  await game.tap("AutoPlay");
  await game.until(() => game.server.requests.filter(({ type }) => type === "SPIN").length >= 3, { within: 30 });
  await game.tap("AutoPlay");
  await game.rest();
  assert.deepEqual(warned(from), [["warning", "[PlayAllWinLinesAtOnce] Invalid position! col: 0, row: 7"]]);
});

test("the next free game waits for the dancer's moves to end", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  await game.tap("FreeGamesStart");
  await game.untilHidden("FeatureVideo", { within: 5 });
  await game.untilVisible("Dancer", { within: 20 });
  const requests = game.server.requests.length;
  while (await game.visible("DancerStage")) {
    assert.equal(game.server.requests.length, requests, "no free game while the character dances");
    await game.step(0.05);
  }
  await game.until(() => game.server.requests.length > requests, { within: 20 });
  await game.rest({ within: 200 });
});

test("the effects switch turned back on clicks as the sound returns", async (t) => {
  const game = await open(t);
  await openMenu(game);
  await game.tap("SettingsPanel/Effects");
  await game.step(1);
  await game.tap("SettingsPanel/Effects");
  await game.frames(1);
  assert.deepEqual(
    (await game.playing()).filter(({ loop }) => !loop).map(({ clip, volume }) => [clip, volume]),
    [["click", 1]],
  );
});

test("the free games' look and count are on as their intro opens, before the start press and the film", async (t) => {
  for (const outcome of ["drum on", "velvet rogue"]) {
    const game = await open(t);
    await swipeWheel(game, outcome);
    await game.untilVisible("FreeGamesIntroPanel", { within: 15 });
    await game.frames(1);
    assert.equal(await game.visible("FreeBackground"), true, `${outcome}: the backdrop`);
    assert.equal(await game.text("FreeGamesCount/Count"), "8", `${outcome}: the count`);
    assert.equal(await game.visible("FreeGamesCount/Count"), true, `${outcome}: the count shows`);
    assert.equal(await game.text("WinReadout"), "WIN 0.000", `${outcome}: the meter starts the free games at 0`);
    assert.equal(await game.visible("Spin"), false, `${outcome}: no spin button`);
    await game.tapThrough("FreeGamesStart");
    await game.rest({ within: 200 });
    await game.close();
  }
});

test("details: the lines' amounts take turns round and round, until the next spin hides them", async (t) => {
  const game = await open(t);
  const wins = [0.101, 0.202, 0.303];
  await spin(game, "three lines", ({ payload }) => payload.lineWins.forEach((line, i) => (line.win = wins[i])));
  await untilLanded(game);
  const shown = async () => {
    const amounts = [];
    for (const row of [0, 1, 2])
      if (await game.visible(`LinePays${row}`)) amounts.push(await game.text(`LinePays${row}/Amount`));
    return amounts.join(" ");
  };
  const seen = [];
  for (let sample = 0; sample < 100; sample++) {
    const now = await shown();
    if (now && now !== seen.at(-1)) seen.push(now);
    await game.step(0.1);
  }
  assert.deepEqual(seen.slice(0, 5), ["0.101", "0.202", "0.303", "0.101", "0.202"]);
  await spin(game, "loss");
  assert.equal(await shown(), "");
  await untilLanded(game);
  await game.step(3);
  assert.equal(await shown(), "");
  await game.rest();
});

test("details: a lost free game is followed 0.8 s after its reels have landed, and the last one ends the free games 0.5 s after", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.tapThrough("FreeGamesStart");
  const asked = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = asked();
  game.server.force("loss");
  await game.until(() => asked() > first, { within: 30, every: 0 });
  // From the last motion of the reels: the pause of a round of a run and the free games' own, and at their end the
  // pause alone.
  const pauses = [];
  let [count, heights, moved] = [asked(), null, game.time];
  game.server.force("loss");
  await game.until(
    async () => {
      const now = await Promise.all(
        [0, 1, 2, 3, 4].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y),
      );
      if (heights && now.some((y, reel) => y !== heights[reel])) moved = game.time;
      heights = now;
      if (asked() > count) {
        pauses.push(game.time - moved);
        count = asked();
        game.server.force("loss");
      }
      return !(await game.visible("FreeBackground"));
    },
    { within: 200, every: 0 },
  );
  pauses.push(game.time - moved);
  assert.equal(pauses.length, 8);
  pauses.forEach((pause, index) => near(pause, index < 7 ? 0.8 : 0.5, 0.05));
  await game.rest({ within: 100 });
});

test("details: a wheel outcome of a kind the game does not know shows no amount, and its credits are still paid", async (t) => {
  const game = await open(t);
  await spin(game, "wheel credits", ({ features }) => (features.wheelBonus.result.type = "jackpot"));
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.untilVisible("Stand/Sparkle", { within: 15 });
  await game.step(2);
  assert.deepEqual([await game.text("WinAmount"), await game.text("FreeSpinCount")], ["", ""]);
  await game.untilVisible("WinPopup/ColossalTitle", { within: 10 });
  await game.rest();
  await game.checkBalance();
});

test("details: a quick stop's dip comes back to the rest line easing out", async (t) => {
  const game = await open(t);
  const rest = (await game.node("Reels/Window/Reel0/Strip")).position.y;
  await spin(game, "loss");
  await game.step(0.3);
  await game.tap("Stop");
  const ys = [];
  for (let frame = 0; frame < 40; frame++, await game.frames(1))
    ys.push((await game.node("Reels/Window/Reel0/Strip")).position.y - rest);
  // The landing starts up to a row above the rest line, dips below it and comes back; 0.067 s into the 0.14 s back,
  // out-quad has made up about three quarters of the dip, where in-out-quad would have made up half.
  const above = ys.findIndex((y) => y > 0);
  const dip = Math.min(...ys.slice(above));
  const lowest = ys.lastIndexOf(dip);
  const back = ys[lowest + 4] / dip;
  assert.ok(above >= 0 && dip < 0 && back > 0 && back < 0.4, `${ys.map((y) => y.toFixed(1))}`);
  await game.rest();
});

test("a win of exactly fifty stakes is celebrated with the big title; a hair above it with the colossal one", async (t) => {
  const game = await open(t);
  for (const [ratio, title, other] of [
    [50, "BigTitle", "ColossalTitle"],
    [50.04, "ColossalTitle", "BigTitle"],
  ]) {
    await spin(game, "one line", ({ payload }) => {
      payload.currentWinning = ratio * 0.25;
    });
    await untilLanded(game);
    await game.untilVisible(`WinPopup/${title}`, { within: 6 });
    assert.equal(await game.visible(`WinPopup/${other}`), false, `${ratio}`);
    await game.rest({ within: 30 });
  }
});

test("details: in autoplay the next round is asked for 1.5 s after the wins' one pass begins: its second, then the pause", async (t) => {
  const game = await open(t);
  game.server.force("three lines");
  game.server.fault("SPIN", { edit: ({ payload }) => payload.lineWins.forEach((line) => (line.win = 0.5)), times: 1 });
  game.server.force("loss");
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const mark = game.sounds.length;
  await game.tap("AutoPlay");
  await game.until(() => played(game, "win", mark) > 0, { every: 0, within: 15 });
  const before = spins();
  near(await game.timeUntil(() => spins() > before, { every: 0, within: 5 }), 1.5, 0.04);
  assert.equal(played(game, "win", mark), 1, "one pass over all the cells, with no line of its own after it");
  await game.tap("AutoPlay");
  await game.rest();
});

test("a stop pressed under the next spin within a second of the last is heard and cuts that spin short as well", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.tappable("Stop"), { every: 0, within: 5 });
  const first = game.time;
  const [cue] = await heardWhile(game, () => game.tap("Stop"));
  await game.until(() => game.tappable("Spin"), { every: 0, within: 10 });
  const cut = game.time - first;
  await game.tap("Spin");
  await game.until(() => game.tappable("Stop"), { every: 0, within: 5 });
  assert.ok(game.time - first < 1, "the second stop comes within the second");
  const heard = await heardWhile(game, () => game.tap("Stop"));
  assert.ok(cue && heard.includes(cue), `the press was heard as: ${heard.join(", ")}`);
  const pressed = game.time - 0.2;
  await game.until(() => game.tappable("Spin"), { every: 0, within: 10 });
  near(game.time - pressed, cut, 0.25);
});

test("details: an init without its game data and an answer with a row of none are reported, the round left waiting", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  const logged = (prefix) =>
    game.log.slice(from).filter(({ level, text }) => level === "error" && text.startsWith(prefix));
  await spin(game, "loss", (answer) => (answer.matrix[1] = null));
  await game.step(5);
  assert.equal(logged("[SocketIO] Result parse failed: ").length, 1);
  assert.equal(logged("Invalid server data").length, 0);
  assert.equal(await game.tappable("Spin"), false, "the round still waits for its result");

  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  delete init.gameData;
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(logged("[SocketIO] Init parse failed: ").length, 1);
  assert.equal(await game.visible("ErrorPopup/text=Server Error"), true);
  assert.equal(await game.visible("ErrorPopup/text=Failed to parse game initialization data."), true);
  game.takeFaults();
});

test("details: of two sizes from the host within the 0.2 s wait only the last is applied, 0.2 s after it came", async (t) => {
  const game = await open(t);
  const applied = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange] Dimensions"))
      .map(({ text }) => text.split(",")[0]);
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.15);
  assert.deepEqual(applied(from), [], "the first size's wait has passed, and it was cancelled");
  assert.equal(await stageTurn(game), 0);
  await game.step(0.1);
  assert.deepEqual(applied(from), ["[OrientationChange] Dimensions 1080x2340"]);
  await game.step(1);
  assert.equal(await stageTurn(game), -90);
});

test("a landing bonus plays its frames once over their time, and holds the last while it fades", async (t) => {
  const game = await open(t);
  await spin(game, "two bonus");
  const seen = new Map();
  for (const end = game.time + 7; game.time < end;) {
    await game.frames(1);
    for (let position = 0; position < 15; position++) {
      const frames = await game.node(`Reels/WinAnimations/Cell${position}/WinAnimation`);
      if (!frames.visible || frames.frame < 0) continue;
      const run = seen.get(position) ?? [];
      if (run.at(-1) !== frames.frame) run.push(frames.frame);
      seen.set(position, run);
    }
  }
  assert.ok(seen.size > 0, "the bonuses play their frames as they land");
  for (const [position, run] of seen)
    assert.deepEqual(
      run,
      [...run].sort((a, b) => a - b),
      `cell ${position} never goes back to an earlier frame`,
    );
  await game.rest();
});

test("details: a landing jackpot plays its frames as the other special symbols do", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (answer) => (answer.matrix[1][2] = "11"));
  let seen = false;
  for (const end = game.time + 6; game.time < end && !seen;) {
    await game.frames(1);
    const frames = await framesOf(game, 7);
    seen = frames.visible && frames.frame >= 0;
  }
  assert.ok(seen, "the jackpot's frames play as it lands");
  await game.rest();
});

test("details: a landing bonus's symbol fades out in 0.1 s under its frames, stands again at 1.5 s, and the frames are gone at 1.7 s", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (answer) => {
    for (const row of answer.matrix) row.forEach((cell, col) => (row[col] = cell === "12" ? "9" : cell));
    answer.matrix[0][0] = "12";
  });
  await game.until(async () => (await framesOf(game, 0)).visible, { every: 0, within: 10 });
  const start = game.time;
  const symbol = () => game.node("Reels/Window/Reel0/Strip/Row0");
  const gone = await game.timeUntil(async () => alphaOf(await symbol()) < 0.02, { every: 0 });
  near(gone, 0.1, 0.04);
  await game.until(async () => alphaOf(await symbol()) > 0.98, { every: 0, within: 3 });
  near(game.time - start, 1.5, 0.05);
  await game.until(async () => !(await framesOf(game, 0)).visible, { every: 0, within: 3 });
  near(game.time - start, 1.7, 0.05);
  await game.rest();
});

test("details: a bonus landing on the last reel of a win plays its frames until the wins begin half a second later", async (t) => {
  const game = await open(t);
  await spin(game, "one line", (answer) => {
    for (const row of answer.matrix) row.forEach((cell, col) => (row[col] = cell === "12" ? "9" : cell));
    answer.matrix[2][4] = "12";
  });
  await game.until(async () => (await framesOf(game, 14)).visible, { every: 0, within: 10 });
  near(await game.timeUntil(async () => !(await framesOf(game, 14)).visible, { every: 0 }), 0.5, 0.1);
  await game.rest();
});

test("details: a stacked column shows the very symbols that its reel lands on, a bonus variant among them", async (t) => {
  const game = await open(t);
  await spin(game, "stacked wilds", (answer) => (answer.matrix[1][1] = "stwildbonus"));
  await game.untilVisible("StackedWild1", { within: 15 });
  const rows = [];
  for (const row of [0, 1, 2]) rows.push((await game.node(`StackedWild1/Row${row}`)).sprite);
  assert.deepEqual(rows, ["symbol/14", "symbol/1014", "symbol/14"]);
  await untilLanded(game);
  await game.rest();
});

test("details: a raised bonus stays raised through the wins' passes, each with its sound", async (t) => {
  const game = await open(t);
  await spin(game, "three lines", (answer) => {
    for (const row of answer.matrix) row.forEach((cell, col) => (row[col] = cell === "12" ? "9" : cell));
    answer.matrix[0][4] = "12";
  });
  await untilLanded(game);
  const since = game.sounds.length;
  const scales = new Set();
  for (const end = game.time + 4.2; game.time < end;) {
    await game.frames(3);
    const strip = (await game.tree("Reels/Window/Reel4/Strip"))[0].children;
    scales.add(strip.find(({ name }) => name === "Row0").scale.x.toFixed(2));
  }
  assert.deepEqual([...scales], ["1.40"]);
  // One sound for the pass of all cells, then one for each line as it is shown.
  assert.equal(played(game, "win", since), 4);
  await game.rest();
});

test("details: a drum free game whose sticky wilds are all known starts no dance; an answer that names none keeps them", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  let answers = 0;
  let known;
  const edit = (answer) => {
    const free = answer.features.freeGame;
    answers++;
    if (answers === 1) known = structuredClone(free.stickyWildPositions);
    else if (answers === 2) free.stickyWildPositions = structuredClone(known);
    else delete free.stickyWildPositions;
  };
  game.server.fault("SPIN", { edit, times: 3 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = spins();
  await game.tap("FreeGamesStart");
  await game.until(() => spins() >= first + 2, { within: 60 });
  const cells = known.map(([row, col]) => `StickyWild${row * 5 + col}`);
  await game.frames(3);
  for (const cell of cells) assert.ok(await game.visible(cell), `${cell} stands over the second free game's reels`);
  const logged = game.log.length;
  let danced = false;
  while (spins() < first + 3) {
    danced ||= await game.visible("Dancer");
    await game.step(0.05);
  }
  assert.equal(danced, false, "no dance for wilds already known");
  assert.deepEqual(
    game.log
      .slice(logged)
      .filter(({ text }) => text.startsWith("[OrlanMoves]"))
      .map(({ text }) => text),
    [],
  );
  await game.until(() => spins() >= first + 4, { within: 60 });
  await game.frames(3);
  for (const cell of cells) assert.ok(await game.visible(cell), `${cell} stands after an answer that named none`);
  await game.rest({ within: 200 });
});

/** A board of plain symbols, `cells` set over it by [row, reel], with no wild feature. */
const plainBoard = (answer, cells = []) => {
  answer.matrix = [
    ["9", "8", "7", "9", "8"],
    ["5", "6", "7", "5", "3"],
    ["10", "9", "8", "10", "9"],
  ];
  for (const [row, reel, token] of cells) answer.matrix[row][reel] = token;
  answer.features.driftstepWilds = { positions: [], hasDriftstepWild: false };
  answer.features.stackedWilds = { reels: [], hasStackedWild: false };
};

test("details: a landing Driftstep wild that is also a bonus plays its frames without the bonus's pop", async (t) => {
  const game = await open(t);
  const since = game.sounds.length;
  await spin(game, "loss", (answer) => plainBoard(answer, [[0, 0, "driftwildbonus"]]));
  let seen = false;
  while (!seen && (await game.visible("Stop"))) {
    await game.frames(1);
    const frames = await framesOf(game, 0);
    seen = frames.visible && frames.frame >= 0;
  }
  assert.ok(seen, "its frames play as it lands");
  await game.step(0.3);
  assert.equal(played(game, "scatter", since), 0);
  await game.rest();
});

test("details: a symbol of no known id lands as the wild, and is warned of", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  await spin(game, "loss", (answer) => plainBoard(answer, [[1, 2, "15"]]));
  await game.rest();
  assert.equal((await game.node("Reels/Window/Reel2/Strip/Row1")).sprite, "symbol/0");
  const warned = game.log.slice(from).filter(({ text }) => text.includes("Invalid symbolId"));
  assert.deepEqual(
    [...new Set(warned.map(({ level, text }) => `${level} ${text}`))],
    ["warning [SlotView] Invalid symbolId 15, using default sprite 0."],
  );
});

test("details: at the next spin a raised bonus goes back to its place on its strip, and a wild there plays at its cell's size", async (t) => {
  const game = await open(t);
  const order = async () => (await game.tree("Reels/Window/Reel0/Strip"))[0].children.map(({ name }) => name);
  const before = await order();
  await spin(game, "loss", (answer) => plainBoard(answer, [[1, 0, "12"]]));
  await game.rest();
  assert.equal((await order()).at(-1), "Row1", "the bonus is drawn over its strip");
  assert.equal((await game.node("Reels/WinAnimations/Cell5")).scale.x, 1.09);
  await spin(game, "loss", (answer) => plainBoard(answer, [[1, 0, "0"]]));
  assert.deepEqual(await order(), before);
  let scale;
  while (scale === undefined && (await game.visible("Stop"))) {
    await game.frames(1);
    const frames = await framesOf(game, 5);
    if (frames.visible && frames.frame >= 0) scale = (await game.node("Reels/WinAnimations/Cell5")).scale.x;
  }
  assert.equal(scale, 1, "the wild's frames stand at the size of a cell");
  await game.rest();
});

test("details: a stop pressed over two bonuses lands every reel at once, behind no glow", async (t) => {
  const game = await open(t);
  await spin(game, "two bonus");
  await game.step(0.3);
  await game.tap("Stop");
  const start = game.time;
  let held = false;
  while (await game.visible("Stop")) {
    for (const reel of [2, 3, 4]) held ||= await game.visible(`SlotBg${reel}`);
    await game.frames(1);
  }
  assert.equal(held, false);
  assert.ok(game.time - start < 4, `landed ${game.time - start} s after the press`);
  await game.rest();
});

test("details: five stacked reels, or Driftstep wilds named without cells, show nothing and the reels land on time", async (t) => {
  const game = await open(t);
  const since = game.sounds.length;
  const start = game.time;
  await spin(game, "loss", (answer) => {
    plainBoard(answer);
    answer.features.stackedWilds = { reels: [0, 1, 2, 3, 4], hasStackedWild: true };
    answer.features.driftstepWilds = { positions: [], hasDriftstepWild: true };
  });
  let shown = false;
  while (await game.visible("Stop")) {
    shown ||= (await game.visible("StackedWildCharacter")) || (await game.visible("DriftstepCharacter"));
    await game.frames(2);
  }
  assert.equal(shown, false);
  assert.ok(game.time - start < 5, `landed after ${game.time - start} s`);
  assert.deepEqual([played(game, "pop", since), played(game, "wild", since)], [0, 0]);
  await game.rest();
});

test("details: Driftstep cells that come without the flag are not shown", async (t) => {
  const game = await open(t);
  await spin(game, "driftstep", (answer) => (answer.features.driftstepWilds.hasDriftstepWild = false));
  let shown = false;
  while (await game.visible("Stop")) {
    shown ||= await game.visible("DriftstepCharacter");
    await game.frames(2);
  }
  assert.equal(shown, false);
  await game.rest();
});

test("details: a velvet free game whose reel is three stacked wilds reveals no wild reel", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "velvet rogue");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const stacked = (answer) => {
    for (const row of answer.matrix) row[2] = "stwild";
  };
  game.server.fault("SPIN", { edit: stacked, times: 1 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = spins();
  await game.tap("FreeGamesStart");
  await game.until(() => spins() >= first + 1, { within: 60 });
  let danced = false;
  let sticky = false;
  while (spins() < first + 2) {
    danced ||= await game.visible("Dancer");
    for (const position of [2, 7, 12]) sticky ||= await game.visible(`StickyWild${position}`);
    await game.step(0.05);
  }
  assert.deepEqual({ danced, sticky }, { danced: false, sticky: false });
  await game.rest({ within: 200 });
});

test("details: a line's amount stands in the row of its first cell, whatever its later ones", async (t) => {
  const game = await open(t);
  await spin(game, "loss", (answer) => {
    plainBoard(answer);
    // The fifth line runs 2, 1, 0, 1, 2 down the reels: from the third reel on its cells are 2, 8 and 14.
    answer.payload.lineWins = [{ lineIndex: 4, positions: [2, 3, 4], win: 0.25 }];
    answer.payload.currentWinning = 0.25;
  });
  await untilLanded(game);
  const rows = async () => Promise.all([0, 1, 2].map((row) => game.visible(`LinePays${row}`)));
  await game.until(async () => (await rows()).includes(true), { every: 0.05, within: 3 });
  assert.deepEqual(await rows(), [true, false, false]);
  assert.equal(await game.text("LinePays0/Amount"), "0.250");
  await game.rest();
});

test("details: framed wins flash each box once at 25 frames a second, and a wild's frames follow its box by 0.05 s", async (t) => {
  const game = await open(t);
  await game.member("SlotView", "SetFallbackPopAnimation", false);
  await spin(game, "loss", (answer) => {
    plainBoard(answer, [[1, 2, "0"]]);
    answer.payload.lineWins = [{ lineIndex: 0, positions: [0, 1, 2, 3], win: 0.5 }];
    answer.payload.currentWinning = 0.5;
  });
  await untilLanded(game);
  const boxed = async () => (await game.nodes("Overlays/WinBox")).some(({ visible }) => visible);
  await game.until(boxed, { every: 0, within: 2 });
  const start = game.time;
  const follows = await game.timeUntil(
    async () => {
      const frames = await framesOf(game, 7);
      return frames.visible && frames.frame >= 0;
    },
    { every: 0 },
  );
  near(follows, 0.05, 0.03);
  for (const position of [5, 6, 8]) assert.equal((await framesOf(game, position)).visible, false, `cell ${position}`);
  await game.until(async () => !(await boxed()), { every: 0, within: 3 });
  near(game.time - start, 24 / 25, 0.06);
  await game.rest();
});

test("details: each Driftstep wild slides in over half a second under a reveal of its own, which stays until the reels land", async (t) => {
  const game = await open(t);
  await spin(game, "driftstep");
  await game.untilVisible("Driftstep4", { every: 0, within: 15 });
  assert.ok(await game.visible("DriftstepReveal4"), "the reveal plays as its wild begins to slide in");
  assert.equal(await game.visible("DriftstepReveal10"), false, "the reel at the left has not come yet");
  const frames = [(await game.node("DriftstepReveal4")).frame];
  await game.step(0.25);
  near((await game.node("Driftstep4")).fill, 0.5, 0.05);
  frames.push((await game.node("DriftstepReveal4")).frame);
  assert.ok(frames[1] > frames[0], `its frames run: ${frames}`);
  await game.step(0.3);
  assert.equal((await game.node("Driftstep4")).fill, 1);
  await game.untilVisible("DriftstepReveal10", { every: 0, within: 3 });
  assert.ok(await game.visible("DriftstepReveal4"), "the first reveal is still there");
  await untilLanded(game);
  await game.until(async () => !(await game.visible("Driftstep4")), { within: 3 });
  assert.equal(await game.visible("DriftstepReveal4"), false);
  assert.equal(await game.visible("DriftstepReveal10"), false);
  await game.rest();
});

test("details: velvet reveals take the spin's move in turn, the sixth has none, and a second run starts again", async (t) => {
  const game = await open(t, 1000);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const told = (from) =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[OrlanMoves] "));
  const missing = (spin) =>
    `[OrlanMoves] Missing AnimationObj/ImageAnimation/sprites/position for Velvet Rogue spin ${spin} — skipping move animation.`;
  /** Plays a run of velvet free games, each with reel 2 all wild. */
  const run = async () => {
    await swipeWheel(game, "velvet rogue");
    await game.untilTappable("FreeGamesStart", { within: 15 });
    for (let index = 0; index < 8; index++) game.server.force({ wildReel: 2 });
    const [from, first] = [game.log.length, spins()];
    await game.tap("FreeGamesStart");
    const seen = { kept: false, danced: false };
    let count = first;
    while (await game.visible("FreeBackground")) {
      if (spins() > count) {
        count = spins();
        await game.frames(2);
        for (const position of [2, 7, 12]) seen.kept ||= await game.visible(`StickyWild${position}`);
      }
      seen.danced ||= count - first === 6 && (await game.visible("VelvetDancer"));
      await game.step(0.05);
    }
    await game.rest({ within: 200 });
    return { ...seen, told: told(from) };
  };
  const first = await run();
  assert.deepEqual(first.told, [
    ...[0, 1, 2, 3, 4].map((spin) => `[OrlanMoves] VelvetRogue reveal ${spin} over 1 reels`),
    ...[5, 6, 7].flatMap((spin) => [`[OrlanMoves] VelvetRogue reveal ${spin} over 1 reels`, missing(spin)]),
  ]);
  assert.equal(first.danced, false, "the sixth reveal has no move");
  assert.equal(first.kept, false, "a velvet reel is not kept over the next spin");
  assert.equal((await run()).told[0], "[OrlanMoves] VelvetRogue reveal 0 over 1 reels");
});

test("details: free games of another count than the wheel's still land on their mode's segment, and show their count", async (t) => {
  const game = await open(t);
  await spin(game, "drum on", ({ features }) => (features.wheelBonus.result.count = 12));
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.untilVisible("WheelBonusPanel/text=12 ", { within: 8 });
  const rotation = (await game.node("Stand/Wheel")).rotation;
  near(((rotation % 360) + 360) % 360, 90, 0.5);
});

test("details: the wheel's credit segments read the server's credits in turn, in their own digits", async (t) => {
  const game = await launch(t, "SL_QOWE", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (answer) => {
          const segments = answer.features.wheelBonus.wheelSegments;
          segments.splice(0, 4, { type: "credits", value: 2.5 }, { type: "credits", value: 1000 });
        },
      });
    },
  });
  await spin(game, "wheel credits", ({ features }) => (features.wheelBonus.result.value = 1000));
  await game.untilVisible("SwipeArea", { within: 15 });
  const texts = [];
  for (const slice of [0, 2, 4, 6, 8, 10, 11]) texts.push(await game.text(`Stand/Wheel/Slice${slice}/Prize`));
  assert.deepEqual(texts, ["2.5", "1000", "2.5", "1000", "2.5", "1000", "2.5"]);
  await game.drag("SwipeArea", { y: 200 });
  await game.untilVisible("Stand/Sparkle", { within: 8 });
  const rotation = (await game.node("Stand/Wheel")).rotation;
  assert.ok(
    [2, 6, 10].some((slice) => Math.abs((((rotation % 360) + 360) % 360) - slice * 30) < 0.5),
    `${rotation}`,
  );
  await game.rest();
});

test("details: a free game's stop does not answer, and is gone while its wins pass once, without their amounts", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = spins();
  game.server.force("three lines");
  await game.tap("FreeGamesStart");
  await game.until(() => spins() > first, { within: 30, every: 0 });
  await game.frames(3);
  assert.equal(await game.tappable("Stop"), false);
  // From the landing: the wins' one pass over 1.5 s and the pause of 0.5 s settle the game; the next follows 0.3 s on.
  await game.untilVisible("Reveal7", { within: 30 });
  await game.until(async () => !(await game.visible("DancerStage")), { within: 10 });
  await game.until(async () => (await game.text("WinReadout/Won/Win")) !== "0.000", { within: 10, every: 0 });
  const landed = game.time;
  let labelled = false;
  const timeline = [];
  while (spins() === first + 1 && game.time - landed < 10) {
    for (const row of [0, 1, 2]) labelled ||= await game.visible(`LinePays${row}`);
    const now = `${await game.visible("Spin")} ${await game.visible("Stop")}`;
    if (timeline.at(-1)?.[1] !== now) timeline.push([Number((game.time - landed).toFixed(2)), now]);
    await game.step(1 / 60);
  }
  assert.equal(labelled, false, "no line amounts in free games");
  assert.deepEqual(
    timeline.map(([, shown]) => shown),
    ["false false", "false true"],
    JSON.stringify(timeline),
  );
  near(timeline[1][0], 2, 0.1);
  await game.rest({ within: 200 });
});

test("details: in free games a lost game leaves the total on the meter, a won one counts up from it", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const meter = () => game.text("WinReadout/Won/Win");
  const wins = [0.5, 0, 0.25];
  let answer = 0;
  game.server.fault("SPIN", {
    edit: ({ payload, features }) => {
      const win = wins[answer++];
      payload.currentWinning = win;
      payload.lineWins = win > 0 ? [{ lineIndex: 0, positions: [0, 1, 2], win }] : [];
      features.freeGame.totalRoundWin = wins.slice(0, answer).reduce((a, b) => a + b, 0);
    },
    times: 3,
  });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = spins();
  await game.tap("FreeGamesStart");
  const seen = [];
  while (spins() < first + 4 && game.time < 400) {
    const now = await meter();
    if (now !== seen.at(-1)) seen.push(now);
    await game.step(0.02);
  }
  assert.ok(!seen.slice(seen.indexOf("0.500")).some((text) => Number(text) < 0.5), `${seen}`);
  assert.equal(seen.at(-1), "0.750");
  await game.rest({ within: 200 });
});

test("details: each drum reveal opens with its film, the second of a run too", async (t) => {
  const game = await open(t);
  await swipeWheel(game, "drum on");
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = spins();
  game.server.force({
    wilds: [
      [1, 2],
      [0, 3],
    ],
  });
  game.server.force({
    wilds: [
      [1, 2],
      [0, 3],
      [2, 4],
    ],
  });
  await game.tap("FreeGamesStart");
  let films = 0;
  let shown = false;
  while (spins() < first + 3 && game.time < 300) {
    const now = await game.visible("FeatureVideo/Video1");
    if (now && !shown) films++;
    shown = now;
    await game.step(0.05);
  }
  assert.equal(films, 2);
  await game.rest({ within: 200 });
});

test("details: free games from a wheel whose outcome has no count show a blank for it, and go on by the server's count", async (t) => {
  const game = await open(t);
  await spin(game, "drum on", ({ features }) => delete features.wheelBonus.result.count);
  await game.untilVisible("SwipeArea", { within: 15 });
  await game.drag("SwipeArea", { y: 200 });
  await game.until(async () => (await game.text("FreeSpinCount")) === " ", { within: 8 });
  await game.untilTappable("FreeGamesStart", { within: 15 });
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const first = spins();
  await game.tap("FreeGamesStart");
  await game.untilVisible("FeatureVideo/Video0", { within: 2 });
  await game.untilHidden("FeatureVideo", { within: 5, every: 0 });
  near(await game.timeUntil(() => spins() > first, { within: 3, every: 0 }), 0.5, 0.1);
  await game.until(async () => !(await game.visible("FreeBackground")), { within: 300 });
  assert.equal(spins() - first, 8, "the free games the server counts");
  await game.rest({ within: 100 });
  await game.checkBalance();
});
