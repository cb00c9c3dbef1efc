import {
  linkLogScenario,
  logged,
  near,
  open,
  played,
  spin,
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
import { assert, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { unreadPickAnswer } from "../../../kit/popups/scenarios.mjs";
import { stallPlaces } from "./art.mjs";

/** The number that a label of sprite digits shows. */
const digitsOf = async (game, selector) =>
  (await game.node(selector)).markup.replace(/<sprite index=(\d+)>/g, (_, glyph) => (glyph === "10" ? "." : glyph));
const decisions = (game) => game.server.requests.filter(({ type }) => type === "BONUS_DECISION");
const shown = async (game, names) => Promise.all(names.map((name) => game.visible(name)));

test("offers: every card shows its prize for the bet, an offer lights at once, and a tap decides once", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tap("BetPlus");
  const cards = [0, 1, 2, 3, 4].map((card) => digitsOf(game, `BonusTile${card}/Value`));
  assert.deepEqual(await Promise.all(cards), ["2", "4", "6", "10", "16"]);
  const jackpots = [0, 1, 2].map((mark) => digitsOf(game, `Jackpot${mark}/Value`));
  assert.deepEqual(await Promise.all(jackpots), ["200", "20", "50"]);

  await spin(game, "bonus of one offer");
  await game.until(async () => (await game.text("Heading")) === "1 OF 5 OFFER", { every: 0 });
  // The buttons take a tap at once, and the offer is marked as the board comes in.
  assert.ok((await game.node("TakeOut")).interactable);
  await game.step(1.6);
  const tiles = [0, 1, 2, 3, 4].map((card) => `BonusTile${card}/Highlight`);
  assert.deepEqual(await shown(game, tiles), [false, false, true, false, false]);
  assert.deepEqual(await shown(game, ["Jackpot0/Mark", "Jackpot1/Mark", "Jackpot2/Mark"]), [false, true, false]);
  await game.screenshot(t.shot("offer.png"));
  assert.equal(played(game, "bonusStart").length + played(game, "yellowbonus").length, 0);
  // An answer on its way leaves both buttons deaf: the next offer is not yet shown.
  game.server.fault("BONUS_DECISION", { delay: 400, times: 1 });
  await game.tap("TakeOut");
  await game.tap("TakeOut");
  await game.tap("TryAgain");
  await game.step(0.6);
  assert.deepEqual(
    decisions(game).map(({ payload }) => payload),
    [{ betIndex: 0, decision: "ACCEPT" }],
  );
  // Six plus the mini's twenty, from five bets: the popup of the bonus win, with its amount written at once.
  await game.untilVisible("BonusWin");
  assert.equal(await digitsOf(game, "BonusWin/AmountPlate/Amount"), "26");
  await game.rest();
  // The win label adds the spin's fifteen bets to the offer.
  assert.equal(await game.text("Win/Value"), "56");
  assert.equal(await game.text("Heading"), "CRIMSON MARKET");
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a later init of the link keeps the stake chosen where it can, the bar shows what the spin sends, and the next bet step walks its bets", async (t) => {
  const game = await open(t, "SL_CK");
  // The stake chosen, from the stand-in's 1, 2, 5, 10 and 25; the later init's bets; the stake the bar then shows.
  for (const [steps, bets, kept] of [
    [1, [0.5, 2, 5], 2],
    [2, [1, 2, 4, 10], 4],
    [0, [0.5, 2], 0.5],
  ]) {
    const session = await open(t, "SL_CK");
    for (let step = 0; step < steps; step++) await session.tap("BetPlus");
    session.server.push("game:init", { id: "initData", gameData: { bets }, player: { balance: 7 } });
    await session.frames(3);
    assert.equal(await session.text("TotalBet/Value"), String(kept), `${bets}`);
    assert.equal(await session.text("Balance/Value"), "100.00");
    await spin(session, "loss");
    await session.until(() => session.server.requests.length > 0);
    assert.equal(bets[session.server.requests[0].payload.betIndex], kept, "the place of the stake shown");
    await session.rest();
  }

  const multipliers = [1, 2, 3, 5, 8, 12, 15, 20, 10, 25, 100];
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [3, 6] },
    features: { bonusSettings: { multipliers } },
    player: { balance: 7 },
  });
  await game.frames(3);
  assert.deepEqual([await game.text("TotalBet/Value"), await game.text("Balance/Value")], ["3", "100.00"]);
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "6");
  const cards = [0, 1, 2, 3, 4].map((card) => digitsOf(game, `BonusTile${card}/Value`));
  assert.deepEqual(await Promise.all(cards), ["6", "12", "18", "30", "48"]);
  const jackpots = [0, 1, 2].map((mark) => digitsOf(game, `Jackpot${mark}/Value`));
  assert.deepEqual(await Promise.all(jackpots), ["600", "60", "150"]);
});

test("a later init without the bonus settings keeps their multipliers: the board's prizes follow the bet it leaves, into the next bonus", async (t) => {
  const game = await open(t, "SL_CK");
  const board = async () => [
    ...(await Promise.all([0, 1, 2, 3, 4].map((card) => digitsOf(game, `BonusTile${card}/Value`)))),
    ...(await Promise.all([0, 1, 2].map((mark) => digitsOf(game, `Jackpot${mark}/Value`)))),
  ];
  await game.tap("BetPlus");
  assert.deepEqual(await board(), ["2", "4", "6", "10", "16", "200", "20", "50"]);
  game.server.push("game:init", { id: "initData", gameData: { bets: [3, 6] }, player: { balance: 7 } });
  await game.frames(3);
  assert.equal(await game.text("TotalBet/Value"), "3");
  assert.deepEqual(await board(), ["3", "6", "9", "15", "24", "300", "30", "75"]);
  await game.tap("BetPlus");
  assert.deepEqual(await board(), ["6", "12", "18", "30", "48", "600", "60", "150"]);
  // The next bonus opens on the prizes of the stake that it was won at.
  await spin(game, "bonus of one offer");
  await game.untilTappable("TakeOut", { within: 30 });
  assert.deepEqual(await board(), ["6", "12", "18", "30", "48", "600", "60", "150"]);
});

test("the win after a bonus is the sum of the two wins as a plain number, without float noise", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.1), times: 1 });
  game.server.fault("BONUS_DECISION", { edit: (answer) => (answer.payload.winAmount = 0.2), times: 1 });
  await spin(game, "bonus of one offer");
  await game.untilTappable("TakeOut", { within: 30 });
  await game.tap("TakeOut");
  await game.until(async () => (await game.text("Heading")) === "CRIMSON MARKET", { within: 30 });
  assert.equal(await game.text("Win/Value"), "0.3");
});

