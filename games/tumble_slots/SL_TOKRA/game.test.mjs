import { describe } from "node:test";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { noticeBackAfterExitQuestion } from "../../../kit/popups/scenarios.mjs";
import { hostFocusWatch } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

const near = (value, wanted, slack = 0.12) =>
  assert.ok(Math.abs(value - wanted) <= slack, `${value} is not about ${wanted}`);
const status = (game) => game.text("Status");
const balance = (game) => game.text("Bar/Balance/Value");
const untilStatus = (game, pattern) => game.until(async () => pattern.test(await status(game)), { every: 0 });
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");

/** Three scatters by the second column, so that the drop holds the last four columns back. */
const three = [
  { row: 4, col: 0, id: 10 },
  { row: 3, col: 1, id: 10 },
  { row: 4, col: 1, id: 10 },
];

/** With this balance, the bet at that index of the server's list, and the answers of the next spin kept. */
async function open(t, { balance: purse = 100, betIndex = 0, before } = {}) {
  const game = await launch(t, "SL_TOKRA", {
    before: (server) => {
      server.balance = purse;
      before?.(server);
    },
  });
  if (betIndex > 0) {
    await game.tap("BetPlus");
    for (let step = 0; step < betIndex; step++) await game.tap("BetPanel/Total/Plus");
    await game.tap("BetPanel/Close");
  }
  return game;
}

/** Forces the next round and keeps its answer. */
function forceKept(game, outcome, edit, effect = {}) {
  const kept = {};
  game.server.force(...[outcome].flat());
  game.server.fault("SPIN", {
    ...effect,
    times: 1,
    edit: (answer) => {
      edit?.(answer);
      Object.assign(kept, structuredClone(answer));
    },
  });
  return kept;
}

/** Spins each win in turn, and sees it celebrated for its seconds. */
async function celebratesFor(game, wins) {
  for (const [win, seconds] of wins) {
    forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = win));
    await game.tap("Spin");
    await game.untilVisible("WinCelebration");
    near(await game.timeUntil(async () => !(await game.visible("WinCelebration"))), seconds, 0.1);
    await game.rest();
  }
}

test("the link: a namespace with its slash, the spin's payload and its log line, a slow server's 15 s and a result that is not one", async (t) => {
  const game = await open(t, { balance: 5, betIndex: 4 });
  assert.ok(game.server.received("connect /playground").length >= 1);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(spins(game).at(-1), {
    type: "SPIN",
    payload: { betIndex: 4, betAmount: 1, isFreeSpin: false, isAnteBet: false, isBonusBuy: false },
  });
  // The request is logged as it leaves, each flag written True or False.
  assert.ok(
    game.log.some(
      ({ text }) =>
        text === "[SocketIO] Spin request: betIndex=4, betAmount=1, isAnte=False, isBonusBuy=False, isFreeSpin=False",
    ),
    game.log
      .map(({ text }) => text)
      .filter((text) => text.includes("Spin request"))
      .join("\n"),
  );

  // No answer within 15 s of real time ends the spin, which the server may still have played: no figure shows until
  // the server tells its balance, here in the late answer, which is not played.
  const before = await balance(game);
  game.server.fault("SPIN", { delay: 16000, times: 1 });
  game.server.force("nice win");
  await game.tap("Spin");
  assert.equal(await balance(game), (Number(before) - 1).toFixed(2));
  const waited = await game.timeUntil(async () => (await status(game)) === "No response from server.");
  near(waited, 15, 0.2);
  assert.equal(await balance(game), "");
  assert.equal(await game.tappable("Spin"), true);
  await game.step(1.5);
  assert.match(JSON.stringify(game.log), /Received spin result but no spin was pending\. Ignoring\./);
  assert.notEqual(game.server.balance, Number(before) - 1, "the late answer pays");
  await game.checkBalance();

  // A result whose id is written with a blank is not a result: it is dropped with a line.
  const text = JSON.stringify({ success: true, id: "spinResult" }).replace('"id":', '"id": ');
  game.server.fault("SPIN", { times: 1, body: text });
  const from = game.log.length;
  await game.tap("Spin");
  await game.step(0.2);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => text.includes("without its id"))
      .map(({ level, text }) => [level, text]),
    [["warning", `[SocketIO] A result without its id was dropped: ${text}`]],
  );
  await game.step(14.3);
  assert.equal(await balance(game), (Number(game.server.balance) - 1).toFixed(2));
  await game.step(0.7);
  assert.equal(await status(game), "No response from server.");
  assert.equal(await balance(game), "");
});

test("a first init without a tier, or with no maximum win, leaves the game unstarted; a later init selects the first bet again", async (t) => {
  const breaks = [
    (init) => delete init.uiData.paytable[0].payouts["12+"],
    (init) => (init.gameData.maxWinMultiplier = 0),
  ];
  for (const edit of breaks) {
    const game = await launch(t, "SL_TOKRA", { before: (server) => server.fault("game:init", { edit }) });
    await untilStatus(game, /Failed to read game data from server\./);
    await game.tap("Spin");
    await game.step(0.5);
    assert.equal(spins(game).length, 0);
  }
  let init;
  const game = await open(t, {
    betIndex: 3,
    before: (server) => server.fault("game:init", { edit: (sent) => (init = structuredClone(sent)) }),
  });
  assert.equal(await game.text("Bar/Bet/Value"), "0.80");
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  assert.equal(await game.text("Bar/Bet/Value"), "0.20");
});

test("an init that does not read at all is logged as it came and refused in the status, with no popup", async (t) => {
  const game = await open(t);
  const refusals = () =>
    game.log.filter((line) => line.text.startsWith("[SocketBackendService] Failed to parse init data: ")).length;
  for (const [index, text] of ['{"id":"initData","gameData":{"bets":[0.2', "[1, 2]"].entries()) {
    game.server.push("game:init", text);
    await game.until(() => refusals() === index + 1);
    assert.equal(await status(game), "Failed to read game data from server.", text);
    assert.ok(
      game.log.some((line) => line.text === `[SocketIO] Init received: ${text}`),
      text,
    );
    assert.equal(await game.visible("ErrorPopup"), false, text);
  }
  await game.tap("Spin");
  await game.until(() => spins(game).length === 1);
});

test("a round: the stake leaves at once, the grid drops, a tumble pays and its amount shows on one cell", async (t) => {
  const game = await open(t, { balance: 1, betIndex: 4 });
  const kept = forceKept(game, [{ groups: [{ id: 9, count: 9 }], noBombs: true, scatters: 0 }], undefined, {
    delay: 500,
  });
  await game.tap("Spin");
  assert.equal(await balance(game), "0.00");
  await game.step(0.45);
  assert.equal(await balance(game), "0.00");
  // Both feature plates dim while the round runs, the ante's with its switch.
  const dims = async () => [(await game.node("BuyBonus")).alpha, (await game.node("Play/Ante")).alpha];
  assert.deepEqual(await dims(), [0.42, 0.42]);
  const dropped = await game.timeUntil(async () => /^TUMBLE #1/.test(await status(game)));
  near(dropped, 0.05 + 1.84 + 0.1, 0.15);
  const [first] = kept.payload.tumbles;
  const [group] = first.winningGroups;
  const name = group.symbolName.replace(/ /g, "").toUpperCase();
  assert.equal(await status(game), `TUMBLE #1 WIN: ${first.stepWin.toFixed(2)}`);
  const line = (await game.node("Bar/Win/Line")).markup;
  assert.equal(
    line,
    `<color=#F1C40F>WIN</color> ${first.stepWin.toFixed(2)}\n<size=65%>${group.count}X ${name} PAYS ${group.winAmount.toFixed(2)}</size>`,
  );
  // Only one cell of the group shows the amount, from 0.44 s of its pulse.
  const labels = async () => (await game.nodes("WinAmount")).filter((node) => node.scale?.x > 0.05).length;
  assert.equal(await labels(), 0);
  await game.step(0.5);
  assert.equal(await labels(), first.winningGroups.length);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
  assert.deepEqual(await dims(), [1, 1]);
});

test("three scatters in the first two columns hold the rest back; four hit", async (t) => {
  const game = await open(t);
  game.server.force({ scatters: 0, cells: three, noBombs: true });
  await game.tap("Spin");
  await untilStatus(game, /🍭 3 SCATTERS! LOOKING FOR 4TH\.\.\. 🍭/);
  await game.rest();

  game.server.force("free spins");
  await game.tap("Spin");
  await untilStatus(game, /⭐ \d SCATTERS HIT! ⭐/);
  await game.rest();
});

test("a bomb shakes through its colourful strip at 30 frames a second, bangs, and bursts at 40, keeping the last", async (t) => {
  const game = await open(t);
  game.server.force({ groups: [{ id: 9, count: 8 }], bombs: [2], noBombs: true, scatters: 0 });
  await game.tap("Spin");
  // Each picture the bomb's cell shows, as it changes: its sprite and the pose of the strip's frame.
  const shown = [];
  const bombCell = async () =>
    (await game.nodes("Symbol")).find(({ sprite, pose }) => sprite === "burst" || (sprite === "symbol/10" && pose));
  let bang;
  await game.until(
    async () => {
      const cell = await bombCell();
      bang ??= game.sounds.find(({ clip }) => clip === "bomb")?.time;
      const key = cell && JSON.stringify([cell.sprite, cell.pose]);
      if (key && key !== shown.at(-1)?.key) shown.push({ key, sprite: cell.sprite, at: game.time });
      // The burst's last frame stays on the cell.
      return shown.at(-1)?.sprite === "burst" && game.time - shown.at(-1).at >= 0.5 && key === shown.at(-1).key;
    },
    { within: 30, every: 1 / 60 },
  );
  const shakes = shown.filter(({ sprite }) => sprite === "symbol/10");
  const bursts = shown.filter(({ sprite }) => sprite === "burst");
  // The first frame of the shake is the symbol at rest; the eleven after it come 1/30 s apart, and the burst follows.
  assert.equal(shakes.length, 11);
  assert.ok(shown.indexOf(bursts[0]) === shakes.length, "the burst comes after the whole shake");
  near(bursts[0].at - shakes[0].at, 11 / 30, 1 / 60 + 1e-6);
  near(bang, bursts[0].at, 1e-6);
  assert.equal(bursts.length, 10);
  near(bursts.at(-1).at - bursts[0].at, 9 / 40, 1 / 60 + 1e-6);
  await game.rest();
});

test("bombs go off only with a tumble win, each number flying into the banner", async (t) => {
  const game = await open(t, { betIndex: 4 });
  const kept = forceKept(game, [{ groups: [{ id: 9, count: 8 }], bombs: [2, 10], noBombs: true, scatters: 0 }]);
  await game.tap("Spin");
  await untilStatus(game, /MULTIPLIERS ACTIVATED/);
  const { multiplierBombs, tumbleWinSum, totalMultiplier, grandTotalWin } = kept.payload;
  assert.equal(await status(game), `💣 MULTIPLIERS ACTIVATED: ${totalMultiplier}X!`);
  const banner = () => game.text("TopBanner/TumbleBanner/Value");
  await game.until(async () => (await banner()) === tumbleWinSum.toFixed(2), { every: 0 });
  let running = 0;
  for (const { multiplier } of multiplierBombs) {
    running += multiplier;
    const formula = `${tumbleWinSum.toFixed(2)} x ${running}`;
    await game.until(async () => (await banner()) === formula, { every: 0 });
  }
  await game.until(async () => (await banner()) === (tumbleWinSum * totalMultiplier).toFixed(2), { every: 0 });
  await game.until(async () => (await game.text("Bar/Win/Counter/Value")) === grandTotalWin.toFixed(2), { every: 0 });
  await game.rest();

  game.server.force("bombs without a win");
  await game.step(0.5);
  await game.tap("Spin");
  let revealed = false;
  await game.until(async () => {
    revealed ||= (await game.visible("TopBanner/TumbleBanner")) || (await game.visible("MultiplierFlyer"));
    return game.tappable("Spin");
  });
  assert.equal(revealed, false);
  // This round tells nothing of its own, so the last round's word stands.
  assert.equal(await status(game), `💣 MULTIPLIERS ACTIVATED: ${totalMultiplier}X!`);
});

test("a capped win leaves every figure at what the server paid: the top banner, the bar and a mega celebration", async (t) => {
  // At the first bet, 0.2, the cap is 1000.00, a third of what the tumble and its bombs make.
  const game = await open(t);
  const kept = forceKept(game, "capped win");
  await game.tap("Spin");
  await untilStatus(game, /MULTIPLIERS ACTIVATED/);
  const { tumbleWinSum, totalMultiplier, grandTotalWin, isMaxWinCapped } = kept.payload;
  assert.ok(isMaxWinCapped && tumbleWinSum * totalMultiplier > grandTotalWin, JSON.stringify(kept.payload));
  const paid = grandTotalWin.toFixed(2);
  const banner = () => game.text("TopBanner/TumbleBanner/Value");
  const amounts = [];
  await game.until(
    async () => {
      if (await game.visible("TopBanner/TumbleBanner")) amounts.push(await banner());
      return game.visible("WinCelebration");
    },
    { every: 0 },
  );
  // The formula "base x bombs" is no amount; every plain amount stays within the payment.
  const plain = amounts.filter((shown) => !shown.includes("x"));
  assert.ok(
    plain.every((shown) => Number(shown) <= grandTotalWin),
    [...new Set(plain)].join(", "),
  );
  assert.equal(await banner(), paid);
  assert.equal(await game.text("Bar/Win/Counter/Value"), paid);

  const counted = [];
  const lasted = await game.timeUntil(async () => {
    if (await game.visible("WinCelebration/Amount")) counted.push(Number(await game.text("WinCelebration/Amount")));
    return !(await game.visible("WinCelebration"));
  });
  near(lasted, 3.5, 0.1);
  assert.ok(Math.max(...counted) === grandTotalWin, counted.slice(-3).join(", "));
  assert.equal(await banner(), paid);
  assert.equal(await game.text("Bar/Win/Counter/Value"), paid);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);

  // A cap that falls inside the tumbles: the running win climbs to the payment and no further.
  const capped = forceKept(game, "several tumbles", (answer) => {
    const { payload } = answer;
    payload.grandTotalWin = payload.totalWin = payload.winAmount = payload.tumbles[0].stepWin;
    payload.isMaxWinCapped = true;
  });
  await game.tap("Spin");
  // The last round's banner fades as the next one starts.
  await game.untilHidden("TopBanner/TumbleBanner");
  const shown = [];
  await game.until(
    async () => {
      if (await game.visible("Bar/Win/Counter/Value")) shown.push(Number(await game.text("Bar/Win/Counter/Value")));
      if (await game.visible("TopBanner/TumbleBanner")) {
        const top = await banner();
        if (!top.includes("x")) shown.push(Number(top));
      }
      return game.tappable("Spin");
    },
    { every: 0 },
  );
  assert.ok(shown.length > 0 && Math.max(...shown) === capped.payload.grandTotalWin, [...new Set(shown)].join(", "));
});

