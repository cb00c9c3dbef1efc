import {
  checkNoticesLog,
  clipsOf,
  near,
  nearEdges,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  checkSpinLoopEnd,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { checkMalformedSizes } from "../../../kit/slot_client/player.mjs";
import { assert, EDGE_WINDOWS, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { openAtEdges, pushBalances, settleRounds, tinyRounds, withCent } from "../edgeFigures.mjs";

const start = (t, balance = 1000) => launch(t, "SL_JEZU", { before: (server) => (server.balance = balance) });
const played = (game, clip) => game.sounds.filter((sound) => sound.clip === clip).length;
const sent = (game, type) => sentTexts(game).filter((text) => text.includes(`"${type}"`));

test("the status line blinks, a spin says good luck and sends all five fields", async (t) => {
  const game = await start(t);
  const seen = new Set();
  for (let step = 0; step < 4; step++) {
    seen.add(await game.text("MainDisplayText"));
    await game.step(0.5);
  }
  assert.deepEqual([...seen].sort(), ["betting on 243 win ways", "please place your bet"]);
  assert.equal(await game.text("TotalBet/Value"), "0.5");
  // The bets wrap round at both ends; the bet is the stake.
  await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "10");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "0.5");
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.text("MainDisplayText"), "Good luck !!!");
  // The paytable and the settings wait for the round, as the spin and bet buttons do.
  assert.deepEqual([await game.tappable("Paytable"), await game.tappable("Settings")], [false, false]);
  assert.deepEqual(
    [await game.tappable("BetMinus"), await game.tappable("BetPlus"), await game.tappable("MaxBet")],
    [false, false, false],
  );
  // Once the reels all turn, the stake comes off at once.
  await game.step(0.6);
  assert.equal(await game.text("Balance/Value"), "999.500");
  await game.rest();
  assert.deepEqual([await game.tappable("Paytable"), await game.tappable("Settings")], [true, true]);
  assert.deepEqual(sent(game, "SPIN"), [
    '{"type":"SPIN","payload":{"betIndex":0,"Event":"","index":[],"option":0,"cardSelected":""}}',
  ]);
  await game.checkBalance();
});

test("the reels open on the 10 to the 9 alone, never on a plate, the star or the bottle", async (t) => {
  // Fifteen cells drawn over all thirteen pictures would all miss the other seven about once in 100 000 launches.
  const game = await start(t);
  for (let row = 0; row < 3; row++)
    for (let reel = 0; reel < 5; reel++) {
      const { sprite } = await game.node(`Reel${reel}/Cell${row}/Symbol`);
      assert.match(sprite, /^symbol\/([5-9]|10)$/, `reel ${reel}, row ${row}`);
    }
});

const lit = async (game) => {
  const cells = [];
  for (let row = 0; row < 3; row++)
    for (let reel = 0; reel < 5; reel++)
      if (await game.visible(`Reel${reel}/Cell${row}/MiniImage`)) cells.push([row, reel]);
  return cells;
};

test("the paytable gives each paying symbol its pays with two decimals, and the bottle the page's own words", async (t) => {
  // The server's description of the bottle is not the page's.
  const edit = (init) => (init.uiData.paylines.symbols.at(-1).description = "Not the page's.");
  const game = await launch(t, "SL_JEZU", { before: (server) => server.fault("game:init", { edit }) });
  await game.tap("Paytable");
  // While it is open its own button is gone and only its close button stands.
  assert.deepEqual([await game.visible("Paytable"), await game.visible("PaytablePopup/Close")], [false, true]);
  assert.equal(await game.text("PaytablePopup/Pays0"), "5  2.50x\n4  1.00x\n3  0.50x");
  assert.equal(await game.text("PaytablePopup/Pays11"), "5  4.00x\n4  1.50x\n3  0.75x");
  // The counts are white, in the label's own markup.
  assert.equal(
    (await game.node("PaytablePopup/Pays0/Text")).markup,
    "<color=white>5</color>  2.50x\n<color=white>4</color>  1.00x\n<color=white>3</color>  0.50x",
  );
  // Two pages that turn round either way.
  const shown = async () => [await game.visible("PaytablePopup/Pays0"), await game.visible("PaytablePopup/AboutBONUS")];
  assert.deepEqual(await shown(), [true, false]);
  await game.screenshot(t.shot("paytable-pays.png"));
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await shown(), [false, true]);
  assert.equal(
    await game.text("PaytablePopup/AboutBONUS"),
    "3 or more champagne bottles anywhere award 10 free spins, and 5 more during free spins.",
  );
  await game.screenshot(t.shot("paytable-bottle.png"));
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await shown(), [true, false]);
  await game.tap("PaytablePopup/Previous");
  assert.deepEqual(await shown(), [false, true]);
  // Closed on the second page, it opens again on the first.
  await game.tap("PaytablePopup/Close");
  await game.step(0.5);
  assert.deepEqual([await game.visible("Paytable"), await game.visible("PaytablePopup")], [true, false]);
  await game.tap("Paytable");
  await game.step(0.5);
  assert.deepEqual(await shown(), [true, false]);
});

test("the settings slide in from the left in 0.3 s while the paytable and exit buttons shrink away", async (t) => {
  const game = await start(t);
  const place = async () => (await game.node("SettingMainPanel/SettingsPanel")).position.x;
  await game.tap("Settings");
  await game.step(0.35);
  // From beyond the left edge, 700 to the right.
  near(await place(), -540, 1);
  assert.equal(await game.visible("SettingsClose"), true);
  assert.equal(await game.visible("Settings"), false);
  await game.screenshot(t.shot("settings.png"));
  await game.tap("SettingsClose");
  await game.step(0.35);
  near(await place(), -1240, 1);
  assert.equal(await game.visible("SettingMainPanel"), false);
  assert.equal(await game.visible("Settings"), true);
  await game.tap("Paytable");
  assert.equal(await game.visible("PaytablePopup"), true);
});

test("the music switch silences the music alone; the sound switch the reels, the clicks and the wins", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  const turn = async (name) => {
    await game.tap("Settings");
    await game.step(0.35);
    await game.tap(`SettingsPanel/${name}`);
    await game.tap("SettingsClose");
    await game.step(0.35);
  };
  const spinning = async () => {
    game.server.fault("SPIN", { delay: 300, times: 1 });
    await spin(game, "just under five bets");
    await game.step(0.1);
    return heard("spin-loop");
  };
  assert.ok((await heard("music")) > 0);
  await turn("Music");
  assert.equal(await heard("music"), 0);
  assert.ok((await spinning()) > 0, "the reels are heard");
  await game.until(async () => (await heard("win")) > 0, { within: 10 });
  await game.rest();

  await turn("Music");
  await turn("Sound");
  assert.ok((await heard("music")) > 0);
  assert.equal(await spinning(), 0);
  await game.until(async () => (await heard("win")) !== undefined, { within: 10 });
  assert.equal(await heard("win"), 0);
  await game.rest();
  await game.checkBalance();
});

test("the music and sound switches click as they are turned, the sound's before it goes off or on", async (t) => {
  const game = await start(t);
  await game.tap("Settings");
  await game.step(0.35);
  const heard = async (name) => {
    const before = game.sounds.length;
    await game.tap(`SettingsPanel/${name}`);
    await game.frames(2);
    return game.sounds
      .slice(before)
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip);
  };
  assert.deepEqual(await heard("Music"), ["click"], "music off");
  assert.deepEqual(await heard("Music"), ["click"], "music on");
  assert.deepEqual(await heard("Sound"), ["click"], "sound off");
  assert.deepEqual(await heard("Music"), [], "music with the sound off");
  assert.deepEqual(await heard("Sound"), [], "sound on");
  assert.deepEqual(await heard("Music"), ["click"], "music with the sound back");
});

