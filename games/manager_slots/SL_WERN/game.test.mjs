import {
  endlessAutoSpinScenario,
  stopThroughAutoSpinScenario,
  stopThroughManualSpinScenario,
  soundSwitchScenario,
  lastPayload,
  isLinked,
  linkScenarios,
  countedWinScenario,
  lossBalanceScenario,
  near,
  noGuideScenario,
  noticeScenario,
  open,
  played,
  spin,
  spins,
  stopGaps,
  untilPlayed,
} from "../../../kit/slot_manager/scenarios.mjs";
import { winReadout, checkNoPortraitLayout } from "../../../kit/slot_client/player.mjs";
import { checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { describe } from "node:test";
import { assert, LANDSCAPE, PORTRAIT, test } from "../../../tests/support/game.mjs";

const shots = process.env.WERN_SHOTS;
const shoot = async (game, name) => shots && (await game.screenshot(`${shots}/${name}.png`));
const rotation = async (game, selector) => (((await game.node(selector)).rotation % 360) + 360) % 360;

test("a line win: debited at once, asked for after the third reel starts, counted 1.5 s, held 2.5 s, then line by line", async (t) => {
  const game = await open(t, "SL_WERN");
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], ["100.00", "5"]);
  assert.deepEqual(await winReadout(game), [true, "0.00", false], "no win reads 0.00, with no wish in its place");
  await spin(game, "six times the bet");
  await game.frames(1);
  assert.equal(await game.balanceText(), "95.00");
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.3, 0.05);
  assert.ok(game.log.some(({ text }) => text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":0}}')));
  near(await untilPlayed(game, "BigWin"), 1.5, 0.45);
  await game.step(0.2);
  assert.deepEqual(
    [await game.visible("MainWinPopup/BlackBG"), await game.visible("MainWinPopup/WinImage")],
    [true, false],
  );
  await shoot(game, "win-popup");
  near(await game.timeUntil(async () => (await game.balanceText()) === "125.00"), 1.3, 0.15);
  near(await game.timeUntil(async () => !(await game.visible("MainWinPopup"))), 1.4, 0.15);
  near(await game.timeUntil(() => game.visible("WinLines/Line0")), 0.1, 0.05);
  // The box of the line's amount grows in over 0.7 s as it fades in over 1 s.
  await game.step(0.35);
  const box = await game.node("LineAmount1");
  near(box.scale.x, 0.5, 0.06);
  near(box.alpha, 0.35, 0.06);
  await game.step(0.4);
  await shoot(game, "line");
  assert.equal(await game.text("LineAmount1/Amount"), "5.00");
  const drawn = async (line) => Math.round((await game.node(`WinLines/Line${line}`)).alpha * 255);
  assert.equal(await drawn(0), 255, "a line is drawn whole while its turn lasts");
  near(await game.timeUntil(() => game.visible("WinLines/Line1")), 1.5 - 0.75);
  await game.step(0.7);
  assert.deepEqual([await drawn(0), await drawn(1), await game.text("LineAmount0/Amount")], [150, 255, "25.00"]);

  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual([await drawn(0), await drawn(1)], [150, 150], "the stopped loop leaves its lines drawn faintly");
  assert.deepEqual(await winReadout(game), [true, "0.00", false]);
  await game.rest();
  assert.equal(await game.balanceText(), "120.00", "a loss leaves the debited balance shown");
  await game.checkBalance();
});

test("the tier picture follows the win against the total bet, and a tap cuts the popup short", async (t) => {
  const game = await open(t, "SL_WERN");
  await game.play("big win");
  await spin(game, "mega win");
  await game.untilVisible("MainWinPopup", { within: 10 });
  await game.step(0.3);
  assert.equal((await game.node("MainWinPopup/WinImage")).sprite, "mega-win");
  await game.tap("MainWinPopup/WinBigText/SkipButton");
  await game.frames(2);
  assert.equal(await game.text("MainWinPopup/WinBigText/Amount"), "200.00");
  near(await game.timeUntil(async () => !(await game.visible("MainWinPopup"))), 1.5, 0.1);
  await game.rest();

  await game.play("mixed sevens");
  assert.equal(played(game, "normalWin"), 1);
  await game.checkBalance();
});

test("two coins light the reels red for 1.3 s before the last lands, which puts them out unless it starts a whirl", async (t) => {
  const game = await open(t, "SL_WERN");
  const redness = async () => (await game.node("RedSlotBg1")).alpha;
  await spin(game, "two coins");
  const [first, second] = await stopGaps(game, 3);
  assert.ok(first < 0.5 && second > 1.3, `${first}, ${second}`);
  await game.frames(1);
  assert.equal(await redness(), 0);
  await game.rest();

  await spin(game, "coin whirl");
  await game.untilVisible("BlackBG", { within: 10 });
  assert.equal(await redness(), 1);
  await game.untilVisible("WheelStartPanel", { within: 5 });
  await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
  await game.untilVisible("MainBonusWinPopup", { within: 60 });
  await game.untilHidden("MainBonusWinPopup", { within: 10 });
  await game.frames(1);
  assert.equal(await redness(), 0);
});

test("the red glow and the coins before a whirl make no sound of their own, nor does the start panel's OK", async (t) => {
  const game = await open(t, "SL_WERN");
  const heard = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  const start = game.sounds.length;
  await spin(game, "coin whirl");
  await game.until(() => played(game, "bonusHit") > 0, { within: 10, every: 1 / 60 });
  assert.deepEqual(heard(start), ["uiButton", "reelSpinning", "reelStop", "reelStop", "reelStop", "bonusHit"]);
  await game.untilVisible("WheelStartPanel", { within: 10 });
  const before = game.sounds.length;
  await game.tap("WheelStartPanel/Ok");
  await game.frames(2);
  assert.deepEqual(heard(before), []);
});

test("the whirl's black comes up and clears at an even pace, 0.7 s each way", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "coin whirl");
  await game.until(() => played(game, "bonusHit") > 0, { within: 10, every: 0 });
  const hit = game.time;
  const alphaAt = async (seconds) => {
    await game.step(hit + seconds - game.time);
    const [black] = (await game.nodes("BlackBG")).filter(({ visible }) => visible);
    return parseInt(black.color.slice(7), 16) / 255;
  };
  for (const [seconds, alpha] of [
    [0.175, 0.25],
    [0.35, 0.5],
    [0.525, 0.75],
    [1.3 + 0.35, 0.5],
  ])
    near(await alphaAt(seconds), alpha, 0.05);
});

test("the coin whirl: black, the start panel, a 19.5 s turn to the slice, the award panel, then the counted award", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "coin whirl with a line");
  await game.untilVisible("BlackBG", { within: 10 });
  const coin = (await game.node("Reel0/Symbol0")).frame;
  assert.ok(coin > 0, `the coins play their frames before the whirl: ${coin}`);
  near(await game.timeUntil(() => game.visible("BonusWheelAnimation")), 0.3, 0.05);
  assert.equal((await game.node("BonusWheelAnimation")).animation, "wheel_right");
  near(await game.timeUntil(() => game.visible("BonusPanel")), 0.4, 0.05);
  near(await game.timeUntil(async () => !(await game.visible("BonusWheelAnimation"))), 1.1, 0.05);
  await game.untilVisible("WheelStartPanel", { within: 5 });
  await shoot(game, "start-panel");
  assert.equal(await game.visible("SingleWheelInfo"), true);
  await game.tap("WheelStartPanel/Ok");
  await game.tap("SpinControls/Start");
  await game.step(10);
  await shoot(game, "turning");
  // The rim's lights run one bulb a frame, each of the 20 frames 20 / 24 / 7 s.
  const lit = (await game.node("OuterBorder")).frame;
  await game.step((5.5 * 20) / 24 / 7);
  near(((await game.node("OuterBorder")).frame - lit + 20) % 20, 5.5, 0.5);
  // Past the 14 s of the main phase, the wheel still slows down towards its slice.
  await game.step(15.5 - 10 - (5.5 * 20) / 24 / 7);
  const slowing = await rotation(game, "SingleBonusWheel");
  await game.step(0.5);
  assert.ok(Math.abs((await rotation(game, "SingleBonusWheel")) - slowing) > 1, "the wheel turns on after 15.5 s");
  near(await game.timeUntil(() => game.visible("BlackWheelOverlay"), { within: 15 }), 19.5 - 16, 0.1);
  near(await rotation(game, "SingleBonusWheel"), 63, 0.5);
  // Stopped, the rims and the pointer blink, each of their two frames 2 / 24 / 0.3 s.
  await game.step(0.05);
  const blink = await Promise.all(["OuterBorder", "ArrowObject"].map(async (part) => (await game.node(part)).frame));
  await game.step(2 / 24 / 0.3);
  assert.deepEqual(
    await Promise.all(["OuterBorder", "ArrowObject"].map(async (part) => (await game.node(part)).frame)),
    blink.map((frame) => 1 - frame),
  );
  assert.ok(!game.log.some(({ text }) => text.includes("'time' must be greater than 'looptime'")));
  await game.untilVisible("WheelEndPanel", { within: 5 });
  await game.step(4.5);
  await shoot(game, "award-panel");
  assert.deepEqual(
    await Promise.all(["WheelWin", "LineMultiplier", "TotalWin"].map((row) => game.text(`${row}/Value`))),
    ["50.00", "0.50", "25.00"],
  );
  await game.untilVisible("MainBonusWinPopup", { within: 10 });
  await game.step(2);
  await shoot(game, "bonus-popup");
  assert.equal((await game.node("MainBonusWinPopup/WinImage")).sprite, "big-win");
  assert.ok((await game.nodes("CoinFountain/Coin")).length >= 12);
  await game.untilVisible("MainWinPopup", { within: 10 });
  await game.step(0.5);
  const counting = Number((await game.node("WinReadout/Won/Win")).text);
  assert.ok(counting > 0 && counting < 5, `the line's win counts up from 0 past the award: ${counting}`);
  await game.step(1.2);
  assert.equal(await game.text("MainWinPopup/WinBigText/Amount"), "5.00", "the popup counts the line's win alone");
  await game.rest();
  assert.equal(await game.balanceText(), "125.00", "the award and the line both count");
  assert.equal((await game.node("WinReadout/Won/Win")).text, "5.00", "the line's win, after the award's");
  await game.checkBalance();
});

