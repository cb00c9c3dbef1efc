import { laterInitLightsItsCells, debitAfterLaterInit } from "../../../kit/line_slot/scenarios.mjs";
import {
  awayByHost,
  checkAnswerLog,
  checkBonusAndGambleExits,
  checkExitLog,
  checkLevelSliders,
  checkLinkLog,
  checkNoticesAndExpiredSession,
  checkNoticesLog,
  checkWinTiers,
  clipsOf,
  echoedInitLines,
  editPick,
  handOffLine,
  litCells,
  near,
  openWinPopup,
  pushInitAgain,
  sentOf,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkLostLinkClicksTwice } from "../../../kit/popups/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_QOZU", { before: (stand) => (stand.balance = balance) });
const lines = server.init({ player: {} }).gameData.lines;
const chest = (index) => `ChestBonus/BonusGame/Yard/Chest${index}`;
const card = (index) => `GambleGame/Table/Cards/Player/Card${index}`;

test("the handshake names the game; a spin waits 0.3 s, sends the long payload and lights the named reels", async (t) => {
  const game = await start(t);
  const { auth } = game.server.received("connect /playground")[0];
  assert.deepEqual(Object.keys(auth), ["token", "gameId"]);
  assert.equal(auth.gameId, "SL-QOZU");
  assert.equal(await game.text("LineCount/Value"), "20");
  assert.equal(await game.text("LineBet/Value"), "0.05");
  assert.equal(await game.text("TotalBet/Value"), "1");

  const line = 5;
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.wins = [{ line, positions: [1, 2, 3] }]), times: 1 });
  game.server.force("one line");
  const asked = game.server.requests.length;
  await game.tap("Spin");
  near(await game.timeUntil(() => game.server.requests.length > asked), 0.3 + 0.5, 0.1);
  assert.equal(
    sentOf(game, "SPIN").at(-1),
    '{"type":"SPIN","payload":{"betIndex":0,"Event":"","lastWinning":0,"index":0}}',
  );
  await game.until(async () => (await litCells(game)).length > 0, { within: 10 });
  const expected = [1, 2, 3].map((reel) => `${lines[line][reel]},${reel}`).sort();
  assert.deepEqual((await litCells(game)).sort(), expected);
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  await game.checkBalance();
});

test("a spin counts the total bet off the balance over 0.8 s, writing three decimals at every step", async (t) => {
  const game = await start(t);
  const stake = Number(await game.text("TotalBet/Value"));
  const shown = Number(await game.text("Balance/Value"));
  game.server.force("loss");
  await game.tap("Spin");
  const seen = [];
  await game.until(
    async () => {
      const text = await game.text("Balance/Value");
      if (seen.at(-1)?.text !== text) seen.push({ text, at: game.time });
      return text === (shown - stake).toFixed(3);
    },
    { within: 3, every: 0 },
  );
  for (const { text } of seen) assert.match(text, /^\d+\.\d{3}$/);
  const values = seen.map(({ text }) => Number(text));
  assert.ok(
    values.every((value, i) => i === 0 || value < values[i - 1]),
    JSON.stringify(seen),
  );
  assert.ok(seen.length > 10, `${seen.length} steps`);
  const counted = seen.at(-1).at - seen.find(({ text }) => Number(text) < shown).at;
  near(counted, 0.8, 0.06);
  await game.rest();
});

test("the reels run 0.35 s five times past the answer; stop ends that at the next check, turbo after it", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;
  const landings = async () => {
    const first = await game.timeUntil(async () => !(await isTurning(0)), { every: 1 / 60 });
    return [first, await game.timeUntil(async () => !(await isTurning(4)), { every: 1 / 60 })];
  };
  const answered = async () => {
    const asked = game.server.requests.length;
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > asked, { every: 1 / 60 });
  };
  await answered();
  const [first, last] = await landings();
  near(first, 5 * 0.35, 0.05);
  near(last, 4 * 0.2, 0.05);
  await game.rest();

  // Stop pressed 0.4 s in ends the waits at the second check, and the reels follow each other a frame apart.
  await answered();
  await game.step(0.4);
  await game.tap("Stop");
  const stopped = await landings();
  near(stopped[0], 0.3, 0.05);
  near(stopped[1], 4 / 60, 0.03);
  await game.rest();

  // Turbo switched on during the waits leaves them to run out, then lands the reels as the stop button does.
  await answered();
  await game.step(0.4);
  await game.tap("Turbo");
  const late = await landings();
  near(late[0], 5 * 0.35 - 0.4, 0.05);
  near(late[1], 4 / 60, 0.03);
  await game.rest();

  // With turbo on from the start, no stop button and no waits.
  await answered();
  assert.equal(await game.visible("Stop"), false);
  const hurried = await landings();
  near(hurried[0], 0, 0.05);
  near(hurried[1], 4 / 60, 0.03);
  await game.rest();
  await game.checkBalance();
});

test("the line count and the total bet follow the server's lines, with the line-count picture", async (t) => {
  const game = await launch(t, "SL_QOZU", {
    before: (stand) =>
      stand.fault("game:init", { edit: (init) => (init.gameData.lines = init.gameData.lines.slice(0, 9)) }),
  });
  assert.equal(await game.text("LineCount/Value"), "9");
  assert.equal(await game.text("TotalBet/Value"), "0.45");
  assert.equal((await game.node("LineCount/Picture")).sprite, "lines/8");
  await game.tap("BetPlus");
  assert.equal(await game.text("LineCount/Value"), "9");
  assert.equal(await game.text("TotalBet/Value"), "0.9");
});

test("at a total bet of 2, wins of 10, 20 and 30 open big, huge and mega, counting 5 s, closed at 6 s", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
  await checkWinTiers(game, [
    [9.99, null],
    [10, "big"],
    [20, "huge"],
    [30, "mega"],
  ]);
});

