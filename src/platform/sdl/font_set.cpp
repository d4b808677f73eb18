/*
 * Opens fonts on demand and picks the face that can draw a text. `face_for` tests letters through
 * `has_all_letters` and `any_size`, and `at` then hands out the font at the size and outline asked
 * for. A set owns eight font slots, while the mapped files and failure flags are shared with the
 * sets made by `another`. Opening and closing fonts goes through one process-wide lock; resizing
 * and glyph lookups happen outside it, so a set must stay with one thread at a time.
 */
#include "platform/sdl/font_set.h"

#include <mutex>

#include "platform/engine/log.h"

namespace platform {

namespace {
const char* file_of(face f, bool bold) {
    if (f == face::cjk) return bold ? "/NotoSansCJK-Bold.ttc" : "/NotoSansCJK-Regular.ttc";
    return bold ? "/NotoSans-Bold.ttf" : "/NotoSans-Regular.ttf";
}

// The next code point of a UTF-8 text; a broken sequence reads as U+FFFD and moves on by one byte.
Uint32 next_code_point(const std::string& s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length; 0 marks a byte that cannot start a sequence, such as a
    // lone continuation byte. The size check below keeps a sequence cut off at the end from
    // reading past the string.
    const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask drops the length bits of the first byte, and later bytes add six bits each: C4 9F
    // gives 4, then 4 * 64 + 31 = U+011F, the letter ğ.
    Uint32 cp = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    return cp;
}

// FreeType opens and closes the faces of all threads through one library, which must not do two at
// once; rendering with fonts of one's own needs no lock.
std::mutex& opening() {
    static std::mutex m;
    return m;
}
}  // namespace

font_set::font_set(std::string dir) : font_set(std::move(dir), std::make_shared<mapped_files>()) {}

font_set::font_set(std::string dir, std::shared_ptr<mapped_files> files)
    : dir_(std::move(dir)), files_(std::move(files)) {
    if (!TTF_WasInit()) TTF_Init();
}

std::unique_ptr<font_set> font_set::another() const {
    return std::unique_ptr<font_set>(new font_set(dir_, files_));
}

font_set::~font_set() {
    const std::lock_guard<std::mutex> lock(opening());
    for (slot& s : slots_)
        if (s.font) TTF_CloseFont(s.font);  // before the files they read go
}

// The font returned is the slot itself, not a copy: a later call for the same face, weight and
// kind may resize it or change its outline, so render with it before asking again.
TTF_Font* font_set::at(face f, bool bold, int pixels, int outline) {
    const int family = (f == face::cjk ? 0 : 2) + (bold ? 1 : 0);
    if (files_->failed[family] || pixels <= 0) return nullptr;
    // Two slots per family, plain then outlined: Latin bold is family 3, so its outline sits in
    // slot 7.
    slot& s = slots_[family * 2 + (outline > 0 ? 1 : 0)];
    if (!s.font) {
        const std::lock_guard<std::mutex> lock(opening());
        // Asked again under the lock, since another set may have failed on this file while this
        // one waited; that keeps the log to one line.
        if (files_->failed[family]) return nullptr;
        const std::string file = dir_ + file_of(f, bold);
        const long index = f == face::cjk ? korean_face : 0;
        std::unique_ptr<mapped_file>& mapped = files_->of[family];
        if (!mapped) mapped = std::make_unique<mapped_file>(file);
        // The 1 lets the font close its stream, but the mapped bytes are only borrowed, so they
        // must outlive the font.
        if (mapped->data())
            s.font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(mapped->data(), static_cast<int>(mapped->size())),
                                         1, pixels, index);
        else
            s.font = TTF_OpenFontIndex(file.c_str(), pixels, index);
        if (!s.font) {
            // Texts in this face are then left undrawn; the game itself goes on.
            files_->failed[family] = true;
            engine::log::error("Error Load Font " + file + ": " + TTF_GetError());
            return nullptr;
        }
        s.pixels = pixels;
    } else if (s.pixels != pixels) {
        TTF_SetFontSize(s.font, pixels);
        s.pixels = pixels;
    }
    // A new slot starts at outline 0, as a freshly opened font does, so plain letters never reach
    // this call.
    if (s.outline != outline) {
        TTF_SetFontOutline(s.font, outline);
        s.outline = outline;
    }
    return s.font;
}

void font_set::open_common() {
    for (bool bold : {false, true}) {
        // The size and outline are only starting values; `at` changes both later on the same open
        // font.
        at(face::cjk, bold, 16);
        at(face::cjk, bold, 16, 1);
    }
}

void font_set::open_bold() {
    at(face::cjk, true, 16);
    at(face::cjk, true, 16, 1);
}

TTF_Font* font_set::any_size(face f, bool bold) {
    const int family = (f == face::cjk ? 0 : 2) + (bold ? 1 : 0);
    if (TTF_Font* open = slots_[family * 2].font) return open;
    return at(f, bold, 16);
}

bool font_set::has_all_letters(face f, bool bold, const std::string& utf8) {
    TTF_Font* font = any_size(f, bold);
    if (!font) return false;
    for (std::size_t i = 0; i < utf8.size();) {
        const Uint32 cp = next_code_point(utf8, i);
        // Control characters such as line breaks need no glyph. An empty text passes as long as
        // the font opens.
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

face font_set::face_for(const std::string& utf8, bool bold) {
    // The Latin file is opened only once the CJK face lacks a letter or cannot be opened.
    if (has_all_letters(face::cjk, bold, utf8)) return face::cjk;
    return has_all_letters(face::latin, bold, utf8) ? face::latin : face::cjk;
}

}  // namespace platform
