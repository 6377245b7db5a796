# numpl-cli book without a browser: what the page holds and refers to, the puzzles of every
# kind of input in order, the refusals (naming the file and line, exit 2, nothing written,
# a file there left as it was), and the shipped book being what the tool writes now.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(book)
    execute_process(COMMAND ${CLI} book ${ARGN} WORKING_DIRECTORY ${WORK}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(rc "${rc}" PARENT_SCOPE)
endfunction()

function(expect_ok what)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
        message(FATAL_ERROR "${what}: book failed with ${rc}: ${err}")
    endif()
endfunction()

# A refusal: exit 2, the message, nothing on standard output.
function(expect_refused what pattern)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "${pattern}" OR NOT out STREQUAL "")
        message(FATAL_ERROR "${what}: expected exit 2 and '${pattern}', got ${rc}: ${err}")
    endif()
endfunction()

set(easy "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..")
set(level5 "500090000008000005490658070004862500285300060060400000809004050740500030000930402")
set(easy_solution "483921657967345821251876493548132976729564138136798245372689514814253769695417382")
# The player's digit 4 in the first empty cell: the book shows the givens only.
set(progress "0,0,3,0,2,0,6,0,0,\r\n9,0,0,3,0,5,0,0,1,\r\n0,0,1,8,0,6,4,0,0,\r\n0,0,8,1,0,2,9,0,0,\r\n7,0,0,0,0,0,0,0,8,\r\n0,0,6,7,0,8,2,0,0,\r\n0,0,2,6,0,9,5,0,0,\r\n8,0,0,2,0,3,0,0,9,\r\n0,0,5,0,1,0,3,0,0,\r\n")
string(REPLACE "0,0,3,0,2" "+4,0,3,0,2" progress "${progress}")
file(WRITE ${WORK}/lines.txt "# two puzzles\n${easy}\n\n${level5}\n")
file(WRITE ${WORK}/progress.csv "${progress}")
file(WRITE ${WORK}/empty.txt "# nothing\n")

book(lines.txt progress.csv --title "A&B <book>")
expect_ok("lines and a puzzle file")
# The title escaped in each place, the page the paper's size, no margin for a browser's
# header and footer.
foreach(needle "<meta charset=\"utf-8\">" "<title>A&amp;B &lt;book&gt;</title>" "@page{size:A4;margin:0}"
        ".page{box-sizing:border-box;width:210.0mm;height:296.0mm;" "<h1>A&amp;B &lt;book&gt;</h1>"
        "No.1 レベル" "No.2 レベル" "No.3 レベル" "<h1>A&amp;B &lt;book&gt; 解答</h1>")
    string(FIND "${out}" "${needle}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the book lacks ${needle}")
    endif()
endforeach()
foreach(outside "<script" "src=" "href=" "url(" "@import" "<img" "<book>")
    string(FIND "${out}" "${outside}" at)
    if(NOT at LESS 0)
        message(FATAL_ERROR "the book must refer to nothing outside itself, but holds ${outside}")
    endif()
endforeach()
# The puzzles in order, each first as givens (empty cells empty), later as its solution.
string(REGEX MATCHALL "<div class=\"grid\">[^\n]*</div></div>" grids "${out}")
list(LENGTH grids count)
if(NOT count EQUAL 6)
    message(FATAL_ERROR "three puzzles and three solutions expected, found ${count} grids")
endif()
list(GET grids 0 first)
list(GET grids 1 second)
list(GET grids 2 third)
list(GET grids 3 first_solution)
# In a solution the givens and the found digits are told apart.
string(REGEX MATCHALL "class=\"g\"" solution_givens "${first_solution}")
list(LENGTH solution_givens solution_givens)
if(NOT solution_givens EQUAL 32)
    message(FATAL_ERROR "the 32 givens of the first solution must be marked, found ${solution_givens}")
endif()
foreach(grid first second third first_solution)
    string(REGEX REPLACE "<span></span>" "0" ${grid} "${${grid}}")
    string(REGEX REPLACE "<[^>]*>" "" ${grid} "${${grid}}")
endforeach()
string(REPLACE "." "0" easy_digits "${easy}")
if(NOT first STREQUAL easy_digits OR NOT second STREQUAL level5 OR NOT third STREQUAL easy_digits OR NOT first_solution STREQUAL easy_solution)
    message(FATAL_ERROR "the puzzles or the solution are not those given:\n${first}\n${second}\n${third}\n${first_solution}")
endif()

book(--per-page 6 --paper letter --no-solutions lines.txt)
expect_ok("letter, 6 a page, no solutions")
string(FIND "${out}" "解答" at)
string(FIND "${out}" ".page{box-sizing:border-box;width:215.9mm;height:278.4mm;" letter_page)
if(NOT out MATCHES "@page{size:letter;" OR NOT at LESS 0 OR letter_page LESS 0)
    message(FATAL_ERROR "a letter book (215.9 mm wide, 279.4 mm high) without solutions expected")
