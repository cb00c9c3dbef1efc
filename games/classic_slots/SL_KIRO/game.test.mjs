import {
  checkBoardBetweenJackpotsAndWin,
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  checkUnloggedLosses,
  heardWhile,
  openAutoPlay,
  spinRequestLines,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  pressJackpotPlates,
  turnsAgainAfterARefusedRound,
} from "../../../kit/slot_client/scenarios.mjs";
import { describe } from "node:test";
import { checkRefusalStandsOnLastBoard } from "../../../kit/reels/testing.mjs";
import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkGlowWithinWindow, checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { checkSoundLevelsKept, pageSounds } from "../../../kit/classic_slot/player.mjs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const cell = (game, reel, image) => game.node(`Reel${reel}/Cell${image}`);

async function open(t, balance = 10) {
  return launch(t, "SL_KIRO", { before: (server) => (server.balance = balance) });
}

/** The columns, each from the top, sent as the server's rows. */
const columns =
  (...reels) =>
  (answer) =>
    (answer.matrix = reels[0].map((_, row) => reels.map((reel) => String(reel[row]))));

test("a jackpot plate asks for its pool, in its own words, at most once a second, whichever plate", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  assert.deepEqual(
    (await pressJackpotPlates(game)).map(({ payload }) => payload.tier),
    ["grand", "minor"],
  );
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[SocketIO] Jackpot Open request: "))
      .map(({ text }) => text.slice(33)),
    ['{"type":"JACKPOT_OPEN","payload":{"tier":"grand"}}', '{"type":"JACKPOT_OPEN","payload":{"tier":"minor"}}'],
  );
});

test("the pig pays anywhere, as a line of its own that animates its cells and adds to the total", async (t) => {
  const game = await open(t);
  game.server.force("scatter");
  game.server.fault("SPIN", {
    edit: (answer) => {
      columns([0, 7, 7], [7, 5, 7], [7, 4, 0])(answer);
      Object.assign(answer.payload.features.scatter, {
        triggered: true,
        positions: [
          [0, 0],
          [2, 2],
        ],
        award: 3,
      });
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  // Every reel rests on its three ids, the blank showing the drum's face.
  assert.deepEqual(await Promise.all([6, 7, 8].map(async (image) => (await cell(game, 1, image)).sprite)), [
    "",
    "symbol/5",
    "",
  ]);
  const boxes = (await game.nodes("WinBox")).filter(({ visible }) => visible);
  assert.deepEqual(
    boxes.map(({ position }) => [position.x, position.y]),
    [
      [-352, 250],
      [352, -250],
    ],
  );
  assert.equal((await game.node("TotalWin/Amount")).text, "3");
});

test("a win on a symbol without frames swells a still copy, in autoplay too, which goes on", async (t) => {
  const game = await open(t, 100);
  await game.play("frameless win");
  const still = (await game.nodes("WinBox/Still")).filter(({ visible }) => visible);
  assert.equal(still.length, 3);
  near((await game.node("WinBox")).scale.x, 0.7, 0.06);

  await game.tapThrough("NormalSpeed", "TurboSpeed");
  game.server.force("frameless win");
  game.server.force("big");
  await startAutoPlay(game, 10);
  await game.untilVisible("WinBox/Still", { every: 0 });
  const sent = game.server.requests.length;
  near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 1.2 + 0.15 + 0.3, 0.12);
  assert.equal(await game.text("Remaining"), "9");
  // A big win's cells loop on under its popup, past the one loop of autoplay.
  await game.untilVisible("WinTypePopup", { every: 0 });
  await game.step(1);
  assert.ok(await game.visible("WinBox"));
  await game.rest();
  assert.equal(game.server.requests.length, 11);
  await game.checkBalance();
});

test("a blank among a line's winning cells pulses in its box with the others, showing nothing in it", async (t) => {
  const game = await open(t, 100);
  await game.play("line over a blank");
  const boxes = (await game.nodes("WinBox")).filter(({ visible }) => visible);
  // One box a reel: the two bars play their frames, the blank's box swells and sinks between 0.7 and 0.756.
  assert.equal(boxes.length, 3);
  const stills = (await game.nodes("WinBox/Still")).filter(({ active }) => active);
  assert.equal(stills.length, 1);
  const scales = [];
  for (let step = 0; step < 8; step++) {
    scales.push((await game.nodes("WinBox")).filter(({ visible }) => visible).map(({ scale }) => scale.x));
    await game.step(0.25);
  }
  const blankBox = scales.map((each) => Math.min(...each));
  assert.ok(
    blankBox.every((scale) => scale >= 0.7 - 0.01 && scale <= 0.756 + 0.01),
    `${blankBox}`,
  );
  assert.ok(Math.max(...blankBox) - Math.min(...blankBox) > 0.03, `it pulses: ${blankBox}`);
  // The blank has no picture: its still copy draws nothing rather than a flat square.
  const [blankStill] = (await game.nodes("WinBox/Still")).filter(({ active }) => active);
  assert.ok(!blankStill.sprite && blankStill.color.endsWith("00"), JSON.stringify(blankStill));
});

test("a win line's cells above or below the three rows are passed over, and its cells on them still show", async (t) => {
  const game = await open(t, 100);
  game.server.fault("SPIN", {
    edit: ({ payload }) => payload.winningLines[0].matchedPositions.push({ row: 3, col: 0 }, { row: -1, col: 1 }),
    times: 1,
  });
  await game.play("line over a blank");
  assert.equal((await game.nodes("WinBox")).filter(({ visible }) => visible).length, 3);
  await game.checkBalance();
});

test("wins of 5, 10 and 20 bets open their popups under a star rain, and 4.99 none", async (t) => {
  const game = await open(t, 100);
  await game.tap("BetPlus");
  await game.tapThrough("NormalSpeed", "TurboSpeed");
  const isOpen = async () => (await game.node("WinTypePopup")).active;
  const amount = async () => (await game.node("WinTypePopup/Amount")).text;
  for (const [win, title] of [
    [4.99],
    [5, "big-win"],
    [10, "mega-win"],
    [20, "legendary-win"],
    [1234.5, "legendary-win"],
  ]) {
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = win), times: 1 });
    game.server.force("lines");
    await game.tap("Spin");
    await game.frames(2);
    await game.until(async () => !(await game.visible("Stop")), { every: 0 });
    if (!title) {
      await game.step(0.5);
      assert.equal(await isOpen(), false);
      await game.rest();
      continue;
    }
    near(await game.timeUntil(isOpen, { every: 0 }), 0.3);
    assert.equal(await amount(), "0.00");
    near(
      await game.timeUntil(async () => (await amount()) === win.toLocaleString("en-US", { minimumFractionDigits: 2 })),
      0.4,
    );
    assert.ok(await game.visible(`WinTypePopup/${title}`));
    await game.rest();
  }
});

