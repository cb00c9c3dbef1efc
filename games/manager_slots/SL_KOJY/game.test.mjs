import {
  jackpotLogScenario,
  checkBetTurnsRound,
  checkStakeTakenAtOnce,
  checkTurboStops,
  fountainScenario,
  lastPayload,
  linkScenarios,
  countedWinScenario,
  freeSpinsEndOnCountedWinScenario,
  lossBalanceScenario,
  near,
  noticeScenario,
  open,
  played,
  sessionScenarios,
  spin,
  spins,
  untilPlayed,
} from "../../../kit/slot_manager/scenarios.mjs";
import { startAutoPlay } from "../../../kit/slot_manager/player.mjs";
import {
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  slideLevelsToEnds,
  winReadout,
} from "../../../kit/slot_client/player.mjs";
import { assert, chooseGame, launch, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import rules from "./server.mjs";
import {
  apart,
  checkEdgeScenery,
  checkHighOrbClear,
  checkLandscapeSpotClear,
  checkPortraitSpotClear,
  drawnOver,
  edgeViews,
} from "../../../kit/widgets/testing.mjs";
import { orientTopLantern } from "../../../content/draw/landscapes.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, WIDE_WINDOWS } from "../../../tests/support/Client.mjs";
import { bareMoon, clearOfPortraitButtons, driftingLanterns, nearLanterns } from "./art.mjs";

const CODE = "SL_KOJY";

test("the stake leaves the balance at once, a manual win loops its lines at once, and every sound cuts the last", async (t) => {
  const game = await open(t, CODE);
  await checkStakeTakenAtOnce(game, { opening: ["100.00", "2.5"], outcome: "two lines", staked: "97.50" });
  await game.untilVisible("PayLines/Line0", { within: 5 });
  assert.equal(await game.visible("BigAmount"), false);
  assert.equal(await game.visible("PayLines/Block0"), true);
  near(await game.timeUntil(async () => !(await game.visible("PayLines/Line0"))), 2, 0.1);
  await game.rest();
  await game.checkBalance();

  await checkBetTurnsRound(game, ["2.5", "12.5"]);
  const loops = async () => (await game.playing()).filter(({ clip }) => clip === "reelSpinning").length;
  await spin(game, "loss");
  await game.step(0.3);
  assert.equal(await loops(), 1);
  await game.tap("SettingsOpen");
  await game.frames(2);
  assert.equal(await loops(), 0, "the button's sound cuts the reels' loop");
  await game.rest();
  await game.tap("SettingsClose");
  await checkTurboStops(game);
});

test("RIVE'VA ZE pays its heat-up into the balance and the win, with the fire of its count", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "heat-up 3");
  await untilPlayed(game, "heatEmUp");
  const { heatEmUpWin, winAmount } = lastPayload(game);
  assert.ok(heatEmUpWin > 0);
  assert.ok(await game.visible("Fires/Fire3"));
  assert.equal(await game.visible("Fires/Fire2"), false);
  await game.rest();
  assert.equal(await game.shownBalance(), 97.5 + heatEmUpWin + winAmount);
  await game.checkBalance();
});

test("a heat-up beside line wins or a dial counts every pay onto the balance, and the win readout ends on the lines' win", async (t) => {
  const game = await open(t, CODE);
  for (const outcome of ["heat-up + lines", "heat-up + dial"]) {
    await game.play(outcome);
    const { heatEmUpWin, winAmount, megaDialBonus } = lastPayload(game);
    assert.ok(heatEmUpWin > 0 && (winAmount > 0 || megaDialBonus.totalAwardValue > 0), outcome);
    await game.checkBalance();
    // The readout counts from the heat-up's pay that it showed to the lines' win.
    if (outcome === "heat-up + lines") assert.equal(await game.text("Won/Win"), winAmount.toFixed(2));
  }
});

test("the MEGA DIAL: a trigger popup, then one press turns the rings out to the stop that pays", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "dial chain");
  await untilPlayed(game, "bonusWheelTrigger");
  await game.untilVisible("UniversalPopup/BonusTrigger", { within: 5 });
  near(await game.timeUntil(async () => !(await game.visible("UniversalPopup"))), 5.5, 0.2);
  await game.untilTappable("SpinControls/Start", { within: 5 });
  const ticks = played(game, "WheelArrowTick");
  await game.tap("SpinControls/Start");
  await game.frames(2);
  assert.equal(await game.tappable("SpinControls/Start"), false);
  await game.untilVisible("Rockets/Rocket", { within: 4 });
  const turns = [];
  for (let ring = 0; ring < 3; ring++) turns.push(await untilPlayed(game, "WheelArrowStop"));
  near(turns[0], 5, 0.1);
  near(turns[1], 1.5 + 1 + 4, 0.1);
  near(turns[2], 1.5 + 1 + 4, 0.1);
  assert.equal(played(game, "WheelArrowTick") - ticks, 3);
  near(await untilPlayed(game, "bonusWin"), 1, 0.1);
  const { totalAwardValue } = lastPayload(game).megaDialBonus;
  await game.untilTappable("Take", { within: 5 });
  await game.step(0.6);
  assert.equal(await game.text("UniversalPopup/Multiplier"), "x10");
  assert.equal(Number(await game.text("UniversalPopup/BonusWin")), totalAwardValue);
  await game.tap("Take");
  await game.rest();
  await game.checkBalance();

  await game.play("wheel without a dial");
  await game.play("dial power-ups only");
  assert.equal(await game.visible("UniversalPopup"), false);
  await game.checkBalance();
});

test("a dial in auto play holds the auto-play stop for its highlight alone", async (t) => {
  const game = await open(t, CODE);
  game.server.force("dial chain");
  await startAutoPlay(game, 10);
  const held = async () => !(await game.node("AutoStop")).interactable;
  await game.until(held, { within: 10 });
  near(await game.timeUntil(async () => !(await held())), 3, 0.1);
  await game.untilTappable("AutoStop", { within: 30 });
  await game.tap("AutoStop");
  await game.rest();
});

test("in portrait the dial's popup shows its multiplier without the sign, and its diamonds inside the screen; a turn rewrites it", async (t) => {
  const game = await open(t, CODE);
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(1080, 1920);
  await game.step(0.5);
  await spin(game, "dial chain");
  await game.untilTappable("Take", { within: 20 });
  await game.tap("Take");
  await game.untilTappable("SpinControls/Start", { within: 5 });
  await game.tap("SpinControls/Start");
  await game.untilTappable("Take", { within: 30 });
  assert.equal(await game.text("UniversalPopup/Multiplier"), "10");
  for (const diamond of ["Diamond[0]", "Diamond[1]"]) {
    const { x, width } = (await game.node(`UniversalPopup/SideDiamonds/${diamond}`)).box;
    assert.ok(x >= 0 && x + width <= 1080, `a side diamond at ${x} to ${x + width} is cut off`);
  }
  await game.resize(1920, 1080);
  await game.step(0.5);
  assert.equal(await game.text("UniversalPopup/Multiplier"), "x10");
  await game.resize(1080, 1920);
  await game.step(0.5);
  assert.equal(await game.text("UniversalPopup/Multiplier"), "10");
  await game.tap("Take");
  await game.rest();
});

test("free spins: a held highlight, the popup of ten that closes itself, a start by the player and the film", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins with lines");
  await untilPlayed(game, "winLineIntro");
  near(await untilPlayed(game, "scatterTrigger"), 2, 0.1);
  assert.equal(await game.visible("PayLines/Line0"), false, "no cycle of lines");
  near(await game.timeUntil(() => game.visible("UniversalPopup")), 3, 0.1);
  await game.step(1.5);
  assert.equal(await game.text("UniversalPopup/FreeSpins/Count"), "10");
  assert.equal(await game.tappable("SpinControls/Start"), false);
  near(await game.timeUntil(async () => !(await game.visible("UniversalPopup"))), 1.2, 0.15);
  await game.untilTappable("SpinControls/Start");
  const before = spins(game);
  await game.step(2);
  assert.equal(spins(game), before, "the player starts them");
  await game.tap("SpinControls/Start");
  await game.untilVisible("FreeSpinCounter");
  await game.until(async () => (await game.text("FreeSpinCounter/Remaining")) === "9", { within: 5 });
  assert.equal((await game.node("FreeSpinCounter/Remaining")).markup, "9", "plain digits");
  assert.deepEqual(await winReadout(game), [true, "0.00", false], "a run's total of 0 stands under its caption");
  await game.untilTappable("Take", { within: 120, every: 0.5 });
  assert.equal(spins(game), before + 10);
  await game.tap("Take");
  await game.untilVisible("TransitionBackFilm");
  // 0.5 s to cover the reels and 0.2 s held; the base game comes back behind it over 0.5 s.
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinCounter"))), 0.7, 0.05);
  near(await game.timeUntil(async () => !(await game.visible("TransitionBackFilm"))), 0.5, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("while won free spins wait for the player's start, neither the bet nor auto play can be touched", async (t) => {
  const game = await open(t, CODE);
  const balance = await game.shownBalance();
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 20 });
  const controls = async () => Promise.all(["BetPlus", "BetMinus", "AutoSpin"].map((name) => game.tappable(name)));
  assert.deepEqual(await controls(), [false, false, false]);
  await game.tap("SpinControls/Start");
  await game.untilTappable("Take", { within: 120, every: 0.5 });
  await game.tap("Take");
  await game.rest();
  assert.deepEqual(await controls(), [true, true, true]);
  assert.equal(await game.visible("AutoStop"), false, "no auto play runs on after them");
  assert.notEqual(await game.shownBalance(), balance);
  await game.checkBalance();
});

