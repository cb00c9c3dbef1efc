import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";
import { lossesKeepingTheSocket, wayOutAfterLoss } from "../../../kit/session/scenarios.mjs";
import {
  anotherDevice,
  backdropAfterQuestion,
  enteredByInits,
  enterWithoutBets,
  loseLink,
  near,
  openSettings,
  sentTexts,
  toldSince,
  yesThenNoLeaves,
} from "../../../kit/arcade/testing.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { checkEdgeScenery, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { LANDSCAPE } from "../../../tests/support/Client.mjs";
import { sphere } from "./art.mjs";
import { describe } from "node:test";

const sides = async (game) => {
  const texts = [];
  for (const value of ["Chance", "Multiplier"])
    for (const side of ["Blue", "Purple"]) texts.push(await game.text(`${side}Side/${value}/Value`));
  return texts;
};

test("the slider shares the dial out, a tenth for each press", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  assert.deepEqual(await sides(game), ["47.50%", "47.50%", "2.00", "2.00"]);
  await game.tapThrough(...Array(4).fill("Split/Minus"));
  assert.deepEqual(await sides(game), ["9.51%", "85.49%", "9.99", "1.11"]);
  await game.tap("Stake/Minus");
  assert.equal(await game.text("BlueSide/Preview"), "WIN 999.00");
  await game.tapThrough(...Array(10).fill("Split/Plus"));
  assert.deepEqual(await sides(game), ["94.99%", "0.01%", "1.00", "9500.00"]);
});

test("the pointer stops on the drawn number, and a win shows after 5.2 s", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  game.server.force({ randomValue: 73.25 });
  await game.tap("PurpleSide/Bet");
  near(await game.timeUntil(() => game.visible("WinPanel")), 5.2);
  await game.rest();
  assert.match(
    sentTexts(game)[0],
    /^{"payload":{"betIndex":0,"spins":1,"selectedX":47.5,"selectedRange":1},"type":"MIRAJ_SPIN"}$/,
  );
  assert.equal(await game.text("Dial/Number"), "73.25");
  near((await game.node("Pointer")).rotation, -263.7);
  assert.deepEqual(await game.texts("WinPanel"), ["0.20", "2.00X"]);
  await game.checkBalance();
});

test("an endless run goes on until Stop, after which no bet starts before the round's end", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  await game.tapThrough("AutoSwitch", "BlueSide/AutoBet");
  await game.until(() => game.server.requests.length === 2, { every: 0.1 });
  await game.tapThrough("StopAuto", "BlueSide/Bet");
  await game.step(10);
  assert.equal(game.server.requests.length, 2);
  await game.checkBalance();

  game.server.fault("MIRAJ_SPIN", { edit: (answer) => delete answer.payload, times: 1 });
  await game.tapThrough("AutoSwitch", "BlueSide/AutoBet");
  await game.step(3);
  assert.equal(game.server.requests.length, 3);
  assert.ok(await game.tappable("BlueSide/Bet"));
});

test("a balance short of the stake sends nothing, and ends a run when a sync brings it", async (t) => {
  const game = await launch(t, "OT_MIRAJ", { before: (server) => (server.balance = 0.05) });
  await game.tap("BlueSide/Bet");
  await game.step(0.2);
  assert.deepEqual([await game.visible("LowBalancePopup"), game.server.requests.length], [true, 0]);
  await game.tap("LowBalancePopup/Ok");

  game.server.syncBalance(100);
  // A win, which would cover the next round's stake.
  game.server.force({ randomValue: 73.25 });
  await game.tapThrough("AutoSwitch", "PurpleSide/AutoBet");
  await game.until(() => game.server.requests.length === 1, { every: 0.1 });
  game.server.syncBalance(0.05);
  // It is told of at once, while the pointer still turns.
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  await game.step(10);
  assert.deepEqual([game.server.requests.length, await game.tappable("BlueSide/Bet")], [1, true]);
});

test("a counted run ends in manual mode, and reopening the popup forgets the count", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  await game.tapThrough("Rounds", "Count3");
  // The stop button is hidden until the run starts, and has the count on it already.
  const [{ children }] = await game.tree("StopAuto", { inactive: true });
  const stopLabel = children.map(({ text }) => text).find(Boolean);
  assert.deepEqual([await game.text("Rounds"), stopLabel], ["3", "STOP (3)"]);
  await game.tapThrough("SelectRounds/Close", "AutoSwitch", "PurpleSide/AutoBet");
  assert.equal(await game.text("StopAuto"), "STOP (2)");
  // The run tells its count as it starts; the choice of it alone tells nothing.
  assert.deepEqual(toldSince(game, 0, /^\d+$/), ["3"]);
  await game.rest();
  assert.equal(game.server.requests.length, 3);
  await game.tapThrough("Rounds", "SelectRounds/Close", "AutoSwitch", "PurpleSide/AutoBet");
  await game.step(0.5);
  assert.equal(game.server.requests.length, 3);
  assert.ok(await game.tappable("BlueSide/Bet"));
});

