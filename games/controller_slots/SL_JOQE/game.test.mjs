import { describe } from "node:test";
import {
  autoSpinPopupScenario,
  linkLogScenario,
  logged,
  near,
  nearEach,
  open,
  outOfFocusAcrossSuspension,
  played,
  pushStopsTheStakeCount,
  spin,
  stripTurns,
} from "../../../kit/slot_controller/scenarios.mjs";
import { awayByHost, wayOutLines } from "../../../kit/line_slot/player.mjs";
import {
  ackOpeningLines,
  checkNoticesOnlyLogged,
  checkSizeReports,
  musicSwitchedOnAway,
  speakerButtons,
} from "../../../kit/ack_slot/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { LANDSCAPE, ODD_WINDOWS } from "../../../tests/support/Client.mjs";
import { labPlaces } from "./art.mjs";

const ways = (game) => game.text("Meter/Ways");
const windowWidth = async (game) => (await game.node("Reels/Window")).box.width;
/** The latest result, as the client logged it. */
const lastResult = (game) => {
  const { text } = game.log.findLast(({ text }) => text.includes('"ResultData"'));
  return JSON.parse(text.slice(text.indexOf("{")));
};
/** Steps until the client has heard the answer to the spin under way. */
async function untilResult(game) {
  const answers = () => game.log.filter(({ text }) => text.includes('"ResultData"')).length;
  const earlier = answers();
  await game.until(() => answers() > earlier, { every: 0 });
  await game.frames(1);
}
/** The host tells the game manager of its focus. */
const host = (game, value) => game.member("GameManager", "OnFocusChanged", value);

test("the music switched back on while the game is away is heard at once, and is off again on its return", async (t) => {
  assert.deepEqual(await musicSwitchedOnAway(await open(t, "SL_JOQE")), { away: true, back: false });
});

test("the link sends no AUTH, a spin sends the bet's index alone, and ExitUser goes to the lobby", async (t) => {
  const game = await open(t, "SL_JOQE");
  assert.equal(await game.text("Win/Value"), "0.000", "before the first spin the win reads nothing won");
  game.server.push("socketState", false);
  game.server.push("socketState", true);
  await game.frames(3);
  assert.equal(game.server.received("AUTH").length, 0);

  assert.equal(await game.text("TotalBet/Value"), "0.5", "the bet is written in its shortest form");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "1");
  await spin(game, "loss");
  assert.equal(game.server.requests.length, 1, "the request leaves as the reels begin to turn");
  assert.deepEqual(
    await Promise.all(["Spin", "BetPlus", "Info", "TurboOff"].map((button) => game.tappable(button))),
    [false, false, true, true],
    "the paytable and turbo stay at hand while the reels turn",
  );
  await untilResult(game);
  assert.ok(logged(game, '{"type":"SPIN","payload":{"betIndex":1}}'));
  await game.rest();
  await game.checkBalance();

  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilLeft();
});

test("a level-up grows the grid by a row, then plays a spin at no stake; the rift closing shrinks it", async (t) => {
  const game = await open(t, "SL_JOQE");
  assert.equal(await ways(game), "243\nways");
  const wide = await windowWidth(game);
  await spin(game, "level up");
  await untilResult(game);
  const requests = game.server.requests.length;
  await game.until(() => played(game, "sidebar").length > 0, { every: 0 });
  const grown = game.time;
  assert.equal(await ways(game), "1024\nways");
  await game.step(0.5);
  const midway = await windowWidth(game);
  assert.ok(midway < wide && midway > wide * 0.75, `${midway} is on its way from ${wide}`);
  await game.step(0.6);
  near((await windowWidth(game)) / wide, 0.75, 0.01);
  assert.ok(await game.visible("Reel0Row3"), "the fourth row from the bottom shows");
  // The row that came into sight shows what the result put there.
  const { matrix } = lastResult(game);
  assert.equal(matrix.length, 4);
  for (const reel of [0, 1, 2, 3, 4])
    assert.equal((await game.node(`Reel${reel}Row3/Icon`)).sprite, `symbol/${matrix[0][reel]}`);

  // The sound of the side bars lasts a second and a half; then the special spin goes without a stake.
  const heard = async () => (await game.playing()).some(({ clip }) => clip === "sidebar");
  await game.until(async () => !(await heard()), { every: 0 });
  near(game.time - grown, 1.5, 0.1);
  const balance = game.server.balance;
  await game.until(() => game.server.requests.length > requests, { every: 0, within: 10 });
  assert.equal(game.server.balance >= balance, true, "the special spin stakes nothing");
  const shown = await game.shownBalance();
  await game.step(0.4);
  assert.ok((await game.shownBalance()) >= shown, "no stake counts down");
  await game.rest();

  // The grid holds for three spins, or until the rift closes.
  game.server.force("rift closes");
  if (await game.tappable("Spin")) await game.tap("Spin");
  await game.rest();
  assert.equal(await ways(game), "243\nways");
  await game.step(1);
  near((await windowWidth(game)) / wide, 1, 0.01);
  await game.checkBalance();
});

test("each winning position animates its own cell, by the grid's level", async (t) => {
  const game = await open(t, "SL_JOQE");
  // Five orbs across the bottom row: positions [2, 0] to [2, 4].
  await spin(game, "win of 5 bets");
  await untilResult(game);
  await game.until(async () => (await game.node("Reel4Row6")).frame >= 0, { every: 0, within: 3 });
  assert.equal((await game.node("Reel4Row5")).frame, -1, "the row above is still");
  await game.rest();
  assert.equal((await game.node("Reel4Row6")).frame, -1, "it rests on the symbol again");
  await game.checkBalance();
});

test("at a total bet of 2, wins of 10 and 15 take the first title, 16 the second, 20 the third, each with the big sound", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  assert.equal(await game.text("TotalBet/Value"), "2");
  for (const [outcome, amount, title] of [
    ["win under 5 bets", "9.000", null],
    ["win of 5 bets", "10.000", 1],
    ["win of 7.5 bets", "15.000", 1],
    ["win of 8 bets", "16.000", 2],
    ["win of 10 bets", "20.000", 3],
  ]) {
    const big = played(game, "big").length;
    await spin(game, outcome);
    await game.untilVisible("WinPopup", { within: 10 });
    if (title) {
      assert.equal((await game.node("WinPopup/Special/Title")).sprite, `win-title-${title}`, outcome);
      assert.equal(await game.text("WinPopup/Special/Amount"), amount, outcome);
      assert.equal(played(game, "big").length, big + 1, `${outcome} is big`);
    } else {
      assert.equal(await game.visible("WinPopup/Special"), false, outcome);
      assert.equal(played(game, "big").length, big, `${outcome} is not big`);
    }
    near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 3, 0.2);
    await game.rest();
  }
  await game.checkBalance();
});

test("free spins hold the grid, light the purple bars, and shrink it when they end", async (t) => {
  const game = await open(t, "SL_JOQE");
  await spin(game, "level up");
  await game.rest();
  assert.equal(await ways(game), "1024\nways");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  assert.equal(await game.text("FreeSpinPopup/Count"), "8");
  await game.untilVisible("FreeSpinPanel", { within: 5 });
  assert.equal((await game.node("PurpleTop")).color, "#ffffffff", "the purple bars light up");
  const staked = game.server.balance;
  game.server.force("level up");
  await game.step(4);
  assert.equal(await ways(game), "1024\nways", "no level changes in free spins");
  // A retrigger tells only the spins that it adds, and the count goes on from the server's.
  game.server.force("free spins");
  await game.until(async () => (await game.text("FreeSpinPopup/Count")) === "5", { within: 30, every: 0 });
  const left = Number(await game.text("FreeSpinPanel/Count"));
  assert.ok(left >= 10, `${left} spins left after the retrigger`);
  await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 120, every: 0.5 });
  assert.ok(game.server.balance >= staked, "free spins stake nothing");
  assert.equal(await ways(game), "243\nways");
  assert.equal((await game.node("PurpleTop")).color, "#ffffff00", "the purple bars have faded");
  await game.rest();
  await game.checkBalance();
});