test("the spin press that sets a wheel turning makes no click, the wheel waits for it and turns under the spin button", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "coin whirl");
  await game.untilVisible("WheelStartPanel", { within: 15 });
  await game.tap("WheelStartPanel/Ok");
  await game.step(1);
  assert.equal(await rotation(game, "SingleBonusWheel"), 0, "the wheel turned before the press");
  const clicks = played(game, "uiButton");
  await game.tap("SpinControls/Start");
  await game.frames(2);
  assert.equal(played(game, "uiButton"), clicks);
  await game.step(0.5);
  assert.notEqual(await rotation(game, "SingleBonusWheel"), 0, "the press set the wheel turning");
  // The wheel turns under the spin button, which cannot be pressed; back on the reels the stop button stands.
  assert.deepEqual(
    [await game.visible("Spin"), await game.tappable("Spin"), await game.visible("Stop")],
    [true, false, false],
  );
  await game.untilVisible("MainBonusWinPopup", { within: 40 });
  assert.deepEqual(
    [await game.visible("Spin"), await game.visible("Stop"), await game.tappable("Stop")],
    [false, true, false],
  );
  await game.rest();
});

test("in auto spin too the whirl shows the spin button in the stop button's place, and the run goes on after it", async (t) => {
  const game = await open(t, "SL_WERN");
  const buttons = async () => [await game.visible("Spin"), await game.tappable("Spin"), await game.visible("Stop")];
  game.server.force("coin whirl");
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("BonusPanel", { within: 15 });
  await game.frames(1);
  assert.deepEqual(await buttons(), [true, false, false], "as the wheel comes in");
  await game.untilVisible("WheelStartPanel", { within: 5 });
  await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
  await game.step(1);
  assert.deepEqual(await buttons(), [true, false, false], "as the wheel turns");
  await game.untilVisible("MainBonusWinPopup", { within: 40 });
  assert.deepEqual(await buttons(), [false, false, true], "back on the reels");
  await game.until(() => spins(game) >= 2, { within: 20 });
  await game.tap("Stop");
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();
});

test("a link lost for good while a whirl waits for its press leaves the server's balance, award and all, behind the popup", async (t) => {
  const game = await open(t, "SL_WERN");
  // Lost as the whirl comes in, before its start panel stands, and lost while the panel waits.
  for (const [when, until] of [
    ["as the whirl comes in", () => game.untilVisible("BlackBG", { within: 10 })],
    ["at the start panel", () => game.untilVisible("WheelStartPanel", { within: 15 })],
  ]) {
    const spins = game.server.requests.length;
    await spin(game, "coin whirl");
    await game.until(() => game.server.requests.length > spins);
    await until();
    assert.equal(await game.balanceText(), "95.00", when);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.step(30);
    assert.deepEqual(
      [await game.visible("DisconnectPopup"), await game.balanceText()],
      [true, game.server.balance.toFixed(2)],
      when,
    );
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
    game.server.balance = 100;
    await game.enter();
  }
});

test("a window turned at each step of the whirl shows the same whirl, buttons and figures, turned with it", async (t) => {
  const game = await open(t, "SL_WERN");
  const seen = async () => ({
    views: [await game.visible("BonusPanel"), await game.visible("Board")],
    buttons: [await game.visible("Spin"), await game.tappable("Spin"), await game.tappable("SpinControls/Start")],
    figures: [await game.balanceText(), await game.text("Bet/Value"), (await game.node("WinReadout/Won/Win")).text],
    panels: [await game.visible("WheelStartPanel"), await game.visible("WheelEndPanel")],
  });
  let tall = false;
  // While the award counts, its figures go on counting through the turn.
  const turn = async (moment, { counting = false } = {}) => {
    const { figures, ...before } = await seen();
    tall = !tall;
    await game.resize(...(tall ? PORTRAIT : [1920, 1080]));
    // Once the design has turned, the platform's size applied after its wait.
    await game.step(0.5);
    const { figures: after, ...now } = await seen();
    assert.deepEqual(now, before, moment);
    if (!counting) assert.deepEqual(after, figures, moment);
  };
  await spin(game, "coin whirl with a line");
  await game.untilVisible("WheelStartPanel", { within: 15 });
  await turn("the start panel");
  await game.tap("WheelStartPanel/Ok");
  await turn("the wheel waiting for its press");
  await game.tap("SpinControls/Start");
  await game.step(11);
  await turn("the wheel turning, zoomed");
  await game.untilVisible("BlackWheelOverlay", { within: 15 });
  near(await rotation(game, "SingleBonusWheel"), 63, 0.5);
  await game.untilVisible("WheelEndPanel", { within: 5 });
  await game.step(4.3);
  await turn("the award panel");
  assert.deepEqual(
    await Promise.all(["WheelWin", "LineMultiplier", "TotalWin"].map((row) => game.text(`${row}/Value`))),
    ["50.00", "0.50", "25.00"],
  );
  await game.untilVisible("MainBonusWinPopup", { within: 10 });
  await turn("the award popup", { counting: true });
  await game.rest();
  await turn("the round's end");
  assert.equal(await game.balanceText(), "125.00");
  await game.checkBalance();
});

test("the zoomed wheel keeps its hub above the bar, in a window of the design's shape or one wider", async (t) => {
  const game = await open(t, "SL_WERN");
  const box = async (selector) => (await game.node(selector)).box;
  for (const shape of [[1920, 1080], LANDSCAPE]) {
    await game.resize(...shape);
    await game.step(1);
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    const resting = await box("ArrowObject");
    assert.ok(resting.y >= 0, `the pointer at rest in ${shape}: ${JSON.stringify(resting)}`);
    await game.tap("WheelStartPanel/Ok");
    await game.tap("SpinControls/Start");
    // The zoom is full from 12 s of the turn until the wheel settles.
    await game.step(12.5);
    assert.equal((await game.node("MainWheelParent")).scale.x, 1.7);
    const [face, pointer] = [await box("SingleBonusWheel/Face"), await box("ArrowObject")];
    assert.ok(pointer.y >= 0, `the zoomed pointer in ${shape}: ${JSON.stringify(pointer)}`);
    // The hub is the middle fifth of the disc.
    const hubBottom = face.y + face.height * 0.6;
    const bar = await box("Bar");
    assert.ok(hubBottom <= bar.y, `in ${shape} the hub to ${hubBottom} under the bar at ${bar.y}`);
    await game.rest();
  }
});

test("a star on the coin whirl leads to the grand whirl, whose slice doubles", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "star to the grand whirl");
  await game.untilVisible("WheelStartPanel", { within: 10 });
  await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
  await game.untilVisible("PairedDialInfo", { within: 30 });
  assert.equal(await game.visible("WheelStartPanel"), true);
  // A wheel that waits for the player can be left, after a question.
  await game.tapThrough("SettingsOpen", "SettingsPanel/gameQuitButton");
  assert.equal(await game.visible("QuitPopup"), true);
  await game.tapThrough("QuitPopup/No", "SettingsClose");
  await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
  await game.step(15);
  await shoot(game, "grand");
  if (shots) {
    await game.resize(1080, 1920);
    await game.step(0.5);
    await shoot(game, "grand-portrait");
    await game.resize(1920, 1080);
  }
  await game.untilVisible("WheelEndPanel", { within: 20 });
  await game.step(5.4);
  assert.deepEqual(await Promise.all(["WheelWin", "TotalWin"].map((row) => game.text(`${row}/Value`))), [
    "300.00",
    "150.00",
  ]);
  await game.rest();
  await game.checkBalance();
});

