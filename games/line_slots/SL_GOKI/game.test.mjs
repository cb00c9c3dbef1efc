import {
  awayByHost,
  checkClipAfterReturns,
  checkExitUserDropsLink,
  checkLinkLog,
  checkNoticesLog,
  editPick,
  handOffLine,
  near,
  openWinPopup,
  paytableOfLaterInit,
  sentOf,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { assert, EDGE_WINDOWS, FRAME, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { apart, checkEdgeScenery, checkKnobSlide, edgeViews } from "../../../kit/widgets/testing.mjs";
import { underSidePanels } from "./art.mjs";
import server from "./server.mjs";
import { describe } from "node:test";

const start = (t, balance = 1000) => launch(t, "SL_GOKI", { before: (server) => (server.balance = balance) });
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
const tier = async (game) => (await game.node("WinPopup/Card/Tier")).sprite;

test("a spin sends the four keys; three golden reels hold the third 1.5 s and win the MINOR in place of a tier", async (t) => {
  const game = await start(t);
  const texts = await Promise.all(["Balance", "LineBet", "TotalBet", "Win"].map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(texts, ["1000.000", "0.1", "0.1", "0.000"]);
  await game.tap("BetPlus");
  await spin(game, "3 golden reels");
  await game.until(() => sentOf(game, "SPIN").length === 1);
  await game.until(() => isTurning(game, 4), { within: 5 });
  assert.deepEqual(sentOf(game, "SPIN"), ['{"type":"SPIN","payload":{"betIndex":1,"Event":"","index":[],"option":0}}']);
  // Reels 0 and 2 light as they land; reel 4, the third, keeps turning 1.5 s longer than a plain stop.
  await game.until(async () => !(await isTurning(game, 3)), { within: 5 });
  assert.deepEqual(await Promise.all([0, 1, 2, 3].map((reel) => game.visible(`Golden${reel}`))), [
    true,
    false,
    true,
    false,
  ]);
  const third = await game.timeUntil(async () => !(await isTurning(game, 4)), { within: 5 });
  assert.ok(third >= 1.5 && third <= 2.4, `the third golden reel lands ${third} s after the one before`);
  assert.equal(await game.visible("Golden4"), true);
  await game.untilVisible("WinPopup", { within: 5 });
  assert.equal(await tier(game), "tier/minor");
  await game.rest();
  await game.checkBalance();

  // Four and five golden reels hold 1.5 s, then 3.5 s, and win the MAJOR and the GRAND.
  for (const [outcome, picture] of [
    ["4 golden reels", "tier/major"],
    ["5 golden reels", "tier/grand"],
  ]) {
    await spin(game, outcome);
    await game.untilVisible("WinPopup", { within: 20 });
    assert.equal(await tier(game), picture);
    await game.rest();
  }
  await game.checkBalance();
});

test("a switch's knob slides its 105 in a tenth of a second, easing out, either way", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  for (const path of ["SettingsPopup/Sound", "SettingsPopup/Music", "SettingsPopup/Music"])
    await checkKnobSlide(game, path, { travel: 105, seconds: 0.1 });
});

test("the fourth and fifth golden reels wait 3.5 s and 7.5 s; a stop pressed first removes the waits", async (t) => {
  const game = await start(t);
  await spin(game, "5 golden reels");
  await game.until(() => isTurning(game, 4), { within: 5 });
  await game.until(async () => !(await isTurning(game, 2)), { within: 6 });
  const waits = [];
  for (const reel of [3, 4])
    waits.push(await game.timeUntil(async () => !(await isTurning(game, reel)), { within: 12 }));
  assert.ok(waits[0] >= 3.5 && waits[0] <= 4.4, `the fourth waits ${waits[0]} s`);
  assert.ok(waits[1] >= 7.5 && waits[1] <= 8.4, `the fifth waits ${waits[1]} s`);
  await game.rest();

  await spin(game, "5 golden reels");
  await game.untilVisible("Stop", { within: 5 });
  await game.tap("Stop");
  const all = await game.timeUntil(async () => !(await isTurning(game, 4)), { within: 5 });
  assert.ok(all < 1.5, `the reels land ${all} s after the stop`);
  assert.equal(await game.visible("Golden4"), false);
  await game.rest();
  await game.checkBalance();
});

test("tiers open at 5, 10, 15 and 20 bets; two golden reels light and award nothing", async (t) => {
  const game = await start(t);
  for (const [winAmount, picture] of [
    [0.499, null],
    [0.5, "tier/big"],
    [1, "tier/huge"],
    [1.5, "tier/mega"],
    [2, "tier/jackpot"],
  ]) {
    shape(game, (answer) => Object.assign(answer.payload, { winAmount, wins: [] }));
    await spin(game, "loss");
    if (!picture) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tier(game), picture, `a win of ${winAmount}`);
    near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 2.8, 0.15);
    await game.rest();
    assert.equal(await game.text("Win/Value"), winAmount.toFixed(3));
  }
  await spin(game, "2 golden reels");
  await game.until(() => isTurning(game, 4), { within: 5 });
  await game.until(async () => !(await isTurning(game, 4)), { within: 6 });
  assert.equal(await game.visible("Golden1"), true);
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
});

test("combinations take turns 1.3 s each until the next spin, with copies of their symbols", async (t) => {
  const game = await start(t);
  let wins;
  // Payouts of their own, to tell the two apart.
  shape(game, (answer) => {
    ({ wins } = answer.payload);
    wins.forEach((win, index) => (win.payout = [0.011, 0.022][index]));
  });
  await spin(game, "two combinations");
  await game.rest();
  const [first, second] = wins.map(({ payout }) => String(payout));
  const showing = (payout) => async () => (await game.text("SymbolsToEmit/Payout")) === payout;
  await game.until(showing(second), { within: 3 });
  for (let pass = 0; pass < 2; pass++) {
    near(await game.timeUntil(showing(first), { within: 3 }), 1.3, 0.1);
    near(await game.timeUntil(showing(second), { within: 3 }), 1.3, 0.1);
  }
  const copies = await Promise.all([0, 1, 2, 3, 4].map((slot) => game.visible(`SymbolsToEmit/Symbol${slot}`)));
  assert.equal(copies.filter(Boolean).length, wins[1].positions.length);
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.visible("SymbolsToEmit"), false);
  await game.rest();
  await game.checkBalance();
});

test("in auto spin each combination shows once, and the panel stays until the next spin's reels have all started", async (t) => {
  const game = await start(t);
  shape(game, (answer) => answer.payload.wins.forEach((win, index) => (win.payout = [0.011, 0.022][index])));
  game.server.force("two combinations");
  await game.tap("AutoSpin");
  const shown = [];
  await game.until(
    async () => {
      const payout = (await game.visible("SymbolsToEmit")) ? await game.text("SymbolsToEmit/Payout") : "none";
      if (shown.at(-1)?.payout !== payout) shown.push({ payout, at: game.time });
      return shown.some((each) => each.payout !== "none") && payout === "none";
    },
    { within: 20 },
  );
  const [, first, second, hidden] = shown;
  assert.deepEqual(
    shown.map(({ payout }) => payout),
    ["none", "0.011", "0.022", "none"],
  );
  near(second.at - first.at, 1.3, 0.1);
  // The pause after a win, then the five reels 0.1 s apart.
  near(hidden.at - first.at, 1.2 + 0.5, 0.15);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
});

