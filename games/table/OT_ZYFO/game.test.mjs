import { readFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";

const start = (t, before) => launch(t, "OT_ZYFO", { before: (server) => ((server.balance = 1000), before?.(server)) });
const sent = (game) => game.server.requests.map(({ type }) => type);
const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 0.2, `${actual} is not about ${expected}`);
const faces = async (game, hand) =>
  (await game.nodes(`${hand}/Card`)).map(({ sprite }) => sprite.slice("card/".length));
const toast = (game) => game.text("Toast/Value");

async function deal(game, outcome) {
  game.server.force(outcome);
  await game.player.playRound(game);
}

test("chips merge, the deal is shown before the balance moves, and 21 stands by itself", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip5", ...Array(5).fill("MainBet"), "MultiplierBet");
  await game.step(0.4);
  assert.deepEqual(await game.texts("MainSpot/Stack/Value"), ["25"]);
  await deal(game, "hit to 21");
  const seen = new Set();
  await game.until(async () => {
    const table = `${await faces(game, "Player")} | ${await faces(game, "Dealer")}`;
    if (table !== " | ") seen.add(table);
    return table === "AS,6D | 9H,back";
  });
  assert.deepEqual(
    [...seen],
    ["back | ", "AS | ", "AS | back", "AS | 9H", "AS,back | 9H", "AS,6D | 9H", "AS,6D | 9H,back"],
  );
  assert.equal(
    JSON.stringify(game.server.requests),
    '[{"type":"DEAL","payload":{"mainBet":25,"sideBet":5,"accept":true}}]',
  );
  assert.equal(await game.shownBalance(), 1000);
  await game.untilTappable("Hit");
  assert.ok(await game.visible("Dragon/Breathing"), "the dragon outlasts the reveal");
  assert.equal(await game.shownBalance(), 970);
  assert.equal(await game.text("Player/Total/Value"), "7 / 17");
  assert.equal(await game.text("Dragon/Multiplier"), "x3");
  await game.tap("Hit");
  await game.untilVisible("YouWin");
  assert.deepEqual(sent(game), ["DEAL", "HIT", "STAND"]);
});

test("a final answer is known by gameresult anywhere in its id in any case, and phases by their words in any case", async (t) => {
  const game = await start(t);
  const recased = (answer) => {
    if (answer.id === "GameResult") answer.id = "BlackjackGAMERESULTv2";
    if (answer.payload?.gamePhase) answer.payload.gamePhase = `ROUND-${answer.payload.gamePhase.toUpperCase()}`;
  };
  for (const type of ["DEAL", "HIT", "STAND"]) game.server.fault(type, { edit: recased });
  await game.tapThrough("Chip5", "MainBet");
  await deal(game, "hit to 21");
  await game.untilTappable("Hit");
  await game.tap("Hit");
  await game.untilVisible("YouWin");
  assert.deepEqual(sent(game), ["DEAL", "HIT", "STAND"]);
  await game.rest();
  await game.checkBalance();
});

test("a split settles each hand, and its question can be switched off", async (t) => {
  const game = await start(t);
  await deal(game, "split bust and win");
  await game.tapThrough("Split", "DontAskAgain");
  assert.equal(
    await game.text("ActionPopup/Message"),
    "SPLIT REQUIRES DOUBLING MAIN BET\nAND GUARANTEED MULTIPLIER SIDE BET",
  );
  await game.tapThrough("ActionPopup/Yes", "Hit");
  assert.equal(await game.text("SplitSideBet/Value"), "10.00");
  await game.tapThrough("Stand");
  await game.rest();
  const sideBetWin = 5 * Number((await game.text("Dragon/Multiplier")).slice(1));
  assert.equal(await game.text("SplitSideBet/Value"), `${sideBetWin}.00`);
  assert.equal(await game.text("FirstHand/Total/Value"), "BUST 24");
  assert.deepEqual([await game.visible("FirstSpot/Chip"), await game.visible("SecondSpot/Chip")], [false, true]);
  assert.match(await game.text("YouWin/Value"), new RegExp(`^${game.server.balance - 940}.00$`));
  assert.match(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"), /"popup_skip_Split":\s*1\b/);
  await deal(game, "split aces");
  await game.tapThrough("Split");
  await game.untilVisible("Rebet");
  assert.deepEqual(sent(game).slice(-2), ["SPLIT", "STAND"]);
});

test("a split declined with the box ticked asks no more, and an undo can leave the side bet too high to double", async (t) => {
  const game = await start(t);
  await deal(game, "split bust and win");
  await game.tapThrough("Split", "DontAskAgain", "ActionPopup/No");
  await game.step(0.3);
  assert.deepEqual(sent(game), ["DEAL"]);
  await game.tap("Split");
  await game.step(0.3);
  assert.deepEqual([sent(game), await game.visible("ActionPopup")], [["DEAL", "SPLIT"], false]);

  const table = await start(t);
  await table.tapThrough("Chip5", ...Array(4).fill("MainBet"), ...Array(4).fill("MultiplierBet"), "MainBet");
  await table.step(0.4);
  await table.tapThrough("Undo", "DoubleBet");
  assert.deepEqual(
    [await toast(table), await table.text("TotalBet/Value")],
    ["Side Bet Cannot Exceed Main Bet!", "20.00"],
  );
});

test("insurance is paid, one request is out at a time, and refusals leave the hand playable", async (t) => {
  const game = await start(t);
  await deal(game, "insurance paid");
  await game.tapThrough("ActionPopup/Yes");
  await game.step(0.5);
  assert.equal(await game.text("Insurance/Value"), "12.50");
  game.server.fault("DOUBLE", { refuse: "no", delay: 1500 });
  await game.tapThrough("Double", "ActionPopup/Yes");
  await game.step(0.5);
  assert.equal(await game.tappable("Hit"), false);
  await game.untilVisible("text=Insufficient balance for double!");
  game.server.fault("HIT", { refuse: "no" });
  await game.tapThrough("Hit", "Stand");
  await game.rest();
  assert.equal(await game.text("Insurance/Value"), "37.50");
});

test("declined insurance sends nothing, and refused insurance and split say why", async (t) => {
  const game = await start(t);
  await deal(game, "insurance lost");
  await game.untilTappable("ActionPopup/No");
  assert.deepEqual([await game.text("ActionPopup/Message"), await game.visible("DontAskAgain")], ["INSURANCE?", false]);
  await game.tapThrough("ActionPopup/No", "Stand");
  await game.rest();
  assert.deepEqual(sent(game), ["DEAL", "STAND"]);

  for (const type of ["INSURANCE", "SPLIT"]) game.server.fault(type, { refuse: "no" });
  await deal(game, "insurance lost");
  await game.tapThrough("ActionPopup/Yes");
  await game.untilVisible("text=Insufficient balance for insurance!");
  await game.tapThrough("Split", "ActionPopup/Yes");
  await game.untilVisible("text=Insufficient balance to split!");
  await game.untilTappable("Stand");
  assert.deepEqual([await game.visible("Split"), await game.visible("Insurance")], [false, false]);
});

test("the chip strip's arrows step the chosen chip, neither steps past its end, and no choice is logged", async (t) => {
  const game = await start(t);
  const state = async () => [
    (await game.node("Chip1")).scale.x,
    (await game.node("Chip1000")).scale.x,
    await game.tappable("ChipRail/Left"),
    await game.tappable("ChipRail/Right"),
  ];
  assert.deepEqual((await state()).slice(0, 3), [1.5, 1, false]);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = clicks();
  await game.tapThrough(...Array(5).fill("ChipRail/Right"));
  assert.deepEqual(await state(), [1, 1.5, true, false]);
  await game.tap("ChipRail/Left");
  assert.equal(clicks() - before, 6);
  await game.tap("MainBet");
  assert.equal(await game.text("TotalBet/Value"), "500.00");
  await game.tap("Chip1");
  assert.deepEqual(await state(), [1.5, 1, false, true]);
  // The table's chip strip writes nothing of the chosen chip, by a tap or by an arrow.
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("Selected Chip")),
    [],
  );
});

