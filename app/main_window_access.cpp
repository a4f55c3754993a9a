// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for the keyboard and for screen readers: its keys, the names of its
// controls and the description of its picture.
#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/shortcuts.h"
#include "app/window_language.h"
#include "core/drawing.h"
#include "views/picture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace app {

void MainWindow::set_up_keys() {
    button("Button1")->setFocusPolicy(Qt::NoFocus); // never seen, so never a tab stop
    install_button_keys(*this, [this](std::string_view name) { return button(name); });
    install_window_keys(*this, [this](WindowCommand command) { run_window_command(command); });
}

void MainWindow::run_window_command(WindowCommand command) {
    switch (command) {
    case WindowCommand::help:
        dialogs_.show(DialogKind::information,
                      help_text(program_.state.summind, program_.state.language));
        break;
    case WindowCommand::picture_menu:
        open_picture_menu();
        break;
    case WindowCommand::full_screen:
        toggle_full_screen();
        break;
    case WindowCommand::leave_full_screen:
        leave_full_screen();
        break;
    default:
        run_zoom_command(command);
        break;
    }
}

// The picture for screen readers: the title line as its name, what it shows as its
// description, and in the spectrum the values of its table.
void MainWindow::describe_picture() {
    QString values;
    const model::ViewState& s = program_.state;
    if (program_.shown == views::ViewKind::spectrum ||
        program_.shown == views::ViewKind::synthesis) {
        views::Picture texts;
        core::draw(program_, program_.shown, texts);
        values = picture_text(texts.ops());
    }
    const QAbstractButton* scheme = radio_groups_.at("Rbunt")->checkedButton();
    picture_area_->describe(
        label("L_Fkt_text")->text().simplified(),
        picture_description({program_.shown, s.spectrum_form, s.summind, s.xmax,
                             scheme ? german_text_of(*scheme) : QString(), values},
                            s.language));
}

} // namespace app
