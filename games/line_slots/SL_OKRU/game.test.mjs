import {
  checkAutoSpinEndClicks,
  checkClipAfterReturns,
  checkFocusLog,
  checkPopupButtons,
  checkTurboStops,
  clipsOf,
  heardNow,
  near,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
  handOffLine,
  checkExitLog,
  setUpLines,
  wayOutLines,
  pushInitAgain,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkLostLinkClicksTwice } from "../../../kit/popups/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { checkClearOf, checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import server from "./server.mjs";
import { drawnLines, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";

const start = (t, balance = 1000) => launch(t, "SL_OKRU", { before: (stand) => (stand.balance = balance) });
const lines = server.init({ player: {} }).gameData.lines;
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const winText = async (game) => (await game.node("WinPanel/Value")).markup;
const lit = (game, row, reel) => game.visible(`Overlay/Cell${row}${reel}`);
/** The next answer wins `amount` on no line. */
const wins = (game, amount) =>
  game.server.fault("SPIN", {
    edit: (answer) => Object.assign(answer.payload, { winAmount: amount, wins: [] }),
    times: 1,
  });
const awardText = () => "FreeSpinPopup/Card/Message";

test("the handshake names the game; every total bet counts the server's 25 lines, the first as the later ones", async (t) => {
  const game = await start(t);
  const { auth } = game.server.received("connect /playground")[0];
  assert.deepEqual(Object.keys(auth), ["token", "gameId"]);
  assert.equal(auth.gameId, "SL-ORKU");
  assert.equal(lines.length, 25);
  assert.deepEqual([await game.text("TotalBet/Value"), await winText(game)], ["2.5", "0.000"]);
  assert.equal(await game.visible("LineBet"), false);

  // The stake counts down by the total bet shown, to the balance that the server then gives.
  await spin(game, "loss");
  await game.step(1.5);
  assert.equal(await game.balanceText(), "997.500");
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0}}']);
  assert.equal(await game.balanceText(), "997.500");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "5");
  await game.tapThrough("BetMinus", "BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "50");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2.5");
  await game.play("loss");
  assert.equal(spins(game).at(-1), '{"type":"SPIN","payload":{"betIndex":0}}');
  await game.checkBalance();
});

test("a spin asks at 0.5 s and lands 0.5 s after the answer, 0.2 s apart; with turbo 0.1 s after, a frame apart", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  await spin(game, "loss");
  near(await game.timeUntil(() => spins(game).length === 1), 0.5, 0.05);
  near(await game.timeUntil(async () => !(await isTurning(0))), 0.5, 0.05);
  for (let reel = 1; reel < 5; reel++) near(await game.timeUntil(async () => !(await isTurning(reel))), 0.2, 0.05);
  await game.rest();
  await checkTurboStops(game, { first: 0.1 });
  await game.rest();
  await game.checkBalance();
});

test("a won line lights its reels on the overlay; the win shows small 'win' over the amount and pulses", async (t) => {
  const game = await start(t);
  const line = 3;
  game.server.fault("SPIN", {
    edit: (answer) => (answer.payload.wins = [{ lineIndex: line, positions: [0, 1, 2, 3], payout: 1 }]),
    times: 1,
  });
  await spin(game, "one line");
  await game.until(() => game.visible("Overlay/Veil"), { within: 10 });
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++)
      assert.equal(await lit(game, row, reel), reel < 4 && row === lines[line][reel], `cell ${row},${reel}`);
  await game.rest();
  const amount = await winText(game);
  assert.match(amount, /^<size=35>win<\/size>\n\d+\.\d{3}$/);
  assert.equal(await game.visible("WinPanel/YouWon"), true);
  assert.equal(await game.visible("WinPanel/GoodLuck"), false);

  // The next spin takes the lights away, and keeps the last win's text until its own answer.
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await game.visible("Overlay/Veil"), false);
  assert.equal(await winText(game), amount);
  await game.rest();
  assert.equal(await winText(game), "<size=35>win</size>\n0.000");
  assert.equal(await game.visible("WinPanel/GoodLuck"), true);
});

test("big win from 5 times the total bet and mega from 10, each shown 4 s, or closed by a tap", async (t) => {
  const game = await start(t);
  for (const [amount, tier] of [
    [12.49, null],
    [12.5, "big"],
    [24.99, "big"],
    [25, "mega"],
  ]) {
    wins(game, amount);
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
    } else {
      await game.untilVisible("WinPopup", { within: 10 });
      assert.equal((await game.node("WinPopup/Card/Tier")).sprite, `tier/${tier}`);
      // The amount stands on the plaque in full from the start, as the win label gives it.
      assert.equal(await game.visible("WinPopup/Card/Plate"), true);
      assert.equal(await game.text("WinPopup/Card/Plate/Amount"), amount.toFixed(3));
      await game.step(3.8);
      assert.equal(await game.text("WinPopup/Card/Plate/Amount"), amount.toFixed(3));
      near(await timeToHide(game, "WinPopup"), 0.2, 0.1);
      await game.rest();
    }
    assert.equal(await winText(game), `<size=35>win</size>\n${amount.toFixed(3)}`);
  }
  wins(game, 13);
  const heard = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
  });
  assert.ok(heard.includes("big-win"), heard.join());
  await game.step(1);
  await game.tap("WinPopup");
  assert.equal(await game.visible("WinPopup"), false);
  await game.untilTappable("Spin", { within: 0.5 });
  await game.checkBalance();
});

