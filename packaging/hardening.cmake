# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening of every optimised build, as Debian builds its packages: C library calls
# checked where the compiler knows the buffer sizes, relocations read-only and bound at
# start-up. Not under the sanitizers, which bring checks of their own. -U first, because
# some compilers define another level themselves.
if(NOT WELLOSKOP_SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
