import { describe } from "node:test";
import {
  linkLogScenario,
  logged,
  near,
  nearEach,
  open,
  played,
  spin,
  timesOf,
  untilResult,
} from "../../../kit/slot_controller/scenarios.mjs";
import { checkBonusBoardOutOfSight, rowSlotLinkLog } from "../../../kit/row_slot/player.mjs";
import {
  checkFirstInfoFade,
  checkHeadingUnderBonusBoard,
  checkSceneryBesideScrolls,
  takeOutPunch,
  checkTurboButtonPlays,
} from "../../../kit/row_slot/testing.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { checkUnreadTold } from "../../../kit/popups/scenarios.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";

const requestTexts = (game) =>
  game.server
    .received("request")
    .map(({ payload }) => (typeof payload === "string" ? payload : JSON.stringify(payload)));
/** The number that a label of sprite digits shows. */
const digitsOf = async (game, selector) =>
  (await game.node(selector)).markup.replace(/<sprite index=(\d+)>/g, (_, glyph) => (glyph === "10" ? "." : glyph));
const decisions = (game) => game.server.requests.filter(({ type }) => type === "BONUS_DECISION");

test("the link: a token alone, one entry, the bet index sent, and pongs that stop coming", async (t) => {
  const game = await open(t, "SL_CK2", { before: (server) => (server.balance = 100) });
  const [{ auth }] = game.server.received("connect /playground");
  assert.deepEqual(Object.keys(auth), ["token"]);
  assert.ok(!logged(game, auth.token));
  assert.equal(game.entered.length, 1);

  await game.tapThrough("BetPlus", "BetPlus");
  await spin(game, "loss");
  await untilResult(game);
  assert.deepEqual(requestTexts(game), ['{"type":"SPIN","payload":{"betIndex":2,"decision":""}}']);
  // Each request is logged word for word as it goes; the pings go with no argument, unlogged.
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("JSON data sent")).map(({ text }) => text),
    requestTexts(game).map((text) => `JSON data sent: ${text}`),
  );
  const pings = game.server.received("ping");
  assert.ok(pings.length > 0 && pings.every(({ payload }) => payload === undefined));
  await game.rest();

  game.server.push("game:init", { id: "initData", gameData: { bets: [9] }, player: { balance: 7 } });
  await game.frames(2);
  assert.equal(game.entered.length, 1);
  // A later init shows nothing but a bet that it no longer offers, and the next bet step walks its bets.
  assert.equal(await game.text("TotalBet/Value"), "9");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "9");
  // A sign-in elsewhere is only logged.
  game.server.anotherDevice();
  await game.frames(3);
  assert.ok(logged(game, "Received Device Error"));
  assert.equal(await game.visible("AnotherDevicePopup"), false);

  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  // The third unanswered ping warns and the fifth gives the link up, two seconds apart.
  near(await game.timeUntil(() => game.visible("DisconnectPopup")), 4, 0.1);
  assert.ok(await game.tappable("DisconnectPopup/Ok"));
  await game.tap("DisconnectPopup/Ok");
  near(await game.timeUntil(() => game.send("launching")), 0.5);
  await game.untilLeft();
});

linkLogScenario("SL_CK2", rowSlotLinkLog);

test("a spin: reels start a tenth apart, the request follows, each reel ends its cycle and clicks", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.force("blank in the middle");
  const tapped = game.time;
  await game.tap("Spin");
  near(await game.timeUntil(() => game.server.requests.length > 0), 0.3, 0.1);
  const dots = await timesOf(game, "dot", 3);
  // Each reel waits out its running half-second cycle and then travels 0.3 s.
  for (let reel = 1; reel < 3; reel++)
    assert.ok(dots[reel] - dots[reel - 1] >= 0.3 && dots[reel] - dots[reel - 1] < 0.85);
  assert.ok(game.time - tapped < 3.5);
  const middle = await game.node("Reel1/Symbol");
  assert.equal(middle.sprite, "symbol/12");
  assert.ok((await game.visible("Reel1/Above")) && (await game.visible("Reel1/Below")));
  const partials = [(await game.node("Reel1/Above")).sprite, (await game.node("Reel1/Below")).sprite];
  for (const sprite of partials) assert.ok(/^symbol\/[1-5]$/.test(sprite), sprite);
  assert.equal(await game.visible("Reel0/Above"), false);
  await game.rest();
});

test("the message line tells a win in its general form, whatever dust its sum carries", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 0.1 + 0.2), times: 1 });
  await spin(game, "small win");
  await game.until(async () => (await game.text("Message")) !== "", { within: 15, every: 0 });
  assert.equal(await game.text("Message"), "Pays 0.3");
  await game.rest();
});

test("wins: below five bets a simple popup first, from five bets the big-win popup, and the card flips", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "small win");
  await game.until(() => played(game, "yellow").length > 0, { every: 0 });
  const yellow = game.time;
  near(await game.timeUntil(() => played(game, "cards").length > 0), 1, 0.1);
  await game.untilVisible("SimpleWin");
  near(game.time - yellow, 4, 0.2);
  assert.equal(await game.text("Win/Value"), "0.00");
  await game.step(2.3);
  assert.equal(await game.text("Win/Value"), "4.99");
  assert.equal(await game.text("Message"), "Pays 4.99");
  assert.equal(await game.visible("BigWin"), false);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);

  await spin(game, "win of five bets");
  await game.untilVisible("BigWin");
  assert.ok(played(game, "bigwin").length > 0);
  await game.tap("Skip");
  assert.equal(await game.visible("BigWin"), false);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "5.00");
  const faces = async () => [
    (await game.node("ForthSlot/Top/Face")).sprite,
    (await game.node("ForthSlot/Back")).sprite,
  ];
  assert.deepEqual(await faces(), ["flip/2", "forth-slot-lit"]);

  // A multiplier without a face leaves the card as it stands, lit.
  await game.play("card value without a face");
  assert.ok(logged(game, "FlipCardMultiplier: no data for value 4"));
  assert.deepEqual(await faces(), ["flip/2", "forth-slot-lit"]);
});

test("a jackpot with a win: the spin's big win, the jackpot's simple popup, then its big win, one at a time", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "jackpot with a win");
  const shows = [];
  for (let look = 0; look < 400 && shows.length < 4; look++) {
    const [simple, big] = await Promise.all([game.visible("SimpleWin"), game.visible("BigWin")]);
    assert.ok(!(simple && big), `two popups at once after ${shows.join(", ")}`);
    const now = simple ? "simple" : big ? "big" : "none";
    if (now !== (shows.at(-1) ?? "none")) {
      shows.push(now);
      // The spin's own big win is skipped.
      if (shows.length === 1) await game.tap("Skip");
    }
    await game.step(0.05);
  }
  assert.deepEqual(shows, ["big", "none", "simple", "big"]);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a spin counts the stake off the shown balance in a second", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tapThrough("BetPlus");
  await spin(game, "loss");
  await game.step(0.5);
  const halfway = await game.shownBalance();
  assert.ok(halfway < 100 && halfway > 98, `${halfway}`);
  await game.step(0.6);
  assert.equal(await game.text("Balance/Value"), "98.00");
  await game.rest();
});

test("the lock respins the first two reels by itself, without a stake, with the controls off", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.force("lock chain");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => played(game, "locked").length > 0, { every: 0 });
  assert.ok(await game.visible("Locked"));
  const balance = await game.shownBalance();
  await game.until(() => game.server.requests.length === 2);
  assert.equal(await game.tappable("Spin"), false);
  await game.step(0.5);
  assert.equal(await game.shownBalance(), balance);
  await game.rest();
  assert.equal(game.server.requests.length, 2);
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a lock won with the last coin still respins: the respin takes no stake, so no balance refuses it", async (t) => {
  const game = await open(t, "SL_CK2", { before: (server) => (server.balance = 1) });
  game.server.force("lock chain");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 2, { within: 20 });
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.rest();
  assert.equal(await game.visible("LowBalancePopup"), false);
  assert.deepEqual(
    game.server.requests.map(({ payload }) => payload.betIndex),
    [0, 0],
  );
  assert.equal(await game.shownBalance(), game.server.balance);
  // The next spin that costs a stake is refused as before.
  await game.tap("Spin");
  await game.step(1);
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(game.server.requests.length, 2);
});

