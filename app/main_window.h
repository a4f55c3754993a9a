// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: controls laid out from the layout table, the view state and the
// prepared data, the picture of the current view, and one handler per control.
#pragma once

#include "app/accessibility.h"
#include "app/dialogs.h"
#include "app/screen_facts.h"
#include "app/shortcuts.h"
#include "app/snapshot_platform.h"
#include "app/sound.h"
#include "app/zoom.h"
#include "model/own_function.h"
#include "model/signal_data.h"
#include "model/transfer_function.h"
#include "model/view_state.h"
#include "painter/figure.h"
#include "painter/painter_surface.h"
#include "views/scene.h"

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

class OwnFunctionEditor;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // Runs the start-up: the window is ready but hidden, and any display warning was shown.
    MainWindow(Dialogs& dialogs, AudioOutput& audio, ScreenProbe screen = primary_screen_facts,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const model::ViewState& state() const { return state_; }
    const model::SignalData& data() const { return *data_; }
    // The client area as last drawn.
    const QImage& picture() const { return image_; }
    // A control by its name, or nullptr.
    QWidget* control(std::string_view name) const;

    // Commands of the controls.
    void Bfktnr_zurClick();
    void Bfktnr_vorClick();
    void RfktargClick(int item);
    void BfktClick();
    void ReinzelClick(int item);
    void Bsummind_minClick();
    void Bsummind_pluClick();
    void Bxmax_halbClick();
    void Bxmax_doppClick();
    void RbuntClick(int item);
    void BspekClick();
    void Bre_cosClick();
    void Bre_phiClick();
    void Bko_reClick();
    void Bko_phiClick();
    void Bger_ungerClick();
    void BhardcopyClick();
    void wav_file_click();
    void BendeClick();
    // Commands of the picture's context menu.
    void show_convergence();
    void play_partial_sum();
    void own_function_click();
    // The system view, and the steps of its system, characteristic frequency and Q; each
    // shows the system view.
    void show_system();
    void next_system();
    void raise_system_frequency();
    void lower_system_frequency();
    void raise_system_quality();
    void lower_system_quality();
    const model::LinearSystem& linear_system() const { return system_; }
    // The picture alone, filling the screen; again: the window as before.
    void picture_only_click();
    // The picture with its title and info lines as a PNG, SVG or PDF file, or on the
    // clipboard as an image at the window's zoom.
    void save_picture_click();
    void copy_picture_click();

    // The own function FE: its editor (made on the first own_function_click), and FE shown
    // in place of the selected function until "<--" or "-->" returns to that function.
    OwnFunctionEditor* own_function_editor() const { return editor_; }
    void show_own_function(const model::OwnFunction& f);
    const std::optional<model::OwnFunction>& own_function() const { return own_; }

    // The language of the picture's texts and its title and info lines; the menu's command
    // switches between German and English.
    void use_language(model::Language language);
    void switch_language();
    // The captions the commands set (in German) shown in the window's language.
    void show_captions_in_language();

    // Zoom: the window at the zoom wanted, or the largest that fits the screen if smaller.
    void use_zoom(double wanted);
    double zoom() const { return zoom_; }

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
    void run_window_command(WindowCommand command);
    void run_zoom_command(WindowCommand command);
    void lay_out(double z, QPoint origin);
    void render_picture();
    void draw_shown_view();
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

    // The own function's editor beside the picture, where the screen has room.
    void place_editor();
    // Leaves FE for the function it was shown in place of; false where FE was not shown.
    bool leave_own_function();
    const model::OwnFunction* shown_own() const { return own_ ? &*own_ : nullptr; }
    void set_bfkt_caption(bool capital_x);
    void prepare();
    // Prepares the data and draws the view shown where it follows the commands, else the
    // function view.
    void prepare_and_draw();
    // For the commands whose change only the function view shows (interval, harmonics).
    void prepare_and_draw_function();
    // The scene of view for the current state, function and system.
    views::Scene scene_for(views::ViewKind view) const;
    void draw_view(views::ViewKind view);
    void change_system(const std::function<void(model::LinearSystem&)>& change);
    void draw_spectrum(views::SpectrumForm form);
    void show_picture();
    void describe_picture();
    // Runs a command; the program's range and overflow errors end it with a message box.
    void run(const std::function<void()>& command);

    Dialogs& dialogs_;
    AudioOutput& audio_;
    ScreenProbe screen_;
    ScreenGrabber grabber_{this};
    WaitCursor cursor_;
    model::ViewState state_ = model::initial_view_state();
    std::unique_ptr<model::SignalData> data_ = std::make_unique<model::SignalData>();
    QImage image_;
    painter::PainterSurface surface_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QButtonGroup*, std::less<>> radio_groups_;
    bool activated_ = false;
    QMenu* picture_menu_ = nullptr;
    views::ViewKind shown_ = views::ViewKind::function;
    PictureArea* picture_area_ = nullptr;
    std::unique_ptr<ZoomLayout> zoom_layout_;
    double zoom_ = 1;
    QPoint origin_; // the client area's top-left corner in the window
    bool picture_only_ = false;
    QRect normal_geometry_; // before full screen
    bool was_maximised_ = false;
    std::optional<model::OwnFunction> own_;
    OwnFunctionEditor* editor_ = nullptr;
    model::LinearSystem system_; // for this run only
};

} // namespace app
