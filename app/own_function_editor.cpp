// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: a canvas that maps one period onto a grid, the buttons below it, and the
// .wsk files, read and written with the exporter's rules (files/).
#include "app/own_function_editor.h"

#include "app/window_language.h"

#include "app/input_refusal_text.h"
#include "app/qt_text.h"
#include "app/snapshot_reason.h"
#include "app/zoom.h"
#include "files/input_file.h"
#include "files/output_files.h"
#include "model/catalogue.h"
#include "model/constants.h"
#include "model/freehand_stroke.h"
#include "model/own_function_file.h"
#include "views/own_function_curves.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace app {

namespace {

constexpr int canvas_width = 720, canvas_height = 420;
constexpr int left = 50, right = 700, top = 20, bottom = 380; // the plot box
constexpr int grab_radius = 6;
constexpr int font_pixels = 13, margin = 9, spacing = 6; // at zoom 1
constexpr int start_shape = 9;                           // "Von F9 übernehmen"

constexpr int stroke_start = 4; // pixels the mouse moves on free grid before it draws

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

// Value marks at the left of the grid and time marks below it.
struct Mark {
    long double at;
    const char* text;
};
constexpr Mark value_marks[] = {{1.5L, "1.5"},   {1, "1"},   {0.5L, "0.5"},  {0, "0"},
                                {-0.5L, "-0.5"}, {-1, "-1"}, {-1.5L, "-1.5"}};
constexpr Mark time_marks[] = {{0, "0"}, {0.25L, "T/4"}, {0.5L, "T/2"}, {0.75L, "3T/4"}, {1, "T"}};

} // namespace

// The period on its grid: t from 0 to T across, values from 1.5 down to −1.5. It draws in
// the coordinates of zoom 1, scaled to the editor's zoom.
class OwnFunctionCanvas : public QWidget {
  public:
    explicit OwnFunctionCanvas(OwnFunctionEditor& editor) : QWidget(&editor), editor_(editor) {
        setObjectName(QStringLiteral("canvas"));
        setFocusPolicy(Qt::StrongFocus);
        set_zoom(1);
    }

    void set_zoom(double z) {
        zoom_ = z;
        setFixedSize(zoomed(canvas_width, z), zoomed(canvas_height, z));
        update();
    }

    // A point's place at zoom 1, and the point at a place at zoom 1.
    static QPointF position(model::PeriodCorner p) {
        const long double x = left + p.t * (right - left);
        const long double y =
            top + (model::own_y_limit - p.y) / (2 * model::own_y_limit) * (bottom - top);
        return {static_cast<double>(x), static_cast<double>(y)};
    }
    static model::PeriodCorner point_at(QPointF q) {
        return {(q.x() - left) / static_cast<long double>(right - left),
                model::own_y_limit - (q.y() - top) / static_cast<long double>(bottom - top) * 2 *
                                         model::own_y_limit};
    }

    QPointF on_screen(model::PeriodCorner p) const { return position(p) * zoom_; }

    int selected() const { return selected_; }