test("five offers: try again walks them, the fifth is taken by itself, and every jackpot mark can light", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "bonus of five offers");
  for (let offer = 1; offer < 5; offer++) {
    await game.until(async () => (await game.text("Heading")) === `${offer} OF 5 OFFER`);
    await game.untilTappable("TryAgain");
    await game.tap("TryAgain");
    await game.until(() => decisions(game).length === offer);
  }
  await game.until(async () => (await game.text("Heading")) === "5 OF 5 OFFER", { every: 0 });
  const last = game.time;
  await game.until(() => decisions(game).length === 5, { every: 0 });
  near(game.time - last, 2, 0.1);
  assert.deepEqual(
    decisions(game).map(({ payload }) => payload.decision),
    ["REJECT", "REJECT", "REJECT", "REJECT", "ACCEPT"],
  );
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);

  await spin(game, "bonus with every jackpot");
  await game.untilTappable("TakeOut");
  await game.step(1.6);
  assert.deepEqual(await shown(game, ["Jackpot0/Mark", "Jackpot1/Mark", "Jackpot2/Mark"]), [true, true, true]);
  assert.ok(await game.visible("BonusTile4/Highlight"));
  await game.tap("TakeOut");
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("wins: the popup a second before the count, its amount written, and the reels stopped where they should", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "small win");
  await game.untilVisible("SimpleWin", { every: 0 });
  const opened = game.time;
  assert.equal(await digitsOf(game, "SimpleWin/AmountPlate/Amount"), "4.99");
  assert.deepEqual(await shown(game, ["Border0", "Border1", "Border2"]), [true, true, true]);
  assert.equal((await game.node("Reel0/Symbol")).frame, -1);
  assert.equal(await game.text("Win/Value"), "0.00");
  await game.until(async () => (await game.text("Win/Value")) !== "0.00", { every: 0 });
  near(game.time - opened, 1, 0.1);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "4.99");
  for (let reel = 0; reel < 3; reel++) near((await game.node(`Reel${reel}/Strip`)).position.y, -1308, 0.5);

  // The first five symbols have their animations; a teapot keeps its picture.
  const frameOf = async () => (await game.node("Reel0/Symbol")).frame;
  await spin(game, "lantern win");
  await game.until(async () => (await frameOf()) > 0, { within: 6 });
  await game.tap("Skip");
  await game.rest();
  await spin(game, "win of five bets");
  await game.untilVisible("BigWin");
  await game.until(async () => (await frameOf()) > 0);
  await game.tap("Skip");
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a win a cent short of five bets has the simple popup and counts without the big win's", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "small win");
  const seen = { simple: false, big: false };
  const look = async () => {
    seen.simple ||= await game.visible("SimpleWin");
    seen.big ||= await game.visible("BigWin");
  };
  await game.until(async () => (await look(), (await game.text("Win/Value")) === "4.99"), { within: 10, every: 0 });
  for (let frame = 0; frame < 30; frame++, await game.frames(1)) await look();
  assert.deepEqual(seen, { simple: true, big: false });
  await game.rest();
});

test("the jade lock respins by itself without a stake, and goes at the next spin's start", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.force("lock chain");
  game.server.force("loss");
  await game.tap("Spin");
  await game.until(() => played(game, "locked").length > 0, { every: 0 });
  // The respin starts at once, and its start hides the lock.
  const balance = await game.shownBalance();
  await game.until(() => game.server.requests.length === 2, { every: 0 });
  assert.equal(await game.visible("Locked"), false);
  assert.equal(await game.tappable("Spin"), false);
  await game.rest();
  assert.equal(await game.shownBalance(), balance);
  assert.equal(game.server.requests.length, 2);
});

test("a balance sync below the bet only shows, and focus keeps each sound's own state", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.syncBalance(0.5);
  await game.frames(3);
  assert.equal(await game.text("Balance/Value"), "0.50");
  assert.equal(await game.visible("LowBalancePopup"), false);
  game.server.syncBalance(100);
  await game.frames(3);

  await game.tapThrough("Menu", "SoundSettings", "SoundPanel/EFFECTSSwitch", "SoundPanel/Close", "ClickBlocker");
  const effects = (from) => game.sounds.slice(from).filter(({ loop, volume }) => !loop && volume > 0);
  await game.focus(false);
  await game.focus(true);
  let mark = game.sounds.length;
  await spin(game, "small win");
  await game.rest();
  assert.deepEqual(effects(mark), []);
  await game.tapThrough("Menu", "SoundSettings", "SoundPanel/EFFECTSSwitch", "SoundPanel/Close", "ClickBlocker");
  mark = game.sounds.length;
  await spin(game, "small win");
  await game.rest();
  assert.ok(effects(mark).some(({ clip }) => clip === "win"));
});

test("the music switched on while the game is away from the window is heard at once, and kept on the return", async (t) => {
  const game = await open(t, "SL_CK");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bg").volume;
  const switchMusic = () =>
    game.tapThrough("Menu", "SoundSettings", "SoundPanel/MUSICSwitch", "SoundPanel/Close", "ClickBlocker");
  await switchMusic();
  assert.equal(await music(), 0);
  await game.focus(false);
  await game.frames(3);
  await switchMusic();
  assert.ok((await music()) > 0);
  await game.focus(true);
  await game.frames(3);
  assert.ok((await music()) > 0);
});

test("a balance pushed while a win's popup waits for its count stays once the round is over", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "small win");
  await game.untilVisible("SimpleWin", { every: 0 });
  game.server.syncBalance(500);
  await game.rest();
  await game.checkBalance();
});

linkLogScenario("SL_CK", rowSlotLinkLog);

test("the intro: five seconds, the frame to its place, two more, and the layout turns without a log", async (t) => {
  const game = await launch(t, "SL_CK", { ready: false });
  await game.until(() => game.isInGame(), { every: 0 });
  assert.ok(await game.visible("Intro"));
  assert.ok(played(game, "start").length > 0);
  await game.until(async () => !(await game.visible("Intro")), { within: 9 });
  near(game.time - played(game, "start")[0], 7, 0.2);

  const logs = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.5);
  near((await game.node("OC/Stage")).rotation, -90, 0.5);
  assert.equal(game.log.length, logs);
  assert.ok(!logged(game, "[OrientationChange]"));
});

