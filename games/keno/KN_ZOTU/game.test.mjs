import { describe } from "node:test";
import { lossesKeepingTheSocket, wayOutAfterLoss } from "../../../kit/session/scenarios.mjs";
import { pick, showing } from "../../../kit/keno/player.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";

const near = (value, wanted) => assert.ok(Math.abs(value - wanted) <= 0.15, `${value} for ${wanted}`);
const untilRevealed = (game) => game.timeUntil(() => game.visible("Reset"), { every: 0.05 });
const middleOf = async (game, selector) => (await game.node(selector)).position.y;

test("random picks, the pace of a draw, the hit bar, and turbo for one draw", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await game.tapThrough("Random", "Count5");
  assert.deepEqual([(await showing(game, "picked")).length, await game.visible("RandomPanel")], [5, false]);

  game.server.force("three hits");
  await game.tap("Play");
  assert.equal(await middleOf(game, "Highlight"), await middleOf(game, "Row0"));
  near(await untilRevealed(game), 23);
  await game.rest();
  assert.equal(game.server.requests[0].payload.betIndex, 1);
  await game.step(0.6);
  near(await middleOf(game, "Highlight"), await middleOf(game, "Row3"));

  await game.tapThrough("Play", "Turbo");
  assert.match(await game.text("Turbo"), /^TURBO\s+IS\s+ON$/);
  near(await untilRevealed(game), 11);
  await game.rest();
  await game.tap("Play");
  assert.match(await game.text("Turbo"), /^TURBO\s+IS\s+OFF$/);
});

test("clear after a draw takes the picks, the marks and the hit bar away", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  game.server.force("three hits");
  await game.tapThrough("Play", "Turbo");
  await game.rest();
  for (const look of ["hit", "drawn"]) assert.ok((await showing(game, look)).length > 0, look);
  await game.tap("Clear");
  for (const look of ["picked", "hit", "drawn"]) assert.deepEqual(await showing(game, look), [], look);
  assert.deepEqual(
    [await game.visible("Prompt"), await game.visible("Highlight"), await game.tappable("Play")],
    [true, false, false],
  );
  await pick(game, 9);
  assert.deepEqual([await game.visible("Prompt"), await game.text("PayTable/Row1/Hits")], [false, "1"]);
});

test("the sound button silences the effects until it is pressed again", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const heard = async (number) => {
    const before = game.sounds.length;
    await pick(game, number);
    return game.sounds.slice(before).map(({ clip }) => clip);
  };
  await game.tap("Sound");
  assert.deepEqual(await heard(5), []);
  await game.tap("CloseSound");
  assert.ok((await heard(6)).length > 0);
});

test("a music switch used out of focus is heard at once, and the return of focus keeps it", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.tap("Music");
  game.focus(false);
  await game.step(0.1);
  await game.tap("CloseMusic");
  await game.step(0.1);
  assert.equal(await music(), true);
  game.focus(true);
  await game.step(0.1);
  assert.equal(await music(), true);
  game.focus(false);
  await game.step(0.1);
  assert.equal(await music(), false);
  await game.tap("Music");
  game.focus(true);
  await game.step(0.1);
  assert.equal(await music(), false);
});

test("a switch used out of focus ends the silence: the board and the music are heard at once, each by its switch", async (t) => {
  const heardPick = async (game, number) => {
    const before = game.sounds.length;
    await pick(game, number);
    return game.sounds.slice(before).some(({ volume }) => volume > 0);
  };
  const music = async (game) => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  for (const [buttons, heard] of [
    [["Music"], { pick: true, music: false }],
    [["Sound", "CloseSound"], { pick: true, music: true }],
  ]) {
    const game = await launch(t, "KN_ZOTU");
    game.focus(false);
    await game.step(0.1);
    assert.deepEqual({ pick: await heardPick(game, 5), music: await music(game) }, { pick: false, music: false });
    await game.tapThrough(...buttons);
    await game.step(0.1);
    assert.deepEqual({ pick: await heardPick(game, 6), music: await music(game) }, heard, buttons.join());
    game.focus(true);
    await game.step(0.1);
    assert.deepEqual({ pick: await heardPick(game, 7), music: await music(game) }, heard, buttons.join());
    await game.close();
  }
});

test("the bet stays inside a short list, and a missing pay row or number is skipped", async (t) => {
  const edit = ({ gameData }) => Object.assign(gameData, { bets: [0.25], paytable: [[3.8]] });
  const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("game:init", { edit }) });
  assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [false, false]);
  await pick(game, 1, 2, 80);
  game.server.force("numbers off the board");
  await game.tapThrough("Play", "Turbo");
  await game.rest();
  assert.equal(game.server.requests[0].payload.betIndex, 0);
  assert.deepEqual(await showing(game, "hit"), [1, 2]);
  await game.checkBalance();
});

test("the corner buttons mute the music and the effects, each on its own, and take it back", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip && sound.volume > 0).length;
  const press = async (button) => {
    await game.tapThrough(button);
    await game.step(0.3);
  };
  await press("Music");
  assert.deepEqual([await game.visible("CloseMusic"), await game.visible("Music")], [true, false]);
  await press("Sound");
  const clicks = heard("button");
  await press("CloseMusic");
  assert.equal(heard("button"), clicks);
  // A switch sounds with the setting it had.
  await press("CloseSound");
  assert.equal(heard("button"), clicks);
  await press("Music");
  assert.equal(heard("button"), clicks + 1);
  assert.deepEqual([await game.visible("CloseMusic"), await game.visible("Sound")], [true, true]);
});

test("a drawn ball is knocked as it lands in its slot, while it turns to rest", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await game.tapThrough("Random", "Count5", "Play");
  await game.untilVisible("Ball");
  const samples = [];
  for (let time = 0; time < 4; time += 0.05) {
    const { position, rotation } = await game.node("Ball[0]");
    samples.push({ time, ...position, rotation });
    await game.step(0.05);
  }
  const rest = samples.at(-1);
  const landed = samples.find(({ x, y }) => Math.abs(x - rest.x) < 0.5 && Math.abs(y - rest.y) < 0.5).time;
  const knockedUntil = samples.findLast(({ x }) => Math.abs(x - rest.x) > 0.5).time;
  assert.equal(Math.round(rest.rotation) % 320, 0);
  assert.ok(knockedUntil > landed, `knocked until ${knockedUntil}, landed at ${landed}`);
  assert.ok(knockedUntil <= landed + 0.35, `knocked until ${knockedUntil}, landed at ${landed}`);
});