test("each combination shows 2 s in a colour of its own, in turn, until the next spin", async (t) => {
  const game = await start(t);
  const results = [];
  game.server.fault("SPIN", { edit: (answer) => results.push(answer), times: 1 });
  await spin(game, "two combinations");
  await game.until(async () => (await lit(game)).length > 0, { within: 10 });
  const wins = results[0].payload.wins;
  const cellsOf = (index) => wins[index].positions.map(([row, reel]) => [row, reel]).sort();
  assert.deepEqual((await lit(game)).sort(), cellsOf(0));
  const colourOf = async ([row, reel]) => (await game.node(`Reel${reel}/Cell${row}/AnimBox`)).color;
  const first = await colourOf(wins[0].positions[0]);
  assert.equal(await game.text("LeftBar/Text"), String(wins.length));
  assert.equal(await game.text("RightBar/Text"), String(wins.length));
  await game.step(2.2);
  assert.deepEqual((await lit(game)).sort(), cellsOf(1));
  const second = await colourOf(wins[1].positions[0]);
  assert.notDeepEqual(first, second);
  // The loop goes round again after the last one.
  await game.step(2.2 * (wins.length - 1) + 1);
  assert.deepEqual((await lit(game)).sort(), cellsOf(0));
  assert.equal(await game.text("Win/Value"), results[0].payload.winAmount.toFixed(3));
  await spin(game, "loss");
  await game.step(0.1);
  assert.deepEqual(await lit(game), []);
  // The last win stays while the reels turn.
  assert.equal(await game.text("Win/Value"), results[0].payload.winAmount.toFixed(3));
  await game.rest();
  await game.checkBalance();
});

test("five cells of a kind open the five-of-a-kind popup for 3 s, which no skip shortens; five stars do not", async (t) => {
  const game = await start(t);
  await spin(game, "five of a kind");
  await game.untilVisible("FiveOfAKindPopup", { within: 10 });
  await game.screenshot(t.shot("five-of-a-kind.png"));
  await game.tap("WinPopup/Skip").catch(() => {});
  near(await timeToHide(game, "FiveOfAKindPopup"), 3, 0.15);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();

  await spin(game, "five stars");
  await game.step(4);
  assert.equal(await game.visible("FiveOfAKindPopup"), false);
  await game.rest();
  await game.checkBalance();
});

test("the win and five-of-a-kind popups close with a click, by their 3 s as by a skip, as every popup does", async (t) => {
  const game = await start(t);
  for (const [outcome, popup] of [
    ["five bets", "WinPopup"],
    ["five of a kind", "FiveOfAKindPopup"],
  ]) {
    await spin(game, outcome);
    await game.untilVisible(popup, { within: 10 });
    const clips = await clipsOf(game, () => game.untilHidden(popup, { within: 4 }));
    assert.deepEqual(
      clips.filter((clip) => clip === "click"),
      ["click"],
      popup,
    );
    await game.rest();
  }
  await spin(game, "five bets");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.5);
  assert.deepEqual(await clipsOf(game, () => game.tap("WinPopup/SkipButton")), ["click"]);
  await game.rest();
});

test("a win of five bets opens the win popup, which a tap skips; just under plays only the win sound", async (t) => {
  const game = await start(t);
  await spin(game, "five bets");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.screenshot(t.shot("win-popup.png"));
  await game.step(1);
  await game.tap("WinPopup/SkipButton");
  await game.step(0.05);
  assert.equal(await game.visible("WinPopup"), false);
  assert.ok(game.log.some(({ text }) => text === "Skip win called"));
  await game.rest();
  assert.deepEqual([played(game, "fanfare"), played(game, "win")], [1, 0]);
  // Left alone, it goes after 3 s.
  await spin(game, "five bets");
  await game.untilVisible("WinPopup", { within: 10 });
  near(await timeToHide(game, "WinPopup"), 3, 0.15);
  await game.rest();
  await spin(game, "just under five bets");
  await game.step(4);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  assert.deepEqual([played(game, "fanfare"), played(game, "win")], [2, 1]);
  await game.checkBalance();
});

test("free spins pop their number in, show the multipliers and play the round out", async (t) => {
  const game = await start(t);
  const results = [];
  game.server.fault("SPIN", { edit: (answer) => results.push(answer) });
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Count"), "10");
  await game.step(0.3);
  await game.screenshot(t.shot("free-spin-popup.png"));
  near(await timeToHide(game, "FreeSpinPopup"), 1.7, 0.05);
  await game.untilVisible("FreeSpinHolder", { within: 5 });
  await game.step(1.2);
  const mults = results[0].features.freeSpin.mults;
  for (const [index, value] of mults.entries())
    assert.equal(await game.text(`FreeSpinHolder/Icon${index}/Text`), `X${value}`);
  // Each icon in a place of its own, also after it has jumped.
  const places = new Set();
  for (const index of mults.keys()) places.add(Math.round((await game.node(`FreeSpinHolder/Icon${index}`)).box.x));
  assert.equal(places.size, mults.length);
  assert.equal(await game.visible("FreeSpinBar"), true);
  assert.equal(await game.text("FreeSpinBar/Total"), "10");
  // The free spins play at the bet that won them: no bet button takes a tap until they are over.
  assert.deepEqual(
    [await game.tappable("BetMinus"), await game.tappable("BetPlus"), await game.tappable("MaxBet")],
    [false, false, false],
  );
  await game.step(1);
  await game.screenshot(t.shot("free-spins.png"));
  await game.rest({ within: 200 });
  assert.equal(results.length, 11);
  assert.deepEqual([await game.tappable("BetMinus"), await game.tappable("BetPlus")], [true, true]);
  assert.equal(await game.visible("FreeSpinHolder"), false);
  assert.equal(await game.visible("Title"), true);
  assert.equal(await game.visible("FreeSpinBar"), false);
  // Only the spin that started the round cost a stake.
  await game.checkBalance();
});

test("the gamble switch, the free-spin bar that takes its place and the multipliers stand clear of the window's edges", async (t) => {
  const game = await start(t);
  const windows = [[1920, 1080], ...EDGE_WINDOWS];
  assert.deepEqual(await nearEdges(game, "GambleSwitch", windows), []);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBar", { within: 20 });
  assert.deepEqual(await nearEdges(game, ["FreeSpinBar", "FreeSpinHolder/Icon0", "FreeSpinHolder/Icon4"], windows), []);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("a free spin that the server refuses is played again, so the round plays out all its spins", async (t) => {
  const game = await start(t);
  const results = [];
  game.server.fault("SPIN", { edit: (answer) => results.push(answer) });
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinHolder", { within: 15 });
  await game.until(() => results.length > 2, { within: 60 });
  game.server.fault("SPIN", { refuse: "No.", times: 1 });
  await game.rest({ within: 200 });
  // The spin that won them, the ten free spins and the refused one between them.
  assert.equal(results.length, 11);
  assert.equal(game.server.requests.length, 12);
  assert.equal(game.server.session.state.freeSpins, null);
  assert.deepEqual([await game.visible("FreeSpinHolder"), await game.visible("Title")], [false, true]);
  await game.checkBalance();
});

test("a retrigger pops up its extra spins; one without extra spins starts the round anew at once", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinHolder", { within: 10 });
  game.server.force("free spins retrigger");
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  assert.equal(await game.text("FreeSpinPopup/Count"), "5");
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  game.server.force("free spins restart");
  await game.step(12);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  assert.equal(await game.text("FreeSpinBar/Total"), "10");
  await game.rest({ within: 300 });
  await game.checkBalance();
});

test("fifteen unanswered pings stop play; a late pong closes the popups and the pings go on", async (t) => {
  const game = await start(t);
  const lift = game.server.fault("game:ping", { silence: true });
  const missed = (count) => game.until(() => game.log.some(({ text }) => text.endsWith(`Pong missed #${count}/15`)));
  // The reconnect popup waits for the third miss in a row.
  await missed(2);
  assert.equal(await game.visible("ReconnectPopup"), false);
  await missed(3);
  assert.equal(await game.visible("ReconnectPopup"), true);
  await game.step(2 * 10);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 10 });
  assert.ok(game.log.some(({ text }) => text.includes("5 consecutive pongs missed.")));
  assert.ok(game.log.some(({ text }) => text.includes("Pong missed #15/15")));
  lift();
  game.server.push("pong", "");
  await game.untilHidden("DisconnectPopup", { within: 3 });
  assert.equal(await game.visible("ReconnectPopup"), false);
  await game.step(6);
  assert.equal(await game.visible("ReconnectPopup"), false);
  await game.play("loss");
  await game.checkBalance();
});

test("a spin that fifteen missed pongs leave unanswered ends there, and a late pong gives play back", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  const lift = game.server.fault("game:ping", { silence: true });
  await game.step(2);
  const answer = game.server.fault("SPIN", { silence: true });
  await spin(game, "loss");
  await game.untilVisible("DisconnectPopup", { within: 40 });
  await game.step(1);
  lift();
  answer();
  game.server.push("pong", "");
  await game.untilHidden("DisconnectPopup", { within: 3 });
  // The reels have landed, the stop button is gone and the spin is back, with the balance as the server has it.
  for (let reel = 0; reel < 5; reel++) assert.equal(await isTurning(reel), false, `reel ${reel} still turns`);
  assert.equal(await game.visible("Stop"), false);
  await game.untilTappable("Spin", { within: 0.5 });
  await game.checkBalance();
  assert.equal(await game.text("MainDisplayText"), "please place your bet");
  await game.play("loss");
  await game.checkBalance();
});

