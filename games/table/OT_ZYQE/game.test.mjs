import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";
import { describe } from "node:test";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import server from "./server.mjs";

function start(t, bets) {
  const before = (server) => {
    server.balance = 1000;
    if (bets) server.fault("game:init", { edit: (init) => (init.gameData.bets = bets) });
  };
  return launch(t, "OT_ZYQE", { before });
}
const stack = (game, area) => game.texts(`${area}Stack`);
const times = (count, selector) => Array(count).fill(selector);
const near = (actual, expected, margin) =>
  assert.ok(Math.abs(actual - expected) <= margin, `${actual} is not ${expected}`);

test("the stake leaves with the answer, and the cards come in turn with the server's values", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip100", "PlayerBet", "Chip5", "TieBet", "TieBet");
  game.server.force("player on six cards");
  game.server.fault("DEAL", { delay: 1000, edit: ({ payload }) => (payload.playerHand.values = [4, 9, 5]) });
  await game.tap("Deal");
  await game.tap("BankerBet");
  await game.step(0.5);
  assert.equal(
    JSON.stringify(game.server.requests),
    '[{"type":"DEAL","payload":{"tieBet":10,"playerBet":100,"bankerBet":0}}]',
  );
  assert.equal(await game.shownBalance(), 1000);
  assert.deepEqual(await stack(game, "Banker"), [], "the stakes are locked");

  const dealt = [];
  for (const [hand, count] of [1, 2, 3].flatMap((count) => [
    ["Player", count],
    ["Banker", count],
  ])) {
    const gap = await game.timeUntil(async () => (await game.nodes(`${hand}Cards/Card`)).length === count);
    await game.step(0.97);
    dealt.push(`${gap > 0.9 ? "pause " : ""}${hand} ${await game.text(`${hand}Hand/Total`)}`);
  }
  assert.deepEqual(dealt, ["Player 4", "Banker 0", "Player 9", "Banker 2", "pause Player 5", "Banker 5"]);
  const names = () => Promise.all(["PlayerHand/Name", "BankerHand/Name"].map((name) => game.visible(name)));
  assert.deepEqual(await names(), [false, false], "the names under the cards would show between them");
  assert.equal(await game.shownBalance(), 890);
  await game.rest();
  assert.equal(await game.shownBalance(), 1090);
  assert.deepEqual(await names(), [true, true]);
  assert.equal(await game.text("WinningsText"), "200");
});

test("stacks hold the fewest chips, and undo takes off exactly the last one", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip25", ...times(4, "PlayerBet"));
  assert.deepEqual(await stack(game, "Player"), ["100"]);
  await game.tap("Undo");
  assert.deepEqual(await stack(game, "Player"), ["25", "25", "25"]);
  await game.tapThrough("Double", "Chip1000", "BankerBet");
  assert.equal(await game.text("TotalBet/Value"), "150.00");
  assert.ok(await game.visible("LowBalancePopup"));

  const odd = await start(t, [10, 25]);
  await odd.tapThrough("Chip10", ...times(5, "BankerBet"));
  assert.deepEqual(await stack(odd, "Banker"), ["25", "25"]);
  await odd.tap("Undo");
  assert.deepEqual(await stack(odd, "Banker"), times(4, "10"));
  assert.equal(await odd.text("TotalBet/Value"), "40.00");
});

test("a balance sync below the stakes warns and leaves the chips, and undo takes a chip that lies as placed", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip25", "PlayerBet", "PlayerBet", "Chip5", "TieBet");
  game.server.syncBalance(40);
  await game.step(0.1);
  assert.deepEqual([await game.shownBalance(), await game.visible("LowBalancePopup")], [40, true]);
  assert.deepEqual([await stack(game, "Player"), await stack(game, "Tie")], [["25", "25"], ["5"]]);
  await game.tapThrough("LowBalancePopup/Ok", "Undo");
  assert.deepEqual([await stack(game, "Player"), await stack(game, "Tie")], [["25", "25"], []]);
  assert.equal(await game.text("TotalBet/Value"), "50.00");
});

test("a balance pushed during a round waits for the result, and the stake leaves the balance the deal began with", async (t) => {
  const game = await launch(t, "OT_ZYQE", { before: (server) => (server.balance = 100) });
  await game.tapThrough("Chip100", "PlayerBet");
  game.server.force("player natural");
  game.server.fault("DEAL", { delay: 1000, times: 1 });
  await game.tap("Deal");
  await game.step(0.3);
  // What the server tells once it has taken the stake, and once it has paid the win.
  game.server.push("balance:sync", { balance: 0 });
  await game.step(0.2);
  assert.deepEqual([await game.shownBalance(), await game.visible("LowBalancePopup")], [100, false]);
  await game.untilVisible("PlayerCards/Card");
  assert.equal(await game.shownBalance(), 0);
  game.server.push("balance:sync", { balance: 200 });
  await game.step(0.2);
  assert.deepEqual([await game.shownBalance(), await game.text("Win/Value")], [0, "0.00"]);
  await game.rest();
  assert.equal(await game.shownBalance(), 200);
  game.server.push("balance:sync", { balance: 150 });
  await game.step(0.1);
  assert.equal(await game.shownBalance(), 150);
});

test("a later init keeps the chips and limits on the table, and shows its balance", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip25", "PlayerBet", "PlayerBet");
  const init = (balance) => ({
    id: "initData",
    gameData: { bets: [2, 4, 6, 8, 10, 12], limits: { tieBet: 1, playerBet: 2, bankerBet: 3 } },
    player: { balance },
  });
  game.server.push("game:init", init(40));
  await game.step(0.3);
  assert.deepEqual([await game.shownBalance(), await game.visible("LowBalancePopup")], [40, true]);
  assert.deepEqual(await game.texts("ChipRail/Viewport/Chips"), ["1", "5", "25", "100", "500", "1000"]);
  assert.deepEqual([await stack(game, "Player"), await game.texts("TieBet/Maximum")], [["25", "25"], ["1000"]]);
  await game.tap("LowBalancePopup/Ok");
  game.server.push("game:init", init(60));
  await game.step(0.3);
  assert.equal(await game.shownBalance(), 60);
});

test("a tie pays its area, then takes tie, banker and player to the pile", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip5", ...times(2, "TieBet"), ...times(4, "PlayerBet"), ...times(4, "BankerBet"));
  game.server.force("tie");
  await game.tap("Deal");
  await game.untilVisible("History/Round");
  for (const marker of ["PlayerMarker", "BankerMarker"]) assert.equal((await game.node(marker)).color, "#00ff00ff");
  await game.until(async () => (await stack(game, "Tie")).reduce((total, chip) => total + Number(chip), 0) === 90);
  const areas = ["Tie", "Banker", "Player"];
  for (const [index, area] of areas.entries()) {
    await game.until(async () => (await stack(game, area)).length === 0);
    for (const later of areas.slice(index + 1)) assert.equal((await stack(game, later)).length, 4);
  }
  await game.rest();
  assert.equal(await game.text("WinningsText"), "130");
  await game.tap("Rebet");
  assert.equal(await game.text("TotalBet/Value"), "50.00");
  assert.equal(await game.visible("Winnings/Chip"), false);
});

