# The application manifest embedded in each Windows program: the Windows versions it was
# made for, Shift-JIS as its code page where Windows lets a program choose (Windows 11),
# and, for the game, that it draws itself at the screen's DPI.
option(NUMPL_ACTIVE_CODE_PAGE "Ask Windows for code page 932 in the manifests (off only for tests)" ON)

# numpl_add_manifest(TARGET DPI_AWARE)
function(numpl_add_manifest target dpi_aware)
    set(NUMPL_MANIFEST_NAME ${target})
    set(NUMPL_MANIFEST_VERSION "${PROJECT_VERSION}.0")
    set(settings "")
    if(dpi_aware)
        string(APPEND settings
            "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>\n")
    endif()
    if(NUMPL_ACTIVE_CODE_PAGE)
        string(APPEND settings
            "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">ja-JP</activeCodePage>\n")
    endif()
    string(REGEX REPLACE "\n$" "" NUMPL_MANIFEST_SETTINGS "${settings}")
    set(manifest ${CMAKE_BINARY_DIR}/manifest/${target}.manifest)
    configure_file(${CMAKE_SOURCE_DIR}/resources/app.manifest.in ${manifest} @ONLY)
    # 1 and 24: the manifest a process is created with (RT_MANIFEST).
    set(rc ${CMAKE_BINARY_DIR}/manifest/${target}-manifest.rc)
    file(WRITE ${rc}.in "1 24 \"${manifest}\"\n")
    configure_file(${rc}.in ${rc} COPYONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${manifest})
    target_sources(${target} PRIVATE ${rc})
endfunction()
