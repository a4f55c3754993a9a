// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Eigene Funktion", a companion beside the main window: the own function's period
// drawn on a grid, edited with the mouse and keys, starting shapes from the catalogue, the
// .wsk file. Every edit goes to the main window at once ("Übernehmen" does it from the
// keyboard). It takes the main window's zoom.
#pragma once

#include "app/dialogs.h"
#include "core/own_function_editing.h"
#include "model/language.h"
#include "model/own_function.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class OwnFunctionCanvas;

// Asks for a file name in language l: for_saving chooses a file to write, otherwise one to
// read. Empty when the user cancels.
using FileNameChooser = std::function<QString(bool for_saving, QWidget* parent, model::Language l)>;

// Qt's own file dialogs for .wsk files, in the program's language whatever the desktop's
// dialogs speak.
QString choose_wsk_file(bool for_saving, QWidget* parent, model::Language l);

class OwnFunctionEditor : public QDialog {
    Q_OBJECT
  public:
    explicit OwnFunctionEditor(Dialogs& dialogs, FileNameChooser choose = choose_wsk_file);

    // The function as the editor holds it now.
    model::OwnFunction function() const;
    const core::PointEditing& editing() const { return editing_.editing(); }
    // The canvas and the place of a point on it, for driving the editor with the mouse.
    QWidget* canvas() const;
    QPoint position_of(model::PeriodCorner p) const;
    // The index of the point the keys act on; −1 for none.
    int selected_point() const;

    // Sizes and fonts at the main window's zoom z (1: as designed).
    void set_zoom(double z);
    double zoom() const { return zoom_; }
    // Its title, captions and messages in language l.
    void set_language(model::Language l);

    void apply_click();
    void copy_click();
    void save_click();
    void open_click();
    void undo();
    void redo();

  signals:
    // After every edit, and on "Übernehmen".
    void applied(const model::OwnFunction& f);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The captions, messages and spoken names set in German shown in the editor's language.
    void show_texts_in_language();
    // The starting shapes' names in the editor's language.
    void show_shapes_in_language();
    model::Language language_ = model::Language::german;
    QPushButton* add_button(const char* name, const QString& text,
                            void (OwnFunctionEditor::*click)());
    // The editing as it is now: the message, the buttons, the readout, the canvas.
    void show_state();
    // After a piece of input: the editing shown again, and the main window follows an edit.
    void react(core::Reaction r);
    // Keeps of the typed name what a name may hold.
    void name_edited(const QString& text);
    void shape_chosen();

    Dialogs& dialogs_;
    FileNameChooser choose_;
    core::OwnFunctionEditing editing_;
    double zoom_ = 1;
    OwnFunctionCanvas* canvas_;
    QLineEdit* name_;
    QComboBox* shapes_;
    QPushButton* copy_;
    QLabel* status_;
    QLabel* readout_;
    QBoxLayout* column_;
};

} // namespace app
