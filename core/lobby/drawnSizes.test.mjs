import fs from "node:fs";
import path from "node:path";
import { unzipSync } from "fflate";
import signInArt from "../ui/signin/signin.art.mjs";
import lobbyArt from "./lobby.art.mjs";
import { root } from "../../tools/lib/repository.mjs";
import { signIn } from "../../tests/support/player.mjs";
import { assert, test } from "../../tests/support/scenario.mjs";

const referenceWindow = [1920, 1080];

/** Each shown picture as `{sprite, pixels}`, pixels being what the window draws it at, as `Fit::Contain` fits it. */
function shownPictures(nodes, sprites, scale = { x: 1, y: 1 }, found = []) {
  for (const node of nodes) {
    const [x, y] = [scale.x * node.scale.x, scale.y * node.scale.y];
    const sprite = sprites[node.sprite];
    if (sprite && !node.pose) {
      const fit = Math.min((node.size.x * x) / sprite.size[0], (node.size.y * y) / sprite.size[1]);
      found.push({ sprite: node.sprite, pixels: sprite.size.map((length) => length * fit) });
    }
    shownPictures(node.children, sprites, { x, y }, found);
  }
  return found;
}

test("in the window that pictures are made for, the login and the lobby draw none larger than its pixels", async (t) => {
  const entries = unzipSync(fs.readFileSync(path.join(root, "build/content/builtin/builtin.bundle")));
  const { sprites } = JSON.parse(Buffer.from(entries["manifest.json"]));
  const declared = new Set([signInArt, lobbyArt].flatMap((art) => Object.keys(art.drawn.sizes)));
  const seen = new Set();
  const look = async (client, screen) => {
    for (const { sprite, pixels } of shownPictures(await client.tree(""), sprites)) {
      if (!declared.has(sprite)) continue;
      seen.add(sprite);
      assert.ok(pixels.every(Number.isFinite), `${screen}: "${sprite}" has no size`);
      const rect = sprites[sprite].drawn ?? sprites[sprite].rect.slice(2);
      const larger = pixels.some((length, side) => length > rect[side] * 1.02 + 0.5);
      assert.ok(
        !larger,
        `${screen}: "${sprite}" is drawn at ${pixels.map(Math.round).join("x")}, over ${rect.join("x")}`,
      );
    }
  };

  const client = await t.startClient({ size: referenceWindow });
  await client.step(1);
  await look(client, "login");
  await client.close();
  const lobby = await signIn(t, { size: referenceWindow });
  await lobby.step(1);
  await look(lobby, "lobby");
  for (const sprite of ["brand/logo", "signin/dice", "lobby/logo", "lobby/heading/hot", "lobby/bonus", "lobby/inbox"]) {
    assert.ok(seen.has(sprite), `"${sprite}" was not seen`);
  }
});