test("the paytable opens on its first page with its mark alone, and its arrows turn it round with a click", async (t) => {
  const game = await open(t, "SL_WERN");
  const shown = async () => ({
    pages: [
      await game.visible("RulesPanel/text=LINE WINS AT THE CURRENT BET"),
      await game.visible("RulesPanel/text=COIN WHIRL"),
    ],
    marks: [await game.visible("RulesPanel/Dot0/Lit"), await game.visible("RulesPanel/Dot1/Lit")],
  });
  const turn = async (arrow) => {
    const mark = game.sounds.length;
    await game.tap(`RulesPanel/${arrow}`);
    await game.frames(1);
    return { ...(await shown()), heard: game.sounds.slice(mark).map(({ clip }) => clip) };
  };
  const first = { pages: [true, false], marks: [true, false] };
  const second = { pages: [false, true], marks: [false, true] };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), first);
  assert.deepEqual(await turn("NextPage"), { ...second, heard: ["uiButton"] });
  assert.deepEqual(await turn("NextPage"), { ...first, heard: ["uiButton"] });
  assert.deepEqual(await turn("PrevPage"), { ...second, heard: ["uiButton"] });
  await game.tap("RulesPanel/Back");
  await game.step(0.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), first);
});

test("the bet, the pays and the coin whirl's slices read as they are, with every decimal they have", async (t) => {
  const small = (init) => {
    init.gameData.bets = init.gameData.bets.map((bet) => bet / 400);
    init.features.coinWhirlBonus.wheelSlices[0] = 0.125;
  };
  const game = await open(t, "SL_WERN", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: small })),
  });
  assert.deepEqual(
    [
      await game.text("Bet/Value"),
      (await game.node("SevenText")).text,
      (await game.node("SingleBonusWheel/Slice0/Value")).text,
    ],
    ["0.0125", "Three sevens  0.01875", "0\n.\n1\n2\n5"],
  );
});

test("the grand wheel's values stand between its hub and its rim, in digits nearly as large as the coin whirl's", async (t) => {
  const game = await open(t, "SL_WERN");
  const coinWhirl = await game.node("SingleBonusWheel/Slice0/Value");
  const rim = (await game.node("DoubleBonusWheel/Face")).size.y / 2;
  const hub = (await game.node("DoubleBonusWheel/InnerWheeltext")).size.y / 2;
  for (let slice = 0; slice < 20; slice++) {
    const { position, size, fontSize, text } = await game.node(`DoubleBonusWheel/Slice${slice}/Value`);
    assert.ok(text.split("\n").length >= 3, text);
    assert.ok(position.y - size.y / 2 >= hub && position.y + size.y / 2 <= rim, `slice ${slice}: ${position.y}`);
    assert.ok(fontSize >= 0.8 * coinWhirl.fontSize, `slice ${slice}: ${fontSize}`);
  }
});

test("a balance short of the bet opens the low-balance popup after 1 s and leaves the controls ready", async (t) => {
  const game = await open(t, "SL_WERN");
  game.server.syncBalance(4);
  await game.frames(2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  near(await game.timeUntil(() => game.visible("LowBalancePopup")), 1, 0.05);
  assert.equal(game.server.requests.length, 0);
  await game.tap("LowBalancePopup/Ok");
  assert.ok(await game.tappable("Spin"));
});

test("auto spin runs until its button is pressed again, and the round under way plays out", async (t) => {
  const game = await open(t, "SL_WERN");
  for (let round = 0; round < 6; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(async () => spins(game) >= 3, { within: 30 });
  await game.tap("AutoSpin");
  await game.rest();
  assert.ok(spins(game) <= 4);
  assert.deepEqual([await game.tappable("Spin"), await game.balanceText()], [true, `${100 - 5 * spins(game)}.00`]);
});

test("a result with holes or nonsense still ends its round on the server's balance", async (t) => {
  const game = await open(t, "SL_WERN");
  for (const quirk of ["non-numeric cell", "out of range", "stop off the wheel", "no payload", "no player"]) {
    await game.play(quirk);
    await game.checkBalance();
  }
});

// The bet's wrap and the way out of every end of the link, as the template's games have them.
test("each line's symbols play their frames once, the wild's slower, and keep the last until the next spin", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "six times the bet");
  await game.untilVisible("WinLines/Line0", { within: 10 });
  const frame = async (cell) => (await game.node(cell)).frame;
  // Thirty-four frames at a speed of 37: each shows for 34 / 24 / 37 s, and the last stays.
  await game.step(0.05);
  const early = await frame("Reel0/Symbol1");
  assert.ok(early >= 0 && early <= 2, `${early}`);
  await game.step(0.5);
  near(await frame("Reel0/Symbol1"), 14, 1);
  await game.step(0.9);
  assert.equal(await frame("Reel0/Symbol1"), 33);
  await game.untilVisible("WinLines/Line1", { within: 1 });
  await game.step(0.3);
  assert.equal(await frame("Reel0/Symbol1"), 33);
  assert.ok((await frame("Reel2/Symbol0")) > 3);
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2, { within: 1 });
  await game.frames(1);
  assert.ok((await frame("Reel0/Symbol1")) <= 0, "the last frame is gone once the next spin asks");
  await game.rest();
});

test("a shown pay line is drawn over the reels and their frame, under the line's amount", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "six times the bet");
  await game.untilVisible("WinLines/Line0", { within: 10 });
  const [board] = await game.tree("Stage/Board");
  const drawn = board.children.map(({ name }) => name);
  const at = (name) => drawn.indexOf(name);
  assert.ok(at("Frame") < at("WinLines") && at("Reels") < at("WinLines") && at("WinLines") < at("Amounts"), `${drawn}`);
  await game.rest();
});

test("a line's amount stands in the box of its index, and every line past the ninth in the lowest", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, {
    grid: [
      [2, 5, 2],
      [6, 0, 4],
      [0, 2, 0],
    ],
  });
  await game.untilVisible("WinLines/Line9", { within: 10 });
  await game.step(0.7);
  assert.deepEqual(await Promise.all([0, 1, 2].map((box) => game.visible(`LineAmount${box}`))), [false, false, true]);
  assert.equal(await game.text("LineAmount2/Amount"), "25.00");
  await game.rest();
});

test("glints come and go over the backdrop, one every 0.1 s for 2 s each, until the link is lost", async (t) => {
  const game = await open(t, "SL_WERN");
  const shines = async () => (await game.nodes("Scenery/Shine")).length;
  await game.step(3);
  const lit = await shines();
  assert.ok(lit >= 17 && lit <= 22, `${lit}`);
  for (const { position } of await game.nodes("Scenery/Shine"))
    assert.ok(Math.abs(position.x) <= 960 && Math.abs(position.y) <= 540, JSON.stringify(position));
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 2 });
  await game.step(2.1);
  assert.equal(await shines(), 0);
});

test("the bet buttons grow a tenth under the pointer in 0.2 s, keep it through a press, and shrink as it leaves", async (t) => {
  const game = await open(t, "SL_WERN");
  const scale = async () => (await game.node("BetPlus")).scale.x;
  await game.hover("BetPlus");
  await game.step(0.1);
  const growing = await scale();
  assert.ok(growing > 1 && growing < 1.15, `${growing}`);
  await game.hover("BetMinus");
  await game.step(0.25);
  near(await scale(), 1, 0.001);
  await game.hover("BetPlus");
  await game.step(0.25);
  near(await scale(), 1.1, 0.001);
  await game.tap("BetPlus");
  await game.step(0.25);
  near(await scale(), 1.1, 0.001);
  assert.equal(await game.text("Bet/Value"), "10");
  await game.hover("BetMinus");
  await game.step(0.25);
  near(await scale(), 1, 0.001);
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  await game.hover("BetPlus");
  await game.step(0.25);
  near(await scale(), 1.1, 0.001);
});

test("of four bets, a step up from the last comes back to the first and a step down from the first goes to the last", async (t) => {
  const game = await open(t, "SL_WERN");
  game.server.push("game:init", { id: "initData", gameData: { bets: [1, 2, 3, 4], lines: [[1], [0]] } });
  await game.frames(2);
  const shown = [await game.text("Bet/Value")];
  for (const step of ["BetPlus", "BetPlus", "BetPlus", "BetPlus", "BetMinus"]) {
    await game.tap(step);
    shown.push(await game.text("Bet/Value"));
  }
  // The bet times the two lines.
  assert.deepEqual(shown, ["2", "4", "6", "8", "2", "8"]);
});

