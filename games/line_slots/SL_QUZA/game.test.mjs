import {
  checkNothingGivesWay,
  checkLinkLog,
  checkNoticesLog,
  checkSilentServer,
  clipsOf,
  handOffLine,
  heardNow,
  near,
  sentOf,
  spin,
  timeToHide,
  barMargin,
  nearEdges,
  checkStopSoundEveryReel,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkUnreadTold } from "../../../kit/popups/scenarios.mjs";
import { apart, checkEdgeScenery, checkOnStrip, inside } from "../../../kit/widgets/testing.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, WIDE_WINDOWS } from "../../../tests/support/Client.mjs";
import sharp from "sharp";
import { tmpdir } from "node:os";
import path from "node:path";

/** The game's own title, beside the titles of its panels. */
const title = async (game) => (await game.nodes("Game/Title")).some(({ path }) => path.endsWith("/Game/Title"));
const start = (t, balance = 100) => launch(t, "SL_QUZA", { before: (server) => (server.balance = balance) });
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const texts = (game, ...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
/** Free spins won, the third fire chosen, and their start screen up. */
async function toFreeSpinStart(game) {
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  await game.tap("FreeSpinOption2");
  await game.untilTappable("StartFreeSpinButton", { within: 5 });
}
const cellY = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y;

test("a spin sends its three keys, counts the stake down in 0.8 s and stops the reels 0.5 s after the answer, 0.2 s apart", async (t) => {
  const game = await start(t);
  assert.deepEqual(await texts(game, "LineBet", "TotalBet", "Win", "Balance"), ["0.02", "1", "0.000", "100.000"]);
  await game.tap("BetMinus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["1", "50"]);
  await game.tap("BetPlus");
  const rest = await cellY(game, 4);
  // Each reel begins its landing as it is told to stop.
  const landing = async (reel) => Math.abs((await cellY(game, reel)) - rest) < 400;

  await spin(game, "loss");
  near(await game.timeUntil(() => game.server.requests.length === 1), 0.5, 0.1);
  assert.deepEqual(sentOf(game, "SPIN"), ['{"type":"SPIN","payload":{"betIndex":0,"Event":"","option":0}}']);
  near(await game.timeUntil(() => landing(0), { within: 3 }), 0.5, 0.1);
  near(await game.timeUntil(() => landing(1)), 0.2, 0.05);
  await game.rest();
  assert.equal(await game.balanceText(), "99.000");

  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2);
  near(await game.timeUntil(async () => (await game.shownBalance()) === 98), 0.8, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("a win of ten total bets opens the big win, which closes after 3 s while its count of 5 s goes on", async (t) => {
  const game = await start(t);
  const won = (amount) =>
    game.server.fault("SPIN", {
      edit: (answer) => Object.assign(answer.payload, { winAmount: amount, wins: [] }),
      times: 1,
    });
  won(9.99);
  await game.play("loss");
  assert.equal(await game.visible("WinPopup"), false);
  won(10);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/big");
  await game.step(2.5);
  const counted = await game.text("WinPopup/Card/Plate/Amount");
  assert.match(counted, /^\d+\.\d{3}$/);
  assert.ok(Number(counted) > 3 && Number(counted) < 10, counted);
  near(await timeToHide(game, "WinPopup"), 0.5, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "10.000");
});

test("a tap on the big win closes it at once and logs that the win was skipped", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 10, wins: [] }), times: 1 });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.5);
  const from = game.log.length;
  await game.tap("WinPopup");
  await game.frames(2);
  assert.equal(await game.visible("WinPopup"), false);
  assert.ok(game.log.slice(from).some(({ text }) => text === "Skip win called"));
  await game.untilTappable("Spin", { within: 2 });
});

test("suns show their values, made up outside the chain, and a jackpot's value shows its tier's badge", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix[1][2] = "11";
    answer.matrix[2][3] = "11";
    answer.features.bonus.scatterValues = [
      { value: 2, index: [1, 2] },
      { value: 50, index: [2, 3] },
    ];
  });
  await game.play("loss");
  const value = await game.text("Window/Reel2/Cell1/Value");
  const shown = Number(value);
  assert.match(value, /^\d+\.\d$/);
  assert.ok([15, 20, 25, 30, 35].includes(shown), value);
  assert.equal(await game.visible("Window/Reel3/Cell2/Value"), false);
  assert.equal((await game.node("Window/Reel3/Cell2/Badge")).sprite, "jackpot/1");
  assert.ok(Math.abs((await game.node("Window/Reel2/Cell1/Symbol")).scale.x - 1.8) < 0.01);
});

test("enlarged suns on the top and bottom rows beat whole inside the reel window, in every wide window", async (t) => {
  const game = await start(t);
  const edgeSuns = [
    [0, 0],
    [3, 1],
    [0, 3],
    [3, 4],
  ];
  const file = path.join(tmpdir(), `SL_QUZA-${process.pid}.png`);
  const pixels = async () => {
    await game.screenshot(file);
    return sharp(file).raw().toBuffer({ resolveWithObject: true });
  };
  const cut = [];
  for (const [width, height] of WIDE_WINDOWS) {
    await game.resize(width, height);
    await game.play("loss");
    const plain = await pixels();
    shape(game, (answer) => {
      for (const [row, reel] of edgeSuns) answer.matrix[row][reel] = "11";
      answer.features.bonus.scatterValues = edgeSuns.map((index, at) => ({ value: at === 1 ? 50 : 2, index }));
    });
    await game.play("loss");
    const window = (await game.node("Window")).box;
    // Over a beat of the suns: the strip just inside the window's edge beyond each shows the reels' own ground.
    for (let moment = 0; moment < 5; moment++) {
      const suns = await pixels();
      for (const [row, reel] of edgeSuns) {
        const cell = (await game.node(`Window/Reel${reel}/Cell${row}`)).box;
        const edge = row === 0 ? window.y : window.y + window.height - 4;
        let changed = 0;
        let all = 0;
        for (let y = Math.ceil(edge); y < Math.floor(edge + 4); y++)
          for (let x = Math.ceil(cell.x + cell.width / 4); x < Math.floor(cell.x + (cell.width * 3) / 4); x++) {
            const at = (y * suns.info.width + x) * suns.info.channels;
            const apart = Math.max(...[0, 1, 2].map((c) => Math.abs(suns.data[at + c] - plain.data[at + c])));
            all++;
            if (apart > 48) changed++;
          }
        if (changed > all * 0.05)
          cut.push(
            `${width}x${height}, ${moment}: the sun at row ${row}, reel ${reel}, ${Math.round((100 * changed) / all)}%`,
          );
      }
      await game.step(0.13);
    }
  }
  assert.deepEqual(cut, []);
});

test("free spins: the award, a chosen fire sent unanswered, its start screen 2 s later, and the run to its total", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  assert.equal(await game.text("FreeSpinOptions/Free_Text"), "10 Free spins awarded.");
  assert.equal(await game.text("FreeSpinOption2/Multiplier"), "2x 3x\n5x");
  assert.equal(await game.text("FreeSpinOption2/Index"), "10");
  assert.equal(await game.tappable("Spin"), false);
  await game.tap("FreeSpinOption2");
  assert.deepEqual(sentOf(game, "FREESPIN"), [
    '{"type":"FREESPIN","payload":{"betIndex":0,"Event":"FREESPINOPTION","option":2}}',
  ]);
  near(await game.timeUntil(() => game.visible("FreeSpinStartupPanel")), 2, 0.1);
  assert.equal(await game.text("FreeSpinStartupPanel/Multiplyers"), "2x      3x    5x");
  assert.equal(await game.text("FreeSpinStartupPanel/NoOFFreeSpintxt"), "10");
  const before = sentOf(game, "SPIN").length;
  const balance = await game.shownBalance();
  await game.tap("StartFreeSpinButton");
  await game.until(() => game.server.session.state.freeSpins === 0, { within: 120 });
  await game.rest({ within: 30 });
  assert.equal(sentOf(game, "SPIN").length, before + 10);
  assert.ok((await game.shownBalance()) >= balance, "free spins cost nothing");
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.checkBalance();
});