test("a symbol's card counts its pays by place and shows the server's description of special symbols", async (t) => {
  const game = await open(t, CODE);
  await game.play("scatter in view");
  await game.tap("Reel3/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "Three scatters anywhere award 10 free spins.");
  await game.tap("Reel1/Cell1");
  assert.equal(
    await game.text("SymbolInfoCard/Text"),
    "Replaces any icon other than Scatter icon, RIVE'VA ZE icon and Mega Dial icon.",
  );
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 4\nx4 1.2\nx3 0.5");
});

test("an empty namespace keeps the playground, and a second hand-off lets the player in again", async (t) => {
  const game = await open(t, CODE);
  const { server } = game;
  const playgrounds = () => server.received("connect /playground").length;
  const before = playgrounds();
  const handOff = { cookie: await server.launchToken(CODE), socketURL: server.url, nameSpace: "" };
  await game.member("SocketManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.untilTappable("Spin", { within: 5 });
  assert.equal(playgrounds(), before + 1);
  assert.ok(
    game.log.some(({ text }) => text.includes("ReceiveAuthToken called - URL: ") && text.includes("NameSpace: ")),
  );
  assert.equal(game.log.filter(({ text }) => text === "Namespace used :playground").length, 2, "once a link");
  await game.play("loss");
  await game.checkBalance();
});

linkScenarios(CODE, { topBet: "12.5" });
sessionScenarios(CODE, { stake: 2.5, refusalDelay: 1 });
noticeScenario(CODE, {
  lines: ["Socket State: True", "Socket Error!: gone wrong", "Socket Alert!: look out", "Socket Error Message: broken"],
  farewell: "[SOCKET] Background timeout - closing connection",
  balance: [],
});

test("once the link is lost the back key still opens and closes the quit popup, whose NO and close no longer do", async (t) => {
  const game = await open(t, CODE);
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  for (const isOpen of [true, false]) {
    await game.back();
    await game.step(0.8);
    assert.equal(await game.visible("QuitPopup"), isOpen);
  }
  // The game is leaving: the quit popup's own declines close nothing, and the back key alone takes it away.
  await game.back();
  await game.step(0.8);
  assert.equal(await game.tappable("DisconnectPopup/Ok"), false);
  for (const decline of ["QuitPopup/No", "QuitPopup/Close"]) {
    await game.tap(decline);
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true, decline);
  }
  await game.back();
  await game.step(0.8);
  assert.equal(await game.tappable("DisconnectPopup/Ok"), true);
  await game.back();
  await game.step(0.8);
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

fountainScenario(CODE);

test("the dial's end popup counts in the award's own decimals, at most four, and a stop that pays ends the dial", async (t) => {
  const game = await open(t, CODE);
  const dial = (spins, totalAwardValue) =>
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => Object.assign(payload.megaDialBonus, { spins, totalAwardValue }),
    });
  const stop = (ring, stopIndex, multiplier) => ({ ring, stopIndex, multiplier, isPowerUp: false });
  for (const [spins, award, counting, multiplier, ends = String(award)] of [
    [[stop("outer", 3, 50), stop("inner", 1, 3)], 125.5, /^\d+\.\d$/, "x50"],
    [[stop("sideways", 4, 5)], 40, /^\d+$/, "x5"],
    // Rounded to four decimals it counts in four, and ends in three at most.
    [[stop("outer", 8, 100)], 3.14159, /^\d+\.\d{4}$/, "x100", "3.142"],
  ]) {
    dial(spins, award);
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.untilTappable("SpinControls/Start", { within: 5 });
    const stops = played(game, "WheelArrowStop");
    await game.tap("SpinControls/Start");
    await game.untilVisible("UniversalPopup/BonusWin", { within: 20 });
    assert.equal(played(game, "WheelArrowStop"), stops + 1, "only the first spin turns");
    const ring = spins[0].ring === "outer" ? "outer" : "inner";
    const { rotation } = await game.node(`BonusWheel/Ring${ring}/Face`);
    near((((rotation % 360) + 360) % 360) / 30, spins[0].stopIndex, 0.02);
    const counted = [];
    while (!(await game.tappable("Take"))) {
      counted.push(await game.text("UniversalPopup/BonusWin"));
      await game.step(0.1);
    }
    const midway = counted.filter((shown) => shown !== ends && Number(shown) > 0);
    assert.ok(midway.length > 2, counted.join(" "));
    for (const shown of midway) assert.match(shown, counting, `${award} counts as ${shown}`);
    await game.step(0.6);
    assert.deepEqual(
      [await game.text("UniversalPopup/BonusWin"), await game.text("UniversalPopup/Multiplier")],
      [ends, multiplier],
    );
    await game.tap("Take");
    await game.rest();
  }
});

test("a take before the trigger popup closes itself starts the dial once, with power-ups drawn as icons", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "dial");
  await game.untilTappable("Take", { within: 20 });
  await game.tap("Take");
  await game.frames(2);
  assert.equal(await game.visible("UniversalPopup"), false);
  await game.untilTappable("SpinControls/Start", { within: 5 });
  for (const [segment, text, icon] of [
    [0, "2", false],
    [2, "", true],
  ]) {
    assert.equal(await game.text(`BonusWheel/Ringinner/Segment${segment}/Value`), text);
    assert.equal(await game.visible(`BonusWheel/Ringinner/Segment${segment}/PowerUp`), icon);
  }
  // Two rockets at most rise at once in the sky behind the dial.
  let most = 0;
  for (let look = 0; look < 40; look++) {
    most = Math.max(most, (await game.nodes("Rockets/Rocket")).length);
    await game.step(0.25);
  }
  assert.ok(most >= 1 && most <= 2, `${most} rockets at once`);
  await game.tap("SpinControls/Start");
  await game.rest();
  await game.step(6);
  assert.deepEqual([played(game, "WheelArrowTick"), await game.visible("BonusWheel")], [1, false]);
  await game.checkBalance();
});

test("the free-spin award has no take, and an empty address goes to the address of the settings", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const game = await open(t, CODE, { server, settings: { games: { testSocketURI: server.url } } });
  const before = server.received("connect /playground").length;
  const handOff = { cookie: await server.launchToken(CODE), socketURL: "", nameSpace: "" };
  await game.member("SocketManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.untilTappable("Spin", { within: 5 });
  assert.equal(server.received("connect /playground").length, before + 1);

  await spin(game, "free spins");
  await game.untilVisible("UniversalPopup/FreeSpins/Count", { within: 20 });
  assert.equal(await game.visible("Take"), false);
  const values = await game.texts("Jackpots/Value");
  game.server.push("jackpot:sync", { gameId: CODE });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), values, "a sync without values changes nothing");
  await game.rest();
  await game.checkBalance();
});

test("a single RIVE'VA ZE pays no heat-up, whatever the answer carries", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ matrix, payload }) => {
      matrix.forEach((row) => row.forEach((cell, col) => cell === "9" && (row[col] = "7")));
      matrix[1][2] = "9";
      payload.heatEmUpWin = 5;
    },
  });
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual([played(game, "heatEmUp"), await game.balanceText()], [0, "97.50"]);
  assert.equal(await game.visible("Fires/Fire2"), false);
});

test("the rules tell the heat-up of each count that the init gives, fractions too", async (t) => {
  const game = await open(t, CODE, {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[9].multiplier = [0, 1, 2.5, 5]) });
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  for (let notches = 0; notches < 40 && (await game.nodes("RulesPanel/HeatUp")).length < 6; notches++) {
    await game.wheel("RulesPanel/Scroll", -1);
    await game.step(0.1);
  }
  assert.deepEqual(await game.texts("RulesPanel/HeatUp/Value"), ["1", "2.5", "5", "-", "-", "-"]);

  // A later init's shorter list writes only the counts that it reaches: the others keep what they showed.
  const later = rules.init({ player: { balance: 100 } });
  later.uiData.paylines.symbols[9].multiplier = [0, 3];
  game.server.push("game:init", later);
  await game.frames(3);
  assert.deepEqual(await game.texts("RulesPanel/HeatUp/Value"), ["3", "2.5", "5", "-", "-", "-"]);
  await game.tap("RulesPanel/Back");
  await game.play("loss");
  await game.checkBalance();
});

test("the rules write each pay as its count and its multiplier with one space between", async (t) => {
  const game = await open(t, CODE);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.deepEqual(
    [await game.text("RulesPanel/Pays0/Pays"), await game.text("RulesPanel/Pays7/Pays")],
    ["5 250\n4 80\n3 20", "5 20\n4 6\n3 2"],
  );
  assert.equal(await game.text("RulesPanel/Pays9/Pays"), "7 50\n6 25\n5 10\n4 5\n3 2\n2 1");
});

test("a later init with another line table leaves the pay lines drawn as they stand", async (t) => {
  const game = await open(t, CODE);
  const rows = async () => {
    const ys = [];
    for (let reel = 0; reel < 5; ++reel) ys.push((await game.node(`PayLines/Line1/Point${reel}`)).position.y);
    return ys;
  };
  const drawn = await rows();
  assert.equal(new Set(drawn).size, 1, "the second line runs along one row");
  // A copy, so that the rules' own table stays for the scenarios after this one.
  const later = structuredClone(rules.init({ player: { balance: 100 } }));
  later.gameData.lines[1] = later.gameData.lines[1].map((row) => 2 - row);
  game.server.push("game:init", later);
  await game.frames(3);
  assert.deepEqual(await rows(), drawn);
});

test("a later init without its symbol table or jackpots leaves the rules' pays, the heat-up and the jackpots as they read", async (t) => {
  const game = await open(t, CODE);
  game.server.push("jackpot:sync", {
    values: { grandJackpot: "7", majorJackpot: "$9", minorJackpot: "3", miniJackpot: "12.5" },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const shown = async () => ({
    pays: [await game.text("RulesPanel/Pays0/Pays"), await game.text("RulesPanel/Pays9/Pays")],
    heatUp: await game.texts("RulesPanel/HeatUp/Value"),
    jackpots: await game.texts("Jackpots/Value"),
  });
  const before = await shown();
  assert.deepEqual(before.jackpots, ["$7", "$9", "$3", "$12.5"]);
  const later = rules.init({ player: { balance: 100 } });
  delete later.uiData.paylines;
  delete later.jackpotData;
  game.server.push("game:init", later);
  await game.frames(3);
  assert.deepEqual(await shown(), before);
});

test("every pay card of the rules holds its lines at the pay text's own size, the seven of RIVE'VA ZE too", async (t) => {
  const game = await open(t, CODE);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const lineHeight = 1.2;
  for (let id = 0; id <= 9; ++id) {
    const pays = await game.node(`RulesPanel/Pays${id}/Pays`);
    const lines = pays.text ? pays.text.split("\n").length : 0;
    assert.equal(lines, id === 8 ? 0 : id === 9 ? 6 : 3, `Pays${id}: ${pays.text}`);
    assert.ok(pays.size.y >= lines * pays.fontSize * lineHeight, `Pays${id}: ${lines} lines in ${pays.size.y}`);
  }
});

// The run's last answer is the first after the trigger that no longer has the free spins active.
freeSpinsEndOnCountedWinScenario(CODE, {
  lastFreeSpin: () => {
    let inFreeSpins = false;
    return (payload) => {
      if (payload.isFreeSpinsTriggered) inFreeSpins = true;
      else if (inFreeSpins && !payload.isFreeSpinActive) {
        inFreeSpins = false;
        return true;
      }
      return false;
    };
  },
  rounds: 10,
});

test("the free spins' complete popup counts the client's sum in its own decimals", async (t) => {
  const game = await open(t, CODE);
  let inFreeSpins = false;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (inFreeSpins) Object.assign(payload, { winAmount: 12.55, heatEmUpWin: 0, isWheelTriggered: false });
      if (payload.isFreeSpinsTriggered) inFreeSpins = true;
      else if (!payload.isFreeSpinActive) inFreeSpins = false;
    },
  });
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.untilTappable("Take", { within: 120, every: 0.25 });
  assert.match(await game.text("UniversalPopup/Amount"), /^\d+\.\d$/);
  await game.step(0.6);
  assert.equal(await game.text("UniversalPopup/Amount"), "125.5");
  await game.tap("Take");
  await game.rest();
});

test("a heat-up in free spins adds its pay to the run's total win, which the complete popup counts", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const before = game.server.balance;
  game.server.force("heat-up 3");
  await game.tap("SpinControls/Start");
  await untilPlayed(game, "heatEmUp");
  const { heatEmUpWin, winAmount } = lastPayload(game);
  assert.ok(heatEmUpWin > 0);
  await game.step(2);
  near(Number(await game.text("FreeSpinCounter/TotalWin/Value")), heatEmUpWin + winAmount, 0.001);
  await game.untilTappable("Take", { within: 120, every: 0.25 });
  await game.step(2);
  near(Number(await game.text("UniversalPopup/Amount")), game.server.balance - before, 0.001);
  await game.tap("Take");
  await game.rest();
  await game.checkBalance();
});