test("a win that does not cover its own stake leaves that stack, and the total bet still counts it", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip100", "PlayerBet", "Chip25", "BankerBet");
  game.server.force("player natural");
  game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = 50) });
  await game.tap("Deal");
  await game.rest();
  assert.deepEqual([await stack(game, "Player"), await stack(game, "Banker")], [["100"], []]);
  assert.equal(await game.text("TotalBet/Value"), "100.00");
  assert.deepEqual([await game.text("Win/Value"), await game.visible("WinningsText")], ["50.00", false]);
  await game.tapThrough("Chip5", "TieBet", "Deal");
  assert.equal(game.server.requests.at(-1).payload.playerBet, 100);
});

test("an answer that cannot be played reopens betting with the stakes in place", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip25", "PlayerBet");
  for (const fault of [{ refuse: "No" }, { edit: ({ payload }) => payload.dealerHand.values.pop() }]) {
    game.server.fault("DEAL", { ...fault, times: 1 });
    await game.tap("Deal");
    await game.untilTappable("Deal", { within: 1 });
    assert.deepEqual(await stack(game, "Player"), ["25"]);
    assert.equal(await game.visible("PlayerCards/Card"), false);
    await game.checkBalance();
  }
});

test("unanswered pings warn after 6 s and end the game after 10 s", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  const pings = () => game.server.received("ping").length;
  const answered = pings();
  await game.timeUntil(() => pings() > answered);
  assert.ok(Math.abs((await game.timeUntil(() => game.visible("ReconnectPopup"))) - 6) < 0.2);
  assert.ok(Math.abs((await game.timeUntil(() => game.visible("DisconnectPopup"))) - 4) < 0.2);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("once the link is lost, the back key still opens the quit popup and closes it again", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 14 });
  const pressed = () => game.log.filter(({ text }) => text.includes("Back key pressed")).length;
  for (const [presses, shown] of [
    [1, true],
    [2, false],
    [3, true],
  ]) {
    await game.back();
    await game.step(0.4);
    assert.deepEqual([pressed(), await game.visible("QuitPopup")], [presses, shown]);
  }
  assert.equal(await game.tappable("QuitPopup/No"), false, "its no does nothing once the game is exiting");
});

test("the rail keeps its six chips whatever count of values the server names, and says so", async (t) => {
  for (const [bets, chips] of [
    [
      [2, 10],
      ["2", "10", "25", "100", "500", "1000"],
    ],
    [
      [1, 2, 3, 4, 5, 6, 7],
      ["1", "2", "3", "4", "5", "6"],
    ],
  ]) {
    const game = await start(t, bets);
    assert.deepEqual(await game.texts("ChipRail/Viewport/Chips"), chips);
    const warned = game.log.filter(({ text }) => text.startsWith("ApplyChipValues"));
    assert.deepEqual(
      warned.map(({ level, text }) => [level, text]),
      [["warning", `ApplyChipValues: expected 6 chip values, got ${bets.length}.`]],
    );
    await game.tap("PlayerBet");
    const stake = (await game.text("TotalBet/Value")).replaceAll(",", "");
    assert.equal(stake, `${chips[5]}.00`, "the sixth chip is the chosen one");
  }
});

test("closing the quit popup takes the backdrop away, also from under the settings", async (t) => {
  const game = await start(t);
  await game.tap("Menu/Settings");
  await game.back();
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Backdrop")], [true, true]);
  await game.tap("QuitPopup/No");
  assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("Backdrop")], [true, false]);
  await game.tap("SettingsPopup/Close");
  assert.equal(await game.visible("SettingsPopup"), false);
});

test("a round's presentation and the sound switch are logged in the table's words", async (t) => {
  const game = await start(t);
  const words = ["Player wins", "Tie", "Spawning done", "Chip Count: ", "Collecting done", "Collect Cards Done"];
  const told = (from) =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => words.some((word) => text.startsWith(word)));
  const rounds = [
    [["Chip100", "PlayerBet"], "player natural", ["Player wins", "Spawning done", "Chip Count: 2", "Collecting done"]],
    [
      ["Chip5", "TieBet", "Chip25", "BankerBet"],
      "tie",
      ["Tie", "Spawning done", "Chip Count: 5", "Collecting done", "Chip Count: 1"],
      // The cards are away before the last area's chips go to the pile.
      ["Chip Count: 0"],
    ],
  ];
  for (const [taps, outcome, presented, afterCards = []] of rounds) {
    const from = game.log.length;
    await game.tapThrough(...taps);
    game.server.force(outcome);
    await game.tap("Deal");
    await game.rest();
    assert.deepEqual(told(from), [...presented, "Collect Cards Done", ...afterCards]);
  }

  await game.tapThrough("Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Sound");
  assert.equal(game.log.filter(({ text }) => text === "button pressed!").length, 2);
});

test("in a window taller than the table the bet boxes and their buttons come down, no band between hands, boxes and rail twice another", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip25", "PlayerBet");
  const bottom = (one) => one.y + one.height;
  const apart = (a, b) =>
    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  for (const [width, height] of [
    [1280, 720],
    [1560, 720],
    [1024, 768],
    [1200, 1000],
  ]) {
    await game.resize(width, height);
    await game.step(2);
    const shape = `${width}x${height}`;
    const box = async (name) => (await game.node(name)).box;
    const [hand, tie, rail] = await Promise.all(["PlayerHand", "TieBet", "ChipRail"].map(box));
    const gaps = [tie.y - bottom(hand), rail.y - bottom(tie)].map(Math.round);
    assert.ok(
      gaps.every((gap) => gap > 0),
      `the rows overlap in ${shape}: ${gaps}`,
    );
    if (width / height < 16 / 9 - 0.01)
      assert.ok(Math.max(...gaps) < 2 * Math.min(...gaps), `the rows read unevenly in ${shape}: ${gaps}`);
    // The buttons beside the boxes come with them, clear of the rail and the readouts at the foot.
    for (const name of ["Clear", "Undo", "Double", "Deal", "PlayerStack"]) {
      const button = await box(name);
      assert.ok(bottom(button) <= rail.y && bottom(button) <= height, `${name} runs into the foot in ${shape}`);
      for (const other of ["Balance", "TotalBet", "Win"])
        assert.ok(apart(button, await box(other)), `${name} stands over ${other} in ${shape}`);
    }
  }
});