test("offers: cards revealed a fifth apart, one decision a tap, and the end on the heading", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tapThrough("BetPlus");
  assert.deepEqual(
    [
      await digitsOf(game, "Jackpot0/Value"),
      await digitsOf(game, "Jackpot1/Value"),
      await digitsOf(game, "Jackpot2/Value"),
    ],
    ["100", "20", "40"],
  );
  await spin(game, "bonus with an extra offer and a locked reward");
  await game.until(() => played(game, "yellowbonus").length === 5);
  const flashes = played(game, "yellowbonus");
  nearEach(
    flashes.map((time) => time - flashes[0]),
    [0, 0.2, 0.4, 0.6, 0.8],
    0.05,
  );
  assert.equal(await game.text("Heading"), "1 OF 5 OFFER");
  assert.equal((await game.node("BonusTile4/Prize")).sprite, "prize/6");
  await game.untilTappable("TryAgain");
  await game.tap("TryAgain");
  assert.deepEqual(
    decisions(game).map(({ payload }) => payload),
    [{ betIndex: 0, decision: "REJECT" }],
  );
  assert.equal(await game.tappable("TakeOut"), false);
  await game.untilTappable("TakeOut");
  assert.equal(await game.text("Heading"), "2 OF 5 OFFER");
  // Every reward of the second offer is kept from the first: the cards keep their faces.
  assert.equal((await game.node("BonusTile0/Prize")).sprite, "prize/0");
  await game.tap("TakeOut");
  assert.equal(await game.tappable("TryAgain"), false);
  await game.step(0.5);
  assert.equal(decisions(game).length, 2);
  assert.equal(decisions(game)[1].payload.decision, "ACCEPT");
  await game.untilVisible("BonusWin");
  await game.rest();
  assert.equal(await game.text("Heading"), "COPPER KITE II");
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("after a bonus the win shows the sum of the spin's and the bonus's wins as a plain number, without float noise", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.1), times: 1 });
  game.server.fault("BONUS_DECISION", { edit: (answer) => (answer.payload.winAmount = 0.2), times: 1 });
  await spin(game, "bonus of one offer");
  await game.untilTappable("TakeOut", { within: 30 });
  await game.tap("TakeOut");
  await game.until(async () => (await game.text("Heading")) === "COPPER KITE II", { within: 30 });
  assert.equal(await game.text("Win/Value"), "0.3");
});

test("the fifth offer is taken by itself, and jackpots play one after another", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "bonus of five offers");
  for (let offer = 1; offer < 5; offer++) {
    await game.untilTappable("TryAgain");
    await game.tap("TryAgain");
  }
  await game.until(async () => (await game.text("Heading")) === "5 OF 5 OFFER");
  const shown = game.time;
  await game.until(() => decisions(game).length === 5, { every: 0 });
  near(game.time - shown, 0.8 + 2, 0.15);
  assert.equal(decisions(game)[4].payload.decision, "ACCEPT");
  await game.rest();

  await spin(game, "bonus with major and mega");
  await game.untilTappable("TakeOut");
  await game.tap("TakeOut");
  await game.untilVisible("JackpotPopup");
  assert.equal(await game.text("JackpotPopup/Kind"), "MAJOR JACKPOT");
  await game.step(8);
  assert.equal(await game.text("JackpotPopup/Kind"), "MEGA JACKPOT");
  assert.equal(await game.visible("BonusWin"), false);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a tall window turns the layout a quarter, a fifth of a second after the call", async (t) => {
  const game = await launch(t, "SL_CK2");
  await game.resize(540, 1170);
  await game.step(0.6);
  near((await game.node("OC/Stage")).rotation, -90);
  assert.ok(await game.tappable("Spin"));
});

test("the menu column rises from its button in a wide, a squarer and a very wide window, with the bet window's button in it", async (t) => {
  const game = await launch(t, "SL_CK2");
  const middle = ({ x, width }) => x + width / 2;
  for (const size of [LANDSCAPE, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]]) {
    await game.resize(...size);
    await game.step(1);
    await game.tap("Menu");
    await game.step(1);
    near(middle((await game.node("MenuColumn")).box), middle((await game.node("Menu")).box), 1);
    assert.ok(await game.tappable("Settings"));
    // The bet window keeps its place in the menu, and opens from it.
    const heights = ["SoundSettings", "Rules", "BetSettings", "Settings"].map(
      async (name) => (await game.node(name)).position.y,
    );
    assert.deepEqual(await Promise.all(heights), [150, 50, -50, -150]);
    assert.ok(await game.tappable("BetSettings"));
    await game.tap("ClickBlocker");
    await game.step(1);
  }
});

test("a refused first connect and a minute in the background end in a disconnection popup that can be used", async (t) => {
  const refused = (server) => server.fault("connect /playground", { refuse: "no" });
  const game = await launch(t, "SL_CK2", { ready: false, before: refused });
  await game.untilVisible("DisconnectPopup", { within: 8 });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();

  game.server.clearFaults();
  await game.enter();
  await game.focus(false);
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(2);
  assert.ok(await game.visible("DisconnectPopup"));
  const shown = await game.text("Balance/Value");
  game.server.syncBalance(5);
  await game.frames(3);
  assert.equal(await game.text("Balance/Value"), shown);
  await game.focus(true);
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a loss of focus while already away keeps the first minute's count; a return stops it, and the next loss counts afresh", async (t) => {
  const away = await launch(t, "SL_CK2");
  await away.focus(false);
  await away.step(30);
  await away.minimize(true);
  await away.step(29);
  assert.equal(await away.visible("DisconnectPopup"), false);
  await away.step(2);
  assert.ok(await away.visible("DisconnectPopup"), "a minute from the first loss");

  const back = await launch(t, "SL_CK2");
  await back.focus(false);
  await back.step(50);
  await back.focus(true);
  await back.step(5);
  await back.focus(false);
  await back.step(59);
  assert.equal(await back.visible("DisconnectPopup"), false, "the first minute's watch ended with the return");
  await back.step(2);
  assert.ok(await back.visible("DisconnectPopup"));
});

test("the first information cross-fade runs its whole second from the interface's fourth second", async (t) => {
  const game = await launch(t, "SL_CK2", { ready: false });
  await checkFirstInfoFade(game, { assert });
});

test("the intro keeps the controls off, the panels cross-fade, and the platform's size turns the layout", async (t) => {
  const game = await launch(t, "SL_CK2", { ready: false });
  await game.until(() => game.isInGame(), { every: 0 });
  // The intro's four and a half seconds run from the scene's start, a moment before the game is seen.
  await game.step(3);
  assert.equal(await game.tappable("Spin"), false);
  assert.ok((await game.timeUntil(() => game.tappable("Spin"))) < 1.6);
  const alphaOf = async (name) => parseInt((await game.node(name)).color.slice(-2), 16) / 255;
  const alphas = async () => [await alphaOf("InfoLeft1"), await alphaOf("InfoLeft2")];
  const seen = [];
  for (let look = 0; look < 20; look++) {
    const [first, second] = await alphas();
    near(first + second, 1, 0.05);
    // The card under both pages stays whole: only its words and emblem change.
    for (const card of ["InfoLeft1Card", "InfoRight1Card"]) near(await alphaOf(card), 1, 0.01);
    seen.push(second);
    await game.step(0.25);
  }
  assert.ok(seen.some((alpha) => alpha > 0.1 && alpha < 0.9));

  const logs = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.5);
  assert.equal(game.log.length, logs);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.15);
  near((await game.node("OC/Stage")).rotation, 0, 0.5);
  await game.step(0.3);
  near((await game.node("OC/Stage")).rotation, -90, 0.5);
  assert.ok(logged(game, "Applied 1080x2340, landscape false, match 0.4267"));
});