test("a run's total shows 2 s before the slide; the mystery sends one of the five", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption5", { within: 15 });
  await game.tap("FreeSpinOption5");
  const option = JSON.parse(sentOf(game, "FREESPIN")[0]).payload.option;
  assert.ok(option >= 0 && option < 5, `option ${option}`);
  await game.untilTappable("StartFreeSpinButton", { within: 5 });
  await game.tap("StartFreeSpinButton");
  // Every spin of the run wins its line, so the total shows.
  for (let spins = 0; spins < 30; spins++) game.server.force("one line");
  await game.untilVisible("BonusWinObj", { within: 200 });
  // The amount is written as the panel opens; its words show once the card has faded in.
  assert.ok(Number((await game.node("BonusWinObj/BonusWinAmount")).text) > 0);
  near(await game.timeUntil(() => game.visible("SlideChangePopup")), 2, 0.1);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the Ember Chain locks the trigger's suns four rows down, counts respins and collects every value into the win", async (t) => {
  const game = await start(t, 1000);
  const heard = game.sounds.length;
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  const clips = game.sounds.slice(heard).map(({ clip }) => clip);
  assert.ok(clips.includes("fanfare"), clips.join());
  const suns = game.server.session.state.chain.locked;
  game.server.force("respin with a sun");
  game.server.force("respin without a sun");
  game.server.force("respin without a sun");
  game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  for (const {
    at: [row, reel],
  } of suns)
    assert.equal(await game.visible(`Fire${row}_${reel}/Filter`), false);
  assert.equal(await game.text("RemainingSlotTxt"), "3");
  await game.until(() => sentOf(game, "SPIN").length === 2, { within: 20 });
  assert.equal(await game.text("RemainingSlotTxt"), "3");
  await game.until(() => sentOf(game, "SPIN").length === 3, { within: 20 });
  // A new sun reset the count to three: the counter shows it as the next respin starts.
  assert.equal(await game.text("RemainingSlotTxt"), "3");
  await game.until(() => sentOf(game, "SPIN").length === 4, { within: 20 });
  assert.equal(await game.text("RemainingSlotTxt"), "2");
  await game.until(() => sentOf(game, "SPIN").length === 5, { within: 20 });
  assert.equal(await game.text("RemainingSlotTxt"), "1");
  await game.untilVisible("MovableSun", { within: 20 });
  assert.equal(await game.text("RemainingSlotTxt"), "0");
  const total = game.server.session.state.chain === undefined ? null : 0;
  assert.equal(total, null, "the chain is over on the server");
  await game.rest({ within: 60 });
  // Every sun that locked, the trigger's and the respin's, flew into the win.
  assert.equal(suns.length, 6);
  const collected = suns.reduce((all, { value }) => all + value, 0);
  near(Number(await game.text("Win/Value")), collected, 1e-6);
  assert.equal(await game.visible("BonusSlot"), false);
  // The start page's popup stays open, but covers nothing.
  assert.equal(await game.tappable("Spin"), true);
  await game.checkBalance();
});

test("a fire cell's value stands 14 below the middle of its cell, locked or not, within the cell", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  const [
    {
      at: [row, reel],
    },
  ] = game.server.session.state.chain.locked;
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  for (const cell of [`Fire${row}_${reel}`, "Fire0_0"]) {
    const value = await game.node(`${cell}/NumText`);
    assert.deepEqual([value.position.x, value.position.y], [0, -14], cell);
    assert.ok(inside(value.box, (await game.node(cell)).box), cell);
  }
  await game.rest({ within: 60 });
});

test("an outcome of the base game forced during the Ember Chain leaves its respins to chance and comes with the next spin", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.force("big win");
  await game.tap("EmberChainFeatureStartButton");
  await game.until(() => game.server.session.state.chain === undefined, { within: 200 });
  await game.rest({ within: 60 });
  assert.equal(game.server.forced.length, 1, "the big win waits for the base game");
  const balance = await game.shownBalance();
  await game.tap("Spin");
  await game.rest({ within: 60 });
  assert.equal(game.server.forced.length, 0);
  assert.ok((await game.shownBalance()) >= balance - 1 + 10, "ten times the total bet or more");
  await game.checkBalance();
});

test("the title goes 1.5 s after the chain's start page opens, started or not, and is back as the slide back starts", async (t) => {
  const game = await start(t, 1000);
  assert.equal(await title(game), true);
  await spin(game, "ember chain");
  await game.untilVisible("EmberChainFeatureStartupPage", { within: 10, every: 1 / 60 });
  near(await game.timeUntil(async () => !(await title(game)), { within: 5 }), 1.5, 0.05);
  assert.equal(await game.visible("EmberChainFeatureStartupPage"), true, "the page waits for the player");
  // The chain begins as the slide does: its first respin turns the grid before the grid shows.
  const heard = game.sounds.length;
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5, every: 1 / 60 });
  const clips = game.sounds.slice(heard).map(({ clip }) => clip);
  // The respin's "bonusSpin".
  assert.ok(clips.includes("roll"), clips.join());
  await game.untilVisible("MovableSun", { within: 60 });
  await game.untilVisible("SlideChangePopup", { within: 60, every: 1 / 60 });
  assert.equal(await game.visible("BonusSlot"), true, "the slide back has only begun");
  assert.equal(await title(game), true);
  await game.rest({ within: 60 });
  assert.equal(await title(game), true);
  await game.checkBalance();
});

test("the title goes 1.5 s after the start page opens also when the chain was started before", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilVisible("EmberChainFeatureStartupPage", { within: 10, every: 1 / 60 });
  const opened = game.time;
  await game.step(0.5);
  await game.tap("EmberChainFeatureStartButton");
  await game.until(async () => !(await title(game)), { within: 5, every: 1 / 60 });
  near(game.time - opened, 1.5, 0.05);
  assert.equal(await game.visible("BonusSlot"), false, "the slide has not reached its midpoint");
  await game.rest({ within: 120 });
  assert.equal(await title(game), true);
});

test("in auto spin the chain's start page goes on by itself after 1.5 s", async (t) => {
  const game = await start(t, 1000);
  game.server.force("ember chain");
  await game.hold("Spin", 1.6);
  await game.untilVisible("EmberChainFeatureStartupPage", { within: 10 });
  near(await game.timeUntil(async () => !(await game.visible("EmberChainFeatureStartupPage"))), 1.5, 0.1);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("pongs missed open the reconnection popup at the third and the disconnection popup at the fifth", async (t) => {
  const game = await start(t);
  await checkSilentServer(game);
  // Each miss is a plain warning; the fifth gives the link up with an error.
  assert.deepEqual(
    game.log.filter(({ text }) => /Pong missed|pongs missed/.test(text)).map(({ level, text }) => `${level}: ${text}`),
    [
      ...[1, 2, 3, 4, 5].map((miss) => `warning: Pong missed #${miss}/5`),
      "error: Unable to connect to server — 5 consecutive pongs missed.",
    ],
  );
});

test("another device, ExitUser after 0.5 s, and the background limit counted through HandleFocus alone", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();

  await game.enter();
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.3);
  assert.ok(await game.isInGame());
  await game.untilLeft();

  // The window's own focus counts for nothing; the host's call does.
  await game.enter();
  await game.minimize(true);
  await game.step(61);
  await game.minimize(false);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.member("SlotBehaviour", "HandleFocus", false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the log tells the server's ExitUser, the link's close and, 0.5 s later, the exit's end", async (t) => {
  const game = await start(t);
  const logged = () => game.log.map(({ text }) => text).filter((text) => /\bSocket\b/.test(text));
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.3);
  assert.deepEqual(logged(), ["Dispose my Socket", "Closing Socket"]);
  await game.untilLeft();
  assert.deepEqual(logged(), ["Dispose my Socket", "Closing Socket", "Socket Closed"]);
});

test("spins won during a run show only the start screen again, the run goes on with the server's count, and the next award tells its own", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  const before = sentOf(game, "SPIN").length;
  // The first spin of the run wins more; none of the others does.
  game.server.force("free spins");
  for (let spins = 0; spins < 19; spins++) game.server.force("loss");
  await game.tap("StartFreeSpinButton");
  await game.until(() => sentOf(game, "SPIN").length === before + 1, { within: 5 });
  await game.untilVisible("FreeSpinStartupPanel", { within: 10 });
  assert.equal(await game.visible("FreeSpinOptions"), false);
  assert.equal(await game.text("FreeSpinStartupPanel/NoOFFreeSpintxt"), String(game.server.session.state.freeSpins));
  await game.tap("StartFreeSpinButton");
  await game.rest({ within: 300 });
  assert.equal(sentOf(game, "SPIN").length, before + 20);
  assert.equal(sentOf(game, "FREESPIN").length, 1);
  await game.checkBalance();

  // The next award tells the spins that its run gives, however many more the run before played than it first told.
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  assert.equal(await game.text("FreeSpinOptions/Free_Text"), "10 Free spins awarded.");
});

test("the Ember Chain forced during free spins lands its suns without a chain, and the run goes on", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  const before = sentOf(game, "SPIN").length;
  game.server.force("ember chain");
  await game.tap("StartFreeSpinButton");
  await game.until(() => sentOf(game, "SPIN").length === before + 1, { within: 5 });
  await game.frames(2);
  assert.equal(game.server.forced.length, 0);
  assert.equal(game.server.session.state.chain, undefined);
  await game.until(() => game.server.session.state.freeSpins === 0, { within: 120 });
  await game.rest({ within: 30 });
  assert.equal(sentOf(game, "SPIN").length, before + 10);
  await game.checkBalance();
});

