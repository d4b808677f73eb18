#pragma once
// Start-up work of a component, run by the scene's StartScene list in its authored order.
class Initialization {
  public:
    virtual ~Initialization() = default;
    virtual void Init() = 0;
};