test("a picked option is sent unanswered and its spins start 3.8 s later in its dragon's colour", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilTappable("OrangeWild_Button", { within: 15 });
  // The count stands alone in its text, under the board's own caption.
  assert.equal(await game.text("OrangeWild_Button/SpinCount"), "15");
  assert.equal(await game.text("OrangeWild_Button/SpinCaption"), "FREE SPINS");
  await game.screenshot(t.shot("dragons.png"));
  assert.equal(await game.text("OrangeWild_Button/Multiplier"), "2, 3, 5");
  // The paid controls stay locked while the board waits.
  assert.equal(await game.tappable("Spin"), false);
  const before = sentOf(game, "SPIN").length;
  // The first free spin lands a dragon at the top left.
  shape(game, (answer) => (answer.matrix[0][0] = "11"));
  await game.tap("OrangeWild_Button");
  assert.deepEqual(sentOf(game, "FREESPIN"), [
    '{"type":"FREESPIN","payload":{"betIndex":0,"Event":"FREESPINOPTION","index":[],"option":2}}',
  ]);
  near(await game.timeUntil(() => sentOf(game, "SPIN").length > before, { within: 6 }), 3.8, 0.15);
  assert.equal(await game.text("TotalSpins/Value"), "15");
  assert.equal(await game.text("LeftSpins/Value"), "14");
  await game.until(async () => !(await isTurning(game, 0)), { within: 5 });
  assert.equal((await game.node("Window/Reel0/Cell0/Symbol")).sprite, "wild/2");
  await game.rest({ within: 200 });
  assert.equal(sentOf(game, "SPIN").length, before + 15);
  assert.equal(await game.visible("FreeSpinPanel"), false);
  await game.checkBalance();
});

test("free spins dress the backdrop and the reels, and a run without a win gives both back without a popup", async (t) => {
  const game = await start(t);
  const look = async () => [(await game.node("Scenery")).sprite, (await game.node("Reels/Frame")).sprite];
  assert.deepEqual(await look(), ["backdrop", "frame"]);
  await spin(game, "free spins");
  await game.untilTappable("YellowWild_Button", { within: 15 });
  assert.deepEqual(await look(), ["backdrop-free", "frame-free"]);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.winAmount = 0;
      answer.payload.wins = [];
      answer.player.currentWining = 0;
    },
  });
  await game.tap("YellowWild_Button");
  await game.untilVisible("FreeSpinPanel", { within: 5 });
  await game.screenshot(t.shot("free-spin-reels.png"));
  await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 120 });
  assert.equal(await game.visible("BonusWinPopup"), false);
  assert.deepEqual(await look(), ["backdrop", "frame"]);
});

test("the mystery dragon draws one of the six options and sends its index", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilTappable("GreenWild_Button", { within: 15 });
  await game.tap("GreenWild_Button");
  await game.step(1.6);
  const [text] = sentOf(game, "FREESPIN");
  const option = JSON.parse(text).payload.option;
  assert.ok(option >= 0 && option < 6, `option ${option}`);
  const { count, multiplier } = server.init({ player: {} }).features.freespinOptions[option];
  assert.equal(await game.text("GreenWild_Button/Number"), String(count));
  assert.equal(await game.text("GreenWild_Button/MysteryMultiplier"), multiplier.join(", "));
  await game.rest({ within: 300 });
  await game.checkBalance();
});

test("a coin sends its row and column, turns the coin the answer names and counts the chances down", async (t) => {
  const game = await start(t);
  await spin(game, "coin game");
  await game.untilTappable("Row2Column3_Button", { within: 15 });
  assert.equal(await game.text("MiniBonus_Game/Chances"), "5 Chances Left");
  editPick(game, { selectedIndex: [0, 0] });
  await game.tap("Row2Column3_Button");
  assert.deepEqual(sentOf(game, "BONUS"), [
    '{"type":"BONUS","payload":{"betIndex":0,"Event":"BONUSCOINFLIP","index":[1,2],"option":0}}',
  ]);
  await game.until(async () => (await game.text("MiniBonus_Game/Chances")) === "4 Chances Left", { within: 3 });
  await game.step(0.5);
  assert.match((await game.node("Row1Column1_Button/Coin")).sprite, /^coin-face\//);
  // The coin pressed stays off, the others come back.
  assert.equal(await game.tappable("Row2Column3_Button"), false);
  assert.equal(await game.tappable("Row1Column1_Button"), true);
  await game.rest();
  await game.checkBalance();
});

test("a won coin game counts its popup up from 0 in 1.7 s, and the next one does not open on the last amount", async (t) => {
  const game = await start(t);
  for (const winAmount of [2.5, 1]) {
    await spin(game, "coin game");
    await game.untilTappable("Row1Column1_Button", { within: 15 });
    editPick(game, { selectedIndex: [0, 0], jackpotType: "GRAND", isOver: true, winAmount });
    await game.tap("Row1Column1_Button");
    await game.untilVisible("BonusWinPopup", { within: 5, every: FRAME });
    assert.equal(await game.text("BonusWinPopup/Amount"), "0.000");
    const amount = winAmount.toFixed(3);
    near(await game.timeUntil(async () => (await game.text("BonusWinPopup/Amount")) === amount), 1.7, 0.05);
    await game.rest();
  }
});

test("a coin answer that is not over when no chance is left closes the board all the same", async (t) => {
  const game = await start(t);
  await spin(game, "coin game");
  await game.untilVisible("MiniBonus_Game", { within: 15 });
  const coins = [
    [0, 0],
    [0, 1],
    [0, 2],
    [0, 3],
    [1, 0],
  ];
  for (const [row, column] of coins) {
    const answer = { selectedIndex: [row, column], jackpotType: "MINOR", isOver: false, winAmount: 0 };
    game.server.fault("BONUS", {
      body: JSON.stringify({ id: "BonusResult", success: true, payload: answer, player: { balance: 999.9 } }),
      times: 1,
    });
    await game.untilTappable(`Row${row + 1}Column${column + 1}_Button`, { within: 5 });
    await game.tap(`Row${row + 1}Column${column + 1}_Button`);
  }
  await game.untilHidden("MiniBonus_Game", { within: 5 });
  assert.equal(sentOf(game, "BONUS").length, 5);
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
});

test("a coin game that ends unwon closes without a popup and leaves the balance as the spin showed it", async (t) => {
  const game = await start(t);
  await spin(game, "coin game");
  await game.untilTappable("Row1Column1_Button", { within: 15 });
  const shown = await game.balanceText();
  game.server.fault("BONUS", {
    body: JSON.stringify({
      id: "BonusResult",
      success: true,
      payload: { selectedIndex: [0, 0], jackpotType: "MINOR", isOver: true, winAmount: 0 },
      player: { balance: 555.5 },
    }),
    times: 1,
  });
  await game.tap("Row1Column1_Button");
  await game.untilHidden("MiniBonus_Game", { within: 5 });
  await game.rest();
  assert.equal(await game.visible("BonusWinPopup"), false);
  assert.equal(await game.balanceText(), shown);
});

test("pings warn at the third missed pong and give up at the tenth; the popup's button leaves, closing the socket", async (t) => {
  const game = await start(t);
  const lines = () => game.log.map(({ text }) => text);
  assert.ok(lines().includes("Namespace used :playground"), JSON.stringify(lines()));
  const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).map(({ text }) => text);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(missed().length, 3);
  assert.ok(missed().at(-1).includes("#3/10"), missed().at(-1));
  await game.untilVisible("DisconnectPopup", { within: 16 });
  assert.equal(missed().length, 10);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  assert.deepEqual(
    lines().filter((text) => /\bSocket\b/.test(text)),
    ["Closing Socket", "Socket Closed"],
  );
});

