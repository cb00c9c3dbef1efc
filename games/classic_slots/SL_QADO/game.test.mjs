import {
  checkPagesOfDesignHeight,
  checkRulesOpenAtTop,
  checkSoundPanelClosesThrough,
  heardWhile,
  openAutoPlay,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { answerOverPushes, initWhileCashIsHeld, spinBelowAPushedBalance } from "../../../kit/slot_client/scenarios.mjs";
import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery, checkGlowWithinWindow } from "../../../kit/widgets/testing.mjs";
import { describe } from "node:test";
import { spinnerTurned } from "../../../kit/popups/scenarios.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip);
const stripOf = (game, reel) => game.node(`Reel${reel}/Strip`);

/** With 100 in the purse and a bet of 1. */
async function open(t) {
  const game = await launch(t, "SL_QADO", { before: (server) => (server.balance = 100) });
  for (let step = 0; step < 3; step++) await game.tap("BetPlus");
  return game;
}

async function spin(game, outcome, rig) {
  game.server.force(outcome, rig);
  await game.tap("Spin");
}

const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });
const chooseQuick = (game) => game.tapThrough("NormalSpeed", "TurboSpeed");

test("a spin takes the stake, and lands after the time of its speed, never before the result", async (t) => {
  const game = await launch(t, "SL_QADO", { before: (server) => (server.balance = 100) });
  const untilFirstReelHits = () => {
    const earlier = played(game, "stop").length;
    return game.timeUntil(() => played(game, "stop").length > earlier);
  };

  await spin(game, "line win");
  assert.equal(await game.text("Balance"), "BALANCE : 99.9");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } });
  const normal = await untilFirstReelHits();
  assert.ok(normal >= 3.7 && normal <= 4.25, `the first reel hit after ${normal} s`);
  assert.equal(
    JSON.stringify(game.server.requests.find(({ type }) => type === "SPIN")),
    '{"type":"SPIN","payload":{"betIndex":0,"isFreeSpin":false}}',
  );
  assert.equal(await game.text("Balance"), "BALANCE : 99.9");
  await untilLanded(game);
  assert.deepEqual([await game.text("Balance"), await game.text("Win")], ["BALANCE : 100.2", "0.3"]);

  const quickFall = 0.14;
  await spin(game, "loss");
  await game.step(0.2);
  await game.tap("Stop");
  assert.equal(await game.tappable("Stop"), false);
  near(await untilFirstReelHits(), 0.5 + quickFall);
  await game.rest();

  for (const [button, least] of Object.entries({ NormalSpeed: 2, TurboSpeed: 0.8 })) {
    await game.tap(button);
    await spin(game, "loss");
    near(await untilFirstReelHits(), least + quickFall);
    await game.rest();
  }
  game.server.fault("SPIN", { delay: 5000, times: 1 });
  await spin(game, "loss");
  near(await untilFirstReelHits(), 5 + quickFall);
  await game.rest();

  game.server.fault("SPIN", {
    edit: (answer) =>
      (answer.matrix = [
        [4, 7, 7],
        [9, 8, 8],
        [6, 7, 7],
      ]),
    times: 1,
  });
  await game.play("loss");
  assert.deepEqual([(await stripOf(game, 0)).position.y, (await stripOf(game, 1)).position.y], [0, 145]);
  const sprites = [4, 5].map(async (cell) => (await game.node(`Reel0/Cell${cell}`)).sprite);
  assert.deepEqual(await Promise.all(sprites), ["symbol/4", "symbol/6"]);

  const sent = await spinBelowAPushedBalance(game, 0.05);
  await game.tap("ErrorPopup/Ok");
  await game.untilTappable("Spin");
  assert.equal(game.server.requests.length, sent);
});

test("wins of 5, 10 and 20 bets open their popups, and 4.99 none", async (t) => {
  const game = await open(t);
  await chooseQuick(game);
  const winning = async (amount) => {
    const edit = ({ payload }) => (payload.winAmount = payload.grandTotalWin = amount);
    game.server.fault("SPIN", { edit, times: 1 });
    await spin(game, "line win");
    await untilLanded(game);
  };
  const isOpen = async () => (await game.node("WinTypePopup")).active;
  const amount = async () => (await game.node("WinTypePopup/Amount")).text;

  await winning(4.99);
  await game.step(0.5);
  assert.equal(await isOpen(), false);

  for (const [title, win] of Object.entries({ "big-win": 5, "mega-win": 10, "legendary-win": 20 })) {
    await winning(win);
    await game.press("Space");
    near(await game.timeUntil(isOpen), 0.3);
    assert.equal(await amount(), "0.00");
    near(await game.timeUntil(async () => (await amount()) === win.toFixed(2)), 0.4);
    assert.ok(await game.visible(`WinTypePopup/${title}`));
    near(await game.timeUntil(async () => !(await isOpen())), 0.5 + 0.25);
    await game.rest();
  }
  assert.equal(game.server.requests.length, 4, "the space key started a spin under a popup");

  await winning(1234.5);
  await game.until(isOpen, { every: 0 });
  await game.frames(2);
  await game.tap("WinTypePopup");
  await game.frames();
  assert.equal(await amount(), "1,234.50");
});

test("winning cells are covered, whatever the shape of their positions or the result's id", async (t) => {
  const game = await open(t);
  await chooseQuick(game);
  for (const shape of ["pairs", "lists", "indices", "texts"]
    .map((name) => `positions as ${name}`)
    .concat("id spinResult")) {
    await game.play(shape);
    const heights = (await game.nodes("WinBox")).map(({ position }) => Math.round(position.y) + 0);
    assert.deepEqual(heights, [0, 0, 0], shape);
  }
  game.server.fault("SPIN", { edit: (answer) => delete answer.player, times: 1 });
  await game.play("line win");
  await game.checkBalance();
  await game.play("loss");
  assert.equal(await game.visible("WinBox"), false);
});

test("a win without win lines shows no box and sounds no win line, and the round goes on", async (t) => {
  const game = await open(t);
  await chooseQuick(game);
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.lineWins = []), times: 1 });
  const from = game.sounds.length;
  await game.play("line win");
  assert.ok(!game.sounds.slice(from).some(({ clip }) => clip === "win"));
  assert.equal(await game.visible("WinBox"), false);
  await game.checkBalance();
});

test("after a respin the win boxes cover the respin's winning cells", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.respinLineWins[0].matchedPositions = [0, 1].map((col) => ({ row: 0, col }));
    },
    times: 1,
  });
  await spin(game, "respin with a small win");
  await game.untilVisible("RespinOverlay", { every: 0 });
  assert.equal(await game.visible("WinBox"), false, "the first answer wins nothing");
  await game.tap("RespinOverlay");
  await game.untilVisible("WinBox", { within: 10 });
  const boxes = await game.nodes("WinBox");
  const cells = await Promise.all([0, 1].map((reel) => game.node(`Reel${reel}/Cell4`)));
  assert.equal(boxes.length, 2);
  const centre = ({ box }) => [box.x + box.width / 2, box.y + box.height / 2];
  boxes.forEach((box, reel) => centre(box).forEach((at, axis) => near(at, centre(cells[reel])[axis], 20)));
  await game.rest();
});

