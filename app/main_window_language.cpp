// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the picture's texts, its title and info lines, the controls'
// captions, tooltips and spoken texts, the picture's menu in German or English. The core
// switches the state's language and redraws the view on show; the window writes its own texts
// in the language and tells whoever remembers the choice.
#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/control_layout.h"
#include "app/own_function_editor.h"
#include "app/picture_menu.h"
#include "app/qt_text.h"
#include "app/shortcuts.h"
#include "app/startup_texts.h"
#include "app/window_language.h"
#include "core/program.h"
#include "model/english_texts.h"
#include "views/info_line.h"

#include <QLabel>
#include <QRadioButton>

namespace app {

// The language the program starts in: a setting, not a choice to remember.
void MainWindow::use_language(model::Language language) {
    if (program_.state.language == language) return;
    program_.state.language = language;
    run([this] { show_view(program_.shown); });
    show_texts_in_language();
}

void MainWindow::show_window_title(const QString& notice) {
    const QString german = notice.isEmpty() ? window_title() : window_title(notice);
    setWindowTitle(message_in(program_.state.language, german));
}

void MainWindow::show_captions_in_language() {
    for (const ControlSpec& c : control_layout)
        show_text_in(program_.state.language, *control(c.name));
    for (QRadioButton* r : findChildren<QRadioButton*>()) show_text_in(program_.state.language, *r);
}

void MainWindow::show_texts_in_language() {
    const model::Language language = program_.state.language;
    show_captions_in_language();
    name_controls([this](std::string_view name) { return control(name); }, language);
    set_button_tooltips(*this, language);
    set_picture_menu_language(*picture_menu_, language);
    if (editor_) editor_->set_language(language);
    label("L_Info")->setText(text_of(model::in_language(language, views::info_line)));
    label("L_Info")->adjustSize();
    // The title names the function whichever view is shown.
    label("L_Fkt_text")->setText(QString::fromStdString(core::title_caption(program_)));
    label("L_Fkt_text")->adjustSize();
}

} // namespace app