test("a sign-in elsewhere opens its popup, whose button leaves", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("once a spin has started, a return to the front or from a pause leaves the win's sound playing", async (t) => {
  const game = await start(t);
  await checkClipAfterReturns(game, { outcome: "one combination", clip: "win", stops: { focus: false, pause: false } });
  await game.checkBalance();
});

test("appBackground mutes every sound until the host reports focus again", async (t) => {
  const game = await start(t);
  const heard = async () => {
    const before = game.sounds.length;
    await game.tap("LineBetPlus");
    const clicks = game.sounds.slice(before).filter(({ clip }) => clip === "click");
    assert.equal(clicks.length, 1);
    return clicks[0].volume > 0;
  };
  assert.equal(await heard(), true);
  game.server.push("appBackground", "");
  await game.step(0.1);
  assert.equal(await heard(), false);
  await game.member("UIManager", "OnFocusChanged", "1");
  assert.equal(await heard(), true);
});

test("the sound switched off while the game is silenced away takes hold as the focus comes back", async (t) => {
  const game = await start(t);
  const clickHeard = async () => {
    const before = game.sounds.length;
    await game.tap("LineBetPlus");
    return game.sounds
      .slice(before)
      .filter(({ clip }) => clip === "click")
      .some(({ volume }) => volume > 0);
  };
  assert.equal(await clickHeard(), true);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.tap("SettingsPopup/Sound");
  await game.step(0.2);
  await game.tap("SettingsPopup/Close");
  await game.step(0.5);
  assert.equal(await clickHeard(), false, "silenced away");
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.1);
  assert.equal(await clickHeard(), false, "the switch made away holds");
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  await game.step(0.5);
  assert.equal(await clickHeard(), true, "switched on again");
});

test("a line's number shows it while pointed at; the line bet buttons stay free while the reels turn", async (t) => {
  const game = await start(t);
  await game.hover("LineButton4");
  assert.equal(await game.visible("Lines/Line4"), true);
  await game.hover("Spin");
  assert.equal(await game.visible("Lines/Line4"), false);
  await game.tap("LineBetPlus");
  assert.equal(await game.text("TotalBet/Value"), "0.2");
  await game.tap("LineBetMinus");
  await game.tap("LineBetMinus");
  assert.equal(await game.text("LineBet/Value"), "5");
  await game.tap("LineBetPlus");
  await spin(game, "loss");
  await game.step(0.2);
  assert.equal(await game.tappable("LineBetPlus"), true);
  assert.equal(await game.tappable("BetPlus"), false);
  await game.rest();
});

test("the paytable reads the pays, the options and the prizes; a later init refills it alone", async (t) => {
  const game = await start(t);
  await paytableOfLaterInit(game, server, (init) => {
    // The rules' own lists stay as they are for the other scenarios.
    [init.features, init.uiData] = structuredClone([init.features, init.uiData]);
    init.uiData.paylines.symbols[5].multiplier = [0, 40, 10];
    init.features.freespinOptions[2] = { count: 10, multiplier: [2, 3, 5] };
    init.features.jackpotMultipliers = [30, 60, 300];
  });
  assert.equal(await game.text("Pays5/Text"), "\n4x - 40x\n3x - 10x");
  await game.tap("PaytablePopup/Next");
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.text("Option2"), "10 Free Spins \n2x, 3x, 5x Multiplier");
  assert.deepEqual(
    await Promise.all(["MINORWin_Text", "MAJORWin_Text", "GRANDWin_Text"].map((name) => game.text(name))),
    ["30 x Total Bet", "60 x Total Bet", "300 x Total Bet "],
  );
  assert.equal(await game.balanceText(), "1000.000");
});

test("an init whose multipliers are not whole comes to rest, shows them as they read and plays", async (t) => {
  // The rules' own lists stay as they are for the other scenarios.
  const edit = (init) => {
    init.features = structuredClone(init.features);
    init.features.freespinOptions[2].multiplier = [2.5, 3, 5];
    init.features.jackpotMultipliers[1] = 2.5;
  };
  const game = await launch(t, "SL_GOKI", { before: (server) => server.fault("game:init", { edit }) });
  assert.equal(await game.text("MAJOR/Value"), "2.5 x");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Next");
  assert.equal(await game.text("Option2"), "15 Free Spins \n2.5x, 3x, 5x Multiplier");
  assert.equal(await game.text("MAJORWin_Text"), "2.5 x Total Bet");
  await game.tap("PaytablePopup/Close");
  await game.play("loss");
  await game.checkBalance();
});

test("an option without multipliers shows an empty multiplier text beside the others", async (t) => {
  // The rules' own lists stay as they are for the other scenarios.
  const edit = (init) => {
    init.features = structuredClone(init.features);
    init.features.freespinOptions[2].multiplier = [];
  };
  const game = await launch(t, "SL_GOKI", {
    before: (server) => ((server.balance = 1000), server.fault("game:init", { edit })),
  });
  await spin(game, "free spins");
  await game.untilTappable("OrangeWild_Button", { within: 15 });
  assert.deepEqual(
    [await game.text("OrangeWild_Button/Multiplier"), await game.text("GrayWild_Button/Multiplier")],
    ["", "1, 2"],
  );
});

test("a win popup's card bounces in over 2.3 s: from 0.2 past its size, down to half, up again and to rest", async (t) => {
  const game = await start(t);
  const opened = await openWinPopup(game, 0.5);
  const scale = async () => (await game.node("WinPopup/Card")).scale.x;
  near(await scale(), 0.2, 0.05);
  // Each step runs along a quarter circle: halfway through, a rise has gone 0.87 of its way and the fall 0.13.
  for (const [at, size, slack = 0.03] of [
    [0.25, 0.2 + 0.87, 0.04],
    [0.5, 1.2],
    [0.8, 1.2 - 0.7 * 0.13, 0.04],
    [1.1, 0.5],
    [1.9, 1.2],
    [2.3, 1],
  ]) {
    await game.step(at - (game.time - opened));
    near(await scale(), size, slack);
  }
  await game.rest();
});

test("a win popup clicks once as it opens, closing the paytable if it is open, and again as it closes", async (t) => {
  const game = await start(t);
  const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  for (const overPaytable of [true, false]) {
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0.5, wins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    if (overPaytable) {
      await game.tapThrough("MenuOpen", "Menu/Paytable");
      await game.untilVisible("PaytablePopup");
    }
    const from = game.sounds.length;
    await game.untilVisible("WinPopup", { within: 10, every: FRAME });
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["stop", "stop", "stop", "stop", "stop", "click", "big-win"],
    );
    assert.equal(await game.visible("PaytablePopup"), false);
    const opened = game.sounds.length;
    await game.untilHidden("WinPopup", { within: 5 });
    assert.equal(clicks(opened), 1);
    await game.rest();
  }
});

test("a tap, which logs nothing, does not call off a win popup's close at 2.8 s, which shuts the next popup open by then", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  const first = await openWinPopup(game, 0.5);
  await game.step(0.1);
  await game.tap("WinPopup");
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a skip logs nothing");
  await game.untilTappable("Spin", { within: 3 });
  const second = await openWinPopup(game, 0.5);
  assert.ok(second - first < 2.5, `the second popup opened ${second - first} s after the first`);
  near(second + (await timeToHide(game, "WinPopup")) - first, 2.8, 0.1);
  await game.rest();
  // Once it has come, a popup keeps its own 2.8 s.
  await openWinPopup(game, 0.5);
  near(await timeToHide(game, "WinPopup"), 2.8, 0.1);
  await game.rest();
});

test("a landed dragon stands 335 to the others' 250 until the next spin starts", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix[0][0] = "11";
    answer.matrix[0][1] = "0";
  });
  await spin(game, "loss");
  await game.rest();
  const side = async (reel) => (await game.node(`Window/Reel${reel}/Cell0/Symbol`)).box.width;
  const plain = await side(1);
  near((await side(0)) / plain, 335 / 250, 0.01);
  await spin(game, "loss");
  await game.step(0.05);
  near((await side(0)) / plain, 1, 0.01);
  await game.rest();
});