test("a respin holds the centre reel, and starts on a tap or after 2 s, for nothing", async (t) => {
  const game = await open(t);
  const mark = game.sounds.length;
  await spin(game, "respin with a small win");
  await game.untilVisible("RespinOverlay", { every: 0 });
  assert.ok(
    game.sounds.slice(mark).some(({ clip }) => clip === "wild"),
    "the held wild is heard",
  );
  assert.equal(await game.tappable("BetPlus"), false);
  near(await game.timeUntil(() => game.visible("RespinReelsGlow/Glow")), 2);
  await game.step(1);
  assert.equal((await stripOf(game, 1)).position.y, 145);
  assert.notEqual((await stripOf(game, 0)).position.y, 0);
  await game.rest();
  const payline = [0, 1, 2].map(async (reel) => (await game.node(`Reel${reel}/Cell5`)).sprite);
  assert.deepEqual(await Promise.all(payline), ["symbol/6", "symbol/0", "symbol/7"]);
  assert.deepEqual([await game.shownBalance(), await game.text("Win")], [103, "4"]);

  for (const target of ["RespinOverlay", "Spin"]) {
    await spin(game, "respin");
    await game.untilVisible("RespinOverlay");
    await game.tap(target);
    assert.ok((await game.timeUntil(() => game.visible("RespinReelsGlow/Glow"))) < 0.05);
    await game.rest();
  }
  assert.equal(game.server.requests.length, 3);
  assert.equal(await game.shownBalance(), 101);
});

test("autoplay counts its rounds at their start, and ends with them, the button or the money", async (t) => {
  const game = await open(t);
  await chooseQuick(game);
  await openAutoPlay(game);
  assert.deepEqual(await game.texts("Choices"), ["10", "50", "100", "200", "500", "∞"]);
  assert.equal(game.server.requests.length, 0);
  await game.tap("Auto10");
  assert.equal(await game.text("Remaining"), "9");
  await game.rest();
  assert.equal(game.server.requests.length, 10);
  await game.checkBalance();

  // Stopped while its win shows, and then a spin from the keyboard: one more round, with its own result.
  game.server.force("line win");
  await startAutoPlay(game, "Endless");
  assert.equal(await game.text("Remaining"), "∞");
  await game.untilVisible("WinBox");
  await game.tap("AutoStop");
  assert.deepEqual([await game.visible("AutoStop"), await game.tappable("AutoStop")], [true, false]);
  game.server.force("loss");
  await game.press("Space");
  await game.rest();
  assert.equal(game.server.requests.length, 12);
  await game.checkBalance();

  game.server.syncBalance(2);
  for (const outcome of ["loss", "loss"]) game.server.force(outcome);
  await startAutoPlay(game, 50);
  await game.untilVisible("ErrorPopup");
  assert.equal(game.server.requests.length, 14);
});

test("a refused or unreadable result ends the round at once, on the symbols from before", async (t) => {
  const game = await open(t);
  const shortMatrix = { edit: (answer) => answer.matrix.pop() };
  const cases = [
    { fault: { refuse: "No." }, told: "Spin failed" },
    // The server may have played a spin whose answer could not be read: its stake stays off.
    {
      fault: { malformed: true },
      told: "The outcome of the spin could not be read. Please restart the game.",
      staked: 0.1,
    },
    // An answer read whose grid the game cannot use: the server booked the round, and its balance stands.
    { fault: shortMatrix, told: "Spin failed", booked: true },
  ];
  for (const { fault, told, staked = 0, booked = false } of cases) {
    await game.play("line win");
    const before = await game.shownBalance();
    game.server.fault("SPIN", { ...fault, times: 1 });
    await startAutoPlay(game, 10);
    await game.step(1);
    assert.equal(await game.text("ErrorPopup"), `Server Error ${told} Exit Game`);
    const balance = booked ? game.server.balance : before - staked;
    assert.ok(Math.abs((await game.shownBalance()) - balance) < 1e-6, told);
    assert.equal((await game.node("Reel0/Cell5")).sprite, "symbol/6");
    assert.equal((await stripOf(game, 2)).position.y, 145);
    const sent = game.server.requests.length;
    await game.step(6);
    assert.equal(game.server.requests.length, sent);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
    await game.enter();
  }

  game.server.fault("SPIN", { edit: (answer) => (answer.id = "BetHistory") });
  await game.tap("Spin");
  // Within the answer limit, after which no answer ends the round.
  await game.step(20);
  assert.ok(await game.visible("Stop"), "a result of another kind was taken for the answer");
  await game.leave();
});

test("the bet ladder wraps, the card follows it, and the levels outlive the game", async (t) => {
  const game = await open(t);
  await game.play("mega win");
  await game.tap("Reel1/Cell5");
  assert.equal(await game.text("SymbolInfoCard"), "X3   15");
  for (let step = 0; step < 4; step++) await game.tap("BetMinus");
  assert.deepEqual([await game.text("Bet/Value"), game.sounds.at(-1).clip], ["25", "max-bet"]);
  assert.equal(await game.text("SymbolInfoCard"), "X3   375");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 2);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text("Bet/Value"), game.sounds.at(-1).clip], ["0.1", "bet"]);

  await game.play("legendary win");
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  assert.deepEqual([await game.text("PortraitPanel/Bet"), await game.text("Win")], ["TOTAL PAY : 0.1", "WIN 2"]);
  await game.tap("Reel1/Cell5");
  assert.equal(await game.text("SymbolInfoCard"), "2X WILD\nSubstitutes all symbols\nMultiplies line win by 2X");
  assert.deepEqual(await game.overflows(), []);
  await game.tap("Reel1/Cell5");
  assert.equal(await game.visible("SymbolInfoCard"), false);

  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.leave();
  game.server.fault("game:init", { edit: ({ features }) => (features["mixedbars&sevens"].payout = 2.5) });
  await game.enter();
  assert.deepEqual(
    played(game, "music").map(({ volume }) => volume),
    [0.5, 1],
  );
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("ruleMixedBarsSevensText"), "BET  x  2.5");
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("an id beyond the symbols opens the card empty, for its 2 s", async (t) => {
  const game = await open(t);
  const matrix = [
    ["4", "5", "12"],
    ["5", "4", "8"],
    ["6", "7", "7"],
  ];
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix = matrix), times: 1 });
  await game.play("loss");
  await game.tap("Reel0/Cell5");
  assert.equal(await game.text("SymbolInfoCard"), "X3   5");
  await game.tap("Reel2/Cell4");
  assert.ok(await game.visible("SymbolInfoCard"), "the card closed");
  assert.equal(await game.text("SymbolInfoCard"), "");
  const middle = async (selector) => ((box) => box.x + box.width / 2)((await game.node(selector)).box);
  assert.ok((await middle("SymbolInfoCard")) < (await middle("Reel2/Cell4")), "the card stayed where it was");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 2);
});

test("the fire and the pepper stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await open(t));
});

test("the big-win popup's glow ends inside the window in every shape of window", async (t) => {
  const game = await open(t);
  const edit = ({ payload }) => (payload.winAmount = payload.grandTotalWin = 20);
  game.server.fault("SPIN", { edit, times: 1 });
  await spin(game, "line win");
  await game.untilVisible("WinTypePopup/Glow", { within: 20 });
  await checkGlowWithinWindow(game, "WinTypePopup/Glow");
});

