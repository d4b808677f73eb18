/*
 * Plays engine clips on SDL_mixer channels through voices that share one device state. That state
 * holds whether the device is open, its generation and, for each channel, the id of the voice that
 * last started a sound there; a voice touches only channels bearing its id. A clip is converted to
 * the device's format when first played, and the result stays in the clip until a device of
 * another generation needs it. Voices may outlive the device: its destructor clears the open flag,
 * and their methods then leave the mixer alone.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <string>

#include "platform/engine/log.h"

namespace platform {

namespace {
// Raised before use, so the first device is generation 1 and a holder's default 0 matches none.
int opened_generation = 0;

// What a clip keeps in its chunk slot: the samples in the device's format and the mixer's chunk.
struct clip_chunk {
    // The mixer's chunk points into these bytes without copying them. The destructor body runs
    // before members are destroyed, so the chunk is freed while its samples still exist.
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    int generation = 0;
    clip_chunk() = default;
    // A copy would free the same chunk twice.
    clip_chunk(const clip_chunk&) = delete;
    clip_chunk& operator=(const clip_chunk&) = delete;
    // Freeing halts any channel still playing it (and is safe once the device is closed).
    ~clip_chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Gives the kept chunk if it was made for this generation, otherwise converts the samples anew.
// Null means an empty or malformed clip or a failed conversion; `start` takes that as nothing to
// play, and since failures aren't kept, the next play tries again.
Mix_Chunk* chunk_of(const engine::sound_clip& clip, int generation) {
    if (auto* held = static_cast<clip_chunk*>(clip.chunk.get()); held && held->generation == generation)
        return held->chunk;
    if (clip.samples.empty() || clip.channels <= 0 || clip.sample_rate <= 0) return nullptr;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return nullptr;
    auto made = std::make_shared<clip_chunk>();
    made->generation = generation;
    const std::size_t length = clip.samples.size() * sizeof(std::int16_t);
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels),
                                         clip.sample_rate, format, static_cast<Uint8>(channels), freq);
    if (needed < 0) return nullptr;
    // SDL converts in place, so the buffer must hold the largest stage: with a len_mult of 4, 2000
    // bytes of samples need 8000. Afterwards len_cvt gives the real length and the rest is cut
    // off.
    made->bytes.resize(needed ? length * static_cast<std::size_t>(cvt.len_mult) : length);
    std::memcpy(made->bytes.data(), clip.samples.data(), length);
    if (needed) {
        cvt.buf = made->bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        made->bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    // Made last, because resizing the bytes after this could leave the chunk pointing at freed
    // memory.
    made->chunk = Mix_QuickLoad_RAW(made->bytes.data(), static_cast<Uint32>(made->bytes.size()));
    if (!made->chunk) return nullptr;
    clip.chunk = made;
    return made->chunk;
}

class mixer_voice : public engine::audio_voice {
  public:
    explicit mixer_voice(std::shared_ptr<sdl_audio_device::mixer_state> state)
        : state_(std::move(state)), id_(state_->next_voice++) {}
    ~mixer_voice() override { stop(); }

    // Replaces only the voice's main sound; its one-shots play on. A loop count of -1 repeats
    // without end.
    void play(const engine::sound_clip& clip, bool loop) override {
        stop_main();
        if (!state_->open) return;
        Mix_Chunk* chunk = chunk_of(clip, state_->generation);
        main_ = start(chunk, loop ? -1 : 0);
        main_chunk_ = main_ >= 0 ? chunk : nullptr;
    }
    // The channel isn't kept in main_, so playing() ignores it, but it is recorded under the
    // voice's id, so stop, pause and resume reach it.
    void play_once(const engine::sound_clip& clip) override {
        if (state_->open) start(chunk_of(clip, state_->generation), 0);
    }
    void stop() override {
        for_owned([](int ch) { Mix_HaltChannel(ch); });
        main_ = -1;
        main_chunk_ = nullptr;
    }
    void pause() override {
        for_owned([](int ch) { Mix_Pause(ch); });
    }
    void resume() override {
        for_owned([](int ch) { Mix_Resume(ch); });
    }
    bool playing() const override {
        // Ownership alone isn't enough: after the main sound ends, a one-shot of another clip from
        // this voice may take the same channel, and only the chunk tells them apart. A paused
        // channel still counts as playing.
        return state_->open && owns(main_) && Mix_Playing(main_) && Mix_GetChunk(main_) == main_chunk_;
    }

  private:
    int start(Mix_Chunk* chunk, int loops) {
        if (!chunk) return -1;
        // Channel -1 asks for any free one. A finished channel keeps its old id until another
        // start overwrites it.
        const int ch = Mix_PlayChannel(-1, chunk, loops);
        if (ch < 0 || ch >= static_cast<int>(state_->owner.size())) return -1;  // every channel busy
        state_->owner[static_cast<std::size_t>(ch)] = id_;
        return ch;
    }
    bool owns(int ch) const {
        return ch >= 0 && ch < static_cast<int>(state_->owner.size()) &&
               state_->owner[static_cast<std::size_t>(ch)] == id_;
    }
    void stop_main() {
        // The chunk is compared so that a one-shot now on that channel isn't cut off.
        if (state_->open && owns(main_) && Mix_GetChunk(main_) == main_chunk_) Mix_HaltChannel(main_);
        main_ = -1;
        main_chunk_ = nullptr;
    }
    template <typename F>
    void for_owned(F f) {
        if (!state_->open) return;
        for (int ch = 0; ch < static_cast<int>(state_->owner.size()); ++ch)
            if (owns(ch)) f(ch);
    }

    std::shared_ptr<sdl_audio_device::mixer_state> state_;
    int id_;
    int main_ = -1;
    const Mix_Chunk* main_chunk_ = nullptr;
};
}  // namespace

// Returns null on failure, having undone the subsystem's start where it succeeded, so the caller
// can go on without sound.
std::unique_ptr<sdl_audio_device> sdl_audio_device::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::info(std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
        return nullptr;
    }
    // Asking a driver that has no device to open one only fills standard error with its complaints.
    if (SDL_GetNumAudioDevices(0) == 0) {
        engine::log::info(std::string("No sound device (driver ") +
                          (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none") +
                          " lists none); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // A buffer of 1024 frames at 44100 Hz lasts about 23 ms. chunk_of asks the mixer for the
    // format in use instead of relying on these values.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log::info(std::string("No sound device (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channel_count);
    // SDL_mixer marks a paused channel with the tick count of the pause, so a pause in SDL's first
    // millisecond (tick 0) would be lost. Let the clock leave 0 before any voice can pause.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    auto device = std::make_unique<sdl_audio_device>(opened{});
    device->state_ = std::make_shared<mixer_state>();
    device->state_->generation = ++opened_generation;
    device->state_->owner.assign(channel_count, 0);
    return device;
}

sdl_audio_device::~sdl_audio_device() {
    Mix_HaltChannel(-1);
    // Cleared before the mixer closes, so voices still alive return early instead of calling into
    // it.
    state_->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::audio_voice> sdl_audio_device::make_voice() {
    return std::make_unique<mixer_voice>(state_);
}

}  // namespace platform
