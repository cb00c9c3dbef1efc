import {
  linkLogScenario,
  near,
  nearEach,
  open,
  played,
  quietLinkLog,
  spin,
  timesOf,
  untilLanded,
  untilResult,
} from "../../../kit/slot_controller/scenarios.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkUnreadTold } from "../../../kit/popups/scenarios.mjs";
import { dragPages } from "./player.mjs";
import { checkRaysWithinWindow, inside } from "../../../kit/widgets/testing.mjs";

const lifted = async (game) => (await game.nodes("Lifted/Border")).map(({ path }) => path.split("/").at(-2)).sort();

test("the bet wraps at both ends, and the paytables follow it", async (t) => {
  const edit = ({ gameData }) => void (gameData.bets = [0.1, 0.2]);
  const game = await launch(t, "SL_FOXI", { before: (server) => server.fault("game:init", { edit }) });
  const totals = [await game.text("TotalBet/Value")];
  for (const button of ["BetPlus", "BetPlus", "BetMinus"]) {
    await game.tap(button);
    totals.push(await game.text("TotalBet/Value"));
  }
  assert.deepEqual(totals, ["2.00", "4.00", "2.00", "4.00"]);
  assert.equal(await game.text("DiamondTable/Diamonds3/Value"), "16.00");

  await game.tap("Info");
  assert.equal(await game.text("Lemon/Value"), "1.6");
  for (const [drag, heading] of [
    [500, "THREE ON A LINE"],
    [-340, "THREE ON A LINE"],
    [-380, "DIAMONDS"],
  ]) {
    await dragPages(game, drag);
    await game.step(0.4);
    assert.deepEqual(await game.texts("Pages/Heading[0]"), [heading]);
  }
  assert.equal(await game.text("Paytable/Diamonds3/Value"), "x4");

  await game.resize(540, 1200);
  await game.step(0.6);
  await dragPages(game, -500);
  await game.step(0.4);
  assert.deepEqual(await game.texts("Pages/Heading[0]"), ["FEATURES"], "a turned page follows a drag along it");
});

test("details: the total bet is each bet of the server's list, in its order, times the count of its lines", async (t) => {
  const edit = ({ gameData }) => {
    gameData.lines = gameData.lines.slice(0, 10);
    gameData.bets = [0.25, 0.1, 0.3];
  };
  const game = await launch(t, "SL_FOXI", { before: (server) => server.fault("game:init", { edit }) });
  const totals = [await game.text("TotalBet/Value")];
  for (const button of ["BetPlus", "BetPlus"]) {
    await game.tap(button);
    totals.push(await game.text("TotalBet/Value"));
  }
  assert.deepEqual(totals, ["2.50", "1.00", "3.00"]);
});

test("a later init brings its diamond pays to the table and the page, at the bet that stands", async (t) => {
  const game = await open(t, "SL_FOXI");
  await game.tap("BetPlus");
  const textOf = async (selector) => (await game.node(selector)).text;
  const pays = async () => [
    ...(await Promise.all([2, 3, 4].map((count) => textOf(`DiamondTable/Diamonds${count}/Value`)))),
    ...(await Promise.all([2, 3, 4].map((count) => textOf(`Paytable/Diamonds${count}/Value`)))),
  ];
  const init = (features) => ({
    id: "initData",
    gameData: { lines: Array.from({ length: 20 }, () => [1, 1, 1]), bets: [0.05, 0.1] },
    features,
    player: { balance: 100 },
  });
  game.server.push("game:init", init({ diamondPayout: { 2: 2, 3: 8 } }));
  await game.frames(3);
  const shown = ["4.00", "16.00", "", "x2", "x8", ""];
  assert.deepEqual([await game.text("TotalBet/Value"), ...(await pays())], ["2.00", ...shown]);
  game.server.push("game:init", init(undefined));
  await game.frames(3);
  assert.deepEqual(await pays(), shown, "an init without features leaves them");
});

test("the reels land one by one, or together after a stop press and in turbo", async (t) => {
  const game = await open(t, "SL_FOXI");
  await spin(game, "one line");
  assert.equal(await game.shownBalance(), 99);
  await untilResult(game);
  nearEach(await timesOf(game, "reelstop", 3), [1, 1.6, 2.2]);
  assert.equal(await game.shownBalance(), 99);
  await untilLanded(game);
  await game.checkBalance();

  for (const turbo of [false, true]) {
    await game.rest();
    if (turbo) await game.tap("TurboOff");
    const earlier = played(game, "reelstop").length;
    await spin(game, "loss");
    assert.equal(await game.visible("Stop"), !turbo);
    if (!turbo) await game.tap("Stop");
    await untilResult(game);
    nearEach(await timesOf(game, "reelstop", 1), [0.8]);
    near(await game.timeUntil(() => game.tappable("Spin")), 0.64);
    assert.equal(played(game, "reelstop").length, earlier + 1);
  }
});

test("lines play together, then in turn under the dimmer; a wild in the middle shows no amount", async (t) => {
  const game = await open(t, "SL_FOXI");
  await spin(game, "lines sharing a cell");
  await game.untilVisible("Lifted/Border");
  assert.equal((await lifted(game)).length, 4);
  assert.deepEqual([await game.visible("Amount"), await game.visible("Dimmer")], [false, false]);
  await game.untilVisible("WinPanel/Plate");
  await game.untilVisible("Dimmer");
  const first = await lifted(game);
  assert.equal(first.length, 3);
  assert.match((await game.node("Amount")).path, /Reel1Row/);
  assert.equal(await game.text("Amount"), "1.25");
  await game.until(async () => (await lifted(game)).join() !== first.join());

  await spin(game, "wild in the middle");
  assert.deepEqual([await lifted(game), await game.visible("Dimmer")], [[], false]);
  await game.untilVisible("Lifted/Border");
  assert.equal(await game.visible("Amount"), false);
});