test("free spins that fifteen missed pongs stop leave the base game's look, which a late pong gives back to play", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinHolder", { within: 15 });
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked + 1, { within: 60 });
  const lift = game.server.fault("game:ping", { silence: true });
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.untilVisible("DisconnectPopup", { within: 60 });
  lift();
  game.server.push("pong", "");
  await game.untilHidden("DisconnectPopup", { within: 3 });
  await game.untilTappable("Spin", { within: 3 });
  assert.deepEqual(
    [await game.visible("FreeSpinHolder"), await game.visible("FreeSpinBar"), await game.visible("Title")],
    [false, false, true],
  );
  await game.checkBalance();
});

test("red or black: the card turns, its suit joins the strip first, and a won draw may gamble on", async (t) => {
  const game = await start(t);
  await spin(game, "gamble diamonds", { suits: ["DIAMONDS", "hearts"] });
  await game.untilTappable("Gamble", { within: 15 });
  const win = await game.text("Win/Value");
  game.server.fault("GAMBLE", { delay: 500, times: 1 });
  const clicks = played(game, "click");
  await game.tap("Gamble");
  await game.step(0.2);
  assert.equal(await game.visible("GamblePanel"), true);
  assert.equal(await game.visible("Window"), false);
  assert.equal(await game.tappable("GamblePanel/Table/Red"), false);
  await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
  await game.tap("GamblePanel/Table/Red");
  await game.until(() => sent(game, "GAMBLE").length === 2, { within: 2 });
  // The table clicks as it opens and as the call goes out.
  assert.equal(played(game, "click") - clicks, 2);
  assert.match(sent(game, "GAMBLE")[1], /"Event":"draw","index":\[\],"option":0,"cardSelected":"RED"/);
  await game.step(1);
  // Halfway through its 2 s, the card has turned about its upright axis, on its way to 900°.
  const turned = (await game.node("GamblePanel/Table/ShowCard")).tilt;
  assert.ok(turned.x === 0 && turned.y > 180 && turned.y < 900, JSON.stringify(turned));
  await game.screenshot(t.shot("gamble-turning.png"));
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.equal((await game.node("GamblePanel/Table/ResultCard")).sprite, "suit-card/0");
  assert.equal((await game.node("GamblePanel/Table/History/Suit0")).sprite, "suit-mini/0");
  assert.equal(await game.text("Win/Value"), String(Number(win) * 2));
  await game.screenshot(t.shot("gamble-won.png"));
  assert.equal(await game.tappable("GamblePanel/Table/Take"), true);

  // Again, without a second "init".
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Black", { within: 2 });
  assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"init"')).length, 1);
  await game.tap("GamblePanel/Table/Black");
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.equal((await game.node("GamblePanel/Table/History/Suit0")).sprite, "suit-mini/1");
  assert.equal((await game.node("GamblePanel/Table/History/Suit1")).sprite, "suit-mini/0");
  assert.equal(await game.text("Win/Value"), "0");
  near(await timeToHide(game, "GamblePanel"), 2, 0.1);
  assert.equal(await game.visible("Window"), true);
  // A loss asks nothing more.
  assert.equal(sent(game, "GAMBLE").length, 3);
  await game.rest();
  await game.checkBalance();
});

test("a chain of won draws doubles the win each time, with one init, until a loss takes it", async (t) => {
  const game = await start(t);
  await spin(game, "gamble chain");
  await game.untilTappable("Gamble", { within: 15 });
  const win = Number(await game.text("Win/Value"));
  const wins = [];
  for (const colour of ["Red", "Black", "Red"]) {
    await game.tap("Gamble");
    await game.untilTappable(`GamblePanel/Table/${colour}`, { within: 3 });
    await game.tap(`GamblePanel/Table/${colour}`);
    await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
    wins.push(Number(await game.text("Win/Value")));
    if (wins.length < 3) await game.untilTappable("Gamble", { within: 2 });
  }
  assert.deepEqual(wins, [win * 2, win * 4, 0]);
  assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"init"')).length, 1);
  await game.untilHidden("GamblePanel", { within: 3 });
  await game.rest();
  await game.checkBalance();
});

test("take collects the doubled win, and the collect's answer brings the balance with it paid", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  // The offer stands where auto spin starts.
  assert.equal(await game.visible("AutoSpin"), false);
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Black", { within: 3 });
  // The bet stays as it is while the win is at stake.
  assert.deepEqual([await game.tappable("BetMinus"), await game.tappable("BetPlus")], [false, false]);
  await game.tap("GamblePanel/Table/Black");
  await game.untilTappable("GamblePanel/Table/Take", { within: 7 });
  const win = await game.text("Win/Value");
  // While the win is at stake the balance holds none of it.
  const staked = await game.text("Balance/Value");
  assert.equal(staked, game.server.balance.toFixed(3));
  await game.tap("GamblePanel/Table/Take");
  await game.untilHidden("GamblePanel", { within: 3 });
  assert.ok(sent(game, "GAMBLE").at(-1).includes('"Event":"collect"'));
  assert.deepEqual(
    [await game.text("Balance/Value"), await game.text("Win/Value")],
    [game.server.balance.toFixed(3), win],
  );
  assert.notEqual(game.server.balance.toFixed(3), staked);
  assert.equal(await game.visible("AutoSpin"), true);
  assert.deepEqual([await game.tappable("BetMinus"), await game.tappable("BetPlus")], [true, true]);
  await game.rest();
  await game.play("loss");
  await game.checkBalance();
});

test("with the gamble switched off a win offers nothing", async (t) => {
  const game = await start(t);
  await game.tap("GambleSwitch/Toggle");
  await spin(game, "gamble won");
  await game.rest();
  assert.equal(await game.visible("Gamble"), false);
  assert.equal(await game.visible("AutoPlayRef"), true);
  await game.checkBalance();
});

test("auto spin shows every combination once, then waits 1.2 s; a loss waits 0.2 s", async (t) => {
  const game = await start(t);
  const results = [];
  game.server.fault("SPIN", { edit: (answer) => results.push(answer) });
  game.server.force("two combinations");
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => results.length === 1, { within: 5 });
  const spinStarted = () => game.until(() => sent(game, "SPIN").length > results.length - 1, { within: 30 });
  await game.until(async () => (await lit(game)).length > 0, { within: 10 });
  const shown = game.time;
  await game.until(() => results.length === 2, { within: 30 });
  const combinations = results[0].payload.wins.length;
  near(game.time - shown, 2.2 * combinations + 1.2 + 0.5, 0.6);
  await spinStarted();
  await game.tap("AutoSpinStop");
  assert.equal(await game.visible("Gamble"), false);
  await game.rest();
  await game.checkBalance();
});

test("the hand-off, the notices in the game's words and the exit are logged in turn, without the token", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await game.leave();
  const lines = game.log.map(({ text }) => text);
  const handOff = lines.find((text) => text.startsWith("[SocketIOManager] ReceiveAuthToken called - URL: "));
  assert.match(handOff, /^\[SocketIOManager\] ReceiveAuthToken called - URL: \S+, NameSpace: \S*$/);
  const order = ["Closing Socket", "Waiting for socket to close", "Socket Closed"].map((line) => lines.indexOf(line));
  assert.ok(order[0] >= 0 && order[0] < order[1] && order[1] < order[2], order.join());
});

test("a draw answer that cannot be used closes the gamble at the server's balance", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
  game.server.fault("GAMBLE", { refuse: "Gamble is locked", times: 1 });
  await game.tap("GamblePanel/Table/Red");
  await game.untilHidden("GamblePanel", { within: 7 });
  assert.equal(await game.visible("Window"), true);
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  await game.rest();
  await game.play("loss");
  await game.checkBalance();
});