test("the frame's bars keep their own sizes: the top level's, and the smallest grid's once free spins end", async (t) => {
  const game = await open(t, "SL_JOQE");
  const bars = async () => {
    const [top, bottom, right, left] = await Promise.all(
      ["BarTop", "BarBottom", "SideBarRight", "SideBarLeft"].map((name) => game.node(`Reels/${name}`)),
    );
    return { tops: [top.size, bottom.size], sides: [right.position.x, left.position.x] };
  };
  while ((await ways(game)) !== "16807\nways") {
    await spin(game, "level up");
    await game.rest();
  }
  let shown = await bars();
  assert.deepEqual(shown.tops, [
    { x: 820, y: 40 },
    { x: 820, y: 40 },
  ]);
  nearEach(shown.sides, [210, -210], 0.01);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPanel", { within: 10 });
  await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 120, every: 0.5 });
  await game.rest();
  assert.equal(await ways(game), "243\nways");
  shown = await bars();
  assert.deepEqual(shown.tops, [
    { x: 890, y: 40 },
    { x: 890, y: 40 },
  ]);
  // Two reels' widths and 35 from the middle, on a grid whose reels are 250 wide.
  nearEach(shown.sides, [535, -535], 0.01);
});

test("a retrigger's popup is the pause before the next free spin, which follows it at once", async (t) => {
  const game = await open(t, "SL_JOQE");
  for (const outcome of ["free spins", "loss", "free spins", ...Array(11).fill("loss")]) game.server.force(outcome);
  await game.tap("Spin");
  await game.until(() => game.server.requests.length === 3, { every: 0, within: 30 });
  await game.untilVisible("FreeSpinPopup", { within: 20 });
  assert.equal(await game.text("FreeSpinPopup/Count"), "5");
  assert.equal(await game.visible("FreeSpinPopup/Glow"), false, "only the first award has the glow");
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup")), { every: 0 }), 2, 0.05);
  near(await game.timeUntil(() => game.server.requests.length === 4, { every: 0 }), 0, 0.05);
  assert.equal(await game.text("FreeSpinPanel/Count"), "10");
  await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 120, every: 0.5 });
  assert.equal(played(game, "fp").length, 1, "the free-spin music starts once");
  await game.rest();
  await game.checkBalance();
});

test("without the host's focus the game is silent, and a minute of game time closes the link; focus back before it stops the watch", async (t) => {
  const game = await open(t, "SL_JOQE");
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.deepEqual(await heard(), ["bg"]);
  await host(game, "0");
  assert.deepEqual(await heard(), []);
  await game.step(50);
  await host(game, "1");
  assert.deepEqual(await heard(), ["bg"]);
  await game.step(20);
  assert.equal(await game.visible("DisconnectPopup"), false, "focus came back in time");
  await host(game, "0");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1.5);
  assert.ok(await game.visible("DisconnectPopup"));
  await host(game, "1");
  assert.ok(await game.visible("DisconnectPopup"), "focus back afterwards changes nothing");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a suspension of the process does not count toward the minute out of focus", async (t) => {
  await outOfFocusAcrossSuspension(await open(t, "SL_JOQE"));
});

test("free spins won in auto spin are played inside it, and auto spin goes on with what was left", async (t) => {
  const game = await open(t, "SL_JOQE");
  game.server.force("free spins");
  // The spin that wins them is the first.
  const staked = game.server.requests.length + 1;
  await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
  await game.untilVisible("FreeSpinPanel", { within: 20 });
  assert.equal(await game.text("AutoStop/Left"), "0", "auto spin stands still through them");
  await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0.5 });
  assert.ok(game.server.requests.length - staked >= 8, "the free spins were played");
  await game.until(async () => (await game.text("AutoStop/Left")) === "13", { within: 20, every: 0.25 });
  await game.tap("AutoStop");
  await game.rest();
  await game.checkBalance();
});

test("the auto spin count steps by one and wraps at 1 and 1000, showing its cost; START plays that many", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.tap("Auto");
  await game.tap("AutoSpinPopup/Up");
  assert.equal(await game.text("AutoSpinPopup/Count"), "1");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "0.5", "in its shortest form, as the bet");
  assert.ok(await game.visible("AutoSpinPopup/CostCaption"), "the figure is told as the cost");
  assert.equal(await game.text("AutoSpinPopup/CostCaption"), "COST");
  await game.tap("AutoSpinPopup/Down");
  assert.equal(await game.text("AutoSpinPopup/Count"), "1000", "below 1 it wraps to the most");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "500");
  await game.tap("AutoSpinPopup/Up");
  assert.equal(await game.text("AutoSpinPopup/Count"), "1", "above the most it wraps to 1");
  await game.tap("AutoSpinPopup/Up");
  assert.equal(await game.text("AutoSpinPopup/Cost"), "1");
  game.server.force("loss");
  game.server.force("loss");
  await game.tap("AutoSpinPopup/Start");
  await game.until(() => game.server.requests.length === 2, { within: 20, every: 0.25 });
  await game.rest();
  await game.step(5);
  assert.equal(game.server.requests.length, 2, "auto spin stops after the count");
  await game.checkBalance();
});

test("the settings switch the music and the other sounds off and on, and the bar has no speaker of its own", async (t) => {
  const game = await open(t, "SL_JOQE");
  assert.deepEqual(await speakerButtons(game), []);
  await game.tap("Settings");
  assert.deepEqual([await game.text("SettingsPopup/Music"), await game.text("SettingsPopup/Sound")], ["ON", "ON"]);
  await game.tap("SettingsPopup/Sound");
  await game.tap("SettingsPopup/Music");
  assert.deepEqual([await game.text("SettingsPopup/Music"), await game.text("SettingsPopup/Sound")], ["OFF", "OFF"]);
  await game.tap("SettingsPopup/Close");
  await spin(game, "loss");
  await game.step(0.5);
  const heard = (await game.playing()).filter(({ volume }) => volume > 0);
  assert.deepEqual(heard, [], "nothing is heard with both off");
  await game.rest();
  await game.tap("Settings");
  await game.tap("SettingsPopup/Sound");
  await game.tap("SettingsPopup/Music");
  assert.deepEqual([await game.text("SettingsPopup/Music"), await game.text("SettingsPopup/Sound")], ["ON", "ON"]);
  await game.tap("SettingsPopup/Close");
  await spin(game, "loss");
  await game.step(0.5);
  assert.ok(
    (await game.playing()).some(({ volume }) => volume > 0),
    "the spin is heard again",
  );
  await game.rest();
});

test("the sound switch leaves the side bars heard, and a big win's sound is pitched up", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.tap("Settings");
  await game.tap("SettingsPopup/Sound");
  await game.tap("SettingsPopup/Close");
  await spin(game, "level up");
  await game.until(() => played(game, "sidebar").length > 0, { every: 0, within: 10 });
  const sidebar = (await game.playing()).find(({ clip }) => clip === "sidebar");
  assert.ok(sidebar?.volume > 0, `the side bars are heard with the sounds off: ${JSON.stringify(sidebar)}`);
  await game.rest();
  await game.tap("Settings");
  await game.tap("SettingsPopup/Sound");
  await game.tap("SettingsPopup/Close");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  await spin(game, "win of 10 bets");
  await game.until(async () => (await game.playing()).some(({ clip }) => clip === "big"), { every: 0, within: 10 });
  const big = (await game.playing()).find(({ clip }) => clip === "big");
  near(big.pitch, 1.2, 0.001);
  await game.rest();
  await game.checkBalance();
});