test("the first information cross-fade runs its whole second from the interface's fourth second", async (t) => {
  const game = await launch(t, "SL_CK", { ready: false });
  await checkFirstInfoFade(game, { assert });
});

test("the information pages fade back at the ninth second and start their round again at the fourteenth", async (t) => {
  const game = await launch(t, "SL_CK", { ready: false });
  await game.until(() => played(game, "start").length > 0, { every: 0 });
  const start = played(game, "start")[0];
  const alphaOf = async (name) => parseInt((await game.node(name)).color.slice(-2), 16) / 255;
  // The second pages' alpha; the first pages' is what it leaves. A frame's slack either way.
  const secondAt = async (seconds) => {
    await game.step(start + seconds - game.time);
    const [first, second] = [await alphaOf("InfoLeft1"), await alphaOf("InfoLeft2")];
    assert.ok(Math.abs(first + second - 1) < 0.01, `${first} and ${second} at ${seconds} s`);
    return second;
  };
  for (const [seconds, second] of [
    [8.9, 1],
    [9.5, 0.5],
    [13.9, 0],
    [14.5, 0.5],
    [15.1, 1],
  ])
    near(await secondAt(seconds), second, 0.03);
});

test("a small bonus win counts without its popup, and the frame grows on the board and shrinks back", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.force({
    line: [6, 6, 6],
    offers: [
      {
        rewards: [
          { type: "regular", multiplierIndex: 0 },
          { type: "regular", multiplierIndex: 11 },
          { type: "wild", multiplierIndex: 1 },
        ],
      },
    ],
  });
  await game.tap("Spin");
  await game.untilTappable("TakeOut");
  await game.step(1.6);
  near((await game.node("Machine")).scale.x ?? (await game.node("Machine")).scale, 1.15, 0.01);
  const tiles = [0, 1, 2, 3, 4].map((card) => `BonusTile${card}/Highlight`);
  assert.deepEqual(await shown(game, tiles), [true, false, false, false, false]);
  assert.deepEqual(await shown(game, ["Jackpot0/Mark", "Jackpot1/Mark", "Jackpot2/Mark"]), [false, false, false]);
  await game.tap("TakeOut");
  assert.equal(played(game, "tryagain").length, 0);
  let popup = false;
  for (let look = 0; look < 40; look++) {
    popup ||= await game.visible("BonusWin");
    await game.step(0.1);
  }
  assert.equal(popup, false);
  await game.rest();
  assert.equal(await game.text("Win/Value"), "16");
  near((await game.node("Machine")).scale.x ?? (await game.node("Machine")).scale, 1, 0.01);
});

test("a jackpot with a win: the big win, then the simple popup with its amount, then the big win in its place", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "jackpot with a win");
  await game.untilVisible("BigWin");
  await game.tap("Skip");
  await game.untilVisible("SimpleWin", { every: 0 });
  assert.equal(await digitsOf(game, "SimpleWin/AmountPlate/Amount"), "25");
  // The jackpot's count opens the big win again, and the simple popup goes as it comes.
  await game.untilVisible("BigWin", { every: 0 });
  assert.equal(await game.visible("SimpleWin"), false);
  await game.rest();
  assert.equal(await game.shownBalance(), game.server.balance);
});

test("a jackpot in the bonus has no popup of its own", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "bonus with the major");
  await game.untilTappable("TakeOut");
  await game.tap("TakeOut");
  await game.untilVisible("BonusWin");
  assert.equal(await game.visible("JackpotPopup"), false);
  await game.rest();
});

test("the menu holds the sound, the rules, the bet window and the settings; the bet window leaves the spin's bet alone", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tap("Menu");
  await game.step(1);
  const heights = ["SoundSettings", "Rules", "BetSettings", "Settings"].map(
    async (name) => (await game.node(name)).position.y,
  );
  assert.deepEqual(await Promise.all(heights), [150, 50, -50, -150]);
  // The bet window opens over the closing menu; with no lists of its own, its buttons set nothing.
  await game.tap("BetSettings");
  assert.ok(await game.visible("BetWindow"));
  assert.ok(await game.visible("ClickBlocker"));
  await game.tapThrough("BetWindow/LEVELPlus", "BetWindow/COINPlus");
  assert.deepEqual([await game.text("BetWindow/LEVELValue"), await game.text("BetWindow/COINValue")], ["-", "-"]);
  await game.tap("ClickBlocker");
  assert.equal(await game.visible("BetWindow"), false);
  // The spin's bet is the bar's step alone.
  await game.tap("BetPlus");
  await spin(game, "loss");
  await untilResult(game);
  assert.equal(game.server.requests.at(-1).payload.betIndex, 1);
});

test("once the player has chosen to leave, staying closes nothing: the quit popup stays up to the lobby", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tapThrough("Exit", "QuitPopup/No");
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tapThrough("Exit", "QuitPopup/Yes");
  const clicks = played(game, "button").length;
  await game.tap("QuitPopup/No");
  await game.frames(2);
  assert.ok(await game.visible("QuitPopup"));
  assert.equal(played(game, "button").length, clicks + 1);
  await game.untilLeft();
});

test("once the player has chosen to leave, a link lost on the way out opens no disconnection popup", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tapThrough("Exit", "QuitPopup/Yes");
  game.server.drop();
  // Without the choice, the popup opens in the frame after the drop.
  let seen = false;
  await game.until(
    async () => {
      seen ||= await game.visible("DisconnectPopup");
      return !(await game.visible("Spin"));
    },
    { within: 10, every: 0 },
  );
  assert.equal(seen, false);
  await game.untilLeft();
});

test("the bowl and the dumpling show only in windows wide enough for them to stand clear of the scrolls", async (t) => {
  const game = await open(t, "SL_CK");
  await checkSceneryBesideScrolls(game, { assert, places: stallPlaces, aspect: 2.15 });
});

test("a win popup's rays end before the window's edges in every shape of window", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "small win");
  await game.untilVisible("SimpleWin", { every: 0 });
  await game.step(0.4);
  await checkRaysWithinWindow(game, "SimpleWin/Rays");
});

test("the grown offer board stands clear of the scrolls at its sides, in a wide and in a squarer window", async (t) => {
  const game = await open(t, "SL_CK");
  const [left, right] = [({ box }) => box.x, ({ box }) => box.x + box.width];
  for (const size of [LANDSCAPE, ODD_WINDOWS.tablet]) {
    await game.resize(...size);
    await game.step(1);
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut");
    await game.step(1.6);
    const plate = await game.node("BonusBoard/Plate");
    for (const name of ["InfoLeft1", "InfoLeft2"])
      assert.ok(right(await game.node(name)) <= left(plate), `${name} reaches under the board in ${size}`);
    for (const name of ["InfoRight1", "InfoRight2"])
      assert.ok(left(await game.node(name)) >= right(plate), `${name} reaches under the board in ${size}`);
    await game.tap("TakeOut");
    await game.rest();
  }
});

