import {
  checkNothingGivesWay,
  clipsOf,
  checkLinkLog,
  checkNoticesLog,
  checkSilentServer,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkUnreadTold } from "../../../kit/popups/scenarios.mjs";
import { apart, checkEdgeScenery, inside } from "../../../kit/widgets/testing.mjs";
import { LANDSCAPE } from "../../../tests/support/Client.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import { lostAgainOnReturn } from "../../../kit/line_slot/scenarios.mjs";

const start = (t, balance = 100) => launch(t, "SL_PAFO", { before: (server) => (server.balance = balance) });
const sent = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const cell = (row, reel) => `Board/Cell${row}_${reel}`;
const shape = (game, edit, times = 1) => game.server.fault("SPIN", { edit, times });

/** Steps frame by frame until every cell of the board shows, and gives the time at which each did, by "row_reel". */
async function revealTimes(game) {
  const shown = {};
  const places = [0, 1, 2, 3].flatMap((row) => [0, 1, 2, 3].map((reel) => [row, reel]));
  for (let frame = 0; frame < 600 && Object.keys(shown).length < 16; frame++) {
    await game.frames(1);
    for (const [row, reel] of places)
      if (shown[`${row}_${reel}`] === undefined && (await game.visible(cell(row, reel))))
        shown[`${row}_${reel}`] = game.time;
  }
  return shown;
}

test("a spin sends its bet index; at the rabbit's pace the cells show 0.04 s apart and the rows 0.4 s apart", async (t) => {
  const game = await start(t);
  assert.equal(await game.text("Balance/Value"), "100.000");
  assert.equal(await game.text("Jackpots/MOON/Value"), "500.00");
  assert.equal(await game.text("Jackpots/MINI/Value"), "2.00");
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 1);
  assert.deepEqual(sent(game), ['{"type":"SPIN","payload":{"betIndex":0}}']);
  assert.equal(await game.visible(cell(0, 0)), false);
  const shown = await revealTimes(game);
  near(shown["0_1"] - shown["0_0"], 0.04, 0.02);
  near(shown["0_3"] - shown["0_2"], 0.04, 0.02);
  near(shown["1_0"] - shown["0_3"], 0.4, 0.03);
  // Each pause lasts to the next whole frame.
  near(shown["3_3"] - shown["0_0"], 3 * 0.4 + 12 * 0.04, 0.15);
  await game.rest();
  assert.equal(await game.balanceText(), "99.900");
  await game.checkBalance();
});

test("the pace button turns rabbit to cheetah to turtle and back; the cheetah shows no stop and the quickest pauses", async (t) => {
  const game = await start(t);
  const paces = async () =>
    (
      await Promise.all(
        ["Turtle", "Rabbit", "Cheetah"].map(async (pace) => (await game.visible(`Speed/${pace}`)) && pace),
      )
    ).filter(Boolean);
  assert.deepEqual(await paces(), ["Rabbit"]);
  await game.tap("Speed/Rabbit");
  assert.deepEqual(await paces(), ["Cheetah"]);
  for (const [pace, cellPause, rowPause] of [
    ["Cheetah", 0.02, 0.2],
    ["Turtle", 0.06, 0.6],
  ]) {
    let stopShown = false;
    await spin(game, "loss");
    await game.until(
      async () => {
        stopShown ||= await game.visible("Stop");
        return game.server.requests.length > 0 && !(await game.visible(cell(0, 0)));
      },
      { every: 0 },
    );
    stopShown ||= await game.visible("Stop");
    const shown = await revealTimes(game);
    assert.equal(stopShown, pace !== "Cheetah", `the stop button at the ${pace}'s pace`);
    near(shown["0_1"] - shown["0_0"], cellPause, 0.02);
    near(shown["1_0"] - shown["0_3"], rowPause, 0.03);
    await game.rest();
    await game.tap(`Speed/${pace}`);
  }
  assert.deepEqual(await paces(), ["Rabbit"]);
  await game.checkBalance();
});

test("a spin counts the stake of the total bet's text off the balance over 0.8 s, in three decimals at every step", async (t) => {
  const game = await start(t);
  await game.tap("BetRow/Bet2/Press");
  const stake = Number(await game.text("TotalBet/Value"));
  game.server.force("loss");
  await game.tap("Spin");
  const pressed = game.time;
  const seen = [];
  await game.until(
    async () => {
      const text = await game.text("Balance/Value");
      if (seen.at(-1)?.text !== text) seen.push({ text, at: game.time - pressed });
      return text === (100 - stake).toFixed(3);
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
  const ends = seen.at(-1).at - seen.find(({ text }) => text !== "100.000").at;
  assert.ok(Math.abs(ends - 0.8) < 0.06, `${ends} s`);
  await game.rest();
});

test("the bet row slides past its fourth button, and the jackpots follow the bet", async (t) => {
  const game = await start(t);
  const row = () => Promise.all([0, 1, 2, 3].map((button) => game.text(`BetRow/Bet${button}/Value`)));
  assert.deepEqual(await row(), ["0.1", "0.2", "0.5", "1"]);
  await game.tap("BetRow/Bet2/Press");
  assert.equal(await game.text("TotalBet/Value"), "0.5");
  assert.equal(await game.text("Jackpots/GRAND/Value"), "500.00");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  // The fourth button stays chosen as the values slide under it.
  assert.deepEqual(await row(), ["0.2", "0.5", "1", "2"]);
  assert.equal(await game.visible("BetRow/Bet3/Selected"), true);
  assert.equal(await game.text("TotalBet/Value"), "2");
  await game.tap("MaxBet");
  assert.deepEqual(await row(), ["1", "2", "5", "10"]);
  await game.tap("BetPlus");
  assert.deepEqual(await row(), ["0.1", "0.2", "0.5", "1"]);
  assert.equal(await game.text("TotalBet/Value"), "0.1");
  await game.play("loss");
  assert.equal(JSON.parse(sent(game)[0]).payload.betIndex, 0);
});

test("the first init dresses the top three rows of the board anew and leaves the bottom row as it stood", async (t) => {
  let redrawn = 0;
  for (const seed of [1, 2, 3]) {
    const game = await launch(t, "SL_PAFO", {
      seed,
      ready: false,
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { delay: 2000, times: 1 });
      },
    });
    const board = async () => {
      const rows = [[], [], [], []];
      for (let reel = 0; reel < 4; reel++)
        for (let row = 0; row < 4; row++)
          rows[row].push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
      return rows;
    };
    await game.step(0.5);
    assert.equal(game.entered.length, 0, "the init is still on its way");
    const built = await board();
    await game.until(() => game.entered.length === 1, { within: 5 });
    await game.rest();
    const dressed = await board();
    assert.deepEqual(dressed[3], built[3], "the bottom row");
    if (JSON.stringify(dressed.slice(0, 3)) !== JSON.stringify(built.slice(0, 3))) redrawn++;
  }
  assert.equal(redrawn, 3, "the top rows are drawn anew");
});

