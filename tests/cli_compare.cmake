# Runs numpl-cli rate on INPUT and compares its output with EXPECTED. With BAD_LINE, that
# line of INPUT is no puzzle and must be reported, with exit status 2.
execute_process(COMMAND ${CLI} rate ${INPUT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "numpl-cli output differs:\n${out}\nexpected:\n${expected}")
endif()
get_filename_component(name ${INPUT} NAME)
if(DEFINED BAD_LINE)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "${name}:${BAD_LINE}: not a puzzle")
        message(FATAL_ERROR "a bad line must be reported with its number and exit 2, got ${rc}: ${err}")
    endif()
elseif(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "numpl-cli failed with ${rc}: ${err}")
endif()