test("the readouts are written with two decimals and grouped, the collected win as it is", async (t) => {
  const game = await launch(t, "OT_ZYQE");
  await game.checkPushedBalances(farBalances.grouped);
  await game.tapThrough("Chip1000", "PlayerBet");
  await game.step(0.4);
  assert.equal(await game.text("TotalBet/Value"), "1,000.00");
  assert.deepEqual(await game.overflows(), []);

  for (const [winAmount, texts] of [
    [0.001, ["0.00", false]],
    [0.5, ["0.50", false]],
    [250000, ["250,000.00", "250000"]],
  ]) {
    game.server.force("player natural");
    game.server.fault("DEAL", { edit: ({ payload }) => (payload.winAmount = winAmount), times: 1 });
    await game.tapThrough((await game.visible("RebetDeal")) ? "RebetDeal" : "Deal");
    await game.until(async () => (await game.text("Win/Value")) === texts[0], { within: 20 });
    if (texts[1]) await game.untilVisible("WinningsText", { within: 60 });
    const badge = (await game.visible("WinningsText")) && (await game.text("WinningsText/Value"));
    assert.deepEqual([await game.text("Win/Value"), badge], texts, `a win of ${winAmount}`);
    assert.deepEqual(await game.overflows(), []);
    if (winAmount === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
  }
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "OT_ZYQE", {
    before: (game) => game.tapThrough("Chip25", "PlayerBet"),
    start: "Deal",
    bets: ["Chip5", "BankerBet", "PlayerBet", "TieBet"],
    bet: "TotalBet/Value",
    clearsBets: true,
    outcome: "banker on five cards",
  }));

test("details: the winnings chips are the server's amount rounded half to even, and each outcome has its sound", async (t) => {
  const game = await start(t, [1, 5, 10, 25, 100, 500]);
  const spawned = (from) => game.log.slice(from).some(({ text }) => text === "Spawning done");
  const heard = (clip, from) => game.sounds.filter((sound) => sound.clip === clip && sound.time >= from).length;
  for (const [taps, outcome, winAmount, area, grown, sound, pile] of [
    [["Chip10", "BankerBet"], "banker on five cards", 18.5, "Banker", ["10", "5", "1", "1", "1"], "bankerWins", "18.5"],
    [
      ["Chip100", "BankerBet"],
      "banker on five cards",
      195,
      "Banker",
      ["100", "25", "25", "25", "10", "10"],
      "bankerWins",
      "195",
    ],
    [["Chip100", "PlayerBet"], "player natural", 200, "Player", ["100", "100"], "playerWins", "200"],
    [["Chip10", "TieBet"], "tie", 90, "Tie", ["10", "25", "25", "25", "5"], "gameTie", "90"],
  ]) {
    const [from, since] = [game.log.length, game.time];
    await game.tapThrough(...taps);
    game.server.force(outcome);
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = winAmount) });
    await game.tap("Deal");
    await game.until(() => spawned(from), { within: 30, every: 0 });
    assert.deepEqual(await stack(game, area), grown, `${area} with ${winAmount}`);
    await game.rest();
    assert.equal(await game.text("WinningsText/Value"), pile);
    assert.equal(heard(sound, since), 1, sound);
    // The next chip takes the pile and its text away before it lands.
    await game.tap("Chip1");
    await game.tap("PlayerBet");
    assert.deepEqual([await game.visible("Winnings/Chip"), await game.visible("WinningsText")], [false, false]);
    await game.tap("Clear");
  }
});

test("details: the history strip puts the newest round first in its winner's colour, and focus keeps the sound switch", async (t) => {
  const game = await start(t);
  for (const outcome of ["player natural", "banker on five cards", "tie"]) {
    await game.tapThrough((await game.visible("RebetDeal")) ? "Rebet" : "Chip5", "PlayerBet");
    game.server.force(outcome);
    await game.tap("Deal");
    await game.rest();
  }
  const entries = [];
  for (let index = 0; index < 3; index++)
    for (const marker of ["PlayerMarker", "BankerMarker"]) {
      const path = `History/Round[${index}]/${marker}`;
      entries.push(`${marker[0]}${await game.text(`${path}/Value`)} ${(await game.node(path)).color}`);
    }
  assert.deepEqual(entries, [
    "P7 #00ff00ff",
    "B7 #00ff00ff",
    "P6 #ffffffff",
    "B7 #dc2f3cff",
    "P9 #0000ffff",
    "B2 #ffffffff",
  ]);

  await game.tapThrough("Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  await game.focus(false);
  await game.focus(true);
  const mark = game.sounds.length;
  await game.tapThrough("Chip5", "PlayerBet");
  await game.step(0.5);
  assert.deepEqual(
    game.sounds.slice(mark).filter(({ loop, volume }) => !loop && volume > 0),
    [],
    "the game sounds stay off",
  );
  assert.ok(
    (await game.playing()).some(({ loop, volume }) => loop && volume > 0),
    "the music is back",
  );
});

test("the music switch silences the music and gives it back, and leaves the game sounds alone", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
  const chips = async () => {
    const mark = game.sounds.length;
    await game.tapThrough("Chip5", "PlayerBet");
    await game.step(0.5);
    return game.sounds.slice(mark).some(({ loop, volume }) => !loop && volume > 0);
  };
  await game.step(1);
  assert.ok(await music());
  await game.tapThrough("Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close");
  await game.step(0.5);
  assert.deepEqual([await music(), await chips(), (await game.node("SettingsPopup/Music")).on], [false, true, false]);
  await game.tapThrough("Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close");
  await game.step(0.5);
  assert.deepEqual([await music(), (await game.node("SettingsPopup/Music")).on], [true, true]);
});

test("details: a chip past the area's limit is refused silently, a double skips a full area, a repeat it cannot pay leaves the table clear", async (t) => {
  const game = await launch(t, "OT_ZYQE", {
    before: (server) => {
      server.balance = 300;
      server.fault("game:init", {
        edit: (init) => (init.gameData.limits = { tieBet: 40, playerBet: 1000, bankerBet: 1000 }),
      });
    },
  });
  const sum = async (area) => (await stack(game, area)).reduce((total, chip) => total + Number(chip), 0);
  await game.tapThrough("Chip100", "PlayerBet", "Chip25", "TieBet");
  assert.ok(game.sounds.some(({ clip }) => clip === "chip"));
  const chips = game.sounds.length;
  // One that would take the tie past 40, and one above 40 on its own.
  await game.tapThrough("TieBet", "Chip100", "TieBet");
  assert.deepEqual([await sum("Tie"), await game.visible("LowBalancePopup")], [25, false]);
  assert.equal(game.sounds.slice(chips).filter(({ clip }) => clip === "chip").length, 0, "no chip lands");
  await game.tap("Undo");
  assert.deepEqual([await sum("Player"), await sum("Tie")], [100, 0], "undo takes the last chip really placed");
  await game.tapThrough("Chip25", "TieBet", "Double");
  assert.deepEqual([await sum("Player"), await sum("Tie"), await game.visible("LowBalancePopup")], [200, 25, false]);
  await game.tap("Double");
  assert.deepEqual([await sum("Player"), await game.visible("LowBalancePopup")], [200, true]);
  await game.tap("LowBalancePopup/Ok");

  game.server.force("player natural");
  await game.tap("Deal");
  await game.rest();
  game.server.syncBalance(200);
  await game.step(0.2);
  await game.tap("Rebet");
  assert.deepEqual([await sum("Player"), await sum("Tie"), await game.visible("LowBalancePopup")], [0, 0, true]);
});

test("details: a chip that makes the stakes exactly the balance is placed; one more opens the low-balance popup", async (t) => {
  const game = await launch(t, "OT_ZYQE", {
    before: (server) => {
      server.balance = 1025;
      server.fault("game:init", {
        edit: (init) => (init.gameData.limits = { tieBet: 5000, playerBet: 5000, bankerBet: 5000 }),
      });
    },
  });
  await game.tapThrough("Chip1000", "PlayerBet", "Chip25", "BankerBet");
  assert.deepEqual([await stack(game, "Player"), await stack(game, "Banker")], [["1000"], ["25"]]);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("TieBet");
  assert.deepEqual([await stack(game, "Tie"), await game.visible("LowBalancePopup")], [[], true]);
});

