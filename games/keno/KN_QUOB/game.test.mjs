import { describe } from "node:test";
import { lossesKeepingTheSocket, wayOutAfterLoss } from "../../../kit/session/scenarios.mjs";
import { payAmounts, payNext, pick, showing } from "../../../kit/keno/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

const start = (t, balance = 100) => launch(t, "KN_QUOB", { before: (server) => (server.balance = balance) });
const near = (value, wanted, margin = 0.1) => assert.ok(Math.abs(value - wanted) <= margin, `${value} for ${wanted}`);
const lastPicks = (game) => game.server.requests.at(-1).payload.picks;

test("a draw: the request, and the stake off the balance until the win popup has closed", async (t) => {
  const game = await start(t, 10);
  assert.deepEqual(Object.keys(game.server.received("connect /playground")[0].auth), ["token", "gameId"]);
  await game.tap("StakeMinus");
  assert.equal(await game.text("Stake/Value"), "25");
  await game.tapThrough("StakePlus", "StakePlus", "StakePlus");
  await pick(game, 42);
  assert.ok(!(await game.tappable("Play")));
  await pick(game, 3);
  game.server.force("all hits");
  await game.tap("Play");
  near(await game.timeUntil(() => game.visible("WinPopup")), 6);
  const sent = game.log.findLast(({ text }) => text.startsWith("JSON data sent: ")).text;
  assert.match(
    sent,
    /{"data":{"currentBet":0,"picks":\[\]},"id":"","type":"DRAW","payload":{"betIndex":2(\.0)?,"picks":\[42,3\]}}$/,
  );
  assert.equal(await game.balanceText(), "8.00");
  near(await game.timeUntil(async () => (await game.balanceText()) === "27.00"), 5);
  assert.deepEqual(await showing(game, "hit"), [3, 42]);

  await game.tap("Reset");
  assert.deepEqual([await showing(game, "picked"), await showing(game, "drawn")], [[3, 42], []]);
  assert.ok(!(await game.visible("HitMarker")));
});

test("picks are limited to ten, redrawn by Random, and count after a draw or a clear", async (t) => {
  const game = await start(t);
  await pick(game, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
  near(await game.timeUntil(async () => !(await game.visible("MaxPopup"))), 2);
  await game.tap("Random");
  const redrawn = await showing(game, "picked");
  assert.equal(redrawn.length, 10);
  assert.ok(redrawn.at(-1) > 10);

  await game.play();
  await game.tap("Delete");
  assert.ok(await game.visible("Chute/Ball[0]"));
  await pick(game, 70, 60);
  await game.tap("Play");
  await game.rest();
  await pick(game, 50);
  await game.tap("Play");
  await game.rest();
  assert.deepEqual(lastPicks(game), [70, 60, 50]);
});

test("the effects' switch wears the speaker, whatever its name", async (t) => {
  const game = await launch(t, "KN_QUOB");
  const heard = async (number) => {
    const before = game.sounds.length;
    await pick(game, number);
    return game.sounds.slice(before).map(({ clip }) => clip);
  };
  assert.deepEqual(
    [(await game.node("Music/Icon")).sprite, (await game.node("Sound/Icon")).sprite],
    ["icon/volume-2", "icon/music"],
  );
  await game.tap("Music");
  assert.deepEqual(await heard(5), []);
  await game.tap("CloseMusic");
  assert.ok((await heard(6)).length > 0);
});

test("auto-play goes on until it is stopped, the money runs out or an answer is unusable", async (t) => {
  const game = await start(t);
  await pick(game, 5, 6);
  await game.tap("AutoPlay");
  await game.until(() => game.server.requests.length === 2);
  await game.tap("StopAutoPlay");
  await game.rest();
  assert.equal(game.server.requests.length, 2);

  game.server.force("short draw");
  game.server.force("numbers off the board");
  game.server.force("no payload");
  await game.tap("AutoPlay");
  await game.rest();
  assert.deepEqual([game.server.requests.length, await showing(game, "drawn")], [5, []]);
  await game.checkBalance();

  game.server.syncBalance(0.5);
  game.server.force("no hit");
  await game.tapThrough("AutoPlay", "LowBalancePopup/Ok");
  assert.deepEqual([game.server.requests.length, await game.visible("StopAutoPlay")], [6, false]);
});

test("a later init message brings its bets, pay table and balance to the screen, without entering again", async (t) => {
  const game = await start(t);
  await pick(game, 5, 6);
  await game.tap("StakePlus");
  const entered = game.entered.length;
  game.server.push("game:init", {
    id: "initData",
    gameData: { total: 80, isSpecial: false, draws: 20, maximumPicks: 10, bets: [1, 2, 3], paytable: [[1], [1, 2]] },
    uiData: { description: "Another description." },
    player: { balance: 55 },
  });
  await game.step(0.3);
  assert.equal(game.entered.length, entered);
  assert.deepEqual(
    [await game.text("Stake/Value"), await game.balanceText(), ...(await payAmounts(game, 2))],
    ["2", "55.00", "2.00", "4.00"],
  );
});

test("the sweets stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await start(t));
});