test("at the first bet, 0.2, a win of just twice it is celebrated for 3 s and one of just twenty times for 3.5 s", async (t) => {
  // The session keeps the bet in single precision, where 0.2 is a shade more.
  const game = await open(t);
  await celebratesFor(game, [
    [0.4, 3],
    [4, 3.5],
  ]);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a win of twice the bet is celebrated for 3 s, of twenty times for 3.5 s, and a tap closes it", async (t) => {
  const game = await open(t, { betIndex: 4 });
  await celebratesFor(game, [
    [2, 3],
    [20, 3.5],
  ]);
  forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 1.99));
  await game.tap("Spin");
  let celebrated = false;
  await game.until(async () => {
    celebrated ||= await game.visible("WinCelebration");
    return game.tappable("Spin");
  });
  assert.equal(celebrated, false);

  forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 5));
  await game.tap("Spin");
  await game.untilVisible("WinCelebration");
  const counted = () => game.text("WinCelebration/Amount");
  await game.step(0.5);
  assert.ok(Number(await counted()) > 0 && Number(await counted()) < 5, await counted());
  await game.step(0.8);
  assert.equal(await counted(), "5.00");
  await game.tap("WinCelebration");
  await game.untilHidden("WinCelebration");
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("free spins: the night look, the intro, ten spins without a stake, the outro and the day again", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsIntro");
  const opened = game.time;
  assert.equal(await game.text("FreeSpinsIntro/Badge/Count"), "10");
  const scatters = (await game.tree("SlotFrame/GridMask/Grid"))[0].children.filter(
    ({ alpha, children }) => alpha > 0.5 && children.some(({ sprite }) => sprite === "symbol/9"),
  );
  assert.ok(scatters.length >= 4 && scatters.every(({ scale }) => Math.abs(scale.x - 1) < 0.01));
  await game.until(async () => (await game.node("Backdrop")).sprite === "backdrop-night");
  await game.step(0.6);
  assert.equal((await game.node("SlotFrame")).position.x, 6);
  assert.ok(Math.abs((await game.node("Play/Ante")).position.x - (-690 - 550)) < 0.01);
  const paid = game.server.balance;
  // The intro's 2 s, the trigger's own win for 1 s, then 0.6 s.
  await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
  near(game.time - opened, 3.6, 0.1);
  const music = async () =>
    (await game.playing()).filter(({ loop, volume }) => loop && volume > 0).map(({ clip }) => clip);
  assert.ok(
    (await music()).some((clip) => /feature-music/.test(clip)),
    (await music()).join(),
  );
  assert.equal(spins(game)[1].payload.isFreeSpin, true);
  assert.equal(await game.visible("FreeSpinsIntro"), false);
  await game.step(0.2);
  assert.equal(game.server.balance >= paid, true);
  // The series ends after the next one.
  game.server.session.state.freeSpins.remaining = 1;
  await game.until(() => game.visible("FreeSpinsOutro"), { within: 30 });
  await game.untilHidden("FreeSpinsOutro");
  await game.rest();
  assert.equal((await game.node("Backdrop")).sprite, "backdrop");
  await game.step(1);
  assert.ok(!(await music()).some((clip) => /feature-music/.test(clip)), (await music()).join());
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("music switched off and on brings back the main music, in free spins too, and keeps it after them", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  const heard = async () =>
    (await game.playing())
      .filter(({ loop, volume, clip }) => loop && volume > 0 && /music/.test(clip))
      .map(({ clip }) => clip);
  const toggleMusic = async (times) => {
    await game.tap("Menu/Settings");
    for (let tap = 0; tap < times; tap++) await game.tap("SettingsPanel/AmbientMusic");
    await game.tap("SettingsPanel/Close");
    await game.step(1.2);
  };
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsIntro");
  await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
  assert.deepEqual(await heard(), ["feature-music"]);
  await toggleMusic(2);
  assert.deepEqual(await heard(), ["music"]);
  await toggleMusic(1);
  assert.deepEqual(await heard(), []);
  await toggleMusic(1);
  assert.deepEqual(await heard(), ["music"]);
  game.server.session.state.freeSpins.remaining = 1;
  await game.until(() => game.visible("FreeSpinsOutro"), { within: 30 });
  await game.untilHidden("FreeSpinsOutro");
  await game.rest();
  assert.deepEqual(await heard(), ["music"]);
});

test("an error during free spins leaves the spin button to play the next one, without a stake", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  game.server.force("free spins");
  game.server.fault("SPIN", { times: 1, edit: () => {} });
  await game.tap("Spin");
  await game.until(() => spins(game).length === 1);
  game.server.fault("SPIN", { times: 1, body: JSON.stringify({ success: false, id: "spinResult" }) });
  await untilStatus(game, /Server spin result unsuccessful or payload missing\./);
  await game.untilTappable("Spin");
  const shown = await balance(game);
  await game.tap("Spin");
  await game.step(0.1);
  assert.equal(spins(game).at(-1).payload.isFreeSpin, true);
  assert.equal(await balance(game), shown);
});

test("the ante bet, and the bonus buy that it excludes", async (t) => {
  const game = await open(t, { balance: 300, betIndex: 9 });
  await game.tap("AnteBet");
  assert.deepEqual([await game.text("Bar/Bet/Value"), await game.text("Ante/Amount")], ["2.50", "2.50"]);
  assert.equal(await game.tappable("BuyBonus"), false);
  // The settings' total is whole when the ante makes it so, though the session holds the bet in single precision.
  await game.tap("Menu/Settings");
  const settingsBet = () => game.text("SettingsPanel/TotalBet/Well/Value");
  assert.equal(await settingsBet(), "2.50");
  await game.tap("SettingsPanel/TotalBet/Plus");
  assert.deepEqual([await settingsBet(), await game.text("Bar/Bet/Value")], ["3", "3.00"]);
  await game.tap("SettingsPanel/TotalBet/Minus");
  await game.tap("SettingsPanel/Close");
  await game.tap("BetPlus");
  assert.equal(await game.text("BetPanel/Multiplier"), "BET MULTIPLIER 25x");
  await game.tap("BetPanel/Close");
  await game.tap("AnteBet");

  await game.tap("BuyBonus");
  assert.equal(await game.text("BuyPanel/Cost"), "200");
  await game.tap("BuyPanel/Bet/Plus");
  await game.tap("BuyPanel/Bet/Plus");
  assert.equal(await game.text("Bar/Bet/Value"), "3.00");
  await game.tap("BuyPanel/Cancel");
  assert.equal(await game.text("Bar/Bet/Value"), "2.00");

  await game.tap("BuyBonus");
  await game.tap("BuyPanel/Confirm");
  await game.step(0.1);
  assert.deepEqual(spins(game).at(-1).payload, {
    betIndex: 9,
    betAmount: 2,
    isFreeSpin: false,
    isAnteBet: false,
    isBonusBuy: true,
  });
  await game.rest();
});

test("too little balance refuses the ante spin and the buy, and sends nothing", async (t) => {
  const game = await open(t, { balance: 1, betIndex: 4 });
  await game.tap("AnteBet");
  await game.tap("Spin");
  assert.equal(await status(game), "INSUFFICIENT BALANCE");
  await game.tap("AnteBet");
  await game.tap("BuyBonus");
  await game.tap("BuyPanel/Confirm");
  assert.equal(await status(game), "INSUFFICIENT BALANCE FOR BUY FEATURE");
  await game.step(0.2);
  assert.equal(spins(game).length, 0);
});

test("a refused or failed spin's reason does not stand over the next round", async (t) => {
  // With the ante on, a stake of 1 costs 1.25.
  const cases = [
    ["INSUFFICIENT BALANCE", (game) => game.tap("AnteBet").then(() => game.tap("Spin")), (game) => game.tap("AnteBet")],
    [
      "Server spin result unsuccessful or payload missing.",
      async (game) => {
        game.server.fault("SPIN", { times: 1, body: JSON.stringify({ success: false, id: "spinResult" }) });
        await game.tap("Spin");
        await game.until(async () => (await status(game)) !== "");
      },
      async () => {},
    ],
  ];
  for (const [reason, refuse, undo] of cases) {
    const game = await open(t, { balance: 1.2, betIndex: 4 });
    await refuse(game);
    assert.equal(await status(game), reason);
    await undo(game);
    game.server.force("bombs without a win");
    await game.tap("Spin");
    await game.frames(2);
    assert.equal(spins(game).length, reason === "INSUFFICIENT BALANCE" ? 1 : 2);
    assert.equal(await status(game), "", `${reason} stands over the next spin`);
    await game.rest();
  }
});

