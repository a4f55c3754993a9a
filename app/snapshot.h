// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot command: the whole screen saved as the first free WELLOSKOP01.BMP …
// WELLOSKOP99.BMP in a directory, after asking.
#pragma once

#include <QImage>
#include <QString>

namespace app {

class Dialogs;

// Takes a picture of the whole screen at this moment.
class ScreenGrab {
  public:
    virtual ~ScreenGrab() = default;
    virtual QImage grab() = 0;
};

// The program's mouse cursor: the hourglass while the snapshot is made, then the default.
class Cursor {
  public:
    virtual ~Cursor() = default;
    virtual void hourglass() = 0;
    virtual void restore() = 0;
};

// "WELLOSKOP07.BMP" for 7.
QString snapshot_file_name(int number);

// The work of the button `Bhardcopy` (MainWindow::BhardcopyClick). A number counts as taken when
// any directory entry of its name exists; the file is created anew, never written over, and removed
// again when writing it fails.
void save_snapshot(Dialogs& dialogs, ScreenGrab& screen, Cursor& cursor,
                   const QString& directory = QStringLiteral("."));

} // namespace app
