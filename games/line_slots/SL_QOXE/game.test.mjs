import { laterInitLightsItsCells, lostAgainOnReturn } from "../../../kit/line_slot/scenarios.mjs";
import {
  checkButtonsInPlaceOfMenu,
  checkClipAfterReturns,
  checkLandings,
  checkLinkLog,
  checkNoticesLog,
  checkSilentAutoStop,
  checkTurboStops,
  checkTurnTimes,
  checkWinTiers,
  heardNow,
  heardSpinLoop,
  litCells,
  near,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
  checkSpinLoopEnd,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkClearOf, checkEdgeScenery, checkLandscapeSpotClear, inside } from "../../../kit/widgets/testing.mjs";
import { backdropAfterQuestion } from "../../../kit/popups/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_QOXE", { before: (server) => (server.balance = balance) });

test("a spin stakes every line at the chosen bet and asks with the pond's four keys", async (t) => {
  const game = await start(t, 100);
  assert.deepEqual(
    [await game.text("TotalBet/Value"), await game.text("LineCount/Value"), await game.text("Win/Value")],
    ["2", "20", "0.000"],
  );
  await game.tapThrough("BetPlus", "BetPlus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], ["0.5", "10"]);
  await game.play("loss");
  assert.deepEqual(sentTexts(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["90.000", "0.000"]);
  // The bets wrap both ways.
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "40");
});

test("at a total bet of 2, ten times opens big and a cent less none; fifteen huge, twenty mega", async (t) => {
  const game = await start(t);
  await checkWinTiers(
    game,
    [
      [19.98, null],
      [20, "big"],
      [29.98, "big"],
      [30, "huge"],
      [40, "mega"],
    ],
    { skipped: 24 },
  );
});

test("line wins light their symbols with no line drawn; lotus flowers light only when they pay", async (t) => {
  const game = await start(t);
  let answer;
  const seen = (change = () => {}) =>
    game.server.fault("SPIN", { edit: (sent) => (change(sent), (answer = sent)), times: 1 });
  seen();
  await game.play("one line");
  assert.equal((await litCells(game)).length, 3);
  const { line } = answer.payload.wins[0];
  assert.equal(await game.visible(`Reels/Lines/Line${line + 1}`), false);
  await game.checkBalance();

  const lotuses = () =>
    answer.matrix.flatMap((row, r) => row.flatMap((id, c) => (id === "10" ? [`${r},${c}`] : []))).sort();
  seen();
  await game.play("scatter");
  assert.ok(lotuses().length >= 3);
  assert.deepEqual((await litCells(game)).sort(), lotuses());

  // A scatter of 0, or none at all, leaves the flowers still, and the round plays on.
  for (const edit of [(sent) => (sent.scatter.amount = 0), (sent) => delete sent.scatter]) {
    seen(edit);
    await game.play("scatter");
    assert.ok(lotuses().length >= 3);
    assert.deepEqual(await litCells(game), []);
    assert.equal(await game.balanceText(), game.server.balance.toFixed(3));
    assert.equal(await game.text("Win/Value"), answer.payload.winAmount.toFixed(3));
  }
});

test("the paytable shows raw multipliers at any bet and every popup opens it at its first page", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: game.server.balance } });
  init.uiData.paylines.symbols[9].multiplier = [0, 20, 10];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  for (const bets of [[], ["BetPlus", "BetPlus"], ["MaxBet"]]) {
    await game.tapThrough(...bets, "About_Button");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.text("Pays9/Text"), "\n4x - 20x\n3x - 10x");
    assert.equal(await game.text("Pays0/Text"), "5x - 100x\n4x - 25x\n3x - 10x");
    await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Close");
  }
  await game.tap("About_Button");
  await game.untilVisible("PaytablePopup");
  assert.ok(await game.visible("PaytablePopup/Pages/Page0"));
  assert.ok(!(await game.visible("PaytablePopup/Pages/Page1")));
});

