import { assert, LANDSCAPE, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { noticeBackAfterExitQuestion, reconnectSpinnerTurns } from "../../../kit/popups/scenarios.mjs";
import { checkEdgeScenery, checkLandscapeSpotClear, inside } from "../../../kit/widgets/testing.mjs";
import { freeSpinPlaces } from "./art.mjs";
import sharp from "sharp";
import { tmpdir } from "node:os";
import path from "node:path";

const near = (actual, expected, slack = 0.15) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const SPIN = { type: "SPIN", payload: { betIndex: 0, Event: "", lastWinning: 0, index: 0 } };

/** With 100 in the purse and an init of two bets, so that a spin costs 0.2. */
async function open(t, { balance = 100, before } = {}) {
  return launch(t, "SL_DUMO", {
    before: (server) => {
      server.balance = balance;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.01, 0.02]) });
      before?.(server);
    },
  });
}

/** Plays on, answering the game's prompts, until the feature or round is over. */
async function playOut(game, within = 200) {
  await game.rest({ within });
  await game.checkBalance();
}

/** Spins into a feature by that outcome and presses its start popup. */
async function startFeature(game, outcome, within = 40) {
  game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("FeatureStart", { within });
  await game.tap("FeatureStart");
}

test("the game starts with its link, bet, balance and jackpots, and hints after 30 s alone", async (t) => {
  const game = await open(t);
  const [connect] = game.server.received("connect /playground");
  assert.deepEqual(connect.auth.gameId, "SL-DUMO");
  assert.deepEqual([await game.text("Balance"), await game.text("TotalBet")], ["100", "0.2"]);
  const jackpots = [];
  for (let tier = 0; tier < 4; tier++) jackpots.push(await game.text(`Jackpot${tier}/Value`));
  assert.deepEqual(jackpots, ["2", "4", "10", "20"]);
  await game.step(24);
  assert.equal(await game.visible("AlertText"), false);
  await game.untilVisible("AlertText", { within: 8 });
  assert.equal(await game.text("AlertText"), "PRESS SPIN BUTTON OR SWIPE UP OR DOWN ON SLOT AREA TO START SPIN");
  assert.equal(await game.visible("TotalWinPlate"), false);
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.text("AlertText"), "PRESS STOP BUTTON OR TOUCH ON SLOT AREA TO QUICK STOP SPIN");
  await game.rest();
  assert.equal(await game.visible("AlertText"), false);
});

test("a bet press restarts the hint's wait and leaves a shown hint up; after a spin the hint waits 60 s", async (t) => {
  const game = await open(t);
  await game.step(20);
  await game.tap("BetPlus");
  near(await game.timeUntil(() => game.visible("AlertText"), { within: 40, every: 0.25 }), 30, 0.3);
  await game.tap("BetMinus");
  await game.step(0.5);
  assert.equal(await game.visible("AlertText"), true, "a bet press does not hide the hint");
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.visible("AlertText"), false);
  near(await game.timeUntil(() => game.visible("AlertText"), { within: 70, every: 0.25 }), 60, 0.3);
});

test("a spin takes the stake at once, runs 2 s at least, and counts a small win in 0.8 s", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1), SPIN);
  assert.deepEqual([await game.text("Balance"), await game.text("TotalWin")], ["99.8", "00.00"]);
  const landed = await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0.05 });
  assert.ok(landed >= 2, `the reels landed after ${landed} s`);
  await playOut(game);
  assert.notEqual(await game.text("TotalWin"), "00.00");
});

test("a drag of more than 50 units up or down on the reels spins, a short or slanted one does not", async (t) => {
  const game = await open(t);
  for (const [drag, spins] of [
    [{ y: 30 }, false],
    [{ y: 50 }, false],
    [{ x: 10, y: 51 }, true],
    [{ x: 60, y: 60 }, false],
    [{ y: 90 }, true],
    [{ y: -90 }, true],
  ]) {
    const before = game.server.requests.length;
    game.server.force("loss");
    await game.drag("SlotArea", drag);
    await game.frames(3);
    assert.equal(game.server.requests.length > before, spins, JSON.stringify(drag));
    await game.rest();
    game.server.forced.length = 0;
  }
  // In a tall window the stage stands turned a quarter, and a drag along the reels is one across the window.
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  for (const [drag, spins] of [
    [{ y: 150 }, false],
    [{ x: 150 }, true],
    [{ x: -150 }, true],
  ]) {
    const before = game.server.requests.length;
    game.server.force("loss");
    await game.drag("SlotArea", drag);
    await game.frames(3);
    assert.equal(game.server.requests.length > before, spins, `upright ${JSON.stringify(drag)}`);
    await game.rest();
    game.server.forced.length = 0;
  }
  await game.resize(...LANDSCAPE);
  await game.step(0.5);
  // A tap on the reels while they spin asks for the quick stop.
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  await game.tap("SlotArea");
  const stopped = await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0.05 });
  assert.ok(stopped < 1.9, `a tapped spin still ran ${stopped} s`);
  // After a quick stop the spin button stands cooled down, shown but not to be pressed, for 0.4 s.
  const cooled = await game.timeUntil(async () => game.tappable("Spin"), { every: 0.05, within: 3 });
  assert.ok(cooled >= 0.35, `the spin button came back after ${cooled} s`);
  await game.rest();
});

test("a diamond's jackpot strip lands on the server's tier, then the cash collect counts the coins", async (t) => {
  const game = await open(t);
  game.server.force("prize coin");
  await game.tap("Spin");
  await game.untilVisible("JackpotSlot", { within: 15 });
  await game.untilVisible("JackpotSlot/Prize", { within: 10 });
  await game.until(async () => (await game.text("JackpotSlot/Prize")) !== "", { within: 10 });
  assert.equal(await game.text("JackpotSlot/Prize"), "4");
  assert.equal((await game.node("JackpotSlot/Badge2")).sprite, "badge/1");
  await game.untilVisible("CoinWinDisplay", { within: 15 });
  await playOut(game);
  assert.equal(await game.text("Reel2/Cell3/Jackpot/Result"), "4");
});

test("the link bonus counts its respins down from the server's count and ends on a win", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  assert.equal(await game.text("SpinCounter/Count"), "3/3");
  // The bonus holds its exit button back; the back key still asks.
  assert.equal((await game.node("Exit")).interactable, false);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  await game.tap("QuitPopup/No");
  await game.untilTappable("FeatureSpin", { within: 3 });
  const before = game.server.requests.length;
  const heard = game.sounds.length;
  await game.tap("FeatureSpin");
  await game.frames(2);
  assert.equal(await game.text("SpinCounter/Count"), "2/3");
  assert.deepEqual(game.server.requests.slice(before), [SPIN]);
  assert.equal(game.sounds[heard]?.clip, "spin", "the press sounds the spin first");
  await game.untilTappable("FeatureSpin", { within: 15 });
  // A coin landed: the server gives the three respins back.
  assert.equal(await game.text("SpinCounter/Count"), "3/3");
  await playOut(game, 300);
  assert.equal(await game.visible("BonusSlot"), false);
});

test("a link won with the last coin plays its respins, which take no stake, without the low-balance popup", async (t) => {
  const game = await open(t, { balance: 0.2 });
  await startFeature(game, "link from base");
  await game.untilTappable("FeatureSpin", { within: 15 });
  for (let respin = 0; (await game.visible("BonusSlot")) && respin < 30; respin++) {
    await game.untilTappable("FeatureSpin", { within: 20 }).catch(() => {});
    assert.equal(await game.visible("ErrorPopup"), false);
    if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
  }
  assert.ok(game.server.requests.length >= 3, `${game.server.requests.length} spins`);
  assert.ok(game.server.requests.every((request) => request.type === "SPIN"));
  await playOut(game, 300);
  assert.equal(await game.visible("BonusSlot"), false);
});

test("a bonus that runs dry without a win still ends, with a feature win of 00.00", async (t) => {
  const game = await open(t);
  await startFeature(game, "stalled bonus");
  for (let respin = 0; respin < 3; respin++) {
    await game.untilTappable("FeatureSpin", { within: 20 }).catch(() => {});
    if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
  }
  await game.untilVisible("FeaturePopup/FeatureWinFace", { within: 40 });
  assert.equal(await game.text("FeatureWinFace/Amount"), "00.00");
  await playOut(game);
});

test("cantina coins of 5, 3 and 2 award 10 free spins, which take no stake and end on the server's feature win", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)) });
  game.server.force("free-spin trigger");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/FreeSpinTitle", { within: 40 });
  assert.equal(await game.text("FreeSpinTitle/Spins"), "10");
  assert.equal(await game.text("SpinCounter/Count"), "0/10");
  const balance = game.server.balance;
  await game.tap("FeatureStart");
  await game.until(async () => (await game.text("SpinCounter/Count")) === "1/10", { within: 10 });
  assert.equal(game.server.balance >= balance, true, "a free spin took no stake");
  // The end: its film, then the feature win that the last answer gives.
  await game.untilVisible("FeatureVideo/Video3", { within: 300 });
  await game.untilVisible("FeatureWinFace", { within: 20 });
  const last = answers.at(-1);
  assert.equal(last.payload.freeSpinsRemaining, 0);
  assert.equal(
    await game.text("FeatureWinFace/Amount"),
    last.features.featureWin > 0 ? String(last.features.featureWin) : "00.00",
  );
  await playOut(game);
  assert.equal(await game.visible("SpinCounter"), false);
});

test("the coins' spins gather at the middle and fly to the counter wherever the window's shape puts them", async (t) => {
  const game = await open(t);
  game.server.force("free-spin trigger");
  await game.tap("Spin");
  // The texts lift off, gather over 0.8 s after 0.2 s, and their sum swells there before it leaves. The window
  // turns on their way.
  await game.untilVisible("FlyingTexts/SpinText", { within: 40, every: 1 / 60 });
  await game.step(0.25);
  await game.resize(...PORTRAIT);
  await game.step(1);
  const middle = ({ x, y, width, height }) => [x + width / 2, y + height / 2];
  const [x, y] = middle((await game.node("FlyingTexts")).box);
  const gathered = (await game.nodes("FlyingTexts/SpinText")).map(({ box }) => middle(box));
  assert.ok(gathered.length > 0, "the sum shows");
  for (const [textX, textY] of gathered)
    assert.ok(Math.hypot(textX - x, textY - y) < 4, `gathered at ${textX}, ${textY}, not ${x}, ${y}`);
  // It leaves 1.2 s after it gathered, and the window turns back on its way to the counter.
  await game.step(1);
  await game.resize(...LANDSCAPE);
  let last;
  for (let frame = 0; frame < 120; frame++, await game.frames(1)) {
    const [sum] = await game.nodes("FlyingTexts/SpinText");
    if (!sum) break;
    last = middle(sum.box);
  }
  const counter = (await game.node("SpinCounter")).box;
  assert.ok(inside({ x: last[0], y: last[1], width: 0, height: 0 }, counter), `it ends at ${last}, off the counter`);
  await playOut(game);
});

test("two wild columns are always revealed early, and stay on the sticky layer while the reels turn", async (t) => {
  const game = await open(t);
  game.server.force("two wild columns");
  await game.tap("Spin");
  await game.untilVisible("FeatureVideo/Video0", { within: 10 });
  await game.untilVisible("StickyLayer/Sticky00", { within: 10 });
  assert.equal((await game.node("StickyLayer/Sticky00")).sprite, "symbol/10");
  await playOut(game);
});

test("a 1 s press opens autoplay, whose ninth choice cannot be seen, and 10 spins run ten rounds", async (t) => {
  const game = await open(t, { balance: 1000 });
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  const texts = [];
  for (let option = 0; option < 8; option++) texts.push(await game.text(`AutoplayPanel/Option${option}`));
  assert.deepEqual(texts, [
    "Until Feature",
    "100 Spins",
    "50 Spins",
    "30 Spins",
    "15 Spins",
    "10 Spins",
    "5 Spins",
    "3 Spins",
  ]);
  assert.equal(await game.visible("AutoplayPanel/Option8"), false);
  const before = game.server.requests.length;
  await game.tap("AutoplayPanel/Option5");
  await game.tap("AutoplayStart");
  await game.frames(3);
  assert.equal(await game.text("AutoplayCounter/Count"), "9");
  // A swipe during autoplay, also in its pause between spins, starts no spin of its own.
  for (let swipe = 0; swipe < 24; swipe++) {
    await game.step(0.05);
    await game.drag("SlotArea", { y: 90 });
  }
  await game.rest({ within: 200 });
  assert.equal(game.server.requests.length - before, 10);
  await game.checkBalance();
});

test("autoplay stopped at any moment of a spin leaves the controls of that spin, and those work", async (t) => {
  const game = await open(t, { balance: 1000 });
  let heard = 0;
  const heardLines = () => game.sounds.slice(heard).some(({ clip }) => clip === "win");
  const moments = [
    ["before the answer", "loss", async () => game.step(0.5), { delay: 1500, times: 1 }],
    ["while the reels land", "loss", async () => game.step(2.3)],
    ["during the win lines", "lines", async () => game.until(async () => heardLines(), { within: 15 })],
  ];
  for (const [moment, outcome, reach, answer] of moments) {
    game.server.force(outcome);
    if (answer) game.server.fault("SPIN", answer);
    await game.hold("Spin", 1.2);
    await game.step(0.2);
    const before = game.server.requests.length;
    heard = game.sounds.length;
    await game.tap("AutoplayPanel/Option5");
    await game.tap("AutoplayStart");
    await reach();
    const lines = moment === "during the win lines";
    await game.tap("AutoStop");
    // From the frame of the press to the reels' rest: the spin button in its place, unpressable while they turn,
    // no stop of a run that is over, and no new run while this spin plays.
    for (let frame = 0; !lines && !(await game.tappable("Spin")); frame++) {
      assert.ok(frame < 400, `${moment}: the reels never came to rest`);
      const shown = {
        spin: await game.visible("Spin"),
        stop: await game.visible("Stop"),
        autoStop: await game.visible("AutoStop"),
        autoSpin: await game.tappable("AutoSpin"),
      };
      assert.deepEqual(shown, { spin: true, stop: false, autoStop: false, autoSpin: false }, moment);
      await game.frames(3);
    }
    if (lines) assert.deepEqual([await game.tappable("Spin"), await game.visible("Stop")], [true, false], moment);
    assert.equal(await game.visible("Stop"), false, moment);
    await game.rest({ within: 60 });
    assert.equal(game.server.requests.length - before, 1, `${moment}: one spin`);
    assert.deepEqual([await game.tappable("Spin"), await game.tappable("AutoSpin")], [true, true], moment);
    await game.checkBalance();
  }
  // What stands after the run works: the spin button plays a spin of the player's own.
  game.server.force("loss");
  const before = game.server.requests.length;
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(game.server.requests.length - before, 1);
  await playOut(game);
});

