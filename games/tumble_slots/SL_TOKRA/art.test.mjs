import assert from "node:assert/strict";
import { test } from "node:test";
import { pixelSize, rasterize } from "../../../content/pipeline/raster.mjs";
import { makeTheme } from "../../../content/theme.mjs";
import art from "./art.mjs";

test("the clouds round off inside their pictures, so that neither end is cut straight where they drift", async () => {
  const theme = makeTheme(art, "SL_TOKRA");
  for (const [index, cloud] of art.pictures.cloud.entries()) {
    const picture = cloud.make(theme);
    const [width, height] = pixelSize(picture);
    const pixels = await rasterize(picture);
    const opacity = (x) => Math.max(...Array.from({ length: height }, (_, y) => pixels[(y * width + x) * 4 + 3]));
    assert.deepEqual([opacity(0), opacity(width - 1)], [0, 0], `cloud ${index}: the ends' opacity`);
  }
});