test("an init without bets still enters the game, which waits behind its blocker for one that brings them", async (t) => {
  const gameData = { bets: [0.5, 1], houseEdge: 5, targetRTP: 95 };
  const game = await enterWithoutBets(t, "OT_MIRAJ", { bet: "BlueSide/Bet", gameData });
  assert.deepEqual([game.entered.length, await game.text("BlueSide/Preview")], [2, "WIN 1.00"]);
});

test("a run that a low balance ends leaves its stop button reading Stop Auto Bet", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  await game.tapThrough("AutoSwitch", "BlueSide/AutoBet");
  assert.equal(await game.text("StopAuto"), "STOP");
  await game.step(0.5);
  game.server.syncBalance(0.05);
  await game.tapThrough("LowBalancePopup/Ok");
  game.server.syncBalance(100);
  // The round under way finishes first.
  await game.step(8);
  await game.tapThrough("AutoSwitch", "BlueSide/AutoBet");
  assert.equal(await game.text("StopAuto"), "Stop Auto Bet ");
});

test("the log tells each stake step and each change of the controls", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  const lines = () => game.log.map(({ text }) => text).filter((text) => /^(changeBetRan|toggleUI ran with)/.test(text));
  assert.deepEqual(lines(), []);
  await game.tapThrough("Stake/Plus", "Stake/Minus", "Split/Plus");
  assert.deepEqual(lines(), ["changeBetRan", "changeBetRan"]);
  await game.tap("BlueSide/Bet");
  await game.rest();
  assert.deepEqual(lines().slice(2), ["toggleUI ran with False", "toggleUI ran with True"]);
  await game.tapThrough("AutoSwitch", "AutoSwitch");
  assert.deepEqual(lines().slice(4), ["toggleUI ran with True"]);
});

test("every init enters the game again, on the same link and after a new hand-off alike", async (t) => {
  assert.deepEqual(await enteredByInits(t, "OT_MIRAJ", { bet: "BlueSide/Bet" }), [1, 2, 3]);
});

test("the log tells each side's multiplier as the split moves, but not as the stake steps", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  const told = (from) => toldSince(game, from, /^(Calculating multiplier|######)/);
  const calculated = (range, multiplier) =>
    `Calculating multiplier for selectedX: 47.5, targetRTP: 95, houseEdge: 5, range: ${range} and multiplier: ${multiplier}`;
  assert.deepEqual(told(0), [
    calculated(0, 2),
    calculated(1, 2),
    "###### multipliers are 2 and 2 ######",
    "###### current total bet is 0.1 ######",
  ]);
  let from = game.log.length;
  await game.tap("Stake/Plus");
  assert.deepEqual(told(from), []);
  assert.equal(await game.text("BlueSide/Preview"), "WIN 1.00");

  from = game.log.length;
  await game.tap("Split/Minus");
  assert.deepEqual(told(from).slice(2), [
    "###### multipliers are 2.5 and 1.67 ######",
    "###### current total bet is 0.5 ######",
  ]);
});

test("the armillary sphere stands at the backdrop's edge only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await launch(t, "OT_MIRAJ"));
});

test("the armillary sphere stands whole in the gap under the PURPLE panel, under no panel or readout", async (t) => {
  const { x, y, radius } = sphere;
  const spot = { x, y: y + radius * 0.16, size: radius * 2.8 };
  await checkLandscapeSpotClear(await launch(t, "OT_MIRAJ"), spot, [LANDSCAPE, [1920, 1080]], { piece: "sphere" });
});

test("the balance, the stake, the previews and the win are written with two decimals", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await launch(t, "OT_MIRAJ", { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.twoDecimals);
  const stake = async () => [await game.text("Stake/Value"), await game.text("BlueSide/Preview")];
  assert.deepEqual(await stake(), ["0.01", "WIN 0.02"]);
  await game.tap("Stake/Plus");
  await game.tapThrough(...Array(5).fill("Split/Minus"));
  assert.deepEqual(await stake(), ["1000.00", "WIN 9500000.00"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));
  await game.tapThrough(...Array(5).fill("Split/Plus"));

  for (const [winAmount, text] of [
    [0.001, "0.00"],
    [0.5, "0.50"],
    [250000, "250000.00"],
  ]) {
    game.server.fault("MIRAJ_SPIN", { edit: ({ payload }) => (payload.winAmount = winAmount), times: 1 });
    await game.tap("BlueSide/Bet");
    await game.untilVisible("WinPanel", { within: 20 });
    await game.rest();
    assert.deepEqual([...(await game.texts("WinPanel")), await game.text("Win/Value")], [text, "2.00X", text]);
    assert.deepEqual(await game.overflows(), []);
    if (winAmount === 250000) await game.screenshot(t.shot("win.png"));
  }
});