test("at rest the bonus board above the reels stays out of sight in every window down to a square", async (t) => {
  const game = await launch(t, "SL_CK");
  await checkBonusBoardOutOfSight(game, {
    assert,
    windows: [LANDSCAPE, ODD_WINDOWS.tablet, ODD_WINDOWS.square, [1000, 1000]],
  });
});

test("details: the max bet shows the last bet, and the next spin stakes it and sends its index", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tap("MaxBet");
  assert.equal(await game.text("TotalBet/Value"), "25");
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 1, { within: 5 });
  assert.equal(game.server.requests[0].payload.betIndex, 4);
  await game.rest();
  assert.equal(game.server.balance, 75);
  await game.checkBalance();
});

test("the bonus board slides in and out over the heading: the heading is never printed over its plates", async (t) =>
  checkHeadingUnderBonusBoard(await open(t, "SL_CK"), { assert, offer: "bonus of one offer" }));

describe("the link's watch, the stake's count and the win popups, at their edges", () => {
  test("pings: the reconnection popup at the third silent interval, a pong closes it, and the fifth loses the link", async (t) => {
    const game = await open(t, "SL_CK");
    // Pings leave every 2 s: the popup comes three intervals after the first that goes unanswered.
    game.server.fault("game:ping", { silence: true });
    const silent = game.time;
    await game.untilVisible("ReconnectPopup", { every: 0 });
    assert.ok(game.time - silent > 5.9 && game.time - silent < 8.1, `${game.time - silent}`);
    await game.step(1);
    game.server.clearFaults();
    await game.untilHidden("ReconnectPopup", { within: 5 });
    assert.equal(await game.visible("DisconnectPopup"), false);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { every: 0, within: 8 });
    const reconnect = game.time;
    await game.untilVisible("DisconnectPopup", { every: 0, within: 8 });
    near(game.time - reconnect, 4, 0.1);
    await game.tap("DisconnectPopup/Ok");
    near(await game.timeUntil(() => game.send("launching")), 0.5);
    await game.untilLeft();
  });

  test("a minute away: 59 s in the background change nothing, 60 s close the link with the disconnection popup", async (t) => {
    const game = await open(t, "SL_CK");
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.focus(false);
    await game.step(60.5);
    assert.ok(await game.visible("DisconnectPopup"));
  });

  test("the stake counts off the balance in a second, in two decimals at every step", async (t) => {
    const game = await open(t, "SL_CK");
    await game.tap("BetPlus");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    const texts = [];
    for (let look = 0; look < 12; look++) {
      texts.push(await game.text("Balance/Value"));
      await game.step(0.1);
    }
    assert.ok(
      texts.every((text) => /^\d+\.\d\d$/.test(text)),
      `${texts}`,
    );
    assert.ok(
      texts.some((text) => text !== "100.00" && text !== "98.00"),
      `${texts}`,
    );
    assert.equal(texts.at(-1), "98.00");
    near(texts.indexOf("98.00") * 0.1, 1, 0.15);
    await game.rest();
  });

  test("the big win: the win label in two decimals, the popup closed by itself 6 s after it opened, or at once by the skip", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "win of five bets");
    await game.untilVisible("BigWin", { every: 0 });
    const opened = game.time;
    assert.equal(await game.text("Message"), "Pays 5");
    await game.untilHidden("BigWin", { every: 0, within: 8 });
    near(game.time - opened, 6, 0.35);
    assert.equal(await game.text("Win/Value"), "5.00");
    await game.rest();

    await spin(game, "win of five bets");
    await game.untilVisible("BigWin", { every: 0 });
    await game.step(0.5);
    await game.tap("Skip");
    await game.frames(1);
    assert.equal(await game.visible("BigWin"), false);
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });

  test("the quit popup puts the rules and the sound panel away, and its No takes the backdrop with it", async (t) => {
    const game = await open(t, "SL_CK");
    for (const panel of [
      ["Menu", "Rules"],
      ["Menu", "SoundSettings"],
    ]) {
      await game.tapThrough(...panel);
      const popup = panel[1] === "Rules" ? "RulesPopup" : "SoundPanel";
      await game.untilVisible(popup);
      await game.step(1);
      await game.back();
      await game.untilVisible("QuitPopup", { within: 2 });
      assert.equal(await game.visible(popup), false, `${popup} stays under the quit popup`);
      await game.step(1);
      await game.tap("QuitPopup/No");
      assert.equal(await game.visible("QuitPopup"), false);
      assert.equal(await game.visible("Backdrop"), false);
      // The menu that the panel came from is still out.
      await game.tap("ClickBlocker");
      assert.ok(await game.tappable("Spin"));
    }
  });

  test("a balance equal to the bet spins and a cent less is refused; a lock's respin in auto spin uses no count", async (t) => {
    const game = await launch(t, "SL_CK", { before: (server) => (server.balance = 1) });
    await game.play("loss");
    assert.equal(game.server.requests.length, 1);
    game.server.syncBalance(0.99);
    await game.frames(3);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.equal(game.server.requests.length, 1);
    await game.tap("LowBalancePopup/Ok");

    game.server.syncBalance(100);
    await game.frames(3);
    await game.tapThrough("Menu", "Settings");
    for (let step = 0; step < 2; step++) await game.tap("AutoSpinPopup/Plus");
    await game.tapThrough("AutoSpinPopup/Close");
    for (const outcome of ["lock chain", "loss", "loss"]) game.server.force(outcome);
    await game.tap("Auto");
    await game.until(async () => !(await game.visible("Spin/Count")) && (await game.tappable("Spin")), { within: 30 });
    // Two spins of the count, and the respin that the lock started between them.
    assert.equal(game.server.requests.length, 4);
    await game.checkBalance();
  });

  test("the take-out and try-again buttons click", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "bonus of three offers");
    await game.untilTappable("TryAgain", { within: 30 });
    let clicks = played(game, "button").length;
    await game.tap("TryAgain");
    assert.equal(played(game, "button").length, clicks + 1);
    await game.until(async () => (await game.text("Heading")) === "2 OF 5 OFFER", { within: 10 });
    await game.untilTappable("TakeOut");
    clicks = played(game, "button").length;
    await game.tap("TakeOut");
    assert.equal(played(game, "button").length, clicks + 1);
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });
});