test("the bet panel makes level times coin times 20, and autoplay counts its rounds", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  assert.equal(await game.visible("BetPanel"), true);
  assert.equal(spins(game).length, 0);
  for (let step = 0; step < 9; step++) await game.tap("BetPanel/Coin/Plus");
  assert.deepEqual(
    [
      await game.text("BetPanel/Level/Well/Value"),
      await game.text("BetPanel/Coin/Well/Value"),
      await game.text("BetPanel/Total/Well/Value"),
    ],
    ["1", "0.10", "2.00"],
  );
  assert.equal(await game.text("Bar/Bet/Value"), "2.00");
  // The total steps walk the server's list, and the level and coin follow the bet they set.
  const panel = async () => [
    await game.text("BetPanel/Level/Well/Value"),
    await game.text("BetPanel/Coin/Well/Value"),
    await game.text("BetPanel/Total/Well/Value"),
    await game.text("Bar/Bet/Value"),
  ];
  await game.tap("BetPanel/Total/Minus");
  assert.deepEqual(await panel(), ["1", "0.09", "1.80", "1.80"]);
  await game.tap("BetPanel/Level/Plus");
  assert.deepEqual(await panel(), ["2", "0.09", "3.60", "3.60"], "a level step keeps its own level and coin");
  await game.tap("BetPanel/Total/Minus");
  assert.deepEqual(await panel(), ["1", "0.15", "3.00", "3.00"]);
  await game.tap("BetPanel/Max");
  assert.equal(await game.text("BetPanel/Total/Well/Value"), "300.00");
  await game.tap("BetPanel/Total/Minus");
  assert.deepEqual(await panel(), ["10", "1.25", "250.00", "250.00"]);
  await game.tap("BetPanel/Close");

  await game.tap("BetMinus");
  for (let step = 0; step < 25; step++) await game.tap("BetPanel/Total/Minus");
  await game.tap("BetPanel/Close");
  // The paytable shows the server's multipliers at the base bet.
  await game.tap("Menu/Rules");
  assert.deepEqual(await game.texts("Rules/Pay8/Tier1"), ["12+  10.00"]);
  assert.deepEqual(await game.texts("Rules/Pay8/Tier2"), ["10 -11  5.00"]);
  assert.deepEqual(await game.texts("Rules/Pay9/Tier3"), ["4  0.60"]);
  await game.tap("Rules/Done");
  await game.tap("Auto");
  assert.equal(await game.text("AutoplayPanel/Start"), "START AUTOPLAY (10)");
  // A press a little left of the slider's middle picks the fourth of its eight stops.
  await game.drag("AutoplayPanel/Spins", { x: -20 });
  assert.equal(await game.text("AutoplayPanel/Start"), "START AUTOPLAY (50)");
  game.server.force("loss");
  await game.tap("AutoplayPanel/Start");
  assert.equal(await status(game), "AUTO SPINS LEFT 50");
  await game.until(() => spins(game).length === 2, { within: 20 });
  await game.tap("AutoStop");
  await game.rest();
});

test("sound starts at half volume and unmuted; the slider at nothing mutes", async (t) => {
  const game = await open(t);
  await game.tap("Menu/Sound");
  assert.equal(await game.text("SoundPanel/Level"), "50");
  const heard = async () => (await game.playing()).some(({ volume }) => volume > 0);
  assert.equal(await heard(), true);
  await game.drag("SoundPanel/Volume", { x: -600 });
  assert.equal(await game.text("SoundPanel/Level"), "0");
  assert.equal(await heard(), false);
  // Unmuting brings back the last level above nothing that the slider passed.
  await game.tap("SoundPanel/Mute");
  assert.notEqual(await game.text("SoundPanel/Level"), "0");
  assert.equal(await heard(), true);
  await game.tap("SoundPanel/Close");
  await game.focus(false);
  await game.step(0.1);
  assert.equal(await heard(), false);
});

test("muting tints the slider's line red and leaves its handle as it looks", async (t) => {
  const game = await open(t);
  await game.tap("Menu/Sound");
  const looks = async () => [
    (await game.node("SoundPanel/Volume/Fill")).color,
    (await game.node("SoundPanel/Volume/Handle")).color,
  ];
  const [audibleLine, handle] = await looks();
  await game.tap("SoundPanel/Mute");
  const [mutedLine, mutedHandle] = await looks();
  assert.notDeepEqual(mutedLine, audibleLine);
  assert.deepEqual(mutedHandle, handle, "the muted handle changed its tint");
});

test("a trip away, to another window or minimized, gives back the master level and the mute as the player left them", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const trips = [(away) => game.focus(!away), (away) => game.minimize(away)];
  await game.tap("Menu/Sound");
  await game.drag("SoundPanel/Volume", { x: -100 });
  const level = await music();
  assert.ok(level > 0 && level < 0.25, `the music at ${level} under the master level`);
  for (const trip of trips) {
    await trip(true);
    await game.frames(1);
    assert.equal(await music(), 0, "silent while away");
    await trip(false);
    await game.frames(1);
    assert.equal(await music(), level, "back at the master level");
  }
  await game.tap("SoundPanel/Mute");
  assert.equal(await music(), 0);
  for (const trip of trips) {
    await trip(true);
    await game.frames(1);
    await trip(false);
    await game.frames(1);
    assert.equal(await music(), 0, "still muted on the return");
  }
  await game.tap("SoundPanel/Close");
});

test("each report of focus and of the minimized window sets the listener by its own word: either return is heard, the mute kept", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  const level = await music();
  assert.ok(level > 0);
  // Away to another window and minimized, then back by one report while the other is still away.
  const returns = [() => game.minimize(false), () => game.focus(true)];
  for (const muted of [false, true]) {
    if (muted) await game.tapThrough("Menu/Sound", "SoundPanel/Mute", "SoundPanel/Close");
    for (const back of returns) {
      await game.focus(false);
      await game.minimize(true);
      await game.frames(1);
      assert.equal(await music(), 0, "silent while away");
      await back();
      await game.frames(1);
      assert.equal(await music(), muted ? 0 : level, muted ? "muted still" : "heard at the master level");
      await game.focus(true);
      await game.minimize(false);
      await game.frames(1);
    }
  }
});

