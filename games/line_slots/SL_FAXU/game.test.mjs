import { stateToldWhenTrue } from "../../../kit/session/scenarios.mjs";
import {
  barMargin,
  checkFeatureExit,
  checkGambleTakenBack,
  checkSilentSkip,
  checkWinSwell,
  heardNow,
  heardSpinLoop,
  near,
  nearEdges,
  sentOf,
  sentTexts,
  spin,
  switchOffMusicAndSound,
  timeToHide,
  timeToShow,
  checkLandings,
  checkSilentServer,
  checkSpinLoopEnd,
} from "../../../kit/line_slot/player.mjs";
import { closesAMinuteAway, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import { assert, EDGE_WINDOWS, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { largeWin, openAtEdges, pushBalances, withCent } from "../edgeFigures.mjs";

const start = (t, balance = 1000) => launch(t, "SL_FAXU", { before: (server) => (server.balance = balance) });
const gambleSent = (game) => sentTexts(game).filter((text) => text.includes('"GAMBLE"'));
const table = "ColourGamble/GambleGame/Table";
const red = `${table}/Colours/RedBtn`;
const isLinked = ({ server }) => server.world.host.sessions.size > 0;
const board = "FreeSpinBoard/Value";

test("a spin writes the pick key too; the line readout says 10 and the bets change only the totals", async (t) => {
  const game = await start(t);
  // The balance opens in two decimals, the win in three.
  assert.equal(await game.text("Balance/Value"), "1000.00");
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.text("LineBet/Value"), "10");
  assert.equal(await game.text("TotalBet/Value"), "1");
  await game.tap("BetPlus");
  assert.equal(await game.text("LineBet/Value"), "10");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await game.tap("BetMinus");
  await spin(game, "loss");
  await game.rest();
  assert.equal(
    sentTexts(game).at(-1),
    '{"type":"SPIN","payload":{"betIndex":0,"Event":"","cardSelected":"","lastWinning":0,"index":0}}',
  );
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.tappable("Gamble"), false);
});

test("the balance reads two decimals until the stake counts it down in three, and keeps three after the round", async (t) => {
  const game = await start(t, 100);
  assert.equal(await game.text("Balance/Value"), "100.00");
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  // The count starts once the five reels are turning, half a second after the tap, and runs for 0.8 s.
  await game.step(0.4);
  assert.equal(await game.text("Balance/Value"), "100.00");
  await game.step(0.5);
  const counting = await game.text("Balance/Value");
  assert.match(counting, /^\d+\.\d{3}$/);
  assert.ok(Number(counting) > 99 && Number(counting) < 100, `${counting} is on its way from 100 to 99`);
  await game.step(0.5);
  assert.equal(await game.text("Balance/Value"), "99.000");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("a won round's win swells to 1.2 in 1 s, and the next spin sets it back", async (t) => {
  await checkWinSwell(await start(t), 1.2);
});

test("a win on no line swells too, once its banner has gone, and one under a banner only then", async (t) => {
  const game = await start(t);
  const swell = async () => {
    let highest = 1;
    for (let step = 0; step < 30; step++, await game.step(0.05))
      highest = Math.max(highest, (await game.node("Win/Value")).scale.x);
    return highest;
  };
  for (const win of [0.5, 5]) {
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: win, lineWins: [] }),
      times: 1,
    });
    await spin(game, "loss");
    if (win >= 5) {
      await game.untilVisible("WinPopup", { within: 12 });
      assert.equal((await game.node("Win/Value")).scale.x, 1);
      await game.untilHidden("WinPopup", { within: 10 });
    } else await game.rest();
    near(await swell(), 1.2, 0.01);
  }
});

test("the gamble stakes the last win: a right colour doubles it, shows the card, and picks come back", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won", { total: 3 });
  await game.rest();
  await game.tap("Gamble");
  // The table lies over the slot, its offer button included.
  assert.equal(await game.tappable("Spin"), false);
  assert.equal(await game.tappable("Gamble"), false);
  assert.equal(await game.text(`${table}/ColourWin/Value`), "6");
  assert.equal(await game.text(`${table}/SuitWin/Value`), "12");
  assert.equal(
    gambleSent(game).at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"init","cardSelected":"","lastWinning":3,"index":0}}',
  );
  await game.step(0.2);
  game.server.fault("GAMBLE", { edit: (answer) => (answer.payload.card = { suit: "HEARTS", value: "10" }), times: 1 });
  await game.tap(red);
  assert.equal(await game.tappable(red), false);
  assert.equal(
    gambleSent(game).at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"draw","cardSelected":"RED","lastWinning":3,"index":0}}',
  );
  await game.until(async () => (await game.text(`${table}/Outcome`)) === "You Won 6");
  assert.equal(await game.text(`${table}/ColourWin/Value`), "12");
  assert.equal(await game.text(`${table}/SuitWin/Value`), "24");
  await game.step(0.5);
  assert.equal((await game.node(`${table}/Dealer/Card`)).sprite, "card/10H");
  assert.equal((await game.node(`${table}/History/Mark0`)).sprite, "mark/0");
  assert.equal(await game.text("Win/Value"), "6.000");
  await game.screenshot(t.shot("gamble-won.png"));
  near(await game.timeUntil(() => game.tappable(red)), 1.5, 0.1);

  // The next pick stakes the new win.
  await game.tap(`${table}/Suits/JackBtn`);
  assert.ok(gambleSent(game).at(-1).includes('"cardSelected":"CLUBS","lastWinning":6'));
  await game.until(() => game.tappable(red));
  await game.tap(`${table}/Collect`);
  assert.equal(await game.visible("ColourGamble/GambleGame"), false);
  assert.ok(gambleSent(game).at(-1).includes('"Event":"collect"'));
  await game.rest();
  await game.play("loss");
  await game.checkBalance();
});

test("the dealer's card shows a drawn number as itself, the ace, the court cards and a value of no number as the ten, and a number past the deck as the back", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  for (const [value, suit, face] of [
    ["K", "HEARTS", "card/10H"],
    ["A", "spades", "card/10S"],
    ["Q", "DIAMONDS", "card/10D"],
    ["J", "CLUBS", "card/10C"],
    ["7", "HEARTS", "card/7H"],
    ["10", "CLUBS", "card/10C"],
    ["seven", "HEARTS", "card/10H"],
    ["1", "SPADES", "card/AS"],
    ["13", "DIAMONDS", "card/KD"],
    ["0", "HEARTS", "card/back"],
    ["15", "CLUBS", "card/back"],
  ]) {
    game.server.fault("GAMBLE", { edit: (answer) => (answer.payload.card = { suit, value }), times: 1 });
    await game.until(() => game.tappable(red), { within: 5 });
    await game.tap(red);
    await game.until(async () => (await game.text(`${table}/Outcome`)).startsWith("You Won"), { within: 5 });
    await game.step(0.5);
    assert.equal((await game.node(`${table}/Dealer/Card`)).sprite, face, `${value} of ${suit}`);
  }
});

test("collect closes the table at once, and its answer brings the balance with the win paid", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.tap(red);
  await game.until(() => game.tappable(red), { within: 5 });
  const win = Number((await game.text(`${table}/Outcome`)).slice(8));
  // While the win is at stake the balance holds none of it.
  const staked = await game.text("Balance/Value");
  game.server.fault("GAMBLE", { delay: 500, times: 1 });
  await game.tap(`${table}/Collect`);
  assert.equal(await game.visible("ColourGamble/GambleGame"), false);
  await game.until(() => game.log.some(({ text }) => text.includes('"id":"gambleCollect"')), { within: 2 });
  await game.step(0.1);
  assert.deepEqual(
    [await game.text("Balance/Value"), await game.text("Win/Value")],
    [game.server.balance.toFixed(3), win.toFixed(3)],
  );
  assert.notEqual(await game.text("Balance/Value"), staked);
  await game.rest();
  await game.checkBalance();
});