test("every sound of the game is on one source: a click cuts the reels' spinning, and the win's sound", async (t) => {
  const game = await open(t, "SL_WERN");
  const now = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip !== "music");
  const clickOver = async (sound) => {
    assert.deepEqual(await now(), [sound]);
    await game.tap("SettingsOpen");
    await game.frames(1);
    assert.deepEqual(await now(), ["uiButton"], `a click over ${sound}`);
  };
  await spin(game, "loss");
  await untilPlayed(game, "reelSpinning");
  await game.step(0.2);
  await clickOver("reelSpinning");
  await game.tap("SettingsBgClose");
  await game.rest();
  await spin(game, "six times the bet");
  await untilPlayed(game, "BigWin");
  await game.step(0.3);
  await clickOver("BigWin");
  await game.rest();
});

linkScenarios("SL_WERN", { jackpots: false, topBet: "100", topBetSound: "uiButton", latency: false });
noticeScenario("SL_WERN", {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "Socket Error Message: broken"],
  farewell: "[SOCKET] Background timeout - closing connection",
  balance: [],
});

test("a tap on the whirl's award popup shows the whole award at once and closes it 2 s later", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "coin whirl");
  await game.untilVisible("WheelStartPanel", { within: 15 });
  await game.tap("WheelStartPanel/Ok");
  await game.tap("SpinControls/Start");
  await game.untilVisible("MainBonusWinPopup", { within: 40 });
  await game.step(0.5);
  await game.tap("MainBonusWinPopup/WinBigText/SkipButton");
  await game.frames(2);
  assert.equal(await game.text("MainBonusWinPopup/WinBigText/Amount"), "25.00");
  near(await game.timeUntil(async () => !(await game.visible("MainBonusWinPopup"))), 2, 0.1);
  await game.rest();
  assert.equal(await game.balanceText(), "120.00");
  await game.checkBalance();
});

test("a coin's card tells what three of them start; a line symbol's, what three pay", async (t) => {
  const game = await open(t, "SL_WERN");
  await game.play("two coins");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "Three coins anywhere start the coin whirl.");
  await game.tap("Reel2/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "3  7.5", "fifteen times the bet per line");
  await game.tap("Reel1/Cell0");
  assert.equal(await game.visible("SymbolInfoCard"), false, "the blank between symbols has no card");
});

test("in auto spin a win's lines are shown one by one, 1.5 s each, before the next spin", async (t) => {
  const game = await open(t, "SL_WERN");
  game.server.force("six times the bet");
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("MainWinPopup", { within: 10 });
  await game.untilHidden("MainWinPopup", { within: 10 });
  const lines = lastPayload(game).winningLines.length;
  assert.ok(lines >= 1);
  const waited = await game.timeUntil(() => spins(game) >= 2, { within: 20 });
  assert.ok(waited >= 1.5 * lines - 0.1, `the next spin came ${waited} s after the popup, for ${lines} lines`);
  await game.tap("AutoSpin");
  await game.rest();
  await game.checkBalance();
});

endlessAutoSpinScenario("SL_WERN");
stopThroughAutoSpinScenario("SL_WERN", "one line");
stopThroughManualSpinScenario("SL_WERN", "six times the bet", { reels: 3 });
noGuideScenario("SL_WERN");
soundSwitchScenario("SL_WERN");

test("a large win's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "mega win");
  await game.untilVisible("MainWinPopup/WinBg", { within: 10 });
  await checkRaysWithinWindow(game, "MainWinPopup/WinBg");
});
countedWinScenario("SL_WERN", { win: "one line" });
lossBalanceScenario("SL_WERN", { leavesStake: true });

describe("the coin whirl's details", () => {
  test("the popup's tiers at their edges: 5 bets sound big unshaded, 10 shade without a picture, past 20 and at 30 huge", async (t) => {
    const game = await open(t, "SL_WERN");
    const shown = async () => [
      await game.visible("MainWinPopup/BlackBG"),
      await game.visible("MainWinPopup/WinBg"),
      (await game.visible("MainWinPopup/WinImage")) ? (await game.node("MainWinPopup/WinImage")).sprite : null,
    ];
    for (const [totalWin, clip, popup] of [
      [24.99, "normalWin", [false, false, null]],
      [25, "BigWin", [false, false, null]],
      [50, "BigWin", [true, true, null]],
      [50.01, "BigWin", [true, true, "big-win"]],
      [100.01, "BigWin", [true, true, "huge-win"]],
      [150, "BigWin", [true, true, "huge-win"]],
    ]) {
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.totalWin = totalWin), times: 1 });
      const heard = played(game, clip);
      await spin(game, "one line");
      await game.untilVisible("MainWinPopup", { within: 10 });
      await game.step(0.3);
      assert.deepEqual(await shown(), popup, `a win of ${totalWin}`);
      assert.equal(played(game, clip), heard + 1, `a win of ${totalWin}`);
      await game.step(1.5);
      assert.equal(await game.text("MainWinPopup/WinBigText/Amount"), totalWin.toFixed(2));
      await game.untilHidden("MainWinPopup", { within: 5 });
      await game.rest();
    }
  });

  test("two coins on one reel count once: no red before the last reel", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, {
      grid: [
        [7, 0, 4],
        [7, 5, 0],
        [6, 0, 6],
      ],
    });
    const [first, second] = await stopGaps(game, 3);
    assert.ok(first < 0.5 && second < 0.5, `${first}, ${second}`);
    assert.equal((await game.node("RedSlotBg1")).alpha, 0);
    await game.rest();
  });

  test("winning symbols grow 0.15 beyond their own size while the popup holds, and shrink back to it", async (t) => {
    const game = await open(t, "SL_WERN");
    const scale = async (reel, row) => (await game.node(`Reel${reel}/Symbol${row}`)).scale.x;
    // Double bars (0.87) across the middle, triple sevens (1) across the top.
    await spin(game, "six times the bet");
    await game.untilVisible("MainWinPopup", { within: 10 });
    await game.step(1);
    near(await scale(0, 1), 0.87 + 0.15, 0.005);
    near(await scale(2, 0), 1 + 0.15, 0.005);
    near(await scale(1, 2), 1, 0.005);
    await game.untilHidden("MainWinPopup", { within: 5 });
    await game.step(0.5);
    near(await scale(0, 1), 0.87, 0.005);
    near(await scale(2, 0), 1, 0.005);
    await game.rest();
  });

  test("a symbol on several winning lines grows 0.15 once, not once for each line", async (t) => {
    const game = await open(t, "SL_WERN");
    const scale = async (reel, row) => (await game.node(`Reel${reel}/Symbol${row}`)).scale.x;
    // Wilds across the top and the middle: the middle one lies on the middle row and on the top's dip.
    await spin(game, "mega win");
    await game.untilVisible("MainWinPopup", { within: 10 });
    await game.step(1);
    const grown = [await scale(1, 1), await scale(0, 0)];
    await game.untilHidden("MainWinPopup", { within: 5 });
    await game.step(0.5);
    const base = [await scale(1, 1), await scale(0, 0)];
    near(grown[0] - base[0], 0.15, 0.005);
    near(grown[1] - base[1], 0.15, 0.005);
    await game.rest();
  });

  test("a synced balance shows at once in two decimals", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.syncBalance(12.5);
    await game.frames(2);
    assert.equal(await game.balanceText(), "12.50");
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("a synced balance of just the total bet opens nothing; a cent below it opens the low-balance popup", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.syncBalance(5);
    await game.frames(2);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["5.00", false]);
    game.server.syncBalance(4.99);
    await game.frames(2);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["4.99", true]);
  });

  test("auto spin asks again 0.3 s after a losing spin's last reel has settled", async (t) => {
    const game = await open(t, "SL_WERN");
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game) === 1, { within: 5 });
    await stopGaps(game, 3);
    const landed = game.time;
    await game.until(() => spins(game) === 2, { within: 5, every: 1 / 60 });
    // The last reel's knock sounds 0.2 s into its 0.25 s settle; then the pause, a frame each for the spin's end and
    // its next start, and the three reels' start.
    near(game.time - landed, 0.05 + 0.3 + 2 / 60 + 0.3, 0.03);
    await game.tap("AutoSpin");
    await game.rest();
  });

  test("a stop during the wait before the landing lands the reels at the end of its 0.2 s, a frame apart", async (t) => {
    const game = await open(t, "SL_WERN");
    const answered = () => game.log.some(({ text }) => text.startsWith('{"id":"ResultData"'));
    await spin(game, "loss");
    await game.until(answered, { within: 5, every: 1 / 60 });
    const came = game.time;
    await game.step(0.25);
    await game.tap("Stop");
    const [first, second] = await stopGaps(game, 3);
    assert.ok(first < 0.05 && second < 0.05, `${first}, ${second}`);
    await game.rest();
    // Pressed 0.25 s after the answer, in the second wait of 0.2 s, the first reel lands a frame after that wait.
    const landed = game.sounds.find(({ clip, time }) => clip === "reelStop" && time >= came);
    assert.ok(landed, "a reel landed after the answer");
    near(landed.time - came, 0.4 + 1 / 60, 0.02);
  });

  test("the whirl's award counts over 4 s and its popup closes 6.5 s after it opened", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("MainBonusWinPopup", { within: 40, every: 1 / 60 });
    const opened = game.time;
    await game.step(2);
    const midway = Number(await game.text("MainBonusWinPopup/WinBigText/Amount"));
    assert.ok(midway > 0 && midway < 25, `${midway}`);
    await game.step(2.1);
    assert.equal(await game.text("MainBonusWinPopup/WinBigText/Amount"), "25.00");
    await game.untilHidden("MainBonusWinPopup", { within: 5, every: 1 / 60 });
    near(game.time - opened, 6.5, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("music switched off stays off across a trip to the background", async (t) => {
    const game = await open(t, "SL_WERN");
    const music = async () =>
      (await game.playing()).filter(({ loop }) => loop).reduce((loudest, { volume }) => Math.max(loudest, volume), 0);
    assert.ok((await music()) > 0);
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.tap("SettingsPanel/Music");
    await game.step(0.2);
    assert.equal(await music(), 0);
    await game.focus(false);
    await game.step(1);
    await game.focus(true);
    await game.step(1);
    assert.equal(await music(), 0);
  });

  test("the grand whirl alone: the coin whirl stays still, the grand slice is doubled, and the award's popup is the mega one", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "grand whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    assert.deepEqual([await game.visible("PairedDialInfo"), await game.visible("SingleWheelInfo")], [true, false]);
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    let turned = 0;
    while (!(await game.visible("WheelEndPanel"))) {
      turned = Math.max(turned, Math.abs(await rotation(game, "SingleBonusWheel")));
      await game.step(0.5);
      assert.ok(game.time < 120, "the whirl never ended");
    }
    assert.equal(turned, 0, "the coin whirl turned");
    await game.step(5.4);
    assert.deepEqual(await Promise.all(["WheelWin", "TotalWin"].map((row) => game.text(`${row}/Value`))), [
      "2000.00",
      "1000.00",
    ]);
    await game.untilVisible("MainBonusWinPopup", { within: 10 });
    await game.step(0.5);
    assert.equal((await game.node("MainBonusWinPopup/WinImage")).sprite, "mega-win");
    // Counted in two decimals, without a thousands separator.
    await game.step(3.7);
    assert.equal(await game.text("MainBonusWinPopup/WinBigText/Amount"), "1000.00");
    await game.rest();
    await game.checkBalance();
  });

  test("the award popup's picture at its edges: 20 bets big, past 20 huge, past 30 mega", async (t) => {
    const game = await open(t, "SL_WERN");
    for (const [award, picture] of [
      [100, "big-win"],
      [100.01, "huge-win"],
      [150, "huge-win"],
      [150.01, "mega-win"],
    ]) {
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.features.coinWhirlBonus.award = award), times: 1 });
      await spin(game, "coin whirl");
      await game.untilVisible("WheelStartPanel", { within: 15 });
      await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
      await game.untilVisible("MainBonusWinPopup", { within: 60 });
      await game.step(0.5);
      assert.equal((await game.node("MainBonusWinPopup/WinImage")).sprite, picture, `an award of ${award}`);
      await game.rest();
    }
  });

  test("a coin whirl stopped on the star with no grand whirl after it shows 0.00 on its panel", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.features.grandCoinWhirlBonus.triggered = false),
      times: 1,
    });
    await spin(game, "star to the grand whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("WheelEndPanel", { within: 40 });
    await game.step(4.5);
    assert.equal(await game.visible("PairedDialInfo"), false);
    assert.deepEqual(
      await Promise.all(["WheelWin", "LineMultiplier", "TotalWin"].map((row) => game.text(`${row}/Value`))),
      ["0.00", "0.50", "0.00"],
    );
    await game.rest();
  });

  test("a balance of just the total bet spins", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.syncBalance(5);
    await game.frames(2);
    await game.tap("Spin");
    await game.step(1.5);
    assert.deepEqual([game.server.requests.length, await game.visible("LowBalancePopup")], [1, false]);
    await game.rest();
  });

  test("a balance sync without a balance changes nothing", async (t) => {
    const game = await open(t, "SL_WERN");
    for (const message of [{}, { userId: "someone", gameId: "SL_WERN" }]) {
      game.server.push("balance:sync", message);
      await game.frames(2);
      assert.equal(await game.balanceText(), "100.00");
    }
    await game.play("loss");
    assert.equal(await game.balanceText(), "95.00");
    await game.checkBalance();
  });
});

