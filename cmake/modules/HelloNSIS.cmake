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