test("the rules turn their pages both ways round, show the mark of the page shown alone, and keep the page when reopened", async (t) => {
  const game = await open(t, "SL_CK");
  const showing = async () =>
    Promise.all(
      [0, 1, 2].flatMap((page) => [game.visible(`RulesPopup/Page${page}`), game.visible(`RulesPopup/Dot${page}`)]),
    );
  await game.tapThrough("Menu", "Rules");
  await game.step(0.5);
  assert.deepEqual(await showing(), [true, true, false, false, false, false]);
  await game.tap("RulesPopup/Previous");
  assert.deepEqual(await showing(), [false, false, false, false, true, true]);
  await game.tapThrough("RulesPopup/Close", "ClickBlocker", "Menu", "Rules");
  await game.step(0.5);
  assert.deepEqual(await showing(), [false, false, false, false, true, true]);
  await game.tap("RulesPopup/Next");
  assert.deepEqual(await showing(), [true, true, false, false, false, false]);
});

test("the back key over a lost link brings the quit popup over the disconnection popup, and No gives it back", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 15, every: 0.1 });
  const shown = async () => [await game.visible("DisconnectPopup"), await game.visible("QuitPopup")];
  await game.back();
  await game.step(0.6);
  assert.deepEqual(await shown(), [true, true]);
  await game.tap("QuitPopup/No");
  await game.step(0.6);
  assert.deepEqual(await shown(), [true, false]);
});

test("a decision that the server books but whose answer cannot be read is told, and the server's balance shows once it is pushed", async (t) => {
  await unreadPickAnswer(await open(t, "SL_CK"), {
    enter: async (game) => {
      await spin(game, "bonus of one offer");
      await game.untilTappable("TakeOut", { within: 30 });
    },
    pick: (game) => game.tap("TakeOut"),
    request: "BONUS_DECISION",
    pushed: true,
  });
});

describe("the borders of a win with a blank, auto spin's count and the popups' zoom", () => {
  const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");

  test("a win with a blank in the middle borders the two reels that show a symbol", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "blank in the middle", { multiple: 2 });
    await game.untilVisible("SimpleWin", { within: 20, every: 0 });
    assert.deepEqual(await shown(game, ["Border0", "Border1", "Border2"]), [true, false, true]);
    await game.rest();
  });

  test("auto spin of three counts 2, 1 and 0 as its spins start, with no stop button, as turbo shows none", async (t) => {
    const game = await open(t, "SL_CK");
    for (let round = 0; round < 5; round++) game.server.force("loss");
    await game.tapThrough("Menu", "Settings");
    for (let step = 0; step < 3; step++) await game.tap("AutoSpinPopup/Plus");
    await game.tapThrough("AutoSpinPopup/Close", "Auto");
    const counts = [];
    for (let round = 1; round <= 3; round++) {
      await game.until(() => spins(game).length === round, { within: 20, every: 0 });
      counts.push([await game.text("AutoBadge/Count"), await game.visible("Stop")]);
    }
    assert.deepEqual(counts, [
      ["2", false],
      ["1", false],
      ["0", false],
    ]);
    await game.rest();
    assert.deepEqual(
      [spins(game).length, await game.visible("Auto"), await game.visible("AutoStop")],
      [3, true, false],
    );

    await game.tap("TurboOff");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.4);
    assert.equal(await game.visible("Stop"), false);
    await game.rest();
  });

  test("a popup's amount zooms in after its own wait: half a second for the simple win, two and a half for the big", async (t) => {
    const game = await open(t, "SL_CK");
    for (const [outcome, popup, wait] of [
      ["small win", "SimpleWin", 0.5],
      ["win of five bets", "BigWin", 2.5],
    ]) {
      await spin(game, outcome);
      await game.untilVisible(popup, { within: 20, every: 0 });
      near(
        await game.timeUntil(async () => (await game.node(`${popup}/AmountPlate`)).scale.x > 0, { every: 0 }),
        wait,
        0.05,
      );
      await game.tapThrough("Skip");
      await game.rest();
    }
  });
});

test("during a spin the menu, its rules and turbo stay at hand, while the spin, auto spin, the bets and the settings do not", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await spin(game, "loss");
  await game.step(0.5);
  const usable = async (names) => Promise.all(names.map(async (name) => (await game.node(name)).interactable));
  assert.deepEqual(await usable(["Menu", "TurboOff", "Spin", "Auto", "BetPlus", "MaxBet"]), [
    true,
    true,
    false,
    false,
    false,
    false,
  ]);
  await game.tap("Menu");
  await game.step(0.6);
  assert.deepEqual(await usable(["Rules", "Settings"]), [true, false]);
  await game.tap("ClickBlocker");
  await game.rest();
});

describe("a second look: offers in any letter case, and the sounds of the skip and the stop", () => {
  test("an offer's reward types are read in any letter case: a card and the major and minor jackpots light", async (t) => {
    const game = await open(t, "SL_CK");
    game.server.force({
      line: [6, 6, 6],
      offers: [
        {
          rewards: [
            { type: "REGULAR", multiplierIndex: 3 },
            { type: "Minor", multiplierIndex: 9 },
            { type: "MAJOR", multiplierIndex: 10 },
          ],
        },
      ],
    });
    await game.tap("Spin");
    await game.untilTappable("TakeOut");
    await game.step(1.6);
    const tiles = [0, 1, 2, 3, 4].map((card) => `BonusTile${card}/Highlight`);
    assert.deepEqual(await shown(game, tiles), [false, false, false, true, false]);
    assert.deepEqual(await shown(game, ["Jackpot0/Mark", "Jackpot1/Mark", "Jackpot2/Mark"]), [true, false, true]);
    await game.tap("TakeOut");
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });

  test("a win of exactly five bets goes straight to its count; the simple popup rounds halves to even, and a jackpot's popup too", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "win of five bets");
    let simple = false;
    while (!(await game.visible("BigWin"))) {
      simple ||= await game.visible("SimpleWin");
      await game.frames(1);
    }
    assert.equal(simple, false);
    await game.tap("Skip");
    await game.rest();

    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.125), times: 1 });
    await spin(game, "small win");
    await game.untilVisible("SimpleWin", { every: 0 });
    assert.equal(await digitsOf(game, "SimpleWin/AmountPlate/Amount"), "0.12");
    await game.rest();

    game.server.fault("SPIN", { edit: (answer) => (answer.payload.winAmount = 0.0625), times: 1 });
    await spin(game, "jackpot with a win");
    await game.untilVisible("SimpleWin", { every: 0 });
    assert.equal(await digitsOf(game, "SimpleWin/AmountPlate/Amount"), "0.06");
    // The jackpot's popup takes the simple one's place as its count has ended.
    await game.until(async () => (await digitsOf(game, "SimpleWin/AmountPlate/Amount")) !== "0.06", {
      within: 10,
      every: 0,
    });
    assert.ok(await game.visible("SimpleWin"));
    // Four decimals of the win, written in the digits' own three, halves to even again.
    assert.equal(await digitsOf(game, "SimpleWin/AmountPlate/Amount"), "0.062");
    await game.rest();
  });

  test("the next spin's start clears the win label to 0.00 and empties the message line", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "small win");
    await game.rest();
    assert.deepEqual([await game.text("Win/Value"), await game.text("Message")], ["4.99", "Pays 4.99"]);
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual([await game.text("Win/Value"), await game.text("Message")], ["0.00", ""]);
    await game.rest();
  });

  test("a win popup's skip makes no sound, and the stop button goes before its click", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "win of five bets");
    await game.untilVisible("BigWin", { every: 0 });
    await game.step(0.5);
    let mark = game.sounds.length;
    await game.tap("Skip");
    await game.frames(2);
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      [],
    );
    await game.rest();

    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await game.tap("Spin");
    await game.untilTappable("Stop");
    mark = game.sounds.length;
    await game.tap("Stop");
    await game.frames(1);
    assert.equal(await game.visible("Stop"), false);
    assert.deepEqual(
      game.sounds.slice(mark).map(({ clip }) => clip),
      ["button"],
    );
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });
});