test("a respin that is never answered keeps the grid turning, and the player can still leave", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.fault("SPIN", { silence: true });
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  await game.step(20);
  assert.equal(await game.visible("BonusSlot"), true);
  await game.tap("GameExit_Button");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("a balance under the total bet opens the low-balance popup and sends nothing; a hold short of 1.5 s spins once", async (t) => {
  const game = await start(t, 0.5);
  // The first texts check the balance, and so does every spin.
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  assert.equal(sentOf(game, "SPIN").length, 0);
  await game.tap("LowBalancePopup/Ok");

  game.server.balance = 100;
  game.server.syncBalance(100);
  await game.until(async () => (await game.balanceText()) === "100.000");
  await game.step(1);
  game.server.force("loss");
  await game.hold("Spin", 1.4);
  await game.rest();
  assert.equal(sentOf(game, "SPIN").length, 1);
  assert.equal(await game.visible("AutoSpinStop"), false);
});

test("a balance just at the total bet opens no low-balance popup and spins", async (t) => {
  // Fifty lines at the least line bet of 0.02.
  const game = await start(t, 1);
  await game.step(1.5);
  assert.equal(await game.visible("LowBalancePopup"), false);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.equal(sentOf(game, "SPIN").length, 1);
});

test("a spin that the balance refuses keeps the spin button shut for 1 s behind the low-balance popup", async (t) => {
  const game = await start(t, 0.5);
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  const opened = game.time;
  await game.until(async () => (await game.node("Spin")).interactable, { within: 2, every: 1 / 60 });
  near(game.time - opened, 1, 0.05);
  assert.equal(sentOf(game, "SPIN").length, 0);
});

test("a size from the platform that is not the window's own stays applied until the platform's next word", async (t) => {
  const game = await start(t);
  const place = async () => (await game.node("Game/Reels")).position.y;
  const landscape = await place();
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(1);
  const portrait = await place();
  assert.ok(Math.abs(portrait - landscape) > 10, `the reels move in portrait: ${[landscape, portrait]}`);
  await game.step(1);
  near(await place(), portrait, 0.5);
});

test("a tall window gets the portrait layout, which an Apple device moves clear of its edges; back and forth adds up nothing", async (t) => {
  const game = await start(t);
  const place = async (name) => (await game.node(name)).position;
  const landscape = await place("Game/Reels");
  await game.resize(1080, 2340);
  await game.step(1);
  const portrait = await place("Game/Reels");
  assert.ok(
    Math.abs(portrait.y - landscape.y) > 10,
    `the reels move in portrait: ${JSON.stringify([landscape, portrait])}`,
  );
  assert.ok(await game.tappable("Spin"));
  await game.member("OrientationChange", "DiviceCheck", "IP");
  await game.step(1);
  near((await place("Game/Reels")).y - portrait.y, 100, 0.5);
  await game.member("OrientationChange", "DiviceCheck", "MB");
  await game.resize(1920, 1080);
  await game.step(1);
  await game.resize(1080, 2340);
  await game.step(1);
  near((await place("Game/Reels")).y, portrait.y, 0.5);
  // A square window is landscape.
  await game.resize(1200, 1200);
  await game.step(1);
  near((await place("Game/Reels")).y, landscape.y, 0.5);
  await game.play("loss");
  await game.checkBalance();
});

test("a settings switch first lifts the mute of a lost focus, then mutes its own sources: music the music, sound the clicks and reels", async (t) => {
  const game = await start(t);
  assert.ok((await heardNow(game)).music > 0);
  await game.focus(false);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
  let heard = await heardNow(game);
  assert.equal(heard.music ?? 0, 0);
  assert.ok(heard.click > 0, JSON.stringify(heard));
  await game.focus(true);
  await game.step(0.5);
  assert.equal((await heardNow(game)).music ?? 0, 0);
  await game.tap("SettingsPopup/Music");
  await game.tap("SettingsPopup/Sound");
  await game.step(0.3);
  assert.ok((await heardNow(game)).music > 0);
  await game.tapThrough("SettingsPopup/Close", "MenuClose");
  await spin(game, "loss");
  await game.until(async () => (await game.playing()).some(({ clip }) => clip === "stop"), { within: 5 });
  heard = await heardNow(game);
  assert.equal(heard.stop, 0);
  assert.ok(heard.music > 0);
});

test("turbo stops the reels at once, a frame apart; free spins hold them 0.5 s and show the run's total on the way", async (t) => {
  const game = await start(t, 1000);
  const rest = await cellY(game, 4);
  const landing = async (reel) => Math.abs((await cellY(game, reel)) - rest) < 400;
  await game.tap("Turbo");
  await spin(game, "loss");
  assert.equal(await game.visible("Stop"), false);
  await game.until(() => game.server.requests.length === 1, { within: 3 });
  assert.ok((await game.timeUntil(() => landing(0), { within: 3 })) < 0.1);
  assert.ok((await game.timeUntil(() => landing(4), { within: 1 })) < 0.1);
  await game.rest();
  await game.tap("Turbo");

  await toFreeSpinStart(game);
  shape(game, (answer) => (answer.payload.winAmount = 1.25));
  await game.tap("StartFreeSpinButton");
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  assert.equal(await game.text("FreespinWinTxt"), "0.000");
  await game.until(() => sentOf(game, "SPIN").length === 3, { within: 5 });
  near(await game.timeUntil(() => landing(0), { within: 3 }), 0.5, 0.1);
  near(await game.timeUntil(() => landing(1), { within: 1 }), 0.2, 0.05);
  await game.until(async () => (await game.text("FreespinWinTxt")) === "1.250", { within: 5 });
});

test("the paytable reads the server's pays, options and chain table; the banners tell the suns each row still needs", async (t) => {
  const game = await start(t, 1000);
  const text = async (name) => (await game.node(`PaytablePopup/${name}`)).text;
  assert.equal(await text("SymbolsText0"), "5x - 50x\n4x - 15x\n3x - 5x");
  assert.equal(await text("SymbolsText1"), "5x - 20x\n4x - 6x\n3x - 2x");
  assert.equal(await text("SymbolsText5"), "5x - 300x\n4x - 80x\n3x - 20x");
  // The lantern is the last line: no paying symbol is listed twice.
  await assert.rejects(game.node("PaytablePopup/SymbolsText6"));
  const free = await text("FreeSpin_Text");
  assert.ok(
    free.startsWith(
      "3 scattered                     on reels 2, 3, and 4 pays 2x the total bet and awards selection of one of the " +
        "following: \n\n 20 free games with 1X, 2X, or 3X multiplier for all line wins with \n\n15 free games with",
    ),
    free,
  );
  assert.ok(free.includes("to free games with 1X, 2X, 3X, 3X, 5X, 8X, or 10X multiplier for all line wins with \n\n"));
  assert.ok(
    (await text("EmberChain_Text")).startsWith(
      "4 or more scattered         triggers the Ember Chain Feature. The feature starts with 4 unlock rows when " +
        "triggered with 4 to 7             symbols, or 5 unlocked rows when triggered with 8 to 11 All unlocked rows",
    ),
  );

  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  await game.step(1.7);
  // Five suns of the trigger; rows 0 to 3 open from 20, 16, 12 and 8.
  const counts = await Promise.all([0, 1, 2, 3].map((row) => game.text(`Rowbanner${row}/Count`)));
  assert.deepEqual(counts, ["15", "11", "7", "3"]);
});

test("a reel drops onto its rest in 0.3 s without passing it; a chain's trigger sounds 1 s after the reels rest", async (t) => {
  const game = await start(t, 1000);
  const rest = await cellY(game, 4);
  await spin(game, "ember chain");
  await game.until(() => game.server.requests.length === 1, { within: 3 });
  await game.until(async () => Math.abs((await cellY(game, 4)) - rest) < 400, { within: 5 });
  let lowest = 0;
  const landed = await game.timeUntil(
    async () => {
      const offset = (await cellY(game, 4)) - rest;
      lowest = Math.min(lowest, offset);
      return Math.abs(offset) < 0.01;
    },
    { within: 5 },
  );
  near(landed, 0.3, 0.05);
  assert.ok(lowest > -0.5, `passed its rest by ${-lowest}`);
  const heard = game.sounds.length;
  const sounded = () => game.sounds.slice(heard).some(({ clip }) => clip === "fanfare");
  near(await game.timeUntil(sounded, { within: 5 }), 1, 0.1);
});

test("a chain respin whose answer cannot be read puts the chain away, is told, and the next spin shows the server's balance", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  await game.until(() => sentOf(game, "SPIN").length === 2, { within: 20 });
  await checkUnreadTold(game, {});
  await game.untilTappable("Spin", { within: 30 });
  game.takeFaults();
  assert.deepEqual(
    await Promise.all(["BonusSlot", "MovableSun", "EmberChainFeatureStartupPage"].map((name) => game.visible(name))),
    [false, false, false],
  );
  await game.play("loss");
  await game.checkBalance();
});

test("free spins won in auto spin take the mystery by themselves", async (t) => {
  const game = await start(t, 1000);
  game.server.force("free spins");
  await game.hold("Spin", 1.6);
  await game.until(() => sentOf(game, "FREESPIN").length === 1, { within: 20 });
  await game.step(1);
  assert.equal(sentOf(game, "FREESPIN").length, 1, "the choice goes out once");
  const { option } = JSON.parse(sentOf(game, "FREESPIN")[0]).payload;
  assert.ok(option >= 0 && option < 5, `the mystery draws one of the five: ${option}`);
  assert.equal(await game.visible("FreeSpinOption5/SelectEffectImg"), true, "the mystery glows as chosen");
  await game.untilVisible("FreeSpinStartupPanel", { within: 5 });
});

test("the exit button logs its press as it opens the quit popup, and each of the popup's buttons its own", async (t) => {
  const game = await start(t);
  const quitLog = () => game.log.map(({ text }) => text).filter((text) => /^quit event: /i.test(text));
  for (const press of ["QuitPopup/No", "QuitPopup/Close", "QuitPopup/Yes"]) {
    const before = quitLog().length;
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    assert.deepEqual(quitLog().slice(before), ["Quit event: pressed Big_X button"]);
    await game.tap(press);
    assert.equal(quitLog().length, before + 2, `${press} logs nothing`);
  }
  await game.untilLeft();
});

test("the link logs its hand-off, a true socket state, the background's limit and its way out in two steps", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkLinkLog(game, {
    told: [
      handOffLine,
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      "Closing Socket",
      "Socket Closed",
    ],
    untold: [
      "Connected to server",
      "Setup socket manager",
      "nameSpace:",
      "Balance Sync",
      "Waiting for socket to close",
    ],
    away: (hidden) => game.member("SlotBehaviour", "HandleFocus", !hidden),
  });
});

