// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: a canvas that maps one period onto a grid, the buttons below it, and the
// .wsk files, read and written with the exporter's rules (files/).
#include "app/own_function_editor.h"

#include "app/input_refusal_text.h"
#include "app/own_function_canvas.h"
#include "app/qt_text.h"
#include "app/snapshot_reason.h"
#include "app/window_language.h"
#include "app/zoom.h"
#include "files/input_file.h"
#include "files/output_files.h"
#include "model/catalogue.h"
#include "model/own_function_file.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

namespace app {

namespace {

constexpr int font_pixels = 13, margin = 9, spacing = 6; // at zoom 1

// What a screen reader calls the editor's parts, by their object names.
constexpr std::pair<const char*, const char*> spoken_names[] = {
    {"canvas", "Periode der eigenen Funktion"},
    {"name", "Name der eigenen Funktion"},
    {"shape", "Startform"},
    {"status", "Meldung"},
    {"readout", "Gewählter Punkt"},
};

constexpr const char* help_text =
    "Maus: Klick setzt einen Punkt, Ziehen verschiebt ihn (mit Umschalt ohne Raster), "
    "rechte Maustaste löscht ihn; Ziehen über freies Raster zeichnet einen Linienzug.\n"
    "Tasten: ← → Punkt wählen, ↑ ↓ Wert, Strg+← → Zeit (mit Umschalt fein), Einfg Punkt "
    "einfügen, Entf löschen, Strg+Z rückgängig, Strg+Y wiederholen.";

// The text of the name field as UTF-8, a surrogate without its partner left out (it has no
// UTF-8 form and would become "?").
std::string utf8_of(const QString& text) {
    QString whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            whole.append(c).append(text[++i]);
        else if (!c.isSurrogate())
            whole.append(c);
    }
    return whole.toStdString();
}

} // namespace

QString choose_wsk_file(bool for_saving, QWidget* parent, model::Language l) {
    const QString filter = text_in(l, "Eigene Funktionen (*.wsk)");
    if (for_saving)
        return QFileDialog::getSaveFileName(
            parent, text_in(l, "Eigene Funktion speichern"), {}, filter, nullptr,
            QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    return QFileDialog::getOpenFileName(parent, text_in(l, "Eigene Funktion öffnen"), {}, filter,
                                        nullptr, QFileDialog::DontUseNativeDialog);
}

OwnFunctionEditor::OwnFunctionEditor(Dialogs& dialogs, FileNameChooser choose)
    : QDialog(nullptr), dialogs_(dialogs), choose_(std::move(choose)) {
    // A window of its own beside the main window: not kept on top of it, minimised on its
    // own, and no reason to keep the program running once the main window is closed.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    canvas_ = new OwnFunctionCanvas(this, editing_, [this](core::Reaction r) { react(r); });
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    auto* name_label = new QLabel(QStringLiteral("&Name:"), this);
    name_label->setBuddy(name_);
    shapes_ = new QComboBox(this);
    shapes_->setObjectName(QStringLiteral("shape"));
    for (int nr = 1; nr <= model::function_count; ++nr)
        if (!model::catalogue_corner_points(nr).empty()) shapes_->addItem({}, nr);
    shapes_->setCurrentIndex(shapes_->findData(core::OwnFunctionEditing::start_shape));
    // Narrow in its row, the titles whole in the list that drops down.
    shapes_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    shapes_->setMinimumContentsLength(12);
    show_shapes_in_language();
    copy_ = add_button("copy", {}, &OwnFunctionEditor::copy_click);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("readout"));
    connect(shapes_, &QComboBox::currentIndexChanged, this, &OwnFunctionEditor::shape_chosen);
    connect(name_, &QLineEdit::textEdited, this, &OwnFunctionEditor::name_edited);

    auto* shape_row = new QHBoxLayout;
    shape_row->addWidget(name_label);
    shape_row->addWidget(name_, 1);
    shape_row->addWidget(shapes_);
    shape_row->addWidget(copy_);
    auto* button_row = new QHBoxLayout;
    button_row->addWidget(
        add_button("undo", QStringLiteral("Rückgängig"), &OwnFunctionEditor::undo));
    button_row->addWidget(
        add_button("redo", QStringLiteral("Wiederholen"), &OwnFunctionEditor::redo));
    button_row->addStretch(1);
    button_row->addWidget(
        add_button("open", QStringLiteral("Öffnen …"), &OwnFunctionEditor::open_click));
    button_row->addWidget(
        add_button("save", QStringLiteral("Speichern …"), &OwnFunctionEditor::save_click));
    QPushButton* apply =
        add_button("apply", QStringLiteral("Übernehmen"), &OwnFunctionEditor::apply_click);
    apply->setDefault(true); // Return, wherever the focus is
    button_row->addWidget(apply);
    auto* help = new QLabel(QString::fromUtf8(help_text), this);
    help->setObjectName(QStringLiteral("help"));
    help->setWordWrap(true); // as wide as the canvas, not as the longest line
    column_ = new QVBoxLayout(this);
    column_->addWidget(canvas_);
    column_->addWidget(readout_);
    column_->addWidget(help);
    column_->addWidget(status_);
    column_->addLayout(shape_row);
    column_->addLayout(button_row);
    setTabOrder(canvas_, name_);
    // Names and file names are shown as they are, never as markup.
    for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    set_zoom(1);
    show_state();
}