test("in auto spin the lines play only together: none loops alone under the dimmer before the next spin", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (const outcome of ["lines sharing a cell", "loss", "loss"]) game.server.force(outcome);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  await game.tap("Auto");
  await game.untilVisible("Lifted/Border", { within: 20, every: 0 });
  let dimmed = false;
  await game.until(
    async () => {
      dimmed ||= await game.visible("Dimmer");
      return spins() === 2;
    },
    { within: 10, every: 0 },
  );
  assert.equal(dimmed, false);
  await game.tap("AutoStop");
  await game.rest();
});

test("two moons hold the last reel back, unless the player stops it", async (t) => {
  const game = await open(t, "SL_FOXI");
  await spin(game, "teaser");
  const [first, , last] = await timesOf(game, "reelstop", 3);
  near(last - first, 2.56);
  assert.ok(await game.visible("ExtraColumn"));
  await game.rest();

  await spin(game, "teaser");
  await game.untilVisible("ExtraColumn");
  await game.tap("Stop");
  await game.frames(1);
  assert.deepEqual([await game.visible("ExtraColumn"), await game.visible("Dimmer")], [false, false]);
  await game.rest({ within: 1 });
});

test("the free spins' music takes the base music's place, and the base music comes back from its start", async (t) => {
  const game = await open(t, "SL_FOXI");
  const music = async () => (await game.playing()).filter(({ loop }) => loop).map(({ clip, at }) => ({ clip, at }));
  await game.step(5);
  for (const outcome of ["free spins", ...Array(10).fill("loss")]) game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("StartPanel/Ok", { within: 30 });
  await game.tap("StartPanel/Ok");
  await game.step(1);
  assert.deepEqual(
    (await music()).map(({ clip }) => clip),
    ["fbg"],
  );
  await game.untilTappable("EndPanel/Ok", { within: 120 });
  await game.tap("EndPanel/Ok");
  await game.until(async () => (await music()).some(({ clip }) => clip === "bg"), { within: 5, every: 1 / 60 });
  const [back, ...others] = await music();
  assert.deepEqual([back.clip, others.length], ["bg", 0]);
  assert.ok(back.at < 0.05, `the base music goes on from ${back.at} s`);
  await game.rest();
});

test("free spins with a retrigger end auto spin and cost nothing", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (const outcome of ["free spins", "loss", "one line", "free spins", ...Array(12).fill("loss")])
    game.server.force(outcome);
  await game.tapThrough("TurboOff", "Auto");
  await timesOf(game, "freespinhit", 1);
  await game.step(0.7);
  nearEach(Object.values((await game.node("Lifted/Reel0Row0")).position), [0, 0], 1);
  await game.untilTappable("StartPanel/Ok");
  assert.equal(await game.text("Award"), "You have won 10 Free Spins!");
  await game.step(3);
  assert.equal(game.server.requests.length, 1);
  await game.tap("StartPanel/Ok");

  for (const count of ["3/10", "3/15"]) await game.untilVisible(`FreeSpinPanel/text=${count}`);
  assert.equal(played(game, "fbg").length, 1);
  await game.tapThrough("StartPanel/Ok");
  await game.untilTappable("EndPanel/Ok", { within: 90 });
  assert.equal(await game.text("EndPanel/Total"), "0.40");
  await game.rest();
  assert.equal(game.server.requests.length, 16);
  assert.deepEqual([await game.shownBalance(), await game.text("Win/Value")], [99.4, "0.4"]);
  assert.ok(await game.tappable("Auto"));
});

test("the start panel comes without symbols too, and a broken result ends auto spin but not free spins", async (t) => {
  const game = await open(t, "SL_FOXI");
  game.server.fault("SPIN", { malformed: true, times: 1 });
  game.server.force("loss");
  await game.tapThrough("TurboOff", "Auto");
  await checkUnreadTold(game, {});
  await game.rest();
  assert.equal(game.server.requests.length, 1);

  await spin(game, "trigger without symbols");
  await game.tapThrough("StartPanel/Ok");
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await game.untilVisible("FreeSpinPanel/text=2/10");
});

test("a small win is only heard, and a booming one climbs through the titles in a rain", async (t) => {
  const game = await open(t, "SL_FOXI");
  await spin(game, "one line");
  await untilLanded(game);
  await game.step(0.3);
  assert.deepEqual([played(game, "normalwin").length, await game.visible("WinPanel")], [1, false]);

  await spin(game, "one line", { multiple: 20 });
  await untilLanded(game);
  const start = game.time;
  for (const [title, amount] of [
    ["mega", 5],
    ["booming", 10],
  ]) {
    await game.untilVisible(`WinPanel/${title}`);
    near(Number(await game.text("WinText")), amount, 0.1);
  }
  assert.equal(await game.visible("WinPanel/Plate"), false);
  assert.ok((await game.visible("Coins/Particle")) && (await game.visible("Diamonds/Particle")));
  await game.untilVisible("WinPanel/text=20.00");
  near(game.time - start, 4.5 + 2 * 0.48, 0.15);
  await spin(game, "loss");
  await game.untilHidden("WinPanel", { within: 0.7 });
});