test("only a combination of exactly five cells without the star opens the five-of-a-kind popup", async (t) => {
  const game = await start(t);
  const row = (reel) => [1, reel];
  const cases = [
    { name: "five cells", cells: [0, 1, 2, 3, 4].map(row), star: null, shows: true },
    { name: "six cells", cells: [[0, 0], ...[0, 1, 2, 3, 4].map(row)], star: null, shows: false },
    { name: "a star among five", cells: [0, 1, 2, 3, 4].map(row), star: [1, 2], shows: false },
  ];
  for (const { name, cells, star, shows } of cases) {
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        answer.matrix = [
          ["5", "6", "7", "8", "9"],
          ["2", "2", "2", "2", "2"],
          ["10", "9", "8", "7", "6"],
        ];
        for (const [r, reel] of cells) answer.matrix[r][reel] = "2";
        if (star) answer.matrix[star[0]][star[1]] = "11";
        answer.payload.wins = [{ symbolId: 2, positions: cells, amount: 0.1 }];
        answer.payload.winAmount = 0.1;
      },
    });
    await game.tap("Spin");
    // The combination shows as soon as the reels are down; the popup, if any, with it.
    await game.until(async () => (await lit(game)).length > 0, { within: 10 });
    await game.step(0.1);
    assert.equal(await game.visible("FiveOfAKindPopup"), shows, name);
    await game.rest();
  }
});

test("landed jets to diamonds grow over their cells, the star and the bottle twice as far, and shrink at the next spin", async (t) => {
  const game = await start(t);
  const side = async (row, reel) => (await game.node(`Reel${reel}/Cell${row}/Symbol`)).size.x;
  const matrix = [
    ["0", "5", "11", "6", "4"],
    ["7", "12", "8", "9", "10"],
    ["5", "6", "7", "8", "9"],
  ];
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      answer.matrix = matrix;
      answer.payload.wins = [];
      answer.payload.winAmount = 0;
      answer.features.freeSpin = { count: 0, isFreeSpin: false, mults: [], extraSpinsTriggered: 0 };
    },
  });
  const plain = await side(0, 1);
  await game.tap("Spin");
  await game.rest();
  // 50 units more on each side, or 100.
  const grown = [await side(0, 0), await side(0, 1), await side(0, 2), await side(1, 1), await side(0, 4)];
  assert.deepEqual(grown, [plain + 100, plain, plain + 200, plain + 200, plain + 100]);
  // At rest only the cells show, so that what has grown may reach over the frame.
  assert.equal(await game.visible("Reel0/Filler"), false);
  await game.screenshot(t.shot("enlarged.png"));
  await game.tap("Spin");
  await game.step(1);
  assert.deepEqual([await side(0, 0), await side(0, 2)], [plain, plain]);
  assert.equal(await game.visible("Reel0/Cell0/AnimBox"), false);
  assert.equal(await game.visible("Reel0/Filler"), true);
  await game.rest();
  await game.checkBalance();
});

test("the quit popup opens over a win popup, and the win popup is still there once it closes", async (t) => {
  const game = await start(t);
  await spin(game, "five bets");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.back();
  assert.equal(await game.tappable("QuitPopup/No"), true);
  await game.tap("QuitPopup/No");
  assert.equal(await game.tappable("WinPopup/SkipButton"), true);
  await game.tap("WinPopup/SkipButton");
  await game.rest();
});

test("a balance under the bet still lets the player leave: the back key asks at once, and OK gives the way out back", async (t) => {
  const game = await start(t, 0.2);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  await game.back();
  assert.equal(await game.tappable("QuitPopup/No"), true);
  await game.tap("QuitPopup/No");
  // Closing the quit popup leaves the low-balance popup, and its backdrop, where they were.
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.equal(await game.tappable("GameExit_Button"), true);
  await game.tap("GameExit_Button");
  assert.equal(await game.tappable("QuitPopup/Yes"), true);
});

test("a suit the game does not know leaves the card face down and the strip alone, and shows the server's figures", async (t) => {
  const game = await start(t);
  const strip = async () => {
    const suits = [];
    for (let place = 0; place < 6; place++)
      suits.push((await game.node(`GamblePanel/Table/History/Suit${place}`)).sprite);
    return suits;
  };
  // The stand-in pays black on a suit that is not red.
  for (const [call, won] of [
    ["Black", true],
    ["Red", false],
  ]) {
    await spin(game, "gamble won", { suits: ["JOKER"] });
    await game.untilTappable("Gamble", { within: 15 });
    const win = Number(await game.text("Win/Value"));
    await game.tap("Gamble");
    await game.untilTappable(`GamblePanel/Table/${call}`, { within: 3 });
    const drawn = await strip();
    const wrong = () => game.log.filter(({ text }) => text === "Something went wrong!");
    const told = wrong().length;
    await game.tap(`GamblePanel/Table/${call}`);
    await game.until(() => wrong().length > told, { within: 5 });
    assert.equal(wrong().at(-1).level, "error");
    assert.equal(await game.visible("GamblePanel/Table/ShowCard"), true);
    assert.equal(await game.visible("GamblePanel/Table/ResultCard"), false);
    assert.deepEqual(await strip(), drawn);
    // As a drawn card that shows: the answer's win, and its balance, which holds no stake while the win is at stake.
    assert.equal(await game.text("Win/Value"), won ? String(win * 2) : "0");
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
    if (won) {
      assert.equal(await game.tappable("GamblePanel/Table/Take"), true);
      await game.tap("GamblePanel/Table/Take");
    }
    await game.untilHidden("GamblePanel", { within: 3 });
    await game.rest();
  }
  await game.play("loss");
  await game.checkBalance();
});

test("the speedboat and the sun stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_JEZU"), { selector: "Scenery" });
});

test("figures at their edges: the balance and win in three decimals, the bet and a gambled win in the plain form", async (t) => {
  const game = await openAtEdges(t, "SL_JEZU", {
    lineBets: [0.01, 1000],
    bets: ["TotalBet/Value"],
    opening: ["100000000.000", "0.000", "0.01"],
  });
  await pushBalances(game, withCent);
  await settleRounds(game, [...tinyRounds, [100000000, 250000]], {
    outcome: "gamble won",
    settle: (played) => played.untilTappable("Gamble", { within: 15 }),
  });
  // A drawn win shows as the server writes it, without fixed decimals.
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
  game.server.session.state.stake = 250000;
  game.server.session.state.suits = ["HEARTS"];
  game.server.balance = 99750000.5;
  await game.tap("GamblePanel/Table/Red");
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value")], ["99750000.500", "500000"]);
  assert.deepEqual(await game.overflows(), []);
  await game.tap("GamblePanel/Table/Take");
  await game.untilHidden("GamblePanel", { within: 3 });
  await game.rest();
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "1000");
});

test("the strip of drawn suits keeps its six places: each draw comes in first and the oldest drops out", async (t) => {
  const game = await start(t);
  const strip = async () => {
    const shown = [];
    for (let place = 0; place < 6; place++)
      shown.push((await game.node(`GamblePanel/Table/History/Suit${place}`)).sprite.replace("suit-mini/", ""));
    return shown.join(" ");
  };
  await spin(game, "gamble diamonds", { suits: ["DIAMONDS", "hearts"] });
  await game.untilTappable("Gamble", { within: 15 });
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
  assert.equal(await strip(), "0 1 2 3 0 1");
  await game.tap("GamblePanel/Table/Red");
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.equal(await strip(), "0 0 1 2 3 0");
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Black", { within: 2 });
  await game.tap("GamblePanel/Table/Black");
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.equal(await strip(), "1 0 0 1 2 3");
  await game.rest();
});

test("a symbol without pays, its list empty or missing, leaves its pay text to the next symbol", async (t) => {
  const usual = await launch(t, "SL_JEZU");
  await usual.tap("Paytable");
  const [first, second] = [await usual.text("PaytablePopup/Pays1"), await usual.text("PaytablePopup/Pays2")];
  for (const edit of [
    (init) => (init.uiData.paylines.symbols[0].multiplier = []),
    (init) => delete init.uiData.paylines.symbols[0].multiplier,
  ]) {
    const game = await launch(t, "SL_JEZU", { before: (server) => server.fault("game:init", { edit }) });
    await game.tap("Paytable");
    assert.deepEqual([await game.text("PaytablePopup/Pays0"), await game.text("PaytablePopup/Pays1")], [first, second]);
  }
});

