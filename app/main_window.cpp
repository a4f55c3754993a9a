// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, layout and the commands of the main window: each control, key and menu entry
// runs its row of the core's command table, then the window draws, writes, plays or opens what
// the outcome asks for.
#include "app/main_window.h"

#include "app/accessibility.h"
#include "app/auto_count_timer.h"
#include "app/control_layout.h"
#include "app/panel.h"
#include "app/picture_menu.h"
#include "app/qt_text.h"
#include "app/shortcuts.h"
#include "app/startup_texts.h"
#include "app/synthesis_input.h"
#include "app/window_language.h"
#include "app/window_palette.h"
#include "app/zoom.h"
#include "core/auto_count.h"
#include "core/drawing.h"
#include "core/subject.h"
#include "model/run_time_errors.h"
#include "views/canvas.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include <utility>

namespace app {

namespace {

QFont font_of(FontKind kind) {
    QFont font(kind == FontKind::A ? QStringLiteral("Liberation Sans Narrow")
                                   : QStringLiteral("Liberation Sans"));
    font.setPixelSize(kind == FontKind::B ? 11 : 13);
    return font;
}

QRect rect_of(const views::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// Radio buttons of a group without title, one below the other.
void add_radio_items(QGroupBox* box, QButtonGroup* group, const RadioItems& items) {
    int count = 0;
    while (count < 3 && !items.items[count].empty()) ++count;
    const int row = (box->height() - 8) / count;
    for (int k = 0; k < count; ++k) {
        auto* radio = new QRadioButton(text_of(items.items[k]), box);
        radio->setGeometry(8, 4 + k * row, box->width() - 12, row);
        group->addButton(radio, k + 1);
        if (k == items.selected) radio->setChecked(true);
    }
}

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, AudioOutput& audio, ScreenProbe screen, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), audio_(audio), screen_(std::move(screen)),
      image_(views::client_width, views::client_height, QImage::Format_RGB32), surface_(image_) {
    image_.fill(Qt::black);
    setPalette(window_palette());
    create_controls();
    connect_commands();
    set_up_keys();
    name_controls([this](std::string_view name) { return control(name); });
    picture_area_ = new PictureArea(this);
    picture_area_->setGeometry(views::canvas.x, views::title_panel.height, views::canvas.width,
                               views::info_panel.y - views::title_panel.height);
    zoom_layout_ = std::make_unique<ZoomLayout>(*this);
    synthesis_input_ = new SynthesisInput(*this);
    Form_create();
}

// The synthesis view's keys watch the whole application: they stop before the window is
// taken apart, as they read its program.
MainWindow::~MainWindow() {
    delete synthesis_input_;
}

QWidget* MainWindow::control(std::string_view name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

QLabel* MainWindow::label(std::string_view name) const {
    return qobject_cast<QLabel*>(control(name));
}

QPushButton* MainWindow::button(std::string_view name) const {
    return qobject_cast<QPushButton*>(control(name));
}

void MainWindow::create_controls() {
    setFont(font_of(FontKind::B));
    for (const ControlSpec& c : control_layout) {
        QWidget* parent = c.parent.empty() ? this : control(c.parent);
        const QString caption = text_of(c.caption);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::panel:
        case ControlKind::flat_panel:
        case ControlKind::separator:
            w = new Panel(c.kind, caption, parent);
            break;
        case ControlKind::button:
            w = new QPushButton(caption, parent);
            break;
        case ControlKind::label:
            w = new QLabel(caption, parent);
            // The title line carries the own function's name: never read as markup.
            static_cast<QLabel*>(w)->setTextFormat(Qt::PlainText);
            break;
        case ControlKind::radio_group: {
            auto* box = new QGroupBox(parent);
            auto* group = new QButtonGroup(box);
            radio_groups_.emplace(std::string(c.name), group);
            w = box;
            break;
        }
        }
        w->setObjectName(text_of(c.name));
        w->setFont(font_of(c.font));
        w->setGeometry(c.x, c.y, c.width, c.height);
        if (c.kind == ControlKind::label) static_cast<QLabel*>(w)->adjustSize();
        // Radio items now, so that they take their group's place in the tab order.
        for (const RadioItems& items : radio_items)
            if (items.group == c.name)
                add_radio_items(static_cast<QGroupBox*>(w), radio_groups_.at(std::string(c.name)),
                                items);
        controls_.emplace(std::string(c.name), w);
    }
}

// Each button and radio item runs the command of its row in the core's command table.
void MainWindow::connect_commands() {
    for (const core::CommandFacts& row : core::commands) {
        if (row.control.empty() || row.item != 0) continue;
        connect(button(row.control), &QPushButton::clicked, this,
                [this, c = row.command] { command(c); });
    }
    for (const auto& [group, buttons] : radio_groups_)
        connect(buttons, &QButtonGroup::idClicked, this,
                [this, group = group](int item) { command(core::control_command(group, item)); });
    auto_count_ = new AutoCountTimer(this, [this](int n) {
        run([this, n] {
            carry_out(step([n](core::Program& p) { return core::show_upper_index(p, n); }));
        });
    });
}

void MainWindow::Form_create() {
    // Numbers are formatted locale-independently throughout (model::fixed).
    const ScreenFacts screen = screen_();
    setMinimumSize(client_size(zoom_steps.front()));
    resize(views::client_width, views::client_height);
    move((screen.width - outer_width) / 2, (screen.height - 28 - outer_height) / 2);
    control("Pschalter")->setGeometry(rect_of(views::control_panel));
    // The state is as model::initial_view_state() set it up; the radio item shows its scheme.
    radio_groups_.at("Rbunt")->button(model::start_up_scheme(program_.state))->setChecked(true);
    surface_.set_pen_colour(program_.state.vg_farbe);
    surface_.set_font_colour(program_.state.vg_farbe);
    run([this] { carry_out(step(core::prepare_function_view)); });
    label("L_Info")->setText(info_caption());
    label("L_Info")->adjustSize();
    button("Bende")->setText(text_of(control_spec("Bende").caption));
    show_window_title();
    if (const auto warning = display_warning(facts_for_display_check(screen_())))
        dialogs_.show(DialogKind::information, *warning);
    control("P_fkt_text")->resize(views::title_panel.width, control("P_fkt_text")->height());
    use_zoom(1); // where zoom 1 does not fit, the largest zoom that does
}

void MainWindow::Form_active() {
    run([this] { carry_out(step(core::prepare_function_view)); });
}

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        Form_active();
    }
    if (e->type() == QEvent::ToolTip && on_picture(static_cast<QHelpEvent*>(e)->pos())) {
        show_picture_hint(*static_cast<QHelpEvent*>(e));
        return true;
    }
    return QWidget::event(e);
}