test("a later init sets the split back to the middle, and keeps the player's stake", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  await game.tapThrough("Split/Minus", "Stake/Plus", "Stake/Plus");
  const stake = await game.text("Stake/Value");
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [0.1, 0.5, 1, 2, 5], houseEdge: 5, targetRTP: 95 },
    player: { balance: 50 },
  });
  await game.step(0.5);
  assert.deepEqual(await sides(game), ["47.50%", "47.50%", "2.00", "2.00"]);
  assert.equal(await game.text("Stake/Value"), stake);
  assert.equal(await game.text("BlueSide/Preview"), `WIN ${(Number(stake) * 2).toFixed(2)}`);
});

describe("the round's finer points", () => {
  test("a loss leaves the win panel hidden and the win at 0.00, with the result's balance", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.force({ randomValue: 80 });
    await game.tap("BlueSide/Bet");
    await game.rest();
    assert.deepEqual(
      [await game.visible("WinPanel"), await game.text("Win/Value"), await game.text("Dial/Number")],
      [false, "0.00", "80.00"],
    );
    await game.checkBalance();
  });

  test("a purple win shows purple's multiplier, and the controls come back 1 s after the panel", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough(...Array(4).fill("Split/Minus"));
    game.server.force({ randomValue: 99.5 });
    await game.tap("PurpleSide/Bet");
    await game.untilVisible("WinPanel", { within: 10 });
    assert.equal(await game.text("WinPanel/Times"), "1.11X");
    near(await game.timeUntil(() => game.tappable("PurpleSide/Bet")), 1);
  });

  test("a balance equal to the stake is enough, at the bet and at a sync", async (t) => {
    const game = await launch(t, "OT_MIRAJ", { before: (server) => (server.balance = 0.1) });
    game.server.syncBalance(0.1);
    await game.step(0.2);
    assert.equal(await game.visible("LowBalancePopup"), false);
    game.server.force({ randomValue: 80 });
    await game.tap("BlueSide/Bet");
    await game.step(0.2);
    assert.deepEqual([await game.visible("LowBalancePopup"), game.server.requests.length], [false, 1]);
  });

  test("a bet short of the balance turns the controls off and on again, in manual and in auto mode", async (t) => {
    const game = await launch(t, "OT_MIRAJ", { before: (server) => (server.balance = 0.05) });
    const toggles = (from) => toldSince(game, from, /^toggleUI ran with/);
    for (const [mode, bet] of [
      ["manual", "BlueSide/Bet"],
      ["auto", "BlueSide/AutoBet"],
    ]) {
      if (mode === "auto") await game.tap("AutoSwitch");
      const from = game.log.length;
      await game.tap(bet);
      await game.step(0.2);
      assert.deepEqual(toggles(from), ["toggleUI ran with False", "toggleUI ran with True"], mode);
      await game.tap("LowBalancePopup/Ok");
    }
    assert.equal(game.server.requests.length, 0);
  });

  test("an auto run pauses 2 s between the end of a round and the next request", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough("Rounds", "Count3", "SelectRounds/Close", "AutoSwitch", "BlueSide/AutoBet");
    const start = game.time;
    await game.until(() => game.server.requests.length === 2, { every: 0.05, within: 20 });
    // 5.2 s for the pointer, 1 s on show, then the pause.
    near(game.time - start, 8.2);
  });

  test("a counted run's stop label has the rounds left in a smaller grey", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough("Rounds", "Count3", "SelectRounds/Close", "AutoSwitch", "PurpleSide/AutoBet");
    const [{ children }] = await game.tree("StopAuto");
    assert.equal(children.map(({ markup }) => markup).find(Boolean), "STOP (<size=28><color=#9CA3AF>2</color></size>)");
    await game.rest();
  });

  test("an init without its game data enters nothing, one without a player is warned of, and so is an unknown id", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const gameData = { bets: [0.1, 0.5], houseEdge: 5, targetRTP: 95 };
    const entered = game.entered.length + 1;
    game.server.push("game:init", { id: "initData", gameData });
    await game.step(0.3);
    assert.ok(game.log.some(({ text }) => text.startsWith('initData missing player data. JSON = {"id":"initData"')));
    assert.equal(game.entered.length, entered);
    game.server.push("game:init", { id: "initData", player: { balance: 5 } });
    game.server.push("game:init", { id: "Bonus" });
    await game.step(0.3);
    assert.equal(game.entered.length, entered);
    assert.ok(game.log.some(({ text }) => text.startsWith('initData missing gameData. JSON = {"id":"initData"')));
    assert.ok(game.log.some(({ text }) => text === "Unknown id in JSON: Bonus"));
    game.takeFaults();
  });
});

