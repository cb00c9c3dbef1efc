import {
  heardNow,
  checkExitLog,
  checkTurnTimes,
  checkTurboStops,
  clipsOf,
  checkLevelSliders,
  checkLostInPick,
  checkSilentSkip,
  checkWinSoundOnReturn,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  tapBesideGamble,
  timeToHide,
  checkSwellingGambleClear,
  checkGambleTableOverFrame,
  checkLaterInitEchoedOnceLess,
  checkLandings,
  checkSilentServer,
  checkSpinLoopEnd,
  checkBigWinDimsBehind,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import {
  checkAutoSpinPacing,
  checkTierEdges,
  laterInitLightsItsCells,
  debitAfterLaterInit,
} from "../../../kit/line_slot/scenarios.mjs";
import { hostFocusWatch } from "../../../kit/session/scenarios.mjs";

const start = (t, balance = 1000) => launch(t, "SL_JOVU", { before: (server) => (server.balance = balance) });
const sent = (game, type) => sentTexts(game).filter((text) => text.includes(`"${type}"`));
const gift = (index) => `GiftBonus/BonusGame/Hall/Gift${index}`;
const card = (index) => `GambleGame/Table/Cards/Player/Card${index}`;
const answerNext = (game, type, payload) =>
  game.server.fault(type, { edit: (answer) => (answer.payload = payload), times: 1 });

test("the opening screen animates its fixed symbols; the first bets show three decimals until they change", async (t) => {
  const game = await start(t, 10);
  const opening = [
    [6, 5, 7, 6, 8],
    [12, 12, 12, 12, 5],
    [6, 5, 6, 5, 8],
  ];
  for (const [row, ids] of opening.entries()) {
    for (const [reel, id] of ids.entries()) {
      const cell = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
      assert.equal(cell.sprite.replace(/^win\//, "symbol/").split("#")[0], `symbol/${id}`);
    }
  }
  assert.deepEqual(
    [await game.text("LineBet/Value"), await game.text("TotalBet/Value"), await game.text("Win/Value")],
    ["0.100", "2.000", "0.00"],
  );
  assert.equal(await game.text("Balance/Value"), "10.000");
  await game.tapThrough("BetPlus", "BetMinus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2"]);
});

test("a second init refreshes the paytable alone: the first bets keep their three decimals", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => (init.uiData.paylines.symbols[0].multiplier = [90, 30, 9]));
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.100", "2.000"]);
  assert.equal(game.entered.length, 1);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("PaytablePopup/Pays0/Text"), "5x - 90x\n4x - 30x\n3x - 9x");
});

test("a spin that the balance refuses still clears the win, and asks nothing", async (t) => {
  const game = await start(t, 1.99);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  // The spin button sounds as it is pressed; the reels' loop would only start with a spin that goes ahead.
  const clips = await clipsOf(game, async () => {
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup");
  });
  assert.ok(clips.includes("spin") && !clips.includes("spin-loop"), clips.join());
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(sent(game, "SPIN").length, 0);
});

test("gifts pay until one is empty; the bonus ends once, 1.2 s after the empty answer", async (t) => {
  const game = await start(t);
  await spin(game, "gifts, then nothing");
  await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
  assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "0");

  // The gift circles its place until the answer comes, and then stands exactly there.
  const rest = (await game.node(`${gift(1)}/Closed`)).position;
  game.server.fault("BONUS", {
    delay: 1000,
    edit: (answer) => (answer.payload = { payout: 3, winAmount: 1.5 }),
    times: 1,
  });
  await game.tap(`${gift(1)}/Pick`);
  assert.equal(await game.tappable(`${gift(3)}/Pick`), false);
  await game.step(0.5);
  const shaken = (await game.node(`${gift(1)}/Closed`)).position;
  near(Math.hypot(shaken.x - rest.x, shaken.y - rest.y), 5, 0.5);
  await game.untilVisible(`${gift(1)}/Opened`);
  assert.deepEqual((await game.node(`${gift(1)}/Closed`)).position, rest);
  await game.step(0.8);
  assert.equal(await game.text(`${gift(1)}/Text`), "+1.500");
  assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "1.500");
  await game.until(() => game.tappable(`${gift(3)}/Pick`));

  answerNext(game, "BONUS", { payout: 5, winAmount: 2.25 });
  await game.tap(`${gift(3)}/Pick`);
  await game.untilVisible(`${gift(3)}/Opened`);
  await game.step(0.8);
  assert.equal(await game.text(`${gift(3)}/Text`), "+2.250");
  assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "3.750");
  await game.screenshot(t.shot("jovu-gifts.png"));

  answerNext(game, "BONUS", { payout: 0, winAmount: 6.5 });
  await game.tap(`${gift(0)}/Pick`);
  await game.untilVisible(`${gift(0)}/Opened`);
  await game.step(0.7);
  assert.equal(await game.text(`${gift(0)}/Text`), "No Bonus");
  near(await timeToHide(game, "GiftBonus/BonusGame"), 1.2 - 0.7, 0.1);
  // The win shows what the last answer names, and stays so: the end runs once.
  assert.equal(await game.text("Win/Value"), "6.500");
  await game.step(1.5);
  assert.equal(await game.text("Win/Value"), "6.500");
  await game.rest();
  assert.equal(sent(game, "BONUS").length, 3);
  assert.ok(sent(game, "BONUS")[0].includes('"Event":"tap","lastWinning":0,"index":1'));
  await game.checkBalance();
});

test("after the gifts a spin win of twelve total bets opens the big win in three decimals", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 24), times: 1 });
  await spin(game, "empty gift");
  await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible("WinPopup"), false);
  await game.tap(`${gift(2)}/Pick`);
  await game.untilVisible("WinPopup", { within: 5, every: 1 / 60 });
  // The gifts close under it, and the backdrop that dims the game stays with the big win.
  for (const wait of [0, 0.5]) {
    await game.step(wait);
    const { color } = await game.node("WinPopup/Skip");
    assert.ok((await game.visible("WinPopup/Skip")) && parseInt(color.slice(7, 9), 16) > 80, `${wait} s: ${color}`);
  }
  await game.step(0.7);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "24.000");
  await game.rest();
  await game.checkBalance();
});

test("popups start at ten total bets, and a win never pulses", async (t) => {
  const game = await start(t);
  await spin(game, "just under big win");
  await game.step(4);
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal((await game.node("Win/Value")).scale.x, 1);
  await game.rest();
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  near(await timeToHide(game, "WinPopup"), 3.5, 0.15);
  await game.rest();
  await game.checkBalance();
});

test("holding the spin button 2 s starts auto spin; 1.9 s does not", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.hold("Spin", 1.9);
  await game.rest();
  assert.equal(await game.visible("AutoSpinStop"), false);
  game.server.force("loss");
  await game.hold("Spin", 2.1);
  await game.until(() => game.visible("AutoSpinStop"));
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a picked card shakes until the draw; the slot's buttons stay live, and a spin leaves the gamble", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  // They show live at once, and take taps once the round's answer has come.
  assert.equal((await game.node("Spin")).interactable, true);
  assert.equal((await game.node("BetPlus")).interactable, true);
  await game.until(() => game.tappable(`${card(0)}/Pick`));
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(await game.tappable("BetPlus"), true);
  await game.screenshot(t.shot("jovu-gamble.png"));

  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap(`${card(2)}/Pick`);
  const tilts = [];
  for (let step = 0; step < 10; step++) {
    await game.step(0.05);
    tilts.push((await game.node(`${card(2)}/Card`)).rotation);
  }
  assert.ok(
    tilts.some((degrees) => Math.abs(degrees) > 0.5),
    `the card stood still: ${tilts}`,
  );
  assert.ok(
    tilts.every((degrees) => Math.abs(degrees) <= 5),
    `the card tilted past 5 degrees: ${tilts}`,
  );
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.equal((await game.node(`${card(2)}/Card`)).rotation, 0);
  const outcome = await game.text("GambleGame/Table/Outcome");
  assert.match(outcome, /^YOU WIN\n/);
  assert.equal(await game.text("Win/Value"), Number(outcome.split("\n")[1]).toFixed(3));
  await game.screenshot(t.shot("jovu-gamble-won.png"));

  await spin(game, "loss");
  assert.equal(await game.visible("GambleGame"), false);
  await game.rest();
  assert.equal(sent(game, "GAMBLE").length, 2);
  await game.checkBalance();
});

