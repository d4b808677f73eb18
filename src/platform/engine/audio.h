#pragma once
// Audio players. An audio_source component is one player (the music player, the effects player);
// the backend's audio_device makes the sound. Without a device the players still keep their state,
// so the game's logic behaves the same headless.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/sprite.h"

namespace engine {

// What a backend implements for one player.
class audio_voice {
  public:
    virtual ~audio_voice() = default;
    virtual void play(const sound_clip& clip, bool loop) = 0;  // from the start
    virtual void play_once(const sound_clip& clip) = 0;        // layered over what plays
    virtual void stop() = 0;                                   // everything of this player
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool playing() const = 0;
};

class audio_device {
  public:
    virtual ~audio_device() = default;
    virtual std::unique_ptr<audio_voice> make_voice() = 0;
};

class audio_source : public component {
  public:
    clip_ref clip;
    bool loop = false;
    bool enabled = true;  // a disabled player plays nothing

    void play();                       // the clip from the start
    void play_one_shot(clip_ref one);  // layered over what is playing
    void stop();
    void pause();
    void resume();
    bool is_playing() const;
    bool is_paused() const { return paused_; }
    // The clip last started by play(), once-shots not counted.
    const clip_ref& playing_clip() const { return started_clip_; }
    int one_shots_started() const { return one_shots_; }

    void on_destroyed() override;

  private:
    audio_voice* voice();
    std::unique_ptr<audio_voice> voice_;
    clip_ref started_clip_;
    bool playing_ = false;
    bool paused_ = false;
    int one_shots_ = 0;
};

}  // namespace engine