describe("the result's chips and the bet buttons, at their edges", () => {
  test("a win that only gives back the stakes clears the losing chips and moves nothing, yet the win and balance show it", async (t) => {
    const game = await start(t, [1, 5, 10, 25, 100, 500]);
    for (const [taps, outcome, winAmount, left] of [
      // A tie without a tie stake returns player and banker: no profit, both go as on a loss.
      [["Chip10", "PlayerBet", "PlayerBet", "BankerBet", "BankerBet"], "tie", 40, { Player: 0, Banker: 0, Tie: 0 }],
      // A player win with chips on the banker alone.
      [["Chip25", "BankerBet"], "player natural", 0, { Player: 0, Banker: 0, Tie: 0 }],
    ]) {
      await game.tapThrough(...taps);
      game.server.force(outcome);
      game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = winAmount) });
      const from = game.log.length;
      await game.tap("Deal");
      await game.rest();
      for (const [area, total] of Object.entries(left))
        assert.equal(
          (await stack(game, area)).reduce((sum, chip) => sum + Number(chip), 0),
          total,
          area,
        );
      assert.deepEqual([await game.visible("Winnings/Chip"), await game.visible("WinningsText")], [false, false]);
      assert.ok(!game.log.slice(from).some(({ text }) => text === "Spawning done"), "winnings chips were added");
      assert.equal(await game.text("Win/Value"), winAmount.toFixed(2));
      await game.checkBalance();
    }
  });

  test("undo of the only chip hides the bet buttons; the repeat buttons come back only once a round has ended", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "PlayerBet");
    assert.equal(await game.visible("Deal"), true);
    await game.tap("Undo");
    assert.deepEqual([await game.visible("Deal"), await game.visible("Rebet")], [false, false]);
    await game.tapThrough("Chip25", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.rest();
    await game.tapThrough("Chip5", "BankerBet");
    assert.deepEqual([await game.visible("Deal"), await game.visible("Rebet")], [true, false]);
    await game.tap("Undo");
    assert.deepEqual([await game.visible("Deal"), await game.visible("Rebet")], [false, true]);
  });

  test("four cards deal without a pause, and the round goes on the strip 1.1 s after the last has turned", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "PlayerBet");
    game.server.force("tie");
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.dealerHand.values = [3, 7]) });
    await game.tap("Deal");
    await game.until(async () => (await game.text("BankerHand/Total")) === "7", { within: 10, every: 0 });
    assert.equal(await game.visible("History/Round"), false);
    const strip = await game.timeUntil(() => game.visible("History/Round"), { every: 0 });
    assert.ok(Math.abs(strip - 1.1) < 0.05, `on the strip ${strip} s after the last card`);
    await game.rest();
  });
});

describe("the popups' backdrop", () => {
  test("the reconnection popup that closes as the link steadies takes the backdrop from under the settings", async (t) => {
    const game = await start(t);
    await game.tap("Menu/Settings");
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    game.server.push("pong", "");
    await game.untilHidden("ReconnectPopup", { within: 4 });
    await game.step(0.1);
    assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("Backdrop")], [true, false]);
  });

  test("the quit popup closed over the disconnection notice leaves the backdrop with the notice", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 14 });
    await game.back();
    await game.step(0.4);
    assert.ok(await game.visible("QuitPopup"));
    await game.back();
    await game.step(0.4);
    assert.deepEqual(
      [await game.visible("QuitPopup"), await game.visible("DisconnectPopup"), await game.visible("Backdrop")],
      [false, true, true],
    );
  });

  test("the disconnection popup comes over the reconnection popup, which stays up under it", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    await game.untilVisible("DisconnectPopup", { within: 6 });
    assert.deepEqual(
      [await game.visible("ReconnectPopup"), await game.visible("Backdrop")],
      [true, true],
      "nothing closes on the way to the disconnection popup",
    );
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("a banker's third card against two of the player's comes alone, after the pause", async (t) => {
    const game = await start(t, [1, 5, 10, 25, 100, 500]);
    await game.tapThrough("Chip10", "BankerBet");
    game.server.force("banker on five cards");
    await game.tap("Deal");
    const count = async (hand) => (await game.nodes(`${hand}Cards/Card`)).length;
    await game.until(async () => (await count("Banker")) === 2, { within: 10, every: 0 });
    const gap = await game.timeUntil(async () => (await count("Banker")) === 3);
    // A card takes 1 s to come and turn; the pause before the third cards adds 1 s.
    assert.ok(Math.abs(gap - 2) < 0.1, `${gap}`);
    assert.equal(await count("Player"), 2);
    await game.step(1);
    assert.deepEqual([await game.text("PlayerHand/Total"), await game.text("BankerHand/Total")], ["6", "7"]);
  });
});

describe("the repeat's clicks and the fit's log", () => {
  test("the repeat clicks for itself and for the table it clears; repeat-and-deal once more", async (t) => {
    const game = await start(t);
    const heard = async (name) => {
      const from = game.sounds.length;
      await game.tap(name);
      await game.step(0.3);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.untilTappable("Rebet", { within: 30 });
    assert.deepEqual(await heard("Rebet"), ["click", "click", "chip"]);
    await game.tap("Clear");
    await game.untilTappable("RebetDeal");
    game.server.force("player natural");
    assert.deepEqual((await heard("RebetDeal")).slice(0, 4), ["click", "click", "click", "chip"]);
  });

  test("each size from the platform is logged as it is applied, with the match that the fit moves to", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.5);
    const told = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(told.slice(0, 2), ["Received width: 1080, height: 1920", "Match value set to: 0.5"]);
  });
});

