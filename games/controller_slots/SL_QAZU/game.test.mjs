import { describe } from "node:test";
import {
  linkLogScenario,
  logged,
  loggedResult,
  near,
  nearEach,
  open,
  outOfFocusAcrossSuspension,
  played,
  pushStopsTheStakeCount,
  reconnectedByPongs,
  spin,
  timesOf,
} from "../../../kit/slot_controller/scenarios.mjs";
import { awayByHost } from "../../../kit/line_slot/player.mjs";
import {
  ackOpeningLines,
  checkAuthOnSocketState,
  checkNoticesOnlyLogged,
  musicSwitchedOnAway,
  speakerButtons,
} from "../../../kit/ack_slot/scenarios.mjs";
import { hostFocusWatch } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";

const info = (game) => game.text("SpinInfo");
/** Steps until every spin asked has its answer heard: the request leaves as the reels begin to turn. */
async function untilResult(game) {
  const answers = () => game.log.filter(({ text }) => text.includes('"ResultData"') && text.includes("{")).length;
  await game.until(() => answers() >= game.server.requests.length, { every: 0 });
  await game.frames(1);
}
const lampsLit = async (game) => {
  const lit = [];
  for (let lamp = 0; lamp < 5; lamp++) if (await game.visible(`Lamp${lamp}/On`)) lit.push(lamp);
  return lit;
};
/** A grid without a line, whose middle row holds `row`. */
const middle = (row) => [[0, 5, 1, 6, 2], [...row], [3, 7, 4, 8, 0]];

/** The grid that the server's cascades leave: winners leave, survivors fall, the triples fill the top. */
function settled(answer) {
  const grid = answer.matrix.map((row) => row.map(Number));
  for (const { winnings, symbolsToFill } of answer.payload.cascades) {
    const gone = new Set(winnings.flatMap(({ symbolsToEmit }) => symbolsToEmit));
    for (let col = 0; col < 5; col++) {
      const kept = [0, 1, 2].filter((row) => !gone.has(`${row},${col}`)).map((row) => grid[row][col]);
      const fresh = [0, 1, 2]
        .slice(0, 3 - kept.length)
        .map((row) => symbolsToFill.find(([r, c]) => r === row && c === col)[2]);
      [...fresh, ...kept].forEach((id, row) => (grid[row][col] = id));
    }
  }
  return grid;
}

/** The symbols on screen, top row first, read from where each picture rests. */
async function shownGrid(game) {
  const grid = [[], [], []];
  for (let col = 0; col < 5; col++) {
    const icons = await game.nodes(`Reel${col}/Icon`);
    icons.sort((a, b) => a.box.y - b.box.y);
    icons.forEach(
      (icon, row) => (grid[row][col] = icon.sprite.startsWith("wild/") ? 12 : Number(icon.sprite.split("/")[1])),
    );
  }
  return grid;
}

test("the music switched back on while the game is away is heard at once, and is off again on its return", async (t) => {
  assert.deepEqual(await musicSwitchedOnAway(await open(t, "SL_QAZU")), { away: true, back: false });
});

test("the link answers each true socket state with AUTH, takes the first init only, and spins with four keys", async (t) => {
  const game = await open(t, "SL_QAZU");
  await checkAuthOnSocketState(game, "SL-QAZU");

  assert.equal(await info(game), "Total lines: 20 x Bet per line: 0.1 = Total bet: 2");
  await game.tap("BetPlus");
  assert.equal(await info(game), "Total lines: 20 x Bet per line: 0.2 = Total bet: 4");
  assert.equal(await game.text("TotalBet/Value"), "4");
  const balance = await game.shownBalance();
  game.server.push("game:init", {
    id: "initData",
    gameData: { bets: [7], lines: [[1, 1, 1, 1, 1]] },
    player: { balance: 5 },
  });
  await game.frames(3);
  assert.equal(await game.text("TotalBet/Value"), "4", "a later init is ignored");
  assert.equal(await game.shownBalance(), balance, "its balance too");

  await spin(game, "loss");
  await game.frames(2);
  assert.equal(await info(game), "Good Luck");
  await game.rest();
  assert.ok(logged(game, '{"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}'));
  assert.equal(await info(game), "Better Luck Next Time");
  assert.equal(await game.shownBalance(), 96);
  assert.equal(game.entered.length, 1);

  for (const [taps, total] of [
    [1, "2"],
    [1, "40"],
  ]) {
    for (let tap = 0; tap < taps; tap++) await game.tap("BetMinus");
    assert.equal(await game.text("TotalBet/Value"), total, "the bet wraps from the first step to the last");
  }
});

test("each cascade shows its lines, shoots, blasts, refills from the server's symbols and lights its lamp", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "three cascades");
  await untilResult(game);
  const answer = loggedResult(game);
  const { cascades, totalWin } = answer.payload;
  assert.equal(cascades.length, 3);

  await game.until(async () => (await info(game)).startsWith("You Won"), { every: 0 });
  assert.equal(await info(game), `You Won ${cascades[0].currentCascadeWin} `);
  assert.ok(await game.visible(`Line${cascades[0].winnings[0].lineIndex}`), "the cascade's lines show at once");
  assert.deepEqual(await lampsLit(game), []);
  const shotsBefore = played(game, "shoot").length;
  for (let lamp = 0; lamp < 3; lamp++) {
    await game.until(async () => (await lampsLit(game)).includes(lamp), { every: 0 });
    assert.deepEqual(await lampsLit(game), [0, 1, 2].slice(0, lamp + 1));
  }
  assert.ok(played(game, "shoot").length >= shotsBefore + 1, "the saucers shot");
  assert.ok(played(game, "blast").length >= 1);
  await game.rest();
  assert.equal(await info(game), `Total Winnings ${totalWin} !`);
  assert.equal(await game.text("Win/Value"), totalWin.toFixed(3));
  assert.deepEqual(await shownGrid(game), settled(answer));

  await spin(game, "loss");
  await game.frames(2);
  assert.deepEqual(await lampsLit(game), [], "a spin puts the lamps out");
  await game.rest();
});

test("a cascade of wilds alone is blasted and refilled without lasers or beams", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "all-wild cascade");
  await untilResult(game);
  const answer = loggedResult(game);
  const onlyWilds = answer.payload.cascades[0].winnings.every(({ symbolsToEmit }) =>
    symbolsToEmit.every((place) => {
      const [row, col] = place.split(",").map(Number);
      return answer.matrix[row][col] === "12";
    }),
  );
  assert.ok(onlyWilds, "every winning place holds a wild");
  await game.rest();
  assert.equal(played(game, "shoot").length, 0);
  assert.equal(played(game, "pull").length, 0);
  assert.ok(played(game, "blast").length === 0 && played(game, "win").length === 1);
  assert.deepEqual(await shownGrid(game), settled(answer));
});

