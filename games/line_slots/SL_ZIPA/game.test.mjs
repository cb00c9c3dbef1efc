import * as slot from "../../../kit/line_slot/player.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkEdgeScenery, checkEdgeSpotsClear } from "../../../kit/widgets/testing.mjs";
import { clamSpot } from "./art.mjs";
import { payLines } from "../../../server/rules/wins.mjs";
import { pushedBalanceInThreeDecimals } from "../../../kit/line_slot/scenarios.mjs";

const { numbersAndRequestsLogged, sentTexts, spin } = slot;

const start = (t) => launch(t, "SL_ZIPA", { before: (server) => (server.balance = 1000) });

test("a win showers coins, and a small scatter pay opens the mega popup", async (t) => {
  const game = await start(t);
  await spin(game, "one line", { total: 12.5 });
  await game.untilVisible("CoinShower/Amount");
  await game.step(0.6);
  assert.equal(await game.text("CoinShower/Amount"), "+12.500");
  assert.deepEqual(sentTexts(game), ['{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}']);
  await game.rest();

  await spin(game, "scatter");
  await game.untilVisible("WinPopup");
  assert.deepEqual([await game.text("Win/Value"), (await game.node("WinPopup/Tier")).sprite], ["6.000", "tier/mega"]);
  assert.ok(!(await game.visible("CoinShower/Amount")));
});

test("a won round offers no double-up, and a gamble result that the server sends changes nothing", async (t) => {
  const game = await start(t);
  await spin(game, "one line", { total: 12.5 });
  await game.rest();
  assert.deepEqual(sentTexts(game), ['{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}']);
  const shown = await game.shownBalance();
  game.server.push("gamble:result", JSON.stringify({ success: true, balance: 5000, winAmount: 25 }));
  await game.step(1);
  assert.equal(await game.shownBalance(), shown);
});

test("a result without free spins, or with free spins awarded, plays as any other: the game has none", async (t) => {
  const game = await start(t);
  const edits = [(answer) => delete answer.freeSpin, (answer) => (answer.freeSpin = { count: 5, isFreeSpin: true })];
  for (const edit of edits) {
    game.server.fault("SPIN", { edit, times: 1 });
    await spin(game, "one line", { total: 12.5 });
    await game.untilVisible("CoinShower/Amount");
    await game.step(0.6);
    assert.equal(await game.text("CoinShower/Amount"), "+12.500");
    await game.rest();
  }
  assert.equal(game.server.requests.length, 2, "no free spin was asked for");
  await game.checkBalance();
});

test("the wheel waits for a tap, also after a jackpot, but not in auto spin", async (t) => {
  const game = await start(t);
  await game.tap("MaxBet");
  await spin(game, "jackpot with wheel");
  await game.tapThrough("WinPopup/Skip");
  await game.step(5);
  assert.ok(await game.tappable("WheelSpin"));
  assert.equal((await game.node("Game/Spin")).interactable, false);
  // Max bet has left the slices at the first bet's prizes.
  assert.equal(await game.text("Slice0/Prize"), "3");
  await game.rest();

  game.server.force("wheel");
  await game.tap("AutoSpin");
  await game.untilVisible("WheelWin", { within: 8 });
});

test("max bet checks the balance at once and leaves the pays, the wheel's prizes and its slices at the bet before", async (t) => {
  const game = await start(t);
  const shown = async () => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    const texts = [await game.text("Pays0/Text"), (await game.node("Prize0/Text")).text];
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    return [await game.text("LineBet/Value"), ...texts, (await game.node("Slice0/Prize")).text];
  };
  const first = await shown();
  assert.deepEqual(first, ["0.1", "5x - 4\n4x - 1.2\n3x - 0.5", "3", "3"]);
  await game.server.syncBalance(20);
  await game.step(0.2);
  await game.tap("MaxBet");
  assert.equal(await game.visible("LowBalancePopup"), true, "30 lines at 2 are more than 20");
  await game.tap("LowBalancePopup/Ok");
  assert.deepEqual(await shown(), ["2", ...first.slice(1)]);
  await game.tap("BetMinus");
  assert.deepEqual(await shown(), ["1", "5x - 40\n4x - 12\n3x - 5", "30", "30"]);
});

test("the wheel keeps its tapped button in sight, taking no taps, and logs its contact with the server's slice once, as it stops", async (t) => {
  const game = await start(t);
  const contacts = () => game.log.filter(({ text }) => text === "collision done").length;
  await spin(game, "wheel");
  await game.untilTappable("WheelSpin", { within: 8 });
  await game.tap("WheelSpin");
  await game.step(1.4);
  assert.equal(contacts(), 0, "the wheel turns 1.5 s before it looks for its slice");
  assert.deepEqual([await game.visible("WheelSpin"), (await game.node("WheelSpin")).interactable], [true, false]);
  await game.untilVisible("WheelWin", { within: 8 });
  assert.equal(contacts(), 1);
  await game.rest();
});