test("a silent server counts its misses from 1 / 15, and a pushed ExitUser leaves at once", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  const started = game.time;
  await game.untilVisible("ReconnectPopup/text=1 / 15", { within: 10 });
  near(game.time - started, 6, 2.1);
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 40 });

  const other = await open(t);
  other.server.socketError("Session expired");
  await other.untilVisible("DisconnectPopup/text=Your session has expired. Please relaunch the game.", { within: 3 });
  assert.ok(other.log.some(({ text }) => text === "[SocketIO] Session expired detected"));

  const third = await open(t);
  third.server.push("result", JSON.stringify({ id: "ExitUser" }));
  const left = await third.timeUntil(async () => !(await third.isInGame()), { every: 0.05, within: 5 });
  // The lobby's own return takes a few frames; the exit's wait of 0.5 s is not among them.
  assert.ok(left < 0.5, `ExitUser left after ${left} s`);
  const lines = third.log.map(({ text }) => text);
  const heard = lines.indexOf("[SocketIO] ExitUser received");
  assert.ok(
    heard >= 0 && lines.indexOf("[SocketIO] Exiting Game") > heard,
    "the exit is logged as heard, then as left",
  );
});

test("a result whose id is written with a blank is no result, and a later one plays", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: (answer) => answer,
    body: JSON.stringify({ id: "ResultData", success: true, matrix: [], payload: {} }).replace(
      '"id":"ResultData"',
      '"id": "ResultData"',
    ),
    times: 1,
  });
  await game.tap("Spin");
  await game.step(4);
  assert.equal(await game.visible("Stop"), true, "the spin waits on");
  assert.equal(await game.text("Balance"), "99.8");
  assert.deepEqual(game.takeFaults(), []);
});

test("a link won on the last free spin ends the free spins once the bonus is over", async (t) => {
  const game = await open(t);
  game.server.force("link on the last free spin");
  await game.tap("Spin");
  await game.untilVisible("FeaturePopup/FreeSpinTitle", { within: 40 });
  await game.tap("FeatureStart");
  // Through the bonus to the free spins' own end: its feature win, then the main game's backdrop.
  const faces = [];
  await game.until(
    async () => {
      if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
      if (await game.tappable("FeatureStart")) {
        if (await game.visible("FeatureWinFace")) faces.push(await game.text("FeatureWinFace/Amount"));
        await game.tap("FeatureStart");
      }
      return faces.length === 2;
    },
    { within: 300, every: 0.25 },
  );
  await playOut(game);
  assert.equal(await game.visible("SpinCounter"), false);
  assert.equal((await game.node("FreeSpinBackdrop")).alpha, 0);
});

test("a diamond that every respin lists again pays its jackpot once at the end", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)) });
  game.server.force("end with diamonds");
  await game.tap("Spin");
  let [awards, shown] = [0, false];
  await game.until(
    async () => {
      for (const prompt of ["FeatureStart", "FeatureSpin"]) if (await game.tappable(prompt)) await game.tap(prompt);
      const showing = (await game.text("JackpotSlot/Prize")) !== "";
      if (showing && !shown) awards++;
      shown = showing;
      return await game.member("SlotManager", "IsAtRest");
    },
    { within: 300, every: 0.1 },
  );
  const diamonds = new Set(
    answers
      .at(-1)
      .payload.coinPositions.filter(({ symbolId }) => symbolId === 16)
      .map(({ position }) => `${position}`),
  );
  // The trigger's own diamond plays before the bonus, and every diamond once at its end.
  assert.equal(awards, 1 + diamonds.size);
  await game.checkBalance();
});

test("a second init resets the bet and enters again; a result without a balance keeps the one shown", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet"), "0.4");
  const entered = game.entered.length;
  const rules = (await import("./server.mjs")).default;
  game.server.push("game:init", JSON.stringify(rules.init({ player: { balance: game.server.balance } })));
  await game.step(0.5);
  assert.equal(await game.text("TotalBet"), "0.2");
  assert.equal(game.entered.length, entered + 1);

  await game.play("null balance");
  assert.equal(await game.text("Balance"), "100");
});

test("a later init's jackpot table replaces the first one's, and a tier it leaves out shows no amount", async (t) => {
  const game = await open(t);
  const tiers = async () => Promise.all([0, 1, 2, 3].map((tier) => game.text(`Jackpot${tier}/Value`)));
  assert.deepEqual(await tiers(), ["2", "4", "10", "20"]);
  const rules = (await import("./server.mjs")).default;
  const init = rules.init({ player: { balance: game.server.balance } });
  init.gameData.bets = [0.01, 0.02];
  init.features.jackpot.payout = [20, 40];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.deepEqual(await tiers(), ["4", "8", "", ""]);
  await game.tap("BetPlus");
  assert.deepEqual(await tiers(), ["8", "16", "", ""]);
});

test("a later init's paytable shows no pays of the init before for a symbol it leaves out or pays too few counts", async (t) => {
  const game = await open(t);
  const rules = (await import("./server.mjs")).default;
  const init = rules.init({ player: { balance: game.server.balance } });
  init.gameData.bets = [0.01, 0.02];
  const { paylines } = init.uiData;
  paylines.symbols = paylines.symbols.filter(({ id }) => id !== 10);
  paylines.symbols.find(({ id }) => id === 8).multiplier = [150];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  await game.tap("Info");
  await game.step(0.5);
  assert.deepEqual(
    await Promise.all(["Pays10", "Pays8", "Pays0"].map(async (name) => (await game.node(`InfoPanel/${name}`)).text)),
    ["", "", "5x 0.2\n4x 0.08\n3x 0.03"],
  );
  await game.tap("InfoBack");
  await game.step(0.5);
  await game.tap("BetPlus");
  await game.tap("Info");
  await game.step(0.5);
  assert.equal((await game.node("InfoPanel/Pays8")).text, "");
  assert.equal(await game.text("InfoPanel/Pays0"), "5x 0.4\n4x 0.16\n3x 0.06");
});

test("an answer without a payload ends the spin with the server's balance, and the next spin plays", async (t) => {
  const game = await open(t);
  await game.play("no payload");
  await game.checkBalance();
  assert.equal(await game.tappable("Spin"), true);
  await game.play("lines");
  await game.checkBalance();
  game.takeFaults();
});

test("a link whose coin lies off the grid is no result: the spin ends with the server's balance", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: (answer) => (answer.payload.linkFeatureResult.initialCoins.at(-1).position = [-1, 4]),
    times: 1,
  });
  await game.play("link from base");
  await game.checkBalance();
  assert.equal(await game.visible("BonusSlot"), false);
  await game.play("lines");
  await game.checkBalance();
});

test("the exit question over a lost link gives way to its notice again on No", async (t) => {
  await noticeBackAfterExitQuestion(await open(t));
});

test("turbo stops 0.2 s after the answer, and 60 s without the host's focus close the link", async (t) => {
  const game = await open(t);
  await game.tap("Turbo");
  game.server.force("loss");
  await game.tap("Spin");
  const landed = await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0.05, within: 5 });
  assert.ok(landed < 1.2, `a turbo spin ran ${landed} s`);
  await game.rest();
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 3 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a second word of lost focus from the host while away starts the minute over", async (t) => {
  const game = await open(t);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(40);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(21);
  assert.equal(await game.visible("DisconnectPopup"), false, "61 s after the first word, 21 s after the second");
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 41 });
});

test("a cash collect flies every coin's amount into its display, which ends on the server's total", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)), times: 1 });
  game.server.force("cash collect");
  await game.tap("Spin");
  await game.untilVisible("CoinWinDisplay", { within: 40 });
  await game.untilVisible("FlyingTexts/Trail", { within: 5 });
  const { totalValue } = answers[0].payload.cashCollectResult;
  await game.until(async () => (await game.text("CoinWinDisplay/Amount")) === String(totalValue), { within: 20 });
  await playOut(game);
});

test("two lines show together once, then one by one with their payout, until the next spin", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)), times: 1 });
  game.server.force("lines");
  await game.tap("Spin");
  await game.rest();
  const { lineWins } = answers[0].payload;
  assert.ok(lineWins.length >= 2, `${lineWins.length} lines`);
  const cellOf = ({ positions, pattern }, index) => `Anim${pattern[positions[index]]}${positions[index]}`;
  // After the combined phase, the first line alone, its payout on its last cell.
  await game.until(async () => game.visible(`${cellOf(lineWins[0], lineWins[0].positions.length - 1)}/PayoutWin`), {
    within: 8,
  });
  assert.equal(
    await game.text(`${cellOf(lineWins[0], lineWins[0].positions.length - 1)}/PayoutWin`),
    String(lineWins[0].payout),
  );
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.visible(`${cellOf(lineWins[0], 0)}`), false);
  await game.rest();
});

test("after the combined phase the lines take turns in their list's order, and the first comes back after the last", async (t) => {
  const game = await open(t);
  const answers = [];
  // Three lines told apart by their last cells and payouts, whatever the board shows.
  const told = [
    { lineIndex: 0, positions: [0, 1, 2], pattern: [1, 1, 1, 1, 1], symbolId: "0", payout: 0.01, matchCount: 3 },
    { lineIndex: 1, positions: [0, 1, 2, 3], pattern: [0, 0, 0, 0, 0], symbolId: "0", payout: 0.02, matchCount: 4 },
    { lineIndex: 2, positions: [0, 1, 2], pattern: [2, 2, 2, 2, 2], symbolId: "0", payout: 0.03, matchCount: 3 },
  ];
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins = told.map((line) => ({ ...line, symbolName: answer.payload.lineWins[0].symbolName }));
      answers.push(structuredClone(answer));
    },
    times: 1,
  });
  game.server.force("lines");
  await game.tap("Spin");
  await game.rest();
  const { lineWins } = answers[0].payload;
  const last = ({ positions, pattern }) => `Anim${pattern[positions.at(-1)]}${positions.at(-1)}/PayoutWin`;
  const shown = async () => {
    for (const [index, line] of lineWins.entries())
      if ((await game.visible(last(line))) && (await game.text(last(line))) === String(line.payout)) return index;
    return -1;
  };
  const seen = [];
  for (let step = 0; step < 150 && seen.length < lineWins.length + 1; step++) {
    const index = await shown();
    if (index >= 0 && seen.at(-1) !== index) seen.push(index);
    await game.step(0.1);
  }
  assert.deepEqual(seen, [...lineWins.keys(), 0]);
});

test("errors end the game with Exit, another device warns, and too little balance only informs", async (t) => {
  const game = await open(t);
  game.server.socketError("Something broke");
  await game.untilVisible("ErrorPopup/text=Server Error", { within: 3 });
  assert.ok(await game.visible("ErrorPopup/text=Something broke"));
  assert.equal(await game.text("ErrorPopup/Ok"), "Exit");

  const other = await open(t);
  other.server.anotherDevice();
  await other.untilVisible("ErrorPopup/text=Warning", { within: 3 });
  assert.ok(
    await other.visible(
      "ErrorPopup/text=Your account has been logged in from another device. This session will be closed.",
    ),
  );

  const poor = await open(t, { balance: 0.1 });
  await poor.untilVisible("ErrorPopup/text=Information", { within: 3 });
  assert.ok(await poor.visible("ErrorPopup/text=Insufficient balance. Please add funds to continue."));
  assert.equal(await poor.text("ErrorPopup/Ok"), "OKAY");
  await poor.tap("ErrorPopup/Ok");
  await poor.step(1);
  assert.equal(await poor.isInGame(), true);
  const before = poor.server.requests.length;
  await poor.tap("Spin");
  await poor.step(1.5);
  assert.equal(poor.server.requests.length, before, "no spin is sent without the funds");
});

test("a tier change carries the artwork on from the frame shown, without restarting its cycle", async (t) => {
  const game = await open(t);
  game.server.force("50x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/Tier", { within: 60, every: 0 });
  const art = () => game.node("WinTypePopup/Tier/Art");
  let last = await art();
  for (let frames = 0; frames < 600 && !last.sprite.startsWith("huge-win-art"); frames++) {
    await game.frames(1);
    const now = await art();
    if (now.sprite.startsWith("huge-win-art")) {
      assert.ok(last.sprite.startsWith("big-win-art"), last.sprite);
      assert.ok(last.frame > 0, `the big tier stood at frame ${last.frame}`);
      assert.ok([last.frame, last.frame + 1].includes(now.frame), `frame ${now.frame} after ${last.frame}`);
    }
    last = now;
  }
  assert.ok(last.sprite.startsWith("huge-win-art"), "the count reaches the huge tier");
  await game.rest();
});