test("stakes keep to their limits and to the balance", async (t) => {
  const game = await start(t);
  const steps = [
    [["MultiplierBet"], "Max Multiplier Bet Reached!", "0.00"],
    [["Chip1000", "MainBet", "MainBet"], "Max Bet Reached!", "1,000.00"],
    [["MultiplierBet"], "Insufficient Balance!", "1,000.00"],
    [["DoubleBet"], "Max Main Bet Reached!", "1,000.00"],
    [
      ["Clear", "Chip500", "MainBet", "Chip100", "MultiplierBet", "DoubleBet", "Deal"],
      "Insufficient Balance!",
      "1,200.00",
    ],
  ];
  for (const [taps, message, total] of steps) {
    await game.tapThrough(...taps);
    assert.deepEqual([await toast(game), await game.text("TotalBet/Value")], [message, total]);
  }
  await game.untilTappable("Deal");
  assert.deepEqual(sent(game), []);
});

test("a lost stake comes back doubled, a won double has no popup, and three multipliers are kept", async (t) => {
  const game = await start(t);
  await deal(game, "dealer blackjack");
  await game.rest();
  // Lost at the deal: the hole card stays face down, while the total and the badge tell the whole hand.
  assert.deepEqual(await faces(game, "Dealer"), ["KH", "back"]);
  assert.deepEqual([await game.text("Dealer/Total/Value"), await game.visible("Dealer/Blackjack")], ["21", true]);
  assert.deepEqual([await game.visible("YouWin"), await game.text("Win/Value")], [false, "0.00"]);
  game.server.force("push");
  await game.tapThrough("RebetDouble", "Stand");
  await game.rest();
  assert.deepEqual(game.server.requests[1].payload, { mainBet: 50, sideBet: 10, accept: true });
  assert.equal(await game.text("Player/Total/Value"), "PUSH 19");
  await game.play("hit to 21");
  await game.play("double");
  assert.deepEqual([await game.visible("YouWin"), await game.text("MainSpot/Amount/Value")], [false, "200.00"]);
  const history = await game.texts("Dragon/History");
  assert.deepEqual([history.length, ...history.slice(0, 2)], [3, "x10", "x3"]);
});

test("a second init keeps the chosen chip", async (t) => {
  const game = await start(t);
  await game.tap("Chip25");
  const init = { id: "INITDATA", gameData: { bets: [1, 5, 25, 100] }, player: { balance: 700 } };
  game.server.push("game:init", init);
  await game.step(0.5);
  await game.tap("MainBet");
  assert.deepEqual([await game.text("TotalBet/Value"), await game.shownBalance()], ["25.00", 700]);
});

test("the sound switch fades the effects away and back, and a balance sync shows at once", async (t) => {
  const game = await start(t);
  const chipSounds = async () => {
    const heard = game.sounds.length;
    await game.tap("Chip5");
    return game.sounds.slice(heard).filter(({ clip }) => clip === "chip");
  };
  const switchSound = async (...gaps) => {
    await game.tap("Settings");
    for (const gap of gaps) {
      await game.tap("SettingsPopup/Sound");
      await game.step(gap);
    }
    await game.tap("SettingsPopup/Close");
  };
  await switchSound(0.3);
  assert.deepEqual(await chipSounds(), []);
  // Switched back before the fade has ended: the fade turns round, and nothing mutes the effects later.
  await switchSound(0.1, 0.1, 0.4);
  assert.deepEqual(
    (await chipSounds()).map(({ volume }) => volume),
    [1],
  );

  await game.tapThrough("Chip25", "MainBet");
  game.server.syncBalance(432.5);
  await game.step(0.05);
  assert.equal(await game.text("Balance/Value"), "432.50");
  game.server.syncBalance(20);
  await game.step(0.05);
  assert.deepEqual([await game.text("Balance/Value"), await toast(game)], ["20.00", "Insufficient Balance!"]);
  assert.equal(await game.text("TotalBet/Value"), "25.00");
});

test("a balance pushed during a round shows at once, and one below the stakes is told of at once", async (t) => {
  const game = await start(t, (server) => (server.balance = 30));
  const toastShows = async () => (await game.visible("Toast")) && (await game.node("Toast")).alpha > 0;
  await game.tapThrough("Chip25", "MainBet", "Chip5", "MultiplierBet");
  game.server.force("lose");
  game.server.fault("DEAL", { delay: 1000, times: 1 });
  await game.tap("Deal");
  await game.step(0.3);
  // What the server tells once it has taken the stakes, before the cards show.
  game.server.push("balance:sync", { balance: 0 });
  await game.step(0.2);
  assert.deepEqual([await game.shownBalance(), await toastShows()], [0, true]);
  assert.equal(await toast(game), "Insufficient Balance!");
  await game.untilTappable("Stand");
  game.server.fault("STAND", { delay: 1000, times: 1 });
  await game.tap("Stand");
  await game.step(0.3);
  game.server.push("balance:sync", { balance: 80 });
  await game.step(0.2);
  assert.equal(await game.shownBalance(), 80);
  await game.untilVisible("Rebet");
});

test("odd answers neither strand the table nor lose the stakes", async (t) => {
  const game = await start(t);
  for (const fault of [{ refuse: "no" }, { body: { id: "DealResult", success: true } }]) {
    game.server.fault("DEAL", { ...fault, times: 1 });
    await game.play();
    assert.ok(await game.tappable("Deal"));
    assert.deepEqual([await game.text("TotalBet/Value"), await game.shownBalance()], ["30.00", 1000]);
  }
  await deal(game, "blackjack left in turn");
  await game.untilVisible("YouWin");
  await deal(game, "final hit");
  await game.tapThrough("Hit");
  await game.untilVisible("YouWin");
});

test("chips that are no multiples do not merge, and double exactly", async (t) => {
  const game = await start(t, (server) =>
    server.fault("game:init", { edit: (init) => (init.gameData.bets = [10, 25, 100]) }),
  );
  await game.tapThrough("MainBet", "MainBet");
  await game.step(0.4);
  await game.tap("Undo");
  assert.equal(await game.text("TotalBet/Value"), "10.00");
  await game.tapThrough("MainBet", "MainBet", "DoubleBet");
  await game.step(0.4);
  assert.deepEqual(await game.texts("MainSpot/Stack"), Array(6).fill("10"));
  assert.equal(await game.text("TotalBet/Value"), "60.00");
});

test("without pongs the link is given up, and only the way home is left", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  const pings = () => game.server.received("ping").length;
  const answered = pings();
  await game.timeUntil(() => pings() > answered);
  near(await game.timeUntil(() => game.visible("ReconnectPopup")), 6);
  near(await game.timeUntil(() => game.visible("DisconnectPopup")), 4);
  await game.back();
  await game.step(4);
  assert.equal(pings() - answered, 5);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a sign-in elsewhere goes unheard: no popup, no line, and the table plays on", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.step(2);
  assert.equal(await game.visible("AnotherDevicePopup"), false);
  assert.ok(!game.log.some(({ text }) => text.includes("Device Error")), "the sign-in elsewhere was logged");
  await deal(game, "win");
  await game.rest();
  await game.checkBalance();
});

test("an unknown card shows its back, a missing player keeps the balance, and a refused stand is tried again", async (t) => {
  const game = await start(t);
  const edit = (answer) => {
    delete answer.player;
    answer.payload.dealerUpCard.suit = "stars";
  };
  game.server.fault("DEAL", { edit });
  await deal(game, "win");
  await game.untilTappable("Stand");
  assert.equal((await game.node("Dealer/Card[0]")).sprite, "card/back");
  assert.equal(await game.shownBalance(), 1000);
  game.server.fault("STAND", { refuse: "no", times: 1 });
  await game.tap("Stand");
  await game.step(0.2);
  await game.tapThrough("Stand");
  await game.rest();
  await game.checkBalance();
});