test("random picks take their numbers from 1 to 79: the board's last number is left to the player", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const seen = new Set();
  for (let draw = 0; draw < 50; draw++) {
    await game.tapThrough("Random", "Count15");
    for (const number of await showing(game, "picked")) seen.add(number);
  }
  assert.ok(!seen.has(80), "80 was drawn in a random pick");
  assert.ok(seen.size > 70, `only ${seen.size} numbers seen in 50 random picks of 15`);
});

test("the count panel leaves the reset button and the board clear, and stands whole, in every shape of window", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  await game.tapThrough("Play", "Turbo");
  await game.rest();
  const overlap = (a, b) =>
    Math.min(a.x + a.width, b.x + b.width) > Math.max(a.x, b.x) &&
    Math.min(a.y + a.height, b.y + b.height) > Math.max(a.y, b.y);
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ODD_WINDOWS.tablet]) {
    await game.resize(width, height);
    await game.step(0.5);
    await game.tap("Random");
    await game.step(0.2);
    const { box: panel } = await game.node("RandomPanel");
    const window = `${width}x${height}`;
    assert.ok(await game.tappable("Reset"), `the reset button is not usable in ${window}`);
    assert.ok(!overlap(panel, (await game.node("Reset")).box), `the count panel covers the reset button in ${window}`);
    for (const number of [10, 70, 80])
      assert.ok(!overlap(panel, (await game.node(`Board/Number${number}`)).box), `it covers ${number} in ${window}`);
    const [{ children }] = await game.tree("RandomPanel");
    for (const { name, box } of children)
      assert.ok(
        box.x >= panel.x &&
          box.y >= panel.y &&
          box.x + box.width <= panel.x + panel.width &&
          box.y + box.height <= panel.y + panel.height,
        `${name} runs past the count panel in ${window}`,
      );
    await game.tap("Random");
  }
});

test("the win popup's rays end before the window's edges in every shape of window", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  game.server.force("all hits");
  await game.tapThrough("Play", "Turbo");
  await game.untilVisible("WinPopup/Prize/Rays", { within: 30 });
  await game.step(1);
  await checkRaysWithinWindow(game, "WinPopup/Prize/Rays");
});

test("a balance pushed during a draw waits for the numbers, so that it does not tell the win before them", async (t) => {
  const game = await launch(t, "KN_ZOTU", { before: (server) => (server.balance = 10) });
  await pick(game, 7, 23, 38);
  game.server.force("all hits");
  await game.tap("Play");
  await game.step(3);
  game.server.syncBalance(game.server.balance);
  await game.step(0.2);
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["9.50", "0.00"]);
  await game.untilVisible("WinPopup", { within: 30 });
  await game.untilHidden("WinPopup", { within: 6 });
  assert.equal(await game.balanceText(), "33.50");
  game.server.syncBalance(40);
  await game.step(0.1);
  assert.equal(await game.balanceText(), "40.00");

  // One below the bet tells of it once the numbers are out.
  game.server.force("no hit");
  await game.tap("Play");
  await game.step(3);
  game.server.push("balance:sync", { balance: 0.2 });
  await game.step(0.2);
  assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["39.50", false]);
  await game.untilVisible("LowBalancePopup", { within: 30 });
  assert.deepEqual([await game.balanceText(), await game.visible("Reset")], ["0.20", true]);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "KN_ZOTU", {
    before: (game) => game.play("no hit"),
    start: "Play",
    bets: ["Board/Number1", "Board/Number7"],
    bet: "TotalBet/Value",
    outcome: "no hit",
  }));

describe("details of the keno draw", () => {
  test("the bet is written as it stands, the pay rows with two decimals, and the ends of the list disable", async (t) => {
    const edit = ({ gameData }) => (gameData.bets = [0.25, 0.5, 1.25]);
    const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("game:init", { edit }) });
    await pick(game, 9);
    const row = async (index) => [
      await game.text(`PayTable/Row${index}/Hits`),
      await game.text(`PayTable/Row${index}/Amount`),
    ];
    assert.deepEqual(
      [await game.text("TotalBet/Value"), await row(0), await row(1)],
      ["0.5", ["0", "0.00"], ["1", "1.90"]],
    );
    await game.tap("StakePlus");
    assert.deepEqual([await game.text("TotalBet/Value"), await row(1)], ["1.25", ["1", "4.75"]]);
    assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [false, true]);
  });

  test("details: the bet taken down to the first value disables minus alone, and the pay table follows it", async (t) => {
    const edit = ({ gameData }) => (gameData.bets = [0.25, 0.5, 1.25]);
    const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("game:init", { edit }) });
    await pick(game, 9);
    await game.tap("StakeMinus");
    assert.deepEqual([await game.text("TotalBet/Value"), await game.text("PayTable/Row1/Amount")], ["0.25", "0.95"]);
    assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [true, false]);
    await game.tap("StakePlus");
    assert.equal(await game.text("TotalBet/Value"), "0.5");
    assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [true, true]);
  });

  test("numbers picked after a draw was cleared are the next draw's picks", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    await game.tap("Clear");
    await pick(game, 41, 9);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual(
      game.server.requests.map(({ payload }) => payload.picks),
      [
        [7, 23],
        [41, 9],
      ],
    );
  });

  test("the ball count reads 00 until the first ball and counts the balls out", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    assert.equal(await game.text("MainNumber/Value"), "00");
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    assert.equal(await game.text("MainNumber/Value"), "20");
    await game.tap("Reset");
    assert.equal(await game.text("MainNumber/Value"), "00");
  });
});

