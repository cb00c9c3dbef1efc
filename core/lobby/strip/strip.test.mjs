import { revealTile, scrollStrip } from "../../../tests/support/lobby.mjs";
import { PORTRAIT, assert, test } from "../../../tests/support/scenario.mjs";
import { lobbyOf, near, slugsInView } from "../testing/lobby.mjs";
import { everySection } from "../testing/sampleGames.mjs";

const BLOCKS = ["AnnouncementObject", "HotGames", "VipAccess", "Lottery", "SpecialZone"];
const FAVOURITES = "PATCH /users/:userId/favourite-games";
const range = (from, to) => Array.from({ length: to - from + 1 }, (_, index) => `G${from + index}`);
const find = (node, name) => (node.name === name ? node : node.children.map((it) => find(it, name)).find(Boolean));

test("104 games pass through a fixed set of tiles, each with its own name and picture, between the blocks", async (t) => {
  const client = await lobbyOf(t, everySection(104));
  const count = (node) => node.children.reduce((sum, child) => sum + count(child), 1);
  const nodeCounts = new Set();
  const places = new Map();
  const pictures = new Map();
  do {
    const strip = (await client.tree("Games", { inactive: true }))[0];
    const visit = (node) => {
      const place = [Math.round(node.box.x - strip.box.x), node.box.y];
      if (BLOCKS.includes(node.name)) return node.visible && places.set(node.name, place);
      if (!node.name.startsWith("Tile_")) return node.children.forEach(visit);
      if (!node.visible) return;
      const slug = node.name.slice("Tile_".length);
      assert.ok(find(node, "Name").text.endsWith(` ${slug.slice(1)}`), slug);
      const { sprite } = find(node, "Thumbnail");
      assert.ok(sprite && (pictures.get(sprite) ?? slug) === slug, `${slug} shows "${sprite}"`);
      pictures.set(sprite, slug);
      places.set(slug, place);
    };
    visit(strip);
    nodeCounts.add(count(strip));
  } while (await scrollStrip(client, 8));

  const order = [...places].sort(([, a], [, b]) => a[0] - b[0] || a[1] - b[1]).map(([name]) => name);
  const runs = [range(18, 20), range(21, 23), range(24, 26), range(27, 29), range(30, 104)];
  assert.deepEqual(
    order,
    BLOCKS.flatMap((block, index) => [block, ...runs[index]]),
  );
  assert.equal(nodeCounts.size, 1, "tiles were made or destroyed");
});

test("a longer catalogue costs the lobby no more memory for its pictures until they are shown", async (t) => {
  const restingMemory = async (count) => {
    const client = await lobbyOf(t, everySection(count));
    await client.step(2);
    return (await client.statistics()).rssMb;
  };
  const [short, long] = [await restingMemory(20), await restingMemory(60)];
  // Decoded at once, a game's two pictures would take 2 MB.
  const perGame = (long - short) / 40;
  assert.ok(perGame < 0.5, `${perGame.toFixed(2)} MB a game`);
});

test("a category lists its hot games too, and no block; empty sections are left out", async (t) => {
  const client = await lobbyOf(t, [{ type: "hot", category: "Keno" }, { category: "keno" }, {}]);
  assert.deepEqual(await slugsInView(client, "HotGames"), ["G1"]);
  assert.equal(await client.visible("VipAccess"), false);

  await client.tap("KenoCategoryButton");
  assert.deepEqual(await slugsInView(client), ["G1", "G2"]);
  for (const block of BLOCKS) assert.equal(await client.visible(block), false, block);
  assert.deepEqual(
    (await client.nodes("Categories/Selected")).map(({ path }) => path.split("/").at(-2)),
    ["KenoCategoryButton"],
  );
  await client.tap("FishCategoryButton");
  assert.ok(await client.visible("NoGames"));
});

test("the blocks take the first games by the server's order, highest first, and a game may stand in two", async (t) => {
  const games = [1, 5, 3, 9, 2, 7, 4].map((order, index) => ({ order, type: index % 2 ? "HOT" : "hot" }));
  games[6].category = "lottery";
  const client = await lobbyOf(t, games);
  const shown = async (block) => {
    const names = [];
    const visit = (node) => (node.name.startsWith("GridGame_") ? names.push(node.name) : node.children.forEach(visit));
    (await client.tree(`${block}/GameArea`)).forEach(visit);
    return names;
  };
  assert.deepEqual(await shown("HotGames"), ["GridGame_G4_0", "GridGame_G6_1", "GridGame_G2_2", "GridGame_G7_3"]);
  assert.deepEqual(await shown("Lottery"), ["GridGame_G7_0"]);
});

test("a favourite flips at once, and back for its own game when the server refuses", async (t) => {
  const client = await lobbyOf(t, [{}, { category: "Keno", favourite: true }]);
  const { server } = client;
  const isFavourite = async (slug) => (await client.node(`Tile_${slug}/Favorite`)).on;
  server.fault(FAVOURITES, { status: 500, delay: 1000, times: 1 });
  await client.tap("Tile_G1/Favorite");
  assert.equal(await isFavourite("G1"), true);
  const [request] = server.record.filter(({ name }) => name.endsWith("favourite-games"));
  assert.deepEqual(request.body, { game: "game-G1", action: "add" });

  await client.tap("KenoCategoryButton"); // The tile that was tapped now shows G2.
  await client.step(1.5);
  if (await client.visible("ErrorPopup")) await client.tap("ErrorPopup/text=OK");
  assert.equal(await isFavourite("G2"), true);
  await client.untilTappable("AllCategoryButton");
  await client.tap("AllCategoryButton");
  assert.equal(await isFavourite("G1"), false);
});

