// What the lobby plays until the player's own track has been downloaded.
import * as art from "#art";

const tune = { key: "A", scale: "dorian", tempo: 96, timbre: "marimba", groove: "calm" };

export default {
  sounds: { music: { lobby: art.themed({ title: "Velquora", tune }, art.music()) } },
};
