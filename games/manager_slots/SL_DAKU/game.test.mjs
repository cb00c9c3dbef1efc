import { checkMalformedSizes, checkNoPortraitLayout } from "../../../kit/slot_client/player.mjs";
import {
  endlessAutoSpinScenario,
  isLinked,
  linkScenarios,
  serverBalanceScenario,
  lossBalanceScenario,
  lowBalanceScenario,
  near,
  noGuideScenario,
  noticeScenario,
  open,
  played,
  spin,
  stopGaps,
  untilPlayed,
} from "../../../kit/slot_manager/scenarios.mjs";
import { assert, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { apart, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { iceSwans } from "./art.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";

const shoot = (t, game, name) => game.screenshot(t.shot(`daku-${name}.png`));

test("the request leaves before the reels move, the balance counts down 0.5 s, and the reels keep their pace", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], ["100.000", "2"]);
  await spin(game, "small win");
  await game.frames(2);
  assert.ok(
    game.log.some(({ text }) =>
      text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}'),
    ),
  );
  await game.step(0.25);
  const midway = Number(await game.balanceText());
  assert.ok(midway < 100 && midway > 98, `${midway}`);
  await game.step(0.3);
  assert.equal(await game.balanceText(), "98.000");
  const [first, second] = await stopGaps(game, 3);
  near(first, 0.55, 0.08);
  // The last reel lands as the others do, or after the 1.6 s glow of a tease, which comes by chance.
  assert.ok(Math.abs(second - 0.55) < 0.08 || Math.abs(second - 1.6) < 0.08, `${second}`);
  await game.rest();
  assert.equal(await game.balanceText(), "108.000");
  assert.equal(await game.text("TotalWinPlate/Value"), "10.000");
  // The paytable's three sevens at this bet are what their one line just paid.
  assert.equal((await game.node("Symbol3Text")).text, "10");
  assert.equal(await game.visible("LineContainer/Line0"), true);
  assert.equal(await game.visible("WinPopup"), false);
  await shoot(t, game, "small-win");
  await game.checkBalance();
});

test("a third reel holding the gold coin is held; in turbo the reels stop faster, and the stop button still stands", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "gold spin coins");
  await game.untilVisible("ThirdColAnticipation", { within: 5 });
  // Its 24 frames play once, each 24 / 24 / 15 s, and the reel lands as they end.
  await game.step(0.7);
  near((await game.node("ThirdColAnticipation")).frame, 10, 1);
  await shoot(t, game, "anticipation");
  near(await untilPlayed(game, "reelStop"), 0.9, 0.1);
  await game.rest({ within: 40 });
  await game.tap("NormalSpeed");
  await spin(game, "loss");
  const [first, second] = await stopGaps(game, 3);
  assert.ok(first < 0.3 && second < 0.8, `${first}, ${second}`);
  await game.rest();
  await spin(game, "loss");
  await game.untilTappable("Stop", { within: 2 });
  await game.tap("Stop");
  const gaps = await stopGaps(game, 3);
  assert.ok(
    gaps.every((gap) => gap < 0.2),
    `${gaps}`,
  );
  await game.rest();
  await game.checkBalance();
});

test("the tiers start at 10, 15 and 20 times the total bet, count 3 s, and close after 5 s", async (t) => {
  const game = await open(t, "SL_DAKU");
  for (const [outcome, title, amount] of [
    ["big win", "Big Win", "5.000"],
    ["huge win", "Huge Win", "7.500"],
    ["mega win", "Mega Win", "10.000"],
  ]) {
    await spin(game, outcome);
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await game.text("WinPopup/Plate/Title"), title);
    await game.step(3.1);
    assert.equal(await game.text("WinPopup/Plate/Amount"), amount);
    if (outcome === "mega win") await shoot(t, game, "mega-win");
    near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 1.9, 0.15);
    await game.rest();
  }
  await game.checkBalance();
});

test("the bet clicks as it is shown at the start and at each step, and auto play cannot be switched on during a spin", async (t) => {
  const game = await open(t, "SL_DAKU");
  const heard = () => [played(game, "uiButton"), played(game, "maxBet")];
  assert.deepEqual(heard(), [1, 0], "the first bet shown");
  const first = await game.text("Bet/Value");
  await game.tap("BetMinus");
  await game.frames(1);
  const top = await game.text("Bet/Value");
  await game.tap("BetPlus");
  await game.frames(1);
  assert.deepEqual([top !== first, await game.text("Bet/Value"), heard()], [true, first, [3, 0]]);
  await spin(game, "small win");
  await game.frames(2);
  assert.equal(await game.tappable("AutoSpin"), false);
  await game.rest();
  assert.deepEqual([await game.tappable("AutoSpin"), await game.visible("AutoStop")], [true, false]);
  await game.checkBalance();
});

test("the big-win popup opens and closes with the button's sound; its close that stays due after a skip sounds 5 s after the opening", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "big win");
  const clicks = played(game, "uiButton");
  await game.untilVisible("WinPopup", { within: 10 });
  const opened = game.time;
  assert.equal(played(game, "uiButton") - clicks, 1);
  await game.step(1);
  await game.tap("WinPopup/SkipWin_Button");
  await game.frames(2);
  assert.deepEqual([await game.visible("WinPopup"), played(game, "uiButton") - clicks], [false, 2]);
  await game.until(() => played(game, "uiButton") - clicks === 3, { within: 6, every: 1 / 60 });
  near(game.time - opened, 5, 0.04);
  await game.rest();
  await game.step(5);
  assert.equal(played(game, "uiButton") - clicks, 3);
  await game.checkBalance();
});

test("a big win after a skipped one keeps its own 5 s and counts to its end", async (t) => {
  const game = await open(t, "SL_DAKU");
  const popup = async () => [await game.visible("WinPopup"), await game.text("WinPopup/Plate/Amount")];
  await spin(game, "big win");
  await game.untilTappable("WinPopup/SkipWin_Button", { within: 10 });
  await game.tap("WinPopup/SkipWin_Button");
  await game.rest();
  // The skipped popup's close is still due when the next one opens, and closes nothing.
  await spin(game, "huge win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(3.1);
  assert.deepEqual(await popup(), [true, "7.500"]);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 1.9, 0.15);
  await game.rest();
  await game.checkBalance();
});