describe("the ball flights", () => {
  test("each length of track takes its time: 1.75 s, 1.4 s, 1.1 s and 0.9 s", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    for (const [index, slot, seconds] of [
      [0, { x: -197, y: -240 }, 1.75],
      [9, { x: 275, y: -145 }, 1.4],
      [11, { x: 205, y: -70 }, 1.1],
      [12, { x: 149, y: -70 }, 0.9],
    ]) {
      // The balls are launched in their order and stay in their slots, so the shown ones are the first ones.
      const ball = async () => (await game.nodes("Machine/Ball"))[index];
      await game.timeUntil(async () => Boolean(await ball()), { every: 1 / 60 });
      const flown = await game.timeUntil(
        async () => {
          const { position } = await ball();
          return Math.hypot(position.x - slot.x, position.y - slot.y) < 0.5;
        },
        { every: 1 / 60 },
      );
      assert.ok(Math.abs(flown - seconds) < 0.05, `ball ${index} flew ${flown} s`);
    }
  });

  test("turbo switched on during a draw quickens it from the ball after the one in flight", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    const launched = (count) =>
      game.timeUntil(async () => (await game.nodes("Machine/Ball")).length >= count, { every: 1 / 60 });
    await launched(3);
    near(await launched(4), 1.1);
    const fourth = game.time;
    await game.tap("Turbo");
    assert.match(await game.text("Turbo"), /^TURBO\s+IS\s+ON$/);
    // The ball in flight keeps its pace; the next one flies at once, without the large ball's 0.3 s pop before it.
    await launched(5);
    near(game.time - fourth, 0.8);
    near(await launched(6), 0.5);
    near(await launched(7), 0.5);
  });
});

describe("what the player meets around a draw", () => {
  test("a sixteenth pick leaves the board at fifteen, and its notice closes itself two seconds on", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, ...Array.from({ length: 15 }, (_, index) => index + 1));
    await game.tap("Board/Number16");
    assert.equal(await game.visible("MaxPopup"), true);
    await game.step(1.9);
    assert.equal(await game.visible("MaxPopup"), true);
    await game.step(0.2);
    assert.equal(await game.visible("MaxPopup"), false);
    assert.equal((await showing(game, "picked")).length, 15);
    await game.tap("Board/Number3");
    assert.equal((await showing(game, "picked")).length, 14);
  });

  test("a draw sounds its start, each ball, each hit and the win", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23, 38, 42);
    game.server.force("three hits");
    const from = game.sounds.length;
    await game.tap("Play");
    await game.untilVisible("WinPopup", { within: 30 });
    const count = (clip) => game.sounds.slice(from).filter((sound) => sound.clip === clip).length;
    assert.deepEqual(["play", "ball", "hit", "win"].map(count), [1, 20, 3, 1]);
  });

  test("while the numbers are drawn only turbo is offered, and the count panel is put away", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    await game.tap("Random");
    assert.equal(await game.visible("RandomPanel"), true);
    assert.equal((await game.node("Clear")).interactable, false, "the panel leaves Clear out of reach");
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    const shown = async () =>
      Promise.all(
        ["RandomPanel", "Random", "Clear", "StakePlus", "StakeMinus", "Turbo"].map((name) => game.visible(name)),
      );
    assert.deepEqual(await shown(), [false, false, false, false, false, true]);
    await game.untilVisible("Reset", { within: 30 });
    await game.rest();
    assert.deepEqual(await shown(), [false, true, true, true, true, false]);
  });

  test("a twenty-first number drawn is told on the board and in the count, but no ball flies for it", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    game.server.fault("DRAW", {
      edit: (answer) =>
        answer.payload.drawn.push(
          [...Array(80).keys()].map((n) => n + 1).find((n) => n !== 7 && !answer.payload.drawn.includes(n)),
        ),
      times: 1,
    });
    await game.tap("Play");
    near(await untilRevealed(game), 1 + 21 * 1.1);
    await game.rest();
    assert.equal(await game.text("MainNumber/Value"), "21");
    assert.equal((await showing(game, "drawn")).length, 21);
    assert.equal((await game.nodes("Machine/Ball")).length, 20);
  });

  test("the last pick taken back puts Play and Clear out of reach and the prompt back", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 9);
    assert.deepEqual([await game.tappable("Play"), await game.tappable("Clear")], [true, true]);
    await pick(game, 9);
    assert.deepEqual(
      [await game.tappable("Play"), await game.tappable("Clear"), await game.visible("Prompt")],
      [false, false, true],
    );
  });

  test("a balance pushed below the bet is told at once while idle, and Play on it sends nothing", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 9);
    game.server.syncBalance(0.2);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.equal(await game.balanceText(), "0.20");
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Play");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    await game.step(1);
    assert.equal(game.server.requests.length, 0);
  });
});

test("a size from the platform turns the table after its wait; one written another way changes nothing", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const size = (text) => game.member("OrientationChange", "SwitchDisplay", text);
  await size("1080,1920");
  await game.step(0.1);
  assert.equal(await stageTurn(game), 0, "applied before its wait");
  await game.step(0.4);
  assert.equal(await stageTurn(game), -90);
  const from = game.log.length;
  for (const text of ["1920x1080", "0,1920", "1920,1080,0"]) {
    await size(text);
    await game.step(0.5);
    assert.equal(await stageTurn(game), -90, text);
  }
  assert.equal(game.log.slice(from).filter(({ level }) => level === "warning").length, 3);
});

