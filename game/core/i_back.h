// What the device back key can close: every screen on the back-key stack.
#pragma once

namespace pondra {

class IBack {
  public:
    virtual ~IBack() = default;
    virtual void OnBack() = 0;
};

}  // namespace pondra
