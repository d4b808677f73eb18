#include "platform/sdl/media_decoders.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/log.h"

namespace platform {

namespace {
std::string slice_file_of(const std::string& picture_file) {
    const auto dot = picture_file.rfind('.');
    return (dot == std::string::npos ? picture_file : picture_file.substr(0, dot)) + ".slice.json";
}

// The interface kit's stretchable frames keep their curves inside 32 pixels of each edge.
bool is_kit_frame(const std::string& picture_file) {
    const std::filesystem::path p(picture_file);
    if (p.parent_path().filename() != "UI") return false;
    const std::string name = p.stem().string();
    for (const char* prefix : {"Panel", "Button", "Input_field", "Key", "Language_button", "Progress_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

void kit_borders(engine::sprite& s) {
    // Capped so that at least a two-pixel middle is left to stretch.
    const int across = std::clamp((s.width - 2) / 2, 0, 32), down = std::clamp((s.height - 2) / 2, 0, 32);
    s.border[0] = s.border[2] = across;
    s.border[1] = s.border[3] = down;
}

// The sidecar is outside input like any asset: a damaged one leaves the picture unsliced, and its
// problem is told (a warning, not a failure).
void read_borders(const std::string& picture_file, engine::sprite& s, std::string& warning) {
    std::ifstream in(slice_file_of(picture_file), std::ios::binary);
    if (!in) {
        if (is_kit_frame(picture_file)) kit_borders(s);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    const auto* border = doc.is_object() && doc.contains("border") ? &doc["border"] : nullptr;
    if (!border || !border->is_array() || border->size() != 4) {
        warning = "Error Load File " + slice_file_of(picture_file) + ": no border of four numbers";
        return;
    }
    const int limits[4] = {s.width, s.height, s.width, s.height};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& v = (*border)[i];
        const double n = v.is_number() ? v.get<double>() : 0.0;
        // Clamped as a double first: a huge or NaN number must not reach the int conversion.
        s.border[i] = n >= 0 ? static_cast<int>(std::min(n, static_cast<double>(limits[i]))) : 0;
    }
}

// The picture, or null with the error; a picture with a damaged sidecar comes with a warning.
std::shared_ptr<engine::sprite> decode(const std::string& file, std::string& error, std::string& warning) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "Error Load File " + file + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto s = std::make_shared<engine::sprite>();
    s->path = file;
    s->width = rgba->w;
    s->height = rgba->h;
    s->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(s->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    read_borders(file, *s, warning);
    return s;
}
}  // namespace

std::shared_ptr<engine::sprite> decode_picture(const std::string& file) {
    std::string error, warning;
    auto s = decode(file, error, warning);
    if (!error.empty()) engine::log::error(error);
    if (!warning.empty()) engine::log::warning(warning);
    return s;
}

std::shared_ptr<engine::sprite> decode_picture_quietly(const std::string& file) {
    std::string error, warning;
    auto s = decode(file, error, warning);
    // A worker is no thread of SDL's: the error text SDL kept for it would outlive the thread.
    if (!error.empty()) SDL_TLSCleanup();
    // Anything to tell is told by the main thread's own decode of it.
    return error.empty() && warning.empty() ? s : nullptr;
}

std::shared_ptr<engine::sound_clip> decode_sound(const std::string& file) {
    SDL_AudioSpec wav_format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav_format, &data, &length)) {
        engine::log::error("Error Load File " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq,
                                         AUDIO_S16SYS, wav_format.channels, wav_format.freq);
    std::vector<Uint8> bytes;
    if (needed < 0) {
        SDL_FreeWAV(data);
        engine::log::error("Error Load File " + file + ": " + SDL_GetError());
        return nullptr;
    }
    if (needed == 0) {
        bytes.assign(data, data + length);
    } else {
        bytes.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(bytes.data(), data, length);
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        SDL_ConvertAudio(&cvt);
        bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    SDL_FreeWAV(data);
    auto clip = std::make_shared<engine::sound_clip>();
    clip->path = file;
    clip->sample_rate = wav_format.freq;
    clip->channels = wav_format.channels;
    clip->samples.resize(bytes.size() / 2);
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * 2);
    return clip;
}

void install_media_decoders(engine::resources& resources) {
    // SDL_image sets itself up on its first PNG: done here, on the main thread, before any worker
    // decodes one ahead.
    IMG_Init(IMG_INIT_PNG);
    resources.set_picture_decoder(decode_picture, decode_picture_quietly);
    resources.set_sound_decoder(decode_sound);
}

}  // namespace platform