describe("a second look", () => {
  const clips = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

  test("a second init brings its figures and is entered again, and the picks stay", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 9, 4);
    const { session } = game.server;
    const init = session.game.rules.init(session);
    init.gameData.bets = [1, 3, 5];
    const entered = game.entered.length;
    session.send("game:init", init);
    await game.step(0.2);
    assert.equal(game.entered.length, entered + 1);
    assert.deepEqual(
      [await game.text("TotalBet/Value"), await showing(game, "picked"), await game.text("PayTable/Row2/Amount")],
      ["3", [4, 9], (16 * 3).toFixed(2)],
    );
  });

  test("a balance pushed before the init is written, and asks for no bet", async (t) => {
    const game = await launch(t, "KN_ZOTU", {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 3000, times: 1 }),
    });
    await game.untilVisible("Balance", { within: 10 });
    game.server.push("balance:sync", { balance: 0.1 });
    await game.step(0.3);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["0.10", false]);
  });

  test("the win popup closes itself at 5 s, and the betting buttons come back 0.5 s after the balance", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23, 38);
    game.server.force("three hits");
    await game.tapThrough("Play", "Turbo");
    await game.untilVisible("WinPopup", { within: 30, every: 1 / 60 });
    assert.ok(await game.visible("Reset"), "the reset control is offered as the win shows");
    await game.step(4.9);
    assert.equal(await game.visible("WinPopup"), true);
    await game.step(0.15);
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal(await game.balanceText(), game.server.balance.toFixed(2));
    assert.deepEqual([await game.visible("Random"), await game.visible("Turbo")], [false, true]);
    await game.step(0.4);
    assert.equal(await game.visible("Random"), false);
    await game.step(0.15);
    assert.deepEqual([await game.visible("Random"), await game.visible("Turbo")], [true, false]);
  });

  test("the pick limit's notice sounds the button as it closes itself, and the low-balance notice as it is closed", async (t) => {
    const game = await launch(t, "KN_ZOTU", { before: (server) => (server.balance = 0.3) });
    await pick(game, ...Array.from({ length: 15 }, (_, index) => index + 1));
    let from = game.sounds.length;
    await game.tap("Board/Number16");
    await game.step(2.1);
    assert.equal(await game.visible("MaxPopup"), false);
    assert.deepEqual(clips(game, from), ["pick", "button"]);
    await game.tap("StakePlus");
    await game.tap("Play");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    from = game.sounds.length;
    await game.tap("LowBalancePopup/Ok");
    assert.deepEqual(clips(game, from), ["button"]);
  });

  test("the info screen and the quit question sound the button as they open and close", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    for (const [open, close] of [
      ["Info", "InfoScreen/Close"],
      ["Quit", "QuitPopup/No"],
    ]) {
      const from = game.sounds.length;
      await game.tapThrough(open, close);
      await game.step(0.3);
      assert.deepEqual(clips(game, from), ["button", "button"], open);
    }
  });

  test("a random count restores a shown draw, its picks tapped again, and then taps its own one by one", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23, 38);
    game.server.force("three hits");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    await game.tap("Random");
    const from = game.sounds.length;
    await game.tap("Count5");
    assert.deepEqual(clips(game, from), ["button", ...Array(3 + 5).fill("pick")]);
    assert.deepEqual(
      [
        (await showing(game, "picked")).length,
        await showing(game, "hit"),
        await showing(game, "drawn"),
        await game.text("MainNumber/Value"),
        await game.text("Win/Value"),
        await game.visible("Reset"),
      ],
      [5, [], [], "00", "0.00", false],
    );
  });

  test("the reset control sounds, taps the kept picks again in their order, and writes the win back to 0.00", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 38, 7, 23);
    game.server.force("three hits");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.00");
    const from = game.sounds.length;
    await game.tap("Reset");
    assert.deepEqual(clips(game, from).sort(), ["control", "pick", "pick", "pick"]);
    assert.deepEqual(
      [await showing(game, "picked"), await showing(game, "hit"), await game.text("Win/Value")],
      [[7, 23, 38], [], "0.00"],
    );
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual(game.server.requests.at(-1).payload.picks, [38, 7, 23]);
  });

  test("Play on a shown draw sounds its start before the picks tapped again", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 38, 7);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    const from = game.sounds.length;
    game.server.force("no hit");
    await game.tap("Play");
    assert.deepEqual(clips(game, from), ["play", "pick", "pick"]);
  });

  test("clear after a draw keeps the reset control, which then brings back nothing", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    await game.tap("Clear");
    assert.deepEqual(
      [
        await game.visible("Reset"),
        (await game.node("Clear")).interactable,
        await game.text("MainNumber/Value"),
        await game.text("LargeBall/Label"),
      ],
      [true, false, "00", ""],
    );
    await game.tap("Reset");
    assert.deepEqual([await showing(game, "picked"), await game.visible("Reset")], [[], false]);
  });

  test("a number tapped while a draw is on show takes the hit bar away", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    assert.equal(await game.visible("Highlight"), true);
    await pick(game, 50);
    assert.equal(await game.visible("Highlight"), false);
  });

  test("the hit bar moves to its row over 0.6 s, easing out", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force({ drawn: [7, ...Array.from({ length: 19 }, (_, index) => index + 40)] });
    await game.tap("Play");
    const row0 = await middleOf(game, "Row0");
    const row1 = await middleOf(game, "Row1");
    await game.until(async () => (await middleOf(game, "Highlight")) !== row0, { every: 1 / 60 });
    await game.step(0.3 - 1 / 60);
    // An out-quad ease is three quarters of the way at half its time.
    near(((await middleOf(game, "Highlight")) - row0) / (row1 - row0), 0.75);
    await game.step(0.32);
    assert.ok(Math.abs((await middleOf(game, "Highlight")) - row1) < 0.5);
  });

  test("the large ball bounces in over 0.3 s for each number, and not in turbo, and the numbers are tilted", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.until(async () => (await game.text("MainNumber/Value")) === "1", { every: 1 / 60 });
    assert.ok((await game.node("LargeBall")).scale.x < 0.2);
    assert.ok(Math.abs((await game.node("LargeBall/Label")).rotation) <= 7);
    await game.step(0.3);
    near((await game.node("LargeBall")).scale.x, 1);
    await game.tap("Turbo");
    await game.until(async () => (await game.text("MainNumber/Value")) === "3", { every: 1 / 60 });
    await game.step(0.05);
    near((await game.node("LargeBall")).scale.x, 1);
    await game.rest();
    const tilts = (await game.nodes("Machine/Ball/Label")).map(({ rotation }) => rotation);
    assert.equal(tilts.length, 20);
    assert.ok(tilts.every((tilt) => Math.abs(tilt) <= 11) && tilts.some((tilt) => Math.abs(tilt) > 7), `${tilts}`);
  });

  test("the large ball bounces in over 0.3 s: full size at a third of it, back to three quarters, then to rest", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.until(async () => (await game.text("MainNumber/Value")) === "1", { every: 1 / 60 });
    const trace = [];
    for (let frame = 0; frame < 24; frame++) {
      trace.push([game.time, (await game.node("LargeBall")).scale.x]);
      await game.frames(1);
    }
    // Out-bounce, from the last frame at nothing: its size at 0.109 s, back to 0.75 at 0.164 s, at rest from 0.3 s.
    const begun = trace.findLast(([, scale]) => scale === 0)[0];
    const scaleAt = (seconds) => trace.find(([time]) => Math.abs(time - begun - seconds) < 0.009)[1];
    // Its first fall and its first bounce, up to two thirds of its time.
    const outBounce = (share) =>
      share < 1 / 2.75 ? 7.5625 * share * share : 7.5625 * (share - 1.5 / 2.75) ** 2 + 0.75;
    for (const frames of [4, 6, 7, 9, 10, 12]) {
      const seconds = frames / 60;
      assert.ok(Math.abs(scaleAt(seconds) - outBounce(seconds / 0.3)) < 0.03, `${scaleAt(seconds)} at ${seconds} s`);
    }
    assert.equal(scaleAt(0.3), 1);
  });

  test("the drifting balls stay inside their frame and move at 200 a second", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const places = async () => (await game.nodes("DriftingBalls/Drifter")).map(({ position }) => position);
    assert.equal((await places()).length, 12);
    for (let round = 0; round < 5; round++) {
      const before = await places();
      await game.step(0.1);
      const after = await places();
      for (const [index, { x, y }] of after.entries()) {
        assert.ok(Math.abs(x) <= 1100 && Math.abs(y) <= 500, `${x}, ${y}`);
        const moved = Math.hypot(x - before[index].x, y - before[index].y);
        assert.ok(moved <= 20.5, `moved ${moved}`);
      }
      await game.step(2);
    }
  });
});

