# Runs numpl-cli rate on INPUT and compares its output with EXPECTED.
execute_process(COMMAND ${CLI} rate ${INPUT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "numpl-cli output differs:\n${out}\nexpected:\n${expected}")
endif()
if(NOT rc EQUAL 2 OR NOT err MATCHES "cli_sample.txt:4: not a puzzle")
    message(FATAL_ERROR "a bad line must be reported with its number and exit 2, got ${rc}: ${err}")
endif()