test("a respin's win reaches the balance as the respin lands, and is never counted twice", async (t) => {
  const game = await open(t);
  for (const auto of [false, true]) {
    game.server.force("respin with a small win");
    if (auto) {
      game.server.force("loss");
      await startAutoPlay(game, 10);
    } else await game.tap("Spin");
    await game.untilVisible("RespinOverlay", { within: 20, every: 0 });
    // The server's balance holds both wins; the first landing shows it without the respin's.
    const server = game.server.balance;
    const respinWin = 4;
    assert.equal(await game.shownBalance(), server - respinWin);
    const shown = [];
    await game.until(
      async () => {
        shown.push(await game.shownBalance());
        return (await game.text("Win")) === "4";
      },
      { every: 0, within: 10 },
    );
    assert.equal(shown.at(-1), server);
    // In autoplay the respin's win stays on view, beside the balance that holds it once.
    for (let frame = 0; frame < 60 && game.server.balance === server; frame++) {
      shown.push(await game.shownBalance());
      await game.frames(1);
    }
    assert.ok(Math.max(...shown) <= server, `the balance showed ${Math.max(...shown)} over the server's ${server}`);
    if (auto) await game.tap("AutoStop");
    await game.rest();
    await game.checkBalance();
  }
});

test("an init while a respin waits already holds its win, which shows as the respin pays it and is not added again", async (t) => {
  const game = await open(t);
  game.server.force("respin with a small win");
  await startAutoPlay(game, 10);
  await game.untilVisible("RespinOverlay", { within: 20, every: 0 });
  await initWhileCashIsHeld(game, async () => {
    await game.until(async () => (await game.text("Win")) === "4", { within: 10 });
    await game.tap("AutoStop");
  });
});

test("a respin's big win opens its popup once, as the respin lands, and never over the landing before it", async (t) => {
  const game = await open(t);
  for (const auto of [false, true]) {
    game.server.force("respin with a big win");
    if (auto) {
      game.server.force("loss");
      await startAutoPlay(game, 10);
    } else await game.tap("Spin");
    // The first landing won nothing: the whole win is the respin's, and so is its popup.
    let openings = 0;
    let wasOpen = false;
    let hasRespun = false;
    await game.until(
      async () => {
        hasRespun ||= await game.visible("RespinReelsGlow/Glow");
        const isOpen = (await game.node("WinTypePopup")).active;
        if (isOpen && !wasOpen) openings++;
        if (isOpen) assert.ok(hasRespun, "the popup opened before the respin");
        wasOpen = isOpen;
        return openings > 0 && !isOpen;
      },
      { every: 0, within: 30 },
    );
    assert.equal(await game.text("Win"), "50");
    assert.equal((await game.node("WinTypePopup/Amount")).text, "50.00");
    for (let step = 0; step < 30; step++) {
      assert.equal((await game.node("WinTypePopup")).active, false, "the popup opened again");
      await game.step(0.1);
    }
    if (auto) await game.tap("AutoStop");
    await game.rest();
    await game.checkBalance();
  }
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_QADO", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

describe("the round's finer points", () => {
  test("the big win is measured on the grand total when there is one, and on the win when it is 0", async (t) => {
    const game = await open(t);
    await chooseQuick(game);
    for (const [winAmount, grandTotalWin, opens] of [
      [4, 6, true],
      [5, 0, true],
      [4.99, 0, false],
    ]) {
      const edit = ({ payload }) => Object.assign(payload, { winAmount, grandTotalWin });
      game.server.fault("SPIN", { edit, times: 1 });
      await spin(game, "line win");
      await untilLanded(game);
      await game.step(0.5);
      assert.equal((await game.node("WinTypePopup")).active, opens, `${winAmount}, ${grandTotalWin}`);
      await game.rest();
    }
  });

  test("the rules read the server's payouts in their shortest form, and the usual one for a payout of 0", async (t) => {
    const edit = ({ features }) => {
      features.AllRedSeven.payout = 12.5;
      features.GreenRedChilli.payout = 0;
    };
    const game = await launch(t, "SL_QADO", { before: (server) => server.fault("game:init", { edit }) });
    const pays = async (rule) => {
      const [{ children }] = await game.tree(rule, { inactive: true });
      return children.find(({ name }) => name === "Pays").text;
    };
    assert.deepEqual(
      [
        await pays("ruleAllRedSevenText"),
        await pays("ruleGreenRedChilliText"),
        await pays("ruleAllBlueSevenText"),
        await pays("ruleChilliMultiplierText"),
      ],
      ["BET  x  12.5", "BET  x  1000", "BET  x  15", "BET  x  MULTIPLIER"],
    );
  });

  test("a press on the spin button that leaves it spins nothing, also when it comes back before the release", async (t) => {
    const game = await open(t);
    const on = await game.aim("Spin");
    const off = { x: on.x, y: on.y - 400 };
    for (const path of [[off], [off, on]]) {
      await game.pointer("move", on);
      await game.pointer("down", on);
      for (const point of path) await game.pointer("move", point);
      await game.step(0.5);
      await game.pointer("up", path.at(-1));
      await game.step(1);
    }
    assert.equal(game.server.requests.length, 0);
    await game.tap("Spin");
    await game.step(0.5);
    assert.equal(game.server.requests.length, 1);
    await game.rest();
  });

  test("a win below zero reads 0 under good luck", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = -2), times: 1 });
    await spin(game, "loss");
    await game.rest();
    const [{ children }] = await game.tree("WinReadout/Won", { inactive: true });
    const amount = children.find(({ name }) => name === "Win").text;
    assert.deepEqual(
      [amount, await game.visible("WinReadout/Won"), await game.visible("GoodLuck")],
      ["0", false, true],
    );
  });

  test("upright, the stake reads after TOTAL PAY : and the win after WIN", async (t) => {
    const game = await open(t);
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = 0.25), times: 1 });
    await spin(game, "line win");
    await game.rest();
    assert.deepEqual([await game.text("Bet"), await game.text("Win")], ["TOTAL PAY : 1", "WIN 0.25"]);
  });
});

describe("details of the hold, the win popup's taps and autoplay", () => {
  test("a press let go at 2.9 s spins; one held 3 s opens autoplay at the mark, and its release at 5 s spins nothing", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    await game.hold("Spin", 2.9);
    await game.step(0.1);
    assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [1, false]);
    await game.rest();

    const at = await game.aim("Spin");
    await game.pointer("move", at);
    await game.pointer("down", at);
    near(await game.timeUntil(() => game.visible("AutoPlayPanel"), { every: 1 / 60 }), 3, 0.1);
    await game.step(2);
    await game.pointer("up", at);
    await game.step(0.5);
    assert.deepEqual([game.server.requests.length, await game.visible("AutoPlayPanel")], [1, true]);
  });

  test("a tap on the count shows its end at once and closes 0.5 s later; a second tap closes at once", async (t) => {
    const game = await open(t);
    await chooseQuick(game);
    const isOpen = async () => (await game.node("WinTypePopup")).active;
    const amount = async () => (await game.node("WinTypePopup/Amount")).text;
    for (const taps of [1, 2]) {
      game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = 12), times: 1 });
      await spin(game, "line win");
      await game.until(isOpen, { every: 0, within: 20 });
      await game.frames(2);
      await game.tap("WinTypePopup");
      assert.equal(await amount(), "12.00");
      if (taps === 2) {
        await game.step(0.1);
        await game.tap("WinTypePopup");
      }
      // The fade out takes 0.25 s.
      near(await game.timeUntil(async () => !(await isOpen())), taps === 1 ? 0.5 + 0.25 : 0.25);
      await game.rest();
    }
  });

  test("under autoplay the stop button stands locked while the win popup is up, and the count reaches 0 in the last round", async (t) => {
    const game = await open(t);
    await chooseQuick(game);
    let spins = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => ++spins === 2 && (payload.winAmount = payload.grandTotalWin = 6),
    });
    await startAutoPlay(game, 10);
    await game.until(async () => (await game.node("WinTypePopup")).active, { every: 0, within: 60 });
    assert.deepEqual([await game.visible("AutoStop"), await game.tappable("AutoStop")], [true, false]);
    await game.until(async () => !(await game.node("WinTypePopup")).active, { every: 0, within: 5 });
    assert.ok(await game.tappable("AutoStop"));
    await game.until(() => game.server.requests.length === 10, { within: 120 });
    assert.equal(await game.text("Remaining"), "0");
    await game.rest();
    assert.equal(game.server.requests.length, 10);
  });

  test("a stake of the whole balance spins, and the balance reads 0 until the reels land", async (t) => {
    const game = await open(t);
    game.server.syncBalance(1);
    await game.step(0.2);
    await spin(game, "loss");
    await game.step(0.5);
    assert.deepEqual([game.server.requests.length, await game.text("Balance")], [1, "BALANCE : 0"]);
    await untilLanded(game);
    await game.rest();
    assert.equal(await game.text("Balance"), "BALANCE : 0");
    assert.equal(await game.visible("ErrorPopup"), false);
  });
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_QADO", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