test("any saucer but the one over a winning place may fire at it, and a wild that falls in takes any of its pictures", async (t) => {
  const game = await open(t, "SL_QAZU");
  // A laser leaves from under its saucer and barely moves in its first frames.
  const fired = new Set();
  for (let round = 0; round < 4; round++) {
    await spin(game, "three cascades");
    for (let cascade = 0; cascade < 3; cascade++) {
      const [shots, blasts] = [played(game, "shoot").length, played(game, "blast").length];
      await game.until(() => played(game, "shoot").length > shots, { every: 0, within: 30 });
      await game.until(
        async () => {
          for (const { position } of await game.nodes("Saucers/Laser"))
            if (Math.abs(position.y - 335) < 2) fired.add(Math.round(position.x / 216) + 2);
          return played(game, "blast").length > blasts;
        },
        { every: 0, within: 5 },
      );
    }
    await game.rest();
  }
  assert.deepEqual([...fired].sort(), [0, 1, 2, 3, 4], "every saucer fires at the winning places of reels 1 to 3");

  const pictures = new Set();
  for (let round = 0; round < 3; round++) {
    await spin(game, "all-wild cascade");
    await untilResult(game);
    const wilds = async () => {
      const icons = [];
      for (let col = 0; col < 3; col++) icons.push(...(await game.nodes(`Reel${col}/Icon`)));
      return icons.map(({ sprite }) => sprite).filter((sprite) => sprite.startsWith("wild/"));
    };
    await game.until(async () => (await wilds()).length === 9, { every: 0, within: 10 });
    for (const sprite of await wilds()) pictures.add(sprite);
    await game.rest();
  }
  assert.deepEqual([...pictures].sort(), ["wild/0", "wild/1", "wild/2"]);
});

test("a winning wild plays the frames of the picture it fell in with", async (t) => {
  const game = await open(t, "SL_QAZU");
  const wilds = async () => {
    const all = [];
    for (let col = 0; col < 3; col++) all.push(...(await game.nodes(`Reel${col}/Icon`)));
    return all.filter(({ sprite }) => sprite.startsWith("wild/"));
  };
  for (let round = 0; round < 3; round++) {
    await spin(game, "all-wild cascade");
    await untilResult(game);
    // Each place's picture as it fell in, kept until the place is emptied, and every frame shown there after it.
    const [fellIn, shown] = [new Map(), []];
    const glowed = () => played(game, "win").length > round;
    await game.until(
      async () => {
        const now = await wilds();
        for (const path of fellIn.keys()) if (!now.some((icon) => icon.path === path)) fellIn.delete(path);
        for (const { path, sprite, pose } of now) {
          if (!fellIn.has(path)) fellIn.set(path, sprite);
          if (pose) shown.push([sprite, fellIn.get(path)]);
        }
        return glowed() && (await game.tappable("Spin"));
      },
      { every: 0, within: 60 },
    );
    assert.ok(shown.length > 0, "the wilds glow");
    assert.deepEqual(
      shown.filter(([sprite, picture]) => sprite !== picture),
      [],
    );
  }
});

test("a win's readout swells and shrinks until the next spin, which sets it back to full size, even a spin that the balance refuses", async (t) => {
  const game = await open(t, "SL_QAZU");
  const size = async () => (await game.node("Win/Value")).scale.x;
  for (const next of ["a spin", "a refused spin"]) {
    await spin(game, "one cascade");
    await game.rest();
    const sizes = [];
    for (let i = 0; i < 20; i++) {
      sizes.push(await size());
      await game.step(0.1);
    }
    assert.ok(Math.min(...sizes) < 0.85 && Math.max(...sizes) > 0.95, `${next}: the win pulses between rounds`);
    assert.ok((await size()) < 0.95, `${next}: it comes while the win is small`);
    if (next === "a spin") await spin(game, "loss");
    else {
      game.server.syncBalance(1);
      await game.frames(3);
      await game.tap("LowBalancePopup/Ok");
      await game.tap("Spin");
    }
    await game.frames(2);
    assert.equal(await size(), 1, next);
    await game.step(0.5);
    assert.equal(await size(), 1, `${next}: the pulse is gone`);
    if (next === "a spin") await game.rest();
  }
  assert.ok(await game.visible("LowBalancePopup"), "the balance refused the spin");
});

test("at a total bet of 4 the win popup is big from 20, huge from 40, mega from 60, and closes after 3 s", async (t) => {
  const game = await open(t, "SL_QAZU");
  await game.tap("BetPlus");
  for (const [win, title] of [
    [19.96, null],
    [20, "Big win"],
    [40, "Huge win"],
    [60, "Mega win"],
  ]) {
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.totalWin = win) });
    await spin(game, "one cascade");
    await untilResult(game);
    if (!title) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false, `${win} has no popup`);
      continue;
    }
    await game.untilVisible("WinPopup");
    assert.equal(await game.text("WinPopup/Title"), title);
    near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 3, 0.1);
    await game.rest();
  }

  await spin(game, "jackpot");
  await untilResult(game);
  const { jackpotWin } = loggedResult(game).payload;
  await game.untilVisible("WinPopup");
  assert.equal(await game.text("WinPopup/Title"), "Jackpot");
  await game.step(2.2);
  assert.equal(await game.text("WinPopup/Amount"), jackpotWin.toFixed(3));
  await game.tap("WinPopup/Skip");
  assert.equal(await game.visible("WinPopup"), false, "the skip closes it at once");
  await game.rest();
});

test("the win popup's fanfare ends with the popup, whether time or the skip closes it", async (t) => {
  const game = await open(t, "SL_QAZU");
  const sounding = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
  for (const [outcome, clip, skips] of [
    ["big win", "bigwin", false],
    ["mega win", "megawin", true],
  ]) {
    await spin(game, outcome);
    await game.untilVisible("WinPopup");
    await game.step(0.5);
    assert.ok(await sounding(clip), `${clip} plays under its popup`);
    if (skips) await game.tap("WinPopup/Skip");
    else await game.untilHidden("WinPopup");
    await game.frames(1);
    assert.equal(await sounding(clip), false, `${clip} ends with its popup`);
    await game.rest();
  }
});

test("ten free plays: the award shows for 2 s, the free-spin look, no stake, and back again", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  assert.equal(await game.text("FreeSpinPopup/Text"), "You are awarded 10 free plays.");
  const requests = game.server.requests.length;
  near(await game.timeUntil(async () => !(await game.visible("FreeSpinPopup"))), 2, 0.1);
  assert.equal((await game.node("Background")).sprite, "backdrop-free");
  assert.equal(await game.visible("Lamps"), false);
  for (let play = 0; play < 9; play++) game.server.force("loss");
  await game.rest();
  assert.equal(game.server.requests.length, requests + 10);
  assert.equal((await game.node("Background")).sprite, "backdrop");
  assert.equal(await game.visible("Lamps"), true);
  await game.checkBalance();
});

test("auto spin runs without a count, pauses for free plays and goes on after them", async (t) => {
  const game = await open(t, "SL_QAZU");
  await game.tap("Auto");
  await game.until(() => game.server.requests.length >= 3);
  game.server.force("free spins");
  for (let play = 0; play < 10; play++) game.server.force("loss");
  const before = game.server.requests.length;
  await game.untilVisible("FreeSpinPopup");
  await game.until(() => game.server.requests.length >= before + 13, { within: 120 });
  assert.ok(await game.visible("AutoStop"), "auto spin is back");
  await game.tap("AutoStop");
  await game.rest();
  assert.ok(await game.tappable("Spin"));
});

test("the host's word of lost focus closes the link after 60 s of running game time", async (t) => {
  const game = await open(t, "SL_QAZU");
  await hostFocusWatch(game);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a suspension of the process does not count toward the minute out of focus", async (t) => {
  await outOfFocusAcrossSuspension(await open(t, "SL_QAZU"));
});

