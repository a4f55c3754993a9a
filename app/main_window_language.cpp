// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the picture's texts, its title and info lines in German or English.
// The core switches the state's language and redraws the view on show; the window writes its
// own lines in the language and tells whoever remembers the choice.
#include "app/main_window.h"

#include "app/qt_text.h"
#include "core/subject.h"
#include "model/english_texts.h"
#include "views/info_line.h"

#include <QLabel>

namespace app {

// The language the program starts in: a setting, not a choice to remember.
void MainWindow::use_language(model::Language language) {
    if (program_.state.language == language) return;
    program_.state.language = language;
    run([this] { show_view(program_.shown); });
    show_language_lines();
}

void MainWindow::switch_language() {
    command(core::Command::switch_language);
}

void MainWindow::show_language_lines() {
    const model::Language language = program_.state.language;
    label("L_Info")->setText(text_of(model::in_language(language, views::info_line)));
    label("L_Info")->adjustSize();
    // The title names the function whichever view is shown.
    label("L_Fkt_text")->setText(QString::fromStdString(core::title_caption(program_)));
    label("L_Fkt_text")->adjustSize();
}

} // namespace app
