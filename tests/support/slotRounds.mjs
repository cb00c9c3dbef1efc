// The slot games grouped by the round that plays a spin, the template's or a family's own: the scenarios of a spin's
// link (answered late, lost while it is out) walk them all, each adding the games that only it plays. An entry is a
// game's code, or its code and the options of a game whose notice of a lost link is its own.

export const SLOT_ROUNDS = [
  // the slot client's round, and the games that take its lost link further
  "SL_QADO",
  "SL_KIRO",
  "SL_TIKO",
  "SL_VOZU",
  "SL_RG",
  "SL_ZUNO",
  "SL_ROJA",
  "SL_QOWE",
  "SL_QOVI",
  "SL_JAVU",
  "SL_YUXI",
  "SL_JOZA",
  "SL_SV",
  "SL_ZOWI",
  // the classic round and its five-reel line round
  "SL_NOXA",
  "SL_DUKI",
  "SL_WUXA",
  "SL_YEBU",
  // the line-slot round, with debits of their own (SL_TOVU, SL_MIRU, SL_ZOKE) and a gamble after the round
  "SL_ZIJO",
  "SL_HOTU",
  "SL_KANU",
  "SL_TOVU",
  "SL_MIRU",
  "SL_ZOKE",
  "SL_BIRQ",
  // more line-slot rounds: a bonus ring (SL_BUXA), a suitcase pick (SL_ZOKY) and two of plain lines and features
  "SL_BUXA",
  "SL_ZOKY",
  "SL_NAVO",
  "SL_VUKO",
  // a link that a late pong brings back, and lost links of the game's own words and popups
  "SL_JEZU",
  "SL_QOJE",
  "SL_JOVU",
  // the slot-controller template's spin chain, and the games of the acknowledged link on it
  "SL_FOXI",
  "SL_GAVO",
  "SL_PEXU",
  "SL_YOTR",
  "SL_JOQE",
  "SL_KOZU",
  "SL_QAZU",
  // the buffer-row slots' own rounds on the slot client
  "SL_KOMZ",
  "SL_MIXO",
  "SL_ZEKU",
  "SL_LOFA",
  // the row slot's controller, and one whose reels and respins are its own
  "SL_CK",
  "SL_CK2",
  "SL_DUVA",
  // the slot-manager template, with its socket class of its own (SL_BUVI, SL_KOJY) and its feature managers
  "SL_QERN",
  "SL_FUVI",
  "SL_BUVI",
  "SL_KOJY",
  "SL_WERN",
  "SL_ZEXA",
  "SL_QEJU",
  "SL_DAKU",
  // rounds of the games' own: the sticky-symbol slot, and the scatter wheels with their own error popup
  "SL_DUMO",
  [
    "SL_VUNO",
    {
      lost: async (game) => /DISCONNECTED/.test(await game.text("ErrorPopup")),
      leave: "ErrorPopup/Ok",
    },
  ],
];

/** The code of an entry of a table such as `SLOT_ROUNDS`. */
export const codeOf = (entry) => [entry].flat()[0];