test("a free spin's lines burn alongside the next pause: a win holds the run 1 s longer than a loss, by its delay alone", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  // Win, loss, win: the gap after each spin's request tells how long that spin held the run.
  for (const outcome of ["one line", "loss", "one line", "loss"]) game.server.force(outcome);
  const before = sentOf(game, "SPIN").length;
  await game.tap("StartFreeSpinButton");
  const times = [];
  for (let spins = 1; spins <= 4; spins++) {
    await game.until(() => sentOf(game, "SPIN").length === before + spins, { within: 20, every: 0 });
    times.push(game.time);
  }
  const [afterWin, afterLoss, afterSecondWin] = times.slice(1).map((time, index) => time - times[index]);
  near(afterWin - afterLoss, 1, 0.05);
  near(afterSecondWin - afterLoss, 1, 0.05);
});

test("the chain's last collected sun leaves the server's balance showing before the slide back", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.until(() => game.server.session.state.chain === undefined, { within: 60 });
  await game.untilVisible("MovableSun", { within: 20 });
  // The flights follow one another; the last has ended once none has started for longer than a flight's wait.
  let flying = game.time;
  await game.until(
    async () => {
      if (await game.visible("MovableSun")) flying = game.time;
      return game.time - flying > 1;
    },
    { within: 60, every: 0 },
  );
  assert.equal(await game.visible("BonusSlot"), true, "still on the fire grid");
  assert.equal(await game.shownBalance(), game.server.balance);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("a run's total fades its card in over 0.3 s, then opens its words out to 0.8 of their width in 0.4 s", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  for (let spins = 0; spins < 30; spins++) game.server.force("one line");
  await game.tap("StartFreeSpinButton");
  await game.untilVisible("BonusWinObj", { within: 200 });
  await game.step(0.15);
  const { alpha } = await game.node("BonusWinObj/Card");
  assert.ok(alpha > 0 && alpha < 1, `the card on its way in: ${alpha}`);
  assert.equal(await game.visible("BonusWinObj/BonusWinTexts"), false);
  await game.step(0.2);
  const opening = (await game.node("BonusWinObj/BonusWinTexts")).scale;
  assert.ok(opening.x > 0 && opening.x < 0.8 && opening.y === 1, JSON.stringify(opening));
  await game.step(0.4);
  assert.equal((await game.node("BonusWinObj/BonusWinTexts")).scale.x, 0.8);
  assert.match(await game.text("BonusWinObj/BonusWinAmount"), /^\d+\.\d{3}$/);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the first respin turns every open cell, also those set off behind the slide; a new sun turns with its cell until it lands", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.force("respin with a sun");
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  const cells = [...Array(8).keys()].flatMap((row) => [...Array(5).keys()].map((reel) => `Fire${row}_${reel}/Symbol`));
  const looks = () => Promise.all(cells.map(async (cell) => await game.node(cell)));
  await game.until(() => sentOf(game, "SPIN").length === 2, { within: 20, every: 0 });
  const before = await looks();
  await game.frames(1);
  const after = await looks();
  const locked = cells.filter((cell, index) => before[index].sprite === "symbol/11");
  const still = cells.filter(
    (cell, index) => !locked.includes(cell) && before[index].position.y === after[index].position.y,
  );
  assert.deepEqual(still, [], "every cell that is not locked turns as the answer is asked for");
  // The answer came with that frame: the new sun shows at once, on its cell that still turns.
  const [symbol] = cells.filter((cell, index) => !locked.includes(cell) && after[index].sprite === "symbol/11");
  assert.ok(symbol, "a new sun shows as the answer comes");
  const turning = [];
  for (let frame = 0; frame < 3; frame++) {
    await game.frames(1);
    const { sprite, position } = await game.node(symbol);
    assert.equal(sprite, "symbol/11");
    turning.push(position.y);
  }
  assert.ok(new Set(turning).size > 1, `its cell turns: ${turning.join(" ")}`);
  await game.step(3);
  near((await game.node(symbol)).position.y, 0, 0.5);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("the lantern, the fire and the sun stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QUZA"), { selector: "Scenery" });
});

test("the row of controls and the menu's opener stand on the dark strip in every shape of window", async (t) => {
  const game = await start(t);
  const landscape = [
    LANDSCAPE,
    [1280, 720],
    [1280, 800],
    ODD_WINDOWS.tablet,
    ODD_WINDOWS.square,
    ODD_WINDOWS["wide phone"],
  ];
  await checkOnStrip(
    game,
    "Bar",
    ["MenuOpen", "Balance", "BetMinus", "TotalBet", "BetPlus", "Turbo", "Win"],
    landscape,
  );
  // In portrait the foot keeps the strip, with the balance and the total bet on it, on a screen of any height.
  const portrait = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"], [600, 1400]];
  await checkOnStrip(game, "Bar", ["MenuOpen", "Balance", "BetMinus", "TotalBet", "BetPlus"], portrait);
  const { box: bar } = await game.node("Bar");
  assert.ok(bar.y + bar.height >= 1400, `the strip ${JSON.stringify(bar)} stands off the foot`);
});

test("a respin that the server refuses ends the chain as a refusal, with the server's balance", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.fault("SPIN", { refuse: "Bet is locked", times: 1 });
  await game.tap("EmberChainFeatureStartButton");
  await game.rest();
  const told = game.log.filter(({ text }) => text.startsWith("[Round]")).map(({ level, text }) => `${level} ${text}`);
  assert.deepEqual(told, []);
  await game.checkBalance();
});

test("the spin's hold hint and the way out stand whole and clear of the window's edges in every shape of window", async (t) => {
  const game = await start(t);
  const windows = [LANDSCAPE, [1920, 1080], PORTRAIT, ...Object.values(ODD_WINDOWS)];
  const tight = [];
  for (const [width, height] of windows) {
    await game.resize(width, height);
    await game.step(2);
    for (const name of ["Spin/Hint", "GameExit_Button"]) {
      assert.ok(await game.visible(name), `${name} shows in ${width}x${height}`);
      const { x, y, width: w, height: h } = (await game.node(name)).box;
      const gap = Math.min(x, y, width - x - w, height - y - h);
      // As far in as the bar keeps its buttons.
      if (gap < barMargin(width, height))
        tight.push(`${name} in ${width}x${height}: ${Math.round(gap)} px from an edge`);
    }
  }
  assert.deepEqual(tight, []);
});

test("the free-spin and Ember Chain screens' way out stands where the slot's own does, in every shape of window", async (t) => {
  const game = await start(t, 1000);
  const windows = [LANDSCAPE, PORTRAIT, ODD_WINDOWS.tablet, ODD_WINDOWS["short portrait"]];
  const apart = [];
  const compare = async (screen) => {
    for (const [width, height] of windows) {
      await game.resize(width, height);
      await game.step(1.2);
      const own = (await game.node("Game/GameExit_Button")).box;
      const shown = (await game.node(`${screen}/GameExitBonus_Button`)).box;
      if (Math.hypot(own.x - shown.x, own.y - shown.y) > 1)
        apart.push(`${screen} in ${width}x${height}: ${Math.round(shown.x)},${Math.round(shown.y)}`);
    }
    await game.resize(...LANDSCAPE);
    await game.step(1.2);
  };
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  await compare("FreeSpinOptions");
  await game.tap("FreeSpinOption2");
  await game.untilTappable("StartFreeSpinButton", { within: 5 });
  await compare("FreeSpinStartupPanel");
  assert.deepEqual(apart, []);
  // It is the one a tap there reaches, over the slot's own.
  await game.tap("FreeSpinStartupPanel/GameExitBonus_Button");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/No");
  assert.ok(await game.tappable("StartFreeSpinButton"));
  await game.tap("StartFreeSpinButton");
  await game.rest();

  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  await compare("StartupExit");
  assert.deepEqual(apart, []);
});

test("the free-spin choice's way out stands clear of its card in every shape of window", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  const over = [];
  for (const [width, height] of [[1920, 1080], [1280, 720], LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(1.2);
    const card = (await game.node("FreeSpinOptions/Card")).box;
    const wayOut = (await game.node("FreeSpinOptions/GameExitBonus_Button")).box;
    if (!apart(card, wayOut)) over.push(`${width}x${height}: ${JSON.stringify(wayOut)} on ${JSON.stringify(card)}`);
  }
  assert.deepEqual(over, []);
  // Still the one a tap there reaches.
  await game.tap("FreeSpinOptions/GameExitBonus_Button");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/No");
  assert.ok(await game.tappable("FreeSpinOption2"));
});