test("a refused connect leaves a way out over the blocker", async (t) => {
  const before = (server) => server.fault("connect /playground", { refuse: "no" });
  const game = await launch(t, "OT_ZYFO", { before, ready: false });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the sound switch silences the table's effects, and the music switch can go off and on again", async (t) => {
  const game = await start(t);
  const clicks = () => game.sounds.filter(({ clip, volume }) => clip === "click" && volume > 0).length;
  const switchMusic = async () => {
    await game.tapThrough("SettingsPopup/Music", "SettingsPopup/Music");
    await game.step(0.5);
  };
  await game.tapThrough("Menu/Settings", "SettingsPopup/Sound");
  await game.step(0.5);
  const before = clicks();
  await switchMusic();
  assert.equal(clicks(), before);
  await game.tap("SettingsPopup/Sound");
  await game.step(0.5);
  await switchMusic();
  assert.equal(clicks(), before + 2);
  assert.equal((await game.node("SettingsPopup/Music")).on, true);
  await game.tap("SettingsPopup/Close");
  await deal(game, "bust");
  await game.rest();
});

test("amounts are written with two decimals and grouped, the chips as the numbers they are", async (t) => {
  const game = await launch(t, "OT_ZYFO");
  await game.checkPushedBalances(farBalances.grouped);
  assert.deepEqual([await game.text("Chip1"), await game.text("Chip1000")], ["1", "1000"]);
  await game.tapThrough("Chip1000", "MainBet");
  await game.step(0.4);
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("MainSpot/Amount")], ["1,000.00", "1,000.00"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  for (const [totalWin, text] of [
    [0.001, "0.00"],
    [0.5, "0.50"],
    [250000, "250,000.00"],
  ]) {
    game.server.force("win");
    game.server.fault("STAND", { edit: ({ payload }) => (payload.totalWin = totalWin), times: 1 });
    await game.tapThrough((await game.visible("RebetDeal")) ? "RebetDeal" : "Deal", "Stand");
    await game.untilVisible("YouWin", { within: 20 });
    await game.step(0.5);
    assert.deepEqual([await game.text("YouWin/Value"), await game.text("Win/Value")], [text, text], `${totalWin}`);
    assert.deepEqual(await game.overflows(), []);
    if (totalWin === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
  }
});

describe("the settlement", () => {
  test("a final deal that pays is shown as a win whatever its word, and a missing multiplier reads x0", async (t) => {
    const game = await start(t);
    let paid;
    game.server.fault("DEAL", {
      edit: ({ payload }) => {
        paid = payload;
        payload.handResults[0].result = "lose";
        delete payload.sideBetMultiplier;
      },
      times: 1,
    });
    await deal(game, "blackjack");
    await game.untilVisible("YouWin", { within: 20 });
    await game.rest();
    const { totalWin, sideBetWin } = paid;
    assert.ok(totalWin > 0);
    assert.deepEqual(
      [
        await game.text("YouWin/Value"),
        await game.visible("MainSpot/Amount"),
        await game.text("MainSpot/Amount/Value"),
      ],
      [totalWin.toFixed(2), true, (totalWin - sideBetWin).toFixed(2)],
    );
    assert.equal(await game.text("Dragon/Multiplier"), "x0");
    assert.deepEqual(await game.texts("Dragon/History"), ["x0"]);
  });

  test("a second toast takes the text at once and holds its own 1.5 s between fades of 0.3 s", async (t) => {
    const game = await start(t);
    const alpha = async () => (await game.node("Toast")).alpha;
    await game.tap("MultiplierBet");
    assert.equal(await toast(game), "Max Multiplier Bet Reached!");
    await game.step(1);
    await game.tapThrough("Chip1000", "MainBet", "MainBet");
    assert.equal(await toast(game), "Max Bet Reached!");
    near(await game.timeUntil(async () => (await alpha()) < 1), 1.8);
    near(await game.timeUntil(async () => (await alpha()) === 0), 0.3);
  });

  test("a doubled rebet past the largest bet says so and reopens the betting with the stake undoubled", async (t) => {
    const game = await start(t, (server) => (server.balance = 5000));
    game.server.force("lose");
    await game.tapThrough("Chip1000", "MainBet", "Deal", "Stand");
    await game.rest();
    const before = sent(game);
    await game.tap("RebetDouble");
    assert.equal(await toast(game), "Max Main Bet Reached!");
    await game.untilTappable("Deal");
    assert.deepEqual(
      [await game.text("MainSpot/Amount/Value"), await game.text("TotalBet/Value"), await game.visible("Player/Card")],
      ["1,000.00", "1,000.00", false],
    );
    assert.deepEqual(sent(game), before);
  });

  test("a reported size turns the table 0.2 s later over 0.2 s, a square one too, and a malformed one not at all", async (t) => {
    const game = await start(t);
    const turned = async () => Math.round(Math.abs((await game.node("OC/Stage")).rotation));
    const report = (size) => game.member("OrientationChange", "SwitchDisplay", size);
    await report("1080,1920");
    await game.step(0.15);
    assert.equal(await turned(), 0, "turned before its wait");
    await game.step(0.3);
    assert.equal(await turned(), 90);
    for (const [size, turn] of [
      ["1920,1080", 0],
      ["1080x1920", 0],
      ["1080,1920,1", 0],
      ["0,1920", 0],
      ["1000,1000", 90],
    ]) {
      await report(size);
      await game.step(0.5);
      assert.deepEqual([size, await turned()], [size, turn]);
    }
  });
});

describe("details of the totals, the undo, the dealer's draw and the popups", () => {
  test("a soft total reads both ways until it turns hard, and a bust with its word", async (t) => {
    const game = await start(t);
    const total = () => game.text("Player/Total/Value");
    const dealOn = async (top) => {
      game.server.force({ top });
      if (await game.visible("Rebet")) await game.tapThrough("Rebet", "Clear");
      await game.tapThrough("Chip25", "MainBet", "Deal");
      await game.untilTappable("Hit", { within: 10 });
    };
    const hit = async () => {
      await game.tap("Hit");
      await game.until(async () => (await faces(game, "Player")).at(2)?.startsWith("back") === false, { within: 5 });
    };
    await dealOn("AS 9H 6D 7C KD");
    assert.equal(await total(), "7 / 17");
    await hit();
    await game.untilTappable("Hit", { within: 3 });
    assert.equal(await total(), "17");
    await game.tap("Stand");
    await game.rest();

    await dealOn("AS 9H AD 7C 8S");
    assert.equal(await total(), "2 / 12");
    await hit();
    await game.untilTappable("Hit", { within: 3 });
    assert.equal(await total(), "10 / 20");
    // A hit to 20 offers hit and stand again, and nothing else.
    assert.deepEqual(
      [
        await game.tappable("Hit"),
        await game.tappable("Stand"),
        await game.visible("Split"),
        await game.visible("Double"),
      ],
      [true, true, false, false],
    );
    await game.tap("Stand");
    await game.rest();

    await dealOn("KS 9H QD 7C 2S");
    await hit();
    await game.rest();
    assert.equal(await total(), "BUST 22");
  });

  test("an undo that takes the last chip hides the betting buttons; one of several keeps them", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", "MainBet", "Chip1", "MultiplierBet");
    await game.tap("Undo");
    assert.deepEqual([await game.visible("Deal"), await game.text("TotalBet/Value")], [true, "5.00"]);
    await game.tap("Undo");
    assert.deepEqual(
      [await game.visible("Deal"), await game.visible("Undo"), await game.text("TotalBet/Value")],
      [false, false, "0.00"],
    );
  });

  test("a dealer of five cards draws the three after the hole card one after the other", async (t) => {
    const game = await start(t);
    game.server.force("five-card dealer");
    await game.tapThrough("Chip25", "MainBet", "Deal");
    await game.untilTappable("Stand", { within: 10 });
    await game.tap("Stand");
    const counts = [];
    for (const deadline = game.time + 10; game.time < deadline; await game.step(0.05)) {
      const count = (await faces(game, "Dealer")).filter((face) => face !== "back").length;
      if (count !== counts.at(-1)) counts.push(count);
    }
    assert.deepEqual(counts, [1, 2, 3, 4, 5]);
    assert.equal(await game.text("Dealer/Total/Value"), "18");
  });

  test("a round without a side bet reveals no multiplier and leaves the strip as it was", async (t) => {
    const game = await start(t);
    await deal(game, "win");
    await game.rest();
    const strip = await game.texts("Dragon/History");
    game.server.force("lose");
    await game.tapThrough("Rebet", "Clear", "Chip25", "MainBet", "Deal");
    await game.untilTappable("Stand", { within: 10 });
    await game.tap("Stand");
    await game.rest();
    assert.deepEqual(await game.texts("Dragon/History"), strip);
  });

  test("the menu stays over the dark background: settings over the rules replaces them, and a close hides both", async (t) => {
    const game = await start(t);
    const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
    const shown = () =>
      Promise.all(["SettingsPopup", "InfoPopup", "Popups/Backdrop"].map((name) => game.visible(name)));
    await game.tap("Menu/Info");
    await game.untilVisible("InfoPopup");
    let heard = clicks();
    await game.tap("Menu/Settings");
    await game.frames(1);
    assert.deepEqual([await shown(), clicks() - heard], [[true, false, true], 1]);
    heard = clicks();
    await game.tap("SettingsPopup/Close");
    await game.frames(1);
    assert.deepEqual([await shown(), clicks() - heard], [[false, false, false], 1]);
  });

  test("behind the disconnection popup the menu buttons and the back key do nothing, not even a click", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    const heard = game.sounds.length;
    for (const button of ["Menu/Info", "Menu/Settings", "Menu/Home"]) {
      await game.tap(button);
      await game.frames(1);
    }
    await game.back();
    await game.step(0.5);
    const shown = ["QuitPopup", "InfoPopup", "SettingsPopup", "DisconnectPopup"].map((name) => game.visible(name));
    assert.deepEqual(await Promise.all(shown), [false, false, false, true]);
    assert.deepEqual(game.sounds.slice(heard), []);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("the back key over the rules puts them away for the quit popup, and keeps the dark background", async (t) => {
    const game = await start(t);
    await game.tap("Menu/Info");
    await game.untilVisible("InfoPopup");
    await game.back();
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible("QuitPopup"), await game.visible("InfoPopup"), await game.visible("Popups/Backdrop")],
      [true, false, true],
    );
  });
});

