import {
  checkPressShrinks,
  endlessAutoSpinScenario,
  soundSwitchScenario,
  handOffLogScenario,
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
  spins,
  stopThroughAutoSpinScenario,
  stopThroughManualSpinScenario,
} from "../../../kit/slot_manager/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { apart, checkPortraitSpotClear, edgeViews, inside } from "../../../kit/widgets/testing.mjs";
import { sideBursts, topBurst } from "./art.mjs";
import { checkUprightCaptionsReadable } from "../../../kit/slot_client/player.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, WIDE_WINDOWS } from "../../../tests/support/Client.mjs";
import { describe } from "node:test";

const shoot = (t, game, name) => game.screenshot(t.shot(`qeju-${name}.png`));
const answers = (game) =>
  game.log.filter(({ text }) => text.startsWith('{"id":"ResultData"')).map(({ text }) => JSON.parse(text));
/** The stage that a cracker's frames show. */
const stageOf = async (game, colour) =>
  Number((await game.node(`${colour}Cracker/CrackerObject`)).sprite.split("/")[1]);

test("the first spin stakes the second bet, and the balance counts to the server's in 1 s with three decimals", async (t) => {
  const game = await open(t, "SL_QEJU");
  assert.deepEqual([await game.balanceText(), await game.text("Bet/Value")], ["100", "1"], "plain figures at rest");
  assert.equal(await game.visible("Lines/Count"), false, "the bet is the whole stake");
  await spin(game, "big win");
  await game.frames(1);
  assert.equal(await game.balanceText(), "99");
  // 0.2 s after the stake the reels start, 0.1 s apart, and the request follows the last.
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.7, 0.05);
  assert.ok(game.log.some(({ text }) => text.endsWith('JSON data sent: {"type":"SPIN","payload":{"betIndex":1}}')));
  await game.untilVisible("WinPopup_Object", { within: 10 });
  assert.equal((await game.node("WinPopup_Object/Title")).sprite, "big-win");
  near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object")), { within: 10 }), 4.5, 0.1);
  await game.step(0.3);
  assert.match(await game.balanceText(), /^\d+\.\d{3}$/, "counted with three decimals");
  await game.rest();
  await game.checkBalance();
});

test("amounts at rest are written with every decimal they have, and a count ends in three", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.tap("BetMinus");
  await spin(game, "small line");
  await game.frames(1);
  assert.equal(await game.balanceText(), "99.5");
  await game.rest();
  assert.deepEqual([await game.text("Won/Win"), await game.balanceText()], ["0.025", "99.525"]);
  await spin(game, "loss");
  await game.frames(1);
  assert.equal(await game.balanceText(), "99.025");
  await game.rest();
  game.server.syncBalance(12.345);
  await game.frames(2);
  assert.equal(await game.balanceText(), "12.345");
  await game.checkBalance();
});

test("the popup's kind follows the win against the bet: 8x big, 15x none, 16x epic", async (t) => {
  const game = await open(t, "SL_QEJU");
  for (const [quirk, title] of [
    ["eight times", "big-win"],
    ["fifteen times", null],
    ["sixteen times", "epic-win"],
  ]) {
    await spin(game, quirk);
    const shown = await game
      .until(() => game.visible("WinPopup_Object"), { within: 6 })
      .then(
        () => true,
        () => false,
      );
    assert.equal(shown ? (await game.node("WinPopup_Object/Title")).sprite : null, title, quirk);
    await game.rest();
  }
});

test("a win popup skipped while it counts shrinks away in 0.5 s with the count where it stood; the win field has it whole", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "big win");
  await game.untilVisible("WinPopup_Object", { within: 20 });
  await game.step(0.3);
  const win = answers(game).at(-1).payload.win;
  await game.tap("WinPopup_Object/SkipButton");
  await game.frames(1);
  const stood = await game.text("WinPopup_Object/Win_Text");
  assert.match(stood, /^\d+\.\d{3}$/);
  assert.ok(Number(stood) > 0 && Number(stood) < win, `${stood} of ${win}`);
  await game.step(0.25);
  assert.equal(await game.text("WinPopup_Object/Win_Text"), stood);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup_Object"))), 0.25, 0.05);
  assert.equal(Number(await game.text("Won/Win")), win);
  await game.rest();
  await game.checkBalance();
});

test("a spin sounds its start as the reels set off and its stop once they have all landed, and nothing between", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "loss");
  await game.rest();
  const heard = game.sounds.filter(({ clip }) => clip !== "music");
  assert.deepEqual(
    heard.map(({ clip }) => clip),
    ["uiButton", "SpinStarts", "SpinStops"],
  );
  // The stake shows for 0.2 s after the press before the first reel turns.
  near(heard[1].time - heard[0].time, 0.2, 0.04);
});

test("a big win comes when it is asked for, under a seed whose reels would take too long to deal one", async (t) => {
  const game = await open(t, "SL_QEJU", { seed: 43 });
  await spin(game, "big win");
  await game.untilVisible("WinPopup_Object", { within: 10 });
  assert.equal((await game.node("WinPopup_Object/Title")).sprite, "big-win");
  await game.rest();
  await game.checkBalance();
});

test("coins fire rockets into their crackers, which climb a stage a unit and keep it", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "three coins");
  await game.untilVisible("RocketParent/Rocket", { within: 10 });
  await game.step(0.5);
  await shoot(t, game, "rockets");
  await game.rest();
  assert.deepEqual([await stageOf(game, "Blue"), await stageOf(game, "Red"), await stageOf(game, "Green")], [1, 2, 3]);
  await spin(game, "three coins");
  await game.rest();
  assert.deepEqual([await stageOf(game, "Blue"), await stageOf(game, "Red"), await stageOf(game, "Green")], [2, 4, 6]);
  await game.checkBalance();
});

test("a landed coin plays its frames face on, so that its value always stands on the coin", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "three coins");
  await game.rest();
  // The blue, red and green coins, each under the value that the answer gave it.
  const coins = ["Reels/Reel0/Symbol0", "Reels/Reel1/Symbol1", "Reels/Reel2/Symbol2"];
  assert.deepEqual(await Promise.all(coins.map((coin) => game.text(`${coin}/Value`))), ["1", "2", "3"]);
  const narrowest = new Map();
  const frames = new Map();
  // Longer than a loop of the coins' frames; a frame without a pose is the coin's own picture.
  for (let sample = 0; sample < 40; sample++) {
    for (const coin of coins) {
      const { pose, frame } = await game.node(coin);
      frames.set(coin, new Set(frames.get(coin)).add(frame));
      narrowest.set(coin, Math.min(narrowest.get(coin) ?? 1, pose?.scale.x ?? 1));
    }
    await game.step(0.1);
  }
  for (const coin of coins) {
    assert.ok(frames.get(coin).size > 4, `${coin} plays its frames at rest`);
    const width = narrowest.get(coin);
    assert.ok(width >= 0.9, `${coin} narrows to ${width.toFixed(2)} of its width behind a value that does not`);
  }
});

test("the green bonus: the cracker bursts, the door's start button, the board, a light a spin, the payout", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "green bonus");
  await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
  assert.equal(await stageOf(game, "Green"), 0, "a triggered cracker starts again from nothing");
  assert.equal(await game.visible("BlueSpinPanel"), false);
  await game.step(0.8);
  await shoot(t, game, "green-door");
  // A door that waits for the player can be left, after a question.
  await game.tap("BonusPanel/BonusQuit");
  assert.equal(await game.visible("QuitPopup"), true);
  await game.tap("QuitPopup/No");
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  const before = spins(game);
  await game.until(() => spins(game) > before, { within: 15 });
  await shoot(t, game, "green-board");
  near((await game.node("GreenSpinSlotPanel")).position.y, -400, 1);
  await game.untilVisible("GreenSpinSlotPanel/PayoutPanel", { within: 60 });
  await game.untilVisible("WinPopup_Object", { within: 30 });
  const last = answers(game).at(-1).payload;
  assert.equal(await game.text("PayoutPanel/TotalText"), last.win.toFixed(3));
  await game.until(async () => (await game.node("WinPopup_Object/Title")).sprite === "total-win", { within: 15 });
  await shoot(t, game, "total-win");
  await game.rest();
  assert.equal(await game.visible("BonusPanel"), false);
  await game.checkBalance();
});

test("at the lowest bet each coloured bonus still starts, its cracker burst and its start button live", async (t) => {
  for (const colour of ["Green", "Blue", "Red"]) {
    const game = await open(t, "SL_QEJU");
    await game.tap("BetMinus");
    await spin(game, `${colour.toLowerCase()} bonus`);
    await game.untilTappable(`${colour}SpinPanel/${colour}SpinStartButton`, { within: 30 });
    assert.equal(await stageOf(game, colour), 0, `${colour}: a triggered cracker starts again from nothing`);
  }
});

test("in every shape of window the captions of the bar and the jackpot plates draw 11 px tall at least, over their amounts inside the bar and the plates, and the auto-stop button's STOP as tall under its count", async (t) => {
  await checkUprightCaptionsReadable(await open(t, "SL_QEJU"), { autoStop: true });
});

test("in a wide window the bonus boards stand large and whole in its middle, under their title, with readable coins and their total", async (t) => {
  const game = await open(t, "SL_QEJU");
  const [width, height] = LANDSCAPE;
  const screen = { x: 0, y: 0, width, height };
  const box = async (selector) => (await game.node(selector)).box;
  for (const [colour, boards] of [
    ["Green", ["GreenSpinSlotPanel"]],
    ["Red", ["RedTopSpinSlotPanel", "RedBottomSpinSlotPanel"]],
  ]) {
    await spin(game, `${colour.toLowerCase()} bonus`);
    await game.untilTappable(`${colour}SpinPanel/${colour}SpinStartButton`, { within: 20 });
    await game.tap(`${colour}SpinPanel/${colour}SpinStartButton`);
    const before = spins(game);
    await game.until(() => spins(game) > before, { within: 15 });
    const frames = [];
    for (const board of boards) {
      const frame = await box(`${board}/Frame`);
      assert.ok(inside(frame, screen), `${board}: ${JSON.stringify(frame)}`);
      assert.ok(frame.height >= height * 0.4, `${board} stands large: ${JSON.stringify(frame)}`);
      const title = (await game.nodes(`${colour === "Red" ? boards[0] : board}/Title`))[0].box;
      assert.ok(inside(title, screen) && title.y + title.height <= frame.y, `${board}'s title over it`);
      for (const { box: coin } of await game.nodes(`${board}/Value`))
        assert.ok(coin.height >= 40, `a coin's value reads large: ${JSON.stringify(coin)}`);
      frames.push(frame);
    }
    if (frames.length === 2) assert.ok(apart(...frames), "the two red boards stand apart");
    await game.untilVisible(`${boards.at(-1)}/PayoutPanel`, { within: 90 });
    const total = await box(`${boards.at(-1)}/PayoutPanel`);
    assert.ok(inside(total, screen), `the total is on screen: ${JSON.stringify(total)}`);
    for (const frame of frames) assert.ok(apart(total, frame), "the total stands under the boards");
    await game.rest({ within: 60 });
  }
});