test("a free spin's big win opens its tier as a paid spin's does", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilTappable("GrayWild_Button", { within: 15 });
  // Six bets of 0.1 in the first free spin.
  shape(game, (answer) => {
    answer.payload.winAmount = 0.6;
    answer.player.currentWining = 0.6;
  });
  await game.tap("GrayWild_Button");
  await game.untilVisible("WinPopup", { within: 15 });
  assert.equal(await tier(game), "tier/big");
  assert.equal(await game.visible("FreeSpinPanel"), true);
});

test("the paytable, the settings and the quit popup pull the menu in; the link's reconnection leaves it out", async (t) => {
  const game = await start(t);
  const menuOut = async () => {
    await game.step(0.3);
    return game.visible("Menu/Settings");
  };
  for (const [press, popup, close] of [
    ["Menu/Paytable", "PaytablePopup", "PaytablePopup/Close"],
    ["Menu/Settings", "SettingsPopup", "SettingsPopup/Close"],
    ["GameExit_Button", "QuitPopup", "QuitPopup/No"],
  ]) {
    await game.tap("MenuOpen");
    assert.equal(await menuOut(), true);
    await game.tap(press);
    await game.untilVisible(popup);
    assert.equal(await menuOut(), false, `the menu stays out under ${popup}`);
    await game.tap(close);
    await game.untilHidden(popup);
  }
  await game.tap("MenuOpen");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await menuOut(), true);
  game.takeFaults();
});

test("a spin short of the stake opens the low-balance popup, sends nothing and leaves the spin button free", async (t) => {
  const game = await start(t, 0.05);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  assert.equal((await game.node("Spin")).interactable, true);
  await game.step(1.5);
  assert.deepEqual(sentOf(game, "SPIN"), []);
});

test("the paytable's arrows turn past either end", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.tap("PaytablePopup/Previous");
  assert.equal(await game.visible("Option2"), true);
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.visible("Pays5/Text"), true);
});

test("auto spin's pause after a round follows the player's current winning, not the payload's win", async (t) => {
  const game = await start(t);
  const ends = () => game.sounds.filter(({ clip }) => clip === "lose" || clip === "win");
  // Rounds whose reels lose: the first tells a current winning of 1, the next none.
  let answers = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.winAmount = 0;
      answer.payload.wins = [];
      answer.player.currentWining = answers++ === 0 ? 1 : 0;
    },
  });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  const gaps = [];
  for (let round = 0; round < 2; round++) {
    const ended = ends().length;
    await game.until(() => ends().length > ended, { within: 20 });
    const asked = sentOf(game, "SPIN").length;
    gaps.push(await game.timeUntil(() => sentOf(game, "SPIN").length > asked, { within: 5 }));
  }
  near(gaps[0] - gaps[1], 1.2 - 0.5, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("in auto spin the next spin asks 1.7 s after a win ends and 1.0 s after a loss", async (t) => {
  const game = await start(t);
  const ends = () => game.sounds.filter(({ clip }) => clip === "lose" || clip === "win");
  game.server.force("loss");
  await game.tap("AutoSpin");
  // The pause after the round, then the reels' start, 0.1 s apart.
  for (const [next, gap] of [
    ["one combination", 0.5 + 0.5],
    ["loss", 1.2 + 0.5],
  ]) {
    const ended = ends().length;
    await game.until(() => ends().length > ended, { within: 20 });
    game.server.force(next);
    const asked = sentOf(game, "SPIN").length;
    near(await game.timeUntil(() => sentOf(game, "SPIN").length > asked, { within: 5 }), gap, 0.05);
  }
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("the link logs its hand-off and namespace, each socket state by its value, and its way out in two steps", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True", "my state is False"]);
  await checkLinkLog(game, {
    told: [
      handOffLine,
      "Namespace used :playground",
      "[SOCKET] Background timeout — closing connection",
      "Closing Socket",
      "Socket Closed",
    ],
    untold: ["Setup socket manager", "Balance Sync", "Waiting for socket to close"],
    away: awayByHost(game),
  });
});

test("the stone lantern, the leaping koi and the incense burner stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_GOKI"), { selector: "Scenery" });
});

test("the side panels, the line bet and the spin button keep clear of the window's edges in every shape", async (t) => {
  const game = await start(t);
  const margin = 12;
  for (const [width, height] of [
    [1280, 720],
    [1024, 768],
    [1000, 1000],
    [720, 1280],
    [2400, 1080],
  ]) {
    await game.resize(width, height);
    await game.step(0.8);
    for (const name of ["Jackpots", "SymbolsToEmit", "Spin", "LineBetMinus", "LineBetPlus"]) {
      const { x, y, width: w, height: h } = (await game.node(name)).box;
      const gaps = [x, y, width - x - w, height - y - h].map(Math.round);
      assert.ok(
        Math.min(...gaps) >= margin,
        `${width}x${height}: ${name} stands ${gaps} px from the left, top, right and bottom`,
      );
    }
  }
});

test("the coin game's coins keep a margin inside its card in every shape of window", async (t) => {
  const game = await start(t);
  await spin(game, "coin game");
  await game.untilTappable("Row3Column1_Button", { within: 15 });
  const tight = [];
  for (const [width, height] of [[1280, 720], [1920, 1080], ...EDGE_WINDOWS]) {
    await game.resize(width, height);
    await game.step(2);
    const card = (await game.node("MiniBonus_Game/Card")).box;
    // In the game's own units, of which the card is 1240 across.
    const unit = Math.max(card.width, card.height) / 1240;
    for (let row = 1; row <= 3; row++)
      for (let column = 1; column <= 4; column++) {
        const { x, y, width: w, height: h } = (await game.node(`Row${row}Column${column}_Button`)).box;
        const gap = Math.min(x - card.x, y - card.y, card.x + card.width - x - w, card.y + card.height - y - h) / unit;
        if (gap < 40) tight.push(`Row${row}Column${column} in ${width}x${height}: ${gap.toFixed(1)}`);
      }
  }
  assert.deepEqual(tight, []);
});

test("a button swells to 1.2 under the pointer and shrinks to 0.8 when pressed; a locked one keeps its size", async (t) => {
  const game = await start(t);
  const scale = async (name) => (await game.node(name)).scale.x;
  const point = await game.aim("BetPlus");
  await game.hover("BetPlus");
  // Out-quad: most of the way there at half its 0.2 s, without going past.
  await game.step(0.1);
  const halfway = await scale("BetPlus");
  assert.ok(halfway > 1.12 && halfway < 1.2, `${halfway}`);
  await game.step(0.15);
  near(await scale("BetPlus"), 1.2, 0.001);
  await game.pointer("down", point);
  await game.step(0.25);
  near(await scale("BetPlus"), 0.8, 0.001);
  await game.pointer("up", point);
  await game.step(0.25);
  near(await scale("BetPlus"), 1, 0.001);
  await game.hover("Spin");
  await game.step(0.25);
  near(await scale("BetPlus"), 1, 0.001);

  await spin(game, "loss");
  await game.step(0.2);
  assert.equal(await game.tappable("BetPlus"), false);
  await game.hover("BetPlus");
  await game.step(0.25);
  near(await scale("BetPlus"), 1, 0.001);
  await game.pointer("down", point);
  await game.step(0.25);
  near(await scale("BetPlus"), 1, 0.001);
  await game.pointer("up", point);
  await game.rest();
});

