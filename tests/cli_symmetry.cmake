# numpl-cli generate --symmetry: the givens of every puzzle lie symmetrically in the layout
# asked for, each puzzle has exactly one solution (counted by brute-count, apart from the
# engine) and the Level asked for, a seeded run repeats, and --symmetry none prints what
# no --symmetry prints.

# True in `result` when the empty cells of the 81 characters lie as the layout wants.
function(is_symmetric puzzle layout result)
    set(${result} TRUE PARENT_SCOPE)
    foreach(r RANGE 8)
        foreach(c RANGE 8)
            if(layout STREQUAL "rotate180")
                math(EXPR r2 "8 - ${r}")
                math(EXPR c2 "8 - ${c}")
            elseif(layout STREQUAL "rotate90")
                set(r2 ${c})
                math(EXPR c2 "8 - ${r}")
            elseif(layout STREQUAL "mirror")
                set(r2 ${r})
                math(EXPR c2 "8 - ${c}")
            elseif(layout STREQUAL "flip")
                math(EXPR r2 "8 - ${r}")
                set(c2 ${c})
            else()
                set(r2 ${c})
                set(c2 ${r})
            endif()
            math(EXPR at "${r} * 9 + ${c}")
            math(EXPR at2 "${r2} * 9 + ${c2}")
            string(SUBSTRING "${puzzle}" ${at} 1 a)
            string(SUBSTRING "${puzzle}" ${at2} 1 b)
            if((a STREQUAL "0") AND NOT (b STREQUAL "0") OR (b STREQUAL "0") AND NOT (a STREQUAL "0"))
                set(${result} FALSE PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
endfunction()

function(generate out)
    execute_process(COMMAND ${CLI} generate ${ARGN} OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "generate ${ARGN} failed with ${rc}: ${e}")
    endif()
    set(${out} "${o}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(all "")
# layout, Level, seed, count: every Level in every layout; Levels 9 and 10 come from the
# search, with seeds that find them soon (a quarter turn keeps the most givens, and its
# Level 10 takes minutes).
set(cases
    rotate180 1 1 2  rotate180 3 1 1  rotate180 5 1 1  rotate180 7 1 1  rotate180 8 4 1
    rotate180 9 2 2  rotate180 10 2 1  rotate180 10 8 1
    rotate90 2 1 2   rotate90 4 1 1   rotate90 6 1 1   rotate90 7 1 1   rotate90 8 5 1  rotate90 9 1 1
    mirror 1 2 1     mirror 3 2 2     mirror 6 2 1     mirror 8 3 1     mirror 9 4 1    mirror 10 5 1
    flip 2 3 1       flip 4 3 2       flip 5 3 1       flip 8 4 1       flip 9 2 1      flip 10 2 1
    diagonal 1 4 1   diagonal 5 4 2   diagonal 7 4 1   diagonal 8 3 1   diagonal 9 1 1  diagonal 10 6 1)
list(LENGTH cases n)
math(EXPR last "${n} / 4 - 1")
foreach(k RANGE ${last})
    math(EXPR at "${k} * 4")
    list(SUBLIST cases ${at} 4 item)
    list(GET item 0 layout)
    list(GET item 1 level)
    list(GET item 2 seed)
    list(GET item 3 count)
    generate(out --symmetry ${layout} --level ${level} --seed ${seed} --count ${count})
    string(REGEX MATCHALL "[^\n]+" lines "${out}")
    list(LENGTH lines got)
    if(NOT got EQUAL count)
        message(FATAL_ERROR "${layout} Level ${level}: ${count} puzzles asked for, got ${out}")
    endif()
    foreach(line ${lines})
        if(NOT line MATCHES "^[0-9]+ ${level} 1$")
            message(FATAL_ERROR "${layout}: not a puzzle of Level ${level} with one solution: ${line}")
        endif()
        is_symmetric("${line}" ${layout} symmetric)
        if(NOT symmetric)
            message(FATAL_ERROR "${layout} Level ${level} seed ${seed}: the givens are not symmetric: ${line}")
        endif()
    endforeach()
    string(APPEND all "${out}")
endforeach()

# Every puzzle printed has exactly one solution by the plain count.
file(WRITE "${WORK}/puzzles.txt" "${all}")
execute_process(COMMAND ${BRUTE} INPUT_FILE "${WORK}/puzzles.txt" OUTPUT_VARIABLE counts RESULT_VARIABLE rc)
string(REGEX MATCHALL "[^\n]+" counts "${counts}")
string(REGEX MATCHALL "[^\n]+" lines "${all}")
foreach(line count IN ZIP_LISTS lines counts)
    if(NOT count STREQUAL "1")
        message(FATAL_ERROR "a puzzle with ${count} solutions by the plain count: ${line}")
    endif()
endforeach()

# A seeded run repeats, dug and searched.
foreach(args "--symmetry;mirror;--level;6;--seed;9;--count;2" "--symmetry;rotate180;--level;10;--seed;2")
    generate(first ${args})
    generate(again ${args})
    if(NOT first STREQUAL again)
        message(FATAL_ERROR "generate ${args} does not repeat:\n${first}then:\n${again}")
    endif()
endforeach()

# --symmetry none is no symmetry: the same bytes, dug, dug deeper and searched.
foreach(args "--count;5;--seed;4" "--level;5;--count;2;--seed;7" "--level;9;--seed;3")
    execute_process(COMMAND ${CLI} generate ${args} OUTPUT_VARIABLE plain ERROR_VARIABLE plainErr)
    execute_process(COMMAND ${CLI} generate ${args} --symmetry none OUTPUT_VARIABLE none ERROR_VARIABLE noneErr)
    if(NOT plain STREQUAL none OR NOT plainErr STREQUAL noneErr)
        message(FATAL_ERROR "--symmetry none differs from no --symmetry for ${args}:\n${plain}${plainErr}then:\n${none}${noneErr}")
    endif()
endforeach()

# A layout that is none of them is refused with the ones allowed.
execute_process(COMMAND ${CLI} generate --symmetry rotate45 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR
   NOT err STREQUAL "numpl-cli: --symmetry: bad value 'rotate45' (allowed none, rotate180, rotate90, mirror, flip, diagonal)\n")
    message(FATAL_ERROR "a bad layout must be refused with status 2, got ${rc}: ${out}${err}")
endif()