describe("the table's finer points", () => {
  /** Seated with 25 on the main bet and 5 on the side bet, the next round dealt from the top of the shoe given. */
  async function dealt(t, top, { side = true } = {}) {
    const game = await start(t);
    game.server.force({ top });
    await game.tapThrough("Chip25", "MainBet", ...(side ? ["Chip5", "MultiplierBet"] : []), "Deal");
    return game;
  }

  test("a blackjack against the dealer's ace stands by itself, with its badge and no insurance question", async (t) => {
    const game = await dealt(t, "AS AH KD 7C");
    await game.untilVisible("Rebet", { within: 10 });
    assert.deepEqual(sent(game), ["DEAL", "STAND"]);
    assert.ok(await game.visible("Player/Blackjack"));
    assert.ok(!game.log.some(({ text }) => text.includes("INSURANCE?")));
  });

  test("a stand that pushes marks the total PUSH, keeps the chips and pops no win", async (t) => {
    const game = await dealt(t, "KS 10H 9D 9C");
    await game.untilTappable("Stand");
    await game.tap("Stand");
    await game.untilVisible("Rebet", { within: 10 });
    assert.equal(await game.text("Player/Total/Value"), "PUSH 19");
    assert.ok(!(await game.visible("YouWin")));
    assert.ok(await game.visible("MainSpot/Stack"), "the chips stay");
  });

  test("a deal lost at once sends every chip away, hides the bet labels and leaves the hole card face down", async (t) => {
    const game = await dealt(t, "9S KH 8D AC");
    await game.untilVisible("Rebet", { within: 10 });
    await game.rest();
    assert.deepEqual(await faces(game, "Dealer"), ["KH", "back"]);
    assert.deepEqual(
      [
        await game.visible("MainSpot/Stack"),
        await game.visible("SideSpot/Stack"),
        await game.visible("MainSpot/Amount"),
        await game.visible("YouWin"),
      ],
      [false, false, false, false],
    );
  });

  test("insurance taken and lost keeps showing its stake, and the total bet counts it", async (t) => {
    const game = await dealt(t, "KS AH QD 7C");
    await game.untilTappable("ActionPopup/Yes");
    await game.tap("ActionPopup/Yes");
    await game.untilTappable("Stand");
    await game.step(0.5);
    assert.equal(await game.text("Insurance/Value"), "12.50");
    assert.equal(await game.text("TotalBet/Value"), "42.50");
    await game.tap("Stand");
    await game.untilVisible("Rebet", { within: 10 });
    assert.equal(await game.text("Insurance/Value"), "12.50");
  });

  test("a hit short of 21 brings back hit and stand, without split or double", async (t) => {
    const game = await dealt(t, "KS 9H 2D QC 8H");
    await game.untilTappable("Hit");
    assert.ok(await game.visible("Double"));
    await game.tap("Hit");
    await game.untilTappable("Stand");
    assert.equal(await game.text("Player/Total/Value"), "20");
    assert.deepEqual(
      [
        await game.tappable("Hit"),
        await game.visible("Double"),
        await game.visible("Split"),
        await game.visible("Player/Pointer"),
      ],
      [true, false, false, true],
    );
  });

  test("a card's rank and suit are read in any letter case", async (t) => {
    const game = await start(t);
    game.server.force({ top: "KS 10H 8D QC" });
    game.server.fault("DEAL", {
      times: 1,
      edit: ({ payload }) => (payload.playerHands[0].cards[0] = { rank: "a", suit: "HEARTS" }),
    });
    await game.tapThrough("Chip25", "MainBet", "Deal");
    await game.untilTappable("Hit");
    assert.deepEqual(await faces(game, "Player"), ["AH", "8D"]);
    assert.equal(await game.text("Player/Total/Value"), "9 / 19");
  });

  test("a double on the first split hand deals it one card and moves the pointer to the second", async (t) => {
    const game = await dealt(t, "8S 7H 8D QC 3H 2C KD 9S");
    await game.untilTappable("Split");
    await game.tapThrough("Split", "ActionPopup/Yes");
    await game.untilTappable("Double", { within: 10 });
    assert.ok(await game.visible("FirstHand/Pointer"));
    await game.tap("Double");
    await game.untilTappable("Stand", { within: 10 });
    await game.step(0.5);
    assert.deepEqual(await faces(game, "FirstHand"), ["8S", "3H", "KD"]);
    assert.deepEqual(
      [await game.visible("FirstHand/Pointer"), await game.visible("SecondHand/Pointer")],
      [false, true],
    );
    assert.equal(await game.text("FirstSpot/Amount/Value"), "50.00");
  });

  test("after the first split hand busts, the second may still double on its two cards", async (t) => {
    const game = await dealt(t, "8S 7H 8D QC 6H KD QS");
    await game.untilTappable("Split");
    await game.tapThrough("Split", "ActionPopup/Yes");
    await game.untilTappable("Hit", { within: 10 });
    await game.tap("Hit");
    await game.until(async () => (await game.visible("SecondHand/Pointer")) && game.tappable("Stand"), { within: 10 });
    assert.ok(await game.visible("Double"), "the second hand holds two cards");
  });

  test("a rebet clears the cards, the win and its popup, and keeps the stake", async (t) => {
    const game = await dealt(t, "KS 9H QD 9C");
    await game.untilTappable("Stand");
    await game.tap("Stand");
    await game.untilVisible("Rebet", { within: 10 });
    assert.ok(await game.visible("YouWin"));
    assert.notEqual(await game.text("Win/Value"), "0.00");
    await game.tap("Rebet");
    await game.untilTappable("Deal", { within: 5 });
    await game.step(0.5);
    assert.deepEqual(
      [await game.text("Win/Value"), await game.text("TotalBet/Value"), await game.visible("YouWin")],
      ["0.00", "30.00", false],
    );
    assert.deepEqual(await game.texts("MainSpot/Stack/Value"), ["25"]);
    assert.deepEqual(await faces(game, "Player"), []);
  });

  test("the multiplier pops 0.35 s into its reveal, which ends a second later", async (t) => {
    const game = await dealt(t, "KS 10H 8D QC");
    await game.until(
      async () => (await game.visible("Dragon/Multiplier")) && (await game.node("Dragon/Multiplier")).scale.x < 0.5,
      { within: 10 },
    );
    // It pops 0.35 s into the reveal, which ends 1.35 s after it began.
    near(await game.timeUntil(() => game.tappable("Hit"), { within: 3 }), 1.0);
  });

  test("once the player has chosen to leave, a lost link opens no popup", async (t) => {
    const game = await start(t);
    await game.back();
    await game.tapThrough("QuitPopup/Yes");
    game.server.drop();
    await game.step(0.3);
    assert.ok(!(await game.visible("DisconnectPopup")));
    await game.untilLeft();
  });

  test("the hand's pointer bobs 20 units up and back", async (t) => {
    const game = await dealt(t, "KS 10H 8D QC");
    await game.untilTappable("Hit");
    const heights = [];
    for (let frame = 0; frame < 90; frame++) {
      heights.push((await game.node("Player/Pointer")).position.y);
      await game.frames(1);
    }
    near(Math.max(...heights) - Math.min(...heights), 20);
  });

  test("effects switched off stay off through a lost focus, and switched on come back with it", async (t) => {
    const game = await start(t);
    const chipSounds = async () => {
      const heard = game.sounds.length;
      await game.tap("Chip5");
      return game.sounds.slice(heard).filter(({ clip, volume }) => clip === "chip" && volume > 0);
    };
    await game.tapThrough("Menu/Settings", "SettingsPopup/Sound");
    await game.step(0.5);
    await game.tap("SettingsPopup/Close");
    await game.focus(false);
    await game.step(0.5);
    await game.focus(true);
    await game.step(0.5);
    assert.deepEqual(await chipSounds(), [], "still off");
    await game.tapThrough("Menu/Settings", "SettingsPopup/Sound");
    await game.step(0.5);
    await game.tap("SettingsPopup/Close");
    await game.focus(false);
    await game.step(0.5);
    assert.deepEqual(await chipSounds(), [], "nothing sounds out of focus");
    await game.focus(true);
    await game.step(0.5);
    assert.equal((await chipSounds()).length, 1, "back with the focus");
  });

  test("out of focus an effect does not start at all, so none is heard half-way on the return", async (t) => {
    const game = await start(t);
    const chipSounds = async () => {
      const heard = game.sounds.length;
      await game.tap("Chip5");
      return game.sounds.slice(heard).filter(({ clip }) => clip === "chip");
    };
    await game.focus(false);
    await game.step(0.5);
    assert.deepEqual(await chipSounds(), []);
    await game.focus(true);
    await game.step(0.5);
    assert.equal((await chipSounds()).length, 1);
  });

  test("a balance below the smallest chip is told of as the table opens", async (t) => {
    const game = await start(t, (server) => (server.balance = 0.5));
    await game.step(0.5);
    assert.equal(await toast(game), "Insufficient Balance!");
  });
});

