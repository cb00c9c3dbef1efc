import {
  checkAnswerLog,
  checkFocusLog,
  checkLinkLog,
  checkNoticesLog,
  checkPressShrinkOnly,
  checkTurnTimes,
  checkSilentServer,
  clipsOf,
  litCells,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import { assert, EDGE_WINDOWS, launch, prepare, test } from "../../../tests/support/game.mjs";
import { describe } from "node:test";
import { checkLostLinkClicksTwice } from "../../../kit/popups/scenarios.mjs";
import { checkEdgeScenery, checkHighOrbClear } from "../../../kit/widgets/testing.mjs";
import { highOverReadouts } from "../../../content/draw/backdrops.mjs";
import rules from "./server.mjs";
import { openAtEdges, pushBalances, stepBets, threeDecimals } from "../edgeFigures.mjs";
import { checkAutoSpinWaitsOutFreeSpins } from "../freeSpinsInAutoSpin.mjs";

const start = (t, options = {}) =>
  launch(t, "SL_DOXU", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const { lines } = rules.init({ player: {} }).gameData;
/** Cells are 222 high and reels 244 wide, the middle ones at 0. */
const rowY = (row) => 222 * (1 - row);
const reelX = (reel) => 244 * (reel - 2);
/** A turning reel loops at least three cells above its place; a landing one falls from two and a half. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 600;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
const symbolOf = async (game, row, reel) => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite;
const columnOf = (game, reel) => Promise.all([0, 1, 2].map((row) => symbolOf(game, row, reel)));
/** Every answer to a spin from now on, as the client got it; `first` changes the next one. */
function answers(game, first = () => {}) {
  const seen = [];
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (seen.length === 0) first(answer);
      seen.push(structuredClone(answer));
    },
  });
  return seen;
}
// Two grids without a line: the first two reels share no symbol.
const quiet = [
  [0, 1, 2, 3, 4],
  [5, 6, 7, 8, 0],
  [1, 2, 3, 4, 5],
];
const quieter = [
  [0, 1, 2, 3, 6],
  [5, 6, 7, 8, 7],
  [1, 2, 3, 4, 8],
];

test("nine lines at the bet, the spin's four keys with the game's id in the handshake, and the paytable at the bet", async (t) => {
  const game = await start(t);
  const texts = async (...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(await texts("Balance", "LineBet", "TotalBet", "Win"), ["1000.000", "0.1", "0.9", "0.000"]);
  assert.equal(await game.text("LineCount/Value"), "9");
  const [connect] = game.server.received("connect /playground");
  assert.deepEqual(Object.keys(connect.auth), ["token", "gameId"]);
  assert.equal(connect.auth.gameId, "SL-DOXU");
  assert.ok(!game.log.some(({ text }) => text.includes(connect.auth.token)), "the token was logged");

  await game.tapThrough("MenuOpen", "Menu/Paytable");
  // The swan pays 300, 80 and 30 times the line bet.
  assert.equal(await game.text("Pays8/Text"), "5x - 30\n4x - 8\n3x - 3");
  await game.tap("PaytablePopup/Close");
  await game.tapThrough("BetPlus", "BetPlus");
  assert.deepEqual(await texts("LineBet", "TotalBet"), ["0.5", "4.5"]);
  const pays = async () => {
    await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), "Menu/Paytable");
    const text = await game.text("Pays8/Text");
    await game.tap("PaytablePopup/Close");
    return text;
  };
  assert.equal(await pays(), "5x - 150\n4x - 40\n3x - 15");
  await game.tap("MaxBet");
  assert.equal(await pays(), "5x - 150\n4x - 40\n3x - 15", "max bet leaves the paytable");
  await game.tap("BetMinus");
  assert.equal(await pays(), "5x - 600\n4x - 160\n3x - 60", "a bet button brings it to its bet");
  await game.tapThrough("BetMinus", "BetMinus");

  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","lastWinning":0,"index":0}}']);
  assert.equal(await game.text("Balance/Value"), "995.500");
  await game.checkBalance();

  const logged = () => game.log.map(({ text }) => text);
  await game.hover("Button3");
  await game.hover("Spin");
  assert.deepEqual(
    logged().filter((text) => text.startsWith("@@ lines index")),
    ["@@ lines index 1  2", "@@ lines index 2  2"],
  );

  // A reported size is logged as read a second later, and the scaler's new match as it starts to move; a bad one
  // only warns.
  const matches = () => logged().filter((text) => text.startsWith("matchWidthOrHeight set to: ")).length;
  const before = matches();
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(1.2);
  assert.ok(logged().includes("Received Dimensions - Width: 1080, Height: 1920"));
  assert.equal(matches(), before + 1);
  const received = logged().filter((text) => text.startsWith("Received Dimensions")).length;
  await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
  await game.step(1.2);
  assert.equal(logged().filter((text) => text.startsWith("Received Dimensions")).length, received);
  assert.equal(matches(), before + 1);
});

test("a count that pays nothing leaves its row empty, the others in theirs, at the bet in the plainest form", async (t) => {
  const edit = ({ uiData }) => {
    uiData.paylines.symbols[8].multiplier = [100, 0, 20];
    uiData.paylines.symbols[7].multiplier = [0, 10, 5];
    uiData.paylines.symbols[6].multiplier = [0, 0, 0];
  };
  const game = await start(t, { before: (server) => ((server.balance = 1000), server.fault("game:init", { edit })) });
  const pays = async () => {
    await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), "Menu/Paytable");
    const texts = await Promise.all([8, 7, 6].map((id) => game.text(`Pays${id}/Text`)));
    await game.tap("PaytablePopup/Close");
    return texts;
  };
  assert.deepEqual(await pays(), ["5x - 10\n\n3x - 2", "\n4x - 1\n3x - 0.5", "\n\n"]);
  await game.tapThrough("BetPlus", "BetPlus");
  assert.deepEqual(await pays(), ["5x - 50\n\n3x - 10", "\n4x - 5\n3x - 2.5", "\n\n"]);
});

test("a pay list shorter than the paytable stops the filling where it runs out, is logged, and leaves the rows after it as they were", async (t) => {
  const game = await start(t, { before: (server) => (server.balance = 1000) });
  const texts = () => Promise.all([3, 4, 8].map((id) => game.text(`Pays${id}/Text`)));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const full = await texts();
  assert.ok(
    full.every((text) => text.startsWith("5x - ")),
    JSON.stringify(full),
  );
  const errors = () => game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  await pushInitAgain(game, (init) => {
    init.uiData.paylines.symbols = init.uiData.paylines.symbols.slice(0, 4);
    for (const symbol of init.uiData.paylines.symbols) symbol.multiplier = symbol.multiplier.map((pay) => pay * 2);
  });
  const [reached, ...after] = await texts();
  assert.notEqual(reached, full[0], "a row that it reaches takes the new pays");
  assert.deepEqual(after, full.slice(1), "the rows after it keep the last init's");
  assert.deepEqual(errors(), ["The paytable has no three pays for its symbol 4: the server sends 4 symbols"]);
});