test("a press of 2.9 s spins, and a hold of exactly 3 s opens the autoplay panel without a spin", async (t) => {
  const game = await open(t, 100);
  game.server.force("loss");
  await game.hold("Spin", 2.9);
  await game.rest();
  assert.equal(game.server.requests.length, 1);
  assert.equal(await game.visible("AutoPlayPanel"), false);

  await game.hold("Spin", 3);
  await game.untilVisible("AutoPlayPanel", { within: 1 });
  await game.step(1);
  assert.equal(game.server.requests.length, 1);
});

test("entered from the lobby, the reels show a symbol's picture in every cell of the window", async (t) => {
  const game = await launch(t, "SL_KIRO", { road: "lobby" });
  for (const reel of [0, 1, 2])
    for (const image of [6, 7, 8]) {
      const { sprite, color } = await cell(game, reel, image);
      assert.match(sprite, /^symbol\/[0-6]$/, `Reel${reel}/Cell${image}`);
      assert.equal(color, "#ffffffff", `Reel${reel}/Cell${image}`);
    }
});

test("a card says what the pig, the wild and the rest do at the bet, and closes after 1.5 s", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { edit: columns([7, 0, 7], [7, 1, 7], [7, 4, 7]), times: 1 });
  await game.play("loss");
  const cases = [
    ["Reel0/Cell7", "Pays On Any 3 Or More, Anywhere On The Reels"],
    ["Reel1/Cell7", "Substitutes For Any Other Symbol Except Pig"],
    ["Reel2/Cell7", "X3   5"],
  ];
  for (const [target, text] of cases) {
    await game.tap(target);
    assert.equal(await game.text("SymbolInfoCard"), text);
  }
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.deepEqual(await game.texts("RulesPanel/ruleWhite7Text"), ["X10"]);
});

test("a hand-off's namespace is trimmed of its slashes, and a lone slash is the root", async (t) => {
  const game = await open(t);
  const { server } = game;
  for (const [nameSpace, opened] of [
    ["/playground/", "connect /playground"],
    ["/", "connect /"],
  ]) {
    const earlier = server.received(opened).length;
    const handOff = { cookie: await server.launchToken("SL_KIRO"), socketURL: server.url, nameSpace };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
    assert.equal(server.received(opened).length, earlier + 1, nameSpace);
  }
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie: "", socketURL: server.url }));
  await game.step(0.5);
  assert.ok(game.log.some(({ text }) => text.includes("[SocketIO] Missing or invalid platform authentication.")));
});

test("upright, the reels stand between the jackpots and the win readout in every window", async (t) => {
  await checkBoardBetweenJackpotsAndWin(await open(t), "Board/Frame");
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("the settings close keeps its buttons, locked, for 0.3 s while the panel fades, then the open button is back", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.35);
  await game.tap("SettingsClose");
  await game.step(0.15);
  assert.equal(await game.visible("SettingsClose"), true);
  assert.equal(await game.tappable("SettingsClose"), false);
  assert.equal(await game.visible("SettingsOpen"), false);
  near(await game.timeUntil(() => game.visible("SettingsOpen"), { every: 0 }), 0.15, 0.04);
  assert.equal(await game.visible("SettingsClose"), false);
  assert.equal(await game.visible("SettingsPanel"), false);

  // Opened again, the close buttons take presses at once.
  await game.tap("SettingsOpen");
  await game.step(0.35);
  assert.equal(await game.tappable("SettingsClose"), true);
});

test("the menu opened again while its fade-out still runs keeps its close buttons past the swap's wait", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.35);
  await game.tap("SettingsClose");
  await game.step(0.05);
  // The rules, from the menu as it fades, put it away at once and give the open button back before its wait.
  await game.tap("SettingsPanel/Rules");
  await game.frames(1);
  await game.tap("RulesPanel/Back");
  await game.frames(1);
  await game.tap("SettingsOpen");
  await game.step(0.4);
  assert.deepEqual(
    [await game.visible("SettingsClose"), await game.tappable("SettingsClose"), await game.visible("SettingsOpen")],
    [true, true, false],
  );
  assert.equal((await game.node("SettingsPanel")).alpha, 1);
});

test("a menu closed, opened and closed again within 0.3 s gives the open button back 0.3 s after the first close", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.35);
  await game.tap("SettingsClose");
  const firstClose = game.time;
  await game.step(0.05);
  await game.tap("SettingsPanel/Rules");
  await game.tap("RulesPanel/Back");
  await game.tap("SettingsOpen");
  await game.step(0.05);
  await game.tap("SettingsClose");
  // The first close's wait finds the menu shut again, and swaps the buttons; the second one's finds nothing to do.
  await game.until(() => game.visible("SettingsOpen"), { every: 0 });
  near(game.time - firstClose, 0.3, 0.04);
  assert.equal(await game.visible("SettingsClose"), false);
  await game.step(0.3);
  assert.deepEqual([await game.visible("SettingsOpen"), await game.visible("SettingsPanel")], [true, false]);
});

test("the link tells of its spins in the game's words, and of a lost link nothing", async (t) => {
  const game = await launch(t, "SL_KIRO");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0"]);
  await checkUnloggedLosses(game);
});

test("the prize rosettes stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await open(t));
});

test("a big win's rays and glow end before the window's edges in every shape of window", async (t) => {
  const game = await open(t);
  game.server.force("big");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/Rays", { within: 20 });
  await game.step(0.6);
  await checkGlowWithinWindow(game, "WinTypePopup/Glow");
  await checkRaysWithinWindow(game, "WinTypePopup/Rays");
});

test("a spin pressed after a refused round turns the reels again", async (t) => {
  const game = await open(t);
  await game.play("loss");
  await turnsAgainAfterARefusedRound(game, "lines");
});

