// A multicast action: handlers subscribe (while a level script is enabled, say) and
// unsubscribe by the id they were given; raising it calls every handler in order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pondra {

template <typename... Args>
class Multicast {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Subscribe(Handler handler) {
        Id id = nextId_++;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Unsubscribe(Id id) {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                       [id](const Entry& e) { return e.id == id; }),
                        handlers_.end());
    }
    /// Calls the handlers subscribed when it was raised; one may unsubscribe itself meanwhile.
    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot)
            if (IsSubscribed(e.id)) (*e.call)(args...);
    }
    bool IsSubscribed(Id id) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [id](const Entry& e) { return e.id == id; });
    }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

  private:
    struct Entry {
        Id id = 0;
        std::shared_ptr<Handler> call;
    };
    std::vector<Entry> handlers_;
    Id nextId_ = 1;
};

}  // namespace pondra
