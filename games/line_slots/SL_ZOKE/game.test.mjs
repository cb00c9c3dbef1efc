import {
  awayByHost,
  checkLinkLog,
  checkNoticesLog,
  checkSilentServer,
  clipsOf,
  isPlaying,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToShow,
  wayOutLines,
  nearEdges,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { apart, checkEdgeScenery, inside } from "../../../kit/widgets/testing.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { describe } from "node:test";
import { musicSwitchedOnAway } from "../../../kit/line_slot/scenarios.mjs";

const start = (t, balance = 100) => launch(t, "SL_ZOKE", { before: (server) => (server.balance = balance) });
const sent = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const shape = (game, edit, times = 1) => game.server.fault("SPIN", { edit, times });
const reelY = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y;

test("a spin sends its bet index as a number 0.5 s after the reels wind up; they stop 0.4 s apart; no win shows 0.00", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("Balance/Value"), "100");
  const rest = await reelY(game, 5);
  await spin(game, "loss");
  const asked = await game.timeUntil(() => game.server.requests.length === 1, { within: 3 });
  assert.ok(asked > 0.5 && asked < 1.0, `asked after ${asked} s`);
  const [request] = sent(game);
  assert.match(request, /^\{"type":"SPIN","payload":\{"betIndex":0(\.0)?,"Event":"","index":\[\],"option":0\}\}$/);
  // The result waits a second before the first reel lands, then the others follow 0.4 s apart.
  const landing = async (reel) => Math.abs((await reelY(game, reel)) - rest) < 300;
  near(await game.timeUntil(() => landing(0), { within: 3 }), 1.0, 0.1);
  near(await game.timeUntil(() => landing(1)), 0.4, 0.05);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.00");
  assert.equal(await game.balanceText(), "99.9");
  await game.checkBalance();
});

test("the reels' sound runs until the last reel has landed", async (t) => {
  const game = await start(t);
  const rest = await reelY(game, 5);
  const landed = async (reel) => Math.abs((await reelY(game, reel)) - rest) < 1;
  await spin(game, "loss");
  await game.until(() => isPlaying(game, "spin-loop"), { within: 2 });
  await game.until(() => landed(0), { within: 5, every: 1 / 60 });
  assert.ok(await isPlaying(game, "spin-loop"), "it runs on after the first reel lands");
  await game.until(() => landed(4), { within: 5, every: 1 / 60 });
  assert.ok(await isPlaying(game, "spin-loop"), "and until the last one lands");
  await game.rest();
  assert.equal(await isPlaying(game, "spin-loop"), false);
});

test("two ways on a manual spin: one pass without payouts, then each way alone with its payout on its last cell", async (t) => {
  const game = await start(t);
  await spin(game, "two ways");
  const labels = async () => (await game.texts("WinOverlay/Label")).filter(Boolean);
  await game.untilVisible("WinOverlay", { within: 10 });
  assert.deepEqual(await labels(), []);
  await game.rest();
  await game.untilVisible("WinOverlay/Label", { within: 10 });
  const shown = await labels();
  assert.equal(shown.length, 1);
  await game.until(async () => (await labels()).length === 0, { within: 10 });
  await game.untilVisible("WinOverlay/Label", { within: 5 });
  assert.notDeepEqual(await labels(), shown, "the other way shows its own payout");
});

test("a wild multiplier shows its label on its cell until the next spin", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.features.freeSpin.wildMultiplier = [{ multiplier: 3, position: [2, 4] }];
  });
  await game.play("loss");
  assert.equal(await game.text("Window/Reel4/Cell2/Multiplier"), "3x");
  assert.equal(await game.visible("Window/Reel4/Cell2/Multiplier"), true);
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2, { within: 3 });
  assert.equal(await game.visible("Window/Reel4/Cell2/Multiplier"), false);
  await game.rest();
});

test("a wild multiplier placed off the board, or without its reel, is passed over; the others show", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.features.freeSpin.wildMultiplier = [
      { multiplier: 5, position: [4, 1] },
      { multiplier: 2, position: [0, 6] },
      { multiplier: 7, position: [1] },
      { multiplier: 3, position: [3, 5] },
    ];
  });
  await game.play("loss");
  assert.equal(await game.text("Window/Reel5/Cell3/Multiplier"), "3x");
  const shown = [];
  for (let reel = 0; reel < 6; reel++)
    for (let row = 0; row < 4; row++)
      if (await game.visible(`Window/Reel${reel}/Cell${row}/Multiplier`)) shown.push(`${row},${reel}`);
  assert.deepEqual(shown, ["3,5"]);
  await game.rest();
});

test("golden buffalo: the stampede for 2.4 s, the award, then the series 2 s later to its end", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("Stampede", { within: 20 });
  near(await timeToShow(game, "FreeSpinPopup"), 2.4, 0.15);
  const owed = game.server.session.state.freeSpins;
  assert.equal(await game.text("FreeSpinPopup/Free_Text"), `${owed} Free spins awarded.`);
  const before = sent(game).length;
  await game.until(() => sent(game).length === before + 1, { within: 5 });
  await game.until(() => game.server.session.state.freeSpins === 0, { within: 300 });
  await game.rest({ within: 60 });
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.checkBalance();
});

test("pongs missed open the reconnection popup at the third and the disconnection popup at the fifth", async (t) => {
  const game = await start(t);
  await checkSilentServer(game);
});

test("the link warns of each missed pong and of a drop in its own words, and gives up at the fifth with an error", async (t) => {
  const game = await start(t);
  const told = () =>
    game.log.filter(({ text }) => /Pong|Unable|Disconnected/.test(text)).map(({ level, text }) => `${level} ${text}`);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  assert.deepEqual(told(), [
    ...[1, 2, 3, 4, 5].map((count) => `warning Pong missed #${count}/5`),
    "error Unable to connect to server — 5 consecutive pongs missed.",
  ]);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  await game.enter();
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(told().at(-1), "warning Disconnected from server.");
});

test("a disconnect or an expired session opens the disconnection popup; ExitUser changes nothing", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(2);
  assert.ok(await game.isInGame());
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.play("loss");

  game.server.socketError("Session expired");
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  await game.enter();
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  await game.enter();
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup", { within: 5 });
});

test("the host's focus message: 60 s without it closes the link", async (t) => {
  const game = await start(t);
  await game.member("SocketIOManager", "OnFocusChanged", "0");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.ok(game.log.some(({ text }) => text === "⚠️ Backgrounded for 60s — force-closing socket."));
  await game.tap("DisconnectPopup/Ok");
  await game.step(0.4);
  assert.ok(await game.isInGame());
  await game.untilLeft();
});

test("the host's focus message: a second word of lost focus while away starts the minute over", async (t) => {
  const game = await start(t);
  await game.member("SocketIOManager", "OnFocusChanged", "0");
  await game.step(40);
  await game.member("SocketIOManager", "OnFocusChanged", "0");
  await game.step(21);
  assert.equal(await game.visible("DisconnectPopup"), false, "61 s after the first word, 21 s after the second");
  await game.step(40);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("the win banner: below one bet only the win sound; from ten bets the big tier with its coins, gone before the next spin", async (t) => {
  const game = await start(t);
  const won = (amount) =>
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, winningCombinations: [] }));
  won(0.05);
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 1);
  let banner = false;
  const watch = async () => (banner ||= (await game.node("WinBanner/Win_Text")).scale.x > 0);
  await game.until(async () => (await watch()) || game.player.isAtRest(game), { within: 10, every: 1 / 60 });
  // A banner would start as the controls come back, and grow from nothing over the frames after: the watch goes on.
  for (const end = game.time + 1; game.time < end; await game.step(1 / 60)) await watch();
  assert.equal(banner, false);
  assert.equal(await game.text("Win/Value"), "0.05");

  won(1.5);
  await spin(game, "loss");
  await game.untilVisible("WinBanner/tier-big", { within: 10 });
  await game.step(0.5);
  assert.ok((await game.nodes("WinBanner/Coins/Coin")).length > 0, "coins fly");
  await game.until(async () => (await game.text("WinBanner/Win_Text")) === "1.5", { within: 5 });
  await game.rest({ within: 15 });
  assert.equal(await game.visible("WinBanner/tier-big"), false);
  await game.checkBalance();
});