test("a wrong pick loses the win, and 2 s later collects by itself", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  await game.tap("Gamble");
  await game.tap(`${table}/Suits/HeartBtn`);
  await game.until(async () => (await game.text(`${table}/Outcome`)) === "You Lose");
  assert.equal(await game.text(`${table}/ColourWin/Value`), "0");
  assert.equal(await game.text(`${table}/SuitWin/Value`), "0");
  await game.screenshot(t.shot("gamble-lost.png"));
  near(await timeToHide(game, "ColourGamble/GambleGame"), 2, 0.1);
  assert.ok(gambleSent(game).at(-1).includes('"Event":"collect","cardSelected":"","lastWinning":0'));
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.tappable("Gamble"), false);
  await game.rest();
  await game.checkBalance();
});

test("a pick made before the gamble's opening answer waits for its own draw", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  // Each answer comes 0.6 s after its request, so the opening one comes after the pick.
  game.server.fault("GAMBLE", { delay: 600, times: 2 });
  await game.tap("Gamble");
  await game.tap(`${table}/Colours/BlackBtn`);
  await game.until(() => game.log.some(({ text }) => text.includes('"id":"gambleInit"')));
  assert.equal(await game.text(`${table}/Outcome`), "");
  assert.equal(await game.tappable(`${table}/Colours/BlackBtn`), false);
  await game.until(async () => (await game.text(`${table}/Outcome`)).startsWith("You Won"));
  const won = Number((await game.text(`${table}/Outcome`)).slice(8));
  assert.equal(won, Number(await game.text("Win/Value")));
});

test("two almanacs make each later reel wait 2 s, in turbo too, with no sound of their own", async (t) => {
  const game = await start(t);
  for (const turbo of [false, true]) {
    if (turbo) await game.tap("Turbo");
    const heard = game.sounds.length;
    await spin(game, "two almanacs on reels 0 and 1");
    await game.untilVisible("ReelOverlays/Overlay2", { within: 5 });
    assert.equal(await game.visible("ReelOverlays/Overlay1"), false);
    near(await timeToShow(game, "ReelOverlays/Overlay3"), 2, 0.25);
    near(await timeToShow(game, "ReelOverlays/Overlay4"), 2, 0.25);
    await game.rest();
    const clips = game.sounds.slice(heard).map(({ clip }) => clip);
    assert.equal(clips.includes("tension"), false, clips.join(" "));
  }
  // With the second on the last reel, no reel is left to wait.
  await game.tap("Turbo");
  await spin(game, "two almanacs on reels 3 and 4");
  let waited = false;
  await game.until(async () => {
    waited ||= await game.visible("ReelOverlays/Overlay4");
    return game.member("SlotBehaviour", "IsAtRest");
  });
  assert.equal(waited, false);
});

test("the book awards the run, shuffles to its symbol, and each free spin fills the reels it shows on", async (t) => {
  const game = await start(t);
  await spin(game, "free spins expanding a high symbol");
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  assert.equal(await game.text("FreeSpinBook/Page/InsideBook/Award"), "You Won 10 Free Spins");
  // The board shows from the book's start, and says nothing of the run until the book closes.
  assert.deepEqual([await game.visible("FreeSpinBoard"), await game.text(board)], [true, ""]);
  // The card runs through the 13 symbols in 1.3 s and then shows the book's for 2 s.
  const card = "FreeSpinBook/Page/InsideBook/Card/Symbol";
  await game.step(1.35);
  assert.equal((await game.node(card)).sprite, "symbol/6");
  // Nothing may spin beside the book.
  assert.equal(await game.tappable("Spin"), false);
  await game.screenshot(t.shot("book.png"));
  near(await timeToHide(game, "FreeSpinBook"), 1.95, 0.1);
  // The board says 10 as the book closes, and the first free spin starts at once.
  assert.equal(await game.text(board), "9 Free Spins Remaining");
  // The board stands clear of the line numbers beside the reels.
  const plate = (await game.node("FreeSpinBoard")).box;
  for (const line of [6, 7, 8, 9, 10]) {
    const number = (await game.node(`LineButtons/LineButton${line}`)).box;
    assert.ok(
      number.x + number.width <= plate.x,
      `line ${line} ends at ${number.x + number.width}, the board at ${plate.x}`,
    );
  }

  // Its first free spin shows 6 on two reels, which fill before the wins show.
  const splashes = async () => {
    const shown = [];
    for (let reel = 0; reel < 5; reel++) if (await game.visible(`SplashParent/Cell${reel}_0`)) shown.push(reel);
    return shown;
  };
  await game.until(async () => (await splashes()).length > 0, { within: 10 });
  const first = (await splashes())[0];
  await game.screenshot(t.shot("filling.png"));
  near(await game.timeUntil(async () => !(await splashes()).includes(first)), 0.9, 0.1);
  await game.step(1.2);
  await game.screenshot(t.shot("filled.png"));
  const filled = [];
  for (let reel = 0; reel < 5; reel++) {
    let all = true;
    for (let row = 0; row < 3; row++)
      all &&= (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite === "symbol/6";
    if (all) filled.push(reel);
  }
  assert.ok(filled.length >= 2, `filled reels ${filled}`);
  await game.rest({ within: 300 });
  assert.equal(await game.visible("FreeSpinBoard"), false);
  assert.equal(game.server.session.state.freeSpins, 0);
  await game.checkBalance();
});

test("a big win's banner heads itself after 1 s, counts in two decimals for 1 s and closes at 5.5 s", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.visible("WinPopup/Card/Header"), false);
  assert.equal(await game.visible("WinPopup/Card/Plate/Amount"), false);
  await game.step(1.5);
  assert.equal(await game.text("WinPopup/Card/Header"), "Big Win");
  const counting = Number(await game.text("WinPopup/Card/Plate/Amount"));
  assert.match(await game.text("WinPopup/Card/Plate/Amount"), /^\d+\.\d{2}$/);
  await game.step(1);
  assert.ok(counting < Number(await game.text("WinPopup/Card/Plate/Amount")));
  assert.equal(Number(await game.text("WinPopup/Card/Plate/Amount")), Number(await game.text("Win/Value")));
  near(await timeToHide(game, "WinPopup"), 3, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("a banner's count runs at an even pace through its second, a quarter of it a quarter of the way in", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10, every: 0 });
  const win = Number(await game.text("Win/Value"));
  for (const share of [0.25, 0.5, 0.75]) {
    await game.step(share === 0.25 ? 1.25 : 0.25);
    near(Number(await game.text("WinPopup/Card/Plate/Amount")) / win, share, 0.04);
  }
  await game.rest();
});

test("auto spin stopped by its trigger comes back after the run; one the player stopped does not", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.hold("Spin", 1.6);
  await game.untilVisible("FreeSpinBook", { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 300 });
  await game.untilVisible("AutoSpinStop", { within: 5 });
  await game.tap("AutoSpinStop");
  await game.rest();

  await spin(game, "free spins");
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 300 });
  await game.rest();
  const after = game.server.requests.length;
  await game.step(3);
  assert.equal(game.server.requests.length, after);
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.checkBalance();
});

test("the balance comes only from messages that carry it for a round, as a failed spin shows", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "gambleInit", player: { balance: 5 } }));
  game.server.push("result", JSON.stringify({ id: "somethingElse" }));
  await game.step(0.2);
  game.server.fault("SPIN", { edit: (answer) => delete answer.matrix, times: 1 });
  await game.tap("Spin");
  await game.rest();
  game.takeFaults();
  await game.checkBalance();
});

test("a socket error is told as a warning, then as the disconnect it is", async (t) => {
  const game = await start(t, 100);
  const from = game.log.length;
  game.server.socketError("hiccup");
  await game.untilVisible("DisconnectPopup");
  const lines = game.log.slice(from).map(({ level, text }) => `${level}: ${text}`);
  assert.deepEqual(
    lines.filter((line) => /Connection error|Disconnected from/.test(line)),
    ["warning: [SocketIO] Connection error: hiccup", "warning: ⚠️ Disconnected from server."],
  );
});