test("auto spin of three: three spins, the counter going down, then the buttons come back", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tapThrough("Menu", "Settings");
  for (let step = 0; step < 3; step++) await game.tap("AutoSpinPopup/Plus");
  await game.tapThrough("AutoSpinPopup/Close");
  assert.equal(await game.text("Spin/Count"), "3");
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("Auto");
  const counts = [];
  await game.until(
    async () => {
      const shown = await game.text("Spin/Count");
      if (counts.at(-1) !== shown) counts.push(shown);
      return counts.at(-1) === "0";
    },
    { every: 0.05 },
  );
  assert.deepEqual(counts, ["2", "1", "0"]);
  await game.rest();
  assert.equal(game.server.requests.length, 3);
  assert.ok((await game.tappable("Auto")) && (await game.tappable("Spin")));
  assert.equal(await game.visible("Spin/Count"), false);
});

test("a dropped link and any socket error end in the disconnection popup, over a spin that waits", async (t) => {
  for (const lose of [(server) => server.drop(), (server) => server.socketError("hiccup")]) {
    const game = await open(t, "SL_CK2");
    game.server.fault("SPIN", { silence: true });
    await game.tap("Spin");
    await game.step(1);
    lose(game.server);
    await game.untilVisible("DisconnectPopup");
    assert.ok(await game.tappable("DisconnectPopup/Ok"));
    await game.tapThrough("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("a bonus result that answers no decision changes nothing", async (t) => {
  const game = await open(t, "SL_CK2");
  const stray = { id: "BonusResult", payload: { isBonusFeatureActive: true, bonusData: { rewards: [] } } };
  game.server.push("result", stray);
  await game.step(1);
  assert.equal(await game.text("Heading"), "COPPER KITE II");
  assert.ok(await game.tappable("Spin"));

  await spin(game, "bonus of one offer");
  await game.untilTappable("TakeOut");
  game.server.push("result", stray);
  await game.step(0.5);
  assert.equal(await game.text("Heading"), "1 OF 5 OFFER");
  await game.tap("TakeOut");
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("bets wrap, the max bet is sent, a low sync warns, and a short balance spins nothing", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "50");
  assert.equal(await digitsOf(game, "Jackpot0/Value"), "2500");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "1");
  await game.tap("MaxBet");
  await spin(game, "loss");
  await untilResult(game);
  assert.equal(game.server.requests[0].payload.betIndex, 5);
  await game.rest();
  game.server.syncBalance(10);
  await game.frames(3);
  assert.ok(await game.visible("LowBalancePopup"));
  await game.tapThrough("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.step(1);
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(game.server.requests.length, 1);
  await game.tapThrough("LowBalancePopup/Ok");
  assert.ok(await game.tappable("Spin"));
});

test("borders light from the first reel of one to four rightwards, else on the last reel alone", async (t) => {
  const game = await open(t, "SL_CK2");
  const borders = async () => Promise.all([0, 1, 2].map((reel) => game.visible(`Border${reel}`)));
  for (const [line, expected] of [
    [
      [5, 5, 5],
      [false, false, true],
    ],
    [
      [5, 2, 2],
      [false, true, true],
    ],
  ]) {
    game.server.force({ line, card: 1, multiple: 2 });
    await game.tap("Spin");
    await game.untilVisible("SimpleWin", { every: 0 });
    assert.deepEqual(await borders(), expected, JSON.stringify(line));
    await game.rest();
  }
});

test("a bonus without jackpots: an empty card where nothing is won, and the win label adds both wins", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "bonus of one offer");
  await game.untilTappable("TakeOut");
  const spinPays = Number((await game.text("Message")).replace("Pays ", ""));
  assert.equal((await game.node("BonusTile3/Prize")).sprite, "prize/7");
  assert.equal(await game.visible("BonusTile3/Highlight"), false);
  assert.ok(await game.visible("BonusTile0/Highlight"));
  await game.tap("TakeOut");
  await game.untilVisible("BonusWin");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "32");
  // The message line tells what the bonus paid, the win label the round's sum.
  assert.equal(await game.text("Message"), `Pays ${32 - spinPays}`);
});

test("every jackpot: the major, the minor eight seconds later, then the popups close", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "bonus with every jackpot");
  await game.untilTappable("TakeOut");
  const spinLine = await game.text("Message");
  await game.tap("TakeOut");
  await game.untilVisible("JackpotPopup");
  assert.equal(await game.text("JackpotPopup/Kind"), "MAJOR JACKPOT");
  await game.step(8);
  assert.equal(await game.text("JackpotPopup/Kind"), "MINOR JACKPOT");
  await game.step(8.2);
  assert.equal(await game.visible("JackpotPopup"), false);
  await game.rest();
  // The jackpots count no pays of their own: the message line keeps the spin's.
  assert.equal(await game.text("Message"), spinLine);
  assert.notEqual(await game.text("Win/Value"), spinLine.replace("Pays ", ""));
});

test("turbo never shows the stop button", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tap("TurboOff");
  await game.tap("Spin");
  let seen = false;
  for (let look = 0; look < 40; look++) {
    seen ||= await game.visible("Stop");
    await game.step(0.05);
  }
  assert.equal(seen, false);
  await game.rest();
});

test("the stop press skips each travel, the big win closes by itself, and the reels rest at their stop", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.force("win of five bets");
  await game.tap("Spin");
  await game.until(() => game.server.requests.length > 0, { every: 0 });
  await game.tap("Stop");
  const dots = await timesOf(game, "dot", 3);
  for (let reel = 1; reel < 3; reel++) assert.ok(dots[reel] - dots[reel - 1] < 0.2, JSON.stringify(dots));
  await game.untilVisible("BigWin");
  const opened = game.time;
  assert.equal(await game.text("Message"), "Pays 5");
  await game.untilHidden("BigWin", { within: 8 });
  near(game.time - opened, 6, 0.35);
  await game.rest();
  for (let reel = 0; reel < 3; reel++) near((await game.node(`Reel${reel}/Strip`)).position.y, -1328, 0.5);
  near((await game.node("Machine")).scale.x ?? (await game.node("Machine")).scale, 1, 0.01);
});

test("a locked respin inside auto spin uses no count", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tapThrough("Menu", "Settings");
  for (let step = 0; step < 2; step++) await game.tap("AutoSpinPopup/Plus");
  await game.tapThrough("AutoSpinPopup/Close");
  game.server.force("lock chain");
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await game.tap("Auto");
  await game.until(() => game.server.requests.length === 2, { every: 0 });
  assert.equal(await game.text("Spin/Count"), "1");
  await game.rest();
  assert.equal(game.server.requests.length, 3);
  assert.ok(await game.tappable("Spin"));
});

