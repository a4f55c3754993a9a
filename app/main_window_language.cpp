// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the picture's texts, its title and info lines in German or English.
#include "app/main_window.h"

#include "model/english_texts.h"
#include "painter/text_panels.h"

#include <QLabel>

namespace app {

void MainWindow::use_language(model::Language language) {
    state_.language = language;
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

void MainWindow::switch_language() {
    const model::Language other = state_.language == model::Language::german
                                      ? model::Language::english
                                      : model::Language::german;
    use_language(other);
    emit language_chosen(other);
}

} // namespace app