describe("details of a late answer and of the dial's sounds", () => {
  test("a late answer: the pointer finishes its turn, the panel keeps to 5.2 s after the answer, the number then pulses", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.force({ randomValue: 73.25 });
    game.server.fault("MIRAJ_SPIN", { delay: 500, times: 1 });
    await game.tap("PurpleSide/Bet");
    await game.step(0.25);
    // A turn a second: a quarter of the dial under the pointer.
    assert.ok(Math.abs(Number(await game.text("Dial/Number")) - 25) < 2.5, await game.text("Dial/Number"));
    near(await game.timeUntil(() => game.visible("WinPanel")), 5.45);
    // Half a second to end the turn, then 5 s to slow down: the number pulses once the pointer stands.
    const scale = async () => (await game.node("Dial/Number")).scale.x;
    near(await game.timeUntil(async () => (await scale()) > 1.005), 0.3);
    assert.equal(await game.text("Dial/Number"), "73.25");
    await game.step(0.33);
    assert.ok(Math.abs((await scale()) - 1.2) < 0.03, `${await scale()}`);
    await game.step(0.3);
    assert.equal(await scale(), 1);
    await game.rest();
  });

  test("a round plays the spin, and the win only when it wins", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const played = async (randomValue) => {
      const from = game.sounds.length;
      game.server.force({ randomValue });
      await game.tap("BlueSide/Bet");
      await game.rest();
      return game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .sort();
    };
    assert.deepEqual(await played(10), ["bet", "spin", "win"]);
    assert.deepEqual(await played(80), ["bet", "spin"]);
  });
});

test("the exit question closed over the settings or another device's notice takes the backdrop with it, but not over the disconnection popup", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  assert.deepEqual(await backdropAfterQuestion(game, openSettings), [true, false]);
  await game.tap("Settings/Close");
  assert.deepEqual(await backdropAfterQuestion(game, anotherDevice), [true, false]);
  assert.deepEqual(await backdropAfterQuestion(game, loseLink), [true, true]);
});

describe("details of the window and the sound", () => {
  test("a square window turns the dial's design a quarter, as a tall one does", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const turns = [];
    for (const size of [
      [1000, 1000],
      [1001, 1000],
      [1000, 1001],
    ]) {
      await game.resize(...size);
      await game.step(1);
      turns.push(await stageTurn(game));
    }
    assert.deepEqual(turns, [-90, 0, -90]);
  });
});

describe("the dial's finer points", () => {
  test("the slider's low end gives blue 0.01% at 9500.00 and purple 94.99% at 1.00", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough(...Array(6).fill("Split/Minus"));
    assert.deepEqual(await sides(game), ["0.01%", "94.99%", "9500.00", "1.00"]);
    await game.tapThrough(...Array(11).fill("Split/Plus"));
    assert.deepEqual(await sides(game), ["94.99%", "0.01%", "1.00", "9500.00"], "a press past the top stays there");
  });

  test("the stake steps round from its last to its first", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const first = await game.text("Stake/Value");
    await game.tap("Stake/Minus");
    const last = await game.text("Stake/Value");
    assert.notEqual(first, last);
    await game.tap("Stake/Plus");
    assert.equal(await game.text("Stake/Value"), first);
  });

  test("the marker between the sides turns by -360 degrees times the slider, and blue fills as far", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tap("Split/Minus");
    near((await game.node("Dial/Deadzone")).rotation, -144, 0.5);
    assert.equal((await game.node("Dial/Blue")).fill, 0.4);
  });

  test("the hint to bet goes with the first bet, and the number under the pointer stays", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    assert.ok(await game.visible("Dial/Hint"));
    await game.tap("BlueSide/Bet");
    await game.step(0.1);
    assert.ok(!(await game.visible("Dial/Hint")));
    await game.rest();
    assert.ok(!(await game.visible("Dial/Hint")), "gone after the first bet");
    assert.ok(await game.visible("Dial/Number"));
  });

  test("choosing a count leaves its popup open", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough("Rounds", "Count10");
    assert.ok(await game.visible("SelectRounds"), "choosing a count leaves the popup open");
  });

  test("the auto switch trades the sides' bet buttons for their auto buttons and back", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const shown = async () => [await game.visible("BlueSide/Bet"), await game.visible("BlueSide/AutoBet")];
    assert.deepEqual(await shown(), [true, false]);
    await game.tap("AutoSwitch");
    assert.deepEqual(await shown(), [false, true]);
    await game.tap("AutoSwitch");
    assert.deepEqual(await shown(), [true, false]);
  });

  test("music switched off stays off through a lost focus", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const music = async () => (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume);
    await openSettings(game);
    await game.tap("Music");
    await game.step(0.5);
    assert.deepEqual(await music(), [0]);
    await game.focus(false);
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.deepEqual(await music(), [0], "still off");
  });

  test("once the player has said yes to leaving, no keeps nothing back", (t) => yesThenNoLeaves(t, "OT_MIRAJ"));

  test("the next bet takes the last win's panel away at once", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.force({ randomValue: 10 });
    await game.tap("BlueSide/Bet");
    await game.untilVisible("WinPanel", { within: 8 });
    await game.rest();
    game.server.force({ randomValue: 90 });
    await game.tap("BlueSide/Bet");
    await game.frames(1);
    assert.ok(!(await game.visible("WinPanel")));
    await game.rest();
    assert.deepEqual([await game.visible("WinPanel"), await game.text("Win/Value")], [false, "0.00"]);
  });

  test("the sound switch silences the bet, the spin and the win, and leaves the music", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await openSettings(game);
    await game.tap("Sound");
    await game.tap("Settings/Close");
    await game.step(0.5);
    const from = game.sounds.length;
    game.server.force({ randomValue: 10 });
    await game.tap("BlueSide/Bet");
    await game.untilVisible("WinPanel", { within: 8 });
    const heard = game.sounds
      .slice(from)
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip);
    assert.deepEqual(
      heard.filter((clip) => clip !== "music"),
      [],
    );
    assert.ok(
      (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0),
      "the music plays on",
    );
  });
});