test("the side panels and the bar stand clear of the backdrop's pictures in every window that shows them", async (t) => {
  const game = await start(t);
  const faults = [];
  const windows = [[1920, 1080], [1280, 720], LANDSCAPE, ODD_WINDOWS["wide phone"]];
  for await (const { width, height, shows, landscape } of edgeViews(game, windows, { selector: "Scenery" })) {
    assert.ok(shows, `${width}x${height} shows the pictures`);
    const pictures = underSidePanels.slice(0, 3).map(({ size, spots: [spot] }) => landscape({ size, ...spot }));
    // The combination's panel is there whenever a win shows it.
    // The ground pieces stand on the floor over the bar, not against it.
    for (const [name, gap] of [
      ["Jackpots", 0],
      ["SymbolsToEmit", 0],
      ["Bar", 8],
    ]) {
      const box = (await game.node(name)).box;
      for (const picture of pictures)
        if (!apart(box, picture, gap))
          faults.push(`${width}x${height}: ${name} ${JSON.stringify(box)} over ${JSON.stringify(picture)}`);
    }
  }
  assert.deepEqual(faults, []);
});

test("a coin turns the grand's or the major's face as its answer names it, and the minor's for any other name or none", async (t) => {
  const game = await start(t);
  await spin(game, "coin game");
  const coins = ["Row1Column1", "Row1Column2", "Row1Column3", "Row1Column4"];
  await game.untilTappable(`${coins[0]}_Button`, { within: 15 });
  for (const [index, [jackpotType, face]] of [
    ["GRAND", "grand"],
    ["MAJOR", "major"],
    ["grand", "minor"],
    [undefined, "minor"],
  ].entries()) {
    game.server.fault("BONUS", {
      edit: (answer) => {
        Object.assign(answer.payload, { selectedIndex: [0, index], isOver: false });
        if (jackpotType === undefined) delete answer.payload.jackpotType;
        else answer.payload.jackpotType = jackpotType;
      },
      times: 1,
    });
    await game.untilTappable(`${coins[index]}_Button`, { within: 3 });
    await game.tap(`${coins[index]}_Button`);
    await game.until(async () => (await game.text("MiniBonus_Game/Chances")) === `${4 - index} Chances Left`, {
      within: 3,
    });
    await game.step(1);
    assert.match(
      (await game.node(`${coins[index]}_Button/Coin`)).sprite,
      new RegExp(`^coin-face/${face}`),
      `${jackpotType}`,
    );
  }
  await game.rest();
});

test("a combination of three after one of five shows three copies, the two left over hidden", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    const [five, three] = answer.payload.wins;
    Object.assign(five, { payout: 0.011, positions: [0, 1, 2, 3, 4].map((col) => [0, col]) });
    Object.assign(three, { payout: 0.022, positions: [0, 1, 2].map((col) => [1, col]) });
  });
  await spin(game, "two combinations");
  await game.rest();
  const copies = async () => {
    const shown = await Promise.all([0, 1, 2, 3, 4].map((slot) => game.visible(`SymbolsToEmit/Symbol${slot}`)));
    return shown.map(Number).join("");
  };
  const showing = (payout) => async () => (await game.text("SymbolsToEmit/Payout")) === payout;
  await game.until(showing("0.011"), { within: 3 });
  assert.equal(await copies(), "11111");
  await game.until(showing("0.022"), { within: 3 });
  assert.equal(await copies(), "11100");
});

test("a focus message other than 1 counts as the focus lost, and only 1 brings the sound back", async (t) => {
  const game = await start(t);
  const heard = async () => {
    const before = game.sounds.length;
    await game.tap("LineBetPlus");
    const clicks = game.sounds.slice(before).filter(({ clip }) => clip === "click");
    return clicks.length === 1 && clicks[0].volume > 0;
  };
  for (const message of ["0", "true", ""]) {
    await game.member("UIManager", "OnFocusChanged", message);
    await game.step(0.1);
    assert.equal(await heard(), false, JSON.stringify(message));
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.1);
    assert.equal(await heard(), true, `after ${JSON.stringify(message)}`);
  }
});

test("the link's popups and a sign-in elsewhere put the quit popup and the low balance away", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.visible("QuitPopup"), false, "the reconnection popup opens over the quit popup");

  const short = await start(t, 0.05);
  await short.untilVisible("LowBalancePopup", { within: 2 });
  await short.back();
  await short.untilVisible("QuitPopup", { within: 2 });
  assert.ok(await short.visible("LowBalancePopup"), "the quit popup opens over the low balance");
  short.server.anotherDevice();
  await short.untilVisible("AnotherDevicePopup");
  assert.deepEqual([await short.visible("QuitPopup"), await short.visible("LowBalancePopup")], [false, false]);
});

test("a low balance over a win popup takes its place, and whatever closes first takes the other; the round ends at the popup's time", async (t) => {
  for (const [name, closeFirst] of [
    ["left", null],
    ["closed by its button", "LowBalancePopup/Ok"],
  ]) {
    const game = await start(t);
    const opened = await openWinPopup(game, 0.5);
    game.server.syncBalance(0.05);
    await game.step(0.1);
    assert.deepEqual([await game.visible("WinPopup"), await game.visible("LowBalancePopup")], [false, true], name);
    if (closeFirst) await game.tap(closeFirst);
    await game.step(2.8 - (game.time - opened) - 0.1);
    assert.deepEqual(
      [await game.visible("WinPopup"), await game.visible("LowBalancePopup")],
      [false, !closeFirst],
      name,
    );
    // The popup's time puts the low balance away with the win, with a click, and the round goes on; with nothing
    // left to close, it is silent.
    const from = game.sounds.length;
    await game.step(0.2);
    assert.equal(await game.visible("LowBalancePopup"), false, name);
    const clicks = game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
    assert.equal(clicks, closeFirst ? 0 : 1, name);
    await game.untilTappable("Spin", { within: 2 });
    game.server.syncBalance(1000);
    await game.step(0.1);
    const asked = sentOf(game, "SPIN").length;
    await spin(game, "loss");
    await game.step(1);
    assert.equal(sentOf(game, "SPIN").length, asked + 1, name);
    await game.rest();
  }
});

test("the quit popup opens over a win popup, and its no closes both with one click; the round ends at the popup's time", async (t) => {
  const game = await start(t);
  const opened = await openWinPopup(game, 0.5);
  await game.back();
  await game.step(0.1);
  assert.deepEqual([await game.visible("WinPopup"), await game.visible("QuitPopup")], [true, true]);
  const from = game.sounds.length;
  await game.tap("QuitPopup/No");
  await game.step(0.1);
  assert.deepEqual([await game.visible("WinPopup"), await game.visible("QuitPopup")], [false, false]);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click"],
  );
  await game.untilTappable("Spin", { within: 3 });
  near(game.time - opened, 2.8, 0.2);
  const asked = sentOf(game, "SPIN").length;
  await spin(game, "loss");
  await game.step(1);
  assert.equal(sentOf(game, "SPIN").length, asked + 1);
  await game.rest();
});

test("a lost link over a win popup takes its place; the round ends at the popup's time and, the link back, the next spin takes", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).length;
  const answerPings = game.server.fault("game:ping", { silence: true });
  // The popup opens 2 s before the third missed pong.
  await game.until(() => missed() === 1, { within: 5, every: FRAME });
  await game.step(1);
  const opened = await openWinPopup(game, 0.5);
  await game.untilVisible("ReconnectPopup", { within: 3, every: FRAME });
  assert.ok(game.time - opened < 2.7, `the link was lost ${game.time - opened} s into the popup`);
  assert.equal(await game.visible("WinPopup"), false);
  // Behind the link's popup the round ends as the win popup's time comes.
  const free = async () => (await game.node("Spin")).interactable;
  await game.until(free, { within: 3 });
  near(game.time - opened, 2.8, 0.2);
  assert.equal(await game.visible("ReconnectPopup"), true);
  answerPings();
  await game.untilHidden("ReconnectPopup", { within: 5 });
  const asked = sentOf(game, "SPIN").length;
  await spin(game, "loss");
  await game.step(1);
  assert.equal(sentOf(game, "SPIN").length, asked + 1);
  await game.rest();
  game.takeFaults();
});