test("no slide-out menu: the about and settings buttons stand whole in every window and open their popups", async (t) => {
  const game = await start(t);
  await checkButtonsInPlaceOfMenu(game, ["About_Button", "Settings_Button", "GameExit_Button"]);
  await game.tap("About_Button");
  await game.untilVisible("PaytablePopup/Pages/Page0");
  await game.tapThrough("PaytablePopup/Close", "Settings_Button");
  await game.untilVisible("SettingsPopup");
  // The switches alone: the about is the button on the screen.
  assert.equal(await game.visible("SettingsPopup/About"), false);
  assert.deepEqual(
    [await game.visible("SettingsPopup/Music"), await game.visible("SettingsPopup/Sound")],
    [true, true],
  );
});

test("the paytable's cards stand inside its pages, clear of the popup's sides, in every shape of window", async (t) => {
  const game = await start(t);
  for (const [width, height] of [[1560, 720], [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS["short portrait"]]) {
    await game.resize(width, height);
    await game.step(1.6);
    await game.tap("About_Button");
    await game.untilVisible("PaytablePopup");
    for (const page of ["Page0", "Page1"]) {
      const [{ box: room, children }] = await game.tree(`PaytablePopup/Pages/${page}`);
      const cards = children.flatMap((grid) => grid.children).filter(({ visible }) => visible);
      assert.ok(cards.length >= 2, `${page} has its cards`);
      for (const { name, box } of cards)
        assert.ok(
          inside(box, room),
          `${width}x${height}: ${name} ${JSON.stringify(box)} runs out of ${JSON.stringify(room)}`,
        );
      if (page === "Page0") await game.tap("PaytablePopup/Next");
    }
    await game.tap("PaytablePopup/Close");
  }
});

test("a message without a player keeps the balance, and the other-device popup's button leaves", async (t) => {
  const game = await start(t, 100);
  game.server.push("result", JSON.stringify({ id: "Notice" }));
  await game.step(0.2);
  await game.play("loss");
  assert.equal(await game.balanceText(), "98.000");
  await game.play("loss");
  assert.equal(await game.balanceText(), "96.000");
  assert.equal(sentTexts(game).length, 2);

  game.server.anotherDevice();
  await game.tapThrough("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("a pause counts as a loss of focus, and a minute of it in real time loses the link", async (t) => {
  const game = await start(t);
  await game.minimize(true);
  await game.step(59);
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.minimize(false);
  await game.step(1);
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.minimize(true);
  await game.untilVisible("DisconnectPopup", { within: 62 });
  await game.minimize(false);
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the server's ExitUser only closes the link, which then leaves through its popup", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup");
  assert.ok(await game.isInGame());
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("auto spin's stop button ends it without a click, after the round under way", async (t) => {
  await checkSilentAutoStop(await start(t));
});

test("auto spin asks again 2.6 s after a loss's request and 3.6 s after a win's", async (t) => {
  const game = await start(t);
  const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1);
  // The reels' 1.8 s, 0.1 s as the round ends, the pause of 0.2 s after a loss or 1.2 s after a win, 0.5 s of starts.
  game.server.force("one line");
  near(await game.timeUntil(() => spins() === 2, { within: 10 }), 2.6, 0.05);
  game.server.force("loss");
  near(await game.timeUntil(() => spins() === 3, { within: 10 }), 3.6, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
  await game.checkBalance();
});

test("turbo shows no stop button and stops the reels a frame apart as soon as the answer is placed", async (t) => {
  await checkTurboStops(await start(t), { first: 1 / 60 });
});

test("a paying scatter alone leaves the win label still; sound switched off out of focus stays off, the music plays", async (t) => {
  const game = await start(t);
  await game.play("scatter");
  await game.step(0.5);
  assert.equal((await game.node("Win/Value")).scale.x, 1);
  await game.focus(false);
  await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
  await game.focus(true);
  await game.step(0.2);
  assert.ok((await heardNow(game)).music > 0);
  assert.equal(await heardSpinLoop(game), 0);
});

test("a return to the front once the symbols have lit silences the win sound; one from a pause leaves it", async (t) => {
  const game = await start(t);
  await checkClipAfterReturns(game, { outcome: "one line", clip: "win", stops: { focus: true, pause: false } });
  await game.checkBalance();
});

test("behind a win popup the win still reads 0.000 and the balance the stake taken off, until it closes", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1);
  assert.deepEqual([await game.text("Win/Value"), await game.balanceText()], ["0.000", "998.000"]);
  await game.tap("WinPopup/Skip");
  await game.step(0.1);
  assert.deepEqual([await game.text("Win/Value"), await game.balanceText()], ["20.000", "1018.000"]);
  await game.checkBalance();
});

test("the socket state is logged as True or False, whichever it is, and a pushed balance not at all", async (t) => {
  await checkNoticesLog(await start(t), ["Socket state changed: True", "Socket state changed: False"]);
});

test("the way in logs its address and namespace; neither the background's limit nor the way out logs a line", async (t) => {
  await checkLinkLog(await start(t), {
    told: ["[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground", "nameSpace: playground"],
    untold: ["Background timeout", "Closing Socket"],
  });
});

test("a new size turns the pond 0.2 s later, over 0.2 s, without a log line", async (t) => {
  await checkTurnTimes(await start(t), { wait: 0.2, seconds: 0.2 });
});

test("the frog, the lotus and the lily pads stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QOXE"), { selector: "Scenery" });
});