test("spins won again in a run keep the run's count and total under their popup and into the next spin", async (t) => {
  const game = await open(t, CODE);
  let free = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (payload.isFreeSpinsTriggered) free = 1;
      else if (free > 0) {
        Object.assign(payload, { winAmount: 1.25, heatEmUpWin: 0, isWheelTriggered: false });
        if (free++ === 3) Object.assign(payload, { isFreeSpinsTriggered: true, freeSpinsAdded: 5 });
      }
    },
  });
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.until(async () => free > 3 && (await game.visible("UniversalPopup/FreeSpins/Count")), { within: 60 });
  await game.step(1);
  const counter = async () =>
    Promise.all(["Remaining", "TotalWin/Value"].map(async (part) => (await game.node(`FreeSpinCounter/${part}`)).text));
  assert.equal(await game.text("UniversalPopup/FreeSpins/Count"), "5");
  assert.deepEqual((await counter()).map(Number), [7, 3.75]);
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.tap("SpinControls/Start");
  await game.frames(3);
  assert.deepEqual((await counter()).map(Number), [7, 3.75]);
  await game.until(async () => (await counter())[0] === "6", { within: 2 });
  await game.untilTappable("Take", { within: 120, every: 0.25 });
  await game.step(2);
  assert.equal(await game.text("UniversalPopup/Amount"), "12.5");
  await game.tap("Take");
  await game.rest();
});

test("the lantern and the sparkler stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await open(t, CODE));
});

test("in the windows wide enough to show them the lantern and the sparkler stand whole beside the reels, under nothing", async (t) => {
  const game = await open(t, CODE);
  for (const [piece, { size, spots }] of [
    ["lantern", clearOfPortraitButtons[0]],
    ["sparkler", clearOfPortraitButtons[1]],
  ])
    await checkLandscapeSpotClear(game, { size, ...spots[0] }, [LANDSCAPE, ODD_WINDOWS["wide phone"]], { piece });
});

test("in the wide windows the three near sky lanterns stand whole in the sky, under no readout and behind no reel", async (t) => {
  const game = await open(t, CODE);
  for (const [x, y, size] of nearLanterns)
    await checkLandscapeSpotClear(game, { x, y, size: size * 1.2 }, [LANDSCAPE, ODD_WINDOWS["wide phone"]], {
      piece: `sky lantern at ${x}, ${y}`,
    });
});

test("in every wide window the small drifting sky lanterns stay out from under the readouts and the buttons", async (t) => {
  const game = await open(t, CODE);
  const faults = [];
  for await (const { width, height, backdrop, shows, landscape } of edgeViews(game, WIDE_WINDOWS)) {
    // The reels stand in front of the sky, and the lanterns drift behind them.
    const reels = (await game.node("Board")).path;
    const shown = shows ? driftingLanterns : driftingLanterns.filter(([x]) => x > 330 && x < 1590);
    for (const [x, y, size] of shown) {
      const box = landscape({ x, y, size: size * 1.1 });
      const over = await drawnOver(game, box, { except: [backdrop.path, reels] });
      if (over.length)
        faults.push(`${width}x${height}: the lantern at ${Math.round(x)}, ${Math.round(y)} under ${over.join(", ")}`);
    }
  }
  assert.deepEqual(faults, []);
});

test("on a portrait screen the backdrop's lantern and sparkler stand whole, clear of the jackpots, the reels and the buttons", async (t) => {
  const game = await open(t, CODE);
  const windows = [
    [720, 1280],
    [720, 1560],
    [1080, 2400],
  ];
  for await (const { width, height, portrait } of edgeViews(game, windows)) {
    const boxes = {};
    for (const name of ["Frame", "SettingsOpen", "BetMinus", "Spin", "BetPlus", "QuickSpeed", "AutoSpin"])
      boxes[name] = (await game.node(name)).box;
    for (const tier of ["grand", "major", "minor", "mini"])
      for (const { box } of await game.nodes(`Jackpots/${tier}`)) boxes[tier] = box;
    for (const [piece, place] of [
      ["lantern", clearOfPortraitButtons[0]],
      ["sparkler", clearOfPortraitButtons[1]],
    ]) {
      const square = portrait(place.spots[1]);
      const shape = `${width}x${height}: the ${piece} ${JSON.stringify(square)}`;
      assert.ok(square.x >= 0 && square.y >= 0 && square.x + square.width <= width, `${shape} is cut`);
      for (const [name, box] of Object.entries(boxes))
        assert.ok(apart(square, box), `${shape} under ${name} ${JSON.stringify(box)}`);
    }
  }
});

test("in every portrait window the backdrop's top lantern hangs whole over the title, under nothing", async (t) => {
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  await checkPortraitSpotClear(await open(t, "SL_KOJY"), orientTopLantern, windows, { piece: "lantern" });
});

test("in windows narrower than 16:9 the bare backdrop's moon stands whole between the jackpots, above the title", async (t) => {
  await checkHighOrbClear(await open(t, CODE), { high: bareMoon, selector: "Background" });
});
countedWinScenario("SL_KOJY", { win: "one line", paths: ["plain", "stop", "turbo"] });
lossBalanceScenario("SL_KOJY", { leavesStake: true });

test("the speed button turns normal, turbo, quick and back, heard as the turbo's cue and then the plain click", async (t) => {
  const game = await open(t, CODE);
  const shown = async () => {
    const speeds = [];
    for (const speed of ["NormalSpeed", "TurboSpeed", "QuickSpeed"]) if (await game.visible(speed)) speeds.push(speed);
    return speeds;
  };
  const turns = [];
  for (let press = 0; press < 3; press++) {
    const [speed] = await shown();
    const mark = game.sounds.length;
    await game.tap(speed);
    await game.frames(2);
    turns.push([speed, ...(await shown()), ...game.sounds.slice(mark).map(({ clip }) => clip)]);
  }
  assert.deepEqual(turns, [
    ["NormalSpeed", "TurboSpeed", "turboActivate"],
    ["TurboSpeed", "QuickSpeed", "turboActivate"],
    ["QuickSpeed", "NormalSpeed", "uiButton"],
  ]);
});

test("a symbol's pays in the rules are read from the most matching down to the first 0, at most in two decimals", async (t) => {
  const game = await open(t, CODE, {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.uiData.paylines.symbols[0].multiplier = [0, 2, 0, 5.555, 10];
          init.uiData.paylines.symbols[1].multiplier = [0, 0, 2, 5, 0];
        },
      });
    },
  });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.deepEqual(
    [await game.text("RulesPanel/Pays0/Pays"), await game.text("RulesPanel/Pays1/Pays")],
    ["5 10\n4 5.56", ""],
  );
});

test("a ring turned twice in one dial ends at its second stop, the end popup's take wakes after its title, and the next dial starts veiled", async (t) => {
  const game = await open(t, CODE);
  const rings = ["inner", "middle", "outer"];
  const startDial = async () => {
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.untilTappable("SpinControls/Start", { within: 5 });
  };
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) =>
      Object.assign(payload.megaDialBonus, {
        spins: [
          { ring: "inner", stopIndex: 2, multiplier: 0, isPowerUp: true },
          { ring: "inner", stopIndex: 4, multiplier: 3, isPowerUp: false },
        ],
        totalAwardValue: 7.5,
      }),
  });
  await startDial();
  const stops = played(game, "WheelArrowStop");
  await game.tap("SpinControls/Start");
  await untilPlayed(game, "bonusWin");
  assert.equal(played(game, "WheelArrowStop"), stops + 2);
  const { rotation } = await game.node("BonusWheel/Ringinner/Face");
  near((((rotation % 360) + 360) % 360) / 30, 4, 0.02);
  near(await game.timeUntil(() => game.tappable("Take")), 1.5, 0.1);
  await game.tap("Take");
  await game.rest();
  // The award's count stands on the balance; the next stake comes off the server's.
  await game.play("loss");
  await game.checkBalance();

  await startDial();
  for (const ring of rings) {
    assert.deepEqual(
      [
        await game.visible(`BonusWheel/Ring${ring}/Veil`),
        await game.visible(`BonusWheel/Ring${ring}/Win`),
        (await game.node(`BonusWheel/Ring${ring}/Face`)).rotation % 360,
      ],
      [true, false, 0],
      ring,
    );
  }
  await game.tap("SpinControls/Start");
  await game.rest();
});

test("effects slid to nothing silence the dial's rocket hum as well as its ticks, and the music plays on", async (t) => {
  const game = await open(t, CODE);
  const levels = await slideLevelsToEnds(game);
  assert.deepEqual([levels.audio_music_volume, levels.audio_sfx_volume], [1, 0]);
  await game.tap("SoundPanel/Close");
  await game.untilHidden("SoundPanel", { within: 2 });
  await game.tap("SettingsClose");
  await game.rest();
  await spin(game, "dial");
  await game.untilTappable("Take", { within: 20 });
  await game.tap("Take");
  await game.untilTappable("SpinControls/Start", { within: 5 });
  await game.tap("SpinControls/Start");
  await game.step(2);
  const heard = Object.fromEntries((await game.playing()).map(({ clip, volume }) => [clip, volume]));
  assert.deepEqual([heard.rocketBackground, heard.WheelArrowTick, heard.bgMusic ?? heard.music], [0, 0, 1]);
  await game.rest();
});

test("a grid entry that is no number leaves its cell as it was, and the round goes on", async (t) => {
  const game = await open(t, CODE);
  const sprite = async (reel, row) => (await game.node(`Reel${reel}/Symbol${row}`)).sprite;
  const before = await sprite(1, 1);
  let matrix;
  game.server.fault("SPIN", {
    edit: (answer) => {
      matrix = answer.matrix.map((row) => [...row]);
      answer.matrix[1][1] = "bell";
    },
    times: 1,
  });
  await spin(game, "loss");
  await game.rest();
  assert.notEqual(`symbol/${matrix[1][1]}`, before, "the cell would have changed");
  assert.deepEqual([await sprite(1, 1), await sprite(0, 1)], [before, `symbol/${matrix[1][0]}`]);
  assert.ok(await game.tappable("Spin"));
});

test("a line the row table does not know writes its amount on the bottom row", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "out of range");
  const shown = async () => {
    const rows = [];
    for (const row of [0, 1, 2]) if (await game.visible(`LineAmount${row}`)) rows.push(row);
    return rows;
  };
  await game.until(async () => (await shown()).length > 0, { within: 5 });
  assert.deepEqual(await shown(), [2]);
  await game.rest();
});

test("a special symbol without a description from the server shows the game's own, and a tap elsewhere restarts the card's close", async (t) => {
  const game = await open(t, CODE, {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => init.uiData.paylines.symbols.forEach((symbol) => (symbol.description = "")),
      });
    },
  });
  await game.play("scatter in view");
  await game.tap("Reel3/Cell0");
  assert.equal(
    await game.text("SymbolInfoCard/Text"),
    "Three Scatter at any location, will be rewarded for 5 free times.",
  );
  await game.step(1);
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 4\nx4 1.2\nx3 0.5");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5, 0.05);
});

test("a desktop in a tall window turns the wide layout a quarter, and the same window on a phone stands the portrait layout upright", async (t) => {
  const game = await open(t, CODE);
  const seen = async () => [
    await stageTurn(game),
    await game.visible("LandscapePanel"),
    await game.visible("PortraitPanel"),
  ];
  await game.member("OrientationChange", "DeviceCheck", "Desktop");
  await game.resize(1080, 1920);
  await game.step(1);
  assert.deepEqual(await seen(), [-90, true, false]);
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.step(1);
  assert.deepEqual(await seen(), [0, false, true]);
});

