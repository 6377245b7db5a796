# numpl-cli canon: the forms of a sample of puzzles and rearrangements of them, --unique and
# its count of duplicates, several inputs and standard input, a bad line, and puzzle files.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(canon)
    execute_process(COMMAND ${CLI} canon ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(rc "${rc}" PARENT_SCOPE)
endfunction()

function(expect what rc_wanted out_wanted err_wanted)
    if(NOT rc EQUAL rc_wanted OR NOT out STREQUAL out_wanted OR NOT err STREQUAL err_wanted)
        message(FATAL_ERROR "${what}: got ${rc}\n'${out}'\n'${err}'\nexpected ${rc_wanted}\n'${out_wanted}'\n'${err_wanted}'")
    endif()
endfunction()

file(READ ${SAMPLE} sample_text)
file(READ ${EXPECTED} forms)
file(STRINGS ${SAMPLE} sample_lines)
# The lines whose puzzle comes first of its kind: lines 2, 3, 6, 7 and 11 of the sample
# (file(STRINGS) drops the empty line 5).
set(unique "")
foreach(k 1 2 4 5 9)
    list(GET sample_lines ${k} line)
    string(APPEND unique "${line}\n")
endforeach()

canon(${SAMPLE})
expect("canon" 0 "${forms}" "")
execute_process(COMMAND ${CLI} canon INPUT_FILE ${SAMPLE} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
expect("canon on standard input" 0 "${forms}" "")
canon(--unique ${SAMPLE})
expect("canon --unique" 0 "${unique}" "numpl-cli: canon --unique: 5 of 10 puzzles were duplicates\n")
# A second input: its puzzles have all come before.
canon(${SAMPLE} - INPUT_FILE ${SAMPLE})
expect("canon FILE -" 0 "${forms}${forms}" "")
canon(--unique ${SAMPLE} ${SAMPLE})
expect("canon --unique FILE FILE" 0 "${unique}" "numpl-cli: canon --unique: 15 of 20 puzzles were duplicates\n")

list(GET sample_lines 1 first)
list(GET sample_lines 2 second)

# Lines ended by CR LF come out with this system's line end.
string(REPLACE "\n" "\r\n" crlf "${first}\n${first}\n")
file(WRITE ${WORK}/crlf.txt "${crlf}")
# Into a file, in hex: the output of a process is read with CR LF made LF.
execute_process(COMMAND ${CLI} canon --unique ${WORK}/crlf.txt OUTPUT_FILE ${WORK}/crlf.out ERROR_QUIET RESULT_VARIABLE rc)
file(READ ${WORK}/crlf.out out HEX)
string(HEX "${first}\n" wanted)
if(NOT rc EQUAL 0 OR NOT out STREQUAL wanted)
    message(FATAL_ERROR "canon --unique on CR LF lines: got ${rc}, ${out}")
endif()

# A bad line and a missing file are told; the other puzzles still come, and the status is 2.
file(WRITE ${WORK}/bad.txt "${first}\n0123\n${second}\n")
canon(${WORK}/bad.txt ${WORK}/missing.txt)
string(REGEX MATCHALL "[0-9]+\n" first_forms "${forms}")
list(GET first_forms 0 form1)
list(GET first_forms 1 form2)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "${form1}${form2}"
   OR NOT err MATCHES "bad.txt:2: not a puzzle: line has 4 characters"
   OR NOT err MATCHES "cannot open ${WORK}/missing.txt")
    message(FATAL_ERROR "a bad line: got ${rc}, '${out}' '${err}'")
endif()
canon(--unknown)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unknown option --unknown")
    message(FATAL_ERROR "canon --unknown: got ${rc}, '${out}' '${err}'")
endif()

# A puzzle file of the game gives the form of its digits, a game in progress that of its
# givens; with --unique its line is its digits.
file(READ ${BOOK}/L10-01.csv book)
string(REGEX MATCHALL "[0-9]," fields "${book}")
string(REPLACE "," "" digits "${fields}")
string(REPLACE ";" "" digits "${digits}")
file(WRITE ${WORK}/line.txt "${digits}\n")
canon(${WORK}/line.txt)
set(book_form "${out}")
canon(${BOOK}/L10-01.csv)
expect("canon on a puzzle file" 0 "${book_form}" "")
string(REGEX REPLACE "^5,0," "5,+7," played "${book}")
if(played STREQUAL book)
    message(FATAL_ERROR "L10-01.csv no longer begins with 5,0,")
endif()
file(WRITE ${WORK}/played.csv "${played}")
canon(${WORK}/played.csv)
expect("canon on a game in progress" 0 "${book_form}" "")
canon(--unique ${BOOK}/L10-01.csv ${WORK}/line.txt)
expect("canon --unique on a puzzle file" 0 "${digits}\n" "numpl-cli: canon --unique: 1 of 2 puzzles were duplicates\n")

# Forms that differ in one digit alone are two: in cell 78 (the top half of a word of the
# packed form, 2 against 0), in cell 67 (8 against 0, a digit's top bit) and in cell 74
# (4 against 0 in the top half, the bottom half's digit 8 places before holding that 4
# too). Each line is its own form, so --unique must keep all five.
set(near_forms
    000001002000340560037020048020500070706000301800030056060100700079805010100402003
    000001002000340560037020048020500070706000301800030056060100700079805010100400003
    000001002000340560037020048020500070706000301800030056060100700079005010100402003
    000001002003040050067302840004060010590124708700005004080000590605203001941580200
    000001002003040050067302840004060010590124708700005004080000590605203001901580200)
string(REPLACE ";" "\n" near_text "${near_forms}\n")
file(WRITE ${WORK}/near.txt "${near_text}")
canon(${WORK}/near.txt)
expect("canon on forms one digit apart" 0 "${near_text}" "")
canon(--unique ${WORK}/near.txt)
expect("canon --unique on forms one digit apart" 0 "${near_text}"
       "numpl-cli: canon --unique: 0 of 5 puzzles were duplicates\n")
