# CMakePresets.json as the tools read it: each configure and package preset
# as preset_<kind>_<name>, the names of those that are not hidden in
# configurePresets and packagePresets, and two lookups through a configure
# preset's "inherits", and the compilers of a preset that takes its compiler
# from HELLO_CXX. Included by tools/packages.cmake and tools/matrix.cmake,
# after tools/releases.cmake.

get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(READ "${source_dir}/CMakePresets.json" presets_json)

# Each preset of KIND (configurePresets, packagePresets) as preset_<KIND>_<name>.
foreach(kind IN ITEMS configurePresets packagePresets)
    set(${kind} "")
    string(JSON count ERROR_VARIABLE missing LENGTH "${presets_json}" ${kind})
    if(missing OR count EQUAL 0)
        continue()
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON preset GET "${presets_json}" ${kind} ${index})
        string(JSON name GET "${preset}" name)
        string(JSON hidden ERROR_VARIABLE no_hidden GET "${preset}" hidden)
        set(preset_${kind}_${name} "${preset}")
        if(no_hidden OR NOT hidden)
            list(APPEND ${kind} "${name}")
        endif()
    endforeach()
endforeach()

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
function(preset_field out name)
    set(preset "${preset_configurePresets_${name}}")
    string(JSON value ERROR_VARIABLE missing GET "${preset}" ${ARGN})
    if(missing)
        set(value "")
        preset_parents(parents "${name}")
        foreach(parent IN LISTS parents)
            preset_field(value "${parent}" ${ARGN})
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
    string(REPLACE "\${sourceDir}" "${source_dir}" value "${value}")
    string(REPLACE "\${presetName}" "${name}" value "${value}")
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