test("free spins: the award shows 1.5 s after the round, the run starts 2 s later or at START, and plays free", async (t) => {
  const game = await start(t);
  game.server.force("free spins", { spins: 1 });
  await game.tap("Spin");
  await game.untilVisible("Overlay/Veil", { within: 10 });
  near(await timeToShow(game, "FreeSpinPopup"), 1.5);
  await game.step(0.5);
  assert.equal(await game.text(awardText()), "1 Free spin awarded.");
  near(await timeToHide(game, "FreeSpinPopup"), 1.5);
  await game.rest();
  await game.checkBalance();

  const balance = await game.balanceText();
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.step(0.5);
  assert.equal(await game.text(awardText()), "10 Free spins awarded.");
  // With 3 left after the seventh free spin, 5 more make a run of 8.
  for (let loss = 0; loss < 6; loss++) game.server.force("loss");
  game.server.force("free spins", { spins: 5 });
  const asked = spins(game).length;
  await game.tap("FreeSpinPopup/Card/Start");
  assert.equal(await game.visible("FreeSpinPopup"), false);
  await game.until(() => spins(game).length > asked, { within: 1 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "9");
  const paid = await game.balanceText();
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  await game.step(0.5);
  assert.equal(await game.text(awardText()), "5 Free spins awarded.");
  assert.equal(await game.balanceText(), paid, "free spins stake nothing");
  assert.notEqual(paid, balance);

  // ORVEL spins in the run end it: their award shows 1 s after the round, over the spins that were left.
  game.server.force("orvel spins", { spins: 2 });
  await game.untilHidden("FreeSpinPopup", { within: 3 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "7");
  await game.untilVisible("Overlay/Veil", { within: 10 });
  near(await timeToShow(game, "FreeSpinPopup"), 1);
  await game.step(0.5);
  assert.equal(await game.text(awardText()), "2 Free spins awarded.");
  await game.untilHidden("FreeSpinPopup", { within: 3 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "8");
  await game.rest();
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.checkBalance();

  // Outside a run the ORVEL seals only light up.
  await spin(game, "orvel spins");
  await game.untilVisible("Overlay/Veil", { within: 10 });
  await game.rest();
  assert.equal(await game.visible("FreeSpinPopup"), false);
  assert.equal(await game.visible("Overlay/Veil"), true);
  await game.step(3);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  await game.checkBalance();
});

test("the free-spin board stands clear of the line buttons and inside the window in every wide window", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinBoard", { within: 15 });
  const apart = (a, b) =>
    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)].filter(([w, h]) => w >= h)) {
    await game.resize(width, height);
    await game.step(1.6);
    const { box } = await game.node("FreeSpinBoard");
    const shape = `${width}x${height}`;
    assert.ok(box.x >= 0 && box.x + box.width <= width && box.y >= 0 && box.y + box.height <= height, shape);
    for (let line = 1; line <= lines.length; line++)
      assert.ok(apart(box, (await game.node(`LineButton${line}`)).box), `${shape}: line button ${line}`);
  }
  await game.resize(...LANDSCAPE);
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
  await game.checkBalance();
});

test("the balance and win plates keep clear of the title and of the corner buttons in every window on its side", async (t) => {
  const corners = ["GameExit_Button", "Settings_Button", "PaytableEntry_Button", "Title"];
  const windows = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
  await checkClearOf(await start(t), ["Balance", "WinPanel"], corners, windows);
});

test("auto spin runs without a pause, stops for free spins and resumes after them with the bet locked", async (t) => {
  const game = await start(t);
  // A round's length, and when its spin is asked for.
  game.server.force("loss");
  await game.tap("Spin");
  const asks = await game.timeUntil(() => spins(game).length === 1);
  const rests = asks + (await game.timeUntil(() => game.member("SlotBehaviour", "IsAtRest")));
  game.server.force("loss");
  game.server.force("loss");
  await game.hold("Spin", 2.2);
  await game.until(() => spins(game).length === 2, { within: 5 });
  near(await game.timeUntil(() => spins(game).length === 3), rests, 0.1);

  game.server.force("free spins", { spins: 2 });
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.untilVisible("AutoSpinStop", { within: 1 });
  const resumed = spins(game).length;
  await game.until(() => spins(game).length > resumed, { within: 5 });
  assert.equal(await game.tappable("BetPlus"), false);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(await game.tappable("BetPlus"), true);

  // A later run that auto spin did not see ends without it.
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 30 });
  await game.rest();
  const done = spins(game).length;
  await game.step(3);
  assert.equal(spins(game).length, done);
  await game.checkBalance();
});

