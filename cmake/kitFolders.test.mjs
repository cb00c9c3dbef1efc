// The build's refusal of kit folders that include each other in a cycle.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("..", import.meta.url));

function check(kit) {
  const run = spawnSync("cmake", [`-DKIT=${kit}`, "-P", path.join(root, "cmake/KitFolders.cmake")], {
    encoding: "utf8",
  });
  return { ok: run.status === 0, message: run.stderr.replace(/\s+/g, " ") };
}

/** A kit folder of `files`, each a path under kit/ and its text. */
function kitOf(files) {
  const kit = path.join(mkdtempSync(path.join(tmpdir(), "kit-folders-")), "kit");
  for (const [file, text] of Object.entries(files)) {
    mkdirSync(path.dirname(path.join(kit, file)), { recursive: true });
    writeFileSync(path.join(kit, file), text);
  }
  return kit;
}

test("the kit as it stands has no cycle", () => {
  assert.deepEqual(check(path.join(root, "kit")), { ok: true, message: "" });
});

test("includes that lead one way only, within a folder or out of the kit, pass", () => {
  const kit = kitOf({
    "reels/Reels.h": '#include "kit/audio/Cues.h"\n#include "kit/reels/Strip.h"\n#include "engine/Engine.h"\n',
    "reels/Strip.h": "",
    "audio/Cues.h": '#include "engine/audio/Sound.h"\n',
    "slots/Round.cpp": '#include "kit/reels/Reels.h"\n  #  include "kit/audio/Cues.h"\n',
  });
  assert.equal(check(kit).ok, true);
});

test("a cycle fails the build, named with a file on each of its edges", () => {
  const cases = [
    { files: { "a/A.h": '#include "kit/b/B.h"\n', "b/B.cpp": '#include "kit/a/A.h"\n' }, cycle: ["a", "b", "a"] },
    {
      files: {
        "a/A.h": '#include "kit/b/B.h"\n',
        "b/B.h": '#include "kit/c/C.h"\n',
        "c/sub/C.cpp": '#include "kit/d/D.h"\n',
        "d/D.h": '#include "kit/b/B.h"\n',
      },
      cycle: ["b", "c", "d", "b"],
    },
  ];
  for (const { files, cycle } of cases) {
    const { ok, message } = check(kitOf(files));
    assert.equal(ok, false);
    assert.match(message, new RegExp(`cycle: ${cycle.join(" -> ")}`));
    for (let i = 0; i + 1 < cycle.length; i++)
      assert.match(message, new RegExp(`kit/${cycle[i]}/\\S+ includes kit/${cycle[i + 1]}/`));
  }
});