test("ExitUser goes back to the lobby", async (t) => {
  const game = await open(t, "SL_QAZU");
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.untilLeft();
});

test("the result falls in a column every 0.2 s, every 0.1 s in turbo, and all at once when stopped", async (t) => {
  const game = await open(t, "SL_QAZU");
  const gaps = (times) => times.slice(1).map((time, index) => time - times[index]);
  for (const [turbo, gap] of [
    [false, 0.2],
    [true, 0.1],
  ]) {
    // The button shows the present speed, and a tap changes it.
    if (turbo) await game.tap("TurboOff");
    await spin(game, "loss");
    await untilResult(game);
    gaps(await timesOf(game, "reelstop", 5)).forEach((seconds) => near(seconds, gap, 0.04));
    await game.rest();
  }
  await game.tap("TurboOn");
  const before = played(game, "reelstop").length;
  await spin(game, "loss");
  await game.step(0.1);
  await game.tap("Stop");
  // The stop button stays in place, off, until the symbols have fallen in.
  assert.deepEqual([await game.visible("Stop"), await game.tappable("Stop")], [true, false]);
  await untilResult(game);
  await game.until(async () => !(await game.visible("Stop")), { every: 0 });
  await game.rest();
  const landings = played(game, "reelstop").slice(before);
  assert.ok(landings.length > 0);
  assert.ok(
    landings.every((time) => time - landings[0] < 0.02),
    "every column lands in the same frame",
  );
  await spin(game, "loss");
  await game.frames(2);
  assert.ok(await game.tappable("Stop"), "the next spin's stop button takes a press again");
  await game.rest();
});

test("each column's landing is heard for a tenth of a second, then cut", async (t) => {
  const game = await open(t, "SL_QAZU");
  const ringing = async () => (await game.playing()).some(({ clip }) => clip === "reelstop");
  await spin(game, "loss");
  await untilResult(game);
  for (let column = 0; column < 5; column++) {
    await game.until(ringing, { every: 0 });
    near(await game.timeUntil(async () => !(await ringing())), 0.1, 0.03);
  }
});

test("the paytable pays by the bet per line and tells the rules of the wild, the jackpot and the free plays", async (t) => {
  const game = await open(t, "SL_QAZU");
  await game.tap("BetPlus");
  await game.tap("Info");
  assert.equal(await game.text("PaytablePopup/Pays10"), "5X - 20\n4X - 8\n3X - 2\n");
  assert.deepEqual(await game.offscreen(), [], "the whole first page and its buttons are on the screen");
  await game.tap("PaytablePopup/Next");
  assert.match(await game.text("PaytablePopup/Wild"), /wild/i);
  assert.match(await game.text("PaytablePopup/Jackpot"), /jackpot/i);
  assert.equal(
    await game.text("PaytablePopup/FreeSpins"),
    "4 or more consecutive cascades trigger the free spins\n\n" +
      "4 consecutive cascades awards 10 free plays\n5 consecutive cascades awards 15 free plays\n" +
      "6 consecutive cascades awards 20 free plays\n",
  );
  assert.deepEqual(await game.texts("Lamps/Counter0"), ["4"]);
  assert.deepEqual(await game.offscreen(), [], "the whole second page and its close button are on the screen");
  await game.tap("PaytablePopup/Close");
});

test("the bets read as plain numbers, and the stake counts down in 0.4 s to what is left", async (t) => {
  const game = await open(t, "SL_QAZU");
  assert.deepEqual(
    await Promise.all(["TotalBet", "LineBet", "Lines", "Balance", "Win"].map((name) => game.text(`${name}/Value`))),
    ["2", "0.1", "20", "100.000", "0.000"],
  );
  await spin(game, "loss");
  await game.step(0.2);
  const halfway = await game.text("Balance/Value");
  assert.match(halfway, /^9\d\.\d{3}$/);
  assert.ok(Number(halfway) > 98 && Number(halfway) < 100, halfway);
  await game.step(0.3);
  assert.equal(await game.text("Balance/Value"), "98");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), "98.000");
});

test("outside auto spin a cascade's lines show together for 0.7 s, then each alone for 0.4 s; in auto spin only together", async (t) => {
  const game = await open(t, "SL_QAZU");
  for (const auto of [false, true]) {
    game.server.force("one cascade");
    if (auto) await game.tap("Auto");
    else await game.tap("Spin");
    await untilResult(game);
    const line = `Paylines/Line${loggedResult(game).payload.cascades[0].winnings[0].lineIndex}`;
    await game.untilVisible(line, { within: 10 });
    near(await game.timeUntil(async () => !(await game.visible(line))), 0.7, 0.04);
    if (auto) {
      const shots = played(game, "shoot").length;
      await game.until(() => played(game, "shoot").length > shots, { every: 0 });
      assert.equal(await game.visible(line), false, "no line on its own");
      await game.tap("AutoStop");
    } else {
      near(await game.timeUntil(() => game.visible(line)), 0.1, 0.04);
      near(await game.timeUntil(async () => !(await game.visible(line))), 0.4, 0.04);
    }
    await game.rest();
  }
});

test("turbo stays at hand while the symbols fall, and a tap then quickens the cascade's lines", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "one cascade");
  await game.frames(2);
  assert.equal(await game.tappable("Spin"), false);
  await game.tap("TurboOff");
  await untilResult(game);
  const line = `Paylines/Line${loggedResult(game).payload.cascades[0].winnings[0].lineIndex}`;
  await game.untilVisible(line, { within: 10 });
  await game.until(async () => !(await game.visible(line)), { every: 0 });
  await game.until(() => game.visible(line), { every: 0 });
  near(await game.timeUntil(async () => !(await game.visible(line))), 0.3, 0.04);
  await game.rest();

  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  for (let play = 0; play < 10; play++) game.server.force("loss");
  await game.untilHidden("FreeSpinPopup");
  await game.tap("TurboOn");
  assert.ok(await game.visible("TurboOff"), "free plays leave turbo at hand too");
  await game.rest();
});

test("a cascade of a free play tells how many are left and what it won", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  game.server.force("one cascade");
  for (let play = 0; play < 9; play++) game.server.force("loss");
  const requests = game.server.requests.length;
  await game.until(() => game.server.requests.length > requests, { every: 0 });
  await game.frames(1);
  const won = loggedResult(game).payload.cascades[0].currentCascadeWin;
  const seen = new Set();
  while (game.server.requests.length === requests + 1) {
    seen.add(await info(game));
    await game.step(0.05);
  }
  assert.ok(seen.has(`free spin left 9 You Won ${won} `), [...seen].join(" | "));
  await game.rest();
  assert.ok(
    (await game.send("playing")).some(({ clip }) => clip === "fp"),
    "the music of the free plays stays on",
  );
});

test("the saucers bob in turn, and a beam reaches down to each winning wild", async (t) => {
  const game = await open(t, "SL_QAZU");
  const heights = async () =>
    Promise.all([0, 1].map(async (saucer) => (await game.node(`Saucers/Saucer${saucer}`)).position.y));
  const [even, odd] = await heights();
  await game.step(0.5);
  const [evenLater, oddLater] = await heights();
  assert.ok(even > odd && evenLater < even && oddLater > odd, `${[even, odd, evenLater, oddLater]}`);

  game.server.force({
    grid: [
      [12, 3, 3, 0, 1],
      [5, 6, 7, 8, 9],
      [12, 4, 4, 2, 6],
    ],
    cascades: 1,
  });
  await game.tap("Spin");
  // The wild at the top stands on two winning lines, and gets a beam for each.
  await game.until(async () => (await game.nodes("Saucers/Beam")).length > 0, { every: 0, within: 20 });
  const scales = (await game.nodes("Saucers/Beam")).map(({ scale }) => scale.y).sort();
  nearEach(scales, [1, 1, 2.5], 0.01);
  await game.rest();
});