test("large creatures take their own sizes and shifts for the spin, and the next spin puts them back", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix[0][0] = "10";
    answer.matrix[1][1] = "11";
    answer.matrix[2][2] = "12";
  });
  const symbol = (row, reel) => game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
  const cellY = async (row, reel) => (await game.node(`Window/Reel${reel}/Cell${row}`)).position.y;
  const before = [await cellY(0, 0), await cellY(1, 1)];
  await game.play("loss");
  const sizes = await Promise.all([symbol(0, 0), symbol(1, 1), symbol(2, 2), symbol(3, 3)]);
  // Measured on the screen, against a cell of the usual 242 x 185.
  const unit = sizes[3].box.width / 242;
  const expected = [
    [290, 230],
    [270, 230],
    [320, 320],
    [242, 185],
  ];
  sizes.forEach(({ box }, index) => {
    near(box.width / unit, expected[index][0], 3);
    near(box.height / unit, expected[index][1], 3);
  });
  near((await cellY(0, 0)) - before[0], -15, 0.5);
  near((await cellY(1, 1)) - before[1], 18, 0.5);
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2, { within: 3 });
  near(await cellY(0, 0), before[0], 0.5);
  await game.rest();
});

test("large creatures stand in front of their reel's other cells, the gold buffalo before the buffalo before the bear", async (t) => {
  const game = await start(t);
  const cells = async () =>
    (await game.tree("Window/Reel0"))[0].children.map(({ name }) => name).filter((name) => name.startsWith("Cell"));
  const lit = async () =>
    (await game.tree("WinOverlay"))[0].children.map(({ name }) => name).filter((name) => /^Lit[01]_0$/.test(name));
  const before = await cells();
  shape(game, (answer) => {
    [answer.matrix[0][0], answer.matrix[1][0], answer.matrix[2][0], answer.matrix[3][0]] = ["12", "10", "8", "1"];
    answer.payload.winningCombinations = [
      {
        payout: 1,
        positions: [
          [0, 0],
          [1, 0],
          [2, 1],
        ],
      },
    ];
    answer.payload.winAmount = 1;
  });
  await spin(game, "loss");
  await game.untilVisible("WinOverlay/Lit1_0", { within: 10 });
  assert.deepEqual(await cells(), ["Cell3", "Cell2", "Cell1", "Cell0"]);
  // A cell lit later stands in front of one lit before it.
  assert.deepEqual(await lit(), ["Lit0_0", "Lit1_0"]);
  await game.rest();
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2, { within: 3 });
  assert.deepEqual(await cells(), before);
  await game.rest();
});

test("the bet panel shows each bet with three decimals and takes the one tapped", async (t) => {
  const game = await start(t);
  await game.tap("BetButton");
  assert.equal(await game.text("BetPanel/Bet0"), "0.100");
  assert.equal(await game.text("BetPanel/Bet3"), "1.000");
  await game.tap("BetPanel/Bet3");
  assert.equal(await game.visible("BetPanel"), false);
  assert.equal(await game.text("TotalBet/Value"), "1");
  await game.play("loss");
  assert.match(sent(game)[0], /"betIndex":3(\.0)?,/);
  await game.checkBalance();
});

test("a later init with other bets offers them on the bet panel, and the bar takes the one tapped", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => (init.gameData.bets = [0.3, 0.6, 1.5]));
  await game.tap("BetButton");
  assert.deepEqual(await game.texts("BetPanel"), ["CHOOSE YOUR BET", "0.300", "0.600", "1.500"]);
  await game.tap("BetPanel/Bet1");
  assert.equal(await game.text("TotalBet/Value"), "0.6");
  await game.play("loss");
  assert.match(sent(game)[0], /"betIndex":1(\.0)?,/);
});

test("a bet finer than a thousandth shows whole on the bet panel and on the bar, as the one it stakes", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => (init.gameData.bets = [0.3, 0.0125, 1.5]));
  await game.tap("BetButton");
  assert.deepEqual(await game.texts("BetPanel"), ["CHOOSE YOUR BET", "0.300", "0.0125", "1.500"]);
  assert.deepEqual(await game.overflows(), []);
  await game.tap("BetPanel/Bet1");
  assert.equal(await game.text("TotalBet/Value"), "0.0125");
});

test("golden buffalo during the series: no stampede, the spins added, and the new series plays every spin owed", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  const before = sent(game).length;
  game.server.force("free spins");
  await game.until(() => sent(game).length === before + 1, { within: 5 });
  const owed = () => game.server.session.state.freeSpins;
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  assert.equal(await game.visible("Stampede"), false);
  const left = owed();
  assert.match(await game.text("FreeSpinPopup/Free_Text"), /^\d+ Free spins awarded\.$/);
  assert.ok(Number((await game.text("FreeSpinPopup/Free_Text")).split(" ")[0]) > 0);
  await game.until(() => owed() === 0, { within: 400 });
  await game.rest({ within: 60 });
  assert.equal(sent(game).length, before + 1 + left);
  await game.checkBalance();
});

test("the paytable writes the pays of each count and the free spins of each number of buffalo", async (t) => {
  const game = await start(t);
  const node = (name) => game.node(`PaytablePopup/${name}`);
  assert.equal(
    (await node("SymbolsText0")).markup,
    "<color=yellow>5x - </color> 2x<color=yellow>\n4x - </color> 1x<color=yellow>\n3x - </color> 0.4x",
  );
  assert.equal(
    (await node("SymbolsText6")).markup,
    "<color=yellow>5x - </color> 4x<color=yellow>\n4x - </color> 2x<color=yellow>\n3x - </color> 0.8x<color=yellow>\n2x - </color> 0.2x",
  );
  assert.equal(
    (await node("FreeSpin_Text")).text,
    "Main Game:\n3x 8 FREE SPINS \n4x 10 FREE SPINS \n5x 15 FREE SPINS \n6x 25 FREE SPINS",
  );
  assert.equal(
    (await node("FreeSpin_Text2")).text,
    "Free Game:\n3x 5 FREE SPINS \n4x 6 FREE SPINS \n5x 8 FREE SPINS \n6x 10 FREE SPINS",
  );
});

test("a win, and a balance sent on its own, show only the decimals they have, up to three", async (t) => {
  const game = await start(t);
  for (const [amount, shown, balance] of [
    [0.125, "0.125", "100.125"],
    [12, "12", "112"],
    [2.5, "2.5", "102.5"],
    [2.0004, "2", "102"],
  ]) {
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, winningCombinations: [] }));
    await game.play("loss");
    assert.equal(await game.text("Win/Value"), shown);
    game.server.push("balance:sync", JSON.stringify({ balance: 100 + amount }));
    await game.step(0.1);
    assert.equal(await game.text("Balance/Value"), balance);
  }
});

test("the link logs its namespace, each socket state by its value, and each step of the way out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True", "my state is False"]);
  await checkLinkLog(game, {
    told: ["nameSpace: playground", "⚠️ Backgrounded for 60s — force-closing socket.", ...wayOutLines],
    away: awayByHost(game, "SocketIOManager"),
  });
});