test("a spin, its wins, a level-up and free spins are heard in the slot's own clips alone, with no loop while the reels turn", async (t) => {
  const game = await open(t, "SL_JOQE");
  for (const outcome of ["ways win", "win of 10 bets", "level up", "free spins"]) await game.play(outcome);
  const own = ["bg", "fp", "button", "reelstop", "sidebar", "electric", "big"];
  const heard = [...new Set(game.sounds.map(({ clip }) => clip))];
  assert.deepEqual(
    heard.filter((clip) => !own.includes(clip)),
    [],
  );
  assert.ok(
    ["reelstop", "sidebar", "big", "fp"].every((clip) => heard.includes(clip)),
    heard.join(", "),
  );
});

test("the stop button lands the grid at once with one stop sound; unpressed, the five reels land 0.2 s apart", async (t) => {
  const game = await open(t, "SL_JOQE");
  for (const pressed of [false, true]) {
    const before = played(game, "reelstop").length;
    await spin(game, "loss");
    if (pressed) {
      await game.step(0.1);
      await game.tap("Stop");
      assert.equal(await game.tappable("Stop"), false, "a stop is asked once");
    }
    await game.rest();
    const landings = played(game, "reelstop").slice(before);
    if (pressed) assert.equal(landings.length, 1, `${landings}`);
    else {
      assert.equal(landings.length, 5);
      for (let reel = 1; reel < 5; reel++) near(landings[reel] - landings[reel - 1], 0.2, 0.05);
    }
    assert.equal(await game.tappable("Spin"), true);
  }
  await game.checkBalance();
});

test("a level-up that leaves less than the bet opens the low-balance popup in place of the spin at no stake", async (t) => {
  // The first bet is 0.5: the spin that opens the rift stakes all there is.
  const game = await open(t, "SL_JOQE", { before: (server) => (server.balance = 0.5) });
  await spin(game, "level up that wins nothing");
  await untilResult(game);
  await game.until(() => played(game, "sidebar").length > 0, { every: 0 });
  assert.equal(await ways(game), "1024\nways");
  await game.untilVisible("LowBalancePopup", { within: 10 });
  await game.step(3);
  assert.equal(game.server.requests.length, 1, "the spin at no stake is not asked for");
  await game.tap("LowBalancePopup/Ok");
  await game.rest();
  assert.equal(await game.balanceText(), "0.000");
  await game.checkBalance();
});

test("the paytable's arrows go round its three pages, from the first to the last and back", async (t) => {
  const game = await open(t, "SL_JOQE");
  const shown = () => Promise.all([0, 1, 2].map((page) => game.visible(`Paytable/Page${page}`)));
  await game.tap("Info");
  assert.deepEqual(await shown(), [true, false, false]);
  await game.tap("Paytable/Left");
  assert.deepEqual(await shown(), [false, false, true], "left of the first page is the last");
  await game.tap("Paytable/Right");
  assert.deepEqual(await shown(), [true, false, false], "right of the last page is the first");
  await game.tap("Paytable/Right");
  assert.deepEqual(await shown(), [false, true, false]);
  await game.tap("Paytable/Close");
});

test("an init after the first fills the paytable again, fractions of the bet too, and leaves the bet, the balance shown and the entry", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.tap("BetPlus");
  const entered = game.entered.length;
  // Pays are multiples of the total bet, and may be fractions of it.
  const symbols = [{ multiplier: [7, 3, 1.5], description: "" }];
  game.server.push(
    "game:init",
    JSON.stringify({
      id: "initData",
      gameData: { bets: [0.5, 1, 2] },
      uiData: { paylines: { symbols } },
      player: { balance: 77 },
    }),
  );
  await game.step(0.5);
  assert.equal(await game.text("TotalBet/Value"), "1");
  assert.equal(await game.text("Balance/Value"), "100.000");
  assert.equal(game.entered.length, entered, "the game is entered once");
  await game.tap("Info");
  assert.equal(await game.text("Paytable/Symbol0/Value"), "5x - 7X \n4x - 3X \n3x - 1.5X \n");
  assert.equal(await game.text("Paytable/Symbol1/Value"), "");
  await game.tap("Paytable/Close");
});

test("the paytable's figures are what a way pays, in total bets: five atoms read 5X and win five bets", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  await game.tap("Info");
  const atoms = await game.text("Paytable/Symbol9/Value");
  assert.equal(atoms, "5x - 5X \n4x - 2X \n3x - 0.5X \n");
  assert.equal(await game.text("Paytable/Symbol0/Value"), "5x - 0.5X \n4x - 0.2X \n3x - 0.1X \n");
  await game.tap("Paytable/Close");
  // Five atoms across the bottom row, one way.
  await game.play("win of 5 bets");
  const [, five] = atoms.match(/^5x - ([\d.]+)X/);
  assert.equal(await game.text("Win/Value"), (Number(five) * 2).toFixed(3));
  await game.checkBalance();
});

test("the last win stays on the readout while the next spin turns, until that spin's own lands", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.play("win under 5 bets");
  assert.equal(await game.text("Win/Value"), "2.250");
  await spin(game, "loss");
  await untilResult(game);
  assert.equal(await game.text("Win/Value"), "2.250");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.000");
});

test("a balance that the server pushes shows with a win of nothing", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.play("win under 5 bets");
  assert.equal(await game.text("Win/Value"), "2.250");
  game.server.syncBalance(1234.5);
  await game.frames(3);
  assert.equal(await game.text("Balance/Value"), "1234.500");
  assert.equal(await game.text("Win/Value"), "0.000");
});

linkLogScenario("SL_JOQE", {
  title: "every state told, each message as it is read, and each step of the way out",
  notices: ["my state is True", "my state is False"],
  told: [...ackOpeningLines, "{init}", "[SOCKET] Background timeout — closing connection", ...wayOutLines],
  untold: ["Received some_event", "Balance Sync"],
  away: (game) => awayByHost(game, "GameManager"),
});

test("the clock, the planet and the hourglass stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, "SL_JOQE");
  await checkEdgeScenery(game);
});

test("the clock, the alembic and the hourglass stand whole and clear of the panels, the bar and the reels in every window that shows them", async (t) => {
  const game = await open(t, "SL_JOQE");
  const windows = [[1280, 720], [1440, 720], LANDSCAPE, [1920, 1080], ODD_WINDOWS["wide phone"]];
  for (const [index, piece] of ["clock", "alembic", "hourglass"].entries()) {
    const { size, spots } = labPlaces[index];
    await checkLandscapeSpotClear(game, { size, ...spots[0] }, windows, { piece });
  }
});

test("a win's or free spins' popup that opens behind a lost link closes on its own time, and the way out is at hand", async (t) => {
  const game = await open(t, "SL_JOQE");
  for (const [outcome, popup] of [
    ["ways win", "WinPopup"],
    ["free spins", "FreeSpinPopup"],
  ]) {
    const spins = game.server.requests.length;
    await spin(game, outcome);
    await game.until(() => game.server.requests.length > spins);
    await game.frames(2);
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
    await game.untilVisible(popup, { within: 10 });
    await game.untilHidden(popup, { within: 5 });
    assert.equal(await game.tappable("DisconnectPopup/Ok"), true, `${outcome}: the way out is in reach`);
    await game.checkBalance();
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
    await game.enter();
  }
});

test("details: a tap on the win popup closes it at once and silently, and the spin ends with it", async (t) => {
  const game = await open(t, "SL_JOQE");
  await spin(game, "win of 5 bets");
  await game.untilVisible("WinPopup", { within: 10 });
  const shownAt = game.time;
  const clicks = played(game, "button").length;
  await game.step(0.5);
  await game.tap("WinPopup/Skip");
  assert.equal(await game.visible("WinPopup"), false, "closed at once");
  assert.equal(played(game, "button").length, clicks, "the close plays no button sound");
  await game.until(() => game.tappable("Spin"), { within: 2 });
  assert.ok(game.time - shownAt < 1.5, `the spin ended ${game.time - shownAt} s after the popup opened`);
  await game.tap("BetPlus");
  assert.equal(played(game, "button").length, clicks + 1, "where a button does sound");
  await game.checkBalance();
});

