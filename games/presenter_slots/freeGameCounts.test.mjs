// A free spin whose answer counts fewer than no spins left ends the round there, as one that counts none.
import { spin } from "../../kit/presenter_slot/scenarios.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const rows = [
  {
    code: "SL_JOZA",
    trigger: ["free spins", (answer) => (answer.payload.scatter = { freeGamesTriggered: true, spinsAwarded: 5 })],
    start: "SpinControls/Start",
    end: "FreeGamesEnd",
  },
  {
    code: "SL_ZOWI",
    trigger: ["free spins", ({ payload }) => (payload.scatter.spinsAwarded = 5)],
    start: "FreeSpinsPopup/Card/Start",
    end: "Congratulations",
  },
  {
    code: "SL_SV",
    trigger: ["red pig", ({ payload }) => (payload.freeSpinsRemaining = 5)],
    start: "FreeSpinsPopup/Card/Ok",
    end: "Congratulations",
  },
];

for (const { code, trigger, start, end } of rows)
  test(`${code}: a free spin that the server says leaves -2 spins is the round's last`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await spin(game, ...trigger);
    await game.untilTappable(start, { within: 30 });
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.payload.freeSpinsRemaining = -2;
        delete answer.payload.scatter;
      },
      times: 1,
    });
    await game.tap(start);
    const free = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
    await game.until(async () => (await game.visible(end)) || free() > 1, { within: 60 });
    assert.equal(free(), 1);
    assert.equal(await game.visible(end), true);
  });