test("the title plays from a win until the board is restored, and rests through a draw without one", async (t) => {
  const game = await start(t);
  const frames = async (seconds) => {
    const seen = new Set();
    for (let time = 0; time < seconds; time += 0.1) {
      seen.add((await game.node("Title")).frame);
      await game.step(0.1);
    }
    return [...seen];
  };
  await pick(game, 3, 42);
  game.server.force("no hit");
  await game.tap("Play");
  await game.rest();
  const still = await frames(1.5);
  assert.equal(still.length, 1);

  game.server.force("all hits");
  await game.tap("Play");
  await game.untilVisible("WinPopup");
  assert.ok((await frames(1.5)).length > 2);
  await game.tap("WinPopup/Skip");
  await game.untilVisible("Reset");
  assert.ok((await frames(1.5)).length > 2);
  await game.tap("Reset");
  assert.deepEqual(await frames(1.5), still);
});

test("the stake is written as the bet stands, and fewer than two picks show the one-hit row of a single pick", async (t) => {
  const game = await start(t);
  const firstRow = async () => [await game.text("PayTable/Row0/Hits"), await game.text("PayTable/Row0/Amount")];
  assert.deepEqual([await game.text("Stake/Value"), await game.text("TotalBet/Value")], ["0.5", "0.5"]);
  await pick(game, 9);
  assert.deepEqual([...(await firstRow()), await game.text("PayTable/Row1/Hits")], ["1", "1.90", ""]);
  assert.ok((await game.visible("SelectionHint")) && !(await game.tappable("Random")));
  await pick(game, 19);
  assert.deepEqual(await payAmounts(game, 2), ["0.50", "4.75"]);
  await game.tap("Delete");
  assert.deepEqual([...(await firstRow()), await game.text("PayTable/Row1/Hits")], ["1", "1.90", ""]);
});

test("auto-play rests 1.5 s after each draw's balance and offers no reset until it is stopped", async (t) => {
  const game = await start(t);
  await pick(game, 5, 6);
  for (let round = 0; round < 3; round++) game.server.force("no hit");
  await game.tap("AutoPlay");
  const starts = [];
  let resetOffered = false;
  while (starts.length < 3) {
    if (game.server.requests.length > starts.length) starts.push(game.time);
    resetOffered ||= await game.visible("Reset");
    await game.step(0.05);
  }
  // Twenty balls of 0.3 s each, and the rest.
  near(starts[2] - starts[1], 7.5, 0.15);
  assert.ok(!resetOffered);
  await game.tap("StopAutoPlay");
  await game.rest();
  assert.ok(await game.visible("Reset"));
});

describe("the draw and its sounds", () => {
  const heard = async (game) =>
    (await game.playing())
      .filter(({ clip, volume }) => volume > 0 && ["music", "draw"].includes(clip))
      .map(({ clip }) => clip);

  test("each ball shows its number in the globe and lands 55 to the left of the one before; a restore writes 00", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.15);
    const drawn = await game.text("MainNumber");
    assert.equal(await game.text("Chute/Ball[0]/Label"), drawn);
    await game.step(0.3 * 19 + 0.6);
    const xs = [];
    for (let ball = 0; ball < 20; ball++) xs.push((await game.node(`Chute/Ball[${ball}]`)).position.x);
    assert.deepEqual(
      xs.slice(1).map((x, ball) => Math.round(xs[ball] - x)),
      Array(19).fill(55),
    );
    assert.equal(await game.text("MainNumber"), await game.text("Chute/Ball[19]/Label"));
    await game.rest();
    await game.tap("Reset");
    assert.deepEqual([await game.text("MainNumber"), await game.visible("Chute/Ball[0]")], ["00", false]);
  });

  test("the sound switch silences the music alone, and a lost focus silences every sound until it returns", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.5);
    assert.deepEqual(await heard(game), ["music", "draw"]);
    await game.tap("Sound");
    assert.deepEqual(await heard(game), ["draw"]);
    await game.tap("CloseSound");
    game.focus(false);
    await game.step(0.1);
    assert.deepEqual(await heard(game), []);
    game.focus(true);
    await game.step(0.1);
    assert.deepEqual(await heard(game), ["music", "draw"]);
  });

  test("a music switch used out of focus waits for the focus to come back", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    await game.tap("Sound");
    game.focus(false);
    await game.step(0.1);
    await game.tap("CloseSound");
    await game.step(0.1);
    assert.equal(await music(), false);
    game.focus(true);
    await game.step(0.1);
    assert.equal(await music(), true);
    game.focus(false);
    await game.step(0.1);
    await game.tap("Sound");
    game.focus(true);
    await game.step(0.1);
    assert.equal(await music(), false);
  });

  test("a balance pushed below the stake opens the low-balance popup, and Play below it asks nothing", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.syncBalance(0.4);
    await game.step(0.2);
    assert.ok(await game.visible("LowBalancePopup"));
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual([await game.visible("LowBalancePopup"), game.server.requests.length], [true, 0]);
    assert.equal(await game.balanceText(), "0.40");
  });
  test("large figures are written with two decimals and no grouping, and the stake as it stands", async (t) => {
    const init = (message) => {
      message.gameData.bets = [0.25, 1500];
      message.gameData.paytable[1] = [1, 9.5];
    };
    const game = await launch(t, "KN_QUOB", {
      before: (server) => {
        server.balance = 123456.5;
        server.fault("game:init", { edit: init });
      },
    });
    assert.deepEqual([await game.text("Stake/Value"), await game.balanceText()], ["0.25", "123456.50"]);
    await game.tap("StakePlus");
    await pick(game, 3, 42);
    assert.deepEqual(
      [await game.text("TotalBet/Value"), ...(await payAmounts(game, 2))],
      ["1500", "1500.00", "14250.00"],
    );
    payNext(game, 98765.4);
    game.server.force("no hit");
    await game.tap("Play");
    await game.untilVisible("WinPopup");
    assert.deepEqual([await game.text("WinPopup/Amount"), await game.text("Win/Value")], ["98765.40", "98765.40"]);
    assert.equal(await game.balanceText(), "121956.50");
  });
  test("another device and an internal error are only logged, and the init counts by its id on any event", async (t) => {
    const game = await start(t);
    game.server.push("AnotherDevice", "Logged in elsewhere");
    game.server.push("internalError", "Oops");
    await game.step(0.3);
    const logged = game.log.map(({ text }) => text);
    assert.ok(logged.includes("Received Device Error with data: Logged in elsewhere"));
    assert.ok(logged.includes("Received error with data: Oops"));
    assert.deepEqual(await game.texts("Popups"), []);
    const gameData = {
      total: 80,
      isSpecial: false,
      draws: 20,
      maximumPicks: 10,
      bets: [4, 8],
      paytable: [[1], [1, 2]],
    };
    game.server.push(
      "result",
      JSON.stringify({ id: "initData", gameData, uiData: { description: "" }, player: { balance: 60 } }),
    );
    await game.step(0.3);
    assert.deepEqual([await game.text("Stake/Value"), await game.balanceText()], ["4", "60.00"]);
    await pick(game, 3, 42);
    game.server.force("no hit");
    await game.tap("Play");
    await game.rest();
    assert.equal(game.server.requests.length, 1);
  });
});

