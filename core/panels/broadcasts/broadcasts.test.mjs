import { assert, inLobby, press, test } from "../shared/scenario.mjs";

const IMPRESSION = "POST /features/broadcasts/impression";
const overLink = (server) =>
  server.received("broadcast-action").map(({ payload }) => `${payload.action} ${payload.id}`);
const overRest = (server) => server.received(IMPRESSION).map(({ body }) => `${body.action} ${body.broadcastId}`);

test("slides play in their order, and only a first sight goes by REST too", async (t) => {
  const client = await inLobby(t);
  const { server } = client;
  await press(client, "BroadcastButton");
  assert.ok(await client.visible("Slide_1/Banner"));
  assert.equal(server.record.filter(({ name }) => name.includes("banners/")).length, 3, "each banner is fetched once");

  server.record.length = 0;
  const slide = (_id, isUnread, priority, updatedAt) => ({ _id, title: _id, isUnread, priority, updatedAt });
  server.push("active-broadcasts", [
    slide("read", false, 9, 9),
    slide("older", true, 1, 1),
    slide("newer", true, 1, 2),
    { ...slide("urgent", true, 2, 1), delivery: { intervalSec: 1 } },
  ]);
  const seconds = [];
  for (let seen = 1; seen <= 5; seen++) seconds.push(await client.timeUntil(() => overLink(server).length === seen));
  assert.deepEqual(seconds.map(Math.round), [0, 1, 5, 5, 5]);

  await client.tap("BroadcastView/Next");
  await client.step(0.4);
  await press(client, "BroadcastView/Previous");
  await press(client, "BroadcastView/Close");
  await client.step(6);
  const round = ["seen urgent", "seen newer", "seen older", "seen read"];
  assert.deepEqual(overLink(server), [...round, "seen urgent", "seen read", "dismiss read"]);
  assert.deepEqual(overRest(server), [...round, "dismiss read"]);
});

test("only a web address is opened, and a slide does without its banner", async (t) => {
  const client = await inLobby(t);
  const { server } = client;
  await press(client, "BroadcastButton");
  for (const [targetUrl, imageUrl] of [
    ["mailto:a@example.com", "missing.png"],
    ["file:///etc/passwd", "film.MP4"],
    ["https://example.com/offer", ""],
  ]) {
    server.push("active-broadcasts", [{ _id: "one", targetUrl, imageUrl }]);
    await client.step(0.3);
    assert.ok(await client.visible("Slide_1/Megaphone"));
    assert.ok(!(await client.visible("BroadcastView/Next")));
    await press(client, "Slide_1/Action");
  }
  assert.deepEqual(client.opened, ["https://example.com/offer"]);
  assert.equal(overRest(server).filter((line) => line === "click one").length, 3);
  assert.ok(!server.record.some(({ name }) => name.includes("film")));
});

test("a banner lets go of its picture while no screen shows it, and shows it again without a download", async (t) => {
  const client = await inLobby(t);
  const { server } = client;
  const textures = async () => (await client.statistics()).textures;
  const banner = async () => (await client.node("Slide_1/Banner"))?.sprite ?? "";
  const atLobby = await textures();
  await press(client, "BroadcastButton");
  const shown = await banner();
  assert.match(shown, /banners\//);
  const whileShown = await textures();
  assert.ok(whileShown > atLobby, `${whileShown} textures while a banner shows, ${atLobby} before`);

  await press(client, "BroadcastView/Close");
  await client.untilHidden("BroadcastView");
  await client.frames(2);
  assert.equal(await textures(), atLobby, "the banners were let go of");

  server.record.length = 0;
  await press(client, "BroadcastButton");
  assert.equal(await banner(), shown);
  assert.ok(await client.visible("Slide_1/Banner"));
  assert.ok(!(await client.visible("Slide_1/BannerLoading")));
  assert.equal(await textures(), whileShown);
  assert.ok(!server.record.some(({ name }) => name.includes("banners/")), "a banner was downloaded again");
});
