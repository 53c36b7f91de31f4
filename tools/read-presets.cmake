# CMakePresets.json as the tools read it, with the files it includes: each
# configure, package and workflow preset as preset_<kind>_<name>, the names
# of those that are not hidden in configurePresets, packagePresets and
# workflowPresets, and two lookups through a configure
# preset's "inherits", and the compilers of a preset that takes its compiler
# from HELLO_CXX. Included by tools/list-packages.cmake and tools/matrix.cmake,
# after tools/releases.cmake.

get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Each preset of KIND (configurePresets, packagePresets, workflowPresets) as
# preset_<KIND>_<name>, and the names of those that are not hidden in
# <KIND>, in CMake's order: a file's own presets, then those of the files it
# includes, each file read once.
set(presets_kinds configurePresets packagePresets workflowPresets)
foreach(kind IN LISTS presets_kinds)
    set(${kind} "")
endforeach()
set(presets_files_read "")
macro(presets_read file)
    get_filename_component(presets_file "${file}" ABSOLUTE)
    # list(FIND), not IN_LIST: cpack reads this without a policy version.
    list(FIND presets_files_read "${presets_file}" presets_seen)
    if(presets_seen EQUAL -1)
        list(APPEND presets_files_read "${presets_file}")
        file(READ "${presets_file}" presets_text)
        foreach(kind IN LISTS presets_kinds)
            string(JSON count ERROR_VARIABLE missing LENGTH "${presets_text}" ${kind})
            if(missing OR count EQUAL 0)
                continue()
            endif()
            math(EXPR last "${count} - 1")
            foreach(index RANGE ${last})
                string(JSON preset GET "${presets_text}" ${kind} ${index})
                string(JSON name GET "${preset}" name)
                string(JSON hidden ERROR_VARIABLE no_hidden GET "${preset}" hidden)
                set(preset_${kind}_${name} "${preset}")
                if(no_hidden OR NOT hidden)
                    list(APPEND ${kind} "${name}")
                endif()
            endforeach()
        endforeach()
        # The files it includes, relative to it.
        get_filename_component(presets_dir "${presets_file}" DIRECTORY)
        string(JSON count ERROR_VARIABLE missing LENGTH "${presets_text}" include)
        set(presets_includes "")
        if(NOT missing AND count GREATER 0)
            math(EXPR last "${count} - 1")
            foreach(index RANGE ${last})
                string(JSON included GET "${presets_text}" include ${index})
                list(APPEND presets_includes "${presets_dir}/${included}")
            endforeach()
        endif()
        foreach(included IN LISTS presets_includes)
            presets_read("${included}")
        endforeach()
    endif()
endmacro()
presets_read("${source_dir}/CMakePresets.json")

# preset_parents(OUT NAME): the presets that configure preset NAME inherits,
# in order ("inherits" is a name or a list of names).
function(preset_parents out name)
    set(preset "${preset_configurePresets_${name}}")
    set(parents_list "")
    string(JSON type ERROR_VARIABLE none TYPE "${preset}" inherits)
    if(type STREQUAL "STRING")
        string(JSON parents_list GET "${preset}" inherits)
    elseif(type STREQUAL "ARRAY")
        string(JSON parents GET "${preset}" inherits)
        string(JSON count LENGTH "${parents}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON parent GET "${parents}" ${index})
            list(APPEND parents_list "${parent}")
        endforeach()
    endif()
    set(${out} "${parents_list}" PARENT_SCOPE)
endfunction()

# preset_field(OUT NAME KEY...): the value at KEY... of configure preset NAME,
# or of the first preset it inherits from that has one; empty if none has.
# ${sourceDir} and ${presetName} in it are expanded as CMake expands them:
# the preset's name is NAME's, wherever the value is inherited from.
function(preset_field out name)
    preset_field_as_written(value "${name}" ${ARGN})
    string(REPLACE "\${sourceDir}" "${source_dir}" value "${value}")
    string(REPLACE "\${presetName}" "${name}" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(preset_field_as_written out name)
    set(preset "${preset_configurePresets_${name}}")
    string(JSON value ERROR_VARIABLE missing GET "${preset}" ${ARGN})
    if(missing)
        set(value "")
        preset_parents(parents "${name}")
        foreach(parent IN LISTS parents)
            preset_field_as_written(value "${parent}" ${ARGN})
            if(NOT value STREQUAL "")
                break()
            endif()
        endforeach()
    else()
        # A cache variable may be given as {"type": ..., "value": ...}.
        string(JSON type TYPE "${preset}" ${ARGN})
        if(type STREQUAL "OBJECT")
            string(JSON value GET "${value}" value)
        endif()
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# preset_compilers(FROM_HELLO_CXX COMPILERS NAME CODENAME): whether configure
# preset NAME takes its compiler from HELLO_CXX (TRUE or FALSE) and, if it
# does, the compilers of release CODENAME that it builds with
# (tools/releases.cmake's hello_release_compilers).
function(preset_compilers from_hello_cxx compilers name codename)
    string(CONCAT from_environment "$" "env{HELLO_CXX}")
    preset_field(compiler "${name}" cacheVariables CMAKE_CXX_COMPILER)
    set(takes FALSE)
    set(builds "")
    if(compiler STREQUAL from_environment)
        set(takes TRUE)
        preset_field(named "${name}" cacheVariables HELLO_NAMED_MODULES)
        hello_release_compilers(builds "${codename}" "${named}")
    endif()
    set(${from_hello_cxx} ${takes} PARENT_SCOPE)
    set(${compilers} "${builds}" PARENT_SCOPE)
endfunction()