test("rules pages wrap and stay, the low-balance popup takes the place of the rules, and the settings open at zero", async (t) => {
  const game = await open(t, "SL_CK2");
  await game.tapThrough("Menu", "Rules");
  const page = async () => {
    for (let index = 0; index < 8; index++) if (await game.visible(`RulesPopup/Page${index}`)) return index;
    return -1;
  };
  assert.equal(await page(), 0);
  await game.tap("RulesPopup/Previous");
  const last = await page();
  assert.ok(last > 0);
  await game.tap("RulesPopup/Next");
  assert.equal(await page(), 0);
  await game.tap("RulesPopup/Next");
  // The menu stays open under the rules, and the settings close it.
  await game.tapThrough("RulesPopup/Close");
  assert.ok(await game.tappable("Rules"));
  await game.tap("Rules");
  assert.equal(await page(), 1);
  game.server.syncBalance(0.5);
  await game.frames(3);
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(await game.visible("RulesPopup"), false);
  await game.tapThrough("LowBalancePopup/Ok");
  game.server.syncBalance(100);
  await game.frames(3);
  await game.tapThrough("Settings");
  for (let step = 0; step < 3; step++) await game.tap("AutoSpinPopup/Plus");
  await game.tapThrough("AutoSpinPopup/Close");
  await game.tapThrough("Menu", "Settings");
  assert.equal(await game.text("AutoSpinPopup/Value"), "0");
});

test("the bar's mute holds the music across a focus change; the effects switch leaves it playing", async (t) => {
  const game = await open(t, "SL_CK2");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bg").volume;
  const awayAndBack = async () => {
    await game.focus(false);
    await game.frames(3);
    assert.equal(await music(), 0);
    await game.focus(true);
    await game.frames(3);
  };
  const volume = await music();
  assert.ok(volume > 0);
  await game.tap("SoundOn");
  await awayAndBack();
  assert.ok(await game.visible("SoundOff"));
  assert.equal(await music(), 0);
  await game.tap("SoundOff");
  assert.equal(await music(), volume);

  await game.tapThrough("Menu", "SoundSettings", "SoundPanel/EFFECTSSwitch", "SoundPanel/Close", "ClickBlocker");
  await awayAndBack();
  assert.equal(await music(), volume);
  const mark = game.sounds.length;
  await spin(game, "small win");
  await game.rest();
  assert.deepEqual(
    game.sounds.slice(mark).filter(({ loop, volume: level }) => !loop && level > 0),
    [],
  );
});

test("a second word of lost focus leaves the music switched on while away playing, and the return keeps it", async (t) => {
  const game = await open(t, "SL_CK2");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bg").volume;
  const heard = [];
  for (const act of [
    () => game.tap("SoundOn"),
    () => game.focus(false),
    () => game.tap("SoundOff"),
    () => game.member("UIManager", "OnFocusChanged", "0"),
    () => game.focus(true),
  ]) {
    await act();
    await game.frames(3);
    heard.push((await music()) > 0);
  }
  assert.deepEqual(heard, [false, false, true, true, true]);
});

test("a decision that the server refuses, or answers unreadably, leaves the offer to be decided again; one unread is told", async (t) => {
  for (const fault of [{ refuse: "No." }, { malformed: true }]) {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus of five offers");
    await game.untilTappable("TryAgain", { within: 30 });
    game.server.fault("BONUS_DECISION", { ...fault, times: 1 });
    await game.tap("TryAgain");
    if (fault.malformed) await checkUnreadTold(game, {});
    await game.untilTappable("TakeOut", { within: 5 });
    assert.ok(await game.tappable("TryAgain"));
    await game.tap("TakeOut");
    await game.rest();
    await game.checkBalance();
    game.takeFaults();
  }
});

test("the kite and the balloon show only in windows wide enough for them to stand clear of the boards", async (t) => {
  const game = await open(t, "SL_CK2");
  await checkSceneryBesideScrolls(game, { assert, aspect: 2.15 });
});

test("the bonus board slides in and out over the heading: the heading is never printed over its plates", async (t) =>
  checkHeadingUnderBonusBoard(await open(t, "SL_CK2"), { assert, offer: "bonus of one offer" }));

test("at rest the bonus board above the reels stays out of sight in every window down to a square", async (t) => {
  const game = await launch(t, "SL_CK2");
  await checkBonusBoardOutOfSight(game, {
    assert,
    windows: [LANDSCAPE, ODD_WINDOWS.tablet, ODD_WINDOWS.square, [1000, 1000]],
  });
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_CK2", { start: "Spin", bets: ["BetPlus", "BetMinus", "MaxBet"], bet: "TotalBet/Value" }));

test("a later init without the features keeps their multipliers: the jackpots follow the bet it leaves", async (t) => {
  const game = await open(t, "SL_CK2");
  const jackpots = () => Promise.all([0, 1, 2].map((mark) => digitsOf(game, `Jackpot${mark}/Value`)));
  await game.tapThrough("BetPlus");
  assert.deepEqual(await jackpots(), ["100", "20", "40"]);
  game.server.push("game:init", { id: "initData", gameData: { bets: [3, 6] }, player: { balance: 70 } });
  await game.frames(3);
  assert.equal(await game.text("TotalBet/Value"), "3");
  assert.deepEqual(await jackpots(), ["150", "30", "60"]);
  await game.tapThrough("BetPlus");
  assert.deepEqual(await jackpots(), ["300", "60", "120"]);
});

test("fractional jackpot multipliers show on the labels times the bet, up to three decimals", async (t) => {
  const fractions = (init) => (init.features.bonusFeature.multiplierValues = [2, 3, 5, 12.5, 0.75, 1.0625]);
  const game = await open(t, "SL_CK2", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: fractions });
    },
  });
  const jackpots = () => Promise.all([0, 1, 2].map((mark) => digitsOf(game, `Jackpot${mark}/Value`)));
  assert.deepEqual(await jackpots(), ["12.5", "0.75", "1.062"]);
  await game.tapThrough("BetPlus");
  assert.deepEqual(await jackpots(), ["25", "1.5", "2.125"]);
});

test("details: a bonus win below five bets still opens the bonus-win popup, with its amount", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.fault("BONUS_DECISION", { edit: (answer) => (answer.payload.winAmount = 2), times: 1 });
  await spin(game, "bonus of one offer");
  await game.untilTappable("TakeOut", { within: 30 });
  await game.tap("TakeOut");
  await game.untilVisible("BonusWin", { within: 10 });
  await game.until(async () => (await digitsOf(game, "BonusWin/AmountPlate/Amount")) === "2", { within: 5 });
  await game.rest();
  await game.checkBalance();
});

test("the balance and the win are written with two decimals at every step of their counts", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "win of five bets");
  const seen = new Set();
  for (let frame = 0; frame < 600 && !(await game.visible("BigWin")); frame++) {
    seen.add(await game.text("Balance/Value"));
    await game.step(1 / 60);
  }
  for (let frame = 0; frame < 30; frame++) {
    seen.add(await game.text("Balance/Value")).add(await game.text("Win/Value"));
    await game.step(1 / 60);
  }
  assert.ok(seen.size > 10, `${[...seen]}`);
  assert.deepEqual(
    [...seen].filter((text) => !/^\d+\.\d\d$/.test(text)),
    [],
  );
  await game.tap("Skip");
  await game.rest();
});

test("after the intro the backdrop pulses from grey to white and back, half a second each way", async (t) => {
  const game = await launch(t, "SL_CK2");
  const grey = async () => parseInt((await game.node("Background")).color.slice(1, 3), 16);
  const seen = [];
  for (let look = 0; look < 40; look++) {
    seen.push(await grey());
    await game.step(0.05);
  }
  near(Math.min(...seen), 166, 4);
  near(Math.max(...seen), 255, 4);
  // From a lowest look to the next highest: half a second.
  const low = seen.indexOf(Math.min(...seen.slice(0, 20)));
  const high = seen.indexOf(Math.max(...seen.slice(low, low + 20)), low);
  near((high - low) * 0.05, 0.5, 0.1);
});