test("a win counts up in 0.5 s and closes after 1.2 s; a jackpot result opens no popup", async (t) => {
  const game = await start(t);
  shape(game, (answer) => Object.assign(answer.payload, { currentWinning: 4 }));
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(0.25);
  const counted = await game.text("WinPopup/Card/Plate/Amount");
  assert.match(counted, /^\d\.\d{3}$/);
  assert.ok(Number(counted) > 0 && Number(counted) < 4, counted);
  await game.step(0.3);
  assert.equal(await game.text("WinPopup/Card/Plate/Amount"), "4.000");
  near(await timeToHide(game, "WinPopup"), 0.65, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "4.000");

  shape(game, (answer) => {
    answer.payload.currentWinning = 2;
    answer.features.bonus.isGrandPrize = true;
  });
  await spin(game, "loss");
  let opened = false;
  await game.until(
    async () => {
      opened ||= await game.visible("WinPopup");
      return (await game.player.isAtRest(game)) && (await game.visible(cell(3, 3)));
    },
    { within: 10 },
  );
  assert.equal(opened, false);
  assert.equal(await game.text("Win/Value"), "2.000");
});

test("a lotus shows its spins left and prize for two more spins and leaves as the third starts", async (t) => {
  const game = await start(t);
  await game.play("lotus");
  assert.equal(await game.text(`${cell(1, 2)}/StickyBadge/Count`), "2");
  assert.equal(await game.text(`${cell(1, 2)}/Prize`), "5x");
  // A lotus landing again where one is held keeps the held one's count.
  shape(game, (answer) => {
    answer.features.isStickyBonus = true;
    answer.features.stickyBonusValue = [{ position: [1, 2], prizeValue: 5, value: 2, symbol: 11 }];
  });
  for (const [round, left] of [
    [1, "1"],
    [2, "0"],
  ]) {
    await spin(game, "loss");
    await game.step(0.05);
    assert.equal(await game.visible(`${cell(1, 2)}/StickyBadge`), true, `held at spin ${round}`);
    assert.equal(await game.visible(cell(1, 2)), true);
    await game.rest();
    assert.equal(await game.text(`${cell(1, 2)}/StickyBadge/Count`), left, `spins left after spin ${round}`);
  }
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.visible(cell(1, 2)), false);
  await game.rest();
  assert.equal(await game.visible(`${cell(1, 2)}/StickyBadge`), false);
  await game.checkBalance();
});

test("free spins: the moon rises for 2 s, the popup sets three spins, the run starts 1.2 s later and ends with its total", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinIntro", { within: 10 });
  near(await timeToShow(game, "FreeSpinPopup"), 2, 0.1);
  assert.equal(await game.text("FreeSpinPopup/Free_Text"), "Free Spin Set To 3");
  const before = sent(game).length;
  near(await timeToHide(game, "FreeSpinPopup"), 1.2, 0.1);
  await game.until(() => sent(game).length === before + 1, { within: 5 });
  await game.untilVisible("FreeSpinExit/ExitPanel", { within: 200 });
  assert.equal(await game.node("FreeSpinExit/ExitPanel/Title").then((title) => title.markup), "<b>You Won</b>\n");
  near(await timeToHide(game, "FreeSpinExit/ExitPanel"), 4, 0.1);
  await game.rest({ within: 30 });
  assert.equal(await game.visible("FreeSpinBoard"), false);
  await game.checkBalance();
});

