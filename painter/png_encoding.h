// SPDX-License-Identifier: GPL-3.0-or-later
// PNG bytes of a picture: a palette image when it has at most 256 colours (the views draw
// with a handful), the same pixels as the full-colour picture, smaller and quicker to write.
#pragma once

#include <QImage>
#include <string>

namespace painter {

// Deterministic: the same picture gives the same bytes. Throws std::bad_alloc when the
// memory for the palette image cannot be had.
std::string png_bytes(const QImage& image);

} // namespace painter