describe("the sides' sums, the way out and the pointer's place", () => {
  test("a multiplier at a midpoint goes to the even neighbour", async (t) => {
    const edit = (init) => {
      init.gameData.targetRTP = 96.1875;
      init.gameData.houseEdge = 5;
    };
    const game = await launch(t, "OT_MIRAJ", { before: (server) => server.fault("game:init", { edit }) });
    assert.deepEqual(await sides(game), ["47.50%", "47.50%", "2.02", "2.02"]);
  });

  test("the house edge moves purple's multiplier but not its share of 95 - X", async (t) => {
    const edit = (init) => (init.gameData.houseEdge = 10);
    const game = await launch(t, "OT_MIRAJ", { before: (server) => server.fault("game:init", { edit }) });
    assert.deepEqual(await sides(game), ["47.50%", "47.50%", "2.00", "2.24"]);
    assert.equal(await game.text("PurpleSide/Preview"), "WIN 0.22");
  });

  test("an exit from the server while the player leaves closes the link once", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    const from = game.log.length;
    await game.tap("QuitPopup/Yes");
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.untilLeft();
    const closings = game.log.slice(from).filter(({ text }) => /^(Closing Socket|Socket Closed)$/.test(text));
    assert.deepEqual(
      closings.map(({ text }) => text),
      ["Closing Socket", "Socket Closed"],
    );
  });

  test("the next spin starts where the pointer stopped", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.force({ randomValue: 73.25 });
    await game.tap("BlueSide/Bet");
    await game.rest();
    game.server.fault("MIRAJ_SPIN", { delay: 500, times: 1 });
    await game.tap("BlueSide/Bet");
    await game.step(0.25);
    const shown = Number(await game.text("Dial/Number"));
    assert.ok(Math.abs(shown - 98.25) < 2.5, `${shown}`);
  });
});

describe("the blocker and the controls through a round and a run", () => {
  test("a round's blocker covers the auto switch, the round count and the slider", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tap("BlueSide/Bet");
    await game.step(0.5);
    assert.deepEqual(
      [await game.tappable("AutoSwitch"), await game.tappable("Rounds"), await game.tappable("Split/Slider")],
      [false, false, false],
    );
    await game.rest();
    assert.ok(await game.tappable("AutoSwitch"));
  });

  test("an auto run keeps the controls off between its rounds, and its stop makes no sound", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const { requests } = game.server;
    await game.tapThrough("AutoSwitch", "PurpleSide/AutoBet");
    await game.until(() => requests.length === 2, { within: 15 });
    assert.deepEqual(toldSince(game, 0, /^toggleUI ran with/), ["toggleUI ran with False"]);
    assert.equal(await game.tappable("Stake/Plus"), false);
    const heard = game.sounds.length;
    await game.tap("StopAuto");
    await game.frames(1);
    assert.deepEqual(game.sounds.slice(heard), []);
  });
});

