// WELLOSKOP: the Fourier series of 22 periodic functions, for teaching.
#include "app/app_icon.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/qt_audio_output.h"
#include "app/zoom_memory.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Without a desktop Qt would stop with a message about plugins; say what is missing.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs("welloskop: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "for pictures without one use welloskop-export --png\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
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
    return QApplication::exec();
}
