# rate on several inputs, each line ending with its input's path; --csv on rate and on
# generate: the header, the fields of the plain output, the path quoted when it must be.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(rc "${rc}" PARENT_SCOPE)
endfunction()

function(expect what rc_wanted out_wanted)
    if(NOT rc EQUAL rc_wanted OR NOT out STREQUAL out_wanted)
        message(FATAL_ERROR "${what}: got ${rc}\n'${out}' '${err}'\nexpected ${rc_wanted}\n'${out_wanted}'")
    endif()
endfunction()

# Each line of the plain output with `tail` at its end.
function(with_tail text tail var)
    string(REGEX REPLACE "\n" "${tail}\n" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The CSV of rate's plain output for the puzzles `digits`: their digits, then the fields.
function(rate_csv plain digits tail var)
    string(REGEX MATCHALL "[^\n]+" lines "${plain}")
    set(csv "")
    foreach(line ${lines})
        list(POP_FRONT digits puzzle)
        string(REPLACE " " "," fields "${line}")
        string(APPEND csv "${puzzle},${fields}${tail}\n")
    endforeach()
    set(${var} "${csv}" PARENT_SCOPE)
endfunction()

set(lines_file ${WORK}/lines.txt)
set(p1 003020600900305001001806400008102900700000008006708200002609500800203009005010300)
set(p2 080000000016800049402019800857004926000028003201500780000400061020060598100005402)
file(WRITE ${lines_file} "${p1}\n.8........168...494.2.198..857..4926....28..32.15..78....4...61.2..6.5981....54.2\n")
set(book_file ${BOOK}/L08-01.csv)
file(READ ${book_file} book)
string(REGEX MATCHALL "[0-9]," fields "${book}")
string(REPLACE "," "" p3 "${fields}")
string(REPLACE ";" "" p3 "${p3}")

run(rate ${lines_file})
set(plain_lines "${out}")
run(rate ${book_file})
set(plain_book "${out}")
if(NOT plain_lines MATCHES "^([^\n]+\n)([^\n]+\n)$" OR NOT plain_book MATCHES "^[^\n]+\n$")
    message(FATAL_ERROR "rate on one file: '${plain_lines}' '${plain_book}'")
endif()

with_tail("${plain_lines}" " ${lines_file}" a)
with_tail("${plain_book}" " ${book_file}" b)
run(rate ${lines_file} ${book_file})
expect("rate FILE FILE" 0 "${a}${b}")

rate_csv("${plain_lines}" "${p1};${p2}" "" a)
run(rate --csv ${lines_file})
expect("rate --csv FILE" 0 "puzzle,level,sweep,givens,solutions,solution\n${a}")
execute_process(COMMAND ${CLI} rate --csv INPUT_FILE ${lines_file} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
expect("rate --csv on standard input" 0 "puzzle,level,sweep,givens,solutions,solution\n${a}")

# A path with a comma and quotes is quoted, its quotes doubled.
set(odd_file "${WORK}/a,\"b\".txt")
file(COPY_FILE ${lines_file} ${odd_file})
rate_csv("${plain_lines}" "${p1};${p2}" ",\"${WORK}/a,\"\"b\"\".txt\"" a)
rate_csv("${plain_book}" "${p3}" ",${book_file}" b)
run(rate ${odd_file} --csv ${book_file})
expect("rate --csv FILE FILE" 0 "puzzle,level,sweep,givens,solutions,solution,file\n${a}${b}")

# So is a path with a line feed or a carriage return, lest its record end early.
foreach(end "\n" "\r")
    set(odd_file "${WORK}/a${end}b.txt")
    file(COPY_FILE ${lines_file} ${odd_file})
    rate_csv("${plain_lines}" "${p1};${p2}" ",\"${odd_file}\"" a)
    run(rate --csv ${odd_file} ${book_file})
    expect("rate --csv on a path with a line end" 0 "puzzle,level,sweep,givens,solutions,solution,file\n${a}${b}")
endforeach()

# A missing input among others is told; the others are still rated.
with_tail("${plain_lines}" " ${lines_file}" a)
with_tail("${plain_book}" " ${book_file}" b)
run(rate ${lines_file} ${WORK}/missing.txt ${book_file})
expect("rate with a missing file" 2 "${a}${b}")
if(NOT err MATCHES "^numpl-cli: cannot open ${WORK}/missing.txt: ")
    message(FATAL_ERROR "rate with a missing file: '${err}'")
endif()

# generate --csv: the fields of what it prints, with the file's path under --files.
run(generate --count 2 --seed 1)
string(REPLACE " " "," a "${out}")
run(generate --count 2 --seed 1 --csv)
expect("generate --csv" 0 "puzzle,level,solutions\n${a}")
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/second)
run(generate --level 1 --count 2 --seed 1 --files ${WORK}/first)
string(REPLACE " " "," a "${out}")
string(REPLACE "/first/" "/second/" a "${a}")
run(generate --level 1 --count 2 --seed 1 --files ${WORK}/second --csv)
expect("generate --csv --files" 0 "puzzle,level,solutions,file\n${a}")