test("auto spin clicks as it stops: at an award of free spins, and once at its button", async (t) => {
  const game = await start(t);
  await checkAutoSpinEndClicks(game, () => game.hold("Spin", 2.2));
});

test("a spin refused for the balance keeps the spin button 1 s, also when a hold has started auto spin", async (t) => {
  const game = await start(t, 1);
  const backIn = async () => game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 });
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  near(await backIn(), 1, 0.05);
  await game.tap("LowBalancePopup/Ok");

  // The release half a second after the refused spin finds the button still locked, and is no tap.
  const point = await game.aim("Spin");
  await game.pointer("down", point);
  await game.untilVisible("LowBalancePopup", { within: 3, every: 1 / 60 });
  await game.step(0.5);
  await game.pointer("up", point);
  near(await backIn(), 0.5, 0.05);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(spins(game).length, 0);
});

test("the sound switch clicks as it turns off and as it brings the sound back", async (t) => {
  const game = await start(t);
  await game.tap("Settings_Button");
  await game.untilVisible("SettingsPopup");
  const heard = () => clipsOf(game, () => game.tap("SettingsPopup/Sound"), { audible: true, frames: 2 });
  assert.deepEqual(await heard(), ["click"], "sound off");
  assert.deepEqual(await heard(), ["click"], "sound on");
});

test("no side menu: the paytable and the settings open from their own buttons, each with one click", async (t) => {
  await checkPopupButtons(await start(t), [
    ["PaytableEntry_Button", "PaytablePopup"],
    ["Settings_Button", "SettingsPopup"],
  ]);
});

test("the reels open on still pictures of symbols drawn at random, another board for another draw", async (t) => {
  const boards = [];
  for (const seed of [1, 2]) {
    const game = await launch(t, "SL_OKRU", { seed });
    const board = async () =>
      Promise.all(
        [0, 1, 2].flatMap((row) =>
          [0, 1, 2, 3, 4].map(async (reel) => {
            const { sprite, scale, rotation } = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
            return [sprite, scale.x, rotation];
          }),
        ),
      );
    const first = await board();
    await game.step(1);
    assert.deepEqual(await board(), first, "still");
    boards.push(first.map(([sprite]) => sprite).join());
    await game.close();
  }
  assert.notEqual(boards[0], boards[1]);
});

test("the paytable turns round at either end, opens at its first page, and shows the specials' rules", async (t) => {
  const game = await start(t);
  const page = () => game.text("PaytablePopup/Pagination_Text");
  await game.tap("PaytableEntry_Button");
  assert.equal(await page(), "1 / 3");
  await game.tap("PaytablePopup/Previous");
  assert.equal(await page(), "3 / 3");
  await game.tap("PaytablePopup/Next");
  assert.equal(await page(), "1 / 3");
  await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Next");
  assert.equal(await page(), "3 / 3");
  await game.tapThrough("PaytablePopup/Close", "PaytableEntry_Button");
  assert.equal(await page(), "1 / 3");
  await game.tap("PaytablePopup/Next");
  const rules = server.init({ player: {} }).uiData.paylines.symbols;
  for (const name of ["FREESPIN", "WILD", "ORVELFREESPIN"])
    assert.equal(await game.text(`About${name}/Text`), rules.find((symbol) => symbol.name === name).description);
});

test("with the sound off a return to the front keeps everything muted; one with the sound on lifts it", async (t) => {
  const game = await start(t);
  const music = async () => (await heardNow(game)).music ?? 0;
  assert.ok((await music()) > 0);
  await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
  assert.ok((await music()) > 0, "the sound switch leaves the music");
  await game.focus(false);
  await game.focus(true);
  assert.equal(await music(), 0);
  const from = game.sounds.length;
  await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
  // The switch brings its own sounds back at once; the music waits for the next return.
  assert.ok(
    game.sounds.slice(from).some(({ clip, volume }) => clip === "click" && volume > 0),
    "the close clicks",
  );
  assert.equal(await music(), 0, "the switch leaves the music silent");
  await game.focus(false);
  assert.equal(await music(), 0, "the music away from the game");
  await game.focus(true);
  assert.ok((await music()) > 0);
});

test("a new hand-off ends the spin that waited on the old link, and the game plays on", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(1);
  const handOff = { cookie: await game.server.launchToken("SL_OKRU"), socketURL: game.server.url };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.untilTappable("Spin", { within: 3 });
  assert.equal(game.server.received("connect /playground").length, 2);
  assert.equal(await game.shownBalance(), game.server.balance);
  await game.play("loss");
  await game.checkBalance();
});

test("once a spin has started, a return to the front or from a pause leaves the line's sound playing", async (t) => {
  const game = await start(t);
  await checkClipAfterReturns(game, { outcome: "one line", clip: "reveal", stops: { focus: false, pause: false } });
  await game.checkBalance();
});