test("the paytable's pays and features read as large in a portrait window as in a landscape one, each in the card and clear of the others", async (t) => {
  const game = await start(t);
  /** A text's letters in the window's pixels. */
  const pixels = ({ fontSize, size, box }) => (fontSize * box.height) / size.y;
  const read = async (page, names) => {
    const card = (await game.node("PaytablePopup")).box;
    const nodes = await Promise.all(names.map((name) => game.node(`PaytablePopup/${page}/${name}`)));
    return { card, nodes };
  };
  const pays = Array.from({ length: 6 }, (_, line) => `SymbolsText${line}`);
  const pictures = [4, 2, 1, 1, 1, 1].flatMap((count, line) =>
    Array.from({ length: count }, (_, index) => `Symbol${line}_${index}`),
  );
  const features = ["FreeSpin_Text", "EmberChain_Text"];
  const sizes = {};
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ODD_WINDOWS["short portrait"]]) {
    const shape = `${width}x${height}`;
    await game.resize(width, height);
    await game.step(1);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.step(0.5);
    const first = await read("Page0", [...pays, ...pictures]);
    await game.tap("PaytablePopup/Next");
    const second = await read("Page1", features);
    for (const { card, nodes } of [first, second]) {
      assert.ok(inside(card, { x: 0, y: 0, width, height }), `${shape}: the card ${JSON.stringify(card)}`);
      for (const [index, node] of nodes.entries()) {
        assert.ok(inside(node.box, card), `${shape}: ${node.name} runs out of the card`);
        for (const other of nodes.slice(index + 1))
          assert.ok(apart(node.box, other.box), `${shape}: ${node.name} over ${other.name}`);
      }
    }
    sizes[shape] = {
      pays: Math.min(...first.nodes.slice(0, pays.length).map(pixels)),
      features: Math.min(...second.nodes.map(pixels)),
    };
    // The paytable opens again at the page last shown: the next shape starts from the pays.
    await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Close", "MenuClose");
  }
  // A short portrait window fits the card by its height, so its prose comes out a little smaller.
  const landscape = sizes[LANDSCAPE.join("x")];
  for (const [shape, { pays: paysPx, features: featuresPx }] of Object.entries(sizes)) {
    assert.ok(paysPx >= 18 && paysPx >= landscape.pays - 0.5, `${shape}: the pays at ${paysPx.toFixed(1)} px`);
    assert.ok(featuresPx >= 14, `${shape}: the features at ${featuresPx.toFixed(1)} px`);
  }
  assert.ok(sizes[PORTRAIT.join("x")].features >= landscape.features - 0.5, JSON.stringify(sizes));
});

test("the Ember Chain's respin count stands clear of the way out and of the window's edges in every shape of window", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  await game.step(2);
  const over = [];
  for (const [width, height] of [[1280, 720], LANDSCAPE, [1920, 1080], PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    await game.resize(width, height);
    await game.step(0.6);
    const count = (await game.node("BonusCountUI")).box;
    const exits = (await game.nodes("GameExit_Button")).filter(({ visible }) => visible);
    assert.ok(exits.length > 0, `a way out shows in ${width}x${height}`);
    for (const { path, box } of exits) if (!apart(count, box)) over.push(`${width}x${height}: ${path}`);
  }
  assert.deepEqual(over, []);
  assert.deepEqual(await nearEdges(game, "BonusCountUI", [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet]), []);
});

test("the free spins' board keeps the bar's margin from the window's edges in every shape of window", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  await game.tap("StartFreeSpinButton");
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080], PORTRAIT, ...Object.values(ODD_WINDOWS)];
  assert.deepEqual(await nearEdges(game, "FreeSpinBoard", windows, { settle: 0.6 }), []);
});

test("the fires to choose from read as large in a portrait window as in a landscape one, each whole on the card", async (t) => {
  const game = await start(t, 1000);
  await game.resize(...PORTRAIT);
  await game.step(1);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  const sizes = {};
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ODD_WINDOWS["short portrait"]]) {
    const shape = `${width}x${height}`;
    await game.resize(width, height);
    await game.step(1);
    const card = (await game.node("FreeSpinOptions/Card")).box;
    assert.ok(inside(card, { x: 0, y: 0, width, height }), `${shape}: the card ${JSON.stringify(card)}`);
    const options = [];
    for (let index = 0; index < 6; index++) {
      const option = (await game.node(`FreeSpinOption${index}`)).box;
      assert.ok(inside(option, card), `${shape}: FreeSpinOption${index} runs out of the card`);
      for (const other of options) assert.ok(apart(option, other), `${shape}: FreeSpinOption${index} over another`);
      options.push(option);
    }
    const { fontSize, size, box } = await game.node("FreeSpinOption0/Multiplier");
    sizes[shape] = (fontSize * box.height) / size.y;
  }
  // As with the paytable, a short portrait window fits the card by its height.
  for (const [shape, pixels] of Object.entries(sizes))
    assert.ok(pixels >= 14, `${shape}: the multipliers at ${pixels.toFixed(1)} px`);
  assert.ok(sizes[PORTRAIT.join("x")] >= sizes[LANDSCAPE.join("x")] - 0.5, JSON.stringify(sizes));
});

test("a link lost as a chain respin's cells begin to turn asks for nothing more: the balance behind the popup is the server's", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respin = 0; respin < 3; respin++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.until(() => sentOf(game, "SPIN").length === 2, { within: 20 });
  // The first respin has landed and the next one's cells set off.
  await game.until(async () => (await game.text("RemainingSlotTxt")) === "2", { within: 20, every: 0 });
  await game.frames(2);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  const logged = game.log.length;
  await game.step(20);
  assert.equal(sentOf(game, "SPIN").length, 2, "a respin was asked for behind the popup");
  const tried = game.log.slice(logged).filter(({ text }) => /not connected/i.test(text));
  assert.deepEqual(
    tried.map(({ text }) => text),
    [],
    "a respin was tried behind the popup",
  );
  near(await game.shownBalance(), game.server.balance, 0.0005);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a link lost once free spins have paused auto spin sends no choice of fire behind the popup", async (t) => {
  const game = await start(t, 1000);
  game.server.force("free spins");
  await game.hold("Spin", 1.6);
  await game.until(() => game.server.requests.length === 1, { within: 20 });
  await game.until(async () => !(await game.visible("AutoSpinStop")), { within: 20, every: 0 });
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 10 });
  const logged = game.log.length;
  await game.step(20);
  const tried = game.log.slice(logged).filter(({ text }) => /not connected/i.test(text));
  assert.deepEqual(
    tried.map(({ text }) => text),
    [],
    "the choice was tried behind the popup",
  );
  assert.equal(sentOf(game, "FREESPIN").length, 0);
  near(await game.shownBalance(), game.server.balance, 0.0005);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, 0.01));
});

test("a stop pressed before the answer lands the reels 0.1 s after it, a frame apart", async (t) => {
  const game = await start(t);
  const rest = await cellY(game, 4);
  const landing = async (reel) => Math.abs((await cellY(game, reel)) - rest) < 400;
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(game, "loss");
  await game.untilTappable("Stop", { within: 2 });
  await game.tap("Stop");
  await game.until(() => game.server.requests.length === 1);
  near(await game.timeUntil(() => landing(0), { within: 3 }), 1.1, 0.05);
  // The other four follow a frame after one another.
  near(await game.timeUntil(() => landing(4), { within: 1 }), 4 / 60, 0.02);
  await game.rest();
});

test("a hold of exactly 1.5 s starts auto spin, and its release adds no spin of its own", async (t) => {
  const game = await start(t, 1000);
  for (let spins = 0; spins < 5; spins++) game.server.force("loss");
  await game.hold("Spin", 1.5);
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3 });
  await game.step(0.3);
  assert.equal(sentOf(game, "SPIN").length, 1);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
});

test("a symbol that pays nothing for five starts its pays with a line break", async (t) => {
  const game = await launch(t, "SL_QUZA", {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 15, 5]),
        times: 1,
      }),
  });
  assert.equal((await game.node("PaytablePopup/SymbolsText0")).text, "\n4x - 15x\n3x - 5x");
});

test("a pong that comes back after the reconnection popup closes it at the next step; a player who chose to leave sees no link lost", async (t) => {
  const game = await start(t);
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  lift();
  // The next ping is answered at once; the step after it finds no miss and closes the popup.
  near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 10 }), 4, 0.1);
  await game.step(12);
  assert.equal(await game.visible("DisconnectPopup"), false);

  await game.tap("GameExit_Button");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  game.server.drop();
  await game.step(0.2);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilLeft();
});

test("the controls come back 2 s after the chain's slide back begins, while the flame is still on its way", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("MovableSun", { within: 60 });
  await game.untilVisible("SlideChangePopup", { within: 60, every: 1 / 60 });
  near(await game.timeUntil(() => game.tappable("Spin"), { within: 10, every: 1 / 60 }), 2, 0.1);
  assert.equal(await game.visible("SlideChangePopup"), true);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("each win line sounds once as the lines are read, and the next spin's press writes the win back to 0.000", async (t) => {
  const game = await start(t, 1000);
  shape(game, (answer) => {
    answer.payload.wins = [
      { line: 0, positions: [0, 1, 2], amount: 0.1 },
      { line: 1, positions: [0, 1, 2], amount: 0.2 },
    ];
    answer.payload.winAmount = 0.3;
  });
  const from = game.sounds.length;
  await game.play("loss");
  assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "win").length, 2);
  assert.equal(await game.text("Win/Value"), "0.300");
  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
});

test("the jackpots follow the line bet in plain numbers", async (t) => {
  const game = await start(t, 1000);
  const tiers = async () => Promise.all((await game.nodes("MiniMajorMinor/Value")).map(({ text }) => text));
  assert.deepEqual(await tiers(), ["20", "50", "100", "500"]);
  await game.tap("BetPlus");
  assert.deepEqual(await tiers(), ["50", "125", "250", "1250"]);
});

test("the big win opens with its fanfare and closes with a click", async (t) => {
  const game = await start(t, 1000);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 20, wins: [] }), times: 1 });
  const from = game.sounds.length;
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  assert.ok(game.sounds.slice(from).some(({ clip }) => clip === "big-win"));
  const shown = game.sounds.length;
  await game.untilHidden("WinPopup", { within: 5, every: 1 / 60 });
  assert.ok(
    game.sounds.slice(shown).some(({ clip }) => clip === "click"),
    "the close clicks",
  );
  await game.rest();
});