describe("the menu's fades and buttons, at their edges", () => {
  test("the menu fades in evenly over 0.3 s, each press heard once; its background close is locked as it fades out", async (t) => {
    const game = await open(t);
    const alpha = async () => (await game.node("SettingsPanel")).alpha;
    const opening = await heardWhile(game, async () => {
      await game.tap("SettingsOpen");
      await game.until(async () => (await alpha()) > 0, { every: 1 / 60 });
      const first = await alpha();
      await game.step(0.1);
      // A third of the way in each tenth of a second.
      near((await alpha()) - first, 1 / 3, 0.04);
    });
    assert.equal(opening.length, 1, `one sound, not ${opening}`);
    await game.step(0.2);
    assert.equal(await alpha(), 1);
    const closing = await heardWhile(game, async () => {
      await game.tap("SettingsClose");
      await game.step(0.15);
      near(await alpha(), 0.5, 0.07);
      assert.equal(await game.tappable("SettingsBgClose"), false, "the background close takes no second press");
    });
    assert.equal(closing.length, 1, `one sound, not ${closing}`);
  });

  test("the rules opened from the menu put it away at once, its open button back without the wait", async (t) => {
    const game = await open(t);
    await game.tap("SettingsOpen");
    await game.step(0.35);
    await game.tap("SettingsPanel/Rules");
    await game.frames(1);
    assert.deepEqual(
      [await game.visible("SettingsPanel"), await game.visible("SettingsClose"), await game.visible("SettingsOpen")],
      [false, false, true],
    );
  });
});

describe("the bet ladder, the stop press and the big win popup, at their edges", () => {
  test("a step down from the lowest bet wraps to the highest with its sound, and a step up from there back", async (t) => {
    const game = await open(t, 100);
    const lowest = await heardWhile(game, () => game.tap("BetMinus"));
    assert.equal(await game.text("Bet/Value"), "5");
    assert.ok(lowest.includes("max-bet"), `heard ${lowest}`);
    const back = await heardWhile(game, () => game.tap("BetPlus"));
    assert.equal(await game.text("Bet/Value"), "0.5");
    assert.ok(back.includes("bet") && !back.includes("max-bet"), `heard ${back}`);
  });

  test("a refused spin gives its stake back on the balance at once, as the server never took it", async (t) => {
    const game = await open(t, 10);
    game.server.fault("SPIN", { refuse: "No.", delay: 500, times: 1 });
    await game.tap("Spin");
    await game.step(0.2);
    assert.equal(await game.text("Balance"), "BALANCE : 9.5");
    await game.rest();
    assert.equal(await game.text("Balance"), "BALANCE : 10");
  });

  test("a tap on a big win's popup while it counts shows the whole win, and it closes 0.5 s later; a tap after closes it", async (t) => {
    const game = await open(t, 100);
    await game.tapThrough("NormalSpeed", "TurboSpeed");
    const amount = async () => (await game.node("WinTypePopup/Amount")).text;
    const isOpen = async () => (await game.node("WinTypePopup")).active;
    for (const late of [false, true]) {
      game.server.fault("SPIN", {
        edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = 12.5),
        times: 1,
      });
      game.server.force("lines");
      await game.tap("Spin");
      await game.until(isOpen, { within: 20, every: 0 });
      await game.step(late ? 0.5 : 0.1);
      await game.tap("WinTypePopup");
      await game.frames(1);
      assert.equal(await amount(), "12.50");
      // Counted out, it waits 0.5 s before its 0.25 s fade; tapped once counted, it fades at once.
      near(await game.timeUntil(async () => !(await isOpen()), { every: 0 }), late ? 0.25 : 0.75, 0.05);
      await game.rest();
    }
  });

  test("a stop press within a second of the last one taken is let go, and one after it stops the reels", async (t) => {
    const game = await open(t, 100);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    const spinStoppedAfter = async (seconds) => {
      await game.tap("Spin");
      await game.step(seconds);
      await game.tap("Stop");
      return game.timeUntil(() => game.tappable("Spin"), { every: 0 });
    };
    // The first is taken 0.1 s in, and its reels rest before a second has passed.
    assert.ok((await spinStoppedAfter(0.1)) < 0.9);
    // The next, pressed at once, falls inside that second: the reels turn their 3.5 s.
    assert.ok((await spinStoppedAfter(0)) > 3.4);
    assert.ok((await spinStoppedAfter(0.1)) < 0.9);
  });
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_KIRO", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

describe("the watchdog, the big win's amount, the speeds, the jackpots and the rules' figures", () => {
  test("a start that goes wrong says so: an unreadable init at once, none at all within 20 s", async (t) => {
    const game = await open(t);
    await game.leave();
    for (const [fault, message, seconds] of [
      [{ malformed: true }, "Game failed to initialize.", 0],
      [{ silence: true }, "Initialization timed out. Please check your connection.", 19.4],
    ]) {
      game.server.fault("game:init", { ...fault, times: 1 });
      await game.enter({ ready: false });
      near(await game.timeUntil(() => game.visible(`ErrorPopup/text=${message}`), { every: 0.1 }), seconds, 0.4);
      assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
      await game.step(0.4);
      await game.tap("ErrorPopup/Ok");
      await game.untilLeft();
    }
  });

  test("the big win's popup counts to the grand total when there is one, and to the win when it is nothing", async (t) => {
    const game = await open(t, 100);
    const isOpen = async () => (await game.node("WinTypePopup")).active;
    for (const [grand, win, shown] of [
      [25, 12.5, "25.00"],
      [0, 12.5, "12.50"],
    ]) {
      game.server.fault("SPIN", {
        edit: ({ payload }) => Object.assign(payload, { winAmount: win, grandTotalWin: grand }),
        times: 1,
      });
      game.server.force("lines");
      await game.tap("Spin");
      await game.until(isOpen, { within: 20, every: 0 });
      await game.until(async () => (await game.node("WinTypePopup/Amount")).text === shown, { within: 1, every: 0 });
      await game.rest();
    }
  });

  test("the speed button goes from normal to turbo to quick and back to normal", async (t) => {
    const game = await open(t);
    const shown = async () => {
      const speeds = ["NormalSpeed", "TurboSpeed", "QuickSpeed"];
      const visible = await Promise.all(speeds.map((speed) => game.visible(speed)));
      return speeds.filter((_, index) => visible[index]);
    };
    for (const [from, to] of [
      ["NormalSpeed", "TurboSpeed"],
      ["TurboSpeed", "QuickSpeed"],
      ["QuickSpeed", "NormalSpeed"],
    ]) {
      assert.deepEqual(await shown(), [from]);
      await game.tap(from);
      assert.deepEqual(await shown(), [to]);
    }
  });

  test("each jackpot sync writes all four bars: a text gets its dollar sign, and one left out or empty reads $0.00", async (t) => {
    const game = await open(t);
    const bars = async () => (await game.texts("Jackpots")).filter((text) => text.startsWith("$")).sort();
    game.server.push("jackpot:sync", {
      values: { grandJackpot: "1,250.00", majorJackpot: "$5.00", minorJackpot: "", miniJackpot: "12" },
    });
    await game.frames(2);
    assert.deepEqual(await bars(), ["$0.00", "$1,250.00", "$12", "$5.00"]);
    game.server.push("jackpot:sync", { values: { miniJackpot: "3.25" } });
    await game.frames(2);
    assert.deepEqual(await bars(), ["$0.00", "$0.00", "$0.00", "$3.25"]);
  });
  test("the rules write each card's pay with up to three decimals, no trailing zeros and no grouping", async (t) => {
    const pays = { 1: 2.5, 2: 0.125, 3: 1000, 4: 7.1 };
    const edit = (init) => {
      for (const symbol of init.uiData.paylines.symbols) if (symbol.id in pays) symbol.payout = pays[symbol.id];
    };
    const game = await launch(t, "SL_KIRO", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    const cards = ["ruleRed3XText", "ruleBlue2XText", "ruleBlue7Text", "ruleWhite7Text"];
    assert.deepEqual(await Promise.all(cards.map((card) => game.text(`RulesPanel/${card}`))), [
      "X2.5",
      "X0.125",
      "X1000",
      "X7.1",
    ]);
  });
  test("endless autoplay counts nothing, showing ∞ round after round, until its stop", async (t) => {
    const game = await open(t, 100);
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await startAutoPlay(game, "Endless");
    const sent = game.server.requests.length;
    await game.until(() => game.server.requests.length >= sent + 3, { within: 60 });
    assert.equal(await game.text("Remaining"), "∞");
    await game.tap("AutoStop");
    await game.rest();
    const stopped = game.server.requests.length;
    await game.step(10);
    assert.equal(game.server.requests.length, stopped);
    await game.checkBalance();
  });
  test("autoplay stopped while a result is on its way shows only its stop button, locked, until the round ends", async (t) => {
    const game = await open(t, 100);
    game.server.force("loss");
    await startAutoPlay(game, 10);
    const sent = game.server.requests.length;
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await game.until(() => game.server.requests.length > sent, { within: 30, every: 0 });
    await game.step(0.5);
    await game.tap("AutoStop");
    await game.frames(1);
    assert.deepEqual(await Promise.all(["AutoStop", "Spin", "Stop"].map((name) => game.visible(name))), [
      true,
      false,
      false,
    ]);
    assert.equal(await game.tappable("AutoStop"), false);
    await game.rest();
    assert.ok(await game.tappable("Spin"));
    assert.equal(await game.visible("AutoStop"), false);
  });
});

test("the link: a second init enters nothing again, the same hand-off again is let be while another namespace links anew, and leaving waits 0.5 s", async (t) => {
  const game = await open(t);
  const entered = game.entered.length;
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.equal(game.entered.length, entered);

  const connects = (nameSpace) => game.server.received(`connect /${nameSpace}`).length;
  const handOff = {
    cookie: await game.server.launchToken("SL_KIRO"),
    socketURL: game.server.url,
    nameSpace: "playground",
  };
  const before = connects("playground");
  for (let times = 0; times < 2; times++) {
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
  }
  assert.equal(connects("playground"), before + 1);
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ ...handOff, nameSpace: "elsewhere" }));
  await game.step(0.5);
  assert.equal(connects("elsewhere"), 1);

  await game.back();
  await game.step(0.5);
  await game.tap("QuitPopup/Yes");
  await game.until(() => game.server.world.host.sessions.size === 0, { every: 0 });
  const closed = game.time;
  await game.until(async () => !(await game.isInGame()), { every: 0 });
  assert.ok(game.time - closed >= 0.5, `left ${game.time - closed} s after the link closed`);
});

