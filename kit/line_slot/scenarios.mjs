// Scenarios that several line slots play alike, each game giving its own names, texts and timings.
import { assert } from "../../tests/support/game.mjs";
import { clipsOf, fromMenu, heardNow, litCells, near, pushInitAgain, sentOf, spin } from "./player.mjs";

/** Of the pay lines `lines` (their numbers, from 1, or a count of them from the first), those drawn now. */
export async function drawnLines(game, lines) {
  const numbers = typeof lines === "number" ? Array.from({ length: lines }, (_, index) => index + 1) : lines;
  const drawn = [];
  for (const line of numbers) if (await game.visible(`Lines/Line${line}`)) drawn.push(line);
  return drawn;
}

/**
 * A balance too low to spin told while the paytable or the settings are open: the low-balance popup shows, beside the
 * panel where the game's rule lets them stand together (`keepsPanel`), in its place otherwise.
 */
export async function lowBalanceOverPanels(game, { keepsPanel }) {
  for (const [item, popup] of [
    ["Menu/Paytable", "PaytablePopup"],
    ["Menu/Settings", "SettingsPopup"],
  ]) {
    await game.tapThrough("MenuOpen", item);
    await game.untilVisible(popup);
    await game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.deepEqual([await game.visible(popup), await game.visible("LowBalancePopup")], [keepsPanel, true], popup);
    await game.tap("LowBalancePopup/Ok");
    if (await game.visible(popup)) await game.tap(`${popup}/Close`);
    if (await game.visible("MenuClose")) await game.tap("MenuClose");
    await game.server.syncBalance(1000);
    await game.step(0.5);
  }
}

/** A pushed balance is written in three decimals without grouping; one below the total bet opens the low-balance popup. */
export async function pushedBalanceInThreeDecimals(game) {
  game.server.push("balance:sync", JSON.stringify({ balance: 12345.5 }));
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "12345.500");
  assert.equal(await game.visible("LowBalancePopup"), false);
  game.server.push("balance:sync", JSON.stringify({ balance: 0.2 }));
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "0.200");
  assert.equal(await game.visible("LowBalancePopup"), true);
}

/**
 * Of a game whose balance does not cover its bet: a spin sends nothing, and the buttons stay the player's all along, so
 * that a second press at once is refused the same way.
 */
export async function uncoveredSpinKeepsButtons(game) {
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  await game.step(0.3);
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.frames(1);
  for (const button of ["Spin", "BetPlus", "BetMinus", "MaxBet", "AutoSpin"])
    assert.equal(await game.tappable(button), true, button);
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 0.1 });
  assert.equal(sentOf(game, "SPIN").length, 0);
}

/** The menu's button hides while the menu is open and comes back 0.1 s after its close. */
export async function menuButtonBackAfterClose(game) {
  await game.tap("MenuOpen");
  assert.equal(await game.visible("MenuOpen"), false);
  await game.step(0.3);
  await game.tap("MenuClose");
  near(await game.timeUntil(() => game.visible("MenuOpen"), { every: 0 }), 0.1, 0.03);
}

/** 59 s in the background keeps the link; 60 s closes it, and the disconnection popup shows on the return. */
export async function closesAMinuteAway(game) {
  await game.minimize(true);
  await game.step(59);
  await game.minimize(false);
  await game.step(0.5);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.play("loss");
  await game.minimize(true);
  await game.step(60.05);
  await game.minimize(false);
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), true);
}

/** Focus found again while the game is still paused is no return: 60 s from the pause, the link is closed. */
export async function focusWhilePausedIsNoReturn(game) {
  await game.minimize(true);
  await game.step(30);
  await game.focus(false);
  await game.step(1);
  await game.focus(true);
  await game.step(29.5);
  await game.minimize(false);
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), true);
}

/**
 * The spin is asked for `asksAfter` seconds after the press, once the reels have started; in auto spin the round
 * after a win asks `winOutlastsLoss` seconds later than the round after a loss.
 */
export async function checkAutoSpinPacing(game, { asksAfter = 0.5, winOutlastsLoss }) {
  const asked = () => sentOf(game, "SPIN").length;
  game.server.force("loss");
  await game.tap("Spin");
  near(await game.timeUntil(() => asked() === 1, { every: 1 / 60 }), asksAfter, 0.04);
  await game.rest();

  for (const outcome of ["loss", "loss", "one line", "loss"]) game.server.force(outcome);
  await game.tap("AutoSpin");
  const times = [];
  while (times.length < 4) {
    const before = asked();
    await game.until(() => asked() > before, { within: 10, every: 1 / 60 });
    times.push(game.time);
  }
  await game.tap("AutoSpinStop");
  await game.rest();
  const afterLoss = times[1] - times[0];
  const afterWin = times[3] - times[2];
  near(afterWin - afterLoss, winOutlastsLoss, 0.1);
}