describe("a second look at the link", () => {
  test("an internal error, another device and an alert are only logged; a socket error loses the link only when the session expired", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const popups = async () =>
      Promise.all(
        ["ErrorPopup", "AnotherDevicePopup", "DisconnectPopup", "ReconnectPopup"].map((name) => game.visible(name)),
      );
    const from = game.log.length;
    game.server.push("internalError", "boom");
    game.server.push("AnotherDevice", "elsewhere");
    game.server.push("alert", "hello");
    game.server.socketError("Something else");
    await game.step(1);
    assert.deepEqual(await popups(), [false, false, false, false]);
    const lines = game.log.slice(from).map(({ text }) => text);
    for (const line of ["Received error with data: boom", "Received Device Error with data: elsewhere"])
      assert.ok(
        lines.some((text) => text.includes(line)),
        `${line} in ${lines.join(" | ")}`,
      );
    await pick(game, 9);
    assert.equal(await game.tappable("Play"), true);

    game.server.socketError("Session expired");
    await game.step(1);
    assert.deepEqual(await popups(), [false, false, true, false]);
  });

  test("an ExitUser that comes on the init's event leaves for the lobby half a second on", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    game.server.push("game:init", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.4);
    assert.ok(await game.isInGame(), "half a second before the lobby's return begins");
    await game.untilLeft();
  });

  test("a draw's answer that comes on the init's event is read by its id, and an unreadable balance is let be", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.push("balance:sync", "not a balance");
    await game.step(0.2);
    assert.equal(await game.balanceText(), game.server.balance.toFixed(2));
    game.server.fault("DRAW", { silence: true, times: 1 });
    await game.tapThrough("Play", "Turbo");
    await game.step(0.5);
    const drawn = Array.from({ length: 20 }, (_, index) => index + 1);
    const payload = { currenWinning: 0.25, totalBet: 0.5, hits: [7], drawn };
    game.server.push("game:init", JSON.stringify({ id: "ResultData", payload, player: { balance: 77.25 } }));
    await game.untilVisible("WinPopup", { within: 30 });
    assert.deepEqual([await game.text("MainNumber/Value"), await showing(game, "hit")], ["20", [7]]);
    await game.rest();
    assert.equal(await game.balanceText(), "77.25");
  });

  test("only the host's word of focus starts the minute in the background; the window's own focus silences alone", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    game.focus(false);
    await game.step(61);
    assert.deepEqual([await game.visible("DisconnectPopup"), await music()], [false, false]);
    game.focus(true);
    await game.step(0.2);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(59);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(1.5);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
});

describe("a third look at the table", () => {
  test("the count panel takes Clear and the bet out of reach while it is open, and closing it gives Clear back only to picks", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const reach = async () => [await game.tappable("Clear"), await game.tappable("StakePlus")];
    await game.tap("Random");
    assert.deepEqual(await reach(), [false, false]);
    await game.tap("Random");
    assert.deepEqual([await game.visible("RandomPanel"), ...(await reach())], [false, false, true]);
    await pick(game, 12);
    await game.tap("Random");
    assert.deepEqual(await reach(), [false, false]);
    await game.tap("Random");
    assert.deepEqual(await reach(), [true, true]);
  });

  test("skip closes the win popup at once and silences the win", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23, 38);
    game.server.force("three hits");
    await game.tapThrough("Play", "Turbo");
    await game.untilVisible("WinPopup", { within: 30, every: 1 / 60 });
    await game.step(0.6);
    assert.ok(
      (await game.playing()).some(({ clip }) => clip === "win"),
      "the win sounds under the popup",
    );
    await game.tap("WinPopup/Skip");
    await game.frames(1);
    assert.deepEqual(
      [await game.visible("WinPopup"), (await game.playing()).some(({ clip }) => clip === "win")],
      [false, false],
    );
  });

  test("clear after a win writes the win back to 0.00 and the prompt stands in the pay table", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23, 38);
    game.server.force("three hits");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.00");
    await game.tap("Clear");
    assert.deepEqual(
      [await game.text("Win/Value"), await game.visible("Prompt"), await game.text("PayTable/Row1/Hits")],
      ["0.00", true, ""],
    );
  });

  test("a pong after the reconnection popup shows lets the next ping's round close it", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    const closed = await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 6 });
    assert.ok(closed <= 4.1, `closed ${closed} s on`);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the draw request carries the whole envelope, its empty members as they stand", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 41, 3);
    game.server.force("no hit");
    await game.tap("StakePlus");
    await game.tap("Play");
    await game.step(0.2);
    const [{ payload }] = game.server.received("request");
    const sent = typeof payload === "string" ? JSON.parse(payload) : payload;
    assert.deepEqual(Object.keys(sent), ["data", "id", "type", "payload"]);
    assert.deepEqual(sent, {
      data: { currentBet: 0, picks: [] },
      id: "",
      type: "DRAW",
      payload: { betIndex: 2, picks: [41, 3] },
    });
  });
});

describe("the first ball's spin", () => {
  test("the first ball spins one way, and the other way from 1.07 s into its flight", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await game.tapThrough("Random", "Count5", "Play");
    const spins = async (ball, seconds) => {
      const turns = [];
      let before = (await game.node(`Ball[${ball}]`)).rotation;
      for (let time = 0; time < seconds; time += 0.05) {
        await game.step(0.05);
        const now = (await game.node(`Ball[${ball}]`)).rotation;
        let delta = now - before;
        if (delta > 180) delta -= 360;
        if (delta < -180) delta += 360;
        turns.push({ time: Math.round((time + 0.05) * 100) / 100, delta });
        before = now;
      }
      return turns;
    };
    await game.untilVisible("Ball");
    await game.until(async () => (await game.node("Ball[0]")).rotation !== 0, { within: 5, every: 0 });
    const first = await spins(0, 1.5);
    const signs = first.filter(({ delta }) => Math.abs(delta) > 0.5).map(({ time, delta }) => [time, Math.sign(delta)]);
    const turnedAt = signs.find(([, sign]) => sign !== signs[0][1])?.[0];
    assert.ok(turnedAt > 0.95 && turnedAt < 1.2, `turned at ${turnedAt}`);
  });
});