test("the free-spin popup sets the count that the board then shows", async (t) => {
  const game = await start(t, 1000);
  shape(game, (answer) => Object.assign(answer.features.freeSpin, { freeSpinCount: 5 }));
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Free_Text"), "Free Spin Set To 5");
  await game.untilVisible("FreeSpinBoard", { within: 5 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "5");
});

test("a run that ends on a moon mystery sends one more spin for it, staking nothing, before the total", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "moon mystery");
  // The run's last spin leaves the mystery for the next.
  await game.until(() => game.server.session.state.moon !== undefined, { within: 200 });
  const spins = sent(game).length;
  const balance = game.server.balance;
  await game.until(() => sent(game).length === spins + 1, { within: 10 });
  assert.equal(game.server.session.state.moon, undefined);
  assert.equal(await game.visible("FreeSpinExit"), true);
  await game.untilVisible("FreeSpinExit/ExitPanel", { within: 20 });
  assert.ok(game.server.balance >= balance, "the moon spin stakes nothing");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the moon jackpot ends the run at once with its own title, which fades in again after the game is entered again", async (t) => {
  const game = await start(t, 1000);
  for (const visit of [1, 2]) {
    await spin(game, "moon jackpot");
    await game.untilVisible("FreeSpinExit/ExitPanel", { within: 60 });
    assert.ok((await game.node("FreeSpinExit/ExitPanel")).alpha < 0.5, "the total fades in");
    assert.equal((await game.node("FreeSpinExit/ExitPanel/Title")).markup, "<b>Received</b>\nMoon Jackpot");
    assert.equal(await game.text("FreeSpinExit/ExitPanel/Amount"), "500.000");
    await game.step(1.2);
    assert.equal((await game.node("FreeSpinExit/ExitPanel")).alpha, 1, `visit ${visit}`);
    await game.rest({ within: 30 });
    await game.checkBalance();
    if (visit === 1) {
      await game.tap("GameExit_Button");
      await game.tap("QuitPopup/Yes");
      await game.untilLeft();
      await game.enter();
    }
  }
});

test("an ExitUser answer is no spin's result: the spin waits, the link drops without a popup, and the player can leave", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { silence: true });
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 1);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(3);
  assert.ok(await game.isInGame());
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.visible(cell(0, 0)), false, "the spin still waits");
  await game.tap("GameExit_Button");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("pongs missed open the reconnection popup at the third and the disconnection popup at the fifth", async (t) => {
  const game = await start(t);
  await checkSilentServer(game);
});

test("another device opens its popup; 60 s without the window's focus closes the link", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();

  await game.enter();
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.step(0.4);
  assert.ok(await game.isInGame(), "the lobby takes over only after 0.5 s");
  await game.untilLeft();
});

test("a second hand-off shows the blocker while it connects, and its init lifts it again", async (t) => {
  const game = await start(t);
  const { server } = game;
  const cookie = await server.launchToken("SL_PAFO");
  const opened = server.received("connect /playground").length;
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie, socketURL: server.url }));
  assert.equal(await game.visible("RaycastBlocker"), true);
  await game.until(() => server.received("connect /playground").length === opened + 1, { within: 5 });
  await game.untilHidden("RaycastBlocker", { within: 5 });
  await game.play("loss");
  await game.checkBalance();
});

test("free spins won in auto spin pause it for the run, which then starts it again", async (t) => {
  const game = await start(t, 1000);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => sent(game).length >= 1, { within: 5 });
  game.server.force("free spins");
  await game.untilVisible("FreeSpinBoard", { within: 30 });
  assert.equal(await game.visible("AutoSpinStop"), false);
  await game.untilHidden("FreeSpinBoard", { within: 200 });
  const after = sent(game).length;
  await game.until(() => sent(game).length > after, { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the paytable's own button opens it without the backdrop, turns a page at each press and closes past the last", async (t) => {
  const game = await start(t);
  const page = async () => {
    for (const index of [0, 1, 2]) if (await game.visible(`PaytablePopup/Pages/Page${index}`)) return index;
    return -1;
  };
  await game.tap("MenuOpen");
  await game.step(0.2);
  await game.tap("Menu/Paytable");
  assert.equal(await game.visible("PaytablePopup"), true);
  assert.equal(await game.visible("Backdrop"), false);
  assert.equal(await page(), 0);
  await game.tap("Menu/Paytable");
  assert.equal(await page(), 1);
  await game.tap("Menu/Paytable");
  assert.equal(await page(), 2);
  // The arrows wrap around and keep it open.
  await game.tap("PaytablePopup/Next");
  assert.equal(await page(), 0);
  await game.tap("PaytablePopup/Previous");
  assert.equal(await page(), 2);
  await game.tap("Menu/Paytable");
  assert.equal(await game.visible("PaytablePopup"), false);
  await game.tap("Menu/Paytable");
  assert.equal(await page(), 0);
});

test("the free-spin board counts each spin off as it starts", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  const before = sent(game).length;
  assert.equal(await game.text("FreeSpinBoard/Value"), "3");
  await game.until(() => sent(game).length === before + 1, { within: 5 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "2");
});

test("the paytable writes each count's pay, the jackpots' multipliers and their words", async (t) => {
  const game = await start(t);
  const markup = (await game.node("PaytablePopup/SymbolsText0")).markup;
  assert.ok(markup.startsWith("<color=orange><b>16x - </b></color><color=yellow><b>400x</b></color> \n"), markup);
  assert.ok(markup.endsWith("<color=orange><b>6x - </b></color><color=yellow><b>3.5x</b></color>"), markup);
  const text = async (name) => (await game.node(`PaytablePopup/${name}`)).text;
  assert.deepEqual(
    [await text("MiniValue"), await text("MinorValue"), await text("MajorValue")],
    ["20X", "50X", "100X"],
  );
  assert.equal(
    await text("P5_D1"),
    "Collecting all 16 Bonus symbols of any type awards the GRAND Jackpot of 1000x player's bet, which is added to the total win!",
  );
  assert.equal(
    await text("P5_D2"),
    "The Moon symbol can be drawn on the Moon Mystery symbol and awards the MOON Jackpot of 5000x player's bet! The MOON Jackpot is the maximum prize in the game and Bonus symbol values are not added to it.",
  );
});

test("a held symbol other than the lotus shows its prize without a badge, and one of no spins is not held", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.features.isStickyBonus = true;
    answer.features.stickyBonusValue = [
      { position: [0, 1], prizeValue: 3, value: 2, symbol: 10 },
      { position: [2, 2], prizeValue: 4, value: 0, symbol: 11 },
    ];
  });
  await game.play("loss");
  assert.equal(await game.visible(`${cell(0, 1)}/StickyBadge`), false);
  assert.equal(await game.visible(`${cell(0, 1)}/Prize`), true);
  assert.equal(await game.text(`${cell(0, 1)}/Prize`), "3x");
  assert.equal(await game.visible(`${cell(2, 2)}/StickyBadge`), false);
  assert.equal(await game.visible(`${cell(2, 2)}/Prize`), false);
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.visible(cell(0, 1)), true);
  assert.equal(await game.visible(cell(2, 2)), false);
  await game.rest();
});