test("the paytable shows amounts at the bet; bet plus refreshes them and max bet does not", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus", "BetPlus");
  assert.equal(await game.text("LineBet/Value"), "0.5");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  // The octopus pays 100, 30 and 10 times the line bet.
  assert.equal(await game.text("Pays3/Text"), "5x - 50x\n4x - 15x\n3x - 5x");
  const paysAfter = async (...taps) => {
    await game.tapThrough("PaytablePopup/Close", "MenuClose", ...taps, "MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    return game.text("Pays3/Text");
  };
  assert.equal(await paysAfter("BetPlus"), "5x - 100x\n4x - 30x\n3x - 10x");
  // Max bet from the first bet leaves the amounts of the first.
  assert.equal(await paysAfter("BetPlus", "MaxBet"), "5x - 5x\n4x - 1.5x\n3x - 0.5x");
  assert.equal(await game.text("LineBet/Value"), "1");
  // Three pages that turn round either way.
  const page = async () => {
    for (let index = 0; index < 3; index++) if (await game.visible(`PaytablePopup/Pages/Page${index}`)) return index;
    return -1;
  };
  await game.tap("PaytablePopup/Previous");
  assert.equal(await page(), 2);
  await game.tap("PaytablePopup/Next");
  assert.equal(await page(), 0);
  // The open page's button is lit, never dimmed below the others.
  const brightness = async (index) => {
    const tint = (await game.node(`PaytablePopup/PageButtons/Page${index + 1}`)).tint;
    return [1, 3, 5].reduce((sum, at) => sum + parseInt(tint.slice(at, at + 2), 16), 0);
  };
  for (const open of [0, 1]) {
    if (open > 0) await game.tap(`PaytablePopup/PageButtons/Page${open + 1}`);
    await game.frames(2);
    assert.equal(await page(), open);
    assert.equal(await game.tappable(`PaytablePopup/PageButtons/Page${open + 1}`), false);
    for (const other of [0, 1, 2].filter((index) => index !== open))
      assert.ok((await brightness(open)) >= (await brightness(other)), `page ${open + 1} dims below page ${other + 1}`);
  }
});

test("the side menu's entries slide out in turn; a level below 0.1 mutes the buttons, a higher one sets them", async (t) => {
  const game = await start(t);
  const offset = async (entry) =>
    (await game.node(`Menu/Items/${entry}`)).position.x - (await game.node("Menu/MenuClose")).position.x;
  await game.tap("MenuOpen");
  await game.step(0.12);
  const first = await offset("Paytable");
  assert.ok(first < 0, "the entries slide to the left");
  assert.ok((await offset("Settings")) > 2 * first + 1, "the farther entry is still on its way");
  await game.step(0.12);
  assert.ok(Math.abs((await offset("Settings")) - 2 * first) < 1, "the farther entry ends twice as far out");

  await game.tapThrough("Menu/Settings");
  const levels = async () => [(await game.node("MusicSlider")).value, (await game.node("SoundSlider")).value];
  assert.deepEqual(await levels(), [0.5, 1]);
  const clicks = async () => {
    const before = game.sounds.length;
    await game.tapThrough("SettingsPopup/Close", "MenuClose", "BetPlus", "MenuOpen", "Menu/Settings");
    return game.sounds.slice(before).filter(({ clip }) => clip === "click");
  };
  await game.drag("SoundSlider", { x: -400 });
  const muted = await clicks();
  assert.ok(muted.length > 0 && muted.every(({ volume }) => volume === 0), JSON.stringify(muted));
  await game.drag("SoundSlider", { x: -40 });
  const [, sound] = await levels();
  assert.ok(sound >= 0.1 && sound < 1, `the sound level is ${sound}`);
  const heard = await clicks();
  assert.ok(heard.length > 0 && heard.every(({ volume }) => Math.abs(volume - sound) < 0.01), JSON.stringify(heard));
});

const heard = async (game, clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? null;

test("the reef's sound: the spin button, then the reels 0.3 s on until they land; a chest creaks as it opens", async (t) => {
  const game = await start(t);
  assert.equal(await heard(game, "music"), 0.5);
  game.server.force("one line");
  const pressed = await clipsOf(game, async () => {
    await game.tap("Spin");
    await game.step(0.2);
  });
  assert.deepEqual(pressed, ["spin"]);
  assert.equal(await heard(game, "spin-loop"), null);
  await game.step(0.15);
  assert.ok((await heard(game, "spin-loop")) > 0);
  // Heard while the last reel settles, and silent as the lines show.
  await game.until(async () => (await heard(game, "spin-loop")) === null, { within: 10 });
  near(await game.timeUntil(async () => (await litCells(game)).length > 0), 0, 0.05);
  await game.rest();

  // No music of its own in the bonus; the chest's creak stops as its prize shows.
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal(await heard(game, "music"), 0.5);
  editPick(game, { payout: 2, winAmount: 1 });
  await game.tap(`${chest(1)}/Pick`);
  await game.step(0.1);
  assert.ok((await heard(game, "reveal")) > 0);
  await game.untilVisible(`${chest(1)}/Text`);
  assert.equal(await heard(game, "reveal"), null);
  editPick(game, { payout: 0, winAmount: 0 });
  await game.until(() => game.tappable(`${chest(2)}/Pick`));
  const ending = await clipsOf(game, async () => {
    await game.tap(`${chest(2)}/Pick`);
    await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 5 });
  });
  assert.ok(ending.includes("fanfare") && !ending.includes("lose"), ending.join());
  await game.rest();
  await game.checkBalance();
});