describe("the draw's sounds and its close", () => {
  const clips = (game, from, name) => game.sounds.slice(from).filter(({ clip }) => clip === name).length;
  const mainOn = async (game, name) => (await game.playing()).some(({ clip }) => clip === name);

  test("each ball sounds once, the win takes the music's place, and a draw without one stops it half a second on", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    let from = game.sounds.length;
    await game.tap("Play");
    await game.untilVisible("WinPopup");
    assert.deepEqual([clips(game, from, "ball"), clips(game, from, "win"), await mainOn(game, "draw")], [20, 1, false]);
    await game.tap("WinPopup/Skip");
    await game.rest();

    game.server.force("no hit");
    from = game.sounds.length;
    await game.tap("Play");
    assert.ok(await mainOn(game, "draw"));
    // Twenty balls of 0.3 s each, then the balance and half a second.
    near(await game.timeUntil(async () => !(await mainOn(game, "draw"))), 6.5, 0.15);
    assert.equal(clips(game, from, "win"), 0);
  });

  test("Play after a draw picks the kept numbers again, each with its own pick sound", async (t) => {
    const game = await start(t);
    await pick(game, 7, 3, 42);
    game.server.force("no hit");
    await game.tap("Play");
    await game.rest();
    const from = game.sounds.length;
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.1);
    assert.deepEqual([clips(game, from, "pick"), lastPicks(game)], [3, [7, 3, 42]]);
  });

  test("a clear after a draw keeps its balls and hit markers in view until the next draw restores the board", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    await game.tap("Play");
    await game.untilVisible("WinPopup");
    await game.tap("WinPopup/Skip");
    await game.rest();
    await game.tap("Delete");
    assert.deepEqual(
      [(await game.nodes("HitMarker")).length, await game.visible("Chute/Ball[19]"), await showing(game, "picked")],
      [2, true, []],
    );
    await pick(game, 5, 6);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.1);
    assert.deepEqual([(await game.nodes("HitMarker")).length, lastPicks(game)], [0, [5, 6]]);
  });
});