test("between free spins only a multiplier that changed jumps; those that stay keep still", async (t) => {
  const game = await start(t);
  const plan = [null, [7, 8, 9], [7, 8, 9], [7, 6, 9]];
  let answered = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      const mults = plan[answered++];
      if (mults) answer.features.freeSpin.mults.splice(0, 3, ...mults);
    },
  });
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinHolder", { within: 15 });
  const look = async () => {
    const icons = [];
    for (const index of [0, 1, 2]) {
      const { box, scale } = await game.node(`FreeSpinHolder/Icon${index}`);
      icons.push(JSON.stringify([Math.round(box.y), scale.x ?? scale]));
    }
    return icons;
  };
  const texts = async () => {
    const shown = [];
    for (const index of [0, 1, 2]) shown.push(await game.text(`FreeSpinHolder/Icon${index}/Text`));
    return shown.join(" ");
  };
  /** The icons that move from now until the server has given `answers` answers. */
  const movedUntil = async (answers) => {
    const still = await look();
    const changed = new Set();
    while (answered < answers) {
      (await look()).forEach((icon, index) => icon !== still[index] && changed.add(index));
      await game.step(0.05);
    }
    return [...changed];
  };
  await game.until(async () => (await texts()) === "X7 X8 X9", { within: 20 });
  await game.step(1.2);
  assert.deepEqual(await movedUntil(4), [], "the same multipliers again");
  assert.equal(await texts(), "X7 X8 X9");
  assert.deepEqual(await movedUntil(5), [1], "one changed");
  assert.equal(await texts(), "X7 X6 X9");
  await game.rest({ within: 200 });
});

test("a size from the platform that is malformed or empty is warned of 0.2 s later and changes nothing, an empty one dropping the size still waiting; each size applied is warned of with its match", async (t) => {
  const game = await start(t);
  await checkMalformedSizes(game, { empty: "warned" });
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.15);
  assert.equal(game.log.slice(from).filter(({ level }) => level === "warning").length, 0);
  await game.step(0.1);
  const applied = game.log.slice(from).filter(({ level }) => level === "warning");
  assert.equal(applied.length, 1);
  assert.match(applied[0].text, /1080x2340, landscape false, match 0\.4267$/);
});

describe("the middle of the rules: the edges of the popups, the counts and the second messages", () => {
  /** The next spin lands `matrix` with `wins` ([cells, amount] each) and nothing else. */
  const rigSpin = (game, matrix, wins) =>
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        answer.matrix = matrix.map((row) => row.map(String));
        answer.payload.wins = wins.map(([positions, amount]) => ({ symbolId: 5, positions, amount }));
        answer.payload.winAmount = wins.reduce((total, [, amount]) => total + amount, 0);
        answer.features.freeSpin = { count: 0, isFreeSpin: false, mults: [1, 1, 1, 1, 1], extraSpinsTriggered: 0 };
      },
    });
  const plainGrid = () => [
    [5, 6, 7, 8, 9],
    [6, 7, 8, 9, 10],
    [7, 8, 9, 10, 5],
  ];
  const three = [
    [0, 0],
    [0, 1],
    [0, 2],
  ];

  test("a win of exactly five bets opens the win popup; a cent under plays the win sound alone", async (t) => {
    const game = await start(t);
    for (const [amount, shows] of [
      [2.5, true],
      [2.49, false],
    ]) {
      const wins = played(game, "win");
      rigSpin(game, plainGrid(), [[three, amount]]);
      await game.tap("Spin");
      await game.until(async () => (await lit(game)).length > 0, { within: 10 });
      await game.step(0.1);
      assert.equal(await game.visible("WinPopup"), shows, String(amount));
      assert.equal(played(game, "win") - wins, shows ? 0 : 1, String(amount));
      await game.rest();
    }
  });

  test("a later combination through the star clears a five-of-a-kind; a five after the star's still counts", async (t) => {
    const game = await start(t);
    const row = [0, 1, 2, 3, 4].map((reel) => [1, reel]);
    const grid = () => {
      const matrix = plainGrid();
      matrix[1] = [2, 2, 2, 2, 2];
      matrix[0][0] = 11;
      return matrix;
    };
    const throughStar = [
      [0, 0],
      [1, 1],
      [2, 2],
    ];
    for (const [name, wins, shows] of [
      [
        "the star's after",
        [
          [row, 0.1],
          [throughStar, 0.1],
        ],
        false,
      ],
      [
        "the star's before",
        [
          [throughStar, 0.1],
          [row, 0.1],
        ],
        true,
      ],
    ]) {
      rigSpin(game, grid(), wins);
      await game.tap("Spin");
      await game.until(async () => (await lit(game)).length > 0, { within: 10 });
      await game.step(0.1);
      assert.equal(await game.visible("FiveOfAKindPopup"), shows, name);
      await game.rest();
    }
  });

  test("the last win stays in view while the next spin turns, and the wins' count goes to 0 with a loss", async (t) => {
    const game = await start(t);
    rigSpin(game, plainGrid(), [[three, 0.2]]);
    await game.tap("Spin");
    await game.rest();
    assert.deepEqual([await game.text("Win/Value"), await game.text("LeftBar/Text")], ["0.200", "1"]);
    game.server.fault("SPIN", { delay: 500, times: 1 });
    rigSpin(game, plainGrid(), []);
    await game.tap("Spin");
    await game.step(0.7);
    assert.equal(await game.text("Win/Value"), "0.200");
    await game.rest();
    assert.deepEqual(
      [await game.text("Win/Value"), await game.text("LeftBar/Text"), await game.text("RightBar/Text")],
      ["0.000", "0", "0"],
    );
  });

  test("stop pressed while the reels turn lands them all together, without the gaps between reels", async (t) => {
    const game = await start(t);
    const round = async (stop) => {
      game.server.force("loss");
      const from = game.time;
      await game.tap("Spin");
      if (stop) {
        await game.untilTappable("Stop", { within: 1 });
        await game.tap("Stop");
      }
      await game.untilTappable("Spin", { within: 10 });
      return game.time - from;
    };
    const plainly = await round(false);
    const stopped = await round(true);
    // The 0.5 s hold ends at its first 0.1 s, and the four 0.2 s gaps go.
    near(plainly - stopped, 0.4 + 0.8, 0.15);
    await game.checkBalance();
  });

  test("a second init changes the pays alone: the bet chosen, the balance and the grid stay", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    const grid = [];
    for (let reel = 0; reel < 5; reel++) grid.push((await game.node(`Reel${reel}/Cell1/Symbol`)).sprite);
    const balance = await game.text("Balance/Value");
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols[0].multiplier = [9, 3, 1];
      init.player = { balance: 5 };
    });
    assert.equal(game.entered.length, 1);
    assert.deepEqual([await game.text("TotalBet/Value"), await game.text("Balance/Value")], ["2", balance]);
    const after = [];
    for (let reel = 0; reel < 5; reel++) after.push((await game.node(`Reel${reel}/Cell1/Symbol`)).sprite);
    assert.deepEqual(after, grid);
    await game.tap("Paytable");
    assert.equal(await game.text("PaytablePopup/Pays0"), "5  9.00x\n4  3.00x\n3  1.00x");
  });

  test("free spins count down: the spins left and played, the bar drawn to those left, the line says so", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinBar", { within: 20 });
    const seen = new Set();
    const counts = [];
    while (counts.length < 3) {
      const asked = game.server.requests.length;
      await game.until(() => game.server.requests.length > asked, { within: 20 });
      await game.step(0.3);
      seen.add(await game.text("MainDisplayText"));
      counts.push([
        await game.text("FreeSpinBar/Total"),
        await game.text("FreeSpinBar/Left"),
        await game.text("FreeSpinBar/Played"),
        Math.round((await game.node("FreeSpinBar/Track/Fill")).fill * 100) / 100,
      ]);
    }
    assert.deepEqual(counts, [
      ["10", "9", "1", 0.9],
      ["10", "8", "2", 0.8],
      ["10", "7", "3", 0.7],
    ]);
    assert.ok(seen.has("Free spins in progress !!!"), [...seen].join());
    await game.rest({ within: 200 });
    await game.checkBalance();
  });

  test("the settings' buttons wait while the panel slides, either way", async (t) => {
    const game = await start(t);
    await game.tap("Settings");
    await game.step(0.1);
    assert.deepEqual([await game.tappable("Settings"), await game.tappable("SettingsClose")], [false, false]);
    await game.step(0.3);
    assert.equal(await game.tappable("SettingsClose"), true);
    await game.tap("SettingsClose");
    await game.step(0.1);
    assert.deepEqual([await game.tappable("Settings"), await game.tappable("SettingsClose")], [false, false]);
    await game.step(0.3);
    assert.equal(await game.tappable("Settings"), true);
  });

  test("the server's ExitUser closes the link but leaves the game open until the player leaves", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.2);
    assert.ok(game.log.some(({ text }) => text === "Dispose my Socket"));
    await game.untilVisible("DisconnectPopup", { within: 40 });
    assert.equal(game.hasQuit, false);
    assert.equal(await game.visible("Window"), true);
  });

  test("pays of 0 are left out of a symbol's text, and a symbol of three 0 pays takes its text and leaves it empty", async (t) => {
    const edit = (init) => {
      init.uiData.paylines.symbols[0].multiplier = [0, 0, 0];
      init.uiData.paylines.symbols[1].multiplier = [2, 0, 0.5];
      init.uiData.paylines.symbols[2].multiplier = [0, 1.25, 0];
    };
    const game = await launch(t, "SL_JEZU", { before: (server) => server.fault("game:init", { edit }) });
    await game.tap("Paytable");
    assert.deepEqual(
      [
        await game.text("PaytablePopup/Pays0"),
        await game.text("PaytablePopup/Pays1"),
        await game.text("PaytablePopup/Pays2"),
      ],
      ["", "5  2.00x\n3  0.50x", "\n4  1.25x"],
    );
  });

  test("a result that carries no combinations shows none, whatever the last one held", async (t) => {
    const game = await start(t);
    rigSpin(game, plainGrid(), [[three, 0.2]]);
    await game.tap("Spin");
    await game.rest();
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        answer.matrix = plainGrid().map((row) => row.map(String));
        delete answer.payload.wins;
        answer.payload.winAmount = 0;
        answer.features.freeSpin = { count: 0, isFreeSpin: false, mults: [1, 1, 1, 1, 1], extraSpinsTriggered: 0 };
      },
    });
    await game.tap("Spin");
    await game.rest();
    await game.step(2.5);
    assert.deepEqual(await lit(game), []);
    assert.equal(await game.text("LeftBar/Text"), "0");
    assert.equal(await game.visible("Gamble"), false);
  });

  test("auto spin stands aside for free spins won on it and goes on after them", async (t) => {
    const game = await start(t);
    const spins = () => sent(game, "SPIN").length;
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins() >= 1, { within: 5 });
    game.server.force("free spins");
    await game.untilVisible("FreeSpinBar", { within: 20 });
    await game.untilHidden("FreeSpinBar", { within: 200 });
    const after = spins();
    await game.until(() => spins() > after, { within: 5 });
    assert.equal(await game.visible("AutoSpinStop"), true);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("the host's focus message: 59 s away keep the link; 60 s close it at the next check while still away", async (t) => {
    const game = await start(t);
    const away = (flag) => game.member("UIManager", "OnFocusChanged", flag);
    await away("0");
    await game.step(59);
    await away("1");
    await game.step(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.play("loss");
    await away("0");
    await game.step(59.5);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilVisible("DisconnectPopup", { within: 1.2 });
    assert.ok(game.log.some(({ text }) => text === "[SOCKET] Background timeout — closing connection"));
  });

  test("the music switched off stays off through a trip away from the window; the reels are heard again", async (t) => {
    const game = await start(t);
    const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
    await game.tap("Settings");
    await game.step(0.35);
    await game.tap("SettingsPanel/Music");
    await game.tap("SettingsClose");
    await game.step(0.35);
    await game.focus(false);
    await game.step(0.2);
    assert.equal(await heard("music"), 0);
    await game.focus(true);
    await game.step(0.2);
    assert.equal(await heard("music"), 0);
    game.server.fault("SPIN", { delay: 300, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    assert.ok((await heard("spin-loop")) > 0);
    await game.rest();
  });
});

test("a music switch turned while the host has the game away is heard at once, and the return gives back the music as it was", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).find((sound) => sound.clip === "music")?.volume ?? 0;
  const away = (flag) => game.member("UIManager", "OnFocusChanged", flag);
  const turnMusic = async () => {
    await game.tap("Settings");
    await game.step(0.35);
    await game.tap("SettingsPanel/Music");
    await game.tap("SettingsClose");
    await game.step(0.35);
  };
  await game.step(0.5);
  const level = await heard();
  assert.ok(level > 0);
  // Switched off while away: the return brings the music back, though the switch shows it off.
  await away("0");
  await turnMusic();
  await away("1");
  await game.step(0.2);
  assert.deepEqual([await heard(), (await game.node("SettingsPanel/Music")).on], [level, false]);
  // Now off before the game goes away: switched on while away it plays at once, and the return silences it again.
  await turnMusic();
  await turnMusic();
  assert.equal(await heard(), 0);
  await away("0");
  await turnMusic();
  assert.equal(await heard(), level);
  await away("1");
  await game.step(0.2);
  assert.deepEqual([await heard(), (await game.node("SettingsPanel/Music")).on], [0, true]);
});