test("the reels start 0.1 s apart and land 0.2 s apart after a 1.5 s window, each placing its own column", async (t) => {
  const game = await start(t);
  await spin(game, "loss", { grid: quiet });
  await game.rest();
  const clips = await clipsOf(game, async () => {
    const asked = game.server.requests.length;
    await spin(game, "loss", { grid: quieter });
    assert.ok(await isTurning(game, 0));
    assert.equal(await isTurning(game, 1), false, "the second reel starts later");
    near(await game.timeUntil(() => isTurning(game, 4)), 0.4, 0.05);
    await game.until(() => game.server.requests.length > asked);
    near(await timeToStop(game, 0), 1.5, 0.1);
    assert.deepEqual(await columnOf(game, 0), ["symbol/0", "symbol/5", "symbol/1"]);
    assert.deepEqual(await columnOf(game, 4), ["symbol/4", "symbol/0", "symbol/5"], "reel 4 still shows its last");
    for (let reel = 1; reel < 5; reel++) near(await timeToStop(game, reel), 0.2, 0.04);
    assert.deepEqual(await columnOf(game, 4), ["symbol/6", "symbol/7", "symbol/8"]);
    // The last one settles half a second after its stop began.
    near(await game.timeUntil(() => game.tappable("Spin")), 0.5, 0.08);
  });
  assert.equal(clips.filter((clip) => clip === "stop").length, 5);

  // The stop button ends the window at its first check, and only the last reel sounds.
  const stopped = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.tap("Stop");
    await game.rest();
  });
  assert.equal(stopped.filter((clip) => clip === "stop").length, 1);

  // Turbo starts them together and waits 0.1 s.
  await game.tap("Turbo");
  await spin(game, "loss");
  for (let reel = 0; reel < 5; reel++) assert.ok(await isTurning(game, reel), `reel ${reel} starts at once`);
  assert.equal(await game.visible("Stop"), false);
  near(await timeToStop(game, 0), 0.1, 0.06);
  await game.rest();
});

test("a fall: the line shows its win over the middle reel, the next grid is asked for at 3 s, and the winners shake, burst and fall", async (t) => {
  const game = await start(t);
  const seen = answers(game, (answer) => (answer.payload.lineWins[0].win = 1.5));
  game.server.force("one fall");
  await game.tap("Spin");
  await game.untilVisible("Cascades/LineWin", { within: 5 });
  const [first] = seen;
  const { lineIndex, positions } = first.payload.lineWins[0];
  assert.equal(first.features.isCascade, true);
  assert.equal(await game.text("Cascades/LineWin/Value"), "1.500");
  near((await game.node("Cascades/LineWin")).position.y, rowY(lines[lineIndex][2]), 1);
  // The line runs from half a reel before the first through every reel's cell to half a reel and 25 past the last.
  const rows = lines[lineIndex];
  const { points } = await game.node(`Lines/Line${lineIndex + 1}`);
  const expected = [
    [reelX(0) - 122, rowY(rows[0])],
    ...rows.map((row, reel) => [reelX(reel), rowY(row)]),
    [reelX(4) + 122 + 25, rowY(rows[4])],
  ];
  assert.deepEqual(
    points.map((point) => [Math.round(point.x ?? point[0]), Math.round(point.y ?? point[1])]),
    expected,
  );
  const cells = positions.map((reel) => `${lines[lineIndex][reel]},${reel}`);
  assert.deepEqual((await litCells(game)).sort(), [...cells].sort());
  const balance = await game.text("Balance/Value");

  near(await timeToHide(game, "Cascades/LineWin"), 1.5, 0.05);
  assert.equal(spins(game).length, 1);
  near(await game.timeUntil(() => spins(game).length === 2), 1.5, 0.05);
  assert.equal(spins(game)[1], spins(game)[0], "the same bet index, and nothing else");
  assert.equal(await game.text("Balance/Value"), balance, "no stake");

  const [row, reel] = cells[0].split(",").map(Number);
  const cell = `Window/Reel${reel}/Cell${row}`;
  await game.step(0.4);
  assert.equal((await game.node(cell)).position.x, 0, "still until 0.5 s after the answer");
  const clips = await clipsOf(game, async () => {
    await game.step(0.15);
    assert.notEqual((await game.node(cell)).position.x, 0, "it shakes");
    near(await timeToShow(game, "Cascades/Blasts"), 1.45, 0.06);
    assert.equal(await game.visible(cell), false);
    near(await timeToHide(game, "Cascades/Blasts"), 0.5, 0.05);
  });
  assert.ok(clips.includes("explosion"));
  // The reel falls: its cells come down onto their places over 0.3 s.
  await game.step(0.05);
  assert.ok((await game.node(`Window/Reel${reel}/Cell0`)).position.y > rowY(0) + 1, "the top cell drops in");
  await game.step(0.4);
  const next = seen[1];
  for (let row2 = 0; row2 < 3; row2++) {
    assert.equal(await symbolOf(game, row2, reel), `symbol/${next.matrix[row2][reel]}`);
    near((await game.node(`Window/Reel${reel}/Cell${row2}`)).position.y, rowY(row2), 0.5);
  }
  assert.equal(await game.text("Win/Value"), next.features.totalCascadeWin.toFixed(3));
  // Each kept symbol of the reel is logged, then each fall to its new row, and the new symbol that takes the top.
  const ofReel = game.log
    .map(({ text }) => text)
    .filter((text) => text.includes(`symbol`) && text.includes(`col ${reel} `));
  assert.deepEqual(ofReel, [
    ...[0, 1, 2].filter((kept) => kept !== row).map((kept) => ` non eliminated symbol : col ${reel}   Row :${kept}`),
    ` non eliminated symbol  downwordd : col ${reel}   Row :2`,
    ` non eliminated symbol  downwordd : col ${reel}   Row :1`,
    `  eliminated symbol  downwordd : col ${reel}   Row :0`,
  ]);
  assert.equal(next.features.isCascade, false);
  await game.rest();
  assert.equal(spins(game).length, 2);
  await game.checkBalance();
});

test("with turbo a line shows for 0.75 s, the next grid is asked for at 1.5 s, and the shake lasts 0.75 s", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await spin(game, "one fall");
  await game.untilVisible("Cascades/LineWin", { within: 5 });
  near(await timeToHide(game, "Cascades/LineWin"), 0.75, 0.05);
  near(await game.timeUntil(() => spins(game).length === 2), 0.75, 0.05);
  near(await timeToShow(game, "Cascades/Blasts"), 0.5 + 0.75, 0.06);
  await game.rest();
  await game.checkBalance();
});

test("a chain asks once for each grid that wins, at one stake, and the win follows each step's total", async (t) => {
  const game = await start(t);
  const seen = answers(game);
  await spin(game, "cascade chain");
  await game.rest({ within: 90 });
  assert.ok(seen.length >= 3);
  assert.equal(spins(game).length, seen.length);
  seen.forEach((answer, index) => assert.equal(answer.features.isCascade, index < seen.length - 1));
  assert.equal(await game.text("Win/Value"), seen.at(-1).features.totalCascadeWin.toFixed(3));
  // One stake, every step paid.
  const won = seen.reduce((all, answer) => all + answer.payload.winAmount, 0);
  near(Number(await game.text("Balance/Value")), 1000 - 0.9 + won, 0.0011);
  await game.checkBalance();
});

test("a grid text that is no whole number leaves its cell as it stood, on landing and in a fall; the chain plays on", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix = quiet.map((row) => row.map(String))), times: 1 });
  await spin(game, "loss");
  await game.rest();
  // The fall's reels are the won line's; a reel beyond them keeps every cell through both grids.
  let reel, landed;
  const edits = [
    (answer) => {
      reel = [4, 3, 2, 1, 0].find((each) => !answer.payload.lineWins[0].positions.includes(each));
      landed = answer.matrix[1][reel];
      answer.matrix[0][reel] = "x";
    },
    (answer) => {
      answer.matrix[0][reel] = "";
      answer.matrix[1][reel] = "1.5";
    },
  ];
  const seen = [];
  game.server.fault("SPIN", {
    edit: (answer) => {
      edits[seen.length]?.(answer);
      seen.push(structuredClone(answer));
    },
    times: 2,
  });
  await spin(game, "one fall");
  await game.untilVisible("Cascades/LineWin", { within: 5 });
  assert.equal(await symbolOf(game, 0, reel), `symbol/${quiet[0][reel]}`);
  await game.rest({ within: 30 });
  await game.screenshot(t.shot("kept-cells.png"));
  assert.equal(spins(game).length, 3);
  assert.deepEqual(await columnOf(game, reel), [
    `symbol/${quiet[0][reel]}`,
    `symbol/${landed}`,
    `symbol/${seen[1].matrix[2][reel]}`,
  ]);
  assert.equal(await game.text("Win/Value"), seen[1].features.totalCascadeWin.toFixed(3));
  await game.checkBalance();
});