test("below the first button the bet row slides back, and the sound button mutes every sound and brings them back", async (t) => {
  const game = await start(t);
  const row = () => Promise.all([0, 1, 2, 3].map((button) => game.text(`BetRow/Bet${button}/Value`)));
  await game.tap("MaxBet");
  for (let press = 0; press < 4; press++) await game.tap("BetMinus");
  assert.deepEqual(await row(), ["0.5", "1", "2", "5"]);
  assert.equal(await game.visible("BetRow/Bet0/Selected"), true);
  assert.equal(await game.text("TotalBet/Value"), "0.5");

  const sound = () => Promise.all(["SoundOn", "SoundOff"].map((button) => game.visible(`SettingsPopup/${button}`)));
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/SoundOn");
  assert.deepEqual(await sound(), [false, true]);
  await game.tap("SettingsPopup/Close");
  await spin(game, "loss");
  await game.step(0.3);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
    "nothing is heard",
  );
  await game.rest();
  // The menu stays open.
  await game.tapThrough("Menu/Settings", "SettingsPopup/SoundOff");
  assert.deepEqual(await sound(), [true, false]);
  await game.tap("SettingsPopup/Close");
  await spin(game, "loss");
  await game.step(0.3);
  assert.ok((await game.playing()).some(({ volume }) => volume > 0));
  await game.rest();
});

test("a spin whose answer cannot be read shows the board as it was, tells the player and shows no balance until the server gives one", async (t) => {
  const game = await start(t);
  await game.play("loss");
  const booked = game.server.balance;
  game.server.fault("SPIN", { malformed: true, times: 1 });
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 2, { within: 10 });
  await checkUnreadTold(game, { booked });
  await game.untilTappable("Spin", { within: 20 });
  game.takeFaults();
  for (const row of [0, 1, 2, 3])
    for (const reel of [0, 1, 2, 3]) assert.ok(await game.visible(cell(row, reel)), `cell ${row}_${reel} shows`);
  assert.equal(await game.visible("Stop"), false);
  await game.play("loss");
  await game.checkBalance();
});

test("the moon mystery's total shows 1 s after its last 0.8 s, in which the strips stop four frames", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "moon mystery");
  await game.until(() => game.server.session.state.moon !== undefined, { within: 200 });
  const spins = sent(game).length;
  await game.until(() => sent(game).length === spins + 1, { within: 10 });
  // From the request: 2 s, 1 s dark, 2 s with the new symbols, 0.8 s, four frames, 1 s.
  near(await timeToShow(game, "FreeSpinExit/ExitPanel"), 6.8 + 4 / 60, 0.06);
  await game.rest({ within: 30 });
});

test("the moon spin's answer shows no prize before the mystery turns; a symbol that is no number turns into symbol 0, at its own size and without a prize", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "moon mystery");
  await game.until(() => game.server.session.state.moon !== undefined, { within: 200 });
  let at;
  game.server.fault("SPIN", {
    edit: (answer) => {
      const [first] = answer.features.bonus.mysteryData;
      first.symbol = "moon";
      at = first.position;
    },
    times: 1,
  });
  const spins = sent(game).length;
  await game.until(() => sent(game).length === spins + 1, { within: 10 });
  await game.step(1);
  const place = cell(at[0], at[1]);
  assert.equal(await game.visible(`${place}/Prize`), false, "no prize before the mystery turns");
  await game.untilVisible("FreeSpinExit/ExitPanel", { within: 30 });
  assert.equal((await game.node(`${place}/Symbol`)).sprite, "symbol/0");
  assert.equal((await game.node(`${place}/Symbol`)).scale.x, 1);
  assert.equal(await game.visible(`${place}/Prize`), false);
  assert.ok(game.log.some(({ text }) => text === "Mystery symbol 'moon' is not numeric, defaulting to 0."));
  await game.rest({ within: 30 });
});

test("each socket state is logged as it came; a pushed balance, the background's limit and the way out are not", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is true", "my state is false"]);
  await checkLinkLog(game, { told: [], untold: ["Background timeout", "Closing Socket"] });
});

test("the bar stands at the window's foot and holds the balance, the bets, the win and the menu's opener in a window of any shape", async (t) => {
  const game = await start(t);
  for (const size of [
    [1920, 1080],
    [1024, 768],
    [1200, 1000],
    [1560, 720],
  ]) {
    await game.resize(...size);
    await game.step(0.5);
    const bar = (await game.node("Bar")).box;
    const gap = size[1] - (bar.y + bar.height);
    assert.ok(gap <= 0 && gap > -8, `the bar's foot stands ${gap} px above the window's at ${size.join("x")}`);
    for (const name of ["Balance", "TotalBet", "Win", "MenuOpen", "BetRow", "Speed"]) {
      const { y, height } = (await game.node(name)).box;
      const off = Math.abs(y + height / 2 - (bar.y + bar.height / 2));
      assert.ok(off < bar.height / 4, `${name} stands ${off} off the bar's middle at ${size.join("x")}`);
    }
  }
});

