import path from "node:path";
import { referenceWindow } from "../../../content/pipeline/drawn.mjs";
import { readCommandLine } from "../commandLine.mjs";

const USAGE = `
Usage: tools/tour [--shots DIR] [--hostile [--damage N]] [--soak ROUNDS] [--repeat N] [--seed S] [--window WxH]
                  [--drawn DIR] [--check] [--direct] [CODE... | lobby | circuit | desktop [CODE... | circuit]]
Plays games (all of them by default) as a player would, and prints one JSON line for each. "lobby" opens every screen
of the platform; "circuit" has one client visit every game in turn. It runs the optimized build, or with --check the
one under the sanitizers; --direct skips the lobby; --window starts each client in a window of that size; --shots
writes each game's contact sheet DIR/CODE.png.
In a window of 1920x1080, the one that pictures are made for, a game's tour fails on a picture that it draws larger
than the pixels that its art file's drawn sizes give it. --drawn DIR tours each game in that window and writes
DIR/CODE.json, the largest size at which it draws each of its pictures that it draws smaller than its pixels, as its
art file's drawn sizes give them (a nine-slice, and the pictures of rigs and glyph sheets, keep theirs).
"desktop" starts one client in a real window on a screen of its own (Xvfb, with the machine's graphics driver), and
reports its memory at login, in the lobby, in each game (ten by default) and back in the lobby after each, the CPU of
each screen at rest, the time from the tap on a tile to the launch, and the black frames on the way out. In the lobby
and in each game it resizes the window, switches full screen and back, and looks at the first frame after each
(windowWrong: the share of the window shown otherwise than drawn). "desktop circuit" has that client visit every game
in turn, and reports the lobby's memory before and after.`;

/** The command line of a tour. `flags` repeats its options, for another process. */
export function readOptions() {
  const { values, positionals } = readCommandLine(
    {
      allowPositionals: true,
      options: {
        shots: { type: "string" },
        hostile: { type: "boolean" },
        // With --hostile: go on until that many messages of each game, or of the lobby, have been damaged.
        damage: { type: "string" },
        soak: { type: "string" },
        repeat: { type: "string" },
        seed: { type: "string" },
        // A window of WIDTHxHEIGHT to start in, in place of the usual landscape phone.
        window: { type: "string" },
        // A folder for each game's drawn sizes, measured in the reference window.
        drawn: { type: "string" },
        check: { type: "boolean" },
        direct: { type: "boolean" },
        // For ./test: the sound tour and then a short hostile pass, and for a slot a short soak.
        both: { type: "boolean" },
      },
    },
    USAGE,
  );
  const options = {
    ...values,
    shots: values.shots && path.resolve(values.shots),
    repeat: Number(values.repeat ?? 1),
    soak: Number(values.soak ?? 0),
    damage: Number(values.damage ?? 0),
    seed: Number(values.seed ?? 1),
    size: values.drawn ? [...referenceWindow] : values.window?.split("x").map(Number),
    drawn: values.drawn && path.resolve(values.drawn),
    build: values.check ? "check" : (process.env.BUILD ?? "release"),
    road: values.direct ? "direct" : "lobby",
  };
  const flags = Object.entries(values).map(([name, value]) => (value === true ? `--${name}` : `--${name}=${value}`));
  return { options, names: positionals, flags };
}