test("the stake counts down in the decimals of what it leaves", async (t) => {
  const game = await start(t);
  await game.tap("Spin");
  const shown = new Set();
  await game.until(
    async () => {
      shown.add(await game.text("Balance/Value"));
      return game.server.requests.length === 1;
    },
    { within: 3 },
  );
  assert.deepEqual([...shown], ["100.0", "99.9"]);
  await game.rest();
});

test("a spin, auto spin or the bet panel puts an open menu away; with the menu closed a spin makes no click", async (t) => {
  const game = await start(t);
  for (const button of ["Spin", "AutoSpin", "BetButton"]) {
    await game.tap("MenuOpen");
    await game.step(0.2);
    await game.tap(button);
    await game.step(0.2);
    assert.equal(await game.visible("Menu/Paytable"), false, `after ${button}`);
    assert.equal(await game.visible("MenuOpen"), true, `after ${button}`);
    if (button === "AutoSpin") await game.tap("AutoSpinStop");
    await game.rest();
  }
  await game.tap("BetPanel/Bet0");
  const clips = await clipsOf(game, () => game.play("loss"));
  assert.equal(clips.includes("click"), false, clips.join(" "));
});

test("the paytable, the settings and the way out put an open menu away as their popup opens", async (t) => {
  const game = await start(t);
  for (const [item, popup, close] of [
    ["Menu/Paytable", "PaytablePopup", "PaytablePopup/Close"],
    ["Menu/Settings", "SettingsPopup", "SettingsPopup/Close"],
    ["GameExit_Button", "QuitPopup", "QuitPopup/No"],
  ]) {
    await game.tap("MenuOpen");
    await game.step(0.2);
    await game.tap(item);
    await game.step(0.2);
    assert.equal(await game.visible(popup), true, item);
    assert.deepEqual([await game.visible("Menu/Paytable"), await game.visible("MenuOpen")], [false, true], item);
    await game.tap(close);
    await game.step(0.4);
    assert.equal(await game.tappable("MenuOpen"), true, `after ${close}`);
  }
});

test("the menu's info slides out 375 up, over the paytable's 125 and the settings' 250; it opens the info and puts the menu away", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.step(0.2);
  const heights = [];
  for (const item of ["Paytable", "Settings", "Info"]) heights.push((await game.node(`Menu/Items/${item}`)).position.y);
  assert.deepEqual(heights, [125, 250, 375]);
  await game.tap("Menu/Info");
  assert.equal(await game.visible("InfoPopup"), true);
  assert.match(await game.text("InfoPopup/Text"), /free spins/);
  await game.step(0.2);
  assert.equal(await game.visible("Menu/Info"), false);
  assert.equal(await game.visible("MenuOpen"), true);
  await game.screenshot(t.shot("zoke-info.png"));
  await game.tap("InfoPopup/Close");
  assert.equal(await game.visible("InfoPopup"), false);
});

test("buffalo during the series award the spins that the server added, on top of those still owed", async (t) => {
  const game = await start(t, 1000);
  const counts = [];
  game.server.fault("SPIN", { edit: (answer) => counts.push(answer.features.freeSpin.freeSpinCount), times: 3 });
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  game.server.force("loss");
  game.server.force("free spins");
  await game.until(() => counts.length === 3, { within: 30 });
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  const [, owed, now] = counts;
  assert.equal(await game.text("FreeSpinPopup/Free_Text"), `${now - (owed - 1)} Free spins awarded.`);
  await game.until(() => game.server.session.state.freeSpins === 0, { within: 400 });
  await game.rest({ within: 60 });
});

test("the win banner holds 2 s on its total and is gone 0.4 s later", async (t) => {
  const game = await start(t);
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1.5, winningCombinations: [] }));
  await spin(game, "loss");
  await game.until(async () => (await game.text("WinBanner/Win_Text")) === "1.5", { within: 15, every: 0 });
  const counted = game.time;
  await game.step(1.95);
  assert.ok((await game.node("WinBanner/Win_Text")).scale.x > 0.9, "it holds");
  await game.until(async () => (await game.node("WinBanner/tier-big")).scale.x === 0, { within: 5, every: 0 });
  near(game.time - counted, 2.4, 0.05);
  await game.rest();
});

test("the host's focus message to the interface silences the game, brings the sound back, and 60 s away closes the link", async (t) => {
  const game = await start(t);
  await game.step(1);
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.ok((await heard()).length > 0, "the music plays");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.5);
  assert.deepEqual(await heard(), []);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.ok((await heard()).length > 0, "the music is back");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(61);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("free spins started early by their button play once; the popup's own start 2 s on is ignored", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpin_Button", { within: 20 });
  const owed = game.server.session.state.freeSpins;
  for (let round = 0; round < owed; round++) game.server.force("loss");
  const before = sent(game).length;
  await game.tap("FreeSpin_Button");
  await game.step(3);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  await game.until(() => game.server.session.state.freeSpins === 0, { within: 300 });
  await game.rest({ within: 60 });
  assert.equal(sent(game).length - before, owed, "one spin for each spin owed");
  await game.checkBalance();
});

test("a pong after the reconnection popup opened closes it on the next pass", async (t) => {
  const game = await start(t);
  game.server.fault("game:ping", { silence: true, times: 3 });
  await game.untilVisible("ReconnectPopup", { within: 12 });
  const closing = await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 6 });
  assert.ok(closing <= 4.1, `closed ${closing} s after it opened`);
  await game.step(6);
  assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
  await game.play("loss");
  await game.checkBalance();
});

test("the music switch silences the music alone, the sound switch the rest", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.ok((await heard()).includes("music"), (await heard()).join(" "));
  await game.tapThrough("SettingsPopup/Music");
  assert.equal((await heard()).includes("music"), false);
  const clicks = await clipsOf(game, () => game.tapThrough("SettingsPopup/Close"));
  assert.ok(clicks.includes("click"), clicks.join(" "));
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Sound");
  assert.ok((await heard()).includes("music"));
  const quiet = await clipsOf(game, () => game.tapThrough("SettingsPopup/Close"));
  assert.equal(quiet.includes("click"), false, quiet.join(" "));
});

test("in a window taller than the canyon the bar stays on the row of the balance, the win, turbo and the menu", async (t) => {
  const game = await start(t);
  const windows = { landscape: [1920, 1080], tablet: [1024, 768], square: [1200, 1000] };
  for (const [kind, size] of Object.entries(windows)) {
    await game.resize(...size);
    await game.step(0.5);
    const { box: bar } = await game.node("Bar");
    const middles = [];
    for (const name of ["Balance", "Win", "Turbo", "MenuOpen"]) {
      const { box } = await game.node(name);
      middles.push(box.y + box.height / 2);
    }
    assert.ok(
      middles.every((middle) => middle > bar.y && middle < bar.y + bar.height),
      `off the bar in the ${kind} window: ${middles} against ${bar.y} to ${bar.y + bar.height}`,
    );
  }
});

test("the horse, the bison and the eagle stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_ZOKE"), { selector: "Scenery" });
});

test("a spin during the win banner hides it at once and fades its sound out over 0.15 s", async (t) => {
  const game = await start(t);
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1.5, winningCombinations: [] }));
  await spin(game, "loss");
  await game.untilVisible("WinBanner/tier-big", { within: 10 });
  await game.step(0.5);
  const level = async () => (await game.playing()).find(({ clip }) => clip === "big-win")?.volume ?? 0;
  assert.equal(await level(), 1);
  await game.tap("Spin");
  assert.equal(await game.visible("WinBanner/tier-big"), false);
  await game.step(0.07);
  const midway = await level();
  assert.ok(midway > 0.05 && midway < 0.9, `halfway through the fade: ${midway}`);
  near(await game.timeUntil(async () => (await level()) === 0, { every: 0 }), 0.08, 0.03);
  await game.rest();
  await game.checkBalance();
});