test("every socket error loses the link, ExitUser leaves after 0.5 s, and after 60 s away nothing more is heard", async (t) => {
  const game = await start(t);
  game.server.socketError("Out of order");
  await game.untilVisible("DisconnectPopup", { within: 2 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  await game.enter();
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.1);
  assert.equal(isLinked(game), false);
  // The return to the lobby waits 0.5 s after the link has closed.
  await game.step(0.3);
  assert.ok(await game.isInGame());
  await game.untilLeft();

  await game.enter();
  await closesAMinuteAway(game);
  assert.equal(isLinked(game), false);
  // The popup's button still leaves, over the freed input.
  await game.checkBalance();
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the rules turn over three pages, name the total bet and pay the dragon for two", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("PaytablePopup/Bet_text"), "1");
  assert.equal(await game.text("PaytablePopup/Pays12/Text"), "5x - 100\n4x - 20\n3x - 5\n2x - 1");
  assert.equal(await game.text("PaytablePopup/Pays0/Text"), "5x - 4\n4x - 1\n3x - 0.4");
  await game.tap("PaytablePopup/Previous_Button");
  assert.equal(await game.member("PaytablePages", "paginationCounter"), 0);
  for (const page of [1, 2, 2]) {
    await game.tap("PaytablePopup/Next_Button");
    assert.equal(await game.member("PaytablePages", "paginationCounter"), page);
    assert.equal(await game.visible(`PaytablePopup/Light${page}/On`), true);
  }
  await game.screenshot(t.shot("rules.png"));
});

test("the rules open on the page they were left at, however they were closed", async (t) => {
  const game = await start(t);
  const page = () => game.member("PaytablePages", "paginationCounter");
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next_Button", "PaytablePopup/Next_Button");
  assert.equal(await page(), 2);
  await game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
  assert.equal(await page(), 2);
  assert.equal(await game.visible("PaytablePopup/Light2/On"), true);
});

test("the rules find the specials' descriptions whatever the case of their names", async (t) => {
  const edit = (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols[9].name = "FreeSpin";
    symbols[10].name = "wild";
  };
  const game = await launch(t, "SL_FAXU", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next_Button");
  assert.equal(await game.text("AboutFREESPIN/Text"), "3 or more almanacs anywhere open the book: 10 free spins.");
  assert.equal(await game.text("AboutWILD/Text"), "The star stands in for every paying symbol.");
  assert.equal(await game.text("AboutSCATTER/Text"), "3, 4 or 5 comets anywhere pay 2, 10 or 50 times the total bet.");
});

test("the wheel, which no round starts, stops on the segment it is given and hands back", async (t) => {
  const game = await start(t);
  for (const [segment, sign] of [
    [2, "Win"],
    [0, "Lose"],
  ]) {
    await game.member("BonusController", "StartBonus", segment);
    await game.untilVisible("BonusPanel");
    await game.tap("WheelSpin");
    await game.untilVisible(`BonusPanel/PopupPanel/${sign}`, { within: 5 });
    assert.equal(await game.member("BonusController", "SegmentAtPointer"), segment);
    await game.step(1.2);
    await game.screenshot(t.shot(`wheel-${sign}.png`));
    near(await timeToHide(game, "BonusPanel"), 1.8, 0.1);
  }
});

test("with music and sound switched off, the wheel's music and sounds still play; a spin's do not", async (t) => {
  const game = await start(t);
  await switchOffMusicAndSound(game);
  const before = game.sounds.length;
  await game.play("one line");
  assert.deepEqual(game.sounds.slice(before), []);
  const heard = game.sounds.length;
  await game.member("BonusController", "StartBonus", 2);
  await game.untilVisible("BonusPanel");
  await game.tap("WheelSpin");
  await game.untilVisible("BonusPanel/PopupPanel/Win", { within: 5 });
  const played = game.sounds.slice(heard);
  for (const clip of ["bonus-music", "wheel-turn", "fanfare"])
    assert.ok(
      played.some((sound) => sound.clip === clip && sound.volume > 0),
      `${clip}: ${JSON.stringify(played)}`,
    );
});

test("the pick bonus, which no round starts, ends on a tome that holds nothing", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.rest();
  await game.member("SlotBehaviour", "StartBonus");
  await game.untilVisible("TomeBonus/BonusGame");
  await game.tap("TomeBonus/BonusGame/Yard/Tome3/Pick");
  await game.until(async () => (await game.text("TomeBonus/BonusGame/Yard/Tome3/Text")) === "GAME OVER");
  near(await timeToHide(game, "TomeBonus/BonusGame"), 2, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
});

test("almanacs again in a free spin replay the book, and the run goes on from the server's new count", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.until(async () => (await game.text(board)) === "9 Free Spins Remaining", { within: 10 });
  game.server.force("free spins");
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  assert.equal(await game.text("FreeSpinBook/Page/InsideBook/Award"), "You Won 19 Free Spins");
  assert.equal(await game.text(board), "9 Free Spins Remaining", "the board keeps its count while the book plays");
  await game.untilHidden("FreeSpinBook", { within: 5 });
  assert.equal(await game.text(board), "18 Free Spins Remaining");
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 600 });
  await game.rest();
  assert.equal(game.server.session.state.freeSpins, 0);
  await game.checkBalance();
});

test("as a run of free spins ends, the gamble button is usable, without its pulse, until the next spin", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  game.server.session.state.freeSpins = 2;
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 0, lineWins: [] }) });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 120 });
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal((await game.node("Gamble")).interactable, true);
  await game.step(0.5);
  assert.equal((await game.node("Gamble")).scale.x, 1);
  game.server.clearFaults();
  await spin(game, "loss");
  await game.frames(2);
  assert.equal((await game.node("Gamble")).interactable, false);
  await game.rest();
});

test("a run that the server cuts short ends where its count does, not after the spins the book awarded", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  const spinsBefore = game.server.requests.filter(({ type }) => type === "SPIN").length;
  // The book awarded 10, but the server has only two left: each free spin's result names what remains.
  game.server.session.state.freeSpins = 2;
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 120 });
  await game.rest();
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length - spinsBefore, 2);
  assert.equal(game.server.session.state.freeSpins, 0);
  await game.checkBalance();
});

test("the music switch silences the music and the sound switch the slot's sounds, each until it is on again", async (t) => {
  const game = await start(t);
  const music = (await heardNow(game)).music;
  const spinLoop = () => heardSpinLoop(game);
  const loop = await spinLoop();
  assert.ok(music > 0 && loop > 0, `music ${music}, spin loop ${loop}`);

  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
  assert.equal((await game.node("SettingsPopup/Music")).on, false);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.tap("SettingsPopup/Sound");
  assert.equal((await game.node("SettingsPopup/Sound")).on, false);
  const before = game.sounds.length;
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  assert.equal(await spinLoop(), 0);
  assert.deepEqual(game.sounds.slice(before), []);
  assert.equal((await heardNow(game)).music ?? 0, 0);

  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
  near((await heardNow(game)).music, music, 0.01);
  const from = game.sounds.length;
  await game.tap("SettingsPopup/Sound");
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  assert.ok(game.sounds.slice(from).some(({ clip, volume }) => clip === "click" && volume > 0));
  near(await spinLoop(), loop, 0.01);
});

test("the gamble has a way out of its own, which asks first", async (t) => {
  await checkFeatureExit(await start(t), {
    outcome: "gamble won",
    offer: "Gamble",
    screen: "ColourGamble/GambleGame",
    exit: "GameExitGamble_Button",
  });
});

test("the next spin takes back the gamble that a win offered", async (t) => {
  await checkGambleTakenBack(await start(t));
});

test("a tap on the banner closes it at once, without a sound or a log line, and leaves its amount at 0", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await checkSilentSkip(game, { after: 1.5 });
  assert.equal((await game.node("WinPopup/Card/Plate/Amount")).text, "0");
  assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 0, "a skip logs nothing");
  await game.rest();
  await game.checkBalance();
});

test("a balance equal to the bet spins; below it a spin is refused and gives the spin button back at once", async (t) => {
  const game = await start(t, 1);
  const spins = () => sentTexts(game).filter((text) => text.includes('"SPIN"')).length;
  await spin(game, "loss");
  await game.rest();
  assert.equal(spins(), 1);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.visible("LowBalancePopup"), true);
  assert.equal((await game.node("Spin")).interactable, true, "the spin button waits for nothing");
  await game.tap("LowBalancePopup/Ok");
  await game.untilTappable("Spin", { within: 0.3 });
  assert.equal(spins(), 1);
});