test("a spin that the server refuses leaves the line on the lines and the bet, not the round's greeting", async (t) => {
  const game = await open(t, "SL_QAZU");
  const idle = "Total lines: 20 x Bet per line: 0.1 = Total bet: 2";
  for (const start of ["Spin", "Auto"]) {
    game.server.fault("SPIN", { refuse: "No.", times: 1 });
    await game.tap(start);
    await game.frames(2);
    assert.equal(await info(game), "Good Luck", start);
    await game.rest();
    assert.equal(game.server.requests.length, start === "Spin" ? 1 : 2, start);
    assert.equal(await info(game), idle, start);
    assert.ok(await game.tappable("Spin"), start);
  }
  await spin(game, "loss");
  await game.rest();
  assert.equal(await info(game), "Better Luck Next Time", "the next round plays as any other");
});

test("a balance that falls below the bet opens the low-balance popup, and so does each spin that it refuses", async (t) => {
  const game = await open(t, "SL_QAZU");
  game.server.syncBalance(1);
  await game.frames(3);
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(await game.text("Balance/Value"), "1.000");
  await game.tap("LowBalancePopup/Ok");
  for (const start of ["Spin", "Auto"]) {
    await game.tap(start);
    await game.frames(3);
    assert.ok(await game.visible("LowBalancePopup"), start);
    assert.equal(game.server.received("SPIN").length, 0, start);
    await game.tap("LowBalancePopup/Ok");
    assert.ok(await game.tappable("Spin"), start);
  }
});

test("the settings switch the music and the other sounds apart, and the bar has no speaker of its own", async (t) => {
  const game = await open(t, "SL_QAZU");
  const heard = async (clip) => (await game.send("playing")).some((sound) => sound.clip === clip && sound.volume > 0);
  assert.deepEqual(await speakerButtons(game), []);
  await game.tap("Settings");
  await game.tap("SettingsPopup/Music");
  assert.equal((await game.node("SettingsPopup/Music")).sprite, "toggle-off");
  assert.equal(await heard("bg"), false);
  await game.tap("SettingsPopup/Sound");
  await game.tap("SettingsPopup/Music");
  await game.tap("SettingsPopup/Close");
  assert.ok(await heard("bg"));
  await spin(game, "one cascade");
  await game.step(0.3);
  assert.equal(await game.tappable("Settings"), false, "the settings wait for the spin to end");
  await game.rest();
  assert.ok(await game.tappable("Settings"));
  assert.equal(played(game, "shoot").length, 1, "the shot is heard, though muted");
  assert.ok(
    (await game.send("playing")).every(({ clip, volume }) => clip === "bg" || volume === 0),
    "only the music",
  );
});

test("free plays won during free plays replace the count that is left", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  const requests = game.server.requests.length;
  game.server.force("loss");
  game.server.force("free spins");
  await game.until(() => game.server.requests.length === requests + 2, { within: 60 });
  await game.untilVisible("FreeSpinPopup");
  assert.equal(await game.text("FreeSpinPopup/Text"), "You are awarded 10 free plays.");
  await game.rest();
  assert.equal(game.server.requests.length, requests + 2 + 10);
  assert.equal((await game.node("Background")).sprite, "backdrop");
  await game.checkBalance();
});

test("the host's word of lost focus mutes the game until focus is back", async (t) => {
  const game = await open(t, "SL_QAZU");
  const heard = async () => (await game.send("playing")).some(({ clip, volume }) => clip === "bg" && volume > 0);
  assert.ok(await heard());
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.frames(2);
  assert.equal(await heard(), false);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.frames(2);
  assert.ok(await heard());
});

test("a winning line alone frames as many symbols as it won", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "one cascade");
  await untilResult(game);
  const [first] = loggedResult(game).payload.cascades[0].winnings;
  const line = `Paylines/Line${first.lineIndex}`;
  await game.untilVisible(line, { within: 10 });
  await game.until(async () => !(await game.visible(line)), { every: 0 });
  await game.until(() => game.visible(line), { every: 0 });
  const framed = (await game.nodes("Reels/Border")).filter((border) => border.visible);
  assert.equal(framed.length, first.symbolsToEmit.length);
  await game.rest();
});

linkLogScenario("SL_QAZU", {
  title:
    "a true state told before its AUTH, each message as it comes and not as it is read, and no line of the way out",
  before: (game) => assert.ok(!game.log.some(({ text }) => text.startsWith('{"id":"initData"'))),
  notices: ["my state is True", 'JSON data sent: {"Data":{"GameID":"SL-QAZU"},"id":"Auth"}'],
  told: [
    ...ackOpeningLines,
    "Received some_event with data: {init}",
    "[SOCKET] Background timeout — closing connection",
  ],
  untold: ["Balance Sync", "Closing Socket"],
  away: awayByHost,
});

test("the planet, the comet and the satellite, and the free plays' saucer and alien, stand at the backdrops' edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t, "SL_QAZU");
  await checkEdgeScenery(game);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup");
  await game.untilHidden("FreeSpinPopup");
  await checkEdgeScenery(game, { full: "backdrop-free", bare: "bare-backdrop-free" });
});

test("auto and its stop make no click of their own, where turbo and the bet buttons do", async (t) => {
  const game = await open(t, "SL_QAZU");
  const heardOn = async (button) => {
    const from = game.sounds.length;
    await game.tap(button);
    await game.frames(2);
    return game.sounds.slice(from).map(({ clip }) => clip);
  };
  // Auto is heard as its first spin, the stop not at all.
  assert.deepEqual(await heardOn("Auto"), ["spin"]);
  await game.until(() => game.server.requests.length >= 2, { within: 30 });
  assert.deepEqual(await heardOn("AutoStop"), []);
  await game.rest();
  for (const button of ["TurboOff", "BetPlus"]) assert.deepEqual(await heardOn(button), ["button"], button);
});

test("the starting grid draws from the whole symbol list, its last pictures too", async (t) => {
  const seen = new Set();
  for (const seed of [1, 2, 3, 4, 5, 6]) {
    const game = await open(t, "SL_QAZU", { seed });
    for (const id of (await shownGrid(game)).flat()) {
      assert.ok(Number.isInteger(id) && id >= 0 && id <= 13, `symbol ${id} on the starting grid`);
      seen.add(id);
    }
    await game.close();
  }
  const ids = [...seen].sort((a, b) => a - b);
  assert.deepEqual(ids, [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]);
});

test("details: cascades past the fifth leave all five lamps lit, neither put out nor wrapped", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "free spins", { grid: middle([4, 4, 4, 9, 10]), cascades: 7 });
  await untilResult(game);
  assert.equal(loggedResult(game).payload.cascades.length, 7);
  const seen = [];
  await game.until(
    async () => {
      const lit = JSON.stringify(await lampsLit(game));
      if (seen.at(-1) !== lit) seen.push(lit);
      return (await info(game)).startsWith("Total Winnings");
    },
    { every: 0, within: 60 },
  );
  assert.deepEqual(
    seen.map((lit) => JSON.parse(lit).length),
    [0, 1, 2, 3, 4, 5],
  );
});