test("the gold spin: two turns, on to the stopper, the award 6 s later, then the carousel with its award", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "gold spin with the carousel");
  await game.untilVisible("GoldenWheelPanel", { within: 15 });
  await game.step(0.5);
  await shoot(t, game, "golden-wheel");
  await game.untilVisible("GoldWinPanel", { within: 10 });
  assert.equal(await game.text("GoldWinPanel/Value"), "3x");
  const angle = (((await game.node("GoldenWheel")).rotation % 360) + 360) % 360;
  // Segment 4 lies 120 degrees round; stopped at the pointer its centre is within a few degrees of the top.
  const offTop = Math.min(Math.abs(angle - 120), 360 - Math.abs(angle - 120));
  assert.ok(offTop < 16, `${angle}`);
  await game.untilVisible("CarouselPanel", { within: 6 });
  await shoot(t, game, "carousel");
  await game.tap("CarouselPanel/CarouselSide/SpinButton");
  await game.step(1);
  assert.equal(await game.text("CarouselPanel/CarouselSide/Info/Win"), "7.500");
  await game.untilVisible("AwardPopup", { within: 20 });
  await game.untilHidden("CarouselPanel", { within: 5 });
  await game.rest();
  await game.checkBalance();
});

test("a second gold spin turns the wheel on from where the first left it, and stops on its segment again", async (t) => {
  const game = await open(t, "SL_DAKU");
  const angle = async () => (((await game.node("GoldenWheel")).rotation % 360) + 360) % 360;
  for (let round = 0; round < 2; round++) {
    await spin(game, "gold spin coins");
    await game.untilVisible("GoldenWheelPanel", { within: 15 });
    // It rests for 2 s and then turns at some 370 degrees a second: a few degrees a frame, never a leap.
    let before = await angle();
    let leap = 0;
    for (let frame = 0; frame < 150; frame++) {
      await game.frames(1);
      const now = await angle();
      const turned = Math.abs(now - before);
      leap = Math.max(leap, Math.min(turned, 360 - turned));
      before = now;
    }
    assert.ok(leap < 15, `the wheel leapt ${leap} degrees in a frame in gold spin ${round + 1}`);
    await game.untilVisible("GoldWinPanel", { within: 10 });
    // Segment 3 lies 90 degrees round.
    const offTop = Math.abs((await angle()) - 90);
    assert.ok(Math.min(offTop, 360 - offTop) < 16, `${await angle()}`);
    await game.rest({ within: 30 });
  }
  await game.checkBalance();
});

test("the golden wheel names each segment's value with an x, and a coin segment pays its coins at a tenth of the bet", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "gold spin coins");
  await game.untilVisible("GoldenWheelPanel", { within: 15 });
  const labels = [];
  for (let segment = 0; segment < 12; segment++) labels.push(await game.text(`GoldenWheel/Segment${segment}/Value`));
  assert.deepEqual(labels, ["2x", "50x", "5x", "100x", "3x", "20x", "10x", "250x", "4x", "40x", "25x", "500x"]);
  // Segment 3 holds 100 coins: a tenth of the bet each, 5 at a bet of 0.5.
  await game.untilVisible("GoldWinPanel", { within: 10 });
  assert.equal(await game.text("GoldWinPanel/Value"), "5");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("a carousel announced beside a gold spin plays alone, and a bonus round opens no tier whatever its win", async (t) => {
  const game = await open(t, "SL_DAKU");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      Object.assign(payload.goldSpinBonus, { isTriggered: true, wheelStopIndex: 3, awardType: "coins" });
      payload.totalWin = 100;
    },
    times: 1,
  });
  await spin(game, "prize carousel");
  const seen = { gold: false, tier: false };
  const watch = async () => {
    seen.gold ||= await game.visible("GoldenWheelPanel");
    seen.tier ||= await game.visible("WinPopup");
  };
  await game.until(async () => (await watch(), game.visible("CarouselPanel")), { within: 15 });
  await game.tap("CarouselPanel/CarouselSide/SpinButton");
  await game.until(async () => (await watch(), !(await game.visible("CarouselPanel"))), { within: 30 });
  await game.until(async () => (await watch(), game.tappable("Spin")), { within: 10 });
  assert.deepEqual(seen, { gold: false, tier: false });
  await game.checkBalance();
});

test("the coin panel shows ten coins a bet, and OK takes the marked bet", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.tap("CoinBtn");
  assert.equal(await game.text("CoinPanel/Plate/TotalValue"), "5");
  await game.tap("CoinPanel/Plate/GridParent/Bet3");
  assert.equal(await game.text("CoinPanel/Plate/TotalValue"), "50");
  await shoot(t, game, "coin-panel");
  await game.tap("CoinPanel/Plate/OkBtn");
  await game.frames(2);
  assert.equal(await game.text("Bet/Value"), "5");
  assert.equal(await game.text("JackpotPlate/Value"), "5000");
});

test("the coin panel's title, bets, total and buttons stand within the plate's inner rim in every window", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.tap("CoinBtn");
  // The plate's picture, 400 by 200, is stretched over the plate; the inside of its inner rim runs 17 in from each
  // side, rounded 27.
  const withinRim = (plate, { x, y, width, height }) => {
    const sx = plate.width / 400;
    const sy = plate.height / 200;
    const [left, top] = [plate.x + 17 * sx, plate.y + 17 * sy];
    const [right, bottom] = [plate.x + plate.width - 17 * sx, plate.y + plate.height - 17 * sy];
    const [rx, ry] = [27 * sx, 27 * sy];
    const inRim = (px, py) => {
      if (px < left || px > right || py < top || py > bottom) return false;
      const dx = Math.max(left + rx - px, px - (right - rx), 0) / rx;
      const dy = Math.max(top + ry - py, py - (bottom - ry), 0) / ry;
      return dx * dx + dy * dy <= 1;
    };
    return [x, x + width].every((px) => [y, y + height].every((py) => inRim(px, py)));
  };
  const held = [
    "Title",
    "TotalCaption",
    "TotalValue",
    "OkBtn",
    "ExitCoinbtn",
    ...[0, 1, 2, 3, 4].map((i) => `GridParent/Bet${i}`),
  ];
  const onRim = [];
  // An upright window shows the same panel turned a quarter, whose boxes are measured in the window's own axes.
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)].filter(([w, h]) => w >= h)) {
    await game.resize(width, height);
    await game.step(0.5);
    const plate = (await game.node("CoinPanel/Plate")).box;
    for (const name of held)
      if (!withinRim(plate, (await game.node(`CoinPanel/Plate/${name}`)).box))
        onRim.push(`${name} in ${width}x${height}`);
  }
  assert.deepEqual(onRim, []);
  assert.deepEqual(await game.overflows(), []);
});