describe("fresh details: the symbols' frames and veils of a win, the reels' sheen, the decisions' punch and the rules under a reconnecting popup", () => {
  test("a win plays the frames of every reel that holds one of the five animated symbols, and lifts the veil of every reel with a symbol", async (t) => {
    const game = await open(t, "SL_CK");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix[0] = ["1", "0", "7"]) });
    await spin(game, "small win");
    await game.untilVisible("SimpleWin", { within: 30, every: 0 });
    await game.frames(2);
    const frames = await Promise.all([0, 1, 2].map(async (reel) => (await game.node(`Reel${reel}/Symbol`)).frame));
    assert.ok(frames[0] >= 0, `${frames}`);
    assert.deepEqual(frames.slice(1), [-1, -1]);
    assert.deepEqual(await Promise.all([0, 1, 2].map((reel) => game.visible(`Reel${reel}/Veil`))), [
      false,
      true,
      false,
    ]);
    await game.rest();
  });

  test("each reel's sheen shows a tenth after it starts and goes as it lands", async (t) => {
    const game = await open(t, "SL_CK");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    const sheens = () => Promise.all([0, 1, 2].map((reel) => game.visible(`Reel${reel}/Sheen`)));
    await game.step(0.05);
    assert.deepEqual(await sheens(), [false, false, false]);
    await game.step(0.1);
    assert.deepEqual(await sheens(), [true, false, false]);
    await game.step(0.2);
    assert.deepEqual(await sheens(), [true, true, true]);
    await game.rest();
    assert.deepEqual(await sheens(), [false, false, false]);
  });

  test("taking an offer punches the frame down to 0.85 of its size, and neither decision sounds the try-again clip", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "bonus of three offers");
    await game.untilTappable("TryAgain", { within: 30 });
    await game.tap("TryAgain");
    await game.until(async () => (await game.text("Heading")) === "2 OF 5 OFFER", { within: 10 });
    await game.untilTappable("TakeOut");
    near(await takeOutPunch(game), 0.85, 0.02);
    assert.equal(played(game, "tryagain").length, 0);
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });

  test("the reconnecting popup puts the rules away", async (t) => {
    const game = await open(t, "SL_CK");
    await game.tapThrough("Menu", "Rules");
    assert.ok(await game.visible("RulesPopup"));
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    assert.equal(await game.visible("RulesPopup"), false);
  });
});

describe("fresh details: the intro leaves the controls as they are", () => {
  test("through the intro the spin and bet buttons stay switched on, as nothing there turns them off", async (t) => {
    const game = await launch(t, "SL_CK", { ready: false });
    await game.until(() => game.isInGame(), { every: 0 });
    await game.until(() => game.visible("Intro"), { every: 0 });
    await game.step(1);
    assert.ok(await game.visible("Intro"));
    const on = await Promise.all(
      ["Spin", "BetPlus", "BetMinus"].map(async (name) => (await game.node(name)).interactable),
    );
    assert.deepEqual(on, [true, true, true]);
  });
});

describe("the frame's way to the offers and back, and the wait after a bonus", () => {
  const machine = async (game) => {
    const { position, scale } = await game.node("Machine");
    return { y: position.y, scale: scale.x ?? scale };
  };
  /** Steps frame by frame until the frame's `key` stands still, and gives the time it last moved. */
  const untilStill = async (game, key) => {
    let [last, moved] = [(await machine(game))[key], game.time];
    for (let frames = 0; game.time - moved < 0.2 && frames < 600; frames++) {
      await game.frames(1);
      const now = (await machine(game))[key];
      if (now !== last) [last, moved] = [now, game.time];
    }
    return moved;
  };

  test("the frame grows to 1.15 in a second and settles on the board in 1.5, and goes back the same way", async (t) => {
    const game = await open(t, "SL_CK");
    const home = await machine(game);
    await spin(game, "bonus of one offer");
    await game.until(async () => (await machine(game)).scale > home.scale + 0.001, { within: 30, every: 0 });
    const left = game.time - 1 / 60;
    near((await untilStill(game, "scale")) - left, 1, 0.05);
    near((await machine(game)).scale, 1.15, 0.001);
    near((await untilStill(game, "y")) - left, 1.5, 0.05);

    await game.untilTappable("TakeOut");
    const board = (await machine(game)).y;
    await game.tap("TakeOut");
    // Past the take-out's punch, the frame leaves the board.
    await game.until(async () => (await machine(game)).y !== board, { within: 20, every: 0 });
    const back = game.time - 1 / 60;
    near((await untilStill(game, "scale")) - back, 1, 0.05);
    near((await machine(game)).scale, 1, 0.001);
    near((await untilStill(game, "y")) - back, 1.5, 0.05);
    near((await machine(game)).y, home.y, 0.01);
    await game.rest();
  });

  test("the controls come back two seconds after the bonus's win is written", async (t) => {
    const game = await open(t, "SL_CK");
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    await game.tap("TakeOut");
    let [win, written] = [await game.text("Win/Value"), game.time];
    while (!(await game.tappable("Spin")) && game.time < written + 30) {
      await game.frames(1);
      const now = await game.text("Win/Value");
      if (now !== win) [win, written] = [now, game.time];
    }
    near(game.time - written, 2, 0.05);
    await game.rest();
  });

  test("a spin asks 0.3 s after the tap, its reels started 0.1 s apart, and a lock's respin turns the first two reels only", async (t) => {
    const game = await open(t, "SL_CK");
    const y = async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y;
    const rest = await Promise.all([0, 1, 2].map(y));
    game.server.force("lock chain");
    game.server.force("loss");
    await game.tap("Spin");
    const tapped = game.time;
    const started = [];
    while (started.length < 3 && game.time - tapped < 1) {
      for (let reel = started.length; reel < 3; reel++)
        if ((await y(reel)) !== rest[reel] && started.length === reel) started.push(game.time - tapped);
      await game.frames(1);
    }
    assert.equal(started.length, 3);
    for (let reel = 1; reel < 3; reel++) near(started[reel] - started[reel - 1], 0.1, 0.02);
    await game.until(() => game.server.requests.length === 1, { within: 1, every: 0 });
    near(game.time - tapped, 0.3, 0.05);

    await game.until(() => game.server.requests.length === 2, { within: 20, every: 0 });
    const moved = [false, false, false];
    const before = await Promise.all([0, 1, 2].map(y));
    for (let look = 0; look < 20; look++) {
      await game.frames(1);
      for (const reel of [0, 1, 2]) moved[reel] ||= (await y(reel)) !== before[reel];
    }
    assert.deepEqual(moved, [true, true, false]);
    await game.rest();
  });
});

