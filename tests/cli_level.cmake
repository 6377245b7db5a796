# numpl-cli generate --level: every puzzle printed has the Level asked for and one solution,
# a seeded run repeats, digging deeper is told, and --max-tries ends the run with status 2
# after printing what was found.
function(check_lines out level)
    string(REGEX MATCHALL "[^\n]+" lines "${out}")
    if(NOT lines)
        message(FATAL_ERROR "no puzzle printed")
    endif()
    foreach(line ${lines})
        if(NOT line MATCHES "^[0-9]+ ${level} 1$")
            message(FATAL_ERROR "not a puzzle of Level ${level} with one solution: ${line}")
        endif()
    endforeach()
endfunction()

# Level 5 is rare at the default ReduceNumber: the run must dig deeper and say so.
foreach(run 1 2)
    execute_process(COMMAND ${CLI} generate --level 5 --count 2 --seed 7
        OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "generate --level 5 failed with ${rc}: ${err${run}}")
    endif()
endforeach()
check_lines("${out1}" 5)
if(NOT out1 STREQUAL out2 OR NOT err1 STREQUAL err2)
    message(FATAL_ERROR "a seeded run does not repeat:\n${out1}${err1}\nthen:\n${out2}${err2}")
endif()
if(NOT err1 MATCHES "^(numpl-cli: digging deeper for Level 5: ReduceNumber (4[6-9]|5[0-9]|6[0-6])\n)+$")
    message(FATAL_ERROR "digging deeper must be told with the ReduceNumber used: ${err1}")
endif()

# More Level 3 puzzles asked for than 60 tries can make.
execute_process(COMMAND ${CLI} generate --level 3 --count 100 --max-tries 60 --seed 2
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
check_lines("${out}" 3)
string(REGEX MATCHALL "[^\n]+" lines "${out}")
list(LENGTH lines found)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--max-tries 60 ran out: ${found} of 100 puzzles of Level 3 found")
    message(FATAL_ERROR "--max-tries must end the run with status 2 and say so, got ${rc}: ${err}")
endif()

# Levels 9 and 10 come from the search: a seeded run repeats, tells nothing on standard
# error, and --max-tries counts the puzzles it rated.
foreach(level 9 10)
    foreach(run 1 2)
        execute_process(COMMAND ${CLI} generate --level ${level} --count 2 --seed 3
            OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run} RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0 OR NOT err${run} STREQUAL "")
            message(FATAL_ERROR "generate --level ${level} failed with ${rc}: ${err${run}}")
        endif()
    endforeach()
    check_lines("${out1}" ${level})
    string(REGEX MATCHALL "[^\n]+" lines "${out1}")
    list(REMOVE_DUPLICATES lines)
    list(LENGTH lines distinct)
    if(NOT distinct EQUAL 2)
        message(FATAL_ERROR "two puzzles of Level ${level} asked for, got ${out1}")
    endif()
    if(NOT out1 STREQUAL out2)
        message(FATAL_ERROR "a seeded run of Level ${level} does not repeat:\n${out1}then:\n${out2}")
    endif()
endforeach()
execute_process(COMMAND ${CLI} generate --level 10 --count 5 --max-tries 3 --seed 2
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "numpl-cli: --max-tries 3 ran out: 0 of 5 puzzles of Level 10 found\n")
    message(FATAL_ERROR "--max-tries must end the search with status 2 and say so, got ${rc}: ${out}${err}")
endif()