test("in auto play the carousel starts itself after 2 s, and stops just past its segment's angle", async (t) => {
  const game = await open(t, "SL_DAKU");
  game.server.force("prize carousel");
  await game.tap("AutoSpin");
  await game.untilVisible("CarouselPanel", { within: 15 });
  assert.equal(await game.visible("CarouselPanel/CarouselSide/SpinButton"), false);
  assert.equal(await game.text("CarouselPanel/Carousel/Segment3/Value"), "x10");
  const still = (await game.node("CarouselPanel/Carousel/Rotator")).rotation;
  await game.step(1.9);
  assert.equal((await game.node("CarouselPanel/Carousel/Rotator")).rotation, still);
  await game.step(0.3);
  assert.notEqual((await game.node("CarouselPanel/Carousel/Rotator")).rotation, still);
  await game.untilVisible("AwardPopup", { within: 20 });
  await game.step(0.3);
  const angle = (((await game.node("CarouselPanel/Carousel/Rotator")).rotation % 360) + 360) % 360;
  // Segment 3 is under the pointer at 90 degrees; the wheel settles a tenth of a segment past it.
  near(angle, 87, 0.5);
  assert.equal(await game.text("CarouselPanel/AwardPopup/Amount"), "5.000");
  await game.untilHidden("CarouselPanel", { within: 5 });
  await game.tap("AutoStop");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the stop button lands every reel in 0.1 s with no hold; a later init changes nothing on screen", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "gold spin coins");
  await game.untilTappable("Stop", { within: 5 });
  await game.step(0.7);
  await game.tap("Stop");
  const [first, second] = await stopGaps(game, 3);
  assert.ok(first < 0.2 && second < 0.2, `${first}, ${second}`);
  assert.equal(await game.visible("ThirdColAnticipation"), false);
  await game.rest({ within: 40 });

  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [7, 8], lines: [[1, 1, 1]] },
    player: { balance: 7 },
  });
  await game.frames(2);
  assert.equal(await game.text("Bet/Value"), "0.5");
  // The next bet step draws from the bets that the later init gave.
  await game.tap("BetPlus");
  assert.equal(await game.text("Bet/Value"), "8");
});

test("the bet and what it pays read as they are, with every decimal they have", async (t) => {
  // The first bet and every other one, each with a fourth decimal.
  const bets = (init) => (init.gameData.bets = init.gameData.bets.map((bet, index) => (index === 0 ? 0.0625 : 0.0125)));
  const game = await open(t, "SL_DAKU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: bets })),
  });
  const shown = async () => [
    await game.text("Bet/Value"),
    await game.text("JackpotPlate/Value"),
    (await game.node("Symbol4Text")).text,
  ];
  assert.deepEqual(await shown(), ["0.0625", "62.5", "0.1875"]);
  await game.tap("CoinBtn");
  assert.equal(await game.text("CoinPanel/Plate/GridParent/Bet1"), "0.0125");
  await game.tap("CoinPanel/Plate/GridParent/Bet1");
  await game.tap("CoinPanel/Plate/OkBtn");
  await game.frames(2);
  assert.deepEqual(await shown(), ["0.0125", "12.5", "0.0375"]);
  await spin(game, "prize carousel");
  await game.untilVisible("CarouselPanel", { within: 15 });
  assert.equal(await game.text("CarouselPanel/CarouselSide/Info/Bet"), "0.0125");
});

test("each winning symbol plays its own frames, the faster the more it has; the next spin stops them", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "small win");
  await game.rest();
  const won = [];
  for (const cell of ["00", "01", "02", "10", "11", "12", "20", "21", "22"])
    if (await game.visible(`Wins/Win${cell}`)) won.push(`Wins/Win${cell}`);
  assert.equal(won.length, 3);
  for (const selector of won) assert.equal((await game.node(selector)).sprite, "symbol/3");
  // Twenty frames at a speed of ten: each shows for 20 / 24 / 10 s.
  const frame = async () => (await game.node(won[0])).frame;
  await game.until(async () => (await frame()) === 2, { within: 2 });
  await game.step(0.5);
  assert.equal(await frame(), 8);
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.visible(won[0]), false);
  await game.rest();
});

test("the music slider levels the music, the sound slider the buttons, the reels and the wins", async (t) => {
  const game = await open(t, "SL_DAKU");
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.equal((await game.node("SoundPanel/Music")).value, 1);
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.step(0.1);
  assert.equal(await heard("music"), 0);
  await game.tapThrough("SoundPanel/Close", "SettingsClose");
  await spin(game, "small win");
  await game.until(async () => (await heard("reelSpinning")) > 0, { within: 2 });
  await game.rest();
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Effects", { x: -400 });
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.tapThrough("SoundPanel/Close", "SettingsClose");
  await spin(game, "small win");
  await game.until(async () => (await heard("reelSpinning")) !== undefined, { within: 2 });
  assert.equal(await heard("reelSpinning"), 0);
  assert.ok((await heard("music")) > 0);
  await game.until(async () => (await heard("smallWin")) !== undefined, { within: 10 });
  assert.equal(await heard("smallWin"), 0);
  await game.rest();
});

test("a level below a tenth silences its sounds, one of a tenth or more is heard at that level", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  const levels = [];
  for (const x of [-130, -115, -110, -100]) {
    await game.drag("SoundPanel/Music", { x });
    await game.step(0.1);
    const { value } = await game.node("SoundPanel/Music");
    const music = (await game.playing()).find(({ clip }) => clip === "music")?.volume;
    levels.push(value);
    if (value < 0.1) assert.equal(music, 0, `a level of ${value}`);
    else assert.ok(music > 0, `a level of ${value} is heard`);
  }
  assert.ok(levels.some((value) => value < 0.1) && levels.some((value) => value >= 0.1), String(levels));
});

test("in auto play no stop button stands, and the reels keep their pace; the counter ends the run", async (t) => {
  const game = await open(t, "SL_DAKU");
  for (let spin = 0; spin < 3; spin++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => game.server.requests.length === 1, { within: 3 });
  await game.step(0.3);
  assert.equal(await game.visible("Stop"), false);
  const [first] = await stopGaps(game, 3);
  near(first, 0.55, 0.08);
  await game.tap("AutoStop");
  await game.rest({ within: 20 });
  assert.ok(game.server.requests.length <= 3);
});

test("a refused spin gives the controls back at once, a refused auto spin 1 s after its popup", async (t) => {
  const game = await open(t, "SL_DAKU");
  // A round's end leaves the controls usable whatever balance it brings.
  game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.player.balance = 0.2) });
  await game.tap("Spin");
  await game.rest();
  const asked = game.server.requests.length;
  const ready = async () => {
    const controls = await Promise.all(["Spin", "AutoSpin", "BetPlus", "BetMinus"].map((name) => game.nodes(name)));
    return controls.every((nodes) => nodes.some((node) => node.interactable));
  };
  for (const [control, wait] of [
    ["Spin", 0],
    ["AutoSpin", 1],
  ]) {
    await game.tap(control);
    near(await game.timeUntil(() => game.visible("LowBalancePopup")), 0, 0.05);
    near(await game.timeUntil(ready, { within: 3 }), wait, 0.1);
    assert.equal(await game.visible("AutoStop"), false);
    await game.tap("LowBalancePopup/Ok");
  }
  assert.equal(game.server.requests.length, asked);
});

