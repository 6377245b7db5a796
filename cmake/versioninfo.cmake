# VERSIONINFO resources from the project's version, one per Windows program.
set(NUMPL_PRODUCT_JA "ZUXナンバープレイス")
set(NUMPL_PRODUCT_EN "ZUX Number Place")
set(NUMPL_PUBLISHER "numpl project")
# As the About dialog has it.
set(NUMPL_COPYRIGHT "(C) 2026 numpl project")

# numpl_add_versioninfo(TARGET DESCRIPTION_JA DESCRIPTION_EN)
function(numpl_add_versioninfo target description_ja description_en)
    set(NUMPL_VI_NAME ${target})
    set(NUMPL_VI_FILE ${target}.exe)
    set(NUMPL_VI_DESCRIPTION_JA ${description_ja})
    set(NUMPL_VI_DESCRIPTION_EN ${description_en})
    set(rc ${CMAKE_BINARY_DIR}/versioninfo/${target}.rc)
    configure_file(${CMAKE_SOURCE_DIR}/resources/version.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