test("a popup's amount counts up from zero in its own steps for half a second, never past the win", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "small win");
  await game.untilVisible("SimpleWin", { within: 15, every: 0 });
  const shown = [];
  const done = await game.timeUntil(async () => {
    shown.push(await digitsOf(game, "SimpleWin/AmountPlate/Amount"));
    return shown.at(-1) === "4.99";
  });
  near(done, 0.5, 0.05);
  const values = shown.map(Number);
  assert.deepEqual(
    values.filter((value, at) => value > 4.99 || value < (values[at - 1] ?? 0)),
    [],
    shown.join(" "),
  );
  assert.ok(
    shown.some((text) => /\.\d\d$/.test(text) && text !== "4.99"),
    shown.join(" "),
  );
  await game.rest();
});

test("the frame rises to the offers with the bonus sound, easing out over a second and a half", async (t) => {
  const game = await open(t, "SL_CK2");
  const height = async () => (await game.node("Machine")).position.y;
  const start = await height();
  await spin(game, "bonus of one offer");
  await game.until(() => played(game, "bonus").length > 0, { within: 30, every: 0 });
  const moved = await game.timeUntil(async () => (await height()) !== start, { within: 1 });
  assert.ok(moved < 0.05, `the frame waits ${moved} s`);
  await game.step(0.75 - moved);
  const half = await height();
  await game.step(0.8);
  const end = await height();
  // Three quarters of a second into an ease-out of the fourth power: 1 - 0.5⁴ of the way.
  near((half - start) / (end - start), 0.9375, 0.02);
  await game.step(0.5);
  assert.equal(await height(), end);
  await game.untilTappable("TakeOut", { within: 30 });
  await game.tap("TakeOut");
  await game.rest();
});

describe("the cabinet's finer points", () => {
  test("a blank shows the blank stop with partial symbols of the first five around it, on its reel alone", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "blank in the middle");
    await untilResult(game);
    await game.rest();
    const reel = async (index) => [
      (await game.node(`Reel${index}/Symbol`)).sprite,
      await game.visible(`Reel${index}/Above`),
      await game.visible(`Reel${index}/Below`),
    ];
    assert.deepEqual(
      [await reel(0), await reel(1), await reel(2)],
      [
        ["symbol/3", false, false],
        ["symbol/12", true, true],
        ["symbol/5", false, false],
      ],
    );
    for (const part of ["Above", "Below"])
      assert.match((await game.node(`Reel1/${part}`)).sprite, /^symbol\/[1-5]$/, part);
  });

  test("a revealed prize slides down 150 into place over 0.4 s, under a flash of 0.2 s", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus of one offer");
    await game.until(() => played(game, "yellowbonus").length > 0, { within: 30, every: 0 });
    const rest = async () => (await game.node("BonusTile0/Prize")).position.y;
    const start = await rest();
    assert.ok((await game.node("BonusTile0/Flash")).active, "the flash shows as the prize comes");
    await game.step(0.45);
    const end = await rest();
    near(start - end, 150, 15);
    assert.ok(!(await game.node("BonusTile0/Flash")).active, "the flash lasts 0.2 s");
  });

  test("a kept card lights without a sound, and the card that held the extra offer shows a new prize with one", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus with an extra offer and a locked reward");
    await game.untilTappable("TryAgain", { within: 30 });
    const before = played(game, "yellowbonus").length;
    await game.tap("TryAgain");
    await game.untilTappable("TakeOut", { within: 10 });
    // The four kept cards sound nothing; the one that held the extra offer shows a new prize with its sound.
    assert.equal(played(game, "yellowbonus").length, before + 1);
    for (let tile = 0; tile < 5; tile++) assert.ok(await game.visible(`BonusTile${tile}/Highlight`), `tile ${tile}`);
  });

  test("an offer's heading stretches to 1.3 by 0.8 and settles back to its size", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus of one offer");
    await game.until(async () => (await game.text("Heading")) === "1 OF 5 OFFER", { within: 30, every: 0 });
    const scales = [];
    for (let frame = 0; frame < 24; frame++) {
      scales.push((await game.node("Heading")).scale);
      await game.frames(1);
    }
    const widest = Math.max(...scales.map(({ x }) => x));
    const flattest = Math.min(...scales.map(({ y }) => y));
    near(widest, 1.3, 0.05);
    near(flattest, 0.8, 0.05);
    assert.deepEqual(scales.at(-1), { x: 1, y: 1 });
  });

  test("taking an offer punches the frame down to 0.85 of its size", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    near(await takeOutPunch(game), 0.85, 0.02);
  });

  test("skipping the big win closes it at once and brings the zoomed frame back to its size", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "win of five bets");
    await game.untilVisible("BigWin", { within: 30 });
    assert.ok((await game.node("Machine")).scale.x > 1.05, "zoomed for the win");
    await game.tap("Skip");
    await game.frames(1);
    assert.ok(!(await game.visible("BigWin")));
    await game.step(0.35);
    near((await game.node("Machine")).scale.x, 1, 0.01);
  });

  test("the spin sound loops until the first reel's stop cuts it", async (t) => {
    const game = await open(t, "SL_CK2");
    // The intro's card flip, which ends 4.92 s in, silences the effects as it ends.
    await game.step(1);
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.5);
    const looping = async () => (await game.playing()).filter(({ clip, loop }) => clip === "spin" && loop).length;
    assert.equal(await looping(), 1);
    await game.until(() => played(game, "dot").length > 0, { within: 5, every: 0 });
    assert.equal(await looping(), 0);
  });

  test("an empty size says nothing, blanks around the numbers are taken, a negative width is warned of, and of two calls the later wins", async (t) => {
    const game = await open(t, "SL_CK2");
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    const warnings = () => game.log.filter(({ level }) => level === "warning").length;
    let warned = warnings();
    await game.member("OrientationChange", "SwitchDisplay", "");
    await game.step(0.3);
    assert.equal(warnings(), warned, "an empty text says nothing");
    await game.member("OrientationChange", "SwitchDisplay", " 1080 , 2340 ");
    await game.step(0.5);
    assert.equal(await turn(), -90, "blanks are taken");
    warned = warnings();
    await game.member("OrientationChange", "SwitchDisplay", "-2340,1080");
    await game.step(0.5);
    assert.equal(await turn(), -90);
    assert.ok(warnings() > warned, "a negative width is warned of");
    await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.15);
    assert.equal(await turn(), -90, "the first of two calls never applies");
    await game.step(0.4);
    assert.equal(await turn(), -90);
  });

  test("the auto-spin panel's first count turns auto spin off, its others set the count", async (t) => {
    const game = await open(t, "SL_CK2");
    await game.member("UIManager", "OnATClick");
    await game.step(0.6);
    await game.tap("Count2");
    await game.step(0.6);
    assert.equal(await game.text("AutoBadge/Count"), "25");
    await game.member("UIManager", "OnATClick");
    await game.step(0.6);
    await game.tap("Count0");
    await game.step(0.6);
    assert.deepEqual([await game.visible("AutoBadge"), (await game.node("AutoStop")).interactable], [false, false]);
  });

  test("an alert, an internal error and the socket's state are only logged", async (t) => {
    const game = await open(t, "SL_CK2");
    game.server.push("alert", "Maintenance at noon");
    game.server.push("internalError", "Slow database");
    game.server.push("socketState", true);
    await game.frames(3);
    const lines = game.log.map(({ text }) => text);
    for (const line of [
      "Received alert with data: Maintenance at noon",
      "Received error with data: Slow database",
      "my state is True",
    ])
      assert.ok(lines.includes(line), line);
  });
});

describe("Copper Kite II's intro, looked at again", () => {
  test("the intro squashes the frame to 0.87 of its size and 20 lower over its first 3 s, easing out", async (t) => {
    const game = await launch(t, "SL_CK2", { ready: false });
    await game.until(() => game.isInGame(), { every: 0 });
    // The intro runs from the scene's start, which the game's time counts from.
    const frameAt = async (time) => {
      await game.step(time - game.time);
      return game.node("Machine");
    };
    near((await frameAt(1.5)).scale.x, 1 - 0.13 * 0.75, 0.01);
    const squashed = await frameAt(3);
    near(squashed.scale.x, 0.87, 0.005);
    const rest = await frameAt(5);
    near(rest.scale.x, 1, 0.001);
    near(rest.position.y - squashed.position.y, 20, 0.5);
  });
});