test("a jackpot amount that is not triggered holds nothing up; button n previews line n", async (t) => {
  const game = await start(t);
  await game.hover("LineButton30");
  assert.ok(await game.visible("Lines/Line30"));
  await game.play("jackpot that is not triggered", { within: 5 });
  await game.checkBalance();
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

test("the link logs its hand-off, set-up, a true socket state, each message as it came and as it is read, and each step out", async (t) => {
  const game = await start(t);
  await slot.checkNoticesLog(game, ["my state is True"]);
  let from = game.log.length;
  game.server.push("alert", "hello");
  await game.step(0.1);
  assert.deepEqual(game.log.slice(from), [], "it hears no alert");
  await slot.checkAnswerLog(game, { came: "{0}", read: "{0}" });
  await slot.checkLinkLog(game, {
    told: [
      slot.handOffLine,
      ...slot.setUpLines,
      "init",
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...slot.wayOutLines,
    ],
    untold: ["Balance Sync", "Received alert"],
    away: slot.awayByHost(game),
  });

  const other = await start(t);
  from = other.log.length;
  await other.tapThrough("GameExit_Button", "QuitPopup/No", "GameExit_Button", "QuitPopup/Yes");
  await other.untilLeft();
  assert.deepEqual(
    other.log
      .slice(from)
      .filter(({ text }) => /quit event/i.test(text))
      .map(({ text }) => text),
    ["quit event: pressed YES Button "],
  );
});

test("a socket error is told first in the game's own words, then in the link's, and the game goes on", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  game.server.socketError("hiccup");
  await game.frames(3);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text),
    ["Socket Error", "[ERROR] Socket error: hiccup"],
  );
  assert.equal(await game.visible("DisconnectPopup"), false);
  await spin(game, "one line", { total: 12.5 });
  await game.rest();
});

test("the way out keeps the bar's margin from every edge of every shape of window", async (t) => {
  const game = await start(t);
  const windows = [LANDSCAPE, [1280, 720], [2520, 1080], ODD_WINDOWS.tablet, PORTRAIT, ODD_WINDOWS["short portrait"]];
  assert.deepEqual(await slot.nearEdges(game, "GameExit_Button", windows, { settle: 2.5 }), []);
});

test("a symbol sent with fewer than three pays is passed over, and the pays after it follow the bet", async (t) => {
  const game = await start(t);
  await slot.pushInitAgain(game, (init) => (init.uiData.paylines.symbols[1].multiplier = [3, 2]));
  await game.tap("BetPlus");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const pays = [];
  for (const id of [0, 1, 2]) pays.push(await game.text(`Pays${id}/Text`));
  assert.deepEqual([pays[0], pays[2]], ["5x - 8\n4x - 2.4\n3x - 1", "5x - 15\n4x - 4\n3x - 1.6"]);
  assert.doesNotMatch(pays[1], /5x - 10/);
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  await game.play("loss");
  await game.checkBalance();
});

test("a later init without the jackpot or the last wheel prizes empties their cards and writes the rest at the bet", async (t) => {
  const game = await start(t);
  await slot.pushInitAgain(game, (init) => {
    init.uiData.paylines.symbols = init.uiData.paylines.symbols.slice(0, 10);
    init.gameData.spinBonus = init.gameData.spinBonus.slice(0, 6);
  });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal((await game.node("About10/Text")).text, "");
  assert.match((await game.node("About9/Text")).text, /buoys/);
  assert.deepEqual(
    await Promise.all([0, 2, 5, 6, 7].map(async (slice) => (await game.node(`Prize${slice}/Text`)).text)),
    ["3", "NO BONUS", "4.5", "", ""],
  );
});

test("a later init with another balance leaves the bet, the balance and the start symbols as they stood", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  const texts = async () => [
    ...(await Promise.all(["LineBet/Value", "TotalBet/Value", "Balance/Value"].map((name) => game.text(name)))),
    ...(await Promise.all(
      [0, 1, 2, 3, 4].map(async (reel) => (await game.node(`Window/Reel${reel}/Cell1/Symbol`)).sprite),
    )),
  ];
  const before = await texts();
  await slot.pushInitAgain(game, (init) => (init.player = { ...init.player, balance: 7 }));
  assert.deepEqual(await texts(), before);
});