describe("a later init by the result event, auto play after free spins, the spin button's hold and the card", () => {
  test("a result event that carries an init is taken as a later init: the bet and the balance follow it", async (t) => {
    const game = await open(t, CODE);
    assert.equal(await game.text("Bet/Value"), "2.5");
    const init = structuredClone(game.server.session.game.rules.init(game.server.session));
    init.gameData.bets = init.gameData.bets.map((bet) => bet * 2);
    init.player = { balance: 77 };
    game.server.push("result", JSON.stringify(init));
    await game.step(0.5);
    assert.deepEqual([await game.text("Bet/Value"), await game.balanceText()], ["5", "77.00"]);
  });

  test("auto play spins on only once the free spins' complete popup is taken, its pause after the take", async (t) => {
    const game = await open(t, CODE);
    game.server.force("free spins");
    await startAutoPlay(game, 10);
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    await game.untilTappable("Take", { within: 120, every: 0.5 });
    const asked = spins(game);
    await game.step(5);
    assert.equal(spins(game), asked, "while the popup waits");
    await game.tap("Take");
    // The take lets auto play go on: its pause, while the film covers the change back.
    near(await game.timeUntil(() => spins(game) > asked, { within: 10 }), 0.3 + 1 / 30, 0.04);
    assert.equal(await game.visible("TransitionBackFilm"), true);
    await game.untilHidden("TransitionBackFilm", { within: 3 });
    await game.tap("AutoStop");
    await game.rest({ within: 30 });
  });

  test("ten rounds of auto play count down from 9 after the first, a free-spin round counts as its trigger, and the tenth ends it", async (t) => {
    const game = await open(t, CODE);
    game.server.force("loss");
    game.server.force("free spins");
    for (let round = 0; round < 30; round++) game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.until(() => spins(game) === 1, { within: 5, every: 0 });
    await game.until(async () => (await game.text("AutoStop/Remaining")) === "9", { within: 5, every: 0.05 });
    // The trigger's round is counted only once its free spins are over and their popup is taken.
    await game.untilTappable("SpinControls/Start", { within: 30 });
    assert.equal(await game.text("AutoStop/Remaining"), "9");
    await game.tap("SpinControls/Start");
    await game.untilTappable("Take", { within: 120, every: 0.5 });
    assert.equal(await game.text("AutoStop/Remaining"), "9");
    await game.tap("Take");
    await game.until(async () => (await game.text("AutoStop/Remaining")) === "8", { within: 5, every: 0.05 });
    await game.rest({ within: 60 });
    // Two base rounds, the ten free spins, and eight base rounds more.
    assert.equal(spins(game), 20);
    assert.equal(await game.visible("AutoStop"), false);
  });

  test("a press of the spin button held 2.9 s spins on its release", async (t) => {
    const game = await open(t, CODE);
    await game.hold("Spin", 2.9);
    await game.frames(2);
    assert.equal(spins(game), 1);
    await game.rest();
  });
});

test("a spin's answer that comes as a game:init is taken as the spin's result, and enters the game no second time", async (t) => {
  const game = await open(t, CODE);
  await game.play("two lines");
  const answer = game.log.findLast(({ text }) => text.startsWith('{"id":"ResultData"')).text;
  const entered = game.entered.length;
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(1);
  game.server.push("game:init", answer);
  await game.untilVisible("PayLines/Line0", { within: 10 });
  await game.rest();
  assert.equal(await game.text("Won/Win"), JSON.parse(answer).payload.winAmount.toFixed(2));
  assert.equal(game.entered.length, entered);
  // The win counts onto the stake's figure and stays there; the next stake comes off the balance that it brought.
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
});

test("a symbol's card labels each pay by its place in the list and stops at the first 0 from the end", async (t) => {
  const game = await open(t, CODE, {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ uiData }) => {
          uiData.paylines.symbols[0].multiplier = [5, 10, 25];
          uiData.paylines.symbols[2].multiplier = [0, 2, 0, 10, 25];
        },
      }),
  });
  await game.play("scatter in view");
  await game.tap("Reel3/Cell2");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x3 2.5\nx2 1\nx1 0.5");
  await game.tap("Reel0/Cell2");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x5 2.5\nx4 1");
});

describe("auto play's pauses, the rockets and the presses, at their rules' edges", () => {
  test("auto play pauses 0.3 s between rounds at normal speed, 0.2 s in turbo and 0.05 s in quick spin", async (t) => {
    const game = await open(t, CODE);
    const gaps = {};
    for (const [speed, taps] of [
      ["normal", []],
      ["turbo", ["NormalSpeed"]],
      ["quick", ["TurboSpeed"]],
    ]) {
      for (const tap of taps) await game.tap(tap);
      for (let round = 0; round < 3; round++) game.server.force("loss");
      const from = game.server.requests.length;
      await startAutoPlay(game, 10);
      await game.until(() => game.server.requests.length >= from + 2, { within: 30, every: 1 / 60 });
      const second = game.time;
      const stop = game.sounds.filter(({ clip }) => clip === "reelStop").at(-1).time;
      gaps[speed] = second - stop;
      await game.tap("AutoStop");
      await game.rest();
    }
    // The last reel sounds its landing 0.2 s into its 0.25 s settle at normal speed and a frame into it at the others;
    // the round then ends with the settle, and auto play waits 0.3 s, 0.2 s or 0.05 s before it asks again.
    const settled = { normal: 0.05, turbo: 0.25 - 1 / 60, quick: 0.25 - 1 / 60 };
    const pauses = Object.fromEntries(Object.entries(gaps).map(([speed, gap]) => [speed, gap - settled[speed]]));
    near(pauses.normal - pauses.turbo, 0.1, 0.02);
    near(pauses.turbo - pauses.quick, 0.15, 0.02);
  });

  test("the dial's rockets rise 300 units a second under their looping hum, which ends with the dial", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.untilVisible("Rockets/Rocket", { within: 5, every: 1 / 60 });
    const hum = (await game.playing()).map(({ clip, loop }) => [clip, loop]);
    const ys = [];
    for (let frame = 0; frame < 12; frame++) {
      ys.push((await game.nodes("Rockets/Rocket"))[0]?.position.y);
      await game.frames(1);
    }
    assert.ok(
      hum.some(([clip, loop]) => clip === "rocketBackground" && loop),
      JSON.stringify(hum),
    );
    // 300 units a second: 5 a frame.
    ys.slice(1).forEach((y, frame) => near(y - ys[frame], 5, 0.01));
    await game.tap("SpinControls/Start");
    const humming = async () => (await game.playing()).some(({ clip }) => clip === "rocketBackground");
    await game.untilTappable("Take", { within: 30 });
    await game.tap("Take");
    await game.until(async () => !(await humming()), { within: 10, every: 1 / 60 });
    assert.deepEqual(await game.nodes("Rockets/Rocket"), [], "the rockets still in the sky go with the hum");
    await game.rest();
    assert.ok(!(await humming()));
    assert.deepEqual(await game.nodes("Rockets/Rocket"), [], "and no more are sent up");
  });

  test("a press of the spin button dragged off it does nothing, and one held 3 s opens the auto-play panel without a spin", async (t) => {
    const game = await open(t, CODE);
    await game.drag("Spin", { x: 400, y: 0 });
    await game.step(1);
    const dragged = [spins(game), await game.visible("AutoPlayPanel")];
    const hold = game.hold("Spin", 3.3);
    await hold;
    await game.step(0.5);
    const held = [spins(game), await game.visible("AutoPlayPanel")];
    assert.deepEqual(dragged, [0, false]);
    assert.deepEqual(held, [0, true]);
  });

  test("a second tap on the cell of a symbol's card closes the card", async (t) => {
    const game = await open(t, CODE);
    await game.play("loss");
    await game.tap("Reel0/Cell0");
    assert.equal(await game.visible("SymbolInfoCard"), true);
    await game.step(0.5);
    await game.tap("Reel0/Cell0");
    await game.frames(2);
    assert.equal(await game.visible("SymbolInfoCard"), false);
  });
  test("the dial symbol's card without a description from the server tells the game's own rule", async (t) => {
    const game = await open(t, CODE, {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", {
          edit: (init) => init.uiData.paylines.symbols.forEach((symbol) => (symbol.description = "")),
        });
      },
    });
    game.server.force({
      rows: [
        [4, 4, 4, 3, 11],
        [7, 8, 7, 3, 5],
        [2, 6, 5, 0, 3],
      ],
      dial: false,
    });
    await game.tap("Spin");
    await game.rest();
    await game.tap("Reel4/Cell0");
    assert.equal(
      await game.text("SymbolInfoCard/Text"),
      "This icon only appears on the 5th reel and activates the MEGA DIAL bonus game.",
    );
    await game.tap("Reel1/Cell1");
    assert.equal(
      await game.text("SymbolInfoCard/Text"),
      "Replaces any icon other than Scatter icon, RIVE'VA ZE icon and Mega Dial icon.",
    );
  });
});

test("the dial's end popup: its title springs in over 1 s and then pulses to 1.2 every 0.5 s; its win fades in from 0.5 s and counts 1 s", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "dial");
  await game.untilTappable("Take", { within: 20 });
  await game.tap("Take");
  await game.untilTappable("SpinControls/Start", { within: 5 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("UniversalPopup/Congratulations", { within: 60, every: 1 / 60 });
  const from = game.time - 1 / 60;
  const seen = [];
  for (let frame = 0; frame < 150; frame++, await game.frames(1))
    seen.push({
      at: game.time - from,
      title: (await game.node("UniversalPopup/Congratulations")).scale.x,
      win: (await game.node("UniversalPopup/BonusWin")).alpha,
    });
  const near1 = (value) => Math.abs(value - 1) < 0.005;
  const during = (from, to) => seen.filter(({ at }) => at > from && at <= to);
  assert.ok(Math.max(...during(0, 1).map(({ title }) => title)) > 1.05, "out-back, past its size");
  assert.ok(near1(during(0.98, 1.02)[0].title));
  near(Math.max(...during(1, 2).map(({ title }) => title)), 1.2, 0.005);
  assert.ok(near1(during(1.98, 2.02)[0].title));
  assert.equal(during(0, 0.5).at(-1).win, 0);
  assert.ok(near1(during(0.98, 1.02)[0].win));
  await game.rest();
});

test("sizes not of two numbers above 0 are refused; of two sizes 0.1 s apart only the second applies, and the window's own comes back a frame later", async (t) => {
  const game = await open(t, CODE);
  const from = game.log.length;
  for (const size of ["1080", "1080,2340,1", "a,b", "0,1920", "-5,100"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.3);
  }
  await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.5);
  const told = game.log.slice(from).map(({ text }) => text);
  assert.deepEqual(
    told.filter((text) => text.includes("SwitchDisplay")),
    Array(5).fill("Invalid format received in SwitchDisplay"),
  );
  const sizes = told
    .filter((text) => text.startsWith("[OrientationChange] Dimensions:"))
    .map((text) => text.split(",")[0]);
  // The first size is replaced unseen; the window's own, wide as it is, follows the second.
  assert.equal(sizes.length, 2, `${sizes}`);
  assert.equal(sizes[0], "[OrientationChange] Dimensions: 1080x2340");
  const back = told.find((text) => text.startsWith(`${sizes[1]},`));
  assert.ok(!/2340x1080|1080x2340/.test(sizes[1]) && back.includes("Mode: Landscape"), back);
});