lowBalanceScenario("SL_DAKU", { short: 0.2, wait: 0, afterRound: true });
noticeScenario("SL_DAKU", {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "[ERROR] Socket error: broken"],
  farewell: "[SOCKET] Background timeout — closing connection",
  away: (game) => game.member("UIManager", "OnFocusChanged", "0"),
  balance: [],
});
linkScenarios("SL_DAKU", {
  jackpots: false,
  topBet: "10",
  misses: [3, 15],
  exitUserCloses: true,
  hearsAnotherDevice: false,
  betWrap: false,
  latency: false,
});

test("in landscape the carousel and its plate stand side by side, clear of the plates and the coin button it dims", async (t) => {
  const game = await open(t, "SL_DAKU");
  for (const [width, height] of [
    [1280, 720],
    [1024, 768],
    [1560, 720],
  ]) {
    await game.resize(width, height);
    await game.step(1);
    await spin(game, "prize carousel");
    await game.untilVisible("CarouselPanel", { within: 15 });
    const box = async (selector) => [selector, (await game.node(selector)).box];
    const carousel = await Promise.all(["Carousel/Lights", "CarouselSide/Info", "CarouselSide/SpinButton"].map(box));
    const dimmed = await Promise.all(["JackpotPlate", "TotalWinPlate", "CoinBtn"].map(box));
    for (const [[name, one], ...rest] of carousel.map((_, index) => carousel.slice(index)))
      for (const [other, under] of [...rest, ...dimmed])
        assert.ok(
          apart(one, under),
          `${width}x${height}: ${name} ${JSON.stringify(one)} over ${other} ${JSON.stringify(under)}`,
        );
    await game.rest();
  }
});

test("a bet button that steps past the balance opens the low-balance popup; the coin panel's OK does not", async (t) => {
  const game = await open(t, "SL_DAKU", { before: (server) => (server.balance = 3) });
  const shown = async () => [await game.text("Bet/Value"), await game.visible("LowBalancePopup")];
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  assert.deepEqual(await shown(), ["2", false]);
  await game.tap("BetPlus");
  assert.deepEqual(await shown(), ["5", true]);
  await game.tap("LowBalancePopup/Ok");
  await game.tap("BetMinus");
  assert.deepEqual(await shown(), ["2", false]);
  await game.tapThrough("CoinBtn", "CoinPanel/Plate/GridParent/Bet4", "CoinPanel/Plate/OkBtn");
  await game.frames(2);
  assert.deepEqual(await shown(), ["10", false]);
});

test("a balance short of the bet at the start, at a bet step or pushed holds the spin and auto spin until one covers it", async (t) => {
  const game = await open(t, "SL_DAKU", { before: (server) => (server.balance = 0.2) });
  const usable = async () => [(await game.node("Spin")).interactable, (await game.node("AutoSpin")).interactable];
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), true, "at the start");
  await game.tap("LowBalancePopup/Ok");
  assert.deepEqual(await usable(), [false, false]);
  game.server.syncBalance(3);
  await game.frames(2);
  assert.deepEqual(await usable(), [true, true], "a push that covers the bet");
  for (const bet of ["1", "2", "5"]) {
    await game.tap("BetPlus");
    await game.frames(2);
    assert.equal(await game.text("Bet/Value"), bet);
  }
  assert.deepEqual(
    [await game.visible("LowBalancePopup"), ...(await usable())],
    [true, false, false],
    "a step past it",
  );
  await game.tap("LowBalancePopup/Ok");
  await game.tap("BetMinus");
  await game.frames(2);
  assert.deepEqual(await usable(), [true, true], "a step back under it");
});

test("the coin panel's CLOSE leaves the bet as it was, whatever coin was marked", async (t) => {
  const game = await open(t, "SL_DAKU");
  const bet = await game.text("Bet/Value");
  await game.tap("CoinBtn");
  await game.tap("CoinPanel/Plate/GridParent/Bet3");
  await game.tap("CoinPanel/Plate/ExitCoinbtn");
  await game.frames(2);
  assert.equal(await game.visible("CoinPanel"), false);
  assert.equal(await game.text("Bet/Value"), bet);
  await game.play("loss");
  await game.checkBalance();
});

test("a winning line that the pay-line table lacks is told and left out, its symbols still; the others show", async (t) => {
  const game = await open(t, "SL_DAKU");
  // Of the two lines won, the top row's names a line past the table's five.
  const edit = ({ payload }) => (payload.winningLines.find((line) => line.lineIndex === 1).lineIndex = 7);
  game.server.fault("SPIN", { edit, times: 1 });
  const told = game.log.length;
  await game.play("huge win");
  const moving = [];
  for (const row of [0, 1, 2])
    for (const reel of [0, 1, 2]) if (await game.visible(`Wins/Win${row}${reel}`)) moving.push(`${row}${reel}`);
  assert.deepEqual(moving, ["20", "21", "22"]);
  const [lines] = await game.tree("LineContainer");
  assert.deepEqual(
    lines.children.map(({ name }) => name),
    ["Line2"],
  );
  const warned = game.log.slice(told).filter(({ text }) => text.startsWith("Invalid"));
  assert.deepEqual(
    warned.map(({ text }) => text),
    ["Invalid payline index: 7"],
  );
  await game.checkBalance();
});

test("a tapped symbol opens no card, for there is none", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.play("small win");
  await game.tap("Reel0/Cell0");
  await game.step(0.2);
  await assert.rejects(game.node("SymbolInfoCard"));
});

test("the link is set up, and closed on the way out, in the game's own words", async (t) => {
  const game = await open(t, "SL_DAKU");
  const texts = () => game.log.map(({ text }) => text);
  const setup = texts().indexOf("Setup socket manager");
  assert.ok(setup >= 0 && texts()[setup + 1] === "NameSpace used:playground", texts().join("\n"));
  await game.tapThrough("SettingsOpen", "SettingsPanel/gameQuitButton", "QuitPopup/Yes");
  await game.frames(1);
  const closing = texts().indexOf("Closing Socket");
  assert.ok(closing >= 0 && texts()[closing + 1] === "Waiting for socket to close");
  assert.ok(!texts().includes("Socket Closed"));
  near(await game.timeUntil(() => texts().includes("Socket Closed")), 0.5);
  await game.untilLeft();
});

endlessAutoSpinScenario("SL_DAKU");
noGuideScenario("SL_DAKU");
serverBalanceScenario("SL_DAKU", { win: "small win", showsServer: true });
lossBalanceScenario("SL_DAKU", { leavesStake: false });