test("a cascade with no line ends the spin at once and asks for nothing more", async (t) => {
  const game = await start(t);
  await spin(game, "cascade without lines");
  await game.untilTappable("Spin", { within: 5 });
  await game.step(3);
  assert.equal(spins(game).length, 1);
  assert.equal(await game.visible("Cascades/LineWin"), false);
  await spin(game, "loss");
  await game.rest();
  assert.equal(spins(game).length, 2);
  await game.checkBalance();
});

test("every result moves the golden frame; a wild reel raises its banner, which ends by itself and stays till the next spin", async (t) => {
  const game = await start(t);
  const seen = answers(game);
  await spin(game, "column wild");
  await game.untilVisible("FullReelWild", { within: 6 });
  const { column } = seen[0].features.wild;
  assert.equal(seen[0].features.wild.isColumnWild, true);
  near((await game.node("GoldenFrame")).position.x, reelX(column), 1);
  for (let row = 0; row < 3; row++) assert.equal(await symbolOf(game, row, column), "symbol/9");
  assert.equal(await game.visible("FullReelWildRest"), false);
  await game.untilVisible("FullReelWildRest", { within: 3 });
  assert.match((await game.node("GoldenFrame/Badge")).color, /00$/, "the badge gives way");
  await game.rest({ within: 90 });
  assert.equal(await game.visible("FullReelWildRest"), true);

  await spin(game, "loss");
  assert.equal(await game.visible("FullReelWildRest"), false);
  assert.equal(await game.visible("FullReelWild"), false);
  await game.rest();
  near((await game.node("GoldenFrame")).position.x, reelX(seen.at(-1).features.wild.column), 1);
});

test("ten free spins: the popup holds 4 s and night falls at 2 s, the board counts from 9, nothing is staked, and cells turn wild", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  game.server.force("turned wilds");
  const balance = await game.text("Balance/Value");
  near(await game.timeUntil(async () => (await game.node("Scenery")).sprite === "backdrop-night"), 2, 0.05);
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.05);
  await game.until(async () => (await game.text("FreeSpinBoard/Value")) === "9", { within: 2 });
  // Two cells turn wild 0.4 s apart once the reels rest, and 3 s are left to see them.
  const turned = async () => {
    let count = 0;
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) if (await game.visible(`WildTurn${reel}_${row}`)) count++;
    return count;
  };
  await game.until(async () => (await turned()) === 1, { within: 8 });
  near(await game.timeUntil(async () => (await turned()) === 2), 0.4, 0.05);
  const shown = ["9"];
  game.server.force("loss");
  while (shown.length < 10) {
    await game.until(async () => (await game.text("FreeSpinBoard/Value")) !== shown.at(-1), { within: 20 });
    shown.push(await game.text("FreeSpinBoard/Value"));
    if (shown.length === 2) assert.equal(await turned(), 0, "the next spin takes the turned wilds away");
    if (shown.length < 10) game.server.force("loss");
  }
  assert.deepEqual(shown, ["9", "8", "7", "6", "5", "4", "3", "2", "1", "0"]);
  assert.equal(await game.visible("Stop"), false);
  await game.untilHidden("FreeSpinBoard", { within: 20 });
  await game.rest();
  assert.equal((await game.node("Scenery")).sprite, "backdrop");
  assert.ok(Number(await game.text("Balance/Value")) >= Number(balance));
  assert.equal(spins(game).length, 11);
  await game.checkBalance();
});

test("cells that turn wild in free spins are logged one by one, and the last once more as they have stood", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 30 });
  const seen = answers(game);
  game.server.force("turned wilds");
  const wildLog = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("SymToWild"));
  await game.until(() => wildLog().length > 0, { within: 20 });
  const { positions } = seen[0].features.wild;
  await game.step(0.4 * positions.length + 3.1);
  assert.deepEqual(wildLog(), [
    ...positions.map(([row, reel]) => `SymToWild Position: ${row}, ${reel}`),
    `SymToWild Position: ${positions.at(-1).join(", ")} Checkpoup False`,
  ]);
});

test("the log tells each message, the bets and lines of the init and the multiplier's words; a grid asked for names no bet", async (t) => {
  const game = await start(t);
  await game.rest();
  const logged = () => game.log.map(({ text }) => text);
  const init = logged().find((text) => text.startsWith("JSON OBJECT "));
  assert.ok(init?.includes('"id":"initData"'));
  assert.ok(logged().includes(`bet count :${rules.init({ player: {} }).gameData.bets.length}`));
  assert.ok(logged().includes(`LineIDS : count ${lines.length}`));
  assert.ok(logged().some((text) => text.startsWith("####### 2x Multiplier :An X2")));
  await game.tapThrough("BetPlus");
  assert.equal(logged().filter((text) => text.startsWith("####### 2x Multiplier :")).length, 2);

  const before = logged().length;
  await spin(game, "one fall");
  await game.rest();
  const round = logged().slice(before);
  assert.deepEqual(
    round.filter((text) => text.startsWith("current bet is ")),
    [],
  );
  const results = round.filter((text) => text.startsWith("Received some_event with data: "));
  assert.equal(results.length, 2);
  assert.equal(round.filter((text) => text.startsWith('JSON OBJECT {"id":"ResultData"')).length, 2);
  // A result's text is told with the message's own lines alone, never again by itself.
  assert.deepEqual(
    round.filter((text) => text.startsWith('{"id":"ResultData"')),
    [],
  );
});

test("the server's ExitUser only closes the link, and another device is only logged", async (t) => {
  const game = await start(t);
  game.server.anotherDevice();
  await game.until(() => game.log.some(({ text }) => text.startsWith("Received Device Error with data: ")));
  await game.step(0.5);
  assert.equal(await game.visible("AnotherDevicePopup"), false);

  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilVisible("DisconnectPopup", { within: 2 });
  await game.step(1);
  assert.equal(await game.isInGame(), true, "the game stays");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("unanswered pings warn at 6 s and give up at 10 s; a connect that never answers gives up after 30 s", async (t) => {
  const game = await start(t);
  await checkSilentServer(game);

  const silent = await prepare(t, "SL_DOXU", {
    before: (server) => server.fault("connect /playground", { silence: true, times: 1 }),
  });
  await silent.enter({ ready: false });
  near(await silent.timeUntil(() => silent.visible("DisconnectPopup"), { every: 0.1 }), 30, 0.3);
  await silent.tap("DisconnectPopup/Ok");
  await silent.untilLeft();
});

test("the link logs its hand-off and namespace, each message as it came and as read, the first init raw once more, and each step out", async (t) => {
  const game = await start(t);
  await checkNoticesLog(game, ["my state is True"]);
  await checkAnswerLog(game, { came: "Received some_event with data: {0}", read: "JSON OBJECT {0}" });
  await checkLinkLog(game, {
    told: [
      "[SocketIOManager] ReceiveAuthToken called - URL: {url}, NameSpace: playground",
      "nameSpace: playground",
      "Received some_event with data: {init}",
      "JSON OBJECT {init}",
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      "Closing Socket",
      "Waiting for socket to close",
      "Socket Closed",
    ],
  });
});

test("the tree, the panda, the swan and the butterfly stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_DOXU"), { selector: "Scenery" });
});

test("in windows narrower than 16:9, from 16:10 to square, the bare backdrop's moon stands whole above the readouts", async (t) => {
  await checkHighOrbClear(await launch(t, "SL_DOXU"), { high: highOverReadouts });
});

test("the paytable's last row of pays keeps a row's gap above the page buttons in every shape of window", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const tight = [];
  for (const [width, height] of [[1280, 720], [1920, 1080], ...EDGE_WINDOWS]) {
    await game.resize(width, height);
    await game.step(2);
    const last = (await game.node("Pays8")).box;
    const buttons = await Promise.all(
      ["PaytablePopup/Previous", "PaytablePopup/Next", "PaytablePopup/PageButtons/Page1"].map(
        async (name) => (await game.node(name)).box,
      ),
    );
    // An upright window shows the game turned, its foot to the window's left. In the game's own units, of which an
    // arrow is 84 across.
    const gap =
      width > height
        ? ((Math.min(...buttons.map(({ y }) => y)) - last.y - last.height) * 84) / buttons[0].height
        : ((last.x - Math.max(...buttons.map(({ x, width: w }) => x + w))) * 84) / buttons[0].width;
    if (gap < 24) tight.push(`${width}x${height}: ${gap.toFixed(1)}`);
  }
  assert.deepEqual(tight, []);
});

