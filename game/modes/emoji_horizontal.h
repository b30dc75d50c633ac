// The rows of a row-sorting level together, for levels that finish when every row is full.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class EmojiRow;

class EmojiHorizontal : public eng::Component {
  public:
    static inline eng::Ref<EmojiHorizontal> Instance;

    std::vector<eng::Ref<EmojiRow>> listRows;

    /// Finishes the level once every row holds its `countToWin` pieces.
    void Check();

    static void Reflect(eng::TypeBuilder<EmojiHorizontal>& t);

  protected:
    void Awake() override;

  private:
    bool finished_ = false;
};

}  // namespace pondra
