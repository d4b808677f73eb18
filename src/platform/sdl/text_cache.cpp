#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_set>

namespace platform {

namespace {
std::string key_of(const text_request& r) {
    std::string k = r.text;
    k += '\x1f';
    for (const SDL_Color& c : {r.color, r.outline_color}) k += {char(c.r), char(c.g), char(c.b)};
    k += std::to_string(r.pixels) + ',' + (r.bold ? 'b' : '-') + (r.outline ? 'o' : '-') +
         std::to_string(static_cast<int>(r.align)) + ',' + std::to_string(r.wrap_width) + ',' +
         std::to_string(r.box_width) + ',' + std::to_string(r.box_height);
    return k;
}

SDL_Texture* to_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void free_entry(rendered_text& e) {
    if (e.letters) SDL_DestroyTexture(e.letters);
    if (e.outline) SDL_DestroyTexture(e.outline);
    e.letters = e.outline = nullptr;
}

}  // namespace

void text_cache::use_helper(font_set* helper) {
    if (!helper || helper_) return;
    helper_ = helper;
    // Opening a face takes a couple of milliseconds: the helper's open on a thread of their own, and
    // it helps once they are. It renders bold texts only (nearly all of the menu's), so it keeps two
    // faces open rather than four.
    opening_ = std::thread([this] {
        helper_->open_bold();
        // A face's first letters cost several times the next ones: drawn here, not in a frame.
        for (bool outline : {false, true}) {
            text_request warm;
            warm.text = "Aa";
            warm.bold = true;
            warm.outline = outline;
            render_surfaces(*helper_, warm);
        }
        helper_ready_ = true;
    });
}

text_cache::~text_cache() {
    if (opening_.joinable()) opening_.join();
    for (auto& [k, e] : entries_) free_entry(e);
}

text_cache::surfaces text_cache::render_surfaces(font_set& fonts, const text_request& r) {
    surfaces out;
    out.fitted = fit_text(fonts, r);
    if (!out.fitted.letters || !r.outline) return out;
    const int pixels = out.fitted.pixels;
    out.outline_pixels = std::max(1, static_cast<int>(std::lround(pixels * 0.07f)));
    if (TTF_Font* stroke = fonts.at(out.fitted.which, r.bold, pixels, out.outline_pixels)) {
        // The outline's lines are measured wider by twice the stroke: widen the wrap to match.
        const int wrap = r.wrap_width > 0 ? r.wrap_width + 2 * out.outline_pixels : 0;
        out.outline = render_block(stroke, r.text, r.align, wrap, r.outline_color);
    }
    return out;
}

rendered_text text_cache::to_textures(surfaces&& made) {
    rendered_text out;
    if (!made.fitted.letters) return out;
    ++renders_;
    out.pixels = made.fitted.pixels;
    out.width = made.fitted.letters->w;
    out.height = made.fitted.letters->h;
    out.letters = to_texture(textures_.renderer(), made.fitted.letters.get());
    if (made.outline_pixels > 0) {
        out.outline_pixels = made.outline_pixels;
        out.outline = to_texture(textures_.renderer(), made.outline.get());
    }
    return out;
}

const rendered_text* text_cache::get(const text_request& request) {
    if (request.text.empty()) return nullptr;
    const std::string key = key_of(request);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        rendered_text made = render(request);
        if (!made.letters) return nullptr;
        it = entries_.emplace(key, made).first;
    }
    it->second.last_used = frame_;
    return &it->second;
}

void text_cache::prepare(const text_request& request) {
    if (request.text.empty()) return;
    std::string key = key_of(request);
    if (entries_.count(key)) return;
    prepared_.emplace_back(std::move(key), request);
}

void text_cache::render_prepared() {
    std::stable_sort(prepared_.begin(), prepared_.end(), [](const auto& a, const auto& b) {
        const text_request &x = a.second, &y = b.second;
        return std::tie(x.bold, x.outline, x.pixels) < std::tie(y.bold, y.outline, y.pixels);
    });
    // The same text twice in one frame is rendered once.
    std::vector<std::pair<std::string, text_request>> todo;
    std::unordered_set<std::string> named;
    for (auto& p : prepared_)
        if (!entries_.count(p.first) && named.insert(p.first).second) todo.push_back(std::move(p));
    prepared_.clear();

    std::vector<surfaces> made(todo.size());
    std::vector<char> helped(todo.size(), 0);
    // This thread renders from the front and the helper from the back until they meet, or until the
    // helper reaches the texts that are not bold (sorted first): each goes through whole sizes in a
    // row, and neither waits long for the other.
    std::mutex claiming;
    std::size_t front = 0, back = todo.size();
    auto claim = [&](bool from_back) -> std::optional<std::size_t> {
        const std::lock_guard<std::mutex> lock(claiming);
        if (front >= back || (from_back && !todo[back - 1].second.bold)) return std::nullopt;
        return from_back ? --back : front++;
    };
    if (opening_.joinable() && helper_ready_) opening_.join();
    std::thread helping;
    if (todo.size() > 1 && helper_ready_)
        helping = std::thread([&] {
            while (const auto i = claim(true)) {
                made[*i] = render_surfaces(*helper_, todo[*i].second);
                helped[*i] = 1;
            }
        });
    while (const auto i = claim(false)) made[*i] = render_surfaces(fonts_, todo[*i].second);
    if (helping.joinable()) helping.join();

    for (std::size_t i = 0; i < todo.size(); ++i) {
        rendered_text r = to_textures(std::move(made[i]));
        if (!r.letters) continue;  // drawing asks again, as for any text that failed
        if (helped[i]) ++helper_renders_;
        r.last_used = frame_;
        entries_.emplace(std::move(todo[i].first), r);
    }
}

int text_cache::render_ahead(const std::vector<text_request>& requests, double budget_ms) {
    const auto start = std::chrono::steady_clock::now();
    int rendered = 0, missing = 0;
    for (const text_request& request : requests) {
        if (request.text.empty()) continue;
        std::string key = key_of(request);
        if (auto it = entries_.find(key); it != entries_.end()) {
            it->second.last_used = frame_;
            continue;
        }
        ++missing;
        if (rendered > 0 &&
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
                budget_ms)
            continue;  // the rest are only kept alive this frame
        rendered_text made = render(request);
        if (!made.letters) continue;
        ++rendered;
        ++ahead_renders_;
        made.last_used = frame_;
        entries_.emplace(std::move(key), made);
    }
    return missing;
}

void text_cache::end_frame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.last_used > keep_frames) {
            free_entry(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
