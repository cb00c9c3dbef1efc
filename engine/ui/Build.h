#pragma once

// Screens are written with these builders. Each takes a parent, a name and options, adds one child, and returns the
// node or the component that code will want to keep:
//
//     Node& canvas = ScreenCanvas(root, "Canvas");
//     Node& bar = Panel(canvas, "BetBar", {.anchor = Anchor::BottomEdge, .size = {0, 160}, .fill = Rgb(0, 0.8f)});
//     balance = Readout(bar, "Balance", {.at = {-620, 0}, .caption = "BALANCE"});
//     spin = RoundButton(bar, "Spin", {.at = {840, 40}, .size = {210, 210}, .icon = "rotate-cw",
//                                      .style = ButtonStyle::Main()});
//     spin->onClick.Add(this, &Game::Spin);
//
// `anchor`, `at` and `size` are those of `Place`. A side of `size` that is 0 follows the anchor where that stretches,
// and is otherwise the natural one: a text's, a picture's, a row's, a widget's usual size. Whatever else is left out
// comes from the theme (Theme.h).

#include "engine/ui/BuildBasics.h"
#include "engine/ui/BuildControls.h"
#include "engine/ui/BuildLayouts.h"
#include "engine/ui/TextInput.h"