test("figures at their edges: balance and wins in three decimals, bets and pays plain without a double's noise", async (t) => {
  const game = await openAtEdges(t, "SL_DOXU", {
    lineBets: [0.01, 0.3, 1000],
    opening: ["100000000.000", "0.000", "0.01", "0.09"],
  });
  // 0.3 on 9 lines, and 0.3 times 3, as a player reads them.
  const pays = async () => {
    await game.tapThrough(...((await game.tappable("MenuOpen")) ? ["MenuOpen"] : []), "Menu/Paytable");
    const text = [await game.text("Pays0/Text"), await game.text("Pays2/Text")];
    assert.deepEqual(await game.overflows(), []);
    await game.tap("PaytablePopup/Close");
    return text;
  };
  await stepBets(
    game,
    [
      ["0.3", "2.7", "5x - 7.5\n4x - 2.4\n3x - 0.9", "5x - 12\n4x - 3.6\n3x - 1.5"],
      ["1000", "9000", "5x - 25000\n4x - 8000\n3x - 3000", "5x - 40000\n4x - 12000\n3x - 5000"],
    ],
    { beside: pays },
  );
  await pushBalances(game, threeDecimals);
  // A fall's line win over the reels and the spin's total at their widest.
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (answer.payload.lineWins.length) answer.payload.lineWins[0].win = 250000.5;
      answer.features.totalCascadeWin = answer.features.isCascade ? 0 : 250000.5;
      answer.player.balance = 100000000;
    },
  });
  game.server.force("one fall");
  await game.tap("Spin");
  await game.untilVisible("Cascades/LineWin", { within: 5 });
  assert.equal(await game.text("Cascades/LineWin/Value"), "250000.500");
  assert.deepEqual(await game.overflows(), []);
  await game.rest();
  assert.deepEqual([await game.text("Balance/Value"), await game.text("Win/Value")], ["100000000.000", "250000.500"]);
  assert.deepEqual(await game.overflows(), []);
});

test("a wild on a line that shows stands out of its cell, and stays so until the next grid lands", async (t) => {
  const game = await start(t);
  let wild;
  const seen = answers(game, (answer) => {
    const { lineIndex, positions } = answer.payload.lineWins[0];
    const reel = positions.at(-1);
    wild = { row: lines[lineIndex][reel], reel };
    answer.matrix[wild.row][reel] = 9;
  });
  const scaleOf = async (row, reel) => {
    const { scale } = await game.node(`Window/Reel${reel}/Cell${row}`);
    return scale.x ?? scale;
  };
  game.server.force("one fall");
  await game.tap("Spin");
  await game.untilVisible("Cascades/LineWin", { within: 5 });
  assert.equal(await symbolOf(game, wild.row, wild.reel), "symbol/9");
  assert.ok((await scaleOf(wild.row, wild.reel)) > 1.1, "the wild grows with its line");
  await game.untilHidden("Cascades/LineWin", { within: 3 });
  assert.ok((await scaleOf(wild.row, wild.reel)) > 1.1, "the wild keeps its size after its line");
  await game.rest();
  assert.equal(seen.length, 2);
  for (let row = 0; row < 3; row++) near(await scaleOf(row, wild.reel), 1, 0.001);
});

test("a cell on two winning lines is framed with each, and falls away once", async (t) => {
  const game = await start(t);
  // The top line and the V share the top cell of the first reel.
  answers(game, (answer) => {
    const [first] = answer.payload.lineWins;
    answer.payload.lineWins = [1, 3].map((lineIndex) => ({ ...first, lineIndex, positions: [0, 1, 2] }));
  });
  game.server.force("two lines fall");
  await game.tap("Spin");
  for (const line of [1, 3]) {
    await game.until(() => game.visible(`Lines/Line${line + 1}`), { within: 5 });
    assert.ok((await litCells(game)).includes("0,0"), `line ${line + 1} frames the shared cell`);
  }
  await game.rest();
  const fallen = (reel) =>
    game.log.filter(({ text }) => text.startsWith(`  eliminated symbol  downwordd : col ${reel} `)).length;
  assert.deepEqual([0, 1, 2, 3, 4].map(fallen), [1, 2, 2, 0, 0]);
});

test("each symbol that drops in is logged by its cell from the top down, with what the next grid put where a blast was", async (t) => {
  const game = await start(t);
  // The top line and the V: the first reel loses its top cell, the second its two upper ones, the third its top and
  // bottom ones.
  const seen = answers(game, (answer) => {
    const [first] = answer.payload.lineWins;
    answer.payload.lineWins = [1, 3].map((lineIndex) => ({ ...first, lineIndex, positions: [0, 1, 2] }));
  });
  game.server.force("two lines fall");
  await game.tap("Spin");
  await game.rest();
  const next = (row, reel) => Number(seen[1].matrix[row][reel]);
  const dropped = (row, reel) => [
    `Row Col :${row}${reel}`,
    `  eliminated symbol  downwordd : col ${reel}   Row :${row}`,
  ];
  const found = (row, reel) => [`Row Col : 1   ${row}${reel}`, ` Set New Symbol value : ${next(row, reel)}`];
  const told = game.log
    .map(({ text }) => text)
    .filter((text) => /^(Row Col |  eliminated symbol| Set New Symbol)/.test(text));
  const [rowCol, place] = dropped(0, 0);
  assert.deepEqual(told, [
    ...[rowCol, ...found(0, 0), place],
    ...[dropped(0, 1)[0], ...found(0, 1), dropped(0, 1)[1]],
    ...[dropped(1, 1)[0], ...found(1, 1), dropped(1, 1)[1]],
    ...[dropped(0, 2)[0], ...found(0, 2), dropped(0, 2)[1]],
    ...dropped(1, 2),
  ]);
});

test("a line's win is a slim tag along the lower edge of its cell on the middle reel, under the symbol it pays for", async (t) => {
  const game = await start(t);
  const seen = answers(game, (answer) => (answer.payload.lineWins[0].win = 1.5));
  game.server.force("one fall");
  await game.tap("Spin");
  await game.untilVisible("Cascades/LineWin", { within: 5 });
  const row = lines[seen[0].payload.lineWins[0].lineIndex][2];
  const tag = (await game.node("Cascades/LineWin")).box;
  const symbol = (await game.node(`Window/Reel2/Cell${row}/Symbol`)).box;
  // Below most of the symbol: it may cross no more than the foot of its picture.
  assert.ok(tag.y > symbol.y + symbol.height * 0.7, JSON.stringify({ tag, symbol }));
  await game.rest();
});