test("a minute out of focus loses the link; ExitUser only closes it, and the disconnection popup leaves", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.focus(true);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 15 });
  assert.deepEqual(game.entered.length, 1);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  const again = await start(t);
  await again.focus(false);
  await again.step(61);
  await again.focus(true);
  await again.untilVisible("DisconnectPopup", { within: 3 });
});

test("each message is logged as it comes and again as it is read, the first init once more; focus is logged", async (t) => {
  const game = await start(t);
  const logged = () => game.log.map(({ text }) => text).filter((text) => !text.startsWith("<color"));
  const init = logged().find((text) => text.startsWith('{"id":"initData"'));
  const fromInit = logged().slice(logged().indexOf(`Received some_event with data: ${init}`));
  assert.deepEqual(fromInit.slice(0, 4), [`Received some_event with data: ${init}`, init, init, " Dict count :25"]);
  const from = game.log.length;
  await game.play("loss");
  const result = logged().find((text) => text.startsWith('{"id":"ResultData"'));
  const round = game.log.slice(from).map(({ text }) => text);
  assert.deepEqual(round.slice(round.indexOf(result) - 1, round.indexOf(result) + 1), [
    `Received some_event with data: ${result}`,
    result,
  ]);
  await checkFocusLog(game);
});

test("a later init refreshes the paytable, leaves the balance, and the bar shows the stake that its bets now make", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  const init = server.init({ player: { balance: 5 } });
  init.gameData.bets = [7, 8];
  init.uiData.paylines.symbols[0].multiplier = [0, 0, 0];
  init.uiData.paylines.symbols[1].multiplier = [10, 0, 1];
  game.server.push("game:init", JSON.stringify(init));
  await game.frames(3);
  // The second step is now 8 on each of the 25 lines.
  assert.deepEqual([await game.text("TotalBet/Value"), await game.balanceText()], ["200", "1000.000"]);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("PaytableEntry_Button");
  assert.equal((await game.node("Pays0/Text")).text, "");
  assert.equal(await game.text("Pays1/Text"), "5x - 80\n3x - 8");
  await game.tap("PaytablePopup/Close");
});

test("each missed pong is a warning, and the fifth gives the link up with an error", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  const told = game.log.filter(({ text }) => /Pong|Unable/.test(text)).map(({ level, text }) => `${level} ${text}`);
  assert.deepEqual(told, [
    ...[1, 2, 3, 4, 5].map((count) => `warning ⚠️ Pong missed #${count}/5`),
    "error ❌ Unable to connect to server — 5 consecutive pongs missed.",
  ]);
});

test("the hall, the ballot box, the confetti ball and the megaphone stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_OKRU"), { selector: "Scenery" });
});

