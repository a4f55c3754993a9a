# SPDX-License-Identifier: GPL-3.0-or-later
# The page's own sources beside its entry points, named once for the browser build and for
# the native tests that hold the browser's surface against the painter.
set(welloskop_page_sources
  ${CMAKE_CURRENT_LIST_DIR}/raster_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_sizes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_tables.cpp
)
