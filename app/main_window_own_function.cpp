// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the own function FE: the editor opened from the picture's menu, FE
// shown on "Übernehmen", and the way back to the function shown before.
#include "app/main_window.h"

#include "app/own_function_editor.h"

namespace app {

void MainWindow::own_function_click() {
    if (!editor_) {
        editor_ = new OwnFunctionEditor(dialogs_, choose_wsk_file, this);
        connect(editor_, &OwnFunctionEditor::applied, this, &MainWindow::show_own_function);
    }
    editor_->set_zoom(zoom_);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void MainWindow::show_own_function(const model::OwnFunction& f) {
    run([this, &f] {
        own_ = f;
        set_bfkt_caption(false);
        prepare_and_draw();
    });
}

bool MainWindow::leave_own_function() {
    if (!own_) return false;
    own_.reset();
    set_bfkt_caption(false);
    prepare_and_draw();
    return true;
}

} // namespace app
