// A scroll view: dragging moves its content inside the viewport, along the axes it allows.
// Free scrolling stops where the drag stops and keeps the content over the viewport. With
// paging the content settles on whole pages: a swipe longer than the threshold (a share of
// a page) turns the page, a shorter one springs back; no inertia either way.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class ScrollRect : public Component, public IDragHandler {
  public:
    Ref<RectTransform> content;
    /// The visible window; its own box when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    bool paging = false;
    /// Pages of content; 0 counts them from the content's size over the viewport's.
    int pageCount = 0;
    /// The share of a page a swipe must pass to turn it.
    float swipeThreshold = 0.2f;
    /// Past the last page comes the first (and before the first, the last).
    bool wrapAround = false;
    /// How fast the content settles on its page: the share of the way closed per second is
    /// 1 - exp(-snapSpeed).
    float snapSpeed = 14.0f;
    int startPage = 0;
    CallbackList onPageChanged;

    static void Reflect(TypeBuilder<ScrollRect>& t);

    int currentPage() const { return page_; }
    int PageCountNow() const;
    /// Turns to `page` (wrapped or clamped); without animation it jumps there.
    void SetPage(int page, bool animate = true);
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }
    void AddPageListener(std::function<void(int)> listener) {
        pageListeners_.push_back(std::move(listener));
    }
    bool isDragging() const { return dragging_; }
    bool isSettling() const { return settling_; }
    /// The content's offset from where it rests on the first page, in canvas units.
    Vec2 ContentOffset() const;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Vec2 ViewportSize() const;
    Vec2 PageStep() const;
    Vec2 TargetFor(int page) const;
    int Normalised(int page) const;
    void CaptureRest();
    void MoveContentTo(Vec2 offset);
    Vec2 ClampFree(Vec2 offset) const;

    bool restCaptured_ = false;
    Vec2 rest_{};
    Vec2 dragStart_{};
    Vec2 target_{};
    bool dragging_ = false;
    bool settling_ = false;
    int page_ = 0;
    std::vector<std::function<void(int)>> pageListeners_;
};

}  // namespace eng
