import assert from "node:assert/strict";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { picturesFolder } from "./scenario.mjs";

test("SHOTS names the folder for the pictures, and a mere switch keeps them out of the working tree", () => {
  for (const [shots, folder] of [
    ["/tmp/pictures", "/tmp/pictures"],
    ["pictures", path.resolve("pictures")],
    ["1", path.join(tmpdir(), "shots")],
    ["TRUE", path.join(tmpdir(), "shots")],
    ["yes", path.join(tmpdir(), "shots")],
  ]) {
    assert.equal(picturesFolder(shots), folder, shots);
  }
});