describe("the stop, the quit popup's click, and the sound out of focus", () => {
  test("the spin is asked as the old symbols begin to fall out", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "loss");
    await game.frames(1);
    assert.equal(game.server.requests.length, 1);
    await game.rest();
    await game.checkBalance();
  });

  test("a stopped spin's button goes once the symbols are in, and the cascades wait half a second more", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.3);
    await game.tap("Stop");
    await game.until(async () => !(await game.visible("Stop")), { within: 10, every: 0 });
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.5, 0.05);
    await game.rest();
  });

  test("the quit popup opens with one click, from its button or the back key", async (t) => {
    const game = await open(t, "SL_QAZU");
    for (const open of [() => game.back(), () => game.tap("Exit")]) {
      const clicks = played(game, "button").length;
      await open();
      await game.untilVisible("QuitPopup");
      assert.equal(played(game, "button").length, clicks + 1);
      await game.tap("QuitPopup/No");
      await game.untilHidden("QuitPopup");
    }
  });

  test("with the sounds switched off, the return of focus leaves the music silent too", async (t) => {
    const game = await open(t, "SL_QAZU");
    await game.tapThrough("Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
    const heard = async () => (await game.send("playing")).some(({ clip, volume }) => clip === "bg" && volume > 0);
    assert.ok(await heard(), "the music goes on with the sounds off");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.frames(2);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.frames(2);
    assert.equal(await heard(), false);
  });

  test("the free plays' music plays on after them", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "free spins");
    for (let play = 0; play < 10; play++) game.server.force("loss");
    await game.rest();
    const playing = (await game.send("playing")).map(({ clip }) => clip);
    assert.ok(playing.includes("fp") && !playing.includes("bg"), playing.join(", "));
  });
});

describe("details: the link's silence, a pushed balance, the fanfares and the size reports", () => {
  test("pings left unanswered bring the reconnecting popup at the third miss and the disconnection at the fifth", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.fault("game:ping", { silence: true });
    const silent = game.time;
    await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
    const unsteady = game.time - silent;
    // The first unanswered ping leaves up to 2 s after the silence begins, and each check after it counts a miss.
    assert.ok(unsteady > 6 && unsteady <= 8.05, `the reconnecting popup after ${unsteady} s`);
    assert.equal(await game.visible("DisconnectPopup"), false);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 20, every: 0 }), 4, 0.05);
  });

  test("a pushed balance leaves the win as it stands, and a push that reads as nothing is let go", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "one cascade");
    await game.rest();
    const win = await game.text("Win/Value");
    assert.notEqual(win, "0.000");
    game.server.syncBalance(123.4);
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "123.400");
    assert.equal(await game.text("Win/Value"), win);
    game.server.push("balance:sync", "not a player");
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "123.400");
    assert.equal(await game.text("Win/Value"), win);
  });

  test("the win popup counts up from nothing over 2 s, and its fanfare takes over from the win's sound", async (t) => {
    const game = await open(t, "SL_QAZU");
    const sounding = async (clip) => (await game.playing()).some((sound) => sound.clip === clip);
    for (const [outcome, clip] of [
      ["huge win", "bigwin"],
      ["jackpot", "megawin"],
    ]) {
      await spin(game, outcome);
      await untilResult(game);
      const { totalWin, jackpotWin, isJackpot } = loggedResult(game).payload;
      const amount = isJackpot ? jackpotWin : totalWin;
      await game.untilVisible("WinPopup", { every: 0 });
      assert.ok(await sounding(clip), `${outcome}: ${clip} plays`);
      assert.equal(await sounding("win"), false, `${outcome}: the win's sound gives way`);
      await game.step(1);
      const halfway = Number(await game.text("WinPopup/Amount"));
      assert.ok(halfway > 0.3 * amount && halfway < amount, `${outcome}: ${halfway} of ${amount} after 1 s`);
      assert.match(await game.text("WinPopup/Amount"), /^\d+\.\d{3}$/);
      await game.step(1.05);
      assert.equal(await game.text("WinPopup/Amount"), amount.toFixed(3), outcome);
      await game.rest();
    }
  });

  test("auto spin rests 1 s between a round's end and the next request", async (t) => {
    const game = await open(t, "SL_QAZU");
    for (let round = 0; round < 3; round++) game.server.force("loss");
    await game.tap("Auto");
    await game.until(async () => (await info(game)) === "Better Luck Next Time", { every: 0 });
    const asked = game.server.requests.length;
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), 1, 0.05);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("a size report is applied 1 s after it comes, only the last of two, a square one upright, a bad one not at all", async (t) => {
    const game = await open(t, "SL_QAZU");
    const rotation = async () => (await game.node("Stage")).rotation;
    const warnings = () =>
      game.log.filter(({ level, text }) => level === "warning" && /SwitchDisplay/.test(text)).length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.6);
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(2);
    near(await rotation(), 0, 0.5);

    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.95);
    near(await rotation(), 0, 0.5);
    await game.step(0.6);
    near(await rotation(), -90, 0.5);

    for (const [report, count] of [
      ["1920;1080", 1],
      ["1920,0", 2],
      ["1920,1080,1", 3],
    ]) {
      await game.member("OrientationChange", "SwitchDisplay", report);
      await game.step(1.6);
      near(await rotation(), -90, 0.5);
      assert.equal(warnings(), count, report);
    }
  });

  test("a turn into an upright window eases out over its 0.5 s, fast at first and slow to settle", async (t) => {
    const game = await open(t, "SL_QAZU");
    const rotation = async () => (await game.node("Stage")).rotation;
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.until(async () => (await rotation()) < -0.01, { every: 0, within: 2 });
    // Where the turn stands at its first frame tells how far into its time it is; the rest follows the cubic ease.
    const eased = (progress) => -90 * (1 - (1 - Math.min(progress, 1)) ** 3);
    const begun = 1 - Math.cbrt(1 - (await rotation()) / -90);
    for (const later of [0.1, 0.2, 0.3]) {
      await game.step(0.1);
      near(await rotation(), eased(begun + later / 0.5), 1);
    }
    await game.step(0.3);
    near(await rotation(), -90, 0.01);
  });

  test("the back key still opens the quit popup on the way out of a lost link", async (t) => {
    const game = await open(t, "SL_QAZU");
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(61);
    await game.untilVisible("DisconnectPopup");
    await game.tap("DisconnectPopup/Ok");
    const clicks = played(game, "button").length;
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"));
    assert.equal(played(game, "button").length, clicks + 1);
    // The key rests for 0.35 s between two presses, and the game goes 0.5 s after the tap.
    await game.step(0.36 - 2 / 60);
    await game.back();
    await game.frames(2);
    assert.equal(await game.visible("QuitPopup"), false, "and closes it again");
    await game.untilLeft();
  });
});

