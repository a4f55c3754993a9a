// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: controls laid out from the layout table, the running program of the core,
// the picture of its view, and one handler that runs every row of the core's command table.
#pragma once

#include "app/accessibility.h"
#include "app/dialogs.h"
#include "app/screen_facts.h"
#include "app/snapshot_platform.h"
#include "app/sound.h"
#include "app/zoom.h"
#include "core/program.h"
#include "painter/figure.h"
#include "painter/painter_surface.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAbstractButton;
class QButtonGroup;
class QHelpEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace app {

class AutoCountTimer;
class OwnFunctionEditor;
class SynthesisInput;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // Runs the start-up: the window is ready but hidden, and any display warning was shown.
    MainWindow(Dialogs& dialogs, AudioOutput& audio, ScreenProbe screen = primary_screen_facts,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const core::Program& program() const { return program_; }
    const model::ViewState& state() const { return program_.state; }
    const model::SignalData& data() const { return program_.data; }
    // The client area as last drawn.
    const QImage& picture() const { return image_; }
    // A control by its name, or nullptr.
    QWidget* control(std::string_view name) const;

    // Any row of the core's command table, as its control, key or picture-menu entry gives
    // it: the core command through core::run, then the window's part (captions, picture,
    // sound, the task the outcome names); the program's range and overflow errors end it with
    // a message box.
    void command(core::Command c);
    // The synthesis view (app/main_window_synthesis.cpp): a change of the built wave, shown
    // at once; the picture's point under window point p, where p is on the picture.
    void change_wave(const std::function<void(core::Program&)>& change);
    std::optional<QPoint> picture_point(QPoint p) const;
    const model::LinearSystem& linear_system() const { return program_.system; }

    // The own function FE: its editor (made when it is first opened), and FE shown
    // in place of the selected function until "<--" or "-->" returns to that function.
    OwnFunctionEditor* own_function_editor() const { return editor_; }
    void show_own_function(const model::OwnFunction& f);

    // The language of the picture's texts and its title and info lines, as the program
    // starts (the menu's command switches between German and English).
    void use_language(model::Language language);
    // The captions the commands set (in German) shown in the window's language.
    void show_captions_in_language();

    // Zoom: the window at the zoom wanted, or the largest that fits the screen if smaller.
    void use_zoom(double wanted);
    double zoom() const { return zoom_; }
    AutoCountTimer& auto_count() { return *auto_count_; } // N's count, for the tests to step

  signals:
    // The user chose this zoom with a key.
    void zoom_chosen(double zoom);
    // The user switched the language in the picture's menu.
    void language_chosen(model::Language language);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* label(std::string_view name) const;
    QPushButton* button(std::string_view name) const;
    void create_controls();
    void connect_commands();
    void set_up_keys();
    // A row given by its key: a button's key clicks its button, any other runs its command.
    void give_by_key(const core::CommandFacts& row);
    // Ctrl++, Ctrl+- and Ctrl+0.
    void run_zoom_command(core::Command command);
    void lay_out(double z, QPoint origin);
    void render_picture();
    void toggle_full_screen();
    void enter_full_screen();
    void leave_full_screen();
    void follow_window_size();
    // The picture's menu where the picture is, for the keyboard.
    void open_picture_menu();
    // Whether p (window coordinates) lies on the picture, between its title and info lines.
    bool on_picture(QPoint p) const;
    void show_picture_hint(const QHelpEvent& event);
    // The picture shown as a figure: its view, state, FE where shown, and the title line.
    painter::Figure shown_figure() const;
    void Form_create();
    void Form_active();

    // The core step s on the program, and the captions it changes, also where it fails.
    core::Outcome step(const std::function<core::Outcome(core::Program&)>& s);
    void carry_out(const core::Outcome& outcome);
    void show_captions();
    // Draws view v, makes it the view on show and writes the title line it names.
    void show_view(views::ViewKind v);
    void run_task(core::Command task);
    // The controls, the menu, the editor and the title and info lines in the state's language.
    void show_texts_in_language();
    // The picture alone, filling the screen; again: the window as before.
    void toggle_picture_only();
    // The picture with its title and info lines as a PNG, SVG or PDF file, or on the
    // clipboard as an image at the window's zoom.
    void save_picture_file();
    void copy_picture();
    void open_own_function_editor();
    // The own function's editor beside the picture, where the screen has room.
    void place_editor();
    void show_picture();
    // The window's title, with a notice between the program's name and its version, in the
    // state's language.
    void show_window_title(const QString& notice = {});
    // A notice for the title that the command running now leaves (a zoom key that could do
    // nothing); it holds until the next command.
    void leave_title_notice(const QString& notice);
    void describe_picture();
    // Runs a command; the program's range and overflow errors end it with a message box.
    void run(const std::function<void()>& command);

    Dialogs& dialogs_;
    AudioOutput& audio_;
    ScreenProbe screen_;
    ScreenGrabber grabber_{this};
    WaitCursor cursor_;
    core::Program program_; // prepared by the start-up
    QImage image_;
    painter::PainterSurface surface_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QButtonGroup*, std::less<>> radio_groups_;
    bool activated_ = false;
    QMenu* picture_menu_ = nullptr;
    AutoCountTimer* auto_count_ = nullptr; // N: n counts up by itself
    SynthesisInput* synthesis_input_ = nullptr;
    PictureArea* picture_area_ = nullptr;
    std::unique_ptr<ZoomLayout> zoom_layout_;
    double zoom_ = 1;
    QPoint origin_; // the client area's top-left corner in the window
    bool picture_only_ = false;
    QRect normal_geometry_; // before full screen
    bool was_maximised_ = false;
    QString title_notice_; // for show_picture, from leave_title_notice
    OwnFunctionEditor* editor_ = nullptr;
};

} // namespace app