test("three diamonds widen their row and loop until the next spin", async (t) => {
  const game = await open(t, "SL_FOXI");
  const rowWidth = async () => (await game.node("DiamondTable/Diamonds3/Plate")).size.x;
  const width = await rowWidth();
  await game.play("three diamonds");
  await game.step(4);
  assert.ok(played(game, "diamond").length > 0);
  assert.deepEqual([await rowWidth(), (await game.nodes("Lifted/AnimLayer")).length], [width + 40, 3]);
  // The widened row's frame stays within the table, clear of its border, and the table within a tablet's window.
  assert.ok(await game.visible("DiamondTable/Diamonds3/Plate/Highlight"));
  for (const [width, height] of [
    [1560, 720],
    [1024, 768],
  ]) {
    await game.resize(width, height);
    await game.step(1);
    const [frame, table] = await Promise.all(
      ["DiamondTable/Diamonds3/Plate/Highlight", "DiamondTable"].map(async (name) => (await game.node(name)).box),
    );
    assert.ok(inside(frame, table, 2), JSON.stringify({ width, frame, table }));
    assert.ok(inside(table, { x: 0, y: 0, width, height }, 8), JSON.stringify({ width, table }));
  }
  await spin(game, "loss");
  assert.deepEqual([await rowWidth(), await game.visible("AnimLayer")], [width, false]);
  await game.rest();

  // In auto spin they lift once, and the next spin follows.
  for (const outcome of ["three diamonds", ...Array(12).fill("loss")]) game.server.force(outcome);
  const [sounded, asked] = [played(game, "diamond").length, game.server.requests.length];
  await game.tapThrough("TurboOff", "Auto");
  await game.untilVisible("Lifted/AnimLayer");
  await game.until(() => game.server.requests.length >= asked + 2, { within: 20 });
  assert.ok(played(game, "diamond").length > sounded);
  await game.untilHidden("Lifted/AnimLayer");
});

test("an empty size report changes nothing and is not logged; a malformed one is warned of; a square is portrait", async (t) => {
  const game = await open(t, "SL_FOXI");
  const rotation = async () => (await game.node("OC/Stage")).rotation;
  for (const [report, warned, turned] of [
    ["", false, 0],
    ["0,500", true, 0],
    ["10,20,30", true, 0],
    ["1080,1080", false, -90],
  ]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", report);
    await game.step(0.5);
    const warnings = game.log.slice(from).filter(({ text }) => text.includes("Invalid format"));
    assert.equal(warnings.length, warned ? 1 : 0, JSON.stringify(report));
    near(await rotation(), turned, 0.5);
  }
});

linkLogScenario("SL_FOXI", quietLinkLog);

test("a sound button pressed while the host has the focus is dropped with the mute, and the button says so", async (t) => {
  const game = await open(t, "SL_FOXI");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bg")?.volume ?? 0;
  const heard = await music();
  assert.ok(heard > 0);
  const shown = async () => ((await game.visible("SoundOn")) ? "SoundOn" : "SoundOff");
  const before = await shown();
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.frames(3);
  await game.tap(before);
  await game.frames(3);
  assert.equal(await music(), 0, "nothing is heard under the host's mute");
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.frames(3);
  assert.equal(await music(), heard, "the sound from before the mute comes back");
  assert.equal(await shown(), before, "the button shows the sound that is heard");
});

test("the free spins panel's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t, "SL_FOXI");
  await spin(game, "free spins");
  await game.untilTappable("StartPanel/Ok");
  await checkRaysWithinWindow(game, "StartPanel/Card/Rays");
});

test("details: a win from half a bet shows at once in as few decimals as it needs; one of five bets is big, in two", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (const [multiple, shown, sound] of [
    [0.5, "0.5", "normalwin"],
    [3, "3", "normalwin"],
    [5, "5.00", "bigwin"],
  ]) {
    const heard = played(game, sound).length;
    await spin(game, "one line", { multiple });
    await untilLanded(game);
    await game.untilVisible("WinPanel", { within: 1 });
    if (multiple < 5) assert.equal(await game.text("WinText"), shown, `${multiple} bets`);
    else await game.untilVisible(`WinPanel/text=${shown}`, { within: 4 });
    assert.equal(await game.visible("WinPanel/big"), multiple >= 5, `${multiple} bets`);
    assert.equal(played(game, sound).length, heard + 1, `${multiple} bets sound ${sound}`);
    await game.rest();
  }
  await game.checkBalance();
});

test("details: a second tap on a free-spin panel's OK does nothing, and the click sounds once", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (const outcome of ["free spins", ...Array(12).fill("loss")]) game.server.force(outcome);
  await game.tap("Spin");
  for (const panel of ["StartPanel", "EndPanel"]) {
    await game.untilTappable(`${panel}/Ok`, { within: 120 });
    const clicks = played(game, "button").length;
    const asked = game.server.requests.length;
    await game.tap(`${panel}/Ok`);
    assert.equal(await game.tappable(`${panel}/Ok`), false, panel);
    await game.tap(`${panel}/Ok`);
    await game.step(0.3);
    assert.equal(played(game, "button").length, clicks + 1, `${panel}: one click`);
    assert.ok(game.server.requests.length <= asked + 1, `${panel}: one press`);
  }
  await game.rest();
  await game.checkBalance();
});