test("a level below 0.1 mutes its group, which plays on unheard; the sound slider sets the reels, not the music", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.drag("MusicSlider", { x: -400 });
  // Muted, not stopped: the music comes back where it is when the level rises again.
  assert.equal(await heard(game, "music"), 0);
  await game.drag("MusicSlider", { x: 100 });
  const music = (await game.node("MusicSlider")).value;
  assert.ok(Math.abs((await heard(game, "music")) - music) < 0.01, `music at ${music}`);

  await game.drag("SoundSlider", { x: -40 });
  // The sound slider sets the reels with the buttons, and leaves the music alone.
  const sound = (await game.node("SoundSlider")).value;
  await game.tapThrough("SettingsPopup/Close", "MenuClose", "Spin");
  await game.step(0.4);
  assert.ok(Math.abs((await heard(game, "spin-loop")) - 0.7 * sound) < 0.01, `sound at ${sound}`);
  assert.ok(Math.abs((await heard(game, "music")) - music) < 0.01);
  // A kind it does not know plays again the clip that each source holds, from its start.
  const at = async (clip) => (await game.playing()).find((each) => each.clip === clip)?.at;
  await game.step(0.5);
  assert.ok((await at("music")) > 0.5 && (await at("spin-loop")) > 0.5);
  await game.member("AudioController", "playBgAudio", "calm");
  await game.member("AudioController", "PlaySpinBonusAudio", "calm");
  assert.deepEqual([(await at("music")) < 0.05, (await at("spin-loop")) < 0.05], [true, true]);
  await game.rest();

  // By name: the bonus music and back, the music stopped, and every level but the reels' at once.
  await game.member("AudioController", "playBgAudio", "bonus");
  assert.deepEqual([await heard(game, "music"), (await heard(game, "bonus-music")) > 0], [null, true]);
  await game.member("AudioController", "playBgAudio", "normal");
  await game.member("AudioController", "ToggleMute", 0.3, "all");
  assert.ok(Math.abs((await heard(game, "music")) - 0.3) < 0.01);
  await game.member("AudioController", "StopBgAudio");
  assert.equal(await heard(game, "music"), null);
});

test("chests show 2.50 and 1.00 and Game Over; 1 s later the total panel, 2 s later the bonus's win", async (t) => {
  const game = await start(t);
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  editPick(game, { payout: 5, winAmount: 2.5 }, { delay: 600 });
  await game.tap(`${chest(0)}/Pick`);
  assert.equal(
    sentOf(game, "BONUS").at(-1),
    '{"type":"BONUS","payload":{"betIndex":0,"Event":"tap","lastWinning":0,"index":0}}',
  );
  assert.ok(game.log.some(({ text }) => text === `Send Tap Bonus Data ${sentOf(game, "BONUS").at(-1)}`));
  await game.step(0.3);
  assert.equal(await game.visible("ChestBonus/BonusGame/Yard/Cover"), true);
  await game.untilHidden("ChestBonus/BonusGame/Yard/Cover");
  // Another chest takes no tap while the first opens.
  assert.equal(await game.tappable(`${chest(1)}/Pick`), false);
  await game.untilVisible(`${chest(0)}/Text`);
  assert.equal(await game.text(`${chest(0)}/Text`), "2.50");
  assert.equal(sentOf(game, "BONUS").length, 1);

  editPick(game, { payout: 2, winAmount: 1 });
  await game.until(() => game.tappable(`${chest(4)}/Pick`));
  await game.tap(`${chest(4)}/Pick`);
  await game.untilVisible(`${chest(4)}/Text`);
  assert.equal(await game.text(`${chest(4)}/Text`), "1.00");
  await game.screenshot(t.shot("qozu-chests.png"));

  game.server.fault("BONUS", {
    edit: (answer) => {
      answer.payload = { payout: 0, winAmount: 6.25 };
      answer.player.balance = 1111.25;
    },
    times: 1,
  });
  await game.until(() => game.tappable(`${chest(2)}/Pick`));
  await game.tap(`${chest(2)}/Pick`);
  await game.until(async () => (await game.text(`${chest(2)}/Text`)) === "Game Over");
  // The chest of Game Over opens empty, the others on their gold.
  assert.match((await game.node(`${chest(2)}/Opened`)).sprite, /^chest-empty/);
  assert.match((await game.node(`${chest(0)}/Opened`)).sprite, /^chest-open/);
  const before = game.sounds.length;
  near(await game.timeUntil(() => game.visible("ChestBonus/BonusGame/TotalWin")), 1, 0.1);
  await game.step(0.4);
  assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "3.500");
  assert.ok(game.sounds.slice(before).some(({ clip }) => clip === "fanfare"));
  await game.screenshot(t.shot("qozu-total.png"));
  near(await timeToHide(game, "ChestBonus/BonusGame"), 1.6, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "6.250");
  assert.equal(await game.text("Balance/Value"), "1111.250");

  // The next bonus has the chest of Game Over closed again, and a prize in it opens on gold.
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  assert.equal(await game.visible(`${chest(2)}/Opened`), false);
  editPick(game, { payout: 2, winAmount: 1 });
  await game.tap(`${chest(2)}/Pick`);
  await game.untilVisible(`${chest(2)}/Text`);
  assert.match((await game.node(`${chest(2)}/Opened`)).sprite, /^chest-open/);
});