test("a coin's value is written whole, and its payout counts it so", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.tap("BetMinus");
  await spin(game, "green bonus with an eighth");
  await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
  assert.ok((await game.texts("Reels/Value")).includes("0.125"), "the coin on the reels");
  await game.step(0.8);
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  await game.untilVisible("WinPopup_Object", { within: 90 });
  assert.equal(await game.text("PayoutPanel/TotalText"), answers(game).at(-1).payload.win.toFixed(3));
  await game.rest();
  await game.checkBalance();
});

test("a held coin of a tier with no label of its own shows its plate's label, and its payout skips it", async (t) => {
  const game = await open(t, "SL_QEJU");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      for (const coin of payload.bonusGame?.bonusSymbols ?? []) if (coin.jackpotType) coin.jackpotType = "GRAND";
    },
  });
  await spin(game, "green bonus with a jackpot");
  await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  const held = () =>
    answers(game)
      .flatMap(({ payload }) => payload.bonusGame.bonusSymbols)
      .find(({ jackpotType }) => jackpotType === "GRAND");
  await game.until(() => held(), { within: 60 });
  const { position, value } = held();
  const cell = `GreenSpinSlotPanel/Coin${position[0]}${position[1]}`;
  await game.untilVisible(`${cell}/Label`, { within: 10 });
  assert.deepEqual(
    [await game.text(`${cell}/Value`), (await game.node(`${cell}/Label`)).sprite],
    ["", "label-jackpot"],
  );
  await game.untilVisible("WinPopup_Object", { within: 90 });
  const coin = `Coin${position[0]}${position[1]}`;
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes("could not be resolved")).map(({ text }) => text),
    [`Coin ${coin} jackpot image found but value could not be resolved (sprite=label-jackpot, text=)`],
  );
  const counted = answers(game).at(-1).payload.win - value;
  assert.equal(await game.text("PayoutPanel/TotalText"), counted.toFixed(3));
  await game.rest();
  await game.checkBalance();
});

test("a bonus spin's strips scroll behind their columns' windows and land one after another on the answer", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "green bonus");
  await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
  await game.step(0.8);
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  const height = async (column) => (await game.node(`GreenSpinSlotPanel/Column${column}/Strip`)).position.y;
  await game.until(async () => (await height(4)) !== -250, { within: 15, every: 0.02 });
  // A pass runs the strip 1220 down in 0.2 s and starts over; the last column turns on while the others land.
  const passing = [];
  for (let sample = 0; sample < 30; sample++) {
    passing.push(await height(4));
    await game.step(0.02);
  }
  assert.ok(
    passing.every((y) => y <= 0 && y >= -1220),
    `${passing}`,
  );
  assert.ok(new Set(passing.map(Math.round)).size > 10, "it scrolls, not shakes");
  assert.ok(Math.min(...passing) < -900, "by far more than its window");
  assert.ok(
    passing.some((y, index) => index > 0 && y > passing[index - 1] + 600),
    "and starts over",
  );
  // Each column lands after the one before, springing up from below: a pass only flies through those heights.
  const landed = [];
  for (let column = 0; column < 5; column++) {
    let near = 0;
    await game.until(
      async () => {
        const y = await height(column);
        near = y > -335 && y < -200 ? near + 1 : 0;
        return near === 3;
      },
      { within: 3, every: 0.02 },
    );
    landed.push(game.time);
  }
  await game.until(async () => (await height(4)) === -250, { within: 2, every: 0.02 });
  const { reels } = answers(game).at(-1).payload;
  for (let column = 0; column < 5; column++) {
    assert.equal(await height(column), -250, `column ${column} at rest`);
    for (let row = 0; row < 3; row++)
      assert.equal(
        (await game.node(`GreenSpinSlotPanel/Column${column}/Tile${row}`)).sprite,
        `tile/${reels[row][column]}`,
        `row ${row}, column ${column}`,
      );
  }
  await shoot(t, game, "green-landed");
  await game.rest();
  await game.checkBalance();
});

test("the blue bonus: the bird adds to a coin, which shows what it gained", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "blue bonus");
  await game.untilVisible("BlueSpinPanel/BlueSpinStartButton", { within: 20 });
  await game.step(0.8);
  await game.tap("BlueSpinPanel/BlueSpinStartButton");
  await game.untilVisible("BlueBirdAnimationObject", { within: 30 });
  await game.untilVisible("BlueSpinSlotPanel/Added", { within: 5 });
  await shoot(t, game, "blue-bird");
  assert.match(await game.text("BlueSpinSlotPanel/Added"), /^\d+(\.\d+)?$/, "the amount added, as it is");
  await game.rest();
  // Each coin of each spin is logged as it is looked at, and each one that joins the multipliers as it does.
  const logged = game.log.map(({ text }) => text);
  const checks = logged.filter((text) => text === "before check").length;
  const added = logged.filter((text) => text === "Multiplier Object Added").length;
  assert.ok(added > 0 && checks >= added, `${checks} checks, ${added} added`);
  await game.checkBalance();
});

test("the doors, their start buttons and the bird are silent: the bonus's opening sound plays on under its door and its press, and a held coin's chime under the bird", async (t) => {
  const game = await open(t, "SL_QEJU");
  const heard = async () => (await game.playing()).map(({ clip }) => clip);
  await spin(game, "blue bonus");
  await game.untilVisible("BlueSpinPanel/BlueSpinDoor", { within: 20, every: 0.02 });
  await game.step(0.1);
  assert.ok((await heard()).includes("BonusStarted"), `${await heard()}`);
  await game.untilVisible("BlueSpinPanel/BlueSpinStartButton", { within: 20 });
  await game.step(0.8);
  const beforePress = game.sounds.length;
  await game.tap("BlueSpinPanel/BlueSpinStartButton");
  await game.frames(2);
  assert.deepEqual(
    game.sounds.slice(beforePress).map(({ clip }) => clip),
    [],
  );
  await game.untilVisible("BlueBirdAnimationObject", { within: 60, every: 0.02 });
  await game.step(0.1);
  assert.ok((await heard()).includes("goldenCoin"), `${await heard()}`);
  await game.rest();
  // The game is heard in the clips of its sound player alone, and in the music.
  const own = ["bgMusic", "music", "goldenCoin", "rocket", "rocketBlast", "SpinStarts", "SpinStops", "LightSound"];
  own.push("BonusStarted", "RepeatSlotWin", "BigWin", "uiButton");
  const strange = [...new Set(game.sounds.map(({ clip }) => clip))].filter((clip) => !own.includes(clip));
  assert.deepEqual(strange, []);
  await game.checkBalance();
});

test("the red bonus spins its two boards on one request a round", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "red bonus");
  await game.untilVisible("RedSpinPanel/RedSpinStartButton", { within: 20 });
  await game.step(0.8);
  await game.tap("RedSpinPanel/RedSpinStartButton");
  await game.until(() => spins(game) > 1, { within: 15 });
  await shoot(t, game, "red-boards");
  await game.rest();
  const rounds = answers(game).filter(({ payload }) => payload.bonusGame.doubleReel.topReel).length - 1;
  assert.equal(spins(game), 1 + rounds, "one request for every round of both boards");
  await game.checkBalance();
});

test("two colours play one after another, and an active bonus without a colour opens nothing", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "green and blue");
  await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
  assert.equal(await game.visible("BlueSpinPanel"), false);
  await game.step(0.8);
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  await game.untilVisible("BlueSpinPanel/BlueSpinStartButton", { within: 120 });
  assert.equal(await game.visible("GreenSpinPanel"), false);
  await game.step(0.8);
  await game.tap("BlueSpinPanel/BlueSpinStartButton");
  await game.rest();
  await game.checkBalance();

  game.server.fault("SPIN", { edit: ({ payload }) => (payload.bonusGame.isActive = true), times: 1 });
  await game.play("loss");
  assert.deepEqual([await game.visible("BonusPanel"), await game.tappable("Spin")], [false, true]);
  await game.checkBalance();
});

test("the jackpots are their multipliers times the bet, and the bet wraps with a plain click", async (t) => {
  const game = await open(t, "SL_QEJU");
  assert.deepEqual(await game.texts("Jackpots/Value"), ["1000", "100", "25", "10"]);
  await game.tapThrough("BetMinus", "BetMinus");
  assert.equal(await game.text("Bet/Value"), "10");
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["10000", "1000", "250", "100"]);
  // The top bet has no sound of its own.
  assert.deepEqual([played(game, "uiButton"), played(game, "maxBet")], [2, 0]);
});

test("the bet reads as it is, with every decimal it has", async (t) => {
  const small = (init) => (init.gameData.bets = init.gameData.bets.map((bet) => bet / 80));
  const game = await open(t, "SL_QEJU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: small })),
  });
  assert.equal(await game.text("Bet/Value"), "0.0125");
  await game.tap("BetMinus");
  assert.equal(await game.text("Bet/Value"), "0.00625");
});

test("the jackpots read their multiple of the bet as it is: a multiplier that single precision cannot hold shows its dust", async (t) => {
  const small = (init) => (init.gameData.bets = init.gameData.bets.map((bet) => bet / 80));
  const game = await open(t, "SL_QEJU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: small })),
  });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["12.5", "1.25", "0.3125", "0.125"]);
  await game.tap("BetMinus");
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["6.25", "0.625", "0.15625", "0.0625"]);

  // A multiplier is taken in single precision before it multiplies the bet, and the plate writes the product plainly.
  const tenths = (init) =>
    Object.assign(init.features.jackpots.jackpotMultipliers, {
      GRAND: [1000.1],
      MAJOR: [0.7],
      MINOR: [0.3],
      MINI: [0.1],
    });
  const other = await open(t, "SL_QEJU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: tenths })),
  });
  await other.frames(2);
  assert.deepEqual(await other.texts("Jackpots/Value"), [
    "1000.09997558594",
    "0.699999988079071",
    "0.300000011920929",
    "0.100000001490116",
  ]);
  await other.tapThrough("BetPlus", "BetPlus");
  await other.frames(2);
  assert.deepEqual(await other.texts("Jackpots/Value"), [
    "5000.49987792969",
    "3.49999994039536",
    "1.50000005960464",
    "0.500000007450581",
  ]);
});