test("spins won again during a run set the popup 1 s after the board has stopped, and the run goes on 0.5 s after it", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  shape(game, (answer) => {
    Object.assign(answer.features.freeSpin, { freeSpinsAdded: true, freeSpinCount: 3 });
    answer.payload.currentWinning = 0;
  });
  const before = sent(game).length;
  await game.until(() => sent(game).length === before + 1, { within: 5 });
  await game.until(() => game.visible(cell(3, 3)), { within: 10, every: 0 });
  // The last row's pause, the strips' stop, a moment, then the second of the free spins' own.
  near(await timeToShow(game, "FreeSpinPopup"), 0.4 + 4 / 60 + 0.5 + 0.1 + 1, 0.06);
  assert.equal(await game.text("FreeSpinPopup/Free_Text"), "Free Spin Set To 3");
  await game.untilHidden("FreeSpinPopup", { within: 5 });
  near(await game.timeUntil(() => sent(game).length === before + 2, { within: 5, every: 0 }), 0.5, 0.05);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("the free spins' board shows the server's symbols, and no frames of the win that started them", async (t) => {
  const game = await start(t, 1000);
  // The spin that starts the run wins with a wild that does not freeze.
  game.server.force("free spins");
  shape(game, (answer) => {
    answer.matrix[1][3] = "9";
    answer.features.winningSymbols = ["1,3"];
    const { bonus } = answer.features;
    bonus.bonusSymbolValue = bonus.bonusSymbolValue.filter(({ position }) => position.join() !== "1,3");
  });
  await game.tap("Spin");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  let board;
  shape(game, (answer) => (board = answer.bonusMatrix));
  const before = sent(game).length;
  await game.until(() => sent(game).length === before + 1, { within: 5 });
  await game.until(async () => (await game.text("Win/Value")) !== "GOOD LUCK!", { within: 10 });
  for (let look = 0; look < 3; look++) {
    assert.equal((await game.node(`${cell(1, 3)}/Symbol`)).sprite, `symbol/${board[1][3]}`);
    await game.step(0.3);
  }
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("the moonflower bushes stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_PAFO"), { selector: "Scenery" });
});

test("the paytable's pays read at 19 px or more in a landscape window, every line of them in its column under its picture", async (t) => {
  const game = await start(t);
  for (const [width, height] of [LANDSCAPE, [1280, 720]]) {
    await game.resize(width, height);
    await game.step(1);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.step(0.5);
    const card = (await game.node("PaytablePopup")).box;
    for (let id = 0; id < 5; id++) {
      const text = await game.node(`PaytablePopup/Page0/SymbolsText${id}`);
      const pixels = (text.fontSize * text.box.height) / text.size.y;
      assert.ok(pixels >= 19, `${width}x${height}: SymbolsText${id} at ${pixels.toFixed(1)} px`);
      // Eleven counts, 16 down to 6, each on its own line, within the column's box.
      const lines = text.text.split("\n").length;
      assert.equal(lines, 11, text.text);
      assert.ok(lines * text.fontSize * 1.2 <= text.size.y, `${lines} lines of ${text.fontSize} in ${text.size.y}`);
      assert.ok(inside(text.box, card), `${width}x${height}: SymbolsText${id} runs out of the card`);
      assert.ok(apart(text.box, (await game.node(`PaytablePopup/Page0/Symbol${id}`)).box), `SymbolsText${id}`);
    }
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
  }
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, 0.01));
});

test("pearls frozen as the run is won show their prizes; a mystery and a jade are held without one", async (t) => {
  const game = await start(t, 1000);
  let values;
  game.server.force("moon mystery");
  shape(game, (answer) => (values = answer.features.bonus.bonusSymbolValue));
  await game.tap("Spin");
  await game.untilVisible("FreeSpinIntro", { within: 10 });
  assert.ok(values.some(({ symbol }) => Number(symbol) > 11));
  for (const { position, prizeValue, symbol } of values) {
    const place = cell(position[0], position[1]);
    const shown = Number(symbol) <= 11;
    assert.equal(await game.visible(`${place}/Prize`), shown, `${symbol} at ${position}`);
    if (shown) assert.equal(await game.text(`${place}/Prize`), `${prizeValue}x`);
  }
});

