// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser page calls: the running program, one command at a time through the core,
// its picture drawn into an RGBA image with the texts beside it, the texts the page shows,
// the sound a command asks for, and the own function's .wsk files. Plain C functions; a
// string returned stays valid until the next call of the same function.
#include "core/auto_count.h"
#include "core/commands.h"
#include "core/drawing.h"
#include "core/own_function_editing.h"
#include "core/program.h"
#include "core/settings.h"
#include "core/sound.h"
#include "core/system_commands.h"
#include "model/english_texts.h"
#include "model/own_function_file.h"
#include "model/run_time_errors.h"
#include "views/canvas.h"
#include "views/info_line.h"
#include "views/own_function_curves.h"
#include "web/json_text.h"
#include "web/page_tables.h"
#include "web/raster_surface.h"
#include "web/sound_items.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

core::Program program;
core::Outcome last_outcome;
std::optional<views::ViewKind> to_show; // the view the last command asked to show
std::string message, texts_json, facts_json, title, own_text, tables_json, translated;
std::string own_bytes; // a .wsk file as the page hands it over, undecoded
std::unique_ptr<web::RasterSurface> picture;
std::vector<std::int16_t> sound;
int sound_rate = 0;

// The number of the colour scheme the state shows, 1..3: schemes 1 and 3 share background
// and foreground, the curves' colours tell them apart.
int scheme_of(const model::ViewState& s) {
    for (std::size_t k = 0; k < model::colour_schemes.size(); ++k) {
        const model::ColourScheme& c = model::colour_schemes[k];
        if (c.window_colour == s.window_colour && c.vg_farbe == s.vg_farbe &&
            std::equal(c.farbe.begin(), c.farbe.end(), s.farbe.begin() + 1))
            return static_cast<int>(k) + 1;
    }
    return 0;
}

// The word that names value v in words (the exporter's words for views and forms).
template <typename T, std::size_t N>
std::string_view word_of(const std::array<std::pair<std::string_view, T>, N>& words, T v) {
    for (const auto& [word, value] : words)
        if (value == v) return word;
    return {};
}

// Runs a step of the program; a range or overflow error leaves its message.
template <typename Step> int guarded(Step step) {
    message.clear();
    try {
        step();
        return 0;
    } catch (const model::RangeError& e) {
        message = e.what();
    } catch (const model::IntegerOverflow& e) {
        message = e.what();
    }
    return 1;
}

} // namespace