test("the design is turned in a tall window, and no portrait controls or backdrop are built", async (t) => {
  const game = await open(t, "SL_WERN");
  await checkNoPortraitLayout(game, { backdrop: false });
});

describe("the link, the sound and the wheel at their edges", () => {
  test("the host's word of lost focus alone counts the minute away, and its word of focus back shows the link lost", async (t) => {
    const game = await open(t, "SL_WERN");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(59);
    const kept = isLinked(game);
    await game.step(1.5);
    const away = isLinked(game);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.5);
    assert.deepEqual([kept, away, await game.visible("DisconnectPopup")], [true, false, true]);
  });

  test("a pause of the window counts as the focus lost: a minute of it closes the link", async (t) => {
    const game = await open(t, "SL_WERN");
    await game.minimize(true);
    near(await game.timeUntil(() => !isLinked(game), { within: 70, every: 0.5 }), 60, 0.6);
    await game.minimize(false);
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });

  test("a second word of lost focus, from the host or the window, leaves the minute counted from the first", async (t) => {
    for (const away of [(game) => game.member("UIManager", "OnFocusChanged", "0"), (game) => game.focus(false)]) {
      const game = await open(t, "SL_WERN");
      await away(game);
      await game.step(30);
      await away(game);
      near(await game.timeUntil(() => !isLinked(game), { within: 70, every: 0.5 }), 30, 0.6);
    }
  });

  test("a sign-in elsewhere leaves the pings going and lets a later loss be told", async (t) => {
    const game = await open(t, "SL_WERN");
    const pings = () => game.server.record.filter(({ name }) => String(name).includes("ping")).length;
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 3 });
    const before = pings();
    await game.step(4);
    assert.ok(pings() >= before + 2, `${pings() - before} pings in 4 s`);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 3 });
  });

  test("over a lost link the quit popup's NO and close do nothing; the back key takes it away", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.back();
    await game.untilVisible("QuitPopup", { within: 1 });
    for (const button of ["QuitPopup/No", "QuitPopup/Close"]) {
      await game.tap(button);
      await game.step(0.5);
      assert.equal(await game.visible("QuitPopup"), true, button);
    }
    await game.back();
    await game.untilHidden("QuitPopup", { within: 1 });
    assert.equal(await game.visible("DisconnectPopup"), true);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("music switched off while the game is away stays off when it comes back, and a pause silences all", async (t) => {
    const game = await open(t, "SL_WERN");
    const loudest = async () => Math.max(0, ...(await game.playing()).map(({ volume }) => volume));
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.focus(false);
    await game.step(0.5);
    await game.tap("SettingsPanel/Music");
    await game.focus(true);
    await game.step(1);
    assert.equal(await loudest(), 0, "the music is off");
    await game.tap("SettingsPanel/Music");
    await game.step(0.5);
    assert.ok((await loudest()) > 0);
    await game.minimize(true);
    await game.step(0.5);
    assert.equal(await loudest(), 0, "paused");
  });

  test("a whirl stopped on the first slice ends with the wheel at 9 degrees, on the last at 351", async (t) => {
    const game = await open(t, "SL_WERN");
    for (const [stop, angle] of [
      [0, 9],
      [19, 351],
    ]) {
      game.server.fault("SPIN", {
        edit: ({ payload }) => (payload.features.coinWhirlBonus.wheelStopIndex = stop),
        times: 1,
      });
      await spin(game, "coin whirl");
      await game.untilVisible("WheelStartPanel", { within: 15 });
      await game.tap("WheelStartPanel/Ok");
      await game.tap("SpinControls/Start");
      await game.untilVisible("BlackWheelOverlay", { within: 30 });
      near(await rotation(game, "SingleBonusWheel"), angle, 0.5);
      await game.rest({ within: 60 });
    }
  });
});