test("rows land as reels of pigs, blanks and the rest, and a tapped blank tells its pay", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) =>
      (answer.matrix = [
        ["1", "7", "3"],
        ["4", "0", "6"],
        ["7", "5", "0"],
      ]),
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  const reels = [];
  for (const reel of [0, 1, 2])
    reels.push(await Promise.all([6, 7, 8].map(async (image) => (await cell(game, reel, image)).sprite)));
  assert.deepEqual(reels, [
    ["symbol/1", "symbol/4", ""],
    ["", "symbol/0", "symbol/5"],
    ["symbol/3", "symbol/6", "symbol/0"],
  ]);
  // The blank pays nothing at the bet.
  await game.tap("Reel1/Cell6");
  assert.deepEqual([await game.visible("SymbolInfoCard"), await game.text("SymbolInfoCard")], [true, "X3   0"]);
});

const probeLog = (value) =>
  import("node:fs").then(({ appendFileSync }) => appendFileSync("/tmp/kiro.log", JSON.stringify(value) + "\n"));

test("details: withheld pongs show the notice from the second miss, and the fifth loses the link unlogged", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  // The ping under way is answered; the next one, within 2 s, is missed 2 s after it is sent, and again 2 s later.
  near(await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 12, every: 0.05 }), 6, 0.1);
  assert.deepEqual(await game.texts("ReconnectPopup"), ["Reconnecting", "2 / 5"]);
  near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 12, every: 0.05 }), 6, 0.1);
  assert.ok((await game.texts("DisconnectPopup")).includes("Please restart the game."));
  assert.equal(await game.text("Ping"), "-- ms");
  const lines = game.log.filter(({ text }) => /Disconnect|pong/i.test(text)).map(({ level, text }) => [level, text]);
  assert.deepEqual(lines, [["warning", "[SocketIO] Max pongs missed - disconnecting"]]);
});

test("details: an answer called spinResult is a result; the spin asks as a base spin, and syncs are logged with their text", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.id = "spinResult"), times: 1 });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(game.server.requests, [{ type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } }]);
  assert.ok(game.log.some(({ text }) => text.startsWith('[SocketIO] Result received: {"id":"spinResult"')));
  game.server.syncBalance(55.5);
  await game.step(0.3);
  assert.deepEqual(await game.texts("Balance"), ["BALANCE : 55.5"]);
  assert.ok(game.log.some(({ text }) => text.startsWith('[SocketIO] Balance Sync received: {"userId"')));
});

test("details: a big win's popup fades in over 0.35 s and counts evenly to its amount in 0.4 s, grouped", async (t) => {
  const game = await open(t, 100);
  game.server.fault("SPIN", {
    edit: ({ payload }) => Object.assign(payload, { winAmount: 1234.5, grandTotalWin: 1234.5 }),
    times: 1,
  });
  game.server.force("lines");
  await game.tap("Spin");
  await game.until(async () => (await game.node("WinTypePopup")).active, { within: 20, every: 0 });
  const popup = async () => [(await game.node("WinTypePopup/Amount")).text, (await game.node("WinTypePopup")).alpha];
  assert.deepEqual(await popup(), ["0.00", 0]);
  await game.step(0.1);
  const [early, alpha] = await popup();
  assert.equal(early, "308.63");
  near(alpha, 0.49, 0.02);
  await game.step(0.2);
  assert.equal((await popup())[0], "925.88");
  await game.step(0.1);
  assert.equal((await popup())[0], "1,234.50");
});