describe("the stake, the lines of a step and the minute away, at their edges", () => {
  test("a spin above the balance sends nothing, opens the low-balance popup and gives the spin button back after 1 s", async (t) => {
    const game = await start(t, { balance: 0.85 });
    // The first init finds the balance short already.
    await game.tap("LowBalancePopup/Ok");
    await game.untilHidden("LowBalancePopup");
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { every: 0 });
    const opened = game.time;
    assert.equal(spins(game).length, 0);
    assert.equal(await game.text("Balance/Value"), "0.850");
    assert.equal((await game.node("Spin")).interactable, false);
    await game.until(async () => (await game.node("Spin")).interactable, { every: 0, within: 3 });
    near(game.time - opened, 1, 0.1);
    assert.ok(await game.visible("LowBalancePopup"));
  });

  test("the stake counts off the balance in 0.8 s once the reels have started, in three decimals at every step", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    const texts = [];
    for (let look = 0; look < 20; look++) {
      texts.push(await game.text("Balance/Value"));
      await game.step(0.1);
    }
    assert.ok(
      texts.every((text) => /^\d+\.\d{3}$/.test(text)),
      `${texts}`,
    );
    const [from, to] = [texts.findLastIndex((text) => text === "1000.000"), texts.indexOf("999.100")];
    assert.ok(texts.slice(from + 1, to).length >= 5, `${texts}`);
    near((to - from) * 0.1, 0.8, 0.15);
    await game.rest();
    await game.checkBalance();
  });

  test("two lines of one step: each shows for 1.5 s of its 3, and the next grid is asked for at 6 s", async (t) => {
    const game = await start(t);
    await spin(game, "two lines fall");
    await game.untilVisible("Cascades/LineWin", { every: 0, within: 6 });
    const first = game.time;
    near(await timeToHide(game, "Cascades/LineWin"), 1.5, 0.05);
    near(await timeToShow(game, "Cascades/LineWin"), 1.5, 0.05);
    near(await timeToHide(game, "Cascades/LineWin"), 1.5, 0.05);
    assert.equal(spins(game).length, 1);
    await game.until(() => spins(game).length === 2, { every: 0 });
    near(game.time - first, 6, 0.08);
    await game.rest();
    await game.checkBalance();
  });

  test("the free-spin popup skipped at once still lets night fall 2 s after it opened", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30, every: 0 });
    const opened = game.time;
    game.server.force("loss");
    await game.step(0.5);
    await game.tap("FreeSpinPopup/Card/Start");
    assert.equal(await game.visible("FreeSpinPopup"), false);
    assert.equal((await game.node("Scenery")).sprite, "backdrop");
    await game.until(async () => (await game.node("Scenery")).sprite === "backdrop-night", { every: 0, within: 3 });
    near(game.time - opened, 2, 0.05);
  });

  test("out of focus only the running game clock counts: a sleep of two minutes between leaves the link", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.step(30);
    await game.suspend(120);
    await game.step(29);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(1.5);
    assert.ok(await game.visible("DisconnectPopup"));
  });
});

test("a link given up clicks as the reconnection popup opens and as the disconnection popup opens, and no more", async (t) => {
  await checkLostLinkClicksTwice(await start(t), t);
});

describe("what the spin logs of turbo and of each reel's stop", () => {
  test("a turbo spin logs the flag as True once, and each of the five stops logs its sound; a stopped spin logs none", async (t) => {
    const game = await start(t);
    const lines = () => game.log.map(({ text }) => text);
    await spin(game, "loss");
    await game.tap("Stop");
    await game.rest();
    assert.equal(lines().filter((text) => text === "playing stop sound").length, 0);
    await game.tap("Turbo");
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(
      lines().filter((text) => text.startsWith("IS TURBO ON")),
      ["IS TURBO ON True"],
    );
    assert.equal(lines().filter((text) => text === "playing stop sound").length, 5);
  });

  test("a free spin without turbo logs the flag as False, each free spin once, and skips the stop button's window", async (t) => {
    const game = await start(t);
    const flags = () => game.log.map(({ text }) => text).filter((text) => text.startsWith("IS TURBO ON"));
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    game.server.force("loss");
    await game.until(() => spins(game).length === 2, { within: 10, every: 1 / 60 });
    // The answer comes at once: the window is its 0.1 s, and the first reel lands as it ends.
    near(await game.timeUntil(async () => !(await isTurning(game, 0)), { every: 0 }), 0.1, 0.04);
    assert.deepEqual(flags(), ["IS TURBO ON False"]);
    game.server.force("loss");
    await game.until(() => spins(game).length === 3, { within: 10 });
    await game.step(1);
    assert.deepEqual(flags(), ["IS TURBO ON False", "IS TURBO ON False"]);
  });
});

describe("free spins and the wild reel, in their time", () => {
  test("in free spins a line shows for 0.75 s, the next grid is asked for at 1.5 s, and the shake lasts 0.75 s", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    game.server.force("one fall");
    await game.untilVisible("Cascades/LineWin", { within: 20, every: 0 });
    const asked = spins(game).length;
    near(await timeToHide(game, "Cascades/LineWin"), 0.75, 0.05);
    near(await game.timeUntil(() => spins(game).length === asked + 1), 0.75, 0.05);
    near(await timeToShow(game, "Cascades/Blasts"), 0.5 + 0.75, 0.06);
  });

  test("free spins follow each other 0.2 s after a loss and 1.2 s after a win", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    game.server.force("loss");
    await game.untilVisible("FreeSpinBoard", { within: 10 });
    const asked = spins(game).length;
    await game.until(() => spins(game).length === asked + 1, { within: 10, every: 0 });
    // A losing free spin ends as its last reel settles.
    await game.until(async () => !(await isTurning(game, 0)), { within: 5, every: 0 });
    await game.until(async () => !(await isTurning(game, 4)), { within: 5, every: 0 });
    game.server.force("one fall");
    // The next one asks once its five reels have started, 0.1 s apart.
    near(await game.timeUntil(() => spins(game).length === asked + 2), 0.5 + 0.2 + 0.5, 0.08);
    // A winning one ends as its fall has had its second.
    const ended = () => game.log.some(({ text }) => text === "#### check popup false 1");
    await game.until(ended, { within: 30, every: 0 });
    assert.equal(spins(game).length, asked + 3, "the fall's own grid");
    game.server.force("loss");
    near(await game.timeUntil(() => spins(game).length === asked + 4), 1.2 + 0.5, 0.08);
  });

  test("free spins won again in free spins: the run stops, and the popup opens 0.25 s after the spin ends", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    const seen = answers(game);
    game.server.force("free spins");
    await game.untilHidden("FreeSpinPopup", { within: 10 });
    await game.until(() => seen.some((answer) => answer.features.freeSpin.isTriggered), { within: 30, every: 0 });
    if (seen.length === 1) {
      // No fall: the spin ends as its last reel settles, half a second after its stop begins.
      await game.until(async () => !(await isTurning(game, 4)), { within: 5, every: 0 });
      near(await timeToShow(game, "FreeSpinPopup"), 0.5 + 0.25, 0.08);
    } else {
      // After a fall: a second and a frame after the fall's total shows.
      const total = seen.at(-1).features.totalCascadeWin.toFixed(3);
      await game.until(async () => (await game.text("Win/Value")) === total, { within: 20, every: 0 });
      near(await timeToShow(game, "FreeSpinPopup"), 1 + 0.25, 0.08);
    }
  });

  test("free spins won again tell as extra the new count less the spins left, and as total the new count", async (t) => {
    const game = await start(t);
    const awards = () => game.log.map(({ text }) => text).filter((text) => /^(ExtraSpins|Total Spins): /.test(text));
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    const seen = answers(game);
    game.server.force("free spins");
    await game.until(() => awards().length === 4, { within: 60, every: 0 });
    const total = seen.find(({ features }) => features.freeSpin.isTriggered).features.freeSpin.freeSpinCount;
    // Ten were won, and the first of them was under way as ten more came.
    assert.equal(total, 19);
    assert.deepEqual(awards(), ["ExtraSpins: 10", "Total Spins: 10", "ExtraSpins: 10", `Total Spins: ${total}`]);
  });

  test("the wild reel sounds as its banner rises, and the spin goes on 0.75 s after the banner comes to rest", async (t) => {
    const game = await start(t);
    const clips = await clipsOf(game, async () => {
      await spin(game, "column wild");
      await game.untilVisible("FullReelWild", { within: 6, every: 0 });
    });
    assert.ok(clips.includes("wild"), `${clips}`);
    await game.untilVisible("FullReelWildRest", { within: 3, every: 0 });
    near(
      await game.timeUntil(async () => (await game.visible("Cascades/LineWin")) || (await game.tappable("Spin"))),
      0.75,
      0.05,
    );
    await game.rest({ within: 90 });
    await game.checkBalance();
  });

  test("auto spin stops for free spins won on its way and goes on by itself after them", async (t) => {
    await checkAutoSpinWaitsOutFreeSpins(await start(t), { shown: "FreeSpinPopup", count: 10 });
  });
});

