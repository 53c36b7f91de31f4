# Run by cpack after staging (CPACK_PRE_BUILD_SCRIPTS, HelloNSIS.cmake):
# CPack's installer script copies the staged folder with "File /r" and its
# uninstaller removes the files one by one, both in the order that the file
# system lists them, so the installer's bytes would hang on the file system.
# Here both lists are spelt out in name order; CPack takes them when set.

# cpack reads this file with no policy set.
cmake_policy(VERSION 3.25)
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return()
endif()

foreach(type IN ITEMS d f)
    execute_process(COMMAND find . -mindepth 1 -type ${type}
        WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}" OUTPUT_VARIABLE found
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" found "${found}")
    string(REPLACE "\n" ";" found "${found}")
    list(TRANSFORM found REPLACE "^\\./" "")
    list(TRANSFORM found REPLACE "/" "\\\\")
    list(SORT found)
    set(hello_${type} "${found}")
endforeach()

# Each folder, then its files; the uninstaller removes the files, then the
# folders, the deepest first.
set(install "")
set(delete_files "")
foreach(file IN LISTS hello_f)
    string(REGEX REPLACE "\\\\[^\\\\]*$" "" folder "\\${file}")
    if(NOT folder STREQUAL "${last_folder}")
        string(APPEND install "  SetOutPath \"$INSTDIR${folder}\"\n")
        set(last_folder "${folder}")
    endif()
    string(APPEND install "  File \"\${INST_DIR}\\${file}\"\n")
    string(APPEND delete_files "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
set(delete_folders "")
list(REVERSE hello_d)
foreach(folder IN LISTS hello_d)
    string(APPEND delete_folders "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
set(CPACK_NSIS_FULL_INSTALL "${install}")
set(CPACK_NSIS_DELETE_FILES "${delete_files}")
set(CPACK_NSIS_DELETE_DIRECTORIES "${delete_folders}")