test("the free spins' board starts from the chosen fire's count, and the chosen fire beats between 0.9 and 1.1", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption0", { within: 15 });
  await game.tap("FreeSpinOption0");
  await game.step(0.8);
  near((await game.node("FreeSpinOption0")).scale.x, 1.1, 0.02);
  assert.equal(await game.visible("FreeSpinOption0/SelectEffectImg"), true);
  await game.untilTappable("StartFreeSpinButton", { within: 5 });
  await game.tap("StartFreeSpinButton");
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "20");
});

test("a row opens as the eighth sun locks: its banner blazes, holds 1 s, and only then do the cells turn", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin with a sun");
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.until(() => sentOf(game, "SPIN").length === 4, { within: 30 });
  await game.until(() => game.server.session.state.chain.locked.length === 8);
  const from = game.sounds.length;
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "explosion"), {
    within: 10,
    every: 1 / 60,
  });
  const blast = game.time;
  assert.equal(await game.text("Rowbanner3/Count"), "0");
  assert.deepEqual(await Promise.all([0, 1, 2].map((row) => game.text(`Rowbanner${row}/Count`))), ["12", "8", "4"]);
  await game.until(() => game.sounds.slice(from).some(({ clip }) => clip === "roll"), { within: 5, every: 1 / 60 });
  near(game.time - blast, 1, 0.05);
  assert.equal(await game.visible("Rowbanner3"), false);
  assert.equal(await game.visible("Rowbanner2"), true);
  await game.rest({ within: 120 });
  await game.checkBalance();
});

test("each collected sun burns 0.8 s before its whoosh, one whoosh a sun", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("MovableSun", { within: 60, every: 1 / 60 });
  const from = game.sounds.length;
  near(
    await game.timeUntil(() => game.sounds.slice(from).some(({ clip }) => clip === "whoosh"), { every: 1 / 60 }),
    0.8,
    0.05,
  );
  await game.untilVisible("SlideChangePopup", { within: 60 });
  assert.equal(game.sounds.slice(from).filter(({ clip }) => clip === "whoosh").length, 5);
  await game.rest({ within: 30 });
});

test("a pressed button shrinks to 0.9 in 0.2 s and grows back in 0.2 s as it is let go", async (t) => {
  const game = await start(t, 1000);
  const scale = async () => (await game.node("BetPlus")).scale.x;
  const point = await game.aim("BetPlus");
  await game.pointer("down", point);
  await game.step(0.1);
  const halfway = await scale();
  assert.ok(halfway > 0.9 && halfway < 1, `${halfway}`);
  await game.step(0.15);
  near(await scale(), 0.9, 0.001);
  await game.pointer("up", point);
  await game.step(0.25);
  near(await scale(), 1, 0.001);
});

test("a scroll on a winning line turns its frames at 75 a second, more than twice the pace of the others", async (t) => {
  const game = await start(t);
  // Every cell a scroll, and the first line paid over all five.
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map(() => "12"));
      Object.assign(answer.payload, { winAmount: 0.5, wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 0.5 }] });
    },
    times: 1,
  });
  await spin(game, "loss");
  const frame = async (row) => (await game.node(`Window/Reel0/Cell${row}/Symbol`)).frame;
  let row;
  await game.until(
    async () => {
      for (let each = 0; each < 4; each++) if ((await frame(each)) > 0) return ((row = each), true);
      return false;
    },
    { within: 6, every: 1 / 240 },
  );
  // From its second frame back to its first: 23 of its 24 frames, each 1/75 s, or one of the client's frames of 1/60 s
  // where that is longer; at 28 a second the others take 23/28 s.
  const from = game.time;
  await game.until(async () => (await frame(row)) === 0, { within: 2, every: 1 / 240 });
  near(game.time - from, 23 * Math.max(1 / 75, 1 / 60), 0.02);
});

test("a size that is not two whole numbers above 0 is named in a warning and leaves the layout as it was", async (t) => {
  const game = await start(t);
  const place = async () => (await game.node("Game/Reels")).position.y;
  const landscape = await place();
  for (const size of ["1080x2340", "0,2340", "1080,2340,1", "a,b"]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(1);
    near(await place(), landscape, 0.5);
    const warned = game.log.slice(from).filter(({ level }) => level === "warning");
    assert.deepEqual(
      warned.map(({ text }) => text),
      [`[OrientationChange] Invalid format received in SwitchDisplay: ${size}`],
    );
  }
  game.takeFaults();
});

test("an init whose multipliers are not whole comes to rest, writes them as they read and plays", async (t) => {
  // The rules' own lists stay as they are for the other scenarios.
  const edit = (init) => {
    init.features = structuredClone(init.features);
    init.features.freespinOptions[0].multiplier = [2.5, 3, 5];
  };
  const game = await launch(t, "SL_QUZA", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit });
    },
  });
  const free = (await game.node("PaytablePopup/FreeSpin_Text")).text;
  assert.ok(free.includes("20 free games with 2.5X, 3X, or 5X multiplier"), free);
  assert.ok(free.includes("to free games with 2.5X, 3X, 5X, 3X, 5X, 8X, or 10X multiplier"), free);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption0", { within: 15 });
  assert.equal(await game.text("FreeSpinOption0/Multiplier"), "2.5x 3x\n5x");
  await game.tap("FreeSpinOption0");
  await game.untilTappable("StartFreeSpinButton", { within: 5 });
  assert.equal(await game.text("FreeSpinStartupPanel/Multiplyers"), "2.5x      3x    5x");
});

test("in turbo each collected sun stands 0.5 s at its cell before it flies, and the win counts up in its plain form", async (t) => {
  const game = await start(t, 1000);
  await game.tap("Turbo");
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  const suns = game.server.session.state.chain.locked;
  await game.untilVisible("MovableSun", { within: 60 });
  const from = (await game.node("MovableSun")).position;
  const flies = async () => {
    const at = (await game.node("MovableSun")).position;
    return Math.abs(at.x - from.x) + Math.abs(at.y - from.y) > 0.5;
  };
  near(await game.timeUntil(flies, { within: 5, every: 0 }), 0.5, 0.05);
  // Row by row from the top, cell by cell from the left, each value added as it lands.
  const order = [...suns].sort(({ at: [r1, c1] }, { at: [r2, c2] }) => r1 - r2 || c1 - c2);
  const sums = order.map((_, index) => String(order.slice(0, index + 1).reduce((all, { value }) => all + value, 0)));
  const wins = [];
  await game.until(
    async () => {
      const win = await game.text("Win/Value");
      if (win !== wins.at(-1)) wins.push(win);
      return !(await game.visible("BonusSlot"));
    },
    { within: 60, every: 0 },
  );
  assert.deepEqual(wins, ["0", ...sums]);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("the popups of free spins close with a click: the start screen, the slide, and the run's popup 0.3 s after it", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  for (let spins = 0; spins < 10; spins++) game.server.force("loss");
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = clicks();
  await game.tap("StartFreeSpinButton");
  await game.frames(1);
  assert.equal(clicks(), before + 1, "the start screen closes with one click");
  await game.untilVisible("SlideChangePopup", { within: 200 });
  const slid = clicks();
  await game.untilHidden("SlideChangePopup", { within: 5, every: 1 / 60 });
  assert.equal(clicks(), slid + 1, "the slide's popup closes with a click");
  near(await game.timeUntil(() => clicks() === slid + 2, { every: 1 / 60 }), 0.3, 0.05);
  await game.rest({ within: 30 });
});

test("the Ember Chain's slides each close with a click", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  for (let slide = 0; slide < 2; slide++) {
    await game.untilVisible("SlideChangePopup", { within: 120, every: 1 / 60 });
    const from = game.sounds.length;
    near(await game.timeUntil(async () => !(await game.visible("SlideChangePopup")), { every: 1 / 60 }), 3, 0.05);
    assert.deepEqual(
      game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .filter((clip) => clip === "click"),
      ["click"],
    );
  }
  await game.rest({ within: 30 });
});

test("the settings and the popups that open by themselves open in silence; the menu, the paytable and the way out click", async (t) => {
  const game = await start(t, 0.5);
  const clicksOf = async (act) => {
    const before = game.sounds.length;
    await act();
    await game.frames(2);
    return game.sounds.slice(before).filter(({ clip }) => clip === "click").length;
  };
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  await game.step(0.5);
  const heard = [];
  // A spin refused for the balance: the stop of auto spin clicks, on or off, and the popup opens in silence.
  heard.push(["Spin", await clicksOf(() => game.tap("Spin"))]);
  await game.tap("LowBalancePopup/Ok");
  // A balance pushed under the stake opens it by itself.
  heard.push(["sync", await clicksOf(() => game.server.syncBalance(0.4))]);
  const taps = ["LowBalancePopup/Ok", "MenuOpen", "Menu/Settings", "SettingsPopup/Close", "Menu/Paytable"];
  taps.push(
    "PaytablePopup/Close",
    "GameExit_Button",
    "QuitPopup/Close",
    "GameExit_Button",
    "QuitPopup/No",
    "MenuClose",
  );
  for (const target of taps) {
    await game.untilTappable(target, { within: 3 });
    heard.push([target, await clicksOf(() => game.tap(target))]);
  }
  assert.deepEqual(heard, [
    ["Spin", 1],
    ["sync", 0],
    ["LowBalancePopup/Ok", 1],
    ["MenuOpen", 1],
    ["Menu/Settings", 0],
    ["SettingsPopup/Close", 1],
    ["Menu/Paytable", 1],
    ["PaytablePopup/Close", 1],
    ["GameExit_Button", 1],
    ["QuitPopup/Close", 1],
    ["GameExit_Button", 1],
    ["QuitPopup/No", 1],
    ["MenuClose", 1],
  ]);
});