describe("details from the middle of the rules", () => {
  test("the spin button held while the settings stand open opens autoplay, and the settings vanish at once", async (t) => {
    const game = await open(t);
    await game.tap("SettingsOpen");
    await game.step(0.5);
    await game.hold("Spin", 3.02);
    await game.frames(1);
    assert.equal(await game.visible("SettingsPanel"), false);
    await game.step(0.4);
    assert.equal(await game.visible("AutoPlayPanel"), true);
    // A short press with the settings open spins, and the settings stay usable.
    await game.tap("Close");
    await game.tap("SettingsOpen");
    await game.step(0.5);
    game.server.force("loss");
    await game.tap("Spin");
    assert.equal(game.server.requests.length, 1);
    assert.equal(await game.visible("SettingsPanel"), true);
    await game.rest();
  });

  test("a money bag's cash is the grand total when the server gives none, and a win of 5 bets opens the popup on it", async (t) => {
    const game = await open(t);
    await chooseQuick(game);
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) =>
        Object.assign(payload, {
          winAmount: 2,
          grandTotalWin: 0,
          moneyBag: { triggered: true, result: { pickedIndex: 0, revealed: [], creditsAwarded: 50, winInCash: 5 } },
        }),
    });
    await spin(game, "line win");
    await untilLanded(game);
    await game.until(async () => (await game.node("WinTypePopup")).active, { within: 1 });
    await game.rest();
    assert.equal((await game.node("WinTypePopup/Amount")).text, "5.00");
  });

  test("in autoplay a win holds the next round for its presentation's first loop and 0.15 s, then 0.3 s at quick speed", async (t) => {
    const game = await open(t);
    await chooseQuick(game);
    const pauseAfter = async (outcome) => {
      game.server.force(outcome);
      game.server.force("loss");
      const before = game.server.requests.length;
      const stops = played(game, "stop").length;
      await startAutoPlay(game, 10);
      await game.until(() => played(game, "stop").length >= stops + 3, { every: 0 });
      const landed = game.time;
      await game.until(() => game.server.requests.length >= before + 2, { every: 0, within: 10 });
      const pause = game.time - landed;
      await game.tap("AutoStop");
      await game.rest();
      return pause;
    };
    const loss = await pauseAfter("loss");
    near((await pauseAfter("line win")) - loss, 1.2 + 0.15, 0.1);
  });
});

test("details: a hold of 3 s opens autoplay and its release spins nothing; a press that strays off the button spins nothing", async (t) => {
  const game = await open(t);
  const panelShown = async () => (await game.node("AutoPlayPanel")).active;
  const at = await game.aim("Spin");
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("down", at);
  near(await game.timeUntil(panelShown, { within: 4 }), 3, 0.05);
  await game.step(2);
  await game.pointer("up", at);
  await game.step(0.5);
  assert.equal(game.server.requests.length, 0);
  await game.tap("AutoPlayPanel/Close");
  await game.step(0.5);

  await game.pointer("down", at);
  await game.step(0.2);
  await game.pointer("move", { x: at.x + 400, y: at.y - 300 });
  await game.step(0.2);
  await game.pointer("move", at);
  await game.pointer("up", at);
  await game.step(0.3);
  assert.equal(game.server.requests.length, 0);
  await game.hold("Spin", 1);
  await game.frames(2);
  assert.equal(game.server.requests.length, 1);
  assert.equal(await panelShown(), false);
  await game.rest();
});

test("details: the back key over a lost link's notice puts the exit question in its place", async (t) => {
  const game = await launch(t, "SL_QADO", { road: "lobby" });
  game.server.drop();
  await game.step(1);
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.back();
  await game.step(0.5);
  assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("QuitPopup")], [false, true]);
});

describe("details of the stops and the popups over others", () => {
  test("reels land 0.125 s apart in turbo and 0.06 s after a stop, whose next press within 1 s is dropped", async (t) => {
    const game = await open(t);
    const stopGaps = async (act) => {
      const before = played(game, "stop").length;
      await act();
      const at = [];
      await game.until(
        () => {
          while (before + at.length < played(game, "stop").length) at.push(game.time);
          return at.length >= 3;
        },
        { every: 0, within: 10 },
      );
      return [at[1] - at[0], at[2] - at[1]];
    };
    await game.tap("NormalSpeed");
    game.server.force("loss");
    for (const gap of await stopGaps(() => game.tap("Spin"))) near(gap, 0.125, 0.02);
    await game.rest();

    game.server.force("loss");
    let pressed = 0;
    const afterStop = await stopGaps(async () => {
      await game.tap("Spin");
      await game.step(0.3);
      pressed = game.time;
      await game.tap("Stop");
    });
    for (const gap of afterStop) near(gap, 0.06, 0.02);
    await untilLanded(game);
    game.server.force("loss");
    await game.press("Space");
    const heard = played(game, "spin").length;
    await game.tap("Stop");
    assert.ok(game.time - pressed < 1);
    assert.equal(played(game, "spin").length, heard, "a stop within the cooldown was heard");
    const before = played(game, "stop").length;
    assert.ok((await game.timeUntil(() => played(game, "stop").length > before)) > 1.5, "it stopped the reels");
    await game.rest();
  });

  test("the reconnection popup stands over the exit question, its wheel turning clockwise once a second", async (t) => {
    const game = await launch(t, "SL_QADO");
    await game.back();
    await game.step(0.5);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 10 });
    assert.equal(await game.visible("QuitPopup"), true);
    near(await spinnerTurned(game), 90, 2);
  });

  test("the big-win popup's loop is heard while it stands and ends as it closes", async (t) => {
    const game = await open(t);
    await chooseQuick(game);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = 6), times: 1 });
    await spin(game, "line win");
    await game.until(async () => (await game.node("WinTypePopup")).active, { every: 0, within: 20 });
    const loops = async () => (await game.playing()).filter(({ loop, clip }) => loop && clip !== "music");
    assert.deepEqual(
      (await loops()).map(({ clip }) => clip),
      ["win-loop"],
    );
    await game.until(async () => !(await game.node("WinTypePopup")).active, { every: 0, within: 5 });
    assert.deepEqual(await loops(), []);
  });
});