autoSpinPopupScenario("SL_JOQE", { presets: [15, 20, 25, 30, 40, 100], count: 0, openers: ["AutoOptions"] });

describe("the bet's ends, the level lamps, a low balance and the pauses between spins", () => {
  test("the bet steps round from its last value to its first, and back", async (t) => {
    const game = await open(t, "SL_JOQE");
    const bet = () => game.text("TotalBet/Value");
    assert.equal(await bet(), "0.5");
    await game.tap("BetMinus");
    assert.equal(await bet(), "20");
    await game.tap("BetPlus");
    assert.equal(await bet(), "0.5");
    await game.play("loss");
    assert.equal(game.server.requests.at(-1).payload.betIndex, 0);
  });

  test("a level-up lights its lamp over a second, and the grid back at its smallest puts every lamp out", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "level up");
    await game.until(() => played(game, "sidebar").length > 0, { every: 0, within: 10 });
    assert.ok(await game.visible("Meter/Level1"));
    assert.equal(await game.visible("Meter/Level2"), false);
    const alpha = async () => parseInt((await game.node("Meter/Level1")).color.slice(7, 9), 16) / 255;
    await game.step(0.5);
    assert.ok((await alpha()) > 0.2 && (await alpha()) < 0.8, `${await alpha()} is on its way`);
    await game.step(0.55);
    near(await alpha(), 1, 0.01);
    await game.rest();
    game.server.force("rift closes");
    if (await game.tappable("Spin")) await game.tap("Spin");
    await game.rest();
    assert.deepEqual(await Promise.all([1, 2, 3, 4].map((level) => game.visible(`Meter/Level${level}`))), [
      false,
      false,
      false,
      false,
    ]);
  });

  test("a balance that falls below the bet opens the low-balance popup, whether the init or a sync tells it", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.syncBalance(0.49);
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.text("Balance/Value"), "0.490");
    const low = await launch(t, "SL_JOQE", { ready: false, before: (server) => (server.balance = 0.4) });
    await low.untilVisible("LowBalancePopup", { within: 30 });
    assert.equal(await low.text("Balance/Value"), "0.400");
  });

  test("auto spins follow each other half a second apart, and free spins a second apart", async (t) => {
    const game = await open(t, "SL_JOQE");
    /** The time between the answers to the third and the fourth spin from now. */
    const gap = async () => {
      const third = game.server.requests.length + 3;
      await game.until(() => game.server.requests.length === third, { within: 60, every: 0 });
      return game.timeUntil(() => game.server.requests.length === third + 1, { within: 60, every: 0 });
    };
    for (let spin = 0; spin < 5; spin++) game.server.force("loss");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    const auto = await gap();
    await game.tap("AutoStop");
    await game.rest();
    game.server.force("free spins");
    for (let spin = 0; spin < 6; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    const free = await gap();
    near(free - auto, 0.5, 0.05);
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0.5 });
    await game.rest();
    await game.checkBalance();
  });
});

describe("the spin at no stake's banner and the free spins' win", () => {
  test("the banner of the spin at no stake grows to twice its size in half a second, shrinks away in another, and goes", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "level up");
    await game.untilVisible("SpecialSpin", { within: 10, every: 0 });
    const shown = game.time;
    let largest = 0;
    let at = 0;
    while (await game.visible("SpecialSpin")) {
      const { x } = (await game.node("SpecialSpin")).scale;
      if (x > largest) [largest, at] = [x, game.time - shown];
      await game.frames(1);
    }
    near(largest, 2, 0.05);
    near(at, 0.5, 0.05);
    near(game.time - shown, 1, 0.05);
    await game.rest();
  });

  test("the free spins' panel shows each spin's win in three decimals, nothing as 0.000", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    assert.equal(await game.text("FreeSpinPanel/Win"), "0.000");
    game.server.force("win under 5 bets");
    await game.until(() => lastResult(game).payload.winAmount === 2.25, { within: 30, every: 0 });
    await game.until(async () => (await game.text("FreeSpinPanel/Win")) === "2.250", { within: 10, every: 0 });
    game.server.force("loss");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 30, every: 0 });
    await game.until(async () => (await game.text("FreeSpinPanel/Win")) === "0.000", { within: 10, every: 0 });
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0.5 });
    await game.rest();
  });
});

describe("the reels' times and the watch", () => {
  test("the watch runs from the spin's start, before its answer comes", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok((await game.node("Watch")).frame >= 0);
    await game.rest();
    assert.equal((await game.node("Watch")).frame, -1, "and rests with the spin");
  });

  test("the first reel lands 0.45 s after the last has started and its tenth passed, 0.15 s in turbo", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (const [turbo, wait] of [
      [false, 0.45],
      [true, 0.15],
    ]) {
      if (turbo) await game.tap("TurboOff");
      const before = played(game, "reelstop").length;
      await spin(game, "loss");
      const at = game.time;
      await game.until(() => played(game, "reelstop").length > before, { within: 5, every: 0 });
      near(played(game, "reelstop")[before] - at, 5 * 0.1 + wait, 0.05);
      await game.rest();
    }
  });

  test("in turbo a strip turns every 0.15 s at the first level, every 0.5 s without", async (t) => {
    const game = await open(t, "SL_JOQE");
    const turns = () => stripTurns(game, "Reels/Window/Reel0", { settle: 0.7, jump: 100 });
    near(await turns(), 1 / 0.5, 0.7);
    await game.tap("TurboOff");
    near(await turns(), 1 / 0.15, 0.8);
  });

  test("a win position past the grid's rows is skipped with its warning", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { times: 1, edit: (answer) => answer.payload.wins[0].positions.push([5, 1]) });
    await spin(game, "win of 5 bets");
    await game.rest();
    assert.ok(
      logged(game, "Invalid row index 9 (calculated from level=0, pos[1]=5) for position 1,5. Skipping animation."),
    );
    await game.checkBalance();
  });
});

describe("details: the lost link, a pushed balance, the small win's popup, a bad reel and the size reports", () => {
  test("a dropped link is told and shows the disconnection popup; silent pings bring the reconnecting popup first", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    assert.ok(game.log.some(({ level, text }) => level === "warning" && text === "⚠️ Disconnected from server."));
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();

    await game.enter();
    game.server.fault("game:ping", { silence: true });
    const silent = game.time;
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    const unsteady = game.time - silent;
    // The first unanswered ping leaves up to 2 s after the silence begins, and each check after it counts a miss.
    assert.ok(unsteady > 6 && unsteady <= 8.05, `the reconnecting popup after ${unsteady} s`);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 20, every: 0 }), 4, 0.05);
    assert.equal(await game.visible("ReconnectPopup"), false, "the loss takes the reconnecting popup away");
  });

  test("the back key still opens and closes the quit popup once the player has chosen to leave", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.frames(2);
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false, "closed");
    // The key rests for 0.35 s between two presses, and the game goes 0.5 s after the tap.
    await game.step(0.36 - 2 / 60);
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"), "and opened again");
    await game.untilLeft();
  });

  test("a push that reads as no player is let go", async (t) => {
    const game = await open(t, "SL_JOQE");
    const balance = await game.text("Balance/Value");
    game.server.push("balance:sync", "not a player");
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), balance);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
  });

  test("a small win's amount comes in from four times its size and clear over a second, alone on its popup", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tap("BetPlus");
    await game.tap("BetPlus");
    await spin(game, "win under 5 bets");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    // The plain amount, not the one on the special title.
    const amount = async () =>
      (await game.nodes("WinPopup/Amount")).find(({ path }) => path.endsWith("WinPopup/Amount"));
    const alpha = async () => parseInt((await amount()).color.slice(7, 9), 16) / 255;
    assert.equal((await amount()).text, "9.000");
    assert.equal((await amount()).scale.x, 4);
    assert.equal(await alpha(), 0, "it starts clear");
    await game.step(0.5);
    const { x } = (await amount()).scale;
    assert.ok(x > 1.2 && x < 3.5, `halfway at ${x}`);
    await game.step(0.55);
    near((await amount()).scale.x, 1, 0.01);
    near(await alpha(), 1, 0.01);
    await game.rest();

    await spin(game, "win of 5 bets");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    assert.equal((await amount())?.visible ?? false, false, "a big win's amount stands on its title alone");
    await game.rest();
  });

  test("a win position past the reels is skipped with its warning, and the others still play", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { times: 1, edit: (answer) => answer.payload.wins[0].positions.push([1, 5]) });
    await spin(game, "win of 5 bets");
    await game.rest();
    assert.ok(logged(game, "Invalid column index 5 for position 5,1. Skipping animation."));
    await game.checkBalance();
  });

  test("a size report is applied 0.2 s after it comes, only the last of two, a square one upright, a bad one not at all", async (t) => {
    await checkSizeReports(await open(t, "SL_JOQE"), { wait: 0.2, turn: 0.2 });
  });
});

