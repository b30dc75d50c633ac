// The counter.
#include "game/mechanics/count/counter_action.h"

#include <string>

namespace pondra {

// Counts steps towards a target and fires a callback list. From 0 with a target of 3, the text
// reads 1/3, 2/3, 3/3, and the third step runs the action after the text is updated.
void CounterAction::Reflect(eng::TypeBuilder<CounterAction>& t) {
    t.Field("numberOfCount", &CounterAction::numberOfCount)
        .Field("counter", &CounterAction::counter)
        .Field("tmp", &CounterAction::tmp)
        .Field("action", &CounterAction::action)
        .Method("Increase", &CounterAction::Increase);
}

void CounterAction::Increase() {
    ++counter;
    if (tmp) tmp->SetText(std::to_string(counter) + "/" + std::to_string(numberOfCount));
    if (counter >= numberOfCount) action.Invoke();
}

}  // namespace pondra