test("a big win in free spins opens no popup, and the run takes it into its total", async (t) => {
  const game = await start(t, 1000);
  await toFreeSpinStart(game);
  // Twenty total bets on the run's first spin.
  shape(game, (answer) => (answer.payload.winAmount = 20));
  await game.tap("StartFreeSpinButton");
  let popup = false;
  let total = 0;
  await game.until(
    async () => {
      popup ||= await game.visible("WinPopup");
      total = Math.max(total, Number(await game.text("FreespinWinTxt")) || 0);
      return game.server.session.state.freeSpins === 0;
    },
    { within: 120, every: 0.2 },
  );
  await game.rest({ within: 30 });
  assert.equal(popup, false);
  assert.ok(total >= 20, `the run's total reached ${total}`);
});

test("the portrait layout takes the round's win, balance and stake as the landscape one showed them", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "one line");
  await game.rest();
  const shown = await texts(game, "Win", "Balance", "TotalBet");
  await game.resize(1080, 2340);
  await game.step(1);
  assert.deepEqual(await texts(game, "Win", "Balance", "TotalBet"), shown);
});

test("a win in manual play shows each line's cells on their own for 1.5 s, then stills them", async (t) => {
  const game = await start(t, 1000);
  shape(game, (answer) => {
    answer.matrix = answer.matrix.map((row) => row.map(() => "3"));
    answer.payload.winAmount = 0.3;
    answer.payload.wins = [
      { line: 0, positions: [0, 1, 2], amount: 0.1 },
      { line: 1, positions: [0, 1, 2], amount: 0.2 },
    ];
  });
  const rows = game.server.session.game.rules.init(game.server.session).gameData.lines;
  const frame = (row, reel) => game.node(`Window/Reel${reel}/Cell${row}/Symbol`).then(({ frame }) => frame);
  // A line's cells turn their frames while it shows, and rest on their first frame once it is stilled.
  const turning = async (line) => {
    const before = await Promise.all([0, 1, 2].map((reel) => frame(rows[line][reel], reel)));
    await game.step(0.1);
    const after = await Promise.all([0, 1, 2].map((reel) => frame(rows[line][reel], reel)));
    return before.some((value, reel) => value !== after[reel]);
  };
  await spin(game, "loss");
  await game.until(() => turning(0), { within: 10 });
  const first = game.time;
  assert.equal(await turning(1), false, "the second line beside the first");
  await game.until(() => turning(1), { within: 3 });
  near(game.time - first, 1.5, 0.25);
  assert.equal(await turning(0), false, "the first line beside the second");
  await game.step(1.6);
  assert.deepEqual([await turning(0), await turning(1)], [false, false]);
  await game.rest();
});

test("the fireballs cross two at a time every 2 s, each for 2.5 s", async (t) => {
  const game = await start(t);
  const counts = [];
  for (let step = 0; step < 40; step++) {
    counts.push((await game.nodes("Fireball")).filter(({ visible }) => visible).length);
    await game.step(0.1);
  }
  // Two in flight, and four for the half second in which the next pair has set out before the last has arrived.
  assert.deepEqual([Math.min(...counts), Math.max(...counts)], [2, 4]);
  near(counts.filter((count) => count === 4).length / counts.length, 0.5 / 2, 0.06);
});

test("the slide to the Ember Chain crosses at an even pace, 1.5 s each way", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("SlideChangePopup", { within: 10, every: 1 / 60 });
  const y = async () => (await game.node("SlideChangeObj")).position.y;
  const from = await y();
  const trail = [];
  for (let quarter = 0; quarter < 6; quarter++) {
    await game.step(0.25);
    trail.push(await y());
  }
  const steps = trail.map((at, index) => at - (index ? trail[index - 1] : from));
  for (const step of steps) near(step, -from / 6, 1);
  await game.rest({ within: 120 });
});

test("a switch turned while the game is away ends the silence for every sound: the close after it clicks aloud", async (t) => {
  const game = await start(t);
  await game.rest();
  await game.focus(false);
  await game.step(0.3);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Close"), { audible: true, frames: 2 }), []);
  await game.tapThrough("Menu/Settings", "SettingsPopup/Music");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Close"), { audible: true, frames: 2 }), ["click"]);
  await game.focus(true);
});

test("the fireballs' area is 2340 wide, and 1350 in the portrait layout, whose paths the next launches take", async (t) => {
  const game = await start(t);
  const width = async () => (await game.node("Game/Fireballs")).size.x;
  assert.equal(await width(), 2340);
  await game.resize(1080, 2340);
  await game.step(1);
  assert.equal(await width(), 1350);
  await game.resize(1920, 1080);
  await game.step(1);
  assert.equal(await width(), 2340);
});

test("a chosen fire glows and beats from 0.9 to 1.1 of its size in 0.8 s, and back", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  assert.equal(await game.visible("FreeSpinOption2/SelectEffectImg"), false);
  await game.tap("FreeSpinOption2");
  const scale = async () => (await game.node("FreeSpinOption2")).scale.x;
  const sizes = [await scale()];
  for (const wait of [0.4, 0.4, 0.8]) {
    await game.step(wait);
    sizes.push(await scale());
  }
  // The press's own frames stand between the click and the first look. Out-quad: most of the way at half the time,
  // and after a whole beat out and back the size it was at.
  const [first, half, whole, back] = sizes;
  assert.ok(first >= 0.9 && first < 0.93, `${sizes}`);
  assert.ok(half > 1.04 && half < 1.08, `${sizes}`);
  assert.ok(Math.abs(whole - 1.1) < 0.005, `${sizes}`);
  assert.ok(Math.abs(back - first) < 0.005, `${sizes}`);
  assert.equal(await game.visible("FreeSpinOption2/SelectEffectImg"), true);
});

test("a pushed balance shows at once; one that reads as no record leaves the shown balance as it was", async (t) => {
  const game = await start(t);
  game.server.push("balance:sync", JSON.stringify({ balance: 55.5 }));
  await game.frames(2);
  assert.equal(await game.shownBalance(), 55.5);
  game.server.push("balance:sync", "not a record");
  await game.step(0.3);
  assert.equal(await game.shownBalance(), 55.5);
  await game.play("loss");
});

test("details: a symbol that pays nothing for five reads its pays after a line break, one that pays nothing reads nothing", async (t) => {
  for (const [multiplier, shown] of [
    [[0, 15, 5], "\n4x - 15x\n3x - 5x"],
    [[0, 0, 0], ""],
  ]) {
    const edit = (init) => (init.uiData.paylines.symbols[0].multiplier = multiplier);
    const game = await launch(t, "SL_QUZA", {
      before: (server) => {
        server.balance = 1000;
        server.fault("game:init", { edit, times: 1 });
      },
    });
    assert.equal((await game.node("PaytablePopup/SymbolsText0")).text, shown, `${multiplier}`);
    await game.close();
  }
});

test("details: fireballs in flight as the window turns to portrait fly their paths to their ends", async (t) => {
  const game = await start(t);
  // In flight whether or not the window shows it: a landscape path reaches past a portrait window's sides.
  const flying = async () =>
    (await game.tree("Game/Fireballs", { inactive: true }))[0].children.flatMap(({ name, active, position }, index) =>
      name === "Fireball" && active ? [{ index, position }] : [],
    );
  // A pair alone in the air.
  await game.until(async () => (await flying()).length === 2, { within: 5, every: 1 / 60 });
  const pair = await flying();
  await game.resize(1080, 2340);
  await game.step(1.5);
  const later = await flying();
  for (const { index, position } of pair) {
    const now = later.find((ball) => ball.index === index);
    assert.ok(now, `fireball ${index} left its path`);
    assert.notDeepEqual(now.position, position);
  }
  await game.step(1.1);
  const left = (await flying()).map(({ index }) => index);
  for (const { index } of pair) assert.ok(!left.includes(index), `fireball ${index} still flies after 2.5 s`);
});

test("a fire chosen at a raised bet is sent at bet index 0", async (t) => {
  const game = await start(t, 1000);
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "5"]);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption3", { within: 15 });
  await game.tap("FreeSpinOption3");
  assert.deepEqual(sentOf(game, "FREESPIN"), [
    '{"type":"FREESPIN","payload":{"betIndex":0,"Event":"FREESPINOPTION","option":3}}',
  ]);
});

test("a sun's value on the reels stands at three quarters of its size, 7 below its cell's middle; badges follow the bet", async (t) => {
  const game = await start(t);
  const suns = (values) =>
    shape(game, (answer) => {
      for (const {
        index: [row, reel],
      } of values)
        answer.matrix[row][reel] = "11";
      answer.features.bonus.scatterValues = values;
    });
  // At the first bet of 0.02 the tiers stand at 20, 50, 100 and 500.
  suns([
    { value: 2, index: [1, 2] },
    { value: 20, index: [2, 3] },
    { value: 100, index: [0, 0] },
  ]);
  await game.play("loss");
  const value = await game.node("Window/Reel2/Cell1/Value");
  assert.deepEqual([value.scale.x, value.scale.y, value.position.x, value.position.y], [0.75, 0.75, 0, -7]);
  const badge = async (cell) => {
    const { sprite, scale } = await game.node(`Window/${cell}/Badge`);
    return [sprite, scale.x, scale.y];
  };
  assert.deepEqual(await badge("Reel3/Cell2"), ["jackpot/0", 0.45, 0.45]);
  assert.deepEqual(await badge("Reel0/Cell0"), ["jackpot/2", 0.5, 0.5]);
  // A second spin sets the value's size afresh, not a quarter smaller again.
  suns([{ value: 2, index: [1, 2] }]);
  await game.play("loss");
  assert.equal((await game.node("Window/Reel2/Cell1/Value")).scale.x, 0.75);
  // At 0.05 the first tier is 50, and 20 is a value like any other.
  await game.tap("BetPlus");
  suns([
    { value: 50, index: [1, 1] },
    { value: 20, index: [3, 4] },
  ]);
  await game.play("loss");
  assert.deepEqual(await badge("Reel1/Cell1"), ["jackpot/0", 0.45, 0.45]);
  assert.equal(await game.visible("Window/Reel4/Cell3/Badge"), false);
  assert.ok(
    [60, 80, 100, 120, 140].map((shown) => shown.toFixed(1)).includes(await game.text("Window/Reel4/Cell3/Value")),
  );
});