describe("details: popups at the start of an auto spin, and free spins below the bet", () => {
  test("auto spin shows no stop button; its next spin closes the quit popup but leaves the paytable open", async (t) => {
    const game = await open(t, "SL_JOQE");
    // A win's popup would take the paytable's place.
    for (let spin = 0; spin < 15; spin++) game.server.force("loss");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    let stopShown = false;
    for (let step = 0; step < 30; step++) {
      stopShown ||= await game.visible("Stop");
      await game.step(0.05);
    }
    assert.equal(stopShown, false);
    const nextSpin = async () => {
      const asked = game.server.requests.length;
      await game.until(() => game.server.requests.length > asked, { within: 20 });
      await game.frames(2);
    };
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    await nextSpin();
    assert.equal(await game.visible("QuitPopup"), false, "the quit popup");
    await game.tap("Info");
    await nextSpin();
    assert.ok(await game.visible("Paytable"), "the paytable");
  });

  test("free spins play on when a pushed balance falls below the bet", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    game.server.syncBalance(0.5);
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked + 1, { within: 30 });
    assert.ok(await game.visible("FreeSpinPanel"));
  });
});

describe("details: the popups that make way, the grid through free spins, and auto spin around them", () => {
  test("an auto spin's next spin closes the reconnecting popup, as it does every popup but the paytable and the settings", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (let i = 0; i < 20; i++) game.server.force("loss");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    await game.step(1);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 5, every: 0 });
    await game.frames(2);
    assert.equal(await game.visible("ReconnectPopup"), false);
  });

  test("a quit popup opened over the free-spin popup takes its place, and goes at that popup's two seconds", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 20, every: 0 });
    const opened = game.time;
    await game.step(0.5);
    await game.back();
    await game.frames(1);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("FreeSpinPopup")], [true, false]);
    await game.untilHidden("QuitPopup", { within: 5, every: 0 });
    near(game.time - opened, 2, 0.05);
    await game.rest();
  });

  test("the free-spin popup takes the place of a quit popup opened while the reels turn", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "free spins");
    await game.step(0.3);
    await game.tap("Exit");
    assert.ok(await game.visible("QuitPopup"));
    await game.untilVisible("FreeSpinPopup", { within: 20, every: 0 });
    assert.equal(await game.visible("QuitPopup"), false);
    await game.untilVisible("FreeSpinPanel", { within: 5 });
  });

  test("free spins won in auto spin read 0 spins left on it through them, and it goes on as their panel goes", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.force("free spins");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    await game.step(1);
    assert.equal(await game.text("FreeSpinPanel/Count"), "7", "the first free spin is under way");
    assert.equal(await game.text("AutoStop/Left"), "0");
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0 });
    const asked = game.server.requests.length;
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), 0, 0.05);
    await game.frames(1);
    assert.equal(await game.text("AutoStop/Left"), "13");
    await game.tap("AutoStop");
    await game.rest();
    await game.checkBalance();
  });

  test("a level-up or a level of 0 that free spins bring changes nothing of the grid, and plays no spin more", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "level up");
    await game.rest();
    const asked = game.server.requests.length + 1;
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    for (const edit of [{ isLevelUp: true, level: 2 }, { level: 0 }]) {
      game.server.fault("SPIN", { times: 1, edit: (answer) => Object.assign(answer.features.freeSpin, edit) });
      const before = game.server.requests.length;
      await game.until(() => game.server.requests.length > before, { within: 10, every: 0 });
      await game.step(3);
      assert.equal(await ways(game), "1024\nways", JSON.stringify(edit));
    }
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 120, every: 0.5 });
    await game.rest();
    assert.equal(game.server.requests.length - asked, 8, "the eight free spins alone");
    assert.equal(await ways(game), "243\nways");
  });

  test("a level-up's win: the side bars for 1.5 s, the winning cells' sound for 1.5 s, then the popup over the new balance", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "level up", { grid: [[9, 9, 9, 9, 9]] });
    await untilResult(game);
    await game.until(() => played(game, "sidebar").length > 0, { every: 0, within: 5 });
    const grows = game.time;
    await game.until(() => played(game, "electric").length > 0, { every: 0, within: 5 });
    near(game.time - grows, 1.5, 0.05);
    await game.untilVisible("WinPopup", { within: 5, every: 0 });
    near(game.time - grows, 3, 0.05);
    assert.equal(await game.balanceText(), game.server.balance.toFixed(3));
    assert.equal(
      (await game.playing()).some(({ clip }) => clip === "electric"),
      false,
    );
    await game.rest();
  });

  test("free spins end with the side bars heard as the grid shrinks, and the music of the base game a second later", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (const outcome of ["free spins", ...Array(8).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    const sides = played(game, "sidebar").length;
    await game.until(() => played(game, "sidebar").length > sides, { within: 120, every: 0 });
    const shrinks = game.time;
    near(await game.timeUntil(async () => !(await game.visible("FreeSpinPanel")), { every: 0 }), 1, 0.05);
    near(played(game, "bg").at(-1) - shrinks, 1, 0.05);
    assert.equal(
      (await game.playing()).some(({ clip }) => clip === "sidebar"),
      false,
    );
  });

  test("the paytable's wild and bonus cards tell the server's words for them", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tap("Info");
    await game.tap("Paytable/Right");
    assert.match(await game.text("Paytable/Wild/Value"), /^The vortex is wild/);
    assert.match(await game.text("Paytable/Bonus/Value"), /^Three or more hourglasses/);
  });

  test("an internal error, an alert and another device are only logged", async (t) => {
    await checkNoticesOnlyLogged(await open(t, "SL_JOQE"));
  });
});