describe("the celebration's tiers, the diamonds and the free-spin panels, at their edges", () => {
  test("a win under half the bet is only heard; a mega win turns Big into Mega and stops there", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one line", { multiple: 0.4 });
    await untilLanded(game);
    await game.step(0.5);
    assert.deepEqual([played(game, "normalwin").length, await game.visible("WinPanel")], [1, false]);
    await game.rest();

    await spin(game, "one line", { multiple: 12 });
    await untilLanded(game);
    await game.untilVisible("WinPanel/big");
    await game.untilVisible("WinPanel/mega");
    near(Number(await game.text("WinText")), 5, 0.1);
    let booming = false;
    await game.until(
      async () => {
        booming ||= await game.visible("WinPanel/booming");
        return !(await game.visible("WinPanel"));
      },
      { within: 12, every: 0.1 },
    );
    assert.equal(booming, false);
  });

  test("two diamonds in manual play sound before and again after the line wins; one only idles", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one diamond");
    await untilLanded(game);
    await game.step(2);
    assert.equal(played(game, "diamond").length, 0);
    await game.rest();

    await spin(game, "two diamonds");
    await untilLanded(game);
    await game.step(4);
    assert.equal(played(game, "diamond").length, 2);
    assert.deepEqual(
      [(await game.nodes("Lifted/AnimLayer")).length, await game.visible("DiamondTable/Diamonds2/Plate/Highlight")],
      [2, true],
    );
  });

  test("moons on the first and last reels hold nothing back", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "moons apart");
    await untilResult(game);
    const [first, second] = await timesOf(game, "reelstop", 2);
    assert.equal(await game.visible("ExtraColumn"), false);
    const [last] = await timesOf(game, "reelstop", 1);
    nearEach([first, second, second + last], [1, 1.6, 2.2]);
  });

  test("a retrigger's panel tells its own award, and a session's total shows three decimals when it has them", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (const outcome of ["free spins", "loss", "loss", "free spins", ...Array(12).fill("loss")])
      game.server.force(outcome);
    let asked = 0;
    game.server.fault("SPIN", { edit: (answer) => ++asked === 2 && (answer.payload.winAmount = 0.125) });
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 20 });
    await game.tap("StartPanel/Ok");
    await game.untilVisible("FreeSpinPanel/text=0/10");
    assert.equal(await game.text("FreeSpinPanel/Total"), "0.00");
    await game.untilVisible("FreeSpinPanel/text=1/10");
    await game.until(async () => (await game.text("FreeSpinPanel/Total")) === "0.125", { within: 20 });
    await game.untilTappable("StartPanel/Ok", { within: 40 });
    assert.equal(await game.text("Award"), "You have won 5 Free Spins!");
    await game.tap("StartPanel/Ok");
    await game.untilTappable("EndPanel/Ok", { within: 90 });
    assert.equal(await game.text("EndPanel/Total"), "0.125");
  });

  test("the paytable writes the line bet's pays in as few decimals as they need, and a pay of 0 as nothing", async (t) => {
    const edit = ({ uiData }) => void (uiData.paylines.symbols[0].payout = 0);
    const game = await launch(t, "SL_FOXI", { before: (server) => server.fault("game:init", { edit }) });
    await game.tap("BetPlus");
    await game.tap("Info");
    const pays = async () => Promise.all(["Grapes", "Cherries", "Crown"].map((name) => game.text(`${name}/Value`)));
    assert.deepEqual(await pays(), ["1.5", "1", ""]);
  });

  test("one diamond lights no row of the diamond table; a balance pushed during a spin shows at once", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one diamond");
    await untilResult(game);
    game.server.syncBalance(42.5);
    await game.frames(2);
    assert.equal(await game.balanceText(), "42.50");
    await untilLanded(game);
    await game.step(1);
    assert.deepEqual(await game.nodes("DiamondTable/Plate/Highlight"), []);
  });
});

describe("a celebration cut short, a text-only win's time and a retrigger's counter", () => {
  test("a booming win skipped before five bets shows its full amount under the Big title, its sound fading in 0.35 s", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one line", { multiple: 20 });
    await untilLanded(game);
    await game.untilVisible("WinPanel/big");
    await game.step(0.5);
    assert.ok(Number(await game.text("WinText")) < 5);
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual(
      [await game.text("WinText"), await game.visible("WinPanel/big"), await game.visible("WinPanel/mega")],
      ["20.00", true, false],
    );
    const volume = async () => (await game.playing()).find(({ clip }) => clip === "bigwin")?.volume ?? 0;
    assert.ok((await volume()) > 0);
    near(await game.timeUntil(async () => (await volume()) === 0), 0.35, 0.1);
    assert.equal(await game.visible("WinPanel/booming"), false);
  });

  test("a text-only win's panel shows for 1.2 s and a hold of 1.5 s, then leaves in 0.55 s", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one line", { multiple: 2 });
    await untilLanded(game);
    await game.untilVisible("WinPanel");
    near(await game.timeUntil(async () => !(await game.visible("WinPanel"))), 3.25, 0.1);
  });

  test("a retrigger grows the counter's total at once, and a session that won nothing ends on 0.00", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (const outcome of ["free spins", "loss", "loss", "free spins", ...Array(12).fill("loss")])
      game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 20 });
    await game.tap("StartPanel/Ok");
    await game.untilVisible("FreeSpinPanel/text=3/10", { within: 30 });
    await game.untilTappable("StartPanel/Ok", { within: 20 });
    assert.equal(await game.text("FreeSpinPanel/Count"), "3/15");
    await game.tap("StartPanel/Ok");
    await game.untilTappable("EndPanel/Ok", { within: 90 });
    assert.deepEqual([await game.text("EndPanel/Total"), game.server.requests.length], ["0.00", 16]);
  });
  test("the next free spin is counted 1 s after the reels of a spin that won nothing rest", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (const outcome of ["free spins", ...Array(10).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 20 });
    await game.tap("StartPanel/Ok");
    await game.untilVisible("FreeSpinPanel/text=1/10", { within: 10 });
    await timesOf(game, "reelstop", 3);
    // The last reel too is followed by its stagger of 0.6 s, and the reels rest a frame later.
    near(await game.timeUntil(async () => (await game.text("FreeSpinPanel/Count")) === "2/10"), 0.63 + 1, 0.1);
  });
});

describe("a second look: the celebration's tiers at their thresholds, and the way out once taken", () => {
  test("a win of exactly ten bets is mega and stays so; one of exactly fifteen climbs to booming", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (const [multiple, booms] of [
      [10, false],
      [15, true],
    ]) {
      await spin(game, "one line", { multiple });
      await untilLanded(game);
      await game.untilVisible("WinPanel/big");
      let [mega, booming] = [false, false];
      await game.until(
        async () => {
          mega ||= await game.visible("WinPanel/mega");
          booming ||= await game.visible("WinPanel/booming");
          return !(await game.visible("WinPanel"));
        },
        { within: 15, every: 0.1 },
      );
      assert.deepEqual([mega, booming], [true, booms], `${multiple} bets`);
      await game.rest();
    }
  });

  test("once the player has said yes to leaving, the back key neither closes nor opens the quit popup", async (t) => {
    const game = await open(t, "SL_FOXI");
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    // Past the back key's own pause, so that the next press counts.
    await game.step(0.4);
    await game.tap("QuitPopup/Yes");
    await game.frames(1);
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), true);
    await game.untilLeft();
  });
});