describe("stacks, split stakes, rebets and the link", () => {
  test("a stack lies largest first, 2.5 apart on the main bet and 2 on the side, and an undo takes a merged chip", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", "MainBet", "Chip100", "MainBet", "Chip25", "MainBet");
    await game.tapThrough("Chip5", "MultiplierBet", "MultiplierBet");
    await game.step(0.5);
    const heights = async (spot) => (await game.nodes(`${spot}/Stack/Chip`)).map(({ position }) => position.y);
    assert.deepEqual(await game.texts("MainSpot/Stack/Value"), ["100", "25", "5"]);
    assert.deepEqual(
      [await heights("MainSpot"), await heights("SideSpot")],
      [
        [0, 2.5, 5],
        [0, 2],
      ],
    );

    const merged = await start(t);
    await merged.tapThrough("Chip5", ...Array(5).fill("MainBet"));
    await merged.step(0.5);
    await merged.tap("Undo");
    assert.deepEqual([await merged.text("TotalBet/Value"), await merged.visible("Deal")], ["0.00", false]);
  });

  test("a split counts both hands on the total bet, and settles a win with its payout and a push with its word", async (t) => {
    const game = await start(t);
    await deal(game, "split win and push");
    await game.untilTappable("Split", { within: 10 });
    await game.tapThrough("Split", "ActionPopup/Yes");
    await game.untilTappable("Stand", { within: 10 });
    const stakes = () =>
      Promise.all(["TotalBet", "FirstSpot/Amount", "SecondSpot/Amount"].map((at) => game.text(`${at}/Value`)));
    assert.deepEqual(await stakes(), ["60.00", "25.00", "25.00"]);
    await game.tap("Stand");
    await game.untilTappable("Stand", { within: 10 });
    await game.tap("Stand");
    await game.untilVisible("Rebet", { within: 10 });
    await game.step(0.5);
    assert.deepEqual(
      [
        await game.text("FirstSpot/Amount/Value"),
        await game.text("FirstHand/Total/Value"),
        await game.text("SecondHand/Total/Value"),
      ],
      ["50.00", "19", "PUSH 18"],
    );
    assert.ok(await game.visible("SecondSpot/Chip"), "a push keeps its chips");
  });

  test("a hit to 21 on the second split hand stands by itself with both pointers put away", async (t) => {
    const game = await start(t);
    game.server.force({ top: "8S 7H 8D QC 3H 5C 8H" });
    await game.tapThrough("Chip25", "MainBet", "Deal");
    await game.untilTappable("Split", { within: 10 });
    await game.tapThrough("Split", "ActionPopup/Yes");
    await game.untilTappable("Stand", { within: 10 });
    await game.tap("Stand");
    await game.untilTappable("Hit", { within: 10 });
    await game.tap("Hit");
    await game.untilVisible("Rebet", { within: 10 });
    assert.deepEqual(sent(game), ["DEAL", "SPLIT", "STAND", "HIT", "STAND"]);
    assert.deepEqual(
      [await game.visible("FirstHand/Pointer"), await game.visible("SecondHand/Pointer")],
      [false, false],
    );
  });

  test("a doubled rebet that the balance cannot cover doubles the stake, deals nothing and reopens the betting", async (t) => {
    const game = await start(t, (server) => (server.balance = 50));
    await deal(game, "lose");
    await game.untilTappable("Stand", { within: 10 });
    await game.tap("Stand");
    await game.untilTappable("RebetDouble", { within: 10 });
    await game.step(0.5);
    await game.tap("RebetDouble");
    await game.untilTappable("Deal", { within: 5 });
    assert.deepEqual([await toast(game), await game.text("TotalBet/Value")], ["Insufficient Balance!", "60.00"]);
    assert.deepEqual(sent(game), ["DEAL", "STAND"]);
  });

  test("the disconnection popup takes the reconnection popup's place with one click", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20 });
    const heard = game.sounds.length;
    await game.untilVisible("DisconnectPopup", { within: 20 });
    const clicks = game.sounds.slice(heard).filter(({ clip }) => clip === "click");
    assert.equal(clicks.length, 1);
    assert.equal(await game.visible("ReconnectPopup"), false);
  });

  test("the host's focus message gives the link up after 60 s away, not after 59", async (t) => {
    const game = await start(t);
    const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
    await focus("0");
    await game.step(59);
    await focus("1");
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await focus("0");
    const took = await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 70 });
    assert.ok(took >= 59.9 && took <= 61.1, `given up after ${took} s`);
  });
});