test("the host's word of lost focus starts a watch of 60 s of game time, and focus back ends it", async (t) => {
  const game = await open(t);
  await hostFocusWatch(game);
  assert.match(JSON.stringify(game.log), /Background timeout — closing connection/);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("Space spins and then slams the drop to its end; quick spin hurries a tumble", async (t) => {
  const game = await open(t);
  const tumbleOf = (rig) => ({ groups: [{ id: 9, count: 9 }], noBombs: true, scatters: 0, ...rig });
  game.server.force(tumbleOf());
  await game.press("Space");
  await game.step(0.3);
  assert.equal(spins(game).length, 1);
  await game.press("Space");
  near(await game.timeUntil(async () => /^TUMBLE #1/.test(await status(game))), 0.05, 0.1);
  await game.rest();

  // Autoplay's own status first, so that each tumble's status is new when it shows.
  const stepTime = async () => {
    game.server.force("several tumbles");
    await game.tapThrough("Auto", "AutoplayPanel/Start");
    await untilStatus(game, /^TUMBLE #1/);
    const seconds = await game.timeUntil(async () => /^TUMBLE #2/.test(await status(game)));
    await game.tap("AutoStop");
    await game.rest();
    return seconds;
  };
  near(await stepTime(), 1.83, 0.12);
  await game.tapThrough("Auto", "AutoplayPanel/QuickSpin", "AutoplayPanel/Close");
  near(await stepTime(), 1.07, 0.12);
});

test("the settings switches keep their settings under the keys of the rows they stand in", async (t) => {
  const game = await open(t);
  const frameCap = async () => (await game.send("window", {})).frameCap;
  assert.equal(await frameCap(), 60);
  await game.tap("Menu/Settings");
  for (const row of ["BatterySaver", "AmbientMusic", "SoundFx", "IntroScreen"]) await game.tap(`SettingsPanel/${row}`);
  assert.equal(await frameCap(), 30);
  await game.tap("SettingsPanel/BatterySaver");
  assert.equal(await frameCap(), 60);
  await game.tap("SettingsPanel/BatterySaver");
  await game.tap("SettingsPanel/Close");
  await game.tapThrough("Auto", "AutoplayPanel/QuickSpin", "AutoplayPanel/Close");
  const stored = JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
  assert.deepEqual(
    [
      stored.settings_battery_saver,
      stored.settings_ambient_music,
      stored.settings_sound_fx,
      stored.settings_intro_screen,
      stored.settings_quick_spin,
    ],
    [1, 0, 0, 0, 1],
  );
  // Without the intro, free spins start 0.6 s after the scatters' celebration.
  game.server.force("free spins");
  await game.tap("Spin");
  await game.until(() => spins(game).length === 2, { within: 20 });
  assert.equal(await game.visible("FreeSpinsIntro"), false);
});

test("the promotions, turbo and skip-screens switches are kept under their own keys and leave the other settings be", async (t) => {
  const game = await open(t);
  await game.tapThrough("Menu/Settings", "SettingsPanel/Promotions", "SettingsPanel/Close");
  await game.tapThrough("Auto", "AutoplayPanel/TurboSpin", "AutoplayPanel/SkipScreens", "AutoplayPanel/Close");
  const stored = JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
  assert.deepEqual(
    [stored.settings_slots_promotions, stored.settings_turbo_spin, stored.settings_skip_screens],
    [0, 1, 1],
  );
  for (const key of ["settings_battery_saver", "settings_quick_spin"]) assert.notEqual(stored[key], 1, key);
  assert.equal((await game.send("window", {})).frameCap, 60);
});

test("the link's faults: a drop during a spin gives the stake back; an expired session and a sign-in elsewhere leave", async (t) => {
  const game = await open(t, { betIndex: 4 });
  const before = await balance(game);
  game.server.fault("SPIN", { drop: true, times: 1 });
  await game.tap("Spin");
  await game.untilVisible("DisconnectPopup");
  assert.equal(await status(game), "Connection lost during spin.");
  assert.equal(await balance(game), before);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  for (const [fault, line] of [
    [(server) => server.socketError("Session expired"), "[SocketIO] Session expired detected"],
    [(server) => server.anotherDevice(), "[SocketIO] Another device login"],
  ]) {
    const next = await open(t);
    fault(next.server);
    await next.untilVisible("ErrorPopup");
    assert.ok(
      next.log.some(({ text }) => text === line),
      line,
    );
    assert.equal(await next.text("ErrorPopup/Ok"), "Exit Game");
    await next.tap("ErrorPopup/Ok");
    await next.untilLeft();
  }
});

test("details: a link lost between spins tells of no lost spin: only the disconnection popup, whose OK leaves", async (t) => {
  const game = await open(t);
  const before = await balance(game);
  game.server.drop();
  await game.untilVisible("DisconnectPopup");
  for (let look = 0; look < 8; look++, await game.step(0.25))
    assert.notEqual(await status(game), "Connection lost during spin.");
  assert.equal(await balance(game), before);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a silent server never costs the link: an unanswered spin ends on its own wait, and the next balance stands", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  assert.equal(await balance(game), "99.80");
  await game.until(async () => (await status(game)) === "No response from server.", { within: 16 });
  assert.equal(await balance(game), "", "the server may have played it: no figure stands for its balance");
  await game.step(40);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.tappable("Spin"), true);
  game.server.syncBalance();
  await game.step(0.2);
  await game.checkBalance();
});

test("the same hand-off again keeps the link; an address that cannot be used tells the player", async (t) => {
  const game = await open(t);
  const { server } = game;
  const handOff = { cookie: await server.launchToken("SL_TOKRA"), socketURL: server.url, nameSpace: "playground" };
  for (let time = 0; time < 2; time++) {
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
  }
  assert.equal(server.received("connect /playground").length, 2);
  assert.match(JSON.stringify(game.log), /Matching auth token received, bypassing re-initialization\./);
  assert.doesNotMatch(JSON.stringify(game.log), new RegExp(handOff.cookie));
  assert.equal(await game.visible("DisconnectPopup"), false);

  const unusable = { ...handOff, cookie: await server.launchToken("SL_TOKRA"), socketURL: "no address at all" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(unusable));
  await game.untilVisible("DisconnectPopup", { within: 12 });
});

/** The grid as it rests, in the server's rows and ids. */
async function shownGrid(game) {
  const [grid] = await game.tree("SlotFrame/GridMask/Grid");
  const shown = Array.from({ length: 5 }, () => Array(6).fill(null));
  for (const cell of grid.children.filter(({ alpha }) => alpha > 0.5)) {
    const column = Math.round(cell.position.x / 118 + 2.5);
    const row = Math.round(cell.position.y / 118 + 2);
    const type = Number(cell.children.find(({ name }) => name === "Symbol").sprite.split("/")[1]);
    shown[4 - row][column] = String(type <= 8 ? 9 - type : type + 1);
  }
  return shown;
}

test("survivors fall by the client's own count; only the refills are read from the server", async (t) => {
  const game = await open(t);
  let truth;
  forceKept(game, [{ groups: [{ id: 8, count: 10 }], noBombs: true, scatters: 0 }], (answer) => {
    const { tumbles } = answer.payload;
    truth = structuredClone(tumbles.at(-1).resultingMatrix);
    // What the client must work out itself is made unreadable.
    for (const { resultingMatrix, symbolsToFill } of tumbles) {
      const refilled = new Set(symbolsToFill.map(({ row, col }) => `${row},${col}`));
      resultingMatrix.forEach((row, r) => row.forEach((_, c) => refilled.has(`${r},${c}`) || (row[c] = "12")));
    }
  });
  await game.tap("Spin");
  await game.rest();
  assert.notEqual(await status(game), "");
  assert.doesNotMatch(await status(game), /Unknown|unsuccessful/);
  assert.deepEqual(await shownGrid(game), truth);
});

test("a lollipop that a tumble takes away shrinks from its own 1.75 to 1.25 and then to nothing; a bomb rests at 1.15", async (t) => {
  const game = await open(t);
  // The server's first tumble takes a lollipop away with the group.
  forceKept(game, [{ groups: [{ id: 8, count: 10 }], bombs: [2], scatters: 0 }], (answer) => {
    const [{ row, col }] = answer.payload.tumbles[0].symbolsRemoved;
    answer.matrix[row][col] = "10";
  });
  await game.tap("Spin");
  // The lollipop's cell is followed by its name, as its win pulse shows the group's pictures.
  const scales = { lollipop: [], bomb: new Set() };
  let lollipop;
  for (let frame = 0; frame < 5 * 60; frame++) {
    const [grid] = await game.tree("SlotFrame/GridMask/Grid");
    for (const cell of grid.children.filter(({ alpha }) => alpha > 0.5)) {
      const symbol = cell.children.find(({ name }) => name === "Symbol");
      if (symbol.sprite === "symbol/9") lollipop = cell.name;
      if (cell.name === lollipop) scales.lollipop.push(Math.round(symbol.scale.x * 1000) / 1000);
      if (symbol.sprite === "symbol/10") scales.bomb.add(symbol.scale.x);
    }
    await game.frames(1);
  }
  await game.rest();
  const exploding = scales.lollipop.slice(scales.lollipop.findIndex((scale) => scale !== 1.75));
  assert.ok(scales.lollipop[0] === 1.75 && exploding.length > 1, `the lollipop at ${scales.lollipop}`);
  // It never grows past its own size: it shrinks at once towards 1.25, and from there to nothing.
  assert.equal(Math.max(...scales.lollipop), 1.75);
  near(exploding[0], 1.75 - 0.5 * (1 - (1 - 1 / 60 / 0.08) ** 2), 0.01);
  assert.ok(
    exploding.some((scale) => Math.abs(scale - 1.25) < 0.06),
    `the explosion passed ${exploding}`,
  );
  assert.deepEqual([...scales.bomb], [1.15]);
});

test("details: a win's amount grows in to 1.25 of its size in 0.18 s and rises 45 over the pulse, easing out", async (t) => {
  const game = await open(t, { betIndex: 4 });
  forceKept(game, [{ groups: [{ id: 9, count: 9 }], noBombs: true, scatters: 0 }]);
  await game.tap("Spin");
  const shown = async () => (await game.nodes("WinAmount")).find((node) => node.scale?.x > 0.001);
  await game.until(shown, { every: 0, within: 10 });
  const samples = [];
  for (let frame = 0; frame < 30; frame++) {
    const label = await shown();
    samples.push(label ? { scale: label.scale.x, y: label.position.y } : undefined);
    await game.frames(1);
  }
  // A frame in, the growth is under way; 11 frames later it is over, and the rise goes on at its eased pace until the
  // explosions take the amount away.
  near(samples[11].scale, 1.25, 0.01);
  near(samples[20].scale, 1.25, 0.001);
  const rise = (frames) => 45 * (1 - (1 - frames / 60 / 0.9) ** 2);
  for (const at of [0, 10, 25]) near(samples[at].y, rise(at + 1), 1);
  assert.equal(samples.at(-1), undefined);
});

test("details: a celebration's title and plate pop in, then breathe to 1.12 over 0.9 s and to 1.05 over 1.2 s", async (t) => {
  const game = await open(t);
  forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 4));
  await game.tap("Spin");
  await game.untilVisible("WinCelebration", { every: 0 });
  const opened = game.time - 1 / 60;
  const scaleAt = async (node, at) => {
    await game.step(at - (game.time - opened));
    return (await game.node(`WinCelebration/${node}`)).scale.x;
  };
  near(await scaleAt("Title", 0.32), 1, 0.02);
  near(await scaleAt("Label", 0.32 + 1e-3), 1, 0.02);
  near(await scaleAt("Title", 0.32 + 0.9), 1.12, 0.005);
  near(await scaleAt("Label", 0.32 + 1.2), 1.05, 0.003);
  near(await scaleAt("Title", 0.32 + 1.8), 1, 0.005);
});

test("details: a new spin drops the first column's old cells 1100 down in 0.28 s, speeding up as they go", async (t) => {
  const game = await open(t);
  await game.rest();
  const cells = async () => {
    const [grid] = await game.tree("SlotFrame/GridMask/Grid");
    return new Map(grid.children.filter(({ alpha }) => alpha > 0.5).map((cell) => [cell.name, cell.position]));
  };
  const before = await cells();
  const first = [...before].filter(([, { x }]) => Math.round(x / 118 + 2.5) === 0).map(([name]) => name);
  assert.equal(first.length, 5);
  game.server.force("loss");
  await game.tap("Spin");
  const drops = [];
  for (let frame = 0; frame < 16; frame++) {
    const now = await cells();
    const fallen = first.filter((name) => now.has(name)).map((name) => before.get(name).y - now.get(name).y);
    drops.push([game.time, fallen]);
    await game.frames(1);
  }
  // They go as the answer comes, a frame after the press.
  const moving = drops.findIndex(([, fallen]) => fallen.some((drop) => drop > 0));
  assert.ok(moving >= 0 && moving <= 2, `the drop starts ${moving} frames in`);
  for (const [index, [, fallen]] of drops.entries()) {
    const at = (index - moving + 1) / 60;
    if (at <= 0 || at >= 0.28 - 1e-6) continue;
    for (const drop of fallen) near(drop, 1100 * (at / 0.28) ** 2, 3);
  }
  await game.rest();
});

test("an answer that cannot be used is no result: the stake comes back and the grid stays", async (t) => {
  const game = await open(t, { betIndex: 4 });
  for (const [quirk, message] of [
    ["unknown symbol", /Unknown server symbol id/],
    ["no payload", /^Server spin result unsuccessful or payload missing\.$/],
  ]) {
    const before = await balance(game);
    const grid = await shownGrid(game);
    game.server.force(quirk);
    await game.tap("Spin");
    await untilStatus(game, message);
    assert.equal(await balance(game), before);
    assert.deepEqual(await shownGrid(game), grid);
    assert.equal(await game.tappable("Spin"), true);
  }
});

test("a balance pushed during a spin that then fails is the one the player is left with, with no stake added", async (t) => {
  const game = await open(t, { betIndex: 4 });
  // A spin that its time-out ends may still be played: only a balance that comes after it stands.
  for (const [pushed, fail, message, afterwards] of [
    [
      250,
      (server) => {
        server.force("no payload");
        server.fault("SPIN", { delay: 2000, times: 1 });
      },
      /^Server spin result unsuccessful or payload missing\.$/,
      "250.00",
    ],
    [180.5, (server) => server.fault("SPIN", { silence: true, times: 1 }), /^No response from server\.$/, ""],
  ]) {
    fail(game.server);
    await game.tap("Spin");
    await game.step(0.5);
    game.server.syncBalance(pushed);
    await game.step(0.1);
    assert.equal(await balance(game), pushed.toFixed(2));
    await untilStatus(game, message);
    assert.equal(await balance(game), afterwards);
    assert.equal(await game.tappable("Spin"), true);
  }
  game.server.syncBalance(175);
  await game.step(0.1);
  assert.equal(await balance(game), "175.00");
});

test("withheld pongs change nothing, and a pushed balance shows at once", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { silence: true });
  await game.step(30);
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.equal(await game.visible("ReconnectPopup"), false);
  game.server.syncBalance(321.5);
  await game.step(0.1);
  assert.equal(await balance(game), "321.50");
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a bet of the panel that the server's list lacks is sent as it is, with the nearest index", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  await game.tap("BetPanel/Level/Plus");
  for (let step = 0; step < 6; step++) await game.tap("BetPanel/Coin/Plus");
  assert.equal(await game.text("BetPanel/Total/Well/Value"), "2.80");
  await game.tap("BetPanel/Close");
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(spins(game).at(-1).payload, {
    betIndex: 11,
    betAmount: 2.8,
    isFreeSpin: false,
    isAnteBet: false,
    isBonusBuy: false,
  });
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("Escape closes the open panel; the back key's exit question answers No, with a click, and the game goes on", async (t) => {
  const game = await open(t);
  await game.tap("Menu/Settings");
  await game.press("Escape");
  assert.equal(await game.visible("SettingsPanel"), false);
  await game.untilVisible("QuitPopup");
  game.sounds.length = 0;
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup");
  assert.deepEqual(
    game.sounds.map(({ clip }) => clip),
    ["click", "popup"],
  );
  await game.tap("Menu/Home");
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
});

test("a celebration tapped early closes at once, its count-up stopped where it stood", async (t) => {
  const game = await open(t, { betIndex: 4 });
  const amount = async () => (await game.node("WinCelebration/Amount")).text;
  for (let round = 0; round < 2; round++) {
    forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 5));
    await game.tap("Spin");
    await game.untilVisible("WinCelebration");
    // Each celebration counts up from nothing again.
    assert.ok(Number(await amount()) < 1, await amount());
    await game.step(0.5);
    await game.tap("WinCelebration");
    assert.equal(await game.visible("WinCelebration"), false);
    const reached = await amount();
    assert.ok(Number(reached) > 0 && Number(reached) < 5, reached);
    await game.step(1.5);
    assert.equal(await amount(), reached);
    await game.rest();
  }
  // The intro of free spins closes on a tap too.
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsIntro");
  await game.step(0.3);
  await game.tap("FreeSpinsIntro");
  assert.equal(await game.visible("FreeSpinsIntro"), false);
  await game.rest();
});

test("three scatters by the second column hold column 2 back 0.45 s; the rest fall for 0.621 s, 0.66 s apart", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const landings = async (rig) => {
    game.server.force(rig);
    game.sounds.length = 0;
    await game.tap("Spin");
    const sent = game.time;
    await game.rest();
    return game.sounds.filter(({ clip }) => clip === "reel-stop").map(({ time }) => time - sent);
  };
  // A column's top cell lands at 0.74 of its fall: the first column starts 0.387 s in, and the next every 0.11 s.
  const plain = await landings({ scatters: 0, noBombs: true, groups: [] });
  plain.slice(0, 6).forEach((time, col) => near(time, 0.387 + 0.11 * col + 0.46 * 0.74, 0.02));
  const held = await landings({ scatters: 0, cells: three, noBombs: true });
  near(held[1], 0.497 + 0.46 * 0.74, 0.02);
  held.slice(2, 6).forEach((time, index) => near(time, 0.607 + 0.45 + 0.66 * index + 0.621 * 0.74, 0.02));
});