test("max bet stands apart from the total bet's plus and from the lines, in every window on its side", async (t) => {
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(await launch(t, "SL_QOXE"), ["MaxBet"], ["BetPlus", "TotalBet", "LineCount"], windows);
});

test("the lotus floats whole and under nothing in every window from 16:9 to 20:9", async (t) => {
  const game = await start(t);
  const windows = [[1280, 720], [1440, 720], LANDSCAPE, [1920, 1080], [2400, 1080]];
  // The square about the bloom and the pad under it.
  await checkLandscapeSpotClear(game, { x: 1810, y: 1192, size: 150 }, windows, {
    selector: "Scenery",
    piece: "lotus",
  });
});

describe("the balance and a later init, at their edges", () => {
  test("a bet raised past the balance waits for the spin, which sends nothing and gives the buttons back at once", async (t) => {
    const game = await start(t, 5);
    await game.tapThrough("BetPlus", "BetPlus");
    assert.equal(await game.text("TotalBet/Value"), "10");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup");
    assert.deepEqual(
      [(await game.node("Spin")).interactable, (await game.node("BetMinus")).interactable, sentTexts(game).length],
      [true, true, 0],
    );
  });

  test("auto spin that finds the balance short ends with the low-balance popup and its button back", async (t) => {
    const game = await start(t, 3);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10 });
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible("AutoSpin"), await game.visible("AutoSpinStop"), sentTexts(game).length],
      [true, false, 1],
    );
    assert.equal(await game.balanceText(), "1.000");
  });

  test("a later init enters no second time and keeps the bet and the balance shown", async (t) => {
    const game = await start(t, 100);
    await game.tap("BetPlus");
    game.server.push("game:init", JSON.stringify(server.init({ player: { balance: 555 } })));
    await game.step(0.3);
    assert.deepEqual(
      [game.entered.length, await game.text("TotalBet/Value"), await game.balanceText()],
      [1, "4", "100.000"],
    );
    await game.play("loss");
    assert.equal(JSON.parse(sentTexts(game)[0]).payload.betIndex, 1);
  });

  test("the stake counts off in three decimals once the reels all run; a pushed balance short of it opens its popup", async (t) => {
    const game = await start(t, 1000);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.45);
    assert.equal(await game.balanceText(), "1000.000");
    await game.step(0.45);
    const counting = await game.balanceText();
    assert.match(counting, /^99\d\.\d{3}$/);
    assert.ok(Number(counting) > 998 && Number(counting) < 1000, counting);
    await game.step(0.45);
    assert.equal(await game.balanceText(), "998.000");
    await game.rest();

    game.server.syncBalance(1.5);
    await game.step(0.1);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["1.500", true]);
  });
});