describe("the wheel's start and the results' keys, at their rules' edges", () => {
  test("a bonus amount whose stop is none ends its round without a wheel; a stop without an amount starts none", async (t) => {
    const game = await start(t);
    for (const bonus of [
      { BonusSpinStopIndex: -1, amount: 5 },
      { BonusSpinStopIndex: 3, amount: 0 },
    ]) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.bonus = bonus) });
      await spin(game, "one line", { total: 12.5 });
      await game.rest();
      assert.equal(await game.visible("WheelSpin"), false, JSON.stringify(bonus));
      assert.equal((await game.node("Game/Spin")).interactable, true, JSON.stringify(bonus));
    }
    // The wheel has no slice to land on, and says so.
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("The wheel has no slice")).map(({ text }) => text),
      ["The wheel has no slice -1"],
    );
    await game.checkBalance();
  });
  test("a bonus amount lights its buoys whatever its stop: one with none lights them and plays no wheel", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.bonus.BonusSpinStopIndex = -1) });
    await spin(game, "wheel");
    await game.rest();
    const buoys = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++)
        if ((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite === "symbol/9")
          buoys.push(`${row},${reel}`);
    assert.ok(buoys.length >= 3);
    assert.deepEqual((await slot.litCells(game)).sort(), buoys.sort());
    assert.equal(await game.visible("WheelSpin"), false);
    await game.checkBalance();
  });
  test("a result without its bonus, jackpot or scatter ends the round on the old symbols; a loss may leave out its wins", async (t) => {
    const game = await start(t);
    await game.play("loss");
    const before = await slot.topRow(game);
    for (const key of ["bonus", "jackpot", "scatter"]) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => delete answer[key] });
      await game.tap("AutoSpin");
      await game.rest({ within: 3 });
      assert.deepEqual(await slot.topRow(game), before, `a result without its ${key}`);
      assert.equal((await game.node("Game/Spin")).interactable, true, `auto spin ends without its ${key}`);
    }
    game.server.fault("SPIN", { times: 1, edit: (answer) => delete answer.payload.wins });
    await game.play("loss");
    assert.notDeepEqual(await slot.topRow(game), before, "a loss without its wins lands");
    await game.checkBalance();
  });
  test("a slice of 0 reads 0, not NO BONUS, and the wheel stopped on it shows the win sign", async (t) => {
    const game = await launch(t, "SL_ZIPA", {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { edit: (init) => (init.gameData.spinBonus[3] = 0) });
      },
    });
    assert.equal((await game.node("Slice3/Prize")).text, "0");
    assert.equal((await game.node("Slice2/Prize")).text, "NO \nBONUS");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.bonus.BonusSpinStopIndex = 3) });
    game.server.force("wheel");
    await game.tap("AutoSpin");
    await game.untilVisible("WheelWin", { within: 12 });
    assert.equal(await game.visible("WheelLose"), false);
    assert.equal((await slot.sliceAtPointer(game, 8)).slice, 3, "it stopped on the slice of 0");
  });
});

test("the open clam shows only where it stands whole and under nothing, clear of the line buttons", async (t) => {
  const windows = [[1280, 720], [1360, 720], [1440, 720], [1470, 720], LANDSCAPE, ODD_WINDOWS["wide phone"]];
  await checkEdgeSpotsClear(await start(t), { "open clam": clamSpot }, windows, { selector: "Scenery" });
});

test("the open clam stands at the backdrop's edge only in windows wide enough to show it clear of the line buttons", async (t) => {
  await checkEdgeScenery(await start(t), { selector: "Scenery", aspect: 2.05 });
});

describe("the win tiers and the coin shower", () => {
  test("a scatter's win keeps the tier of its size from five times the total bet on", async (t) => {
    const game = await start(t);
    const tiers = [];
    for (const total of [14.99, 15, 30, 45]) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.winAmount = total) });
      await spin(game, "scatter");
      await game.untilVisible("WinPopup");
      tiers.push((await game.node("WinPopup/Tier")).sprite);
      await game.rest();
    }
    assert.deepEqual(tiers, ["tier/mega", "tier/big", "tier/huge", "tier/mega"]);
  });

  test("a spin started while the coin shower's amount still shows takes it away at once", async (t) => {
    const game = await start(t);
    await spin(game, "one line", { total: 12.5 });
    await game.untilVisible("CoinShower/Amount");
    await game.until(() => game.tappable("Game/Spin"));
    assert.ok(await game.visible("CoinShower/Amount"));
    game.server.force("loss");
    await game.tap("Game/Spin");
    await game.step(0.05);
    assert.ok(!(await game.visible("CoinShower")));
    // Out of sight, the shower plays on: every coin still flies to the win.
    await game.step(1);
    const [shower] = await game.tree("CoinShower", { inactive: true });
    const coins = shower.children.filter(({ name }) => name === "Coin");
    const ends = new Set(coins.map(({ position }) => `${position.x},${position.y}`));
    assert.deepEqual([coins.length, [...ends]], [16, ["85,-454"]]);
  });
});