// Not on the control panel, nor on the title and info panels; each where the zoom, and full
// screen, show it.
bool MainWindow::on_picture(QPoint p) const {
    const auto inside = [this, p](const views::Rect& r) {
        return zoomed(rect_of(r), zoom_).translated(origin_).contains(p);
    };
    return inside(views::canvas) && !inside(views::title_panel) && !inside(views::info_panel);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e) {
    if (!on_picture(e->pos())) {
        e->ignore();
        return;
    }
    picture_menu_->popup(e->globalPos());
}

void MainWindow::show_picture_hint(const QHelpEvent& e) {
    QToolTip::showText(e.globalPos(), picture_hint(program_.state.summind, program_.state.language),
                       this);
}

// At the picture's top-left corner, a little inside, as a right click there would open it.
void MainWindow::open_picture_menu() {
    const QPoint corner(zoomed(views::canvas.x, zoom_), zoomed(views::title_panel.height, zoom_));
    const int inset = zoomed(16, zoom_);
    picture_menu_->popup(mapToGlobal(corner + origin_ + QPoint(inset, inset)));
}

void MainWindow::run(const std::function<void()>& command) {
    try {
        command();
    } catch (const model::RangeError& error) {
        dialogs_.show(DialogKind::error, QString::fromUtf8(error.what()));
    } catch (const model::IntegerOverflow& error) {
        dialogs_.show(DialogKind::error, QString::fromUtf8(error.what()));
    }
    show_captions_in_language();
    show_picture();
}