test("a press measures the stake on the init's lines while the bar shows the bet on ten", async (t) => {
  // Five lines at 0.1 make 0.5, which 0.7 covers, though the bar says 1.
  const edit = (init) => (init.gameData.lines = init.gameData.lines.slice(0, 5));
  const game = await launch(t, "SL_FAXU", {
    before: (server) => {
      server.balance = 0.7;
      server.fault("game:init", { edit });
    },
  });
  // The init measures its balance on the bar's bet.
  assert.equal(await game.text("TotalBet/Value"), "1");
  await game.tap("LowBalancePopup/Ok");
  await game.untilTappable("Spin", { within: 1 });
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.step(1);
  assert.equal(sentTexts(game).filter((text) => text.includes('"SPIN"')).length, 1);
  assert.equal(await game.text("TotalBet/Value"), "1");
});

for (const [lines, win, opens] of [
  [5, 2.5, true],
  [5, 2.4, false],
  [10, 2.5, false],
]) {
  test(`after a press the win's tier is measured on the init's lines: ${win} on ${lines} lines at 0.1`, async (t) => {
    const edit = (init) => (init.gameData.lines = init.gameData.lines.slice(0, lines));
    const game = await launch(t, "SL_FAXU", { before: (server) => server.fault("game:init", { edit }) });
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = win), times: 1 });
    await spin(game, "loss");
    let seen = false;
    for (let waited = 0; waited < 6 && !seen; waited += 0.25) {
      await game.step(0.25);
      seen = await game.visible("WinPopup");
    }
    assert.equal(seen, opens);
  });
}

test("an empty size report changes nothing and is not logged; a size turns the game a second later, in 0.5 s", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(1.5);
  assert.equal(await rotation(), 0);
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => text.includes("OrientationChange")),
    [],
    "an empty report is no invalid one",
  );
  await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
  near(await game.timeUntil(async () => (await rotation()) > 0.5, { every: 1 / 60 }), 1, 0.05);
  near(await game.timeUntil(async () => (await rotation()) > 89.5, { every: 1 / 60 }), 0.41, 0.05);
  await game.member("OrientationChange", "SwitchDisplay", "12x,5");
  await game.step(1.5);
  assert.ok(game.log.some(({ text }) => text === "[OrientationChange] Invalid format received in SwitchDisplay"));
});

test("the flask and the scroll stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_FAXU"), { selector: "Scenery" });
});

// How near the board comes to the nearest of the numbers of the lines beside it, in pixels.
async function boardToLines(game) {
  const plate = (await game.node("FreeSpinBoard")).box;
  const [buttons] = await game.tree("LineButtons");
  const gaps = buttons.children
    .filter(({ visible }) => visible)
    .map(({ box }) => {
      const across = Math.max(box.x - plate.x - plate.width, plate.x - box.x - box.width, 0);
      const down = Math.max(box.y - plate.y - plate.height, plate.y - box.y - box.height, 0);
      return Math.hypot(across, down);
    });
  return Math.min(...gaps);
}

test("the free spins' board keeps the bar's margin from the window's edges and half of it from the line numbers, its count whole under its caption", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBook", { within: 10 });
  const windows = [...EDGE_WINDOWS, [1280, 720]];
  assert.deepEqual(await nearEdges(game, "FreeSpinBoard", windows), []);
  const crowded = [];
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(2);
    const gap = await boardToLines(game);
    if (gap < barMargin(width, height) / 2) crowded.push(`${width}x${height}: ${Math.round(gap)} px`);
  }
  assert.deepEqual(crowded, [], "the board stands clear of the line numbers");
  const caption = (await game.node("FreeSpinBoard/Caption")).box;
  const count = await game.node(board);
  assert.ok(count.box.y >= caption.y + caption.height - 1, "the count stands below its caption");
  assert.deepEqual(await game.overflows(), []);
});

test("figures at their edges: the balance opens in two decimals and then reads three, the bet and gamble stakes plain", async (t) => {
  const game = await openAtEdges(t, "SL_FAXU", {
    lineBets: [0.01, 1000],
    balance: 1234567.89,
    bets: ["TotalBet/Value"],
    opening: ["1234567.89", "0.000", "0.1"],
  });
  await pushBalances(
    game,
    withCent.filter(([balance]) => balance !== 1234567.89),
  );
  // The gamble's stakes are the win doubled and quadrupled in the plain form, free of a double's last-digit noise.
  for (const [win, shown, colour, suit] of [
    [0.001, "0.001", "0.002", "0.004"],
    [0.7, "0.700", "1.4", "2.8"],
    [250000, "250000.000", "500000", "1000000"],
  ]) {
    await spin(game, "gamble won", { total: win });
    await game.rest();
    assert.equal(await game.text("Win/Value"), shown);
    await game.tap("Gamble");
    assert.deepEqual(
      [await game.text(`${table}/ColourWin/Value`), await game.text(`${table}/SuitWin/Value`)],
      [colour, suit],
    );
    assert.deepEqual(await game.overflows(), []);
    await game.tap(`${table}/Collect`);
    await game.rest();
  }
  // The top bet's total, and a mega win's banner in two decimals once it has counted.
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "10000");
  await largeWin(game, { win: 250000, header: "Mega Win", seconds: 2.5, amount: "250000.00", shown: "250000.000" });
});

test("a huge win's banner is headed as one, and its count ends on the win in two decimals", async (t) => {
  const game = await start(t);
  await spin(game, "huge win");
  await game.untilVisible("WinPopup/Card/Header", { within: 12 });
  assert.equal(await game.text("WinPopup/Card/Header"), "Huge Win");
  await game.step(2.2);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), Number(await game.text("Win/Value")).toFixed(2));
  await game.rest();
});

test("the strip of suits drawn fills from the start, and the sixth draw moves every mark one place along", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won", { total: 3 });
  await game.rest();
  await game.tap("Gamble");
  const marks = async () => {
    const shown = [];
    for (let place = 0; place < 5; place++) shown.push((await game.node(`${table}/History/Mark${place}`)).sprite);
    return shown;
  };
  const suits = ["HEARTS", "CLUBS", "HEARTS", "CLUBS", "HEARTS", "DIAMONDS"];
  for (const [draw, suit] of suits.entries()) {
    await game.until(() => game.tappable(red), { within: 5 });
    game.server.fault("GAMBLE", {
      edit: (answer) => Object.assign(answer.payload, { playerWon: true, card: { suit, value: "7" } }),
      times: 1,
    });
    await game.tap(red);
    await game.until(async () => (await game.text(`${table}/Outcome`)).startsWith("You Won"), { within: 5 });
    await game.step(0.5);
    if (draw === 0) assert.equal((await marks())[0], "mark/0");
    if (draw === 4) assert.deepEqual(await marks(), ["mark/0", "mark/2", "mark/0", "mark/2", "mark/0"]);
  }
  assert.deepEqual(await marks(), ["mark/2", "mark/0", "mark/2", "mark/0", "mark/1"]);
});

test("two almanacs on one reel hold back only the reels after it; a lone one holds back none", async (t) => {
  const game = await start(t);
  const place = (cells) =>
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.matrix = answer.matrix.map((row) => row.map((id) => (Number(id) === 9 ? 0 : id)));
        for (const [row, reel] of cells)
          answer.matrix[row][reel] = typeof answer.matrix[row][reel] === "string" ? "9" : 9;
      },
      times: 1,
    });
  for (const [cells, held] of [
    [
      [
        [0, 3],
        [2, 3],
      ],
      [4],
    ],
    [[[1, 2]], []],
  ]) {
    place(cells);
    await spin(game, "loss");
    const shown = new Set();
    await game.until(async () => {
      for (const reel of [1, 2, 3, 4]) if (await game.visible(`ReelOverlays/Overlay${reel}`)) shown.add(reel);
      return game.member("SlotBehaviour", "IsAtRest");
    });
    assert.deepEqual([...shown], held, JSON.stringify(cells));
  }
});