describe("the stop button, the hold, the pushed balance and the popups of the link, at their edges", () => {
  test("the stop button stops the reels a frame apart at the next 0.1 s step, and hides", async (t) => {
    const game = await start(t);
    const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.6);
    await game.tap("Stop");
    assert.equal(await game.visible("Stop"), false);
    // Asked at 0.5 s, answered 1 s later: the first 0.1 s check after the answer ends the wait, not the fifth.
    near(await game.timeUntil(async () => !(await isTurning(0)), { within: 3 }), 1, 0.06);
    near(await game.timeUntil(async () => !(await isTurning(4))), 4 / 60, 0.02);
    await game.rest();
    await game.checkBalance();
  });

  test("a hold shorter than 2 s is a tap: one spin and no auto spin", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.hold("Spin", 1.9);
    await game.until(() => spins(game).length === 1, { within: 2 });
    assert.equal(await game.visible("AutoSpinStop"), false);
    await game.rest();
    await game.step(2);
    assert.equal(spins(game).length, 1);
    await game.checkBalance();
  });

  test("a balance pushed below the total bet shows in three decimals and opens the low-balance popup", async (t) => {
    const game = await start(t);
    game.server.syncBalance(2.4);
    await game.frames(3);
    assert.equal(await game.balanceText(), "2.400");
    assert.ok(await game.visible("LowBalancePopup"));
    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(2.5);
    await game.frames(3);
    assert.equal(await game.balanceText(), "2.500");
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("unanswered pings: the reconnection popup at the third miss, the disconnection popup at the fifth", async (t) => {
    const game = await start(t);
    await game.tapThrough("PaytableEntry_Button");
    assert.ok(await game.visible("PaytablePopup"));
    const pings = () => game.server.received("ping").length;
    game.server.fault("game:ping", { silence: true });
    const sent = pings();
    await game.timeUntil(() => pings() > sent);
    near(await timeToShow(game, "ReconnectPopup"), 6, 0.1);
    // The link's popups close what may not stay under them.
    assert.equal(await game.visible("PaytablePopup"), false);
    near(await timeToShow(game, "DisconnectPopup"), 4, 0.1);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("a sign-in elsewhere opens its popup, whose button leaves", async (t) => {
    const game = await start(t);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup");
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("a free-spin award opens over the open settings, which stay; the low balance puts them away", async (t) => {
    const game = await start(t);
    game.server.force("free spins", { spins: 1 });
    await game.tap("Spin");
    await game.tap("Settings_Button");
    await game.untilVisible("SettingsPopup");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.ok(await game.visible("SettingsPopup"), "the award puts the settings away");
    await game.rest();
    await game.checkBalance();
    // The low balance does put them away.
    assert.ok(await game.visible("SettingsPopup"));
    game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.visible("SettingsPopup"), false);
  });

  test("auto spin holds a won round's lines 1 s before it goes on; free spins follow each other 0.2 s apart, as with turbo", async (t) => {
    const game = await start(t);
    for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
    await game.hold("Spin", 2.2);
    await game.until(() => spins(game).length === 1, { within: 3 });
    const afterWin = await game.timeUntil(() => spins(game).length === 2, { within: 20 });
    const afterLoss = await game.timeUntil(() => spins(game).length === 3, { within: 20 });
    near(afterWin - afterLoss, 1, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();

    // A lost round with turbo: from the press to the request, and from the request to the end.
    await game.tap("Turbo");
    game.server.force("loss");
    await game.tap("Spin");
    const asks = await game.timeUntil(() => spins(game).length === 4, { every: 0 });
    const ends = await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 0, within: 10 });
    await game.tap("Turbo");
    game.server.force("free spins", { spins: 3 });
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinBoard", { within: 15 });
    await game.until(() => spins(game).length === 6, { every: 0, within: 5 });
    near(await game.timeUntil(() => spins(game).length === 7, { every: 0, within: 10 }), ends + 0.2 + asks, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("the turbo button is grey while off and white while on", async (t) => {
    const game = await start(t);
    const tint = async () => (await game.node("Turbo/Icon")).color;
    const off = await tint();
    await game.tap("Turbo");
    const on = await tint();
    await game.tap("Turbo");
    assert.deepEqual([off, on, await tint()], [off, on, off]);
    assert.notEqual(off, on);
  });
});

test("a link given up clicks as the reconnection popup opens and as the disconnection popup opens, and no more", async (t) => {
  await checkLostLinkClicksTwice(await start(t), t);
});

describe("the line buttons and the hold", () => {
  test("pointing at a line button draws that line alone, and a win draws the table's entry after its index", async (t) => {
    const game = await start(t);
    const shown = () => drawnLines(game, 25);
    await game.hover("LineButton4");
    assert.deepEqual(await shown(), [4]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), []);
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.wins = [{ lineIndex: 6, positions: [0, 1, 2], payout: 1 }]),
      times: 1,
    });
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual(await shown(), [7], "the win's line, from the table's entry after its index");
  });

  test("a hold of 2 s logs that auto spin has started", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.hold("Spin", 2.1);
    await game.untilVisible("AutoSpinStop", { within: 3 });
    assert.equal(game.log.filter(({ text }) => text === "Auto Spin Started").length, 1);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

describe("the start of every spin, and the pays of the bet chosen", () => {
  test("every spin starts with the button's click and the spin button's sound, in auto spin and free spins too", async (t) => {
    const game = await start(t);
    const startOf = async (what) => {
      const from = game.sounds.length;
      const asked = spins(game).length;
      await what();
      await game.until(() => spins(game).length > asked, { within: 5 });
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    const started = ["click", "spin", "reel-roll"];
    game.server.force("loss");
    assert.deepEqual(await startOf(() => game.tap("Spin")), started, "a tap");
    await game.rest();
    game.server.force("loss");
    await game.hold("Spin", 2.2);
    await game.until(() => spins(game).length > 1, { within: 5 });
    assert.deepEqual(await startOf(async () => {}), started, "auto spin");
    await game.tap("AutoSpinStop");
    await game.rest();
    game.server.force("free spins", { spins: 2 });
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.deepEqual(await startOf(async () => {}), started, "a free spin");
    await game.rest();
    await game.checkBalance();
  });

  test("the paytable pays each symbol times the bet step, and follows a change of it", async (t) => {
    const game = await start(t);
    const medallion = server.init({ player: {} }).uiData.paylines.symbols[0].multiplier;
    for (const bet of [0.1, 0.2]) {
      await game.tap("PaytableEntry_Button");
      const [five, four, three] = medallion.map((pay) => Number((pay * bet).toPrecision(12)));
      assert.equal(await game.text("Pays0/Text"), `5x - ${five}\n4x - ${four}\n3x - ${three}`);
      await game.tapThrough("PaytablePopup/Close", "BetPlus");
    }
  });

  test("a win shows 0.3 s after the last reel has landed, 2.1 s after the answer", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(() => spins(game).length > 0, { within: 5 });
    near(await game.timeUntil(() => game.visible("Overlay/Veil"), { within: 5 }), 2.1, 0.05);
    await game.rest();
  });
});

describe("a run's awards and the inits that come as results", () => {
  test("in a run an award that also names ORVEL spins is an ordinary one, 1.5 s on, telling the spins it differs by", async (t) => {
    const game = await start(t);
    game.server.force("free spins", { spins: 3 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinBoard", { within: 15 });
    // The run's first spin, with two left on the board, awards a run of one.
    const asked = spins(game).length;
    game.server.fault("SPIN", {
      edit: (answer) => (answer.features.freeSpin = { isFreeSpin: true, isOrvelSpin: true, count: 1 }),
      times: 1,
    });
    let stopShown = false;
    await game.until(
      async () => {
        stopShown ||= await game.visible("Stop");
        return spins(game).length > asked && (await game.visible("Overlay/Veil"));
      },
      { within: 10, every: 1 / 60 },
    );
    assert.equal(stopShown, false, "a free spin shows the stop button");
    near(await timeToShow(game, "FreeSpinPopup"), 1.5);
    await game.step(0.5);
    assert.equal(await game.text(awardText()), "1 Free spin awarded.");
    await game.untilHidden("FreeSpinPopup", { within: 3 });
    assert.equal(await game.text("FreeSpinBoard/Value"), "0");
    await game.untilHidden("FreeSpinBoard", { within: 10 });
    await game.rest();
  });

  test("an init that comes on the result event refreshes the paytable alone", async (t) => {
    const game = await start(t);
    const init = server.init({ player: { balance: 5 } });
    init.uiData.paylines.symbols[1].multiplier = [10, 0, 1];
    game.server.push("result", JSON.stringify(init));
    await game.frames(3);
    assert.equal(await game.balanceText(), "1000.000");
    await game.tap("PaytableEntry_Button");
    assert.equal(await game.text("Pays1/Text"), "5x - 1\n3x - 0.1");
  });
});

test("a win logs its line indices, then each line it draws, counted from 1, with its rows", async (t) => {
  const game = await start(t);
  let wins;
  game.server.fault("SPIN", { edit: (answer) => (wins = answer.payload.wins), times: 1 });
  const from = game.log.length;
  await spin(game, "several lines");
  await game.rest();
  const told = game.log.slice(from).map(({ text }) => text);
  const indices = wins.map(({ lineIndex }) => lineIndex);
  const drawn = told.filter((text) => text.startsWith("Payout Line: "));
  assert.ok(told.includes(indices.join(",")), JSON.stringify(told));
  assert.deepEqual(
    drawn,
    indices.map((index) => `Payout Line: ${index + 1} - ${lines[index].join(",")}`),
  );
});

test("a later init's line table leaves the logged rows of a drawn line as the first init gave them", async (t) => {
  const game = await start(t);
  const win = { winAmount: 1, wins: [{ lineIndex: 1, positions: [0, 1, 2] }] };
  await pushInitAgain(game, (init) => (init.gameData.lines[1] = init.gameData.lines[1].map(() => 2)));
  game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, structuredClone(win)), times: 1 });
  const from = game.log.length;
  await spin(game, "one line");
  await game.rest();
  const drawn = game.log.slice(from).filter(({ text }) => text.startsWith("Payout Line: "));
  assert.deepEqual(
    drawn.map(({ text }) => text),
    [`Payout Line: 2 - ${lines[1].join(",")}`],
  );
});

describe("what the link tells, and the turn to an upright window", () => {
  test("a socket state of true is logged as 'my state is True', one of false not at all", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("socketState", true);
    game.server.push("socketState", false);
    await game.frames(3);
    const told = game.log.slice(from).map(({ text }) => text);
    assert.deepEqual(
      told.filter((text) => text.startsWith("my state")),
      ["my state is True"],
    );
  });

  test("a reported upright size turns the game 1 s later, in 0.5 s, and logs nothing of it", async (t) => {
    const game = await start(t);
    const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    const turning = await game.timeUntil(async () => (await rotation()) > 0.5, { every: 1 / 60 });
    near(turning, 1, 0.04);
    near(turning + (await game.timeUntil(async () => (await rotation()) > 89.999, { every: 1 / 60 })), 1.5, 0.04);
    assert.deepEqual(
      game.log.slice(from).map(({ text }) => text),
      [],
    );
  });
});

describe("what the server tells beside a round, and the sound switch", () => {
  test("an internal error, an alert and a sign-in elsewhere are logged with their texts", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "reels jammed");
    game.server.push("alert", "maintenance at noon");
    await game.step(0.2);
    assert.deepEqual([await game.visible("DisconnectPopup"), await game.tappable("Spin")], [false, true]);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup");
    const texts = game.log.slice(from).map(({ text }) => text);
    for (const line of [
      "Received error with data: reels jammed",
      "Received alert with data: maintenance at noon",
      /^Received Device Error with data: /,
    ])
      assert.ok(
        texts.some((text) => (typeof line === "string" ? text === line : line.test(text))),
        `${line}\n${texts.join("\n")}`,
      );
  });

  test("the stake counts down from the shown balance to it less the shown total bet over 0.8 s, in three decimals", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    assert.deepEqual([await game.balanceText(), await game.text("TotalBet/Value")], ["1000.000", "2.5"]);
    await spin(game, "loss");
    const seen = [];
    let began;
    for (;;) {
      const text = await game.balanceText();
      if (began === undefined && text !== "1000.000") began = game.time;
      seen.push(text);
      if (text === "997.500") break;
      assert.ok(game.time - (began ?? game.time) < 2, `still counting: ${seen.at(-1)}`);
      await game.frames(1);
    }
    near(game.time - began, 0.8, 0.05);
    assert.deepEqual(
      seen.filter((text) => !/^\d+\.\d{3}$/.test(text)),
      [],
      "every step of the count in three decimals",
    );
    assert.ok(seen.length > 10, `${seen.length} steps`);
    await game.rest();
    await game.checkBalance();
  });

  test("a balance pushed while the stake counts down is written over by the count, and the answer's balance ends it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    const before = +(await game.balanceText());
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1, { within: 2 });
    await game.step(0.2);
    game.server.syncBalance(777);
    await game.frames(2);
    await game.step(0.1);
    const shown = +(await game.balanceText());
    assert.ok(shown < before && shown > before - 2.5 - 1e-9 && shown !== 777, `${shown}`);
    await game.rest();
    await game.checkBalance();
  });

  test("the sound switched off silences the clicks and the reels, and the music plays on", async (t) => {
    const game = await start(t);
    await game.tap("Settings_Button");
    await game.tap("SettingsPopup/Sound");
    await game.tap("SettingsPopup/Close");
    const heard = await clipsOf(game, () => game.play("one line"), { audible: true });
    assert.deepEqual(heard, []);
    const playing = await heardNow(game);
    assert.ok(playing.music > 0, JSON.stringify(playing));
  });

  test("an award lights its own symbols alone: the jokers for free spins, the megaphones for ORVEL spins", async (t) => {
    const game = await start(t);
    const litBy = async (outcome) => {
      const from = game.log.length;
      await spin(game, outcome, outcome === "free spins" ? { spins: 1 } : undefined);
      await game.untilVisible("Overlay/Veil", { within: 10 });
      const text = game.log
        .slice(from)
        .map(({ text }) => text)
        .find((text) => text.startsWith('{"id":"ResultData"'));
      const { matrix } = JSON.parse(text);
      const expected = [];
      const shown = [];
      for (let row = 0; row < 3; row++)
        for (let reel = 0; reel < 5; reel++) {
          if (+matrix[row][reel] === (outcome === "free spins" ? 8 : 10)) expected.push(`${row},${reel}`);
          if (await lit(game, row, reel)) shown.push(`${row},${reel}`);
        }
      assert.ok(expected.length >= 3, outcome);
      assert.deepEqual(shown, expected, outcome);
      await game.rest({ within: 60 });
    };
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.wins = []), times: 2 });
    await litBy("orvel spins");
    await litBy("free spins");
  });

  test("the reconnection popup puts away the settings or a low balance standing open", async (t) => {
    for (const [open, popup] of [
      [(game) => game.tap("Settings_Button"), "SettingsPopup"],
      [(game) => game.server.syncBalance(1), "LowBalancePopup"],
    ]) {
      const game = await start(t);
      await open(game);
      await game.untilVisible(popup);
      game.server.fault("game:ping", { silence: true });
      await game.untilVisible("ReconnectPopup", { within: 10 });
      assert.equal(await game.visible(popup), false, popup);
    }
  });
});

