import { enterLobby } from "../../../tests/games/SL_ABC/fixture.mjs";
import { assert, inLobby, LANDSCAPE, PORTRAIT, press, test } from "../shared/scenario.mjs";

const winnersAsked = (server, tier) =>
  server.received("get-jackpot-winners").filter(({ payload }) => payload.tier === tier);

test("the server opens a tier, whose past records are asked for once in each show", async (t) => {
  const client = await inLobby(t);
  const { server } = client;
  const projected_winners = [
    { rank: 1, username: "Other", tier: "grand", prize_amount: 5 },
    { rank: 3, username: "Marigold", tier: "MINOR", prize_amount: 1234.5678 },
    { rank: 4, username: " <b ", tier: "minor", prize_amount: 1000 },
  ];
  server.fault("get-jackpot-preview", { body: { data: { projected_winners } } });
  server.push("jackpot:open", { tier: "minor" });
  await client.step(0.5);
  assert.deepEqual(await client.texts("JackpotView/List"), ["#3", "Mar***", "1234.568", "#4", "<b***", "1000"]);

  await press(client, "JackpotView/Mini");
  assert.ok(await client.visible("JackpotView/NoRecordYet"));
  server.arrange("empty jackpot tier", "major");
  server.fault("get-jackpot-winners", { delay: 200 });
  await press(client, "JackpotView/Minor");
  await press(client, "PastRecordsTab");
  const records = await client.texts("JackpotView/List");
  assert.equal(records[3], "2026-01-14");

  // The empty answer for one tier comes while another is shown.
  await client.tap("JackpotView/Major");
  await press(client, "JackpotView/Minor");
  assert.deepEqual(await client.texts("JackpotView/List"), records);
  await press(client, "JackpotView/Major");
  assert.ok(await client.visible("JackpotView/NoRecordYet"));
  assert.deepEqual(
    winnersAsked(server, "minor").map(({ payload }) => payload),
    [{ limit: 10, tier: "minor" }],
  );
  assert.equal(winnersAsked(server, "major").length, 1);

  await press(client, "JackpotView/Close");
  server.fault("get-jackpot-winners", { delay: 1000, times: 1, edit: (answer) => answer.data.splice(1) });
  server.push("jackpot:open", { tier: "minor" });
  await client.step(0.5);
  await press(client, "PastRecordsTab");
  assert.deepEqual(await client.texts("JackpotView/List"), records);
  assert.equal(await client.visible("JackpotView/LoadingImg"), false);
  await client.step(1);
  assert.deepEqual(await client.texts("JackpotView/List"), records.slice(0, 4));
  assert.equal(winnersAsked(server, "minor").length, 2);
});

test("without a link the panel waits three seconds, and then says that it has nothing", async (t) => {
  const client = await inLobby(t, (server) => server.fault("connect /features", { silence: true }));
  await client.tap("JackpotButton");
  const waited = await client.timeUntil(() => client.visible("JackpotView/NoRecordYet"));
  assert.ok(Math.abs(waited - 3) < 0.1, `it waited ${waited} s`);
  assert.ok(!(await client.visible("JackpotView/LoadingImg")));
});

test("over a game that turns, the other form takes over the tab and the tier", async (t) => {
  const client = await enterLobby(t);
  const { server } = client;
  await client.launch();
  await client.untilPlaying();
  server.push("jackpot:open", { tier: "minor" });
  await client.step(0.5);
  await press(client, "JackpotView/PastRecordsTab");
  const first = await client.text("JackpotView/JackpotRow_1");

  async function expectOnly(shown, hidden) {
    await client.step(0.6);
    assert.ok(!(await client.visible(hidden)));
    assert.ok(await client.tappable(`${shown}/Close`));
    assert.ok((await client.node(`${shown}/Minor`)).on);
    assert.equal(await client.text(`${shown}/JackpotRow_1`), first);
    const { box } = await client.node(`${shown}/JackpotRow_1`);
    assert.ok(box.width > box.height, "the panel is upright");
  }
  await client.resize(...PORTRAIT);
  await expectOnly("JackpotViewPortrait", "JackpotView");
  // There and back before the first turn has ended.
  await client.resize(...LANDSCAPE);
  await client.step(0.1);
  await client.resize(...PORTRAIT);
  await expectOnly("JackpotViewPortrait", "JackpotView");
  await client.resize(...LANDSCAPE);
  await expectOnly("JackpotView", "JackpotViewPortrait");
  assert.equal(winnersAsked(server, "minor").length, 1);

  await client.back();
  await client.untilHidden("JackpotView", { within: 1 });
  assert.ok(await client.tappable("FixtureGame/Play"));
  assert.ok(!(await client.visible("QuitPopup")));
});
