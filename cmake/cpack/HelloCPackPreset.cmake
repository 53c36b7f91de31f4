# Read by `cpack --preset NAME`: every package preset names it as its
# configFile (CMake does not inherit a package preset's configFile), and the
# presets' base sets HELLO_PACKAGE_PRESET to NAME. cpack reads it in the
# preset's build folder once that exists: it packages what the build
# configured there. Before the build, cpack stays in the folder it was run in
# (the source folder, whose presets it read), and this says which workflow
# makes the build.

if(NOT EXISTS CPackConfig.cmake)
    include("${CMAKE_CURRENT_LIST_DIR}/../../tools/read-presets.cmake")
    set(package "$ENV{HELLO_PACKAGE_PRESET}")
    string(JSON configure ERROR_VARIABLE unknown GET "${preset_packagePresets_${package}}" configurePreset)
    # Nothing to package: cpack goes on after the error, and an empty list of
    # generators keeps it from adding "CPack generator not specified".
    set(CPACK_GENERATOR "")
    if(unknown)
        message(FATAL_ERROR "No configured build to package here (no CPackConfig.cmake): "
            "configure and build the package preset's configure preset first.")
    endif()
    set(first "cmake --preset ${configure}, then build it (no workflow preset configures it)")
    # The workflow whose configure step (its first) is that preset.
    foreach(workflow IN LISTS workflowPresets)
        string(JSON step GET "${preset_workflowPresets_${workflow}}" steps 0 name)
        if(step STREQUAL configure)
            set(first "cmake --workflow --preset ${workflow}")
            break()
        endif()
    endforeach()
    # The command on a line of its own, indented: CMake does not wrap it.
    message(FATAL_ERROR "cpack --preset ${package} packages the build of configure preset "
        "${configure}, which is not there yet. Make it first:\n  ${first}")
endif()
include(CPackConfig.cmake)