describe("the MEGA DIAL's fades, a ring's turn and its rockets", () => {
  test("the dial fades in over 0.5 s before its start wakes, a ring turns easing out, and the dial fades away 0.5 s after the take", async (t) => {
    const game = await open(t, CODE);
    const alpha = async (selector) => (await game.node(selector)).alpha;
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) =>
        Object.assign(payload.megaDialBonus, {
          spins: [{ ring: "inner", stopIndex: 3, multiplier: 2, isPowerUp: false }],
          totalAwardValue: 2,
        }),
    });
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.until(async () => (await game.visible("BonusWheel")) && (await alpha("BonusWheel")) > 0, {
      within: 5,
      every: 0,
    });
    const shown = game.time - 1 / 60;
    await game.untilTappable("SpinControls/Start", { within: 2, every: 0 });
    near(game.time - shown, 0.5, 0.05);
    near(await alpha("BonusWheel"), 1, 0.001);

    // Rockets rise while the dial waits, never more than two at once in the area.
    let most = 0;
    for (let look = 0; look < 40; look++) {
      most = Math.max(most, (await game.nodes("Rockets/Rocket")).length);
      await game.step(0.25);
    }
    assert.ok(most >= 1 && most <= 2, `${most} rockets`);

    await game.tap("SpinControls/Start");
    // A second's wait, then four turns and three segments over 4 s: half-way through, three quarters of the way.
    await game.step(1 + 2);
    const { rotation } = await game.node("BonusWheel/Ringinner/Face");
    near(Math.abs(rotation), 0.75 * (4 * 360 + 3 * 30), 8);
    await game.untilTappable("Take", { within: 10 });
    await game.tap("Take");
    const taken = game.time;
    await game.untilHidden("BonusWheel", { within: 2, every: 0 });
    near(game.time - taken, 0.5, 0.05);
    assert.equal((await game.nodes("Rockets/Rocket")).length, 0, "the rockets go with the dial");
    await game.rest();
    // The award's count stands on the balance; the next stake comes off the server's.
    await game.play("loss");
    await game.checkBalance();
  });
});

test("the win popup stands at its full size in landscape and at 0.6 of it in portrait, and turns with the window", async (t) => {
  // The card's own scale, apart from where the layout places it: its box against the take button's, which the card
  // does not carry, each over its size and pose.
  const lookScale = async () => {
    const card = await game.node("UniversalPopup/Card");
    const take = await game.node("UniversalPopup/Take");
    return card.box.width / (card.size.x * card.scale.x) / (take.box.width / (take.size.x * take.scale.x));
  };
  const game = await open(t, CODE);
  const seen = [];
  for (const [window, turned] of [
    [LANDSCAPE, PORTRAIT],
    [PORTRAIT, LANDSCAPE],
  ]) {
    await game.resize(...window);
    await game.step(0.5);
    await spin(game, "free spins");
    await game.untilVisible("UniversalPopup/Card", { within: 20, every: 1 / 60 });
    await game.step(0.6);
    seen.push(await lookScale());
    await game.resize(...turned);
    await game.step(0.5);
    seen.push(await lookScale());
    await game.rest({ within: 200 });
  }
  [1, 0.6, 0.6, 1].forEach((expected, index) => near(seen[index], expected, 0.01));
});

describe("a fresh look: the free-spin award's steps and the end popup's diamonds", () => {
  test("the award's count grows in from 0.5 s, slides 270 left from 1.5 s as its word grows in, and the group pops to 1.15", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "free spins");
    // Shown from the first frame of its fade in.
    await game.untilVisible("UniversalPopup", { within: 20, every: 1 / 60 });
    const opened = game.time - 1 / 60;
    const count = () => game.node("UniversalPopup/FreeSpins/Count");
    await game.step(0.45);
    assert.equal((await count()).scale.x, 0);
    await game.step(0.95);
    assert.equal((await count()).position.x, 0);
    assert.equal((await game.node("UniversalPopup/FreeSpins/Word")).scale.x, 0);
    let most = 1;
    while ((await game.visible("UniversalPopup")) && game.time - opened < 4) {
      most = Math.max(most, (await game.node("UniversalPopup/FreeSpins")).scale.x);
      await game.frames(1);
    }
    near(game.time - opened, 2.7, 0.15);
    near(most, 1.15, 0.01);
    await game.rest({ within: 200 });
  });

  test("each ring of the dial loses its veil as its turn comes, 1 s before it turns, and lights its win as it stops", async (t) => {
    const game = await open(t, CODE);
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) =>
        Object.assign(payload.megaDialBonus, {
          spins: [
            { ring: "outer", stopIndex: 1, multiplier: 0, isPowerUp: true },
            { ring: "middle", stopIndex: 4, multiplier: 3, isPowerUp: false },
          ],
          totalAwardValue: 3,
        }),
    });
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.untilTappable("SpinControls/Start", { within: 5 });
    const shows = (ring, part) => game.visible(`BonusWheel/Ring${ring}/${part}`);
    const look = async () => [
      await shows("outer", "Veil"),
      await shows("outer", "Win"),
      await shows("middle", "Veil"),
      await shows("middle", "Win"),
      await shows("inner", "Veil"),
    ];
    assert.deepEqual(await look(), [true, false, true, false, true]);
    await game.tap("SpinControls/Start");
    await game.frames(2);
    assert.deepEqual(await look(), [false, false, true, false, true]);
    near(await untilPlayed(game, "WheelArrowStop"), 5, 0.1);
    assert.deepEqual(await look(), [false, true, true, false, true]);
    await untilPlayed(game, "WheelArrowTick");
    assert.deepEqual(await look(), [false, true, false, false, true]);
    await untilPlayed(game, "WheelArrowStop");
    assert.deepEqual(await look(), [false, true, false, true, true]);
    await game.untilTappable("Take", { within: 10 });
    await game.tap("Take");
    await game.rest({ within: 30 });
  });

  test("the complete popup's side and corner diamonds pulse between 0.97 and 1 in opposite phase, 0.7 s a way", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "free spins");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    await game.untilVisible("UniversalPopup/Congratulations", { within: 200, every: 0.25 });
    await game.step(0.6);
    const sides = [];
    for (let sample = 0; sample < 6; sample++) {
      const side = (await game.node("UniversalPopup/SideDiamonds")).scale.x;
      const corner = (await game.node("UniversalPopup/CornerDiamonds")).scale.x;
      near(side + corner, 1.97, 0.002);
      sides.push(side);
      await game.step(0.35);
    }
    assert.ok(Math.min(...sides) >= 0.969 && Math.max(...sides) <= 1.001, `${sides}`);
    assert.ok(Math.max(...sides) - Math.min(...sides) > 0.02, `${sides}`);
    await game.untilTappable("Take", { within: 5 });
    await game.tap("Take");
    await game.rest({ within: 60 });
  });
});

describe("the win readout at the free spins' start and end, and the dial's backdrop in each window", () => {
  test("the player's start of the free spins clears the win that their trigger's lines showed", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "free spins with lines");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    const [, shown] = await winReadout(game);
    assert.ok(Number(shown) > 0, `the trigger's lines show ${shown}`);
    await game.tap("SpinControls/Start");
    await game.frames(1);
    assert.deepEqual(await winReadout(game), [true, "0.00", false]);
    await game.rest({ within: 200 });
  });

  test("the end of the free spins clears the win readout once the film has covered the reels, and wishes luck", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "free spins with lines");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    for (let left = 0; left < 10; left++) game.server.force("one line");
    await game.untilTappable("Take", { within: 200, every: 0.5 });
    await game.tap("Take");
    await game.untilVisible("TransitionBackFilm");
    await game.step(0.45);
    assert.notEqual((await winReadout(game))[1], "0.00", "the run's win stands while the film comes");
    await game.step(0.35);
    // Out of the free spins a win of 0 wishes luck in place of its caption.
    assert.deepEqual(await winReadout(game), [false, "0.00", true]);
    await game.rest();
  });

  test("the dial's backdrop is its wide picture in a wide window and its tall one in a tall window", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.untilTappable("SpinControls/Start", { within: 5 });
    assert.equal((await game.node("BonusWheel/Backdrop")).sprite, "dial-backdrop");
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    assert.equal((await game.node("BonusWheel/Backdrop")).sprite, "dial-backdrop-portrait");
    await game.tap("SpinControls/Start");
    await game.rest({ within: 60 });
  });
});

test("a tap beside the open menu closes it as its close button does, and the auto-play panel and the menu shut each other", async (t) => {
  const game = await open(t, CODE);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  assert.equal(await game.visible("SettingsPanel"), true);
  await game.tap("SettingsBgClose");
  await game.step(0.5);
  assert.equal(await game.visible("SettingsPanel"), false);
  await game.hold("Spin", 3.1);
  await game.step(0.5);
  assert.equal(await game.visible("AutoPlayPanel"), true);
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoPlayPanel"), await game.visible("SettingsPanel")], [false, true]);
});

jackpotLogScenario("SL_KOJY");

test("each line of the loop first resets every cell: dimmed, without frame or moving symbol, the result shown", async (t) => {
  const game = await open(t, CODE);
  // Lines 0, 1 and 18: the middle row's first three cells, then the top row's, twice.
  game.server.force("two lines");
  await game.tap("Spin");
  await game.untilVisible("PayLines/Line0", { within: 5 });
  // Each cell as dimmed, framed, moving and shown, 1 or 0; a row's reels apart.
  const grid = async () => {
    const rows = [];
    for (let row = 0; row < 3; row++) {
      const cells = [];
      for (let reel = 0; reel < 5; reel++) {
        const parts = [
          `Dims/Dim${row}${reel}`,
          `WinFrames/Frame${row}${reel}`,
          `Wins/Win${row}${reel}`,
          `Reel${reel}/Symbol${row}`,
        ];
        cells.push((await Promise.all(parts.map((part) => game.visible(part)))).map(Number).join(""));
      }
      rows.push(cells.join(" "));
    }
    return rows;
  };
  const [dark, lit] = ["1001 1001 1001 1001 1001", "0111 0111 0111 1001 1001"];
  await game.step(0.2);
  assert.deepEqual(await grid(), [dark, lit, dark]);
  await game.step(2);
  assert.equal(await game.visible("PayLines/Line1"), true);
  assert.deepEqual(await grid(), [lit, dark, dark]);
});

test("the loop goes back to the first line after the last, 2 s a line, until the next spin", async (t) => {
  const game = await open(t, CODE);
  // Lines 0, 1 and 18.
  game.server.force("two lines");
  await game.tap("Spin");
  await game.untilVisible("PayLines/Line0", { within: 5 });
  const shown = async () => {
    for (const line of [0, 1, 18]) if (await game.visible(`PayLines/Line${line}`)) return line;
    return null;
  };
  // Half-way through each line's turn.
  await game.step(1);
  const seen = [];
  for (let pass = 0; pass < 7; pass++) {
    seen.push(await shown());
    await game.step(2);
  }
  assert.deepEqual(seen, [0, 1, 18, 0, 1, 18, 0]);
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await shown(), null);
  await game.rest();
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, CODE);
  await checkPagesOfDesignHeight(game);
});

