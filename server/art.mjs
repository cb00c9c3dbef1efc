// The loose files of the content delivery network: banners, changelog pictures, lobby music and the web game's tiles.
import * as art from "#art";

function poster(size, title, [hero, ...cast], primary) {
  return art.themed({ title, hero, cast, palette: { primary } }, art.banner({ size }));
}

const banner = (...details) => poster([1200, 675], ...details);
const picture = (...details) => poster([720, 400], ...details);
const track = (title, tune) => art.themed({ title, tune }, art.music({ bars: 16 }));

const starCups = { title: "Star Cups", hero: "glowing-star", cast: ["cup-with-straw", "coin"] };

export default {
  files: {
    "banners/jackpots.png": banner("Daily Jackpots", ["money-bag", "coin", "gem-stone"], "#b4123c"),
    "banners/power-hour.png": banner("Power Hour", ["high-voltage", "alarm-clock", "coin"], "#1d4ed8"),
    "banners/bonus-spins.png": banner("Bonus Spins", ["wrapped-gift", "game-die", "party-popper"], "#7c22ce"),

    "changelog/qx/dev/daily-jackpots.png": picture("Four Jackpots", ["trophy", "coin", "gem-stone"], "#b4123c"),
    "changelog/qx/dev/bonus-games.png": picture("Bonus Games", ["game-die", "wrapped-gift", "ticket"], "#7c22ce"),
    "changelog/qx/dev/faster-downloads.png": picture("Fast Start", ["rocket", "stopwatch", "sparkles"], "#1d4ed8"),
    "changelog/qx/dev/chat-pictures.png": picture("Chat Photos", ["camera", "speech-balloon", "paperclip"], "#0f766e"),
    "changelog/qx/dev/steady-link.png": picture("Steady Link", ["satellite-antenna", "wrench", "gear"], "#c2570c"),

    "web/thumbnail.png": art.themed(starCups, art.thumbnail()),
    "web/thumbnail-expanded.png": art.themed(starCups, art.thumbnail({ expanded: true })),

    "music/velvet-lounge.ogg": track("Velvet Lounge", { key: "F", tempo: 92, timbre: "piano", groove: "swing" }),
    "music/comet-trail.ogg": track("Comet Trail", { key: "D", tempo: 118, timbre: "pluck", groove: "pop" }),
    "music/midnight-orbit.ogg": track("Midnight Orbit", { scale: "minor", tempo: 80, timbre: "bell", groove: "calm" }),
  },
};