test("a press shrinks a button to 0.8 in 0.2 s and its release gives it back; the pointer over it, or over a locked one, changes nothing", async (t) => {
  await checkPressShrinkOnly(await start(t));
});

test("a stop pressed while the grid is awaited lands the reels a frame apart, with one stop sound; max bet leaves the pays", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  const from = game.sounds.length;
  const asked = game.server.requests.length;
  await spin(game, "loss");
  await game.step(0.6);
  await game.tap("Stop");
  await game.until(() => game.server.requests.length > asked, { within: 3 });
  const stops = [];
  for (let frame = 0; frame < 200 && stops.filter((at) => at !== undefined).length < 5; frame++, await game.frames(1))
    for (let reel = 0; reel < 5; reel++)
      if (stops[reel] === undefined && !(await isTurning(game, reel))) stops[reel] = game.time;
  for (let reel = 1; reel < 5; reel++) near(stops[reel] - stops[reel - 1], 1 / 60, 0.005);
  await game.rest();
  assert.deepEqual(game.sounds.slice(from).filter(({ clip }) => clip === "stop").length, 1);

  await game.tap("BetPlus");
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  const pays = await game.text("Pays0/Text");
  await game.tapThrough("PaytablePopup/Close", "MenuClose", "MaxBet", "MenuOpen", "Menu/Paytable");
  assert.equal(await game.text("Pays0/Text"), pays);
});

describe("a fall and the golden frame, frame by frame", () => {
  test("the golden frame swings past its new reel and comes back onto it 1 s after the answer", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.rest();
    const from = (await game.node("GoldenFrame")).position.x;
    const seen = answers(game, (answer) => (answer.features.wild.column = from < 0 ? 4 : 0));
    await spin(game, "loss");
    await game.until(() => seen.length === 1, { within: 5, every: 0 });
    const target = reelX(seen[0].features.wild.column);
    const xs = [];
    for (let sample = 0; sample < 30; sample++) {
      xs.push((await game.node("GoldenFrame")).position.x);
      await game.step(0.05);
    }
    const began = xs.findIndex((x) => Math.abs(x - from) > 0.5);
    const arrived = xs.findIndex((x, at) => at > began && xs.slice(at).every((y) => Math.abs(y - target) < 0.5));
    assert.ok(Math.max(...xs.map((x) => (x - target) * Math.sign(target - from))) > 5, "it overshoots");
    near((arrived - began) * 0.05, 1, 0.1);
    await game.rest();
  });

  test("a winner shakes 10 out and back twice in 0.4 s, the new symbol drops past its place and settles, and the grid is applied once for each reel that falls", async (t) => {
    const game = await start(t);
    const seen = answers(game);
    game.server.force("one fall");
    await game.tap("Spin");
    await game.untilVisible("Cascades/LineWin", { within: 5 });
    const [first] = seen;
    const won = first.payload.winAmount.toFixed(3);
    assert.equal(await game.text("Win/Value"), won, "the first grid's win while its lines show");
    await game.untilHidden("Cascades/LineWin", { within: 3 });
    assert.deepEqual(await litCells(game), [], "the frames go with their line");
    const { lineIndex, positions } = first.payload.lineWins[0];
    const reel = positions[0];
    const cell = `Window/Reel${reel}/Cell${lines[lineIndex][reel]}`;
    await game.until(() => spins(game).length === 2, { within: 3, every: 0 });
    await game.until(async () => (await game.node(cell)).position.x !== 0, { within: 1, every: 0 });
    const xs = [];
    for (let sample = 0; sample < 30; sample++) {
      xs.push((await game.node(cell)).position.x);
      await game.step(0.02);
    }
    near(Math.max(...xs), 10, 0.5);
    assert.equal(xs.filter((x, at) => at > 0 && x === 0 && xs[at - 1] !== 0).length, 2, "back at its place twice");
    assert.ok(
      xs.slice(24).every((x) => x === 0),
      "still after 0.4 s",
    );
    assert.equal(await game.text("Win/Value"), won, "the step's total comes after the fall");
    await game.untilVisible("Cascades/Blasts", { within: 3, every: 0 });
    await game.untilHidden("Cascades/Blasts", { within: 3, every: 0 });
    const top = [];
    for (let frame = 0; frame < 25; frame++) {
      top.push((await game.node(`Window/Reel${reel}/Cell0`)).position.y);
      await game.frames(1);
    }
    assert.ok(Math.min(...top) < rowY(0) - 10, "the new symbol drops past its place");
    near(top.at(-1), rowY(0), 0.5);
    await game.rest();
    const applied = game.log.filter(({ text }) => text === "Setting symbol values from result matrix...").length;
    assert.equal(applied, new Set(positions).size);
  });

  test("a grid that wins without falling shows its win and draws no line", async (t) => {
    const game = await start(t);
    const seen = answers(game, (answer) => (answer.features.isCascade = false));
    game.server.force("one fall");
    await game.tap("Spin");
    await game.rest({ within: 30 });
    assert.equal(spins(game).length, 1);
    assert.equal(await game.text("Win/Value"), seen[0].payload.winAmount.toFixed(3));
    assert.ok(!game.log.some(({ text }) => text.startsWith("#######WIN LIne")));
    await spin(game, "loss");
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
  });

  test("in free spins the fall's own wilds turn 0.4 s apart after it, and the spin's go as the fall begins", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    const turns = [
      [[0, 4]],
      [
        [2, 4],
        [1, 4],
      ],
    ];
    game.server.fault("SPIN", { edit: (answer) => (answer.features.wild.positions = turns.shift()), times: 2 });
    game.server.force("one fall");
    await game.untilVisible("WildTurn4_0", { within: 20, every: 0 });
    await game.until(() => game.visible("Cascades/LineWin"), { within: 6, every: 0 });
    assert.equal(await game.visible("WildTurn4_0"), false);
    await game.untilVisible("WildTurn4_2", { within: 10, every: 0 });
    near(await game.timeUntil(() => game.visible("WildTurn4_1")), 0.4, 0.05);
    const ended = () => game.log.some(({ text }) => text === "#### check popup false 1");
    near(await game.timeUntil(ended), 0.4 + 3 + 1, 0.08);
  });
});

test("turbo keeps the reels' 0.2 s between their stops", async (t) => {
  const game = await start(t);
  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 1, { every: 0 });
  near(await timeToStop(game, 0), 0.1, 0.06);
  for (let reel = 1; reel < 5; reel++) near(await timeToStop(game, reel), 0.2, 0.04);
  await game.rest();
});

test("the reels open on symbols drawn from the first eleven, never the free spin", async (t) => {
  const seen = new Set();
  for (let visit = 0; visit < 4; visit++) {
    const game = await start(t);
    for (let reel = 0; reel < 5; reel++) for (const sprite of await columnOf(game, reel)) seen.add(sprite);
  }
  const ids = [...seen].map((sprite) => Number(/(\d+)$/.exec(sprite)?.[1]));
  assert.ok(ids.length > 3, [...seen].join());
  assert.ok(
    ids.every((id) => id >= 0 && id <= 10),
    [...seen].join(),
  );
});