describe("a win's celebration, step by step", () => {
  test("the coins count to the win in half a second, the balance shows a second after they start, and the amount goes 1.2 s after the last coin", async (t) => {
    const game = await start(t);
    await spin(game, "one line", { total: 12.5 });
    await game.untilVisible("CoinShower");
    const begun = game.time;
    const moments = {};
    const at = (name) => (moments[name] ??= game.time - begun);
    while (!moments.gone) {
      const [shower] = await game.tree("CoinShower", { inactive: true });
      const amount = shower.children.find(({ name }) => name === "Amount");
      if ((await game.text("Balance/Value")) === game.server.balance.toFixed(3)) at("settled");
      if (amount.active !== false) at("counting");
      if (amount.text === "+12.500") at("counted");
      if (moments.counted && shower.children.every(({ name, active }) => name !== "Coin" || active === false))
        at("collected");
      if (moments.collected && amount.active === false) at("gone");
      await game.frames(1);
    }
    const near = (from, to, seconds) =>
      assert.ok(Math.abs(moments[to] - moments[from] - seconds) < 0.05, JSON.stringify(moments));
    near("counting", "counted", 0.5);
    near("collected", "gone", 1.2);
    assert.ok(Math.abs(moments.settled - 1) < 0.05, JSON.stringify(moments));
  });

  test("a winning mermaid plays her frames at 30 a second while the other winners pulse to 1.2 and back each second", async (t) => {
    const game = await start(t);
    const lines = payLines(30);
    let mermaid, other;
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        const [line] = lines[answer.payload.wins[0].line];
        answer.matrix[line][0] = "7";
        mermaid = `Window/Reel0/Cell${line}/Symbol`;
        other = `Window/Reel1/Cell${lines[answer.payload.wins[0].line][1]}/Symbol`;
      },
    });
    await spin(game, "one line", { total: 12.5 });
    await game.until(async () => (await slot.litCells(game)).length > 0, { within: 5 });
    const frames = [];
    let peak = 1;
    for (let frame = 0; frame < 60; frame++, await game.frames(1)) {
      frames.push((await game.node(mermaid)).frame);
      assert.equal((await game.node(mermaid)).scale.x, 1, "the mermaid does not pulse");
      peak = Math.max(peak, (await game.node(other)).scale.x);
    }
    const turns = frames.filter((frame, at) => at > 0 && frame !== frames[at - 1]).length;
    assert.ok(Math.abs(turns - 30) <= 1, `${turns} frames in a second`);
    assert.ok(Math.abs(peak - 1.2) < 0.01, `the pulse reached ${peak}`);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.equal((await game.node(other)).scale.x, 1, "the next spin ends the pulse");
    await game.rest();
  });

  test("the wheel turns once a second, its sign grows over a second to a fanfare, and it closes 3 s after the stop, to the game's music", async (t) => {
    const game = await start(t);
    await spin(game, "wheel");
    await game.untilTappable("WheelSpin", { within: 8 });
    assert.ok(await slot.isPlaying(game, "bonus-music"));
    const from = game.sounds.length;
    await game.tap("WheelSpin");
    const before = (await game.node("BonusPanel/Wheel")).rotation;
    await game.step(0.25);
    assert.ok(Math.abs(before - (await game.node("BonusPanel/Wheel")).rotation - 90) < 1, "a quarter turn in 0.25 s");
    await game.untilVisible("WheelWin", { within: 8 });
    assert.ok((await game.node("Outcome/WheelWin")).scale.x < 0.1);
    await game.step(0.5);
    const half = (await game.node("Outcome/WheelWin")).scale.x;
    assert.ok(half > 0.6 && half < 0.9, `${half} half way`);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["wheel-turn", "fanfare"],
    );
    const closed = await game.timeUntil(async () => !(await game.visible("BonusPanel")));
    assert.ok(Math.abs(closed + 0.5 - 3) < 0.05, `closed ${closed + 0.5} s after the stop`);
    assert.ok(await slot.isPlaying(game, "music"));
    await game.rest();
  });
});

test("a spin refused for its balance clicks as its popup opens, and again as it stops an auto spin that is not on", async (t) => {
  const game = await launch(t, "SL_ZIPA", { before: (server) => (server.balance = 2) });
  await game.tap("LowBalancePopup/Ok");
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.step(0.3);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["spin", "click", "click"],
  );
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(game.server.requests.length, 0);
});

test("a portrait window turns the game a quarter to the right a second later, over half a second", async (t) => {
  const game = await start(t);
  await game.resize(...PORTRAIT);
  const turned = async () => (await game.node("OC/Stage")).rotation;
  await game.step(0.98);
  assert.equal(await turned(), 0);
  await game.step(0.25);
  const halfway = await turned();
  assert.ok(halfway < -45 && halfway > -90, `${halfway} a quarter of a second into the turn`);
  await game.step(0.3);
  assert.equal(await turned(), -90);
});

test("sizes from the platform within a second of each other turn the game once, a second after the last", async (t) => {
  const game = await start(t);
  const turned = async () => (await game.node("OC/Stage")).rotation;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.6);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.6);
  assert.equal(await turned(), 0, "the first size's turn is withdrawn");
  await game.step(0.5);
  assert.ok((await turned()) < 0, "turning a second after the second size");
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(2);
  assert.equal(await turned(), -90, "the burst ends on its last size");
});

describe("the lagoon's menu, its auto spin's arrow and a big win over the coins", () => {
  test("the menu slides its paytable 125 and its settings 250 out in 0.1 s, and folds them away 0.1 s after its close", async (t) => {
    const game = await start(t);
    const y = async (item) => (await game.node(`Menu/${item}`)).position.y;
    const [paytable, settings] = [await y("Paytable"), await y("Settings")];
    await game.tap("MenuOpen");
    await game.step(0.1);
    assert.deepEqual([(await y("Paytable")) - paytable, (await y("Settings")) - settings].map(Math.round), [125, 250]);
    await game.tap("MenuClose");
    await game.step(0.05);
    assert.equal(await game.visible("Menu/Paytable"), true, "still out while it folds");
    await game.step(0.1);
    assert.deepEqual([await game.visible("Menu/Paytable"), await game.visible("MenuOpen")], [false, true]);
  });

  test("auto spin sets the spin button's arrow turning", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    assert.equal((await game.node("Game/Spin/Icon")).frame, -1);
    await game.tap("AutoSpin");
    await game.frames(2);
    assert.notEqual((await game.node("Game/Spin/Icon")).frame, -1);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a big win's popup puts the coin shower away as it opens", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("CoinShower", { within: 10, every: 1 / 60 });
    await game.untilVisible("WinPopup", { within: 5, every: 1 / 60 });
    assert.equal(await game.visible("CoinShower"), false);
    await game.rest();
    await game.checkBalance();
  });
  test("the reels open on the first seven symbols alone, never a feature's", async (t) => {
    for (let launchNo = 0; launchNo < 3; launchNo++) {
      const game = await start(t);
      for (let row = 0; row < 3; row++)
        for (let reel = 0; reel < 5; reel++) {
          const { sprite } = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
          assert.match(sprite, /\/[0-6]$/, `reel ${reel}, row ${row}`);
        }
      await game.close();
    }
  });
  test("a jackpot won beside a win of a tier's size opens the jackpot's popup alone", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot with tier");
    await game.untilVisible("WinPopup", { within: 10 });
    const tiers = new Set();
    await game.until(
      async () => {
        if (await game.visible("WinPopup")) tiers.add((await game.node("WinPopup/Tier")).sprite.split("/")[1]);
        return game.tappable("Game/Spin");
      },
      { within: 30 },
    );
    assert.deepEqual(
      [...tiers].map((sprite) => sprite.replace(/\d+$/, "")),
      ["jackpot"],
    );
    await game.rest();
    await game.checkBalance();
  });
});