test("the backdrop stays up while the settings or the banner stands, and goes with the last of them", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("WinPopup", { within: 10 });
  // The banner closes by itself over the settings, which keep the backdrop.
  await game.untilHidden("WinPopup", { within: 6 });
  assert.equal(await game.visible("SettingsPopup"), true);
  assert.equal(await game.visible("Backdrop"), true);
  await game.tap("SettingsPopup/Close");
  assert.equal(await game.visible("Backdrop"), false);
});

test("a drawn card of no known suit is logged as such and shows no face, while its outcome stands", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won", { total: 3 });
  await game.rest();
  await game.tap("Gamble");
  await game.until(() => game.tappable(red), { within: 5 });
  game.server.fault("GAMBLE", { edit: (answer) => (answer.payload.card = { suit: "Stars", value: "7" }), times: 1 });
  await game.tap(red);
  await game.until(async () => (await game.text(`${table}/Outcome`)) === "You Won 6", { within: 5 });
  await game.step(0.5);
  assert.ok(game.log.some(({ text }) => text.includes("Invalid Suit: Stars")));
  // The dealer's card turns to an empty face, and the strip's first place is taken with no mark on it.
  assert.equal((await game.node(`${table}/Dealer/Card`)).sprite, "");
  const mark = await game.node(`${table}/History/Mark0`);
  assert.deepEqual([mark.visible, mark.sprite], [true, ""]);
  await game.until(() => game.tappable(red), { within: 3 });
  await game.tap(`${table}/Collect`);
  await game.until(() => game.log.some(({ text }) => text.includes('"id":"gambleCollect"')), { within: 2 });
  await game.step(0.1);
  await game.checkBalance();
});

test("a hand-off with an empty namespace links to the server's root, and plays there", async (t) => {
  const game = await launch(t, "SL_FAXU", { nameSpace: "", before: (server) => (server.balance = 100) });
  assert.deepEqual(
    [game.server.received("connect /").length, game.server.received("connect /playground").length],
    [1, 0],
  );
  await spin(game, "loss");
  await game.rest();
  await game.checkBalance();
});

test("the banner's tier at its edges of 5, 10 and 15 total bets, and none under 5 for a scatter win as for any", async (t) => {
  const game = await start(t);
  for (const [win, header, scatter] of [
    [4.99, null, 0],
    [4.99, null, 4.99],
    [5, "Big Win", 0],
    [10, "Huge Win", 0],
    [15, "Mega Win", 0],
  ]) {
    game.server.fault("SPIN", {
      edit: (answer) => {
        Object.assign(answer.payload, { winAmount: win, wins: [] });
        answer.scatter = { amount: scatter };
      },
      times: 1,
    });
    await spin(game, "loss");
    if (header) {
      await game.untilVisible("WinPopup/Card/Header", { within: 12 });
      assert.equal(await game.text("WinPopup/Card/Header"), header, String(win));
    }
    const from = game.time;
    await game.rest();
    // A banner would hold the round for 5.5 s.
    if (!header) assert.ok(game.time - from < 5, String(win));
  }
});

test("a switch pressed while the game is silenced out of focus is heard at once, and every sound comes back with focus", async (t) => {
  const game = await start(t);
  const music = async () => (await heardNow(game)).music ?? 0;
  const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
  await focus("0");
  await game.step(0.5);
  assert.equal(await music(), 0);
  // The music switched off and on again out of focus is heard at once; the sounds it did not touch stay silent until
  // focus returns, and then come back rather than staying silent under a switch that reads on.
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Music");
  await game.step(0.2);
  assert.ok((await music()) > 0);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  assert.equal(await heardSpinLoop(game), 0);
  await focus("1");
  await game.step(0.5);
  assert.ok((await music()) > 0);
  assert.ok((await heardSpinLoop(game)) > 0);
});

test("the book's symbol fills its reels from three of them up to 4, from two up to 8, and from one above", async (t) => {
  const game = await start(t);
  await spin(game, "free spins expanding a low symbol");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  for (const [symbol, shownOn, fills] of [
    [4, [0, 3], false],
    [5, [0, 3], true],
    [8, [4], false],
    [10, [4], true],
  ]) {
    const grid = [0, 1, 2].map((row) =>
      [0, 1, 2, 3, 4].map((reel) => (row === 1 && shownOn.includes(reel) ? symbol : 3)),
    );
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.matrix = grid.map((row) => row.map(String));
        Object.assign(answer.payload, { winAmount: 0, lineWins: [] });
        answer.features.freeSpin.expandingSymbolId = String(symbol);
      },
      times: 1,
    });
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 20 });
    const heard = game.sounds.length;
    // Each filled cell sweeps in with its own whoosh, before the next free spin asks.
    await game.until(() => game.server.requests.length > asked + 1 || !game.server.session.state.freeSpins, {
      within: 30,
    });
    const sweeps = game.sounds.slice(heard).filter(({ clip }) => clip === "whoosh").length;
    assert.equal(sweeps, fills ? 3 * shownOn.length : 0, `${symbol} on ${shownOn}`);
  }
  await game.rest({ within: 300 });
});

test("the book opens to a whoosh, the same sound as comes with every cell that its symbol fills", async (t) => {
  const game = await start(t);
  const clips = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  const pressed = game.sounds.length;
  await spin(game, "free spins expanding a high symbol");
  await game.untilVisible("FreeSpinBook", { within: 10 });
  assert.equal(clips(pressed).at(-1), "whoosh");
  near(await game.timeUntil(() => game.visible("FreeSpinBook/Page/InsideBook")), 1.5, 0.07);
  await game.untilHidden("FreeSpinBook", { within: 10 });
  const filling = game.sounds.length;
  const splashing = async () => {
    for (let reel = 0; reel < 5; reel++) if (await game.visible(`SplashParent/Cell${reel}_0`)) return true;
    return false;
  };
  await game.until(splashing, { within: 10 });
  // The fill is over when the last reel's splashes go, well before the next free spin lands.
  await game.until(async () => !(await splashing()), {
    within: 5,
  });
  await game.step(0.05);
  let filled = 0;
  for (let reel = 0; reel < 5; reel++) {
    let all = true;
    for (let row = 0; row < 3; row++)
      all &&= (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite === "symbol/6";
    filled += all ? 1 : 0;
  }
  assert.ok(filled >= 2, `${filled}`);
  assert.equal(clips(filling).filter((clip) => clip === "whoosh").length, 3 * filled);
  await game.rest({ within: 300 });
});

test("the window's focus and pause are logged as one value, text and flag: in front only while focused and not paused", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await game.focus(false);
  await game.focus(true);
  await game.minimize(true);
  await game.focus(false);
  await game.focus(true);
  await game.minimize(false);
  await game.frames(1);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("OnFocusChanged")),
    [0, 1, 0, 0, 0, 1].map((front) => `OnFocusChanged: ${front} (focused: ${front ? "True" : "False"})`),
  );
});

