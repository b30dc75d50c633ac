// The interface module's component registry entries.
#include "engine/ui/ui_components.h"

#include "engine/core/registry.h"
#include "engine/text/text_components.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace eng {

// Fills the global registry with the interface component types, each paired with a string name.
// The text module's types go in first, through their own registration call. The strings are
// separate from the C++ class names, so renaming a class does not change them.
void RegisterUiComponents() {
    RegisterTextComponents();
    Registry& r = Registry::Global();
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask2D>("RectMask2D");
    // Mask is a second name for RectMask2D, not a type of its own.
    r.Alias("Mask", "RectMask2D");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace eng