test("the rockets of a spin make one sound and hit 2.08 s after they leave", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "three coins");
  await game.until(() => game.sounds.some(({ clip }) => clip === "rocket"), { within: 10, every: 0.02 });
  const left = game.time;
  await game.until(() => game.sounds.some(({ clip }) => clip === "rocketBlast"), { within: 5, every: 0.02 });
  near(game.time - left, 0.28 + 1.8, 0.05);
  await game.rest();
  assert.equal(game.sounds.filter(({ clip }) => clip === "rocket").length, 1);
});

test("a triggered cracker blasts 0.15 s apart and starts again 0.5 s after its coin has shot up; the total popup plays the win sound", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "green bonus");
  const cracker = () => game.node("GreenCracker/CrackerObject");
  // The crackers charge once the rockets' hit has burst.
  await game.until(() => played(game, "rocketBlast") > 0, { within: 15, every: 0.02 });
  const mark = game.sounds.length;
  // Each blast plays its ten frames, one a frame at this speed, and the next follows 0.15 s later: a blast lights its
  // next firecracker at the same frame of its own each time.
  const lit = [];
  await game.until(
    async () => {
      const stage = Number((await cracker()).sprite.split("/")[1]);
      if (stage > lit.length) lit.push(game.time);
      return stage === 8;
    },
    { within: 15, every: 0 },
  );
  assert.equal(lit.length, 8);
  for (let blast = 1; blast < lit.length; blast++) near(lit[blast] - lit[blast - 1], 10 / 60 + 0.15, 0.008);
  await game.until(async () => (await cracker()).frame === 11, { within: 5, every: 0.02 });
  const burst = game.time;
  await game.until(async () => (await cracker()).sprite === "cracker-green/0", { within: 5, every: 0.02 });
  near(game.time - burst, 0.6 + 0.5, 0.06);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    [],
    "neither a blast nor the full burst makes a sound",
  );
  await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
  await game.step(0.8);
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  await game.until(
    async () =>
      (await game.visible("WinPopup_Object")) && (await game.node("WinPopup_Object/Title")).sprite === "total-win",
    { within: 90 },
  );
  await game.frames(1);
  assert.equal(game.sounds.findLast(({ clip }) => clip === "BigWin" || clip === "RepeatSlotWin").clip, "BigWin");
  await game.rest();
});

test("the rules list what each symbol pays and, with no lines in the init, no pay lines heading", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const rules = (await game.texts("RulesPanel")).join("\n");
  assert.match(rules, /Payouts are multiples of the bet per line\./);
  assert.doesNotMatch(rules, /PAY LINES/);
  assert.equal(await game.visible("RulesPanel/Line"), false);
  await game.tap("RulesPanel/Back");
});

test("the paytable's pays are its own: neither the first init's symbol table nor a later one's rewrites them", async (t) => {
  const sevens = (init) => init.uiData.paylines.symbols.forEach((symbol) => (symbol.multiplier = [7, 7, 7]));
  const game = await open(t, "SL_QEJU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: sevens, times: 1 })),
  });
  const pays = async () => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    const read = await Promise.all([0, 2, 9, 10].map((id) => game.text(`RulesPanel/Pays${id}/Pays`)));
    await game.tap("RulesPanel/Back");
    await game.step(0.5);
    return read;
  };
  const own = ["5  150\n4  40\n3  10", "5  75\n4  20\n3  6", "5  10\n4  3\n3  1", "5  250\n4  60\n3  20"];
  assert.deepEqual(await pays(), own);
  const later = structuredClone(game.server.session.game.rules.init(game.server.session));
  sevens(later);
  game.server.push("game:init", JSON.stringify(later));
  await game.step(0.5);
  assert.deepEqual(await pays(), own);
});

test("the paytable opens on its first of three pages, its arrows turn it round at once with a click, and each turn writes the page's number", async (t) => {
  const game = await open(t, "SL_QEJU");
  const shown = async () => {
    const pages = [];
    for (const [page, text] of [
      [1, "Payouts are multiples of the bet per line."],
      [2, "ROCKETS AND CRACKERS"],
      [3, "BONUS SPINS"],
    ])
      if (await game.visible(`RulesPanel/text=${text}`)) pages.push(page);
    return { pages, number: await game.text("RulesPanel/PageNumber") };
  };
  const turn = async (arrow) => {
    const mark = game.sounds.length;
    await game.tap(`RulesPanel/${arrow}`);
    await game.frames(1);
    return { ...(await shown()), heard: game.sounds.slice(mark).map(({ clip }) => clip) };
  };
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), { pages: [1], number: "1" });
  assert.deepEqual(await turn("NextPage"), { pages: [2], number: "2", heard: ["uiButton"] });
  assert.deepEqual(await turn("NextPage"), { pages: [3], number: "3", heard: ["uiButton"] });
  assert.deepEqual(await turn("NextPage"), { pages: [1], number: "1", heard: ["uiButton"] });
  assert.deepEqual(await turn("PrevPage"), { pages: [3], number: "3", heard: ["uiButton"] });
  await game.tap("RulesPanel/Back");
  await game.step(0.5);
  // Opened again, it shows the first page, and its number is left as the last turn wrote it.
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual(await shown(), { pages: [1], number: "3" });
  assert.deepEqual(await game.overflows("RulesPanel"), []);
});

test("a win of exactly seven or fifteen times the bet shows no popup, a cent more the big or the epic win", async (t) => {
  const game = await open(t, "SL_QEJU");
  const shown = [];
  for (const win of [7, 7.01, 15, 15.01]) {
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.win = payload.totalWin = win), times: 1 });
    await spin(game, "eight times");
    shown.push(
      await game
        .until(() => game.visible("WinPopup_Object"), { within: 6 })
        .then(
          async () => (await game.node("WinPopup_Object/Title")).sprite,
          () => false,
        ),
    );
    await game.rest();
  }
  assert.deepEqual(shown, [false, "big-win", false, "epic-win"]);
});

test("a later init shows the bet of the place that the player chose, from its own bets", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.tap("BetPlus");
  assert.equal(await game.text("Bet/Value"), "2");
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.gameData.bets = [1, 3, 6, 9, 12];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(await game.text("Bet/Value"), "6");
});

test("the effects switch logs its press, the music switch does not", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.tap("SettingsOpen");
  await game.step(0.5);
  const pressed = async (button) => {
    const mark = game.log.length;
    await game.tap(`SettingsPanel/${button}`);
    return game.log.slice(mark).filter(({ text }) => text === "button pressed!").length;
  };
  assert.deepEqual([await pressed("Effects"), await pressed("Effects"), await pressed("Music")], [1, 1, 0]);
});

test("the link tells its namespace, its connect and the init, and a loss as it comes", async (t) => {
  const game = await open(t, "SL_QEJU");
  const told = (line) => game.log.some(({ level, text }) => `${level}: ${text}` === line);
  for (const line of [
    "info: Namespace used :playground",
    "info: ✅ Connected to server.",
    "info: Initial Data Received",
    "info: Size Reduced",
  ])
    assert.ok(told(line), line);
  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.ok(told("error: [ERROR] Socket error: Session expired"));
  assert.ok(told("warning: Session expired detected"));
  const dropped = await open(t, "SL_QEJU");
  dropped.server.drop();
  await dropped.untilVisible("DisconnectPopup", { within: 5 });
  assert.ok(dropped.log.some(({ level, text }) => level === "warning" && text === "⚠️ Disconnected from server."));
});

noticeScenario("SL_QEJU", {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "[ERROR] Socket error: broken"],
  balance: [],
});
handOffLogScenario("SL_QEJU", { told: "[Socket] Authentication received." });
lowBalanceScenario("SL_QEJU", { short: 0.4, wait: 0 });
test("a click plays on the source of the game's sounds, whose next sound cuts it: the reels' stop just after a press", async (t) => {
  const game = await open(t, "SL_QEJU");
  const now = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip !== "music");
  const startToStop = async () => {
    await game.until(() => played(game, "SpinStarts") > starts, { within: 5, every: 0 });
    return game.timeUntil(() => played(game, "SpinStops") > stops, { within: 10, every: 0 });
  };
  let [starts, stops] = [played(game, "SpinStarts"), played(game, "SpinStops")];
  await spin(game, "loss");
  const gap = await startToStop();
  await game.rest();
  [starts, stops] = [played(game, "SpinStarts"), played(game, "SpinStops")];
  await spin(game, "loss");
  await game.until(() => played(game, "SpinStarts") > starts, { within: 5, every: 0 });
  await game.step(gap - 5 / 60);
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.deepEqual(await now(), ["uiButton"]);
  await game.until(() => played(game, "SpinStops") > stops, { within: 1, every: 0 });
  assert.deepEqual(await now(), ["SpinStops"], "the reels' stop over the click");
});

linkScenarios("SL_QEJU", {
  jackpots: false,
  misses: [3, 5],
  exitUserCloses: true,
  hearsAnotherDevice: false,
  betWrap: false,
  latency: false,
});

