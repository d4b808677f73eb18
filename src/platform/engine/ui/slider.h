#pragma once
// A progress bar or slider: a value between min and max, drawn as a filled track. It tells every
// change of its value.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/signal.h"

namespace engine::ui {

class slider : public component {
  public:
    float min_value = 0;
    float max_value = 1;
    bool interactable = false;
    color track{0, 0, 0, 0.35f};
    color fill{1, 1, 1, 1};
    signal<float> on_value_changed;

    float value() const { return value_; }
    void set_value(float v) {
        v = v < min_value ? min_value : (v > max_value ? max_value : v);
        if (v == value_) return;
        value_ = v;
        on_value_changed.emit(value_);
    }
    // 0..1 along the track.
    float normalized() const {
        return max_value > min_value ? (value_ - min_value) / (max_value - min_value) : 0;
    }

  private:
    float value_ = 0;
};

}  // namespace engine::ui