test("the free-spin popup's start button starts the run at once, and its timer starts no second one", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  await game.step(0.3);
  const before = sent(game).length;
  await game.tap("FreeSpinPopup/Card/FreeSpin_Button");
  assert.equal(await game.visible("FreeSpinPopup"), false);
  near(await game.timeUntil(() => sent(game).length === before + 1, { within: 5, every: 0 }), 0.5, 0.05);
  await game.step(1.5);
  assert.equal(await game.visible("FreeSpinPopup"), false);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("the moon rises with the big win's sound, and the run's total shows with the coins' sound", async (t) => {
  const game = await start(t, 1000);
  const before = game.sounds.length;
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinIntro", { within: 10 });
  assert.ok(game.sounds.slice(before).some(({ clip }) => clip === "big-win"));
  await game.until(() => game.visible("FreeSpinExit"), { within: 200 });
  const exit = game.sounds.length;
  await game.until(() => game.visible("FreeSpinExit/ExitPanel"), { within: 10, every: 0 });
  assert.deepEqual(
    game.sounds.slice(exit).map(({ clip }) => clip),
    ["coins"],
  );
  await game.rest({ within: 30 });
});

test("an all-wild board shows its multiple of the bet in plain figures as it shows, then the server's win", async (t) => {
  const game = await start(t);
  await spin(game, "all wild");
  await game.until(() => game.visible(cell(0, 0)), { within: 10, every: 0 });
  assert.equal(await game.text("Win/Value"), "50");
  await game.rest({ within: 20 });
  assert.equal(await game.text("Win/Value"), "50.000");
});

test("at the rabbit's pace the board shows 0.7 s after the answer, 0.3 s with a stop, and a frame a cell with a stop before it", async (t) => {
  const game = await start(t);
  for (const [stops, wait] of [
    [false, 0.7],
    [true, 0.3],
  ]) {
    const before = game.server.requests.length;
    await spin(game, "loss");
    await game.until(() => game.server.requests.length === before + 1, { every: 0 });
    if (stops) await game.tap("Stop");
    near(await game.timeUntil(() => game.visible(cell(0, 0)), { every: 0 }), wait, 0.05);
    await game.rest();
  }
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spin(game, "loss");
  await game.step(0.2);
  await game.tap("Stop");
  await game.until(() => game.visible(cell(0, 0)), { within: 10, every: 0 });
  const shown = await revealTimes(game);
  near(shown["3_3"] - shown["0_0"], 15 / 60, 0.05);
  await game.rest();
});

test("the sound switched off stays off through a trip away; switched on, a trip away silences it only while away", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).some(({ volume }) => volume > 0);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/SoundOn", "SettingsPopup/Close");
  await game.focus(false);
  await game.step(0.5);
  await game.focus(true);
  await spin(game, "loss");
  await game.step(0.3);
  assert.equal(await heard(), false, "heard after the trip with the sound off");
  await game.rest();
  await game.tapThrough("Menu/Settings", "SettingsPopup/SoundOff", "SettingsPopup/Close");
  await spin(game, "loss");
  await game.step(0.1);
  await game.focus(false);
  await game.step(0.1);
  assert.equal(await heard(), false, "heard while away");
  await game.focus(true);
  await game.rest();
  await spin(game, "loss");
  await game.step(0.3);
  assert.equal(await heard(), true, "silent on return");
  await game.rest();
});

test("the sound switch turned while away is heard at once, and focus back keeps what it last chose", async (t) => {
  const game = await start(t);
  const heard = async () => (await game.playing()).some(({ volume }) => volume > 0);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.focus(false);
  await game.step(0.2);
  assert.equal(await heard(), false, "heard as focus goes");
  await game.tap("SettingsPopup/SoundOn");
  await game.step(0.2);
  assert.equal(await heard(), false, "heard switched off while away");
  await game.tap("SettingsPopup/SoundOff");
  await game.step(0.2);
  assert.equal(await heard(), true, "silent switched on while away");
  await game.focus(true);
  await game.step(0.2);
  assert.equal(await heard(), true, "silent back in front");
  await game.tap("SettingsPopup/SoundOn");
  await game.focus(false);
  await game.step(0.2);
  await game.tap("SettingsPopup/SoundOff");
  await game.tap("SettingsPopup/SoundOn");
  await game.focus(true);
  await game.step(0.2);
  assert.equal(await heard(), false, "heard back in front, switched off");
});

test("the platform's tall size turns the game a quarter after a second, over half a second; a text that is no size changes nothing", async (t) => {
  const game = await start(t);
  for (const text of ["1080x1920", "0,100", "100"]) {
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(1.6);
    assert.equal(await stageTurn(game), 0, text);
  }
  game.takeFaults();
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.95);
  assert.equal(await stageTurn(game), 0);
  await game.step(0.3);
  const turning = await stageTurn(game);
  assert.ok(turning < 0 && turning > -90, String(turning));
  await game.step(0.4);
  assert.equal(await stageTurn(game), -90);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(1.6);
  assert.equal(await stageTurn(game), 0);
});

test("a win lights each winning place over the covered board until the next spin starts", async (t) => {
  const game = await start(t);
  let answer;
  shape(game, (edited) => (answer = edited));
  await spin(game, "six of a kind");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.visible("WinHighlight/CoverPanel"), true);
  for (const place of answer.features.winningSymbols) {
    const [row, reel] = place.split(",").map(Number);
    const symbol = await game.node(`WinHighlight/Cell${row}_${reel}/Symbol`);
    assert.equal(symbol.sprite, `symbol/${answer.matrix[row][reel]}`, place);
  }
  await game.rest();
  assert.equal(await game.visible("WinHighlight/CoverPanel"), true);
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.visible("WinHighlight/CoverPanel"), false);
  await game.rest();
});

test("in a run the highlight of a won free spin stays through the next spins, and goes as the run ends", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  shape(game, (answer) => {
    answer.payload.currentWinning = 2;
    answer.features.winningSymbols = ["1,2"];
  });
  const before = sent(game).length;
  await game.untilVisible("WinPopup", { within: 20 });
  assert.equal(await game.visible("WinHighlight/Cell1_2"), true);
  await game.until(() => sent(game).length === before + 2, { within: 20 });
  await game.step(0.05);
  assert.equal(await game.visible("WinHighlight/CoverPanel"), true, "the next free spin keeps the highlight");
  assert.equal(await game.visible("WinHighlight/Cell1_2"), true);
  await game.untilVisible("FreeSpinExit/ExitPanel", { within: 200 });
  await game.untilHidden("FreeSpinExit", { within: 10 });
  await game.until(async () => !(await game.visible("WinHighlight/CoverPanel")), { within: 5 });
  await game.rest({ within: 30 });
});

