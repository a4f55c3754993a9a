// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Eigene Funktion": the own function's period drawn on a grid, edited with the
// mouse and keys, starting shapes from the catalogue, the .wsk file, and "Übernehmen", which
// hands the function to the main window. It takes the main window's zoom.
#pragma once

#include "app/dialogs.h"
#include "app/own_function_editing.h"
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

// Asks for a file name: for_saving chooses a file to write, otherwise one to read. Empty
// when the user cancels.
using FileNameChooser = std::function<QString(bool for_saving, QWidget* parent)>;

// The file dialogs of the toolkit, for .wsk files.
QString choose_wsk_file(bool for_saving, QWidget* parent);

class OwnFunctionEditor : public QDialog {
    Q_OBJECT
  public:
    OwnFunctionEditor(Dialogs& dialogs, FileNameChooser choose = choose_wsk_file,
                      QWidget* parent = nullptr);

    // The function as the editor holds it now.
    model::OwnFunction function() const;
    const PointEditing& editing() const { return editing_; }
    // The canvas and the place of a point on it, for driving the editor with the mouse.
    QWidget* canvas() const;
    QPoint position_of(model::CornerPoint p) const;

    // Sizes and fonts at the main window's zoom z (1: as designed).
    void set_zoom(double z);
    double zoom() const { return zoom_; }

    void apply_click();
    void copy_click();
    void save_click();
    void open_click();
    void undo();
    void redo();

  signals:
    void applied(const model::OwnFunction& f);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class OwnFunctionCanvas;
    QPushButton* add_button(const char* name, const QString& text,
                            void (OwnFunctionEditor::*click)());
    void changed();
    void show_problem(const QString& text);
    // A name the file and the title line can carry; otherwise says so.
    bool name_accepted(const model::OwnFunction& f);

    Dialogs& dialogs_;
    FileNameChooser choose_;
    PointEditing editing_;
    double zoom_ = 1;
    OwnFunctionCanvas* canvas_;
    QLineEdit* name_;
    QComboBox* shapes_;
    QPushButton* copy_;
    QLabel* status_;
    QBoxLayout* column_;
};

} // namespace app