/**
 * The paytable of `pages` pages (`page(index)` names each) opens at its first page again after it was closed on its
 * last, which its previous arrow reaches from the first. `open` and `close` are the taps that open and close it.
 */
export async function checkPaytableRewinds(game, { pages, page = (index) => `PaytablePopup/Page${index}`, ...taps }) {
  const { open, close } = { ...fromMenu("Paytable", "PaytablePopup"), ...taps };
  const shown = async () => {
    for (let index = 0; index < pages; index++) if (await game.visible(page(index))) return index;
    return -1;
  };
  await game.tapThrough(...open);
  await game.untilVisible("PaytablePopup");
  await game.tap("PaytablePopup/Previous");
  assert.equal(await shown(), pages - 1);
  await game.tap(close[0]);
  await game.untilHidden("PaytablePopup");
  for (const tap of close.slice(1)) if (await game.visible(tap)) await game.tap(tap);
  await game.tapThrough(...open);
  await game.untilVisible("PaytablePopup");
  assert.equal(await shown(), 0);
}

/**
 * A hand-off text from the platform that holds no record logs `logged` alone (beside the link's requests and pings),
 * opens no link of its own, and the link plays on.
 */
export async function checkHandOffWithoutRecord(game, logged) {
  const from = game.log.length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "not a record");
  await game.step(0.5);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => !text.startsWith("JSON data sent") && text !== "ping"),
    logged,
  );
  await game.play("loss");
  await game.checkBalance();
}

/**
 * Rounds won on no line at the edges of the win tiers: `under`, just below the first tier, opens no popup and reads
 * as the win (after `whileUnder`, what the game shows instead, as the reels land); each of `tiers`, [amount, tier],
 * opens the picture of that tier, which closes within `closesWithin` seconds.
 */
export async function checkTierEdges(game, { under, tiers, closesWithin, whileUnder }) {
  const wonAs = (winAmount) =>
    game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount, wins: [] }), times: 1 });
  wonAs(under);
  await spin(game, "loss");
  if (whileUnder) {
    await whileUnder();
    assert.equal(await game.visible("WinPopup"), false);
  }
  await game.rest();
  assert.deepEqual([await game.visible("WinPopup"), await game.text("Win/Value")], [false, under.toFixed(3)]);
  for (const [amount, tier] of tiers) {
    wonAs(amount);
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, `tier/${tier}`, String(amount));
    await game.untilHidden("WinPopup", { within: closesWithin });
    await game.rest();
  }
  await game.checkBalance();
}

/**
 * A balance of `balance`, below the bet, pushed by the server: the spin button and auto spin each open the
 * low-balance popup and send no spin, auto spin does not start, and the buttons come back `locks` seconds after the
 * press of each ({Spin, AutoSpin}).
 */
export async function checkTooLowToSpin(game, { balance, locks }) {
  game.server.push("balance:sync", JSON.stringify({ balance }));
  await game.step(0.3);
  for (const [press, lock] of Object.entries(locks)) {
    if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
    await game.tap(press);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), lock, 0.05);
    assert.equal(await game.visible("AutoSpinStop"), false);
  }
  assert.equal(sentOf(game, "SPIN").length, 0);
}

/**
 * A balance pushed while the stake counts down, after the spin's answer came: with `stops` the count stops and the
 * pushed balance shows at once; otherwise the count goes on writing over it. With `endsOn`, the round then ends on
 * the balance of its "answer", or on the "push".
 */
export async function pushDuringDebit(game, { stops, endsOn }) {
  const before = await game.shownBalance();
  await spin(game, "loss");
  await game.until(async () => (await game.shownBalance()) < before, { within: 2, every: 1 / 60 });
  const counting = await game.shownBalance();
  const answered = game.server.balance;
  // Pushed as it is, so that the stand-in's own balance stays the answer's.
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.1);
  const shown = await game.shownBalance();
  if (stops) assert.equal(shown, 1234.5);
  // A count whose format shows fewer decimals than the stake can stand on one figure for a while.
  else
    assert.ok(
      shown <= counting && shown !== 1234.5,
      `the count gave way to the pushed balance: ${shown} after ${counting}`,
    );
  await game.rest();
  if (endsOn) assert.equal(await game.shownBalance(), endsOn === "answer" ? answered : 1234.5);
}