describe("details: the bet's wrap, a count without cascades, and the pull sound of a cascade without wilds", () => {
  test("one step down from the first bet gives the last, and one up from the last the first", async (t) => {
    const game = await open(t, "SL_QAZU");
    await game.tap("BetMinus");
    assert.equal(await info(game), "Total lines: 20 x Bet per line: 2 = Total bet: 40");
    await game.tap("BetPlus");
    assert.equal(await info(game), "Total lines: 20 x Bet per line: 0.1 = Total bet: 2");
  });

  test("a cascade count with no cascades listed goes straight to the total, written shortest", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.fault("SPIN", {
      times: 1,
      edit: ({ payload }) => ((payload.cascades = []), (payload.totalWin = 1.25)),
    });
    await spin(game, "one cascade");
    await game.rest();
    assert.equal(await info(game), "Total Winnings 1.25 !");
    assert.equal(await game.text("Win/Value"), "1.250");
    assert.equal(played(game, "shoot").length, 0);
    assert.ok(await game.tappable("Spin"));
  });

  test("a cascade without wilds is shot, blasted and still heard pulling, and tells what it won", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "one cascade");
    await untilResult(game);
    const won = loggedResult(game).payload.cascades[0].currentCascadeWin;
    const seen = new Set();
    for (let step = 0; step < 60; step++) {
      seen.add(await info(game));
      await game.step(0.05);
    }
    await game.rest();
    assert.ok(seen.has(`You Won ${won} `), [...seen].join(" | "));
    assert.deepEqual(
      ["shoot", "pull", "blast"].map((clip) => played(game, clip).length),
      [1, 1, 1],
    );
  });
});

describe("details: popups that stay open together, and a skipped win popup's close", () => {
  test("a skipped win popup's timed close is cancelled: a paytable opened after it stays", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 60, every: 0 });
    await game.step(0.3);
    await game.tap("WinPopup/Skip");
    await game.until(async () => await game.tappable("Info"), { within: 20, every: 0 });
    await game.tap("Info");
    assert.ok(await game.visible("PaytablePopup"));
    await game.step(3.2);
    assert.ok(await game.visible("PaytablePopup"), "the paytable stays");
  });

  test("the quit popup opens over the paytable, which stays when it closes", async (t) => {
    const game = await open(t, "SL_QAZU");
    await game.tap("Info");
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"));
    assert.ok(await game.visible("PaytablePopup"), "under the quit popup");
    await game.tap("QuitPopup/No");
    await game.frames(2);
    assert.ok(await game.visible("PaytablePopup"), "after it");
  });

  test("an internal error, an alert and another device are only logged", async (t) => {
    await checkNoticesOnlyLogged(await open(t, "SL_QAZU"));
  });

  test("free plays won in auto spin hide its stop and show its start, off, until they end", async (t) => {
    const game = await open(t, "SL_QAZU");
    await game.tap("Auto");
    await game.until(() => game.server.requests.length >= 2);
    game.server.force("free spins");
    for (let play = 0; play < 10; play++) game.server.force("loss");
    await game.untilVisible("FreeSpinPopup", { within: 60 });
    await game.untilHidden("FreeSpinPopup", { within: 5 });
    await game.frames(2);
    assert.equal(await game.visible("AutoStop"), false, "the stop is hidden");
    assert.ok(await game.visible("Auto"), "the start shows");
    assert.equal(await game.tappable("Auto"), false, "but is off");
    await game.until(async () => await game.visible("AutoStop"), { within: 120 });
    await game.tap("AutoStop");
    await game.rest();
  });
});

test("a first init whose balance is below the bet opens the low-balance popup", async (t) => {
  const game = await open(t, "SL_QAZU", { before: (server) => (server.balance = 1), ready: false });
  await game.step(1);
  assert.deepEqual([await game.visible("LowBalancePopup"), await game.text("Balance/Value")], [true, "1.000"]);
});

test("a cascade's steps add up: its lamp lights after its lines, shots, blasts and refill, its total half a second later", async (t) => {
  const game = await open(t, "SL_QAZU");
  await spin(game, "one cascade");
  await untilResult(game);
  const { matrix, payload } = loggedResult(game);
  const [{ winnings }] = payload.cascades;
  const normal = winnings
    .flatMap(({ symbolsToEmit }) => symbolsToEmit)
    .filter((place) => Number(matrix[place[0]][place[2]]) !== 12).length;
  assert.ok(normal > 0);
  await game.until(async () => (await info(game)).startsWith("You Won"), { every: 0 });
  // Lines together and apart, the saucers' aim and shots, the blast, the clear and the refill's own tenth.
  const steps = 0.7 + 0.1 + 2 * winnings.length * 0.4 + (0.6 + 0.05 * normal) + 0.2 + 1 + 0.2 + 0.1;
  near(await game.timeUntil(async () => (await lampsLit(game)).includes(0), { every: 0 }), steps, 0.05);
  near(await game.timeUntil(async () => (await info(game)).startsWith("Total"), { every: 0 }), 0.5, 0.05);
});

describe("fresh details: the paytable's pages, the notices' silent OK, the free plays' tint and a balance of the bet", () => {
  test("a balance of exactly the total bet spins, and one a cent short is refused", async (t) => {
    const exact = await open(t, "SL_QAZU", { before: (server) => (server.balance = 2) });
    assert.equal(await exact.visible("LowBalancePopup"), false);
    await exact.play("loss");
    assert.equal(exact.server.requests.length, 1);
    // Short by a cent, the popup comes at the init, and again at the press, and nothing is asked.
    const short = await open(t, "SL_QAZU", { before: (server) => (server.balance = 1.99), ready: false });
    await short.untilVisible("LowBalancePopup", { within: 30 });
    await short.tap("LowBalancePopup/Ok");
    await short.tap("Spin");
    await short.step(2);
    assert.ok(await short.visible("LowBalancePopup"));
    assert.equal(short.server.requests.length, 0);
  });

  test("the paytable has two pages that stop at either end, each turn with a click", async (t) => {
    const game = await open(t, "SL_QAZU");
    const shown = () => Promise.all([0, 1].map((page) => game.visible(`PaytablePopup/Page${page}`)));
    await game.tap("Info");
    assert.deepEqual(await shown(), [true, false]);
    const clicks = played(game, "button").length;
    await game.tap("PaytablePopup/Prev");
    assert.deepEqual(await shown(), [true, false], "back from the first page stays on it");
    await game.tap("PaytablePopup/Next");
    assert.deepEqual(await shown(), [false, true]);
    await game.tap("PaytablePopup/Next");
    assert.deepEqual(await shown(), [false, true], "on from the last page stays on it");
    assert.equal(played(game, "button").length, clicks + 3);
    await game.tap("PaytablePopup/Close");
    await game.tap("Info");
    assert.deepEqual(await shown(), [false, true], "it opens again on the page it was left at");
    await game.tap("PaytablePopup/Prev");
    assert.deepEqual(await shown(), [true, false]);
  });

  test("the low-balance and disconnection notices' OK make no click", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.syncBalance(1);
    await game.untilVisible("LowBalancePopup", { within: 5 });
    let clicks = played(game, "button").length;
    await game.tap("LowBalancePopup/Ok");
    assert.equal(await game.visible("LowBalancePopup"), false);
    const lowBalanceClicks = played(game, "button").length - clicks;
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 10 });
    clicks = played(game, "button").length;
    await game.tap("DisconnectPopup/Ok");
    assert.deepEqual([lowBalanceClicks, played(game, "button").length - clicks], [0, 0]);
    await game.untilLeft();
  });

  test("free plays tint the planets and turn the reels' frame, and their end gives both back", async (t) => {
    const game = await open(t, "SL_QAZU");
    const look = async () => [(await game.node("PlanetLeft")).color, (await game.node("Frame")).sprite];
    const plain = await look();
    await spin(game, "free spins");
    await game.until(async () => (await game.node("Background")).sprite === "backdrop-free", { within: 30 });
    const free = await look();
    assert.notDeepEqual(free, plain);
    assert.equal(free[1], "frame-free");
    for (let play = 0; play < 9; play++) game.server.force("loss");
    await game.rest();
    assert.deepEqual(await look(), plain);
  });
});