test("a lost draw writes the win as 0.000, and it stays so", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  assert.notEqual(await game.text("Win/Value"), "0.000");
  await game.tap("Gamble");
  await game.untilTappable(`${card(0)}/Pick`);
  await game.tap(`${card(1)}/Pick`);
  await game.step(2);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
});

test("beside the open gamble a bet change keeps the bet that the gamble's requests name, and no tap starts a round before the table's answer", async (t) => {
  const game = await start(t);
  const buttons = ["Spin", "AutoSpin", "BetPlus", "MaxBet"];
  const tapEach = async (phase) => {
    await tapBesideGamble(game, buttons, phase);
    assert.deepEqual([sent(game, "SPIN").length, await game.text("LineBet/Value")], [1, "0.100"], phase);
  };
  await spin(game, "gamble won");
  await game.rest();
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap("Gamble");
  await tapEach("the round is asked for");
  await game.untilTappable(`${card(0)}/Pick`);
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap(`${card(1)}/Pick`);
  await tapEach("the draw is awaited");
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.match(await game.text("GambleGame/Table/Outcome"), /^YOU WIN\n1$/);

  // Between the answers the bet takes its taps, and the next draw still names the spin's bet.
  await game.tap("GambleGame/Table/GambleEnd/Double");
  await game.untilTappable(`${card(0)}/Pick`);
  await game.tap("BetPlus");
  assert.equal(await game.text("LineBet/Value"), "0.2");
  await game.tap(`${card(2)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.untilHidden("GambleGame");
  assert.deepEqual(
    sent(game, "GAMBLE").map((text) => JSON.parse(text).payload),
    ["init", "draw", "draw", "collect"].map((Event) => ({ betIndex: 0, Event, lastWinning: 0, index: 0 })),
  );
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  await game.rest();
  await game.checkBalance();
});

test("the paytable shows multipliers over six pages; its close button turns it back to the first, its back button keeps the page", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("PaytablePopup/Pays0/Text"), "5x - 40x\n4x - 12x\n3x - 4x");
  assert.equal(await game.tappable("PaytablePopup/Previous"), false);
  await game.tap("PaytablePopup/PageButtons/Page4");
  assert.equal(await game.visible("PaytablePopup/Page3"), true);
  assert.equal(await game.visible("PaytablePopup/Page0"), false);
  await game.tap("PaytablePopup/PageButtons/Page6");
  assert.equal(await game.tappable("PaytablePopup/Next"), false);
  await game.screenshot(t.shot("jovu-paytable.png"));
  await game.tap("PaytablePopup/Close");
  await game.tap("Menu/Paytable");
  assert.equal(await game.visible("PaytablePopup/Page0"), true);

  // The second close keeps the page for the next opening.
  await game.tap("PaytablePopup/PageButtons/Page4");
  await game.tap("PaytablePopup/Back");
  assert.equal(await game.visible("PaytablePopup"), false);
  await game.tap("Menu/Paytable");
  assert.equal(await game.visible("PaytablePopup/Page3"), true);
});

test("a pay line left out starts the text with the next one's break, and the specials are found in any case", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols[0].multiplier = [0, 20, 5];
    symbols[1].multiplier = [0, 0, 0];
    symbols[12].name = "Wild";
    symbols[11].name = "bonus";
  };
  const game = await launch(t, "SL_JOVU", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const pays = ["\n4x - 20x\n3x - 5x", "", "5x - 60x\n4x - 20x\n3x - 6x"];
  for (const [id, text] of pays.entries()) assert.equal(await game.text(`PaytablePopup/Pays${id}/Text`), text);
  await game.tap("PaytablePopup/PageButtons/Page3");
  const specials = {
    WILD: "The reindeer stands in for every symbol but the gift.",
    BONUS: "3 or more gifts anywhere open the gift pick.",
  };
  for (const [name, text] of Object.entries(specials)) assert.equal(await game.text(`About${name}/Text`), text);
});

test("auto spin waits for the gift pick and goes on after it", async (t) => {
  const game = await start(t);
  game.server.force("gifts, then nothing");
  await game.tap("AutoSpin");
  await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  const spins = sent(game, "SPIN").length;
  await game.step(3);
  assert.equal(sent(game, "SPIN").length, spins);
  for (let index = 0; (await game.visible("GiftBonus/BonusGame")) && index < 5; index++) {
    await game.until(
      async () => (await game.tappable(`${gift(index)}/Pick`)) || !(await game.visible("GiftBonus/BonusGame")),
    );
    if (await game.visible("GiftBonus/BonusGame")) await game.tap(`${gift(index)}/Pick`);
    await game.step(1);
  }
  await game.until(() => sent(game, "SPIN").length > spins, { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("another device's login warns, and its button leaves the game", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("music, sound and button clicks follow their own sliders, and a slider at nothing silences its group", async (t) => {
  await checkLevelSliders(await start(t), { levels: [0.5, 1], liftsMute: true });
});

test("the gift pick covers the slot's exit with one of its own, which asks to leave", async (t) => {
  const game = await start(t);
  await spin(game, "gifts, then nothing");
  await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
  assert.equal(await game.tappable("Game/GameExit_Button"), false);
  await game.screenshot(t.shot("jovu-gifts-exit.png"));
  await game.tap("GiftBonus/BonusGame/GameExitBonus_Button");
  await game.untilVisible("QuitPopup");
  await game.screenshot(t.shot("jovu-gifts-quit.png"));
  await game.tap("QuitPopup/No");
  assert.equal(await game.visible("GiftBonus/BonusGame"), true);
  assert.equal(await game.tappable(`${gift(0)}/Pick`), true);
  await game.tap("GiftBonus/BonusGame/GameExitBonus_Button");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("the big win's hide button closes it at once, without a sound or a log line", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 30, wins: [] }), times: 1 });
  await spin(game, "loss");
  await checkSilentSkip(game);
  assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a skip logs nothing");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "30.000");
});

test("the hand-off, the link and the exit are logged step by step; a namespace of blanks is used as it stands", async (t) => {
  const logged = (game) => game.log.map(({ text }) => text);
  const game = await start(t);
  assert.ok(
    logged(game).some((text) =>
      /^\[SocketIOManager\] ReceiveAuthToken called - URL: \S+, NameSpace: playground$/.test(text),
    ),
  );
  await checkExitLog(game, {
    logged: [
      "Setup socket manager",
      "nameSpace: playground",
      "Closing Socket",
      "Waiting for socket to close",
      "Socket Closed",
    ],
  });

  const blanks = await launch(t, "SL_JOVU", { nameSpace: "  " });
  assert.equal(blanks.server.received("connect /  ").length, 1);
  assert.ok(logged(blanks).includes("nameSpace:   "));
});

test("each message is logged as it comes and again as it is read; the first init once more before it builds the game", async (t) => {
  const game = await start(t);
  const logged = (from = 0) => game.log.slice(from).map(({ text }) => text);
  const linesOf = (id, from) => {
    const raw = logged(from).find((text) => text.startsWith(`{"id":"${id}"`));
    assert.ok(raw, `no ${id} logged`);
    return logged(from)
      .filter((text) => text.endsWith(raw))
      .map((text) => (text === raw ? "{text}" : text.replace(raw, "{text}")));
  };
  await game.step(0.2);
  assert.deepEqual(linesOf("initData"), ["Received some_event with data: {text}", "{text}", "{text}"]);
  const from = game.log.length;
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(linesOf("ResultData", from), ["{text}", "{text}"]);
  // A later init only refreshes the paytable, and is not written the third time.
  await checkLaterInitEchoedOnceLess(game);
});

test("a message of an id the game does not know still brings the balance that the landing spin then shows", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.until(() => game.log.some(({ text }) => text.startsWith('{"id":"ResultData"')), { within: 3 });
  assert.ok(await game.visible("Stop"), "the reels still turn");
  game.server.push("result", JSON.stringify({ id: "Promo", player: { balance: 555 } }));
  await game.rest();
  assert.equal(await game.text("Balance/Value"), "555.000");
});

test("the server's ExitUser closes the link, and the disconnect that follows is logged and opens its popup", async (t) => {
  const game = await start(t);
  const logged = () => game.log.map(({ text }) => text);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const after = logged().slice(logged().lastIndexOf("Dispose my Socket"));
  assert.deepEqual(
    after.filter((text) => text === "Dispose my Socket" || text === "⚠️ Disconnected from server."),
    ["Dispose my Socket", "⚠️ Disconnected from server."],
  );
  assert.ok(await game.isInGame());
});

test("a return to the game, from another window or a pause, silences the win sound once the lines have shown", async (t) => {
  await checkWinSoundOnReturn(await start(t), { resumes: true });
});

test("the nesting dolls and the teddy bear stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_JOVU"), { selector: "Scenery" });
});

test("a link lost while a gift's answer is out shows the balance with the gifts already paid behind its popup", async (t) => {
  const game = await start(t, 100);
  await spin(game, "gifts, then nothing");
  await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
  await checkLostInPick(game, async (index, { opens }) => {
    await game.until(() => game.tappable(`${gift(index)}/Pick`), { within: 3 });
    await game.tap(`${gift(index)}/Pick`);
    if (opens) await game.untilVisible(`${gift(index)}/Opened`);
  });
});

test("the offered gamble swells clear of the line buttons and the bar in every window on its side", async (t) => {
  await checkSwellingGambleClear(await launch(t, "SL_JOVU"));
});

test("the gamble's table hides the whole reel frame", async (t) => {
  await checkGambleTableOverFrame(await launch(t, "SL_JOVU"));
});

test("a second gift pick starts with every gift closed, no prize shown and the total at 0", async (t) => {
  const game = await start(t);
  for (const run of [1, 2]) {
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "0", `run ${run}`);
    for (const index of [0, 1, 2]) {
      assert.equal(await game.visible(`${gift(index)}/Opened`), false, `run ${run}: gift ${index} opened`);
      assert.equal(await game.visible(`${gift(index)}/Text`), false, `run ${run}: gift ${index} shows a prize`);
      assert.equal(await game.tappable(`${gift(index)}/Pick`), true, `run ${run}: gift ${index}`);
    }
    answerNext(game, "BONUS", { payout: 3, winAmount: 1.5 });
    await game.tap(`${gift(1)}/Pick`);
    await game.untilVisible(`${gift(1)}/Opened`);
    await game.step(1);
    answerNext(game, "BONUS", { payout: 0, winAmount: 1.5 });
    await game.until(() => game.tappable(`${gift(0)}/Pick`));
    await game.tap(`${gift(0)}/Pick`);
    await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
    await game.rest();
  }
});

test("with turbo the first reel stops 0.1 s after the result and the others one frame apart", async (t) => {
  const game = await start(t);
  await checkTurboStops(game, { first: 0.1 });
  await game.rest();
  await game.checkBalance();
});

test("a big win hidden after 1 s leaves no timed close behind: the next one stays its own 3.5 s", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1);
  await game.tap("WinPopup/Skip");
  game.server.force("big win");
  await game.until(() => game.tappable("Spin"), { within: 2 });
  await game.tap("Spin");
  // The next popup opens before the first one's close was due, 2.5 s after the hide.
  const opened = await game.timeUntil(() => game.visible("WinPopup"), { within: 10 });
  assert.ok(opened < 2.3, `the next popup opened ${opened} s after the hide`);
  near(await timeToHide(game, "WinPopup"), 3.5, 0.15);
  await game.rest();
  await game.checkBalance();
});

test("while a gift's answer is out the others take no tap, and they take one again 0.2 s after a prize comes", async (t) => {
  const game = await start(t);
  await spin(game, "gifts, then nothing");
  await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", {
    delay: 500,
    edit: (answer) => (answer.payload = { payout: 3, winAmount: 1.5 }),
    times: 1,
  });
  await game.tap(`${gift(1)}/Pick`);
  await game.step(0.3);
  assert.equal(await game.tappable(`${gift(2)}/Pick`), false);
  near(await game.timeUntil(() => game.tappable(`${gift(2)}/Pick`)), 0.2 + 0.2, 0.08);
  answerNext(game, "BONUS", { payout: 0, winAmount: 1.5 });
  await game.tap(`${gift(2)}/Pick`);
  await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
  await game.rest();
});

describe("the toy shop at the edges of its rules", () => {
  test("exactly ten, fifteen and twenty total bets open the big, huge and mega wins, just under ten none", async (t) => {
    await checkTierEdges(await start(t), {
      under: 19.98,
      tiers: [
        [20, "big"],
        [30, "huge"],
        [40, "mega"],
      ],
      closesWithin: 5,
    });
  });

  test("the balance counts the stake down in three decimals while the reels turn", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.9);
    const counting = await game.text("Balance/Value");
    assert.match(counting, /^99\d\.\d{3}$/);
    assert.ok(Number(counting) > 998 && Number(counting) < 1000, counting);
    await game.step(0.6);
    assert.equal(await game.text("Balance/Value"), "998.000");
    await game.rest();
    await game.checkBalance();
  });

  test("the win and the balance are written as the reels stop, before the big win opens over them", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
    assert.match(await game.text("Win/Value"), /^\d+\.\d{3}$/);
    assert.ok(Number(await game.text("Win/Value")) >= 20, await game.text("Win/Value"));
    await game.rest();
    await game.checkBalance();
  });

  test("in auto spin the next round asks 0.7 s after a gift pick on a spin that won nothing: 0.2 s and the reels' start", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }),
      times: 1,
    });
    game.server.force("empty gift");
    await game.tap("AutoSpin");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    game.server.force("loss");
    await game.tap(`${gift(2)}/Pick`);
    const spins = sent(game, "SPIN").length;
    await game.untilHidden("GiftBonus/BonusGame", { within: 5, every: 1 / 60 });
    near(await game.timeUntil(() => sent(game, "SPIN").length > spins, { within: 5, every: 1 / 60 }), 0.7, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("max bet takes the last bet and writes it and its total as plain numbers", async (t) => {
    const game = await start(t);
    await game.tap("MaxBet");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["2.5", "50"]);
    await game.play("loss");
    // Every member of the payload goes out, in its order, the unused ones as 0 and an empty text.
    assert.equal(
      sent(game, "SPIN").at(-1),
      '{"type":"SPIN","payload":{"betIndex":4,"Event":"","lastWinning":0,"index":0}}',
    );
  });

  test("a first gift that is empty keeps the total at 0 and ends in 1.2 s; a spin win of 3 total bets opens no popup", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 6), times: 1 });
    await spin(game, "empty gift");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 0, winAmount: 0 });
    await game.tap(`${gift(2)}/Pick`);
    await game.untilVisible(`${gift(2)}/Opened`, { every: 1 / 60 });
    await game.step(0.5);
    assert.equal(await game.text(`${gift(2)}/Text`), "No Bonus");
    assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "0");
    near(await timeToHide(game, "GiftBonus/BonusGame"), 0.7, 0.1);
    await game.step(0.2);
    assert.deepEqual([await game.visible("WinPopup"), await game.text("Win/Value")], [false, "0.000"]);
    await game.rest();
    await game.checkBalance();
  });

  test("gifts worth fifty total bets after a spin that won nothing open no big win: the spin's own win is judged", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0), times: 1 });
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 100, winAmount: 100 });
    await game.tap(`${gift(1)}/Pick`);
    await game.untilVisible(`${gift(1)}/Opened`);
    answerNext(game, "BONUS", { payout: 0, winAmount: 100 });
    await game.until(() => game.tappable(`${gift(2)}/Pick`));
    await game.tap(`${gift(2)}/Pick`);
    await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
    let opened = false;
    for (let step = 0; step < 40; step++) {
      await game.step(0.1);
      opened ||= await game.visible("WinPopup");
    }
    assert.deepEqual([opened, await game.text("Win/Value")], [false, "100.000"]);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the gifts' prizes, the big win, the pages and a turn of the window, at their timings", () => {
  const clips = async (game) => (await game.playing()).map(({ clip }) => clip);

  test("a prize rises from under its gift 0.2 s after a fanfare and grows into place in 0.5 s; an empty gift sounds its loss; the bonus music plays only over the gifts", async (t) => {
    const game = await start(t);
    assert.ok((await clips(game)).includes("music"));
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    assert.deepEqual(
      [(await clips(game)).includes("bonus-music"), (await clips(game)).includes("music")],
      [true, false],
    );
    answerNext(game, "BONUS", { payout: 3, winAmount: 1.5 });
    const heard = await clipsOf(game, async () => {
      await game.tap(`${gift(1)}/Pick`);
      await game.untilVisible(`${gift(1)}/Opened`, { every: 1 / 60 });
    });
    assert.ok(heard.includes("fanfare"), heard.join());
    const text = () => game.node(`${gift(1)}/Text`);
    const low = (await text()).position.y;
    await game.step(0.15);
    assert.equal((await text()).scale.x, 0, "grown before 0.2 s");
    await game.step(0.3);
    const growing = await text();
    assert.ok(growing.scale.x > 0 && growing.scale.x < 1, `a scale of ${growing.scale.x} half way`);
    await game.step(0.3);
    const risen = await text();
    assert.equal(risen.scale.x, 1);
    near(risen.position.y - low, 342, 0.5);

    answerNext(game, "BONUS", { payout: 0, winAmount: 1.5 });
    await game.until(() => game.tappable(`${gift(3)}/Pick`));
    const lost = await clipsOf(game, async () => {
      await game.tap(`${gift(3)}/Pick`);
      await game.untilVisible(`${gift(3)}/Opened`, { every: 1 / 60 });
    });
    assert.ok(lost.includes("lose") && !lost.includes("fanfare"), lost.join());
    await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
    assert.deepEqual(
      [(await clips(game)).includes("bonus-music"), (await clips(game)).includes("music")],
      [false, true],
    );
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin waits 2 s after a winning round and 0.2 s after a losing one", async (t) => {
    await checkAutoSpinPacing(await start(t), { winOutlastsLoss: 2 - 0.2 });
  });

  test("the big win opens without a click and counts to its amount in 1 s", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 25), times: 1 });
    const opening = await clipsOf(game, async () => {
      await spin(game, "big win");
      await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    });
    assert.ok(!opening.slice(opening.lastIndexOf("spin-loop") + 1).includes("click"), opening.join());
    const amount = async () => Number(await game.text("WinPopup/Card/Plate/Amount"));
    await game.step(0.5);
    const half = await amount();
    assert.ok(half > 0 && half < 25, `${half} half way`);
    await game.step(0.45);
    assert.ok((await amount()) < 25, "counted up before 1 s");
    await game.step(0.1);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "25.000");
    await game.rest();
    await game.checkBalance();
  });

  test("the paytable's page buttons turn it in silence, and its arrows click", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/PageButtons/Page3"), { frames: 2 }), []);
    assert.equal(await game.visible("PaytablePopup/Page2"), true);
    assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Next"), { frames: 2 }), ["click"]);
    assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Previous"), { frames: 2 }), ["click"]);
  });

  test("a new size turns the toy shop 1 s later over 0.5 s; a second size within that second starts the wait again", async (t) => {
    const game = await start(t);
    await checkTurnTimes(game, { wait: 1, seconds: 0.5 });
    const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.6);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.95);
    assert.equal(await rotation(), 0, "turned before the second size's wait");
    await game.step(0.6);
    near(await rotation(), 90, 0.5);
  });
});

describe("the toy shop's gamble and gifts at a bet and a prize off the usual", () => {
  test("the gamble's requests name the spin's bet index, and its collect writes the win in three decimals", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetPlus", "BetPlus");
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilTappable(`${card(0)}/Pick`);
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.tap("GambleGame/Table/GambleEnd/Collect");
    await game.untilHidden("GambleGame");
    assert.deepEqual(
      sent(game, "GAMBLE").map((text) => JSON.parse(text).payload),
      ["init", "draw", "collect"].map((Event) => ({ betIndex: 0, Event, lastWinning: 2, index: 0 })),
    );
    assert.match(await game.text("Win/Value"), /^\d+\.\d{3}$/);
    await game.until(async () => (await game.shownBalance()) === game.server.balance);
    assert.match(await game.text("Balance/Value"), /^\d+\.\d{3}$/);
    await game.rest();
    await game.checkBalance();
  });

  test("a gift that pays nothing but is not empty shows +0.000 and lets the pick go on; a winning spin offers the gamble after the gifts", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 4), times: 1 });
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 3, winAmount: 0 });
    await game.tap(`${gift(1)}/Pick`);
    await game.untilVisible(`${gift(1)}/Opened`);
    await game.step(1);
    assert.equal(await game.text(`${gift(1)}/Text`), "+0.000");
    assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "0.000");
    assert.equal(await game.visible("GiftBonus/BonusGame"), true);
    answerNext(game, "BONUS", { payout: 0, winAmount: 0 });
    await game.until(() => game.tappable(`${gift(2)}/Pick`));
    await game.tap(`${gift(2)}/Pick`);
    await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
    await game.until(() => game.tappable("Gamble"), { within: 2 });
    await game.rest();
    await game.checkBalance();
  });

  test("a gift's pick names the chosen bet, and a large prize is written in three decimals, never grouped", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetPlus", "BetPlus");
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 3, winAmount: 12345.5 });
    await game.until(() => game.tappable(`${gift(1)}/Pick`));
    await game.tap(`${gift(1)}/Pick`);
    await game.untilVisible(`${gift(1)}/Opened`);
    await game.step(0.8);
    assert.equal(JSON.parse(sent(game, "BONUS")[0]).payload.betIndex, 2);
    assert.equal(await game.text(`${gift(1)}/Text`), "+12345.500");
    assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "12345.500");
  });
});

test("a minute away by the window's own focus or a pause keeps the link; only the host's word starts the watch", async (t) => {
  const game = await start(t);
  for (const away of [(hidden) => game.minimize(hidden), (hidden) => game.focus(!hidden)]) {
    await away(true);
    await game.step(61);
    await away(false);
    await game.step(0.5);
    assert.equal(await game.visible("DisconnectPopup"), false);
  }
  await hostFocusWatch(game);
});

describe("the gift pick while it resolves and as it ends", () => {
  test("a waiting gift circles its place at fifty turns of its angle a second, and the slot's spin takes no tap over the gifts", async (t) => {
    const game = await start(t);
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    assert.equal(await game.tappable("Spin"), false);
    const rest = (await game.node(`${gift(2)}/Closed`)).position;
    game.server.fault("BONUS", {
      delay: 1000,
      edit: (answer) => (answer.payload = { payout: 3, winAmount: 1 }),
      times: 1,
    });
    await game.tap(`${gift(2)}/Pick`);
    await game.step(0.2);
    const angle = async () => {
      const { x, y } = (await game.node(`${gift(2)}/Closed`)).position;
      return Math.atan2(x - rest.x, y - rest.y);
    };
    const first = await angle();
    await game.step(0.1);
    const turned = (((await angle()) - first) % (2 * Math.PI)) + 2 * Math.PI;
    near(turned % (2 * Math.PI), (50 * 0.1) % (2 * Math.PI), 0.2);
    await game.untilVisible(`${gift(2)}/Opened`);
    answerNext(game, "BONUS", { payout: 0, winAmount: 4 });
    await game.until(() => game.tappable(`${gift(0)}/Pick`));
    await game.tap(`${gift(0)}/Pick`);
    await game.untilVisible(`${gift(0)}/Opened`);
    await game.rest();
  });

  test("after an empty gift the others take no tap, its win adds nothing to the total, and the balance comes back in three decimals", async (t) => {
    const game = await start(t);
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 3, winAmount: 1.25 });
    await game.tap(`${gift(4)}/Pick`);
    await game.untilVisible(`${gift(4)}/Opened`);
    answerNext(game, "BONUS", { payout: 0, winAmount: 9 });
    await game.until(() => game.tappable(`${gift(1)}/Pick`));
    await game.tap(`${gift(1)}/Pick`);
    await game.untilVisible(`${gift(1)}/Opened`);
    await game.step(0.5);
    for (const index of [0, 2, 3]) assert.equal(await game.tappable(`${gift(index)}/Pick`), false, `gift ${index}`);
    assert.equal(await game.text("GiftBonus/BonusGame/Hall/Total/Amount"), "1.250");
    await game.untilHidden("GiftBonus/BonusGame", { within: 3 });
    assert.match(await game.balanceText(), /^\d+\.\d{3}$/);
    assert.equal(await game.text("Win/Value"), "9.000");
    await game.rest();
    await game.checkBalance();
  });
});

describe("the toy shop's moving symbols", () => {
  const idOf = async (game, row, reel) => {
    // A moving symbol takes a pose between its frames.
    const { sprite, pose } = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
    return [pose !== undefined, Number(sprite.match(/^symbol\/(\d+)/)[1])];
  };

  test("a symbol keeps its own speed: each frame stands for its frames over 120 of a second", async (t) => {
    const game = await start(t);
    // A ball of 16 frames and a reindeer of 30, on the opening screen.
    for (const [row, reel, frames] of [
      [0, 0, 16],
      [1, 0, 30],
    ]) {
      const frame = async () => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame;
      const from = await frame();
      await game.until(async () => (await frame()) !== from, { every: 1 / 240 });
      const first = await frame();
      const steps = 4;
      const took = await game.timeUntil(async () => (await frame()) === (first + steps) % frames, { every: 1 / 240 });
      near(took / steps, frames / 120, 0.006);
    }
  });

  test("beside a triggered gift pick only the gifts move; a star and a reindeer stay still", async (t) => {
    const game = await start(t);
    const cells = { gift: [0, 0, "11"], star: [1, 1, "10"], wild: [2, 2, "12"] };
    game.server.fault("SPIN", {
      edit: (answer) => {
        for (const [row, reel, id] of Object.values(cells)) answer.matrix[row][reel] = id;
        answer.payload = { ...answer.payload, winAmount: 0, wins: [] };
        answer.bonus = { ...answer.bonus, istriggered: true };
      },
      times: 1,
    });
    await spin(game, "empty gift");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    await game.step(0.6);
    assert.deepEqual(await Promise.all(Object.values(cells).map(([row, reel]) => idOf(game, row, reel))), [
      [true, 11],
      [false, 10],
      [false, 12],
    ]);
    await game.tap(`${gift(0)}/Pick`);
    await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
    await game.rest();
  });
});

describe("the toy shop's gamble table as it loads and after a lost draw", () => {
  const loading = "GambleGame/Table/Cards/Loading";

  test("the bar waits full for the round's answer, then drains and rests 1 s before the cards take taps", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    game.server.fault("GAMBLE", { delay: 1500, times: 1 });
    await game.tap("Gamble");
    const opened = game.time;
    await game.step(1.2);
    assert.equal((await game.node(`${loading}/Bar/Fill`)).fill, 1, "the bar stays full until the answer");
    assert.equal((await game.node(`${card(1)}/Pick`)).interactable, false);
    await game.until(async () => !(await game.visible(loading)), { within: 5, every: 0 });
    near(game.time - opened, 1.5 + 0.9 + 1, 0.15);
    assert.equal(await game.tappable(`${card(1)}/Pick`), true);
  });

  test("a lost draw closes the table 4 s after the reveal, and the slot then shows no win", async (t) => {
    const game = await start(t);
    await spin(game, "gamble lost");
    await game.rest();
    await game.tap("Gamble");
    await game.untilTappable(`${card(0)}/Pick`, { within: 5 });
    await game.tap(`${card(0)}/Pick`);
    await game.until(async () => (await game.text("GambleGame/Table/Outcome")).startsWith("YOU LOSE"), {
      within: 5,
      every: 0,
    });
    assert.equal(await game.text("GambleGame/Table/Outcome"), "YOU LOSE\n0");
    near(await game.timeUntil(async () => !(await game.visible("GambleGame")), { within: 8 }), 4, 0.15);
    assert.deepEqual([await game.text("Win/Value"), await game.tappable("Gamble")], ["0.000", false]);
    await game.rest();
    await game.checkBalance();
  });

  test("the sound's slider moved while away is heard at once, the music stays silent until the return brings it back", async (t) => {
    const game = await start(t);
    const music = (await heardNow(game)).music;
    await game.focus(false);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.drag("SoundSlider", { x: -20 });
    const from = game.sounds.length;
    await game.tap("SettingsPopup/Close");
    assert.ok(
      game.sounds.slice(from).some(({ clip, volume }) => clip === "click" && volume > 0),
      "the click is heard",
    );
    assert.equal((await heardNow(game)).music ?? 0, 0);
    await game.focus(true);
    assert.equal((await heardNow(game)).music, music);
  });

  test("the server's error, alert and sign-in elsewhere are logged with their texts", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "reels jammed");
    game.server.push("alert", "maintenance at noon");
    await game.step(0.2);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.tappable("Spin")], [false, true]);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup");
    const texts = game.log.slice(from).map(({ text }) => text);
    assert.ok(texts.includes("Received error with data: reels jammed"), texts.join("\n"));
    assert.ok(texts.includes("Received alert with data: maintenance at noon"), texts.join("\n"));
    assert.ok(
      texts.some((text) => text.startsWith("Received Device Error with data: ")),
      texts.join("\n"),
    );
  });

  test("over the gifts the music's slider holds the gift music, and the sound's the fanfare", async (t) => {
    const game = await start(t);
    const slideToNothing = async (slider) => {
      await game.tapThrough("MenuOpen", "Menu/Settings");
      await game.drag(slider, { x: -600 });
      await game.tapThrough("SettingsPopup/Close", "MenuClose");
    };
    await slideToNothing("MusicSlider");
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    assert.equal((await heardNow(game))["bonus-music"] ?? 0, 0, "the gift music at a music level of nothing");
    answerNext(game, "BONUS", { payout: 3, winAmount: 1.5 });
    const fanfare = async (index) => {
      const from = game.sounds.length;
      await game.tap(`${gift(index)}/Pick`);
      await game.untilVisible(`${gift(index)}/Opened`, { every: 1 / 60 });
      return game.sounds.slice(from).find(({ clip }) => clip === "fanfare");
    };
    assert.ok((await fanfare(1))?.volume > 0, "the fanfare with the sound on");
    await game.step(0.5);
    answerNext(game, "BONUS", { payout: 0, winAmount: 1.5 });
    await game.tap(`${gift(2)}/Pick`);
    await game.untilHidden("GiftBonus/BonusGame", { within: 5 });
    await game.rest();

    await slideToNothing("SoundSlider");
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    answerNext(game, "BONUS", { payout: 3, winAmount: 1.5 });
    assert.equal((await fanfare(0))?.volume ?? 0, 0, "the fanfare at a sound level of nothing");
  });

  test("the back key opens the quit popup, and closes it again while it shows, taking the backdrop with it", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup");
    assert.equal(await game.visible("Popups/Backdrop"), true);
    // The platform takes one back key at a time, a moment apart.
    await game.step(1);
    await game.back();
    await game.frames(2);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("Popups/Backdrop")], [false, false]);
    assert.ok(await game.isInGame());
    await game.play("loss");
    await game.checkBalance();
  });
});

describe("the toy shop's buttons at a short balance, and a gift spin's own win", () => {
  test("auto spin refused for the balance stops and gives the buttons back at once; max bet asks for nothing", async (t) => {
    const game = await start(t, 3);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10, every: 1 / 60 });
    assert.equal(sent(game, "SPIN").length, 1);
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), 0, 0.05);
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
    await game.tap("LowBalancePopup/Ok");
    await game.tap("MaxBet");
    assert.equal(await game.text("TotalBet/Value"), "50");
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("a spin that opens the gifts shows its own win before them, and offers no gamble in auto spin", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.6), times: 1 });
    await spin(game, "gifts, then nothing");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    assert.equal(await game.text("Win/Value"), "0.600");
    await game.rest({ within: 30 });

    game.server.force("one line");
    await game.tap("AutoSpin");
    await game.until(() => sent(game, "SPIN").length === 3, { within: 10 });
    assert.equal((await game.node("Gamble")).interactable, false);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });
});

test("doubling again clears the outcome to 0 and drains the bar at once, asking nothing: the cards take taps 1.9 s on", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
  await game.untilTappable(`${card(0)}/Pick`, { within: 5 });
  await game.tap(`${card(0)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  const asked = sent(game, "GAMBLE").length;
  await game.tap("GambleGame/Table/GambleEnd/Double");
  assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
  near(await game.timeUntil(() => game.tappable(`${card(0)}/Pick`), { within: 5, every: 0 }), 1.9, 0.1);
  assert.equal(sent(game, "GAMBLE").length, asked);
  await game.tap(`${card(0)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.until(async () => (await game.shownBalance()) === game.server.balance);
  await game.rest();
  await game.checkBalance();
});

test("details: free spins in an answer open no popup and ask for no free spin: the game has none", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.freeSpin = { count: 5, isFreeSpin: true }), times: 1 });
  await game.tap("Spin");
  let popup = false;
  for (let look = 0; look < 40; look++) {
    popup ||= await game.visible("FreeSpinPopup");
    await game.step(0.2);
  }
  await game.rest();
  assert.deepEqual([popup, game.server.requests.length], [false, 1]);
});

test("a tapped card takes every card's taps away until its draw is shown, so a second tap asks nothing", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => game.tappable(`${card(0)}/Pick`));
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  const asked = sent(game, "GAMBLE").length;
  await game.tap(`${card(2)}/Pick`);
  await game.step(0.5);
  const takers = await Promise.all([0, 1, 2].map((index) => game.tappable(`${card(index)}/Pick`)));
  assert.deepEqual(takers, [false, false, false]);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.equal(sent(game, "GAMBLE").length, asked + 1);
  await game.rest();
});

test("the paytable's close button opens it again on page 1, its back button on the page it was left on", async (t) => {
  const game = await start(t);
  const page = async () => {
    for (let number = 1; number <= 6; number++)
      if (!(await game.node(`PaytablePopup/PageButtons/Page${number}`)).interactable) return number;
  };
  const openPaytable = async () => {
    if (await game.tappable("MenuOpen")) await game.tap("MenuOpen");
    await game.untilTappable("Menu/Paytable", { within: 2 });
    await game.tap("Menu/Paytable");
    await game.untilVisible("PaytablePopup");
  };
  for (const [close, reopened] of [
    ["PaytablePopup/Close", 1],
    ["PaytablePopup/Back", 4],
  ]) {
    await openPaytable();
    await game.tap("PaytablePopup/PageButtons/Page4");
    assert.equal(await page(), 4);
    await game.tap(close);
    await game.untilHidden("PaytablePopup");
    await game.step(0.5);
    await openPaytable();
    assert.equal(await page(), reopened, close);
    await game.tap("PaytablePopup/Close");
    await game.untilHidden("PaytablePopup");
    await game.step(0.5);
  }
});

test("auto spin holds its next round while a big win is up, and goes on once the popup has closed", async (t) => {
  const game = await start(t);
  for (const outcome of ["big win", "loss", "loss"]) game.server.force(outcome);
  await game.hold("Spin", 2.1);
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(game.server.requests.length, 1);
  await game.untilHidden("WinPopup", { within: 10 });
  assert.equal(game.server.requests.length, 1, "nothing asked while the popup was up");
  await game.until(() => game.server.requests.length > 1, { within: 3 });
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("details: the reels wait their half second after the result in game time: a sleep of the machine does not cut it short", async (t) => {
  const game = await start(t);
  const isTurning = async () => (await game.node("Window/Reel0")).position.y > 500;
  const firstStop = async (sleep) => {
    const asked = game.server.requests.length;
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > asked, { every: 0 });
    await game.frames(2);
    if (sleep) await game.suspend(sleep);
    const left = await game.timeUntil(async () => !(await isTurning()), { within: 3 });
    await game.rest();
    return left;
  };
  const awake = await firstStop(0);
  const slept = await firstStop(3);
  // The game clock counts a sleep as one step of at most a third of a second.
  assert.ok(slept > awake - 1 / 3 - 0.03, `the first reel stopped ${awake} s on, or ${slept} s after a sleep`);
});

describe("the toy shop's link, balance, reels and way out", () => {
  test("unanswered pings show the reconnection popup at the third miss and the disconnection popup at the fifth", async (t) => {
    await checkSilentServer(await start(t));
  });

  test("a pong back takes the reconnection popup away two pings later, and the game plays on", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20 });
    lift();
    near(await timeToHide(game, "ReconnectPopup"), 4, 0.1);
    await game.step(12);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("loss");
    await game.checkBalance();
  });

  test("the reels begin to stop 0.5 s after the result, 0.2 s apart; the stop button stops them a frame apart", async (t) => {
    await checkLandings(await start(t), { firstAtRest: 1.0, apart: 0.2 });
  });

  test("the stop button shows in a manual spin until the reels begin to stop, and never in auto spin", async (t) => {
    const game = await start(t);
    const asked = game.server.requests.length;
    await spin(game, "loss");
    await game.step(0.2);
    assert.equal(await game.visible("Stop"), true);
    await game.until(() => game.server.requests.length > asked, { every: 0 });
    near(await timeToHide(game, "Stop"), 0.5, 0.05);
    await game.rest();
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.3);
    assert.equal(await game.visible("Stop"), false);
  });

  test("a balance under the total bet opens the low-balance popup at entry and when pushed; the total bet itself is enough", async (t) => {
    for (const [balance, short] of [
      [1.5, true],
      [2, false],
    ]) {
      const game = await start(t, balance);
      await game.step(0.5);
      assert.equal(await game.visible("LowBalancePopup"), short, `entered with ${balance}`);
    }
    const game = await start(t);
    for (const [balance, text, short] of [
      [2, "2.000", false],
      [1.5, "1.500", true],
    ]) {
      game.server.syncBalance(balance);
      await game.step(0.2);
      assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], [text, short]);
    }
  });

  test("the bet wraps round both ways in plain numbers, and a bet over the balance asks nothing", async (t) => {
    const game = await start(t, 3);
    await game.tap("BetMinus");
    await game.frames(2);
    assert.deepEqual(
      [await game.text("LineBet/Value"), await game.text("TotalBet/Value"), await game.visible("LowBalancePopup")],
      ["2.5", "50", false],
    );
    await game.tap("BetPlus");
    assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.1", "2"]);
  });

  test("a losing spin's loop stops as the reels land; a winning one sounds its win", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok((await heardNow(game))["spin-loop"] > 0);
    await game.rest();
    assert.equal((await heardNow(game))["spin-loop"] ?? 0, 0);
    const clips = await clipsOf(game, async () => {
      await spin(game, "one line");
      await game.rest();
    });
    assert.ok(clips.includes("win"), clips.join());
  });

  test("the exit's own close of the link is logged as the disconnect it is, opens no popup, and leaves 0.5 s on", async (t) => {
    const warned = (lines) => lines.filter(({ text }) => text === "⚠️ Disconnected from server.");
    const game = await start(t);
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    const from = game.log.findLastIndex(({ text }) => text === "Closing Socket");
    let popup = false;
    await game.until(
      async () => {
        if (!(await game.isInGame())) return true;
        popup ||= await game.visible("DisconnectPopup");
      },
      { every: 1 / 60, within: 5 },
    );
    const lines = game.log.slice(from);
    const at = (line) => lines.find(({ text }) => text === line)?.time;
    near(at("Socket Closed") - at("Waiting for socket to close"), 0.5, 0.02);
    const closed = lines.findIndex(({ text }) => text === "Socket Closed");
    assert.deepEqual(
      warned(lines.slice(0, closed)).map(({ level }) => level),
      ["warning"],
      lines.map(({ text }) => text).join("\n"),
    );
    assert.equal(popup, false);

    // A link that the server has closed already has no disconnect left to tell on the way out.
    const dropped = await start(t);
    dropped.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await dropped.untilVisible("DisconnectPopup", { within: 2 });
    const before = warned(dropped.log).length;
    await dropped.tap("DisconnectPopup/Ok");
    await dropped.untilLeft();
    assert.equal(warned(dropped.log).length, before);
  });

  test("once the exit has begun its blocker covers the quit popup, and the back key still closes it", async (t) => {
    const game = await start(t);
    await game.step(1);
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    await game.frames(1);
    assert.deepEqual([await game.visible("QuitPopup"), await game.tappable("QuitPopup/No")], [true, false]);
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false);
  });

  test("a size that is not two positive whole numbers turns nothing and is warned of", async (t) => {
    const game = await start(t);
    for (const text of ["1080", "0,1920", "1080,x", "1080,1920,3"]) {
      const from = game.log.length;
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(1.6);
      assert.equal((await game.node("OC/Stage")).rotation, 0, text);
      assert.deepEqual(
        game.log
          .slice(from)
          .filter(({ level }) => level === "warning")
          .map(({ text }) => text),
        ["[OrientationChange] Invalid format received in SwitchDisplay"],
        text,
      );
    }
  });

  test("a focus word of the host other than 1 silences the game, and 1 brings its sound back", async (t) => {
    const game = await start(t);
    const music = (await heardNow(game)).music;
    assert.ok(music > 0);
    await game.member("UIManager", "OnFocusChanged", "true");
    await game.step(0.2);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.2);
    assert.equal((await heardNow(game)).music, music);
  });

  test("a won draw shows its win as the number it is; the faces follow the values, the spares the cards' order", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.rest();
    await game.tap("Gamble");
    await game.untilTappable(`${card(0)}/Pick`);
    game.server.fault("GAMBLE", {
      edit: (answer) =>
        Object.assign(answer.payload, { winAmount: 12.5, playerWon: true, cards: { dealerCard: 13, playerCard: 1 } }),
      times: 1,
    });
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    await game.step(1.5);
    assert.equal(await game.text("GambleGame/Table/Outcome"), "YOU WIN\n12.5");
    const faces = [];
    for (let index = 0; index < 4; index++) faces.push((await game.node(`${card(index)}/Card`)).sprite.split("#")[0]);
    const face = (sprite) => sprite.replace(/^card\/([0-9JQKA]+)[CDHS]$/, "$1");
    assert.equal(face((await game.node("GambleGame/Table/Cards/Dealer/Card")).sprite.split("#")[0]), "K");
    assert.equal(face(faces[1]), "A");
    // The first card left gets the first spare, every later one the second.
    assert.equal(faces[2], faces[3]);
  });
});

describe("the toy shop's way out from every kind of lost or held link", () => {
  const warned = (lines) => lines.filter(({ text }) => text === "⚠️ Disconnected from server.");
  // The link's state as the player taps the popup that leaves, and the disconnect lines that the way out still tells.
  for (const { how, reach, leave, told } of [
    {
      how: "a login elsewhere leaves the link open: the way out closes it",
      reach: async (game) => {
        game.server.anotherDevice();
        await game.untilVisible("AnotherDevicePopup");
      },
      leave: "AnotherDevicePopup/Ok",
      told: 1,
    },
    {
      how: "five unanswered pings stop the pings but keep the link: the way out closes it",
      reach: async (game) => {
        game.server.fault("game:ping", { silence: true });
        await game.untilVisible("DisconnectPopup", { within: 20 });
      },
      leave: "DisconnectPopup/Ok",
      told: 1,
    },
    {
      how: "an error of an expired session keeps the link: the way out closes it",
      reach: async (game) => {
        game.server.socketError("Session expired");
        await game.untilVisible("DisconnectPopup", { within: 2 });
      },
      leave: "DisconnectPopup/Ok",
      told: 1,
    },
    {
      how: "a minute away has closed the link already: the way out tells nothing more",
      reach: async (game) => {
        await game.member("UIManager", "OnFocusChanged", "0");
        await game.step(61);
        await game.untilVisible("DisconnectPopup");
        await game.member("UIManager", "OnFocusChanged", "1");
        await game.step(0.5);
      },
      leave: "DisconnectPopup/Ok",
      told: 0,
    },
    ...["disconnect", "drop"].map((way) => ({
      how: `a link that the server ends by a ${way} has told its disconnect already: the way out tells nothing more`,
      reach: async (game) => {
        game.server[way]();
        await game.untilVisible("DisconnectPopup", { within: 5 });
      },
      leave: "DisconnectPopup/Ok",
      told: 0,
    })),
  ])
    test(how, async (t) => {
      const game = await start(t);
      await reach(game);
      const from = game.log.length;
      await game.tap(leave);
      let popup = false;
      await game.until(
        async () => {
          if (!(await game.isInGame())) return true;
          popup ||= leave !== "DisconnectPopup/Ok" && (await game.visible("DisconnectPopup"));
        },
        { every: 1 / 60, within: 5 },
      );
      const lines = game.log.slice(from);
      const closed = lines.findIndex(({ text }) => text === "Socket Closed");
      assert.ok(closed >= 0, lines.map(({ text }) => text).join("\n"));
      assert.deepEqual(
        warned(lines.slice(0, closed)).map(({ level }) => level),
        Array(told).fill("warning"),
        lines.map(({ text }) => text).join("\n"),
      );
      assert.equal(popup, false);
    });

  test("the server's ExitUser ends the pings with the link", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.untilVisible("DisconnectPopup", { within: 2 });
    const given = game.server.received("ping").length;
    await game.step(12);
    assert.equal(game.server.received("ping").length, given, "no ping after the link is gone");
    assert.equal(await game.visible("ReconnectPopup"), false);
  });
});

describe("the toy shop, a second look", () => {
  test("auto spin stopped over a winning spin's gifts gives the buttons back after them, with the gamble offered", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.6), delay: 2000, times: 1 });
    game.server.force("gifts, then nothing");
    await game.tap("AutoSpin");
    await game.step(0.5);
    // Stopped while the spin waits for its answer, which then opens the gifts.
    await game.tap("AutoSpinStop");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    for (let index = 0; (await game.visible("GiftBonus/BonusGame")) && index < 5; index++) {
      await game.until(
        async () => (await game.tappable(`${gift(index)}/Pick`)) || !(await game.visible("GiftBonus/BonusGame")),
      );
      if (await game.visible("GiftBonus/BonusGame")) await game.tap(`${gift(index)}/Pick`);
      await game.step(1);
    }
    await game.rest({ within: 30 });
    assert.equal(sent(game, "SPIN").length, 1);
    assert.deepEqual([await game.tappable("Gamble"), await game.tappable("Spin")], [true, true]);
    await game.checkBalance();
  });

  test("the sound's slider moved while away leaves the spin button heard after the return", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.drag("SoundSlider", { x: -20 });
    await game.tap("SettingsPopup/Close");
    await game.focus(true);
    await game.step(0.5);
    if (await game.visible("Menu/Settings")) await game.tap("MenuClose");
    await game.step(0.5);
    const from = game.sounds.length;
    await spin(game, "loss");
    await game.frames(2);
    assert.ok(
      game.sounds.slice(from).some(({ clip, volume }) => clip === "spin" && volume > 0),
      JSON.stringify(game.sounds.slice(from)),
    );
    await game.rest();
  });

  test("a state of true from the server is logged with its value, a state of false not at all", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("socketState", false);
    await game.step(0.2);
    game.server.push("socketState", true);
    await game.step(0.2);
    const texts = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("my state is"));
    assert.deepEqual(texts, ["my state is true"]);
  });

  test("a gift answer that the server sends unasked while a spin waits does not land the spin", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 6000, times: 1 });
    await spin(game, "loss");
    await game.step(0.5);
    game.server.push(
      "result",
      JSON.stringify({
        id: "bonusResult",
        payload: { payout: 0, winAmount: 0 },
        player: { balance: game.server.balance },
      }),
    );
    await game.step(4);
    assert.equal(await game.tappable("Spin"), false, "the spin still waits for its own answer");
    await game.rest({ within: 10 });
    await game.checkBalance();
  });

  test("the big win opens over a backdrop that dims the game behind it", async (t) =>
    checkBigWinDimsBehind(await start(t)));
});

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

describe("the toy shop, a third look", () => {
  test("an empty gift's end comes 1 s after its text begins to rise, also when a sleep of the machine held that start", async (t) => {
    const game = await start(t);
    await spin(game, "empty gift");
    await game.untilVisible("GiftBonus/BonusGame", { within: 10 });
    await game.tap(`${gift(2)}/Pick`);
    await game.untilVisible(`${gift(2)}/Opened`, { every: 1 / 60 });
    // The machine sleeps past the text's 0.2 s: the text starts on waking, and the end waits its second after that.
    await game.suspend(3);
    await game.frames(2);
    assert.equal(await game.visible("GiftBonus/BonusGame"), true, "ended as the machine woke");
    assert.equal(await game.text(`${gift(2)}/Text`), "No Bonus");
    near(await timeToHide(game, "GiftBonus/BonusGame"), 1 - 2 / 60, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("in auto spin a big win hidden at once lets the next round follow its 2 s after the hide", async (t) => {
    const game = await start(t);
    for (const outcome of ["big win", "loss", "loss"]) game.server.force(outcome);
    await game.hold("Spin", 2.1);
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(0.5);
    await game.tap("WinPopup/Skip");
    // The pause after a win, then the five reels start 0.1 s apart before the round is asked.
    near(await game.timeUntil(() => game.server.requests.length > 1, { within: 5 }), 2.5, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("a spin refused for the balance takes the offered gamble away", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.rest();
    assert.equal(await game.tappable("Gamble"), true);
    game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.5);
    assert.deepEqual([await game.tappable("Gamble"), await game.text("Win/Value")], [false, "0.000"]);
    assert.equal(sent(game, "SPIN").length, 1);
  });

  test("a second hand-off after a given-up link closes its popups as it connects, and enters the game no second time", async (t) => {
    const game = await start(t);
    const entries = game.entered.length;
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    assert.equal(await game.visible("ReconnectPopup"), true);
    lift();
    await game.handOffAgain();
    await game.until(async () => !(await game.visible("DisconnectPopup")), { within: 5 });
    await game.step(4);
    assert.deepEqual(
      [await game.visible("DisconnectPopup"), await game.visible("ReconnectPopup"), game.entered.length],
      [false, false, entries],
    );
    await game.play("loss");
    await game.checkBalance();
  });
});

test("details: a later init's line table gives a win's cells, while its line shows as the first init gave it", async (t) => {
  await laterInitLightsItsCells(await start(t));
});

test("a second word of absence keeps what the first silenced: the return brings the music back", async (t) => {
  const game = await start(t);
  const music = (await heardNow(game)).music;
  for (const word of ["0", "0", "1"]) {
    await game.member("UIManager", "OnFocusChanged", word);
    await game.step(0.2);
  }
  assert.equal((await heardNow(game)).music, music);
});

test("after a later init with another balance, the stake counts down from the balance shown, not from the init's", async (t) => {
  await debitAfterLaterInit(await start(t), { from: "shown" });
});
