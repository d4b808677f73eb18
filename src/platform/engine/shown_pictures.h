#pragma once
// What is shown is what gets decoded: each frame the visible components name the pictures they draw
// (component::collect_shown_pictures), and those not decoded yet go to the worker threads, so the
// window's next frame finds them ready and a headless run decodes exactly what a window would show.
// A scene opened in the background is switched to only once the pictures it shows are decoded.
#include <cstddef>
#include <vector>

#include "platform/engine/sprite.h"

namespace engine {

class component;
class game_object;
class scene;

class picture_collector {
  public:
    void add(const sprite_ref& picture) {
        if (!picture || !picture->decoded_lazily()) return;
        ++shown_;
        if (!picture->settled()) undecoded_.push_back(picture);
    }
    // The pictures from files among those added (each time it was added).
    std::size_t shown() const { return shown_; }
    // Those of them not decoded yet.
    std::vector<sprite_ref>& undecoded() { return undecoded_; }
    void clear() {
        shown_ = 0;
        undecoded_.clear();
    }

  private:
    std::size_t shown_ = 0;
    std::vector<sprite_ref> undecoded_;
};

// The pictures the visible components among `components` draw.
void collect_shown_pictures(const std::vector<component*>& components, picture_collector& out);
// The pictures every visible component of the scene draws.
void collect_shown_pictures(const scene& s, picture_collector& out);
// The pictures `root` and what is active below it would draw were it shown now (a panel about to
// open): as it stands, so what its opening changes is caught by the frames that show it.
void collect_pictures_if_shown(const game_object& root, picture_collector& out);

}  // namespace engine
