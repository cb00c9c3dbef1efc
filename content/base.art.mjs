// The built-in resources that everything else can count on.
import { effects } from "./draw/effects.mjs";
import { icon, icons } from "./draw/pictures.mjs";
import { sounds } from "./sound/cues.mjs";

const iconNames = `
  arrow-down arrow-left arrow-right arrow-up arrow-left-right at-sign award badge-check badge-percent ban banknote bell
  bell-off bomb book-open calendar calendar-check camera chart-column check check-check cherry chevron-down
  chevron-left chevron-right chevron-up chevrons-down chevrons-left chevrons-right chevrons-up circle circle-alert
  circle-check circle-dollar-sign circle-help circle-user circle-x clipboard clipboard-list clock cloud-download clover
  club coins copy crown delete diamond dice-5 dices door-open download ellipsis eraser expand external-link eye eye-off
  fast-forward ferris-wheel file file-text filter fish flag flame folder gamepad-2 gauge gem gift globe grid-3x3 hand
  hand-coins headset heart history hourglass house image inbox infinity info key-round keyboard languages layers
  layout-grid link list list-checks loader-circle lock lock-open log-in log-out mail maximize medal megaphone menu
  message-circle minimize minus moon music newspaper palette paperclip party-popper pause pencil percent phone
  piggy-bank play plus power qr-code rabbit receipt redo-2 refresh-cw repeat rocket rotate-ccw rotate-cw scroll-text
  search send settings share-2 shield shield-check shopping-cart shrink shuffle signal skip-forward sliders-horizontal
  smartphone smile snowflake spade sparkles split square star sun swords target ticket timer trash-2 trending-down
  trending-up triangle-alert trophy turtle undo-2 upload user user-plus users vibrate video volume-1 volume-2 volume-x
  wallet wifi wifi-off x zap`;

const filledNames = ["heart", "star", "play", "pause", "square", "circle", "zap", "bell"];

export default {
  // What games and the lobby draw from the built-in pictures besides their own: a page that both hold.
  screenPages: { game: ["icon/", "fx/"] },
  tune: { key: "C", scale: "major", tempo: 112, timbre: "bell" },
  pictures: {
    icon: {
      ...icons(...iconNames.trim().split(/\s+/)),
      ...Object.fromEntries(filledNames.map((name) => [`${name}-filled`, icon(name, { filled: true })])),
    },
    fx: effects,
  },
  sounds: { sfx: sounds() },
};
