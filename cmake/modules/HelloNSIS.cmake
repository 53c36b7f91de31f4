# The Windows installer (cpack -G NSIS, with Debian's nsis): installs into
# Program Files, puts hello on the system PATH, replaces an installed
# version, and uninstalls without a trace. Included by HelloPackaging.cmake.

if(NOT WIN32)
    return()
endif()

# One folder and one Add/Remove entry whatever the version; the entry names
# the maintainer and shows hello's icon.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${HELLO_PACKAGE_NAME}")
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\hello.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()

# The PATH page's choice; its default, adding bin to the system PATH, is
# that of cmake/cpack/NSIS.InstallOptions.ini.in, which a silent install takes.
set(CPACK_NSIS_MODIFY_PATH ON)

# The PATH page's choice, read and recorded for the uninstaller whatever the
# Start Menu choice: CPack does both only when it makes shortcuts, and
# otherwise adds bin to the current user's PATH, whatever was chosen.
# CPack's AddToPath skips a folder already on its own process's PATH, which
# the installer took at its start, before the earlier version's uninstaller
# took the folder off the registry's: so an upgrade lost it. Its process
# gets the PATH of the key that AddToPath writes (left as it is when that
# cannot be read, e.g. too long for NSIS, where AddToPath warns).
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  !insertmacro MUI_INSTALLOPTIONS_READ $DO_NOT_ADD_TO_PATH \"NSIS.InstallOptions.ini\" \"Field 2\" \"State\"
  !insertmacro MUI_INSTALLOPTIONS_READ $ADD_TO_PATH_ALL_USERS \"NSIS.InstallOptions.ini\" \"Field 3\" \"State\"
  !insertmacro MUI_INSTALLOPTIONS_READ $ADD_TO_PATH_CURRENT_USER \"NSIS.InstallOptions.ini\" \"Field 4\" \"State\"
  Push \"DoNotAddToPath\"
  Push $DO_NOT_ADD_TO_PATH
  Call ConditionalAddToRegistry
  Push \"AddToPathAllUsers\"
  Push $ADD_TO_PATH_ALL_USERS
  Call ConditionalAddToRegistry
  Push \"AddToPathCurrentUser\"
  Push $ADD_TO_PATH_CURRENT_USER
  Call ConditionalAddToRegistry
  ClearErrors
  StrCmp $ADD_TO_PATH_ALL_USERS \"1\" 0 hello_path_user
    ReadRegStr $0 HKLM \"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment\" \"PATH\"
    Goto hello_path_read
  hello_path_user:
    ReadRegStr $0 HKCU \"Environment\" \"PATH\"
  hello_path_read:
  IfErrors hello_path_done
    System::Call 'kernel32::SetEnvironmentVariable(t \"PATH\", t \";$0\")'
  hello_path_done:]=])

# /NOSHORTCUTS makes no Start Menu folder, as the Start Menu page's checkbox
# does (a folder name that begins with ">"), for a silent install too.
# Written as CPackConfig.cmake takes it: \" for a quote, \\ for a backslash.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [=[
  Push $CMDLINE
  Push \" /NOSHORTCUTS\"
  Call StrStr
  Pop $0
  StrCmp $0 \"\" hello_shortcuts
    StrCpy $STARTMENU_FOLDER \">$STARTMENU_FOLDER\"
  hello_shortcuts:]=])

# CPack's uninstaller removes the key Software\<vendor>\<registry key> (the
# install folder's name), but not the vendor's key that holds it: both are
# removed first here. Backslashes doubled for the CPackConfig.cmake that
# cpack reads.
set(hello_nsis_vendor_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX '${hello_nsis_vendor_key}\\\\${CPACK_PACKAGE_INSTALL_DIRECTORY}'
  DeleteRegKey /ifempty SHCTX '${hello_nsis_vendor_key}'")

# Installed files get the time of their install, not that of staging, and
# the installer lists them in name order, not in the file system's
# (HelloCPackNSIS.cmake), so that two builds make the same installer.
set(CPACK_NSIS_DEFINES "SetDateSave off")
list(APPEND CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack/HelloCPackNSIS.cmake")