describe("the board's finer points", () => {
  test("Random with nothing picked picks nothing, and with four picks four others", async (t) => {
    const game = await start(t);
    await game.tap("Random");
    assert.deepEqual(await showing(game, "picked"), [], "with no picks, Random picks none");
    await pick(game, 1, 2, 3, 4);
    await game.tap("Random");
    const picked = await showing(game, "picked");
    assert.equal(picked.length, 4);
    assert.notDeepEqual(picked, [1, 2, 3, 4]);
  });

  test("one pick leaves Play, Random and Auto off with the hint to pick more; a second turns them on", async (t) => {
    const game = await start(t);
    assert.ok(await game.visible("SelectionHint"));
    await pick(game, 5);
    const controls = async () => [
      await game.tappable("Play"),
      await game.tappable("Random"),
      await game.tappable("AutoPlay"),
      await game.visible("SelectionHint"),
      await game.visible("PlayGlow"),
    ];
    assert.deepEqual(await controls(), [false, false, false, true, false]);
    await pick(game, 6);
    assert.deepEqual(await controls(), [true, true, true, false, true]);
    await pick(game, 6);
    assert.deepEqual(await controls(), [false, false, false, true, false], "untapping goes back");
  });

  test("the rules show the description that the init message gives", async (t) => {
    const game = await launch(t, "KN_QUOB", {
      before: (server) =>
        server.fault("game:init", { edit: (init) => (init.uiData = { description: "Pick up to ten gumballs" }) }),
    });
    assert.equal((await game.node("Description")).text, "Pick up to ten gumballs");
  });

  test("an init without its description leaves the rules' description empty, and the game plays", async (t) => {
    const game = await launch(t, "KN_QUOB", {
      before: (server) => server.fault("game:init", { edit: (init) => delete init.uiData }),
    });
    assert.equal((await game.node("Description")).text, "");
    await pick(game, 3, 42);
    await game.tap("Play");
    await game.rest();
    await game.checkBalance();
  });

  test("reset hides itself and writes no win; a clear then leaves the one-row pay table, the hint and no Play", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42, 17);
    game.server.force("all hits");
    await game.tap("Play");
    await game.until(() => game.visible("WinPopup"), { within: 10 });
    await game.tap("WinPopup/Skip");
    await game.until(() => game.tappable("Reset"), { within: 5 });
    assert.notEqual(await game.text("Win/Value"), "0.00");
    await game.tap("Reset");
    assert.deepEqual([await game.visible("Reset"), await game.text("Win/Value")], [false, "0.00"]);
    await game.tap("Delete");
    assert.deepEqual(
      [
        await game.text("PayTable/Row0/Hits"),
        await game.text("PayTable/Row1/Hits"),
        await game.tappable("Play"),
        await game.visible("SelectionHint"),
        await showing(game, "picked"),
      ],
      ["1", "", false, true, []],
    );
  });

  test("Play sparkles for half a second", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("no hit");
    await game.tap("Play");
    assert.ok(await game.visible("Stars"));
    near(await game.timeUntil(async () => !(await game.visible("Stars"))), 0.5, 0.05);
  });

  test("the win popup grows over half a second, and its skip closes it and stops the win music at once", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    await game.tap("Play");
    await game.until(() => game.visible("WinPopup"), { within: 10 });
    await game.step(0.25);
    const scale = (await game.node("WinPopup/Prize")).scale.x;
    assert.ok(scale > 0.2 && scale < 1, `${scale} half way through its growth`);
    await game.step(0.5);
    const music = async () => (await game.playing()).filter(({ clip }) => clip === "win").length;
    assert.equal(await music(), 1);
    await game.tap("WinPopup/Skip");
    await game.frames(1);
    assert.deepEqual([await game.visible("WinPopup"), await music()], [false, 0]);
  });

  test("the server's ExitUser leaves for the lobby half a second on", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.4);
    assert.ok(await game.isInGame(), "half a second before the lobby's return begins");
    await game.untilLeft();
  });

  test("a hit's marker pulses between its size and 1.2 times it", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    await game.tap("Play");
    await game.until(() => game.visible("HitMarker"), { within: 10 });
    const scales = [];
    for (let frame = 0; frame < 130; frame++) {
      scales.push((await game.node("HitMarker")).scale.x);
      await game.frames(1);
    }
    near(Math.max(...scales), 1.2, 0.02);
    near(Math.min(...scales), 1, 0.02);
  });

  test("a hit's marker swells to 1.2 in a second, easing in and out: a thirtieth of the way at a quarter of it", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    await game.tap("Play");
    await game.until(() => game.visible("HitMarker"), { within: 10, every: 0 });
    const scale = async () => (await game.node("HitMarker")).scale.x;
    const from = game.time - 1 / 60;
    await game.step(0.25 - (game.time - from));
    // In-out-sine is 0.146 of the way at a quarter of its time, where an even pace would be at 0.25.
    near(await scale(), 1 + 0.2 * 0.146, 0.01);
    await game.until(async () => (await scale()) >= 1.199, { every: 0 });
    near(game.time - from, 1, 0.05);
  });

  test("the numbers come 0.3 s apart, one for each ball", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("no hit");
    await game.tap("Play");
    await game.until(() => game.visible("Chute/Ball[0]"), { within: 10, every: 0 });
    const shown = [];
    let last = await game.text("MainNumber");
    while (shown.length < 4) {
      await game.frames(1);
      const now = await game.text("MainNumber");
      if (now !== last) shown.push(game.time);
      last = now;
    }
    for (let ball = 1; ball < shown.length; ball++) near(shown[ball] - shown[ball - 1], 0.3, 0.02);
  });

  test("the title plays a frame each 0.1 s, its first twice as long, and starts again after its last", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    await game.tap("Play");
    await game.until(async () => (await game.node("Title")).frame >= 0, { within: 10, every: 0 });
    const changes = [];
    let last = (await game.node("Title")).frame;
    const from = game.time;
    for (let frame = 0; frame < 90; frame++) {
      await game.frames(1);
      const now = (await game.node("Title")).frame;
      if (now !== last) changes.push([Math.round((game.time - from) * 100) / 100, now]);
      last = now;
    }
    // Twelve frames at a 24th of a second, five times as fast: 0.1 s each, the first shown twice as long.
    assert.deepEqual(changes.slice(0, 3), [
      [0.2, 1],
      [0.3, 2],
      [0.4, 3],
    ]);
    assert.deepEqual(changes[11], [1.3, 0], "it starts again after the twelfth");
  });

  test("the maximum-picks popup's button closes it at once with the button sound, the board as it was", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    assert.ok(await game.visible("MaxPopup"));
    assert.deepEqual(await showing(game, "picked"), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    const heard = game.sounds.length;
    await game.tap("MaxPopup/Ok");
    await game.frames(1);
    assert.ok(!(await game.visible("MaxPopup")));
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["button"],
    );
  });

  test("a confirmed quit closes its popup as the game leaves", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    await game.frames(2);
    assert.ok(!(await game.visible("QuitPopup")));
    await game.untilLeft();
  });
});

