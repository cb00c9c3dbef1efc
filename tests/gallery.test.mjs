import sharp from "sharp";
import { assert, LANDSCAPE, PORTRAIT, test } from "./support/scenario.mjs";

test("every page of the gallery draws, upright and turned, without a fault", async (t) => {
  const start = (args) => t.startClient({ program: "gallery", server: null, args });
  const pages = await (await start([])).send("pages");
  assert.ok(pages.length > 0);
  for (const page of pages) {
    const client = await start(["--page", page]);
    for (const size of [LANDSCAPE, PORTRAIT]) {
      await client.resize(...size);
      await client.step(0.7);
      const file = t.shot(`${page}-${size.join("x")}.png`);
      await client.screenshot(file);
      assert.ok((await sharp(file).stats()).entropy > 0.5, `${page} is blank`);
    }
    await client.close();
  }
});