describe("the dial, a third look", () => {
  test("the number under the pointer follows it as it spins", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.fault("MIRAJ_SPIN", { delay: 1500, times: 1 });
    await game.tap("BlueSide/Bet");
    const numbers = new Set();
    for (let frame = 0; frame < 10; frame++) {
      await game.step(0.1);
      const pointer = await game.node("Pointer");
      const shown = await game.text("Dial/Number");
      numbers.add(shown);
      // The pointer is turned over to face the viewer, so the screen sees its angle mirrored.
      assert.equal(shown, ((((-pointer.rotation % 360) + 360) % 360) / 3.6).toFixed(2));
    }
    assert.ok(numbers.size > 5, "the number moves with the pointer");
  });

  test("while the answer is out the pointer turns at an even pace, a whole turn each second", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.fault("MIRAJ_SPIN", { delay: 3000, times: 1 });
    await game.tap("BlueSide/Bet");
    await game.step(0.2);
    // The angle on the screen is the pointer's own, mirrored, so each reading is taken from where the last one stood.
    const angle = async () => (await game.node("Pointer")).rotation;
    let [last, then] = [await angle(), game.time];
    for (let sample = 0; sample < 6; sample++) {
      await game.step(0.125);
      const [now, time] = [await angle(), game.time];
      const turned = (((last - now) % 360) + 360) % 360;
      assert.ok(Math.abs(turned - 360 * (time - then)) < 1, `${turned} degrees in ${time - then} s`);
      [last, then] = [now, time];
    }
  });

  test("from a dragged split, plus and minus go to the next tenth up or down", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const slider = async () => (parseFloat(await game.text("BlueSide/Chance/Value")) - 0.01) / 94.98;
    await game.drag("Split/Slider", { x: 37, y: 0 });
    const dragged = await slider();
    assert.ok(Math.abs(dragged * 10 - Math.round(dragged * 10)) > 0.05, `${dragged} lies between two tenths`);
    await game.tap("Split/Plus");
    const at = async (tenth) =>
      assert.ok(Math.abs((await slider()) - tenth) < 0.001, `${await slider()}, not ${tenth}`);
    await at((Math.floor(dragged * 10) + 1) / 10);
    await game.drag("Split/Slider", { x: -23, y: 0 });
    const again = await slider();
    await game.tap("Split/Minus");
    await at((Math.ceil(again * 10) - 1) / 10);
  });
});

describe("the dial's controls, a fourth look", () => {
  test("each control sounds its own cue: the steps their tick, the auto switch and the count popup a click, a count none", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const heard = [];
    for (const name of ["Stake/Plus", "Stake/Minus", "Split/Plus", "Split/Minus", "AutoSwitch", "Rounds", "Count10"]) {
      const from = game.sounds.length;
      await game.tap(name);
      await game.step(0.3);
      heard.push([name, ...game.sounds.slice(from).map(({ clip }) => clip)]);
    }
    assert.deepEqual(heard, [
      ["Stake/Plus", "plusminus"],
      ["Stake/Minus", "plusminus"],
      ["Split/Plus", "plusminus"],
      ["Split/Minus", "plusminus"],
      ["AutoSwitch", "click"],
      ["Rounds", "click"],
      ["Count10"],
    ]);
  });
});

describe("the dial's glow and its number's pulse, closer", () => {
  test("the dial glows from the bet until 5.2 s after the answer, as the win panel shows", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    assert.equal(await game.visible("Dial/PlayAnimation"), false);
    game.server.force({ randomValue: 73.25 });
    await game.tap("PurpleSide/Bet");
    await game.frames(1);
    assert.equal(await game.visible("Dial/PlayAnimation"), true);
    near(await game.timeUntil(async () => !(await game.visible("Dial/PlayAnimation"))), 5.2);
    near(await game.timeUntil(() => game.visible("WinPanel")), 0);
  });

  test("the number swells to 1.2 easing out, and falls back with a last swell past it", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.force({ randomValue: 40 });
    await game.tap("BlueSide/Bet");
    const scale = async () => (await game.node("Dial/Number")).scale.x;
    await game.until(async () => (await scale()) > 1.0001, { within: 10, every: 0 });
    const seen = [await scale()];
    for (let frame = 0; frame < 40; frame++) {
      await game.frames(1);
      seen.push(await scale());
    }
    // Out-quad over 0.35 s: 1 + 0.2 * 0.75 half way up, at the 11th frame of 21.
    assert.ok(Math.abs(seen[10] - (1 + 0.2 * (1 - (1 - 11 / 21) ** 2))) < 0.005, seen.join());
    // In-back over 0.2 s on the way down first draws back above 1.2, to about 1.22.
    const peak = Math.max(...seen);
    assert.ok(peak > 1.215 && peak < 1.225, seen.join());
    assert.ok(seen.indexOf(peak) > 21, seen.join());
    assert.equal(seen.at(-1), 1);
  });

  test("the quit popup's yes clicks once as the way out starts", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tap("GameExit");
    await game.untilTappable("QuitPopup/Yes");
    const from = game.sounds.length;
    await game.tap("QuitPopup/Yes");
    await game.step(0.2);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click"],
    );
    await game.untilLeft();
  });

  test("a bet starts its round, whose spin the bet's own sound then cuts", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    for (const button of ["BlueSide/Bet", "AutoSwitch", "PurpleSide/AutoBet"]) {
      const from = game.sounds.length;
      await game.tap(button);
      await game.frames(2);
      if (button === "AutoSwitch") continue;
      assert.deepEqual(
        game.sounds.slice(from).map(({ clip }) => clip),
        ["spin", "bet"],
        button,
      );
      assert.ok(!(await game.playing()).some(({ clip }) => clip === "spin"), button);
      if (button === "PurpleSide/AutoBet") await game.tap("StopAuto");
      await game.rest();
    }
  });
});