describe("the popups, the link and the quick pick", () => {
  test("a second tap past the tenth pick keeps the maximum-picks popup up for 2 s from then", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    await game.step(1.5);
    await pick(game, 12);
    near(await game.timeUntil(async () => !(await game.visible("MaxPopup"))), 2);
  });

  test("a minute out of the host's focus loses the link, and its popup stays when the focus comes back", async (t) => {
    const game = await start(t);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(61);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(2);
    assert.ok(await game.visible("DisconnectPopup"));
  });

  test("the stake buttons, the clear and the rules each sound the button once", async (t) => {
    const game = await start(t);
    await pick(game, 5, 6);
    const heard = async (...taps) => {
      const before = game.sounds.length;
      await game.tapThrough(...taps);
      await game.step(0.3);
      return game.sounds.slice(before).map(({ clip }) => clip);
    };
    const plus = await heard("StakePlus");
    const minus = await heard("StakeMinus");
    const clear = await heard("Delete");
    const info = await heard("Info");
    assert.deepEqual(
      { plus, minus, clear, info },
      { plus: ["button"], minus: ["button"], clear: ["button"], info: ["button"] },
    );
  });

  test("a balance that only just covers the bet plays, down to 0.00", async (t) => {
    const game = await start(t, 0.5);
    await pick(game, 5, 6);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.5);
    assert.deepEqual(
      [game.server.requests.length, await game.visible("LowBalancePopup"), await game.balanceText()],
      [1, false, "0.00"],
    );
  });

  test("a reported size with a zero changes nothing, and an upright one turns the game -90 degrees 0.2 s later", async (t) => {
    const game = await start(t);
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "0,1920");
    await game.step(0.5);
    const zero = await turn();
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.15);
    const early = await turn();
    await game.step(0.5);
    assert.deepEqual([zero, early, await turn()], [0, 0, -90]);
  });

  test("until the init message comes the stake and the total bet read 5", async (t) => {
    const game = await launch(t, "KN_QUOB", {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 3000 }),
    });
    await game.step(1);
    assert.deepEqual([await game.text("Stake/Value"), await game.text("TotalBet/Value")], ["5", "5"]);
  });

  test("Random after a draw first takes the draw off the board, and picks as many numbers as were kept", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42, 17);
    game.server.force("all hits");
    await game.tap("Play");
    await game.until(() => game.visible("WinPopup"), { within: 10 });
    await game.tap("WinPopup/Skip");
    await game.until(() => game.tappable("Random"), { within: 5 });
    await game.tap("Random");
    await game.step(0.2);
    assert.deepEqual(
      [
        (await showing(game, "picked")).length,
        (await showing(game, "hit")).length,
        (await showing(game, "drawn")).length,
        await game.visible("HitMarker"),
        await game.text("Win/Value"),
      ],
      [3, 0, 0, false, "0.00"],
    );
  });
});

test("the quit question closed over a lost link leaves the backdrop behind the disconnection popup", async (t) => {
  const game = await start(t);
  game.server.drop();
  await game.frames(5);
  await game.back();
  await game.untilTappable("QuitPopup/No");
  await game.tap("QuitPopup/No");
  await game.step(1);
  assert.deepEqual(
    [await game.visible("QuitPopup"), await game.visible("DisconnectPopup"), await game.visible("Backdrop")],
    [false, true, true],
  );
});