describe("fresh details: turbo's landings, the strips at the high levels, free spins' popup and auto spin's ends", () => {
  test("in turbo the five reels land 0.1 s apart", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tap("TurboOff");
    const before = played(game, "reelstop").length;
    await game.play("loss");
    const landings = played(game, "reelstop").slice(before);
    assert.equal(landings.length, 5);
    for (let reel = 1; reel < 5; reel++) near(landings[reel] - landings[reel - 1], 0.1, 0.03);
  });

  test("a strip turns every 0.25 s at the fourth level and every 0.15 s at the top one; the lower lamps stay lit", async (t) => {
    const game = await open(t, "SL_JOQE");
    const turns = () => stripTurns(game, "Reels/Window/Reel0", { settle: 0.7, jump: 100 });
    for (const [label, every] of [
      ["7776\nways", 0.25],
      ["16807\nways", 0.15],
    ]) {
      while ((await ways(game)) !== label) {
        await spin(game, "level up");
        await game.rest();
      }
      const lit = await Promise.all([1, 2, 3].map(async (level) => (await game.node(`Meter/Level${level}`)).color));
      assert.deepEqual(lit, ["#ffffffff", "#ffffffff", "#ffffffff"], label);
      near(await turns(), 1 / every, 0.8);
    }
  });

  test("the first award's popup has the glow, holds 2 s, and no free spin shows the stop button", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (const outcome of ["free spins", ...Array(8).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPopup", { within: 20, every: 0 });
    assert.ok(await game.visible("FreeSpinPopup/Glow"));
    assert.equal(await game.text("FreeSpinPopup/Count"), "8");
    near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup")), { every: 0 }), 2, 0.05);
    let stopShown = false;
    while (await game.visible("FreeSpinPanel")) {
      stopShown ||= await game.visible("Stop");
      await game.step(0.1);
    }
    assert.equal(stopShown, false);
    await game.rest();
    await game.checkBalance();
  });

  test("a balance pushed below the bet in auto spin refuses the next spin and ends auto spin", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (let spin = 0; spin < 15; spin++) game.server.force("loss");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    await game.until(() => game.server.requests.length === 2, { within: 20, every: 0 });
    game.server.syncBalance(0.3);
    await game.untilVisible("LowBalancePopup", { within: 10, every: 0 });
    const asked = game.server.requests.length;
    await game.step(3);
    assert.equal(game.server.requests.length, asked, "nothing more is sent");
    assert.equal(await game.visible("AutoStop"), false);
    assert.equal((await game.node("AutoStop/Left")).text, "0");
    assert.ok(await game.visible("Auto"));
    await game.tap("LowBalancePopup/Ok");
    assert.ok(await game.tappable("Auto"));
  });
});

describe("fresh details: the symbols that dress the idle grid and a row that comes into sight", () => {
  const idOf = async (game, cell) => Number((await game.node(`${cell}/Icon`)).sprite.split("/")[1]);

  test("the idle grid draws every symbol but the last, the second to last among them", async (t) => {
    const seen = new Set();
    for (const seed of [1, 2, 3]) {
      const game = await open(t, "SL_JOQE", { seed });
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 7; row++) seen.add(await idOf(game, `Reel${reel}Row${row}`));
    }
    assert.deepEqual(
      [...seen].sort((a, b) => a - b),
      [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    );
  });

  test("a row that a level-up brings into sight without the result's symbols shows one of 0 to 4 on the first reel, 5 to 8 on the others", async (t) => {
    const [first, others] = [new Set(), new Set()];
    for (const seed of [1, 2, 3, 4]) {
      const game = await open(t, "SL_JOQE", { seed });
      for (let level = 1; level <= 3; level++) {
        // The answer leaves out the row that the grid grows by.
        game.server.fault("SPIN", { times: 1, edit: (answer) => answer.matrix.shift() });
        const sides = played(game, "sidebar").length;
        await spin(game, "level up that wins nothing");
        await game.until(() => played(game, "sidebar").length > sides, { every: 0, within: 10 });
        const row = 4 - level;
        first.add(await idOf(game, `Reel0Row${row}`));
        for (let reel = 1; reel < 5; reel++) others.add(await idOf(game, `Reel${reel}Row${row}`));
        await game.rest();
      }
    }
    assert.deepEqual(
      [...first].sort((a, b) => a - b),
      [0, 1, 2, 3, 4],
    );
    assert.deepEqual(
      [...others].sort((a, b) => a - b),
      [5, 6, 7, 8],
    );
  });
});

describe("details: a stop before the answer, a win popup tapped shut, the bars' fade, a pushed balance and the spin at no stake", () => {
  test("a stop pressed before the answer lands the grid 0.15 s after it comes", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    const before = played(game, "reelstop").length;
    await spin(game, "loss");
    await game.step(0.1);
    await game.tap("Stop");
    await untilResult(game);
    const heard = game.time;
    await game.until(() => played(game, "reelstop").length > before, { within: 5, every: 0 });
    near(played(game, "reelstop")[before] - heard, 0.15, 0.05);
    await game.rest();
  });

  test("a win popup tapped shut still closes what is on show at its own three seconds: a paytable opened after it", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "win of 5 bets");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    const opened = game.time;
    await game.step(0.3);
    await game.tap("WinPopup/Skip");
    await game.until(() => game.tappable("Info"), { within: 2 });
    await game.tap("Info");
    await game.untilVisible("Paytable");
    await game.until(async () => !(await game.visible("Paytable")), { within: 5, every: 0 });
    near(game.time - opened, 3, 0.05);
  });

  test("a win popup tapped shut closes the next, opened in turbo before them, at its own three seconds", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tap("TurboOff");
    await spin(game, "win of 5 bets");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    const opened = game.time;
    await game.step(0.1);
    await game.tap("WinPopup/Skip");
    await game.untilTappable("Spin", { within: 2, every: 0 });
    await spin(game, "win of 5 bets");
    await game.untilVisible("WinPopup", { within: 10, every: 0 });
    const again = game.time;
    assert.ok(again - opened < 2.9, `the second popup came ${again - opened} s after the first`);
    await game.untilHidden("WinPopup", { within: 5, every: 0 });
    near(game.time - opened, 3, 0.05);
    await game.rest();
  });

  test("the purple bars fade over 1 s, eased out, as free spins end", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPanel", { within: 10 });
    for (let play = 0; play < 12; play++) game.server.force("loss");
    await game.until(async () => (await game.node("PurpleTop")).color !== "#ffffffff", { within: 120, every: 0 });
    await game.step(0.5);
    const alpha = async () => parseInt((await game.node("PurpleTop")).color.slice(7), 16) / 255;
    // Eased out: three quarters of the way at half the time.
    near(await alpha(), 0.25, 0.06);
    await game.step(0.52);
    assert.equal(await alpha(), 0);
    await game.rest();
  });
  test("a balance pushed while the stake counts down stops the count at the pushed balance", async (t) => {
    const game = await open(t, "SL_JOQE");
    await pushStopsTheStakeCount(game, 0.8);
  });

  test("the spin at no stake after a level-up shows no stop button", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.force("level up");
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => game.server.requests.length === 2, { within: 20, every: 0 });
    let stopShown = false;
    for (let tick = 0; tick < 20; tick++) {
      stopShown ||= await game.visible("Stop");
      await game.step(0.05);
    }
    assert.equal(stopShown, false);
    await game.rest();
  });
  test("a message of another id still brings its player, whose balance the next stake counts down from", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.push("result", JSON.stringify({ id: "Other", player: { balance: 42 } }));
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "100.000");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.9);
    assert.equal(await game.text("Balance/Value"), "41.500");
    await game.rest();
  });
  test("free spins put the options panel away and give it back", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    await game.untilVisible("FreeSpinPanel", { within: 5 });
    assert.equal(await game.visible("GamePanel"), false);
    for (let play = 0; play < 12; play++) game.server.force("loss");
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 120, every: 0.5 });
    assert.equal(await game.visible("GamePanel"), true);
    await game.rest();
  });
  test("a stop pressed in a level-up's spin leaves the spin at no stake landing reel by reel", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.force("level up");
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.1);
    await game.tap("Stop");
    await game.until(() => game.server.requests.length === 2, { within: 20, every: 0 });
    const before = played(game, "reelstop").length;
    await game.rest();
    const landings = played(game, "reelstop").slice(before);
    assert.equal(landings.length, 5, `${landings}`);
    for (let reel = 1; reel < 5; reel++) near(landings[reel] - landings[reel - 1], 0.2, 0.05);
  });
  test("the settings and the exit stay at hand while the reels turn, the auto spin's options do not", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    assert.deepEqual(await Promise.all(["Settings", "Exit", "AutoOptions"].map((button) => game.tappable(button))), [
      true,
      true,
      false,
    ]);
    await game.rest();
  });
});