test("in a wide window the ice swans stand whole beside the reels, under nothing, the right one clear of the spin button", async (t) => {
  const game = await open(t, "SL_DAKU");
  const windows = [LANDSCAPE, [1920, 1080], ODD_WINDOWS["wide phone"]];
  for (const { x, y } of iceSwans)
    await checkLandscapeSpotClear(game, { x, y: y - 18, size: 150 }, windows, { piece: `ice swan at ${x}` });
});

test("auto spin asks again 2 s after a winning round and 1.2 s after a losing one", async (t) => {
  const game = await open(t, "SL_DAKU");
  for (const outcome of ["small win", "loss", "loss"]) game.server.force(outcome);
  await game.tap("AutoSpin");
  for (const [round, pause] of [
    [2, 2],
    [3, 1.2],
  ]) {
    await game.until(() => game.server.requests.length >= round, { within: 20, every: 1 / 60 });
    const landed = game.sounds.filter(({ clip }) => clip === "reelStop").at(-1).time;
    near(game.time - landed, pause, 0.05);
  }
  await game.tap("AutoStop");
  await game.rest({ within: 20 });
});

test("a balance pushed below the bet during a spin opens the low-balance popup at once", async (t) => {
  const game = await open(t, "SL_DAKU");
  await spin(game, "loss");
  await game.step(0.3);
  game.server.syncBalance(0.2);
  await game.frames(2);
  assert.deepEqual([await game.visible("LowBalancePopup"), await game.balanceText()], [true, "0.200"]);
  await game.tap("LowBalancePopup/Ok");
  await game.rest();
});

test("the design is turned in a tall window, and no portrait controls or backdrop are built", async (t) => {
  const game = await open(t, "SL_DAKU");
  await checkNoPortraitLayout(game, { backdrop: false });
});

describe("the focus, the carousel, a later init, the coin panel and a small win at their edges", () => {
  test("the window's focus alone leaves the link be; the host's word closes it at 60 s away, not at 59", async (t) => {
    const game = await open(t, "SL_DAKU");
    const standing = async () => [isLinked(game), await game.visible("DisconnectPopup")];
    await game.focus(false);
    await game.step(70);
    await game.focus(true);
    await game.step(1);
    assert.deepEqual(await standing(), [true, false], "70 s out of the window's focus");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(59);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(2);
    assert.deepEqual(await standing(), [true, false], "59 s away by the host's word");
    await game.member("UIManager", "OnFocusChanged", "0");
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.25 }), 60, 1.1);
    assert.equal(isLinked(game), false);
  });

  test("a carousel that stops on a segment of 0 plays no win sound, and its popup opens a second sooner", async (t) => {
    const opened = [];
    for (const zero of [false, true]) {
      const game = await open(t, "SL_DAKU", {
        before: (server) => {
          server.balance = 100;
          if (zero) server.fault("game:init", { edit: (init) => (init.features.prizeCarousel.wheelValues[3] = 0) });
        },
      });
      await spin(game, "prize carousel");
      await game.untilVisible("CarouselPanel", { within: 20 });
      await game.tap("CarouselPanel/SpinButton");
      const mark = game.sounds.length;
      const took = await game.timeUntil(() => game.visible("AwardPopup"), { within: 30, every: 1 / 60 });
      opened.push({ took, sounded: game.sounds.slice(mark).some(({ clip }) => clip === "smallWin") });
      await game.rest();
    }
    assert.deepEqual(
      opened.map(({ sounded }) => sounded),
      [true, false],
    );
    near(opened[0].took - opened[1].took, 1, 0.04);
  });

  test("a later init shows nothing, and the next bet change fills the rules from it", async (t) => {
    const game = await open(t, "SL_DAKU");
    const positions = async () => {
      await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
      await game.step(0.5);
      const text = (await game.node("RulesPanel/WinText")).text;
      await game.tap("RulesPanel/Back");
      await game.step(0.5);
      return text.match(/^No of Positions = (\d+) /)?.[1];
    };
    assert.equal(await positions(), "15");
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.totalLines = 2;
    game.server.push("game:init", JSON.stringify(init));
    await game.step(0.5);
    assert.equal(await positions(), "15", "the later init alone");
    await game.tap("BetPlus");
    assert.equal(await positions(), "6", "after a bet change");
  });

  test("the rules turn round their two pages with the button's sound, back from the first to the last, and open on the first", async (t) => {
    const game = await open(t, "SL_DAKU");
    const page = async () => {
      const [first, second] = [
        await game.visible("RulesPanel/Symbol1Text"),
        await game.visible("RulesPanel/AnyComboText"),
      ];
      return first && !second ? 1 : second && !first ? 2 : 0;
    };
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal(await page(), 1);
    const clicks = played(game, "uiButton");
    const seen = [];
    for (const arrow of ["PrevPage", "PrevPage", "NextPage"]) {
      await game.tap(`RulesPanel/${arrow}`);
      await game.step(0.1);
      seen.push(await page());
    }
    assert.deepEqual([seen, played(game, "uiButton") - clicks], [[2, 1, 2], 3]);
    await game.tap("RulesPanel/Back");
    await game.step(0.5);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal(await page(), 1);
  });

  test("a coin hovered shows its total, and the pointer gone the marked coin's again", async (t) => {
    const game = await open(t, "SL_DAKU");
    await game.tap("CoinBtn");
    await game.step(0.5);
    const total = () => game.text("CoinPanel/TotalValue");
    const marked = await total();
    await game.hover("GridParent/Bet3");
    assert.equal(await total(), "50", "ten coins of 5");
    await game.hover("CoinPanel/OkBtn");
    assert.equal(await total(), marked);
  });

  test("a win under ten bets plays the small-win sound and pulses the total to 1.3 in a second and back", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "small win");
    await game.until(() => played(game, "smallWin") > 0, { within: 10, every: 1 / 60 });
    const scales = [];
    for (let sample = 0; sample < 3; sample++) {
      scales.push(Math.round((await game.node("TotalWinPlate/Value")).scale.x * 100) / 100);
      await game.step(1);
    }
    assert.deepEqual(scales, [1, 1.3, 1]);
    assert.equal(played(game, "bigWin"), 0);
    await game.rest();
  });
});

