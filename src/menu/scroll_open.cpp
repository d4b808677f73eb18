#include "menu/scroll_open.h"

// A moment later, once the list has its content for this showing.
void Scroll_open::on_visible() {
    invoke("Open_start", open_delay, [this] {
        if (scroll_bar) scroll_bar->set_value(horizontal ? 0.0f : 1.0f);
    });
}