test("a later init writes the pays again: a pay for six alone on one line, none for a symbol of no pays, a jackpot of 0 as it was", async (t) => {
  const game = await start(t);
  await pushInitAgain(game, (init) => {
    const [first, second] = init.uiData.paylines.symbols;
    first.multiplier = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.5];
    second.multiplier = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
    init.features.miniMultiplier = 0;
  });
  assert.equal(
    (await game.node("PaytablePopup/SymbolsText0")).markup,
    "<color=orange><b>6x - </b></color><color=yellow><b>2.5x</b></color>",
  );
  assert.equal((await game.node("PaytablePopup/SymbolsText1")).markup, "");
  assert.equal((await game.node("PaytablePopup/MiniValue")).text, "20X");
  assert.equal(game.entered.length, 1);
});

test("the prizes of a run stay on the board past its total, until the next spin hides them", async (t) => {
  const game = await start(t, 1000);
  let values;
  game.server.force("free spins");
  shape(game, (answer) => (values = answer.features.bonus.bonusSymbolValue));
  await game.tap("Spin");
  await game.untilVisible("FreeSpinExit/ExitPanel", { within: 200 });
  await game.rest({ within: 30 });
  const [row, reel] = values[0].position;
  assert.equal(await game.visible(`${cell(row, reel)}/Prize`), true);
  await spin(game, "loss");
  await game.step(0.05);
  assert.equal(await game.visible(`${cell(row, reel)}/Prize`), false);
  await game.rest();
});

test("free spins won let a held lotus go", async (t) => {
  const game = await start(t, 1000);
  await game.play("lotus");
  assert.equal(await game.visible(`${cell(1, 2)}/StickyBadge`), true);
  game.server.force("free spins");
  shape(game, (answer) => {
    const { bonus } = answer.features;
    bonus.bonusSymbolValue = bonus.bonusSymbolValue.filter(({ position }) => position.join() !== "1,2");
  });
  await game.tap("Spin");
  await game.untilVisible("FreeSpinIntro", { within: 10 });
  assert.equal(await game.visible(`${cell(1, 2)}/StickyBadge`), false);
  assert.equal(await game.visible(`${cell(1, 2)}/Prize`), false);
});

test("the grand jackpot ends the run with the fanfare and its own title, and no win popup in the run", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "grand jackpot");
  let opened = false;
  await game.until(
    async () => {
      opened ||= (await game.visible("FreeSpinBoard")) && (await game.visible("WinPopup"));
      return game.visible("FreeSpinExit/ExitPanel");
    },
    { within: 200 },
  );
  assert.equal(opened, false);
  assert.ok(game.sounds.some(({ clip }) => clip === "fanfare"));
  assert.equal((await game.node("FreeSpinExit/ExitPanel/Title")).markup, "<b>Received</b>\nGrand Jackpot");
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("a jade won in a free spin stands at double size through the run's later spins until its total closes", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  shape(game, (answer) => {
    answer.bonusMatrix[0][0] = "14";
    answer.matrix[0][0] = "14";
    answer.features.bonus.bonusSymbolValue.push({ position: [0, 0], prizeValue: 20, symbol: "14" });
  });
  const before = sent(game).length;
  await game.until(() => sent(game).length === before + 2, { within: 20 });
  const size = async () => (await game.node(`${cell(0, 0)}/Symbol`)).scale.x;
  assert.equal(await size(), 2);
  await game.untilVisible("FreeSpinExit/ExitPanel", { within: 200 });
  assert.equal(await size(), 2);
  await game.untilHidden("FreeSpinExit", { within: 10 });
  assert.equal(await size(), 1);
  await game.rest({ within: 30 });
});

test("the stop and the auto-spin stop sound as the spin button does, and the strips land in silence", async (t) => {
  const game = await start(t);
  const clips = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  game.server.force("loss");
  await spin(game, "loss");
  await game.step(0.2);
  let before = game.sounds.length;
  await game.tap("Stop");
  assert.deepEqual(clips(before), ["spin"]);
  before = game.sounds.length;
  await game.rest();
  assert.deepEqual(clips(before), []);
  await game.tap("AutoSpin");
  await game.step(0.3);
  before = game.sounds.length;
  await game.tap("AutoSpinStop");
  assert.deepEqual(clips(before), ["spin"]);
  await game.rest();
});

test("the sound switch turns without a click of its own, either way", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  for (const button of ["SoundOn", "SoundOff"]) {
    const before = game.sounds.length;
    await game.tap(`SettingsPopup/${button}`);
    await game.step(0.1);
    assert.deepEqual(game.sounds.slice(before), [], button);
  }
});

test("auto spin asks again a second after the win popup closes, and a second after a loss has settled", async (t) => {
  const game = await start(t, 1000);
  shape(game, (answer) => Object.assign(answer.payload, { currentWinning: 4 }));
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.untilHidden("WinPopup", { within: 5 });
  const afterWin = sent(game).length;
  near(await game.timeUntil(() => sent(game).length > afterWin, { within: 5 }), 1, 0.05);
  // The last cell shows, its row's 0.4 s pass, the strips stop a frame apart and settle for 0.5 s, and 0.1 s later the
  // round is over.
  const afterLoss = sent(game).length;
  await game.until(() => game.visible(cell(3, 3)), { within: 10, every: 0 });
  near(await game.timeUntil(() => sent(game).length > afterLoss, { within: 5 }), 0.4 + 4 / 60 + 0.5 + 0.1 + 1, 0.05);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
  await game.checkBalance();
});

