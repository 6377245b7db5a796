# The README's recipe for a large job, on this machine: GNU parallel runs generate with a
# seed of its own per job through --sshlogin (":" is this machine), keeps the jobs' order
# in the merged output, and canon --unique drops what came twice (here a job run twice).
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(NOT PARALLEL)
    message(FATAL_ERROR "GNU parallel is missing: scripts/install-deps.sh installs it")
endif()
set(seeds 1 2 3 4 2)
string(REPLACE ";" "\n" seed_lines "${seeds}")
file(WRITE ${WORK}/seeds.txt "${seed_lines}\n")

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}
            ${PARALLEL} --will-cite --keep-order --sshlogin 3/: ${CLI} generate --level 3 --count 5 --seed {}
    INPUT_FILE ${WORK}/seeds.txt OUTPUT_FILE ${WORK}/merged.txt ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "parallel failed with ${rc}: ${err}")
endif()

# Job by job, as one process each.
set(expected "")
set(expected_unique "")
set(done "")
foreach(seed ${seeds})
    execute_process(COMMAND ${CLI} generate --level 3 --count 5 --seed ${seed} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "^([0-9]+ 3 1\n)+$")
        message(FATAL_ERROR "generate --seed ${seed} failed with ${rc}: ${out}")
    endif()
    string(APPEND expected "${out}")
    if(NOT seed IN_LIST done)
        string(APPEND expected_unique "${out}")
        list(APPEND done ${seed})
    endif()
endforeach()
file(READ ${WORK}/merged.txt merged)
if(NOT merged STREQUAL expected)
    message(FATAL_ERROR "the merged output is not that of the jobs in order:\n${merged}\nexpected:\n${expected}")
endif()

execute_process(COMMAND ${CLI} canon --unique ${WORK}/merged.txt
    OUTPUT_VARIABLE unique ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT unique STREQUAL expected_unique
   OR NOT err STREQUAL "numpl-cli: canon --unique: 5 of 25 puzzles were duplicates\n")
    message(FATAL_ERROR "canon --unique of the merged output: got ${rc}, '${unique}' '${err}'")
endif()