describe("the sounds of the controls, wins the server does not pay, the stop and the pages", () => {
  test("a pressed spin sounds the spin button and the other controls click; auto spin and its rounds sound no press", async (t) => {
    const game = await start(t);
    const presses = async (act) => {
      const from = game.sounds.length;
      await act();
      await game.step(0.1);
      return game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .filter((clip) => ["spin", "click"].includes(clip));
    };
    for (const control of ["BetPlus", "BetMinus", "MaxBet", "Turbo", "Turbo"])
      assert.deepEqual(await presses(() => game.tap(control)), ["click"], control);
    game.server.force("loss");
    assert.deepEqual(await presses(() => game.tap("Spin")), ["spin"]);
    assert.deepEqual(await presses(() => game.tap("Stop")), ["click"]);
    await game.rest();

    for (let round = 0; round < 3; round++) game.server.force("loss");
    const heard = await presses(async () => {
      await game.tap("AutoSpin");
      await game.until(() => sentTexts(game).length === 4, { within: 10 });
    });
    assert.deepEqual(heard, []);
    await game.tap("AutoSpinStop");
    await game.rest({ within: 20 });
  });

  test("line wins that the server pays nothing for still light their symbols and the win label, without the win sound", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0), times: 1 });
    const from = game.sounds.length;
    await game.play("one line");
    await game.step(0.5);
    assert.equal((await litCells(game)).length, 3);
    assert.ok((await game.node("Win/Value")).scale.x > 1.05);
    assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "win").length, 0);
    assert.equal(await game.text("Win/Value"), "0.000");
  });

  test("stop pressed before the answer stops the reels 0.1 s after it is placed, a frame apart", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.untilTappable("Stop");
    await game.tap("Stop");
    await game.until(() => game.server.requests.length === 1, { every: 0 });
    // The answer comes a second after the request.
    near(await game.timeUntil(async () => !(await isTurning(0))), 1 + 0.1, 0.05);
    near(await game.timeUntil(async () => !(await isTurning(4))), 4 / 60, 0.02);
  });

  test("a balance pushed during the stake's count-down is written over by the count, and the spin's end shows the server's", async (t) => {
    const game = await start(t, 1000);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.9);
    const counting = await game.shownBalance();
    game.server.syncBalance(500);
    await game.step(0.6);
    // The count has ended on the balance that it started from, less the stake.
    const shown = await game.shownBalance();
    assert.ok(shown < counting && shown > 500, `${shown} after ${counting}`);
    await game.rest();
    assert.equal(await game.balanceText(), game.server.balance.toFixed(3));
  });

  test("the paytable's arrows: no way back from the first page, none on from the last", async (t) => {
    const game = await start(t);
    const arrows = async () =>
      Promise.all(["Previous", "Next"].map(async (arrow) => (await game.node(`PaytablePopup/${arrow}`)).interactable));
    await game.tap("About_Button");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(await arrows(), [false, true]);
    await game.tap("PaytablePopup/Next");
    assert.deepEqual(await arrows(), [true, false]);
    assert.ok(await game.visible("PaytablePopup/Pages/Page1"));
  });
  test("the win popup counts up in three decimals all the way", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: 25.5, wins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    for (let at = 0; at < 5; at++) {
      await game.step(0.77);
      assert.match(await game.text("WinPopup/Card/Plate/Amount"), /^\d+\.\d{3}$/);
    }
    await game.step(1.4);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "25.500");
  });

  test("max bet stakes the last bet on every line, and the next step up wraps to the first", async (t) => {
    const game = await start(t);
    const bet = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
    await game.tap("MaxBet");
    assert.deepEqual(await bet(), ["2", "40"]);
    await game.tap("BetPlus");
    assert.deepEqual(await bet(), ["0.1", "2"]);
  });
});