describe("the pay rows, the balls and the controls at their edges", () => {
  const clipsSince = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);
  const turboMarkup = async (game) => (await game.node("Turbo/Label")).markup;

  test("fifteen picks show the rows of 0 to 15 hits at the bet", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const rows = [];
    for (let row = 0; row < 16; row++)
      rows.push([await game.text(`PayTable/Row${row}/Hits`), await game.text(`PayTable/Row${row}/Amount`)]);
    const pays = [1, 0, 0, 0, 2, 3, 5, 8, 25, 50, 500, 1500, 3000, 5000, 10000].map((times) =>
      (times * 0.5).toFixed(2),
    );
    assert.deepEqual(rows, [["0", "0.00"], ...pays.map((pay, row) => [String(row + 1), pay])]);
  });

  test("a confirmed quit sounds the button and leaves its popup up until the game has left", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await game.tap("Quit");
    await game.untilTappable("QuitPopup/Yes");
    const from = game.sounds.length;
    await game.tap("QuitPopup/Yes");
    await game.step(0.3);
    assert.deepEqual([clipsSince(game, from), await game.visible("QuitPopup")], [["button"], true]);
    await game.untilLeft();
  });

  test("the turbo switch sounds the control, and Play short of the bet sounds nothing", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 8);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    let from = game.sounds.length;
    await game.tap("Turbo");
    assert.deepEqual(clipsSince(game, from), ["control"]);
    await game.rest();
    game.server.syncBalance(0.1);
    await game.step(0.3);
    await game.tap("LowBalancePopup/Ok");
    from = game.sounds.length;
    await game.tap("Play");
    await game.step(0.3);
    assert.deepEqual(
      [clipsSince(game, from), await game.visible("LowBalancePopup"), game.server.requests.length],
      [[], true, 1],
    );
  });

  test("the reset empties the large ball and takes every ball off the track", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 8);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    assert.equal((await game.nodes("Machine/Ball")).length, 20);
    await game.tap("Reset");
    await game.step(0.1);
    assert.deepEqual(
      [
        await game.text("LargeBall/Label"),
        (await game.nodes("Machine/Ball")).length,
        await game.text("MainNumber/Value"),
      ],
      ["", 0, "00"],
    );
  });

  test("picked and drawn numbers are written dark, idle ones not", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force({ drawn: [8, ...Array.from({ length: 19 }, (_, index) => index + 40)] });
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    const color = async (number) => (await game.node(`Board/Number${number}/Label`)).color;
    const [picked, drawn, idle] = [await color(7), await color(8), await color(1)];
    assert.deepEqual(drawn, picked);
    assert.notDeepEqual(idle, picked);
  });

  test("the ninth ball's spin turns back and the tenth's does not, each at 720 degrees in 1.5 to 2.5 s", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    const spin = async (ball, seconds) => {
      await game.until(async () => (await game.nodes("Machine/Ball")).length > ball, { within: 30, every: 0 });
      const turns = [];
      let before = (await game.node(`Machine/Ball[${ball}]`)).rotation;
      for (let time = 0; time < seconds; time += 0.05) {
        await game.step(0.05);
        const now = (await game.node(`Machine/Ball[${ball}]`)).rotation;
        turns.push(((((now - before) % 360) + 540) % 360) - 180);
        before = now;
      }
      return turns;
    };
    const ninth = await spin(8, 1.3);
    const perSecond = Math.abs(ninth[2]) / 0.05;
    assert.ok(perSecond >= 288 - 5 && perSecond <= 480 + 5, `${perSecond} degrees a second`);
    assert.ok(
      ninth.some((turn) => Math.sign(turn) !== Math.sign(ninth[2]) && Math.abs(turn) > 0.5),
      `${ninth}`,
    );
    // The tenth lands after 1.4 s, before which it keeps its way.
    const tenth = (await spin(9, 1.2)).filter((turn) => Math.abs(turn) > 0.5);
    assert.ok(
      tenth.every((turn) => Math.sign(turn) === Math.sign(tenth[0])),
      `${tenth}`,
    );
  });

  test("the large ball shakes sideways for 0.3 s after its bounce, by up to 6", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.until(async () => (await game.text("MainNumber/Value")) === "1", { every: 1 / 60 });
    const rest = (await game.node("LargeBall")).position.x;
    await game.step(0.3);
    const offsets = [];
    for (let frame = 0; frame < 18; frame++) {
      await game.step(1 / 60);
      offsets.push(Math.abs((await game.node("LargeBall")).position.x - rest));
    }
    await game.step(0.1);
    assert.ok(Math.max(...offsets) > 2 && Math.max(...offsets) <= 6.01, `${offsets}`);
    assert.ok(Math.abs((await game.node("LargeBall")).position.x - rest) < 0.01);
  });

  test("turbo is written on three lines, and stays on through the win popup until the draw has ended", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    assert.equal(await turboMarkup(game), "TURBO<br>IS<br>OFF");
    await pick(game, 7, 8);
    game.server.force("all hits");
    await game.tapThrough("Play", "Turbo");
    assert.equal(await turboMarkup(game), "TURBO<br>IS<br>ON");
    await game.untilVisible("WinPopup", { within: 30 });
    await game.step(4);
    assert.equal(await turboMarkup(game), "TURBO<br>IS<br>ON");
    await game.rest();
    assert.equal(await turboMarkup(game), "TURBO<br>IS<br>OFF");
  });
});

