/*
 * Spreads the decoding of a set of pictures over a fixed number of frames. The constructor totals
 * the pixels and queues each picture for decoding ahead; each step then compares the pixels
 * settled so far with the share due by that frame and decodes the shortfall itself.
 */
#include "platform/engine/picture_wait.h"

#include <algorithm>

#include "platform/engine/resources.h"

namespace engine {

namespace {
double pixels_of(const sprite& s) {
    return static_cast<double>(s.width) * static_cast<double>(s.height);
}
}  // namespace

picture_wait::picture_wait(std::vector<sprite_ref> pictures, std::size_t frames, const resources& decoder)
    : pictures_(std::move(pictures)), frames_(std::max<std::size_t>(1, frames)) {
    // A picture shown by many images is one decode.
    std::sort(pictures_.begin(), pictures_.end());
    // unique removes only neighbours, hence the sort before it.
    pictures_.erase(std::unique(pictures_.begin(), pictures_.end()), pictures_.end());
    for (const sprite_ref& p : pictures_) {
        total_pixels_ += pixels_of(*p);
        decoder.decode_ahead(p);
    }
}

bool picture_wait::step() {
    steps_ = std::min(steps_ + 1, frames_);
    // With 1000 pixels over 4 frames, step 2 wants 500; if 600 are already settled, this thread
    // decodes nothing.
    const double wanted = total_pixels_ * static_cast<double>(steps_) / static_cast<double>(frames_);
    double settled = 0;
    for (const sprite_ref& p : pictures_)
        if (p->settled()) settled += pixels_of(*p);
    // The last frame ignores the count and visits every picture, so rounding in the sums cannot
    // leave one out.
    for (auto it = pictures_.rbegin(); it != pictures_.rend() && (settled < wanted || steps_ == frames_);
         ++it) {
        if ((*it)->settled()) continue;
        (*it)->pixels();  // decodes it here, or waits for the worker decoding it
        settled += pixels_of(**it);
    }
    return steps_ == frames_;
}

}  // namespace engine
