# Fails when the program needs Qt Widgets at run time: run with
# -DPROGRAM=<file>. The dynamic section's NEEDED entries list every shared
# library the loader must find.
execute_process(COMMAND readelf -d ${PROGRAM}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed OR NOT dynamic MATCHES "NEEDED")
    message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAM}")
endif()
if(NOT dynamic MATCHES "libQt6Gui")
    message(FATAL_ERROR "${PROGRAM} does not name Qt GUI: the check reads the wrong file")
endif()
if(dynamic MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${PROGRAM} needs Qt Widgets:\n${dynamic}")
endif()