describe("the gamble's offer and card, and the book's shuffle", () => {
  test("the offer pulses to 1.18 and back over 1 s each way until the next spin; the card shows its face 0.3 s into its turn and turns back 2 s after the answer", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won", { total: 3 });
    await game.rest();
    const scale = async () => (await game.node("Gamble")).scale.x;
    const scales = [];
    for (let frame = 0; frame < 150; frame++, await game.frames(1)) scales.push(await scale());
    near(Math.max(...scales), 1.18, 0.01);
    const top = scales.indexOf(Math.max(...scales));
    const bottom = scales.indexOf(Math.min(...scales.slice(top)), top);
    near((bottom - top) / 60, 1, 0.05);
    await game.tap("Gamble");
    await game.step(0.2);
    game.server.fault("GAMBLE", { edit: (answer) => (answer.payload.card = { suit: "HEARTS", value: "7" }), times: 1 });
    await game.tap(red);
    const card = async () => (await game.node(`${table}/Dealer/Card`)).sprite;
    await game.until(async () => (await game.text(`${table}/Outcome`)) === "You Won 6", { every: 0 });
    await game.step(0.25);
    assert.equal(await card(), "card/back");
    near(await game.timeUntil(async () => (await card()) === "card/7H", { every: 0 }), 0.05, 0.03);
    // It turns back 2 s after the answer, its back showing as it stands edge-on again, 0.3 s into the turn.
    near(await game.timeUntil(async () => (await card()) === "card/back", { every: 0 }), 2, 0.05);
    await game.tap(`${table}/Collect`);
    await game.rest();
    await spin(game, "gamble won");
    await game.rest();
    await game.step(0.4);
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await scale(), 1);
    await game.rest();
  });

  test("the book's card runs through the symbols in their order, 0.1 s each, and the gamble is out of reach through the run", async (t) => {
    const game = await start(t);
    await spin(game, "free spins expanding a high symbol");
    const inside = "FreeSpinBook/Page/InsideBook";
    await game.untilVisible(inside, { within: 10, every: 0 });
    const shown = [];
    for (let step = 0; step < 13; step++) {
      await game.step(step ? 0.1 : 0.05);
      shown.push((await game.node(`${inside}/Card/Symbol`)).sprite);
    }
    assert.deepEqual(
      shown,
      Array.from({ length: 13 }, (_, id) => `symbol/${id}`),
    );
    await game.untilVisible("FreeSpinBoard", { within: 5 });
    await game.untilHidden("FreeSpinBook", { within: 5 });
    for (let look = 0; look < 4; look++, await game.step(2)) assert.equal(await game.tappable("Gamble"), false);
    await game.rest({ within: 300 });
  });
});

test("the reels land 0.2 s apart, in 0.6 s from 0.5 s after the answer; a stop lands them a frame apart", async (t) => {
  await checkLandings(await start(t), { firstAtRest: 1.1, apart: 0.2 });
});

test("unanswered pings warn at each miss, open the reconnecting popup at the third and give up at the fifth", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await checkSilentServer(game);
  const lines = game.log.slice(from).map(({ text }) => text);
  assert.deepEqual(
    lines.filter((text) => text.startsWith("⚠️ Pong missed")),
    [1, 2, 3, 4, 5].map((missed) => `⚠️ Pong missed #${missed}/5`),
  );
  assert.ok(lines.includes("❌ Unable to connect to server — 5 consecutive pongs missed."));
});

test("a pong after three misses closes the reconnecting popup at the next ping", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  game.server.fault("game:ping", { silence: true, times: 3 });
  await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
  assert.ok(await game.isInGame());
  near(await timeToHide(game, "ReconnectPopup"), 2, 0.1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  const given = pings();
  await game.step(4.1);
  assert.equal(pings(), given + 2);
});

test("the spin's loop falls silent out of focus and plays on as focus comes back", async (t) => {
  const game = await start(t);
  const loop = async () => (await heardNow(game))["spin-loop"] ?? 0;
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  const heard = await loop();
  assert.ok(heard > 0);
  await game.focus(false);
  await game.step(0.2);
  assert.equal(await loop(), 0);
  await game.focus(true);
  await game.step(0.2);
  near(await loop(), heard, 0.01);
  await game.rest();
});

test("a paying tome shows its win as +1.500, rising 140 over 1 s before it goes", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.rest();
  await game.member("SlotBehaviour", "StartBonus");
  await game.untilVisible("TomeBonus/BonusGame");
  game.server.fault("BONUS", { edit: (answer) => (answer.payload = { payout: 3, winAmount: 1.5 }), times: 1 });
  const text = "TomeBonus/BonusGame/Yard/Tome2/Text";
  const from = (await game.node(text)).position.y;
  await game.tap("TomeBonus/BonusGame/Yard/Tome2/Pick");
  await game.untilVisible(text, { every: 0 });
  assert.equal(await game.text(text), "+1.500");
  await game.step(0.5);
  const halfway = (await game.node(text)).position.y - from;
  assert.ok(halfway > 20 && halfway < 140, `${halfway}`);
  await game.step(0.45);
  near((await game.node(text)).position.y - from, 140, 3);
  near(await timeToHide(game, text), 0.05, 0.05);
});

test("the wheel reads NO BONUS for no prize, stops within 3 s of its spin on any segment, grows its sign over 1 s and spends its spin button", async (t) => {
  const game = await start(t);
  for (const segment of [0, 1, 2, 3, 4, 5, 6, 7]) {
    await game.member("BonusController", "StartBonus", segment);
    await game.untilVisible("BonusPanel");
    const labels = [];
    for (let slice = 0; slice < 8; slice++) labels.push(await game.text(`BonusPanel/Wheel/Slice${slice}/Prize`));
    assert.deepEqual(labels, ["NO \nBONUS", "5", "10", "25", "NO \nBONUS", "50", "15", "100"]);
    assert.equal(await game.tappable("WheelSpin"), true);
    await game.tap("WheelSpin");
    const took = await timeToShow(game, "BonusPanel/PopupPanel");
    assert.ok(took >= 2 && took <= 3.05, `segment ${segment}: ${took}`);
    const sign = segment === 0 || segment === 4 ? "Lose" : "Win";
    await game.step(0.5);
    assert.equal(await game.visible(`BonusPanel/PopupPanel/${sign}`), true);
    assert.equal(await game.visible(`BonusPanel/PopupPanel/${sign === "Win" ? "Lose" : "Win"}`), false);
    const half = (await game.node(`BonusPanel/PopupPanel/${sign}`)).scale.x;
    assert.ok(half > 0 && half < 1, `${half}`);
    await game.step(0.55);
    near((await game.node(`BonusPanel/PopupPanel/${sign}`)).scale.x, 1, 0.01);
    assert.equal(await game.tappable("WheelSpin"), false);
    await game.untilHidden("BonusPanel", { within: 3 });
  }
});

test("a trigger whose book symbol is no whole number ends its round, and the game plays on", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.features.freeSpin.expandingSymbolId = "2.5") });
  await spin(game, "free spins");
  await game.rest({ within: 20 });
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.play("loss");
  await game.checkBalance();
});

test("a free spin fills a symbol up to 4 from three reels, 5 to 8 from two, and 9 or more from one", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  // Each free spin shows its symbol on the reels given, and the others hold a filler of its own.
  const spins = [
    [4, [0, 1], []],
    [4, [0, 2, 4], [0, 2, 4]],
    [5, [1, 3], [1, 3]],
    [9, [2], [2]],
  ];
  let next = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      const [symbol, reels] = spins[next++];
      const filler = symbol === 4 ? "3" : "0";
      answer.matrix = [0, 1, 2].map((row) =>
        [0, 1, 2, 3, 4].map((reel) => (reels.includes(reel) && row === 1 ? String(symbol) : filler)),
      );
      Object.assign(answer.payload, { winAmount: 0, lineWins: [] });
      answer.features.freeSpin.expandingSymbolId = String(symbol);
    },
    times: spins.length,
  });
  const asked = () => sentOf(game, "SPIN").length;
  const triggered = asked();
  for (const [index, [symbol, , filled]] of spins.entries()) {
    const before = triggered + index;
    await game.until(() => asked() > before, { within: 10 });
    const splashed = new Set();
    await game.until(
      async () => {
        for (let reel = 0; reel < 5; reel++) if (await game.visible(`SplashParent/Cell${reel}_0`)) splashed.add(reel);
        return asked() > before + 1 || !(await game.visible("FreeSpinBoard"));
      },
      { within: 15, every: 1 / 30 },
    );
    assert.deepEqual([...splashed].sort(), filled, `symbol ${symbol}`);
  }
  await game.rest({ within: 300 });
});

test("a reel fills from the top, a cell 0.3 s after the one above, each showing the book's symbol within 0.25 s of its splash", async (t) => {
  const game = await start(t);
  await spin(game, "free spins expanding a high symbol");
  const splashed = async (row) => {
    for (let reel = 0; reel < 5; reel++) if (await game.visible(`SplashParent/Cell${reel}_${row}`)) return reel;
    return undefined;
  };
  await game.until(async () => (await splashed(0)) !== undefined, { within: 30, every: 0 });
  const reel = await splashed(0);
  const symbol = async (row) => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite;
  let above = game.time;
  for (const row of [1, 2]) {
    await game.until(() => game.visible(`SplashParent/Cell${reel}_${row}`), { within: 1, every: 0 });
    near(game.time - above, 0.3, 0.035);
    above = game.time;
    assert.equal(await symbol(row - 1), "symbol/6", `row ${row - 1} has taken the symbol`);
    await game.step(0.25);
    assert.equal(await symbol(row), "symbol/6", `row ${row}`);
  }
  await game.rest({ within: 300 });
  await game.checkBalance();
});

