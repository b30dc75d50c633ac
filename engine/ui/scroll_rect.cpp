// Scroll views and paging.
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

// Moves a content box by its anchored position, measured from a rest position that stands for page
// 0. A drag sets the offset directly; on release, paging picks a page and SetPage hands its target
// to Update, which eases the content there. Free scrolling clamps the offset during the drag and
// needs no settling. The rest position has to be captured before the content is first moved, so
// each entry point that moves it calls CaptureRest first.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("paging", &ScrollRect::paging)
        .Field("pageCount", &ScrollRect::pageCount)
        .Field("swipeThreshold", &ScrollRect::swipeThreshold)
        .Field("wrapAround", &ScrollRect::wrapAround)
        .Field("snapSpeed", &ScrollRect::snapSpeed)
        .Field("startPage", &ScrollRect::startPage)
        .Field("onPageChanged", &ScrollRect::onPageChanged)
        .Method("NextPage", &ScrollRect::NextPage)
        .Method("PreviousPage", &ScrollRect::PreviousPage)
        .Method("SetPage", &ScrollRect::SetPage);
}

void ScrollRect::Awake() {
    RectTransform::Ensure(gameObject());
}

// Runs once per view; a second capture would take a scrolled position for page 0. Without content
// nothing is marked, so a later call tries again.
void ScrollRect::CaptureRest() {
    if (restCaptured_ || !content) return;
    rest_ = content->anchoredPosition;
    restCaptured_ = true;
}

void ScrollRect::Start() {
    CaptureRest();
    page_ = Normalised(startPage);
    if (paging && content) MoveContentTo(TargetFor(page_) - rest_);
}

Vec2 ScrollRect::ViewportSize() const {
    if (viewport) return viewport->size();
    if (auto* own = GetComponent<RectTransform>()) return own->size();
    return {};
}

// Horizontal wins when both axes are allowed, so pages run along one axis only.
Vec2 ScrollRect::PageStep() const {
    Vec2 v = ViewportSize();
    // The content moves left to show later pages across, up to show later pages down.
    return {horizontal ? -v.x : 0.0f, horizontal ? 0.0f : (vertical ? v.y : 0.0f)};
}

// The result is at least 1, which Normalised relies on for its modulo and clamp. Content 1000 wide
// over a viewport of 300 gives 3.33, rounded to 3 pages.
int ScrollRect::PageCountNow() const {
    if (pageCount > 0) return pageCount;
    if (!content) return 1;
    Vec2 v = ViewportSize();
    Vec2 c = content->size();
    float pages = horizontal ? (v.x > 0.0f ? c.x / v.x : 1.0f) : (v.y > 0.0f ? c.y / v.y : 1.0f);
    return std::max(1, static_cast<int>(std::lround(pages)));
}

int ScrollRect::Normalised(int page) const {
    int count = PageCountNow();
    // The remainder of a negative number is negative in C++, hence the added count: page -1 of 3
    // gives (-1 + 3) % 3 = 2.
    if (wrapAround) return ((page % count) + count) % count;
    return std::clamp(page, 0, count - 1);
}

Vec2 ScrollRect::TargetFor(int page) const {
    return rest_ + PageStep() * static_cast<float>(page);
}

Vec2 ScrollRect::ContentOffset() const {
    return content ? content->anchoredPosition - rest_ : Vec2{};
}

void ScrollRect::MoveContentTo(Vec2 offset) {
    if (content) content->SetAnchoredPosition(rest_ + offset);
}

// Content 1000 wide in a viewport of 300 may shift between -700 and 0 across. Content smaller than
// the viewport stays at 0.
Vec2 ScrollRect::ClampFree(Vec2 offset) const {
    Vec2 v = ViewportSize();
    Vec2 c = content ? content->size() : Vec2{};
    offset.x = std::clamp(offset.x, std::min(0.0f, v.x - c.x), 0.0f);
    offset.y = std::clamp(offset.y, 0.0f, std::max(0.0f, c.y - v.y));
    return offset;
}

void ScrollRect::SetPage(int page, bool animate) {
    CaptureRest();
    int wanted = Normalised(page);
    bool changed = wanted != page_;
    page_ = wanted;
    target_ = TargetFor(page_);
    if (animate) {
        settling_ = true;
    } else {
        settling_ = false;
        MoveContentTo(target_ - rest_);
    }
    // Settling back on the same page moves the content but notifies nobody.
    if (!changed) return;
    onPageChanged.Invoke();
    // Iterates over a copy, so a listener may add another one without invalidating the loop.
    auto listeners = pageListeners_;
    for (auto& listener : listeners) listener(page_);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!content) return;
    CaptureRest();
    dragging_ = true;
    settling_ = false;
    // Starts from where the content is now, so grabbing it while it settles causes no jump.
    dragStart_ = content->anchoredPosition - rest_;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !content) return;
    Vec2 moved = event.CanvasOffsetFromPress();
    if (!horizontal) moved.x = 0.0f;
    if (!vertical) moved.y = 0.0f;
    // Computed from the press each time rather than summed from deltas, so no error builds up.
    Vec2 offset = dragStart_ + moved;
    MoveContentTo(paging ? offset : ClampFree(offset));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!paging || !content) return;
    Vec2 step = PageStep();
    // With a step of (-300, 0) on page 1, content at offset -390 is -90 from its page; the dot
    // product 27000 over 90000 gives 0.3, which passes a threshold of 0.2 and turns to page 2. A
    // swipe turns one page at most.
    Vec2 fromPage = ContentOffset() - (TargetFor(page_) - rest_);
    float stepLength = std::sqrt(step.SqrLength());
    // Progress towards the next page, in pages (positive: towards later pages).
    float progress =
        stepLength > 0.0f ? Vec2::Dot(fromPage, step) / (stepLength * stepLength) : 0.0f;
    int next = page_;
    if (progress > swipeThreshold)
        next = page_ + 1;
    else if (progress < -swipeThreshold)
        next = page_ - 1;
    if (!wrapAround) next = std::clamp(next, 0, PageCountNow() - 1);
    SetPage(next, true);
}

void ScrollRect::Update() {
    if (!settling_ || !content) return;
    // Real time: menus scroll while the game is paused.
    float dt = world().time().unscaledDeltaTime;
    Vec2 now = content->anchoredPosition;
    Vec2 toGo = target_ - now;
    // The length is squared: under half a canvas unit left, it snaps and stops, since easing alone
    // would only creep closer.
    if (toGo.SqrLength() < 0.25f) {
        content->SetAnchoredPosition(target_);
        settling_ = false;
        return;
    }
    // The exponential makes the pace independent of the frame rate. At speed 14 and 1/60 s, about
    // 21% of the remaining way is closed.
    float closed = 1.0f - std::exp(-snapSpeed * dt);
    content->SetAnchoredPosition(now + toGo * closed);
}

}  // namespace eng