test("focus back after the link was closed away gives it up once more: the disconnection popup opens again with its click", async (t) => {
  const game = await start(t);
  await lostAgainOnReturn(game, { again: 1 });
});

test("a moon mystery that turns into a jade doubles and plays it, a pearl shows its prize, and any other symbol keeps its prize hidden", async (t) => {
  for (const [symbol, doubled, prizeShown] of [
    ["15", true, false],
    ["10", false, true],
    ["3", false, false],
  ]) {
    const game = await start(t, 1000);
    await spin(game, "moon mystery");
    await game.until(() => game.server.session.state.moon !== undefined, { within: 200 });
    let turned;
    game.server.fault("SPIN", {
      edit: (answer) => {
        [turned] = answer.features.bonus.mysteryData;
        turned.symbol = symbol;
      },
      times: 1,
    });
    await game.untilVisible("FreeSpinExit/ExitPanel", { within: 60 });
    const place = cell(turned.position[0], turned.position[1]);
    const shown = await game.node(`${place}/Symbol`);
    assert.equal(shown.scale.x, doubled ? 2 : 1, symbol);
    if (doubled) {
      await game.step(0.5);
      assert.notEqual((await game.node(`${place}/Symbol`)).frame, shown.frame, "the jade's frames play");
    }
    assert.equal(await game.visible(`${place}/Prize`), prizeShown, symbol);
    assert.equal((await game.node(`${place}/Prize`)).text, `${turned.prizeValue}x`, symbol);
    await game.rest({ within: 30 });
    await game.checkBalance();
  }
});

test("a win with no winning places still covers the board", async (t) => {
  const game = await start(t);
  shape(game, (answer) => (answer.features.winningSymbols = []));
  await spin(game, "six of a kind");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal(await game.visible("WinHighlight/CoverPanel"), true);
  for (const row of [0, 1, 2, 3])
    for (const reel of [0, 1, 2, 3]) assert.equal(await game.visible(`WinHighlight/Cell${row}_${reel}`), false);
  await game.rest();
});

test("a bet chosen straight from the row makes no sound, where the arrows and the max bet click", async (t) => {
  const game = await start(t);
  const heard = (selector) => clipsOf(game, () => game.tap(selector), { frames: 2 });
  assert.deepEqual(await heard("BetRow/Bet2/Press"), []);
  assert.equal(await game.visible("BetRow/Bet2/Selected"), true);
  for (const button of ["BetPlus", "BetMinus", "MaxBet"]) assert.deepEqual(await heard(button), ["click"], button);
});

test("in a run each free spin shows the run's win 1.07 s after its last cell, and asks for the next 3.9 s after the popup opens", async (t) => {
  const game = await start(t, 1000);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  for (let free = 0; free < 3; free++) game.server.force("loss");
  const asked = sent(game).length;
  await game.until(() => sent(game).length === asked + 1, { within: 10, every: 1 / 60 });
  await game.until(() => game.visible(cell(3, 3)), { within: 10, every: 1 / 60 });
  const shown = game.time;
  // The last row's pause of 0.4 s, the four stops, the last one's 0.5 s and 0.1 s; the popup's 1.2 s, the run's 1 s,
  // the pause of a spin that the run's win makes 1.2 s, and the 0.5 s before each free spin.
  near(await timeToShow(game, "WinPopup"), 1.07, 0.05);
  near(await game.timeUntil(() => sent(game).length === asked + 2, { every: 1 / 60 }), 3.9, 0.05);
  near(game.time - shown, 4.97, 0.05);
  await game.rest({ within: 60 });
  await game.checkBalance();
});

test("a revealed symbol drops into its cell in 0.2 s, bouncing as it lands, while the bet row stands locked", async (t) => {
  const game = await start(t, 1000);
  assert.equal(await game.visible("Deactivated_BetPanel"), false);
  await spin(game, "loss");
  await game.step(0.1);
  assert.equal(await game.visible("Deactivated_BetPanel"), true);
  await game.until(() => game.visible(cell(0, 0)), { within: 10, every: 1 / 60 });
  const heights = [];
  for (let frame = 0; frame < 16; frame++, await game.frames(1))
    heights.push((await game.node(`${cell(0, 0)}/Symbol`)).position.y);
  assert.ok(heights[0] > 10, `${heights}`);
  assert.ok(
    heights.some((y, i) => i > 0 && y > heights[i - 1] + 0.5),
    `a bounce: ${heights}`,
  );
  assert.ok(Math.abs(heights[13]) < 0.5, `in place after 0.2 s: ${heights}`);
  await game.rest();
  assert.equal(await game.visible("Deactivated_BetPanel"), false);
});

test("the music plays in a loop from the start", async (t) => {
  const game = await start(t);
  await game.step(1);
  assert.deepEqual(
    (await game.playing()).filter(({ clip }) => clip === "music").map(({ loop, volume }) => [loop, volume > 0]),
    [[true, true]],
  );
});

test("details: below the first bet the bet turns to the last, which the row shows on its fourth button", async (t) => {
  const game = await start(t);
  const row = () => Promise.all([0, 1, 2, 3].map((button) => game.text(`BetRow/Bet${button}/Value`)));
  await game.tap("BetMinus");
  assert.deepEqual(await row(), ["1", "2", "5", "10"]);
  assert.equal(await game.visible("BetRow/Bet3/Selected"), true);
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("Jackpots/GRAND/Value")], ["10", "10000.00"]);
  await game.play("loss");
  assert.equal(JSON.parse(sent(game).at(-1)).payload.betIndex, 6);
});