describe("popups open at once", () => {
  /** A pushed balance short of the bet opens the low-balance popup. */
  const lowBalance = (game) => {
    game.server.syncBalance(0.5);
    return "LowBalancePopup";
  };

  test("popups open over one another, and each that closes takes the backdrop from under one still up", async (t) => {
    const game = await start(t);
    assert.deepEqual(await backdropAfterQuestion(game, lowBalance), [true, false]);
    // Bare, the low balance leaves the game beneath it to the pointer.
    assert.equal(await game.tappable("BetPlus"), true);
    await game.tap("LowBalancePopup/Ok");
    await game.untilHidden("LowBalancePopup");
  });

  test("beside a win popup too, a close takes the backdrop from under a popup left up", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.deepEqual(await backdropAfterQuestion(game, lowBalance), [true, false]);
    assert.equal(await game.visible("WinPopup"), true);
  });

  test("beside a low balance left bare, the win popup's skip takes the pointer and closes it alone", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await backdropAfterQuestion(game, lowBalance);
    const skip = (await game.node("WinPopup/Skip")).box;
    const card = (await game.node("LowBalancePopup")).box;
    // Between the card's edge and the window's, where no popup covers the win popup's own backdrop.
    await game.tap({ x: (skip.x + card.x) / 2, y: skip.y + skip.height / 2 });
    await game.step(0.1);
    assert.deepEqual(
      [await game.visible("WinPopup"), await game.visible("LowBalancePopup"), await game.visible("Popups/Backdrop")],
      [false, true, false],
    );
  });

  test("the win popup's own close, by its time, takes the backdrop from under a low balance still up", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    lowBalance(game);
    await game.untilVisible("LowBalancePopup");
    assert.equal(await game.visible("Popups/Backdrop"), true);
    await game.untilHidden("WinPopup", { within: 7 });
    await game.step(0.1);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible("Popups/Backdrop")], [true, false]);
    await game.screenshot(t.shot("low-balance-bare.png"));
    // The next popup to open brings it back.
    await game.back();
    await game.untilVisible("QuitPopup");
    assert.equal(await game.visible("Popups/Backdrop"), true);
  });

  test("a low balance over a win popup closes alone, and a skip then closes the win popup with a single click", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    lowBalance(game);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.1);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible("WinPopup")], [false, true]);
    const from = game.sounds.length;
    await game.tap("WinPopup/Skip");
    await game.step(0.1);
    assert.equal(await game.visible("WinPopup"), false);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click"],
    );
  });
});

test("a minute away counts a sleep of the machine too: the link is lost on the return, and not before a minute", async (t) => {
  const away = async (awake, asleep) => {
    const game = await start(t);
    await game.focus(false);
    await game.step(awake);
    await game.suspend(asleep);
    await game.focus(true);
    await game.frames(2);
    const lost = await game.visible("DisconnectPopup");
    await game.leave();
    return lost;
  };
  assert.deepEqual([await away(2, 50), await away(10, 55)], [false, true]);
});

test("the way out waits its half second in real time, so that a sleep of the machine counts towards it", async (t) => {
  const leave = async (game, sleep) => {
    await game.back();
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/text=YES");
    if (sleep) await game.suspend(sleep);
    const from = game.time;
    await game.until(async () => !(await game.isInGame()), { within: 5, every: 1 / 60 });
    return game.time - from;
  };
  const awake = await leave(await start(t), 0);
  const asleep = await leave(await start(t), 2);
  // The lobby's own return takes the same time after either.
  near(awake - asleep, 0.5, 0.05);
});