describe("details: a push that stops the stake's count, the lamps after free plays, the stop of auto spin, the link's return and the popups' order", () => {
  test("a balance pushed while the stake counts down stops the count at the pushed balance", async (t) => {
    const game = await open(t, "SL_QAZU");
    await pushStopsTheStakeCount(game, 0.5);
  });

  test("the lamps come back after free plays with none lit", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup");
    for (let play = 0; play < 10; play++) game.server.force("loss");
    await game.rest();
    assert.equal(await game.visible("Lamps"), true);
    assert.deepEqual(await lampsLit(game), []);
  });

  test("auto spin's stop goes off at once, the spin under way ends, and then auto is at hand again", async (t) => {
    const game = await open(t, "SL_QAZU");
    for (let round = 0; round < 5; round++) game.server.force("loss");
    await game.tap("Auto");
    await game.until(() => game.server.requests.length >= 2);
    await game.step(0.2);
    await game.tap("AutoStop");
    await game.frames(1);
    assert.deepEqual([await game.visible("AutoStop"), await game.tappable("AutoStop")], [true, false]);
    const asked = game.server.requests.length;
    await game.rest();
    assert.equal(game.server.requests.length, asked);
    assert.deepEqual([await game.visible("AutoStop"), await game.tappable("Auto")], [false, true]);
  });

  test("the reconnecting popup closes once the pongs come back, and no disconnection follows", async (t) => {
    const game = await open(t, "SL_QAZU");
    await reconnectedByPongs(game);
  });

  test("the old symbols fall out in 0.6 to 0.9 s, in 0.3 to 0.6 s in turbo, before the first column lands", async (t) => {
    const game = await open(t, "SL_QAZU");
    for (const [turbo, low, high] of [
      [false, 0.8, 1.1],
      [true, 0.4, 0.7],
    ]) {
      if (turbo) await game.tap("TurboOff");
      const before = played(game, "reelstop").length;
      const start = game.time;
      await spin(game, "loss");
      await game.until(() => played(game, "reelstop").length > before, { every: 0 });
      const first = game.time - start;
      assert.ok(first >= low - 0.03 && first <= high + 0.03, `${turbo}: ${first}`);
      await game.rest();
    }
  });

  test("a jackpot's popup counts to the jackpot, though the total won be larger", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.totalWin = 5000) });
    await spin(game, "jackpot");
    await untilResult(game);
    const { jackpotWin } = loggedResult(game).payload;
    await game.untilVisible("WinPopup");
    assert.equal(await info(game), "Total Winnings 5000 !");
    await game.step(2.2);
    assert.equal(await game.text("WinPopup/Amount"), jackpotWin.toFixed(3));
    await game.rest();
  });
  test("a win popup comes before the free plays' award, which follows its skip at once", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.payload.totalWin = 25) });
    await spin(game, "free spins");
    await game.untilVisible("WinPopup", { within: 30 });
    assert.equal(await game.visible("FreeSpinPopup"), false);
    assert.equal(await game.text("WinPopup/Title"), "Huge win");
    await game.step(0.5);
    await game.tap("WinPopup/Skip");
    await game.frames(3);
    assert.equal(await game.visible("FreeSpinPopup"), true);
    for (let play = 0; play < 10; play++) game.server.force("loss");
    await game.rest();
  });

  test("with the music switched off the free plays' music is silent", async (t) => {
    const game = await open(t, "SL_QAZU");
    await game.tapThrough("Settings", "SettingsPopup/Music", "SettingsPopup/Close");
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup");
    await game.step(2.5);
    const fp = (await game.playing()).filter(({ clip }) => clip === "fp");
    assert.ok(fp.length > 0 && fp.every(({ volume }) => volume === 0), JSON.stringify(fp));
    for (let play = 0; play < 10; play++) game.server.force("loss");
    await game.rest();
  });
});

describe("a place on two winning lines", () => {
  test("is shot once for each line: the shots run 0.05 s apart after the saucers' 0.6 s, and the blast follows the last", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.force({
      grid: [
        [3, 3, 3, 0, 1],
        [3, 3, 3, 2, 4],
        [5, 6, 7, 8, 9],
      ],
      cascades: 1,
    });
    await game.tap("Spin");
    await untilResult(game);
    const answer = loggedResult(game);
    const [first] = answer.payload.cascades;
    const shots = first.winnings.flatMap(({ symbolsToEmit }) => symbolsToEmit);
    assert.ok(new Set(shots).size < shots.length, `some place stands on two lines: ${shots}`);
    await game.until(() => played(game, "shoot").length > 0, { every: 0, within: 30 });
    const shoot = played(game, "shoot")[0];
    await game.until(() => played(game, "blast").length > 0, { every: 0, within: 10 });
    near(played(game, "blast")[0] - shoot, 0.6 + 0.05 * shots.length, 0.03);
    await game.rest();
  });
});

describe("a column's fall, the saucers' bob and a middle wild's beam", () => {
  test("in a column the bottom symbol lands after 0.2 s, the middle after 0.4 s and the top after 0.6 s, all from one height", async (t) => {
    const game = await open(t, "SL_QAZU");
    await spin(game, "loss");
    await untilResult(game);
    const seen = [];
    const cells = ["Reel0Row0", "Reel0Row1", "Reel0Row2"];
    for (let frame = 0; frame < 120; frame++, await game.frames(1))
      seen.push({
        at: game.time,
        heights: await Promise.all(cells.map(async (cell) => (await game.node(cell)).position.y)),
      });
    const rest = seen.at(-1).heights;
    // The symbols fall out below the window, and then all three set off from above it.
    const start = seen.find(({ heights }) => new Set(heights).size === 1 && heights[0] > Math.max(...rest));
    assert.ok(start, "the column starts from one height");
    const landings = rest
      .map((height, icon) => ({
        height,
        at: seen.find(({ at, heights }) => at > start.at && heights[icon] === height).at,
      }))
      .sort((a, b) => a.height - b.height)
      .map(({ at }) => at - start.at + 1 / 60);
    nearEach(landings, [0.2, 0.4, 0.6], 0.03);
    await game.rest();
  });

  test("each saucer bobs 25 up and down in 2.5 s each way, its neighbour the other way", async (t) => {
    const game = await open(t, "SL_QAZU");
    const seen = [];
    for (let at = 0; at < 5.2; at += 0.05, await game.step(0.05)) {
      const [even, odd] = await Promise.all(
        [0, 1].map(async (saucer) => (await game.node(`Saucers/Saucer${saucer}`)).position.y),
      );
      seen.push({ at: game.time, even, odd });
    }
    const highest = seen.reduce((a, b) => (b.even > a.even ? b : a));
    const lowest = seen.reduce((a, b) => (b.even < a.even ? b : a));
    near(highest.even - lowest.even, 50, 0.5);
    near(Math.abs(highest.at - lowest.at), 2.5, 0.06);
    const middle = (highest.even + lowest.even) / 2;
    for (const { even, odd } of seen) near(even - middle, -(odd - (highest.odd + lowest.odd) / 2), 0.5);
  });

  test("a winning wild in the middle row gets a beam three quarters longer than the top row's", async (t) => {
    const game = await open(t, "SL_QAZU");
    game.server.force({
      grid: [
        [0, 5, 1, 6, 2],
        [12, 3, 3, 0, 1],
        [3, 7, 4, 8, 0],
      ],
      cascades: 1,
    });
    await game.tap("Spin");
    await game.until(async () => (await game.nodes("Saucers/Beam")).length > 0, { every: 0, within: 20 });
    const scales = (await game.nodes("Saucers/Beam")).map(({ scale }) => scale.y);
    nearEach(
      scales,
      scales.map(() => 1.75),
      0.01,
    );
    await game.rest();
  });
});

