#pragma once
// Keeps alive only the entries of a scroll list that are in its view: each entry of the list's
// content is shown while it overlaps the view and hidden once it is wholly outside, every time the
// list moves. A long list then costs what is seen, and nothing half-hidden at an edge takes a tap.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/ui/scroll.h"

class Scroll_window : public engine::component {
  public:
    engine::handle<engine::ui::scroll_rect> list;

    void on_created() override;
    void on_visible() override { Refresh(); }
    void on_destroyed() override;

    void Refresh();

  private:
    void moved(float) { Refresh(); }
};