describe("an award of free spins behind a big win or a lost link", () => {
  test("the award waits for the big win's 4 s and opens 1.5 s after it closes", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 13 }), times: 1 });
    await spin(game, "free spins", { spins: 1 });
    await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    assert.equal(await game.visible("FreeSpinPopup"), false);
    near(await timeToHide(game, "WinPopup"), 4, 0.05);
    near(await timeToShow(game, "FreeSpinPopup"), 1.5, 0.05);
    await game.rest();
    await game.checkBalance();
  });

  test("the reconnection popup puts the award away, closes once the pongs are back, and the run still plays", async (t) => {
    const game = await start(t);
    game.server.force("free spins", { spins: 1 });
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("FreeSpinPopup"), false);
    lift();
    await game.untilHidden("ReconnectPopup", { within: 4.1 });
    await game.rest();
    assert.equal(spins(game).length, 2, "the free spin was played");
    await game.checkBalance();
  });
});

test("an award of free spins keeps the spin and bet buttons locked while its popup is still to come", async (t) => {
  const game = await start(t);
  game.server.force("free spins", { spins: 1 });
  await game.tap("Spin");
  await game.untilVisible("Overlay/Veil", { within: 10 });
  for (let step = 0; step < 7; step++, await game.step(0.25))
    assert.deepEqual([await game.tappable("Spin"), await game.tappable("BetPlus")], [false, false], `${step / 4} s`);
  await game.untilVisible("FreeSpinPopup", { within: 1 });
  await game.rest();
  await game.checkBalance();
});

