// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two run-time errors: a value outside its range (an index, a pixel
// coordinate) and an integer overflow. A command that hits one ends; the window shows
// the text and goes on.
#pragma once

#include <stdexcept>

namespace model {

class RangeError : public std::runtime_error {
  public:
    RangeError() : std::runtime_error("Fehler bei Bereichsprüfung") {}
};

class IntegerOverflow : public std::runtime_error {
  public:
    IntegerOverflow() : std::runtime_error("Integerüberlauf") {}
};

} // namespace model
