// What the gallery's "motion" page shows.
import * as art from "#art";

const motions = ["pulse", "shake", "bounce", "flip", "flash"];

export default {
  pictures: { "gallery/symbol": art.symbol("rocket") },
  sequences: { "gallery/motion": motions.map((motion) => art.sequence("gallery/symbol", motion)) },
  rigs: { "gallery/actor": art.actor("gallery/symbol") },
  films: { "gallery/film": art.film({ text: "LIFT OFF", hero: "rocket", duration: 1 }) },
};