describe("the rules' pays at each bet, and the bonuses' music", () => {
  test("the pays follow the bet as it changes and at max bet, where the line readout stays 10", async (t) => {
    const game = await start(t);
    const pays = async () => {
      await game.tapThrough("MenuOpen", "Menu/Paytable");
      const shown = [await game.text("PaytablePopup/Pays0/Text"), await game.text("PaytablePopup/Bet_text")];
      await game.tapThrough("PaytablePopup/Close", "MenuClose");
      return shown;
    };
    assert.deepEqual(await pays(), ["5x - 4\n4x - 1\n3x - 0.4", "1"]);
    await game.tap("BetPlus");
    assert.deepEqual(await pays(), ["5x - 8\n4x - 2\n3x - 0.8", "2"]);
    await game.tap("MaxBet");
    assert.deepEqual(await pays(), ["5x - 80\n4x - 20\n3x - 8", "20"]);
    assert.equal(await game.text("LineBet/Value"), "10");
  });

  test("a pay of 0 leaves its line out, and a fourth pay of 0 still writes its line", async (t) => {
    const edit = (init) => {
      init.uiData.paylines.symbols[0].multiplier = [0, 10, 4, 0];
      init.uiData.paylines.symbols[1].multiplier = [50, 0, 5];
    };
    const game = await launch(t, "SL_FAXU", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal(await game.text("PaytablePopup/Pays0/Text"), "\n4x - 1\n3x - 0.4\n2x - 0");
    assert.equal(await game.text("PaytablePopup/Pays1/Text"), "5x - 5\n3x - 0.5");
  });

  test("the book opens its page 1.5 s after it shows", async (t) => {
    const game = await start(t);
    await spin(game, "free spins expanding a high symbol");
    await game.untilVisible("FreeSpinBook", { within: 10, every: 1 / 60 });
    near(await timeToShow(game, "FreeSpinBook/Page/InsideBook"), 1.5, 0.05);
    await game.rest({ within: 300 });
  });

  test("the wheel's music gives way to the game's as the wheel goes", async (t) => {
    const game = await start(t);
    await game.member("BonusController", "StartBonus", 2);
    await game.untilVisible("BonusPanel");
    await game.step(0.2);
    const during = await heardNow(game);
    assert.ok((during["bonus-music"] ?? 0) > 0 && !(during.music > 0), JSON.stringify(during));
    await game.tap("WheelSpin");
    await game.untilVisible("BonusPanel/PopupPanel/Win", { within: 5 });
    await game.untilHidden("BonusPanel", { within: 4 });
    await game.step(0.2);
    const after = await heardNow(game);
    assert.ok(after.music > 0 && !(after["bonus-music"] > 0), JSON.stringify(after));
  });
});

describe("the wheel's turn, the tomes' picks, the banner's fade and the link's popups", () => {
  test("the wheel turns 359 degrees a second, its angles falling", async (t) => {
    const game = await start(t);
    await game.member("BonusController", "StartBonus", 5);
    await game.untilVisible("BonusPanel");
    await game.tap("WheelSpin");
    await game.step(0.3);
    const angle = async () => (await game.node("BonusPanel/Wheel")).rotation;
    const from = await angle();
    await game.step(0.25);
    near((((from - (await angle())) % 360) + 360) % 360, 89.75, 0.1);
    // Each turn starts again from 359 degrees: a second and a half on, before the stop is looked for, it has passed
    // one such start and come 359 × 1.5 degrees round and one more.
    await game.step(1.25);
    near((((from - (await angle())) % 360) + 360) % 360, 179.5, 0.1);
    await game.untilHidden("BonusPanel", { within: 8 });
  });

  test("a picked tome takes no second tap, and no other is picked until its answer has come", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.rest();
    await game.member("SlotBehaviour", "StartBonus");
    await game.untilVisible("TomeBonus/BonusGame");
    game.server.fault("BONUS", {
      delay: 600,
      edit: (answer) => (answer.payload = { payout: 3, winAmount: 1.5 }),
      times: 1,
    });
    await game.tap("TomeBonus/BonusGame/Yard/Tome2/Pick");
    await game.step(0.2);
    assert.equal(await game.tappable("TomeBonus/BonusGame/Yard/Tome1/Pick"), false, "blocked while it waits");
    await game.step(0.6);
    assert.equal(await game.tappable("TomeBonus/BonusGame/Yard/Tome1/Pick"), true);
    assert.equal(await game.tappable("TomeBonus/BonusGame/Yard/Tome2/Pick"), false, "the one picked");
    assert.equal(sentTexts(game).filter((text) => text.includes('"type":"BONUS"')).length, 1);
  });

  test("the banner's amount fades in over 1 s, eased out, as it starts to count", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    await game.untilVisible("WinPopup/Card/Plate/Amount", { within: 1.2, every: 1 / 60 });
    await game.step(0.5);
    near((await game.node("WinPopup/Card/Plate/Amount")).alpha, 0.75, 0.05);
    await game.step(0.55);
    near((await game.node("WinPopup/Card/Plate/Amount")).alpha, 1, 0.01);
    await game.rest();
  });

  test("the reconnecting popup closes in silence as the pongs come back", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true, times: 3 });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
    const heard = game.sounds.length;
    await game.untilHidden("ReconnectPopup", { within: 3 });
    assert.deepEqual(game.sounds.slice(heard), []);
  });

  test("another device's notice is logged with its data before its popup, whose button leaves", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 2 });
    assert.ok(
      game.log.slice(from).some(({ text }) => text.startsWith("Received Device Error with data: ")),
      JSON.stringify(game.log.slice(from).map(({ text }) => text)),
    );
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("the server's error, alert and state are only logged, each with what it carries", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "oops");
    game.server.push("alert", "heads up");
    game.server.push("socketState", true);
    await game.step(0.2);
    const lines = game.log.slice(from).map(({ text }) => text);
    for (const line of ["Received error with data: oops", "Received alert with data: heads up"])
      assert.ok(lines.includes(line), `${line}: ${JSON.stringify(lines)}`);
    assert.ok(
      lines.some((text) => text.startsWith("my state is ")),
      JSON.stringify(lines),
    );
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.equal(await game.visible("ErrorPopup"), false);
  });

  test("a spin of the player's own shows the stop button, which goes 0.6 s after the answer", async (t) => {
    const game = await start(t);
    const spins = () => sentTexts(game).filter((text) => text.includes('"type":"SPIN"')).length;
    const sent = spins();
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.until(() => spins() > sent, { within: 2, every: 0 });
    assert.equal(await game.visible("Stop"), true);
    assert.equal(await game.tappable("Spin"), false);
    near(await timeToHide(game, "Stop"), 1.6, 0.1);
    await game.rest();
  });
});

test("details: a second init on the same link writes the rules' pays afresh", async (t) => {
  const game = await start(t);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.uiData.paylines.symbols[0].multiplier = [100, 10, 1];
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("PaytablePopup/Pays0/Text"), "5x - 10\n4x - 1\n3x - 0.1");
});

test("details: the gamble's opening answer leaves the balance as it stood, whatever balance it carries", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  const shown = await game.text("Balance/Value");
  game.server.fault("GAMBLE", { edit: (answer) => (answer.player = { balance: 1 }), times: 1 });
  await game.tap("Gamble");
  await game.until(() => game.log.some(({ text }) => text.includes('"id":"gambleInit"')), { within: 2 });
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), shown);
});

test("details: the switches start on at every visit, whatever the last one left them at", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Sound");
  assert.deepEqual(
    [(await game.node("SettingsPopup/Music")).on, (await game.node("SettingsPopup/Sound")).on],
    [false, false],
  );
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
  await game.enter();
  await game.tapThrough("MenuOpen", "Menu/Settings");
  assert.deepEqual(
    [(await game.node("SettingsPopup/Music")).on, (await game.node("SettingsPopup/Sound")).on],
    [true, true],
  );
  assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music plays");
});