describe("details: the big win's zoom, the panels that popups put away, the slides and the link given up", () => {
  test("the big win's amount waits 2.5 s, zooms in over 0.5 s, stands 2 s and goes in 0.2 s", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "win of five bets");
    await game.untilVisible("BigWin", { within: 30, every: 0 });
    const start = game.time;
    const seen = [];
    for (let step = 0; step < 110; step++) {
      seen.push([game.time - start, (await game.node("BigWin/AmountPlate")).scale.x]);
      await game.step(0.05);
    }
    const at = (time) => seen.find(([when]) => when >= time - 0.001)[1];
    assert.equal(at(2.4), 0, "before the wait is over");
    near(at(3.05), 1, 0.05);
    near(at(4.9), 1, 0.01);
    assert.equal(at(5.3), 0, "gone");
  });

  test("the low-balance popup puts the sound panel away", async (t) => {
    const game = await open(t, "SL_CK2");
    await game.tapThrough("Menu", "SoundSettings");
    game.server.syncBalance(0.5);
    await game.frames(3);
    assert.ok(await game.visible("LowBalancePopup"));
    assert.equal(await game.visible("SoundPanel"), false);
  });

  test("the quit popup puts the sound panel and the auto-spin settings away", async (t) => {
    const game = await open(t, "SL_CK2");
    for (const [opener, panel] of [
      ["SoundSettings", "SoundPanel"],
      ["Settings", "AutoSpinPopup"],
    ]) {
      await game.tapThrough("Menu", opener);
      assert.ok(await game.visible(panel), panel);
      await game.back();
      await game.frames(2);
      assert.ok(await game.visible("QuitPopup"), `the quit popup over the ${panel}`);
      assert.equal(await game.visible(panel), false, panel);
      await game.tap("QuitPopup/No");
      await game.frames(2);
      // The menu stays open under the sound panel.
      if (await game.visible("ClickBlocker")) await game.tap("ClickBlocker");
      await game.step(0.6);
    }
  });

  test("the menu column slides up over 0.5 s, and a tap beside the auto-spin panel slides it away over 0.5 s", async (t) => {
    const game = await open(t, "SL_CK2");
    await game.tap("Menu");
    const y = async () => (await game.node("MenuColumn/Column")).position.y;
    await game.step(0.25);
    const midway = await y();
    assert.ok(midway > -445 && midway < -36, `${midway}`);
    await game.step(0.3);
    near(await y(), -36, 0.5);
    await game.tap("ClickBlocker");
    await game.step(0.6);
    await game.member("UIManager", "OnATClick");
    await game.step(0.6);
    assert.ok(await game.visible("AutoSpinPanel"));
    await game.tap("ClickBlocker");
    await game.step(0.3);
    assert.ok(await game.visible("AutoSpinPanel"), "still sliding");
    await game.step(0.3);
    assert.equal(await game.visible("AutoSpinPanel"), false);
  });

  test("after the fifth unanswered ping the link stays open: a balance that the server pushes still shows", async (t) => {
    const game = await open(t, "SL_CK2");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 20, every: 0 });
    game.server.syncBalance(55);
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "55.00");
  });
});

describe("fresh details: the reels' veils, the decisions' sound, the connection popups over the rules and the small win's zoom", () => {
  test("a win lifts the veil of every reel that holds a symbol, and the next spin lays them back", async (t) => {
    const game = await open(t, "SL_CK2");
    const veils = () => Promise.all([0, 1, 2].map((reel) => game.visible(`Reel${reel}/Veil`)));
    assert.deepEqual(await veils(), [true, true, true]);
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[0][1] = "0") });
    await spin(game, "small win");
    await game.untilVisible("SimpleWin", { within: 30, every: 0 });
    assert.deepEqual(await veils(), [false, true, false]);
    await game.rest();
    await spin(game, "loss");
    await game.frames(2);
    assert.deepEqual(await veils(), [true, true, true]);
    await game.rest();
  });

  test("both decisions sound the try-again clip, a rejection before its request and a take-out after", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus with an extra offer and a locked reward");
    for (const [button, decision] of [
      ["TryAgain", "REJECT"],
      ["TakeOut", "ACCEPT"],
    ]) {
      await game.untilTappable(button, { within: 30 });
      const before = played(game, "tryagain").length;
      await game.tap(button);
      assert.equal(played(game, "tryagain").length, before + 1, decision);
      assert.equal(decisions(game).at(-1).payload.decision, decision);
    }
    await game.rest();
    await game.checkBalance();
  });

  test("the reconnecting popup puts the rules away, and pongs that come back take it away again", async (t) => {
    const game = await open(t, "SL_CK2");
    await game.tapThrough("Menu", "Rules");
    assert.ok(await game.visible("RulesPopup"));
    const lift = game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    assert.equal(await game.visible("RulesPopup"), false);
    lift();
    await game.untilHidden("ReconnectPopup", { within: 5, every: 0 });
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the small win's amount waits 0.5 s, zooms in over 0.3 s and stands", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "small win");
    await game.untilVisible("SimpleWin", { within: 30, every: 0 });
    const start = game.time;
    const seen = [];
    for (let step = 0; step < 40; step++) {
      seen.push([game.time - start, (await game.node("SimpleWin/AmountPlate")).scale.x]);
      await game.step(0.05);
    }
    const at = (time) => seen.find(([when]) => when >= time - 0.001)[1];
    assert.equal(at(0.45), 0, "before the wait is over");
    assert.ok(at(0.65) > 0 && at(0.65) < 1.2, `${at(0.65)} on its way`);
    near(at(0.9), 1, 0.05);
    near(at(1.9), 1, 0.01);
    await game.rest();
  });
});

describe("fresh details: the card's flip", () => {
  test("the card flips four times in 1.92 s, three faces on its way and the multiplier last, each half folding in 0.12 s", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "win of five bets");
    await game.until(() => played(game, "cards").length > 0, { within: 30, every: 0 });
    const start = played(game, "cards")[0];
    const seen = [];
    let last = 0;
    for (let frame = 0; frame < 150; frame++) {
      const { y } = (await game.node("ForthSlot/Top")).scale;
      seen.push([game.time - start, y]);
      if (y < 0.999 || (await game.node("ForthSlot/Bottom")).scale.y < 0.999) last = game.time - start;
      await game.frames(1);
    }
    // The upper half lies flat at the middle of each flip's first fold.
    const folds = seen.filter(([, y], i) => y < 0.3 && y <= (seen[i - 1]?.[1] ?? 1) && y < (seen[i + 1]?.[1] ?? 1));
    nearEach(
      folds.map(([time]) => time),
      [0.12, 0.6, 1.08, 1.56],
      0.04,
    );
    near(last, 1.92, 0.04);
    assert.equal((await game.node("ForthSlot/Top/Face")).sprite, "flip/2");
    await game.rest();
  });
});

describe("fresh details: a square size report and the layout's warning", () => {
  test("a square size counts as upright, and each layout applied is warned of with its size and its match", async (t) => {
    const game = await open(t, "SL_CK2");
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.5);
    assert.equal(await turn(), -90, "a square is upright");
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.5);
    const told = game.log.filter(
      ({ level, text }) => level === "warning" && text.includes("1080") && text.includes("2340"),
    );
    assert.equal(told.length, 1, JSON.stringify(told));
    assert.match(told[0].text, /0\.42/);
    await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
    await game.step(0.5);
    assert.equal(await turn(), 0);
  });
});