describe("a further look from the middle of the baccarat's rules", () => {
  test("an ExitUser answer takes the player back to the lobby", async (t) => {
    const game = await start(t);
    game.server.push("result", { id: "ExitUser", success: true, player: { balance: 1000 } });
    await game.untilLeft();
  });

  test("an init whose id differs only in letter case is no init, and no ping goes out before the init", async (t) => {
    const edit = (init) => void (init.id = "InitData");
    const game = await launch(t, "OT_ZYQE", {
      ready: false,
      before: (server) => server.fault("game:init", { edit, times: 1 }),
    });
    await game.step(5);
    assert.deepEqual([game.entered.length, game.server.received("ping").length], [0, 0]);
    game.server.push("game:init", game.server.session.game.rules.init(game.server.session));
    await game.until(() => game.entered.length === 1, { within: 2 });
    await game.step(2.5);
    assert.ok(game.server.received("ping").length >= 1);
  });

  test("an answer of another id leaves the deal waiting, and the result that follows plays it", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    game.server.fault("DEAL", { times: 1, edit: (answer) => void (answer.id = "Other") });
    await game.tap("Deal");
    await game.step(3);
    assert.deepEqual([(await game.nodes("PlayerCards/Card")).length, await game.shownBalance()], [0, 1000]);
    const hand = (cards, values) => ({ cards, value: values.at(-1), values });
    const card = (rank, suit) => ({ rank, suit });
    game.server.push("result", {
      id: "Result",
      success: true,
      payload: {
        playerHand: hand([card("4", "hearts"), card("5", "diamonds")], [4, 9]),
        dealerHand: hand([card("2", "spades"), card("K", "clubs")], [2, 2]),
        result: "player",
        winAmount: 200,
      },
      player: { balance: 1100 },
    });
    await game.until(async () => (await game.nodes("PlayerCards/Card")).length === 2, { within: 5 });
    await game.rest();
    assert.equal(await game.shownBalance(), 1100);
  });

  test("the sixth chip is the one chosen at the start, at twice its size", async (t) => {
    const game = await start(t);
    const scales = [];
    for (const chip of ["Chip1", "Chip5", "Chip25", "Chip100", "Chip500", "Chip1000"])
      scales.push((await game.node(`ChipRail/${chip}`)).scale.x);
    assert.deepEqual(scales, [1, 1, 1, 1, 1, 2]);
  });

  test("a chip flies in at 1.2 and lands 3 units above the chip below it", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", "PlayerBet", "Chip1", "PlayerBet");
    await game.frames(2);
    const flying = (await game.nodes("PlayerStack/Chip")).at(-1);
    assert.ok(flying.scale.x > 1.05, `${flying.scale.x}`);
    await game.step(1);
    const heights = (await game.nodes("PlayerStack/Chip")).map(({ position, scale }) => [
      Math.round(position.y),
      scale.x,
    ]);
    assert.deepEqual(heights, [
      [0, 1],
      [3, 1],
    ]);
  });

  test("a card's running value shows once it has flown for 0.4 s, waited 0.05 s and turned for 0.45 s", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.until(async () => (await game.nodes("PlayerCards/Card")).length === 1, { every: 1 / 60 });
    const seconds = await game.timeUntil(() => game.visible("PlayerHand/Total"), { every: 1 / 60 });
    assert.ok(Math.abs(seconds - 0.9) < 0.05, `${seconds} s`);
    await game.rest();
  });

  test("a banker win adds its chips at once, a player win a second later, and each collection counts its chips", async (t) => {
    const game = await start(t, [1, 5, 10, 25, 100, 500]);
    for (const [area, outcome, line, wait] of [
      ["BankerBet", "banker on five cards", "Banker wins", 0],
      ["PlayerBet", "player natural", "Player wins", 1],
    ]) {
      const from = game.log.length;
      await game.tapThrough("Chip100", area);
      game.server.force(outcome);
      game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = 200) });
      await game.tap("Deal");
      const sounds = game.sounds.length;
      await game.until(() => game.log.slice(from).some(({ text }) => text === line), { within: 30, every: 1 / 60 });
      const { time } = game.log.slice(from).find(({ text }) => text === line);
      await game.step(1.5);
      const chip = game.sounds.slice(sounds).find((sound) => sound.clip === "chip" && sound.time >= time);
      assert.ok(chip && Math.abs(chip.time - time - wait) < 0.06, `${line}: ${chip && chip.time - time} s`);
      await game.rest();
      assert.ok(
        game.log.slice(from).some(({ text }) => text === "Chip Count: 2"),
        line,
      );
    }
  });

  test("a tie waits a second before its winnings and after each of its three collections but the last", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", ...times(2, "TieBet"), ...times(2, "PlayerBet"), ...times(2, "BankerBet"));
    game.server.force("tie");
    const from = game.log.length;
    await game.tap("Deal");
    await game.until(() => game.log.slice(from).some(({ text }) => text === "Collecting done"), { within: 30 });
    await game.rest();
    const told = game.log
      .slice(from)
      .filter(({ text }) => /^(Tie|Spawning done|Chip Count|Collecting done)/.test(text));
    // Two chips of 5 lay on tie, and its winnings of 80 came as four chips.
    assert.deepEqual(
      told.map(({ text }) => text),
      ["Tie", "Spawning done", "Chip Count: 6", "Collecting done", "Chip Count: 2", "Chip Count: 2"],
    );
    const at = told.map(({ time }) => time);
    const chipSound = (after) => game.sounds.find(({ clip, time }) => clip === "chip" && time > after).time;
    // A second from the tie to its first winnings chip, and from the winnings to the tie's collection.
    near(chipSound(at[0]) - at[0], 1, 0.02);
    near(at[2] - at[1], 1, 0.02);
    // Each collection takes 0.1 s a chip; then a second to the banker's, and a second more to the player's.
    near(at[3] - at[2], 6 * 0.1, 0.02);
    near(at[4] - at[3], 1, 0.02);
    near(at[5] - at[4], 2 * 0.1 + 1, 0.02);
  });

  test("the cards are collected 3 s after the result begins, and done 1.9 s later", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.until(() => game.log.some(({ text }) => text === "Collect Cards Done"), { within: 30, every: 1 / 60 });
    const at = (line) => game.log.find(({ text }) => text === line).time;
    const seconds = at("Collect Cards Done") - at("Player wins");
    assert.ok(Math.abs(seconds - 4.9) < 0.06, `${seconds} s`);
    await game.rest();
  });

  test("repeat-and-deal that the balance cannot pay clears the table and deals nothing", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet", "PlayerBet", "PlayerBet");
    game.server.force("banker on five cards");
    await game.tap("Deal");
    await game.rest();
    game.server.syncBalance(200);
    await game.step(0.2);
    await game.tap("RebetDeal");
    await game.step(0.6);
    assert.deepEqual(
      [await game.visible("LowBalancePopup"), game.server.requests.length, await stack(game, "Player")],
      [true, 1, []],
    );
  });
});

test("details: the losing stack goes 1.5 s after the pile's text on a player win, 2.5 s on a banker win", async (t) => {
  const game = await start(t, [1, 5, 10, 25, 100, 500]);
  for (const [win, lose, outcome, wait] of [
    ["PlayerBet", "Banker", "player natural", 1.5],
    ["BankerBet", "Player", "banker on five cards", 2.5],
  ]) {
    const from = game.log.length;
    await game.tapThrough("Chip100", win, "Chip10", `${lose}Bet`);
    game.server.force(outcome);
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = 200) });
    await game.tap("Deal");
    await game.until(() => game.log.slice(from).some(({ text }) => text === "Collecting done"), {
      within: 30,
      every: 1 / 60,
    });
    assert.deepEqual(await stack(game, lose), ["10"], `${outcome}: the losing chip waits`);
    const gap = await game.timeUntil(async () => (await stack(game, lose)).length === 0);
    assert.ok(Math.abs(gap - wait) < 0.1, `${outcome}: ${gap} s`);
    await game.rest();
    assert.equal(await game.visible("WinningsText"), true, "the pile stays until the next chip");
    await game.tapThrough("Chip10", "PlayerBet");
    assert.equal(await game.visible("WinningsText"), false, "the next chip takes the pile away");
    await game.tap("Clear");
  }
});

test("details: music switched on while the window is away is heard at once, and switched off there stays off", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
  await game.step(1);
  await game.tapThrough("Menu/Settings", "SettingsPopup/Music");
  await game.step(0.3);
  const heard = [await music()];
  await game.focus(false);
  await game.step(0.3);
  await game.tap("SettingsPopup/Music");
  await game.step(0.3);
  heard.push(await music());
  await game.focus(true);
  await game.step(0.3);
  heard.push(await music());
  await game.focus(false);
  await game.tap("SettingsPopup/Music");
  await game.focus(true);
  await game.step(0.3);
  heard.push(await music());
  assert.deepEqual(heard, [false, true, true, false]);
});

test("details: each word of focus or pause sets the mute by itself, the host's alike, and a second word of being away changes nothing", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
  const host = (text) => game.member("UIManager", "OnFocusChanged", text);
  const after = async (action, heard, what) => {
    await action();
    await game.step(0.3);
    assert.equal(await music(), heard, what);
  };
  await game.step(1);
  await after(() => game.focus(false), false, "focus lost");
  await after(() => game.minimize(true), false, "paused");
  await after(() => game.minimize(false), true, "resumed while the focus is still away");
  await after(() => game.focus(true), true, "focus back");
  await after(() => host("true"), false, "the host's word other than 1");
  await after(() => host("1"), true, "the host's 1");
  await game.tapThrough("Menu/Settings", "SettingsPopup/Music");
  await after(() => game.focus(false), false, "switched off, then away");
  await after(() => game.tap("SettingsPopup/Music"), true, "switched on while away");
  await after(() => host("0"), true, "a second word of being away");
  await after(() => game.focus(true), true, "focus back at last");
});