test("a 50x win counts for 6 s up to the mega tier and closes 2 s later; Exit asks, then leaves", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)), times: 1 });
  game.server.force("50x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60 });
  const opened = game.time;
  assert.equal(await game.visible("WinTypePopup/Tier"), false, "the tiers come with the count");
  const final = String(answers[0].payload.winAmount);
  await game.until(async () => (await game.text("WinTypePopup/Amount/Value")) === final, { within: 10, every: 0.05 });
  near(game.time - opened, 6, 0.2);
  assert.equal((await game.node("WinTypePopup/Tier/Art")).sprite.startsWith("mega-win-art"), true);
  await game.untilHidden("WinTypePopup", { within: 3 });
  near(game.time - opened, 8, 0.25);
  await game.rest();
  await game.checkBalance();

  await game.tap("Exit");
  await game.tapThrough("QuitPopup/Yes");
  await game.untilVisible("LoadingPopup", { within: 2 });
  await game.untilLeft();
});

test("the exit question stays over a film that starts beneath it, and leaves from there", async (t) => {
  const game = await open(t);
  game.server.force("two wild columns");
  await game.tap("Spin");
  await game.back();
  await game.untilVisible("FeatureVideo", { within: 10 });
  await game.step(0.5);
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("the settings' sliders keep the music and effect levels under the game's own keys", async (t) => {
  const { readFileSync } = await import("node:fs");
  const path = await import("node:path");
  const game = await open(t);
  await game.tap("Settings");
  await game.step(0.5);
  await game.drag("SettingsPanel/Music", { x: 400 });
  await game.drag("SettingsPanel/Sound", { x: -400 });
  await game.step(0.2);
  const stored = JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
  assert.equal(stored.music_volume, 1);
  assert.equal(stored.sfx_volume, 0);
  await game.tap("SettingsClose");
  await game.untilHidden("SettingsPanel", { within: 2 });
});

test("a dialogue's voice is heard at the effects slider's level", async (t) => {
  const { readFileSync } = await import("node:fs");
  const path = await import("node:path");
  const game = await open(t);
  await game.untilHidden("Dialogues", { within: 5 });
  await game.tap("Settings");
  await game.step(0.5);
  await game.drag("SettingsPanel/Sound", { x: -60 });
  await game.tap("SettingsClose");
  await game.untilHidden("SettingsPanel", { within: 2 });
  const { sfx_volume: level } = JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
  assert.ok(level > 0.1 && level < 0.6, `the slider left at ${level}`);
  for (let spin = 0; spin < 8; spin++) {
    game.server.force("cash collect");
    await game.tap("Spin");
    if ((await game.timeUntil(() => game.visible("Dialogues"), { within: 30, every: 0 }).catch(() => null)) !== null) {
      await game.frames(2);
      const voice = (await game.playing()).find(({ clip }) => clip.startsWith("voice-"));
      near(voice.volume, level, 0.01);
      return playOut(game);
    }
    await game.rest();
  }
  assert.fail("no dialogue in eight cash collects");
});

test("free spins won in a bonus whose trigger won its own count first the bonus's, then the trigger's", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)) });
  game.server.force("free spins won inside with the trigger's own");
  await game.tap("Spin");
  const counts = [];
  await game.until(
    async () => {
      if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
      if (await game.visible("FreeSpinTitle")) return true;
      if (await game.tappable("FeatureStart")) await game.tap("FeatureStart");
      const shown = (await game.visible("SpinCounter/Count")) ? await game.text("SpinCounter/Count") : "";
      if (shown && counts.at(-1) !== shown && !(await game.visible("BonusSlot"))) counts.push(shown);
      return false;
    },
    { within: 200, every: 0.1 },
  );
  // The bonus's spins, out of all but the trigger's own; then the trigger's with them.
  const own = answers[0].payload.freeSpinResult.freeSpinCount;
  const { totalFreeSpins } = answers.at(-1).payload.freeSpinResult;
  assert.deepEqual(counts.slice(-2), [`0/${totalFreeSpins - own}`, `0/${totalFreeSpins}`]);
  await game.tap("FeatureStart");
  await playOut(game, 300);
});

test("a tap on the big win ends its count at once, and a second tap closes it", async (t) => {
  const game = await open(t);
  game.server.force("25x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60 });
  await game.step(0.5);
  await game.tap("WinTypePopup/Skip");
  await game.frames(2);
  assert.equal(await game.text("WinTypePopup/Amount/Value"), "5");
  near((await game.node("WinTypePopup/Amount")).scale.x, 1.2, 0.01);
  await game.tap("WinTypePopup/Skip");
  await game.untilHidden("WinTypePopup", { within: 1 });
  await playOut(game);
});

test("a tap on the big win's count starts its 2 s wait to close over again from the tap", async (t) => {
  const game = await open(t);
  game.server.force("25x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60 });
  await game.step(0.5);
  await game.tap("WinTypePopup/Skip");
  near(await game.timeUntil(async () => !(await game.visible("WinTypePopup")), { every: 0.02 }), 2, 0.05);
  await playOut(game);
});

test("a bet press wraps at either end and shows the new jackpots and paytable amounts at once", async (t) => {
  let symbols;
  const game = await open(t, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => ((init.gameData.bets = [0.01, 0.02]), (symbols = init.uiData.paylines.symbols)),
      }),
  });
  const jackpots = async () => {
    const values = [];
    for (let tier = 0; tier < 4; tier++) values.push(await game.text(`Jackpot${tier}/Value`));
    return values;
  };
  const amount = (value) => (value <= 0 ? "00.00" : String(Math.round(value * 1000) / 1000));
  const pays = (lineBet) =>
    symbols
      .filter(({ multiplier }) => multiplier?.length >= 3 && multiplier.some((times) => times > 0))
      .map(({ multiplier: [five, four, three] }) =>
        [`5x ${amount(lineBet * five)}`, `4x ${amount(lineBet * four)}`, `3x ${amount(lineBet * three)}`].join("\n"),
      )
      .sort();
  await game.tap("BetPlus");
  await game.frames(2);
  assert.deepEqual([await game.text("TotalBet"), ...(await jackpots())], ["0.4", "4", "8", "20", "40"]);
  await game.tap("Info");
  await game.step(0.5);
  const shown = (await game.texts("InfoPanel")).filter((text) => text.startsWith("5x ")).sort();
  assert.deepEqual(shown, pays(0.02));
  await game.tap("InfoBack");
  await game.step(0.5);
  await game.tap("BetPlus");
  await game.frames(2);
  assert.deepEqual([await game.text("TotalBet"), ...(await jackpots())], ["0.2", "2", "4", "10", "20"]);
  await game.tap("BetMinus");
  await game.frames(2);
  assert.equal(await game.text("TotalBet"), "0.4");
});

test("coin cells show gold amounts in digit sprites, multipliers after an X, and whole cantina values", async (t) => {
  const game = await open(t);
  const valueOn = async (reel, symbol, name) => {
    const cells = (await game.tree(reel, { inactive: true }))[0].children;
    const cell = cells.find((each) => each.sprite === `symbol/${symbol}` && each.visible);
    return cell?.children.find((child) => child.name === name && child.active);
  };
  game.server.force("cash collect");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      for (const coin of answer.payload.coinPositions) if (coin.symbolId !== 16) coin.coinValue = 2.5;
    },
  });
  await game.tap("Spin");
  await game.until(
    async () => (await valueOn("Reel1", 15, "GoldValue")) && (await valueOn("Reel4", 13, "MultiplierValue")),
    { within: 10, every: 0.05 },
  );
  // 2.5 total bets of 0.2 on the gold coin, a multiplier of 2.5 on the other.
  assert.equal((await valueOn("Reel1", 15, "GoldValue")).markup, "<sprite=0><sprite=10><sprite=5>");
  assert.equal((await valueOn("Reel4", 13, "MultiplierValue")).text, "X2.5");
  await playOut(game);

  let column;
  game.server.force("free-spin trigger");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      const coin = answer.payload.coinPositions.find((each) => each.symbolId === 17);
      coin.coinValue = 12.9;
      column = coin.position[1];
    },
  });
  await game.tap("Spin");
  await game.until(
    async () =>
      (await valueOn(`NormalSlot/Reel${column}`, 17, "CantinaValue"))?.markup === "<sprite=10><sprite=1><sprite=2>",
    { within: 10, every: 0.05 },
  );
  await playOut(game, 300);
});

test("a count-up writes each step with as many decimals as its target", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)), times: 1 });
  game.server.force("lines");
  await game.tap("Spin");
  await game.untilVisible("Stop", { within: 2 });
  await game.until(async () => !(await game.visible("Stop")), { within: 10 });
  const final = String(Math.round(answers[0].payload.winAmount * 1000) / 1000);
  const decimals = Math.max(1, final.split(".")[1]?.length ?? 0);
  const seen = new Set();
  for (let frame = 0; frame < 90; frame++, await game.frames(1)) seen.add(await game.text("TotalWin"));
  assert.ok(seen.size > 3, [...seen].join(" "));
  for (const text of seen)
    if (text !== final && text !== "00.00") assert.match(text, new RegExp(`^\\d+\\.\\d{${decimals}}$`));
  assert.equal(await game.text("TotalWin"), final);
  await playOut(game);
});

test("after a spin the start hint waits 60 s, and a bet press leaves a shown hint", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  await game.step(55);
  assert.equal(await game.visible("AlertText"), false);
  await game.untilVisible("AlertText", { within: 8 });
  await game.tap("BetPlus");
  await game.frames(2);
  assert.equal(await game.visible("AlertText"), true);
});

test("the bonus shows its respins left beside the button too; between free spins the stop stands disabled", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  assert.equal(await game.text("AutoplayCounter/Count"), "3");
  await game.tap("FeatureSpin");
  await game.frames(2);
  assert.equal(await game.text("AutoplayCounter/Count"), "2");
  await playOut(game, 300);

  await startFeature(game, "free-spin trigger");
  await game.until(async () => (await game.text("SpinCounter/Count")) === "2/10", { within: 30 });
  await game.until(async () => !(await game.tappable("Stop")), { within: 10, every: 0.02 });
  assert.deepEqual([await game.visible("Stop"), await game.visible("Spin")], [true, false]);
  await playOut(game, 300);
});

test("losing the host's or the application's focus, or a pause with the focus kept, mutes every sound until it returns", async (t) => {
  for (const [lose, regain] of [
    [
      (game) => game.member("UIManager", "OnFocusChanged", "0"),
      (game) => game.member("UIManager", "OnFocusChanged", "1"),
    ],
    [(game) => game.focus(false), (game) => game.focus(true)],
    [(game) => game.minimize(true), (game) => game.minimize(false)],
  ]) {
    const game = await open(t);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    await lose(game);
    await game.frames(2);
    const muted = await game.playing();
    assert.ok(muted.length > 0 && muted.every(({ volume }) => volume === 0), JSON.stringify(muted));
    await regain(game);
    await game.frames(2);
    assert.ok((await game.playing()).every(({ volume }) => volume > 0));
    await playOut(game);
  }
});

test("autoplay until a feature stops at a link; a counted one plays its rest after the bonus", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (const outcome of ["loss", "loss", "link from base"]) game.server.force(outcome);
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap("AutoplayPanel/Option0");
  await game.tap("AutoplayStart");
  await playOut(game, 300);
  const after = game.server.requests.length;
  await game.step(5);
  assert.equal(game.server.requests.length, after, "until feature went on after the link");
  assert.equal(await game.visible("AutoStop"), false);

  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer.payload)) });
  for (const outcome of ["loss", "link from base"]) game.server.force(outcome);
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap("AutoplayPanel/Option7");
  await game.tap("AutoplayStart");
  await playOut(game, 400);
  await game.step(5);
  // Three spins of the base game (each answer after one outside the bonus): the loss, the link's trigger and one after
  // the bonus.
  const baseSpins = answers.filter(
    (payload, index) => payload.isLinkTriggered || !answers[index - 1]?.linkFeatureActive,
  );
  assert.equal(baseSpins.length, 3);
  assert.equal(await game.visible("AutoStop"), false);
});

test("a stop during a bonus respin lands it sooner, and holds both buttons back until the grid rests", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  const respin = async (stops) => {
    await game.untilTappable("FeatureSpin", { within: 15 });
    const start = game.time;
    await game.tap("FeatureSpin");
    if (stops) {
      await game.untilTappable("Stop", { within: 2 });
      await game.tap("Stop");
      assert.deepEqual([await game.tappable("FeatureSpin"), await game.tappable("Stop")], [false, false]);
    }
    await game.untilTappable("FeatureSpin", { within: 15, every: 0 });
    return game.time - start;
  };
  const plain = await respin(false);
  const stopped = await respin(true);
  assert.ok(stopped < plain - 1, `a stopped respin took ${stopped} s, a plain one ${plain} s`);
  await playOut(game, 300);
  assert.equal(await game.visible("BonusSlot"), false);
});

test("a win of just 3 total bets opens the big win, which counts from 0.00 for 1 s; a smaller one counts up", async (t) => {
  const game = await open(t);
  // 0.6 is 3 bets of 0.2, though 3 × 0.2 comes to a little more in binary.
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.6), times: 1 });
  game.server.force("3x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60, every: 0 });
  const opened = game.time;
  const seen = [await game.text("WinTypePopup/Amount/Value")];
  await game.until(async () => seen.push(await game.text("WinTypePopup/Amount/Value")) && seen.at(-1) === "0.6", {
    within: 5,
    every: 0,
  });
  assert.equal(seen[0], "0.00");
  for (const text of seen.slice(0, -1)) assert.match(text, /^\d+\.\d\d$/);
  near(game.time - opened, 1, 0.1);
  await game.untilHidden("WinTypePopup", { within: 3 });
  near(game.time - opened, 3, 0.15);
  await playOut(game);

  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.58), times: 1 });
  game.server.force("3x");
  await game.tap("Spin");
  await game.until(async () => (await game.text("TotalWin")) === "0.58", { within: 30 });
  assert.equal(await game.visible("WinTypePopup"), false);
  await playOut(game);
});