describe("pays, controls and sounds at their edges", () => {
  const clipsSince = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

  test("ten picks show ten rows of pays at the stake, redrawn when the stake changes", async (t) => {
    const game = await start(t);
    await pick(game, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    const hits = [];
    for (let row = 0; row < 10; row++) hits.push(await game.text(`PayTable/Row${row}/Hits`));
    assert.deepEqual(hits, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]);
    assert.deepEqual(await payAmounts(game, 10), [
      "0.00",
      "0.00",
      "0.00",
      "1.00",
      "3.00",
      "9.00",
      "40.00",
      "200.00",
      "1000.00",
      "5000.00",
    ]);
    await game.tap("StakePlus");
    assert.deepEqual((await payAmounts(game, 10)).slice(8), ["2000.00", "10000.00"]);
  });

  test("an answer of 25 numbers reveals the first 20 alone", async (t) => {
    const game = await start(t);
    await pick(game, 71, 72);
    const drawn = [...Array(20).keys()].map((n) => n + 1).concat([71, 72, 73, 74, 75]);
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.drawn = drawn), times: 1 });
    await game.tap("Play");
    await game.rest();
    assert.deepEqual([await showing(game, "hit"), (await showing(game, "drawn")).length], [[], 20]);
  });

  test("an answer short of 20 numbers, or with numbers off the board, still ends its draw on the server's balance", async (t) => {
    for (const drawn of [[3, 42, 7], [0, 81, -3, 42, ...Array.from({ length: 16 }, (_, n) => n + 10)], []]) {
      const game = await start(t);
      await pick(game, 3, 42);
      game.server.fault("DRAW", { edit: (answer) => (answer.payload.drawn = drawn), times: 1 });
      await game.tap("Play");
      await game.until(() => game.tappable("Play"), { within: 15 });
      assert.ok(!(await game.visible("DisableScreen")), `${drawn}`);
      await game.checkBalance();
      await game.leave();
    }
  });

  test("a number picked while a draw's marks are on the board joins the picks of the next draw", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    await game.tap("Play");
    await game.rest();
    await pick(game, 7);
    assert.deepEqual(await showing(game, "picked"), [3, 7, 42]);
    await game.tap("Play");
    await game.step(0.1);
    assert.deepEqual(lastPicks(game), [3, 42, 7]);
    await game.rest();
    await game.checkBalance();
  });

  test("auto-play stopped during a draw lets it finish, then offers the reset, Play and the clear", async (t) => {
    const game = await start(t);
    await pick(game, 5, 6);
    for (let round = 0; round < 3; round++) game.server.force("no hit");
    await game.tap("AutoPlay");
    await game.until(() => game.server.requests.length === 1);
    await game.step(1);
    await game.tap("StopAutoPlay");
    await game.rest();
    assert.deepEqual(
      [
        game.server.requests.length,
        (await showing(game, "drawn")).length,
        await game.visible("Reset"),
        await game.tappable("Play"),
        await game.tappable("Delete"),
      ],
      [1, 20, true, true, true],
    );
  });

  test("the stake and the clear rest through the reveal, the reset shows with the win, and a clear writes 0.00", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("all hits");
    await game.tap("Play");
    await game.step(2);
    assert.deepEqual(
      [await game.tappable("StakePlus"), await game.tappable("Delete"), await game.tappable("Play")],
      [false, false, false],
    );
    await game.untilVisible("WinPopup");
    assert.ok(await game.visible("Reset"));
    await game.tap("WinPopup/Skip");
    await game.untilTappable("Delete");
    assert.notEqual(await game.text("Win/Value"), "0.00");
    await game.tap("Delete");
    assert.equal(await game.text("Win/Value"), "0.00");
  });

  test("the reset, the quit question and a pick past the tenth sound as their taps ask", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42, 17);
    game.server.force("no hit");
    await game.tap("Play");
    await game.rest();
    let from = game.sounds.length;
    await game.tap("Reset");
    await game.step(0.1);
    assert.deepEqual(clipsSince(game, from), ["button", "pick", "pick", "pick"], "the reset");

    from = game.sounds.length;
    await game.tap("Quit");
    await game.untilTappable("QuitPopup/No");
    await game.tap("QuitPopup/No");
    await game.step(0.5);
    assert.deepEqual(clipsSince(game, from), ["button", "button"], "the quit question");
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Backdrop")], [false, false]);

    await pick(game, 1, 2, 4, 5, 6, 7, 8);
    from = game.sounds.length;
    await pick(game, 9);
    assert.deepEqual([clipsSince(game, from), await game.visible("MaxPopup")], [["pick"], true], "the eleventh pick");
  });
});

test("a balance pushed before the init message is written, with no low-balance popup against the stake of 5", async (t) => {
  const game = await launch(t, "KN_QUOB", {
    ready: false,
    before: (server) => server.fault("game:init", { delay: 3000 }),
  });
  await game.step(1);
  game.server.syncBalance(0.1);
  await game.step(0.3);
  assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["0.10", false]);
});

test("Play refused for want of the stake leaves the last draw on the board", async (t) => {
  const game = await start(t);
  await pick(game, 3, 42);
  game.server.force("no hit");
  await game.tap("Play");
  await game.rest();
  game.server.syncBalance(0.1);
  await game.step(0.3);
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Play");
  await game.step(0.3);
  assert.deepEqual(
    [
      game.server.requests.length,
      (await showing(game, "drawn")).length + (await showing(game, "hit")).length,
      await game.visible("LowBalancePopup"),
    ],
    [1, 20, true],
  );
});

