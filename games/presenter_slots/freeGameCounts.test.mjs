// How a free spin's answer counts the spins left decides whether the round goes on after it.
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

const answers = [
  {
    says: "leaves -2 spins",
    ends: true,
    edit: ({ payload }) => {
      payload.freeSpinsRemaining = -2;
      delete payload.scatter;
    },
  },
  {
    // A missing count reads as none left.
    says: "says nothing of the spins left",
    ends: true,
    edit: ({ payload }) => {
      delete payload.freeSpinsRemaining;
      delete payload.freespinCount;
      delete payload.scatter;
    },
  },
  {
    // None left, but the scatter's free games count as those left.
    says: "leaves none beside a scatter that wins 3",
    ends: false,
    codes: ["SL_JOZA", "SL_ZOWI"],
    edit: ({ payload }) => {
      payload.freeSpinsRemaining = 0;
      delete payload.freespinCount;
      payload.scatter = { freeGamesTriggered: true, spinsAwarded: 3 };
    },
  },
  {
    // The payload's own flag lets the scatter's award count too.
    says: "leaves none beside a scatter of 3 free games that the payload flags",
    ends: false,
    codes: ["SL_ZOWI"],
    edit: ({ payload }) => {
      payload.freeSpinsRemaining = 0;
      delete payload.freespinCount;
      payload.isFreeSpinTriggered = true;
      payload.scatter = { freeGamesTriggered: false, spinsAwarded: 3 };
    },
  },
];

for (const { code, trigger, start, end } of rows)
  for (const { says, ends, codes, edit } of answers) {
    if (codes && !codes.includes(code)) continue;
    test(`${code}: a free spin whose answer ${says} ${ends ? "is the round's last" : "leaves the round going"}`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      await spin(game, ...trigger);
      await game.untilTappable(start, { within: 30 });
      game.server.force("loss");
      game.server.fault("SPIN", { edit, times: 1 });
      await game.tap(start);
      const free = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
      await game.until(async () => (await game.visible(end)) || free() > 1, { within: 60 });
      assert.equal(free(), ends ? 1 : 2);
      assert.equal(await game.visible(end), ends);
    });
  }