test("a window turned to portrait, or square, turns the stage within 0.2 s of waiting and 0.2 s of turning", async (t) => {
  const game = await open(t);
  const angle = async () => (((await game.node("OC/Stage")).rotation % 360) + 360) % 360;
  await game.resize(1080, 1920);
  const turned = await game.timeUntil(async () => Math.abs((await angle()) - 270) < 0.5, {
    within: 3,
    every: 0,
  });
  assert.ok(turned <= 0.45, `the stage stood turned after ${turned} s`);
  await game.resize(1920, 1080);
  const back = await game.timeUntil(async () => (await angle()) < 0.5, {
    within: 3,
    every: 0,
  });
  assert.ok(back <= 0.45, `the stage stood upright again after ${back} s`);
  // A square window is no landscape one: it turns as an upright one does.
  await game.resize(1200, 1200);
  await game.step(1);
  assert.ok(Math.abs((await angle()) - 270) < 0.5, `a square window left the stage at ${await angle()}`);
});

test("of the link's notices only an internal error is logged; a pushed balance shows without a word", async (t) => {
  const game = await open(t);
  const before = game.log.length;
  game.server.push("socketState", true);
  game.server.push("socketState", false);
  game.server.push("alert", "look out");
  game.server.push("internalError", "gone wrong");
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.1);
  assert.deepEqual(
    game.log.slice(before).map(({ text }) => text),
    ["[SocketIO] Internal error: gone wrong"],
  );
  assert.equal(await game.shownBalance(), 1234.5);
});

test("a bonus inside free spins counts its own respins, and the free spins count on after it", async (t) => {
  const game = await open(t);
  game.server.force("link in free spins");
  await game.tap("Spin");
  const counts = { bonus: new Set(), after: new Set() };
  let bonus = false;
  await game.until(
    async () => {
      if (await game.tappable("FeatureStart")) await game.tap("FeatureStart");
      if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
      const inBonus = await game.visible("BonusSlot");
      bonus ||= inBonus;
      if (bonus) counts[inBonus ? "bonus" : "after"].add(await game.text("SpinCounter/Count"));
      return bonus && !inBonus && (await game.text("SpinCounter/Count")) !== "";
    },
    { within: 200, every: 0.05 },
  );
  assert.deepEqual(
    [...counts.bonus].filter((count) => !count.endsWith("/3")),
    [],
  );
  // The bonus came on the second of ten free spins; the third starts as it ends.
  assert.deepEqual([...counts.after].filter(Boolean), ["3/10"]);
  await playOut(game, 300);
});

test("a bonus won inside free spins ends with no film of its own", async (t) => {
  const game = await open(t);
  game.server.force("link in free spins");
  await game.tap("Spin");
  let [bonus, endFilm] = [false, false];
  await game.until(
    async () => {
      if (await game.tappable("FeatureStart")) await game.tap("FeatureStart");
      if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
      const inBonus = await game.visible("BonusSlot");
      if (bonus && (await game.visible("FeatureVideo/Video5"))) endFilm = true;
      bonus ||= inBonus;
      return bonus && !inBonus;
    },
    { within: 200, every: 0.05 },
  );
  assert.equal(endFilm, false);
  await playOut(game, 300);
});

test("a dialogue stands for as long as its voice speaks", async (t) => {
  const game = await open(t);
  // The voices' lengths, as the game's art writes them: 0.1 s a note and 0.6 s of ring.
  const lengths = { "voice-0": 0.9, "voice-1": 0.9, "voice-2": 1 };
  const shown = [];
  for (let spin = 0; spin < 6 && shown.length < 2; spin++) {
    game.server.force("cash collect");
    await game.tap("Spin");
    const heard = game.sounds.length;
    const opened = await game.timeUntil(() => game.visible("Dialogues"), { within: 30, every: 0 }).catch(() => null);
    if (opened !== null) {
      const [voice] = game.sounds.slice(heard).filter(({ clip }) => clip.startsWith("voice-"));
      shown.push([await game.timeUntil(async () => !(await game.visible("Dialogues")), { every: 0 }), voice.clip]);
    }
    await game.rest();
  }
  assert.equal(shown.length, 2);
  for (const [seconds, voice] of shown) near(seconds, lengths[voice], 0.05);
});

test("after the greeting at the start the auto-spin button clicks and opens the autoplay choices", async (t) => {
  const game = await open(t);
  assert.ok(
    game.sounds.some(({ clip }) => clip.startsWith("voice-")),
    "the greeting spoke",
  );
  await game.untilHidden("Dialogues", { within: 5 });
  await game.step(0.5);
  assert.equal(await game.tappable("AutoSpin"), true);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = clicks();
  await game.tap("AutoSpin");
  await game.untilVisible("AutoplayPanel", { within: 1 });
  assert.equal(clicks(), before + 1, "the press clicks once");
});

test("the cacti and their company stand at both backdrops' edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t);
  await checkEdgeScenery(game, { selector: "Backdrop" });
  await checkEdgeScenery(game, { selector: "FreeSpinBackdrop", full: "backdrop-free", bare: "bare-backdrop-free" });
});

test("in the wide windows the free spins' burrito lies whole above the bar, under nothing", async (t) => {
  const game = await open(t);
  const { size, spots } = freeSpinPlaces[0];
  await checkLandscapeSpotClear(game, { size, ...spots[0] }, [LANDSCAPE, [1920, 1080], [2400, 1080]], {
    selector: "FreeSpinBackdrop",
    piece: "burrito",
  });
});

test("the bar's band runs the whole width of every window, down to its bottom edge", async (t) => {
  const game = await open(t);
  const file = path.join(tmpdir(), `sl-dumo-bar-${process.pid}.png`);
  for (const [width, height] of [
    [1560, 720],
    [1280, 720],
    [2400, 1000],
    [1024, 768],
  ]) {
    await game.resize(width, height);
    await game.step(1);
    // Beside the menu button, inside the bar's own width, and at both edges of the window: one colour on a row.
    const bar = (await game.node("Bar")).box;
    await game.screenshot(file);
    const { data, info } = await sharp(file).raw().toBuffer({ resolveWithObject: true });
    const at = (x, y) => [
      ...data.subarray((y * info.width + x) * info.channels, (y * info.width + x) * info.channels + 3),
    ];
    for (const y of [Math.round(bar.y + bar.height / 2), height - 3]) {
      const inside = at(Math.round(bar.x + 6), y);
      for (const x of [2, width - 3]) {
        const edge = at(x, y);
        const apart = Math.max(...edge.map((value, index) => Math.abs(value - inside[index])));
        assert.ok(apart <= 12, `at ${x}, ${y} in ${width}x${height} the band shows ${edge}, beside the menu ${inside}`);
      }
      const band = (await game.node("BarBack")).box;
      const gap = height - band.y - band.height;
      assert.ok(Math.abs(gap) < 1, `the band ends ${gap} px above the bottom in ${width}x${height}`);
    }
  }
});

test("the bar's captions stand inside their plates' inner line", async (t) => {
  const game = await open(t);
  for (const plate of ["BalancePlate", "TotalBetPlate", "TotalWinPlate"]) {
    if (plate === "TotalWinPlate") {
      game.server.force("lines");
      await game.tap("Spin");
      await game.untilVisible(plate, { within: 10 });
    }
    const outer = (await game.node(plate)).box;
    const caption = (await game.node(`${plate}/Caption`)).box;
    // The plate's picture draws that line 16 of its 110 units in from each edge.
    const inset = (outer.height * 16) / 110;
    assert.ok(
      caption.y >= outer.y + inset - 0.5,
      `${plate}'s caption starts ${caption.y - outer.y} px in, above its inner line at ${inset}`,
    );
  }
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_DUMO", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "TotalBet" }));

test("each layout applied is warned of with its size, its orientation and the match that fits the design", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange] Dimensions"))
      .map(({ level, text }) => ({ level, text })),
    [{ level: "warning", text: "[OrientationChange] Dimensions 720x1560, isLandscape: false, match: 0.4267" }],
  );
});

test("free spins whose answers carry no feature win end on the sum of their wins", async (t) => {
  const game = await open(t);
  const wins = [];
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (wins.length > 0 || answer.payload.isFreeSpinTriggered) wins.push(answer.payload.winAmount);
      delete answer.features;
    },
  });
  await startFeature(game, "free-spin trigger");
  await game.untilVisible("FeatureWinFace", { within: 300 });
  const sum = Math.round(wins.slice(1).reduce((total, win) => total + win, 0) * 1000) / 1000;
  assert.ok(sum > 0, `the free spins won ${wins}`);
  assert.equal(await game.text("FeatureWinFace/Amount"), String(sum));
  await playOut(game, 300);
});

test("a win of 25 bets counts for 3.34 s: its big-win art at 5 bets, the dollars at 10, the huge art at its end", async (t) => {
  const game = await open(t);
  game.server.force("25x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60 });
  const opened = game.time;
  const art = async () =>
    (await game.visible("WinTypePopup/Tier"))
      ? (await game.node("WinTypePopup/Tier/Art")).sprite.split("/")[0]
      : "none";
  const moments = {};
  while (await game.visible("WinTypePopup")) {
    const now = `${await art()} ${await game.visible("WinTypePopup/Dollar")}`;
    moments[now] ??= game.time - opened;
    await game.step(1 / 60);
  }
  near(moments["big-win-art false"], 0.67, 0.05);
  near(moments["big-win-art true"], 1.34, 0.05);
  near(moments["huge-win-art true"], 3.34, 0.05);
  await playOut(game);
});

test("the columns land 0.03 s apart in turbo and 0.05 s apart after a stop", async (t) => {
  const game = await open(t);
  const landings = async (press) => {
    game.server.force("loss");
    const from = game.sounds.length;
    await game.tap("Spin");
    await press();
    const at = [];
    while (at.length < 5) {
      await game.frames(1);
      const heard = game.sounds.slice(from).filter(({ clip }) => clip === "stop").length;
      while (at.length < heard) at.push(game.time);
    }
    await game.rest();
    return at.slice(1).map((time, column) => Number((time - at[column]).toFixed(2)));
  };
  assert.deepEqual(await landings(() => game.step(0.3).then(() => game.tap("Stop"))), [0.05, 0.05, 0.05, 0.05]);
  await game.tap("Turbo");
  assert.deepEqual(await landings(async () => {}), [0.03, 0.03, 0.03, 0.03]);
});

test("the bonus fades back into the reels over 0.5 s once its win is collected, and its grid goes after", async (t) => {
  const game = await open(t);
  await startFeature(game, "stalled bonus");
  for (let respin = 0; respin < 3; respin++) {
    await game.untilTappable("FeatureSpin", { within: 20 }).catch(() => {});
    if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
  }
  await game.untilVisible("FeaturePopup/FeatureWinFace", { within: 40 });
  await game.untilTappable("FeatureStart", { within: 10 });
  await game.tap("FeatureStart");
  const alphas = async () => [(await game.node("BonusSlot")).alpha, (await game.node("NormalSlot")).alpha];
  await game.step(0.25);
  const [bonus, reels] = await alphas();
  assert.ok(bonus > 0.1 && bonus < 0.5 && reels > 0.5 && reels < 0.9, `${bonus} and ${reels} half way`);
  await game.untilHidden("BonusSlot", { within: 0.35 });
  assert.equal((await game.node("NormalSlot")).alpha, 1);
  await playOut(game);
});

test("a diamond's jackpot panel grows to 3.03 in its 1 s flight, shows its prize 2 s, flies back in 0.5 s and fades in 0.3 s", async (t) => {
  const game = await open(t);
  game.server.force("prize coin");
  await game.tap("Spin");
  await game.untilVisible("JackpotSlot", { within: 15, every: 0 });
  const panel = () => game.node("JackpotSlot");
  // It fades in over 0.3 s where the diamond stands, then flies.
  await game.step(1.4);
  near((await panel()).scale.x, 3.03, 0.02);
  await game.until(async () => (await game.text("JackpotSlot/Prize")) !== "", { within: 10, every: 0 });
  await game.step(1.95);
  assert.equal((await panel()).scale.x, 3.03, "it holds the prize");
  await game.step(0.6);
  const back = await panel();
  assert.ok(back.scale.x === 1 && back.alpha < 1, `${back.scale.x} and ${back.alpha} once back`);
  await game.untilHidden("JackpotSlot", { within: 0.35 });
  await playOut(game);
});

test("free spins' feature win counts into the total win from 3 line bets, not 3 total bets", async (t) => {
  const game = await open(t);
  // Spins of their own that win nothing, and a feature win of just 3 line bets of 0.01 or one short of it.
  for (const [featureWin, shown] of [
    [0.03, "0.03"],
    [0.02, "00.00"],
  ]) {
    const lift = game.server.fault("SPIN", {
      edit: (answer) => {
        if (!answer.payload.isFreeSpinActive || answer.payload.isFreeSpinTriggered) return;
        answer.payload.winAmount = 0;
        if (answer.payload.freeSpinsRemaining === 0) answer.features.featureWin = featureWin;
      },
    });
    await startFeature(game, "free-spin trigger");
    await game.untilVisible("FeatureWinFace", { within: 300 });
    await game.untilTappable("FeatureStart", { within: 10 });
    assert.equal(await game.text("FeatureWinFace/Amount"), String(featureWin));
    await game.tap("FeatureStart");
    await game.step(1);
    assert.equal(await game.text("TotalWin"), shown, `a feature win of ${featureWin}`);
    await playOut(game);
    lift();
  }
});

test("a retrigger counts the spins played out of the old total, then out of the new one", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer.payload)) });
  await startFeature(game, "retrigger");
  const counts = [];
  while (answers.length < 3 && counts.length < 10) {
    const count = await game.text("SpinCounter/Count");
    if (counts.at(-1) !== count) counts.push(count);
    await game.step(0.05);
  }
  // The first free spin's three coins of 17 add 18 spins to the 10 of the trigger, one of which is played.
  const { freeSpinsRemaining, totalFreeSpins } = answers[1];
  assert.deepEqual([freeSpinsRemaining, totalFreeSpins], [27, 28]);
  assert.deepEqual(counts, ["0/10", "1/10", "1/28"]);
  await playOut(game, 300);
});