describe("the link, the popups, the carousel and the buttons' clicks, at their rules' edges", () => {
  const playingNow = async (game) => (await game.playing()).map(({ clip }) => clip);

  test("a silent server is doubted at the third missed pong, 4 s after the first, and given up at the fifteenth, 28 s after it", async (t) => {
    const game = await open(t, "SL_DAKU");
    game.server.fault("game:ping", { silence: true });
    const missed = (n) => game.log.some(({ text }) => text === `⚠️ Pong missed #${n}/15`);
    await game.until(() => missed(1), { within: 10, every: 1 / 60 });
    const first = game.time;
    await game.untilVisible("ReconnectPopup", { within: 10, every: 1 / 60 });
    const doubt = game.time - first;
    assert.ok(missed(3) && !missed(4));
    await game.untilVisible("DisconnectPopup", { within: 60, every: 1 / 60 });
    const lost = game.time - first;
    const pings = game.server.received("ping").length;
    await game.step(6);
    near(doubt, 4, 0.05);
    near(lost, 28, 0.05);
    assert.ok(missed(15) && !missed(16));
    assert.equal(game.server.received("ping").length, pings, "no ping after the loss");
  });

  test("a word that the player has left closes the link and keeps the game where it is", async (t) => {
    const game = await open(t, "SL_DAKU");
    game.server.push("result", { id: "ExitUser" });
    await game.frames(3);
    const told = game.log.some(({ text }) => text === "Dispose my Socket");
    const shown = await game.visible("DisconnectPopup");
    await game.step(2);
    assert.ok(told);
    assert.equal(await game.isInGame(), true);
  });

  test("the quit question opened and closed over a lost link leaves the disconnection popup standing", async (t) => {
    const game = await open(t, "SL_DAKU");
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.back();
    await game.step(0.5);
    const opened = [await game.visible("QuitPopup"), await game.visible("DisconnectPopup")];
    await game.back();
    await game.step(0.5);
    const closed = [await game.visible("QuitPopup"), await game.visible("DisconnectPopup")];
    assert.deepEqual(opened, [true, true]);
    assert.deepEqual(closed, [false, true]);
  });

  test("a link lost while the game closes opens no popup", async (t) => {
    const game = await open(t, "SL_DAKU");
    await game.tapThrough("SettingsOpen", "SettingsPanel/gameQuitButton", "QuitPopup/Yes");
    game.server.drop();
    let seen = false;
    for (let frame = 0; frame < 40; frame++) {
      if (await game.isInGame()) seen ||= await game.visible("DisconnectPopup");
      await game.frames(1);
    }
    assert.equal(seen, false);
    await game.untilLeft();
  });

  test("the carousel turns once in 2 s, then at half the speed, under the bonus music, and the game's music comes back once it has gone", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "prize carousel");
    await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 15 });
    const music = await playingNow(game);
    const angle = async () => (await game.node("CarouselPanel/Rotator")).rotation;
    await game.tap("CarouselPanel/CarouselSide/SpinButton");
    const a0 = await angle();
    await game.step(1);
    const a1 = await angle();
    await game.step(1.5);
    const a2 = await angle();
    await game.step(1);
    const a3 = await angle();
    near(a1 - a0, -180, 8);
    near(a3 - a2, -90, 8);
    await game.untilHidden("CarouselPanel", { within: 30 });
    await game.frames(2);
    const after = await playingNow(game);
    assert.ok(music.includes("bonusMusic") && !music.includes("music"));
    assert.ok(after.includes("music") && !after.includes("bonusMusic"));
    await game.rest();
  });

  test("the carousel's award springs in past its size and closes 1.3 s after it opened", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "prize carousel");
    await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 15 });
    await game.tap("CarouselPanel/CarouselSide/SpinButton");
    await game.untilVisible("AwardPopup", { within: 30, every: 1 / 60 });
    const opened = game.time;
    const scales = [];
    while (await game.visible("AwardPopup")) {
      scales.push((await game.node("AwardPopup")).scale.x);
      await game.frames(1);
    }
    const shut = game.time - opened;
    near(shut, 1.3, 0.04);
    assert.ok(Math.max(...scales) > 1.02);
    await game.rest();
  });

  test("spin and auto spin play the spin button's click, stop and the speed button the plain one, and the auto-spin stop none", async (t) => {
    const game = await open(t, "SL_DAKU");
    const mark = () => game.sounds.length;
    const since = (from) => game.sounds.slice(from).map(({ clip }) => clip);
    let from = mark();
    game.server.fault("SPIN", { delay: 300, times: 1 });
    await spin(game, "loss");
    await game.frames(1);
    const spinClick = since(from);
    await game.untilTappable("Stop", { within: 3, every: 1 / 60 });
    from = mark();
    await game.tap("Stop");
    await game.frames(1);
    const stopClick = since(from);
    await game.rest();
    from = mark();
    await game.tap("NormalSpeed");
    await game.frames(1);
    const turboClick = since(from);
    from = mark();
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.frames(1);
    const autoClick = since(from);
    from = mark();
    await game.tap("AutoStop");
    await game.frames(1);
    const autoStopClick = since(from);
    await game.rest();
    assert.deepEqual(
      [spinClick, stopClick, turboClick, autoClick, autoStopClick].map((clips) =>
        clips.filter((clip) => /utton|turbo/.test(clip)),
      ),
      [["spinButton"], ["uiButton"], ["uiButton"], ["spinButton"], []],
    );
  });
});

