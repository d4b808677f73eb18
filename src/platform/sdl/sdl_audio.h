#pragma once
// Sound on SDL2_mixer. Each player (engine::audio_source) gets a voice: its clip plays on a free mixer
// channel (looped for music), its once-shots on further free channels layered over it, and stop,
// pause and resume act on every channel the voice started last. Clips are converted to the device's
// format once and kept in the clip.
#include <memory>
#include <vector>

#include "platform/engine/audio.h"

namespace platform {

class sdl_audio_device : public engine::audio_device {
  public:
    // Opens the default sound device; null, with one log line, when there is none (the game then
    // runs silent).
    static std::unique_ptr<sdl_audio_device> open();
    ~sdl_audio_device() override;

    std::unique_ptr<engine::audio_voice> make_voice() override;

    static constexpr int channel_count = 32;

    // Shared with the voices, which may outlive the device at the end of a run.
    struct mixer_state {
        bool open = true;
        int generation = 0;
        std::vector<int> owner;  // per channel: the voice that started it last
        int next_voice = 1;
    };

  private:
    struct opened {};  // only open() makes a device

  public:
    explicit sdl_audio_device(opened) {}

  private:
    std::shared_ptr<mixer_state> state_;
};

}  // namespace platform