describe("a round's edges: its tiers, its reels' stops and a lost link over the paytable", () => {
  test("a line win opens its tier from exactly five, ten and fifteen times the total bet", async (t) => {
    const game = await start(t);
    const tiers = [];
    for (const total of [14.99, 15, 29.99, 30, 44.99, 45]) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.winAmount = total) });
      await spin(game, "one line");
      let tier = "none";
      await game.until(
        async () => {
          if (await game.visible("WinPopup")) tier = (await game.node("WinPopup/Tier")).sprite;
          return tier !== "none" || game.tappable("Game/Spin");
        },
        { within: 15 },
      );
      tiers.push(tier);
      await game.rest();
    }
    assert.deepEqual(tiers, ["none", "tier/big", "tier/big", "tier/huge", "tier/huge", "tier/mega"]);
  });

  test("the reels run on half a second past the answer and stop 0.2 s apart, a frame apart after stop or in turbo", async (t) => {
    const game = await start(t);
    await slot.checkLandings(game, { firstAtRest: 1.02, apart: 0.2 });
    await slot.checkTurboStops(game, { first: 0 });
    await game.rest();
  });

  test("a reconnection coming up puts the paytable away", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 40 });
    await game.frames(1);
    assert.equal(await game.visible("PaytablePopup"), false);
  });
});

test("a pushed balance under the bet puts the paytable away for the low-balance popup, and a lost link puts that away", async (t) => {
  const game = await start(t);
  await game.rest();
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.server.syncBalance(0.5);
  await game.step(0.2);
  assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible("PaytablePopup")], [true, false]);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 40 });
  await game.frames(1);
  assert.equal(await game.visible("LowBalancePopup"), false);
});

describe("the coins' landing and a jackpot's moment", () => {
  test("the coins land at 0.7 of their size and are back at it as the next spin starts", async (t) => {
    const game = await start(t);
    const scales = async () => {
      const [shower] = await game.tree("CoinShower", { inactive: true });
      const coins = shower.children.filter(({ name }) => name === "Coin");
      return [...new Set(coins.map(({ scale }) => scale.x.toFixed(3)))];
    };
    const [size] = await scales();
    await spin(game, "one line", { total: 12.5 });
    await game.untilVisible("CoinShower/Amount");
    await game.step(2.5);
    assert.deepEqual(await scales(), [(size * 0.7).toFixed(3)]);
    game.server.force("loss");
    await game.tap("Game/Spin");
    await game.frames(1);
    assert.deepEqual(await scales(), [size]);
    await game.rest();
  });

  test("a jackpot's popup opens as the coins' second ends, with no wait of its own, and puts them away", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot");
    await game.until(() => game.server.requests.length === 1);
    await game.until(async () => (await game.node("Window/Reel4")).position.y <= 500, { every: 1 / 60 });
    // The last reel's landing of 0.5 s, then the second that the coin shower holds the round.
    slot.near(await game.timeUntil(() => game.visible("WinPopup"), { every: 1 / 60, within: 10 }), 0.5 + 1, 0.05);
    assert.deepEqual(
      [(await game.node("WinPopup/Tier")).sprite, await game.visible("CoinShower")],
      ["tier/jackpot", false],
    );
    await game.rest();
  });
});

describe("the big win's count and a switch made while the game is away", () => {
  test("the win popup counts to its amount over 5 s, easing out, and closes with a click a second after", async (t) => {
    const game = await start(t);
    const opened = await slot.openWinPopup(game, 50);
    await game.step(2.5);
    assert.equal(await game.text("WinPopup/Amount"), "37.500");
    await game.step(2.6);
    assert.equal(await game.text("WinPopup/Amount"), "50.000");
    const from = game.sounds.length;
    await game.untilHidden("WinPopup", { within: 2, every: 1 / 60 });
    assert.ok(Math.abs(game.time - opened - 6) < 0.05, `closed ${game.time - opened} s after it opened`);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click"],
    );
    await game.rest();
  });

  test("a music switch made while the host has the game away acts at once, and is lost on the return", async (t) => {
    for (const offBefore of [false, true]) {
      const game = await start(t);
      const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
      const away = async (value) => {
        await game.member("UIManager", "OnFocusChanged", value);
        await game.step(0.1);
      };
      const switchMusic = () =>
        game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
      if (offBefore) await switchMusic();
      const before = await music();
      assert.equal(before > 0, !offBefore);
      await away("0");
      await switchMusic();
      // Turned on, it is heard through the silence; turned off, the silence holds.
      const underSilence = await music();
      await away("1");
      assert.deepEqual([underSilence > 0, await music()], [offBefore, before], `music off before: ${offBefore}`);
    }
  });
});