describe("a fourth look at the gumball board", () => {
  test("a number tapped again leaves the picks, and the rest keep the order they were picked in", async (t) => {
    const game = await start(t);
    await pick(game, 50, 7, 33, 7, 12);
    game.server.force("no hit");
    await game.tap("Play");
    await game.rest();
    assert.deepEqual(lastPicks(game), [50, 33, 12]);
  });

  test("a pong after three missed ones takes the reconnection popup away at the next ping", async (t) => {
    const game = await launch(t, "KN_QUOB", { before: (server) => server.fault("ping", { silence: true, times: 3 }) });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    const shown = game.server.clock.now();
    await game.untilHidden("ReconnectPopup", { within: 5 });
    near((game.server.clock.now() - shown) / 1000, 2, 0.2);
    await game.step(6);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
  });

  test("a socket error is logged and changes nothing, unless the session expired: that loses the link", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.socketError("Something else");
    await game.step(1);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("ReconnectPopup")], [false, false]);
    game.server.socketError("Session expired");
    await game.step(1);
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.ok(
      lines.some((text) => text.startsWith("[ERROR] Socket error: ") && text.includes("Something else")),
      `${lines}`,
    );
    assert.ok(lines.includes("Session expired detected"), `${lines}`);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("ReconnectPopup")], [true, false]);
    game.takeFaults();
  });

  test("an unreadable balance push changes nothing", async (t) => {
    const game = await start(t);
    const before = await game.balanceText();
    game.server.push("balance:sync", "{not a balance");
    await game.step(0.2);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], [before, false]);
  });

  test("the low-balance popup's button sounds and takes the backdrop with it", async (t) => {
    const game = await start(t);
    game.server.syncBalance(0.4);
    await game.untilVisible("LowBalancePopup");
    assert.ok(await game.visible("Backdrop"));
    const from = game.sounds.length;
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.2);
    assert.deepEqual(
      [
        await game.visible("LowBalancePopup"),
        await game.visible("Backdrop"),
        game.sounds.slice(from).map(({ clip }) => clip),
      ],
      [false, false, ["button"]],
    );
  });

  test("a stopped auto-play brings the auto button back in place of the stop", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    game.server.force("no hit");
    await game.tap("AutoPlay");
    await game.step(0.5);
    assert.deepEqual([await game.visible("AutoPlay"), await game.visible("StopAutoPlay")], [false, true]);
    await game.tap("StopAutoPlay");
    assert.deepEqual([await game.visible("AutoPlay"), await game.visible("StopAutoPlay")], [true, false]);
    await game.rest();
    assert.equal(game.server.requests.length, 1);
  });
});

test("Play sounds its button before the last draw comes off the board, and the draw's music after it", async (t) => {
  const game = await start(t);
  await pick(game, 3, 42);
  game.server.force("no hit");
  await game.tap("Play");
  await game.rest();
  const from = game.sounds.length;
  game.server.force("no hit");
  await game.tap("Play");
  await game.step(0.1);
  assert.deepEqual(
    game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "ball"),
    ["button", "button", "pick", "pick", "draw"],
  );
});

test("the effects switch used out of focus waits for the focus to come back, either way", async (t) => {
  const game = await start(t);
  const heard = async (number) => {
    await pick(game, number);
    await game.frames(1);
    return (await game.playing())
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "music");
  };
  game.focus(false);
  await game.step(0.1);
  await game.tap("Music");
  await game.step(0.1);
  game.focus(true);
  await game.step(0.1);
  assert.deepEqual(await heard(5), [], "switched off while away, silent on the return");
  game.focus(false);
  await game.step(0.1);
  await game.tap("CloseMusic");
  await game.step(0.1);
  assert.deepEqual(await heard(6), [], "switched on while away, still silent away");
  game.focus(true);
  await game.step(0.1);
  assert.ok((await heard(7)).length > 0, "heard on the return");
});

describe("a third look at the pay table", () => {
  test("a pay table without the row of the picks made shows no pays for them, and the draw still plays", async (t) => {
    const edit = (init) => (init.gameData.paytable = [[1], [1, 2]]);
    const game = await launch(t, "KN_QUOB", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit });
      },
    });
    await pick(game, 3, 42);
    assert.deepEqual(await payAmounts(game, 2), ["0.50", "1.00"]);
    await pick(game, 7);
    assert.deepEqual(await payAmounts(game, 3), ["", "", ""]);
    await game.tap("Play");
    await game.rest();
    await game.checkBalance();
  });

  test("the rules open over the backdrop, and their close sounds the button and takes both away", async (t) => {
    const game = await start(t);
    await game.tap("Info");
    assert.deepEqual([await game.visible("InfoScreen"), await game.visible("Backdrop")], [true, true]);
    const from = game.sounds.length;
    await game.tap("InfoScreen/Close");
    await game.frames(1);
    assert.deepEqual([await game.visible("InfoScreen"), await game.visible("Backdrop")], [false, false]);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["button"],
    );
  });

  test("a link dropped during the reveal lets the draw reveal all its balls and end on its balance, behind the popup", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    await game.tap("Play");
    await game.step(1);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    const revealed = async () => (await showing(game, "drawn")).length + (await showing(game, "hit")).length;
    await game.until(async () => (await revealed()) === 20, { within: 10 });
    await game.step(6);
    assert.equal(await game.balanceText(), game.server.balance.toFixed(2));
    game.takeFaults();
  });
});