test("a tap on a symbol plays a waiting respin, and a respin's big win opens its popup 0.3 s after it lands", async (t) => {
  const game = await open(t);
  await spin(game, "respin");
  await game.untilVisible("RespinOverlay");
  await game.tap("Reel0/Cell5");
  assert.ok((await game.timeUntil(() => game.visible("RespinReelsGlow/Glow"))) < 0.05);
  await game.rest();

  await spin(game, "respin with a big win");
  await game.untilVisible("RespinReelsGlow/Glow", { within: 10, every: 0 });
  await game.until(async () => !(await game.visible("RespinReelsGlow/Glow")), { every: 0, within: 10 });
  near(await game.timeUntil(async () => (await game.node("WinTypePopup")).active, { every: 0, within: 5 }), 0.3, 0.03);
  await game.rest();
  await game.checkBalance();
});

test("the card writes a pay in three decimals at most, and a symbol the init leaves out pays by the game's own table", async (t) => {
  const game = await launch(t, "SL_QADO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          const symbols = init.uiData.paylines.symbols;
          symbols.find(({ id }) => id === 4).payout = 3.3337;
          init.uiData.paylines.symbols = symbols.filter(({ id }) => id !== 5 && id !== 7);
        },
      });
    },
  });
  const matrix = [
    ["4", "5", "7"],
    ["5", "4", "1"],
    ["6", "7", "3"],
  ];
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix = matrix), times: 1 });
  await game.play("loss");
  const cards = {};
  for (const cell of ["Reel0/Cell4", "Reel0/Cell5", "Reel1/Cell6", "Reel2/Cell5"]) {
    await game.tap(cell);
    await game.frames(2);
    cards[cell] = await game.text("SymbolInfoCard");
  }
  assert.deepEqual(cards, {
    "Reel0/Cell4": "X3   0.333",
    "Reel0/Cell5": "X3   0.5",
    "Reel1/Cell6": "X3   2.5",
    "Reel2/Cell5": "3X WILD\nSubstitutes all symbols\nMultiplies line win by 3X",
  });
});

describe("a respin's own pace", () => {
  test("a respin turns the least time of its speed, a stop under it lands it quickly 0.5 s on, and the glow and overlay go as it lands", async (t) => {
    const game = await open(t);
    const reelStops = () => played(game, "stop").length;
    await spin(game, "respin");
    await game.untilVisible("RespinOverlay", { within: 10 });
    await game.tap("RespinOverlay");
    await game.untilVisible("RespinReelsGlow/Glow", { every: 0 });
    // As a spin's: the least 3.5 s, then the reel's turn to its stop and its landing.
    const before = reelStops();
    const first = await game.timeUntil(() => reelStops() > before, { every: 0 });
    assert.ok(first >= 3.7 && first <= 4.25, `the first reel hit after ${first} s`);
    await game.rest();
    assert.equal(await game.visible("RespinReelsGlow/Glow"), false);
    assert.equal(await game.visible("RespinOverlay"), false);

    await spin(game, "respin");
    await game.untilVisible("RespinOverlay", { within: 10 });
    await game.tap("RespinOverlay");
    await game.step(0.2);
    await game.tap("Stop");
    // Half a second on, then the quick landing's fall.
    const stopped = reelStops();
    near(await game.timeUntil(() => reelStops() > stopped, { every: 0 }), 0.5 + 0.14, 0.05);
    await game.rest();
    assert.equal(game.server.requests.length, 2, "a respin asks for nothing");
  });

  test("the settings opened again as they fade out fade in from where they stood, over 0.35 s, and stay", async (t) => {
    const game = await open(t);
    const alpha = async () => (await game.node("SettingsPanel")).alpha;
    await game.tap("SettingsOpen");
    await game.step(0.35);
    assert.equal(await alpha(), 1);
    await game.tap("SettingsClose");
    await game.step(0.15);
    const left = await alpha();
    assert.ok(left > 0.1 && left < 0.9, `${left} as it fades out`);
    await game.tap("SettingsOpen");
    near(await alpha(), left, 0.1);
    await game.step(0.35);
    assert.equal(await alpha(), 1);
    await game.step(0.5);
    assert.ok(await game.visible("SettingsPanel"), "the fade out that was cut short hid the panel");
  });
});

test("a big win's readout shows as the reels land, before its popup opens", async (t) => {
  const game = await open(t);
  const edit = ({ payload }) => (payload.winAmount = payload.grandTotalWin = 12.5);
  game.server.fault("SPIN", { edit, times: 1 });
  await spin(game, "line win");
  await untilLanded(game);
  await game.frames(1);
  assert.equal((await game.node("WinTypePopup")).active, false);
  assert.equal(await game.text("Win"), "12.5");
  await game.untilVisible("WinTypePopup");
});

describe("the space key under autoplay, and focus back while the window is still minimized", () => {
  test("the space key under autoplay neither spins nor stops it", async (t) => {
    const game = await open(t);
    for (let round = 0; round < 10; round++) game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.step(0.5);
    const asked = game.server.requests.length;
    await game.press("Space");
    await game.step(0.2);
    assert.equal(game.server.requests.length, asked);
    assert.deepEqual(await game.texts("AutoStop"), ["9", "STOP"]);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("focus back while the window is still minimized is no return: a minute away still closes the link", async (t) => {
    const game = await open(t);
    await game.minimize(true);
    await game.step(0.3);
    await game.focus(false);
    await game.step(0.3);
    await game.focus(true);
    await game.step(58);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), true);
    assert.ok(game.log.filter(({ text }) => text === "[UIManager] Focus changed: 0 (focused: false)").length >= 3);
  });
});

describe("a ladder of one bet, the card moved and closed, a respin hurried as it lands, and a result written with a blank", () => {
  test("a ladder of one bet stays on it with the top bet's sound both ways, and the rules open at their top again", async (t) => {
    const game = await launch(t, "SL_QADO", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.gameData.bets = [1]) });
      },
    });
    for (const button of ["BetPlus", "BetMinus"]) {
      assert.deepEqual(await heardWhile(game, () => game.tap(button)), ["max-bet"]);
      assert.equal(await game.text("Bet/Value"), "1");
    }
    await checkRulesOpenAtTop(game);
  });

  test("a card tapped on another reel moves there for a whole 2 s again, and a spin closes it at once", async (t) => {
    const game = await open(t);
    await game.tap("Reel0/Cell5");
    await game.step(1.5);
    const right = (await game.node("SymbolInfoCard")).box.x;
    await game.tap("Reel2/Cell5");
    assert.ok((await game.node("SymbolInfoCard")).box.x > right, "the card stays where it stood");
    await game.step(1.9);
    assert.equal(await game.visible("SymbolInfoCard"), true);
    await game.step(0.2);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.tap("Reel1/Cell5");
    await spin(game, "loss");
    await game.frames(1);
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.rest();
  });

  test("quick speed chosen as a respin lands leaves the reels on the respin's symbols", async (t) => {
    const game = await open(t);
    await spin(game, "respin with a small win");
    await game.untilVisible("RespinOverlay", { every: 0, within: 10 });
    await game.tap("RespinOverlay");
    const mark = game.sounds.length;
    await game.until(() => game.sounds.slice(mark).some(({ clip }) => clip === "stop"), { within: 10, every: 0 });
    await chooseQuick(game);
    await game.rest();
    const payline = [0, 1, 2].map(async (reel) => (await game.node(`Reel${reel}/Cell5`)).sprite);
    assert.deepEqual(await Promise.all(payline), ["symbol/6", "symbol/0", "symbol/7"]);
    assert.deepEqual([await game.shownBalance(), await game.text("Win")], [103, "4"]);
  });

  test("a result whose id has a blank after its colon is passed over unlogged, and the reels turn on", async (t) => {
    const game = await open(t);
    const answer = (id) =>
      `{${id}, "success": true, "matrix": [["4","5","6"],["4","4","4"],["6","5","4"]], ` +
      `"payload": {"winAmount": 0, "grandTotalWin": 0, "lineWins": [], "respinTriggered": false}, "player": {"balance": 99}}`;
    game.server.fault("SPIN", { body: answer('"id": "ResultData"'), times: 1 });
    await game.tap("Spin");
    await game.step(8);
    assert.equal(await game.visible("Stop"), true);
    assert.equal(
      game.log.some(({ text }) => text.startsWith("[SocketIO] Result")),
      false,
    );
  });
});