extern "C" {

// The program at start-up, its function view to show, as the window's first activation.
EMSCRIPTEN_KEEPALIVE int wk_start() {
    return guarded([] {
        program = core::start_program();
        to_show = core::prepare_function_view(program).draw;
    });
}

// 0: done; 1: a range error (wk_message); 2: no such command.
EMSCRIPTEN_KEEPALIVE int wk_run(const char* name) {
    const std::optional<core::Command> c = core::command_named(name);
    if (!c) return 2;
    last_outcome = {};
    return guarded([&] {
        last_outcome = core::run(program, *c);
        if (last_outcome.draw) to_show = last_outcome.draw;
        // In the new language the title names the function whichever view is shown, as in
        // the window: not every view gives a caption of its own.
        if (*c == core::Command::switch_language) title = core::title_caption(program);
    });
}

// One n of N's count (the page's timer): shown and heard as the window shows it. 0: done;
// 1: a range error (wk_message).
EMSCRIPTEN_KEEPALIVE int wk_show_upper_index(int n) {
    last_outcome = {};
    return guarded([&] {
        last_outcome = core::show_upper_index(program, n);
        if (last_outcome.draw) to_show = last_outcome.draw;
    });
}

EMSCRIPTEN_KEEPALIVE const char* wk_message() {
    return message.c_str();
}

// Shows the view the last command asked for, or draws the view on show afresh, at the scale
// (device pixels per pixel); the title line takes the caption the core gives. The image of
// the last drawing at that scale is drawn over (every view begins by painting it all; a new
// image of 9 MB at scale 2 took about a fifth of the drawing's time).
EMSCRIPTEN_KEEPALIVE int wk_draw(int scale) {
    if (!picture || picture->width() != views::canvas.width * scale)
        picture =
            std::make_unique<web::RasterSurface>(views::canvas.width, views::canvas.height, scale);
    return guarded([] {
        const std::optional<views::ViewKind> view = std::exchange(to_show, std::nullopt);
        const auto caption = view ? core::show(program, *view, *picture)
                                  : core::draw(program, program.shown, *picture);
        if (caption) title = *caption;
        picture->finish();
        texts_json = web::texts_json(picture->texts());
    });
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* wk_pixels() {
    return picture->rgba().data();
}
EMSCRIPTEN_KEEPALIVE int wk_pixel_width() {
    return picture->width();
}
EMSCRIPTEN_KEEPALIVE int wk_pixel_height() {
    return picture->height();
}
EMSCRIPTEN_KEEPALIVE const char* wk_texts() {
    return texts_json.c_str();
}

// What the page shows besides the picture, and what the last command left for it to do.
EMSCRIPTEN_KEEPALIVE const char* wk_facts() {
    const model::ViewState& s = program.state;
    web::JsonObject facts;
    facts.text("title", title.empty() ? core::title_caption(program) : title);
    facts.text("subject", core::subject_name(program));
    facts.text("bfkt", core::function_button_caption(program));
    facts.text("interval", core::interval_label(program));
    facts.number("fktnr", s.fktnr);
    facts.number("n", s.summind);
    // The item each radio group shows selected, from 1.
    facts.number("Rfktarg", s.arg_t ? 1 : 2);
    facts.number("Reinzel", s.einzel ? 1 : 2);
    facts.number("Rbunt", scheme_of(s));
    // The view on show and the spectrum's form, for the picture's spoken name.
    facts.text("view", word_of(core::view_words, program.shown));
    facts.text("form", word_of(core::form_words, s.spectrum_form));
    facts.text("language", s.language == model::Language::english ? "en" : "de");
    facts.text("info", model::in_language(s.language, views::info_line));
    // FE has its points, a catalogue function none.
    facts.boolean("own", !program.subject.own_points().empty());
    facts.text("own_name", program.subject.own_name());
    facts.text("task", last_outcome.task ? core::name_of(*last_outcome.task) : "");
    facts.boolean("play", last_outcome.play.has_value());
    facts.boolean("drawn", to_show.has_value());
    // Why the last command did nothing (German), and the sound row's text in the view on show.
    facts.text("notice", last_outcome.notice);
    facts.text("play_row",
               core::menu_text_in_view(core::Command::play_partial_sum, "", program.shown));
    facts_json = facts.str();
    return facts_json.c_str();
}

// The window's controls, radio items, picture menu and keys, with German texts (wk_text gives
// each in the program's language).
EMSCRIPTEN_KEEPALIVE const char* wk_tables() {
    if (tables_json.empty()) tables_json = web::page_tables_json();
    return tables_json.c_str();
}

// A German text of the program or the page in the program's language.
EMSCRIPTEN_KEEPALIVE const char* wk_text(const char* german) {
    translated = model::in_language(program.state.language, german);
    return translated.c_str();
}

// The sound the last command asked for: its samples (wk_sound_samples, 16-bit mono) and
// rate. 0: ready; 1: a range error.
EMSCRIPTEN_KEEPALIVE int wk_make_sound() {
    sound.clear();
    sound_rate = 0;
    if (!last_outcome.play) return 0;
    return guarded([] {
        core::Sound made = web::with_samples(core::sound_of(*last_outcome.play));
        sound = std::move(made.samples);
        sound_rate = made.rate;
    });
}
EMSCRIPTEN_KEEPALIVE const std::int16_t* wk_sound_samples() {
    return sound.data();
}
EMSCRIPTEN_KEEPALIVE int wk_sound_length() {
    return static_cast<int>(sound.size());
}
EMSCRIPTEN_KEEPALIVE int wk_sound_rate() {
    return sound_rate;
}

// The most of a .wsk file the page hands over: one byte more than a file may hold, as the
// desktop reads, so that the reader refuses a larger file for its size.
EMSCRIPTEN_KEEPALIVE int wk_own_file_limit() {
    return static_cast<int>(model::wsk_max_bytes + 1);
}

// Room for the first size bytes of a .wsk file (at most wk_own_file_limit), which the page
// writes there before wk_open_own.
EMSCRIPTEN_KEEPALIVE char* wk_own_file_bytes(int size) {
    own_bytes.assign(std::clamp(size, 0, wk_own_file_limit()), '\0');
    return own_bytes.data();
}

// Shows the own function of the .wsk file's bytes handed over, read as the desktop reads
// them; 0: shown; 1: refused, the editor's message in wk_message, the program unchanged.
EMSCRIPTEN_KEEPALIVE int wk_open_own() {
    auto read = model::read_own_function_file(own_bytes);
    if (const auto* fault = std::get_if<model::FileFault>(&read)) {
        message = model::fault_message(*fault);
        return 1;
    }
    core::Program before = program;
    const int result = guarded([&] {
        last_outcome = core::show_own_function(program, std::get<model::OwnFunction>(read));
        to_show = last_outcome.draw;
    });
    if (result != 0) program = std::move(before);
    return result;
}

// The version the first line of the .wsk file handed over names: 1, 2; 0 for neither.
EMSCRIPTEN_KEEPALIVE int wk_own_file_version() {
    return model::own_function_file_version(own_bytes);
}

// Shows the own function drawn in the page's editor: its name and its points, one "t y" a
// line. 0: shown; 1: refused with the editor's reason in wk_message, the program unchanged.
EMSCRIPTEN_KEEPALIVE int wk_show_own(const char* name, const char* points) {
    model::OwnFunction f{name, {}};
    for (const char* p = points; *p != '\0';) {
        char* end = nullptr;
        const long double t = std::strtold(p, &end);
        if (end == p) break;
        p = end;
        const long double y = std::strtold(p, &end);
        if (end == p) break;
        p = end;
        f.points.push_back({t, y});
    }
    // A name opened from a file may be as long as files carry it; the page's field cuts typing.
    if (const model::NameFault fault =
            model::own_name_fault(f.name, model::own_file_name_max_chars);
        fault != model::NameFault::none) {
        message = model::name_fault_text(fault, model::own_file_name_max_chars);
        return 1;
    }
    if (const model::PointCheck check = model::check_points(f.points);
        check.fault != model::PointFault::none) {
        message = std::string(model::point_fault_text(check.fault));
        return 1;
    }
    core::Program before = program;
    const int result = guarded([&] {
        last_outcome = core::show_own_function(program, f);
        to_show = last_outcome.draw;
    });
    if (result != 0) program = std::move(before);
    return result;
}

// The points of the own function on show: [{"t":..,"y":..}, ...]; [] when there is none.
EMSCRIPTEN_KEEPALIVE const char* wk_own_points() {
    own_text = "[";
    for (const model::PeriodCorner& c : program.subject.own_points()) {
        if (own_text.size() > 1) own_text += ',';
        char point[80];
        std::snprintf(point, sizeof point, "{\"t\":%.17g,\"y\":%.17g}", static_cast<double>(c.t),
                      static_cast<double>(c.y));
        own_text += point;
    }
    own_text += ']';
    return own_text.c_str();
}

// The own function on show as a .wsk file's text; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* wk_own_file() {
    own_text.clear();
    guarded([] { own_text = program.subject.own_file_text(); });
    return own_text.c_str();
}

} // extern "C"

