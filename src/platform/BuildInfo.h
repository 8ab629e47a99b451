#pragma once
// Facts of the build: the version and where the assets are. They live in one source file generated
// by CMake (BuildInfo.cpp in the build folder), so no other object carries a path of the machine
// that built it and the compiler cache serves every clone alike.
#include <filesystem>

namespace vh::BuildInfo {

// The project's version, as the top CMakeLists.txt states it ("0.1.0").
const char* version();

// The assets folder of the source tree the program was built from.
const char* sourceAssetsDir();

// The assets folder relative to the folder of an installed program ("../share/vardenhall/assets").
const char* installedAssetsFromBin();

// Where the program finds its assets when none is given: the installed folder next to the running
// program when it exists, else the source tree's.
std::filesystem::path defaultAssetsDir();

} // namespace vh::BuildInfo