test("each layout that the turn applies is logged with its size, True or False and the match; a bad size only warns", async (t) => {
  const game = await start(t);
  const warnings = () => game.log.filter(({ level }) => level === "warning").map(({ text }) => text);
  const applied = () => warnings().filter((text) => text.startsWith("Dimensions "));
  assert.deepEqual(applied(), ["Dimensions 1560x720, isLandscape: True, targetMatch calculated: 1"]);
  for (const [size, line] of [
    ["1920,1080", "Dimensions 1920x1080, isLandscape: True, targetMatch calculated: 0.5"],
    ["1080,1080", "Dimensions 1080x1080, isLandscape: False, targetMatch calculated: 0"],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    assert.equal(applied().at(-1), line);
  }
  const before = warnings().length;
  for (const size of ["1080", "0,1080", "1080,a", "1,2,3"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
  }
  assert.deepEqual(
    warnings().slice(before),
    Array(4).fill("[OrientationChange] Invalid format received in SwitchDisplay"),
  );
});

test("the paytable is one card without pages: its pays read at 18 px or more in every shape of window, none over another", async (t) => {
  const game = await start(t);
  const small = [];
  const names = ["Title", "FreeSpinSymbol", "FreeSpin_Text", "FreeSpin_Text2"];
  for (let id = 0; id < 11; id++) names.push(`Symbol${id}`, `SymbolsText${id}`);
  for (const [width, height] of [LANDSCAPE, [1280, 720], PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1);
    await game.tap("MenuOpen");
    await game.step(0.2);
    await game.tap("Menu/Paytable");
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible("PaytablePopup/Next"), await game.visible("PaytablePopup/Previous")],
      [false, false],
      `${width}x${height}: page arrows`,
    );
    const card = (await game.node("PaytablePopup")).box;
    for (let id = 0; id < 11; id++) {
      const text = await game.node(`PaytablePopup/SymbolsText${id}`);
      // A turned window turns the card, so its letters' height is the box's narrower side.
      const pixels = (text.fontSize * Math.min(text.box.width, text.box.height)) / Math.min(text.size.x, text.size.y);
      if (pixels < 18) small.push(`${width}x${height}: SymbolsText${id} at ${pixels.toFixed(1)} px`);
    }
    const boxes = await Promise.all(names.map(async (name) => (await game.node(`PaytablePopup/${name}`)).box));
    for (const [index, box] of boxes.entries()) {
      assert.ok(inside(box, card), `${width}x${height}: ${names[index]} runs out of the card`);
      for (const [other, next] of boxes.entries())
        if (other > index) assert.ok(apart(box, next), `${width}x${height}: ${names[index]} over ${names[other]}`);
    }
    assert.deepEqual(await game.overflows(), [], `${width}x${height}`);
    await game.tap("PaytablePopup/Close");
    await game.step(0.4);
  }
  assert.deepEqual(small, []);
});

test("the free spins' board stands clear of the reels' frame and of the window's edges in every landscape window", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 30 });
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
  const touching = [];
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(0.5);
    const board = (await game.node("FreeSpinBoard")).box;
    const frame = (await game.node("Reels/Frame")).box;
    // A gap a player sees, however small the window.
    if (board.x + board.width > frame.x - 6) touching.push(`${width}x${height}: ${JSON.stringify([board, frame])}`);
  }
  assert.deepEqual(touching, []);
  assert.deepEqual(await nearEdges(game, "FreeSpinBoard", windows, { settle: 0.5 }), []);
});

test("the banner takes a tier at exactly its multiple of the bet; the first tier counts where it stands, without coins", async (t) => {
  const game = await start(t);
  const won = (amount) =>
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, winningCombinations: [] }));
  const restY = (await game.node("WinBanner/Win_Text")).position.y;
  // 25 and 50 bets: each image of the tier comes in turn and puts the one before away.
  for (const [win, before, last] of [
    [2.5, "tier-big", "tier-huge"],
    [5, "tier-huge", "tier-mega"],
  ]) {
    won(win);
    await spin(game, "loss");
    await game.untilVisible(`WinBanner/${last}`, { within: 15 });
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible(`WinBanner/${before}`), await game.visible(`WinBanner/${last}`)],
      [false, true],
    );
    await game.rest({ within: 15 });
  }
  won(0.1);
  await spin(game, "loss");
  await game.until(async () => (await game.text("WinBanner/Win_Text")) === "0.1", { within: 15, every: 0 });
  assert.equal((await game.node("WinBanner/Win_Text")).position.y, restY);
  assert.equal((await game.nodes("WinBanner/Coins/Coin")).length, 0);
  await game.rest({ within: 15 });
});

test("regained focus leaves the music that the player switched off silent; of two sizes sent at once only the second is laid out", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.5);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.equal((await heard()).includes("music"), false);
  const clicks = await clipsOf(game, () => game.tapThrough("MenuOpen"));
  assert.ok(clicks.includes("click"), clicks.join(" "));

  const applied = () => game.log.filter(({ text }) => text.startsWith("Dimensions ")).map(({ text }) => text);
  const before = applied().length;
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.5);
  assert.deepEqual(applied().slice(before), ["Dimensions 1080x1920, isLandscape: False, targetMatch calculated: 0.5"]);
});

test("the win readout adds up every free spin's win and keeps the sum once the series is over", async (t) => {
  const game = await start(t, 1000);
  const wins = [];
  game.server.fault("SPIN", { edit: (answer) => wins.push(answer.payload.winAmount) });
  await spin(game, "free spins");
  await game.untilTappable("FreeSpin_Button", { within: 20 });
  const owed = game.server.session.state.freeSpins;
  for (let round = 0; round < owed; round++) game.server.force("two ways");
  await game.tap("FreeSpin_Button");
  await game.until(() => game.server.session.state.freeSpins === 0, { within: 300 });
  await game.rest({ within: 60 });
  const total = wins.slice(1).reduce((sum, win) => sum + win, 0);
  assert.equal(await game.text("Win/Value"), String(Number(total.toFixed(3))));
  await game.checkBalance();
});

test("a big win's amount counts on a plaque over the reels for the banner's whole time, and its winning cells stay lit", async (t) => {
  const game = await start(t);
  let answer;
  shape(game, (sent) => void (answer = sent));
  await spin(game, "big win");
  await game.untilVisible("WinBanner/tier-big", { within: 15, every: 1 / 60 });
  const reels = (await game.node("Window")).box;
  const within = (inner, outer) =>
    inner.x >= outer.x &&
    inner.y >= outer.y &&
    inner.x + inner.width <= outer.x + outer.width &&
    inner.y + inner.height <= outer.y + outer.height;
  // The ways light together as the banner opens, each cell in its glow.
  const cells = answer.payload.winningCombinations.flatMap(({ positions }) => positions);
  assert.ok(cells.length > 0);
  for (const [row, reel] of cells)
    assert.equal(await game.visible(`WinOverlay/Lit${row}_${reel}/Glow`), true, `cell ${row},${reel} is lit`);
  let looks = 0;
  for (;;) {
    const text = await game.node("WinBanner/Win_Text");
    if (text.scale.x === 0) break;
    const plaque = await game.node("WinBanner/Plaque");
    assert.equal(await game.visible("WinBanner/Plaque"), true, "the plaque shows while its amount does");
    near(plaque.scale.x, text.scale.x, 0.01);
    if (text.scale.x > 0.99) {
      assert.ok(within(text.box, plaque.box), JSON.stringify({ text: text.box, plaque: plaque.box }));
      assert.ok(within(plaque.box, reels), JSON.stringify({ plaque: plaque.box, reels }));
    }
    looks += 1;
    await game.step(0.1);
  }
  assert.ok(looks > 50, "the banner counts and holds");
  await game.frames(2);
  assert.equal(await game.visible("WinBanner/Plaque"), false, "the plaque goes with its amount");
  await game.rest();
});