test("a locked fire's badge stands at 0.45 for the first tier and 0.5 for the others, its value in plain form", async (t) => {
  const game = await start(t, 1000);
  const values = [2.5, 20, 50, 1000, 12];
  shape(game, (answer) => answer.features.bonus.scatterValues.forEach((sun, index) => (sun.value = values[index])));
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  const cells = game.server.session.state.chain.locked.map(({ at }) => at);
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  await game.untilVisible("BonusSlot", { within: 5 });
  const shown = [];
  for (const [row, reel] of cells) {
    const text = await game.node(`Fire${row}_${reel}/NumText`);
    const badge = await game.node(`Fire${row}_${reel}/JackpotImage`);
    shown.push((await game.visible(`Fire${row}_${reel}/JackpotImage`)) ? [badge.sprite, badge.scale.x] : text.text);
  }
  assert.deepEqual(shown, ["2.5", ["jackpot/0", 0.45], ["jackpot/1", 0.5], "1000", "12"]);
  await game.rest({ within: 90 });
  // The badges' values are collected with the others.
  assert.equal(await game.text("Win/Value"), "1084.5");
});

test("the free-spin options take the latest init's, also one that came after the first", async (t) => {
  const game = await start(t, 1000);
  const { session } = game.server;
  const init = session.game.rules.init(session);
  init.features.freespinOptions = init.features.freespinOptions.map((option, index) => ({
    count: option.count + 1,
    multiplier: index === 2 ? [4, 6, 9] : option.multiplier,
  }));
  session.send("game:init", init);
  await game.step(0.5);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinOption2", { within: 15 });
  assert.deepEqual([await game.text("FreeSpinOption0/Index"), await game.text("FreeSpinOption2/Index")], ["21", "11"]);
  assert.equal(await game.text("FreeSpinOption2/Multiplier"), "4x 6x\n9x");
});

test("details: launch data as one JSON text opens its namespace, keeps the current one when it names none, and logs no token", async (t) => {
  const game = await start(t);
  const connects = (nameSpace) => game.server.received(`connect /${nameSpace}`).length;
  const cookie = await game.server.launchToken("SL_QUZA");
  const from = game.log.length;
  await game.member(
    "SocketIOManager",
    "ReceiveAuthToken",
    JSON.stringify({ cookie, socketURL: game.server.url, nameSpace: "elsewhere" }),
  );
  await game.step(0.5);
  assert.equal(connects("elsewhere"), 1);
  const before = connects("elsewhere");
  await game.member(
    "SocketIOManager",
    "ReceiveAuthToken",
    JSON.stringify({ cookie, socketURL: game.server.url, nameSpace: "" }),
  );
  await game.step(0.5);
  assert.equal(connects("elsewhere"), before + 1, "an empty namespace keeps the current one");
  assert.ok(!game.log.slice(from).some(({ text }) => text.includes(cookie)), "the token stays out of the log");
});

test("reels stopped together in turbo each land to their own stop sound", async (t) =>
  checkStopSoundEveryReel(await start(t)));

test("a bet raised past the balance opens nothing until a spin is refused for it", async (t) => {
  // The least total bet is 1, the next 2.5.
  const game = await start(t, 2);
  await game.step(1.5);
  await game.tap("BetPlus");
  await game.step(1);
  assert.deepEqual(await texts(game, "TotalBet"), ["2.5"]);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup", { within: 1 });
  assert.equal(sentOf(game, "SPIN").length, 0);
});

test("rows of the matrix past the fourth are left aside", async (t) => {
  const game = await start(t);
  shape(game, (answer) => answer.matrix.push(["1", "1", "1", "1", "1"]));
  await game.play("loss");
  await game.checkBalance();
});

test("the suns of a spin that lights the chain show their own values in plain form on the reels", async (t) => {
  const game = await start(t, 1000);
  const values = [12, 2.5, 7, 9, 11];
  let cells;
  shape(game, (answer) => {
    answer.features.bonus.scatterValues.forEach((sun, index) => (sun.value = values[index]));
    cells = answer.features.bonus.scatterValues.map(({ index }) => index);
  });
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  const shown = await Promise.all(cells.map(([row, reel]) => game.text(`Window/Reel${reel}/Cell${row}/Value`)));
  assert.deepEqual(shown, ["12", "2.5", "7", "9", "11"]);
});

test("the paytable turns round at either end, and opens again at the page last shown", async (t) => {
  const game = await start(t);
  const pages = async () => [await game.visible("PaytablePopup/Page0"), await game.visible("PaytablePopup/Page1")];
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.step(0.5);
  assert.deepEqual(await pages(), [true, false]);
  await game.tap("PaytablePopup/Previous");
  assert.deepEqual(await pages(), [false, true]);
  await game.tap("PaytablePopup/Next");
  assert.deepEqual(await pages(), [true, false]);
  await game.tap("PaytablePopup/Next");
  await game.tap("PaytablePopup/Close");
  await game.untilTappable("Menu/Paytable", { within: 2 });
  await game.tap("Menu/Paytable");
  await game.step(0.5);
  assert.deepEqual(await pages(), [false, true]);
});

test("the menu lifts the paytable 125 and the settings 250 in 0.1 s, and its opener is back 0.1 s after it closes", async (t) => {
  const game = await start(t);
  const y = async (name) => (await game.node(name)).position.y;
  await game.tap("MenuOpen");
  await game.step(0.1);
  assert.deepEqual([await y("Menu/Paytable"), await y("Menu/Settings")], [125, 250]);
  await game.tap("MenuClose");
  near(await game.timeUntil(() => game.visible("MenuOpen"), { within: 1 }), 0.1, 0.03);
});

test("the stop button shows in a spin of the player's own, not in auto spin", async (t) => {
  const game = await start(t, 1000);
  game.server.fault("SPIN", { delay: 1, times: 1 });
  await spin(game, "loss");
  await game.step(0.6);
  assert.equal(await game.visible("Stop"), true);
  await game.rest();
  game.server.fault("SPIN", { delay: 1, times: 1 });
  for (let spins = 0; spins < 3; spins++) game.server.force("loss");
  await game.hold("Spin", 1.6);
  await game.step(0.6);
  assert.equal(await game.visible("AutoSpinStop"), true);
  assert.equal(await game.visible("Stop"), false);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("auto spin waits 1 s for a win's lines and then 1.2 s, 2 s more than after a loss", async (t) => {
  const game = await start(t, 1000);
  for (const outcome of ["one line", "loss", "loss", "loss"]) game.server.force(outcome);
  await game.hold("Spin", 1.6);
  const times = [];
  for (let spins = 1; spins <= 3; spins++) {
    await game.until(() => sentOf(game, "SPIN").length === spins, { within: 20, every: 0 });
    times.push(game.time);
  }
  const [afterWin, afterLoss] = times.slice(1).map((time, index) => time - times[index]);
  near(afterWin - afterLoss, 2, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a spin that lights the chain opens no big win, however much it wins", async (t) => {
  const game = await start(t, 1000);
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 20 }));
  await spin(game, "ember chain");
  await game.untilTappable("EmberChainFeatureStartButton", { within: 10 });
  for (let respins = 0; respins < 3; respins++) game.server.force("respin without a sun");
  await game.tap("EmberChainFeatureStartButton");
  let popup = false;
  await game.until(
    async () => {
      popup ||= await game.visible("WinPopup");
      return game.server.session.state.chain === undefined && (await game.tappable("Spin"));
    },
    { within: 90, every: 0.1 },
  );
  assert.equal(popup, false);
  await game.rest({ within: 30 });
});

test("free spins won in auto spin give auto spin back once their run is over", async (t) => {
  const game = await start(t, 1000);
  game.server.force("free spins");
  await game.hold("Spin", 1.6);
  await game.until(() => sentOf(game, "FREESPIN").length === 1, { within: 20 });
  for (let spins = 0; spins < 20; spins++) game.server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  await game.until(async () => game.server.session.state.freeSpins === 0 && !(await game.visible("FreeSpinBoard")), {
    within: 200,
  });
  const after = sentOf(game, "SPIN").length;
  await game.until(() => sentOf(game, "SPIN").length === after + 1, { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
});

test("each size eases the canvas to the match it logs: 0.5 when width and height scale alike, the same size again too", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  for (const size of ["1920,1080", "1920,1080", "1200,1200", "2400,1080", "1080,2340"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(1);
  }
  const matches = game.log
    .slice(from)
    .filter(({ text }) => text.startsWith("matchWidthOrHeight"))
    .map(({ text }) => text);
  assert.deepEqual(
    matches,
    ["0.5", "0.5", "0", "1", "0.5"].map((value) => `matchWidthOrHeight set to: ${value}`),
  );
});