test("autoplay's badge and status count the rounds left from the choice down to 1; the slider's end is 1000", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tapThrough("Auto", "AutoplayPanel/Start");
  assert.equal(await status(game), "AUTO SPINS LEFT 10");
  const counts = [];
  for (let round = 1; round <= 10; round++) {
    await game.until(() => spins(game).length === round, { within: 30 });
    await game.frames(2);
    counts.push([await game.text("Badge/Count"), await status(game)]);
  }
  assert.deepEqual(
    counts,
    Array.from({ length: 10 }, (_, index) => [`${10 - index}`, `AUTO SPINS LEFT ${10 - index}`]),
  );
  await game.rest();
  await game.step(2);
  assert.equal(spins(game).length, 10);
  assert.deepEqual([await game.visible("Badge"), await status(game), await game.tappable("Spin")], [false, "", true]);

  await game.tap("Auto");
  await game.drag("AutoplayPanel/Spins", { x: 400 });
  assert.equal(await game.text("AutoplayPanel/Start"), "START AUTOPLAY (1000)");
});

test("a step past the largest bet sounds the maximum and changes nothing; Space in autoplay stops it", async (t) => {
  const game = await open(t, { balance: 1000 });
  await game.tap("BetPlus");
  await game.tap("BetPanel/Max");
  const heard = game.sounds.filter(({ clip }) => clip === "max-bet").length;
  await game.tap("BetPanel/Total/Plus");
  assert.equal(game.sounds.filter(({ clip }) => clip === "max-bet").length, heard + 1);
  assert.equal(await game.text("BetPanel/Total/Well/Value"), "300.00");
  assert.equal(await game.text("Bar/Bet/Value"), "300.00");
  await game.tap("BetPanel/Total/Minus");
  assert.equal(await game.text("Bar/Bet/Value"), "250.00", "a step down goes to the next bet of the server's list");
  await game.tap("BetPanel/Close");

  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Auto");
  await game.tap("AutoplayPanel/Start");
  await game.until(() => spins(game).length === 2, { within: 20 });
  await game.press("Space");
  await game.rest();
  await game.step(5);
  assert.ok(spins(game).length <= 3, `autoplay stopped after ${spins(game).length} rounds`);
  assert.doesNotMatch(await status(game), /AUTO SPINS LEFT/);
});

test("the menu shows the host's full-screen state, and its mark does nothing when tapped", async (t) => {
  const game = await open(t);
  assert.equal(await game.visible("Menu/FullScreen"), true);
  assert.equal(await game.visible("Menu/Shrink"), false);
  assert.equal(await game.tappable("Menu/FullScreen"), false);
  await game.member("GameLauncherManager", "OnFullscreenChanged", "1");
  await game.frames(1);
  assert.equal(await game.visible("Menu/FullScreen"), false);
  assert.equal(await game.visible("Menu/Shrink"), true);
  assert.equal(await game.tappable("Menu/Shrink"), false);
  await game.member("GameLauncherManager", "OnFullscreenChanged", "0");
  await game.frames(1);
  assert.equal(await game.visible("Menu/FullScreen"), true);
  assert.equal(await game.visible("Menu/Shrink"), false);
});

test("the exit question shrinks away in 0.2 s, with no swell before; an error over it hides it at once and opens in 0.25 s", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.5);
  await game.tap("QuitPopup/No");
  near(await game.timeUntil(async () => !(await game.visible("QuitPopup"))), 0.2, 0.05);
  await game.step(0.3);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.5);
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup", { every: 0 });
  assert.equal(await game.visible("QuitPopup"), false);
  const opened = game.time;
  const size = async () => (await game.node("ErrorPopup")).scale.x;
  await game.until(async () => (await size()) > 1.001, { every: 0 });
  await game.until(async () => Math.abs((await size()) - 1) < 1e-4, { every: 0 });
  near(game.time - opened, 0.25, 0.05);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("the gumdrop and the candy cane stand at the backdrop's edges, by day and by night, only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  await checkEdgeScenery(game, { selector: "Backdrop" });
  game.server.force("free spins");
  await game.tap("Spin");
  await game.until(async () => (await game.node("Backdrop")).sprite === "backdrop-night");
  await checkEdgeScenery(game, { selector: "Backdrop", full: "backdrop-night", bare: "bare-backdrop-night" });
  // The day that comes back to a narrow window comes without its pictures.
  await game.resize(...ODD_WINDOWS.tablet);
  game.server.session.state.freeSpins.remaining = 1;
  await game.until(async () => (await game.node("Backdrop")).sprite === "bare-backdrop", { within: 60 });
});

test("autoplay that runs out of balance stops and says why", async (t) => {
  const game = await open(t, { balance: 0.5 });
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tapThrough("Auto", "AutoplayPanel/Start");
  await game.until(async () => !(await game.visible("AutoStop")), { within: 20 });
  await game.step(1);
  assert.equal(spins(game).length, 2);
  assert.equal(await balance(game), "0.10");
  assert.equal(await status(game), "INSUFFICIENT BALANCE");
  assert.equal(await game.visible("Badge"), false, "the autoplay count is gone");
});

test("the exit question over a lost link gives way to its notice again on No", async (t) => {
  // Unanswered pings change nothing here; a minute without the host's focus ends the link.
  await noticeBackAfterExitQuestion(await launch(t, "SL_TOKRA"), {
    drop: (game) => game.member("UIManager", "OnFocusChanged", "0"),
  });
});

test("an empty size text is ignored as it comes: no warning, and a size still waiting is applied as ever", async (t) => {
  const game = await launch(t, "SL_TOKRA");
  const warnings = () => game.log.filter(({ level, text }) => level === "warning" && /SwitchDisplay/.test(text)).length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.5);
  assert.equal(warnings(), 0);

  await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.15);
  assert.equal(warnings(), 1, "the waiting size was not read on time");
  await game.step(0.4);
  assert.equal(warnings(), 1);
});

test("the logo's shine loops through its 24 frames, a fifth of a second each", async (t) => {
  const game = await open(t);
  const seen = [];
  for (let look = 0; look < 60; look++, await game.step(0.1)) seen.push((await game.node("Logo")).frame);
  assert.equal(new Set(seen).size, 24, `${seen}`);
  // Each frame stands for two looks, and the last gives way to the first.
  const changes = seen.flatMap((shown, at) => (at > 0 && shown !== seen[at - 1] ? [at] : []));
  assert.ok(changes.length >= 25, `${seen}`);
  for (const at of changes) assert.equal(seen[at], (seen[at - 1] + 1) % 24, `${seen}`);
  for (let next = 1; next < changes.length; next++) assert.equal(changes[next] - changes[next - 1], 2, `${seen}`);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_TOKRA", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bar/Bet/Value" }));

test("details: with the ante on, a win's tier is counted against the bet the ante makes", async (t) => {
  const game = await open(t, { balance: 300, betIndex: 9 });
  await game.tap("AnteBet");
  assert.equal(await game.text("Bar/Bet/Value"), "2.50");
  // Twice the bet, but short of twice what the ante makes of it.
  forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 4.9));
  await game.tap("Spin");
  let celebrated = false;
  await game.until(async () => {
    celebrated ||= await game.visible("WinCelebration");
    return game.tappable("Spin");
  });
  assert.equal(celebrated, false);
  await celebratesFor(game, [[5, 3]]);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("details: the mute button pressed on a sounding game mutes it and leaves the slider where it stands", async (t) => {
  const game = await open(t);
  await game.tap("Menu/Sound");
  const heard = async () => (await game.playing()).some(({ volume }) => volume > 0);
  await game.drag("SoundPanel/Volume", { x: -600 });
  await game.tap("SoundPanel/Mute");
  const level = await game.text("SoundPanel/Level");
  assert.notEqual(level, "0");
  await game.tap("SoundPanel/Mute");
  assert.deepEqual([await game.text("SoundPanel/Level"), await heard()], [level, false]);
});

test("details: an answer without the player's balance puts the win on the debited balance", async (t) => {
  const game = await open(t, { betIndex: 4 });
  const before = Number(await balance(game));
  const kept = forceKept(game, "nice win", (answer) => delete answer.player);
  await game.tap("Spin");
  await game.rest();
  assert.equal(await balance(game), (before - 1 + kept.payload.grandTotalWin).toFixed(2));
});

test("details: autoplay ends on a failed spin and when free spins begin; a series that won nothing ends on 0.00 for 3.5 s", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  game.server.fault("SPIN", { times: 1, body: JSON.stringify({ success: false, id: "spinResult" }) });
  await game.tapThrough("Auto", "AutoplayPanel/Start");
  await untilStatus(game, /unsuccessful/);
  await game.step(3);
  assert.deepEqual([spins(game).length, await game.visible("AutoStop")], [1, false]);

  game.server.force("free spins");
  game.server.force("loss");
  await game.tapThrough("Auto", "AutoplayPanel/Start");
  await game.untilVisible("FreeSpinsIntro");
  assert.equal(await status(game), "", "autoplay's count is gone");
  game.server.session.state.freeSpins.remaining = 1;
  await game.until(() => game.visible("FreeSpinsOutro"), { within: 30 });
  assert.equal(await game.text("FreeSpinsOutro/Amount"), "0.00");
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinsOutro"))), 3.5, 0.1);
  await game.rest();
  await game.step(4);
  assert.equal(spins(game).length, 3, "no autoplay round after the series");
});

test("details: the rules wrap back to their last page and give the limits; the buy price and a bet of 4.00 in the bet panel", async (t) => {
  const game = await open(t, { betIndex: 12 });
  await game.tap("Menu/Rules");
  await game.tap("Rules/Previous");
  assert.deepEqual([await game.visible("Rules/Features"), await game.visible("Rules/Pays")], [true, false]);
  assert.deepEqual([await game.text("Rules/Min"), await game.text("Rules/Max")], ["0.20", "300.00"]);
  await game.tap("Rules/Done");
  assert.equal(await game.text("BuyBonus/Cost"), "400");
  // 4.00 is level 1 with coin 0.20 and level 2 with 0.10: the smaller level wins.
  await game.tap("BetPlus");
  assert.deepEqual(
    [await game.text("BetPanel/Level/Well/Value"), await game.text("BetPanel/Coin/Well/Value")],
    ["1", "0.20"],
  );
  for (let step = 0; step < 12; step++) await game.tap("BetPanel/Total/Minus");
  await game.tap("BetPanel/Close");
  assert.equal(await game.text("BuyBonus/Cost"), "20");
});

