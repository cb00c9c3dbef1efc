import assert from "node:assert/strict";
import { test } from "node:test";
import { rasterize } from "./raster.mjs";

test("a translucent shape inside a clipped group that reaches far past the picture is painted at its opacity", async () => {
  // The ground of a lobby tile: a painting four times the tile's width, clipped to the tile's rounded box.
  const clip = '<clipPath id="tile"><rect x="1" y="1" width="398" height="298" rx="27"></rect></clipPath>';
  const shapes = {
    "a dot": '<circle cx="200" cy="150" r="40" fill="#ffffff" opacity="0.5"></circle>',
    "a dot of a translucent paint": '<circle cx="200" cy="150" r="40" fill="#fff" fill-opacity="0.8" opacity="0.625"/>',
    "a line": '<path d="M160 150H240" fill="none" stroke="#ffffff" stroke-width="30" opacity="0.5"></path>',
  };
  for (const [name, shape] of Object.entries(shapes)) {
    const svg =
      `<defs>${clip}</defs><rect width="400" height="300" fill="#000"></rect>` +
      `<g clip-path="url(#tile)"><rect x="-1200" y="0" width="1200" height="300" fill="#f00"></rect>${shape}</g>`;
    const pixels = await rasterize({ svg, size: [400, 300] });
    const at = (150 * 400 + 200) * 4;
    const [red, green, blue, alpha] = pixels.subarray(at, at + 4);
    for (const channel of [red, green, blue]) assert.ok(Math.abs(channel - 128) <= 2, `${name}: ${channel}`);
    assert.equal(alpha, 255, name);
  }
});