test("a minute away warns of the background timeout in its words and opens the disconnection popup while still away", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(61);
  assert.equal(await game.visible("DisconnectPopup"), true);
  const warned = game.log
    .filter(({ text }) => /Background timeout/.test(text))
    .map(({ level, text }) => `${level} ${text}`);
  assert.deepEqual(warned, ["warning [SOCKET] Background timeout — closing connection"]);
});

test("a big win closes 4 s after it opened in real time: a sleep past that closes it as the game wakes", async (t) => {
  const game = await start(t);
  wins(game, 13);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  await game.step(1);
  await game.suspend(4);
  await game.frames(2);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  await game.checkBalance();
});

describe("a run on an empty wallet, a win off the lines and a sleep away", () => {
  test("free spins won with the last stake play out on a balance under the bet, with no low-balance popup", async (t) => {
    const game = await start(t, 2.5);
    wins(game, 0);
    game.server.force("free spins", { spins: 3 });
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.equal(await game.text("Balance/Value"), "0.000");
    await game.until(() => spins(game).length === 4, { within: 30 });
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.rest();
    assert.equal(spins(game).length, 4);
  });

  test("a win on no line sounds its line and shows its amount, with no overlay and no pulse", async (t) => {
    const game = await start(t);
    wins(game, 0.5);
    const clips = await clipsOf(game, () => game.play("loss"));
    assert.equal(await winText(game), "<size=35>win</size>\n0.500");
    assert.equal(await game.visible("Overlay/Veil"), false);
    await game.step(0.15);
    assert.equal((await game.node("WinPanel/Value")).scale.x, 1);
    assert.ok(clips.includes("reveal"), clips.join());
  });

  test("time out of focus is counted on the game clock: two minutes of a machine asleep keep the link", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.step(1);
    await game.suspend(120);
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(58);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
  test("the award starts its run 2 s on in real time: a sleep past that starts it as the game wakes", async (t) => {
    const game = await start(t);
    game.server.force("free spins", { spins: 2 });
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 10, every: 1 / 60 });
    await game.step(0.5);
    await game.suspend(3);
    await game.frames(1);
    assert.equal(await game.visible("FreeSpinPopup"), false);
    await game.rest();
    await game.checkBalance();
  });
});