describe("a cascade's refill", () => {
  test("a blasted place's new symbol drops in from above in 0.2 s, and in 0.1 s in turbo, as its survivor moves down", async (t) => {
    const game = await open(t, "SL_QAZU");
    /**
     * From the moment the first reel's blasted place is put above the window: how long its new symbol takes to rest,
     * and the symbol above it to come down to its place.
     */
    const dropOf = async () => {
      await game.until(async () => (await info(game)).startsWith("You Won"), { every: 0, within: 10 });
      const items = ["Reel0Row0", "Reel0Row1", "Reel0Row2"];
      const seen = [];
      for (let frame = 0; frame < 360; frame++, await game.frames(1))
        seen.push({
          at: game.time,
          ys: await Promise.all(items.map(async (item) => (await game.node(item)).position.y)),
        });
      const rest = seen.at(-1).ys;
      const top = Math.max(...seen.flatMap(({ ys }) => ys));
      const from = seen.findIndex(({ ys }) => ys.includes(top));
      const fresh = seen[from].ys.indexOf(top);
      const kept = rest.findIndex((y, item) => item !== fresh && y !== seen[from].ys[item]);
      const restsAt = (item) =>
        seen.find(({ ys }, index) => index > from && ys[item] === rest[item]).at - seen[from].at;
      return [restsAt(fresh), restsAt(kept)];
    };
    await spin(game, "one cascade");
    nearEach(await dropOf(), [0.2, 0.2], 0.03);
    await game.rest();
    await game.tap("TurboOff");
    await spin(game, "one cascade");
    nearEach(await dropOf(), [0.1, 0.1], 0.03);
    await game.rest();
    await game.checkBalance();
  });
});

test("music switched off stays off through the host's focus away and back, while the buttons are heard again", async (t) => {
  const game = await open(t, "SL_QAZU");
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "bg" && volume > 0);
  await game.tapThrough("Settings", "SettingsPopup/Music", "SettingsPopup/Close");
  await game.frames(2);
  assert.equal(await music(), false);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.frames(2);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.frames(2);
  assert.equal(await music(), false, "the music stays off");
  const from = game.sounds.length;
  await game.tap("Settings");
  await game.frames(2);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip, volume }) => [clip, volume]),
    [["button", 1]],
  );
});

test("details: a namespace handed over is told as used and joined after a slash; one of blanks too, as it stands", async (t) => {
  const game = await open(t, "SL_QAZU");
  const told = [];
  for (const nameSpace of ["elsewhere", "  "]) {
    const from = game.log.length;
    await game.handOffAgain({ nameSpace });
    await game.step(0.5);
    told.push([
      game.log.slice(from).find(({ text }) => text.startsWith("Namespace used :"))?.text,
      game.server.received(`connect /${nameSpace}`).length,
    ]);
  }
  assert.deepEqual(told, [
    ["Namespace used :elsewhere", 1],
    ["Namespace used :  ", 1],
  ]);
  game.takeFaults();
});

test("a message that does not read, or of an id the game does not know, changes nothing", async (t) => {
  const game = await open(t, "SL_QAZU");
  const balance = await game.shownBalance();
  for (const text of ["{not json", JSON.stringify({ id: "SomethingElse", player: { balance: 5 } })]) {
    game.server.push("result", text);
    await game.step(0.5);
  }
  assert.equal(await game.shownBalance(), balance);
  assert.equal(await game.isInGame(), true);
  await game.play("loss");
  await game.checkBalance();
});

test("the stop button goes 0.5 s after the fifth column lands, 0.3 s in turbo: the top symbol's fall is still on its way", async (t) => {
  const game = await open(t, "SL_QAZU");
  for (const [turbo, after] of [
    [false, 0.5],
    [true, 0.3],
  ]) {
    if (turbo) await game.tap("TurboOff");
    await spin(game, "loss");
    await untilResult(game);
    await timesOf(game, "reelstop", 5);
    near(await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 }), after, 0.04);
    await game.rest();
  }
});

test("details: a winning wild in the second column's bottom row gets its beam under the second saucer, two and a half times long", async (t) => {
  const game = await open(t, "SL_QAZU");
  game.server.force({
    grid: [
      [5, 6, 7, 8, 9],
      [0, 5, 1, 6, 2],
      [4, 12, 4, 2, 6],
    ],
    cascades: 1,
  });
  await game.tap("Spin");
  await game.until(async () => (await game.nodes("Saucers/Beam")).length > 0, { every: 0, within: 20 });
  const saucers = await Promise.all(
    [0, 1, 2, 3, 4].map(async (saucer) => (await game.node(`Saucers/Saucer${saucer}`)).position.x),
  );
  const beams = await game.nodes("Saucers/Beam");
  for (const { position, scale } of beams) {
    near(position.x, saucers[1], 0.5);
    near(scale.y, 2.5, 0.01);
  }
  assert.ok(saucers[0] < saucers[1] && saucers[1] < saucers[2], `${saucers}`);
  await game.rest();
});

test("details: until its init the game takes no press, the spin button under the blocker; the init lifts it", async (t) => {
  const game = await launch(t, "SL_QAZU", {
    ready: false,
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { delay: 3000, times: 1 });
    },
  });
  await game.until(async () => (await game.nodes("RaycastBlocker")).length > 0, { within: 10 });
  assert.equal(await game.tappable("Spin"), false);
  assert.deepEqual(game.server.requests, []);
  await game.untilTappable("Spin", { within: 10 });
  assert.equal(await game.visible("RaycastBlocker"), false);
});

test("details: a socket error is logged in its words; only one that says the session expired loses the link", async (t) => {
  const game = await open(t, "SL_QAZU");
  const from = game.log.length;
  game.server.socketError("hiccup");
  await game.frames(3);
  const told = () => game.log.slice(from).map(({ level, text }) => `${level} ${text}`);
  assert.ok(told().includes("error [ERROR] Socket error: hiccup"), told().join("\n"));
  assert.equal(await game.visible("DisconnectPopup"), false);
  assert.ok(!told().some((line) => line.includes("Disconnected from server.")));
  game.server.socketError("Session expired");
  await game.frames(3);
  assert.ok(told().includes("error [ERROR] Socket error: Session expired"), told().join("\n"));
  assert.ok(told().includes("warning Session expired detected"), told().join("\n"));
  assert.ok(told().includes("warning ⚠️ Disconnected from server."), told().join("\n"));
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});