test("details: a window of the interface's own shape is fitted half by its width and half by its height, in either orientation", async (t) => {
  const game = await start(t);
  const told = () => game.log.filter(({ text }) => /Match set to/.test(text)).map(({ text }) => text);
  for (const [width, height, match] of [
    [1000, 1000, "0"],
    [1920, 1080, "0.5"],
    [1000, 1000, "0"],
    [720, 1280, "0.5"],
    [1560, 720, "1"],
    [1280, 720, "0.5"],
  ]) {
    await game.resize(width, height);
    await game.step(0.5);
    assert.equal(told().at(-1), `[OrientationChange] Match set to: ${match}`, `${width} x ${height}`);
  }
});

test("a draw the server never answers keeps the board blocked until the lost link leads out", async (t) => {
  const game = await start(t);
  await pick(game, 7, 23);
  game.server.fault("DRAW", { silence: true });
  await game.tap("Play");
  await game.step(30);
  const open = [];
  for (const name of ["Board/Number50", "Board/Number7", "Play", "Random", "Reset", "StakePlus"])
    if (await game.tappable(name)) open.push(name);
  assert.deepEqual(open, []);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  game.takeFaults();
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

describe("the way out from a link given up while its socket stays open", () => {
  for (const { how, reach } of lossesKeepingTheSocket)
    test(`after ${how}, the exit's close of the socket is told as an intentional disconnect`, async (t) =>
      wayOutAfterLoss(await start(t), { reach, line: "Disconnect during intentional exit — popup suppressed" }));
});

describe("the way out from a link whose socket is already closed", () => {
  const lost = [
    {
      how: "a minute out of focus",
      reach: async (game) => {
        await game.member("UIManager", "OnFocusChanged", "0");
        await game.step(61);
        await game.member("UIManager", "OnFocusChanged", "1");
      },
    },
    { how: "the server's disconnect", reach: async (game) => game.server.disconnect() },
  ];
  for (const { how, reach } of lost)
    test(`after ${how}, no ping goes out and the exit tells of no intentional disconnect`, async (t) => {
      const game = await start(t);
      await reach(game);
      await game.untilVisible("DisconnectPopup", { within: 3 });
      const pings = game.server.received("ping").length;
      await game.step(5);
      assert.equal(game.server.received("ping").length, pings);
      const from = game.log.length;
      await game.tap("DisconnectPopup/Ok");
      await game.untilLeft();
      const lines = game.log.slice(from).map(({ text }) => text);
      assert.ok(!lines.some((text) => text.startsWith("Disconnect during intentional exit")), lines.join("\n"));
    });
});

describe("hand-offs, the back key and the presses of auto-play", () => {
  const connects = (game) =>
    game.server.record.filter(({ name }) => String(name).startsWith("connect ")).map(({ name }) => name);

  test("a hand-off of blanks for a namespace links to the root; one that does not read changes nothing", async (t) => {
    const game = await start(t);
    let before = connects(game).length;
    await game.member("SocketIOManager", "ReceiveAuthToken", "{not a record");
    await game.step(2);
    assert.deepEqual([connects(game).slice(before), await game.visible("DisconnectPopup")], [[], false]);
    before = connects(game).length;
    await game.handOffAgain({ nameSpace: "   " });
    await game.step(2);
    assert.deepEqual(connects(game).slice(before), ["connect /"]);
    game.takeFaults();
  });

  test("the back key opens and closes the quit popup without the button sound", async (t) => {
    const game = await start(t);
    await game.step(1);
    const from = game.sounds.length;
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    await game.step(1);
    await game.back();
    await game.untilHidden("QuitPopup", { within: 2 });
    await game.step(0.5);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      [],
    );
  });

  test("each draw of auto-play presses Play: its button sounds and its stars sparkle", async (t) => {
    const game = await start(t);
    await pick(game, 3, 42);
    for (let round = 0; round < 3; round++) game.server.force("no hit");
    const from = game.sounds.length;
    await game.tap("AutoPlay");
    await game.until(() => game.server.requests.length === 2, { every: 0 });
    const stars = await game.visible("Stars");
    await game.tap("StopAutoPlay");
    await game.rest();
    // The auto button, Play twice, the restore before the second draw, and the stop.
    const buttons = game.sounds.slice(from).filter(({ clip }) => clip === "button").length;
    assert.deepEqual([stars, buttons], [true, 5]);
  });
});

test("a pay table short of entries for the picks still labels a row for each count of hits", async (t) => {
  const edit = (init) => (init.gameData.paytable[2] = [0, 3]);
  const game = await launch(t, "KN_QUOB", { before: (server) => server.fault("game:init", { edit }) });
  await pick(game, 3, 42, 7);
  const rows = [];
  for (let row = 0; row < 4; row++)
    rows.push([await game.text(`PayTable/Row${row}/Hits`), await game.text(`PayTable/Row${row}/Amount`)]);
  assert.deepEqual(rows, [
    ["1", "0.00"],
    ["2", "1.50"],
    ["3", ""],
    ["", ""],
  ]);
});