describe("the winning ways' cells and the balance, at their rules' edges", () => {
  /** A board of kings with a wolf, a bear and an eagle on the diagonal, and these ways on it. */
  const rigged = (game, winningCombinations) =>
    shape(game, (answer) => {
      answer.matrix = [0, 1, 2, 3].map((row) =>
        [0, 1, 2, 3, 4, 5].map((reel) => (row === reel ? ["9", "8", "7", "1"][row] : "1")),
      );
      Object.assign(answer.payload, { winningCombinations, scatterCount: 0 });
      answer.features.freeSpin = { ...answer.features.freeSpin, wildMultiplier: [], isTriggered: false };
    });
  const label = (game, row, reel) => game.node(`WinOverlay/Lit${row}_${reel}/Label`);

  test("a lone way's payout is written with up to three decimals and no trailing zeros, in the pass and the cycle", async (t) => {
    const game = await start(t);
    for (const [payout, text] of [
      [12, "12"],
      [0.125, "0.125"],
      [1.5, "1.5"],
      [2.0004, "2"],
    ]) {
      rigged(game, [
        {
          payout,
          positions: [
            [3, 0],
            [3, 1],
            [3, 2],
          ],
        },
      ]);
      await spin(game, "two ways");
      await game.untilVisible("WinOverlay/Lit3_2/Label", { within: 10, every: 1 / 60 });
      assert.equal((await label(game, 3, 2)).text, text);
      assert.equal(await game.visible("WinOverlay/Lit3_0/Label"), false);
      // Kings have no frames: the pass lasts 2 s, and the cycle lights the way again a quarter second after it.
      const shown = () => game.visible("WinOverlay/Lit3_2/Label");
      near(await game.timeUntil(async () => !(await shown()), { within: 5 }), 2, 0.1);
      near(await game.timeUntil(shown, { within: 1 }), 0.25, 0.05);
      assert.equal((await label(game, 3, 2)).text, text);
    }
  });

  test("two ways share a cell: it sounds once, the wolf and the bear sit lower while lit, and only the cycle writes payouts", async (t) => {
    const game = await start(t);
    // The creatures' calls, the puma's to the buffalo's.
    const calls = () =>
      game.sounds
        .map(({ clip }) => clip)
        .filter((clip) => ["pop", "whoosh", "bounce", "tension", "jump"].includes(clip));
    rigged(game, [
      {
        payout: 1.5,
        positions: [
          [0, 0],
          [1, 1],
          [2, 2],
        ],
      },
      {
        payout: 0.25,
        positions: [
          [2, 2],
          [3, 3],
        ],
      },
    ]);
    const before = calls().length;
    await spin(game, "two ways");
    await game.untilVisible("WinOverlay/Lit2_2", { within: 10, every: 1 / 60 });
    const heard = calls().slice(before);
    assert.equal(new Set(heard).size, heard.length, `each creature once: ${heard}`);
    assert.equal(heard.length, 3, `the wolf, the bear and the eagle: ${heard}`);
    assert.deepEqual((await game.texts("WinOverlay/Label")).filter(Boolean), []);
    assert.equal((await game.node("WinOverlay/Lit0_0/Symbol")).position.y, -23);
    assert.equal((await game.node("WinOverlay/Lit1_1/Symbol")).position.y, -5);
    assert.equal((await game.node("WinOverlay/Lit2_2/Symbol")).position.y, 0);
    // In the cycle each way alone, its payout on its own last cell.
    await game.untilVisible("WinOverlay/Lit2_2/Label", { within: 5, every: 1 / 60 });
    assert.equal((await label(game, 2, 2)).text, "1.5");
    assert.equal(await game.visible("WinOverlay/Lit3_3"), false);
    await game.untilVisible("WinOverlay/Lit3_3/Label", { within: 5, every: 1 / 60 });
    assert.equal((await label(game, 3, 3)).text, "0.25");
    assert.equal(await game.visible("WinOverlay/Lit0_0"), false);
    assert.equal((await game.node("WinOverlay/Lit0_0/Symbol")).position.y, 0, "the wolf is back home");
  });

  test("positions short of two entries or off the board light nothing, and a way ending on one shows no payout", async (t) => {
    const game = await start(t);
    rigged(game, [{ payout: 3, positions: [[0, 1], [2], [1, 2], [4, 1], [1, 6], [-1, 0], [0, 9]] }]);
    await spin(game, "two ways");
    await game.untilVisible("WinOverlay/Lit1_2", { within: 10, every: 1 / 60 });
    assert.equal(await game.visible("WinOverlay/Lit0_1"), true);
    assert.deepEqual((await game.texts("WinOverlay/Label")).filter(Boolean), []);
    await game.step(3);
    assert.equal(await game.visible("WinOverlay/Lit1_2"), true, "the cycle lights the way again");
    assert.deepEqual((await game.texts("WinOverlay/Label")).filter(Boolean), []);
  });
  test("in auto spin a lone way lights once without its payout, and the overlay goes before the next spin", async (t) => {
    const game = await start(t);
    rigged(game, [
      {
        payout: 1.5,
        positions: [
          [3, 0],
          [3, 1],
          [3, 2],
        ],
      },
    ]);
    game.server.force("two ways");
    await game.tap("AutoSpin");
    await game.untilVisible("WinOverlay/Lit3_2", { within: 10, every: 1 / 60 });
    const litAt = game.time;
    assert.equal(await game.visible("WinOverlay/Lit3_2/Label"), false, "no payout in auto spin");
    // The pass lasts the 2 s of cells without frames; the cycle never starts.
    near(await game.timeUntil(async () => !(await game.visible("WinOverlay")), { every: 1 / 60 }), 2, 0.1);
    assert.ok(game.time - litAt < 2.2);
    assert.equal(sent(game).length, 1, "the overlay went before the next spin");
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a balance of exactly the bet spins; a sync below the bet during the spin opens the low balance at once", async (t) => {
    const game = await start(t, 0.1);
    await spin(game, "loss");
    await game.until(() => sent(game).length === 1, { within: 2 });
    assert.equal(await game.visible("LowBalancePopup"), false, "a balance equal to the bet spins");
    // While the reels still turn, a balance below the bet opens the popup at once.
    game.server.syncBalance(0.05);
    await game.frames(2);
    assert.equal(await game.node("Spin").then(({ interactable }) => interactable), false, "the spin goes on");
    assert.equal(await game.visible("LowBalancePopup"), true, "a sync below the bet opens it");
  });
});

test("a low balance puts the paytable away in silence: its opening alone clicks", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.step(0.2);
  await game.tap("Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.step(0.5);
  const from = game.sounds.length;
  game.server.syncBalance(0.05);
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.step(0.2);
  assert.equal(await game.visible("PaytablePopup"), false);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click"],
  );
});