describe("the table, a second look", () => {
  test("a double declined is logged and sends nothing, and leaves the hand to play", async (t) => {
    const game = await start(t);
    await deal(game, "double");
    await game.untilTappable("Double");
    await game.tapThrough("Double", "ActionPopup/No");
    await game.step(0.3);
    assert.ok(game.log.some(({ text }) => text === "Refused Double"));
    assert.deepEqual(sent(game), ["DEAL"]);
    assert.ok(await game.tappable("Stand"));
  });

  test("a hit to 21 stands by itself, and the stand sounds its click", async (t) => {
    const game = await start(t);
    await deal(game, "hit to 21");
    await game.untilTappable("Hit");
    const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
    const before = clicks();
    await game.tap("Hit");
    await game.until(() => sent(game).includes("STAND"), { within: 5 });
    assert.equal(clicks() - before, 2, "the hit's click and the stand's");
  });
});

describe("the table, a third look", () => {
  test("the multiplier strip keeps three, whatever history limit the init names", async (t) => {
    const edit = (init) => (init.gameData.historyLimit = 5);
    const game = await start(t, (server) => server.fault("game:init", { edit }));
    for (let round = 0; round < 4; round++) {
      await game.play("win");
      await game.rest();
    }
    assert.equal((await game.texts("Dragon/History")).length, 3);
  });

  test("a clear takes both stakes and hides the betting buttons, and the chip chosen stays through a round", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "MainBet", "Chip5", "MultiplierBet", "Clear");
    assert.deepEqual(
      [await game.visible("Deal"), await game.visible("Undo"), await game.text("TotalBet/Value")],
      [false, false, "0.00"],
    );
    assert.deepEqual(await game.nodes("MainSpot/Stack/Value"), []);
    game.server.force("lose");
    await game.tapThrough("Chip25", "MainBet", "Chip5", "MultiplierBet", "Deal");
    await game.rest();
    await game.untilTappable("Rebet");
    await game.tap("Rebet");
    await game.untilTappable("MainBet");
    // The last stake is back on the table, and the next chip is the 5 last chosen.
    assert.equal(await game.text("TotalBet/Value"), "30.00");
    await game.tap("MainBet");
    assert.equal(await game.text("TotalBet/Value"), "35.00");
  });
});

describe("the table, a second look at its questions and its stakes", () => {
  test("the double asks in its own words, and a no to a split or to insurance is logged and sends nothing", async (t) => {
    const game = await start(t);
    await deal(game, "double");
    await game.untilTappable("Double");
    await game.tap("Double");
    await game.untilVisible("ActionPopup");
    assert.equal(await game.text("ActionPopup/Message"), "DOUBLING DOWN REQUIRES DOUBLING\nMAIN AND SIDE BET");
    await game.tap("ActionPopup/No");
    await game.untilTappable("Stand");
    await game.tap("Stand");
    await game.rest();

    const told = (from, text) => game.log.slice(from).filter((line) => line.text === text).length;
    let from = game.log.length;
    await game.tap("Rebet");
    await game.untilTappable("Deal");
    await deal(game, "split win and push");
    await game.untilTappable("Split");
    await game.tapThrough("Split", "ActionPopup/No");
    await game.step(0.3);
    assert.equal(told(from, "Split cancelled"), 1);
    await game.untilTappable("Stand");
    await game.tap("Stand");
    await game.rest();

    from = game.log.length;
    await game.tap("Rebet");
    await game.untilTappable("Deal");
    await deal(game, "insurance lost");
    await game.untilTappable("ActionPopup/No");
    await game.tap("ActionPopup/No");
    await game.step(0.3);
    assert.equal(told(from, "Refused insaurance"), 1);
    assert.deepEqual(
      sent(game).filter((type) => type === "SPLIT" || type === "INSURANCE"),
      [],
    );
  });

  test("the placed chips sink 132 as the cards are dealt, and rise again with the rebet", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip25", "MainBet");
    await game.step(0.5);
    const y = async () => (await game.node("Stakes")).position.y;
    const open = await y();
    game.server.force("lose");
    await game.tap("Deal");
    await game.step(0.2);
    const dealt = await y();
    await game.rest();
    await game.tap("Rebet");
    await game.untilTappable("Deal");
    assert.deepEqual([dealt - open, (await y()) - open], [-132, 0]);
  });
});

describe("the table, a second look at what it sounds", () => {
  test("a toast plays no sound, and the quit popup's yes leaves without a click", async (t) => {
    const game = await start(t);
    await game.tapThrough("Chip5", "MainBet", "Chip25", "MultiplierBet");
    await game.step(0.3);
    await game.untilVisible("text=Max Multiplier Bet Reached!");
    const heard = game.sounds.length;
    await game.step(1);
    assert.deepEqual(game.sounds.slice(heard), []);
    await game.back();
    await game.untilTappable("QuitPopup/Yes");
    const before = game.sounds.length;
    await game.tap("QuitPopup/Yes");
    await game.step(0.2);
    assert.deepEqual(
      game.sounds.slice(before).map(({ clip }) => clip),
      [],
    );
    await game.untilLeft();
  });

  test("a request is logged with its event's name before the text sent", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    await deal(game, "win");
    const told = game.log.slice(from).filter(({ text }) => text.startsWith("JSON data sent: "));
    assert.match(told[0]?.text ?? "", /^JSON data sent: request :\{"type":"DEAL",/);
  });
});