test("a draw's answer that comes on the result event plays as one on the gamble's, its suit in any case", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
  game.server.fault("GAMBLE", { silence: true, times: 1 });
  await game.tap("GamblePanel/Table/Red");
  await game.step(0.5);
  const payload = { playerWon: false, winAmount: 0, card: { suit: "spades" } };
  game.server.push("result", JSON.stringify({ id: "gambleDraw", success: true, payload, player: { balance: 777.25 } }));
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.deepEqual(
    [
      (await game.node("GamblePanel/Table/ResultCard")).sprite,
      (await game.node("GamblePanel/Table/History/Suit0")).sprite,
      await game.text("Win/Value"),
      await game.text("Balance/Value"),
    ],
    ["suit-card/2", "suit-mini/2", "0", "777.250"],
  );
  await game.untilHidden("GamblePanel", { within: 4 });
});

describe("the presses, the free spins' start and their pace", () => {
  test("a press of spin or auto spin clicks beside the spin button's sound; the rounds of auto spin do not", async (t) => {
    const game = await start(t);
    const heardIn = async (what) => {
      const from = game.sounds.length;
      await what();
      await game.frames(2);
      return game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .sort();
    };
    const pressed = ["click", "spin", "spin-loop"];
    game.server.force("loss");
    assert.deepEqual(await heardIn(() => game.tap("Spin")), pressed, "spin");
    await game.rest();
    game.server.force("loss");
    game.server.force("loss");
    const before = sent(game, "SPIN").length;
    assert.deepEqual(await heardIn(() => game.tap("AutoSpin")), pressed, "auto spin");
    await game.until(() => sent(game, "SPIN").length > before, { within: 5 });
    const asked = sent(game, "SPIN").length;
    const next = await heardIn(() => game.until(() => sent(game, "SPIN").length > asked, { within: 10 }));
    assert.deepEqual(
      next.filter((clip) => clip === "click" || clip === "spin"),
      ["spin"],
      "a round of auto spin",
    );
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("free spins won with combinations on show wait for them 1.5 s at most", async (t) => {
    const game = await start(t);
    let won;
    game.server.fault("SPIN", { edit: (answer) => (won = structuredClone(answer.payload)), times: 1 });
    await spin(game, "two combinations");
    await game.rest();
    const toPopup = async (edit) => {
      if (edit) game.server.fault("SPIN", { edit, times: 1 });
      const asked = sent(game, "SPIN").length;
      await spin(game, "free spins");
      await game.until(() => sent(game, "SPIN").length > asked, { within: 5 });
      const took = await game.timeUntil(() => game.visible("FreeSpinPopup"), { within: 15 });
      await game.rest();
      return took;
    };
    const without = await toPopup();
    near((await toPopup((answer) => Object.assign(answer.payload, won))) - without, 1.5, 0.05);
  });

  test("free spins follow each other 3.2 s apart, a second longer than auto spin's", async (t) => {
    const game = await start(t);
    const gaps = async (begin) => {
      const asked = sent(game, "SPIN").length;
      await begin();
      const times = [];
      for (let spin = 1; spin <= 3; spin++) {
        await game.until(() => sent(game, "SPIN").length >= asked + spin, { within: 15 });
        times.push(game.time);
      }
      return [times[1] - times[0], times[2] - times[1]];
    };
    for (let loss = 0; loss < 3; loss++) game.server.force("loss");
    const auto = await gaps(() => game.tap("AutoSpin"));
    await game.tap("AutoSpinStop");
    await game.rest();
    game.server.force("free spins");
    const free = await gaps(async () => {
      await game.tap("Spin");
      await game.untilVisible("FreeSpinPopup", { within: 10 });
      for (let loss = 0; loss < 3; loss++) game.server.force("loss");
    });
    for (const gap of auto) near(gap, 2.6, 0.06);
    for (const gap of free.slice(1)) near(gap, 3.2, 0.06);
    await game.rest();
  });
});

test("auto spin stopped while its reels turn lets that spin land and asks no more; max bet takes the last bet as it stands", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => sent(game, "SPIN").length === 1, { within: 5 });
  await game.step(0.1);
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(sent(game, "SPIN").length, 1);
  assert.deepEqual([await game.tappable("Spin"), await game.visible("AutoSpin")], [true, true]);
  await game.tap("MaxBet");
  assert.equal(await game.text("TotalBet/Value"), "10");
  await game.checkBalance();
});