test("details: a later paytable row of a symbol replaces the earlier; quick spin holds no column back for a fourth scatter", async (t) => {
  const game = await open(t, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) =>
          init.uiData.paytable.push({
            id: 9,
            name: "Banana",
            group: "regular",
            payouts: { "8-9": 1, "10-11": 2, "12+": 3 },
          }),
      }),
  });
  await game.tap("Menu/Rules");
  assert.deepEqual(
    [await game.texts("Rules/Pay0/Tier1"), await game.texts("Rules/Pay0/Tier3")],
    [["12+  0.60"], ["8-9  0.20"]],
  );
  await game.tap("Rules/Done");
  await game.tapThrough("Auto", "AutoplayPanel/QuickSpin", "AutoplayPanel/Close");
  game.server.force({ scatters: 0, cells: three, noBombs: true });
  await game.tap("Spin");
  let held = false;
  await game.until(
    async () => {
      held ||=
        /LOOKING FOR 4TH/.test(await status(game)) || (await game.playing()).some(({ clip }) => clip === "tension");
      return game.tappable("Spin");
    },
    { every: 0 },
  );
  assert.equal(held, false);
});

test("details: a celebration counts up with an easing out in 1.2 s; a free-spins total of nothing reads 0.00 to its end", async (t) => {
  const game = await open(t, { betIndex: 4 });
  forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 10));
  await game.tap("Spin");
  await game.untilVisible("WinCelebration");
  const amount = async () => (await game.node("WinCelebration/Amount")).text;
  assert.equal(await amount(), "0.00");
  // 10 × (1 - (1 - t / 1.2)³) at a half and at three quarters of the count.
  await game.step(0.6);
  assert.equal(await amount(), "8.75");
  await game.step(0.3);
  assert.equal(await amount(), "9.84");
  await game.tap("WinCelebration");
  await game.rest();

  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsIntro");
  game.server.session.state.freeSpins.remaining = 1;
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.freeSpins.accumulatedWin = 0), times: 1 });
  await game.until(() => game.visible("FreeSpinsOutro"), { within: 30 });
  const total = async () => (await game.node("FreeSpinsOutro/Box/Badge/Amount")).text;
  assert.equal(await total(), "0.00");
  await game.step(1.3);
  assert.equal(await total(), "0.00");
  assert.ok((await game.node("FreeSpinsOutro/Box/Badge/Amount")).scale.x > 1.05, "the total is punched at the end");
});

test("details: the spin button wobbles every 5 s, to -18° and +12° and back", async (t) => {
  const game = await open(t);
  const turned = async () => (await game.node("Spin")).rotation;
  await game.until(async () => Math.abs(await turned()) > 1, { within: 6, every: 0 });
  const first = game.time;
  await game.step(0.17);
  assert.ok(Math.abs((await turned()) + 18) < 0.5, String(await turned()));
  await game.step(0.22);
  assert.ok(Math.abs((await turned()) - 12) < 0.5, String(await turned()));
  await game.step(0.4);
  assert.equal(await turned(), 0);
  await game.until(async () => Math.abs(await turned()) > 1, { within: 6, every: 0 });
  assert.ok(Math.abs(game.time - first - 5) < 0.05, `${game.time - first}`);
});

describe("the music as free spins begin", () => {
  // The free spins' music waits for the main one to fall silent over 0.45 of the half second, then rises over the rest.
  test("free spins' music follows the main one without the two heard together", async (t) => {
    const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 100) });
    const level = async (clip) =>
      (await game.playing()).find((sound) => sound.clip === clip && sound.volume > 0)?.volume ?? 0;
    game.server.force("free spins");
    await game.tap("Spin");
    await game.until(async () => (await level("music")) < 0.25, { within: 20, every: 0 });
    const start = game.time;
    while (game.time - start < 0.2) {
      assert.equal(await level("feature-music"), 0, `at ${(game.time - start).toFixed(2)} s`);
      await game.step(1 / 60);
    }
    await game.step(0.05);
    assert.equal(await level("music"), 0);
    await game.step(0.3);
    assert.ok(Math.abs((await level("feature-music")) - 0.25) < 0.01);
  });
});

test("details: the ante on dims the buy button to 0.42 and locks it; a tall or square window turns the whole bar a quarter", async (t) => {
  const game = await open(t);
  await game.tap("AnteBet");
  await game.step(0.1);
  assert.ok(Math.abs((await game.node("BuyBonus")).alpha - 0.42) < 0.01);
  assert.deepEqual([await game.tappable("BuyBonus"), await game.tappable("AnteBet")], [false, true]);
  await game.tap("AnteBet");
  for (const size of [PORTRAIT, [1000, 1000]]) {
    await game.resize(...size);
    await game.step(0.25);
    near((await game.node("Stage")).rotation, -90, 0.01);
    assert.equal(await game.visible("Bar/Balance/Value"), true);
  }
});

test("details: a tall window only turns the stage: the landscape arrangement and its size stay", async (t) => {
  const game = await launch(t, "SL_TOKRA");
  await game.step(1);
  const layout = async () => [(await game.node("Stage")).size, (await game.node("Bar/Balance/Value")).position];
  const wide = await layout();
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  near((await game.node("Stage")).rotation, -90, 0.01);
  assert.deepEqual(await layout(), wide);
});

test("details: a music switch stored as 2 counts as off", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ settings_ambient_music: 2 }));
  const game = await launch(t, "SL_TOKRA", { dataDir });
  await game.step(1);
  assert.equal(
    (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0),
    false,
  );
  await game.tap("Menu/Settings");
  assert.equal((await game.node("SettingsPanel/AmbientMusic")).on, false);
});

test("details: with the bet panel open a second press of the bar's plus steps the bet, and the rules take the panel's place", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  await game.step(0.5);
  assert.deepEqual([await game.visible("BetPanel"), await game.text("Bar/Bet/Value")], [true, "0.20"]);
  await game.tap("BetPlus");
  await game.step(0.5);
  assert.deepEqual([await game.visible("BetPanel"), await game.text("Bar/Bet/Value")], [true, "0.40"]);
  await game.tap("BetMinus");
  await game.step(0.5);
  assert.equal(await game.text("Bar/Bet/Value"), "0.20");
  await game.tap("Menu/Rules");
  await game.step(0.6);
  assert.deepEqual([await game.visible("BetPanel"), await game.visible("Rules")], [false, true]);
  assert.equal(spins(game).length, 0);
});

test("details: the rules opened over the bonus buy, whose bet was changed, give the bet back as the buy opened with it", async (t) => {
  const game = await open(t, { balance: 300, betIndex: 9 });
  await game.tap("BuyBonus");
  assert.equal(await game.text("Bar/Bet/Value"), "2.00");
  await game.tap("BuyPanel/Bet/Plus");
  await game.tap("BuyPanel/Bet/Plus");
  assert.equal(await game.text("Bar/Bet/Value"), "3.00");
  await game.tap("Menu/Rules");
  await game.step(0.6);
  assert.deepEqual(
    [await game.text("Bar/Bet/Value"), await game.visible("BuyPanel"), await game.visible("Rules")],
    ["2.00", false, true],
  );
  assert.equal(spins(game).length, 0);
});

test("details: the night comes in behind a candy sweep of 1.1 s, the backdrop dipping to 0.3 in 0.18 s and back in 0.22 s", async (t) => {
  const game = await open(t, { balance: 50 });
  game.server.force("free spins");
  await game.tap("Spin");
  await game.until(() => game.visible("CandyTransition"), { within: 20, every: 0 });
  const shown = game.time;
  const backdrop = async () => {
    const { color, sprite } = await game.node("Backdrop");
    return { alpha: parseInt(color.slice(-2), 16) / 255, sprite };
  };
  await game.step(0.17);
  const dipped = await backdrop();
  assert.ok(Math.abs(dipped.alpha - 0.3) < 0.05 && dipped.sprite === "backdrop", JSON.stringify(dipped));
  await game.step(0.05);
  assert.equal((await backdrop()).sprite, "backdrop-night");
  await game.step(0.2);
  assert.equal((await backdrop()).alpha, 1);
  const left = 1.1 - (game.time - shown);
  near(await game.timeUntil(async () => !(await game.visible("CandyTransition"))), left, 0.05);
});

describe("the celebration's parts in their order, and the intro's call to tap", () => {
  test("a celebration's stars pop 0.1, 0.18 and 0.24 s in, its title and plate swell in 0.32 s and then breathe to 1.12 in 0.9 s and 1.05 in 1.2 s", async (t) => {
    const game = await open(t, { betIndex: 4 });
    const scale = async (part) => (await game.node(`WinCelebration/${part}`)).scale.x;
    forceKept(game, "loss", (answer) => (answer.payload.grandTotalWin = 5));
    await game.tap("Spin");
    await game.until(async () => (await game.node("WinCelebration")).active, { every: 0 });
    const opened = game.time;
    const at = (seconds) => game.step(seconds - (game.time - opened));
    assert.equal(await scale("Label"), 0.5);
    assert.equal(await scale("Title"), 0);
    await at(0.09);
    assert.deepEqual(await Promise.all(["StarCenter", "StarLeft", "StarRight"].map(scale)), [0, 0, 0]);
    await at(0.15);
    assert.ok((await scale("StarCenter")) > 0);
    assert.deepEqual(await Promise.all(["StarLeft", "StarRight"].map(scale)), [0, 0]);
    await at(0.2);
    assert.ok((await scale("StarLeft")) > 0);
    assert.equal(await scale("StarRight"), 0);
    await at(0.26);
    assert.ok((await scale("StarRight")) > 0);
    near((await game.node("WinCelebration/Content")).alpha, 1, 0.01);
    await at(0.32 + 0.9);
    near(await scale("Title"), 1.12, 0.01);
    near(await scale("StarRight"), 1, 0.01);
    await at(0.32 + 1.2);
    near(await scale("Label"), 1.05, 0.01);
    await at(0.32 + 1.8);
    near(await scale("Title"), 1, 0.01);
    await game.tap("WinCelebration");
    await game.rest();
  });

  test("the intro's call to tap breathes from 0.6 to full and back, 0.8 s each way", async (t) => {
    const game = await open(t, { balance: 50, betIndex: 4 });
    game.server.force("free spins");
    await game.tap("Spin");
    await game.until(async () => (await game.node("FreeSpinsIntro")).active, { every: 0 });
    const press = async () => (await game.node("FreeSpinsIntro/Box/Press")).alpha;
    const opened = game.time;
    const at = (seconds) => game.step(seconds - (game.time - opened));
    // The screen itself fades in over its first 0.22 s.
    await at(0.25);
    near(await press(), 0.6 + (0.4 * (1 - Math.cos((Math.PI * 0.25) / 0.8))) / 2, 0.02);
    await at(0.4);
    near(await press(), 0.8, 0.02);
    await at(0.8);
    near(await press(), 1, 0.01);
    await at(1.6);
    near(await press(), 0.6, 0.01);
    await game.rest();
  });
});

test("details: the settings bet drops whole decimals and counts the ante; the bet panel heads its ante 25x", async (t) => {
  const game = await open(t, { balance: 300, betIndex: 9 });
  const settings = async () => {
    await game.tap("Menu/Settings");
    const text = await game.text("SettingsPanel/TotalBet/Well/Value");
    await game.tap("SettingsPanel/Close");
    return text;
  };
  assert.equal(await settings(), "2");
  await game.tap("AnteBet");
  assert.equal(await settings(), "2.50");
  await game.tap("BetPlus");
  assert.deepEqual(
    [await game.text("BetPanel/Multiplier"), await game.text("BetPanel/Total/Well/Value")],
    ["BET MULTIPLIER 25x", "2.50"],
  );
});