describe("fresh details: the offers' odd prizes and the bonus's first sound", () => {
  test("a prize beyond the faces is warned of and the others still show; a card without a reward is empty and unlit", async (t) => {
    const game = await open(t, "SL_CK2");
    /** The rewards of an answer, wherever the answer carries them. */
    const rewardsOf = (value) => {
      if (!value || typeof value !== "object") return undefined;
      if (Array.isArray(value.rewards) && value.rewards.length) return value.rewards;
      for (const each of Object.values(value)) if (rewardsOf(each)) return rewardsOf(each);
    };
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        const rewards = rewardsOf(answer);
        rewards.find((reward) => reward.position === 1).multiplierIndex = 42;
        rewards.splice(
          rewards.findIndex((reward) => reward.position === 3),
          1,
        );
      },
    });
    await spin(game, "bonus with major and mega");
    await game.untilTappable("TakeOut", { within: 30 });
    assert.ok(
      logged(game, "BonusDollar: index 42 out of range for ResultSprite (count "),
      "the odd prize is warned of",
    );
    assert.equal((await game.node("BonusTile3/Prize")).sprite, "prize/7");
    assert.equal(await game.visible("BonusTile3/Highlight"), false);
    for (const tile of [0, 2]) assert.ok(await game.visible(`BonusTile${tile}/Highlight`), `tile ${tile} is lit`);
    assert.equal(played(game, "bonusStart").length, 1);
    await game.tap("TryAgain");
    await game.untilTappable("TakeOut", { within: 30 });
    assert.equal(played(game, "bonusStart").length, 1, "a later offer starts no bonus again");
    await game.tap("TakeOut");
    await game.rest();
  });

  test("the information pages stand 4 s each and cross-fade in 1 s, over and over", async (t) => {
    const game = await open(t, "SL_CK2");
    const second = async () => parseInt((await game.node("InfoLeft2")).color.slice(-2), 16) / 255;
    // The moments the second page starts to go, is gone, starts to come and stands whole, from its first going.
    const marks = [];
    let last = await second();
    while (marks.length < 7 && game.time < 60) {
      await game.frames(1);
      const now = await second();
      const kind = now > last ? "rising" : now < last ? "falling" : now >= 1 ? "whole" : now <= 0 ? "gone" : "";
      if (kind && kind !== marks.at(-1)?.kind) marks.push({ kind, at: game.time });
      last = now;
    }
    const from = marks.findIndex(({ kind }) => kind === "falling");
    const run = marks.slice(from, from + 5);
    assert.deepEqual(
      run.map(({ kind }) => kind),
      ["falling", "gone", "rising", "whole", "falling"],
    );
    nearEach(
      run.slice(1).map(({ at }, index) => at - run[index].at),
      [1, 4, 1, 4],
      0.1,
    );
  });
});

describe("what a player meets of the popups' amounts, the offers' doubled rewards and the turbo's stops", () => {
  const scaleOf = async (game, selector) => (await game.node(selector)).scale.x;

  test("a small win of an eighth shows 0.12 in its popup, its half rounded to the even cent", async (t) => {
    const game = await open(t, "SL_CK2");
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 0.125), times: 1 });
    await spin(game, "small win");
    await game.untilVisible("SimpleWin", { within: 20 });
    await game.step(1);
    assert.equal(await digitsOf(game, "SimpleWin/Amount"), "0.12");
    await game.rest();
  });

  test("the jackpot's amount stands unseen 2 s, grows over 2 s and stands; the next jackpot starts it again", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus with every jackpot");
    await game.untilTappable("TakeOut", { within: 30 });
    await game.tap("TakeOut");
    await game.untilVisible("JackpotPopup");
    const opened = game.time;
    const at = async (seconds) => {
      await game.step(opened + seconds - game.time);
      return scaleOf(game, "JackpotPopup/AmountPlate");
    };
    near(await at(1.9), 0, 0.01);
    const growing = await at(3);
    assert.ok(growing > 0.2 && growing < 1.2, `${growing} a second into its growth`);
    near(await at(4.2), 1, 0.03);
    near(await at(7.9), 1, 0.01);
    near(await at(9.9), 0, 0.01);
    assert.equal(await game.text("JackpotPopup/Kind"), "MINOR JACKPOT");
    near(await at(12.2), 1, 0.03);
    await game.rest();
  });

  test("the bonus win's amount waits 0.5 s, grows over 0.3 s, stands 2 s and shrinks away in 0.2 s", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    await game.tap("TakeOut");
    await game.untilVisible("BonusWin", { within: 10 });
    const opened = game.time;
    const at = async (seconds) => {
      await game.step(opened + seconds - game.time);
      return scaleOf(game, "BonusWin/AmountPlate");
    };
    near(await at(0.45), 0, 0.01);
    near(await at(0.85), 1, 0.05);
    near(await at(2.75), 1, 0.01);
    near(await at(3.05), 0, 0.01);
    assert.ok(await game.visible("BonusWin"), "the popup itself stays");
    await game.rest();
  });

  test("of two rewards for one card the first counts", async (t) => {
    const game = await open(t, "SL_CK2");
    game.server.fault("SPIN", {
      edit: ({ payload }) =>
        payload.bonusData.rewards.push({ type: "multiplier", multiplierIndex: 2, position: 0, isLocked: false }),
      times: 1,
    });
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    await game.step(0.5);
    assert.equal((await game.node("BonusTile0/Prize")).sprite, "prize/0");
    await game.tap("TakeOut");
    await game.rest();
  });

  test("the base game comes back 2 s after the bonus hands the machine back", async (t) => {
    const game = await open(t, "SL_CK2");
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    await game.tap("TakeOut");
    await game.untilVisible("BonusWin", { within: 10 });
    await game.tap("Skip");
    await game.until(async () => (await game.text("Heading")) === "COPPER KITE II", { within: 10, every: 0 });
    near(await game.timeUntil(() => game.tappable("Spin")), 2, 0.1);
  });

  test("in turbo the first reel clicks 0.4 s after the answer, the others 0.3 s apart", async (t) => {
    const game = await open(t, "SL_CK2");
    await game.tap("TurboOff");
    await spin(game, "loss");
    await untilResult(game);
    const answered = game.time - 1 / 60;
    await game.until(() => played(game, "dot").length >= 3, { every: 0, within: 5 });
    nearEach(
      played(game, "dot").map((time) => time - answered),
      [0.4, 0.7, 1.0],
      0.05,
    );
    await game.rest();
  });
  test("after the bonus the frame goes back down to the reels' place over 1.5 s, easing out, without a sound", async (t) => {
    const game = await open(t, "SL_CK2");
    const rest = (await game.node("Machine")).position;
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    const raised = (await game.node("Machine")).position;
    const bonusSounds = played(game, "bonus").length;
    await game.tap("TakeOut");
    await game.untilVisible("BonusWin", { within: 10 });
    await game.tap("Skip");
    await game.until(async () => (await game.text("Heading")) === "COPPER KITE II", { within: 10, every: 0 });
    const from = game.time;
    const travelled = async (seconds) => {
      await game.step(from + seconds - game.time);
      const { y } = (await game.node("Machine")).position;
      return (y - raised.y) / (rest.y - raised.y);
    };
    const quarter = await travelled(0.375);
    assert.ok(quarter > 0.6 && quarter < 0.8, `${quarter} of the way a quarter into the move`);
    near(await travelled(1.45), 1, 0.01);
    near(await travelled(1.55), 1, 0.001);
    assert.equal(played(game, "bonus").length, bonusSounds);
    await game.rest();
  });
});

test("in turbo the lit turbo button's bolt plays its frames, and stands still again once turbo is off", async (t) => {
  const game = await open(t, "SL_CK2");
  await checkTurboButtonPlays(game, { assert });
});