test("the link's popups open over the paytable and the low balance, which puts the paytable away", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.step(0.2);
  await game.tap("Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.ok(await game.visible("PaytablePopup"), "the reconnection popup puts the paytable away");
  game.server.syncBalance(0.05);
  await game.untilVisible("LowBalancePopup", { within: 1 });
  assert.equal(await game.visible("PaytablePopup"), false, "the low balance leaves the paytable open");
  await game.untilVisible("DisconnectPopup", { within: 6 });
  assert.ok(await game.visible("LowBalancePopup"), "the disconnection popup puts the low balance away");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

describe("the popups' backdrop and clicks as the link comes and goes", () => {
  test("a pong that closes the reconnection popup over the low balance clicks once and takes the backdrop away", async (t) => {
    const game = await start(t);
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.ok(await game.visible("Backdrop"));
    game.server.fault("game:ping", { silence: true, times: 3 });
    const clips = await clipsOf(game, async () => {
      await game.untilVisible("ReconnectPopup", { within: 12 });
      await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 6 });
      await game.step(0.2);
    });
    assert.deepEqual(
      clips.filter((clip) => clip === "click"),
      ["click", "click"],
      "the opening and the closing click",
    );
    assert.ok(await game.visible("LowBalancePopup"), "the low balance stays");
    assert.equal(await game.visible("Backdrop"), false);
  });
});

test("quick stop before the answer lands the reels one frame apart at once; in turbo there is no stop and no wait", async (t) => {
  const game = await start(t);
  const rest = await reelY(game, 5);
  const landed = async (reel) => Math.abs((await reelY(game, reel)) - rest) < 1;
  for (const turbo of [false, true]) {
    if (turbo) await game.tap("Turbo");
    await spin(game, "loss");
    await game.step(0.2);
    assert.equal(await game.visible("Stop"), !turbo);
    if (!turbo) await game.tap("Stop");
    await game.until(() => game.server.requests.length === (turbo ? 2 : 1), { within: 3, every: 1 / 60 });
    const first = await game.timeUntil(() => landed(0), { within: 3, every: 1 / 60 });
    assert.ok(first < 0.5, `the first reel lands ${first} s after the request`);
    const last = await game.timeUntil(() => landed(4), { within: 3, every: 1 / 60 });
    assert.ok(last < 0.2, `the last reel lands ${last} s after the first`);
    await game.rest();
  }
  assert.equal(await game.balanceText(), "99.8");
});

test("the banner's coins go up twelve at once and twelve more every 0.35 s", async (t) => {
  const game = await start(t);
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1.5, winningCombinations: [] }));
  await spin(game, "loss");
  const flying = async () => (await game.nodes("WinBanner/Coins/Coin")).length;
  await game.until(async () => (await flying()) > 0, { within: 15, every: 1 / 60 });
  assert.equal(await flying(), 12);
  await game.step(0.3);
  assert.equal(await flying(), 12);
  await game.step(0.07);
  assert.equal(await flying(), 24);
  await game.rest({ within: 15 });
});

describe("a way's pace, the banner's pictures and the series' count", () => {
  const rigged = (game, winningCombinations) =>
    shape(game, (answer) => {
      answer.matrix = [0, 1, 2, 3].map((row) => [0, 1, 2, 3, 4, 5].map(() => String(row + 1)));
      Object.assign(answer.payload, { winningCombinations, winAmount: 0.05, scatterCount: 0 });
      answer.features.freeSpin = { ...answer.features.freeSpin, wildMultiplier: [], isTriggered: false };
    });

  test("the reels land without a sound of their own: only the reels' sound runs, until the last", async (t) => {
    const game = await start(t);
    const clips = await clipsOf(game, () => game.play("loss"));
    assert.deepEqual([...new Set(clips)], ["spin", "spin-loop"], clips.join(" "));
  });

  test("a way of creatures without frames pulses to 1.15 at the middle of its 2 s, and comes back alone 0.25 s after", async (t) => {
    const game = await start(t);
    rigged(game, [
      {
        payout: 0.05,
        positions: [
          [3, 0],
          [3, 1],
          [3, 2],
        ],
      },
    ]);
    await spin(game, "loss");
    await game.untilVisible("WinOverlay/Lit3_0", { within: 10 });
    await game.step(1);
    near((await game.node("WinOverlay/Lit3_0/Symbol")).scale.x, 1.15, 0.005);
    near(await game.timeUntil(async () => !(await game.visible("WinOverlay/Lit3_0")), { every: 0 }), 1, 0.02);
    near(await timeToShow(game, "WinOverlay/Lit3_0"), 0.25, 0.02);
    assert.equal(await game.text("WinOverlay/Lit3_2/Label"), "0.05");
    near(await game.timeUntil(async () => !(await game.visible("WinOverlay/Lit3_0")), { every: 0 }), 2, 0.02);
  });

  test("a banner's picture pops to 1.2 in 0.5 s, settles to 0.9 and swells to 1.1 and back; the total drops to its place in 0.4 s", async (t) => {
    const game = await start(t);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1.5, winningCombinations: [] }));
    await spin(game, "loss");
    await game.until(async () => (await game.node("WinBanner/Win_Text")).scale.x > 0, { within: 15, every: 0 });
    const picture = async () => (await game.node("WinBanner/tier-big")).scale.x;
    const from = (await game.node("WinBanner/Win_Text")).position.y;
    await game.step(0.2);
    near((await game.node("WinBanner/Win_Text")).position.y, (from - 131) / 2, 3);
    await game.step(0.3);
    near(await picture(), 1.2, 0.01);
    await game.step(0.37);
    near(await picture(), 0.9, 0.01);
    assert.equal((await game.node("WinBanner/Win_Text")).position.y, -131);
    let highest = 0;
    for (let frame = 0; frame < 40; frame++, await game.frames(1)) highest = Math.max(highest, await picture());
    near(highest, 1.1, 0.005);
    await game.rest({ within: 15 });
  });

  test("the series' board counts a free spin down only once it has been played out", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinBoard", { within: 20 });
    const owed = Number(await game.text("FreeSpinBoard/Value"));
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 5 });
    await game.step(2);
    assert.equal(Number(await game.text("FreeSpinBoard/Value")), owed, "still owed while it plays");
    await game.until(async () => Number(await game.text("FreeSpinBoard/Value")) === owed - 1, { within: 10 });
    assert.equal(game.server.requests.length, asked + 1, "counted down before the next spin is asked for");
  });

  test("the link tells an internal error, an alert and another device's sign-in in its own words", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    game.server.push("internalError", "oops");
    game.server.push("alert", "hey");
    game.server.anotherDevice();
    await game.step(0.2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("Received")),
      [
        "Received error with data: oops",
        "Received alert with data: hey",
        "Received Device Error with data: Your account has been logged in from another device.",
      ],
    );
    assert.ok(await game.visible("AnotherDevicePopup"));
  });
});