// ---- the own function's editor: the desktop's editing, driven by the page's pointer and keys

namespace {

core::OwnFunctionEditing editor;
std::string editor_json, editor_file;

// The editor's function shown in the program, as the desktop's main window follows every
// edit; the program unchanged where it cannot be shown (wk_message says why).
int show_editor_function() {
    core::Program before = program;
    const int result = guarded([] {
        last_outcome = core::show_own_function(program, editor.function());
        to_show = last_outcome.draw;
    });
    if (result != 0) program = std::move(before);
    return result;
}

// 0: nothing to do; 1: paint the editor again; 2: the picture shows the edited function as
// well; 3: it could not (wk_message says why).
int reacted(core::Reaction r) {
    message.clear();
    if (r == core::Reaction::ignored) return 0;
    if (r == core::Reaction::shown) return 1;
    return show_editor_function() == 0 ? 2 : 3;
}

std::string places_json(const std::vector<core::CanvasPlace>& places) {
    std::vector<std::string> items;
    for (const core::CanvasPlace& q : places) {
        char item[64];
        std::snprintf(item, sizeof item, "[%.9g,%.9g]", q.x, q.y);
        items.emplace_back(item);
    }
    return web::json_array(items);
}

std::vector<core::CanvasPlace> places_of(std::span<const model::PeriodCorner> corners) {
    std::vector<core::CanvasPlace> places;
    for (const model::PeriodCorner& c : corners) places.push_back(core::canvas_place(c));
    return places;
}

constexpr std::pair<std::string_view, core::EditorKey> editor_keys[] = {
    {"left", core::EditorKey::left},     {"right", core::EditorKey::right},
    {"up", core::EditorKey::up},         {"down", core::EditorKey::down},
    {"insert", core::EditorKey::insert}, {"remove", core::EditorKey::remove},
    {"undo", core::EditorKey::undo},     {"redo", core::EditorKey::redo},
};

} // namespace