describe("what a win's cells play, by their symbol", () => {
  test("a plain symbol rings in its circle, a square-cut one in its frame, and a chrono pod in its own picture", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.force({
      grid: [
        [0, 0, 0, 0, 0],
        [6, 6, 6, 6, 6],
        [8, 8, 8, 8, 8],
      ],
      levelUp: false,
      bonus: false,
    });
    await game.tap("Spin");
    await untilResult(game);
    const seen = { circle: false, square: false, pod: false, others: false };
    for (let frame = 0; frame < 240; frame++) {
      seen.circle ||= (await game.visible("Reel0Row4/Circle")) && (await game.node("Reel0Row4")).frame >= 0;
      seen.square ||= (await game.visible("Reel0Row5/Square")) && (await game.node("Reel0Row5")).frame >= 0;
      seen.pod ||= (await game.node("Reel0Row6")).frame >= 0;
      seen.others ||=
        (await game.visible("Reel0Row5/Circle")) ||
        (await game.visible("Reel0Row6/Circle")) ||
        (await game.visible("Reel0Row4/Square")) ||
        (await game.visible("Reel0Row6/Square"));
      await game.frames(1);
    }
    assert.deepEqual(seen, { circle: true, square: true, pod: true, others: false });
    await game.rest();
  });
});

describe("the ways at each level, auto spin's count, a second stop and a wild's frames", () => {
  test("each level-up writes its ways: 1024, 3125, 7776 and 16807", async (t) => {
    const game = await open(t, "SL_JOQE");
    const seen = [];
    while (seen.length < 4) {
      await spin(game, "level up");
      await game.rest();
      const shown = await ways(game);
      if (shown !== seen.at(-1)) seen.push(shown);
    }
    assert.deepEqual(seen, ["1024\nways", "3125\nways", "7776\nways", "16807\nways"]);
  });

  test("auto spin counts off each spin as it starts, and its count goes away at 0 once the run has ended", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("Auto");
    for (let step = 0; step < 3; step++) await game.tap("AutoSpinPopup/Up");
    await game.tap("AutoSpinPopup/Start");
    const left = [];
    for (let asked = 1; asked <= 3; asked++) {
      await game.until(() => game.server.requests.length >= asked, { within: 20, every: 1 / 60 });
      left.push(await game.text("AutoStop/Left"));
    }
    assert.deepEqual(left, ["2", "1", "0"]);
    await game.rest();
    assert.deepEqual([await game.visible("AutoStop/Left"), (await game.node("AutoStop/Left")).text], [false, "0"]);
    assert.equal(game.server.requests.length, 3);
  });

  test("a stop pressed in one spin is at hand again in the next, which it lands at once too", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (let round = 0; round < 2; round++) {
      const before = played(game, "reelstop").length;
      await spin(game, "loss");
      await game.step(0.1);
      assert.equal(await game.tappable("Stop"), true, `spin ${round + 1}`);
      await game.tap("Stop");
      await game.rest();
      assert.equal(played(game, "reelstop").length - before, 1, `spin ${round + 1} lands at once`);
    }
  });

  test("a wild that wins plays its own frames in its picture, with neither ring nor frame", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.force({
      grid: [
        [10, 0, 0, 0, 0],
        [1, 2, 3, 4, 5],
        [2, 3, 4, 5, 6],
      ],
      levelUp: false,
      bonus: false,
    });
    await game.tap("Spin");
    await untilResult(game);
    const seen = { played: false, ringed: false };
    for (let frame = 0; frame < 240; frame++, await game.frames(1)) {
      seen.played ||= (await game.node("Reel0Row4")).frame >= 0;
      seen.ringed ||= (await game.visible("Reel0Row4/Circle")) || (await game.visible("Reel0Row4/Square"));
    }
    assert.deepEqual(seen, { played: true, ringed: false });
    await game.rest();
  });
});

describe("a rift and an award on one spin, wins worth nothing, hourglasses that win and a level-up in auto spin", () => {
  test("a spin that opens the rift and wins free spins grows the grid and goes straight to them, with no spin at no stake", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => Object.assign(answer.features.freeSpin, { isLevelUp: true, level: 1 }),
    });
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 20, every: 0 });
    assert.equal(await ways(game), "1024\nways", "the grid grew before the award");
    assert.equal(game.server.requests.length, 1, "no spin at no stake came first");
    let banner = false;
    while (await game.visible("FreeSpinPopup")) {
      banner ||= await game.visible("SpecialSpin");
      await game.frames(2);
    }
    await game.until(() => game.server.requests.length === 2, { every: 0, within: 5 });
    assert.equal(await game.visible("FreeSpinPanel"), true, "the next spin is the first free one");
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0.5 });
    assert.equal(banner, false, "the banner of the spin at no stake never showed");
    assert.equal(await ways(game), "243\nways");
    await game.rest();
    await game.checkBalance();
  });

  test("wins that are worth nothing still ring their cells for 1.5 s, and open no popup", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.winAmount = 0) });
    await spin(game, "win of 5 bets");
    await game.until(() => played(game, "electric").length > 0, { every: 0, within: 5 });
    const rung = game.time;
    const heard = async () => (await game.playing()).some(({ clip }) => clip === "electric");
    await game.until(async () => !(await heard()), { every: 0, within: 5 });
    near(game.time - rung, 1.5, 0.1);
    let popup = false;
    for (let frame = 0; frame < 60; frame++) {
      popup ||= await game.visible("WinPopup");
      await game.frames(1);
    }
    assert.equal(popup, false);
    assert.equal(await game.text("Win/Value"), "0.000");
    assert.ok(await game.tappable("Spin"), "the spin has ended");
  });

  test("an hourglass among the winning cells rings in its circle", async (t) => {
    const game = await open(t, "SL_JOQE");
    let cell;
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        const row = answer.matrix.findIndex((cells) => cells[0] === 11);
        cell = `Reel0Row${row + 4}`;
        answer.payload.wins.push({ positions: [[row, 0]] });
      },
    });
    await spin(game, "free spins");
    await untilResult(game);
    let rang = false;
    for (let frame = 0; frame < 300 && !rang; frame++) {
      rang = (await game.visible(`${cell}/Circle`)) && (await game.node(cell)).frame >= 0;
      await game.frames(1);
    }
    assert.ok(rang, `${cell} rings`);
    await game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0.5 });
    await game.rest();
  });

  test("a level-up in auto spin plays its spin at no stake inside the same turn of the count", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tap("Auto");
    await game.tap("AutoSpinPopup/Up");
    game.server.force("level up");
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpinPopup/Start");
    await game.until(() => game.server.requests.length === 2, { within: 20, every: 0.25 });
    await game.rest();
    await game.step(5);
    assert.equal(game.server.requests.length, 2, "one auto spin and its spin at no stake");
    assert.equal(await game.visible("AutoStop"), false);
    assert.ok(await game.tappable("Spin"));
    await game.checkBalance();
  });
  test("the host's focus is only its word 1: any other word silences the game", async (t) => {
    const game = await open(t, "SL_JOQE");
    const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    for (const word of ["true", "True", ""]) {
      await host(game, word);
      assert.deepEqual(await heard(), [], word);
      await host(game, "1");
      assert.deepEqual(await heard(), ["bg"], word);
    }
  });

  test("auto spin stopped while the reels turn lets that spin land, then gives the options back", async (t) => {
    const game = await open(t, "SL_JOQE");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    game.server.force("loss");
    await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
    await game.step(0.5);
    await game.tap("AutoStop");
    await game.frames(1);
    assert.equal(await game.visible("AutoStop"), false, "the stop goes as it is pressed");
    assert.equal(await game.tappable("AutoOptions"), false, "the options wait for the spin");
    await game.until(() => game.tappable("AutoOptions"), { every: 0, within: 10 });
    await game.step(3);
    assert.equal(game.server.requests.length, 1, "no spin follows");
    assert.equal((await game.node("AutoStop/Left")).text, "0");
    assert.ok(await game.tappable("Spin"));
    await game.checkBalance();
  });
});