test("an upright or square window stands the game upright for a phone's code in any case, and turns the wide layout for a desktop's", async (t) => {
  const game = await launch(t, "SL_QADO");
  await game.resize(...PORTRAIT);
  const turn = async (code) => {
    await game.member("OrientationChange", "DeviceCheck", code);
    await game.step(1);
    return [(await game.node("Stage")).rotation, await game.visible("PortraitPanel")];
  };
  for (const [code, rotation, upright] of [
    ["MB", 0, true],
    ["Desktop-MB", -90, false],
    ["iPhone", 0, true],
    ["pc", -90, false],
    ["Tablet MOBILE", 0, true],
  ])
    assert.deepEqual(await turn(code), [rotation, upright], code);
  // A square window is not a wide one.
  await game.resize(1000, 1000);
  assert.deepEqual(await turn("MB"), [0, true], "square, MB");
  assert.deepEqual(await turn("pc"), [-90, false], "square, pc");
});

test("a size from the platform may carry blanks around its numbers and a plus sign; one that does not read is warned of", async (t) => {
  const game = await launch(t, "SL_QADO");
  for (const [text, warned] of [
    [" 1080 , 2340 ", false],
    ["+1080,+2340", false],
    ["10 80,2340", true],
    ["-1080,2340", true],
    ["1080,2340,1", true],
  ]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.5);
    const warnings = game.log.slice(from).filter(({ level }) => level === "warning");
    assert.deepEqual(
      warnings.map(({ text }) => text),
      warned ? ["[OrientationChange] Invalid format received in SwitchDisplay"] : [],
      text,
    );
  }
  game.takeFaults();
});

test("the wild chilli is heard once for each reel whose result holds it, as that reel's stop begins", async (t) => {
  const game = await open(t);
  const mark = game.sounds.length;
  await spin(game, { line: [1, 6, 1] });
  await game.rest({ within: 20 });
  const heard = game.sounds.slice(mark).filter(({ clip }) => clip === "wild" || clip === "stop");
  const columns = await Promise.all(
    [0, 1, 2].map((reel) =>
      Promise.all([4, 5, 6].map(async (cell) => (await game.node(`Reel${reel}/Cell${cell}`)).sprite)),
    ),
  );
  const withWild = columns.flatMap((column, reel) => (column.includes("symbol/1") ? [reel] : []));
  const wilds = heard.filter(({ clip }) => clip === "wild");
  assert.equal(wilds.length, withWild.length);
  // Each reel's stop begins 0.25 s after the one before it, and its wild comes before it touches down.
  const first = wilds[0].time;
  withWild.forEach((reel, index) => near(wilds[index].time - first, (reel - withWild[0]) * 0.25, 0.02));
  const stops = heard.filter(({ clip }) => clip === "stop");
  assert.ok(stops[withWild[0]].time > wilds[0].time);
});

test("a press that slides off the spin button is given up: no autoplay at 3 s, and a release back over it spins nothing", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  const at = await game.aim("Spin");
  await game.pointer("move", at);
  await game.pointer("down", at);
  await game.step(0.5);
  await game.pointer("move", { x: at.x, y: at.y - 300 });
  await game.step(3);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.pointer("move", at);
  await game.step(0.2);
  await game.pointer("up", at);
  await game.step(0.5);
  assert.deepEqual(game.server.requests, []);
  // The same press kept over the button spins.
  await game.hold("Spin", 0.7);
  await game.step(0.1);
  assert.equal(game.server.requests.length, 1);
  await game.rest();
});

test("details: the disconnection notice takes the reconnection popup's place at once, with no close of its own", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=2 / 5", { within: 10 });
  await game.step(0.5);
  game.server.drop();
  await game.until(() => game.visible("DisconnectPopup"), { within: 2, every: 0 });
  assert.equal(await game.visible("ReconnectPopup"), false, "the reconnection popup went with no close");
  assert.equal(await game.visible("DisconnectPopup/text=Please restart the game."), true);
});

test("details: a warning's Exit Game leaves the game 0.3 s after the press, as its popup has closed", async (t) => {
  const game = await open(t);
  game.server.anotherDevice();
  await game.untilTappable("ErrorPopup/text=Exit Game", { within: 2 });
  const linkOpen = () => game.server.world.host.sessions.size > 0;
  await game.tap("ErrorPopup/text=Exit Game");
  near(await game.timeUntil(() => !linkOpen(), { within: 2, every: 0 }), 0.3, 0.04);
  await game.untilLeft();
});

test("details: a result that comes after the link was given up is held: the reels turn on and the balance stays", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  game.server.fault("SPIN", { delay: 15000 });
  await game.tap("Spin");
  await game.untilVisible("DisconnectPopup", { within: 15 });
  const balance = await game.text("Balance");
  const sent = game.server.requests.length;
  await game.step(5);
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.equal(await game.text("Balance"), balance);
  assert.ok(
    (await game.playing()).some(({ clip }) => clip === "spin-loop"),
    "the reels turn on",
  );
  assert.equal(game.server.requests.length, sent);
});

test("details: the effects slid to nothing silence the reels' loop under way, and the music plays on", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { silence: true });
  await game.tap("Spin");
  await game.step(0.5);
  const level = async (clip) => (await game.playing()).find((playing) => playing.clip === clip)?.volume;
  assert.equal(await level("spin-loop"), 1);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Effects", { x: -400 });
  await game.frames(1);
  assert.equal((await level("spin-loop")) ?? 0, 0);
  assert.equal(await level("music"), 0.5);
});