test("a low balance that puts the settings away clicks once, and so does its button, which closes the quit popup over it", async (t) => {
  const game = await start(t);
  const clicks = async (act) => {
    const from = game.sounds.length;
    await act();
    await game.step(0.1);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  assert.deepEqual(await clicks(() => game.server.syncBalance(0.05)), ["click"]);
  assert.deepEqual([await game.visible("SettingsPopup"), await game.visible("LowBalancePopup")], [false, true]);
  await game.back();
  await game.untilVisible("QuitPopup");
  assert.deepEqual(await clicks(() => game.tap("QuitPopup/No")), ["click"]);
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("LowBalancePopup")], [false, false]);
});

test("a win popup closed by a tap still has its time, which puts away a low balance open by then, with a click", async (t) => {
  const game = await start(t);
  const opened = await openWinPopup(game, 0.5);
  await game.step(0.2);
  await game.tap("WinPopup");
  await game.untilTappable("Spin", { within: 2 });
  game.server.syncBalance(0.05);
  await game.untilVisible("LowBalancePopup");
  await game.step(2.8 - (game.time - opened) - 0.1);
  assert.equal(await game.visible("LowBalancePopup"), true);
  const from = game.sounds.length;
  await game.step(0.2);
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click"],
  );
  // Opened after that time, it stays.
  await game.step(0.5);
  game.server.syncBalance(0.04);
  await game.untilVisible("LowBalancePopup");
  await game.step(3);
  assert.equal(await game.visible("LowBalancePopup"), true);
});

describe("what a returning pong closes", () => {
  test("a pong that closes the reconnection popup closes the low balance that opened over it", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true, times: 3 });
    await game.untilVisible("ReconnectPopup", { within: 12 });
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 8 });
    await game.step(0.2);
    assert.equal(await game.visible("LowBalancePopup"), false);
  });
});

describe("the dragons' board and the coins' end", () => {
  test("the mystery reads its own words until pressed, rolls 1.5 s with nothing sent, then reads FREE SPINS with the drawn count", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilTappable("GreenWild_Button", { within: 15 });
    const words = async () =>
      Promise.all(["Choice", "Number", "MysteryMultiplier"].map((name) => game.text(`GreenWild_Button/${name}`)));
    assert.deepEqual(await words(), ["Mystry Choice", "", "Mystry Multiplier"]);
    await game.tap("GreenWild_Button");
    await game.step(0.1);
    assert.deepEqual(await words(), ["", "", ""]);
    near(await game.timeUntil(() => sentOf(game, "FREESPIN").length > 0, { within: 3 }), 1.4, 0.05);
    const { option } = JSON.parse(sentOf(game, "FREESPIN")[0]).payload;
    const { count, multiplier } = server.init({ player: {} }).features.freespinOptions[option];
    assert.deepEqual(await words(), ["FREE SPINS", String(count), multiplier.join(", ")]);
    await game.rest({ within: 300 });
  });

  test("a pick calls the dragon, whose flight stands 2.8 s; a run that won counts its total in 1.3 s, in its spins' words, for 3 s", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilTappable("YellowWild_Button", { within: 15 });
    const from = game.sounds.length;
    await game.tap("YellowWild_Button");
    // Each of the five free spins wins 0.2, in no combination.
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0.2, wins: [] }),
      times: 5,
    });
    await game.frames(2);
    assert.ok(game.sounds.slice(from).some(({ clip }) => clip === "fanfare"));
    assert.equal(await game.visible("BigBullAnimation"), true);
    near(await timeToHide(game, "BigBullAnimation"), 2.8, 0.05);
    await game.untilVisible("BonusWinPopup", { within: 120, every: FRAME });
    assert.equal(await game.text("BonusWinPopup/Amount"), "0.000");
    assert.equal(await game.text("BonusWinPopup/Spins"), "In 5 Spins ");
    near(await game.timeUntil(async () => (await game.text("BonusWinPopup/Amount")) === "1.000"), 1.3, 0.05);
    near(await timeToHide(game, "BonusWinPopup"), 3 - 1.3, 0.05);
    await game.rest({ within: 30 });
  });

  test("a won coin game opens its popup 1 s after the last answer; the balance is the server's as the popup closes, the board gone 0.5 s later", async (t) => {
    const game = await start(t);
    await spin(game, "coin game");
    await game.untilTappable("Row1Column1_Button", { within: 15 });
    editPick(game, { selectedIndex: [0, 0], jackpotType: "MAJOR", isOver: true, winAmount: 4 });
    await game.tap("Row1Column1_Button");
    near(await game.timeUntil(() => game.visible("BonusWinPopup"), { within: 5 }), 1, 0.05);
    near(await timeToHide(game, "BonusWinPopup"), 3, 0.05);
    await game.frames(2);
    assert.equal(await game.visible("MiniBonus_Game"), true);
    assert.equal(await game.balanceText(), game.server.balance.toFixed(3));
    near(await timeToHide(game, "MiniBonus_Game"), 0.5, 0.05);
    await game.rest();
    await game.checkBalance();
  });
});

test("auto spin's buttons make no click, and its stop pressed during a round stays, unusable, until the round is over", async (t) => {
  const game = await start(t);
  const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  game.server.force("loss");
  const from = game.sounds.length;
  await game.tap("AutoSpin");
  await game.step(0.2);
  await game.tap("AutoSpinStop");
  await game.step(0.1);
  assert.equal(await game.visible("AutoSpinStop"), true, "the stop stays while the round turns");
  assert.equal((await game.node("AutoSpinStop")).interactable, false);
  assert.equal(await game.visible("AutoSpin"), false);
  await game.untilVisible("AutoSpin", { within: 10, every: 0 });
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(clicks(from), 0);
  assert.equal(sentOf(game, "SPIN").length, 1);
});

test("the stake leaves the balance in 0.3 s; a win counts up in 0.5 s and the balance to the server's in 1 s", async (t) => {
  const game = await start(t);
  const asked = game.server.requests.length;
  let win;
  shape(game, (answer) => (win = answer.payload.winAmount));
  await spin(game, "one combination");
  await game.until(() => game.server.requests.length > asked, { every: 1 / 60 });
  const balance = async () => Number(await game.text("Balance/Value"));
  await game.step(0.15);
  const debiting = await balance();
  assert.ok(debiting < 1000 && debiting > 999.9, `${debiting} on its way`);
  await game.step(0.2);
  assert.equal(await balance(), 999.9);
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10, every: 1 / 60 });
  await game.step(0.55);
  assert.equal(await game.text("Win/Value"), win.toFixed(3));
  assert.ok((await balance()) < game.server.balance, "the balance still counts");
  await game.step(0.5);
  assert.equal(await balance(), game.server.balance);
  await game.rest();
});

test("free spins won within a run only hold it 1 s more, its count unchanged", async (t) => {
  const game = await start(t);
  const asked = [];
  game.server.fault("SPIN", { edit: (answer) => asked.push({ at: game.time, won: answer.payload.winAmount > 0 }) });
  await spin(game, "free spins");
  await game.untilTappable("OrangeWild_Button", { within: 15 });
  const count = Number((await game.text("OrangeWild_Button/SpinCount")).match(/^\d+/)[0]);
  await game.tap("OrangeWild_Button");
  await game.until(() => asked.length >= 3, { within: 30 });
  const trigger = asked.length;
  game.server.force("free spins");
  for (let spin = 0; spin < 3; spin++) game.server.force("loss");
  await game.untilHidden("FreeSpinPanel", { within: 200 });
  await game.rest({ within: 30 });
  // The option's spins after the paid one; the trigger's pause is a loss's 0.5 s and 1 s more.
  assert.equal(asked.length, 1 + count);
  const gap = (index) => asked[index + 1].at - asked[index].at;
  near(gap(trigger) - gap(trigger + 1), 1, 0.05);
  await game.checkBalance();
});

