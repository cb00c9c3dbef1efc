import assert from "node:assert/strict";
import { test } from "node:test";
import { makeTheme } from "../theme.mjs";
import { backdrop } from "./backdrops.mjs";

test("scenery stands beside the play area in both views, or with one spot in the landscape view alone", () => {
  const theme = makeTheme({ title: "Test", palette: { primary: "#1e1b4b", secondary: "#b45309" } });
  const placed = (options) => {
    const { svg, views } = backdrop("city", options).make(theme);
    const [left, , width] = views["-portrait"];
    // Where each crown stands, and whether that is inside the portrait view's columns.
    const spots = [...svg.matchAll(/translate\(([\d.]+)[ ,]([\d.]+)\)[^>]*>\s*<image href="emoji:crown@/g)];
    assert.ok(spots.length > 0, "the crown is drawn");
    return spots.map(([, x]) => Number(x) >= left && Number(x) <= left + width);
  };
  assert.deepEqual(placed({ scenery: ["crown"] }), [false, true]);
  const landscapeOnly = [{ size: 300, rotate: -4, spots: [{ x: 170, y: 1160 }] }];
  assert.deepEqual(placed({ scenery: ["crown"], places: landscapeOnly }), [false]);
});