describe("when a spin asks, and the pause of auto spin", () => {
  test("the spin asks once every reel has fallen into its loop, and turbo stays as it is until the reels rest", async (t) => {
    const game = await open(t, "SL_FOXI");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    // A fall from the rest to the bottom of the strip at the reels' speed.
    near(await game.timeUntil(() => game.server.requests.length > 0, { every: 0 }), 0.716, 0.05);
    assert.equal(await game.tappable("TurboOff"), false);
    await game.rest();
    assert.ok(await game.tappable("TurboOff"));
  });

  test("auto spin pauses 1.5 s after a spin has landed before it starts the next", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (let spin = 0; spin < 5; spin++) game.server.force("loss");
    await game.tap("Auto");
    await game.until(() => game.server.requests.length === 2, { within: 30, every: 0 });
    // The last reel's landing of 0.614 s, the pause, and the next spin's fall into its loop.
    near(game.time - played(game, "reelstop").at(-1), 0.614 + 1.5 + 0.716, 0.06);
    await game.tap("AutoStop");
    await game.rest();
  });
});

describe("a pushed balance below the bet, and auto spin's stop", () => {
  test("a balance pushed below the bet at rest locks the controls behind the low-balance popup until its OK", async (t) => {
    const game = await open(t, "SL_FOXI");
    game.server.syncBalance(0.5);
    await game.frames(3);
    assert.ok(await game.visible("LowBalancePopup"));
    assert.equal((await game.node("Spin")).interactable, false);
    await game.tap("LowBalancePopup/text=OK");
    await game.frames(2);
    assert.ok((await game.node("Spin")).interactable);
  });

  test("auto spin's stop goes off as it is pressed, and the spin under way is the last", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (let spin = 0; spin < 5; spin++) game.server.force("loss");
    await game.tap("Auto");
    await game.until(() => game.server.requests.length === 1, { within: 10, every: 0 });
    await game.tap("AutoStop");
    await game.frames(1);
    assert.equal((await game.node("AutoStop")).interactable, false);
    await game.rest();
    assert.equal(game.server.requests.length, 1);
  });

  test("auto spin that runs out of balance stops behind the low-balance popup, and its OK starts nothing", async (t) => {
    const game = await launch(t, "SL_FOXI", { before: (server) => (server.balance = 3) });
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Auto");
    await game.untilVisible("LowBalancePopup", { within: 60 });
    assert.deepEqual([game.server.requests.length, (await game.node("Spin")).interactable], [3, false]);
    await game.tap("LowBalancePopup/text=OK");
    await game.step(5);
    assert.equal(game.server.requests.length, 3);
    assert.ok(await game.visible("Auto"), "auto spin is off");
  });
});

describe("the twinkling backdrop", () => {
  test("at most twenty dots twinkle at once, each gold, and the field rests through free spins", async (t) => {
    const game = await open(t, "SL_FOXI");
    // A dot's own alpha is its colour's.
    const lit = async () =>
      (await game.nodes("Dots/Dot"))
        .map((dot) => ({ ...dot, alpha: parseInt(dot.color.slice(7, 9), 16) }))
        .filter((dot) => dot.alpha > 0);
    let most = 0;
    for (let sample = 0; sample < 30; sample++) {
      await game.step(0.1);
      const dots = await lit();
      most = Math.max(most, dots.length);
      for (const dot of dots) assert.equal(dot.color.slice(0, 7), "#ffeb04");
    }
    assert.ok(most > 5 && most <= 20, `${most} dots at once`);

    game.server.force("free spins");
    await game.tapThrough("TurboOff", "Spin");
    await game.untilTappable("StartPanel/Ok", { within: 30 });
    await game.tap("StartPanel/Ok");
    await game.step(2);
    assert.equal((await game.node("Dots")).alpha, 0);
    const resting = (await lit()).map((dot) => dot.alpha);
    await game.step(1);
    assert.deepEqual(
      (await lit()).map((dot) => dot.alpha),
      resting,
      "the dots stand still while the field rests",
    );
  });
});