describe("a fourth look at the voltage board", () => {
  const clipsOf = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

  test("the bet buttons, the count panel's button and Clear each sound the control once, a count button the button", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 12);
    for (const [taps, clips] of [
      [["StakePlus"], ["control"]],
      [["StakeMinus"], ["control"]],
      [["Clear"], ["control"]],
      [["Random"], ["control"]],
      [["Count2"], ["button", "pick", "pick"]],
    ]) {
      const from = game.sounds.length;
      await game.tapThrough(...taps);
      assert.deepEqual(clipsOf(game, from), clips, taps.join());
    }
  });

  test("the board takes no tap while its numbers are drawn", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(2);
    await game.tap("Board/Number30").catch(() => {});
    assert.deepEqual(await showing(game, "picked"), [7]);
    await game.rest();
    assert.deepEqual(game.server.requests.at(-1).payload.picks, [7]);
  });

  test("the large ball stands empty until the first number", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    assert.equal((await game.node("LargeBall/Label")).text, "");
    await pick(game, 7);
    game.server.force("no hit");
    let first;
    game.server.fault("DRAW", { edit: (answer) => (first = answer.payload.drawn[0]), times: 1 });
    await game.tap("Play");
    await game.step(0.9);
    assert.equal((await game.node("LargeBall/Label")).text, "");
    await game.until(async () => (await game.text("MainNumber/Value")) === "1", { every: 1 / 60 });
    assert.equal((await game.node("LargeBall/Label")).text, String(first));
  });

  test("five unanswered pings give the link up, and the disconnection popup's button leaves for the lobby", async (t) => {
    const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("ping", { silence: true }) });
    await game.untilVisible("DisconnectPopup", { within: 15 });
    await game.step(4);
    assert.equal(game.server.received("ping").length, 5);
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
  });
});

describe("a fresh look at the popups, the turn and the drifting balls", () => {
  test("the win popup grows from nothing to its size over 0.5 s", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23, 38);
    game.server.force("three hits");
    await game.tapThrough("Play", "Turbo");
    await game.untilVisible("WinPopup", { within: 30, every: 1 / 60 });
    const sizes = [];
    for (let time = 0; time < 0.7; time += 0.1) {
      sizes.push((await game.node("WinPopup/Prize")).scale.x);
      await game.step(0.1);
    }
    assert.ok(sizes[0] < 0.35, `${sizes}`);
    assert.ok(sizes[3] > 0.5 && sizes[3] < 1, `${sizes}`);
    near(sizes[6], 1);
  });

  test("the table turns to a tall window over 0.2 s after its wait, easing out", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.3);
    const midway = await stageTurn(game);
    assert.ok(midway < -70 && midway > -89, `${midway} halfway through the turn`);
    await game.step(0.15);
    assert.equal(await stageTurn(game), -90);
  });

  test("each drifting ball turns once in 7 to 15 s", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const turns = async () => (await game.nodes("DriftingBalls/Drifter")).map(({ rotation }) => rotation);
    const before = await turns();
    await game.step(0.5);
    const after = await turns();
    for (const [index, angle] of after.entries()) {
      let delta = Math.abs(angle - before[index]) % 360;
      if (delta > 180) delta = 360 - delta;
      assert.ok(delta >= (360 / 15) * 0.5 - 0.5 && delta <= (360 / 7) * 0.5 + 0.5, `ball ${index} turned ${delta}`);
    }
  });

  test("the count panel opened on the last bet leaves plus out of reach when it closes", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    for (let press = 0; press < 6; press++) await game.tap("StakePlus").catch(() => {});
    assert.equal(await game.tappable("StakePlus"), false);
    await game.tapThrough("Random", "Random");
    assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [false, true]);
  });
  test("the first number comes a second after the draw's answer", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.until(() => game.server.requests.length === 1, { every: 1 / 60 });
    near(await game.timeUntil(async () => (await game.text("MainNumber/Value")) === "1", { every: 1 / 60 }), 1);
  });

  test("a ball that lands turns on to its rest over 0.7 s", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.untilVisible("Ball", { every: 1 / 60 });
    const samples = [];
    for (let time = 0; time < 3.5; time += 1 / 30) {
      const { position, rotation } = await game.node("Ball[0]");
      samples.push({ time, x: position.x, y: position.y, rotation });
      await game.step(1 / 30);
    }
    const rest = samples.at(-1);
    const landed = samples.find(({ x, y }) => Math.hypot(x - rest.x, y - rest.y) < 6).time;
    const still = samples.findLast(({ rotation }) => Math.abs(rotation - rest.rotation) > 0.5).time;
    assert.ok(still - landed > 0.45 && still - landed < 0.8, `landed at ${landed}, still from ${still}`);
  });

  test("the info screen and the quit question take the backdrop with them as they close", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    for (const [open, close] of [
      ["Info", "InfoScreen/Close"],
      ["Quit", "QuitPopup/No"],
    ]) {
      await game.tap(open);
      assert.equal(await game.visible("Popups/Backdrop"), true, open);
      await game.tap(close);
      await game.step(0.3);
      assert.equal(await game.visible("Popups/Backdrop"), false, open);
    }
  });
});

test("a pay table brought down to one pick shows the rows of no hit and one hit, and nothing below them", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 40, 41, 42, 41, 42);
  const row = async (index) => [
    await game.text(`PayTable/Row${index}/Hits`),
    await game.text(`PayTable/Row${index}/Amount`),
  ];
  const [none, one, two, three] = [await row(0), await row(1), await row(2), await row(3)];
  assert.deepEqual([none, one[0], two, three], [["0", "0.00"], "1", ["", ""], ["", ""]]);
  assert.match(one[1], /^\d+\.\d\d$/);
});

test("the handshake carries the token and the game's id, and nothing else", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const [{ auth }] = game.server.received("connect /playground");
  assert.deepEqual(Object.keys(auth).sort(), ["gameId", "token"]);
  assert.ok(auth.token && auth.gameId, JSON.stringify(auth));
  assert.ok(!game.log.some(({ text }) => text.includes(auth.token)), "the token was logged");
});

test("the win popup's five seconds are the game's own: a machine asleep through them does not close it", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  game.server.force("three hits");
  await game.tapThrough("Play", "Turbo");
  await game.untilVisible("WinPopup", { within: 30, every: 1 / 60 });
  await game.step(1);
  await game.suspend(10);
  await game.frames(2);
  assert.equal(await game.visible("WinPopup"), true);
  await game.untilHidden("WinPopup", { within: 5 });
});

