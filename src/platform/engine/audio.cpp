/*
 * Keeps the state of one player and passes its commands to a voice made on first use by the
 * runtime's audio device. With no device the voice is null and only the state changes.
 */
#include "platform/engine/audio.h"

#include "platform/engine/runtime.h"

namespace engine {

audio_voice* audio_source::voice() {
    // A failed attempt is not remembered, so a device that appears later is picked up by the next
    // command.
    if (!voice_ && runtime::has_current() && runtime::current().audio())
        voice_ = runtime::current().audio()->make_voice();
    return voice_.get();
}

void audio_source::play() {
    if (!enabled || !clip) return;
    // Kept apart from clip, which may be changed while this one still plays.
    started_clip_ = clip;
    playing_ = true;
    paused_ = false;
    if (auto* v = voice()) v->play(*clip, loop);
}

void audio_source::play_one_shot(clip_ref one) {
    if (!enabled || !one) return;
    ++one_shots_;
    if (auto* v = voice()) v->play_once(*one);
}

void audio_source::stop() {
    playing_ = paused_ = false;
    if (auto* v = voice()) v->stop();
}

void audio_source::pause() {
    if (!playing_) return;
    paused_ = true;
    if (auto* v = voice()) v->pause();
}

void audio_source::resume() {
    if (!paused_) return;
    paused_ = false;
    if (auto* v = voice()) v->resume();
}

bool audio_source::is_playing() const {
    if (paused_ || !playing_) return false;
    // A looping clip plays until stopped; a single one ends by itself on a real device.
    if (voice_ && !loop) return voice_->playing();
    // Without a voice, a single clip also counts as playing until stop().
    return true;
}

void audio_source::on_destroyed() {
    if (voice_) voice_->stop();
    voice_.reset();
}

}  // namespace engine