test("the wheel stops on its slice's contact with an elastic wobble, and rests within 5 degrees of it a second later", async (t) => {
  const game = await start(t);
  game.server.force("wheel");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 8 });
  await game.tap("WheelSpin");
  await game.until(() => game.log.some(({ text }) => text === "collision done"), { within: 10, every: 0 });
  const angles = [];
  for (let frame = 0; frame < 80; frame++, await game.frames(1)) angles.push((await game.node("Wheel")).rotation);
  const rest = angles.at(-1);
  // Eight slices, 45 degrees apart.
  const slice = Math.round(rest / 45) * 45;
  assert.ok(Math.abs(rest - slice) <= 5, `rests at ${rest}`);
  const past = angles.map((angle) => angle - rest);
  assert.ok(past.some((gap) => gap > 0.5) && past.some((gap) => gap < -0.5), "no wobble about the rest");
  const still = angles.findIndex((_, index) => past.slice(index).every((gap) => Math.abs(gap) < 0.05));
  assert.ok(still / 60 <= 1.05, `still moving after ${still} frames`);
  await game.rest();
});

test("a won round's line, lit cells and swelling win stay until the next spin starts, which clears them", async (t) => {
  const game = await start(t);
  const drawnLines = async () =>
    (JSON.stringify(await game.tree("Reels/Lines")).match(/Lines\/Line\d+"/g) ?? []).length;
  const shown = async () => [await drawnLines(), (await slot.litCells(game)).length];
  await spin(game, "one line");
  await game.rest();
  await game.step(20);
  assert.deepEqual(await shown(), [1, 3]);
  let highest = 1;
  for (let step = 0; step < 30; step++, await game.step(0.1))
    highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
  assert.ok(highest > 1.2, `the win swells to ${highest} only`);
  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual([...(await shown()), (await game.node("Win/Value")).scale.x], [0, 0, 1]);
  await game.rest();
});

test("a winning line is drawn through the row that the pay-line table gives on each reel", async (t) => {
  const game = await start(t);
  const lines = payLines(30);
  let won;
  game.server.fault("SPIN", { times: 1, edit: (answer) => (won = answer.payload.wins[0].line) });
  await spin(game, "one line", { total: 12.5 });
  await game.until(() => won !== undefined);
  await game.untilVisible(`Reels/Lines/Line${won + 1}`, { within: 10 });
  const { points, box } = await game.node(`Reels/Lines/Line${won + 1}`);
  const cells = await Promise.all(lines[won].map((row, reel) => game.node(`Window/Reel${reel}/Cell${row}`)));
  const centres = cells.map(({ box: cell }) => [cell.x + cell.width / 2, cell.y + cell.height / 2]);
  // The line is drawn in its own units, at the board's scale, y upwards.
  const scale = (centres[1][0] - centres[0][0]) / (points[1].x - points[0].x);
  assert.equal(points.length, 5);
  points.forEach(({ x, y }, reel) =>
    assert.deepEqual(
      [Math.round(box.x + x * scale), Math.round(box.y - y * scale)],
      centres[reel].map(Math.round),
      `reel ${reel}, row ${lines[won][reel]}`,
    ),
  );
  await game.rest();
});

test("a press shrinks a button to 0.8, and one that takes no input keeps its size", async (t) => {
  const game = await start(t);
  const press = async (name) => {
    const on = await game.aim(name);
    await game.pointer("move", on);
    await game.pointer("down", on);
    await game.step(0.3);
    const scale = (await game.node(name)).scale.x;
    await game.pointer("up", on);
    await game.pointer("move", { x: 0, y: 0 });
    await game.step(0.3);
    return scale;
  };
  assert.ok(Math.abs((await press("MaxBet")) - 0.8) < 0.01);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(0.2);
  assert.equal((await game.node("MaxBet")).interactable, false);
  assert.equal(await press("MaxBet"), 1);
  await game.rest();
});

test("auto spin goes on until the balance no longer covers the total bet, and then stands off", async (t) => {
  const game = await start(t);
  const bet = Number(await game.text("TotalBet/Value"));
  game.server.syncBalance(bet * 3.5);
  await game.step(0.5);
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 60 });
  await game.step(10);
  assert.equal(game.server.requests.length, 3);
  assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
});

