# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program with one command line and checks that it answers at once on standard output,
# with status 0 and no window: the caller unsets the display, so making a QApplication would fail.
# -D PHASOMAT=<program> -D ARGUMENTS=<;-list> -D EXPECTED=<regular expression>
execute_process(COMMAND ${PHASOMAT} ${ARGUMENTS}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 10)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "status ${status}; standard error:\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "unexpected standard error:\n${errors}")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "output does not match ${EXPECTED}:\n${output}")
endif()