test("a multiplier coin landed in the bonus shows its X, then shrinks away and comes back as its amount", async (t) => {
  const game = await open(t);
  let cell;
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (!answer.payload.linkFeatureActive || answer.payload.isLinkTriggered || cell) return;
      const row = answer.matrix.findIndex((symbols) => symbols.includes("9"));
      cell = [row, answer.matrix[row].indexOf("9")];
      answer.matrix[row][cell[1]] = "13";
      answer.payload.coinPositions.push({ position: cell, coinValue: 3, symbolId: 13, symbolName: "Multiplier Coin" });
    },
  });
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  await game.tap("FeatureSpin");
  const label = async () => (await game.nodes("BonusSlot/MultiplierValue"))[0];
  await game.until(async () => (await label())?.text === "X3", { within: 15, every: 0 });
  // Once the cells have landed it shrinks to nothing in 0.25 s and grows back over 0.3 s as 3 total bets of 0.2.
  await game.until(async () => (await label())?.scale.x > 1, { within: 15, every: 0 });
  const shrinking = game.time;
  await game.until(async () => (await label())?.text === "0.6", { within: 1, every: 0 });
  near(game.time - shrinking, 0.25, 0.1);
  await game.step(0.35);
  assert.equal((await label()).scale.x, 1);
  await playOut(game, 300);
});

/** The scale of `selector` frame by frame, from now until it is hidden or `frames` have passed. */
async function scales(game, selector, frames = 30) {
  const from = game.time;
  const seen = [];
  for (let frame = 0; frame < frames && (await game.visible(selector)); frame++, await game.frames(1))
    seen.push({ at: game.time - from, scale: (await game.node(selector)).scale.x });
  return seen;
}

test("the settings and the quit question pop in past their size to rest at 0.3 s; closed, they swell to 1.1 and are gone at 0.3 s", async (t) => {
  const game = await open(t);
  for (const [opener, panel, closer] of [
    ["Settings", "SettingsPanel", "SettingsClose"],
    ["Exit", "QuitPopup", "QuitPopup/No"],
  ]) {
    await game.tap(opener);
    const opening = await scales(game, panel, 25);
    assert.ok(Math.max(...opening.map(({ scale }) => scale)) > 1.05, panel);
    const rest = opening.find(({ scale }) => Math.abs(scale - 1) < 1e-3).at;
    near(rest, 0.3 - 1 / 60, 0.02);
    await game.tap(closer);
    const closing = await scales(game, panel);
    const peak = closing.find(({ scale }) => scale >= 1.1 - 1e-3);
    near(peak.at, 0.1 - 1 / 60, 0.02);
    near(closing.at(-1).at + 1 / 60, 0.3 - 1 / 60, 0.02);
    assert.equal(await game.visible(panel), false);
  }
});

test("a tap that ends the big win's count closes it by itself 2 s later", async (t) => {
  const game = await open(t);
  game.server.force("25x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60 });
  await game.step(0.5);
  await game.tap("WinTypePopup/Skip");
  const tapped = game.time;
  await game.untilHidden("WinTypePopup", { within: 4, every: 1 / 60 });
  near(game.time - tapped, 2, 0.05);
  await playOut(game);
});

test("a big win of three decimals counts with three all the way", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 5.125), times: 1 });
  game.server.force("25x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60 });
  const seen = new Set();
  for (let frame = 0; frame < 60; frame++, await game.frames(1)) seen.add(await game.text("WinTypePopup/Amount/Value"));
  assert.ok(seen.size > 10);
  for (const text of seen) if (text !== "0.00") assert.match(text, /^\d+\.\d{3}$/);
  await game.until(async () => (await game.text("WinTypePopup/Amount/Value")) === "5.125", { within: 10 });
  await game.rest();
});

test("a size of another form is refused with a warning, and of two sizes within 0.2 s only the last applies", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  for (const size of ["1080x1920", "1080,1920,1", "0,1920", "1080,abc"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.3);
  }
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange]"))
      .map(({ text }) => text),
    [
      ...Array(4).fill("[OrientationChange] Invalid format received in SwitchDisplay"),
      "[OrientationChange] Dimensions 1920x1080, isLandscape: true, match: 0.5000",
    ],
  );
});

test("a bet press restarts the 30 s wait for the start hint", async (t) => {
  const game = await open(t);
  await game.step(20);
  await game.tap("BetPlus");
  const pressed = game.time;
  await game.untilVisible("AlertText", { within: 40, every: 0.1 });
  near(game.time - pressed, 30, 0.2);
});

test("turbo flashes from 0.8 to nothing in 0.25 s, with a sound of its own each way", async (t) => {
  const game = await open(t);
  const from = game.sounds.length;
  await game.tap("Turbo");
  const pressed = game.time - 1 / 60;
  const first = (await game.node("TurboFlash")).alpha;
  assert.ok(first < 0.8 && first > 0.6, `${first}`);
  await game.untilHidden("TurboFlash", { within: 1, every: 1 / 60 });
  near(game.time - pressed, 0.25, 0.02);
  const on = game.sounds.slice(from).map(({ clip }) => clip);
  const mid = game.sounds.length;
  await game.tap("Turbo");
  await game.frames(2);
  assert.deepEqual([on, game.sounds.slice(mid).map(({ clip }) => clip)], [["select"], ["deselect"]]);
});

test("a stop press leaves the spin button shown and disabled for the rest of the spin", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { delay: 500, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("Stop", { within: 2 });
  await game.tap("Stop");
  await game.frames(2);
  assert.deepEqual(
    [await game.visible("Stop"), await game.visible("Spin"), await game.tappable("Spin")],
    [false, true, false],
  );
  await game.rest();
});

test("a press that slides off the spin or a bet button before its release does nothing", async (t) => {
  const game = await open(t);
  for (const button of ["Spin", "BetPlus"]) {
    const before = [game.server.requests.length, await game.text("TotalBet")];
    game.server.force("loss");
    await game.drag(button, { y: 120 });
    await game.frames(3);
    assert.deepEqual([game.server.requests.length, await game.text("TotalBet")], before, button);
    assert.equal(await game.visible("AutoplayPanel"), false, button);
    game.server.forced.length = 0;
  }
});

test("free spins choose no dialogue of their spins' landings; only their end may have its word", async (t) => {
  const game = await open(t);
  game.server.force("free-spin trigger");
  await game.tap("Spin");
  await game.untilTappable("FeatureStart", { within: 40 });
  await game.untilHidden("Dialogues", { within: 10 });
  for (let spin = 0; spin < 10; spin++) game.server.force("cash collect");
  await game.tap("FeatureStart");
  const seen = new Set();
  while (!(await game.visible("FeatureWinFace"))) {
    if (await game.visible("Dialogues")) {
      const [{ children }] = await game.tree("Dialogues");
      for (const { name, visible } of children)
        if (visible && name !== "Skip") seen.add(`${name} at ${await game.text("SpinCounter/Count")}`);
    }
    await game.step(0.05);
  }
  // The free-spin end's words are dialogues 4 to 9.
  for (const shown of seen) assert.match(shown, /^Dialogue[4-9] at 10\/10$/);
  await playOut(game);
});

test("free spins that win exactly 5 total bets end on an average-win word, and exactly 25 on the huge-win one", async (t) => {
  for (const [bets, words] of [
    [5, /^Dialogue[78]$/],
    [25, /^Dialogue9$/],
  ]) {
    const game = await open(t);
    const featureWin = bets * Number(await game.text("TotalBet"));
    let said = null;
    // Each end has its word by a chance of nine in ten or more: a few rounds make one all but certain.
    for (let round = 0; round < 4 && !said; round++) {
      game.server.fault("SPIN", { edit: (answer) => answer.features && (answer.features.featureWin = featureWin) });
      await startFeature(game, "free-spin trigger");
      while (!said && !(await game.visible("FeatureWinFace"))) {
        if (await game.visible("Dialogues")) {
          const [{ children }] = await game.tree("Dialogues");
          said = children.find(({ name, visible }) => visible && name !== "Skip")?.name ?? null;
        }
        await game.step(0.05);
      }
      await game.rest({ within: 200 });
      game.takeFaults();
    }
    assert.match(String(said), words, `${bets} total bets`);
  }
});

test("five of a kind shows its banner once, for 1.5 s, however many lines have five", async (t) => {
  const game = await open(t);
  const edit = ({ payload }) => {
    const five = payload.lineWins.find(({ matchCount }) => matchCount === 5);
    payload.lineWins.push({ ...structuredClone(five), lineIndex: five.lineIndex + 1 });
  };
  game.server.fault("SPIN", { edit, times: 1 });
  game.server.force("five of a kind");
  await game.tap("Spin");
  await game.untilVisible("FiveOfAKind", { within: 20, every: 1 / 60 });
  const shown = await game.timeUntil(async () => !(await game.visible("FiveOfAKind")), { within: 3, every: 1 / 60 });
  near(shown, 1.5, 0.03);
  let again = false;
  for (let look = 0; look < 100; look++, await game.step(0.1)) again ||= await game.visible("FiveOfAKind");
  assert.equal(again, false);
  await playOut(game);
});

test("the link symbols turn into coins in 1.8 s, their values showing from the 46th frame on", async (t) => {
  const game = await open(t);
  await startFeature(game, "link from base");
  // The top left link of the trigger: its animation cell comes once the grid has faded in.
  const cell = "AnimationLayer/Anim00";
  await game.untilVisible(cell, { within: 5, every: 0 });
  const from = game.time;
  assert.equal(await game.text(`${cell}/GoldValue`), "");
  await game.until(async () => (await game.text(`${cell}/GoldValue`)) !== "", { within: 3, every: 0 });
  // 46 of the link's 60 frames spread over 1.8 s.
  near(game.time - from, (46 / 60) * 1.8, 0.1);
  assert.match((await game.node(`${cell}/GoldValue`)).markup, /^(<sprite=(\d|10)>)+$/);
  await game.untilHidden(cell, { within: 1, every: 0 });
  near(game.time - from, 1.8, 0.1);
  assert.equal(await game.text(`${cell}/GoldValue`), "", "its value is cleared with it");
  await playOut(game, 300);
});

test("a full grid's grand prize shows before the feature win is offered", async (t) => {
  const game = await open(t);
  await startFeature(game, "stash");
  const seen = [];
  for (let at = 0; at < 600 && !seen.includes("FeatureWinFace"); at++) {
    for (const popup of ["StashPopup", "FeatureWinFace"])
      if (!seen.includes(popup) && (await game.visible(popup))) seen.push(popup);
    if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
    await game.step(0.25);
  }
  assert.deepEqual(seen, ["StashPopup", "FeatureWinFace"]);
  await playOut(game, 300);
});

test("a coin landed in a respin falls for 0.8 s and rings as it lands", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  await game.tap("FeatureSpin");
  const from = game.sounds.length;
  const stops = [];
  let rang;
  while (!rang && game.time < 60 + stops.length) {
    const heard = game.sounds.slice(from).map(({ clip }) => clip);
    while (stops.length < heard.filter((clip) => clip === "stop").length) stops.push(game.time);
    if (heard.includes("coin")) rang = game.time;
    else await game.frames(1);
  }
  assert.ok(rang, "the coin's landing is heard");
  near(rang - stops.at(-1), 0.8, 0.05);
  await playOut(game, 300);
});

test("a respin's landings ring by their ids: a link's, a cash collect's, and nothing for a blank or a wild", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  const landing = { "0,1": "11", "1,2": "12", "0,3": "14", "1,4": "17", "1,0": "13", "2,1": "9", "2,3": "9" };
  game.server.fault("request", {
    edit: (answer) => {
      for (const [place, id] of Object.entries(landing)) {
        const [row, col] = place.split(",").map(Number);
        answer.matrix[row][col] = id;
      }
    },
    times: 1,
  });
  const from = game.sounds.length;
  await game.tap("FeatureSpin");
  await game.untilTappable("FeatureSpin", { within: 15 });
  const rung = game.sounds.slice(from).map(({ clip }) => clip);
  const count = (clip) => rung.filter((each) => each === clip).length;
  assert.deepEqual([count("link-land"), count("collect-land"), count("coin")], [2, 2, 0], rung.join(" "));
});