describe("turbo, the free-spin popup's pace and the colours of the wins", () => {
  test("the free-spin popup shrinks away 1.5 s after it shows and is gone half a second later", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    const scale = async () => (await game.node("FreeSpinPopup/Card")).scale.x;
    await game.step(1.4);
    near(await scale(), 1, 0.01);
    await game.step(0.3);
    // Shrinking away, with the ease's first swell outward.
    assert.ok(Math.abs((await scale()) - 1) > 0.01, `still at ${await scale()} 1.7 s after it showed`);
    near(await timeToHide(game, "FreeSpinPopup"), 0.3, 0.05);
    await game.rest({ within: 200 });
  });

  test("turbo lands the reels after a tenth of a second without a stop button, each reel still 0.2 s after the last", async (t) => {
    const game = await start(t);
    const round = async () => {
      game.server.force("loss");
      let stopShown = false;
      await game.tap("Spin");
      const took = await game.timeUntil(
        async () => {
          stopShown ||= await game.visible("Stop");
          return game.tappable("Spin");
        },
        { within: 10 },
      );
      return [took, stopShown];
    };
    const [plainly, plainStop] = await round();
    await game.tap("Turbo");
    const [turbo, turboStop] = await round();
    assert.deepEqual([plainStop, turboStop], [true, false]);
    // The hold of five tenths becomes one; the four gaps between the reels stay.
    near(plainly - turbo, 0.4, 0.05);
    // On, its zap plays in full colour; off again, it shows its resting picture in grey.
    const icon = async () => {
      const { color, sprite, frame } = await game.node("Turbo/Icon");
      return [color, sprite, frame];
    };
    assert.equal((await icon())[0], "#ffffffff");
    await game.tap("Turbo");
    await game.step(0.1);
    assert.deepEqual(await icon(), ["#dbdbdbff", "icon/zap", -1]);
  });

  test("each combination lights in a bright colour, full and never pale or dark, and five of a kind sounds the fanfare", async (t) => {
    const game = await start(t);
    const colours = [];
    for (let round = 0; round < 3; round++) {
      game.server.fault("SPIN", { times: 1, edit: () => {} });
      await spin(game, "two combinations");
      await game.until(async () => (await lit(game)).length > 0, { within: 10 });
      const [row, reel] = (await lit(game))[0];
      colours.push((await game.node(`Reel${reel}/Cell${row}/AnimBox`)).color);
      await game.rest();
    }
    for (const hex of colours) {
      const [r, g, b, a] = [1, 3, 5, 7].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255);
      const max = Math.max(r, g, b);
      const min = Math.min(r, g, b);
      assert.ok(a === 1 && max >= 0.8 - 1e-2 && (max - min) / max >= 0.5 - 1e-2, hex);
    }
    const before = [played(game, "fanfare"), played(game, "win")];
    await spin(game, "five of a kind");
    await game.untilVisible("FiveOfAKindPopup", { within: 10 });
    await game.rest();
    assert.deepEqual([played(game, "fanfare") - before[0], played(game, "win") - before[1]], [1, 0]);
  });

  test("a balance pushed under the bet opens the low-balance popup, and one over it does not", async (t) => {
    const game = await start(t);
    await game.tap("MaxBet");
    game.server.syncBalance(9.5);
    await game.step(0.2);
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["9.500", true]);
    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(10);
    await game.step(0.2);
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["10.000", false]);
  });

  test("a focus message other than 1 is taken for the game being away: everything falls silent until a 1", async (t) => {
    const game = await start(t);
    const music = async () => (await game.playing()).find((sound) => sound.clip === "music")?.volume ?? 0;
    assert.ok((await music()) > 0);
    for (const [flag, heard] of [
      ["true", false],
      ["1", true],
      ["", false],
      ["1", true],
    ]) {
      await game.member("UIManager", "OnFocusChanged", flag);
      await game.step(0.2);
      assert.equal((await music()) > 0, heard, `after "${flag}"`);
    }
    assert.ok(game.log.some(({ text }) => text === "OnFocusChanged: true (focused: False)"));
  });

  test("a page turn of the paytable clicks, either way", async (t) => {
    const game = await start(t);
    await game.tap("Paytable");
    await game.step(0.3);
    for (const button of ["PaytablePopup/Next", "PaytablePopup/Previous"]) {
      const clips = await clipsOf(game, () => game.tap(button));
      assert.deepEqual(
        clips.filter((clip) => clip === "click"),
        ["click"],
        button,
      );
    }
  });
  test("a colour picked switches both choices off until the card has shown, so a second pick sends nothing", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.untilTappable("Gamble", { within: 15 });
    await game.tap("Gamble");
    await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
    game.server.fault("GAMBLE", { delay: 500, times: 1 });
    await game.tap("GamblePanel/Table/Red");
    assert.deepEqual(
      [await game.tappable("GamblePanel/Table/Red"), await game.tappable("GamblePanel/Table/Black")],
      [false, false],
    );
    await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
    assert.equal(sent(game, "GAMBLE").filter((text) => text.includes('"draw"')).length, 1);
    await game.untilTappable("GamblePanel/Table/Take", { within: 3 });
    await game.tap("GamblePanel/Table/Take");
    await game.untilHidden("GamblePanel", { within: 3 });
    assert.deepEqual(
      sent(game, "GAMBLE").map((text) => JSON.parse(text).payload.Event),
      ["init", "draw", "collect"],
    );
    await game.rest();
    await game.checkBalance();
  });
});

test("the paytable opens on its first page again, wherever it was closed", async (t) => {
  const game = await start(t);
  const pages = async () => [await game.visible("PaytablePopup/Pays0"), await game.visible("PaytablePopup/AboutBONUS")];
  await game.tap("Paytable");
  await game.step(0.3);
  await game.tap("PaytablePopup/Next");
  await game.step(0.3);
  assert.deepEqual(await pages(), [false, true]);
  await game.tap("PaytablePopup/Close");
  await game.step(0.5);
  await game.tap("Paytable");
  await game.step(0.3);
  assert.deepEqual(await pages(), [true, false]);
});

describe("the red-or-black table's pace and its hand-back", () => {
  test("the card turns to 900° in 2 s, its face showing as the turn ends; a loss gives the slot back 2 s later", async (t) => {
    const game = await start(t);
    await spin(game, "gamble lost");
    await game.untilTappable("Gamble", { within: 15 });
    await game.tap("Gamble");
    await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
    await game.tap("GamblePanel/Table/Red");
    await game.until(() => sent(game, "GAMBLE").length === 2, { within: 1, every: 1 / 60 });
    // The answer comes with the next frame, and the card starts to turn as it does.
    await game.frames(1);
    await game.step(1.9);
    assert.equal(await game.visible("GamblePanel/Table/ResultCard"), false);
    near(1.9 + (await game.timeUntil(() => game.visible("GamblePanel/Table/ResultCard"))), 2, 0.05);
    assert.equal((await game.node("GamblePanel/Table/ShowCard")).tilt.y, 900);
    near(2 + (await game.timeUntil(async () => !(await game.visible("GamblePanel")))), 4, 0.05);
    assert.equal(sent(game, "GAMBLE").length, 2, "a loss asks nothing");
    await game.rest();
    await game.checkBalance();
  });

  test("gambling on after a won draw holds take until the next card; a loss gives the bet and spin back", async (t) => {
    const game = await start(t);
    await spin(game, "gamble diamonds", { suits: ["DIAMONDS", "hearts"] });
    await game.untilTappable("Gamble", { within: 15 });
    await game.tap("Gamble");
    await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
    await game.tap("GamblePanel/Table/Red");
    await game.untilTappable("GamblePanel/Table/Take", { within: 7 });
    await game.tap("Gamble");
    await game.untilTappable("GamblePanel/Table/Black", { within: 2 });
    assert.equal(await game.visible("GamblePanel/Table/Take"), true);
    assert.equal(await game.tappable("GamblePanel/Table/Take"), false);
    assert.equal(await game.visible("GamblePanel/Table/ShowCard"), true);
    assert.equal(await game.visible("GamblePanel/Table/ResultCard"), false);
    await game.tap("GamblePanel/Table/Black");
    await game.untilHidden("GamblePanel", { within: 7 });
    assert.deepEqual(
      [await game.tappable("BetMinus"), await game.tappable("BetPlus"), await game.visible("Spin")],
      [true, true, true],
    );
    assert.equal(await game.visible("Gamble"), false);
    assert.equal(await game.visible("AutoPlayRef"), true);
    await game.rest();
    await game.checkBalance();
  });

  test("a spin while the gamble is offered takes the offer away and gives auto spin its place back", async (t) => {
    const game = await start(t);
    await spin(game, "gamble won");
    await game.untilTappable("Gamble", { within: 15 });
    await spin(game, "loss");
    await game.step(0.1);
    assert.equal(await game.visible("Gamble"), false);
    assert.equal(await game.visible("AutoPlayRef"), true);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the status line after a spin, and auto spin at a short balance", () => {
  test("good luck blinks a second on and a second off, and goes on after the round until the next spin", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    const seen = [];
    for (let step = 0; step < 12; step++, await game.step(0.5)) seen.push(await game.text("MainDisplayText"));
    const luck = "Good luck !!!";
    assert.deepEqual(seen, [luck, luck, "", "", luck, luck, "", "", luck, luck, "", ""]);
    assert.equal(await game.tappable("Spin"), true);
  });

  test("auto spin refused for the balance stops, and its stop gives the buttons back at once", async (t) => {
    const game = await start(t, 0.7);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10, every: 1 / 60 });
    assert.equal(sent(game, "SPIN").length, 1);
    near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { every: 1 / 60 }), 0, 0.05);
    assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  });
});