extern "C" {

// The pointer on the editor's canvas, in its pixels at zoom 1 (core::EditorCanvas); button
// 0 the primary, 2 the secondary; reach widens the grab for a finger; free: off the grid.
// Each gives what wk_editor_* give: 0 nothing, 1 paint the editor, 2 the picture as well,
// 3 the picture could not follow.
EMSCRIPTEN_KEEPALIVE int wk_editor_press(double x, double y, int button, double reach) {
    return reacted(editor.press(
        {x, y}, button == 2 ? core::PointerButton::secondary : core::PointerButton::primary,
        std::max(1.0, reach)));
}
EMSCRIPTEN_KEEPALIVE int wk_editor_move(double x, double y, int free) {
    return reacted(editor.move({x, y}, free != 0));
}
EMSCRIPTEN_KEEPALIVE int wk_editor_release(double x, double y, int free) {
    return reacted(editor.release({x, y}, free != 0));
}

// A key by its name: left, right, up, down, insert, remove, undo, redo; ctrl moves in time,
// fine on the finer grid. 0 for a key the editor does not know.
EMSCRIPTEN_KEEPALIVE int wk_editor_key(const char* name, int ctrl, int fine) {
    for (const auto& [word, key] : editor_keys)
        if (word == name) return reacted(editor.key(key, ctrl != 0, fine != 0));
    return 0;
}

// The canvas takes (1) or loses (0) the focus.
EMSCRIPTEN_KEEPALIVE int wk_editor_focus(int in) {
    if (in != 0) return reacted(editor.focus_in());
    editor.focus_out();
    return 1;
}

// The name as typed; wk_editor_state gives what the editor keeps of it.
EMSCRIPTEN_KEEPALIVE int wk_editor_name(const char* typed) {
    return reacted(editor.type_name(typed));
}

// A new start: the line y = 0, to be drawn on.
EMSCRIPTEN_KEEPALIVE int wk_editor_clear() {
    return reacted(editor.clear());
}

// The own function on show (a file just opened) taken into the editor, with a message
// about it: 1; 0 where none is on show or the editor holds it already; 3 where it cannot be
// taken (wk_message says why).
EMSCRIPTEN_KEEPALIVE int wk_editor_take_shown(const char* message_text) {
    const model::OwnFunction shown{program.subject.own_name(), program.subject.own_points()};
    if (shown.points.empty() || shown == editor.function()) return 0;
    return guarded([&] { editor.open(shown, message_text); }) == 0 ? 1 : 3;
}

// "Übernehmen": the editor's function shown in the program; 0 shown, 1 refused (wk_message).
EMSCRIPTEN_KEEPALIVE int wk_editor_apply() {
    return show_editor_function();
}

// The editor's function as a .wsk file's text, what "Speichern …" writes; empty where it
// cannot be written (wk_message says why).
EMSCRIPTEN_KEEPALIVE const char* wk_editor_file() {
    editor_file.clear();
    guarded([] { editor_file = model::write_own_function_file(editor.function()); });
    return editor_file.c_str();
}

// Says that the file named shown was written.
EMSCRIPTEN_KEEPALIVE void wk_editor_saved(const char* shown) {
    editor.show_message(std::string("Gespeichert: ") + shown);
    editor.changed();
}

// What the page paints and shows: the canvas and its plot box, the points, the curve and the
// stroke being drawn in canvas pixels at zoom 1, the chosen point (−1 for none), the name,
// the readout, the spoken description and the message in German.
EMSCRIPTEN_KEEPALIVE const char* wk_editor_state() {
    using Canvas = core::EditorCanvas;
    web::JsonObject state;
    state.json("canvas",
               web::json_array({std::to_string(Canvas::width), std::to_string(Canvas::height)}));
    state.json("box",
               web::json_array({std::to_string(Canvas::left), std::to_string(Canvas::top),
                                std::to_string(Canvas::right), std::to_string(Canvas::bottom)}));
    state.json("points", places_json(places_of(editor.points())));
    state.json("curve", places_json(places_of(views::own_period_curve(editor.points()))));
    state.json("stroke", places_json(editor.stroke()));
    state.number("selected", editor.selected());
    state.text("name", editor.name());
    state.number("name_max", editor.name_max_chars());
    state.text("readout", editor.readout());
    state.text("description", editor.description());
    state.text("message", editor.message());
    state.boolean("can_undo", editor.editing().can_undo());
    state.boolean("can_redo", editor.editing().can_redo());
    editor_json = state.str();
    return editor_json.c_str();
}

} // extern "C"