    // The one place where the selection is kept valid: after every command, within the
    // points as they are now (reset: none selected, as after a new set of points).
    void fix_selection(bool reset) {
        const int count = static_cast<int>(editor_.editing_.points().size());
        selected_ = reset ? -1 : std::min(selected_, count - 1);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.scale(zoom_, zoom_);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(QColor(225, 225, 225));
        for (int k = 0; k <= 24; ++k) {
            const double x = position({k / 24.0L, 0}).x();
            p.drawLine(QPointF(x, top), QPointF(x, bottom));
        }
        for (int k = -6; k <= 6; ++k) {
            const double y = position({0, k / 4.0L}).y();
            p.drawLine(QPointF(left, y), QPointF(right, y));
        }
        p.setPen(Qt::black);
        for (const Mark& m : value_marks) {
            const double y = position({0, m.at}).y();
            p.drawText(QRectF(0, y - 8, left - 6, 16), Qt::AlignRight | Qt::AlignVCenter, m.text);
        }
        for (const Mark& m : time_marks) {
            const double x = position({m.at, 0}).x();
            p.drawText(QRectF(x - 30, bottom + 4, 60, 16), Qt::AlignCenter, m.text);
        }
        p.drawLine(position({0, 0}), position({1, 0}));
        p.drawRect(QRectF(position({0, model::own_y_limit}), position({1, -model::own_y_limit})));

        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 190), 2));
        QPolygonF curve;
        for (const model::PeriodCorner& c : views::own_period_curve(editor_.editing_.points()))
            curve << position(c);
        p.drawPolyline(curve);
        if (drawing_) {
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.drawPolyline(stroke_);
        }
        const auto& points = editor_.editing_.points();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            const QPointF c = position(points[i]);
            p.setPen(QPen(QColor(190, 0, 0), 2));
            p.setBrush(i == selected_ ? QBrush(QColor(190, 0, 0)) : QBrush(Qt::white));
            p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
        }
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1, 1, canvas_width - 2, canvas_height - 2));
        }
    }

    void focusInEvent(QFocusEvent* e) override {
        if (selected_ < 0 && !editor_.editing_.points().empty()) select(0);
        QWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        update();
        QWidget::focusOutEvent(e);
    }

    // On a point the left button grabs it; on free grid a click sets a point where it is
    // released, and a drag draws a stroke that becomes a polyline.
    void mousePressEvent(QMouseEvent* e) override {
        const int hit = point_near(e->position() / zoom_);
        if (e->button() == Qt::RightButton) {
            if (hit >= 0) remove(hit);
            return;
        }
        if (e->button() != Qt::LeftButton) return;
        dragging_ = hit >= 0;
        on_free_grid_ = hit < 0;
        drawing_ = false;
        stroke_ = {e->position() / zoom_};
        if (dragging_) {
            selected_ = hit;
            starts_gesture_ = true;
            editor_.changed();
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton)) return;
        if (dragging_) {
            editor_.editing_.move(selected_, wanted(e), starts_gesture_);
            starts_gesture_ = false;
            editor_.edited();
            return;
        }
        if (!on_free_grid_) return;
        const QPointF at = e->position() / zoom_;
        drawing_ = drawing_ || (at - stroke_.front()).manhattanLength() >= stroke_start;
        stroke_ << at;
        update();
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        if (drawing_)
            finish_stroke();
        else if (on_free_grid_)
            add_at(wanted(e));
        dragging_ = on_free_grid_ = drawing_ = false;
        stroke_.clear();
        update();
    }

    // Left and Right choose a point, Up and Down move it by a grid step in value, Ctrl with
    // Left or Right by a grid step in time (with Shift on a grid five times finer),
    // Insert adds a point on the curve halfway to the next, Delete removes the chosen one.
    void keyPressEvent(QKeyEvent* e) override {
        const auto& points = editor_.editing_.points();
        const int count = static_cast<int>(points.size());
        const bool fine = e->modifiers() & Qt::ShiftModifier;
        const bool in_time = e->modifiers() & Qt::ControlModifier;
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int step = e->key() == Qt::Key_Left ? -1 : 1;
            if (in_time && selected_ >= 0)
                nudge(step, 0, fine);
            else if (!in_time)
                select(std::clamp(selected_ + step, 0, count - 1));
            return;
        }
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (selected_ >= 0) nudge(0, e->key() == Qt::Key_Up ? 1 : -1, fine);
            return;
        case Qt::Key_Insert:
            insert_after(selected_ < 0 ? 0 : selected_);
            return;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            if (selected_ >= 0) remove(selected_);
            return;
        default:
            QWidget::keyPressEvent(e);
        }
    }

  private:
    void add_at(model::PeriodCorner p) {
        const int added = editor_.editing_.add(p);
        if (added < 0)
            editor_.show_problem(QStringLiteral("Hier ist kein weiterer Punkt möglich."));
        else
            selected_ = added;
        editor_.edited();
    }

    // The stroke as a polyline of few corners, in place of the points under it.
    void finish_stroke() {
        std::vector<model::PeriodCorner> drawn;
        for (const QPointF& q : stroke_) drawn.push_back(point_at(q));
        const auto points =
            model::with_polyline(editor_.editing_.points(), model::simplified_stroke(drawn));
        if (points.empty() || !editor_.editing_.replace_if_valid(points)) {
            editor_.show_problem(QStringLiteral("Dieser Linienzug passt nicht zu den übrigen "
                                                "Punkten."));
            editor_.changed();
            return;
        }
        editor_.edited(true);
    }

    // Where the mouse asks for a point: on the grid unless Shift is held.
    model::PeriodCorner wanted(const QMouseEvent* e) const {
        const model::PeriodCorner p = point_at(e->position() / zoom_);
        return e->modifiers() & Qt::ShiftModifier ? clamped(p) : snapped(p);
    }

    int point_near(QPointF q) const {
        const auto& points = editor_.editing_.points();
        int best = -1;
        double best_distance = grab_radius;
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            const QPointF d = position(points[i]) - q;
            if (const double distance = std::hypot(d.x(), d.y()); distance <= best_distance) {
                best = i;
                best_distance = distance;
            }
        }
        return best;
    }

    void select(int index) {
        selected_ = index;
        editor_.changed();
    }

    // One key press is one step of undo.
    void nudge(int t_steps, int y_steps, bool fine) {
        const model::PeriodCorner p = editor_.editing_.points()[selected_];
        editor_.editing_.move(selected_, key_step(p, t_steps, y_steps, fine), true);
        editor_.edited();
    }

    void insert_after(int index) {
        const auto& points = editor_.editing_.points();
        const model::PeriodCorner p = points[index];
        const long double next_t =
            index + 1 < static_cast<int>(points.size()) ? points[index + 1].t : 1;
        const long double t = (p.t + next_t) / 2;
        const long double y = model::own_value(points, model::two_pi * t);
        add_at({t, y});
    }

    void remove(int index) {
        if (!editor_.editing_.remove(index))
            editor_.show_problem(QStringLiteral("Die Funktion braucht mindestens 2 Punkte."));
        selected_ = hasFocus() ? index : -1;
        editor_.edited();
    }

    OwnFunctionEditor& editor_;
    double zoom_ = 1;
    int selected_ = -1;
    bool dragging_ = false, starts_gesture_ = false;
    bool on_free_grid_ = false, drawing_ = false;
    QPolygonF stroke_; // at zoom 1
};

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
    : QDialog(nullptr), dialogs_(dialogs), choose_(std::move(choose)),
      editing_(model::catalogue_corner_points(start_shape)) {
    // A window of its own beside the main window: not kept on top of it, minimised on its
    // own, and no reason to keep the program running once the main window is closed.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    canvas_ = new OwnFunctionCanvas(*this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    auto* name_label = new QLabel(QStringLiteral("&Name:"), this);
    name_label->setBuddy(name_);
    shapes_ = new QComboBox(this);
    shapes_->setObjectName(QStringLiteral("shape"));
    for (int nr = 1; nr <= model::function_count; ++nr)
        if (!model::catalogue_corner_points(nr).empty()) shapes_->addItem({}, nr);
    shapes_->setCurrentIndex(shapes_->findData(start_shape));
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
    changed();
}

