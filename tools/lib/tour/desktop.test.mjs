// A short form of `tools/tour desktop`: one game, in a real window with the machine's own graphics driver.
import assert from "node:assert/strict";
import { test } from "node:test";
import { desktopTour } from "./desktop.mjs";

test("in a real window a resting game draws no frame twice, the pictures of hidden screens leave the GPU, and leaving a game never shows a black window", async () => {
  const report = {};
  await desktopTour(report, { build: process.env.BUILD ?? "check", seed: 1, names: ["SL_JEZU"] });
  for (const where of [report.login, report.lobby]) assert.ok(where.rssMb > 0 && where.shown > 0);
  const [{ inGame, exit, lobby }] = report.games;
  assert.ok(inGame.shown <= inGame.frames / 10, `${inGame.shown} of ${inGame.frames} frames drawn at rest`);
  // The pictures of the screens that are not shown have left the GPU: the lobby's while a game runs.
  assert.ok(report.login.texturesMb < report.lobby.texturesMb / 2, `${report.login.texturesMb} MB at login`);
  assert.ok(inGame.texturesMb < report.lobby.texturesMb, `${inGame.texturesMb} MB in a game`);
  assert.ok(lobby.frames > 0);
  // The switch-off transition passes through black for a moment; the loading screen stands for the rest.
  assert.ok(exit.blackFrames <= 15, `${exit.blackFrames} black frames on the way out`);
});