test("details: a reel that holds the book's symbol in two rows is filled once", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [0, 1, 2].map((row) => [0, 1, 2, 3, 4].map((reel) => (reel === 4 && row < 2 ? "11" : "0")));
      Object.assign(answer.payload, { winAmount: 0, lineWins: [] });
      answer.features.freeSpin.expandingSymbolId = "11";
    },
    times: 1,
  });
  const asked = () => sentOf(game, "SPIN").length;
  const first = asked() + 1;
  await game.until(() => asked() === first, { within: 20 });
  const from = game.sounds.length;
  await game.until(() => asked() === first + 1, { within: 30 });
  assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "whoosh").length, 3, "one cell after another");
});

test("details: the strip of suits drawn stays from one gamble to the next", async (t) => {
  const game = await start(t);
  const draw = async (suit) => {
    await spin(game, "gamble won", { total: 3 });
    await game.rest();
    await game.tap("Gamble");
    await game.until(() => game.tappable(red), { within: 5 });
    game.server.fault("GAMBLE", {
      edit: (answer) => Object.assign(answer.payload, { playerWon: true, card: { suit, value: "7" } }),
      times: 1,
    });
    await game.tap(red);
    await game.until(async () => (await game.text(`${table}/Outcome`)).startsWith("You Won"), { within: 5 });
    await game.step(2.5);
  };
  await draw("HEARTS");
  await game.tap(`${table}/Collect`);
  await game.rest();
  await draw("SPADES");
  const marks = [];
  for (const place of [0, 1]) marks.push((await game.node(`${table}/History/Mark${place}`)).sprite);
  assert.deepEqual(marks, ["mark/0", "mark/3"]);
});

test("music switched off before the game goes out of focus, twice over, stays off on the return; the spin's loop comes back", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close", "MenuClose");
  assert.ok((await heardSpinLoop(game)) > 0);
  const focus = (value) => game.member("UIManager", "OnFocusChanged", value);
  await focus("0");
  await focus("0");
  await game.step(0.5);
  assert.equal(await heardSpinLoop(game), 0);
  await focus("1");
  await game.step(0.5);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  assert.ok((await heardSpinLoop(game)) > 0);
});

test("details: a hold of 1.4 s on the spin button spins once, and one of 1.5 s turns auto spin on", async (t) => {
  const game = await start(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("loss");
  await game.hold("Spin", 1.4);
  await game.rest();
  await game.step(2);
  assert.deepEqual([spins(), await game.visible("AutoSpinStop")], [1, false]);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.hold("Spin", 1.5);
  await game.untilVisible("AutoSpinStop", { within: 5 });
  await game.until(() => spins() >= 3, { within: 20 });
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("auto spin waits 2 s before the spin after a win and 0.2 s after a loss", async (t) => {
  const game = await start(t);
  for (const outcome of ["loss", "loss", "one line", "loss"]) game.server.force(outcome);
  const asked = [];
  await game.hold("Spin", 1.6);
  while (asked.length < 4 && game.time < 60) {
    if (game.server.requests.length > asked.length) asked.push(game.time);
    await game.frames(1);
  }
  const [afterLoss, , afterWin] = asked.slice(1).map((time, at) => time - asked[at]);
  near(afterWin - afterLoss, 2 - 0.2, 0.02);
  await game.untilVisible("AutoSpinStop");
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a state of true from the server is logged with its value, a state of false not at all", async (t) =>
  stateToldWhenTrue(await start(t)));

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

test("a stop press keeps the 2 s wait of each reel after the second almanac", async (t) => {
  const game = await launch(t, "SL_FAXU", { before: (server) => (server.balance = 1000) });
  await spin(game, "two almanacs on reels 0 and 1");
  await game.untilTappable("Stop", { within: 2 });
  await game.tap("Stop");
  await game.untilVisible("ReelOverlays/Overlay2", { within: 5 });
  near(await timeToShow(game, "ReelOverlays/Overlay3"), 2, 0.25);
  near(await timeToShow(game, "ReelOverlays/Overlay4"), 2, 0.25);
  await game.rest();
});

test("a winning trigger offers its gamble under the book, and the book takes the offer away as it closes", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { total: 2 });
  await game.untilVisible("FreeSpinBook", { within: 10 });
  let highest = 1;
  for (let step = 0; step < 12; step++, await game.step(0.1)) {
    const offer = await game.node("Gamble");
    assert.equal(offer.interactable, true);
    highest = Math.max(highest, offer.scale.x);
  }
  assert.ok(highest > 1.1, `the offer swells to ${highest}`);
  assert.equal(await game.tappable("Gamble"), false, "the book lies over the offer");
  game.server.session.state.freeSpins = 1;
  await game.untilHidden("FreeSpinBook", { within: 10 });
  assert.equal((await game.node("Gamble")).interactable, false);
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 60 });
  await game.rest();
  await game.checkBalance();
});

test("a free spin is never refused for a short balance, and takes nothing off the balance shown", async (t) => {
  const game = await start(t, 1);
  await spin(game, "free spins", { total: 0 });
  await game.untilVisible("FreeSpinBook/Page/InsideBook", { within: 10 });
  game.server.force("loss");
  game.server.force("loss");
  game.server.session.state.freeSpins = 3;
  await game.untilHidden("FreeSpinBook", { within: 10 });
  const before = game.server.requests.length;
  assert.equal(await game.text("Balance/Value"), "0.000");
  for (let look = 0; look < 30; look++, await game.step(0.05)) assert.equal(await game.text("Balance/Value"), "0.000");
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 60 });
  await game.rest();
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.ok(game.server.requests.length - before >= 2);
});

test("auto spin that the balance runs short of ends with the low-balance popup, and asks no more", async (t) => {
  const game = await start(t, 1.5);
  game.server.force("loss");
  await game.hold("Spin", 1.6);
  await game.untilVisible("LowBalancePopup", { within: 10 });
  await game.step(1.5);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(game.server.requests.length, 1);
  await game.tap("LowBalancePopup/Ok");
  await game.untilTappable("Spin", { within: 1 });
});

test("a won draw sounds its win after the pick's click; a lost one only the click", async (t) => {
  const game = await start(t);
  for (const [outcome, clips] of [
    ["gamble won", ["click", "win"]],
    ["gamble lost", ["click"]],
  ]) {
    await spin(game, outcome);
    await game.rest();
    await game.tap("Gamble");
    await game.step(0.2);
    const from = game.sounds.length;
    await game.tap(red);
    await game.step(2.5);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      clips,
      outcome,
    );
    if (outcome === "gamble won") await game.tap(`${table}/Collect`);
    await game.rest();
  }
});

test("the almanacs animate on the spin that opens the book, and not on one with two of them", async (t) => {
  const game = await start(t);
  const almanacFrames = async () => {
    const frames = new Set();
    for (let look = 0; look < 10; look++, await game.step(0.05))
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++) {
          const cell = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
          if (cell.sprite === "symbol/9") frames.add(cell.frame);
        }
    return [...frames];
  };
  await spin(game, "two almanacs on reels 0 and 1");
  await game.rest();
  assert.deepEqual(await almanacFrames(), [-1]);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBook", { within: 12 });
  assert.ok((await almanacFrames()).some((frame) => frame > 0));
  game.server.session.state.freeSpins = 1;
  await game.until(async () => !(await game.visible("FreeSpinBoard")), { within: 60 });
  await game.rest();
});

test("a win in auto spin is offered for no gamble", async (t) => {
  const game = await start(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  game.server.force("one line");
  await game.hold("Spin", 1.6);
  await game.until(() => spins() >= 2, { within: 10, every: 0.02 });
  const offer = await game.node("Gamble");
  assert.deepEqual([offer.interactable, offer.scale.x], [false, 1]);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("details: a later init's line table gives a win's cells, while its line shows as the first init gave it", async (t) => {
  await laterInitLightsItsCells(await start(t), { win: { lineWins: [{ lineIndex: 1, positions: [0, 1, 2] }] } });
});
