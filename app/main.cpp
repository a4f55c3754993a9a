// SPDX-License-Identifier: GPL-3.0-or-later
// WELLOSKOP: the Fourier series of 22 periodic functions, for teaching.
#include "app/app_icon.h"
#include "app/dialogs.h"
#include "app/display_choice.h"
#include "app/main_window.h"
#include "app/qt_audio_output.h"
#include "app/qt_german.h"
#include "app/zoom_memory.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <cstdio>
#include <malloc.h>

int main(int argc, char** argv) {
    // Without a reachable display Qt would stop with a message about plugins; say what is
    // missing instead.
    if (const std::optional<std::string> missing = app::choose_display()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    // A snapshot takes two buffers of the size of the screen (the picture and its BMP bytes).
    // After the first one is freed, glibc would raise its threshold for mapping big blocks
    // and keep such buffers in the heap from then on, some 10 MB for good; a fixed
    // threshold gives every big block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication application(argc, argv);
    QTranslator qt_german;
    app::use_qt_german(qt_german);
    // The name of the installed menu entry and icon, so that desktops match the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.welloskop.Welloskop"));
    QApplication::setWindowIcon(app::app_icon());
    app::MessageBoxDialogs dialogs;
    app::QtAudioOutput audio;
    app::MainWindow window(dialogs, audio);
    dialogs.set_parent(&window);
    window.use_zoom(app::remembered_zoom());
    QObject::connect(&window, &app::MainWindow::zoom_chosen, &app::remember_zoom);
    window.show();
    return audio.end_program(QApplication::exec());
}