test("in a respin a blank cell dips a little and springs back in 0.23 s, where a coin falls for 0.8 s", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  const answers = [];
  game.server.fault("request", { edit: (answer) => answers.push(structuredClone(answer)), times: 1 });
  await game.tap("FeatureSpin");
  const places = [0, 1, 2, 3, 4].flatMap((col) => [0, 1, 2].map((row) => [row, col]));
  const from = game.sounds.length;
  const frames = [];
  while (frames.length < 60 * 6) {
    await game.frames(1);
    const heights = [];
    for (const [row, col] of places) heights.push((await game.node(`BonusCell${row}${col}/Spin`)).position.y);
    frames.push({
      time: game.time,
      stops: game.sounds.slice(from).filter(({ clip }) => clip === "stop").length,
      heights,
    });
  }
  const { matrix } = answers.at(-1);
  // The free cells land in turn, reel by reel and from the top; the locked ones never left their place.
  const free = places.filter((place, index) => frames.some(({ heights }) => heights[index] !== 0));
  const landings = frames.filter((frame, index) => index > 0 && frame.stops > frames[index - 1].stops);
  assert.ok(landings.length >= 3, `${landings.length} landings`);
  const height = Math.max(...frames[0].heights);
  const heightAt = (cell, seconds) => {
    const frame = frames.find(({ time }) => time >= seconds - 1e-6);
    return frame.heights[places.indexOf(cell)];
  };
  for (const [turn, { time }] of landings.entries()) {
    const cell = free[turn];
    const [row, col] = cell;
    const blank = matrix[row][col] === "9";
    const lands = blank ? 0.23 : 0.8;
    if (blank) near(heightAt(cell, time + 0.08), (-15 / 307) * height, 1.5);
    else assert.ok(heightAt(cell, time + lands - 0.05) > 0, `cell ${cell} still falls`);
    assert.equal(heightAt(cell, time + lands + 0.02), 0, `cell ${cell} has landed`);
  }
  assert.ok(
    landings.some((landing, turn) => matrix[free[turn][0]][free[turn][1]] === "9"),
    "a blank lands",
  );
  await playOut(game, 300);
});

test("a cash collect takes the diamond first, 0.5 s after its display, a coin each 1.8 s, and closes 3.3 s after the last", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)), times: 1 });
  game.server.force("cash collect");
  await game.tap("Spin");
  await game.untilVisible("CoinWinDisplay", { within: 40, every: 1 / 60 });
  const shown = game.time;
  assert.equal(await game.text("CoinWinDisplay/Amount"), "00.00");
  const trails = [];
  let flying = false;
  while (await game.visible("CoinWinDisplay")) {
    const now = await game.visible("FlyingTexts/Trail");
    if (now && !flying) trails.push({ at: game.time - shown, text: await game.text("FlyingTexts/Trail") });
    flying = now;
    await game.frames(1);
  }
  const closed = game.time - shown;
  const coins = answers[0].payload.cashCollectResult.collectedCoins;
  assert.equal(trails.length, coins.length);
  const diamond = coins.find(({ symbolId }) => symbolId === 16);
  assert.notEqual(coins[0], diamond, "the server lists the diamond after another coin");
  assert.equal(Number(trails[0].text), Math.round(diamond.coinValue * 0.2 * 100) / 100);
  trails.forEach(({ at }, index) => near(at, 0.5 + 1.8 * index, 0.05));
  near(closed, trails.at(-1).at + 3.3, 0.05);
  await playOut(game);
});

test("the big win's amount swells with its count to 1.2, stands there, and its loop is silent once it closes", async (t) => {
  const game = await open(t);
  game.server.force("5x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60, every: 1 / 60 });
  const duration = 1 + ((5 - 3) / (50 - 3)) * 5;
  await game.step(duration / 2);
  near((await game.node("WinTypePopup/Amount")).scale.x, 1.1, 0.01);
  await game.step(duration / 2 + 0.1);
  assert.equal((await game.node("WinTypePopup/Amount")).scale.x, 1.2);
  assert.ok((await game.playing()).some(({ clip }) => clip === "win-loop"));
  await game.untilHidden("WinTypePopup", { within: 5 });
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "win-loop"));
  await playOut(game);
});

test("the reel stops and the loops are heard at the effects level, as every other effect", async (t) => {
  const game = await open(t);
  const from = game.sounds.length;
  game.server.force("5x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60, every: 1 / 60 });
  const stops = game.sounds.slice(from).filter(({ clip }) => clip === "stop");
  assert.ok(stops.length >= 5, `${stops.length} reel stops`);
  for (const { volume } of stops) near(volume, 0.7, 0.01);
  near((await game.playing()).find(({ clip }) => clip === "win-loop").volume, 0.7, 0.01);
  await playOut(game);
});

test("a big win after a huge one starts without the huge one's art or dollars", async (t) => {
  const game = await open(t);
  game.server.force("25x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup/Dollar", { within: 60 });
  await playOut(game);
  game.server.force("5x");
  await game.tap("Spin");
  await game.untilVisible("WinTypePopup", { within: 60, every: 1 / 60 });
  assert.deepEqual(
    [await game.visible("WinTypePopup/Tier"), await game.visible("WinTypePopup/Dollar")],
    [false, false],
  );
  await playOut(game);
});

test("the grand prize's amount waits hidden at 00.00, shows once the stash has begun, counts in 0.75 s evenly, and its popup goes 2 s later", async (t) => {
  const game = await open(t);
  await startFeature(game, "stash");
  for (let at = 0; at < 2400 && !(await game.visible("StashPopup")); at++) {
    if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
    await game.step(1 / 8);
  }
  assert.equal(await game.visible("StashPopup/Amount"), false);
  assert.equal((await game.node("StashPopup/Amount")).text, "00.00");
  await game.untilVisible("StashPopup/Amount", { within: 5, every: 1 / 60 });
  const shown = game.time;
  const first = Number(await game.text("StashPopup/Amount"));
  await game.step(0.375);
  const midway = Number(await game.text("StashPopup/Amount"));
  await game.step(0.4);
  const whole = Number(await game.text("StashPopup/Amount"));
  assert.ok(first / whole < 0.05, `${first} of ${whole}`);
  near(midway / whole, 0.5, 0.05);
  await game.untilHidden("StashPopup", { within: 5, every: 1 / 60 });
  near(game.time - shown, 2.75, 0.05);
  await playOut(game, 300);
});

test("free spins' first trigger turns the backdrop over 1 s and shows both plates with their readouts hidden", async (t) => {
  const game = await open(t);
  game.server.force("free-spin trigger");
  await game.tap("Spin");
  const alpha = async (name) => (await game.node(name)).alpha;
  await game.until(async () => (await alpha("FreeSpinBackdrop")) > 0, { within: 40, every: 1 / 60 });
  const turning = game.time - 1 / 60;
  assert.ok(
    (await game.playing()).some(({ clip }) => clip === "bonus-music"),
    "the bonus music plays",
  );
  assert.deepEqual(
    await Promise.all(
      ["SpinCounter", "FeatureWin", "SpinCounter/Count", "FeatureWin/Amount"].map((n) => game.visible(n)),
    ),
    [true, true, false, false],
  );
  await game.until(async () => (await alpha("FreeSpinBackdrop")) === 1, { within: 3, every: 1 / 60 });
  near(game.time - turning, 1, 1 / 60 + 1e-6);
  assert.equal(await alpha("Backdrop"), 0);
  // The counter shows once the coins' sum reaches it; the feature win only once the free spins start.
  await game.untilVisible("SpinCounter/Count", { within: 10 });
  assert.equal(await game.visible("FeatureWin/Amount"), false);
  await playOut(game);
});

test("the free spins' sum reads a plus and its digits, swells to 1.8 in 0.4 s, settles to 1.4, and reaches the counter 3 s on", async (t) => {
  const game = await open(t);
  game.server.force("free-spin trigger");
  await game.tap("Spin");
  await game.untilVisible("FlyingTexts/SpinText", { within: 40, every: 1 / 60 });
  const lifted = game.time;
  const start = (await game.node("FlyingTexts/SpinText")).scale.x;
  await game.step(1.4 - 1 / 60);
  const [sum, ...others] = await game.nodes("FlyingTexts/SpinText");
  assert.equal(others.length, 0);
  assert.equal(sum.markup, "<sprite=10><sprite=1><sprite=0>");
  near(sum.scale.x / start, 1.8, 0.03);
  await game.step(0.3 + 2 / 60);
  near((await game.node("FlyingTexts/SpinText")).scale.x / start, 1.4, 0.01);
  await game.untilHidden("FlyingTexts/SpinText", { within: 3, every: 1 / 60 });
  near(game.time - lifted, 3, 0.05);
  assert.equal(await game.text("SpinCounter/Count"), "0/10");
  await playOut(game);
});

test("in autoplay the feature's start popup presses itself 2 s after it opens, with its click", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (const outcome of ["link from base"]) game.server.force(outcome);
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap("AutoplayPanel/Option7");
  await game.tap("AutoplayStart");
  await game.untilVisible("FeatureStart", { within: 40, every: 1 / 60 });
  const presses = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = presses();
  near(await game.timeUntil(async () => !(await game.visible("FeatureStart")), { within: 4, every: 1 / 60 }), 2, 0.05);
  assert.equal(presses(), before + 1, "pressed once, with its click");
  await playOut(game, 400);
});

test("a second cash collect on the grid collects every cash coin once more, and the display ends on twice the sum", async (t) => {
  const game = await open(t);
  let collect;
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => {
      collect = payload.cashCollectResult;
      collect.positions.push([2, 4]);
    },
  });
  game.server.force("cash collect");
  const trails = () => game.sounds.filter(({ clip }) => clip === "whoosh").length;
  const before = trails();
  await game.tap("Spin");
  await game.untilVisible("CoinWinDisplay", { within: 40 });
  const coins = collect.collectedCoins.length;
  assert.ok(coins > 0 && collect.positions.length === 2);
  // The server's total is for the one collect it placed.
  const twice = collect.totalValue * 2;
  await game.until(() => trails() === before + 2 * coins, { within: 20, every: 1 / 60 });
  await game.until(async () => Math.abs(Number(await game.text("CoinWinDisplay/Amount")) - twice) < 0.005, {
    within: 10,
  });
  await playOut(game);
});

test("a long drag on the reels spins once, however far it goes on after the spin has started", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  const before = game.server.requests.length;
  await game.drag("SlotArea", { y: 400 });
  await game.frames(3);
  assert.equal(game.server.requests.length, before + 1);
  await playOut(game);
  assert.equal(game.server.requests.length, before + 1);
});

test("a spin at the third bet asks with its index and the request's other fields as they stand", async (t) => {
  const game = await open(t, {
    before: (server) => server.fault("game:init", { edit: (init) => (init.gameData.bets = [0.01, 0.02, 0.05]) }),
  });
  const bets = [await game.text("TotalBet")];
  for (let press = 0; press < 2; press++) {
    await game.tap("BetPlus");
    await game.frames(2);
    bets.push(await game.text("TotalBet"));
  }
  assert.equal(new Set(bets).size, 3, bets.join());
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(game.server.requests.at(-1), { ...SPIN, payload: { ...SPIN.payload, betIndex: 2 } });
  await playOut(game);
});

test("the link logs its spin and answer, each missed pong of 15, a minute away and its exit in its own words", async (t) => {
  const game = await open(t);
  const lines = (from) =>
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /^\[(SocketIO|SOCKET)\]/.test(text));
  game.server.force("loss");
  let from = game.log.length;
  await game.tap("Spin");
  await playOut(game);
  const told = lines(from);
  assert.equal(told[0], `[SocketIO] Spin request sent: ${JSON.stringify(SPIN)}`);
  assert.match(told[1], /^\[SocketIO\] Result received: \{"id":"ResultData"/);

  from = game.log.length;
  const lift = game.server.fault("game:ping", { silence: true });
  await game.step(9);
  const missed = lines(from);
  assert.ok(missed.length >= 2, missed.join("\n"));
  assert.deepEqual(
    missed,
    missed.map((_, index) => `[SocketIO] Pong missed #${index + 1}/15`),
  );
  lift();
  await game.step(3);

  await game.member("UIManager", "OnFocusChanged", "0");
  from = game.log.length;
  await game.untilVisible("DisconnectPopup", { within: 62 });
  await game.step(1);
  assert.equal(lines(from)[0], "[SOCKET] Background timeout — closing connection");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
  assert.equal(lines(from).at(-1), "[SocketIO] Exiting Game");
});

test("a notice that ends the game closes the socket as it opens, and its button leaves at once", async (t) => {
  const cases = [
    ["a dropped link", (server) => server.drop(), "DisconnectPopup", "[SocketIO] Disconnected"],
    [
      "a server error",
      (server) => server.socketError("Something broke"),
      "ErrorPopup",
      "[SocketIO] Error: Something broke",
    ],
    ["another device", (server) => server.anotherDevice(), "ErrorPopup", "[SocketIO] Another device login"],
  ];
  for (const [name, fault, popup, heard] of cases) {
    const game = await open(t);
    const from = game.log.length;
    const lines = () =>
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("[SocketIO]"));
    fault(game.server);
    await game.untilVisible(popup, { within: 3, every: 0 });
    const opened = game.time;
    assert.deepEqual(lines(), [heard, "[SocketIO] Closing socket"], name);
    await game.until(() => lines().includes("[SocketIO] Socket closed"), { within: 2, every: 0.02 });
    near(game.time - opened, 0.5, 0.1);
    await game.step(0.5);
    await game.tap(`${popup}/Ok`);
    const left = await game.timeUntil(() => lines().includes("[SocketIO] Exiting Game"), { every: 0, within: 3 });
    // Only the button's close animation stands before the exit: no second wait for the socket.
    assert.ok(left < 0.45, `${name}: left ${left} s after the button`);
    assert.deepEqual(lines().slice(2), ["[SocketIO] Socket closed", "[SocketIO] Exiting Game"], name);
    await game.untilLeft();
  }
});

test("a link symbol's cell fades in over 0.1 s as its reel lands", async (t) => {
  const game = await open(t);
  game.server.force("link from base");
  await game.tap("Spin");
  const cell = "AnimationLayer/Anim00";
  await game.untilVisible(cell, { within: 10, every: 0 });
  const alpha = async () => parseInt((await game.node(cell)).color.slice(7), 16) / 255;
  assert.equal(await alpha(), 0);
  await game.step(0.05);
  const halfway = await alpha();
  assert.ok(halfway > 0.5 && halfway < 1, `${halfway} halfway`);
  await game.step(0.06);
  assert.equal(await alpha(), 1);
  await playOut(game);
});