test("every row of the rules, the count of lines under the pay lines' heading too, shows as a player scrolls down to it, in either layout", async (t) => {
  const game = await launch(t, CODE, {
    before: (server) =>
      server.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 3)) }),
  });
  await game.member("OrientationChange", "DeviceCheck", "MB");
  for (const [shape, height] of [
    [LANDSCAPE, 1080],
    [PORTRAIT, 1920],
  ]) {
    await game.resize(...shape);
    await game.rest();
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    assert.equal((await game.node("RulesPanel/Scroll")).size.y, height);
    const rows = async () => (await game.tree("RulesPanel/Scroll/Viewport/Content"))[0].children;
    const seen = new Set();
    let lineCount;
    for (let notch = 0, last; notch < 80; notch++) {
      const now = await rows();
      now.forEach((row, index) => row.visible && seen.add(index));
      if (await game.visible("RulesPanel/LineCount/Count")) lineCount = await game.text("RulesPanel/LineCount");
      if (now[0].box.y === last) break;
      last = now[0].box.y;
      await game.wheel("RulesPanel/Scroll", -1);
      await game.step(0.1);
    }
    const names = (await rows()).map(({ name }) => name);
    assert.deepEqual(
      names.filter((_, index) => !seen.has(index)),
      [],
      `rows never shown in ${shape.join("x")} of ${names.join(", ")}`,
    );
    assert.equal(lineCount, "Lines played on every spin 3", `${shape.join("x")}`);
    await game.tap("RulesPanel/Back");
    await game.step(0.5);
  }
});

describe("a second look: sizes with blanks and signs, the device's text, jackpot texts, line rows and the rules' heat-up", () => {
  test("a size may carry a sign and blanks around each number, but not a fraction or a number beyond 32 bits; the device is logged as it came", async (t) => {
    const game = await open(t, CODE);
    const from = game.log.length;
    await game.member("OrientationChange", "DeviceCheck", "MB");
    for (const size of [" 1080 , 2340 ", "+1000,1000", "1080.5,1920", "99999999999,1080"]) {
      await game.member("OrientationChange", "SwitchDisplay", size);
      await game.step(0.3);
    }
    const told = game.log.slice(from).map(({ text }) => text);
    assert.equal(told[0], "[OrientationChange] Device detected: MB");
    assert.deepEqual(
      told.filter((text) => /SwitchDisplay|Dimensions: 10\d0x/.test(text)),
      [
        "[OrientationChange] Dimensions: 1080x2340, Mode: MobilePortrait, isLandscape: False, isMobile: True",
        "[OrientationChange] Dimensions: 1000x1000, Mode: MobilePortrait, isLandscape: False, isMobile: True",
        "Invalid format received in SwitchDisplay",
        "Invalid format received in SwitchDisplay",
      ],
    );
  });

  test("a device text that names a desktop is no phone whatever else it holds; MB, IP or mobile in any case make one", async (t) => {
    const game = await open(t, CODE);
    await game.resize(1080, 1920);
    await game.step(0.3);
    const told = [];
    for (const device of ["Desktop MB", "iPad IP", "some Mobile tab", "tablet", "mb"]) {
      const from = game.log.length;
      await game.member("OrientationChange", "DeviceCheck", device);
      told.push(
        game.log
          .slice(from)
          .map(({ text }) => text)
          .filter((text) => text.startsWith("[OrientationChange]"))
          .map((text) => text.replace(/Dimensions: \d+x\d+, /, "")),
      );
    }
    const line = (device, mode, mobile) => [
      `[OrientationChange] Device detected: ${device}`,
      `[OrientationChange] Mode: ${mode}, isLandscape: False, isMobile: ${mobile}`,
    ];
    assert.deepEqual(told, [
      line("Desktop MB", "DesktopPortrait", "False"),
      line("iPad IP", "MobilePortrait", "True"),
      line("some Mobile tab", "MobilePortrait", "True"),
      line("tablet", "DesktopPortrait", "False"),
      line("mb", "MobilePortrait", "True"),
    ]);
  });

  test("a jackpot with a dollar stays as it is, one without gets it, and an empty one reads $0.00", async (t) => {
    const game = await open(t, CODE);
    const values = { grandJackpot: "1,250.00", majorJackpot: "$9", minorJackpot: "", miniJackpot: "12.5" };
    game.server.push("jackpot:sync", { values });
    await game.frames(2);
    assert.deepEqual(await game.texts("Jackpots/Value"), ["$1,250.00", "$9", "$0.00", "$12.5"]);
  });

  test("a line's amount stands on the row that the line table gives the line", async (t) => {
    const game = await open(t, CODE);
    const shown = async () => {
      const rows = [];
      for (const row of [0, 1, 2]) if (await game.visible(`LineAmount${row}`)) rows.push(row);
      return rows;
    };
    for (const [lineIndex, row] of [
      [1, 0],
      [6, 2],
      [13, 0],
      [21, 1],
    ]) {
      game.server.fault("SPIN", {
        times: 1,
        edit: ({ payload }) => {
          payload.lineWins = payload.lineWins.slice(0, 1);
          payload.lineWins[0].lineIndex = lineIndex;
        },
      });
      await spin(game, "two lines");
      await game.rest();
      await game.until(async () => (await shown()).length > 0, { within: 5 });
      assert.deepEqual(await shown(), [row], `line ${lineIndex}`);
    }
  });

  test("a later init of fewer than ten symbols leaves the rules' heat-up as it read", async (t) => {
    const game = await open(t, CODE);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    // What each cell holds, shown on the page or scrolled off it.
    const heatUp = async () => {
      const values = [];
      const walk = (nodes, inCell) =>
        nodes.forEach(({ name, text, children = [] }) => {
          if (inCell && name === "Value") values.push(text);
          walk(children, name === "HeatUp");
        });
      walk(await game.tree("RulesPanel"), false);
      return values;
    };
    const before = await heatUp();
    assert.deepEqual(before, ["1", "2", "5", "10", "25", "50"]);
    const later = rules.init({ player: { balance: 100 } });
    later.uiData.paylines.symbols = later.uiData.paylines.symbols.slice(0, 9);
    game.server.push("game:init", later);
    await game.frames(3);
    assert.deepEqual(await heatUp(), before);
  });
});

test("a line win counts the win and the balance up together over 1.5 s, the balance from what was left after the stake", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "two lines");
  await game.untilVisible("Won/Win", { within: 10, every: 0 });
  const { winAmount } = lastPayload(game);
  const shown = async () => [Number(await game.text("Won/Win")), Number(await game.text("Balance/Value"))];
  const [win, balance] = await shown();
  assert.deepEqual([win, balance], [0, 97.5]);
  await game.step(0.75);
  const [midWin, midBalance] = await shown();
  assert.ok(midWin > 0 && midWin < winAmount, `${midWin} on the way to ${winAmount}`);
  near(midBalance, 97.5 + midWin, 0.011);
  await game.step(0.6);
  assert.ok((await shown())[0] < winAmount, "still counting at 1.35 s");
  await game.step(0.2);
  assert.deepEqual(
    await shown(),
    [winAmount, 97.5 + winAmount].map((amount) => Number(amount.toFixed(2))),
  );
  await game.rest();
});

test("in free spins the win readout counts up to the run's total so far, each spin's win added", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const wins = [];
  game.server.fault("SPIN", { edit: ({ payload }) => wins.push(payload.winAmount) });
  game.server.force("two lines");
  game.server.force("two lines");
  game.server.force("loss");
  await game.tap("SpinControls/Start");
  await game.until(() => wins.length === 3, { within: 60 });
  const total = wins[0] + wins[1];
  assert.ok(wins[0] > 0 && wins[1] > 0, `${wins}`);
  assert.equal(await game.text("Won/Win"), total.toFixed(2));
});

test("on a phone, a turn taken back while the rules glide leaves them at the height of the shape it ends in", async (t) => {
  const game = await open(t, CODE);
  await game.member("OrientationChange", "DeviceCheck", "MB");
  await game.resize(...LANDSCAPE);
  await game.rest();
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const heights = [];
  for (const shapes of [
    [PORTRAIT, LANDSCAPE],
    [PORTRAIT, LANDSCAPE, PORTRAIT],
  ]) {
    for (const shape of shapes) {
      await game.resize(...shape);
      await game.frames(4);
    }
    await game.step(0.5);
    heights.push((await game.node("RulesPanel/Scroll")).size.y);
  }
  assert.deepEqual(heights, [1080, 1920]);
});

test("the free spins' complete popup stands at 0.6 of its size in portrait, and whole once turned wide", async (t) => {
  const lookScale = async () => {
    const card = await game.node("UniversalPopup/Card");
    const take = await game.node("UniversalPopup/Take");
    return card.box.width / (card.size.x * card.scale.x) / (take.box.width / (take.size.x * take.scale.x));
  };
  const game = await open(t, CODE);
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 20 });
  await game.tap("SpinControls/Start");
  await game.untilTappable("Take", { within: 120, every: 0.5 });
  const seen = [await lookScale()];
  await game.resize(...LANDSCAPE);
  await game.step(0.5);
  seen.push(await lookScale());
  [0.6, 1].forEach((expected, index) => near(seen[index], expected, 0.01));
  await game.tap("Take");
  await game.rest();
});

test("in portrait the dial's trigger and end popups stand at 0.6 of their size", async (t) => {
  const lookScale = async () => {
    const card = await game.node("UniversalPopup/Card");
    const take = await game.node("UniversalPopup/Take");
    return card.box.width / (card.size.x * card.scale.x) / (take.box.width / (take.size.x * take.scale.x));
  };
  const game = await open(t, CODE);
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  await spin(game, "dial chain");
  await game.untilTappable("Take", { within: 20 });
  const seen = [await lookScale()];
  await game.tap("Take");
  await game.untilTappable("SpinControls/Start", { within: 5 });
  await game.tap("SpinControls/Start");
  await game.untilTappable("Take", { within: 30 });
  seen.push(await lookScale());
  [0.6, 0.6].forEach((expected, index) => near(seen[index], expected, 0.01));
  await game.tap("Take");
  await game.rest();
});

test("details: a jackpot sync reaches the jackpots of both layouts, the one out of sight too", async (t) => {
  const game = await open(t, CODE);
  await game.member("OrientationChange", "DeviceCheck", "MB");
  const values = { grandJackpot: "1,250.00", majorJackpot: "$9", minorJackpot: "3", miniJackpot: "12.5" };
  for (const [sent, grand, shape] of [
    ["7", "$7", PORTRAIT],
    ["88", "$88", LANDSCAPE],
  ]) {
    game.server.push("jackpot:sync", { values: { ...values, grandJackpot: sent } });
    await game.frames(2);
    await game.resize(...shape);
    await game.step(1);
    assert.deepEqual(await game.texts("Jackpots/Value"), [grand, "$9", "$3", "$12.5"], shape.join("x"));
  }
});

test("details: a manual win's loop leaves the spin button free, and the next spin clears its lines, blocks and amounts", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "two lines");
  await game.untilVisible("PayLines/Line0", { within: 5 });
  const shows = async () => [
    await game.visible("PayLines/Line0"),
    await game.visible("PayLines/Block0"),
    (await Promise.all([0, 1, 2].map((row) => game.visible(`LineAmount${row}`)))).some(Boolean),
  ];
  assert.deepEqual(await shows(), [true, true, true]);
  assert.equal(await game.tappable("Spin"), true, "the player may spin again at once");
  const asked = game.server.requests.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(await shows(), [false, false, false]);
  assert.equal(game.server.requests.length, asked + 1);
  await game.rest();
});