describe("the pond's wins, popups and focus as the player meets them", () => {
  test("a line win's label swells to 1.5 in 1 s and back, on and on, and the next press sets it straight", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(async () => (await game.node("Win/Value")).scale.x > 1.01, { within: 10, every: 1 / 60 });
    await game.step(1);
    near((await game.node("Win/Value")).scale.x, 1.5, 0.03);
    await game.step(1);
    near((await game.node("Win/Value")).scale.x, 1, 0.03);
    await game.step(1);
    near((await game.node("Win/Value")).scale.x, 1.5, 0.03);
    await game.rest();
    await spin(game, "loss");
    await game.frames(1);
    assert.equal((await game.node("Win/Value")).scale.x, 1);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
  });

  test("a big win counts to its amount in 5 s and closes at 6 s; one skipped leaves no timer to close the next early", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(5.05);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), (20).toFixed(3));
    assert.equal(await game.visible("WinPopup"), true);
    near(await timeToHide(game, "WinPopup"), 0.95, 0.05);
    await game.rest();

    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(1);
    await game.tap("WinPopup/Skip");
    await game.untilHidden("WinPopup");
    await game.rest();
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    near(await game.timeUntil(async () => !(await game.visible("WinPopup")), { within: 8 }), 6, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("a second word of lost focus does not start the minute again", async (t) => {
    const game = await start(t);
    const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
    await focus("0");
    await game.step(30);
    await focus("0");
    await game.step(29.5);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilVisible("DisconnectPopup", { within: 2 });
    await focus("1");
  });

  test("auto spin puts its stop button where its own stood, and its own comes back once stopped", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.1);
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [false, true]);
    await game.tap("AutoSpinStop");
    await game.step(0.1);
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
    await game.rest();
  });
  test("the music switch silences the music alone: the press, the reels and the win are still heard", async (t) => {
    const game = await start(t);
    await game.tapThrough("Settings_Button", "SettingsPopup/Music", "SettingsPopup/Close");
    await game.step(0.2);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    assert.ok((await heardSpinLoop(game)) > 0);
    const from = game.sounds.length;
    await game.play("one line");
    const heard = game.sounds
      .slice(from)
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip);
    assert.ok(heard.includes("win"), heard.join());
  });
  test("in auto spin the stop button never shows", async (t) => {
    const game = await start(t);
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    for (let step = 0; step < 50; step++) {
      assert.equal(await game.visible("Stop"), false);
      await game.step(0.1);
    }
    await game.tap("AutoSpinStop");
    await game.rest({ within: 20 });
  });

  test("the next press puts out the lit symbols of the last win at once", async (t) => {
    const game = await start(t);
    await game.play("one line");
    assert.equal((await litCells(game)).length, 3);
    await spin(game, "loss");
    await game.frames(1);
    assert.deepEqual(await litCells(game), []);
    await game.rest();
  });
});

test("a line win lights as many of its line's cells as it has positions, from the first reel, whatever they say", async (t) => {
  const game = await start(t);
  let answer;
  game.server.fault("SPIN", {
    edit: (sent) => ((sent.payload.wins[0].positions = [4, 3, 2]), (answer = sent)),
    times: 1,
  });
  await game.play("one line");
  const rows = server.init({ player: {} }).gameData.lines[answer.payload.wins[0].line];
  assert.deepEqual((await litCells(game)).sort(), [0, 1, 2].map((reel) => `${rows[reel]},${reel}`).sort());
});

test("focus back after the link was closed away closes it once more: the disconnection popup opens again with its click", async (t) => {
  const game = await launch(t, "SL_QOXE");
  await lostAgainOnReturn(game, { again: 1 });
});