describe("what an offer's marks make of odd rewards, and the few sounds the market knows", () => {
  test("a reward of another type, a card beyond the board and a second list of rewards light nothing", async (t) => {
    const game = await open(t, "SL_CK");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => {
        payload.bonusData.offers[0].rewards = [
          { type: "extraoffer", multiplierIndex: 1, multiplier: 0, value: 0 },
          { type: "regular", multiplierIndex: 9, multiplier: 0, value: 0 },
          { type: "regular", multiplierIndex: 3, multiplier: 0, value: 0 },
        ];
        payload.bonusData.offers.push({ rewards: [{ type: "regular", multiplierIndex: 0, multiplier: 0, value: 0 }] });
      },
    });
    await spin(game, "bonus of one offer");
    await game.until(async () => (await game.text("Heading")) === "1 OF 5 OFFER", { every: 0, within: 30 });
    await game.step(1.6);
    const tiles = [0, 1, 2, 3, 4].map((card) => `BonusTile${card}/Highlight`);
    assert.deepEqual(await shown(game, tiles), [false, false, false, true, false]);
    assert.deepEqual(await shown(game, ["Jackpot0/Mark", "Jackpot1/Mark", "Jackpot2/Mark"]), [false, false, false]);
    await game.tap("TakeOut");
    await game.rest();
  });

  test("a round with a lock, a win and a bonus plays only the eight effects the market knows", async (t) => {
    const game = await open(t, "SL_CK");
    const known = ["bigwin", "win", "dot", "respin", "spin", "bonus", "locked", "start"];
    await game.play("lock chain");
    await spin(game, "bonus of one offer");
    await game.untilTappable("TakeOut", { within: 30 });
    await game.tap("TakeOut");
    await game.rest();
    // The music and the two clicks have sources of their own.
    const others = new Set(["bg", "button", "spinbutton"]);
    const effects = [...new Set(game.sounds.map(({ clip }) => clip))].filter((clip) => !others.has(clip));
    assert.ok(effects.length >= 6, `${effects}`);
    assert.deepEqual(
      effects.filter((clip) => !known.includes(clip)),
      [],
    );
  });
});

test("the auto-spin settings close the menu, count from 0 with the slider's steps, and open at 0 again", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tap("Menu");
  await game.step(0.6);
  await game.tap("Settings");
  await game.step(0.6);
  const seen = async () => [
    await game.text("AutoSpinPopup/Value"),
    await game.visible("AutoBadge"),
    await game.visible("MenuColumn"),
  ];
  assert.deepEqual(await seen(), ["0", false, false]);
  await game.tap("AutoSpinPopup/Minus");
  assert.deepEqual(await seen(), ["0", false, false]);
  await game.tapThrough("AutoSpinPopup/Plus", "AutoSpinPopup/Plus");
  assert.deepEqual([...(await seen()), await game.text("AutoBadge/Count")], ["2", true, false, "2"]);
  await game.tap("AutoSpinPopup/Close");
  await game.tap("Menu");
  await game.step(0.6);
  await game.tap("Settings");
  await game.step(0.6);
  assert.deepEqual(await seen(), ["0", false, false]);
});

test("in turbo the lit turbo button's bolt plays its frames, and stands still again once turbo is off", async (t) => {
  const game = await open(t, "SL_CK");
  await checkTurboButtonPlays(game, { assert });
});

test("the big-win popup writes its whole amount as it opens, without a count", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "win of five bets");
  await game.untilVisible("BigWin", { within: 20, every: 0 });
  const amount = await digitsOf(game, "BigWin/AmountPlate/Amount");
  await game.step(3);
  assert.equal(await digitsOf(game, "BigWin/AmountPlate/Amount"), amount);
  await game.tap("Skip");
  await game.rest();
  assert.equal(await game.text("Win/Value"), Number(amount).toFixed(2));
});

test("a win leaves the frame at its size and sounds as the last reel lands, with no card to wait for", async (t) => {
  const game = await open(t, "SL_CK");
  const dots = played(game, "dot").length;
  await spin(game, "small win");
  let largest = 0;
  await game.until(
    async () => {
      largest = Math.max(largest, (await game.node("Machine")).scale.x);
      return played(game, "win").length > 0;
    },
    { within: 20, every: 0 },
  );
  near(played(game, "win")[0] - played(game, "dot").at(-1), 0, 0.05);
  assert.equal(played(game, "dot").length - dots, 3);
  await game.rest();
  near(largest, 1, 0.001);
});