test("a link made anew by a new hand-off is watched as the first was: the back key asks, and a second loss is told", async (t) => {
  const game = await open(t, "SL_QEJU");
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.handOffAgain();
  await game.untilHidden("DisconnectPopup", { within: 3 });
  await game.play("loss");
  await game.back();
  await game.untilVisible("QuitPopup", { within: 1 });
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup", { within: 1 });
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("auto play's stop button stands in the auto-play button's place, and once pressed waits out the round", async (t) => {
  const game = await open(t, "SL_QEJU");
  const shown = async (selector) => (await game.nodes(selector))[0];
  const centre = ({ box: { x, y, width, height } }) => [x + width / 2, y + height / 2];
  const side = ({ size, scale }) => size.x * scale.x;
  const toggle = await shown("AutoSpin");
  assert.equal(await game.visible("AutoStop"), false);
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.frames(2);
  assert.equal(await game.visible("AutoSpin"), false);
  assert.equal(await game.tappable("AutoStop"), true);
  const stop = await shown("AutoStop");
  centre(stop).forEach((at, axis) => near(at, centre(toggle)[axis], 1));
  near(side(stop), side(toggle), 0.5);

  await game.tap("AutoStop");
  await game.frames(2);
  assert.deepEqual(
    [await game.visible("AutoStop"), await game.tappable("AutoStop"), await game.visible("AutoSpin")],
    [true, false, false],
  );
  await game.rest();
  assert.equal(spins(game), 1);
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(await game.tappable("AutoSpin"), true);
});

endlessAutoSpinScenario("SL_QEJU");
noGuideScenario("SL_QEJU");
soundSwitchScenario("SL_QEJU");

stopThroughAutoSpinScenario("SL_QEJU", "three coins");
stopThroughManualSpinScenario("SL_QEJU", "big win", { reels: 1, clip: "SpinStops" });

test("after a manual spin's landing the stop button stands unpressable through the bonus it opens, until its total", async (t) => {
  const game = await open(t, "SL_QEJU");
  const landed = played(game, "SpinStops") + 1;
  await spin(game, "green bonus");
  await game.until(() => played(game, "SpinStops") >= landed, { within: 15 });
  await game.frames(1);
  let pressedStart = false;
  for (let at = 0; !(await game.tappable("Spin")); at += 0.1) {
    const seen = [await game.tappable("Spin"), await game.visible("Stop"), await game.tappable("Stop")];
    assert.deepEqual(seen, [false, true, false], `${at.toFixed(1)} s after the landing`);
    if (await game.tappable("GreenSpinPanel/GreenSpinStartButton")) {
      await game.tap("GreenSpinPanel/GreenSpinStartButton");
      pressedStart = true;
    }
    await game.step(0.1);
  }
  assert.ok(pressedStart, "the bonus never asked for its start");
  assert.equal(await game.visible("Stop"), false);
  await game.rest();
  await game.checkBalance();
});

test("in every portrait window the backdrop's top firework bursts whole over the title, under nothing", async (t) => {
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  await checkPortraitSpotClear(await open(t, "SL_QEJU"), topBurst, windows, { piece: "firework" });
});
test("in every shape of window the reels' frame stands clear of the crackers over it and of the win's caption under it", async (t) => {
  const game = await open(t, "SL_QEJU");
  const crossed = [];
  const windows = new Set([PORTRAIT, [1080, 1920], ...Object.values(ODD_WINDOWS), ...WIDE_WINDOWS].map(String));
  for (const [width, height] of [...windows].map((size) => size.split(",").map(Number))) {
    await game.resize(width, height);
    await game.step(1.6);
    const frame = (await game.node("Board/Frame")).box;
    const caption = (await game.node("WinReadout/Won/Caption")).box;
    if (!apart(frame, caption)) crossed.push(`${width}x${height}: the frame over the WIN caption`);
    for (const { box: cracker } of await game.nodes("Crackers/CrackerObject"))
      if (!apart(frame, cracker)) crossed.push(`${width}x${height}: the frame over a cracker`);
  }
  assert.deepEqual(crossed, []);
});
test("in every window at least as wide as tall the side fireworks burst whole, or the backdrop shows none", async (t) => {
  const game = await open(t, "SL_QEJU");
  const bursts = sideBursts.flatMap((spot) => [spot, { ...spot, x: 1920 - spot.x }]);
  const cut = [];
  for await (const { width, height, backdrop, shows, landscape } of edgeViews(game, WIDE_WINDOWS)) {
    if (!shows) {
      assert.equal(backdrop.sprite, "bare-backdrop", `${width}x${height}`);
      continue;
    }
    for (const spot of bursts)
      if (!inside(landscape(spot), { x: 0, y: 0, width, height }))
        cut.push(`${width}x${height}: the firework at ${spot.x}`);
  }
  assert.deepEqual(cut, []);
});

serverBalanceScenario("SL_QEJU", { win: "big win", showsServer: true });
lossBalanceScenario("SL_QEJU", { leavesStake: false });

describe("the bonus's end, at its rules' edges", () => {
  /** The popup that the bonus's end opens: its title's picture and its amount once counted. */
  async function bonusPopup(game) {
    await game.untilVisible("WinPopup_Object", { within: 120 });
    const title = (await game.node("WinPopup_Object/Title")).sprite;
    await game.step(4);
    return [title, await game.text("WinPopup_Object/Win_Text")];
  }

  test("a bonus that ends on exactly 15 times the bet shows the big win, a cent more the epic", async (t) => {
    for (const [win, title] of [
      [15, "big-win"],
      [15.01, "epic-win"],
    ]) {
      const game = await open(t, "SL_QEJU");
      await spin(game, "green bonus");
      await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
      // The last bonus spin's answer says what the bonus won; the second bet of the list, 1, is staked.
      game.server.fault("SPIN", {
        edit: ({ payload }) => void (payload.bonusGame.isActive || (payload.win = win)),
      });
      await game.tap("GreenSpinPanel/GreenSpinStartButton");
      const [shown, amount] = await bonusPopup(game);
      assert.deepEqual([shown, Number(amount)], [title, win], `a bonus of ${win}`);
    }
  });

  test("a held MINI coin shows its label in place of a value, and its payout counts the mini jackpot shown", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    game.server.fault("SPIN", {
      edit: ({ payload }) => void (payload.bonusGame.bonusSymbols[0].jackpotType = "MINI"),
    });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    const mini = Number((await game.texts("Jackpots/Value")).at(-1));
    await game.until(() => answers(game).at(-1).payload.bonusGame.bonusSymbols[0]?.jackpotType === "MINI", {
      within: 30,
    });
    const [row, reel] = answers(game).at(-1).payload.bonusGame.bonusSymbols[0].position;
    const cell = `GreenSpinSlotPanel/Coin${row}${reel}`;
    await game.until(async () => await game.visible(`${cell}/Label`), { within: 10 });
    assert.equal(await game.text(`${cell}/Value`), "");
    assert.equal((await game.node(`${cell}/Label`)).sprite, "label-mini");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    const [, ...others] = answers(game).at(-1).payload.bonusGame.bonusSymbols;
    const total = others.reduce((sum, { value }) => sum + value, mini);
    assert.equal(await game.text("GreenSpinSlotPanel/PayoutPanel/TotalText"), total.toFixed(3));
  });

  test("a bonus with no spins left at its start sends none and ends on its count of 0 and a big win of 0", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        payload.bonusGame.reselectSpinsRemaining = 0;
        payload.win = 0;
      },
    });
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    const before = spins(game);
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    const [title, amount] = await bonusPopup(game);
    assert.equal(spins(game), before, "no bonus spin is asked for");
    assert.equal(await game.text("GreenSpinSlotPanel/PayoutPanel/TotalText"), "0");
    assert.equal(title, "big-win");
    assert.match(amount, /^0(\.0+)?$/);
  });
  test("a door's start button can be pressed as soon as the door begins to open", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilVisible("GreenSpinPanel/GreenSpinStartButton", { within: 30, every: 1 / 60 });
    assert.equal(await game.tappable("GreenSpinPanel/GreenSpinStartButton"), true);
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    await game.rest({ within: 60 });
    await game.checkBalance();
  });
  test("a second green bonus opens on a closed board: its button pressable, no coins, no lights, no payout", async (t) => {
    const game = await open(t, "SL_QEJU");
    const board = "GreenSpinSlotPanel";
    const closed = async () => ({
      at: Math.round((await game.node(board)).position.y),
      coins: (await game.nodes(`${board}/Value`)).filter(({ visible }) => visible).length,
      payout: await game.visible(`${board}/PayoutPanel`),
    });
    let first;
    for (const round of [1, 2]) {
      await spin(game, "green bonus");
      await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
      if (round === 1) first = await closed();
      else assert.deepEqual(await closed(), first, "the board is closed again");
      await game.tap("GreenSpinPanel/GreenSpinStartButton");
      await game.untilVisible("WinPopup_Object", { within: 120 });
      const played = await closed();
      assert.ok(played.coins > 0 && played.payout, `the board shows what it held: ${JSON.stringify(played)}`);
      await game.rest({ within: 60 });
    }
    assert.equal(first.payout, false);
    assert.equal(first.coins, 0);
    await game.checkBalance();
  });
  test("a bonus spin that grants spins back plays the relight once, and one that only uses a spin plays none", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    const asked = answers(game).length;
    let count = answers(game).at(-1).payload.bonusGame.reselectSpinsRemaining;
    const before = played(game, "RepeatSlotWin");
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    let relit = 0;
    for (const { payload } of answers(game).slice(asked)) {
      if (count > 0) count -= 1;
      const left = payload.bonusGame.reselectSpinsRemaining;
      if (left > count) [relit, count] = [relit + 1, left];
    }
    assert.ok(relit > 0, "the first bonus spin lands a coin");
    assert.equal(played(game, "RepeatSlotWin") - before, relit);
    await game.rest({ within: 60 });
  });
});

describe("the round's finer points", () => {
  test("a balance of exactly the bet spins, and shows 0 until the answer", async (t) => {
    const game = await open(t, "SL_QEJU", { before: (server) => (server.balance = 1) });
    assert.equal(await game.text("Bet/Value"), "1");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.frames(1);
    assert.equal(await game.balanceText(), "0");
    await game.until(() => game.server.requests.length > 0, { within: 2 });
    await game.step(1);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["0", false]);
    await game.rest();
    await game.checkBalance();
  });

  test("focus found again while the window is paused leaves the game muted until the pause ends", async (t) => {
    const game = await open(t, "SL_QEJU");
    const heard = async () => {
      const before = game.sounds.length;
      await game.tap("BetPlus");
      const clicks = game.sounds.slice(before).filter(({ clip }) => clip === "uiButton");
      assert.equal(clicks.length, 1);
      return clicks[0].volume > 0;
    };
    assert.equal(await heard(), true);
    await game.minimize(true);
    await game.focus(false);
    await game.focus(true);
    await game.member("UIManager", "OnFocusChanged", "1");
    assert.equal(await heard(), false);
    await game.minimize(false);
    assert.equal(await heard(), true);
  });

  test("a balance pushed below the bet shows as it came and opens the low-balance popup", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.push("balance:sync", JSON.stringify({ balance: 0.5 }));
    await game.frames(3);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["0.5", true]);
  });

  test("a stop pressed while the reels keep their least time lands all five at once", async (t) => {
    const stopped = async (stops) => {
      const game = await open(t, "SL_QEJU");
      await spin(game, "loss");
      await game.until(() => game.server.requests.length > 0, { within: 3, every: 1 / 60 });
      await game.frames(8);
      if (stops) await game.tap("Stop");
      return game.timeUntil(() => played(game, "SpinStops") > 0, { within: 10, every: 1 / 60 });
    };
    // Each reel then springs up from below for 0.5 s, a frame after the one before, without ending its pass.
    near(await stopped(true), 0.58, 0.06);
    assert.ok((await stopped(false)) > 1.5);
  });

  test("the win field writes a loss's win of 0 as the reels land and as the round ends", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "loss");
    await game.until(() => played(game, "SpinStops") > 0, { within: 10, every: 1 / 60 });
    await game.frames(2);
    const landed = [await game.visible("Won/Win"), await game.text("Won/Win")];
    await game.rest();
    assert.deepEqual(
      [landed, [await game.visible("Won/Win"), await game.text("Won/Win")]],
      [
        [true, "0"],
        [true, "0"],
      ],
    );
  });

  test("a round without coins gives the spin back 0.7 s after the reels have stopped", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.bonusSymbolsInMatrix = []), times: 1 });
    await spin(game, "loss");
    await game.until(() => played(game, "SpinStops") > 0, { within: 10, every: 1 / 60 });
    near(await game.timeUntil(() => game.tappable("Spin"), { within: 5 }), 0.7, 0.05);
    await game.rest();
    await game.checkBalance();
  });
});