test("auto spin winds up its next spin 0.35 s after a win's lit pass has gone", async (t) => {
  const game = await start(t, 1000);
  game.server.force("loss");
  const pressed = game.time;
  await game.tap("Spin");
  await game.until(() => sent(game).length === 1, { within: 5, every: 0 });
  // The wind-up and the half second after it.
  const pressToRequest = game.time - pressed;
  await game.rest();
  shape(game, (answer) => {
    answer.matrix = [0, 1, 2, 3].map(() => ["1", "1", "1", "1", "1", "1"]);
    const way = { payout: 0.05, positions: [0, 1, 2].map((reel) => [3, reel]) };
    Object.assign(answer.payload, { winAmount: 0.05, winningCombinations: [way], scatterCount: 0 });
    answer.features.freeSpin = { ...answer.features.freeSpin, wildMultiplier: [], isTriggered: false };
  });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("WinOverlay", { within: 10, every: 0 });
  await game.until(async () => !(await game.visible("WinOverlay")), { within: 5, every: 0 });
  const asked = sent(game).length;
  near(await game.timeUntil(() => sent(game).length > asked, { within: 5, every: 0 }), 0.35 + pressToRequest, 0.03);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

describe("the banner's sound and the stampede after it", () => {
  const bigWin = (game) =>
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1.5, winningCombinations: [] }));
  const heardLevel = async (game) => (await game.playing()).find(({ clip }) => clip === "big-win")?.volume;

  test("a win's sound faded out by a spin sounds at its own volume the next time", async (t) => {
    const game = await start(t);
    bigWin(game);
    await spin(game, "loss");
    await game.untilVisible("WinBanner/tier-big", { within: 10 });
    await game.step(0.5);
    await spin(game, "loss");
    await game.rest();
    bigWin(game);
    await spin(game, "loss");
    await game.untilVisible("WinBanner/tier-big", { within: 10 });
    await game.step(0.2);
    assert.equal(await heardLevel(game), 1);
    await game.rest();
  });

  test("free spins won with a big win wait for its banner to go before the stampede", async (t) => {
    const game = await start(t, 1000);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1.5 }));
    await spin(game, "free spins");
    await game.untilVisible("WinBanner/tier-big", { within: 10 });
    while (await game.visible("WinBanner/tier-big")) {
      assert.equal(await game.visible("Stampede"), false);
      await game.frames(1);
    }
    near(await timeToShow(game, "Stampede"), 0.05, 0.05);
    await game.rest({ within: 120 });
  });
});

describe("the win field's idle text", () => {
  test("the win field shows its idle text at launch and again as each paid spin starts", async (t) => {
    const game = await start(t);
    const idle = await game.text("Win/Value");
    assert.notEqual(idle, "0.00");
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "0.00");
    await spin(game, "loss");
    await game.step(0.1);
    assert.equal(await game.text("Win/Value"), idle);
    await game.rest();
  });
});

describe("the win banner's count, its pictures' cues and its fade", () => {
  const won = (game, amount) =>
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, winningCombinations: [] }));

  test("the banner fades in over 0.25 s, and counts in the decimals of the win from its first figure", async (t) => {
    const game = await start(t);
    won(game, 2.125);
    await spin(game, "loss");
    await game.until(async () => (await game.node("WinBanner")).alpha > 0, { within: 15, every: 0 });
    const rising = (await game.node("WinBanner")).alpha;
    near(await game.timeUntil(async () => (await game.node("WinBanner")).alpha >= 1, { every: 0 }), 0.25, 0.02);
    assert.ok(rising < 0.2, `${rising}`);
    const shown = new Set();
    while ((await game.text("WinBanner/Win_Text")) !== "2.125") {
      shown.add(await game.text("WinBanner/Win_Text"));
      await game.frames(1);
    }
    assert.ok(shown.size > 10, [...shown].join(" "));
    assert.deepEqual(
      [...shown].filter((text) => !/^\d+\.\d{3}$/.test(text)),
      [],
    );
    await game.rest({ within: 15 });
  });

  test("a mega win's pictures come in at their shares of its 5 s count: huge at 35%, mega at 70%", async (t) => {
    const game = await start(t);
    won(game, 5);
    await spin(game, "loss");
    await game.until(async () => (await game.node("WinBanner")).alpha > 0, { within: 15, every: 0 });
    const opened = game.time;
    await game.untilVisible("WinBanner/tier-huge", { within: 5, every: 0 });
    near(game.time - opened, 1.75, 0.05);
    await game.untilVisible("WinBanner/tier-mega", { within: 5, every: 0 });
    near(game.time - opened, 3.5, 0.05);
    await game.rest({ within: 15 });
  });

  test("as the banner goes its coins fade out over 0.35 s while they go on falling", async (t) => {
    const game = await start(t);
    won(game, 1.5);
    await spin(game, "loss");
    await game.until(async () => (await game.text("WinBanner/Win_Text")) === "1.5", { within: 15, every: 0 });
    await game.step(2);
    const coins = async () => (await game.nodes("WinBanner/Coins/Coin")).filter(({ visible }) => visible);
    const before = await coins();
    await game.step(0.175);
    const fading = await coins();
    assert.ok(fading.length > 0, "coins still fly as the banner goes");
    for (const coin of fading) assert.ok(coin.alpha > 0.05 && coin.alpha < 0.95, `${coin.alpha}`);
    await game.step(0.35 - 0.175);
    for (const coin of await coins()) assert.ok(coin.alpha < 0.02, `${coin.alpha}`);
    assert.ok(
      fading.some(({ position }, index) => before[index] && position.y !== before[index].position.y),
      "they go on moving",
    );
    await game.step(0.06);
    assert.equal((await coins()).length, 0);
    await game.rest({ within: 15 });
  });
});

describe("the switches at the next launch", () => {
  test("music and sound switched off are on again at the next launch, and the music is heard", async (t) => {
    const dataDir = t.temporaryFolder();
    const game = await launch(t, "SL_ZOKE", { dataDir });
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Sound");
    await game.step(0.2);
    const switches = (client) =>
      Promise.all(["Music", "Sound"].map(async (name) => (await client.node(`SettingsPopup/${name}`)).on));
    assert.deepEqual(await switches(game), [false, false]);
    await game.close();
    const again = await launch(t, "SL_ZOKE", { dataDir });
    await again.tapThrough("MenuOpen", "Menu/Settings");
    assert.deepEqual(await switches(again), [true, true]);
    assert.ok((await again.playing()).some(({ clip, volume }) => clip === "music" && volume > 0));
  });
});

describe("free spins won in auto spin", () => {
  test("free spins won in auto spin pause it for the stampede and the series, and it goes on after them, staking again", async (t) => {
    const game = await start(t, 1000);
    game.server.force("free spins");
    await game.tap("AutoSpin");
    await game.untilVisible("Stampede", { within: 20 });
    await game.untilVisible("FreeSpinBoard", { within: 10 });
    assert.equal(await game.visible("AutoSpinStop"), false, "auto spin pauses for the series");
    await game.untilHidden("FreeSpinBoard", { within: 300 });
    const shown = Number(await game.balanceText());
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 8 });
    assert.equal(await game.visible("AutoSpinStop"), true, "auto spin goes on");
    await game.until(async () => Number(await game.balanceText()) < shown, { within: 2 });
    await game.tap("AutoSpinStop");
    await game.rest({ within: 30 });
    await game.checkBalance();
  });
});

test("a wild's multiplier on a lone way's last cell takes the pass's payout label, and the cycle writes the payout back", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.payload.winningCombinations = [
      {
        payout: 1.5,
        positions: [
          [3, 0],
          [3, 1],
          [3, 2],
        ],
      },
    ];
    answer.payload.winAmount = 1.5;
    answer.features.freeSpin.wildMultiplier = [{ multiplier: 3, position: [3, 2] }];
  });
  await spin(game, "two ways");
  const shown = () => game.visible("WinOverlay/Lit3_2/Label");
  await game.untilVisible("WinOverlay/Lit3_2/Label", { within: 10, every: 1 / 60 });
  await game.step(0.1);
  assert.equal((await game.node("WinOverlay/Lit3_2/Label")).text, "3x");
  assert.equal(await game.text("Window/Reel2/Cell3/Multiplier"), "3x");
  await game.until(async () => !(await shown()), { within: 5, every: 1 / 60 });
  await game.until(shown, { within: 3, every: 1 / 60 });
  assert.equal((await game.node("WinOverlay/Lit3_2/Label")).text, "1.5");
});