describe("an auto bet that the balance cannot start", () => {
  test("opens the low-balance popup and leaves the auto mode on, its run never begun", async (t) => {
    const game = await launch(t, "OT_MIRAJ", { before: (server) => (server.balance = 0.05) });
    await game.tapThrough("AutoSwitch", "BlueSide/AutoBet");
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    const shown = ["BlueSide/AutoBet", "BlueSide/Bet", "StopAuto"].map((control) => game.visible(control));
    assert.deepEqual(await Promise.all(shown), [true, false, false]);
    assert.deepEqual([(await game.node("AutoSwitch")).on, await game.tappable("AutoSwitch")], [true, true]);
    assert.equal(game.server.requests.length, 0);
  });
});

test("the music falls silent while the window is away and comes back at its level with the sound switched off", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  const music = async () => (await game.playing()).filter(({ clip }) => clip === "music").map(({ volume }) => volume);
  await openSettings(game);
  await game.tap("Sound");
  await game.step(0.5);
  const level = await music();
  assert.ok(level[0] > 0);
  await game.focus(false);
  await game.step(0.5);
  assert.deepEqual(await music(), [0]);
  await game.focus(true);
  await game.step(0.5);
  assert.deepEqual(await music(), level);
});

test("pongs withheld from a ping at 0 bring the reconnection popup at 6 s and lose the link at 10 s, each miss told", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  const pings = () => game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true });
  const before = pings();
  await game.until(() => pings() > before, { every: 0 });
  near(await game.timeUntil(() => game.visible("ReconnectPopup"), { every: 0 }), 6, 0.05);
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 0, within: 20 }), 4, 0.05);
  assert.deepEqual(
    game.log.filter(({ text }) => /Pong missed|Unable to connect/.test(text)).map(({ text, level }) => [level, text]),
    [
      ...[1, 2, 3, 4, 5].map((miss) => ["warning", `⚠️ Pong missed #${miss}/5`]),
      ["error", "❌ Unable to connect to server — 5 consecutive pongs missed."],
    ],
  );
});

test("details: the hand-off is logged with the address and the namespace, and the game's token nowhere", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  const { cookie } = await game.handOffAgain();
  await game.step(1);
  const told = game.log.map(({ text }) => text);
  const handOffs = told.filter((text) => text.startsWith("[SocketIOManager] ReceiveAuthToken called - URL: "));
  assert.ok(handOffs.length >= 2, `${handOffs}`);
  for (const text of handOffs) assert.ok(text.includes(game.server.url) && text.includes("playground"), text);
  const [auth] = game.server
    .received("connect /playground")
    .slice(-1)
    .map(({ auth }) => auth.token);
  assert.equal(auth, cookie);
  for (const text of told) assert.ok(!text.includes(cookie), `the token was logged: ${text}`);
});

test("details: a hand-off with an empty token and an empty namespace keeps the settings' token and /playground", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const token = await server.launchToken("OT_MIRAJ");
  const game = await launch(t, "OT_MIRAJ", { server, settings: { games: { testToken: token } } });
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, "", "");
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
  await game.untilTappable("BlueSide/Bet", { within: 5 });
});

test("a later init finding the split already in the middle still works out both sides from its own house edge", async (t) => {
  const game = await launch(t, "OT_MIRAJ");
  assert.deepEqual(await sides(game), ["47.50%", "47.50%", "2.00", "2.00"]);
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [0.1, 0.5, 1, 2, 5], houseEdge: 10, targetRTP: 95 },
    player: { balance: 50 },
  });
  await game.step(0.5);
  assert.deepEqual(await sides(game), ["47.50%", "47.50%", "2.00", "2.24"]);
});