test("a press shrinks the bet and settings buttons to 0.8 in 0.2 s and its release brings them back; the pointer over them alone changes nothing", async (t) =>
  checkPressShrinks(await open(t, "SL_QEJU")));

describe("the matrix, the popups, the crackers and the bonus boards at their edges", () => {
  const grid = (text) => text.split(" ").map((row) => [...row].map((c) => parseInt(c, 16)));
  const heardSince = (game, mark) => game.sounds.slice(mark).map(({ clip }) => clip);

  test("a matrix entry that is not a number leaves its cell showing what it showed", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.force({ grid: grid("55679 67890 98765") });
    await game.tap("Spin");
    await game.rest();
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.reels[0][0] = "x"), times: 1 });
    game.server.force({ grid: grid("95679 67890 98765") });
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual(
      [(await game.node("Reels/Reel0/Symbol0")).sprite, (await game.node("Reels/Reel0/Symbol1")).sprite],
      ["symbol/5", "symbol/6"],
    );
  });

  test("the win popup's count reaches the win at 1.5 s, and its close by time is a skip", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "big win");
    await game.untilVisible("WinPopup_Object", { within: 20 });
    const win = answers(game).at(-1).payload.win;
    await game.step(1.4);
    assert.ok(Number(await game.text("WinPopup_Object/Win_Text")) < win);
    await game.step(0.12);
    assert.equal(await game.text("WinPopup_Object/Win_Text"), win.toFixed(3));
    await game.untilHidden("WinPopup_Object", { within: 5 });
    assert.ok(game.log.some(({ text }) => text === "Skip win called"));
  });

  test("music switched off stays off when the focus leaves and comes back, and the effects sound as they did", async (t) => {
    const game = await open(t, "SL_QEJU");
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.tap("SettingsPanel/Music");
    const music = async () => (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume);
    await game.focus(false);
    await game.step(1);
    await game.focus(true);
    await game.step(0.5);
    assert.deepEqual(await music(), [0]);
    await game.tap("SettingsPanel/Effects");
    assert.ok(game.sounds.findLast(({ clip }) => clip === "uiButton").volume > 0);
  });

  test("the crackers keep the whole part of a charge, and two rockets of one colour burst once", async (t) => {
    const game = await open(t, "SL_QEJU");
    const halves = ({ payload }) => payload.bonusSymbolsInMatrix.forEach((coin) => (coin.value = 1.5));
    for (const stage of [1, 2]) {
      game.server.fault("SPIN", { edit: halves, times: 1 });
      await spin(game, "three coins");
      await game.rest();
      const stages = [await stageOf(game, "Blue"), await stageOf(game, "Red"), await stageOf(game, "Green")];
      assert.deepEqual(stages, [stage, stage, stage], "1.5, then 3");
    }
    const mark = game.sounds.length;
    game.server.force({ grid: grid("B5678 6B789 78D95"), values: [1, 1, 1] });
    await game.tap("Spin");
    await game.rest();
    assert.equal(heardSince(game, mark).filter((clip) => clip === "rocketBlast").length, 2, "blue and green");
  });

  test("the green bonus asks 5.4 s after its start, 0.4 s after its spin sound, and chimes only for coins new to the board", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    const mark = game.sounds.length;
    const before = spins(game);
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    // A second to the board, half a second, five lights half a second apart, a second, and the strips' 0.4 s.
    near(await game.timeUntil(() => spins(game) > before, { within: 15, every: 1 / 60 }), 5.4, 0.04);
    near(game.time - game.sounds.findLast(({ clip }) => clip === "SpinStarts").time, 0.4, 0.04);
    await game.untilVisible("WinPopup_Object", { within: 120 });
    const at = ({ position }) => `${position}`;
    const starting = new Set(
      answers(game)
        .at(before - 1)
        .payload.bonusSymbolsInMatrix.map(at),
    );
    const held = new Set(
      answers(game)
        .slice(before)
        .flatMap(({ payload }) => payload.bonusGame.bonusSymbols.map(at)),
    );
    const fresh = [...held].filter((position) => !starting.has(position));
    assert.ok(fresh.length > 0);
    assert.equal(heardSince(game, mark).filter((clip) => clip === "goldenCoin").length, fresh.length);
  });

  test("the blue bonus spins without the spin start and stop sounds", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "blue bonus");
    await game.untilTappable("BlueSpinPanel/BlueSpinStartButton", { within: 30 });
    const mark = game.sounds.length;
    await game.tap("BlueSpinPanel/BlueSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    const heard = heardSince(game, mark);
    assert.ok(heard.includes("RepeatSlotWin"));
    assert.deepEqual(
      heard.filter((clip) => clip === "SpinStarts" || clip === "SpinStops"),
      [],
    );
  });

  test("the round goes on 0.7 s after the bonus's popup, the total popup opening over the bonus for its last 0.3 s", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    await game.untilHidden("WinPopup_Object", { within: 10, every: 1 / 60 });
    near(await game.timeUntil(() => game.visible("WinPopup_Object"), { within: 5, every: 1 / 60 }), 0.7, 0.04);
    assert.equal(await game.visible("BonusPanel"), true);
    near(
      await game.timeUntil(async () => !(await game.visible("BonusPanel")), { within: 5, every: 1 / 60 }),
      0.3,
      0.04,
    );
    await game.rest();
    await game.checkBalance();
  });

  describe("the red bonus's close", () => {
    const counting = (game) => game.log.some(({ text }) => text.startsWith("Multiplier Animation Started"));

    test("its boards slide to 200 and -450 with the red coins on both, and the count-up begins 3 s after the last answer", async (t) => {
      const game = await open(t, "SL_QEJU");
      await spin(game, "red bonus");
      await game.untilTappable("RedSpinPanel/RedSpinStartButton", { within: 30 });
      const before = spins(game);
      await game.tap("RedSpinPanel/RedSpinStartButton");
      await game.until(() => spins(game) > before, { within: 15 });
      near((await game.node("RedTopSpinSlotPanel")).position.y, 200, 1);
      near((await game.node("RedBottomSpinSlotPanel")).position.y, -450, 1);
      const coins = answers(game)
        .at(before - 1)
        .payload.bonusSymbolsInMatrix.map(({ position: [row, reel] }) => `Coin${row}${reel}`);
      for (const board of ["RedTopSpinSlotPanel", "RedBottomSpinSlotPanel"])
        for (const coin of coins) assert.equal(await game.visible(`${board}/${coin}`), true, `${board}/${coin}`);
      await game.until(() => !answers(game).at(-1).payload.bonusGame.isActive, { within: 120, every: 1 / 60 });
      // A second once no board runs, while the boards land, and two more once the lights are out.
      near(await game.timeUntil(() => counting(game), { within: 20, every: 1 / 60 }), 3, 0.04);
      await game.rest();
      await game.checkBalance();
    });

    test("with spins on the lower board alone the upper one keeps its look while the lower plays on", async (t) => {
      const game = await open(t, "SL_QEJU");
      game.server.fault("SPIN", {
        edit: ({ payload }) => {
          const top = payload.bonusGame.doubleReel?.topReel;
          if (top) top.reselectSpinsRemaining = 0;
        },
      });
      await spin(game, "red bonus");
      await game.untilTappable("RedSpinPanel/RedSpinStartButton", { within: 30 });
      const tiles = async () => {
        const shown = [];
        for (let column = 0; column < 5; column++)
          for (let row = 0; row < 3; row++)
            shown.push((await game.node(`RedTopSpinSlotPanel/Column${column}/Tile${row}`)).sprite);
        return shown;
      };
      const before = spins(game);
      await game.tap("RedSpinPanel/RedSpinStartButton");
      await game.until(() => spins(game) > before, { within: 15 });
      const upper = await tiles();
      await game.until(() => !answers(game).at(-1).payload.bonusGame.isActive, { within: 120, every: 1 / 60 });
      assert.ok(spins(game) > before + 1, "the lower board plays on");
      assert.deepEqual(await tiles(), upper);
      await game.rest({ within: 60 });
    });

    test("with no spins on either board at its start it asks for none, and counts up 1 s and 2 s after its lights", async (t) => {
      const game = await open(t, "SL_QEJU");
      game.server.fault("SPIN", {
        times: 1,
        edit: ({ payload }) => {
          for (const board of ["topReel", "bottomReel"]) payload.bonusGame.doubleReel[board].reselectSpinsRemaining = 0;
        },
      });
      await spin(game, "red bonus");
      await game.untilTappable("RedSpinPanel/RedSpinStartButton", { within: 30 });
      const before = spins(game);
      await game.tap("RedSpinPanel/RedSpinStartButton");
      // A second to the boards, half a second, three lights on each board half a second apart, and a second.
      await game.step(5.5);
      near(await game.timeUntil(() => counting(game), { within: 10, every: 1 / 60 }), 3, 0.04);
      assert.equal(spins(game), before);
    });
  });
});