endif()
# The puzzles of a page: one or two down a single column, four and six in two.
foreach(case "1|1" "2|1" "4|2" "6|2")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 per_page)
    list(GET case 1 columns)
    book(--per-page ${per_page} lines.txt)
    if(NOT out MATCHES "\\.puzzles \\.grids{grid-template-columns:repeat\\(${columns},")
        message(FATAL_ERROR "--per-page ${per_page} must lay its puzzles out ${columns} across")
    endif()
endforeach()

# --level, --count and --seed: exactly the puzzles generate prints.
execute_process(COMMAND ${CLI} generate --level 4 --count 3 --seed 11 OUTPUT_VARIABLE generated ERROR_QUIET)
string(REGEX REPLACE " [0-9]+ [0-9]+\n" "\n" generated "${generated}")
file(WRITE ${WORK}/generated.txt "${generated}")
book(generated.txt)
set(from_lines "${out}")
book(--level 4 --count 3 --seed 11)
if(NOT rc EQUAL 0 OR NOT out STREQUAL from_lines)
    message(FATAL_ERROR "book --level 4 --count 3 --seed 11 is not the book of what generate prints (${rc}): ${err}")
endif()

# --seed alone asks for made puzzles too, as many as --count's default: one.
execute_process(COMMAND ${CLI} generate --seed 7 OUTPUT_VARIABLE generated ERROR_QUIET)
string(SUBSTRING "${generated}" 0 81 generated)
file(WRITE ${WORK}/seed7.txt "${generated}\n")
book(seed7.txt)
set(from_lines "${out}")
execute_process(COMMAND ${CLI} book --seed 7 INPUT_FILE ${WORK}/empty.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL from_lines)
    message(FATAL_ERROR "book --seed 7 is not the book of generate --seed 7 (${rc}): ${err}")
endif()

# Refusals. A file there stays as it was, and no file is left beside it.
file(WRITE ${WORK}/old.html "old")
file(WRITE ${WORK}/bad.txt "${easy}\n${easy}x\n12345\n")
file(WRITE ${WORK}/short.csv "1,2,3,4,5,6,7,8,9,\r\n")
file(WRITE ${WORK}/several.txt "${easy}\n.................................................................................\n")
file(WRITE ${WORK}/none.txt "11...............................................................................\n")
set(cases
    "bad.txt|bad.txt:3: not a puzzle: line has 5 characters"
    "short.csv|short.csv:1: not a puzzle: the file ends after 1 digit rows"
    "several.txt|several.txt:2: puzzle No.2 has several solutions"
    "none.txt|none.txt:1: puzzle No.1 has no solution"
    "missing.txt|cannot open missing.txt"
    "--per-page 3|--per-page: bad value '3' \\(allowed 1, 2, 4, 6\\)"
    "--paper a3|--paper: bad value 'a3' \\(allowed a4, letter\\)"
    "--level 11|--level: bad number '11' \\(allowed 1 to 10\\)"
    "--title|--title needs a text"
    "--frame|unknown option --frame"
    "--level 3 lines.txt|not both"
    "empty.txt|no puzzles")
file(WRITE ${WORK}/empty.txt "# nothing\n")
foreach(case ${cases})
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} parts)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 pattern)
    string(REPLACE " " ";" parts "${parts}")
    book(--output old.html ${parts})
    expect_refused("${parts}" "^numpl-cli: [^\n]*${pattern}")
    file(READ ${WORK}/old.html kept)
    file(GLOB beside RELATIVE ${WORK} ${WORK}/.numpl-cli-* ${WORK}/old.html?*)
    if(NOT kept STREQUAL "old" OR beside)
        message(FATAL_ERROR "${parts}: the output file was touched: ${kept} ${beside}")
    endif()
endforeach()
book(lines.txt --output missing/book.html)
expect_refused("--output into no folder" "^numpl-cli: cannot write missing/book.html")
book(lines.txt --output old.html)
expect_ok("--output over a file")
file(READ ${WORK}/old.html written)
book(lines.txt)
if(NOT written STREQUAL out)
    message(FATAL_ERROR "--output must write what standard output gets")
endif()
execute_process(COMMAND ${CLI} book INPUT_FILE ${WORK}/lines.txt OUTPUT_VARIABLE from_stdin RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT from_stdin STREQUAL out)
    message(FATAL_ERROR "without a FILE the book must be that of standard input (${rc})")
endif()

# The shipped book is the shipped puzzles, as the tool writes them now.
file(GLOB shipped ${BOOK}/L*.csv)
list(SORT shipped)
book(${shipped})
expect_ok("the shipped puzzles")
file(READ ${BOOK}/book.html book_html)
if(NOT out STREQUAL book_html)
    message(FATAL_ERROR "puzzles/book.html is not what numpl-cli book writes of puzzles/L*.csv: run scripts/make-puzzle-book.sh")
endif()