test("the lost link's notice and the exit question, confirmed, each lead out of the game", async (t) => {
  const game = await open(t);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  await game.enter();
  await game.step(1);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("in autoplay a win's framed symbol goes after its one loop, and its rigged symbols stay over their cells until the next spin", async (t) => {
  const game = await open(t);
  // Sevens on the outer reels play rigs, the bar between them frames.
  game.server.force("line win", { line: [7, 6, 7] });
  await startAutoPlay(game, 10);
  await game.untilVisible("WinBox", { every: 0 });
  const shown = async () => (await game.nodes("WinBox/Rig")).map(({ animation }) => animation ?? "frames");
  assert.deepEqual(await shown(), ["win", "frames", "win"]);
  await game.step(1.25);
  assert.deepEqual(await shown(), ["win", "win"]);
  assert.equal(game.server.requests.length, 1);
  await game.until(() => game.server.requests.length === 2, { within: 3 });
  await game.frames(1);
  assert.deepEqual(await shown(), []);
  await game.tap("AutoStop");
  await game.rest();
});

test("a press on the spin button that leaves it spins nothing, also when it comes back over the button to be released", async (t) => {
  const game = await open(t);
  const at = await game.aim("Spin");
  const away = { x: at.x, y: at.y - 300 };
  for (const path of [[away], [away, at]]) {
    await game.pointer("move", at);
    await game.pointer("down", at);
    await game.step(0.3);
    for (const point of path) {
      await game.pointer("move", point);
      await game.step(0.2);
    }
    await game.pointer("up", path.at(-1));
    await game.step(0.5);
    assert.equal(game.server.requests.length, 0, JSON.stringify(path));
  }
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 1, { within: 1 });
  await game.rest();
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_QADO");
  await checkPagesOfDesignHeight(game);
});

test("details: at rest a cell above the window's middle leans back, one below leans forward, by up to 26 degrees", async (t) => {
  const game = await open(t);
  const tilt = async (index) => (await game.node(`Reel1/Cell${index}`)).tilt;
  // Cells 4 and 5 stand in the window, either side of its middle; 3 and 6 lie beyond its edges.
  const [above, upper, lower, below] = await Promise.all([3, 4, 5, 6].map(tilt));
  assert.deepEqual(
    [above, below],
    [
      { x: -26, y: 0 },
      { x: 26, y: 0 },
    ],
  );
  assert.ok(upper.x < 0 && upper.x > -26, `the upper cell leans ${upper.x}`);
  near(lower.x, -upper.x, 1e-4);
});

test("a blank shows nothing: a reel of a blank middle rests on the gap with its cells around it empty", async (t) => {
  const game = await launch(t, "SL_QADO", { before: (server) => (server.balance = 100) });
  game.server.fault("SPIN", {
    edit: (answer) =>
      (answer.matrix = [
        [4, 7, 7],
        [9, 8, 8],
        [6, 7, 7],
      ]),
    times: 1,
  });
  await game.play("loss");
  const cell = async (index) => {
    const { visible, sprite, color } = await game.node(`Reel0/Cell${index}`);
    return visible === false || !sprite || color?.slice(7, 9) === "00" ? "empty" : sprite;
  };
  assert.deepEqual(await Promise.all([3, 4, 5, 6, 7].map(cell)), ["empty", "symbol/4", "symbol/6", "empty", "empty"]);
});

test("free games in an answer start nothing in this game, and the next spin asks with isFreeSpin false", async (t) => {
  const game = await launch(t, "SL_QADO", { before: (server) => (server.balance = 100) });
  game.server.fault("SPIN", {
    edit: ({ payload }) => (payload.freeGames = { triggered: true, totalAwarded: 2, played: 0, totalFreeGamesWin: 0 }),
    times: 1,
  });
  await game.play("loss");
  await game.step(2);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN");
  assert.equal(spins().length, 1, "no free game was asked for by itself");
  await game.play("loss");
  assert.deepEqual(
    spins().map(({ payload }) => payload.isFreeSpin),
    [false, false],
  );
});

test("details: the game tells it is entered at its first init only, and the launcher goes on at once", async (t) => {
  const game = await open(t);
  const at = (text) => game.log.find((line) => line.text.includes(text))?.time;
  assert.ok(at("Sending DeviceCheck('MB')") - at("Init received") < 0.1);
  assert.equal(game.entered.length, 1);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, 1, "a later init is no new entry");
});

test("second look: the card of a symbol on the two left reels takes the right-hand face, on the third reel the left-hand one", async (t) => {
  const game = await open(t);
  const middle = ({ box }) => box.x + box.width / 2;
  for (const [reel, opensRight] of [
    [0, true],
    [1, true],
    [2, false],
  ]) {
    await game.tap(`Reel${reel}/Cell5`);
    await game.frames(1);
    const [cell, card, pointer] = await Promise.all(
      [`Reel${reel}/Cell5`, "SymbolInfoCard", "SymbolInfoCard/Pointer"].map((target) => game.node(target)),
    );
    assert.equal(middle(card) > middle(cell), opensRight, `reel ${reel}: the card's side`);
    assert.equal(middle(pointer) < middle(card), opensRight, `reel ${reel}: the pointer's side`);
    await game.tap(`Reel${reel}/Cell5`);
    await game.frames(1);
  }
});

test("details: the reels start from the left 0.08 s apart; under a respin the held centre stays and the right reel starts 0.16 s after the left", async (t) => {
  const game = await open(t);
  /** When each reel's strip first leaves where it stood, from the moment `go` is called. */
  const starts = async (go) => {
    const rest = await Promise.all([0, 1, 2].map(async (reel) => (await stripOf(game, reel)).position.y));
    await go();
    const from = game.time;
    const started = [];
    for (let frame = 0; frame < 40; frame++, await game.frames(1))
      for (const reel of [0, 1, 2])
        if (started[reel] === undefined && (await stripOf(game, reel)).position.y !== rest[reel])
          started[reel] = game.time - from;
    return started;
  };
  game.server.force("loss");
  const plain = await starts(() => game.tap("Spin"));
  near(plain[1] - plain[0], 0.08, 1 / 60 + 0.005);
  near(plain[2] - plain[0], 0.16, 1 / 60 + 0.005);
  await game.rest();
  await spin(game, "respin");
  await game.untilVisible("RespinOverlay");
  const held = await starts(() => game.tap("RespinOverlay"));
  assert.equal(held[1], undefined, "the held centre never moves");
  near(held[2] - held[0], 0.16, 1 / 60 + 0.005);
  await game.rest();
});

test("details: a first answer that wins a line and holds a respin keeps its band of the line out under the centre reel's glow", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = [{ lineId: 0, symbolId: "6", positions: [3, 4, 5], payout: 1 }];
      payload.winAmount = 1;
    },
    times: 1,
  });
  await spin(game, "respin");
  await game.untilVisible("MiddleReelGlow", { every: 0, within: 15 });
  assert.equal(await game.visible("WinLine"), false);
  for (let frame = 0; frame < 30; frame++, await game.frames(1)) assert.equal(await game.visible("WinLine"), false);
});

test("details: a winning symbol without a rig is warned of in play by hand, and not in autoplay's single loop", async (t) => {
  const game = await open(t);
  const warned = (from) =>
    game.log.slice(from).filter(({ text }) => text.startsWith("[SlotView] No Skeletal Data found for symbol ID: "));
  let from = game.log.length;
  game.server.force("line win");
  game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.until(() => game.server.requests.length >= 2, { every: 0, within: 15 });
  await game.tap("AutoStop");
  await game.rest();
  assert.deepEqual(warned(from), []);

  from = game.log.length;
  await game.play("line win");
  assert.deepEqual(
    warned(from).map(({ text }) => text),
    [6, 5, 4].map((id, reel) => `[SlotView] No Skeletal Data found for symbol ID: ${id} on Col: ${reel}, Row: 1`),
  );
});