describe("the link, the reels' sounds, the lines, the whirls and the fountain, at their rules' edges", () => {
  test("a silent server is doubted at the sixth missed pong, 10 s after the first, and given up at the tenth, 18 s after it", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.fault("game:ping", { silence: true });
    const missed = (n) => game.log.some(({ text }) => text === `⚠️ Pong missed #${n}/10`);
    await game.until(() => missed(1), { within: 10, every: 1 / 60 });
    const first = game.time;
    await game.untilVisible("ReconnectPopup", { within: 20, every: 1 / 60 });
    const doubt = game.time - first;
    const at = [missed(6), missed(7)];
    await game.untilVisible("DisconnectPopup", { within: 30, every: 1 / 60 });
    const lost = game.time - first;
    near(doubt, 10, 0.05);
    near(lost, 18, 0.05);
    assert.deepEqual(at, [true, false]);
  });

  test("the first ping goes as the link connects, so a silent server's first pong is missed 2 s after it", async (t) => {
    const game = await open(t, "SL_WERN", { before: (server) => server.fault("game:ping", { silence: true }) });
    const at = (words) => game.log.find(({ text }) => text.includes(words))?.time;
    await game.until(() => at("Pong missed #1") !== undefined, { within: 10, every: 1 / 60 });
    near(at("Pong missed #1") - at("✅ Connected to server."), 2, 0.02);
  });

  test("a yes to the quit question leaves 0.5 s later", async (t) => {
    const game = await open(t, "SL_WERN");
    await game.tapThrough("SettingsOpen", "SettingsPanel/gameQuitButton", "QuitPopup/Yes");
    const at = await game.timeUntil(() => game.send("launching"), { within: 5, every: 1 / 60 });
    near(at, 0.5, 0.04);
    await game.untilLeft();
  });

  test("auto spin turns its button's icon a quarter in 0.75 s", async (t) => {
    const game = await open(t, "SL_WERN");
    for (let round = 0; round < 4; round++) game.server.force("loss");
    const at = async () => (await game.nodes("AutoSpin/Icon")).find(({ visible }) => visible)?.rotation;
    const before = await at();
    await game.tap("AutoSpin");
    await game.step(0.75);
    const turned = await at();
    near(Math.abs(turned - before), 90, 3);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("the first reel's landing cuts the reels' spinning sound", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "loss");
    await game.until(() => played(game, "reelStop") > 0, { within: 10, every: 1 / 60 });
    const now = (await game.playing()).map(({ clip }) => clip);
    assert.ok(!now.includes("reelSpinning"));
    await game.rest();
  });

  test("a pay line is drawn whole while its turn lasts, and at 150 of 255 once the next line's has begun", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "mega win");
    await game.until(() => played(game, "reelStop") >= 3, { within: 10 });
    const lines = lastPayload(game).winningLines.map(({ lineIndex }) => `WinLines/Line${lineIndex}`);
    assert.ok(lines.length >= 2, `${lines}`);
    await game.untilVisible(lines[1], { within: 20, every: 1 / 60 });
    await game.frames(2);
    const alphas = await Promise.all(lines.slice(0, 2).map(async (line) => (await game.node(line)).alpha));
    near(alphas[0], 150 / 255, 0.01);
    near(alphas[1], 1, 0.01);
    await game.rest();
  });

  test("the pointer ticks out to 20 degrees and back, and the grand wheel grows and turns in over 1 s under its blinking hub", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "star to the grand whirl");
    await game.untilVisible("WheelStartPanel", { within: 10 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.step(1);
    const swings = [];
    for (let frame = 0; frame < 30; frame++) {
      swings.push(Math.round((await game.node("ArrowObject")).rotation));
      await game.frames(1);
    }
    // Out to 20 degrees and back in 0.11 s each way, a little over six frames.
    assert.ok(Math.max(...swings) >= 18 && Math.max(...swings) <= 20 && Math.min(...swings) <= 2, swings.join(" "));
    const turns = swings.slice(1, -1).filter((a, i) => (a - swings[i]) * (swings[i + 2] - a) < 0).length;
    assert.ok(turns >= 3 && turns <= 5, swings.join(" "));
    await game.untilVisible("PairedDialInfo", { within: 40 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    const wheel = [];
    for (let frame = 0; frame < 240; frame++) {
      const disc = await game.node("DoubleBonusWheel");
      const hub = await game.node("InnerWheeltext");
      if (frame % 6 === 0) wheel.push([disc.scale.x, disc.rotation, hub.alpha]);
      await game.frames(1);
    }
    // In 1 s the wheel grows from nothing and turns from 100 degrees to 0; its hub blinks in half-seconds, lit at 0.5 s,
    // out at 1 s, and lit again as the seventh ends at 3.5 s; it starts turning 1.5 s after its press.
    const [start, whole, lit, out, last] = [wheel[0], wheel[10], wheel[5], wheel[10], wheel[35]];
    near(start[0], 0, 0.01);
    near(start[1], 100, 0.5);
    near(whole[0], 1, 0.01);
    near(whole[1], 0, 0.5);
    near(wheel[15][1], 0, 0.5);
    assert.ok(wheel[16][1] < -1, `${wheel[16][1]}`);
    near(lit[2], 1, 0.02);
    near(out[2], 0, 0.02);
    near(last[2], 1, 0.02);
    await game.rest({ within: 120 });
  });

  test("the award's fountain throws twelve coins every 0.35 s", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 10 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("CoinFountain", { within: 60, every: 1 / 60 });
    const counts = [];
    for (let frame = 0; frame < 60; frame++) {
      counts.push((await game.nodes("CoinFountain/Coin")).filter(({ visible }) => visible).length);
      await game.frames(1);
    }
    // Twelve coins a batch, a batch every 0.35 s: 21 frames.
    const rises = counts.map((count, frame) => [count - (counts[frame - 1] ?? 0), frame]).filter(([rise]) => rise > 0);
    assert.deepEqual(
      rises.map(([rise]) => rise),
      [12, 12, 12],
      counts.join(" "),
    );
    near(rises[2][1] - rises[1][1], 21, 1);
    await game.rest({ within: 60 });
  });
  test("the doubling badge fades in at its place, slides away fading, and the wheel win counts to twice the slice", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "grand whirl");
    await game.untilVisible("WheelStartPanel", { within: 10 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("WheelEndPanel", { within: 60, every: 1 / 60 });
    const award = Number(await (async () => (await game.step(1.6), game.text("WheelWin/Value")))());
    await game.step(0.12);
    const placed = await game.node("MultiplyTwo");
    await game.step(0.5);
    const shown = await game.node("MultiplyTwo");
    await game.step(0.7);
    const gone = await game.node("MultiplyTwo");
    near(placed.position.x, 400, 0.5);
    near(placed.position.y, -22.515, 0.01);
    near(shown.alpha, 1, 0.05);
    near(gone.position.x, 100, 0.5);
    near(gone.alpha, 0, 0.02);
    assert.equal(await game.text("WheelWin/Value"), (award * 2).toFixed(2));
    await game.rest({ within: 60 });
  });

  test("59 s away keep the link, and 60 s close it", async (t) => {
    const game = await open(t, "SL_WERN");
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(1.5);
    const kept = [isLinked(game), await game.visible("DisconnectPopup")];
    await game.focus(false);
    await game.step(60);
    const away = [isLinked(game), await game.visible("DisconnectPopup")];
    await game.focus(true);
    await game.step(0.5);
    assert.deepEqual(kept, [true, false]);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
});

test("the reconnection popup closed by a pong takes its backdrop with it, and the spin button is free", async (t) => {
  const game = await open(t, "SL_WERN");
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20, every: 1 / 60 });
  assert.equal(await game.visible("Backdrop"), true);
  lift();
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 8, every: 1 / 60 });
  await game.step(0.5);
  assert.deepEqual([await game.visible("Backdrop"), await game.tappable("Spin")], [false, true]);
});