test("a chest of 0.00 lets the player tap on; only Game Over ends the bonus", async (t) => {
  const game = await start(t);
  await spin(game, "a chest of nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  await game.tap(`${chest(3)}/Pick`);
  await game.untilVisible(`${chest(3)}/Text`);
  assert.equal(await game.text(`${chest(3)}/Text`), "0.00");
  await game.until(() => game.tappable(`${chest(5)}/Pick`), { within: 3 });
  for (let index = 0; index < 6 && (await game.visible("ChestBonus/BonusGame")); index++) {
    if (index === 3) continue;
    await game.until(
      async () =>
        (await game.tappable(`${chest(index)}/Pick`)) ||
        (await game.visible(`${chest(index)}/Text`)) ||
        !(await game.visible("ChestBonus/BonusGame")),
    );
    if (!(await game.tappable(`${chest(index)}/Pick`))) break;
    await game.tap(`${chest(index)}/Pick`);
    await game.untilVisible(`${chest(index)}/Text`);
  }
  await game.untilHidden("ChestBonus/BonusGame", { within: 8 });
  await game.rest();
  await game.checkBalance();
});

test("the gamble: init with the bet index, dots 0.15 s apart, a draw that waits for its own answer", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  await spin(game, "gamble won");
  await game.rest();
  const win = Number(await game.text("Win/Value"));
  game.server.fault("GAMBLE", { delay: 2500, times: 2 });
  await game.tap("Gamble");
  assert.equal(
    sentOf(game, "GAMBLE").at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"init","lastWinning":1,"index":0}}',
  );
  await game.step(0.2);
  // Dots in place of a bar: no empty track lies under them.
  assert.equal(await game.visible("GambleGame/Table/Cards/Loading/Bar"), false);
  assert.equal(await game.visible("GambleGame/Table/Cards/Loading/Dot1"), true);
  assert.equal(await game.visible("GambleGame/Table/Cards/Loading/Dot2"), false);
  near(await timeToHide(game, "GambleGame/Table/Cards/Loading"), 5 * 0.15 + 0.2 - 0.2, 0.1);
  await game.screenshot(t.shot("qozu-gamble-cards.png"));

  await game.tap(`${card(2)}/Pick`);
  assert.equal(
    sentOf(game, "GAMBLE").at(-1),
    '{"type":"GAMBLE","payload":{"betIndex":0,"Event":"draw","lastWinning":1,"index":0}}',
  );
  // The init's answer comes first and is not taken for the draw's.
  await game.step(2);
  assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
  assert.notEqual((await game.node(`${card(2)}/Card`)).rotation, 0);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.equal(await game.text("GambleGame/Table/Outcome"), `You Win\n${win * 2}`);
  await game.step(1);
  await game.screenshot(t.shot("qozu-gamble-won.png"));

  // Doubling again clears the outcome and asks no init; the slot still shows the spin's win.
  await game.tap("GambleGame/Table/GambleEnd/Double");
  assert.equal(await game.text("GambleGame/Table/Outcome"), "0");
  assert.equal(Number(await game.text("Win/Value")), win);
  await game.untilHidden("GambleGame/Table/Cards/Loading");
  await game.tap(`${card(0)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd");
  assert.equal(sentOf(game, "GAMBLE").filter((text) => text.includes('"init"')).length, 1);
  const drawBalance = game.server.balance;
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  // The last draw's win and balance show at once, and the collect's answer brings the collected balance.
  assert.equal(Number(await game.text("Win/Value")), win * 4);
  assert.equal(Number(await game.text("Balance/Value")), drawBalance);
  assert.ok(sentOf(game, "GAMBLE").at(-1).includes('"Event":"collect"'));
  await game.until(async () => Number(await game.text("Balance/Value")) > drawBalance, { within: 1 });
  assert.equal(Number(await game.text("Balance/Value")), game.server.balance);
  assert.equal(Number(await game.text("Win/Value")), win * 4);
  await game.play("loss");
  await game.checkBalance();
});

test("a lost draw reads You Lose and resets 3 s after the reveal asking nothing; ExitUser only closes", async (t) => {
  const game = await start(t);
  await spin(game, "gamble lost");
  await game.rest();
  await game.tap("Gamble");
  await game.untilHidden("GambleGame/Table/Cards/Loading");
  await game.tap(`${card(1)}/Pick`);
  await game.until(async () => (await game.text("GambleGame/Table/Outcome")) === "You Lose\n0");
  await game.screenshot(t.shot("qozu-gamble-lost.png"));
  near(await timeToHide(game, "GambleGame"), 3, 0.1);
  assert.equal(sentOf(game, "GAMBLE").length, 2);
  assert.equal(await game.text("Win/Value"), "0");
  assert.equal(await game.text("Balance/Value"), String(game.server.balance));
  await game.play("loss");
  await game.checkBalance();

  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.ok(game.log.some(({ text }) => text === "Dispose my Socket"));
  assert.ok(await game.isInGame());
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("music, sound and button clicks follow their own sliders, and a low slider silences its group", async (t) => {
  await checkLevelSliders(await start(t), { levels: [0.5, 1], liftsMute: true });
});

test("a spin that the balance refuses asks nothing and gives the spin button back at once", async (t) => {
  const game = await start(t, 0.5);
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  const asked = game.server.requests.length;
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.tappable("Spin"), true);
  assert.equal(game.server.requests.length, asked);
});

test("a spin that the balance refuses still clears the last round's win and lines before it asks nothing", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => (answer.payload.wins = [{ line: 4, positions: [0, 1, 2] }]),
    times: 1,
  });
  await spin(game, "one line");
  await game.rest();
  assert.notEqual(await game.text("Win/Value"), "0.000");
  assert.equal(await game.visible("Lines/Line5"), true);
  game.server.push("balance:sync", JSON.stringify({ balance: 0.5 }));
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  const asked = game.server.requests.length;
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  assert.equal(await game.text("Win/Value"), "0.000");
  assert.equal(await game.visible("Lines/Line5"), false);
  assert.equal(await game.tappable("Gamble"), false);
  assert.equal(game.server.requests.length, asked);
});

test("a reported size is logged as it applies and turns the reef a second later, over half a second, logging the scaler's match", async (t) => {
  const game = await start(t);
  const rotation = async () => Math.abs((await game.node("OC/Stage")).rotation);
  const matches = () => game.log.filter(({ text }) => text.startsWith("matchWidthOrHeight set to: ")).length;
  const before = matches();
  const sizes = () => game.log.filter(({ text }) => text.startsWith("Received Dimensions")).map(({ text }) => text);
  const sizesBefore = sizes().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.9);
  assert.equal(sizes().length, sizesBefore, "the size logged before its wait");
  assert.equal(await rotation(), 0);
  await game.step(0.35);
  const turning = await rotation();
  assert.ok(turning > 5 && turning < 85, `at ${turning} degrees`);
  await game.step(0.3);
  near(await rotation(), 90, 0.5);
  assert.equal(matches(), before + 1);
  assert.deepEqual(sizes().slice(sizesBefore), ["Received Dimensions - Width: 1080, Height: 1920"]);
});

test("the way out logs the socket's closing, the wait and the close", async (t) => {
  await checkExitLog(await start(t), { logged: ["Closing Socket", "Waiting for socket to close", "Socket Closed"] });
});

test("the chests and the gamble each have a way out of their own, which asks first", async (t) => {
  await checkBonusAndGambleExits(() => start(t), { outcome: "chests, then nothing", screen: "ChestBonus/BonusGame" });
});

test("the link logs its hand-off, each message as it came and as read, the first init once more, and its notices", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkAnswerLog(game, { came: "Received some_event with data: {0}" });
  await checkLinkLog(game, {
    told: [handOffLine, ...echoedInitLines, "{init}", "[SOCKET] Background timeout — closing connection"],
    away: awayByHost(game),
  });
});

test("the offered gamble, pulsing at its largest, stands clear of the line buttons and turbo in every wide window", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.rest();
  assert.equal(await game.tappable("Gamble"), true);
  const apart = (a, b) =>
    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  for (const [width, height] of [LANDSCAPE, ...Object.values(ODD_WINDOWS)].filter(([w, h]) => w >= h)) {
    await game.resize(width, height);
    await game.step(1.6);
    // The pulse grows the button and back within 2 s.
    let largest = { width: 0 };
    for (let sample = 0; sample < 40; sample++, await game.step(0.05)) {
      const { box } = await game.node("Gamble");
      if (box.width > largest.width) largest = box;
    }
    const shape = `${width}x${height}`;
    const inside = largest.x >= 0 && largest.y >= 0;
    assert.ok(inside && largest.x + largest.width <= width && largest.y + largest.height <= height, shape);
    for (const other of [...lines.map((_, line) => `LineButton${line + 1}`), "Turbo", "AutoSpin", "MenuOpen"])
      assert.ok(apart(largest, (await game.node(other)).box), `${shape}: ${other}`);
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
});

test("the squid and the crab stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QOZU"), { selector: "Scenery" });
});

describe("the chests' ends, auto spin and the pushed balance, at their edges", () => {
  test("a first chest of Game Over adds nothing: the total reads 0.000 with its sad sound, and the round takes the answer's win", async (t) => {
    const game = await start(t);
    await spin(game, "chests, then nothing");
    await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
    game.server.fault("BONUS", {
      edit: (answer) => {
        answer.payload = { payout: 0, winAmount: 0.75 };
        answer.player.balance = 999.75;
      },
      times: 1,
    });
    await game.tap(`${chest(1)}/Pick`);
    await game.until(async () => (await game.text(`${chest(1)}/Text`)) === "Game Over", { within: 5 });
    const before = game.sounds.length;
    await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 2 });
    await game.step(0.4);
    assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "0.000");
    const clips = game.sounds.slice(before).map(({ clip }) => clip);
    assert.ok(clips.includes("lose") && !clips.includes("fanfare"), clips.join());
    // A chest tapped while the total shows is refused: nothing is asked.
    const asked = sentOf(game, "BONUS").length;
    if (await game.tappable(`${chest(3)}/Pick`)) await game.tap(`${chest(3)}/Pick`);
    await game.step(0.2);
    assert.equal(sentOf(game, "BONUS").length, asked);
    await game.untilHidden("ChestBonus/BonusGame", { within: 3 });
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.750");
    assert.equal(await game.text("Balance/Value"), "999.750");
  });

  test("auto spin offers no gamble, waits 1.2 s after a win and 0.2 s after a loss", async (t) => {
    const game = await start(t);
    const spins = () => sentOf(game, "SPIN").length;
    for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
    await game.tap("AutoSpin");
    await game.until(() => spins() === 1, { within: 3 });
    const afterWin = await game.timeUntil(() => spins() === 2, { within: 20 });
    assert.equal(await game.tappable("Gamble"), false);
    const afterLoss = await game.timeUntil(() => spins() === 3, { within: 20 });
    // The win's lines take a frame each; the rest of both rounds is alike.
    near(afterWin - afterLoss, 1.2 - 0.2, 0.1);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("a balance too low for auto spin's next round stops it, asks nothing, and gives the buttons back at once", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
    // Once the stake's count has ended: until then it writes over a pushed balance.
    await game.step(0.9);
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup", { within: 10, every: 0 });
    assert.equal(await game.text("Balance/Value"), "0.500");
    await game.tap("LowBalancePopup/Ok");
    // The round's own popup after the sync's: the next round finds the balance short.
    await game.untilVisible("LowBalancePopup", { within: 10, every: 0 });
    const refused = game.time;
    assert.equal(sentOf(game, "SPIN").length, 1);
    // Auto spin's stop finds no round spinning: it frees the buttons and ends the refused round's wait.
    await game.until(async () => (await game.node("BetPlus")).interactable, { every: 0, within: 3 });
    near(game.time - refused, 0, 0.05);
    assert.equal(await game.visible("AutoSpinStop"), false);
    await game.step(3);
    assert.equal(sentOf(game, "SPIN").length, 1);
  });

  test("the low balance and the link's popups open over the open paytable and put nothing away", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.ok(await game.visible("PaytablePopup"), "the low balance opens over the paytable");
    await game.tap("LowBalancePopup/Ok");
    assert.ok(await game.visible("PaytablePopup"));
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.ok(await game.visible("PaytablePopup"), "the reconnection popup opens over the paytable");
    await game.untilVisible("DisconnectPopup", { within: 6 });
    assert.ok(await game.visible("PaytablePopup"), "the disconnection popup opens over the paytable");
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });

  test("the paytable always opens on its first page, wherever it was left", async (t) => {
    const game = await start(t);
    const page = async () => {
      for (let index = 0; index < 3; index++) if (await game.visible(`PaytablePopup/Pages/Page${index}`)) return index;
      return -1;
    };
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    await game.tap("PaytablePopup/Previous");
    assert.equal(await page(), 2);
    await game.tapThrough("PaytablePopup/Close", "MenuClose", "MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await page(), 0);
  });

  test("a popup closed under the disconnection popup leaves its backdrop", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 15 });
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    await game.tap("LowBalancePopup/Ok");
    assert.equal(await game.visible("LowBalancePopup"), false);
    assert.ok(await game.visible("Backdrop"));
    assert.ok(await game.visible("DisconnectPopup"));
  });
});

test("a link given up clicks as the reconnection popup opens and as the disconnection popup opens, and no more", async (t) => {
  await checkLostLinkClicksTwice(await start(t), t);
});

test("the chests open 0.5 s after the bonus symbols light, and take no tap once the total panel pops in over 0.3 s", async (t) => {
  const game = await start(t);
  await spin(game, "chests, then nothing");
  await game.until(async () => (await litCells(game)).length > 0, { within: 10, every: 1 / 60 });
  near(await game.timeUntil(() => game.visible("ChestBonus/BonusGame"), { within: 5, every: 1 / 60 }), 0.5, 0.03);
  game.server.fault("BONUS", { edit: (answer) => (answer.payload = { payout: 0, winAmount: 0 }), times: 1 });
  await game.tap(`${chest(1)}/Pick`);
  await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 5, every: 1 / 60 });
  const scale = async () => (await game.node("ChestBonus/BonusGame/TotalWin/Box")).scale.x;
  assert.ok((await scale()) < 0.05);
  await game.step(0.15);
  assert.ok((await scale()) > 0.5 && (await scale()) < 1);
  await game.step(0.2);
  assert.equal(await scale(), 1);
  const sent = sentOf(game, "BONUS").length;
  assert.equal(await game.tappable(`${chest(3)}/Pick`), false);
  await game.step(1);
  assert.equal(sentOf(game, "BONUS").length, sent);
  await game.rest();
  await game.checkBalance();
});

describe("what a win, the chests and the bets show along the way", () => {
  test("a later init with fewer symbols leaves the pays of those it no longer names as they were", async (t) => {
    const game = await start(t);
    const pays = async () => {
      await game.tapThrough("MenuOpen", "Menu/Paytable");
      await game.untilVisible("PaytablePopup");
      const texts = [await game.text("Pays3/Text"), await game.text("Pays5/Text")];
      await game.tapThrough("PaytablePopup/Close", "MenuClose");
      return texts;
    };
    const [, galleon] = await pays();
    assert.notEqual(galleon, "");
    await pushInitAgain(game, (init) => {
      init.uiData.paylines.symbols = init.uiData.paylines.symbols.slice(0, 5);
      init.uiData.paylines.symbols[3].multiplier = [200, 60, 20];
    });
    assert.deepEqual(await pays(), ["5x - 10x\n4x - 3x\n3x - 1x", galleon]);
  });

  test("a big win's lines light in silence, and its win and balance stand before its popup opens", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => {
        Object.assign(answer.payload, { winAmount: 7.5, wins: [{ line: 2, positions: [0, 1, 2] }] });
        answer.player.balance = 1006.5;
      },
      times: 1,
    });
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
    });
    assert.ok(!clips.includes("win"), clips.join());
    assert.equal(await game.text("Win/Value"), "7.500");
    assert.equal(await game.text("Balance/Value"), "1006.500");
  });

  test("a bonus lights its flags alone; its chests read two decimals, and its win is offered with no popup", async (t) => {
    const game = await start(t);
    const matrix = [
      ["6", "0", "1", "2", "3"],
      ["1", "2", "6", "3", "4"],
      ["2", "3", "4", "5", "6"],
    ];
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer, { matrix }) && Object.assign(answer.payload, { winAmount: 0, wins: [] }),
      times: 1,
    });
    await spin(game, "chests, then nothing");
    await game.until(async () => (await litCells(game)).length > 0, { within: 10, every: 1 / 60 });
    assert.deepEqual((await litCells(game)).sort(), ["0,0", "1,2", "2,4"]);
    await game.untilVisible("ChestBonus/BonusGame", { within: 2 });
    editPick(game, { payout: 2, winAmount: 1.234 });
    await game.tap(`${chest(0)}/Pick`);
    await game.untilVisible(`${chest(0)}/Text`);
    assert.equal(await game.text(`${chest(0)}/Text`), "1.23");
    // The last answer's win is the round's, however large: no win popup follows the chests.
    editPick(game, { payout: 0, winAmount: 40 });
    await game.until(() => game.tappable(`${chest(1)}/Pick`));
    await game.tap(`${chest(1)}/Pick`);
    await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 5 });
    await game.step(0.4);
    assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "1.234");
    await game.untilHidden("ChestBonus/BonusGame", { within: 3 });
    await game.step(0.2);
    assert.equal(await game.visible("WinPopup"), false);
    assert.equal(await game.text("Win/Value"), "40.000");
    assert.equal(await game.tappable("Gamble"), true);
  });

  test("the wild's and the flag's descriptions are found by name in any letter case", async (t) => {
    const game = await launch(t, "SL_QOZU", {
      before: (stand) =>
        stand.fault("game:init", {
          edit: (init) => {
            const { symbols } = init.uiData.paylines;
            Object.assign(symbols[7], { name: "wild", description: "The whale stands in." });
            Object.assign(symbols[6], { name: "Bonus", description: "Flags open the chests." });
          },
        }),
    });
    await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
    assert.equal(await game.text("AboutWILD/Text"), "The whale stands in.");
    assert.equal(await game.text("AboutBONUS/Text"), "Flags open the chests.");
  });

  test("bet minus on the first bet takes the last with its pays, whatever the balance, and bet plus goes round", async (t) => {
    const game = await start(t, 5);
    await game.tap("BetMinus");
    assert.equal(await game.text("LineBet/Value"), "1");
    assert.equal(await game.text("TotalBet/Value"), "20");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.text("Pays3/Text"), "5x - 100x\n4x - 30x\n3x - 10x");
    await game.tapThrough("PaytablePopup/Close", "MenuClose", "BetPlus");
    assert.equal(await game.text("LineBet/Value"), "0.05");
  });
});

test("a pay of nothing has no row in its card, at every bet and after a later init, and the card's other rows follow the bet", async (t) => {
  const game = await launch(t, "SL_QOZU", {
    before: (stand) => {
      stand.balance = 1000;
      stand.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[3].multiplier = [0, 20, 10]) });
    },
  });
  const card = async () => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    const text = await game.text("Pays3/Text");
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    return text;
  };
  const bet = async () => Number(await game.text("LineBet/Value"));
  const rows = (lineBet) => `\n4x - ${20 * lineBet}x\n3x - ${10 * lineBet}x`;
  assert.equal(await card(), rows(await bet()));
  await game.tap("BetPlus");
  assert.equal(await card(), rows(await bet()));
  // A later init that takes away a pay leaves no figure of it behind.
  await pushInitAgain(game, (init) => (init.uiData.paylines.symbols[0].multiplier[0] = 0));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.ok((await game.text("Pays0/Text")).startsWith("\n4x - "), await game.text("Pays0/Text"));
});

describe("the host's focus, a skipped win and the line buttons", () => {
  test("the host's focus message is logged as it reads, and silences the reef until focus comes back", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    const volumes = async () => (await game.playing()).map(({ volume }) => volume);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(0.1);
    assert.deepEqual(await volumes(), [0]);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.1);
    assert.deepEqual(await volumes(), [0.5]);
    assert.deepEqual(
      game.log.slice(from).map(({ text }) => text),
      ["OnFocusChanged: 0 (focused: False)", "OnFocusChanged: 1 (focused: True)"],
    );
  });

  test("a skipped win popup is logged and the round ends at once, offering its gamble", async (t) => {
    const game = await start(t);
    await openWinPopup(game, 6);
    await game.step(1);
    const from = game.log.length;
    await game.tap("WinPopup/Skip");
    assert.equal(await game.visible("WinPopup"), false);
    assert.ok(game.log.slice(from).some(({ text }) => text === "Skip win called"));
    await game.step(0.1);
    assert.equal(await game.tappable("Gamble"), true);
  });

  test("a line button shows its line beside the round's winning lines, and leaving it shows those alone", async (t) => {
    const game = await start(t);
    const shown = async () => {
      const out = [];
      for (let line = 1; line <= 20; line++) if (await game.visible(`Reels/Lines/Line${line}`)) out.push(line);
      return out;
    };
    await game.hover("LineButton3");
    assert.deepEqual(await shown(), [3]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), []);
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.wins = [{ line: 4, positions: [0, 1, 2] }]),
      times: 1,
    });
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual(await shown(), [5]);
    await game.hover("LineButton2");
    assert.deepEqual(await shown(), [2, 5]);
    await game.hover("Spin");
    assert.deepEqual(await shown(), [5]);
  });
});

test("the cards not picked show the first spare, then the second; a collected gamble leaves its figures plain", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  const win = Number(await game.text("Win/Value"));
  assert.match(await game.text("Win/Value"), /^\d+\.\d{3}$/);
  await game.tap("Gamble");
  await game.untilHidden("GambleGame/Table/Cards/Loading");
  await game.tap(`${card(0)}/Pick`);
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  await game.step(1);
  const faces = await Promise.all([1, 2, 3].map(async (index) => (await game.node(`${card(index)}/Card`)).sprite));
  assert.notEqual(faces[0], faces[1]);
  assert.equal(faces[1], faces[2]);
  await game.tap("GambleGame/Table/GambleEnd/Collect");
  await game.step(0.5);
  assert.deepEqual(
    [await game.text("Win/Value"), await game.text("Balance/Value")],
    [String(win * 2), String(game.server.balance)],
  );
  await game.play("loss");
  await game.checkBalance();
});

test("a chest's prize shows 0.7 s after its opening has played out", async (t) => {
  const game = await start(t);
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  editPick(game, { payout: 2, winAmount: 1 });
  await game.tap(`${chest(1)}/Pick`);
  const opened = () => game.node(`${chest(1)}/Opened`);
  await game.untilVisible(`${chest(1)}/Opened`, { within: 2, every: 1 / 60 });
  // The opening has played out once its last frame holds for longer than a step of it.
  let last = (await opened()).frame;
  let since = game.time;
  while (game.time - since < 0.15) {
    await game.frames(1);
    const { frame } = await opened();
    if (frame !== last) [last, since] = [frame, game.time];
  }
  const played = since;
  assert.equal(await game.visible(`${chest(1)}/Text`), false);
  await game.untilVisible(`${chest(1)}/Text`, { within: 2, every: 1 / 60 });
  near(game.time - played, 0.7, 0.06);
  await game.rest();
});

test("the server's notices are logged word for word; another device opens its popup, an expired session loses the link", async (t) => {
  await checkNoticesAndExpiredSession(await start(t));
});

test("the paytable's arrows turn its pages without a click, while its opening and closing click", async (t) => {
  const game = await start(t);
  const heard = (selector) => clipsOf(game, () => game.tap(selector), { frames: 2 });
  await game.tapThrough("MenuOpen");
  await game.step(0.6);
  assert.deepEqual(await heard("Menu/Paytable"), ["click"]);
  await game.untilVisible("PaytablePopup");
  for (const arrow of ["Next", "Next", "Next", "Previous"])
    assert.deepEqual(await heard(`PaytablePopup/${arrow}`), [], arrow);
  assert.deepEqual(await heard("PaytablePopup/Close"), ["click"]);
});

describe("the gamble's buttons", () => {
  test("the offer, collect and double each click before they act", async (t) => {
    const game = await start(t);
    const clicks = async (act) => (await clipsOf(game, act)).filter((clip) => clip === "click").length;
    await spin(game, "gamble won");
    await game.rest();
    assert.equal(await clicks(() => game.tap("Gamble")), 1, "the offer");
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 3 });
    await game.tap(`${card(1)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    assert.equal(await clicks(() => game.tap("GambleGame/Table/GambleEnd/Double")), 1, "double");
    await game.untilHidden("GambleGame/Table/Cards/Loading", { within: 3 });
    await game.tap(`${card(0)}/Pick`);
    await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
    assert.equal(await clicks(() => game.tap("GambleGame/Table/GambleEnd/Collect")), 1, "collect");
    await game.until(async () => Number(await game.text("Balance/Value")) === game.server.balance, { within: 1 });
    await game.rest();
    await game.checkBalance();
  });
});