describe("a second look: the rules, a skipped win's close, the link's words, the focus, the gold award and the sizes", () => {
  test("the close still due after a skip shuts the rules or the coin panel opened since, 5 s after the win popup opened", async (t) => {
    const game = await open(t, "SL_DAKU");
    for (const [opening, panel] of [
      [["SettingsOpen", "SettingsPanel/Rules"], "RulesPanel"],
      [["CoinBtn"], "CoinPanel"],
    ]) {
      await spin(game, "big win");
      await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
      const opened = game.time;
      await game.step(0.5);
      await game.tap("WinPopup/SkipWin_Button");
      await game.untilTappable(opening[0], { within: 3 });
      await game.tapThrough(...opening);
      await game.step(0.5);
      assert.equal(await game.visible(panel), true, panel);
      await game.until(async () => !(await game.visible(panel)), { within: 6, every: 1 / 60 });
      near(game.time - opened, 5, 0.04);
      await game.rest();
      // Closed so, it opens again as ever, and the controls are free.
      assert.equal(await game.tappable("Spin"), true, panel);
      await game.tapThrough(...opening);
      await game.step(0.5);
      assert.equal(await game.visible(panel), true, `${panel} again`);
      await game.tap(panel === "RulesPanel" ? "RulesPanel/Back" : "CoinPanel/ExitCoinbtn");
      await game.step(0.5);
    }
  });

  test("the any-three lines read the server's pays as they are, at any bet", async (t) => {
    const game = await open(t, "SL_DAKU");
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    const texts = [];
    for (const name of ["AnyComboText", "SevenComboText", "BarComboText"])
      texts.push((await game.node(`RulesPanel/${name}`)).text);
    assert.deepEqual(texts, ["Any 3x 2", "Any 3x 5", "Any 3x 3"]);
  });

  test("each symbol's pay goes out as a whole number; the rules show it times the bet, and a line of three pays that", async (t) => {
    let symbols;
    const game = await open(t, "SL_DAKU", {
      before: (server) => server.fault("game:init", { edit: (init) => (symbols = init.uiData.paylines.symbols) }),
    });
    const fractions = symbols.filter(({ payout }) => !Number.isInteger(payout));
    assert.deepEqual(fractions, []);
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    const pays = symbols.filter(({ id }) => id >= 1 && id <= 11);
    for (const { id, payout } of pays)
      assert.equal((await game.node(`Symbol${id}Text`)).text, String(2 * payout), `${id}`);
    // Three frost sevens on the middle line, at a bet of 2.
    game.server.force({
      grid: [
        [0, 5, 0],
        [8, 8, 8],
        [0, 0, 5],
      ],
    });
    await game.tap("Spin");
    await game.rest();
    assert.equal(await game.text("TotalWinPlate/Value"), `${(await game.node("Symbol8Text")).text}.000`);
  });

  test("a position off the reels, off its reel or of one number is told, and the line's other cells still move", async (t) => {
    const game = await open(t, "SL_DAKU");
    game.server.fault("SPIN", {
      edit: ({ payload }) => payload.winningLines[0].positions.push([3, 0], [1], [0, 5]),
      times: 1,
    });
    const told = game.log.length;
    await game.play("small win");
    const warned = game.log
      .slice(told)
      .filter(({ text }) => /^Invalid/.test(text))
      .map(({ text }) => text);
    assert.deepEqual(warned, ["Invalid reel index: 3", "Invalid position data", "Invalid row index: 5"]);
    const moving = [];
    for (const row of [0, 1, 2])
      for (const reel of [0, 1, 2]) if (await game.visible(`Wins/Win${row}${reel}`)) moving.push(`${row}${reel}`);
    assert.deepEqual(moving, ["10", "11", "12"]);
  });

  test("the total win reads 0.000 from the next spin's start", async (t) => {
    const game = await open(t, "SL_DAKU");
    await game.play("small win");
    assert.equal(await game.text("TotalWinPlate/Value"), "2.500");
    game.server.fault("SPIN", { delay: 500, times: 1 });
    await spin(game, "loss");
    await game.frames(2);
    assert.equal(await game.text("TotalWinPlate/Value"), "0.000");
    await game.rest();
  });

  test("the server's alerts, errors and another device's word are only logged", async (t) => {
    const game = await open(t, "SL_DAKU");
    game.server.push("alert", "low funds");
    game.server.push("internalError", "oops");
    game.server.push("AnotherDevice", "elsewhere");
    await game.frames(3);
    const texts = game.log.map(({ text }) => text);
    for (const line of [
      "Socket Alert!: low funds",
      "Socket Error!: oops",
      "Received Device Error with data: elsewhere",
    ])
      assert.ok(texts.includes(line), line);
    assert.deepEqual(
      [await game.visible("DisconnectPopup"), isLinked(game), await game.tappable("Spin")],
      [false, true, true],
    );
  });

  test("a pong again closes the reconnection popup at the next ping", async (t) => {
    const game = await open(t, "SL_DAKU");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 1 / 60 });
    lift();
    const closed = await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), {
      within: 8,
      every: 1 / 60,
    });
    assert.ok(closed <= 4.1, `${closed}`);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("out of focus every sound is muted; back, the music levelled off stays off", async (t) => {
    const game = await open(t, "SL_DAKU");
    const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.2);
    assert.equal(await heard("music"), 0);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.2);
    assert.ok((await heard("music")) > 0);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    await game.drag("SoundPanel/Music", { x: -400 });
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.2);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.2);
    assert.equal(await heard("music"), 0);
  });

  test("the gold award stands 3 s and goes with the wheel; a carousel symbol on the last reel is held too, and the carousel shows the bet", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "gold spin coins");
    await game.untilVisible("GoldWinPanel", { within: 15, every: 1 / 60 });
    const shown = await game.timeUntil(async () => !(await game.visible("GoldWinPanel")), { within: 5, every: 1 / 60 });
    near(shown, 3, 0.04);
    assert.equal(await game.visible("GoldenWheelPanel"), false);
    await game.rest({ within: 30 });
    await spin(game, "prize carousel");
    await game.untilVisible("ThirdColAnticipation", { within: 5 });
    await game.untilVisible("CarouselPanel", { within: 15 });
    assert.equal(await game.text("CarouselPanel/CarouselSide/Info/Bet"), "0.5");
  });

  test("two sizes within 0.2 s apply only the second; a size of three numbers is refused", async (t) => {
    const game = await open(t, "SL_DAKU");
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.5);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920,3");
    await game.step(0.5);
    const lines = game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange]"))
      .map(({ text }) => text);
    assert.equal(lines.filter((text) => /Layout 1080x1920/.test(text)).length, 0);
    assert.equal(lines.filter((text) => /Layout 1920x1080/.test(text)).length, 1);
  });
});

test("a second hand-off with an empty namespace keeps the playground, one of blanks takes the server's root", async (t) => {
  const game = await open(t, "SL_DAKU");
  for (const [nameSpace, connect, used] of [
    ["", "connect /playground", ["NameSpace used:playground"]],
    ["   ", "connect /", []],
  ]) {
    const from = game.log.length;
    await game.handOffAgain({ nameSpace });
    await game.step(1);
    const names = game.server.record.filter(({ name }) => String(name).startsWith("connect")).map(({ name }) => name);
    const told = game.log.slice(from).map(({ text }) => text);
    assert.equal(names.at(-1), connect, JSON.stringify(nameSpace));
    assert.ok(told[0].endsWith(`, NameSpace: ${nameSpace}`), told[0]);
    assert.deepEqual(
      told.filter((text) => text.startsWith("NameSpace used:")),
      used,
    );
    assert.equal(await game.tappable("Spin"), true);
  }
});