QPushButton* OwnFunctionEditor::add_button(const char* name, const QString& text,
                                           void (OwnFunctionEditor::*click)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false); // Return presses the focused button, or else "Übernehmen"
    connect(b, &QPushButton::clicked, this, click);
    return b;
}

// The name as the field shows it, however it came there.
model::OwnFunction OwnFunctionEditor::function() const {
    return {utf8_of(name_->text()), editing_.points()};
}

int OwnFunctionEditor::selected_point() const {
    return editing_.selected();
}

QWidget* OwnFunctionEditor::canvas() const {
    return canvas_;
}

QPoint OwnFunctionEditor::position_of(model::PeriodCorner p) const {
    return canvas_->on_screen(p).toPoint();
}

void OwnFunctionEditor::set_zoom(double z) {
    zoom_ = z;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, zoomed(font_pixels, z)));
    setFont(f);
    column_->setContentsMargins(zoomed(margin, z), zoomed(margin, z), zoomed(margin, z),
                                zoomed(margin, z));
    column_->setSpacing(zoomed(spacing, z));
    for (QBoxLayout* row : findChildren<QBoxLayout*>())
        if (row != column_) row->setSpacing(zoomed(spacing, z));
    canvas_->set_zoom(z);
    adjustSize();
}

void OwnFunctionEditor::show_state() {
    status_->setText(QString::fromStdString(editing_.message()));
    copy_->setText(QStringLiteral("Von F%1 übernehmen").arg(shapes_->currentData().toInt()));
    findChild<QPushButton*>(QStringLiteral("undo"))->setEnabled(editing_.editing().can_undo());
    findChild<QPushButton*>(QStringLiteral("redo"))->setEnabled(editing_.editing().can_redo());
    readout_->setText(QString::fromStdString(editing_.readout()));
    show_texts_in_language();
    canvas_->update();
}

void OwnFunctionEditor::react(core::Reaction r) {
    if (r == core::Reaction::ignored) return;
    show_state();
    // The main window follows every edit.
    if (r == core::Reaction::edited) emit applied(function());
}

void OwnFunctionEditor::set_language(model::Language l) {
    language_ = l;
    show_shapes_in_language();
    show_texts_in_language();
}

void OwnFunctionEditor::show_shapes_in_language() {
    for (int k = 0; k < shapes_->count(); ++k) {
        const int nr = shapes_->itemData(k).toInt();
        shapes_->setItemText(
            k, QStringLiteral("F%1  %2").arg(nr).arg(
                   text_in(language_, model::catalogue_entry(model::fkt_typ(nr)).title_t)));
    }
    shapes_->view()->setMinimumWidth(shapes_->view()->sizeHintForColumn(0));
}

void OwnFunctionEditor::show_texts_in_language() {
    setWindowTitle(text_in(language_, "Eigene Funktion"));
    // Set only when it changes: a screen reader may announce every change of a name.
    const auto say = [](QWidget& w, const QString& name) {
        if (w.accessibleName() != name) w.setAccessibleName(name);
    };
    say(*this, windowTitle());
    for (const auto& [object, name] : spoken_names)
        say(*findChild<QWidget*>(QString::fromLatin1(object)), text_in(language_, name));
    name_->setPlaceholderText(text_in(language_, "Name"));
    canvas_->setAccessibleDescription(
        message_in(language_, QString::fromStdString(editing_.description())));
    for (QLabel* label : findChildren<QLabel*>()) show_text_in(language_, *label);
    for (QPushButton* button : findChildren<QPushButton*>()) show_text_in(language_, *button);
}