test("the scaler's match follows the window's shape: the width, the height, halfway, or between for a tall one", async (t) => {
  const game = await start(t);
  await game.step(2);
  const from = game.log.length;
  for (const size of ["2400,1080", "1080,2400", "1920,1080", "1024,768"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(1.6);
  }
  const matches = game.log
    .slice(from)
    .map(({ text }) => text)
    .filter((text) => text.startsWith("matchWidthOrHeight set to: "))
    .map((text) => Number(text.slice(27)));
  assert.equal(matches.length, 4);
  for (const [match, expected] of matches.map((match, at) => [match, [1, 0.4188, 0.5, 0][at]]))
    near(match, expected, 0.0001);
});

describe("the steps of a chain, in their time", () => {
  test("a grid that comes late holds the shake until 0.5 s after it, with the line gone meanwhile", async (t) => {
    const game = await start(t);
    await spin(game, "one fall");
    await game.untilVisible("Cascades/LineWin", { within: 5 });
    const [row, reel] = (await litCells(game))[0].split(",").map(Number);
    const cell = `Window/Reel${reel}/Cell${row}`;
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await game.until(() => spins(game).length === 2, { within: 4, every: 1 / 60 });
    await game.step(2.3);
    assert.equal(await game.visible("Cascades/LineWin"), false);
    assert.equal((await game.node(cell)).position.x, 0, "still while the grid is awaited");
    near(2.3 + (await game.timeUntil(async () => (await game.node(cell)).position.x !== 0)), 2.5, 0.08);
    await game.rest();
    await game.checkBalance();
  });

  test("each step ends on the server's balance and total, and the next step's line shows 1 s after the fall", async (t) => {
    const game = await start(t);
    const seen = answers(game);
    await spin(game, "cascade chain");
    await game.untilVisible("Cascades/LineWin", { within: 5 });
    await game.untilVisible("Cascades/Blasts", { within: 10 });
    await game.untilHidden("Cascades/Blasts", { within: 2, every: 0 });
    const shown = await game.timeUntil(() => game.visible("Cascades/LineWin"));
    near(shown, 1, 0.12);
    assert.equal(await game.text("Balance/Value"), seen[1].player.balance.toFixed(3));
    assert.equal(await game.text("Win/Value"), seen[1].features.totalCascadeWin.toFixed(3));
    await game.rest({ within: 90 });
    await game.checkBalance();
  });
});

describe("a reel's run from start to rest", () => {
  test("a reel gathers speed over 0.6 s, loops at an even pace every 0.5 s, lands evenly in 0.35 s past its place and settles back in 0.15 s", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("Window/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    const trace = [];
    for (let frame = 0; frame < 200; frame++, await game.frames(1)) trace.push({ time: game.time, y: await y() });
    const moves = trace.slice(1).map((now, index) => trace[index].y - now.y);
    // A loop begins where the strip jumps back up.
    const jumps = moves.flatMap((move, index) => (move < 0 ? [index + 1] : []));
    const [startedAt, firstLoop, secondLoop] = [trace.findIndex(({ y }) => y !== trace[0].y) - 1, ...jumps];
    near(trace[firstLoop].time - trace[startedAt].time, 0.6, 1 / 30);
    near(trace[secondLoop].time - trace[firstLoop].time, 0.5, 1 / 30);
    assert.ok(moves[startedAt + 2] < moves[firstLoop - 2] / 4, "the start gathers speed");
    const looping = moves.slice(firstLoop, secondLoop - 1);
    assert.ok(Math.max(...looping) - Math.min(...looping) < 0.5, `an even pace: ${looping}`);
    // The landing: the strip is placed a few cells above its rest, falls evenly past it and settles back up onto it.
    const placed = moves.findIndex((move, index) => index > secondLoop && move > 2 * looping[0]) + 1;
    const landed = trace.findIndex(({ y }, index) => index > placed && y === rest);
    const lowest = trace.reduce((low, at, index) => (at.y < trace[low].y ? index : low), 0);
    assert.ok(trace[lowest].y < rest, "it passes its place");
    const falling = moves.slice(placed, lowest - 1);
    assert.ok(Math.max(...falling) - Math.min(...falling) < 0.5, `an even fall: ${falling}`);
    near(trace[lowest].time - trace[placed].time, 0.35, 1 / 30);
    near(trace[landed].time - trace[lowest].time, 0.15, 1 / 30);
    await game.rest();
  });
});

describe("a turbo reel stopped in its start", () => {
  test("in turbo a reel stopped while it still gathers speed goes straight to its landing, without a loop", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    const y = async () => (await game.node("Window/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    const trace = [];
    for (let frame = 0; frame < 90; frame++, await game.frames(1)) trace.push(await y());
    const landed = trace.findIndex((at, index) => trace.slice(index).every((later) => later === rest));
    assert.ok(landed > 0 && landed < 60, `it rests within a second: ${trace}`);
    const moves = trace.slice(1, landed).map((at, index) => trace[index] - at);
    assert.ok(!moves.some((move) => move < -200), `no loop begins: ${trace}`);
    await game.rest();
  });
});

describe("the logs of a fall and a run", () => {
  test("a fall logs each reel it completes, and a run of free spins its start once", async (t) => {
    const game = await start(t);
    await spin(game, "one fall");
    await game.rest({ within: 30 });
    const completes = game.log.filter(({ text }) => /^\[Column \d\] cascade complete\.$/.test(text));
    assert.ok(completes.length >= 1 && completes.length <= 5, completes.map(({ text }) => text).join());
    await spin(game, "free spins");
    await game.rest({ within: 300 });
    assert.equal(game.log.filter(({ text }) => text === "Free Spins chnaces").length, 1);
  });
});

describe("the way out, the paytable's pages and the switches", () => {
  test("each press on the way out is logged: the exit button, no, the cross and yes", async (t) => {
    const game = await start(t);
    const from = game.log.length;
    const quitLines = () =>
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /^[Qq]uit event/.test(text));
    await game.tapThrough("GameExit_Button", "QuitPopup/No");
    await game.tapThrough("GameExit_Button", "QuitPopup/Close");
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    await game.untilLeft();
    assert.deepEqual(quitLines(), [
      "Quit event: pressed Big_X button",
      "quit event: pressed NO Button ",
      "Quit event: pressed Big_X button",
      "quit event: pressed Small_X Button ",
      "Quit event: pressed Big_X button",
      "quit event: pressed YES Button ",
    ]);
  });

  test("the paytable's pages turn round at both ends and open again on the first", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.tapThrough("PaytablePopup/Previous");
    assert.equal(await game.visible("Pays0"), false, "previous from the first shows the last");
    await game.tapThrough("PaytablePopup/Next");
    assert.equal(await game.visible("Pays0"), true, "next from the last shows the first");
    await game.tapThrough("PaytablePopup/Next", "PaytablePopup/Close", "MenuClose");
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    assert.equal(await game.visible("Pays0"), true, "opened again on the first");
  });

  test("auto spin rests 0.2 s after a spin that won nothing and 1.2 s after one that won", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.features.isCascade = false) });
    game.server.force("loss");
    await game.tap("AutoSpin");
    const asked = [];
    for (const outcome of ["one fall", "loss", "loss"]) {
      const sent = spins(game).length;
      await game.until(() => spins(game).length > sent, { within: 20, every: 0 });
      asked.push(game.time);
      game.server.force(outcome);
    }
    // The same reels' run each time; only the rest after it differs.
    near(asked[1] - asked[0] - (asked[2] - asked[1]), -1, 0.08);
    await game.tap("AutoSpinStop");
    await game.rest({ within: 30 });
  });

  test("music switched off stays off through a stay away; the effects come back", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    await game.tap("SettingsPopup/Music");
    await game.tap("SettingsPopup/Close");
    const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
    assert.equal(await heard("music"), 0);
    await game.focus(false);
    await game.step(1);
    await game.focus(true);
    await game.step(0.5);
    assert.equal(await heard("music"), 0);
    const clicks = await clipsOf(game, () => game.tapThrough("Menu/Settings"), { audible: true, frames: 2 });
    assert.ok(clicks.includes("click"), clicks.join());
  });

  test("the music and sound switches click as they turn, the sound switch heard both ways", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    const heard = (name) => clipsOf(game, () => game.tap(`SettingsPopup/${name}`), { audible: true, frames: 2 });
    assert.deepEqual(await heard("Music"), ["click"], "music off");
    assert.deepEqual(await heard("Music"), ["click"], "music on");
    assert.deepEqual(await heard("Sound"), ["click"], "sound off");
    assert.deepEqual(await heard("Sound"), ["click"], "sound on");
    assert.deepEqual(await heard("Music"), ["click"], "music with the sound back");
  });
  test("a turn waits 1 s of real time and takes 0.5 s, with the size and the match logged", async (t) => {
    await checkTurnTimes(await start(t), { wait: 1, seconds: 0.5, logsMatch: true, logsSize: true });
  });

  test("free spins won tell their extra and their total in the log", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 30 });
    const told = game.log.map(({ text }) => text).filter((text) => /^(ExtraSpins|Total Spins): /.test(text));
    assert.deepEqual(told, ["ExtraSpins: 10", "Total Spins: 10"]);
  });
  test("the menu's items rise 125 in 0.1 s, and sink back as fast before they go", async (t) => {
    const game = await start(t);
    const item = async () => {
      const { visible, position } = await game.node("Menu/Paytable");
      return visible ? Math.round(position.y) : null;
    };
    await game.tap("MenuOpen");
    await game.frames(2);
    const rising = await item();
    assert.ok(rising > 0 && rising < 125, `${rising}`);
    await game.step(0.07);
    assert.equal(await item(), 125);
    await game.tap("MenuClose");
    await game.frames(2);
    const sinking = await item();
    assert.ok(sinking > 0 && sinking < 125, `${sinking}`);
    await game.step(0.07);
    assert.equal(await item(), null);
  });
  test("the way out clicks: yes in the quit popup, as the disconnection popup's button", async (t) => {
    for (const [open, leave] of [
      [(game) => game.tapThrough("GameExit_Button"), "QuitPopup/Yes"],
      [(game) => game.server.disconnect(), "DisconnectPopup/Ok"],
    ]) {
      const game = await start(t);
      await open(game);
      await game.untilTappable(leave, { within: 3 });
      assert.deepEqual(await clipsOf(game, () => game.tap(leave), { frames: 2 }), ["click"], leave);
      await game.untilLeft();
    }
  });
  test("the window's focus is logged as it comes and goes, as the host's word would be", async (t) => {
    await checkFocusLog(await start(t));
  });
});