test("details: a hand-off with an empty address and an empty token connects to the settings' address with the settings' token", async (t) => {
  const server = await t.startServer({ seed: 1 });
  const token = await server.launchToken("SL_JEZU");
  const game = await launch(t, "SL_JEZU", {
    server,
    settings: { games: { testSocketURI: server.url, testToken: token } },
  });
  const before = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "", "", "playground");
  await game.until(() => server.received("connect /playground").length === before + 1, { within: 5 });
  assert.deepEqual(server.received("connect /playground").at(-1).auth, { token });
});

test("details: music and sound switched off are on again at the next launch, and every source is heard", async (t) => {
  const dataDir = t.temporaryFolder();
  const first = await launch(t, "SL_JEZU", { dataDir, before: (server) => (server.balance = 1000) });
  await first.tap("Settings");
  await first.step(0.35);
  await first.tapThrough("SettingsPanel/Music", "SettingsPanel/Sound");
  const switches = async (game) => [
    (await game.node("SettingsPanel/Music")).on,
    (await game.node("SettingsPanel/Sound")).on,
  ];
  assert.deepEqual(await switches(first), [false, false]);
  await first.close();
  const game = await launch(t, "SL_JEZU", { dataDir, before: (server) => (server.balance = 1000) });
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  assert.ok((await heard("music")) > 0, "the music");
  await game.tap("Settings");
  await game.step(0.35);
  assert.deepEqual(await switches(game), [true, true]);
  await game.tap("SettingsClose");
  await game.step(0.35);
  game.server.fault("SPIN", { delay: 300, times: 1 });
  await spin(game, "just under five bets");
  await game.step(0.1);
  assert.ok((await heard("spin-loop")) > 0, "the reels");
  await game.rest();
});

test("details: the draw's outcome is the answer's own flag, and its balance and win are shown as it tells them", async (t) => {
  const game = await start(t);
  game.server.fault("GAMBLE", {
    edit: (answer) => {
      if (answer.id !== "gambleDraw") return;
      // A red card for a black choice, told as won: the client compares nothing.
      Object.assign(answer.payload, { playerWon: true, winAmount: 12.5, card: { suit: "HEARTS" } });
      answer.player.balance = 77.12345;
    },
  });
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Black", { within: 3 });
  await game.tap("GamblePanel/Table/Black");
  await game.untilVisible("GamblePanel/Table/ResultCard", { within: 6 });
  assert.equal((await game.node("GamblePanel/Table/ResultCard")).sprite, "suit-card/1");
  assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value")], ["77.123", "12.5"]);
  await game.untilTappable("GamblePanel/Table/Take", { within: 2 });
  assert.equal(await game.tappable("Gamble"), true, "a won draw offers the gamble again");
});

test("the reels' loop sounds on through the last reel's landing, until a loss is known", async (t) => {
  await checkSpinLoopEnd(await start(t), { afterLanding: true });
});

test("details: while a draw or a take waits for its answer, no press of the table sends another", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Red", { within: 3 });
  const pressAll = async () => {
    for (let round = 0; round < 10; round++) {
      for (const button of ["Gamble", "GamblePanel/Table/Red", "GamblePanel/Table/Black", "GamblePanel/Table/Take"])
        if (await game.tappable(button)) await game.tap(button);
      await game.step(0.1);
    }
  };
  const asked = sent(game, "GAMBLE").length;
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap("GamblePanel/Table/Red");
  await pressAll();
  assert.equal(sent(game, "GAMBLE").length, asked + 1, "during the draw");
  await game.untilTappable("GamblePanel/Table/Take", { within: 7 });
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap("GamblePanel/Table/Take");
  await pressAll();
  assert.equal(sent(game, "GAMBLE").length, asked + 2, "during the take");
  await game.untilHidden("GamblePanel", { within: 3 });
  await game.rest();
  await game.checkBalance();
});

test("details: a spin refused for the balance leaves the last win's combinations showing in turn, and its gamble offered", async (t) => {
  const game = await start(t, 3);
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  await game.until(async () => (await lit(game)).length > 0, { within: 3 });
  await game.tap("MaxBet");
  if (await game.visible("LowBalancePopup")) await game.tap("LowBalancePopup/Ok");
  // Pressed while the line blinks off, which the press starts over.
  await game.until(async () => (await game.text("MainDisplayText")) === "", { within: 3, every: 1 / 60 });
  await game.tap("Spin");
  await game.step(0.05);
  assert.equal(await game.visible("LowBalancePopup"), true);
  assert.equal(sent(game, "SPIN").length, 1);
  // The press says good luck before the balance is looked at, as every press does.
  assert.equal(await game.text("MainDisplayText"), "Good luck !!!");
  assert.notDeepEqual(await lit(game), [], "the combination on show");
  assert.equal(await game.visible("Gamble"), true);
  // The loop goes on round its combinations.
  await game.tap("LowBalancePopup/Ok");
  let shown = 0;
  for (let step = 0; step < 30; step++, await game.step(0.2)) if ((await lit(game)).length > 0) shown++;
  assert.ok(shown > 15, `lit in ${shown} of 30 looks`);
});

test("details: free spins won by a manual spin without combinations pop up as the reels come to rest", async (t) => {
  const game = await start(t);
  await spin(game, "two combinations");
  await game.rest();
  game.server.fault("SPIN", { times: 1, edit: (answer) => Object.assign(answer.payload, { wins: [], winAmount: 0 }) });
  await spin(game, "free spins");
  // The wins' count changes as the round's presentation starts.
  await game.until(async () => (await game.text("LeftBar/Text")) === "0", { within: 10, every: 1 / 60 });
  near(await game.timeUntil(() => game.visible("FreeSpinPopup"), { within: 5, every: 1 / 60 }), 0, 0.02);
  await game.rest({ within: 200 });
});

test("details: a win of five bets without a combination to show opens no popup and sounds nothing, but offers the gamble", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => Object.assign(answer.payload, { wins: [], winAmount: 2.5 }),
  });
  await spin(game, "five bets");
  await game.untilTappable("Gamble", { within: 10 });
  assert.equal(await game.visible("WinPopup"), false);
  assert.deepEqual([played(game, "fanfare"), played(game, "win")], [0, 0]);
});

test("details: the gamble's requests carry bet index 0 whatever bet won the stake", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  await spin(game, "gamble won");
  await game.untilTappable("Gamble", { within: 15 });
  await game.tap("Gamble");
  await game.untilTappable("GamblePanel/Table/Black", { within: 3 });
  await game.tap("GamblePanel/Table/Black");
  await game.untilTappable("GamblePanel/Table/Take", { within: 7 });
  await game.tap("GamblePanel/Table/Take");
  await game.untilHidden("GamblePanel", { within: 3 });
  const payloads = (type) => sent(game, type).map((text) => JSON.parse(text).payload);
  assert.deepEqual(
    payloads("SPIN").map(({ betIndex }) => betIndex),
    [2],
  );
  assert.deepEqual(
    payloads("GAMBLE").map(({ betIndex, Event }) => [Event, betIndex]),
    [
      ["init", 0],
      ["draw", 0],
      ["collect", 0],
    ],
  );
  await game.rest();
  await game.checkBalance();
});