describe("a hand-off to a namespace of spaces", () => {
  test("a hand-off whose namespace is only spaces connects to the server's root", async (t) => {
    const game = await start(t);
    const roots = () => game.server.received("connect /").length;
    const before = roots();
    await game.handOffAgain({ nameSpace: "   " });
    await game.step(0.5);
    assert.equal(roots(), before + 1);
  });
  test("a hand-off in one text opens a link of its own and logs no word of its token; one that is no record opens none", async (t) => {
    const game = await start(t);
    const rooms = () => game.server.received("connect /playground").length;
    const before = rooms();
    const from = game.log.length;
    const { cookie } = await game.handOffAgain();
    await game.step(0.5);
    assert.equal(rooms(), before + 1);
    const told = game.log.slice(from).map(({ text }) => text);
    assert.ok(!told.some((text) => text.includes(cookie)), JSON.stringify(told));
    await game.member("SocketIOManager", "ReceiveAuthToken", "not a record");
    await game.step(0.5);
    assert.equal(rooms(), before + 1);
    await game.play("loss");
    await game.checkBalance();
  });
  test("details: a hand-off with an empty namespace keeps playground", async (t) => {
    const game = await start(t);
    const joins = (space) => game.server.received(`connect ${space}`).length;
    const [roots, rooms] = [joins("/"), joins("/playground")];
    await game.handOffAgain({ nameSpace: "" });
    await game.step(0.5);
    assert.deepEqual([joins("/"), joins("/playground")], [roots, rooms + 1]);
  });
  test("the music switched on while the game is away leaves the other sounds to come back with the focus", async (t) => {
    const game = await start(t);
    await musicSwitchedOnAway(game);
    const clicks = await clipsOf(game, () => game.tap("SettingsPopup/Close"), { audible: true, frames: 2 });
    assert.deepEqual(clicks, ["click"]);
  });
});

describe("a way with a large creature in it", () => {
  test("a way that holds a buffalo lasts the buffalo's frames, shown once at its own speed, plain cells and all", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.matrix = [0, 1, 2, 3].map((row) => [0, 1, 2, 3, 4, 5].map(() => String(row + 1)));
      answer.matrix[3][1] = "10";
      Object.assign(answer.payload, {
        winningCombinations: [
          {
            payout: 0.05,
            positions: [
              [3, 0],
              [3, 1],
              [3, 2],
            ],
          },
        ],
        winAmount: 0.05,
        scatterCount: 0,
      });
      answer.features.freeSpin = { ...answer.features.freeSpin, wildMultiplier: [], isTriggered: false };
    });
    await spin(game, "loss");
    await game.untilVisible("WinOverlay/Lit3_1", { within: 10, every: 0 });
    const lit = game.time;
    const changes = [];
    let shown = (await game.node("WinOverlay/Lit3_1/Symbol")).frame;
    while (await game.visible("WinOverlay/Lit3_1")) {
      const { frame } = await game.node("WinOverlay/Lit3_1/Symbol");
      if (frame !== shown) changes.push(game.time);
      shown = frame;
      await game.frames(1);
    }
    // The large creatures' sequences have 20 frames (art.mjs): at speed 42 each shows for 20 / (24 x 42) s, and the
    // way lasts the 20 steps to its last frame.
    const step = 20 / (24 * 42);
    near((changes.at(-1) - changes[0]) / (changes.length - 1), step, 0.005);
    near(game.time - lit, 20 * step, 0.03);
    assert.equal(await game.visible("WinOverlay/Lit3_0"), false, "the plain cells go with it");
    await game.rest();
  });
});

test("a spin's request is logged as the text that went out", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("JSON data sent: ")).map(({ level, text }) => [level, text]),
    [["info", 'JSON data sent: {"type":"SPIN","payload":{"betIndex":0,"Event":"","index":[],"option":0}}']],
  );
});

test("the sound switched off and on while the game is away leaves the music to come back with the focus", async (t) => {
  const game = await start(t);
  const musicHeard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.focus(false);
  await game.step(0.3);
  await game.tapThrough("SettingsPopup/Sound", "SettingsPopup/Sound");
  await game.step(0.3);
  assert.equal(await musicHeard(), false, "away");
  await game.focus(true);
  await game.step(0.3);
  assert.equal(await musicHeard(), true, "back");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Close"), { audible: true, frames: 2 }), ["click"]);
});

test("a stop pressed in one spin leaves the next to its full time, and every strip at rest after each", async (t) => {
  const game = await start(t);
  const rests = [];
  for (let reel = 0; reel < 5; reel++) rests.push(await reelY(game, reel));
  const atRest = async () => {
    for (let reel = 0; reel < 5; reel++) assert.equal(await reelY(game, reel), rests[reel], `reel ${reel}`);
  };
  await spin(game, "loss");
  await game.step(0.2);
  await game.tap("Stop");
  await game.rest();
  await atRest();
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2, { within: 3, every: 1 / 60 });
  const landing = async (reel) => Math.abs((await reelY(game, reel)) - rests[reel]) < 300;
  near(await game.timeUntil(() => landing(0), { within: 3 }), 1.0, 0.1);
  near(await game.timeUntil(() => landing(1)), 0.4, 0.05);
  await game.rest();
  await atRest();
});

test("the sound switch silences every effect of a big win's round, from its spin to its banner, and the music plays on", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  await game.step(1);
  const heard = new Set();
  game.server.force("big win");
  await game.tap("Spin");
  for (let step = 0; step < 200; step++) {
    await game.step(0.05);
    for (const { clip, volume } of await game.playing()) if (volume > 0) heard.add(clip);
  }
  assert.equal(game.server.requests.length, 1);
  assert.deepEqual([...heard], ["music"]);
});

test("details: an error that tells of an expired session stops the pings on a link still open; any other error does not", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  game.server.socketError("gone wrong");
  await game.step(0.1);
  let from = pings();
  await game.step(4.1);
  assert.ok(pings() - from >= 2, `${pings() - from} pings after another error`);
  game.server.socketError("Session expired");
  await game.step(0.1);
  from = pings();
  await game.step(6.1);
  assert.equal(pings() - from, 0);
});

test("the host's focus word and the window's own reports share one silence: whichever differs from it sets it", async (t) => {
  const game = await start(t);
  await game.step(1);
  const musicHeard = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  const steps = [
    [() => game.focus(false), false],
    [() => game.member("UIManager", "OnFocusChanged", "0"), false],
    [() => game.member("UIManager", "OnFocusChanged", "1"), true],
    [() => game.focus(true), true],
    [() => game.member("UIManager", "OnFocusChanged", "0"), false],
    [() => game.focus(false), false],
    [() => game.focus(true), true],
  ];
  for (const [index, [report, heard]] of steps.entries()) {
    await report();
    await game.step(0.3);
    assert.equal(await musicHeard(), heard, `after report ${index}`);
  }
});

test("details: another device's message opens its popup and leaves the link as it was: the pings go on and nothing closes", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  const links = () => game.server.record.filter(({ name }) => /^(connect|disconnect)/.test(String(name))).length;
  const [linked, from] = [links(), game.log.length];
  game.server.push("AnotherDevice", "elsewhere");
  await game.untilVisible("AnotherDevicePopup", { within: 1 });
  const pinged = pings();
  await game.step(4.1);
  assert.ok(pings() - pinged >= 2, `${pings() - pinged} pings after the message`);
  assert.equal(links(), linked, "the link was neither closed nor made again");
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => /close|disconnect/i.test(text)),
    [],
  );
  assert.equal(await game.visible("DisconnectPopup"), false);
});

test("a portrait size turns the interface root by -90 degrees, and a landscape one turns it back", async (t) => {
  const game = await start(t);
  const turn = async () => Math.round(((((await game.node("OC/Stage")).rotation % 360) + 360) % 360) * 100) / 100;
  assert.equal(await turn(), 0);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.5);
  assert.equal(await turn(), 270);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  assert.equal(await turn(), 0);
});