describe("the win loop after auto spin, a celebration cut by a spin, and the wild's size", () => {
  const iconScale = async (game, cell) => (await game.node(`Lifted/${cell}/Pictures/Icon`)).scale.x;

  test("auto spin stopped during a line's first pass leaves the line looping once the pass ends", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
    await game.tap("Auto");
    await game.untilVisible("Lifted/Border", { within: 20, every: 0 });
    await game.tap("AutoStop");
    await game.rest();
    assert.equal(game.server.requests.length, 1);
    // Each pass of the loop pulses the line's cells again, 0.25 s after the last.
    let pulses = 0;
    for (let look = 0, was = false; look < 40; look++) {
      await game.step(0.1);
      const up = (await iconScale(game, "Reel0Row1")) > 1.02;
      if (up && !was) pulses++;
      was = up;
    }
    assert.ok(pulses >= 3, `${pulses} pulses in 4 s`);
    assert.equal(await game.visible("Dimmer"), false);
  });

  test("a spin tapped during a celebration cuts it short and asks at once; the bar's win starts again at 0.00", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "big win");
    await game.untilVisible("WinPanel", { within: 20, every: 0 });
    await game.step(0.5);
    assert.equal(await game.text("Win/Value"), "5");
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.text("Win/Value"), "0.00");
    near(await game.timeUntil(() => game.server.requests.length === 2, { every: 0 }), 0.716, 0.05);
    await game.rest();
    assert.equal(await game.visible("WinPanel"), false);
  });

  test("the auto-spin button during a celebration cuts it short and starts the run at once", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "big win");
    await game.untilVisible("WinPanel", { within: 20, every: 0 });
    await game.step(0.5);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    assert.notEqual(await game.text("WinPanel/WinText"), "5.00");
    await game.tap("Auto");
    await game.frames(2);
    assert.equal(await game.text("WinPanel/WinText"), "5.00", "the whole win, as the celebration ends");
    near(await game.timeUntil(() => game.server.requests.length === 2, { every: 0 }), 0.716, 0.05);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a wild is drawn 600 units square where every other symbol is 350, and the start panel's words pulse", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "wild in the middle");
    await untilLanded(game);
    const width = async (cell) => (await game.node(`${cell}/Icon`)).box.width;
    near((await width("Reel1Row1")) / (await width("Reel0Row1")), 600 / 350, 0.02);
    await game.rest();

    await spin(game, "free spins");
    await game.untilTappable("StartPanel/Ok", { within: 30 });
    const scales = [];
    for (let look = 0; look < 5; look++) {
      scales.push(["Title", "Prize", "Card"].map(async (part) => (await game.node(`StartPanel/${part}`)).scale.x));
      scales[look] = await Promise.all(scales[look]);
      await game.step(0.15);
    }
    // 1 to 1.05 and back in 0.6 s; the card behind them stays still.
    nearEach(
      scales.map(([title]) => title),
      [1, 1.0293, 1.05, 1.0207, 1],
      0.01,
    );
    assert.deepEqual(
      scales.map(([title, prize, card]) => [title === prize, card]),
      Array(5).fill([true, 1]),
    );
  });
});

test("the free spins' totals read in their own point glyphs, the end panel comes 1 s after the last spin rests, and its total goes to the bar", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (const outcome of ["free spins", ...Array(10).fill("loss")]) game.server.force(outcome);
  let asked = 0;
  game.server.fault("SPIN", { edit: (answer) => ++asked === 3 && (answer.payload.winAmount = 12.5) });
  await game.tap("Spin");
  await game.untilVisible("StartPanel", { within: 20, every: 0 });
  // The OK answers only once the panel has faded in.
  near(await game.timeUntil(() => game.tappable("StartPanel/Ok"), { every: 0 }), 0.4, 0.05);
  await game.tap("StartPanel/Ok");
  await game.until(async () => (await game.text("FreeSpinPanel/Total")) === "12.50", { within: 30 });
  const markup = async (path) => (await game.node(path)).markup;
  assert.equal(await markup("FreeSpinPanel/Total"), "<sprite=1><sprite=2><sprite=11><sprite=5><sprite=0>");
  await game.untilVisible("FreeSpinPanel/text=10/10", { within: 60 });
  assert.equal(await markup("FreeSpinPanel/Count"), "<sprite=1><sprite=0><sprite=10><sprite=1><sprite=0>");
  await timesOf(game, "reelstop", 3);
  // The last reel's stagger of 0.6 s, a frame, then the panel's own wait of 1 s.
  near(await game.timeUntil(() => game.visible("EndPanel"), { every: 0 }), 0.63 + 1, 0.05);
  await game.untilTappable("EndPanel/Ok");
  assert.deepEqual(
    [await markup("EndPanel/Total"), await game.text("Win/Value")],
    ["<sprite=1><sprite=2><sprite=10><sprite=5><sprite=0>", "0.00"],
  );
  await game.tap("EndPanel/Ok");
  await game.until(async () => (await game.text("Win/Value")) === "12.5", { within: 2 });
});

describe("the free spins' way in and out, and a big win's count", () => {
  const alpha = async (game, selector) => (await game.node(selector)).alpha;

  test("OK takes the start panel away in 0.4 s and the free-spin backdrop comes in over the next 0.4 s; the end panel's OK undoes it as fast", async (t) => {
    const game = await open(t, "SL_FOXI");
    for (const outcome of ["free spins", ...Array(10).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 20 });
    await game.tap("StartPanel/Ok");
    const ok = game.time;
    assert.equal(await game.tappable("StartPanel/Ok"), false);
    await game.untilHidden("StartPanel", { within: 2, every: 0 });
    near(game.time - ok, 0.4, 0.05);
    assert.equal(await alpha(game, "FreeSpinsBackground"), 0, "the backdrop waits for the panel");
    await game.until(async () => (await alpha(game, "FreeSpinsBackground")) >= 1, { within: 2, every: 0 });
    near(game.time - ok, 0.8, 0.05);
    assert.equal(await alpha(game, "Dots"), 0);

    await game.untilTappable("EndPanel/Ok", { within: 90 });
    await game.tap("EndPanel/Ok");
    const done = game.time;
    await game.untilHidden("EndPanel", { within: 2, every: 0 });
    near(game.time - done, 0.4, 0.05);
    await game.untilHidden("FreeSpinsBackground", { within: 2, every: 0 });
    near(game.time - done, 0.8, 0.05);
    assert.equal(await alpha(game, "Dots"), 1);
    assert.equal(await game.visible("FreeSpinPanel"), false);
  });

  test("a big win counts up for 2.5 s, a mega one for 3.5 s and its swap; each holds 1.5 s and leaves in 0.55 s", async (t) => {
    const game = await open(t, "SL_FOXI");
    // A swap is the old title's 0.18 s, the new one's 0.28 s and a frame.
    for (const [multiple, amount, counting] of [
      [5, "5.00", 2.5],
      [12, "12.00", 3.5 + 0.46 + 1 / 60],
    ]) {
      await spin(game, "one line", { multiple });
      await untilLanded(game);
      await game.untilVisible("WinPanel/big", { every: 0 });
      const began = game.time;
      await game.untilVisible(`WinPanel/text=${amount}`, { within: 6, every: 0 });
      near(game.time - began, counting, 0.05);
      const whole = game.time;
      await game.untilHidden("WinPanel", { within: 3, every: 0 });
      near(game.time - whole, 1.5 + 0.55, 0.05);
      await game.rest();
    }
  });

  test("the teaser's column swells in over 0.35 s to 1.05 and goes as fast once its moon has played", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "teaser");
    await game.untilVisible("ExtraColumn", { within: 10, every: 0 });
    const shown = game.time;
    const column = async () => await game.node("ExtraColumn");
    await game.until(async () => (await column()).alpha >= 1, { within: 2, every: 0 });
    near(game.time - shown, 0.35, 0.05);
    near((await column()).scale.x, 1.05, 0.001);
    await game.until(async () => (await column()).alpha < 1, { within: 10, every: 0 });
    const fading = game.time;
    await game.untilHidden("ExtraColumn", { within: 2, every: 0 });
    near(game.time - fading, 0.35, 0.05);
    near((await column()).scale.x, 1, 0.001);
  });
});