test("a removed favourite leaves their list once the server agrees, and the list stays where it is", async (t) => {
  const client = await lobbyOf(t, Array(30).fill({ favourite: true }));
  await client.tap("FavoritesCategoryButton");
  await scrollStrip(client, 4);
  const place = (await client.node("Games")).position;
  client.server.fault(FAVOURITES, { delay: 500 });
  await client.tap("Tile_G9/Favorite");
  assert.ok(await client.visible("Tile_G9"));
  await client.untilHidden("Tile_G9", { within: 1 });
  assert.deepEqual((await client.node("Games")).position, place);
});

test("two special games fill the carousel; it turns down by itself, follows drags and passes those across on", async (t) => {
  const client = await lobbyOf(t, [{ type: "SPECIAL" }, { type: "special" }, ...Array(30).fill({})]);
  await revealTile(client, "G1");
  const items = (await client.tree("SpecialZone/GameArea"))[0].children.map(({ name }) => name).sort();
  assert.deepEqual(
    items,
    ["0_G1", "1_G2", "2_G1", "3_G2", "4_G1"].map((end) => `SpecialZoneGame_${end}`),
  );

  const front = async () => (await client.tree("SpecialZone/GameArea"))[0].children.at(-1).name;
  const height = async (name) => (await client.node(name)).position.y;
  await client.wheel("SpecialZone/GameArea", 1);
  await client.step(0.5);
  const item = await front();
  const behind = (await client.tree("SpecialZone/GameArea"))[0].children.at(-2);
  const step = Math.abs(behind.position.y);
  // The cards behind are set back a little, and still show their pictures.
  const lightOf = async (name) => parseInt((await client.node(`${name}/Thumbnail`)).tint.slice(1, 3), 16);
  assert.equal(await lightOf(item), 255);
  assert.ok((await lightOf(behind.name)) < 255 && (await lightOf(behind.name)) > 200);
  // The lower part of each, where its picture carries its title, shows the card's own ground in its place.
  const veilOf = async (name) => (await client.node(`${name}/Veil`)).alpha;
  assert.equal(await veilOf(item), 0);
  assert.equal(await veilOf(behind.name), 1);
  const picture = (await client.node(`${behind.name}/Thumbnail`)).sprite;
  assert.ok(picture);
  assert.equal((await client.node(`${behind.name}/Veil/Ground`)).sprite, `${picture} ground`);
  near(await client.timeUntil(async () => (await height(item)) < 0), 3 + 3 - 0.5, 0.1);
  near(await client.timeUntil(async () => Math.abs((await height(item)) + step) < 0.001), 0.7);

  await client.drag("SpecialZone/GameArea", { y: -60 });
  await client.step(0.5);
  assert.equal(await front(), item);
  const stripAt = async () => (await client.node("Games")).position.x;
  const before = await stripAt();
  await client.drag("SpecialZone/GameArea", { x: 100, seconds: 0.5 });
  assert.ok((await stripAt()) > before + 100);
  near(await height(item), 0);

  await client.resize(...PORTRAIT);
  await client.step(1);
  await revealTile(client, "G1");
  const middle = await front();
  await client.drag("SpecialZone/GameArea", { x: 60 });
  await client.step(0.5);
  near(await height(middle), step);
});

test("a category's grid has no hole in the middle of a row: a tall game waits for no column to fill", async (t) => {
  const keno = { category: "Keno" };
  const client = await lobbyOf(t, [keno, { ...keno, expand: true }, keno, keno, { ...keno, expand: true }]);
  await client.tap("KenoCategoryButton");
  await client.step(0.5);
  const places = [];
  const visit = (node) => {
    if (!node.visible) return;
    if (node.name.startsWith("Tile_") || node.name === "Vacancy") places.push([node.name, node.box.x, node.box.y]);
    else node.children.forEach(visit);
  };
  (await client.tree("Games")).forEach(visit);
  const order = places.sort(([, ax, ay], [, bx, by]) => ax - bx || ay - by).map(([name]) => name);
  assert.deepEqual(order, ["Tile_G1", "Tile_G3", "Tile_G2", "Tile_G5", "Tile_G4", "Vacancy"]);
});

test("a block without games leaves no hole where it would stand", async (t) => {
  const client = await lobbyOf(t, [...Array(7).fill({}), { type: "VIP" }]);
  const places = [];
  const visit = (node) => {
    if (!node.visible) return;
    // By column, as a card may lean a little while it animates.
    const column = Math.round((node.box.x + node.box.width / 2) / 40);
    if (/^Tile_|^Vacancy$|^AnnouncementObject$|^VipAccess$/.test(node.name))
      places.push([node.name, column, node.box.y]);
    else node.children.forEach(visit);
  };
  (await client.tree("Games")).forEach(visit);
  const order = places.sort(([, ax, ay], [, bx, by]) => ax - bx || ay - by).map(([name]) => name.replace("Tile_", ""));
  // The hot block, empty, would stand after the third game.
  assert.deepEqual(order.slice(0, 9), ["AnnouncementObject", ...range(1, 6), "VipAccess", "G7"]);
});
