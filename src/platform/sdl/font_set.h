#pragma once
// The game's faces. Noto Sans CJK (the Korean face of the collection) draws every text it can: Latin,
// Russian Cyrillic and Hangul. It lacks the Turkish ğ ı ş İ and the Ukrainian і ї є ґ, so a text
// with a letter it has not is drawn in Noto Sans, which has them all. Each face comes regular and
// bold, and each is opened twice: once for the letters and once for their outline, since changing a
// font's outline throws away its glyphs. Fonts are resized as texts ask. The files are read mapped
// (mapped_file), falling back to a file stream. A font is used by one thread at a time: a second
// thread rendering texts takes a set of its own (`another`), which reads the same mapped files.
#include <SDL_ttf.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/sdl/mapped_file.h"

namespace platform {

enum class face { cjk, latin };

class font_set {
  public:
    // `dir` holds NotoSansCJK-{Regular,Bold}.ttc and NotoSans-{Regular,Bold}.ttf.
    explicit font_set(std::string dir);
    // The same faces for another thread, opened as it asks for them.
    std::unique_ptr<font_set> another() const;
    ~font_set();
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    // Opens both weights of the CJK face, letters and outline, which nearly every text is drawn in:
    // a renderer does it when it is made, so its first frame with text does not open four fonts.
    void open_common();
    // Only the bold weight of the CJK face, letters and outline: what a second thread rendering the
    // menu's labels, titles and prices needs (each face open costs over 2 MB).
    void open_bold();

    // The face that has every letter of a UTF-8 text (the CJK face when neither has them all).
    face face_for(const std::string& utf8, bool bold);
    bool has_all_letters(face f, bool bold, const std::string& utf8);
    // The letters at a pixel size; with outline > 0, the outline of that many pixels around them.
    // Null (and one log line per file) when the face cannot be opened.
    TTF_Font* at(face f, bool bold, int pixels, int outline = 0);

    static constexpr long korean_face = 1;  // index of "Noto Sans CJK KR" in the collection

  private:
    struct mapped_files {
        std::unique_ptr<mapped_file> of[4];  // face, weight: read by both of its slots
        std::atomic<bool> failed[4] = {};    // face, weight: logged once for every set
    };
    font_set(std::string dir, std::shared_ptr<mapped_files> files);
    // A font of the face at whatever size it has (one at 16 pixels when none is open yet): which
    // letters a face has does not depend on its size, and resizing a font drops its rendered glyphs.
    TTF_Font* any_size(face f, bool bold);
    struct slot {
        TTF_Font* font = nullptr;
        int pixels = 0;
        int outline = 0;
    };
    std::string dir_;
    std::shared_ptr<mapped_files> files_;  // with every set of these faces
    slot slots_[8];                        // face, weight, plain or outlined
};

}  // namespace platform