test("the music slider's level is kept through a visit of the other game of the family, and a level of 0 stays silent there", async (t) => {
  const game = await open(t, CODE);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music" || clip === "bgMusic")?.volume;
  const slider = async () => (await game.node("SoundPanel/Music")).value;
  const openSound = async () => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
  };
  await openSound();
  await game.drag("SoundPanel/Music", { x: -400 });
  await game.step(0.2);
  const down = [await slider(), await music()];
  await game.leave();
  await chooseGame(game, "SL_BUVI");
  await game.enter();
  await openSound();
  const there = [await slider(), await music()];
  await game.drag("SoundPanel/Music", { x: 400 });
  await game.step(0.2);
  const up = [await slider(), await music()];
  await game.leave();
  await chooseGame(game, CODE);
  await game.enter();
  await openSound();
  assert.deepEqual(
    [down, there, up, [await slider(), await music()]],
    [
      [0, 0],
      [0, 0],
      [1, 1],
      [1, 1],
    ],
  );
});

test("won free spins wait for the player's start with no time limit: two minutes on, the start still waits", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 20 });
  const before = spins(game);
  await game.step(120);
  assert.equal(spins(game), before, "no free spin starts by itself");
  assert.equal(await game.tappable("SpinControls/Start"), true);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.tap("SpinControls/Start");
  await game.until(() => spins(game) > before, { within: 5 });
  await game.untilTappable("Take", { within: 120, every: 0.5 });
  await game.tap("Take");
  await game.rest();
});

test("details: the free spins' total win is written with up to three decimals and no trailing zeros", async (t) => {
  const game = await open(t, CODE);
  let free = false;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (payload.isFreeSpinsTriggered) free = true;
      else if (free) Object.assign(payload, { winAmount: 1.2504, heatEmUpWin: 0, isWheelTriggered: false });
    },
  });
  await spin(game, "free spins");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  const total = () => game.text("FreeSpinCounter/TotalWin/Value");
  await game.tap("SpinControls/Start");
  await game.frames(1);
  assert.equal(await total(), "0");
  await game.until(async () => (await total()) !== "0", { within: 30 });
  assert.equal(await total(), "1.25");
  await game.until(async () => (await total()) !== "1.25", { within: 30 });
  assert.equal(await total(), "2.501");
  await game.untilTappable("Take", { within: 120, every: 0.5 });
  await game.tap("Take");
  await game.rest();
});

test("the sound panel closes to the button's click, through a tenth past where it stands, in 0.1 s and then 0.2 s", async (t) => {
  const game = await open(t, CODE);
  const mark = game.sounds.length;
  await checkSoundPanelClosesThrough(game, 1.54);
  // The menu's and the sound entry's clicks, then the close's.
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["uiButton", "uiButton", "uiButton"],
  );
});

test("a press held 3 s on the spin button while a fast round is out opens no auto-play panel, and its release spins nothing", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", { delay: 6000, times: 1 });
  await game.tap("NormalSpeed");
  await game.tap("Spin");
  await game.step(0.3);
  assert.equal((await game.node("Spin")).interactable, false);
  await game.hold("Spin", 3.3);
  await game.step(0.3);
  assert.deepEqual([spins(game), await game.visible("AutoPlayPanel")], [1, false]);
  await game.rest({ within: 30 });
  assert.equal(spins(game), 1);
});

test("details: a symbol that the init does not list opens the card empty, for its time", async (t) => {
  const game = await open(t, CODE, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => (init.uiData.paylines.symbols = init.uiData.paylines.symbols.filter(({ id }) => id !== 4)),
      }),
  });
  await game.play("scatter in view");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  assert.equal(await game.text("SymbolInfoCard/Text"), "");
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5);
});

describe("the heat-up's fire and readouts, auto play around the win lines and the free spins' pace", () => {
  test("a heat-up's fire stays after its round and goes out as the next spin's reels set off, before any answer", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "heat-up 3");
    await game.rest();
    assert.equal(await game.visible("Fires/Fire3"), true);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.frames(3);
    assert.equal(await game.visible("Fires/Fire3"), false);
    await game.rest();
  });

  test("a heat-up's fire goes out as the lines or the dial's highlight take over, 2 s on", async (t) => {
    const game = await open(t, CODE);
    for (const [outcome, next] of [
      ["heat-up + lines", "winLineIntro"],
      ["heat-up + dial", "bonusWheelTrigger"],
    ]) {
      await spin(game, outcome);
      await untilPlayed(game, "heatEmUp");
      assert.equal(await game.visible("Fires/Fire2"), true, outcome);
      await game.step(2.05);
      assert.equal(await game.visible("Fires/Fire2"), false, outcome);
      if (next === "winLineIntro") assert.equal(played(game, next), 1, "the lines have taken over");
      else near(await untilPlayed(game, next), 2.95, 0.1);
      await game.rest({ within: 30 });
    }
  });

  test("a heat-up alone writes its win at once, and the balance counts up to it over 1.5 s", async (t) => {
    const game = await open(t, CODE);
    await spin(game, "heat-up 3");
    await untilPlayed(game, "heatEmUp");
    await game.frames(1);
    const { heatEmUpWin } = lastPayload(game);
    assert.equal(await game.text("Won/Win"), heatEmUpWin.toFixed(2));
    await game.step(0.75);
    const midway = await game.shownBalance();
    assert.ok(midway > 97.5 && midway < 97.5 + heatEmUpWin, `${midway} on the way`);
    await game.step(0.8);
    assert.equal(await game.shownBalance(), Number((97.5 + heatEmUpWin).toFixed(2)));
    await game.rest();
  });

  test("auto play stopped while its win lines show together loops them once their 2 s are over", async (t) => {
    const game = await open(t, CODE);
    game.server.force("two lines");
    await startAutoPlay(game, 10);
    await untilPlayed(game, "winLineIntro");
    await game.tap("AutoStop");
    await game.step(0.5);
    assert.equal(await game.visible("PayLines/Line0"), false, "no loop while they show together");
    near(await game.timeUntil(() => game.visible("PayLines/Line0"), { within: 3 }), 1.5, 0.1);
    assert.equal(spins(game), 1);
  });

  test("a stop pressed in a free spin of auto play leaves auto play on, into the base game", async (t) => {
    const game = await open(t, CODE);
    game.server.force("free spins");
    await startAutoPlay(game, 10);
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("SpinControls/Start");
    await game.untilTappable("Stop", { within: 10, every: 0.05 });
    await game.tap("Stop");
    await game.untilTappable("Take", { within: 120, every: 0.5 });
    assert.equal(await game.visible("AutoStop"), true);
    const asked = spins(game);
    await game.tap("Take");
    await game.until(() => spins(game) > asked, { within: 10, every: 0.05 });
    await game.untilHidden("TransitionBackFilm", { within: 3 });
    await game.tap("AutoStop");
    await game.rest({ within: 30 });
  });

  test("free spins in turbo keep the spin button between spins, with no start button in its place", async (t) => {
    const game = await open(t, CODE);
    await game.tap("NormalSpeed");
    await spin(game, "free spins");
    await game.untilTappable("SpinControls/Start", { within: 30 });
    for (let left = 0; left < 10; left++) game.server.force("loss");
    await game.tap("SpinControls/Start");
    await game.until(() => spins(game) >= 3, { within: 30, every: 1 / 60 });
    for (let look = 0; look < 40; look++) {
      assert.equal(await game.visible("SpinControls/Start"), false, `at ${game.time}`);
      await game.step(0.05);
    }
    await game.untilTappable("Take", { within: 120, every: 0.5 });
    await game.tap("Take");
    await game.rest();
  });

  test("free spins follow each other after 0.3 s at normal speed and 0.05 s in quick spin", async (t) => {
    const game = await open(t, CODE);
    const gaps = {};
    for (const [speed, taps] of [
      ["normal", []],
      ["quick", ["NormalSpeed", "TurboSpeed"]],
    ]) {
      for (const tap of taps) await game.tap(tap);
      await spin(game, "free spins");
      await game.untilTappable("SpinControls/Start", { within: 30 });
      for (let left = 0; left < 10; left++) game.server.force("loss");
      await game.tap("SpinControls/Start");
      const from = spins(game);
      await game.until(() => spins(game) >= from + 3, { within: 30, every: 1 / 60 });
      gaps[speed] = game.time - game.sounds.filter(({ clip }) => clip === "reelStop").at(-1).time;
      await game.untilTappable("Take", { within: 120, every: 0.5 });
      await game.tap("Take");
      await game.rest();
    }
    // The last reel lands 0.2 s into its 0.25 s settle at normal speed and a frame into it in quick spin.
    near(gaps.normal - 0.05, 0.3 + 1 / 60, 0.02);
    near(gaps.quick - (0.25 - 1 / 60), 0.05 + 1 / 60, 0.02);
  });

  test("won free spins in auto play hold its stop for their scatters' 3 s alone", async (t) => {
    const game = await open(t, CODE);
    game.server.force("free spins");
    await startAutoPlay(game, 10);
    const held = async () => !(await game.node("AutoStop")).interactable;
    await game.until(held, { within: 10, every: 1 / 60 });
    assert.equal(played(game, "scatterTrigger"), 1);
    near(await game.timeUntil(async () => !(await held())), 3, 0.1);
    await game.untilTappable("SpinControls/Start", { within: 30 });
    await game.tap("AutoStop");
    await game.tap("SpinControls/Start");
    await game.untilTappable("Take", { within: 120, every: 0.5 });
    await game.tap("Take");
    await game.rest({ within: 30 });
  });

  test("the auto-spin button pressed in a spin by hand runs endless auto play from 0.3 s after that round", async (t) => {
    const game = await open(t, CODE);
    for (let round = 0; round < 4; round++) game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    await game.tap("AutoSpin");
    await game.until(() => spins(game) >= 2, { within: 10, every: 1 / 60 });
    const landed = game.sounds.filter(({ clip }) => clip === "reelStop").at(-1).time;
    near(game.time - landed, 0.05 + 0.3 + 1 / 60, 0.03);
    assert.equal(await game.text("AutoStop/Remaining"), "∞");
    await game.tap("AutoStop");
    await game.rest();
  });
});

test("a heat-up's pay and a dial's award counted onto the stake's figure stay there when the server's balance moved on", async (t) => {
  const game = await open(t, CODE, { before: (server) => (server.balance = 120) });
  for (const outcome of ["heat-up 2", "heat-up + lines", "dial", "heat-up + dial"]) {
    await game.play("loss");
    await game.checkBalance();
    const staked = game.server.balance - 2.5;
    game.server.balance += 20;
    await game.play(outcome);
    const { heatEmUpWin, winAmount, megaDialBonus } = lastPayload(game);
    await game.frames(120);
    near(await game.shownBalance(), staked + heatEmUpWin + winAmount + (megaDialBonus?.totalAwardValue ?? 0), 0.005);
    near(game.server.balance - 20, staked + heatEmUpWin + winAmount + (megaDialBonus?.totalAwardValue ?? 0), 0.005);
  }
});

/** Waits for the start of won free spins, with `rounds` forced for the run. */
async function startFreeSpins(game, rounds) {
  await game.untilTappable("SpinControls/Start", { within: 30 });
  for (const round of rounds) game.server.force(round);
}

test("a stop pressed within a second of the last accepted one does nothing, in the next round too", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "loss");
  await game.step(0.1);
  await game.tap("Stop");
  const accepted = game.time;
  await game.untilTappable("Spin", { within: 5, every: 1 / 60 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.1);
  assert.ok(game.time - accepted < 0.95, `${game.time - accepted} s after the accepted press`);
  await game.tap("Stop");
  const stops = () => game.sounds.filter(({ clip }) => clip === "reelStop");
  const from = stops().length;
  await game.until(() => stops().length >= from + 5, { within: 10, every: 1 / 60 });
  const times = stops()
    .slice(-5)
    .map(({ time }) => time);
  const gaps = times.slice(1).map((time, reel) => time - times[reel]);
  for (const gap of gaps) assert.ok(gap > 0.15, `reels ${gaps.join(" ")} apart`);
  await game.rest();
});

