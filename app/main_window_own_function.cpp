// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the own function FE: the editor opened from the picture's menu as a
// window beside the picture, and FE shown in the view on screen as the editor changes it.
#include "app/main_window.h"

#include "app/companion_placement.h"
#include "app/own_function_editor.h"
#include "app/zoom.h"
#include "views/canvas.h"

namespace app {

namespace {

// The controls the editor is used with, which it must never cover: the function's, n's and
// the spectrum's.
constexpr std::string_view controls_beside_editor[] = {"Panel2", "Bfkt",   "Panel3",
                                                       "Bspek",  "Panel7", "Panel8"};

} // namespace

void MainWindow::open_own_function_editor() {
    const bool first = !editor_;
    if (first) {
        editor_ = new OwnFunctionEditor(dialogs_, choose_wsk_file);
        // A window of its own, not a child: it goes with the main window all the same.
        connect(this, &QObject::destroyed, editor_, [editor = editor_] { delete editor; });
        connect(editor_, &OwnFunctionEditor::applied, this, &MainWindow::show_own_function);
    }
    editor_->set_zoom(zoom_);
    editor_->set_language(program_.state.language);
    if (first || !editor_->isVisible()) place_editor();
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void MainWindow::place_editor() {
    const ScreenFacts screen = screen_();
    const QRect available = screen.available_width > 0
                                ? QRect(screen.available_x, screen.available_y,
                                        screen.available_width, screen.available_height)
                                : QRect(0, 0, screen.width, screen.height);
    const QRect picture(mapToGlobal(origin_), QSize(zoomed(views::canvas.width, zoom_),
                                                    zoomed(views::canvas.height, zoom_)));
    // The editor's frame: its size plus the decoration the main window has.
    const QSize decoration = frameGeometry().size() - geometry().size();
    std::vector<QRect> kept_clear;
    for (const std::string_view name : controls_beside_editor) {
        const QWidget* c = control(name);
        kept_clear.emplace_back(c->mapToGlobal(QPoint(0, 0)), c->size());
    }
    const CompanionPlace place = companion_place(available, frameGeometry(), picture, kept_clear,
                                                 zoom_, [this, decoration](double z) {
                                                     editor_->set_zoom(z);
                                                     return editor_->sizeHint() + decoration;
                                                 });
    editor_->set_zoom(place.zoom);
    editor_->move(place.top_left);
}

// The view on screen follows: the spectrum stays the spectrum.
void MainWindow::show_own_function(const model::OwnFunction& f) {
    run([this, &f] {
        carry_out(step([&f](core::Program& p) { return core::show_own_function(p, f); }));
    });
}

} // namespace app