test("details: a free-spins total is the sum of the rounds' wins, and a trigger without a count announces 10", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  forceKept(game, "free spins", (answer) => (answer.payload.freeSpins.total = 0));
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsIntro");
  assert.equal(await game.text("FreeSpinsIntro/Badge/Count"), "10");
  game.server.session.state.freeSpins.remaining = 2;
  const wins = [1.5, 2.25];
  game.server.fault("SPIN", {
    times: 2,
    edit: (answer) => {
      answer.payload.grandTotalWin = wins.shift();
      answer.payload.freeSpins.accumulatedWin = 99;
    },
  });
  await game.until(() => game.visible("FreeSpinsOutro"), { within: 40 });
  await game.step(1.5);
  assert.equal(await game.text("FreeSpinsOutro/Box/Badge/Amount"), "3.75");
  await game.rest();
});

test("details: a pop sounds at 0.9 of the effects with its pitch within 0.05, a landing within 0.03", async (t) => {
  const game = await open(t, { betIndex: 4 });
  game.server.force("nice win");
  await game.tap("Spin");
  const heard = { pop: [], "reel-stop": [] };
  await game.until(
    async () => {
      for (const { clip, pitch, volume } of await game.playing()) heard[clip]?.push({ pitch, volume });
      return game.tappable("Spin");
    },
    { every: 0, within: 30 },
  );
  assert.ok(heard.pop.length > 0);
  for (const { pitch, volume } of heard.pop) {
    assert.ok(Math.abs(pitch - 1) <= 0.05 + 1e-6, `a pop at pitch ${pitch}`);
    near(volume, 0.9 * 0.5, 0.01); // under the master level of 0.5
  }
  for (const { pitch, volume } of heard["reel-stop"]) {
    assert.ok(Math.abs(pitch - 1) <= 0.03 + 1e-6, `a landing at pitch ${pitch}`);
    near(volume, 0.5, 0.01);
  }
  assert.ok(new Set(heard["reel-stop"].map(({ pitch }) => pitch)).size > 1, "the landings vary in pitch");
});

test("details: a landing heard while the one before still sounds keeps each at its own pitch", async (t) => {
  const game = await open(t);
  game.server.force("nice win");
  await game.tap("Spin");
  const together = [];
  await game.until(
    async () => {
      const landings = (await game.playing()).filter(({ clip }) => clip === "reel-stop" || clip === "pop");
      if (landings.length > 1) together.push(landings.map(({ pitch }) => pitch));
      return game.tappable("Spin");
    },
    { every: 0, within: 30 },
  );
  assert.ok(together.length > 0, "no two landings sounded at once");
  for (const pitches of together) assert.equal(new Set(pitches).size, pitches.length, `${pitches}`);
});

test("details: a group's amount stands on the cell at half its count in the server's order of its cells", async (t) => {
  const game = await open(t);
  const kept = forceKept(game, [{ groups: [{ id: 9, count: 9 }], noBombs: true, scatters: 0 }], (answer) =>
    answer.payload.tumbles[0].winningGroups[0].positions.reverse(),
  );
  await game.tap("Spin");
  await untilStatus(game, /^TUMBLE #1/);
  await game.step(0.6);
  const [grid] = await game.tree("SlotFrame/GridMask/Grid");
  const labelled = grid.children
    .filter((cell) => cell.children.some(({ name, scale }) => name === "WinAmount" && scale?.x > 0.05))
    .map(({ position }) => ({ row: 4 - Math.round(position.y / 118 + 2), col: Math.round(position.x / 118 + 2.5) }));
  const { positions } = kept.payload.tumbles[0].winningGroups[0];
  assert.deepEqual(labelled, [positions[Math.floor(positions.length / 2)]]);
  await game.rest();
});

test("details: three scatters that complete only in the last column hold nothing back; in the fifth they hold the last", async (t) => {
  const game = await open(t);
  for (const [lastColumn, anticipates] of [
    [5, false],
    [4, true],
  ]) {
    const cells = [
      { row: 4, col: 1, id: 10 },
      { row: 3, col: 3, id: 10 },
      { row: 4, col: lastColumn, id: 10 },
    ];
    game.server.force({ scatters: 0, cells, noBombs: true });
    let held = false;
    await game.tap("Spin");
    await game.until(
      async () => {
        held ||= /LOOKING FOR 4TH/.test(await status(game));
        return game.tappable("Spin");
      },
      { within: 20, every: 0 },
    );
    assert.equal(held, anticipates, `the third scatter in column ${lastColumn}`);
  }
});

test("details: the scatters' celebration swells their cells to 1.75 in 0.25 s, holds them to 1.2 s and shrinks them back in 0.2 s", async (t) => {
  const game = await open(t);
  game.server.force("free spins");
  await game.tap("Spin");
  const samples = [];
  // The landing's punch stays under 1.2: what rises past it is the celebration.
  while (!samples.some(({ scale }) => scale > 1.3) || samples.at(-1).scale > 1.001) {
    const [grid] = await game.tree("SlotFrame/GridMask/Grid");
    const cell = grid.children.find(
      (node) => node.alpha > 0.5 && node.children.find(({ name }) => name === "Symbol")?.sprite === "symbol/9",
    );
    samples.push({ at: game.time, scale: cell?.scale.x ?? 1 });
    await game.frames(1);
    assert.ok(samples.length < 20 * 60, "no celebration");
  }
  const peak = samples.findIndex(({ scale }) => scale > 1.3);
  let first = peak;
  while (samples[first - 1].scale > 1.001) first--;
  const start = samples[first].at - 1 / 60;
  const grown = samples.slice(first, -1);
  const end = grown.at(-1).at + 1 / 60;
  // An out-back swell passes its size before it settles there.
  assert.ok(Math.max(...grown.map(({ scale }) => scale)) > 1.75);
  near(grown.find(({ at }) => at >= start + 0.3).scale, 1.75, 0.01);
  near(grown.findLast(({ at }) => at <= start + 1.2).scale, 1.75, 0.01);
  near(end - start, 1.2 + 0.2, 0.04);
  await game.rest();
});

test("details: leaving shows the loading popup as the link closes, until the game is gone", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  // The question shrinks away over 0.2 s, and the loading popup takes its place.
  await game.untilVisible("LoadingPopup", { within: 0.3, every: 0 });
  let frames = 0;
  while (await game.isInGame()) {
    assert.equal(await game.visible("LoadingPopup"), true, `${frames} frames on`);
    await game.frames(1);
    frames++;
  }
  assert.ok(frames >= 30, `the game left ${frames} frames after the popup`);
});

test("leaving while a tumble's banner and wins play ends the view's motions without a fault", async (t) => {
  const game = await open(t);
  game.server.force("several tumbles");
  await game.tap("Spin");
  await game.untilVisible("TumbleBanner", { within: 15, every: 0 });
  await game.step(0.2);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
  await game.step(2);
});

test("details: the buy price drops its decimals within a thousandth of a whole, keeps two otherwise, and reads 0 below nothing", async (t) => {
  const shown = [];
  // At the first bet of 0.20.
  for (const multiplier of [125, 14.9995, 14.95, 62.5, -20]) {
    const game = await open(t, {
      before: (server) =>
        server.fault("game:init", { edit: (init) => (init.gameData.buyFeatureCostMultiplier = multiplier), times: 1 }),
    });
    shown.push(await game.text("BuyBonus/Cost"));
    await game.leave();
  }
  assert.deepEqual(shown, ["25", "3", "2.99", "12.50", "0"]);
});

describe("details: the drop's landings and loops", () => {
  const landings = (game, from) => game.sounds.slice(from).filter(({ clip }) => clip === "reel-stop");
  const hearing = async (game, clip) => (await game.playing()).some((playing) => playing.clip === clip);

  test("a drop without a win sounds one landing a column, and its spin loop ends with the last", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.step(0.2);
    assert.ok(await hearing(game, "spin-loop"));
    await game.until(() => landings(game, from).length >= 6, { within: 10, every: 0 });
    await game.frames(1);
    assert.equal(await hearing(game, "spin-loop"), false);
    await game.rest();
    assert.equal(landings(game, from).length, 6);
  });

  test("a stop in the drop ends the spin loop at once and sounds one landing for all the columns left", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    const from = game.sounds.length;
    await game.tap("Spin");
    await game.until(() => landings(game, from).length >= 1, { within: 10, every: 0 });
    const stopped = game.sounds.length;
    await game.tap("Stop");
    await game.frames(1);
    assert.equal(await hearing(game, "spin-loop"), false);
    await game.rest();
    assert.equal(landings(game, stopped).length, 1);
  });

  test("a stop while the drop holds back for a fourth scatter ends the tension with the spin loop", async (t) => {
    const game = await open(t);
    game.server.force({ scatters: 0, cells: three, noBombs: true });
    await game.tap("Spin");
    await game.until(() => hearing(game, "tension"), { within: 10, every: 0 });
    await game.tap("Stop");
    await game.frames(1);
    assert.deepEqual([await hearing(game, "tension"), await hearing(game, "spin-loop")], [false, false]);
    await game.rest();
  });

  test("effects switched off while the reels wait for their answer end the spin loop at once", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.3);
    assert.ok(await hearing(game, "spin-loop"));
    await game.tapThrough("Menu/Settings", "SettingsPanel/SoundFx");
    await game.frames(1);
    assert.equal(await hearing(game, "spin-loop"), false);
    await game.rest();
  });
});

test("details: a tall window turns the stage at once, over 0.2 s with an out-cubic ease", async (t) => {
  const game = await launch(t, "SL_TOKRA");
  await game.step(1);
  await game.resize(...PORTRAIT);
  const turns = [];
  for (let frame = 0; frame < 14; frame++) {
    turns.push((await game.node("Stage")).rotation);
    await game.frames(1);
  }
  // A frame of the twelve in: out-cubic has turned it 0.23 of the way, out-quad would have 0.16.
  near(turns[0], -90 * (1 - (11 / 12) ** 3), 0.3);
  near(turns[5], -90 * (1 - (6 / 12) ** 3), 0.3);
  assert.deepEqual(turns.slice(11), [-90, -90, -90]);
});

test("details: after the last free spin the main music comes back as the free spins' fell silent, never the two together", async (t) => {
  const game = await launch(t, "SL_TOKRA", { before: (server) => (server.balance = 100) });
  const level = async (clip) =>
    (await game.playing()).find((sound) => sound.clip === clip && sound.volume > 0)?.volume ?? 0;
  game.server.force("free spins");
  await game.tap("Spin");
  await game.until(async () => Math.abs((await level("feature-music")) - 0.25) < 0.005, { within: 30, every: 0 });
  await game.until(async () => (await level("feature-music")) < 0.249, { within: 120, every: 0 });
  const start = game.time;
  while (game.time - start < 0.2) {
    assert.equal(await level("music"), 0, `at ${(game.time - start).toFixed(2)} s`);
    await game.step(1 / 60);
  }
  await game.step(0.05);
  assert.equal(await level("feature-music"), 0);
  await game.step(0.3);
  assert.ok(Math.abs((await level("music")) - 0.25) < 0.01);
  await game.rest();
});