test("the server's ExitUser closes the link without a popup; the pings then go unanswered until the link is lost", async (t) => {
  // The third tick without a pong warns, the tenth loses the link.
  await checkExitUserDropsLink(await start(t), { lostWithin: 16 });
});

test("the combinations' skip puts the panel away for good and leaves the spin to the player", async (t) => {
  const game = await start(t);
  await spin(game, "two combinations");
  await game.untilVisible("SymbolsToEmit", { within: 10 });
  await game.rest();
  await game.tap("SkipCombinations");
  await game.frames(1);
  assert.equal(await game.visible("SymbolsToEmit"), false);
  await game.step(3);
  assert.equal(await game.visible("SymbolsToEmit"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("free spins won in auto spin give it back once the run is over", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("AutoSpin");
  await game.untilTappable("OrangeWild_Button", { within: 15 });
  for (let spins = 0; spins < 20; spins++) game.server.force("loss");
  await game.tap("OrangeWild_Button");
  await game.untilVisible("FreeSpinPanel", { within: 10 });
  await game.untilHidden("FreeSpinPanel", { within: 200 });
  const after = sentOf(game, "SPIN").length;
  await game.until(() => sentOf(game, "SPIN").length > after, { within: 15 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

describe("the reels' start, the stake's check and the balance after a loss", () => {
  /** From the first reel's first move, when each of the five first moves, within `frames` frames from now. */
  const starts = async (game, frames = 60) => {
    const y = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y;
    const rest = await Promise.all([0, 1, 2, 3, 4].map(y));
    const moved = [];
    for (let frame = 0; frame < frames && moved.length < 5; frame++) {
      await game.frames(1);
      for (let reel = moved.length; reel < 5 && (await y(reel)) !== rest[reel]; reel++) moved.push(game.time);
    }
    return moved.map((time) => time - moved[0]);
  };

  test("a paid spin starts its reels 0.1 s apart, a free spin all at once", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("Spin");
    const paid = await starts(game);
    assert.equal(paid.length, 5);
    for (let reel = 1; reel < 5; reel++) near(paid[reel] - paid[reel - 1], 0.1, 0.02);
    await game.rest();

    await spin(game, "free spins");
    await game.untilTappable("OrangeWild_Button", { within: 15 });
    await game.tap("OrangeWild_Button");
    assert.deepEqual(await starts(game, 360), [0, 0, 0, 0, 0]);
    await game.rest({ within: 200 });
  });

  test("a bet stepped past the balance opens nothing until a spin is asked for", async (t) => {
    const game = await start(t, 0.15);
    await game.rest();
    await game.tap("BetPlus");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 3 });
    assert.equal(sentOf(game, "SPIN").length, 0);
  });

  test("a loss shows the answer's balance once its round is over, and a balance the server sends later replaces it", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.player.balance = 2000));
    await spin(game, "loss");
    await game.until(async () => (await game.text("Balance/Value")) === "999.900", { within: 2, every: FRAME });
    await game.rest();
    assert.equal(await game.text("Balance/Value"), "2000.000");
    game.server.push("balance:sync", JSON.stringify({ balance: 1500 }));
    await game.until(async () => (await game.text("Balance/Value")) === "1500.000", { within: 2 });
  });

  test("a run's spins count down to none left at its last", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilTappable("OrangeWild_Button", { within: 15 });
    const before = sentOf(game, "SPIN").length;
    await game.tap("OrangeWild_Button");
    await game.until(() => sentOf(game, "SPIN").length === before + 15, { within: 200 });
    assert.deepEqual([await game.text("TotalSpins/Value"), await game.text("LeftSpins/Value")], ["15", "0"]);
    await game.rest({ within: 60 });
  });
});

test("a winning spin's combinations give way to its coin game a second after it lands, and show again once it closes", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.payload.wins = [
      {
        positions: [
          [0, 0],
          [0, 1],
          [0, 2],
        ],
        payout: 0.5,
      },
    ];
    answer.payload.winAmount = 0.5;
  });
  await spin(game, "coin game");
  await game.untilVisible("SymbolsToEmit", { within: 10, every: 0 });
  near(await game.timeUntil(() => game.visible("MiniBonus_Game"), { within: 5 }), 1, 0.05);
  assert.equal(await game.visible("SymbolsToEmit"), false);
  editPick(game, { selectedIndex: [0, 0], isOver: true, winAmount: 0 });
  await game.tap("Row1Column1_Button");
  await game.untilHidden("MiniBonus_Game", { within: 10 });
  await game.frames(2);
  assert.deepEqual([await game.visible("SymbolsToEmit"), await game.text("SymbolsToEmit/Payout")], [true, "0.5"]);
  await game.rest();
  await game.checkBalance();
});

test("in turbo the golden reels keep their anticipation: the third lands 1.5 s and a pass after the one before", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await spin(game, "3 golden reels");
  await game.until(() => isTurning(game, 4), { within: 5 });
  await game.until(async () => !(await isTurning(game, 1)), { within: 6 });
  const waits = [];
  for (const reel of [2, 3, 4])
    waits.push(await game.timeUntil(async () => !(await isTurning(game, reel)), { within: 12 }));
  // Without the landings' waits each reel lands at its next pass's end; reel 4, the third golden one, 1.5 s after it.
  near(waits[0], 0.1, 0.05);
  near(waits[1], 0.1, 0.05);
  near(waits[2], 1.6, 0.1);
  await game.rest();
});

test("details: a new hand-off connects on its namespace, or on the one in use when it gives none, and never logs its token", async (t) => {
  const game = await start(t);
  const used = () => game.log.filter(({ text }) => text.startsWith("Namespace used :")).map(({ text }) => text);
  for (const [fields, expected] of [
    [{ nameSpace: "room2" }, "room2"],
    [{ nameSpace: "" }, "room2"],
    [{}, "room2"],
  ]) {
    const before = used().length;
    const { cookie } = await game.handOffAgain(fields);
    await game.step(2);
    assert.deepEqual(used().slice(before), [`Namespace used :${expected}`]);
    assert.ok(!game.log.some(({ text }) => text.includes(cookie)), "the token is logged");
  }
  await game.play("loss");
  await game.checkBalance();
});

test("details: the link's popups and a sign-in elsewhere open as any popup does: with a click, putting the open panel away", async (t) => {
  for (const [popup, cause] of [
    ["ReconnectPopup", (game) => game.server.fault("game:ping", { silence: true })],
    ["AnotherDevicePopup", (game) => game.server.anotherDevice()],
  ]) {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    await game.step(0.5);
    const from = game.sounds.length;
    cause(game);
    await game.untilVisible(popup, { within: 10, every: 0 });
    await game.step(0.1);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click"],
      popup,
    );
    assert.equal(await game.visible("SettingsPopup"), false, popup);
  }
});

test("the bet steps round both ways with a click, both bet texts following, and asks nothing of the balance", async (t) => {
  const game = await start(t, 1);
  const bets = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
  const clicks = (from) => game.sounds.slice(from).filter(({ clip }) => clip === "click").length;
  const from = game.sounds.length;
  await game.tap("LineBetMinus");
  assert.deepEqual(await bets(), ["5", "5"]);
  await game.step(0.5);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("LineBetPlus");
  assert.deepEqual(await bets(), ["0.1", "0.1"]);
  await game.tap("LineBetMinus");
  await game.tap("LineBetPlus");
  assert.equal(clicks(from), 4);
  await game.rest();
});