describe("a fresh look: the any-three pays, a skipped line popup, the whirl's start, its zoom and its coins", () => {
  test("the any-three rows pay their server's multiple times the bet per line, at every step of the bet", async (t) => {
    const game = await open(t, "SL_WERN");
    for (const [steps, bet] of [
      [0, 0.5],
      [2, 2],
    ]) {
      for (let step = 0; step < steps; step++) await game.tap("BetPlus");
      assert.equal((await game.node("SevenMixedText")).text, `Any three sevens  ${3 * bet}`);
      assert.equal((await game.node("BarMixedText")).text, `Any three bars  ${2 * bet}`);
    }
  });

  test("a skipped line popup keeps its symbols grown 1 s more, shrinks them over 0.4 s, and its lines follow 0.5 s on", async (t) => {
    const game = await open(t, "SL_WERN");
    const scale = async () => (await game.node("Reel0/Symbol1")).scale.x;
    await spin(game, "six times the bet");
    await game.untilVisible("MainWinPopup", { within: 10 });
    await game.step(0.8);
    await game.tap("MainWinPopup/WinBigText/SkipButton");
    const skipped = game.time;
    await game.step(0.9);
    near(await scale(), 0.87 + 0.15, 0.005);
    await game.step(0.3);
    const shrinking = await scale();
    assert.ok(shrinking < 0.87 + 0.15 - 0.01 && shrinking > 0.87 + 0.01, `${shrinking}`);
    await game.untilVisible("WinLines/Line0", { within: 3, every: 1 / 60 });
    near(game.time - skipped, 1.5, 0.05);
    near(await scale(), 0.87, 0.005);
    await game.rest();
  });

  test("the whirl's black comes 1.5 s after the last reel has settled", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await stopGaps(game, 3);
    near(await game.timeUntil(() => game.visible("BlackBG"), { within: 5 }), 1.55, 0.05);
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.rest({ within: 60 });
  });

  test("the turning wheel zooms to 1.7 and down 450 over 2 s from its tenth second, linearly", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.step(11);
    const midway = await game.node("MainWheelParent");
    near(midway.scale.x, 1.35, 0.03);
    near(midway.position.y, -225, 15);
    await game.step(1.1);
    const zoomed = await game.node("MainWheelParent");
    near(zoomed.scale.x, 1.7, 0.005);
    near(zoomed.position.y, -450, 1);
    await game.rest({ within: 60 });
  });

  test("the award panel's rows come in turn: the wheel at once, the bet 1.7 s on, the total 1.2 s later, gone 2 s after", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("WheelEndPanel", { within: 40, every: 1 / 60 });
    const alpha = async (row) => (await game.node(`WheelEndPanel/${row}`)).alpha;
    await game.step(0.35);
    near(await alpha("WheelWin"), 0.5, 0.06);
    assert.deepEqual([await alpha("LineMultiplier"), await alpha("TotalWin")], [0, 0]);
    await game.step(1.7);
    near(await alpha("LineMultiplier"), 0.5, 0.06);
    assert.equal(await alpha("TotalWin"), 0);
    await game.step(1.2);
    near(await alpha("TotalWin"), 0.5, 0.06);
    assert.equal(await game.text("LineMultiplier/Value"), "0.50");
    near(await game.timeUntil(async () => !(await game.visible("WheelEndPanel")), { within: 3 }), 2 - 0.35, 0.05);
    await game.rest({ within: 30 });
  });

  test("the way back from the whirl turns the other way, and the award popup opens 2.3 s after the panel has gone", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("WheelEndPanel", { within: 40 });
    await game.untilHidden("WheelEndPanel", { within: 10, every: 1 / 60 });
    const gone = game.time;
    near(await game.timeUntil(() => game.visible("BonusWheelAnimation"), { within: 2 }), 0.3, 0.05);
    assert.equal((await game.node("BonusWheelAnimation")).animation, "wheel_left");
    await game.untilVisible("MainBonusWinPopup", { within: 5, every: 1 / 60 });
    near(game.time - gone, 2.3, 0.05);
    await game.rest({ within: 30 });
  });

  test("the award popup fades in over 0.3 s at the tweens' own ease, and takes its coins with it as it closes", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("MainBonusWinPopup", { within: 40, every: 1 / 60 });
    // Shown from its first frame's fade on.
    await game.step(0.15);
    const part = (0.15 + 1 / 60) / 0.3;
    near((await game.node("MainBonusWinPopup")).alpha, 1 - (1 - part) ** 2, 0.03);
    await game.untilHidden("MainBonusWinPopup", { within: 10, every: 1 / 60 });
    assert.equal((await game.nodes("CoinFountain/Coin")).length, 0);
    await game.rest();
  });
});

test("a message of an id the game does not know changes nothing that shows, its balance included", async (t) => {
  const game = await open(t, "SL_WERN");
  const before = [await game.balanceText(), await game.text("Bet/Value")];
  game.server.push("result", JSON.stringify({ id: "Elsewhere", player: { balance: 500 } }));
  await game.frames(3);
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], before);
  assert.equal(await game.tappable("Spin"), true);
  await game.play("loss");
  await game.checkBalance();
});

test("a line of a negative index writes its amount in the lowest box, like one past the ninth", async (t) => {
  const game = await open(t, "SL_WERN");
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.winningLines[0].lineIndex = -1) });
  await spin(game, "one line");
  await game.untilVisible("LineAmount2", { within: 10 });
  assert.deepEqual(await Promise.all([0, 1, 2].map((box) => game.visible(`LineAmount${box}`))), [false, false, true]);
  await game.rest();
  await game.checkBalance();
});

test("a square size from the platform counts as upright and turns the stage a quarter; a wide one turns it back", async (t) => {
  const game = await open(t, "SL_WERN");
  const angle = async () => (((await game.node("OC/Stage")).rotation % 360) + 360) % 360;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1080");
  await game.step(0.6);
  assert.equal(await angle(), 270);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.6);
  assert.equal(await angle(), 0);
});

test("a hand-off whose namespace is empty keeps the playground, and one of blanks takes the server's root", async (t) => {
  const game = await open(t, "SL_WERN");
  const connects = () =>
    game.server.record.filter(({ name }) => String(name).startsWith("connect")).map(({ name }) => name);
  for (const [nameSpace, link] of [
    ["", "connect /playground"],
    ["   ", "connect /"],
  ]) {
    const before = connects().length;
    await game.handOffAgain({ to: "SocketManager", nameSpace });
    await game.step(1);
    assert.deepEqual(connects().slice(before), [link], `"${nameSpace}"`);
  }
});

test("the link logs its hand-off, namespace, connection, request and each missed pong of 10 in its own words", async (t) => {
  const game = await open(t, "SL_WERN");
  const told = () => game.log.map(({ text }) => text.replace(game.server.url, "{url}"));
  const start = told();
  const from = start.indexOf("[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground");
  assert.deepEqual(start.slice(from, from + 3), [
    "[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground",
    "Namespace used :playground",
    "✅ Connected to server.",
  ]);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.ok(told().includes('JSON data sent: {"type":"SPIN","payload":{"betIndex":0}}'));
  const before = game.log.length;
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 30 });
  const missed = told()
    .slice(before)
    .filter((text) => text.includes("Pong missed"));
  assert.deepEqual(
    missed,
    Array.from({ length: 10 }, (_, index) => `⚠️ Pong missed #${index + 1}/10`),
  );
});

test("the award's coin fountain throws from a pool that hides its coins as they land and keeps every one it made", async (t) => {
  const game = await open(t, "SL_WERN");
  // Every coin the pool made, shown or not.
  const pooled = async () => {
    let coins = 0;
    const walk = (node) => {
      if (node.name === "Coin") coins++;
      for (const child of node.children ?? []) walk(child);
    };
    for (const node of [].concat(await game.tree("CoinFountain", { inactive: true }))) walk(node);
    return coins;
  };
  const shown = async () => (await game.nodes("CoinFountain/Coin")).length;
  await spin(game, "coin whirl with a line");
  await game.untilVisible("WheelStartPanel", { within: 15 });
  await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
  await game.untilVisible("MainBonusWinPopup", { within: 40, every: 0 });
  assert.equal(await shown(), 12, "the first batch leaves at once");
  // Four seconds throw a dozen batches, far more coins than are ever in the air: those that landed are thrown again.
  let made = 0;
  for (let sample = 0; sample < 10; sample++) {
    await game.step(0.4);
    made = await pooled();
    const flying = await shown();
    assert.ok(flying > 0 && flying <= made, `${flying} of ${made} coins in the air`);
  }
  assert.ok(made <= 72, `${made} coins made`);
  await game.untilHidden("MainBonusWinPopup", { within: 20 });
  await game.step(2);
  assert.deepEqual([await shown(), await pooled()], [0, made]);
  await game.rest();
});

describe("a third look at the answers", () => {
  test("a balance synced while a win counts up shows at once, and the count does not write over it", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "six times the bet");
    await game.untilVisible("MainWinPopup", { within: 10 });
    await game.step(0.5);
    game.server.syncBalance(500);
    await game.frames(2);
    assert.equal(await game.balanceText(), "500.00");
    await game.step(1.5);
    assert.equal(await game.balanceText(), "500.00");
    await game.rest();
    await game.checkBalance();
  });

  test("a spin answered as BonusResultData plays out as a result", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.fault("SPIN", { edit: (answer) => (answer.id = "BonusResultData"), times: 1 });
    await spin(game, "six times the bet");
    await game.rest();
    assert.deepEqual(await winReadout(game), [true, "30.00", false]);
    await game.checkBalance();
  });

  test("the win label counts its 1.5 s at the tweens' own ease: three quarters of the way at half its time", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "six times the bet");
    const win = async () => Number((await game.node("WinReadout/Won/Win")).text);
    await game.until(async () => (await win()) > 0, { within: 10, every: 0 });
    const started = game.time - 1 / 60;
    await game.step(started + 0.75 - game.time);
    near(await win(), 30 * 0.75, 0.8);
    await game.step(0.8);
    assert.equal(await win(), 30);
    await game.rest();
  });
});