test("details: music switched off stays off through a loss and return of focus, the game sounds play", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
  await game.step(1);
  await game.tapThrough("Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close");
  await game.focus(false);
  await game.step(0.5);
  await game.focus(true);
  await game.step(0.5);
  const mark = game.sounds.length;
  await game.tapThrough("Chip5", "PlayerBet");
  await game.step(0.5);
  assert.deepEqual(
    [await music(), game.sounds.slice(mark).some(({ loop, volume }) => !loop && volume > 0)],
    [false, true],
  );
});

test("details: an empty chip list keeps the rail with its warning, a chip of 0 stakes nothing, a choice is logged", async (t) => {
  const empty = await start(t, []);
  assert.deepEqual(await empty.texts("ChipRail/Viewport/Chips"), ["1", "5", "25", "100", "500", "1000"]);
  assert.deepEqual(
    empty.log.filter(({ text }) => text.startsWith("Apply")).map(({ level, text }) => [level, text]),
    [["warning", "ApplyChipDenominations: backend bets list is null/empty, keeping inspector chipValues."]],
  );
  const game = await start(t, [0, 5, 10, 25, 100, 500]);
  await game.tapThrough("Chip0", "PlayerBet");
  await game.step(0.4);
  assert.deepEqual([await stack(game, "Player"), await game.text("TotalBet/Value")], [[], "0.00"]);
  await game.tap("Chip25");
  assert.ok(game.log.some(({ text }) => text === "Selected Chip: 25"));
});

describe("chips at the edges of the rail, the balance and the history", () => {
  test("a stack of a value that no chip button has takes the nearest button's chip, with the warning", async (t) => {
    const game = await start(t, [1, 5, 10, 25, 100, 500, 1000]);
    await game.tapThrough("Chip500", "PlayerBet", "PlayerBet");
    assert.deepEqual(await stack(game, "Player"), ["1000"]);
    const warned = game.log.filter(({ text }) => text.startsWith("GetChipByValue"));
    assert.deepEqual(
      warned.map(({ level, text }) => [level, text]),
      [["warning", "GetChipByValue: exact match not found for 1000, using closest 500"]],
    );
  });

  test("the rail takes the server's values in its order, and the stacks sort them", async (t) => {
    const game = await start(t, [100, 25, 5, 1, 500, 1000]);
    assert.deepEqual(await game.texts("ChipRail/Viewport/Chips"), ["100", "25", "5", "1", "500", "1000"]);
    await game.tap("PlayerBet");
    assert.equal(await game.text("TotalBet/Value"), "1,000.00");
    await game.tap("Undo");
    await game.tapThrough("Chip25", ...times(4, "BankerBet"), "Chip1", "BankerBet");
    assert.deepEqual(await stack(game, "Banker"), ["100", "1"]);
  });

  test("undo after a double takes back the doubled chips, the last first", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet", "Chip25", "TieBet", "Double");
    assert.deepEqual(
      [await stack(game, "Player"), await stack(game, "Tie")],
      [
        ["100", "100"],
        ["25", "25"],
      ],
    );
    await game.tap("Undo");
    assert.deepEqual([await stack(game, "Player"), await stack(game, "Tie")], [["100", "100"], ["25"]]);
    await game.tap("Undo");
    assert.deepEqual([await stack(game, "Player"), await stack(game, "Tie")], [["100"], ["25"]]);
  });

  test("a repeat lays player, banker and tie again, and undo then takes the tie chip first", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", "TieBet", "Chip100", "PlayerBet", "Chip25", "BankerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.rest();
    await game.tap("Rebet");
    assert.deepEqual([await game.visible("Deal"), await game.visible("Rebet")], [true, false]);
    assert.deepEqual(
      [await stack(game, "Player"), await stack(game, "Banker"), await stack(game, "Tie")],
      [["100"], ["25"], ["5"]],
    );
    await game.tap("Undo");
    assert.deepEqual([await stack(game, "Banker"), await stack(game, "Tie")], [["25"], []]);
  });

  test("a chip that takes the stake to the whole balance is placed, and a double to exactly twice it is made", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip500", "PlayerBet", "BankerBet");
    assert.deepEqual([await game.text("TotalBet/Value"), await game.visible("LowBalancePopup")], ["1,000.00", false]);
    await game.tapThrough("Chip1", "TieBet");
    assert.deepEqual([await game.text("TotalBet/Value"), await game.visible("LowBalancePopup")], ["1,000.00", true]);
    const other = await start(t);
    await other.tapThrough("Chip500", "BankerBet", "Double");
    assert.deepEqual([await other.text("TotalBet/Value"), await other.visible("LowBalancePopup")], ["1,000.00", false]);
  });

  test("the deal writes the win as 0.00 at once, and the chip buttons take no taps during the round", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.rest();
    assert.notEqual(await game.text("Win/Value"), "0.00");
    await game.tapThrough("Chip5", "Chip100", "PlayerBet");
    game.server.fault("DEAL", { delay: 3000, times: 1 });
    await game.tap("Deal");
    await game.step(0.1);
    assert.equal(await game.text("Win/Value"), "0.00");
    await game.tap("Chip5").catch(() => {});
    await game.rest();
    await game.tap("PlayerBet");
    assert.deepEqual(await stack(game, "Player"), ["100"]);
  });
});

describe("the stacks and the cards, a third look", () => {
  test("a stack rebuilt into fewer chips stands at once, each chip 3 above the one below", async (t) => {
    const game = await start(t, [10, 25]);
    await game.tapThrough("Chip10", ...times(5, "PlayerBet"));
    await game.frames(1);
    const chips = await game.nodes("PlayerStack/Chip");
    assert.deepEqual(
      chips.map(({ position }) => Math.round(position.y * 100) / 100),
      [0, 3],
    );
    assert.deepEqual(await stack(game, "Player"), ["25", "25"]);
  });

  test("a dealt card shows its face 0.22 s into its turn, and a collected one turns down to the blank face", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.until(async () => (await game.nodes("PlayerCards/Card")).length === 1, { every: 1 / 60 });
    const back = (await game.node("PlayerCards/Card")).sprite;
    const seconds = await game.timeUntil(async () => (await game.node("PlayerCards/Card")).sprite !== back, {
      every: 1 / 60,
    });
    near(seconds, 0.4 + 0.05 + 0.22, 0.03);
    await game.until(() => game.log.some(({ text }) => text === "Collect Cards Done"), { within: 30, every: 1 / 60 });
    const faces = (await game.nodes("Card")).map(({ sprite }) => sprite);
    assert.ok(faces.length === 4 && faces.every((face) => face === back), JSON.stringify(faces));
    await game.rest();
  });
  test("a banker's winnings come a chip each 0.1 s, and its stack lies on the pile 3 above the chip below", async (t) => {
    const game = await start(t, [1, 5, 10, 25, 100, 500]);
    await game.tapThrough("Chip100", "BankerBet");
    game.server.force("banker on five cards");
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = 195) });
    await game.tap("Deal");
    await game.until(() => game.log.some(({ text }) => text === "Banker wins"), { within: 30, every: 1 / 60 });
    const { time } = game.log.find(({ text }) => text === "Banker wins");
    await game.until(() => game.log.some(({ text }) => text === "Collecting done"), { within: 10, every: 1 / 60 });
    const chips = game.sounds
      .filter(({ clip, time: at }) => clip === "chip" && at >= time)
      .map(({ time: at }) => at - time);
    assert.equal(chips.length, 5, JSON.stringify(chips));
    chips.forEach((at, index) => near(at, index * 0.1, 0.02));
    await game.step(0.6);
    const pile = (await game.nodes("Winnings/Chip")).map(({ position }) => Math.round(position.y));
    assert.deepEqual(pile, [0, 3, 6, 9, 12, 15]);
    assert.equal(await game.text("WinningsText"), "195");
    await game.rest();
  });
});