describe("the link's troubles and the controls through a round", () => {
  const logged = (game, from) => game.log.slice(from).map(({ level, text }) => `${level}:${text}`);

  test("pongs back after the reconnection popup close it two passes on; an expired session alone loses the link", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    // The ping already out goes unanswered; the next is answered, and the pass after it closes the popup.
    near(await timeToHide(game, "ReconnectPopup"), 4, 0.1);
    await game.step(10);
    assert.equal(await game.visible("DisconnectPopup"), false);

    let from = game.log.length;
    game.server.socketError("Something odd");
    await game.step(0.5);
    assert.deepEqual(logged(game, from), ["error:[ERROR] Socket error: Something odd"]);
    assert.equal(await game.visible("DisconnectPopup"), false);
    from = game.log.length;
    game.server.socketError("Session expired");
    await game.untilVisible("DisconnectPopup");
    assert.deepEqual(logged(game, from), [
      "error:[ERROR] Socket error: Session expired",
      "warning:Session expired detected",
      "warning:⚠️ Disconnected from server.",
    ]);
    game.takeFaults();
  });

  test("the server's ExitUser is told, and the disconnect that follows as every other", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.untilVisible("DisconnectPopup");
    assert.deepEqual(logged(game, from), ["info:Dispose my Socket", "warning:⚠️ Disconnected from server."]);
    game.takeFaults();
  });

  test("the reels rest a second after the answer, 0.2 s apart, or a frame apart once stopped", async (t) => {
    const game = await start(t);
    await checkLandings(game, { firstAtRest: 1, apart: 0.2 });
  });

  test("turbo stays at hand through a spin; auto spin stopped mid-round gives the controls back as the round ends", async (t) => {
    const game = await start(t);
    const live = async (...names) => Promise.all(names.map(async (name) => (await game.node(name)).interactable));
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    assert.deepEqual(await live("Turbo", "MaxBet", "BetPlus"), [true, false, false]);
    await game.rest();
    for (let round = 0; round < 2; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.8);
    await game.tap("AutoSpinStop");
    await game.step(0.1);
    assert.deepEqual(await live("Spin", "BetPlus"), [false, false]);
    // What is left of the reels' 1.8 s after the answer, and the 0.1 s as the round ends.
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { within: 5 }), 1.4, 0.1);
    assert.equal(sentTexts(game).length, 2);
  });
});

describe("the pond's win popup in real time, turbo in the hold and the round's end", () => {
  test("a big win closes 6 s after it opened in real time, across a sleep; auto spin asks again 1.8 s after", async (t) => {
    const game = await start(t);
    game.server.force("big win");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    const opened = game.time;
    await game.step(1);
    await game.suspend(4);
    await game.untilHidden("WinPopup", { within: 8, every: 1 / 60 });
    near(game.time - opened, 6, 0.05);
    // The round's 0.1 s, the 1.2 s after a win, and the next round's 0.5 s to its request.
    const closed = game.time;
    await game.until(() => sentTexts(game).length === 2, { within: 5, every: 1 / 60 });
    near(game.time - closed, 1.8, 0.05);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("a skipped big win ends the round at once on the server's win and balance", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(1);
    assert.deepEqual([await game.text("Win/Value"), await game.balanceText()], ["0.000", "998.000"]);
    await game.tap("WinPopup/Skip");
    await game.frames(2);
    assert.deepEqual(
      [await game.text("Win/Value"), await game.balanceText(), (await game.node("Spin")).interactable],
      [(20).toFixed(3), game.server.balance.toFixed(3), true],
    );
  });

  test("turbo switched on while the reels wait out the answer's half second does not cut it short", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 600, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => sentTexts(game).length === 1);
    const asked = game.time;
    await game.step(0.75);
    await game.tap("Turbo");
    assert.equal(await game.visible("Stop"), true);
    await game.until(async () => !(await game.visible("Stop")), { within: 2, every: 1 / 60 });
    // The answer comes 0.6 s after the request; the reels turn on 0.5 s more.
    near(game.time - asked, 1.1, 0.05);
    await game.rest();
  });

  test("the win sounds as the last reel has settled", async (t) => {
    const game = await start(t);
    game.server.force("one line");
    await game.tap("Spin");
    const heard = async () => (await game.playing()).some(({ clip }) => clip === "win");
    const turning = async () => (await game.node("Window/Reel4")).position.y > 400;
    await game.until(turning, { within: 2 });
    await game.until(async () => !(await turning()), { within: 5, every: 1 / 60 });
    const landing = game.time;
    assert.equal(await heard(), false);
    await game.until(heard, { within: 2, every: 1 / 60 });
    near(game.time - landing, 0.5, 0.06);
    await game.rest();
  });

  test("a balance short of the first total bet opens the low-balance popup as the game opens", async (t) => {
    const game = await start(t, 1);
    await game.step(0.2);
    assert.deepEqual([await game.visible("LowBalancePopup"), await game.balanceText()], [true, "1.000"]);
  });
});

