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

// Fills the global component registry with the interface types, after the text module has added
// its own.
void RegisterUiComponents() {
    RegisterTextComponents();
    Registry& r = Registry::Global();
    r.Register<RectTransform>();
    r.Register<Canvas>();
    r.Register<CanvasGroup>();
    r.Register<RectMask2D>();
    // A second name for the type registered just above, not a second type: asking for "Mask" leads
    // to RectMask2D, so renaming that class means changing this string too.
    r.Alias("Mask", "RectMask2D");
    r.Register<Image>();
    r.Register<Text>();
    r.Register<Button>();
    r.Register<Toggle>();
    r.Register<ScrollRect>();
    r.Register<HorizontalLayoutGroup>();
    r.Register<VerticalLayoutGroup>();
    r.Register<GridLayoutGroup>();
}

}  // namespace eng