test("a bonus respin turns only the cells that hold no coin: the trigger's first, then each landed one from the next respin on", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(structuredClone(answer)) });
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  const { initialCoins, cashCollectPositions } = answers.at(-1).payload.linkFeatureResult;
  let held = new Set([...initialCoins.map(({ position }) => position), ...cashCollectPositions].map(String));
  const cells = [0, 1, 2].flatMap((row) => [0, 1, 2, 3, 4].map((col) => `${row},${col}`));
  for (let respin = 0; respin < 3; respin++) {
    await game.tap("FeatureSpin");
    const turned = new Set();
    const rest = {};
    for (let frame = 0; frame < 40; frame++, await game.frames(1))
      for (const cell of cells) {
        const { y } = (await game.node(`BonusCell${cell.replace(",", "")}/Spin`)).position;
        rest[cell] ??= y;
        if (Math.abs(y - rest[cell]) > 1) turned.add(cell);
      }
    assert.deepEqual(
      [...turned].sort(),
      cells.filter((cell) => !held.has(cell)),
      `respin ${respin}`,
    );
    const { matrix } = answers.at(-1);
    held = new Set(cells.filter((cell) => ((id) => id >= 11 && id <= 17)(Number(matrix[cell[0]][cell[2]]))));
    await game.untilTappable("FeatureSpin", { within: 15 });
  }
  await playOut(game, 300);
});

test("details: a second word of lost focus mutes nothing more, so that one return brings every sound back", async (t) => {
  const host = (value) => (game) => game.member("UIManager", "OnFocusChanged", value);
  for (const [first, second, back] of [
    [host("0"), (game) => game.focus(false), (game) => game.focus(true)],
    [(game) => game.focus(false), host("0"), host("1")],
    [
      (game) => game.focus(false),
      (game) => game.minimize(true),
      (game) => game.minimize(false).then(() => game.focus(true)),
    ],
  ]) {
    const game = await open(t);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    for (const away of [first, second]) {
      await away(game);
      await game.frames(2);
    }
    const muted = await game.playing();
    assert.ok(muted.length > 0 && muted.every(({ volume }) => volume === 0), JSON.stringify(muted));
    await back(game);
    await game.frames(2);
    const heard = await game.playing();
    assert.ok(heard.length > 0 && heard.every(({ volume }) => volume > 0), JSON.stringify(heard));
    await playOut(game);
  }
});

test("a link lost under the exit question closes it for the disconnection popup, whose button leaves", async (t) => {
  const game = await open(t);
  const shown = () => Promise.all(["QuitPopup", "DisconnectPopup"].map((popup) => game.visible(popup)));
  await game.back();
  await game.step(1);
  assert.deepEqual(await shown(), [true, false]);
  game.server.drop();
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 3 });
  await game.step(1);
  assert.deepEqual(await shown(), [false, true]);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a prize coin without prizeType and with a null prizeTypeIndex lands on tier 0", async (t) => {
  const game = await open(t);
  game.server.force("prize coin");
  game.server.fault("SPIN", {
    edit: (answer) => {
      for (const coin of answer.payload.coinPositions ?? [])
        if (coin.symbolId === 16) {
          delete coin.prizeType;
          coin.prizeTypeIndex = null;
        }
      return answer;
    },
  });
  await game.tap("Spin");
  await game.untilVisible("JackpotSlot", { within: 15 });
  await game.until(async () => (await game.text("JackpotSlot/Prize")) !== "", { within: 10 });
  const badges = [];
  for (let i = 0; i < 4; i++) badges.push((await game.node(`JackpotSlot/Badge${i}`)).sprite);
  assert.equal(badges[2], "badge/0", String(badges));
  await game.rest({ within: 200 });
});

test("another device's sign-in tears the game down mid-spin, and its own link popups stay shut", async (t) => {
  const game = await launch(t, "SL_DUMO", { road: "lobby", before: (server) => (server.balance = 100) });
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  game.server.anotherDevice("features");
  await game.untilTappable("ErrorPopup/Confirm");
  await game.step(40);
  assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
});

test("a critical error closes the link as soon as it shows; its Exit alone leads on, to the lobby", async (t) => {
  const game = await open(t);
  const open_ = () => [...game.server.world.host.sessions].filter(({ socket }) => socket.connected).length;
  assert.equal(open_(), 1);
  game.server.socketError("Something broke");
  await game.untilVisible("ErrorPopup/text=Server Error", { within: 3 });
  await game.step(0.2);
  assert.equal(open_(), 0, "the link is closed behind the popup");
  await game.step(5);
  assert.equal(await game.isInGame(), true, "the popup waits for its button");
  await game.tap("ErrorPopup/Ok");
  await game.until(async () => !(await game.isInGame()), { within: 5 });
});

test("while a dialogue shows, the spin and auto-spin buttons cannot be pressed", async (t) => {
  const game = await open(t);
  for (let spin = 0; spin < 8; spin++) {
    game.server.force("cash collect");
    await game.tap("Spin");
    if ((await game.timeUntil(() => game.visible("Dialogues"), { within: 30, every: 0 }).catch(() => null)) !== null) {
      await game.frames(2);
      assert.deepEqual([await game.tappable("Spin"), await game.tappable("AutoSpin")], [false, false]);
      return playOut(game);
    }
    await game.rest();
  }
  assert.fail("no dialogue in eight cash collects");
});

test("on a first visit the music and the effects play at 0.7 of their level", async (t) => {
  const game = await open(t);
  await game.step(1);
  near((await game.playing()).find(({ clip }) => clip === "music").volume, 0.7, 0.01);
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.frames(2);
  near(game.sounds.slice(from).find(({ clip }) => clip === "spin").volume, 0.7, 0.01);
  await game.rest();
});

test("details: a diamond's prize is its coin value times the total bet, in up to three decimals", async (t) => {
  const game = await open(t);
  for (const [coinValue, shown] of [
    [2.5, "0.5"],
    [3.3336, "0.667"],
  ]) {
    game.server.force("prize coin");
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        for (const coin of answer.payload.coinPositions) if (coin.symbolId === 16) coin.coinValue = coinValue;
      },
    });
    await game.tap("Spin");
    await game.untilVisible("JackpotSlot/Prize", { within: 25 });
    await game.until(async () => (await game.text("JackpotSlot/Prize")) !== "", { within: 10 });
    assert.equal(await game.text("JackpotSlot/Prize"), shown, `a coin of ${coinValue} at a bet of 0.2`);
    await playOut(game);
  }
});

test("details: the reconnection popup's spinner turns clockwise at 360° a second", async (t) => {
  await reconnectSpinnerTurns(await open(t));
});

test("a server error during a spin stops all play at once, the bet as it was", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await game.member("SlotManager", "IsAtRest"), false, "the spin runs");
  game.server.socketError("Something broke");
  await game.untilVisible("ErrorPopup", { within: 3, every: 0 });
  assert.equal(await game.member("SlotManager", "IsAtRest"), true);
  await game.step(4);
  assert.equal(await game.member("SlotManager", "IsAtRest"), true, "the late answer plays nothing");
  assert.equal(await game.text("TotalBet"), "0.4");
});

test("details: in autoplay a dialogue takes the auto-spin stop out of reach while it shows, and gives it back after", async (t) => {
  const game = await open(t, { balance: 1000 });
  for (let spin = 0; spin < 12; spin++) game.server.force("cash collect");
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  await game.tap("AutoplayPanel/Option1");
  await game.tap("AutoplayStart");
  await game.untilVisible("Dialogues", { within: 200, every: 0 });
  await game.frames(2);
  assert.deepEqual([await game.visible("AutoStop"), await game.tappable("AutoStop")], [true, false]);
  await game.untilHidden("Dialogues", { within: 10, every: 0 });
  await game.untilTappable("AutoStop", { within: 30 });
  await game.tap("AutoStop");
  await game.rest({ within: 200 });
});

test("a cash collect in the middle row marks the cells above and below it on its reel, and no other", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [
        ["1", "2", "3", "4", "5"],
        ["2", "3", "14", "5", "1"],
        ["3", "4", "5", "1", "2"],
      ];
      answer.payload.coinPositions = [];
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("Spin", { within: 20 });
  await game.step(0.5);
  const marks = async (reel, row) => [
    await game.visible(`Reel${reel}/Cell${row + 2}/CollectAbove`),
    await game.visible(`Reel${reel}/Cell${row + 2}/CollectBelow`),
  ];
  assert.equal((await game.node("Reel2/Cell3")).sprite, "symbol/14");
  assert.deepEqual(await marks(2, 0), [false, true], "the cell above points down at it");
  assert.deepEqual(await marks(2, 2), [true, false], "the cell below points up at it");
  for (const reel of [1, 3]) for (const row of [0, 1, 2]) assert.deepEqual(await marks(reel, row), [false, false]);
  await playOut(game);
});

test("details: a cash collect locked at row 0, reel 1 stays on that cell of the sticky layer in the next free spin", async (t) => {
  const game = await open(t);
  await startFeature(game, "locked cash collects");
  // The answer gives the position as row, then column.
  await game.until(async () => (await game.text("SpinCounter/Count")) === "2/10", { within: 40 });
  await game.untilVisible("StickyLayer/Sticky01", { within: 10 });
  assert.equal((await game.node("StickyLayer/Sticky01")).sprite, "symbol/14");
  assert.equal(await game.visible("StickyLayer/Sticky10"), false);
  await playOut(game, 400);
});

test("a press of the spin button under 1 s spins; held for 1 s it opens autoplay before its release, which spins nothing", async (t) => {
  const game = await open(t, { balance: 1000 });
  const spinsAsked = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("loss");
  await game.hold("Spin", 0.8);
  await game.until(() => spinsAsked() === 1, { within: 3 });
  assert.equal(await game.visible("AutoplayPanel"), false);
  await game.rest();
  const point = await game.aim("Spin");
  await game.send("pointer", { action: "move", ...point });
  await game.pointer("down", point);
  await game.step(0.95);
  assert.equal(await game.visible("AutoplayPanel"), false, "at 0.95 s");
  await game.step(0.1);
  assert.equal(await game.visible("AutoplayPanel"), true, "held, not yet released");
  await game.pointer("up", point);
  await game.step(0.5);
  assert.equal(spinsAsked(), 1);
});

test("a socket error's popup carries its message; a session expired logs the error first and sends no ping after", async (t) => {
  const game = await open(t);
  game.server.socketError("Something broke");
  await game.untilVisible("ErrorPopup/text=Something broke", { within: 3 });

  const other = await open(t);
  const pings = () => other.server.received("ping").length;
  await other.until(() => pings() > 0, { within: 10 });
  const from = other.log.length;
  other.server.socketError("Session expired");
  await other.untilVisible("DisconnectPopup", { within: 3 });
  const lines = other.log.slice(from).map(({ text }) => text);
  assert.deepEqual(lines.slice(0, 2), ["[SocketIO] Error: Session expired", "[SocketIO] Session expired detected"]);
  const sent = pings();
  await other.step(15);
  assert.equal(pings(), sent);
});

test("a near miss on the last column leaves a cash collect just above the window after the long bounce, just below after the creep", async (t) => {
  const game = await open(t, { balance: 1000 });
  // A link in the first column and no cash collect anywhere: the teases may choose a near miss.
  const rig = (answer) => {
    answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "14" ? "3" : id)));
    answer.matrix[0][0] = "11";
  };
  const seen = new Map();
  for (let round = 0; round < 40 && seen.size < 2; round++) {
    game.server.fault("SPIN", { times: 1, edit: rig });
    game.server.force("lines");
    const [from, started] = [game.sounds.length, game.time];
    await game.tap("Spin");
    await game.until(() => game.member("SlotManager", "IsAtRest"), { within: 30 });
    if (game.sounds.slice(from).some(({ clip }) => clip === "tension")) {
      // The deep bounce holds the spin 2 s longer than the creep.
      const kind = game.time - started > 11 ? "bounce" : "creep";
      const collects = [];
      for (let cell = 0; cell < 7; cell++)
        if ((await game.node(`Reel4/Cell${cell}`)).sprite === "symbol/14") collects.push(cell);
      seen.set(kind, collects);
    }
    await game.step(3);
  }
  assert.deepEqual(Object.fromEntries(seen), { bounce: [1], creep: [5] });
});

test("details: Exit clicks once and asks first; the settings button and the settings' quit button each click", async (t) => {
  const game = await open(t);
  await game.untilHidden("Dialogues", { within: 5 });
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  for (const [button, shows, shown] of [
    ["Exit", "QuitPopup", true],
    ["Settings", "SettingsPanel", true],
    ["SettingsClose", "SettingsPanel", false],
  ]) {
    const before = clicks();
    await game.tap(button);
    await game.step(0.4);
    assert.deepEqual([clicks() - before, await game.visible(shows)], [1, shown], button);
    if (button === "Exit") {
      assert.equal(game.server.world.host.sessions.size, 1, "asking leaves the link open");
      await game.tap("QuitPopup/No");
      await game.step(0.4);
    }
  }
});

test("details: members that the records do not know, in the init and in a result, are passed over", async (t) => {
  const extra = { note: "new", list: [1, { deep: true }] };
  const game = await open(t, {
    before: (server) => server.fault("game:init", { edit: (init) => Object.assign(init, { extra }), times: 1 }),
  });
  game.server.force("lines");
  let won;
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer, { extra });
      Object.assign(answer.payload, { extra });
      won = answer.payload.winAmount;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
  assert.ok(won > 0);
  assert.equal(Number(await game.text("TotalWin")), won);
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    [],
  );
});