/**
 * The music switched off in the settings while the game is away from the window, silent all the while: how loud the
 * music is heard once the window is back in front, and whether the switch then shows on. `open` are the taps that
 * bring up the switch, `music` the switch, and `isOn` reads what it shows.
 */
export async function musicSwitchedOffAway(game, switches = {}) {
  const { open, music: musicSwitch, isOn } = musicSwitchOf(game, switches);
  const music = async () => (await heardNow(game)).music ?? 0;
  await game.tapThrough(...open);
  await game.step(0.3);
  assert.ok((await music()) > 0);
  await game.focus(false);
  await game.step(0.3);
  assert.deepEqual(
    Object.values(await heardNow(game)).filter((volume) => volume > 0),
    [],
  );
  await game.tap(musicSwitch);
  await game.step(0.3);
  assert.equal(await music(), 0);
  await game.focus(true);
  await game.step(0.3);
  return { music: await music(), switchOn: await isOn() };
}

/**
 * The music switched off in the settings, the game sent away from the window, and the music switched back on there:
 * how loud the music is heard while the game is still away, how loud once the window is back in front, and whether
 * the switch then shows on.
 */
export async function musicSwitchedOnAway(game, switches = {}) {
  const { open, music: musicSwitch, isOn } = musicSwitchOf(game, switches);
  const music = async () => (await heardNow(game)).music ?? 0;
  await game.tapThrough(...open, musicSwitch);
  await game.step(0.3);
  assert.equal(await music(), 0);
  await game.focus(false);
  await game.step(0.3);
  await game.tap(musicSwitch);
  await game.step(0.3);
  const away = await music();
  await game.focus(true);
  await game.step(0.3);
  return { away, back: await music(), switchOn: await isOn() };
}

/** The taps to a game's music switch, the switch, and what it shows: by default the settings' from the menu. */
function musicSwitchOf(game, { open = ["MenuOpen", "Menu/Settings"], music = "SettingsPopup/Music", isOn } = {}) {
  return { open, music, isOn: isOn ? () => isOn(game) : async () => (await game.node(music)).on };
}

/**
 * A minute away with the window's focus lost closes the link while away, with the disconnection popup; focus back,
 * the game gives the link up once more where its return looks at the time away again: the popup, already up, is
 * opened over itself, heard `again` times (its opening click `cue`, or none for a game whose popups open in silence).
 * A second minute away and back does so at the check and at the return, each opening heard as the first.
 */
export async function lostAgainOnReturn(game, { again, cue = "click" }) {
  const heard = async (steps) => {
    const earlier = game.sounds.length;
    await steps();
    return game.sounds.slice(earlier).filter(({ clip, volume }) => clip === cue && volume > 0).length;
  };
  const back = () =>
    heard(async () => {
      await game.focus(true);
      await game.step(1);
    });
  await game.focus(false);
  await game.step(61);
  assert.equal(await game.visible("DisconnectPopup"), true, "the popup comes while the game is away");
  assert.equal(await back(), again, `the ${cue} sound as focus comes back after the link was closed away`);
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.focus(false);
  const atCheck = game.sounds.length;
  await game.step(61);
  const told = game.sounds.slice(atCheck).filter(({ clip }) => clip === cue).length;
  assert.equal(told, again, `the ${cue} sound, muted or not, as the second minute away closes the link again`);
  assert.equal(await back(), again);
  assert.equal(await game.visible("DisconnectPopup"), true);
}

/**
 * Under the disconnection popup of a game whose popups it holds, a close is heard, with the popups' `cue`, and closes
 * nothing: a big win's popup, come before the link was lost, stays up at its time with its amount as `amount` gives it
 * (the text that it shows once held), and the quit popup, opened over it by the back key, stays after its "No". With
 * `winGoes` the disconnection popup takes the win popup's place as it opens, as it does any other popup's, and the win
 * popup's close at its time is heard all the same.
 */
export async function closesHeldUnderLostLink(game, { amount, cue = "click", winGoes = false }) {
  const heard = (from) => game.sounds.slice(from).filter(({ clip }) => clip === cue).length;
  game.server.force("big win");
  await game.tap("Spin");
  await game.untilVisible("WinPopup", { within: 10 });
  const opened = game.time;
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 3 });
  const before = game.sounds.length;
  await game.step(opened + 7 - game.time);
  assert.equal(heard(before), 1, "the win popup's close at its time, held back, is heard");
  assert.equal(await game.visible("WinPopup"), !winGoes, "the win popup under the disconnection popup");
  if (!winGoes) assert.equal(await game.text("WinPopup/Card/Plate/Amount"), amount);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  await game.step(1);
  const asked = game.sounds.length;
  await game.tap("QuitPopup/No");
  await game.step(1);
  assert.equal(heard(asked), 1, "the quit popup's No, held back, is heard");
  assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [true, true]);
}