describe("the deal's reveal and the counts, closer", () => {
  test("a blackjack settled at the deal turns the hole card, draws no more, and shows its badge", async (t) => {
    const game = await start(t);
    await deal(game, "blackjack");
    await game.untilVisible("YouWin", { within: 20 });
    await game.rest();
    assert.deepEqual(await faces(game, "Dealer"), ["9H", "7C"]);
    assert.equal(await game.visible("Player/Blackjack"), true);
    assert.equal(await game.visible("Dealer/Blackjack"), false);
  });

  test("the side bet's multiplier grows from a fifth of its size past its full size, in 0.5 s", async (t) => {
    const game = await start(t);
    game.server.force("lose");
    await game.tapThrough("Chip5", "MainBet", "MultiplierBet", "Deal");
    const scale = async () => (await game.node("Dragon/Multiplier")).scale.x;
    await game.until(async () => (await game.visible("Dragon/Multiplier")) && (await scale()) < 0.5, {
      within: 10,
      every: 0,
    });
    const scales = [await scale()];
    for (let frame = 0; frame < 36; frame++) {
      await game.frames(1);
      scales.push(await scale());
    }
    assert.ok(Math.abs(scales[0] - 0.2) < 0.05, scales.join());
    assert.ok(Math.max(...scales) > 1.05, `out-back goes past full size: ${scales.join()}`);
    assert.ok(
      scales.slice(31).every((value) => value === 1),
      scales.join(),
    );
  });

  test("the win counts up from 0 to the round's win in a quarter of a second", async (t) => {
    const game = await start(t);
    game.server.force("win");
    await game.tapThrough("Chip5", "MainBet", "Deal");
    await game.until(async () => game.visible("Stand"), { within: 20 });
    await game.tap("Stand");
    await game.until(async () => (await game.text("Win/Value")) !== "0.00", { within: 20, every: 0 });
    const counted = [await game.text("Win/Value")];
    for (let frame = 0; frame < 16; frame++) {
      await game.frames(1);
      counted.push(await game.text("Win/Value"));
    }
    const values = counted.map((text) => Number(text.replaceAll(",", "")));
    assert.ok(values[0] > 0 && values[0] < values.at(-1) / 2, counted.join());
    assert.equal(counted[14], counted.at(-1));
    assert.notEqual(counted[12], counted.at(-1));
  });

  test("while a deal waits for its answer the quit button still opens the quit popup, and its yes leaves", async (t) => {
    const game = await start(t);
    game.server.fault("DEAL", { silence: true });
    await game.tapThrough("Chip5", "MainBet", "Deal");
    await game.step(0.5);
    await game.tap("Menu/Home");
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  });

  test("the music switch fades the music out over 0.2 s and then pauses it, and back in over 0.2 s", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music");
    await game.step(0.5);
    const level = (await music()).volume;
    await game.tap("Menu/Settings");
    await game.tap("SettingsPopup/Music");
    await game.step(0.15);
    assert.ok((await music())?.volume > 0, "still fading out");
    await game.step(0.1);
    const { at, volume } = await music();
    await game.step(0.3);
    assert.deepEqual([volume, (await music()).at], [0, at], "silent and paused once faded");
    await game.tap("SettingsPopup/Music");
    await game.step(0.1);
    const rising = (await music()).volume;
    assert.ok(rising > 0.3 * level && rising < level, `${rising} of ${level} on the way in`);
    await game.step(0.15);
    assert.equal((await music()).volume, level);
  });

  test("music switched off and straight on again fades back in and plays on at its level", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    await game.step(0.5);
    const level = await music();
    assert.ok(level > 0);
    await game.tap("Menu/Settings");
    await game.tapThrough("SettingsPopup/Music", "SettingsPopup/Music");
    await game.step(0.5);
    assert.ok(Math.abs((await music()) - level) < 0.001, `${await music()} after, ${level} before`);
  });

  test("a switch turned while the window is away ends its silence: the effects sound again before the focus returns", async (t) => {
    const game = await start(t);
    const chipSounds = async () => {
      const heard = game.sounds.length;
      await game.tap("Chip5");
      return game.sounds.slice(heard).filter(({ clip, volume }) => clip === "chip" && volume > 0);
    };
    await game.tap("Menu/Settings");
    await game.focus(false);
    await game.step(0.5);
    await game.tapThrough("SettingsPopup/Sound", "SettingsPopup/Sound", "SettingsPopup/Close");
    await game.step(0.5);
    assert.equal((await chipSounds()).length, 1);
  });

  test("a dealt card lands in 0.3 s and shows its face, with the flip's sound, 0.1 s into its turn", async (t) => {
    const game = await start(t);
    game.server.force("lose");
    await game.tapThrough("Chip5", "MainBet", "Deal");
    await game.until(async () => (await game.nodes("Player/Card")).length > 0, { within: 5, every: 0 });
    const dealt = game.time;
    const face = async () => (await game.nodes("Player/Card"))[0].sprite;
    await game.until(async () => (await face()) !== "card/back", { within: 2, every: 0 });
    assert.ok(Math.abs(game.time - dealt - 0.4) < 0.05, `${game.time - dealt} s`);
    const flip = game.sounds.find(({ clip, time }) => clip === "flip" && time >= dealt);
    assert.ok(flip && Math.abs(flip.time - (game.time - 1 / 60)) < 0.05, JSON.stringify(flip));
  });

  test("a double's card turns, then half a second passes before the dealer's hole card turns", async (t) => {
    const game = await start(t);
    await deal(game, "double");
    await game.untilTappable("Double");
    await game.tapThrough("Double", "ActionPopup/Yes");
    const asked = game.time;
    await game.until(() => game.sounds.filter(({ clip, time }) => clip === "flip" && time > asked).length >= 2, {
      within: 5,
      every: 0,
    });
    const [doubled, hole] = game.sounds.filter(({ clip, time }) => clip === "flip" && time > asked);
    // The doubled card's face goes on 0.1 s into its 0.3 s turn; the hole card's 0.1 s into its own, after the pause.
    assert.ok(Math.abs(hole.time - doubled.time - (0.2 + 0.5 + 0.1)) < 0.05, `${hole.time - doubled.time} s`);
  });

  test("the rebet clears a card after 0.5 s, shrinking it to 0.7 and fading it out over 0.3 s", async (t) => {
    const game = await start(t);
    await game.play("lose");
    const card = async () => (await game.nodes("Player/Card"))[0];
    await game.tap("Rebet");
    const tapped = game.time;
    await game.step(0.45);
    assert.equal((await card()).scale.x, 1);
    await game.until(async () => !(await card()) || (await card()).scale.x < 0.999, { within: 2, every: 0 });
    assert.ok(Math.abs(game.time - tapped - 0.5) < 0.05, `${game.time - tapped} s`);
    await game.step(0.15);
    const half = await card();
    assert.ok(half && half.scale.x < 0.95 && half.scale.x > 0.75, JSON.stringify(half?.scale));
    await game.step(0.3);
    assert.equal((await game.nodes("Player/Card")).length, 0);
  });
});

describe("the double's question switched off", () => {
  test("a double asked with the box ticked and declined is saved, and the next double goes at once", async (t) => {
    const game = await start(t);
    await deal(game, "double");
    await game.untilTappable("Double");
    await game.tapThrough("Double", "DontAskAgain", "ActionPopup/No");
    await game.step(0.3);
    assert.deepEqual(sent(game), ["DEAL"]);
    assert.match(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"), /"popup_skip_Double":\s*1\b/);
    await game.tap("Double");
    await game.step(0.3);
    assert.deepEqual([sent(game), await game.visible("ActionPopup")], [["DEAL", "DOUBLE"], false]);
    await game.untilVisible("Rebet", { within: 10 });
  });

  test("a deal that ends the round shows the dealer's first card from the dealer's hand, not from an up card it also names", async (t) => {
    const game = await start(t);
    const edit = (answer) => (answer.payload.dealerUpCard = { ...answer.payload.dealerHand.cards[1] });
    game.server.fault("DEAL", { edit, times: 1 });
    await deal(game, "dealer blackjack");
    await game.rest();
    assert.deepEqual(await faces(game, "Dealer"), ["KH", "back"]);
  });

  test("a question fades in over 0.25 s, and an answer fades it out over 0.25 s before it goes", async (t) => {
    const game = await start(t);
    await deal(game, "double");
    await game.untilTappable("Double");
    await game.tap("Double");
    const alpha = async () => (await game.node("ActionPopup")).alpha;
    assert.ok((await alpha()) < 0.2, "it begins transparent");
    const quarter = (seconds) => assert.ok(Math.abs(seconds - 0.25) < 0.05, `${seconds} is not 0.25`);
    quarter(await game.timeUntil(async () => (await alpha()) === 1, { every: 0 }));
    await game.tap("ActionPopup/No");
    assert.equal(await game.visible("ActionPopup"), true, "it fades first");
    quarter(await game.timeUntil(async () => !(await game.visible("ActionPopup")), { every: 0 }));
  });
});

test("with more chips than the strip shows, each step moves it at once by the chip's width for each chip before the chosen one, as far as it reaches", async (t) => {
  const edit = (init) => (init.gameData.bets = [1, 2, 5, 10, 25, 50, 100, 500]);
  const game = await start(t, (server) => server.fault("game:init", { edit }));
  await game.untilTappable("ChipRail/Right", { within: 10 });
  const offset = async () => (await game.node("ChipRail/Viewport/Chips")).position.x;
  near(await offset(), 0);
  // Six of the eight chips fit, so the strip reaches two chips' places; each chip is 88 wide.
  for (const expected of [-88, -176, -232, -232, -232, -232, -232]) {
    await game.tap("ChipRail/Right");
    near(await offset(), expected);
  }
  await game.tap("ChipRail/Left");
  near(await offset(), -232);
  await game.tap("ChipRail/Viewport/Chips/Chip5");
  near(await offset(), -176);
});

test("a lost round keeps its badge and hides its chips until the rebet, which clears the marks, brings the chips back and keeps the multipliers", async (t) => {
  const game = await start(t);
  game.server.force("dealer blackjack");
  await game.tapThrough("Chip25", "MainBet", "Chip5", "MultiplierBet", "Deal");
  await game.untilVisible("Rebet", { within: 20 });
  await game.rest();
  const table = async () => [
    await game.visible("Dealer/Blackjack"),
    await game.visible("Player/Total"),
    await game.texts("MainSpot/Stack/Value"),
  ];
  assert.deepEqual(await table(), [true, true, []]);
  const multipliers = await game.texts("Dragon/History/Entry");
  assert.equal(multipliers.length, 1);
  await game.tap("Rebet");
  await game.step(0.5);
  assert.deepEqual(await table(), [false, false, ["25"]]);
  assert.deepEqual(await game.texts("Dragon/History/Entry"), multipliers);
});

test("five chips merged into one are one chip for the undo, which takes the merged chip back", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip5", ...Array(5).fill("MainBet"), "MultiplierBet");
  await game.step(0.4);
  assert.deepEqual(await game.texts("MainSpot/Stack/Value"), ["25"]);
  assert.equal(await game.text("TotalBet/Value"), "30.00");
  await game.tapThrough("Undo", "Undo");
  await game.step(0.4);
  assert.equal(await game.text("TotalBet/Value"), "0.00");
});