test("the coins are launched one a frame after a 0.02 s wait each, and glide to the middle at an even pace", async (t) => {
  const game = await start(t);
  await spin(game, "one line", { total: 12.5 });
  await game.untilVisible("CoinShower", { every: 0 });
  const begun = game.time;
  const shownAt = [];
  const paths = [];
  while (shownAt.length < 4 || paths[0].length < 10) {
    const [shower] = await game.tree("CoinShower", { inactive: true });
    shower.children
      .filter(({ name }) => name === "Coin")
      .forEach(({ active, position }, coin) => {
        if (active === false) return;
        shownAt[coin] ??= game.time - begun;
        (paths[coin] ??= []).push(position.y);
      });
    await game.frames(1);
  }
  // The wait ends on the second frame, and the next coin comes a frame after it.
  for (let coin = 1; coin < 4; coin++)
    assert.ok(Math.abs(shownAt[coin] - shownAt[coin - 1] - 3 / 60) < 0.005, `${shownAt}`);
  // It stands its first frames out, then moves the same way each frame.
  const steps = paths[0]
    .slice(1)
    .map((y, frame) => y - paths[0][frame])
    .filter((step) => step !== 0);
  assert.ok(steps.length >= 6, `${paths[0]}`);
  for (const step of steps) assert.ok(Math.abs(step - steps[0]) < 0.5 && Math.abs(step) > 1, `${steps}`);
});

test("the reels' sound loops until the result shows: a loss ends it, a win's sound takes its place once", async (t) => {
  const game = await start(t);
  const heard = async () =>
    (await game.playing()).filter(({ clip }) => clip !== "music").map(({ clip, loop }) => [clip, loop]);
  for (const [outcome, after] of [
    ["loss", []],
    ["one line", [["win", false]]],
  ]) {
    game.server.force(outcome);
    await game.tap("Spin");
    await game.step(1);
    assert.deepEqual(await heard(), [["spin-loop", true]], `${outcome}: as the reels turn`);
    await game.until(async () => !(await heard()).some(([clip]) => clip === "spin-loop"), { every: 0, within: 10 });
    assert.deepEqual(await heard(), after, `${outcome}: as the result shows`);
    await game.rest();
  }
});

test("details: each time the host takes the game away the sound records its switches anew, so music turned off in between stays off", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const away = async (value) => {
    await game.member("UIManager", "OnFocusChanged", value);
    await game.step(0.1);
  };
  const heard = [];
  await away("0");
  await away("1");
  heard.push(await music());
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
  await away("0");
  await away("1");
  heard.push(await music());
  assert.ok(heard[0] > 0);
  assert.equal(heard[1], 0);
});

test("a line button shows its line while the pointer rests on it, and takes it away as the pointer leaves", async (t) => {
  const game = await start(t);
  await game.hover("LineButton12");
  assert.ok(await game.visible("Lines/Line12"));
  await game.hover("Spin");
  assert.equal(await game.visible("Lines/Line12"), false);
});

test("a spin that auto spin starts takes a previewed line away, though the pointer still rests on its button", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => game.server.requests.length === 1, { within: 10 });
  await game.hover("LineButton12");
  assert.ok(await game.visible("Lines/Line12"));
  await game.until(() => game.server.requests.length === 2, { within: 20, every: 0 });
  await game.frames(2);
  assert.equal(await game.visible("Lines/Line12"), false);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
});

