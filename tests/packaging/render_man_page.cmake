# cmake -DGROFF=... -DPAGE=... -P render_man_page.cmake: renders the manual page PAGE as man
# does and fails on any warning groff gives.
if(NOT GROFF)
  message(FATAL_ERROR "groff is missing: install the Debian package groff-base")
endif()
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PAGE}
                RESULT_VARIABLE result ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not render cleanly (status ${result}):\n${warnings}")
endif()
