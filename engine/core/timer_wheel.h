// TimerWheel: wake-up times filed in slots of 1/256 s, so that taking what is due costs
// only the slots a frame passed over, whatever the number of waiting timers. Times beyond
// the wheel's four seconds wait in a heap until the wheel comes near them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace eng {

template <typename Payload>
class TimerWheel {
  public:
    /// Files `payload` to be due once the clock reads `at` (a NaN time is never due).
    void Add(double at, Payload payload) {
        if (!(at == at)) at = std::numeric_limits<double>::infinity();
        ++size_;
        File(Entry{at, payload});
    }

    /// Appends to `out` every payload due at `now` — `now >= at - tolerance` — in no
    /// particular order. The clock only goes forward.
    void TakeDue(double now, double tolerance, std::vector<Payload>& out) {
        if (size_ == 0) return;
        auto due = [&](const Entry& e) { return now >= e.at - tolerance; };
        // Far timers that are due already (the clock jumped).
        while (!far_.empty() && due(far_.front())) {
            std::pop_heap(far_.begin(), far_.end(), std::greater<>{});
            out.push_back(far_.back().payload);
            far_.pop_back();
            --size_;
        }
        // The slots the clock passed over, its own included. Every timer on the wheel lies
        // less than one turn ahead of the cursor, so one turn at most is looked at.
        const int64_t last = std::max(SlotOf(now + 2.0 * tolerance), cursor_);
        const int64_t end = std::min(last, cursor_ + static_cast<int64_t>(kSlots) - 1);
        for (int64_t slot = cursor_; slot <= end; ++slot) {
            auto& bucket = slots_[Index(slot)];
            size_t kept = 0;
            for (const Entry& e : bucket) {
                if (due(e)) {
                    out.push_back(e.payload);
                    --size_;
                } else {
                    bucket[kept++] = e;
                }
            }
            bucket.resize(kept);
            if (kept > 0 && Index(slot) != Index(last)) {
                // Within the tolerance of now but not due: it waits in the cursor's slot.
                auto& target = slots_[Index(last)];
                target.insert(target.end(), bucket.begin(), bucket.end());
                bucket.clear();
            }
        }
        cursor_ = last;
        // Far timers the wheel now reaches come onto it.
        while (!far_.empty() && SlotOf(far_.front().at) < cursor_ + static_cast<int64_t>(kSlots)) {
            std::pop_heap(far_.begin(), far_.end(), std::greater<>{});
            Place(far_.back(), SlotOf(far_.back().at));
            far_.pop_back();
        }
    }

    /// Drops every payload for which `gone` holds.
    template <typename Predicate>
    void EraseIf(Predicate gone) {
        auto dead = [&](const Entry& e) { return gone(e.payload); };
        for (auto& bucket : slots_) size_ -= std::erase_if(bucket, dead);
        size_ -= std::erase_if(far_, dead);
        std::make_heap(far_.begin(), far_.end(), std::greater<>{});
    }

    size_t size() const { return size_; }

  private:
    static constexpr double kSlotsPerSecond = 256.0;
    static constexpr size_t kSlots = 1024;  // a power of two: four seconds ahead

    struct Entry {
        double at = 0.0;
        Payload payload{};
        bool operator>(const Entry& o) const { return at > o.at; }
    };

    static int64_t SlotOf(double at) {
        double slot = at * kSlotsPerSecond;
        constexpr double kLimit = 4.0e18;
        if (slot >= kLimit) return static_cast<int64_t>(kLimit);
        if (slot >= 0.0) return static_cast<int64_t>(slot);  // truncation is the floor here
        return slot > -kLimit ? static_cast<int64_t>(std::floor(slot))
                              : -static_cast<int64_t>(kLimit);
    }
    static size_t Index(int64_t slot) {
        return static_cast<size_t>(static_cast<uint64_t>(slot) & (kSlots - 1));
    }

    void File(const Entry& e) {
        int64_t slot = SlotOf(e.at);
        if (slot >= cursor_ + static_cast<int64_t>(kSlots)) {
            far_.push_back(e);
            std::push_heap(far_.begin(), far_.end(), std::greater<>{});
            return;
        }
        Place(e, slot);
    }
    /// Into its slot, or the cursor's when that has passed. Only for slots less than one turn
    /// ahead of the cursor.
    void Place(const Entry& e, int64_t slot) {
        slots_[Index(std::max(slot, cursor_))].push_back(e);
    }

    std::array<std::vector<Entry>, kSlots> slots_;
    std::vector<Entry> far_;  // min-heap of times beyond the wheel
    int64_t cursor_ = 0;      // the slot of the clock when due timers were last taken
    size_t size_ = 0;
};

}  // namespace eng