test("details: a focus loss and a pause on top of it are one silencing, and the resume brings every sound back", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const heard = await music();
  assert.ok(heard > 0);
  await game.focus(false);
  await game.step(0.2);
  await game.minimize(true);
  await game.step(0.2);
  assert.equal(await music(), 0);
  await game.minimize(false);
  await game.focus(true);
  await game.step(0.5);
  const from = game.sounds.length;
  await game.tap("Chip5");
  assert.deepEqual(
    [await music(), game.sounds.slice(from).filter(({ clip, volume }) => clip === "chip" && volume > 0).length],
    [heard, 1],
  );
});

test("a hit that busts turns the dealer's hidden card before the hand is settled as a bust", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip5", "MainBet");
  game.server.force("bust");
  await game.tap("Deal");
  await game.untilTappable("Hit", { within: 10 });
  assert.ok((await faces(game, "Dealer")).includes("back"), "the dealer's second card lies hidden");
  await game.tap("Hit");
  await game.until(async () => (await game.text("Player/Total/Value")).startsWith("BUST"), { within: 10 });
  await game.until(async () => !(await faces(game, "Dealer")).includes("back"), { within: 5 });
  await game.rest();
  await game.checkBalance();
});

test("a namespace handed over as blanks joins the root namespace untold; any other is told and joined after a slash", async (t) => {
  const game = await start(t);
  const token = await game.server.launchToken("OT_ZYFO");
  const joined = [];
  for (const [nameSpace, path] of [
    ["  ", "/"],
    ["elsewhere", "/elsewhere"],
  ]) {
    const from = game.log.length;
    const before = game.server.received(`connect ${path}`).length;
    await game.member("SocketIOManager", "ReceiveAuthToken", game.server.url, token, nameSpace);
    await game.step(0.5);
    joined.push([
      game.log
        .slice(from)
        .filter(({ text }) => text.startsWith("Namespace used :"))
        .map(({ text }) => text),
      game.server.received(`connect ${path}`).length - before,
    ]);
  }
  assert.deepEqual(joined, [
    [[], 1],
    [["Namespace used :elsewhere"], 1],
  ]);
  game.takeFaults();
});

test("keys the table does not know, in the init and in every answer, are passed over", async (t) => {
  const edited = new Set();
  const added = (record, where) => (
    edited.add(where),
    Object.assign(record, { addedLater: { depth: [1, "two"] }, alsoNew: "x" })
  );
  const game = await start(t, (server) => {
    server.fault("game:init", {
      edit: (init) => (added(init, "init"), added(init.gameData), added(init.gameData.paytable)),
    });
    for (const request of ["DEAL", "HIT", "STAND"])
      server.fault(request, {
        edit: (answer) => {
          added(answer, request);
          added(answer.player);
          added(answer.payload);
          for (const hand of [...(answer.payload.playerHands ?? []), answer.payload.dealerHand].filter(Boolean))
            hand.cards?.forEach((card) => added(card));
          if (answer.payload.card) added(answer.payload.card);
        },
      });
  });
  assert.deepEqual([await game.text("Chip1"), await game.text("Chip1000")], ["1", "1000"]);
  await game.tapThrough("Chip5", ...Array(5).fill("MainBet"), "MultiplierBet");
  await deal(game, "hit to 21");
  await game.untilTappable("Hit");
  assert.equal(await game.text("Player/Total/Value"), "7 / 17");
  assert.equal(await game.text("Dragon/Multiplier"), "x3");
  await game.tap("Hit");
  await game.untilVisible("YouWin");
  assert.deepEqual(sent(game), ["DEAL", "HIT", "STAND"]);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
  assert.deepEqual([...edited].filter(Boolean).sort(), ["DEAL", "HIT", "STAND", "init"]);
});

test("details: a side bet may come up to the main bet exactly; one chip more is refused and leaves it there", async (t) => {
  const game = await start(t);
  await game.tapThrough("Chip25", "MainBet", "MultiplierBet");
  await game.step(0.4);
  assert.deepEqual(
    [await game.texts("SideSpot/Stack/Value"), await game.visible("text=Max Multiplier Bet Reached!")],
    [["25"], false],
  );
  await game.tapThrough("Chip1", "MultiplierBet");
  assert.equal(await toast(game), "Max Multiplier Bet Reached!");
  assert.deepEqual([await game.texts("SideSpot/Stack/Value"), await game.text("TotalBet/Value")], [["25"], "50.00"]);
});

test("the deal lays one card at a time: each leaves the deck only once the one before has landed and turned", async (t) => {
  const game = await start(t);
  game.server.force("lose");
  await game.tapThrough("Chip5", "MainBet", "Deal");
  const count = async () => (await game.nodes("Player/Card")).length + (await game.nodes("Dealer/Card")).length;
  const times = [];
  for (const deadline = game.time + 5; game.time < deadline && times.length < 4; await game.frames(1)) {
    const cards = await count();
    while (times.length < cards) times.push(game.time);
  }
  assert.equal(times.length, 4);
  // A face-up card travels 0.3 s and turns 0.3 s; the hole card is the last.
  const gaps = times.slice(1).map((time, index) => time - times[index]);
  for (const gap of gaps) assert.ok(gap >= 0.6 - 0.02 && gap < 0.7, gaps.join());
  await game.rest();
});

test("details: a toast shown again as it fades out rises from the alpha it had reached", async (t) => {
  const game = await start(t);
  const alpha = async () => (await game.node("Toast")).alpha;
  await game.tap("MultiplierBet");
  await game.until(async () => (await alpha()) === 1, { within: 1, every: 0 });
  await game.until(async () => (await alpha()) < 0.6, { within: 3, every: 0 });
  const reached = await alpha();
  assert.ok(reached > 0.3, `${reached}`);
  await game.tap("MultiplierBet");
  const rising = await alpha();
  assert.ok(rising >= reached - 0.1 && rising < 0.9, `from ${reached} to ${rising}`);
  near(await game.timeUntil(async () => (await alpha()) === 1), 0.3);
  near(await game.timeUntil(async () => (await alpha()) < 1), 1.5);
});

test("a double taken with the box ticked asks no more, and the next double goes at once", async (t) => {
  const game = await start(t);
  await deal(game, "double");
  await game.untilTappable("Double");
  await game.tapThrough("Double", "DontAskAgain", "ActionPopup/Yes");
  await game.step(0.3);
  assert.deepEqual(sent(game).slice(-1), ["DOUBLE"]);
  await game.rest();
  await deal(game, "double");
  await game.untilTappable("Double");
  await game.tap("Double");
  await game.step(0.3);
  assert.deepEqual([sent(game).slice(-1), await game.visible("ActionPopup")], [["DOUBLE"], false]);
  assert.equal(sent(game).filter((type) => type === "DOUBLE").length, 2);
  await game.rest();
});