describe("the moons' own moves: the landing chain, the trigger's flight and the teaser's pause in a run", () => {
  test("moons on the first and last reels: only the first one's moon plays its landing", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "moons apart");
    await untilResult(game);
    const landings = [false, false];
    for (let frame = 0; frame < 240; frame++) {
      for (const [index, cell] of ["Reel0Row0", "Reel2Row2"].entries())
        landings[index] ||= await game.visible(`${cell}/AnimLayer`);
      await game.frames(1);
    }
    assert.deepEqual(landings, [true, false]);
    await game.rest();
  });

  test("three moons fly to the middle in 0.7 s, play there, fly back in 0.7 s, and the start panel comes as they land", async (t) => {
    const game = await open(t, "SL_FOXI");
    const home = (await game.node("Reel0Row0")).box;
    await spin(game, "free spins");
    await game.until(() => played(game, "freespinhit").length > 0, { every: 0, within: 20 });
    const hit = game.time;
    const at = async (seconds) => {
      await game.step(hit + seconds - game.time);
      return (await game.node("Reel0Row0")).box;
    };
    const middle = await at(0.72);
    assert.ok(Math.hypot(middle.x - home.x, middle.y - home.y) > 100, "the moon has left its cell");
    assert.deepEqual(await at(1.3), middle);
    assert.equal(await game.visible("StartPanel"), false);
    await game.untilVisible("StartPanel", { within: 3, every: 0 });
    const back = (await game.node("Reel0Row0")).box;
    near(back.x, home.x, 2);
    near(back.y, home.y, 2);
    const [away, returned] = [hit, game.time];
    assert.ok(returned - away > 1.4, `${returned - away} s away`);
    await game.tap("StartPanel/Ok");
    await game.rest({ within: 120 });
  });

  test("in auto spin a teaser's column, once gone, holds the run 0.4 s before its pause of 1.5 s", async (t) => {
    const game = await open(t, "SL_FOXI");
    game.server.force("teaser");
    for (let spin = 0; spin < 4; spin++) game.server.force("loss");
    await game.tap("Auto");
    await game.untilVisible("ExtraColumn", { within: 20, every: 0 });
    await game.untilHidden("ExtraColumn", { within: 10, every: 0 });
    const gone = game.time;
    await game.until(() => game.server.requests.length === 2, { within: 30, every: 0 });
    near(game.time - gone, 0.4 + 1.5 + 0.716, 0.06);
    await game.tap("AutoStop");
    await game.rest();
  });
  test("a booming win counts 4.5 s and pauses its count for each of its two swaps", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one line", { multiple: 20 });
    await untilLanded(game);
    await game.untilVisible("WinPanel/big", { every: 0 });
    const began = game.time;
    await game.untilVisible("WinPanel/text=20.00", { within: 8, every: 0 });
    near(game.time - began, 4.5 + 2 * (0.46 + 1 / 60), 0.025);
    assert.ok(await game.visible("WinPanel/booming"));
    await game.rest();
  });
});

describe("a single line's loop and the rain's burst", () => {
  test("a single line loops on its own cells with its amount, and never under the dimmer", async (t) => {
    const game = await open(t, "SL_FOXI");
    await spin(game, "one line");
    await untilLanded(game);
    await game.untilVisible("Lifted/Border", { within: 10 });
    const seen = { dimmer: 0, amount: 0, cells: new Set() };
    for (let look = 0; look < 30; look++, await game.step(0.2)) {
      if (await game.visible("Dimmer")) seen.dimmer++;
      if (await game.visible("Amount")) seen.amount++;
      seen.cells.add((await lifted(game)).join());
    }
    assert.equal(seen.dimmer, 0);
    assert.ok(seen.amount > 15, `${seen.amount} of 30 looks`);
    assert.deepEqual([...seen.cells].filter(Boolean).length, 1, [...seen.cells].join(" | "));
  });

  test("a big win rains five coins and five diamonds a burst", async (t) => {
    const game = await open(t, "SL_FOXI");
    const particles = async (pool) => (await game.nodes(`${pool}/Particle`)).length;
    await spin(game, "big win");
    await untilLanded(game);
    await game.until(async () => (await particles("Coins")) > 0, { within: 5, every: 0 });
    // A burst's last particle comes within 4 x 0.18 s of its first, the next burst 0.6 s after the burst's end, and
    // no particle lands before 1.2 s: at 0.8 s the first burst alone is in the air.
    await game.step(0.8);
    assert.deepEqual([await particles("Coins"), await particles("Diamonds")], [5, 5]);
    await game.rest();
  });
});

test("in turbo two moons hold nothing back: no column shows, and the reels land together", async (t) => {
  const game = await open(t, "SL_FOXI");
  await game.tap("TurboOff");
  const earlier = played(game, "reelstop").length;
  await spin(game, "teaser");
  let column = false;
  await game.until(
    async () => {
      column ||= await game.visible("ExtraColumn");
      return game.tappable("Spin");
    },
    { within: 15, every: 0 },
  );
  assert.equal(column, false);
  assert.equal(played(game, "reelstop").length, earlier + 1);
  await game.rest();
});