test("details: free spins over, the day's backdrop comes back over 1 s and the spin button shows, pressable once it has", async (t) => {
  const game = await open(t);
  await startFeature(game, "free-spin trigger");
  const alpha = async (name) => (await game.node(name)).alpha;
  await game.until(async () => (await alpha("FreeSpinBackdrop")) === 1, { within: 10 });
  // The feature win's popup waits for its press.
  await game.untilVisible("FeatureWinFace", { within: 320 });
  await game.untilTappable("FeatureStart", { within: 10 });
  await game.tap("FeatureStart");
  await game.until(async () => (await alpha("FreeSpinBackdrop")) < 1, { within: 10, every: 1 / 60 });
  const began = game.time - 1 / 60;
  assert.deepEqual([await game.visible("Spin"), await game.tappable("Spin")], [true, false]);
  await game.until(async () => (await alpha("Backdrop")) === 1, { within: 3, every: 1 / 60 });
  near(game.time - began, 1, 1 / 60 + 1e-6);
  assert.equal(await alpha("FreeSpinBackdrop"), 0);
  await playOut(game);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a free bonus cell springs from a cell above to 322/307 of that and back, then runs down to -670/307 each 0.3 s", async (t) => {
  const game = await open(t);
  await startFeature(game, "respin reset");
  await game.untilTappable("FeatureSpin", { within: 15 });
  const cells = [0, 1, 2].flatMap((row) => [0, 1, 2, 3, 4].map((col) => `${row}${col}`));
  const rest = await Promise.all(cells.map(async (cell) => (await game.node(`BonusCell${cell}/Spin`)).position.y));
  game.server.fault("request", { delay: 1500, times: 1 });
  await game.tap("FeatureSpin");
  const free = [];
  const heights = [];
  for (let frame = 0; frame < 60; frame++) {
    await game.frames(1);
    if (!free.length)
      for (const [index, cell] of cells.entries())
        if ((await game.node(`BonusCell${cell}/Spin`)).position.y !== rest[index]) free.push(cell);
    heights.push({ time: game.time, y: (await game.node(`BonusCell${free[0]}/Spin`)).position.y });
  }
  const cell = (await game.node(`BonusCell${free[0]}`)).size.y;
  const ys = heights.map(({ y }) => y);
  near(Math.max(...ys) / cell, 322 / 307, 0.01);
  near(Math.min(...ys) / cell, -670 / 307, 0.08);
  // Each pass starts over from a cell above.
  const starts = heights.filter(({ y }, index) => index > 0 && y > heights[index - 1].y + cell).map(({ time }) => time);
  assert.ok(starts.length >= 2, `${starts.length} passes begun`);
  near(starts[1] - starts[0], 0.3, 1 / 30);
  await playOut(game, 300);
});

test("a column lifts 20 over 0.12 s and falls back in half that before it turns, and not at all in turbo", async (t) => {
  const game = await open(t);
  const lifts = async () => {
    game.server.force("loss");
    const rest = (await game.node("Reel0")).position.y;
    await game.tap("Spin");
    const heights = [];
    for (let frame = 0; frame < 12; frame++) {
      heights.push((await game.node("Reel0")).position.y - rest);
      await game.frames(1);
    }
    await playOut(game);
    return heights;
  };
  const normal = await lifts();
  near(Math.max(...normal), 20, 0.5);
  near(normal.indexOf(Math.max(...normal)) / 60, 0.12, 0.02);
  near(normal.findIndex((height, frame) => frame > 6 && height < 0.5) / 60, 0.18, 0.02);
  await game.tap("Turbo");
  assert.ok(Math.max(...(await lifts())) < 0.5, "turbo turns the columns at once");
});

test("details: the autoplay panel's close and start each click once and act once", async (t) => {
  const game = await open(t, { balance: 1000 });
  await game.untilHidden("Dialogues", { within: 5 });
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  await game.tap("AutoSpin");
  await game.untilVisible("AutoplayPanel", { within: 1 });
  let before = clicks();
  await game.tap("AutoplayClose");
  await game.step(0.5);
  assert.deepEqual([clicks() - before, await game.visible("AutoplayPanel")], [1, false], "the close");
  await game.tap("AutoSpin");
  await game.untilVisible("AutoplayPanel", { within: 1 });
  await game.tap("AutoplayPanel/Option7");
  const requests = game.server.requests.length;
  before = clicks();
  await game.tap("AutoplayStart");
  await game.frames(3);
  assert.equal(clicks() - before, 1, "the start");
  await game.rest({ within: 100 });
  assert.equal(game.server.requests.length - requests, 3);
});

test("a multiplier among a link's first coins reads its X from the bonus's first frame, then turns into its amount", async (t) => {
  const game = await open(t);
  const grid = ["11 . 15 . 12", ". 13 . 11 .", "15 . 16 . 15"];
  const rows = grid.map((row) => row.split(" ").map((id) => (id === "." ? null : Number(id))));
  game.server.force({ rows, coins: { "1,1": { value: 5 } }, link: true, plan: {} });
  await game.tap("Spin");
  await game.untilTappable("FeatureStart", { within: 40 });
  await game.tap("FeatureStart");
  await game.untilVisible("BonusSlot", { within: 15, every: 0 });
  // Frame by frame until it reads 5 total bets of 0.2; shrunk to nothing it is not there to read.
  const texts = [];
  for (let frame = 0; frame < 600 && texts.at(-1) !== "1"; frame++) {
    const [shown] = await game.nodes("BonusSlot/MultiplierValue");
    texts.push(shown?.text);
    await game.frames(1);
  }
  assert.equal(texts[0], "X5");
  const read = texts.filter((text) => text !== undefined);
  assert.deepEqual(
    read.filter((text, index) => text !== read[index - 1]),
    ["X5", "1"],
  );
  await playOut(game, 300);
});

/** Records each answer and how many sounds had been heard when it was sent. */
function recordAnswers(game, fault = "SPIN") {
  const answers = [];
  game.server.fault(fault, {
    edit: (answer) => answers.push({ answer: structuredClone(answer), heard: game.sounds.length }),
  });
  return answers;
}
const clips = (game, from, to = game.sounds.length) => game.sounds.slice(from, to).map(({ clip }) => clip);
const tally = (list, clip) => list.filter((each) => each === clip).length;

test("a cash collect on the first reel starts the wide tension as that reel lands, the last reel ends it, and each landing rings by its id", async (t) => {
  const game = await open(t, { balance: 1000 });
  const answers = recordAnswers(game);
  let tried = 0;
  for (; tried < 20; tried++) {
    game.server.force("cash collect");
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.until(() => tally(clips(game, from), "stop") >= 5, { within: 20, every: 1 / 60 });
    await game.step(0.5);
    const tensionOn = (await game.playing()).some(({ clip }) => clip === "multi-tension");
    await playOut(game);
    const heard = clips(game, from);
    const stops = game.sounds.slice(from).filter(({ clip }) => clip === "stop");
    // The tension comes by chance, and a magnet on the first reel lands that reel itself, silently: only a
    // round whose other reels wait for the first, with neither a magnet nor an early reveal, is read.
    const teased = ["magnet", "smoke", "ice"].some((clip) => heard.includes(clip));
    if (!teased && stops[1].time - stops[0].time > 1) {
      const first = heard.indexOf("stop");
      const tension = heard.indexOf("multi-tension");
      assert.ok(tension > first && tension < heard.indexOf("stop", first + 1), heard.join(" "));
      assert.ok(!tensionOn);
      const ids = answers.at(-1).answer.matrix.flat();
      const expect = (...of) => ids.filter((id) => of.includes(id)).length;
      assert.deepEqual(
        [tally(heard, "collect-land"), tally(heard, "coin"), tally(heard, "link-land")],
        [expect("14", "17"), expect("15", "16"), expect("11", "12")],
        heard.join(" "),
      );
      break;
    }
  }
  assert.ok(tried < 20);
  await playOut(game);
});

test("in free spins a cash collect locked on the sticky layer rings no landing again", async (t) => {
  const game = await open(t);
  const answers = recordAnswers(game);
  await startFeature(game, "locked cash collects");
  await playOut(game, 400);
  const free = answers.filter(({ answer }) => answer.payload?.isFreeSpinActive && !answer.payload.isFreeSpinTriggered);
  assert.ok(free.length >= 3);
  let lockedLandings = 0;
  for (let i = 1; i < free.length; i++) {
    const locked = new Set(free[i - 1].answer.payload.lockedCashCollects.map(({ position }) => `${position}`));
    const next = answers[answers.indexOf(free[i]) + 1]?.heard ?? game.sounds.length;
    let expected = 0;
    free[i].answer.matrix.forEach((row, r) =>
      row.forEach((id, c) => {
        const rings = id === "14" || id === "17";
        if (rings && locked.has(`${r},${c}`)) lockedLandings++;
        else if (rings) expected++;
      }),
    );
    assert.equal(tally(clips(game, free[i].heard, next), "collect-land"), expected, `free spin ${i} ${[...locked]}`);
  }
  assert.ok(lockedLandings > 0);
});

test("after a link inside free spins, the free spins go on under the base game's music", async (t) => {
  const game = await open(t);
  game.server.force("link in free spins");
  await game.tap("Spin");
  let bonus = false;
  await game.until(
    async () => {
      if (await game.tappable("FeatureStart")) await game.tap("FeatureStart");
      if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
      const inBonus = await game.visible("BonusSlot");
      bonus ||= inBonus;
      return bonus && !inBonus && (await game.text("SpinCounter/Count")) === "3/10";
    },
    { within: 200, every: 0.05 },
  );
  await game.step(1);
  const music = (await game.playing()).filter(({ clip }) => clip.includes("music")).map(({ clip }) => clip);
  assert.deepEqual(music, ["music"]);
  await playOut(game, 300);
});

test("the free spins' award sparks as its texts merge and again 2 s later as their sum dissolves", async (t) => {
  const game = await open(t);
  game.server.force("free-spin trigger");
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.untilTappable("FeatureStart", { within: 40 });
  const pops = game.sounds.slice(from).filter(({ clip }) => clip === "pop");
  assert.equal(pops.length, 2, JSON.stringify(pops));
  near(pops[1].time - pops[0].time, 2.0, 0.1);
  await game.tap("FeatureStart");
  await playOut(game, 400);
});

test("a jackpot, a big win, a cash collect's count, five of a kind and a feature's win add no sound of their own", async (t) => {
  const game = await open(t, { balance: 1000 });
  const start = game.sounds.length;
  /** The sounds that start in the frame where `selector` shows. */
  const heardAsShown = async (selector) => {
    let [before, heard] = [game.sounds.length, null];
    await game.until(
      async () => {
        if (await game.tappable("FeatureSpin")) await game.tap("FeatureSpin");
        const from = before;
        before = game.sounds.length;
        if (await game.visible(selector)) heard = clips(game, from);
        return heard !== null;
      },
      { within: 300, every: 1 / 60 },
    );
    return heard;
  };
  game.server.force("five of a kind");
  await game.tap("Spin");
  assert.ok(!(await heardAsShown("FiveOfAKind")).includes("fanfare"));
  await playOut(game);
  for (const outcome of ["prize coin", "25x"]) {
    game.server.force(outcome);
    await game.tap("Spin");
    await playOut(game, 300);
  }
  await startFeature(game, "link from base");
  assert.ok(!(await heardAsShown("FeatureWinFace")).includes("bonus"));
  await playOut(game, 300);
  await startFeature(game, "stash");
  assert.ok(!(await heardAsShown("StashPopup")).includes("fanfare"));
  await playOut(game, 300);
  const heard = new Set(clips(game, start));
  assert.deepEqual(
    ["open", "tick", "jackpot-win", "big-win"].filter((clip) => heard.has(clip)),
    [],
  );
});

test("details: in autoplay the next spin waits 0.2 s after a spin that wins nothing and 1.2 s after one that wins", async (t) => {
  const game = await open(t, { balance: 1000 });
  // Three spins alike but for the second's win, which has no lines to show.
  const wins = [0, 0.5, 0];
  for (const win of wins) {
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.winAmount = win;
        answer.payload.lineWins = [];
      },
      times: 1,
    });
  }
  await game.hold("Spin", 1.2);
  await game.step(0.2);
  const before = game.server.requests.length;
  await game.tap("AutoplayPanel/Option7");
  await game.tap("AutoplayStart");
  const times = [];
  while (times.length < 3) {
    await game.until(() => game.server.requests.length - before > times.length, { within: 30, every: 0 });
    times.push(game.time);
  }
  // On top of the longer pause, the win counts up for 0.8 s and is held 0.5 s before the round is over.
  near(times[2] - times[1] - (times[1] - times[0]), 1 + 0.8 + 0.5, 0.05);
  await game.rest({ within: 60 });
});

test("a spin after a win writes the total win back to 00.00 and takes every button away as it starts", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  await game.tap("Spin");
  await playOut(game);
  assert.notEqual(await game.text("TotalWin"), "00.00");
  await game.until(() => game.tappable("Spin"), { within: 5 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.text("TotalWin"), "00.00");
  for (const name of ["Spin", "AutoSpin", "BetPlus", "BetMinus"]) assert.equal(await game.tappable(name), false, name);
  await playOut(game);
});

test("a blank in a base result lands as an ordinary symbol, each a draw of its own", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => (answer.matrix = answer.matrix.map((row) => row.map(() => "9"))),
  });
  await game.tap("Spin");
  await game.rest({ within: 30 });
  const shown = [];
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) shown.push((await game.node(`Reel${reel}/Cell${row + 2}`)).sprite);
  for (const sprite of shown) assert.match(sprite, /^symbol\/[0-8]$/);
  assert.ok(new Set(shown).size > 1, shown.join());
  await game.checkBalance();
});
