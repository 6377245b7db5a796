# numpl-cli rate on puzzle files of the game, named and on standard input: read as Load
# reads them, rated as the 81-character line of their digits is; a file that ends before
# its ninth digit row is refused with its name and last line; input with a puzzle line
# stays puzzle lines.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(rate input)
    cmake_parse_arguments(RATE "STDIN" "" "" ${ARGN})
    if(RATE_STDIN)
        execute_process(COMMAND ${CLI} rate INPUT_FILE ${input}
            OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    else()
        execute_process(COMMAND ${CLI} rate ${input}
            OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(rc "${rc}" PARENT_SCOPE)
endfunction()

# The rating of the digits as one puzzle line.
function(line_rating digits var)
    file(WRITE ${WORK}/line.txt "${digits}\n")
    rate(${WORK}/line.txt)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "rating the line ${digits} failed with ${rc}: ${err}")
    endif()
    set(${var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_rating input digits)
    line_rating(${digits} expected)
    foreach(mode NAMED STDIN)
        if(mode STREQUAL "STDIN")
            rate(${input} STDIN)
        else()
            rate(${input})
        endif()
        if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
            message(FATAL_ERROR "${input} (${mode}): got ${rc}, '${out}' '${err}', expected '${expected}'")
        endif()
    endforeach()
endfunction()

# A file of the book, as the writer made it.
file(READ ${BOOK}/L08-01.csv book)
string(REGEX MATCHALL "[0-9]," fields "${book}")
string(REPLACE "," "" book_digits "${fields}")
string(REPLACE ";" "" book_digits "${book_digits}")
expect_rating(${BOOK}/L08-01.csv ${book_digits})
line_rating(${book_digits} book_line)
if(NOT book_line MATCHES "^8 [0-9]+ [0-9]+ 1 [1-9]+\n$")
    message(FATAL_ERROR "L08-01.csv must rate Level 8 with one solution: ${book_line}")
endif()

# The reader's tolerance: a title, rows without commas or with blanks, a comment, the
# player's digit, a memo row, a tenth value that makes a line no digit row, and a line
# longer than the reader's 1023 characters whose rest is a digit row of its own.
string(REPEAT "x" 1023 long)
file(WRITE ${WORK}/odd.csv
    "My puzzle\r\n"
    "5,3,+4,0,7,0,0,0,0,\r\n"
    "6 0 0 1 9 5 0 0 0\r\n"
    "0,0,0,0,0,0,0,0,0,0,\r\n"
    "098000060\r\n"
    "8,0,0,0,6,0,0,0,3, / 9,9,9\r\n"
    "4,0,0,8,0,3,0,0,1,\r\n"
    "${long}7,0,0,0,2,0,0,0,6,\r\n"
    "_,6,-,0,0,0,2,8,0,\r\n"
    "0,0,0,4,1,9,0,0,5,\r\n"
    "0,0,0,0,8,0,0,7,9,\r\n"
    "#,,,12,,,,,,\r\n")
expect_rating(${WORK}/odd.csv
    534070000600195000098000060800060003400803001700020006060000280000419005000080079)

# Five digit rows and the end of the file on its seventh line.
file(WRITE ${WORK}/short.csv "title\n1,2,3,4,5,6,7,8,9,\n0,0,0,0,0,0,0,0,0,\n0,0,0,0,0,0,0,0,0,\n"
                             "0,0,0,0,0,0,0,0,0,\n0,0,0,0,0,0,0,0,0,\n#,,,,,,,,,\n")
foreach(mode NAMED STDIN)
    if(mode STREQUAL "STDIN")
        rate(${WORK}/short.csv STDIN)
        set(name "<stdin>")
    else()
        rate(${WORK}/short.csv)
        set(name "${WORK}/short.csv")
    endif()
    if(NOT rc EQUAL 2 OR NOT out STREQUAL ""
       OR NOT err STREQUAL "numpl-cli: ${name}:7: not a puzzle: the file ends after 5 digit rows, a puzzle file needs 9\n")
        message(FATAL_ERROR "short.csv (${mode}): got ${rc}, '${out}' '${err}'")
    endif()
endforeach()

# One puzzle line among the digit rows: puzzle lines, each digit row a line that is none.
file(WRITE ${WORK}/mixed.txt "${book}${book_digits}\n")
rate(${WORK}/mixed.txt)
string(REGEX MATCHALL "not a puzzle: line has 1[89] characters" messages "${err}")
list(LENGTH messages bad)
if(NOT rc EQUAL 2 OR NOT out STREQUAL book_line OR NOT bad EQUAL 9)
    message(FATAL_ERROR "mixed.txt: got ${rc}, '${out}' '${err}'")
endif()