test("a later init's golden wheel values leave the labels that the first gold spin wrote", async (t) => {
  const game = await open(t, "SL_DAKU");
  const labels = async () => {
    const shown = [];
    for (let segment = 0; segment < 12; segment++) shown.push(await game.text(`GoldenWheel/Segment${segment}/Value`));
    return shown;
  };
  await spin(game, "gold spin coins");
  await game.untilVisible("GoldenWheelPanel", { within: 15 });
  const first = await labels();
  await game.rest({ within: 30 });
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.features.goldSpin.multiplierValues = init.features.goldSpin.multiplierValues.map((value) => value * 7);
  init.features.goldSpin.wheelValues = init.features.goldSpin.wheelValues.map((value) => value * 7);
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  await spin(game, "gold spin coins");
  await game.untilVisible("GoldenWheelPanel", { within: 15 });
  assert.deepEqual(await labels(), first);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

describe("a fresh look: the carousel's lights, the gold row, the wheel's words, the rules, the coin and the pulse", () => {
  test("the carousel's lights blink at once and every 0.25 s, go dark at the stop and are back once it closes", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "prize carousel");
    await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 15 });
    const lights = () => game.visible("CarouselPanel/Carousel/Lights");
    const before = await lights();
    await game.tap("CarouselPanel/CarouselSide/SpinButton");
    const seen = [];
    for (let sample = 0; sample < 4; sample++) {
      await game.step(0.125);
      seen.push(await lights());
      await game.step(0.125);
    }
    assert.deepEqual(seen, [!before, before, !before, before]);
    await game.untilVisible("AwardPopup", { within: 20 });
    assert.equal(await lights(), false);
    await game.untilHidden("CarouselPanel", { within: 5 });
    await spin(game, "prize carousel");
    await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 15 });
    assert.equal(await lights(), true);
  });

  test("the carousel after a gold spin shows the gold award's text; the next carousel shows no gold row", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "gold spin with the carousel");
    await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 30 });
    assert.equal(await game.text("CarouselPanel/CarouselSide/Info/Gold"), "3x");
    await game.tap("CarouselPanel/CarouselSide/SpinButton");
    await game.untilHidden("CarouselPanel", { within: 30 });
    await game.rest();
    await spin(game, "prize carousel");
    await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 15 });
    assert.equal(await game.visible("CarouselPanel/CarouselSide/Info/Gold"), false);
    assert.equal(await game.visible("CarouselPanel/CarouselSide/Info/GoldCaption"), false);
  });

  test("the golden wheel tells its target's collider 2.2 s into its stop, 4.2 s after it shows, then waits for the hit", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "gold spin with the carousel");
    await game.untilVisible("GoldenWheelPanel", { within: 15, every: 1 / 60 });
    const shown = game.time;
    const told = game.log.length;
    await game.until(() => game.log.slice(told).some(({ text }) => text.startsWith("Collider enabled")), {
      within: 8,
      every: 1 / 60,
    });
    near(game.time - shown, 4.2, 0.05);
    const lines = game.log.slice(told).map(({ text }) => text);
    assert.ok(lines.includes("Collider enabled ONLY for index 4"), lines.join("\n"));
    await game.frames(2);
    assert.ok(game.log.slice(told).some(({ text }) => text === "Waiting for target collider hit..."));
    await game.rest({ within: 40 });
  });

  test("the rules' positions read word for word, at three positions a line", async (t) => {
    const game = await open(t, "SL_DAKU");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal(
      (await game.node("RulesPanel/WinText")).text,
      "No of Positions = 15 \nWinnings are calculated based on bet per line \nBet per line = Total bet / No of Positions ",
    );
  });

  test("a base coin value of 2 doubles the bet shown, the jackpot and the count-down of the balance", async (t) => {
    const game = await open(t, "SL_DAKU", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.features.baseCoinValue = 2) });
      },
    });
    assert.equal(await game.text("Bet/Value"), "1");
    assert.equal(await game.text("JackpotPlate/Value"), "1000");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(0.6);
    assert.equal(await game.balanceText(), "99.000");
    await game.rest();
  });

  test("the coin panel's total keeps at most two decimals, hovered or marked", async (t) => {
    const bets = (init) => (init.gameData.bets = [0.0625, 0.0125, 1]);
    const game = await open(t, "SL_DAKU", {
      before: (server) => ((server.balance = 100), server.fault("game:init", { edit: bets })),
    });
    await game.tap("CoinBtn");
    assert.equal(await game.text("CoinPanel/Plate/TotalValue"), "0.63");
    await game.hover("CoinPanel/Plate/GridParent/Bet1");
    assert.equal(await game.text("CoinPanel/Plate/TotalValue"), "0.13");
  });

  test("a big win's total pulses only once its popup has closed, to 1.3 a second later", async (t) => {
    const game = await open(t, "SL_DAKU");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    assert.equal((await game.node("TotalWinPlate/Value")).scale.x, 1);
    await game.untilHidden("WinPopup", { within: 6, every: 1 / 60 });
    await game.step(1);
    near((await game.node("TotalWinPlate/Value")).scale.x, 1.3, 0.03);
    await game.rest();
  });

  test("in turbo the reels stop at halved times: 0.1375 s and 0.06875 s apart", async (t) => {
    const game = await open(t, "SL_DAKU");
    await game.tap("NormalSpeed");
    await spin(game, "small win");
    const [first, second] = await stopGaps(game, 3);
    near(first, 0.1375, 0.03);
    assert.ok(Math.abs(second - 0.069) < 0.03 || second > 0.5, `${second}`);
    await game.rest();
  });
});

test("a result cell that is no number keeps the symbol it showed, and plays no frames", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.play("small win");
  // The second row of the first reel: a 3 after this round, a 2 in the next one's answer.
  const before = (await game.node("Reel0/Symbol1")).sprite;
  assert.equal(before, "symbol/3");
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.reels[0][1] = "seven") });
  await spin(game, "big win");
  await game.untilVisible("Wins/Win11", { within: 10 });
  assert.equal((await game.node("Reel0/Symbol1")).sprite, before);
  assert.deepEqual([await game.visible("Wins/Win10"), (await game.node("Reel1/Symbol1")).sprite], [false, "symbol/2"]);
  await game.rest();
});

test("a carousel stopped on the segment at 0 degrees settles a tenth of a segment before it, at 357", async (t) => {
  const game = await open(t, "SL_DAKU");
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.features.prizeCarousel.wheelStopIndex = 0) });
  await spin(game, "prize carousel");
  await game.untilTappable("CarouselPanel/CarouselSide/SpinButton", { within: 15 });
  await game.tap("CarouselPanel/CarouselSide/SpinButton");
  await game.untilVisible("AwardPopup", { within: 30, every: 1 / 60 });
  await game.step(0.3);
  const angle = (((await game.node("CarouselPanel/Carousel/Rotator")).rotation % 360) + 360) % 360;
  near(angle, 357, 0.5);
  await game.rest({ within: 30 });
});

test("a focus report other than 1 counts as away", async (t) => {
  const game = await open(t, "SL_DAKU");
  await game.member("UIManager", "OnFocusChanged", "true");
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.25 }), 60, 1.1);
  assert.equal(isLinked(game), false);
});

test("a slider moved while the window's focus is away is heard at once, and kept as the focus comes back", async (t) => {
  const game = await open(t, "SL_DAKU");
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.focus(false);
  await game.step(0.2);
  assert.equal(await heard("music"), 0);
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.step(0.2);
  await game.drag("SoundPanel/Music", { x: 200 });
  await game.step(0.2);
  assert.ok((await heard("music")) > 0, "the music raised away");
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.2);
  assert.equal(await heard("music"), 0, "the music levelled off away, back");
});

test("a size from the platform that is not two whole numbers above 0 is warned of and changes nothing", async (t) =>
  checkMalformedSizes(await open(t, "SL_DAKU"), { empty: "warned", wait: 0.2 }));
