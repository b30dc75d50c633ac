// Registration of the interface module's component types.
#pragma once

namespace eng {

/// Registers Canvas, RectTransform, Image, Text, Button, Toggle, ScrollRect, the layout
/// groups, CanvasGroup and RectMask2D, with their fields and defaults (idempotent). Registers
/// the text module's types too.
void RegisterUiComponents();

}  // namespace eng