describe("the chips' flights and the cards' rest, closer", () => {
  test("a placed chip grows to 1.2, flies, then dips to 0.95 before it settles at its size", async (t) => {
    const game = await start(t);
    await game.tap("Chip5");
    await game.tap("PlayerBet");
    const scales = [];
    for (let frame = 0; frame < 45; frame++) {
      const chip = (await game.nodes("PlayerStack/Chip")).at(-1);
      if (chip) scales.push(chip.scale.x);
      await game.frames(1);
    }
    const grown = Math.max(...scales);
    const dipped = Math.min(...scales.slice(scales.indexOf(grown)));
    assert.ok(Math.abs(grown - 1.2) < 0.005, scales.join());
    assert.ok(Math.abs(dipped - 0.95) < 0.01, scales.join());
    assert.equal(scales.at(-1), 1);
  });

  test("a chip on its way to the pile grows to 1.1 first, and the next chip placed takes the pile and its text away", async (t) => {
    const game = await start(t, [1, 5, 10, 25, 100, 500]);
    await game.tapThrough("Chip100", "BankerBet");
    game.server.force("banker on five cards");
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = 200) });
    await game.tap("Deal");
    await game.until(() => game.log.some(({ text }) => text.startsWith("Chip Count: ")), { within: 30, every: 0 });
    let largest = 0;
    for (let frame = 0; frame < 40; frame++) {
      for (const { scale } of await game.nodes("Winnings/Chip")) largest = Math.max(largest, scale.x);
      await game.frames(1);
    }
    assert.ok(Math.abs(largest - 1.1) < 0.01, `${largest}`);
    await game.rest();
    assert.equal(await game.visible("WinningsText"), true);
    await game.tapThrough("Chip5", "PlayerBet");
    await game.frames(1);
    assert.deepEqual([(await game.nodes("Winnings/Chip")).length, await game.visible("WinningsText")], [0, false]);
  });

  test("a dealt card rests in its hand at 0.95 of its size", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.until(() => game.visible("PlayerHand/Total"), { within: 10, every: 0 });
    assert.equal((await game.nodes("PlayerCards/Card"))[0].scale.x, 0.95);
    await game.rest();
  });

  test("the cards are gathered onto the player's hand in 0.35 s, slow at first", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.until(() => game.log.some(({ text }) => text === "Player wins"), { within: 30, every: 0 });
    // The banker's cards join the player's hand, and the last of them moves the furthest.
    await game.until(async () => (await game.nodes("PlayerCards/Card")).length === 4, { within: 6, every: 0 });
    const card = async () => (await game.nodes("PlayerCards/Card")).at(-1).box;
    const from = await card();
    await game.until(async () => (await card()).x !== from.x, { within: 1, every: 0 });
    const path = [from];
    for (let frame = 0; frame < 24; frame++) {
      path.push(await card());
      await game.frames(1);
    }
    const end = path.at(-1);
    const share = (box) => (box.x - from.x) / (end.x - from.x);
    // Ease-in cubic over 21 frames, the first of them already taken: an eighth of the way at half the time.
    assert.ok(share(path[1]) < 0.01, path.map((box) => share(box).toFixed(3)).join());
    assert.ok(Math.abs(share(path[10]) - (10 / 21) ** 3) < 0.03, path.map((box) => share(box).toFixed(3)).join());
    assert.ok(Math.abs(share(path[21]) - 1) < 0.001, path.map((box) => share(box).toFixed(3)).join());
  });

  test("a chip that merges with nothing lies where it landed, on top, even over a smaller chip", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", "PlayerBet", "Chip25", "PlayerBet");
    await game.step(1);
    const chips = await game.nodes("PlayerStack/Chip");
    assert.deepEqual(await stack(game, "Player"), ["5", "25"]);
    assert.deepEqual(
      chips.map(({ position }) => Math.round(position.y)),
      [0, 3],
    );
  });
});

describe("the result as the table presents it", () => {
  test("the winner is the hand of the higher value, whatever the answer's result says", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "PlayerBet");
    game.server.force("player natural");
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.result = "banker") });
    const [from, since] = [game.log.length, game.time];
    await game.tap("Deal");
    await game.rest();
    const told = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual([told.includes("Player wins"), told.includes("Banker wins")], [true, false]);
    const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip && sound.time >= since).length;
    assert.deepEqual([heard("playerWins"), heard("bankerWins")], [1, 0]);
    assert.equal(await game.text("WinningsText/Value"), "50");
  });

  test("the server's balance shows as the presentation begins, a second after the strip; the bet reads 0 once it ends", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.untilVisible("History/Round", { within: 10, every: 0 });
    assert.deepEqual([await game.shownBalance(), await game.text("Win/Value")], [975, "50.00"]);
    const shown = await game.timeUntil(async () => (await game.shownBalance()) === 1025, { every: 0 });
    near(shown, 1, 0.05);
    assert.equal(await game.text("TotalBet/Value"), "25.00");
    // A second, a chip added, 1.5 s, two chips to the pile, and 1.5 s more.
    const cleared = await game.timeUntil(async () => (await game.text("TotalBet/Value")) === "0.00", { every: 0 });
    near(cleared, 4.3, 0.1);
  });

  test("a balance pushed equal to the stakes on the table warns of nothing; a cent below them does", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "PlayerBet", "BankerBet");
    game.server.syncBalance(50);
    await game.step(0.3);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.text("Balance/Value")], [false, "50.00"]);
    game.server.syncBalance(49.99);
    await game.untilVisible("LowBalancePopup");
    assert.deepEqual(await Promise.all(["Player", "Banker"].map((area) => stack(game, area))), [["25"], ["25"]]);
  });
});

