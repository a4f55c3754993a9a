// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for the keyboard and for screen readers: its keys, the names of its
// controls and the description of its picture.
#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/picture_menu.h"
#include "app/shortcuts.h"
#include "app/window_language.h"
#include "core/drawing.h"
#include "views/picture.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace app {

// One action per keyed row of the core's command table; the picture's menu takes those of its
// rows.
void MainWindow::set_up_keys() {
    button("Button1")->setFocusPolicy(Qt::NoFocus); // never seen, so never a tab stop
    install_return_keys(*this);
    set_button_tooltips(*this, model::Language::german);
    const std::map<core::Command, QAction*> actions =
        make_command_actions(*this, [this](const core::CommandFacts& row) { give_by_key(row); });
    picture_menu_ = make_picture_menu(
        this, actions, [this] { return program_.state.summind; },
        [this] { return program_.shown; });
}

// A shortcut clicks its button, so it runs exactly the button's command.
void MainWindow::give_by_key(const core::CommandFacts& row) {
    if (!row.control.empty() && row.item == 0)
        button(row.control)->click();
    else
        command(row.command);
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
