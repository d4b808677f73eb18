/*
 * Draws a frame by walking the object trees twice. The first walk numbers each drawing step,
 * remembers the last one that covers the whole canvas and names the texts to the cache; the second
 * repeats the same steps and compares each number with that cover to hold back what is hidden.
 * Both walks must therefore call begin_item at the same places in the same order, or the cover
 * would hide the wrong steps. The drawing walk also gathers hidden panels that buttons open, and
 * prepare_next_panels follows the walk's placement rules to render their texts early. With the
 * shortcuts off only the second walk runs.
 */
#include "platform/sdl/scene_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/decode_on_press.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/line.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/turntable.h"
#include "platform/sdl/control_drawing.h"
#include "platform/sdl/image_drawing.h"
#include "platform/sdl/shape_drawing.h"
#include "platform/sdl/text_drawing.h"

namespace platform {

namespace {
// What the texts of the panels that may open next cost an idle frame at most (past its first text).
constexpr double ahead_budget_ms = 1.0;

// Rectangles that don't meet give an all-zero result, whose width and height make draw_interface
// drop the children at once.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

SDL_Rect pixel_box(const engine::rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether a picture or text in canvas box `b` could not show inside `clip` (output pixels): a list's
// cells scrolled out of its view. The margin takes in what is drawn past an object's box (outlines).
bool outside_clip(const engine::rect& b, const SDL_Rect& clip, float scale, float offset_x, float offset_y) {
    constexpr float margin = 16;
    // The margin is in output pixels, added after scaling: at scale 2 with no offset, x 100 and
    // width 50 give left 184 and width 132, so the box spans 184 to 316 instead of 200 to 300.
    const SDL_Rect box = pixel_box({b.x * scale + offset_x - margin, b.y * scale + offset_y - margin,
                                    b.w * scale + 2 * margin, b.h * scale + 2 * margin});
    return !SDL_HasIntersection(&box, &clip);
}

// The object's opacity with all its parents'.
float opacity_of(const engine::game_object& o) {
    // Needed for world objects because collect_world flattens their tree into a list; the
    // interface walk carries the product down instead. Two nested objects at 0.5 give 0.25.
    float k = 1;
    for (const engine::game_object* p = &o; p; p = p->parent()) k *= p->opacity;
    return k;
}

// A hidden object ends the search of its whole subtree, while an interface object is only passed
// over and its children are still searched. The first visible camera in tree order wins. Sprites
// and lines are listed in tree order, which the later stable sort relies on.
void collect_world(engine::game_object& o, std::vector<engine::game_object*>& sprites, engine::camera*& cam) {
    if (!o.visible()) return;
    if (!o.is_interface) {
        if (!cam)
            if (auto* c = o.get_component<engine::camera>(); c && c->visible()) cam = c;
        if (o.get_component<engine::sprite_renderer>() || o.get_component<engine::ui::line>())
            sprites.push_back(&o);
    }
    for (auto& ch : o.children()) collect_world(*ch, sprites, cam);
}
}  // namespace

// texts_ is built from textures_ and fonts_, and helper_fonts_ from fonts_. Members are
// initialised in the order the class declares them, so that order must keep the sources first.
scene_renderer::scene_renderer(SDL_Renderer* renderer, const std::string& font_dir)
    : renderer_(renderer),
      textures_(renderer),
      fonts_(font_dir),
      helper_fonts_(fonts_.another()),
      texts_(textures_, fonts_),
      painter_(renderer) {
    // Pictures scaled ahead are kept only for a software renderer that can draw into textures.
    // Otherwise, or when the query fails, prescaled_ stays null and the painter gets a null
    // pointer, which switches its blended copies off.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE))
        prescaled_ = std::make_unique<prescaled_pictures>(textures_);
    painter_.set_composites(prescaled_.get());
    fonts_.open_common();
}

void scene_renderer::draw(engine::runtime& rt) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = canvas_view::fit(w, h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    draw_context ctx{painter_,        textures_, texts_, view_, &rt.localization(), rt.time().unscaled_time,
                     prescaled_.get()};
    canvas_ = SDL_Rect{static_cast<int>(view_.offset_x), static_cast<int>(view_.offset_y), view_.width,
                       view_.height};
    // Steps count from 0 and begin_item hides those below cover_, so 0 hides nothing. The box flag
    // must be cleared too, or step 1 would be given last frame's colour as its backdrop.
    cover_ = 0;
    cover_is_box_ = false;
    next_panels_.clear();
    // Taken before the first walk, so that texts rendered between the walks count as this frame's
    // own work.
    const long long renders_before = texts_.renders();
    if (skip_covered_) {
        finding_ = true;
        draw_scenes(rt, ctx);
        finding_ = false;
        texts_.render_prepared();
    }
    draw_scenes(rt, ctx);
    // The last step may have left the painter covered or on a backdrop. Both are reset so that the
    // state doesn't leak into whatever uses the painter after the walk.
    painter_.set_covered(false);
    painter_.set_backdrop(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A frame that had new texts of its own was busy enough.
    if (texts_.renders() == renders_before) prepare_next_panels(ctx);
    texts_.end_frame();
    if (prescaled_) prescaled_->end_frame();
    // A few frames into the run: opened beside the window's first frame, the helper's faces made that
    // frame a few milliseconds later.
    if (++frames_drawn_ == 10) texts_.use_helper(helper_fonts_.get());
}

void scene_renderer::draw_scenes(engine::runtime& rt, draw_context& ctx) {
    // Numbering restarts for each walk and runs on from the current scene into the kept one, so a
    // cover in the kept scene also hides the scene beneath: with 40 steps in the first and the
    // cover at step 45, steps 0 to 44 are held back.
    item_ = 0;
    if (auto* current = rt.scenes().current()) draw_scene(*current, ctx);
    draw_scene(rt.scenes().kept(), ctx);
}

// Must be called before a step draws, since drawn() still tells about the previous step until
// clear_drawn below. Example with a box cover at step 7: steps 0 to 6 are covered, 7 paints the
// box and 8 gets the backdrop. If 8 sends nothing, the backdrop stays for 9; once 9 has drawn, the
// call for 10 removes it.
long scene_renderer::begin_item() {
    const long i = item_++;
    painter_.set_covered(i < cover_);
    // The backdrop holds from the box cover until something is drawn over it.
    if (!finding_ && cover_is_box_ && i == cover_ + 1)
        painter_.set_backdrop(&cover_colour_);
    else if (painter_.drawn())
        painter_.set_backdrop(nullptr);
    painter_.clear_drawn();
    return i;
}

void scene_renderer::draw_scene(engine::scene& scene, draw_context& ctx) {
    // Keeps drawing off the bars around the canvas. Each interface root then starts from this same
    // clip, an identity map and full opacity.
    if (!finding_) SDL_RenderSetClipRect(renderer_, &canvas_);
    draw_world(scene, ctx);
    for (auto& root : scene.roots()) draw_interface(*root, engine::affine2{}, 1.0f, canvas_, ctx);
}

void scene_renderer::draw_world(engine::scene& scene, draw_context& ctx) {
    std::vector<engine::game_object*> drawn;
    engine::camera* cam = nullptr;
    for (auto& root : scene.roots()) collect_world(*root, drawn, cam);
    // Without a visible camera there is no map from the world to the canvas, so neither a
    // background nor sprites are drawn and no steps are numbered, in either walk.
    if (!cam) return;
    // Read from right to left: world to canvas, then canvas to output pixels.
    const engine::affine2 to_output = view_.canvas_to_output() * cam->world_to_canvas();
    // The background takes a number in both walks though only the second draws it. World steps can
    // be hidden by a cover but never become one; only draw_components records covers.
    begin_item();
    if (!finding_)
        draw_box(ctx, {0, 0, engine::ui::canvas_width, engine::ui::canvas_height}, view_.canvas_to_output(),
                 to_sdl(cam->background));
    auto order = [](engine::game_object* o) {
        // An object with a line and no sprite renderer sorts as 0, so it lies beneath a sprite of
        // order 1. Equal orders keep tree order thanks to the stable sort.
        auto* s = o->get_component<engine::sprite_renderer>();
        return s ? s->sorting_order : 0;
    };
    std::stable_sort(drawn.begin(), drawn.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
    for (engine::game_object* o : drawn) {
        const float opacity = opacity_of(*o);
        const engine::affine2 placed = to_output * engine::world_transform(*o);
        for (auto& c : o->components()) {
            if (!c->visible()) continue;
            if (auto* s = dynamic_cast<engine::sprite_renderer*>(c.get()); s && s->picture) {
                // Numbered before the finding test, so that both walks count the step.
                begin_item();
                if (finding_) continue;
                // The picture's top is the world's up: flip the y of the rectangle the picture is laid on.
                const engine::affine2 m =
                    placed * engine::affine2::scale({s->flip_x ? -1.0f : 1.0f, s->flip_y ? 1.0f : -1.0f});
                // The rectangle is centred on the object's origin: a size of 4 by 2 gives x -2, y
                // -1, width 4, height 2. Mirroring about that centre keeps the picture in place.
                draw_picture(ctx, *s->picture, {-s->size.x * 0.5f, -s->size.y * 0.5f, s->size.x, s->size.y},
                             m, to_sdl(s->tint, opacity));
            } else if (auto* l = dynamic_cast<engine::ui::line*>(c.get())) {
                begin_item();
                if (!finding_) draw_line(ctx, {{}, placed, opacity}, *l, {0, 0});
            }
        }
    }
}

// Draws an object's own components first and then its children, so children land on top. Each
// level passes down its own canvas map, the product of opacities so far and the clip. The early
// returns depend on nothing that differs between the walks, which keeps their numbering equal.
void scene_renderer::draw_interface(engine::game_object& object, const engine::affine2& parent_to_canvas,
                                    float opacity, const SDL_Rect& clip, draw_context& ctx) {
    if (!object.visible()) return;
    if (!object.is_interface) {
        // A world object: its interface children (if any) stand on the canvas itself.
        for (auto& ch : object.children())
            draw_interface(*ch, engine::affine2{}, opacity * object.opacity, clip, ctx);
        return;
    }
    opacity *= object.opacity;
    // The whole subtree is dropped: at 0.001 an opaque colour's alpha would be 0.255, which to_sdl
    // rounds to 0.
    if (opacity <= 0.001f || clip.w <= 0 || clip.h <= 0) return;
    const engine::ui::placement p = engine::ui::place_under(object, parent_to_canvas);
    const drawn_object at{p.local, view_.canvas_to_output() * p.to_canvas, opacity};
    // Judged on the object's own box only. Its children are still walked, because they may stand
    // outside that box.
    const bool off_view =
        outside_clip(engine::ui::bounds(p), clip, view_.scale, view_.offset_x, view_.offset_y);
    draw_components(object, at, clip, off_view, ctx);

    SDL_Rect inner = clip;
    if (object.get_component<engine::ui::scroll_rect>()) {
        const engine::rect b = engine::ui::bounds(p);
        // Intersecting with the incoming clip keeps a list inside another list from showing past
        // the outer one. The new clip is set only after the object's own components were drawn, so
        // it cuts the children alone.
        inner =
            intersect(clip, pixel_box({b.x * view_.scale + view_.offset_x, b.y * view_.scale + view_.offset_y,
                                       b.w * view_.scale, b.h * view_.scale}));
        if (!finding_) SDL_RenderSetClipRect(renderer_, &inner);
    }
    for (auto& ch : object.children()) draw_interface(*ch, p.to_canvas, opacity, inner, ctx);
    // Puts the outer clip back for the siblings that follow; when the clip never changed, the call
    // is spared.
    if (!finding_ && (inner.x != clip.x || inner.y != clip.y || inner.w != clip.w || inner.h != clip.h))
        SDL_RenderSetClipRect(renderer_, &clip);
}

// Handles an object's components in their stored order, one numbered step for each visible one,
// even for kinds that draw nothing. A button or input field on the same object changes how its
// image or text is treated, so both are looked up before the loop.
void scene_renderer::draw_components(engine::game_object& object, const drawn_object& at,
                                     const SDL_Rect& clip, bool off_view, draw_context& ctx) {
    const auto* button = object.get_component<engine::ui::button>();
    const auto* field = object.get_component<engine::ui::input_field>();
    // An image can only count as a cover if the clip doesn't cut it: inside a smaller list view,
    // parts of the canvas would stay uncovered.
    const bool whole_canvas = clip.x <= canvas_.x && clip.y <= canvas_.y &&
                              clip.x + clip.w >= canvas_.x + canvas_.w &&
                              clip.y + clip.h >= canvas_.y + canvas_.h;
    for (auto& c : object.components()) {
        if (!c->visible()) continue;
        engine::component* comp = c.get();
        // Must come before the skips below, or the two walks would number differently.
        const long item = begin_item();
        // A picture or text wholly outside the clip would not show: a list's cells out of its view
        // are neither rendered, uploaded nor scaled.
        if (off_view && (dynamic_cast<engine::ui::image*>(comp) || dynamic_cast<engine::ui::text*>(comp)))
            continue;
        if (finding_) {
            // The last cover isn't known until this walk ends, so texts that will turn out hidden
            // are named as well.
            if (auto* t = dynamic_cast<engine::ui::text*>(comp); t && !field)
                if (auto request = drawn_text_request(ctx, at, t->value(), text_style::of(*t)))
                    texts_.prepare(*request);
            SDL_Color box{0, 0, 0, 0};  // told only by a box
            if (auto* img = dynamic_cast<engine::ui::image*>(comp);
                img && whole_canvas &&
                image_covers(ctx, at, *img, button && button->visible() ? button : nullptr, canvas_, &box)) {
                // A later cover overwrites an earlier one, so the last in drawing order remains.
                // `box` keeps alpha 0 unless image_covers fills it in, which is how a plain box is
                // told from a picture.
                cover_ = item;
                cover_is_box_ = box.a == 255;
                cover_colour_ = box;
            }
            continue;
        }
        if (auto* opens = dynamic_cast<engine::ui::decode_on_press*>(comp); opens && opens->shows) {
            // Panels are gathered even from buttons beneath a cover. Two buttons opening the same
            // panel name it once, otherwise it would take two turns in prepare_next_panels.
            const engine::game_object* panel = opens->shows();
            if (panel && !panel->visible() &&
                std::find(next_panels_.begin(), next_panels_.end(), panel) == next_panels_.end())
                next_panels_.push_back(panel);
        } else if (auto* img = dynamic_cast<engine::ui::image*>(comp)) {
            draw_image(ctx, at, *img, button && button->visible() ? button : nullptr);
        } else if (auto* t = dynamic_cast<engine::ui::text*>(comp)) {
            // A field's own text is its style; the field draws the letters.
            if (!field) draw_text(ctx, at, t->value(), text_style::of(*t));
        } else if (auto* f = dynamic_cast<engine::ui::input_field*>(comp)) {
            draw_input_field(ctx, at, *f, object.get_component<engine::ui::text>());
        } else if (auto* table = dynamic_cast<engine::ui::turntable*>(comp)) {
            draw_turntable(ctx, at, *table);
        } else if (auto* s = dynamic_cast<engine::ui::slider*>(comp)) {
            draw_slider(ctx, at, *s);
        } else if (auto* b = dynamic_cast<engine::ui::scroll_bar*>(comp)) {
            draw_scroll_bar(ctx, at, *b);
        } else if (auto* l = dynamic_cast<engine::ui::line*>(comp)) {
            // The pivot is a share of the box: with x -50, width 100 and pivot.x 0.5 the point
            // lies at 0.
            const engine::vec2 pivot{at.local.x + object.layout.pivot.x * at.local.w,
                                     at.local.y + object.layout.pivot.y * at.local.h};
            draw_line(ctx, at, *l, pivot);
        }
    }
}

void scene_renderer::prepare_next_panels(draw_context& ctx) {
    if (next_panels_.empty()) return;
    // Once every text of the panels is kept, one panel a frame is looked at again, in turn: it keeps
    // its texts alive and finds what changed in it (a new price, a count).
    const std::size_t n = next_panels_.size();
    // With 3 panels the turns run 0, 1, 2, 0 and so on. The counter advances on unsettled frames
    // too, though the turn matters only once everything is settled.
    const std::size_t turn = next_turn_++ % n;
    // Only ever grows, so the inner lists keep their storage. Entries past n may hold old
    // requests, but the loops below stop at n.
    next_texts_.resize(std::max(next_texts_.size(), n));
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<text_request>& texts = next_texts_[i];
        // Cleared before the skip, so a panel passed over this frame adds nothing to the order
        // below.
        texts.clear();
        if (next_settled_ && i != turn) continue;
        const engine::game_object& panel = *next_panels_[i];
        const engine::game_object* parent = panel.parent();
        // The walk starts at the panel rather than at a root, so its parent's placement is looked
        // up. A panel without an interface parent stands on the canvas itself, as in
        // draw_interface.
        const engine::affine2 to_canvas =
            parent && parent->is_interface ? engine::ui::placement_of(*parent).to_canvas : engine::affine2{};
        name_texts(panel, to_canvas, canvas_, ctx, texts);
    }
    // Alternating between the panels: the player may open any of them next.
    ahead_order_.clear();
    // Takes the first text of each panel, then the second of each: lists A1 A2 A3 and B1 give A1
    // B1 A2 A3. Ends at the first position where no list has an entry.
    for (std::size_t k = 0;; ++k) {
        bool more = false;
        for (std::size_t i = 0; i < n; ++i)
            if (k < next_texts_[i].size()) {
                ahead_order_.push_back(next_texts_[i][k]);
                more = true;
            }
        if (!more) break;
    }
    // A result of 0 settles the panels, and from then on one is looked at per frame. Any other
    // result makes the next look collect all of them again.
    next_settled_ = texts_.render_ahead(ahead_order_, ahead_budget_ms) == 0;
}

// Mirrors the placing done by draw_interface and draw_components without drawing. Keep the maps
// and style the same as there, or the texts rendered ahead would not be the ones the opened panel
// asks for.
void scene_renderer::name_texts(const engine::game_object& object, const engine::affine2& parent_to_canvas,
                                const SDL_Rect& clip, draw_context& ctx, std::vector<text_request>& out) {
    if (!object.is_interface || clip.w <= 0 || clip.h <= 0) return;
    // As the drawing walk would place it, at full opacity: the opacity is not part of a rendered text.
    const engine::ui::placement p = engine::ui::place_under(object, parent_to_canvas);
    const drawn_object at{p.local, view_.canvas_to_output() * p.to_canvas, 1.0f};
    // Texts on an object with an input field are left out, as in the drawing walk, where the field
    // draws the letters.
    if (!outside_clip(engine::ui::bounds(p), clip, view_.scale, view_.offset_x, view_.offset_y) &&
        !object.get_component<engine::ui::input_field>())
        for (auto& c : object.components())
            if (auto* t = dynamic_cast<engine::ui::text*>(c.get()))
                if (auto request = drawn_text_request(ctx, at, t->value(), text_style::of(*t)))
                    out.push_back(std::move(*request));
    SDL_Rect inner = clip;
    if (object.get_component<engine::ui::scroll_rect>()) {
        // Half a view further on every side: the first steps of a scroll after the opening bring those
        // cells in.
        const engine::rect b = engine::ui::bounds(p);
        // Example: a list at x 100 with width 200 gives 0 to 400. This replaces the incoming clip
        // instead of intersecting with it, so it may reach past the canvas.
        inner = pixel_box({(b.x - b.w * 0.5f) * view_.scale + view_.offset_x,
                           (b.y - b.h * 0.5f) * view_.scale + view_.offset_y, b.w * 2 * view_.scale,
                           b.h * 2 * view_.scale});
    }
    // The panel at the top is hidden, so each child is asked for its own switch instead of
    // visible().
    for (auto& ch : object.children())
        if (ch->active_self()) name_texts(*ch, p.to_canvas, inner, ctx, out);
}

// Reads the pixels back from the renderer, so call it after draw(), which also sets the view used
// here, and before presenting, since a presented back buffer has no defined content.
bool scene_renderer::save_png(const std::string& file) {
    const SDL_Rect area{static_cast<int>(view_.offset_x), static_cast<int>(view_.offset_y), view_.width,
                        view_.height};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    // A screenshot is a picture of the screen: opaque, whatever the renderer kept in its alpha.
    if (ok) {
        for (int y = 0; y < shot->h; ++y) {
            // The pitch counts bytes and may exceed four times the width, so rows are found
            // through a byte pointer. Alpha is the top byte of each pixel: 0x00204060 becomes
            // 0xFF204060.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w; ++x) row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
    }
    if (!ok) engine::log::error("Error Save Screenshot " + file + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