test("the double wheel grows from nothing and turns home from 100 degrees in 1 s while its hub blinks in half-seconds, ending lit", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "grand whirl");
  await game.untilVisible("WheelStartPanel", { within: 15 });
  const wheel = async () => {
    const { scale, rotation } = await game.node("DoubleBonusWheel");
    return { scale: scale.x, rotation: (((rotation % 360) + 540) % 360) - 180 };
  };
  const hub = async () => (await game.node("DoubleBonusWheel/InnerWheeltext")).alpha;
  await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
  const samples = [];
  for (const at of [0.25, 0.5, 0.75, 1, 3.5]) {
    await game.step(at - (samples.at(-1)?.at ?? 0));
    samples.push({ at, ...(await wheel()), hub: await hub() });
  }
  near(samples[0].scale, 0.25, 0.05);
  near(samples[0].rotation, 75, 5);
  near(samples[1].scale, 0.5, 0.05);
  near(samples[3].scale, 1, 0.01);
  near(samples[3].rotation, 0, 1);
  near(samples[0].hub, 0.5, 0.1);
  near(samples[1].hub, 1, 0.05);
  near(samples[2].hub, 0.5, 0.1);
  near(samples[3].hub, 0, 0.05);
  near(samples[4].hub, 1, 0.01);
});

test("the whirl's way out: its turn shows 0.3 s into the black, the black clears from 1.3 s, and the turn goes at 2.3 s", async (t) => {
  const game = await open(t, "SL_WERN");
  await spin(game, "coin whirl");
  await game.untilTappable("WheelStartPanel/Ok", { within: 15 });
  await game.tap("WheelStartPanel/Ok");
  await game.tap("SpinControls/Start");
  await game.untilVisible("WheelEndPanel", { within: 30 });
  const hits = played(game, "bonusHit");
  await game.until(async () => !(await game.visible("WheelEndPanel")), { within: 15, every: 0 });
  const out = game.time;
  assert.equal(played(game, "bonusHit"), hits + 1, "the black comes with its hit");
  const black = async () => (await game.nodes("BlackBG")).some(({ visible }) => visible);
  await game.until(() => game.visible("BonusWheelAnimation"), { within: 2, every: 0 });
  near(game.time - out, 0.3, 0.05);
  assert.equal((await game.node("BonusWheelAnimation")).animation, "wheel_left");
  await game.until(async () => !(await black()), { within: 3, every: 0 });
  near(game.time - out, 1.3 + 0.7, 0.05);
  await game.until(async () => !(await game.visible("BonusWheelAnimation")), { within: 2, every: 0 });
  near(game.time - out, 2.3, 0.05);
});

test("a glint grows and brightens evenly to its full size in 1 s, then shrinks and fades as evenly over the next", async (t) => {
  const game = await open(t, "SL_WERN");
  await game.step(1);
  const newest = (await game.nodes("Scenery/Shine")).at(-1);
  const born = game.time;
  const at = JSON.stringify(newest.position);
  const seen = [];
  for (const wait of [0.25, 0.5, 0.5, 0.5]) {
    await game.step(wait);
    const shine = (await game.nodes("Scenery/Shine")).find(({ position }) => JSON.stringify(position) === at);
    seen.push([game.time - born, shine?.scale.x, parseInt(shine?.color.slice(7, 9), 16) / 255]);
  }
  // It was made within the frame before it was looked at.
  for (const [age, scale, alpha] of seen) {
    const expected = age <= 1 ? age : 2 - age;
    near(scale, expected, 0.05);
    near(alpha, expected, 0.05);
  }
  await game.step(0.5);
  const gone = (await game.nodes("Scenery/Shine")).every(({ position }) => JSON.stringify(position) !== at);
  assert.ok(gone, "it is gone 2 s after it came");
});

test("details: the match fits the whole design into each size: halfway at its own shape, the turned design when tall", async (t) => {
  const game = await open(t, "SL_WERN");
  const matches = [];
  for (const report of ["2400,1080", "1920,1080", "1600,1200", "1200,1600", "1080,2400"]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", report);
    await game.step(0.5);
    const applied = game.log.slice(from).filter(({ text }) => text.startsWith("[OrientationChange] Layout"));
    matches.push(applied.map(({ text }) => text.match(/match (\S+)$/)[1]).join());
  }
  assert.deepEqual(matches, ["1.0000", "0.5000", "0.0000", "0.3333", "0.4188"]);
});

describe("a round at its edges", () => {
  test("a whirl's award counted onto the stake's figure stays there until the next stake", async (t) => {
    const game = await open(t, "SL_WERN", { before: (server) => (server.balance = 120) });
    await game.play("loss");
    await game.checkBalance();
    game.server.balance += 20;
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("MainBonusWinPopup", { within: 60 });
    await game.rest({ within: 30 });
    await game.frames(120);
    near(await game.shownBalance(), game.server.balance - 20, 0.005);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });

  test("a stop in auto spin leaves the auto button unpressable until the round under way ends", async (t) => {
    const game = await open(t, "SL_WERN");
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game) >= 1, { within: 5 });
    await game.step(0.1);
    await game.tap("Stop");
    await game.frames(2);
    assert.equal(await game.tappable("AutoSpin"), false);
    await game.rest();
    assert.equal(spins(game), 1);
    assert.deepEqual([await game.tappable("AutoSpin"), await game.tappable("Spin")], [true, true]);
  });

  test("two coins glow 1.3 s before the last reel also when the reels are stopped early", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "two coins");
    await game.until(() => game.server.requests.length === 1, { within: 2 });
    await game.frames(2);
    await game.tap("Stop");
    const [first, second] = await stopGaps(game, 3);
    assert.ok(first < 0.1 && second > 1.25 && second < 1.45, `${first}, ${second}`);
    await game.rest();
  });

  test("auto spin that runs short stops, opens the low-balance popup and leaves every control ready", async (t) => {
    const game = await open(t, "SL_WERN", { before: (server) => (server.balance = 7) });
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 15 });
    assert.equal(spins(game), 1);
    await game.tap("LowBalancePopup/Ok");
    await game.rest();
    await game.step(2);
    assert.equal(spins(game), 1);
    assert.deepEqual(
      [
        await game.tappable("Spin"),
        await game.tappable("BetPlus"),
        await game.tappable("AutoSpin"),
        await game.visible("Stop"),
      ],
      [true, true, true, false],
    );
  });

  test("an init sent again keeps the bet the player chose, in the bet and the pays", async (t) => {
    const game = await open(t, "SL_WERN");
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    const before = [await game.text("Bet/Value"), (await game.node("SevenText")).text];
    const { session } = game.server;
    session.send("game:init", session.game.rules.init(session));
    await game.frames(5);
    assert.deepEqual([await game.text("Bet/Value"), (await game.node("SevenText")).text], before);
    assert.equal(before[0], "20");
    await spin(game, "loss");
    await game.rest();
    assert.ok(game.log.some(({ text }) => text.endsWith('{"type":"SPIN","payload":{"betIndex":2}}')));
  });

  test("at the third bet the award panel multiplies by that bet's value", async (t) => {
    const game = await open(t, "SL_WERN");
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("WheelEndPanel", { within: 40 });
    await game.step(4.6);
    const values = await Promise.all(
      ["WheelWin", "LineMultiplier", "TotalWin"].map((row) => game.text(`${row}/Value`)),
    );
    assert.deepEqual(values.slice(1), ["2.00", (Number(values[0]) * 2).toFixed(2)]);
    await game.rest({ within: 30 });
  });

  test("the server's ExitUser on a result takes the game to the lobby", async (t) => {
    const game = await open(t, "SL_WERN");
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.untilLeft();
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("a balance pushed while the wheel waits is what the award counts on from", async (t) => {
    const game = await open(t, "SL_WERN");
    await spin(game, "coin whirl");
    await game.untilVisible("WheelStartPanel", { within: 15 });
    game.server.syncBalance(300);
    await game.frames(2);
    assert.equal(await game.balanceText(), "300.00");
    await game.tapThrough("WheelStartPanel/Ok", "SpinControls/Start");
    await game.untilVisible("MainBonusWinPopup", { within: 60 });
    await game.step(2);
    const answer = game.log.findLast(({ text }) => text.startsWith('{"id":"BonusResultData"'));
    const { award } = JSON.parse(answer.text).payload.features.coinWhirlBonus;
    assert.equal(await game.balanceText(), (300 + award).toFixed(2));
    await game.rest({ within: 30 });
  });
});
