# Makes the Windows packages in the build tree, run by the target "package":
#   numpl-VERSION-win32.zip   one folder numpl-VERSION/ with the programs, the puzzles,
#                             LICENSE.txt and readme.txt
#   numpl-VERSION-setup.exe   the per-user installer of the same files (makensis)
# Variables: SOURCE_DIR, BINARY_DIR, VERSION, PUBLISHER, NUMPL_EXE, CLI_EXE, MAKENSIS, ICONV,
# STRIP (the programs ship without symbols; optional).
cmake_minimum_required(VERSION 3.20)
foreach(tool MAKENSIS ICONV)
    if(NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "package: ${tool} not found (Debian: apt-get install nsis libc-bin)")
    endif()
endforeach()

set(name numpl-${VERSION})
set(work ${BINARY_DIR}/package)
set(stage ${work}/${name})
set(zip ${BINARY_DIR}/${name}-win32.zip)
set(setup ${BINARY_DIR}/${name}-setup.exe)

file(REMOVE_RECURSE ${work})
file(REMOVE ${zip} ${setup})
file(MAKE_DIRECTORY ${stage})

# Files in the order they are installed, as paths inside the folder.
set(files numpl.exe numpl-cli.exe)
file(COPY ${NUMPL_EXE} ${CLI_EXE} DESTINATION ${stage})
if(STRIP)
    execute_process(COMMAND ${STRIP} ${stage}/numpl.exe ${stage}/numpl-cli.exe RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "could not strip the programs")
    endif()
endif()
file(GLOB samples ${SOURCE_DIR}/samples/*.csv)
list(SORT samples)
foreach(sample ${samples})
    get_filename_component(sampleName ${sample} NAME)
    file(COPY ${sample} DESTINATION ${stage})
    list(APPEND files ${sampleName})
endforeach()
# A puzzle book, when the source tree has one, goes beside the program as it is.
set(puzzles)
if(IS_DIRECTORY ${SOURCE_DIR}/puzzles)
    file(GLOB puzzles ${SOURCE_DIR}/puzzles/*.csv)
    list(SORT puzzles)
endif()
# The same puzzles with their solutions as a page to print (numpl-cli book).
set(book FALSE)
if(puzzles AND EXISTS ${SOURCE_DIR}/puzzles/book.html)
    list(APPEND puzzles ${SOURCE_DIR}/puzzles/book.html)
    set(book TRUE)
endif()
set(NUMPL_PUZZLES_LINE "")
if(puzzles)
    file(MAKE_DIRECTORY ${stage}/puzzles)
    foreach(puzzle ${puzzles})
        get_filename_component(puzzleName ${puzzle} NAME)
        file(COPY ${puzzle} DESTINATION ${stage}/puzzles)
        list(APPEND files puzzles/${puzzleName})
    endforeach()
    set(NUMPL_PUZZLES_LINE "  puzzles\\        問題集\n")
endif()
if(book)
    string(APPEND NUMPL_PUZZLES_LINE "  puzzles\\book.html  印刷用の問題集(解答つき)\n")
endif()

# Texts for Windows: CR LF line ends; readme.txt in Shift-JIS, written here in UTF-8.
function(write_crlf path text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${path} "${text}")
endfunction()

file(READ ${SOURCE_DIR}/LICENSE license)
write_crlf(${stage}/LICENSE.txt "${license}")
list(APPEND files LICENSE.txt)

set(NUMPL_VERSION ${VERSION})
file(READ ${SOURCE_DIR}/packaging/readme.txt.in readme)
string(CONFIGURE "${readme}" readme @ONLY)
write_crlf(${work}/readme.utf8.txt "${readme}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP932 ${work}/readme.utf8.txt
    OUTPUT_FILE ${stage}/readme.txt RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readme.txt: iconv could not write the text in CP932")
endif()
list(APPEND files readme.txt)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
    WORKING_DIRECTORY ${work} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not write ${zip}")
endif()
message(STATUS "Package ${zip}")

# The installer installs these files by name and its uninstaller deletes exactly them,
# so that numpl.ini and the user's own puzzles stay.
set(install "!macro NUMPL_INSTALL_FILES\n")
set(uninstall "!macro NUMPL_UNINSTALL_FILES\n")
set(folder "-")
foreach(file ${files})
    get_filename_component(dir ${file} DIRECTORY)
    string(REPLACE "/" "\\" winFile "${file}")
    if(NOT dir STREQUAL folder)
        set(out "$INSTDIR")
        if(dir)
            string(REPLACE "/" "\\" winDir "${dir}")
            set(out "$INSTDIR\\${winDir}")
        endif()
        string(APPEND install "  SetOutPath \"${out}\"\n")
        set(folder "${dir}")
    endif()
    string(APPEND install "  File \"${stage}/${file}\"\n")
    string(APPEND uninstall "  Delete \"$INSTDIR\\${winFile}\"\n")
endforeach()
string(APPEND install "  SetOutPath \"$INSTDIR\"\n!macroend\n")
if(puzzles)
    string(APPEND uninstall "  RMDir \"$INSTDIR\\puzzles\"\n")
endif()
string(APPEND uninstall "!macroend\n")
if(book)
    # The installer's Start-menu shortcut to the page to print.
    string(APPEND uninstall "!define NUMPL_BOOK\n")
endif()
file(WRITE ${work}/files.nsh "${install}${uninstall}")

execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
    -DVERSION=${VERSION} -DPUBLISHER=${PUBLISHER} -DSOURCE_DIR=${SOURCE_DIR}
    -DFILES=${work}/files.nsh -DLICENSE=${stage}/LICENSE.txt -DOUTFILE=${setup}
    ${SOURCE_DIR}/packaging/numpl.nsi RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "makensis could not make ${setup}")
endif()
message(STATUS "Package ${setup}")