describe("a third look at the link", () => {
  test("a socket error is warned of in the link's words and loses the link like a drop", async (t) => {
    const game = await open(t, "SL_CK");
    const from = game.log.length;
    game.server.socketError("Something else");
    await game.step(0.5);
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.ok(
      lines.some((text) => text.startsWith("[SocketIO] Connection error: ")),
      `${lines}`,
    );
    assert.ok(await game.visible("DisconnectPopup"));
    game.takeFaults();
  });

  test("an auto spin refused for the balance puts the rules away as its low-balance popup opens", async (t) => {
    const game = await launch(t, "SL_CK", { before: (server) => (server.balance = 1) });
    await game.tapThrough("Menu", "Settings");
    for (let step = 0; step < 3; step++) await game.tap("AutoSpinPopup/Plus");
    await game.tapThrough("AutoSpinPopup/Close");
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await game.tap("Auto");
    await game.step(0.3);
    await game.tap("Menu");
    await game.step(0.6);
    await game.tap("Rules");
    assert.ok(await game.visible("RulesPopup"));
    await game.untilVisible("LowBalancePopup", { within: 15 });
    assert.deepEqual([await game.visible("RulesPopup"), game.server.requests.length], [false, 1]);
    await game.tap("LowBalancePopup/Ok");
    // The menu that the rules were opened from is still out.
    await game.tap("ClickBlocker");
    await game.rest();
    await game.checkBalance();
  });
});

test("details: the effects play one at a time: the first reel's stop cuts the spin's loop", async (t) => {
  const game = await open(t, "SL_CK");
  game.server.force("loss");
  await game.tap("Spin");
  const heard = [];
  while (!(await game.tappable("Spin"))) {
    await game.frames(1);
    const effects = (await game.playing()).filter(({ clip }) => clip === "spin" || clip === "dot");
    assert.ok(effects.length <= 1, JSON.stringify(effects));
    const [effect] = effects;
    if (effect && heard.at(-1)?.[0] !== effect.clip) heard.push([effect.clip, effect.loop]);
  }
  assert.deepEqual(heard.slice(0, 2), [
    ["spin", true],
    ["dot", false],
  ]);
});

test("auto spin hands its buttons on: running, only its stop takes input; stopped, the start shows unusable until the round ends", async (t) => {
  const game = await open(t, "SL_CK");
  for (let round = 0; round < 6; round++) game.server.force("loss");
  await game.tapThrough("Menu", "Settings");
  for (let step = 0; step < 5; step++) await game.tap("AutoSpinPopup/Plus");
  await game.tap("AutoSpinPopup/Close");
  const look = async () => [
    await game.visible("Auto"),
    await game.tappable("Auto"),
    await game.visible("AutoStop"),
    await game.tappable("AutoStop"),
    await game.tappable("BetPlus"),
  ];
  game.server.fault("SPIN", { delay: 1500, times: 2 });
  await game.tap("Auto");
  await game.step(0.3);
  assert.deepEqual(await look(), [false, false, true, true, false], "running");
  await game.tap("AutoStop");
  await game.frames(2);
  assert.deepEqual(await look(), [true, false, true, false, false], "stopping");
  await game.rest();
  assert.deepEqual(await look(), [true, true, false, false, true], "stopped");
});

test("away from the window the music falls silent, through two reports of it, and one return brings it back", async (t) => {
  const game = await open(t, "SL_CK");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "bg")?.volume ?? 0;
  await game.step(0.5);
  const heard = [await music()];
  for (const report of [
    () => game.focus(false),
    () => game.member("UIManager", "OnFocusChanged", "0"),
    () => game.focus(true),
  ]) {
    await report();
    await game.frames(3);
    heard.push(await music());
  }
  assert.deepEqual(
    heard.map((volume) => volume > 0),
    [true, false, false, true],
  );
});

test("with the effects switched off, two losses of focus and a return leave the effects silent and the music playing", async (t) => {
  const game = await open(t, "SL_CK");
  await game.tapThrough("Menu", "SoundSettings", "SoundPanel/EFFECTSSwitch", "SoundPanel/Close", "ClickBlocker");
  await game.focus(false);
  await game.frames(2);
  await game.focus(false);
  await game.frames(2);
  await game.focus(true);
  await game.frames(2);
  assert.ok((await game.playing()).find(({ clip }) => clip === "bg").volume > 0, "the music plays");
  const mark = game.sounds.length;
  await spin(game, "small win");
  await game.rest();
  assert.deepEqual(
    game.sounds.slice(mark).filter(({ loop, volume }) => !loop && volume > 0),
    [],
    "the effects stay silent",
  );
});

test("details: an empty size, left to its wait, changes nothing and logs nothing", async (t) => {
  const game = await open(t, "SL_CK");
  const logs = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.5);
  assert.deepEqual(
    game.log.slice(logs).map(({ text }) => text),
    [],
  );
  assert.equal((await game.node("OC/Stage")).rotation, 0);
});

test("details: the music plays from the start, and the buttons click with the last clip, the spin button with the one before", async (t) => {
  const game = await launch(t, "SL_CK");
  await game.step(1);
  const music = (await game.playing()).find(({ clip }) => clip === "bg");
  assert.ok(music && music.volume > 0, "the music plays as the game starts");
  const from = game.sounds.length;
  await game.tap("Spin");
  await game.step(0.1);
  const clips = game.sounds.slice(from).map(({ clip }) => clip);
  assert.ok(clips.includes("spinbutton"), clips.join());
  await game.rest();
});

test("details: a decision that the server never answers leaves the offer waiting, without a time-out of its own", async (t) => {
  const game = await open(t, "SL_CK");
  await spin(game, "bonus of one offer");
  await game.until(async () => (await game.text("Heading")) === "1 OF 5 OFFER", { every: 0 });
  await game.untilTappable("TakeOut");
  game.server.fault("BONUS_DECISION", { silence: true, times: 1 });
  await game.tap("TakeOut");
  await game.step(90);
  assert.equal(decisions(game).length, 1);
  assert.equal(await game.text("Heading"), "1 OF 5 OFFER");
  assert.equal(await game.visible("BonusWin"), false);
  assert.equal(await game.isInGame(), true);
});

test("back after a minute away, the link is closed with its popup at hand, and what the server pushes then is not heard", async (t) => {
  const game = await open(t, "SL_CK");
  const balance = await game.text("Balance/Value");
  await game.focus(false);
  await game.suspend(60);
  await game.focus(true);
  await game.frames(3);
  assert.ok(await game.visible("DisconnectPopup"));
  game.server.push("balance:sync", { balance: 777 });
  await game.frames(5);
  assert.equal(await game.text("Balance/Value"), balance);
  assert.ok(await game.tappable("DisconnectPopup/Ok"));
});