test("details: a page pulled past the first follows the finger at 0.35 of the pull, and slides home over 0.3 s, eased out", async (t) => {
  const game = await open(t, "SL_FOXI");
  await game.tap("Info");
  await game.step(0.5);
  const { box } = await game.node("Paytable/Pages");
  const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const pull = (500 * box.width) / 1453.13;
  const x = async () => (await game.node("Paytable/Pages/Page0")).position.x;
  await game.pointer("move", from);
  await game.pointer("down", from);
  for (let step = 1; step <= 5; step++) await game.pointer("move", { x: from.x + (pull * step) / 5, y: from.y });
  await game.frames(1);
  near(await x(), 500 * 0.35, 1);
  await game.pointer("up", { x: from.x + pull, y: from.y });
  const released = game.time;
  await game.step(0.15);
  // Cubic out: what is left of the way falls as the cube of the time left, from the frame that takes the release.
  near(await x(), 175 * (1 - (game.time - released + 1 / 60) / 0.3) ** 3, 2);
  await game.step(0.2);
  assert.equal(await x(), 0);
});

test("a hand-off with an empty address and an empty token connects to the settings' address with the settings' token", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const token = await server.launchToken("SL_FOXI");
  const game = await launch(t, "SL_FOXI", {
    server,
    settings: { games: { testSocketURI: server.url, testToken: token } },
  });
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "", "", "playground");
  await game.untilTappable("Spin", { within: 5 });
  const connects = server.received("connect /playground");
  assert.equal(connects.length, before + 1);
  assert.deepEqual(connects.at(-1).auth, { token });
});

test("a line's amount stands on the cell at the middle of its list, addresses that name no cell counted in", async (t) => {
  const game = await open(t, "SL_FOXI");
  const edit = ({ payload }) => void (payload.lineWins[0].positions = ["x", "9,9", "1,0", "1,1", "1,2"]);
  game.server.fault("SPIN", { edit, times: 1 });
  await spin(game, "one line");
  await game.untilVisible("Amount");
  assert.match((await game.node("Amount")).path, /Reel0Row1/);
  assert.deepEqual(await lifted(game), ["Reel0Row1", "Reel1Row1", "Reel2Row1"]);
});

describe("the free-spin word in any case, a ping answered again, and the host's focus for any text", () => {
  test("FREE_SPINS in any letter case starts the free spins; FREE alone does not", async (t) => {
    for (const [named, starts] of [
      ["free_spins", true],
      ["FREE", false],
    ]) {
      const game = await open(t, "SL_FOXI");
      game.server.fault("SPIN", { edit: (answer) => (answer.payload.triggeredFeatures = [named]), times: 1 });
      await spin(game, "trigger without symbols");
      await untilLanded(game);
      await game.step(3);
      assert.equal(await game.visible("StartPanel"), starts, named);
      await game.close();
    }
  });

  test("a pong after the third miss closes the reconnecting popup at the pass after it, and the misses count from nothing", async (t) => {
    const game = await open(t, "SL_FOXI");
    let lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
    // The ping of the popup's own pass went out unanswered: the next one is answered, and the pass after it closes.
    lift();
    near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 6 }), 4, 0.1);
    await game.step(2);
    lift = game.server.fault("game:ping", { silence: true });
    const silenced = game.time;
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
    assert.ok(game.time - silenced > 4, `again after ${game.time - silenced} s`);
    assert.equal(await game.visible("DisconnectPopup"), false);
    lift();
  });

  test("the fifth miss opens the disconnection popup over the reconnecting one, which stays", async (t) => {
    const game = await open(t, "SL_FOXI");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 12, every: 0 });
    assert.equal(await game.visible("ReconnectPopup"), true);
  });

  test("the host's focus message mutes for any text but 1: an empty one, 0 and true", async (t) => {
    const game = await open(t, "SL_FOXI");
    const music = async () => (await game.playing()).find(({ clip }) => clip === "bg")?.volume ?? 0;
    const heard = await music();
    assert.ok(heard > 0);
    for (const text of ["", "0", "true"]) {
      await game.member("UIManager", "OnFocusChanged", text);
      await game.frames(2);
      assert.equal(await music(), 0, JSON.stringify(text));
      await game.member("UIManager", "OnFocusChanged", "1");
      await game.frames(2);
      assert.equal(await music(), heard, `${JSON.stringify(text)} then "1"`);
    }
  });
});

test("details: a wild reset as the next spin starts is drawn 350 units square until it is set again", async (t) => {
  const game = await open(t, "SL_FOXI");
  await spin(game, "wild in the middle");
  await game.rest();
  const width = async (cell) => (await game.node(`${cell}/Icon`)).box.width;
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  near((await width("Reel1Row1")) / (await width("Reel0Row1")), 1, 0.02);
  await game.rest();
});

test("details: the next free spins start their counter and their total from nothing again", async (t) => {
  const game = await open(t, "SL_FOXI");
  for (const outcome of ["free spins", ...Array(10).fill("one line"), "free spins"]) game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("StartPanel/Ok", { within: 20 });
  await game.tap("StartPanel/Ok");
  await game.untilTappable("EndPanel/Ok", { within: 120 });
  const first = await game.text("EndPanel/Total");
  assert.notEqual(first, "0.00");
  await game.tap("EndPanel/Ok");
  await game.untilTappable("Spin", { within: 20 });
  await game.tap("Spin");
  await game.untilTappable("StartPanel/Ok", { within: 20 });
  await game.tap("StartPanel/Ok");
  await game.untilVisible("FreeSpinPanel/text=0/10", { within: 5, every: 0 });
  assert.equal(await game.text("FreeSpinPanel/Total"), "0.00", `after a session of ${first}`);
});