test("a drawn number the board lacks is passed over, and the draw ends as any other", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23);
  game.server.force("no hit");
  game.server.fault("DRAW", { times: 1, edit: ({ payload }) => payload.drawn.splice(3, 2, 0, 81) });
  await game.tap("Play");
  await game.untilVisible("Reset", { within: 40 });
  await game.rest();
  assert.deepEqual([game.takeFaults(), await game.tappable("Play")], [[], true]);
  assert.equal((await showing(game, "drawn")).length, 18, "the two numbers off the board mark nothing");
  await game.checkBalance();
});

test("details: a step down to the first bet disables the minus, gives the plus back and writes the pays at that bet", async (t) => {
  const edit = ({ gameData }) => (gameData.bets = [0.25, 0.5, 1.25]);
  const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("game:init", { edit }) });
  await pick(game, 9);
  await game.tap("StakePlus");
  assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [false, true]);
  await game.tap("StakeMinus");
  await game.tap("StakeMinus");
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("PayTable/Row1/Amount")], ["0.25", "0.95"]);
  assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [true, false]);
});

test("details: the first init shows the balance with two decimals, the bet as it stands, 00 balls, an empty large ball, no hit bar and no clear", async (t) => {
  const edit = ({ gameData }) => (gameData.bets = [0.25, 1.5, 3]);
  const game = await launch(t, "KN_ZOTU", {
    before: (server) => {
      server.balance = 1234.5;
      server.fault("game:init", { edit });
    },
  });
  assert.deepEqual(
    [
      await game.balanceText(),
      await game.text("TotalBet/Value"),
      await game.text("MainNumber/Value"),
      await game.text("LargeBall/Label"),
      await game.visible("Highlight"),
      await game.tappable("Clear"),
      await game.tappable("Play"),
    ],
    ["1234.50", "1.5", "00", "", false, false, false],
  );
});

describe("the way out from a link given up while its socket stays open", () => {
  for (const { how, reach } of lossesKeepingTheSocket)
    test(`after ${how}, the exit's close of the socket is told as an intentional disconnect`, async (t) =>
      wayOutAfterLoss(await launch(t, "KN_ZOTU"), {
        reach,
        line: "Disconnect during intentional exit — popup suppressed",
      }));
});

describe("the edges of the stake, the picks and the way out", () => {
  test("a balance of the bet exactly draws and shows 0.00 meanwhile; pushed, it is no low balance, and a cent under is", async (t) => {
    const game = await launch(t, "KN_ZOTU", { before: (server) => (server.balance = 0.5) });
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual(
      [await game.visible("LowBalancePopup"), game.server.requests.length, await game.balanceText()],
      [false, 1, "0.00"],
    );
    await game.rest();
    game.server.syncBalance(0.5);
    await game.step(0.5);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.balanceText()], [false, "0.50"]);
    game.server.syncBalance(0.49);
    await game.untilVisible("LowBalancePopup", { within: 1 });
  });

  test("the pick limit's notice closed early leaves a second one its own two seconds", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, ...Array.from({ length: 15 }, (_, index) => index + 1));
    await game.tap("Board/Number16");
    await game.step(1.5);
    await game.tap("MaxPopup/Ok");
    await game.tap("Board/Number17");
    await game.step(1.9);
    assert.equal(await game.visible("MaxPopup"), true);
    await game.step(0.2);
    assert.equal(await game.visible("MaxPopup"), false);
  });

  test("the draw asks for the picks in their order once one is taken back", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 30, 5, 17);
    await game.tap("Board/Number5");
    await pick(game, 2);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual(game.server.requests[0].payload.picks, [30, 17, 2]);
  });

  test("a number tapped while the count panel is open gives Clear back, and the bet stays shaded", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const reach = async () => [await game.tappable("Clear"), await game.tappable("StakePlus")];
    await game.tap("Random");
    await pick(game, 9);
    assert.deepEqual([await game.visible("RandomPanel"), ...(await reach())], [true, true, false]);
    await game.tap("Board/Number9");
    assert.deepEqual(await reach(), [false, false]);
    await pick(game, 4);
    await game.tap("Random");
    assert.deepEqual([await game.visible("RandomPanel"), ...(await reach())], [false, true, true]);
  });

  test("clear after a draw empties the large ball, every ball and the count", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    await game.tap("Clear");
    const texts = (await game.nodes("Machine/Ball/Label")).map(({ text }) => text);
    assert.deepEqual(
      [await game.text("MainNumber/Value"), await game.text("LargeBall/Label"), texts.every((text) => text === "")],
      ["00", "", true],
    );
  });

  test("in turbo, hits one ball apart leave the hit bar on the last hit's row", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 1, 2, 3, 4);
    game.server.force({ drawn: [1, 2, 3, 4, ...Array.from({ length: 16 }, (_, index) => index + 20)] });
    await game.tapThrough("Play", "Turbo");
    await game.until(async () => (await game.text("MainNumber/Value")) === "6", { every: 1 / 60 });
    await game.step(0.7);
    near(await middleOf(game, "Highlight"), await middleOf(game, "Row4"));
  });

  test("the scaler's match for each shape of window", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    const told = () => game.log.filter(({ text }) => /Match set to/.test(text)).map(({ text }) => text);
    for (const [size, match] of [
      ["2400,1080", 1],
      ["1600,1200", 0],
      ["1080,2400", 0.4188],
      ["1920,1080", 0.5],
      ["1080,1920", 0.5],
    ]) {
      await game.member("OrientationChange", "SwitchDisplay", size);
      await game.step(0.5);
      const value = Number(told().at(-1).split(": ")[1]);
      assert.ok(Math.abs(value - match) < 0.001, `${size}: ${value}`);
    }
  });

  test("quit confirmed as an ExitUser comes leaves once, and the board takes no tap on the way", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await game.tap("Quit");
    await game.untilTappable("QuitPopup/Yes");
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.tap("QuitPopup/Yes");
    await game.step(0.1);
    const from = game.sounds.length;
    await game.tap("Board/Number9").catch(() => {});
    assert.deepEqual(game.sounds.slice(from), []);
    await game.untilLeft();
  });

  test("a second hand-off after the link was given up connects again, closes the popup and draws", async (t) => {
    const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("ping", { silence: true, times: 5 }) });
    await game.untilVisible("DisconnectPopup", { within: 15 });
    const entered = game.entered.length;
    await game.handOffAgain();
    await game.step(1);
    assert.deepEqual([await game.visible("DisconnectPopup"), game.entered.length], [false, entered + 1]);
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.3);
    assert.equal(game.server.requests.length, 1);
  });
});