test("the intro lights the borders from its third second to its fourth and a half, and flips the card to 1 on its way", async (t) => {
  const game = await launch(t, "SL_CK2", { ready: false });
  await game.until(() => played(game, "start").length > 0, { every: 0 });
  const start = played(game, "start")[0];
  const looks = [];
  while (game.time - start < 5.2) {
    looks.push({
      at: game.time - start,
      lit: await game.visible("Border0"),
      folding: (await game.node("ForthSlot/Top")).scale.y < 0.99,
    });
    await game.step(0.1);
  }
  const lit = looks.filter(({ lit }) => lit).map(({ at }) => at);
  const folds = looks.filter(({ folding }) => folding).map(({ at }) => at);
  near(lit[0], 3, 0.12);
  near(lit.at(-1), 4.5, 0.12);
  assert.ok(folds[0] >= 2.95 && folds.at(-1) <= 4.95, JSON.stringify(folds));
  assert.equal((await game.node("ForthSlot/Top/Face")).sprite, "flip/1");
});

test("each jackpot plays its own animation: the major's, the minor's and the mega's second", async (t) => {
  const game = await open(t, "SL_CK2");
  for (const [outcome, animations] of [
    ["bonus with every jackpot", ["major_jackpot_anim", "minor_jackpot_anim"]],
    ["bonus with major and mega", ["major_jackpot_anim", "mega_jackpot_anim2"]],
  ]) {
    await spin(game, outcome);
    await game.untilTappable("TakeOut", { within: 30 });
    await game.tap("TakeOut");
    const seen = [];
    await game.until(
      async () => {
        if (await game.visible("JackpotPopup")) {
          const { animation } = await game.node("JackpotPopup/Rig");
          if (seen.at(-1) !== animation) seen.push(animation);
        }
        return game.tappable("Spin");
      },
      { within: 60, every: 0.25 },
    );
    assert.deepEqual(seen, animations, outcome);
  }
});

test("a win zooms the frame from the yellow light to 1.2 over 2 s, easing in and out, and the win sounds as the card's 3 s end", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "small win");
  await game.until(() => played(game, "yellow").length > 0, { within: 20, every: 0 });
  const yellow = played(game, "yellow")[0];
  const scaleAt = async (seconds) => {
    await game.step(yellow + seconds - game.time);
    return (await game.node("Machine")).scale.x;
  };
  // In and out along a sine: a tenth of the way at a fifth of the time, half at half, all of it at the end.
  near(await scaleAt(0.4), 1 + (0.2 * (1 - Math.cos(Math.PI * 0.2))) / 2, 0.01);
  near(await scaleAt(1), 1.1, 0.01);
  near(await scaleAt(2.05), 1.2, 0.002);
  await game.until(() => played(game, "win").length > 0, { within: 10, every: 0 });
  near(played(game, "win")[0] - yellow, 1 + 3, 0.1);
  await game.rest();
});

test("details: a bonus without a spin win opens 2 s after the last reel's stop, with its start sound", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => (payload.winAmount = 0) });
  await spin(game, "bonus of one offer");
  await game.until(() => played(game, "bonusStart").length > 0, { within: 30, every: 0 });
  near(played(game, "bonusStart")[0] - played(game, "dot").at(-1), 2, 0.02);
  await game.untilTappable("TakeOut", { within: 30 });
  await game.tap("TakeOut");
  await game.rest();
});

test("details: opened upright, the game lays itself out for its window as it starts, before the platform tells a size", async (t) => {
  const game = await launch(t, "SL_CK2", { size: PORTRAIT, ready: false });
  const first = game.log.find(({ text }) => text.startsWith("[OrientationChange] Applied "));
  assert.equal(first?.text, "[OrientationChange] Applied 720x1560, landscape false, match 0.4267");
  assert.ok(first.time < 0.2, `laid out at ${first.time} s`);
  assert.equal((await game.node("OC/Stage")).rotation, -90);
});

test("details: each size is fitted with the match of its worked value, a square upright with 0", async (t) => {
  const game = await open(t, "SL_CK2");
  const applied = [];
  for (const size of ["2340,1080", "1920,1080", "1080,1920", "1080,2340", "1000,1000"]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    applied.push(game.log.slice(from).find(({ text }) => text.startsWith("[OrientationChange] Applied "))?.text);
  }
  assert.deepEqual(applied, [
    "[OrientationChange] Applied 2340x1080, landscape true, match 1.0000",
    "[OrientationChange] Applied 1920x1080, landscape true, match 0.5000",
    "[OrientationChange] Applied 1080x1920, landscape false, match 0.5000",
    "[OrientationChange] Applied 1080x2340, landscape false, match 0.4267",
    "[OrientationChange] Applied 1000x1000, landscape false, match 0.0000",
  ]);
});

test("the music switch silences the music alone, across a focus change too", async (t) => {
  const game = await open(t, "SL_CK2");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bg").volume;
  await game.tapThrough("Menu", "SoundSettings", "SoundPanel/MUSICSwitch", "SoundPanel/Close", "ClickBlocker");
  assert.equal(await music(), 0);
  await game.focus(false);
  await game.frames(3);
  await game.focus(true);
  await game.frames(3);
  assert.equal(await music(), 0);
  const mark = game.sounds.length;
  await spin(game, "small win");
  await game.rest();
  const heard = game.sounds
    .slice(mark)
    .filter(({ loop, volume }) => !loop && volume > 0)
    .map(({ clip }) => clip);
  assert.ok(heard.length > 0, "the effects went silent too");
  assert.equal(await music(), 0);
});

test("details: a second lock in a row starts the lock's frames over from the first and is heard again", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.force("lock chain");
  game.server.force("lock chain");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => played(game, "locked").length === 1, { within: 20, every: 0 });
  await game.until(() => game.server.requests.length === 2, { within: 20 });
  await game.step(0.3);
  assert.ok((await game.node("Locked")).frame > 0, "the lock's frames run on");
  await game.until(() => played(game, "locked").length === 2, { within: 20, every: 0 });
  assert.equal((await game.node("Locked")).frame, 0);
  await game.rest({ within: 30 });
});

test("a spin whose first row is short of three symbols, or holds one that is no whole number, ends with the server's balance", async (t) => {
  const game = await open(t, "SL_CK2");
  for (const edit of [(row) => row.pop(), (row) => (row[1] = "x"), (row) => (row[2] = "1.5")]) {
    game.server.fault("SPIN", { times: 1, edit: (answer) => void edit(answer.matrix[0]) });
    await spin(game, "small win");
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
    assert.equal(await game.visible("SimpleWin"), false, "nothing is paid out of a board that cannot be shown");
    assert.ok(await game.tappable("Spin"));
  }
  await game.play("loss");
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("details: a simple popup closes only once the count that follows it has run and rested", async (t) => {
  const game = await open(t, "SL_CK2");
  await spin(game, "small win");
  await game.untilVisible("SimpleWin", { within: 10 });
  const shut = await game.timeUntil(async () => !(await game.visible("SimpleWin")), { within: 5, every: 0 });
  near(shut, 2 + 0.2 + 0.5, 0.05);
});

test("a locked respin fills the reel that stood still from its answer too", async (t) => {
  const game = await open(t, "SL_CK2");
  game.server.force("lock chain");
  game.server.force("loss");
  let answers = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (++answers === 2) answer.matrix[0][2] = "0";
    },
  });
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 2, { within: 20 });
  const before = (await game.node("Reel2/Symbol")).sprite;
  await game.rest();
  assert.equal(answers, 2);
  assert.notEqual(before, "symbol/12");
  assert.equal((await game.node("Reel2/Symbol")).sprite, "symbol/12");
  assert.ok((await game.visible("Reel2/Above")) && (await game.visible("Reel2/Below")));
});