describe("the link, the round, the crackers and the bonus boards, at their rules' edges", () => {
  const grid = (text) => text.split(" ").map((row) => [...row].map((c) => parseInt(c, 16)));

  test("a silent server is doubted 4 s after the first missed pong and given up 8 s after it, pong by pong in the log", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("game:ping", { silence: true });
    await game.until(() => game.log.some(({ text }) => text.includes("Pong missed #1/5")), {
      within: 10,
      every: 1 / 60,
    });
    const first = game.time;
    await game.untilVisible("ReconnectPopup", { within: 10, every: 1 / 60 });
    const doubt = game.time - first;
    await game.untilVisible("DisconnectPopup", { within: 10, every: 1 / 60 });
    const lost = game.time - first;
    const lines = game.log.filter(({ text }) => /Pong missed|Unable to connect/.test(text)).map(({ text }) => text);
    near(doubt, 4, 0.05);
    near(lost, 8, 0.05);
    assert.deepEqual(lines, [
      "⚠️ Pong missed #1/5",
      "⚠️ Pong missed #2/5",
      "⚠️ Pong missed #3/5",
      "⚠️ Pong missed #4/5",
      "⚠️ Pong missed #5/5",
      "❌ Unable to connect to server — 5 consecutive pongs missed.",
    ]);
  });

  test("59 s away from the game leave the link as it was, 60 s close it", async (t) => {
    const game = await open(t, "SL_QEJU");
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.focus(false);
    const at = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70, every: 0.1 });
    assert.ok(at >= 59.9 && at <= 61.1, `${at}`);
  });

  test("a yes to the quit question leaves 0.5 s later, and once the link is lost the back key asks nothing", async (t) => {
    const game = await open(t, "SL_QEJU");
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    await game.tap("QuitPopup/Yes");
    const at = await game.timeUntil(() => game.send("launching"), { within: 5, every: 1 / 60 });
    near(at, 0.5, 0.04);
    await game.untilLeft();
    await game.enter();
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    await game.back();
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), false);
  });

  test("the win field shows the spin's win once the reels land, and its total win once the round ends", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", { edit: ({ payload }) => ((payload.win = 2), (payload.totalWin = 3)), times: 1 });
    await spin(game, "loss");
    await game.until(() => played(game, "SpinStops") > 0, { within: 10, every: 1 / 60 });
    await game.frames(2);
    const first = await game.text("Won/Win");
    await game.rest();
    const last = await game.text("Won/Win");
    assert.deepEqual([first, last], ["2", "3"]);
  });

  test("auto play starts each next spin 0.3 s after the round before has ended", async (t) => {
    const game = await open(t, "SL_QEJU");
    for (let round = 0; round < 4; round++) game.server.force("loss");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.bonusSymbolsInMatrix = []) });
    await game.tap("AutoSpin");
    await game.until(() => played(game, "SpinStarts") >= 3, { within: 30, every: 1 / 60 });
    await game.tap("AutoStop");
    await game.rest();
    const starts = game.sounds.filter(({ clip }) => clip === "SpinStarts").map(({ time }) => time);
    const stops = game.sounds.filter(({ clip }) => clip === "SpinStops").map(({ time }) => time);
    near(starts[1] - stops[0], 1.2, 0.05);
    near(starts[2] - stops[1], 1.2, 0.05);
  });

  test("an untriggered cracker charges no higher than its eighth stage, and stays there", async (t) => {
    const game = await open(t, "SL_QEJU");
    const stageOfBlue = async () => Number((await game.node("BlueCracker/CrackerObject")).sprite.split("/")[1]);
    const calm = (value) => ({
      edit: ({ payload }) => {
        payload.bonusSymbolsInMatrix.forEach((coin) => (coin.value = value));
        payload.bonusGame.isActive = false;
        for (const flag of ["ultraSpins", "doubleReel", "extraSpins"]) payload.bonusGame.features[flag] = false;
      },
      times: 1,
    });
    const stages = [];
    for (const value of [6, 5, 1]) {
      game.server.fault("SPIN", calm(value));
      game.server.force({ grid: grid("B5678 67789 78795"), values: [0.25] });
      await game.tap("Spin");
      await game.rest();
      stages.push([await stageOfBlue(), (await game.node("BlueCracker/CrackerObject")).sprite]);
    }
    assert.deepEqual(
      stages.map(([stage]) => stage),
      [6, 8, 8],
    );
  });

  test("a colour's trigger in the answer bursts its cracker, whatever the bonus's own state says", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        payload.bonusGame.isActive = false;
        payload.bonusGame.features.ultraSpins = true;
      },
      times: 1,
    });
    game.server.force({ grid: grid("B5678 67789 78795"), values: [1] });
    await game.tap("Spin");
    let top = 0;
    for (let at = 0; at < 15 && !(await game.tappable("Spin")); at += 0.05) {
      top = Math.max(top, Number((await game.node("BlueCracker/CrackerObject")).sprite.split("/")[1]) || 0);
      await game.step(0.05);
    }
    await game.rest();
    const sprite = (await game.node("BlueCracker/CrackerObject")).sprite;
    assert.equal(top, 8);
  });

  test("the payout counts a held coin every 1.55 s, and tells how many it counts", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    const chimes = game.sounds.filter(({ clip }) => clip === "LightSound").map(({ time }) => time);
    const line = game.log.find(({ text }) => text.startsWith("Multiplier Animation Started")).text;
    const held = answers(game).at(-1).payload.bonusGame.bonusSymbols.length;
    assert.equal(line, `Multiplier Animation Started with ${held} coins`);
    assert.equal(chimes.length, held);
    for (let index = 1; index < chimes.length; index++) near(chimes[index] - chimes[index - 1], 1.55, 0.04);
  });

  test("the amounts that the bird added rise from their coins one after another, 1.1 s each", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "blue bonus");
    await game.untilTappable("BlueSpinPanel/BlueSpinStartButton", { within: 30 });
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        const coins = payload.bonusGame.bonusSymbols.slice(0, 2);
        for (const coin of coins) Object.assign(coin, { added: true, numAdded: 0.5, value: coin.value + 0.5 });
      },
    });
    await game.tap("BlueSpinPanel/BlueSpinStartButton");
    await game.until(
      () =>
        answers(game)
          .at(-1)
          .payload.bonusGame.bonusSymbols.some(({ added }) => added),
      { within: 30 },
    );
    const coins = answers(game)
      .at(-1)
      .payload.bonusGame.bonusSymbols.filter(({ added }) => added);
    const cells = coins.map(({ position: [row, reel] }) => `BlueSpinSlotPanel/Coin${row}${reel}/Added`);
    const seen = cells.map(() => ({ from: null, to: null, text: null, rise: 0, y0: null }));
    for (let at = 0; at < 12; at += 1 / 60) {
      for (const [index, cell] of cells.entries()) {
        const node = await game.node(cell);
        const s = seen[index];
        if (node.visible) {
          if (s.from === null) ((s.from = game.time), (s.text = node.text), (s.y0 = node.position.y));
          s.to = game.time;
          s.rise = Math.max(s.rise, node.position.y - s.y0);
          s.opacity = parseInt(node.color.slice(-2), 16) / 255;
        }
      }
      await game.frames(1);
      if (seen.every(({ to }) => to !== null) && !(await game.visible(cells.at(-1)))) break;
    }
    assert.deepEqual(
      seen.map(({ text }) => text),
      coins.map(({ numAdded }) => String(numAdded)),
    );
    for (const { from, to } of seen) near(to - from, 1.1, 0.04);
    near(seen[1].from - seen[0].to, 0, 0.04);
    // Each rises 170 as it fades out, and is put back opaque where it rose from.
    for (const { rise, opacity } of seen) {
      near(rise, 170, 2);
      assert.ok(opacity < 0.02, `still ${opacity} opaque as it goes`);
    }
    for (const [index, cell] of cells.entries()) {
      const node = await game.node(cell);
      assert.deepEqual([node.position.y, node.color.slice(-2)], [seen[index].y0, "ff"]);
    }
  });

  test("a game sound cuts the one before it: never two at once through a bonus round", async (t) => {
    const game = await open(t, "SL_QEJU");
    const own = new Set([
      "SpinStarts",
      "SpinStops",
      "RepeatSlotWin",
      "goldenCoin",
      "LightSound",
      "BonusStarted",
      "BigWin",
      "rocket",
      "rocketBlast",
    ]);
    await spin(game, "green bonus");
    const together = new Set();
    const heard = new Set();
    for (let at = 0; at < 150 && !(await game.tappable("Spin")); at += 1 / 30) {
      if (await game.tappable("GreenSpinPanel/GreenSpinStartButton"))
        await game.tap("GreenSpinPanel/GreenSpinStartButton");
      const now = (await game.playing()).map(({ clip }) => clip).filter((clip) => own.has(clip));
      now.forEach((clip) => heard.add(clip));
      if (now.length > 1) together.add(now.join("+"));
      await game.frames(2);
    }
    assert.ok(heard.size >= 6, [...heard].join());
    assert.deepEqual([...together], []);
  });

  test("the platform's device code goes unheard: the game writes no line of it", async (t) => {
    const game = await open(t, "SL_QEJU");
    assert.ok(game.log.some(({ text }) => text.includes("Sending DeviceCheck('MB') to active game.")));
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("[OrientationChange] Device")).map(({ text }) => text),
      [],
    );
  });

  test("a size from the platform applies 0.2 s after its word, eased in over 0.2 s", async (t) => {
    const game = await open(t, "SL_QEJU");
    const width = async () => (await game.node("Logo")).box.width;
    const wide = await width();
    await game.member("OrientationChange", "SwitchDisplay", `${PORTRAIT[0]},${PORTRAIT[1]}`);
    const seen = [];
    for (let frame = 0; frame < 36; frame++) {
      await game.frames(1);
      seen.push(Math.round(await width()));
    }
    const moved = seen.findIndex((w) => w !== Math.round(wide));
    const settled = seen.findIndex((w) => w === seen.at(-1));
    near((moved + 1) / 60, 0.2 + 1 / 60, 1.5 / 60);
    near((settled + 1) / 60, 0.4, 1.5 / 60);
  });
});

test("a message of another id shows nothing, and a sign-in elsewhere opens no popup", async (t) => {
  const game = await open(t, "SL_QEJU");
  const shown = async () => [
    await game.balanceText(),
    await game.text("Bet"),
    await game.visible("DisconnectPopup"),
    await game.visible("AnotherDevicePopup"),
    await game.tappable("Spin"),
  ];
  const before = await shown();
  game.server.push("result", JSON.stringify({ id: "BonusResultData", player: { balance: 5 }, payload: {} }));
  game.server.anotherDevice();
  await game.step(1);
  assert.deepEqual(await shown(), before);
  await game.play("loss");
  await game.checkBalance();
});

test("a rocket shows 0.28 s after its sound, and its flight ends at its hit, 1.8 s later", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "three coins");
  await game.until(() => game.sounds.some(({ clip }) => clip === "rocket"), { within: 10, every: 1 / 60 });
  // Its picture's own colour is clear until it shows.
  const shown = async () => (await game.node("RocketParent/Rocket")).color.endsWith("ff");
  near(await game.timeUntil(shown, { within: 1, every: 1 / 60 }), 0.28, 0.03);
  near(
    await game.timeUntil(async () => !(await game.visible("RocketParent/Rocket")), { within: 3, every: 1 / 60 }),
    1.8,
    0.03,
  );
  await game.rest();
});

