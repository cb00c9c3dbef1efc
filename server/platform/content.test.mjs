import assert from "node:assert/strict";
import fs from "node:fs";
import test from "node:test";
import { Player, signedIn, temporaryFolder } from "../testing/Player.mjs";

function builtContent(t) {
  const contentDir = temporaryFolder(t);
  const folder = `${contentDir}/games/SL_TEST`;
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(`${folder}/game.json`, '{"code": "SL_TEST", "title": "Test Reels", "category": "Slot"}');
  fs.writeFileSync(`${folder}/version.json`, '{"version": "1a"}');
  fs.writeFileSync(`${folder}/game.bundle`, "the bundle");
  fs.writeFileSync(`${contentDir}/private.txt`, "not served");
  return { contentDir };
}

test("a built game is listed, kept as a favourite, and downloaded by its version", async (t) => {
  const { server, player } = await signedIn(t, builtContent(t));
  const [game, ...others] = await player.data("GET /games/platform-games");
  assert.deepEqual([game.name, ...others.map(({ slug }) => slug)], ["Test Reels", "WB_CUPS"]);
  await player.data(`PATCH /users/${player.user._id}/favourite-games`, { game: game.id, action: "add" });
  assert.equal((await player.data("GET /games/platform-games"))[0].favourite, true);

  const { androidUrl } = await player.data("GET /games/slug/SL_TEST/play");
  const bundle = (version) => fetch(androidUrl.replace("version.json", `sl_test.v.${version}`));
  assert.equal(await (await bundle("1a")).text(), "the bundle");
  server.arrange("new version", "SL_TEST", "2.0");
  assert.deepEqual(await (await fetch(androidUrl)).json(), { version: "2.0" });
  assert.deepEqual([(await bundle("1a")).status, (await bundle("2.0")).status], [404, 200]);

  for (const escape of ["..%2Fprivate.txt", "games/..%2F/private.txt", "games/SL_TEST/..%2F..%2Fprivate.txt"]) {
    assert.equal((await fetch(`${server.url}/cdn/${escape}`)).status, 404);
  }
});

test("the web game names its page, and the page plays from the wallet", async (t) => {
  const { server, player } = await signedIn(t);
  assert.equal((await player.data("GET /games/slug/WB_CUPS/play")).androidUrl, undefined);
  const url = new URL(JSON.parse(await (await player.launch("WB_CUPS")).next("game:init")).gameData.url);
  assert.match(await (await fetch(url)).text(), /<canvas/);

  const page = Object.assign(new Player(server), { accessToken: url.hash.slice(1) });
  const { star, win, balance } = await page.data("POST /web/cups", { bet: 10, cup: 1 });
  assert.deepEqual([win, balance, server.balance], star === 1 ? [29, 10_019, 10_019] : [0, 9990, 9990]);
  assert.equal((await page.call("GET /users/me")).code, 401);
});

test("an attachment is uploaded with its grant and served back", async (t) => {
  const { server, player } = await signedIn(t);
  const presign = (name, size) => player.call(`GET /s3/generate-presigned-url?filename=${name}&fileSize=${size}`);
  const { url, key } = await presign("support/qx/dev/1_a%23b.png", 5);
  const put = async (address) => (await fetch(address, { method: "PUT", body: Buffer.from("bytes") })).status;
  assert.deepEqual([await put(url.split("?")[0]), await put(url)], [401, 200]);
  assert.equal(await (await fetch(`${server.url}/cdn/${key}`)).text(), "bytes");
  assert.equal((await presign("support/big.png", 6e7)).error, "File is too large.");
});
