import assert from "node:assert/strict";
import { test } from "node:test";
import sharp from "sharp";
import { times } from "../asset.mjs";
import { seeded } from "../random.mjs";
import { makeAtlas, pack } from "./atlas.mjs";

test("packed pictures stay on their page and four pixels apart", () => {
  const random = seeded("atlas");
  const items = times(300, () => ({ width: Math.ceil(random(0, 400)), height: Math.ceil(random(0, 400)) }));
  const pages = pack(items);
  assert.equal(pages.flatMap((page) => page.items).length, items.length);
  for (const page of pages) {
    assert.ok(page.width <= 2048 && page.height <= 2048);
    page.items.forEach((a, index) => {
      assert.ok(a.x >= 2 && a.y >= 2 && a.x + a.width + 2 <= page.width && a.y + a.height + 2 <= page.height);
      for (const b of page.items.slice(index + 1)) {
        const gaps = [b.x - a.x - a.width, a.x - b.x - b.width, b.y - a.y - a.height, a.y - b.y - b.height];
        assert.ok(Math.max(...gaps) >= 4);
      }
    });
  }
  assert.throws(() => pack([{ name: "wall", width: 2048, height: 8 }]), /"wall" is larger than a page/);
});

test("a page has straight alpha, repeated edges and colour under clear pixels", async () => {
  const half = { svg: `<rect width="4" height="8" fill="#ff8000" fill-opacity="0.5"/>`, size: [8, 8] };
  const { pages, sprites } = await makeAtlas({ half, same: { ...half } }, "png");
  assert.deepEqual(sprites.same.rect, sprites.half.rect);

  const pixels = await sharp(pages[0].data).raw().toBuffer();
  const [left, top] = sprites.half.rect;
  const at = (x, y) => [...pixels.subarray(((top + y) * pages[0].width + left + x) * 4).subarray(0, 4)];
  assert.deepEqual(at(1, 1), [255, 128, 0, 128]);
  assert.deepEqual(at(-2, -2), at(0, 0));
  assert.deepEqual(at(4, 3), [255, 128, 0, 0]);
});

test("each screen's pictures have pages of their own, in order and ahead of the rest", async () => {
  const square = (fill) => ({ svg: `<rect width="8" height="8" fill="${fill}"/>`, size: [8, 8] });
  const pictures = {
    red: square("#f00"),
    green: square("#0f0"),
    blue: square("#00f"),
    "lobby/gold": square("#fc0"),
    "lobby/grey": square("#888"),
  };
  const groups = [
    ["blue", "lobby/"],
    ["lobby/grey", "blue"],
  ];
  const { pages, sprites } = await makeAtlas(pictures, "png", groups);
  assert.equal(pages.length, 3);
  const pageOf = (...names) => names.map((name) => sprites[name].page);
  assert.deepEqual(pageOf("blue", "lobby/gold", "lobby/grey", "red", "green"), [0, 0, 1, 2, 2]);
  await assert.rejects(makeAtlas(pictures, "png", [["purple"]]), /"purple" cannot go on a screen's pages/);
  await assert.rejects(makeAtlas(pictures, "png", [["shop/"]]), /"shop\/" cannot go on a screen's pages/);
});