test("details: a speed chosen while the reels turn moves their least time; a blank named in a win line gets no box", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  const start = game.time;
  await game.step(1);
  await game.tap("NormalSpeed");
  await game.until(() => played(game, "stop").length > 0, { every: 0 });
  near(game.time - start, 2 + 0.14, 0.1);
  await game.rest();

  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.winAmount = payload.grandTotalWin = 0.5;
      const matchedPositions = [0, 1, 2].map((col) => ({ row: 1, col }));
      payload.lineWins = [{ lineIndex: 0, symbolId: "7", matchedPositions, totalWin: 0.5 }];
    },
    times: 1,
  });
  await spin(game, "blank middle");
  await untilLanded(game);
  const boxes = (await game.nodes("WinBox")).filter(({ active }) => active);
  const centre = await game.node("Reel1/Cell5");
  assert.equal(boxes.length, 1);
  near(boxes[0].box.y + boxes[0].box.height / 2, centre.box.y + centre.box.height / 2, 20);
  await game.rest();
});

test("details: the win popup shows its own tier's title alone, also after a popup of another tier", async (t) => {
  const game = await open(t);
  await chooseQuick(game);
  const titles = ["big-win", "mega-win", "legendary-win"];
  const shown = [];
  for (const win of [20, 5, 10]) {
    const edit = ({ payload }) => (payload.winAmount = payload.grandTotalWin = win);
    game.server.fault("SPIN", { edit, times: 1 });
    await spin(game, "line win");
    await game.until(async () => (await game.node("WinTypePopup")).active, { every: 0, within: 20 });
    await game.step(0.2);
    shown.push(await Promise.all(titles.map((title) => game.visible(`WinTypePopup/${title}`))));
    await game.rest();
  }
  assert.deepEqual(shown, [
    [false, false, true],
    [true, false, false],
    [false, true, false],
  ]);
});

test("details: a card stands 10 nearer the payline for a symbol above or below it; on a gap, the symbol under it opens none", async (t) => {
  const game = await open(t);
  // Design units: the stage spans the design's 1080 high.
  const unit = (await game.node("OC/Stage")).box.height / 1080;
  const tapped = async (cell) => {
    await game.tap(`Reel0/Cell${cell}`);
    await game.frames(1);
    const [symbol, card] = await Promise.all([`Reel0/Cell${cell}`, "SymbolInfoCard"].map((name) => game.node(name)));
    const shown = await game.visible("SymbolInfoCard");
    await game.step(2.1);
    const middle = ({ box }) => box.y + box.height / 2;
    return shown ? Math.round((middle(card) - middle(symbol)) / unit) : "none";
  };
  await game.play("line win");
  assert.deepEqual([await tapped(4), await tapped(5), await tapped(6)], [10, 0, -10]);
  await game.play("blank middle");
  assert.deepEqual([await tapped(4), await tapped(5)], [0, "none"]);
});

test("details: on a phone the scaler fits a broad window's height and a narrow one's width; the window's size outlasts the platform's", async (t) => {
  const game = await launch(t, "SL_QADO");
  await game.member("OrientationChange", "DeviceCheck", "MB");
  const frameWidth = async (size) => {
    await game.resize(...size);
    await game.step(1);
    return (await game.node("Frame")).box.width;
  };
  const design = await frameWidth([1080, 1920]);
  near((await frameWidth([1536, 2048])) / design, 2048 / 1920, 0.005);
  near((await frameWidth([1080, 2340])) / design, 1, 0.005);

  await game.resize(1920, 1080);
  await game.step(1);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1);
  assert.equal(await game.visible("PortraitPanel"), false, "the platform's upright size outlasted the wide window");
});

test("details: the settings put the autoplay panel away at once; autoplay chosen short of the stake only says so", async (t) => {
  const game = await open(t);
  await openAutoPlay(game);
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoPlayPanel"), await game.visible("SettingsPanel")], [false, true]);
  await game.tap("SettingsClose");
  await game.step(0.5);

  game.server.syncBalance(0.5);
  await game.step(0.2);
  await startAutoPlay(game, 10);
  await game.untilVisible("ErrorPopup");
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  await game.tap("ErrorPopup/Ok");
  await game.step(0.5);
  assert.equal(game.server.requests.length, 0);
  assert.deepEqual(await Promise.all(["ErrorPopup", "AutoPlayPanel", "AutoStop"].map((name) => game.visible(name))), [
    false,
    false,
    false,
  ]);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: the space key plays a waiting respin at once, and stops turning reels without the stop button's sound", async (t) => {
  const game = await open(t);
  await spin(game, "respin");
  await game.untilVisible("RespinOverlay", { every: 0 });
  const balance = await game.text("Balance");
  const rest = (await stripOf(game, 0)).position.y;
  await game.press("Space");
  await game.step(0.2);
  assert.notEqual((await stripOf(game, 0)).position.y, rest, "the respin waited for its timer");
  assert.deepEqual([game.server.requests.length, await game.text("Balance")], [1, balance]);
  await game.rest();

  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  const heard = played(game, "spin").length;
  const landed = played(game, "stop").length;
  await game.press("Space");
  near(await game.timeUntil(() => played(game, "stop").length > landed), 0.5 + 0.14);
  assert.equal(played(game, "spin").length, heard);
  await game.rest();
});

test("details: under a respin the right reel's stop begins 0.5 s after the left's, as its place gives", async (t) => {
  const game = await open(t);
  // A wild on the row above the line of both turning reels sounds as each of their stops begins.
  const edit = ({ payload }) => (payload.respinMatrix[0][0] = payload.respinMatrix[0][2] = "1");
  game.server.fault("SPIN", { edit, times: 1 });
  await spin(game, "respin");
  await game.untilVisible("RespinOverlay", { every: 0 });
  const before = played(game, "wild").length;
  await game.tap("RespinOverlay");
  await game.until(() => played(game, "wild").length >= before + 2, { every: 0, within: 10 });
  const [left, right] = played(game, "wild").slice(before);
  near(right.time - left.time, 0.5, 0.02);
  await game.rest();
});

test("the back key opens the exit question, closes it, and opens it again, never leaving", async (t) => {
  const game = await open(t);
  await game.step(1);
  const seen = [];
  for (let press = 0; press < 3; press++) {
    await game.back();
    await game.step(0.8);
    seen.push(await game.visible("QuitPopup"));
  }
  assert.deepEqual(seen, [true, false, true]);
  assert.ok(await game.isInGame());
});

test("details: under autoplay a win's rig stands frozen over its cell after the loop, while a symbol of frames gives its cell back", async (t) => {
  const game = await open(t);
  const edit = ({ payload }) =>
    Object.assign(payload, {
      winAmount: 0.2,
      grandTotalWin: 0.2,
      lineWins: [{ lineId: 0, symbolId: "7", positions: [3, 4], payout: 0.2 }],
    });
  game.server.fault("SPIN", { edit, times: 1 });
  game.server.force({ line: [6, 7, 9] });
  game.server.force("loss");
  const wins = played(game, "win").length;
  await startAutoPlay(game, 10);
  await game.until(() => played(game, "win").length > wins, { every: 0, within: 10 });
  const boxes = async () => (await game.nodes("WinBoxes/WinBox")).filter((box) => box.active).length;
  await game.step(0.6);
  assert.equal(await boxes(), 2, "both symbols play in their boxes");
  await game.step(0.65);
  assert.equal(await boxes(), 1, "the rig's box alone stays");
  assert.equal((await game.node("Reel0/Cell5")).alpha, 1, "the cell of frames shows again");
});