describe("details of a turned window, the popups over the exit question and a money bag's win", () => {
  test("a desktop's tall window turns the interface, keeps the landscape bar, and floats the portrait plates", async (t) => {
    const game = await open(t);
    await game.member("OrientationChange", "DeviceCheck", "desktop");
    await game.resize(1080, 1920);
    await game.step(1);
    assert.equal(
      game.log.filter(({ text }) => text.startsWith("[OrientationChange] Dimensions")).at(-1).text,
      "[OrientationChange] Dimensions: 1080x1920, Mode: DesktopPortrait, isLandscape: false, isMobile: false",
    );
    assert.equal((await game.node("OC/Stage")).rotation, -90);
    assert.deepEqual([await game.visible("LandscapePanel/Bar"), await game.visible("PortraitPanel")], [true, false]);
    const heights = async () => {
      const [{ children }] = await game.tree("PortraitPanel/Jackpots", { inactive: true });
      return children.map(({ position }) => position.y);
    };
    const from = await heights();
    await game.step(0.6);
    const to = await heights();
    assert.ok(
      from.every((y, index) => to[index] > y),
      `${from} to ${to}`,
    );
  });

  test("the portrait plates float 10 up and back, 1.4 s each way, grand first and each next one 0.15 s later", async (t) => {
    const game = await open(t);
    await game.member("OrientationChange", "DeviceCheck", "desktop");
    const heights = async () => {
      const [{ children }] = await game.tree("PortraitPanel/Jackpots", { inactive: true });
      return children.map(({ position }) => position.y);
    };
    const rest = await heights();
    assert.equal(rest.length, 4);
    await game.resize(1080, 1920);
    // Past the window's settling, when the float starts again from the rest.
    await game.step(0.5);
    const start = game.time;
    const path = [];
    while (game.time - start < 3.2) {
      await game.frames(1);
      path.push({ at: game.time - start, ys: (await heights()).map((y, index) => y - rest[index]) });
    }
    const peaks = rest.map((_, index) => path.reduce((best, each) => (each.ys[index] > best.ys[index] ? each : best)));
    peaks.forEach(({ ys }, index) => near(ys[index], 10, 0.05));
    peaks.forEach(({ at }, index) => near(at - peaks[0].at, 0.15 * index, 0.04));
    // Back down to its rest 1.4 s after its top.
    const after = path.filter(({ at }) => at > peaks[0].at && at < peaks[0].at + 2);
    const low = after.reduce((best, each) => (each.ys[0] < best.ys[0] ? each : best));
    near(low.ys[0], 0, 0.05);
    near(low.at - peaks[0].at, 1.4, 0.04);
  });

  test("the back key over a reconnection popup above the exit question closes it at once and opens the question again", async (t) => {
    const game = await open(t);
    await game.back();
    await game.step(0.5);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.ok(await game.visible("QuitPopup"));
    const mark = game.sounds.length;
    await game.back();
    await game.frames(1);
    assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("QuitPopup")], [false, true]);
    assert.ok((await game.node("QuitPopup")).scale.x < 1, "the question did not open again");
    await game.step(0.5);
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      ["open"],
    );
  });

  test("a money bag larger than the spin's win, with no grand total, is the win that the popup counts", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) =>
        Object.assign(payload, {
          winAmount: 2,
          grandTotalWin: 0,
          moneyBag: { triggered: true, result: { pickedIndex: 0, revealed: [], creditsAwarded: 30, winInCash: 3 } },
        }),
      times: 1,
    });
    game.server.force("lines");
    await game.tap("Spin");
    await game.until(async () => (await game.node("WinTypePopup")).active, { within: 15, every: 0 });
    await game.step(1);
    assert.equal((await game.node("WinTypePopup/Amount")).text, "3.00");
    await game.rest();
  });
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_KIRO");
  await popupAgainOnReturn(game);
});

test("a card open as the bet changes tells the pay at the new bet and stays 1.5 s from the change", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { edit: columns([7, 0, 7], [7, 1, 7], [7, 4, 7]), times: 1 });
  await game.play("loss");
  await game.tap("Reel2/Cell7");
  const before = await game.text("SymbolInfoCard");
  await game.step(1);
  await game.tap("BetPlus");
  assert.notEqual(await game.text("SymbolInfoCard"), before);
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

test("a speed changed under a spin takes its least time at once, and the rules and guide click as they open and close", async (t) => {
  const game = await open(t, 100);
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  for (const [quick, least] of [
    [false, 3.5],
    [true, 0.8],
  ]) {
    game.server.force("loss");
    const before = stops();
    await game.tap("Spin");
    const start = game.time;
    if (quick) {
      await game.step(0.3);
      await game.tapThrough("NormalSpeed", "TurboSpeed");
    }
    await game.until(() => stops() > before, { every: 0, within: 10 });
    near(game.time - start, least, 0.05);
    await game.rest();
  }
  const clicks = { opening: ["click"], closing: ["click"] };
  assert.deepEqual(await pageSounds(game), { RulesPanel: clicks, GuidePanel: clicks });
});

