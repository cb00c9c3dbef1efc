// A ruby die, drawn in space: at rest on each face, and tumbling.
import * as art from "#art";

const { pen, times } = art;
const SIZE = 520;
const HALF_EDGE = 138;
const RUBY = "#e11d48";
const LIGHT = [-0.35, -0.55, 0.76];
const TUMBLE_POSES = 18;
const ROLL_FRAMES = 54;

// The two axes of each face, whose cross product points outward. Opposite faces add up to seven.
const [X, Y, Z] = times(3, (axis) => times(3, (index) => Number(index === axis)));
const SIDES = [
  [X, Y],
  [Y, Z],
  [Z, X],
  [X, Z],
  [Z, Y],
  [Y, X],
];
const PIPS = [[4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]];

const dot = (a, b) => a.reduce((sum, value, index) => sum + value * b[index], 0);
const cross = ([a, b, c], [d, e, f]) => [b * f - c * e, c * d - a * f, a * e - b * d];

function turn(vector, axis, degrees) {
  const [sin, cos] = [Math.sin, Math.cos].map((ratio) => ratio((degrees * Math.PI) / 180));
  const [first, second] = [(axis + 1) % 3, (axis + 2) % 3];
  const turned = [...vector];
  turned[first] = vector[first] * cos - vector[second] * sin;
  turned[second] = vector[first] * sin + vector[second] * cos;
  return turned;
}

/** `orient` takes a direction of the die to the picture's space, whose z points at the viewer. */
function die(orient, scale) {
  const faces = SIDES.map((axes, index) => {
    const [u, v] = axes.map(orient);
    return { u, v, normal: cross(u, v), pips: PIPS[index] };
  });
  // The edges are those of a smaller cube under a thick round pen, which rounds them from every side.
  const body = faces.map(({ u, v, normal }) => {
    const corner = (a, b) => [0, 1].map((axis) => (normal[axis] + a * u[axis] + b * v[axis]) * HALF_EDGE * 0.8);
    return pen.polygon([corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)]);
  });
  const drawFace = ({ u, v, normal, pips }) => {
    const matrix = [u, v, normal].flatMap(([x, y]) => [x, y].map((value) => (value * HALF_EDGE).toFixed(2)));
    const color = pen.shade(RUBY, dot(normal, LIGHT) * 0.24 - 0.13);
    const fill = pen.radial([pen.shade(color, 0.09), color, pen.shade(color, -0.05)], { cx: 0.35, cy: 0.3, r: 0.9 });
    return pen.group(
      { transform: `matrix(${matrix.join(" ")})` },
      pen.rect(-0.87, -0.87, 1.74, 1.74, { rx: 0.24, fill, stroke: "#ffffff38", strokeWidth: 0.03 }),
      pips.map((spot) => {
        const [x, y] = [((spot % 3) - 1) * 0.47, (Math.floor(spot / 3) - 1) * 0.47];
        const radius = pips.length === 1 ? 0.28 : 0.17;
        return [
          pen.circle(x, y, radius + 0.03, { fill: pen.shade(color, -0.18) }),
          pen.circle(x, y, radius, { fill: pen.radial(["#ffffff", "#fff6f0", "#e2c4c4"]) }),
        ];
      }),
    );
  };
  const edge = pen.shade(RUBY, -0.14);
  const drawing = [
    pen.group({ ...pen.stroke("#3b0413", HALF_EDGE * 0.48) }, body),
    pen.group({ ...pen.stroke(edge, HALF_EDGE * 0.42), fill: edge }, body),
    faces.filter(({ normal }) => normal[2] > 0.05).map(drawFace),
  ];
  return art.svg(SIZE, pen.place({ x: SIZE / 2, y: SIZE / 2 }, drawing), { scale });
}

const atRest = (vector) => turn(turn(vector, 1, -17), 0, -17);

export const faces = SIDES.map(([u, v]) =>
  die((vector) => atRest([u, v, cross(u, v)].map((a) => dot(a, vector))), 0.9),
);

export const tumble = times(TUMBLE_POSES, (index) => {
  const degrees = (360 * (index + 1)) / (TUMBLE_POSES + 1);
  return die((vector) => atRest(turn(turn(vector, 1, degrees), 0, -degrees)), 0.5);
});

/** A throw and two bounces. The view puts the result in place of the last frame. */
export function roll(prefix) {
  const hops = [
    [0, 0.46, 0.42],
    [0.46, 0.78, 0.2],
    [0.78, 1, 0.07],
  ];
  const pose = (t) => {
    const [from, to, height] = hops.find(([, end]) => t <= end);
    const lift = height * 4 * ((t - from) / (to - from)) * ((to - t) / (to - from));
    return { x: 0.3 * Math.sin(2 * Math.PI * t) * (1 - t), y: lift * 0.7, scale: 1 + lift * 0.5 };
  };
  const sprites = times(ROLL_FRAMES, (index) => `${prefix}/${index % TUMBLE_POSES}`);
  return art.sequence(sprites, pose, { frames: ROLL_FRAMES, fps: 30, loop: false });
}
