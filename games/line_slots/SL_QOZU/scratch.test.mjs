import { editPick, litCells, near, sentOf, spin, timeToHide } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_QOZU", { before: (stand) => (stand.balance = balance) });
const lines = server.init({ player: {} }).gameData.lines;
const chest = (index) => `ChestBonus/BonusGame/Yard/Chest${index}`;
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 500;

test("Q1 winning lines restored after pointing", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (a) =>
      (a.payload.wins = [
        { line: 2, positions: [0, 1, 2] },
        { line: 7, positions: [0, 1, 2] },
      ]),
    times: 1,
  });
  await spin(game, "one line");
  await game.rest();
  const tree = await game.tree?.();
  const shown = async () => {
    const s = [];
    for (let l = 0; l < lines.length; l++) if (await game.visible(`Lines/Line${l + 1}`)) s.push(l);
    return s;
  };
  console.log("shown", await shown());
  await game.hover("LineButton12");
  console.log("hover", await shown());
  await game.hover("Spin");
  console.log("after", await shown());
});

test("Q2 turbo switched on during the hold", async (t) => {
  const game = await start(t);
  const asked = game.server.requests.length;
  await spin(game, "loss");
  await game.until(() => game.server.requests.length > asked, { within: 5 });
  await game.step(0.1);
  await game.tap("Turbo");
  const first = await game.timeUntil(async () => !(await isTurning(game, 0)), { every: 1 / 60 });
  const last = await game.timeUntil(async () => !(await isTurning(game, 4)), { every: 1 / 60 });
  console.log("first", first, "last", last);
  near(last, 4 / 60, 0.03);
});

test("Q3 tap in 2 s after panel does nothing", async (t) => {
  const game = await start(t);
  await spin(game, "chests, then nothing");
  await game.untilVisible("ChestBonus/BonusGame", { within: 10 });
  game.server.fault("BONUS", {
    edit: (a) => {
      a.payload = { payout: 0, winAmount: 0 };
    },
    times: 1,
  });
  await game.tap(`${chest(0)}/Pick`);
  await game.untilVisible("ChestBonus/BonusGame/TotalWin", { within: 5 });
  const asked = sentOf(game, "BONUS").length;
  console.log("tappable", await game.tappable(`${chest(1)}/Pick`));
  assert.equal(await game.text("ChestBonus/BonusGame/TotalWin/Box/Amount"), "0.000");
  await game.tap(`${chest(1)}/Pick`).catch((e) => console.log("tap refused", e.message));
  assert.equal(sentOf(game, "BONUS").length, asked);
  assert.equal(await game.visible("ChestBonus/BonusGame/Yard/Cover"), false);
  await game.rest();
});

test("Q4 win text exact and popup text emptied", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (a) => Object.assign(a.payload, { winAmount: 7.25, wins: [] }), times: 1 });
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(6.2);
  console.log("amount after close", JSON.stringify(await game.text("WinPopup/Card/Plate/Amount")));
  await game.rest();
  assert.equal(await game.text("Win/Value"), "7.250");
});

test("Q5 auto spin pause 1.2 after win", async (t) => {
  const game = await start(t);
  const times = [];
  for (let i = 0; i < 4; i++) game.server.force(i % 2 ? "loss" : "one line");
  await game.tap("AutoSpin");
  for (let i = 0; i < 4; i++) {
    const n = sentOf(game, "SPIN").length;
    await game.until(() => sentOf(game, "SPIN").length > n, { within: 30, every: 1 / 60 });
    times.push(game.time);
  }
  console.log(
    "times",
    times.map((x, i) => (i ? (x - times[i - 1]).toFixed(2) : 0)),
  );
  await game.tap("AutoSpinStop");
  await game.rest();
});