/// Auto spin switched off makes no click, while a round runs and in the pause between two rounds; `turning` tells
/// whether the game's last reel still turns.
export async function autoSpinStopsSilently(game, turning) {
  const clicks = (play) => clipsOf(game, play, { frames: 2 }).then((clips) => clips.filter((clip) => clip === "click"));
  for (const between of [false, true]) {
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => game.tappable("AutoSpinStop"), { within: 3 });
    if (between) await game.until(async () => !(await turning(game)), { within: 5 });
    assert.deepEqual(await clicks(() => game.tap("AutoSpinStop")), [], between ? "between rounds" : "mid-round");
    await game.rest();
  }
}

/**
 * A later init whose table moves pay line 2 to the bottom row: a three-symbol win on it then lights the bottom row's
 * first three cells, while the line is drawn where the first init put it (`LaterInitLines::WinCells`). `outcome` is a
 * win of the game's; `grid` the options of `litCells`, or `lit` the game's own reading of the cells that a win lights,
 * as "row,reel" in reel order; `win` the payload's members that make the one win on line 2
 * (by default "wins", its "line" 1); `drawn` the node of line 2 as the game draws it, or null for a game that draws
 * none; `drawnFollows` for a win's line drawn from the later table too (`LaterInitLines::WinLines`), straight along
 * the bottom row.
 */
export async function laterInitLightsItsCells(
  game,
  {
    outcome = "one line",
    grid = {},
    lit = (game) => litCells(game, grid),
    win = { wins: [{ line: 1, positions: [9, 9, 9] }] },
    drawn = "Lines/Line2",
    drawnFollows = false,
  } = {},
) {
  const heights = async () => (drawn ? (await game.node(drawn)).points.map(({ y }) => y) : []);
  const answer = () =>
    game.server.fault("SPIN", { edit: ({ payload }) => Object.assign(payload, structuredClone(win)), times: 1 });
  answer();
  await game.play(outcome);
  const firstCells = await lit(game);
  assert.equal(firstCells.length, 3, "the win lights three cells");
  assert.notDeepEqual(firstCells, ["2,0", "2,1", "2,2"], "the first table has the line elsewhere");
  const first = await heights();
  await pushInitAgain(game, (init) => (init.gameData.lines[1] = init.gameData.lines[1].map(() => 2)));
  answer();
  await game.play(outcome);
  assert.deepEqual(await lit(game), ["2,0", "2,1", "2,2"]);
  const later = await heights();
  if (!drawnFollows) return assert.deepEqual(later, first);
  assert.notDeepEqual(later, first, "the line drawn for the win moves with the table");
  assert.equal(new Set(later).size, 1, "along one row");
}

/**
 * A later init with another balance, as a server sends it after a reconnection, and a losing spin: the bar keeps the
 * balance shown until the stake leaves it, and the stake counts down from the balance `from` names ("server": the
 * init's; "shown": the bar's), never from the other; the round ends on the server's balance.
 */
export async function debitAfterLaterInit(game, { from }) {
  const shown = await game.shownBalance();
  const later = Math.round(shown / 20);
  game.server.balance = later;
  await pushInitAgain(game, (init) => (init.player.balance = later));
  assert.equal(await game.shownBalance(), shown, "a later init leaves the bar as it stands");
  // The answer comes after the count has ended.
  game.server.fault("SPIN", { delay: 4000, times: 1 });
  await spin(game, "loss");
  const counted = [];
  for (let step = 0; step < 60; step++) {
    await game.step(0.05);
    counted.push(await game.shownBalance());
  }
  await game.rest({ within: 15 });
  const stake = later - game.server.balance;
  const start = from === "server" ? later : shown;
  const inCount = (amount) => amount <= start + 1e-9 && amount >= start - stake - 1e-9;
  assert.ok(
    stake > 0 && counted.every((amount) => inCount(amount) || (from === "server" && amount === shown)),
    `a stake of ${stake} counted from ${start}: ${counted.join(" ")}`,
  );
  near(counted.at(-1), start - stake, 1e-6);
  await game.checkBalance();
}