describe("the way out from a link given up while its socket stays open", () => {
  for (const { how, reach } of lossesKeepingTheSocket)
    test(`after ${how}, the exit's close of the socket is told as an intentional disconnect`, async (t) =>
      wayOutAfterLoss(await launch(t, "OT_MIRAJ"), {
        reach,
        line: "Disconnect caused by intentional exit — skipping popup",
      }));
});

describe("what a message from the server changes between and during rounds", () => {
  test("a later init during a round leaves the win panel with the side's multiplier as the round ends", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough(...Array(4).fill("Split/Minus"));
    assert.equal(await game.text("PurpleSide/Multiplier/Value"), "1.11");
    game.server.force({ randomValue: 99 });
    await game.tap("PurpleSide/Bet");
    await game.step(1);
    game.server.push("game:init", {
      id: "initData",
      gameData: { bets: [0.1, 0.5, 1, 2, 5], houseEdge: 10, targetRTP: 95 },
      player: { balance: 50 },
    });
    await game.untilVisible("WinPanel", { within: 10 });
    assert.deepEqual(
      [await game.text("PurpleSide/Multiplier/Value"), await game.text("WinPanel/Times")],
      ["2.24", "2.24X"],
    );
    await game.rest();
  });

  test("a result that answers no bet still brings the balance that the next bet is weighed against", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    const stray = { id: "ResultData", payload: { winAmount: 0, randomValue: 3 }, player: { balance: 0.05 } };
    game.server.push("result", JSON.stringify(stray));
    await game.step(0.5);
    await game.tap("BlueSide/Bet");
    await game.step(0.3);
    assert.deepEqual([await game.visible("LowBalancePopup"), game.server.requests.length], [true, 0]);
  });
});

describe("the readouts and the run, between their rounds", () => {
  test("an init on the plain message event is not read: the game has only the init's and the answers' events", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tap("Split/Minus");
    const entered = game.entered.length;
    game.server.push("message", {
      id: "initData",
      gameData: { bets: [0.1, 0.5], houseEdge: 10, targetRTP: 95 },
      player: { balance: 50 },
    });
    await game.step(0.5);
    assert.deepEqual([game.entered.length, await game.text("BlueSide/Chance/Value")], [entered, "38.00%"]);
  });

  test("a bet takes its stake off the balance at once, and the last win stays until the round shows its own", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    game.server.force({ randomValue: 10 });
    await game.tap("BlueSide/Bet");
    await game.rest();
    const balance = game.server.balance;
    game.server.force({ randomValue: 90 });
    await game.tap("BlueSide/Bet");
    await game.frames(1);
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.text("Win/Value")],
      [(balance - 0.1).toFixed(2), "0.20"],
    );
    await game.step(5);
    assert.equal(await game.text("Win/Value"), "0.20");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.00");
  });

  test("a counted run that a loss leaves short at its next round ends there, in manual mode", async (t) => {
    const game = await launch(t, "OT_MIRAJ", { before: (server) => (server.balance = 0.15) });
    game.server.force({ randomValue: 90 });
    await game.tapThrough("Rounds", "Count3", "SelectRounds/Close", "AutoSwitch", "BlueSide/AutoBet");
    await game.untilVisible("LowBalancePopup", { within: 12 });
    // The stop button goes with the run, its label set as it goes.
    const [{ children }] = await game.tree("StopAuto", { inactive: true });
    assert.equal(children.map(({ text }) => text).find(Boolean), "Stop Auto Bet ");
    await game.tap("LowBalancePopup/Ok");
    await game.step(10);
    assert.deepEqual(
      [game.server.requests.length, await game.visible("StopAuto"), (await game.node("AutoSwitch")).on],
      [1, false, false],
    );
    assert.ok(await game.tappable("BlueSide/Bet"));
  });

  test("a counted run gives the controls back 2 s after its last round; a popup closed without a count keeps a run endless", async (t) => {
    const game = await launch(t, "OT_MIRAJ");
    await game.tapThrough("Rounds", "Count3", "SelectRounds/Close", "AutoSwitch", "BlueSide/AutoBet");
    await game.until(() => game.server.requests.length === 3, { every: 0.05, within: 40 });
    const sent = game.time;
    await game.until(() => game.tappable("BlueSide/Bet"), { every: 0.05, within: 20 });
    // 5.2 s for the pointer, 1 s on show, then the pause.
    near(game.time - sent, 8.2);

    const fresh = await launch(t, "OT_MIRAJ");
    await fresh.tapThrough("Rounds", "SelectRounds/Close", "AutoSwitch", "BlueSide/AutoBet");
    await fresh.until(() => fresh.server.requests.length === 2, { every: 0.1, within: 20 });
    await fresh.tap("StopAuto");
    await fresh.rest();
  });
});