test("a heat-up on the spin that wins free spins burns until the scatters show and stays out of the run's total, whose losses end on 0", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ matrix, payload }) => {
      matrix[2][3] = "9";
      matrix[2][4] = "9";
      payload.heatEmUpWin = 1.25;
    },
  });
  await spin(game, "free spins with lines");
  await untilPlayed(game, "heatEmUp");
  await game.frames(1);
  assert.equal(await game.visible("Fires/Fire2"), true);
  await untilPlayed(game, "scatterTrigger");
  await game.frames(1);
  assert.equal(await game.visible("Fires/Fire2"), false, "the fire goes out for the scatters");
  await startFreeSpins(game, Array(10).fill("loss"));
  await game.tap("SpinControls/Start");
  await game.untilTappable("Take", { within: 120, every: 0.25 });
  assert.equal(await game.text("UniversalPopup/Amount"), "0");
  await game.tap("Take");
  await game.rest();
});

test("free spins play on with a balance below the stake, and no low-balance popup", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await startFreeSpins(game, Array(10).fill("loss"));
  game.server.syncBalance(1);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  const asked = spins(game);
  await game.tap("SpinControls/Start");
  let popped = false;
  while (!(await game.tappable("Take"))) {
    popped ||= await game.visible("LowBalancePopup");
    await game.step(0.25);
    assert.ok(game.time < 400);
  }
  assert.deepEqual([spins(game) - asked, popped], [10, false]);
  await game.tap("Take");
  await game.rest();
});

test("a heat-up alone leaves its symbols moving and the rest dimmed after its round; seven burn the seventh fire", async (t) => {
  const game = await open(t, CODE);
  await game.play("heat-up 2");
  await game.step(3);
  const cells = ["Wins/Win00", "Wins/Win10", "Wins/Win20", "Dims/Dim00", "Dims/Dim20", "Dims/Dim14"];
  const shown = [];
  for (const cell of cells) shown.push(await game.visible(cell));
  assert.deepEqual(shown, [true, true, false, false, true, true]);
  await game.play("heat-up 7");
  const burning = [];
  for (let count = 2; count <= 7; count++) if (await game.visible(`Fires/Fire${count}`)) burning.push(count);
  assert.deepEqual(burning, [7]);
});

test("a heat-up beside lines in a free spin writes the run's total at once, and the lines count it no further", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await startFreeSpins(game, ["heat-up + lines", ...Array(9).fill("loss")]);
  const before = game.server.balance;
  await game.tap("SpinControls/Start");
  await untilPlayed(game, "heatEmUp");
  await game.frames(1);
  const { heatEmUpWin, winAmount } = lastPayload(game);
  const total = (heatEmUpWin + winAmount).toFixed(2);
  assert.equal(await game.text("Won/Win"), total);
  await untilPlayed(game, "winLineIntro");
  await game.step(1.6);
  assert.equal(await game.text("Won/Win"), total);
  near(await game.shownBalance(), before + heatEmUpWin + winAmount, 0.005);
  await game.untilTappable("Take", { within: 120, every: 0.25 });
  await game.tap("Take");
  await game.rest();
});

test("a balance pushed after a heat-up's count shows at once, and the next stake comes off it", async (t) => {
  const game = await open(t, CODE);
  game.server.balance += 20;
  await game.play("heat-up 2");
  const { heatEmUpWin } = lastPayload(game);
  near(await game.shownBalance(), 97.5 + heatEmUpWin, 0.005);
  game.server.syncBalance();
  await game.frames(2);
  await game.checkBalance();
  const pushed = game.server.balance;
  await spin(game, "loss");
  await game.frames(2);
  near(await game.shownBalance(), pushed - 2.5, 0.005);
  await game.rest();
});

test("a balance pushed while a heat-up shows stays once the round is over", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "heat-up 2");
  await untilPlayed(game, "heatEmUp");
  await game.step(0.5);
  game.server.syncBalance(150);
  await game.frames(2);
  assert.equal(await game.balanceText(), "150.00");
  await game.rest();
  await game.frames(120);
  assert.equal(await game.balanceText(), "150.00");
});

test("a dial after a heat-up counts its award on from the heat-up's figure, never below it", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "heat-up + dial");
  await game.untilTappable("Take", { within: 20 });
  await game.tap("Take");
  await game.untilTappable("SpinControls/Start", { within: 5 });
  await game.tap("SpinControls/Start");
  await game.untilVisible("UniversalPopup/BonusWin", { within: 30 });
  await game.untilTappable("Take", { within: 10 });
  const { heatEmUpWin, megaDialBonus } = lastPayload(game);
  const from = 97.5 + heatEmUpWin;
  near(await game.shownBalance(), from, 0.005);
  await game.tap("Take");
  const seen = [];
  for (let look = 0; look < 18; look++) {
    seen.push(await game.shownBalance());
    await game.step(0.1);
  }
  for (const shown of seen) assert.ok(shown >= from - 0.005, seen.join(" "));
  const award = megaDialBonus.totalAwardValue;
  assert.ok(
    seen.some((shown) => shown > from + 0.01 && shown < from + award - 0.01),
    seen.join(" "),
  );
  near(await game.shownBalance(), from + award, 0.005);
  await game.rest();
});

test("a dial's award goes onto the balance alone, and the win readout keeps wishing luck", async (t) => {
  const game = await open(t, CODE);
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => Object.assign(payload, { lineWins: [], winAmount: 0 }),
  });
  await game.play("dial");
  assert.deepEqual([await game.visible("GoodLuck"), await game.visible("Won/Win")], [true, false]);
});

test("a later init with other dial faces writes them on the rings, one without leaves them", async (t) => {
  const game = await open(t, CODE);
  const inner = async () => {
    const texts = [];
    for (let segment = 0; segment < 12; segment++)
      texts.push(await game.text(`BonusWheel/Ringinner/Segment${segment}/Value`));
    return texts;
  };
  const first = rules
    .init({ player: { balance: 100 } })
    .gameData.megaDial.inner.map((face) => (face.isPowerUp ? "" : String(face.multiplier)));
  const later = structuredClone(rules.init({ player: { balance: 100 } }));
  later.gameData.megaDial.inner[0] = { multiplier: 7, isPowerUp: false };
  later.gameData.megaDial.inner[1] = { multiplier: 0, isPowerUp: true };
  const without = structuredClone(rules.init({ player: { balance: 100 } }));
  delete without.gameData.megaDial;
  for (const init of [later, without]) {
    game.server.push("game:init", init);
    await game.frames(3);
    await spin(game, "dial");
    await game.untilTappable("Take", { within: 20 });
    await game.tap("Take");
    await game.untilTappable("SpinControls/Start", { within: 5 });
    assert.deepEqual(await inner(), ["7", "", ...first.slice(2)]);
    assert.equal(await game.visible("BonusWheel/Ringinner/Segment1/PowerUp"), true);
    await game.rest();
  }
});

test("free spins whose last spin is a heat-up end on its pay counted onto the balance, and the next stake comes off the server's", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "free spins");
  await startFreeSpins(game, [...Array(9).fill("loss"), "heat-up 3"]);
  await game.step(2);
  const before = await game.shownBalance();
  let freeSpins = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (++freeSpins !== 10) return;
      game.server.balance += 30;
      answer.player.balance = Number((answer.player.balance + 30).toFixed(2));
    },
  });
  await game.tap("SpinControls/Start");
  await game.rest();
  await game.frames(120);
  const { heatEmUpWin } = lastPayload(game);
  near(await game.shownBalance(), before + heatEmUpWin, 0.005);
  await spin(game, "loss");
  await game.frames(2);
  near(await game.shownBalance(), game.server.balance, 0.005);
  await game.rest();
});

test("the card of RIVE'VA ZE tells its seven pays by place, from x7 down to the first 0", async (t) => {
  const game = await open(t, CODE);
  await game.play("heat-up 2");
  await game.tap("Reel0/Cell0");
  assert.equal(await game.text("SymbolInfoCard/Text"), "x7 5\nx6 2.5\nx5 1\nx4 0.5\nx3 0.2\nx2 0.1");
});

test("RIVE'VA ZE picked out moves at 55 frames a second, a won line's symbols at 31", async (t) => {
  const game = await open(t, CODE);
  const changes = async (selector) => {
    let last = (await game.node(selector)).frame;
    let count = 0;
    for (let look = 0; look < 60; look++) {
      await game.frames(1);
      const { frame } = await game.node(selector);
      if (frame !== last) count++;
      last = frame;
    }
    return count;
  };
  await spin(game, "heat-up 2");
  await untilPlayed(game, "heatEmUp");
  near(await changes("Wins/Win00"), 55, 3);
  await game.rest();
  await spin(game, "one line");
  await untilPlayed(game, "winLineIntro");
  const [row, reel] = lastPayload(game).lineWins[0].positions[0].position;
  near(await changes(`Wins/Win${row}${reel}`), 31, 3);
  await game.rest();
});

test("the grid before the first spin draws no first symbol", async (t) => {
  const game = await open(t, CODE);
  const sprites = [];
  for (let reel = 0; reel < 5; reel++) {
    for (const node of await game.nodes(`Reel${reel}/Filler`)) sprites.push(node.sprite);
    for (let row = 0; row < 3; row++) sprites.push((await game.node(`Reel${reel}/Symbol${row}`)).sprite);
  }
  assert.ok(sprites.length >= 15 && sprites.every((sprite) => /^symbol\/\d+$/.test(sprite)), sprites.join(" "));
  assert.ok(!sprites.includes("symbol/0"), sprites.join(" "));
});

test("won free spins leave the title standing and the free-spin counter away until the player starts them", async (t) => {
  const game = await open(t, CODE);
  const shown = async () => [await game.visible("Logo"), await game.visible("FreeSpinCounter")];
  await spin(game, "free spins");
  await untilPlayed(game, "freeSpinsWon");
  await game.frames(1);
  assert.deepEqual(await shown(), [true, false], "under the popup");
  await game.untilTappable("SpinControls/Start", { within: 30 });
  await game.step(5);
  assert.deepEqual(await shown(), [true, false], "at the start");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("SpinControls/Start");
  await game.frames(1);
  assert.deepEqual(await shown(), [false, true]);
  assert.equal(await game.text("FreeSpinCounter/Remaining"), "10");
  await game.untilTappable("Take", { within: 120, every: 0.5 });
  await game.tap("Take");
  await game.rest();
});

test("details: a message of an id none of the four kinds changes nothing, by either event", async (t) => {
  const game = await open(t, CODE);
  await spin(game, "two lines");
  await game.rest();
  const answer = JSON.parse(game.log.findLast(({ text }) => text.startsWith('{"id":"ResultData"')).text);
  const shown = async () => [await game.balanceText(), await game.text("Won/Win"), await game.tappable("Spin")];
  const before = await shown();
  for (const event of ["result", "game:init"]) {
    game.server.push(event, JSON.stringify({ ...answer, id: "Other", player: { ...answer.player, balance: 1 } }));
    await game.step(2);
    assert.deepEqual(await shown(), before, event);
  }
  assert.equal(game.entered.length, 1);
});