describe("the total's pop, the big win's plate and the autoplay panel's slide", () => {
  test("the total pops to 1.2 in 0.15 s and settles in 0.1 s; its cells loop on until the next spin, which clears them at once", async (t) => {
    const game = await open(t, 100);
    const total = async () => (await game.node("TotalWin")).scale.x;
    game.server.force("lines");
    await game.tap("Spin");
    await game.until(async () => (await game.node("TotalWin")).active, { within: 8, every: 0 });
    assert.equal(await total(), 0);
    await game.step(0.15);
    near(await total(), 1.2, 0.03);
    await game.step(0.1);
    near(await total(), 1, 0.03);
    await game.step(5);
    assert.ok(await game.visible("TotalWin"));
    assert.equal((await game.nodes("WinBox")).filter(({ visible }) => visible).length, 3);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.visible("TotalWin"), false);
    assert.equal((await game.nodes("WinBox")).filter(({ visible }) => visible).length, 0);
    await game.rest();
  });

  test("in autoplay the total shrinks away on an in-quad curve over 0.15 s once the cells' loop of 1.2 s is done", async (t) => {
    const game = await open(t, 100);
    game.server.force("lines");
    await startAutoPlay(game, 10);
    await game.until(async () => (await game.node("TotalWin")).active, { within: 8, every: 0 });
    await game.step(0.3);
    near(await game.timeUntil(async () => (await game.node("TotalWin")).scale.x < 1, { every: 0 }), 1.2 - 0.3, 0.04);
    await game.step(0.075 - 1 / 60);
    near((await game.node("TotalWin")).scale.x, 0.75, 0.06);
    near(await game.timeUntil(async () => !(await game.node("TotalWin")).active, { every: 0 }), 0.075, 0.04);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a big win's plate springs from flat to 1.2 high in 0.45 s and settles to 1 in 0.25 s", async (t) => {
    const game = await open(t, 100);
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = 12.5), times: 1 });
    game.server.force("lines");
    await game.tap("Spin");
    await game.until(async () => (await game.node("WinTypePopup")).active, { within: 20, every: 0 });
    const height = async () => (await game.node("WinTypePopup/Plate")).scale.y;
    near(await height(), 0, 0.05);
    await game.step(0.45);
    near(await height(), 1.2, 0.02);
    await game.step(0.125);
    near(await height(), 1.1, 0.02);
    await game.step(0.125);
    near(await height(), 1, 0.01);
    await game.rest();
  });

  test("the autoplay panel rises in 0.35 s, on an out-cubic curve, and sinks in 0.35 s on an in-cubic one", async (t) => {
    const game = await open(t, 100);
    await game.hold("Spin", 3);
    // Parked below the window's edge, the panel is opened before it shows.
    await game.until(async () => (await game.node("AutoPlayPanel")).active, { every: 0 });
    const y = async () => (await game.node("AutoPlayPanel")).position.y;
    // Seen a frame into its rise.
    const frame = 1 / 60;
    const from = (await y()) / (1 - frame / 0.35) ** 3;
    assert.ok(from < -500, `the panel starts at ${from}`);
    // Halfway, an eighth of the way is left (a frame's step is worth about 20).
    await game.step(0.175 - frame);
    near(await y(), from * 0.125, 25);
    await game.step(0.175);
    near(await y(), 0, 0.5);
    // The tap itself takes a frame or two: an eased sink is still far from the -300 of an even one.
    await game.tap("AutoPlayPanel/Close");
    await game.step(0.175);
    near(await y(), from * 0.125, 45);
    near(await game.timeUntil(async () => !(await game.node("AutoPlayPanel")).active, { every: 0 }), 0.175, 0.04);
  });

  test("autoplay at normal speed asks again 0.5 s after a win's one loop, and after a big win's popup has closed", async (t) => {
    const game = await open(t, 100);
    const asked = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
    game.server.force("lines");
    game.server.force("lines");
    let answers = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => ++answers === 2 && Object.assign(payload, { winAmount: 12.5, grandTotalWin: 12.5 }),
      times: 2,
    });
    await startAutoPlay(game, 10);
    await game.until(async () => (await game.node("TotalWin")).active, { within: 8, every: 0 });
    near(await game.timeUntil(() => asked() === 2, { every: 0 }), 1.2 + 0.15 + 0.5, 0.05);
    // A big win: the popup 0.3 s on, 0.4 s of count, 0.5 s of rest and 0.25 s of fade, then the pause.
    await game.until(async () => (await game.node("TotalWin")).active, { within: 8, every: 0 });
    near(await game.timeUntil(async () => (await game.node("WinTypePopup")).active, { every: 0 }), 0.3, 0.04);
    near(await game.timeUntil(() => asked() === 3, { every: 0 }), 0.4 + 0.5 + 0.25 + 0.5, 0.06);
    await game.tap("AutoStop");
    await game.rest();
  });
});

test("a big win's readout shows as the reels land, before its popup opens, in manual play and in autoplay", async (t) => {
  const game = await open(t, 100);
  // Autoplay comes last: its run goes on once the popup has opened.
  for (const start of [() => game.tap("Spin"), () => startAutoPlay(game, 10)]) {
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { winAmount: 12.5, grandTotalWin: 12.5 }),
      times: 1,
    });
    game.server.force("lines");
    await start();
    const totalShown = async () => (await game.node("TotalWin")).active;
    await game.until(async () => !(await totalShown()), { every: 0 });
    await game.until(totalShown, { within: 8, every: 0 });
    await game.frames(1);
    assert.equal((await game.node("WinTypePopup")).active, false);
    assert.equal(await game.text("Win"), "12.5");
    await game.untilVisible("WinTypePopup");
    if (!(await game.visible("AutoStop"))) await game.rest();
  }
});

describe("a server's error over the reconnection popup, and a wild's reel", () => {
  test("a server's error over the reconnection popup takes its place at once", async (t) => {
    const game = await open(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
    await game.step(0.5);
    game.server.socketError("Out of order");
    await game.frames(2);
    assert.equal(await game.visible("ReconnectPopup"), false);
    assert.deepEqual(await game.texts("ErrorPopup"), ["Server Error", "Out of order", "Exit Game"]);
    game.takeFaults();
  });

  test("a reel whose column holds the wild sounds its stop twice", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", { edit: columns([3, 4, 5], [2, 1, 3], [6, 5, 4]), times: 1 });
    game.server.force("loss");
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.rest();
    const stops = game.sounds.slice(from).filter(({ clip }) => clip === "stop");
    assert.equal(stops.length, 4);
    assert.equal(stops[1].time, stops[2].time, "the second reel's two stops sound together");
  });
});

test("details: a big win's popup opens under 10 to 30 stars already falling, its plate bouncing to 1.2 high in 0.45 s and back in 0.25 s; 0.5 s after its count it fades in 0.25 s, its stars gone at once", async (t) => {
  const game = await open(t, 100);
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = payload.grandTotalWin = 20), times: 1 });
  game.server.force("lines");
  await game.tap("Spin");
  await game.until(async () => (await game.node("WinTypePopup")).active, { within: 20, every: 0 });
  const opened = game.time;
  const stars = async () => (await game.node("WinTypePopup/StarRain")).stars;
  const first = await stars();
  assert.ok(first >= 10 && first <= 31, `the rain opens with ${first} stars`);
  const plate = async () => (await game.node("WinTypePopup/Plate")).scale.y;
  assert.equal(await plate(), 0);
  await game.step(0.45);
  near(await plate(), 1.2, 0.01);
  await game.step(0.25);
  near(await plate(), 1, 0.01);
  // The count ends 0.4 s in, and the popup stands 0.5 s more.
  await game.until(async () => (await stars()) === 0, { within: 2, every: 0 });
  near(game.time - opened, 0.9, 0.04);
  assert.equal((await game.node("WinTypePopup")).active, true);
  await game.step(0.125);
  near((await game.node("WinTypePopup")).alpha, 0.75, 0.06);
  await game.until(async () => !(await game.node("WinTypePopup")).active, { within: 1, every: 0 });
  near(game.time - opened, 1.15, 0.04);
});