describe("the table's checks in their order, and chips the rail cannot make", () => {
  test("a chip above the area's limit that the balance cannot cover opens the low-balance popup all the same", async (t) => {
    const game = await launch(t, "OT_ZYQE", {
      before: (server) => {
        server.balance = 300;
        server.fault("game:init", { edit: (init) => (init.gameData.limits.tieBet = 40) });
      },
    });
    await game.tapThrough("Chip500", "TieBet");
    assert.deepEqual([await stack(game, "Tie"), await game.visible("LowBalancePopup")], [[], true]);
    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(1000);
    await game.step(0.2);
    await game.tap("TieBet");
    assert.deepEqual([await stack(game, "Tie"), await game.visible("LowBalancePopup")], [[], false]);
  });

  test("winnings that the rail's chips cannot make exactly are laid largest first, the rest left off", async (t) => {
    const game = await start(t, [5, 10, 25, 100, 500, 1000]);
    const from = game.log.length;
    await game.tapThrough("Chip10", "BankerBet");
    game.server.force("banker on five cards");
    game.server.fault("DEAL", { times: 1, edit: ({ payload }) => (payload.winAmount = 18.5) });
    await game.tap("Deal");
    await game.until(() => game.log.slice(from).some(({ text }) => text === "Spawning done"), { within: 30, every: 0 });
    assert.deepEqual(await stack(game, "Banker"), ["10", "5"]);
    await game.rest();
    assert.equal(await game.text("WinningsText/Value"), "18.5");
  });

  test("clear before the first round shows neither group of buttons; after one it brings the repeat buttons", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "PlayerBet", "Chip5", "BankerBet", "Clear");
    assert.deepEqual(
      [await game.visible("Deal"), await game.visible("Rebet"), await game.text("TotalBet/Value")],
      [false, false, "0.00"],
    );
    await game.tapThrough("Chip25", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.rest();
    await game.tapThrough("Chip5", "BankerBet", "Chip25", "TieBet", "Clear");
    assert.deepEqual([await game.visible("Deal"), await game.visible("Rebet")], [false, true]);
  });
});

describe("the table's link at its edges", () => {
  test("the server's notices are logged in the table's words and show nothing", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("socketState", true);
    game.server.push("socketState", false);
    game.server.push("internalError", "boom");
    game.server.push("alert", "careful");
    game.server.push("AnotherDevice", "elsewhere");
    await game.step(0.2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ level, text }) => `${level}:${text}`)
        .filter((line) => /Socket|Device/.test(line)),
      [
        "info:Socket State: True",
        "info:Socket State: False",
        "info:Socket Error!: boom",
        "info:Socket Alert!: careful",
        "info:Received Device Error with data: elsewhere",
      ],
    );
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("AnotherDevicePopup")], [false, false]);
  });

  test("a second result pushed while the cards are dealt changes nothing of the round being dealt", async (t) => {
    const game = await start(t);
    let first;
    game.server.fault("DEAL", { times: 1, edit: (answer) => (first = structuredClone(answer)) });
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    await game.tap("Deal");
    await game.until(async () => (await game.nodes("PlayerCards/Card")).length === 1, { within: 5 });
    const other = structuredClone(first);
    other.payload.playerHand = { ...first.payload.dealerHand };
    other.payload.dealerHand = { ...first.payload.playerHand };
    game.server.push("result", JSON.stringify(other));
    await game.rest({ within: 30 });
    const path = "History/Round[0]";
    assert.deepEqual(
      [await game.text(`${path}/PlayerMarker/Value`), await game.text(`${path}/BankerMarker/Value`)],
      [String(first.payload.playerHand.value), String(first.payload.dealerHand.value)],
    );
  });

  test("a card the deck lacks is told as an error, and the round is dealt and paid all the same", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip100", "PlayerBet");
    game.server.force("player natural");
    game.server.fault("DEAL", {
      times: 1,
      edit: ({ payload }) => (payload.playerHand.cards[0] = { rank: "Z", suit: "stars" }),
    });
    await game.tap("Deal");
    await game.untilVisible("Rebet", { within: 30 });
    assert.deepEqual(
      [game.log.filter(({ level }) => level === "error").map(({ text }) => text), game.takeFaults()],
      [["Invalid suit: stars"], []],
    );
    await game.rest();
    await game.checkBalance();
  });

  test("a later init starts the pings over: one goes out at once", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const pings = () => game.server.received("ping").length;
    const before = pings();
    game.server.push("game:init", JSON.stringify(server.init({ player: { balance: 1000 } })));
    const pushed = game.time;
    await game.until(() => pings() > before, { every: 0 });
    const sent = game.time;
    assert.ok(sent - pushed < 0.1, `the first ping ${sent - pushed} s after the init`);
    await game.until(() => pings() > before + 1, { every: 0 });
    near(game.time - sent, 2, 0.05);
  });
});

test("the winner is the hand of the higher final value, whatever the answer's result says, over the server's balance", async (t) => {
  const game = await start(t, [1, 5, 10, 25, 100, 500]);
  const from = game.log.length;
  const since = game.time;
  await game.tapThrough("Chip10", "BankerBet");
  game.server.force("player natural");
  game.server.fault("DEAL", {
    times: 1,
    edit: ({ payload, player }) => {
      Object.assign(payload, { result: "player", winAmount: 19 });
      payload.playerHand.value = 2;
      payload.dealerHand.value = 7;
      player.balance = 1234.5;
    },
  });
  await game.tap("Deal");
  await game.until(() => game.log.slice(from).some(({ text }) => text === "Spawning done"), { within: 30, every: 0 });
  assert.deepEqual(await stack(game, "Banker"), ["10", "5", "1", "1", "1", "1"]);
  await game.rest();
  const outcomes = game.sounds
    .filter(({ clip, time }) => time >= since && /Wins$|Tie$/.test(clip))
    .map(({ clip }) => clip);
  assert.deepEqual(outcomes, ["bankerWins"]);
  assert.equal(await game.shownBalance(), 1234.5);
});

test("the launcher reads the table as turning both ways, and lets the screen rotate", async (t) => {
  checkLauncherTurnsBothWays(await start(t));
});

test("of two sizes from the platform one after the other, only the later is applied", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  const received = game.log.slice(from).filter(({ text }) => text.startsWith("Received width"));
  assert.deepEqual(
    received.map(({ text }) => text),
    ["Received width: 1920, height: 1080"],
  );
});

test("a size from the platform that is not two whole numbers above 0 split by a comma is logged and changes nothing", async (t) => {
  const game = await start(t);
  const turn = async () => Math.round((await game.node("Stage")).rotation);
  const before = await turn();
  for (const size of ["1080;1920", "0,1920", "1080,1920,3", "1080.5,1920"]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(1);
    const told = game.log.slice(from);
    assert.ok(
      told.some(({ level, text }) => level === "warning" && /invalid/i.test(text) && /SwitchDisplay/.test(text)),
      `${size}: ${JSON.stringify(told)}`,
    );
    assert.ok(!told.some(({ text }) => text.startsWith("Received width")), size);
    assert.equal(await turn(), before, size);
  }
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1);
  assert.equal(await turn(), -90);
});

test("details: a first init without limits sets the table's usual ones; one without the balance is refused, as told", async (t) => {
  const game = await launch(t, "OT_ZYQE", {
    before: (server) => (
      (server.balance = 1000),
      server.fault("game:init", { edit: (init) => delete init.gameData.limits })
    ),
  });
  const maxima = ["PlayerBet", "BankerBet", "TieBet"].map((area) => game.text(`${area}/Maximum`));
  assert.deepEqual(await Promise.all(maxima), ["1000", "1000", "100"]);
  await game.tapThrough("Chip5", "PlayerBet");
  game.server.force("player natural");
  await game.tap("Deal");
  await game.rest();
  assert.equal(
    JSON.stringify(game.server.requests),
    '[{"type":"DEAL","payload":{"tieBet":0,"playerBet":5,"bankerBet":0}}]',
  );
  await game.checkBalance();

  const refused = await launch(t, "OT_ZYQE", {
    ready: false,
    before: (server) => server.fault("game:init", { edit: (init) => delete init.player }),
  });
  await refused.until(() => refused.log.some(({ text }) => text.includes("Init parse failed")), { within: 5 });
  await refused.step(1);
  assert.equal(refused.entered.length, 0);
});