test("details: the host's focus message is logged as it reads beside the window's lines, and only 1 brings the sound back", async (t) => {
  const game = await start(t);
  const music = async () => (await heardNow(game)).music ?? 0;
  await game.step(0.5);
  const from = game.log.length;
  for (const [report, heard] of [
    [() => game.member("UIManager", "OnFocusChanged", "yes"), false],
    [() => game.member("UIManager", "OnFocusChanged", "1"), true],
    [() => game.focus(false), false],
    // Each report goes by its own word: the host's 1 is heard with the window's focus still away.
    [() => game.member("UIManager", "OnFocusChanged", "1"), true],
    [() => game.focus(true), true],
  ]) {
    await report();
    await game.step(0.3);
    assert.equal((await music()) > 0, heard);
  }
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("OnFocusChanged")),
    [
      "OnFocusChanged: yes (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
      "OnFocusChanged: 1 (focused: True)",
    ],
  );
});

test("details: with the sound off the host's word of focus keeps the music muted too", async (t) => {
  const game = await start(t);
  await game.tapThrough("Settings_Button", "SettingsPopup/Sound", "SettingsPopup/Close");
  assert.ok(((await heardNow(game)).music ?? 0) > 0);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.3);
  assert.equal((await heardNow(game)).music ?? 0, 0);
});

test("the link is set up in its namespace's words after the hand-off, and the way out tells each of its steps", async (t) => {
  const game = await start(t);
  const lines = game.log.map(({ text }) => text);
  const handOff = lines.indexOf(handOffLine.replace("{url}", game.server.url));
  assert.deepEqual(lines.slice(handOff + 1, handOff + 3), setUpLines);
  await checkExitLog(game, { logged: wayOutLines });
});

test("a hand-off in one text is told as it arrives, then with its address and namespace, never with its token", async (t) => {
  const game = await start(t);
  const handOff = await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  const lines = game.log.map(({ text }) => text);
  const arrived = lines.lastIndexOf("[SocketIOManager] Auth data received");
  assert.ok(arrived >= 0, "its arrival was not told");
  assert.ok(lines.indexOf(handOffLine.replace("{url}", game.server.url), arrived) > arrived);
  assert.ok(!lines.some((text) => text.includes(handOff.cookie)), "the token was logged");
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  const lit = async (game) => {
    const shown = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++)
        if (await game.visible(`Overlay/Cell${row}${reel}`)) shown.push(`${row},${reel}`);
    return shown;
  };
  await laterInitLightsItsCells(await start(t), { lit, win: { wins: [{ lineIndex: 1, positions: [0, 1, 2] }] } });
});
