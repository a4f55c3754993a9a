# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging tree before it packs: strips the programs as Debian's
# dh_strip does, without the .comment and .note sections that only name the tool chain.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programs)
  message(FATAL_ERROR "strip-programs: no programs in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND "${CPACK_WELLOSKOP_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