void OwnFunctionEditor::name_edited(const QString& text) {
    const std::string typed = utf8_of(text);
    // A surrogate without its partner is lost on the way to UTF-8: the name was cut.
    react(editing_.type_name(typed, text.size() != QString::fromStdString(typed).size()));
    if (QString::fromStdString(editing_.name()) != text)
        name_->setText(QString::fromStdString(editing_.name()));
}

void OwnFunctionEditor::shape_chosen() {
    editing_.changed();
    show_state();
}

void OwnFunctionEditor::apply_click() {
    emit applied(function());
}

void OwnFunctionEditor::copy_click() {
    react(editing_.take_shape(shapes_->currentData().toInt()));
}

void OwnFunctionEditor::undo() {
    react(editing_.undo());
}

void OwnFunctionEditor::redo() {
    react(editing_.redo());
}

void OwnFunctionEditor::showEvent(QShowEvent* event) {
    // A message of an earlier visit no longer holds.
    editing_.changed();
    status_->clear();
    QDialog::showEvent(event);
}

void OwnFunctionEditor::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Undo))
        undo();
    else if (e->key() == Qt::Key_Y && e->modifiers() == Qt::ControlModifier)
        redo();
    else
        QDialog::keyPressEvent(e);
}

void OwnFunctionEditor::save_click() {
    const model::OwnFunction f = function();
    QString path = choose_(true, this, language_);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".wsk");
    const QString shown = escaped_name(QFileInfo(path).fileName());
    if (QFileInfo::exists(path) &&
        dialogs_.show(
            DialogKind::confirmation,
            QStringLiteral("Die Datei \"%1\" gibt es schon.\rSoll sie ersetzt werden?").arg(shown),
            true) != Answer::ja)
        return;
    // With the exporter's rules: a regular file replaced whole (a temporary file beside it,
    // renamed into its place), a device or a pipe written in place, a file nobody may write
    // refused.
    if (const auto failure = files::write_file(QFile::encodeName(path).toStdString(),
                                               model::write_own_function_file(f))) {
        dialogs_.show(DialogKind::warning,
                      QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden:\r%2")
                          .arg(shown, snapshot_failure_reason(failure->error)));
        return;
    }
    editing_.show_message(QStringLiteral("Gespeichert: %1").arg(shown).toStdString());
    editing_.changed();
    show_state();
}

void OwnFunctionEditor::open_click() {
    const QString path = choose_(false, this, language_);
    if (path.isEmpty()) return;
    const QString shown = escaped_name(QFileInfo(path).fileName());
    // One byte more than a file may hold is enough to refuse a larger one; a folder, a
    // device or a pipe is refused before it is opened, so nothing waits for a writer.
    const auto read =
        files::read_input_file(QFile::encodeName(path).toStdString(), model::wsk_max_bytes + 1);
    if (const auto* failure = std::get_if<files::InputFailure>(&read)) {
        dialogs_.show(DialogKind::warning,
                      QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden:\r%2")
                          .arg(shown, input_refusal_text(*failure)));
        return;
    }
    const std::string& bytes = std::get<std::string>(read);
    const auto result = model::read_own_function_file(bytes);
    if (const auto* fault = std::get_if<model::FileFault>(&result)) {
        dialogs_.show(DialogKind::warning,
                      QStringLiteral("Die Datei \"%1\" enthält keine eigene Funktion:\r%2")
                          .arg(shown, text_of(model::fault_message(*fault))));
        return;
    }
    const auto& f = std::get<model::OwnFunction>(result);
    // A longer name from a file is kept whole, and may be edited within its length.
    const core::Reaction r = editing_.open(
        f, (model::own_function_file_version(bytes) == 1
                ? QStringLiteral("Geöffnet: %1 (Version 1: ob die Datei vollständig ist, lässt "
                                 "sich nicht prüfen.)")
                      .arg(shown)
                : QStringLiteral("Geöffnet: %1").arg(shown))
               .toStdString());
    name_->setText(QString::fromStdString(f.name));
    react(r);
}

} // namespace app