QPushButton* OwnFunctionEditor::add_button(const char* name, const QString& text,
                                           void (OwnFunctionEditor::*click)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false); // Return presses the focused button, or else "Übernehmen"
    connect(b, &QPushButton::clicked, this, click);
    return b;
}

model::OwnFunction OwnFunctionEditor::function() const {
    return {utf8_of(name_->text()), editing_.points()};
}

int OwnFunctionEditor::selected_point() const {
    return canvas_->selected();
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

void OwnFunctionEditor::changed(bool reset_selection) {
    canvas_->fix_selection(reset_selection);
    // A message tells of the command that just ran; the next command clears it.
    if (!message_fresh_) status_->clear();
    message_fresh_ = false;
    copy_->setText(QStringLiteral("Von F%1 übernehmen").arg(shapes_->currentData().toInt()));
    findChild<QPushButton*>(QStringLiteral("undo"))->setEnabled(editing_.can_undo());
    findChild<QPushButton*>(QStringLiteral("redo"))->setEnabled(editing_.can_redo());
    const auto& points = editing_.points();
    const int i = canvas_->selected();
    readout_->setText(i < 0 ? QStringLiteral("Kein Punkt gewählt.")
                            : QStringLiteral("Punkt %1 von %2:   t = %3 T,   y = %4")
                                  .arg(i + 1)
                                  .arg(points.size())
                                  .arg(static_cast<double>(points[i].t), 0, 'f', 4)
                                  .arg(static_cast<double>(points[i].y), 0, 'f', 3));
    show_texts_in_language();
    canvas_->update();
}

QString OwnFunctionEditor::canvas_description() const {
    const auto& points = editing_.points();
    QString description = QStringLiteral("%1 Punkte").arg(points.size());
    if (const int i = canvas_->selected(); i >= 0 && i < static_cast<int>(points.size()))
        description += QStringLiteral(", Punkt %1: t = %2 T, Wert %3")
                           .arg(i + 1)
                           .arg(static_cast<double>(points[i].t), 0, 'f', 4)
                           .arg(static_cast<double>(points[i].y), 0, 'f', 2);
    return description;
}

void OwnFunctionEditor::edited(bool reset_selection) {
    changed(reset_selection);
    // The main window follows every edit.
    emit applied(function());
}

void OwnFunctionEditor::show_problem(const QString& text) {
    status_->setText(text);
    show_text_in(language_, *status_);
    message_fresh_ = true;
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
    canvas_->setAccessibleDescription(message_in(language_, canvas_description()));
    for (QLabel* label : findChildren<QLabel*>()) show_text_in(language_, *label);
    for (QPushButton* button : findChildren<QPushButton*>()) show_text_in(language_, *button);
}

void OwnFunctionEditor::name_edited(const QString& text) {
    const std::string typed = utf8_of(text);
    const std::string usable = model::usable_own_name(typed, name_max_chars_);
    if (usable != typed || text.size() != QString::fromStdString(typed).size()) {
        name_->setText(QString::fromStdString(usable));
        show_problem(QStringLiteral("Der Name hat höchstens %1 Zeichen, ohne Steuerzeichen, "
                                    "Richtungszeichen und Zeilenumbrüche.")
                         .arg(name_max_chars_));
    }
    edited();
}

void OwnFunctionEditor::shape_chosen() {
    changed();
}

void OwnFunctionEditor::apply_click() {
    emit applied(function());
}

void OwnFunctionEditor::copy_click() {
    editing_.replace(model::catalogue_corner_points(shapes_->currentData().toInt()));
    edited(true);
}

void OwnFunctionEditor::undo() {
    editing_.undo();
    edited();
}

void OwnFunctionEditor::redo() {
    editing_.redo();
    edited();
}

void OwnFunctionEditor::showEvent(QShowEvent* event) {
    // A message of an earlier visit no longer holds.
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
    show_problem(QStringLiteral("Gespeichert: %1").arg(shown));
    changed();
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
    editing_.replace(f.points);
    // A longer name from a file is kept whole, and may be edited within its length.
    name_max_chars_ = std::max(model::own_name_max_chars, model::own_name_length(f.name));
    name_->setText(QString::fromStdString(f.name));
    show_problem(
        model::own_function_file_version(bytes) == 1
            ? QStringLiteral("Geöffnet: %1 (Version 1: ob die Datei vollständig ist, lässt "
                             "sich nicht prüfen.)")
                  .arg(shown)
            : QStringLiteral("Geöffnet: %1").arg(shown));
    edited(true);
}

} // namespace app