// A notice in the title (a zoom key that could do nothing) holds until the next command.
void MainWindow::show_picture() {
    show_window_title(std::exchange(title_notice_, {}));
    surface_.finish();
    update();
    describe_picture();
}

void MainWindow::leave_title_notice(const QString& notice) {
    title_notice_ = notice;
}

core::Outcome MainWindow::step(const std::function<core::Outcome(core::Program&)>& s) {
    try {
        core::Outcome outcome = s(program_);
        show_captions();
        return outcome;
    } catch (...) {
        show_captions(); // the command came as far as its state change
        throw;
    }
}

void MainWindow::show_captions() {
    button("Bfkt")->setText(text_of(core::function_button_caption(program_)));
    label("L_max")->setText(text_of(core::interval_label(program_)));
    label("L_max")->adjustSize();
    // In the language already, for a dialog the command may open before it ends.
    show_text_in(program_.state.language, *button("Bfkt"));
    show_text_in(program_.state.language, *label("L_max"));
}

// A scheme's command leaves the surface writing in the scheme's colour until a view sets its
// own.
void MainWindow::command(core::Command c) {
    run([this, c] {
        const core::Outcome outcome = step([c](core::Program& p) { return core::run(p, c); });
        if (c == core::Command::scheme_1 || c == core::Command::scheme_2 ||
            c == core::Command::scheme_3)
            surface_.set_font_colour(program_.state.vg_farbe);
        carry_out(outcome);
    });
}

void MainWindow::carry_out(const core::Outcome& outcome) {
    if (outcome.draw) show_view(*outcome.draw);
    if (outcome.play) play_sound(*outcome.play, dialogs_, audio_);
    if (!outcome.notice.empty()) leave_title_notice(text_of(outcome.notice));
    if (outcome.task) run_task(*outcome.task);
}

void MainWindow::show_view(views::ViewKind v) {
    const std::optional<std::string> caption = core::show(program_, v, surface_);
    if (!caption) return;
    QLabel* title = label("L_Fkt_text");
    title->setText(QString::fromStdString(*caption));
    title->adjustSize();
}

void MainWindow::run_task(core::Command task) {
    switch (task) {
    case core::Command::snapshot:
        // The screen as it is now, picture included: nothing is redrawn first.
        save_snapshot(dialogs_, grabber_, cursor_);
        break;
    case core::Command::save_picture:
        save_picture_file();
        break;
    case core::Command::copy_picture:
        copy_picture();
        break;
    case core::Command::own_function_editor:
        open_own_function_editor();
        break;
    case core::Command::picture_only:
        toggle_picture_only();
        break;
    case core::Command::quit:
        close();
        break;
    case core::Command::count_up:
        auto_count_->start();
        break;
    case core::Command::count_faster:
        auto_count_->faster();
        break;
    case core::Command::count_slower:
        auto_count_->slower();
        break;
    case core::Command::switch_language:
        show_texts_in_language();
        emit language_chosen(program_.state.language);
        break;
    case core::Command::help:
        dialogs_.show(DialogKind::information,
                      help_text(program_.state.summind, program_.state.language));
        break;
    case core::Command::picture_menu:
        open_picture_menu();
        break;
    case core::Command::full_screen:
        toggle_full_screen();
        break;
    case core::Command::leave_full_screen:
        leave_full_screen();
        break;
    case core::Command::zoom_in:
    case core::Command::zoom_out:
    case core::Command::zoom_reset:
        run_zoom_command(task);
        break;
    default:
        break;
    }
}

} // namespace app