test("a rocket's path runs over 2.8 s, so its hit at 2.08 s comes short of the cracker, and its scale punches by 1.02", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "three coins");
  await game.until(() => game.sounds.some(({ clip }) => clip === "rocket"), { within: 10, every: 1 / 60 });
  const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  const crackers = [];
  for (const colour of ["Blue", "Red", "Green"])
    crackers.push(centre(await game.node(`${colour}Cracker/CrackerObject`)));
  // The rocket's scale at its largest, and its distance from the nearest cracker when last seen before its hit.
  let largest = 0,
    last = Infinity;
  for (let frame = 0; frame < 90 && (await game.visible("RocketParent/Rocket")); frame++) {
    const rocket = await game.node("RocketParent/Rocket");
    largest = Math.max(largest, rocket.scale.x ?? rocket.scale);
    const [x, y] = centre(rocket);
    last = Math.min(...crackers.map(([cx, cy]) => Math.hypot(cx - x, cy - y)));
    await game.step(1 / 30);
  }
  // Under the path's in-out sine, 2.08 s of 2.8 s is about 85 % of the way.
  assert.ok(last > 40, `${last} from its cracker as it hits`);
  assert.ok(largest > 1.8, `the scale reached ${largest}`);
  await game.rest();
});

test("a second after the green start's press its board slides to -400 evenly over 1 s, and the button is gone", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "green bonus");
  await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 20 });
  const from = (await game.node("GreenSpinSlotPanel")).position.y;
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  await game.step(0.95);
  assert.equal((await game.node("GreenSpinSlotPanel")).position.y, from);
  assert.equal(await game.tappable("GreenSpinPanel/GreenSpinStartButton"), false);
  await game.step(0.55);
  assert.equal(await game.visible("GreenSpinPanel/GreenSpinStartButton"), false);
  near((await game.node("GreenSpinSlotPanel")).position.y, (from - 400) / 2, 12);
  await game.step(0.55);
  near((await game.node("GreenSpinSlotPanel")).position.y, -400, 0.5);
  await game.rest();
});

describe("the bonus lights, the host's focus word, a bad size and an unpressable button", () => {
  test("a spin given back once every light is out relights the first light and the second, 0.5 s each, before the new coin shows", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    // The bonus starts on five spins, a light each. Each answer leaves one spin until the fifth, which gives one back
    // once the last light is out, with a coin new to the board: the first light and the second come on again.
    const start = answers(game).at(-1).payload.bonusGame.reselectSpinsRemaining;
    assert.equal(start, 5);
    let answer = 0;
    game.server.fault("SPIN", {
      times: start,
      edit: ({ payload }) => {
        const bonus = payload.bonusGame;
        bonus.reselectSpinsRemaining = 1;
        if (++answer < start) return;
        const taken = new Set(bonus.bonusSymbols.map(({ position }) => position.join()));
        const free = [0, 1, 2].flatMap((row) => [0, 1, 2, 3, 4].map((reel) => [row, reel]));
        const position = free.find((cell) => !taken.has(cell.join()));
        bonus.bonusSymbols.push({
          position,
          symbolId: 14,
          value: 1,
          multiplier: 1,
          numAdded: 0,
          added: false,
          jackpotType: "",
        });
      },
    });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.until(() => played(game, "RepeatSlotWin") > 0, { within: 60, every: 1 / 60 });
    assert.equal(answer, start, "the relight comes with the last light's answer");
    const chimes = played(game, "goldenCoin");
    near(await game.timeUntil(() => played(game, "goldenCoin") > chimes, { within: 5, every: 1 / 60 }), 1, 0.04);
    await game.untilVisible("WinPopup_Object", { within: 120 });
    await game.rest({ within: 60 });
  });

  test("the bird flies for 1 s, then stays on its first frame and rests 0.3 s before the first amount that it added rises", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "blue bonus");
    await game.untilTappable("BlueSpinPanel/BlueSpinStartButton", { within: 30 });
    await game.tap("BlueSpinPanel/BlueSpinStartButton");
    await game.untilVisible("BlueBirdAnimationObject", { within: 30, every: 1 / 60 });
    const [row, reel] = answers(game)
      .at(-1)
      .payload.bonusGame.bonusSymbols.find(({ added }) => added).position;
    near(
      await game.timeUntil(() => game.visible(`BlueSpinSlotPanel/Coin${row}${reel}/Added`), { every: 1 / 60 }),
      1.3,
      0.03,
    );
    assert.equal(await game.visible("BlueBirdAnimationObject"), true);
    assert.equal((await game.node("BlueBirdAnimationObject")).frame, 0);
    await shoot(t, game, "blue-bird-rest");
    await game.rest();
  });

  test("the green lights go out together, and the count-up begins a second later", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    const lit = async () => {
      let count = 0;
      for (let index = 0; index < 5; index++) count += (await game.visible(`GreenSpinSlotPanel/Light${index}`)) ? 1 : 0;
      return count;
    };
    await game.until(async () => (await lit()) === 5, { within: 20 });
    await game.until(() => !answers(game).at(-1).payload.bonusGame.isActive, { within: 120 });
    await game.until(async () => (await lit()) === 0, { within: 10, every: 1 / 60 });
    const counting = () => game.log.some(({ text }) => text.startsWith("Multiplier Animation Started"));
    assert.equal(counting(), false);
    near(await game.timeUntil(counting, { within: 5, every: 1 / 60 }), 1, 0.03);
    await game.untilVisible("WinPopup_Object", { within: 120 });
    await game.rest({ within: 60 });
  });

  test("the host's focus word is 1 alone: any other mutes the game until a 1 comes", async (t) => {
    const game = await open(t, "SL_QEJU");
    const heard = async () => {
      const before = game.sounds.length;
      await game.tap("BetPlus");
      return game.sounds.slice(before).find(({ clip }) => clip === "uiButton").volume > 0;
    };
    for (const [word, audible] of [
      ["true", false],
      ["1", true],
      ["0", false],
      ["1", true],
    ]) {
      await game.member("UIManager", "OnFocusChanged", word);
      assert.equal(await heard(), audible, `after "${word}"`);
    }
  });

  test("a size from the platform that is not two whole numbers above 0 is refused with a warning and changes nothing", async (t) => {
    const game = await open(t, "SL_QEJU");
    const width = async () => (await game.node("Logo")).box.width;
    const wide = await width();
    for (const text of ["1080x1920", "0,1920", "1080,1920,1"]) {
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.6);
      assert.ok(
        game.log.some(
          ({ level, text: line }) => level === "warning" && line === `[OrientationChange] Invalid dimensions: ${text}`,
        ),
        text,
      );
      assert.equal(await width(), wide, text);
    }
  });

  test("a press on a bet button that cannot be used while the reels turn leaves it at its size", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "loss");
    await game.frames(2);
    assert.equal(await game.tappable("BetPlus"), false);
    const point = await game.aim("BetPlus");
    await game.pointer("down", point);
    await game.step(0.25);
    assert.equal((await game.node("BetPlus")).scale.x, 1);
    await game.pointer("up", point);
    await game.rest();
  });
});

describe("the link's lines, a click over a sound, and the green bonus's lights and payout in their order", () => {
  test("an ExitUser from the server is logged as its socket is disposed", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.push("result", { id: "ExitUser" });
    await game.frames(2);
    assert.ok(game.log.some(({ text }) => text === "Dispose my Socket"));
  });

  test("every answer, each bonus spin's too, is logged as received", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.rest({ within: 120 });
    const received = game.log.filter(({ text }) => text === "Result Data Received").length;
    assert.ok(answers(game).length > 2);
    assert.equal(received, answers(game).length);
  });

  test("the stop button's click sounds over the spin's start sound, which plays on", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", { delay: 800, times: 1 });
    await spin(game, "loss");
    await game.until(() => played(game, "SpinStarts") > 0, { within: 2 });
    await game.frames(2);
    await game.tap("SpinControls/Stop");
    await game.frames(1);
    const now = (await game.playing()).map(({ clip }) => clip);
    assert.ok(now.includes("SpinStarts") && now.includes("uiButton"), now.join());
    await game.rest();
  });

  test("the green lights come on one by one, 0.5 s apart, once the board has come", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    const light = (index) => game.visible(`GreenSpinSlotPanel/Lights/Light${index}`);
    near(await game.timeUntil(() => light(0), { within: 5 }), 1.5);
    for (let index = 1; index < 3; index++) {
      assert.equal(await light(index), false, `light ${index} with the one before`);
      near(await game.timeUntil(() => light(index), { within: 2 }), 0.5, 0.05);
    }
    await game.rest({ within: 120 });
  });

  test("the red bonus lights its upper lights one by one and then its lower ones, 0.5 s apart", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "red bonus");
    await game.untilTappable("RedSpinPanel/RedSpinStartButton", { within: 30 });
    await game.tap("RedSpinPanel/RedSpinStartButton");
    const lights = ["Top", "Bottom"].flatMap((board) =>
      [0, 1, 2].map((index) => `Red${board}SpinSlotPanel/Lights/Light${index}`),
    );
    near(await game.timeUntil(() => game.visible(lights[0]), { within: 5 }), 1.5);
    for (const light of lights.slice(1))
      near(await game.timeUntil(() => game.visible(light), { within: 2 }), 0.5, 0.05);
    await game.rest({ within: 120 });
  });

  test("the payout names each coin as it counts it, in the order the coins were first held, and then its end", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    const from = answers(game).length;
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    const held = [];
    for (const { payload } of answers(game).slice(from))
      for (const { position } of payload.bonusGame.bonusSymbols) {
        const name = `Coin${position[0]}${position[1]}`;
        if (!held.includes(name)) held.push(name);
      }
    const lines = game.log.map(({ text }) => text);
    const counted = lines.filter((text) => text.startsWith("Animating coin: "));
    assert.deepEqual(
      counted,
      held.map((name) => `Animating coin: ${name}`),
    );
    assert.ok(lines.indexOf("Multiplier Animation Ended") > lines.lastIndexOf(counted.at(-1)));
    await game.rest();
  });
});

test("a later init does not enter the game a second time", async (t) => {
  const game = await open(t, "SL_QEJU");
  assert.equal(game.entered.length, 1);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, 1);
  assert.ok(await game.tappable("Spin"));
});

test("until the first init the input blocker stands over the game; the init lifts it and enters the game", async (t) => {
  const game = await launch(t, "SL_QEJU", {
    ready: false,
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { silence: true, times: 1 });
    },
  });
  await game.step(1);
  assert.deepEqual([await game.visible("RaycastBlocker"), game.entered.length], [true, 0]);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.deepEqual([await game.visible("RaycastBlocker"), game.entered.length], [false, 1]);
  assert.ok(await game.tappable("Spin"));
});