test("music switched off stays silent as the free spins begin and end", async (t) => {
  const game = await open(t, { balance: 50, betIndex: 4 });
  const heard = async () => (await game.playing()).filter(({ clip }) => /music/.test(clip)).map(({ clip }) => clip);
  await game.tap("Menu/Settings");
  await game.tap("SettingsPanel/AmbientMusic");
  await game.tap("SettingsPanel/Close");
  await game.step(1.2);
  assert.deepEqual(await heard(), []);
  game.server.force("free spins");
  await game.tap("Spin");
  await game.untilVisible("FreeSpinsIntro");
  await game.until(() => spins(game).length === 2, { within: 10, every: 0 });
  assert.deepEqual(await heard(), []);
  game.server.session.state.freeSpins.remaining = 1;
  await game.until(() => game.visible("FreeSpinsOutro"), { within: 30 });
  await game.untilHidden("FreeSpinsOutro");
  await game.rest();
  assert.deepEqual(await heard(), []);
});

test("the bet's steps stop at either end of the server's list: no wrap", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  const total = () => game.text("BetPanel/Total/Well/Value");
  await game.tap("BetPanel/Total/Minus");
  assert.equal(await total(), "0.20");
  await game.tap("BetPanel/Max");
  await game.tap("BetPanel/Total/Plus");
  assert.equal(await total(), "300.00");
  await game.tap("BetPanel/Close");
  assert.equal(await game.text("Bar/Bet/Value"), "300.00");
});

test("the back key opens the exit question, and a second press closes it as No, with no click", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.8);
  game.sounds.length = 0;
  await game.back();
  await game.untilHidden("QuitPopup");
  assert.deepEqual(
    game.sounds.map(({ clip }) => clip),
    ["popup"],
  );
  assert.equal(await game.isInGame(), true);
  await game.tap("Spin");
  await game.rest();
});

test("details: the master level the player set is kept, and the next visit opens at it", async (t) => {
  const dataDir = t.temporaryFolder();
  const first = await launch(t, "SL_TOKRA", { dataDir });
  await first.step(1);
  await first.tap("Menu/Sound");
  await first.drag("SoundPanel/Volume", { x: -120 });
  const level = await first.text("SoundPanel/Level");
  assert.notEqual(level, "50");
  await first.tap("SoundPanel/Close");
  await first.leave();
  const stored = JSON.parse(readFileSync(path.join(dataDir, "preferences.json"), "utf8"));
  assert.equal(Math.round(stored.settings_master_volume * 100), Number(level));
  const again = await launch(t, "SL_TOKRA", { dataDir });
  await again.step(1);
  await again.tap("Menu/Sound");
  assert.equal(await again.text("SoundPanel/Level"), level);
});

test("details: the promotion shows an idle banner between spins and the spin's own banner at once as a spin starts", async (t) => {
  const game = await open(t, { balance: 1000 });
  const shown = async () => (await game.node("Promo/Front")).sprite;
  const idle = await shown();
  assert.match(String(idle), /banner\/[123]$/);
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.match(String(await shown()), /banner\/0$/);
  await game.rest();
});

test("details: a bet that no level and coin make keeps the panel's level and coin, and shows as it is", async (t) => {
  const game = await open(t, {
    before: (server) => server.fault("game:init", { edit: (init) => init.gameData.bets.splice(1, 0, 0.25) }),
  });
  const panel = async () => [
    await game.text("BetPanel/Level/Well/Value"),
    await game.text("BetPanel/Coin/Well/Value"),
    await game.text("BetPanel/Total/Well/Value"),
  ];
  await game.tap("BetPlus");
  assert.deepEqual(await panel(), ["1", "0.01", "0.20"]);
  await game.tap("BetPanel/Total/Plus");
  assert.deepEqual(await panel(), ["1", "0.01", "0.25"]);
  await game.tapThrough("BetPanel/Total/Plus", "BetPanel/Total/Minus");
  assert.deepEqual(await panel(), ["1", "0.02", "0.25"]);
  await game.tap("BetPanel/Close");
  await game.tap("BetPlus");
  assert.deepEqual([await game.visible("BetPanel"), ...(await panel())], [true, "1", "0.02", "0.25"]);
});

test("a settings switch slides its knob across in 0.15 s, easing out, either way", async (t) => {
  const game = await open(t);
  await game.tap("Menu/Settings");
  await game.step(1);
  const row = "SettingsPanel/SoundFx";
  const x = async () => {
    const { box } = await game.node(`${row}/Track/Travel/Knob`);
    return box.x + box.width / 2;
  };
  let from = await x();
  for (const way of ["off", "on"]) {
    const point = await game.aim(row);
    await game.pointer("move", point);
    await game.pointer("down", point);
    // The switch flips in the frame that the release comes in.
    const flipped = game.time;
    await game.send("pointer", { action: "up", ...point });
    const path = [];
    while (game.time < flipped + 0.5) {
      await game.frames(1);
      path.push([game.time - flipped, await x()]);
    }
    const to = path.at(-1)[1];
    const share = (after) => (path.find(([time]) => time >= after - 1e-6)[1] - from) / (to - from);
    // A third of the time in, an out-quad ease has gone five ninths of the way; it is there at 0.15 s, not before.
    near(share(0.05), 5 / 9, 0.03);
    near(share(0.1), 8 / 9, 0.03);
    near(path.find(([, at]) => Math.abs(at - to) < 0.05)[0], 0.15, 0.005);
    assert.ok(Math.abs(to - from) > 10, way);
    from = to;
  }
});

test("details: a switch set while its panel is hidden shows its knob at its end as the panel opens", async (t) => {
  const dataDir = t.temporaryFolder();
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify({ settings_sound_fx: 0 }));
  const game = await launch(t, "SL_TOKRA", { dataDir });
  await game.step(1);
  const x = async () => (await game.node("SettingsPanel/SoundFx/Track/Travel/Knob")).box.x;
  await game.tap("Menu/Settings");
  const first = await x();
  await game.step(1);
  near(first, await x(), 0.05);
});

test("details: a winning cell pulses to 1.24 by 0.16 s, 1.08 by 0.30 s, 1.18 by 0.44 s and back to 1 by 0.54 s", async (t) => {
  const game = await open(t, { betIndex: 4 });
  forceKept(game, [{ groups: [{ id: 9, count: 9 }], noBombs: true, scatters: 0 }]);
  await game.tap("Spin");
  // The cell that carries the amount starts its pulse on the frame that the amount comes on.
  const carrier = async () => {
    const [grid] = await game.tree("SlotFrame/GridMask/Grid");
    const index = grid.children.findIndex((node) =>
      node.children.some(({ name, active }) => name === "WinAmount" && active),
    );
    return index >= 0 ? index : undefined;
  };
  const index = await game.until(carrier, { every: 0, within: 10 });
  const samples = [];
  for (let frame = 0; frame <= 34; frame++) {
    const [grid] = await game.tree("SlotFrame/GridMask/Grid");
    samples.push(grid.children[index].scale.x);
    await game.frames(1);
  }
  // Sampled each sixtieth of a second: the out-back swell passes 1.24 on its way, the others ease into their goals.
  assert.ok(Math.max(...samples.slice(0, 10)) > 1.25);
  near(samples[10], 1.24, 0.01);
  near(samples[18], 1.08, 0.005);
  near(samples[26], 1.18, 0.005);
  near(samples[33], 1, 0.002);
  await game.rest();
});

test("details: an answer the converter cannot read is logged as its error, after the converter's name", async (t) => {
  const game = await open(t);
  const cases = [
    ["loss", (answer) => (answer.matrix[2][3] = "12"), /^Unknown server symbol id \(id: 12\)$/],
    ["loss", (answer) => (answer.matrix[0][0] = "x"), /^Not a symbol id: "x"$/],
    ["nice win", (answer) => delete answer.payload.tumbles[0].resultingMatrix, /resultingMatrix/],
    ["loss", (answer) => (answer.success = false), /^Server spin result unsuccessful or payload missing\.$/],
  ];
  for (const [outcome, edit, error] of cases) {
    game.server.force(outcome);
    game.server.fault("SPIN", { edit, times: 1 });
    const from = game.log.length;
    await game.tap("Spin");
    await untilStatus(game, error);
    // The converter's line comes first; the backend's report of the failure follows it.
    const [first] = game.log.slice(from).filter(({ level }) => level === "error");
    assert.ok(first.text.startsWith("[ServerSpinResultConverter] "), first.text);
    assert.match(first.text.slice("[ServerSpinResultConverter] ".length), error);
    await game.step(1);
  }
});

test("details: the settings kept from the last visit are applied as the game starts: the battery saver's 30 frames, the music off", async (t) => {
  const dataDir = t.temporaryFolder();
  const kept = { settings_battery_saver: 1, settings_ambient_music: 0, settings_sound_fx: 1, settings_quick_spin: 0 };
  writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(kept));
  const game = await launch(t, "SL_TOKRA", { dataDir, before: (server) => (server.balance = 100) });
  await game.step(1);
  assert.equal((await game.send("window", {})).frameCap, 30);
  const music = (await game.playing()).filter(({ clip, volume }) => clip.includes("music") && volume > 0);
  assert.deepEqual(music, [], "the ambient music kept off");
});

test("four scatters hold the status on their count for 0.4 s before the first tumble; three say nothing of a hit", async (t) => {
  const game = await open(t);
  game.server.force({ scatters: 4, groups: [{ id: 9, count: 8 }], noBombs: true });
  await game.tap("Spin");
  await untilStatus(game, /SCATTERS HIT/);
  assert.equal(await status(game), "⭐ 4 SCATTERS HIT! ⭐");
  near(await game.timeUntil(async () => /^TUMBLE #1 WIN/.test(await status(game)), { every: 0 }), 0.4, 1 / 30);
  await game.rest();

  game.server.force({ scatters: 3, groups: [{ id: 9, count: 8 }], noBombs: true });
  await game.tap("Spin");
  const seen = new Set();
  await game.until(
    async () => {
      seen.add(await status(game));
      return /^TUMBLE #1 WIN/.test(await status(game));
    },
    { every: 0, within: 20 },
  );
  assert.ok(![...seen].some((text) => /HIT/.test(text)), [...seen].join(" | "));
  await game.rest();
});

test("details: the link pings every 2 s of game time, each ping without arguments", async (t) => {
  const game = await launch(t, "SL_TOKRA");
  const pings = () => game.server.received("ping").filter(({ namespace }) => namespace === "/playground");
  const times = [];
  while (times.length < 4) {
    const count = pings().length;
    await game.until(() => pings().length > count, { within: 3, every: 0 });
    times.push(game.time);
  }
  const gaps = times.slice(1).map((time, index) => time - times[index]);
  assert.ok(
    gaps.every((gap) => Math.abs(gap - 2) < 0.02),
    `${gaps}`,
  );
  assert.deepEqual(
    pings().filter(({ payload }) => payload !== undefined),
    [],
    "a ping carries nothing",
  );
});

test("details: a mute stored from an earlier visit keeps the game silent from its start, and a stored master level is heard", async (t) => {
  for (const [stored, heard] of [
    [{ settings_sound_muted: 1, settings_master_volume: 0.8 }, false],
    [{ settings_sound_muted: 0, settings_master_volume: 0.8 }, true],
  ]) {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(stored));
    const game = await launch(t, "SL_TOKRA", { dataDir });
    await game.step(1);
    assert.equal(
      (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0),
      heard,
      JSON.stringify(stored),
    );
    await game.close();
  }
});

test("the back key while the exit question shrinks away lets it close, and never opens it again", async (t) => {
  const game = await open(t);
  await game.step(0.5);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.8);
  await game.tap("QuitPopup/No");
  await game.step(0.1);
  await game.back();
  await game.untilHidden("QuitPopup", { within: 2, every: 0 });
  await game.step(1);
  assert.equal(await game.visible("QuitPopup"), false);
});