test("details: the paytable's arrows go round, from the last page to the first and back", async (t) => {
  const game = await open(t, "SL_JOQE");
  await game.tap("Info");
  const headings = ["PAYS", "WILD AND BONUS", "THE GROWING GRID"];
  const page = async () => {
    for (const [index, heading] of headings.entries()) if (await game.visible(`Paytable/text=${heading}`)) return index;
    return -1;
  };
  const seen = [await page()];
  for (const arrow of ["Left", "Right", "Right", "Right", "Right"]) {
    await game.tap(`Paytable/${arrow}`);
    await game.step(0.6);
    seen.push(await page());
  }
  assert.deepEqual(seen, [0, 2, 0, 1, 2, 0]);
});

test("a new link closes the reconnecting popup and counts its missed pongs from none", async (t) => {
  const game = await open(t, "SL_JOQE");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
  await game.handOffAgain();
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 2, every: 0 });
  // Three more pings go unanswered, at 2 s apart, before it opens again.
  const again = await game.timeUntil(() => game.visible("ReconnectPopup"), { within: 20, every: 0 });
  assert.ok(again > 5.5 && again <= 8.1, `the reconnecting popup again after ${again} s`);
  assert.equal(await game.visible("DisconnectPopup"), false);
});

test("details: between auto spins the bet and the spin stay locked; the run's end frees them", async (t) => {
  const game = await open(t, "SL_JOQE");
  for (let spin = 0; spin < 16; spin++) game.server.force("loss");
  await game.tapThrough("Auto", "AutoSpinPopup/Preset15");
  await game.until(() => game.server.requests.length === 2, { within: 60, every: 0 });
  // Every frame from the second spin's request to the fourth's, the pauses between the spins among them.
  const freed = new Set();
  while (game.server.requests.length < 4) {
    if (await game.tappable("BetPlus")) freed.add("BetPlus");
    if (await game.tappable("Spin")) freed.add("Spin");
    await game.frames(1);
  }
  await game.tap("AutoStop");
  await game.rest();
  assert.deepEqual([[...freed], await game.tappable("BetPlus"), await game.tappable("Spin")], [[], true, true]);
});

test("details: the window's focus, lost and back, silences the game and gives its music back", async (t) => {
  const game = await open(t, "SL_JOQE");
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.deepEqual(await heard(), ["bg"]);
  await game.focus(false);
  await game.frames(2);
  assert.deepEqual(await heard(), []);
  await game.focus(true);
  await game.frames(2);
  assert.deepEqual(await heard(), ["bg"]);
});

test("a result without its wins or its features lands as a spin without a win, and the next spin can go", async (t) => {
  const game = await open(t, "SL_JOQE");
  for (const drop of [(answer) => delete answer.payload.wins, (answer) => delete answer.payload]) {
    game.server.fault("SPIN", { times: 1, edit: (answer) => drop(answer) && delete answer.features });
    await spin(game, "loss");
    await untilResult(game);
    const { matrix, features } = lastResult(game);
    assert.equal(features, undefined);
    await game.rest();
    // The reels land on the answer's symbols: its rows fill the strip's last cells, the top row first.
    for (const [row, symbols] of matrix.entries())
      for (const [reel, symbol] of symbols.entries()) {
        const cell = `Reel${reel}Row${7 - matrix.length + row}/Icon`;
        assert.equal((await game.node(cell)).sprite, `symbol/${symbol}`, cell);
      }
    assert.equal(await game.tappable("Spin"), true);
    await game.checkBalance();
  }
});

describe("details: free spins' win and stop, the music switch, the popups at the spin at no stake, an answer without features", () => {
  const panelGone = (game) =>
    game.until(async () => !(await game.visible("FreeSpinPanel")), { within: 200, every: 0.5 });
  /** Whether each source playing the clip is heard now. */
  const heard = async (game, clip) =>
    (await game.playing()).filter((sound) => sound.clip === clip).map(({ volume }) => volume > 0);

  test("a second run of free spins finds its panel's win as the last free spin left it, until its own first lands", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (const outcome of ["free spins", ...Array(7).fill("loss"), "win under 5 bets"]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    await panelGone(game);
    await game.rest();
    game.server.force("free spins");
    game.server.force("loss");
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    assert.equal(await game.text("FreeSpinPanel/Win"), "2.250");
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 30, every: 0 });
    assert.equal(await game.text("FreeSpinPanel/Win"), "0.000");
    await panelGone(game);
    await game.rest();
    await game.checkBalance();
  });

  test("a stop pressed in the spin that wins free spins leaves the free spins landing reel by reel", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (const outcome of ["free spins", ...Array(8).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.step(0.1);
    await game.tap("Stop");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    // The first free spin is under way: the next request follows its landing.
    const landed = played(game, "reelstop").length;
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { every: 0, within: 20 });
    assert.equal(played(game, "reelstop").length - landed, 5);
    await panelGone(game);
    await game.rest();
    await game.checkBalance();
  });

  test("music switched off stays silent as free spins change the music; switched off while away, it is heard on the return", async (t) => {
    const game = await open(t, "SL_JOQE");
    await game.tapThrough("Settings", "SettingsPopup/Music");
    await game.tap("SettingsPopup/Close");
    for (const outcome of ["free spins", ...Array(8).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilVisible("FreeSpinPanel", { within: 20 });
    assert.deepEqual(await heard(game, "fp"), [false], "the free spins' music");
    await panelGone(game);
    await game.rest();
    assert.deepEqual(await heard(game, "bg"), [false], "the base game's music again");

    // The return of focus gives each source the switch that it had as the game was silenced.
    await game.tapThrough("Settings", "SettingsPopup/Music");
    assert.deepEqual(await heard(game, "bg"), [true]);
    await game.focus(false);
    await game.frames(2);
    await game.tap("SettingsPopup/Music");
    await game.focus(true);
    await game.frames(2);
    assert.equal(await game.text("SettingsPopup/Music"), "OFF");
    assert.deepEqual(await heard(game, "bg"), [true], "back from away");
  });

  test("the spin at no stake closes a quit popup opened before it, and leaves the paytable open", async (t) => {
    const game = await open(t, "SL_JOQE");
    for (const { opens, paytable } of [
      { opens: () => game.tap("Info"), paytable: true },
      { opens: () => game.back(), paytable: false },
    ]) {
      const sidebars = played(game, "sidebar").length;
      await spin(game, "level up that wins nothing");
      await game.until(() => played(game, "sidebar").length > sidebars, { every: 0, within: 10 });
      const asked = game.server.requests.length;
      await opens();
      await game.until(() => game.server.requests.length > asked, { every: 0, within: 10 });
      await game.frames(2);
      assert.deepEqual([await game.visible("Paytable"), await game.visible("QuitPopup")], [paytable, false]);
      if (paytable) await game.tap("Paytable/Close");
      await game.rest();
    }
    await game.checkBalance();
  });

  test("an answer without its features keeps the grid at the level it stands on", async (t) => {
    const game = await open(t, "SL_JOQE");
    await spin(game, "level up that wins nothing");
    await game.rest();
    assert.equal(await ways(game), "1024\nways");
    const sidebars = played(game, "sidebar").length;
    game.server.fault("SPIN", { times: 1, edit: (answer) => delete answer.features });
    await spin(game, "loss");
    await game.rest();
    assert.equal(lastResult(game).matrix.length, 4);
    assert.equal(await ways(game), "1024\nways");
    assert.ok(await game.visible("Reel0Row3"), "the fourth row from the bottom still shows");
    assert.equal(played(game, "sidebar").length, sidebars, "the side bars stay still");
    await game.checkBalance();
  });
});