describe("the first picture", () => {
  test("the reels open on the fixed picture, every cell moving, until the first spin", async (t) => {
    const game = await start(t);
    await game.step(0.5);
    const opening = [
      [0, 0, 7, 0, 0],
      [2, 7, 7, 7, 2],
      [1, 1, 7, 1, 1],
    ].flat();
    const cells = async (read) => {
      const seen = [];
      for (let row = 0; row < 3; row++)
        for (let reel = 0; reel < 5; reel++) seen.push(read(await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)));
      return seen;
    };
    const shown = await cells(({ sprite }) => sprite);
    for (let index = 0; index < opening.length; index++)
      assert.equal(shown[index], shown[opening.indexOf(opening[index])], `cell ${index}`);
    assert.equal(new Set(shown).size, 4, shown.join());
    /** Which cells show another frame a moment later. */
    const turning = async () => {
      const before = await cells(({ frame }) => frame);
      await game.step(0.1);
      const after = await cells(({ frame }) => frame);
      return before.map((frame, index) => frame !== after[index]);
    };
    assert.ok((await turning()).every(Boolean), "every cell moves");
    await game.play("loss");
    assert.ok(!(await turning()).some(Boolean), "and none after a lost spin");
  });
});

describe("a chest's payout at its edge", () => {
  test("a payout of 1 pays its amount, one of 0.99 says Game Over and adds nothing, and the round takes its win", async (t) => {
    const game = await start(t);
    await spin(game, "chests, then nothing");
    await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
    for (const [index, payload, text] of [
      [0, { payout: 1, winAmount: 2 }, "2.00"],
      [1, { payout: 0.99, winAmount: 3 }, "Game Over"],
    ]) {
      await game.until(() => game.tappable(`${chest(index)}/Pick`), { within: 3 });
      editPick(game, payload);
      await game.tap(`${chest(index)}/Pick`);
      await game.untilVisible(`${chest(index)}/Text`, { within: 5 });
      assert.equal(await game.text(`${chest(index)}/Text`), text);
    }
    await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 3 });
    assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Amount"), "2.000");
    await game.untilHidden("ChestBonus/BonusGame", { within: 8 });
    await game.rest();
    assert.equal(await game.text("Win/Value"), "3.000");
  });
});