describe("the switches at the next visit", () => {
  test("music and sound switched off are both on again at the next visit", async (t) => {
    const game = await start(t);
    await game.tapThrough("Settings_Button", "SettingsPopup/Music", "SettingsPopup/Sound", "SettingsPopup/Close");
    await game.step(0.2);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    await game.leave();
    await game.enter();
    await game.step(0.5);
    assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music");
    const on = async (name) => (await game.node(`SettingsPopup/${name}`)).on;
    await game.tap("Settings_Button");
    assert.deepEqual([await on("Music"), await on("Sound")], [true, true]);
    await game.tap("SettingsPopup/Close");
    const from = game.sounds.length;
    await game.play("one line");
    const heard = game.sounds
      .slice(from)
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip);
    assert.ok(heard.includes("win"), heard.join());
  });
});

describe("the big win's skip", () => {
  test("a skip is logged as it closes the big win", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.step(1);
    const from = game.log.length;
    await game.tap("WinPopup/Skip");
    await game.frames(2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /skip/i.test(text)),
      ["Skip win called"],
    );
    assert.equal(await game.visible("WinPopup"), false);
    await game.rest();
  });
});

describe("the way out under way", () => {
  test("a balance the server pushes while the way out runs is passed over: the last balance stays, no popup opens", async (t) => {
    const game = await start(t);
    await game.back();
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    game.server.push("balance:sync", JSON.stringify({ balance: 0.05 }));
    await game.frames(3);
    assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["1000.000", false]);
    await game.untilLeft();
  });
});

test("a result without the player plays, and the balance stays empty until the server tells it; one without payload or scatter won nothing", async (t) => {
  const game = await start(t, 100);
  game.server.force("one line");
  let won;
  game.server.fault("SPIN", { edit: (answer) => ((won = answer.payload.winAmount), delete answer.player), times: 1 });
  await game.play();
  assert.ok(won > 0);
  assert.equal(await game.visible("MessagePopup"), false);
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["", won.toFixed(3)]);
  game.server.syncBalance(100 - 2 + won);
  await game.step(0.1);
  await game.checkBalance();

  game.server.force("one line");
  game.server.fault("SPIN", { edit: (answer) => (delete answer.payload, delete answer.scatter), times: 1 });
  await game.play();
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
  game.takeFaults();
});

test("details: a spin after a round that left the balance unknown goes out, and its answer tells the balance", async (t) => {
  const game = await start(t, 3);
  game.server.fault("SPIN", { edit: (answer) => ((answer.payload.winAmount = 50), delete answer.player), times: 1 });
  await game.play("loss");
  assert.equal(await game.balanceText(), "");
  // The server paid the win that it told.
  game.server.balance += 50;
  const sent = sentTexts(game).length;
  await game.play("loss");
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.equal(sentTexts(game).length, sent + 1);
  await game.checkBalance();
});

test("details: a paying scatter whose payload is left out lights its flowers, sounds no win and reads 0.000", async (t) => {
  const game = await start(t);
  let answer;
  game.server.fault("SPIN", { edit: (sent) => ((answer = sent), delete sent.payload), times: 1 });
  const from = game.sounds.length;
  await game.play("scatter");
  const lotuses = answer.matrix.flatMap((row, r) => row.flatMap((id, c) => (id === "10" ? [`${r},${c}`] : [])));
  assert.ok(lotuses.length >= 3);
  assert.deepEqual((await litCells(game)).sort(), lotuses.sort());
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.ok(!game.sounds.slice(from).some(({ clip }) => clip === "win"), "no win is heard");
  await game.checkBalance();
});

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

test("details: a result with a cell that is no number, an id beyond the pictures and a line beyond the table ends its round, and the next one plays", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "x";
      answer.matrix[1][1] = "99";
      Object.assign(answer.payload, {
        winAmount: 5,
        wins: [{ line: 999, positions: [0, 1, 2, 3, 4, 5, 6], amount: 5 }],
      });
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("Spin", { within: 10 });
  await game.checkBalance();
  await game.play("loss");
  await game.checkBalance();
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t), { drawn: null });
});
