# numpl-cli explain: the Level, sweep and givens it tells are rate's for every puzzle of the
# book, its text is in the user's language, and --full lists each guess of the search.
file(GLOB books ${BOOK}/L*.csv)
execute_process(COMMAND ${CLI} rate --csv ${books} OUTPUT_VARIABLE rated RESULT_VARIABLE rc)
execute_process(COMMAND ${CLI} explain --csv ${books} OUTPUT_VARIABLE explained RESULT_VARIABLE rc2)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
    message(FATAL_ERROR "rate or explain --csv failed: ${rc} ${rc2}")
endif()
# rate: puzzle,level,sweep,givens,solutions,solution,file; explain's level row: puzzle,level,L,S,N,...,file.
string(REGEX MATCHALL "[0-9]+,[0-9]+,[0-9]+,[0-9]+,[0-9]+,[0-9]+,[^\n]+" rateRows "${rated}")
string(REGEX MATCHALL "[0-9]+,level,[^\n]+" levelRows "${explained}")
list(LENGTH rateRows n)
list(LENGTH levelRows m)
if(NOT n EQUAL 50 OR NOT m EQUAL 50)
    message(FATAL_ERROR "50 puzzles of the book expected, rate gave ${n}, explain ${m}")
endif()
foreach(k RANGE 49)
    list(GET rateRows ${k} r)
    list(GET levelRows ${k} e)
    string(REGEX REPLACE "^([0-9]+),([0-9]+),([0-9]+),([0-9]+),.*,([^,]+)$" "\\1 \\2 \\3 \\4 \\5" want "${r}")
    string(REGEX REPLACE "^([0-9]+),level,([0-9]+),([0-9]+),([0-9]+),.*,([^,]+)$" "\\1 \\2 \\3 \\4 \\5" got "${e}")
    if(NOT want STREQUAL got)
        message(FATAL_ERROR "explain disagrees with rate: ${got} against ${want}")
    endif()
endforeach()

# Each language as the usage text picks it; a Level 6 puzzle tells its search.
foreach(case "C;^[0-9]+\nLevel 6, sweep 2, 34 givens\\.\nLogic stalls.*Guess r[1-9]c[1-9] .*Search: "
             "ja_JP.UTF-8;^[0-9]+\nレベル 6、スイープ 2、ヒント 34 個。\n理詰めが止まり.*仮定 r[1-9]c[1-9] .*探索： ")
    list(GET case 0 lang)
    list(GET case 1 pattern)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL= LC_MESSAGES= LANG=${lang} ${CLI} explain
        ${BOOK}/L06-01.csv OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "${pattern}")
        message(FATAL_ERROR "explain in ${lang} (${rc}):\n${out}")
    endif()
endforeach()

# A search past 12 guesses is summed by depth, and --full lists them all.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL= LC_MESSAGES= LANG=C ${CLI} explain ${BOOK}/L10-01.csv OUTPUT_VARIABLE short)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL= LC_MESSAGES= LANG=C ${CLI} explain --full ${BOOK}/L10-01.csv OUTPUT_VARIABLE full)
string(REGEX MATCH "Search: ([0-9]+) guesses" found "${full}")
set(guesses ${CMAKE_MATCH_1})
string(REGEX MATCHALL "\n  depth [0-9]+: r[1-9]c[1-9] = " listed "${full}")
list(LENGTH listed listedCount)
if(NOT guesses GREATER 12 OR NOT listedCount EQUAL guesses OR NOT short MATCHES "Failed guesses by depth:\n  depth [0-9]+: [0-9]+ [(]")
    message(FATAL_ERROR "--full must list all ${guesses} guesses (${listedCount}); without it by depth:\n${short}")
endif()
execute_process(COMMAND ${CLI} explain --fast ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "an unknown option must end with 2, got ${rc}: ${err}")
endif()

# book --explain: a reason under each solution, the sweep or depth that explain tells.
execute_process(COMMAND ${CLI} book --explain ${BOOK}/L02-01.csv ${BOOK}/L06-01.csv OUTPUT_VARIABLE page RESULT_VARIABLE rc)
string(REGEX MATCHALL "<p class=\"why\">[^<]*</p>" reasons "${page}")
if(NOT rc EQUAL 0 OR NOT reasons STREQUAL
   "<p class=\"why\">理詰めだけでスイープ 2 に解けた</p>;<p class=\"why\">仮定が深さ 4 まで必要</p>")
    message(FATAL_ERROR "book --explain (${rc}): ${reasons}")
endif()
execute_process(COMMAND ${CLI} book ${BOOK}/L02-01.csv OUTPUT_VARIABLE page)
if(page MATCHES "why")
    message(FATAL_ERROR "a book without --explain must have no reasons")
endif()