describe("autoplay that the balance does not cover, a win below nothing, and the reels' stop at its edges", () => {
  const insufficient = "Information Insufficient balance. Please add funds to continue. OKAY";
  const stopsSince = (game, mark, from) =>
    game.sounds
      .slice(mark)
      .filter(({ clip }) => clip === "stop")
      .map(({ time }) => time - from);

  test("autoplay begun short of the stake starts nothing, and one that runs short stops after the round with the popup", async (t) => {
    const short = await open(t, 0.2);
    await openAutoPlay(short);
    await short.tap("Auto10");
    await short.step(2);
    assert.equal(short.server.requests.length, 0);
    assert.equal(await short.text("ErrorPopup"), insufficient);
    assert.equal(await short.visible("AutoStop"), false);

    const game = await open(t, 1);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await openAutoPlay(game);
    await game.tap("Auto10");
    await game.untilVisible("ErrorPopup", { within: 12 });
    assert.equal(game.server.requests.length, 2);
    assert.equal(await game.text("ErrorPopup"), insufficient);
    assert.equal(await game.text("Balance"), "BALANCE : 0");
    assert.equal(await game.visible("AutoStop"), false);
  });

  test("a win below nothing reads 0 over good luck, and a press slid off the spin button neither spins nor opens autoplay", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { winAmount: -2, totalWin: -2, grandTotalWin: 0 }),
      times: 1,
    });
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    assert.equal((await game.node("Win")).text, "0");
    assert.equal((await game.node("PortraitPanel/Win")).text, "WIN 0");
    assert.equal(await game.visible("GoodLuck"), true);
    await game.drag("Spin", { x: 400, y: 0 });
    await game.step(1);
    assert.equal(game.server.requests.length, 1);
    assert.equal(await game.visible("AutoPlayPanel"), false);
  });

  test("a turbo answer 6 s late stops the reels as it comes; quick chosen as they land stops the rest at once", async (t) => {
    const game = await open(t);
    await game.tap("NormalSpeed");
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 6000, times: 1 });
    let mark = game.sounds.length;
    await game.tap("Spin");
    let start = game.time;
    await game.rest();
    near(stopsSince(game, mark, start)[0], 6, 0.05);

    // Back at the normal speed: its first reel lands at 3.5 s, the quick stop then begins again from the first.
    await game.tapThrough("TurboSpeed", "QuickSpeed");
    game.server.force("loss");
    mark = game.sounds.length;
    await game.tap("Spin");
    start = game.time;
    await game.until(() => stopsSince(game, mark, start).length >= 1, { within: 8, every: 0 });
    await game.tapThrough("NormalSpeed", "TurboSpeed");
    const quick = game.time;
    await game.rest();
    const stops = stopsSince(game, mark, quick);
    assert.equal(stops.length, 4);
    stops.slice(1).forEach((at, reel) => near(at, reel * 0.06, 0.02));
  });
});

test("the music starts at half volume; each slider takes effect at once and is kept for the next visit", async (t) => {
  await checkSoundLevelsKept(await open(t));
});

describe("a line count of none, a counted autoplay and the menu during a spin", () => {
  test("an init with no line count stakes 25 lines of the bet", async (t) => {
    const game = await launch(t, "SL_KIRO", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit: (init) => (init.gameData.totalLines = 0) });
      },
    });
    assert.equal(await game.text("Bet/Value"), "12.5");
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.2);
    assert.equal(await game.text("Balance"), "BALANCE : 87.5");
    await game.rest();
  });

  test("ten rounds of autoplay ask ten spins and hand the spin button back", async (t) => {
    const game = await open(t, 100);
    for (let round = 0; round < 12; round++) game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.step(80);
    await game.rest();
    assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 10);
    console.log("VIS", JSON.stringify(await game.texts("ErrorPopup")));
    assert.equal(await game.tappable("Spin"), true);
  });

  test("the menu opens while the reels turn", async (t) => {
    const game = await open(t, 100);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.5);
    await game.tap("SettingsOpen");
    await game.step(0.4);
    assert.equal(await game.visible("SettingsPanel"), true);
    await game.rest();
  });
  test("an answer whose id is spaced from its key is no result: the reels turn on until the real one", async (t) => {
    const game = await open(t, 100);
    game.server.fault("SPIN", { delay: 6000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.5);
    const rows = [
      ["1", "1", "1"],
      ["2", "2", "2"],
      ["3", "3", "3"],
    ];
    const spaced = {
      id: "spinResult",
      success: true,
      matrix: rows,
      payload: { winAmount: 0 },
      player: { balance: 42 },
    };
    game.server.push("result", JSON.stringify(spaced).replace('"id":', '"id": '));
    await game.step(4.5);
    assert.equal(await game.visible("Stop"), true);
    await game.rest();
    assert.equal(await game.text("Balance"), "BALANCE : 99.5");
  });
});

test("the total over the reels is written in the pig's own order of digit glyphs, the point at 8", async (t) => {
  const game = await open(t, 100);
  const glyphs = async () =>
    [...(await game.node("Reels/TotalWin/Amount")).markup.matchAll(/<sprite=(\d+)>/g)].map(([, index]) =>
      Number(index),
    );
  for (const [payout, wanted] of [
    [1234.5, [0, 1, 3, 4, 8, 5]],
    [2, [1]],
  ]) {
    game.server.force("lines");
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        Object.assign(payload, { winAmount: payout, totalWin: payout, grandTotalWin: payout });
        payload.winningLines = payload.winningLines.slice(0, 1);
        payload.winningLines[0].payout = payout;
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.untilVisible("Reels/TotalWin/Amount", { within: 10, every: 0 });
    assert.deepEqual(await glyphs(), wanted, `${payout}`);
    await game.rest();
  }
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_KIRO");
  await checkPagesOfDesignHeight(game);
});

test("a game left while away from the window hands the lobby back its sound", async (t) => {
  const game = await launch(t, "SL_KIRO", { road: "lobby" });
  await game.step(2);
  const volumeOf = async (match) => (await game.playing()).find(({ path }) => match(path))?.volume ?? 0;
  assert.ok((await volumeOf((path) => path === game.code)) > 0, "the game's music is heard");
  await game.focus(false);
  await game.frames(1);
  assert.equal(await volumeOf((path) => path === game.code), 0, "silent while away");
  await game.leave();
  await game.step(1);
  assert.ok((await volumeOf((path) => path.startsWith("AudioManager/"))) > 0, "the lobby's music is heard");
});