test("details: focus that comes back only after a minute asleep finds the link closed and the disconnection popup up", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.focus(false);
  await game.step(1);
  await game.suspend(61);
  await game.focus(true);
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("details: an init that carries the green bonus's settings is taken, and the game plays on", async (t) => {
  const settings = (init) =>
    (init.features.bonusFeatures = {
      extraSpins: {
        enabled: true,
        triggerSymbol: "BonusGreen",
        description: "Adds spins",
        increasedSpins: 3,
        resetOnNewSymbol: true,
      },
      multiFeature: { enabled: true, canStackFeatures: false },
    });
  const game = await open(t, "SL_QEJU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: settings })),
  });
  assert.equal(await game.text("Bet/Value"), "1");
  await spin(game, "loss");
  await game.until(() => answers(game).length === 1, { within: 10 });
  assert.equal(spins(game), 1);
});

test("details: a jackpot's multiple of the bet is the first number of its list, whatever follows it", async (t) => {
  const lists = (init) =>
    Object.assign(init.features.jackpots.jackpotMultipliers, {
      GRAND: [1000, 1],
      MAJOR: [100, 5000, 2],
      MINOR: [25, 0],
      MINI: [2, 7],
    });
  const game = await open(t, "SL_QEJU", {
    before: (server) => ((server.balance = 100), server.fault("game:init", { edit: lists })),
  });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["1000", "100", "25", "2"]);
});

test("details: a second bonus counts only the coins that it held itself", async (t) => {
  const game = await open(t, "SL_QEJU");
  for (let round = 0; round < 2; round++) {
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("WinPopup_Object", { within: 120 });
    await game.untilTappable("Spin", { within: 120 });
  }
  const lines = game.log.filter(({ text }) => text.startsWith("Multiplier Animation Started")).map(({ text }) => text);
  assert.equal(lines.length, 2);
  assert.equal(
    lines[1],
    `Multiplier Animation Started with ${answers(game).at(-1).payload.bonusGame.bonusSymbols.length} coins`,
  );
});

test("details: the win popup swells past its size as it opens, and stands at it 0.5 s on", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "big win");
  await game.untilVisible("WinPopup_Object", { within: 20, every: 0 });
  const opened = game.time;
  let largest = 0;
  while (game.time - opened < 0.45) {
    largest = Math.max(largest, (await game.node("WinPopup_Object/WinPopupParent")).scale.x);
    await game.frames(1);
  }
  assert.ok(largest > 1.02, `the opening peaks at ${largest}`);
  await game.step(0.1);
  near((await game.node("WinPopup_Object/WinPopupParent")).scale.x, 1, 1e-3);
  await game.rest();
});

describe("the rockets' hand-over, the counts' curve, a coin's tier and frames, the paytable's clicks and the link's words", () => {
  const grid = (text) => text.split(" ").map((row) => [...row].map((c) => parseInt(c, 16)));

  test("the crackers blast as the first hit's burst goes out, 0.5 s after it, and the round ends 1.7 s after the last", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "three coins");
    await game.until(() => played(game, "rocketBlast") > 0, { within: 15, every: 1 / 60 });
    const hit = game.time;
    await game.step(0.45);
    assert.equal(await game.visible("BlueCracker/RocketHitObject"), true);
    await game.until(async () => (await game.node("BlueCracker/CrackerObject")).frame === 0, { within: 1, every: 0 });
    near(game.time - hit, 0.5, 0.04);
    assert.equal(await game.visible("BlueCracker/RocketHitObject"), false);
    // The green cracker climbs last, three stages; its last blast holds its last frame 0.15 s before its loop starts.
    const green = () => game.node("GreenCracker/CrackerObject");
    await game.until(async () => (await green()).sprite === "cracker-green/3", { within: 5, every: 0 });
    await game.until(async () => (await green()).frame === 0, { within: 2, every: 0 });
    near(await game.timeUntil(() => game.tappable("Spin"), { within: 5, every: 0 }), 1 + 0.7, 0.04);
    await game.rest();
  });

  test("a triggered cracker's bonus opens a second after its coin has shot up, 0.5 s after the cracker is empty again", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    const sprite = async () => (await game.node("GreenCracker/CrackerObject")).sprite;
    await game.until(async () => (await sprite()) !== "cracker-green/0", { within: 15, every: 1 / 60 });
    await game.until(async () => (await sprite()) === "cracker-green/0", { within: 10, every: 0 });
    near(await game.timeUntil(() => played(game, "BonusStarted") > 0, { within: 5, every: 0 }), 0.5, 0.03);
    await game.rest();
  });

  test("the counts ease out: the win popup's at three quarters of the win halfway, the balance's likewise", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "big win");
    await game.untilVisible("WinPopup_Object", { within: 20, every: 0 });
    const { win } = answers(game).at(-1).payload;
    await game.step(0.75);
    near(Number(await game.text("WinPopup_Object/Win_Text")), win * 0.75, win * 0.03);
    await game.rest();
    game.server.force({ grid: grid("55579 67890 98765") });
    const stops = played(game, "SpinStops");
    await game.tap("Spin");
    await game.until(() => played(game, "SpinStops") > stops, { within: 10, every: 0 });
    const { balance, win: small } = answers(game).at(-1).payload;
    await game.step(0.5);
    near(Number(await game.balanceText()), balance - small * 0.25, small * 0.05);
    await game.rest();
  });

  test("the payout's total reads 0 as it shows, and counts each coin in over 0.5 s, easing out", async (t) => {
    const game = await open(t, "SL_QEJU");
    await spin(game, "green bonus");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    await game.untilVisible("PayoutPanel", { within: 90, every: 0 });
    assert.equal(await game.text("PayoutPanel/TotalText"), "0");
    await game.until(() => played(game, "LightSound") > 0, { within: 5, every: 0 });
    // The first coin counted is one of the three worth 3 that opened the bonus.
    await game.step(0.25);
    near(Number(await game.text("PayoutPanel/TotalText")), 3 * 0.75, 0.1);
    await game.rest();
  });

  test("a held coin's tier is read as it is written: a tier in small letters keeps the label's picture, and its payout skips it", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        for (const coin of payload.bonusGame?.bonusSymbols ?? []) if (coin.jackpotType) coin.jackpotType = "minor";
      },
    });
    await spin(game, "green bonus with a jackpot");
    await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
    await game.tap("GreenSpinPanel/GreenSpinStartButton");
    const held = () =>
      answers(game)
        .flatMap(({ payload }) => payload.bonusGame.bonusSymbols)
        .find(({ jackpotType }) => jackpotType === "minor");
    await game.until(() => held(), { within: 60 });
    const { position, value } = held();
    const cell = `GreenSpinSlotPanel/Coin${position[0]}${position[1]}`;
    await game.untilVisible(`${cell}/Label`, { within: 10 });
    assert.deepEqual(
      [await game.text(`${cell}/Value`), (await game.node(`${cell}/Label`)).sprite],
      ["", "label-jackpot"],
    );
    await game.untilVisible("WinPopup_Object", { within: 90 });
    assert.deepEqual(
      game.log.filter(({ text }) => text.includes("could not be resolved")).map(({ text }) => text),
      [
        `Coin Coin${position[0]}${position[1]} jackpot image found but value could not be resolved (sprite=label-jackpot, text=)`,
      ],
    );
    assert.equal(await game.text("PayoutPanel/TotalText"), (answers(game).at(-1).payload.win - value).toFixed(3));
    await game.rest();
  });

  test("a coin in a winning combination goes on with its landing frames, in step with a coin outside it", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) =>
        (payload.winningCombinations = [
          {
            symbolId: 5,
            positions: [
              [0, 0],
              [0, 1],
              [0, 2],
            ],
            payout: 0,
          },
        ]),
    });
    game.server.force({ grid: grid("B5578 6B789 78595"), values: [1, 1] });
    await game.tap("Spin");
    await game.until(() => played(game, "SpinStops") > 0, { within: 10, every: 0 });
    const won = new Set();
    for (let sample = 0; sample < 60; sample++) {
      const [inWin, outside, five] = await Promise.all(
        ["Reels/Reel0/Symbol0", "Reels/Reel1/Symbol1", "Reels/Reel1/Symbol0"].map((cell) => game.node(cell)),
      );
      assert.equal(inWin.frame, outside.frame, `at ${sample / 30} s`);
      won.add(five.frame);
      await game.step(1 / 30);
    }
    assert.ok(won.size > 3, "the winning A plays its frames");
    await game.rest();
  });

  test("the paytable opens and closes with a click each", async (t) => {
    const game = await open(t, "SL_QEJU");
    await game.tap("SettingsOpen");
    await game.step(0.5);
    const heard = async (target) => {
      const mark = game.sounds.length;
      await game.tap(target);
      await game.step(0.5);
      return game.sounds.slice(mark).map(({ clip }) => clip);
    };
    assert.deepEqual(
      [await heard("SettingsPanel/Rules"), await heard("RulesPanel/Back")],
      [["uiButton"], ["uiButton"]],
    );
  });

  test("the link's state, its internal errors and its alerts are logged as they come", async (t) => {
    const game = await open(t, "SL_QEJU");
    game.server.push("socketState", true);
    game.server.push("internalError", "oops");
    game.server.push("alert", "mind");
    await game.step(0.2);
    assert.deepEqual(
      game.log.filter(({ text }) => /^Socket (State|Error|Alert)/.test(text)).map(({ text }) => text),
      ["Socket State: True", "Socket Error!: oops", "Socket Alert!: mind"],
    );
  });
});

test("a tapped symbol opens no card and sends nothing, for the game has none", async (t) => {
  const game = await open(t, "SL_QEJU");
  await spin(game, "big win");
  await game.rest();
  const sent = game.server.requests.length;
  await game.tap("Reel0/Cell1");
  await game.step(0.2);
  await assert.rejects(game.node("SymbolInfoCard"));
  assert.equal(game.server.requests.length, sent);
});

test("details: the bonus's spins stake the bet that the player chose, as the round that won it did", async (t) => {
  const game = await open(t, "SL_QEJU");
  await game.tap("BetPlus");
  await spin(game, "green bonus");
  await game.untilTappable("GreenSpinPanel/GreenSpinStartButton", { within: 30 });
  await game.tap("GreenSpinPanel/GreenSpinStartButton");
  await game.untilVisible("WinPopup_Object", { within: 120 });
  const staked = game.server.requests.filter(({ type }) => type === "SPIN").map(({ payload }) => payload.betIndex);
  assert.ok(staked.length > 2, String(staked.length));
  assert.deepEqual(new Set(staked), new Set([2]));
});