test("details: a chest's button goes as it starts to open, once its answer is in", async (t) => {
  const game = await start(t);
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  const looks = async () => [await game.visible(`${chest(0)}/Pick`), await game.visible(`${chest(0)}/Opened`)];
  editPick(game, { payout: 5, winAmount: 2.5 }, { delay: 600 });
  await game.tap(`${chest(0)}/Pick`);
  await game.step(0.3);
  assert.deepEqual(await looks(), [true, false], "while the answer is out");
  await game.untilHidden("ChestBonus/BonusGame/Yard/Cover");
  await game.frames(2);
  assert.deepEqual(await looks(), [false, true]);
});

test("an init that comes on the answers' event writes the pays and enters nothing again", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 555 } });
  init.uiData.paylines.symbols[3].multiplier = [200, 60, 20];
  game.server.push("result", JSON.stringify(init));
  await game.step(0.3);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.deepEqual(
    [await game.text("Pays3/Text"), game.entered.length, await game.text("Balance/Value")],
    ["5x - 10x\n4x - 3x\n3x - 1x", 1, "1000.000"],
  );
});

test("a result that comes on the init's event ends the round that waits for it", async (t) => {
  const game = await start(t);
  let answer;
  game.server.fault("SPIN", { edit: (sent) => (answer = structuredClone(sent)), times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.until(() => game.server.requests.length >= 2, { within: 5 });
  await game.step(0.5);
  assert.equal(await game.tappable("Spin"), false);
  answer.player.balance = 123.5;
  game.server.push("game:init", JSON.stringify(answer));
  await game.until(() => game.tappable("Spin"), { within: 15 });
  assert.deepEqual([await game.text("Balance/Value"), game.entered.length], ["123.500", 1]);
});

test("a balance pushed before the first init shows at once", async (t) => {
  const game = await launch(t, "SL_QOZU", {
    ready: false,
    before: (stand) => stand.fault("game:init", { silence: true, times: 1 }),
  });
  await game.step(1);
  game.server.push("balance:sync", JSON.stringify({ balance: 77.5 }));
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "77.500");
});

test("the next chest bonus opens with every chest shut again: no prize, no open lid, each one tappable", async (t) => {
  const game = await start(t);
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  editPick(game, { payout: 2, winAmount: 1 });
  await game.tap(`${chest(1)}/Pick`);
  await game.untilVisible(`${chest(1)}/Text`);
  editPick(game, { payout: 0, winAmount: 1 });
  await game.until(() => game.tappable(`${chest(5)}/Pick`));
  await game.tap(`${chest(5)}/Pick`);
  await game.until(async () => (await game.text(`${chest(5)}/Text`)) === "Game Over");
  await game.untilHidden("ChestBonus/BonusGame", { within: 10 });
  await game.rest();

  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  await game.until(() => game.tappable(`${chest(0)}/Pick`));
  for (let index = 0; index < 6; index++)
    assert.deepEqual(
      [
        await game.visible(`${chest(index)}/Text`),
        await game.visible(`${chest(index)}/Opened`),
        await game.tappable(`${chest(index)}/Pick`),
      ],
      [false, false, true],
      `chest ${index}`,
    );
});

test("details: a picked card rocks about its face by at most 15 degrees until the draw's answer, and stands straight again before it turns", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.rest();
  await game.tap("Gamble");
  await game.untilHidden("GambleGame/Table/Cards/Loading");
  game.server.fault("GAMBLE", { delay: 1500, times: 1 });
  await game.tap(`${card(1)}/Pick`);
  const turns = [];
  for (let frame = 0; frame < 60; frame++, await game.frames(1))
    turns.push((await game.node(`${card(1)}/Card`)).rotation);
  assert.ok(Math.max(...turns.map(Math.abs)) <= 15, `${turns}`);
  assert.ok(new Set(turns).size > 10, `${turns}`);
  const outcome = () => game.text("GambleGame/Table/Outcome");
  await game.until(async () => (await game.node(`${card(1)}/Card`)).rotation === 0, { every: 0, within: 5 });
  assert.equal(await outcome(), "0", "straight before the reveal");
  await game.untilVisible("GambleGame/Table/GambleEnd", { within: 5 });
  assert.equal((await game.node(`${card(1)}/Card`)).rotation, 0);
});

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t), { win: { wins: [{ line: 1, positions: [0, 1, 2] }] } });
});

test("after a later init with another balance, the stake counts down from the balance shown, not from the init's", async (t) => {
  await debitAfterLaterInit(await start(t), { from: "shown" });
});
