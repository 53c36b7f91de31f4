# What a release publishes (tools/release): the packages of every package
# preset of CMakePresets.json but those below, each with why. A release holds
# one package of each name and version; these presets make packages of the
# same names as another preset's, with other bytes.
set(hello_publish_leaves_out
    "shared its packages have default's names: the same program, its modules shared libraries"
    "debuginfo its packages have default's names: the same program, with debug information"
    "windows-x86-shared its packages have windows-x86's names: the same program, its modules DLLs"
    "windows-x64-shared its packages have windows-x64's names: the same program, its modules DLLs")
