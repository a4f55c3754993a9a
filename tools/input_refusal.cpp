// SPDX-License-Identifier: GPL-3.0-or-later
// One text per kind of file that is not read.
#include "tools/input_refusal.h"

#include <cerrno>
#include <cstring>

namespace tools {

// Chooses the text by refusal kind; only the unreadable kind reads failure.error, the system error
// number, and a timeout gets its own sentence instead of the system's text.
std::string input_refusal_text(const files::InputFailure& failure) {
    switch (failure.refusal) {
    case files::InputRefusal::unreadable:
        if (failure.error == ETIMEDOUT)
            return "gave nothing to read for " +
                   std::to_string(files::input_wait_limit.count() / 1000) +
                   " s; only a file that ends is read";
        return std::strerror(failure.error);
    case files::InputRefusal::directory:
        return "is a folder";
    case files::InputRefusal::fifo:
        return "is a FIFO; only a regular file is read";
    case files::InputRefusal::device:
        return "is a device; only a regular file is read";
    case files::InputRefusal::socket:
        return "is a socket; only a regular file is read";
    }
    // Reached only for a refusal value none of the cases names; it gives an empty text.
    return {};
}

} // namespace tools