test("details: a spin's least time counts the game's time: a stall of 25 s under the reels leaves them turning", async (t) => {
  const game = await open(t, 100);
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(1);
  await game.suspend(25);
  await game.frames(1);
  assert.equal(stops(), 0, "the reels turn on after the stall");
  const left = await game.timeUntil(() => stops() > 0, { every: 0, within: 5 });
  assert.ok(left > 2 && left < 2.5, `the reels stopped ${left} s after the stall`);
  await game.rest();
});

test("a refused spin brings every reel to a stand at once on the last board, and nothing of the spin moves on", async (t) => {
  const game = await open(t);
  const board = async () => {
    const seen = [];
    for (let reel = 0; reel < 3; reel++) {
      seen.push((await game.node(`Reel${reel}/Strip`)).position.y);
      for (const image of [6, 7, 8]) seen.push((await cell(game, reel, image)).sprite);
    }
    return seen;
  };
  await game.play("lines");
  await checkRefusalStandsOnLastBoard(game, board);
});

test("a tap on a symbol while the reels turn opens no card, and the card opens again once they rest", async (t) => {
  const game = await open(t);
  await game.play("loss");
  // Where the middle reel's line symbol rests; while the reels turn, whatever passes there.
  const line = await game.aim("Reel1/Cell7");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  for (const wait of [0.2, 1.2]) {
    await game.step(wait);
    const under = [];
    for (let cell = 0; cell < 16; cell++) {
      const [shown] = await game.nodes(`Reel1/Cell${cell}`);
      const box = shown?.box;
      if (box && line.x >= box.x && line.x <= box.x + box.width && line.y >= box.y && line.y <= box.y + box.height)
        under.push(cell);
    }
    assert.notDeepEqual(under, [], `a symbol passes under the tap ${wait} s into the spin`);
    await game.tap(line);
    await game.step(0.1);
    assert.equal(await game.visible("SymbolInfoCard"), false, `${wait} s into the spin`);
  }
  await game.rest();
  await game.tap("Reel1/Cell7");
  assert.equal(await game.visible("SymbolInfoCard"), true);
});

test("details: in autoplay every win box is hidden once its loop is done, as the total shrinks away", async (t) => {
  const game = await open(t, 100);
  game.server.force("lines");
  await startAutoPlay(game, 10);
  await game.until(async () => (await game.node("WinBoxes")).active, { within: 8, every: 0 });
  // Past the total's pop, which starts it small.
  await game.step(0.3);
  await game.until(async () => (await game.node("TotalWin")).scale.x < 1, { within: 3, every: 0 });
  const shown = (await game.nodes("WinBoxes/WinBox")).filter((box) => box.active);
  assert.deepEqual(shown, [], "a win box stays up after its loop");
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a win whose cells all lie off the board shows no total and no box, and autoplay asks again 0.5 s after it lands", async (t) => {
  const game = await open(t, 100);
  const asked = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  let shown = false;
  game.server.force("lines");
  game.server.fault("SPIN", {
    edit: ({ payload }) => payload.winningLines[0].matchedPositions.forEach((cell) => (cell.row = 3)),
    times: 1,
  });
  await startAutoPlay(game, 10);
  const landed = async () => {
    shown ||= (await game.node("TotalWin")).active;
    return (await game.text("Win")) !== "0" && (await game.text("Win")) !== "";
  };
  await game.until(landed, { within: 8, every: 0 });
  near(
    await game.timeUntil(
      async () => {
        shown ||= (await game.node("TotalWin")).active;
        return asked() === 2;
      },
      { every: 0 },
    ),
    0.5,
    0.06,
  );
  assert.equal(shown, false);
  assert.equal((await game.nodes("WinBox")).filter(({ visible }) => visible).length, 0);
  await game.tap("AutoStop");
  await game.rest();
});

test("details: the host's focus message reaches the session through the interface: a minute away by it closes the link", async (t) => {
  const game = await launch(t, "SL_KIRO");
  const host = (hidden) => game.member("UIManager", "OnFocusChanged", hidden ? "0" : "1");
  await host(true);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false, "59 s away keep the link");
  await game.step(2);
  await game.untilVisible("DisconnectPopup", { within: 2 });
  await host(false);
});

test("details: a result that cannot be read is logged as such and ends the round and autoplay, its stake kept off and the player told", async (t) => {
  const game = await open(t, 100);
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await startAutoPlay(game, 10);
  await game.until(() => game.server.requests.length === 1, { within: 10 });
  const before = Number((await game.text("Balance")).replace(/[^\d.]/g, ""));
  await game.step(3);
  const failed = game.log.filter(({ level, text }) => level === "error" && text.startsWith("[SocketIO] "));
  assert.equal(failed.length, 1, JSON.stringify(failed));
  assert.match(failed[0].text, /^\[SocketIO\] Result parse failed: ./);
  await game.step(5);
  assert.equal(game.server.requests.length, 1, "autoplay went on");
  assert.ok((await game.text("ErrorPopup")).includes("could not be read"));
  await game.tap("ErrorPopup/Ok");
  await game.step(0.5);
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(Number((await game.text("Balance")).replace(/[^\d.]/g, "")), before);
  game.takeFaults();
});

test("the exit question opens to its sound, from nothing to its full size over 0.3 s, swelling past it on the way", async (t) => {
  const game = await open(t);
  await game.rest();
  const mark = game.sounds.length;
  await game.back();
  const scales = [];
  for (let step = 0; step < 8; step++, await game.step(0.05)) scales.push((await game.node("QuitPopup")).scale.x);
  assert.ok(scales[0] < 0.6 && Math.max(...scales) > 1.05, String(scales));
  assert.equal(scales.at(-1), 1, String(scales));
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["open"],
  );
});

test("details: an answer is read by its keys exactly as written: a pig's pay under Features is none, an unknown key is let be", async (t) => {
  const game = await open(t);
  game.server.force("scatter");
  game.server.fault("SPIN", {
    edit: (answer) => {
      columns([0, 7, 7], [7, 5, 7], [7, 4, 0])(answer);
      const { features } = answer.payload;
      Object.assign(features.scatter, {
        triggered: true,
        positions: [
          [0, 0],
          [2, 2],
        ],
        award: 3,
      });
      delete answer.payload.features;
      Object.assign(answer.payload, { Features: features, bonusNote: { award: 9 } });
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(
    (await game.nodes("WinBox")).filter(({ visible }) => visible),
    [],
  );
  assert.equal(await game.visible("TotalWin/Amount"), false);
  await game.checkBalance();
});
