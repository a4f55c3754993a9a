// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts: German, as always, or English on request.
#pragma once

namespace model {

enum class Language { german, english };

} // namespace model