test("the chances count down to 1 after four answers and to 0 after the fifth", async (t) => {
  const game = await start(t);
  await spin(game, "coin game");
  await game.untilVisible("MiniBonus_Game", { within: 15 });
  const counts = [];
  for (const [row, column] of [
    [0, 0],
    [0, 1],
    [0, 2],
    [0, 3],
    [1, 0],
  ]) {
    const answer = { selectedIndex: [row, column], jackpotType: "MINOR", isOver: false, winAmount: 0 };
    game.server.fault("BONUS", {
      body: JSON.stringify({ id: "BonusResult", success: true, payload: answer, player: { balance: 999.9 } }),
      times: 1,
    });
    await game.untilTappable(`Row${row + 1}Column${column + 1}_Button`, { within: 5 });
    await game.tap(`Row${row + 1}Column${column + 1}_Button`);
    await game.step(0.3);
    counts.push(await game.text("MiniBonus_Game/Chances"));
  }
  assert.deepEqual(counts, ["4 Chances Left", "3 Chances Left", "2 Chances Left", "1 Chances Left", "0 Chances Left"]);
  await game.rest();
});

test("a pay of the paytable is written in its own decimals, a missing 4x leaves no gap, and a symbol of no pays reads nothing", async (t) => {
  const game = await start(t);
  await paytableOfLaterInit(game, server, (init) => {
    [init.features, init.uiData] = structuredClone([init.features, init.uiData]);
    init.uiData.paylines.symbols[3].multiplier = [2.5, 0, 0.75];
    init.uiData.paylines.symbols[4].multiplier = [0, 0, 0];
  });
  assert.deepEqual([await game.text("Pays3/Text"), await game.text("Pays4/Text")], ["5x - 2.5x\n3x - 0.75x", ""]);
});

test("details: a hand-off as one record connects again, an empty or missing namespace logged as empty and keeping playground", async (t) => {
  const game = await start(t);
  for (const fields of [{ nameSpace: "" }, {}]) {
    const from = game.log.length;
    const { socketURL } = await game.handOffAgain(fields);
    await game.step(1);
    const told = game.log.slice(from).map(({ text }) => text);
    assert.equal(
      told[0],
      `[SocketIOManager] ReceiveAuthToken called - URL: ${socketURL}, NameSpace: `,
      JSON.stringify(fields),
    );
    assert.equal(told[1], "Namespace used :playground", JSON.stringify(fields));
  }
  await game.play("loss");
  await game.checkBalance();
});

test("details: in auto spin the bet stays locked in the pause between rounds, and comes back once auto spin stops", async (t) => {
  const game = await start(t);
  const ends = () => game.sounds.filter(({ clip }) => clip === "lose" || clip === "win");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => ends().length > 0, { within: 20 });
  const asked = sentOf(game, "SPIN").length;
  await game.step(0.3);
  assert.equal(sentOf(game, "SPIN").length, asked, "still in the pause");
  assert.equal(await game.tappable("BetPlus"), false);
  await game.tap("AutoSpinStop");
  await game.untilVisible("AutoSpin", { within: 10, every: 0 });
  await game.rest();
  assert.equal(await game.tappable("BetPlus"), true);
});

test("a lantern in a combination has no frames: it stands still while the rest of its cells play, and still shows among the copies", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix[0] = ["12", "10", "11", "4", "5"];
    answer.payload.wins = [
      {
        positions: [
          [0, 0],
          [0, 1],
          [0, 2],
        ],
        payout: 0.5,
      },
    ];
    answer.payload.winAmount = 0.5;
  });
  await spin(game, "one combination");
  await game.untilVisible("SymbolsToEmit", { within: 10, every: 0 });
  const cell = (reel) => game.node(`Window/Reel${reel}/Cell0/Symbol`);
  const seen = [];
  for (let frame = 0; frame < 60; frame++, await game.frames(1)) {
    const [lantern, pot] = await Promise.all([cell(0), cell(1)]);
    seen.push({ frame: lantern.frame, scale: lantern.scale.x, sprite: lantern.sprite, pot: pot.frame });
  }
  assert.ok(
    seen.some(({ pot }) => pot > 1),
    "the pot beside it plays",
  );
  assert.ok(
    seen.every(({ frame, scale, sprite }) => frame <= 0 && scale === 1 && sprite === "symbol/12"),
    JSON.stringify(seen.find(({ frame, scale }) => frame > 0 || scale !== 1)),
  );
  assert.equal((await game.node("SymbolsToEmit/Symbol0")).sprite, "symbol/12");
  await game.rest();
});

test("details: a stop pressed while the answer is awaited lands every reel together 0.1 s after it comes", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "5 golden reels");
  await game.until(() => sentOf(game, "SPIN").length === 1, { within: 5, every: 0 });
  const answered = game.time + 2;
  await game.untilVisible("Stop", { within: 1 });
  await game.tap("Stop");
  const landed = [];
  while (landed.length < 5 && game.time < answered + 3) {
    await game.frames(1);
    for (let reel = 0; reel < 5; reel++)
      if (landed[reel] === undefined && !(await isTurning(game, reel))) landed[reel] = game.time - answered;
  }
  assert.equal(new Set(landed).size, 1, `the reels land at ${landed}`);
  assert.ok(landed[0] > 0.05 && landed[0] < 0.5, `${landed[0]} s after the answer`);
  // No golden reel lights on the way, and the five still win the GRAND.
  await game.untilVisible("WinPopup", { within: 5 });
  assert.deepEqual(
    await Promise.all([0, 1, 2, 3, 4].map((reel) => game.visible(`Golden${reel}`))),
    Array(5).fill(false),
  );
  assert.equal(await tier(game), "tier/grand");
  await game.rest();
  await game.checkBalance();
});

test("details: a run's total puts away the settings opened during the run, in silence", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilTappable("YellowWild_Button", { within: 15 });
  await game.tap("YellowWild_Button");
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { winAmount: 0.2, wins: [] }),
    times: 5,
  });
  await game.untilVisible("FreeSpinPanel", { within: 10 });
  await game.untilHidden("BigBullAnimation", { within: 10 });
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  const from = game.sounds.length;
  await game.untilVisible("BonusWinPopup", { within: 120, every: FRAME });
  assert.equal(await game.visible("SettingsPopup"), false);
  assert.deepEqual(
    game.sounds.slice(from).filter(({ clip }) => clip === "click"),
    [],
  );
  await game.rest({ within: 30 });
});

test("details: the free spins' music plays from the dragons' board, and the base music again once the run is over", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);
  assert.deepEqual(await music(), ["music"]);
  await spin(game, "free spins");
  await game.untilTappable("YellowWild_Button", { within: 15 });
  assert.deepEqual(await music(), ["bonus-music"]);
  await game.tap("YellowWild_Button");
  await game.untilVisible("FreeSpinPanel", { within: 10 });
  await game.untilHidden("FreeSpinPanel", { within: 120, every: FRAME });
  assert.deepEqual(await music(), ["music"]);
  await game.rest({ within: 30 });
});

test("details: a balance pushed while a win's balance counts up stands, and the round ends on it", async (t) => {
  const game = await start(t);
  await spin(game, "one combination");
  await game.until(() => isTurning(game, 4), { within: 5, every: 0 });
  await game.until(async () => !(await isTurning(game, 4)), { within: 10, every: 0 });
  // Pushed once the count has left the debited balance.
  const debited = (1000 - 0.1).toFixed(3);
  await game.until(async () => (await game.balanceText()) !== debited, { within: 3, every: FRAME });
  game.server.push("balance:sync", JSON.stringify({ balance: 1500 }));
  await game.frames(2);
  for (let step = 0; step < 4; step++, await game.step(0.5)) assert.equal(await game.balanceText(), "1500.000");
});
