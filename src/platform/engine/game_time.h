#pragma once
// Game Loop timing: frame time, the fixed physics step and the time scale.
namespace engine {

struct game_time {
    static constexpr float fixed_step = 0.02f;

    float time_scale = 1.0f;
    float delta_time = 0;           // scaled time of the current frame
    float unscaled_delta_time = 0;  // real time of the current frame
    double time = 0;                // scaled time since start
    double unscaled_time = 0;
    long long frame_count = 0;

    void advance(float real_dt) {
        unscaled_delta_time = real_dt;
        delta_time = real_dt * time_scale;
        time += delta_time;
        unscaled_time += real_dt;
        ++frame_count;
    }
};

}  // namespace engine