test("a balance pushed during the stake's count-down is written over by it, and the round ends on the answer's balance", async (t) => {
  const game = await start(t);
  const shown = async () => Number(await game.text("Balance/Value"));
  const bet = Number(await game.text("TotalBet/Value"));
  game.server.fault("request", { delay: 2000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(async () => (await shown()) < 1000, { within: 2, every: 0 });
  game.server.push("balance:sync", JSON.stringify({ balance: 5000 }));
  await game.step(0.2);
  const counting = await shown();
  assert.ok(counting < 1000 && counting > 1000 - bet, `${counting}`);
  await game.step(0.7);
  assert.equal(await shown(), 1000 - bet);
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("details: a line shown under the resting pointer goes with the next spin's start, and leaving its button then changes nothing", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 3; round++) game.server.force("one line");
  const requests = () => game.server.requests.length;
  await game.tap("AutoSpin");
  await game.until(() => requests() === 1, { within: 5 });
  await game.hover("LineButton7");
  assert.ok(await game.visible("Lines/Line7"));
  await game.until(() => requests() === 2, { within: 30, every: 1 / 60 });
  await game.frames(1);
  assert.equal(await game.visible("Lines/Line7"), false);
  await game.hover("AutoSpinStop");
  await game.frames(2);
  assert.equal(await game.visible("Lines/Line7"), false);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("details: the auto-spin stop, pressed mid-spin, clicks and gives the auto-spin button back at once", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.step(0.2);
  const from = game.sounds.length;
  await game.tap("AutoSpinStop");
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click"],
  );
  await game.rest();
});

test("a won line swells the win to 1.5 over 1 s and back, again and again, until the next spin", async (t) => {
  const game = await start(t);
  await spin(game, "one line", { total: 12.5 });
  const scale = async () => (await game.node("Win/Value")).scale.x;
  const near = (actual, expected, slack) =>
    assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
  await game.until(async () => (await scale()) > 1.001, { within: 10, every: 0 });
  const from = game.time;
  const at = async (seconds) => {
    await game.step(seconds - (game.time - from));
    return scale();
  };
  // The tweens' own ease, out-quad, both ways: three quarters of the swell at 0.5 s, the peak at 1 s, back at 2 s, and
  // the next swell a second on.
  near(await at(0.5), 1.375, 0.02);
  near(await at(1), 1.5, 0.02);
  near(await at(1.5), 1.375, 0.02);
  near(await at(2), 1, 0.02);
  near(await at(3), 1.5, 0.02);
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await scale(), 1, "the next spin ends the swell");
  await game.rest();
});

test("details: a balance pushed at rest is written in three decimals, and one below the total bet opens the low-balance popup", async (t) => {
  await pushedBalanceInThreeDecimals(await start(t));
});

test("details: the wheel's win card names no amount, the won slice's label is the prize, and the round waits for it", async (t) => {
  const game = await start(t);
  game.server.force("wheel");
  await game.tap("Spin");
  await game.untilTappable("WheelSpin", { within: 8 });
  const asked = game.server.requests.length;
  await game.tap("WheelSpin");
  await game.untilVisible("WheelWin", { within: 10 });
  assert.equal(await game.text("WheelWin/Amount"), "");
  assert.equal(await game.tappable("Spin"), false);
  await game.rest();
  assert.equal(game.server.requests.length, asked);
  await game.checkBalance();
});

test("details: a second big win counts again from 0.000, not from the first one's amount", async (t) => {
  const game = await start(t);
  await slot.openWinPopup(game, 50);
  await game.untilHidden("WinPopup", { within: 8 });
  await game.rest();
  await slot.openWinPopup(game, 20);
  const first = Number(await game.text("WinPopup/Amount"));
  assert.ok(first < 1, `the second popup opened on ${first}`);
  await game.step(5.05);
  assert.equal(await game.text("WinPopup/Amount"), "20.000");
  await game.rest();
});

test("details: the round waits for the big-win popup's close 6 s after it opens, and only then gives the spin button back", async (t) => {
  const game = await start(t);
  const opened = await slot.openWinPopup(game, 50);
  await game.step(5.9);
  assert.deepEqual([await game.visible("WinPopup"), (await game.node("Game/Spin")).interactable], [true, false]);
  await game.untilHidden("WinPopup", { within: 1, every: 1 / 60 });
  assert.ok(Math.abs(game.time - opened - 6) < 0.05, `closed ${game.time - opened} s after it opened`);
  await game.untilTappable("Game/Spin", { within: 0.5 });
});

test("details: a second spin waits for its own answer, the reels turning on until it comes, however late", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const reelY = async () => (await game.node("Window/Reel0")).position.y;
  const rest = await reelY();
  game.server.fault("SPIN", { delay: 4000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 2, { within: 2 });
  for (let step = 0; step < 36; step++) {
    await game.step(0.1);
    assert.notEqual(await reelY(), rest, `landed ${(step + 1) / 10} s after the request`);
  }
  await game.rest();
  assert.equal(await reelY(), rest);
  await game.checkBalance();
});

test("details: a spin's controls take no press until its round ends, so a second press starts no round of its own", async (t) => {
  const game = await start(t);
  await spin(game, "one line", { total: 12.5 });
  const during = [];
  for (let press = 0; press < 5; ++press) {
    await game.step(0.4);
    during.push([await game.tappable("Spin"), await game.tappable("BetPlus"), await game.tappable("MaxBet")]);
    await game.tap("Spin").catch(() => {});
  }
  assert.deepEqual([...new Set(during.map(String))], ["false,false,false"]);
  await game.rest();
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
  assert.deepEqual([await game.tappable("Spin"), await game.tappable("BetPlus")], [true, true]);
});

test("auto spin stopped mid-spin finishes that spin with the controls held, then gives them back and spins no more", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1, { within: 5 });
  await game.tap("AutoSpinStop");
  await game.frames(1);
  assert.equal(spins(), 1);
  assert.equal(await game.tappable("Spin"), false, "held while the spin runs");
  await game.untilTappable("Spin", { within: 10 });
  await game.step(3);
  assert.equal(spins(), 1, "no spin after the stop");
  assert.equal(await game.tappable("Spin"), true);
});

test("auto spin stopped mid-spin still shows that spin's win popup, and no spin follows it", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  game.server.force("scatter");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1, { within: 5 });
  await game.tap("AutoSpinStop");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.tappable("Spin"), false);
  await game.untilTappable("Spin", { within: 20 });
  await game.step(3);
  assert.equal(spins(), 1, "no spin after the stop");
});

test("the menu's items come out 125 and 250 above it in every window shape", async (t) => {
  for (const size of [PORTRAIT, ODD_WINDOWS["short portrait"], [1280, 720]]) {
    const game = await start(t);
    await game.resize(...size);
    await game.step(2);
    const at = async (item) => (await game.node(`Menu/${item}`)).position;
    const [paytable, settings] = [await at("Paytable"), await at("Settings")];
    await game.tap("MenuOpen");
    await game.step(0.1);
    const [paytableOut, settingsOut] = [await at("Paytable"), await at("Settings")];
    assert.deepEqual(
      [
        paytableOut.x - paytable.x,
        paytableOut.y - paytable.y,
        settingsOut.x - settings.x,
        settingsOut.y - settings.y,
      ].map(Math.round),
      [0, 125, 0, 250],
      `${size}`,
    );
  }
});
