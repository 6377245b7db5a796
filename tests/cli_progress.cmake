# generate's progress line: on a terminal (a pseudo-terminal that script(1) opens) standard
# error shows it and takes it away again, and the puzzle lines stay whole between its
# redraws; into a pipe nothing of it is written and the output is the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(run "${CLI} generate --count 3 --seed 1")

execute_process(COMMAND ${CLI} generate --count 3 --seed 1
    OUTPUT_VARIABLE piped ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT piped MATCHES "^([0-9]+ [0-9]+ 1\n)+$")
    message(FATAL_ERROR "generate into a pipe: got ${rc}, '${piped}' '${err}'")
endif()

# Standard error alone on the terminal.
execute_process(COMMAND script -qec "${run} >${WORK}/out.txt" /dev/null
    OUTPUT_VARIABLE typescript RESULT_VARIABLE rc)
file(READ ${WORK}/out.txt out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL piped)
    message(FATAL_ERROR "generate with standard error on a terminal: got ${rc}, '${out}'")
endif()
if(NOT typescript MATCHES "^\rnumpl-cli: 0 of 3 puzzles, [0-9]+\\.[0-9] s"
   OR NOT typescript MATCHES "\r +\r$")
    message(FATAL_ERROR "no progress line on the terminal, or it stays: '${typescript}'")
endif()

# Both on the terminal: each puzzle line comes whole, after the progress line is taken away.
execute_process(COMMAND script -qec "${run}" /dev/null OUTPUT_VARIABLE typescript RESULT_VARIABLE rc)
string(REGEX MATCHALL "[^\n]+" lines "${piped}")
foreach(line ${lines})
    if(NOT typescript MATCHES " \r${line}\r?\n")
        message(FATAL_ERROR "the line '${line}' is not whole on the terminal: '${typescript}'")
    endif()
endforeach()
