// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the picture's texts, its title and info lines, the controls'
// captions, tooltips and spoken texts, the picture's menu in German or English.
#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/control_layout.h"
#include "app/own_function_editor.h"
#include "app/picture_menu.h"
#include "app/shortcuts.h"
#include "app/window_language.h"
#include "model/english_texts.h"
#include "painter/text_panels.h"

#include <QLabel>
#include <QRadioButton>

namespace app {

void MainWindow::use_language(model::Language language) {
    state_.language = language;
    show_captions_in_language();
    name_controls([this](std::string_view name) { return control(name); }, language);
    set_button_tooltips(*this, language);
    set_picture_menu_language(*picture_menu_, language);
    if (editor_) editor_->set_language(language);
    label("L_Info")->setText(
        QString::fromStdString(model::in_language(language, painter::info_line)));
    label("L_Info")->adjustSize();
    run([this] {
        draw_view(shown_);
        // The title names the function whichever view is shown.
        label("L_Fkt_text")
            ->setText(QString::fromStdString(views::title_caption(scene_for(shown_))));
        label("L_Fkt_text")->adjustSize();
    });
}

void MainWindow::show_captions_in_language() {
    for (const ControlSpec& c : control_layout) show_text_in(state_.language, *control(c.name));
    for (QRadioButton* r : findChildren<QRadioButton*>()) show_text_in(state_.language, *r);
}

void MainWindow::switch_language() {
    const model::Language other = state_.language == model::Language::german
                                      ? model::Language::english
                                      : model::Language::german;
    use_language(other);
    emit language_chosen(other);
}

} // namespace app