test("the window's focus back once a grid's lines have shown cuts the burst; back while the next spin turns leaves its loop", async (t) => {
  const game = await start(t);
  const playing = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
  const away = async () => {
    await game.focus(false);
    await game.step(0.05);
    await game.focus(true);
    await game.frames(1);
  };
  await spin(game, "one fall");
  await game.until(() => playing("explosion"), { within: 20, every: 0 });
  await away();
  assert.equal(await playing("explosion"), false);
  await game.rest();

  await spin(game, "loss");
  await game.step(0.3);
  assert.ok(await playing("spin-loop"));
  await away();
  assert.ok(await playing("spin-loop"), "a return before the lines have shown leaves the spin's sound");
  await game.rest();
});

test("the special symbols' words are found by their names in any letter case", async (t) => {
  const lowered = (init) => {
    for (const symbol of init.uiData.paylines.symbols) symbol.name = symbol.name.toLowerCase();
  };
  const game = await start(t, { before: (server) => server.fault("game:init", { edit: lowered, times: 1 }) });
  await game.tapThrough("MenuOpen", "Menu/Paytable", "PaytablePopup/Next");
  const { symbols } = rules.init({ player: {} }).uiData.paylines;
  const words = (name) => symbols.find((symbol) => symbol.name === name).description;
  for (const name of ["WILD", "MULTIPLIER", "FREESPIN", "FREESPINWILD"])
    assert.deepEqual(await game.texts(`About${name}`), [words(name)]);
  assert.ok(game.log.some(({ text }) => text === `####### 2x Multiplier :${words("MULTIPLIER")}`));
});

test("a line button shows its line only while the pointer is on it", async (t) => {
  const game = await start(t);
  const line = "LineImages/Pictures/PayoutLine3";
  assert.equal(await game.visible(line), false);
  await game.hover("Button3");
  assert.equal(await game.visible(line), true);
  await game.hover("Spin");
  assert.equal(await game.visible(line), false);
});

test("away from the window the music, the win, the button and the spin sources all fall silent", async (t) => {
  const game = await start(t);
  game.server.force("one fall");
  await game.tap("Spin");
  await game.frames(1);
  const audible = async () =>
    (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip, path }) => path ?? clip);
  assert.ok((await audible()).length >= 2, (await audible()).join());
  await game.focus(false);
  for (let step = 0; step < 40; step++) {
    await game.step(0.1);
    assert.deepEqual(await audible(), [], `at ${step / 10} s away`);
  }
  await game.focus(true);
  await game.step(0.1);
  assert.ok((await audible()).length > 0, "heard again on the return");
});

test("music switched off while away, where the switch does not end the silence, is heard again when focus comes back", async (t) => {
  const game = await start(t);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
  assert.ok((await heard("music")) > 0);
  await game.focus(false);
  await game.step(0.5);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  await game.tap("SettingsPopup/Music");
  await game.step(0.5);
  assert.equal(await heard("music"), 0, "silent while away");
  await game.focus(true);
  await game.step(0.5);
  assert.ok((await heard("music")) > 0, "the state of before the silence comes back");
});

test("a hand-off as one text reads its cookie, socketURL and nameSpace, and one that is no record is passed over", async (t) => {
  const game = await start(t);
  const inits = () => game.log.filter(({ text }) => text.includes('"initData"')).length;
  const from = game.log.length;
  await game.member("SocketIOManager", "ReceiveAuthToken", "not a record");
  await game.step(1);
  assert.equal(
    game.log.slice(from).some(({ text }) => text.startsWith("[SocketIOManager] ReceiveAuthToken called")),
    false,
  );
  const before = inits();
  const { socketURL } = await game.handOffAgain({ nameSpace: "playground" });
  await game.until(() => inits() > before, { within: 5 });
  assert.ok(
    game.log
      .slice(from)
      .some(
        ({ text }) => text === `[SocketIOManager] ReceiveAuthToken called - URL: ${socketURL}, NameSpace: playground`,
      ),
  );
});

test("details: before the first spin each cell shows one of the symbols 0 to 10, never the free spins' symbol, and plays no frames", async (t) => {
  const game = await start(t);
  const ids = [];
  await game.step(1);
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 3; row++) {
      const { sprite, frame } = await game.node(`Window/Reel${reel}/Cell${row}/Symbol`);
      assert.ok([-1, undefined].includes(frame), `reel ${reel}, row ${row} plays frame ${frame}`);
      ids.push(Number(String(sprite).split("/").at(-1)));
    }
  assert.ok(
    ids.every((id) => Number.isInteger(id) && id >= 0 && id <= 10),
    `${ids}`,
  );
});

test("a balance pushed once the stake has counted down stands until the answer's balance replaces it", async (t) => {
  const game = await start(t);
  const balance = () => game.text("Balance/Value");
  game.server.fault("SPIN", { delay: 2500, times: 1 });
  await spin(game, "loss");
  await game.until(async () => (await balance()) !== "1000.000", { within: 2, every: 0 });
  await game.step(0.9);
  game.server.push("balance:sync", JSON.stringify({ balance: 777 }));
  await game.step(0.6);
  assert.equal(await balance(), "777.000");
  await game.rest();
  await game.checkBalance();
});

test("details: pointing at line button 7 shows its line and logs its index, 6, coming and going", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await game.hover("Button7");
  assert.equal(await game.visible("PayoutLine7"), true);
  await game.hover("Spin");
  assert.equal(await game.visible("PayoutLine7"), false);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("@@ lines index")),
    ["@@ lines index 1  6", "@@ lines index 2  6"],
  );
});

test("details: an init, a result or a balance that reads as nothing or as no record is dropped, and play goes on", async (t) => {
  const game = await start(t);
  const shown = async () => [
    await game.text("Balance/Value"),
    await game.text("TotalBet/Value"),
    await game.text("Win/Value"),
  ];
  const before = await shown();
  const sent = game.server.requests.length;
  for (const event of ["game:init", "result", "balance:sync"])
    for (const text of ["null", "[1, 2]", '{"balance": "lots"', "7"]) game.server.push(event, text);
  await game.step(1);
  game.takeFaults();
  assert.deepEqual(await shown(), before);
  assert.equal(game.server.requests.length, sent, "nothing is asked for");
  assert.equal(await game.tappable("Spin"), true);
  await game.play("loss");
  await game.checkBalance();
});
