// Skeletal animation in free form: bones and slots by name, keys at fractions of the duration.
import { Asset, choose, round } from "../asset.mjs";
import { channels, fade, withAlphaDigits } from "../draw/color.mjs";
import { sizeOf } from "../draw/pictures.mjs";

const eases = [
  "Linear",
  "Step",
  "InQuad",
  "OutQuad",
  "InOutQuad",
  "InOutSine",
  "OutCubic",
  "InBack",
  "OutBack",
  "OutBounce",
  "OutElastic",
];
const indexOf = (names, name, what) =>
  choose(Object.fromEntries(names.map((each, index) => [each, index])), name, what);
const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));

function keyOf(property, [at, value, ease = "InOutSine"], duration, tint, theme) {
  const time = round(at * duration);
  if (property === "attachment") return { time, attachment: value };
  indexOf(eases, ease, "ease");
  const values = {
    position: () => value,
    rotation: () => [value],
    scale: () => sizeOf(value),
    color: () => channels(theme.color(value)),
    alpha: () => [...channels(tint).slice(0, 3), value],
  };
  return { time, value: choose(values, property, "property")().map(round), ease };
}

/**
 * - `bones`: name -> `{parent, x, y, rotation, scale}`; "root" is always there, and is the default parent.
 * - `slots`: name -> `{sprite, bone, size, x, y, rotation, color, alpha, additive}`, back to front. A slot without a
 *   `bone` gets one of its own name at its x, y, under `parent`.
 * - `attachments`: further name -> `{sprite, size, x, y, rotation}` for attachment keys to switch to.
 * - `skins`: name -> slot or attachment name -> sprite.
 * - `animations`: name -> `{duration, events: {name: at}, "<bone or slot>.<property>": [[at, value, ease], ...]}`.
 */
export function rig({ size = 256, bones = {}, slots, attachments = {}, skins = {}, animations }) {
  return new Asset("rig", (theme) => {
    const allBones = { root: {}, ...bones };
    const pictures = { ...attachments };
    for (const [name, slot] of Object.entries(slots)) {
      const ownsBone = !slot.bone && !(name in allBones);
      if (ownsBone) allBones[name] = { parent: slot.parent, x: slot.x, y: slot.y };
      if (slot.sprite) pictures[name] = ownsBone ? { ...slot, x: 0, y: 0 } : slot;
    }
    const [boneNames, slotNames] = [Object.keys(allBones), Object.keys(slots)];
    const tintOf = (name) => theme.color(slots[name]?.color ?? "white");

    const attachmentOf = ({ sprite, x = 0, y = 0, rotation = 0, size: own = size }) => {
      const [width, height] = sizeOf(own).map(round);
      return { sprite, x, y, rotation, width, height };
    };
    const reskin = (sprite, name) => attachmentOf({ ...choose(pictures, name, "attachment"), sprite });

    const animationOf = ([name, { duration, events = {}, ...tracks }]) => {
      if (!(duration > 0)) throw new Error(`the animation "${name}" needs a duration`);
      const timelines = Object.entries(tracks).map(([track, keys]) => {
        const [target, property] = track.split(".");
        const isSlot = ["color", "alpha", "attachment"].includes(property);
        return {
          property: property === "alpha" ? "color" : property,
          target: isSlot ? indexOf(slotNames, target, "slot") : indexOf(boneNames, target, "bone"),
          keys: keys
            .map((key) => keyOf(property, key, duration, tintOf(target), theme))
            .sort((a, b) => a.time - b.time),
        };
      });
      const moments = Object.entries(events).flatMap(([event, at]) =>
        [at].flat().map((each) => ({ time: round(each * duration), name: event })),
      );
      return { name, duration, timelines, events: moments.sort((a, b) => a.time - b.time) };
    };

    return {
      size: sizeOf(size),
      bones: Object.entries(allBones).map(
        ([name, { parent = "root", x = 0, y = 0, rotation = 0, scale = 1 }], index) => {
          const [scaleX, scaleY] = sizeOf(scale);
          return {
            name,
            parent: index === 0 ? -1 : indexOf(boneNames.slice(0, index), parent, "earlier bone"),
            x,
            y,
            rotation,
            scaleX,
            scaleY,
          };
        },
      ),
      slots: Object.entries(slots).map(([name, { sprite, bone = name, alpha, additive = false }]) => ({
        name,
        bone: indexOf(boneNames, bone, "bone"),
        attachment: sprite ? name : "",
        color: alpha === undefined ? withAlphaDigits(tintOf(name)) : fade(tintOf(name), alpha),
        additive,
      })),
      skins: { default: mapValues(pictures, attachmentOf), ...mapValues(skins, (skin) => mapValues(skin, reskin)) },
      animations: Object.entries(animations).map(animationOf),
    };
  });
}
